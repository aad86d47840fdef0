#pragma once

#include <functional>

#include "game/game.h"

namespace testing_support {

// Runs `game` from the entry of `first` as the start-up screens leave a new game: no timed
// scene, the tiger in its room, blank input cells, screen mode 1 and the F1 trap given the
// inventory and switched on; `set_up` changes the state before the entry.
[[noreturn]] void run_from_entry(game::Game& game, game::Target first,
                                 const std::function<void(game::GameState&)>& set_up);

}  // namespace testing_support
