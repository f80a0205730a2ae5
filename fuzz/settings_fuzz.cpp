// A settings file of any text: what it parses to must write out as text that
// parses back to the same settings.
#include <cstdlib>

#include "app/settings.h"

using namespace tamaruke;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string warning;
  const Settings s = parse_settings(std::string(reinterpret_cast<const char*>(data), size), warning);
  const std::string text = format_settings(s);
  std::string again_warning;
  if (format_settings(parse_settings(text, again_warning)) != text) std::abort();
  return 0;
}
