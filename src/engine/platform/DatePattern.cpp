/*
 * Formats and parses dates by walking a culture's pattern one token at a time, where a run of the
 * same field letter is one token and any other character is a literal. For parsing, one Reader
 * keeps its place in the text while it goes through the short date pattern and then, if text
 * remains, the long time pattern. It also remembers whether a 12-hour field and an AM/PM word were
 * seen, which ResolveHour needs after both patterns are done. Failures travel back as false and
 * end as nullopt.
 */
#include "engine/platform/DatePattern.h"

namespace engine {

namespace {

bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsField(char c) { return c == 'd' || c == 'M' || c == 'y' || c == 'H' || c == 'h' || c == 'm' || c == 's' || c == 't'; }

// The length of the run of `pattern[i]` starting at i.
size_t RunLength(std::string_view pattern, size_t i) {
  size_t n = 1;
  while (i + n < pattern.size() && pattern[i + n] == pattern[i]) ++n;
  return n;
}

// Pads with zeros but never cuts: 7 at width 2 gives "07", and 2024 at width 1 stays "2024".
void AppendNumber(std::string& out, int value, size_t width) {
  std::string digits = std::to_string(value);
  if (digits.size() < width) out.append(width - digits.size(), '0');
  out += digits;
}

// ASCII only: std::tolower follows the C locale (a Turkish one lowers 'I' differently).
char LowerAscii(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

bool SameLetters(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i)
    if (LowerAscii(a[i]) != LowerAscii(b[i])) return false;
  return true;
}

// A reader that walks a text along a pattern.
class Reader {
 public:
  // Keeps a view and a reference, so the text and the culture must outlive the reader.
  Reader(std::string_view text, const CultureInfo& culture) : text_(text), culture_(culture) {}

  bool AtEnd() const { return pos_ == text_.size(); }
  // Skips white space; returns whether there was any.
  bool SkipSpaces() {
    const size_t start = pos_;
    while (pos_ < text_.size() && IsSpace(text_[pos_])) ++pos_;
    return pos_ > start;
  }

  // Reads `pattern` from the current position into `parts`.
  bool Read(std::string_view pattern, DateParts& parts) {
    // Position and designator carry over between calls, so a second pattern continues where the
    // first stopped. After a false return, the position and parts may be partly updated.
    for (size_t i = 0; i < pattern.size();) {
      const char c = pattern[i];
      const size_t run = IsField(c) ? RunLength(pattern, i) : 1;
      // With "h:mm:ss tt", the text "2:07:09" ends at the space and is accepted. Testing at 't' as
      // well covers "2:07:09 " with a trailing space, which the pattern's space has already
      // consumed.
      if ((c == 't' || c == ' ') && AtDesignatorEnd(pattern, i)) return true;  // AM/PM left out
      if (c == ' ' && i + 1 < pattern.size() && pattern[i + 1] == 't' && !NextIsSpace()) {
        ++i;  // "2:07:09PM": the space before AM/PM may be left out
        continue;
      }
      if (!ReadToken(c, run, parts)) return false;
      i += run;
    }
    return true;
  }

  // An AM/PM designator that was read: 0 none, 1 AM, 2 PM.
  int designator() const { return designator_; }
  // Set once an 'h' field is met; on its own it does not prove that the hour is a 12-hour one.
  bool twelveHour() const { return twelveHour_; }

 private:
  bool NextIsSpace() const { return pos_ < text_.size() && IsSpace(text_[pos_]); }

  // The text has ended where the pattern has only its AM/PM designator left.
  bool AtDesignatorEnd(std::string_view pattern, size_t i) const {
    const std::string_view rest = pattern.substr(i);
    // The rest must contain a 't' and nothing but 't' and spaces, so a text that stops before the
    // seconds is still refused.
    return AtEnd() && rest.find('t') != std::string_view::npos &&
           rest.find_first_not_of(" t") == std::string_view::npos;
  }

  // Day, month and time fields take one or two digits whatever the run, so "dd" also reads "5".
  // The year needs exactly four. Only digit counts are checked here, not calendar ranges.
  bool ReadToken(char c, size_t run, DateParts& parts) {
    switch (c) {
      case 'd': return run <= 2 && ReadNumber(1, 2, parts.day);
      case 'M': return run <= 2 && ReadNumber(1, 2, parts.month);
      case 'y': return run == 4 && ReadNumber(4, 4, parts.year);
      case 'H': return run <= 2 && ReadNumber(1, 2, parts.hour);
      case 'h': twelveHour_ = true; return run <= 2 && ReadNumber(1, 2, parts.hour);
      case 'm': return run <= 2 && ReadNumber(1, 2, parts.minute);
      case 's': return run <= 2 && ReadNumber(1, 2, parts.second);
      case 't': return ReadDesignator();
      case ' ':
        // One space in the pattern needs at least one white-space character and swallows all that
        // follow.
        if (pos_ >= text_.size() || !IsSpace(text_[pos_])) return false;
        SkipSpaces();
        return true;
      default:
        if (pos_ >= text_.size() || text_[pos_] != c) return false;
        ++pos_;
        return true;
    }
  }

