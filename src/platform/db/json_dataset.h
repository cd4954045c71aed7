// Client datasets filled from the JSON answers of outside services.
#pragma once

#include <string_view>

namespace vel {

class TClientDataSet;

// Replaces the records of `ds` with those of `json`: an array of objects, one record
// each, or a single object as one record. A dataset with fields (persistent or
// FieldDefs) keeps them and takes the members of the same names, case aside; one
// without gets a field per member, typed by the values (texts sized to the longest;
// objects and arrays as their JSON text). The records are loaded without change log
// and the dataset is left open on the first one (closed when it has no fields).
// Throws Exception when the text is not JSON or holds anything but objects.
void LoadFromJSON(TClientDataSet& ds, std::string_view json);

}  // namespace vel
