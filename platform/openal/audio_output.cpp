#include "platform/openal/audio_output.h"

#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include "platform/sample_synth.h"

namespace platform::openal {
namespace {

// 512 frames are 11.6 ms: four of them keep 46 ms queued ahead, enough to ride out a late
// pump, while a sound queued on silence needs only its first block.
constexpr std::size_t frames_per_block = 512;
constexpr std::size_t buffer_count = 4;
// The mixer's update rate; 200 a second asks for 5 ms periods so the device adds little delay.
constexpr ALCint mixing_updates_per_second = 200;

// OpenAL Soft's wave file writer (1.19) is never paused: it rewrites its header when it stops
// and goes on writing there when started again, which ruins the file, and once started it
// waits a whole mixing period before it writes, so a sound would start later.
constexpr std::string_view wave_writer_name = "Wave File Writer";

constexpr int no_device_exit_code = 111;
constexpr int no_context_exit_code = 222;

}  // namespace

struct AudioOutput::OpenAlState {
  ALCdevice* device = nullptr;
  ALCcontext* context = nullptr;
  ALuint source = 0;
  std::array<ALuint, buffer_count> buffers{};
  bool names_made = false;
  std::vector<ALuint> free_buffers;
  std::vector<std::int16_t> block = std::vector<std::int16_t>(stereo_channels * frames_per_block);
  SquareWaveStream stream;
  LPALCDEVICEPAUSESOFT pause_device = nullptr;
  LPALCDEVICERESUMESOFT resume_device = nullptr;
  bool device_paused = false;
  bool sounding = false;

  OpenAlState() = default;
  OpenAlState(const OpenAlState&) = delete;
  OpenAlState& operator=(const OpenAlState&) = delete;

  ~OpenAlState() {
    if (names_made) {
      alSourceStop(source);
      alSourcei(source, AL_BUFFER, 0);
      alDeleteSources(1, &source);
      alDeleteBuffers(static_cast<ALsizei>(buffers.size()), buffers.data());
    }
    if (context != nullptr) {
      alcMakeContextCurrent(nullptr);
      alcDestroyContext(context);
    }
    if (device != nullptr) alcCloseDevice(device);
  }
};

int exit_code(AudioOpenError error) {
  return error == AudioOpenError::no_device ? no_device_exit_code : no_context_exit_code;
}

std::string_view describe(AudioOpenError error) {
  return error == AudioOpenError::no_device ? "No audio device could be opened."
                                            : "No audio context could be made.";
}

std::variant<std::unique_ptr<AudioOutput>, AudioOpenError> AudioOutput::open() {
  auto state = std::make_unique<OpenAlState>();
  state->device = alcOpenDevice(nullptr);
  if (state->device == nullptr) return AudioOpenError::no_device;

  const std::array<ALCint, 5> attributes{ALC_FREQUENCY, sample_rate, ALC_REFRESH,
                                         mixing_updates_per_second, 0};
  state->context = alcCreateContext(state->device, attributes.data());
  if (state->context == nullptr) return AudioOpenError::no_context;
  if (alcMakeContextCurrent(state->context) == ALC_FALSE) return AudioOpenError::no_context;

  alGetError();
  alGenSources(1, &state->source);
  alGenBuffers(static_cast<ALsizei>(state->buffers.size()), state->buffers.data());
  if (alGetError() != AL_NO_ERROR) return AudioOpenError::no_context;
  state->names_made = true;
  state->free_buffers.assign(state->buffers.begin(), state->buffers.end());

  // Left to the mixer, a stereo buffer is panned as two virtual speakers; the tune is the
  // same on both sides, so pass the channels straight through.
  if (alIsExtensionPresent("AL_SOFT_direct_channels") == AL_TRUE) {
    alSourcei(state->source, AL_DIRECT_CHANNELS_SOFT, AL_TRUE);
  }
  const ALCchar* device_name = alcGetString(state->device, ALC_ALL_DEVICES_SPECIFIER);
  if (alcIsExtensionPresent(state->device, "ALC_SOFT_pause_device") == ALC_TRUE &&
      (device_name == nullptr || device_name != wave_writer_name)) {
    state->pause_device = reinterpret_cast<LPALCDEVICEPAUSESOFT>(
        alcGetProcAddress(state->device, "alcDevicePauseSOFT"));
    state->resume_device = reinterpret_cast<LPALCDEVICERESUMESOFT>(
        alcGetProcAddress(state->device, "alcDeviceResumeSOFT"));
  }
  return std::unique_ptr<AudioOutput>{new AudioOutput{std::move(state)}};
}

AudioOutput::AudioOutput(std::unique_ptr<OpenAlState> state) : state_{std::move(state)} {}

AudioOutput::~AudioOutput() = default;

std::size_t AudioOutput::pump(SoundQueue& queue) {
  OpenAlState& al = *state_;
  ALint processed = 0;
  alGetSourcei(al.source, AL_BUFFERS_PROCESSED, &processed);
  for (; processed > 0; --processed) {
    ALuint buffer = 0;
    alSourceUnqueueBuffers(al.source, 1, &buffer);
    al.free_buffers.push_back(buffer);
  }

  std::size_t handed = 0;
  while (!al.free_buffers.empty()) {
    const std::size_t frames = al.stream.fill(al.block, [&queue] { return queue.take_next(); });
    if (frames == 0) break;
    ALuint buffer = al.free_buffers.back();
    al.free_buffers.pop_back();
    const auto bytes = static_cast<ALsizei>(frames * stereo_channels * sizeof(std::int16_t));
    alBufferData(buffer, AL_FORMAT_STEREO16, al.block.data(), bytes, sample_rate);
    alSourceQueueBuffers(al.source, 1, &buffer);
    handed += frames;
  }

  // A source that ran dry stops for good; buffers queued after that need a new start.
  ALint queued = 0;
  ALint source_state = AL_STOPPED;
  alGetSourcei(al.source, AL_BUFFERS_QUEUED, &queued);
  alGetSourcei(al.source, AL_SOURCE_STATE, &source_state);
  al.sounding = queued > 0;
  if (al.sounding) {
    // Started before the device resumes, the source is in the device's very first mix.
    if (source_state != AL_PLAYING) alSourcePlay(al.source);
    if (al.device_paused) {
      al.resume_device(al.device);
      al.device_paused = false;
    }
  } else if (al.pause_device != nullptr && al.resume_device != nullptr && !al.device_paused) {
    // Everything has played: the mixer need not mix silence.
    al.pause_device(al.device);
    al.device_paused = true;
  }
  return handed;
}

bool AudioOutput::sounding() const {
  return state_->sounding;
}

bool AudioOutput::device_paused() const {
  return state_->device_paused;
}

std::optional<double> AudioOutput::output_latency_seconds() const {
  if (alIsExtensionPresent("AL_SOFT_source_latency") != AL_TRUE) return std::nullopt;
  std::array<ALdouble, 2> offset_and_latency{};
  alGetSourcedvSOFT(state_->source, AL_SEC_OFFSET_LATENCY_SOFT, offset_and_latency.data());
  return offset_and_latency[1];
}

}  // namespace platform::openal
