/*
 * Exercises the JSON record reader and writer through two small records whose Fields templates
 * hand each member to a visitor. Writing tests compare WriteJsonRecord with exact literals or with
 * the text dumped from RecordToJson; parsing tests begin from a default Shelf, and apply tests
 * change an existing one. Results carry a report: an error means the text was refused, while
 * entries in clamped mean it was read but some value was adjusted or passed over.
 */
#include "engine/platform/JsonRecord.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <iterator>
#include <string>
#include <vector>

#include "engine/platform/CommaLocale.h"

using namespace engine;

namespace {

enum class Colour : int32_t { None = 0, Red = 1, Green = 2 };
// The unnamed parameter only selects the overload by enumeration type. The count 3 covers the
// values 0 to 2, so a new colour needs a higher count here and a line in EnumFromName.
constexpr int EnumCount(Colour) { return 3; }
// Each match uses the comma operator: out is assigned first, then true is returned. An unknown
// name leaves out unchanged.
bool EnumFromName(std::string_view s, Colour& out) {
  if (s == "None") return out = Colour::None, true;
  if (s == "Red") return out = Colour::Red, true;
  if (s == "Green") return out = Colour::Green, true;
  return false;
}

struct Slot {
  Colour colour = Colour::None;
  int32_t count = 0;
  template <class V>
  void Fields(V& v) {
    v("colour", colour);
    v("count", count);
  }
  bool operator==(const Slot&) const = default;
};

// Holds one member for each kind of value under test: text, numbers, a flag, nested structs, an
// asset reference, a list of records and a list of integers. The name, level and rotation start
// away from zero, so a test can tell a kept initial value from a zeroed one.
struct Shelf {
  std::string name = "shelf";
  std::string id;
  float price = 0;
  bool open = false;
  int32_t level = 1;
  Vector3 position{0, 0, 0};
  // The w part comes first in the constructor, so this is the identity rotation, although the
  // written text puts w last.
  Quaternion rotation{1, 0, 0, 0};
  AssetRef icon;
  std::vector<Slot> slots;
  std::vector<int32_t> amounts;
  template <class V>
  void Fields(V& v) {
    // The order of these calls is the key order in the text, and the string is the key whatever
    // the member is called: id goes out as <Id>k__BackingField.
    v("name", name);
    v("<Id>k__BackingField", id);
    v("price", price);
    v("open", open);
    v("level", level);
    v("position", position);
    v("rotation", rotation);
    v("icon", icon);
    v("slots", slots);
    v("amounts", amounts);
  }
  // Compares member by member, floats exactly, which lets the tests check a whole record at once
  // and catch changes to fields they did not mean to touch.
  bool operator==(const Shelf&) const = default;
};

Shelf Sample() {
  Shelf s;
  s.name = "Front \"A\"";
  s.id = "4f0c";
  s.price = 2.99f;
  s.open = true;
  s.level = 3;
  s.position = {1.5f, 0, -3.25f};
  s.rotation = Quaternion(0.7071068f, 0, 0.7071068f, 0);
  s.icon = {"Icon_DP_1"};
  s.slots = {{Colour::Red, 4}, {Colour::Green, 0}};
  s.amounts = {25, 100};
  return s;
}

}  // namespace

TEST(JsonRecordWrite, CompactHasKeysInDeclarationOrderAndNoSpaces) {
  const std::string text = WriteJsonRecord(Sample(), JsonLayout::Compact);
  // Whole floats keep a decimal part (0 gives 0.0), integers do not, and enumerations go out as
  // numbers. The icon's id is computed with AssetRefId, so the expected text does not fix its
  // value.
  EXPECT_EQ(text,
            "{\"name\":\"Front \\\"A\\\"\",\"<Id>k__BackingField\":\"4f0c\",\"price\":2.99,\"open\":true,"
            "\"level\":3,\"position\":{\"x\":1.5,\"y\":0.0,\"z\":-3.25},"
            "\"rotation\":{\"x\":0.0,\"y\":0.7071068,\"z\":0.0,\"w\":0.7071068},"
            "\"icon\":{\"instanceID\":" +
                std::to_string(AssetRefId({"Icon_DP_1"})) +
                "},\"slots\":[{\"colour\":1,\"count\":4},{\"colour\":2,\"count\":0}],\"amounts\":[25,100]}");
}

