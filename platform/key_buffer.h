#pragma once

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <mutex>

#include "platform/text.h"

namespace platform {

inline constexpr std::size_t key_buffer_capacity = 15;

// The key code of F1: a zero byte and its scan code.
inline const Text f1_key_code{'\0', '\x3b'};

// What the window thread hands to the game thread: key codes, counted F1 presses, the Pause
// key and the request to end the program. Every method may be called from any thread unless
// it says otherwise.
class KeyBuffer {
 public:
  // A key press. During a pause it ends the pause and is swallowed. While the F1 trap is on,
  // F1 is counted and never queued. With 15 keys waiting, a further key is lost. Wakes a
  // waiting game thread.
  void push(const Text& key_code);
  // The oldest key code, or an empty text when none waits.
  Text pop();
  // Forgets every waiting key.
  void clear();

  void set_f1_trapped(bool trapped);
  // The number of F1 presses counted and not yet taken; `take_f1_press` takes one.
  int f1_presses() const;
  bool take_f1_press();
  void forget_f1_presses();

  // The Pause key holds the program until the next key pressed after it; keys typed before
  // it stay waiting. Wakes a waiting game thread.
  void request_pause();
  bool pause_held() const;

  // Window closed or Ctrl+Break: the game thread is to end. Wakes a waiting game thread.
  void request_program_end();
  bool program_end_requested() const;

  // Game thread. Counts everything that has arrived so far as seen: `has_news` and `wait`
  // look only at what arrives after this call.
  void mark_arrivals_seen();
  // Whether a key, an F1 press, a Pause or the end request arrived since the last mark, or
  // the program is to end.
  bool has_news() const;
  // Game thread. Blocks until `has_news` holds or `timeout` has passed. A timeout too long
  // for the clock's arithmetic (an infinite one included) waits for news alone.
  void wait(std::chrono::duration<double> timeout);

 private:
  bool has_news_locked() const;

  mutable std::mutex mutex_;
  std::condition_variable arrived_;
  std::deque<Text> keys_;
  bool f1_trapped_ = false;
  int f1_presses_ = 0;
  bool pause_held_ = false;
  bool program_end_requested_ = false;
  std::uint64_t arrivals_ = 0;
  std::uint64_t seen_arrivals_ = 0;
};

}  // namespace platform
