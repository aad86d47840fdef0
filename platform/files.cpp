#include "platform/files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <string>

namespace platform {
namespace {

// The largest picture buffer a loader fills: 5,017 elements of four bytes.
constexpr std::size_t read_ahead_bytes = 5017 * 4;

// One read call, made again when a signal cuts it short: the bytes it got, 0 at the file's
// end or on an error.
std::size_t read_once(int descriptor, std::span<std::uint8_t> into) {
  for (;;) {
    const ssize_t got = ::read(descriptor, into.data(), into.size());
    if (got < 0 && errno == EINTR) continue;
    return got > 0 ? static_cast<std::size_t>(got) : 0;
  }
}

// Reads until `into` is full or the file ends; a pipe may hand over fewer bytes a call.
std::size_t read_fully(int descriptor, std::span<std::uint8_t> into) {
  std::size_t filled = 0;
  while (filled < into.size()) {
    const std::size_t got = read_once(descriptor, into.subspan(filled));
    if (got == 0) break;
    filled += got;
  }
  return filled;
}

ErrorCode opening_error(int error) {
  switch (error) {
    case ENOENT:
    case ENOTDIR:
      return ErrorCode::path_not_found;
    case EACCES:
    case EPERM:
    case EROFS:
    case EISDIR:
    case ETXTBSY:
      return ErrorCode::permission_denied;
    default:
      return ErrorCode::bad_file_name_or_number;
  }
}

}  // namespace

const char* error_text(ErrorCode code) {
  switch (code) {
    case ErrorCode::none:
      return "No error";
    case ErrorCode::illegal_function_call:
      return "Illegal function call";
    case ErrorCode::bad_file_name_or_number:
      return "Bad file name or number";
    case ErrorCode::file_already_open:
      return "File already open";
    case ErrorCode::permission_denied:
      return "Permission denied";
    case ErrorCode::path_not_found:
      return "Path not found";
  }
  return "Unknown error";
}

GameFile::~GameFile() {
  close();
}

ErrorCode GameFile::open(const std::string& name) {
  if (is_open()) return ErrorCode::file_already_open;
  const int descriptor = ::open(name.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
  if (descriptor < 0) return opening_error(errno);
  descriptor_ = descriptor;
  read_ahead_position_ = 0;
  struct stat status {};
  const bool known = ::fstat(descriptor_, &status) == 0;
  if (known && S_ISREG(status.st_mode)) {
    const auto size = static_cast<std::size_t>(std::max<off_t>(status.st_size, 0));
    read_ahead_.resize(std::min(size, read_ahead_bytes));
    const std::size_t got = read_fully(descriptor_, read_ahead_);
    read_ahead_holds_all_ = got < read_ahead_bytes;
    read_ahead_.resize(got);
  } else {
    // What a pipe or a device holds shows only as it is read.
    read_ahead_holds_all_ = false;
    holds_pipe_write_end_ = known && S_ISFIFO(status.st_mode);
  }
  return ErrorCode::none;
}

ErrorCode GameFile::read(std::span<std::uint8_t> into) {
  if (!is_open()) return ErrorCode::bad_file_name_or_number;
  std::size_t filled = std::min(into.size(), read_ahead_.size() - read_ahead_position_);
  const auto from = read_ahead_.begin() + static_cast<std::ptrdiff_t>(read_ahead_position_);
  std::copy(from, from + static_cast<std::ptrdiff_t>(filled), into.begin());
  read_ahead_position_ += filled;
  // The descriptor stands where the read-ahead stopped.
  if (!read_ahead_holds_all_) filled += read_descriptor(into.subspan(filled));
  std::fill(into.begin() + static_cast<std::ptrdiff_t>(filled), into.end(), std::uint8_t{0});
  return ErrorCode::none;
}

std::size_t GameFile::read_descriptor(std::span<std::uint8_t> into) {
  std::size_t filled = 0;
  if (holds_pipe_write_end_ && !into.empty()) {
    filled = read_once(descriptor_, into);
    if (filled > 0) let_go_of_pipe_write_end();
  }
  return filled + read_fully(descriptor_, into.subspan(filled));
}

// A pipe ends when no one holds it open for writing, and the game holds it so: it would never
// end, and a read past what was written would wait for ever. Once a writer has come (its
// first bytes are here), the pipe is reopened for reading alone, before the old descriptor
// closes, so that the writer never finds it without a reader.
void GameFile::let_go_of_pipe_write_end() {
  const std::string same_pipe = "/proc/self/fd/" + std::to_string(descriptor_);
  const int reader = ::open(same_pipe.c_str(), O_RDONLY | O_CLOEXEC);
  if (reader < 0) return;
  ::close(descriptor_);
  descriptor_ = reader;
  holds_pipe_write_end_ = false;
}

void GameFile::close() {
  if (!is_open()) return;
  ::close(descriptor_);
  descriptor_ = -1;
  read_ahead_.clear();
  read_ahead_position_ = 0;
  holds_pipe_write_end_ = false;
}

}  // namespace platform
