#pragma once

#include <filesystem>
#include <string>
#include <variant>
#include <vector>

namespace bench {

// For each tune, ms from the play_music_string call to its first non-zero sample in the file
// of OpenAL Soft's wave back end: to the moment the back end rendered that sample (what a
// device would start to sound), and to the moment it was seen written to the file (later by
// up to the 23 ms that the back end's stdio buffer holds).
struct MusicFigures {
  std::vector<double> to_rendered_ms;
  std::vector<double> to_written_ms;
};

// The figures of `tunes` short tunes, with silence between them. The runtime, its sound queue, the
// audio output and the background thread that pumps it are the game's own. Switches this process's
// OpenAL Soft to the wave back end, with its configuration and file in `folder`; blocks for about a
// third of a second a tune. A text saying what failed when the audio output does not open.
std::variant<MusicFigures, std::string> music_to_sound_ms(const std::filesystem::path& folder,
                                                          int tunes);

}  // namespace bench
