// Where files are read from and written to: the player's directory overrides
// the shipped data, writes never reach the shipped data, and record writes
// survive symlinks and interrupted writes.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <string>

#include "core/game_state.h"
#include "platform/file_places.h"
#include "records/records.h"
#include "stage/stage.h"
#include "test_support.h"

namespace tamaruke {
namespace {

using test::file_exists;
using test::read_file;
using test::TempDir;
using test::write_file;

// A shipped data directory and a user directory side by side in a temp dir;
// the places go back to the working directory afterwards.
struct TwoPlaces {
  TempDir root;
  std::string data = root.file("data"), user = root.file("user");
  TwoPlaces() {
    ::mkdir(data.c_str(), 0755);
    ::mkdir(user.c_str(), 0755);
    configure_file_places(data, user);
  }
  ~TwoPlaces() { configure_file_places("", ""); }
};

bool is_symlink(const std::string& path) {
  struct stat st;
  return ::lstat(path.c_str(), &st) == 0 && S_ISLNK(st.st_mode);
}

TEST(FilePlaces, UserCopyOverridesShippedFileElseShippedFileIsRead) {
  TwoPlaces p;
  write_file(p.data + "/map.bmp", "shipped");
  write_file(p.data + "/obu.bmp", "shipped");
  write_file(p.user + "/obu.bmp", "mine");
  ::mkdir((p.user + "/bteki.bmp").c_str(), 0755);  // not a file: ignored
  write_file(p.data + "/bteki.bmp", "shipped");

  EXPECT_EQ(read_file(data_file("map.bmp")), "shipped");
  EXPECT_EQ(read_file(data_file("obu.bmp")), "mine");
  EXPECT_EQ(read_file(data_file("bteki.bmp")), "shipped");
  EXPECT_EQ(data_file("none.wav"), p.data + "/none.wav");  // missing: where it was looked for
  EXPECT_EQ(user_file("tm1.txt"), p.user + "/tm1.txt");
  EXPECT_EQ(open_path("obu.bmp"), p.user + "/obu.bmp");
  EXPECT_EQ(open_path("/elsewhere/x.bmp"), "/elsewhere/x.bmp");
}

TEST(FilePlaces, NamesWithSlashesOrDotDotAreRefused) {
  TwoPlaces p;
  write_file(p.root.file("secret.txt"), "x");
  for (const char* bad : {"../secret.txt", "sub/map.bmp", "..", "", "/etc/passwd", "a..b"}) {
    EXPECT_EQ(data_file(bad), "") << bad;
    EXPECT_EQ(user_file(bad), "") << bad;
  }
  EXPECT_EQ(data_file(nullptr), "");
}

TEST(FilePlaces, UnconfiguredPlacesAreTheWorkingDirectory) {
  TempDir dir;
  configure_file_places("", "");
  EXPECT_EQ(data_file("map.bmp"), "map.bmp");
  EXPECT_EQ(user_file("system.txt"), "system.txt");
}

TEST(FilePlaces, StageMapComesFromTheUserDirectoryFirst) {
  TwoPlaces p;
  auto g = std::make_unique<GameState>();
  g->shell.stage_number = 1;
  const std::string row(map_file_cols - 2, '0');  // a line is map_file_cols with its LF
  write_file(p.data + "/moji0.txt", "1" + row + "\n");
  load_stage_map(*g);
  EXPECT_EQ(g->grids.map_codes.cell[0][0], 1);
  write_file(p.user + "/moji0.txt", "2" + row + "\n");
  load_stage_map(*g);
  EXPECT_EQ(g->grids.map_codes.cell[0][0], 2);
}

TEST(Records, AreReadAndWrittenInTheUserDirectoryOnly) {
  TwoPlaces p;
  write_file(p.data + "/tm1.txt", "9999999999999999999999999999999999999");
  RecordsState r;
  load_all_records(r);
  EXPECT_EQ(r.best_time_1[0], 0);  // the shipped directory holds no records

  r.best_time_1[0] = 4;
  r.best_tokens[3] = 7;
  write_best_time_1(r);
  write_best_tokens(r);
  EXPECT_EQ(read_file(p.user + "/tm1.txt").substr(0, 1), "4");
  EXPECT_EQ(read_file(p.user + "/system2.txt").substr(0, 4), "0007");
  EXPECT_EQ(read_file(p.data + "/tm1.txt"), "9999999999999999999999999999999999999");
  EXPECT_FALSE(file_exists(p.data + "/system2.txt"));
  EXPECT_FALSE(file_exists(p.data + "/tm1.txt.tmp"));

  RecordsState again;
  load_all_records(again);
  EXPECT_EQ(again.best_time_1[0], 4);
  EXPECT_EQ(again.best_tokens[3], 7);
}

TEST(Records, ASymlinkedRecordStaysALinkAndItsTargetGetsTheDigits) {
  TwoPlaces p;
  const std::string elsewhere = p.root.file("synced");
  ::mkdir(elsewhere.c_str(), 0755);
  write_file(elsewhere + "/ki1.txt", "1111111111111111111111111111111111111");
  // A relative link, resolved against the link's own directory.
  ASSERT_EQ(::symlink("../synced/ki1.txt", (p.user + "/ki1.txt").c_str()), 0);

  RecordsState r;
  load_all_records(r);
  EXPECT_EQ(r.best_kills_1[0], 1);
  r.best_kills_1[0] = 8;
  write_best_kills_1(r);

  EXPECT_TRUE(is_symlink(p.user + "/ki1.txt"));
  EXPECT_EQ(read_file(elsewhere + "/ki1.txt"), "8111111111111111111111111111111111111");
  EXPECT_FALSE(file_exists(elsewhere + "/ki1.txt.tmp"));
  EXPECT_FALSE(file_exists(p.user + "/ki1.txt.tmp"));
}

TEST(Records, ALinkToAFileNotYetThereCreatesTheTarget) {
  TwoPlaces p;
  const std::string target = p.root.file("tm10-target.txt");
  ASSERT_EQ(::symlink(target.c_str(), (p.user + "/tm10.txt").c_str()), 0);
  RecordsState r;
  r.best_time_10[0] = 3;
  write_best_time_10(r);
  EXPECT_TRUE(is_symlink(p.user + "/tm10.txt"));
  EXPECT_EQ(read_file(target).substr(0, 1), "3");
}

TEST(Records, LeftoverTemporaryFilesAreRemovedAtStart) {
  TwoPlaces p;
  write_file(p.user + "/system.txt", "0300");
  write_file(p.user + "/system.txt.tmp", "03");  // a write cut short
  write_file(p.user + "/tm100.txt.tmp", "");
  write_file(p.user + "/notes.txt.tmp", "keep");  // not a record's
  RecordsState r;
  load_all_records(r);
  EXPECT_FALSE(file_exists(p.user + "/system.txt.tmp"));
  EXPECT_FALSE(file_exists(p.user + "/tm100.txt.tmp"));
  EXPECT_TRUE(file_exists(p.user + "/notes.txt.tmp"));
  EXPECT_EQ(r.progress_digits[1], 3);  // the record itself is read as it was
}

}  // namespace
}  // namespace tamaruke
