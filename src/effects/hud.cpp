#include "effects/effects.h"

namespace tamaruke {

void stage1_captions(GameState& g, Platform& pf) {
  (void)g, (void)pf;  // TODO(effects): stage-1 captions
}

void boss_bar(GameState& g, Platform& pf) {
  (void)g, (void)pf;  // TODO(effects): boss bar
}

void hud_pass(GameState& g, Platform& pf) {
  (void)g, (void)pf;  // TODO(effects): heads-up display and stage clock
}

}  // namespace tamaruke
