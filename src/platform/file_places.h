// Where the game's files live. Shipped data (sheets, sounds, stage maps) is
// read from the user directory first and then from the data directory, so a
// player can replace any of them by dropping a file of the same name into the
// user directory; everything the game writes (records, the world-turn
// picture, settings) goes to the user directory only. Configured once at
// start-up; unconfigured, both places are the working directory.
//
// Resolved paths are kept, so asking again for the same name during play
// builds nothing and allocates nothing.
#pragma once

#include <cstddef>
#include <string>

namespace tamaruke {

// Empty strings mean the working directory.
void configure_file_places(const std::string& data_dir, const std::string& user_dir);
const std::string& data_directory();
const std::string& user_directory();

// A bare file name the game uses: no '/', no "..", not empty.
bool valid_file_name(const char* name);

// Path to open a shipped file: the user directory's copy when it holds one
// as a regular file, otherwise the data directory's (which may be missing).
// Empty for an invalid name. Looked up afresh each time, since the player's
// copy may come and go between runs of the same process (tests).
std::string data_file(const char* name);
// What a backend opens for a file name the game hands it: a shipped name
// goes through data_file; a path (the scratch picture, which the game places
// itself, or a test's file) is taken as it is.
std::string open_path(const char* file);
// Path to write (and read back) a user file; empty for an invalid name. The
// result stays valid until the next configure_file_places.
const std::string& user_file(const char* name);

// The player's files (records, settings, the scratch picture) are only ever
// regular files: a FIFO would hang the game, a device or directory is not
// ours to read or replace. Reading opens without blocking and checks what
// was opened.
enum class ReadStatus { ok, missing, refused };
// Reads the whole regular file at path, at most max_bytes + 1 bytes (one past
// the limit tells the caller it is too large). missing: nothing there;
// refused: something that is not a regular file, or an error, with why set.
ReadStatus read_regular_file(const std::string& path, std::size_t max_bytes, std::string& out, std::string& why);
// True when path names a regular file (through symlinks); false and why set
// when something else stands there; false with why empty when it is missing.
bool is_regular_file(const std::string& path, std::string& why);
// Says "tamaruke: PATH: WHY" on the terminal, once for each path and reason.
void tell_file_problem(const std::string& path, const std::string& why);

// Replaces the file at path with size bytes of data so that a crash or power
// cut leaves either the old or the new contents: the bytes go to
// "<target>.tmp" first, are flushed to disk, renamed over the target, and
// then the directory itself is flushed. A symlink stays a symlink: the write
// goes to the file it points at, in that file's directory, but only when that
// is a regular file (or nothing yet) in a directory the game may write; a
// FIFO, device or directory at the end of the path is refused, never
// replaced. False (old file untouched) when it cannot write, with the reason
// in why when given. Not durable: no flush to disk, for a scratch file that
// only has to be whole, not to outlive a power cut.
bool write_file_atomically(const std::string& path, const char* data, std::size_t size, std::string* why = nullptr,
                           bool durable = true);
// The temporary file write_file_atomically uses for path (following a symlink).
std::string atomic_temp_of(const std::string& path);
// Where a write to path lands (the end of its symlink chain), with the checks
// write_file_atomically makes; empty and why set when it would be refused.
std::string checked_write_target(const std::string& path, std::string& why);
// Flushes a directory's entries to disk (after a rename in it).
void flush_directory_of(const std::string& path);
// Writes the bytes to path, which must not exist or be a regular file (a
// leftover), flushed to disk; false with why on failure (nothing left behind).
bool write_fresh_file(const std::string& path, const char* data, std::size_t size, std::string& why,
                      bool durable = true);

// Joins a directory (empty: working directory) and a name.
std::string join_path(const std::string& dir, const char* name);

}  // namespace tamaruke
