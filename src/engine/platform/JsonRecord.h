#pragma once
#include <concepts>
#include <cstdint>
#include <limits>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/Math.h"

// JSON reading and writing of plain records by field name.
//
// A record lists its fields once, in declaration order:
//
//   struct Wallet {
//     std::string fileName;
//     float playerCash = 0;
//     int32_t level = 1;
//     template <class V> void Fields(V& v) { v("fileName", fileName); v("playerCash", playerCash); v("level", level); }
//   };
//
// From that list the record can be written (keys in declaration order, compact or
// indented), parsed into a fresh record (fields the text leaves out keep their initial
// values) and applied onto an existing record (only the fields the text names change).
// Reading never throws: a text that cannot be used gives a report with the reason, and
// values that were out of range and put back into range are listed in the report.
//
// Field types: bool, 32-bit integers, floats, strings, enumerations (as integers),
// engine::Vector3 {"x","y","z"}, engine::Quaternion {"x","y","z","w"}, AssetRef, nested
// records, and std::vector of any of these.
//
// Enumerations may provide, found by argument-dependent look-up:
//   constexpr int EnumCount(E)                       values 0 .. count-1 are valid
//   bool EnumFromName(std::string_view, E&)          lets authored files name a value
namespace engine {

using OrderedJson = nlohmann::ordered_json;

enum class JsonLayout {
  Compact,   // no line breaks, no spaces
  Indented,  // one key per line, four spaces per level
};

// A reference to a picture or template held by a record. Written as an opaque reference
// object ({"instanceID": n}); the game never reads it back, so reading leaves it alone.
struct AssetRef {
  std::string name;
  bool empty() const { return name.empty(); }
  bool operator==(const AssetRef&) const = default;
};

// Bounds that keep a hostile text from exhausting memory or stack.
struct JsonLimits {
  size_t maxBytes = 4u << 20;     // longest text accepted
  int maxDepth = 64;              // deepest nesting of arrays and objects
  size_t maxListLength = 10000;   // longer lists are cut to this length
};

// The outcome of reading a text into a record.
struct JsonReadReport {
  std::string error;                  // why the text could not be used; empty when it could
  std::vector<std::string> clamped;   // "path: what was put in range", one per value
  bool ok() const { return error.empty(); }
  void Fail(std::string reason) {
    if (error.empty()) error = std::move(reason);
  }
  void Clamp(std::string note) { clamped.push_back(std::move(note)); }
};

template <class R>
struct JsonResult {
  std::optional<R> value;  // set when the text was usable
  JsonReadReport report;
  bool ok() const { return value.has_value(); }
};

// --- non-template helpers (JsonRecord.cpp) ---

// Parses a text under the limits into a DOM. Returns false with report.error set on failure.
bool ParseJsonText(std::string_view text, const JsonLimits& limits, nlohmann::json& out,
                   JsonReadReport& report);
// Layout as the save formats need it; invalid UTF-8 in strings is replaced, never thrown.
std::string DumpJson(const OrderedJson& value, JsonLayout layout);
// The double whose shortest form is the float's shortest round-trip form, so that 0.1f is
// written "0.1" and not "0.10000000149011612". Non-finite values are written as 0.
double FloatForJson(float value);
// A stable opaque number for a named reference; 0 for none.
int64_t AssetRefId(const AssetRef& ref);
// Text for a report: "number", "string", "object" and so on.
const char* JsonTypeName(const nlohmann::json& value);

// Pieces of JSON text exactly as DumpJson writes them.
void AppendJsonString(std::string& out, std::string_view text);
void AppendJsonFloat(std::string& out, float value);
void AppendJsonInt(std::string& out, int64_t value);

namespace detail {

class JsonWriter;
class JsonReader;

template <class T>
concept JsonRecordType = requires(T& t, JsonWriter& w) { t.Fields(w); };

template <class T>
struct IsVector : std::false_type {};
template <class T, class A>
struct IsVector<std::vector<T, A>> : std::true_type {};

template <class E>
concept HasEnumCount = std::is_enum_v<E> && requires(E e) {
  { EnumCount(e) } -> std::convertible_to<int>;
};
template <class E>
concept HasEnumNames = std::is_enum_v<E> && requires(std::string_view s, E& e) {
  { EnumFromName(s, e) } -> std::convertible_to<bool>;
};

template <class T>
OrderedJson ToJson(const T& value);

class JsonWriter {
 public:
  explicit JsonWriter(OrderedJson& out) : out_(out) {}
  template <class T>
  void operator()(const char* key, const T& value) {
    out_[key] = ToJson(value);
  }

