/*
 * Applies the static field rows of a table class to the fields of a dataset, and creates the data,
 * calculated and aggregate fields those datasets need. SetFieldsProperties picks the class that
 * owns each column and calls its SetFieldProperty, which finds the row through an index shared by
 * all threads and built on first use. The static helpers leave a field that already exists as it
 * is, so they can be called again on the same dataset.
 */
#include "data/u_classe_base.h"

#include <map>
#include <memory>
#include <mutex>
#include <shared_mutex>
#include <utility>
#include <vector>

#include "data/u_mensagens.h"

#include "platform/core/name_index.h"
#include "platform/db/clientdataset.h"
#include "platform/report/dataset_pipeline.h"
#include "platform/text/encoding.h"

namespace vel {

namespace {

// A class's field table found by name, with its texts kept once per process: the
// datasets of every session take the same rows. Keyed by the table itself (the
// rows are static, so their address names them for the life of the process).
struct LinhaPronta {
  const TCampo* campo;
  TSharedText rotulo, mascara, restricao, mensagem, padrao, formato;
};
struct TabelaPronta {
  // Positions here match those of the class's own table, which lets porNome be built from the
  // table and then used on these rows.
  std::vector<LinhaPronta> linhas;  // in the table's order
  NameIndex<false> porNome;         // the first row of a name counts, as in the table's order
  const LinhaPronta* Acha(std::string_view campo) const {
    const int i = porNome.Find(campo, [this](size_t k) { return linhas[k].campo->campo; });
    return i < 0 ? nullptr : &linhas[static_cast<size_t>(i)];
  }
};

const TabelaPronta& Pronta(TCampos campos) {
  using Chave = std::pair<const TCampo*, size_t>;
  // A dataset's fields take their rows one after the other from one table.
  thread_local Chave ultima{nullptr, 0};
  // Consecutive lookups in the same table return from here without taking the lock. The pointer
  // stays good because entries are never erased from the map.
  thread_local const TabelaPronta* ultimaTabela = nullptr;
  const Chave chave{campos.data(), campos.size()};
  if (ultimaTabela && chave == ultima) return *ultimaTabela;
  static std::shared_mutex mu;
  static auto* tabelas = new std::map<Chave, std::unique_ptr<const TabelaPronta>>();  // lives to the end
  const TabelaPronta* achada = nullptr;
  {
    std::shared_lock lock(mu);
    if (auto it = tabelas->find(chave); it != tabelas->end()) achada = it->second.get();
  }
  // The table is built outside the lock, so two threads may build the same one. emplace keeps the
  // first and returns it to both; the later copy is discarded.
  if (!achada) {
    auto t = std::make_unique<TabelaPronta>();
    t->linhas.reserve(campos.size());
    for (const TCampo& c : campos)
      t->linhas.push_back(LinhaPronta{&c, TSharedText(c.Rotulo()), TSharedText(c.mascara), TSharedText(c.restricao),
                                      TSharedText(c.mensagem), TSharedText(c.padrao), TSharedText(c.formato)});
    t->porNome.Build(campos.size(), [&](size_t k) { return campos[k].campo; });
    std::unique_lock lock(mu);
    achada = tabelas->emplace(chave, std::move(t)).first->second.get();
  }
  ultima = chave;
  ultimaTabela = achada;
  return *achada;
}

const LinhaPronta* AchaLinha(TCampos campos, std::string_view campo) {
  if (campos.empty()) return nullptr;
  return Pronta(campos).Acha(campo);
}

}  // namespace

const TCampo* TClasse_Base::Linha(std::string_view campo) const {
  const LinhaPronta* l = AchaLinha(Campos(), campo);
  return l ? l->campo : nullptr;
}

namespace {
// The engine reports names in ASCII capitals, which fit the buffer as they are;
// others take the whole mapping.
class NomeMaiusculo {
 public:
  explicit NomeMaiusculo(std::string_view s) {
    if (s.size() <= sizeof(buf_)) {
      size_t i = 0;
      for (; i < s.size(); ++i) {
        const char c = s[i];
        // One byte outside ASCII leaves i short of the size, so the partly filled buffer is
        // abandoned and Utf8Upper maps the whole name from the start. Names over 64 bytes go the
        // same way.
        if (static_cast<unsigned char>(c) >= 0x80) break;
        buf_[i] = c >= 'a' && c <= 'z' ? static_cast<char>(c - 32) : c;
      }
      if (i == s.size()) {
        nome_ = {buf_, s.size()};
        return;
      }
    }
    outro_ = Utf8Upper(s);
    nome_ = outro_;
  }
  // nome_ may point into this object's own buf_, so a copy would keep viewing the original's
  // buffer.
  NomeMaiusculo(const NomeMaiusculo&) = delete;
  NomeMaiusculo& operator=(const NomeMaiusculo&) = delete;
  std::string_view operator*() const { return nome_; }

