#pragma once

#include "game/game_state.h"

namespace testing_support {

// Every thing carried (the bucket as poison) and every obstacle gone, the character still
// hungry and no timed scene changed: a state in which a change that should not happen shows.
inline void carry_everything(game::GameState& st) {
  st.dwarf_asleep = 1;
  st.bucket_state = game::bucket_of_poison;
  st.has_mushroom = 1;
  st.bird_gone = 1;
  st.has_bung = 1;
  st.has_feather = 1;
  st.gold_coins = 150;
  st.has_bark = 1;
  st.has_pie = 1;
  st.has_pole = 1;
  st.has_fish = 1;
  st.has_worm = 1;
  st.has_thermal_pod = 1;
  st.vegetables_count = 2;
  st.has_sword = 1;
  st.dog_gone = 1;
  st.yeti_gone = 1;
  st.tiger_present = 0;
}

}  // namespace testing_support
