/*
 * Turns the command line into options and lets run_plan do the work, its result becoming the exit
 * status. Arguments that do not parse print the reason and the usage to stderr and exit with 2.
 */
#include <cstdio>

#include "tools/plan.h"

int main(int argc, char** argv) {
  tamaruke::PlanOptions options;
  std::string error;
  if (!tamaruke::parse_plan_args(argc, argv, options, error)) {
    std::fprintf(stderr, "tamaruke-plan: %s\n", error.c_str());
    std::fprintf(stderr,
                 "usage: tamaruke-plan --dir DATA --stage N [--seed S] [--route FILE] [--time-limit SECONDS]\n"
                 "                     [--max-passes K] [--beam W] [--max-beam W] [--out FILE.replay] [--verbose]\n"
                 "       tamaruke-plan --dir DATA --stage N --play PLAN [--seed S] [--out FILE.replay] [--verbose]\n");
    return 2;
  }
  return tamaruke::run_plan(options);
}
