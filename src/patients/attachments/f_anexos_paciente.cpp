/*
 * Lists attached documents and lets the user view, add, change and delete them. Moving in cdsLista
 * loads that row's document and file into the session's cdsAnexo and cdsImagem, and MostraArquivo
 * then publishes the bytes and shows them. Edits work on those two datasets, not on the list, and
 * GravaDados sends both together; after a successful save or delete the list is read again. Estado
 * switches the screen between viewing and editing, and has to follow each start and end of an
 * edit. The patient number must be in edPaciente before the form is shown.
 */
#include "patients/attachments/f_anexos_paciente.h"

#include <filesystem>
#include <fstream>

#include "data/u_estados_tela.h"
#include "data/u_grava_dados.h"
#include "data/u_log_servidor.h"
#include "data/u_mensagens.h"
#include "data/u_rotinas_dataset.h"
#include "data/utf8.h"
#include "frame/u_dm.h"
#include "frame/u_dm_lista.h"
#include "frame/u_funcoes_js.h"
#include "frame/u_registro_telas.h"
#include "model/u_classe_anexos.h"
#include "model/u_classe_cadsocial.h"
#include "model/u_classe_documento_anexo.h"
#include "model/u_classe_tipo_anexo.h"
#include "patients/attachments/u_arquivo_anexo.h"
#include "platform/ui/layout.h"
#include "platform/ui/session.h"

