/*
 * Searches the waiting list and inserts, edits, deletes and saves its entries. btnPesquisaClick
 * fills cdsLista; scrolling it runs LinhaMudou, which reopens the shared dataset cdsEsp on the
 * current entry, and the detail controls are bound to cdsEsp. While cdsEsp is being edited
 * LinhaMudou leaves it alone, so scrolling cannot discard typed data. Saving and deleting end in a
 * new search, and cancelling reloads the current row. LeOutrasDoPaciente fills cdsPac, which
 * serves the history panel, the duplicate check on saving and the patient search page.
 */
#include "scheduling/f_lista_espera.h"

#include "data/u_estados_tela.h"
#include "data/u_faixa_texto.h"
#include "data/u_funcoes_data.h"
#include "data/u_grava_dados.h"
#include "data/u_mensagens.h"
#include "data/u_rotinas_dataset.h"
#include "data/u_valida_campo.h"
#include "data/utf8.h"
#include "frame/f_especialidade_profissional.h"
#include "frame/f_pesq_profissional.h"
#include "frame/f_pesquisa_simples.h"
#include "frame/u_dm.h"
#include "frame/u_dm_velantrio.h"
#include "frame/u_mm.h"
#include "frame/u_registro_telas.h"
#include "model/u_classe_espera.h"
#include "model/u_classe_unidade_prof_espec.h"
#include "model/u_permissoes.h"
#include "platform/text/format.h"
#include "platform/ui/layout.h"
#include "platform/ui/session.h"

