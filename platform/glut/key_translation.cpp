/*
 * Maps freeglut's two kinds of key press to one action type: characters through a switch on
 * control codes, special keys through a table search. Both build extended keys with the same
 * helper, so Delete gives the same code whichever callback reports it.
 */
#include "platform/glut/key_translation.h"

#include <GL/freeglut.h>

#include <array>
#include <utility>

namespace platform::glut {
namespace {

constexpr unsigned char enter = 13;
constexpr unsigned char ctrl_c = 3;
constexpr unsigned char ctrl_s = 19;
constexpr unsigned char delete_character = 127;
constexpr char delete_scan_code = 0x53;

// Extended keys reach the game as a zero byte and the key's PC scan code.
constexpr std::array<std::pair<int, char>, 22> scan_codes{{
    {GLUT_KEY_F1, 0x3b},
    {GLUT_KEY_F2, 0x3c},
    {GLUT_KEY_F3, 0x3d},
    {GLUT_KEY_F4, 0x3e},
    {GLUT_KEY_F5, 0x3f},
    {GLUT_KEY_F6, 0x40},
    {GLUT_KEY_F7, 0x41},
    {GLUT_KEY_F8, 0x42},
    {GLUT_KEY_F9, 0x43},
    {GLUT_KEY_F10, 0x44},
    {GLUT_KEY_F11, static_cast<char>(0x85)},
    {GLUT_KEY_F12, static_cast<char>(0x86)},
    {GLUT_KEY_UP, 0x48},
    {GLUT_KEY_DOWN, 0x50},
    {GLUT_KEY_LEFT, 0x4b},
    {GLUT_KEY_RIGHT, 0x4d},
    {GLUT_KEY_HOME, 0x47},
    {GLUT_KEY_END, 0x4f},
    {GLUT_KEY_PAGE_UP, 0x49},
    {GLUT_KEY_PAGE_DOWN, 0x51},
    {GLUT_KEY_INSERT, 0x52},
    {GLUT_KEY_DELETE, delete_scan_code},
}};

KeyAction extended_key(char scan_code) {
  return {KeyAction::Kind::key_code, Text{'\0', scan_code}};
}

}  // namespace

KeyAction translate_character(unsigned char character, int modifiers) {
  // Tested ahead of the switch because Alt leaves the character at 13, which would otherwise go
  // out as a plain Enter. Other modifiers held along with Alt make no difference.
  if (character == enter && (modifiers & GLUT_ACTIVE_ALT) != 0) {
    return {KeyAction::Kind::cycle_full_screen, {}};
  }
  switch (character) {
    case ctrl_c:
      return {KeyAction::Kind::end_program, {}};
    case ctrl_s:
      return {KeyAction::Kind::pause, {}};
    case delete_character:
      // X delivers the main Delete key as a character; on a PC it is an extended key.
      return extended_key(delete_scan_code);
    default:
      // One byte only, with no leading zero, which is how it differs from an extended key.
      return {KeyAction::Kind::key_code, Text(1, static_cast<char>(character))};
  }
}

KeyAction translate_special_key(int key) {
  for (const auto& [glut_key, scan_code] : scan_codes) {
    if (glut_key == key) return extended_key(scan_code);
  }
  // A default action has the kind `ignored`, so a key missing from the table puts nothing into the
  // key buffer.
  return {};
}

}  // namespace platform::glut
