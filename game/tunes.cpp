/*
 * Plays the game's short tunes, each handed to the runtime as strings of notes with octave (O),
 * length (L) and tempo (T) settings.
 */
#include "game/tunes.h"

namespace game {

void play_title_tune(Game& game) {
  game.rt.play_music_string("O2 l8 t180 DEFGE<C> l4 D4");
}

void play_find_tune(Game& game) {
  game.rt.play_music_string("O4 L8 G F# E- A EG# L4>C ");
}

void play_action_tune(Game& game) {
  game.rt.play_music_string("O4 l8 EG >ECDG");
}

void play_purchase_tune(Game& game) {
  game.rt.play_music_string("O4 t255 L32 ABCDEFG O2 ABCDEFG#");
}

void play_pickup_tune(Game& game) {
  game.rt.play_music_string("O3 t255 L32 CEGB-CEG l16 B-");
}

void play_pod_tune(Game& game) {
  // MB lets the game run on while this plays; the second string names no octave and keeps O3 from
  // this one.
  game.rt.play_music_string("MB O3 l4 F#  F# F# D# D# A# C# D# F#");
  game.rt.play_music_string("L1 D# L4 D#   D#D# F# D# L1 A# G#");
}

void play_bird_tune(Game& game) {
  game.rt.play_music_string("O3 T180 L2  F L8  C B C B C B C A- L2 F l8 F ");
  game.rt.play_music_string(" A- C L4 D- A- D- E- L8 C D- C D- C");
}

}  // namespace game
