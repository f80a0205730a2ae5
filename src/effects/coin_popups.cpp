#include "effects/effects.h"

namespace tamaruke {

void coin_popup_pass(GameState& g, Platform& pf) {
  (void)g, (void)pf;  // TODO(effects): coin pop-ups
}

}  // namespace tamaruke
