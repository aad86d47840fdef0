#pragma once

#include "canvas.h"

namespace pictures {

constexpr int screen_width = 320;
constexpr int full_screen_height = 200;
constexpr int room_height = 166;

// Full-screen pictures, drawn at (0, 0).
Canvas draw_title();
Canvas draw_scroll();
Canvas draw_tomb();

// The places' pictures, 320 x 166, drawn at (0, 0).
Canvas draw_house();
Canvas draw_outside_house();
Canvas draw_tree();
Canvas draw_yeti_bridge();
Canvas draw_bird_and_plant();
Canvas draw_market();
Canvas draw_fishing_spot();
Canvas draw_tiger_room();
Canvas draw_cavern_entrance();
Canvas draw_mushroom_patch();
Canvas draw_well();
Canvas draw_wizard_cavern();
Canvas draw_wizard_bolt();

// Sprites drawn over the wizard's cavern; each carries the cavern behind it so it blends in.
Canvas draw_wizard_sprite();
Canvas draw_ice_cube_sprite();
Canvas draw_melting_wizard_sprite();

}  // namespace pictures
