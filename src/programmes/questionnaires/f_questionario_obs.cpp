/*
 * Lists the questionnaires of one encounter sheet, marks those already answered and shows the
 * answers as text below the list. CarregaLista is the centre: it runs on show, after answering and
 * after clearing, so that marks, text and buttons follow the database. Answering is left to
 * frmConsulta_Questionario and printing to dmiFAPreenchida; both receive the sheet by name in the
 * request. NFICHA must be set before showing, since the header, the list and the text are all read
 * with it.
 */
#include "programmes/questionnaires/f_questionario_obs.h"

#include <string>

#include "data/u_mensagens.h"
#include "data/u_rotinas_dataset.h"
#include "data/utf8.h"
#include "frame/f_pesq_profissional.h"
#include "frame/u_funcoes_js.h"
#include "frame/u_leitura_dados.h"
#include "frame/u_registro_telas.h"
#include "frame/u_sessao_atual.h"
#include "model/u_classe_fichaatendimento.h"
#include "platform/core/errors.h"
#include "platform/text/format.h"
#include "platform/ui/layout.h"
#include "platform/ui/session.h"
#include "reception/sheets/u_questionarios_ficha.h"

namespace vel {

TfrmQuestionario_obs& frmQuestionario_obs() { return SessionInstance<TfrmQuestionario_obs>(); }

namespace {

// The header, the list and the "Respostas" label are stacked from the top in the order of these
// rows, the buttons sit at the bottom, and the memo takes the height that remains.
constexpr TLayoutRow kLayout[] = {
    {.Name = "frmQuestionario_obs", .Bounds = {0, 0, 760, 560}, .Caption = ".: Questionários ::."},
    {.Name = "pnCabecalho", .Align = alTop, .Height = 70},
    {.Name = "lblFicha", .Parent = "pnCabecalho", .Bounds = {10, 6, 730, 17}},
    {.Name = "lblPaciente", .Parent = "pnCabecalho", .Bounds = {10, 26, 730, 17}, .FontBold = true},
    {.Name = "lblProfissional", .Parent = "pnCabecalho", .Bounds = {10, 46, 730, 17}},
    {.Name = "pnBotoes", .Align = alBottom, .Height = 42},
    {.Name = "btnIncluir", .Parent = "pnBotoes", .Bounds = {10, 7, 110, 28}, .Hint = "Responder o questionário selecionado"},
    {.Name = "btnImprimir", .Parent = "pnBotoes", .Bounds = {126, 7, 110, 28}},
    {.Name = "btnExcluir",
     .Parent = "pnBotoes",
     .Bounds = {242, 7, 140, 28},
     .Hint = "Excluir as respostas do questionário selecionado"},
    {.Name = "btnSair", .Parent = "pnBotoes", .Bounds = {640, 7, 100, 28}},
    {.Name = "pnNavegar", .Parent = "pnBotoes", .Bounds = {400, 7, 180, 28}},
    {.Name = "btnPrimeiro", .Parent = "pnNavegar", .Bounds = {0, 0, 40, 28}},
    {.Name = "btnAnterior", .Parent = "pnNavegar", .Bounds = {43, 0, 40, 28}},
    {.Name = "btnProximo", .Parent = "pnNavegar", .Bounds = {86, 0, 40, 28}},
    {.Name = "btnUltimo", .Parent = "pnNavegar", .Bounds = {129, 0, 40, 28}},
    {.Name = "pnLista", .Align = alTop, .Height = 200},
    {.Name = "dbgQuestionarios", .Parent = "pnLista", .Align = alClient},
    {.Name = "lblRespostas", .Align = alTop, .Height = 20},
    {.Name = "mmQuestionarioAuto", .Align = alClient},
};

// QT_RESPOSTAS holds a count, but its 30 pixel column shows a check mark drawn by
// OnDrawColumnCell.
constexpr TColumnRow kColunas[] = {
    {.Field = "QT_RESPOSTAS", .Title = "Ok", .Width = 30, .TitleAlignment = taCenter, .Alignment = taCenter},
    {.Field = "DE_QUESTIONARIO", .Title = "Descrição", .Width = 250},
};

}  // namespace

TfrmQuestionario_obs::TfrmQuestionario_obs(TComponent* owner) : TForm(owner, "frmQuestionario_obs") {
  ApplyLayout(*this, kLayout);
  dsQuestionarios.SetDataSet(&cdsQuestionarios);
  // The list is for choosing a row. Answers change through Responder and ExcluirRespostas, so
  // neither the data source nor the grid may open a row for editing.
  dsQuestionarios.AutoEdit = false;
  dbgQuestionarios.SetDataSource(&dsQuestionarios);
  dbgQuestionarios.SetReadOnly(true);
  dbgQuestionarios.SetOptions(dgTitles | dgRowSelect | dgRowLines);
  AddColumns(dbgQuestionarios, kColunas);
  // The count becomes a picture: "0" gives the empty box and 3 gives the checked one. The text is
  // emptied so that the number does not appear beside the image.
  dbgQuestionarios.OnDrawColumnCell = [this](TDBGrid&, int, TColumn& c, TCellAttribs& a) {
    if (c.FieldName != "QT_RESPOSTAS") return;
    a.ImageUrl = TextoCampo(cdsQuestionarios, "QT_RESPOSTAS") == "0" ? "imgs/relatorios/unchecked.svg"
                                                                     : "imgs/relatorios/checked.svg";
    a.Text = std::string();
  };
  dbgQuestionarios.OnDblClick = [this](TComponent&) { Responder(); };
  mmQuestionarioAuto.SetReadOnly(true);
  btnIncluir.OnClick = [this](TComponent&) { Responder(); };
  btnImprimir.OnClick = [this](TComponent&) { Imprimir(); };
  btnExcluir.OnClick = [this](TComponent&) { ExcluirRespostas(); };
  LigaNavegacao(btnPrimeiro, btnAnterior, btnProximo, btnUltimo, [this](int Para) { Navega(Para); });
  btnSair.OnClick = [this](TComponent&) { Close(); };
  OnShow = [this](TForm&) { UniFormShow(); };
  // The form is freed on closing, so the next opening starts with a new instance and nothing of
  // this sheet is carried over.
  OnClose = [this](TForm&, TCloseAction& a) {
    cdsFicAte.Close();
    cdsQuestionarios.Close();
    a = caFree;
  };
}

void TfrmQuestionario_obs::UniFormShow() {
  ConfiguraFormulario(*this);
  pnNavegar.SetVisible(false);
  // This must come before CarregaLista, which takes the sheet's specialty from cdsFicAte to choose
  // the questionnaires.
  CopiaConsulta(cdsFicAte, TFichaatendimento.Get_SQL(2),
                {{"CD_UNIDADE", Variant(UnidadeAtualSessao())}, {"NFICHA", Variant(NFICHA)}});
  if (TemRegistros(cdsFicAte)) {
    auto t = [this](const char* c) { return TextoCampo(cdsFicAte, c); };
    lblFicha.SetCaption("Ficha: " + t("NFICHA") + "   Data: " + t("DATA") + "   Hora: " + t("HORA"));
    // The age part is left out altogether when the sheet has none, instead of showing a label with
    // nothing after it.
    lblPaciente.SetCaption("Paciente: " + t("PACIENTE") + (t("IDADE").empty() ? "" : "   Idade: " + t("IDADE")));
    lblProfissional.SetCaption("Profissional: " + t("MEDICO") + "   Especialidade: " + t("ESPECIFICACAO"));
  } else {
    // When the sheet is not found, its number is still shown and the other captions are emptied;
    // the list is then read with an empty specialty.
    lblFicha.SetCaption("Ficha: " + std::to_string(NFICHA));
    lblPaciente.SetCaption({});
    lblProfissional.SetCaption({});
  }
  CarregaLista();
}

// The sheet's FLG_FA questionnaires with their answer counts, and the answers text.
void TfrmQuestionario_obs::CarregaLista() {
  // The reload replaces the rows, so the selected questionnaire's code is kept here and looked up
  // again afterwards. After answering the third of five, the third stays selected.
  Variant atual;
  if (TemRegistros(cdsQuestionarios)) atual = cdsQuestionarios.FieldByName("CD_QUESTIONARIO").Value();
  const std::string especialidade = TextoCampo(cdsFicAte, "CD_ESPEC");
  CopiaConsulta(cdsQuestionarios, SQLQuestionarios(TOrigemQuestionario::Observacao),
                {{"CD_UNIDADE", Variant(UnidadeAtualSessao())},
                 {"NFICHA", Variant(NFICHA)},
                 {"CD_ESPEC", EspecialidadeQuestionario(especialidade)}});
  if (!atual.IsNull()) cdsQuestionarios.Locate("CD_QUESTIONARIO", atual);
  const bool tem = TemRegistros(cdsQuestionarios);
  // Printing and clearing act on the selected row, so they are off while the list is empty.
  // Responder stays enabled and makes the same test itself, since a double click reaches it too.
  btnImprimir.SetEnabled(tem);
  btnExcluir.SetEnabled(tem);
  // Emptied before the early return, so a list that came back empty does not keep the previous
  // answers on screen.
  mmQuestionarioAuto.SetText({});
  if (!tem) return;
  // The text covers the sheet's questionnaires together, not the selected one, so moving in the
  // grid does not need to rebuild it.
  mmQuestionarioAuto.SetText(MontaResumoQuestionarios(TOrigemQuestionario::Observacao, Variant(UnidadeAtualSessao()),
                                                      Variant(NFICHA), especialidade));
}

void TfrmQuestionario_obs::Responder() {
  if (!TemRegistros(cdsQuestionarios)) return;
  try {
    // The questionnaire's code travels as the Tag of the opened screen, which draws and counts by
    // it.
    TPedidoTela p{"", "frmConsulta_Questionario",
                  static_cast<int>(cdsQuestionarios.FieldByName("CD_QUESTIONARIO").AsInteger())};
    // N_FICHA goes as text because the opened screen parses it. Being filled, it makes that screen
    // use this sheet rather than the consultation's.
    p.Com("Caption", Variant(Caption()))
        .Com("lblDescricao", Variant(TextoCampo(cdsQuestionarios, "DE_QUESTIONARIO")))
        .Com("N_FICHA", Variant(std::to_string(NFICHA)));
    AbreTela(std::move(p), "Questionário");
    // The result of the opened screen is not looked at: the list is read again after a cancel too,
    // which costs a query but cannot leave old marks.
    CarregaLista();
  } catch (const EAbort&) {
    throw;
  } catch (const std::exception&) {
    Mensagem("Impossível responder questionário!", 1);
    throw;
  }
}

void TfrmQuestionario_obs::Imprimir() {
  if (!TemRegistros(cdsQuestionarios)) return;
  const std::string layout = TextoCampo(cdsQuestionarios, "LAYOUT");
  // Printing needs the layout stored with the questionnaire; without one the user is told which
  // questionnaire lacks it and no report is opened.
  if (layout.empty()) {
    Mensagem(MensagemQuestionarioSemLayout(TextoCampo(cdsQuestionarios, "DE_QUESTIONARIO")), 0);
    return;
  }
  TPedidoTela p{"", "dmiFAPreenchida", 0};
  p.Com("Ficha", Variant(NFICHA)).Com("Layout", Variant(layout)).Com("DiretoImpressora", Variant(false));
  AbreTela(std::move(p), "FA Preenchida");
}

// Clears the answers and the count of the selected questionnaire in one save
// (a sheet without answers only has its count reset).
void TfrmQuestionario_obs::ExcluirRespostas() {
  if (!TemRegistros(cdsQuestionarios)) return;
  ExcluiRespostasQuestionario(Variant(UnidadeAtualSessao()), Variant(NFICHA),
                              cdsQuestionarios.FieldByName("CD_QUESTIONARIO").Value());
  // Reading again turns the mark of the cleared questionnaire back to the empty box and takes its
  // answers out of the text.
  CarregaLista();
}

void TfrmQuestionario_obs::Navega(int Para) { NavegaRegistro(cdsQuestionarios, Para); }

}  // namespace vel
