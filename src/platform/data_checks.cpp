/*
 * Reads replaceable data files and parses just enough of a BMP, PNG or WAV header to accept or
 * refuse it. data_file_places lists the candidate paths, read_data_file fetches the bytes of one,
 * and the header functions work on those bytes in memory, with sheet_fits comparing a parsed
 * picture size against its tile grid. Nothing is kept between calls. A refusal comes back as a
 * result value with its reason in why, and an empty why after a failed read means the file is
 * simply absent, which load_first_good relies on.
 */
#include "platform/data_checks.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstring>

#include "platform/file_places.h"

namespace tamaruke {

namespace {

// Building the value byte by byte works at any alignment and on any host byte order: 28 00 00 00
// in hex gives 40. The casts come before the shifts so that a high top byte does not shift into a
// signed int's sign bit.
std::uint32_t le32(const unsigned char* p) {
  return static_cast<std::uint32_t>(p[0]) | static_cast<std::uint32_t>(p[1]) << 8 |
         static_cast<std::uint32_t>(p[2]) << 16 | static_cast<std::uint32_t>(p[3]) << 24;
}
std::uint16_t le16(const unsigned char* p) { return static_cast<std::uint16_t>(p[0] | p[1] << 8); }
std::uint32_t be32(const unsigned char* p) {
  return static_cast<std::uint32_t>(p[0]) << 24 | static_cast<std::uint32_t>(p[1]) << 16 |
         static_cast<std::uint32_t>(p[2]) << 8 | static_cast<std::uint32_t>(p[3]);
}

std::string size_text(long long w, long long h) { return std::to_string(w) + " x " + std::to_string(h); }

}  // namespace

DataRead read_data_file(const std::string& path, std::size_t max_bytes, std::vector<unsigned char>& out,
                        std::string& why) {
  out.clear();
  why.clear();
  if (path.empty()) return DataRead::missing;
  // Without O_NONBLOCK a FIFO would hold the game here until someone wrote to it.
  const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) {
    if (errno == ENOENT || errno == ENOTDIR) return DataRead::missing;
    why = std::strerror(errno);
    return DataRead::refused;
  }
  struct stat st;
  // The check is made on the open descriptor, so the file judged is the very one that is read,
  // even if the path is replaced meanwhile.
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    why = "not a regular file";
    ::close(fd);
    return DataRead::refused;
  }
  // This must come before the resize below, which allocates whatever size the file reports.
  if (st.st_size < 0 || static_cast<unsigned long long>(st.st_size) > max_bytes) {
    why = "larger than " + std::to_string(max_bytes >> 20) + " MB";
    ::close(fd);
    return DataRead::refused;
  }
  out.resize(static_cast<std::size_t>(st.st_size));
  std::size_t got = 0;
  // A read may return fewer bytes than asked for, so it is repeated until the size seen by fstat
  // is reached; bytes added to the file later are not read.
  while (got < out.size()) {
    const ssize_t n = ::read(fd, out.data() + got, out.size() - got);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    got += static_cast<std::size_t>(n);
  }
  ::close(fd);
  // A file that shrank while it was read is taken as it was when reading ended.
  out.resize(got);
  return DataRead::ok;
}

