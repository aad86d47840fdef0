#pragma once

#include "game/game.h"
#include "platform/runtime.h"

namespace game {

// Runs the adventure from its first line on the calling thread, the game thread, until the
// program ends; then throws platform::ProgramEnd, which the caller catches.
[[noreturn]] void run_adventure(platform::Runtime& runtime);

// Runs `game` from the entry of `first`, taking every move, until the program ends.
[[noreturn]] void run_game(Game& game, Target first = Target::new_game);

}  // namespace game
