/*
 * Fills a read-only grid with one day's encounter sheets and totals them by situation. The date,
 * the shift combo and the five panels all lead to Carregar_Situacao, which has ConsultaResumo
 * build the SQL, runs it through a dataset shared in the data module, and moves the result into
 * cdsEspera. The counters are then summed from those rows, so they describe the list as filtered,
 * not the whole day. The form must have its shifts loaded and its date set before the first load,
 * and UniFormShow does both.
 */
#include "reception/desk/f_resumo_fa.h"

#include "data/u_estados_tela.h"
#include "data/u_mensagens.h"
#include "data/u_rotinas_dataset.h"
#include "data/utf8.h"
#include "frame/u_dm.h"
#include "frame/u_funcoes_js.h"
#include "frame/u_sessao_atual.h"
#include "platform/core/datetime.h"
#include "platform/text/format.h"
#include "platform/ui/layout.h"
#include "platform/ui/session.h"
#include "reception/desk/u_consulta_recepcao.h"

namespace vel {

TfrmResumo_FA& frmResumo_FA() { return SessionInstance<TfrmResumo_FA>(); }

namespace {

// The bytes run blue, green, red from high to low, so 0x004080FF is blue 0x40 = 64, green 0x80 =
// 128 and red 0xFF = 255. Written in web order the colour would come out blue.
constexpr TColor kLaranja = 0x004080FF;     // (255, 128, 64)
constexpr TColor kCinzaLinha = 0x00E0DED8;  // (216, 222, 224)

constexpr TLayoutRow kLayout[] = {
    {.Name = "frmResumo_FA", .Bounds = {0, 0, 900, 600}, .Caption = ".: Atendimentos por Situação"},
    {.Name = "pnEsquerda", .Align = alLeft, .Width = 245},
    {.Name = "mcData", .Parent = "pnEsquerda", .Bounds = {10, 8, 225, 190}},
    {.Name = "cbTurno", .Parent = "pnEsquerda", .Bounds = {10, 204, 225, 56}},
    {.Name = "pnTotal", .Parent = "pnEsquerda", .Bounds = {10, 266, 225, 50}, .Caption = "TOTAL", .Color = 0x00F0F0F0},
    {.Name = "lblTotal", .Parent = "pnTotal", .Bounds = {8, 24, 200, 20}, .Caption = "0", .FontBold = true},
    {.Name = "pnAguardandoTriagem",
     .Parent = "pnEsquerda",
     .Bounds = {10, 320, 225, 50},
     .Caption = "AGUARDANDO TRIAGEM",
     .Hint = "Duplo clique: somente os pacientes aguardando triagem"},
    {.Name = "lblAguardandoTriagem",
     .Parent = "pnAguardandoTriagem",
     .Bounds = {8, 24, 200, 20},
     .Caption = "0",
     .FontBold = true,
     .FontColor = clRed},
    {.Name = "pnAguardandoConsulta",
     .Parent = "pnEsquerda",
     .Bounds = {10, 374, 225, 50},
     .Caption = "AGUARDANDO CONSULTA",
     .Hint = "Duplo clique: somente os pacientes aguardando consulta"},
    {.Name = "lblAguardandoConsulta",
     .Parent = "pnAguardandoConsulta",
     .Bounds = {8, 24, 200, 20},
     .Caption = "0",
     .FontBold = true,
     .FontColor = kLaranja},
    {.Name = "pnEmObservacao",
     .Parent = "pnEsquerda",
     .Bounds = {10, 428, 225, 50},
     .Caption = "EM OBSERVAÇÃO",
     .Hint = "Duplo clique: somente os pacientes em observação"},
    {.Name = "lblEmObservacao",
     .Parent = "pnEmObservacao",
     .Bounds = {8, 24, 200, 20},
     .Caption = "0",
     .FontBold = true,
     .FontColor = clNavy},
    {.Name = "pnLiberados",
     .Parent = "pnEsquerda",
     .Bounds = {10, 482, 225, 50},
     .Caption = "LIBERADOS",
     .Hint = "Duplo clique: somente os pacientes liberados"},
    {.Name = "lblLiberados",
     .Parent = "pnLiberados",
     .Bounds = {8, 24, 200, 20},
     .Caption = "0",
     .FontBold = true,
     .FontColor = clGreen},
    {.Name = "btnSair", .Parent = "pnEsquerda", .Bounds = {10, 540, 225, 30}},
    {.Name = "pnFiltro", .Align = alTop, .Height = 30},
    {.Name = "lblFiltro",
     .Parent = "pnFiltro",
     .Bounds = {8, 6, 600, 20},
     .Caption = "Mostrando todos os atendimentos independente da Situação",
     .FontBold = true},
    {.Name = "dbgEspera", .Align = alClient},
};

// The field names must match the column names selected by ConsultaResumo; a column renamed there
// has to be renamed here too.
constexpr TColumnRow kColunas[] = {
    {.Field = "NFICHA", .Title = "Ficha", .Width = 70, .TitleAlignment = taRightJustify, .Alignment = taRightJustify},
    {.Field = "HORA", .Title = "Hora", .Width = 80},
    {.Field = "NOME", .Title = "Nome do Paciente", .Width = 300},
    {.Field = "SITUACAO", .Title = "Situação", .Width = 180},
};

// Adds one integer column over the whole dataset, giving 0 when the column is absent. The walk
// leaves the cursor past the last row, so the caller has to go back to the first one and keep the
// bound controls disabled meanwhile.
int Soma(TDataSet& ds, const char* campo) {
  int n = 0;
  TField* f = ds.FindField(campo);
  if (!f) return 0;
  for (ds.First(); !ds.Eof(); ds.Next()) n += f->AsInteger();
  return n;
}

}  // namespace

TfrmResumo_FA::TfrmResumo_FA(TComponent* owner) : TForm(owner, "frmResumo_FA") {
  ApplyLayout(*this, kLayout);
  dsEspera.SetDataSet(&cdsEspera);
  dsEspera.AutoEdit = false;
  cbTurno.SetFieldLabel("Turno");
  cbTurno.SetStyle(csDropDownList);
  dbgEspera.SetDataSource(&dsEspera);
  dbgEspera.SetReadOnly(true);
  dbgEspera.SetOptions(dgTitles | dgRowSelect | dgColumnResize | dgRowLines);
  AddColumns(dbgEspera, kColunas);
  // Odd records get the button-face colour and even ones the grey, which makes the stripes. The
  // situation is recognised by its text, so these literals must stay equal, accents included, to
  // those in ConsultaResumo's CASE; a row with any other text keeps the default font colour.
  dbgEspera.OnDrawColumnCell = [this](TDBGrid&, int, TColumn&, TCellAttribs& a) {
    a.Color = cdsEspera.RecNo() % 2 == 1 ? clBtnFace : kCinzaLinha;
    TField* f = cdsEspera.FindField("SITUACAO");
    const std::string s = f ? Trim(f->AsString()) : std::string();
    if (s == "LIBERADO") a.FontColor = clGreen;
    else if (s == "EM OBSERVAÇÃO") a.FontColor = clNavy;
    else if (s == "AGUARDANDO CONSULTA") a.FontColor = kLaranja;
    else if (s == "AGUARDANDO TRIAGEM") a.FontColor = clRed;
  };
  // A new date drops the situation filter and lists every situation again; the shift combo does
  // the same.
  mcData.OnChange = [this](TComponent&) { Carregar_Situacao("T"); };
  cbTurno.OnChange = [this](TComponent&) {
    // A non-zero Tag on the combo silences this handler, so a change of its text can then happen
    // without a query.
    if (cbTurno.Tag == 0) Carregar_Situacao("T");
  };
  pnTotal.OnDblClick = [this](TComponent&) { Carregar_Situacao("T"); };
  pnAguardandoTriagem.OnDblClick = [this](TComponent&) { Carregar_Situacao("AT"); };
  pnAguardandoConsulta.OnDblClick = [this](TComponent&) { Carregar_Situacao("AC"); };
  pnEmObservacao.OnDblClick = [this](TComponent&) { Carregar_Situacao("EO"); };
  pnLiberados.OnDblClick = [this](TComponent&) { Carregar_Situacao("L"); };
  btnSair.OnClick = [this](TComponent&) { Close(); };
  OnShow = Handler(this, &TfrmResumo_FA::UniFormShow);
  OnClose = [](TForm&, TCloseAction& a) { a = caFree; };
}

// The order matters: the shift combo is filled and the calendar set before the load, because
// Carregar_Situacao reads both.
void TfrmResumo_FA::UniFormShow() {
  ConfiguraFormulario(*this, "Ate_Recepcao");
  CarregaComboTurno(cbTurno);
  // A shift without its times cannot be offered: the user is told, once for each.
  TClientDataSet& v = dm().cdsGet_Values;
  // The dataset is shared through the data module, so it is closed before its command changes and
  // closed again once the count is read.
  v.Close();
  v.SetCommandText("SELECT COUNT(*) AS QTD FROM TURNO WHERE HORAINI IS NULL OR HORAFIM IS NULL");
  v.Open();
  const int sem = v.IsEmpty() ? 0 : v.FieldByName("QTD").AsInteger();
  v.Close();
  for (int i = 0; i < sem; ++i) Mensagem("Defina o horário de atendimento para os turnos cadastrados!", 2);
  mcData.SetDate(Date());
  Carregar_Situacao("T");
}

// Reloads list, label and counters for one situation code, using the date and shift now on the
// screen.
void TfrmResumo_FA::Carregar_Situacao(const std::string& Codigo) {
  // A calendar with no date gives a value of 0 or less, and today is used instead.
  TDateTime dia = mcData.Date() > 0 ? mcData.Date() : Date();
  // The current caption goes in because ConsultaResumo only overwrites it when it knows the code.
  std::string rotulo = lblFiltro.Caption();
  const TConsultaRecepcao c = ConsultaResumo(UnidadeAtualSessao(), dia, cbTurno.Text(), Codigo, rotulo);
  lblFiltro.SetCaption(rotulo);
  TUniClientDataSet& g = dm().cdsGet_Data;
  cdsEspera.Close();
  g.Close();
  g.SetCommandText(c.Sql);
  for (auto& [nome, valor] : c.Params) g.Params.ParamByName(nome).SetValue(valor);
  try {
    // The shared dataset is closed on both paths, success and failure, so it is not left open for
    // its next user; the exception still goes on to the caller.
    g.OpenSetDataTo(cdsEspera);
  } catch (...) {
    g.Close();
    throw;
  }
  g.Close();
  // The counts are sums over the rows shown.
  cdsEspera.DisableControls();
  // Each sum walks the list from the top, five walks in all. With "AT" listed, total and triage
  // are equal and the other three are 0, since the situations exclude each other. With "T" the
  // total can exceed the sum of the four, because a sheet that fits no situation still has
  // CONTADOR = 1.
  const int total = Soma(cdsEspera, "CONTADOR"), triagem = Soma(cdsEspera, "AGUARDANDO_TRIAGEM"),
            consulta = Soma(cdsEspera, "AGUARDANDO_CONSULTA"), observacao = Soma(cdsEspera, "EM_OBSERVACAO"),
            liberado = Soma(cdsEspera, "LIBERADO");
  // Back to the first row before the controls wake, so that the grid does not open at the end of
  // the list.
  cdsEspera.First();
  cdsEspera.EnableControls();
  lblTotal.SetCaption(std::to_string(total));
  lblAguardandoTriagem.SetCaption(std::to_string(triagem));
  lblAguardandoConsulta.SetCaption(std::to_string(consulta));
  lblEmObservacao.SetCaption(std::to_string(observacao));
  lblLiberados.SetCaption(std::to_string(liberado));
}

}  // namespace vel
