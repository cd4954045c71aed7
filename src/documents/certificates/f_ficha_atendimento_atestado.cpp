/*
 * Runs the certificate dialog of one encounter sheet as two pages, a list and a detail page,
 * switched by code because the tabs are hidden. Showing the form loads the sheet into cdsFicha and
 * then its certificates into cdsLista, both through the query dataset cdsGet_Data that it borrows
 * from dm(). A new certificate lives in dmVel's cdsFAAte, where the detail page, the history and
 * the models all write to it until saving posts it, applies it with GravaDados and reloads the
 * list. Deleting goes through the same cdsFAAte, while printing and the layout only hand the keys
 * to dmiAtestado, which reads its own data.
 */
#include "documents/certificates/f_ficha_atendimento_atestado.h"

#include "data/u_funcoes_data.h"
#include "data/u_grava_dados.h"
#include "data/u_log_servidor.h"
#include "data/u_mensagens.h"
#include "data/u_rotinas_dataset.h"
#include "data/utf8.h"
#include "documents/certificates/f_atestado_modelo.h"
#include "documents/certificates/f_repetir_atestado_anterior.h"
#include "documents/certificates/u_dm_atestado.h"
#include "documents/certificates/u_texto_atestado.h"
#include "frame/f_pesq_profissional.h"
#include "frame/u_dm.h"
#include "frame/u_dm_velantrio.h"
#include "frame/u_funcoes_js.h"
#include "frame/u_mm.h"
#include "model/u_classe_cadmedico.h"
#include "model/u_classe_fichaatendimento.h"
#include "model/u_classe_fichaatendimento_atestado.h"
#include "platform/ui/layout.h"
#include "platform/ui/session.h"
#include "reports/framework/u_mm_relatorio.h"

