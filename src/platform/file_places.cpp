/*
 * Turns file names into paths under a data and a user directory, and reads and writes regular
 * files with checks on what stands at the path. The two directories and the paths user_file has
 * built live in one shared Places object, which configure_file_places resets. A write passes
 * through a fixed chain: write_target follows symlinks, checked_write_target judges where they
 * end, write_fresh_file fills a temporary file beside it, and a rename puts that in place. System
 * errors are turned into text at once, because a later call may overwrite errno.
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

// Built on first use, so the lookups work before configure_file_places has run, with both
// directories empty.
Places& places() {
  static Places p;
  return p;
}

bool is_regular(const std::string& path) {
  struct stat st;
  return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

}  // namespace

void configure_file_places(const std::string& data_dir, const std::string& user_dir) {
  Places& p = places();
  p.data_dir = data_dir;
  p.user_dir = user_dir;
  // These paths were joined with the previous user directory. Clearing them ends the references
  // user_file has handed out.
  p.user_paths.clear();
}

const std::string& data_directory() { return places().data_dir; }
const std::string& user_directory() { return places().user_dir; }

bool valid_file_name(const char* name) {
  // The null and empty tests must come first, as strchr and strstr need a string. Two dots are
  // refused anywhere, so "a..b" fails too.
  return name && *name && !std::strchr(name, '/') && !std::strstr(name, "..");
}

std::string join_path(const std::string& dir, const char* name) {
  // Handled first because back() must not be called on an empty string. Otherwise "maps" and
  // "maps/" both give "maps/x" for the name x.
  if (dir.empty()) return name;
  std::string path = dir;
  if (path.back() != '/') path.push_back('/');
  path += name;
  return path;
}

std::string data_file(const char* name) {
  if (!valid_file_name(name)) return {};
  const Places& p = places();
  if (p.user_dir != p.data_dir) {
    std::string mine = join_path(p.user_dir, name);
    // Only a regular file takes the place of the shipped one; a directory or FIFO of that name is
    // passed over.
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
  p.user_paths.emplace_back(name, join_path(p.user_dir, name));
  return p.user_paths.back().second;
}

namespace {

std::string refusal(mode_t mode) {
  const char* kind = S_ISFIFO(mode)                    ? "a FIFO"
                     : S_ISCHR(mode) || S_ISBLK(mode) ? "a device"
                     : S_ISDIR(mode)                  ? "a directory"
                     : S_ISSOCK(mode)                 ? "a socket"
                                                      : "something else";
  return std::string("not a regular file (") + kind + ")";
}

std::string reason(int err) { return std::strerror(err); }

// The file a write to path lands in: path itself, or what its symlink chain
// ends at (which need not exist yet). Empty when the chain does not end.
std::string write_target(const std::string& path) {
  std::string target = path;
  // The limit ends circular links. The last round has to find a non-link, so up to 15 links are
  // followed.
  for (int hops = 0; hops < 16; ++hops) {
    char buf[PATH_MAX];
    // readlink adds no terminator, so one byte is held back for the one written below. Failure
    // here means the target is no link or does not exist, and either ends the chain.
    const ssize_t n = ::readlink(target.c_str(), buf, sizeof buf - 1);
    if (n < 0) return target;
    buf[n] = '\0';
    if (buf[0] == '/') {
      target = buf;
    } else {
      // A relative link counts from the directory holding the link: "cfg/a" pointing to "real/b"
      // becomes "cfg/real/b".
      const std::size_t slash = target.rfind('/');
      target = (slash == std::string::npos ? std::string() : target.substr(0, slash + 1)) + buf;
    }
  }
  return {};
}

// Gives "cfg" for "cfg/a", "/" for "/a" and "." for a bare name, so the result can always be
// opened as a directory path.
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
    // A write of nothing sets no errno, so one is supplied for the caller's message, and the loop
    // cannot spin.
    if (n == 0) {
      errno = EIO;
      return false;
    }
    data += n;
    size -= static_cast<std::size_t>(n);
  }
  return true;
}

}  // namespace

ReadStatus read_regular_file(const std::string& path, std::size_t max_bytes, std::string& out, std::string& why) {
  out.clear();
  why.clear();
  // O_NONBLOCK: opening a FIFO for reading would otherwise wait for a writer.
  const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
  if (fd < 0) {
    if (errno == ENOENT || errno == ENOTDIR) return ReadStatus::missing;
    why = reason(errno);
    return ReadStatus::refused;
  }
  struct stat st;
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    // The second fstat tells a failed call from a wrong file type, and it has to run while the
    // descriptor is still open.
    why = ::fstat(fd, &st) == 0 ? refusal(st.st_mode) : reason(errno);
    ::close(fd);
    return ReadStatus::refused;
  }
  char buf[4096];
  // Counting the bytes read, not the reported size, bounds a file that grows meanwhile. With a
  // limit of 10000, three full reads give 12288, which is then cut to 10001 so the caller can see
  // the excess.
  while (out.size() <= max_bytes) {
    const ssize_t n = ::read(fd, buf, sizeof buf);
    if (n < 0) {
      if (errno == EINTR) continue;
      why = reason(errno);
      ::close(fd);
      out.clear();
      return ReadStatus::refused;
    }
    if (n == 0) break;
    out.append(buf, static_cast<std::size_t>(n));
  }
  if (out.size() > max_bytes + 1) out.resize(max_bytes + 1);
  ::close(fd);
  return ReadStatus::ok;
}

bool is_regular_file(const std::string& path, std::string& why) {
  why.clear();
  struct stat st;
  if (::stat(path.c_str(), &st) != 0) {
    if (errno != ENOENT && errno != ENOTDIR) why = reason(errno);
    return false;
  }
  if (S_ISREG(st.st_mode)) return true;
  why = refusal(st.st_mode);
  return false;
}

void tell_file_problem(const std::string& path, const std::string& why) {
  static std::deque<std::string> told;
  const std::string line = path + ": " + why;
  for (const std::string& t : told)
    if (t == line) return;
  told.push_back(line);
  std::fprintf(stderr, "tamaruke: %s\n", line.c_str());
}

// The suffix must match the one in write_file_atomically. None of the target checks are made here,
// so a name also comes back for a target that would be refused.
std::string atomic_temp_of(const std::string& path) {
  const std::string target = write_target(path);
  return target.empty() ? std::string() : target + ".tmp";
}

std::string checked_write_target(const std::string& path, std::string& why) {
  why.clear();
  if (path.empty()) {
    why = "no file name";
    return {};
  }
  const std::string target = write_target(path);
  if (target.empty()) {
    why = "symlinks do not end";
    return {};
  }
  struct stat st;
  if (::lstat(target.c_str(), &st) == 0) {
    if (!S_ISREG(st.st_mode)) {
      why = refusal(st.st_mode);
      return {};
    }
  } else if (errno != ENOENT) {
    why = reason(errno);
    return {};
  }
  // A symlink may lead anywhere; it is followed only into a directory the
  // game could have written to itself.
  const std::string dir = directory_of(target);
  // Without a symlink the directory is not probed, and a failure to write there shows when
  // write_fresh_file creates its file.
  if (target != path) {
    struct stat d;
    if (::stat(dir.c_str(), &d) != 0 || !S_ISDIR(d.st_mode) || ::access(dir.c_str(), W_OK) != 0) {
      why = "its symlink leads to " + target + ", in a directory the game may not write";
      return {};
    }
  }
  return target;
}

void flush_directory_of(const std::string& path) {
  const int dir = ::open(directory_of(path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dir >= 0) {
    ::fsync(dir);
    ::close(dir);
  }
}

bool write_fresh_file(const std::string& path, const char* data, std::size_t size, std::string& why, bool durable) {
  // A leftover of an earlier write goes first; anything else standing there
  // (a directory, say) makes the exclusive create below fail.
  struct stat st;
  if (::lstat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode)) ::unlink(path.c_str());
  // O_EXCL makes the create fail if the name is taken again after the unlink, so existing contents
  // are not written over.
  const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
  if (fd < 0) {
    why = reason(errno);
    return false;
  }
  bool ok = write_all(fd, data, size);
  // Saved at once because fsync and close may change errno; the first failure is the one reported.
  int err = ok ? 0 : errno;
  if (durable && ::fsync(fd) != 0 && ok) {
    ok = false;
    err = errno;
  }
  // Some write errors only appear at close, so a failure here counts as a failed write and the
  // file is removed.
  if (::close(fd) != 0 && ok) {
    ok = false;
    err = errno;
  }
  if (!ok) {
    why = reason(err);
    ::unlink(path.c_str());
  }
  return ok;
}

bool write_file_atomically(const std::string& path, const char* data, std::size_t size, std::string* why,
                           bool durable) {
  std::string problem;
  const std::string target = checked_write_target(path, problem);
  bool ok = !target.empty();
  // Being in the target's own directory keeps the rename within one file system, where it replaces
  // the old file in a single step.
  const std::string tmp = target + ".tmp";
  if (ok) ok = write_fresh_file(tmp, data, size, problem, durable);
  // Reached only after the temporary file was written and closed without error, so the target name
  // never points at a partial file.
  if (ok && std::rename(tmp.c_str(), target.c_str()) != 0) {
    problem = reason(errno);
    ::unlink(tmp.c_str());
    ok = false;
  }
  if (!ok) {
    if (why) *why = problem;
    return false;
  }
  // The rename only survives a power cut once the directory entry is on disk.
  if (durable) flush_directory_of(target);
  return true;
}

}  // namespace tamaruke
