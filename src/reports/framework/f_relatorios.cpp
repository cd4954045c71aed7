/*
 * Works on one dataset, cdsRelatorio of the data module: CarregaModelos fills it with the rows of
 * _Origem, the grid shows it through dsRelatorio, and the handlers edit its current row or append
 * one and save through Grava. The caller has to set _Origem, _Relatorio, _Original and _Opcoes
 * before the form shows, because UniFormShow loads by _Origem at once. Handlers that change rows
 * ask Permite first, and after a successful save they load the list again, except btnPadraoClick,
 * which leaves the chosen row current. TCacheLayout keeps texts by NOME, so a deleted or replaced
 * layout is also invalidated there.
 */
#include "reports/framework/f_relatorios.h"

#include <nlohmann/json.hpp>

#include <filesystem>

#include "data/u_funcoes_texto.h"
#include "data/u_grava_dados.h"
#include "data/u_mensagens.h"
#include "data/utf8.h"
#include "frame/u_dm.h"
#include "frame/u_envio_arquivo.h"
#include "frame/u_mm.h"
#include "platform/core/datetime.h"
#include "platform/core/settings.h"
#include "platform/text/encoding.h"
#include "platform/text/format.h"
#include "platform/ui/edit.h"
#include "platform/ui/messagebox.h"
#include "platform/ui/misc_controls.h"
#include "platform/ui/layout.h"
#include "platform/ui/session.h"
#include "reports/framework/u_cache_layout.h"
#include "reports/framework/u_classe_relatorio.h"
#include "reports/framework/u_dm_relatorio.h"
#include "reports/framework/u_mm_relatorio.h"
#include "reports/framework/u_report_class.h"