bool read_picture_header(const unsigned char* data, std::size_t size, PictureHeader& out, std::string& why) {
  long long w = 0, h = 0;
  static const unsigned char png_magic[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  if (size >= 2 && data[0] == 'B' && data[1] == 'M') {
    out.type = "BMP";
    // Byte 26 is the end of the height field in the longer BMP layout, so this one test covers the
    // reads in both branches.
    if (size < 26) {
      why = "BMP header cut short";
      return false;
    }
    // The info header's own size selects the layout: 12 has unsigned 16-bit sides, 40 and up has
    // signed 32-bit ones.
    const std::uint32_t info = le32(data + 14);
    if (info == 12) {
      w = le16(data + 18);
      h = le16(data + 20);
    } else if (info >= 40 && size >= 26) {
      w = static_cast<std::int32_t>(le32(data + 18));
      h = static_cast<std::int32_t>(le32(data + 22));
      // h is a long long, so even the lowest 32-bit value can be negated; the pixel limit below
      // then refuses it.
      if (h < 0) h = -h;  // rows stored top-down
    } else {
      why = "unknown BMP header";
      return false;
    }
  } else if (size >= 8 && std::memcmp(data, png_magic, 8) == 0) {
    out.type = "PNG";
    if (size < 24 || std::memcmp(data + 12, "IHDR", 4) != 0) {
      why = "PNG header cut short";
      return false;
    }
    w = be32(data + 16);
    h = be32(data + 20);
  } else {
    why = "neither a BMP nor a PNG picture";
    return false;
  }
  // Testing each side first keeps the product from overflowing. 1000 x 4000 is 4000000 and passes;
  // 5000 x 4000 is 20000000, above the limit of 16777216, and is refused.
  if (w <= 0 || h <= 0 || w > max_picture_pixels || h > max_picture_pixels || w * h > max_picture_pixels) {
    why = "header claims " + size_text(w, h) + " pixels";
    return false;
  }
  out.width = static_cast<int>(w);
  out.height = static_cast<int>(h);
  return true;
}

bool sheet_fits(const PictureHeader& h, int per_row, int rows, int tile_w, int tile_h, std::string& why) {
  // Widened before multiplying, so large tile counts do not overflow int. With 10 tiles of 32 a
  // row, a width of 320 fits and 321 does not.
  const long long most_w = static_cast<long long>(per_row) * tile_w, most_h = static_cast<long long>(rows) * tile_h;
  if (h.width <= most_w && h.height <= most_h) return true;
  why = "header claims " + size_text(h.width, h.height) + " pixels, more than the " + size_text(most_w, most_h) +
        " of its " + std::to_string(per_row) + " x " + std::to_string(rows) + " tiles";
  return false;
}

bool read_wav_header(const unsigned char* data, std::size_t size, int mixer_rate, int mixer_channels,
                     WavHeader& out, std::string& why) {
  out = WavHeader{};
  if (size < 12 || std::memcmp(data, "RIFF", 4) != 0 || std::memcmp(data + 8, "WAVE", 4) != 0) {
    why = "not a WAV file";
    return false;
  }
  bool have_fmt = false, have_data = false;
  int block = 0;
  std::size_t at = 12;
  // Walks the chunks after the 12-byte file header and stops at the first data chunk, so the
  // format chunk has to come before it. The condition also keeps room from wrapping below zero.
  while (at + 8 <= size && !have_data) {
    const unsigned char* chunk = data + at;
    const std::size_t length = le32(chunk + 4);
    const std::size_t room = size - at - 8;
    if (std::memcmp(chunk, "fmt ", 4) == 0) {
      if (length < 16 || length > room) {
        why = "format chunk cut short";
        return false;
      }
      out.format = le16(chunk + 8);
      out.channels = le16(chunk + 10);
      // Clamped before the cast, so a huge rate cannot turn negative; the range check below
      // refuses it.
      out.rate = static_cast<int>(std::min<std::uint32_t>(le32(chunk + 12), 0x7FFFFFFF));
      block = le16(chunk + 20);
      out.bits = le16(chunk + 22);
      have_fmt = true;
    } else if (std::memcmp(chunk, "data", 4) == 0) {
      if (length > room) {
        why = "data chunk claims " + std::to_string(length) + " bytes, the file holds " + std::to_string(room);
        return false;
      }
      out.data_bytes = length;
      have_data = true;
    } else if (length > room) {
      why = "chunk past the end of the file";
      return false;
    }
    // Chunks are padded to an even length.
    at += 8 + length + (length & 1);
  }
  if (!have_fmt || !have_data) {
    why = have_fmt ? "no sound data" : "no format chunk";
    return false;
  }
  const bool pcm = out.format == 1 && (out.bits == 8 || out.bits == 16 || out.bits == 24 || out.bits == 32);
  const bool floating = out.format == 3 && (out.bits == 32 || out.bits == 64);
  if (!pcm && !floating) {
    why = "not plain PCM (format " + std::to_string(out.format) + ", " + std::to_string(out.bits) + " bits)";
    return false;
  }
  if (out.channels < 1 || out.channels > 8) {
    why = std::to_string(out.channels) + " channels";
    return false;
  }
  if (out.rate < 1000 || out.rate > 384000) {
    why = "sample rate " + std::to_string(out.rate) + " Hz";
    return false;
  }
  // Stereo at 16 bits needs a block of 2 * 16 / 8 = 4. With at least one channel and 8 bits this
  // also proves block is not zero before the division below.
  if (block != out.channels * out.bits / 8) {
    why = "block size " + std::to_string(block) + " does not match " + std::to_string(out.channels) +
          " channels of " + std::to_string(out.bits) + " bits";
    return false;
  }
  // What the mixer keeps: every frame resampled to its rate, 16-bit, its channels.
  const long long frames = static_cast<long long>(out.data_bytes / static_cast<std::size_t>(block));
  // Multiplying first keeps the division from dropping frames early: 22050 frames at 22050 Hz for
  // a 44100 Hz stereo mixer become 44100 frames, or 176400 bytes.
  const long long decoded = frames * mixer_rate / out.rate * 2 * mixer_channels;
  if (decoded > max_sound_decoded_bytes) {
    why = "would take " + std::to_string(decoded >> 20) + " MB once decoded";
    return false;
  }
  return true;
}

std::vector<std::string> data_file_places(const char* file) {
  std::vector<std::string> out;
  if (!file) return out;
  if (!valid_file_name(file)) {
    // A name with a slash is taken as a path; one refused for other reasons resolves to nothing
    // and leaves the list empty.
    const std::string path = open_path(file);
    if (!path.empty()) out.push_back(path);
    return out;
  }
  // Whatever stands in the user directory under the name is looked at, so
  // that a FIFO or a folder there is named when it is refused.
  if (user_directory() != data_directory()) {
    std::string mine = join_path(user_directory(), file);
    struct stat st;
    if (::stat(mine.c_str(), &st) == 0) out.push_back(std::move(mine));
  }
  // Added without looking whether it exists, so a valid name yields at least one place that
  // load_first_good can report as missing.
  out.push_back(join_path(data_directory(), file));
  return out;
}

}  // namespace tamaruke
