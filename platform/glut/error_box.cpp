/*
 * Lays out and paints the whole error box once, in the constructor, into a pixel buffer that is
 * afterwards only read. Layout, buttons and text are in unscaled units; only the box's area and
 * the buffer are in window pixels, and fill() converts from one to the other while painting. Hit
 * tests go the opposite way, dividing a window position by the scale. A new window size therefore
 * needs a new box.
 */
#include "platform/glut/error_box.h"

#include <algorithm>
#include <sstream>
#include <utility>

#include "platform/font.h"

namespace platform::glut {
namespace {

// Sizes in font pixels; the whole box is scaled up in large windows.
constexpr int glyph_size = 8;
constexpr int line_height = 10;
constexpr int padding = 8;
constexpr int title_height = 12;
constexpr int button_width = 48;
constexpr int button_height = 16;
constexpr int button_gap = 16;
constexpr int fewest_columns = 16;
constexpr int large_window_width = 1280;
constexpr int large_window_height = 800;

constexpr std::array<std::uint8_t, 3> black{0, 0, 0};
constexpr std::array<std::uint8_t, 3> white{255, 255, 255};
constexpr std::array<std::uint8_t, 3> title_blue{0, 0, 128};
constexpr std::array<std::uint8_t, 3> button_face{212, 208, 200};

// Cuts at exactly `columns` bytes, even inside a word, so `columns` must be above zero or the
// inner loop would not end. An empty text gives no lines.
std::vector<std::string> wrapped_lines(const std::string& text, std::size_t columns) {
  std::vector<std::string> lines;
  std::istringstream stream{text};
  for (std::string line; std::getline(stream, line);) {
    // The body runs once even for an empty line, which keeps blank lines in the message.
    do {
      lines.push_back(line.substr(0, columns));
      line.erase(0, std::min(columns, line.size()));
    } while (!line.empty());
  }
  return lines;
}

int text_width(const std::string& line) {
  return static_cast<int>(line.size()) * glyph_size;
}

}  // namespace

ErrorBox::ErrorBox(const std::string& message, int window_width, int window_height) {
  scale_ = window_width >= large_window_width && window_height >= large_window_height ? 2 : 1;
  // Padding is taken four times: twice inside the box and twice as a margin around it. A 640 pixel
  // wide window gives (640 - 32) / 8 = 76 columns, so a box of at most 76 * 8 + 16 = 624.
  const int columns = std::max(fewest_columns, (window_width / scale_ - 4 * padding) / glyph_size);
  std::vector<std::string> lines = wrapped_lines(message, static_cast<std::size_t>(columns));
  // front() below needs at least one line, and an empty message gives none.
  if (lines.empty()) lines.emplace_back();
  // The title is wrapped too: the rest of a long first line becomes the start of the body.
  const std::string title = lines.front();
  lines.erase(lines.begin());

  // Both buttons and their gap, 112 units, set the least content width.
  int content_width = std::max(text_width(title), 2 * button_width + button_gap);
  for (const std::string& line : lines) content_width = std::max(content_width, text_width(line));
  const int unit_width = content_width + 2 * padding;
  const int body_top = title_height + padding;
  // With one body line the buttons start at 20 + 10 + 8 = 38 and the box is 38 + 16 + 8 = 62 units
  // high.
  const int buttons_top = body_top + static_cast<int>(lines.size()) * line_height + padding;
  const int unit_height = buttons_top + button_height + padding;

  area_.width = unit_width * scale_;
  area_.height = unit_height * scale_;
  // A box larger than the window starts at its edge and runs off the right or the bottom.
  area_.x = std::max(0, (window_width - area_.width) / 2);
  area_.y = std::max(0, (window_height - area_.height) / 2);
  // The buffer must have its full size before the first fill(), which writes into it without
  // clipping.
  pixels_.assign(static_cast<std::size_t>(area_.width * area_.height) * 3, 0);

  fill({0, 0, unit_width, unit_height}, black);
  // Inset by one unit, so the black beneath stays visible as a border.
  fill({1, 1, unit_width - 2, unit_height - 2}, white);
  fill({1, 1, unit_width - 2, title_height - 1}, title_blue);
  write(title, padding, (title_height - glyph_size) / 2, white);
  for (std::size_t i = 0; i < lines.size(); ++i) {
    write(lines[i], padding, body_top + static_cast<int>(i) * line_height, black);
  }

  const int buttons_left = (unit_width - (2 * button_width + button_gap)) / 2;
  yes_button_ = {buttons_left, buttons_top, button_width, button_height};
  no_button_ = {buttons_left + button_width + button_gap, buttons_top, button_width, button_height};
  for (const auto& [button, label] : {std::pair{yes_button_, "Yes"}, std::pair{no_button_, "No"}}) {
    fill(button, black);
    fill({button.x + 1, button.y + 1, button.width - 2, button.height - 2}, button_face);
    const std::string text{label};
    write(text, button.x + (button.width - text_width(text)) / 2,
          button.y + (button.height - glyph_size) / 2, black);
  }
}

BoxButton ErrorBox::button_at(int x, int y) const {
  if (!area_.contains(x, y)) return BoxButton::none;
  // With scale 2, offsets 20 and 21 both give unit 10.
  const int unit_x = (x - area_.x) / scale_;
  const int unit_y = (y - area_.y) / scale_;
  if (yes_button_.contains(unit_x, unit_y)) return BoxButton::yes;
  if (no_button_.contains(unit_x, unit_y)) return BoxButton::no;
  return BoxButton::none;
}

void ErrorBox::fill(const PixelRect& unit_rect, const Colour& colour) {
  for (int y = unit_rect.y * scale_; y < (unit_rect.y + unit_rect.height) * scale_; ++y) {
    for (int x = unit_rect.x * scale_; x < (unit_rect.x + unit_rect.width) * scale_; ++x) {
      const auto at = static_cast<std::size_t>(y * area_.width + x) * 3;
      std::copy(colour.begin(), colour.end(), pixels_.begin() + static_cast<std::ptrdiff_t>(at));
    }
  }
}

void ErrorBox::write(const std::string& line, int unit_x, int unit_y, const Colour& colour) {
  for (std::size_t i = 0; i < line.size(); ++i) {
    // Where char is signed, bytes from 128 up would be negative indices without the cast.
    const auto& glyph = code_page_437_font[static_cast<std::uint8_t>(line[i])];
    const int left = unit_x + static_cast<int>(i) * glyph_size;
    for (int row = 0; row < glyph_size; ++row) {
      for (int column = 0; column < glyph_size; ++column) {
        if ((glyph[row] & (0x80U >> column)) != 0)
          fill({left + column, unit_y + row, 1, 1}, colour);
      }
    }
  }
}

}  // namespace platform::glut
