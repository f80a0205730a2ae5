// The command lines of the game and of the headless runner, one word per
// line (or NUL) of the input; the runner's input scripts take the same bytes.
#include "app/options.h"
#include "fuzz_support.h"
#include "tools/sim.h"

using namespace tamaruke;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::vector<std::string> words = fuzz::words_of(data, size);
  std::vector<const char*> argv;
  argv.push_back("tamaruke");
  for (const std::string& w : words) argv.push_back(w.c_str());
  const int argc = static_cast<int>(argv.size());
  {
    GameOptions o;
    std::string out, err;
    parse_game_args(argc, argv.data(), o, out, err);
  }
  {
    SimOptions o;
    std::string error;
    parse_sim_args(argc, argv.data(), o, error);
  }
  return 0;
}
