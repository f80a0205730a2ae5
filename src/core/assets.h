// The game's data files: the twelve tile sheets and the seventeen sounds, in
// the order they are loaded at start-up. Shared by the game and the data
// generator so both agree on names and geometry.
#pragma once

#include <cstdint>

namespace tamaruke {

enum class Sheet : int {
  map,    // 8x8 autotiled terrain
  map4,   // 32x32 pickups and scenery
  map5,   // 100x100 goal, clouds, generic backgrounds
  map6,   // 64x64 stage icons, floating life count
  map7,   // 200x300 large background props
  map8,   // 64x64 title, record panel, tally, captions
  obu,    // 32x48 player, enemies, puffs
  hoka,   // 16x16 small sprites, bullets, effects
  suuji,  // 16x16 digits and display icons
  kikai,  // 100x100 machines, block layout, fade cover
  bteki,  // 100x100 bosses
  mado,   // 200x200, loaded but never drawn
};

inline constexpr int sheet_count = 12;

struct SheetInfo {
  const char* file;
  int count;
  int per_row;
  int rows;
  int tile_w;
  int tile_h;
};

inline constexpr SheetInfo sheet_table[sheet_count] = {
    {"map.bmp", 1200, 40, 30, 8, 8},       {"map4.bmp", 1200, 20, 60, 32, 32},
    {"map5.bmp", 400, 10, 40, 100, 100},   {"map6.bmp", 100, 10, 10, 64, 64},
    {"map7.bmp", 50, 5, 10, 200, 300},     {"map8.bmp", 120, 10, 12, 64, 64},
    {"obu.bmp", 600, 30, 20, 32, 48},      {"hoka.bmp", 400, 20, 20, 16, 16},
    {"suuji.bmp", 100, 10, 10, 16, 16},    {"kikai.bmp", 110, 10, 11, 100, 100},
    {"bteki.bmp", 100, 10, 10, 100, 100},  {"mado.bmp", 36, 6, 6, 200, 200},
};

constexpr const SheetInfo& sheet_info(Sheet s) { return sheet_table[static_cast<int>(s)]; }

// Every sheet uses pure magenta as its transparent colour.
inline constexpr std::uint8_t colour_key_r = 255, colour_key_g = 0, colour_key_b = 255;

enum class Sound : int {
  cursor18,      // goal tally ticks, crumbling blocks, droppers
  pi65,          // player shot
  pi21,          // switches, panels, springs
  hit_p07,       // player hurt
  pi32,          // enemy and boss fire
  push13_c,      // walker landing, ring volleys
  pyoro25,       // shot hits an enemy or the boss
  jump00,        // jump
  pi77,          // pickup
  pyoro05,       // enemy bodies breaking blocks
  takenoko16,    // select screen and ending tune
  takenoko14,    // stage tune
  takenoko17,    // stage tune
  takenoko12,    // stage tune
  takenoko20,    // stage-clear jingle
  takenoko18,    // stage tune
  takenoko22,    // stage tune
};

inline constexpr int sound_count = 17;

struct SoundInfo {
  const char* file;
  int volume;  // 0..255, see set_volume
};

inline constexpr SoundInfo sound_table[sound_count] = {
    {"cursor18.wav", 1},    {"pi65.wav", 1},        {"pi21.wav", 1},
    {"hit_p07.wav", 1},     {"pi32.wav", 1},        {"push13_c.wav", 1},
    {"pyoro25.wav", 1},     {"jump00.wav", 1},      {"pi77.wav", 1},
    {"pyoro05.wav", 1},     {"takenoko16.wav", 60}, {"takenoko14.wav", 60},
    {"takenoko17.wav", 60}, {"takenoko12.wav", 15}, {"takenoko20.wav", 90},
    {"takenoko18.wav", 60}, {"takenoko22.wav", 60},
};

constexpr const SoundInfo& sound_info(Sound s) { return sound_table[static_cast<int>(s)]; }

// The six looping tunes; "stop the tunes" stops exactly these.
inline constexpr Sound looping_tunes[6] = {Sound::takenoko16, Sound::takenoko14, Sound::takenoko17,
                                           Sound::takenoko12, Sound::takenoko18, Sound::takenoko22};

}  // namespace tamaruke
