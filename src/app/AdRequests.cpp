/*
 * Keeps one shared event per request in a function-local static, created on its first use.
 */
#include "app/AdRequests.h"

namespace game {

engine::Event<>& AdRequests::appOpen() {
  static engine::Event<> e;
  return e;
}

engine::Event<>& AdRequests::banner() {
  static engine::Event<> e;
  return e;
}

engine::Event<>& AdRequests::interstitial() {
  static engine::Event<> e;
  return e;
}

}  // namespace game
