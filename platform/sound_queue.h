#pragma once

#include <deque>
#include <mutex>
#include <optional>
#include <vector>

#include "platform/music.h"
#include "platform/wake_signal.h"

namespace platform {

// A note as it was queued, with the steady time (Backend::now_seconds) at which it starts to sound.
struct QueuedNote {
  Note note;
  double start_seconds = 0;
};

// The one sound queue: the game thread queues notes, the audio thread takes them in order.
// Start times follow the queue's own schedule: a note starts when the one before it ends, or
// when it is queued if the queue has run dry.
class SoundQueue {
 public:
  // Game thread. Never blocks for long; wakes the audio thread if it asked to be.
  void enqueue(const Note& note, double now_seconds);
  // Game thread. The steady time at which everything queued so far has sounded.
  double queued_until() const;
  // Audio thread. The oldest note not yet taken, if any.
  std::optional<Note> take_next();
  // Audio thread. Whether a note waits to be taken.
  bool has_pending() const;
  // Audio thread. `signal` is notified once, at the next enqueue; arm it before looking at
  // the queue, so that no note slips between the two.
  void wake_at_next_enqueue(WakeSignal& signal);
  // Any thread. Every note queued so far, for tests (kept only when recording is on).
  void set_recording(bool on);
  std::vector<QueuedNote> history() const;

 private:
  mutable std::mutex mutex_;
  std::deque<Note> pending_;
  std::vector<QueuedNote> history_;
  double queued_until_ = 0;
  bool recording_ = false;
  NextChangeAlarm enqueue_alarm_;
};

}  // namespace platform
