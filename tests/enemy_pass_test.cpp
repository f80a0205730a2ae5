/*
 * Checks one enemy pass at a time by writing slot state straight into the enemy arrays, running a
 * frame and reading back either that state or the draw, blend and sound calls recorded in the log.
 * Table tests call SetUp() again for each case and count matching log lines before the frame, so
 * that only what the frame adds is judged, whatever the log already held. The drawing tests share
 * one body position and compare tile, offset and angle in the logged text. The last two call the
 * overlay pass directly instead of running a frame.
 */
#include <string>
#include <vector>

#include "enemy_fixture.h"

namespace tamaruke {
namespace {

class EnemyPass : public test::EnemyFixture {
 protected:
  // Returns the log lines of one operation, found by their "op" field. The fragment is a named
  // local because matching() is handed a raw pointer into it, which must stay valid during the
  // call.
  std::vector<std::string> ops(const char* op) {
    const std::string fragment = std::string("\"op\":\"") + op + "\"";
    return log.matching({fragment.c_str()});
  }
};

TEST_F(EnemyPass, FreeSlotsStandAtTheCornerEveryFrame) {
  // Only the position is written, with no put(), so the frame has to reset a slot that holds no
  // enemy.
  e.enemy_x[9] = 345;
  e.enemy_y[9] = 67;
  frame();
  EXPECT_EQ(e.enemy_x[9], 0);
  EXPECT_EQ(e.enemy_y[9], 0);
}

TEST_F(EnemyPass, BlendAlphaFollowsTheFade) {
  // The values sit on both sides of the steps: 399 is still unblended and 400 gives alpha 200, 459
  // gives 120 and 460 gives 80, 479 gives 80 and 480 gives 40. The change from 160 to 120 is only
  // bounded, somewhere after 420 and by 459.
  const struct {
    int fade;
    const char* blend;
  } cases[] = {{0, "\"mode\":0,\"alpha\":0"},    {399, "\"mode\":0,\"alpha\":0"},   {400, "\"mode\":1,\"alpha\":200"},
               {410, "\"mode\":1,\"alpha\":200"}, {420, "\"mode\":1,\"alpha\":160"}, {459, "\"mode\":1,\"alpha\":120"},
               {460, "\"mode\":1,\"alpha\":80"},  {479, "\"mode\":1,\"alpha\":80"},  {480, "\"mode\":1,\"alpha\":40"},
               {499, "\"mode\":1,\"alpha\":40"}};
  for (const auto& k : cases) {
    SetUp();
    put(1, 1, 200, 100, 5);
    e.enemy_down[1] = 1;
    e.enemy_fade[1] = k.fade;
    const size_t before = ops("blend").size();
    frame();
    const auto blends = ops("blend");
    // The old count doubles as the index of the first blend this frame adds, so the frame must
    // have added at least one before it is read.
    ASSERT_GT(blends.size(), before);
    EXPECT_NE(blends[before].find(k.blend), std::string::npos) << k.fade << ": " << blends[before];
  }
}

TEST_F(EnemyPass, SlotIsBlendedBeforeItIsDrawnAndSlot99LeavesItsMode) {
  put(1, 1, 200, 100, 0);
  e.enemy_down[1] = 1;
  e.enemy_fade[1] = 450;
  put(99, 1, 300, 100, 5);
  e.enemy_down[99] = 1;
  e.enemy_fade[99] = 490;
  frame();
  const auto lines = log.lines();
  // Indexes of the first matching lines, with -1 for not found. Fade 450 gives slot 1 alpha 120,
  // and its body is drawn at x 198, two left of its position. The closing brace in the search text
  // keeps y 100 from matching a longer number.
  int blend = -1, body = -1;
  for (int i = 0; i < static_cast<int>(lines.size()); ++i) {
    if (blend < 0 && lines[i].find("\"alpha\":120") != std::string::npos) blend = i;
    if (body < 0 && lines[i].find("\"tile\":63,\"x\":198,\"y\":100}") != std::string::npos) body = i;
  }
  ASSERT_GE(blend, 0);
  ASSERT_GE(body, 0);
  EXPECT_LT(blend, body);
  const auto blends = ops("blend");
  // Slot 99 has fade 490, hence alpha 40, and that must be the last blend set in the frame.
  EXPECT_NE(blends.back().find("\"alpha\":40"), std::string::npos);
}

TEST_F(EnemyPass, SoundRequestsPlayOnceAfterThePassInOrder) {
  e.crumble_sound_request = e.break_sound_request = 1;
  g.projectiles.fire_sound_request = g.projectiles.fire_sound_request_2 = 1;
  frame();
  const auto plays = ops("play");
  ASSERT_EQ(plays.size(), 4u);
  const char* order[] = {"cursor18.wav", "pi32.wav", "pyoro05.wav", "push13_c.wav"};
  for (int i = 0; i < 4; ++i) EXPECT_NE(plays[i].find(order[i]), std::string::npos) << plays[i];
  EXPECT_EQ(e.crumble_sound_request, 0);
  EXPECT_EQ(e.break_sound_request, 0);
  EXPECT_EQ(g.projectiles.fire_sound_request, 0);
  EXPECT_EQ(g.projectiles.fire_sound_request_2, 0);
  // The total stays at four after a second frame, which proves that the cleared requests don't
  // play again.
  frame();
  EXPECT_EQ(ops("play").size(), 4u);
}

// The stomp's crumble sound is dropped by the turning step of any later active
// enemy, machines 41..45 excepted.
TEST_F(EnemyPass, StompCrumbleIsHeardOnlyWhenNoLaterWalkerFollows) {
  // Follower 0 means no second enemy. 41 and 45 are the ends of the excepted range and 46 lies
  // just past it.
  const struct {
    int follower;
    size_t heard;
  } cases[] = {{0, 1}, {1, 0}, {41, 1}, {45, 1}, {46, 0}};
  for (const auto& k : cases) {
    SetUp();
    put(3, 1, 400, 200, 5);
    p.player_x = 405;
    p.player_y = 170;
    // Slot 7 comes after the stomped slot 3 in the pass, and x 1000 keeps the follower well away
    // from the stomp.
    if (k.follower != 0) put(7, k.follower, 1000, 200, 5);
    const size_t before = log.plays("cursor18.wav");
    frame();
    EXPECT_EQ(e.enemy_down[3], 1);
    EXPECT_EQ(log.plays("cursor18.wav") - before, k.heard) << k.follower;
  }
}

TEST_F(EnemyPass, LowerSlotsSeeThisFramesMarksOfEarlierSlots) {
  // Two overlapping enemies: the lower slot marks first, so the higher one is
  // pushed off this frame while the lower one has nothing of it to see yet.
  put(1, 1, 200, 100, 5);
  put(2, 1, 216, 100, 5);
  frame();
  EXPECT_EQ(e.enemy_x[1], 200);
  EXPECT_EQ(e.enemy_x[2], 222);  // 3 by the push-out, 2 by the second one, 1 step walking away
  EXPECT_EQ(e.enemy_dir[2], 1);
}

TEST_F(EnemyPass, FreedSlotStaysInertAtTheCorner) {
  // A defeated body that falls out of the world is freed whole: no fade-out
  // runs on afterwards, and the slot does not wander off from the corner.
  put(1, 17, 300, 958, 5);
  e.enemy_down[1] = 1;
  frames(2);
  // Everything below depends on the slot being free, so the test stops here if it is not.
  ASSERT_EQ(e.enemy_kind[1], 0);
  EXPECT_EQ(e.enemy_down[1], 0);
  EXPECT_EQ(e.enemy_move[1], 0);
  // A walker this close to a slot that still acted at its old place would be destroyed. It must
  // survive all 300 frames.
  g.gimmicks.walker_kind[4] = 1;  // where the body went out
  g.gimmicks.walker_x[4] = 305;
  g.gimmicks.walker_y[4] = 970;
  for (int f = 0; f < 300; ++f) {
    frame();
    ASSERT_EQ(e.enemy_x[1], 0) << f;
    ASSERT_EQ(e.enemy_y[1], 0) << f;
  }
  EXPECT_EQ(e.enemy_fade[1], 0);
  EXPECT_EQ(g.gimmicks.walker_kind[4], 1);
}

TEST_F(EnemyPass, FreeSlotAtTheCornerStillDestroysAWalkerThere) {
  // No enemy is put anywhere. The walker at 4,10 is removed by free slots resting at 0,0, so
  // clearing a slot does not stop it from touching walkers.
  g.gimmicks.walker_kind[2] = 1;
  g.gimmicks.walker_x[2] = 4;
  g.gimmicks.walker_y[2] = 10;
  frame();
  EXPECT_EQ(g.gimmicks.walker_kind[2], 0);
}

// Drawing.
class EnemyDraw : public EnemyPass {
 protected:
  static constexpr int ex = 200, ey = 100;
};

TEST_F(EnemyDraw, BodyTileByKindStateDirectionAndPlayerSide) {
  const struct {
    // The timer matters only in the kind 72 rows: 250 gives base tile 153, 251 and 270 give 183,
    // and 271 gives 213, which pins both ends of the middle band. The player is put far to the
    // right, at 3000, for kinds 4, 5 and 8.
    int kind, down, dir, player_x, timer;
    int tile;  // before the animation frame is added
    bool animated;
    // Shift of the image from the body position: a downed kind 17 has dx -4, so it is drawn at x
    // 196.
    int dx, dy;
  } cases[] = {
      {1, 0, 1, 0, 0, 33, true, -2, 0},      {2, 1, 0, 0, 0, 66, true, -2, 0},     {3, 0, 0, 0, 0, 9, true, -2, 0},
      {4, 0, 5, 3000, 0, 42, true, 0, 0},    {4, 1, 5, 3000, 0, 102, true, 0, 0},  {5, 0, 5, 3000, 0, 45, true, 0, 0},
      {6, 1, 5, 0, 0, 78, true, 0, 0},       {7, 0, 5, 0, 0, 21, true, 0, 0},      {8, 1, 5, 3000, 0, 114, true, 0, 0},
      {9, 0, 1, 0, 0, 57, true, 0, 0},       {9, 1, 0, 0, 0, 87, true, 0, 0},      {10, 0, 1, 0, 0, 156, true, 0, 0},
      {10, 1, 1, 0, 0, 273, true, 0, 0},     {11, 0, 5, 0, 0, 135, true, 0, 0},    {11, 1, 5, 0, 0, 195, true, 0, 0},
      {12, 0, 1, 0, 0, 168, true, 0, 0},     {13, 1, 0, 0, 0, 201, true, 0, 0},    {14, 0, 0, 0, 0, 144, true, 0, 0},
      {15, 0, 1, 0, 0, 177, true, 0, 0},     {16, 0, 1, 0, 0, 288, true, 0, 0},    {16, 1, 0, 0, 0, 318, true, 0, 0},
      {17, 0, 5, 0, 0, 261, true, 0, 0},     {17, 1, 5, 0, 0, 322, false, -4, 0},  {18, 0, 5, 0, 0, 291, true, 0, 0},
      {18, 1, 5, 0, 0, 321, false, 0, 2},    {40, 0, 5, 0, 0, 280, true, 0, 0},    {41, 0, 5, 0, 0, 309, true, 0, 0},
      {42, 1, 5, 0, 0, 309, true, 0, 0},     {71, 0, 5, 0, 0, 243, true, 0, 0},    {71, 1, 5, 0, 0, 133, false, 0, 0},
      {72, 0, 5, 0, 250, 153, true, 0, 0},   {72, 0, 5, 0, 251, 183, true, 0, 0},  {72, 0, 5, 0, 270, 183, true, 0, 0},
      {72, 0, 5, 0, 271, 213, true, 0, 0},   {72, 1, 5, 0, 0, 133, false, 0, 0},
  };
  for (const auto& k : cases) {
    SetUp();
    put(1, k.kind, ex, ey, k.dir);
    e.enemy_down[1] = k.down;
    e.enemy_timer[1] = k.timer;
    e.enemy_anim[1] = 1;
    p.player_x = k.player_x;
    const size_t before = ops("image").size();
    frame();
    // The animation frame is read after the pass, since the frame may have advanced it from the 1
    // set above.
    const int tile = k.tile + (k.animated ? e.enemy_anim[1] : 0);
    const auto images = ops("image");
    // Gears are logged as "rotated", so kinds that have them still add exactly one image.
    ASSERT_EQ(images.size(), before + 1) << k.kind << "," << k.down;
    const std::string expected = "\"sheet\":\"obu.bmp\",\"tile\":" + std::to_string(tile) +
                                 ",\"x\":" + std::to_string(ex + k.dx) + ",\"y\":" + std::to_string(ey + k.dy) + "}";
    EXPECT_NE(images.back().find(expected), std::string::npos) << k.kind << "," << k.down << ": " << images.back();
  }
}

TEST_F(EnemyDraw, BodiesWithoutImagesDrawNothingInThePass) {
  for (int kind : {19, 20, 43, 44, 45, 46, 47, 73}) {
    SetUp();
    put(1, kind, ex, ey, 5);
    // Both operations are counted, so a stray gear would fail the test as well. Kinds 43 to 46 get
    // their images from the overlay pass instead.
    const size_t before = ops("image").size() + ops("rotated").size();
    frame();
    EXPECT_EQ(ops("image").size() + ops("rotated").size(), before) << kind;
  }
}

TEST_F(EnemyDraw, GearsTurnWithTheGearAnglesAboutTheBodyMiddle) {
  const struct {
    int kind, down;
    const char* sheet;
    // The pivot inside the tile is cx, cy, while the point on screen is 216,124 for every kind,
    // even kind 40 with its larger pivot. A sign of -1 makes kind 42 turn the other way.
    int tile, cx, cy, sign;
  } cases[] = {{4, 0, "obu.bmp", 72, 16, 24, 1},   {4, 1, "obu.bmp", 72, 16, 24, 1},
               {16, 0, "obu.bmp", 73, 16, 24, 1},  {40, 0, "kikai.bmp", 42, 50, 50, 1},
               {41, 1, "obu.bmp", 308, 16, 24, 1}, {42, 0, "obu.bmp", 308, 16, 24, -1}};
  for (const auto& k : cases) {
    SetUp();
    put(1, k.kind, ex, ey, 5);
    e.enemy_down[1] = k.down;
    const size_t before = ops("rotated").size();
    frame();
    const auto rotated = ops("rotated");
    ASSERT_EQ(rotated.size(), before + 5) << k.kind;
    for (int i = 0; i < 5; ++i) {
      char expected[160];
      // Gear angles are held in degrees and logged in radians, hence the factor of pi / 180.
      std::snprintf(expected, sizeof expected, "\"sheet\":\"%s\",\"tile\":%d,\"x\":%d,\"y\":%d,\"cx\":%d,\"cy\":%d,\"angle\":%.6g}",
                    k.sheet, k.tile, ex + 16, ey + 24, k.cx, k.cy, k.sign * g.boss.gear_angle[i] * 3.14159265358979323846 / 180);
      EXPECT_NE(rotated[before + i].find(expected), std::string::npos) << k.kind << ": " << rotated[before + i];
    }
  }
}

TEST_F(EnemyDraw, BrokenKind16ScattersItsArmsAtFixedAngles) {
  // A gear angle of 5 degrees would be logged as 0.0872665. The expected 1.22173 is 70 degrees and
  // 4.88692 is 280, 70 for each arm index, so the gear angle plays no part once the body is
  // broken.
  g.boss.gear_angle[1] = 5;
  put(1, 16, ex, ey, 0);
  e.enemy_down[1] = 1;
  frame();
  const auto rotated = log.matching({"\"op\":\"rotated\"", "\"tile\":74,"});
  ASSERT_EQ(rotated.size(), 5u);
  EXPECT_NE(rotated[1].find("\"angle\":1.22173}"), std::string::npos) << rotated[1];
  EXPECT_NE(rotated[4].find("\"angle\":4.88692}"), std::string::npos) << rotated[4];
}

TEST_F(EnemyDraw, ExplosionFramesByCountThenTheSlotIsFreed) {
  const struct {
    // A tile of -1 stands for no image and a freed slot. Count 174 still shows the last tile, 269,
    // and 175 frees the slot.
    int count, tile;
  } cases[] = {{121, 264}, {139, 264}, {140, 265}, {150, 266}, {160, 267}, {165, 268}, {170, 269}, {174, 269}, {175, -1}};
  for (const auto& k : cases) {
    SetUp();
    put(1, 80, ex, ey, 5);
    e.enemy_down[1] = 1;
    e.enemy_count[1] = k.count;
    const size_t before = ops("image").size();
    const size_t drawn = k.tile < 0 ? 0 : log.draws_at("obu.bmp", k.tile, ex, ey);
    frame();
    if (k.tile < 0) {
      EXPECT_EQ(ops("image").size(), before);
      EXPECT_EQ(e.enemy_kind[1], 0);
      EXPECT_EQ(e.enemy_down[1], 0);
    } else {
      EXPECT_EQ(log.draws_at("obu.bmp", k.tile, ex, ey) - drawn, 1u) << k.count;
    }
  }
}

TEST_F(EnemyDraw, FrozenSlotsShowAPuff) {
  // The puff's tile follows this shell phase; with 2 it is tile 10.
  g.shell.anim_phase2 = 2;
  put(1, 777, ex, ey, 5);
  frame();
  EXPECT_EQ(log.draws_at("hoka.bmp", 10, ex, ey), 1u);
}

TEST_F(EnemyDraw, CameraOffsetsTheBody) {
  g.render.camera_x = -150;
  g.render.camera_y = -40;
  put(1, 9, ex, ey, 0);
  e.enemy_down[1] = 1;
  e.enemy_anim[1] = 2;
  frame();
  // A downed kind 9 facing 0 has base tile 87, plus animation frame 2 gives 89. The camera offset
  // is added, so the body lands at 50,60.
  EXPECT_EQ(log.draws_at("obu.bmp", 89, ex - 150, ey - 40), 1u);
}

TEST_F(EnemyDraw, OverlayDrawsTheMachineBodiesWithReversedGears) {
  const struct {
    int kind, tile;
  } cases[] = {{43, 368}, {44, 338}, {45, 398}, {46, 428}};
  for (const auto& k : cases) {
    SetUp();
    put(2, k.kind, ex, ey, 5);
    e.enemy_down[2] = k.kind == 45 ? 1 : 0;  // drawn whether active or not
    e.enemy_anim[2] = 3;
    const size_t before = ops("rotated").size();
    // Called without a frame, so the gear angles and the animation frame are still the ones set up
    // here.
    enemy_overlay_pass(g, pf);
    const auto rotated = ops("rotated");
    ASSERT_EQ(rotated.size(), before + 5) << k.kind;
    char expected[160];
    std::snprintf(expected, sizeof expected, "\"tile\":%d,\"x\":%d,\"y\":%d,\"cx\":16,\"cy\":24,\"angle\":%.6g}", k.tile,
                  ex + 16, ey + 24, -g.boss.gear_angle[2] * 3.14159265358979323846 / 180);
    EXPECT_NE(rotated[before + 2].find(expected), std::string::npos) << rotated[before + 2];
    // The body tile is the gear tile plus 4 at animation frame 3, so 372 for kind 43. These tiles
    // differ between the cases, which lets the count be checked without a starting value.
    EXPECT_EQ(log.draws_at("obu.bmp", k.tile + 4, ex, ey), 1u) << k.kind;
  }
}

TEST_F(EnemyDraw, OverlayLeavesTheBlendModeAlone) {
  // Kind 44 is one the overlay does draw, so an unchanged blend count isn't just the result of an
  // empty pass.
  put(2, 44, ex, ey, 5);
  const size_t before = ops("blend").size();
  enemy_overlay_pass(g, pf);
  EXPECT_EQ(ops("blend").size(), before);
}

}  // namespace
}  // namespace tamaruke