  bool ReadNumber(size_t minDigits, size_t maxDigits, int& out) {
    size_t n = 0;
    int value = 0;
    // Stops at maxDigits, so extra digits are left for the next token to refuse: "123" read as a
    // day takes 12 and leaves 3.
    while (n < maxDigits && pos_ + n < text_.size() && IsDigit(text_[pos_ + n]))
      value = value * 10 + (text_[pos_ + n++] - '0');
    // The position and out are untouched when there are too few digits.
    if (n < minDigits) return false;
    pos_ += n;
    out = value;
    return true;
  }

  bool ReadDesignator() {
    for (int which = 1; which <= 2; ++which) {
      const std::string& word = which == 1 ? culture_.amDesignator() : culture_.pmDesignator();
      // An empty word would match anywhere without using up text, so it is skipped. The length
      // test keeps the comparison inside the text.
      if (word.empty() || text_.size() - pos_ < word.size()) continue;
      if (SameLetters(text_.substr(pos_, word.size()), word)) {
        pos_ += word.size();
        designator_ = which;
        return true;
      }
    }
    return false;
  }

  std::string_view text_;
  const CultureInfo& culture_;
  size_t pos_ = 0;
  int designator_ = 0;
  bool twelveHour_ = false;
};

// Turns a 12-hour reading into 0-23; without a designator the hour already is 0-23.
bool ResolveHour(const Reader& reader, DateParts& parts) {
  // Without an AM/PM word, "14:07:09" read with an 'h' pattern keeps its hour of 14.
  if (!reader.twelveHour() || reader.designator() == 0) return true;
  if (parts.hour < 1 || parts.hour > 12) return false;
  // Maps 12 to 0 before PM adds its 12: 12 AM becomes 0, 12 PM becomes 12 and 2 PM becomes 14.
  parts.hour %= 12;
  if (reader.designator() == 2) parts.hour += 12;
  return true;
}

}  // namespace

std::string DatePattern::Format(const DateParts& p, std::string_view pattern, const CultureInfo& culture) {
  std::string out;
  for (size_t i = 0; i < pattern.size();) {
    const char c = pattern[i];
    // Literals go one at a time, while "tt" is one token and so writes its AM/PM word once.
    const size_t run = IsField(c) ? RunLength(pattern, i) : 1;
    switch (c) {
      case 'd': AppendNumber(out, p.day, run); break;
      case 'M': AppendNumber(out, p.month, run); break;
      case 'y': AppendNumber(out, p.year, run); break;
      case 'H': AppendNumber(out, p.hour, run); break;
      // A 12-hour clock has no 0: hours 0 and 12 both print as 12, and 13 prints as 1.
      case 'h': AppendNumber(out, p.hour % 12 == 0 ? 12 : p.hour % 12, run); break;
      case 'm': AppendNumber(out, p.minute, run); break;
      case 's': AppendNumber(out, p.second, run); break;
      case 't': out += p.hour < 12 ? culture.amDesignator() : culture.pmDesignator(); break;
      default: out += c; break;
    }
    i += run;
  }
  // A culture without AM/PM words leaves no trailing space behind.
  while (!out.empty() && out.back() == ' ') out.pop_back();
  return out;
}

std::optional<DateParts> DatePattern::Parse(std::string_view text, const CultureInfo& culture) {
  Reader reader(text, culture);
  DateParts parts;
  reader.SkipSpaces();
  if (!reader.Read(culture.shortDatePattern(), parts)) return std::nullopt;
  // Remembers whether white space followed the date, as a time must be set apart from it. A date
  // alone is accepted and leaves the time fields at their defaults.
  const bool spaced = reader.SkipSpaces();
  if (!reader.AtEnd()) {
    if (!spaced || !reader.Read(culture.longTimePattern(), parts)) return std::nullopt;
    reader.SkipSpaces();
    if (!reader.AtEnd()) return std::nullopt;
  }
  // Has to wait until the whole text is read, because the AM/PM word comes after the hour.
  if (!ResolveHour(reader, parts)) return std::nullopt;
  return parts;
}

}  // namespace engine
