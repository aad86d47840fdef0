#pragma once

#include <string>

namespace platform {

// A length-counted byte string in code page 437.
using Text = std::string;

// Bytes a to z become A to Z; every other byte stays as it is.
Text convert_to_upper_case(const Text& text);

}  // namespace platform
