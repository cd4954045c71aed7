/*
 * Lists the absences of the session's unit by period, or one sheet by number, and lets the user
 * record, change or undo an absence. The grid reads cdsLista, while the edit tab works on the
 * shared cdsFicAte, into which AbreFicha loads a single sheet. Including and altering put that
 * sheet in edit mode and btnSalvarClick ends it through Grava; both ways of undoing call Estorna
 * before saving. A Tag other than 0 means the form was opened for one sheet, and it then closes
 * itself after a save or a cancel.
 */
#include "reception/sheets/f_falta_ficha.h"

#include "data/u_classe_base.h"
#include "data/u_estados_tela.h"
#include "data/u_executa_sql.h"
#include "data/u_faixa_inteiro.h"
#include "data/u_faixa_texto.h"
#include "data/u_funcoes_data.h"
#include "data/u_grava_dados.h"
#include "data/u_mensagens.h"
#include "data/u_rotinas_dataset.h"
#include "data/utf8.h"
#include "frame/u_dm.h"
#include "frame/u_dm_lista.h"
#include "frame/u_dm_velantrio.h"
#include "frame/u_escolhe_codigo.h"
#include "frame/u_funcoes_js.h"
#include "frame/u_leitura_dados.h"
#include "frame/u_registro_telas.h"
#include "frame/u_sessao_atual.h"
#include "model/u_classe_fichaatendimento.h"
#include "model/u_classe_fichaatendimento_motivo_falta.h"
#include "platform/core/datetime.h"
#include "platform/core/errors.h"
#include "platform/text/format.h"
#include "platform/ui/layout.h"
#include "platform/ui/session.h"
#include "frame/u_cores_ficha.h"
#include "reception/sheets/u_efeito_gravacao.h"
#include "reception/sheets/u_valida_ficha.h"
#include "reports/framework/u_mm_relatorio.h"

