// PNG output for the desktop icons: 8-bit RGBA, the sheet key colour written
// as fully transparent, so an icon's rounded corners show the desktop.
#include <zlib.h>

#include <cstdio>
#include <cstring>
#include <vector>

#include "datagen/image.h"

namespace datagen {

namespace {

// PNG stores integers with the most significant byte first, whatever the machine: 0x01020304 goes
// out as 01 02 03 04.
void put_be32(std::vector<unsigned char>& out, std::uint32_t v) {
  for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<unsigned char>(v >> shift));
}

void put_chunk(std::vector<unsigned char>& out, const char type[4], const std::vector<unsigned char>& data) {
  put_be32(out, static_cast<std::uint32_t>(data.size()));
  // Marks the type field, just past the length. The CRC must cover type and data but not the
  // length, while the length counts the data alone.
  const std::size_t start = out.size();
  out.insert(out.end(), type, type + 4);
  out.insert(out.end(), data.begin(), data.end());
  const uLong crc = crc32(0L, out.data() + start, static_cast<uInt>(out.size() - start));
  put_be32(out, static_cast<std::uint32_t>(crc));
}

}  // namespace

// Returns false for an empty image, a failed compression, a file that can't be opened, or a failed
// write or close.
bool write_png(const std::string& path, const Image& img) {
  const int w = img.width(), h = img.height();
  if (w <= 0 || h <= 0) return false;
  // Each row: filter byte 0 (none), then RGBA.
  std::vector<unsigned char> raw;
  raw.reserve(static_cast<std::size_t>(h) * (1 + 4 * static_cast<std::size_t>(w)));
  for (int y = 0; y < h; ++y) {
    raw.push_back(0);
    for (int x = 0; x < w; ++x) {
      const Rgb c = img.get(x, y);
      const bool clear = c == key;
      raw.push_back(clear ? 0 : c.r);
      raw.push_back(clear ? 0 : c.g);
      raw.push_back(clear ? 0 : c.b);
      raw.push_back(clear ? 0 : 255);
    }
  }
  // compress2 reads packed_size as the buffer's capacity and overwrites it with the length used.
  // compressBound gives the worst case, and the resize below drops the unused tail, which would
  // otherwise end up in IDAT.
  uLongf packed_size = compressBound(static_cast<uLong>(raw.size()));
  std::vector<unsigned char> packed(packed_size);
  if (compress2(packed.data(), &packed_size, raw.data(), static_cast<uLong>(raw.size()), 9) != Z_OK) return false;
  packed.resize(packed_size);

  std::vector<unsigned char> out = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
  std::vector<unsigned char> header;
  put_be32(header, static_cast<std::uint32_t>(w));
  put_be32(header, static_cast<std::uint32_t>(h));
  header.insert(header.end(), {8, 6, 0, 0, 0});  // 8 bits, RGBA, deflate, no filter set, no interlace
  put_chunk(out, "IHDR", header);
  put_chunk(out, "IDAT", packed);
  put_chunk(out, "IEND", {});

  std::FILE* f = std::fopen(path.c_str(), "wb");
  if (!f) return false;
  const bool ok = std::fwrite(out.data(), 1, out.size(), f) == out.size();
  // fclose comes first in the condition so the file is closed even after a short write. Its result
  // counts because buffered data may fail to reach the disk only at this point.
  return std::fclose(f) == 0 && ok;
}

}  // namespace datagen
