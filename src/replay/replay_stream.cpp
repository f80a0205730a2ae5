/*
 * Keeps a replay on disk while it is being recorded and reads back one that stopped early. flush
 * turns what the Replay in memory gained since the last call into lines, with the done counters
 * marking its place in each list, then writes the pass count into the header. append extends the
 * file at end_, while patch overwrites bytes inside it at offsets noted when the header was built.
 * open comes first, and finish or discard ends the stream.
 */
#include "replay/replay_stream.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstring>

#include "platform/file_places.h"

namespace tamaruke {

namespace {

// Wide enough for any pass count the reader accepts; the spaces after the
// number are read as nothing.
constexpr std::size_t passes_field = 10;

// Padding to a constant width lets a new count overwrite the old one without moving the bytes
// behind it: 180 becomes its three digits and seven spaces.
std::string passes_text(int passes) {
  std::string s = std::to_string(passes);
  s.resize(passes_field, ' ');
  return s;
}

std::string_view first_word(std::string_view line) {
  const std::size_t space = line.find(' ');
  return space == std::string_view::npos ? line : line.substr(0, space);
}

}  // namespace

ReplayStream::~ReplayStream() {
  if (fd_ >= 0) ::close(fd_);
}

bool ReplayStream::open(const std::string& file, std::string& error) {
  file_ = file;
  // O_TRUNC leaves an empty file, which end_ starting at 0 counts on. With O_NONBLOCK, opening a
  // FIFO that has no reader fails at once instead of hanging the game.
  fd_ = ::open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NONBLOCK, 0644);
  if (fd_ < 0) {
    error = file + ": cannot write (" + std::strerror(errno) + ")";
    return false;
  }
  return true;
}

bool ReplayStream::append(const std::string& text, std::string& error) {
  std::size_t done = 0;
  while (done < text.size()) {
    // pwrite takes its own offset, so patches made in between do not shift the next append. A
    // short write goes on from done; a return of 0 sets no errno, hence EIO below.
    const ssize_t n = ::pwrite(fd_, text.data() + done, text.size() - done, static_cast<off_t>(end_ + done));
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      error = file_ + ": cannot write (" + std::strerror(n < 0 ? errno : EIO) + ")";
      return false;
    }
    done += static_cast<std::size_t>(n);
  }
  end_ += text.size();
  return true;
}

bool ReplayStream::patch(std::size_t offset, const std::string& text, std::string& error) {
  if (::pwrite(fd_, text.data(), text.size(), static_cast<off_t>(offset)) != static_cast<ssize_t>(text.size())) {
    error = file_ + ": cannot write (" + std::strerror(errno) + ")";
    return false;
  }
  return true;
}

bool ReplayStream::flush(const Replay& r, std::string& error) {
  if (fd_ < 0) return false;
  std::string out;
  if (!header_) {
    // The header as format_replay writes it, with room for the pass count.
    Replay head;
    head.game = r.game;
    head.stage = r.stage;
    head.seed = r.seed;
    head.check_every = r.check_every;
    head.records = r.records;
    const std::string usual = format_replay(head);
    // The + 1 steps over the line break that the search matched. Since this text is appended at
    // offset 0, positions in it are also positions in the file.
    const std::size_t passes_line = usual.find("\npasses ") + 1;
    const std::size_t records_line = usual.find("\nrecords ") + 1;
    out = usual.substr(0, passes_line) + "passes " + passes_text(0) + "\n" +
          usual.substr(records_line, usual.rfind("end\n") - records_line);
    version_at_ = std::strlen("tamaruke-replay ");
    passes_at_ = passes_line + std::strlen("passes ");
    header_ = true;
  }
  const int passes = r.passes();
  char buf[64];
  // Equal inputs in a row share one line: 1, 1, 1, 0 gives "input 3 0x01" and "input 1 0x00". A
  // run that spans two flushes is split, and its parts add up to the same passes.
  for (int i = passes_done_; i < passes;) {
    int j = i;
    while (j < passes && r.inputs[static_cast<std::size_t>(j)] == r.inputs[static_cast<std::size_t>(i)]) ++j;
    std::snprintf(buf, sizeof buf, "input %d 0x%02x\n", j - i, static_cast<unsigned>(r.inputs[static_cast<std::size_t>(i)]));
    out += buf;
    i = j;
  }
  append_clock_lines(out, r.clock, clock_done_, clock_prev_);
  for (; checks_done_ < r.checks.size() && r.checks[checks_done_].pass <= passes; ++checks_done_) {
    std::snprintf(buf, sizeof buf, "check %d %016llx\n", r.checks[checks_done_].pass,
                  static_cast<unsigned long long>(r.checks[checks_done_].hash));
    out += buf;
  }
  // A leave noted for the coming pass waits for the flush that holds that pass.
  const std::size_t leaves_before = leaves_done_;
  for (; leaves_done_ < r.leaves.size() && r.leaves[leaves_done_] <= passes; ++leaves_done_)
    out += "leave " + std::to_string(r.leaves[leaves_done_]) + "\n";
  if (!append(out, error)) return false;
  // Done once, at the first leave written, and ahead of the sync so that it is durable before the
  // count. The number is overwritten in place, so it needs as many digits as the old one.
  if (leaves_done_ > leaves_before && !leaves_seen_) {
    if (!patch(version_at_, std::to_string(replay_format_with_leaves), error)) return false;
    leaves_seen_ = true;
  }
  // The lines first, then the count that names them.
  if (::fdatasync(fd_) != 0) {
    error = file_ + ": cannot write (" + std::strerror(errno) + ")";
    return false;
  }
  if (passes != passes_done_) {
    if (!patch(passes_at_, passes_text(passes), error)) return false;
    if (::fdatasync(fd_) != 0) {
      error = file_ + ": cannot write (" + std::strerror(errno) + ")";
      return false;
    }
  }
  passes_done_ = passes;
  clock_done_ = r.clock.size();
  return true;
}

