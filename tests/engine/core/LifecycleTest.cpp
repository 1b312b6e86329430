/*
 * Checks the order in which a World calls the lifecycle methods of its components, and when
 * destroyed objects really go. Recorder components append each call to the fixture's list through
 * a global pointer; a test steps the world, takes the list, which also empties it, and compares it
 * with the calls it expects. A parameterised table runs the same steps over several ways of
 * switching an object off or on or destroying it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/World.h"
#include "support/Stepping.h"

using namespace engine;

namespace {

// Points at the running fixture's list between SetUp and TearDown and is null otherwise, so any
// calls components make while the fixture's world is being destroyed are dropped.
std::vector<std::string>* g_calls = nullptr;

// Records every lifecycle call as "<object>.<call>".
class Recorder : public ComponentT<Recorder> {
 public:
  void Note(const char* what) {
    if (g_calls) g_calls->push_back(name() + "." + what);
  }
  void Awake() override { Note("Awake"); }
  void OnEnable() override { Note("OnEnable"); }
  void Start() override { Note("Start"); }
  void Update() override { Note("Update"); }
  void LateUpdate() override { Note("LateUpdate"); }
  void OnDisable() override { Note("OnDisable"); }
  void OnDestroy() override { Note("OnDestroy"); }
};

// Creates an object called "Late" during its first Update.
class Spawner : public ComponentT<Spawner> {
 public:
  void Update() override {
    // Without this flag the second step of the test would create another Late, and its Awake and
    // OnEnable would turn up in the list.
    if (spawned) return;
    spawned = true;
    object()->world()->CreateObject("Late")->AddComponent<Recorder>();
  }
  bool spawned = false;
};

class LifecycleTest : public ::testing::Test {
 protected:
  void SetUp() override { g_calls = &calls; }
  void TearDown() override { g_calls = nullptr; }
  std::vector<std::string> Take() {
    auto out = calls;
    calls.clear();
    return out;
  }
  std::vector<std::string> calls;
  World world;
};

using Calls = std::vector<std::string>;

}  // namespace

struct ActivationCase;
void PrintTo(const ActivationCase& c, std::ostream* os);

TEST_F(LifecycleTest, ActiveObjectAwakesAtCreationAndStartsBeforeFirstUpdate) {
  world.CreateObject("A")->AddComponent<Recorder>();
  EXPECT_EQ(Take(), (Calls{"A.Awake", "A.OnEnable"}));
  world.Step(1 / 60.f);
  EXPECT_EQ(Take(), (Calls{"A.Start", "A.Update", "A.LateUpdate"}));
  world.Step(1 / 60.f);
  EXPECT_EQ(Take(), (Calls{"A.Update", "A.LateUpdate"}));
}

TEST_F(LifecycleTest, UpdatesRunInCreationOrder) {
  world.CreateObject("A")->AddComponent<Recorder>();
  world.CreateObject("B")->AddComponent<Recorder>();
  world.Step(1 / 60.f);
  // Throws away the creation calls and the first frame with its Starts, so that only an ordinary
  // frame is compared. In it both Updates come before the first LateUpdate.
  Take();
  world.Step(1 / 60.f);
  EXPECT_EQ(Take(), (Calls{"A.Update", "B.Update", "A.LateUpdate", "B.LateUpdate"}));
}

TEST_F(LifecycleTest, ObjectCreatedDuringFrameUpdatesFromNextFrame) {
  world.CreateObject("S")->AddComponent<Spawner>();
  world.Step(1 / 60.f);
  // Spawner records nothing, so the list holds Late's calls alone. Late awakes inside
  // AddComponent, in the middle of the frame, but its Start and Update wait for the next step.
  EXPECT_EQ(Take(), (Calls{"Late.Awake", "Late.OnEnable"}));
  world.Step(1 / 60.f);
  EXPECT_EQ(Take(), (Calls{"Late.Start", "Late.Update", "Late.LateUpdate"}));
}

// Each case: what happens to a fresh object with a Recorder, and the calls that follow.
struct ActivationCase {
  const char* label;
  bool createActive;
  std::function<void(World&, Object*)> act;
  Calls expected;
};

// GoogleTest finds this through argument-dependent lookup and prints the label of a case instead
// of the raw bytes of the struct.
void PrintTo(const ActivationCase& c, std::ostream* os) { *os << c.label; }

class ActivationTable : public LifecycleTest, public ::testing::WithParamInterface<ActivationCase> {};

// The Recorder is added after any deactivation, so on an object made inactive it has not awoken
// yet when act runs. The first step and the Take clear away the creation calls; the expected list
// therefore covers just act, which runs between two frames, and the one step after it.
TEST_P(ActivationTable, Calls) {
  const ActivationCase& c = GetParam();
  Object* o = world.CreateObject("A");
  if (!c.createActive) o->SetActive(false);
  o->AddComponent<Recorder>();
  world.Step(1 / 60.f);
  Take();
  c.act(world, o);
  world.Step(1 / 60.f);
  EXPECT_EQ(Take(), c.expected) << c.label;
}

INSTANTIATE_TEST_SUITE_P(
    Lifecycle, ActivationTable,
    ::testing::Values(
        ActivationCase{"deactivate", true, [](World&, Object* o) { o->SetActive(false); }, {"A.OnDisable"}},
        ActivationCase{"activate inactive-created: awakes late",
                       false,
                       [](World&, Object* o) { o->SetActive(true); },
                       {"A.Awake", "A.OnEnable", "A.Start", "A.Update", "A.LateUpdate"}},
        ActivationCase{"destroy: updates skipped, calls at frame end",
                       true,
                       [](World& w, Object* o) { w.Destroy(o); },
                       {"A.OnDisable", "A.OnDestroy"}},
        ActivationCase{"destroy inactive: no OnDisable, OnDestroy only if awoken",
                       false,
                       [](World& w, Object* o) { w.Destroy(o); },
                       {}},
        ActivationCase{"disable component",
                       true,
                       [](World&, Object* o) { o->GetComponent<Recorder>()->SetEnabled(false); },
                       {"A.OnDisable"}},
        ActivationCase{"deactivate then reactivate in one frame",
                       true,
                       [](World&, Object* o) {
                         // Each call takes effect at once, so the pair gives a disable followed by
                         // an enable rather than cancelling out. Awake and Start had already run
                         // before act and do not come again.
                         o->SetActive(false);
                         o->SetActive(true);
                       },
                       {"A.OnDisable", "A.OnEnable", "A.Update", "A.LateUpdate"}},
        ActivationCase{"parent deactivated",
                       true,
                       [](World& w, Object* o) {
                         Object* p = w.CreateObject("P");
                         // The test never switches A itself off: the change reaches it through its
                         // parent and gives the same single OnDisable as a direct deactivation.
                         // Moving A under the active P records nothing.
                         o->transform()->SetParent(p->transform());
                         p->SetActive(false);
                       },
                       {"A.OnDisable"}}),
    [](const auto& info) { return "case" + std::to_string(info.index); });

TEST_F(LifecycleTest, DestroyIsDeferredAndRefsEmptyAfterwards) {
  Object* parent = world.CreateObject("P");
  Object* child = world.CreateObject("C", parent);
  Recorder* rec = child->AddComponent<Recorder>();
  Ref<Object> parentRef(parent);
  Ref<Recorder> recRef(rec);
  world.Destroy(parent);
  EXPECT_TRUE(parentRef) << "destruction waits for the end of the frame";
  EXPECT_TRUE(recRef);
  world.Step(1 / 60.f);
  EXPECT_FALSE(parentRef);
  EXPECT_FALSE(recRef) << "children go with their parent";
  EXPECT_EQ(recRef.get(), nullptr);
  EXPECT_EQ(world.Find("C"), nullptr);
}

TEST_F(LifecycleTest, DelayedDestroyWaitsGameTime) {
  Ref<Object> o(world.CreateObject("A"));
  world.Destroy(o.get(), 0.5f);
  // 20 frames of 0.02 s make 0.4 s, short of the 0.5 s delay; the next 10 bring the total to 0.6
  // s. The 0.1 s of room on either side keeps float rounding from deciding the result.
  engine::testing::StepFrames(world, 20, 0.02f);
  EXPECT_TRUE(o);
  engine::testing::StepFrames(world, 10, 0.02f);
  EXPECT_FALSE(o);
}

TEST_F(LifecycleTest, FindByNameAndPath) {
  Object* store = world.CreateObject("Store");
  Object* counter = world.CreateObject("Counter", store);
  Object* stand = world.CreateObject("Stand1", counter);
  // Switched off to show that a lookup by path reaches inactive objects too.
  stand->SetActive(false);
  EXPECT_EQ(world.Find("Store/Counter/Stand1"), stand);
  EXPECT_EQ(world.Find("Counter"), counter);
  EXPECT_EQ(world.Find("Store/Missing"), nullptr);
}
