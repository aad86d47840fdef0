// The window loop's sleep on the display connection, on an X server of its own: it never
// sleeps on an event that Xlib has already queued or on a request that Xlib still holds back,
// and a wake from another thread ends it once.

#include "platform/glut/display_connection.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <future>
#include <memory>

#include "harness/x_server.h"
#include "platform/glut/wake_descriptor.h"

// Last: Xlib's macros (None, Bool, Status) would break the headers above.
#include <X11/Xlib.h>

namespace display_connection {
namespace {

using namespace std::chrono_literals;
using platform::glut::DisplayConnection;
using platform::glut::WakeDescriptor;

// Long enough for a round trip to the server on a busy machine.
constexpr auto at_once = 2s;
// A sleep still going after this long is taken to be waiting for news that never comes.
constexpr auto sleeping = 200ms;

class DisplaySleepTest : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(server_.display()) << "Xvfb did not start";
    display_ = XOpenDisplay(server_.display()->c_str());
    ASSERT_NE(display_, nullptr);
    window_ = XCreateSimpleWindow(display_, DefaultRootWindow(display_), 0, 0, 16, 16, 0, 0, 0);
    XSync(display_, False);
    connection_ = std::make_unique<DisplayConnection>(display_);
  }

  void TearDown() override {
    connection_.reset();
    if (display_ != nullptr) XCloseDisplay(display_);
  }

  // Sleeps on a thread of its own; true if the sleep ended within `limit`. One that did not
  // is woken, so that the test goes on.
  bool sleep_ends_within(std::chrono::milliseconds limit) {
    auto sleep = std::async(std::launch::async, [&] { connection_->sleep_until_news(wake_); });
    if (sleep.wait_for(limit) == std::future_status::ready) return true;
    wake_.wake();
    sleep.wait();
    return false;
  }

  // An event for our own window, left in Xlib's output buffer, unsent.
  void hold_back_an_event() {
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = window_;
    event.xclient.format = 32;
    // With no event mask the server hands the event to the window's own client: us.
    XSendEvent(display_, window_, False, NoEventMask, &event);
  }

  real_testing::XServer server_{320, 200};
  Display* display_ = nullptr;
  Window window_ = 0;
  WakeDescriptor wake_;
  std::unique_ptr<DisplayConnection> connection_;
};

TEST_F(DisplaySleepTest, EndsAtOnceWhenNewsWaitsAndSleepsWhenNoneDoes) {
  const struct {
    const char* news;
    std::function<void()> before_the_sleep;
    bool ends_at_once;
  } cases[] = {
      {"none", [] {}, false},
      {"an event already in Xlib's queue",
       [this] {
         XEvent event{};
         event.xclient.type = ClientMessage;
         event.xclient.window = window_;
         XPutBackEvent(display_, &event);
       },
       true},
      {"a request that Xlib still holds back, whose event the server sends back",
       [this] { hold_back_an_event(); }, true},
      {"a wake from another thread", [this] { wake_.wake(); }, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.news);
    c.before_the_sleep();
    EXPECT_EQ(sleep_ends_within(c.ends_at_once ? at_once : sleeping), c.ends_at_once);
    // What ended this sleep must not end the next one.
    while (XPending(display_) > 0) {
      XEvent taken;
      XNextEvent(display_, &taken);
    }
    EXPECT_FALSE(sleep_ends_within(sleeping)) << "the news was not used up";
  }
}

}  // namespace
}  // namespace display_connection