namespace vel {

TfrmLista_Espera& frmLista_Espera() { return SessionInstance<TfrmLista_Espera>(); }

namespace {

// The three tab sheets appear as parents but have no rows here; the constructor attaches them to
// pgcPrincipal. pnNavegar and pnHistorico start hidden: the first appears when a search finds
// rows, the second while an entry is being inserted.
constexpr TLayoutRow kLayout[] = {
    {.Name = "frmLista_Espera", .Bounds = {0, 0, 1100, 640}, .Caption = ".: Lista de Espera"},
    {.Name = "pnBotoes", .Align = alTop, .Height = 42},
    {.Name = "btnIncluir", .Parent = "pnBotoes", .Bounds = {5, 6, 80, 30}},
    {.Name = "btnAlterar", .Parent = "pnBotoes", .Bounds = {88, 6, 80, 30}},
    {.Name = "btnExcluir", .Parent = "pnBotoes", .Bounds = {171, 6, 80, 30}},
    {.Name = "btnImprimir", .Parent = "pnBotoes", .Bounds = {254, 6, 80, 30}},
    {.Name = "btnPacienteEspera", .Parent = "pnBotoes", .Bounds = {337, 6, 160, 30}},
    {.Name = "pnRodape", .Align = alBottom, .Height = 40},
    {.Name = "pnNavegar", .Parent = "pnRodape", .Bounds = {5, 3, 300, 34}, .Visible = false},
    {.Name = "btnPrimeiro", .Parent = "pnNavegar", .Bounds = {0, 4, 40, 26}},
    {.Name = "btnAnterior", .Parent = "pnNavegar", .Bounds = {43, 4, 40, 26}},
    {.Name = "btnProximo", .Parent = "pnNavegar", .Bounds = {86, 4, 40, 26}},
    {.Name = "btnUltimo", .Parent = "pnNavegar", .Bounds = {129, 4, 40, 26}},
    {.Name = "lblRegistro", .Parent = "pnNavegar", .Bounds = {180, 9, 100, 17}},
    {.Name = "btnCancelar", .Parent = "pnRodape", .Bounds = {830, 5, 80, 30}},
    {.Name = "btnSalvar", .Parent = "pnRodape", .Bounds = {915, 5, 80, 30}, .ScreenMask = "Gravando..."},
    {.Name = "btnSair", .Parent = "pnRodape", .Bounds = {1000, 5, 80, 30}, .Tag = 88},
    {.Name = "pgcPrincipal", .Align = alClient},
    {.Name = "lblPaciente", .Parent = "tsCadastro", .Bounds = {16, 14, 130, 17}},
    {.Name = "dbeNMATRICULA", .Parent = "tsCadastro", .Bounds = {150, 10, 80, 24}},
    {.Name = "btnBusca_Paciente", .Parent = "tsCadastro", .Bounds = {232, 10, 26, 24}},
    {.Name = "dbePACIENTE", .Parent = "tsCadastro", .Bounds = {260, 10, 380, 24}, .Tag = 1},
    {.Name = "lblMedico", .Parent = "tsCadastro", .Bounds = {16, 44, 130, 17}},
    {.Name = "dbeCD_MEDICO", .Parent = "tsCadastro", .Bounds = {150, 40, 80, 24}},
    {.Name = "btnBusca_Profissional", .Parent = "tsCadastro", .Bounds = {232, 40, 26, 24}},
    {.Name = "dbeMEDICO", .Parent = "tsCadastro", .Bounds = {260, 40, 380, 24}, .Tag = 1},
    {.Name = "lblEspec", .Parent = "tsCadastro", .Bounds = {16, 74, 130, 17}},
    {.Name = "dbeCD_ESPEC", .Parent = "tsCadastro", .Bounds = {150, 70, 80, 24}},
    {.Name = "btnBusca_Especialidade", .Parent = "tsCadastro", .Bounds = {232, 70, 26, 24}},
    {.Name = "dbeESPECIFICACAO", .Parent = "tsCadastro", .Bounds = {260, 70, 380, 24}, .Tag = 1},
    {.Name = "lblUnidade", .Parent = "tsCadastro", .Bounds = {16, 104, 130, 17}},
    {.Name = "dbeCD_UNIDADE", .Parent = "tsCadastro", .Bounds = {150, 100, 80, 24}},
    {.Name = "btnBusca_Unidade", .Parent = "tsCadastro", .Bounds = {232, 100, 26, 24}},
    {.Name = "dbeNOMEFANTASIA", .Parent = "tsCadastro", .Bounds = {260, 100, 380, 24}, .Tag = 1},
    {.Name = "lblTipo", .Parent = "tsCadastro", .Bounds = {16, 134, 130, 17}},
    {.Name = "dbeCD_TIPO_VAGA", .Parent = "tsCadastro", .Bounds = {150, 130, 80, 24}},
    {.Name = "btnBusca_Tipo_Vaga", .Parent = "tsCadastro", .Bounds = {232, 130, 26, 24}},
    {.Name = "dbeDE_TIPO_VAGA", .Parent = "tsCadastro", .Bounds = {260, 130, 380, 24}, .Tag = 1},
    {.Name = "lblEntrada", .Parent = "tsCadastro", .Bounds = {16, 164, 130, 17}},
    {.Name = "dbeDT_LANCTO", .Parent = "tsCadastro", .Bounds = {150, 160, 120, 24}},
    {.Name = "lblPrioridade", .Parent = "tsCadastro", .Bounds = {290, 164, 80, 17}},
    {.Name = "dbcFLG_PRIORIDADE", .Parent = "tsCadastro", .Bounds = {372, 160, 120, 24}},
    {.Name = "lblLancamento", .Parent = "tsCadastro", .Bounds = {510, 164, 80, 17}},
    {.Name = "dbeID_ESPERA", .Parent = "tsCadastro", .Bounds = {592, 160, 48, 24}, .Tag = 1},
    {.Name = "lblObs", .Parent = "tsCadastro", .Bounds = {16, 194, 130, 17}},
    {.Name = "dbmOBSER", .Parent = "tsCadastro", .Bounds = {150, 190, 490, 80}},
    {.Name = "pnHistorico", .Parent = "tsCadastro", .Bounds = {660, 8, 420, 380}, .Visible = false},
    {.Name = "lblHistorico", .Parent = "pnHistorico", .Align = alTop, .Height = 20, .FontBold = true},
    {.Name = "pnRecNoPac", .Parent = "pnHistorico", .Align = alBottom, .Height = 20},
    {.Name = "dbgHistorico", .Parent = "pnHistorico", .Align = alClient, .Tag = 88},
    {.Name = "pnFiltro", .Parent = "tsVisualizar", .Align = alTop, .Height = 66},
    {.Name = "lblFiltroMedico", .Parent = "pnFiltro", .Bounds = {8, 10, 90, 17}},
    {.Name = "edCd_Medico", .Parent = "pnFiltro", .Bounds = {100, 6, 70, 24}, .Tag = 3},
    {.Name = "btnPesquisa_Medico", .Parent = "pnFiltro", .Bounds = {172, 6, 26, 24}, .Tag = 88},
    {.Name = "edMedico", .Parent = "pnFiltro", .Bounds = {200, 6, 280, 24}, .Tag = 1},
    {.Name = "lblFiltroEspec", .Parent = "pnFiltro", .Bounds = {8, 40, 90, 17}},
    {.Name = "edCd_Espec", .Parent = "pnFiltro", .Bounds = {100, 36, 70, 24}, .Tag = 3},
    {.Name = "btnPesquisa_Especialidade", .Parent = "pnFiltro", .Bounds = {172, 36, 26, 24}, .Tag = 88},
    {.Name = "edEspecialidade", .Parent = "pnFiltro", .Bounds = {200, 36, 280, 24}, .Tag = 1},
    {.Name = "lblFiltroPrioridade", .Parent = "pnFiltro", .Bounds = {495, 10, 70, 17}},
    {.Name = "cbPrioridade", .Parent = "pnFiltro", .Bounds = {567, 6, 110, 24}, .Tag = 3},
    {.Name = "lblFiltroTipo", .Parent = "pnFiltro", .Bounds = {495, 40, 80, 17}},
    {.Name = "edCd_Tipo_Vaga", .Parent = "pnFiltro", .Bounds = {577, 36, 50, 24}, .Tag = 3},
    {.Name = "btnPesquisa_Tipo_Vaga", .Parent = "pnFiltro", .Bounds = {629, 36, 26, 24}, .Tag = 88},
    {.Name = "edTipo_Vaga", .Parent = "pnFiltro", .Bounds = {657, 36, 200, 24}, .Tag = 1},
    {.Name = "btnPesquisa", .Parent = "pnFiltro", .Bounds = {880, 6, 100, 30}, .Tag = 88},
    {.Name = "dbgLista", .Parent = "tsVisualizar", .Align = alClient},
    {.Name = "lblPacienteEspera", .Parent = "tsPesquisaPaciente", .Bounds = {16, 14, 70, 17}},
    {.Name = "edNmatricula", .Parent = "tsPesquisaPaciente", .Bounds = {90, 10, 80, 24}},
    {.Name = "btnPesquisa_Paciente", .Parent = "tsPesquisaPaciente", .Bounds = {172, 10, 26, 24}, .Tag = 88},
    {.Name = "edPaciente", .Parent = "tsPesquisaPaciente", .Bounds = {200, 10, 380, 24}, .Tag = 1},
    {.Name = "btnPesquisaPaciente", .Parent = "tsPesquisaPaciente", .Bounds = {590, 8, 100, 28}, .Tag = 88},
    {.Name = "btnVoltar", .Parent = "tsPesquisaPaciente", .Bounds = {695, 8, 100, 28}, .Tag = 88},
    {.Name = "dbgPacientesEspera", .Parent = "tsPesquisaPaciente", .Bounds = {8, 44, 1070, 480}, .Tag = 88},
};

// btnPesquisaClick looks up four of these columns by Field to show or hide them, so renaming one
// here must be matched there.
constexpr TColumnRow kLista[] = {
    {.Field = "DT_LANCTO", .Title = "Entrada", .Width = 95},
    {.Field = "FLG_PRIORIDADE", .Title = "Prioridade", .Width = 80},
    {.Field = "DE_TIPO_VAGA", .Title = " Vaga", .Width = 100},
    {.Field = "NMATRICULA", .Title = "Matrícula", .Width = 75, .Alignment = taRightJustify},
    {.Field = "PACIENTE", .Title = "Paciente", .Width = 240},
    {.Field = "SEXO", .Title = "Sexo", .Width = 40},
    {.Field = "DATANASCIMENTO", .Title = "Nascimento", .Width = 90},
    {.Field = "CELULAR", .Title = "Celular", .Width = 110},
    {.Field = "MEDICO", .Title = "Profissional", .Width = 180},
    {.Field = "ESPECIFICACAO", .Title = "Especialidade", .Width = 140},
    {.Field = "ENDERECO_COMPLETO", .Title = "Endereço", .Width = 200},
    {.Field = "BAIRRO", .Title = "Bairro", .Width = 120},
};
// This table and the next describe two grids over the same dataset, cdsPac: a narrow one beside
// the entry form and a fuller one on the patient page.
constexpr TColumnRow kHistorico[] = {
    {.Field = "FLG_PRIORIDADE", .Title = "Prioridade", .Width = 70},
    {.Field = "DT_LANCTO", .Title = "Entrada", .Width = 80},
    {.Field = "ESPECIFICACAO", .Title = "Especialidade", .Width = 100},
    {.Field = "MEDICO", .Title = "Profissional", .Width = 120},
    {.Field = "NOMEFANTASIA", .Title = "Unidade Solicitante", .Width = 120},
};
constexpr TColumnRow kPaciente[] = {
    {.Field = "FLG_PRIORIDADE", .Title = "Prioridade", .Width = 80},
    {.Field = "DT_LANCTO", .Title = "Entrada", .Width = 95},
    {.Field = "ESPECIFICACAO", .Title = "Especialidade", .Width = 150},
    {.Field = "DE_TIPO_VAGA", .Title = " Vaga", .Width = 100},
    {.Field = "MEDICO", .Title = "Profissional", .Width = 200},
    {.Field = "NOMEFANTASIA", .Title = "Unidade Solicitante", .Width = 200},
    {.Field = "OBSER", .Title = "Observação", .Width = 200},
};

// The specialty of a professional at the session's unit: his only posting, the one
// chosen among several, or his position (CARGO) without a posting; empty when the
// professional is not registered or nothing was chosen.
std::string EspecialidadeDoProfissional(const std::string& Medico) {
  // CARGO is read first because the same query also tells whether the professional exists. An
  // unknown code therefore returns before any posting is read or dialog shown.
  Tdm& d = dm();
  d.cdsGet_Values.Close();
  d.cdsGet_Values.SetCommandText("SELECT CARGO FROM CADMEDICO WHERE CD_MEDICO = :CD_MEDICO");
  d.cdsGet_Values.Params.ParamByName("CD_MEDICO").SetAsString(Medico);
  d.cdsGet_Values.Open();
  const bool existe = !d.cdsGet_Values.IsEmpty();
  const std::string cargo = existe ? Trim(d.cdsGet_Values.Field(0).AsString()) : std::string();
  d.cdsGet_Values.Close();
  if (!existe) return {};
  TdmVel& v = dmVel();
  // Unit 0 stands for no open working unit.
  const int unidade = d.cdsUA.Active() && !d.cdsUA.IsEmpty() ? d.cdsUA.FieldByName("CD_UNIDADE").AsInteger() : 0;
  v.cdsMedEsp.Close();
  // The postings go into the shared cdsMedEsp, whose current row is read after the dialog closes
  // to learn the choice.
  d.cdsGet_Data.OpenSetDataTo(
      TUnidade_prof_espec.Get_SQL(3),
      std::vector<std::pair<std::string, Variant>>{{"CD_UNIDADE", Variant(unidade)}, {"CD_MEDICO", Variant(Medico)}},
      v.cdsMedEsp);
  std::string r;
  if (v.cdsMedEsp.RecordCount() == 1) r = Trim(v.cdsMedEsp.FieldByName("CD_ESPEC").AsString());
  else if (v.cdsMedEsp.RecordCount() > 1) {
    // Cancelling leaves the result empty; CARGO is not used then, since it applies when there are
    // no postings.
    if (frmEspecialidade_Profissional().ShowModal() == mrOk) r = Trim(v.cdsMedEsp.FieldByName("CD_ESPEC").AsString());
  } else {
    r = cargo;
  }
  // The code has already been copied into a string, so closing the dataset does not affect the
  // result.
  v.cdsMedEsp.Close();
  return r;
}

}  // namespace

TfrmLista_Espera::TfrmLista_Espera(TComponent* owner) : TForm(owner, "frmLista_Espera") {
  ApplyLayout(*this, kLayout);
  for (TTabSheet* t : {&tsCadastro, &tsVisualizar, &tsPesquisaPaciente}) t->SetPageControl(&pgcPrincipal);
  // The filter has a blank first item that means no filter; the entry's own list has none. The
  // report receives ItemIndex, so 0 is the blank item, 1 is Urgente and 4 is Baixa, and reordering
  // the items would change what the report is asked for.
  cbPrioridade.SetStyle(csDropDownList);
  cbPrioridade.SetItems({"", "Urgente", "Alta", "Normal", "Baixa"});
  dbcFLG_PRIORIDADE.SetStyle(csDropDownList);
  dbcFLG_PRIORIDADE.SetItems({"Urgente", "Alta", "Normal", "Baixa"});
  dsLista.SetDataSet(&cdsLista);
  // With AutoEdit off, typing in a bound control does not start an edit. The same setting on dsEsp
  // leaves the insert and change buttons as the way into editing.
  dsLista.AutoEdit = false;
  dbgLista.SetDataSource(&dsLista);
  dbgLista.SetReadOnly(true);
  AddColumns(dbgLista, kLista);
  HabilitaOrdenacaoGrid(dbgLista);
  // The first click on PACIENTE finds another index active and passes true; the next finds
  // "PACIENTE_index_asc" active and passes false, which turns the order around. The suffix must
  // match the names CriaIndicesOrdenacao gives.
  dbgLista.OnTitleClick = [this](TColumn& c) {
    if (!TemRegistros(cdsLista)) return;
    CriaIndicesOrdenacao(cdsLista);
    OrdenaColuna(cdsLista, c.FieldName, cdsLista.IndexName() != c.FieldName + "_index_asc");
  };
  // Changing the page is enough, because LinhaMudou has already loaded the row's entry when the
  // cursor reached it.
  dbgLista.OnDblClick = [this](TComponent&) {
    if (TemRegistros(cdsLista)) pgcPrincipal.SetActivePage(&tsCadastro);
  };
  // Links the list to the detail page: a cursor move reloads the entry shown there.
  // btnPesquisaClick removes this handler while it loads and then sets it again.
  cdsLista.AfterScroll = [this](TDataSet&) { LinhaMudou(); };
  dsPac.SetDataSet(&cdsPac);
  dsPac.AutoEdit = false;
  for (TDBGrid* g : {&dbgHistorico, &dbgPacientesEspera}) {
    g->SetDataSource(&dsPac);
    g->SetReadOnly(true);
  }
  AddColumns(dbgHistorico, kHistorico);
  AddColumns(dbgPacientesEspera, kPaciente);
  TdmVel& v = dmVel();
  // The entry's dataset lives in the shared data module, not in this form, so OnClose has to leave
  // it closed.
  dsEsp.SetDataSet(&v.cdsEsp);
  dsEsp.AutoEdit = false;
  // Binds code and description edits in pairs, such as CD_MEDICO and MEDICO, to the same record. A
  // new TDBEdit for a column of this record can simply join the list.
  for (auto [e, campo] : {std::pair<TDBEdit*, const char*>{&dbeNMATRICULA, "NMATRICULA"},
                          {&dbePACIENTE, "PACIENTE"},
                          {&dbeCD_MEDICO, "CD_MEDICO"},
                          {&dbeMEDICO, "MEDICO"},
                          {&dbeCD_ESPEC, "CD_ESPEC"},
                          {&dbeESPECIFICACAO, "ESPECIFICACAO"},
                          {&dbeCD_UNIDADE, "CD_UNIDADE"},
                          {&dbeNOMEFANTASIA, "NOMEFANTASIA"},
                          {&dbeCD_TIPO_VAGA, "CD_TIPO_VAGA"},
                          {&dbeDE_TIPO_VAGA, "DE_TIPO_VAGA"},
                          {&dbeID_ESPERA, "ID_ESPERA"}}) {
    e->SetDataSource(&dsEsp);
    e->SetDataField(campo);
  }
  dbeDT_LANCTO.SetDataSource(&dsEsp);
  dbeDT_LANCTO.SetDataField("DT_LANCTO");
  dbcFLG_PRIORIDADE.SetDataSource(&dsEsp);
  dbcFLG_PRIORIDADE.SetDataField("FLG_PRIORIDADE");
  dbmOBSER.SetDataSource(&dsEsp);
  dbmOBSER.SetDataField("OBSER");

  OnShow = Handler(this, &TfrmLista_Espera::UniFormShow);
  // An unfinished insert or edit is cancelled before closing, so leaving the screen drops it.
  OnClose = [](TForm&, TCloseAction&) {
    TClientDataSet& e = dmVel().cdsEsp;
    if (EmEdicao(e)) e.Cancel();
    e.Close();
  };
  btnSair.OnClick = [this](TComponent&) { Close(); };
  btnPesquisa.OnClick = [this](TComponent&) { btnPesquisaClick(); };
  btnIncluir.OnClick = [this](TComponent&) { btnIncluirClick(); };
  btnAlterar.OnClick = [this](TComponent&) { btnAlterarClick(); };
  btnExcluir.OnClick = [this](TComponent&) { btnExcluirClick(); };
  btnSalvar.OnClick = [this](TComponent&) { btnSalvarClick(); };
  btnCancelar.OnClick = [this](TComponent&) { btnCancelarClick(); };
  btnPacienteEspera.OnClick = [this](TComponent&) { ModoPaciente(true); };
  btnVoltar.OnClick = [this](TComponent&) { ModoPaciente(false); };
  // The report gets both the codes and their displayed names, taken from the filter fields as they
  // stand, even if the list has not been searched again since they changed.
  btnImprimir.OnClick = [this](TComponent&) {
    TPedidoTela p{"", "frmRel_Lista_Espera", 0};
    p.Com("edMedico", Variant(Trim(edCd_Medico.Text())))
        .Com("deMedico", Variant(edMedico.Text()))
        .Com("edEspec", Variant(Trim(edCd_Espec.Text())))
        .Com("deEspec", Variant(edEspecialidade.Text()))
        .Com("cbPrioridade", Variant(cbPrioridade.ItemIndex()));
    AbreTela(std::move(p), "Relatório da Lista de Espera");
  };
  // The navigation buttons move cdsLista, not cdsEsp; the entry follows through AfterScroll.
  btnPrimeiro.OnClick = [this](TComponent&) {
    if (TemRegistros(cdsLista)) cdsLista.First();
  };
  btnAnterior.OnClick = [this](TComponent&) {
    if (TemRegistros(cdsLista)) cdsLista.Prior();
  };
  btnProximo.OnClick = [this](TComponent&) {
    if (TemRegistros(cdsLista)) cdsLista.Next();
  };
  btnUltimo.OnClick = [this](TComponent&) {
    if (TemRegistros(cdsLista)) cdsLista.Last();
  };
  edCd_Medico.OnExit = [this](TComponent&) {
    if (Trim(edCd_Medico.Text()).empty()) {
      edMedico.SetText({});
      return;
    }
    // An invalid code can come back as an empty edit, so the text is tested again before the
    // postings are looked up.
    ValidaCodigoEdit("CADMEDICO", "CD_MEDICO", "NOME", edCd_Medico, &edMedico, "Médico não Cadastrado !");
    // The professional's postings at the unit give the specialty filter.
    if (Trim(edCd_Medico.Text()).empty()) return;
    // This may open the choice dialog when the professional has several postings at the unit. An
    // empty answer keeps the specialty filter as it was.
    const std::string espec = EspecialidadeDoProfissional(Trim(edCd_Medico.Text()));
    if (!espec.empty()) {
      edCd_Espec.SetText(espec);
      // Runs the specialty's exit handler by hand, so the new code is checked and its name filled
      // in as if the user had typed it.
      edCd_Espec.OnExit(edCd_Espec);
    }
  };
  edCd_Espec.OnExit = [this](TComponent&) {
    std::string t = Trim(edCd_Espec.Text());
    if (t.empty()) {
      edEspecialidade.SetText({});
      return;
    }
    // Codes from 1 to 999 are padded to three digits, so "7" becomes "007" before the lookup.
    // Other texts go to the lookup as typed.
    if (const int n = InteiroPositivo(t); n && n < 1000) edCd_Espec.SetText(FormatFloat("000", n));
    ValidaCodigoEdit("ESPECIALIDADES", "CD_ESPEC", "ESPECIFICACAO", edCd_Espec, &edEspecialidade,
                     "Especialidade Inválida !");
  };
  edCd_Tipo_Vaga.OnExit = [this](TComponent&) {
    if (Trim(edCd_Tipo_Vaga.Text()).empty()) edTipo_Vaga.SetText({});
    else
      ValidaCodigoEdit("TIPO_VAGA", "CD_TIPO_VAGA", "DE_TIPO_VAGA", edCd_Tipo_Vaga, &edTipo_Vaga, "Tipo de Vaga Inválido !");
  };
  btnPesquisa_Medico.OnClick = [this](TComponent&) {
    TfrmPesq_Profissional& p = frmPesq_Profissional();
    p.Unidade = "A";
    if (p.ShowModal() == mrOk && p.cdsPesquisa.Active() && !p.cdsPesquisa.IsEmpty())
      edCd_Medico.SetText(p.cdsPesquisa.FieldByName("CD_MEDICO").AsString());
    // Runs after a cancelled search too, so the code already in the field is checked again.
    edCd_Medico.OnExit(edCd_Medico);
  };
  btnPesquisa_Especialidade.OnClick = [this](TComponent&) {
    PesquisaEditCodigoNome("Especialidade", "ESPECIALIDADES", "CD_ESPEC", "ESPECIFICACAO", edCd_Espec, edEspecialidade);
  };
  btnPesquisa_Tipo_Vaga.OnClick = [this](TComponent&) {
    PesquisaEditCodigoNome("Tipo de Vaga", "TIPO_VAGA", "CD_TIPO_VAGA", "DE_TIPO_VAGA", edCd_Tipo_Vaga, edTipo_Vaga);
  };
  // Proposes the specialty when the professional is left during an insert or edit. It replaces a
  // specialty already entered, but an empty proposal changes nothing.
  dbeCD_MEDICO.OnExit = [](TComponent&) {
    TClientDataSet& e = dmVel().cdsEsp;
    if (!EmEdicao(e) || TextoCampo(e, "CD_MEDICO").empty()) return;
    const std::string espec = EspecialidadeDoProfissional(TextoCampo(e, "CD_MEDICO"));
    if (!espec.empty()) e.FieldByName("CD_ESPEC").SetAsString(espec);
  };
  dbeNMATRICULA.OnExit = [this](TComponent&) {
    TClientDataSet& e = dmVel().cdsEsp;
    // The history is read for new entries; an existing entry keeps its panel hidden. A new entry
    // has no stored row to leave out, hence the empty second argument.
    if (e.State() != dsInsert) return;
    LeOutrasDoPaciente(e.FieldByName("NMATRICULA").Value(), Variant());
  };
  btnBusca_Paciente.OnClick = [this](TComponent&) {
    TClientDataSet& e = dmVel().cdsEsp;
    if (!EmEdicao(e)) return;
    TResultadoTela r = AbreTela({"", "frmPesq_Paciente", 0}, "Pesquisa de Pacientes");
    if (r.ModalResult == mrOk && !r.Valor("NMATRICULA").IsNull()) {
      e.FieldByName("NMATRICULA").SetValue(r.Valor("NMATRICULA"));
      // Setting the field from code is followed by the exit handler, so a patient picked in the
      // search fills the history just like a typed one.
      dbeNMATRICULA.OnExit(dbeNMATRICULA);
    }
  };
  btnBusca_Profissional.OnClick = [this](TComponent&) {
    TClientDataSet& e = dmVel().cdsEsp;
    // Outside insert and edit the field cannot be written, so the search is not even opened. The
    // other lookup buttons of the entry form keep the same rule.
    if (!EmEdicao(e)) return;
    TfrmPesq_Profissional& p = frmPesq_Profissional();
    p.Unidade = "A";
    if (p.ShowModal() == mrOk && p.cdsPesquisa.Active() && !p.cdsPesquisa.IsEmpty())
      e.FieldByName("CD_MEDICO").SetValue(p.cdsPesquisa.FieldByName("CD_MEDICO").Value());
  };
  btnBusca_Especialidade.OnClick = [this](TComponent&) {
    TClientDataSet& e = dmVel().cdsEsp;
    if (EmEdicao(e))
      PesquisaCampoNovo("Especialidade", "ESPECIALIDADES", "CD_ESPEC", "ESPECIFICACAO", e.FieldByName("CD_ESPEC"),
                        "frmEspecialidades");
  };
  btnBusca_Unidade.OnClick = [this](TComponent&) {
    TClientDataSet& e = dmVel().cdsEsp;
    if (EmEdicao(e))
      PesquisaCampo("Unidade Solicitante", "CADUNI", "CD_UNIDADE", "NOMEFANTASIA", e.FieldByName("CD_UNIDADE"));
  };
  btnBusca_Tipo_Vaga.OnClick = [this](TComponent&) {
    TClientDataSet& e = dmVel().cdsEsp;
    if (EmEdicao(e))
      PesquisaCampo("Tipo de Vaga", "TIPO_VAGA", "CD_TIPO_VAGA", "DE_TIPO_VAGA", e.FieldByName("CD_TIPO_VAGA"));
  };
  btnPesquisaPaciente.OnClick = [this](TComponent&) {
    if (Trim(edNmatricula.Text()).empty()) {
      Mensagem("É necessário informar o Paciente!", 2);
      edNmatricula.SetFocus();
      return;
    }
    LeOutrasDoPaciente(Variant(InteiroPositivo(edNmatricula.Text())), Variant());
  };
  edNmatricula.OnExit = [this](TComponent&) {
    // Closing first removes the previous patient's rows, so they do not stay in the grid under a
    // different number.
    cdsPac.Close();
    if (!Trim(edNmatricula.Text()).empty())
      ValidaCodigoEdit("CADSOCIAL", "NMATRICULA", "NOME", edNmatricula, &edPaciente, "Código de paciente inválido!");
  };
  btnPesquisa_Paciente.OnClick = [this](TComponent&) {
    TResultadoTela r = AbreTela({"", "frmPesq_Paciente", 0}, "Pesquisa de Pacientes");
    if (r.ModalResult == mrOk && !r.Valor("NMATRICULA").IsNull()) {
      edNmatricula.SetText(r.Valor("NMATRICULA").AsString());
      // A null name becomes an empty text instead of being converted.
      edPaciente.SetText(r.Valor("NOME").IsNull() ? std::string() : r.Valor("NOME").AsString());
    }
    edNmatricula.SetFocus();
  };
}

// Brings the screen to a known state each time it is shown, whichever page or mode it was left in,
// and then decides whether to search at once.
void TfrmLista_Espera::UniFormShow() {
  AplicaPermissaoBotoes(*this, "Age_ListaEspera");
  tsPesquisaPaciente.SetTabVisible(false);
  tsCadastro.SetTabVisible(true);
  tsVisualizar.SetTabVisible(true);
  pgcPrincipal.SetActivePage(&tsVisualizar);
  pnNavegar.SetVisible(false);
  pnHistorico.SetVisible(false);
  ModoConsulta(*this);
  const std::string medico = Trim(uMM().Us_Usuario_medico);
  // A user linked to a professional is held to that code: the filter becomes read-only and its
  // search button is disabled.
  edCd_Medico.SetReadOnly(!medico.empty());
  btnPesquisa_Medico.SetEnabled(medico.empty());
  if (!medico.empty()) {
    edCd_Medico.SetText(medico);
    // Run before the search, because it may also fill the specialty, and the search then uses both
    // filters.
    edCd_Medico.OnExit(edCd_Medico);
    // Without a professional or specialty filter, nothing is searched until the button is pressed.
    btnPesquisaClick();
  } else if (!Trim(edCd_Medico.Text()).empty() || !Trim(edCd_Espec.Text()).empty()) {
    btnPesquisaClick();
  }
}

void TfrmLista_Espera::btnPesquisaClick() {
  // A code longer than its column is no professional or specialty of the registers.
  if (!EditNaColuna(edCd_Medico, kTamMedico, "Médico não Cadastrado !") ||
      !EditNaColuna(edCd_Espec, kTamEspecialidade, "Especialidade Inválida !"))
    return;
  // The row position is saved before the list closes, so a search made after saving or deleting
  // comes back near the same place.
  const int posicao = GuardaPosicao(cdsLista);
  // The base statement must already contain a WHERE and the aliases E and P, because the
  // conditions below are appended with AND and the ordering uses both aliases.
  std::string sql = TEspera.Get_SQL(0);
  // Values travel as named parameters, added together with their condition. Professional "12" and
  // priority "Alta" append two conditions and two parameters; an empty filter adds neither.
  std::vector<std::pair<std::string, Variant>> p;
  if (!Trim(edCd_Medico.Text()).empty()) {
    sql += " AND (E.CD_MEDICO = :CD_MEDICO)";
    p.emplace_back("CD_MEDICO", Variant(Trim(edCd_Medico.Text())));
  }
  if (!Trim(edCd_Espec.Text()).empty()) {
    sql += " AND (E.CD_ESPEC = :CD_ESPEC)";
    p.emplace_back("CD_ESPEC", Variant(Trim(edCd_Espec.Text())));
  }
  if (!Trim(cbPrioridade.Text()).empty()) {
    sql += " AND (E.FLG_PRIORIDADE = :FLG_PRIORIDADE)";
    p.emplace_back("FLG_PRIORIDADE", Variant(Trim(cbPrioridade.Text())));
  }
  // Zero means there is no usable type code, and the condition is left out.
  if (const int t = InteiroPositivo(edCd_Tipo_Vaga.Text())) {
    sql += " AND (E.CD_TIPO_VAGA = :CD_TIPO_VAGA)";
    p.emplace_back("CD_TIPO_VAGA", Variant(t));
  }
  sql += " ORDER BY E.ID_ESPERA, P.NOME ";
  // Detached while the list is closed and refilled, so cursor moves during loading do not reopen
  // cdsEsp.
  cdsLista.AfterScroll = {};
  cdsLista.Close();
  dm().cdsGet_Data.OpenSetDataTo(sql, p, cdsLista);
  cdsLista.AfterScroll = [this](TDataSet&) { LinhaMudou(); };
  // ColumnByField may return null, and such a column is skipped.
  auto coluna = [&](const char* campo, bool visivel) {
    if (TColumn* c = dbgLista.ColumnByField(campo)) c->Visible = visivel;
  };
  // A priority chosen in the filter is the same in every row, so its column is hidden; the
  // professional and specialty columns follow the same idea.
  coluna("FLG_PRIORIDADE", Trim(cbPrioridade.Text()).empty());
  coluna("DE_TIPO_VAGA", !Trim(edCd_Tipo_Vaga.Text()).empty());
  coluna("MEDICO", Trim(edCd_Medico.Text()).empty());
  coluna("ESPECIFICACAO", Trim(edCd_Espec.Text()).empty());
  dbgLista.Refresh();
  // The saved position is limited to the new size: position 8 in a list of 5 becomes 5, and in an
  // empty list it becomes 1.
  RestauraPosicao(cdsLista, std::min(posicao, std::max(1, cdsLista.RecordCount())));
  pnNavegar.SetVisible(!cdsLista.IsEmpty());
  // Called directly because an empty list may cause no scroll, and the counter and cdsEsp must
  // still be reset.
  LinhaMudou();
}

void TfrmLista_Espera::LinhaMudou() {
  TClientDataSet& e = dmVel().cdsEsp;
  // Without this guard, a scroll of the list would close cdsEsp and lose an insert or edit in
  // progress.
  if (EmEdicao(e)) return;
  pnHistorico.SetVisible(false);
  if (!TemRegistros(cdsLista)) {
    lblRegistro.SetCaption("0/0");
    // Closing the dataset leaves the detail page blank instead of showing an entry that is no
    // longer in the list.
    e.Close();
    return;
  }
  ContadorRegistros(cdsLista, lblRegistro);
  e.Close();
  // The statement is set again on each move, because btnIncluirClick puts a different one into the
  // same dataset.
  e.SetCommandText(TEspera.Get_SQL(2));
  e.Params.ParamByName("ID_ESPERA").SetValue(cdsLista.FieldByName("ID_ESPERA").Value());
  e.Open();
}

// Fills cdsPac with the patient's entries. Propria is the entry to leave out, or empty to leave
// none out.
void TfrmLista_Espera::LeOutrasDoPaciente(const Variant& Paciente, const Variant& Propria) {
  cdsPac.Close();
  // Reset before the early return, so a missing patient shows zero rows rather than the previous
  // patient's count.
  pnRecNoPac.SetCaption("[ 0/0 ]");
  if (Paciente.IsNull() || Paciente.IsEmpty()) return;
  std::string sql = TEspera.Get_SQL(3);
  std::vector<std::pair<std::string, Variant>> p{{"NMATRICULA", Paciente}};
  // Without this condition an entry being changed would be found as its own duplicate in
  // btnSalvarClick.
  if (!Propria.IsNull() && !Propria.IsEmpty()) {
    sql += " AND (E.ID_ESPERA <> :PROPRIA)";
    p.emplace_back("PROPRIA", Propria);
  }
  dm().cdsGet_Data.OpenSetDataTo(sql, p, cdsPac);
  if (!cdsPac.IsEmpty())
    pnRecNoPac.SetCaption("[ " + std::to_string(cdsPac.RecNo()) + "/" + std::to_string(cdsPac.RecordCount()) + " ]");
}

void TfrmLista_Espera::btnIncluirClick() {
  TClientDataSet& e = dmVel().cdsEsp;
  try {
    // Replaces the entry that LinhaMudou had loaded with the statement used for inserting;
    // btnCancelarClick gets the old entry back by calling LinhaMudou.
    e.Close();
    e.SetCommandText(TEspera.Get_SQL(1));
    e.Open();
    e.Append();
    // The active filters become the new entry's starting values, so a user working on one
    // professional and specialty need not type them again.
    if (!Trim(edCd_Medico.Text()).empty()) e.FieldByName("CD_MEDICO").SetAsString(Trim(edCd_Medico.Text()));
    if (!Trim(edCd_Espec.Text()).empty()) e.FieldByName("CD_ESPEC").SetAsString(Trim(edCd_Espec.Text()));
    if (const int t = InteiroPositivo(edCd_Tipo_Vaga.Text())) e.FieldByName("CD_TIPO_VAGA").SetAsInteger(t);
    e.FieldByName("NMATRICULA").Clear();
    // Empties the history, which is read again once a patient is given.
    cdsPac.Close();
    ModoEdicao(*this);
    const bool profissional = !Trim(uMM().Us_Usuario_medico).empty();
    // Set after ModoEdicao, so this lock has the last word on the two controls. A user linked to a
    // professional cannot enter the request for someone else.
    dbeCD_MEDICO.SetEnabled(!profissional);
    btnBusca_Profissional.SetEnabled(!profissional);
    pnNavegar.SetVisible(false);
    pnHistorico.SetVisible(true);
    pgcPrincipal.SetActivePage(&tsCadastro);
    dbeNMATRICULA.SetFocus();
  } catch (const EAbort&) {
  } catch (const std::exception&) {
    Mensagem("Impossível incluir registro!", 0);
  }
}

void TfrmLista_Espera::btnAlterarClick() {
  TClientDataSet& e = dmVel().cdsEsp;
  // The entry to change is the one LinhaMudou loaded for the current row; with an empty list
  // cdsEsp is closed and there is nothing to edit.
  if (!e.Active() || e.IsEmpty()) {
    Mensagem("Nenhum registro foi selecionado!", 2);
    return;
  }
  // EAbort ends the operation without a message, while other exceptions are reported to the user.
  try {
    e.Edit();
    ModoEdicao(*this);
    const bool profissional = !Trim(uMM().Us_Usuario_medico).empty();
    dbeCD_MEDICO.SetEnabled(!profissional);
    btnBusca_Profissional.SetEnabled(!profissional);
    pnNavegar.SetVisible(false);
    pgcPrincipal.SetActivePage(&tsCadastro);
    dbeNMATRICULA.SetFocus();
  } catch (const EAbort&) {
  } catch (const std::exception&) {
    Mensagem("Impossivel alterar registro!", 0);
  }
}

void TfrmLista_Espera::btnExcluirClick() {
  TClientDataSet& e = dmVel().cdsEsp;
  if (!e.Active() || e.IsEmpty()) {
    Mensagem("Nenhum registro foi selecionado!", 2);
    return;
  }
  if (MensagemConfirmacao("Deseja excluir da lista o paciente " + TextoCampo(e, "PACIENTE") + " ?",
                          TMsgDlgType::mtConfirmation, mbYesNo) != mrYes)
    return;
  try {
    // Removes the row from the local dataset; GravaDados then sends the removal to the database.
    // The list is searched again when it reports zero errors, and that also loads the next current
    // entry.
    e.Delete();
    if (GravaDados({&e}) == 0) btnPesquisaClick();
  } catch (const std::exception&) {
    Mensagem("Impossível excluir este registro!", 0);
  }
}

void TfrmLista_Espera::btnSalvarClick() {
  TClientDataSet& e = dmVel().cdsEsp;
  // A click outside insert or edit has nothing to save.
  if (!EmEdicao(e)) return;
  if (e.FieldByName("NMATRICULA").IsNull()) {
    Mensagem("Informe o paciente!", 0);
    dbeNMATRICULA.SetFocus();
    return;
  }
  if (TextoCampo(e, "CD_ESPEC").empty()) {
    Mensagem("Informe a especialidade desejada!", 0);
    dbeCD_ESPEC.SetFocus();
    return;
  }
  // The patient's other open entries as they are now, the one being edited left out.
  const Variant propria = e.State() == dsEdit ? e.FieldByName("ID_ESPERA").Value() : Variant();
  // Read again at this moment, because the history on screen may date from when the patient was
  // typed, and for a changed entry it was not read at all.
  LeOutrasDoPaciente(e.FieldByName("NMATRICULA").Value(), propria);
  if (cdsPac.Active() && !cdsPac.IsEmpty()) {
    const std::string espec = TextoCampo(e, "CD_ESPEC"), medico = TextoCampo(e, "CD_MEDICO");
    // Suppose the patient already waits for specialty "005" with professional "12". Saving "005"
    // with "12" is refused, "005" with "30" asks about the same specialty, and "010" asks about
    // another one. Two entries without a professional count as having the same professional.
    bool mesmaEspec = false, mesmoMedico = false;
    for (cdsPac.First(); !cdsPac.Eof(); cdsPac.Next())
      if (TextoCampo(cdsPac, "CD_ESPEC") == espec) {
        mesmaEspec = true;
        if (TextoCampo(cdsPac, "CD_MEDICO") == medico) mesmoMedico = true;
      }
    if (mesmoMedico) {
      Mensagem("Este paciente já está na lista de espera para o mesmo Profissional e Especialidade!", 1);
      return;
    }
    const std::string pergunta =
        mesmaEspec ? "Este paciente já esta na lista de espera para a mesma Especialidade! Deseja continuar?"
                   : "Este paciente já esta na lista de espera, porém para \"Outra\" Especialidade! Deseja continuar?";
    // Answering no leaves the entry in edit state with its data, so the user can correct it.
    if (MensagemConfirmacao(pergunta, TMsgDlgType::mtConfirmation, mbYesNo) != mrYes) return;
  }
  // Taken before Post, which returns the dataset to browse state and so loses the difference
  // between a new and a changed entry.
  const bool novo = e.State() == dsInsert;
  try {
    e.Post();
  } catch (const EAbort&) {
    return;
  }
  int erros = 0;
  TDataPacket volta = GravaDadosRetorno({&e}, true, &erros);
  if (erros != 0) {
    // After a failed write the record is reopened for editing, so the typed data stays on screen
    // and can be saved again.
    if (e.Active() && !e.IsEmpty() && e.State() == dsBrowse) e.Edit();
    return;
  }
  Variant chave;
  {
    // For a new entry the key is taken from the returned packet. The shared dataset is closed as
    // soon as the value has been copied.
    TClientDataSet& r = dm().cdsRetorno;
    r.SetData(volta);
    if (r.Active() && !r.IsEmpty()) chave = r.FieldByName("ID_ESPERA").Value();
    r.Close();
  }
  // A changed entry keeps its own key, and a new one falls back to the local field when no key
  // came back. This has to happen before cdsEsp is closed on the next line.
  if (!novo || chave.IsNull()) chave = e.FieldByName("ID_ESPERA").Value();
  e.Close();
  ModoConsulta(*this);
  pnHistorico.SetVisible(false);
  Mensagem("Registro salvo com sucesso!", 2);
  btnPesquisaClick();
  // Moving to the saved entry triggers AfterScroll, which loads it into the detail page. If the
  // current filters exclude it, Locate finds nothing and the cursor stays where the search left
  // it.
  if (TemRegistros(cdsLista) && !chave.IsNull()) cdsLista.Locate("ID_ESPERA", chave);
}

void TfrmLista_Espera::btnCancelarClick() {
  TClientDataSet& e = dmVel().cdsEsp;
  // The pending change must be cancelled before LinhaMudou runs at the end, since that method
  // returns at once while cdsEsp is being edited.
  if (EmEdicao(e)) e.Cancel();
  e.Close();
  pgcPrincipal.SetActivePage(&tsCadastro);
  ModoConsulta(*this);
  pnHistorico.SetVisible(false);
  // Inserting and changing hide the navigation panel, so it is brought back here if the list has
  // rows.
  pnNavegar.SetVisible(TemRegistros(cdsLista));
  LinhaMudou();
}

// Switches between the patient search page and the two normal pages, so one set of tabs is visible
// at a time.
void TfrmLista_Espera::ModoPaciente(bool Entra) {
  tsPesquisaPaciente.SetTabVisible(Entra);
  tsCadastro.SetTabVisible(!Entra);
  tsVisualizar.SetTabVisible(!Entra);
  pgcPrincipal.SetActivePage(Entra ? &tsPesquisaPaciente : &tsVisualizar);
  if (Entra) {
    pnNavegar.SetVisible(false);
    // Edit mode puts the buttons in the state used while an entry is open, but nothing is being
    // edited here. Save and cancel are therefore disabled again and exit is enabled, and these
    // calls must follow ModoEdicao to take effect.
    ModoEdicao(*this);
    btnCancelar.SetEnabled(false);
    btnSalvar.SetEnabled(false);
    btnSair.SetEnabled(true);
  } else {
    ModoConsulta(*this);
    // The list was not closed on entering the patient page, so navigation can resume on the same
    // rows.
    pnNavegar.SetVisible(TemRegistros(cdsLista));
  }
}

}  // namespace vel
