#include "platform/db/params.h"

#include "platform/db/sql_text.h"

#include <cctype>
#include <functional>
#include <mutex>
#include <shared_mutex>
#include <string>
#include <unordered_map>

#include "platform/core/component.h"
#include "platform/core/errors.h"

namespace vel {

TParam* TParams::FindParam(std::string_view name) {
  for (TParam& p : items_)
    if (SameText(p.Name, name)) return &p;
  return nullptr;
}

const TParam* TParams::FindParam(std::string_view name) const {
  for (const TParam& p : items_)
    if (SameText(p.Name, name)) return &p;
  return nullptr;
}

TParam& TParams::ParamByName(std::string_view name) {
  if (TParam* p = FindParam(name)) return *p;
  throw EDatabaseError("Parameter '" + std::string(name) + "' not found");
}

TParam& TParams::CreateParam(std::string_view name) {
  if (TParam* p = FindParam(name)) return *p;
  items_.emplace_back(std::string(name));
  return items_.back();
}

void TParams::Rebuild(const std::vector<std::string>& names) {
  std::vector<TParam> next;
  next.reserve(names.size());
  for (const std::string& n : names) {
    if (TParam* old = FindParam(n)) next.push_back(*old);
    else next.emplace_back(n);
  }
  items_ = std::move(next);
}

namespace {

ParsedSQL Parse(std::string_view sql) {
  ParsedSQL r;
  r.text.reserve(sql.size());
  size_t i = 0, n = sql.size();
  auto isName = [](char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '$'; };
  while (i < n) {
    char c = sql[i];
    if (c == '\'' || c == '"') {
      // Literal or quoted identifier: copied as it is; doubled quotes stay inside.
      size_t j = i + 1;
      while (j < n) {
        if (sql[j] == c) {
          if (j + 1 < n && sql[j + 1] == c) {
            j += 2;
            continue;
          }
          break;
        }
        ++j;
      }
      r.text.append(sql.substr(i, j + 1 - i));
      i = j + 1;
      continue;
    }
    if (c == '-' && i + 1 < n && sql[i + 1] == '-') {
      size_t j = sql.find('\n', i);
      if (j == std::string_view::npos) j = n;
      r.text.append(sql.substr(i, j - i));
      i = j;
      continue;
    }
    if (c == '/' && i + 1 < n && sql[i + 1] == '*') {
      size_t j = sql.find("*/", i + 2);
      j = j == std::string_view::npos ? n : j + 2;
      r.text.append(sql.substr(i, j - i));
      i = j;
      continue;
    }
    if (c == ':' && i + 1 < n && sql[i + 1] == ':') {
      r.text.append("::");
      i += 2;
      continue;
    }
    if (c == ':' && i + 1 < n && (std::isalpha(static_cast<unsigned char>(sql[i + 1])) || sql[i + 1] == '_')) {
      size_t j = i + 1;
      while (j < n && isName(sql[j])) ++j;
      std::string name(sql.substr(i + 1, j - i - 1));
      r.text += '?';
      r.names.push_back(name);
      bool seen = false;
      for (const std::string& u : r.unique)
        if (SameText(u, name)) seen = true;
      if (!seen) r.unique.push_back(name);
      i = j;
      continue;
    }
    r.text += c;
    ++i;
  }
  return r;
}

// Every statement's text is parsed each time it is set, opened and prepared, and
// the same few hundred texts come back in every session: each is parsed once per
// process and shared by the queries that hold it. Texts made with values inside
// them would grow the table without end, so it starts again when full (the texts
// still held stay with their holders).
struct ParseCache {
  static constexpr size_t kMaxEntries = 4096;
  static constexpr size_t kMaxText = 64 * 1024;
  std::shared_mutex mu;
  std::unordered_map<std::string_view, std::shared_ptr<const TSQLText>> parsed;  // keys view their entry's text
};

ParseCache& TheParseCache() {
  static ParseCache* c = new ParseCache();  // lives to the end of the process
  return *c;
}

}  // namespace

std::shared_ptr<const TSQLText> SharedSQL(std::string_view sql) {
  ParseCache& c = TheParseCache();
  {
    std::shared_lock lock(c.mu);
    auto it = c.parsed.find(sql);
    if (it != c.parsed.end()) return it->second;
  }
  auto t = std::make_shared<TSQLText>();
  t->sql = std::string(sql);
  t->parsed = Parse(sql);
  if (sql.size() <= ParseCache::kMaxText) {
    std::unique_lock lock(c.mu);
    if (c.parsed.size() >= ParseCache::kMaxEntries) c.parsed.clear();
    c.parsed.emplace(std::string_view(t->sql), t);
  }
  return t;
}

ParsedSQL ParseParams(std::string_view sql) { return SharedSQL(sql)->parsed; }

}  // namespace vel
