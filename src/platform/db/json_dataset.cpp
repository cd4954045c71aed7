/*
 * Fills a client dataset from JSON text holding one object or a list of objects. The text is
 * checked in full before the dataset is closed, then the fields are taken from the dataset or
 * inferred from the rows, and each object is appended as a record.
 */
#include "platform/db/json_dataset.h"

#include <nlohmann/json.hpp>

#include "platform/db/clientdataset.h"
#include "platform/db/field.h"

namespace vel {

namespace {

using json = nlohmann::ordered_json;  // fields in the order of the members

// Counts UTF-8 characters by skipping continuation bytes (10xxxxxx): "ção" has 5 bytes and gives
// 3.
int Characters(const std::string& s) {
  int n = 0;
  for (unsigned char ch : s) n += (ch & 0xC0) != 0x80;
  return n;
}

std::string Text(const json& v) { return v.is_string() ? v.get<std::string>() : v.dump(); }

// One field per member, in the order members first appear.
std::vector<TFieldDef> DefsFrom(const json& rows) {
  struct Col {
    std::string name;
    TFieldType type = ftUnknown;
    int size = 1;
  };
  std::vector<Col> cols;
  for (const json& row : rows)
    for (auto it = row.begin(); it != row.end(); ++it) {
      Col* c = nullptr;
      for (Col& k : cols)
        if (k.name == it.key()) c = &k;
      if (!c) c = &cols.emplace_back(Col{it.key()});
      const json& v = it.value();
      // The column already exists by now, so a member that is null in every row still gets a
      // field, a string of size 1.
      if (v.is_null()) continue;
      TFieldType t = v.is_boolean()          ? ftBoolean
                     : v.is_number_integer() ? ftLargeint
                     : v.is_number()         ? ftFloat
                     : v.is_string()         ? ftString
                                             : ftMemo;
      if (t == ftString) c->size = std::max(c->size, Characters(v.get<std::string>()));
      // Types only widen: 1 then 2.5 gives Float, 1 then "a" gives String, and a nested object or
      // list makes the column Memo for good.
      if (c->type == ftUnknown || c->type == t) c->type = t;
      else if ((c->type == ftLargeint && t == ftFloat) || (c->type == ftFloat && t == ftLargeint)) c->type = ftFloat;
      else if (c->type != ftMemo) c->type = t == ftMemo ? ftMemo : ftString;
      if (c->type == ftString) c->size = std::max(c->size, Characters(Text(v)));
    }
  std::vector<TFieldDef> defs;
  for (const Col& c : cols)
    defs.push_back(
        FieldDef(c.name, c.type == ftUnknown ? ftString : c.type, c.type == ftString || c.type == ftUnknown ? c.size : 0));
  return defs;
}

void Assign(TField& f, const json& v) {
  if (v.is_null()) f.Clear();
  else if (v.is_boolean()) f.SetAsBoolean(v.get<bool>());
  else if (v.is_number_integer() && f.DataType() != ftString) f.SetAsLargeInt(v.get<int64_t>());
  else if (v.is_number_float() && f.DataType() != ftString) f.SetAsFloat(v.get<double>());
  else f.SetAsString(Text(v));
}

}  // namespace

void LoadFromJSON(TClientDataSet& ds, std::string_view text) {
  json j = json::parse(text, nullptr, false);
  if (j.is_discarded()) throw Exception(ds.Name() + ": o texto recebido não é JSON.");
  if (j.is_object()) j = json::array({std::move(j)});
  if (!j.is_array()) throw Exception(ds.Name() + ": o JSON recebido não é um objeto nem uma lista de objetos.");
  for (const json& row : j)
    if (!row.is_object()) throw Exception(ds.Name() + ": o JSON recebido não é uma lista de objetos.");
  // Closing forgets the structure of a dataset without persistent fields: keep it.
  std::vector<TFieldDef> defs = ds.FieldDefs;
  ds.Close();
  // A structure known from before wins over the new rows, so members it lacks are ignored below.
  if (!ds.HasPersistentFields()) ds.FieldDefs = defs.empty() ? DefsFrom(j) : std::move(defs);
  // An empty list with no known structure leaves the dataset closed.
  if (!ds.HasPersistentFields() && ds.FieldDefs.empty()) return;
  bool log = ds.LogChanges, disabled = false;
  // Loaded rows must not be logged as user changes; both exits restore the setting.
  ds.LogChanges = false;
  try {
    ds.CreateDataSet();
    ds.DisableControls();
    disabled = true;
    for (const json& row : j) {
      ds.Append();
      for (auto it = row.begin(); it != row.end(); ++it)
        for (TField* f : ds.Fields())
          if (SameText(f->FieldName(), it.key())) Assign(*f, it.value());
      ds.Post();
    }
    ds.First();
    // Cleared before the call, so that if EnableControls throws, the handler does not call it a
    // second time.
    disabled = false;
    ds.EnableControls();
  } catch (...) {
    ds.LogChanges = log;
    if (disabled) ds.EnableControls();
    throw;
  }
  ds.LogChanges = log;
}

}  // namespace vel