bool ReplayStream::finish(const Replay& r, std::string& error) {
  if (fd_ < 0) return false;
  ::close(fd_);
  fd_ = -1;
  const std::string text = format_replay(r);
  std::string why;
  if (!write_file_atomically(file_, text.data(), text.size(), &why)) {
    error = file_ + ": cannot write (" + why + ")";
    return false;
  }
  return true;
}

void ReplayStream::discard() {
  if (fd_ >= 0) ::close(fd_);
  fd_ = -1;
  // finish does not clear file_, so calling discard after it would delete the finished replay.
  if (!file_.empty()) ::unlink(file_.c_str());
}

bool parse_cut_short_replay(const std::string& text, Replay& out, std::string& error) {
  if (parse_replay(text, out, error)) return true;
  const std::string strict = error;
  long long passes = -1, inputs = 0;
  std::string kept;
  std::size_t at = 0;
  // A last line without its line end is a write the cut caught halfway.
  while (at < text.size()) {
    const std::size_t end = text.find('\n', at);
    if (end == std::string::npos) break;
    const std::string_view line(text.data() + at, end - at);
    const std::string_view word = first_word(line);
    if (word == "end") break;
    if (word == "passes" && passes < 0) {
      const std::string_view v = line.substr(line.find(' ') + 1);
      long long n = 0;
      const auto [p, ec] = std::from_chars(v.data(), v.data() + v.size(), n);
      if (ec != std::errc()) break;
      passes = n;
    } else if (word == "input") {
      // Past the count: the lines of a flush that did not finish.
      const std::string_view v = line.substr(line.find(' ') + 1);
      long long n = 0;
      const auto [p, ec] = std::from_chars(v.data(), v.data() + v.size(), n);
      // With a count of 120 and runs of 60, 60 and 60, the third would make 180 and ends the loop.
      // flush writes input lines ahead of the clock, check and leave lines of the same batch, so
      // stopping here drops those too.
      if (passes < 0 || ec != std::errc() || n < 1 || inputs + n > passes) break;
      inputs += n;
    }
    kept.append(text, at, end - at + 1);
    at = end + 1;
  }
  // The runs kept must add up to exactly the count. A missing count, or a count of 0, is refused
  // as well.
  if (passes < 1 || inputs != passes) {
    error = strict;
    return false;
  }
  kept += "end\n";
  if (!parse_replay(kept, out, error)) {
    error = strict;
    return false;
  }
  return true;
}

bool load_replay_or_cut_short(const std::string& file, Replay& out, std::string& error, std::string& note) {
  note.clear();
  if (load_replay(file, out, error)) return true;
  // Matches the wording of the message, so changing that text in the reader would switch this
  // fallback off.
  if (error.find("no end line") == std::string::npos) return false;
  std::string text, why;
  // The same bound as a whole file: its header and the most a day of passes may take.
  const std::size_t most = replay_max_header_bytes + static_cast<std::size_t>(replay_max_passes) * replay_max_bytes_per_pass;
  if (read_regular_file(file, most, text, why) != ReadStatus::ok) return false;
  std::string unused;
  if (!parse_cut_short_replay(text, out, unused)) return false;
  note = file + ": cut short (no end line): playing the " + std::to_string(out.passes()) +
         " passes recorded before it stopped";
  error.clear();
  return true;
}

}  // namespace tamaruke
