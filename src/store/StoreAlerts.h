#pragma once
#include "engine/core/Math.h"

namespace game {

// The alert banner's vocabulary: the localisation terms the game posts and their colours.
struct StoreAlerts {
  // Colours.
  static constexpr engine::Color kRefusal{1, 0, 0, 1};
  static constexpr engine::Color kSuccess{0, 1, 0, 1};
  static constexpr engine::Color kHint{1, 1, 1, 1};
  static constexpr engine::Color kNoEmptyBox{1, 0.92156863f, 0.015686275f, 1};

  // Wallet and purchases.
  static constexpr const char* kNeedCash = "AlertMsg.NeedCash";                      // red
  static constexpr const char* kNeedEnergy = "AlertMsg.NeedEnergy";                  // red
  static constexpr const char* kLicenseBought = "AlertMsg.LicenseBought";            // green
  static constexpr const char* kExpansionBought = "AlertMsg.ExpansionBought";        // green
  static constexpr const char* kCashierHired = "AlertMsg.CashierHired";              // red
  static constexpr const char* kItemsBought = "AlertMsg.ItemsBought";                // green
  static constexpr const char* kEmptyCart = "AlertMsg.EmptyCart";                    // red
  static constexpr const char* kNoEmptyBoxTerm = "AlertMsg.NoEmptyBox";              // yellow
  static constexpr const char* kEmptyBoxDiscarded = "AlertMsg.EmptyBoxDiscarded";    // green, after the count
  static constexpr const char* kCannotDeliver = "AlertMsg.CannotDeliver";            // red: a line has no box
  static constexpr const char* kNotEnoughStoreLevel = "AlertMsg.NotEnoughStoreLevel";// red
  static constexpr const char* kGetCashAtm = "AlertMsg.GetCashAtm";                  // green
  static constexpr const char* kHireCashier = "AlertMsg.HireCashier";                // red
  static constexpr const char* kCounterNotAvailable = "AlertMsg.CounterNotAvailable";// red
  static constexpr const char* kChangeLess = "AlertMsg.ChangeLess";                  // red
  static constexpr const char* kHighChange = "AlertMsg.HighChange";                  // red
  static constexpr const char* kCorrectAmount = "AlertMsg.CorrectAmount";            // red

  // Stocking a cabinet (red).
  static constexpr const char* kBoxEmpty = "CabinetMsg.BoxEmpty";
  static constexpr const char* kCabinetFull = "CabinetMsg.CabinetFull";
  static constexpr const char* kNotSame = "CabinetMsg.NotSame";
  static constexpr const char* kWrongCabinet = "CabinetMsg.WrongCabinet";

  // Interaction hints (white).
  static constexpr const char* kCounter = "InteractMsg.Counter";
  static constexpr const char* kDeliveryBox = "InteractMsg.DeliveryBox";
  static constexpr const char* kFurniture = "InteractMsg.Furniture";
  static constexpr const char* kPc = "InteractMsg.Pc";
  static constexpr const char* kPricePlate = "InteractMsg.PricePlate";
  static constexpr const char* kStoreClose = "InteractMsg.StoreClose";
  static constexpr const char* kStoreOpen = "InteractMsg.StoreOpen";
  static constexpr const char* kTrash = "InteractMsg.Trash";

  // The one alert that is not a term: "You Gave Extra " + money text + " Change", red.
  static constexpr const char* kExtraChangePrefix = "You Gave Extra ";
  static constexpr const char* kExtraChangeSuffix = " Change";
};

}  // namespace game