namespace vel {

TfrmAnexos_Paciente& frmAnexos_Paciente() { return SessionInstance<TfrmAnexos_Paciente>(); }

namespace {

constexpr TLayoutRow kLayout[] = {
    {.Name = "frmAnexos_Paciente", .Bounds = {0, 0, 900, 600}, .Caption = ".: Documentos em Anexo"},
    {.Name = "pnTopo", .Align = alTop, .Height = 40},
    {.Name = "btnIncluir", .Parent = "pnTopo", .Bounds = {5, 6, 90, 28}},
    {.Name = "btnAlterar", .Parent = "pnTopo", .Bounds = {98, 6, 90, 28}},
    {.Name = "btnExcluir", .Parent = "pnTopo", .Bounds = {191, 6, 90, 28}},
    {.Name = "pnRodape", .Align = alBottom, .Height = 40},
    {.Name = "btnSalvar", .Parent = "pnRodape", .Bounds = {5, 6, 90, 28}, .ScreenMask = "Aguarde ..."},
    {.Name = "btnCancelar", .Parent = "pnRodape", .Bounds = {98, 6, 90, 28}},
    {.Name = "btnSair", .Parent = "pnRodape", .Bounds = {191, 6, 90, 28}, .Tag = 88},
    {.Name = "pnNavegar", .Parent = "pnRodape", .Bounds = {560, 4, 330, 32}},
    {.Name = "btnPrimeiro", .Parent = "pnNavegar", .Bounds = {0, 2, 40, 28}, .Tag = 88},
    {.Name = "btnAnterior", .Parent = "pnNavegar", .Bounds = {42, 2, 40, 28}, .Tag = 88},
    {.Name = "lblRegistro", .Parent = "pnNavegar", .Bounds = {86, 8, 150, 17}},
    {.Name = "btnProximo", .Parent = "pnNavegar", .Bounds = {240, 2, 40, 28}, .Tag = 88},
    {.Name = "btnUltimo", .Parent = "pnNavegar", .Bounds = {282, 2, 40, 28}, .Tag = 88},
    {.Name = "pgcPrincipal", .Align = alClient},
    {.Name = "tsCadastro", .Parent = "pgcPrincipal"},
    {.Name = "tsVisualizar", .Parent = "pgcPrincipal"},
    {.Name = "lblPaciente", .Parent = "tsVisualizar", .Bounds = {8, 6, 100, 17}},
    {.Name = "edPaciente", .Parent = "tsVisualizar", .Bounds = {8, 24, 90, 24}, .Tag = 1},
    {.Name = "edNome", .Parent = "tsVisualizar", .Bounds = {102, 24, 500, 24}, .Tag = 1},
    {.Name = "dbgLista", .Parent = "tsVisualizar", .Bounds = {8, 56, 870, 400}},
    {.Name = "lblTipo", .Parent = "tsCadastro", .Bounds = {8, 6, 200, 17}},
    {.Name = "dblID_TIPO_ANEXO", .Parent = "tsCadastro", .Bounds = {8, 24, 360, 24}},
    {.Name = "btnBusca_Novo_TipoDocumento",
     .Parent = "tsCadastro",
     .Bounds = {372, 24, 26, 24},
     .Hint = "Adicionar um tipo de documento à lista"},
    {.Name = "lblObservacao", .Parent = "tsCadastro", .Bounds = {408, 6, 200, 17}},
    {.Name = "dbeOBSERVACAO", .Parent = "tsCadastro", .Bounds = {408, 24, 470, 24}},
    {.Name = "btnCarregar", .Parent = "tsCadastro", .Bounds = {8, 56, 110, 28}, .Tag = 55},
    {.Name = "btnLimpar", .Parent = "tsCadastro", .Bounds = {122, 56, 90, 28}, .Tag = 55},
    {.Name = "dbxCENTRALIZAR", .Parent = "tsCadastro", .Bounds = {230, 62, 120, 20}, .Caption = "Centralizar"},
    {.Name = "dbxAJUSTAR", .Parent = "tsCadastro", .Bounds = {354, 62, 120, 20}, .Caption = "Ajustar"},
    {.Name = "pgcArquivo", .Parent = "tsCadastro", .Bounds = {8, 92, 870, 370}},
    {.Name = "tsImagem", .Parent = "pgcArquivo"},
    {.Name = "tsPDF", .Parent = "pgcArquivo"},
    {.Name = "dbiANEXO", .Parent = "tsImagem", .Align = alClient},
    {.Name = "fmeAnexo", .Parent = "tsPDF", .Align = alClient},
};

constexpr TColumnRow kColunas[] = {
    {.Field = "ID_ANEXO", .Title = "Código", .Width = 70, .TitleAlignment = taRightJustify, .Alignment = taRightJustify},
    {.Field = "DE_TIPO_ANEXO", .Title = "Tipo de Documento", .Width = 260},
    {.Field = "OBSERVACAO", .Title = "Observação", .Width = 480},
};

// Runs a query with at most one parameter on a dataset that may still be open: it is closed first,
// because the command is replaced. Leaving param null is meant for queries that take none. Rows
// and unsent changes held by the dataset are lost.
void Abre(TClientDataSet& cds, const std::string& sql, const char* param = nullptr, const Variant& valor = {}) {
  cds.Close();
  cds.SetCommandText(sql);
  if (param) cds.Params.ParamByName(param).SetValue(valor);
  cds.Open();
}

// Fills the session's list of types behind the lookup combo, when the screen is shown and again
// after the type register closes.
void CarregaTipos() {
  TdmLista& l = dmLista();
  TUniClientDataSet& g = dm().cdsGet_Data;
  l.cdsLisTipAnex.Close();
  g.Close();
  g.SetCommandText(TTipo_anexo.Get_SQL(0));
  g.OpenSetDataTo(l.cdsLisTipAnex);
  g.Close();
}

}  // namespace

TfrmAnexos_Paciente::TfrmAnexos_Paciente(TComponent* owner) : TForm(owner, "frmAnexos_Paciente") {
  ApplyLayout(*this, kLayout);
  Tdm& d = dm();
  dsLista.SetDataSet(&cdsLista);
  // The list serves only to pick a row: with AutoEdit off and the grid read-only, changes have to
  // go through the edit page.
  dsLista.AutoEdit = false;
  dsAnexo.SetDataSet(&d.cdsAnexo);
  dsImagem.SetDataSet(&d.cdsImagem);
  dbgLista.SetDataSource(&dsLista);
  dbgLista.SetReadOnly(true);
  dbgLista.SetOptions(dgTitles | dgRowSelect | dgColumnResize | dgRowLines);
  AddColumns(dbgLista, kColunas);
  // Changing the page is enough, because the move to the row has already loaded its document
  // through AfterScroll.
  dbgLista.OnDblClick = [this](TComponent&) { pgcPrincipal.SetActivePage(&tsCadastro); };
  cdsLista.AfterScroll = [this](TDataSet&) { cdsListaAfterScroll(); };
  edNome.SetReadOnly(true);
  edPaciente.SetReadOnly(true);
  dblID_TIPO_ANEXO.SetDataSource(&dsAnexo);
  dblID_TIPO_ANEXO.SetDataField("ID_TIPO_ANEXO");
  dblID_TIPO_ANEXO.SetListSource(&dmLista().dsLisTipAnex);
  dblID_TIPO_ANEXO.KeyField = "ID_TIPO_ANEXO";
  dblID_TIPO_ANEXO.ListField = "DE_TIPO_ANEXO";
  dblID_TIPO_ANEXO.SetStyle(csDropDownList);
  dbeOBSERVACAO.SetDataSource(&dsAnexo);
  dbeOBSERVACAO.SetDataField("OBSERVACAO");
  for (TDBCheckBox* x : {&dbxCENTRALIZAR, &dbxAJUSTAR}) {
    x->SetDataSource(&dsImagem);
    // The field is the control's name without its first three letters: "dbxAJUSTAR" is bound to
    // "AJUSTAR". Renaming a box therefore changes its binding.
    x->SetDataField(x->Name().substr(3));
    x->ValueChecked = "S";
    x->ValueUnchecked = "N";
    // MostraArquivo reads both options from the file row, so a change in a box is shown by drawing
    // the file again.
    x->OnChange = [this](TComponent&) { MostraArquivo(); };
  }
  pgcArquivo.SetShowTabs(false);
  btnCarregar.SetCaption("Carregar");
  btnCarregar.SetMaxFileSize(kMaxAnexo);
  btnCarregar.SetAccept(".jpg,.jpeg,.png,.pdf");
  btnCarregar.SetTexts("Efetuando Upload", "O arquivo é maior que o permitido (5.120.000 bytes)!");
  btnCarregar.OnCompleted = [this](TFileUpload&, const std::string& nome, const std::string& caminho) {
    ArquivoCarregado(nome, caminho);
  };
  btnCarregar.OnError = [](TFileUpload&, const std::string& motivo) {
    LogServidor("Anexos, upload recusado: " + motivo);
    Mensagem("Erro ao efetuar o upload.", 1);
  };
  btnIncluir.OnClick = Handler(this, &TfrmAnexos_Paciente::btnIncluirClick);
  btnAlterar.OnClick = Handler(this, &TfrmAnexos_Paciente::btnAlterarClick);
  btnExcluir.OnClick = Handler(this, &TfrmAnexos_Paciente::btnExcluirClick);
  btnSalvar.OnClick = Handler(this, &TfrmAnexos_Paciente::btnSalvarClick);
  btnCancelar.OnClick = Handler(this, &TfrmAnexos_Paciente::btnCancelarClick);
  btnLimpar.OnClick = Handler(this, &TfrmAnexos_Paciente::btnLimparClick);
  btnBusca_Novo_TipoDocumento.OnClick = Handler(this, &TfrmAnexos_Paciente::btnBusca_Novo_TipoDocumentoClick);
  btnSair.OnClick = [this](TComponent&) { Close(); };
  // Builds a click handler around one movement and ignores the click while the list is closed or
  // empty. The movement is captured by value because the handler outlives the constructor.
  auto navega = [this](auto mover) {
    return [this, mover](TComponent&) {
      if (cdsLista.Active() && !cdsLista.IsEmpty()) mover(cdsLista);
    };
  };
  btnPrimeiro.OnClick = navega([](TDataSet& ds) { ds.First(); });
  btnAnterior.OnClick = navega([](TDataSet& ds) { ds.Prior(); });
  btnProximo.OnClick = navega([](TDataSet& ds) { ds.Next(); });
  btnUltimo.OnClick = navega([](TDataSet& ds) { ds.Last(); });
  OnShow = [this](TForm&) { UniFormShow(); };
  OnClose = [](TForm&, TCloseAction& a) { a = caFree; };
}

void TfrmAnexos_Paciente::UniFormShow() {
  ConfiguraFormulario(*this, "Cad_Anexos_Paciente");
  // The panel starts hidden and is shown by CarregarLista only when there are rows, so it stays
  // hidden if the patient number is refused.
  pnNavegar.SetVisible(false);
  pgcPrincipal.SetActivePage(&tsVisualizar);
  CarregaTipos();
  // The viewing state is set before the list is loaded, because CarregarLista decides last whether
  // the navigation panel is visible.
  Estado(false);
  CarregarLista();
}

void TfrmAnexos_Paciente::Estado(bool edicao) {
  if (edicao) ModoEdicao(*this);
  else ModoConsulta(*this);
  // The patient fields tell whose documents are listed, so they are made read-only again after
  // either mode has set the controls.
  edPaciente.SetReadOnly(true);
  edNome.SetReadOnly(true);
  btnCarregar.SetEnabled(edicao);  // the upload is not a button the screen states know
  // Moving in the list reopens cdsAnexo and cdsImagem, which would discard the row being edited,
  // so the navigation panel goes away. It is not shown again here: CarregarLista and
  // btnCancelarClick do that.
  if (edicao) pnNavegar.SetVisible(false);
}

void TfrmAnexos_Paciente::CarregarLista() {
  Tdm& d = dm();
  const std::string codigo = Trim(edPaciente.Text());
  TUniClientDataSet& g = d.cdsGet_Data;
  if (!codigo.empty()) {
    int64_t n = 0;
    bool existe = false;
    // The number has to parse and also be found by the query. A text such as "12A" skips the query
    // and ends in the same message as an unknown number.
    if (TryStrToInt64(codigo, n)) {
      TClientDataSet& v = d.cdsGet_Values;
      Abre(v, TCadsocial.Get_SQL(24), "NMATRICULA", Variant(static_cast<int>(n)));
      existe = !v.IsEmpty();
      v.Close();
    }
    if (!existe) {
      Mensagem("Número de matrícula inválido!", 1);
      edPaciente.SetFocus();
      // On a refused number the list and the loaded document are left untouched.
      return;
    }
    // The position is taken while the old list is still open and put back after the reload, so
    // that a refresh does not send the user to the top.
    const int posicao = GuardaPosicao(cdsLista);
    g.Close();
    g.SetCommandText(TDocumento_anexo.Get_SQL(3));
    g.Params.ParamByName("NMATRICULA").SetAsInteger(static_cast<int>(n));
    cdsLista.Close();
    // The order by type is only a default; an order already set on the list survives the reload.
    if (cdsLista.IndexFieldNames().empty()) cdsLista.SetIndexFieldNames("DE_TIPO_ANEXO");
    g.OpenSetDataTo(cdsLista);
    g.Close();
    RestauraPosicao(cdsLista, posicao);
  } else {
    // With a blank patient number a query without that parameter is used, and the position is not
    // kept.
    g.Close();
    g.SetCommandText(TDocumento_anexo.Get_SQL(0));
    cdsLista.Close();
    if (cdsLista.IndexFieldNames().empty()) cdsLista.SetIndexFieldNames("DE_TIPO_ANEXO");
    g.OpenSetDataTo(cdsLista);
    g.Close();
  }
  pnNavegar.SetVisible(!cdsLista.IsEmpty());
  // The direct call loads the document of the current row whether or not filling the list has
  // raised AfterScroll.
  if (!cdsLista.IsEmpty()) cdsListaAfterScroll();
  else {
    // With no rows, both datasets are closed so that the last document shown does not remain
    // available for changing or deleting.
    d.cdsAnexo.Close();
    d.cdsImagem.Close();
    MostraArquivo();
  }
}

void TfrmAnexos_Paciente::cdsListaAfterScroll() {
  // This serves both the event and direct calls; without a row there is no ID_ANEXO to load.
  if (!cdsLista.Active() || cdsLista.IsEmpty()) return;
  ContadorRegistros(cdsLista, lblRegistro);
  Tdm& d = dm();
  const Variant id = cdsLista.FieldByName("ID_ANEXO").Value();
  // Document and file are separate rows tied by ID_ANEXO. They are replaced together, so the
  // picture on screen belongs to the document beside it.
  Abre(d.cdsAnexo, TDocumento_anexo.Get_SQL(2), "ID_ANEXO", id);
  Abre(d.cdsImagem, TAnexos.Get_SQL(2), "ID_ANEXO", id);
  MostraArquivo();
}

// The file of the current document in its page: published under a name of its own
// in the session's cache folder, served to this session only.
void TfrmAnexos_Paciente::MostraArquivo() {
  Tdm& d = dm();
  std::string bytes;
  if (d.cdsImagem.Active() && !d.cdsImagem.IsEmpty()) {
    const TField& f = d.cdsImagem.FieldByName("ANEXO");
    if (!f.IsNull()) bytes = f.AsString();
  }
  // The flag is on the document row, so the page is chosen even when there is no file; a document
  // with no flag gets the picture page.
  const bool pdf = TextoCampo(d.cdsAnexo, "FLAG_DIGITAL") == "P";
  pgcArquivo.SetActivePage(pdf ? &tsPDF : &tsImagem);
  // Both viewers are cleared, whichever page is active, so neither keeps the file of the row left
  // behind.
  if (bytes.empty()) {
    dbiANEXO.SetUrl({});
    fmeAnexo.SetURL({});
    fmeAnexo.SetVisible(false);
    return;
  }
  // Scrolling, inserting and saving all pass through here, so an exception while publishing is
  // logged and hides the frame instead of interrupting them.
  try {
    Session& s = Session::Current();
    const std::string nome = NomeAnexoSessao(pdf ? ".pdf" : ".jpg");
    // The temporary stream closes at the end of the statement, so the file is complete before its
    // URL is given to a viewer.
    std::ofstream(std::filesystem::path(s.CacheFolder()) / nome, std::ios::binary) << bytes;
    if (pdf) {
      fmeAnexo.SetVisible(true);
      fmeAnexo.SetURL(s.CacheUrl(nome));
    } else {
      dbiANEXO.SetUrl(s.CacheUrl(nome));
      dbiANEXO.SetStretch(TextoCampo(d.cdsImagem, "AJUSTAR") == "S");
      dbiANEXO.SetProportional(TextoCampo(d.cdsImagem, "CENTRALIZAR") == "S");
    }
  } catch (const std::exception& e) {
    LogServidor(std::string("Anexos, mostrar: ") + e.what());
    fmeAnexo.SetVisible(false);
  }
}

void TfrmAnexos_Paciente::ArquivoCarregado(const std::string& Nome, const std::string& Caminho) {
  Tdm& d = dm();
  TClientDataSet& doc = d.cdsAnexo;
  TClientDataSet& arq = d.cdsImagem;
  // A file is taken only while the document row is being edited or inserted; in viewing state the
  // upload is ignored.
  if (!EmEdicao(doc)) return;
  pgcArquivo.SetActivePage(&tsImagem);
  // Cleared before loading, so the member holds a path only for a file accepted as a picture or a
  // PDF.
  _ArquivoUpload.clear();
  const TTipoArquivoAnexo tipo = CarregaArquivoAnexo(doc, arq, Nome, Caminho);
  if (tipo != TTipoArquivoAnexo::Imagem && tipo != TTipoArquivoAnexo::Pdf) return;
  _ArquivoUpload = Caminho;
  MostraArquivo();
}

void TfrmAnexos_Paciente::btnIncluirClick() {
  try {
    Tdm& d = dm();
    Abre(d.cdsAnexo, TDocumento_anexo.Get_SQL(1));
    // The file dataset is reopened but gets no row here, so the file of the document viewed before
    // is gone when MostraArquivo runs below.
    Abre(d.cdsImagem, TAnexos.Get_SQL(1));
    d.cdsAnexo.Append();
    // When edPaciente is blank or not a number, NMATRICULA is left unset on the new row.
    if (int64_t n = 0; TryStrToInt64(Trim(edPaciente.Text()), n))
      d.cdsAnexo.FieldByName("NMATRICULA").SetAsInteger(static_cast<int>(n));
    // The screen changes to editing only after the append has worked, so an exception in the steps
    // above leaves it in viewing state.
    Estado(true);
    pgcPrincipal.SetActivePage(&tsCadastro);
    MostraArquivo();
    dblID_TIPO_ANEXO.SetFocus();
  } catch (const std::exception& e) {
    LogServidor(std::string("Anexos, incluir: ") + e.what());
    Mensagem("Impossível incluir registro!", 0);
  }
}

void TfrmAnexos_Paciente::btnAlterarClick() {
  Tdm& d = dm();
  if (!d.cdsAnexo.Active() || d.cdsAnexo.IsEmpty()) {
    Mensagem("Nenhum registro foi selecionado!", 2);
    return;
  }
  try {
    d.cdsAnexo.Edit();
    // As with a new document, this comes after Edit, so a refused edit does not leave the controls
    // open.
    Estado(true);
    pgcPrincipal.SetActivePage(&tsCadastro);
    dblID_TIPO_ANEXO.SetFocus();
  } catch (const std::exception& e) {
    LogServidor(std::string("Anexos, alterar: ") + e.what());
    Mensagem("Impossivel alterar registro!", 0);
  }
}

void TfrmAnexos_Paciente::btnExcluirClick() {
  Tdm& d = dm();
  if (!d.cdsAnexo.Active() || d.cdsAnexo.IsEmpty()) {
    Mensagem("Nenhum registro foi selecionado!", 2);
    return;
  }
  if (MensagemConfirmacao("Deseja excluir o documento anexado " + TextoCampo(d.cdsAnexo, "ID_ANEXO") + " ?", mtConfirmation,
                          mbYesNo) != mrYes)
    return;
  try {
    d.cdsAnexo.Delete();
    // A document can exist without a file row, because btnSalvarClick removes one that has no
    // content.
    if (d.cdsImagem.Active() && !d.cdsImagem.IsEmpty()) d.cdsImagem.Delete();
    // Document and file in one transaction over both databases.
    if (GravaDados({&d.cdsAnexo, &d.cdsImagem}) == 0) CarregarLista();
  } catch (const std::exception& e) {
    LogServidor(std::string("Anexos, excluir: ") + e.what());
    Mensagem("Impossível excluir este registro!", 0);
  }
}

void TfrmAnexos_Paciente::btnLimparClick() {
  Tdm& d = dm();
  TClientDataSet& arq = d.cdsImagem;
  // The file is emptied whatever state its row is in.
  if (arq.Active() && !arq.IsEmpty()) {
    if (!EmEdicao(arq)) arq.Edit();
    // Only the content is nulled. The row goes when btnSalvarClick finds it null, and until then
    // the stored file can be had back by loading the record again, as btnCancelarClick does.
    arq.FieldByName("ANEXO").Clear();
    arq.Post();
  }
  fmeAnexo.SetVisible(false);
  MostraArquivo();
}

void TfrmAnexos_Paciente::btnSalvarClick() {
  Tdm& d = dm();
  TClientDataSet& doc = d.cdsAnexo;
  TClientDataSet& arq = d.cdsImagem;
  // A missing type is refused before anything is posted, so both rows stay as they were.
  if (EmEdicao(doc) && TextoCampo(doc, "ID_TIPO_ANEXO").empty()) {
    Mensagem("Informe o tipo do documento anexo!", 2);
    dblID_TIPO_ANEXO.SetFocus();
    return;
  }
  if (EmEdicao(doc)) doc.Post();
  // The file row is posted before its content is tested below. If it has none, just that row is
  // deleted; unlike in TfrmAnexar_Documento, the document itself is kept.
  if (EmEdicao(arq)) arq.Post();
  // A document without a file keeps no file row.
  if (arq.Active() && !arq.IsEmpty() && arq.FieldByName("ANEXO").IsNull()) arq.Delete();
  if (GravaDados({&doc, &arq}) != 0) {
    // The data services told what failed; both rows stay as they were typed.
    if (doc.Active() && !doc.IsEmpty()) doc.Edit();
    return;
  }
  Estado(false);
  Mensagem("Registro salvo com sucesso!", 2);
  CarregarLista();
  // This overrides the position restored by CarregarLista: after a save the list stands on its
  // first row, and the move loads that row's document.
  if (cdsLista.Active() && !cdsLista.IsEmpty()) cdsLista.First();
}

void TfrmAnexos_Paciente::btnCancelarClick() {
  Tdm& d = dm();
  if (EmEdicao(d.cdsAnexo)) d.cdsAnexo.Cancel();
  // Cancel covers only the document row. Closing both datasets also drops file changes that were
  // already posted in memory but not sent.
  d.cdsAnexo.Close();
  d.cdsImagem.Close();
  pgcPrincipal.SetActivePage(&tsCadastro);
  Estado(false);
  // The list is still closed when the patient number was refused on showing, so there is no record
  // to go back to.
  if (!cdsLista.Active()) {
    pnNavegar.SetVisible(false);
    return;
  }
  pnNavegar.SetVisible(!cdsLista.IsEmpty());
  // The list did not move during the edit, so its current row is loaded again from the database in
  // place of the cancelled values.
  if (!cdsLista.IsEmpty()) cdsListaAfterScroll();
  else MostraArquivo();
}

void TfrmAnexos_Paciente::btnBusca_Novo_TipoDocumentoClick() {
  AbreTela(TPedidoTela{"", "frmTipo_Anexo", 10}, "Tipos de Documento Anexo");
  // The types are read again whatever the register returned, so a new one can be chosen at once;
  // the document being edited is not touched.
  CarregaTipos();
}

}  // namespace vel
