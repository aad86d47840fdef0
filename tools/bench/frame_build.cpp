/*
 * Times the path from a drawn screen to a published frame. The screen, the store and the frame
 * buffer are set up once and reused in each round, so their set-up stays out of the figures.
 */
#include "tools/bench/frame_build.h"

#include <chrono>
#include <memory>

#include "platform/glut/frame_store.h"
#include "platform/screen.h"

namespace bench {

std::vector<double> frame_build_us(int rounds) {
  platform::FourColourScreen screen;
  screen.set_mode();
  // Four bars, 80 pixels wide, put every colour in the frame: colour 2 fills columns 160 to 239.
  for (int colour = 0; colour < 4; ++colour) {
    screen.fill_box(colour * 80, 0, colour * 80 + 79, 165, colour);
  }
  screen.print("THE QUICK BROWN FOX JUMPS OVER THE LAZY DOG", true);
  platform::glut::FrameStore frames;
  // Kept off the stack: a frame is almost 200 KB.
  auto frame = std::make_unique<platform::glut::RgbFrame>();
  std::vector<double> microseconds;
  for (int round = 0; round < rounds; ++round) {
    const auto start = std::chrono::steady_clock::now();
    platform::glut::build_rgb_frame(screen.snapshot(), *frame);
    frames.publish(*frame);
    microseconds.push_back(
        std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start)
            .count());
  }
  return microseconds;
}

}  // namespace bench
