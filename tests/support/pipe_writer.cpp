#include "support/pipe_writer.h"

#include <fcntl.h>
#include <pthread.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <stdexcept>
#include <utility>

namespace testing_support {
namespace {

// A pipe holds this much before a writer waits; more than any picture buffer takes.
constexpr std::size_t pipe_capacity = 65536;
// Slow enough that a reader meets the pipe empty between two bytes now and then.
constexpr std::chrono::microseconds pause_between_bytes{20};

bool write_bytes(int descriptor, const std::uint8_t* bytes, std::size_t size) {
  while (size > 0) {
    const ssize_t wrote = ::write(descriptor, bytes, size);
    if (wrote <= 0) return false;
    bytes += wrote;
    size -= static_cast<std::size_t>(wrote);
  }
  return true;
}

}  // namespace

PipeWriter::PipeWriter(std::filesystem::path path, std::vector<std::uint8_t> bytes, Pace pace)
    : path_{std::move(path)}, bytes_{std::move(bytes)}, pace_{pace} {
  if (::mkfifo(path_.c_str(), 0644) != 0) throw std::runtime_error{"no named pipe made"};
  writer_ = std::thread{[this] { write_all(); }};
}

PipeWriter::~PipeWriter() {
  free_stuck_reader();
  // A writer still waiting for a reader is let through by one of ours.
  const int reader = ::open(path_.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  wait_until_closed();
  if (reader >= 0) ::close(reader);
}

void PipeWriter::wait_until_closed() {
  if (writer_.joinable()) writer_.join();
}

void PipeWriter::free_stuck_reader() const {
  const int descriptor = ::open(path_.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
  if (descriptor < 0) return;
  const std::vector<std::uint8_t> zeros(pipe_capacity, 0);
  write_bytes(descriptor, zeros.data(), zeros.size());
  ::close(descriptor);
}

void PipeWriter::write_all() const {
  // A reader that closes early makes a write fail here rather than end the test program.
  sigset_t pipe_signal;
  sigemptyset(&pipe_signal);
  sigaddset(&pipe_signal, SIGPIPE);
  pthread_sigmask(SIG_BLOCK, &pipe_signal, nullptr);
  const int descriptor = ::open(path_.c_str(), O_WRONLY | O_CLOEXEC);
  if (descriptor < 0) return;
  if (pace_ == Pace::whole) {
    write_bytes(descriptor, bytes_.data(), bytes_.size());
  } else {
    for (const std::uint8_t& byte : bytes_) {
      if (!write_bytes(descriptor, &byte, 1)) break;
      std::this_thread::sleep_for(pause_between_bytes);
    }
  }
  ::close(descriptor);
}

}  // namespace testing_support
