/*
 * Pairs each output name with the function that draws it, in a constant table that callers walk as
 * a span.
 */
#include "picture_table.h"

#include <array>

#include "scenes/scenes.h"

namespace pictures {

std::span<const PictureRecipe> picture_recipes() {
  // Static storage keeps the returned span valid after the call. The length is deduced, so a new
  // row needs no count changed, but its name must be unique or its files would overwrite another
  // picture's.
  static constexpr std::array recipes{
      PictureRecipe{"intro", draw_title},
      PictureRecipe{"scroll", draw_scroll},
      PictureRecipe{"tomb", draw_tomb},
      PictureRecipe{"1", draw_house},
      PictureRecipe{"2", draw_outside_house},
      PictureRecipe{"3", draw_tree},
      PictureRecipe{"4", draw_yeti_bridge},
      PictureRecipe{"5", draw_bird_and_plant},
      PictureRecipe{"6", draw_market},
      PictureRecipe{"7", draw_fishing_spot},
      PictureRecipe{"8", draw_tiger_room},
      PictureRecipe{"9", draw_cavern_entrance},
      PictureRecipe{"13", draw_mushroom_patch},
      PictureRecipe{"14", draw_well},
      PictureRecipe{"0", draw_wizard_cavern},
      PictureRecipe{"12", draw_wizard_bolt},
      PictureRecipe{"AA1", draw_wizard_sprite},
      PictureRecipe{"CUBE", draw_ice_cube_sprite},
      PictureRecipe{"WIZ", draw_melting_wizard_sprite},
  };
  return recipes;
}

}  // namespace pictures
