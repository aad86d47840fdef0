#pragma once

// Where the game paints over its pictures, what it cuts out of them and where it draws its
// sprites: the places draw from these entries, the picture generator places its art around
// them and the picture tests check the pictures against them. Header-only plain data, so the
// generator and the picture tests can use it without the game.

namespace game::picture_geometry {

inline constexpr int cyan = 1;
inline constexpr int light_grey = 3;

// Both corners included, in the order the game passes them to fill_box and capture_picture;
// a box may be given with its corners swapped, which fills the same pixels.
struct Rect {
  int x1 = 0;
  int y1 = 0;
  int x2 = 0;
  int y2 = 0;

  constexpr int left() const { return x1 < x2 ? x1 : x2; }
  constexpr int right() const { return x1 < x2 ? x2 : x1; }
  constexpr int top() const { return y1 < y2 ? y1 : y2; }
  constexpr int bottom() const { return y1 < y2 ? y2 : y1; }
  constexpr bool contains(int x, int y) const {
    return x >= left() && x <= right() && y >= top() && y <= bottom();
  }
};

// A box filled in one colour over the place's picture, hiding what is no longer there.
struct PaintOverBox {
  const char* picture;
  Rect rect;
  int colour;
};

// A rectangle cut out of the drawn picture into a picture buffer.
struct Capture {
  const char* picture;
  Rect rect;
};

// Where a sprite's top left corner goes when it is drawn.
struct SpritePlace {
  const char* sprite;
  int x;
  int y;
};

// The tree.
inline constexpr PaintOverBox bark_taken{"3", {172, 92, 187, 107}, light_grey};

// The yeti bridge: the pie and the smaller yetis are cut out of the picture at every arrival,
// then painted over.
inline constexpr Capture pie{"4", {1, 1, 4, 10}};
inline constexpr PaintOverBox pie_taken{"4", {1, 1, 4, 10}, light_grey};
inline constexpr Capture small_yeti1{"4", {183, 51, 208, 87}};
inline constexpr Capture small_yeti2{"4", {213, 68, 224, 87}};
inline constexpr Capture small_yeti3{"4", {228, 78, 233, 87}};
// Starts two rows below the first small yeti's rectangle: those rows stay as drawn.
inline constexpr PaintOverBox small_yetis_taken{"4", {183, 53, 234, 87}, light_grey};
inline constexpr PaintOverBox standing_yeti_gone{"4", {125, 21, 178, 87}, light_grey};
// The retreat: yeti_struck wipes the standing yeti and the last pie, then the first smaller
// yeti; yeti_shrinking the second and the third.
inline constexpr PaintOverBox yeti_struck{"4", {118, 21, 180, 87}, light_grey};
inline constexpr PaintOverBox yeti_shrinking{"4", {153, 21, 180, 87}, light_grey};

// The pie's flight: each frame draws the pie at (x, top), then fills the box
// (x - trail, top)-(x, bottom), which follows the pie as it moves.
struct PieFlight {
  int top;
  int bottom;
  int trail;
  int colour;

  constexpr PaintOverBox box_at(int x) const { return {"4", {x - trail, top, x, bottom}, colour}; }
};
inline constexpr PieFlight pie_flight{49, 59, 5, light_grey};

// The bird and plant.
inline constexpr PaintOverBox bird_gone{"5", {203, 121, 241, 150}, light_grey};

// The fishing spot.
inline constexpr PaintOverBox dog_gone{"7", {150, 47, 218, 104}, light_grey};

// The tiger room. Each tiger step clears its band and draws the captured tiger from row
// tiger_drawn_top, one row below where it was cut out.
inline constexpr Capture tiger{"8", {222, 36, 319, 93}};
inline constexpr PaintOverBox tiger_step{"8", {92, 31, 320, 93}, cyan};
inline constexpr int tiger_drawn_top = 37;
inline constexpr PaintOverBox tiger_gone{"8", {81, 38, 319, 93}, cyan};

// The cavern entrance.
inline constexpr PaintOverBox sword_while_awake{"9", {59, 105, 83, 135}, light_grey};
inline constexpr PaintOverBox sleeping_dwarf_while_awake{"9", {213, 152, 183, 125}, light_grey};
inline constexpr PaintOverBox standing_dwarf_asleep{"9", {89, 95, 134, 134}, light_grey};
inline constexpr PaintOverBox sword_taken{"9", {61, 107, 81, 132}, light_grey};
inline constexpr PaintOverBox sword_being_taken{"9", {61, 107, 83, 133}, light_grey};

// The mushroom patch.
inline constexpr PaintOverBox bucket_taken{"13", {23, 137, 40, 156}, cyan};

// The sprites drawn over the wizard's cavern.
inline constexpr SpritePlace wizard{"AA1", 109, 65};
inline constexpr SpritePlace ice_cube{"CUBE", 139, 49};
inline constexpr SpritePlace melting_wizard{"WIZ", 39, 7};

}  // namespace game::picture_geometry
