// A stage map of any bytes: read into the grids and the stage reset run over
// whatever codes it holds, on the first and on a block-layout stage.
#include <memory>

#include "core/game_state.h"
#include "fuzz_support.h"
#include "platform/file_places.h"
#include "platform/headless_platform.h"
#include "stage/stage.h"

using namespace tamaruke;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static std::unique_ptr<GameState> g = std::make_unique<GameState>();
  static HeadlessPlatform pf{HeadlessOptions{}};
  static const bool placed = (configure_file_places(fuzz::scratch_dir(), fuzz::scratch_dir()), true);
  (void)placed;
  const int stage = size > 0 && (data[0] & 1) ? 8 : 1;
  fuzz::put_file(fuzz::scratch_file(map_file_name(stage).c_str()), data, size);
  *g = GameState{};
  g->shell.stage_number = stage;
  load_stage_map(*g);
  reset_stage(*g, pf);
  return 0;
}
