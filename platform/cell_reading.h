#pragma once

#include <cstdint>
#include <optional>
#include <span>

namespace platform {

// The character that text cell (row, column), both from 1, of a 320 x 200 screen of colour
// indices shows: its 8 x 8 pixels matched against the font's 256 glyphs, colour 3 a set pixel
// and colour 0 a clear one. Where several bytes share a glyph (the blank of 0, 32 and 255),
// printable ASCII wins, then the lowest byte. Nothing when the cell holds any other colour or
// matches no glyph: a picture rather than text. Any thread; does not block.
std::optional<char> character_in_cell(std::span<const std::uint8_t> colours, int row, int column);

}  // namespace platform
