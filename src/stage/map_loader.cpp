#include <sys/stat.h>

#include <cstdio>
#include <cstring>

#include "platform/file_places.h"
#include "stage/stage.h"

namespace tamaruke {

namespace {

constexpr char map_alphabet[] = "0123456789:abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ[]^_`{|}~!#$%&";
static_assert(sizeof(map_alphabet) - 1 == 77);

struct CodeTable {
  signed char code[256];
  constexpr CodeTable() : code() {
    for (int i = 0; i < 77; ++i) code[static_cast<unsigned char>(map_alphabet[i])] = static_cast<signed char>(i);
  }
};
constexpr CodeTable code_table;

}  // namespace

int map_code_of(unsigned char ch) { return code_table.code[ch]; }

std::string map_file_name(int stage_number) { return "moji" + std::to_string(stage_number - 1) + ".txt"; }

void load_stage_map(GameState& g) {
  // Once per stage start, not per pass: building the path here is fine.
  const std::string name = data_file(map_file_name(g.shell.stage_number).c_str());
  struct stat st;
  if (::stat(name.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) {
    // The stage plays empty; one line on the terminal says why.
    static bool told = false;
    if (!told) std::fprintf(stderr, "tamaruke: missing stage map %s (stages without a map play empty)\n", name.c_str());
    told = true;
    return;
  }
  std::FILE* f = std::fopen(name.c_str(), "rb");
  if (!f) return;

  g.grids.map_codes.clear(0, grid_rows - 1, 0, map_file_cols - 1);
  g.grids.map_scratch.clear(0, grid_rows - 1, 0, map_file_cols - 1);

  // Maps are read as text: a CR LF line end counts as one character, like a
  // bare LF, so files saved with either convention load the same.
  unsigned char* buffer = g.stage.map_read_buffer;
  constexpr int total = map_file_rows * map_file_cols;
  int n = 0;
  int pending = -1;
  while (n < total) {
    int ch = pending >= 0 ? pending : std::fgetc(f);
    pending = -1;
    if (ch == EOF) break;
    if (ch == '\r') {
      const int next = std::fgetc(f);
      if (next != '\n') pending = next;
      ch = '\n';
    }
    buffer[n++] = static_cast<unsigned char>(ch);
  }
  std::fclose(f);
  std::memset(buffer + n, 0, static_cast<size_t>(total - n));

  for (int r = 0; r < map_file_rows; ++r)
    for (int c = 0; c < map_file_cols; ++c)
      g.grids.map_codes.cell[r][c] = map_code_of(buffer[r * map_file_cols + c]);
}

}  // namespace tamaruke
