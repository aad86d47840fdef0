#pragma once

#include <span>
#include <string_view>

#include "canvas.h"

namespace pictures {

struct PictureRecipe {
  std::string_view name;  // the file is this name followed by ".cga"
  Canvas (*draw)();
};

// Every picture file the game reads, in no particular order.
std::span<const PictureRecipe> picture_recipes();

}  // namespace pictures
