#include "game/paint_over.h"
#include "game/places.h"
#include "game/tunes.h"

namespace game {
namespace {

void hide_standing_yeti(Game& game) {
  paint_over(game, picture_geometry::standing_yeti_gone);
}

// Thirty low tones; the random numbers are never seeded, so every run growls alike.
void growl(Game& game) {
  GameState& s = game.state;
  for (s.growl_count = 1; s.growl_count <= 30; ++s.growl_count) {
    const float r = game.rt.generate_random_number();
    game.rt.play_tone(r * 100 + 44, 3);
  }
}

// The pie crosses the picture in sixteen frames a fifth of a second apart. Each box wipes the
// pie before and the first column of the one just drawn.
void pie_flight(Game& game) {
  GameState& s = game.state;
  constexpr picture_geometry::PieFlight flight = picture_geometry::pie_flight;
  s.frame_start = game.rt.read_timer_seconds();
  for (s.sprite_x = 48; s.sprite_x <= 127; s.sprite_x += 5) {
    while (game.poll_seconds_since(s.frame_start) < 0.2F) {
    }
    s.frame_start = game.rt.read_timer_seconds();
    const int x = static_cast<int>(s.sprite_x);
    game.rt.draw_picture(x, flight.top, s.pie_picture);
    game.rt.play_tone(50, 0.5);
    paint_over(game, flight.box_at(x));
  }
}

// The struck yeti shrinks a step a second until it is gone; `sprite_x` numbers the steps.
// Each tone is shorter than a period of its wave and leaves one silent sample. One is queued
// a poll, and a poll returns only at the clock's next step or on news, each piece of news
// (a key, F1, Pause, a due tick) waking one poll only: a second's wait queues nineteen, and
// one more for each piece of news meanwhile.
void yeti_retreat(Game& game) {
  GameState& s = game.state;
  paint_over(game, picture_geometry::yeti_struck);
  game.rt.draw_picture(147, 40, s.yeti_retreat_picture1);
  for (s.sprite_x = 3; s.sprite_x <= 5; ++s.sprite_x) {
    s.frame_start = game.rt.read_timer_seconds();
    do {
      game.rt.play_tone(55, 0.1);
    } while (game.poll_seconds_since(s.frame_start) < 1.0F);
    if (s.sprite_x == 3) {
      paint_over(game, picture_geometry::yeti_struck);
      game.rt.draw_picture(153, 56, s.yeti_retreat_picture2);
      game.rt.play_tone(80, 0.1);
    } else if (s.sprite_x == 4) {
      paint_over(game, picture_geometry::yeti_shrinking);
      game.rt.draw_picture(156, 60, s.yeti_retreat_picture3);
      game.rt.play_tone(100, 0.1);
    } else {
      paint_over(game, picture_geometry::yeti_shrinking);
    }
  }
}

void pie_throw_sequence(Game& game) {
  GameState& s = game.state;
  play_action_tune(game);
  game.say_at_row_22({"YOU THROW THE PIE."});
  game.wait_for_key();
  pie_flight(game);
  yeti_retreat(game);
  s.has_pie = 0;
  s.yeti_gone = 1;
}

}  // namespace

void enter_yeti_bridge(Game& game) {
  GameState& s = game.state;
  game.show_room_picture("4");
  // The pie and the smaller yetis come from the picture itself, before the boxes hide them.
  capture(game, picture_geometry::pie, s.pie_picture);
  paint_over(game, picture_geometry::pie_taken);
  capture(game, picture_geometry::small_yeti1, s.yeti_retreat_picture1);
  capture(game, picture_geometry::small_yeti2, s.yeti_retreat_picture2);
  capture(game, picture_geometry::small_yeti3, s.yeti_retreat_picture3);
  paint_over(game, picture_geometry::small_yetis_taken);
  if (s.yeti_gone == 1) hide_standing_yeti(game);
  const CommandTable commands{
      {"TALK YETI ",
       [&] {
         game.say({"GRRRRRRR."});
         growl(game);
       }},
      {"LOOK ",
       [&] {
         if (s.yeti_gone == 0) {
           game.say({"THERE IS A YETI HERE, BLOCKING THE PATH "});
         } else if (s.yeti_gone == 1) {
           game.say({"IT'S A BRIDGE!"});
         }
       }},
      // A pie thrown after the yeti has gone drives it off all over again.
      {"THROW PIE ",
       [&] {
         if (s.has_pie == 0) {
           game.say({"YOU DON'T HAVE ANY."});
         } else if (s.has_pie == 1) {
           pie_throw_sequence(game);
         }
       }},
      // The worm is the bait; the pole is neither needed nor used up.
      {"USE POLE ",
       [&] {
         if (s.has_worm == 0) {
           game.say({"YOU DON'T HAVE ANY BAIT"});
         } else if (s.has_worm == 1) {
           game.say({"YOU USE THE WORM AND CATCH A FISH!"});
           s.has_worm = 0;
           s.has_fish = 1;
         }
       }},
      {"SOUTH ", [&] { game.say({"YOU CAN'T GO THAT WAY"}); }},
      {"NORTH ", [&] { game.say({"YOU CAN'T GO THAT WAY"}); }},
      {"EAST ",
       [&] {
         if (s.yeti_gone == 1) game.move_to(Target::tiger_room);
         if (s.yeti_gone == 0) game.say({"THE YETI IS BLOCKING YOU!"});
       }},
      {"WEST ", [&] { game.move_to(Target::outside_house); }},
  };
  for (;;) {
    game.take_command();
    game.answer(commands, "THAT'S NOT GOING TO HAPPEN.");
    game.end_turn_prompt();
  }
}

}  // namespace game
