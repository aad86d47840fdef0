/*
 * Drives an X server over one Xlib connection: finds windows, reads their pixels and gives them
 * input. Input takes two paths: press_key goes through XTest to whichever window has the focus,
 * while send_key and send_click build events and hand them to a given window. Xlib buffers
 * requests, so the methods that await no reply end in XFlush, or in XSync, which also waits for
 * the server to process them. All but the destructor and the plain accessors need an open
 * connection, so connected() must hold before they are called.
 */
#include "harness/x_desktop.h"

#include <ostream>

#include "harness/wait_until.h"

// Last: Xlib's macros (None, Bool, Status) would break the headers above.
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>

namespace real_testing {
namespace {

// Xlib's default handler would end the process; with this one the failed call returns and its
// result tells of the failure.
int ignore_x_errors(Display*, XErrorEvent*) {
  return 0;
}

// A key or button event for `window`, filled in as the server would fill it.
template <typename Event>
Event addressed_to(Display* display, Window window) {
  Event event{};
  event.display = display;
  event.window = window;
  event.root = DefaultRootWindow(display);
  event.time = CurrentTime;
  event.same_screen = True;
  return event;
}

std::uint8_t channel(unsigned long pixel, unsigned long mask) {
  // The search for the lowest set bit below needs one to stop at.
  if (mask == 0) return 0;
  int shift = 0;
  while (((mask >> shift) & 1U) == 0) ++shift;
  // With mask 0xff00 the shift is 8, so pixel 0x12ab34 gives 0xab.
  return static_cast<std::uint8_t>((pixel & mask) >> shift);
}

}  // namespace

std::ostream& operator<<(std::ostream& out, const WindowGeometry& geometry) {
  return out << geometry.width << "x" << geometry.height << "+" << geometry.x << "+" << geometry.y;
}

XDesktop::XDesktop(const std::string& display_name) : display_{XOpenDisplay(display_name.c_str())} {
  // The handler is global to the process, so it also covers Xlib connections opened elsewhere.
  XSetErrorHandler(ignore_x_errors);
}

XDesktop::~XDesktop() {
  if (display_ != nullptr) XCloseDisplay(display_);
}

std::optional<WindowId> XDesktop::titled_window() {
  Window root = 0;
  Window parent = 0;
  Window* children = nullptr;
  unsigned int count = 0;
  // The children come in stacking order, bottom first, so the lowest matching window wins.
  if (XQueryTree(display_, DefaultRootWindow(display_), &root, &parent, &children, &count) == 0) {
    return std::nullopt;
  }
  std::optional<WindowId> found;
  for (unsigned int i = 0; i < count && !found; ++i) {
    XWindowAttributes attributes{};
    // A window may vanish after the query; the call then returns 0 and the window is passed over.
    if (XGetWindowAttributes(display_, children[i], &attributes) != 0 &&
        attributes.map_state == IsViewable && !title(children[i]).empty()) {
      found = children[i];
    }
  }
  if (children != nullptr) XFree(children);
  return found;
}

std::optional<WindowId> XDesktop::find_window(std::chrono::milliseconds timeout) {
  std::optional<WindowId> found;
  wait_until(
      [&] {
        found = titled_window();
        return found.has_value();
      },
      timeout);
  return found;
}

std::string XDesktop::title(WindowId window) {
  char* name = nullptr;
  std::string text;
  // XFetchName reads the WM_NAME property; a window that lacks it counts as untitled.
  if (XFetchName(display_, window, &name) != 0 && name != nullptr) {
    text = name;
    XFree(name);
  }
  return text;
}

void XDesktop::place(WindowId window, int x, int y) {
  XMoveWindow(display_, window, x, y);
  XSync(display_, False);
}

WindowGeometry XDesktop::geometry(WindowId window) {
  XWindowAttributes attributes{};
  if (XGetWindowAttributes(display_, window, &attributes) == 0) return {};
  // The position is relative to the parent, which is the root for the windows titled_window finds.
  return {attributes.x, attributes.y, attributes.width, attributes.height};
}

WindowPixels XDesktop::screenshot(WindowId window) {
  const WindowGeometry size = geometry(window);
  return pixels(window, 0, 0, size.width, size.height);
}

WindowPixels XDesktop::pixels(WindowId window, int x, int y, int width, int height) {
  XImage* image = XGetImage(display_, window, x, y, static_cast<unsigned int>(width),
                            static_cast<unsigned int>(height), AllPlanes, ZPixmap);
  // XGetImage gives null when the server refuses the rectangle, for instance because part of it is
  // off the screen.
  if (image == nullptr) return {};
  WindowPixels shot{width, height, {}};
  shot.pixels.reserve(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
  for (int row = 0; row < height; ++row) {
    for (int column = 0; column < width; ++column) {
      const unsigned long pixel = XGetPixel(image, column, row);
      shot.pixels.push_back({channel(pixel, image->red_mask), channel(pixel, image->green_mask),
                             channel(pixel, image->blue_mask)});
    }
  }
  XDestroyImage(image);
  return shot;
}

void XDesktop::ask_to_close(WindowId window) {
  XEvent event{};
  event.xclient.type = ClientMessage;
  event.xclient.window = window;
  event.xclient.message_type = XInternAtom(display_, "WM_PROTOCOLS", False);
  // Format 32 makes Xlib take the data as longs, hence the l array.
  event.xclient.format = 32;
  event.xclient.data.l[0] = static_cast<long>(XInternAtom(display_, "WM_DELETE_WINDOW", False));
  event.xclient.data.l[1] = CurrentTime;
  // With an empty event mask the event goes to the client that created the window, whatever events
  // it selected.
  XSendEvent(display_, window, False, NoEventMask, &event);
  XFlush(display_);
}

void XDesktop::focus(WindowId window) {
  XSetInputFocus(display_, window, RevertToPointerRoot, CurrentTime);
  XSync(display_, False);
}

void XDesktop::press_key(KeySymbol key, bool with_control) {
  const KeyCode control = XKeysymToKeycode(display_, XK_Control_L);
  const KeyCode code = XKeysymToKeycode(display_, key);
  // Control goes down before the key and up after it, so the key's press and release both carry
  // it.
  if (with_control) XTestFakeKeyEvent(display_, control, True, CurrentTime);
  XTestFakeKeyEvent(display_, code, True, CurrentTime);
  XTestFakeKeyEvent(display_, code, False, CurrentTime);
  if (with_control) XTestFakeKeyEvent(display_, control, False, CurrentTime);
  XFlush(display_);
}

void XDesktop::send_key(WindowId window, KeySymbol key, unsigned int modifiers) {
  auto event = addressed_to<XKeyEvent>(display_, window);
  // A keycode names a key and not its shifted symbol, so Shift has to come in through the
  // modifiers.
  event.keycode = XKeysymToKeycode(display_, key);
  event.state = modifiers;
  event.type = KeyPress;
  // True lets the event pass up to an ancestor if no client selected key presses on the window
  // itself.
  XSendEvent(display_, window, True, KeyPressMask, reinterpret_cast<XEvent*>(&event));
  event.type = KeyRelease;
  XSendEvent(display_, window, True, KeyReleaseMask, reinterpret_cast<XEvent*>(&event));
  XFlush(display_);
}

void XDesktop::send_text(WindowId window, const std::string& text) {
  for (const char character : text) {
    // Printable ASCII characters have key symbols equal to their codes, such as 0x61 for 'a';
    // Enter does not, so it is mapped by hand.
    send_key(window, character == '\r' ? XK_Return : static_cast<KeySymbol>(character));
  }
}

void XDesktop::send_click(WindowId window, int x, int y) {
  auto event = addressed_to<XButtonEvent>(display_, window);
  event.x = x;
  event.y = y;
  event.button = Button1;
  event.type = ButtonPress;
  XSendEvent(display_, window, True, ButtonPressMask, reinterpret_cast<XEvent*>(&event));
  event.type = ButtonRelease;
  // The state tells which buttons were down just before the event: none at the press, the left one
  // at the release.
  event.state = Button1Mask;
  XSendEvent(display_, window, True, ButtonReleaseMask, reinterpret_cast<XEvent*>(&event));
  XFlush(display_);
}

}  // namespace real_testing
