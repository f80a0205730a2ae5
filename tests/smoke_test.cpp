/*
 * Checks that 1000 seeded draws stay within 0 to 4, both ends allowed.
 */
#include <gtest/gtest.h>

#include "platform/random.h"

TEST(Random, StaysInRange) {
  tamaruke::RandomState r;
  tamaruke::seed_random(r, 1);
  for (int i = 0; i < 1000; ++i) {
    int v = tamaruke::random(r, 4);
    ASSERT_GE(v, 0);
    ASSERT_LE(v, 4);
  }
}