namespace vel {

TfrmFalta_Ficha& frmFalta_Ficha() { return SessionInstance<TfrmFalta_Ficha>(); }

namespace {

constexpr TLayoutRow kLayout[] = {
    {.Name = "frmFalta_Ficha", .Bounds = {0, 0, 980, 600}, .Caption = ".: Pacientes Faltosos"},
    {.Name = "pnNavegar", .Parent = "pnRodape", .Bounds = {650, 4, 310, 34}},
    {.Name = "edPaciente", .Parent = "pnFiltros", .Bounds = {334, 2, 90, 56}},
    {.Name = "btnPesquisa_Paciente", .Parent = "pnFiltros", .Bounds = {426, 28, 26, 26}},
    {.Name = "edProfissional", .Parent = "pnFiltros", .Bounds = {458, 2, 90, 56}, .Tag = 3},
    {.Name = "btnPesquisa_Medico", .Parent = "pnFiltros", .Bounds = {550, 28, 26, 26}},
    {.Name = "btnPesquisa", .Parent = "pnFiltros", .Bounds = {600, 28, 100, 28}},
    {.Name = "lblDetalhes",
     .Parent = "tsCadastro",
     .Bounds = {8, 6, 400, 22},
     .Caption = "Detalhes da Falta",
     .FontBold = true},
    {.Name = "dbeNFICHA", .Parent = "tsCadastro", .Bounds = {8, 32, 100, 56}, .Tag = 1},
    {.Name = "dbeDATA", .Parent = "tsCadastro", .Bounds = {114, 32, 110, 56}, .Tag = 1},
    {.Name = "dbeHORA", .Parent = "tsCadastro", .Bounds = {230, 32, 90, 56}, .Tag = 1},
    {.Name = "dbeTIPOFICHA", .Parent = "tsCadastro", .Bounds = {326, 32, 300, 56}, .Tag = 1},
    {.Name = "dbePACIENTE", .Parent = "tsCadastro", .Bounds = {8, 92, 500, 56}, .Tag = 1},
    {.Name = "dbeIDADE", .Parent = "tsCadastro", .Bounds = {514, 92, 80, 56}, .Tag = 1},
    {.Name = "dbeMEDICO", .Parent = "tsCadastro", .Bounds = {8, 152, 400, 56}, .Tag = 1},
    {.Name = "dbeESPECIFICACAO", .Parent = "tsCadastro", .Bounds = {414, 152, 300, 56}, .Tag = 1},
    {.Name = "dblCD_MOTIVO_FALTA", .Parent = "tsCadastro", .Bounds = {8, 212, 500, 56}},
    {.Name = "dbmCONDUTA", .Parent = "tsCadastro", .Bounds = {8, 272, 706, 110}},
    {.Name = "btnDesfazer", .Parent = "tsCadastro", .Bounds = {8, 392, 240, 30}, .Tag = 55, .Visible = false},
};

constexpr TColumnRow kColunas[] = {
    {.Field = "NFICHA", .Title = "Ficha", .Width = 60, .TitleAlignment = taRightJustify, .Alignment = taRightJustify},
    {.Field = "DATA", .Title = "Data", .Width = 95},
    {.Field = "HORA", .Title = "Hora", .Width = 80},
    {.Field = "NOME", .Title = "Paciente", .Width = 260},
    {.Field = "MEDICO", .Title = "Profissional", .Width = 200},
    {.Field = "DE_MOTIVO_FALTA", .Title = "Motivo da Falta", .Width = 220},
    {.Field = "DE_RISCO", .Title = "Risco", .Width = 110},
};

// Procedures or production keep the sheet processed: its post-consultation mark stays.
bool TemProducao(const Variant& unidade, const Variant& nficha) {
  // RDB$DATABASE is Firebird's one-row system table, so the query returns a single row holding the
  // sum of both counts: 3 procedures and no production give QTD 3, hence true.
  TClientDataSet& q = LeConsulta(
      "SELECT (SELECT COUNT(*) FROM PROCEDFICHA WHERE CD_UNIDADE = :U1 AND NFICHA = :N1) + "
      "(SELECT COUNT(*) FROM PRODUCAO WHERE CD_UNIDADE = :U2 AND NFICHA = :N2) AS QTD FROM RDB$DATABASE",
      {{"U1", unidade}, {"N1", nficha}, {"U2", unidade}, {"N2", nficha}});
  // The answer is copied out before the close because q is a reference to a dataset that lives
  // outside this function.
  const bool tem = q.FieldByName("QTD").AsInteger() > 0;
  q.Close();
  return tem;
}

constexpr const char* kProducaoLancada =
    "Já foi lançada a Produção para esta ficha!\rCaso realmente o paciente tenha faltado, será necessário estornar a "
    "Produção!";

}  // namespace

TfrmFalta_Ficha::TfrmFalta_Ficha(TComponent* owner) : TfrmFichas_Unidade(owner, "frmFalta_Ficha") {
  EnfileiraBotoes(pnTopo, 6,
                  {{&btnIncluir, 90}, {&btnAlterar, 90}, {&btnExcluir, 90}, {&btnImprimir, 90}, {&btnLayout, 90}});
  EnfileiraBotoes(pnRodape, 7, {{&btnSalvar, 90}, {&btnCancelar, 90}, {&btnSair, 90}});
  ApplyLayout(*this, kLayout);
  TdmVel& v = dmVel();
  dsFicAte.SetDataSet(&v.cdsFicAte);
  // Typing in a bound control must not start an edit by itself. Editing begins only in the button
  // handlers, after PodeLancarFalta has been consulted.
  dsFicAte.AutoEdit = false;
  edProfissional.SetFieldLabel("Profissional");
  LigaCabecalho(dsFicAte, dbeMEDICO);
  dblCD_MOTIVO_FALTA.SetDataSource(&dsFicAte);
  dblCD_MOTIVO_FALTA.SetDataField("CD_MOTIVO_FALTA");
  // The field stores the reason's code while the combo shows its description, taken from the list
  // that UniFormShow loads.
  dblCD_MOTIVO_FALTA.SetListSource(&dmLista().dsLisFalta);
  dblCD_MOTIVO_FALTA.KeyField = "CD_MOTIVO_FALTA";
  dblCD_MOTIVO_FALTA.ListField = "DE_MOTIVO_FALTA";
  dblCD_MOTIVO_FALTA.SetFieldLabel("Motivo da Falta");
  dblCD_MOTIVO_FALTA.SetStyle(csDropDownList);
  dbmCONDUTA.SetDataSource(&dsFicAte);
  dbmCONDUTA.SetDataField("CONDUTA");
  dbmCONDUTA.SetFieldLabel("Observações");

  AddColumns(dbgLista, kColunas);
  // Colours the cells with the sheet's risk colour, which btnPesquisaClick brings in as COR_GRID.
  // When no colour comes out of that text the grid's own colours stay.
  dbgLista.OnDrawColumnCell = [this](TDBGrid&, int, TColumn&, TCellAttribs& a) {
    if (auto c = CorDoTexto(TextoCampo(cdsLista, "COR_GRID"))) {
      a.Color = *c;
      a.FontColor = clBlack;
    }
  };
  dbgLista.OnTitleClick = [this](TColumn& c) { OrdenaLista(c); };
  dbgLista.OnDblClick = [this](TComponent&) {
    if (TemRegistros(cdsLista)) pgcPrincipal.SetActivePage(&tsCadastro);
  };
  repFaltas.AddPipeline(dm().ppLista);
  repFaltas.AddPipeline(dm().ppCabUni);
  repFaltas.SetTemplateOriginal(TemplateFaltas());

  btnPesquisa_Paciente.OnClick = [this](TComponent&) {
    edPaciente.SetFocus();
    EscolhePaciente(edPaciente);
  };
  btnPesquisa_Medico.OnClick = [this](TComponent&) {
    edProfissional.SetFocus();
    EscolheProfissional(edProfissional);
  };
  btnIncluir.OnClick = [this](TComponent&) { btnIncluirClick(); };
  btnAlterar.OnClick = [this](TComponent&) { btnAlterarClick(); };
  btnExcluir.OnClick = [this](TComponent&) { btnExcluirClick(); };
  btnDesfazer.OnClick = [this](TComponent&) { btnDesfazerClick(); };
  btnImprimir.OnClick = [this](TComponent&) { btnImprimirClick(); };
  btnLayout.OnClick = [this](TComponent&) {
    AbreGerenciadorLayout(*this, "FA_FALTOSOS", "Pacientes Faltosos", repFaltas, repFaltas);
  };
  OnShow = Handler(this, &TfrmFalta_Ficha::UniFormShow);
  // The datasets closed here are shared through the data modules and would otherwise stay open
  // after the form is gone. An edit in progress is cancelled first, so closing the window never
  // saves it.
  OnClose = [](TForm&, TCloseAction& a) {
    TdmVel& v = dmVel();
    if (v.cdsFicAte.Active() && (v.cdsFicAte.State() == dsEdit || v.cdsFicAte.State() == dsInsert)) v.cdsFicAte.Cancel();
    v.cdsFicAte.Close();
    dmLista().cdsLisFalta.Close();
    a = caFree;
  };
}

// Prepares the parameter and the reason list before searching, because the search loads a sheet
// and may lead straight into editing, where both are needed.
void TfrmFalta_Ficha::UniFormShow() {
  Tdm& d = dm();
  MostraLista("Ate_Faltas");
  // Decides what Grava does with the appointment of an absent patient: "S" deletes it, another
  // value only marks it as not carried out.
  ExcluirAgendamento = ParametrosMunicipio({"FLG_EXCLUIR_AGENDA_FALTA_FICHA"})[0] == "S";
  // cdsGet_Data is a shared work dataset, so it is closed before use and again once its rows have
  // been passed to the reason list.
  TUniClientDataSet& g = d.cdsGet_Data;
  g.Close();
  g.SetCommandText(TFichaatendimento_motivo_falta.Get_SQL(0));
  g.OpenSetDataTo(dmLista().cdsLisFalta);
  g.Close();
  const std::string numero = Trim(edNFicha.Text());
  // The default period, yesterday and today, is filled in only when no sheet number was set before
  // the form is shown. With a number present the search ignores the dates.
  if (numero.empty()) {
    edData1.SetText(FormatDateTime("dd/mm/yyyy", Date() - 1));
    edData2.SetText(FormatDateTime("dd/mm/yyyy", Date()));
  }
  // The search runs in either case. Only a number set beforehand goes on to open the sheet at
  // once: with a Tag as an inclusion, without one as a change. If the number finds nothing, the
  // form stays on the empty list.
  if (!btnPesquisaClick() || numero.empty()) return;
  if (TemRegistros(cdsLista)) {
    if (Tag != 0) btnIncluirClick();
    else btnAlterarClick();
  }
}

// Returns false only when the input is refused; a search that finds nothing still returns true, so
// callers test the list as well. A sheet number overrides the period, patient and professional
// filters and does not require an absence reason, which lets a sheet without an absence be found.
bool TfrmFalta_Ficha::btnPesquisaClick() {
  std::string sql =
      "SELECT F.*, P.NOME, P.DATANASCIMENTO, M.NOME AS MEDICO, R.DE_RISCO, R.COR_GRID, MF.DE_MOTIVO_FALTA "
      "FROM FICHAATENDIMENTO F LEFT JOIN CADSOCIAL P ON P.NMATRICULA = F.NMATRICULA "
      "LEFT JOIN CADMEDICO M ON M.CD_MEDICO = F.CD_MEDICO LEFT JOIN RISCO R ON R.CD_RISCO = F.CD_RISCO "
      "LEFT JOIN FICHAATENDIMENTO_MOTIVO_FALTA MF ON MF.CD_MOTIVO_FALTA = F.CD_MOTIVO_FALTA "
      "WHERE (F.CD_UNIDADE = :CD_UNIDADE) ";
  std::vector<std::pair<std::string, Variant>> ps{{"CD_UNIDADE", Variant(UnidadeAtualSessao())}};
  int64_t n = 0;
  const std::string ficha = Trim(edNFicha.Text());
  if (!ficha.empty()) {
    if (!InteiroNaFaixa(ficha, n)) {
      Mensagem("Conteúdo inválido para pesquisa!", 2);
      edNFicha.SetFocus();
      return false;
    }
    sql += " AND (F.NFICHA = :NFICHA)";
    ps.emplace_back("NFICHA", Variant(n));
  } else {
    const std::string d1 = Trim(edData1.Text()), d2 = Trim(edData2.Text());
    if (DataVazia(d1) && DataVazia(d2)) {
      Mensagem("Informe o período para pesquisa!", 2);
      edData1.SetFocus();
      return false;
    }
    TDateTime a = 0, b = 0;
    // A missing end takes the other date: with only 10/03/2024 filled in, in either box, the
    // period is that single day.
    if (!TryStrToDate(DataVazia(d1) ? d2 : d1, a) || !TryStrToDate(DataVazia(d2) ? d1 : d2, b)) {
      Mensagem("Data inválida!", 1);
      edData1.SetFocus();
      return false;
    }
    sql += " AND (F.CD_MOTIVO_FALTA IS NOT NULL) AND (F.DATA BETWEEN :DATA1 AND :DATA2)";
    ps.emplace_back("DATA1", DataParam(a));
    ps.emplace_back("DATA2", DataParam(b));
    const std::string paciente = Trim(edPaciente.Text());
    if (!paciente.empty()) {
      if (!InteiroNaFaixa(paciente, n)) {
        Mensagem("Conteúdo inválido para pesquisa!", 2);
        edPaciente.SetFocus();
        return false;
      }
      sql += " AND (F.NMATRICULA = :NMATRICULA)";
      ps.emplace_back("NMATRICULA", Variant(n));
    }
    if (!EditNaColuna(edProfissional, kTamMedico, "Conteúdo inválido para pesquisa!")) return false;
    if (!Trim(edProfissional.Text()).empty()) {
      sql += " AND (F.CD_MEDICO = :CD_MEDICO)";
      ps.emplace_back("CD_MEDICO", Variant(Trim(edProfissional.Text())));
    }
    sql += " ORDER BY F.DATA, F.NFICHA DESC";
  }
  // The user's values travel in ps, apart from the SQL text, so each clause added above must come
  // with its parameter.
  Relista(sql, ps, true);
  // Loads the sheet of the current row explicitly, so the edit tab matches the new list.
  if (TemRegistros(cdsLista)) cdsListaAfterScroll();
  else {
    // With an empty list the sheet loaded earlier must go too, or btnAlterarClick would still find
    // it and open it for editing.
    dmVel().cdsFicAte.Close();
    ContadorRegistros(cdsLista, lblRegistro);
  }
  return true;
}

// Reloads cdsFicAte with one sheet, looked up by the session's unit and the number together. The
// close throws away any edit in progress, so callers have to settle that first. The command text
// is set before its parameters are filled.
void TfrmFalta_Ficha::AbreFicha(const Variant& NFicha) {
  TClientDataSet& f = dmVel().cdsFicAte;
  f.Close();
  f.SetCommandText(TFichaatendimento.Get_SQL(2));
  f.Params.ParamByName("CD_UNIDADE").SetValue(Variant(UnidadeAtualSessao()));
  f.Params.ParamByName("NFICHA").SetValue(NFicha);
  f.Open();
}

void TfrmFalta_Ficha::cdsListaAfterScroll() {
  if (carregando_ || !TemRegistros(cdsLista)) return;
  TClientDataSet& f = dmVel().cdsFicAte;
  // Moving through the list must not replace a sheet under edit, since AbreFicha would close it
  // and lose what was typed.
  if (f.Active() && (f.State() == dsEdit || f.State() == dsInsert)) return;
  btnDesfazer.SetVisible(false);
  ContadorRegistros(cdsLista, lblRegistro);
  AbreFicha(cdsLista.FieldByName("NFICHA").Value());
}

void TfrmFalta_Ficha::btnIncluirClick() {
  if (!PodeAgir(btnIncluir)) return;
  Variant numero;
  // Opened for one sheet, the form takes the number already in edNFicha; otherwise the user picks
  // one in the search screen. An invalid number or a cancelled search leaves numero null, and the
  // method ends without a message.
  if (Tag != 0) {
    int64_t n = 0;
    if (InteiroNaFaixa(Trim(edNFicha.Text()), n)) numero = Variant(n);
  } else {
    // The chosen number is loaded in the working unit: only its sheets are offered.
    TPedidoTela p{"", "frmPesq_FichaAtendimento", 2};
    p.Com("vUnidade", Variant(UnidadeAtualSessao())).Com("chObservacao", Variant(false));
    TResultadoTela r = AbreTela(p, "Pesquisa de Fichas de Atendimento");
    if (r.ModalResult == mrOk) numero = r.Valor("NFICHA");
  }
  if (numero.IsNull()) return;
  try {
    AbreFicha(numero);
    TClientDataSet& f = dmVel().cdsFicAte;
    if (!TemRegistros(f)) {
      Mensagem("Ficha não encontrada!", 2);
      return;
    }
    // The production check applies however the screen was opened.
    if (!PodeLancarFalta(TextoCampo(f, "POSCONSULTA"), TextoCampo(f, "CD_MOTIVO_FALTA"))) {
      Mensagem(kProducaoLancada, 2);
      return;
    }
    // Edit mode starts only after the sheet was found and passed the production check, so the
    // early returns above leave nothing to cancel.
    f.Edit();
    ModoEdicao();
    pnNavegar.SetVisible(false);
    btnDesfazer.SetVisible(false);
    pgcPrincipal.SetActivePage(&tsCadastro);
    dblCD_MOTIVO_FALTA.SetFocus();
  } catch (const EAbort&) {
    throw;
  } catch (const std::exception&) {
    Mensagem("Impossível alterar registro!", 0);
  }
}

void TfrmFalta_Ficha::btnAlterarClick() {
  if (!PodeAgir(btnAlterar)) return;
  TClientDataSet& f = dmVel().cdsFicAte;
  if (!TemRegistros(f)) {
    Mensagem("Nenhum registro foi selecionado!", 2);
    return;
  }
  if (!PodeLancarFalta(TextoCampo(f, "POSCONSULTA"), TextoCampo(f, "CD_MOTIVO_FALTA"))) {
    Mensagem(kProducaoLancada, 2);
    return;
  }
  f.Edit();
  // Undoing makes sense only for a sheet that already has a reason, so a sheet without one does
  // not get the button.
  btnDesfazer.SetVisible(!TextoCampo(f, "CD_MOTIVO_FALTA").empty());
  ModoEdicao();
  pnNavegar.SetVisible(false);
  pgcPrincipal.SetActivePage(&tsCadastro);
  dblCD_MOTIVO_FALTA.SetFocus();
}

// Saves the sheet; an absence recorded (not an undo) frees or deletes the sheet's
// appointment in the same transaction.
bool TfrmFalta_Ficha::Grava(bool Estorno) {
  TdmVel& v = dmVel();
  TClientDataSet& f = v.cdsFicAte;
  // The reason is not required on an undo, because Estorna has just cleared it.
  if (!Estorno && TextoCampo(f, "CD_MOTIVO_FALTA").empty()) {
    Mensagem("Informe o motivo da falta!", 2);
    dblCD_MOTIVO_FALTA.SetFocus();
    return false;
  }
  if (f.State() == dsEdit || f.State() == dsInsert) {
    try {
      f.Post();
    } catch (const EAbort&) {
      return false;
    }
  }
  // Nothing changed counts as success. No update is sent then, so the appointment is not touched
  // either.
  if (f.ChangeCount() == 0) return true;
  const bool exclui = ExcluirAgendamento;
  // The effect is attached to the provider of cdsFicAte through this local object, so it must
  // still be in scope when GravaDados runs below. ExcluirAgendamento is copied to a local
  // beforehand, so the lambda holds a plain value and not the form.
  TEfeitoNaGravacao agenda(v.dspFicAte, [Estorno, exclui](TClientDataSet& delta, TUpdateKind kind) {
    // Only an updated sheet that records an absence reaches the appointment. An undo leaves AGENDA
    // as it stands: a deleted appointment is not recreated, nor is FLG_REALIZOU set back.
    if (Estorno || kind != ukModify) return;
    TParams p;
    auto atual = [&](const char* campo) {
      TField& c = delta.FieldByName(campo);
      // In the delta of a modified row, a field that did not change has an empty new value. The
      // unit and sheet number normally do not change, so without the fallback to the old value the
      // WHERE below would match no appointment.
      return c.NewValue().IsEmpty() ? c.OldValue() : c.NewValue();
    };
    p.CreateParam("CD_UNIDADE").SetValue(atual("CD_UNIDADE"));
    p.CreateParam("NFICHA").SetValue(atual("NFICHA"));
    ExecutaSQLComErro(exclui ? "DELETE FROM AGENDA WHERE CD_UNIDADE = :CD_UNIDADE AND NFICHA = :NFICHA"
                             : "UPDATE AGENDA SET FLG_REALIZOU = 'N' WHERE CD_UNIDADE = :CD_UNIDADE AND NFICHA = :NFICHA",
                      p);
  });
  // Starts as a failure so that only a completed GravaDados can bring it to 0. EAbort becomes
  // false here, while other exceptions go up to the caller.
  int erros = 1;
  try {
    erros = GravaDados({&f});
  } catch (const EAbort&) {
    erros = 1;
  }
  return erros == 0;
}

// Clears the absence; the post-consultation mark goes only when no procedure or
// production keeps the sheet processed.
void TfrmFalta_Ficha::Estorna() {
  TClientDataSet& f = dmVel().cdsFicAte;
  // btnExcluirClick arrives with the sheet merely open, so it has to enter edit mode here;
  // btnDesfazerClick arrives with it already in edit.
  if (f.State() == dsBrowse) f.Edit();
  f.FieldByName("CD_MOTIVO_FALTA").Clear();
  f.FieldByName("CONDUTA").Clear();
  if (!TemProducao(f.FieldByName("CD_UNIDADE").Value(), f.FieldByName("NFICHA").Value()))
    f.FieldByName("POSCONSULTA").Clear();
}

void TfrmFalta_Ficha::btnSalvarClick() {
  TClientDataSet& f = dmVel().cdsFicAte;
  if (!f.Active()) return;
  // Read before saving, because the search at the end reloads cdsFicAte and the number is needed
  // to find the row again.
  const Variant nficha = f.FieldByName("NFICHA").Value();
  // On a refusal the screen stays in edit mode, with no success message and no refresh.
  if (!Grava(estornando_)) return;
  estornando_ = false;
  ModoConsulta();
  btnDesfazer.SetVisible(false);
  // With an empty list there is no earlier search worth repeating, so the number goes into the
  // filter and the search below brings back just this sheet.
  if (!TemRegistros(cdsLista)) edNFicha.SetText(nficha.AsString());
  Mensagem("Registro salvo com sucesso!", 2);
  // Opened for one sheet: it closes only after a successful save.
  if (Tag != 0) {
    SetModalResult(mrOk);
    Close();
    return;
  }
  // Repeats the search and returns to the saved sheet. After an undo, a search by period no longer
  // includes it, and Locate then finds nothing.
  if (btnPesquisaClick() && TemRegistros(cdsLista)) cdsLista.Locate("NFICHA", nficha);
}

void TfrmFalta_Ficha::btnCancelarClick() {
  TClientDataSet& f = dmVel().cdsFicAte;
  if (f.Active() && (f.State() == dsEdit || f.State() == dsInsert)) f.Cancel();
  estornando_ = false;
  // Closes without setting mrOk, which btnSalvarClick does only after a successful save, so the
  // caller can tell the two apart.
  if (Tag != 0) {
    Close();
    return;
  }
  // The sheet being included may not be the one under the list cursor. Closing it and calling
  // cdsListaAfterScroll loads the sheet of the current row again.
  f.Close();
  pgcPrincipal.SetActivePage(&tsCadastro);
  ModoConsulta();
  btnDesfazer.SetVisible(false);
  if (cdsLista.Active()) {
    pnNavegar.SetVisible(TemRegistros(cdsLista));
    if (TemRegistros(cdsLista)) cdsListaAfterScroll();
  }
}

void TfrmFalta_Ficha::btnDesfazerClick() {
  TClientDataSet& f = dmVel().cdsFicAte;
  if (!f.Active() || (f.State() != dsEdit && f.State() != dsInsert)) return;
  if (MensagemConfirmacao("Deseja realmente estornar esta falta?", mtConfirmation, mbYesNo) != mrYes) return;
  Estorna();
  // Set before the save so that Grava skips the reason check and leaves the appointment alone;
  // btnSalvarClick clears it after a successful save.
  estornando_ = true;
  btnSalvarClick();
}

// Despite the button's name no sheet is deleted: the absence fields are cleared and the sheet is
// saved. The check reads the list row while Estorna changes cdsFicAte, so both must be on the same
// sheet, which cdsListaAfterScroll sees to as the cursor moves.
void TfrmFalta_Ficha::btnExcluirClick() {
  if (!PodeAgir(btnExcluir)) return;
  TClientDataSet& f = dmVel().cdsFicAte;
  if (!TemRegistros(f) || !TemRegistros(cdsLista)) {
    Mensagem("Nenhum registro foi selecionado!", 2);
    return;
  }
  if (MensagemConfirmacao("Deseja estornar esta falta?", mtConfirmation, mbYesNo) != mrYes) return;
  if (!PodeLancarFalta(TextoCampo(cdsLista, "POSCONSULTA"), TextoCampo(cdsLista, "CD_MOTIVO_FALTA"))) {
    Mensagem(kProducaoLancada, 2);
    return;
  }
  try {
    Estorna();
    // The list is refreshed only after a successful save; in a search by period the undone sheet
    // then disappears from it.
    if (Grava(true)) btnPesquisaClick();
  } catch (const EAbort&) {
    throw;
  } catch (const std::exception&) {
    // If the failure came before the post, the cleared fields are still only typed values and the
    // cancel restores them. After the post the state is no longer dsEdit, so nothing is cancelled.
    if (f.State() == dsEdit) f.Cancel();
    Mensagem("Impossível estornar lançamento!", 0);
  }
}

void TfrmFalta_Ficha::btnImprimirClick() {
  if (!TemRegistros(cdsLista)) {
    Mensagem("Não há nada para imprimir!", 0);
    return;
  }
  try {
    Tdm& d = dm();
    // The report reads the data module's own cdsLista, not the form's, so the rows on screen are
    // copied into it first. The pipeline fields are added only afterwards, when the dataset
    // already has its columns.
    d.cdsLista.Close();
    d.cdsLista.SetData(cdsLista.Data());
    TClasse_Base::AddFields_DBPipeline(d.ppLista);
    ImprimeRelatorioOrigem(repFaltas, "FA_FALTOSOS", "faltas", d.cdsLista);
  } catch (const EAbort&) {
    throw;
  } catch (const std::exception&) {
    Mensagem("Não há nada para imprimir!", 0);
  }
}

// Built-in layout of the printed list. Landscape A4 is 297 mm wide; less two margins of 10 that
// leaves 277, which the last column fills exactly (200 + 77). Header and detail items share the
// same x values, so a column has to be moved in both. The detail field names must exist in the
// SELECT of btnPesquisaClick, including its aliases MEDICO and DE_MOTIVO_FALTA.
std::string TfrmFalta_Ficha::TemplateFaltas() const {
  return R"({"format": "velantrio-report", "version": 1, "name": "repFaltas", "title": "Pacientes Faltosos",
  "page": {"paper": "A4", "orientation": "landscape", "margins": {"top": 10, "right": 10, "bottom": 10, "left": 10}},
  "font": {"family": "DejaVu Sans", "size": 8},
  "pipeline": "Lista",
  "bands": {
    "pageHeader": {"height": 26, "items": [
      {"type": "text", "pipeline": "CabUnidade", "field": "NOMEFANTASIA", "x": 0, "y": 0, "width": 277, "height": 6, "font": {"size": 11, "bold": true}},
      {"type": "label", "text": "Pacientes Faltosos", "x": 0, "y": 9, "width": 277, "height": 7, "align": "center", "font": {"size": 12, "bold": true}},
      {"type": "line", "x": 0, "y": 24, "width": 277, "pen": {"width": 0.4}}
    ]},
    "columnHeader": {"height": 6, "items": [
      {"type": "label", "text": "Ficha", "x": 0, "y": 0.5, "width": 16, "height": 4.5, "font": {"bold": true}},
      {"type": "label", "text": "Data", "x": 17, "y": 0.5, "width": 20, "height": 4.5, "font": {"bold": true}},
      {"type": "label", "text": "Hora", "x": 38, "y": 0.5, "width": 14, "height": 4.5, "font": {"bold": true}},
      {"type": "label", "text": "Paciente", "x": 53, "y": 0.5, "width": 80, "height": 4.5, "font": {"bold": true}},
      {"type": "label", "text": "Profissional", "x": 134, "y": 0.5, "width": 65, "height": 4.5, "font": {"bold": true}},
      {"type": "label", "text": "Motivo da Falta", "x": 200, "y": 0.5, "width": 77, "height": 4.5, "font": {"bold": true}}
    ]},
    "detail": {"height": 4.6, "items": [
      {"type": "text", "field": "NFICHA", "x": 0, "y": 0.3, "width": 16, "height": 4},
      {"type": "text", "field": "DATA", "format": "dd/mm/yyyy", "x": 17, "y": 0.3, "width": 20, "height": 4},
      {"type": "text", "field": "HORA", "x": 38, "y": 0.3, "width": 14, "height": 4},
      {"type": "text", "field": "NOME", "x": 53, "y": 0.3, "width": 80, "height": 4},
      {"type": "text", "field": "MEDICO", "x": 134, "y": 0.3, "width": 65, "height": 4},
      {"type": "text", "field": "DE_MOTIVO_FALTA", "x": 200, "y": 0.3, "width": 77, "height": 4}
    ]},
    "pageFooter": {"height": 7, "items": [
      {"type": "system", "var": "printDateTime", "text": "Impresso em ", "x": 0, "y": 1.5, "width": 80, "height": 4},
      {"type": "system", "var": "pageNofM", "x": 197, "y": 1.5, "width": 80, "height": 4, "align": "right"}
    ]}
  }
})";
}

}  // namespace vel
