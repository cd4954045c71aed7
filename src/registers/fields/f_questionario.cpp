/*
 * Keeps the register of questionnaires, with their questions and drawn screens, and moves them in
 * and out as archives. The record in cdsQuest leads: CarregaCampos opens the questions and the
 * layout rows that belong to it, and saving, deleting and exporting work on those shared datasets.
 * Because other screens use the same datasets, they are reopened whenever the record changes or
 * the designer returns. Importing takes two steps joined by pasta_: the upload unpacks the archive
 * and sets it, and the import button reads from it.
 */
#include "registers/fields/f_questionario.h"

#include <filesystem>
#include <system_error>

#include "data/u_campo_customizado.h"
#include "data/u_log_servidor.h"
#include "data/u_mensagens.h"
#include "data/u_questionario.h"
#include "data/utf8.h"
#include "frame/u_dm.h"
#include "frame/u_mm.h"
#include "frame/u_registro_telas.h"
#include "model/u_classe_campo_customizado.h"
#include "model/u_classe_desenho_campo_customizado.h"
#include "model/u_classe_questionario.h"
#include "platform/core/errors.h"
#include "platform/text/encoding.h"
#include "platform/ui/layout.h"
#include "platform/ui/session.h"
#include "reports/framework/u_classe_relatorio.h"

