#include "admin/f_importa_fatura.h"

#include "data/utf8.h"
#include "frame/u_dm.h"
#include "model/u_classe_cadproced.h"
#include "model/u_classe_cadservico.h"
#include "platform/core/errors.h"
#include "platform/ui/layout.h"
#include "platform/ui/session.h"

namespace vel {

TfrmImporta_Fatura& frmImporta_Fatura() { return SessionInstance<TfrmImporta_Fatura>(); }

namespace {

constexpr TLayoutRow kLayout[] = {
    {.Name = "chCodigo", .Parent = "pnBotoes", .Bounds = {10, 11, 200, 20}},
};

// The procedure's code as the service's; a code that is no number stops the run.
int CodigoServico(const std::string& Procedimento) {
  int64_t n = 0;
  const std::string t = Trim(Procedimento);
  if (t.empty() || t.find_first_not_of("0123456789") != std::string::npos || !TryStrToInt64(t, n) || n > 2147483647)
    throw EDatabaseError("Código de procedimento inválido: " + Procedimento);
  return static_cast<int>(n);
}

}  // namespace

TfrmImporta_Fatura::TfrmImporta_Fatura(TComponent* owner) : TfrmImporta_Servicos(owner, "frmImporta_Fatura") {
  SetCaption(".: Importação de Procedimentos ESUS");
  ApplyLayout(*this, kLayout);
}

std::string TfrmImporta_Fatura::SQLLista() const { return TCadproced.Get_SQL(13); }

void TfrmImporta_Fatura::AbreServico(TClientDataSet& Servico) {
  const std::string procedimento = cdsLista.FieldByName("CD_PROCED").AsString();
  Servico.SetCommandText(TCadservico.Get_SQL(2));
  Servico.Params.ParamByName("CD_SERVICO").SetAsInteger(CodigoServico(procedimento));
  Servico.Open();
  if (!Servico.IsEmpty() || chCodigo.Checked()) return;
  // Without the procedure's code as the service's: the service an earlier run made
  // with a generated code, or one made by hand; one the laboratory or X-ray import
  // made for the same procedure is theirs, and keeps its name.
  Tdm& d = dm();
  d.cdsGet_Data.Close();
  d.cdsGet_Data.SetCommandText(
      "SELECT MIN(CD_SERVICO) AS CD_SERVICO FROM CADSERVICO WHERE CD_PROCED = :CD_PROCED AND COALESCE(CD_LABO, 0) = 0 "
      "AND COALESCE(CD_RAIOX, 0) = 0");
  d.cdsGet_Data.Params.ParamByName("CD_PROCED").SetAsString(Trim(procedimento));
  d.cdsGet_Data.OpenSetDataTo(d.cdsGet_Values);
  const Variant achado = d.cdsGet_Values.FieldByName("CD_SERVICO").Value();
  d.cdsGet_Values.Close();
  d.cdsGet_Data.Close();
  if (achado.IsNull()) return;
  Servico.Close();
  Servico.Params.ParamByName("CD_SERVICO").SetValue(achado);
  Servico.Open();
}

void TfrmImporta_Fatura::PreencheServico(TClientDataSet& s, bool Novo) {
  if (Novo && chCodigo.Checked())
    s.FieldByName("CD_SERVICO").SetAsInteger(CodigoServico(cdsLista.FieldByName("CD_PROCED").AsString()));
  s.FieldByName("DE_SERVICO").SetAsString(Utf8Upper(cdsLista.FieldByName("NOME").AsString()));
  s.FieldByName("CD_PROCED").SetValue(cdsLista.FieldByName("CD_PROCED").Value());
  if (TField* f = cdsLista.FindField("DIAS_VIGENCIA")) s.FieldByName("DIAS_VIGENCIA").SetValue(f->Value());
  s.FieldByName("VALOR").SetValue(cdsLista.FieldByName("VALOR").Value());
  s.FieldByName("FLG_ATIVO").SetAsString("S");
}

}  // namespace vel
