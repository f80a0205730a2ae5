/*
 * Turns a Replay into text and back, and hashes a game state for the check lines. Reading runs one
 * Parser over a LineSource, which is either a string or an open file: the header lines come in a
 * fixed order, then input, clock, leave and check lines may mix until the end line. The passes
 * line comes before the bulk of the data because it sets how much of everything may follow.
 * Parsing stops at the first error. Writing builds the whole text in memory before a file is
 * opened.
 */
#include "replay/replay.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <limits>
#include <sstream>
#include <string_view>

#include "core/game_state.h"
#include "core/stage_state.h"
#include "records/records.h"

namespace tamaruke {

static_assert(replay_max_stage == stage_count, "a replay starts on one of the stages");

namespace {

// The order here must match record_names, since one index picks both the array and its name. Index
// 0 is also the one record_digits gives a different length.
int* record_array(RecordsState& r, int i) {
  int* arrays[] = {r.progress_digits, r.best_tokens,  r.best_life,    r.best_time_1,
                   r.best_time_10,    r.best_time_100, r.best_kills_1, r.best_kills_10};
  return arrays[i];
}
// The cast only borrows the table above; the pointer handed out is const again.
const int* record_array(const RecordsState& r, int i) { return record_array(const_cast<RecordsState&>(r), i); }

constexpr const char* record_names[] = {"progress", "tokens", "life", "time1", "time10", "time100", "kills1", "kills10"};
constexpr int record_lines = 8;
int record_digits(int i) { return i == 0 ? progress_file_digits : record_file_digits; }

// For a replay within the format's bounds a token takes at most 21 characters with its space
// (-4294967295*41472000), so 24 of them stay far below replay_max_line.
constexpr int clock_tokens_per_line = 24;

// The pieces are views into the line and go stale when the source reads its next one, so the
// parser copies what it keeps. Runs of spaces give no empty words.
std::vector<std::string_view> words(std::string_view line) {
  std::vector<std::string_view> out;
  size_t i = 0;
  while (i < line.size()) {
    while (i < line.size() && line[i] == ' ') ++i;
    const size_t start = i;
    while (i < line.size() && line[i] != ' ') ++i;
    if (i > start) out.push_back(line.substr(start, i - start));
  }
  return out;
}

// Decimal, or hex with 0x; no sign unless allowed, nothing trailing.
template <typename T>
bool number(std::string_view s, T& v, bool hex_ok = false) {
  int base = 10;
  // A bare 0x is too short for this branch; it is read as decimal, stops at the x and fails as
  // text left over.
  if (hex_ok && s.size() > 2 && s[0] == '0' && s[1] == 'x') {
    base = 16;
    s.remove_prefix(2);
  }
  if (s.empty() || s[0] == '+') return false;
  auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), v, base);
  // Both tests are needed: ec catches a value that does not fit T, and p catches a tail, as in
  // 12a, which stops at the a. A minus passes when T is signed, so callers check the range
  // themselves.
  return ec == std::errc() && p == s.data() + s.size();
}

// Takes lower-case digits only, as format_replay writes them. Exactly 16 digits of 4 bits fill the
// 64 bits, so the shift loses nothing.
bool hash16(std::string_view s, std::uint64_t& v) {
  if (s.size() != 16) return false;
  v = 0;
  for (char c : s) {
    int d = (c >= '0' && c <= '9') ? c - '0' : (c >= 'a' && c <= 'f') ? c - 'a' + 10 : -1;
    if (d < 0) return false;
    v = (v << 4) | static_cast<std::uint64_t>(d);
  }
  return true;
}

// Hands the parser one line at a time, so a long file is never held whole.
// A line longer than the parser takes comes back cut to replay_max_line + 2
// characters, which is still too long for it.
class LineSource {
 public:
  virtual ~LineSource() = default;
  // False at the end of the text; bytes() counts what has been taken so far.
  virtual bool line(std::string_view& out) = 0;
  // line() gives false at the end and may do so after a read error too; this tells the two apart.
  virtual bool failed() const { return false; }
  std::size_t bytes() const { return bytes_; }

