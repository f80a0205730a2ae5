// A replay of any text: parsed, written back (which must parse to the same
// file), and when short enough played headless on empty stages.
#include <cstdlib>
#include <memory>

#include "core/game_state.h"
#include "fuzz_support.h"
#include "platform/file_places.h"
#include "platform/headless_platform.h"
#include "replay/replay.h"
#include "replay/replay_platform.h"

using namespace tamaruke;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static std::unique_ptr<GameState> g = std::make_unique<GameState>();
  static const bool placed = (configure_file_places(fuzz::scratch_dir(), fuzz::scratch_dir()), true);
  (void)placed;
  const std::string text(reinterpret_cast<const char*>(data), size);
  Replay r;
  std::string error;
  if (!parse_replay(text, r, error)) return 0;
  const std::string again = format_replay(r);
  Replay back;
  if (!parse_replay(again, back, error) || format_replay(back) != again) std::abort();
  // Playing is a pass of the whole game per input: keep runs short.
  if (r.passes() > 400) return 0;
  HeadlessPlatform pf{HeadlessOptions{}};
  *g = GameState{};
  play_replay(r, pf, *g, false);
  return 0;
}
