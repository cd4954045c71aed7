/*
 * Creates a Firebird database and fills it by running SQL scripts over one connection, folder by
 * folder in the caller's order.
 */
#include "platform/db/database_builder.h"

#include <algorithm>
#include <fstream>
#include <sstream>

#include "platform/core/errors.h"
#include "platform/db/connection.h"

namespace vel {

std::vector<std::filesystem::path> ScriptFiles(const std::filesystem::path& folder) {
  std::vector<std::filesystem::path> out;
  std::error_code ec;
  // The error_code form does not throw: a folder that is missing gives an empty list.
  if (!std::filesystem::is_directory(folder, ec)) return out;
  for (const auto& e : std::filesystem::directory_iterator(folder))
    if (e.is_regular_file() && e.path().extension() == ".sql") out.push_back(e.path());
  // Directory iteration has no set order. Paths sort as text, so 10.sql runs before 2.sql.
  std::sort(out.begin(), out.end());
  return out;
}

void BuildDatabase(const std::string& location, const std::string& user, const std::string& password,
                   const std::vector<std::filesystem::path>& folders) {
  TSQLConnection::CreateDatabase(location, user, password, "WIN1252");
  TSQLConnection conn;
  conn.DatabaseName = location;
  conn.UserName = user;
  conn.Password = password;
  for (const auto& folder : folders) {
    for (const auto& file : ScriptFiles(folder)) {
      std::ifstream in(file, std::ios::binary);
      std::stringstream ss;
      ss << in.rdbuf();
      try {
        conn.ExecuteScript(ss.str());
      } catch (const EFirebirdError& e) {
        // Thrown anew as the same type, so that callers still get both error codes.
        throw EFirebirdError(file.filename().string() + ": " + e.what(), e.ErrorCode, e.SQLCode);
      }
    }
  }
  conn.Close();
}

}  // namespace vel