 protected:
  std::size_t bytes_ = 0;
};

// Hands out views straight into the string it was made with, which must outlive it and stay
// unchanged.
class TextLines : public LineSource {
 public:
  explicit TextLines(const std::string& text) : text_(text) {}
  bool line(std::string_view& out) override {
    if (pos_ >= text_.size()) return false;
    size_t end = text_.find('\n', pos_);
    if (end == std::string::npos) end = text_.size();
    out = std::string_view(text_.data() + pos_, std::min(end - pos_, replay_max_line + 2));
    // Counts the whole line, even what was cut off, and its newline only if there is one: "a\nend"
    // adds 2, then 3.
    bytes_ += end - pos_ + (end < text_.size() ? 1 : 0);
    pos_ = end + 1;
    return true;
  }

 private:
  const std::string& text_;
  size_t pos_ = 0;
};

class FileLines : public LineSource {
 public:
  explicit FileLines(std::FILE* f) : f_(f) {}
  bool line(std::string_view& out) override {
    line_.clear();
    // An empty line and the end of the file both leave line_ empty. This flag tells them apart,
    // and lets a last line without a newline through.
    bool any = false;
    for (;;) {
      const int c = std::getc(f_);
      if (c == EOF) {
        if (std::ferror(f_)) failed_ = true;
        break;
      }
      any = true;
      ++bytes_;
      if (c == '\n') break;
      // Beyond the limit characters are still read and counted but not kept, so one endless line
      // cannot fill memory.
      if (line_.size() < replay_max_line + 2) line_.push_back(static_cast<char>(c));
    }
    out = line_;
    return any;
  }
  bool failed() const override { return failed_; }

 private:
  std::FILE* f_;
  std::string line_;
  bool failed_ = false;
};

// Good for one run. The Replay must come in fresh, because inputs, readings, leaves and checks are
// appended to it, and error must be empty, because any text in it counts as a failure.
class Parser {
 public:
  Parser(LineSource& lines, Replay& out, std::string& error) : lines_(lines), r_(out), error_(error) {}