 private:
  char buf_[64];
  std::string outro_;
  std::string_view nome_;
};
}  // namespace

void TClasse_Base::SetFieldsProperties(TDataSet& CDS) const {
  TJuncoes juncoes = Juncoes();
  for (TField* f : CDS.Fields()) {
    const NomeMaiusculo name(f->FieldName());
    const TJuncao* j = nullptr;
    // The loop does not stop at a match, so the last row naming a column wins, unlike the field
    // table, where the first counts.
    for (const TJuncao& x : juncoes)
      if (x.campo == *name) j = &x;
    // The call goes through the owning class, so its override of SetFieldProperty applies too. A
    // join row without a class falls back to this class's table, under the column's own name.
    if (j && j->classe) j->classe->SetFieldProperty(*f, j->campoOrigem);
    else SetFieldProperty(*f, *name);
  }
}

void TClasse_Base::SetFieldProperty(TDataSet& CDS, std::string_view strFieldName, std::string_view strLookupField) const {
  if (TField* f = CDS.FindField(strFieldName)) SetFieldProperty(*f, strLookupField);
}

void TClasse_Base::SetFieldProperty(TField& f, std::string_view strLookupField) const {
  const LinhaPronta* l = AchaLinha(Campos(), strLookupField);
  if (!l) return;
  const TCampo* c = l->campo;
  // Once a row is found its texts are assigned even when empty, so a row without a mask clears a
  // mask set earlier. Size is the exception: 0 leaves it alone. A name without a row has already
  // returned with nothing changed.
  f.Props.DisplayLabel = l->rotulo;
  f.Props.EditMask = l->mascara;
  f.Props.CustomConstraint = l->restricao;
  f.Props.ConstraintErrorMessage = l->mensagem;
  f.Props.Required = c->obrigatorio;
  f.Props.DefaultExpression = l->padrao;
  if (c->tamanho > 0 && f.DataType() == ftString) f.Size = c->tamanho;
  if (IsNumericType(f.DataType())) f.Props.DisplayFormat = l->formato;
}

void TClasse_Base::SetProviderFlags(TDataSet& sqlDS) const {
  // The order matters because each step overwrites the one before: all fields start as updatable,
  // the key columns gain their flags, and the excluded columns end at 0. A column in both Chave
  // and SemFlag would therefore lose its key flags.
  for (TField* f : sqlDS.Fields()) f->SetProviderFlags(pfInUpdate);
  for (std::string_view k : Chave()) sqlDS.FieldByName(k).SetProviderFlags(pfInUpdate | pfInWhere | pfInKey);
  for (std::string_view n : SemFlag()) sqlDS.FieldByName(n).SetProviderFlags(0);
  for (std::string_view n : SemFlagSeHouver())
    if (TField* f = sqlDS.FindField(n)) f->SetProviderFlags(0);
}

std::string TClasse_Base::Get_SQLRel(Variant&) const { return {}; }

void TClasse_Base::AddFields(TDataSet& CDS) {
  CDS.UpdateFieldDefs();
  // Fields made here before follow the structure's order: the field at the
  // definition's place is tried before a search.
  const std::vector<TField*>& campos = CDS.Fields();
  for (size_t i = 0; i < CDS.FieldDefs.size(); ++i) {
    const TFieldDef& d = CDS.FieldDefs[i];
    // Only data fields are created from the definitions; calculated and aggregate ones have their
    // own helpers.
    if (d.Kind != fkData) continue;
    // With fields A, B and definitions A, B, C, the first two match by position, and only C needs
    // a search before it is created.
    if (i < campos.size() && SameNameText(campos[i]->FieldName(), d.Name)) continue;
    if (!CDS.FindField(d.Name)) CDS.CreateField(d);
  }
}

void TClasse_Base::AddFieldsCalculated(TDataSet& CDS, const std::string& FieldName, TFieldType FieldType, int Size) {
  if (CDS.FindField(FieldName)) return;
  TFieldDef d;
  d.Name = FieldName;
  d.Kind = fkInternalCalc;
  d.Props.DisplayLabel = FieldName;
  switch (FieldType) {
    case ftString:
    case ftInteger:
    case ftBoolean:
    case ftDateTime: d.DataType = FieldType; break;
    case ftFloat:
      d.DataType = ftFloat;
      d.Precision = 15;
      d.Props.DisplayFormat = "#,0.00";
      break;
    // A currency is stored as a float and differs from ftFloat only in its Currency property.
    case ftCurrency:
      d.DataType = ftFloat;
      d.Precision = 15;
      d.Props.DisplayFormat = "#,0.00";
      d.Props.Currency = true;
      break;
    case ftBCD:
      d.DataType = ftBCD;
      d.Precision = 18;
      d.Scale = 4;
      d.Props.DisplayFormat = "#,0.00";
      break;
    default: d.DataType = FieldType; break;
  }
  // Zero or a negative size keeps the definition's default.
  if (Size > 0) d.Size = Size;
  CDS.CreateField(d);
}

void TClasse_Base::AddFieldsAggregates(TClientDataSet& CDS, const std::string& FieldName, const std::string& Expressao,
                                       const std::string& Mascara, bool ValorMonetario, int Precision) {
  if (CDS.FindField(FieldName)) return;
  TFieldDef d;
  d.Name = FieldName;
  d.Kind = fkAggregate;
  d.DataType = ftFloat;
  d.Precision = Precision;
  d.Props.DisplayLabel = FieldName;
  d.Props.DisplayFormat = Mascara;
  d.Props.Currency = ValorMonetario;
  d.Props.DefaultExpression = "0";
  TField& f = CDS.CreateField(d);
  f.Expression = Expressao;
  // The field and the dataset each have a switch for aggregates, and both are turned on here.
  f.Active = true;
  CDS.AggregatesActive = true;
}

void TClasse_Base::AddDisplayFormat(TDataSet& CDS, const std::string& FieldName, const std::string& Mask, bool Currency) {
  TField* f = CDS.FindField(FieldName);
  if (!f) return;
  TFieldType t = f->DataType();
  // Masks go only to fields with fractional types; an integer or text field is left unchanged, as
  // is a missing name.
  if (t != ftFloat && t != ftCurrency && t != ftBCD && t != ftFMTBcd) return;
  f->Props.DisplayFormat = Mask;
  f->Props.Currency = Currency;
}

void TClasse_Base::AddFields_DBPipeline(report::DataSetPipeline& DBPipe) { DBPipe.SetDataSet(DBPipe.DataSet()); }

void TClasse_Base::Tratar_Erro(const std::string& Msg) { Mensagem(Msg, 1); }

// SQL is the filter gathered so far: "" gives " WHERE", and " WHERE A = 1" gives " WHERE A = 1
// AND". The caller appends its condition, with a leading space, after either.
std::string TClasse_Base::FiltroSQL(const std::string& SQL) { return SQL.empty() ? SQL + " WHERE" : SQL + " AND"; }

}  // namespace vel
