/*
 * Turns the command line into options for run_sim, whose result becomes the exit status; a bad
 * option exits with 2.
 */
#include <cstdio>
#include <string>

#include "tools/sim.h"

int main(int argc, char** argv) {
  tamaruke::SimOptions options;
  std::string error;
  if (!tamaruke::parse_sim_args(argc, argv, options, error)) {
    std::fprintf(stderr, "tamaruke-sim: %s\n", error.c_str());
    return 2;
  }
  return tamaruke::run_sim(options);
}
