/*
 * Turns marked-up text into runs of text that share one colour and weight. RichText::Parse scans
 * for candidates between '<' and '>' and feeds a Parser, which holds the state between calls: a
 * stack of open colours, a depth of open bold tags and the runs built so far. Plain stretches go
 * to Text and candidates to Tag, and a candidate that Tag refuses goes back in as text. Strip runs
 * the same scan and keeps just the characters, so it agrees with Parse on what counts as a tag.
 */
#include "engine/ui/RichText.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <utility>

namespace engine::ui {

namespace {

std::string Lower(std::string_view s) {
  std::string out(s);
  // The cast to unsigned char matters: std::tolower is undefined for negative values, which a
  // plain char can hold for non-ASCII bytes.
  for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

std::string_view Unquote(std::string_view v) {
  // Both ends must carry the same quote mark, so "red' stays as it is. The size check keeps a lone
  // quote from counting as both ends.
  if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front())
    return v.substr(1, v.size() - 2);
  return v;
}

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -1;
}

std::optional<Color> ParseHex(std::string_view hex) {
  std::array<int, 8> d{};
  // This check also keeps the loop below within the eight slots of d.
  if (hex.size() != 3 && hex.size() != 4 && hex.size() != 6 && hex.size() != 8) return std::nullopt;
  for (size_t i = 0; i < hex.size(); ++i)
    if ((d[i] = HexDigit(hex[i])) < 0) return std::nullopt;
  // In the short forms each digit stands for a doubled pair, hence the factor 17: F gives 15 * 17
  // = 255 and 8 gives 136, the same as 88. The long forms combine two digits as 16 * high + low.
  auto channel = [&](size_t i) {
    if (hex.size() <= 4) return static_cast<float>(d[i] * 17) / 255.0f;
    return static_cast<float>(d[2 * i] * 16 + d[2 * i + 1]) / 255.0f;
  };
  const bool hasAlpha = hex.size() == 4 || hex.size() == 8;
  return Color{channel(0), channel(1), channel(2), hasAlpha ? channel(3) : 1.0f};
}

struct Named {
  const char* name;
  Color color;
};
// Names must be in lower case here, because ParseColor lowers its input before comparing.
constexpr Named kNamed[] = {
    {"black", {0, 0, 0, 1}},        {"blue", {0, 0, 1, 1}},           {"green", {0, 1, 0, 1}},
    {"orange", {1, 0.5f, 0, 1}},    {"purple", {0.63f, 0.13f, 0.94f, 1}}, {"red", {1, 0, 0, 1}},
    {"white", {1, 1, 1, 1}},        {"yellow", {1, 1, 0, 1}},         {"grey", {0.5f, 0.5f, 0.5f, 1}},
    {"gray", {0.5f, 0.5f, 0.5f, 1}}, {"cyan", {0, 1, 1, 1}},          {"magenta", {1, 0, 1, 1}},
};

// Tags that change nothing we draw but must not show as text.
bool IsDroppedTag(const std::string& tag) {
  static const char* kDropped[] = {"i", "/i", "u", "/u", "s", "/s", "/size", "/alpha", "/font", "/align"};
  for (const char* d : kDropped)
    if (tag == d) return true;
  // rfind with position 0 tests for a prefix, so these tags are dropped whatever value follows the
  // '='.
  return tag.rfind("size=", 0) == 0 || tag.rfind("alpha=", 0) == 0 || tag.rfind("font=", 0) == 0 ||
         tag.rfind("align=", 0) == 0;
}

class Parser {
 public:
  Parser(const Color& base) : base_(base) {}

  // Extends the last run when colour and weight are unchanged, so dropped tags and refused
  // candidates don't split it: "a<i>b</i>" gives the single run "ab".
  void Text(std::string_view s) {
    if (s.empty()) return;
    const Color c = colors_.empty() ? base_ : colors_.back();
    const bool bold = boldDepth_ > 0;
    if (!runs_.empty() && runs_.back().color == c && runs_.back().bold == bold) runs_.back().text.append(s);
    else runs_.push_back({std::string(s), c, bold});
  }

  // Applies the tag between '<' and '>'; false when it is not a tag we know.
  bool Tag(std::string_view inner) {
    const std::string tag = Lower(inner);
    if (tag == "/color") {
      // A closing tag with no colour open is still consumed, and the text stays in the base
      // colour.
      if (!colors_.empty()) colors_.pop_back();
      return true;
    }
    if (tag == "b") return ++boldDepth_, true;
    // The depth stops at zero, so a stray </b> can't cancel a later <b>. Nested tags need as many
    // closings: after <b><b></b> the text is still bold.
    if (tag == "/b") return boldDepth_ = std::max(0, boldDepth_ - 1), true;
    std::optional<Color> c;
    // The value is cut from the original text, not the lowered copy, which works because lowering
    // keeps the length; ParseColor handles case itself.
    if (tag.rfind("color=", 0) == 0) c = RichText::ParseColor(inner.substr(6));
    else if (!tag.empty() && tag[0] == '#') c = RichText::ParseColor(inner);
    if (c) {
      // Scaled by the base alpha, not by the enclosing colour's: with base alpha 0.5, an opaque
      // colour nested in a half-transparent one gets 0.5.
      c->a *= base_.a;
      colors_.push_back(*c);
      return true;
    }
    return IsDroppedTag(tag);
  }

  // Moves the runs out, so call it once, after the last Text or Tag.
  std::vector<TextRun> Take() { return std::move(runs_); }

 private:
  Color base_;
  std::vector<Color> colors_;
  int boldDepth_ = 0;
  std::vector<TextRun> runs_;
};

}  // namespace

std::optional<Color> RichText::ParseColor(std::string_view value) {
  value = Unquote(value);
  if (value.empty()) return std::nullopt;
  if (value[0] == '#') return ParseHex(value.substr(1));
  const std::string name = Lower(value);
  for (const Named& n : kNamed)
    if (name == n.name) return n.color;
  return std::nullopt;
}

std::vector<TextRun> RichText::Parse(std::string_view text, const Color& baseColor, bool richText) {
  Parser p(baseColor);
  if (!richText) {
    p.Text(text);
    return p.Take();
  }
  size_t i = 0;
  while (i < text.size()) {
    const size_t open = text.find('<', i);
    if (open == std::string_view::npos) {
      p.Text(text.substr(i));
      break;
    }
    const size_t close = text.find('>', open + 1);
    // With no '>' left, no later '<' can form a tag either, so the whole rest is text.
    if (close == std::string_view::npos) {
      p.Text(text.substr(i));
      break;
    }
    p.Text(text.substr(i, open - i));
    const std::string_view inner = text.substr(open + 1, close - open - 1);
    // A '<' inside the candidate starts another candidate: keep this one as text.
    if (inner.find('<') != std::string_view::npos || !p.Tag(inner)) {
      // Just the '<' is emitted and the scan resumes right after it, so a real tag further on is
      // still found. In "a < b <b>c</b>" the first candidate is " b <b", which holds a '<'; the
      // result is "a < b " and a bold "c".
      p.Text(text.substr(open, 1));
      i = open + 1;
      continue;
    }
    i = close + 1;
  }
  return p.Take();
}

std::string RichText::Strip(std::string_view text) {
  std::string out;
  for (const TextRun& r : Parse(text, Color::White())) out += r.text;
  return out;
}

}  // namespace engine::ui
