/*
 * Turns bare file names into paths under a data and a user directory, and replaces files through a
 * temporary file beside the target. The two directories and the user paths built so far sit in one
 * function-local static, so configure_file_places affects every later lookup. Shipped names are
 * checked on disk at each call, while a user path is built once per name and then found by a
 * linear search.
 */
#include "platform/file_places.h"

#include <fcntl.h>
#include <limits.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

#include <cstring>
#include <utility>
#include <deque>

namespace tamaruke {

namespace {

struct Places {
  std::string data_dir;
  std::string user_dir;
  std::deque<std::pair<std::string, std::string>> user_paths;  // name, path; references stay put
};

Places& places() {
  static Places p;
  return p;
}

bool is_regular(const std::string& path) {
  struct stat st;
  // stat follows symlinks, so a link to a regular file counts and a directory of that name does
  // not.
  return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

}  // namespace

void configure_file_places(const std::string& data_dir, const std::string& user_dir) {
  Places& p = places();
  p.data_dir = data_dir;
  p.user_dir = user_dir;
  // These paths were built from the previous user directory. Clearing them ends the life of every
  // reference user_file has returned.
  p.user_paths.clear();
}

const std::string& data_directory() { return places().data_dir; }
const std::string& user_directory() { return places().user_dir; }

bool valid_file_name(const char* name) {
  return name && *name && !std::strchr(name, '/') && !std::strstr(name, "..");
}

std::string join_path(const std::string& dir, const char* name) {
  if (dir.empty()) return name;
  std::string path = dir;
  if (path.back() != '/') path.push_back('/');
  path += name;
  return path;
}

std::string data_file(const char* name) {
  if (!valid_file_name(name)) return {};
  const Places& p = places();
  // With equal directories both candidates are the same path, so the disk check is skipped.
  if (p.user_dir != p.data_dir) {
    std::string mine = join_path(p.user_dir, name);
    if (is_regular(mine)) return mine;
  }
  return join_path(p.data_dir, name);
}

std::string open_path(const char* file) {
  if (!file) return {};
  return std::strchr(file, '/') ? std::string(file) : data_file(file);
}

const std::string& user_file(const char* name) {
  static const std::string none;
  if (!valid_file_name(name)) return none;
  Places& p = places();
  for (const auto& [n, path] : p.user_paths)
    if (n == name) return path;
  // Growing a deque at its end leaves existing elements in place; a vector could move them and
  // break references already handed out.
  p.user_paths.emplace_back(name, join_path(p.user_dir, name));
  return p.user_paths.back().second;
}

namespace {

// The file a write to path lands in: path itself, or what its symlink chain
// ends at (which need not exist yet).
std::string write_target(const std::string& path) {
  std::string target = path;
  // The limit ends the walk when links form a loop.
  for (int hops = 0; hops < 16; ++hops) {
    char buf[PATH_MAX];
    const ssize_t n = ::readlink(target.c_str(), buf, sizeof buf - 1);
    // readlink fails on anything that is not a symlink, including a missing file, which marks the
    // end of the chain.
    if (n < 0) break;
    buf[n] = '\0';
    if (buf[0] == '/') {
      target = buf;
    } else {
      // A relative link counts from the directory of the link itself: "save/a" pointing to "b"
      // gives "save/b", and plain "a" gives "b".
      const std::size_t slash = target.rfind('/');
      target = (slash == std::string::npos ? std::string() : target.substr(0, slash + 1)) + buf;
    }
  }
  return target;
}

std::string directory_of(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  if (slash == 0) return "/";
  return path.substr(0, slash);
}

bool write_all(int fd, const char* data, std::size_t size) {
  while (size > 0) {
    const ssize_t n = ::write(fd, data, size);
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    // write may take only part of the data, so the loop goes on from the first unwritten byte.
    data += n;
    size -= static_cast<std::size_t>(n);
  }
  return true;
}

}  // namespace

std::string atomic_temp_of(const std::string& path) { return write_target(path) + ".tmp"; }

bool write_file_atomically(const std::string& path, const char* data, std::size_t size) {
  if (path.empty()) return false;
  const std::string target = write_target(path);
  // Staying in the target's directory keeps the rename within one file system, which rename needs
  // to replace a file in one step.
  const std::string tmp = target + ".tmp";
  const int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) return false;
  bool ok = write_all(fd, data, size);
  // The call stands before "&& ok" so that it runs even after a failed write; the close below
  // relies on the same order to release the descriptor.
  ok = ::fsync(fd) == 0 && ok;
  ok = ::close(fd) == 0 && ok;
  if (!ok || std::rename(tmp.c_str(), target.c_str()) != 0) {
    ::unlink(tmp.c_str());
    return false;
  }
  // The rename only survives a power cut once the directory entry is on disk.
  const int dir = ::open(directory_of(target).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  // The new contents are already in place here, so failing to open the directory does not change
  // the result.
  if (dir >= 0) {
    ::fsync(dir);
    ::close(dir);
  }
  return true;
}

}  // namespace tamaruke
