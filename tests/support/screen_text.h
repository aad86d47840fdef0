#pragma once

#include <string>

#include "platform/screen.h"

namespace testing_support {

// What a cell decodes to when its pixels hold colour 1 or 2, or match no glyph of the font:
// a picture rather than text. No text cell decodes to it, since a blank cell reads as ' '.
inline constexpr char unreadable_cell = '\0';

// Text row 1 to 25, 40 characters, blanks kept, decoded from the pixels: each 8 x 8 cell is
// matched against the font's 256 glyphs, colour 3 a set pixel and colour 0 a clear one. Where
// several bytes share a glyph (the blank of 0, 32 and 255), printable ASCII wins, then the
// lowest byte. Throws std::out_of_range for another row.
std::string text_row(const platform::FourColourScreen& screen, int row);

}  // namespace testing_support