namespace vel {

TfrmFicha_Atendimento_Atestado& frmFicha_Atendimento_Atestado() { return SessionInstance<TfrmFicha_Atendimento_Atestado>(); }

namespace {

// Each Name and Parent must match the name its control was built with in the header. Bounds are
// left, top, width and height: btnSalvar starts at 696 and is 90 wide, so it ends at 786, inside
// the 800 of the form.
constexpr TLayoutRow kLayout[] = {
    {.Name = "frmFicha_Atendimento_Atestado", .Bounds = {0, 0, 800, 600}, .Caption = ".: Atestados"},
    {.Name = "pnRodape", .Align = alBottom, .Height = 42},
    {.Name = "pnNavegar", .Parent = "pnRodape", .Bounds = {5, 6, 260, 28}},
    {.Name = "btnPrimeiro", .Parent = "pnNavegar", .Bounds = {0, 0, 34, 28}},
    {.Name = "btnAnterior", .Parent = "pnNavegar", .Bounds = {36, 0, 34, 28}},
    {.Name = "btnProximo", .Parent = "pnNavegar", .Bounds = {72, 0, 34, 28}},
    {.Name = "btnUltimo", .Parent = "pnNavegar", .Bounds = {108, 0, 34, 28}},
    {.Name = "lblRegistro", .Parent = "pnNavegar", .Bounds = {150, 6, 100, 17}},
    {.Name = "btnCancelar", .Parent = "pnRodape", .Bounds = {600, 6, 90, 28}},
    {.Name = "btnSalvar", .Parent = "pnRodape", .Bounds = {696, 6, 90, 28}},
    {.Name = "pgcPrincipal", .Align = alClient},
    {.Name = "pnFicha", .Parent = "tsLista", .Align = alTop, .Height = 96},
    {.Name = "lblFicha", .Parent = "pnFicha", .Bounds = {8, 4, 150, 17}, .FontBold = true},
    {.Name = "lblData", .Parent = "pnFicha", .Bounds = {160, 4, 150, 17}},
    {.Name = "lblHora", .Parent = "pnFicha", .Bounds = {312, 4, 120, 17}},
    {.Name = "lblTipoFicha", .Parent = "pnFicha", .Bounds = {434, 4, 350, 17}},
    {.Name = "lblPaciente", .Parent = "pnFicha", .Bounds = {8, 26, 500, 17}, .FontBold = true},
    {.Name = "lblIdade", .Parent = "pnFicha", .Bounds = {512, 26, 270, 17}},
    {.Name = "lblProfissionalFicha", .Parent = "pnFicha", .Bounds = {8, 48, 380, 17}},
    {.Name = "lblEspecialidade", .Parent = "pnFicha", .Bounds = {392, 48, 390, 17}},
    {.Name = "lblCarater", .Parent = "pnFicha", .Bounds = {8, 70, 300, 17}},
    {.Name = "lblCBO", .Parent = "pnFicha", .Bounds = {312, 70, 200, 17}},
    {.Name = "lblAlta", .Parent = "pnFicha", .Bounds = {516, 70, 266, 17}},
    {.Name = "pnBotoesLista", .Parent = "tsLista", .Align = alTop, .Height = 38},
    {.Name = "btnIncluir", .Parent = "pnBotoesLista", .Bounds = {5, 5, 90, 28}},
    {.Name = "btnImprimir", .Parent = "pnBotoesLista", .Bounds = {98, 5, 90, 28}},
    {.Name = "btnLayout", .Parent = "pnBotoesLista", .Bounds = {191, 5, 90, 28}},
    {.Name = "btnExcluir", .Parent = "pnBotoesLista", .Bounds = {284, 5, 90, 28}},
    {.Name = "dbgLista", .Parent = "tsLista", .Bounds = {5, 138, 780, 220}},
    {.Name = "lblDetalhes", .Parent = "tsLista", .Bounds = {5, 364, 300, 17}, .FontBold = true},
    {.Name = "dbmTexto", .Parent = "tsLista", .Bounds = {5, 382, 780, 120}},
    {.Name = "lblDadosAtestado", .Parent = "tsDetalhe", .Bounds = {8, 4, 300, 17}, .FontBold = true},
    {.Name = "lblProfissional", .Parent = "tsDetalhe", .Bounds = {8, 26, 100, 17}},
    {.Name = "dbeCD_MEDICO", .Parent = "tsDetalhe", .Bounds = {8, 44, 80, 24}},
    {.Name = "btnBusca_Medico", .Parent = "tsDetalhe", .Bounds = {90, 44, 28, 24}},
    {.Name = "dbeMEDICO", .Parent = "tsDetalhe", .Bounds = {120, 44, 420, 24}, .Tag = 1},
    {.Name = "btnhistorico", .Parent = "tsDetalhe", .Bounds = {550, 42, 100, 28}},
    {.Name = "pnAtestado", .Parent = "tsDetalhe", .Bounds = {8, 74, 770, 380}},
};

// The widths add up to 700 (100 + 180 + 420), which leaves 80 of the grid's 780 free.
constexpr TColumnRow kLista[] = {
    {.Field = "DATA", .Title = "Data", .Width = 100},
    {.Field = "DE_TIPO", .Title = "Tipo", .Width = 180},
    {.Field = "MEDICO", .Title = "Médico", .Width = 420},
};

}  // namespace

TfrmFicha_Atendimento_Atestado::TfrmFicha_Atendimento_Atestado(TComponent* owner)
    : TForm(owner, "frmFicha_Atendimento_Atestado") {
  SetBorderStyle(bsDialog);
  // The pages join the page control before ApplyLayout runs, since the layout rows name tsLista
  // and tsDetalhe as parents.
  tsLista.SetPageControl(&pgcPrincipal);
  tsDetalhe.SetPageControl(&pgcPrincipal);
  // Without tabs the user cannot wander off the detail page with a row half typed; Salvar and
  // Cancelar lead back to the list.
  pgcPrincipal.SetShowTabs(false);
  ApplyLayout(*this, kLayout);
  // The editor gets a pointer to the dataset and not its rows, so it can be set here while
  // cdsFicha is still empty and sees whatever sheet is loaded later.
  Edicao.Ficha = &cdsFicha;
  Edicao.btnModelos.SetVisible(true);
  Edicao.Modelos = [this] { btnModelosClick(); };
  dsLista.SetDataSet(&cdsLista);
  // The list is for display only: typing in a bound control must not put cdsLista in edit, because
  // changes are saved through cdsFAAte alone.
  dsLista.AutoEdit = false;
  AddColumns(dbgLista, kLista);
  dbgLista.SetDataSource(&dsLista);
  dbgLista.SetReadOnly(true);
  dbgLista.SetPageSize(10);
  dbmTexto.SetDataSource(&dsLista);
  dbmTexto.SetDataField("DE_TEXTO");
  dbmTexto.SetReadOnly(true);
  // Hooked to the dataset and not to the buttons, so the counter also follows a row picked in the
  // grid.
  cdsLista.AfterScroll = [this](TDataSet&) { MostraPosicao(); };
  // The detail controls use the editor's own source, Edicao.ds, and not dsLista, which stays on
  // the certificates already listed.
  dbeCD_MEDICO.SetDataSource(&Edicao.ds);
  dbeCD_MEDICO.SetDataField("CD_MEDICO");
  dbeMEDICO.SetDataSource(&Edicao.ds);
  dbeMEDICO.SetDataField("MEDICO");
  dbeMEDICO.SetReadOnly(true);
  dbeMEDICO.SetTabStop(false);
  dbeCD_MEDICO.OnExit = [this](TComponent&) { dbeCD_MEDICOExit(); };
  btnBusca_Medico.OnClick = [this](TComponent&) { btnBusca_MedicoClick(); };
  btnhistorico.OnClick = [this](TComponent&) { btnhistoricoClick(); };
  btnIncluir.OnClick = [this](TComponent&) { btnIncluirClick(); };
  btnSalvar.OnClick = [this](TComponent&) { btnSalvarClick(); };
  btnCancelar.OnClick = [this](TComponent&) { btnCancelarClick(); };
  btnExcluir.OnClick = [this](TComponent&) { btnExcluirClick(); };
  btnImprimir.OnClick = [this](TComponent&) { btnImprimirClick(); };
  btnLayout.OnClick = [this](TComponent&) { btnLayoutClick(); };
  // Takes the move as a member pointer, so the four navigation buttons share one guard and a click
  // on an empty list does nothing.
  auto anda = [this](void (TDataSet::*passo)()) {
    if (TemRegistros(cdsLista)) (cdsLista.*passo)();
  };
  btnPrimeiro.OnClick = [anda](TComponent&) { anda(&TDataSet::First); };
  btnAnterior.OnClick = [anda](TComponent&) { anda(&TDataSet::Prior); };
  btnProximo.OnClick = [anda](TComponent&) { anda(&TDataSet::Next); };
  btnUltimo.OnClick = [anda](TComponent&) { anda(&TDataSet::Last); };
  OnShow = [this](TForm&) { UniFormShow(); };
  // A pending row blocks the closing and brings the detail page to the front, where it can be
  // saved or cancelled. Otherwise cdsFAAte is closed here, so that it is not left open for the
  // next form that uses it.
  OnCloseQuery = [this](TForm&, bool& CanClose) {
    TClientDataSet& a = dmVel().cdsFAAte;
    if (EmEdicao(a)) {
      MensagemIcone("Confirme ou cancele a operação antes de fechar!", mtInformation);
      pgcPrincipal.SetActivePage(&tsDetalhe);
      CanClose = false;
      return;
    }
    a.Close();
  };
}

// Runs at each showing, so NFICHA must be set before. The sheet is loaded ahead of the list
// because AbreLista takes the unit from cdsFicha.
void TfrmFicha_Atendimento_Atestado::UniFormShow() {
  ConfiguraFormulario(*this);
  pgcPrincipal.SetActivePage(&tsLista);
  Tdm& d = dm();
  d.cdsGet_Data.Close();
  d.cdsGet_Data.SetCommandText(TFichaatendimento.Get_SQL(2));
  d.cdsGet_Data.Params.ParamByName("CD_UNIDADE").SetValue(d.cdsUA.FieldByName("CD_UNIDADE").Value());
  d.cdsGet_Data.Params.ParamByName("NFICHA").SetAsInteger(NFICHA);
  cdsFicha.Close();
  d.cdsGet_Data.OpenSetDataTo(cdsFicha);
  // cdsFicha keeps the rows after this close; cdsGet_Data is freed at once because the next query,
  // in AbreLista, needs it with another command.
  d.cdsGet_Data.Close();
  MostraFicha();
  AbreLista();
}

// The labels are not bound to the dataset, so this has to run again whenever cdsFicha is reloaded.
// A field that comes back as empty text leaves just its prefix, such as "Alta: ".
void TfrmFicha_Atendimento_Atestado::MostraFicha() {
  auto c = [this](const char* n) { return TextoCampo(cdsFicha, n); };
  lblFicha.SetCaption("Ficha: " + c("NFICHA"));
  lblData.SetCaption("Data: " + c("DATA"));
  lblHora.SetCaption("Hora: " + c("HORA"));
  lblTipoFicha.SetCaption("Tipo de Ficha: " + c("TIPOFICHA"));
  lblPaciente.SetCaption("Paciente: " + c("PACIENTE"));
  lblProfissionalFicha.SetCaption("Profissional: " + c("MEDICO"));
  lblEspecialidade.SetCaption("Especialidade: " + c("ESPECIFICACAO"));
  lblIdade.SetCaption("Idade: " + c("IDADE"));
  lblCarater.SetCaption("Caráter: " + c("DE_CARATER_ATEND"));
  lblCBO.SetCaption("CBO: " + c("CD_CBO"));
  lblAlta.SetCaption("Alta: " + c("DT_ALTA") + " " + c("HR_ALTA"));
}

// Called on showing and after each successful save or delete that stays in the form. The sheet's
// own unit is the filter; the session's unit stands in when no sheet was found.
void TfrmFicha_Atendimento_Atestado::AbreLista() {
  Tdm& d = dm();
  d.cdsGet_Data.Close();
  d.cdsGet_Data.SetCommandText(TFichaatendimento_atestado.Get_SQL(3));
  d.cdsGet_Data.Params.ParamByName("CD_UNIDADE")
      .SetValue(TemRegistros(cdsFicha) ? cdsFicha.FieldByName("CD_UNIDADE").Value()
                                       : d.cdsUA.FieldByName("CD_UNIDADE").Value());
  d.cdsGet_Data.Params.ParamByName("NFICHA").SetAsInteger(NFICHA);
  cdsLista.Close();
  d.cdsGet_Data.OpenSetDataTo(cdsLista);
  d.cdsGet_Data.Close();
  // Called directly so that the counter is right for an empty list too, whether or not loading it
  // fires AfterScroll.
  MostraPosicao();
}

// On the second of three certificates the label reads "2/3"; a list with no rows gives "0/0".
void TfrmFicha_Atendimento_Atestado::MostraPosicao() {
  lblRegistro.SetCaption(
      TemRegistros(cdsLista) ? std::to_string(cdsLista.RecNo()) + "/" + std::to_string(cdsLista.RecordCount()) : "0/0");
}

void TfrmFicha_Atendimento_Atestado::btnIncluirClick() {
  try {
    TClientDataSet& a = dmVel().cdsFAAte;
    // cdsFAAte may still hold the query of an earlier operation, so it is closed before the
    // command changes. The appended row then stays pending until btnSalvarClick posts it or
    // btnCancelarClick drops it.
    a.Close();
    a.SetCommandText(TFichaatendimento_atestado.Get_SQL(1));
    a.Open();
    a.Append();
    // Unit and sheet number come from the loaded sheet, which ties the new certificate to the one
    // shown on the list page.
    a.FieldByName("CD_UNIDADE").SetAsInteger(StrToIntSeguro(TextoCampo(cdsFicha, "CD_UNIDADE")));
    a.FieldByName("NFICHA").SetValue(cdsFicha.FieldByName("NFICHA").Value());
    // The user's own professional, else the sheet's.
    const std::string proprio = Trim(uMM().Us_Usuario_medico);
    // With 12 as the user's professional and 45 on the sheet, the row gets 12; with a blank user
    // code it gets 45. If both are empty the field is left alone, to be typed or searched.
    const std::string medico = proprio.empty() ? TextoCampo(cdsFicha, "CD_MEDICO") : proprio;
    if (!medico.empty()) a.FieldByName("CD_MEDICO").SetAsString(medico);
    if (!TextoCampo(cdsFicha, "CD_MEDICO").empty()) NomeDoMedico();
    // The editor is set up once the row has its keys, and the page changes last, so an error on
    // the way leaves the list in front.
    Edicao.AplicaTipo();
    pgcPrincipal.SetActivePage(&tsDetalhe);
  } catch (const std::exception& e) {
    // The cause goes to the server log; the user sees only the general message.
    LogServidor(std::string("Inserir atestado: ") + e.what());
    MensagemIcone("Impossível incluir registros!", mtInformation);
  }
}

// The professional's name shown beside the code; "MÉDICO não encontrado!" for an unknown one.
void TfrmFicha_Atendimento_Atestado::NomeDoMedico() {
  TClientDataSet& a = dmVel().cdsFAAte;
  const std::string medico = TextoCampo(a, "CD_MEDICO");
  // An empty code ends here without a query or a message, so the user can pass through the field
  // before choosing anyone.
  if (medico.empty()) return;
  Tdm& d = dm();
  d.cdsGet_Data.Close();
  d.cdsGet_Data.SetCommandText(TCadmedico.Get_SQL(2));
  d.cdsGet_Data.Params.ParamByName("CD_MEDICO").SetAsString(medico);
  // The result goes to the shared cdsGet_Values, so the name is taken into a local and the dataset
  // closed before anything is shown or written.
  d.cdsGet_Data.OpenSetDataTo(d.cdsGet_Values);
  d.cdsGet_Data.Close();
  const bool achou = !d.cdsGet_Values.IsEmpty();
  const std::string nome = achou ? d.cdsGet_Values.FieldByName("NOME").AsString() : std::string();
  d.cdsGet_Values.Close();
  if (!achou) {
    MensagemIcone("MÉDICO não encontrado!", mtInformation);
    return;
  }
  // Leaving the code field also runs this when the row is not in edit; the check keeps such a
  // visit from writing to it.
  if (EmEdicao(a)) a.FieldByName("MEDICO").SetAsString(nome);
}

void TfrmFicha_Atendimento_Atestado::dbeCD_MEDICOExit() { NomeDoMedico(); }

void TfrmFicha_Atendimento_Atestado::btnBusca_MedicoClick() {
  TClientDataSet& a = dmVel().cdsFAAte;
  if (!a.Active()) return;
  dbeCD_MEDICO.SetFocus();
  // The row is put in edit before the search opens, so the two assignments below find it ready.
  EditaRegistro(a);
  TfrmPesq_Profissional& f = frmPesq_Profissional();
  f.Unidade = "T";
  if (f.ShowModal() != mrOk || !TemRegistros(f.cdsPesquisa)) return;
  // Code and name come from the same found row, so they agree without going through NomeDoMedico.
  a.FieldByName("CD_MEDICO").SetValue(f.cdsPesquisa.FieldByName("CD_MEDICO").Value());
  a.FieldByName("MEDICO").SetValue(f.cdsPesquisa.FieldByName("NOME").Value());
}

void TfrmFicha_Atendimento_Atestado::btnhistoricoClick() {
  TfrmRepetir_Atestado& f = frmRepetir_Atestado();
  // The patient's number travels in the dialog's Tag. On mrOk the dialog has already written the
  // chosen values into cdsFAAte, and the editor only has to catch up with them.
  f.Tag = StrToIntSeguro(TextoCampo(cdsFicha, "NMATRICULA"));
  if (f.ShowModal() != mrOk) return;
  Edicao.DepoisDoHistorico(true);
}

void TfrmFicha_Atendimento_Atestado::btnModelosClick() {
  TClientDataSet& a = dmVel().cdsFAAte;
  if (!a.Active()) return;
  TfrmAtestado_Modelo& f = frmAtestado_Modelo();
  // Edit mode starts only after a model is chosen, so giving up in the dialog leaves the row
  // untouched.
  if (f.ShowModal() != mrOk || !TemRegistros(f.cdsAteMod)) return;
  EditaRegistro(a);
  const std::string titulo = Trim(f.cdsAteMod.FieldByName("DE_TITULO").AsString());
  // A model without a title keeps the title already typed, whereas the text is replaced in any
  // case.
  if (!titulo.empty()) a.FieldByName("DE_TITULO").SetAsString(titulo);
  // The model's tags are resolved now, with this patient and the unit's name, so the row stores
  // finished text.
  a.FieldByName("DE_TEXTO")
      .SetAsString(AplicaTagsModelo(f.cdsAteMod.FieldByName("TEXTO").AsString(), PacienteDe(cdsFicha),
                                    TextoCampo(dm().cdsUA, "NOMEFANTASIA")));
}

void TfrmFicha_Atendimento_Atestado::btnSalvarClick() {
  TClientDataSet& a = dmVel().cdsFAAte;
  if (!a.Active()) return;
  // The row may already be posted when an earlier GravaDados failed. A second click then skips
  // this block and only tries the saving again.
  if (EmEdicao(a)) {
    // A blank text is built at the last moment and has to come before Post, while the row can
    // still be changed.
    if (Trim(a.FieldByName("DE_TEXTO").AsString()).empty()) Edicao.GeraTexto();
    try {
      a.Post();
    } catch (const EAbort&) {
      // EAbort is the silent exception: it stops the save without a message, and its handler
      // stands before the general one so that it is not shown as an error.
      return;
    } catch (const std::exception& e) {
      Mensagem(e.what(), 1);
      return;
    }
  }
  // A refused save is told by the save; the detail page stays with the row.
  if (GravaDados({&a}) != 0) return;
  a.Close();
  // A caller that set Tag wants one certificate and gets mrOk; with Tag 0 the form stays open on a
  // fresh list.
  if (Tag != 0) {
    SetModalResult(mrOk);
    return;
  }
  pgcPrincipal.SetActivePage(&tsLista);
  AbreLista();
}

void TfrmFicha_Atendimento_Atestado::btnCancelarClick() {
  TClientDataSet& a = dmVel().cdsFAAte;
  // The pending row is cancelled first, so the dataset is closed with nothing half typed in it.
  // The form itself closes only when Tag is set.
  if (EmEdicao(a)) a.Cancel();
  a.Close();
  pgcPrincipal.SetActivePage(&tsLista);
  if (Tag != 0) SetModalResult(mrCancel);
}

void TfrmFicha_Atendimento_Atestado::btnExcluirClick() {
  if (!TemRegistros(cdsLista)) return;
  if (MensagemConfirmacao("Deseja realmente excluir este atestado?", mtConfirmation, mbYesNo) != mrYes) return;
  try {
    TClientDataSet& a = dmVel().cdsFAAte;
    a.Close();
    a.SetCommandText(TFichaatendimento_atestado.Get_SQL(2));
    // The three keys together single out one certificate; the row is read again into cdsFAAte
    // because cdsLista is only a display copy.
    for (const char* k : {"CD_UNIDADE", "NFICHA", "CD_ATESTADO"})
      a.Params.ParamByName(k).SetValue(cdsLista.FieldByName(k).Value());
    a.Open();
    // If the certificate has gone since the list was loaded there is nothing to delete, and the
    // reload below simply removes it from view.
    if (!a.IsEmpty()) a.Delete();
    const int erros = GravaDados({&a});
    // Closed whether or not the save worked, so a refused delete does not linger in cdsFAAte; the
    // list then stays as it was.
    a.Close();
    if (erros == 0) AbreLista();
  } catch (const std::exception& e) {
    LogServidor(std::string("Excluir atestado: ") + e.what());
    MensagemIcone("Impossível excluir registro!", mtInformation);
  }
}

void TfrmFicha_Atendimento_Atestado::btnImprimirClick() {
  if (!TemRegistros(cdsLista)) return;
  try {
    TdmiAtestado& m = dmiAtestado();
    // Only the keys are handed over, as text; Imprimir reads the certificate again from the
    // database.
    m.Ficha = cdsLista.FieldByName("NFICHA").AsString();
    m.Atestado = cdsLista.FieldByName("CD_ATESTADO").AsString();
    // Set each time because the flag stays on the data module; false sends the report to the
    // screen.
    m.DiretoImpressora = false;
    m.Imprimir();
  } catch (const EAbort&) {
    // Passed on unchanged, so an abort is neither logged nor reported as a printing error.
    throw;
  } catch (const std::exception& e) {
    LogServidor(std::string("Imprimir atestado: ") + e.what());
    MensagemIcone("Erro ao imprimir atestado!", mtWarning);
  }
}

void TfrmFicha_Atendimento_Atestado::btnLayoutClick() {
  TdmiAtestado& m = dmiAtestado();
  // The designer sees the fields of the certificate and of the sheet of the list.
  m.Ficha = std::to_string(NFICHA);
  // With an empty list the certificate number is "0", which still parses as a key, so the layout
  // can be opened before any certificate exists.
  m.Atestado = TemRegistros(cdsLista) ? cdsLista.FieldByName("CD_ATESTADO").AsString() : std::string("0");
  // Prepara must come before the manager opens, since it fills the pipelines and loads the layout
  // to be edited.
  m.Prepara();
  AbreGerenciadorLayout(*this, "VEL_ATESTADO", "FichaAtestado", m.relAtestado, m.relAtestado);
}

}  // namespace vel
