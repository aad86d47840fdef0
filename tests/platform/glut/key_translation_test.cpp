// What each key pressed in the window becomes for the game. Extended keys reach the game as a
// zero byte and the key's PC scan code, written out below as the PC's keyboard gives them.
#include "platform/glut/key_translation.h"

#include <GL/freeglut.h>
#include <gtest/gtest.h>

#include <string>

#include "platform/key_buffer.h"

namespace {

using platform::Text;
using platform::glut::KeyAction;
using Kind = KeyAction::Kind;

// The zero byte is given as a list element because a string literal that starts with it would be
// read as an empty C string. The cast is needed since list initialisation refuses to narrow an
// unsigned char to char; a code above 0x7f, such as 0x85 for F11, keeps its bits even where char
// is signed.
Text extended(unsigned char scan_code) {
  return Text{'\0', static_cast<char>(scan_code)};
}

// Writes bytes as decimal numbers for failure messages, since a zero byte or a control character
// would not show as text: F1 gives "0 59 ". The loop variable is unsigned so that 0x85 shows as
// 133 and not as a negative number.
std::string printable(const Text& bytes) {
  std::string shown;
  for (const unsigned char byte : bytes) shown += std::to_string(byte) + " ";
  return shown;
}

// One key given to translate_special_key and the action expected back. For an ignored key the
// expected bytes are empty.
struct SpecialKeyCase {
  const char* key;
  int glut_key;
  Kind kind;
  Text bytes;
};

TEST(KeyTranslation, FunctionAndCursorKeysReachTheGameAsTheirPcScanCodes) {
  // F1 to F10 run from 0x3b to 0x44 without a gap, but F11 and F12 jump to 0x85 and 0x86. Counting
  // on from F1 would give 0x45 for F11, so the codes are written out one by one.
  const SpecialKeyCase cases[] = {
      {"F1", GLUT_KEY_F1, Kind::key_code, extended(0x3b)},
      {"F2", GLUT_KEY_F2, Kind::key_code, extended(0x3c)},
      {"F3", GLUT_KEY_F3, Kind::key_code, extended(0x3d)},
      {"F4", GLUT_KEY_F4, Kind::key_code, extended(0x3e)},
      {"F5", GLUT_KEY_F5, Kind::key_code, extended(0x3f)},
      {"F6", GLUT_KEY_F6, Kind::key_code, extended(0x40)},
      {"F7", GLUT_KEY_F7, Kind::key_code, extended(0x41)},
      {"F8", GLUT_KEY_F8, Kind::key_code, extended(0x42)},
      {"F9", GLUT_KEY_F9, Kind::key_code, extended(0x43)},
      {"F10", GLUT_KEY_F10, Kind::key_code, extended(0x44)},
      {"F11", GLUT_KEY_F11, Kind::key_code, extended(0x85)},
      {"F12", GLUT_KEY_F12, Kind::key_code, extended(0x86)},
      {"Up", GLUT_KEY_UP, Kind::key_code, extended(0x48)},
      {"Down", GLUT_KEY_DOWN, Kind::key_code, extended(0x50)},
      {"Left", GLUT_KEY_LEFT, Kind::key_code, extended(0x4b)},
      {"Right", GLUT_KEY_RIGHT, Kind::key_code, extended(0x4d)},
      {"Home", GLUT_KEY_HOME, Kind::key_code, extended(0x47)},
      {"End", GLUT_KEY_END, Kind::key_code, extended(0x4f)},
      {"Page Up", GLUT_KEY_PAGE_UP, Kind::key_code, extended(0x49)},
      {"Page Down", GLUT_KEY_PAGE_DOWN, Kind::key_code, extended(0x51)},
      {"Insert", GLUT_KEY_INSERT, Kind::key_code, extended(0x52)},
      {"keypad Delete", GLUT_KEY_DELETE, Kind::key_code, extended(0x53)},
      // Keys the game has no code for never reach it.
      {"left Shift", GLUT_KEY_SHIFT_L, Kind::ignored, ""},
      {"right Shift", GLUT_KEY_SHIFT_R, Kind::ignored, ""},
      {"left Ctrl", GLUT_KEY_CTRL_L, Kind::ignored, ""},
      {"right Ctrl", GLUT_KEY_CTRL_R, Kind::ignored, ""},
      {"left Alt", GLUT_KEY_ALT_L, Kind::ignored, ""},
      {"right Alt", GLUT_KEY_ALT_R, Kind::ignored, ""},
      {"left Super", GLUT_KEY_SUPER_L, Kind::ignored, ""},
      {"right Super", GLUT_KEY_SUPER_R, Kind::ignored, ""},
      {"Num Lock", GLUT_KEY_NUM_LOCK, Kind::ignored, ""},
      {"keypad 5 without Num Lock", GLUT_KEY_BEGIN, Kind::ignored, ""},
  };
  for (const SpecialKeyCase& c : cases) {
    SCOPED_TRACE(c.key);
    const KeyAction action = platform::glut::translate_special_key(c.glut_key);
    EXPECT_EQ(action.kind, c.kind);
    // The bytes are checked for ignored keys too, so such an action must carry an empty key code
    // as well as the right kind.
    EXPECT_EQ(action.key_code, c.bytes) << printable(action.key_code);
  }
}

// One call of translate_character. The character is what GLUT hands over, with Shift and Ctrl
// already applied: Shift+a arrives as 'A' and Ctrl+C as 3. The modifiers come beside it as a bit
// mask.
struct CharacterCase {
  const char* key;
  unsigned char character;
  int modifiers;
  Kind kind;
  Text bytes;
};

TEST(KeyTranslation, TypedCharactersReachTheGameAsTheyAreAndTheWindowKeepsItsOwnKeys) {
  // These masks combine with a bitwise or. The rows with alt | shift and ctrl | shift require that
  // an added Shift leaves the window's own keys working, so a comparison with exactly alt or ctrl
  // would fail them. Enter is 13 in four rows, and there Alt alone decides between "\r" and the
  // full-screen action.
  constexpr int none = 0;
  constexpr int shift = GLUT_ACTIVE_SHIFT;
  constexpr int ctrl = GLUT_ACTIVE_CTRL;
  constexpr int alt = GLUT_ACTIVE_ALT;
  const CharacterCase cases[] = {
      {"a", 'a', none, Kind::key_code, "a"},
      {"Shift+a", 'A', shift, Kind::key_code, "A"},
      {"z", 'z', none, Kind::key_code, "z"},
      {"Shift+z", 'Z', shift, Kind::key_code, "Z"},
      {"1", '1', none, Kind::key_code, "1"},
      {"Shift+1", '!', shift, Kind::key_code, "!"},
      {"apostrophe", '\'', none, Kind::key_code, "'"},
      {"Shift+slash", '?', shift, Kind::key_code, "?"},
      {"Space", ' ', none, Kind::key_code, " "},
      {"Shift+Space", ' ', shift, Kind::key_code, " "},
      {"Enter", 13, none, Kind::key_code, "\r"},
      {"Shift+Enter", 13, shift, Kind::key_code, "\r"},
      {"Backspace", 8, none, Kind::key_code, "\b"},
      {"Tab", 9, none, Kind::key_code, "\t"},
      {"Escape", 27, none, Kind::key_code, "\x1b"},
      // X delivers the main Delete key as a character; on a PC it is an extended key.
      {"Delete", 127, none, Kind::key_code, extended(0x53)},
      {"Alt+Enter", 13, alt, Kind::cycle_full_screen, ""},
      {"Alt+Shift+Enter", 13, alt | shift, Kind::cycle_full_screen, ""},
      {"Ctrl+C", 3, ctrl, Kind::end_program, ""},
      {"Ctrl+Shift+C", 3, ctrl | shift, Kind::end_program, ""},
      {"Ctrl+S", 19, ctrl, Kind::pause, ""},
      {"Ctrl+Shift+S", 19, ctrl | shift, Kind::pause, ""},
  };
  for (const CharacterCase& c : cases) {
    SCOPED_TRACE(c.key);
    const KeyAction action = platform::glut::translate_character(c.character, c.modifiers);
    EXPECT_EQ(action.kind, c.kind);
    // The actions the window keeps for itself must have an empty key code, so that no byte of them
    // can reach the game.
    EXPECT_EQ(action.key_code, c.bytes) << printable(action.key_code);
  }
}

// The window's F1 is the key that the trap takes for the inventory, and an ordinary key
// while the trap is off.
TEST(KeyTranslation, F1FromTheWindowIsTheKeyTheInventoryTrapTakes) {
  const Text f1 = platform::glut::translate_special_key(GLUT_KEY_F1).key_code;
  platform::KeyBuffer keys;
  keys.push(f1);
  // This pop also empties the buffer. If the first F1 stayed in it, the pop after the trap is on
  // would return F1 and not F2.
  EXPECT_EQ(keys.pop(), extended(0x3b)) << "untrapped, F1 reaches the game";

  // The trap has to be on before the push, because it is the push that decides whether F1 is
  // counted or queued.
  keys.set_f1_trapped(true);
  keys.push(f1);
  keys.push(platform::glut::translate_special_key(GLUT_KEY_F2).key_code);
  EXPECT_EQ(keys.f1_presses(), 1) << "the trap did not take the window's F1";
  EXPECT_EQ(keys.pop(), extended(0x3c)) << "F2 is not trapped";
  // F2 was the one key queued. An empty result here shows that the trapped F1 was counted without
  // also being stored.
  EXPECT_TRUE(keys.pop().empty());
}

}  // namespace
