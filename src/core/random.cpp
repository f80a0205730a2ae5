/*
 * Draws 32-bit numbers from a PCG generator held by the caller, and scales them to a range without
 * bias. Seed first, since equal seeds and equal calls repeat the same sequence.
 */
#include "core/random.h"

namespace tamaruke {

namespace {

// PCG-XSH-RR 32: small state, good statistics, identical on every machine.
std::uint32_t next32(RandomState& rng) {
  const std::uint64_t old = rng.state;
  rng.state = old * 6364136223846793005ULL + rng.inc;
  const auto xorshifted = static_cast<std::uint32_t>(((old >> 18u) ^ old) >> 27u);
  const auto rot = static_cast<std::uint32_t>(old >> 59u);
  // The mask matters when rot is 0: 32 - 0 would be an undefined shift, and & 31 makes it 0.
  return (xorshifted >> rot) | (xorshifted << ((32u - rot) & 31u));
}

}  // namespace

void seed_random(RandomState& rng, std::uint64_t seed) {
  rng.state = 0;
  // The final | 1 keeps the increment odd, which the generator needs for its full period.
  rng.inc = (0x14057B7EF767814FULL << 1u) | 1u;
  next32(rng);
  rng.state += seed;
  next32(rng);
}

int random(RandomState& rng, int n) {
  // Returns without drawing, so the state does not advance.
  if (n <= 0) return 0;
  // Lemire's multiply-and-reject: exactly uniform over 0..n.
  const auto range = static_cast<std::uint32_t>(n) + 1u;
  std::uint64_t m = static_cast<std::uint64_t>(next32(rng)) * range;
  auto low = static_cast<std::uint32_t>(m);
  if (low < range) {
    // This is 2^32 mod range: for n = 9, range is 10 and the threshold 6, so low values 0..5 are
    // redrawn.
    const std::uint32_t threshold = (0u - range) % range;
    while (low < threshold) {
      m = static_cast<std::uint64_t>(next32(rng)) * range;
      low = static_cast<std::uint32_t>(m);
    }
  }
  return static_cast<int>(m >> 32);
}

}  // namespace tamaruke
