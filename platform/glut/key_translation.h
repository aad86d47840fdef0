#pragma once

#include "platform/text.h"

namespace platform::glut {

// What a key press in the window stands for.
struct KeyAction {
  enum class Kind {
    ignored,            // a modifier on its own, or a key the game has no code for
    key_code,           // goes into the key buffer as `key_code`
    cycle_full_screen,  // Alt+Enter
    end_program,        // Ctrl+C, standing in for Ctrl+Break
    pause,              // Ctrl+S, standing in for Pause
  };
  Kind kind = Kind::ignored;
  Text key_code;
};

// Main thread. A character from the keyboard callback; `modifiers` as glutGetModifiers gives
// them.
KeyAction translate_character(unsigned char character, int modifiers);
// Main thread. A key from the special-key callback.
KeyAction translate_special_key(int key);

}  // namespace platform::glut
