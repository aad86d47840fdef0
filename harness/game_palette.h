#pragma once

#include <array>

#include "harness/x_desktop.h"

namespace real_testing {

// The four colours the game's screen is drawn in, as a window must show them exactly: black,
// cyan, magenta and light grey, by colour index.
inline constexpr std::array<Rgb, 4> game_palette{
    {{0, 0, 0}, {0, 170, 170}, {170, 0, 170}, {170, 170, 170}}};

}  // namespace real_testing
