// Record files of any bytes: read, written back and read again, which must
// give the same digits.
#include <cstdlib>

#include "fuzz_support.h"
#include "records/records.h"

using namespace tamaruke;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string file = fuzz::scratch_file("tm1.txt");
  fuzz::put_file(file, data, size);
  int first[record_file_digits] = {};
  read_digit_file(file.c_str(), first, record_file_digits);
  for (int v : first)
    if (v < 0 || v > 9) std::abort();
  if (!write_digit_file(file.c_str(), first, record_file_digits)) return 0;
  int again[record_file_digits] = {};
  read_digit_file(file.c_str(), again, record_file_digits);
  for (int i = 0; i < record_file_digits; ++i)
    if (again[i] != first[i]) std::abort();
  return 0;
}