 private:
  OrderedJson& out_;
};

template <class T>
OrderedJson ToJson(const T& value) {
  if constexpr (std::is_same_v<T, bool>) {
    return value;
  } else if constexpr (std::is_enum_v<T>) {
    return static_cast<int64_t>(value);
  } else if constexpr (std::is_integral_v<T>) {
    return static_cast<int64_t>(value);
  } else if constexpr (std::is_same_v<T, float>) {
    return FloatForJson(value);
  } else if constexpr (std::is_same_v<T, std::string>) {
    return value;
  } else if constexpr (std::is_same_v<T, Vector3>) {
    OrderedJson o = OrderedJson::object();
    o["x"] = FloatForJson(value.x);
    o["y"] = FloatForJson(value.y);
    o["z"] = FloatForJson(value.z);
    return o;
  } else if constexpr (std::is_same_v<T, Quaternion>) {
    OrderedJson o = OrderedJson::object();
    o["x"] = FloatForJson(value.x);
    o["y"] = FloatForJson(value.y);
    o["z"] = FloatForJson(value.z);
    o["w"] = FloatForJson(value.w);
    return o;
  } else if constexpr (std::is_same_v<T, AssetRef>) {
    OrderedJson o = OrderedJson::object();
    o["instanceID"] = AssetRefId(value);
    return o;
  } else if constexpr (IsVector<T>::value) {
    OrderedJson a = OrderedJson::array();
    for (const auto& e : value) a.push_back(ToJson(e));
    return a;
  } else if constexpr (JsonRecordType<T>) {
    OrderedJson o = OrderedJson::object();
    JsonWriter w(o);
    // Fields() is written once for reading and writing; the writer only reads.
    const_cast<T&>(value).Fields(w);
    return o;
  } else {
    static_assert(sizeof(T) == 0, "type cannot be written as JSON");
  }
}

// Writes a record's text directly, without building a DOM first: saving happens on the game
// thread every time a cabinet changes, so it must be cheap. The bytes are the same as
// DumpJson(ToJson(record)) gives.
class JsonTextWriter {
 public:
  JsonTextWriter(std::string& out, JsonLayout layout) : out_(out), indented_(layout == JsonLayout::Indented) {}

  template <class T>
  void operator()(const char* key, const T& value) {
    Member(key);
    Write(value);
  }

  template <class T>
  void Write(const T& value) {
    if constexpr (std::is_same_v<T, bool>) {
      out_ += value ? "true" : "false";
    } else if constexpr (std::is_enum_v<T> || std::is_integral_v<T>) {
      AppendJsonInt(out_, static_cast<int64_t>(value));
    } else if constexpr (std::is_same_v<T, float>) {
      AppendJsonFloat(out_, value);
    } else if constexpr (std::is_same_v<T, std::string>) {
      AppendJsonString(out_, value);
    } else if constexpr (std::is_same_v<T, Vector3>) {
      Open('{');
      (*this)("x", value.x), (*this)("y", value.y), (*this)("z", value.z);
      Close('}');
    } else if constexpr (std::is_same_v<T, Quaternion>) {
      Open('{');
      (*this)("x", value.x), (*this)("y", value.y), (*this)("z", value.z), (*this)("w", value.w);
      Close('}');
    } else if constexpr (std::is_same_v<T, AssetRef>) {
      Open('{');
      (*this)("instanceID", AssetRefId(value));
      Close('}');
    } else if constexpr (IsVector<T>::value) {
      Open('[');
      for (const auto& e : value) {
        Element();
        Write(e);
      }
      Close(']');
    } else if constexpr (JsonRecordType<T>) {
      Open('{');
      const_cast<T&>(value).Fields(*this);  // the writer only reads
      Close('}');
    } else {
      static_assert(sizeof(T) == 0, "type cannot be written as JSON");
    }
  }

