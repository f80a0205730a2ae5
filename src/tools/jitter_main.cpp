/*
 * Runs the jitter tool from the command line: the options are parsed, run_jitter does the work,
 * and the exit code is 2 for bad arguments, 1 for a failed run and 0 otherwise.
 */
#include <cstdio>

#include "tools/jitter.h"

int main(int argc, char** argv) {
  tamaruke::JitterOptions options;
  std::string error;
  if (!tamaruke::parse_jitter_args(argc, argv, options, error)) {
    std::fprintf(stderr, "tamaruke-jitter: %s\n", error.c_str());
    std::fprintf(stderr,
                 "usage: tamaruke-jitter --dir DATA (--replay PROOF.replay | --play PLAN --stage N [--game-seed S])\n"
                 "                       [--runs N] [--rate P | --errors K] [--shift D]\n"
                 "                       [--seed S] [--verbose]\n");
    return 2;
  }
  const tamaruke::JitterResult r = tamaruke::run_jitter(options);
  if (!r.ok) {
    std::fprintf(stderr, "tamaruke-jitter: %s\n", r.failure.c_str());
    return 1;
  }
  // The losses go to stderr so that stdout carries nothing but the JSON line.
  for (const std::string& line : r.losses) std::fprintf(stderr, "%s\n", line.c_str());
  std::printf("%s\n", tamaruke::jitter_json(r, options).c_str());
  return 0;
}
