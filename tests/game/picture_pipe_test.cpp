// A picture file that is a named pipe, as a player might make one: once its writer has
// written it whole and closed it, the place draws it and the game goes on.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "support/adventure_session.h"
#include "support/pipe_writer.h"
#include "support/scratch_picture_folder.h"

namespace {

constexpr int house_colour = 1;
constexpr int piped_colour = 2;

std::vector<std::uint8_t> file_bytes(const std::filesystem::path& path) {
  std::ifstream in{path, std::ios::binary};
  return {std::istreambuf_iterator<char>{in}, std::istreambuf_iterator<char>{}};
}

TEST(PicturePipe, APlacesPictureWrittenWholeIntoAPipeIsDrawnAndTheGameGoesOn) {
  testing_support::ScratchPictureFolder folder;
  folder.write_plain_picture("1", 320, 166, house_colour);
  // Shorter than the place's buffer: the loader reads on past the pipe's end.
  folder.write_plain_picture("piped", 320, 120, piped_colour);
  testing_support::AdventureSession s{game::Target::house, [](game::GameState&) {}};
  testing_support::PipeWriter writer{"2.cga", file_bytes("piped.cga"),
                                     testing_support::PipeWriter::Pace::whole};
  s.command("open door");
  EXPECT_EQ(s.state().picture_name, "2");
  EXPECT_EQ(s.pixel(10, 10), piped_colour) << "the piped picture was not drawn";
  EXPECT_EQ(s.pixel(10, 130), house_colour) << "below the piped picture the house stays";
  s.command("look");
  EXPECT_TRUE(s.prompt_shown()) << "the game did not go on";
}

}  // namespace
