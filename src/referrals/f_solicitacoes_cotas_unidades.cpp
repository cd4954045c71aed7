#include "referrals/f_solicitacoes_cotas_unidades.h"

#include <map>
#include <tuple>

#include "data/u_classe_base.h"
#include "data/u_grava_dados.h"
#include "data/u_mensagens.h"
#include "frame/f_pesquisa_simples.h"
#include "frame/u_change_velantrio.h"
#include "frame/u_dm.h"
#include "frame/u_dm_velantrio.h"
#include "frame/u_funcoes_js.h"
#include "frame/u_teclas_itens.h"
#include "model/u_classe_enca_cotas_unidade.h"
#include "platform/core/errors.h"
#include "platform/ui/layout.h"
#include "platform/ui/session.h"

namespace vel {

TfrmSolicitacoes_Cotas_Unidade& frmSolicitacoes_Cotas_Unidade() {
  return SessionInstance<TfrmSolicitacoes_Cotas_Unidade>();
}

namespace {

constexpr TLayoutRow kLayout[] = {
    {.Name = "frmSolicitacoes_Cotas_Unidade",
     .Height = 560,
     .Width = 900,
     .Caption = ".: Controle de Cotas para Encaminhamentos e Solicitações por Unidade Solicitante"},
    {.Name = "pnTopo", .Align = alTop, .Height = 58},
    {.Name = "lblReferencia", .Parent = "pnTopo", .Bounds = {10, 6, 160, 17}},
    {.Name = "btnAnterior", .Parent = "pnTopo", .Bounds = {10, 24, 34, 26}},
    {.Name = "edReferencia", .Parent = "pnTopo", .Bounds = {46, 25, 80, 24}},
    {.Name = "btnProximo", .Parent = "pnTopo", .Bounds = {128, 24, 34, 26}},
    {.Name = "btnAbrir", .Parent = "pnTopo", .Bounds = {170, 24, 80, 26}, .ScreenMask = "Carregando..."},
    {.Name = "btnDuplicar", .Parent = "pnTopo", .Bounds = {470, 24, 230, 26}, .ScreenMask = "Aguarde..."},
    {.Name = "btnAtualizar", .Parent = "pnTopo", .Bounds = {706, 24, 130, 26}, .ScreenMask = "Aguarde..."},
    {.Name = "pnBarra", .Align = alTop, .Height = 34},
    {.Name = "btnIncluir", .Parent = "pnBarra", .Bounds = {10, 4, 130, 26}},
    {.Name = "btnUnidade", .Parent = "pnBarra", .Bounds = {144, 4, 130, 26}},
    {.Name = "btnExcluir", .Parent = "pnBarra", .Bounds = {278, 4, 130, 26}},
    {.Name = "pnBotoes", .Align = alBottom, .Height = 40},
    {.Name = "btnSalvar", .Parent = "pnBotoes", .Bounds = {560, 6, 100, 28}, .ScreenMask = "Salvando..."},
    {.Name = "btnCancelar", .Parent = "pnBotoes", .Bounds = {666, 6, 100, 28}},
    {.Name = "btnSair", .Parent = "pnBotoes", .Bounds = {772, 6, 100, 28}},
    {.Name = "dbgCotas", .Align = alClient},
};

// Tags of the columns: which settings show them (bit n: Tag n).
constexpr TColumnRow kColunas[] = {
    {.Field = "CD_UNIDADE", .Title = "Unidade", .Width = 70, .TitleAlignment = taRightJustify, .Alignment = taRightJustify},
    {.Field = "NOMEFANTASIA", .Title = "Nome", .Width = 300},
    {.Field = "QTD_ESTIMADA", .Title = "Limite", .Width = 80, .Alignment = taRightJustify},
    {.Field = "QTD_ABERTA", .Title = "Abertas", .Width = 80, .Alignment = taRightJustify},
    {.Field = "QTD_DISPONIVEL_S", .Title = " Disponíveis", .Width = 90, .Alignment = taRightJustify},
    {.Field = "QTD_AGENDADA", .Title = "Agendadas", .Width = 80, .Alignment = taRightJustify},
    {.Field = "QTD_DISPONIVEL_A", .Title = "Disponíveis", .Width = 90, .Alignment = taRightJustify},
    {.Field = "VLR_ESTIMADO", .Title = "$ Limite", .Width = 100, .Alignment = taRightJustify},
    {.Field = "VLR_ABERTO", .Title = "$ Aberto", .Width = 100, .Alignment = taRightJustify},
    {.Field = "VLR_DISPONIVEL_S", .Title = "$ Disponível", .Width = 100, .Alignment = taRightJustify},
    {.Field = "VLR_AGENDADO", .Title = "$ Agendado", .Width = 100, .Alignment = taRightJustify},
    {.Field = "VLR_DISPONIVEL_A", .Title = "$ Disponível", .Width = 100, .Alignment = taRightJustify},
};
struct TVisivel {
  const char* campo;
  unsigned tags;
};
constexpr TVisivel kVisiveis[] = {
    {"QTD_ESTIMADA", 0b0011}, {"QTD_ABERTA", 0b0001},       {"QTD_DISPONIVEL_S", 0b0001}, {"QTD_AGENDADA", 0b0010},
    {"QTD_DISPONIVEL_A", 0b0010}, {"VLR_ESTIMADO", 0b1100}, {"VLR_ABERTO", 0b0100},       {"VLR_DISPONIVEL_S", 0b0100},
    {"VLR_AGENDADO", 0b1000},     {"VLR_DISPONIVEL_A", 0b1000},
};
constexpr const char* kEditaveis[] = {"CD_UNIDADE", "QTD_ESTIMADA", "VLR_ESTIMADO"};

bool Nulo(TDataSet& ds, const char* campo) {
  TField& f = ds.FieldByName(campo);
  return f.IsNull() || Trim(f.AsString()).empty();
}
double Numero(TDataSet& ds, const char* campo) {
  TField& f = ds.FieldByName(campo);
  return f.IsNull() ? 0 : f.AsFloat();
}

// What the recount may change, per unit.
using TUsado = std::tuple<double, double, double, double>;
std::map<std::string, TUsado> Usados(TClientDataSet& ds) {
  std::map<std::string, TUsado> m;
  for (ds.First(); !ds.Eof(); ds.Next())
    m[Trim(ds.FieldByName("CD_UNIDADE").AsString())] = {Numero(ds, "QTD_ABERTA"), Numero(ds, "QTD_AGENDADA"),
                                                        Numero(ds, "VLR_ABERTO"), Numero(ds, "VLR_AGENDADO")};
  ds.First();
  return m;
}

}  // namespace

TfrmSolicitacoes_Cotas_Unidade::TfrmSolicitacoes_Cotas_Unidade(TComponent* owner)
    : TForm(owner, "frmSolicitacoes_Cotas_Unidade") {
  ApplyLayout(*this, kLayout);
  cdsEncCotUni.SetProvider(&dmVel().dspEncCotUni);
  dsEncCotUni.SetDataSet(&cdsEncCotUni);
  dbgCotas.SetDataSource(&dsEncCotUni);
  dbgCotas.SetOptions(dgTitles | dgEditing | dgColumnResize | dgRowLines);
  AddColumns(dbgCotas, kColunas);
  for (int i = 0; i < dbgCotas.ColumnCount(); ++i) {
    TColumn& c = dbgCotas.Columns(i);
    c.ReadOnly = true;
    for (const char* e : kEditaveis)
      if (c.FieldName == e) c.ReadOnly = false;
  }
  ConfiguraEventosGrid(dbgCotas);
  edReferencia.SetMaxLength(7);

  cdsEncCotUni.BeforeOpen = [](TDataSet& ds) {
    TClasse_Base::AddFields(ds);
    TClasse_Base::AddFieldsCalculated(ds, "QTD_DISPONIVEL_S", ftInteger, 0);
    TClasse_Base::AddFieldsCalculated(ds, "QTD_DISPONIVEL_A", ftInteger, 0);
    TClasse_Base::AddFieldsCalculated(ds, "VLR_DISPONIVEL_S", ftFloat, 0);
    TClasse_Base::AddFieldsCalculated(ds, "VLR_DISPONIVEL_A", ftFloat, 0);
  };
  cdsEncCotUni.AfterOpen = [](TDataSet& ds) {
    TEnca_cotas_unidade.SetFieldsProperties(ds);
    for (const char* f : {"VLR_ESTIMADO", "VLR_ABERTO", "VLR_AGENDADO", "VLR_DISPONIVEL_S", "VLR_DISPONIVEL_A"})
      ds.FieldByName(f).Props.DisplayFormat = "#,0.00";
    ds.FieldByName("CD_UNIDADE").OnChange = [](TField& f) { TChange_velantrio::CD_UNIDADE_OnChange(f); };
  };
  // A missing used column leaves the whole limit available.
  cdsEncCotUni.OnCalcFields = [](TDataSet& ds) {
    auto livre = [&](const char* limite, const char* usado, const char* campo) {
      TField& l = ds.FieldByName(limite);
      if (l.IsNull()) return;
      ds.FieldByName(campo).SetAsFloat(l.AsFloat() - Numero(ds, usado));
    };
    livre("QTD_ESTIMADA", "QTD_ABERTA", "QTD_DISPONIVEL_S");
    livre("QTD_ESTIMADA", "QTD_AGENDADA", "QTD_DISPONIVEL_A");
    livre("VLR_ESTIMADO", "VLR_ABERTO", "VLR_DISPONIVEL_S");
    livre("VLR_ESTIMADO", "VLR_AGENDADO", "VLR_DISPONIVEL_A");
  };
  cdsEncCotUni.OnNewRecord = [this](TDataSet& ds) {
    ds.FieldByName("ANO").SetAsString(pkEncCot_Ano);
    ds.FieldByName("MES").SetAsString(pkEncCot_Mes);
  };
  cdsEncCotUni.BeforePost = [this](TDataSet& ds) {
    if (ds.FieldByName("ANO").IsNull()) ds.FieldByName("ANO").SetAsString(pkEncCot_Ano);
    if (ds.FieldByName("MES").IsNull()) ds.FieldByName("MES").SetAsString(pkEncCot_Mes);
    const char* msg = Nulo(ds, "CD_UNIDADE") ? "Informe a unidade ou tecle ESC para cancelar o lançamento!"
                      : Nulo(ds, "QTD_ESTIMADA") && Nulo(ds, "VLR_ESTIMADO")
                          ? "Informe o limite disponível ou tecle ESC para cancelar o lançamento!"
                          : nullptr;
    if (!msg) return;
    Mensagem(msg, 2);
    dbgCotas.SetFocus();
    throw EAbort();
  };
  dbgCotas.OnKeyDown = [this](TComponent&, int& Key, TShiftState) {
    if (!dbgCotas.Editable() || !cdsEncCotUni.Active()) return;
    TeclaItens(cdsEncCotUni, Key,
               {.Incluir = [this] { Incluir(); }, .Excluir = [this] { Excluir(); }, .F2 = [this] { EscolheUnidade(); }, .F4 = {}, .F8 = {}});
  };
  edReferencia.OnKeyDown = [this](TComponent&, int& Key, TShiftState) {
    if (Key == vk::Return) btnAbrirClick();
  };
  btnAbrir.OnClick = [this](TComponent&) { btnAbrirClick(); };
  btnAnterior.OnClick = [this](TComponent&) { btnAnteriorClick(); };
  btnProximo.OnClick = [this](TComponent&) { btnProximoClick(); };
  btnAtualizar.OnClick = [this](TComponent&) { btnAtualizarClick(); };
  btnDuplicar.OnClick = [this](TComponent&) { btnDuplicarClick(); };
  btnSalvar.OnClick = [this](TComponent&) { btnSalvarClick(); };
  btnCancelar.OnClick = [this](TComponent&) { btnCancelarClick(); };
  btnSair.OnClick = [this](TComponent&) { Close(); };
  btnIncluir.OnClick = [this](TComponent&) { Incluir(); };
  btnUnidade.OnClick = [this](TComponent&) { EscolheUnidade(); };
  btnExcluir.OnClick = [this](TComponent&) { Excluir(); };
  OnShow = [this](TForm&) { FormShow(); };
  OnClose = [this](TForm&, TCloseAction&) { cdsEncCotUni.Close(); };
}

TfrmSolicitacoes_Cotas_Unidade::~TfrmSolicitacoes_Cotas_Unidade() = default;

void TfrmSolicitacoes_Cotas_Unidade::FormShow() {
  for (const TVisivel& v : kVisiveis)
    if (TColumn* c = dbgCotas.ColumnByField(v.campo)) c->Visible = Tag >= 0 && Tag < 4 && (v.tags >> Tag) & 1u;
  pDataBase = PrimeiroDiaDoMes(Date());
  edReferencia.SetText(CompetenciaDe(pDataBase).Texto());
  Botoes(false);
  if (!btnAbrirClick()) return;
  silencioso_ = true;
  try {
    btnAtualizarClick();
  } catch (...) {
    silencioso_ = false;
    throw;
  }
  silencioso_ = false;
}

void TfrmSolicitacoes_Cotas_Unidade::Botoes(bool habilita) {
  btnSalvar.SetEnabled(habilita);
  btnCancelar.SetEnabled(habilita);
}

bool TfrmSolicitacoes_Cotas_Unidade::btnAbrirClick() {
  const std::optional<TCompetencia> c = LeReferencia(edReferencia.Text());
  if (!c) {
    Mensagem("Informe o mês/ano de referência!", 2);
    edReferencia.SetFocus();
    return false;
  }
  auto abre = [&] {
    cdsEncCotUni.Close();
    cdsEncCotUni.SetCommandText(TEnca_cotas_unidade.Get_SQL(2));
    cdsEncCotUni.Params.ParamByName("ANO").SetAsString(c->ano);
    cdsEncCotUni.Params.ParamByName("MES").SetAsString(c->mes);
    cdsEncCotUni.Open();
  };
  try {
    abre();
  } catch (const std::exception&) {
    abre();  // a copy that failed half way is read once more
  }
  pkEncCot_Ano = c->ano;
  pkEncCot_Mes = c->mes;
  dbgCotas.SetFocus();
  return true;
}

void TfrmSolicitacoes_Cotas_Unidade::MudaMes(int sentido) {
  pDataBase = MesVizinho(pDataBase, sentido);
  edReferencia.SetText(CompetenciaDe(pDataBase).Texto());
  btnAbrirClick();
}
void TfrmSolicitacoes_Cotas_Unidade::btnAnteriorClick() { MudaMes(-1); }
void TfrmSolicitacoes_Cotas_Unidade::btnProximoClick() { MudaMes(1); }

// The month's used columns through the recount every save runs, so the screen and
// the quota check count alike; then listed again from what is stored.
void TfrmSolicitacoes_Cotas_Unidade::btnAtualizarClick() {
  if (!cdsEncCotUni.Active()) return;
  if ((cdsEncCotUni.State() != dsBrowse || cdsEncCotUni.ChangeCount() > 0) && !btnSalvarClick()) return;
  const std::map<std::string, TUsado> antes = Usados(cdsEncCotUni);
  for (cdsEncCotUni.First(); !cdsEncCotUni.Eof(); cdsEncCotUni.Next()) {
    const std::optional<TCompetencia> c = LeReferencia(Trim(cdsEncCotUni.FieldByName("MES").AsString()) + "/" +
                                                       Trim(cdsEncCotUni.FieldByName("ANO").AsString()));
    if (!c) continue;
    const Variant unidade = cdsEncCotUni.FieldByName("CD_UNIDADE").Value();
    RecontaCota('U', unidade, c->Inicio());
    RecontaCota('u', unidade, c->Inicio());
  }
  cdsEncCotUni.Refresh();
  const bool mudou = Usados(cdsEncCotUni) != antes;
  if (silencioso_) return;
  Mensagem(mudou ? "Atualização realizada com sucesso!" : "Não existem atualizações a serem realizadas!", 2);
}

void TfrmSolicitacoes_Cotas_Unidade::btnDuplicarClick() {
  if (!cdsEncCotUni.Active() && !btnAbrirClick()) return;
  if (cdsEncCotUni.State() != dsBrowse) cdsEncCotUni.Cancel();
  const TCompetencia atual{pkEncCot_Ano, pkEncCot_Mes};
  const TCompetencia anterior = CompetenciaAnterior(atual);
  if (MensagemConfirmacao("Confirma importação da tabela da competência anterior nesta?", mtConfirmation, mbYesNo) ==
      mrYes) {
    TClientDataSet& aux = dm().cdsAux;
    aux.Close();
    aux.SetCommandText(TEnca_cotas_unidade.Get_SQL(2));
    aux.Params.ParamByName("ANO").SetAsString(anterior.ano);
    aux.Params.ParamByName("MES").SetAsString(anterior.mes);
    aux.Open();
    if (aux.IsEmpty()) {
      aux.Close();
      return Mensagem("Não existem cotas para importar!", 2);
    }
    // A unit the month already has keeps its row: a second import adds nothing.
    for (aux.First(); !aux.Eof(); aux.Next()) {
      const Variant unidade = aux.FieldByName("CD_UNIDADE").Value();
      const bool qtd = !aux.FieldByName("QTD_ESTIMADA").IsNull() && aux.FieldByName("QTD_ESTIMADA").AsInteger() > 0;
      if (unidade.IsNull() || cdsEncCotUni.Locate("CD_UNIDADE", unidade)) continue;
      if (!qtd && aux.FieldByName("VLR_ESTIMADO").IsNull()) continue;
      cdsEncCotUni.Append();
      cdsEncCotUni.FieldByName("ANO").SetAsString(atual.ano);
      cdsEncCotUni.FieldByName("MES").SetAsString(atual.mes);
      cdsEncCotUni.FieldByName("CD_UNIDADE").SetValue(unidade);
      if (qtd) cdsEncCotUni.FieldByName("QTD_ESTIMADA").SetValue(aux.FieldByName("QTD_ESTIMADA").Value());
      cdsEncCotUni.FieldByName("VLR_ESTIMADO").SetValue(aux.FieldByName("VLR_ESTIMADO").Value());
      cdsEncCotUni.FieldByName("QTD_AGENDADA").SetAsInteger(0);
      cdsEncCotUni.FieldByName("VLR_AGENDADO").SetAsFloat(0);
      cdsEncCotUni.Post();
    }
    aux.Close();
  }
  btnSalvarClick();
}

bool TfrmSolicitacoes_Cotas_Unidade::btnSalvarClick() {
  if (!cdsEncCotUni.Active()) return true;
  if (cdsEncCotUni.State() == dsEdit || cdsEncCotUni.State() == dsInsert) {
    if (Nulo(cdsEncCotUni, "CD_UNIDADE")) {
      cdsEncCotUni.Cancel();
    } else {
      try {
        cdsEncCotUni.Post();
      } catch (const EAbort&) {
        return false;
      }
    }
  }
  if (cdsEncCotUni.ChangeCount() > 0) {
    if (GravaDados({&cdsEncCotUni}) != 0) return false;
    Mensagem("Informações salvas com sucesso!", 2);
    edReferencia.SetText(TCompetencia{pkEncCot_Ano, pkEncCot_Mes}.Texto());
    btnAbrirClick();
  }
  Botoes(false);
  return true;
}

void TfrmSolicitacoes_Cotas_Unidade::btnCancelarClick() {
  if (cdsEncCotUni.Active() && cdsEncCotUni.State() != dsBrowse) cdsEncCotUni.Cancel();
  btnAbrirClick();
  Botoes(false);
}

void TfrmSolicitacoes_Cotas_Unidade::Incluir() {
  if (!cdsEncCotUni.Active()) return;
  Botoes(true);
  cdsEncCotUni.Append();
  PesquisaCampo("Unidade Saúde", "CADUNI", "CD_UNIDADE", "NOMEFANTASIA", cdsEncCotUni.FieldByName("CD_UNIDADE"));
  dbgCotas.SetFocus();
}

void TfrmSolicitacoes_Cotas_Unidade::EscolheUnidade() {
  if (!cdsEncCotUni.Active()) return;
  Botoes(true);
  if (cdsEncCotUni.IsEmpty())
    cdsEncCotUni.Append();
  else if (cdsEncCotUni.State() == dsBrowse)
    cdsEncCotUni.Edit();
  PesquisaCampo("Unidade Saúde", "CADUNI", "CD_UNIDADE", "NOMEFANTASIA", cdsEncCotUni.FieldByName("CD_UNIDADE"));
  dbgCotas.SetFocus();
}

// Stored at "Salvar".
void TfrmSolicitacoes_Cotas_Unidade::Excluir() {
  if (!cdsEncCotUni.Active() || cdsEncCotUni.IsEmpty()) return;
  Botoes(true);
  cdsEncCotUni.Delete();
}

}  // namespace vel
