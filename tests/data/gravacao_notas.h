// Datasets saved together for the save tests: a note and its items (the note's key
// from GeraID, relayed to the items through the provider's Tag), and a patient with
// a photo saved inside the patient's save. Every applied record writes its audit row.
#pragma once

#include <string>
#include <vector>

#include "data/u_gera_id.h"
#include "data/u_grava_dados.h"
#include "frame/u_dm.h"
#include "frame/u_mm.h"
#include "platform/core/errors.h"
#include "platform/db/query.h"

namespace vel::test {

// Two small data modules feed GravaDados with linked datasets, each built from query, provider and
// client dataset triplets. A new record is posted with key 0; during the save its provider swaps
// in a generated key and leaves it in Tag, where the dependent dataset's provider picks it up. So
// the parent must be applied before its dependents. The free functions turn a database or a
// dataset into text or a count, so that states can be compared.
constexpr const char* kTabelasNotas[] = {
    "CREATE TABLE NOTA (ID INTEGER NOT NULL PRIMARY KEY, TEXTO VARCHAR(40))",
    "CREATE TABLE NOTA_ITEM (ID INTEGER NOT NULL, ITEM INTEGER NOT NULL, TEXTO VARCHAR(40), PRIMARY KEY (ID, ITEM))"};

// Matches names exactly, and a name in chave that fits no field is ignored. With {"ID", "ITEM"},
// those two fields identify the row while TEXTO is only written.
inline void ChavesNoDelta(TClientDataSet& delta, const std::vector<std::string>& chave) {
  for (TField* f : delta.Fields()) {
    bool k = false;
    for (const std::string& c : chave) k = k || f->FieldName() == c;
    f->SetProviderFlags(k ? pfInUpdate | pfInWhere | pfInKey : pfInUpdate);
  }
}

// One triplet of a data module, wired as the session wires its own.
struct Triplo {
  // Declaration order matters: members are destroyed in reverse, so the dataset goes before its
  // provider and the provider before its query.
  TSQLQuery sql;
  TDataSetProvider dsp;
  TClientDataSet cds;
  // The radical names all three components ("Nota" gives sqlNota, dspNota, cdsNota), so it must be
  // unique within one owner.
  Triplo(TComponent* owner, const std::string& radical, TSQLConnection& con, const std::string& texto,
         const std::string& tabela)
      : sql(owner, "sql" + radical), dsp(owner, "dsp" + radical), cds(owner, "cds" + radical) {
    sql.SQLConnection = &con;
    sql.SetSQL(texto);
    dsp.DataSet = &sql;
    dsp.Options = poPropagateChanges | poAllowCommandText;
    // The table name is captured by copy because the handler outlives the constructor's reference
    // parameter.
    dsp.OnGetTableName = [tabela](TDataSetProvider&, TClientDataSet&, std::string& nome) { nome = tabela; };
    dsp.OnUpdateError = [](TDataSetProvider& s, TClientDataSet& d, EUpdateError& e, TUpdateKind k, TResolverResponse& r) {
      dm().dspUpdateError(s, d, e, k, r);
    };
    // The link to the provider is by name, not by pointer.
    cds.ProviderName = dsp.Name();
  }
  // Takes the provider's single AfterUpdateRecord slot, replacing any handler already there. The
  // login is read as each record is applied, not when this is called.
  void Audita(const std::string& tabela) {
    dsp.AfterUpdateRecord = [tabela](TDataSetProvider&, TClientDataSet&, TClientDataSet& delta, TUpdateKind k) {
      dm().Log(uMM().US_LOGIN, tabela, delta, k);
    };
  }
};

struct Notas : TDataModule {
  Triplo nota, item;
  // The ID = -1 queries supply the columns without rows. Both datasets open here, so the tables
  // must already exist.
  explicit Notas(TComponent* owner)
      : TDataModule(owner, "dmNotas"),
        nota(this, "Nota", dm().Conexao, "SELECT * FROM NOTA WHERE ID = -1", "NOTA"),
        item(this, "Item", dm().Conexao, "SELECT * FROM NOTA_ITEM WHERE ID = -1", "NOTA_ITEM") {
    nota.dsp.BeforeUpdateRecord = [this](TDataSetProvider& p, TClientDataSet&, TClientDataSet& delta, TUpdateKind k, bool&) {
      ChavesNoDelta(delta, {"ID"});
      if (k == ukInsert && delta.FieldByName("ID").AsInteger() == 0) {
        int id = GeraID("NOTA");
        delta.FieldByName("ID").SetNewValue(id);
        // Tag holds one key at a time, so a save should carry a single new note with items: with
        // two, the first note's key would be overwritten.
        p.Tag = id;
      }
    };
    item.dsp.BeforeUpdateRecord = [this](TDataSetProvider&, TClientDataSet&, TClientDataSet& delta, TUpdateKind k, bool&) {
      ChavesNoDelta(delta, {"ID", "ITEM"});
      // If GeraID gave 57, items (0,1) and (0,2) are written as (57,1) and (57,2). Items with a
      // nonzero ID keep it.
      if (k == ukInsert && delta.FieldByName("ID").AsInteger() == 0) delta.FieldByName("ID").SetNewValue(nota.dsp.Tag);
    };
    nota.Audita("NOTA");
    item.Audita("NOTA_ITEM");
    nota.cds.Open();
    item.cds.Open();
  }
  // Static, so it can run before a Notas is constructed; a second run on the same database fails
  // because the tables exist.
  static void CriaTabelas() {
    for (const char* t : kTabelasNotas) dm().Conexao.ExecuteDirect(t);
  }
  // A new note with its items, keys 0 until the save.
  void Nova(const std::string& texto, int itens) {
    nota.cds.Append();
    nota.cds.FieldByName("ID").SetAsInteger(0);
    nota.cds.FieldByName("TEXTO").SetAsString(texto);
    nota.cds.Post();
    for (int i = 1; i <= itens; ++i) {
      item.cds.Append();
      item.cds.FieldByName("ID").SetAsInteger(0);
      item.cds.FieldByName("ITEM").SetAsInteger(i);
      item.cds.FieldByName("TEXTO").SetAsString(texto + " item " + std::to_string(i));
      item.cds.Post();
    }
  }
  // The note comes first in the list because its key must be in Tag when the items are applied.
  int Grava() { return GravaDados({&nota.cds, &item.cds}); }
};

// A patient and the patient's photo: the photo is saved inside the patient's save,
// once the patient's key is known; a photo that fails fails the patient too.
struct PacienteComFoto : TDataModule {
  Triplo paciente, foto;
  // Stays -1 until a patient record is applied, then keeps the last photo save's result.
  int errosFoto = -1;
  explicit PacienteComFoto(TComponent* owner)
      : TDataModule(owner, "dmPacienteFoto"),
        paciente(this, "Paciente", dm().Conexao, "SELECT NMATRICULA, NOME FROM CADSOCIAL WHERE NMATRICULA = -1",
                 "CADSOCIAL"),
        foto(this, "Foto", dm().CnxFoto, "SELECT NMATRICULA, FOTO1 FROM FOTOS WHERE NMATRICULA = -1", "FOTOS") {
    paciente.dsp.BeforeUpdateRecord = [](TDataSetProvider& p, TClientDataSet&, TClientDataSet& delta, TUpdateKind k, bool&) {
      ChavesNoDelta(delta, {"NMATRICULA"});
      if (k == ukInsert && delta.FieldByName("NMATRICULA").AsInteger() == 0) {
        int id = GeraID("CADSOCIAL");
        delta.FieldByName("NMATRICULA").SetNewValue(id);
        p.Tag = id;
      }
    };
    // Does its own audit because Audita would replace this handler and the photo would not be
    // saved.
    paciente.dsp.AfterUpdateRecord = [this](TDataSetProvider&, TClientDataSet&, TClientDataSet& delta, TUpdateKind k) {
      dm().Log(uMM().US_LOGIN, "CADSOCIAL", delta, k);
      errosFoto = GravaDadosFoto({&foto.cds});
      // Throwing carries the photo's failure into the patient's save, which would otherwise go on
      // without it.
      if (errosFoto > 0) throw EDatabaseError("A foto do paciente não foi gravada.");
    };
    foto.dsp.BeforeUpdateRecord = [this](TDataSetProvider&, TClientDataSet&, TClientDataSet& delta, TUpdateKind k, bool&) {
      ChavesNoDelta(delta, {"NMATRICULA"});
      if (k == ukInsert && delta.FieldByName("NMATRICULA").AsInteger() == 0)
        delta.FieldByName("NMATRICULA").SetNewValue(paciente.dsp.Tag);
    };
    foto.Audita("FOTOS");
    paciente.cds.Open();
    foto.cds.Open();
  }
  void Novo(const std::string& nome, const std::string& jpeg) {
    paciente.cds.Append();
    paciente.cds.FieldByName("NMATRICULA").SetAsInteger(0);
    paciente.cds.FieldByName("NOME").SetAsString(nome);
    paciente.cds.Post();
    foto.cds.Append();
    foto.cds.FieldByName("NMATRICULA").SetAsInteger(0);
    foto.cds.FieldByName("FOTO1").SetValue(Variant::FromBlob(jpeg));
    foto.cds.Post();
  }
  // Lists only the patient: the photo follows from the patient's AfterUpdateRecord, so a changed
  // photo with no patient change is not saved.
  int Grava() { return GravaDados({&paciente.cds}); }
};

// The photo of the patients the crash test's child saves.
inline const std::string kFotoFilho("\xFF\xD8\xFF\xE0 foto do filho \xFF\xD9", 21);

// Every row of the query, one line each, for comparing a database before and after.
inline std::string Linhas(const std::string& local, const std::string& sql) {
  // A connection of its own sees what is committed, not the session's pending changes. Rows come
  // in query order, so comparisons need an ORDER BY.
  TSQLConnection c;
  c.DatabaseName = local;
  TSQLQuery q(nullptr, "q");
  q.SQLConnection = &c;
  q.SetSQL(sql);
  q.Open();
  std::string out;
  for (; !q.Eof(); q.Next()) {
    // NULL and empty text stay distinct: 4, NULL and '' give "4|<null>|".
    for (int i = 0; i < q.FieldCount(); ++i)
      out += (i ? "|" : "") + (q.Field(i).IsNull() ? std::string("<null>") : q.Field(i).AsString());
    out += "\n";
  }
  return out;
}

// Reads the first column of the first row without checking for one, so it suits queries such as
// COUNT(*) that return a row.
inline int Conta(const std::string& local, const std::string& sql) {
  TSQLConnection c;
  c.DatabaseName = local;
  TSQLQuery q(nullptr, "q");
  q.SQLConnection = &c;
  q.SetSQL(sql);
  q.Open();
  return q.Field(0).AsInteger();
}

// A dataset's records and change log, as text.
inline std::string Pacote(const TClientDataSet& cds) {
  TDataPacket p = cds.Data();
  if (p.IsEmpty()) return "<vazio>";
  std::string out;
  auto linha = [&out](const char* tipo, const TRecord& r) {
    out += tipo + std::to_string(static_cast<int>(r.status)) + ":";
    for (const Variant& v : r.v) out += (v.IsNull() ? std::string("<null>") : v.AsString()) + "|";
    // Previous values are added only for records that carry them, so an edit shows both its new
    // and old state.
    if (r.old)
      for (const Variant& v : *r.old) out += "old=" + (v.IsNull() ? std::string("<null>") : v.AsString()) + "|";
    out += "\n";
  };
  for (const TRecord& r : p->records) linha("R", r);
  // Deleted records are kept apart from the current ones and are listed last, marked D.
  for (const TRecord& r : p->deleted) linha("D", r);
  return out;
}

}  // namespace vel::test
