#include "platform/screen.h"

#include <algorithm>
#include <cstddef>

#include "platform/font.h"

namespace platform {
namespace {

constexpr int cell_size = 8;
constexpr int scrolled_rows = text_rows - 1;  // row 25 stays where it is
constexpr std::uint8_t text_colour = 3;
constexpr std::size_t picture_header_bytes = 4;

// Bell, tab to carriage return and the four cursor bytes: they neither paint nor move.
bool is_control_byte(std::uint8_t byte) {
  return byte == 7 || (byte >= 9 && byte <= 13) || (byte >= 28 && byte <= 31);
}

bool on_screen(int x, int y) {
  return x >= 0 && x < screen_width && y >= 0 && y < screen_height;
}

std::size_t pixel_index(int x, int y) {
  return static_cast<std::size_t>(y) * screen_width + static_cast<std::size_t>(x);
}

std::size_t picture_row_bytes(int width) {
  return static_cast<std::size_t>((width + 3) / 4);
}

std::size_t picture_bytes(int width, int height) {
  return picture_header_bytes + static_cast<std::size_t>(height) * picture_row_bytes(width);
}

int read_u16(std::span<const std::uint8_t> bytes, std::size_t at) {
  return bytes[at] | bytes[at + 1] << 8;
}

void write_u16(std::span<std::uint8_t> bytes, std::size_t at, int value) {
  bytes[at] = static_cast<std::uint8_t>(value & 0xFF);
  bytes[at + 1] = static_cast<std::uint8_t>(value >> 8);
}

}  // namespace

FourColourScreen::FourColourScreen() = default;

void FourColourScreen::set_mode() {
  clear();
}

void FourColourScreen::clear() {
  std::scoped_lock lock{mutex_};
  pixels_.fill(0);
  row_ = 1;
  column_ = 1;
  waiting_at_line_end_ = false;
  ++version_;
  change_alarm_.changed();
}

bool FourColourScreen::move_text_cursor(int row, int column) {
  if (row < 1 || row > text_rows || column < 1 || column > text_columns) return false;
  std::scoped_lock lock{mutex_};
  row_ = row;
  column_ = column;
  waiting_at_line_end_ = false;
  return true;
}

// Control bytes take no room, so only the painted bytes count when fitting the text on the
// line.
void FourColourScreen::print(std::string_view text, bool end_line) {
  std::scoped_lock lock{mutex_};
  const auto width = std::count_if(text.begin(), text.end(), [](char byte) {
    return !is_control_byte(static_cast<std::uint8_t>(byte));
  });
  if (column_ > 1 && column_ - 1 + width > text_columns) new_line();
  for (const char byte : text) print_byte(static_cast<std::uint8_t>(byte));
  if (end_line) new_line();
  ++version_;
  change_alarm_.changed();
}

// A byte painted in column 40 leaves the cursor waiting there; the next painted byte or line
// end moves it to the next row.
void FourColourScreen::print_byte(std::uint8_t byte) {
  if (is_control_byte(byte)) return;
  if (waiting_at_line_end_) new_line();
  const auto& glyph = code_page_437_font[byte];
  const int left = (column_ - 1) * cell_size;
  const int top = (row_ - 1) * cell_size;
  for (int y = 0; y < cell_size; ++y) {
    const std::uint8_t bits = glyph[static_cast<std::size_t>(y)];
    for (int x = 0; x < cell_size; ++x) {
      const bool set = (bits & (0x80 >> x)) != 0;
      pixels_[pixel_index(left + x, top + y)] = set ? text_colour : 0;
    }
  }
  if (column_ == text_columns) {
    waiting_at_line_end_ = true;
  } else {
    ++column_;
  }
}

// The row below 24 and the row below 25 are both "below row 24": either way the rows 1 to 24
// scroll and the cursor lands at the start of row 24.
void FourColourScreen::new_line() {
  waiting_at_line_end_ = false;
  column_ = 1;
  if (row_ >= scrolled_rows) {
    scroll();
    row_ = scrolled_rows;
  } else {
    ++row_;
  }
}

void FourColourScreen::scroll() {
  const auto row_start = [this](int row) {
    return pixels_.begin() + pixel_index(0, (row - 1) * cell_size);
  };
  std::copy(row_start(2), row_start(scrolled_rows + 1), row_start(1));
  std::fill(row_start(scrolled_rows), row_start(scrolled_rows + 1), 0);
}

// A colour outside 0 to 3 keeps its two low bits, as a two-bit screen memory would.
void FourColourScreen::fill_box(int x1, int y1, int x2, int y2, int colour) {
  const int left = std::max(std::min(x1, x2), 0);
  const int right = std::min(std::max(x1, x2), screen_width - 1);
  const int top = std::max(std::min(y1, y2), 0);
  const int bottom = std::min(std::max(y1, y2), screen_height - 1);
  std::scoped_lock lock{mutex_};
  for (int y = top; y <= bottom; ++y) {
    for (int x = left; x <= right; ++x) {
      pixels_[pixel_index(x, y)] = static_cast<std::uint8_t>(colour & 3);
    }
  }
  ++version_;
  change_alarm_.changed();
}

// Corners in any order, as for a box. The buffer's bytes after the picture keep their values.
bool FourColourScreen::capture_picture(int x1, int y1, int x2, int y2, PictureBuffer& buffer) {
  const int left = std::min(x1, x2);
  const int top = std::min(y1, y2);
  const int right = std::max(x1, x2);
  const int bottom = std::max(y1, y2);
  if (!on_screen(left, top) || !on_screen(right, bottom)) return false;
  const int width = right - left + 1;
  const int height = bottom - top + 1;
  const std::span<std::uint8_t> bytes = buffer.bytes();
  if (bytes.size() < picture_bytes(width, height)) return false;

  std::scoped_lock lock{mutex_};
  write_u16(bytes, 0, width * 2);
  write_u16(bytes, 2, height);
  std::size_t at = picture_header_bytes;
  for (int y = top; y <= bottom; ++y) {
    std::fill_n(bytes.begin() + static_cast<std::ptrdiff_t>(at), picture_row_bytes(width), 0);
    for (int i = 0; i < width; ++i) {
      const int shift = 6 - 2 * (i % 4);
      bytes[at + static_cast<std::size_t>(i / 4)] |=
          static_cast<std::uint8_t>(pixels_[pixel_index(left + i, y)] << shift);
    }
    at += picture_row_bytes(width);
  }
  return true;
}

// The top left corner must lie on the screen even for an empty picture; an empty picture
// there draws nothing and succeeds.
bool FourColourScreen::draw_picture(int x, int y, const PictureBuffer& buffer) {
  const std::span<const std::uint8_t> bytes = buffer.bytes();
  if (bytes.size() < picture_header_bytes) return false;
  const int width_bits = read_u16(bytes, 0);
  const int height = read_u16(bytes, 2);
  const int width = width_bits / 2;
  if (width_bits % 2 != 0) return false;
  // An empty picture covers no pixel, so wherever it stands it leaves nothing off the screen.
  if (width == 0 || height == 0) return true;
  if (!on_screen(x, y) || !on_screen(x + width - 1, y + height - 1)) return false;
  if (bytes.size() < picture_bytes(width, height)) return false;

  std::scoped_lock lock{mutex_};
  std::size_t at = picture_header_bytes;
  for (int row = 0; row < height; ++row) {
    for (int i = 0; i < width; ++i) {
      const int shift = 6 - 2 * (i % 4);
      pixels_[pixel_index(x + i, y + row)] =
          static_cast<std::uint8_t>(bytes[at + static_cast<std::size_t>(i / 4)] >> shift & 3);
    }
    at += picture_row_bytes(width);
  }
  ++version_;
  change_alarm_.changed();
  return true;
}

// Off the screen every pixel reads as colour 0.
std::uint8_t FourColourScreen::pixel(int x, int y) const {
  if (!on_screen(x, y)) return 0;
  std::scoped_lock lock{mutex_};
  return pixels_[pixel_index(x, y)];
}

int FourColourScreen::cursor_row() const {
  std::scoped_lock lock{mutex_};
  return row_;
}

int FourColourScreen::cursor_column() const {
  std::scoped_lock lock{mutex_};
  return column_;
}

Frame FourColourScreen::snapshot() const {
  std::scoped_lock lock{mutex_};
  return pixels_;
}

std::uint64_t FourColourScreen::version() const {
  std::scoped_lock lock{mutex_};
  return version_;
}

void FourColourScreen::wake_at_next_change(WakeSignal& signal) const {
  change_alarm_.arm(signal);
}

}  // namespace platform