 private:
  void Open(char bracket) {
    out_ += bracket;
    empty_.push_back(true);
  }
  void Close(char bracket) {
    const bool wasEmpty = empty_.back();
    empty_.pop_back();
    if (indented_ && !wasEmpty) NewLine();
    out_ += bracket;
  }
  // Before each member or array element: the comma, then in the indented layout a new line.
  void Element() {
    if (!empty_.back()) out_ += ',';
    empty_.back() = false;
    if (indented_) NewLine();
  }
  void Member(const char* key) {
    Element();
    AppendJsonString(out_, key);
    out_ += indented_ ? ": " : ":";
  }
  void NewLine() {
    out_ += '\n';
    out_.append(empty_.size() * 4, ' ');
  }

  std::string& out_;
  bool indented_;
  std::vector<bool> empty_;  // one per open container: nothing written into it yet
};

// Reads one field value; on a wrong type fails the report, on a value out of range puts it
// in range and notes it. `path` names the value in messages ("furnitureList[2].postion.x").
class JsonReader {
 public:
  JsonReader(const nlohmann::json& object, std::string path, JsonReadReport& report,
             const JsonLimits& limits)
      : object_(object), path_(std::move(path)), report_(report), limits_(limits) {}

  template <class T>
  void operator()(const char* key, T& value) {
    if (!report_.ok()) return;
    auto it = object_.find(key);
    if (it == object_.end()) return;  // absent: the field keeps its value
    Read(*it, value, path_.empty() ? std::string(key) : path_ + "." + key, report_, limits_);
  }

  template <class T>
  static void Read(const nlohmann::json& j, T& value, const std::string& path, JsonReadReport& report,
                   const JsonLimits& limits);

 private:
  static bool ReadInt(const nlohmann::json& j, int64_t lo, int64_t hi, int64_t& out,
                      const std::string& path, JsonReadReport& report);
  static bool ReadFloat(const nlohmann::json& j, float& out, const std::string& path,
                        JsonReadReport& report);
  static void ReadQuaternion(const nlohmann::json& j, Quaternion& q, const std::string& path,
                             JsonReadReport& report);
  static void WrongType(const nlohmann::json& j, const char* expected, const std::string& path,
                        JsonReadReport& report);

