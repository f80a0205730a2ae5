// Sound for the windowed backend on SDL_mixer. Every sound owns three mixer
// channels so that up to three plays of it overlap; the volume law turns the
// game's 0..255 volumes into mixer levels.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "core/platform.h"
#include "platform/desktop.h"

struct Mix_Chunk;

namespace tamaruke {

inline constexpr int voices_per_sound = 3;

// Amplitude factor of a game volume: 0 is silence, otherwise the level is
// 10 * log10(volume / 255) dB, i.e. sqrt(volume / 255) of full amplitude.
// Out-of-range volumes are clamped to 0..255.
double volume_gain(int volume);
// The same level on SDL_mixer's 0..128 scale; never 0 for a non-zero volume.
int mixer_volume(int volume);

// Which of a sound's voices a new play takes: a free one (the lowest), or
// else the one started longest ago.
int pick_voice(const bool busy[voices_per_sound], const std::uint64_t started[voices_per_sound]);

// The mixer's channel volume (0..128) for a group at the given levels.
int group_channel_volume(const SoundLevels& levels, SoundGroup group);

class SoundBank {
 public:
  SoundBank() = default;
  ~SoundBank();
  SoundBank(const SoundBank&) = delete;
  SoundBank& operator=(const SoundBank&) = delete;

  // Opens the audio device; false (and silence from then on) when there is none.
  bool open();
  bool is_open() const { return open_; }
  // Loads the sound under handle h (handles count from 1, in load order). A
  // missing file or a closed device leaves a silent sound; false for a
  // missing or refused file on an open device, and refused, when given, then
  // says why a file that is there was refused (a WAV header that does not
  // hold together, or one that would decode past the mixer's bound).
  bool load(SoundHandle h, const char* file, std::string* refused = nullptr);
  // The same from bytes in memory.
  bool load_from_memory(SoundHandle h, const unsigned char* data, std::size_t size, std::string& why);
  void set_volume(SoundHandle h, int volume);
  // The group decides the sound's channel volume (SoundLevels); the table
  // volume stays on the sound itself, so the two multiply.
  void set_group(SoundHandle h, SoundGroup group);
  void set_levels(const SoundLevels& levels);
  // Holds (true) or lets go (false) the voices of each group.
  void pause(bool effects, bool music);
  // What the mixer was told, for tests: the channel volume of the sound's
  // first voice and the sound's own volume (0..128), -1 when not loaded.
  int channel_volume(SoundHandle h) const;
  int chunk_volume(SoundHandle h) const;
  void play(SoundHandle h, int mode);
  void stop(SoundHandle h);
  // Number of the sound's voices playing right now.
  int playing(SoundHandle h) const;
  bool loaded(SoundHandle h) const;
  // Frees every sound; the device stays open.
  void release();
  // Frees every sound and closes the device.
  void close();

 private:
  Mix_Chunk* decode(const unsigned char* data, std::size_t size, std::string& why) const;

  struct Entry {
    Mix_Chunk* chunk = nullptr;
    int volume = 255;
    SoundGroup group = SoundGroup::effects;
    std::uint64_t started[voices_per_sound] = {};
  };
  Entry* entry(SoundHandle h);
  const Entry* entry(SoundHandle h) const;
  static int first_channel(SoundHandle h) { return (h - 1) * voices_per_sound; }

  void apply_level(SoundHandle h);

  bool open_ = false;
  SoundLevels levels_;
  bool paused_effects_ = false, paused_music_ = false;
  bool audio_subsystem_ = false;
  std::uint64_t play_counter_ = 0;
  std::vector<Entry> sounds_;  // index = handle - 1
};

}  // namespace tamaruke
