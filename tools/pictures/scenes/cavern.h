#pragma once

#include "canvas.h"

namespace pictures {

// The wizard's ice cavern without anyone in it: the place's picture, and the backdrop that
// the sprites drawn over it carry.
void draw_cavern_backdrop(Canvas& canvas);

// The evil wizard standing with his ice sceptre, feet centred on (feet_x, feet_y); scale 1
// stands 60 pixels tall.
void draw_wizard(Canvas& canvas, int feet_x, int feet_y, double scale);

// Where the wizard stands in the cavern, so that the sprites drawn over it line up.
constexpr int wizard_feet_x = 124;
constexpr int wizard_feet_y = 125;

}  // namespace pictures
