/*
 * Holds a fixed table of cultures and formats numbers by their rules. The table is built once and
 * its entries live until the program ends, so the pointers handed out stay valid and the current
 * culture can be a single atomic pointer. Lookups by name go through Find, which SetCurrent uses
 * before it changes that pointer.
 */
#include "engine/platform/CultureInfo.h"

#include <algorithm>
#include <atomic>
#include <charconv>
#include <cmath>

#include "engine/platform/Log.h"

namespace engine {

namespace {

// Folds only ASCII letters, so the result does not depend on the locale: "EN-us" matches "en-US".
bool SameName(std::string_view a, std::string_view b) {
  auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [&](char x, char y) {
           return lower(x) == lower(y);
         });
}

// Null means that no culture has been chosen yet; Current then falls back to en-US.
std::atomic<const CultureInfo*>& CurrentCulture() {
  static std::atomic<const CultureInfo*> current{nullptr};
  return current;
}

}  // namespace

CultureInfo::CultureInfo(std::string name, std::string shortDate, std::string longTime, std::string am,
                         std::string pm, char decimal)
    : name_(std::move(name)),
      shortDate_(std::move(shortDate)),
      longTime_(std::move(longTime)),
      am_(std::move(am)),
      pm_(std::move(pm)),
      decimal_(decimal) {}

// Invariant() takes entry 0, so the invariant culture must stay first. Current() relies on "en-US"
// being present, because it dereferences the result of Find unchecked.
const std::vector<const CultureInfo*>& CultureInfo::All() {
  static const CultureInfo invariant("", "MM/dd/yyyy", "HH:mm:ss", "AM", "PM", '.');
  static const CultureInfo enUS("en-US", "M/d/yyyy", "h:mm:ss tt", "AM", "PM", '.');
  static const CultureInfo deDE("de-DE", "dd.MM.yyyy", "HH:mm:ss", "", "", ',');
  static const CultureInfo frFR("fr-FR", "dd/MM/yyyy", "HH:mm:ss", "", "", ',');
  static const std::vector<const CultureInfo*> all{&invariant, &enUS, &deDE, &frFR};
  return all;
}

const CultureInfo& CultureInfo::Invariant() { return *All()[0]; }

const CultureInfo& CultureInfo::Current() {
  const CultureInfo* current = CurrentCulture().load();
  return current ? *current : *Find("en-US");
}

const CultureInfo* CultureInfo::Find(std::string_view name) {
  if (SameName(name, "invariant")) return &Invariant();
  for (const CultureInfo* c : All())
    if (SameName(c->name(), name)) return c;
  return nullptr;
}

bool CultureInfo::SetCurrent(std::string_view name) {
  const CultureInfo* culture = Find(name);
  if (!culture) {
    Log::Warning("unknown culture \"" + std::string(name) + "\" ignored");
    return false;
  }
  CurrentCulture().store(culture);
  return true;
}

std::string CultureInfo::FormatFixed(double value, int decimals) const {
  if (!std::isfinite(value)) return std::isnan(value) ? "NaN" : (value > 0 ? "Infinity" : "-Infinity");
  // With at most 15 decimals, even the largest double (309 digits before the point) fits in the
  // buffer, so the to_chars result needs no error check.
  decimals = std::clamp(decimals, 0, 15);
  char text[512];
  const auto end = std::to_chars(text, text + sizeof text, value, std::chars_format::fixed, decimals).ptr;
  std::string out(text, end);
  // Drops the sign when only zeros are left: -0.001 with 2 decimals becomes "-0.00" and then
  // "0.00". This must run before the separator is replaced, since it looks for a '.'.
  if (out[0] == '-' && out.find_first_not_of("-0.") == std::string::npos) out.erase(0, 1);
  std::replace(out.begin(), out.end(), '.', decimal_);
  return out;
}

}  // namespace engine
