/*
 * Lists a unit's finished attendance sheets by signing state, signs the chosen ones with the
 * user's certificate and mails the documents of one sheet to its patient. Pesquisa builds the
 * query from the filters and loads cdsLista, which the grid, signing, printing and mailing then
 * read, so a search has to come before them. Signing runs over the marked rows; printing and
 * mailing take the current row. The form's Tag decides whether the user drives the screen or it
 * does one job on opening and closes. The certificate password and the general query datasets live
 * in dm(), shared with other code.
 */
#include "signing/f_monitor_assinatura.h"

#include "data/u_funcoes_data.h"
#include "data/u_log_servidor.h"
#include "data/u_mensagens.h"
#include "data/u_rotinas_dataset.h"
#include "data/utf8.h"
#include "frame/u_dm.h"
#include "frame/u_funcoes_js.h"
#include "frame/u_mm.h"
#include "frame/u_registro_telas.h"
#include "messaging/u_credenciais.h"
#include "model/u_classe_cadmedico.h"
#include "platform/core/datetime.h"
#include "platform/text/format.h"
#include "platform/ui/layout.h"
#include "platform/ui/session.h"
#include "signing/f_input_senha_certificado.h"
#include "signing/u_dm_assinatura.h"
#include "signing/u_email_assinatura.h"

