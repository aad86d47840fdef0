#pragma once

#include "platform/glut/window_link.h"
#include "platform/key_buffer.h"

namespace platform::glut {

// Main thread, before any other window call. Connects to the display, taking no options from
// the command line. Without a display (or later, without the window's display mode) it
// writes why on stderr and ends the process with exit code 1; so does the loss of the display
// connection at any later moment, in one line.
void open_display();

// Main thread, after open_display. Creates the 640 x 400 window titled "Untitled" and runs
// its loop: draws the frames of `window`, shows its error questions as a box, puts key
// presses into `keys`, switches full screen on request and on Alt+Enter, whether the window
// is visible or not. Between these it sleeps until the display or `window` has news.
// Returns when the window is closed, having asked `keys` to end the program and answered the
// error question No; at once on Ctrl+C, having done the same; or soon after
// `window.end_window_loop()`.
void run_window(WindowLink& window, KeyBuffer& keys);

}  // namespace platform::glut
