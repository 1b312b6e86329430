/*
 * Decides when to ask for a rating, lights the stars and opens the store page. The preference
 * named by rateUsPref is the lasting record: SubmitRating sets it to 1, and OpenRateUsPanel
 * returns on any non-zero value. Closing without submitting leaves it alone, so the prompt can
 * come back.
 */
#include "app/RateUs.h"

#include "data/SharedGameData.h"
#include "engine/platform/Log.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/platform/UrlOpener.h"

namespace game {

void RateUs::VisitRefs(engine::RefVisitor& v) {
  v(rateUsPanel);
  for (auto& star : starList) v(star);
}

bool RateUs::AsksAtLevel(int storeLevel) { return storeLevel >= 3 && storeLevel % 2 == 1; }

void RateUs::OpenRateUsPanel() {
  if (engine::PlayerPrefs::GetInt(rateUsPref, PrefKeys::kRateUsShownDefault) != 0) return;
  if (!AsksAtLevel(SharedGameData::Instance().storeGlobalData->storeLevel)) return;
  OnStarClick(0);
  if (rateUsPanel) rateUsPanel->SetActive(true);
}

void RateUs::OnStarClick(int value) {
  stars_ = value;
  // A value of 3 lights indexes 0, 1 and 2; 0 lights none.
  for (size_t i = 0; i < starList.size(); ++i)
    if (starList[i]) starList[i]->sprite = static_cast<int>(i) < value ? goldenStar : normalStar;
}

void RateUs::SubmitRating() {
  engine::PlayerPrefs::SetInt(rateUsPref, 1);
  if (!engine::UrlOpener::Open(storePageLink)) engine::Log::Error("Failed to open the Rate Us dialog.");
  CloseRateUsPanel();
}

void RateUs::CloseRateUsPanel() {
  if (rateUsPanel) rateUsPanel->SetActive(false);
}

}  // namespace game
