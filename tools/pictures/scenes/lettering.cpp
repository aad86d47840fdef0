/*
 * Draws large block letters from small bitmaps. The text first becomes a list of filled cells in
 * canvas pixels, and then separate passes over the whole list paint outline, shadow, face and
 * highlight. Finishing one pass before the next keeps a letter's outline from covering its
 * neighbour's face.
 */
#include "scenes/lettering.h"

#include <array>
#include <stdexcept>
#include <vector>

#include "shapes.h"

namespace pictures {

namespace {

using Glyph = std::array<std::string_view, 7>;

// The glyphs are static, so the returned reference stays valid. Other characters, lower case
// included, throw, and that happens before anything is painted.
const Glyph& glyph_for(char letter) {
  static const Glyph d{"####.", "#...#", "#...#", "#...#", "#...#", "#...#", "####."};
  static const Glyph o{".###.", "#...#", "#...#", "#...#", "#...#", "#...#", ".###."};
  static const Glyph r{"####.", "#...#", "#...#", "####.", "#.#..", "#..#.", "#...#"};
  static const Glyph n{"#...#", "##..#", "##..#", "#.#.#", "#..##", "#..##", "#...#"};
  static const Glyph i{"###", ".#.", ".#.", ".#.", ".#.", ".#.", "###"};
  static const Glyph p{"####.", "#...#", "#...#", "####.", "#....", "#....", "#...."};
  static const Glyph dot{".", ".", ".", ".", ".", ".", "#"};
  switch (letter) {
    case 'D':
      return d;
    case 'O':
      return o;
    case 'R':
      return r;
    case 'N':
      return n;
    case 'I':
      return i;
    case 'P':
      return p;
    case '.':
      return dot;
    default:
      throw std::invalid_argument("no lettering for this character");
  }
}

}  // namespace

int draw_lettering(Canvas& canvas, int left, int top, std::string_view text,
                   const LetteringStyle& style) {
  // Lay the letters out as a mask first, so outline and shadow can be drawn round all of them.
  std::vector<Point> cells;
  int x = 0;
  for (const char letter : text) {
    const Glyph& glyph = glyph_for(letter);
    for (int row = 0; row < 7; ++row) {
      // Row 0 sets the width, so the rows of a glyph must be equally long.
      for (int column = 0; column < static_cast<int>(glyph[0].size()); ++column) {
        if (glyph[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)] == '#') {
          cells.push_back({left + (x + column) * style.cell, top + row * style.cell});
        }
      }
    }
    x += static_cast<int>(glyph[0].size()) + 1;
  }
  const int c = style.cell;
  const int d = style.shadow_depth;
  for (const Point cell : cells) {
    // With cell 6 and depth 3 the shadow ends 8 pixels past the cell's corner and the black 9,
    // leaving a one-pixel rim.
    fill_rect(canvas, cell.x - 1, cell.y - 1, cell.x + c + d, cell.y + c + d, Colour::black);
  }
  for (const Point cell : cells) {
    fill_rect(canvas, cell.x + d, cell.y + d, cell.x + c - 1 + d, cell.y + c - 1 + d, style.shadow);
  }
  for (const Point cell : cells) {
    fill_rect(canvas, cell.x, cell.y, cell.x + c - 1, cell.y + c - 1, style.face);
  }
  // Light catches the top edge of every stroke.
  for (const Point cell : cells) {
    // Face colour directly above means the stroke continues upwards, so there is no edge to light.
    const bool lit_edge =
        canvas.contains(cell.x, cell.y - 1) && canvas.at(cell.x, cell.y - 1) != style.face;
    if (lit_edge) draw_line(canvas, {cell.x, cell.y}, {cell.x + c - 1, cell.y}, style.highlight);
  }
  // x includes a gap after the last letter, taken off here: "DO" gives x = 12 and, by default, 11
  // * 6 + 3 + 1 = 70.
  return (x - 1) * c + d + 1;
}

}  // namespace pictures
