/*
 * Lists what the player carries on text rows 22 and 23 until a key is pressed. Each table entry
 * pairs a label with a test on the game state, and the labels that pass are joined in table order.
 * The rows are blanked before and after, so neither old text nor the list remains.
 */
#include "game/places.h"

namespace game {
namespace {

struct InventoryEntry {
  const char* text;
  // A plain function pointer, so the tests in the table must be lambdas without captures.
  bool (*carried)(const GameState&);
};

// Flags are compared with 1, while gold and vegetables are amounts and are tested against 0. The
// four bucket rows test different values of one field, so at most one shows, and none for
// bucket_none.
const InventoryEntry inventory_entries[] = {
    {"BUNG, ", [](const GameState& s) { return s.has_bung == 1; }},
    {"FEATHER, ", [](const GameState& s) { return s.has_feather == 1; }},
    {"GOLD, ", [](const GameState& s) { return s.gold_coins != 0; }},
    {"BARK, ", [](const GameState& s) { return s.has_bark == 1; }},
    {"PIE, ", [](const GameState& s) { return s.has_pie == 1; }},
    {"POLE, ", [](const GameState& s) { return s.has_pole == 1; }},
    {"FISH, ", [](const GameState& s) { return s.has_fish == 1; }},
    {"WORM, ", [](const GameState& s) { return s.has_worm == 1; }},
    {"THERMAL POD, ", [](const GameState& s) { return s.has_thermal_pod == 1; }},
    {"VEGETABLES, ", [](const GameState& s) { return s.vegetables_count > 0; }},
    {"SWORD, ", [](const GameState& s) { return s.has_sword == 1; }},
    {"MUSHROOM, ", [](const GameState& s) { return s.has_mushroom == 1; }},
    {"BUCKET WITH HOLE, ", [](const GameState& s) { return s.bucket_state == bucket_with_hole; }},
    {"BUCKET, ", [](const GameState& s) { return s.bucket_state == bucket_plugged; }},
    {"BUCKET OF WATER, ", [](const GameState& s) { return s.bucket_state == bucket_of_water; }},
    {"POISON, ", [](const GameState& s) { return s.bucket_state == bucket_of_poison; }},
};

void blank_rows_22_and_23(Game& game) {
  game.rt.move_text_cursor(22, 1);
  game.rt.print_text(Text(40, ' '));
  game.rt.move_text_cursor(23, 1);
  game.rt.print_text(Text(40, ' '));
}

}  // namespace

void show_inventory(Game& game) {
  GameState& s = game.state;
  // The text lives in the game state, so without this the new list would be added to the last one.
  s.inventory_text.clear();
  for (const InventoryEntry& entry : inventory_entries) {
    // With a bung, 70 gold and a plugged bucket the text becomes "BUNG, GOLD, BUCKET, "; the last
    // comma stays. With nothing carried it is empty, and a key is still awaited.
    if (entry.carried(s)) s.inventory_text += entry.text;
  }
  blank_rows_22_and_23(game);
  // Blanking left the cursor past row 22, so it is set back before printing.
  game.rt.move_text_cursor(22, 1);
  game.rt.print_text(s.inventory_text);
  game.wait_for_key();
  blank_rows_22_and_23(game);
}

}  // namespace game
