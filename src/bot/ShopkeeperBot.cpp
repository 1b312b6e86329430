/*
 * Drives the bot as a coroutine and supplies the steps its play is made of: waiting, walking,
 * aiming, using an object and tapping a button. Awake creates the hands that these steps work
 * through, and the component's Start launches Play. The steps return no value: Walk and AimAt
 * leave their outcome in reached_ and aimed_, and trouble goes to Fail. Each loop tests Stopped()
 * before going on, so a caller must test it too after awaiting a step.
 */
#include "bot/ShopkeeperBot.h"

#include <cstdio>

#include "bot/BotAimer.h"
#include "bot/BotBody.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/platform/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "player/PlayerInteractionHanlder.h"

namespace game {

namespace {

constexpr double kAimSeconds = 5;       // longest the view may take to settle on a target
constexpr double kButtonSeconds = 8;    // longest a button may take to show up
constexpr float kAimSettled = 2.5f;     // degrees

// The aim may rest on a child part of the target, so the parents are climbed until the target is
// met. Aiming at nothing gives false.
bool Within(const engine::Object* o, const engine::Object* target) {
  for (; o; o = o->parent())
    if (o == target) return true;
  return false;
}

}  // namespace

ShopkeeperBot* ShopkeeperBot::Start(engine::World& world, int days) {
  auto* bot = world.CreateObject("ShopkeeperBot")->AddComponent<ShopkeeperBot>();
  // The days are set after AddComponent returns, so Awake cannot count on them.
  bot->daysToPlay = days;
  return bot;
}

void ShopkeeperBot::Awake() {
  // The bot plays on through scene reloads of the store, as a player would.
  object()->world()->DontDestroyOnLoad(object());
  hands_ = std::make_shared<BotHands>(*object()->world());
}

void ShopkeeperBot::Start() { StartCoroutine(Play()); }

void ShopkeeperBot::Update() {
  // A line is logged when the activity has changed since the last update; of several changes
  // within one frame, the last is told.
  if (doing_ != told_) {
    told_ = doing_;
    engine::Log::Info("shopkeeper bot: " + doing_ + " at " + std::to_string(object()->world()->time().time) + " s");
  }
  if (!handBackOnPlayerInput || handedBack_) return;
  // The bot feeds only the on-screen controls and taps: a key or a mouse button is the player's.
  const engine::Input& in = object()->world()->System<engine::Input>();
  if (in.AnyKeyDown() || in.GetMouseButtonDown(0) || in.GetMouseButtonDown(1) || in.GetMouseButtonDown(2)) HandBack();
}

void ShopkeeperBot::OnDestroy() {
  // Nothing to let go of here: the world and its input go with the bot.
}

void ShopkeeperBot::HandBack() {
  if (handedBack_) return;
  handedBack_ = true;
  // The coroutines stop before the hands let go, so that no step can press or move anything
  // afterwards.
  StopAllCoroutines();
  if (hands_) hands_->LetGo();
  doing_ = "handed back";
  engine::Log::Info("shopkeeper bot: control handed back to the player");
}

void ShopkeeperBot::Fail(const std::string& reason) {
  // The first reason is kept, since later failures are often just its consequences.
  if (failed()) return;
  failure_ = reason;
  if (hands_) hands_->LetGo();
  engine::Log::Error("shopkeeper bot: " + reason);
}

float ShopkeeperBot::Dt() const { return object()->world()->time().deltaTime; }

engine::Routine ShopkeeperBot::Pause(double seconds) {
  co_await engine::Wait(seconds);
}

// The condition is tested before the first wait, so one already met costs no frame. It is held by
// reference across frames: await the routine in the same expression that builds the function, or
// the reference outlives it.
engine::Routine ShopkeeperBot::WaitFor(const std::function<bool()>& done, double seconds, const char* what) {
  double waited = 0;
  while (!Stopped() && !done()) {
    if (waited > seconds) {
      Fail(doing_ + ": " + std::string(what));
      co_return;
    }
    co_await engine::NextFrame();
    waited += Dt();
  }
}

engine::Routine ShopkeeperBot::Walk(engine::Vector3 goal, float arrive, bool required) {
  // Cleared first, so that a blocked or interrupted walk cannot leave the success of an earlier
  // one standing.
  reached_ = false;
  walker_.Start(*object()->world(), goal, arrive);
  while (!Stopped()) {
    // While the body cannot walk, the walker is not stepped, so this time does not count as being
    // stuck.
    if (!BotBody::CanWalk()) {
      hands_->Move(0, 0);
      co_await engine::NextFrame();
      continue;
    }
    const BotWalker::Status s = walker_.Step(*hands_, Dt());
    if (s == BotWalker::Status::Arrived) {
      reached_ = true;
      co_return;
    }
    if (s == BotWalker::Status::Blocked) {
      if (required) Fail(doing_ + ": " + walker_.problem());
      else engine::Log::Info("shopkeeper bot: " + walker_.problem() + "; trying elsewhere");
      co_return;
    }
    co_await engine::NextFrame();
  }
}

engine::Routine ShopkeeperBot::AimAt(engine::Object* aimAt, engine::Vector3 offset, bool required) {
  // The target may be destroyed during the frames this takes, so it is held by a Ref that can be
  // tested each time.
  engine::Ref<engine::Object> target = aimAt;
  aimed_ = false;
  double waited = 0;
  while (!Stopped()) {
    if (!target) {
      Fail(doing_ + ": what the bot aimed at is gone");
      co_return;
    }
    // The target's place is read afresh each frame: a box may still be falling into place.
    const float left = BotAimer::Step(*hands_, Dt(), BotAimer::AimPoint(*target, offset));
    // Both tests are needed: a small angle does not help if something stands in between, and the
    // aim may touch the target's edge while the view is still turning.
    if (left < kAimSettled && Within(BotBody::Aimed(), target.get())) {
      hands_->Look(0, 0);
      aimed_ = true;
      co_return;
    }
    waited += Dt();
    if (waited > kAimSeconds) {
      const engine::Object* aimed = BotBody::Aimed();
      const engine::Vector3 at = BotBody::Feet();
      char where[64];
      std::snprintf(where, sizeof where, " from (%.2f, %.2f)", at.x, at.z);
      const std::string problem = "the aim does not rest on " + target->name() + " (it rests on " +
                                  (aimed ? aimed->name() : std::string("nothing")) + ")" + where;
      hands_->Look(0, 0);
      if (required) Fail(doing_ + ": " + problem);
      else engine::Log::Info("shopkeeper bot: " + problem + "; trying elsewhere");
      co_return;
    }
    co_await engine::NextFrame();
  }
}

engine::Routine ShopkeeperBot::Use(engine::Object* use, engine::Vector3 stand) {
  engine::Ref<engine::Object> target = use;
  co_await Walk(stand, 0.25f);
  if (Stopped()) co_return;
  // If the target vanished during the walk, AimAt receives null and fails with its own message.
  co_await AimAt(target.get());
  if (Stopped()) co_return;
  // Press and release are a frame apart so that the game can see the button held; the second wait
  // lets the release be noticed before the next step.
  hands_->Press("Interact");
  co_await engine::NextFrame();
  hands_->Release("Interact");
  co_await engine::NextFrame();
}

engine::Routine ShopkeeperBot::TapButton(engine::ui::Button* tap, const char* what) {
  engine::Ref<engine::ui::Button> button = tap;
  double waited = 0;
  bool shown = false;
  while (!Stopped()) {
    // A button that is still sliding onto the screen is waited for, as a player waits.
    if (button && button->object()->activeInHierarchy() && button->IsInteractable()) {
      // Remembers that the button was usable at least once, which tells a button outside the
      // screen from one that never appeared when time runs out.
      shown = true;
      auto* rect = button->object()->GetComponent<engine::ui::RectTransform>();
      if (rect && hands_->Tap(*rect)) {
        co_await engine::NextFrame();
        co_return;
      }
    }
    // Unscaled time keeps this limit running even if the game's time is slowed or stopped, when
    // Dt() would hardly grow.
    waited += object()->world()->time().unscaledDeltaTime;
    if (waited > kButtonSeconds) {
      Fail(doing_ + ": " + std::string(what) + (shown ? " is not on the screen" : " does not show up"));
      co_return;
    }
    co_await engine::NextFrame();
  }
}

}  // namespace game
