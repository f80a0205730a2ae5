// Names for the numbers the game's rules are written in: the map's size, the
// map codes a stage file places, the enemy kinds and what each kind is, and
// the player's top speed. The stage scripts read the map codes from this file
// too (scripts/stages/stagekit.py), so each code is named in one place; keep
// every code a plain `inline constexpr int name = number;` line.
#pragma once

#include <array>
#include <cstdint>

namespace tamaruke {

// A stage map as its file holds it: rows of cells, one symbol per 8x8 cell.
inline constexpr int map_rows = 120;
inline constexpr int map_cols = 600;

// The player's horizontal speed, in quarter pixels per frame, never passes this.
inline constexpr int player_top_speed = 22;

// Map codes a stage file can place.
namespace code {
// begin map codes
inline constexpr int empty = 0;
inline constexpr int ground = 1;
inline constexpr int panel = 2;
inline constexpr int breakable = 3;
inline constexpr int spring = 4;
inline constexpr int one_way = 5;
inline constexpr int lift_dropper = 6;
inline constexpr int fire_bar_cw = 7;
inline constexpr int fire_bar_ccw = 8;
inline constexpr int ball_cw = 9;
inline constexpr int ball_ccw = 10;
inline constexpr int sinker = 11;
inline constexpr int square_path = 12;
inline constexpr int shuttle_up = 13;
inline constexpr int ride_right = 14;
inline constexpr int ride_left = 15;
inline constexpr int ride_up = 16;
inline constexpr int ride_down = 17;
inline constexpr int coin = 18;
inline constexpr int blockmaker_drop = 19;
inline constexpr int walker_drop = 20;
inline constexpr int switch_block = 21;
inline constexpr int toggle_pair = 22;
inline constexpr int toggle2_pair = 23;
inline constexpr int gate = 24;
inline constexpr int player_start = 25;
inline constexpr int goal = 26;
inline constexpr int turn_block = 27;
inline constexpr int pacer = 28;
inline constexpr int climber = 29;
inline constexpr int ledge_walker = 30;
inline constexpr int bouncer = 31;
inline constexpr int homer = 32;
inline constexpr int bomb = 33;
inline constexpr int breaker = 34;
inline constexpr int drifter = 35;
inline constexpr int walker = 36;
inline constexpr int diver = 37;
inline constexpr int jumper = 38;
inline constexpr int gunner = 39;
inline constexpr int bobber_ring = 40;
inline constexpr int ringer = 41;
inline constexpr int bobber = 42;
inline constexpr int pacer_ring = 43;
inline constexpr int spinner = 44;
inline constexpr int wanderer = 45;
inline constexpr int hub_small = 46;
inline constexpr int hub_large = 47;
inline constexpr int machine_drop = 48;
inline constexpr int shuttle_right = 49;
inline constexpr int shuttle_down = 50;
inline constexpr int shuttle_left = 51;
inline constexpr int turnstile_lr = 52;
inline constexpr int turnstile_ud = 53;
inline constexpr int turning_platform = 62;
inline constexpr int rocking_pair = 63;
inline constexpr int extra_life = 64;
inline constexpr int token = 65;
inline constexpr int rapid_fire = 66;
inline constexpr int turret = 67;
inline constexpr int shuttle_v = 68;
inline constexpr int shuttle_h = 69;
inline constexpr int homing_machine = 70;
inline constexpr int flyer = 71;
inline constexpr int emitter = 72;
inline constexpr int charger = 73;
inline constexpr int invisible = 74;
// end map codes
// A turnstile code that found no free bar slot at stage start drops enemies.
inline constexpr int leftover_dropper = 55;
// An enemy's kind is its map code less this (the machines' codes too).
inline constexpr int enemy_base = 27;
constexpr int enemy_kind_of(int c) { return c - enemy_base; }
// Codes no file can hold but that spawn enemies all the same: the riser's
// cell, and the boss's cell, which stage start writes where the boss stands.
inline constexpr int riser = 99;
inline constexpr int boss_cell = 100;
// Codes written during play.
inline constexpr int spring_pressed = 102;  // waits here for a lift, then runs 103..107 back to a spring
inline constexpr int spring_settling = 103;
inline constexpr int panel_stepped = 101, panel_crumbling = 110;
inline constexpr int turn_switch_armed = 108, turn_switch_used = 109;
inline constexpr int debris_left = 112, debris_right = 113;
inline constexpr int blockmaker_once = 200, walker_once = 201;
// Shuttle codes that found no machine slot at stage start are sand: one
// kind breaks by touch, the other regrows upwards.
inline constexpr int breaking_sand = shuttle_right;
inline constexpr int regrowing_sand = shuttle_down;
}  // namespace code

// Enemy kinds (and movement kinds, which start as the kind) that the shared
// rules single out by number.
namespace kind {
inline constexpr int ring_hub_small = 19;  // the hub of the turning wheel
inline constexpr int ring_hub_large = 20;  // the hub of the wide wheel
inline constexpr int first_machine = 40;
inline constexpr int last_machine = 46;
inline constexpr int cannon = 73;  // sits in the boss and fires for it
// Kinds by the name of the code that places each.
inline constexpr int climber = code::enemy_kind_of(code::climber);
inline constexpr int ledge_walker = code::enemy_kind_of(code::ledge_walker);
inline constexpr int bouncer = code::enemy_kind_of(code::bouncer);
inline constexpr int bomb = code::enemy_kind_of(code::bomb);
inline constexpr int breaker = code::enemy_kind_of(code::breaker);
inline constexpr int homer = code::enemy_kind_of(code::homer);
inline constexpr int drifter = code::enemy_kind_of(code::drifter);
inline constexpr int diver = code::enemy_kind_of(code::diver);
inline constexpr int jumper = code::enemy_kind_of(code::jumper);
inline constexpr int gunner = code::enemy_kind_of(code::gunner);
inline constexpr int bobber_ring = code::enemy_kind_of(code::bobber_ring);
inline constexpr int ringer = code::enemy_kind_of(code::ringer);
inline constexpr int bobber = code::enemy_kind_of(code::bobber);
inline constexpr int pacer_ring = code::enemy_kind_of(code::pacer_ring);
inline constexpr int spinner = code::enemy_kind_of(code::spinner);
inline constexpr int wanderer = code::enemy_kind_of(code::wanderer);
inline constexpr int turret = code::enemy_kind_of(code::turret);
inline constexpr int shuttle_v = code::enemy_kind_of(code::shuttle_v);
inline constexpr int shuttle_h = code::enemy_kind_of(code::shuttle_h);
inline constexpr int homing_machine = code::enemy_kind_of(code::homing_machine);
inline constexpr int flyer = code::enemy_kind_of(code::flyer);
inline constexpr int emitter = code::enemy_kind_of(code::emitter);
inline constexpr int charger = code::enemy_kind_of(code::charger);
inline constexpr int riser = code::enemy_kind_of(code::riser);
inline constexpr int risen = 71;  // a riser that has taken off and homes in
inline constexpr int explosion = 80;  // what a defeated bomb becomes
inline constexpr int jumper_rising = 100;   // a jumper's movement while it leaps
inline constexpr int jumper_landing = 102;  // and while it comes back down
}  // namespace kind

// Machine-object kinds.
namespace machine {
inline constexpr int shaft_lift = 1;
inline constexpr int sinking_platform = 2;
// A square-path platform changes kind at each corner, a shuttle at each end.
inline constexpr int square_right = 3, square_down = 16, square_left = 17, square_up = 18;
inline constexpr int shuttle_up = 4, shuttle_down = 20, shuttle_right = 22, shuttle_left = 23;
inline constexpr int ride_right = 5, ride_left = 6, ride_up = 7, ride_down = 8;
inline constexpr int switch_block = 9;
inline constexpr int toggle_open = 10, toggle_shut = 11;
inline constexpr int single_lift = 12;
inline constexpr int turn_block = 13;
inline constexpr int toggle2_shut = 14, toggle2_open = 15;
}  // namespace machine

// Rotating-bar kinds.
namespace bar {
inline constexpr int fire_bar_cw = 1, fire_bar_ccw = 2;
inline constexpr int ball_cw = 3, ball_ccw = 4;
// The switch swaps a turning platform's two directions.
inline constexpr int turning_platform_back = 5, turning_platform = 7;
inline constexpr int turnstile_arm = 6;
inline constexpr int rocking_platform = 9;
}  // namespace bar

// What a movement kind (or an enemy kind: the numbers share one table) is,
// for the rules that treat a group of kinds alike. A kind outside the table
// has none of these.
struct KindTraits {
  bool ring_hub = false;       // only its ring acts: no body, no shots, no contact
  bool machine = false;        // drawn with turning gear arms
  bool shot_proof = false;     // stops shots and cannot be stomped
  bool overlay = false;        // drawn in the overlay pass, over the bars
  bool keeps_course = false;   // not pushed out of walls and never turned there
  bool own_steering = false;   // never takes the plain walk
  bool free_body = false;      // skips the second push-out
  bool uncrushable = false;    // the map never squeezes it out
  bool falls = false;          // drops onto the ground below
  bool homing = false;         // flies at the player by the homing rules
  bool spent_on_contact = false;  // removed once it has hurt the player
};

namespace detail {
inline constexpr int kind_table_size = 128;

constexpr std::array<KindTraits, kind_table_size> make_kind_traits() {
  std::array<KindTraits, kind_table_size> t{};
  for (int k : {kind::ring_hub_small, kind::ring_hub_large}) {
    t[k].ring_hub = t[k].keeps_course = t[k].own_steering = t[k].free_body = t[k].uncrushable = true;
  }
  for (int k = kind::first_machine; k <= kind::last_machine; ++k) t[k].machine = true;
  for (int k = 41; k <= 46; ++k) t[k].shot_proof = t[k].own_steering = true;
  for (int k = 43; k <= 46; ++k) t[k].overlay = true;
  for (int k : {41, 42, 45}) t[k].keeps_course = true;
  for (int k : {4, 10, 17, 71, 72}) t[k].own_steering = true;
  for (int k : {5, 43, 45, 46, 71}) t[k].free_body = true;
  for (int k : {5, 8, 43, 44, 45, 46, 71, kind::cannon}) t[k].uncrushable = true;
  for (int k : {2, 3, 6, 7, 9, 11, kind::jumper_landing, 12}) t[k].falls = true;
  for (int k : {kind::homer, kind::risen, kind::homing_machine, kind::flyer, kind::charger}) t[k].homing = true;
  for (int k : {kind::shuttle_v, kind::shuttle_h, kind::flyer}) t[k].spent_on_contact = true;
  return t;
}

inline constexpr std::array<KindTraits, kind_table_size> kind_traits_table = make_kind_traits();
}  // namespace detail

constexpr KindTraits kind_traits(int k) {
  return k >= 0 && k < detail::kind_table_size ? detail::kind_traits_table[k] : KindTraits{};
}

}  // namespace tamaruke
