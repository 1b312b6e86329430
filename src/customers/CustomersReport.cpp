/*
 * Builds a JSON snapshot of the customers from the spawner's two lists and the counter's queue.
 * One pass over the gathered customers puts each into the queue, street or shop count, adds up the
 * watchdog figures and writes its entry. It only reads the game's state, so the figures describe
 * the moment of the call.
 */
#include "customers/CustomersReport.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "customers/CustomerSpawner.h"
#include "engine/core/World.h"

namespace game {

namespace {

// Keeps two decimals: 1.237 becomes 123.7, rounds to 124 and gives 1.24.
double Rounded(double v) { return std::round(v * 100) / 100; }

// A customer that has not entered a state yet counts as on the street too.
bool OnStreet(const CustomerStateManager& c) {
  const CustomerBaseState* s = c.currentState;
  return !s || s == &c.walkToShopState || s == &c.shopEnterDescisionState || s == &c.walkToHomeState ||
         s == &c.customerResetState;
}

// The walks inside the shop that the watchdog keeps an eye on.
bool WalkingInside(const CustomerStateManager& c) {
  const CustomerBaseState* s = c.currentState;
  return s == &c.goToDestinationState || s == &c.checkOutState || s == &c.goStandAtCounterState ||
         s == &c.noBuyExitShopState || s == &c.afterCheckoutExitShopState;
}

nlohmann::ordered_json CustomerEntry(const CustomerStateManager& c, bool queued) {
  nlohmann::ordered_json e;
  e["identity"] = EnumName(c.customerIdentity);
  e["state"] = c.StateName();
  const engine::Vector3 p = c.transform()->position();
  e["position"] = {Rounded(p.x), Rounded(p.y), Rounded(p.z)};
  nlohmann::ordered_json products = nlohmann::ordered_json::array();
  for (const auto& product : c.boughtProductsList)
    if (product) products.push_back(EnumName(product->productType));
  e["products"] = products;
  e["seconds_in_state"] = Rounded(c.TimeInState());
  // The stand index means something only in the queue, so for anyone else the entry holds a JSON
  // null.
  e["stand"] = queued ? nlohmann::ordered_json(c.counterStandIndex) : nlohmann::ordered_json();
  return e;
}

}  // namespace

nlohmann::ordered_json CustomersReport(engine::World& world) {
  CustomerSpawner* spawner = world.FindObjectOfType<CustomerSpawner>();
  // Without a spawner the whole report is null rather than an object of zeros.
  if (!spawner) return nullptr;
  const CashOutManager* counter = spawner->cashOutManager.get();
  nlohmann::ordered_json r;
  int street = 0, shop = 0, queue = 0, replans = 0, giveUps = 0;
  double longestWalk = 0;
  nlohmann::ordered_json customers = nlohmann::ordered_json::array(), interventions = nlohmann::ordered_json::array();
  // The pool first, then the customers brought back at the counter from a save: they are
  // in the shop but were never of the pool.
  std::vector<const CustomerStateManager*> everyone;
  for (const auto& ref : spawner->createdCustomers)
    if (ref) everyone.push_back(ref.get());
  // Taken before the second list is added, so that the difference later gives those brought back:
  // 12 gathered with a pool of 10 makes 2.
  const size_t pool = everyone.size();
  // Pool customers can be in this list as well; the search keeps them from being counted twice.
  for (const auto& ref : spawner->wentoShopCustomerList)
    if (ref && std::find(everyone.begin(), everyone.end(), ref.get()) == everyone.end()) everyone.push_back(ref.get());
  for (const CustomerStateManager* c : everyone) {
    const bool queued = counter && std::any_of(counter->customerList.begin(), counter->customerList.end(),
                                               [c](const auto& q) { return q.get() == c; });
    // The counter's list decides first, whatever the state, so a queued customer is never also
    // counted as in the shop.
    if (queued) ++queue;
    else if (OnStreet(*c)) ++street;
    else ++shop;
    // This is the time in the current state, and a queued customer still walking to its stand is
    // included.
    if (WalkingInside(*c)) longestWalk = std::max<double>(longestWalk, c->TimeInState());
    replans += c->watchdog.replans;
    giveUps += c->watchdog.giveUps;
    // Only the latest intervention of each customer is listed, so there can be fewer texts than
    // replans and give-ups.
    if (!c->watchdog.lastIntervention.empty()) interventions.push_back(c->watchdog.lastIntervention);
    customers.push_back(CustomerEntry(*c, queued));
  }
  r["pool"] = pool;
  r["brought_back"] = everyone.size() - pool;
  r["on_street"] = street;
  r["in_shop"] = shop;
  r["in_queue"] = queue;
  r["inside_count"] = spawner->CustomerWentToshopCount();
  r["admission_stopped"] = spawner->stopCustomer;
  r["longest_walk"] = Rounded(longestWalk);
  nlohmann::ordered_json line = nlohmann::ordered_json::array();
  if (counter)
    for (const auto& q : counter->customerList)
      if (q) line.push_back(EnumName(q->customerIdentity));
  r["queue"] = line;
  r["watchdog"] = {{"replans", replans}, {"give_ups", giveUps}, {"interventions", interventions}};
  r["customers"] = customers;
  return r;
}

}  // namespace game
