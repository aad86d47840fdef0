/*
 * Writes a canvas as an enlarged RGB image through libpng, one row at a time. Failures surface as
 * std::runtime_error, whether they come from opening the file or from libpng.
 */
#include "png_writer.h"

#include <png.h>

#include <array>
#include <cstdio>
#include <memory>
#include <stdexcept>
#include <vector>

namespace pictures {

namespace {

using Rgb = std::array<png_byte, 3>;

// Indexed by the numeric value of Colour, so the rows must stay in the enum's order.
constexpr std::array<Rgb, 4> screen_palette{{
    {0, 0, 0},
    {0, 170, 170},
    {170, 0, 170},
    {170, 170, 170},
}};

// Lets unique_ptr close the file on every way out, including the throws.
struct FileCloser {
  void operator()(std::FILE* file) const { std::fclose(file); }
};

}  // namespace

void write_png(const Canvas& picture, const std::filesystem::path& path, int scale) {
  const std::unique_ptr<std::FILE, FileCloser> file{std::fopen(path.c_str(), "wb")};
  if (!file) throw std::runtime_error("cannot create " + path.string());

  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png ? png_create_info_struct(png) : nullptr;
  if (!info) {
    // Reached with png null, or with png made but info not; the destroy call accepts either.
    png_destroy_write_struct(&png, nullptr);
    throw std::runtime_error("libpng could not start");
  }
  const auto width = static_cast<png_uint_32>(picture.width() * scale);
  const auto height = static_cast<png_uint_32>(picture.height() * scale);
  std::vector<png_byte> row(static_cast<std::size_t>(width) * 3);
  // libpng reports errors by longjmp; everything here is made before the jump point, so the
  // jump skips no destructor.
  if (setjmp(png_jmpbuf(png))) {
    // The libpng structs have no owner to free them, so this path and the normal end each do it.
    png_destroy_write_struct(&png, &info);
    throw std::runtime_error("cannot write " + path.string());
  }
  png_init_io(png, file.get());
  png_set_IHDR(png, info, width, height, 8, PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE,
               PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  png_write_info(png, info);
  for (png_uint_32 y = 0; y < height; ++y) {
    for (png_uint_32 x = 0; x < width; ++x) {
      // Dividing maps an output pixel back to its source: at scale 2, x = 6 and x = 7 both read
      // column 3.
      const Colour colour = picture.at(static_cast<int>(x) / scale, static_cast<int>(y) / scale);
      const Rgb& rgb = screen_palette[static_cast<std::size_t>(colour)];
      std::copy(rgb.begin(), rgb.end(), row.begin() + static_cast<std::ptrdiff_t>(x) * 3);
    }
    png_write_row(png, row.data());
  }
  png_write_end(png, nullptr);
  png_destroy_write_struct(&png, &info);
}

}  // namespace pictures
