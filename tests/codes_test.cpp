#include "core/codes.h"

#include <gtest/gtest.h>

#include "core/gimmick_state.h"

namespace tamaruke {
namespace {

bool any_trait(const KindTraits& t) {
  return t.ring_hub || t.machine || t.shot_proof || t.overlay || t.keeps_course || t.own_steering || t.free_body ||
         t.uncrushable || t.falls;
}

// Kinds past the table's end (the frozen kind among them) and a freed slot's
// stale values must read as plain kinds, never from beyond the table.
TEST(KindTraits, KindsOutsideTheTableHaveNoTraits) {
  for (int k : {-1, -777, 0, 128, 129, frozen_kind, 1 << 20}) EXPECT_FALSE(any_trait(kind_traits(k))) << k;
}

}  // namespace
}  // namespace tamaruke
