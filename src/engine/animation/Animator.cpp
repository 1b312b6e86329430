/*
 * Runs a state machine over states, parameters, transitions and events that refer to each other by
 * index. Authoring calls resolve names to those indices, so a name must be declared before
 * something refers to it. Play and CrossFade set the current state through Enter, and a fade also
 * keeps the previous one. Advance then moves the times, collects passed events, lets at most one
 * transition fire and raises the events last. OnEnable and OnDisable join and leave the
 * AnimationSystem that calls Advance.
 */
#include "engine/animation/Animator.h"

#include <algorithm>
#include <cmath>

#include "engine/animation/AnimationSystem.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/platform/Log.h"

namespace engine {

namespace {
// Times are divided by state lengths, so AddState raises a zero or negative length to this.
constexpr float kMinLength = 1e-4f;
constexpr int kMaxLoopsPerFrame = 8;  // events of a very short looping state in a long frame
}  // namespace

int Animator::StringToHash(const std::string& name) {
  // FNV-1a: the same number for the same name on every run and machine.
  uint32_t h = 2166136261u;
  // Reading the bytes as unsigned gives names with non-ASCII characters the same hash whether or
  // not plain char is signed.
  for (unsigned char c : name) {
    h ^= c;
    h *= 16777619u;
  }
  // The result can be negative, so the sign says nothing about whether a hash is valid.
  return static_cast<int>(h);
}

void Animator::OnEnable() { object()->world()->System<AnimationSystem>().Add(this); }

void Animator::OnDisable() {
  // The system is looked up as a pointer here, since without one there is no list to leave.
  if (auto* system = object()->world()->GetSystem<AnimationSystem>()) system->Remove(this);
}

void Animator::Warn(const std::string& what) const {
  // The full message is the key, so one problem is logged once per animator even when it recurs
  // each frame. The list sits in the mutable runtime part so that const getters can warn too.
  if (std::find(rt_.warned.begin(), rt_.warned.end(), what) != rt_.warned.end()) return;
  rt_.warned.push_back(what);
  Log::Warning("Animator on '" + (object() ? object()->name() : std::string("?")) + "': " + what);
}

// --- authoring ---

void Animator::AddState(const std::string& name, float length, bool loop, float stateSpeed) {
  AnimatorState s{name, StringToHash(name), std::max(kMinLength, length), loop, stateSpeed};
  // Redeclaring a state overwrites it in place, which keeps the indices held by transitions,
  // events and the default state valid.
  if (const int i = Find(name); i >= 0) {
    states_[static_cast<size_t>(i)] = s;
    return;
  }
  states_.push_back(s);
  if (defaultState_ < 0) defaultState_ = 0;
}

void Animator::SetDefaultState(const std::string& name) {
  const int i = Find(name);
  if (i < 0) return Warn("no state '" + name + "'");
  defaultState_ = i;
}

void Animator::AddParameter(const std::string& name, AnimatorParameterType type, float value) {
  // As with states, a repeated name replaces the entry at the same index, including its type, and
  // conditions keep pointing at it.
  for (auto& p : parameters_)
    if (p.name == name) {
      p = {name, type, value};
      return;
    }
  parameters_.push_back({name, type, value});
}

void Animator::AddBool(const std::string& name, bool initial) {
  AddParameter(name, AnimatorParameterType::Bool, initial ? 1.0f : 0.0f);
}
void Animator::AddFloat(const std::string& name, float initial) {
  AddParameter(name, AnimatorParameterType::Float, initial);
}
void Animator::AddInt(const std::string& name, int initial) {
  AddParameter(name, AnimatorParameterType::Int, static_cast<float>(initial));
}
void Animator::AddTrigger(const std::string& name) { AddParameter(name, AnimatorParameterType::Trigger, 0); }

// The transition is stored only after every name has resolved; on an unknown state or parameter it
// is logged and dropped whole. Order of declaration matters, as EvaluateTransitions takes the
// first one that holds.
void Animator::AddTransition(const AnimatorTransition& t) {
  Transition r;
  r.from = t.from.empty() ? -1 : Find(t.from);
  r.to = Find(t.to);
  if ((!t.from.empty() && r.from < 0) || r.to < 0) {
    return Warn("transition " + t.from + " -> " + t.to + " names an unknown state");
  }
  for (const AnimatorCondition& c : t.conditions) {
    auto it = std::find_if(parameters_.begin(), parameters_.end(), [&](auto& p) { return p.name == c.parameter; });
    if (it == parameters_.end()) return Warn("transition " + t.from + " -> " + t.to + " names unknown parameter '" +
                                             c.parameter + "'");
    r.conditions.push_back({static_cast<int>(it - parameters_.begin()), c.mode, c.threshold});
  }
  r.duration = t.duration;
  r.hasExitTime = t.hasExitTime;
  r.exitTime = t.exitTime;
  transitions_.push_back(r);
}

void Animator::AddEvent(const std::string& state, float normalizedTime, const std::string& eventName) {
  const int i = Find(state);
  if (i < 0) return Warn("event '" + eventName + "' names unknown state '" + state + "'");
  events_.push_back({i, std::clamp(normalizedTime, 0.0f, 1.0f), eventName});
}

int Animator::Find(const std::string& name) const {
  for (size_t i = 0; i < states_.size(); ++i)
    if (states_[i].name == name) return static_cast<int>(i);
  return -1;
}

int Animator::FindHash(int hash) const {
  for (size_t i = 0; i < states_.size(); ++i)
    if (states_[i].hash == hash) return static_cast<int>(i);
  return -1;
}

// --- playing ---

void Animator::Enter(int state, float normalizedTime) {
  // Leaves the previous state alone, so callers must set or clear it themselves. A start at 0.5 in
  // a 2 second state sets the time to 1 second, and a negative start counts as 0.
  rt_.current = state;
  rt_.time = std::max(0.0f, normalizedTime) * states_[static_cast<size_t>(state)].length;
  // Lets an event placed exactly at the starting time fire on the first Advance.
  rt_.fresh = true;
  rt_.finished = false;
}

void Animator::Play(const std::string& state, float normalizedTime) {
  const int i = Find(state);
  if (i < 0) return Warn("no state '" + state + "' to play");
  // Cuts off any running fade, so the new state has full weight at once.
  rt_.previous = -1;
  Enter(i, normalizedTime);
}

void Animator::Play(int stateHash, float normalizedTime) {
  const int i = FindHash(stateHash);
  if (i < 0) return Warn("no state with hash " + std::to_string(stateHash) + " to play");
  rt_.previous = -1;
  Enter(i, normalizedTime);
}

void Animator::Fade(int state, float duration, float normalizedTime) {
  // Lets callers ask for the same state every frame without restarting it.
  if (state == Current()) return;
  if (duration <= 0) {
    rt_.previous = -1;
    return Enter(state, normalizedTime);
  }
  // An interrupted fade continues from the state that was fading in.
  rt_.previous = Current();
  // Must be saved before Enter overwrites the current time.
  rt_.previousTime = rt_.time;
  rt_.fadeElapsed = 0;
  rt_.fadeDuration = duration;
  Enter(state, normalizedTime);
}

void Animator::CrossFade(const std::string& state, float duration, float normalizedTime) {
  const int i = Find(state);
  if (i < 0) return Warn("no state '" + state + "' to cross-fade to");
  Fade(i, duration, normalizedTime);
}

void Animator::CrossFade(int stateHash, float duration, float normalizedTime) {
  const int i = FindHash(stateHash);
  if (i < 0) return Warn("no state with hash " + std::to_string(stateHash) + " to cross-fade to");
  Fade(i, duration, normalizedTime);
}

// --- what is playing ---

AnimatorStateInfo Animator::Info(int state, float time) const {
  AnimatorStateInfo info;
  // An index of -1, as when no fade is running, gives a default info with valid false and an empty
  // name.
  if (state < 0 || state >= static_cast<int>(states_.size())) return info;
  const AnimatorState& s = states_[static_cast<size_t>(state)];
  info.name = s.name;
  info.hash = s.hash;
  info.length = s.length;
  info.loop = s.loop;
  info.time = time;
  // At 3 seconds, a 2 second state reads 1.5 when looping and 1 when not.
  info.normalizedTime = s.loop ? time / s.length : std::min(1.0f, time / s.length);
  info.valid = true;
  return info;
}

bool Animator::IsInState(const std::string& name) const {
  const int i = Current();
  return i >= 0 && states_[static_cast<size_t>(i)].name == name;
}

float Animator::blendWeight() const {
  if (rt_.previous < 0 || rt_.fadeDuration <= 0) return 1.0f;
  // A 0.2 second fade that has run 0.05 seconds gives 0.25.
  return std::clamp(rt_.fadeElapsed / rt_.fadeDuration, 0.0f, 1.0f);
}

// --- parameters ---

int Animator::Parameter(const std::string& name, AnimatorParameterType a, AnimatorParameterType b) const {
  for (size_t i = 0; i < parameters_.size(); ++i) {
    if (parameters_[i].name != name) continue;
    // Names are unique, so a type mismatch ends the search.
    if (parameters_[i].type == a || parameters_[i].type == b) return static_cast<int>(i);
    Warn("parameter '" + name + "' has another type");
    return -1;
  }
  Warn("no parameter '" + name + "'");
  return -1;
}

void Animator::SetBool(const std::string& name, bool value) {
  if (const int i = Parameter(name, AnimatorParameterType::Bool, AnimatorParameterType::Bool); i >= 0)
    parameters_[static_cast<size_t>(i)].value = value ? 1.0f : 0.0f;
}
bool Animator::GetBool(const std::string& name) const {
  const int i = Parameter(name, AnimatorParameterType::Bool, AnimatorParameterType::Trigger);
  return i >= 0 && parameters_[static_cast<size_t>(i)].value != 0;
}
void Animator::SetFloat(const std::string& name, float value) {
  if (const int i = Parameter(name, AnimatorParameterType::Float, AnimatorParameterType::Float); i >= 0)
    parameters_[static_cast<size_t>(i)].value = value;
}
float Animator::GetFloat(const std::string& name) const {
  const int i = Parameter(name, AnimatorParameterType::Float, AnimatorParameterType::Float);
  return i >= 0 ? parameters_[static_cast<size_t>(i)].value : 0.0f;
}
void Animator::SetInteger(const std::string& name, int value) {
  if (const int i = Parameter(name, AnimatorParameterType::Int, AnimatorParameterType::Int); i >= 0)
    parameters_[static_cast<size_t>(i)].value = static_cast<float>(value);
}
int Animator::GetInteger(const std::string& name) const {
  const int i = Parameter(name, AnimatorParameterType::Int, AnimatorParameterType::Int);
  return i >= 0 ? static_cast<int>(parameters_[static_cast<size_t>(i)].value) : 0;
}
void Animator::SetTrigger(const std::string& name) {
  // The trigger stays set until a transition that names it fires or ResetTrigger clears it.
  if (const int i = Parameter(name, AnimatorParameterType::Trigger, AnimatorParameterType::Trigger); i >= 0)
    parameters_[static_cast<size_t>(i)].value = 1.0f;
}
void Animator::ResetTrigger(const std::string& name) {
  if (const int i = Parameter(name, AnimatorParameterType::Trigger, AnimatorParameterType::Trigger); i >= 0)
    parameters_[static_cast<size_t>(i)].value = 0.0f;
}
bool Animator::HasParameter(const std::string& name) const {
  return std::any_of(parameters_.begin(), parameters_.end(), [&](auto& p) { return p.name == name; });
}

// --- the frame ---

void Animator::CollectEvents(float oldTime, std::vector<std::string>& out) const {
  const int cur = Current();
  const AnimatorState& s = states_[static_cast<size_t>(cur)];
  const float n0 = oldTime / s.length, n1 = rt_.time / s.length;
  for (const StateEvent& e : events_) {
    if (e.state != cur) continue;
    const int first = s.loop ? static_cast<int>(std::floor(n0)) : 0;
    // Caps the loops walked in one frame; events in loops beyond the cap are not raised.
    const int last = s.loop ? std::min(static_cast<int>(std::floor(n1)), first + kMaxLoopsPerFrame) : 0;
    for (int k = first; k <= last; ++k) {
      const float at = static_cast<float>(k) + e.time;
      // The start is excluded after the first frame, because an event exactly there was already
      // raised by the frame that ended on it.
      const bool after = rt_.fresh ? at >= n0 : at > n0;
      if (after && at <= n1) out.push_back(e.name);
    }
  }
}

bool Animator::Holds(const Transition& t) const {
  // Measured on the current state, also for transitions from any state. A looping state keeps
  // counting, so an exit time of 1 holds from the end of the first loop onwards.
  if (t.hasExitTime && normalizedTime() < t.exitTime) return false;
  for (const auto& c : t.conditions) {
    const float v = parameters_[static_cast<size_t>(c.parameter)].value;
    switch (c.mode) {
      case AnimatorConditionMode::If: if (v == 0) return false; break;
      case AnimatorConditionMode::IfNot: if (v != 0) return false; break;
      // Written as a negated comparison so that a NaN value fails the condition.
      case AnimatorConditionMode::Greater: if (!(v > c.threshold)) return false; break;
      case AnimatorConditionMode::Less: if (!(v < c.threshold)) return false; break;
      case AnimatorConditionMode::Equals: if (v != c.threshold) return false; break;
      case AnimatorConditionMode::NotEqual: if (v == c.threshold) return false; break;
    }
  }
  return true;
}

void Animator::EvaluateTransitions() {
  const int cur = Current();
  // Transitions from any state first, then those from the current one; the first that
  // holds fires.
  for (int pass = 0; pass < 2; ++pass)
    for (const Transition& t : transitions_) {
      // A transition from any state is skipped when its target is already current; otherwise a
      // bool left set would restart that state every frame.
      const bool candidate = pass == 0 ? (t.from < 0 && t.to != cur) : t.from == cur;
      if (!candidate || !Holds(t)) continue;
      // Triggers are cleared only once the whole transition holds, so one that waits for another
      // condition or an exit time stays set.
      for (const auto& c : t.conditions)
        if (parameters_[static_cast<size_t>(c.parameter)].type == AnimatorParameterType::Trigger)
          parameters_[static_cast<size_t>(c.parameter)].value = 0;
      // Fade ignores a request for the current state, so the restart has to go through Enter.
      if (t.to == cur) Enter(cur, 0);  // a state that leads back to itself starts over
      else Fade(t.to, t.duration, 0);
      // One transition per frame; after it fires, cur no longer names the current state.
      return;
    }
}

void Animator::Advance(float dt) {
  if (states_.empty()) return;
  // A negative speed stands still instead of running backwards. The fade uses this step too, so at
  // speed 2 a 0.2 second fade takes 0.1 seconds.
  const float step = std::max(0.0f, dt * speed);
  const AnimatorState& s = states_[static_cast<size_t>(Current())];
  const float oldTime = rt_.time;
  rt_.time += step * s.speed;
  std::string finished;
  if (!s.loop && rt_.time >= s.length) {
    rt_.time = s.length;
    // The finish is reported once per entry, although a held state passes this test every frame.
    if (!rt_.finished) finished = s.name;
    rt_.finished = true;
  }
  std::vector<std::string> events;
  // Runs before the fresh flag is cleared and before a transition can change the state, so events
  // belong to the state that was just advanced.
  if (!events_.empty()) CollectEvents(oldTime, events);
  rt_.fresh = false;

  if (rt_.previous >= 0) {
    const AnimatorState& p = states_[static_cast<size_t>(rt_.previous)];
    rt_.previousTime += step * p.speed;
    if (!p.loop) rt_.previousTime = std::min(rt_.previousTime, p.length);
    rt_.fadeElapsed += step;
    // The fade ends before transitions are tried, so one that fires now can start a new fade from
    // the current state.
    if (rt_.fadeElapsed >= rt_.fadeDuration) rt_.previous = -1;
  }
  EvaluateTransitions();

  // Last, as handlers may play other states.
  for (const std::string& e : events) rt_.animationEvent.Invoke(e);
  // Raised after the frame's events, with the name saved above, as a transition or handler may
  // have changed the state by now.
  if (!finished.empty()) rt_.stateFinished.Invoke(finished);
}

}  // namespace engine
