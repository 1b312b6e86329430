/*
 * Checks that scene loads take effect when the frame ends, that unknown scenes are refused, and
 * that objects and templates marked as lasting outlive the scene that made them. The fixture
 * registers two scenes, each of which builds a Door, able to ask for a load from inside its
 * Update, and a Jukebox, of which a static pointer keeps the single surviving copy. A second
 * fixture adds a scene that makes templates, and their count is followed over several trips.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Routine.h"
#include "engine/core/World.h"
#include "support/Stepping.h"

using namespace engine;

namespace {

constexpr float kDt = 0.1f;

// A service kept for the whole run: the first copy survives scene loads, later copies (every
// scene makes one) remove themselves.
class Jukebox : public ComponentT<Jukebox> {
 public:
  void Awake() override {
    // A surplus copy queues its own destruction and returns at once, so it neither takes over the
    // pointer nor starts a second Beat.
    if (instance && instance != this) {
      object()->world()->Destroy(object());
      return;
    }
    instance = this;
    object()->world()->DontDestroyOnLoad(object());
    StartCoroutine(Beat());
  }
  void OnDestroy() override {
    // Only the kept copy clears the pointer. If a surplus copy did so as it went, the next Jukebox
    // to awake would take itself for the first.
    if (instance == this) instance = nullptr;
  }
  void Update() override { ++updates; }
  Routine Beat() {
    while (true) {
      ++beats;
      co_await NextFrame();
    }
  }
  static Jukebox* instance;
  int updates = 0;
  int beats = 0;
};
Jukebox* Jukebox::instance = nullptr;

// Asks for a scene during its Update.
class Door : public ComponentT<Door> {
 public:
  void Update() override {
    if (target.empty()) return;
    object()->world()->scenes().LoadScene(target);
    // Cleared so that one assignment asks for one load, even if this Door is still there in the
    // next frame.
    target.clear();
  }
  void OnDestroy() override { ++destroyed; }
  std::string target;
  static int destroyed;
};
int Door::destroyed = 0;

class SceneManagerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Statics carry over from one test to the next, so both are reset before any scene is built.
    Jukebox::instance = nullptr;
    Door::destroyed = 0;
    auto build = [](const char* name) {
      // Captures name by value because the scene is built long after build has returned. The
      // pointer stays valid since it refers to a string literal.
      return [name](World& w) {
        w.CreateObject(name)->AddComponent<Door>();
        w.CreateObject("Jukebox")->AddComponent<Jukebox>();
      };
    };
    scenes().Register(0, "Menu", build("MenuCamera"));
    scenes().Register(1, "Store", build("Counter"));
    scenes().sceneLoaded.Subscribe([this](const SceneInfo& s) { loaded.push_back(s.name); });
  }
  void TearDown() override { Jukebox::instance = nullptr; }
  SceneManager& scenes() { return world.scenes(); }
  void Run(int frames) { engine::testing::StepFrames(world, frames, kDt); }

  World world;
  std::vector<std::string> loaded;
};

TEST_F(SceneManagerTest, LoadsByIndexAndByNameAtTheEndOfTheFrame) {
  ASSERT_TRUE(scenes().LoadScene(0));
  EXPECT_EQ(world.Find("MenuCamera"), nullptr) << "nothing happens before the frame ends";
  Run(1);
  ASSERT_NE(world.Find("MenuCamera"), nullptr);
  EXPECT_EQ(scenes().activeScene()->index, 0);

  // The Door reads this in its next Update and the load follows at the end of that same frame, so
  // a single step is enough to change scenes.
  world.Find("MenuCamera")->GetComponent<Door>()->target = "Store";
  Run(1);
  EXPECT_EQ(world.Find("MenuCamera"), nullptr);
  EXPECT_NE(world.Find("Counter"), nullptr);
  EXPECT_EQ(scenes().activeScene()->name, "Store");
  EXPECT_EQ(Door::destroyed, 1);
  EXPECT_EQ(loaded, (std::vector<std::string>{"Menu", "Store"}));
  EXPECT_EQ(scenes().loadsCompleted(), 2);
}

TEST_F(SceneManagerTest, UnknownScenesAreRefusedAndChangeNothing) {
  scenes().LoadScene(1);
  Run(1);
  EXPECT_FALSE(scenes().LoadScene(7));
  EXPECT_FALSE(scenes().LoadScene("Garage"));
  Run(1);
  EXPECT_NE(world.Find("Counter"), nullptr);
  EXPECT_EQ(scenes().loadsCompleted(), 1);
}

TEST_F(SceneManagerTest, SurvivorsStaySingleAndKeepRunningAcrossLoads) {
  scenes().LoadScene(0);
  Run(1);
  Jukebox* first = Jukebox::instance;
  ASSERT_NE(first, nullptr);
  Ref<Jukebox> ref(first);
  Run(2);
  for (int load = 0; load < 3; ++load) {
    // Goes to Store, Menu and Store again, so each load leaves the current scene for the other
    // one, and each brings a new Jukebox that has to remove itself.
    scenes().LoadScene(load % 2 == 0 ? 1 : 0);
    Run(2);
  }
  ASSERT_TRUE(ref);
  EXPECT_EQ(Jukebox::instance, first);
  EXPECT_EQ(world.FindAll("Jukebox").size(), 1u);
  // The Jukebox is made at the end of the first frame, after that frame's updates. It then gets 2
  // frames before the loop and 3 times 2 within it, which makes 8; beats has one more because Beat
  // counts once when Awake starts it.
  EXPECT_EQ(first->updates, 8) << "updated on every frame since its first";
  EXPECT_EQ(first->beats, 9) << "its routine ran on through every load";
}

// Takes the operation by value, so the coroutine shares ownership of it across its waits. The list
// is held by reference and must outlive the routine.
Routine WaitForLoad(std::shared_ptr<AsyncOperation> op, std::vector<float>& seen) {
  while (!op->isDone) {
    seen.push_back(op->progress);
    co_await NextFrame();
  }
  seen.push_back(op->progress);
}

TEST_F(SceneManagerTest, AsyncLoadWaitsForActivationAndReportsProgress) {
  scenes().LoadScene(0);
  Run(1);
  auto op = scenes().LoadSceneAsync("Store");
  op->allowSceneActivation = false;
  std::vector<float> seen;
  // Runs on the Jukebox because that object survives the load; a routine on an object of the old
  // scene would stop with it.
  Jukebox::instance->StartCoroutine(WaitForLoad(op, seen));
  Run(5);
  EXPECT_NE(world.Find("MenuCamera"), nullptr);
  EXPECT_EQ(world.Find("Counter"), nullptr);
  EXPECT_FALSE(op->isDone);
  EXPECT_FLOAT_EQ(op->progress, 0.9f);
  op->allowSceneActivation = true;
  Run(1);
  EXPECT_TRUE(op->isDone);
  EXPECT_EQ(op->progress, 1.0f);
  EXPECT_NE(world.Find("Counter"), nullptr);
  Run(1);
  ASSERT_FALSE(seen.empty());
  EXPECT_EQ(seen.back(), 1.0f) << "the waiting routine saw the load finish";
  // One entry at the start, five while activation is held back, one in the frame at whose end the
  // load completes, and the final 1.0 in the frame after.
  EXPECT_EQ(seen.size(), 8u);
}

// A store scene that builds its box templates, as the content does, and the lasting ones
// once (a truck for the street and a sign with a board).
class TemplateOwnerTest : public SceneManagerTest {
 protected:
  void SetUp() override {
    SceneManagerTest::SetUp();
    scenes().Register(2, "Shop", [this](World& w) {
      // A fresh box is made on every visit, whereas truck and sign are made only while their
      // references are empty. They are made lasting in two ways: Truck by its lifetime argument,
      // Sign by DontDestroyOnLoad.
      lastBox = w.CreateTemplate("Box");
      w.CreateObject("Lid", lastBox.get());
      if (!truck) truck = w.CreateTemplate("Truck", TemplateLifetime::Game);
      if (!sign) {
        sign = w.CreateTemplate("Sign");
        w.CreateObject("Board", sign.get());
        w.DontDestroyOnLoad(sign.get());
      }
    });
  }
  Ref<Object> lastBox, truck, sign;
};

TEST_F(TemplateOwnerTest, LeavingTheSceneFreesItsTemplatesAndKeepsTheLastingOnes) {
  Ref<Object> startUp = world.CreateTemplate("Customer");  // before any scene: lasts
  scenes().LoadScene(2);
  Run(1);
  Ref<Object> firstBox = lastBox;
  Ref<Object> madeWhileRunning = world.CreateTemplate("Crate");
  Object* copy = world.Instantiate(firstBox.get());
  // Kept across loads so that its Lid can still be checked once the template it was copied from is
  // gone. As an instance it does not count as a template.
  world.DontDestroyOnLoad(copy);
  EXPECT_EQ(world.templateCount(), 7u);  // customer, box and lid, truck, sign and board, crate

  for (int trip = 1; trip <= 3; ++trip) {
    SCOPED_TRACE(trip);
    scenes().LoadScene(0);
    Run(1);
    // Leaving drops box, lid and crate, 7 - 3 = 4. Coming back adds a new box and lid, which makes
    // 6, and the same figures on each trip show that nothing piles up.
    EXPECT_EQ(world.templateCount(), 4u);
    scenes().LoadScene(2);
    Run(1);
    EXPECT_EQ(world.templateCount(), 6u);
  }
  EXPECT_FALSE(firstBox) << "the scene's template went with the scene";
  EXPECT_FALSE(madeWhileRunning);
  EXPECT_TRUE(startUp && truck && sign && sign->Child("Board"));
  EXPECT_EQ(copy->Child("Lid")->name(), "Lid") << "a copy does not hang on its template";
  EXPECT_EQ(world.Instantiate(sign.get())->Child("Board")->name(), "Board");
}

}  // namespace
