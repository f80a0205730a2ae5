/*
 * Turns the command line into a soak, with the JSON summary on stdout only after success and
 * messages on stderr.
 */
#include <cstdio>

#include "tools/soak.h"

// Exits with 2 for bad options and 1 for a failed soak; a hang ends inside run_soak.
int main(int argc, char** argv) {
  tamaruke::SoakOptions options;
  std::string error;
  if (!tamaruke::parse_soak_args(argc, argv, options, error)) {
    std::fprintf(stderr, "tamaruke-soak: %s\n", error.c_str());
    std::fprintf(stderr,
                 "usage: tamaruke-soak --dir DATA --proofs DIR --user-dir DIR [--passes N] [--stages FIRST-LAST]\n"
                 "                     [--seed S] [--render-every K] [--hang-seconds T]\n");
    return 2;
  }
  const tamaruke::SoakResult r = tamaruke::run_soak(options);
  if (!r.ok) {
    std::fprintf(stderr, "tamaruke-soak: %s\n", r.failure.c_str());
    return 1;
  }
  std::printf("%s\n", tamaruke::soak_json(r).c_str());
  return 0;
}
