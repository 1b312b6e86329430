/*
 * Hands an address to the desktop through a child process running xdg-open, or to a hook when one
 * is set. Open checks the scheme first, then looks for the hook under its mutex, and starts the
 * process only when there is none.
 */
#include "engine/platform/UrlOpener.h"

#include <spawn.h>
#include <sys/wait.h>

#include <cerrno>
#include <mutex>
#include <system_error>
#include <thread>

#include "engine/platform/Log.h"

extern char** environ;

namespace engine {

namespace {

constexpr std::string_view kScheme = "https://";

struct HookState {
  std::mutex mutex;
  std::function<void(const std::string&)> hook;
};

HookState& Hook() {
  static HookState state;
  return state;
}

// Starts xdg-open with the address as its only argument; a thread reaps it so that no
// finished child is left behind and the frame never waits for it.
bool Launch(const std::string& url) {
  std::string program = "xdg-open";
  char* argv[] = {program.data(), const_cast<char*>(url.c_str()), nullptr};
  pid_t pid = 0;
  const int error = posix_spawnp(&pid, program.c_str(), nullptr, nullptr, argv, environ);
  if (error != 0) {
    Log::Error("could not open " + url + ": " + std::error_code(error, std::generic_category()).message());
    return false;
  }
  // The exit status is dropped, so an xdg-open that starts and then fails still counts as handed
  // on.
  std::thread([pid] {
    int status = 0;
    while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
  }).detach();
  return true;
}

}  // namespace

bool UrlOpener::IsAllowed(std::string_view url) {
  return url.size() > kScheme.size() && url.substr(0, kScheme.size()) == kScheme;
}

bool UrlOpener::Open(std::string_view url) {
  if (!IsAllowed(url)) {
    Log::Warning("address not opened (only https:// addresses are): \"" + std::string(url) + "\"");
    return false;
  }
  const std::string address(url);
  {
    HookState& h = Hook();
    std::lock_guard lock(h.mutex);
    if (h.hook) {
      // Runs with the mutex held, so a hook must not call SetHook.
      h.hook(address);
      return true;
    }
  }
  return Launch(address);
}

void UrlOpener::SetHook(std::function<void(const std::string&)> hook) {
  HookState& h = Hook();
  std::lock_guard lock(h.mutex);
  h.hook = std::move(hook);
}

}  // namespace engine