namespace vel {

namespace fs = std::filesystem;

TfrmQuestionario& frmQuestionario() { return SessionInstance<TfrmQuestionario>(); }

namespace {

// Serves both as the ORIGEM of the questions and layouts and as the name of the table whose
// columns hold the answers, which Exclui queries directly.
constexpr const char* kOrigemQuestionario = "FICHAATENDIMENTO_CUSTOMIZADO";

constexpr TLayoutRow kLayout[] = {
    {.Name = "frmQuestionario", .Height = 560, .Width = 720, .Caption = ".: Cadastro de Questionários"},
    {.Name = "btnCustomizar", .Parent = "pnTopo", .Bounds = {377, 5, 100, 28}},
    {.Name = "btnExpImp", .Parent = "pnTopo", .Bounds = {480, 5, 150, 28}},
    {.Name = "lblPesquisa", .Parent = "pnFiltros", .Bounds = {8, 4, 200, 17}},
    {.Name = "edPesquisa", .Parent = "pnFiltros", .Bounds = {8, 22, 420, 24}, .Tag = 3},
    {.Name = "gbDados", .Parent = "tsCadastro", .Bounds = {8, 6, 690, 400}},
    {.Name = "lblDE_QUESTIONARIO", .Parent = "gbDados", .Bounds = {10, 4, 300, 17}},
    {.Name = "dbeDE_QUESTIONARIO", .Parent = "gbDados", .Bounds = {10, 22, 440, 24}},
    {.Name = "lblDestino", .Parent = "gbDados", .Bounds = {460, 4, 100, 17}},
    {.Name = "dbcFLG_TRIAGEM", .Parent = "gbDados", .Bounds = {460, 22, 110, 22}, .Caption = "Acolhimento*"},
    {.Name = "dbcFLG_FA", .Parent = "gbDados", .Bounds = {575, 22, 100, 22}, .Caption = "Consultório*"},
    {.Name = "dbcFLG_SAMU", .Parent = "gbDados", .Bounds = {460, 46, 100, 22}, .Caption = "SAMU*"},
    {.Name = "lblVincular", .Parent = "gbDados", .Bounds = {460, 72, 220, 17}},
    {.Name = "lblLAYOUT", .Parent = "gbDados", .Bounds = {10, 52, 300, 17}},
    {.Name = "dblLAYOUT", .Parent = "gbDados", .Bounds = {10, 70, 440, 24}},
    {.Name = "pnCampos", .Parent = "gbDados", .Bounds = {10, 102, 670, 270}},
    {.Name = "lblCampos", .Parent = "pnCampos", .Bounds = {0, 0, 400, 18}},
    {.Name = "dbgCampos", .Parent = "pnCampos", .Bounds = {0, 20, 520, 246}},
    {.Name = "lblFLAG_ORDEM", .Parent = "pnCampos", .Bounds = {530, 20, 130, 17}},
    {.Name = "dbeFLAG_ORDEM", .Parent = "pnCampos", .Bounds = {530, 38, 80, 24}},
    {.Name = "tsImportacao", .Parent = "pgcPrincipal"},
    {.Name = "lblArquivo", .Parent = "tsImportacao", .Bounds = {16, 12, 300, 17}},
    {.Name = "edArquivo", .Parent = "tsImportacao", .Bounds = {16, 30, 500, 24}, .Tag = 1},
    {.Name = "upArquivo", .Parent = "tsImportacao", .Bounds = {520, 30, 60, 26}},
    {.Name = "btnImportar", .Parent = "tsImportacao", .Bounds = {586, 30, 100, 26}, .ScreenMask = "Importando..."},
    {.Name = "pnErros", .Parent = "tsImportacao", .Bounds = {16, 66, 670, 300}},
    {.Name = "mmErros", .Parent = "pnErros", .Align = alClient, .Tag = 1},
};

constexpr TColumnRow kColunas[] = {
    {.Field = "CD_QUESTIONARIO",
     .Title = "Código",
     .Width = 70,
     .TitleAlignment = taRightJustify,
     .Alignment = taRightJustify},
    {.Field = "DE_QUESTIONARIO", .Title = "Nome", .Width = 380},
    {.Field = "QTD_QUESTOES", .Title = "Questões", .Width = 80, .Alignment = taRightJustify},
    {.Field = "QTD_ESPECIALIDADES", .Title = "Espec. Vinc.", .Width = 90, .Alignment = taRightJustify},
};

constexpr TColumnRow kColunasCampos[] = {
    {.Field = "FLAG_ORDEM", .Title = "Ordem", .Width = 70, .Alignment = taRightJustify},
    {.Field = "ROTULO", .Title = "Descrição", .Width = 420},
};

// The parameters are filled after the statement is set and before it is opened. An empty list is
// accepted for statements without parameters.
void AbreQuestionario(TClientDataSet& cds, const std::string& sql,
                      std::initializer_list<std::pair<const char*, Variant>> params) {
  cds.Close();
  cds.SetCommandText(sql);
  for (const auto& [nome, valor] : params) cds.Params.ParamByName(nome).SetValue(valor);
  cds.Open();
}

// Asks about the session's current user on each call, so the answer is never kept between clicks.
// Here "ALT" guards customizing and "INC" guards importing.
bool Permite(const char* Tipo) {
  int64_t usuario = 0;
  TryStrToInt64(Trim(uMM().US_CODIGO), usuario);
  return dm().VerificaPermissaoBotao("Cad_Questionarios", static_cast<int>(usuario), Tipo);
}

}  // namespace

TfrmQuestionario::TfrmQuestionario(TComponent* owner)
    : TForm(owner, "frmQuestionario"), TTelaCadastro(static_cast<TForm&>(*this)) {
  tsImportacao.SetPageControl(&pgcPrincipal);
  ApplyLayout(*this, kLayout);
  AddColumns(dbgLista, kColunas);
  Tdm& d = dm();
  dbeDE_QUESTIONARIO.SetDataSource(&dsCadastro);
  dbeDE_QUESTIONARIO.SetDataField("DE_QUESTIONARIO");
  dbeDE_QUESTIONARIO.SetCharCase(ecUpperCase);
  // The three destinations are stored as "S" or "N", so the check boxes must be told both values.
  for (auto [c, campo] : {std::pair{&dbcFLG_TRIAGEM, "FLG_TRIAGEM"}, {&dbcFLG_FA, "FLG_FA"}, {&dbcFLG_SAMU, "FLG_SAMU"}}) {
    c->SetDataSource(&dsCadastro);
    c->SetDataField(campo);
    c->ValueChecked = "S";
    c->ValueUnchecked = "N";
  }
  dsModImp.SetDataSet(&cdsModImp);
  // The record's LAYOUT receives the chosen layout's NOME while the user sees its DESCRICAO. The
  // list itself is filled in AoMostrar.
  dblLAYOUT.SetDataSource(&dsCadastro);
  dblLAYOUT.SetDataField("LAYOUT");
  dblLAYOUT.SetListSource(&dsModImp);
  dblLAYOUT.KeyField = "NOME";
  dblLAYOUT.ListField = "DESCRICAO";
  // The questions of the questionnaire; the current one's order is typed beside.
  dsCampos.SetDataSet(&d.cdsCampo);
  dbgCampos.SetDataSource(&dsCampos);
  dbgCampos.SetReadOnly(true);
  dbgCampos.SetOptions(dgTitles | dgRowSelect | dgRowLines);
  dbgCampos.Tag = 88;
  AddColumns(dbgCampos, kColunasCampos);
  dbeFLAG_ORDEM.SetDataSource(&dsCampos);
  dbeFLAG_ORDEM.SetDataField("FLAG_ORDEM");
  edPesquisa.SetCharCase(ecUpperCase);
  // Enter in the search box does the same as the search button.
  edPesquisa.OnKeyDown = [this](TComponent&, int& Key, TShiftState) {
    if (Key == vk::Return) btnPesquisaClick();
  };
  btnCustomizar.OnClick = [this](TComponent&) { btnCustomizarClick(); };
  btnExpImp.AddItem("Exportar", [this](TComponent&) { Exportar(); });
  btnExpImp.AddItem("Importar", [this](TComponent&) { MostraImportacao(); });
  // The import page hides itself as soon as another page is chosen; MostraImportacao is what
  // brings it back.
  pgcPrincipal.OnChange = [this](TComponent&) {
    if (pgcPrincipal.ActivePage() != &tsImportacao) tsImportacao.SetTabVisible(false);
  };
  upArquivo.SetCaption("...");
  // This only filters the file choice; ArquivoRecebido tests the extension again.
  upArquivo.SetAccept(".7z,.7Z");
  upArquivo.OnCompleted = [this](TFileUpload&, const std::string& nome, const std::string& caminho) {
    ArquivoRecebido(nome, caminho);
  };
  upArquivo.OnError = [](TFileUpload&, const std::string&) { Mensagem("Erro ao efetuar o upload.", 1); };
  btnImportar.OnClick = [this](TComponent&) { btnImportarClick(); };
}

TClientDataSet& TfrmQuestionario::Cadastro() { return dm().cdsQuest; }
const TClasse_Base& TfrmQuestionario::Classe() const { return TQuestionario; }

TTextosCadastro TfrmQuestionario::Textos() const {
  return {.Acao = "Cad_Questionarios",
          .CampoChave = "CD_QUESTIONARIO",
          .CampoNome = "DE_QUESTIONARIO",
          .Layout = "",
          .Relatorio = "questionario",
          .Titulo = "Relação de Questionários",
          .Colunas = {{"CD_QUESTIONARIO", "Código", 25}, {"DE_QUESTIONARIO", "Nome", 160}}};
}

TComandoCadastro TfrmQuestionario::MontaPesquisa() {
  tsImportacao.SetTabVisible(false);
  return Pesquisa(edPesquisa.Text());
}

// The text is trimmed and put in capitals, as the name is typed in capitals too: " peso " searches
// for "PESO". A blank text selects another statement, which takes no search condition.
TComandoCadastro TfrmQuestionario::Pesquisa(const std::string& Descricao) {
  const std::string texto = Utf8Upper(Trim(Descricao));
  if (texto.empty()) return {TQuestionario.Get_SQL(3), {}};
  TComandoCadastro q{TQuestionario.Get_SQL(8), {}};
  q.Busca("DE_QUESTIONARIO", texto, "QUESTIONARIO", "DE_QUESTIONARIO");
  return q;
}

// Prepares what does not depend on the current record: the list of printable layouts, copied out
// of the shared cdsGet_Data, and the buttons the user may use.
void TfrmQuestionario::AoMostrar() {
  tsImportacao.SetTabVisible(false);
  Tdm& d = dm();
  d.cdsGet_Data.Close();
  d.cdsGet_Data.SetCommandText(TRelatorio.Get_SQL(3));
  d.cdsGet_Data.Params.ParamByName("ORIGEM").SetAsString("FA_PREENCHIDA");
  cdsModImp.Close();
  d.cdsGet_Data.OpenSetDataTo(cdsModImp);
  d.cdsGet_Data.Close();
  // What the user may do beyond the family's own buttons.
  btnCustomizar.SetVisible(Permite("ALT"));
  // Index 1 is "Importar", the second item added in the constructor. Changing the order there
  // would enable or disable the wrong entry.
  btnExpImp.Items()[1].Enabled = Permite("INC");
  edPesquisa.SetFocus();
}

// Opens questions and layout rows as a pair, so both stay on the same questionnaire. Null means
// there is no current one, as on an empty list or a new record; both datasets are then still
// opened, with other statements.
void TfrmQuestionario::CarregaCampos(const Variant& Questionario) {
  Tdm& d = dm();
  if (Questionario.IsNull()) {
    AbreQuestionario(d.cdsCampo, TCampo_customizado.Get_SQL(1), {{"ORIGEM", Variant(kOrigemQuestionario)}});
    AbreQuestionario(d.cdsDesenho, TDesenho_campo_customizado.Get_SQL(1), {});
    return;
  }
  AbreQuestionario(d.cdsCampo, TCampo_customizado.Get_SQL(4),
                   {{"ORIGEM", Variant(kOrigemQuestionario)}, {"CD_QUESTIONARIO", Questionario}});
  AbreQuestionario(d.cdsDesenho, TDesenho_campo_customizado.Get_SQL(6),
                   {{"ORIGEM", Variant(kOrigemQuestionario)}, {"CD_QUESTIONARIO", Questionario}});
}

void TfrmQuestionario::AposRolar() {
  TClientDataSet& q = Cadastro();
  // A closed or empty register passes Null, so the field is not read when there is no record.
  CarregaCampos(q.Active() && !q.IsEmpty() ? q.FieldByName("CD_QUESTIONARIO").Value() : Variant::Null());
}

// The question panel is hidden while the record is new, and AposSalvar shows it again once the
// questionnaire is stored.
void TfrmQuestionario::AposInserir() {
  pnCampos.SetVisible(false);
  tsImportacao.SetTabVisible(false);
  CarregaCampos(Variant::Null());
  Cadastro().FieldByName("FLG_MODULO").SetAsString("A");
}

void TfrmQuestionario::AposAlterar() {
  pnCampos.SetVisible(true);
  tsImportacao.SetTabVisible(false);
}

void TfrmQuestionario::AposSalvar(bool) { pnCampos.SetVisible(true); }

bool TfrmQuestionario::Verifica() {
  // A name made only of spaces counts as missing.
  if (Trim(Valor("DE_QUESTIONARIO")).empty()) return Falha("O nome do questionário é obrigatório!", &dbeDE_QUESTIONARIO);
  return true;
}

// The questionnaire and the order of its questions in one transaction.
std::vector<TClientDataSet*> TfrmQuestionario::DatasetsGravacao() {
  TClientDataSet& campos = dm().cdsCampo;
  // An order number still being typed is posted first, or it would be left out of the save.
  if (campos.Active() && (campos.State() == dsEdit || campos.State() == dsInsert)) campos.Post();
  // The questionnaire goes before its questions, which carry its code; Exclui hands them over in
  // the opposite order.
  return {&Cadastro(), &campos};
}

std::string TfrmQuestionario::PerguntaExclusao() {
  return "Deseja excluir o questionário " + ValorLista("DE_QUESTIONARIO") +
         " ?\r\rCaso o questionário já tenha sido utilizado em alguma ficha de atendimento \rNão será possível excluí-la!";
}

// Every question goes with the questionnaire (their columns are dropped in the
// same save); refused while its screen is drawn or any sheet has answered it.
bool TfrmQuestionario::Exclui(std::vector<TClientDataSet*>& Gravar) {
  // Works in two parts: the checks, which may refuse and leave the rows alone, and then the
  // deletions, which are only marked in the datasets. The caller stores them through Gravar, which
  // is filled only on success.
  Tdm& d = dm();
  // The code comes from the row chosen in the list, and the register is reopened on it, so the
  // later Delete hits that record and not one left open from before.
  const Variant codigo = cdsLista.FieldByName("CD_QUESTIONARIO").Value();
  AbreQuestionario(Cadastro(), TQuestionario.Get_SQL(2), {{"CD_QUESTIONARIO", codigo}});
  AbreQuestionario(d.cdsDesenho, TDesenho_campo_customizado.Get_SQL(7), {{"CD_QUESTIONARIO", codigo}});
  if (!d.cdsDesenho.IsEmpty()) {
    Mensagem("Limpe e salve a tela do questionário, clicando no botão customizar, antes de excluir!", 2);
    return false;
  }
  AbreQuestionario(d.cdsCampo, TCampo_customizado.Get_SQL(4),
                   {{"ORIGEM", Variant(kOrigemQuestionario)}, {"CD_QUESTIONARIO", codigo}});
  // Answers: the sheets' answer counts, and any value in the questions' columns.
  d.cdsAux.Close();
  d.cdsAux.SetCommandText(
      "SELECT COUNT(*) AS QTDE FROM FICHAATENDIMENTO_QUESTIONARIO WHERE CD_QUESTIONARIO = :CD_QUESTIONARIO "
      "AND COALESCE(QTD_RESPOSTAS, 0) > 0");
  d.cdsAux.Params.ParamByName("CD_QUESTIONARIO").SetValue(codigo);
  d.cdsAux.Open();
  bool respondido = d.cdsAux.FieldByName("QTDE").AsInteger() > 0;
  d.cdsAux.Close();
  // Builds one condition over the questions' columns. For PESO and ALTURA it reads "PESO" IS NOT
  // NULL OR "ALTURA" IS NOT NULL, so a single filled column in any row is enough. Questions
  // presented as "L" are left out.
  std::string colunas;
  for (d.cdsCampo.First(); !d.cdsCampo.Eof(); d.cdsCampo.Next()) {
    const std::string c = Trim(d.cdsCampo.FieldByName("CAMPO").AsString());
    // Only names a field can own reach the statement, quoted as identifiers.
    if (UpperAscii(d.cdsCampo.FieldByName("FLAG_APRESENTACAO").AsString()) == "L" || !NomeColunaCampoValido(c)) continue;
    colunas += std::string(colunas.empty() ? "" : " OR ") + "\"" + UpperAscii(c) + "\" IS NOT NULL";
  }
  // Runs only when the first count found nothing and at least one column was collected; with no
  // columns the WHERE would have no condition.
  if (!respondido && !colunas.empty()) {
    try {
      d.cdsAux.SetCommandText(std::string("SELECT COUNT(*) AS QTDE FROM ") + kOrigemQuestionario + " WHERE " + colunas);
      d.cdsAux.Open();
      respondido = d.cdsAux.FieldByName("QTDE").AsInteger() > 0;
      d.cdsAux.Close();
    } catch (const std::exception& e) {
      // A column no longer there holds no answer.
      d.cdsAux.Close();
      LogServidor(std::string("Respostas do questionário: ") + e.what());
    }
  }
  if (respondido) {
    Mensagem("O questionário já foi utilizado em fichas de atendimento e não pode ser excluído!", 2);
    return false;
  }
  // Goes back to the first row before each delete until none is left, so it does not depend on
  // where the earlier loop left the cursor.
  while (!d.cdsCampo.IsEmpty()) {
    d.cdsCampo.First();
    d.cdsCampo.Delete();
  }
  Cadastro().Delete();
  // Questions first and the questionnaire last, so no question is left pointing to a deleted
  // questionnaire along the way.
  Gravar = {&d.cdsCampo, &Cadastro()};
  return true;
}

void TfrmQuestionario::btnCustomizarClick() {
  TClientDataSet& q = Cadastro();
  if (!q.Active() || q.IsEmpty()) {
    Mensagem("Nenhum registro foi selecionado!", 2);
    return;
  }
  // Asked again at the click, since AoMostrar set the button's visibility only when the screen was
  // shown.
  if (!Permite("ALT")) {
    Mensagem("Você não tem permissão para customizar questionários.", 0);
    return;
  }
  const Variant codigo = q.FieldByName("CD_QUESTIONARIO").Value();
  AbreTela(TPedidoTela{"", "frmCustomizar", 0}.Com("ORIGEM", Variant(kOrigemQuestionario)).Com("QUESTIONARIO", codigo),
           "Customização de Formulário");
  // The designer works on the same cdsDesenho and closes it when it closes, so both datasets are
  // opened again for the grid and for "Exportar".
  CarregaCampos(codigo);
}

void TfrmQuestionario::Exportar() {
  TClientDataSet& q = Cadastro();
  if (!q.Active() || q.IsEmpty()) {
    Mensagem("Nenhum registro foi selecionado!", 2);
    return;
  }
  Tdm& d = dm();
  // Exports the three datasets as they stand, so the questions and layout rows must already be
  // those of the current record, which AposRolar sees to.
  d.ExportaQuestionario({&q, &d.cdsCampo, &d.cdsDesenho}, 1);
}

void TfrmQuestionario::MostraImportacao() {
  if (!Permite("INC")) {
    Mensagem("Você não tem permissão para importar questionários.", 0);
    return;
  }
  // The server's folders are not shown: only the name the archive should have.
  edArquivo.SetText("Ruz_Questionario.7z");
  mmErros.SetText("");
  // Forgets an earlier upload, so the import button asks for a file again each time the page is
  // opened.
  pasta_.clear();
  tsImportacao.SetTabVisible(true);
  pgcPrincipal.SetActivePage(&tsImportacao);
}

void TfrmQuestionario::ArquivoRecebido(const std::string& FileName, const std::string& Path) {
  // Cleared before any test, so every early return below leaves the import button without a folder
  // to read.
  pasta_.clear();
  // Keeps the last part of the path only: "docs/Questionario.7z" becomes "Questionario.7z".
  const std::string nome = fs::path(FileName).filename().string();
  // The extension is compared in capitals, so ".7z" and ".7Z" both pass. Another extension ends
  // here without a message.
  if (UpperAscii(fs::path(nome).extension().string()) != ".7Z") return;
  // Unlike the extension, this test minds the case: "questionario.7z" is refused.
  if (nome.find("Questionario") == std::string::npos) {
    Mensagem("Arquivo não é válido.", 1);
    return;
  }
  // The upload is kept under a name of ours in a folder of its own; the user's
  // name is only looked at.
  std::error_code ec;
  const fs::path base = fs::path(uMM().CAM_SESSAO);
  fs::create_directories(base, ec);
  std::string modelo = (base / "UPLOADQUEST_XXXXXX").string();
  // mkdtemp writes the folder's final name over the six X's, so it needs a writable buffer ending
  // in a zero byte, which the string's own text does not offer here.
  std::vector<char> buf(modelo.begin(), modelo.end());
  buf.push_back('\0');
  std::string erro;
  if (mkdtemp(buf.data())) {
    const fs::path copia = fs::path(buf.data()) / "Ruz_Questionario.7z";
    fs::copy_file(Path, copia, fs::copy_options::overwrite_existing, ec);
    // Unpacks only if the copy worked. When the folder or the copy fails, erro stays empty, so the
    // user sees the message but nothing is logged.
    if (!ec) pasta_ = DescompactaQuestionario(copia.string(), uMM().CAM_SESSAO, erro);
    // The temporary folder goes whether or not unpacking worked. The folder in pasta_ is kept, as
    // btnImportarClick still has to read it.
    fs::remove_all(buf.data(), ec);
  }
  if (pasta_.empty()) {
    if (!erro.empty()) LogServidor("Importação de questionário: " + erro);
    Mensagem("Erro descompactar arquivo.", 1);
    return;
  }
  edArquivo.SetText(nome);
}

void TfrmQuestionario::btnImportarClick() {
  if (pasta_.empty()) {
    Mensagem("Selecione o arquivo do questionário (Ruz_Questionario.7z)!", 2);
    return;
  }
  Tdm& d = dm();
  // All three are closed before the import receives them, so none still shows the previous
  // questionnaire.
  for (TClientDataSet* c : {&d.cdsQuest, &d.cdsCampo, &d.cdsDesenho}) c->Close();
  std::vector<std::string> memo;
  // Working datasets for this import alone; they go when the method returns.
  TClientDataSet meta(this, "cdsMetadados"), arq(this, "cdsArquivo");
  try {
    d.ImportaQuestionario(meta, arq, {&d.cdsQuest, &d.cdsCampo, &d.cdsDesenho}, memo, pasta_);
  } catch (const EAbort&) {
    // An aborted import leaves pasta_ set, so the same archive can be tried again without another
    // upload.
    return;
  }
  std::string texto;
  // The line break goes before every line but the first, so two lines give one break between them
  // and none at the ends.
  for (const std::string& l : memo) texto += (texto.empty() ? "" : "\r\n") + l;
  mmErros.SetText(texto);
  // Success is recognised by the word "sucesso" in the import's messages, so rewording them would
  // change what happens here. Otherwise the page stays open with the messages on it and the folder
  // is kept for another try.
  if (texto.find("sucesso") != std::string::npos) {
    std::error_code ec;
    // The folder is removed before its name is cleared, as the name is needed to find it.
    fs::remove_all(pasta_, ec);
    pasta_.clear();
    pgcPrincipal.SetActivePage(&tsVisualizar);
    tsImportacao.SetTabVisible(false);
    // Searches again, because the register was closed above and the list should now include the
    // imported questionnaire.
    btnPesquisaClick();
  }
}

}  // namespace vel
