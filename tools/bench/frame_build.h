#pragma once

#include <vector>

namespace bench {

// The background thread's work for one changed screen, timed `rounds` times in this
// process: the snapshot, the colours, the hand-over to the window. In microseconds.
std::vector<double> frame_build_us(int rounds);

}  // namespace bench
