// Play plans: a stage proof written as a person would play it, one step a
// line, each step keys held for a count of passes or until something in
// the game holds. The plan is played once, pass by pass, and the run is
// recorded as a replay. Every step starts on the 3-pass beat on which fire
// is tapped (3 passes on, 3 off), so the input keeps a person's limits.
//
//   # comment
//   right until x >= 1200          hold right until player_x >= 1200
//   right+jump 18                  hold right and jump for 18 passes
//   none until standing within 60  hold nothing until the player stands
//   fire off                       stop tapping fire (fire on: tap again)
//
// Keys: right, left, up, down, jump (button 1), none; joined by '+'.
// Counts are multiples of 3. Conditions: standing, airborne, cleared,
// clear C0 R0 C1 R1 (nothing that hurts or blocks in those map cells: no
// fireball, fire bar, spiked ball, bullet, walker or enemy body, as a
// person waits for the way ahead to be free), or FIELD OP NUMBER with any
// field the runner knows (x and y stand for player_x and player_y), OP one
// of >= <= > < == !=; "and" joins them. An
// "until" step ends with the beat in which its condition first holds and
// fails after `within` passes (default 1800).
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "core/field_registry.h"
#include "tools/plan.h"
#include "tools/proof_run.h"

namespace tamaruke {

struct PlayCondition {
  enum Kind { field, standing, airborne, cleared, clear } kind = field;
  int c0 = 0, r0 = 0, c1 = 0, r1 = 0;  // the cells of "clear"
  FieldRegistry::Ref ref;
  enum Op { ge, le, gt, lt, eq, ne } op = ge;
  double value = 0;
};

struct PlayStep {
  int line = 0;
  enum Kind { hold, fire_on, fire_off } kind = hold;
  int keys = 0;    // input bits held (fire is added by the beat)
  int count = 0;   // passes; 0 for an "until" step
  std::vector<PlayCondition> until;  // all must hold
  int within = 1800;
  std::string text;  // the step as written, for messages
};

// Errors name the line ("line 4: ...").
bool parse_play_plan(const std::string& text, std::vector<PlayStep>& out, std::string& error);
// Reads and parses a plan file; messages start with the file name.
bool load_play_plan(const std::string& file, std::vector<PlayStep>& out, std::string& error);

// Plays plan steps pass by pass on a stage that has started (start_stage).
// The proof itself is played strictly: every step on the beat, jump presses
// kept apart, and any failure said with its line. A jittered run instead
// moves the end of chosen steps by a few passes, as a person's timing would.
class PlanExecutor {
 public:
  struct Cursor {
    size_t step = 0;         // next step to play
    int pass = 0;            // passes played
    int previous = 0;        // input of the last pass
    int jump_press = -1000;  // pass of the last jump press
    bool fire = true;
    bool done = false;       // the stage was cleared
    int goal_pass = 0;
  };
  enum Outcome { cleared, lost, stuck, failed };

  PlanExecutor(const std::vector<PlayStep>& steps, SteeredPlatform& pf) : steps_(steps), pf_(pf) {}

  // The passes of nothing held before the first step (the stage loads in
  // the first, which start_stage has played).
  void lead_in(GameState& g, Cursor& c, std::vector<int>* inputs);

  // Plays from the cursor to the end of the plan. shifts (one per step, or
  // nullptr for the proof) move each step's end by so many passes, negative
  // sooner. inputs, when given, receives every input played. at_step runs
  // before each step. The message says why a run failed or got stuck.
  Outcome run(GameState& g, Cursor& c, const std::vector<int>* shifts, std::vector<int>* inputs,
              const std::function<void(const Cursor&, const GameState&)>& at_step, std::string& message);

 private:
  bool play(GameState& g, Cursor& c, int keys, bool strict, std::vector<int>* inputs, std::string& message);

  public:
  // Runs after every pass the executor plays (counting hits, say).
  std::function<void(const GameState&)> on_pass;

 private:
  const std::vector<PlayStep>& steps_;
  SteeredPlatform& pf_;
};

// Plays the plan file on opts.stage in opts.dir from a fresh start with
// empty records, then on to the select screen, and records the run. A step
// that cannot be played (a condition that never holds, a jump pressed too
// soon after the last, a run lost) fails naming its line.
PlanResult play_stage_plan(const PlanOptions& opts, std::FILE* log);

}  // namespace tamaruke