  const nlohmann::json& object_;
  std::string path_;
  JsonReadReport& report_;
  const JsonLimits& limits_;
};

template <class T>
void JsonReader::Read(const nlohmann::json& j, T& value, const std::string& path, JsonReadReport& report,
                      const JsonLimits& limits) {
  if (!report.ok()) return;
  if constexpr (std::is_same_v<T, bool>) {
    if (!j.is_boolean()) return WrongType(j, "true or false", path, report);
    value = j.get<bool>();
  } else if constexpr (std::is_enum_v<T>) {
    if constexpr (HasEnumNames<T>) {
      if (j.is_string()) {
        T named{};
        if (EnumFromName(j.get_ref<const std::string&>(), named)) {
          value = named;
        } else {
          value = T{};
          report.Clamp(path + ": unknown name \"" + j.get<std::string>() + "\"");
        }
        return;
      }
    }
    int64_t n = 0;
    if (!ReadInt(j, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max(), n, path,
                 report))
      return;
    if constexpr (HasEnumCount<T>) {
      if (n < 0 || n >= EnumCount(T{})) {
        report.Clamp(path + ": unknown value " + std::to_string(n));
        n = 0;
      }
    }
    value = static_cast<T>(n);
  } else if constexpr (std::is_integral_v<T>) {
    int64_t n = 0;
    if (ReadInt(j, std::numeric_limits<T>::min(), std::numeric_limits<T>::max(), n, path, report))
      value = static_cast<T>(n);
  } else if constexpr (std::is_same_v<T, float>) {
    ReadFloat(j, value, path, report);
  } else if constexpr (std::is_same_v<T, std::string>) {
    if (!j.is_string()) return WrongType(j, "a string", path, report);
    value = j.get<std::string>();
  } else if constexpr (std::is_same_v<T, Vector3>) {
    if (!j.is_object()) return WrongType(j, "an object", path, report);
    const char* keys[] = {"x", "y", "z"};
    for (int i = 0; i < 3; ++i)
      if (auto it = j.find(keys[i]); it != j.end()) ReadFloat(*it, value[i], path + "." + keys[i], report);
  } else if constexpr (std::is_same_v<T, Quaternion>) {
    ReadQuaternion(j, value, path, report);
  } else if constexpr (std::is_same_v<T, AssetRef>) {
    // Written for the format's sake only; never read back.
  } else if constexpr (IsVector<T>::value) {
    if (!j.is_array()) return WrongType(j, "an array", path, report);
    size_t n = j.size();
    if (n > limits.maxListLength) {
      report.Clamp(path + ": " + std::to_string(n) + " entries cut to " + std::to_string(limits.maxListLength));
      n = limits.maxListLength;
    }
    T list;
    list.reserve(n);
    for (size_t i = 0; i < n && report.ok(); ++i) {
      typename T::value_type element{};
      Read(j[i], element, path + "[" + std::to_string(i) + "]", report, limits);
      list.push_back(std::move(element));
    }
    if (report.ok()) value = std::move(list);
  } else if constexpr (JsonRecordType<T>) {
    if (!j.is_object()) return WrongType(j, "an object", path, report);
    JsonReader reader(j, path, report, limits);
    value.Fields(reader);
  } else {
    static_assert(sizeof(T) == 0, "type cannot be read from JSON");
  }
}

}  // namespace detail

// --- the record operations ---

// The record as a DOM, keys in declaration order.
template <class R>
OrderedJson RecordToJson(const R& record) {
  return detail::ToJson(record);
}

template <class R>
std::string WriteJsonRecord(const R& record, JsonLayout layout) {
  std::string out;
  out.reserve(512);
  detail::JsonTextWriter writer(out, layout);
  writer.Write(record);
  return out;
}

// Reads an already parsed value into `record` (an object for a record). On failure the
// record may be partly changed; the report says why.
template <class R>
void ReadJsonValue(const nlohmann::json& value, R& record, JsonReadReport& report,
                   const JsonLimits& limits = {}, const std::string& path = {}) {
  detail::JsonReader::Read(value, record, path, report, limits);
}

// A fresh record (initial values) with every field the text names.
template <class R>
JsonResult<R> ParseJsonRecord(std::string_view text, const JsonLimits& limits = {}) {
  JsonResult<R> result;
  nlohmann::json dom;
  if (!ParseJsonText(text, limits, dom, result.report)) return result;
  R record{};
  ReadJsonValue(dom, record, result.report, limits);
  if (result.report.ok()) result.value = std::move(record);
  return result;
}

// Sets every field the text names and leaves the others unchanged. The record is left
// exactly as it was when the text cannot be used.
template <class R>
JsonReadReport ApplyJsonRecord(std::string_view text, R& record, const JsonLimits& limits = {}) {
  JsonReadReport report;
  nlohmann::json dom;
  if (!ParseJsonText(text, limits, dom, report)) return report;
  R changed = record;
  ReadJsonValue(dom, changed, report, limits);
  if (report.ok()) record = std::move(changed);
  return report;
}

}  // namespace engine
