/*
 * Drives the screen that searches, posts, changes, deletes and recounts blocks of vacancies, for
 * services or consultations according to servico_. A search fills cdsLista, and a move in that
 * list reloads the current row's block into Vagas(), the dataset that is edited and saved. Posting
 * reads the request page into a TPedidoVagas, checks it for conflicts, generates the rows and
 * saves them with GravaDados; changes and deletions use the same dataset, and a successful save
 * ends in a new search. The active page tells btnSalvarClick which kind of save is due, and
 * carregando_ mutes the scroll event while the list is filled or walked.
 */
#include "scheduling/f_lancamento_vagas.h"

#include <cmath>
#include <utility>
#include <vector>

#include "data/u_campos_obrigatorios.h"
#include "data/u_classe_base.h"
#include "data/u_estados_tela.h"
#include "data/u_faixa_inteiro.h"
#include "data/u_faixa_texto.h"
#include "data/u_funcoes_data.h"
#include "data/u_grava_dados.h"
#include "data/u_log_servidor.h"
#include "data/u_mensagens.h"
#include "data/u_rotinas_dataset.h"
#include "data/utf8.h"
#include "frame/f_pesq_profissional.h"
#include "frame/f_pesquisa_simples.h"
#include "frame/u_dm.h"
#include "frame/u_dm_velantrio.h"
#include "frame/u_funcoes_js.h"
#include "frame/u_mm.h"
#include "frame/u_sessao_atual.h"
#include "model/u_classe_ausencia_prof.h"
#include "model/u_classe_dadosmunicipios.h"
#include "model/u_permissoes.h"
#include "platform/core/errors.h"
#include "platform/text/format.h"
#include "platform/ui/layout.h"
#include "platform/ui/session.h"

