#include "data/u_classe_base.h"

#include "data/u_mensagens.h"

#include "platform/db/clientdataset.h"
#include "platform/report/dataset_pipeline.h"
#include "platform/text/encoding.h"

namespace vel {

const TCampo* TClasse_Base::Linha(std::string_view campo) const {
  for (const TCampo& c : Campos())
    if (c.campo == campo) return &c;
  return nullptr;
}

namespace {
// The engine reports names in ASCII capitals; others take the whole mapping.
std::string NomeMaiusculo(std::string_view s) {
  std::string r(s);
  for (char& c : r) {
    if (static_cast<unsigned char>(c) >= 0x80) return Utf8Upper(s);
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 32);
  }
  return r;
}
}  // namespace

void TClasse_Base::SetFieldsProperties(TDataSet& CDS) const {
  TJuncoes juncoes = Juncoes();
  for (TField* f : CDS.Fields()) {
    std::string name = NomeMaiusculo(f->FieldName());
    const TJuncao* j = nullptr;
    for (const TJuncao& x : juncoes)
      if (x.campo == name) j = &x;
    if (j && j->classe) j->classe->SetFieldProperty(CDS, name, std::string(j->campoOrigem));
    else SetFieldProperty(CDS, name, name);
  }
}

void TClasse_Base::SetFieldProperty(TDataSet& CDS, const std::string& strFieldName,
                                    const std::string& strLookupField) const {
  const TCampo* c = Linha(strLookupField);
  if (!c) return;
  TField* f = CDS.FindField(strFieldName);
  if (!f) return;
  f->Props.DisplayLabel = c->Rotulo();
  f->Props.EditMask = c->mascara;
  f->Props.CustomConstraint = c->restricao;
  f->Props.ConstraintErrorMessage = c->mensagem;
  f->Props.Required = c->obrigatorio;
  f->Props.DefaultExpression = c->padrao;
  if (c->tamanho > 0 && f->DataType() == ftString) f->Size = c->tamanho;
  if (IsNumericType(f->DataType())) f->Props.DisplayFormat = c->formato;
}

void TClasse_Base::SetProviderFlags(TDataSet& sqlDS) const {
  for (TField* f : sqlDS.Fields()) f->SetProviderFlags(pfInUpdate);
  for (std::string_view k : Chave()) sqlDS.FieldByName(k).SetProviderFlags(pfInUpdate | pfInWhere | pfInKey);
  for (std::string_view n : SemFlag()) sqlDS.FieldByName(n).SetProviderFlags(0);
  for (std::string_view n : SemFlagSeHouver())
    if (TField* f = sqlDS.FindField(n)) f->SetProviderFlags(0);
}

std::string TClasse_Base::Get_SQLRel(Variant&) const { return {}; }

void TClasse_Base::AddFields(TDataSet& CDS) {
  CDS.UpdateFieldDefs();
  for (const TFieldDef& d : CDS.FieldDefs)
    if (d.Kind == fkData && !CDS.FindField(d.Name)) CDS.CreateField(d);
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
  f.Active = true;
  CDS.AggregatesActive = true;
}

void TClasse_Base::AddDisplayFormat(TDataSet& CDS, const std::string& FieldName, const std::string& Mask, bool Currency) {
  TField* f = CDS.FindField(FieldName);
  if (!f) return;
  TFieldType t = f->DataType();
  if (t != ftFloat && t != ftCurrency && t != ftBCD && t != ftFMTBcd) return;
  f->Props.DisplayFormat = Mask;
  f->Props.Currency = Currency;
}

void TClasse_Base::AddFields_DBPipeline(report::DataSetPipeline& DBPipe) { DBPipe.SetDataSet(DBPipe.DataSet()); }

void TClasse_Base::Tratar_Erro(const std::string& Msg) { Mensagem(Msg, 1); }

std::string TClasse_Base::FiltroSQL(const std::string& SQL) { return SQL.empty() ? SQL + " WHERE" : SQL + " AND"; }

}  // namespace vel
