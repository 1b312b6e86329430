/*
 * Turns the text of an input script into a list of events sorted by time. Each line is split into
 * tokens, and a LineParser fills one event from them; the first line that fails ends the whole
 * parse with its number in the error. Once all lines are read, the events are sorted and the order
 * of the pointer commands is checked. Whether axes and buttons exist is a separate step, since it
 * needs a live Input.
 */
#include "engine/input/InputScript.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <fstream>
#include <sstream>

#include "engine/input/Input.h"

namespace engine {

namespace {

struct Token {
  std::string text;
  // Kept because a quoted token is refused as a number and as the leading "at", even when its text
  // would fit.
  bool quoted = false;
};

// Splits a line into words; "double quotes" keep spaces, # starts a comment outside them.
bool Tokenise(std::string_view line, std::vector<Token>& out, std::string& error) {
  size_t i = 0;
  while (i < line.size()) {
    const char c = line[i];
    if (c == ' ' || c == '\t' || c == '\r') {
      ++i;
    } else if (c == '#') {
      break;
    } else if (c == '"') {
      const size_t end = line.find('"', i + 1);
      if (end == std::string_view::npos) {
        error = "unterminated quote";
        return false;
      }
      // The quotes are dropped, and an empty pair still yields a token, with empty text. There is
      // no escape, so quoted text cannot hold a double quote.
      out.push_back({std::string(line.substr(i + 1, end - i - 1)), true});
      i = end + 1;
    } else {
      size_t end = i;
      // A bare word also ends at a quote or #, without a space: ab"c d" gives the two tokens ab
      // and c d.
      while (end < line.size() && line[end] != ' ' && line[end] != '\t' && line[end] != '\r' && line[end] != '#' &&
             line[end] != '"')
        ++end;
      out.push_back({std::string(line.substr(i, end - i)), false});
      i = end;
    }
  }
  return true;
}

bool ParseNumber(const Token& t, double& out) {
  if (t.quoted || t.text.empty()) return false;
  const char* first = t.text.data();
  const char* last = first + t.text.size();
  if (*first == '+') ++first;  // from_chars takes no plus sign
  auto [ptr, ec] = std::from_chars(first, last, out);
  // The whole token must be used up, so "1.5s" fails although from_chars reads 1.5 from it. The
  // last test refuses "inf" and "nan", which from_chars accepts.
  return ec == std::errc() && ptr == last && std::isfinite(out);
}

std::string Quote(const std::string& s) { return "\"" + s + "\""; }

// Reads the tokens of one line into the caller's event. It keeps references only, so tokens, event
// and error must outlive it. The token list must not be empty, because Parse() looks at the first
// token unchecked. On failure the event may be half filled and is to be dropped.
class LineParser {
 public:
  LineParser(const std::vector<Token>& tokens, InputScriptEvent& event, std::string& error)
      : t_(tokens), e_(event), error_(error) {}

  bool Parse() {
    if (t_[0].quoted || t_[0].text != "at") return Fail("expected \"at <seconds>\" at the start");
    if (t_.size() < 2) return Fail("missing the time after \"at\"");
    if (!ParseNumber(t_[1], e_.time)) return Fail(Quote(t_[1].text) + " is not a time in seconds");
    if (e_.time < 0) return Fail("the time must not be negative");
    if (t_.size() < 3) return Fail("nothing to do after the time");
    const std::string& command = t_[2].text;
    // Tokens 0 to 2 are "at", the time and the command; from here next_ is the first token not yet
    // read.
    next_ = 3;
    if (command == "axis") return Axis();
    if (command == "press" || command == "release") return Button(command == "press");
    if (command == "tap") return Point(InputScriptEvent::Kind::Tap, "tap", true);
    if (command == "pointer") return Pointer();
    if (command == "type") return Word(InputScriptEvent::Kind::Type, "type needs the text to type");
    if (command == "key") return Word(InputScriptEvent::Kind::Key, "key needs a key name");
    return Fail("unknown command " + Quote(command) + " (axis, press, release, tap, pointer, type or key)");
  }

