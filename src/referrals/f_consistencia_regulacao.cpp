#include "referrals/f_consistencia_regulacao.h"

#include <cmath>

#include "data/u_funcoes_data.h"
#include "data/u_mensagens.h"
#include "data/u_trata_erro.h"
#include "data/utf8.h"
#include "frame/u_dm.h"
#include "platform/core/errors.h"
#include "platform/text/format.h"
#include "platform/ui/layout.h"
#include "referrals/u_regulacao.h"

namespace vel {

TfrmConsistencia_Regulacao& frmConsistencia_Regulacao() { return SessionInstance<TfrmConsistencia_Regulacao>(); }

namespace {

constexpr TLayoutRow kLayout[] = {
    {.Name = "frmConsistencia_Regulacao", .Bounds = {0, 0, 620, 480}, .Caption = ".: Consistir Guias Reguladas"},
    {.Name = "pnTopo", .Align = alTop, .Height = 64},
    {.Name = "lbStatus", .Parent = "pnTopo", .Bounds = {8, 8, 170, 17}},
    {.Name = "lblStatus_Agendada", .Parent = "pnTopo", .Bounds = {180, 8, 100, 17}, .FontBold = true},
    {.Name = "lbData", .Parent = "pnTopo", .Bounds = {8, 36, 160, 17}},
    {.Name = "edDATA", .Parent = "pnTopo", .Bounds = {170, 32, 100, 24}},
    {.Name = "btnVerificar", .Parent = "pnTopo", .Bounds = {280, 30, 100, 28}, .ScreenMask = "Aguarde..."},
    {.Name = "pnBotoes", .Align = alBottom, .Height = 44},
    {.Name = "btnCorrigir", .Parent = "pnBotoes", .Bounds = {400, 7, 100, 30}, .ScreenMask = "Aguarde..."},
    {.Name = "btnFechar", .Parent = "pnBotoes", .Bounds = {506, 7, 100, 30}, .ModalResult = mrCancel},
    {.Name = "dbgLista", .Align = alClient},
};

constexpr TColumnRow kColunas[] = {
    {.Field = "ID_GUIA_ENCA", .Title = "Nº Guia", .Width = 90},
    {.Field = "ID_STATUS", .Title = "Status", .Width = 70},
    {.Field = "DATARETORNO", .Title = "Data Agendada", .Width = 110},
    {.Field = "CD_MEDICO", .Title = "Médico", .Width = 90},
    {.Field = "NOME", .Title = "Nome", .Width = 200},
};

}  // namespace

TfrmConsistencia_Regulacao::TfrmConsistencia_Regulacao(TComponent* owner) : TForm(owner, "frmConsistencia_Regulacao") {
  ApplyLayout(*this, kLayout);
  SetBorderStyle(bsDialog);
  edDATA.SetEditMask("!99/99/9999;1;_");
  dsLista.SetDataSet(&cdsLista);
  dsLista.AutoEdit = false;
  dbgLista.SetDataSource(&dsLista);
  dbgLista.SetReadOnly(true);
  AddColumns(dbgLista, kColunas);
  btnCorrigir.SetEnabled(false);
  btnVerificar.OnClick = Handler(this, &TfrmConsistencia_Regulacao::btnVerificarClick);
  btnCorrigir.OnClick = Handler(this, &TfrmConsistencia_Regulacao::btnCorrigirClick);
  OnShow = [this](TForm&) { UniFormShow(); };
  OnClose = [this](TForm&, TCloseAction&) { cdsLista.Close(); };
}

TfrmConsistencia_Regulacao::~TfrmConsistencia_Regulacao() = default;

void TfrmConsistencia_Regulacao::UniFormShow() {
  Tdm& d = dm();
  d.cdsGet_Values.Close();
  d.cdsGet_Values.SetCommandText("SELECT ID_STATUS_GUIA_AGENDADA FROM DADOSMUNICIPIOS ");
  d.cdsGet_Values.Open();
  agendada_ = d.cdsGet_Values.IsEmpty() ? std::string() : Trim(d.cdsGet_Values.Field(0).AsString());
  d.cdsGet_Values.Close();
  lblStatus_Agendada.SetCaption(agendada_);
  edDATA.SetFocus();
}

void TfrmConsistencia_Regulacao::btnVerificarClick() {
  cdsLista.Close();
  btnCorrigir.SetEnabled(false);
  int64_t agendada = 0;
  // Without the scheduled status there is nothing to compare with.
  if (agendada_.empty() || !TryStrToInt64(agendada_, agendada)) {
    Mensagem("A situação das guias agendadas não foi configurada nos parâmetros do município!", 2);
    return;
  }
  TDateTime desde = 0;
  if (DataVazia(edDATA.Text()) || !TryStrToDate(Trim(edDATA.Text()), desde)) {
    Mensagem("Data inválida!", 1);
    edDATA.SetFocus();
    return;
  }
  const std::vector<std::pair<std::string, Variant>> p = {{"DESDE", Variant::FromDate(std::floor(desde))},
                                                          {"AGENDADA", Variant(static_cast<long long>(agendada))}};
  dm().cdsGet_Data.OpenSetDataTo(SQLProblemasRegulacao(false), p, cdsLista);
  btnCorrigir.SetEnabled(!cdsLista.IsEmpty());
}

void TfrmConsistencia_Regulacao::btnCorrigirClick() {
  if (!cdsLista.Active() || cdsLista.IsEmpty()) return;
  cdsLista.First();
  const std::vector<TProblemaRegulacao> p = LeProblemasRegulacao(cdsLista);
  try {
    CorrigeRegulacao(p, StrToIntSeguro(agendada_));
  } catch (const EAbort&) {
    throw;
  } catch (const std::exception& e) {
    // Nothing was changed: the list stays for another try.
    TrataExcecao(e);
    return;
  }
  Mensagem("Consistência realizada com sucesso!", 2);
  SetModalResult(mrOk);
}

}  // namespace vel
