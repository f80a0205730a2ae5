// What a person can do with a keyboard or a pad at 60 passes a second. The
// stage proofs stand for play a person could give, so every proof keeps
// these limits, and the tools that make proofs search only inside them.
#pragma once

#include <string>
#include <vector>

namespace tamaruke {

struct PersonLimits {
  int min_hold = 3;            // passes an input is kept before it changes (50 ms)
  int fire_presses = 10;       // presses of fire in any second (60 passes)
  int jump_presses = 5;        // presses of jump in any second
  int changes = 4;             // input changes in any `change_window` passes
  int change_window = 10;
};

struct LimitBreak {
  int pass = 0;      // 1-based pass of the replay where the limit is first broken
  std::string what;  // empty when every limit is kept
  bool broken() const { return !what.empty(); }
};

// Checks one input per pass (replay inputs: the mask, plus the Z-held bit,
// which goes with jump button 1). Holding nothing is where a person starts;
// the last input may be cut short by the end of the recording.
LimitBreak check_person_limits(const std::vector<int>& inputs, const PersonLimits& limits = {});

}  // namespace tamaruke
