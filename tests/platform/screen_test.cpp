/*
 * Checks the 320 x 200 four-colour screen: text printed on its grid of 40 columns and 25 rows,
 * boxes, pictures copied out and back, snapshots, and the font. Each test paints a fresh screen
 * through the public calls, then reads it back by pixel, by whole-frame snapshot or as decoded
 * text rows. Where a call may be refused, the test fills the screen or buffer with a known pattern
 * first and compares it afterwards, so that a partial change shows. Tables of cases hold the
 * limits, usually one legal case right beside the first illegal one.
 */
#include "platform/screen.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "platform/font.h"
#include "support/screen_text.h"
#include "support/text_rows.h"

namespace {

using platform::code_page_437_font;
using platform::FourColourScreen;
using platform::Frame;
using platform::PictureBuffer;
using platform::screen_height;
using platform::screen_width;
using testing_support::padded;
using testing_support::text_row;

// The colour steps every 3 columns and every 5 rows, modulo 4, so (13, 5) gives 4 + 1 = 5, colour
// 1. Neither step matches the four pixels of a picture byte or the eight of a text cell, so a copy
// that lands a pixel, a byte or a cell away shows up.
std::uint8_t pattern_colour(int x, int y) {
  return static_cast<std::uint8_t>((x / 3 + y / 5) % 4);
}

// Box corners are inclusive, so a box with both corners on the same point paints one pixel.
void paint_pattern(FourColourScreen& screen) {
  for (int y = 0; y < screen_height; ++y) {
    for (int x = 0; x < screen_width; ++x) screen.fill_box(x, y, x, y, pattern_colour(x, y));
  }
}

// A picture buffer of `elements` four-byte elements with the given size fields.
PictureBuffer picture(int width_bits, int height, std::size_t elements) {
  PictureBuffer buffer{elements};
  // Without elements there are no bytes to hold the size fields, and writing them would run
  // outside the buffer.
  if (elements == 0) return buffer;
  auto bytes = buffer.bytes();
  // Both size fields are two bytes, low byte first: a width of 640 bits is stored as 0x80, 0x02.
  // The width counts bits, two for each pixel.
  bytes[0] = static_cast<std::uint8_t>(width_bits & 0xFF);
  bytes[1] = static_cast<std::uint8_t>(width_bits >> 8);
  bytes[2] = static_cast<std::uint8_t>(height & 0xFF);
  bytes[3] = static_cast<std::uint8_t>(height >> 8);
  for (std::size_t i = 4; i < bytes.size(); ++i) bytes[i] = 0xE4;  // pixels 3, 2, 1, 0
  return buffer;
}

// --- Printing ----------------------------------------------------------------------------

struct Step {
  std::string text;
  bool end_line;
  // Screen rows start at 1, so 0 is free to mean that the text follows on from where the last step
  // left the cursor.
  int move_row = 0;  // moves the cursor there first, unless 0
  int move_column = 0;
};

// The steps run in order on one screen, and the cursor fields give its place after the last of
// them. Only the rows listed are compared, so a case names just those that its rule could change.
struct PrintCase {
  const char* name;
  std::vector<Step> steps;
  int cursor_row;
  int cursor_column;
  std::vector<std::pair<int, std::string>> rows;  // row number, text before the padding
};

const std::string forty_a(40, 'A');
// 38 characters and two spaces fill the 40 columns exactly, so the wrap falls right before THE and
// the second row starts without a space.
const std::string talk_man = "YOU CAN'T TALK TO HIM WITH THAT DOG IN  THE WAY";

// A text ending in column 40 leaves the cursor there, waiting: the next printed byte goes to the
// following row, while a line end moves down just once. A text starting past column 1 is fitted
// first: 12 bytes from column 30 would end in column 41, so they start on the next row and leave
// the cursor in column 13, whereas 11 bytes end in column 40 and stay. Wraps and line ends on row
// 24 or 25 scroll rows 1 to 24 and never touch row 25.
const PrintCase print_cases[] = {
    {"a line end moves to column 1 of the next row",
     {{"HELLO", true, 1, 1}},
     2,
     1,
     {{1, "HELLO"}, {2, ""}}},
    {"without a line end the next text follows on",
     {{"AB", false, 1, 1}, {"CD", true}},
     2,
     1,
     {{1, "ABCD"}}},
    {"40 bytes from column 1 and a line end take one row",
     {{forty_a, true, 22, 1}, {"NEXT", true}},
     24,
     1,
     {{22, forty_a}, {23, "NEXT"}}},
    {"47 bytes wrap after column 40 and end two rows below",
     {{talk_man, true, 22, 1}},
     24,
     1,
     {{22, "YOU CAN'T TALK TO HIM WITH THAT DOG IN"}, {23, "THE WAY"}, {24, ""}}},
    {"wrapping splits a word",
     {{std::string(38, 'A') + "WORLD", false, 1, 1}},
     2,
     4,
     {{1, std::string(38, 'A') + "WO"}, {2, "RLD"}}},
    {"a text ending in column 40 leaves the cursor waiting there",
     {{forty_a, false, 5, 1}},
     5,
     40,
     {{5, forty_a}, {6, ""}}},
    {"the next text moves a waiting cursor to the next row once",
     {{forty_a, false, 5, 1}, {"B", false}},
     6,
     2,
     {{5, forty_a}, {6, "B"}}},
    {"an empty text leaves a waiting cursor waiting",
     {{forty_a, false, 5, 1}, {"", false}, {"B", true}},
     7,
     1,
     {{6, "B"}}},
    {"moving the cursor ends its waiting",
     {{forty_a, false, 5, 1}, {"B", false, 7, 40}, {"C", false}},
     8,
     2,
     {{6, ""}, {7, std::string(39, ' ') + "B"}, {8, "C"}}},
    {"a text starting past column 1 that would overrun starts on the next row",
     {{"ABCDEFGHIJKL", false, 3, 30}},
     4,
     13,
     {{3, ""}, {4, "ABCDEFGHIJKL"}}},
    {"a text starting past column 1 that just fits stays on its row",
     {{"ABCDEFGHIJK", false, 3, 30}},
     3,
     40,
     {{3, std::string(29, ' ') + "ABCDEFGHIJK"}, {4, ""}}},
    {"a text longer than a row starts at column 1 of the next row, then wraps",
     {{forty_a + "BBBBB", true, 3, 5}},
     6,
     1,
     {{3, ""}, {4, forty_a}, {5, "BBBBB"}}},
    {"control bytes neither paint nor move",
     {{"A\tB\x07"
       "C\r\n\x1c"
       "D",
       false, 1, 1}},
     1,
     5,
     {{1, "ABCD"}}},
    {"control bytes take no room when the text is fitted on the line",
     {{"AB\r\nC", false, 1, 38}},
     1,
     40,
     {{1, std::string(37, ' ') + "ABC"}}},
    {"byte 0 paints an empty cell and a byte repaints its whole cell",
     {{"WWW", false, 1, 1}, {std::string{"I\0", 2}, false, 1, 1}},
     1,
     3,
     {{1, "I W"}}},
    {"a line end on row 24 scrolls rows 1 to 24 and keeps row 25",
     {{"FIRST", true, 1, 1}, {"SECOND", true}, {"LAST", false, 25, 1}, {"BOTTOM", true, 24, 1}},
     24,
     1,
     {{1, "SECOND"}, {2, ""}, {23, "BOTTOM"}, {24, ""}, {25, "LAST"}}},
    {"wrapping on row 24 scrolls",
     {{"TOP", false, 1, 1}, {forty_a + "BBBBB", false, 24, 1}},
     24,
     6,
     {{1, ""}, {23, forty_a}, {24, "BBBBB"}}},
    {"a line end on row 25 scrolls rows 1 to 24 and leaves the cursor on row 24",
     {{"ROW24", false, 24, 1}, {"LAST", true, 25, 1}},
     24,
     1,
     {{23, "ROW24"}, {24, ""}, {25, "LAST"}}},
    {"wrapping on row 25 goes on at row 24 after a scroll",
     {{"ROW24", false, 24, 1}, {forty_a + "B", false, 25, 1}},
     24,
     2,
     {{23, "ROW24"}, {24, "B"}, {25, forty_a}}},
};

TEST(ScreenPrint, LaysTextOutOnTheGrid) {
  for (const PrintCase& c : print_cases) {
    SCOPED_TRACE(c.name);
    FourColourScreen screen;
    screen.set_mode();
    for (const Step& step : c.steps) {
      if (step.move_row != 0) {
        // A refused move would leave the cursor where it was and make every later check of the
        // case meaningless, so it ends the test.
        ASSERT_TRUE(screen.move_text_cursor(step.move_row, step.move_column));
      }
      screen.print(step.text, step.end_line);
    }
    EXPECT_EQ(screen.cursor_row(), c.cursor_row);
    EXPECT_EQ(screen.cursor_column(), c.cursor_column);
    // Comparing with the padded text also checks that the rest of the row is blank.
    for (const auto& [row, text] : c.rows) EXPECT_EQ(text_row(screen, row), padded(text)) << row;
  }
}

// The screen starts in colour 1, which print does not use, so unpainted pixels differ from both
// glyph and background. Row 2, column 3 puts the cell at x 16 to 23 and y 8 to 15, and the loops
// cover it together with its eight neighbours.
TEST(ScreenPrint, PaintsExactlyTheCellGlyphInColourThreeOnZero) {
  FourColourScreen screen;
  screen.fill_box(0, 0, screen_width - 1, screen_height - 1, 1);
  ASSERT_TRUE(screen.move_text_cursor(2, 3));
  screen.print("A", false);
  const auto& glyph = code_page_437_font['A'];
  for (int y = 0; y < 24; ++y) {
    for (int x = 8; x < 32; ++x) {
      const bool in_cell = x >= 16 && x < 24 && y >= 8 && y < 16;
      // The test of in_cell comes first because the glyph index and the shift are valid only
      // inside the cell. The high bit is the leftmost pixel: the top row of A, 0x38, sets x 18, 19
      // and 20.
      const bool set =
          in_cell && (glyph[static_cast<std::size_t>(y - 8)] & (0x80 >> (x - 16))) != 0;
      const int expected = !in_cell ? 1 : set ? 3 : 0;
      ASSERT_EQ(int{screen.pixel(x, y)}, expected) << x << "," << y;
    }
  }
}

TEST(ScreenPrint, ScrollMovesPixelRows8To191UpAndBlanksRow24) {
  FourColourScreen screen;
  // Eight rows further on, y / 3 has grown by 2 or 3, which is never a multiple of 4, so every row
  // changes colour when it scrolls.
  const auto row_colour = [](int y) { return y / 3 % 4; };  // unlike its rows 8 further on
  for (int y = 0; y < screen_height; ++y) screen.fill_box(0, y, screen_width - 1, y, row_colour(y));
  ASSERT_TRUE(screen.move_text_cursor(24, 1));
  screen.print("", true);
  EXPECT_EQ(screen.cursor_row(), 24);
  EXPECT_EQ(screen.cursor_column(), 1);
  for (int y = 0; y < screen_height; ++y) {
    // Pixel rows 0 to 183 take the colour from 8 rows below, so row 10 goes from its own colour 3
    // to row 18's colour 2. Rows 184 to 191, text row 24, become blank, and text row 25 from 192
    // on stays.
    const int expected = y < 184 ? row_colour(y + 8) : y < 192 ? 0 : row_colour(y);
    for (const int x : {0, 123, 319}) ASSERT_EQ(int{screen.pixel(x, y)}, expected) << x << "," << y;
  }
}

// --- Mode, cursor, version ---------------------------------------------------------------

TEST(Screen, ClearAndSetModeBlankEveryPixelAndHomeTheCursor) {
  for (const bool set_mode : {false, true}) {
    SCOPED_TRACE(set_mode ? "set_mode" : "clear");
    FourColourScreen screen;
    paint_pattern(screen);
    ASSERT_TRUE(screen.move_text_cursor(10, 1));
    screen.print(forty_a, false);  // leaves the cursor waiting in column 40
    set_mode ? screen.set_mode() : screen.clear();
    EXPECT_EQ(screen.snapshot(), Frame{});
    EXPECT_EQ(screen.cursor_row(), 1);
    EXPECT_EQ(screen.cursor_column(), 1);
    // The cursor position alone does not show whether the waiting has ended. Had it survived, this
    // letter would land on row 2.
    screen.print("A", false);
    EXPECT_EQ(text_row(screen, 1), padded("A"));
  }
}

TEST(Screen, MoveTextCursorKeepsToTheGrid) {
  struct Case {
    int row, column;
    bool legal;
  };
  const Case cases[] = {{1, 1, true},  {25, 40, true}, {0, 1, false},  {26, 1, false},
                        {1, 0, false}, {1, 41, false}, {-1, -1, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.row << "," << c.column);
    FourColourScreen screen;
    // Starting away from the home position lets a refused move that resets the cursor be told from
    // one that leaves it alone.
    ASSERT_TRUE(screen.move_text_cursor(5, 7));
    EXPECT_EQ(screen.move_text_cursor(c.row, c.column), c.legal);
    EXPECT_EQ(screen.cursor_row(), c.legal ? c.row : 5);
    EXPECT_EQ(screen.cursor_column(), c.legal ? c.column : 7);
  }
}

TEST(Screen, SnapshotHoldsThePixelsAndVersionMovesOnEveryDrawing) {
  FourColourScreen screen;
  std::uint64_t version = screen.version();
  // Each call moves the reference on to the current version, so the next check covers only the
  // drawing made since.
  const auto expect_new_version = [&] {
    EXPECT_GT(screen.version(), version);
    version = screen.version();
  };
  screen.fill_box(5, 6, 5, 6, 2);
  expect_new_version();
  screen.print("X", false);
  expect_new_version();
  // Five elements are 20 bytes: 4 for the size fields and 8 rows of 2 bytes, exactly enough for 8
  // x 8 pixels.
  PictureBuffer buffer{5};
  ASSERT_TRUE(screen.capture_picture(0, 0, 7, 7, buffer));
  ASSERT_TRUE(screen.draw_picture(100, 100, buffer));
  expect_new_version();
  screen.clear();
  expect_new_version();

  paint_pattern(screen);
  const Frame frame = screen.snapshot();
  for (int y = 0; y < screen_height; ++y) {
    for (int x = 0; x < screen_width; ++x) {
      // A frame holds one byte for each pixel, row after row from the top.
      ASSERT_EQ(frame[static_cast<std::size_t>(y * screen_width + x)], pattern_colour(x, y));
    }
  }
}

// One thread repaints the whole screen in colours 1 and 2 by turns while this one takes snapshots.
// Every complete state is a single colour, the blank start included, so a frame with two colours
// was taken in the middle of a box.
TEST(Screen, ASnapshotNeverShowsHalfABox) {
  FourColourScreen screen;
  std::atomic<bool> done{false};
  std::thread painter{[&] {
    for (int i = 0; i < 1000; ++i)
      screen.fill_box(0, 0, screen_width - 1, screen_height - 1, i % 2 + 1);
    done = true;
  }};
  // The result is kept until after the join. A fatal check inside the loop would return while the
  // painter still ran, and destroying a thread that has not been joined ends the program.
  bool whole = true;
  while (!done && whole) {
    const Frame frame = screen.snapshot();
    whole = std::count(frame.begin(), frame.end(), frame.front()) == std::ssize(frame);
  }
  painter.join();
  EXPECT_TRUE(whole);
}

// --- Boxes -------------------------------------------------------------------------------

TEST(ScreenBox, FillsCornersInAnyOrderClippedToTheScreen) {
  struct Case {
    const char* name;
    int x1, y1, x2, y2, colour;
    int left, top, right, bottom;  // the painted pixels; right < left for none
    int painted_colour;
  };
  const Case cases[] = {
      {"ordered corners", 10, 20, 30, 40, 2, 10, 20, 30, 40, 2},
      {"reversed corners", 30, 40, 10, 20, 2, 10, 20, 30, 40, 2},
      {"crossed corners", 30, 20, 10, 40, 1, 10, 20, 30, 40, 1},
      {"one pixel", 7, 7, 7, 7, 3, 7, 7, 7, 7, 3},
      {"clipped at the top left", -5, -5, 5, 5, 2, 0, 0, 5, 5, 2},
      {"the text area", 0, 165, 320, 200, 2, 0, 165, 319, 199, 2},
      {"left of the screen", -10, 0, -1, 10, 2, 0, 0, -1, -1, 2},
      {"right of the screen", 320, 0, 400, 10, 2, 0, 0, -1, -1, 2},
      {"below the screen", 0, 300, 10, 200, 2, 0, 0, -1, -1, 2},
      {"a colour past 3 keeps its two low bits", 0, 0, 3, 3, 6, 0, 0, 3, 3, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    FourColourScreen screen;
    screen.fill_box(c.x1, c.y1, c.x2, c.y2, c.colour);
    for (int y = 0; y < screen_height; ++y) {
      for (int x = 0; x < screen_width; ++x) {
        // With right less than left no pixel is inside, so a box wholly off the screen must paint
        // nothing, not even the edge column or row nearest to it.
        const bool inside = x >= c.left && x <= c.right && y >= c.top && y <= c.bottom;
        ASSERT_EQ(int{screen.pixel(x, y)}, inside ? c.painted_colour : 0) << x << "," << y;
      }
    }
  }
}

// --- Pictures ----------------------------------------------------------------------------

TEST(ScreenPicture, CapturePacksFourPixelsAByteFirstPixelHigh) {
  FourColourScreen screen;
  const int colours[] = {1, 2, 3, 0, 3};
  for (int x = 0; x < 5; ++x) screen.fill_box(x + 10, 20, x + 10, 20, colours[x]);
  screen.fill_box(15, 20, 15, 20, 3);  // just right of the rectangle: stays out of the picture
  PictureBuffer buffer{3};
  // The fill shows how far the capture writes: of the 12 bytes, 4 take the size fields and 2 the
  // pixels, and the last 6 must keep 0xAA.
  for (auto& byte : buffer.bytes()) byte = 0xAA;
  for (const auto& corners : {std::array{10, 20, 14, 20}, std::array{14, 20, 10, 20}}) {
    ASSERT_TRUE(screen.capture_picture(corners[0], corners[1], corners[2], corners[3], buffer));
    const std::vector<std::uint8_t> bytes{buffer.bytes().begin(), buffer.bytes().end()};
    EXPECT_EQ(bytes, (std::vector<std::uint8_t>{10, 0, 1, 0, 0x6C, 0xC0, 0xAA, 0xAA, 0xAA, 0xAA,
                                                0xAA, 0xAA}));
  }
}

TEST(ScreenPicture, RoundTripReplacesExactlyThePicturePixels) {
  FourColourScreen screen;
  paint_pattern(screen);
  // A row of 320 pixels is 80 bytes, so 166 rows and the 4 bytes of size fields make 13284 bytes,
  // or 3321 elements.
  PictureBuffer place{3321};  // a whole place picture, 320 x 166, fills it exactly
  ASSERT_TRUE(screen.capture_picture(0, 0, 319, 165, place));
  PictureBuffer small{6};  // 11 x 5 pixels: three bytes a row, the last one padded
  // Setting all bits beforehand proves that the capture itself clears the padding.
  for (auto& byte : small.bytes()) byte = 0xFF;
  ASSERT_TRUE(screen.capture_picture(13, 9, 3, 5, small));
  EXPECT_EQ(small.bytes()[0], 22);
  EXPECT_EQ(small.bytes()[2], 5);
  // Pixel data starts at byte 4, so byte 6 is the last of the first row's three. Its high six bits
  // hold pixels 9 to 11, and the low two are padding.
  for (int row = 0; row < 5; ++row) EXPECT_EQ(small.bytes()[6 + row * 3] & 0x03, 0) << row;

  screen.fill_box(0, 0, screen_width - 1, screen_height - 1, 1);
  ASSERT_TRUE(screen.draw_picture(0, 0, place));
  ASSERT_TRUE(screen.draw_picture(200, 180, small));
  for (int y = 0; y < screen_height; ++y) {
    for (int x = 0; x < screen_width; ++x) {
      int expected = y <= 165 ? pattern_colour(x, y) : 1;
      // The small picture was taken with its top left at (3, 5) and drawn at (200, 180), hence the
      // offsets 197 and 175. The padding pixel at x 211 must not be painted.
      if (x >= 200 && x <= 210 && y >= 180 && y <= 184) expected = pattern_colour(x - 197, y - 175);
      ASSERT_EQ(int{screen.pixel(x, y)}, expected) << x << "," << y;
    }
  }
}

TEST(ScreenPicture, AnEmptyPictureDrawsNothing) {
  struct Case {
    int width_bits, height;
  };
  for (const Case c : {Case{0, 0}, Case{0, 5}, Case{8, 0}}) {
    SCOPED_TRACE(testing::Message() << c.width_bits << " x " << c.height);
    FourColourScreen screen;
    paint_pattern(screen);
    const Frame before = screen.snapshot();
    // The 751 elements hold plenty of non-zero pixel data behind the size fields, so drawing by
    // anything but those fields would change the pattern.
    EXPECT_TRUE(screen.draw_picture(10, 10, picture(c.width_bits, c.height, 751)));
    EXPECT_EQ(screen.snapshot(), before);
  }
}

// A picture must have an even width field, lie wholly on the screen and fit its buffer with the
// size fields: 8 bits by 4 rows is 4 x 4 pixels and takes 4 + 4 = 8 bytes, two elements, while 16
// bits by 3 rows needs 10. An empty picture may lie off the screen, but an odd width is refused
// even without rows.
TEST(ScreenPicture, IllegalDrawingsChangeNothing) {
  struct Case {
    const char* name;
    int x, y, width_bits, height;
    std::size_t elements;
    bool legal;
  };
  const Case cases[] = {
      {"fits in the corner", 316, 196, 8, 4, 2, true},
      {"past the right edge", 317, 196, 8, 4, 2, false},
      {"past the bottom edge", 316, 197, 8, 4, 2, false},
      {"left of the screen", -1, 0, 8, 4, 2, false},
      {"above the screen", 0, -1, 8, 4, 2, false},
      {"odd width field", 0, 0, 7, 1, 2, false},
      {"fills its buffer exactly", 0, 0, 16, 2, 2, true},
      {"one row longer than its buffer", 0, 0, 16, 3, 2, false},
      {"a place picture in a small buffer", 0, 0, 640, 166, 751, false},
      {"no room for the size fields", 0, 0, 0, 0, 0, false},
      {"an empty picture just right of the screen", 320, 0, 0, 0, 1, true},
      {"no rows just below the screen", 0, 200, 8, 0, 1, true},
      {"no columns above and left of the screen", -1, -1, 0, 4, 1, true},
      {"an odd width field with no rows", 320, 0, 7, 0, 1, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    FourColourScreen screen;
    paint_pattern(screen);
    const Frame before = screen.snapshot();
    EXPECT_EQ(screen.draw_picture(c.x, c.y, picture(c.width_bits, c.height, c.elements)), c.legal);
    // For legal cases only the return value is checked here.
    if (!c.legal) {
      EXPECT_EQ(screen.snapshot(), before);
    }
  }
}

// The cases off the screen have buffers large enough for their rectangle, so only the position can
// be the reason to refuse them: 316 to 320 by 4 rows needs 4 + 2 * 4 = 12 bytes, exactly three
// elements.
TEST(ScreenPicture, IllegalCapturesChangeNothing) {
  struct Case {
    const char* name;
    int x1, y1, x2, y2;
    std::size_t elements;
    bool legal;
  };
  const Case cases[] = {
      {"fills its buffer exactly", 0, 0, 3, 3, 2, true},
      {"one byte a row too many", 0, 0, 4, 3, 2, false},
      {"the bottom right corner", 319, 199, 316, 196, 2, true},
      {"left of the screen", -1, 0, 2, 3, 2, false},
      {"past the right edge", 316, 0, 320, 3, 3, false},
      {"past the bottom edge", 0, 196, 3, 200, 3, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    FourColourScreen screen;
    paint_pattern(screen);
    const Frame before = screen.snapshot();
    // Size fields of 0x5A5A differ from those of every rectangle here, so a refused capture that
    // had already written its size would be noticed.
    PictureBuffer buffer = picture(0x5A5A, 0x5A5A, c.elements);
    const std::vector<std::uint8_t> bytes_before{buffer.bytes().begin(), buffer.bytes().end()};
    EXPECT_EQ(screen.capture_picture(c.x1, c.y1, c.x2, c.y2, buffer), c.legal);
    // A capture only reads the screen, so this holds for legal and illegal cases alike.
    EXPECT_EQ(screen.snapshot(), before);
    if (!c.legal) {
      EXPECT_EQ(std::vector<std::uint8_t>(buffer.bytes().begin(), buffer.bytes().end()),
                bytes_before);
    }
  }
}

// --- Font --------------------------------------------------------------------------------

TEST(Font, HoldsTheGlyphsTheGameDraws) {
  using Glyph = std::array<std::uint8_t, 8>;
  struct Case {
    int byte;
    Glyph glyph;
  };
  // Each byte is one pixel row, top first, with the leftmost pixel in the high bit. The three
  // shades light 2, 4 and 8 of the 8 pixels in every row, and the first two shift their dots from
  // row to row. An empty glyph is eight zero bytes.
  const Case cases[] = {
      {0, {}},
      {176, {0x22, 0x88, 0x22, 0x88, 0x22, 0x88, 0x22, 0x88}},
      {177, {0x55, 0xAA, 0x55, 0xAA, 0x55, 0xAA, 0x55, 0xAA}},
      {219, {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}},
      {'A', {0x38, 0x6C, 0xC6, 0xFE, 0xC6, 0xC6, 0xC6, 0x00}},
      {' ', {}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(code_page_437_font[static_cast<std::size_t>(c.byte)], c.glyph) << c.byte;
  }
}

TEST(Font, EveryPrintableAsciiCharacterHasAGlyphOfItsOwn) {
  std::set<std::array<std::uint8_t, 8>> seen;
  // The space is left out because its glyph is blank and would fail the check for set pixels.
  for (int byte = '!'; byte <= '~'; ++byte) {
    const auto& glyph = code_page_437_font[static_cast<std::size_t>(byte)];
    int bits = 0;
    for (const std::uint8_t row : glyph) bits += std::popcount(row);
    EXPECT_GT(bits, 0) << static_cast<char>(byte);
    // The insertion reports false for a glyph already in the set, which catches two characters
    // that would look the same on the screen.
    EXPECT_TRUE(seen.insert(glyph).second) << static_cast<char>(byte);
  }
}

TEST(ScreenText, DecodesEveryPrintableAsciiCharacterAndFlagsPictures) {
  FourColourScreen screen;
  std::string ascii;
  for (int byte = ' '; byte <= '~'; ++byte) ascii += static_cast<char>(byte);
  // The 95 characters from space to tilde start at the home position of a new screen and wrap into
  // rows of 40, 40 and 15.
  screen.print(ascii, false);
  EXPECT_EQ(text_row(screen, 1), ascii.substr(0, 40));
  EXPECT_EQ(text_row(screen, 2), ascii.substr(40, 40));
  EXPECT_EQ(text_row(screen, 3), padded(ascii.substr(80)));
  // This colours only the top pixel line of the first cell in row 25. Printed text uses colours 3
  // and 0 alone, so a cell containing colour 1 matches no glyph and must come back as unreadable,
  // while its 39 neighbours still read as spaces.
  screen.fill_box(0, 192, 7, 192, 1);
  EXPECT_EQ(text_row(screen, 25), testing_support::unreadable_cell + std::string(39, ' '));
}

}  // namespace
