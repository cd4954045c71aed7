// The assessment aids of the clinical consultation: the questionnaires the sheet's
// specialty offers with the summary of the answers, the exams evaluated in the
// consultation, and the options menu of the assessment (HIPERDIA, symptoms, models).
#include "consultation/clinical/f_consulta_clinica_teste.h"
#include "consultation/clinical/u_abas_documentos.h"
#include "consultation/u_dm_consulta.h"
#include "data/u_mensagens.h"
#include "data/u_rotinas_dataset.h"
#include "data/utf8.h"
#include "frame/u_change_principal.h"
#include "frame/u_dm_velantrio.h"
#include "frame/u_leitura_dados.h"
#include "frame/u_registro_telas.h"
#include "model/u_classe_exames_realizados.h"
#include "platform/core/errors.h"
#include "platform/ui/layout.h"
#include "reception/sheets/u_questionarios_ficha.h"

namespace vel {

namespace {

// QT_RESPOSTAS holds a count, but its cell shows a tick: the OnDrawColumnCell set in LigaAvaliacao
// swaps the number for an image and blanks the text. Renaming the field here without changing that
// handler brings the bare number back.
constexpr TColumnRow kColunasQuestionarios[] = {
    {.Field = "QT_RESPOSTAS", .Title = "Ok", .Width = 40, .TitleAlignment = taCenter, .Alignment = taCenter},
    {.Field = "DE_QUESTIONARIO", .Title = "Descrição", .Width = 400},
};
constexpr TColumnRow kColunasExames[] = {
    {.Field = "ID", .Title = "Código", .Width = 80},
    {.Field = "DE_SERVICO", .Title = "Exame", .Width = 500},
};

// 165 is the height the layout gives pnQuestionario; 28 leaves just its title button, which starts
// at 2 and is 26 high.
constexpr int kQuestionarioAberto = 165, kQuestionarioFechado = 28;

TClientDataSet& Ficha() { return dmVel().cdsPos; }
// Gives a null Variant while the sheet has no row, so a query built from it gets a null parameter
// instead of a read on an empty dataset.
Variant DaFicha(const char* campo) {
  TClientDataSet& pos = Ficha();
  return TemRegistros(pos) ? pos.FieldByName(campo).Value() : Variant();
}

// Text added to the assessment (DESCEXCLI), the sheet put in edit for it.
void AcrescentaAvaliacao(const std::string& texto) {
  TClientDataSet& pos = Ficha();
  if (!TemRegistros(pos)) return;
  if (!EmEdicao(pos)) pos.Edit();
  TField& f = pos.FieldByName("DESCEXCLI");
  // The text is joined as it comes, with no separator, so each caller brings its own line breaks.
  // A null field counts as empty, and the change stays in the edited sheet until the form saves
  // it.
  f.SetAsString((f.IsNull() ? std::string() : f.AsString()) + texto);
}

}  // namespace

// Called by the form's constructor, before a sheet is loaded: it binds grids, buttons and keys,
// and the handlers look up the shared datasets when they run.
void TfrmConsulta_Clinica_Teste::LigaAvaliacao() {
  TdmConsulta& c = dmConsulta();
  // Questionnaires.
  dbgQuestionarios.SetDataSource(&c.dsXQuestionarios);
  c.dsXQuestionarios.AutoEdit = false;
  dbgQuestionarios.SetReadOnly(true);
  dbgQuestionarios.SetPaging(false);
  dbgQuestionarios.SetOptions(dgTitles | dgRowSelect | dgRowLines);
  AddColumns(dbgQuestionarios, kColunasQuestionarios);
  dbgQuestionarios.OnDrawColumnCell = [](TDBGrid&, int, TColumn& col, TCellAttribs& a) {
    if (col.FieldName != "QT_RESPOSTAS") return;
    a.ImageUrl = TextoCampo(dmConsulta().cdsXQuestionarios, "QT_RESPOSTAS") != "0" ? "imgs/relatorios/checked.svg"
                                                                                   : "imgs/relatorios/unchecked.svg";
    a.Text = std::string();
  };
  dbgQuestionarios.OnDblClick = [this](TComponent&) { QuestResponder(); };
  // vk::F1 + n is the key F(n + 1): here F2 answers, F8 clears the answers, F4 prints and F6
  // copies the summary into the assessment. Any other key leaves through default with Key
  // untouched, so the grid can still handle it; a key used here is set to 0 to stop there.
  dbgQuestionarios.OnKeyDown = [this](TComponent&, int& Key, TShiftState) {
    switch (Key) {
      case vk::F1 + 1: QuestResponder(); break;
      case vk::F1 + 7: QuestExcluir(); break;
      case vk::F1 + 3: QuestImprimir(); break;
      case vk::F1 + 5: QuestConduta(); break;
      default: return;
    }
    Key = 0;
  };
  mmQuestionarioAuto.SetReadOnly(true);
  sbQuest_Responder.OnClick = [this](TComponent&) { QuestResponder(); };
  sbQuest_Excluir.OnClick = [this](TComponent&) { QuestExcluir(); };
  sbQuest_Imprimir.OnClick = [this](TComponent&) { QuestImprimir(); };
  sbQuest_Conduta.OnClick = [this](TComponent&) { QuestConduta(); };
  btnQuestionario.OnClick = [this](TComponent&) { btnQuestionarioClick(); };

  // Exams evaluated.
  dbgExamesAva.SetDataSource(&c.dsXResultados);
  c.dsXResultados.AutoEdit = false;
  dbgExamesAva.SetReadOnly(true);
  dbgExamesAva.SetPaging(false);
  dbgExamesAva.SetOptions(dgTitles | dgRowSelect | dgColumnResize | dgRowLines);
  AddColumns(dbgExamesAva, kColunasExames);
  dbgExamesAva.OnDblClick = [this](TComponent&) { ResultadoAlterar(); };
  sbResultado_Incluir.OnClick = [this](TComponent&) { ResultadoIncluir(); };
  sbResultado_Alterar.OnClick = [this](TComponent&) { ResultadoAlterar(); };
  sbResultado_Excluir.OnClick = [this](TComponent&) { ResultadoExcluir(); };

  // The options menu; the same keys in the assessment memo.
  btnOpcoes.SetMenuOnClick(true);
  btnOpcoes.AddItem("[F4] - Hiperdia", [this](TComponent&) { mnAvHiperdiaClick(); });
  btnOpcoes.AddItem("[F6] - Escolher Sintomas", [this](TComponent&) { mnAvSintomasClick(); });
  btnOpcoes.AddItem("[F7] - Escolher Modelos", [this](TComponent&) { mnAvModelosClick(); });
  dbmAVALIACAO.OnKeyDown = [this](TComponent&, int& Key, TShiftState) {
    switch (Key) {
      case vk::F1 + 3: mnAvHiperdiaClick(); break;
      case vk::F1 + 5: mnAvSintomasClick(); break;
      case vk::F1 + 6: mnAvModelosClick(); break;
      default: return;
    }
    Key = 0;
  };
}

// --- questionnaires

void TfrmConsulta_Clinica_Teste::AtualizaQuestionarios() {
  TClientDataSet& q = dmConsulta().cdsXQuestionarios;
  Variant atual;
  // Reloading loses the current row, so its code is kept and looked up again afterwards;
  // QuestResponder and QuestImprimir go on with the row the user had chosen. With no rows before,
  // atual stays null and no search is made.
  if (TemRegistros(q)) atual = q.FieldByName("CD_QUESTIONARIO").Value();
  CopiaConsulta(q, SQLQuestionarios(TOrigemQuestionario::Ficha),
                {{"CD_UNIDADE", Variant(UnidadeDaSessao())},
                 {"NFICHA", Variant(NFICHA)},
                 {"CD_ESPEC", EspecialidadeQuestionario(TextoCampo(Ficha(), "CD_ESPEC"))}});
  if (!atual.IsNull()) q.Locate("CD_QUESTIONARIO", atual);
  // A specialty with no questionnaire hides the whole panel, and the summary is not rebuilt for
  // it.
  pnQuestionario.SetVisible(!q.IsEmpty());
  if (!q.IsEmpty()) MontaResumoQuestionarios();
}

void TfrmConsulta_Clinica_Teste::MontaResumoQuestionarios() {
  // The vel:: is needed: inside the class the bare name finds this member, which takes no
  // arguments, and not the free function that builds the text.
  mmQuestionarioAuto.SetText(vel::MontaResumoQuestionarios(TOrigemQuestionario::Ficha, Variant(UnidadeDaSessao()),
                                                           Variant(NFICHA), TextoCampo(Ficha(), "CD_ESPEC")));
}

void TfrmConsulta_Clinica_Teste::QuestResponder() {
  TClientDataSet& q = dmConsulta().cdsXQuestionarios;
  if (!TemRegistros(q)) return;
  // EAbort passes on without a message, as a silent stop; any other failure is told to the user
  // and thrown again, so the caller's handling still runs.
  try {
    TPedidoTela p{"", "frmConsulta_Questionario", static_cast<int>(q.FieldByName("CD_QUESTIONARIO").AsInteger())};
    p.Com("Caption", Variant(Caption()))
        .Com("lblDescricao", Variant(TextoCampo(q, "DE_QUESTIONARIO")))
        .Com("N_FICHA", Variant(std::to_string(NFICHA)));
    AbreTela(p, "Questionário");
    AtualizaQuestionarios();
    MontaResumoQuestionarios();
  } catch (const EAbort&) {
    throw;
  } catch (const std::exception&) {
    Mensagem("Impossível responder questionário!", 1);
    throw;
  }
}

// The questionnaire's answer columns are cleared and its count set to 0 together.
void TfrmConsulta_Clinica_Teste::QuestExcluir() {
  TClientDataSet& q = dmConsulta().cdsXQuestionarios;
  if (!TemRegistros(q)) return;
  ExcluiRespostasQuestionario(Variant(UnidadeDaSessao()), Variant(NFICHA), q.FieldByName("CD_QUESTIONARIO").Value());
  AtualizaQuestionarios();
  MontaResumoQuestionarios();
}

void TfrmConsulta_Clinica_Teste::QuestImprimir() {
  if (!TemRegistros(dmConsulta().cdsXQuestionarios)) return;
  // The list is read again just before printing, so the layout comes from the stored row; the
  // second test covers a reload that brings nothing back.
  AtualizaQuestionarios();
  TClientDataSet& q = dmConsulta().cdsXQuestionarios;
  if (!TemRegistros(q)) return;
  const std::string layout = TextoCampo(q, "LAYOUT");
  if (layout.empty()) {
    Mensagem(MensagemQuestionarioSemLayout(TextoCampo(q, "DE_QUESTIONARIO")), 0);
    return;
  }
  TPedidoTela p{"", "dmiFAPreenchida", 0};
  p.Com("Ficha", Variant(NFICHA)).Com("Layout", Variant(layout)).Com("DiretoImpressora", Variant(cbDireto_FA.Checked()));
  AbreTela(p, "FA Preenchida");
}

void TfrmConsulta_Clinica_Teste::QuestConduta() {
  // Two line breaks part the summary from what was written before; it goes into the DESCEXCLI
  // field, not into the memo.
  AcrescentaAvaliacao("\r\n\r\n" + mmQuestionarioAuto.Text());
  dbmAVALIACAO.SetFocus();
}

void TfrmConsulta_Clinica_Teste::btnQuestionarioClick() {
  // Tag 0 means open and 1 folded. A click at Tag 0 sets the height to 28, Tag to 1 and hides the
  // buttons, the grid and the summary; the next click brings back 165 and shows them.
  const bool fechar = pnQuestionario.Tag == 0;
  pnQuestionario.SetHeight(fechar ? kQuestionarioFechado : kQuestionarioAberto);
  pnQuestionario.Tag = fechar ? 1 : 0;
  for (TControl* c : std::initializer_list<TControl*>{&pnQuestBotoes, &dbgQuestionarios, &mmQuestionarioAuto})
    c->SetVisible(!fechar);
}

// --- exams evaluated

void TfrmConsulta_Clinica_Teste::AtualizaExamesAvaliados() {
  TClientDataSet& r = dmConsulta().cdsXResultados;
  // The key comes from the open sheet through DaFicha, so with no sheet both parameters are null.
  // The count then drives the tab's caption and the two buttons that need a row.
  CopiaConsulta(r, TExames_realizados.Get_SQL(5), {{"CD_UNIDADE", DaFicha("CD_UNIDADE")}, {"NFICHA", DaFicha("NFICHA")}});
  const int n = r.Active() ? r.RecordCount() : 0;
  tsExamesAvaliados.SetCaption("Exames Avaliados (" + std::to_string(n) + ")");
  sbResultado_Alterar.SetEnabled(n > 0);
  sbResultado_Excluir.SetEnabled(n > 0);
}

void TfrmConsulta_Clinica_Teste::ResultadoIncluir() {
  TClientDataSet& e = dmVel().cdsExaRea;
  // The new row is started here in the shared cdsExaRea and keyed to the patient, unit, sheet and
  // date before the exam screen opens; that screen gets 0, while ResultadoAlterar passes 1 for a
  // row already stored.
  AbreConsulta(e, TExames_realizados.Get_SQL(1), {});
  e.Append();
  for (const char* campo : {"NMATRICULA", "CD_UNIDADE", "NFICHA", "DATA"}) e.FieldByName(campo).SetValue(DaFicha(campo));
  AbreTela(TPedidoTela{"", "frmConsulta_Exames_Avaliados", 0}, "Exames Avaliados");
  AtualizaExamesAvaliados();
}

void TfrmConsulta_Clinica_Teste::ResultadoAlterar() {
  TClientDataSet& r = dmConsulta().cdsXResultados;
  if (!TemRegistros(r)) return;
  try {
    AbreConsulta(
        dmVel().cdsExaRea, TExames_realizados.Get_SQL(6),
        {{"CD_UNIDADE", Variant(UnidadeDaSessao())}, {"NFICHA", Variant(NFICHA)}, {"ID", r.FieldByName("ID").Value()}});
    AbreTela(TPedidoTela{"", "frmConsulta_Exames_Avaliados", 1}, "Exames Avaliados");
    AtualizaExamesAvaliados();
  } catch (const EAbort&) {
    throw;
  } catch (const std::exception&) {
    Mensagem("Impossível alterar registro!", 1);
    throw;
  }
}

void TfrmConsulta_Clinica_Teste::ResultadoExcluir() {
  TClientDataSet& r = dmConsulta().cdsXResultados;
  if (!TemRegistros(r)) return;
  if (MensagemConfirmacao("Deseja realmente excluir esta avaliação de exame?", mtConfirmation, mbYesNo) != mrYes) return;
  TdmVel& v = dmVel();
  // The ID is copied before anything is deleted; it keys both the exam and its result rows, which
  // the second argument supplies. The list is read again only when the deletion reports no error.
  const Variant id = r.FieldByName("ID").Value();
  int erros = 0;
  try {
    erros =
        ExcluiDocumento({&v.cdsExaRea, TExames_realizados.Get_SQL(2), {{"ID", id}}}, [&]() -> std::vector<TLeituraExclusao> {
          return {{&v.cdsExaRes, TExames_realizados_resultados.Get_SQL(2), {{"ID", id}}}};
        });
  } catch (const EAbort&) {
    throw;
  } catch (const std::exception&) {
    Mensagem("Impossível excluir registro!", 1);
    throw;
  }
  if (erros == 0) AtualizaExamesAvaliados();
}

// --- options menu

void TfrmConsulta_Clinica_Teste::mnAvHiperdiaClick() {
  AbreTela(TPedidoTela{"", "frmHiperdia", 1}.Com("NFICHA", Variant(std::to_string(NFICHA))), "Hiperdia");
}

// Each symptom chosen becomes a line of the assessment.
void TfrmConsulta_Clinica_Teste::mnAvSintomasClick() {
  TResultadoTela r = AbreTela(TPedidoTela{"", "frmAtribui_Sintoma", 0}, "Sintomas");
  const Variant sintomas = r.Valor("SINTOMAS");
  if (r.ModalResult == mrOk && !sintomas.IsNull() && !sintomas.AsString().empty()) {
    const std::string atual = TextoCampo(Ficha(), "DESCEXCLI");
    // The line break goes in front only when there is already text: an empty assessment becomes
    // "Febre", while "Dor" becomes "Dor", a new line, then "Febre".
    AcrescentaAvaliacao((atual.empty() ? std::string() : std::string("\r\n")) + sintomas.AsString());
  }
  dbmAVALIACAO.SetFocus();
}

// The professional's assessment model chosen replaces the assessment.
void TfrmConsulta_Clinica_Teste::mnAvModelosClick() {
  TClientDataSet& pos = Ficha();
  TPedidoTela p{"", "frmPesq_Anamnese", 0};
  TResultadoTela r = AbreTela(p.Com("CD_MEDICO", DaFicha("CD_MEDICO")), "Modelos de Descrições");
  if (r.ModalResult == mrOk && TemRegistros(pos)) {
    if (!EmEdicao(pos)) pos.Edit();
    pos.FieldByName("DESCEXCLI").SetValue(r.Valor("DESCEXCLI"));
  }
  dbmAVALIACAO.SetFocus();
}

}  // namespace vel
