/*
 * Checks GameFile against real files and a named pipe in a scratch folder made for each test. A
 * known pattern is written, read back through GameFile in small pieces and compared with the same
 * pattern followed by zeros, since reading past the end succeeds and yields zeros. Further tests
 * cover the error codes, what is left after closing and how many read system calls a whole picture
 * costs. Reads from the pipe run on a second thread, so that one that never returns can be noticed
 * and released.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <future>
#include <optional>
#include <string>
#include <vector>

#include "platform/files.h"
#include "support/pipe_writer.h"

namespace {

using platform::ErrorCode;
using platform::GameFile;

// The bytes of a file `size` long; no two neighbours alike, so a shifted read shows.
std::vector<std::uint8_t> pattern(std::size_t size) {
  std::vector<std::uint8_t> bytes(size);
  // Each step adds 7 or 8, modulo 256. Without i / 251 the bytes would repeat every 256, and a
  // read displaced by that much would go unnoticed: byte 0 is 0, but byte 256 is 1.
  for (std::size_t i = 0; i < size; ++i) bytes[i] = static_cast<std::uint8_t>(i * 7 + i / 251);
  return bytes;
}

// Read system calls the process has made so far, from the kernel's own count.
std::optional<long> read_calls_so_far() {
  // Each line is a name with its colon and a number, so the two are read in pairs. No such file or
  // no such line gives nullopt, and the caller skips its test. The count covers all threads of the
  // process.
  std::ifstream io{"/proc/self/io"};
  std::string field;
  long value = 0;
  while (io >> field >> value) {
    if (field == "syscr:") return value;
  }
  return std::nullopt;
}

class GameFileTest : public testing::Test {
 protected:
  GameFileTest() {
    std::string pattern_path =
        (std::filesystem::temp_directory_path() / "game-file-XXXXXX").string();
    // mkdtemp replaces the X's in the string itself, so the path is only right to keep after the
    // call has succeeded.
    if (mkdtemp(pattern_path.data()) != nullptr) folder_ = pattern_path;
  }
  ~GameFileTest() override { std::filesystem::remove_all(folder_); }

  std::string write(const std::string& name, const std::vector<std::uint8_t>& bytes) const {
    const std::string path = (folder_ / name).string();
    // Truncating lets a test write the same name again with fewer bytes and no old tail. The
    // stream closes on return, so the bytes are written out before the caller opens the path.
    std::ofstream out{path, std::ios::binary | std::ios::trunc};
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
    return path;
  }

  // Reads `count` bytes in pieces of the given sizes, in turn, as the game reads elements.
  static std::vector<std::uint8_t> read_in_pieces(GameFile& file, std::size_t count,
                                                  const std::vector<std::size_t>& pieces) {
    std::vector<std::uint8_t> got;
    for (std::size_t piece = 0; got.size() < count; ++piece) {
      // The sizes repeat in turn and the last piece is cut to fit: 25028 bytes in pieces of 3,
      // 20066 and 5 go as 3, 20066, 5, 3 and 4951. The 0xee filler shows up if a read leaves bytes
      // untouched where zeros are expected.
      std::vector<std::uint8_t> bytes(std::min(pieces[piece % pieces.size()], count - got.size()),
                                      0xee);
      EXPECT_EQ(file.read(bytes), ErrorCode::none);
      got.insert(got.end(), bytes.begin(), bytes.end());
    }
    return got;
  }

  std::filesystem::path folder_;
};

TEST_F(GameFileTest, ReadsTheFileThenZerosWhateverItsLengthAndTheSizesOfTheReads) {
  struct Case {
    std::size_t file_size;
    std::vector<std::size_t> pieces;
  };
  // Around 20,068 bytes, the end of what opening reads ahead; 4-byte reads are the game's.
  const Case cases[] = {
      {0, {4}},     {3, {4}},           {13284, {4}},    {16004, {4}},
      {20067, {4}}, {20068, {4}},       {20069, {4}},    {20072, {4}},
      {30000, {4}}, {20070, {1, 3, 7}}, {30001, {4096}}, {25000, {3, 20066, 5}},
  };
  // The larger pieces cross byte 20068 in the middle of a read: the fifth of 4096 bytes covers
  // 16384 to 20479, and the one of 20066 after 3 ends at 20069.
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.file_size << " bytes read " << c.pieces.front()
                                    << (c.pieces.size() > 1 ? " and others" : "") << " at a time");
    const std::string path = write("picture.cga", pattern(c.file_size));
    GameFile file;
    ASSERT_EQ(file.open(path), ErrorCode::none);
    // Goes 28 bytes past the end, so with 4-byte pieces at least seven whole reads find nothing
    // left in the file.
    const std::size_t count = c.file_size + 4 * 7;
    std::vector<std::uint8_t> expected = pattern(c.file_size);
    expected.resize(count, 0);
    EXPECT_EQ(read_in_pieces(file, count, c.pieces), expected);
  }
}

TEST_F(GameFileTest, ReportsTheSameErrorsAndForgetsWhatItReadOnClosing) {
  GameFile file;
  std::vector<std::uint8_t> element(4);
  EXPECT_EQ(file.read(element), ErrorCode::bad_file_name_or_number) << "read with none open";

  const std::string path = write("picture.cga", pattern(8));
  ASSERT_EQ(file.open(path), ErrorCode::none);
  // The refused second open must leave the first in place, as the next read relies on it.
  EXPECT_EQ(file.open(path), ErrorCode::file_already_open);
  ASSERT_EQ(file.read(element), ErrorCode::none);
  file.close();
  EXPECT_EQ(file.read(element), ErrorCode::bad_file_name_or_number) << "read after closing";

  // The new contents differ from the first byte on, so bytes kept from the earlier open would
  // show.
  write("picture.cga", {9, 8, 7, 6, 5});
  ASSERT_EQ(file.open(path), ErrorCode::none);
  ASSERT_EQ(file.read(element), ErrorCode::none);
  EXPECT_EQ(element, (std::vector<std::uint8_t>{9, 8, 7, 6})) << "the file as it is now";
  file.close();

  EXPECT_EQ(file.open((folder_ / "no-folder" / "x.cga").string()), ErrorCode::path_not_found);
  EXPECT_EQ(file.read(element), ErrorCode::bad_file_name_or_number) << "a failed open left one";
  const std::string missing = (folder_ / "missing.cga").string();
  // Unlike a missing folder, a missing file is no error: opening creates it, and the read then
  // gives four zeros.
  ASSERT_EQ(file.open(missing), ErrorCode::none);
  ASSERT_EQ(file.read(element), ErrorCode::none);
  EXPECT_EQ(element, (std::vector<std::uint8_t>(4, 0)));
  EXPECT_TRUE(std::filesystem::exists(missing)) << "a missing file is created empty";
}

TEST_F(GameFileTest, ALoaderMakesAHandfulOfReadCallsWhateverThePictureSize) {
  if (!read_calls_so_far()) GTEST_SKIP() << "the kernel does not count read calls here";
  // A sprite, a place's picture and a full-screen one, each read as its loader reads it.
  for (const auto& [file_size, elements] : {std::pair<std::size_t, std::size_t>{3004, 751},
                                            {13284, 3321},
                                            {16004, 5017},
                                            {20068, 5017}}) {
    SCOPED_TRACE(file_size);
    const std::string path = write("picture.cga", pattern(file_size));
    const long before = *read_calls_so_far();
    GameFile file;
    ASSERT_EQ(file.open(path), ErrorCode::none);
    std::vector<std::uint8_t> element(4);
    for (std::size_t index = 0; index < elements; ++index)
      ASSERT_EQ(file.read(element), ErrorCode::none);
    file.close();
    // The count's own read of /proc/self/io is among them.
    EXPECT_LE(*read_calls_so_far() - before, 8);
  }
}

TEST_F(GameFileTest, APipeGivesWhatItsWriterWroteThenZerosOnceTheWriterHasClosedIt) {
  using Pace = testing_support::PipeWriter::Pace;
  struct Case {
    const char* what;
    std::size_t written;
    Pace pace;
    // When set, the reader opens the pipe but makes its first read only after the writer has
    // finished and closed its end.
    bool closed_before_reading;
    std::size_t elements;
  };
  // A place's picture fills its buffer; a full-screen one and a sprite end before theirs, one
  // of them inside an element.
  const Case cases[] = {
      {"a place's picture, written whole and closed before the first read", 13284, Pace::whole,
       true, 3321},
      {"a full-screen picture written whole while it is read", 16006, Pace::whole, false, 5017},
      {"a sprite written a byte at a time while it is read", 1001, Pace::byte_at_a_time, false,
       751},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::string path = (folder_ / "pipe.cga").string();
    // The cases share one path, so the pipe of the case before has to go first.
    std::filesystem::remove(path);
    std::vector<std::uint8_t> expected = pattern(c.written);
    testing_support::PipeWriter writer{path, expected, c.pace};
    GameFile file;
    // Opening a pipe for reading can block until a writer opens it, and a read can block until
    // bytes come, so both happen away from the test's own thread.
    auto reading = std::async(std::launch::async, [&] {
      EXPECT_EQ(file.open(path), ErrorCode::none);
      if (c.closed_before_reading) writer.wait_until_closed();
      return read_in_pieces(file, 4 * c.elements, {4});
    });
    if (reading.wait_for(std::chrono::seconds{5}) != std::future_status::ready) {
      ADD_FAILURE() << "the loader waited on past the end of what was written";
      // get() below waits for the reader without limit, so a stuck one must be released first or
      // the test would hang instead of failing.
      writer.free_stuck_reader();
    }
    const std::vector<std::uint8_t> got = reading.get();
    file.close();
    // The expected bytes are extended only now, after the writer was given just the written part.
    // For the sprite, 1001 bytes are followed by 2003 zeros, up to 3004.
    expected.resize(4 * c.elements, 0);
    EXPECT_EQ(got, expected);
  }
}

}  // namespace
