#pragma once
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/animation/AnimatorTypes.h"

namespace engine {

// The state machine of a character's or a lid's animation. The game declares named states
// (length, loop), parameters and transitions, then plays states by name; the renderer poses
// its procedural rig from the current state, the previous one and the blend weight between
// them. Advanced once per frame after LateUpdate by the AnimationSystem.
//
// Play switches at once and restarts the state. CrossFade blends from the current state
// into another over `duration` seconds; cross-fading to the state that is already current
// changes nothing. Until anything is played the first declared state is current.
class Animator : public ComponentT<Animator> {
 public:
  float speed = 1.0f;         // multiplies every state's time
  bool unscaledTime = false;  // keeps playing while the game is paused

  // --- authoring (states and parameters before the transitions that name them) ---
  void AddState(const std::string& name, float length, bool loop = true, float stateSpeed = 1.0f);
  bool HasState(const std::string& name) const { return Find(name) >= 0; }
  bool HasState(int hash) const { return FindHash(hash) >= 0; }
  void SetDefaultState(const std::string& name);
  void AddBool(const std::string& name, bool initial = false);
  void AddFloat(const std::string& name, float initial = 0);
  void AddInt(const std::string& name, int initial = 0);
  void AddTrigger(const std::string& name);
  void AddTransition(const AnimatorTransition& transition);
  void AddEvent(const std::string& state, float normalizedTime, const std::string& eventName);
  const std::vector<AnimatorState>& states() const { return states_; }

  // --- playing ---
  void Play(const std::string& state, float normalizedTime = 0);
  void Play(int stateHash, float normalizedTime = 0);
  void CrossFade(const std::string& state, float duration = 0.2f, float normalizedTime = 0);
  void CrossFade(int stateHash, float duration = 0.2f, float normalizedTime = 0);

  // --- what is playing ---
  AnimatorStateInfo currentStateInfo() const { return Info(Current(), rt_.time); }
  // The state being faded out, while a cross-fade runs.
  AnimatorStateInfo previousStateInfo() const { return Info(rt_.previous, rt_.previousTime); }
  std::string currentState() const { return currentStateInfo().name; }
  std::string previousState() const { return previousStateInfo().name; }
  bool IsInState(const std::string& name) const;
  bool isInTransition() const { return rt_.previous >= 0; }
  // Weight of the current state: rises from 0 to 1 during a cross-fade, 1 otherwise.
  float blendWeight() const;
  float normalizedTime() const { return currentStateInfo().normalizedTime; }

  // --- parameters (unknown names or wrong types are logged once and ignored) ---
  void SetBool(const std::string& name, bool value);
  bool GetBool(const std::string& name) const;  // triggers too
  void SetFloat(const std::string& name, float value);
  float GetFloat(const std::string& name) const;
  void SetInteger(const std::string& name, int value);
  int GetInteger(const std::string& name) const;
  void SetTrigger(const std::string& name);
  void ResetTrigger(const std::string& name);
  bool HasParameter(const std::string& name) const;

  // Raised with the state's name when a non-looping state reaches its end.
  Event<const std::string&>& onStateFinished() { return rt_.stateFinished; }
  // Raised with the event's name when a declared event's time is passed.
  Event<const std::string&>& onAnimationEvent() { return rt_.animationEvent; }

  // A stable number for a name (states may be played by it).
  static int StringToHash(const std::string& name);

  // One frame of `dt` seconds: times, fades, events, then the transitions.
  void Advance(float dt);

  void OnEnable() override;
  void OnDisable() override;

 private:
  struct Transition {
    int from = -1;  // any state
    int to = 0;
    struct Condition {
      int parameter;
      AnimatorConditionMode mode;
      float threshold;
    };
    std::vector<Condition> conditions;
    float duration = 0;
    bool hasExitTime = false;
    float exitTime = 1;
  };
  struct StateEvent {
    int state;
    float time;
    std::string name;
  };
  // Runtime state, never copied with a template.
  struct Runtime {
    Runtime() = default;
    Runtime(const Runtime&) {}
    Runtime& operator=(const Runtime&) { return *this; }
    int current = -1;  // -1: the default state
    float time = 0;
    bool fresh = true;  // entered and not yet advanced
    bool finished = false;
    int previous = -1;
    float previousTime = 0;
    float fadeElapsed = 0;
    float fadeDuration = 0;
    Event<const std::string&> stateFinished;
    Event<const std::string&> animationEvent;
    std::vector<std::string> warned;
  };

  int Find(const std::string& name) const;
  int FindHash(int hash) const;
  int Current() const { return rt_.current >= 0 ? rt_.current : defaultState_; }
  // The parameter's index when it exists with one of the two types, else -1 (logged).
  int Parameter(const std::string& name, AnimatorParameterType a, AnimatorParameterType b) const;
  void AddParameter(const std::string& name, AnimatorParameterType type, float value);
  void Warn(const std::string& what) const;
  AnimatorStateInfo Info(int state, float time) const;
  void Enter(int state, float normalizedTime);
  void Fade(int state, float duration, float normalizedTime);
  void CollectEvents(float oldTime, std::vector<std::string>& out) const;
  bool Holds(const Transition& t) const;
  void EvaluateTransitions();

  std::vector<AnimatorState> states_;
  std::vector<AnimatorParameter> parameters_;
  std::vector<Transition> transitions_;
  std::vector<StateEvent> events_;
  int defaultState_ = -1;
  mutable Runtime rt_;
};

}  // namespace engine
