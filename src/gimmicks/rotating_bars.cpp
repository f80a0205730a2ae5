#include "gimmicks/gimmicks.h"

namespace tamaruke {

void bar_pass(GameState& g, Platform& pf) {
  (void)g, (void)pf;  // TODO(gimmicks): rotating bars
}

}  // namespace tamaruke
