#pragma once

#include <array>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

// Xlib's connection type, declared here so that users need not include Xlib and its macros.
struct _XDisplay;

namespace real_testing {

// An X window as Xlib names it.
using WindowId = unsigned long;
// An X key symbol, as <X11/keysym.h> names them (XK_a, XK_BackSpace, ...).
using KeySymbol = unsigned long;

using Rgb = std::array<std::uint8_t, 3>;

// Where a window stands on the screen, and its size, in pixels.
struct WindowGeometry {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
  bool operator==(const WindowGeometry&) const = default;
};

// As "640x400+0+0".
std::ostream& operator<<(std::ostream& out, const WindowGeometry& geometry);

// A rectangle of a window's pixels, row by row.
struct WindowPixels {
  int width = 0;
  int height = 0;
  std::vector<Rgb> pixels;

  bool empty() const { return pixels.empty(); }
  const Rgb& at(int x, int y) const {
    return pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) +
                  static_cast<std::size_t>(x)];
  }
};

// One connection to an X server, seen as a player's desktop: its top-level windows, their
// pixels, the close button and the keyboard. Every call blocks for one round trip to the
// server at most; X errors (a window that went meanwhile) are ignored.
class XDesktop {
 public:
  explicit XDesktop(const std::string& display_name);
  XDesktop(const XDesktop&) = delete;
  XDesktop& operator=(const XDesktop&) = delete;
  ~XDesktop();

  bool connected() const { return display_ != nullptr; }
  // The connection itself, for what a caller sends that no keyboard or window manager would.
  _XDisplay* display() const { return display_; }

  // The first viewable top-level window with a title, if there is one.
  std::optional<WindowId> titled_window();
  // Polls for titled_window until `timeout` has passed.
  std::optional<WindowId> find_window(std::chrono::milliseconds timeout);
  // The window's title; empty when it has none.
  std::string title(WindowId window);

  void place(WindowId window, int x, int y);
  WindowGeometry geometry(WindowId window);
  // The pixels of the window's rectangle at (x, y); empty unless it lies wholly on the screen.
  WindowPixels pixels(WindowId window, int x, int y, int width, int height);
  // All of the window's pixels, as `pixels` gives them.
  WindowPixels screenshot(WindowId window);

  // What the window manager's close button sends: WM_DELETE_WINDOW.
  void ask_to_close(WindowId window);

  // Keys through the XTest extension, as the keyboard makes them: they go to the window with
  // the input focus, so give it the focus first.
  void focus(WindowId window);
  void press_key(KeySymbol key, bool with_control = false);

  // Key and button events sent straight to the window, filled in as the server would fill
  // them: they reach it without the focus, even while it is hidden, and carry `modifiers`
  // (Xlib's ShiftMask, ControlMask, Mod1Mask for Alt) without holding the keyboard's own
  // keys down.
  void send_key(WindowId window, KeySymbol key, unsigned int modifiers = 0);
  // One send_key a character; '\r' stands for Enter.
  void send_text(WindowId window, const std::string& text);
  // The left button pressed and released at (x, y) of the window.
  void send_click(WindowId window, int x, int y);

 private:
  _XDisplay* display_;
};

}  // namespace real_testing
