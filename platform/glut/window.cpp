#include "platform/glut/window.h"

#include <GL/glew.h>
// After GLEW, which must come before any other GL header.
#include <GL/freeglut.h>

#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <optional>

#include "platform/glut/display_connection.h"
#include "platform/glut/display_mode.h"
#include "platform/glut/error_box.h"
#include "platform/glut/frame_renderer.h"
#include "platform/glut/key_translation.h"

namespace platform::glut {
namespace {

constexpr int initial_width = 640;
constexpr int initial_height = 400;

[[noreturn]] void fail(const char* format, va_list arguments, void* what_failed) {
  std::fprintf(stderr, "adventure: %s: ", static_cast<const char*>(what_failed));
  std::vfprintf(stderr, format, arguments);
  std::fputc('\n', stderr);
  std::fflush(stderr);
  // The game and background threads may be running: no static destructors under their feet.
  std::_Exit(1);
}

void report_failures_as(const char* what_failed) {
  glutInitErrorFuncUcall(fail, const_cast<char*>(what_failed));
}

// The window, its callbacks and its loop. Main thread only. The loop lets freeglut handle what
// the display has sent, serves what waits in the link, then sleeps until the display sends
// more or the link wakes it: freeglut calls the display callback only for a window it counts
// as visible, so nothing the game waits for is served there.
class GlutWindow {
 public:
  GlutWindow(WindowLink& link, KeyBuffer& keys)
      : link_{link}, keys_{keys}, frame_{std::make_unique<RgbFrame>()} {}

  void run() {
    glutSetOption(GLUT_ACTION_ON_WINDOW_CLOSE, GLUT_ACTION_CONTINUE_EXECUTION);
    glutInitDisplayMode(GLUT_RGB | GLUT_DOUBLE);
    glutInitWindowSize(initial_width, initial_height);
    glutCreateWindow("Untitled");
    report_failures_as("window failure");
    renderer_ = std::make_unique<FrameRenderer>();
    DisplayConnection display = DisplayConnection::of_current_context();

    glutDisplayFuncUcall([](void* self) { static_cast<GlutWindow*>(self)->draw(); }, this);
    glutReshapeFuncUcall([](int width, int height,
                            void* self) { static_cast<GlutWindow*>(self)->reshape(width, height); },
                         this);
    glutKeyboardFuncUcall([](unsigned char character, int, int,
                             void* self) { static_cast<GlutWindow*>(self)->keyboard(character); },
                          this);
    glutSpecialFuncUcall(
        [](int key, int, int, void* self) { static_cast<GlutWindow*>(self)->special(key); }, this);
    glutMouseFuncUcall(
        [](int button, int state, int x, int y, void* self) {
          static_cast<GlutWindow*>(self)->mouse(button, state, x, y);
        },
        this);
    glutCloseFuncUcall([](void* self) { static_cast<GlutWindow*>(self)->close(); }, this);

    for (;;) {
      glutMainLoopEvent();
      if (leaving_ || link_.window_loop_end_requested()) break;
      serve_waiting();
      if (freeglut_passes_owed_ > 0) {
        --freeglut_passes_owed_;
      } else {
        display.sleep_until_news(link_.wake());
      }
    }
    // The window and the display connection go while this object is there for the close
    // callback, not in freeglut's exit handler after main has returned.
    glutExit();
  }

 private:
  // The frame, the error question and the full-screen request that the other threads left in
  // the link.
  void serve_waiting() {
    if (link_.take_full_screen_request() && mode_ == DisplayMode::window) {
      enter_mode(DisplayMode::full_screen_stretched);
    }
    bool changed = show_waiting_question();
    if (link_.frames().version() != drawn_version_) {
      drawn_version_ = link_.frames().copy_latest(*frame_);
      renderer_->upload(*frame_);
      changed = true;
    }
    // Drawn even while the window is hidden: once shown, it shows the latest frame.
    if (changed) draw();
  }

  void draw() {
    if (!renderer_) return;
    renderer_->draw(width_, height_, picture_area(mode_, width_, height_), box_ ? &*box_ : nullptr);
    glutSwapBuffers();
  }

