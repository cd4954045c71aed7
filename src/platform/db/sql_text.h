// The process's copies of statement texts with their parse, which the queries and
// client datasets of every session hold instead of a text of their own. Only
// src/platform/db includes this header.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/db/params.h"

namespace vel {

struct TSQLText {
  std::string sql;
  ParsedSQL parsed;
};

// The one copy of the text (made and parsed on first use): the same few hundred
// texts, the table classes' variants, are set in every session's queries.
std::shared_ptr<const TSQLText> SharedSQL(std::string_view sql);

}  // namespace vel
