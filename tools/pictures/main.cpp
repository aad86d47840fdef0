// make_pictures OUTPUT_DIR PNG_DIR: writes NAME.cga for every picture into OUTPUT_DIR and a
// PNG of it, at the game window's 2x, into PNG_DIR.
#include <cstdint>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "cga_format.h"
#include "picture_table.h"
#include "png_writer.h"

namespace {

constexpr int review_scale = 2;

// Replaces an existing file, but does not create a missing directory.
void write_bytes(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes) {
  std::ofstream file(path, std::ios::binary | std::ios::trunc);
  file.write(reinterpret_cast<const char*>(bytes.data()),
             static_cast<std::streamsize>(bytes.size()));
  // This one test also covers a failed open, since writing to a stream that never opened leaves it
  // in a failed state.
  if (!file) throw std::runtime_error("cannot write " + path.string());
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: %s OUTPUT_DIR PNG_DIR\n", argv[0]);
    return 2;
  }
  // The first exception ends the whole run with status 1; pictures written by earlier turns of the
  // loop stay on disk.
  try {
    const std::filesystem::path output_dir = argv[1];
    const std::filesystem::path png_dir = argv[2];
    for (const pictures::PictureRecipe& recipe : pictures::picture_recipes()) {
      // A string_view cannot be joined to a literal with +, so the name is copied into a string
      // first.
      const std::string name{recipe.name};
      // Drawn once, so that both files show the same pixels.
      const pictures::Canvas picture = recipe.draw();
      write_bytes(output_dir / (name + ".cga"), pictures::encode_cga(picture));
      pictures::write_png(picture, png_dir / (name + ".png"), review_scale);
    }
  } catch (const std::exception& error) {
    std::fprintf(stderr, "make_pictures: %s\n", error.what());
    return 1;
  }
  return 0;
}
