#pragma once

namespace platform {

// The one interval timer's beat: when its ticks fall due. Pure, driven by the time of day.
// A due tick waits until it is taken; none falls due meanwhile. A late tick keeps the beat;
// ticks missed by more than an interval make one, and the beat restarts from then.
class IntervalTimer {
 public:
  // A new interval; drops a due tick; if on, the next tick is one interval from now.
  void set(double interval_seconds, double now_seconds);
  // Switching on starts the beat one interval from now; switching off drops a due tick.
  void switch_on(double now_seconds);
  void switch_off();
  bool is_on() const { return on_; }
  // When the next tick falls due: infinity while off or while a due tick waits to be taken.
  double next_due_seconds() const;
  // Marks a tick due when its time has come. `blocked` holds ticks back while one runs.
  void update(double now_seconds, bool blocked);
  // Takes the due tick, if there is one.
  bool take_due();

 private:
  double interval_ = 1;
  double next_due_ = 0;
  bool on_ = false;
  bool due_ = false;
};

}  // namespace platform
