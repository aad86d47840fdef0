#pragma once

#include "game/game.h"

namespace game {

// The commands that every place understands, tested in their order on the assembled command.
// "QUIT ", "GO END " and "EAT MUSHROOM " with the mushroom do not come back.
void serve_commands_everywhere(Game& game);

}  // namespace game
