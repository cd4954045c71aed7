/*
 * Runs the screen where ESUS attendance sheets are searched, opened, filled in, saved, reversed,
 * deleted and printed. A search fills cdsLista; each scroll there, unless carregando_ is set,
 * loads the current row's sheet into datasets shared between dmVel() and the frame fraESUS, and
 * chooses the frame page to show. Editing starts from that current row, so a search must have
 * positioned the list before btnAlterarClick can open a sheet. Saving posts the shared datasets,
 * checks the form for gaps and then writes the sheet as a whole. The form's Tag decides how it
 * opens and whether it closes after saving.
 */
#include "esus/f_esus_atendimentos.h"

#include <algorithm>
#include <exception>
#include <vector>

#include "data/u_estados_tela.h"
#include "data/u_funcoes_data.h"
#include "data/u_mensagens.h"
#include "data/u_rotinas_dataset.h"
#include "data/utf8.h"
#include "esus/fr_consulta_clinica_esus.h"
#include "esus/u_preparacao_esus.h"
#include "esus/u_verificacao_esus.h"
#include "frame/f_pesquisa_simples.h"
#include "frame/u_cores_ficha.h"
#include "frame/u_dm.h"
#include "frame/u_dm_lista.h"
#include "frame/u_dm_velantrio.h"
#include "frame/u_funcoes_js.h"
#include "frame/u_leitura_dados.h"
#include "frame/u_mm.h"
#include "frame/u_registro_telas.h"
#include "model/u_classe_dadosmunicipios.h"
#include "model/u_classe_fichaatendimento_motivo_falta.h"
#include "model/u_permissoes.h"
#include "platform/core/datetime.h"
#include "platform/core/variant.h"
#include "platform/core/errors.h"
#include "platform/text/format.h"
#include "platform/ui/layout.h"
#include "platform/ui/session.h"

