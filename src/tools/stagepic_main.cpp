/*
 * Hands the parsed options to run_stagepic and returns its result as the exit status.
 */
#include <cstdio>
#include <string>

#include "tools/stage_picture.h"

int main(int argc, char** argv) {
  tamaruke::StagePicOptions options;
  std::string error;
  if (!tamaruke::parse_stagepic_args(argc, argv, options, error)) {
    std::fprintf(stderr, "tamaruke-stagepic: %s\n", error.c_str());
    std::fprintf(stderr,
                 "usage: tamaruke-stagepic --dir DATA_DIR --stage N [--scale 1|2|4] OUT.png\n"
                 "       tamaruke-stagepic --dir DATA_DIR --contact OUT.png [--stages A-B] [--scale N]\n"
                 "       tamaruke-stagepic --dir DATA_DIR --pits OUT_DIR [--stage N | --stages A-B]\n");
    // run_stagepic also returns 2, for missing maps or files it cannot write; here the usage text
    // marks a bad command line.
    return 2;
  }
  return tamaruke::run_stagepic(options);
}