  bool run() {
    std::vector<std::string_view> w;
    if (!next(w) || w.size() != 2 || w[0] != "tamaruke-replay") return fail("not a replay file");
    int version = 0;
    if (!number(w[1], version) || (version != replay_format_version && version != replay_format_with_leaves))
      return fail("unknown replay format version " + std::string(w[1]));
    if (!next(w) || w.size() != 2 || w[0] != "game") return fail("expected: game VERSION");
    if (w[1].size() > 32) return fail("game version too long");
    r_.game = std::string(w[1]);
    if (!next(w) || w.size() < 2 || w[0] != "start") return fail("expected: start session | start stage N");
    // The empty branch below is the accepting one for a stage: number() has already stored N in
    // r_.stage while testing it.
    if (w[1] == "session" && w.size() == 2) {
      r_.stage = 0;
    } else if (w[1] == "stage" && w.size() == 3 && number(w[2], r_.stage) && r_.stage >= 1 &&
               r_.stage <= replay_max_stage) {
    } else {
      return fail("expected: start session | start stage 1.." + std::to_string(replay_max_stage));
    }
    if (!next(w) || w.size() != 2 || w[0] != "seed" || !number(w[1], r_.seed)) return fail("expected: seed N");
    if (!next(w) || w.size() != 2 || w[0] != "check-every" || !number(w[1], r_.check_every) ||
        r_.check_every < 1 || r_.check_every > replay_max_check_every)
      return fail("expected: check-every 1.." + std::to_string(replay_max_check_every));
    int passes = 0;
    if (!next(w) || w.size() != 2 || w[0] != "passes" || !number(w[1], passes) || passes < 1 ||
        passes > replay_max_passes)
      return fail("expected: passes 1.." + std::to_string(replay_max_passes));
    // From here on the file may only be as long as its passes can fill.
    max_bytes_ = replay_max_header_bytes + static_cast<std::size_t>(passes) * replay_max_bytes_per_pass;
    for (int i = 0; i < record_lines; ++i) {
      if (!next(w) || w.size() != 3 || w[0] != "records" || w[1] != record_names[i])
        return fail(std::string("expected: records ") + record_names[i] + " DIGITS");
      // Must come before the digit loop, which reads w[2] and fills the array by this same count.
      if (static_cast<int>(w[2].size()) != record_digits(i))
        return fail("expected " + std::to_string(record_digits(i)) + " digits");
      int* a = record_array(r_.records, i);
      for (int k = 0; k < record_digits(i); ++k) {
        const char c = w[2][static_cast<size_t>(k)];
        if (c < '0' || c > '9') return fail("not a digit in records");
        a[k] = c - '0';
      }
    }
    r_.inputs.reserve(static_cast<size_t>(passes));
    const long long max_clock = static_cast<long long>(passes) * replay_max_clock_reads_per_pass;
    // Two readings of an int clock are never further apart than this, and
    // within it the running sum below cannot overflow.
    constexpr long long max_clock_step = 0xFFFFFFFFll;
    long long clock_now = 0;
    bool ended = false;
    while (next(w)) {
      if (w[0] == "end" && w.size() == 1) {
        ended = true;
        break;
      }
      if (w[0] == "input") {
        int count = 0, mask = 0;
        if (w.size() != 3 || !number(w[1], count) || count < 1 || !number(w[2], mask, true) || mask < 0 ||
            mask > replay_max_input)
          return fail("expected: input COUNT MASK (mask 0..0x1ff)");
        // Compared by subtraction because adding a huge count to the passes so far could overflow
        // an int. With 590 of 600 passes filled, a count of 10 is the most that fits.
        if (count > passes - r_.passes()) return fail("more input than the " + std::to_string(passes) + " passes");
        r_.inputs.insert(r_.inputs.end(), static_cast<size_t>(count), mask);
      } else if (w[0] == "clock") {
        if (w.size() < 2) return fail("expected: clock DELTA...");
        for (size_t i = 1; i < w.size(); ++i) {
          std::string_view t = w[i];
          long long delta = 0, repeat = 1;
          if (const size_t star = t.find('*'); star != std::string_view::npos) {
            if (!number(t.substr(star + 1), repeat) || repeat < 1) return fail("bad clock repeat");
            t = t.substr(0, star);
          }
          if (!number(t, delta)) return fail("bad clock reading");
          if (delta < -max_clock_step || delta > max_clock_step) return fail("clock reading out of range");
          // Tested before anything is pushed, so a token such as 0*9000000000 is refused at once
          // instead of filling memory.
          if (repeat > max_clock - static_cast<long long>(r_.clock.size()))
            return fail("more clock readings than the passes allow");
          // Turns steps back into readings: "clock 16 17*2" gives 16, 33, 50. The sum carries over
          // from one clock line to the next, so where the lines break makes no difference.
          for (long long k = 0; k < repeat; ++k) {
            clock_now += delta;
            if (clock_now < std::numeric_limits<int>::min() || clock_now > std::numeric_limits<int>::max())
              return fail("clock reading out of range");
            r_.clock.push_back(static_cast<int>(clock_now));
          }
        }
      } else if (w[0] == "leave") {
        int pass = 0;
        if (w.size() != 2 || !number(w[1], pass) || pass < 1 || pass > passes)
          return fail("expected: leave PASS (1.." + std::to_string(passes) + ")");
        // Passes must rise because play_replay keeps a single index into the leaves and moves it
        // only when that pass comes up; an earlier pass after a later one would hold up all the
        // rest.
        if (!r_.leaves.empty() && pass <= r_.leaves.back()) return fail("leave lines out of order");
        r_.leaves.push_back(pass);
      } else if (w[0] == "check") {
        ReplayCheck c;
        if (w.size() != 3 || !number(w[1], c.pass) || c.pass < 1 || c.pass > passes || !hash16(w[2], c.hash))
          return fail("expected: check PASS HASH (16 hex digits)");
        // Playback matches at most one check per pass, so even a repeated pass would leave its
        // index stuck there.
        if (!r_.checks.empty() && c.pass <= r_.checks.back().pass) return fail("checks out of order");
        r_.checks.push_back(c);
      } else {
        return fail("unknown line");
      }
    }
    // The loop also ends when next() refuses a line; that message must win over the missing end
    // line.
    if (!error_.empty()) return false;
    if (!ended) return fail_at(line_no_, "file ends early (no end line)");
    // Blank lines may follow the end line. next() can also be false here because of a bad line,
    // hence the second look at error_.
    if (next(w)) return fail("text after the end line");
    if (!error_.empty()) return false;
    // Only too little input can show up here, as too much was refused at its input line.
    if (r_.passes() != passes)
      return fail_at(line_no_, "input for " + std::to_string(r_.passes()) + " of " + std::to_string(passes) +
                                   " passes");
    return true;
  }

