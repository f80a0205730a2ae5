// What the fuzz targets share: a scratch directory made once per process,
// and a way to put the fuzzer's bytes into a file there.
#pragma once

#include <stdlib.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace tamaruke::fuzz {

inline const std::string& scratch_dir() {
  static const std::string dir = [] {
    const char* tmp = std::getenv("TMPDIR");
    std::string name = std::string(tmp && *tmp ? tmp : "/tmp") + "/tamaruke-fuzz-XXXXXX";
    const char* made = ::mkdtemp(name.data());
    return std::string(made ? made : "/tmp");
  }();
  return dir;
}

inline std::string scratch_file(const char* name) { return scratch_dir() + "/" + name; }

inline void put_file(const std::string& path, const std::uint8_t* data, std::size_t size) {
  if (std::FILE* f = std::fopen(path.c_str(), "wb")) {
    if (size) std::fwrite(data, 1, size, f);
    std::fclose(f);
  }
}

// The bytes split at NUL or newline into words, for command lines.
inline std::vector<std::string> words_of(const std::uint8_t* data, std::size_t size) {
  std::vector<std::string> out(1);
  for (std::size_t i = 0; i < size; ++i) {
    if (data[i] == 0 || data[i] == '\n')
      out.emplace_back();
    else
      out.back().push_back(static_cast<char>(data[i]));
  }
  return out;
}

}  // namespace tamaruke::fuzz