namespace vel {

TfrmMonitor_Assinaturas& frmMonitor_Assinaturas() { return SessionInstance<TfrmMonitor_Assinaturas>(); }

namespace {

// edMedico is laid out but invisible: code fills it with the user's professional code, and it
// still narrows the list as a filter.
constexpr TLayoutRow kLayout[] = {
    {.Name = "frmMonitor_Assinaturas", .Bounds = {0, 0, 1040, 620}, .Caption = ".: Monitor de Assinaturas"},
    {.Name = "pgcPrincipal", .Align = alClient},
    {.Name = "pnFiltros", .Parent = "tsPrincipal", .Align = alTop, .Height = 58},
    {.Name = "lblNFicha", .Parent = "pnFiltros", .Bounds = {8, 4, 80, 17}},
    {.Name = "edNFicha", .Parent = "pnFiltros", .Bounds = {8, 22, 90, 26}},
    {.Name = "lblPeriodo", .Parent = "pnFiltros", .Bounds = {106, 4, 120, 17}},
    {.Name = "edData1", .Parent = "pnFiltros", .Bounds = {106, 22, 130, 26}},
    {.Name = "edData2", .Parent = "pnFiltros", .Bounds = {240, 22, 130, 26}},
    {.Name = "lblHorario", .Parent = "pnFiltros", .Bounds = {378, 4, 120, 17}},
    {.Name = "edHora1", .Parent = "pnFiltros", .Bounds = {378, 22, 80, 26}},
    {.Name = "edHora2", .Parent = "pnFiltros", .Bounds = {462, 22, 80, 26}},
    {.Name = "lblPaciente", .Parent = "pnFiltros", .Bounds = {550, 4, 120, 17}},
    {.Name = "edPaciente", .Parent = "pnFiltros", .Bounds = {550, 22, 90, 26}},
    {.Name = "btnPaciente", .Parent = "pnFiltros", .Bounds = {642, 22, 28, 26}},
    {.Name = "edMedico", .Parent = "pnFiltros", .Bounds = {0, 0, 10, 10}, .Visible = false},
    {.Name = "lblMEDICO_NOME", .Parent = "pnFiltros", .Bounds = {678, 4, 300, 17}},
    {.Name = "lblSituacao", .Parent = "pnFiltros", .Bounds = {678, 22, 60, 17}},
    {.Name = "cbSituacao", .Parent = "pnFiltros", .Bounds = {738, 22, 190, 26}},
    {.Name = "btnPesquisa", .Parent = "pnFiltros", .Bounds = {934, 20, 90, 30}},
    {.Name = "pnBotoes", .Parent = "tsPrincipal", .Align = alBottom, .Height = 44},
    {.Name = "lblRegistro", .Parent = "pnBotoes", .Bounds = {8, 14, 100, 17}},
    {.Name = "chImprimir", .Parent = "pnBotoes", .Bounds = {120, 12, 220, 22}, .Visible = false},
    {.Name = "btnImprimir", .Parent = "pnBotoes", .Bounds = {348, 8, 90, 28}},
    {.Name = "btnEnviar", .Parent = "pnBotoes", .Bounds = {444, 8, 150, 28}},
    {.Name = "btnAssinar", .Parent = "pnBotoes", .Bounds = {600, 8, 190, 28}},
    {.Name = "btnParametros", .Parent = "pnBotoes", .Bounds = {796, 8, 80, 28}},
    {.Name = "btnSair", .Parent = "pnBotoes", .Bounds = {880, 8, 90, 28}},
    {.Name = "lblNome", .Parent = "tsParametros", .Bounds = {12, 10, 200, 17}},
    {.Name = "edNome", .Parent = "tsParametros", .Bounds = {12, 28, 300, 26}},
    {.Name = "lblEmail", .Parent = "tsParametros", .Bounds = {324, 10, 200, 17}},
    {.Name = "edEmail", .Parent = "tsParametros", .Bounds = {324, 28, 300, 26}},
    {.Name = "lblSenha", .Parent = "tsParametros", .Bounds = {636, 10, 200, 17}},
    {.Name = "edSenha", .Parent = "tsParametros", .Bounds = {636, 28, 200, 26}},
    {.Name = "lblServidor", .Parent = "tsParametros", .Bounds = {12, 60, 200, 17}},
    {.Name = "edServidor", .Parent = "tsParametros", .Bounds = {12, 78, 300, 26}},
    {.Name = "lblPorta", .Parent = "tsParametros", .Bounds = {324, 60, 100, 17}},
    {.Name = "edPorta", .Parent = "tsParametros", .Bounds = {324, 78, 80, 26}},
    {.Name = "lblAssunto", .Parent = "tsParametros", .Bounds = {12, 110, 200, 17}},
    {.Name = "edAssunto", .Parent = "tsParametros", .Bounds = {12, 128, 612, 26}},
    {.Name = "lblMensagem", .Parent = "tsParametros", .Bounds = {12, 160, 200, 17}},
    {.Name = "mmMensagem", .Parent = "tsParametros", .Bounds = {12, 178, 824, 140}},
    {.Name = "lblTags", .Parent = "tsParametros", .Bounds = {12, 322, 824, 17}, .FontColor = clGray},
    {.Name = "chFA", .Parent = "tsParametros", .Bounds = {12, 348, 180, 22}},
    {.Name = "chReceitas", .Parent = "tsParametros", .Bounds = {196, 348, 140, 22}},
    {.Name = "chGuias", .Parent = "tsParametros", .Bounds = {340, 348, 140, 22}},
    {.Name = "chAtestados", .Parent = "tsParametros", .Bounds = {484, 348, 140, 22}},
    {.Name = "btnSalvar_SMS", .Parent = "tsParametros", .Bounds = {650, 384, 90, 28}},
    {.Name = "btnVoltar", .Parent = "tsParametros", .Bounds = {746, 384, 90, 28}},
    {.Name = "pnErros", .Parent = "tsPrincipal", .Align = alBottom, .Height = 150, .Visible = false},
    {.Name = "lblErros", .Parent = "pnErros", .Bounds = {8, 4, 300, 17}, .FontBold = true},
    {.Name = "btnOcultar", .Parent = "pnErros", .Bounds = {910, 2, 90, 24}},
    {.Name = "mmErros", .Parent = "pnErros", .Bounds = {8, 28, 992, 116}},
    {.Name = "dbgLista", .Parent = "tsPrincipal", .Align = alClient},
};

// ASSINAR has to stay the first row, because Situacao shows and hides it as Columns(0).
constexpr TColumnRow kColunas[] = {
    {.Field = "ASSINAR", .Title = "OK", .Width = 40},
    {.Field = "NFICHA", .Title = "Ficha", .Width = 70, .TitleAlignment = taRightJustify, .Alignment = taRightJustify},
    {.Field = "DATA", .Title = "Data", .Width = 90},
    {.Field = "HORA", .Title = "Hora", .Width = 70},
    {.Field = "NOME", .Title = "Paciente", .Width = 260},
    {.Field = "NMATRICULA", .Title = "Matrícula", .Width = 80},
    {.Field = "MEDICO", .Title = "Profissional", .Width = 200},
    {.Field = "USOMUN", .Title = "Uso Municipal", .Width = 90},
    {.Field = "DATANASCIMENTO", .Title = "Data Nascimento", .Width = 110},
};

constexpr const char* kImgAssinar = "imgs/fichas/checked.svg";
constexpr const char* kImgNaoAssinar = "imgs/fichas/unchecked.svg";

// Each flag adds a condition with its own parameter, and Pesquisa must bind exactly the parameters
// that its flags bring in. ASSINAR is computed as 'S' for a sheet without a protocol, so sheets
// awaiting signature arrive already marked, and signed ones arrive as 'N'.
std::string ConsultaLista(bool porFicha, bool assinadas, bool paciente, bool medico, bool hora1, bool hora2) {
  std::string s =
      "SELECT F.POSCONSULTA, F.FLG_HIPERDIA, F.NFICHA, F.DATA, F.HORA, F.CD_ESPEC, F.NMATRICULA, F.FLG_CONSULTORIO, "
      "F.CD_UNIDADE, F.CD_MEDICO, F.FLG_ESUS, F.FLG_GESTANTE, F.FLG_SPN, F.FLG_TRIAGEM, F.CD_MOTIVO_FALTA, P.NOME, "
      "P.DATANASCIMENTO, P.AREA, P.MICROAREA, P.FAMILIA, P.USOMUN, P.EMAIL, M.NOME AS MEDICO, M.FLG_GENERICO, "
      "R.DE_RISCO, R.COR_GRID, R.PRIORIDADE, E.ESPECIFICACAO, COALESCE(C.NOME, 'SUS') AS CONVENIO, "
      "(SELECT COUNT(*) FROM RECEITA X WHERE X.CD_UNIDADE = F.CD_UNIDADE AND X.NFICHA = F.NFICHA) AS QTD_RECEITAS, "
      "(SELECT COUNT(*) FROM ENCAMINHAMENTO X WHERE X.CD_UNIDADE = F.CD_UNIDADE AND X.NFICHA = F.NFICHA) AS QTD_GUIAS, "
      "(SELECT COUNT(*) FROM FICHAATENDIMENTO_ATESTADO X WHERE X.CD_UNIDADE = F.CD_UNIDADE AND X.NFICHA = F.NFICHA) "
      "AS QTD_ATESTADOS, CASE WHEN FP.CD_PROTOCOLO IS NULL THEN 'S' ELSE 'N' END AS ASSINAR "
      "FROM FICHAATENDIMENTO F LEFT JOIN CADSOCIAL P ON P.NMATRICULA = F.NMATRICULA "
      "LEFT JOIN CADMEDICO M ON M.CD_MEDICO = F.CD_MEDICO LEFT JOIN CONVENIOS C ON C.CD_CONVENIO = F.CD_CONVENIO "
      "LEFT JOIN RISCO R ON R.CD_RISCO = F.CD_RISCO LEFT JOIN ESPECIALIDADES E ON E.CD_ESPEC = F.CD_ESPEC "
      "LEFT JOIN FICHAATENDIMENTO_PDF FP ON FP.CD_UNIDADE = F.CD_UNIDADE AND FP.NFICHA = F.NFICHA "
      "WHERE F.CD_UNIDADE = :CD_UNIDADE AND F.POSCONSULTA = 'S' AND F.CD_MOTIVO_FALTA IS NULL ";
  // FICHAATENDIMENTO_PDF is joined with LEFT JOIN, so a null protocol covers both a sheet with no
  // row there and one whose row has no protocol yet.
  s += assinadas ? "AND FP.CD_PROTOCOLO IS NOT NULL " : "AND FP.CD_PROTOCOLO IS NULL ";
  // A sheet number replaces the period, patient, professional and hour filters, but the unit and
  // the signing state still apply. With porFicha and assinadas true the query takes only
  // CD_UNIDADE and NFICHA, and finds nothing when that sheet is still unsigned.
  if (porFicha) return s + "AND F.NFICHA = :NFICHA";
  // Both ends of the period are included. The hours below are compared on their own and not joined
  // to the dates: the 1st to the 3rd with 08:00 to 12:00 gives the three mornings, not one span
  // from the 1st at 08:00 to the 3rd at 12:00.
  s += "AND F.DATA BETWEEN :DATA1 AND :DATA2 ";
  if (paciente) s += "AND F.NMATRICULA = :NMATRICULA ";
  if (medico) s += "AND F.CD_MEDICO = :CD_MEDICO ";
  if (hora1) s += "AND F.HORA >= :HORA1 ";
  if (hora2) s += "AND F.HORA <= :HORA2 ";
  return s + "ORDER BY F.DATA, F.NFICHA DESC";
}

}  // namespace

// Wires the controls once per instance; what must be fresh at each opening is set in UniFormShow
// instead.
TfrmMonitor_Assinaturas::TfrmMonitor_Assinaturas(TComponent* owner) : TForm(owner, "frmMonitor_Assinaturas") {
  tsPrincipal.SetPageControl(&pgcPrincipal);
  tsParametros.SetPageControl(&pgcPrincipal);
  ApplyLayout(*this, kLayout);
  edSenha.SetPassword(true);
  btnParametros.OnClick = [this](TComponent&) {
    CarregaParametros();
    pgcPrincipal.SetActivePage(&tsParametros);
  };
  btnVoltar.OnClick = [this](TComponent&) { pgcPrincipal.SetActivePage(&tsPrincipal); };
  btnSalvar_SMS.OnClick = [this](TComponent&) { btnSalvar_SMSClick(); };
  cbSituacao.AddItem("Aguardando Assinatura");
  cbSituacao.AddItem("Assinadas");
  // Position 0 is awaiting and 1 is signed. Situacao, Pesquisa, the double click and UniFormShow
  // rely on these positions, so the two items cannot be swapped or preceded by another. The
  // handler that searches on a change is attached further down, after this first selection.
  cbSituacao.SetItemIndex(0);
  dsLista.SetDataSet(&cdsLista);
  dsLista.AutoEdit = false;
  AddColumns(dbgLista, kColunas);
  dbgLista.SetDataSource(&dsLista);
  dbgLista.SetReadOnly(true);
  // Shows the mark as a picture; the text is blanked so that the letter does not appear beside it.
  dbgLista.OnDrawColumnCell = [this](TDBGrid&, int, TColumn& col, TCellAttribs& a) {
    if (col.FieldName != "ASSINAR") return;
    a.ImageUrl = cdsLista.FieldByName("ASSINAR").AsString() == "S" ? kImgAssinar : kImgNaoAssinar;
    a.Text = std::string();
  };
  edMedico.OnChange = [this](TComponent&) { MedicoAlterado(); };
  // A whole first date goes to an incomplete second one.
  edData1.OnChange = [this](TComponent&) {
    if (edData1.Date() != 0 && edData2.Date() == 0) edData2.SetDate(edData1.Date());
  };
  cdsLista.AfterScroll = [this](TDataSet&) { MostraPosicao(); };
  // A double click leaves a sheet out of the run, or takes it back (nothing is saved).
  dbgLista.OnDblClick = [this](TComponent&) {
    // Marks can be changed only in the awaiting list. In the signed list the column is hidden and
    // a double click does nothing.
    if (!cdsLista.Active() || cdsLista.IsEmpty() || cbSituacao.ItemIndex() != 0) return;
    TField& f = cdsLista.FieldByName("ASSINAR");
    // The grid is read-only and ASSINAR comes from a CASE expression in the query, so the field is
    // made writable here before the edit.
    f.Props.ReadOnly = false;
    cdsLista.Edit();
    f.SetAsString(f.AsString() == "S" ? "N" : "S");
    cdsLista.Post();
    dbgLista.Refresh();
  };
  btnPesquisa.OnClick = [this](TComponent&) { Pesquisa(); };
  cbSituacao.OnChange = [this](TComponent&) { Pesquisa(); };
  // Leaving the field with a number clears the other visible filters, as a search by number
  // ignores them. If the number is erased later the dates stay empty, and Pesquisa asks for a
  // period.
  edNFicha.OnExit = [this](TComponent&) {
    if (StrToIntSeguro(Trim(edNFicha.Text())) == 0) return;
    edData1.SetDate(0);
    edData2.SetDate(0);
    edPaciente.SetText("");
    Pesquisa();
  };
  btnPaciente.OnClick = [this](TComponent&) {
    TResultadoTela r = AbreTela(TPedidoTela{"", "frmPesq_Paciente", 0});
    // Closing the patient search without a choice empties the filter; it does not restore the
    // earlier patient.
    edPaciente.SetText(r.ModalResult == mrOk ? r.Valor("NMATRICULA").AsString() : std::string());
    cbSituacao.SetFocus();
  };
  btnAssinar.OnClick = [this](TComponent&) { btnAssinarClick(); };
  btnEnviar.OnClick = [this](TComponent&) { btnEnviarClick(); };
  btnImprimir.OnClick = [this](TComponent&) { btnImprimirClick(); };
  btnOcultar.OnClick = [this](TComponent&) { pnErros.SetVisible(false); };
  btnSair.OnClick = [this](TComponent&) { SetModalResult(mrCancel); };
  OnShow = [this](TForm&) { UniFormShow(); };
}

// Prepares the filters and then acts on Tag: 0 waits for the user, 2 mails, 1 and the other values
// sign. The automatic runs happen inside OnShow and end with mrOk, which tells the caller that the
// run is over and not that a document was signed or sent.
void TfrmMonitor_Assinaturas::UniFormShow() {
  ConfiguraFormulario(*this);
  pgcPrincipal.SetActivePage(&tsPrincipal);
  edData1.SetDate(Date());
  edData2.SetDate(Date());
  CarregaParametros();
  Situacao();
  edMedico.SetText(Trim(uMM().Us_Usuario_medico));
  // For a known professional this already runs a search with today's dates, or with the sheet
  // number when edNFicha holds one.
  MedicoAlterado();
  chImprimir.SetChecked(false);
  if (Tag == 1) {
    // The callers show the signed sheet themselves once the monitor closes: it is
    // not printed here too.
    Pesquisa();
    btnAssinarClick();
    SetModalResult(mrOk);
  } else if (Tag == 2) {
    // Mailing works on signed sheets, so the state is switched before the search. btnEnviarClick
    // then takes the row the list stands on.
    cbSituacao.SetItemIndex(1);
    Pesquisa();
    btnEnviarClick();
    SetModalResult(mrOk);
  } else if (Tag == 0) {
    edNFicha.SetFocus();
  } else {
    // No search is made in this branch: it signs the list already open, such as the one
    // MedicoAlterado has just loaded.
    btnAssinarClick();
    SetModalResult(mrOk);
  }
}

// Looks up the professional's name for the label and, when the code exists, searches again. With a
// blank code it only clears the label; with an unknown one it also leaves the list as it was.
void TfrmMonitor_Assinaturas::MedicoAlterado() {
  lblMEDICO_NOME.SetCaption("");
  const std::string codigo = Trim(edMedico.Text());
  if (codigo.empty()) return;
  Tdm& d = dm();
  TClientDataSet& m = d.cdsGet_Values;
  d.cdsGet_Data.OpenSetDataTo(TCadmedico.Get_SQL(2),
                              std::vector<std::pair<std::string, Variant>>{{"CD_MEDICO", Variant(codigo)}}, m);
  // Kept in a variable because the shared dataset is closed before the search runs, and Pesquisa
  // uses the same data module again.
  const bool achou = !m.IsEmpty();
  if (achou) lblMEDICO_NOME.SetCaption(Trim(m.FieldByName("NOME").AsString()));
  m.Close();
  if (achou) Pesquisa();
}

// The stored password is never sent back to the browser: the field stays empty and
// says whether one is kept.
void TfrmMonitor_Assinaturas::CarregaParametros() {
  Tdm& d = dm();
  // Opens the user's preferences of the e-mail section; the reads below depend on it, and
  // FechaPreferencias ends the group.
  d.CarregaPreferencias(StrToIntSeguro(Trim(uMM().US_CODIGO)), kSecaoEmail);
  edNome.SetText(d.GetPreferencia("Nome", ""));
  edEmail.SetText(d.GetPreferencia("Email", ""));
  edSenha.SetText("");
  edSenha.SetEmptyText(d.GetPreferencia("Senha", "").empty() ? "" : "(guardada)");
  edServidor.SetText(d.GetPreferencia("Servidor", ""));
  edPorta.SetText(d.GetPreferencia("Porta", ""));
  edAssunto.SetText(d.GetPreferencia("Assunto", ""));
  mmMensagem.SetText(d.GetPreferencia("Mensagem", kMensagemEmailPadrao));
  auto marca = [&](TCheckBox& c, const char* chave, const char* padrao) {
    // Only the word TRUE, in whatever case, checks the box: "true" does, "S" or "1" does not.
    c.SetChecked(UpperCase(d.GetPreferencia(chave, padrao)) == "TRUE");
  };
  // For a user who has stored nothing, the attendance sheet is attached and the other three kinds
  // of document are not.
  marca(chFA, "Anexa_FA", "TRUE");
  marca(chReceitas, "Anexa_Receita", "FALSE");
  marca(chGuias, "Anexa_Guia", "FALSE");
  marca(chAtestados, "Anexa_Atestado", "FALSE");
  d.FechaPreferencias();
}

// Writes the page's values as the user's preferences. The return to the list comes last, so a
// refused or failed save leaves the user on this page with what was typed.
void TfrmMonitor_Assinaturas::btnSalvar_SMSClick() {
  Tdm& d = dm();
  const int usuario = StrToIntSeguro(Trim(uMM().US_CODIGO));
  try {
    d.CarregaPreferencias(usuario, kSecaoEmail);
    auto grava = [&](const char* chave, const std::string& valor) { d.SetPreferencia(chave, valor, kSecaoEmail, usuario); };
    grava("Nome", Trim(edNome.Text()));
    grava("Email", Trim(edEmail.Text()));
    // A password typed anew is enciphered; left blank, the stored one stays (and one
    // kept in clear before is enciphered now).
    const std::string digitada = edSenha.Text();
    // The typed password is taken as it is, without the Trim given to the other one-line fields,
    // so spaces at its ends count. The section and key names passed for reading are the same as
    // those passed for enciphering.
    const std::string senha =
        digitada.empty() ? LeCredencial(d.GetPreferencia("Senha", ""), kSecaoEmail, "Senha") : digitada;
    grava("Senha", CifraCredencial(senha, kSecaoEmail, "Senha"));
    grava("Servidor", Trim(edServidor.Text()));
    grava("Porta", Trim(edPorta.Text()));
    grava("Assunto", Trim(edAssunto.Text()));
    grava("Mensagem", mmMensagem.Text());
    // Written as the words that CarregaParametros compares with, so the boxes come back as they
    // were saved.
    grava("Anexa_FA", chFA.Checked() ? "TRUE" : "FALSE");
    grava("Anexa_Receita", chReceitas.Checked() ? "TRUE" : "FALSE");
    grava("Anexa_Guia", chGuias.Checked() ? "TRUE" : "FALSE");
    grava("Anexa_Atestado", chAtestados.Checked() ? "TRUE" : "FALSE");
    if (!d.GravaPreferencias()) return;
  } catch (const Exception& e) {
    // An exception skips the rest of the save, so the preferences are closed here before the
    // message is shown.
    d.FechaPreferencias();
    Mensagem(e.Message(), 1);
    return;
  }
  edSenha.SetText("");
  // Reading back what was stored also renews the hint that tells whether a password is kept.
  CarregaParametros();
  pgcPrincipal.SetActivePage(&tsPrincipal);
}

// Fits the screen to the chosen state: signing and its column of marks make sense only for sheets
// awaiting signature. Pesquisa calls this first, so the button and the column change even when the
// search then stops for lack of a period.
void TfrmMonitor_Assinaturas::Situacao() {
  const bool aguardando = cbSituacao.ItemIndex() == 0;
  btnAssinar.SetEnabled(aguardando);
  dbgLista.Columns(0).Visible = aguardando;
  dbgLista.Refresh();
}

// Checks the filters, builds the query, binds its values and copies the rows into cdsLista. The
// marks are computed anew by the query, so sheets taken out of the run by a double click are
// marked again after a search.
void TfrmMonitor_Assinaturas::Pesquisa() {
  Situacao();
  Tdm& d = dm();
  const int ficha = StrToIntSeguro(Trim(edNFicha.Text()));
  // The period is demanded only without a sheet number. The return comes before cdsLista is
  // touched, so the earlier rows remain on screen.
  if (ficha == 0 && (edData1.Date() == 0 || edData2.Date() == 0)) {
    Mensagem("Informe o perído para pesquisa!", 0);
    edData1.SetFocus();
    return;
  }
  const int paciente = StrToIntSeguro(Trim(edPaciente.Text()));
  const std::string medico = Trim(edMedico.Text());
  // A negative time means that the field is not filled. Zero is midnight and a real filter, hence
  // the tests with >= 0: 00:00 adds its condition, an empty field does not.
  const TDateTime hora1 = edHora1.Time(), hora2 = edHora2.Time();
  d.cdsGet_Data.Close();
  // The tests given here must match those around the bindings below. A condition added without its
  // value, or a value without its condition, would break the query.
  d.cdsGet_Data.SetCommandText(
      ConsultaLista(ficha != 0, cbSituacao.ItemIndex() == 1, paciente != 0, !medico.empty(), hora1 >= 0, hora2 >= 0));
  d.cdsGet_Data.Params.ParamByName("CD_UNIDADE").SetValue(d.cdsUA.FieldByName("CD_UNIDADE").Value());
  if (ficha != 0) {
    d.cdsGet_Data.Params.ParamByName("NFICHA").SetAsInteger(ficha);
  } else {
    d.cdsGet_Data.Params.ParamByName("DATA1").SetAsDate(edData1.Date());
    d.cdsGet_Data.Params.ParamByName("DATA2").SetAsDate(edData2.Date());
    if (paciente != 0) d.cdsGet_Data.Params.ParamByName("NMATRICULA").SetAsInteger(paciente);
    if (!medico.empty()) d.cdsGet_Data.Params.ParamByName("CD_MEDICO").SetAsString(medico);
    if (hora1 >= 0) d.cdsGet_Data.Params.ParamByName("HORA1").SetValue(Variant::FromTime(hora1));
    if (hora2 >= 0) d.cdsGet_Data.Params.ParamByName("HORA2").SetValue(Variant::FromTime(hora2));
  }
  cdsLista.Close();
  d.cdsGet_Data.OpenSetDataTo(cdsLista);
  // cdsLista now holds its own rows, so the shared dataset is released for the next query.
  d.cdsGet_Data.Close();
  // The sort indexes are made only while the list has none, so later searches do not create them
  // twice.
  if (cdsLista.IndexDefs.empty()) CriaIndicesOrdenacao(cdsLista);
  // Called directly as well as from AfterScroll, so the counter is also right when the search
  // returns no rows.
  MostraPosicao();
  dbgLista.SetFocus();
}

// Shows position and total, such as 3/12 for the third of twelve rows, and 0/0 for a closed or
// empty list.
void TfrmMonitor_Assinaturas::MostraPosicao() {
  lblRegistro.SetCaption(cdsLista.Active() && !cdsLista.IsEmpty()
                             ? std::to_string(cdsLista.RecNo()) + "/" + std::to_string(cdsLista.RecordCount())
                             : "0/0");
}

// Gets the password, prepares the certificate, collects the marked sheets and signs them one by
// one, then reports. Leaving before the loop means that no sheet was signed.
void TfrmMonitor_Assinaturas::btnAssinarClick() {
  if (!cdsLista.Active() || cdsLista.IsEmpty()) {
    Mensagem("Primeiro localize a ficha de atendimento!", 0);
    return;
  }
  pnErros.SetVisible(false);
  mmErros.SetText("");
  Tdm& d = dm();
  // The password stays in dm() once accepted, so later runs do not ask for it again.
  if (Trim(d.Senha_Certificado).empty()) {
    TfrmInputSenhaCertificado& p = frmInputSenhaCertificado();
    const int r = p.ShowModal();
    // Copied out and then wiped from the dialog at once, because that form outlives its closing.
    const std::string senha = Trim(p.edSenha.Text());
    p.edSenha.SetText("");
    if (r != mrOk || senha.empty()) {
      Mensagem("Senha inválida ou não informada!", 1);
      return;
    }
    d.Senha_Certificado = senha;
  }
  TdmAssinatura& a = dmAssinatura();
  // Preparation comes once, before the loop, so a wrong password or an unusable certificate is
  // reported one time and not for each sheet.
  const TdmAssinatura::TPreparo preparo = a.Prepara(StrToIntSeguro(Trim(uMM().US_CODIGO)), d.Senha_Certificado);
  if (preparo.Estado != TdmAssinatura::TEstado::Pronto) {
    // A wrong password is not kept for the next run.
    if (preparo.Estado == TdmAssinatura::TEstado::SenhaInvalida) d.Senha_Certificado.clear();
    Mensagem(preparo.Mensagem, preparo.Estado == TdmAssinatura::TEstado::SenhaInvalida ? 0 : 1);
    return;
  }
  std::vector<std::string> erros;
  int assinadas = 0;
  // The marked sheets are copied out first, so signing does not depend on the list's position or
  // on its rows staying the same. If no row is marked the loop does not run, and no success
  // message appears.
  std::vector<std::tuple<int, int, std::string>> fichas;
  for (int i = 0; i < cdsLista.RecordCount(); ++i)
    cdsLista.WithRecord(i, [&] {
      if (cdsLista.FieldByName("ASSINAR").AsString() == "S")
        fichas.emplace_back(cdsLista.FieldByName("CD_UNIDADE").AsInteger(), cdsLista.FieldByName("NFICHA").AsInteger(),
                            Trim(cdsLista.FieldByName("NOME").AsString()));
    });
  const size_t total = fichas.size();
  size_t n = 0;
  for (auto& [unidade, ficha, paciente] : fichas) {
    ++n;
    // The progress mask is used only for two or more sheets, for example "( 2 de 5 )" on the
    // second of five; HideMask below has the same condition.
    if (total > 1) Session::Current().ShowMask("  ( " + std::to_string(n) + " de " + std::to_string(total) + " )");
    // The message counts the sheets signed, not their documents.
    bool assinada = false;
    // Failures are added to erros as lines and the loop goes on, so one bad sheet does not keep
    // the next from being tried.
    a.AssinaFicha(unidade, ficha, paciente, erros, &assinada);
    if (assinada) ++assinadas;
  }
  // Closes what Prepara began, once, after the last sheet.
  a.Termina();
  if (total > 1) Session::Current().HideMask();
  // Errors take precedence over success: with four sheets signed and one error line, only the
  // error message and its panel are shown.
  if (!erros.empty()) {
    std::string t;
    for (const std::string& l : erros) t += l + "\n";
    mmErros.SetText(t);
    pnErros.SetVisible(true);
    Mensagem(
        "Ocorreram erros em algum(s) documentos, tente assinar novamente, caso os erros persistam entre em contato "
        "com seu representante.",
        1);
  } else if (assinadas > 0) {
    Mensagem("Documento(s) assinado(s) com sucesso!", 2);
  }
  if (chImprimir.Checked()) btnImprimirClick();
  // Only the interactive screen searches again, which takes the newly signed sheets out of the
  // awaiting list. The automatic runs are about to close.
  if (Tag == 0) Pesquisa();
}

// Prints the sheet of the current row, whatever the marks say; only its number is passed to the
// report.
void TfrmMonitor_Assinaturas::btnImprimirClick() {
  if (!cdsLista.Active() || cdsLista.IsEmpty()) {
    Mensagem("Primeiro localize a ficha de atendimento!", 0);
    return;
  }
  TPedidoTela p{"", "dmiFichaPreenchida", 0};
  AbreTela(p.Com("Ficha", Variant(cdsLista.FieldByName("NFICHA").AsString())), "FA Preenchida");
}

// Mails the documents of the current row only. The row's data is copied into TFichaEmail first, so
// the sending works on that copy and not on the dataset.
void TfrmMonitor_Assinaturas::btnEnviarClick() {
  if (!cdsLista.Active() || cdsLista.IsEmpty()) {
    Mensagem("Primeiro localize a ficha de atendimento!", 0);
    return;
  }
  TFichaEmail f;
  f.EmailPaciente = Trim(cdsLista.FieldByName("EMAIL").AsString());
  if (f.EmailPaciente.empty()) {
    Mensagem("Este paciente não tem email informado!", 0);
    return;
  }
  f.Unidade = cdsLista.FieldByName("CD_UNIDADE").AsInteger();
  f.NFicha = cdsLista.FieldByName("NFICHA").AsInteger();
  f.Data = cdsLista.FieldByName("DATA").AsString();
  f.Paciente = cdsLista.FieldByName("NOME").AsString();
  f.Profissional = cdsLista.FieldByName("MEDICO").AsString();
  f.Especialidade = cdsLista.FieldByName("ESPECIFICACAO").AsString();
  // The three counts come from the list's query, so they are as recent as the last search.
  f.QtdReceitas = cdsLista.FieldByName("QTD_RECEITAS").AsInteger();
  f.QtdGuias = cdsLista.FieldByName("QTD_GUIAS").AsInteger();
  f.QtdAtestados = cdsLista.FieldByName("QTD_ATESTADOS").AsInteger();
  std::string erro, aviso;
  try {
    // Read inside the try, so a failure to load the settings ends in the same message as a failure
    // to send.
    const TParametrosEmail p = LeParametrosEmail(StrToIntSeguro(Trim(uMM().US_CODIGO)));
    Session::Current().ShowMask("Enviando email...");
    erro = EnviaDocumentosAssinados(f, p, dm().cdsUA.FieldByName("NOMEFANTASIA").AsString(), aviso);
    Session::Current().HideMask();
  } catch (const Exception& e) {
    // The mask is hidden on this path too; otherwise it would stay over the screen after an
    // exception.
    Session::Current().HideMask();
    erro = e.Message();
  }
  if (!erro.empty()) {
    Mensagem(erro, 1);
    return;
  }
  // A notice without an error means that the sending ended, but with something to tell: its text
  // takes the place of the success message.
  Mensagem(aviso.empty() ? "Documento(s) enviados(s) com sucesso!" : aviso, aviso.empty() ? 2 : 1);
  if (Tag == 0) Pesquisa();
}

}  // namespace vel
