// What a desktop window offers around the game's passes, for the desktop
// comforts of the app layer (pause menu, options, focus): menu commands, the
// held picture of a paused game, sound groups and levels, key bindings and
// the window's own settings. The game's passes never see any of it.
#pragma once

#include <string>
#include <vector>

#include "core/platform.h"
#include "platform/key_bindings.h"
#include "platform/window_settings.h"

namespace tamaruke {

enum class DesktopCommand {
  pause,         // P, Pause, the controller's Start
  escape,        // Esc
  up,            // menu moves: cursor keys, the keys bound to the directions, d-pad
  down,
  left,
  right,
  accept,        // Enter, Space, the jump keys, the controller's A
  back,          // Backspace, the controller's B
  mute,          // M
  focus_lost,    // the window lost the keyboard focus
  focus_gained,
  minimised,
  restored,
  redraw,        // the window shows its picture again (exposed, resized, switched)
  key,           // a key pressed while keys are being captured (key_name)
};

struct DesktopEvent {
  DesktopCommand command;
  std::string key_name;  // for DesktopCommand::key
};

// Volume levels of the two sound groups, 0..10. At 10 a sound plays at its
// volume in the game's table; every step down is 3 dB quieter; 0 is silent.
struct SoundLevels {
  int music = 10;    // the looping tunes and the stage-clear jingle
  int effects = 10;  // everything else
  bool muted = false;
  bool operator==(const SoundLevels&) const = default;
};
inline constexpr int max_sound_level = 10;
// The amplitude factor of a level: 1 at 10, 0 at 0.
double level_gain(int level);

enum class SoundGroup { effects, music };

class DesktopPlatform : public Platform {
 public:
  // The commands gathered by pump_messages since the last call, in order.
  virtual std::vector<DesktopEvent> take_events() = 0;
  // While on, a key pressed is reported as DesktopCommand::key with its
  // settings-file name (reserved keys other than Esc are ignored; Esc still
  // comes as escape), and reaches neither the game nor the menu.
  virtual void capture_keys(bool on) = 0;
  // While the menu is open the keys pressed are the menu's: none reaches the
  // game as a press between two passes (keys still held count as usual).
  virtual void set_menu_open(bool open) = 0;
  virtual void set_key_bindings(const KeyBindings& bindings) = 0;

  virtual void set_sound_group(SoundHandle sound, SoundGroup group) = 0;
  virtual void set_sound_levels(const SoundLevels& levels) = 0;
  // Holds or lets go the sounds playing in each group.
  virtual void pause_sounds(bool effects, bool music) = 0;

  // Keeps the back buffer's picture (the last one shown); draw_held_picture
  // puts it back into the back buffer.
  virtual void hold_picture() = 0;
  virtual void draw_held_picture() = 0;
  // Shows the back buffer now, outside the game's pacing and pass count.
  virtual void show() = 0;
  // Sleeps until a window event arrives or timeout_ms have passed.
  virtual void wait_events(int timeout_ms) = 0;

  virtual bool focused() const = 0;
  virtual bool minimised() const = 0;
  virtual WindowSettings window_settings() const = 0;
  virtual void toggle_fullscreen() = 0;
  virtual void toggle_scaling() = 0;

  // Sheets that could be loaded so far.
  virtual int pictures_loaded() const = 0;
  // A message box over the window, where the desktop can show one.
  virtual void show_message(const char* title, const std::string& text) = 0;
};

}  // namespace tamaruke
