// The player's own files (records, settings, the world turn's scratch
// picture) against what an unlucky or hostile user directory holds: FIFOs,
// device nodes, directories and symlinks to them are neither waited on nor
// replaced; a full or unwritable directory is said, not hidden; and the
// eight record files change as one set, whenever the writer is killed.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "app/settings.h"
#include "platform/file_places.h"
#include "platform/headless_platform.h"
#include "records/records.h"
#include "test_support.h"

namespace tamaruke {
namespace {

using test::file_exists;
using test::read_file;
using test::TempDir;
using test::write_file;

// Kills the test if a read or write waits for a FIFO's other end.
struct Deadline {
  explicit Deadline(unsigned seconds) { ::alarm(seconds); }
  ~Deadline() { ::alarm(0); }
};

mode_t type_of(const std::string& path) {
  struct stat st;
  return ::lstat(path.c_str(), &st) == 0 ? (st.st_mode & S_IFMT) : 0;
}

// A node of each kind that is not a regular file. The device is a null
// device of our own (making one needs root); without root, a second FIFO.
struct Node {
  const char* name;
  mode_t type;
  const char* said;
};
std::vector<Node> make_nodes(const TempDir& dir) {
  std::vector<Node> nodes;
  if (::mkfifo(dir.file("fifo").c_str(), 0644) == 0) nodes.push_back({"fifo", S_IFIFO, "a FIFO"});
  if (::mknod(dir.file("device").c_str(), S_IFCHR | 0644, makedev(1, 3)) == 0)
    nodes.push_back({"device", S_IFCHR, "a device"});
  if (::mkdir(dir.file("directory").c_str(), 0755) == 0) nodes.push_back({"directory", S_IFDIR, "a directory"});
  return nodes;
}

TEST(PlayerFiles, ReadingOrWritingANodeOrALinkToOneNeitherWaitsNorReplacesIt) {
  TempDir dir;
  const std::vector<Node> nodes = make_nodes(dir);
  ASSERT_GE(nodes.size(), 2u);
  Deadline deadline(20);
  for (const Node& n : nodes) {
    for (const bool linked : {false, true}) {
      const std::string path = linked ? dir.file(std::string("link-to-") + n.name) : dir.file(n.name);
      if (linked) {
        ASSERT_EQ(::symlink(dir.file(n.name).c_str(), path.c_str()), 0);
      }
      SCOPED_TRACE(path);
      std::string text, why;
      EXPECT_EQ(read_regular_file(path, 100, text, why), ReadStatus::refused);
      EXPECT_NE(why.find(n.said), std::string::npos) << why;

      EXPECT_FALSE(write_file_atomically(path, "12", 2, &why));
      EXPECT_NE(why.find(n.said), std::string::npos) << why;
      EXPECT_EQ(type_of(dir.file(n.name)), n.type);
      EXPECT_FALSE(file_exists(dir.file(n.name) + ".tmp"));

      Settings s;
      s.music_volume = 3;
      EXPECT_FALSE(save_settings(path, s));
      EXPECT_EQ(load_settings(path, why), Settings{});
      EXPECT_NE(why.find("not read"), std::string::npos) << why;
      EXPECT_EQ(type_of(dir.file(n.name)), n.type);
      if (linked) {
        EXPECT_EQ(type_of(path), static_cast<mode_t>(S_IFLNK));
      }
    }
  }
}

TEST(PlayerFiles, RecordsStandingOnNodesReadAsMissingAndTheSetIsNotWritten) {
  TempDir dir;
  const std::vector<Node> nodes = make_nodes(dir);
  ASSERT_FALSE(nodes.empty());
  Deadline deadline(20);
  for (const Node& n : nodes) {
    SCOPED_TRACE(n.name);
    ::unlink("tm10.txt");
    ASSERT_EQ(::symlink(dir.file(n.name).c_str(), "tm10.txt"), 0);
    RecordsState r{};
    r.best_time_10[1] = 6;
    load_all_records(r);  // neither waits nor fails
    EXPECT_EQ(r.best_time_10[1], 0);
    r.best_time_1[1] = 4;
    r.best_time_10[1] = 2;
    EXPECT_FALSE(write_record_set(r, record_time_1 | record_time_10));
    EXPECT_NE(record_save_problem().find("tm10.txt: not a regular file"), std::string::npos) << record_save_problem();
    // Nothing of the set landed: not even the file that could have been written.
    EXPECT_FALSE(file_exists("tm1.txt"));
    EXPECT_FALSE(file_exists("tm1.txt.new"));
    EXPECT_EQ(type_of(dir.file(n.name)), n.type);
  }
}

TEST(PlayerFiles, TheScratchPictureIsNeitherWaitedOnNorReplacedWhenItIsAFifo) {
  TempDir dir;
  ASSERT_EQ(::mkfifo("mawaru.jpg", 0644), 0);
  HeadlessOptions o;
  o.render = true;
  HeadlessPlatform pf(std::move(o));
  ASSERT_EQ(pf.platform_init(), 0);
  Deadline deadline(20);
  pf.save_screen(0, 0, 640, 480, dir.file("mawaru.jpg").c_str());
  pf.load_image(dir.file("mawaru.jpg").c_str());
  EXPECT_EQ(type_of("mawaru.jpg"), static_cast<mode_t>(S_IFIFO));
  // Where it is a plain file, the picture is written whole and read back.
  ::unlink("mawaru.jpg");
  pf.save_screen(0, 0, 640, 480, dir.file("mawaru.jpg").c_str());
  const std::string bmp = read_file("mawaru.jpg");
  ASSERT_GT(bmp.size(), 640u * 480u * 3u);
  EXPECT_EQ(bmp.substr(0, 2), "BM");
  EXPECT_FALSE(file_exists("mawaru.jpg.tmp"));
}

TEST(PlayerFiles, ALinkIsWrittenThroughOnlyToARegularFileTheGameMayWrite) {
  TempDir dir;
  ASSERT_EQ(::mkdir("elsewhere", 0755), 0);
  write_file("elsewhere/kept.txt", "old");
  ASSERT_EQ(::symlink("elsewhere/kept.txt", "settings.txt"), 0);
  std::string why;
  ASSERT_TRUE(write_file_atomically("settings.txt", "new", 3, &why)) << why;
  EXPECT_EQ(type_of("settings.txt"), static_cast<mode_t>(S_IFLNK));
  EXPECT_EQ(read_file("elsewhere/kept.txt"), "new");

  // A link into a read-only place is refused even for root, whom permission
  // bits do not stop; a read-only mount needs the right to mount.
  ASSERT_EQ(::mkdir("ro", 0755), 0);
  if (::mount("tamaruke-test", dir.file("ro").c_str(), "tmpfs", 0, "size=64k") != 0)
    GTEST_SKIP() << "cannot mount a tmpfs here: " << std::strerror(errno);
  write_file("ro/kept.txt", "old");
  const bool remounted = ::mount(nullptr, dir.file("ro").c_str(), nullptr, MS_REMOUNT | MS_RDONLY, nullptr) == 0;
  ASSERT_EQ(::symlink("ro/kept.txt", "ki1.txt"), 0);
  EXPECT_FALSE(write_file_atomically("ki1.txt", "new", 3, &why));
  EXPECT_NE(why.find("may not write"), std::string::npos) << why;
  const std::string kept = read_file("ro/kept.txt");
  ::umount(dir.file("ro").c_str());
  ASSERT_TRUE(remounted);
  EXPECT_EQ(kept, "old");
}

RecordsState numbered(int base) {
  RecordsState r{};
  for (int i = 0; i < record_file_digits; ++i) {
    r.progress_digits[i] = (base + i) % 10;
    r.best_tokens[i] = (base + i + 1) % 10;
    r.best_life[i] = (base + i + 2) % 10;
    r.best_time_1[i] = (base + i + 3) % 10;
    r.best_time_10[i] = (base + i + 4) % 10;
    r.best_time_100[i] = (base + i + 5) % 10;
    r.best_kills_1[i] = (base + i + 6) % 10;
    r.best_kills_10[i] = (base + i + 7) % 10;
  }
  return r;
}
constexpr unsigned all_records = 0xFF;
constexpr const char* record_names[] = {"system.txt", "system2.txt", "system3.txt", "tm1.txt",
                                        "tm10.txt",   "tm100.txt",   "ki1.txt",     "ki10.txt"};

// The bytes each record file holds for a set written from numbered(base).
std::string file_of(int base, int file) {
  const int digits = file == 0 ? progress_file_digits : record_file_digits;
  std::string s;
  for (int i = 0; i < digits; ++i) s += static_cast<char>('0' + (base + i + file) % 10);
  return s;
}

// Which base every file on disk was written from; -1 if they disagree.
int set_on_disk() {
  int base = -2;
  for (int f = 0; f < 8; ++f) {
    const std::string s = read_file(record_names[f]);
    int found = -1;
    for (int b = 0; b < 10; ++b)
      if (s == file_of(b, f)) found = b;
    if (found < 0 || (base != -2 && found != base)) return -1;
    base = found;
  }
  return base;
}

TEST(RecordSet, AWholeSetLandsInTheUsualFormatsAndLeavesNothingBehind) {
  TempDir dir;
  ASSERT_TRUE(write_record_set(numbered(3), all_records));
  EXPECT_EQ(set_on_disk(), 3);
  EXPECT_EQ(read_file("system.txt").size(), 30u);
  EXPECT_EQ(read_file("ki10.txt").size(), 37u);
  EXPECT_TRUE(record_save_problem().empty());
  for (const char* name : record_names) EXPECT_FALSE(file_exists(std::string(name) + ".new")) << name;
  EXPECT_FALSE(file_exists(record_journal_name));
  // Only the named files change.
  ASSERT_TRUE(write_record_set(numbered(5), record_tokens | record_kills_10));
  EXPECT_EQ(read_file("system2.txt"), file_of(5, 1));
  EXPECT_EQ(read_file("ki10.txt"), file_of(5, 7));
  EXPECT_EQ(read_file("tm1.txt"), file_of(3, 3));
}

// What a crash leaves on disk, at each step of putting a set of three in
// place over an old set 1, and what the next start makes of it.
TEST(RecordSet, StartUpFinishesASetWithItsJournalAndDropsOneWithout) {
  struct Case {
    const char* moment;
    int renamed;         // of tm1, tm10, tm100 already renamed over the old file
    const char* journal;  // nullptr: none yet (or already removed)
    int expect;           // the set every file holds after start-up
  } const cases[] = {
      {"new files half written, no journal", 0, nullptr, 1},
      {"journal cut short", 0, "tamaruke-records 1\ntm1.txt\ntm1", 1},
      {"journal whole, nothing renamed", 0, "tamaruke-records 1\ntm1.txt\ntm10.txt\ntm100.txt\nend\n", 7},
      {"killed between two renames", 1, "tamaruke-records 1\ntm1.txt\ntm10.txt\ntm100.txt\nend\n", 7},
      {"killed before the last rename", 2, "tamaruke-records 1\ntm1.txt\ntm10.txt\ntm100.txt\nend\n", 7},
      {"all renamed, journal not yet removed", 3, "tamaruke-records 1\ntm1.txt\ntm10.txt\ntm100.txt\nend\n", 7},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.moment);
    TempDir dir;
    for (int f = 0; f < 8; ++f) write_file(record_names[f], file_of(1, f));
    for (int f = 3; f < 6; ++f) {
      const std::string fresh = file_of(7, f);
      if (f - 3 < c.renamed)
        write_file(record_names[f], fresh);
      else
        write_file(std::string(record_names[f]) + ".new", c.journal ? fresh : fresh.substr(0, 5));
    }
    if (c.journal) write_file(record_journal_name, c.journal);
    RecordsState r{};
    load_all_records(r);
    for (int f = 0; f < 8; ++f) {
      const int base = (f >= 3 && f < 6) ? c.expect : 1;
      EXPECT_EQ(read_file(record_names[f]), file_of(base, f)) << record_names[f];
      EXPECT_FALSE(file_exists(std::string(record_names[f]) + ".new")) << record_names[f];
    }
    EXPECT_EQ(r.best_time_10[0], (c.expect + 4) % 10);
    EXPECT_FALSE(file_exists(record_journal_name));
  }
}

// The writer killed at random moments, again and again: every start after a
// kill finds one whole set, never a mix of two, and never one older than
// the last set the writer had finished.
TEST(RecordSet, KilledAtRandomMomentsTheNextStartAlwaysFindsOneWholeSet) {
  TempDir dir;
  ASSERT_TRUE(write_record_set(numbered(0), all_records));
  unsigned seed = 12345;
  for (int trial = 0; trial < 60; ++trial) {
    int done[2];
    ASSERT_EQ(::pipe(done), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      ::close(done[0]);
      for (int k = 1;; ++k)
        if (write_record_set(numbered(k % 10), all_records)) (void)!::write(done[1], &k, sizeof k);
    }
    ::close(done[1]);
    int finished = 0;
    ASSERT_EQ(::read(done[0], &finished, sizeof finished), static_cast<ssize_t>(sizeof finished));
    seed = seed * 1103515245u + 12345u;
    ::usleep((seed >> 8) % 2000);
    ::kill(child, SIGKILL);
    int status = 0;
    ::waitpid(child, &status, 0);
    for (int k = 0; ::read(done[0], &k, sizeof k) == static_cast<ssize_t>(sizeof k);) finished = k;
    ::close(done[0]);
    RecordsState r{};
    load_all_records(r);
    const int base = set_on_disk();
    ASSERT_GE(base, 0) << "a torn record set after kill " << trial;
    EXPECT_TRUE(base == finished % 10 || base == (finished + 1) % 10)
        << "kill " << trial << ": set " << base << " on disk, the writer had finished set " << finished;
    EXPECT_EQ(r.best_kills_10[0], (base + 7) % 10);
    EXPECT_FALSE(file_exists(record_journal_name));
  }
}

TEST(RecordSet, AFailedWriteIsSaidKeptUntilASetIsWrittenAndLeavesTheOldFiles) {
  TempDir dir;
  ASSERT_TRUE(write_record_set(numbered(2), all_records));
  // A user "directory" that is a file: every write in it fails.
  write_file("not-a-dir", "x");
  configure_file_places("", dir.file("not-a-dir"));
  EXPECT_FALSE(write_record_set(numbered(4), all_records));
  const std::string problem = record_save_problem();
  EXPECT_NE(problem.find("not-a-dir/system.txt: "), std::string::npos) << problem;
  EXPECT_NE(problem.find(std::strerror(ENOTDIR)), std::string::npos) << problem;
  configure_file_places("", "");
  EXPECT_EQ(set_on_disk(), 2);
  EXPECT_FALSE(record_save_problem().empty());
  ASSERT_TRUE(write_record_set(numbered(4), all_records));
  EXPECT_TRUE(record_save_problem().empty());
  EXPECT_EQ(set_on_disk(), 4);
}

TEST(RecordSet, AFullDiskKeepsTheOldSetWhole) {
  TempDir dir;
  ASSERT_EQ(::mkdir("full", 0755), 0);
  if (::mount("tamaruke-test", dir.file("full").c_str(), "tmpfs", 0, "size=128k") != 0)
    GTEST_SKIP() << "cannot mount a tmpfs here: " << std::strerror(errno);
  configure_file_places("", dir.file("full"));
  const bool first = write_record_set(numbered(6), all_records);
  // Fill what is left.
  {
    std::FILE* f = std::fopen("full/filler", "wb");
    std::string block(4096, 'x');
    while (f && std::fwrite(block.data(), 1, block.size(), f) == block.size() && std::fflush(f) == 0) {
    }
    if (f) std::fclose(f);
  }
  const bool second = write_record_set(numbered(8), all_records);
  const std::string problem = record_save_problem();
  ASSERT_EQ(::chdir("full"), 0);
  const int base = set_on_disk();
  bool leftovers = false;
  for (const char* name : record_names) leftovers = leftovers || file_exists(std::string(name) + ".new");
  ASSERT_EQ(::chdir(".."), 0);
  configure_file_places("", "");
  ::umount(dir.file("full").c_str());
  ASSERT_TRUE(first);
  EXPECT_FALSE(second);
  EXPECT_NE(problem.find(std::strerror(ENOSPC)), std::string::npos) << problem;
  EXPECT_EQ(base, 6);
  EXPECT_FALSE(leftovers);
}

}  // namespace
}  // namespace tamaruke
