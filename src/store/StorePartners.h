#pragma once
#include <functional>

#include "data/LicenseType.h"
#include "engine/core/Ref.h"
#include "engine/core/World.h"

namespace game {

// What the store hub asks of the components that carry out its purchases and rewards.
// Each is implemented by a component of the running scene (the advertising glue, the
// licence and expansion handlers, the cashier system, the delivery handler, the objective
// manager and the challenge hub). The hub finds them in the scene when its own reference is
// empty, and does without any that are missing.

// The rewarded and banner adverts.
class IAdvertising {
 public:
  virtual ~IAdvertising() = default;
  // Shows a rewarded advert; `onRewarded` runs on the game thread only when it completes.
  virtual void ShowRewardedAd(std::function<void()> onRewarded) = 0;
  virtual void ShowBigBanner() = 0;
  virtual void HideBigBanner() = 0;
};

// Records a bought licence (and writes the licence file).
class ILicensePurchase {
 public:
  virtual ~ILicensePurchase() = default;
  virtual void BuyLicense(LicenseType licenseType) = 0;
};

// Shows the store's expansion stage for a level (a timed routine of its own).
class IExpansionStage {
 public:
  virtual ~IExpansionStage() = default;
  virtual void StartSetExpansionData(int level) = 0;
};

// The hired-cashier service.
class ICashierHiring {
 public:
  virtual ~ICashierHiring() = default;
  virtual float HirePrice() const = 0;       // the hire slider's value
  virtual int RequiredBoost() const = 0;     // currentRequireBoost
  virtual void HireCashier() = 0;
  virtual void CashierServicePurchase() = 0;
  // Brings in the hired cashier, if one is hired (at the start of each day).
  virtual void SpawnCashier() {}
};

// The delivery countdown.
class IDeliverySkip {
 public:
  virtual ~IDeliverySkip() = default;
  virtual int RequiredBoost() const = 0;
  virtual void SkipCurrentDelivery() = 0;
};

// The objective kinds a purchase of the hub can complete.
enum class HubObjectiveTask { BuyLicense, BuyExpansion, BuyFurniture, Checkout };

class IObjectiveProgress {
 public:
  virtual ~IObjectiveProgress() = default;
  virtual bool IsCurrentTask(HubObjectiveTask task) const = 0;
  virtual void CompleteObjective() = 0;
  // Shows the next objective after `waitSeconds` (a purchase made with empty shelves).
  virtual void StartObjectiveRoutine(float /*waitSeconds*/) {}
  // Shows the current objective after `delay` seconds (when the shop opens).
  virtual void ShowObjective(float delay) { (void)delay; }
};

// The challenge kinds the hub feeds.
enum class HubChallenge { SpendCash, SpendEnergy, BuyLicense, BuyExpansion, BuyProductBox, BuyFurnitureBox, SellPet, DiscardEmptyBox, EarnCash };

class IChallengeProgress {
 public:
  virtual ~IChallengeProgress() = default;
  virtual void AddProgressUpdate(HubChallenge type, int amount) = 0;
};

// The customer spawner: whether new customers may come in, how many are still in the shop
// (walking in, shopping or leaving), and starting its creation routines.
class ICustomerSpawner {
 public:
  virtual ~ICustomerSpawner() = default;
  virtual void SetStopCustomer(bool stop) = 0;
  virtual int CustomerWentToshopCount() const = 0;
  virtual void StartSpawning() = 0;
};

// The guided first day: the store's start check starts it in a store whose tutorial has
// not been played yet.
class IStoreTutorial {
 public:
  virtual ~IStoreTutorial() = default;
  virtual void StartTutorial() = 0;
};

// The checkout counter: whether a customer stands at it.
class ICounterQueue {
 public:
  virtual ~ICounterQueue() = default;
  virtual bool HasCustomerAtCounter() const = 0;
};

// The partner in `slot`, or else the first active component of the scene that implements
// T (remembered in `slot`); null when the scene has none.
template <class T>
T* FindPartner(engine::World* world, engine::Ref<T>& slot) {
  if (T* t = slot.get()) return t;
  if (!world) return nullptr;
  if (T* t = world->FindObjectOfType<T>()) {
    slot = t;
    return slot.get();
  }
  return nullptr;
}

}  // namespace game
