#pragma once

#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

namespace testing_support {

// Runs a test in a fresh empty folder: the game reads only the pictures that the test writes
// or copies there, and every other picture it asks for is created empty and draws nothing.
class ScratchPictureFolder {
 public:
  ScratchPictureFolder() : previous_{std::filesystem::current_path()} {
    std::string pattern = (std::filesystem::temp_directory_path() / "adventure-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error{"no scratch folder"};
    folder_ = pattern;
    std::filesystem::current_path(folder_);
  }
  ~ScratchPictureFolder() {
    std::filesystem::current_path(previous_);
    std::filesystem::remove_all(folder_);
  }
  ScratchPictureFolder(const ScratchPictureFolder&) = delete;
  ScratchPictureFolder& operator=(const ScratchPictureFolder&) = delete;

  // `name`.cga: a picture of width x height pixels, pixel (x, y) in colour(x, y), in the
  // picture buffer's layout (width in bits and height, little-endian, then four pixels a byte
  // with the first in the high bits, each row starting on a new byte).
  void write_picture(const std::string& name, int width, int height,
                     const std::function<int(int, int)>& colour) const {
    const int width_bits = width * 2;
    std::vector<std::uint8_t> bytes{
        static_cast<std::uint8_t>(width_bits & 0xff), static_cast<std::uint8_t>(width_bits >> 8),
        static_cast<std::uint8_t>(height & 0xff), static_cast<std::uint8_t>(height >> 8)};
    const int row_bytes = (width + 3) / 4;
    for (int y = 0; y < height; ++y) {
      for (int byte = 0; byte < row_bytes; ++byte) {
        int packed = 0;
        for (int pixel = 0; pixel < 4; ++pixel) {
          const int x = byte * 4 + pixel;
          const int value = x < width ? colour(x, y) : 0;
          packed |= value << (6 - 2 * pixel);
        }
        bytes.push_back(static_cast<std::uint8_t>(packed));
      }
    }
    std::ofstream file{folder_ / (name + ".cga"), std::ios::binary};
    file.write(reinterpret_cast<const char*>(bytes.data()),
               static_cast<std::streamsize>(bytes.size()));
  }

  // Copies of every picture file in `folder`, such as the ones the build wrote.
  void copy_pictures_from(const std::filesystem::path& folder) const {
    for (const auto& entry : std::filesystem::directory_iterator{folder}) {
      if (entry.path().extension() == ".cga") {
        std::filesystem::copy_file(entry.path(), folder_ / entry.path().filename());
      }
    }
  }

  // A picture of one colour throughout.
  void write_plain_picture(const std::string& name, int width, int height, int colour) const {
    write_picture(name, width, height, [colour](int, int) { return colour; });
  }

 private:
  std::filesystem::path previous_;
  std::filesystem::path folder_;
};

}  // namespace testing_support