 private:
  // The next non-blank line, split; false at the end of the text or on a bad line.
  bool next(std::vector<std::string_view>& w) {
    std::string_view line;
    while (lines_.line(line)) {
      // Blank lines count as well, so the number in a message matches the line in an editor.
      ++line_no_;
      if (lines_.bytes() > max_bytes_) return fail("file too large for its passes");
      // Allows for CRLF line ends, and is why sources keep two characters over the limit: a full
      // 4096 plus the \r passes, while a longer line cut to 4098 still has at least 4097 left.
      if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
      if (line.size() > replay_max_line) return fail("line too long");
      for (char c : line)
        if (static_cast<unsigned char>(c) < 0x20 || static_cast<unsigned char>(c) > 0x7E)
          return fail("unexpected character");
      w = words(line);
      if (!w.empty()) return true;
    }
    if (lines_.failed()) return fail("cannot read");
    return false;
  }
  bool fail(const std::string& why) { return fail_at(line_no_, why); }
  bool fail_at(int line, const std::string& why) {
    // The first message stays. When next() has refused a line, the caller's own "expected: ..."
    // arrives second and changes nothing.
    if (error_.empty()) error_ = line > 0 ? "line " + std::to_string(line) + ": " + why : why;
    return false;
  }

  LineSource& lines_;
  Replay& r_;
  std::string& error_;
  std::size_t max_bytes_ = replay_max_header_bytes;
  int line_no_ = 0;
};

}  // namespace

// Takes in the object's bytes as they lie in memory, so the hash depends on the layout of
// GameState: adding or moving a field can make the checks in existing replays fail. The order of
// xor and multiply matters in the same way.
std::uint64_t state_hash(const GameState& g) {
  const auto* p = reinterpret_cast<const unsigned char*>(&g);
  std::uint64_t h = 14695981039346656037ull;
  for (size_t i = 0; i < sizeof(GameState); ++i) {
    h ^= p[i];
    h *= 1099511628211ull;
  }
  return h;
}

// Folds equal steps into one token: readings 16, 33, 50, 50 with prev 0 become "clock 16 17*2 0".
// Each call ends its last line, and prev carries the state to the next call, so a caller can write
// the readings in batches. With nothing from `from` on, both out and prev stay as they are.
void append_clock_lines(std::string& out, const std::vector<int>& clock, std::size_t from, long long& prev) {
  int on_line = 0;
  for (std::size_t i = from; i < clock.size();) {
    // Widened first, since two ints can lie further apart than an int can hold.
    const long long delta = static_cast<long long>(clock[i]) - prev;
    std::size_t j = i + 1;
    long long p = clock[i];
    while (j < clock.size() && static_cast<long long>(clock[j]) - p == delta) p = clock[j++];
    out += on_line == 0 ? "clock" : "";
    out += " " + std::to_string(delta);
    if (j - i > 1) out += "*" + std::to_string(j - i);
    if (++on_line == clock_tokens_per_line) {
      out += "\n";
      on_line = 0;
    }
    prev = p;
    i = j;
  }
  if (on_line) out += "\n";
}