TEST(JsonRecordWrite, IndentedPutsOneKeyPerLine) {
  Slot slot{Colour::Green, 7};
  EXPECT_EQ(WriteJsonRecord(slot, JsonLayout::Indented), "{\n    \"colour\": 2,\n    \"count\": 7\n}");
  Shelf empty;
  const std::string text = WriteJsonRecord(empty, JsonLayout::Indented);
  // An empty list stays on its key's line as [], while a nested object is indented by four more
  // spaces.
  EXPECT_NE(text.find("\n    \"slots\": [],\n"), std::string::npos) << text;
  EXPECT_NE(text.find("\"icon\": {\n        \"instanceID\": 0\n    },"), std::string::npos) << text;
}

TEST(JsonRecordWrite, FloatsUseTheShortestFormThatReadsBackWhateverTheLocale) {
  engine::testing::CommaLocale comma;
  if (!comma.active()) GTEST_SKIP() << engine::testing::CommaLocale::kMissing;
  struct Case {
    float value;
    const char* text;
  } cases[] = {{0.1f, "0.1"}, {2.99f, "2.99"}, {100.0f, "100.0"}, {-0.5f, "-0.5"}, {1e-5f, "1e-05"},
               {16777216.0f, "16777216.0"}, {3.4028235e38f, "3.4028235e+38"}, {NAN, "0.0"}, {INFINITY, "0.0"}};
  for (const auto& c : cases) {
    Shelf s;
    s.price = c.value;
    const std::string text = WriteJsonRecord(s, JsonLayout::Compact);
    // The comma after the number makes the match exact: a longer text such as 2.9900001 would not
    // pass for 2.99.
    EXPECT_NE(text.find(std::string("\"price\":") + c.text + ","), std::string::npos) << c.text << " in " << text;
    auto back = ParseJsonRecord<Shelf>(text);
    ASSERT_TRUE(back.ok()) << back.report.error;
    // NaN and infinity have no JSON number and were written as 0.0, so they cannot come back as
    // themselves.
    if (std::isfinite(c.value)) {
      EXPECT_EQ(back.value->price, c.value);
    }
  }
}

TEST(JsonRecordRoundTrip, ParsedRecordEqualsAndWritesTheSameBytes) {
  const Shelf original = Sample();
  for (JsonLayout layout : {JsonLayout::Compact, JsonLayout::Indented}) {
    const std::string text = WriteJsonRecord(original, layout);
    auto parsed = ParseJsonRecord<Shelf>(text);
    ASSERT_TRUE(parsed.ok()) << parsed.report.error;
    // The icon is an opaque reference: written, never read back.
    Shelf expected = original;
    expected.icon = {};
    EXPECT_EQ(*parsed.value, expected);
    // The icon was the only difference, so with it restored the second writing must give the same
    // bytes.
    parsed.value->icon = original.icon;
    EXPECT_EQ(WriteJsonRecord(*parsed.value, layout), text);
    EXPECT_TRUE(parsed.report.clamped.empty());
  }
}

TEST(JsonRecordParse, MissingFieldsKeepInitialValuesAndUnknownKeysAreIgnored) {
  auto parsed = ParseJsonRecord<Shelf>(R"({"level":5,"extra":{"deep":[1,2]},"slots":[{"count":2}]})");
  ASSERT_TRUE(parsed.ok()) << parsed.report.error;
  EXPECT_EQ(parsed.value->name, "shelf");
  EXPECT_EQ(parsed.value->level, 5);
  ASSERT_EQ(parsed.value->slots.size(), 1u);
  // A list entry starts from Slot's own initial values, so an entry with only a count gets the
  // colour None.
  EXPECT_EQ(parsed.value->slots[0], (Slot{Colour::None, 2}));
}

TEST(JsonRecordApply, ChangesOnlyTheNamedFields) {
  Shelf live = Sample();
  // An empty list in the text replaces the present one; it is not treated like a missing key.
  auto report = ApplyJsonRecord(R"({"price":4.5,"slots":[]})", live);
  ASSERT_TRUE(report.ok()) << report.error;
  Shelf expected = Sample();
  expected.price = 4.5f;
  expected.slots.clear();
  EXPECT_EQ(live, expected);
}

TEST(JsonRecordApply, LeavesTheRecordUntouchedWhenTheTextCannotBeUsed) {
  Shelf live = Sample();
  // The good price stands before the bad count, so a reader that wrote straight into live would
  // leave 4.5 behind. The comparison with Sample shows that a change is applied whole or not at
  // all.
  auto report = ApplyJsonRecord(R"({"price":4.5,"slots":[{"count":"many"}]})", live);
  EXPECT_FALSE(report.ok());
  EXPECT_EQ(report.error, "slots[0].count: expected a whole number, found a string");
  EXPECT_EQ(live, Sample());
}