namespace vel {

// Access goes through SessionInstance, so callers in one session share a form and must not build
// their own.
TfrmESUS_Atendimentos& frmESUS_Atendimentos() { return SessionInstance<TfrmESUS_Atendimentos>(); }

namespace {

// Pictures for the FLG_ESUS column: "S" gets the first, "X" the third, and any other value, empty
// included, the second.
constexpr const char* kImgSimAtendimentos = "imgs/fichas/checked.svg";
constexpr const char* kImgNaoAtendimentos = "imgs/fichas/unchecked.svg";
constexpr const char* kImgRevisarAtendimentos = "imgs/fichas/protocolo.svg";

// Rows are tied to components by Name, and a parent stands before its children. The filter panel
// holds two lines of 56-high edits at tops 2 and 62, so the lower one ends at 118 inside the
// height of 122. Search buttons sit 26 below the top of their edit (28 against 2, 88 against 62);
// moving an edit means moving its button too.
constexpr TLayoutRow kLayout[] = {
    {.Name = "frmESUS_Atendimentos", .Bounds = {0, 0, 1240, 720}, .Caption = ".: Fichas de Atendimento do ESUS"},
    {.Name = "pnTopo", .Align = alTop, .Height = 40},
    {.Name = "btnAlterar", .Parent = "pnTopo", .Bounds = {5, 6, 110, 28}},
    {.Name = "btnIncluir", .Parent = "pnTopo", .Bounds = {118, 6, 90, 28}},
    {.Name = "btnEditar", .Parent = "pnTopo", .Bounds = {211, 6, 90, 28}},
    {.Name = "btnExcluir", .Parent = "pnTopo", .Bounds = {304, 6, 90, 28}},
    {.Name = "btnFalta", .Parent = "pnTopo", .Bounds = {397, 6, 80, 28}},
    {.Name = "btnImprimir", .Parent = "pnTopo", .Bounds = {480, 6, 90, 28}},
    {.Name = "btnLayout", .Parent = "pnTopo", .Bounds = {573, 6, 80, 28}},
    {.Name = "btnDeletarFicha", .Parent = "pnTopo", .Bounds = {656, 6, 90, 28}},
    {.Name = "pnRodape", .Align = alBottom, .Height = 42},
    {.Name = "btnSair", .Parent = "pnRodape", .Bounds = {5, 7, 90, 28}},
    {.Name = "btnSalvar", .Parent = "pnRodape", .Bounds = {98, 7, 90, 28}, .ScreenMask = "Aguarde ..."},
    {.Name = "btnCancelar", .Parent = "pnRodape", .Bounds = {191, 7, 90, 28}},
    {.Name = "chReenviar", .Parent = "pnRodape", .Bounds = {300, 10, 140, 22}, .Tag = 55, .Visible = false},
    {.Name = "chProxima", .Parent = "pnRodape", .Bounds = {446, 10, 240, 22}, .Tag = 1},
    {.Name = "lblEstado", .Parent = "pnRodape", .Bounds = {700, 12, 60, 18}, .FontBold = true},
    {.Name = "pnNavegar", .Parent = "pnRodape", .Bounds = {900, 4, 320, 34}},
    {.Name = "btnPrimeiro", .Parent = "pnNavegar", .Bounds = {0, 3, 40, 28}},
    {.Name = "btnAnterior", .Parent = "pnNavegar", .Bounds = {43, 3, 40, 28}},
    {.Name = "btnProximo", .Parent = "pnNavegar", .Bounds = {86, 3, 40, 28}},
    {.Name = "btnUltimo", .Parent = "pnNavegar", .Bounds = {129, 3, 40, 28}},
    {.Name = "lblRegistro", .Parent = "pnNavegar", .Bounds = {180, 8, 120, 20}},
    {.Name = "pgcPrincipal", .Align = alClient},
    {.Name = "tsVisualizar", .Parent = "pgcPrincipal"},
    {.Name = "tsCadastro", .Parent = "pgcPrincipal"},
    {.Name = "pnFiltros", .Parent = "tsVisualizar", .Align = alTop, .Height = 122},
    {.Name = "edNFicha", .Parent = "pnFiltros", .Bounds = {8, 2, 90, 56}, .Tag = 3},
    {.Name = "edData1", .Parent = "pnFiltros", .Bounds = {104, 2, 110, 56}, .Tag = 3},
    {.Name = "edData2", .Parent = "pnFiltros", .Bounds = {218, 2, 110, 56}, .Tag = 3},
    {.Name = "edHora1", .Parent = "pnFiltros", .Bounds = {334, 2, 100, 56}, .Tag = 3},
    {.Name = "edHora2", .Parent = "pnFiltros", .Bounds = {438, 2, 60, 56}, .Tag = 3},
    {.Name = "edPaciente", .Parent = "pnFiltros", .Bounds = {504, 2, 90, 56}, .Tag = 3},
    {.Name = "btnPesquisa_Paciente", .Parent = "pnFiltros", .Bounds = {596, 28, 26, 26}, .Tag = 88},
    {.Name = "edProfissional", .Parent = "pnFiltros", .Bounds = {628, 2, 90, 56}, .Tag = 3},
    {.Name = "btnPesquisa_Medico", .Parent = "pnFiltros", .Bounds = {720, 28, 26, 26}, .Tag = 88},
    {.Name = "cbSituacao", .Parent = "pnFiltros", .Bounds = {752, 2, 170, 56}, .Tag = 3},
    {.Name = "edEspec", .Parent = "pnFiltros", .Bounds = {8, 62, 120, 56}, .Tag = 3},
    {.Name = "btnPesquisa_Especialidade", .Parent = "pnFiltros", .Bounds = {130, 88, 26, 26}, .Tag = 88},
    {.Name = "edTipo", .Parent = "pnFiltros", .Bounds = {162, 62, 120, 56}, .Tag = 3},
    {.Name = "btnPesquisa_Tipo", .Parent = "pnFiltros", .Bounds = {284, 88, 26, 26}, .Tag = 88},
    {.Name = "edConvenio", .Parent = "pnFiltros", .Bounds = {316, 62, 100, 56}, .Tag = 3},
    {.Name = "btnPesquisa_Convenio", .Parent = "pnFiltros", .Bounds = {418, 88, 26, 26}, .Tag = 88},
    {.Name = "edCarater", .Parent = "pnFiltros", .Bounds = {450, 62, 100, 56}, .Tag = 3},
    {.Name = "btnPesquisa_Carater", .Parent = "pnFiltros", .Bounds = {552, 88, 26, 26}, .Tag = 88},
    {.Name = "btnPesquisa", .Parent = "pnFiltros", .Bounds = {592, 86, 110, 28}, .ScreenMask = "Carregando..."},
    {.Name = "pnQuantidades", .Parent = "tsVisualizar", .Align = alBottom, .Height = 26},
    {.Name = "lblLancadas", .Parent = "pnQuantidades", .Bounds = {4, 4, 260, 18}, .FontBold = true},
    {.Name = "lblFaltas", .Parent = "pnQuantidades", .Bounds = {270, 4, 260, 18}, .FontBold = true},
    {.Name = "dbgLista", .Parent = "tsVisualizar", .Align = alClient},

    {.Name = "pnCabecalho", .Parent = "tsCadastro", .Align = alTop, .Height = 64},
    {.Name = "dbeNFICHA", .Parent = "pnCabecalho", .Bounds = {8, 4, 90, 56}, .Tag = 1},
    {.Name = "dbeDATA", .Parent = "pnCabecalho", .Bounds = {104, 4, 100, 56}, .Tag = 1},
    {.Name = "dbeHORA", .Parent = "pnCabecalho", .Bounds = {210, 4, 84, 56}, .Tag = 1},
    {.Name = "dbeTIPOFICHA", .Parent = "pnCabecalho", .Bounds = {300, 4, 210, 56}, .Tag = 1},
    {.Name = "dbePACIENTE", .Parent = "pnCabecalho", .Bounds = {516, 4, 250, 56}, .Tag = 1},
    {.Name = "dbeIDADE", .Parent = "pnCabecalho", .Bounds = {772, 4, 60, 56}, .Tag = 1},
    {.Name = "dbeMEDICO", .Parent = "pnCabecalho", .Bounds = {838, 4, 210, 56}, .Tag = 1},
    {.Name = "dbeCONVENIO", .Parent = "pnCabecalho", .Bounds = {1054, 4, 150, 56}, .Tag = 1},
    {.Name = "pnESUS", .Parent = "tsCadastro", .Align = alClient},
};

// Field has to match a column of the search result. It is also the name OnTitleClick sorts by and
// the one the drawing handler compares, so renaming a field here affects both.
constexpr TColumnRow kColunas[] = {
    {.Field = "FLG_ESUS", .Title = "ESUS", .Width = 46},
    {.Field = "NFICHA", .Title = "Ficha", .Width = 70},
    {.Field = "DATA", .Title = "Data", .Width = 96},
    {.Field = "HORA", .Title = "Hora", .Width = 76},
    {.Field = "NMATRICULA", .Title = "Prontuário", .Width = 80},
    {.Field = "NOME", .Title = "Paciente", .Width = 260},
    {.Field = "MEDICO", .Title = "Profissional", .Width = 220},
    {.Field = "TIPOFICHA", .Title = "Tipo de Ficha", .Width = 220},
    {.Field = "FLG_FICHA_ESUS", .Title = "Registro", .Width = 64},
    {.Field = "CONVENIO", .Title = "Convênio", .Width = 110},
    {.Field = "DE_RISCO", .Title = "Risco", .Width = 110},
    {.Field = "DATA1", .Title = "Exportada", .Width = 96},
};

}  // namespace

TfrmESUS_Atendimentos::TfrmESUS_Atendimentos(TComponent* owner) : TForm(owner, "frmESUS_Atendimentos") {
  ApplyLayout(*this, kLayout);
  TdmVel& v = dmVel();
  // The frame must exist before the header edits are bound further down, because they read from
  // its dsPos.
  fraESUS = &TfraConsulta_Clinica_ESUS::Cria(*this, pnESUS, "fraESUS", true);
  dsLista.SetDataSet(&cdsLista);
  // Keeps typing in a bound control from putting the list into edit mode; the list is for choosing
  // a row, and changes go through the sheet's own datasets.
  dsLista.AutoEdit = false;
  // The form's production rows: the form's sheet only, origin "C".
  v.LigaRegrasProducao(
      fraESUS->cdsEnf, [] { return dmVel().OrigemProducao('C'); }, false);

  struct Cab {
    TDBEdit* e;
    const char* campo;
    const char* rotulo;
  };
  // Just the first row spells out Cab: it gives the braced list its element type, and the other
  // rows are converted to it. Removing that name stops the loop from compiling.
  for (auto [e, campo, rotulo] : {Cab{&dbeNFICHA, "NFICHA", "Ficha:"},
                                  {&dbeDATA, "DATA", "Data:"},
                                  {&dbeHORA, "HORA", "Hora:"},
                                  {&dbeTIPOFICHA, "TIPOFICHA", "Tipo Ficha:"},
                                  {&dbePACIENTE, "PACIENTE", "Paciente:"},
                                  {&dbeIDADE, "IDADE", "Idade:"},
                                  {&dbeMEDICO, "MEDICO", "Profissional:"},
                                  {&dbeCONVENIO, "CONVENIO", "Convênio:"}}) {
    e->SetDataSource(&fraESUS->dsPos);
    e->SetDataField(campo);
    e->SetFieldLabel(rotulo);
  }

  edNFicha.SetFieldLabel("Ficha");
  // The parenthesis opened in this label is closed in the next edit's label, so the pair reads as
  // one phrase. The opening hours below do the same.
  edData1.SetFieldLabel("Período (De");
  edData1.SetEditMask("99/99/9999");
  edData2.SetFieldLabel("/ Até)");
  edData2.SetEditMask("99/99/9999");
  edHora1.SetFieldLabel("Abertura (De");
  edHora1.SetEditMask("99:99");
  edHora2.SetFieldLabel("/ Até)");
  edHora2.SetEditMask("99:99");
  edPaciente.SetFieldLabel("Paciente");
  edProfissional.SetFieldLabel("Profissional");
  edEspec.SetFieldLabel("Especialidade");
  edTipo.SetFieldLabel("Tipo de Ficha");
  edConvenio.SetFieldLabel("Convênio");
  edCarater.SetFieldLabel("Caráter");
  cbSituacao.SetFieldLabel("Situação da Ficha");
  cbSituacao.SetStyle(csDropDownList);
  // The order is part of the search: btnPesquisaClick casts the item index straight to
  // TSituacaoFicha. Choosing "Somente Faltas" sends 3, so a new item must be added at the same
  // place in the enum.
  cbSituacao.SetItems({"Todas", "Somente Abertas", "Somente Concluídas", "Somente Faltas"});
  cbSituacao.SetItemIndex(0);

  dbgLista.SetDataSource(&dsLista);
  dbgLista.SetReadOnly(true);
  dbgLista.SetOptions(dgTitles | dgRowSelect | dgTitleClick | dgColumnResize | dgRowLines);
  AddColumns(dbgLista, kColunas);
  // Runs for each cell drawn. The general row colours are set first, so that the "X" colours below
  // can replace them.
  dbgLista.OnDrawColumnCell = [this](TDBGrid&, int, TColumn& col, TCellAttribs& a) {
    PintaLinhaFicha(cdsLista, a);
    const std::string esus = TextoCampo(cdsLista, "FLG_ESUS");
    if (col.FieldName == "FLG_ESUS") {
      a.ImageUrl = esus == "S" ? kImgSimAtendimentos : esus == "X" ? kImgRevisarAtendimentos : kImgNaoAtendimentos;
      // Without this the flag's letter would be drawn along with the picture.
      a.Text = std::string();
    }
    // Stands outside the column test on purpose: a row marked "X" turns red on yellow in all its
    // cells, not just under the picture.
    if (esus == "X") {
      a.FontColor = clRed;
      a.Color = clYellow;
    }
  };
  dbgLista.OnTitleClick = [this](TColumn& c) {
    if (!cdsLista.Active()) return;
    // Clicking the same title again flips the direction, while another title starts ascending.
    // Clicking NOME, NOME, DATA gives ascending, descending, ascending.
    ordemAsc_ = ordem_ == c.FieldName ? !ordemAsc_ : true;
    ordem_ = c.FieldName;
    // Sorting can move the cursor, and each move would load a sheet. Scrolls are ignored
    // meanwhile, and one call afterwards brings counter and sheet in line with the row finally
    // current.
    carregando_ = true;
    OrdenaColuna(cdsLista, ordem_, ordemAsc_);
    carregando_ = false;
    cdsListaAfterScroll();
  };
  // A double click shows the sheet without editing it.
  dbgLista.OnDblClick = [this](TComponent&) {
    if (TemRegistros(cdsLista)) pgcPrincipal.SetActivePage(&tsCadastro);
  };
  // Loading a sheet is costly compared with moving a cursor, so bulk work on the list sets
  // carregando_ and calls cdsListaAfterScroll itself when done.
  cdsLista.AfterScroll = [this](TDataSet&) {
    if (!carregando_) cdsListaAfterScroll();
  };
  // A long period shows its first rows and the counts at once.
  LeituraPorPacotes(cdsLista, lblRegistro, tmContador, *this);

  // Filters.
  edNFicha.OnExit = [this](TComponent&) {
    // Leaving the field blank changes nothing; with a number in it, the search starts at once
    // without a click on btnPesquisa.
    if (Trim(edNFicha.Text()).empty()) return;
    for (TEdit* e : {&edData1, &edData2, &edPaciente, &edProfissional}) e->SetText("");
    btnPesquisaClick();
  };
  edData1.OnExit = [this](TComponent&) {
    // Typing just a start date gives a one-day period. An end date already filled in is kept.
    if (!DataVazia(edData1.Text()) && DataVazia(edData2.Text())) edData2.SetText(edData1.Text());
  };
  btnPesquisa_Paciente.OnClick = [this](TComponent&) {
    TPedidoTela p{"", "frmPesq_Paciente", 0};
    Tdm& d = dm();
    // Starts at 0 and the conversion's result is not checked, so a user code that is not a number
    // raises no error here. The rights are worked out on this side and handed over as presets for
    // the search screen's buttons.
    int64_t u = 0;
    TryStrToInt64(Trim(uMM().US_CODIGO), u);
    const int us = static_cast<int>(u);
    p.Com("btnNovo.Enabled", Variant(d.VerificaPermissaoBotao("Cad_Pacientes", us, "INC")));
    p.Com("btnNovoFlutuante.Enabled", Variant(d.VerificaPermissaoBotao("Cad_Pacientes_Flutuante", us, "INC")));
    p.Com("btnFichaCadastral.Enabled", Variant(d.VerificaPermissaoBotao("Cad_Pacientes", us, "ALT")));
    p.Com("btnTrocarProntuario.Enabled", Variant(d.VerificaPermissaoBotao("Cad_Troca_Prontuario", us, "VIS")));
    const TResultadoTela r = AbreTela(p, "Pesquisa de Pacientes");
    // Closing the search without a choice, or with no record number in the answer, leaves the
    // filter as it was.
    if (r.ModalResult == mrOk && !r.Valor("NMATRICULA").IsNull()) edPaciente.SetText(r.Valor("NMATRICULA").AsString());
    edPaciente.SetFocus();
  };
  btnPesquisa_Medico.OnClick = [this](TComponent&) {
    // Guards the locked filter of a user linked to a professional, besides the button being
    // disabled by TravaProfissional.
    if (edProfissional.ReadOnly()) return;
    TPedidoTela p{"", "frmPesq_Profissional", 0};
    p.Com("UNIDADE", Variant("A"));
    const TResultadoTela r = AbreTela(p, "Pesquisa de Profissionais");
    if (r.ModalResult == mrOk && !r.Valor("CD_MEDICO").IsNull()) edProfissional.SetText(r.Valor("CD_MEDICO").AsString());
    edProfissional.SetFocus();
  };
  btnPesquisa_Especialidade.OnClick = [this](TComponent&) {
    PesquisaEdit("Especialidades", "ESPECIALIDADES", "CD_ESPEC", "ESPECIFICACAO", edEspec);
    edEspec.SetFocus();
  };
  btnPesquisa_Tipo.OnClick = [this](TComponent&) {
    PesquisaEdit("Tipos de Ficha", "TIPOFICHA", "CD_TIPOFICHA", "TIPOFICHA", edTipo);
    edTipo.SetFocus();
  };
  btnPesquisa_Convenio.OnClick = [this](TComponent&) {
    PesquisaEdit("Convênio", "CONVENIOS", "CD_CONVENIO", "NOME", edConvenio);
  };
  btnPesquisa_Carater.OnClick = [this](TComponent&) {
    PesquisaEdit("Caráter de Atendimento", "TU_CARATER_ATENDIMENTO", "CD_CARATER_ATEND", "DE_CARATER_ATEND", edCarater);
  };
  btnPesquisa.OnClick = Handler(this, &TfrmESUS_Atendimentos::btnPesquisaClick);

  // Record actions.
  btnAlterar.OnClick = Handler(this, &TfrmESUS_Atendimentos::btnAlterarClick);
  btnIncluir.OnClick = Handler(this, &TfrmESUS_Atendimentos::btnIncluirClick);
  btnEditar.OnClick = Handler(this, &TfrmESUS_Atendimentos::btnEditarClick);
  btnFalta.OnClick = Handler(this, &TfrmESUS_Atendimentos::btnFaltaClick);
  btnImprimir.OnClick = Handler(this, &TfrmESUS_Atendimentos::btnImprimirClick);
  btnExcluir.OnClick = Handler(this, &TfrmESUS_Atendimentos::btnExcluirClick);
  btnDeletarFicha.OnClick = Handler(this, &TfrmESUS_Atendimentos::btnDeletarFichaClick);
  btnLayout.OnClick = [](TComponent&) {
    // btnImprimirClick opens this same screen with 0 and a sheet number; here it gets 2 with a
    // layout name and a title instead.
    TPedidoTela p{"", "dmiFichaPreenchida", 2};
    p.Com("Layout", Variant("FA_PREENCHIDA")).Com("TITULO", Variant("Relatório de Ficha de Atendimento do ESUS"));
    AbreTela(std::move(p), "Layout");
  };
  btnSalvar.OnClick = Handler(this, &TfrmESUS_Atendimentos::btnSalvarClick);
  btnCancelar.OnClick = Handler(this, &TfrmESUS_Atendimentos::btnCancelarClick);
  btnSair.OnClick = [this](TComponent&) { Close(); };
  LigaNavegacao(btnPrimeiro, btnAnterior, btnProximo, btnUltimo, [this](int Para) { Navega(Para); });

  OnShow = Handler(this, &TfrmESUS_Atendimentos::UniFormShow);
  // Each opening starts afresh (Tag 0, empty filters).
  OnClose = [](TForm&, TCloseAction& a) { a = caFree; };
}

TfrmESUS_Atendimentos::~TfrmESUS_Atendimentos() = default;

// Gives 0 when no unit row is loaded. That value goes unchanged into the search filter, the sheet
// loading and the preparation for editing.
int TfrmESUS_Atendimentos::Unidade() const {
  TClientDataSet& ua = dm().cdsUA;
  return TemRegistros(ua) ? ua.FieldByName("CD_UNIDADE").AsInteger() : 0;
}

// cdsESUS alone decides whether the form counts as editing. A path that posts it and then leaves
// the user on the sheet must put it back into edit mode, or btnSalvarClick returns on its first
// line.
bool TfrmESUS_Atendimentos::Editando() const { return EmEdicao(dmVel().cdsESUS); }

// Gathers the open sheet for the routines that load, save, reverse or delete it. Five datasets
// come from dmVel() and two from the frame. They are matched by position and share one type, so
// swapping two of them would still compile.
TFichaESUS TfrmESUS_Atendimentos::Ficha() {
  TdmVel& v = dmVel();
  return TFichaESUS{v.cdsPos, v.cdsProFic, v.cdsCIDFic, fraESUS->cdsEnf, v.cdsESUS, fraESUS->cdsProcESUS, v.cdsFAVac};
}

// Gives the guards plain values from the current row. With an empty list only Existe is set, to
// false, and the fields are not read.
TLinhaAtendimentoESUS TfrmESUS_Atendimentos::Linha() {
  TLinhaAtendimentoESUS l;
  l.Existe = TemRegistros(cdsLista);
  if (!l.Existe) return l;
  l.PosConsulta = TextoCampo(cdsLista, "POSCONSULTA");
  l.FlgESUS = TextoCampo(cdsLista, "FLG_ESUS");
  l.Consultorio = TextoCampo(cdsLista, "FLG_CONSULTORIO");
  l.MotivoFalta = TextoCampo(cdsLista, "CD_MOTIVO_FALTA");
  return l;
}

// Permissions are applied first because the visibility of btnExcluir and btnAlterar is read
// further down, the latter to decide whether a sheet is opened straight away.
void TfrmESUS_Atendimentos::UniFormShow() {
  AplicaPermissaoBotoes(*this, "ESUS_Atendimentos");
  // Deleting a whole sheet asks the same right as reversing it.
  btnDeletarFicha.SetVisible(btnExcluir.Visible());
  ConfiguraFormulario(*this, "", true, true);
  pnNavegar.SetVisible(false);
  tsVisualizar.SetTabVisible(true);
  pgcPrincipal.SetActivePage(&tsVisualizar);
  CopiaConsulta(dmLista().cdsLisFalta, TFichaatendimento_motivo_falta.Get_SQL(0), {});
  fraESUS->fraVacinas->Prepara();

  Tdm& d = dm();
  // cdsGet_Values is borrowed from dm(), so it is closed before its command changes and again once
  // both flags are copied. The flags live on in members: one is used when printing, the other in
  // the check before saving.
  d.cdsGet_Values.Close();
  d.cdsGet_Values.SetCommandText(TDadosMunicipios.Get_SQL(1));
  d.cdsGet_Values.Open();
  Permite_Imprimir = TextoCampo(d.cdsGet_Values, "FLG_FAP_FORA_CONSULTORIO") == "S";
  Libera_ESUS = TextoCampo(d.cdsGet_Values, "FLG_LIBERAR_ESUS_TRIAGEM") == "S";
  d.cdsGet_Values.Close();

  ModoConsulta(*this);
  medicoFixo_ = false;
  chProxima.SetVisible(false);
  Salvo = false;
  // Tag 0 starts on the list with today's period. Tags 1, 2 and 3 search with the filters as they
  // stand and go on to the sheet, while any other value goes there without searching. Tag 1 and
  // the default do so just when btnAlterar is visible.
  switch (Tag) {
    case 0: {
      edData1.SetText(FormatDateTime("dd/mm/yyyy", Date()));
      edData2.SetText(FormatDateTime("dd/mm/yyyy", Date()));
      pgcPrincipal.SetActivePage(&tsVisualizar);
      btnAlterar.SetEnabled(true);
      chProxima.SetVisible(true);
      edNFicha.SetFocus();
      const std::string medico = Trim(uMM().Us_Usuario_medico);
      // A user linked to a professional gets that code as a locked filter and an immediate search.
      // Otherwise the code is blank, the filter stays open and the list waits for the user to
      // search.
      edProfissional.SetText(medico);
      medicoFixo_ = !medico.empty();
      if (medicoFixo_) {
        TravaProfissional();
        btnPesquisaClick();
      }
      break;
    }
    case 1:
      // The search has to come before btnAlterarClick, which works on the current row of cdsLista.
      btnPesquisaClick();
      if (btnAlterar.Visible()) {
        tsVisualizar.SetTabVisible(false);
        btnAlterarClick();
      }
      break;
    case 2:
    case 3:
      btnPesquisaClick();
      tsVisualizar.SetTabVisible(false);
      btnAlterarClick();
      break;
    default:
      if (btnAlterar.Visible()) {
        tsVisualizar.SetTabVisible(false);
        btnAlterarClick();
      }
  }
}

// Also serves as the refresh after a sheet was changed: the filters are read anew and the cursor
// goes back to where it was. A rejected filter ends the search before the list is touched, so the
// earlier rows stay on screen.
void TfrmESUS_Atendimentos::btnPesquisaClick() {
  // Taken before the list is reopened, since reopening loses the cursor; RestauraPosicao uses it
  // at the end.
  const int posicao = GuardaPosicao(cdsLista);
  TFiltroAtendimentosESUS f;
  f.Unidade = Unidade();
  f.NFicha = edNFicha.Text();
  f.Data1 = edData1.Text();
  f.Data2 = edData2.Text();
  f.Hora1 = edHora1.Text();
  f.Hora2 = edHora2.Text();
  f.Paciente = edPaciente.Text();
  f.Profissional = edProfissional.Text();
  f.Especialidade = edEspec.Text();
  f.Tipo = edTipo.Text();
  f.Convenio = edConvenio.Text();
  f.Carater = edCarater.Text();
  // A combo with nothing selected has index -1, which max turns into 0, the "Todas" item, rather
  // than casting a negative number to the enum.
  f.Situacao = static_cast<TSituacaoFicha>(std::max(0, cbSituacao.ItemIndex()));
  const TPesquisaAtendimentosESUS p = PesquisaAtendimentosESUS(f);
  if (!p.Erro.empty()) {
    Mensagem(p.Erro, p.IconeErro);
    // Foco is a component name. If no control carries it, the message is still shown and the focus
    // stays put.
    if (auto* c = Find<TControl>(p.Foco)) c->SetFocus();
    return;
  }
  // Opening, counting and repositioning may each move the cursor. Scrolls stay muted until the
  // final row is reached, so one sheet is loaded instead of several.
  carregando_ = true;
  try {
    AbrePesquisa(cdsLista, p.Sql, p.Params);
  } catch (...) {
    // Left set after a failed query, the flag would keep later scrolls from loading their sheets.
    carregando_ = false;
    throw;
  }
  CriaIndicesOrdenacao(cdsLista);
  const TContagensESUS n = ContaPesquisa(cdsLista);
  lblLancadas.SetCaption("   Quantidade Lançada:   " + std::to_string(n.Lancadas));
  lblFaltas.SetCaption("   Quantidade Faltas:   " + std::to_string(n.Faltas));
  if (Tag != 1 && pgcPrincipal.ActivePage() == &tsVisualizar) dbgLista.SetFocus();
  RestauraPosicao(cdsLista, posicao);
  carregando_ = false;
  pnNavegar.SetVisible(TemRegistros(cdsLista));
  // Called by hand because the scrolls above were ignored. It also covers an empty result, where
  // it sets the counter to "0/0".
  cdsListaAfterScroll();
}

// Browse mode keeps the professional filter of a user linked to a professional locked.
void TfrmESUS_Atendimentos::Consulta() {
  // The lock is put back after ModoConsulta so that it has the last word on the professional
  // filter and its button.
  ModoConsulta(*this);
  lblEstado.SetCaption("");
  if (medicoFixo_) TravaProfissional();
}

void TfrmESUS_Atendimentos::TravaProfissional() {
  edProfissional.SetReadOnly(true);
  btnPesquisa_Medico.SetEnabled(false);
}

// Needs a current row in cdsLista, so callers check for one first. It replaces the contents of the
// datasets in Ficha(), so edits not yet saved must be settled before.
void TfrmESUS_Atendimentos::CarregaFicha() {
  TFichaESUS f = Ficha();
  // The prefix is required: inside the class the bare name finds this method, which takes no
  // arguments, and hides the free function.
  vel::CarregaFicha(f, Unidade(), cdsLista.FieldByName("NFICHA").AsInteger());
}

// Keeps counter, loaded sheet and frame page in step with the current row. With an empty list it
// stops after the counter and loads nothing.
void TfrmESUS_Atendimentos::cdsListaAfterScroll() {
  if (!TemRegistros(cdsLista)) {
    lblRegistro.SetCaption("0/0");
    return;
  }
  ContadorPorPacotes(cdsLista, lblRegistro, tmContador);
  CarregaFicha();
  TClientDataSet& pos = dmVel().cdsPos;
  // The age is taken at the sheet's own date, not today's, so an old sheet keeps the page that
  // suited the patient then. Without a sheet or a birth date it stays 0.
  int meses = 0;
  if (TemRegistros(pos) && !pos.FieldByName("DATANASCIMENTO").IsNull())
    meses = IdadeMeses(pos.FieldByName("DATANASCIMENTO").AsDateTime(), pos.FieldByName("DATA").AsDateTime());
  const TPaginaAtendimentoESUS pg = PaginaAtendimentoESUS(TextoCampo(pos, "FLG_FICHA_ESUS"), meses);
  fraESUS->MostraPagina(pg.Pagina, pg.Interna, pg.FichaVisivel);
}

// Moving the cursor is enough: AfterScroll then loads the sheet and updates the counter.
void TfrmESUS_Atendimentos::Navega(int Para) { NavegaRegistro(cdsLista, Para); }

// Opens the current row for editing. Besides the button, UniFormShow, btnIncluirClick and the move
// to the next sheet after saving come through here, so it cannot assume that the list page is
// showing.
void TfrmESUS_Atendimentos::btnAlterarClick() {
  TdmVel& v = dmVel();
  TDadosPreparacao d{v.cdsPos,      v.cdsESUS, fraESUS->cdsProcESUS, fraESUS->cdsEnf, v.cdsFAVac, &v.cdsProFic,
                     &v.cdsCIAPFic, Unidade(), dm().Usuario_Medico};
  // The frame outlives a single sheet, so texts left from the one edited before would otherwise
  // show up on the next.
  for (TLabel* l : {&fraESUS->LblI1, &fraESUS->lblI2_Sifilis, &fraESUS->lblI2_HIV, &fraESUS->lblI3, &fraESUS->lblI4,
                    &fraESUS->lblI5_Penta, &fraESUS->lblI5_VIP, &fraESUS->lblI6, &fraESUS->lblI7})
    l->SetCaption("");
  const bool linha = TemRegistros(cdsLista);
  const TLancamentoESUS l = LancamentoESUS(cdsLista, d);
  if (linha) {
    // A sheet asked by its number and then another one chosen: the period next.
    if (Trim(edNFicha.Text()) != TextoCampo(cdsLista, "NFICHA") && !chProxima.Checked()) edData1.SetFocus();
    chProxima.Tag = 1;
  }
  // Up to here the form has not left browse mode, so a sheet that could not be opened leaves page
  // and buttons as they were.
  if (!l.Aberto) return;
  lblEstado.SetCaption(l.Estado);
  ModoEdicao(*this);
  pgcPrincipal.SetActivePage(&tsCadastro);
  pnNavegar.SetVisible(false);
  // Comes after ModoEdicao so that the decision made for this sheet prevails over the general
  // button state.
  btnSalvar.SetEnabled(l.SalvarHabilitado);
  // The box is reset for each sheet and shown just when resending applies. btnSalvarClick passes
  // its state to GravarFicha, so a tick left from the previous sheet would count for this one.
  chReenviar.SetChecked(l.Reenviar);
  chReenviar.SetVisible(l.Reenviar);
  fraESUS->Aplica(l.Ficha);
}

// When the other screen returns a sheet number above 0, that number becomes the filter and the new
// sheet is opened for editing. With a null or 0 answer the list is just searched again.
void TfrmESUS_Atendimentos::btnIncluirClick() {
  const TResultadoTela r = AbreTela(TPedidoTela{"", "frmFicha_Atendimento", 5}, "Ficha de Atendimento");
  const Variant gerada = r.Valor("FichaGerada");
  if (!gerada.IsNull() && gerada.AsInt() > 0) {
    edNFicha.SetText(gerada.AsString());
    btnPesquisaClick();
    btnAlterarClick();
    return;
  }
  btnPesquisaClick();
}

void TfrmESUS_Atendimentos::btnEditarClick() {
  // An empty optional lets the action go on and a value stops it. Here the value may be an empty
  // text, which stops without a message.
  if (auto m = GuardaAtendimentoESUS(TAcaoAtendimentoESUS::Alterar, Linha())) {
    if (!m->empty()) Mensagem(*m, 2);
    return;
  }
  TPedidoTela p{"", "frmFicha_Atendimento", 9};
  AbreTela(p.Com("edNFicha", cdsLista.FieldByName("NFICHA").Value()), "Ficha de Atendimento");
  btnPesquisaClick();
}

void TfrmESUS_Atendimentos::btnFaltaClick() {
  if (auto m = GuardaAtendimentoESUS(TAcaoAtendimentoESUS::Falta, Linha())) {
    Mensagem(*m, 2);
    return;
  }
  TPedidoTela p{"", "frmFalta_Ficha", 2};
  AbreTela(p.Com("edNFicha", cdsLista.FieldByName("NFICHA").Value()), "Falta");
  btnPesquisaClick();
}

void TfrmESUS_Atendimentos::btnImprimirClick() {
  if (pgcPrincipal.ActivePage() != &tsVisualizar) return;
  // Permite_Imprimir is the municipality setting read when the form was shown; the guard weighs it
  // together with the state of the row.
  if (auto m = GuardaAtendimentoESUS(TAcaoAtendimentoESUS::Imprimir, Linha(), Permite_Imprimir)) {
    Mensagem(*m, 2);
    return;
  }
  TPedidoTela p{"", "dmiFichaPreenchida", 0};
  p.Com("Ficha", Variant(TextoCampo(cdsLista, "NFICHA"))).Com("DiretoImpressora", Variant(true));
  AbreTela(std::move(p), "Ficha Preenchida");
}

// Order matters: the row's state is checked, then the user confirms, then the closed-period rule
// is applied. That rule is consulted only while vBloquearCompFechada is on. The list is searched
// again just if EstornaFicha reports success.
void TfrmESUS_Atendimentos::btnExcluirClick() {
  if (auto m = GuardaAtendimentoESUS(TAcaoAtendimentoESUS::Estornar, Linha())) {
    Mensagem(*m, 2);
    return;
  }
  if (MensagemConfirmacao("Deseja estornar os lançamentos desta ficha de atendimento?", mtConfirmation, mbYesNo) != mrYes)
    return;
  // The check reads the date as the session writes it.
  if (dmVel().vBloquearCompFechada &&
      dm().Verifica_Competencia_Fechada(TextoCampo(cdsLista, "CD_UNIDADE"),
                                        DateToStr(cdsLista.FieldByName("DATA").AsDateTime()))) {
    Mensagem(
        "A competência a qual a data deste lançamento pertence já foi fechada anteriormente.\rEsse atendimento não "
        "pode ser estornado",
        1);
    return;
  }
  TFichaESUS f = Ficha();
  if (EstornaFicha(f)) btnPesquisaClick();
}

void TfrmESUS_Atendimentos::btnDeletarFichaClick() {
  if (auto m = GuardaAtendimentoESUS(TAcaoAtendimentoESUS::Excluir, Linha())) {
    Mensagem(*m, 2);
    return;
  }
  if (MensagemConfirmacao("Deseja excluir esta ficha de atendimento?", mtConfirmation, mbYesNo) != mrYes) return;
  // Loads the sheet again after the confirmation, so ExcluiFicha works on the highlighted row as
  // stored now and not on what was read when the cursor arrived there.
  CarregaFicha();
  TFichaESUS f = Ficha();
  if (ExcluiFicha(f)) btnPesquisaClick();
}

// Goes through four stages: post the pending rows, look for gaps, write the sheet, then move on to
// the next row or back to the list. A stop in one of the first three keeps the user on the sheet.
void TfrmESUS_Atendimentos::btnSalvarClick() {
  if (!Editando() || !btnSalvar.Enabled()) return;
  TdmVel& v = dmVel();
  TClientDataSet& pos = v.cdsPos;
  TClientDataSet& proc = fraESUS->cdsProcESUS;
  // The header must be in edit mode because POSCONSULTA may be set on it further down, after the
  // check.
  EditaRegistro(pos);
  try {
    for (TClientDataSet* c : {&v.cdsProFic, &v.cdsCIDFic, &fraESUS->cdsEnf, &v.cdsESUS, &v.cdsFAVac})
      if (EmEdicao(*c)) c->Post();
  } catch (const std::exception&) {
    return;  // the row's own check told why
  }
  if (EmEdicao(proc)) {
    // Handled apart from the datasets above: a procedure row that refuses to post is dropped and
    // saving continues, whereas a refusal there ends the save.
    try {
      proc.Post();
    } catch (const std::exception&) {
      if (EmEdicao(proc)) proc.Cancel();
    }
  }
  // The form's check: a gap stops here, the entries kept.
  std::vector<std::string> codigos;
  // Collected after the post, so the row just typed is included. A closed dataset gives an empty
  // list, which the check receives as no procedures.
  if (proc.Active())
    for (int i = 0; i < proc.RecordCount(); ++i)
      proc.WithRecord(i, [&] { codigos.push_back(TextoCampo(proc, "CD_PROCED")); });
  if (const auto lacuna = VerificaCamposESUS(TVerificacaoESUS::Formulario, false, Libera_ESUS, codigos)) {
    fraESUS->MostraLacuna(lacuna->Paginas, lacuna->Aba, lacuna->Foco);
    // The loop above has posted cdsESUS. Without this, Editando() would be false and the next
    // click on btnSalvar would do nothing.
    EditaRegistro(v.cdsESUS);
    return;
  }
  // The mark is set just when the sheet has professional rows; otherwise the field keeps its
  // value.
  if (TemRegistros(v.cdsProFic)) pos.FieldByName("POSCONSULTA").SetAsString("S");
  if (EmEdicao(pos)) pos.Post();
  TFichaESUS f = Ficha();
  bool gravou = false;
  try {
    // An exception is shown as a message and leaves gravou false, so it follows the same path as a
    // refused save.
    gravou = GravarFicha(f, false, chReenviar.Checked());
  } catch (const std::exception& e) {
    Mensagem(e.what(), 1);
  }
  if (!gravou) {
    // Told already; the entries stay for another try.
    EditaRegistro(pos);
    if (v.cdsESUS.Active() && !EmEdicao(v.cdsESUS)) EditaRegistro(v.cdsESUS);
    return;
  }
  Salvo = true;
  // A next row, asked without reading the rest of a list still reading its answer.
  if (chProxima.Checked() && TemRegistros(cdsLista) && cdsLista.RecordsFetched(cdsLista.RecNo() + 1) > cdsLista.RecNo()) {
    // Reached when another row follows. On row 50 the test asks for 51 rows: 51 fetched means
    // there is a next one, 50 means this was the last. Browse mode comes back before Next, whose
    // scroll loads the following sheet, and then that sheet is opened.
    Consulta();
    cdsLista.Next();
    btnAlterarClick();
    return;
  }
  Consulta();
  // Copied now because the search below loads another sheet into the same dataset, and these keys
  // would then belong to that one.
  const Variant ficha = pos.FieldByName("NFICHA").Value(), unidade = pos.FieldByName("CD_UNIDADE").Value();
  // With no list to return to, the saved number becomes the filter so that the search can bring
  // this sheet up.
  if (!TemRegistros(cdsLista)) edNFicha.SetText(ficha.AsString());
  Mensagem("Registro salvo com sucesso!", 2);
  pgcPrincipal.SetActivePage(&tsVisualizar);
  btnPesquisaClick();
  // The search restores a position, not a record. If the saved sheet changed place in the result,
  // this finds it again by number and unit, since the number is looked up together with its unit.
  if (TemRegistros(cdsLista)) cdsLista.Locate("NFICHA;CD_UNIDADE", std::vector<Variant>{ficha, unidade});
  if (Tag != 0) Close();
}

void TfrmESUS_Atendimentos::btnCancelarClick() {
  if (pgcPrincipal.ActivePage() != &tsCadastro) return;
  if (Tag != 0) Close();
  TFichaESUS f = Ficha();
  // Pending edits are cancelled before closing, so nothing half typed is left to be posted.
  // CarregaFicha below reads the current row's sheet again into these datasets.
  for (TClientDataSet* c : {&f.Pos, &f.ProFic, &f.CIDFic, &f.Enf, &f.Esus, &f.ProcESUS, &f.FAVac}) {
    if (EmEdicao(*c)) c->Cancel();
    c->Close();
  }
  pgcPrincipal.SetActivePage(&tsVisualizar);
  Consulta();
  // The list may never have been opened, since a Tag outside 0 to 3 goes to the sheet without a
  // search. There is then nothing to navigate or reload.
  if (cdsLista.Active()) {
    pnNavegar.SetVisible(!cdsLista.IsEmpty());
    if (!cdsLista.IsEmpty()) {
      ContadorRegistros(cdsLista, lblRegistro);
      CarregaFicha();
    }
  } else {
    pnNavegar.SetVisible(false);
  }
}

}  // namespace vel
