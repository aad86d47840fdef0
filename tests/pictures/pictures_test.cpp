// Every picture file must load into its buffer and draw where the game draws it: a picture
// that is too big or leaves the screen stops the game with "Illegal function call".
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstddef>
#include <string>

#include "game/picture_geometry.h"
#include "picture_file.h"

namespace picture_tests {
namespace {

// A 320 x 166 picture fills the room buffer exactly: 4 + 166 x 80 = 13284 bytes. A 320 x 200 one
// needs 4 + 200 x 80 = 16004, so it leaves part of the full buffer unused.
constexpr std::size_t sprite_buffer_bytes = 3004;
constexpr std::size_t room_buffer_bytes = 13284;
constexpr std::size_t full_buffer_bytes = 20068;
constexpr int screen_width = 320;
constexpr int screen_height = 200;
// Only sprites are held to this limit: the room pictures are 166 rows high and so cover row 165 as
// well.
constexpr int text_area_top = 165;
constexpr int any_size = 0;

struct PictureCase {
  const char* name;
  std::size_t buffer_bytes;
  int drawn_x;
  int drawn_y;
  int width;  // any_size for sprites, whose size is ours to choose
  int height;
};

// GoogleTest finds this through the argument's namespace and prints the name in place of the raw
// bytes of the struct.
void PrintTo(const PictureCase& picture, std::ostream* out) {
  *out << picture.name;
}

// The buffer size does double duty: the fitting test also takes it as the sign that a case is a
// sprite.
constexpr PictureCase sprite_case(const game::picture_geometry::SpritePlace& place) {
  return {place.sprite, sprite_buffer_bytes, place.x, place.y, any_size, any_size};
}

constexpr std::array picture_cases{
    PictureCase{"intro", full_buffer_bytes, 0, 0, 320, 200},
    PictureCase{"scroll", full_buffer_bytes, 0, 0, 320, 200},
    PictureCase{"tomb", full_buffer_bytes, 0, 0, 320, 200},
    PictureCase{"0", room_buffer_bytes, 0, 0, 320, 166},
    PictureCase{"1", room_buffer_bytes, 0, 0, 320, 166},
    PictureCase{"2", room_buffer_bytes, 0, 0, 320, 166},
    PictureCase{"3", room_buffer_bytes, 0, 0, 320, 166},
    PictureCase{"4", room_buffer_bytes, 0, 0, 320, 166},
    PictureCase{"5", room_buffer_bytes, 0, 0, 320, 166},
    PictureCase{"6", room_buffer_bytes, 0, 0, 320, 166},
    PictureCase{"7", room_buffer_bytes, 0, 0, 320, 166},
    PictureCase{"8", room_buffer_bytes, 0, 0, 320, 166},
    PictureCase{"9", room_buffer_bytes, 0, 0, 320, 166},
    PictureCase{"12", room_buffer_bytes, 0, 0, 320, 166},
    PictureCase{"13", room_buffer_bytes, 0, 0, 320, 166},
    PictureCase{"14", room_buffer_bytes, 0, 0, 320, 166},
    sprite_case(game::picture_geometry::wizard),
    sprite_case(game::picture_geometry::ice_cube),
    sprite_case(game::picture_geometry::melting_wizard),
};

class PictureFileTest : public testing::TestWithParam<PictureCase> {};

TEST_P(PictureFileTest, FitsItsBufferAndTheScreenWhereItIsDrawn) {
  const PictureCase& expected = GetParam();
  const auto bytes = read_picture_file(expected.name);
  // With fewer than four bytes both fields would read as 0 and the checks below would say nothing
  // about the picture.
  ASSERT_GE(bytes.size(), 4u);
  EXPECT_EQ(width_field(bytes) % 2, 0u) << "the width field counts two bits a pixel";
  EXPECT_LE(bytes_needed(bytes), expected.buffer_bytes);
  EXPECT_EQ(bytes.size(), bytes_needed(bytes)) << "the file is exactly one picture";

  const int width = static_cast<int>(width_field(bytes) / 2);
  const int height = static_cast<int>(height_field(bytes));
  EXPECT_GT(width, 0);
  EXPECT_GT(height, 0);
  if (expected.width != any_size) {
    EXPECT_EQ(width, expected.width);
    EXPECT_EQ(height, expected.height);
  }
  // The sum is one past the last column, so a picture 320 wide drawn at 0 just fits.
  EXPECT_LE(expected.drawn_x + width, screen_width);
  EXPECT_LE(expected.drawn_y + height, screen_height);
  if (expected.buffer_bytes == sprite_buffer_bytes) {
    EXPECT_LE(expected.drawn_y + height, text_area_top) << "a sprite stays above the text";
  }
}

TEST_P(PictureFileTest, BitsAfterEachRowsLastPixelAreZero) {
  const auto bytes = read_picture_file(GetParam().name);
  // The row loop indexes straight into the file, so the length has to match the header before it
  // starts.
  ASSERT_EQ(bytes.size(), bytes_needed(bytes));
  const std::size_t width = width_field(bytes) / 2;
  const std::size_t row_bytes = (width + 3) / 4;
  // Pixels fill a byte from the top, so the spare ones are the low bits. A width of 10 takes 3
  // bytes with room for 12 pixels: 2 are unused and the mask is 0x0f. A width divisible by four
  // gives mask 0, which passes whatever the byte holds.
  const unsigned unused_pixels = static_cast<unsigned>(row_bytes * 4 - width);
  const unsigned unused_mask = (1u << (2 * unused_pixels)) - 1;
  for (std::size_t row = 0; row < height_field(bytes); ++row) {
    const std::uint8_t last = bytes[4 + row * row_bytes + row_bytes - 1];
    ASSERT_EQ(last & unused_mask, 0u) << "row " << row;
  }
}

// A drawing bug that leaves a picture blank or flooded shows as one colour everywhere.
TEST_P(PictureFileTest, IsAPictureNotAFloodOfOneColour) {
  const Picture picture = load_picture(GetParam().name);
  std::array<int, 4> counts{};
  for (int y = 0; y < picture.height(); ++y) {
    // Unpacking masks each pixel to two bits, so the colour stays within the four counters.
    for (int x = 0; x < picture.width(); ++x) ++counts[static_cast<std::size_t>(picture.at(x, y))];
  }
  const int total = picture.width() * picture.height();
  // At least three of the four colours must occur, and none may reach nine tenths of the pixels:
  // for 320 x 200 the most common one has to stay below 57600 of 64000.
  EXPECT_GE(std::count_if(counts.begin(), counts.end(), [](int count) { return count > 0; }), 3);
  EXPECT_LT(*std::max_element(counts.begin(), counts.end()), total * 9 / 10);
}

INSTANTIATE_TEST_SUITE_P(AllPictures, PictureFileTest, testing::ValuesIn(picture_cases),
                         [](const testing::TestParamInfo<PictureCase>& param_info) {
                           // GoogleTest needs these names to be unique and made of letters, digits
                           // and underscores, so a picture added to the table must have a file
                           // name that keeps to that.
                           return std::string("picture_") + param_info.param.name;
                         });

}  // namespace
}  // namespace picture_tests
