/*
 * Reads the answer of an SQL query into packets for client datasets, and writes their changed
 * records back with one statement each. Reading, describing and applying all start in
 * PrepareQuery, which hands the client's text and parameters to the query in DataSet. ApplyUpdates
 * then walks a delta made from the client's changes, and ApplyRecord builds and runs the statement
 * for each record the handlers have not written themselves. ApplyRecord works on the connection's
 * current transaction, so one must be open by then. Its failures come back as exceptions, which
 * the loop counts against MaxErrors and offers to OnUpdateError.
 */
#include "platform/db/provider.h"

#include "platform/db/connection_internal.h"
#include "platform/db/triplet.h"

#include <cctype>

#include "platform/core/component.h"
#include "platform/core/errors.h"
#include "platform/db/fb.h"

namespace vel {

namespace {

// The first table after the FROM of the outer query.
std::string FromTable(std::string_view sql) {
  // Only a FROM at depth 0 counts: in "select (select max(x) from b) from a" the inner one is met
  // at depth 1 and passed over, so the result is "A".
  int depth = 0;
  size_t i = 0, n = sql.size();
  while (i < n) {
    char c = sql[i];
    if (c == '\'' || c == '"') {
      // A doubled quote needs no case of its own: 'it''s' is skipped as two literals standing side
      // by side.
      size_t j = sql.find(c, i + 1);
      i = j == std::string_view::npos ? n : j + 1;
      continue;
    }
    if (c == '(') ++depth;
    else if (c == ')') --depth;
    else if (depth == 0 && (c == 'F' || c == 'f') && i + 4 <= n && UpperAscii(sql.substr(i, 4)) == "FROM" &&
             (i == 0 || !std::isalnum(static_cast<unsigned char>(sql[i - 1]))) &&
             (i + 4 == n || std::isspace(static_cast<unsigned char>(sql[i + 4])))) {
      size_t j = i + 4;
      while (j < n && std::isspace(static_cast<unsigned char>(sql[j]))) ++j;
      size_t k = j;
      if (k < n && sql[k] == '"') {
        // A quoted name: "" stands for one ".
        std::string name;
        for (size_t e = k + 1; e < n; ++e) {
          if (sql[e] == '"') {
            if (e + 1 < n && sql[e + 1] == '"') {
              name += '"';
              ++e;
              continue;
            }
            break;
          }
          name += sql[e];
        }
        return name;
      }
      while (k < n && (std::isalnum(static_cast<unsigned char>(sql[k])) || sql[k] == '_' || sql[k] == '$')) ++k;
      // Unquoted names are folded to upper case, as Firebird stores them, while a quoted name
      // above keeps its case. A subquery after the FROM gives an empty name, which sends
      // TableNameFor on to the field origins.
      return UpperAscii(sql.substr(j, k - j));
    }
    ++i;
  }
  return {};
}

}  // namespace

void LinkTriplet(TSQLQuery& query, TDataSetProvider& provider, TClientDataSet* client, TSQLConnection& connection,
                 TProviderOptions options, TUpdateMode mode) {
  query.SQLConnection = &connection;
  provider.DataSet = &query;
  provider.Options = options;
  provider.UpdateMode = mode;
  // The client is tied to the provider by name alone, so the provider must have its name before
  // this call.
  if (client) client->ProviderName = provider.Name();
}

TDataSetProvider::TDataSetProvider(TComponent* owner, std::string_view name) : TCustomProvider(owner, name) {}

void TDataSetProvider::PrepareQuery(TClientDataSet& client) {
  if (!DataSet) throw EDatabaseError(Name() + ": Missing DataSet property");
  const std::string& text = client.CommandText();
  // An equal text is left alone because SetSQL closes the query; it also needs no
  // poAllowCommandText.
  if (!text.empty() && text != DataSet->SQL()) {
    if (!(Options & poAllowCommandText)) throw EDatabaseError(Name() + ": CommandText changes are not allowed");
    DataSet->SetSQL(text);
  }
  // Copied after SetSQL, which rebuilds the parameter list. Client parameters unknown to the query
  // are ignored, and query parameters the client lacks keep their values.
  for (const TParam& p : client.Params) {
    if (TParam* q = DataSet->Params.FindParam(p.Name)) {
      q->Value = p.Value;
      q->DataType = p.DataType;
    }
  }
}

TDataPacket TDataSetProvider::GetRecords(TClientDataSet& client) {
  PrepareQuery(client);
  Variant ownerData;
  if (BeforeGetRecords) BeforeGetRecords(*this, ownerData);
  auto body = std::make_shared<TDataPacketBody>();
  // With PacketRecords 50 and 120 rows, 50 land in records and rest serves the other 70. OpenFeed
  // returns null when the answer ended within the first packet or was read whole, as inside an
  // explicit transaction.
  if (client.PacketRecords > 0) body->rest = DataSet->OpenFeed(client.PacketRecords, body->records, body->defs);
  else body->defs = DataSet->FetchAll(body->records);
  if (AfterGetRecords) AfterGetRecords(*this, ownerData);
  return TDataPacket(std::move(body));
}

std::vector<std::string> TDataSetProvider::ParamNames() {
  std::vector<std::string> out;
  if (DataSet)
    for (const TParam& p : DataSet->Params) out.push_back(p.Name);
  return out;
}

std::vector<TFieldDef> TDataSetProvider::GetStructure(TClientDataSet& client) {
  PrepareQuery(client);
  return DataSet->Describe();
}

std::string TDataSetProvider::TableNameFor(TClientDataSet& delta) {
  std::string name;
  if (OnGetTableName) OnGetTableName(*this, delta, name);
  if (name.empty() && DataSet) name = FromTable(DataSet->SQL());
  if (name.empty()) {
    // Last resort: the part before the dot of the first qualified origin, so "CLIENTES.NOME" gives
    // CLIENTES.
    for (TField* f : delta.Fields()) {
      const std::string& o = f->Props.Origin;
      size_t dot = o.find('.');
      if (dot != std::string::npos) {
        name = o.substr(0, dot);
        break;
      }
    }
  }
  return name;
}

// Returns true or throws; a record that could not be written never comes back as false.
bool TDataSetProvider::ApplyRecord(TClientDataSet& delta, TUpdateKind kind, const std::string& table) {
  bool anyOrigin = false, anyOfTable = false;
  for (TField* f : delta.Fields()) {
    if (f->FieldKind() != fkData || f->Props.Origin.empty()) continue;
    anyOrigin = true;
    const std::string& o = f->Props.Origin;
    size_t dot = o.find('.');
    if (dot == std::string::npos || UpperAscii(o.substr(0, dot)) == UpperAscii(table)) anyOfTable = true;
  }
  // Fields that all come from other tables (a dataset read from one table and written
  // to another) would write nothing, or an empty row, and look saved.
  if (anyOrigin && !anyOfTable) throw EUpdateError("Nenhum campo do registro pertence à tabela " + table);
  auto quote = [&](const std::string& id) {
    // Without the option names go into the statement as they are; with it, A"B becomes "A""B".
    if (!(Options & poQuoteIdentifiers)) return id;
    std::string q = "\"";
    for (char c : id) q += c == '"' ? std::string("\"\"") : std::string(1, c);
    return q + "\"";
  };
  // The column a field writes to; empty for joined and computed columns.
  auto column = [&](const TField& f) -> std::string {
    if (f.FieldKind() != fkData) return {};
    const std::string& o = f.Props.Origin;
    // Once one field has an origin, a field without one is taken as computed and not written. When
    // none has, the field names serve as column names.
    if (o.empty()) return anyOrigin ? std::string() : f.FieldName();
    size_t dot = o.find('.');
    if (dot == std::string::npos) return o;
    if (UpperAscii(o.substr(0, dot)) != UpperAscii(table)) return {};
    return o.substr(dot + 1);
  };
  std::string sql;
  std::vector<Variant> values;
  // Appends the old values to values as it builds the text. The '?' are positional, so it must run
  // after the SET values have been pushed.
  auto where = [&]() {
    std::string w;
    uint8_t need = UpdateMode == upWhereKeyOnly ? pfInKey : pfInWhere;
    for (TField* f : delta.Fields()) {
      std::string col = column(*f);
      if (col.empty() || IsBlobType(f->DataType())) continue;
      bool use = (f->ProviderFlags() & need) != 0;
      // The key fields plus those changed: an Empty NewValue means the field was not touched.
      if (UpdateMode == upWhereChanged) use = (f->ProviderFlags() & pfInKey) || !f->NewValue().IsEmpty();
      if (!use) continue;
      Variant old = f->OldValue();
      if (!w.empty()) w += " AND ";
      // "= NULL" matches no row in SQL, so a null old value needs IS NULL and takes no '?'. Old
      // values ID 7 and NOME null give "ID = ? AND NOME IS NULL" with the single value 7.
      if (old.IsNull()) {
        w += quote(col) + " IS NULL";
      } else {
        w += quote(col) + " = ?";
        values.push_back(old);
      }
    }
    // A statement without conditions would change or delete every row of the table.
    if (w.empty()) throw EUpdateError("Unable to find record. No key specified");
    return w;
  };
  switch (kind) {
    case ukInsert: {
      std::string cols, marks;
      for (TField* f : delta.Fields()) {
        std::string col = column(*f);
        if (col.empty() || !(f->ProviderFlags() & pfInUpdate)) continue;
        Variant v = f->Value();
        // Null columns are left out, so the table's own defaults apply to them; when no column
        // remains, the insert uses DEFAULT VALUES.
        if (v.IsNull()) continue;
        if (!cols.empty()) {
          cols += ", ";
          marks += ", ";
        }
        cols += quote(col);
        marks += "?";
        values.push_back(v);
      }
      sql = cols.empty() ? "INSERT INTO " + quote(table) + " DEFAULT VALUES"
                         : "INSERT INTO " + quote(table) + " (" + cols + ") VALUES (" + marks + ")";
      break;
    }
    case ukModify: {
      std::string set;
      for (TField* f : delta.Fields()) {
        std::string col = column(*f);
        if (col.empty() || !(f->ProviderFlags() & pfInUpdate)) continue;
        Variant nv = f->NewValue();
        // Empty is "unchanged" and is skipped; Null is a real new value and sets the column to
        // NULL.
        if (nv.IsEmpty()) continue;
        if (!set.empty()) set += ", ";
        set += quote(col) + " = ?";
        values.push_back(nv);
      }
      if (set.empty()) return true;  // nothing of the table changed
      sql = "UPDATE " + quote(table) + " SET " + set;
      sql += " WHERE " + where();
      break;
    }
    case ukDelete: {
      sql = "DELETE FROM " + quote(table);
      sql += " WHERE " + where();
      break;
    }
  }
  TSQLConnection& conn = *DataSet->SQLConnection;
  auto tr = ConnectionAccess::CurrentTransaction(conn);
  auto st = ConnectionAccess::Attachment(conn).Prepare(*tr, sql);
  uint64_t rows = st->Execute(*tr, values);
  // No row matched: it is gone, or one of the old values compared in the WHERE is no longer the
  // stored one.
  if (rows == 0 && kind != ukInsert) throw EUpdateError("Record not found or changed by another user");
  return true;
}

TApplyResult TDataSetProvider::ApplyUpdates(TClientDataSet& client, int MaxErrors) {
  if (Options & poReadOnly) throw EDatabaseError(Name() + ": Cannot modify a read-only dataset");
  // Also throws when DataSet is null, so the lines below may use it. The text has to be current
  // here because the table name can be read from it.
  PrepareQuery(client);
  if (!DataSet->SQLConnection) throw EDatabaseError(Name() + ": Missing SQLConnection property");
  TSQLConnection& conn = *DataSet->SQLConnection;
  Variant ownerData;
  if (BeforeApplyUpdates) BeforeApplyUpdates(*this, ownerData);

  TClientDataSet delta(nullptr, client.Name());
  MakeDelta(client, delta);
  // Inside a caller's transaction nothing is committed or rolled back here; the caller decides,
  // even after errors.
  bool own = !conn.InTransaction();
  if (own) conn.StartTransaction();
  TApplyResult res;
  try {
    std::string table;
    bool aborted = false;
    for (delta.First(); !delta.Eof() && !aborted; delta.Next()) {
      TUpdateKind kind = delta.DeltaKind();
      TRecord* rec = DeltaRecords(delta)[static_cast<size_t>(delta.RecNo() - 1)];
      // Taken before BeforeUpdateRecord can change the delta, to tell below which values changed
      // since.
      std::vector<Variant> before = rec->v;
      TApplyRecordResult rr;
      rr.id = rec->id;
      rr.kind = kind;
      bool applied = false;
      if (BeforeUpdateRecord) BeforeUpdateRecord(*this, client, delta, kind, applied);
      if (!applied) {
        // Worked out once, at the first record that needs it, and used for the rest of the delta.
        if (table.empty()) table = TableNameFor(delta);
        if (table.empty()) throw EDatabaseError(Name() + ": Unable to resolve records. Table name not found");
        for (;;) {
          try {
            ApplyRecord(delta, kind, table);
            applied = true;
            break;
          } catch (const EDatabaseError& e) {
            long code = 0;
            int sqlcode = 0;
            if (auto* fe = dynamic_cast<const EFirebirdError*>(&e)) {
              code = fe->ErrorCode;
              sqlcode = fe->SQLCode;
            } else if (auto* ue = dynamic_cast<const EUpdateError*>(&e)) {
              code = ue->ErrorCode;
              sqlcode = ue->SQLCode;
            }
            auto err = std::make_shared<EUpdateError>(e.what(), code, sqlcode);
            ++res.errorCount;
            // The default answer, which the handler may replace. MaxErrors 0 aborts at the first
            // error, 2 at the third, and -1 sets no limit.
            TResolverResponse response = (MaxErrors != -1 && res.errorCount > MaxErrors) ? rrAbort : rrSkip;
            if (OnUpdateError) OnUpdateError(*this, delta, *err, kind, response);
            if (response == rrApply) {
              --res.errorCount;
              continue;  // the handler corrected the delta: try again
            }
            // Not counted and reported without an error, but the record is not marked as applied
            // either.
            if (response == rrIgnore) {
              --res.errorCount;
              break;
            }
            rr.error = err;
            if (response == rrAbort) aborted = true;
            break;
          }
        }
      }
      if (applied) {
        if (AfterUpdateRecord) AfterUpdateRecord(*this, client, delta, kind);
        rr.applied = true;
        if (Options & poPropagateChanges) {
          for (size_t s = 0; s < rec->v.size() && s < before.size(); ++s) {
            const Variant& now = rec->v[s];
            if (now.IsEmpty()) continue;
            // The type is compared too, so a value that only changed its type still returns to the
            // client.
            if (!(now == before[s]) || now.Type() != before[s].Type()) rr.propagated.emplace_back(static_cast<int>(s), now);
          }
        }
      }
      res.records.push_back(std::move(rr));
    }
    if (own) {
      // One counted error above the limit undoes the whole batch. The entries in res keep their
      // applied marks, so rolledBack has to be read along with them.
      bool tooMany = MaxErrors != -1 && res.errorCount > MaxErrors;
      if (tooMany) {
        conn.Rollback();
        res.rolledBack = true;
      } else {
        conn.Commit();
      }
    }
  } catch (...) {
    // A failed rollback is swallowed so that the caller gets the exception that caused it.
    if (own && conn.InTransaction()) {
      try {
        conn.Rollback();
      } catch (...) {
      }
    }
    throw;
  }
  if (AfterApplyUpdates) AfterApplyUpdates(*this, ownerData);
  return res;
}

}  // namespace vel
