/*
 * Passes notes between threads under one mutex and keeps a schedule of start times that taking a
 * note does not alter.
 */
#include "platform/sound_queue.h"

#include <algorithm>

namespace platform {

void SoundQueue::enqueue(const Note& note, double now_seconds) {
  {
    std::scoped_lock lock{mutex_};
    // With sound queued until 10, a 2 s note added at 9 starts at 10 and ends at 12; added at 11,
    // it starts at 11.
    const double start = std::max(now_seconds, queued_until_);
    queued_until_ = start + note.seconds();
    pending_.push_back(note);
    if (recording_) history_.push_back(QueuedNote{.note = note, .start_seconds = start});
  }
  // Comes after the push, so the woken thread finds the note.
  enqueue_alarm_.changed();
}

double SoundQueue::queued_until() const {
  std::scoped_lock lock{mutex_};
  return queued_until_;
}

std::optional<Note> SoundQueue::take_next() {
  std::scoped_lock lock{mutex_};
  if (pending_.empty()) return std::nullopt;
  Note note = pending_.front();
  pending_.pop_front();
  return note;
}

bool SoundQueue::has_pending() const {
  std::scoped_lock lock{mutex_};
  return !pending_.empty();
}

void SoundQueue::wake_at_next_enqueue(WakeSignal& signal) {
  enqueue_alarm_.arm(signal);
}

void SoundQueue::set_recording(bool on) {
  std::scoped_lock lock{mutex_};
  recording_ = on;
}

std::vector<QueuedNote> SoundQueue::history() const {
  std::scoped_lock lock{mutex_};
  return history_;
}

}  // namespace platform