 private:
  bool Fail(const std::string& message) {
    error_ = message;
    return false;
  }
  size_t Left() const { return t_.size() - next_; }
  // Called last by the commands, so that a surplus word is an error instead of being ignored.
  bool End() {
    if (Left() == 0) return true;
    return Fail("unexpected " + Quote(t_[next_].text) + " at the end of the line");
  }
  // Reads the token at next_ without a bounds check, so callers test Left() first.
  bool Number(float& out) {
    double v = 0;
    if (!ParseNumber(t_[next_], v)) return Fail(Quote(t_[next_].text) + " is not a number");
    // Far inside the range of float, so the narrowing below cannot overflow.
    if (std::abs(v) > 1e9) return Fail(Quote(t_[next_].text) + " is out of range");
    out = static_cast<float>(v);
    ++next_;
    return true;
  }
  bool Axis() {
    e_.kind = InputScriptEvent::Kind::Axis;
    if (Left() < 2) return Fail("axis needs a name and a value");
    e_.name = t_[next_++].text;
    // The && stops at the first failure, so a later check cannot replace its message.
    return Number(e_.value) && End();
  }
  bool Button(bool press) {
    e_.kind = press ? InputScriptEvent::Kind::Press : InputScriptEvent::Kind::Release;
    if (Left() < 1) return Fail(std::string(press ? "press" : "release") + " needs a button name");
    e_.name = t_[next_++].text;
    return End();
  }
  // A command with one word (quoted when it holds spaces): the text typed, or a key name.
  bool Word(InputScriptEvent::Kind kind, const std::string& missing) {
    e_.kind = kind;
    if (Left() < 1) return Fail(missing);
    e_.name = t_[next_++].text;
    return End();
  }
  bool Point(InputScriptEvent::Kind kind, const std::string& what, bool required) {
    e_.kind = kind;
    // Only a bare "pointer up" ends here, with hasPoint still false. A single coordinate, as in
    // "pointer up 5", falls through to the error below.
    if (Left() == 0 && !required) return true;
    if (Left() < 2) return Fail(what + " needs x and y in pixels");
    e_.hasPoint = true;
    return Number(e_.point.x) && Number(e_.point.y) && End();
  }
  bool Pointer() {
    if (Left() < 1) return Fail("pointer needs down, move or up");
    const std::string action = t_[next_++].text;
    if (action == "down") return Point(InputScriptEvent::Kind::PointerDown, "pointer down", true);
    if (action == "move") return Point(InputScriptEvent::Kind::PointerMove, "pointer move", true);
    if (action == "up") return Point(InputScriptEvent::Kind::PointerUp, "pointer up", false);
    return Fail("pointer needs down, move or up, not " + Quote(action));
  }

  const std::vector<Token>& t_;
  InputScriptEvent& e_;
  std::string& error_;
  size_t next_ = 0;
};

// The scripted pointer is one finger: it must be down before it moves or lifts.
bool CheckPointer(const std::vector<InputScriptEvent>& events, std::string& error) {
  // Expects the events in time order, since it follows the state from one to the next. Taps do not
  // count, and a script may end with the pointer still down.
  bool down = false;
  for (const auto& e : events) {
    using K = InputScriptEvent::Kind;
    if (e.kind == K::PointerDown) {
      if (down) {
        error = "line " + std::to_string(e.line) + ": pointer down while the pointer is already down";
        return false;
      }
      down = true;
    } else if (e.kind == K::PointerMove || e.kind == K::PointerUp) {
      if (!down) {
        error = "line " + std::to_string(e.line) + ": pointer " + (e.kind == K::PointerMove ? "move" : "up") +
                " without a pointer down before it";
        return false;
      }
      // A move leaves the pointer down, an up lifts it.
      down = e.kind == K::PointerMove;
    }
  }
  return true;
}

}  // namespace

std::optional<InputScript> InputScript::Parse(std::string_view text, std::string& error) {
  InputScript script;
  int lineNo = 0;
  size_t start = 0;
  // The <= lets a start equal to the size through once, as an empty last line: "a\n" has size 2,
  // its first line ends at 1, and start becomes 2. After the last line start is past the size.
  while (start <= text.size()) {
    size_t end = text.find('\n', start);
    if (end == std::string_view::npos) end = text.size();
    const std::string_view line = text.substr(start, end - start);
    ++lineNo;
    start = end + 1;
    std::vector<Token> tokens;
    std::string why;
    InputScriptEvent event;
    // Blank and comment lines are counted too, so the number matches what an editor shows. It
    // stays with the event through the sort.
    event.line = lineNo;
    // The order matters: LineParser runs only when Tokenise succeeded and found a token, and
    // whichever of them fails has set the reason.
    if (!Tokenise(line, tokens, why) || (!tokens.empty() && !LineParser(tokens, event, why).Parse())) {
      error = "line " + std::to_string(lineNo) + ": " + why;
      return std::nullopt;
    }
    if (!tokens.empty()) script.events_.push_back(std::move(event));
    if (end == text.size()) break;
  }
  // Lines may be written out of time order. A stable sort keeps lines of equal time as written, so
  // a press and a release at the same time do not change places. duration() relies on the latest
  // event being last.
  std::stable_sort(script.events_.begin(), script.events_.end(),
                   [](const InputScriptEvent& a, const InputScriptEvent& b) { return a.time < b.time; });
  // Must follow the sort: a pointer down written below its move but timed earlier is valid.
  if (!CheckPointer(script.events_, error)) return std::nullopt;
  return script;
}

std::optional<InputScript> InputScript::Load(const std::filesystem::path& file, std::string& error) {
  // Binary mode leaves Windows line ends as they are; Tokenise skips the \r as a space.
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    error = file.string() + ": cannot open the input script";
    return std::nullopt;
  }
  std::ostringstream text;
  text << in.rdbuf();
  auto script = Parse(text.str(), error);
  if (!script) error = file.string() + ": " + error;
  return script;
}

// Key names, typed text and points are not checked here. It stops at the first unknown name in
// time order, which need not be the first in the file.
bool InputScript::CheckNames(const Input& input, std::string& error) const {
  for (const auto& e : events_) {
    using K = InputScriptEvent::Kind;
    if (e.kind == K::Axis && !input.HasAxis(e.name)) {
      error = "line " + std::to_string(e.line) + ": unknown axis " + Quote(e.name);
      return false;
    }
    if ((e.kind == K::Press || e.kind == K::Release) && !input.HasButton(e.name)) {
      error = "line " + std::to_string(e.line) + ": unknown button " + Quote(e.name);
      return false;
    }
  }
  return true;
}

}  // namespace engine
