#pragma once

#include <string>
#include <vector>

namespace real_testing {

// The test's environment without the variables named in `removed`, and with `replacements`
// ("NAME=value") in place of any of the same names.
std::vector<std::string> environment_with(const std::vector<std::string>& replacements,
                                          const std::vector<std::string>& removed = {});

}  // namespace real_testing
