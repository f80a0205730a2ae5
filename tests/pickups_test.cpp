/*
 * Runs pickups_pass on a grid filled by hand and checks what is taken, what it gives and how it
 * sounds. SetUp puts the player on a fixed cell for each test; the test then writes codes into the
 * grid, calls collect() and reads back the player, the pop-ups and the sound log. Code 1 is a
 * coin, which only shows a pop-up, while 2 adds to life, 3 to the tokens and 4 to rapid fire.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "flow/flow.h"
#include "gimmicks/gimmicks.h"
#include "test_support.h"

namespace tamaruke {
namespace {

using test::CallLog;
using test::LoggedGame;
using test::Game;
using test::TempDir;

// The player's cell is (40, 20): body rows 40..45, columns 20..23.
class Pickups : public ::testing::Test, protected LoggedGame {
 protected:
  Grid& pickups = g.grids.pickup_grid;
  PlayerState& p = g.player;
  EffectsState& e = g.effects;

  void SetUp() override {
    p.player_row = 40;
    p.player_col = 20;
    p.life = 3;
    p.tokens = 0;
  }
  void collect() { pickups_pass(g, pf); }
  size_t pickup_sounds() { return log.plays("pi77.wav"); }
};

TEST_F(Pickups, CoinsOnlyInsideTheBodyOthersAlsoTwoCellsLeftAndUp) {
  for (int value : {1, 2, 3, 4}) {
    for (int di = -3; di <= 6; ++di)
      for (int dj = -3; dj <= 4; ++dj) {
        pickups.cell[40 + di][20 + dj] = value;
        collect();
        const bool body = di >= 0 && di <= 5 && dj >= 0 && dj <= 3;
        const bool reach = di >= -2 && di <= 5 && dj >= -2 && dj <= 3;
        EXPECT_EQ(pickups.cell[40 + di][20 + dj], (value == 1 ? body : reach) ? 0 : value)
            << "value " << value << " at " << di << "," << dj;
        // Clears the cell even when it was not taken, or it would still lie there for the next
        // position.
        pickups.cell[40 + di][20 + dj] = 0;
      }
  }
}

TEST_F(Pickups, EachKindHasItsEffect) {
  const int life = p.life;
  pickups.cell[38][18] = 2;
  pickups.cell[45][23] = 2;
  // The two lives above lie on opposite corners of the reach, (38, 18) and (45, 23), so both ends
  // are covered.
  pickups.cell[41][21] = 3;
  pickups.cell[42][22] = 4;
  pickups.cell[43][20] = 4;
  collect();
  EXPECT_EQ(p.life, life + 2);
  EXPECT_EQ(p.tokens, 1);
  EXPECT_EQ(g.projectiles.rapid_fire_level, 2);
  EXPECT_EQ(pickup_sounds(), 1u);
}

TEST_F(Pickups, CoinTakesTheFirstFreePopupSlot) {
  e.popup_kind[0] = 1;
  e.popup_timer[0] = 20;
  pickups.cell[44][22] = 1;
  collect();
  EXPECT_EQ(e.popup_kind[1], 1);
  EXPECT_EQ(e.popup_timer[1], 80);
  // Pop-ups are placed in pixels, eight to a cell: column 22 gives 176 and row 44 gives 352.
  EXPECT_EQ(e.popup_x[1], 176);
  EXPECT_EQ(e.popup_y[1], 352);
  EXPECT_EQ(e.popup_timer[0], 20);
  EXPECT_EQ(p.life, 3) << "coins count nothing";
  EXPECT_EQ(pickup_sounds(), 1u);
}

TEST_F(Pickups, CoinsBeyondTenPopupsVanishWithoutOne) {
  for (int i = 0; i < 6; ++i)
    for (int j = 0; j < 2; ++j) pickups.cell[40 + i][20 + j] = 1;
  collect();
  for (int s = 0; s < popup_slots; ++s) EXPECT_EQ(e.popup_kind[s], 1) << s;
  // Scan order: rows first, so the last pop-up is row 44, column 21.
  EXPECT_EQ(e.popup_x[9], 168);
  EXPECT_EQ(e.popup_y[9], 352);
  for (int i = 0; i < 6; ++i)
    for (int j = 0; j < 2; ++j) EXPECT_EQ(pickups.cell[40 + i][20 + j], 0);
  EXPECT_EQ(pickup_sounds(), 1u);
}

TEST_F(Pickups, SoundOncePerStepThatTookSomething) {
  // Coins and the other kinds each sound once per step, however many are taken, so one of each
  // gives two sounds. The log keeps growing, hence the difference taken below.
  const struct {
    int coins, lives;
    size_t sounds;
  } cases[] = {{0, 0, 0}, {2, 0, 1}, {0, 2, 1}, {1, 1, 2}};
  for (const auto& c : cases) {
    const size_t before = pickup_sounds();
    for (int k = 0; k < c.coins; ++k) pickups.cell[41][20 + k] = 1;
    for (int k = 0; k < c.lives; ++k) pickups.cell[43][20 + k] = 2;
    collect();
    EXPECT_EQ(pickup_sounds() - before, c.sounds) << c.coins << " coins, " << c.lives << " lives";
  }
}

}  // namespace
}  // namespace tamaruke
