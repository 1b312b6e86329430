#pragma once
#include <functional>
#include <string>
#include <string_view>

namespace engine {

// Opens a web address in the desktop's browser (the privacy policy, the support forum).
class UrlOpener {
 public:
  // Only a non-empty https:// address is opened: it is handed to xdg-open as one argument,
  // never through a shell. Anything else is logged and ignored. Returns whether the
  // address was handed on. Does not wait for the browser.
  static bool Open(std::string_view url);

  // Tests: while a hook is set, accepted addresses go to it instead of xdg-open.
  // An empty function removes the hook.
  static void SetHook(std::function<void(const std::string& url)> hook);

  static bool IsAllowed(std::string_view url);
};

}  // namespace engine
