/*
 * Checks when queued notes start, that they come out in the order they went in, and that history
 * stays empty unless recording is on.
 */
#include "platform/sound_queue.h"

#include <gtest/gtest.h>

namespace {

// Lengths of 0.5, 0.25 and 1.0 seconds give whole sample counts (22050, 11025, 44100), so the cast
// cuts nothing off.
platform::Note note_of(double seconds) {
  return platform::Note{.hertz = 440,
                        .sounding_samples = static_cast<std::size_t>(seconds * 44100),
                        .silent_samples = 0,
                        .volume = 50};
}

TEST(SoundQueue, NotesStartWhenTheOneBeforeEndsOrWhenQueuedIfTheQueueRanDry) {
  platform::SoundQueue queue;
  queue.set_recording(true);
  queue.enqueue(note_of(0.5), 10.0);
  // Queued while the first note still lasts, until 10.5, so this one runs from 10.5 to 10.75.
  queue.enqueue(note_of(0.25), 10.1);
  queue.enqueue(note_of(1.0), 20.0);
  const auto history = queue.history();
  ASSERT_EQ(history.size(), 3U);
  EXPECT_DOUBLE_EQ(history[0].start_seconds, 10.0);
  EXPECT_DOUBLE_EQ(history[1].start_seconds, 10.5) << "a note cut in before the one ahead ended";
  EXPECT_DOUBLE_EQ(history[2].start_seconds, 20.0) << "a dry queue delayed a new note";
  EXPECT_DOUBLE_EQ(queue.queued_until(), 21.0);

  // The three lengths differ, so any swap in the order shows.
  for (double seconds : {0.5, 0.25, 1.0}) {
    const auto taken = queue.take_next();
    ASSERT_TRUE(taken.has_value());
    EXPECT_DOUBLE_EQ(taken->seconds(), note_of(seconds).seconds()) << "notes taken out of order";
  }
  EXPECT_FALSE(queue.take_next().has_value());
}

TEST(SoundQueue, KeepsNoHistoryUnlessRecording) {
  platform::SoundQueue queue;
  queue.enqueue(note_of(0.1), 0);
  EXPECT_TRUE(queue.history().empty());
}

}  // namespace
