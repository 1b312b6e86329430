/*
 * Poses a hierarchy of named parts by formula, with no animation clips: a state's name selects a
 * mode, and the mode, part name and time give angles added to the part's rest rotation. LateUpdate
 * takes state and time from an enabled Animator on the same object, or else from its own fields,
 * and both routes end in Blend. The parts are gathered once, on the first Blend, and their
 * rotations at that moment become the rest pose.
 */
#include "engine/scene/ProceduralPose.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>

#include "engine/animation/Animator.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"

namespace engine {

namespace {

constexpr std::array<const char*, 15> kPartNames = {"LegL",  "LegR",  "ArmL",  "ArmR", "Head",
                                                     "Tail",  "Body",  "LegFL", "LegFR", "LegBL",
                                                     "LegBR", "Lid",   "LidF",  "LidB", "LidL"};

bool IsPartName(const std::string& n) {
  // LidR is tested by itself because the array does not hold it; a new part name must pass this
  // test or Collect will skip it.
  return n == "LidR" || std::find(kPartNames.begin(), kPartNames.end(), n) != kPartNames.end();
}

std::string Lower(const std::string& s) {
  std::string out = s;
  // The cast matters: tolower is undefined for negative values, which a plain char can hold for
  // non-ASCII bytes.
  for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

bool Has(const std::string& lowerState, const char* word) { return lowerState.find(word) != std::string::npos; }

enum class Mode { Idle, Walk, Run, Sit, Lie, Sleep, Reach, Open, Close, Happy, Angry };

// Matches words anywhere in the name, ignoring case, and the first hit wins, so the order of the
// tests is part of the behaviour: "HandOpen" is Open, not Reach. A name that matches nothing is
// Idle.
Mode ModeOf(const std::string& stateName) {
  const std::string s = Lower(stateName);
  if (Has(s, "close")) return Mode::Close;
  if (Has(s, "open")) return Mode::Open;
  if (Has(s, "run")) return Mode::Run;
  if (Has(s, "happy") || Has(s, "joy")) return Mode::Happy;
  if (Has(s, "angry") || Has(s, "hungry")) return Mode::Angry;
  if (Has(s, "walk") || Has(s, "move")) return Mode::Walk;
  if (Has(s, "sleep")) return Mode::Sleep;
  if (Has(s, "lie") || Has(s, "lay")) return Mode::Lie;
  if (Has(s, "sit")) return Mode::Sit;
  if (Has(s, "pick") || Has(s, "reach") || Has(s, "scan") || Has(s, "pay") || Has(s, "give") || Has(s, "hand"))
    return Mode::Reach;
  return Mode::Idle;
}

float SmoothStep(float t) {
  // The clamp holds the ends for times outside 0 to 1, which the lids depend on. Between them the
  // curve starts and stops gently: 0.25 gives about 0.16.
  t = std::clamp(t, 0.0f, 1.0f);
  return t * t * (3.0f - 2.0f * t);
}

constexpr float kTau = 6.28318531f;
constexpr float kLidOpen = 115.0f;

// Lids turn about their hinge; the sign sends each flap outwards.
Vector3 LidAngles(const std::string& part, float openness) {
  const float a = kLidOpen * openness;
  if (part == "Lid" || part == "LidB") return {-a, 0, 0};
  if (part == "LidF") return {a, 0, 0};
  if (part == "LidL") return {0, 0, a};
  if (part == "LidR") return {0, 0, -a};
  return {0, 0, 0};
}

// Legs swing in opposition, and four-legged bodies move diagonal pairs together. Each arm goes
// against the leg of its side at 70% of the swing: a quarter into a walk, LegL is at 28, LegR at
// -28 and ArmL at -19.6. Head and tail move twice a loop, whatever the amplitude.
Vector3 GaitAngles(const std::string& part, float phase, float amp) {
  const float s = std::sin(phase) * amp;
  if (part == "LegL" || part == "LegFL" || part == "LegBR") return {s, 0, 0};
  if (part == "LegR" || part == "LegFR" || part == "LegBL") return {-s, 0, 0};
  if (part == "ArmL") return {-0.7f * s, 0, 0};
  if (part == "ArmR") return {0.7f * s, 0, 0};
  if (part == "Head") return {2.0f * std::sin(2 * phase), 0, 0};
  if (part == "Tail") return {0, 25.0f * std::sin(2 * phase), 0};
  return {0, 0, 0};
}

// A pet's joy: tail up and wagging fast, head tilting, front paws lifting in turn.
Vector3 HappyAngles(const std::string& part, float phase) {
  const float s = std::sin(phase);
  if (part == "Tail") return {-20, 40.0f * std::sin(2 * phase), 0};
  if (part == "Head") return {-10, 0, 12.0f * s};
  // Clipping the sine at zero lifts the left paw in the first half of the loop and the right paw
  // in the second, while the other stays down.
  if (part == "LegFL") return {-30.0f * std::max(0.0f, s), 0, 0};
  if (part == "LegFR") return {-30.0f * std::max(0.0f, -s), 0, 0};
  if (part == "Body") return {-6.0f * std::abs(s), 0, 0};
  if (part == "ArmL" || part == "ArmR") return {-20.0f * std::abs(s), 0, 0};
  return {0, 0, 0};
}

// A cross or hungry pet: leaning in, head low and shaking, tail held stiff and low.
Vector3 AngryAngles(const std::string& part, float phase) {
  if (part == "Head") return {20, 18.0f * std::sin(2 * phase), 0};
  if (part == "Tail") return {25, 0, 0};
  if (part == "Body") return {8, 0, 0};
  if (part == "LegFL" || part == "LegFR") return {12, 0, 0};
  return {0, 0, 0};
}

}  // namespace

// Depends on its arguments alone, so a fade can evaluate two states for the same part. Zero angles
// mean the rest pose, which is also what a part gets when its mode does not mention it.
Vector3 ProceduralPose::PartAngles(const std::string& part, const std::string& stateName, float time) {
  const float t = time - std::floor(time);
  const float phase = t * kTau;
  switch (ModeOf(stateName)) {
    // Lids take the raw time, not the wrapped t: at time 1 the wrapped value is 0, and an opened
    // lid would snap shut.
    case Mode::Open: return LidAngles(part, SmoothStep(time));
    case Mode::Close: return LidAngles(part, 1.0f - SmoothStep(time));
    case Mode::Walk: return GaitAngles(part, phase, 28.0f);
    case Mode::Run: return GaitAngles(part, phase, 42.0f);
    case Mode::Happy: return HappyAngles(part, phase);
    case Mode::Angry: return AngryAngles(part, phase);
    case Mode::Sit:
      if (part == "LegL" || part == "LegR") return {-85, 0, 0};
      // A pet folds its hind legs forward under a body that leans back.
      if (part == "LegBL" || part == "LegBR") return {-70, 0, 0};
      if (part == "Body") return {-35, 0, 0};
      if (part == "Head") return {30, 0, 0};  // level again on the raised body
      if (part == "LegFL" || part == "LegFR") return {-8, 0, 0};
      if (part == "Tail") return {0, 15.0f * std::sin(phase), 0};
      return {0, 0, 0};
    case Mode::Lie:
      // Lying down awake: folded legs as in sleep, the head up and looking about.
      if (part == "Head") return {-5, 15.0f * std::sin(phase), 0};
      if (part == "Tail") return {0, 60.0f + 10.0f * std::sin(phase), 0};
      // A prefix test, so it covers two-legged and four-legged part names alike.
      if (part.rfind("Leg", 0) == 0) return {-80, 0, 0};
      return {0, 0, 0};
    case Mode::Sleep:
      if (part == "Head") return {28, 0, 12};
      if (part.rfind("Leg", 0) == 0) return {-80, 0, 0};
      if (part == "Tail") return {0, 70, 0};
      if (part == "ArmL" || part == "ArmR") return {-10, 0, 0};
      return {0, 0, 0};
    case Mode::Reach:
      if (part == "ArmL" || part == "ArmR") return {-70.0f + 6.0f * std::sin(phase), 0, 0};
      if (part == "Head") return {12, 0, 0};
      return {0, 0, 0};
    case Mode::Idle:
      if (part == "ArmL") return {0, 0, 3.0f * std::sin(phase)};
      if (part == "ArmR") return {0, 0, -3.0f * std::sin(phase)};
      if (part == "Head") return {2.0f * std::sin(phase), 0, 0};
      if (part == "Tail") return {0, 12.0f * std::sin(phase), 0};
      return {0, 0, 0};
  }
  return {0, 0, 0};
}

// Walks the whole tree below t, depth first, going on beneath parts and other objects alike; t
// itself is not considered.
void ProceduralPose::Collect(Transform* t) {
  for (Transform* c : t->children()) {
    if (IsPartName(c->object()->name())) parts_.push_back({c->object()->name(), c, c->localRotation()});
    Collect(c);
  }
}

// Takes the current local rotations as rest, so running it on an already posed body would make
// that pose the new rest.
void ProceduralPose::FindParts() {
  parts_.clear();
  Collect(transform());
  found_ = true;
}

// An empty source state and full weight mean no fade.
void ProceduralPose::Apply(const std::string& stateName, float time) { Blend(stateName, time, "", 0, 1); }

void ProceduralPose::Blend(const std::string& stateName, float time, const std::string& fromState, float fromTime,
                           float weight) {
  if (!found_) FindParts();
  const bool fading = weight < 1.0f && !fromState.empty();
  for (Part& p : parts_) {
    Transform* t = p.transform.get();
    // A part whose transform has gone is skipped and the rest are still posed.
    if (!t) continue;
    Vector3 angles = PartAngles(p.name, stateName, time);
    // Weight is the share of the new state: fading from a walk angle of 28 to an idle 0 at weight
    // 0.25 gives 21.
    if (fading) angles = glm::mix(PartAngles(p.name, fromState, fromTime), angles, std::clamp(weight, 0.0f, 1.0f));
    // Starts from the stored rest each time, so turns do not pile up over frames; with the rest on
    // the left, the angles turn about the part's own resting axes.
    t->SetLocalRotation(p.rest * math::Euler(angles));
  }
}

void ProceduralPose::LateUpdate() {
  // An enabled animator takes over completely: the early return leaves this component's own state
  // and time as they were.
  if (const Animator* animator = GetComponent<Animator>(); animator && animator->enabled()) {
    const AnimatorStateInfo now = animator->currentStateInfo();
    const AnimatorStateInfo before = animator->previousStateInfo();
    Blend(now.name, now.normalizedTime, animator->isInTransition() ? before.name : "", before.normalizedTime,
          animator->blendWeight());
    return;
  }
  // The test on loopSeconds also guards the division below. With a loop of 2 seconds, a 0.5 s
  // frame adds 0.25.
  if (advanceTime && loopSeconds > 0) {
    normalizedTime += object()->world()->time().deltaTime / loopSeconds;
    // Looping states wrap; one-shot states (lids) hold at their end.
    const Mode m = ModeOf(state);
    if (m == Mode::Open || m == Mode::Close) normalizedTime = std::min(normalizedTime, 1.0f);
    else normalizedTime -= std::floor(normalizedTime);
  }
  Apply(state, normalizedTime);
}

}  // namespace engine
