/*
 * Lists attendance sheets and lets the user enter, change or reverse the procedures recorded after
 * one of them. A search fills cdsLista, and the current row's NFICHA drives AbreFicha, which loads
 * the sheet and its production rows into the shared datasets of dmVel. btnLancamentosClick puts
 * cdsPos in edit, and that state alone marks an entry as open. Saving and reversing pass cdsPos
 * and cdsEnf to GravaDados in one call, so the FLG_EXTENSAO mark travels with the rows it
 * describes. Tag decides whether the form goes back to the list or closes.
 */
#include "consultation/clinical/f_extensao.h"

#include "consultation/clinical/u_lista_pos_consulta.h"
#include "data/u_estados_tela.h"
#include "data/u_funcoes_data.h"
#include "data/u_grava_dados.h"
#include "data/u_mensagens.h"
#include "data/u_rotinas_dataset.h"
#include "data/utf8.h"
#include "frame/u_dm.h"
#include "frame/u_dm_velantrio.h"
#include "frame/u_escolhe_codigo.h"
#include "frame/u_funcoes_js.h"
#include "frame/u_leitura_dados.h"
#include "frame/u_mm.h"
#include "frame/u_registro_telas.h"
#include "frame/u_sessao_atual.h"
#include "model/u_classe_fichaatendimento.h"
#include "model/u_classe_producao.h"
#include "platform/core/datetime.h"
#include "platform/core/errors.h"
#include "platform/text/format.h"
#include "platform/ui/layout.h"
#include "platform/ui/session.h"
#include "frame/u_cores_ficha.h"

