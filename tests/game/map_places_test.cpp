/*
 * Plays the game by typed commands at places of the map and checks the answer rows, the game
 * state, single pixels and the recorded notes. Each test opens an AdventureSession at a Target,
 * with a function that adjusts the GameState it starts from. A command that ends in a prompt needs
 * a key before the next command, and one whose tune holds the game needs the clock advanced before
 * its later effects can be seen. Several tests look both before and after that advance, since the
 * order of text, state change, tune and paint-over box is what they pin down.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "game/picture_geometry.h"
#include "support/adventure_session.h"
#include "support/scratch_picture_folder.h"
#include "support/text_rows.h"

namespace {

using game::GameState;
using game::Target;
using testing_support::AdventureSession;
using testing_support::padded;
using testing_support::with_prompt;

namespace geometry = game::picture_geometry;

// The two colours must differ from each other and from the 0 given to picture 2, or a painted box
// could not be told from the picture under it.
constexpr int picture_colour = 1;
constexpr int box_colour = 3;

// For cases that start from the session's own state, where nothing is carried and nobody has been
// driven off yet.
void no_set_up(GameState&) {}

// One session makes the whole walk, so each step starts where the one before it ended and a row
// cannot be moved or dropped alone. For example "n" leads from picture 2 to 3, and the "north"
// after it is refused because the player now stands in 3.
TEST(MapPlaces, EveryExitLeadsOnAtOnceAndEveryOtherDirectionIsRefused) {
  struct Step {
    const char* typed;
    const char* picture_after;  // the picture of the place the player then stands in
    std::string refusal;        // empty for a move
  };
  // The whole row is compared, so punctuation counts: west of picture 5 the refusal ends in a full
  // stop, while north and south of it there is none. "open door" moves between pictures 1 and 2
  // but is not understood in 3.
  const Step walk[] = {
      {"open door", "2", ""},
      {"n", "3", ""},
      {"north", "3", "YOU CAN'T GO THAT WAY"},
      {"w", "3", "YOU ARE BLOCKED."},
      {"open door", "3", "I HAVE NO IDEA WHAT THAT MEANS."},
      {"e", "13", ""},
      {"west", "3", ""},
      {"s", "2", ""},
      {"w", "5", ""},
      {"n", "5", "YOU CAN'T GO THAT WAY"},
      {"s", "5", "YOU CAN'T GO THAT WAY"},
      {"w", "5", "YOU CAN'T GO THAT WAY."},
      {"e", "2", ""},
      {"east", "4", ""},
      {"n", "4", "YOU CAN'T GO THAT WAY"},
      {"s", "4", "YOU CAN'T GO THAT WAY"},
      {"e", "4", "THE YETI IS BLOCKING YOU!"},
      {"w", "2", ""},
      {"south", "6", ""},
      {"e", "6", "YOU CAN'T GO THAT WAY"},
      {"w", "6", "YOU CAN'T GO THAT WAY"},
      {"s", "7", ""},
      {"s", "7", "THAT WAY IS BLOCKED."},
      {"e", "7", "YOU CAN'T GO THAT WAY"},
      {"w", "7", "YOU CAN'T GO THAT WAY"},
      {"n", "6", ""},
      {"n", "2", ""},
      {"open door", "1", ""},
  };
  AdventureSession s{Target::house, no_set_up};
  for (const Step& step : walk) {
    SCOPED_TRACE(std::string{step.typed} + " towards picture " + step.picture_after);
    s.command(step.typed);
    EXPECT_EQ(s.state().picture_name, step.picture_after);
    if (step.refusal.empty()) {
      // A prompt would stand in this row, so a blank row shows that the move went through without
      // waiting for a key.
      EXPECT_EQ(s.row(23), padded("")) << "a move shows no prompt\n" << s.screen_dump();
    } else {
      EXPECT_EQ(s.row(22), padded(step.refusal)) << s.screen_dump();
      EXPECT_EQ(s.row(23), with_prompt(""));
      // Answers the prompt of the refusal, so that the next step's command is typed into an empty
      // field and not swallowed as the awaited key.
      s.type("x");
    }
  }
}

// Each case gets its own session, so a set-up or an answer cannot leak into the next one. A short
// answer leaves row 23 to the prompt alone, and a long one puts the prompt behind its second part.
TEST(MapPlaces, AnswersStandOnTheirRowsByTheirLength) {
  // The field what only labels the trace; place and set_up decide the situation, and typed is the
  // single command tried in it.
  struct Case {
    const char* what;
    Target place;
    std::function<void(GameState&)> set_up;
    const char* typed;
    std::string row22;
    std::string row23;
  };
  // Each of these sets one field and leaves the rest as the session starts them, so an answer that
  // differs from the no_set_up case is due to that field.
  const auto yeti_gone = [](GameState& st) { st.yeti_gone = 1; };
  const auto bird_gone = [](GameState& st) { st.bird_gone = 1; };
  const auto dog_gone = [](GameState& st) { st.dog_gone = 1; };
  const auto with_bark = [](GameState& st) { st.has_bark = 1; };
  // A row holds 40 characters. "THERE IS AN INTERESTING LOOKING PLANT HE" fills row 22 exactly, so
  // "RE." is expected at the start of row 23.
  const Case cases[] = {
      {"outside", Target::outside_house, no_set_up, "look", "YOU ARE STANDING OUTSIDE YOUR HOUSE.",
       "IT'S SMALL, BUT IT'S ALL YOURS."},
      {"outside", Target::outside_house, no_set_up, "get house", "SAY WHAT?", ""},
      {"tree", Target::tree, no_set_up, "look", "THERE IS A TREE HERE.", ""},
      {"tree, bark there", Target::tree, no_set_up, "look tree",
       "THERE IS A HOLE IN THE TREE. A PIECE", "OF BARK IS ON THE GROUND."},
      {"tree, bark carried", Target::tree, with_bark, "look tree", "THERE IS A HOLE IN THE TREE.",
       ""},
      {"tree, bark carried", Target::tree, with_bark, "get bark", "YOU ALREADY HAVE IT.", ""},
      {"tree, 50 coins", Target::tree, [](GameState& st) { st.gold_coins = 50; }, "look hole",
       "THERE'S NOTHING INSIDE.", ""},
      {"tree", Target::tree, no_set_up, "climb tree", "I HAVE NO IDEA WHAT THAT MEANS.", ""},
      {"bridge, yeti there", Target::yeti_bridge, no_set_up, "look",
       "THERE IS A YETI HERE, BLOCKING THE PATH ", ""},
      {"bridge, yeti gone", Target::yeti_bridge, yeti_gone, "look", "IT'S A BRIDGE!", ""},
      {"bridge, no pie", Target::yeti_bridge, no_set_up, "throw pie", "YOU DON'T HAVE ANY.", ""},
      {"bridge, no worm", Target::yeti_bridge, no_set_up, "use pole", "YOU DON'T HAVE ANY BAIT",
       ""},
      {"bridge", Target::yeti_bridge, no_set_up, "jump", "THAT'S NOT GOING TO HAPPEN.", ""},
      {"bird there", Target::bird_and_plant, no_set_up, "look",
       "THERE IS A BIRD HERE AND SOME KIND OF ", "PLANT."},
      {"bird gone", Target::bird_and_plant, bird_gone, "look",
       "THERE IS AN INTERESTING LOOKING PLANT HE", "RE."},
      {"bird", Target::bird_and_plant, no_set_up, "look plant",
       "THE PLANT HAS A POD GROWING ON IT.", ""},
      {"bird", Target::bird_and_plant, no_set_up, "look pod", "IT'S SOME KIND OF POD.", ""},
      {"bird", Target::bird_and_plant, no_set_up, "look tree", "THAT DOES NOT COMPUTE", ""},
      {"bird, second list", Target::bird_and_plant, no_set_up, "look bird",
       "IT'S A BIRD. HE'S MISSING A FEATHER.", ""},
      {"bird gone, second list", Target::bird_and_plant, bird_gone, "look bird",
       "IT'S A BIRD. HE'S MISSING A FEATHER.", ""},
      {"bird, no feather", Target::bird_and_plant, no_set_up, "give feather", "YOU DON'T HAVE ANY.",
       ""},
      {"bird, no feather, alias", Target::bird_and_plant, no_set_up, "use feather",
       "YOU DON'T HAVE ANY.", ""},
      {"market", Target::market, no_set_up, "look", "YOU ARE IN THE MARKET. THERE ARE GOODS",
       "FOR SALE HERE."},
      {"market", Target::market, no_set_up, "talk man", "HE IS SELLING VEGETABLES FOR 50 GOLD", ""},
      {"market", Target::market, no_set_up, "talk woman", "SHE IS SELLING PIES FOR 100 GOLD", ""},
      {"market", Target::market, no_set_up, "sell pie", "THAT'S NOT GOING TO HAPPEN.", ""},
      {"fishing, dog there", Target::fishing_spot, no_set_up, "look",
       "THERE IS A FISHERMAN AND A VERY LOUD DOG", ""},
      {"fishing, dog gone", Target::fishing_spot, dog_gone, "look", "A FISHERMAN STANDS HERE", ""},
      {"fishing, dog there", Target::fishing_spot, no_set_up, "talk man",
       "YOU CAN'T TALK TO HIM WITH THAT DOG IN  ", "THE WAY"},
      {"fishing, dog gone", Target::fishing_spot, dog_gone, "talk man",
       "THANK YOU FOR GETTING RID OF THAT MANGY ", "MUTT. "},
      {"fishing, no bark", Target::fishing_spot, no_set_up, "throw bark", "YOU DON'T HAVE IT", ""},
      {"fishing", Target::fishing_spot, no_set_up, "fish", "HUH?", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string{c.what} + ": " + c.typed);
    AdventureSession s{c.place, c.set_up};
    s.command(c.typed);
    EXPECT_EQ(s.row(22), padded(c.row22)) << s.screen_dump();
    EXPECT_EQ(s.row(23), with_prompt(c.row23));
    // The answer and its prompt must end in row 23; anything here would mean that they ran on by a
    // row.
    EXPECT_EQ(s.row(24), padded(""));
  }
}

// Full-size pictures in one colour, so that each arrival visibly draws its place anew.
class PicturedMap : public testing::Test {
 protected:
  // Picture 2, outside the house, is written in colour 0 and the others in colour 1. Passing
  // through it wipes the old colours, so a box seen after the return was painted on arrival and is
  // not left over.
  PicturedMap() {
    for (const char* name : {"2", "3", "5", "7"}) {
      folder_.write_plain_picture(name, 320, 166, std::string{name} == "2" ? 0 : picture_colour);
    }
  }

  // Whether exactly the box is painted, judged at its corners and just outside them.
  static bool box_painted(AdventureSession& s, const geometry::Rect& box) {
    // x2 and y2 are the last painted pixels, so the first one outside is at x2 + 1 or y2 + 1. The
    // box must lie at least one pixel inside the picture, because its neighbours on all four sides
    // are read.
    const auto [x1, y1, x2, y2] = box;
    return s.pixel(x1, y1) == box_colour && s.pixel(x2, y2) == box_colour &&
           s.pixel(x1 - 1, y1) == picture_colour && s.pixel(x2 + 1, y2) == picture_colour &&
           s.pixel(x1, y1 - 1) == picture_colour && s.pixel(x2, y2 + 1) == picture_colour;
  }
  // Not the negation of box_painted: with one corner painted and the other not, both are false, so
  // a partly painted box passes neither check.
  static bool untouched(AdventureSession& s, const geometry::Rect& box) {
    return s.pixel(box.x1, box.y1) == picture_colour && s.pixel(box.x2, box.y2) == picture_colour;
  }

  // Presses no key between the commands, so only the last of them may leave a prompt or a tune
  // waiting; the caller then has to deal with it.
  static void walk(AdventureSession& s, std::initializer_list<const char*> directions) {
    for (const char* direction : directions) s.command(direction);
  }

  // Being a member of the fixture, it is built before and destroyed after the sessions local to
  // the test bodies.
  testing_support::ScratchPictureFolder folder_;
};

// Follows the bark through taking, leaving and coming back, throwing it at the fishing spot, and
// finding it under the tree again. The box hides the bark exactly while has_bark is 1.
TEST_F(PicturedMap, TheBarkShowsUnderTheTreeWheneverItIsNotCarried) {
  const auto bark_hidden = [](AdventureSession& s) {
    return box_painted(s, geometry::bark_taken.rect);
  };
  const auto bark_shown = [](AdventureSession& s) {
    return untouched(s, geometry::bark_taken.rect);
  };
  AdventureSession s{Target::tree, no_set_up};
  EXPECT_TRUE(bark_shown(s));

  s.command("get bark");
  EXPECT_EQ(s.row(22), padded("YOU PICK UP THE BARK."));
  // The notes add up over the session, so this count serves twice: above zero it proves the tune,
  // and unchanged after the second "get bark" it proves that the refusal plays none.
  const std::size_t notes_before_tune_ends = s.notes().size();
  EXPECT_GT(notes_before_tune_ends, 0U) << "no action tune";
  EXPECT_TRUE(bark_shown(s)) << "the box came before the action tune ended";
  EXPECT_EQ(s.state().has_bark, 0);
  // The tune holds the game, and both the box and has_bark come only after it; without this wait
  // the old values would still be seen.
  s.advance(1.5);
  EXPECT_TRUE(bark_hidden(s));
  EXPECT_EQ(s.state().has_bark, 1);
  s.type("x");
  s.command("get bark");
  EXPECT_EQ(s.row(22), padded("YOU ALREADY HAVE IT."));
  EXPECT_EQ(s.notes().size(), notes_before_tune_ends) << "a tune for the bark already carried";
  s.type("x");

  // Leaves for picture 2 and returns, so that the tree is drawn afresh. The pixel check between
  // the two moves makes sure that the old box was really wiped.
  s.command("s");
  EXPECT_EQ(s.pixel(geometry::bark_taken.rect.x1, geometry::bark_taken.rect.y1), 0)
      << "outside the house was not drawn";
  s.command("n");
  EXPECT_TRUE(bark_hidden(s)) << "the carried bark showed again on arrival";

  // From the tree three moves south pass pictures 2 and 6 and end at the fishing spot, 7. The
  // throw has two texts that each wait for a key, hence the two keys after its tune.
  walk(s, {"s", "s", "s", "throw bark"});
  s.advance(2);
  s.type("xx");
  EXPECT_EQ(s.state().has_bark, 0);
  walk(s, {"n", "n", "n"});
  EXPECT_TRUE(bark_shown(s)) << "the thrown bark is not back under the tree";
  s.command("look tree");
  EXPECT_EQ(s.row(23), with_prompt("OF BARK IS ON THE GROUND."));
  s.type("x");
  s.command("get bark");
  s.advance(1.5);
  EXPECT_EQ(s.state().has_bark, 1);
  EXPECT_TRUE(bark_hidden(s));
}

// Only an empty purse refills. The coins go from 0 to 150, to 50 after the pie, where the hole
// stays empty, then to 0 after the vegetables, and a new look brings 150 again.
TEST(Tree, TheHoleHoldsGoldWheneverThePurseIsEmpty) {
  AdventureSession s{Target::tree, no_set_up};
  s.command("look hole");
  EXPECT_EQ(s.row(22), padded("YOU FIND SOME GOLD COINS INSIDE"));
  EXPECT_EQ(s.state().gold_coins, 0) << "the coins counted before the find tune ended";
  s.advance(2);
  EXPECT_EQ(s.state().gold_coins, 150);
  s.type("x");
  s.command("look hole");
  EXPECT_EQ(s.row(22), padded("THERE'S NOTHING INSIDE."));
  s.type("x");

  // Two moves south lead from the tree by way of picture 2 to the market, and two north lead back.
  s.command("s");
  s.command("s");
  s.command("buy pie");
  s.advance(1);
  s.type("x");
  s.command("n");
  s.command("n");
  s.command("look hole");
  EXPECT_EQ(s.row(22), padded("THERE'S NOTHING INSIDE.")) << "with 50 coins left";
  s.type("x");

  s.command("s");
  s.command("s");
  s.command("buy vegetables");
  s.advance(1);
  s.type("x");
  // The last look proves something only with an empty purse, so the test stops here if the
  // purchases did not use up all the coins.
  ASSERT_EQ(s.state().gold_coins, 0);
  s.command("n");
  s.command("n");
  s.command("look hole");
  s.advance(2);
  EXPECT_EQ(s.row(22), padded("YOU FIND SOME GOLD COINS INSIDE")) << "every coin was spent";
  EXPECT_EQ(s.state().gold_coins, 150);
}

// Tries each price with exactly enough, with more and with too little. 50 coins buy vegetables but
// no pie, and 100 buy a pie and leave 0.
TEST(Market, SellsVegetablesFor50AndPiesFor100ToThoseWhoHaveTheCash) {
  struct Case {
    float gold;
    float vegetables;
    float pie;
    const char* typed;
    std::string answer;
    float gold_after;
    float vegetables_after;
    float pie_after;
  };
  // Vegetables are counted, 2 becoming 3, but has_pie stays 1 when a second pie is paid for.
  // Capitals are accepted, whereas a plural or a doubled space makes the command unknown and costs
  // nothing.
  const Case cases[] = {
      {0, 0, 0, "buy vegetables", "YOU DON'T HAVE THE CASH", 0, 0, 0},
      {50, 0, 0, "buy vegetables", "YOU BUY SOME VEGETABLES", 0, 1, 0},
      {150, 2, 0, "buy vegetables", "YOU BUY SOME VEGETABLES", 100, 3, 0},
      {50, 0, 0, "buy pie", "YOU'RE NOT ROLLING IN THE GEEDIS.", 50, 0, 0},
      {100, 0, 0, "buy pie", "YOU BUY A DELICIOUS PIE", 0, 0, 1},
      {150, 0, 1, "BUY PIE", "YOU BUY A DELICIOUS PIE", 50, 0, 1},
      {150, 0, 0, "buy pies", "THAT'S NOT GOING TO HAPPEN.", 150, 0, 0},
      {150, 0, 0, "buy  pie", "THAT'S NOT GOING TO HAPPEN.", 150, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(static_cast<int>(c.gold)) + " coins: " + c.typed);
    AdventureSession s{Target::market, [&](GameState& st) {
                         st.gold_coins = c.gold;
                         st.vegetables_count = c.vegetables;
                         st.has_pie = c.pie;
                       }};
    s.command(c.typed);
    // A pie is announced, paid for and handed over only after its tune, so the checks below have
    // to wait for it.
    s.advance(1);
    EXPECT_EQ(s.row(22), padded(c.answer));
    EXPECT_EQ(s.row(23), with_prompt(""));
    EXPECT_EQ(s.state().gold_coins, c.gold_after);
    EXPECT_EQ(s.state().vegetables_count, c.vegetables_after);
    EXPECT_EQ(s.state().has_pie, c.pie_after);
    // In this table the coins change in exactly the rows with a purchase, and the session is new,
    // so any note in it belongs to this command.
    EXPECT_EQ(s.notes().empty(), c.gold_after == c.gold) << "a tune exactly for a purchase";
  }
}

// The two goods differ in order. The text, price and count of the vegetables are there while the
// tune still plays; for the pie all of them wait until it has ended.
TEST(Market, TheVegetablesAreSoldBeforeTheirTuneAndThePieAfterIts) {
  AdventureSession s{Target::market, [](GameState& st) { st.gold_coins = 150; }};
  s.command("buy vegetables");
  EXPECT_FALSE(s.notes().empty());
  EXPECT_EQ(s.row(22), padded("YOU BUY SOME VEGETABLES")) << "while the tune holds the game";
  EXPECT_EQ(s.state().gold_coins, 100);
  EXPECT_EQ(s.state().vegetables_count, 1);
  s.advance(1);
  s.type("x");

  // The vegetables' notes are already in the list, so the pie's tune shows only as growth beyond
  // this count.
  const std::size_t notes_before = s.notes().size();
  s.command("buy pie");
  EXPECT_GT(s.notes().size(), notes_before);
  EXPECT_EQ(s.row(22), padded("")) << "the pie was announced before its tune ended";
  EXPECT_EQ(s.state().gold_coins, 100);
  EXPECT_EQ(s.state().has_pie, 0);
  s.advance(1);
  EXPECT_EQ(s.row(22), padded("YOU BUY A DELICIOUS PIE"));
  EXPECT_EQ(s.state().gold_coins, 0);
  EXPECT_EQ(s.state().has_pie, 1);
}

// Throws bark three times to show that the dog's absence does not stop the reward. Each throw runs
// in the same order: first text and flags, tune, box, key, second text and pole.
TEST_F(PicturedMap, EachPieceOfBarkDrivesTheDogOffAndEarnsAPole) {
  const auto dog_hidden = [](AdventureSession& s) {
    return box_painted(s, geometry::dog_gone.rect);
  };
  AdventureSession s{Target::fishing_spot, [](GameState& st) { st.has_bark = 1; }};
  for (int piece = 1; piece <= 2; ++piece) {
    SCOPED_TRACE(piece);
    const std::size_t notes_before = s.notes().size();
    s.command("throw bark");
    EXPECT_EQ(s.row(22), padded("YOU THROW THE BARK AND THE DOG LEAVES."));
    EXPECT_EQ(s.row(23), padded("YOUR BARK WAS WORSE THAN HIS BITE.")) << "a prompt showed";
    EXPECT_GT(s.notes().size(), notes_before) << "no find tune";
    // In the first round the dog must still be seen here. In the second the box is already there
    // from the first, so the expected value is false, then true.
    EXPECT_EQ(dog_hidden(s), piece == 2) << "the dog went before the find tune ended";
    EXPECT_EQ(s.state().has_bark, 0);
    EXPECT_EQ(s.state().dog_gone, 1);
    s.advance(2);
    EXPECT_TRUE(dog_hidden(s));
    EXPECT_EQ(s.row(22), padded("YOU THROW THE BARK AND THE DOG LEAVES.")) << "no key wait";
    // The pole is kept between rounds, so before the key has_pole is 0 in the first round and 1 in
    // the second.
    EXPECT_EQ(s.state().has_pole, piece - 1) << "the pole came before the key";

    s.type("x");
    // This text is exactly 40 characters long and fills the row, so it is compared without
    // padding.
    EXPECT_EQ(s.row(22), "THE FISHERMAN GIVES YOU AN EXTRA FISHING");
    EXPECT_EQ(s.row(23), with_prompt("POLE AS A THANK YOU.")) << "the first pair was not cleared";
    EXPECT_EQ(s.state().has_pole, 1);
    s.type("x");
    // Hands over the next piece directly instead of walking to the tree; after the last round it
    // supplies the third throw below.
    s.state().has_bark = 1;
  }
  s.command("n");
  s.command("s");
  EXPECT_TRUE(dog_hidden(s)) << "the dog came back on arrival";
  s.command("throw bark");
  s.advance(2);
  s.type("x");
  EXPECT_EQ(s.row(23), with_prompt("POLE AS A THANK YOU.")) << "the third piece";
}

// With no pod tune played before, the bird tune runs in the foreground. The text, the feather, the
// worm and bird_gone change before it; the box and the prompt appear only after it.
TEST_F(PicturedMap, BeforeAnyBackgroundTuneTheBirdTuneHoldsTheGameUntilTheBirdGoes) {
  const auto bird_hidden = [](AdventureSession& s) {
    return box_painted(s, geometry::bird_gone.rect);
  };
  AdventureSession s{Target::bird_and_plant, [](GameState& st) { st.has_feather = 1; }};
  s.command("give feather");
  EXPECT_EQ(s.row(22), padded("YOU GIVE THE FEATHER TO THE BIRD.")) << s.screen_dump();
  EXPECT_EQ(s.row(23), padded("HE GIVES YOU A WORM."));
  EXPECT_FALSE(s.notes().empty()) << "no bird tune";
  EXPECT_EQ(s.state().has_feather, 0);
  EXPECT_EQ(s.state().bird_gone, 1);
  EXPECT_EQ(s.state().has_worm, 1);
  EXPECT_TRUE(untouched(s, geometry::bird_gone.rect)) << "the bird went before its tune ended";
  s.advance(8);
  EXPECT_TRUE(bird_hidden(s));
  EXPECT_EQ(s.row(23), with_prompt("HE GIVES YOU A WORM."));
  s.type("x");

  s.command("e");
  s.command("w");
  EXPECT_TRUE(bird_hidden(s)) << "the bird came back on arrival";
  // Taking the worm away again makes the last check meaningful, since a value of 1 can then come
  // only from this second feather.
  s.state().has_feather = 1;
  s.state().has_worm = 0;
  s.command("use feather");
  EXPECT_EQ(s.row(22), padded("YOU GIVE THE FEATHER TO THE BIRD.")) << "a second feather";
  EXPECT_EQ(s.state().has_worm, 1);
}

// Getting a pod switches the music to the background and it stays so. The bird tune, which holds
// the game in the test above, then delays neither the box nor the prompt.
TEST_F(PicturedMap, ThePodTuneTurnsTheRunsMusicToTheBackgroundForTheBirdTuneToo) {
  const auto bird_hidden = [](AdventureSession& s) {
    return box_painted(s, geometry::bird_gone.rect);
  };
  AdventureSession s{Target::bird_and_plant, [](GameState& st) { st.has_feather = 1; }};
  for (int pod = 1; pod <= 2; ++pod) {
    SCOPED_TRACE(pod);
    const std::size_t notes_before = s.notes().size();
    s.command("get pod");
    EXPECT_GT(s.notes().size(), notes_before) << "no pod tune";
    EXPECT_TRUE(s.runtime().music_state().background);
    EXPECT_EQ(s.row(22), padded("OK. IT IS WARM TO THE TOUCH."));
    // The clock has not been advanced since the command, so a prompt here means that the game went
    // on while the tune was playing.
    EXPECT_EQ(s.row(23), with_prompt("")) << "the pod tune held the game";
    EXPECT_EQ(s.state().has_thermal_pod, 1);
    s.type("x");
  }
  const std::size_t notes_before = s.notes().size();
  s.command("give feather");
  EXPECT_GT(s.notes().size(), notes_before) << "no bird tune";
  // Checked with no advance after the command; this is the difference from a bird tune in the
  // foreground.
  EXPECT_TRUE(bird_hidden(s)) << "the bird tune held the game";
  EXPECT_EQ(s.row(23), with_prompt("HE GIVES YOU A WORM."));
}

}  // namespace
