// Picture files that cannot be read: each failure is reported with its own error number, and
// the game goes on after Yes.

#include <gtest/gtest.h>

#include <array>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/headless/headless_session.h"
#include "support/adventure_session.h"
#include "support/scratch_picture_folder.h"

namespace {

namespace fs = std::filesystem;
using testing_support::AdventureSession;

// The house's picture is read in this many four-byte elements.
constexpr std::size_t room_picture_elements = 3321;

// The first line of a reported error and the error's text, which the box shows below it.
bool reports(const std::string& message, int number, const std::string& text) {
  return message.rfind("Unhandled Error #" + std::to_string(number) + "\n", 0) == 0 &&
         message.find("\n" + text + "\n") != std::string::npos;
}

struct UnreadableCase {
  const char* what;
  void (*make_unreadable)(const fs::path& picture_file);
  int open_error;
  const char* open_error_text;
};

void PrintTo(const UnreadableCase& unreadable, std::ostream* out) {
  *out << unreadable.what;
}

class UnreadablePictureTest : public testing::TestWithParam<UnreadableCase> {
 protected:
  testing_support::ScratchPictureFolder folder_;
};

TEST_P(UnreadablePictureTest, TheOpeningAndEveryReadAfterItAreReportedAndThePlaceGoesOn) {
  GetParam().make_unreadable(fs::current_path() / "1.cga");
  AdventureSession s{game::Target::house, [](game::GameState&) {}};
  const std::vector<std::string> messages = s.backend().error_messages();
  ASSERT_EQ(messages.size(), 1 + room_picture_elements)
      << "one report for the opening and one for each element read";
  EXPECT_TRUE(reports(messages.front(), GetParam().open_error, GetParam().open_error_text))
      << messages.front();
  for (std::size_t i = 1; i < messages.size(); ++i) {
    ASSERT_TRUE(reports(messages[i], 52, "Bad file name or number"))
        << "read " << i << ": " << messages[i];
  }
  s.command("look door");
  EXPECT_EQ(s.row(22).substr(0, 12), "IT'S A DOOR.") << "the house did not go on after Yes";
}

INSTANTIATE_TEST_SUITE_P(
    PictureFiles, UnreadablePictureTest,
    testing::Values(UnreadableCase{"AFolderInItsPlace",
                                   [](const fs::path& file) { fs::create_directory(file); }, 70,
                                   "Permission denied"},
                    UnreadableCase{"ALinkIntoAMissingFolder",
                                   [](const fs::path& file) {
                                     fs::create_symlink(file.parent_path() / "missing" / "1.cga",
                                                        file);
                                   },
                                   76, "Path not found"}),
    [](const testing::TestParamInfo<UnreadableCase>& param) {
      return std::string{param.param.what};
    });

TEST(PictureFiles, AMissingOneIsCreatedEmptyAndNothingIsReported) {
  testing_support::ScratchPictureFolder folder;
  AdventureSession s{game::Target::house, [](game::GameState&) {}};
  EXPECT_TRUE(s.backend().error_messages().empty());
  EXPECT_TRUE(fs::exists("1.cga"));
  EXPECT_EQ(fs::file_size("1.cga"), 0U);
}

// A loader left half way leaves file number 1 open: the next opening is refused and the reads
// go on in the file that is open.
TEST(PictureFiles, OpeningWhileAFileIsOpenIsReportedAndReadsGoOnInTheOpenFile) {
  testing_support::ScratchPictureFolder folder;
  folder.write_plain_picture("first", 4, 1, 3);
  std::array<std::uint8_t, 4> element{};
  platform::headless::HeadlessSession session{[&](platform::Runtime& runtime) {
    runtime.open_file("first.cga");
    runtime.open_file("second.cga");
    runtime.read_file_data(element);
    runtime.close_files();
  }};
  ASSERT_TRUE(session.finished());
  const std::vector<std::string> messages = session.backend().error_messages();
  ASSERT_EQ(messages.size(), 1U);
  EXPECT_TRUE(reports(messages.front(), 55, "File already open")) << messages.front();
  EXPECT_EQ(element, (std::array<std::uint8_t, 4>{8, 0, 1, 0})) << "the first file's header";
  EXPECT_FALSE(fs::exists("second.cga")) << "the refused opening created its file";
}

}  // namespace