TEST(JsonRecordParse, BadTextsGiveAnErrorWithTheReasonAndNeverThrow) {
  struct Case {
    // A std::string, because one case contains NUL bytes and is built with an explicit length. Its
    // object takes 12 bytes, offsets 0 to 11, so the first NUL is reported at offset 12.
    std::string text;
    std::string reasonPart;
  } cases[] = {
      {"", "parse error"},
      {"{\"name\":\"x\"", "parse error"},
      {"[1,2]", "the text: expected an object, found an array"},
      {"{\"open\":1}", "open: expected true or false, found a number"},
      {"{\"position\":[1,2,3]}", "position: expected an object, found an array"},
      {"{\"slots\":{}}", "slots: expected an array, found an object"},
      {"{\"name\":null}", "name: expected a string, found null"},
      {"{\"price\":\"2.5\"}", "price: expected a number, found a string"},
      {std::string(100, '[') + std::string(100, ']'), "nested deeper than 64 levels"},
      {"{\"name\":\"\xff\"}", "parse error"},
      {std::string("{\"name\":\"x\"}\0\0more", 17), "a NUL byte at offset 12"},
  };
  for (const auto& c : cases) {
    JsonResult<Shelf> parsed;
    EXPECT_NO_THROW(parsed = ParseJsonRecord<Shelf>(c.text));
    EXPECT_FALSE(parsed.ok()) << c.text;
    EXPECT_NE(parsed.report.error.find(c.reasonPart), std::string::npos) << parsed.report.error;
  }
}

// A number too large for any field is put in range like any other value out of range; the
// rest of the text is read.
TEST(JsonRecordParse, NumbersTooLargeForADoubleDoNotLoseTheText) {
  for (const char* text : {"{\"price\":1e999,\"level\":4}", "{\"price\":-1e400,\"level\":4}"}) {
    SCOPED_TRACE(text);
    JsonResult<Shelf> parsed = ParseJsonRecord<Shelf>(text);
    ASSERT_TRUE(parsed.ok()) << parsed.report.error;
    EXPECT_EQ(parsed.value->level, 4);
    EXPECT_EQ(parsed.value->price, 0) << "not a float: kept as it was";
    EXPECT_FALSE(parsed.report.clamped.empty());
  }
  // A string that looks like a huge number is text, and stays so.
  JsonResult<Shelf> named = ParseJsonRecord<Shelf>("{\"name\":\"1e999\",\"price\":1e999}");
  ASSERT_TRUE(named.ok());
  EXPECT_EQ(named.value->name, "1e999");
}

TEST(JsonRecordParse, RefusesTextsOverTheSizeLimit) {
  JsonLimits limits;
  limits.maxBytes = 64;
  // The 100 letters and the 11 bytes around them make 111, over the limit of 64.
  std::string text = "{\"name\":\"" + std::string(100, 'a') + "\"}";
  auto parsed = ParseJsonRecord<Shelf>(text, limits);
  EXPECT_FALSE(parsed.ok());
  EXPECT_NE(parsed.report.error.find("larger than the limit"), std::string::npos);
}

TEST(JsonRecordParse, OutOfRangeValuesArePutInRangeAndNoted) {
  struct Case {
    const char* text;
    Shelf expected;
  };
  // Builds the expected record from a default Shelf plus one change, so an empty change means that
  // the initial value stays.
  auto with = [](auto change) {
    Shelf s;
    change(s);
    return s;
  };
  // Integers stop at the nearest int32 limit and fractions are cut towards zero, 2.75 giving 2.
  // Unknown colours end as None. The rotation with w = 2 ends as the identity, which both scaling
  // to unit length and keeping the initial value would give.
  const Case cases[] = {
      {R"({"level":99999999999})", with([](Shelf& s) { s.level = INT32_MAX; })},
      {R"({"level":-99999999999})", with([](Shelf& s) { s.level = INT32_MIN; })},
      {R"({"level":18446744073709551615})", with([](Shelf& s) { s.level = INT32_MAX; })},
      {R"({"level":2.75})", with([](Shelf& s) { s.level = 2; })},
      {R"({"level":1e300})", with([](Shelf& s) { s.level = INT32_MAX; })},
      {R"({"price":1e39})", with([](Shelf&) {})},   // beyond a float: kept
      {R"({"slots":[{"colour":7}]})", with([](Shelf& s) { s.slots = {{Colour::None, 0}}; })},
      {R"({"slots":[{"colour":-1}]})", with([](Shelf& s) { s.slots = {{Colour::None, 0}}; })},
      {R"({"slots":[{"colour":"Purple"}]})", with([](Shelf& s) { s.slots = {{Colour::None, 0}}; })},
      {R"({"rotation":{"x":0,"y":0,"z":0,"w":0}})", with([](Shelf&) {})},
      {R"({"rotation":{"x":0,"y":0,"z":0,"w":2}})", with([](Shelf&) {})},
  };
  for (const auto& c : cases) {
    auto parsed = ParseJsonRecord<Shelf>(c.text);
    ASSERT_TRUE(parsed.ok()) << c.text << ": " << parsed.report.error;
    EXPECT_EQ(*parsed.value, c.expected) << c.text;
    // Exactly one note for each case: an adjustment is neither silent nor reported twice.
    EXPECT_EQ(parsed.report.clamped.size(), 1u) << c.text;
  }
}

