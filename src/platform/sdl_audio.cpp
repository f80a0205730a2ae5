/*
 * Plays sounds through SDL_mixer, giving each handle its own run of voices_per_sound channels so
 * that one sound can overlap itself. Loudness has two independent parts that the mixer multiplies:
 * the volume the game sets goes on the chunk, and the level of the sound's group, or mute, goes on
 * its channels. Sounds are decoded only while the device is open, so open must come before load
 * for anything to be heard. Release forgets all sounds, and close also gives back the device.
 */
#include "platform/sdl_audio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>

namespace tamaruke {

// Maps 0..255 to an amplitude from 0 to 1, clamping values outside. For example, 64 gives about
// 0.5, not a quarter.
double volume_gain(int volume) {
  const int v = std::clamp(volume, 0, 255);
  if (v == 0) return 0.0;
  // 10 * log10(v / 255) dB is a power ratio of v / 255, so the amplitude goes as its root.
  return std::sqrt(static_cast<double>(v) / 255.0);
}

int mixer_volume(int volume) {
  const double gain = volume_gain(volume);
  if (gain <= 0.0) return 0;
  const int level = static_cast<int>(std::lround(gain * MIX_MAX_VOLUME));
  return std::clamp(level, 1, MIX_MAX_VOLUME);
}

// Takes the first idle voice, or else the one started longest ago. The started values are only
// compared with each other, and on a tie the lower index wins.
int pick_voice(const bool busy[voices_per_sound], const std::uint64_t started[voices_per_sound]) {
  for (int i = 0; i < voices_per_sound; ++i)
    if (!busy[i]) return i;
  int oldest = 0;
  for (int i = 1; i < voices_per_sound; ++i)
    if (started[i] < started[oldest]) oldest = i;
  return oldest;
}

// Each step below the top takes off 3 dB: one step down gives about 0.71, two about 0.5. Level 0
// is full silence and not just the next step.
double level_gain(int level) {
  const int l = std::clamp(level, 0, max_sound_level);
  if (l == 0) return 0.0;
  return std::pow(10.0, -3.0 * (max_sound_level - l) / 20.0);
}

int group_channel_volume(const SoundLevels& levels, SoundGroup group) {
  if (levels.muted) return 0;
  const double gain = level_gain(group == SoundGroup::music ? levels.music : levels.effects);
  if (gain <= 0.0) return 0;
  // The lower bound of 1 keeps a level above zero from being rounded down to silence.
  return std::clamp(static_cast<int>(std::lround(gain * MIX_MAX_VOLUME)), 1, MIX_MAX_VOLUME);
}

SoundBank::~SoundBank() { close(); }

// Brings a sound's channels in line with the current levels and with the pause state of its group.
// Called whenever the sound, its group or the levels change.
void SoundBank::apply_level(SoundHandle h) {
  const Entry* e = entry(h);
  if (!e || !open_) return;
  const int v = group_channel_volume(levels_, e->group);
  const bool held = e->group == SoundGroup::music ? paused_music_ : paused_effects_;
  for (int i = 0; i < voices_per_sound; ++i) {
    Mix_Volume(first_channel(h) + i, v);
    // A sound that is moved into a paused group while playing has to stop with it.
    if (held && Mix_Playing(first_channel(h) + i)) Mix_Pause(first_channel(h) + i);
  }
}

void SoundBank::set_group(SoundHandle h, SoundGroup group) {
  Entry* e = entry(h);
  if (!e) return;
  e->group = group;
  apply_level(h);
}

void SoundBank::set_levels(const SoundLevels& levels) {
  levels_ = levels;
  for (int h = 1; h <= static_cast<int>(sounds_.size()); ++h) apply_level(h);
}

// Both flags are absolute: pause(false, true) holds the music and also resumes the effects.
void SoundBank::pause(bool effects, bool music) {
  paused_effects_ = effects;
  paused_music_ = music;
  if (!open_) return;
  for (int h = 1; h <= static_cast<int>(sounds_.size()); ++h) {
    const bool held = sounds_[static_cast<size_t>(h - 1)].group == SoundGroup::music ? music : effects;
    for (int i = 0; i < voices_per_sound; ++i) {
      if (held)
        Mix_Pause(first_channel(h) + i);
      else
        Mix_Resume(first_channel(h) + i);
    }
  }
}

int SoundBank::channel_volume(SoundHandle h) const {
  const Entry* e = entry(h);
  if (!e || !open_) return -1;
  // A volume of -1 only asks and changes nothing. One channel can answer for the sound, since
  // apply_level sets them all alike.
  return Mix_Volume(first_channel(h), -1);
}

int SoundBank::chunk_volume(SoundHandle h) const {
  const Entry* e = entry(h);
  if (!e || !e->chunk) return -1;
  return Mix_VolumeChunk(e->chunk, -1);
}

bool SoundBank::open() {
  if (open_) return true;
  if (!SDL_WasInit(SDL_INIT_AUDIO)) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
    audio_subsystem_ = true;
  }
  // Small buffers keep the shot and jump blips in step with the picture. The
  // sounds are all mono, and chunks are kept in the mixer's format, so a mono
  // mix holds each decoded sound once instead of twice.
  if (Mix_OpenAudio(44100, AUDIO_S16SYS, 1, 1024) != 0) {
    // The audio subsystem is shut down only if this object started it; another user may have had
    // it running before.
    if (audio_subsystem_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
    audio_subsystem_ = false;
    return false;
  }
  Mix_AllocateChannels(static_cast<int>(sounds_.size()) * voices_per_sound);
  open_ = true;
  return true;
}

SoundBank::Entry* SoundBank::entry(SoundHandle h) {
  if (h < 1 || h > static_cast<int>(sounds_.size())) return nullptr;
  return &sounds_[static_cast<size_t>(h - 1)];
}

const SoundBank::Entry* SoundBank::entry(SoundHandle h) const {
  if (h < 1 || h > static_cast<int>(sounds_.size())) return nullptr;
  return &sounds_[static_cast<size_t>(h - 1)];
}

// Loading a handle again replaces its sound but keeps its volume and group. While the device is
// closed the entry is made and true returned, but no chunk is loaded; the sound must be loaded
// again after open.
bool SoundBank::load(SoundHandle h, const char* file) {
  if (h < 1) return true;
  if (h > static_cast<int>(sounds_.size())) {
    sounds_.resize(static_cast<size_t>(h));
    if (open_) Mix_AllocateChannels(h * voices_per_sound);
  }
  // Taken only after the resize, which may move the entries.
  Entry& e = sounds_[static_cast<size_t>(h - 1)];
  if (e.chunk) {
    // The channels must let go of the chunk before it is freed, as they may still be reading its
    // samples.
    for (int i = 0; i < voices_per_sound; ++i) Mix_HaltChannel(first_channel(h) + i);
    Mix_FreeChunk(e.chunk);
    e.chunk = nullptr;
  }
  if (!open_) return true;
  if (!file) return false;
  e.chunk = Mix_LoadWAV(file);
  // A fresh chunk starts at full volume, so the remembered one is put on again.
  if (e.chunk) Mix_VolumeChunk(e.chunk, mixer_volume(e.volume));
  apply_level(h);
  return e.chunk != nullptr;
}

void SoundBank::set_volume(SoundHandle h, int volume) {
  Entry* e = entry(h);
  if (!e) return;
  e->volume = std::clamp(volume, 0, 255);
  if (e->chunk) Mix_VolumeChunk(e->chunk, mixer_volume(e->volume));
}

// Does nothing for a sound with no chunk. The rising play_counter_ stamps each voice that starts,
// which is how pick_voice knows the oldest; a failed start leaves the old stamp.
void SoundBank::play(SoundHandle h, int mode) {
  Entry* e = entry(h);
  if (!e || !e->chunk) return;
  bool busy[voices_per_sound];
  for (int i = 0; i < voices_per_sound; ++i) busy[i] = Mix_Playing(first_channel(h) + i) != 0;
  const int voice = pick_voice(busy, e->started);
  const int channel = first_channel(h) + voice;
  // A restarted voice must begin again from the first sample.
  if (busy[voice]) Mix_HaltChannel(channel);
  if (Mix_PlayChannel(channel, e->chunk, mode == play_loop ? -1 : 0) >= 0)
    e->started[voice] = ++play_counter_;
}

void SoundBank::stop(SoundHandle h) {
  Entry* e = entry(h);
  if (!e || !open_) return;
  for (int i = 0; i < voices_per_sound; ++i) Mix_HaltChannel(first_channel(h) + i);
}

// Paused voices count too, because Mix_Playing does not look at the pause state.
int SoundBank::playing(SoundHandle h) const {
  const Entry* e = entry(h);
  if (!e || !open_) return 0;
  int n = 0;
  for (int i = 0; i < voices_per_sound; ++i) n += Mix_Playing(first_channel(h) + i) != 0;
  return n;
}

bool SoundBank::loaded(SoundHandle h) const {
  const Entry* e = entry(h);
  return e && e->chunk;
}

// Channels are halted before their chunks are freed. Clearing the entries also drops volumes and
// groups, so old handles are unknown until loaded again. The device stays open.
void SoundBank::release() {
  if (open_) Mix_HaltChannel(-1);
  for (Entry& e : sounds_)
    if (e.chunk) Mix_FreeChunk(e.chunk);
  sounds_.clear();
}

void SoundBank::close() {
  // The chunks go first, while the mixer that loaded them is still open. With everything reset
  // below, a second close does nothing and open can be called again.
  release();
  if (open_) Mix_CloseAudio();
  open_ = false;
  if (audio_subsystem_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
  audio_subsystem_ = false;
}

}  // namespace tamaruke
