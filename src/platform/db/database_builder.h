// Makes a database from DDL and data scripts (db/schema/<db>, db/seed/<db>).
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace vel {

// Every .sql file of a folder, in name order.
std::vector<std::filesystem::path> ScriptFiles(const std::filesystem::path& folder);

// Creates the database at `location` (WIN1252, dialect 3) and runs the scripts of
// the folders in order. A failing statement is reported with its file.
void BuildDatabase(const std::string& location, const std::string& user, const std::string& password,
                   const std::vector<std::filesystem::path>& folders);

}  // namespace vel