  void reshape(int width, int height) {
    width_ = width;
    height_ = height;
    lay_out_box();
    glutPostRedisplay();
  }

  void keyboard(unsigned char character) {
    const KeyAction action = translate_character(character, glutGetModifiers());
    switch (action.kind) {
      case KeyAction::Kind::cycle_full_screen:
        enter_mode(next_display_mode(mode_));
        return;
      case KeyAction::Kind::end_program:
        keys_.request_program_end();
        link_.error_question().answer(false);
        // Ends the program even when the game thread can't hear the request.
        leaving_ = true;
        return;
      case KeyAction::Kind::pause:
        if (!box_) keys_.request_pause();
        return;
      case KeyAction::Kind::key_code:
        if (box_) {
          answer_box_key(character);
        } else {
          keys_.push(action.key_code);
        }
        return;
      case KeyAction::Kind::ignored:
        return;
    }
  }

  void special(int key) {
    const KeyAction action = translate_special_key(key);
    if (!box_ && action.kind == KeyAction::Kind::key_code) keys_.push(action.key_code);
  }

  void mouse(int button, int state, int x, int y) {
    if (!box_ || button != GLUT_LEFT_BUTTON) return;
    const BoxButton under = box_->button_at(x, y);
    if (state == GLUT_DOWN) {
      pressed_ = under;
      return;
    }
    // A click counts when the button is pressed and released over the same box button.
    if (under != BoxButton::none && under == pressed_) answer(under == BoxButton::yes);
    pressed_ = BoxButton::none;
  }

  void close() {
    keys_.request_program_end();
    link_.error_question().close();
    // The GL context is still current here and goes with the window.
    renderer_.reset();
    leaving_ = true;
  }

  void enter_mode(DisplayMode next) {
    if (mode_ == DisplayMode::window && next != DisplayMode::window) glutFullScreen();
    if (mode_ != DisplayMode::window && next == DisplayMode::window) glutLeaveFullScreen();
    mode_ = next;
    glutPostRedisplay();
    // freeglut switches when it next does its work, at the end of this pass or in the next,
    // and on leaving full screen restores the window's size only in the pass after that: the
    // loop must not sleep before both have run.
    freeglut_passes_owed_ = 2;
  }

  // True when the box has come or gone.
  bool show_waiting_question() {
    std::optional<WaitingQuestion> waiting = link_.error_question().waiting();
    const bool same = waiting.has_value() == question_.has_value() &&
                      (!waiting || waiting->number == question_->number);
    if (same) return false;
    question_ = std::move(waiting);
    lay_out_box();
    return true;
  }

  void lay_out_box() {
    box_.reset();
    if (question_) box_.emplace(question_->message, width_, height_);
    pressed_ = BoxButton::none;
  }

  void answer_box_key(unsigned char character) {
    if (character == 'y' || character == 'Y') answer(true);
    if (character == 'n' || character == 'N') answer(false);
  }

  void answer(bool go_on) {
    link_.error_question().answer(go_on);
    question_.reset();
    lay_out_box();
    glutPostRedisplay();
  }

  WindowLink& link_;
  KeyBuffer& keys_;
  std::unique_ptr<RgbFrame> frame_;
  std::unique_ptr<FrameRenderer> renderer_;
  std::uint64_t drawn_version_ = 0;
  int width_ = initial_width;
  int height_ = initial_height;
  DisplayMode mode_ = DisplayMode::window;
  std::optional<WaitingQuestion> question_;
  std::optional<ErrorBox> box_;
  BoxButton pressed_ = BoxButton::none;
  bool leaving_ = false;
  int freeglut_passes_owed_ = 0;
};

}  // namespace

void open_display() {
  int argument_count = 1;
  char program_name[] = "adventure";
  char* arguments[] = {program_name, nullptr};
  end_program_on_display_loss();
  report_failures_as("cannot open the display");
  glutInit(&argument_count, arguments);
}

void run_window(WindowLink& window, KeyBuffer& keys) {
  // On the heap: GCC's optimiser, seeing the whole loop inlined around a window on the stack,
  // takes the error box's optional for uninitialised.
  const auto glut_window = std::make_unique<GlutWindow>(window, keys);
  glut_window->run();
}

}  // namespace platform::glut
