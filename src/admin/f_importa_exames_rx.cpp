#include "admin/f_importa_exames_rx.h"

#include "model/u_classe_cadservico.h"
#include "model/u_classe_rx_exame.h"
#include "platform/ui/session.h"

namespace vel {

TfrmImporta_Exames_RX& frmImporta_Exames_RX() { return SessionInstance<TfrmImporta_Exames_RX>(); }

TfrmImporta_Exames_RX::TfrmImporta_Exames_RX(TComponent* owner) : TfrmImporta_Servicos(owner, "frmImporta_Exames_RX") {
  SetCaption(".: Importação de Exames do módulo Raio-X");
}

std::string TfrmImporta_Exames_RX::SQLLista() const { return TRx_exame.Get_SQL(0); }

void TfrmImporta_Exames_RX::AbreServico(TClientDataSet& Servico) {
  Servico.SetCommandText(TCadservico.Get_SQL(4));
  Servico.Params.ParamByName("CD_RAIOX").SetAsInteger(cdsLista.FieldByName("CD_RX_EXAME").AsInteger());
  Servico.Open();
}

void TfrmImporta_Exames_RX::PreencheServico(TClientDataSet& s, bool) {
  s.FieldByName("DE_SERVICO").SetValue(cdsLista.FieldByName("DE_RX_EXAME").Value());
  s.FieldByName("CD_ESPEC").SetValue(cdsLista.FieldByName("CD_ESPEC").Value());
  s.FieldByName("CD_PROCED").SetValue(cdsLista.FieldByName("CD_PROCED").Value());
  s.FieldByName("CD_RAIOX").SetValue(cdsLista.FieldByName("CD_RX_EXAME").Value());
  s.FieldByName("FLG_ATIVO").SetAsString("S");
}

}  // namespace vel
