// Settings of the process: files/Config.ini, overridden by the environment.
//
// A key K of section S is read from the environment variable VEL_S_K (upper case,
// non-alphanumerics as '_') first, then from the INI file, then the default.
// Secrets (database passwords, cipher keys) are settings like any other and are
// never written to logs.
#pragma once

#include <atomic>
#include <cstdint>
#include <map>
#include <mutex>
#include <string>
#include <string_view>

namespace vel {

class Settings {
 public:
  // The process settings; LoadIni is called once at start.
  static Settings& Process();

  void LoadIni(const std::string& path);  // a missing file leaves the values empty
  void LoadIniText(std::string_view text);
  void Set(std::string_view section, std::string_view key, std::string value);

  std::string Get(std::string_view section, std::string_view key, std::string_view def = {}) const;
  int GetInt(std::string_view section, std::string_view key, int def) const;
  bool GetBool(std::string_view section, std::string_view key, bool def) const;
  bool Has(std::string_view section, std::string_view key) const;

  static std::string EnvName(std::string_view section, std::string_view key);

  // Counts the changes of the values (every Set, so every key a Load reads): what is
  // worked out from settings can be kept while it stays the same. The environment
  // is not counted: its overrides are read again by whoever keeps such a result.
  uint64_t Changes() const { return changes_.load(std::memory_order_acquire); }

 private:
  static std::string Key(std::string_view section, std::string_view key);
  mutable std::mutex mu_;
  std::map<std::string, std::string> values_;
  std::atomic<uint64_t> changes_{0};
};

}  // namespace vel
