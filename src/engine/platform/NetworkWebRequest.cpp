/*
 * Tests whether a host accepts a connection, without sending a request to it. Get starts a
 * detached thread that resolves the host and tries its addresses, then leaves the answer in a
 * Pending shared with waiting_. Poll collects the finished ones and calls back on its own caller's
 * thread; waiting_ has no lock, so Get and Poll must be called from the same thread.
 */
#include "engine/platform/NetworkWebRequest.h"

#include <fcntl.h>
#include <netdb.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <string_view>
#include <thread>

namespace engine {

namespace {

// The host of an https:// address ("https://example.com/x" gives "example.com"); empty for
// any other address.
std::string HostOf(std::string_view url) {
  constexpr std::string_view scheme = "https://";
  // A port is cut off with the path, so "example.com:8443/x" after the scheme leaves
  // "example.com".
  if (url.substr(0, scheme.size()) != scheme) return {};
  std::string_view rest = url.substr(scheme.size());
  rest = rest.substr(0, rest.find_first_of("/?#:"));
  return std::string(rest);
}

// Opens a connection to the host's port 443 within the time limit.
bool Reachable(const std::string& host) {
  addrinfo hints{};
  hints.ai_family = AF_UNSPEC;
  hints.ai_socktype = SOCK_STREAM;
  addrinfo* found = nullptr;
  if (host.empty() || getaddrinfo(host.c_str(), "443", &hints, &found) != 0) return false;
  bool ok = false;
  for (addrinfo* a = found; a && !ok; a = a->ai_next) {
    // Non-blocking, so that connect returns at once and poll sets the limit for each address.
    const int fd = socket(a->ai_family, a->ai_socktype | SOCK_NONBLOCK | SOCK_CLOEXEC, a->ai_protocol);
    if (fd < 0) continue;
    if (connect(fd, a->ai_addr, a->ai_addrlen) == 0) {
      ok = true;
    } else {
      pollfd p{fd, POLLOUT, 0};
      int error = 0;
      socklen_t length = sizeof error;
      ok = poll(&p, 1, NetworkWebRequest::kTimeoutMs) == 1 &&
           getsockopt(fd, SOL_SOCKET, SO_ERROR, &error, &length) == 0 && error == 0;
    }
    close(fd);
  }
  freeaddrinfo(found);
  return ok;
}

}  // namespace

void NetworkWebRequest::Get(const std::string& url, std::function<void(bool ok)> done) {
  auto state = std::make_shared<Pending>();
  waiting_.push_back({state, std::move(done)});
  // The thread holds only its own answer, so it may outlive this object harmlessly.
  std::thread([state, host = HostOf(url)] {
    const bool ok = Reachable(host);
    std::lock_guard lock(state->mutex);
    state->ok = ok;
    state->finished = true;
  }).detach();
}

void NetworkWebRequest::Poll() {
  std::vector<Waiting> ready;
  // Finished entries leave waiting_ before any callback runs, since a callback may call Get and
  // grow the vector.
  std::erase_if(waiting_, [&](Waiting& w) {
    std::lock_guard lock(w.state->mutex);
    if (!w.state->finished) return false;
    ready.push_back(std::move(w));
    return true;
  });
  for (Waiting& w : ready) {
    bool ok = false;
    {
      std::lock_guard lock(w.state->mutex);
      ok = w.state->ok;
    }
    if (w.done) w.done(ok);
  }
}

}  // namespace engine
