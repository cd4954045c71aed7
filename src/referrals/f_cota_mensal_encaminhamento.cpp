#include "referrals/f_cota_mensal_encaminhamento.h"

#include "data/u_classe_base.h"
#include "frame/u_dm.h"
#include "model/u_classe_encaminhamento.h"
#include "model/u_classe_telefones_uteis.h"
#include "platform/text/format.h"
#include "platform/ui/layout.h"
#include "platform/ui/session.h"
#include "referrals/u_competencia.h"

namespace vel {

TfrmSolicitacoes_Resumo_Mensal& frmSolicitacoes_Resumo_Mensal() { return SessionInstance<TfrmSolicitacoes_Resumo_Mensal>(); }

namespace {

constexpr TLayoutRow kLayout[] = {
    {.Name = "frmSolicitacoes_Resumo_Mensal",
     .Height = 520,
     .Width = 820,
     .Caption = " .: Cota Mensal para Encaminhamentos"},
    {.Name = "pnTopo", .Align = alTop, .Height = 64},
    {.Name = "lblLocal", .Parent = "pnTopo", .Bounds = {10, 8, 500, 20}, .FontBold = true, .FontSize = 11},
    {.Name = "lblCotaTitulo", .Parent = "pnTopo", .Bounds = {10, 36, 110, 17}},
    {.Name = "lblCota", .Parent = "pnTopo", .Bounds = {122, 36, 120, 17}, .FontBold = true},
    {.Name = "btnAnterior", .Parent = "pnTopo", .Bounds = {560, 18, 34, 28}},
    {.Name = "pnMes", .Parent = "pnTopo", .Bounds = {596, 18, 120, 28}, .FontBold = true},
    {.Name = "btnProximo", .Parent = "pnTopo", .Bounds = {718, 18, 34, 28}},
    {.Name = "pnTotais", .Align = alBottom, .Height = 86},
    {.Name = "lblQTD_LANCADO_T", .Parent = "pnTotais", .Bounds = {10, 8, 120, 17}},
    {.Name = "lblQTD_LANCADO", .Parent = "pnTotais", .Bounds = {10, 26, 120, 17}, .FontBold = true},
    {.Name = "lblQTD_AGENDADO_T", .Parent = "pnTotais", .Bounds = {140, 8, 120, 17}},
    {.Name = "lblQTD_AGENDADO", .Parent = "pnTotais", .Bounds = {140, 26, 120, 17}, .FontBold = true},
    {.Name = "lblTOT_LANCADO_T", .Parent = "pnTotais", .Bounds = {270, 8, 120, 17}},
    {.Name = "lblTOT_LANCADO", .Parent = "pnTotais", .Bounds = {270, 26, 120, 17}, .FontBold = true},
    {.Name = "lblTOT_AGENDADO_T", .Parent = "pnTotais", .Bounds = {400, 8, 140, 17}},
    {.Name = "lblTOT_AGENDADO", .Parent = "pnTotais", .Bounds = {400, 26, 140, 17}, .FontBold = true},
    {.Name = "lblSaldoM_T", .Parent = "pnTotais", .Bounds = {560, 8, 140, 17}},
    {.Name = "lblSaldoM", .Parent = "pnTotais", .Bounds = {560, 26, 140, 17}, .FontBold = true},
    {.Name = "btnCancelar", .Parent = "pnTotais", .Bounds = {700, 50, 100, 28}, .ModalResult = mrCancel},
    {.Name = "dbgResumo", .Align = alClient},
};

constexpr TColumnRow kColunas[] = {
    {.Field = "PROCED", .Title = "Procedimento", .Width = 320},
    {.Field = "VALOR", .Title = "Valor SUS", .Width = 90, .Alignment = taRightJustify},
    {.Field = "QTD_GUIAS", .Title = "Solicitados", .Width = 90, .Alignment = taRightJustify},
    {.Field = "QTD_AGENDADA", .Title = "Agendados", .Width = 90, .Alignment = taRightJustify},
    {.Field = "QTD_LANCADA", .Title = "Aguardando", .Width = 90, .Alignment = taRightJustify},
    {.Field = "LANCADO", .Title = "Total Guias", .Width = 90, .Alignment = taRightJustify, .Visible = false},
    {.Field = "AGENDADO", .Title = "Total Agendado", .Width = 90, .Alignment = taRightJustify, .Visible = false},
};

double Num(TDataSet& ds, const char* campo) {
  TField& f = ds.FieldByName(campo);
  return f.IsNull() ? 0 : f.AsFloat();
}

}  // namespace

TfrmSolicitacoes_Resumo_Mensal::TfrmSolicitacoes_Resumo_Mensal(TComponent* owner)
    : TForm(owner, "frmSolicitacoes_Resumo_Mensal") {
  ApplyLayout(*this, kLayout);
  dsResumo.SetDataSet(&cdsResumo);
  dbgResumo.SetDataSource(&dsResumo);
  dbgResumo.SetReadOnly(true);
  dbgResumo.SetOptions(dgTitles | dgRowSelect | dgColumnResize | dgRowLines);
  AddColumns(dbgResumo, kColunas);
  cdsResumo.BeforeOpen = [](TDataSet& ds) {
    TClasse_Base::AddFields(ds);
    TClasse_Base::AddFieldsCalculated(ds, "QTD_GUIAS", ftInteger, 0);
  };
  cdsResumo.AfterOpen = [](TDataSet& ds) {
    for (const char* f : {"VALOR", "LANCADO", "AGENDADO"}) ds.FieldByName(f).Props.DisplayFormat = "#,0.00";
  };
  cdsResumo.OnCalcFields = [](TDataSet& ds) {
    ds.FieldByName("QTD_GUIAS").SetAsFloat(Num(ds, "QTD_LANCADA") + Num(ds, "QTD_AGENDADA"));
  };
  btnAnterior.OnClick = [this](TComponent&) { MudaMes(-1); };
  btnProximo.OnClick = [this](TComponent&) { MudaMes(1); };
  OnShow = [this](TForm&) { AbrirCotaPeriodo(); };
  OnClose = [this](TForm&, TCloseAction&) { cdsResumo.Close(); };
}

TfrmSolicitacoes_Resumo_Mensal::~TfrmSolicitacoes_Resumo_Mensal() = default;

void TfrmSolicitacoes_Resumo_Mensal::MudaMes(int sentido) {
  pDataBase = MesVizinho(pDataBase, sentido);
  AbrirCotaPeriodo();
}

void TfrmSolicitacoes_Resumo_Mensal::AbrirCotaPeriodo() {
  pDataIni = PrimeiroDiaDoMes(pDataBase);
  pDataFim = CompetenciaDe(pDataIni).Fim();
  pDataBase = pDataIni;

  TClientDataSet& g = dm().cdsGet_Values;
  g.Close();
  g.SetCommandText(TTelefones_uteis.Get_SQL(2));
  g.Params.ParamByName("CONT").SetValue(pLocal);
  g.Open();
  lblLocal.SetCaption(g.IsEmpty() ? std::string() : g.FieldByName("LUGAR").AsString());
  pCotaMensal = g.IsEmpty() ? 0 : Num(g, "VLR_COTA_MENSAL");
  g.Close();
  lblCota.SetCaption(FormatFloat("#,0.00", pCotaMensal));
  pnMes.SetCaption(CompetenciaDe(pDataIni).Texto());

  TUniClientDataSet& q = dm().cdsGet_Data;
  q.Close();
  q.SetCommandText(TEncaminhamento.Get_SQL(5));
  q.Params.ParamByName("LOCAL").SetValue(pLocal);
  q.Params.ParamByName("DATA1").SetAsDate(pDataIni);
  q.Params.ParamByName("DATA3").SetAsDate(pDataIni);
  q.Params.ParamByName("DATA2").SetAsDate(pDataFim);
  q.Params.ParamByName("DATA4").SetAsDate(pDataFim);
  cdsResumo.Close();
  q.OpenSetDataTo(cdsResumo);
  q.Close();

  // Each service's value waiting and scheduled; the month's totals.
  double aguardando = 0, agendados = 0, totAgendado = 0;
  for (cdsResumo.First(); !cdsResumo.Eof(); cdsResumo.Next()) {
    const double valor = Num(cdsResumo, "VALOR"), lancada = Num(cdsResumo, "QTD_LANCADA"),
                 agendada = Num(cdsResumo, "QTD_AGENDADA");
    cdsResumo.Edit();
    cdsResumo.FieldByName("LANCADO").SetAsFloat(valor * lancada);
    cdsResumo.FieldByName("AGENDADO").SetAsFloat(valor * agendada);
    cdsResumo.Post();
    aguardando += lancada;
    agendados += agendada;
    totAgendado += valor * agendada;
  }
  cdsResumo.MergeChangeLog();
  cdsResumo.First();
  lblQTD_LANCADO.SetCaption(FormatFloat("#,0", aguardando));
  lblQTD_AGENDADO.SetCaption(FormatFloat("#,0", agendados));
  lblTOT_LANCADO.SetCaption(FormatFloat("#,0", aguardando + agendados));
  lblTOT_AGENDADO.SetCaption(FormatFloat("#,0.00", totAgendado));
  lblSaldoM.SetCaption(FormatFloat("#,0.00", pCotaMensal - totAgendado));
}

}  // namespace vel
