#pragma once

#include <cstdint>
#include <filesystem>
#include <thread>
#include <vector>

namespace testing_support {

// A named pipe made in place of a file, and a thread that feeds it as another program would:
// it opens the pipe for writing (which waits for a reader), writes `bytes` whole or a byte at
// a time, and closes it.
class PipeWriter {
 public:
  enum class Pace { whole, byte_at_a_time };

  PipeWriter(std::filesystem::path path, std::vector<std::uint8_t> bytes, Pace pace);
  // Waits for the writer, first freeing a reader that waits on a pipe that has already ended.
  ~PipeWriter();
  PipeWriter(const PipeWriter&) = delete;
  PipeWriter& operator=(const PipeWriter&) = delete;

  // Blocks until the writer has written everything and closed the pipe.
  void wait_until_closed();
  // For a test whose reader waits on past the pipe's end: fills the pipe with zeros so that
  // the reader gets bytes and returns. Does nothing when no one has the pipe open to read.
  void free_stuck_reader() const;

 private:
  void write_all() const;

  std::filesystem::path path_;
  std::vector<std::uint8_t> bytes_;
  Pace pace_;
  std::thread writer_;
};

}  // namespace testing_support
