#pragma once

#include <filesystem>

#include "canvas.h"

namespace pictures {

// A true-colour PNG of the picture in the screen's palette, `scale` screen pixels a pixel, for
// reviewing the artwork; the game never reads it.
void write_png(const Canvas& picture, const std::filesystem::path& path, int scale);

}  // namespace pictures
