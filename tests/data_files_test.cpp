// The player's data files are read as untrusted input: headers are checked
// against what the game will do with them, a refused copy is named on the
// terminal and the shipped one takes its place.
#include <SDL.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "core/assets.h"
#include "platform/data_checks.h"
#include "platform/sdl_audio.h"
#include "test_support.h"

namespace tamaruke {
namespace {

using test::read_file;
using test::run_program;
using test::run_sim_binary;
using test::SimRun;
using test::TempDir;
using test::write_file;

using Bytes = std::vector<unsigned char>;

// Low byte first, as both BMP and WAV store their numbers: 54 becomes 36 00 00 00 in hex. The
// vector is not grown, so the caller must have made room for at + 4 bytes.
void put32(Bytes& b, std::size_t at, std::uint32_t v) {
  for (int i = 0; i < 4; ++i) b[at + i] = static_cast<unsigned char>(v >> (8 * i));
}
// The same order for two bytes; a wider value has to be cut to 16 bits by the caller.
void put16(Bytes& b, std::size_t at, std::uint16_t v) {
  b[at] = static_cast<unsigned char>(v);
  b[at + 1] = static_cast<unsigned char>(v >> 8);
}

// The 54 bytes of a 24-bit BMP header with no pixels behind it: all a
// hostile sheet needs.
Bytes bmp_header(std::int32_t w, std::int32_t h) {
  Bytes b(54, 0);
  b[0] = 'B', b[1] = 'M';
  // The file size and the pixel offset both say 54, the true length, so whatever is refused is
  // refused for the width and height.
  put32(b, 2, 54);
  put32(b, 10, 54);
  put32(b, 14, 40);
  // The cast keeps the bit pattern of a negative number, which is how a height of -240 marks rows
  // stored top-down.
  put32(b, 18, static_cast<std::uint32_t>(w));
  put32(b, 22, static_cast<std::uint32_t>(h));
  put16(b, 26, 1);
  put16(b, 28, 24);
  return b;
}

// PNG stores its numbers high byte first, unlike BMP, so the sizes are pushed from the top byte
// down instead of going through put32.
Bytes png_header(std::uint32_t w, std::uint32_t h) {
  Bytes b = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n', 0, 0, 0, 13, 'I', 'H', 'D', 'R'};
  for (std::uint32_t v : {w, h})
    for (int i = 3; i >= 0; --i) b.push_back(static_cast<unsigned char>(v >> (8 * i)));
  // 8 bytes of signature, 8 of chunk head, 13 of contents and 4 of checksum make 33. The fields
  // after the sizes and the checksum stay zero, and the header reader still accepts the result: it
  // goes by the sizes alone.
  b.resize(33, 0);
  return b;
}

// Works on its own copy, so a test can shorten a header and still use the whole one.
Bytes cut(Bytes b, std::size_t size) {
  b.resize(size);
  return b;
}

// Built from the iterators, not from a C string, because headers are full of zero bytes and the
// text would end at the first.
std::string text_of(const Bytes& b) { return std::string(b.begin(), b.end()); }

TEST(PictureHeader, SizesAreReadFromBmpAndPngAndBoundedBeforeDecoding) {
  Bytes core(26, 0);  // the old 12-byte header, 16-bit sizes
  core[0] = 'B', core[1] = 'M';
  put32(core, 14, 12);
  put16(core, 18, 300);
  put16(core, 20, 200);
  // Several sizes are picked for their arithmetic. 65536 x 65536 is 2^32 and wraps to 0 in 32
  // bits, so a product taken that narrowly would look tiny. INT32_MIN has no positive counterpart
  // in 32 bits, so the expected 2147483648 needs a wider type for the sign change. A PNG width of
  // 2^31 would turn negative in a signed 32-bit integer. The PNG cut at 20 bytes ends right after
  // its width, before the height.
  struct Case {
    const char* name;
    Bytes data;
    bool ok;
    int w, h;
    const char* why;
  } cases[] = {
      {"bmp", bmp_header(320, 240), true, 320, 240, ""},
      {"bmp stored top-down", bmp_header(320, -240), true, 320, 240, ""},
      {"bmp core header", core, true, 300, 200, ""},
      {"png", png_header(640, 480), true, 640, 480, ""},
      {"biggest sheet", bmp_header(1000, 4000), true, 1000, 4000, ""},
      {"30000 square", bmp_header(30000, 30000), false, 0, 0, "header claims 30000 x 30000 pixels"},
      {"65536 square", bmp_header(65536, 65536), false, 0, 0, "header claims 65536 x 65536 pixels"},
      {"png 2^31 wide", png_header(0x80000000u, 1), false, 0, 0, "header claims 2147483648 x 1 pixels"},
      {"one pixel past the cap", bmp_header(4097, 4096), false, 0, 0, "header claims"},
      {"no width", bmp_header(0, 10), false, 0, 0, "header claims 0 x 10"},
      {"negative width", bmp_header(-5, 10), false, 0, 0, "header claims -5 x 10"},
      {"lowest height", bmp_header(10, INT32_MIN), false, 0, 0, "header claims 10 x 2147483648"},
      {"cut short", Bytes{'B', 'M', 0, 0}, false, 0, 0, "cut short"},
      {"png cut short", cut(png_header(1, 1), 20), false, 0, 0, "cut short"},
      {"jpeg", Bytes{0xFF, 0xD8, 0xFF, 0xE0, 0, 0x10, 'J', 'F', 'I', 'F'}, false, 0, 0, "neither a BMP nor a PNG"},
      {"empty", Bytes{}, false, 0, 0, "neither"},
  };
  for (const Case& c : cases) {
    PictureHeader h;
    std::string why;
    EXPECT_EQ(read_picture_header(c.data.data(), c.data.size(), h, why), c.ok) << c.name << ": " << why;
    if (c.ok) {
      EXPECT_EQ(h.width, c.w) << c.name;
      EXPECT_EQ(h.height, c.h) << c.name;
    } else {
      // A part of the message is enough, so the wording around the numbers can change without
      // breaking every case.
      EXPECT_NE(why.find(c.why), std::string::npos) << c.name << ": " << why;
    }
  }
}

// Passing as it is and failing with one pixel more in either direction pins each shipped sheet to
// exactly the size of its tile grid. A sheet with its last row of tiles missing is still accepted.
TEST(PictureHeader, EveryShippedSheetFitsItsTilesAndNoPixelMore) {
  for (const SheetInfo& info : sheet_table) {
    std::vector<unsigned char> bytes;
    std::string why;
    ASSERT_EQ(read_data_file(std::string(TAMARUKE_DATA) + "/" + info.file, max_picture_file_bytes, bytes, why),
              DataRead::ok)
        << info.file << ": " << why;
    PictureHeader h;
    ASSERT_TRUE(read_picture_header(bytes.data(), bytes.size(), h, why)) << info.file << ": " << why;
    EXPECT_TRUE(sheet_fits(h, info.per_row, info.rows, info.tile_w, info.tile_h, why)) << info.file << ": " << why;
    PictureHeader wider = h, taller = h, shorter = h;
    ++wider.width;
    ++taller.height;
    shorter.height -= info.tile_h;
    EXPECT_FALSE(sheet_fits(wider, info.per_row, info.rows, info.tile_w, info.tile_h, why)) << info.file;
    // Reads the reason left by the call just above, so it has to come before the next check, which
    // reuses the string. The size named as the limit is the shipped sheet's own.
    EXPECT_NE(why.find("more than the " + std::to_string(h.width) + " x " + std::to_string(h.height)),
              std::string::npos)
        << why;
    EXPECT_FALSE(sheet_fits(taller, info.per_row, info.rows, info.tile_w, info.tile_h, why)) << info.file;
    EXPECT_TRUE(sheet_fits(shorter, info.per_row, info.rows, info.tile_w, info.tile_h, why)) << info.file;
  }
}

// Cases fill this by position, as in {1, 2, 44100, 16, 2} for format, channels, rate, bits and
// block. A new field belongs at the end, or the existing cases change their meaning.
struct WavToWrite {
  int format = 1, channels = 1, rate = 44100, bits = 16;
  int block = -1;  // -1: what channels and bits make
  std::size_t data = 2000;
  long long claim = -1;  // data length written in the header; -1: the real one
  bool odd_chunk = false;  // an odd-length chunk (padded) before the data
};

Bytes make_wav(const WavToWrite& s) {
  Bytes b(12, 0);
  std::memcpy(b.data(), "RIFF", 4);
  std::memcpy(b.data() + 8, "WAVE", 4);
  // Appends one chunk: a four-letter id, a length and zeroed contents, plus a pad byte when the
  // length is odd, since RIFF chunks start on even offsets. Returns the offset of the contents
  // rather than a pointer, because the next chunk's resize may move the buffer.
  auto chunk = [&](const char* id, std::size_t length, long long claimed) {
    const std::size_t at = b.size();
    b.resize(at + 8 + length + (length & 1), 0);
    std::memcpy(b.data() + at, id, 4);
    // The length written may differ from the bytes really added; this is how a file comes to claim
    // 4294967280 bytes while holding 2000.
    put32(b, at + 4, static_cast<std::uint32_t>(claimed < 0 ? static_cast<long long>(length) : claimed));
    return at + 8;
  };
  const std::size_t fmt = chunk("fmt ", 16, -1);
  // Bytes per sample frame: 1 channel of 16 bits gives 2. A block of 0 can be asked for too, so
  // the test is for negative, not for zero.
  const int block = s.block >= 0 ? s.block : s.channels * s.bits / 8;
  put16(b, fmt, static_cast<std::uint16_t>(s.format));
  put16(b, fmt + 2, static_cast<std::uint16_t>(s.channels));
  put32(b, fmt + 4, static_cast<std::uint32_t>(s.rate));
  put32(b, fmt + 8, static_cast<std::uint32_t>(s.rate * block));
  put16(b, fmt + 12, static_cast<std::uint16_t>(block));
  put16(b, fmt + 14, static_cast<std::uint16_t>(s.bits));
  // Five bytes of contents take six in the file while the length says 5. A reader that forgot the
  // pad byte would look for the data chunk one byte early.
  if (s.odd_chunk) chunk("LIST", 5, -1);
  chunk("data", s.data, s.claim);
  // Written last, when the total is known: the default file has 12 + 24 + 8 + 2000 = 2044 bytes,
  // so this says 2036. It stays true even when the data chunk's length does not.
  put32(b, 4, static_cast<std::uint32_t>(b.size() - 8));
  return b;
}

TEST(WavHeader, LyingHeadersAreRefusedBeforeTheMixerSeesThem) {
  // Some headers are well formed and refused for what they lead to: at 1000 Hz, 1000000 bytes of
  // 16-bit mono are 500000 samples, which become 22050000 at 44100 Hz. Others contradict
  // themselves: two channels of 16 bits need a block of 4, not 2, and a claim of 2001 bytes is one
  // more than the file holds.
  struct Case {
    const char* name;
    WavToWrite wanted;
    bool ok;
    const char* why;
  } cases[] = {
      {"plain mono 16-bit", {}, true, ""},
      {"stereo 8-bit 22 kHz", {1, 2, 22050, 8}, true, ""},
      {"float", {3, 1, 48000, 32}, true, ""},
      {"padded odd chunk before the data", {1, 1, 44100, 16, -1, 2000, -1, true}, true, ""},
      {"1 Hz: every byte becomes 44100", {1, 1, 1, 16}, false, "sample rate 1 Hz"},
      {"slow rate, long data: too big once resampled", {1, 1, 1000, 16, -1, 1000000}, false, "once decoded"},
      {"data claims 4 GB", {1, 1, 44100, 16, -1, 2000, 0xFFFFFFF0ll}, false, "data chunk claims 4294967280 bytes"},
      {"data claims a byte more", {1, 1, 44100, 16, -1, 2000, 2001}, false, "data chunk claims 2001"},
      {"block size lies", {1, 2, 44100, 16, 2}, false, "block size 2"},
      {"compressed", {2, 1, 44100, 4, 1024}, false, "not plain PCM"},
      {"12-bit", {1, 1, 44100, 12, 2}, false, "not plain PCM"},
      {"no channels", {1, 0, 44100, 16, 0}, false, "0 channels"},
      {"65535 channels", {1, 65535, 44100, 16, 0}, false, "65535 channels"},
  };
  for (const Case& c : cases) {
    const Bytes wav = make_wav(c.wanted);
    WavHeader h;
    std::string why;
    EXPECT_EQ(read_wav_header(wav.data(), wav.size(), 44100, 1, h, why), c.ok) << c.name << ": " << why;
    if (!c.ok) {
      EXPECT_NE(why.find(c.why), std::string::npos) << c.name << ": " << why;
    }
  }
  const Bytes good = make_wav({});
  // The cuts fall on the edges of the layout: nothing at all, one byte short of the RIFF head,
  // that head alone, the fmt chunk's head without its contents, one byte short of the end of fmt
  // at 36, and one byte short of the end of the data chunk's head at 44.
  for (std::size_t cut : {0, 11, 12, 20, 35, 43}) {
    WavHeader h;
    std::string why;
    EXPECT_FALSE(read_wav_header(good.data(), cut, 44100, 1, h, why)) << "cut at " << cut;
    EXPECT_FALSE(why.empty());
  }
}

// The limits must leave room for the game's own sounds, which stand in for refused user files. A
// limit set too tight shows up here.
TEST(WavHeader, EveryShippedSoundPasses) {
  for (const SoundInfo& s : sound_table) {
    std::vector<unsigned char> bytes;
    std::string why;
    ASSERT_EQ(read_data_file(std::string(TAMARUKE_DATA) + "/" + s.file, max_sound_file_bytes, bytes, why),
              DataRead::ok)
        << s.file << ": " << why;
    WavHeader h;
    EXPECT_TRUE(read_wav_header(bytes.data(), bytes.size(), 44100, 1, h, why)) << s.file << ": " << why;
  }
}

// The limit is inclusive: six bytes pass with a maximum of 6 and are refused with 5. A path that
// leads through a regular file, like small/below, counts as missing, not as refused. The caller
// needs the difference, since a refusal carries a reason to report.
TEST(DataFile, OnlyARegularFileOfBoundedSizeIsRead) {
  TempDir dir;
  write_file(dir.file("small"), "abcdef");
  ASSERT_EQ(::mkfifo(dir.file("fifo").c_str(), 0644), 0);
  ASSERT_EQ(::mkdir(dir.file("folder").c_str(), 0755), 0);
  struct Case {
    std::string path;
    std::size_t max;
    DataRead result;
    const char* why;
  } cases[] = {
      {dir.file("small"), 6, DataRead::ok, ""},
      {dir.file("small"), 5, DataRead::refused, "larger than"},
      {dir.file("fifo"), 100, DataRead::refused, "not a regular file"},
      {dir.file("folder"), 100, DataRead::refused, "not a regular file"},
      {dir.file("none"), 100, DataRead::missing, ""},
      {dir.file("small/below"), 100, DataRead::missing, ""},
      {"", 100, DataRead::missing, ""},
  };
  for (const Case& c : cases) {
    std::vector<unsigned char> out;
    std::string why;
    const auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(read_data_file(c.path, c.max, out, why), c.result) << c.path;
    // Nobody writes to the FIFO: a blocking open would never come back.
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(2)) << c.path;
    EXPECT_NE(why.find(c.why), std::string::npos) << c.path << ": " << why;
    if (c.result == DataRead::ok) {
      EXPECT_EQ(text_of(out), "abcdef");
    }
  }
}

// A bad copy of map.bmp in the user directory: the runner says which file it
// refused and why, and draws exactly what the shipped sheet draws.
TEST(DataFile, ARefusedSheetInTheUserDirectoryFallsBackToTheShippedOne) {
  TempDir dir;
  const std::string data = TAMARUKE_DATA;
  const std::string shot_args = " --stage 1 --frames 3 --screenshot 3:";
  // The reference run gets a user directory with nothing in it, so its picture comes from the
  // shipped sheets alone.
  ASSERT_EQ(::mkdir(dir.file("empty").c_str(), 0755), 0);
  const SimRun plain = run_sim_binary("--data-dir " + data + " --user-dir " + dir.file("empty") + shot_args +
                                      dir.file("plain.png"));
  ASSERT_EQ(plain.status, 0) << plain.out;
  const std::string want = read_file(dir.file("plain.png"));
  ASSERT_FALSE(want.empty());

  Bytes wider = bmp_header(321, 240);  // a real sheet one pixel wider than its tiles
  // BMP rows are padded to a multiple of 4 bytes: 321 * 3 = 963 becomes 964, times 240 rows plus
  // the 54 of the header. With all its pixels present, the picture has nothing wrong but its
  // width.
  wider.resize(54 + static_cast<std::size_t>((321 * 3 + 3) / 4 * 4) * 240, 0x40);
  // The cases fail at different stages: opening the file, reading the header, comparing the size
  // with the tiles and, for the header without pixels, decoding. Each must end in the same
  // fallback.
  struct Case {
    const char* name;
    std::string contents;  // empty: a FIFO
    const char* why;
  } cases[] = {
      {"30000 square", text_of(bmp_header(30000, 30000)), "header claims 30000 x 30000 pixels"},
      {"65536 square", text_of(bmp_header(65536, 65536)), "header claims 65536 x 65536 pixels"},
      {"wider than its tiles", text_of(wider), "header claims 321 x 240 pixels, more than the 320 x 240 of its 40 x 30 tiles"},
      {"not a picture", "hello\n", "neither a BMP nor a PNG"},
      {"size in the header, pixels missing", text_of(bmp_header(320, 240)), "cannot decode"},
      {"a FIFO", "", "not a regular file"},
  };
  int n = 0;
  for (const Case& c : cases) {
    // Each case gets a directory of its own, so map.bmp from one case cannot reach the next.
    const std::string user = dir.file("user" + std::to_string(++n));
    ASSERT_EQ(::mkdir(user.c_str(), 0755), 0);
    if (c.contents.empty())
      ASSERT_EQ(::mkfifo((user + "/map.bmp").c_str(), 0644), 0);
    else
      write_file(user + "/map.bmp", c.contents);
    const std::string shot = dir.file("shot" + std::to_string(n) + ".png");
    const SimRun r = run_sim_binary("--data-dir " + data + " --user-dir " + user + shot_args + shot);
    // A refused sheet is reported but does not fail the run.
    EXPECT_EQ(r.status, 0) << c.name << ": " << r.out;
    EXPECT_NE(r.out.find("picture file " + user + "/map.bmp refused: " + c.why), std::string::npos)
        << c.name << ": " << r.out;
    EXPECT_NE(r.out.find("using " + data + "/map.bmp instead"), std::string::npos) << c.name << ": " << r.out;
    // The files are compared byte for byte. A plain comparison inside EXPECT_TRUE keeps two whole
    // PNGs out of the failure message.
    EXPECT_TRUE(read_file(shot) == want) << c.name << ": the picture differs from the shipped sheet's";
  }
}

TEST(SoundBank, ALyingWavIsRefusedWithItsReasonAndAGoodOneLoads) {
  TempDir dir;
  // Chosen before open() so that the test needs no sound card; where even the dummy driver is
  // absent the test is skipped.
  SDL_SetHint(SDL_HINT_AUDIODRIVER, "dummy");
  SoundBank bank;
  if (!bank.open()) GTEST_SKIP() << "no audio driver: " << SDL_GetError();
  write_file(dir.file("good.wav"), text_of(make_wav({})));
  // At 1 Hz these 100000 bytes, 50000 samples, would last 50000 seconds, and resampling would
  // multiply them by 44100.
  write_file(dir.file("rate1.wav"), text_of(make_wav({1, 1, 1, 16, -1, 100000})));
  write_file(dir.file("claims.wav"), text_of(make_wav({1, 1, 44100, 16, -1, 2000, 0xFFFFFFF0ll})));
  std::string why;
  EXPECT_TRUE(bank.load(1, dir.file("good.wav").c_str(), &why)) << why;
  EXPECT_FALSE(bank.load(2, dir.file("rate1.wav").c_str(), &why));
  EXPECT_NE(why.find("sample rate 1 Hz"), std::string::npos) << why;
  EXPECT_FALSE(bank.load(3, dir.file("claims.wav").c_str(), &why));
  EXPECT_NE(why.find("data chunk claims"), std::string::npos) << why;
  // The string still holds the reason from the load before, so this load has to clear it for the
  // next check to pass.
  EXPECT_FALSE(bank.load(4, dir.file("none.wav").c_str(), &why));
  EXPECT_TRUE(why.empty()) << "a missing file is not a refused one: " << why;
  EXPECT_TRUE(bank.loaded(1));
  EXPECT_FALSE(bank.loaded(2));
  EXPECT_FALSE(bank.loaded(3));
  bank.close();
  SDL_ResetHint(SDL_HINT_AUDIODRIVER);
}

// The window game on dummy drivers with a hostile sheet and a lying sound in
// the user directory: both are named and refused, the shipped copies play,
// and the game runs on.
TEST(GameBinary, RefusedUserFilesAreNamedAndTheShippedOnesUsed) {
  TempDir dir;
  const std::string user = dir.file("user"), data = TAMARUKE_DATA;
  ASSERT_EQ(::mkdir(user.c_str(), 0755), 0);
  // Just 54 bytes: the size claimed in the header is enough for a refusal.
  write_file(user + "/map7.bmp", text_of(bmp_header(30000, 30000)));
  write_file(user + "/cursor18.wav", text_of(make_wav({1, 1, 1, 16, -1, 1000000})));
  // The variables in front of the program's name apply to this one run. The pass limit makes the
  // game end by itself, so that its exit status can be checked.
  const SimRun r = run_program("SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy TAMARUKE_EXIT_AFTER_PASSES=30 " +
                               std::string(TAMARUKE_GAME) + " --data-dir " + data + " --user-dir " + user +
                               " --window");
  EXPECT_EQ(r.status, 0) << r.out;
  EXPECT_NE(r.out.find("picture file " + user + "/map7.bmp refused: header claims 30000 x 30000"), std::string::npos)
      << r.out;
  EXPECT_NE(r.out.find("using " + data + "/map7.bmp instead"), std::string::npos) << r.out;
  EXPECT_NE(r.out.find("sound file " + user + "/cursor18.wav refused: sample rate 1 Hz"), std::string::npos) << r.out;
  EXPECT_NE(r.out.find("using " + data + "/cursor18.wav instead"), std::string::npos) << r.out;
  // A refused file must not be reported as missing as well, and the shipped copies must have
  // loaded.
  EXPECT_EQ(r.out.find("missing or unreadable"), std::string::npos) << r.out;
}

}  // namespace
}  // namespace tamaruke