std::string format_replay(const Replay& r) {
  std::string out;
  char buf[64];
  out += "tamaruke-replay " +
         std::to_string(r.leaves.empty() ? replay_format_version : replay_format_with_leaves) + "\n";
  out += "game " + r.game + "\n";
  out += r.stage > 0 ? "start stage " + std::to_string(r.stage) + "\n" : std::string("start session\n");
  out += "seed " + std::to_string(r.seed) + "\n";
  out += "check-every " + std::to_string(r.check_every) + "\n";
  out += "passes " + std::to_string(r.passes()) + "\n";
  for (int i = 0; i < record_lines; ++i) {
    out += std::string("records ") + record_names[i] + " ";
    const int* a = record_array(r.records, i);
    // Clamped to 0..9 so each value gives exactly one digit, which the parser's length check
    // relies on: -1 is written as 0, 12 as 9.
    for (int k = 0; k < record_digits(i); ++k) out += static_cast<char>('0' + (a[k] < 0 ? 0 : a[k] > 9 ? 9 : a[k]));
    out += "\n";
  }
  // Joins equal neighbours: 0, 0, 0, 1 becomes "input 3 0x00" and "input 1 0x01".
  for (size_t i = 0; i < r.inputs.size();) {
    size_t j = i;
    while (j < r.inputs.size() && r.inputs[j] == r.inputs[i]) ++j;
    std::snprintf(buf, sizeof buf, "input %zu 0x%02x\n", j - i, static_cast<unsigned>(r.inputs[i]));
    out += buf;
    i = j;
  }
  // The parser's running sum starts at 0 too, so the first token is the first reading itself.
  long long prev = 0;
  append_clock_lines(out, r.clock, 0, prev);
  for (const ReplayCheck& c : r.checks) {
    std::snprintf(buf, sizeof buf, "check %d %016llx\n", c.pass, static_cast<unsigned long long>(c.hash));
    out += buf;
  }
  for (int pass : r.leaves) out += "leave " + std::to_string(pass) + "\n";
  out += "end\n";
  return out;
}

// On failure out holds whatever was read before the bad line, so use it only when this returns
// true.
bool parse_replay(const std::string& text, Replay& out, std::string& error) {
  out = Replay{};
  error.clear();
  TextLines lines(text);
  return Parser(lines, out, error).run();
}

bool load_replay(const std::string& file, Replay& out, std::string& error) {
  out = Replay{};
  error.clear();
  // Binary mode, so bytes are counted as they are on disk and the parser itself deals with any \r.
  std::FILE* f = std::fopen(file.c_str(), "rb");
  if (!f) {
    error = file + ": cannot read";
    return false;
  }
  FileLines lines(f);
  // The result is kept rather than returned so that the file is closed on failure too.
  const bool ok = Parser(lines, out, error).run();
  std::fclose(f);
  if (!ok) error = file + ": " + error;
  return ok;
}

bool save_replay(const std::string& file, const Replay& r, std::string& error) {
  const std::string text = format_replay(r);
  std::FILE* f = std::fopen(file.c_str(), "wb");
  bool ok = f && std::fwrite(text.data(), 1, text.size(), f) == text.size();
  // Closing writes out what is still buffered, so a full disk may show only here. fclose stands
  // first in the condition so that it runs even after a short write. Opening with "wb" has already
  // emptied any older file, so a failed save does not leave the old replay behind.
  if (f) ok = (std::fclose(f) == 0) && ok;
  if (!ok) error = file + ": cannot write";
  return ok;
}

}  // namespace tamaruke
