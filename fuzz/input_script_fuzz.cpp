// The runner's input scripts: any text either fails with a message or gives
// at most a day of passes.
#include <cstdlib>

#include "replay/replay.h"
#include "tools/sim.h"

using namespace tamaruke;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::vector<int> masks;
  std::string error;
  const bool ok = parse_input_script(std::string(reinterpret_cast<const char*>(data), size), masks, error);
  if (!ok && error.empty()) std::abort();
  if (masks.size() > static_cast<std::size_t>(replay_max_passes)) std::abort();
  return 0;
}
