// A recording that goes to disk while it is being made, so a crash or kill
// of the game loses at most the last second of it.
//
// While recording, the file holds the usual header with the pass count in a
// field of fixed width, then what each flush adds: the input lines of the
// passes since the last flush, the clock readings they made, their check
// and leave lines. Every flush appends its lines, makes them durable, and
// only then writes the new pass count into the header, so the count never
// names a pass whose lines are not on disk. The reader takes such lines in
// any order. When the recording ends normally the file is replaced by the
// usual form (format_replay), byte for byte what a recording kept in memory
// gives. A file that was cut off has no end line: the strict reader says it
// ends early, and read_cut_short_replay plays it to its last flush.
#pragma once

#include <cstddef>
#include <string>

#include "replay/replay.h"

namespace tamaruke {

class ReplayStream {
 public:
  ReplayStream() = default;
  ReplayStream(const ReplayStream&) = delete;
  ReplayStream& operator=(const ReplayStream&) = delete;
  ~ReplayStream();

  // Creates (or empties) the file; false with a message naming it.
  bool open(const std::string& file, std::string& error);
  bool is_open() const { return fd_ >= 0; }
  // Appends what r gained since the last flush and makes it durable. The
  // first flush writes the header (the records as read at start-up).
  bool flush(const Replay& r, std::string& error);
  // Replaces the stream with the finished file in its usual form.
  bool finish(const Replay& r, std::string& error);
  // Removes the file (nothing was played).
  void discard();
  int passes_on_disk() const { return passes_done_; }

 private:
  bool append(const std::string& text, std::string& error);
  bool patch(std::size_t offset, const std::string& text, std::string& error);

  std::string file_;
  int fd_ = -1;
  bool header_ = false;
  std::size_t version_at_ = 0, passes_at_ = 0, end_ = 0;
  int passes_done_ = 0;
  std::size_t clock_done_ = 0, checks_done_ = 0, leaves_done_ = 0;
  long long clock_prev_ = 0;
  bool leaves_seen_ = false;
};

// The replay a cut-off recording holds up to its last flush: what its pass
// count names, with the clock readings and checks of those passes. False
// (with the strict reader's message) when the text is no such recording.
bool parse_cut_short_replay(const std::string& text, Replay& out, std::string& error);

// load_replay, and for a recording that was cut off, the passes it holds;
// note then says so (naming the file). Messages start with the file name.
bool load_replay_or_cut_short(const std::string& file, Replay& out, std::string& error, std::string& note);

}  // namespace tamaruke
