/*
 * Keeps settings in one mutex-guarded map, filled by LoadIniText or Set, and puts the environment
 * before that map on each read. Writers and readers build the same upper-cased key, so letter case
 * in names makes no difference. GetInt and GetBool read through Get and give their default for an
 * empty text.
 */
#include "platform/core/settings.h"

#include <cctype>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "platform/core/component.h"

namespace vel {

namespace {
std::string_view TrimView(std::string_view s) {
  while (!s.empty() && std::isspace(static_cast<unsigned char>(s.front()))) s.remove_prefix(1);
  while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back()))) s.remove_suffix(1);
  return s;
}
}  // namespace

Settings& Settings::Process() {
  static Settings s;
  return s;
}

std::string Settings::Key(std::string_view section, std::string_view key) {
  // The separator keeps section "AB" with key "C" apart from section "A" with key "BC".
  return UpperAscii(section) + "\x1f" + UpperAscii(key);
}

std::string Settings::EnvName(std::string_view section, std::string_view key) {
  std::string n = "VEL_" + UpperAscii(section) + "_" + UpperAscii(key);
  for (char& c : n)
    if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
  return n;
}

void Settings::LoadIni(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return;
  std::stringstream ss;
  ss << in.rdbuf();
  LoadIniText(ss.str());
}

void Settings::LoadIniText(std::string_view text) {
  std::string section;
  size_t pos = 0;
  while (pos <= text.size()) {
    size_t end = text.find('\n', pos);
    if (end == std::string_view::npos) end = text.size();
    // Trimming also drops the '\r' of a CRLF line, which the binary read leaves in.
    std::string_view line = TrimView(text.substr(pos, end - pos));
    pos = end + 1;
    if (line.empty() || line[0] == ';' || line[0] == '#') continue;
    if (line.front() == '[' && line.back() == ']') {
      section = std::string(TrimView(line.substr(1, line.size() - 2)));
      continue;
    }
    size_t eq = line.find('=');
    if (eq == std::string_view::npos) continue;
    // Splitting at the first '=' lets a value hold more of them: "a=b=c" gives "a" the value
    // "b=c". A repeated key keeps its last value.
    Set(section, TrimView(line.substr(0, eq)), std::string(TrimView(line.substr(eq + 1))));
  }
}

void Settings::Set(std::string_view section, std::string_view key, std::string value) {
  std::lock_guard lock(mu_);
  values_[Key(section, key)] = std::move(value);
  changes_.fetch_add(1, std::memory_order_acq_rel);
}

bool Settings::Has(std::string_view section, std::string_view key) const {
  if (std::getenv(EnvName(section, key).c_str())) return true;
  std::lock_guard lock(mu_);
  return values_.count(Key(section, key)) > 0;
}

std::string Settings::Get(std::string_view section, std::string_view key, std::string_view def) const {
  // A variable set to an empty text still wins here and hides the INI value.
  if (const char* e = std::getenv(EnvName(section, key).c_str())) return e;
  std::lock_guard lock(mu_);
  auto it = values_.find(Key(section, key));
  return it == values_.end() ? std::string(def) : it->second;
}

int Settings::GetInt(std::string_view section, std::string_view key, int def) const {
  std::string v = Get(section, key);
  if (v.empty()) return def;
  char* end = nullptr;
  long r = std::strtol(v.c_str(), &end, 10);
  // Trailing characters, as in "12a", give the default.
  return (end && *end == 0) ? static_cast<int>(r) : def;
}

bool Settings::GetBool(std::string_view section, std::string_view key, bool def) const {
  std::string v = UpperAscii(Get(section, key));
  if (v.empty()) return def;
  // Other texts, such as "2", are false even when the default is true.
  return v == "1" || v == "S" || v == "SIM" || v == "TRUE" || v == "YES" || v == "ON";
}

}  // namespace vel