namespace vel {

namespace fs = std::filesystem;

TfrmRelatorios& frmRelatorios() { return SessionInstance<TfrmRelatorios>(); }

namespace {

void Sucesso(const std::string& texto) { MensagemAlerta("", texto, 3000, 4, 0); }
// A notice read before the next question opens.
void Aviso(const std::string& texto) { MensagemConfirmacao(texto, mtInformation, mbOK); }
void Cancelado(const std::string& texto) { MensagemAlerta("", texto, 5000, 1, 0); }

// Freed when the question closes.
struct FormaTemporaria {
  // Declared before f on purpose: members are initialised in this order, and f is created from
  // root.
  TComponent& root;
  TForm& f;
  explicit FormaTemporaria(const char* nome) : root(Session::Current().Root()), f(root.Create<TForm>(nome)) {}
  // The root owns the form, so it is freed here on every way out of the function that asked, early
  // returns included.
  ~FormaTemporaria() { root.Free(&f); }
};

// One line of text; false when the user cancels.
bool Pergunta(const std::string& titulo, const std::string& prompt, std::string& resposta) {
  // resposta goes in as the text first shown and comes out as the answer. On cancel it is left
  // untouched, so a caller that asks again in a loop starts from what was typed before.
  FormaTemporaria t("frmPergunta");
  TForm& f = t.f;
  f.SetCaption(titulo);
  f.SetBorderStyle(bsDialog);
  f.SetBounds(0, 0, 380, 150);
  TLabel& lbl = f.Create<TLabel>("lblPergunta");
  lbl.SetParent(&f);
  lbl.SetCaption(prompt);
  lbl.SetBounds(16, 10, 340, 17);
  TEdit& ed = f.Create<TEdit>("edResposta");
  ed.SetParent(&f);
  ed.SetBounds(16, 32, 340, 24);
  ed.SetText(resposta);
  ed.SetFocus();
  TButton& ok = f.Create<TButton>("btnOK", "OK");
  ok.SetParent(&f);
  ok.SetBounds(90, 72, 95, 30);
  ok.SetModalResult(mrOk);
  ok.SetDefault(true);
  TButton& cancel = f.Create<TButton>("btnCancelar", "Cancelar");
  cancel.SetParent(&f);
  cancel.SetBounds(195, 72, 95, 30);
  cancel.SetModalResult(mrCancel);
  cancel.SetCancel(true);
  if (f.ShowModal() != mrOk) return false;
  // Copied while the edit still exists; t frees the form and its controls on return.
  resposta = ed.Text();
  return true;
}

// "Substituir" mrYes, "Novo" mrNo, anything else mrCancel.
int EscolheCarregar() {
  FormaTemporaria t("frmCarregarLayout");
  TForm& f = t.f;
  f.SetCaption("Carregar Layout");
  f.SetBorderStyle(bsDialog);
  f.SetBounds(0, 0, 420, 140);
  TLabel& lbl = f.Create<TLabel>("lblPergunta");
  lbl.SetParent(&f);
  lbl.SetCaption("Deseja substituir o relatório selecionado ou adicionar um novo?");
  lbl.SetBounds(16, 14, 390, 17);
  // Three buttons 105 wide in steps of 115 start at 40, 155 and 270, so the last one ends at 375
  // inside the 420 of the form.
  int x = 40;
  // The first entry spells out std::tuple so that the type of the list can be deduced; the braced
  // entries then convert to it.
  for (auto [nome, texto, mr] : {std::tuple{"btnSubstituir", "Substituir", mrYes},
                                 {"btnNovo", "Novo", mrNo},
                                 {"btnCancelar", "Cancelar", mrCancel}}) {
    TButton& b = f.Create<TButton>(nome, texto);
    b.SetParent(&f);
    b.SetBounds(x, 60, 105, 30);
    b.SetModalResult(mr);
    x += 115;
  }
  int r = f.ShowModal();
  // Closing the window by other means may give some other result, and that must count as a cancel,
  // never as a choice.
  return r == mrYes || r == mrNo ? r : mrCancel;
}

// The names here must match those given to the controls in the class, since ApplyLayout receives
// only the form and this table. dbgModelos is alClient and takes the space the aligned panels
// leave.
constexpr TLayoutRow kLayout[] = {
    {.Name = "frmRelatorios", .Bounds = {0, 0, 560, 420}, .Caption = ".: Gerenciador de Relatórios"},
    {.Name = "pnTopo", .Align = alTop, .Height = 40},
    {.Name = "btnPadrao", .Parent = "pnTopo", .Bounds = {8, 6, 90, 28}},
    {.Name = "btnOriginal", .Parent = "pnTopo", .Bounds = {104, 6, 90, 28}},
    {.Name = "btnOpcoes", .Parent = "pnTopo", .Bounds = {200, 6, 120, 28}},
    {.Name = "pnTitulo", .Align = alTop, .Height = 26, .Caption = "Selecione o modelo abaixo"},
    {.Name = "pnRodape", .Align = alBottom, .Height = 40},
    {.Name = "btnSair", .Parent = "pnRodape", .Align = alRight, .Width = 90, .ModalResult = mrCancel},
    {.Name = "lblDownload", .Parent = "pnRodape", .Align = alClient},
    {.Name = "dbgModelos", .Align = alClient},
};

constexpr TColumnRow kColunas[] = {
    {.Field = "DESCRICAO", .Title = "Descrição", .Width = 450},
    {.Field = "FLG_PADRAO", .Title = "Padrão", .Width = 70, .Alignment = taCenter},
};

}  // namespace

// Places the controls and wires the events only. Nothing is read from the database here, because
// the caller fills the fields after construction and UniFormShow does the loading.
TfrmRelatorios::TfrmRelatorios(TComponent* owner) : TForm(owner, "frmRelatorios") {
  SetBorderStyle(bsSingle);
  SetBorderIcons(0);
  ApplyLayout(*this, kLayout);
  btnPadrao.OnClick = Handler(this, &TfrmRelatorios::btnPadraoClick);
  btnOriginal.OnClick = Handler(this, &TfrmRelatorios::btnOriginalClick);
  TMenuNode& opcoes = btnOpcoes.Add(nullptr, "Opções");
  for (const char* item : {"Renomear", "Novo", "Copiar", "Excluir", "-", "Salvar em Arquivo", "Carregar de Arquivo"})
    btnOpcoes.Add(&opcoes, item);
  // The choice is made by the item's text, so a caption changed in the list above must be changed
  // here too. The root "Opções" and the "-" separator match no branch and do nothing.
  btnOpcoes.OnNodeClick = [this](TMenuTree&, TMenuNode& n) {
    const std::string& t = n.Text();
    if (t == "Renomear") Renomear();
    else if (t == "Novo") Novo();
    else if (t == "Copiar") Copiar();
    else if (t == "Excluir") Excluir();
    else if (t == "Salvar em Arquivo") SalvarEmArquivo();
    else if (t == "Carregar de Arquivo") CarregarDeArquivo();
  };
  btnSair.OnClick = Handler(this, &TfrmRelatorios::Close);
  lblDownload.OnClick = [](TComponent&) {
    std::string url = Settings::Process().Get("Relatorios", "UrlGerenciadorLayout");
    if (url.empty()) return;
    // The JSON dump puts the address in quotes and escapes it, so a quote or backslash in the
    // setting cannot break the script.
    Session::Current().AddJS("window.open(" + nlohmann::json(url).dump() +
                             ",'_blank','width=600,height=300,resizable=yes');");
  };

  dbgModelos.SetReadOnly(true);
  dbgModelos.SetOptions(dgTitles | dgRowSelect | dgRowLines);
  dbgModelos.SetLoadMask("Carregando dados ...");
  dbgModelos.SetDataSource(&dsRelatorio);
  AddColumns(dbgModelos, kColunas);
  // Draws the flag as a tick image instead of its letter. A missing field, or a value other than
  // "S", null included, shows as unchecked.
  dbgModelos.OnDrawColumnCell = [](TDBGrid& g, int, TColumn& col, TCellAttribs& a) {
    if (col.FieldName != "FLG_PADRAO" || !g.DataSet()) return;
    TField* f = g.DataSet()->FindField("FLG_PADRAO");
    bool padrao = f && f->AsString() == "S";
    a.ImageUrl = padrao ? "imgs/relatorios/checked.svg" : "imgs/relatorios/unchecked.svg";
    // Emptied so that the "S" or "N" does not appear beside the image.
    a.Text = std::string();
  };
  OnShow = Handler(this, &TfrmRelatorios::UniFormShow);
}

// Takes the owner of _Componente as the report's owner only when it is a form, a frame or a data
// module; with any other owner _FormRelatorio keeps the value it had.
void TfrmRelatorios::UniFormShow() {
  if (_Componente && _Componente->Owner()) {
    TComponent* dono = _Componente->Owner();
    if (dynamic_cast<TForm*>(dono) || dynamic_cast<TFrame*>(dono) || dynamic_cast<TDataModule*>(dono)) _FormRelatorio = dono;
  }
  lblDownload.SetVisible(!Settings::Process().Get("Relatorios", "UrlGerenciadorLayout").empty());
  Tdm& d = dm();
  // The datasets are prepared before the grid's source is tied to cdsRelatorio and before the rows
  // are loaded into it.
  PreparaDatasetsRelatorio(d);
  dsRelatorio.SetDataSet(&d.cdsRelatorio);
  CarregaModelos();
  d.cdsRelatorio.First();
}

// Reads through cdsGet_Data and hands the rows to cdsRelatorio, ordered by description. _Origem is
// put in upper case just as Novo, Copiar and the import store it, so the rows they add are found
// again.
void TfrmRelatorios::CarregaModelos() {
  Tdm& d = dm();
  PreparaDatasetsRelatorio(d);
  d.cdsGet_Data.Close();
  d.cdsGet_Data.SetCommandText(TRelatorio.Get_SQL(3));
  d.cdsGet_Data.Params.ParamByName("ORIGEM").SetAsString(Utf8Upper(_Origem));
  d.cdsGet_Data.OpenSetDataTo(d.cdsRelatorio);
  d.cdsRelatorio.SetIndexFieldNames("DESCRICAO");
}

bool TfrmRelatorios::Vazio() const {
  const TClientDataSet& c = dm().cdsRelatorio;
  // Active is tested first, so a list that was never opened counts as empty and is not asked for
  // its rows.
  return !c.Active() || c.IsEmpty();
}

// The key of a new row: the folded name and the time, at most 20 characters,
// and never one that a row already has.
std::string TfrmRelatorios::GeraNome(const std::string& Name) {
  // Asks the table and not the loaded list: the list holds the rows of one origin, while the key
  // is looked up among all of them.
  auto existe = [](const std::string& nome) {
    Tdm& d = dm();
    d.cdsGet_Values.Close();
    d.cdsGet_Values.SetCommandText("SELECT COUNT(*) FROM RELATORIO WHERE NOME = :NOME");
    d.cdsGet_Values.Params.ParamByName("NOME").SetAsString(nome);
    d.cdsGet_Values.Open();
    bool sim = d.cdsGet_Values.Field(0).AsInteger() > 0;
    d.cdsGet_Values.Close();
    return sim;
  };
  // Blanks become underscores, then the text is cut to n characters and put in upper case.
  auto corta = [](std::string s, size_t n) {
    for (char& c : s)
      if (c == ' ') c = '_';
    return Utf8Upper(std::string(Utf8Left(s, n)));
  };
  std::string base = RemoveAcentos(Name);
  // 14 digits with the seconds first. The cut at 20 takes from the end, so a name of up to 14
  // characters still keeps seconds, minutes and hours, and loses only date digits.
  std::string hora = FormatDateTime("ssnnhhyyyymmdd", Now());
  std::string nome = corta(base + hora, 20);
  if (!existe(nome)) return nome;
  // A long name would leave no room for the time: keep the time whole.
  nome = corta(base, 6) + hora;
  // Tries the endings 01 to 99: 4 characters of the name, 14 digits and 2 for the counter make 20
  // again, which is why the counter is padded with a zero.
  for (int n = 1; existe(nome) && n < 100; ++n) nome = corta(base, 4) + hora + (n < 10 ? "0" : "") + std::to_string(n);
  return nome;
}

// GravaDados answers 0 when the save worked; the callers get that as true.
bool TfrmRelatorios::Grava() { return GravaDados({&dm().cdsRelatorio}) == 0; }

// One entry of _Opcoes that grants the right is enough, and the search stops there. `oque` is the
// verb put into the refusal message, so it has to fit the sentence.
bool TfrmRelatorios::Permite(const char* tipo, const std::string& oque) {
  if (_Opcoes.empty()) return true;
  int64_t usuario = 0;
  TryStrToInt64(Trim(uMM().US_CODIGO), usuario);
  Tdm& d = dm();
  for (const std::string& o : _Opcoes)
    if (d.VerificaPermissaoBotao(o, static_cast<int>(usuario), tipo)) return true;
  Mensagem("Você não tem permissão para " + oque + " os layouts deste relatório!", 0);
  return false;
}

bool TfrmRelatorios::NomeRepetido(const std::string& resposta) {
  TClientDataSet& c = dm().cdsRelatorio;
  if (!c.Active() || c.IsEmpty()) return false;
  const std::string nome = Utf8Upper(Trim(resposta));
  // Looked for without moving the list: the row chosen stays the current one.
  TBookmark marca = c.GetBookmark();
  bool achou = false;
  c.DisableControls();
  // Next still runs once after a match, before the condition ends the loop, so the list stands
  // past the row found; the bookmark puts it back.
  for (c.First(); !c.Eof() && !achou; c.Next()) achou = c.FieldByName("DESCRICAO").AsString() == nome;
  c.GotoBookmark(marca);
  c.EnableControls();
  return achou;
}

// Rewrites the flag on the whole list: the chosen row gets "S" and the others "N". With A as the
// default and B chosen, A turns to "N", B to "S", and a third row already at "N" is not touched.
void TfrmRelatorios::btnPadraoClick() {
  if (Vazio()) {
    Mensagem("Nenhum relatório para ser alterado!", 2);
    return;
  }
  if (!Permite("ALT", "alterar")) return;
  TClientDataSet& c = dm().cdsRelatorio;
  // Kept by key, because the walk below moves the current row.
  std::string escolhido = c.FieldByName("NOME").AsString();
  // One default per origin, in one save.
  c.DisableControls();
  // The list is ordered by DESCRICAO, so posting a new FLG_PADRAO does not move a row during the
  // walk.
  for (c.First(); !c.Eof(); c.Next()) {
    std::string quer = c.FieldByName("NOME").AsString() == escolhido ? "S" : "N";
    // Rows that already have the right flag are not edited, so only real changes go to the save.
    if (c.FieldByName("FLG_PADRAO").AsString() == quer) continue;
    c.Edit();
    c.FieldByName("FLG_PADRAO").SetAsString(quer);
    c.Post();
  }
  // Back on the chosen row before the controls are enabled, so the grid shows the same selection
  // as before.
  c.Locate("NOME", Variant(escolhido));
  c.EnableControls();
  Grava();
}

// Deletes no layout: it only clears the default flag everywhere. With no stored default left,
// printing falls back to the built-in template.
void TfrmRelatorios::btnOriginalClick() {
  if (Vazio()) {
    Mensagem("Nenhum relatório para ser alterado!", 2);
    return;
  }
  if (!Permite("ALT", "alterar")) return;
  if (MensagemConfirmacao("Deseja realmente restaurar o modelo Original ?", mtConfirmation, mbYesNo) != mrYes) return;
  TClientDataSet& c = dm().cdsRelatorio;
  c.DisableControls();
  for (c.First(); !c.Eof(); c.Next()) {
    // A null or empty flag is not "N", so such a row is written as "N" too.
    if (c.FieldByName("FLG_PADRAO").AsString() == "N") continue;
    c.Edit();
    c.FieldByName("FLG_PADRAO").SetAsString("N");
    c.Post();
  }
  c.EnableControls();
  if (Grava()) Sucesso("Modelo Original restaurado com sucesso!");
  // Runs after a failed save as well, so that the list shows what the table holds.
  CarregaModelos();
}

void TfrmRelatorios::Renomear() {
  if (Vazio()) {
    Mensagem("Selecione um relatório.", 2);
    return;
  }
  if (!Permite("ALT", "alterar")) return;
  TClientDataSet& c = dm().cdsRelatorio;
  std::string antigo = c.FieldByName("DESCRICAO").AsString();
  std::string resposta = antigo;
  if (!Pergunta(Caption(), "Novo nome do relatório:", resposta)) return;
  std::string novo = Utf8Upper(Trim(resposta));
  if (novo.empty()) {
    Mensagem("Nome de relatório inválido.", 2);
    return;
  }
  // Compared as it will be stored: upper case, without the blanks around it.
  if (c.Locate("DESCRICAO", Variant(novo))) {
    // Locate has moved to the row that has the name, so the chosen row is found again by its old
    // description. A name left unchanged finds the row itself and is refused in the same way.
    c.Locate("DESCRICAO", Variant(antigo));
    Mensagem("O nome escolhido (" + resposta + "), já foi utilizado, escolha outro nome para o layout.", 2);
    Cancelado("Operação cancelada.");
    return;
  }
  // Edit works on the current row, so the chosen one is made current again after the search.
  c.Locate("DESCRICAO", Variant(antigo));
  c.Edit();
  // Only the description changes. NOME stays, so a layout cached under that key remains valid.
  c.FieldByName("DESCRICAO").SetAsString(novo);
  c.Post();
  if (Grava()) Sucesso("Layout renomeado com sucesso.");
  CarregaModelos();
}

void TfrmRelatorios::Novo() {
  if (!Permite("INC", "incluir")) return;
  std::string resposta;
  // Asks until the answer has something besides blanks; only a cancel leaves without a name.
  for (;;) {
    if (!Pergunta(Caption(), "Nome do Relatório:", resposta)) {
      dm().cdsRelatorio.CancelUpdates();
      Mensagem("Você clicou em \"Cancelar\". O Relatório não foi Salvo", 2);
      return;
    }
    if (!Trim(resposta).empty()) break;
    Aviso("Nome de relatório inválido");
  }
  if (!_Relatorio) return;
  // The template comes from the report the manager was opened for, not from the row selected in
  // the list.
  std::string layout = _Relatorio->TemplateParaGravar();
  std::string descricao = Utf8Upper(Trim(resposta));
  TClientDataSet& c = dm().cdsRelatorio;
  // Checked before Append, because the check walks the list and must not do so with a new row half
  // filled.
  if (NomeRepetido(resposta)) {
    Mensagem("O nome escolhido (" + resposta + "), já foi utilizado!, escolha outro nome para este modelo", 2);
    Cancelado("Operação cancelada!");
    return;
  }
  // Append needs an open dataset; loading the list opens it.
  if (!c.Active()) CarregaModelos();
  c.Append();
  c.FieldByName("ORIGEM").SetAsString(Utf8Upper(_Origem));
  c.FieldByName("DESCRICAO").SetAsString(descricao);
  c.FieldByName("NOME").SetAsString(GeraNome(Trim(resposta)));
  c.FieldByName("LAYOUT").SetAsString(layout);
  // A new layout is not used for printing until it is made the default.
  c.FieldByName("FLG_PADRAO").SetAsString("N");
  c.Post();
  if (Grava()) Sucesso("Layout criado com sucesso!");
  CarregaModelos();
}

void TfrmRelatorios::Copiar() {
  if (Vazio()) {
    Mensagem("Selecione um Relatório", 2);
    return;
  }
  if (!Permite("INC", "incluir")) return;
  std::string resposta;
  for (;;) {
    if (!Pergunta(Caption(), "Nome do Modelo:", resposta)) {
      dm().cdsRelatorio.CancelUpdates();
      Mensagem("Você clicou em \"Cancelar\". O Relatório não foi salvo", 2);
      return;
    }
    if (!Trim(resposta).empty()) break;
    Aviso("Nome de relatório inválido");
  }
  // A copy takes a name of its own, as a new layout does.
  if (NomeRepetido(resposta)) {
    Mensagem("O nome escolhido (" + resposta + "), já foi utilizado!, escolha outro nome para este modelo", 2);
    Cancelado("Operação cancelada!");
    return;
  }
  TClientDataSet& c = dm().cdsRelatorio;
  // Read before Append, which makes the new, empty row the current one.
  std::string layout = c.FieldByName("LAYOUT").AsString();
  c.Append();
  c.FieldByName("ORIGEM").SetAsString(Utf8Upper(_Origem));
  c.FieldByName("DESCRICAO").SetAsString(Utf8Upper(Trim(resposta)));
  // The copy gets a key of its own, so later changes to it or to its source, and their cache
  // entries, stay apart.
  c.FieldByName("NOME").SetAsString(GeraNome(Trim(resposta)));
  c.FieldByName("LAYOUT").SetAsString(layout);
  c.FieldByName("FLG_PADRAO").SetAsString("N");
  c.Post();
  if (Grava()) Sucesso("Layout copiado com Sucesso!");
  CarregaModelos();
}

void TfrmRelatorios::Excluir() {
  if (Vazio()) {
    Mensagem("Selecione um Relatório", 2);
    return;
  }
  if (!Permite("EXC", "excluir")) return;
  TClientDataSet& c = dm().cdsRelatorio;
  if (MensagemConfirmacao("Deseja realmente excluir o Modelo: " + c.FieldByName("DESCRICAO").AsString() + " ?",
                          mtConfirmation, mbYesNo) != mrYes)
    return;
  // Read before Delete, after which the current row is no longer this one.
  std::string nome = c.FieldByName("NOME").AsString();
  c.Delete();
  if (!Grava()) return;
  // After the commit too: a read that began before it must not cache the old row.
  TCacheLayout::DaSessao().Invalida(nome);
  Sucesso("Modelo removido com sucesso!");
  CarregaModelos();
}

// With rows in the list, exports the LAYOUT text of the selected one under its description. With
// an empty list, exports the report itself, under the name of its form. It changes nothing in the
// table, so no right is asked.
void TfrmRelatorios::SalvarEmArquivo() {
  if (!_Relatorio) return;
  TReportClass& rel = REL();
  if (!Vazio()) {
    TClientDataSet& c = dm().cdsRelatorio;
    std::string titulo = Trim(c.FieldByName("DESCRICAO").AsString());
    if (titulo.empty()) titulo = _DescricaoRelatorio;
    // When no owning form is known, the report itself stands in as the owner.
    TComponent& dono = _FormRelatorio ? *_FormRelatorio : static_cast<TComponent&>(*_Relatorio);
    rel.Rel_SalvarLayoutArquivo(dono, *_Relatorio, c.FieldByName("ORIGEM").AsString(), titulo,
                                c.FieldByName("LAYOUT").AsString());
    return;
  }
  // Without a row there is no ORIGEM to pass, and the form's name takes its place, so a form is
  // required here.
  if (!_FormRelatorio) return;
  rel.Rel_SalvarLayoutArquivo(*_FormRelatorio, *_Relatorio, _FormRelatorio->Name(), _DescricaoRelatorio);
}

void TfrmRelatorios::CarregarDeArquivo() {
  if (!_Relatorio || !_Original) return;
  // With an empty list there is nothing to replace, so the question is skipped and the import adds
  // a row.
  bool substituir = false;
  if (!Vazio()) {
    int r = EscolheCarregar();
    if (r == mrCancel) return;
    substituir = r == mrYes;
  }
  // Replacing changes a row and needs "ALT"; adding one needs "INC". Asked before the upload, so
  // nobody sends a file for nothing.
  if (substituir ? !Permite("ALT", "alterar") : !Permite("INC", "incluir")) return;
  _DestUpload.clear();
  _Arq7z.clear();
  bool recusado = false;
  const TArquivoEnviado arquivo = EnviaArquivo({.Formulario = "frmUploadLayout",
                                                .Componente = "UniUpload",
                                                .Titulo = "Upload de Layouts do QUVO",
                                                .Aceita = ".7z",
                                                .Limite = kMaxUpload},
                                               recusado);
  const std::string& caminho = arquivo.Caminho;
  if (recusado) {
    Mensagem("Erro ao efetuar o upload.", 1);
    return;
  }
  // No path and no refusal means that no file was sent, which ends the import without a message.
  if (caminho.empty()) return;
  _Arq7z = caminho;
  // The folder with a slash at its end: "/tmp/x/a.7z" gives "/tmp/x/".
  _DestUpload = fs::path(caminho).parent_path().string() + "/";
  // Removes the uploaded file on every way out below, failed imports included. The error_code form
  // keeps the destructor from throwing when the file is already gone.
  struct Remove {
    std::string p;
    ~Remove() {
      std::error_code ec;
      fs::remove(p, ec);
    }
  } remove{caminho};
  TReportClass::TImportacao imp =
      REL().Rel_LerArquivoImportado(_FormRelatorio, _Arq7z, _Origem, *_Relatorio, *_Original, arquivo.Nome);
  // Nothing has been edited yet, so a refused archive leaves list and table as they were.
  if (!imp.Ok()) {
    MensagemIcone(imp.Mensagem, imp.Tipo);
    return;
  }
  TClientDataSet& c = dm().cdsRelatorio;
  if (substituir) {
    std::string nome = c.FieldByName("NOME").AsString();
    // Only the template of the selected row is replaced; its key, description and default flag
    // stay.
    c.Edit();
    c.FieldByName("LAYOUT").SetAsString(imp.Template);
    c.Post();
    if (!Grava()) {
      Mensagem("Erro ao carregar o modelo!!!", 2);
      return;
    }
    // The key is the same as before, so without this a print could still take the old template
    // from the cache. Done after the save, so a reader cannot store the old text again under the
    // new generation.
    TCacheLayout::DaSessao().Invalida(nome);
    Mensagem("Layout importado com sucesso!!!", 2);
    CarregaModelos();
    return;
  }
  std::string resposta;
  // A blank name ends the import like a cancel; unlike Novo, it does not ask again.
  if (!Pergunta(Caption(), "Informe um nome para o Modelo:", resposta) || Trim(resposta).empty()) {
    Mensagem("Operação cancelada pelo usuário!!!", 2);
    return;
  }
  if (!c.Active()) CarregaModelos();
  c.Append();
  c.FieldByName("DESCRICAO").SetAsString(Utf8Upper(Trim(resposta)));
  c.FieldByName("ORIGEM").SetAsString(Utf8Upper(_Origem));
  c.FieldByName("NOME").SetAsString(GeraNome(Trim(resposta)));
  c.FieldByName("FLG_PADRAO").SetAsString("N");
  c.FieldByName("LAYOUT").SetAsString(imp.Template);
  c.Post();
  if (!Grava()) {
    Mensagem("Erro ao importar modelo!!!", 2);
    return;
  }
  Mensagem("Modelo importado com Sucesso!!!", 2);
  CarregaModelos();
}

}  // namespace vel