namespace vel {

namespace {

// Indexed by DayOfWeek, which counts from 1 for Sunday to 7 for Saturday, so slot 0 is only a
// filler: a Wednesday gives 4 and "QUA".
const char* const kDias[] = {"", "DOM", "SEG", "TER", "QUA", "QUI", "SEX", "SAB"};
constexpr int kFimDoDia = 23 * 60 + 59;

// "hh:mm" as minutes of the day; -1 when it does not read.
int Minutos(const std::string& texto) {
  const std::string t = Trim(texto);
  TDateTime h = 0;
  // An edit left blank under its mask trims down to about ":", which the length test refuses;
  // "9:30", with four characters, still passes.
  if (t.size() < 4 || !TryStrToTime(t, h)) return -1;
  // A time is a fraction of a day, so 08:30 is 0.354166... and times 1440 comes to about 510;
  // lround removes the floating-point error. A time that rounds up to 1440, such as 23:59:40,
  // wraps to 0, which keeps the result within 0 to 1439.
  return static_cast<int>(std::lround(TimeOf(h) * 24 * 60)) % (24 * 60);
}

// A null gives -1, and the callers decide what that means: SalvaAlteracao refuses it as an invalid
// hour, SalvaInclusao reads it as an absence without a limit on that side.
int MinutosCampo(TField& f) {
  if (f.IsNull()) return -1;
  return static_cast<int>(std::lround(TimeOf(f.AsDateTime()) * 24 * 60)) % (24 * 60);
}

// The reverse of Minutos: 510 gives 8 and 30, that is 08:30. The minutes must stay below 1440,
// since 1440 would ask EncodeTime for hour 24; LePedido refuses a request that PassaDoDia reports.
Variant Hora(int m) { return Variant::FromTime(EncodeTime(m / 60, m % 60, 0)); }

}  // namespace

// Builds its controls on a form passed in by the caller and keeps only a reference to it, so the
// form must outlive this object. The names that differ between the service and the consultation
// screen come in n, and Servico picks the captions and the bound fields.
TTelaLancamentoVagas::TTelaLancamentoVagas(TForm& Tela, bool Servico, const TNomesLancamento& n)
    : tela_(Tela),
      edHora(&tela_, n.hora),
      btnPesquisa_Unidade(&tela_, n.pesqUnidade, "..."),
      btnPesquisa_Medico(&tela_, n.pesqMedico, "..."),
      lblCodigoFiltro(&tela_, "lblCodigoFiltro", Servico ? "Serviço" : "Especialidade"),
      edCodigo(&tela_, std::string("ed") + n.codigo),
      btnPesquisa_Codigo(&tela_, n.pesqCodigo, "..."),
      btnBusca_Medico(&tela_, n.buscaMedico, "..."),
      lblCodigo(&tela_, "lblCodigo", Servico ? "Serviço" : "Especialidade"),
      dbeCodigo(&tela_, std::string("dbe") + n.codigo),
      btnBusca_Codigo(&tela_, n.buscaCodigo, "..."),
      dbeDescricao(&tela_, std::string("dbe") + n.descricao),
      btnBusca_Medico1(&tela_, n.buscaMedico1, "..."),
      lblmeCodigo(&tela_, "lblmeCodigo", Servico ? "Serviço" : "Especialidade"),
      meCodigo(&tela_, std::string("me") + n.codigo),
      btnBusca_Codigo1(&tela_, n.buscaCodigo1, "..."),
      meDescricao(&tela_, std::string("me") + n.descricao),
      servico_(Servico) {
  tela_.SetBorderStyle(bsDialog);
  tela_.SetBorderIcons(0);  // "Sair" closes it
  tsCadastro.SetPageControl(&pgcPrincipal);
  tsVisualizar.SetPageControl(&pgcPrincipal);
  tsInclui.SetPageControl(&pgcPrincipal);
  // A vector built at run time, not a constexpr table, because part of the names come from n and
  // from controls such as edCodigo. Those rows use the same source as the constructors above, so
  // control and row cannot drift apart.
  const std::vector<TLayoutRow> layout = {
      {.Name = n.form, .Bounds = {0, 0, 1000, 620}},
      {.Name = "pnTopo", .Align = alTop, .Height = 38},
      {.Name = "btnIncluir", .Parent = "pnTopo", .Bounds = {5, 5, 90, 28}},
      {.Name = "btnAlterar", .Parent = "pnTopo", .Bounds = {98, 5, 90, 28}},
      {.Name = "btnExcluir", .Parent = "pnTopo", .Bounds = {191, 5, 90, 28}},
      {.Name = "cbExcluirTodos", .Parent = "pnTopo", .Bounds = {860, 10, 120, 20}, .Tag = 1},
      {.Name = "btnAtualizar", .Parent = "pnTopo", .Bounds = {405, 5, 170, 28}},
      {.Name = "pnRodape", .Align = alBottom, .Height = 40},
      {.Name = "pnNavegar", .Parent = "pnRodape", .Bounds = {5, 6, 260, 28}},
      {.Name = "btnPrimeiro", .Parent = "pnNavegar", .Bounds = {0, 0, 34, 28}, .Tag = 88},
      {.Name = "btnAnterior", .Parent = "pnNavegar", .Bounds = {36, 0, 34, 28}, .Tag = 88},
      {.Name = "btnProximo", .Parent = "pnNavegar", .Bounds = {72, 0, 34, 28}, .Tag = 88},
      {.Name = "btnUltimo", .Parent = "pnNavegar", .Bounds = {108, 0, 34, 28}, .Tag = 88},
      {.Name = "lblRegistro", .Parent = "pnNavegar", .Bounds = {150, 6, 100, 17}},
      {.Name = "pbProgresso", .Parent = "pnRodape", .Bounds = {280, 12, 300, 17}, .Visible = false},
      {.Name = "btnSalvar", .Parent = "pnRodape", .Bounds = {700, 6, 90, 28}, .ScreenMask = "Aguarde ..."},
      {.Name = "btnCancelar", .Parent = "pnRodape", .Bounds = {795, 6, 90, 28}},
      {.Name = "btnSair", .Parent = "pnRodape", .Bounds = {890, 6, 90, 28}, .Tag = 88},
      {.Name = "pgcPrincipal", .Align = alClient},
      // Filters.
      {.Name = "pnFiltros", .Parent = "tsVisualizar", .Align = alTop, .Height = 104},
      {.Name = "lblPeriodo", .Parent = "pnFiltros", .Bounds = {8, 4, 200, 17}},
      {.Name = "edDT_INICIO", .Parent = "pnFiltros", .Bounds = {8, 22, 120, 24}, .Tag = 3},
      {.Name = "edDT_FIM", .Parent = "pnFiltros", .Bounds = {132, 22, 120, 24}, .Tag = 3},
      {.Name = "lblHorario", .Parent = "pnFiltros", .Bounds = {262, 4, 80, 17}},
      {.Name = n.hora, .Parent = "pnFiltros", .Bounds = {262, 22, 70, 24}, .Tag = 3},
      {.Name = "lblUnidadeFiltro", .Parent = "pnFiltros", .Bounds = {342, 4, 80, 17}},
      {.Name = "edCD_UNIDADE", .Parent = "pnFiltros", .Bounds = {342, 22, 70, 24}, .Tag = 3},
      {.Name = n.pesqUnidade, .Parent = "pnFiltros", .Bounds = {414, 22, 28, 24}, .Tag = 88},
      {.Name = "lblMedicoFiltro", .Parent = "pnFiltros", .Bounds = {452, 4, 90, 17}},
      {.Name = "edCD_MEDICO", .Parent = "pnFiltros", .Bounds = {452, 22, 80, 24}, .Tag = 3},
      {.Name = n.pesqMedico, .Parent = "pnFiltros", .Bounds = {534, 22, 28, 24}, .Tag = 88},
      {.Name = "lblCodigoFiltro", .Parent = "pnFiltros", .Bounds = {572, 4, 100, 17}},
      {.Name = edCodigo.Name(), .Parent = "pnFiltros", .Bounds = {572, 22, 70, 24}, .Tag = 3},
      {.Name = n.pesqCodigo, .Parent = "pnFiltros", .Bounds = {644, 22, 28, 24}, .Tag = 88},
      {.Name = "chDom", .Parent = "pnFiltros", .Bounds = {8, 58, 80, 20}, .Tag = 1},
      {.Name = "chSeg", .Parent = "pnFiltros", .Bounds = {90, 58, 80, 20}, .Tag = 1},
      {.Name = "chTer", .Parent = "pnFiltros", .Bounds = {172, 58, 80, 20}, .Tag = 1},
      {.Name = "chQua", .Parent = "pnFiltros", .Bounds = {254, 58, 80, 20}, .Tag = 1},
      {.Name = "chQui", .Parent = "pnFiltros", .Bounds = {336, 58, 80, 20}, .Tag = 1},
      {.Name = "chSex", .Parent = "pnFiltros", .Bounds = {418, 58, 80, 20}, .Tag = 1},
      {.Name = "chSab", .Parent = "pnFiltros", .Bounds = {500, 58, 80, 20}, .Tag = 1},
      {.Name = "btnPesquisa", .Parent = "pnFiltros", .Bounds = {880, 66, 90, 28}, .ScreenMask = "Carregando...", .Tag = 88},
      {.Name = "dbgLista", .Parent = "tsVisualizar", .Align = alClient, .Tag = 88},
      // The current block.
      {.Name = "gbCadastro", .Parent = "tsCadastro", .Bounds = {12, 8, 700, 260}},
      {.Name = "lblCD_UNIDADE", .Parent = "gbCadastro", .Bounds = {10, 4, 120, 17}},
      {.Name = "dbeCD_UNIDADE", .Parent = "gbCadastro", .Bounds = {10, 22, 70, 24}},
      {.Name = "btnBusca_Unidade", .Parent = "gbCadastro", .Bounds = {82, 22, 28, 24}},
      {.Name = "dbeNOMEFANTASIA", .Parent = "gbCadastro", .Bounds = {114, 22, 330, 24}, .Tag = 1},
      {.Name = "lblCD_MEDICO", .Parent = "gbCadastro", .Bounds = {10, 52, 120, 17}},
      {.Name = "dbeCD_MEDICO", .Parent = "gbCadastro", .Bounds = {10, 70, 70, 24}},
      {.Name = n.buscaMedico, .Parent = "gbCadastro", .Bounds = {82, 70, 28, 24}},
      {.Name = "dbeNOME", .Parent = "gbCadastro", .Bounds = {114, 70, 330, 24}, .Tag = 1},
      {.Name = "lblCodigo", .Parent = "gbCadastro", .Bounds = {10, 100, 120, 17}},
      {.Name = dbeCodigo.Name(), .Parent = "gbCadastro", .Bounds = {10, 118, 70, 24}},
      {.Name = n.buscaCodigo, .Parent = "gbCadastro", .Bounds = {82, 118, 28, 24}},
      {.Name = dbeDescricao.Name(), .Parent = "gbCadastro", .Bounds = {114, 118, 330, 24}, .Tag = 1},
      {.Name = "lblDATA", .Parent = "gbCadastro", .Bounds = {10, 196, 100, 17}},
      {.Name = "dbeDATA", .Parent = "gbCadastro", .Bounds = {10, 214, 120, 24}},
      {.Name = "lblHR_INI", .Parent = "gbCadastro", .Bounds = {140, 196, 100, 17}},
      {.Name = "dbeHR_INI", .Parent = "gbCadastro", .Bounds = {140, 214, 70, 24}},
      {.Name = "lblHR_FIM", .Parent = "gbCadastro", .Bounds = {220, 196, 100, 17}},
      {.Name = "dbeHR_FIM", .Parent = "gbCadastro", .Bounds = {220, 214, 70, 24}},
      {.Name = "lblQTD_VAGAS", .Parent = "gbCadastro", .Bounds = {300, 196, 100, 17}},
      {.Name = "dbeQTD_VAGAS", .Parent = "gbCadastro", .Bounds = {300, 214, 70, 24}},
      // The request.
      {.Name = "gbInclui", .Parent = "tsInclui", .Bounds = {12, 8, 960, 470}},
      {.Name = "lblmeUnidade", .Parent = "gbInclui", .Bounds = {10, 4, 120, 17}},
      {.Name = "meCD_UNIDADE", .Parent = "gbInclui", .Bounds = {10, 22, 70, 24}},
      {.Name = "btnBusca_Unidade1", .Parent = "gbInclui", .Bounds = {82, 22, 28, 24}},
      {.Name = "meNOMEFANTASIA", .Parent = "gbInclui", .Bounds = {114, 22, 330, 24}, .Tag = 1},
      {.Name = "lblmeMedico", .Parent = "gbInclui", .Bounds = {10, 52, 120, 17}},
      {.Name = "meCD_MEDICO", .Parent = "gbInclui", .Bounds = {10, 70, 70, 24}},
      {.Name = n.buscaMedico1, .Parent = "gbInclui", .Bounds = {82, 70, 28, 24}},
      {.Name = "meNOME_MEDICO", .Parent = "gbInclui", .Bounds = {114, 70, 330, 24}, .Tag = 1},
      {.Name = "lblmeCodigo", .Parent = "gbInclui", .Bounds = {10, 100, 120, 17}},
      {.Name = meCodigo.Name(), .Parent = "gbInclui", .Bounds = {10, 118, 70, 24}},
      {.Name = n.buscaCodigo1, .Parent = "gbInclui", .Bounds = {82, 118, 28, 24}},
      {.Name = meDescricao.Name(), .Parent = "gbInclui", .Bounds = {114, 118, 330, 24}, .Tag = 1},
      {.Name = "lblmePeriodo", .Parent = "gbInclui", .Bounds = {10, 150, 200, 17}},
      {.Name = "meDT_INICIO", .Parent = "gbInclui", .Bounds = {10, 168, 120, 24}},
      {.Name = "meDT_FIM", .Parent = "gbInclui", .Bounds = {134, 168, 120, 24}},
      {.Name = "lblmeHorario", .Parent = "gbInclui", .Bounds = {270, 150, 200, 17}},
      {.Name = "meHR_INICIO", .Parent = "gbInclui", .Bounds = {270, 168, 70, 24}},
      {.Name = "meHR_FIM", .Parent = "gbInclui", .Bounds = {344, 168, 70, 24}},
      {.Name = "lblmeDias", .Parent = "gbInclui", .Bounds = {10, 200, 200, 17}},
      {.Name = "cbDom", .Parent = "gbInclui", .Bounds = {10, 218, 60, 20}},
      {.Name = "cbSeg", .Parent = "gbInclui", .Bounds = {72, 218, 60, 20}},
      {.Name = "cbTer", .Parent = "gbInclui", .Bounds = {134, 218, 60, 20}},
      {.Name = "cbQua", .Parent = "gbInclui", .Bounds = {196, 218, 60, 20}},
      {.Name = "cbQui", .Parent = "gbInclui", .Bounds = {258, 218, 60, 20}},
      {.Name = "cbSex", .Parent = "gbInclui", .Bounds = {320, 218, 60, 20}},
      {.Name = "cbSab", .Parent = "gbInclui", .Bounds = {382, 218, 60, 20}},
      {.Name = "chIntervalo", .Parent = "gbInclui", .Bounds = {10, 246, 260, 20}},
      {.Name = "meIntervalo", .Parent = "gbInclui", .Bounds = {274, 244, 70, 24}, .Visible = false},
  };
  ApplyLayout(tela_, layout);
  for (TEdit* e : {&edHora, &meHR_INICIO, &meHR_FIM, &meIntervalo}) e->SetEditMask("99:99");
  for (TCheckBox* c : {&chDom, &chSeg, &chTer, &chQua, &chQui, &chSex, &chSab}) c->SetChecked(true);

  dsLista.SetDataSet(&cdsLista);
  dsLista.AutoEdit = false;
  dbgLista.SetDataSource(&dsLista);
  dbgLista.SetReadOnly(true);
  dbgLista.SetLoadMask("Carregando dados ...");
  dbgLista.SetOptions(dgTitles | dgRowSelect | dgTitleClick | dgColumnResize | dgRowLines);
  // Passes true for ascending unless the list already stands on the ascending index of the clicked
  // column, so a second click on the same title asks for the opposite order. The indexes exist by
  // then, since AfterOpen creates them.
  dbgLista.OnTitleClick = [this](TColumn& c) {
    if (!cdsLista.Active()) return;
    OrdenaColuna(cdsLista, c.FieldName, cdsLista.IndexName() != c.FieldName + "_index_asc");
    dbgLista.Refresh();
  };
  dbgLista.OnDblClick = [this](TComponent&) { pgcPrincipal.SetActivePage(&tsCadastro); };
  // The weekday of each block, kept in the record so that the list's filter sees it.
  cdsLista.BeforeOpen = [](TDataSet& ds) {
    TClasse_Base::AddFields(ds);
    TClasse_Base::AddFieldsCalculated(ds, "DIA_SEMANA", ftString, 3);
  };
  // A block without a date gets no weekday and so matches none of the texts FiltroDias puts in the
  // list's filter.
  cdsLista.OnCalcFields = [](TDataSet& ds) {
    TField& d = ds.FieldByName("DATA");
    if (!d.IsNull()) ds.FieldByName("DIA_SEMANA").SetAsString(kDias[DayOfWeek(d.AsDateTime())]);
  };
  // Definitions left from an earlier opening are kept, so the indexes are not created twice.
  cdsLista.AfterOpen = [this](TDataSet&) {
    if (cdsLista.IndexDefs.empty()) CriaIndicesOrdenacao(cdsLista);
  };
  cdsLista.AfterScroll = [this](TDataSet&) { cdsListaAfterScroll(); };

  // The edits are bound to the source now, but the source gets its dataset only in CarregaVaga,
  // which sets it each time a block is loaded.
  dsVagas.AutoEdit = false;
  for (TDBEdit* e : {&dbeCD_UNIDADE, &dbeNOMEFANTASIA, &dbeCD_MEDICO, &dbeNOME, &dbeCodigo, &dbeDescricao, &dbeHR_INI,
                     &dbeHR_FIM, &dbeQTD_VAGAS})
    e->SetDataSource(&dsVagas);
  dbeCD_UNIDADE.SetDataField("CD_UNIDADE");
  dbeNOMEFANTASIA.SetDataField("NOMEFANTASIA");
  dbeCD_MEDICO.SetDataField("CD_MEDICO");
  dbeNOME.SetDataField("NOME");
  dbeCodigo.SetDataField(Servico ? "CD_SERVICO" : "CD_ESPEC");
  dbeDescricao.SetDataField(Servico ? "DE_SERVICO" : "ESPECIFICACAO");
  dbeHR_INI.SetDataField("HR_INI");
  dbeHR_FIM.SetDataField("HR_FIM");
  dbeQTD_VAGAS.SetDataField("QTD_VAGAS");
  dbeHR_INI.SetEditMask("!99:99;1;_");
  dbeHR_FIM.SetEditMask("!99:99;1;_");
  dbeDATA.SetDataSource(&dsVagas);
  dbeDATA.SetDataField("DATA");

  btnPesquisa.OnClick = [this](TComponent&) { btnPesquisaClick(); };
  btnIncluir.OnClick = [this](TComponent&) { btnIncluirClick(); };
  btnAlterar.OnClick = [this](TComponent&) { btnAlterarClick(); };
  btnExcluir.OnClick = [this](TComponent&) { btnExcluirClick(); };
  btnAtualizar.OnClick = [this](TComponent&) { btnAtualizarClick(); };
  btnSalvar.OnClick = [this](TComponent&) { btnSalvarClick(); };
  btnCancelar.OnClick = [this](TComponent&) { btnCancelarClick(); };
  // The border icons are off, so this button ends the modal form itself. The list is closed first,
  // so its rows do not wait for the next opening.
  btnSair.OnClick = [this](TComponent&) {
    cdsLista.Close();
    tela_.SetModalResult(mrCancel);
  };
  btnPrimeiro.OnClick = [this](TComponent&) {
    if (cdsLista.Active() && !cdsLista.IsEmpty()) cdsLista.First();
  };
  btnAnterior.OnClick = [this](TComponent&) {
    if (cdsLista.Active() && !cdsLista.IsEmpty()) cdsLista.Prior();
  };
  btnProximo.OnClick = [this](TComponent&) {
    if (cdsLista.Active() && !cdsLista.IsEmpty()) cdsLista.Next();
  };
  btnUltimo.OnClick = [this](TComponent&) {
    if (cdsLista.Active() && !cdsLista.IsEmpty()) cdsLista.Last();
  };
  // The visibility of meIntervalo is more than looks: LePedido asks for an interval exactly when
  // the edit is visible.
  chIntervalo.OnChange = [this](TComponent&) { meIntervalo.SetVisible(chIntervalo.Checked()); };
  // Proposes a single day when only the start is given; an end date already filled is left alone.
  edDT_INICIO.OnChange = [this](TComponent&) {
    if (edDT_FIM.Date() == 0 && edDT_INICIO.Date() != 0) edDT_FIM.SetDate(edDT_INICIO.Date());
  };
  // The browser sends a code's change when the user leaves it.
  meCD_UNIDADE.OnChange = [this](TComponent&) { ConfereUnidadePedido(); };
  meCD_MEDICO.OnChange = [this](TComponent&) { ConfereMedicoPedido(); };
  meCodigo.OnChange = [this](TComponent&) { ConfereCodigoPedido(); };
  btnPesquisa_Unidade.OnClick = [this](TComponent&) {
    PesquisaEdit("Unidades", "CADUNI", "CD_UNIDADE", "NOMEFANTASIA", edCD_UNIDADE);
    edCD_MEDICO.SetFocus();
  };
  btnPesquisa_Medico.OnClick = [this](TComponent&) {
    EscolheProfissional(&edCD_MEDICO, nullptr);
    edCodigo.SetFocus();
  };
  btnBusca_Unidade1.OnClick = [this](TComponent&) {
    PesquisaEdit("Unidade", "CADUNI", "CD_UNIDADE", "NOMEFANTASIA", meCD_UNIDADE);
    ConfereUnidadePedido();
    meCD_MEDICO.SetFocus();
  };
  btnBusca_Medico1.OnClick = [this](TComponent&) {
    EscolheProfissional(&meCD_MEDICO, nullptr);
    ConfereMedicoPedido();
    meCodigo.SetFocus();
  };
  // A field can be written only while its dataset is being edited, so outside dsEdit the button
  // does nothing.
  btnBusca_Unidade.OnClick = [this](TComponent&) {
    if (Vagas().State() == dsEdit)
      PesquisaCampo("Unidade", "CADUNI", "CD_UNIDADE", "NOMEFANTASIA", Vagas().FieldByName("CD_UNIDADE"));
  };
  // Passes the record's field instead of an edit, so the chosen code goes straight into the block
  // being changed.
  btnBusca_Medico.OnClick = [this](TComponent&) {
    if (Vagas().State() == dsEdit) EscolheProfissional(nullptr, &Vagas().FieldByName("CD_MEDICO"));
  };
  tela_.OnShow = [this](TForm&) { UniFormShow(); };
}

TTelaLancamentoVagas::~TTelaLancamentoVagas() = default;

// Returns false in every case, so a check can report, move the focus and leave in one statement:
// LePedido returns the result, and SalvaAlteracao, which returns nothing, casts it to void. Foco
// may be null, and then the focus stays where it is.
bool TTelaLancamentoVagas::Falha(const std::string& Texto, TControl* Foco) {
  Mensagem(Texto, 2);
  if (Foco) Foco->SetFocus();
  return false;
}

// Prepares the screen on each showing. The order counts: the tags that hold the unit and
// professional controls are set before ModoConsulta applies the browsing state, and the filters
// are filled before the search at the end reads them.
void TTelaLancamentoVagas::UniFormShow() {
  AplicaPermissaoBotoes(tela_, Opcao());
  ConfiguraFormulario(tela_);
  tsInclui.SetTabVisible(false);
  pnNavegar.SetVisible(false);
  pgcPrincipal.SetActivePage(&tsVisualizar);
  Tdm& d = dm();
  // With no row in cdsUA the unit edits keep the text they have.
  if (d.cdsUA.Active() && !d.cdsUA.IsEmpty()) {
    edCD_UNIDADE.SetText(d.cdsUA.FieldByName("CD_UNIDADE").AsString());
    meCD_UNIDADE.SetText(d.cdsUA.FieldByName("CD_UNIDADE").AsString());
    meNOMEFANTASIA.SetText(d.cdsUA.FieldByName("NOMEFANTASIA").AsString());
  }
  // cdsGet_Values is shared through dm(), so it is closed before its command is set and again once
  // the flag is read.
  d.cdsGet_Values.Close();
  d.cdsGet_Values.SetCommandText(TDadosMunicipios.Get_SQL(1));
  d.cdsGet_Values.Open();
  // The column may be missing or the result empty; the flag is then blank, which is not "N", and
  // the unit controls stay open.
  TField* f = d.cdsGet_Values.IsEmpty() ? nullptr : d.cdsGet_Values.FindField("FLG_AGENDAR_OUTRA_UNIDADE");
  flagOutraUnidade_ = f ? Trim(f->AsString()) : std::string();
  d.cdsGet_Values.Close();
  // Working at the unit only: its filter and the request's unit stay as given.
  if (flagOutraUnidade_ == "N") {
    edCD_UNIDADE.Tag = 1;
    meCD_UNIDADE.Tag = 1;
    btnPesquisa_Unidade.Tag = 66;
    btnBusca_Unidade1.Tag = 66;
  }
  // A professional-user works on his own vacancies.
  const std::string medico = Trim(uMM().Us_Usuario_medico);
  if (!medico.empty()) {
    edCD_MEDICO.Tag = 1;
    meCD_MEDICO.Tag = 1;
    btnPesquisa_Medico.Tag = 66;
    btnBusca_Medico1.Tag = 66;
  }
  // The record's codes change only when a service block without bookings moves.
  btnBusca_Unidade.Tag = 66;
  ModoConsulta(tela_);
  const TDateTime hoje = Date();
  const DateParts p = DecodeDate(hoje);
  // The period runs from the first day of the month to today: on 17 May, from 1 May to 17 May.
  edDT_INICIO.SetDate(EncodeDate(p.year, p.month, 1));
  edDT_FIM.SetDate(hoje);
  edCD_MEDICO.SetText(medico);
  AposMostrar();
  edDT_INICIO.SetFocus();
  // Only a professional-user gets his list at once; the others start the search with the button.
  if (!medico.empty()) btnPesquisaClick();
}

// Builds the weekday condition for the list's filter: with Monday and Wednesday checked it is
// DIA_SEMANA IN ('SEG','QUA'). With no box checked the list holds 'XXX', which no weekday equals,
// so no row passes and the condition is still well formed. The boxes must stand in the order of
// kDias.
std::string TTelaLancamentoVagas::FiltroDias() const {
  std::string dias;
  const TCheckBox* caixas[] = {nullptr, &chDom, &chSeg, &chTer, &chQua, &chQui, &chSex, &chSab};
  for (int i = 1; i <= 7; ++i)
    if (caixas[i]->Checked()) dias += std::string(dias.empty() ? "" : ",") + "'" + kDias[i] + "'";
  return "DIA_SEMANA IN (" + (dias.empty() ? std::string("'XXX'") : dias) + ")";
}

// Searches with the filters on screen and then returns to the remembered position. The other
// actions call it to show what they stored.
void TTelaLancamentoVagas::btnPesquisaClick() {
  const int posicao = GuardaPosicao(cdsLista);
  TFiltroVagas f;
  f.Servico = servico_;
  f.Unidade = edCD_UNIDADE.Text();
  f.Medico = edCD_MEDICO.Text();
  f.Codigo = edCodigo.Text();
  f.DataInicio = edDT_INICIO.Date() > 0 ? FormatDateTime("dd/mm/yyyy", edDT_INICIO.Date()) : std::string();
  f.DataFim = edDT_FIM.Date() > 0 ? FormatDateTime("dd/mm/yyyy", edDT_FIM.Date()) : std::string();
  f.Hora = edHora.Text();
  CompletaFiltro(f);
  // Kept for btnAtualizarClick, which recounts the blocks of this search even if the filters on
  // screen have changed since.
  ultimoFiltro_ = f;
  const TConsultaVagas q = MontaComandoVagas(f);
  // A filter that gives no command leaves the list as it was, with the focus on the start date.
  if (!q.Erro.empty()) {
    Falha(q.Erro, &edDT_INICIO);
  } else {
    Tdm& d = dm();
    d.cdsGet_Data.Close();
    d.cdsGet_Data.SetCommandText(q.SQL);
    for (const TParam& p : q.Params) d.cdsGet_Data.Params.ParamByName(p.Name) = p;
    // Closing, opening and filtering move the cursor, and each move would reload a block through
    // cdsListaAfterScroll. The flag has to be cleared on failure too, or later moves in the list
    // would no longer load their block.
    carregando_ = true;
    try {
      // The weekday filter comes off before the reload and goes back with the boxes as they are
      // now; it works on the loaded rows and is not part of the command sent to the database.
      cdsLista.SetFiltered(false);
      cdsLista.Close();
      d.cdsGet_Data.OpenSetDataTo(cdsLista);
      d.cdsGet_Data.Close();
      cdsLista.SetFilter(FiltroDias());
      cdsLista.SetFiltered(true);
    } catch (...) {
      carregando_ = false;
      throw;
    }
    carregando_ = false;
  }
  RestauraPosicao(cdsLista, posicao);
  // Called by hand because the scroll events were muted: it brings the counter and the block in
  // line with the restored row.
  cdsListaAfterScroll();
  pnNavegar.SetVisible(cdsLista.Active() && !cdsLista.IsEmpty());
}

void TTelaLancamentoVagas::cdsListaAfterScroll() {
  if (carregando_) return;
  ContadorRegistros(cdsLista, lblRegistro);
  TClientDataSet& v = Vagas();
  // A block being edited is left alone, since CarregaVaga closes the dataset and the unsaved
  // values would be lost.
  if (v.Active() && (v.State() == dsEdit || v.State() == dsInsert)) return;
  CarregaVaga();
}

// The current row's block, read again by its key.
void TTelaLancamentoVagas::CarregaVaga() {
  TClientDataSet& v = Vagas();
  v.Close();
  dsVagas.SetDataSet(&v);
  v.SetCommandText(ClasseVagas().Get_SQL(2));
  const bool tem = cdsLista.Active() && !cdsLista.IsEmpty();
  // The key has five columns for a service and six for a consultation, where CD_TIPO_VAGA is the
  // sixth: the same professional, date and hour can hold blocks of several types.
  std::vector<std::string> chave = {"CD_UNIDADE", "CD_MEDICO", "DATA", "HR_INI"};
  chave.push_back(servico_ ? "CD_SERVICO" : "CD_ESPEC");
  if (!servico_) chave.push_back("CD_TIPO_VAGA");
  // Without a current row the parameters go as null, so that no value from the row before stays in
  // them.
  for (const std::string& c : chave)
    v.Params.ParamByName(c).SetValue(tem ? cdsLista.FieldByName(c).Value() : Variant::Null());
  v.Open();
}

// Takes the block's identity from the current row of cdsLista, so the list must stand on a row.
// Tipo is filled only for consultations; date and hours are not part of TBlocoVagas and are passed
// on separately.
TBlocoVagas TTelaLancamentoVagas::BlocoLinha() {
  TBlocoVagas b;
  b.Servico = servico_;
  b.Unidade = cdsLista.FieldByName("CD_UNIDADE").Value();
  b.Medico = cdsLista.FieldByName("CD_MEDICO").Value();
  b.Codigo = cdsLista.FieldByName(servico_ ? "CD_SERVICO" : "CD_ESPEC").Value();
  if (!servico_) b.Tipo = cdsLista.FieldByName("CD_TIPO_VAGA").Value();
  return b;
}

// The same identity taken from the request page. It does not look at the result of InteiroNaFaixa,
// so LePedido must have accepted the codes first. For services Tipo is ignored, which is why
// SalvaInclusao may pass 0 when it needs only the unit or the professional.
TBlocoVagas TTelaLancamentoVagas::BlocoPedido(int Tipo) {
  TBlocoVagas b;
  b.Servico = servico_;
  int64_t u = 0;
  InteiroNaFaixa(Trim(meCD_UNIDADE.Text()), u);
  b.Unidade = Variant(static_cast<long long>(u));
  b.Medico = Variant(Trim(meCD_MEDICO.Text()));
  if (servico_) {
    int64_t s = 0;
    InteiroNaFaixa(Trim(meCodigo.Text()), s);
    b.Codigo = Variant(static_cast<long long>(s));
  } else {
    b.Codigo = Variant(Trim(meCodigo.Text()));
    b.Tipo = Variant(Tipo);
  }
  return b;
}

// --- change of a block ---

void TTelaLancamentoVagas::btnAlterarClick() {
  TClientDataSet& v = Vagas();
  if (!v.Active() || v.IsEmpty()) {
    Mensagem("Nenhum registro foi selecionado!", 2);
    return;
  }
  try {
    v.Edit();
    ModoEdicao(tela_);
    // A consultation block changes only its quantity; a service block without
    // bookings may also move to another professional, service, date or hours.
    TField* qtd = cdsLista.FindField("QTD_AGENDADA");
    // A missing or null count is taken as no bookings, so only a positive QTD_AGENDADA holds a
    // service block in place.
    const bool move = servico_ && (!qtd || qtd->IsNull() || qtd->AsInteger() <= 0);
    for (TControl* c : std::initializer_list<TControl*>{&dbeCD_UNIDADE, &btnBusca_Unidade}) c->SetEnabled(false);
    // These come after ModoEdicao, so that what the block's kind and bookings allow has the last
    // word over the general edit mode.
    for (TControl* c : std::initializer_list<TControl*>{&dbeCD_MEDICO, &btnBusca_Medico, &dbeCodigo, &btnBusca_Codigo,
                                                        &dbeDATA, &dbeHR_INI, &dbeHR_FIM})
      c->SetEnabled(move);
    pnNavegar.SetVisible(false);
    pgcPrincipal.SetActivePage(&tsCadastro);
    if (move) dbeCD_MEDICO.SetFocus();
    else dbeQTD_VAGAS.SetFocus();
  } catch (const std::exception& e) {
    LogServidor(std::string("Alterar vaga: ") + e.what());
    Mensagem("Impossivel alterar registro!", 0);
  }
}

// Checks the edited block field by field, stops at the first one that fails, and then posts and
// saves it. A refusal leaves the dataset and the screen in editing, so the user can correct the
// value and save again.
void TTelaLancamentoVagas::SalvaAlteracao() {
  TClientDataSet& v = Vagas();
  if (!v.Active()) return;
  if (CampoVazio(v.FieldByName("CD_UNIDADE"))) return void(Falha("Unidade inválida!", &dbeCD_UNIDADE));
  if (CampoVazio(v.FieldByName("CD_MEDICO"))) return void(Falha("Profissional inválido!", &dbeCD_MEDICO));
  if (servico_) {
    if (CampoVazio(v.FieldByName("CD_SERVICO"))) return void(Falha("Serviço inválido!", &dbeCodigo));
  } else {
    if (CampoVazio(v.FieldByName("CD_ESPEC"))) return void(Falha("Especialidade inválida!", &dbeCodigo));
    if (CampoVazio(v.FieldByName("CD_TIPO_VAGA"))) return void(Falha("Tipo de Vaga inválida!", &dbeCodigo));
  }
  if (CampoVazio(v.FieldByName("DATA"))) return void(Falha("Data inválida!", &dbeDATA));
  if (CampoVazio(v.FieldByName("HR_INI")) || CampoVazio(v.FieldByName("HR_FIM")))
    return void(Falha("Horas inválidas!", &dbeHR_INI));
  const int hi = MinutosCampo(v.FieldByName("HR_INI")), hf = MinutosCampo(v.FieldByName("HR_FIM"));
  if (hi < 0 || hf < 0) return void(Falha("Horas inválidas!", &dbeHR_FIM));
  // Only an end before the start is refused here; a block with equal hours passes.
  if (hi > hf) return void(Falha("O horário final deve ser maior que o inicial!", &dbeHR_FIM));
  TField& q = v.FieldByName("QTD_VAGAS");
  if (q.IsNull() || q.AsInteger() == 0) return void(Falha("Informe a quantidade de vagas!", &dbeQTD_VAGAS));
  if (q.AsInteger() < 0) return void(Falha("A quantidade de vagas não pode ser negativa!", &dbeQTD_VAGAS));
  TField* agendada = cdsLista.Active() ? cdsLista.FindField("QTD_AGENDADA") : nullptr;
  const int agendadas = agendada && !agendada->IsNull() ? agendada->AsInteger() : 0;
  // With 5 bookings in the list's count, a quantity of 4 is refused and 5 is accepted.
  if (q.AsInteger() < agendadas)
    return void(Falha("A quantidade de vagas não pode ser menor que a quantidade já agendada!", &dbeQTD_VAGAS));
  // Post only stores the record in the client dataset; the database sees nothing until GravaDados
  // runs below.
  if (v.State() == dsEdit || v.State() == dsInsert) v.Post();
  // A moved service block must not meet another block of the professional.
  if (servico_) {
    TBlocoVagas b;
    b.Servico = true;
    b.Unidade = v.FieldByName("CD_UNIDADE").Value();
    b.Medico = v.FieldByName("CD_MEDICO").Value();
    b.Codigo = v.FieldByName("CD_SERVICO").Value();
    TField& data = v.FieldByName("DATA");
    TField& hrIni = v.FieldByName("HR_INI");
    // Date and start hour as they were before the change go to the check along with the new ones.
    // Where there is no old value, the current one stands in for it.
    const TDateTime antiga = data.OldValue().IsNull() ? data.AsDateTime() : data.OldValue().AsDateTime();
    const int hrAntiga = hrIni.OldValue().IsNull()
                             ? hi
                             : static_cast<int>(std::lround(TimeOf(hrIni.OldValue().AsDateTime()) * 24 * 60)) % 1440;
    const int c = ConflitoVagaMovida(b, data.AsDateTime(), hi, hf, antiga, hrAntiga);
    if (c != 0) {
      // The record was already posted to the client dataset, so it is put back into edit state and
      // the user goes on from the same values.
      v.Edit();
      return void(Falha(MensagemConflito(c), &dbeHR_INI));
    }
  }
  // Copied now, because the search below reloads Vagas() and the field would then belong to
  // another block.
  const std::string data = v.FieldByName("DATA").AsString();
  if (GravaDados({&v}) != 0) return;
  ModoConsulta(tela_);
  // With nothing in the list, the period moves to the block's date so that the search below can
  // bring it; with rows listed, the user's own period is kept.
  if (!cdsLista.Active() || cdsLista.IsEmpty()) {
    TDateTime d = 0;
    if (TryStrToDate(data, d)) {
      edDT_INICIO.SetDate(d);
      edDT_FIM.SetDate(d);
    }
  }
  Mensagem("Registro salvo com sucesso!", 2);
  btnPesquisaClick();
  // The search restores the old position, so the list is then taken to a block of the saved date.
  if (cdsLista.Active() && !data.empty()) {
    TDateTime d = 0;
    if (TryStrToDate(data, d)) cdsLista.Locate("DATA", Variant::FromDate(d));
  }
}

// --- posting ---

void TTelaLancamentoVagas::MostraAbasInclusao(bool Inclusao) {
  tsCadastro.SetTabVisible(!Inclusao);
  tsVisualizar.SetTabVisible(!Inclusao);
  tsInclui.SetTabVisible(Inclusao);
  pgcPrincipal.SetActivePage(Inclusao ? &tsInclui : &tsVisualizar);
}

void TTelaLancamentoVagas::btnIncluirClick() {
  try {
    Tdm& d = dm();
    const std::string medico = Trim(uMM().Us_Usuario_medico);
    if (d.cdsUA.Active() && !d.cdsUA.IsEmpty()) {
      meCD_UNIDADE.SetText(d.cdsUA.FieldByName("CD_UNIDADE").AsString());
      meNOMEFANTASIA.SetText(d.cdsUA.FieldByName("NOMEFANTASIA").AsString());
    }
    // Codes, hours, dates and weekdays start blank, but the interval box and its edit are not
    // reset and keep the last choice.
    for (TEdit* e : {&meCD_MEDICO, &meNOME_MEDICO, &meCodigo, &meDescricao, &meHR_INICIO, &meHR_FIM}) e->SetText({});
    meDT_INICIO.SetDate(0);
    meDT_FIM.SetDate(0);
    for (TCheckBox* c : {&cbDom, &cbSeg, &cbTer, &cbQua, &cbQui, &cbSex, &cbSab}) c->SetChecked(false);
    ModoEdicao(tela_);
    // Set again after ModoEdicao, so that the edit follows its box whatever the mode change did to
    // it.
    meIntervalo.SetVisible(chIntervalo.Checked());
    pnNavegar.SetVisible(false);
    AposInserir();
    MostraAbasInclusao(true);
    // The code was cleared with the others above, so for a professional-user it is put back, and
    // the check is called to fill in his name.
    if (!medico.empty()) {
      meCD_MEDICO.SetText(medico);
      ConfereMedicoPedido();
    } else {
      meCD_MEDICO.SetFocus();
    }
  } catch (const std::exception& e) {
    LogServidor(std::string("Inserir vagas: ") + e.what());
    Mensagem("Impossível incluir registro!", 0);
  }
}

// Reads the request page into p and stops at the first invalid value, with its message and the
// focus on the control. On false p is only partly filled and must not be used.
bool TTelaLancamentoVagas::LePedido(TPedidoVagas& p) {
  p.Servico = servico_;
  if (Trim(meCD_UNIDADE.Text()).empty())
    return Falha(servico_ ? "Unidade inválida!" : "A Unidade de Saúde é obrigatória!", &meCD_UNIDADE);
  int64_t n = 0;
  if (!InteiroNaFaixa(Trim(meCD_UNIDADE.Text()), n) || n <= 0) return Falha("Unidade inválida!", &meCD_UNIDADE);
  if (Trim(meCD_MEDICO.Text()).empty())
    return Falha(servico_ ? "Médico inválido!" : "O Profissional é obrigatório!", &meCD_MEDICO);
  if (Trim(meCodigo.Text()).empty())
    return Falha(servico_ ? "Serviço inválido!" : "A Especialidade é obrigatória!", &meCodigo);
  // Only a service code has to be a number; the specialty code is kept as text, as BlocoPedido
  // does.
  if (servico_ && !InteiroNaFaixa(Trim(meCodigo.Text()), n)) return Falha("Serviço inválido!", &meCodigo);
  if (meDT_INICIO.Date() <= 0 || meDT_FIM.Date() <= 0) return Falha("Período inválido!", &meDT_INICIO);
  p.Inicio = std::floor(meDT_INICIO.Date());
  p.Fim = std::floor(meDT_FIM.Date());
  if (p.Inicio > p.Fim) return Falha("A data final deve ser maior que a inicial!", &meDT_FIM);
  p.HrInicio = Minutos(meHR_INICIO.Text());
  p.HrFim = Minutos(meHR_FIM.Text());
  if (p.HrInicio < 0 || p.HrFim < 0) return Falha("Horas inválidas!", &meHR_INICIO);
  if (p.HrFim < p.HrInicio) return Falha("O horário final deve ser maior que o inicial!", &meHR_FIM);
  const TCheckBox* caixas[] = {nullptr, &cbDom, &cbSeg, &cbTer, &cbQua, &cbQui, &cbSex, &cbSab};
  bool algum = false;
  // The assignment stands left of the || so that it runs for all seven days. With algum first, the
  // evaluation would stop after the first checked day and the later ones would not be stored.
  for (int i = 1; i <= 7; ++i) algum = (p.Dias[i] = caixas[i]->Checked()) || algum;
  if (!algum) return Falha("Selecione pelo menos 1 dia da semana para o agendamento!", &cbDom);
  p.Intervalo = 0;
  if (meIntervalo.Visible()) {
    const std::string t = Trim(meIntervalo.Text());
    // The ":" alone is what the mask leaves of an empty edit. "00:15" gives 15 minutes, while
    // "00:00" gives 0 and is refused below; without the box, p.Intervalo stays 0.
    if (t.empty() || t == ":") return Falha("Informe um intervalo ou desmarque a opção de definir intervalo!", &meIntervalo);
    p.Intervalo = Minutos(t);
    if (p.Intervalo <= 0) return Falha("Intervalo inválido!", &meIntervalo);
  }
  if (!Quantidades(p.Tipos)) return false;
  // Comes last because it needs the whole request: hours, interval and the quantities just read.
  if (PassaDoDia(p))
    return Falha("Os horários das vagas passam das 23:59! Reduza a quantidade ou o intervalo.", &meHR_INICIO);
  return true;
}

// Posts the request: check, absences, generated rows, save. The rows are built in the client
// dataset and sent together, so until GravaDados the database is unchanged, and after a failure
// the request page is still there to correct.
void TTelaLancamentoVagas::SalvaInclusao() {
  TPedidoVagas p;
  if (!LePedido(p)) return;
  // The blocks already posted: first here, for the user; again in the save's
  // transaction with the professional held, against what another session stored.
  auto conflito = [this, p]() {
    for (const auto& [tipo, qtd] : p.Tipos) {
      if (qtd <= 0) continue;
      if (int c = ConflitoVagas(BlocoPedido(tipo), p)) return c;
    }
    return 0;
  };
  if (int c = conflito()) {
    Falha(MensagemConflito(c), &meHR_INICIO);
    return;
  }
  Tdm& d = dm();
  d.cdsGet_Data.Close();
  d.cdsGet_Data.SetCommandText(TAusencia_prof.Get_SQL(5));
  d.cdsGet_Data.Params.ParamByName("CD_UNIDADE").SetValue(BlocoPedido(0).Unidade);
  d.cdsGet_Data.Params.ParamByName("CD_MEDICO").SetValue(BlocoPedido(0).Medico);
  d.cdsGet_Data.Params.ParamByName("DT_INICIAL").SetValue(Variant::FromDate(p.Inicio));
  d.cdsGet_Data.Params.ParamByName("DT_FINAL").SetValue(Variant::FromDate(p.Fim));
  // The absences go into a dataset of their own, which leaves the shared cdsGet_Data free while
  // they are read.
  TClientDataSet ausencia(&tela_, "cdsAusencia");
  d.cdsGet_Data.OpenSetDataTo(ausencia);
  std::vector<TAusenciaVaga> ausencias;
  for (ausencia.First(); !ausencia.Eof(); ausencia.Next()) {
    TAusenciaVaga a;
    a.DtInicial = std::floor(ausencia.FieldByName("DT_INICIAL").AsDateTime());
    a.DtFinal = std::floor(ausencia.FieldByName("DT_FINAL").AsDateTime());
    a.HrInicial = MinutosCampo(ausencia.FieldByName("HR_INICIAL"));
    a.HrFinal = MinutosCampo(ausencia.FieldByName("HR_FINAL"));
    // An absence without hours covers the whole day: a null start becomes 0 and a null end 1439,
    // that is 23:59. With only the start given, say 14:00, it runs from 840 to 1439.
    if (a.HrInicial < 0) a.HrInicial = 0;
    if (a.HrFinal < 0) a.HrFinal = 24 * 60 - 1;
    ausencias.push_back(a);
  }
  ausencia.Close();

  const std::vector<TVagaGerada> linhas = GeraVagas(p, ausencias);
  TClientDataSet& v = Vagas();
  v.Close();
  v.SetCommandText(ClasseVagas().Get_SQL(1));
  v.Open();
  // The rows come from a checked request: the lookups of each field's change rule
  // would only read again what the request already holds.
  std::vector<std::pair<TField*, decltype(TField::OnChange)>> regras;
  // std::exchange takes each handler out and leaves null in its place. They go back after the day
  // loop; a return added in between would leave the fields without their rules.
  for (TField* campo : v.Fields()) regras.emplace_back(campo, std::exchange(campo->OnChange, nullptr));
  // Both ends count: 1 to 31 March gives 30 + 1 = 31 days.
  const int dias = static_cast<int>(p.Fim - p.Inicio) + 1;
  pbProgresso.SetMin(0);
  pbProgresso.SetMax(dias);
  pbProgresso.SetPosition(0);
  MostraBarraProgresso(pbProgresso, "CORTEMA");
  pbProgresso.SetVisible(true);
  Session* s = Session::CurrentOrNull();
  const std::string texto = "Aguarde... Realizando Lançamentos!";
  MostraProgresso(&tela_, true, texto, 0, dias);
  // Sends the progress to the browser before the loop starts; otherwise it would wait for the end
  // of the request. Without a current session there is nothing to send.
  if (s) s->FlushNow();
  size_t i = 0;
  const Variant unidade = BlocoPedido(0).Unidade, medico = BlocoPedido(0).Medico;
  // The day loop: the progress moves every day, posted or not.
  for (int dia = 0; dia < dias; ++dia) {
    const TDateTime data = p.Inicio + dia;
    // One index runs through the rows alongside the days, so linhas must be in date order: a row
    // dated before the current day would stop the index, and nothing after it would be posted. The
    // dates are whole numbers, which makes the exact comparison valid.
    for (; i < linhas.size() && linhas[i].Data == data; ++i) {
      const TVagaGerada& g = linhas[i];
      v.Append();
      v.FieldByName("CD_UNIDADE").SetValue(unidade);
      v.FieldByName("CD_MEDICO").SetValue(medico);
      PreencheLinha(v, g.Tipo);
      v.FieldByName("DATA").SetValue(Variant::FromDate(g.Data));
      v.FieldByName("HR_INI").SetValue(Hora(g.HrIni));
      v.FieldByName("HR_FIM").SetValue(Hora(g.HrFim));
      v.FieldByName("QTD_VAGAS").SetAsInteger(g.Qtd);
      v.Post();
    }
    pbProgresso.SetPosition(dia + 1);
    // The browser sees the counter move on long periods.
    if (s && (dia % 30 == 29 || dia + 1 == dias)) {
      MostraProgresso(&tela_, true, texto, dia + 1, dias);
      s->FlushNow();
    }
  }
  // The rules return before the save, so they are in place again whatever its outcome.
  for (auto& [campo, regra] : regras) campo->OnChange = regra;
  // The hook outlives this statement, so it holds its own copies of the check and of the
  // professional's code.
  dmVel().AntesDaGeracao = [conflito, medico]() {
    // Holds the professional: a second posting of his waits here for this one.
    TParams prende;
    prende.CreateParam("CD_MEDICO").SetValue(medico);
    // Setting the column to itself changes no data, but Firebird locks the row for this
    // transaction until it ends.
    const char* sql = "UPDATE CADMEDICO SET CD_MEDICO = CD_MEDICO WHERE CD_MEDICO = :CD_MEDICO";
    try {
      dm().Conexao.Execute(sql, prende);
    } catch (const EFirebirdError& e) {
      // A lock conflict can mean that another transaction held this row, so the update is tried
      // once more; any other error, or a second conflict, goes up and ends the save.
      if (!IsLockConflict(e)) throw;
      dm().Conexao.Execute(sql, prende);
    }
    // The exception leaves the save before the rows are stored, and its text reaches the user
    // through falha below.
    if (int c = conflito()) throw EDatabaseError(MensagemConflito(c));
  };
  // Starts at 1, so that an exception with an empty text still stops at the test of erros and does
  // not pass for a success.
  int erros = 1;
  std::string falha;
  try {
    // No changes means that no row was generated, for instance because absences took the whole
    // period; there is then nothing to send and no error.
    erros = v.ChangeCount() == 0 ? 0 : GravaDados({&v});
  } catch (const std::exception& e) {
    falha = e.what();
  }
  // Cleared after success and failure alike: left in place, it would check this old request during
  // a later save.
  dmVel().AntesDaGeracao = nullptr;
  pbProgresso.SetPosition(pbProgresso.Max());
  pbProgresso.SetVisible(false);
  MostraProgresso(&tela_, false, {}, 0, 0);
  if (!falha.empty()) {
    Mensagem(falha, 2);
    return;
  }
  if (erros != 0) return;
  v.Close();
  ModoConsulta(tela_);
  MostraAbasInclusao(false);
  // Shows the posted period when the list had no rows; otherwise the user's own period stays.
  if (!cdsLista.Active() || cdsLista.IsEmpty()) {
    edDT_INICIO.SetDate(p.Inicio);
    edDT_FIM.SetDate(p.Fim);
  }
  Mensagem("Registro salvo com sucesso!", 2);
  edDT_INICIO.SetFocus();
  btnPesquisaClick();
  // A single day can be looked up in the list; for a longer period the search's own position
  // stays.
  if (p.Inicio == p.Fim && cdsLista.Active()) cdsLista.Locate("DATA", Variant::FromDate(p.Inicio));
  if (servico_) Mensagem("Lançamento Efetuado com Sucesso!", 2);
}

void TTelaLancamentoVagas::btnSalvarClick() {
  if (pgcPrincipal.ActivePage() == &tsInclui) SalvaInclusao();
  else SalvaAlteracao();
}

void TTelaLancamentoVagas::btnCancelarClick() {
  // Read before MostraAbasInclusao changes the active page, since the page is what tells a posting
  // from a change.
  const bool inclusao = pgcPrincipal.ActivePage() == &tsInclui;
  TClientDataSet& v = Vagas();
  if (v.Active() && (v.State() == dsEdit || v.State() == dsInsert)) v.Cancel();
  v.Close();
  ModoConsulta(tela_);
  if (inclusao) {
    MostraAbasInclusao(false);
    edDT_INICIO.SetFocus();
  }
  pnNavegar.SetVisible(cdsLista.Active() && !cdsLista.IsEmpty());
  // The cancelled dataset was closed, so the current row's block is loaded again for the record
  // page.
  if (cdsLista.Active()) CarregaVaga();
}

// --- deletion and recount ---

void TTelaLancamentoVagas::btnExcluirClick() {
  const bool todos = cbExcluirTodos.Checked();
  TClientDataSet& v = Vagas();
  if (!v.Active() || v.IsEmpty()) {
    Mensagem("Nenhum registro foi selecionado!", 2);
    return;
  }
  // Deleting every listed block asks for the right to delete of the screen's option.
  if (todos && !dm().VerificaPermissaoBotao(Opcao(), UsuarioAtualSessao(), "EXC")) {
    Mensagem("Você não possui permissão para excluir os lançamentos!", 2);
    return;
  }
  const char* pergunta = todos ? "Confirma Exclusão de todos os lançamentos de Vagas ?" : "Confirma Exclusão da Vaga ?";
  if (MensagemConfirmacao(pergunta, mtConfirmation, mbYesNo) != mrYes) return;
  if (todos) {
    ExcluiTodos();
    return;
  }
  try {
    // A block with bookings stays, without a word; the delete itself counts
    // them again in its transaction.
    if (AgendadosNoBloco(BlocoLinha(), cdsLista.FieldByName("DATA").Value(), cdsLista.FieldByName("HR_INI").Value(),
                         cdsLista.FieldByName("HR_FIM").Value()) > 0)
      return;
    // Removes the record from the client dataset; GravaDados then carries the deletion to the
    // database, and the list is reloaded only when that reports no error.
    v.Delete();
    if (GravaDados({&v}) == 0) btnPesquisaClick();
  } catch (const std::exception& e) {
    LogServidor(std::string("Excluir vaga: ") + e.what());
    Mensagem("Impossível excluir este registro!", 0);
  }
}

// Every listed block without bookings goes, one save each: a block that cannot be
// deleted is passed and counted.
void TTelaLancamentoVagas::ExcluiTodos() {
  struct TLinha {
    TBlocoVagas bloco;
    Variant data, hrIni, hrFim;
  };
  std::vector<TLinha> linhas;
  carregando_ = true;
  // The keys are copied first, so the deletions do not depend on the list's cursor. The walk
  // passes only the rows the weekday filter shows, so the hidden blocks stay, and the flag keeps
  // it from loading a block for each row.
  for (cdsLista.First(); !cdsLista.Eof(); cdsLista.Next())
    linhas.push_back({BlocoLinha(), cdsLista.FieldByName("DATA").Value(), cdsLista.FieldByName("HR_INI").Value(),
                      cdsLista.FieldByName("HR_FIM").Value()});
  carregando_ = false;
  Session* s = Session::CurrentOrNull();
  const std::string texto = "Aguarde... Excluindo lançamentos!";
  MostraProgresso(&tela_, true, texto, 0, static_cast<int>(linhas.size()));
  if (s) s->FlushNow();
  int restaram = 0, n = 0;
  TClientDataSet& v = Vagas();
  for (const TLinha& l : linhas) {
    ++n;
    bool excluiu = false;
    // The try is inside the loop, so one failing block is logged and the next one still gets its
    // turn.
    try {
      if (AgendadosNoBloco(l.bloco, l.data, l.hrIni, l.hrFim) == 0) {
        v.Close();
        v.SetCommandText(ClasseVagas().Get_SQL(2));
        v.Params.ParamByName("CD_UNIDADE").SetValue(l.bloco.Unidade);
        v.Params.ParamByName("CD_MEDICO").SetValue(l.bloco.Medico);
        v.Params.ParamByName(servico_ ? "CD_SERVICO" : "CD_ESPEC").SetValue(l.bloco.Codigo);
        if (!servico_) v.Params.ParamByName("CD_TIPO_VAGA").SetValue(l.bloco.Tipo);
        v.Params.ParamByName("DATA").SetValue(l.data);
        v.Params.ParamByName("HR_INI").SetValue(l.hrIni);
        v.Open();
        if (!v.IsEmpty()) {
          v.Delete();
          excluiu = GravaDados({&v}) == 0;
        }
      }
    } catch (const std::exception& e) {
      LogServidor(std::string("Excluir vagas: ") + e.what());
    }
    // Counts a block with bookings, one the query no longer finds and one whose save failed;
    // excluiu stays false in all three cases.
    if (!excluiu) ++restaram;
    // The browser gets the counter at 50, 100, 150 and so on; a shorter list shows only the first
    // message until the end.
    if (s && n % 50 == 0) {
      MostraProgresso(&tela_, true, texto, n, static_cast<int>(linhas.size()));
      s->FlushNow();
    }
  }
  MostraProgresso(&tela_, false, {}, 0, 0);
  btnPesquisaClick();
  if (restaram > 0)
    Mensagem("Exclusão concluída. " + std::to_string(restaram) +
                 " vaga(s) não foram excluídas por terem agendamentos ou por erro.",
             2);
}

void TTelaLancamentoVagas::btnAtualizarClick() {
  if (!cdsLista.Active() || cdsLista.IsEmpty()) {
    Mensagem("Localize as vagas antes de atualizar!", 2);
    return;
  }
  // Every block of the last search, also those the weekday filter hides, read
  // through the class's own query and saved in one go.
  TFiltroVagas f = ultimoFiltro_;
  f.Base = true;
  const TConsultaVagas q = MontaComandoVagas(f);
  if (!q.Erro.empty()) return;
  TClientDataSet& v = Vagas();
  v.Close();
  v.SetCommandText(q.SQL);
  for (const TParam& p : q.Params) v.Params.ParamByName(p.Name).SetValue(p.Value);
  v.Open();
  for (v.First(); !v.Eof(); v.Next()) {
    TBlocoVagas b;
    b.Servico = servico_;
    b.Unidade = v.FieldByName("CD_UNIDADE").Value();
    b.Medico = v.FieldByName("CD_MEDICO").Value();
    b.Codigo = v.FieldByName(servico_ ? "CD_SERVICO" : "CD_ESPEC").Value();
    if (!servico_) b.Tipo = v.FieldByName("CD_TIPO_VAGA").Value();
    const int total =
        AgendadosNoBloco(b, v.FieldByName("DATA").Value(), v.FieldByName("HR_INI").Value(), v.FieldByName("HR_FIM").Value());
    TField& atual = v.FieldByName("QTD_AGENDADA");
    // Rows already right are left untouched and so are not saved. A null differs from 0 here: with
    // no bookings it is written as 0, while a stored 3 with 3 found is skipped.
    if (!atual.IsNull() && atual.AsInteger() == total) continue;
    v.Edit();
    atual.SetAsInteger(total);
    v.Post();
  }
  // When all counts were right there is nothing to save, and that is reported as a success too.
  const int erros = v.ChangeCount() > 0 ? GravaDados({&v}) : 0;
  if (erros == 0) {
    v.Close();
    Mensagem("Atualização realizada com sucesso!", 2);
  }
  btnPesquisaClick();
}

// --- lookups of the request ---

void TTelaLancamentoVagas::ConfereUnidadePedido() {
  const std::string codigo = Trim(meCD_UNIDADE.Text());
  if (codigo.empty()) {
    meNOMEFANTASIA.SetText({});
    return;
  }
  int64_t n = 0;
  Tdm& d = dm();
  std::string nome;
  if (InteiroNaFaixa(codigo, n)) {
    d.cdsGet_Values.Close();
    d.cdsGet_Values.SetCommandText("SELECT NOMEFANTASIA FROM CADUNI WHERE CD_UNIDADE = :CD_UNIDADE");
    d.cdsGet_Values.Params.ParamByName("CD_UNIDADE").SetValue(Variant(static_cast<long long>(n)));
    d.cdsGet_Values.Open();
    if (!d.cdsGet_Values.IsEmpty()) nome = d.cdsGet_Values.Field(0).AsString();
    d.cdsGet_Values.Close();
  }
  if (nome.empty()) {
    meCD_UNIDADE.SetText({});
    meNOMEFANTASIA.SetText({});
    Mensagem("Unidade não encontrada!", 2);
    return;
  }
  meNOMEFANTASIA.SetText(nome);
}

void TTelaLancamentoVagas::ConfereMedicoPedido() {
  const std::string codigo = Trim(meCD_MEDICO.Text());
  if (codigo.empty()) {
    meNOME_MEDICO.SetText({});
    // The specialty of a consultation goes with its professional, so without one it is cleared
    // too; the service code stays.
    if (!servico_) {
      meCodigo.SetText({});
      meDescricao.SetText({});
    }
    return;
  }
  bool achou = false;
  std::string nome;
  if (TextoNaColuna(codigo, kTamMedico)) {  // a longer code is nobody's
    Tdm& d = dm();
    d.cdsGet_Values.Close();
    d.cdsGet_Values.SetCommandText("SELECT NOME FROM CADMEDICO WHERE CD_MEDICO = :CD_MEDICO");
    d.cdsGet_Values.Params.ParamByName("CD_MEDICO").SetAsString(codigo);
    d.cdsGet_Values.Open();
    achou = !d.cdsGet_Values.IsEmpty();
    nome = achou ? d.cdsGet_Values.Field(0).AsString() : std::string();
    d.cdsGet_Values.Close();
  }
  if (!achou) {
    // The two screens answer an unknown code differently: a service request clears it and gives a
    // message, a consultation request keeps it and says so in the name edit. In both the focus
    // returns to the code.
    meNOME_MEDICO.SetText(servico_ ? std::string() : "Profissional não Cadastrado !");
    if (servico_) {
      meCD_MEDICO.SetText({});
      Mensagem("Profissional não encontrado!", 2);
    }
    meCD_MEDICO.SetFocus();
    return;
  }
  meNOME_MEDICO.SetText(nome);
  // Reached only with a registered professional, so PropoeCodigo can rely on the code in
  // meCD_MEDICO.
  PropoeCodigo();
}

// Puts the chosen code into an edit, a record's field or both; a null target is skipped. Leaving
// the picker without OK, or with no row, changes nothing. A field needs its dataset in edit state,
// which btnBusca_Medico checks before the call.
void TTelaLancamentoVagas::EscolheProfissional(TEdit* Edit, TField* Campo) {
  TfrmPesq_Profissional& p = frmPesq_Profissional();
  p.Unidade = "A";  // the working unit
  if (p.ShowModal() != mrOk || !p.cdsPesquisa.Active() || p.cdsPesquisa.IsEmpty()) return;
  const std::string codigo = p.cdsPesquisa.FieldByName("CD_MEDICO").AsString();
  if (Edit) Edit->SetText(codigo);
  if (Campo) Campo->SetAsString(codigo);
}

}  // namespace vel
