#pragma once

#include <array>

#include "platform/picture_buffer.h"
#include "platform/text.h"

namespace game {

using platform::Text;

// Every number of the game is single precision; flags are 0 or 1.
inline constexpr float bucket_none = 0;
inline constexpr float bucket_with_hole = 1;
inline constexpr float bucket_plugged = 2;
inline constexpr float bucket_of_water = 3;
inline constexpr float bucket_of_poison = 4;

inline constexpr float scene_none = -1;
inline constexpr float scene_tiger = 8;
inline constexpr float scene_wizard = 100;

inline constexpr std::size_t sprite_picture_elements = 751;
inline constexpr std::size_t yeti_retreat_picture_elements = 301;
inline constexpr std::size_t pie_picture_elements = 51;
inline constexpr std::size_t full_picture_elements = 5017;
inline constexpr std::size_t room_picture_elements = 3321;

// All of the adventure's state, shared by the places, the routines and both event handlers.
// At program start every number is 0, every text empty and every picture all zero bytes.
struct GameState {
  // Reset at every new game, in this order.
  float timed_scene = 0;
  float tiger_present = 0;
  float has_eaten = 0;
  float dwarf_asleep = 0;
  float bucket_state = 0;
  float has_mushroom = 0;
  float bird_gone = 0;
  float has_bung = 0;
  float has_feather = 0;
  float gold_coins = 0;
  float has_bark = 0;
  float has_pie = 0;
  float has_pole = 0;
  float has_fish = 0;
  float has_worm = 0;
  float has_thermal_pod = 0;
  float vegetables_count = 0;
  float has_sword = 0;
  float dog_gone = 0;
  float yeti_gone = 0;

  // Texts and the command cells: cells 1 to 20 are the command field; 21 and 22 stay empty.
  std::array<Text, 25> input_cells{};
  Text player_command;
  Text last_key;
  Text picture_name;
  Text inventory_text;

  // Working numbers, each set by its own routine before it is read.
  float cell_index = 0;
  float cursor_cell = 0;
  float command_complete = 0;
  float load_index = 0;
  float pause_start = 0;
  float growl_count = 0;
  float frame_start = 0;
  float sprite_x = 0;
  float wizard_ticks_left = 0;

  platform::PictureBuffer sprite_picture{sprite_picture_elements};
  platform::PictureBuffer yeti_retreat_picture1{yeti_retreat_picture_elements};
  platform::PictureBuffer yeti_retreat_picture2{yeti_retreat_picture_elements};
  platform::PictureBuffer yeti_retreat_picture3{yeti_retreat_picture_elements};
  platform::PictureBuffer pie_picture{pie_picture_elements};
  platform::PictureBuffer full_picture{full_picture_elements};
  platform::PictureBuffer room_picture{room_picture_elements};

  // Every variable at once, so that one added later is compared too.
  bool operator==(const GameState&) const = default;
};

}  // namespace game
