#pragma once

#include "game/game_state.h"

namespace game {

// Rows of one code page 437 character, 40 wide, that frame the instructions and the credits.
inline const Text full_block_bar(40, '\xdb');
inline const Text medium_shade_bar(40, '\xb1');
inline const Text light_shade_bar(40, '\xb0');

}  // namespace game
