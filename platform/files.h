#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace platform {

// Run-time error numbers that the services report.
enum class ErrorCode {
  none = 0,
  illegal_function_call = 5,
  bad_file_name_or_number = 52,
  file_already_open = 55,
  permission_denied = 70,
  path_not_found = 76,
};

// The error's text as the message box shows it.
const char* error_text(ErrorCode code);

// File number 1, the only one the game uses. Game thread only. Each call returns the error
// to report, or ErrorCode::none. Opening a regular file reads it ahead, in as few calls as the
// system allows, as far as it goes but no further than the largest picture; reads within
// that are served from memory. Anything else (a pipe, a device) is read as each read asks.
class GameFile {
 public:
  GameFile() = default;
  GameFile(const GameFile&) = delete;
  GameFile& operator=(const GameFile&) = delete;
  ~GameFile();

  // Opens for reading and writing, shared; a missing file is created empty. Blocks while
  // a regular file is read ahead.
  ErrorCode open(const std::string& name);
  // Reads bytes at the position and moves past them; past the end they are zero. From a pipe
  // it blocks until its bytes come or its writers close it; one that no one writes, for good.
  ErrorCode read(std::span<std::uint8_t> into);
  void close();
  bool is_open() const { return descriptor_ >= 0; }

 private:
  // Reads from the descriptor until `into` is full or the file ends.
  std::size_t read_descriptor(std::span<std::uint8_t> into);
  void let_go_of_pipe_write_end();

  int descriptor_ = -1;
  std::vector<std::uint8_t> read_ahead_;
  std::size_t read_ahead_position_ = 0;
  // The read-ahead met the file's end: nothing lies past it.
  bool read_ahead_holds_all_ = false;
  // A pipe still open for writing too, until its first bytes have come.
  bool holds_pipe_write_end_ = false;
};

}  // namespace platform
