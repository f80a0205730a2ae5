// The tools' command lines, read one option at a time, each value checked
// where it is taken, so that every tool words its errors the same way.
#pragma once

#include <charconv>
#include <climits>
#include <string>
#include <string_view>

namespace tamaruke {

// A whole number in decimal, or in hexadecimal after "0x" when hex is allowed.
inline bool parse_whole(std::string_view s, long long& v, bool hex = false) {
  int base = 10;
  if (hex && s.size() > 2 && s[0] == '0' && (s[1] == 'x' || s[1] == 'X')) {
    base = 16;
    s.remove_prefix(2);
  }
  if (s.empty()) return false;
  auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), v, base);
  return ec == std::errc() && p == s.data() + s.size();
}

class ArgCursor {
 public:
  // Errors are written to `error`; numbers may be given in hex when hex is set.
  ArgCursor(int argc, const char* const* argv, std::string& error, bool hex = false)
      : argc_(argc), argv_(argv), error_(error), hex_(hex) {}

  // Steps to the next option; false once every one has been read.
  bool next() {
    if (++i_ >= argc_) return false;
    opt_ = argv_[i_];
    return true;
  }
  const std::string& opt() const { return opt_; }

  // The option's value: the next word of the command line.
  bool value(std::string& v) {
    if (i_ + 1 >= argc_) {
      error_ = opt_ + " needs a value";
      return false;
    }
    v = argv_[++i_];
    return true;
  }

  bool number(long long& n, long long min, long long max = LLONG_MAX) {
    std::string v;
    if (!value(v)) return false;
    if (!parse_whole(v, n, hex_) || n < min || n > max) {
      error_ = "bad value for " + opt_ + ": " + v;
      return false;
    }
    return true;
  }

 private:
  int argc_;
  const char* const* argv_;
  std::string& error_;
  bool hex_;
  int i_ = 0;
  std::string opt_;
};

}  // namespace tamaruke
