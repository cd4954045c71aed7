#include "transport/f_gera_datas.h"

#include "data/u_funcoes_data.h"
#include "data/u_mensagens.h"
#include "data/utf8.h"
#include "frame/f_pesquisa_base.h"
#include "frame/u_dm.h"
#include "frame/u_sessao_atual.h"
#include "platform/core/errors.h"
#include "platform/text/format.h"
#include "platform/ui/layout.h"
#include "platform/ui/session.h"
#include "transport/u_datas_replicacao.h"

namespace vel {

TfrmGera_Datas& frmGera_Datas() { return SessionInstance<TfrmGera_Datas>(); }

namespace {

constexpr const char* kSecao = "PROPAGAR_AGENDA";

constexpr TLayoutRow kLayout[] = {
    {.Name = "frmGera_Datas", .Bounds = {0, 0, 470, 420}, .Caption = ".: Propagação de Agenda"},
    {.Name = "pgcAbas", .Align = alClient},
    {.Name = "lblDT_INICIO", .Parent = "tsSemanal", .Bounds = {16, 14, 120, 17}},
    {.Name = "meDT_INICIO", .Parent = "tsSemanal", .Bounds = {16, 32, 120, 24}},
    {.Name = "lblDT_FIM", .Parent = "tsSemanal", .Bounds = {152, 14, 120, 17}},
    {.Name = "meDT_FIM", .Parent = "tsSemanal", .Bounds = {152, 32, 120, 24}},
    {.Name = "gbDias", .Parent = "tsSemanal", .Bounds = {16, 68, 420, 130}},
    {.Name = "cbDomingo", .Parent = "gbDias", .Bounds = {12, 8, 120, 20}},
    {.Name = "cbSegunda", .Parent = "gbDias", .Bounds = {12, 34, 120, 20}},
    {.Name = "cbTerca", .Parent = "gbDias", .Bounds = {12, 60, 120, 20}},
    {.Name = "cbQuarta", .Parent = "gbDias", .Bounds = {150, 8, 120, 20}},
    {.Name = "cbQuinta", .Parent = "gbDias", .Bounds = {150, 34, 120, 20}},
    {.Name = "cbSexta", .Parent = "gbDias", .Bounds = {150, 60, 120, 20}},
    {.Name = "cbSabado", .Parent = "gbDias", .Bounds = {288, 8, 120, 20}},
    {.Name = "pbSemanal", .Parent = "tsSemanal", .Bounds = {16, 212, 420, 17}},
    {.Name = "btnOkSemanal", .Parent = "tsSemanal", .Bounds = {250, 300, 90, 28}, .ScreenMask = "Aguarde..."},
    {.Name = "btnCancelarSemanal", .Parent = "tsSemanal", .Bounds = {346, 300, 90, 28}},
    {.Name = "calDatas", .Parent = "tsAleatorio", .Bounds = {8, 8, 225, 190}},
    {.Name = "lblHora", .Parent = "tsAleatorio", .Bounds = {8, 204, 40, 17}},
    {.Name = "edHora", .Parent = "tsAleatorio", .Bounds = {48, 202, 70, 24}},
    {.Name = "dbgDatas", .Parent = "tsAleatorio", .Bounds = {240, 8, 210, 190}},
    {.Name = "pnNavegador", .Parent = "tsAleatorio", .Bounds = {240, 202, 210, 30}},
    {.Name = "btnInserir", .Parent = "pnNavegador", .Bounds = {0, 0, 50, 28}, .Hint = "Incluir"},
    {.Name = "btnExcluir", .Parent = "pnNavegador", .Bounds = {52, 0, 50, 28}, .Hint = "Excluir"},
    {.Name = "btnGravar", .Parent = "pnNavegador", .Bounds = {104, 0, 50, 28}, .Hint = "Gravar"},
    {.Name = "btnCancelarLinha", .Parent = "pnNavegador", .Bounds = {156, 0, 50, 28}, .Hint = "Cancelar"},
    {.Name = "pbAleatorio", .Parent = "tsAleatorio", .Bounds = {8, 240, 442, 17}},
    {.Name = "btnOkAleatorio", .Parent = "tsAleatorio", .Bounds = {264, 300, 90, 28}, .ScreenMask = "Aguarde..."},
    {.Name = "btnCancelarAleatorio", .Parent = "tsAleatorio", .Bounds = {360, 300, 90, 28}},
    {.Name = "edDATAS", .Visible = false},
};

// The picked dates: a date and its time of day as typed (checked before each post).
std::vector<TFieldDef> CamposDatas() {
  TFieldDef data, hora;
  data.Name = "DATA";
  data.DataType = ftDate;
  data.Props.DisplayLabel = "Data";
  data.Props.EditMask = "!99/99/9999;1;_";
  hora.Name = "HORA";
  hora.DataType = ftString;
  hora.Size = 5;
  hora.Props.DisplayLabel = "Hora Consulta";
  hora.Props.EditMask = "!99:99;1;_";
  return {data, hora};
}

}  // namespace

TfrmGera_Datas::TfrmGera_Datas(TComponent* owner) : TForm(owner, "frmGera_Datas") {
  SetBorderStyle(bsDialog);
  tsSemanal.SetPageControl(&pgcAbas);
  tsAleatorio.SetPageControl(&pgcAbas);
  ApplyLayout(*this, kLayout);
  meDT_INICIO.SetEditMask("!99/99/9999;1;_");
  meDT_FIM.SetEditMask("!99/99/9999;1;_");
  edHora.SetEditMask("!99:99;1;_");
  cdsDatas.BeforePost = [this](TDataSet& ds) { cdsDatasBeforePost(ds); };
  dsDatas.SetDataSet(&cdsDatas);
  dbgDatas.SetDataSource(&dsDatas);
  dbgDatas.AddColumn("DATA", "Data", 100);
  dbgDatas.AddColumn("HORA", "Hora Consulta", 90);
  dbgDatas.SetOptions(dgTitles | dgEditing | dgColumnResize | dgRowLines);
  dbgDatas.SetReadOnly(false);
  // The grid is drawn again after each change of the list (an added row shows at once).
  btnInserir.OnClick = [this](TComponent&) { btnInserirClick(); };
  btnExcluir.OnClick = [this](TComponent&) {
    if (cdsDatas.State() == dsInsert) cdsDatas.Cancel();
    else if (!cdsDatas.IsEmpty()) cdsDatas.Delete();
    dbgDatas.Refresh();
  };
  btnGravar.OnClick = [this](TComponent&) {
    if (cdsDatas.State() != dsBrowse) cdsDatas.Post();
    dbgDatas.Refresh();
  };
  btnCancelarLinha.OnClick = [this](TComponent&) {
    if (cdsDatas.State() != dsBrowse) cdsDatas.Cancel();
    dbgDatas.Refresh();
  };
  calDatas.OnChange = [this](TComponent&) { calDatasChange(); };
  btnOkSemanal.OnClick = [this](TComponent&) { btnOkSemanalClick(); };
  btnOkAleatorio.OnClick = [this](TComponent&) { btnOkAleatorioClick(); };
  btnCancelarSemanal.OnClick = [this](TComponent&) { Cancela(); };
  btnCancelarAleatorio.OnClick = [this](TComponent&) { Cancela(); };
  OnShow = [this](TForm&) { FormShow(); };
  // Released when it closes: the next showing starts from the designed state.
  OnClose = [this](TForm&, TCloseAction& Action) {
    FormClose();
    Action = caFree;
  };
}

TfrmGera_Datas::~TfrmGera_Datas() = default;

void TfrmGera_Datas::FormShow() {
  // Every showing starts with no picked dates and no answer.
  cdsDatas.Close();
  cdsDatas.FieldDefs = CamposDatas();
  cdsDatas.CreateDataSet();
  edDATAS.SetText("");
  Tag = 1;
  Tdm& d = dm();
  d.CarregaPreferencias(UsuarioAtualSessao(), kSecao);
  const int aba = StrToIntSeguro(d.GetPreferencia("ABA_PADRAO", "0"));
  d.FechaPreferencias();
  pgcAbas.SetActivePageIndex(aba == 1 ? 1 : 0);
  calDatas.SetDate(Date());
  if (aba == 1) dbgDatas.SetFocus();
  else meDT_INICIO.SetFocus();
}

void TfrmGera_Datas::FormClose() {
  Tdm& d = dm();
  d.CarregaPreferencias(UsuarioAtualSessao(), kSecao);
  d.SetPreferencia("ABA_PADRAO", std::to_string(pgcAbas.ActivePageIndex()), kSecao, UsuarioAtualSessao());
  d.GravaPreferencias();
}

void TfrmGera_Datas::Cancela() {
  Tag = 1;
  SetModalResult(mrCancel);
}

void TfrmGera_Datas::btnOkSemanalClick() {
  TDateTime inicio = 0, fim = 0;
  if (!TryStrToDate(Trim(meDT_INICIO.Text()), inicio) || !TryStrToDate(Trim(meDT_FIM.Text()), fim)) {
    Mensagem("Período inválido!", 2);
    meDT_INICIO.SetFocus();
    return;
  }
  inicio = DateOf(inicio);
  fim = DateOf(fim);
  if (fim < inicio) {
    Mensagem("A data final deve ser maior que a inicial!", 2);
    meDT_FIM.SetFocus();
    return;
  }
  // Sunday first, as DayOfWeek counts.
  const TCheckBox* dias[] = {&cbDomingo, &cbSegunda, &cbTerca, &cbQuarta, &cbQuinta, &cbSexta, &cbSabado};
  bool algum = false;
  for (const TCheckBox* c : dias) algum = algum || c->Checked();
  if (!algum) {
    Mensagem("Selecione pelo menos 1 dia da semana para o agendamento!", 2);
    cbDomingo.SetFocus();
    return;
  }
  std::string datas;
  pbSemanal.SetMax(static_cast<int>(fim - inicio) + 1);
  int n = 0;
  for (TDateTime dia = inicio; dia <= fim; dia += 1) {
    pbSemanal.SetPosition(++n);
    if (dias[DayOfWeek(dia) - 1]->Checked()) datas += PecaData(dia);
  }
  edDATAS.SetText(datas);
  Tag = 0;
  SetModalResult(mrOk);
}

void TfrmGera_Datas::calDatasChange() {
  if (!cdsDatas.Active()) return;
  // The row being typed takes the day; with none, the day starts a new row, which
  // waits for its time ("+"). A listed row's day is changed in the grid.
  if (cdsDatas.State() == dsBrowse) cdsDatas.Append();
  cdsDatas.FieldByName("DATA").SetValue(Variant::FromDate(DateOf(calDatas.Date())));
  if (cdsDatas.State() == dsEdit) dbgDatas.Refresh();
}

void TfrmGera_Datas::btnInserirClick() {
  if (!cdsDatas.Active()) return;
  if (cdsDatas.State() == dsBrowse) {
    cdsDatas.Append();
    cdsDatas.FieldByName("DATA").SetValue(Variant::FromDate(DateOf(calDatas.Date())));
  }
  if (!Trim(edHora.Text()).empty() && Trim(edHora.Text()) != ":")
    cdsDatas.FieldByName("HORA").SetAsString(Trim(edHora.Text()));
  try {
    cdsDatas.Post();
  } catch (const EAbort&) {
  }
  dbgDatas.Refresh();
}

// A row without a date is dropped; one with a date needs a valid time.
void TfrmGera_Datas::cdsDatasBeforePost(TDataSet& ds) {
  if (ds.FieldByName("DATA").IsNull()) {
    ds.Cancel();
    throw EAbort();
  }
  TField& hora = ds.FieldByName("HORA");
  const std::string texto = Trim(hora.AsString());
  if (texto.empty() || texto == ":") {
    Mensagem("O campo horário é obrigatório!", 2);
    throw EAbort();
  }
  TDateTime h = 0;
  if (!TryStrToTime(texto, h)) {
    Mensagem("Informe um horário válido!", 2);
    hora.Clear();
    throw EAbort();
  }
}

void TfrmGera_Datas::btnOkAleatorioClick() {
  if (cdsDatas.State() != dsBrowse) cdsDatas.Post();
  if (cdsDatas.IsEmpty()) {
    Mensagem("Informe pelo menos 1 dia para realizar os agendamentos!", 2);
    return;
  }
  std::string datas;
  pbAleatorio.SetMax(cdsDatas.RecordCount());
  int n = 0;
  for (cdsDatas.First(); !cdsDatas.Eof(); cdsDatas.Next()) {
    pbAleatorio.SetPosition(++n);
    TDateTime h = 0;
    TryStrToTime(Trim(cdsDatas.FieldByName("HORA").AsString()), h);
    datas += PecaDataHora(cdsDatas.FieldByName("DATA").AsDateTime(), h);
  }
  edDATAS.SetText(datas);
  Tag = 0;
  SetModalResult(mrOk);
}

}  // namespace vel
