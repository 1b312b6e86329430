#pragma once
#include <cstddef>
#include <map>

#include "bot/BotStockCount.h"
#include "data/Product_Type.h"

namespace game {

// The bot's own account of one business day, kept from what it did and saw rather than
// from the hub's tallies, so that the day's checks compare two independent books: the
// cash it began with, what the cart really charged (whole dollars) and what it booked
// (to the cent), what customers paid and what change went out beyond the bill, and the
// items that came in and went out.
struct BotDayLedger {
  int day = 0;
  float startCash = 0;
  float charged = 0;       // taken from the cash by the cart
  float supplyBooked = 0;  // the exact cart totals, as the day's supply cost books them
  float paid = 0;          // bills customers paid
  float extraChange = 0;   // change handed out beyond what was due: booked, not taken
  float otherSpent = 0;    // any other cash the bot spent (licences, furniture)
  std::map<Product_Type, int> ordered;  // items bought today
  std::map<Product_Type, int> sold;     // items scanned and paid for today
  int orderedFurniture = 0;             // furniture pieces bought today
  BotStockCount startStock;
  double startGameTime = 0;
  double startWallTime = 0;
  size_t startErrors = 0;  // error lines logged before the day
  int startWatchdog = 0;   // the customers' watchdogs' interventions before the day
  int servedCustomers = 0;
  int startRefused = 0;    // the spawner's refused customers before the day

  // The cash the day must end with, in whole cents.
  long long ExpectedCashCents() const;
};

// Money to whole cents, rounding as the money text does.
long long Cents(double dollars);

}  // namespace game
