#include "engine/platform/AtomicFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <vector>
#include <cerrno>
#include <system_error>

#include "engine/platform/Log.h"

namespace engine {

namespace fs = std::filesystem;

namespace {

std::string Reason(int error) { return std::error_code(error, std::generic_category()).message(); }

// A name no other writer (thread or process) uses at the same time.
fs::path TemporaryName(const fs::path& file) {
  static std::atomic<unsigned> counter{0};
  // Built by appending: "." + a temporary string trips GCC 12's -Wrestrict when optimised.
  std::string name = ".";
  name += file.filename().string();
  name += ".tmp.";
  name += std::to_string(getpid());
  name += ".";
  name += std::to_string(counter.fetch_add(1));
  return file.parent_path() / name;
}

// Writes all bytes, going on after short writes and signals; returns 0 or the errno.
int WriteAll(int fd, std::string_view data) {
  while (!data.empty()) {
    const ssize_t n = ::write(fd, data.data(), data.size());
    if (n < 0) {
      if (errno == EINTR) continue;
      return errno;
    }
    data.remove_prefix(static_cast<size_t>(n));
  }
  return 0;
}

// Makes the rename itself durable. Some file systems cannot sync a folder (EINVAL):
// there the rename is as durable as it can be made.
int SyncFolder(const fs::path& folder) {
  const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return errno;
  int result = 0;
  if (::fsync(fd) != 0 && errno != EINVAL) result = errno;
  ::close(fd);
  return result;
}

// Writes the temporary file and syncs it; returns 0 or the errno. The caller removes it.
int WriteTemporary(const fs::path& temp, std::string_view contents) {
  const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
  if (fd < 0) return errno;
  int error = WriteAll(fd, contents);
  if (error == 0 && ::fsync(fd) != 0) error = errno;
  if (::close(fd) != 0 && error == 0) error = errno;
  return error;
}

// Closes a descriptor on every way out of a scope.
struct FdGuard {
  int fd;
  ~FdGuard() {
    if (fd >= 0) ::close(fd);
  }
};

bool Fail(const fs::path& file, const std::string& reason) {
  Log::Error("could not save " + file.string() + ": " + reason);
  return false;
}

bool WriteOrFail(const fs::path& file, std::string_view contents) {
  if (file.filename().empty()) return Fail(file, "no file name");
  const fs::path folder = file.parent_path().empty() ? fs::path(".") : file.parent_path();
  std::error_code ec;
  fs::create_directories(folder, ec);
  if (ec) return Fail(file, "cannot create the folder: " + ec.message());

  const fs::path temp = TemporaryName(folder / file.filename());
  if (const int error = WriteTemporary(temp, contents)) {
    ::unlink(temp.c_str());
    return Fail(file, Reason(error));
  }
  if (::rename(temp.c_str(), file.c_str()) != 0) {
    const int error = errno;
    ::unlink(temp.c_str());
    return Fail(file, Reason(error));
  }
  // The new contents are in place; without the folder sync a power cut could still bring
  // back the old file, so the caller hears that the save is not safe yet.
  if (const int error = SyncFolder(folder)) return Fail(file, "cannot sync the folder: " + Reason(error));
  return true;
}

}  // namespace

bool AtomicFile::IsTemporaryName(const std::string& name) {
  // "." + file name + ".tmp." + digits + "." + digits
  if (name.size() < 8 || name[0] != '.') return false;
  const size_t tmp = name.rfind(".tmp.");
  if (tmp == std::string::npos || tmp < 2) return false;
  const std::string rest = name.substr(tmp + 5);
  const size_t dot = rest.find('.');
  auto digits = [](const std::string& t) { return !t.empty() && t.find_first_not_of("0123456789") == std::string::npos; };
  return dot != std::string::npos && digits(rest.substr(0, dot)) && digits(rest.substr(dot + 1));
}

int AtomicFile::RemoveTemporaries(const fs::path& folder) {
  int removed = 0;
  std::error_code ec;
  std::vector<fs::path> doomed;
  for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
    std::error_code typeError;
    if (it->is_regular_file(typeError) && IsTemporaryName(it->path().filename().string())) doomed.push_back(it->path());
  }
  for (const fs::path& file : doomed) {
    std::error_code removeError;
    if (fs::remove(file, removeError)) ++removed;
  }
  if (removed > 0) Log::Info("removed " + std::to_string(removed) + " temporary files left by an interrupted save");
  return removed;
}

bool AtomicFile::Write(const fs::path& file, std::string_view contents) {
  try {
    return WriteOrFail(file, contents);
  } catch (const std::exception& e) {
    // Only running out of memory can throw here.
    Log::Error("could not save " + file.string() + ": " + e.what());
    return false;
  } catch (...) {
    return false;
  }
}

std::optional<std::string> AtomicFile::Read(const fs::path& file) {
  try {
    const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
      const int error = errno;
      if (error != ENOENT) Log::Error("could not read " + file.string() + ": " + Reason(error));
      return std::nullopt;
    }
    FdGuard guard{fd};
    std::string contents;
    char buffer[65536];
    for (;;) {
      const ssize_t n = ::read(fd, buffer, sizeof buffer);
      if (n == 0) break;
      if (n < 0) {
        if (errno == EINTR) continue;
        const int error = errno;
        Log::Error("could not read " + file.string() + ": " + Reason(error));
        return std::nullopt;
      }
      contents.append(buffer, static_cast<size_t>(n));
    }
    return contents;
  } catch (const std::exception& e) {
    Log::Error("could not read " + file.string() + ": " + e.what());
    return std::nullopt;
  }
}

}  // namespace engine
