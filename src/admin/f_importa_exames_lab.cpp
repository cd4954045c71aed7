#include "admin/f_importa_exames_lab.h"

#include "data/utf8.h"
#include "frame/u_dm.h"
#include "model/u_classe_cadservico.h"
#include "model/u_classe_ex_itens.h"
#include "model/u_classe_exames.h"
#include "platform/ui/session.h"

namespace vel {

TfrmImporta_Exames_Lab& frmImporta_Exames_Lab() { return SessionInstance<TfrmImporta_Exames_Lab>(); }

TfrmImporta_Exames_Lab::TfrmImporta_Exames_Lab(TComponent* owner) : TfrmImporta_Servicos(owner, "frmImporta_Exames_Lab") {
  SetCaption(".: Importação de Exames do módulo Laboratório");
}

std::string TfrmImporta_Exames_Lab::SQLLista() const { return TExames.Get_SQL(8); }

void TfrmImporta_Exames_Lab::AbreServico(TClientDataSet& Servico) {
  Servico.SetCommandText(TCadservico.Get_SQL(3));
  Servico.Params.ParamByName("CD_LABO").SetAsInteger(cdsLista.FieldByName("CD_EXAME").AsInteger());
  Servico.Open();
}

void TfrmImporta_Exames_Lab::PreencheServico(TClientDataSet& s, bool) {
  s.FieldByName("DE_SERVICO").SetValue(cdsLista.FieldByName("EXAME").Value());
  s.FieldByName("CD_ESPEC").SetValue(cdsLista.FieldByName("CD_ESPEC").Value());
  s.FieldByName("CD_PROCED").SetValue(cdsLista.FieldByName("CD_PROCED").Value());
  s.FieldByName("CD_LABO").SetValue(cdsLista.FieldByName("CD_EXAME").Value());
  s.FieldByName("DIAS_VIGENCIA").SetValue(cdsLista.FieldByName("DIAS_VIGENCIA").Value());
  s.FieldByName("VALOR").SetValue(cdsLista.FieldByName("VALOR").Value());
  s.FieldByName("FLG_ATIVO").SetAsString("S");
}

// One item per component, -1, -2 ... in their print order, under the key the save
// gives the service; an existing service keeps its items.
void TfrmImporta_Exames_Lab::PreencheItens(bool Novo) {
  if (!Novo) return;
  Tdm& d = dm();
  d.cdsGet_Data.Close();
  d.cdsGet_Data.SetCommandText(TEx_itens.Get_SQL(2));
  d.cdsGet_Data.Params.ParamByName("CD_EXAME").SetValue(cdsLista.FieldByName("CD_EXAME").Value());
  cdsItens.Close();
  d.cdsGet_Data.OpenSetDataTo(cdsItens);
  d.cdsGet_Data.Close();
  cdsItens.SetIndexFieldNames("FLAG_ORDIMP;CD_ITEM_EXAME");
  int n = 0;
  for (cdsItens.First(); !cdsItens.Eof(); cdsItens.Next()) {
    cdsItServico.Append();
    cdsItServico.FieldByName("CD_SERVICO").SetAsInteger(0);
    cdsItServico.FieldByName("CD_ITEM").SetAsInteger(-(++n));
    cdsItServico.FieldByName("DE_ITEM").SetAsString(Utf8Upper(cdsItens.FieldByName("EXAME").AsString()));
    cdsItServico.Post();
  }
}

}  // namespace vel
