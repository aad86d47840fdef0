#include "platform/files.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

namespace platform {
namespace {

// The largest picture buffer a loader fills: 5,017 elements of four bytes.
constexpr std::size_t read_ahead_bytes = 5017 * 4;

// Reads until `into` is full or the file ends; a pipe or a signal may cut a read short.
std::size_t read_fully(int descriptor, std::span<std::uint8_t> into) {
  std::size_t filled = 0;
  while (filled < into.size()) {
    const ssize_t got = ::read(descriptor, into.data() + filled, into.size() - filled);
    if (got < 0 && errno == EINTR) continue;
    if (got <= 0) break;
    filled += static_cast<std::size_t>(got);
  }
  return filled;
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
  if (descriptor >= 0) {
    descriptor_ = descriptor;
    read_ahead_.resize(read_ahead_bytes);
    const std::size_t got = read_fully(descriptor_, read_ahead_);
    read_ahead_holds_all_ = got < read_ahead_bytes;
    read_ahead_.resize(got);
    read_ahead_position_ = 0;
    return ErrorCode::none;
  }
  switch (errno) {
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

ErrorCode GameFile::read(std::span<std::uint8_t> into) {
  if (!is_open()) return ErrorCode::bad_file_name_or_number;
  std::size_t filled = std::min(into.size(), read_ahead_.size() - read_ahead_position_);
  const auto from = read_ahead_.begin() + static_cast<std::ptrdiff_t>(read_ahead_position_);
  std::copy(from, from + static_cast<std::ptrdiff_t>(filled), into.begin());
  read_ahead_position_ += filled;
  // The descriptor stands where the read-ahead stopped.
  if (!read_ahead_holds_all_) filled += read_fully(descriptor_, into.subspan(filled));
  std::fill(into.begin() + static_cast<std::ptrdiff_t>(filled), into.end(), std::uint8_t{0});
  return ErrorCode::none;
}

void GameFile::close() {
  if (!is_open()) return;
  ::close(descriptor_);
  descriptor_ = -1;
  read_ahead_.clear();
  read_ahead_position_ = 0;
}

}  // namespace platform
