#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "platform/screen.h"

namespace testing_support {

// The end-of-turn prompt's dots stand over columns 35 to 37 of row 23 until its key.
inline constexpr int prompt_row = 23;
inline constexpr std::size_t prompt_dots_at = 34;
inline constexpr std::string_view prompt_dots = "...";

inline const std::string blank_row(platform::text_columns, ' ');

// The shaded bars that frame the instructions and the closing screen, a row each.
inline const std::string full_block_row(platform::text_columns, '\xdb');
inline const std::string medium_shade_row(platform::text_columns, '\xb1');
inline const std::string light_shade_row(platform::text_columns, '\xb0');

// A text row as the screen shows it: `text` and blanks to the end of the row.
inline std::string padded(const std::string& text) {
  return text + std::string(platform::text_columns - text.size(), ' ');
}

// Row 23 as the end-of-turn prompt leaves it until its key.
inline std::string with_prompt(const std::string& text) {
  std::string row = padded(text);
  row.replace(prompt_dots_at, prompt_dots.size(), prompt_dots);
  return row;
}

}  // namespace testing_support
