// Replay files: everything a run reads from the machine, so the run can be
// played again pass for pass. Plain text, one item a line:
//
//   tamaruke-replay 1
//   game 1.1.0               (older files say 1.1; both play the same)
//   start stage 1            (or: start session)
//   seed 1234
//   check-every 60
//   passes 600
//   records progress 000...  (eight lines: the record files as read at start-up)
//   input 120 0x00           (COUNT passes with this input; bit 0x100 is Z held)
//   clock 16 17 17*2 ...     (clock readings as differences, D*N = N times D)
//   check 60 0123456789abcdef
//   leave 900                (the player left the stage before pass 900)
//   end
// A file with leave lines says "tamaruke-replay 2"; others stay at 1, so
// every file made before leaving existed reads as it always did.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/records_state.h"
#include "version.h"

namespace tamaruke {

struct GameState;

inline constexpr int replay_format_version = 1;
// The format of files that hold leave lines.
inline constexpr int replay_format_with_leaves = 2;
inline constexpr const char* game_version = TAMARUKE_VERSION;

// The input value of a pass: the mask read_input returned, plus Z held.
inline constexpr int replay_z_held = 0x100;
inline constexpr int replay_max_input = 0x1FF;
// Bounds on what a file may ask for.
inline constexpr int replay_max_passes = 60 * 60 * 60 * 24;  // a day of play
inline constexpr int replay_max_stage = 15;
inline constexpr int replay_max_check_every = 60 * 60 * 10;
inline constexpr int replay_max_clock_reads_per_pass = 8;
inline constexpr std::size_t replay_max_line = 4096;
// A file may hold this much before its passes line, and this much more for
// every pass it claims: room for a change of input, eight clock readings and
// a check on every pass, so a whole day of play always reads.
inline constexpr std::size_t replay_max_header_bytes = 64u << 10;
inline constexpr std::size_t replay_max_bytes_per_pass = 256;

struct ReplayCheck {
  int pass = 0;
  std::uint64_t hash = 0;
};

struct Replay {
  std::string game = game_version;
  int stage = 0;  // 0: a whole session from start-up
  std::uint64_t seed = 1;
  int check_every = 60;
  RecordsState records;  // only the digit arrays matter
  std::vector<int> inputs;        // one per pass
  std::vector<int> clock;         // every clock reading, in order
  std::vector<ReplayCheck> checks;  // ascending passes
  // Passes before which the player left the stage from the pause menu
  // (leave_stage), ascending.
  std::vector<int> leaves;
  int passes() const { return static_cast<int>(inputs.size()); }
};

// A hash of the whole game state, byte for byte (64-bit FNV-1a).
std::uint64_t state_hash(const GameState& g);

// The file's text. Always parses back to the same Replay.
std::string format_replay(const Replay& r);
// The clock lines of readings from `from` on, each a step from `prev` (which
// ends as the last reading): the part of the format a recording streamed to
// disk writes as it goes.
void append_clock_lines(std::string& out, const std::vector<int>& clock, std::size_t from, long long& prev);

// Strict: any line out of place, number out of range, missing item or
// missing end fails with a message naming the line ("line 12: ...").
bool parse_replay(const std::string& text, Replay& out, std::string& error);

// Reads and parses a file; messages start with the file name.
bool load_replay(const std::string& file, Replay& out, std::string& error);
bool save_replay(const std::string& file, const Replay& r, std::string& error);

}  // namespace tamaruke
