#include "platform/glut/window.h"

#include <GL/glew.h>
// After GLEW, which must come before any other GL header.
#include <GL/freeglut.h>

#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <optional>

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

// The window and its callbacks. Main thread only: every method but the constructor runs
// inside glutMainLoop, and none blocks. With no timer and no idle callback, freeglut sleeps
// until the window has an event; the link's waker sends one whenever something waits.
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
    if (!link_.waker().attach_to_current_window()) {
      std::fprintf(stderr, "adventure: window failure: no second connection to the display\n");
      std::fflush(stderr);
      std::_Exit(1);
    }

    glutDisplayFuncUcall([](void* self) { static_cast<GlutWindow*>(self)->display(); }, this);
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
    glutMainLoop();
    link_.waker().detach();
  }

 private:
  // Every wake of the loop ends here, so this is where the requests are served.
  void display() {
    if (!renderer_) return;
    if (link_.window_loop_end_requested()) {
      glutLeaveMainLoop();
      return;
    }
    if (link_.take_full_screen_request() && mode_ == DisplayMode::window) {
      enter_mode(DisplayMode::full_screen_stretched);
    }
    show_waiting_question();
    if (link_.frames().version() != drawn_version_) {
      drawn_version_ = link_.frames().copy_latest(*frame_);
      renderer_->upload(*frame_);
    }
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
        glutLeaveMainLoop();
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
    // Before the window goes, so that no wake can reach a window that no longer exists.
    link_.waker().detach();
    keys_.request_program_end();
    link_.error_question().close();
    // The GL context is still current here and goes with the window.
    renderer_.reset();
  }

  void enter_mode(DisplayMode next) {
    if (mode_ == DisplayMode::window && next != DisplayMode::window) glutFullScreen();
    if (mode_ != DisplayMode::window && next == DisplayMode::window) glutLeaveFullScreen();
    mode_ = next;
    glutPostRedisplay();
  }

  void show_waiting_question() {
    std::optional<WaitingQuestion> waiting = link_.error_question().waiting();
    const bool same = waiting.has_value() == question_.has_value() &&
                      (!waiting || waiting->number == question_->number);
    if (same) return;
    question_ = std::move(waiting);
    lay_out_box();
    glutPostRedisplay();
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
};

}  // namespace

void open_display() {
  int argument_count = 1;
  char program_name[] = "adventure";
  char* arguments[] = {program_name, nullptr};
  report_failures_as("cannot open the display");
  glutInit(&argument_count, arguments);
}

void run_window(WindowLink& window, KeyBuffer& keys) {
  GlutWindow glut_window{window, keys};
  glut_window.run();
}

}  // namespace platform::glut
