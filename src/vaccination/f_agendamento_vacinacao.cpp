#include "vaccination/f_agendamento_vacinacao.h"

#include "data/u_campos_obrigatorios.h"
#include "data/u_executa_sql.h"
#include "data/u_funcoes_data.h"
#include "data/u_mensagens.h"
#include "data/u_rotinas_dataset.h"
#include "frame/f_pesquisa_simples.h"
#include "frame/u_change_velantrio.h"
#include "frame/u_dm.h"
#include "frame/u_dm_velantrio.h"
#include "frame/u_mm.h"
#include "frame/u_registro_telas.h"
#include "frame/u_sessao_atual.h"
#include "model/u_classe_vacina.h"
#include "platform/text/encoding.h"
#include "platform/ui/layout.h"
#include "platform/ui/session.h"
#include "vaccination/u_consultas_vacinacao.h"

namespace vel {

TfrmAgendamento_Vacinacao& frmAgendamento_Vacinacao() { return SessionInstance<TfrmAgendamento_Vacinacao>(); }

namespace {

constexpr const char* kSecaoAgenda = "AGENDA_VACINA";

constexpr TLayoutRow kLayout[] = {
    {.Name = "frmAgendamento_Vacinacao", .Bounds = {0, 0, 820, 520}, .Caption = ".: Agendamento de Vacinas"},
    {.Name = "btnAplicacoes", .Parent = "pnTopo", .Bounds = {377, 5, 90, 28}},
    {.Name = "pnFiltros", .Parent = "tsVisualizar", .Height = 80},
    {.Name = "lblControle", .Parent = "pnFiltros", .Bounds = {8, 4, 80, 17}},
    {.Name = "edControle", .Parent = "pnFiltros", .Bounds = {8, 22, 80, 24}, .Tag = 3},
    {.Name = "lblPeriodo", .Parent = "pnFiltros", .Bounds = {96, 4, 200, 17}},
    {.Name = "edData1", .Parent = "pnFiltros", .Bounds = {96, 22, 110, 24}, .Tag = 3},
    {.Name = "edData2", .Parent = "pnFiltros", .Bounds = {210, 22, 110, 24}, .Tag = 3},
    {.Name = "lblPaciente", .Parent = "pnFiltros", .Bounds = {328, 4, 100, 17}},
    {.Name = "edPaciente", .Parent = "pnFiltros", .Bounds = {328, 22, 90, 24}, .Tag = 3},
    {.Name = "btnPesquisa_Paciente", .Parent = "pnFiltros", .Bounds = {420, 22, 28, 24}},
    {.Name = "lblVacina", .Parent = "pnFiltros", .Bounds = {456, 4, 100, 17}},
    {.Name = "edVacina", .Parent = "pnFiltros", .Bounds = {456, 22, 70, 24}, .Tag = 3},
    {.Name = "btnPesquisa_Vacina", .Parent = "pnFiltros", .Bounds = {528, 22, 28, 24}},
    {.Name = "chUnidadeAtual", .Parent = "pnFiltros", .Bounds = {8, 52, 250, 20}, .Tag = 1},
    {.Name = "btnPesquisa", .Parent = "pnFiltros", .Bounds = {570, 22, 90, 26}, .ScreenMask = "Carregando..."},
    {.Name = "gbDados", .Parent = "tsCadastro", .Bounds = {8, 6, 780, 200}},
    {.Name = "lblDATA", .Parent = "gbDados", .Bounds = {10, 4, 100, 17}},
    {.Name = "dbeDATA", .Parent = "gbDados", .Bounds = {10, 22, 110, 24}},
    {.Name = "lblNMATRICULA", .Parent = "gbDados", .Bounds = {10, 52, 100, 17}},
    {.Name = "dbeNMATRICULA", .Parent = "gbDados", .Bounds = {10, 70, 80, 24}},
    {.Name = "btnBusca_Paciente", .Parent = "gbDados", .Bounds = {92, 70, 28, 24}},
    {.Name = "dbePACIENTE", .Parent = "gbDados", .Bounds = {124, 70, 520, 24}, .Tag = 1},
    {.Name = "lblIDADE", .Parent = "gbDados", .Bounds = {650, 52, 60, 17}},
    {.Name = "dbeIDADE", .Parent = "gbDados", .Bounds = {650, 70, 60, 24}, .Tag = 1},
    {.Name = "lblCD_VACINA", .Parent = "gbDados", .Bounds = {10, 100, 100, 17}},
    {.Name = "dbeCD_VACINA", .Parent = "gbDados", .Bounds = {10, 118, 80, 24}},
    {.Name = "btnBusca_Vacina", .Parent = "gbDados", .Bounds = {92, 118, 28, 24}},
    {.Name = "dbeDE_VACINA", .Parent = "gbDados", .Bounds = {124, 118, 370, 24}, .Tag = 1},
    {.Name = "dblDOSE", .Parent = "gbDados", .Bounds = {498, 118, 146, 24}},
    {.Name = "lblCD_GRUPO", .Parent = "gbDados", .Bounds = {10, 148, 200, 17}, .Visible = false},
    {.Name = "dblCD_GRUPO", .Parent = "gbDados", .Bounds = {10, 166, 484, 24}, .Visible = false},
};

constexpr TColumnRow kColunas[] = {
    {.Field = "CONTROLE", .Title = "Controle", .Width = 0, .Visible = false},
    {.Field = "DATA", .Title = "Data", .Width = 90},
    {.Field = "NOME", .Title = "Paciente", .Width = 300},
    {.Field = "DE_VACINA", .Title = "Vacina", .Width = 220},
    {.Field = "ROTULO", .Title = "Dose", .Width = 110},
};

}  // namespace

TfrmAgendamento_Vacinacao::TfrmAgendamento_Vacinacao(TComponent* owner)
    : TForm(owner, "frmAgendamento_Vacinacao"), TTelaCadastro(static_cast<TForm&>(*this)) {
  ApplyLayout(*this, kLayout);
  AddColumns(dbgLista, kColunas);
  dbgLista.SetOptions(dbgLista.Options() | dgMultiSelect);

  cdsAgeVac.SetProvider(&dmVel().dspAgeVac);
  LigaIdadeVacinacao(cdsAgeVac);
  cdsAgeVac.AfterOpen = [this](TDataSet& ds) {
    TVacina.SetFieldsProperties(ds);
    ds.FieldByName("CD_VACINA").OnChange = [this](TField& f) {
      ValidaVacinaVacinacao(f);
      CarregaDosesVacina(cdsLisDose, f.Value());
    };
    ds.FieldByName("NMATRICULA").OnChange = [](TField& f) { TChange_velantrio::NMATRICULA_OnChange(f); };
  };
  cdsAgeVac.OnNewRecord = [](TDataSet& ds) {
    ds.FieldByName("CONTROLE").SetAsInteger(0);
    ds.FieldByName("CD_UNIDADE").SetValue(UnidadeVacinacao());
    ds.FieldByName("DATA").SetValue(Variant::FromDate(Date()));
    ds.FieldByName("FLG_OK").SetAsString("N");
  };
  cdsAgeVac.BeforePost = [this](TDataSet& ds) {
    ds.FieldByName("CD_UNIDADE").SetValue(UnidadeVacinacao());
    if (ds.FieldByName("CD_VACINA").IsNull()) {
      ds.Cancel();
      throw EAbort();
    }
    const bool temDoses = cdsLisDose.Active() && !cdsLisDose.IsEmpty();
    if (temDoses && StrToIntSeguro(Trim(ds.FieldByName("DOSE").AsString())) < 1) {
      Mensagem("Informe a dose da vacina fornecida!", 2);
      throw EAbort();
    }
    if (!PacienteAtivo(ds.FieldByName("NMATRICULA").AsString())) throw EAbort();
    if (!ConfereDoseAplicada(ds)) throw EAbort();
  };
  dsLisDose.SetDataSet(&cdsLisDose);
  dsLisGru.SetDataSet(&cdsLisGru);

  for (auto [e, campo] : {std::pair<TDBEdit*, const char*>{&dbeNMATRICULA, "NMATRICULA"},
                          {&dbePACIENTE, "PACIENTE"},
                          {&dbeIDADE, "IDADE"},
                          {&dbeCD_VACINA, "CD_VACINA"},
                          {&dbeDE_VACINA, "DE_VACINA"}}) {
    e->SetDataSource(&dsCadastro);
    e->SetDataField(campo);
  }
  dbeDATA.SetDataSource(&dsCadastro);
  dbeDATA.SetDataField("DATA");
  dblDOSE.SetDataSource(&dsCadastro);
  dblDOSE.SetDataField("DOSE");
  dblDOSE.SetListSource(&dsLisDose);
  dblDOSE.KeyField = "DOSE";
  dblDOSE.ListField = "ROTULO";
  dblCD_GRUPO.SetDataSource(&dsCadastro);
  dblCD_GRUPO.SetDataField("CD_GRUPO");
  dblCD_GRUPO.SetListSource(&dsLisGru);
  dblCD_GRUPO.KeyField = "CD_GRUPO";
  dblCD_GRUPO.ListField = "DE_GRUPO";
  dsLisDose.OnStateChange = [this](TDataSource&) { dblDOSE.SetVisible(cdsLisDose.Active() && !cdsLisDose.IsEmpty()); };

  dbeNMATRICULA.OnExit = [this](TComponent&) { SaidaPaciente(); };
  dbeCD_VACINA.OnExit = [this](TComponent&) { SaidaVacina(); };
  btnBusca_Paciente.OnClick = [this](TComponent&) {
    if (EmEdicao(cdsAgeVac) && EscolhePacienteVacinacao(cdsAgeVac)) SaidaPaciente();
  };
  btnBusca_Vacina.OnClick = [this](TComponent&) {
    if (!EmEdicao(cdsAgeVac)) return;
    dbeCD_VACINA.SetFocus();
    PesquisaCampoNovo("Vacina", "CADVACINA", "CD_VACINA", "DE_VACINA", cdsAgeVac.FieldByName("CD_VACINA"), "TfrmVacina");
    SaidaVacina();
  };
  btnPesquisa.OnClick = [this](TComponent&) {
    if (Filtros.Valida()) btnPesquisaClick();
  };
  btnImprimir.OnClick = [](TComponent&) { AbreTela({"", "frmRel_Proxima_Vacina", 0}, "Relação de Vacinas Agendadas"); };
  btnAplicacoes.OnClick = [this](TComponent&) {
    if (!cdsLista.Active() || cdsLista.IsEmpty()) return;
    TPedidoTela p{"", "frmControle_Vacinacao", 10};
    p.Com("CONTROLE", cdsLista.FieldByName("CONTROLE").Value());
    AbreTela(std::move(p), "Controle de Vacinação");
    btnPesquisaClick();
  };

  auto fecha = OnClose;
  OnClose = [this, fecha](TForm& f, TCloseAction& Action) {
    Tdm& d = dm();
    const int u = UsuarioAtualSessao();
    d.CarregaPreferencias(u, kSecaoAgenda);
    d.SetPreferencia("UNIDADE_ATUAL", Filtros.chUnidadeAtual.Checked() ? "TRUE" : "FALSE", kSecaoAgenda, u);
    d.GravaPreferencias();
    cdsLisDose.Close();
    cdsLisGru.Close();
    fecha(f, Action);
  };
}

TfrmAgendamento_Vacinacao::~TfrmAgendamento_Vacinacao() = default;

const TClasse_Base& TfrmAgendamento_Vacinacao::Classe() const { return TVacina; }

TTextosCadastro TfrmAgendamento_Vacinacao::Textos() const {
  return {.Acao = "Ate_Agendamento_Vacinacao",
          .CampoChave = "CONTROLE",
          .CampoNome = "DATA",
          .MsgAlterar = "Impossivel alterar registro!",
          .Relatorio = "agendamento_vacinacao",
          .Titulo = "Agendamento de Vacinas",
          .Colunas = {{"DATA", "Data", 22}, {"NOME", "Paciente", 80}, {"DE_VACINA", "Vacina", 60}, {"ROTULO", "Dose", 30}}};
}

TComandoCadastro TfrmAgendamento_Vacinacao::MontaPesquisa() { return PesquisaAgendamentoVacinacao(Filtros.Le(false)); }

void TfrmAgendamento_Vacinacao::AoMostrar() {
  Tdm& d = dm();
  d.CarregaPreferencias(UsuarioAtualSessao(), kSecaoAgenda);
  Filtros.chUnidadeAtual.SetChecked(Utf8Upper(d.GetPreferencia("UNIDADE_ATUAL", "FALSE")) == "TRUE");
  d.FechaPreferencias();
  cdsLisGru.SetData(RetornaDadosSQL("SELECT CD_GRUPO, DE_GRUPO FROM PNI_GRUPO WHERE FLG_ATIVO = 'S' ORDER BY DE_GRUPO"));
  Filtros.edData1.SetDate(Date());
  Filtros.edData2.SetDate(Date());
}

void TfrmAgendamento_Vacinacao::AbreSomenteInclusao() {
  btnIncluirClick();
  if (Tag != 20 || !EmEdicao(cdsAgeVac)) return;
  if (!vPaciente.IsNull()) cdsAgeVac.FieldByName("NMATRICULA").SetValue(vPaciente);
  if (!vVacina.IsNull()) {
    cdsAgeVac.FieldByName("CD_VACINA").SetValue(vVacina);
    SaidaVacina();
  }
}

void TfrmAgendamento_Vacinacao::AposInserir() {
  dblDOSE.SetVisible(true);
  dbeDE_VACINA.SetWidth(370);
  lblCD_GRUPO.SetVisible(false);
  dblCD_GRUPO.SetVisible(false);
  cdsLisDose.Close();
}

bool TfrmAgendamento_Vacinacao::PodeAlterar() {
  if (cdsAgeVac.FieldByName("CD_UNIDADE").AsString() != UnidadeVacinacao().AsString()) {
    Mensagem("Essa aplicação foi realizada em outra unidade! Alteração não permitida na unidade atual...", 2);
    return false;
  }
  return true;
}

void TfrmAgendamento_Vacinacao::AposAlterar() {
  CarregaDosesVacina(cdsLisDose, cdsAgeVac.FieldByName("CD_VACINA").Value());
  SaidaVacina();
  dbeDATA.SetFocus();
}

bool TfrmAgendamento_Vacinacao::PodeExcluir() {
  if (cdsAgeVac.FieldByName("CD_UNIDADE").AsString() != UnidadeVacinacao().AsString()) {
    Mensagem("Essa aplicação foi realizada em outra unidade! Exclusão não permitida na unidade atual...", 2);
    return false;
  }
  return true;
}

std::string TfrmAgendamento_Vacinacao::PerguntaExclusao() {
  return "Deseja excluir o agendamento nº " + Valor("CONTROLE") + " ?";
}

bool TfrmAgendamento_Vacinacao::Verifica() {
  if (!cdsAgeVac.Active()) return false;
  if (DataVazia(cdsAgeVac.FieldByName("DATA").AsString())) return Falha("A data do lançamento é obrigatória!", &dbeDATA);
  if (Trim(cdsAgeVac.FieldByName("NMATRICULA").AsString()).empty())
    return Falha("O paciente é obrigatório!", &dbeNMATRICULA);
  if (Trim(cdsAgeVac.FieldByName("CD_VACINA").AsString()).empty()) return Falha("A vacina é obrigatória!", &dbeCD_VACINA);
  if (dblDOSE.Visible() && cdsLisDose.Active() && !cdsLisDose.IsEmpty() && cdsAgeVac.FieldByName("DOSE").IsNull())
    return Falha("A dose é obrigatória!", &dblDOSE);
  return true;
}

void TfrmAgendamento_Vacinacao::AposSalvarComSucesso() {
  if ((!cdsLista.Active() || cdsLista.IsEmpty()) && !cdsAgeVac.FieldByName("DATA").IsNull()) {
    Filtros.edData1.SetDate(cdsAgeVac.FieldByName("DATA").AsDateTime());
    Filtros.edData2.SetDate(cdsAgeVac.FieldByName("DATA").AsDateTime());
  }
}

void TfrmAgendamento_Vacinacao::AposRolar() {
  CarregaDosesVacina(
      cdsLisDose, cdsAgeVac.Active() && !cdsAgeVac.IsEmpty() ? cdsAgeVac.FieldByName("CD_VACINA").Value() : Variant::Null());
  AjustaCampoDose();
  const bool grupo =
      cdsAgeVac.Active() && !cdsAgeVac.IsEmpty() && cdsAgeVac.FieldByName("FLG_EXIGE_GRUPO").AsString() == "S";
  lblCD_GRUPO.SetVisible(grupo);
  dblCD_GRUPO.SetVisible(grupo);
}

void TfrmAgendamento_Vacinacao::SaidaVacina() {
  const bool grupo = cdsAgeVac.Active() && cdsAgeVac.FieldByName("FLG_EXIGE_GRUPO").AsString() == "S";
  lblCD_GRUPO.SetVisible(grupo);
  dblCD_GRUPO.SetVisible(grupo);
  if (dblDOSE.Visible()) dblDOSE.SetFocus();
  AjustaCampoDose();
}

void TfrmAgendamento_Vacinacao::AjustaCampoDose() {
  if (!cdsLisDose.Active()) return;
  if (cdsLisDose.IsEmpty()) {
    dblDOSE.SetVisible(false);
    dbeDE_VACINA.SetWidth(520);
    if (EmEdicao(cdsAgeVac) && !cdsAgeVac.FieldByName("DOSE").IsNull()) cdsAgeVac.FieldByName("DOSE").Clear();
    btnSalvar.SetFocus();
  } else {
    dblDOSE.SetVisible(true);
    dbeDE_VACINA.SetWidth(370);
    dblDOSE.SetFocus();
  }
}

void TfrmAgendamento_Vacinacao::SaidaPaciente() {
  if (EmEdicao(cdsAgeVac) && !SaidaPacienteVacinacao(cdsAgeVac)) btnCancelarClick();
}

}  // namespace vel
