// A pet's behaviour in its cage, in its box and on the way out: decisions and what they cost
// in well-being, the walk along the cage's wander points, the timed moods, sitting, and the
// well-being kept across a restart.
#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "animals/AnimalHealth.h"
#include "animals/AnimalStateManager.h"
#include "app/AudioManager.h"
#include "app/ShellFixture.h"
#include "content/LastingServices.h"
#include "content/store/AnimalModels.h"
#include "content/store/FurnitureModels.h"
#include "data/SharedGameData.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/platform/Random.h"

namespace game::testing {
namespace {

// Runs the real pet model in a real cage, so the animations, states and wander points under test
// are those the builders make. A test first calls PetInCage, which leaves the pet in no state at
// all, and then either PlaceInCage to start the deciding loop or ChangeState to enter one state
// directly.
class AnimalStateManagerTest : public ShellFixture {
 protected:
  void SetUp() override {
    ShellFixture::SetUp();
    // The catalogue has to be loaded before PetInCage, which dereferences the product it looks up
    // there.
    ASSERT_TRUE(SharedGameData::Instance().LoadFromAssets(engine::AppPaths::AssetsFolder()));
    // A fixed seed makes the random waits and choices repeat from run to run.
    engine::Random::Seed(7);
  }

  // A kitten standing on the first place of the first cage of a pet rack.
  AnimalStateManager* PetInCage() {
    engine::Object* rack = world->CreateObject("PetRack");
    BuildFurnitureModel(rack, FurnitureType::PetRack);
    cage = rack->Child("Model/Cabinet0");
    engine::Object* pet = world->CreateObject("Kitten", cage->Child("Products"));
    // The pet stands where the cage's first slot is, although its parent is the Products object.
    pet->transform()->SetPositionAndRotation(cage->Child("Slot0")->transform()->position(),
                                             cage->Child("Slot0")->transform()->rotation());
    AnimalStateManager* manager = BuildAnimalModel(pet, *SharedGameData::Instance().catalogue.FindProduct(Product_Type::Pet_7)).manager;
    // Stops at the first number that has no object, so the points must be numbered from 0 without
    // a gap. They are appended, so a second call in the same test would list them twice.
    for (int j = 0; engine::Object* p = cage->Child("WanderPoints/Point" + std::to_string(j)); ++j)
      points.push_back(p->transform());
    return manager;
  }
  // The points are handed over before the switch, because a pet that chooses to wander without
  // them falls straight back to deciding.
  void PlaceInCage(AnimalStateManager* pet) {
    pet->wonderPointsList.assign(points.begin(), points.end());
    pet->ChangeState(pet->decisionState);
  }
  // The animator takes some frames to fade, so a test that has just switched state must step
  // before it reads this.
  static std::string Showing(AnimalStateManager* pet) { return pet->animator->currentState(); }

  engine::Object* cage = nullptr;
  std::vector<engine::Transform*> points;
};

// Each row forces one outcome and checks its price. A wander takes 15 (50 to 35), lying and
// sleeping take 5, and a mood gives 10. The mood is happy from 50 upward and angry at 49. The last
// rows reach the limits: 95 + 10 stops at 100 and 10 - 15 stops at 0.
TEST_F(AnimalStateManagerTest, EachDecisionPaysItsWellBeingAtOnce) {
  const struct {
    int outcome, before;
    const char* next;  // the animation of the state chosen
    int after;
  } cases[] = {
      {AnimalDecisionNextSate::kWander, 50, "Walk", 35}, {AnimalDecisionNextSate::kLie, 50, "Lie", 45},
      {AnimalDecisionNextSate::kSleep, 50, "Sleep", 45}, {AnimalDecisionNextSate::kMood, 50, "Happy", 60},
      {AnimalDecisionNextSate::kMood, 49, "Angry", 59},  {AnimalDecisionNextSate::kMood, 0, "Angry", 10},
      {AnimalDecisionNextSate::kMood, 95, "Happy", 100}, {AnimalDecisionNextSate::kWander, 10, "Walk", 0},
  };
  AnimalStateManager* pet = PetInCage();
  // Only the points are assigned here, without PlaceInCage, so no decision is made before the
  // first row.
  pet->wonderPointsList.assign(points.begin(), points.end());
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.outcome) + " from " + std::to_string(c.before));
    // Written directly in each round, so that a row does not build on what the row before it left
    // behind.
    pet->health->currentHealth = c.before;
    // Decide acts on the outcome already stored here, which lets the test pick it instead of
    // drawing it.
    pet->decisionState.randomState = c.outcome;
    pet->decisionState.Decide(*pet);
    EXPECT_EQ(pet->health->GetCurrentHealth(), c.after);
    // The fallback of -1 lies outside 0 to 100, so a value that was not stored cannot pass for a
    // real one.
    EXPECT_EQ(engine::PlayerPrefs::GetInt(pet->health->healthPref, -1), c.after) << "stored at once";
    ASSERT_NE(pet->decisionState.nextState, nullptr);
    // Leaving the decision is what moves the pet into nextState, hence the check for null just
    // before.
    pet->decisionState.ExitState(*pet);
    Step(20);  // through the animator's fade
    EXPECT_EQ(Showing(pet), c.next);
  }
}

