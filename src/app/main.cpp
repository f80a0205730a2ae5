// The game: start-up, the main loop in a real window, shut-down.
// `tamaruke --help` lists the options.
#include <SDL.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <memory>
#include <string>

#include "app/desktop_session.h"
#include "app/options.h"
#include "app/settings.h"
#include "core/game_state.h"
#include "flow/flow.h"
#include "platform/file_places.h"
#include "platform/sdl_platform.h"
#include "replay/replay.h"
#include "replay/replay_platform.h"
#include "replay/replay_stream.h"

namespace {

// readlink adds no terminating zero byte, so the string is built from the returned length. A
// failed call gives an empty string, which makes find_data_dir skip the places beside the program;
// otherwise /usr/bin/tamaruke gives /usr/bin.
std::string executable_dir() {
  char buf[4096];
  const ssize_t n = ::readlink("/proc/self/exe", buf, sizeof buf - 1);
  if (n <= 0) return {};
  const std::string path(buf, static_cast<std::size_t>(n));
  const std::size_t slash = path.rfind('/');
  return slash == std::string::npos ? std::string() : path.substr(0, slash);
}

// Falls back to ".", so the result can serve as both the data and the user directory when nothing
// better is found.
std::string working_dir() {
  char buf[4096];
  return ::getcwd(buf, sizeof buf) ? buf : ".";
}

// The desktop's per-user data place, $XDG_DATA_HOME/tamaruke (created).
std::string default_user_dir() {
  // SDL allocates this string, so it is copied and then released with SDL_free. Trailing slashes
  // are trimmed below, but a lone "/" is kept.
  char* pref = SDL_GetPrefPath("", "tamaruke");
  if (!pref) return {};
  std::string dir = pref;
  SDL_free(pref);
  while (dir.size() > 1 && dir.back() == '/') dir.pop_back();
  return dir;
}

}  // namespace

int main(int argc, char** argv) {
  tamaruke::GameOptions opt;
  std::string out, err;
  const int early = tamaruke::parse_game_args(argc, argv, opt, out, err);
  if (early >= 0) {
    std::fputs(out.c_str(), stdout);
    std::fputs(err.c_str(), stderr);
    return early;
  }

  const std::string cwd = working_dir();
  const std::string data_dir = tamaruke::find_data_dir(opt.data_dir, executable_dir(), cwd);
  std::string user_dir = opt.user_dir.empty() ? default_user_dir() : opt.user_dir;
  if (user_dir.empty() || !tamaruke::make_directories(user_dir)) {
    std::fprintf(stderr, "tamaruke: cannot use %s as the user directory; keeping user files in %s\n",
                 user_dir.empty() ? "the per-user data place" : user_dir.c_str(), cwd.c_str());
    user_dir = cwd;
  }
  tamaruke::configure_file_places(data_dir, user_dir);
  std::fprintf(stderr, "tamaruke: reading data from %s, user files in %s\n", data_dir.c_str(), user_dir.c_str());

  tamaruke::Replay r;
  if (!opt.replay.empty()) {
    std::string error;
    // Read before the window opens, so a bad file fails without flashing one.
    std::string note;
    if (!tamaruke::load_replay_or_cut_short(opt.replay, r, error, note)) {
      std::fprintf(stderr, "tamaruke: %s\n", error.c_str());
      return 2;
    }
    if (!note.empty()) std::fprintf(stderr, "tamaruke: %s\n", note.c_str());
  }

  const std::string settings_path = tamaruke::user_file(tamaruke::settings_file_name);
  std::string warning;
  tamaruke::Settings saved = tamaruke::load_settings(settings_path, warning);
  if (!warning.empty()) std::fprintf(stderr, "tamaruke: %s: %s\n", settings_path.c_str(), warning.c_str());
  auto save = [&] {
    std::string why;
    if (!tamaruke::save_settings(settings_path, saved, &why))
      tamaruke::tell_file_problem(settings_path, "settings not saved: " + why);
  };
  // The command line decides this run only; what the player changes while
  // playing is what gets kept.
  tamaruke::Settings run = saved;
  if (opt.fullscreen >= 0) run.window.fullscreen = opt.fullscreen == 1;
  if (opt.scale >= 0) {
    run.window.scale = opt.scale;
    if (opt.scale >= 1) run.window.window_width = run.window.window_height = 0;  // the multiple sets the size
  }
  tamaruke::WindowSettings shown = run.window;
  auto window_changed = [&](const tamaruke::WindowSettings& now) {
    if (now.fullscreen != shown.fullscreen) saved.window.fullscreen = now.fullscreen;
    if (now.scale != shown.scale) saved.window.scale = now.scale;
    if (now.window_width != shown.window_width || now.window_height != shown.window_height) {
      saved.window.window_width = now.window_width;
      saved.window.window_height = now.window_height;
    }
    shown = now;
    save();
  };
  // Volumes, keys and the focus pause are never set by the command line.
  auto options_changed = [&](const tamaruke::Settings& now) {
    saved.music_volume = now.music_volume;
    saved.effects_volume = now.effects_volume;
    saved.pause_on_focus_loss = now.pause_on_focus_loss;
    saved.keys = now.keys;
    save();
  };

  // A recording goes to disk as it is made, so it is opened before the window.
  tamaruke::ReplayStream stream;
  if (!opt.record.empty()) {
    std::string error;
    if (!stream.open(opt.record, error)) {
      std::fprintf(stderr, "tamaruke: %s\n", error.c_str());
      return 1;
    }
  }

  auto platform = tamaruke::make_sdl_platform(run.window, window_changed);
  auto game = std::make_unique<tamaruke::GameState>();
  int status = 0;
  if (!opt.replay.empty()) {
    // The viewer plays at the player's volumes too.
    auto volumes = [&](int pass) {
      if (pass != 1) return;
      for (int i = 0; i < tamaruke::sound_count; ++i)
        platform->set_sound_group(game->shell.sound_handle[i], tamaruke::is_tune_sound(i)
                                                                   ? tamaruke::SoundGroup::music
                                                                   : tamaruke::SoundGroup::effects);
      platform->set_sound_levels({run.music_volume, run.effects_volume, false});
    };
    const tamaruke::ReplayOutcome outcome = tamaruke::play_replay(r, *platform, *game, true, volumes);
    if (!outcome.ok) {
      std::fprintf(stderr, "tamaruke: %s: %s\n", opt.replay.c_str(), outcome.error.c_str());
      status = 1;
    }
  } else {
    tamaruke::DesktopSession session(*game, *platform, run, options_changed);
    // Each run plays differently; a recording keeps the seed it drew.
    const auto seed =
        static_cast<unsigned long long>(std::chrono::system_clock::now().time_since_epoch().count());
    tamaruke::seed_random(game->rng, seed);
    if (!opt.record.empty()) session.record(seed, &stream);
    if (session.run() == -1) {
      status = -1;
      stream.discard();
    } else if (!opt.record.empty()) {
      const tamaruke::Replay* rec = session.replay();
      std::string error;
      if (!rec || rec->passes() == 0) {
        std::fprintf(stderr, "tamaruke: nothing played, %s not written\n", opt.record.c_str());
        stream.discard();
        status = 1;
      } else if (!stream.finish(*rec, error)) {
        std::fprintf(stderr, "tamaruke: %s\n", error.c_str());
        status = 1;
      }
    }
    platform->release_sounds();
  }
  platform->platform_shutdown();
  // Kept at exit too, so a damaged file is mended even when nothing changed.
  save();
  return status;
}
