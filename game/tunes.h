/*
 * Declares the tunes that the screens and places play at pickups, finds and other events.
 */
#pragma once

#include "game/game.h"

namespace game {

void play_title_tune(Game& game);
void play_find_tune(Game& game);
void play_action_tune(Game& game);
void play_purchase_tune(Game& game);
void play_pickup_tune(Game& game);
void play_pod_tune(Game& game);
void play_bird_tune(Game& game);

}  // namespace game
