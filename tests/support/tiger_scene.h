#pragma once

#include <array>

#include "game/picture_geometry.h"

// The tiger's scene as it is meant to play, written out once for every test that follows the
// tiger: where it is cut out and drawn, where each step lands and when it strikes.
namespace testing_support::tiger_scene {

using game::picture_geometry::Rect;

// Cut out of the room's picture at every entry: the tiger, 98 x 58 pixels.
inline constexpr Rect captured{222, 36, 319, 93};
inline constexpr int width = 98;
// Each step clears this box in cyan (the screen clips its right edge), then draws the tiger
// with its top at row 37, one row below where it was cut out.
inline constexpr Rect step_box{92, 31, 320, 93};
inline constexpr int drawn_top = 37;
// Hides the tiger once it has gone; rows 37 and 94 keep the tiger's last drawing.
inline constexpr Rect gone_box{81, 38, 319, 93};
// From one row above the step box to the tiger's bottom row as drawn, across the gone box.
inline constexpr Rect crossed_band{81, 30, 319, 94};

// The tiger's left edge after n steps, one step a second from the room's entry.
inline constexpr std::array<int, 15> left_edge_after{222, 212, 202, 192, 182, 172, 162, 152,
                                                     142, 132, 122, 112, 102, 92,  82};
// The thirteenth step is the last the player survives; the fourteenth, 14 s after the
// entry, strikes.
inline constexpr int last_step_survived = 13;
inline constexpr int striking_step = 14;
inline constexpr double seconds_to_strike = 14;

}  // namespace testing_support::tiger_scene