TEST(JsonRecordParse, EnumerationsReadByNumberOrName) {
  auto parsed = ParseJsonRecord<Shelf>(R"({"slots":[{"colour":"Green"},{"colour":1}]})");
  ASSERT_TRUE(parsed.ok());
  EXPECT_EQ(parsed.value->slots[0].colour, Colour::Green);
  EXPECT_EQ(parsed.value->slots[1].colour, Colour::Red);
  EXPECT_TRUE(parsed.report.clamped.empty());
}

TEST(JsonRecordParse, LongListsAreCutToTheLimit) {
  JsonLimits limits;
  limits.maxListLength = 3;
  auto parsed = ParseJsonRecord<Shelf>(R"({"amounts":[1,2,3,4,5]})", limits);
  ASSERT_TRUE(parsed.ok());
  EXPECT_EQ(parsed.value->amounts, (std::vector<int32_t>{1, 2, 3}));
  // Cutting a list keeps its first entries and leaves the parse successful; the single note gives
  // the field and both lengths.
  ASSERT_EQ(parsed.report.clamped.size(), 1u);
  EXPECT_EQ(parsed.report.clamped[0], "amounts: 5 entries cut to 3");
}

TEST(JsonRecordParse, NumbersReadWhateverTheLocale) {
  engine::testing::CommaLocale comma;
  if (!comma.active()) GTEST_SKIP() << engine::testing::CommaLocale::kMissing;
  auto parsed = ParseJsonRecord<Shelf>(R"({"price":12.75,"position":{"x":-0.5}})");
  ASSERT_TRUE(parsed.ok());
  // Both values are exact in binary, so plain equality is fair. A reader that expected a decimal
  // comma could stop at the point and give 12.
  EXPECT_EQ(parsed.value->price, 12.75f);
  EXPECT_EQ(parsed.value->position.x, -0.5f);
}

TEST(JsonRecordWrite, StreamedTextIsTheSameAsTheDumpedDocument) {
  // Covers escapes, control characters, valid UTF-8 of two, three and four bytes, and malformed
  // sequences, where both writers must agree on the result too. The NUL entry needs its explicit
  // length of 5, or it would end after "nul".
  const std::string names[] = {"plain",       "quote \" and \\ slash", "tab\tnew\nline\r\b\f", std::string("nul\0x", 5),
                               "\x01\x1f\x7f", "caf\xc3\xa9 \xe2\x82\xac \xf0\x9f\x90\xb1",
                               "bad \xff byte", "cut \xe2\x82", "overlong \xc0\xaf", "surrogate \xed\xa0\x80"};
  uint32_t bits = 12345;
  for (int i = 0; i < 4000; ++i) {
    // The start value is fixed and unsigned arithmetic wraps modulo 2^32, so every run visits the
    // same sequence and the bits printed on failure identify the float again.
    bits = bits * 1664525u + 1013904223u;  // every kind of float: tiny, huge, negative, whole
    float f;
    std::memcpy(&f, &bits, sizeof f);
    Shelf s = Sample();
    s.name = names[i % std::size(names)];
    s.price = f;
    s.position = {f * 0.5f, static_cast<float>(i), -f};
    for (JsonLayout layout : {JsonLayout::Compact, JsonLayout::Indented})
      ASSERT_EQ(WriteJsonRecord(s, layout), DumpJson(RecordToJson(s), layout)) << "float bits " << bits;
  }
  // Default records take the empty-list path, which Sample never reaches.
  Shelf empty;
  for (JsonLayout layout : {JsonLayout::Compact, JsonLayout::Indented})
    EXPECT_EQ(WriteJsonRecord(empty, layout), DumpJson(RecordToJson(empty), layout));
}
