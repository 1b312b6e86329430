#include "engine/platform/JsonRecord.h"

#include <cctype>
#include <charconv>
#include <cstdlib>
#include <cmath>
#include <system_error>

namespace engine {

namespace {

// Deepest nesting of arrays and objects, scanned before parsing so that a hostile text
// cannot take the parser or the reader deep. Brackets inside strings do not count.
int NestingDepth(std::string_view text, int stopAbove) {
  int depth = 0, deepest = 0;
  bool inString = false, escaped = false;
  for (char c : text) {
    if (inString) {
      if (escaped) escaped = false;
      else if (c == '\\') escaped = true;
      else if (c == '"') inString = false;
      continue;
    }
    if (c == '"') {
      inString = true;
    } else if (c == '[' || c == '{') {
      if (++depth > deepest) deepest = depth;
      if (deepest > stopAbove) return deepest;
    } else if (c == ']' || c == '}') {
      --depth;
    }
  }
  return deepest;
}

// "[json.exception.parse_error.101] parse error at ..." -> "parse error at ..."
std::string WithoutExceptionTag(const char* what) {
  std::string s = what;
  if (!s.empty() && s[0] == '[') {
    auto end = s.find("] ");
    if (end != std::string::npos) s.erase(0, end + 2);
  }
  return s;
}

std::string NumberText(const nlohmann::json& j) {
  return j.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

}  // namespace

namespace {

// The text with every number too large for a double (such as 1e400) written as the largest
// one of its sign, so that the field it belongs to is put in range like any other value out
// of range instead of the whole text failing. Strings are left as they are. How many were
// changed goes to `changed`.
std::string TameHugeNumbers(std::string_view text, int& changed) {
  std::string out;
  out.reserve(text.size());
  bool inString = false;
  for (size_t i = 0; i < text.size();) {
    const char c = text[i];
    if (inString) {
      out.push_back(c);
      if (c == '\\' && i + 1 < text.size()) out.push_back(text[++i]);
      else if (c == '"') inString = false;
      ++i;
      continue;
    }
    if (c == '"') inString = true;
    if (c != '-' && (c < '0' || c > '9')) {
      out.push_back(c);
      ++i;
      continue;
    }
    size_t end = i + 1;
    while (end < text.size() && (std::isdigit(static_cast<unsigned char>(text[end])) || text[end] == '.' ||
                                 text[end] == 'e' || text[end] == 'E' || text[end] == '+' || text[end] == '-'))
      ++end;
    const std::string token(text.substr(i, end - i));
    const double value = std::strtod(token.c_str(), nullptr);
    if (std::isinf(value)) {
      out += value < 0 ? "-1.7976931348623157e308" : "1.7976931348623157e308";
      ++changed;
    } else {
      out += token;
    }
    i = end;
  }
  return out;
}

}  // namespace

bool ParseJsonText(std::string_view text, const JsonLimits& limits, nlohmann::json& out,
                   JsonReadReport& report) {
  // A JSON text never holds a raw NUL: one means something else was written after the
  // value (or over it), and the parser would stop reading there.
  if (const size_t nul = text.find('\0'); nul != std::string_view::npos) {
    report.Fail("a NUL byte at offset " + std::to_string(nul) + ": not a JSON text");
    return false;
  }
  if (text.size() > limits.maxBytes) {
    report.Fail("text of " + std::to_string(text.size()) + " bytes is larger than the limit of " +
                std::to_string(limits.maxBytes));
    return false;
  }
  if (NestingDepth(text, limits.maxDepth) > limits.maxDepth) {
    report.Fail("nested deeper than " + std::to_string(limits.maxDepth) + " levels");
    return false;
  }
  try {
    // Read into the map-based DOM: key order does not matter when reading, and the
    // ordered one checks every new key against all earlier ones (slow on a hostile text).
    out = nlohmann::json::parse(text.begin(), text.end());
    return true;
  } catch (const nlohmann::json::out_of_range& e) {
    // A number too large for a double: once more with such numbers at the largest one.
    int changed = 0;
    const std::string tamed = TameHugeNumbers(text, changed);
    if (changed > 0) {
      report.Clamp(std::to_string(changed) + (changed == 1 ? " number" : " numbers") +
                   " too large to read taken as the largest number");
      return ParseJsonText(tamed, limits, out, report);
    }
    report.Fail(WithoutExceptionTag(e.what()));
  } catch (const nlohmann::json::exception& e) {
    report.Fail(WithoutExceptionTag(e.what()));
  } catch (const std::exception& e) {
    report.Fail(e.what());
  }
  return false;
}

std::string DumpJson(const OrderedJson& value, JsonLayout layout) {
  const int indent = layout == JsonLayout::Indented ? 4 : -1;
  return value.dump(indent, ' ', false, OrderedJson::error_handler_t::replace);
}

double FloatForJson(float value) {
  if (!std::isfinite(value)) return 0.0;
  char buf[64];
  auto written = std::to_chars(buf, buf + sizeof buf, value);
  double d = value;
  if (written.ec == std::errc()) std::from_chars(buf, written.ptr, d);
  return d;
}

int64_t AssetRefId(const AssetRef& ref) {
  if (ref.name.empty()) return 0;
  uint32_t h = 2166136261u;  // FNV-1a
  for (unsigned char c : ref.name) {
    h ^= c;
    h *= 16777619u;
  }
  int64_t id = static_cast<int64_t>(h & 0x7fffffffu);
  return id == 0 ? 1 : id;
}

namespace {

// Well-formed UTF-8 (no overlong forms, no surrogates, nothing above U+10FFFF), as the
// JSON parser demands of every string it reads.
bool ValidUtf8(std::string_view s) {
  for (size_t i = 0; i < s.size();) {
    const auto c = static_cast<unsigned char>(s[i]);
    size_t n;
    uint32_t cp;
    if (c < 0x80) {
      ++i;
      continue;
    } else if ((c & 0xE0) == 0xC0) {
      n = 1, cp = c & 0x1F;
    } else if ((c & 0xF0) == 0xE0) {
      n = 2, cp = c & 0x0F;
    } else if ((c & 0xF8) == 0xF0) {
      n = 3, cp = c & 0x07;
    } else {
      return false;
    }
    for (size_t k = 1; k <= n; ++k) {
      if (i + k >= s.size()) return false;
      const auto b = static_cast<unsigned char>(s[i + k]);
      if ((b & 0xC0) != 0x80) return false;
      cp = (cp << 6) | (b & 0x3F);
    }
    static constexpr uint32_t kLeast[] = {0, 0x80, 0x800, 0x10000};
    if (cp < kLeast[n] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return false;
    i += n + 1;
  }
  return true;
}

}  // namespace

void AppendJsonString(std::string& out, std::string_view text) {
  static constexpr char kHex[] = "0123456789abcdef";
  const size_t start = out.size();
  out += '"';
  size_t run = 0;  // start of the characters not yet copied
  bool ascii = true;
  for (size_t i = 0; i < text.size(); ++i) {
    const auto c = static_cast<unsigned char>(text[i]);
    if (c >= 0x80) ascii = false;
    if (c >= 0x20 && c != '"' && c != '\\') continue;
    out.append(text.data() + run, i - run);
    run = i + 1;
    switch (c) {
      case '"': out += "\\\""; break;
      case '\\': out += "\\\\"; break;
      case '\b': out += "\\b"; break;
      case '\f': out += "\\f"; break;
      case '\n': out += "\\n"; break;
      case '\r': out += "\\r"; break;
      case '\t': out += "\\t"; break;
      default:
        out += "\\u00";
        out += kHex[c >> 4];
        out += kHex[c & 0xF];
    }
  }
  out.append(text.data() + run, text.size() - run);
  out += '"';
  if (!ascii && !ValidUtf8(text)) {
    // Rare (texts read from files are valid): let the library replace the bad bytes.
    out.resize(start);
    out += DumpJson(OrderedJson(std::string(text)), JsonLayout::Compact);
  }
}

void AppendJsonFloat(std::string& out, float value) {
  // The library's own number form (shortest round trip, ".0" on whole numbers), so that
  // streamed text and a dumped DOM agree byte for byte.
  char buf[64];
  char* end = nlohmann::detail::to_chars(buf, buf + sizeof buf, FloatForJson(value));
  out.append(buf, end);
}

void AppendJsonInt(std::string& out, int64_t value) {
  char buf[24];
  auto written = std::to_chars(buf, buf + sizeof buf, value);
  out.append(buf, written.ptr);
}

const char* JsonTypeName(const nlohmann::json& value) {
  switch (value.type()) {
    case nlohmann::json::value_t::null: return "null";
    case nlohmann::json::value_t::object: return "an object";
    case nlohmann::json::value_t::array: return "an array";
    case nlohmann::json::value_t::string: return "a string";
    case nlohmann::json::value_t::boolean: return "a boolean";
    case nlohmann::json::value_t::number_integer:
    case nlohmann::json::value_t::number_unsigned:
    case nlohmann::json::value_t::number_float: return "a number";
    default: return "an unusable value";
  }
}

namespace detail {

void JsonReader::WrongType(const nlohmann::json& j, const char* expected, const std::string& path,
                           JsonReadReport& report) {
  report.Fail((path.empty() ? std::string("the text") : path) + ": expected " + expected + ", found " +
              JsonTypeName(j));
}

bool JsonReader::ReadInt(const nlohmann::json& j, int64_t lo, int64_t hi, int64_t& out,
                         const std::string& path, JsonReadReport& report) {
  if (j.is_number_integer() && !j.is_number_unsigned()) {
    int64_t n = j.get<int64_t>();
    out = n < lo ? lo : (n > hi ? hi : n);
    if (out != n) report.Clamp(path + ": " + std::to_string(n) + " put in range as " + std::to_string(out));
    return true;
  }
  if (j.is_number_unsigned()) {
    uint64_t n = j.get<uint64_t>();
    out = n > static_cast<uint64_t>(hi) ? hi : static_cast<int64_t>(n);
    if (static_cast<uint64_t>(out) != n)
      report.Clamp(path + ": " + std::to_string(n) + " put in range as " + std::to_string(out));
    return true;
  }
  if (j.is_number_float()) {
    double d = j.get<double>();
    if (!std::isfinite(d)) {
      report.Clamp(path + ": " + NumberText(j) + " is not a finite number; kept as it was");
      return false;
    }
    double t = std::trunc(d);
    out = t < static_cast<double>(lo) ? lo : (t > static_cast<double>(hi) ? hi : static_cast<int64_t>(t));
    if (static_cast<double>(out) != d)
      report.Clamp(path + ": " + NumberText(j) + " put in range as " + std::to_string(out));
    return true;
  }
  WrongType(j, "a whole number", path, report);
  return false;
}

bool JsonReader::ReadFloat(const nlohmann::json& j, float& out, const std::string& path,
                           JsonReadReport& report) {
  if (!j.is_number()) {
    WrongType(j, "a number", path, report);
    return false;
  }
  float f = static_cast<float>(j.get<double>());
  if (!std::isfinite(f)) {
    report.Clamp(path + ": " + NumberText(j) + " is not a finite float; kept as it was");
    return false;
  }
  out = f;
  return true;
}

void JsonReader::ReadQuaternion(const nlohmann::json& j, Quaternion& q, const std::string& path,
                                JsonReadReport& report) {
  if (!j.is_object()) return WrongType(j, "an object", path, report);
  Quaternion r = q;
  const char* keys[] = {"x", "y", "z", "w"};
  float* parts[] = {&r.x, &r.y, &r.z, &r.w};
  for (int i = 0; i < 4; ++i)
    if (auto it = j.find(keys[i]); it != j.end()) ReadFloat(*it, *parts[i], path + "." + keys[i], report);
  if (!report.ok()) return;
  // A rotation must be a unit quaternion; one that is far off (or zero) cannot be used.
  const float len = std::sqrt(r.x * r.x + r.y * r.y + r.z * r.z + r.w * r.w);
  if (!std::isfinite(len) || len < 1e-6f) {
    report.Clamp(path + ": not a rotation; set to the identity");
    r = Quaternion(1, 0, 0, 0);
  } else if (std::fabs(len - 1.0f) > 1e-3f) {
    report.Clamp(path + ": rotation of length " + std::to_string(len) + " normalised");
    r = Quaternion(r.w / len, r.x / len, r.y / len, r.z / len);
  }
  q = r;
}

}  // namespace detail

}  // namespace engine