namespace vel {

TfrmExtensao& frmExtensao() { return SessionInstance<TfrmExtensao>(); }

namespace {

// Bounds hold left, top, width and height, so widening a filter means moving those to its right:
// edPaciente ends at 334 + 90 = 424 and its search button starts at 426. Several rows name
// controls that the base class declares.
constexpr TLayoutRow kLayout[] = {
    {.Name = "frmExtensao",
     .Bounds = {0, 0, 1100, 640},
     .Caption = ".: Extensão - Procedimentos realizados após o Atendimento"},
    {.Name = "chImprimir", .Parent = "pnRodape", .Bounds = {300, 10, 220, 22}, .Tag = 88},
    {.Name = "pnNavegar", .Parent = "pnRodape", .Bounds = {760, 4, 320, 34}},
    {.Name = "edPaciente", .Parent = "pnFiltros", .Bounds = {334, 2, 90, 56}},
    {.Name = "btnPesquisa_Paciente", .Parent = "pnFiltros", .Bounds = {426, 28, 26, 26}},
    {.Name = "edMedico", .Parent = "pnFiltros", .Bounds = {458, 2, 90, 56}, .Tag = 3},
    {.Name = "btnPesquisa_Medico", .Parent = "pnFiltros", .Bounds = {550, 28, 26, 26}},
    {.Name = "cbSituacao", .Parent = "pnFiltros", .Bounds = {582, 2, 170, 56}, .Tag = 3},
    {.Name = "btnPesquisa", .Parent = "pnFiltros", .Bounds = {760, 28, 110, 28}},
    {.Name = "lblDetalhes",
     .Parent = "tsCadastro",
     .Bounds = {8, 4, 400, 20},
     .Caption = "Detalhes da Extensão",
     .FontBold = true},
};

// After the sheet's header.
constexpr TLayoutRow kLayoutCadastro[] = {
    {.Name = "pgcCadastro", .Parent = "tsCadastro", .Bounds = {4, 144, 1080, 380}},
    {.Name = "tsProcedimentos", .Parent = "pgcCadastro", .Caption = ".: Procedimentos Realizados :."},
    {.Name = "pnBotoesProc", .Parent = "tsProcedimentos", .Align = alTop, .Height = 34},
    {.Name = "sbProc_Incluir", .Parent = "pnBotoesProc", .Bounds = {2, 3, 130, 28}, .Tag = 55},
    {.Name = "sbProc_Prof", .Parent = "pnBotoesProc", .Bounds = {135, 3, 150, 28}, .Tag = 55},
    {.Name = "sbProc_Espec", .Parent = "pnBotoesProc", .Bounds = {288, 3, 160, 28}, .Tag = 55},
    {.Name = "sbProc_Proc", .Parent = "pnBotoesProc", .Bounds = {451, 3, 160, 28}, .Tag = 55},
    {.Name = "sbProc_ServClassif", .Parent = "pnBotoesProc", .Bounds = {614, 3, 150, 28}, .Tag = 55},
    {.Name = "sbProc_Excluir", .Parent = "pnBotoesProc", .Bounds = {767, 3, 130, 28}, .Tag = 55},
    {.Name = "dbgProducao", .Parent = "tsProcedimentos", .Align = alClient, .Tag = 9},
    {.Name = "tsRelatos", .Parent = "pgcCadastro", .Caption = ".: Relatos e Observações :."},
    {.Name = "dbmCONDUTA", .Parent = "tsRelatos", .Bounds = {4, 4, 1060, 150}},
    {.Name = "dbmCONDUTA_EXTENSAO", .Parent = "tsRelatos", .Bounds = {4, 160, 1060, 150}},
};

constexpr TColumnRow kColunasLista[] = {
    {.Field = "FLG_EXTENSAO", .Title = "Ok", .Width = 34},
    {.Field = "POSCONSULTA", .Title = "Pós", .Width = 34},
    {.Field = "NFICHA", .Title = "Ficha", .Width = 70, .TitleAlignment = taRightJustify, .Alignment = taRightJustify},
    {.Field = "DATA", .Title = "Data", .Width = 90},
    {.Field = "HORA", .Title = "Hora", .Width = 70},
    {.Field = "NOME", .Title = "Paciente", .Width = 260},
    {.Field = "NMATRICULA", .Title = "Matrícula", .Width = 80},
    {.Field = "MEDICO", .Title = "Profissional", .Width = 220},
    {.Field = "USOMUN", .Title = "Uso Municipal", .Width = 100},
    {.Field = "DATANASCIMENTO", .Title = "Data Nascimento", .Width = 110},
};

// Three columns share the title "Descrição", so code must find a column by its Field; the
// constructor does so to lock the looked-up texts.
constexpr TColumnRow kColunasProducao[] = {
    {.Field = "CD_MEDICO", .Title = "Profissional", .Width = 80},
    {.Field = "MEDICO", .Title = "Nome", .Width = 200},
    {.Field = "CD_ESPEC", .Title = "Espec.", .Width = 50},
    {.Field = "CD_PROCED", .Title = "Procedimento", .Width = 100},
    {.Field = "PROCED", .Title = "Descrição", .Width = 240},
    {.Field = "CD_CID", .Title = "CID", .Width = 60},
    {.Field = "DESCRICAO", .Title = "Descrição", .Width = 160},
    {.Field = "CD_SERVICO", .Title = "Serviço", .Width = 60},
    {.Field = "CD_CLASS", .Title = "Classif.", .Width = 60},
    {.Field = "DE_CLASS", .Title = "Descrição", .Width = 160},
    {.Field = "JUSTIFICATIVA", .Title = "Observação", .Width = 200},
};

}  // namespace

// The layout comes first, then the data bindings, then the events. The production grid starts
// read-only and is unlocked by btnLancamentosClick alone.
TfrmExtensao::TfrmExtensao(TComponent* owner) : TfrmFichas_Unidade(owner, "frmExtensao") {
  EnfileiraBotoes(pnTopo, 6, {{&btnLancamentos, 110}, {&btnExcluir, 90}, {&btnImprimir, 90}});
  EnfileiraBotoes(pnRodape, 7, {{&btnSair, 90}, {&btnSalvar, 90}, {&btnCancelar, 90}});
  ApplyLayout(*this, kLayout);
  PoeCabecalho(dbeMEDICO, 26);
  ApplyLayout(*this, kLayoutCadastro);
  TdmVel& v = dmVel();
  dsPos.SetDataSet(&v.cdsPos);
  dsEnf.SetDataSet(&v.cdsEnf);
  edMedico.SetFieldLabel("Profissional");
  cbSituacao.SetFieldLabel("Situação");
  cbSituacao.SetStyle(csDropDownList);
  cbSituacao.SetItems({"Todas", "Somente Extendidas"});
  cbSituacao.SetItemIndex(0);
  LigaCabecalho(dsPos, dbeMEDICO);
  dbmCONDUTA.SetDataSource(&dsPos);
  dbmCONDUTA.SetDataField("CONDUTA");
  dbmCONDUTA.SetFieldLabel("Plano (Conduta Médica)");
  dbmCONDUTA_EXTENSAO.SetDataSource(&dsPos);
  dbmCONDUTA_EXTENSAO.SetDataField("CONDUTA_EXTENSAO");
  dbmCONDUTA_EXTENSAO.SetFieldLabel("Conduta na Extensão");

  AddColumns(dbgLista, kColunasLista);
  dbgLista.OnDrawColumnCell = [this](TDBGrid&, int, TColumn& col, TCellAttribs& a) {
    // The row colours go on first, so that the mark of the two flag columns is laid over them.
    PintaLinhaFicha(cdsLista, a);
    if (col.FieldName == "FLG_EXTENSAO" || col.FieldName == "POSCONSULTA")
      MarcaCelulaFicha(a, TextoCampo(cdsLista, col.FieldName) == "S");
  };
  dbgLista.OnDblClick = [this](TComponent&) {
    if (TemRegistros(cdsLista)) btnLancamentosClick();
  };

  dbgProducao.SetDataSource(&dsEnf);
  dbgProducao.SetPaging(false);
  dbgProducao.SetOptions(dgTitles | dgColumnResize | dgRowLines | dgEditing);
  dbgProducao.SetReadOnly(true);
  AddColumns(dbgProducao, kColunasProducao);
  // These columns show texts that belong to the codes beside them, so they stay locked even while
  // the grid accepts typing.
  for (const char* f : {"MEDICO", "PROCED", "DESCRICAO", "DE_CLASS"})
    if (TColumn* c = dbgProducao.ColumnByField(f)) c->ReadOnly = true;
  ConfiguraEventosGrid(dbgProducao);
  // The grid helper gets Editando as a callback, so it asks for the state at the moment of use
  // instead of keeping a copy. The buttons are passed in another order than they have on
  // pnBotoesProc.
  GradeProducao.Liga(dbgProducao, v.cdsEnf,
                     {&sbProc_Incluir, &sbProc_Proc, &sbProc_Excluir, &sbProc_Espec, &sbProc_Prof, &sbProc_ServClassif},
                     [this] { return Editando(); });

  btnPesquisa_Medico.OnClick = [this](TComponent&) { EscolheProfissional(edMedico); };
  btnLancamentos.OnClick = [this](TComponent&) { btnLancamentosClick(); };
  btnExcluir.OnClick = [this](TComponent&) { btnExcluirClick(); };
  btnImprimir.OnClick = [this](TComponent&) { btnImprimirClick(); };
  OnShow = Handler(this, &TfrmExtensao::UniFormShow);
  // The datasets belong to dmVel and outlive the form, so a pending edit has to be cancelled here
  // before caFree releases the form.
  OnClose = [this](TForm&, TCloseAction& a) {
    FechaFicha();
    a = caFree;
  };
}

// AbreFicha leaves OrigemEnf at 'P' in the shared module; other users of cdsEnf must find 'C'
// again once this form is gone.
TfrmExtensao::~TfrmExtensao() { dmVel().OrigemEnf = 'C'; }

// Looks at cdsPos only: a grid row in edit in cdsEnf doesn't count as an open entry by itself.
bool TfrmExtensao::Editando() const { return EmEdicao(dmVel().cdsPos); }

void TfrmExtensao::LimpaFiltros() {
  edMedico.SetText({});
  cbSituacao.SetItemIndex(0);
}

// With Tag 0 the period is preset to today and the user starts the search. Tag 1 searches first;
// any other value goes on with the list as it stands. Both then open the entry directly, provided
// btnLancamentos is visible.
void TfrmExtensao::UniFormShow() {
  MostraLista("Ate_Extensao");
  Permite_Imprimir = ParametrosMunicipio({"FLG_FAP_FORA_CONSULTORIO"})[0] == "S";
  if (Tag == 0) {
    edData1.SetText(FormatDateTime("dd/mm/yyyy", Date()));
    edData2.SetText(FormatDateTime("dd/mm/yyyy", Date()));
    edNFicha.SetFocus();
    return;
  }
  if (Tag == 1) btnPesquisaClick();
  if (btnLancamentos.Visible()) {
    tsVisualizar.SetTabVisible(false);
    btnLancamentosClick();
  }
}

void TfrmExtensao::btnPesquisaClick() {
  TFiltroPosConsulta f;
  f.Unidade = UnidadeAtualSessao();
  if (!LeNumeroOuPeriodo(edNFicha, edData1, edData2, f)) return;
  // A sheet number overrides the other filters: with one typed, patient, professional and
  // situation are not even read, so a leftover filter can't hide the sheet.
  if (f.Ficha.empty()) {
    f.Paciente = Trim(edPaciente.Text());
    f.Medico = Trim(edMedico.Text());
    f.Situacao = cbSituacao.ItemIndex();
  }
  const TPesquisaFichas p = PesquisaExtensao(f);
  Relista(p.SQL, p.Parametros, false);
  // Called directly so that the counter and the sheet datasets match the new list, including the
  // "0/0" of an empty one.
  cdsListaAfterScroll();
}

// The full record (new rows take its data and origin 'P'), the view and its
// extension rows.
void TfrmExtensao::AbreFicha() {
  TdmVel& v = dmVel();
  const Variant u(UnidadeAtualSessao()), n = cdsLista.FieldByName("NFICHA").Value();
  AbreConsulta(v.cdsRet, TFichaatendimento.Get_SQL(18), {{"CD_UNIDADE", u}, {"NFICHA", n}});
  AbreConsulta(v.cdsPos, TFichaatendimento.Get_SQL(2), {{"CD_UNIDADE", u}, {"NFICHA", n}});
  // Must be set before cdsEnf is used, because new rows take their origin from it.
  v.OrigemEnf = 'P';
  AbreConsulta(v.cdsEnf, TProducao.Get_SQL(8), {{"CD_UNIDADE", u}, {"NFICHA", n}});
}

void TfrmExtensao::FechaFicha() {
  TdmVel& v = dmVel();
  for (TClientDataSet* c : {&v.cdsRet, &v.cdsPos, &v.cdsEnf}) {
    if (EmEdicao(*c)) c->Cancel();
    c->Close();
  }
}

// Each row change costs three queries through AbreFicha; an empty list stops before them, as there
// is no NFICHA to read.
void TfrmExtensao::cdsListaAfterScroll() {
  if (!TemRegistros(cdsLista)) {
    lblRegistro.SetCaption("0/0");
    return;
  }
  ContadorRegistros(cdsLista, lblRegistro);
  AbreFicha();
}

void TfrmExtensao::btnLancamentosClick() {
  if (!TemRegistros(cdsLista)) {
    Mensagem("Nenhum registro foi selecionado!", 2);
    return;
  }
  try {
    // The sheet is normally open already from the scroll, so it is read again only when cdsPos
    // holds no row.
    if (!TemRegistros(dmVel().cdsPos)) AbreFicha();
    // Edit comes before any change to the screen: if it throws, the form remains in consultation
    // mode and only the message appears.
    dmVel().cdsPos.Edit();
    ModoEdicao();
    dbgProducao.SetReadOnly(false);
    pnNavegar.SetVisible(false);
    pgcPrincipal.SetActivePage(&tsCadastro);
    pgcCadastro.SetActivePage(&tsProcedimentos);
    dbgProducao.SetFocus();
  } catch (const std::exception&) {
    Mensagem("Impossivel alterar registro!", 0);
  }
}

// Runs in a fixed order: post the grid row, work out the flag, confirm an empty entry, post the
// sheet, write both datasets. Every early return leaves the entry open for correction.
void TfrmExtensao::btnSalvarClick() {
  if (!Editando()) return;
  TdmVel& v = dmVel();
  TClientDataSet& pos = v.cdsPos;
  TClientDataSet& enf = v.cdsEnf;
  try {
    // A row still being typed must be posted first, otherwise the emptiness test and the write
    // below would not count it.
    if (EmEdicao(enf)) enf.Post();
  } catch (const std::exception&) {
    return;  // the row's own check told why
  }
  // The flag is worked out again at each save. Two rows give "S"; no rows but a text in
  // CONDUTA_EXTENSAO also give "S"; no rows and no text clear the field to null.
  if (!enf.IsEmpty()) {
    pos.FieldByName("FLG_EXTENSAO").SetAsString("S");
  } else {
    if (TextoCampo(pos, "CONDUTA_EXTENSAO").empty()) pos.FieldByName("FLG_EXTENSAO").Clear();
    else pos.FieldByName("FLG_EXTENSAO").SetAsString("S");
    // Asked even when the text alone justifies the flag. On "No", cdsPos stays in edit with the
    // flag already assigned, which does no harm since the next save sets it anew.
    if (MensagemConfirmacao("Não foi lançado nenhum procedimento. Deseja continuar mesmo assim?", mtConfirmation, mbYesNo) !=
        mrYes) {
      dbgProducao.SetFocus();
      return;
    }
  }
  // Kept now because the search further down rebuilds cdsLista and loses its position.
  const Variant ficha = cdsLista.FieldByName("NFICHA").Value();
  pos.Post();
  int erros = 0;
  // GravaDados can fail by returning a count or by throwing; the catch turns the second into the
  // first, leaving one failure path below.
  try {
    erros = GravaDados({&pos, &enf});
  } catch (const std::exception& e) {
    Mensagem(e.what(), 1);
    erros = 1;
  }
  if (erros > 0) {
    // Nothing was written: the entry stays open with what was typed.
    if (TemRegistros(pos) && !Editando()) pos.Edit();
    return;
  }
  ModoConsulta();
  dbgProducao.SetReadOnly(true);
  // Printing reads the current row of cdsLista, so it has to happen before the form closes or the
  // list is searched again.
  if (chImprimir.Checked()) btnImprimirClick();
  Mensagem("Registro salvo com sucesso!", 2);
  if (Tag != 0) {
    Close();
    return;
  }
  pgcPrincipal.SetActivePage(&tsVisualizar);
  btnPesquisaClick();
  if (cdsLista.Active()) cdsLista.Locate("NFICHA", ficha);
}

// Opened with a Tag, the form just closes and OnClose discards the entry. From the menu, the edits
// are dropped and the same sheet is read again, so the datasets show stored values.
void TfrmExtensao::btnCancelarClick() {
  if (Tag != 0) {
    Close();
    return;
  }
  FechaFicha();
  ModoConsulta();
  dbgProducao.SetReadOnly(true);
  pgcPrincipal.SetActivePage(&tsVisualizar);
  pnNavegar.SetVisible(TemRegistros(cdsLista));
  if (TemRegistros(cdsLista)) AbreFicha();
}

// Reverses an extension by deleting its production rows and clearing the flag. The check uses the
// list row, so a sheet whose FLG_EXTENSAO isn't "S" is refused before anything is opened.
void TfrmExtensao::btnExcluirClick() {
  if (Editando()) return;
  if (!TemRegistros(cdsLista)) {
    Mensagem("Nenhum registro foi selecionado!", 2);
    return;
  }
  if (TextoCampo(cdsLista, "FLG_EXTENSAO") != "S") {
    Mensagem("Primeiro localize uma ficha de atendimento com lançamentos!", 2);
    return;
  }
  if (MensagemConfirmacao("Deseja estornar a Extensão desta ficha de atendimento?", mtConfirmation, mbYesNo) != mrYes)
    return;
  TdmVel& v = dmVel();
  try {
    // Reopened so that the deletion works on the rows now stored, not on those read when the list
    // was scrolled.
    AbreFicha();
    TClientDataSet& enf = v.cdsEnf;
    // Each deletion shortens the dataset, so the loop returns to the first row until none is left:
    // three rows take three passes.
    while (!enf.IsEmpty()) {
      enf.First();
      enf.Delete();
    }
    v.cdsPos.Edit();
    v.cdsPos.FieldByName("FLG_EXTENSAO").Clear();
    v.cdsPos.Post();
    if (GravaDados({&enf, &v.cdsPos}) > 0) {
      // The deletions were made only in the local datasets, so reading the sheet again brings the
      // rows and the flag back on screen.
      AbreFicha();
      return;
    }
  } catch (const std::exception&) {
    Mensagem("Impossível excluir este registro!", 0);
    return;
  }
  btnPesquisaClick();
}

void TfrmExtensao::btnImprimirClick() {
  if (!TemRegistros(cdsLista)) {
    Mensagem("Primeiro localize a ficha de atendimento!", 2);
    return;
  }
  ImprimeFichaListada(cdsLista, Permite_Imprimir, true);
}

// Blocked during an entry because cdsListaAfterScroll reopens the shared datasets, which would
// take the unsaved sheet away.
void TfrmExtensao::Navega(int Para) {
  if (Editando()) return;
  NavegaRegistro(cdsLista, Para);
}

}  // namespace vel