// Follows one full round: idle for 2 to 9 seconds, decide, walk the points in order, then decide
// again.
TEST_F(AnimalStateManagerTest, APetInACageIdlesDecidesAndWalksItsWanderPointsInTurn) {
  AnimalStateManager* pet = PetInCage();
  PlaceInCage(pet);
  EXPECT_EQ(pet->currentState, &pet->decisionState);
  const float wait = pet->decisionState.waitTime;
  EXPECT_GE(wait, 2);
  EXPECT_LE(wait, 9);
  // Walk after walk until the pet has walked the whole path once.
  ASSERT_TRUE(RunUntil(60 * 120, [&] { return pet->currentState == &pet->wonderState; }));
  // The run stops in the frame in which the walk is first seen, so the pet is still heading for
  // the first point.
  EXPECT_EQ(pet->wonderState.wayPointIndex, 0);
  // Starts far above any distance in the cage, so the first measured frame replaces it.
  std::vector<float> nearest(points.size(), 1e9f);
  // The condition also does the measuring: each time it is asked it updates the closest approach
  // to each point, and it ends the run once the pet has left the walking state.
  ASSERT_TRUE(RunUntil(60 * 30, [&] {
    for (size_t j = 0; j < points.size(); ++j)
      nearest[j] = std::min(nearest[j], glm::distance(pet->transform()->position(), points[j]->position()));
    return pet->currentState != &pet->wonderState;
  }));
  for (size_t j = 0; j < points.size(); ++j) EXPECT_LT(nearest[j], AnimalWonderState::kReachDistance) << "point " << j;
  EXPECT_EQ(pet->currentState, &pet->decisionState) << "a new decision after the walk";
  const engine::Quaternion last = points.back()->rotation();
  // A quaternion and its negative describe the same rotation, so the dot product may be 1 or -1.
  // Its absolute value is near 1 exactly when both face the same way.
  EXPECT_NEAR(std::abs(glm::dot(pet->transform()->rotation(), last)), 1.0f, 1e-3f) << "turned as the last point";
  EXPECT_LT(glm::distance(pet->transform()->position(), points.back()->position()), AnimalWonderState::kReachDistance);
}

TEST_F(AnimalStateManagerTest, WellBeingStaysInRangeThroughManyDecisions) {
  AnimalStateManager* pet = PetInCage();
  PlaceInCage(pet);
  // The extremes start at the opposite ends of the range, so the first frame sets both.
  int decisions = 0, lowest = 100, highest = 0;
  AnimalBaseState* was = pet->currentState;
  for (int frame = 0; frame < 60 * 600; ++frame) {
    Step();
    // Counts entries into deciding, not the frames spent there.
    if (pet->currentState != was && pet->currentState == &pet->decisionState) ++decisions;
    was = pet->currentState;
    lowest = std::min(lowest, pet->health->GetCurrentHealth());
    highest = std::max(highest, pet->health->GetCurrentHealth());
  }
  EXPECT_GT(decisions, 20);
  EXPECT_GE(lowest, 0);
  EXPECT_LE(highest, 100);
  EXPECT_LT(lowest, highest) << "decisions move the well-being";
}

// With no points to walk to, leaving for a wander comes back to deciding within the same call, and
// that new decision is paid for immediately. Two prices are therefore taken before any frame is
// stepped.
TEST_F(AnimalStateManagerTest, WithoutWanderPointsAWanderCostsItsPriceAndDecidesAgainAtOnce) {
  AnimalStateManager* pet = PetInCage();
  pet->health->currentHealth = 50;
  pet->ChangeState(pet->decisionState);
  pet->decisionState.randomState = AnimalDecisionNextSate::kWander;
  // Entering the deciding state above has already changed the well-being, so it is set to 50 again
  // to make the next sum exact.
  pet->health->currentHealth = 50;
  pet->decisionState.Decide(*pet);
  ASSERT_EQ(pet->health->GetCurrentHealth(), 35);
  pet->decisionState.ExitState(*pet);
  EXPECT_EQ(pet->currentState, &pet->decisionState) << "straight back to deciding";
  // Indexed by outcome: the wander's -15 comes first and the mood's +10 third. From 35 the result
  // is 20, 30 or 45, far enough from 0 and 100 that clamping plays no part.
  const int deltas[] = {-15, -5, 10, -5};
  EXPECT_EQ(pet->health->GetCurrentHealth(), 35 + deltas[pet->decisionState.randomState]) << "the new decision paid too";
}

