/*
 * Builds one standing person on the canvas out of filled shapes, lines and single pixels. Sizes
 * are worked out from the pose's height in whole pixels, with minimums so that thin parts don't
 * vanish on small figures. Later shapes cover earlier ones, so the order is part of the design:
 * legs, arms, hands, coat, belt, head, face and then headwear. The hands come straight from the
 * pose, so moving the feet moves the body but not the hands.
 */
#include "scenes/figures.h"

#include <algorithm>
#include <initializer_list>
#include <vector>

namespace pictures {

namespace {

void outlined_ellipse(Canvas& canvas, int x, int y, int rx, int ry, Colour colour) {
  fill_ellipse(canvas, x, y, rx, ry, colour);
  draw_ellipse(canvas, x, y, rx, ry, Colour::black);
}

// There must be at least one corner, because the first is read again to bring the outline back to
// its start.
void outlined_polygon(Canvas& canvas, std::initializer_list<Point> corners, Colour colour) {
  fill_polygon(canvas, corners, colour);
  std::vector<Point> closed(corners);
  closed.push_back(*corners.begin());
  draw_polyline(canvas, closed, Colour::black);
}

void outlined_limb(Canvas& canvas, Point from, Point to, int thickness, Colour colour) {
  // The black line is two pixels thicker and goes first, so the coloured one leaves a dark edge
  // showing along it.
  draw_line(canvas, from, to, Colour::black, thickness + 2);
  draw_line(canvas, from, to, colour, thickness);
}

}  // namespace

// With height 74 and feet_y 138, top is 64, head_r 7, head_y 71, shoulder_y 80, hip_y 106, hem_y
// 115 and limb 5. The percentages multiply before they divide, since 58 / 100 alone would be zero
// in whole numbers.
void draw_person(Canvas& canvas, const PersonLook& look, const PersonPose& pose) {
  const int h = pose.height;
  const int cx = pose.feet_x;
  const int top = pose.feet_y - h;
  const int head_r = std::max(3, h / 10);
  const int head_y = top + head_r;
  const int shoulder_y = top + 2 * head_r + 2;
  const int shoulder_half = std::max(4, h / 7);
  const int hip_y = top + h * 58 / 100;
  const int hem_y = look.long_skirt ? pose.feet_y - h / 12 : top + h * 70 / 100;
  const int limb = std::max(2, h / 14);
  const int leg_offset = std::max(2, h / 16);

  // Legs and boots first, so the coat hangs over them.
  for (const int side : {-1, 1}) {
    const int leg_x = cx + side * leg_offset;
    outlined_limb(canvas, {leg_x, hip_y}, {leg_x, pose.feet_y - limb}, limb, look.trousers);
    // The boot's centre is limb / 2 above feet_y and its upright radius is the same, so the sole
    // rests exactly on feet_y. Adding side turns the feet slightly outwards.
    outlined_ellipse(canvas, leg_x + side, pose.feet_y - limb / 2, limb, std::max(1, limb / 2),
                     Colour::black);
  }
  // Arms behind the body, reaching for the hands.
  const Point left_shoulder{cx - shoulder_half + limb / 2, shoulder_y + limb};
  const Point right_shoulder{cx + shoulder_half - limb / 2, shoulder_y + limb};
  outlined_limb(canvas, left_shoulder, pose.left_hand, limb, look.coat);
  outlined_limb(canvas, right_shoulder, pose.right_hand, limb, look.coat);
  // The coat is painted after the hands, so whatever part of a hand lies inside its outline is
  // hidden.
  for (const Point hand : {pose.left_hand, pose.right_hand}) {
    outlined_ellipse(canvas, hand.x, hand.y, std::max(1, limb / 2 + 1), std::max(1, limb / 2 + 1),
                     look.skin);
  }
  // Coat from the shoulders to the hem, flaring a little.
  const int hem_half = look.long_skirt ? shoulder_half + h / 10 : shoulder_half + 1;
  outlined_polygon(canvas,
                   {{cx - shoulder_half, shoulder_y},
                    {cx + shoulder_half, shoulder_y},
                    {cx + hem_half, hem_y},
                    {cx - hem_half, hem_y}},
                   look.coat);
  if (look.apron) {
    outlined_polygon(canvas,
                     {{cx - shoulder_half / 2, shoulder_y + h / 10},
                      {cx + shoulder_half / 2, shoulder_y + h / 10},
                      {cx + hem_half * 2 / 3, hem_y - 1},
                      {cx - hem_half * 2 / 3, hem_y - 1}},
                     Colour::grey);
  } else {
    draw_line(canvas, {cx, shoulder_y + 2}, {cx, hem_y - 1}, Colour::black);
    // The minimum step of 3 also keeps this loop moving, since h / 9 is zero for heights below 9.
    for (int y = shoulder_y + h / 10; y < hem_y - 2; y += std::max(3, h / 9)) {
      canvas.plot(cx + 2, y, Colour::grey);
    }
  }
  // The belt comes after the apron and the coat front, so it crosses whichever was drawn.
  draw_line(canvas, {cx - shoulder_half, hip_y - 2}, {cx + shoulder_half, hip_y - 2}, Colour::black,
            std::max(1, limb / 2));

  // Head and face.
  outlined_ellipse(canvas, cx, head_y, head_r, head_r + 1, look.skin);
  const int eye_y = head_y;
  canvas.plot(cx - head_r / 2, eye_y, Colour::black);
  canvas.plot(cx + head_r / 2, eye_y, Colour::black);
  if (look.beard) {
    fill_polygon(
        canvas,
        {{cx - head_r + 1, head_y + 2}, {cx + head_r - 1, head_y + 2}, {cx, head_y + head_r + 3}},
        look.hair);
    // The beard already covers this spot, so the mouth is picked out in the skin colour instead of
    // black.
    draw_line(canvas, {cx - 1, head_y + 3}, {cx + 1, head_y + 3}, look.skin);
  } else {
    draw_line(canvas, {cx - 1, head_y + head_r / 2 + 1}, {cx + 1, head_y + head_r / 2 + 1},
              Colour::black);
  }
  // Hair on the head is drawn only when there is no headwear. Hats start above the figure's stated
  // height: the bobble of the woolly hat is centred 3 pixels over top.
  switch (look.headwear) {
    case Headwear::none:
      fill_ellipse(canvas, cx, head_y - head_r + 1, head_r, head_r / 2, look.hair);
      break;
    case Headwear::woolly_hat:
      outlined_polygon(canvas,
                       {{cx - head_r - 1, head_y - 2},
                        {cx - head_r + 1, head_y - head_r - 2},
                        {cx + head_r - 1, head_y - head_r - 2},
                        {cx + head_r + 1, head_y - 2}},
                       look.headwear_colour);
      draw_line(canvas, {cx - head_r, head_y - 3}, {cx + head_r, head_y - 3}, Colour::black);
      outlined_ellipse(canvas, cx, head_y - head_r - 3, 2, 2, Colour::grey);
      break;
    case Headwear::headscarf: {
      const int drop = head_r / 2;
      // The corners run up and over the head, then back along the inside, leaving the face open.
      // With head_r 7 the opening starts 3 pixels above the eyes and is 6 wide on either side of
      // cx, so the eyes at 3 stay visible.
      outlined_polygon(canvas,
                       {{cx - head_r - 2, head_y + drop},
                        {cx - head_r - 1, head_y - head_r},
                        {cx, head_y - head_r - 2},
                        {cx + head_r + 1, head_y - head_r},
                        {cx + head_r + 2, head_y + drop},
                        {cx + head_r - 1, head_y + drop},
                        {cx + head_r - 1, head_y - head_r / 2},
                        {cx - head_r + 1, head_y - head_r / 2},
                        {cx - head_r + 1, head_y + drop}},
                       look.headwear_colour);
      break;
    }
  }
}

}  // namespace pictures
