#pragma once
#include <string>
#include <vector>

namespace engine {

// A named state of an Animator: one clip of `length` seconds, looping or held at its end.
struct AnimatorState {
  std::string name;
  int hash = 0;
  float length = 1.0f;
  bool loop = true;
  float speed = 1.0f;
};

enum class AnimatorParameterType { Bool, Float, Int, Trigger };

struct AnimatorParameter {
  std::string name;
  AnimatorParameterType type = AnimatorParameterType::Bool;
  float value = 0;  // bools and triggers as 0 or 1, ints exactly
};

enum class AnimatorConditionMode {
  If,        // bool or trigger set
  IfNot,     // bool clear
  Greater,   // float or int above threshold
  Less,      // float or int below threshold
  Equals,    // int equal to threshold
  NotEqual,  // int not equal to threshold
};

struct AnimatorCondition {
  std::string parameter;
  AnimatorConditionMode mode = AnimatorConditionMode::If;
  float threshold = 0;
};

// Moves the state machine from `from` (empty: from any state) to `to` when every condition
// holds and, with hasExitTime, once the state's normalised time reaches exitTime. Triggers
// named in the conditions are consumed when it fires.
struct AnimatorTransition {
  std::string from;
  std::string to;
  std::vector<AnimatorCondition> conditions;
  float duration = 0.2f;  // cross-fade seconds; 0 switches at once
  bool hasExitTime = false;
  float exitTime = 1.0f;
};

// An event raised by name when a state's normalised time passes `time` (each loop).
struct AnimatorEvent {
  std::string state;
  float time = 0;
  std::string name;
};

// A snapshot of a state as the renderer poses it.
struct AnimatorStateInfo {
  std::string name;
  int hash = 0;
  float length = 0;
  bool loop = false;
  float time = 0;            // seconds since it was entered (held at length when not looping)
  float normalizedTime = 0;  // time / length: counts loops when looping, at most 1 otherwise
  bool valid = false;
};

}  // namespace engine