// Looks half a second before and half a second after each state's end. Lying lasts 12 seconds, so
// it must still run at 11.5 and be over at 12.5. The idle wait is at least 2 seconds, so the pet
// is still deciding at the second look.
TEST_F(AnimalStateManagerTest, TimedStatesHandBackToDecidingWhenTheirTimeIsUp) {
  AnimalStateManager* pet = PetInCage();
  pet->wonderPointsList.assign(points.begin(), points.end());
  const struct {
    AnimalBaseState* state;
    float seconds;
    const char* animation;
  } cases[] = {{&pet->lieState, 12, "Lie"}, {&pet->sleepState, 15, "Sleep"}, {&pet->happyState, 10, "Happy"},
               {&pet->angryState, 10, "Angry"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.animation);
    pet->ChangeState(*c.state);
    StepSeconds(c.seconds - 0.5);
    EXPECT_EQ(pet->currentState, c.state);
    EXPECT_EQ(Showing(pet), c.animation);
    StepSeconds(1.0);
    EXPECT_EQ(pet->currentState, &pet->decisionState);
  }
}

TEST_F(AnimalStateManagerTest, AHappyPetIsHeardOnceEachTimeItShowsItsJoy) {
  AnimalStateManager* pet = PetInCage();
  const auto plays = [&] {
    int n = 0;
    // Adds 1 for each play record whose clip matches, since a true comparison counts as 1.
    for (const auto& r : Audio().Records(engine::AudioRecord::Kind::Play)) n += r.clip == "pet_happy";
    return n;
  };
  pet->ChangeState(pet->happyState);
  Step();
  EXPECT_EQ(plays(), 0) << "without the shared sound player the pet is silent";
  MakeAudioManager(*world);
  Step();
  // The pet is already happy here. Entering the same state again must still play the sound.
  pet->ChangeState(pet->happyState);
  Step();
  EXPECT_EQ(plays(), 1);
  pet->ChangeState(pet->lieState);
  StepSeconds(2);
  EXPECT_EQ(plays(), 1) << "lying down is quiet";
}

TEST_F(AnimalStateManagerTest, APetInABoxSitsUntilSomeoneMovesIt) {
  AnimalStateManager* pet = PetInCage();
  PlaceInCage(pet);
  StepSeconds(3);
  pet->ChangeState(pet->sitState);
  const engine::Vector3 at = pet->transform()->position();
  // Far longer than the timed states and the longest idle wait, so a timer left running from
  // before would have moved the pet on by now.
  StepSeconds(120);
  EXPECT_EQ(pet->currentState, &pet->sitState);
  EXPECT_EQ(Showing(pet), "Sit");
  EXPECT_EQ(pet->transform()->position(), at);
}

TEST_F(AnimalStateManagerTest, WellBeingIsClampedAndSurvivesARestart) {
  AnimalStateManager* pet = PetInCage();
  const std::string key = pet->health->healthPref;
  pet->health->AddHealth(500);
  EXPECT_EQ(pet->health->GetCurrentHealth(), 100);
  pet->health->DecreaseHealth(30);
  // Saving and reloading the preferences stands for the restart: what comes back is what was
  // written out.
  ASSERT_TRUE(engine::PlayerPrefs::Save());
  engine::PlayerPrefs::Reload();
  // The object has another name but is built from the same product, and the key checked below is
  // still the same.
  engine::Object* again = world->CreateObject("SameKitten");
  AnimalStateManager* restarted =
      BuildAnimalModel(again, *SharedGameData::Instance().catalogue.FindProduct(Product_Type::Pet_7)).manager;
  EXPECT_EQ(restarted->health->healthPref, key);
  EXPECT_EQ(restarted->health->GetCurrentHealth(), 70);
  restarted->health->DecreaseHealth(1000);
  EXPECT_EQ(restarted->health->GetCurrentHealth(), 0);
  EXPECT_EQ(engine::PlayerPrefs::GetInt(key, -1), 0);
}

// The original is already deciding when it is copied. The copy must not take over that running
// state, and its references must lead to its own parts, or switching one pet would animate the
// other.
TEST_F(AnimalStateManagerTest, AFreshPetStartsAtTheDefaultWellBeingAndACopyRunsOnItsOwn) {
  AnimalStateManager* pet = PetInCage();
  EXPECT_EQ(pet->health->GetCurrentHealth(), AnimalHealth::kDefaultHealth);
  EXPECT_EQ(pet->currentState, nullptr) << "nothing runs until someone switches it";
  PlaceInCage(pet);
  engine::Object* copy = world->Instantiate(pet->object(), cage->Child("Products")->transform());
  auto* twin = copy->GetComponent<AnimalStateManager>();
  ASSERT_NE(twin, nullptr);
  EXPECT_EQ(twin->currentState, nullptr);
  EXPECT_NE(twin->animator.get(), pet->animator.get()) << "the copy poses its own figure";
  EXPECT_EQ(twin->health->object(), copy);
  twin->ChangeState(twin->sitState);
  EXPECT_EQ(pet->currentState, &pet->decisionState) << "the original keeps deciding";
}

}  // namespace
}  // namespace game::testing
