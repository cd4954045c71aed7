#include "referrals/f_regula_guias.h"

#include <cmath>

#include "data/u_grava_dados.h"
#include "data/u_mensagens.h"
#include "data/utf8.h"
#include "frame/f_pesquisa_simples.h"
#include "frame/u_dm.h"
#include "frame/u_dm_velantrio.h"
#include "frame/u_registro_telas.h"
#include "model/u_classe_dadosmunicipios.h"
#include "model/u_classe_enca_historico.h"
#include "model/u_classe_enca_proced.h"
#include "model/u_classe_encaminhamento.h"
#include "platform/core/errors.h"
#include "platform/ui/layout.h"
#include "referrals/u_regulacao.h"

namespace vel {

TfrmRegula_Guias& frmRegula_Guias() { return SessionInstance<TfrmRegula_Guias>(); }

namespace {

constexpr TLayoutRow kLayout[] = {
    {.Name = "frmRegula_Guias", .Bounds = {0, 0, 760, 600}, .Caption = ".: Regulação de Solicitações"},
    {.Name = "gbDetalhes", .Align = alTop, .Height = 118},
    {.Name = "lbGuia", .Parent = "gbDetalhes", .Bounds = {8, 4, 80, 17}},
    {.Name = "edGuia", .Parent = "gbDetalhes", .Bounds = {8, 22, 90, 24}},
    {.Name = "lbPaciente", .Parent = "gbDetalhes", .Bounds = {106, 4, 200, 17}},
    {.Name = "edPaciente", .Parent = "gbDetalhes", .Bounds = {106, 22, 330, 24}},
    {.Name = "lbMed_Solicitante", .Parent = "gbDetalhes", .Bounds = {444, 4, 200, 17}},
    {.Name = "edMed_Solicitante", .Parent = "gbDetalhes", .Bounds = {444, 22, 290, 24}},
    {.Name = "lbTipo", .Parent = "gbDetalhes", .Bounds = {8, 50, 200, 17}},
    {.Name = "edTipo", .Parent = "gbDetalhes", .Bounds = {8, 68, 428, 24}},
    {.Name = "lbVagaPrioridade", .Parent = "gbDetalhes", .Bounds = {444, 50, 200, 17}},
    {.Name = "edVagaPrioridade", .Parent = "gbDetalhes", .Bounds = {444, 68, 290, 24}},
    {.Name = "pnBotoes", .Align = alBottom, .Height = 44},
    {.Name = "btnOk", .Parent = "pnBotoes", .Bounds = {540, 7, 100, 30}, .ScreenMask = "Aguarde..."},
    {.Name = "btnCancelar", .Parent = "pnBotoes", .Bounds = {646, 7, 100, 30}, .ModalResult = mrCancel},
    {.Name = "pgcRegulacao", .Align = alClient},
    {.Name = "tsHistorico", .Parent = "pgcRegulacao"},
    {.Name = "lbStatus", .Parent = "tsHistorico", .Bounds = {8, 6, 200, 17}},
    {.Name = "edID_ENCA_STATUS", .Parent = "tsHistorico", .Bounds = {8, 24, 70, 24}},
    {.Name = "btnBusca_Status", .Parent = "tsHistorico", .Bounds = {80, 24, 24, 24}},
    {.Name = "dbeDE_ENCA_STATUS", .Parent = "tsHistorico", .Bounds = {108, 24, 420, 24}},
    {.Name = "btnCotas", .Parent = "tsHistorico", .Bounds = {600, 20, 130, 30}},
    {.Name = "lbDataAgendada", .Parent = "tsHistorico", .Bounds = {8, 54, 120, 17}},
    {.Name = "dbeDATA_AGENDADA", .Parent = "tsHistorico", .Bounds = {8, 72, 120, 24}},
    {.Name = "lbHoraAgendada", .Parent = "tsHistorico", .Bounds = {136, 54, 60, 17}},
    {.Name = "dbeHORA_AGENDADA", .Parent = "tsHistorico", .Bounds = {136, 72, 60, 24}},
    {.Name = "lbMedicoAgendado", .Parent = "tsHistorico", .Bounds = {204, 54, 200, 17}},
    {.Name = "dbeMEDICO_AGENDADO", .Parent = "tsHistorico", .Bounds = {204, 72, 360, 24}},
    {.Name = "btnBusca_Medico_Agendado", .Parent = "tsHistorico", .Bounds = {566, 72, 24, 24}},
    {.Name = "lbHistorico", .Parent = "tsHistorico", .Bounds = {8, 102, 200, 17}},
    {.Name = "mmHistorico", .Parent = "tsHistorico", .Bounds = {8, 120, 722, 70}},
    {.Name = "dbgHistorico", .Parent = "tsHistorico", .Bounds = {8, 198, 722, 180}},
};

constexpr TColumnRow kHistorico[] = {
    {.Field = "DT_HISTORICO", .Title = "Data", .Width = 85},
    {.Field = "HORA_HISTORICO", .Title = "Hora", .Width = 60},
    {.Field = "USUARIO", .Title = "Usuário", .Width = 130},
    {.Field = "COMENTARIO", .Title = "Histórico", .Width = 420},
};

}  // namespace

TfrmRegula_Guias::TfrmRegula_Guias(TComponent* owner) : TForm(owner, "frmRegula_Guias") {
  ApplyLayout(*this, kLayout);
  SetBorderStyle(bsDialog);
  pgcRegulacao.SetShowTabs(true);
  for (TEdit* e : {&edGuia, &edPaciente, &edMed_Solicitante, &edTipo, &edVagaPrioridade}) {
    e->SetReadOnly(true);
    e->SetTabStop(false);
  }
  TdmVel& v = dmVel();
  dsEnc.SetDataSet(&v.cdsEnc);
  dsEncHis.SetDataSet(&v.cdsEncHis);
  dsEncHis.AutoEdit = false;
  edID_ENCA_STATUS.SetDataSource(&dsEnc);
  edID_ENCA_STATUS.SetDataField("ID_ENCA_STATUS");
  dbeDE_ENCA_STATUS.SetDataSource(&dsEnc);
  dbeDE_ENCA_STATUS.SetDataField("DE_ENCA_STATUS");
  dbeDE_ENCA_STATUS.SetReadOnly(true);
  dbeDE_ENCA_STATUS.SetTabStop(false);
  dbeDATA_AGENDADA.SetDataSource(&dsEnc);
  dbeDATA_AGENDADA.SetDataField("DATA_AGENDADA");
  dbeHORA_AGENDADA.SetDataSource(&dsEnc);
  dbeHORA_AGENDADA.SetDataField("HORA_AGENDADA");
  dbeHORA_AGENDADA.SetEditMask("99:99;1;_");
  dbeMEDICO_AGENDADO.SetDataSource(&dsEnc);
  dbeMEDICO_AGENDADO.SetDataField("MEDICO_AGENDADO");
  dbeMEDICO_AGENDADO.SetCharCase(ecUpperCase);
  dbeMEDICO_AGENDADO.SetMaxLength(40);
  dbgHistorico.SetDataSource(&dsEncHis);
  dbgHistorico.SetReadOnly(true);
  AddColumns(dbgHistorico, kHistorico);
  btnOk.OnClick = Handler(this, &TfrmRegula_Guias::btnOkClick);
  btnBusca_Status.OnClick = Handler(this, &TfrmRegula_Guias::btnBusca_StatusClick);
  btnCotas.OnClick = Handler(this, &TfrmRegula_Guias::btnCotasClick);
  btnBusca_Medico_Agendado.OnClick = Handler(this, &TfrmRegula_Guias::btnBusca_Medico_AgendadoClick);
  OnShow = [this](TForm&) { UniFormShow(); };
  OnClose = [this](TForm&, TCloseAction&) { Fecha(); };
}

TfrmRegula_Guias::~TfrmRegula_Guias() = default;

void TfrmRegula_Guias::UniFormShow() {
  Tdm& d = dm();
  d.cdsGet_Values.Close();
  d.cdsGet_Values.SetCommandText(TDadosMunicipios.Get_SQL(1));
  d.cdsGet_Values.Open();
  TField* inicial = d.cdsGet_Values.IsEmpty() ? nullptr : d.cdsGet_Values.FindField("ID_ENCA_STATUS_INICIAL");
  Status_Inicial = inicial && !inicial->IsNull() ? Trim(inicial->AsString()) : std::string();
  TField* agendada = d.cdsGet_Values.IsEmpty() ? nullptr : d.cdsGet_Values.FindField("ID_STATUS_GUIA_AGENDADA");
  Status_Agendada = agendada && !agendada->IsNull() ? Trim(agendada->AsString()) : std::string();
  d.cdsGet_Values.Close();
  TdmVel& v = dmVel();
  auto abre = [this](TClientDataSet& c, const std::string& sql) {
    c.Close();
    c.SetCommandText(sql);
    c.Params.ParamByName("ID_GUIA_ENCA").SetAsInteger(ID_GUIA);
    c.Open();
  };
  // A referral being saved elsewhere may fail the first read: once more.
  try {
    abre(v.cdsEnc, TEncaminhamento.Get_SQL(2));
  } catch (const EAbort&) {
    throw;
  } catch (const std::exception&) {
    abre(v.cdsEnc, TEncaminhamento.Get_SQL(2));
  }
  abre(v.cdsProEnc, TEnca_proced.Get_SQL(2));
  if (v.cdsEnc.IsEmpty()) {
    Mensagem("Guia " + std::to_string(ID_GUIA) + " não encontrada!", 1);
    return;
  }
  statusGravado_ = v.cdsEnc.FieldByName("ID_ENCA_STATUS").Value();
  TField* de = v.cdsEnc.FindField("DE_ENCA_STATUS");
  descricaoGravada_ = de && !de->IsNull() ? Trim(de->AsString()) : std::string();
  v.cdsEnc.Edit();
  v.cdsEnc.FieldByName("ID_ENCA_STATUS").Clear();
  if (de) de->Clear();
  v.cdsEnc.FieldByName("FLG_REGULADO").SetAsString("S");
  v.cdsEnc.FieldByName("DT_REGULADO").SetAsDateTime(std::floor(Date()));
  abre(v.cdsEncHis, TEnca_historico.Get_SQL(3));
  pgcRegulacao.SetActivePage(&tsHistorico);
  edID_ENCA_STATUS.SetFocus();
}

void TfrmRegula_Guias::btnBusca_StatusClick() {
  TClientDataSet& enc = dmVel().cdsEnc;
  if (enc.State() != dsEdit) return;
  edID_ENCA_STATUS.SetFocus();
  PesquisaCampo("Status da Solicitação", "ENCA_STATUS", "ID_ENCA_STATUS", "DE_ENCA_STATUS",
                enc.FieldByName("ID_ENCA_STATUS"));
  btnOk.SetFocus();
}

void TfrmRegula_Guias::btnCotasClick() {
  TClientDataSet& enc = dmVel().cdsEnc;
  if (!enc.Active() || enc.IsEmpty()) return;
  TField& destino = enc.FieldByName("CD_DESTINO");
  if (destino.IsNull() || Trim(destino.AsString()).empty()) return;
  TPedidoTela p{"", "frmSolicitacoes_Resumo_Mensal", 0};
  p.Com("pLocal", destino.Value()).Com("pDataBase", enc.FieldByName("DT_GUIA_ENCA").Value());
  AbreTela(std::move(p), "Resumo Mensal");
}

void TfrmRegula_Guias::btnBusca_Medico_AgendadoClick() {
  TClientDataSet& enc = dmVel().cdsEnc;
  if (enc.State() != dsEdit) return;
  dbeMEDICO_AGENDADO.SetFocus();
  TPedidoTela p{"", "frmPesq_Profissional_Generica", 0};
  p.Com("UNIDADE", Variant("T"));
  const TResultadoTela r = AbreTela(std::move(p), "Pesquisa de Profissionais");
  if (r.ModalResult == mrOk && !r.Valor("NOME").IsNull())
    enc.FieldByName("MEDICO_AGENDADO").SetAsString(Utf8Left(Trim(r.Valor("NOME").AsString()), 40));
}

void TfrmRegula_Guias::btnOkClick() {
  TdmVel& v = dmVel();
  TClientDataSet& enc = v.cdsEnc;
  if (!enc.Active() || enc.IsEmpty()) return;
  TField& status = enc.FieldByName("ID_ENCA_STATUS");
  const std::string nova = status.IsNull() ? std::string() : Trim(status.AsString());
  if (nova.empty()) {
    Mensagem("Informe a nova situação da solicitação!", 2);
    edID_ENCA_STATUS.SetFocus();
    return;
  }
  if (!Status_Inicial.empty() && nova == Status_Inicial) {
    Mensagem("Esta situação não é permitida!", 2);
    edID_ENCA_STATUS.SetFocus();
    return;
  }
  if (!statusGravado_.IsNull() && Trim(statusGravado_.AsString()) == nova) {
    Mensagem("Informe a nova situação da solicitação!", 2);
    edID_ENCA_STATUS.SetFocus();
    return;
  }
  // A scheduled referral carries its schedule: nothing else books it later.
  if (!Status_Agendada.empty() && nova == Status_Agendada) {
    auto vazio = [&](const char* campo) {
      TField& f = enc.FieldByName(campo);
      return f.IsNull() || Trim(f.AsString()).empty();
    };
    struct TFalta {
      const char* campo;
      const char* mensagem;
      TControl* foco;
    };
    for (const TFalta& f : {TFalta{"DATA_AGENDADA", "Informe a data agendada!", &dbeDATA_AGENDADA},
                            TFalta{"HORA_AGENDADA", "Informe a hora agendada!", &dbeHORA_AGENDADA},
                            TFalta{"MEDICO_AGENDADO", "Informe o profissional agendado!", &dbeMEDICO_AGENDADO}})
      if (vazio(f.campo)) {
        Mensagem(f.mensagem, 2);
        f.foco->SetFocus();
        return;
      }
    TField& pedida = enc.FieldByName("DT_GUIA_ENCA");
    if (!pedida.IsNull() && std::floor(enc.FieldByName("DATA_AGENDADA").AsDateTime()) < std::floor(pedida.AsDateTime())) {
      Mensagem("A Data Agendada não pode ser menor que a Data da Solicitação!", 2);
      dbeDATA_AGENDADA.SetFocus();
      return;
    }
  }
  TField* de = enc.FindField("DE_ENCA_STATUS");
  const std::string descricao = de && !de->IsNull() ? Trim(de->AsString()) : std::string();
  TClientDataSet& his = v.cdsEncHis;
  // A history row that cannot be made fails the regulation: the change is never
  // stored without its record.
  try {
    his.Append();
    his.FieldByName("COMENTARIO").SetAsString(Utf8Left(ComentarioRegulacao(descricaoGravada_, descricao), 300));
    his.Post();
    const std::string obs = Trim(mmHistorico.Text());
    if (!obs.empty()) {
      his.Append();
      his.FieldByName("COMENTARIO").SetAsString(Utf8Left(obs, 300));
      his.Post();
    }
    if (enc.State() == dsEdit || enc.State() == dsInsert) enc.Post();
  } catch (...) {
    if (his.State() == dsInsert) his.Cancel();
    // Back to the rows that were stored: the next OK makes them again.
    while (his.ChangeCount() > 0) his.CancelUpdates();
    if (enc.State() == dsBrowse && enc.ChangeCount() > 0) enc.Edit();
    throw;
  }
  if (GravaDados({&enc, &his}) != 0) {
    // The referral back in edit with the user's status, the history as stored.
    his.CancelUpdates();
    if (enc.State() == dsBrowse) enc.Edit();
    return;
  }
  Mensagem("Operação realizada com sucesso!", 2);
  SetModalResult(mrOk);
}

void TfrmRegula_Guias::Fecha() {
  TdmVel& v = dmVel();
  for (TClientDataSet* c : {&v.cdsEnc, &v.cdsEncBlob, &v.cdsEncHis, &v.cdsProEnc}) {
    if (c->State() == dsEdit || c->State() == dsInsert) c->Cancel();
    c->Close();
  }
}

}  // namespace vel
