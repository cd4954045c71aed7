/*
 * Edits the definitions of custom fields and draws a sample of the control each one describes. The
 * kind stored in FLAG_APRESENTACAO drives most of the code: Apresentacao turns its letter into a
 * number, HabilitaCampos enables the boxes that kind uses, MontaPrevia draws it and Verifica
 * checks and completes the record. Change events on the boxes lead back to these methods, so the
 * preview follows the typing. vOrigem and vQuestionario choose which fields are listed and are
 * written into each saved record, so they must be set before the form is shown.
 */
#include "registers/fields/f_campo_customizado.h"

#include <algorithm>

#include "data/u_funcoes_texto.h"
#include "data/u_mensagens.h"
#include "data/utf8.h"
#include "frame/u_dm.h"
#include "model/u_classe_campo_customizado.h"
#include "platform/text/encoding.h"
#include "platform/ui/checkbox.h"
#include "platform/ui/combobox.h"
#include "platform/ui/layout.h"
#include "platform/ui/session.h"

namespace vel {

TfrmCampo_Customizado& frmCampo_Customizado() { return SessionInstance<TfrmCampo_Customizado>(); }

namespace {

// The eight value boxes stand four to a row, 168 apart (12, 180, 348, 516): 160 of width and a gap
// of 8.
constexpr TLayoutRow kLayout[] = {
    {.Name = "frmCampo_Customizado", .Height = 600, .Width = 700, .Caption = ".: Cadastro de Campos Customizados"},
    {.Name = "lblPesquisa", .Parent = "pnFiltros", .Bounds = {8, 4, 200, 17}},
    {.Name = "edPesquisa", .Parent = "pnFiltros", .Bounds = {8, 22, 420, 24}, .Tag = 3},
    {.Name = "lblROTULO", .Parent = "tsCadastro", .Bounds = {12, 8, 250, 17}},
    {.Name = "dbeROTULO", .Parent = "tsCadastro", .Bounds = {12, 26, 330, 24}},
    {.Name = "lblCAMPO", .Parent = "tsCadastro", .Bounds = {350, 8, 200, 17}},
    {.Name = "dbeCAMPO", .Parent = "tsCadastro", .Bounds = {350, 26, 250, 24}},
    {.Name = "lblFLAG_ORDEM", .Parent = "tsCadastro", .Bounds = {608, 8, 60, 17}},
    {.Name = "dbeFLAG_ORDEM", .Parent = "tsCadastro", .Bounds = {608, 26, 60, 24}},
    {.Name = "lblFLAG_APRESENTACAO", .Parent = "tsCadastro", .Bounds = {12, 56, 160, 17}},
    {.Name = "cbFLAG_APRESENTACAO", .Parent = "tsCadastro", .Bounds = {12, 74, 160, 24}},
    {.Name = "lblFLAG_PROPORCAO", .Parent = "tsCadastro", .Bounds = {180, 56, 120, 17}},
    {.Name = "cbFLAG_PROPORCAO", .Parent = "tsCadastro", .Bounds = {180, 74, 120, 24}},
    {.Name = "lblFLAG_TIPO", .Parent = "tsCadastro", .Bounds = {308, 56, 140, 17}},
    {.Name = "cbFLAG_TIPO", .Parent = "tsCadastro", .Bounds = {308, 74, 140, 24}},
    {.Name = "lblTAMANHO", .Parent = "tsCadastro", .Bounds = {456, 56, 150, 17}},
    {.Name = "dbeTAMANHO", .Parent = "tsCadastro", .Bounds = {456, 74, 100, 24}},
    {.Name = "lblVALOR1", .Parent = "tsCadastro", .Bounds = {12, 104, 160, 17}},
    {.Name = "dbeVALOR1", .Parent = "tsCadastro", .Bounds = {12, 122, 160, 24}},
    {.Name = "lblVALOR2", .Parent = "tsCadastro", .Bounds = {180, 104, 160, 17}},
    {.Name = "dbeVALOR2", .Parent = "tsCadastro", .Bounds = {180, 122, 160, 24}},
    {.Name = "lblVALOR3", .Parent = "tsCadastro", .Bounds = {348, 104, 160, 17}},
    {.Name = "dbeVALOR3", .Parent = "tsCadastro", .Bounds = {348, 122, 160, 24}},
    {.Name = "lblVALOR4", .Parent = "tsCadastro", .Bounds = {516, 104, 160, 17}},
    {.Name = "dbeVALOR4", .Parent = "tsCadastro", .Bounds = {516, 122, 160, 24}},
    {.Name = "lblVALOR5", .Parent = "tsCadastro", .Bounds = {12, 152, 160, 17}},
    {.Name = "dbeVALOR5", .Parent = "tsCadastro", .Bounds = {12, 170, 160, 24}},
    {.Name = "lblVALOR6", .Parent = "tsCadastro", .Bounds = {180, 152, 160, 17}},
    {.Name = "dbeVALOR6", .Parent = "tsCadastro", .Bounds = {180, 170, 160, 24}},
    {.Name = "lblVALOR7", .Parent = "tsCadastro", .Bounds = {348, 152, 160, 17}},
    {.Name = "dbeVALOR7", .Parent = "tsCadastro", .Bounds = {348, 170, 160, 24}},
    {.Name = "lblVALOR8", .Parent = "tsCadastro", .Bounds = {516, 152, 160, 17}},
    {.Name = "dbeVALOR8", .Parent = "tsCadastro", .Bounds = {516, 170, 160, 24}},
    {.Name = "pnPrevia", .Parent = "tsCadastro", .Bounds = {12, 204, 664, 200}},
};

constexpr TColumnRow kColunas[] = {
    {.Field = "FLAG_ORDEM", .Title = "Ordem", .Width = 60, .Alignment = taRightJustify},
    {.Field = "ROTULO", .Title = "Rótulo/Apresentação", .Width = 330},
    {.Field = "ORIGEM", .Title = "Origem", .Width = 200},
    {.Field = "ID_CAMPO", .Title = "Código", .Width = 70, .Alignment = taRightJustify},
};

// These numbers are positions in kLetras inside Apresentacao, so both must keep the same order:
// "B" is the fifth letter, index 4, kCombo.
constexpr int kLabel = 0, kEdit = 1, kCheck = 2, kMemo = 3, kCombo = 4;
// Preview widths in pixels, in the order of the codes "12346" that MontaPrevia searches: code "6"
// is at index 4 and gives 600.
const int kLarguras[] = {100, 200, 300, 400, 600};

}  // namespace

TfrmCampo_Customizado::TfrmCampo_Customizado(TComponent* owner)
    : TForm(owner, "frmCampo_Customizado"), TTelaCadastro(static_cast<TForm&>(*this)) {
  ApplyLayout(*this, kLayout);
  AddColumns(dbgLista, kColunas);
  dbgLista.SetPageSize(13);
  for (auto [e, campo] :
       {std::pair{&dbeROTULO, "ROTULO"}, {&dbeCAMPO, "CAMPO"}, {&dbeFLAG_ORDEM, "FLAG_ORDEM"}, {&dbeTAMANHO, "TAMANHO"}}) {
    e->SetDataSource(&dsCadastro);
    e->SetDataField(campo);
    e->SetCharCase(ecUpperCase);
  }
  // The label keeps the case it is typed in. This has to follow the loop, which sets upper case on
  // all four boxes.
  dbeROTULO.SetCharCase(ecNormal);
  dbeCAMPO.SetMaxLength(31);
  // The array counts from 0 and the fields from 1, so dbeVALOR[0] edits VALOR1.
  for (int i = 0; i < 8; ++i) {
    dbeVALOR[i]->SetDataSource(&dsCadastro);
    dbeVALOR[i]->SetDataField("VALOR" + std::to_string(i + 1));
    dbeVALOR[i]->SetCharCase(ecUpperCase);
    dbeVALOR[i]->OnChange = [this](TComponent&) { MontaPrevia(); };
  }
  // Each item pairs the text shown with the code stored. The codes are compared literally in
  // Apresentacao, HabilitaCampos, MontaPrevia and Verifica, so a changed or added code must be
  // carried there too.
  struct Lista {
    TUniMarundelDBComboBox* cb;
    const char* campo;
    std::vector<std::pair<const char*, const char*>> itens;
  };
  for (const Lista& l :
       {Lista{&cbFLAG_APRESENTACAO,
              "FLAG_APRESENTACAO",
              {{"Label (Fixo)", "L"}, {"Edit", "E"}, {"Checkbox", "C"}, {"Memo", "M"}, {"Combo", "B"}}},
        Lista{&cbFLAG_PROPORCAO,
              "FLAG_PROPORCAO",
              {{"100px", "1"}, {"200px", "2"}, {"300px", "3"}, {"400px", "4"}, {"600px", "6"}}},
        Lista{&cbFLAG_TIPO, "FLAG_TIPO", {{"Escrita/Livre", "S"}, {"Inteiro", "I"}, {"Data", "D"}, {"Hora", "T"}}}}) {
    for (auto [item, valor] : l.itens) l.cb->AddItems(item, valor);
    l.cb->SetDataSource(&dsCadastro);
    l.cb->SetDataField(l.campo);
  }
  // Kind and type decide which boxes are usable, so they go through HabilitaCampos, which ends by
  // redrawing the preview. The width affects nothing but the drawing and calls MontaPrevia
  // directly.
  cbFLAG_APRESENTACAO.OnChange = [this](TComponent&) { HabilitaCampos(); };
  cbFLAG_TIPO.OnChange = [this](TComponent&) { HabilitaCampos(); };
  cbFLAG_PROPORCAO.OnChange = [this](TComponent&) { MontaPrevia(); };
  dbeROTULO.OnChange = [this](TComponent&) { RotuloMudou(); };
  edPesquisa.SetCharCase(ecUpperCase);
  edPesquisa.OnKeyDown = [this](TComponent&, int& Key, TShiftState) {
    if (Key == vk::Return) btnPesquisaClick();
  };
}

TClientDataSet& TfrmCampo_Customizado::Cadastro() { return dm().cdsCampo; }
const TClasse_Base& TfrmCampo_Customizado::Classe() const { return TCampo_customizado; }

TTextosCadastro TfrmCampo_Customizado::Textos() const {
  return {.Acao = "",
          .CampoChave = "ID_CAMPO",
          .CampoNome = "ROTULO",
          .Relatorio = "campo_customizado",
          .Titulo = "Relação de Questionários",
          .Colunas = {{"ID_CAMPO", "Código", 25}, {"ROTULO", "Rótulo/Apresentação", 160}}};
}

void TfrmCampo_Customizado::ParametrosRegistro(TClientDataSet& Cds) {
  Cds.Params.ParamByName("ORIGEM").SetAsString(vOrigem);
}

TComandoCadastro TfrmCampo_Customizado::MontaPesquisa() { return Pesquisa(vOrigem, vQuestionario, edPesquisa.Text()); }

// The statement number depends on which filters are filled: 0 for neither, 4 for the
// questionnaire, 11 for the label, 12 for both. With the label " peso " and questionnaire "7", the
// text becomes "PESO", statement 12 is used and CD_QUESTIONARIO is 7. Each optional filter adds
// its parameter only when it is filled, in step with the statement chosen.
TComandoCadastro TfrmCampo_Customizado::Pesquisa(const std::string& Origem, const std::string& Questionario,
                                                 const std::string& Rotulo) {
  const std::string texto = Utf8Upper(Trim(Rotulo));
  const bool quest = !Trim(Questionario).empty();
  TComandoCadastro q{TCampo_customizado.Get_SQL(texto.empty() ? (quest ? 4 : 0) : (quest ? 12 : 11))};
  q.Params.CreateParam("ORIGEM").SetAsString(Origem);
  if (!texto.empty()) q.Busca("ROTULO", texto, "CAMPO_CUSTOMIZADO", "ROTULO");
  if (quest) q.Params.CreateParam("CD_QUESTIONARIO").SetAsInteger(StrToInt(Trim(Questionario)));
  return q;
}

// Trimming comes first so that outer blanks do not turn into underscores: " Pressão arterial "
// gives "CTM_PRESSAO_ARTERIAL".
std::string TfrmCampo_Customizado::NomeColuna(const std::string& Rotulo) {
  return "CTM_" + Utf8Upper(RemoveAcentosSublinhado(Trim(Rotulo)));
}

void TfrmCampo_Customizado::AoMostrar() { btnPesquisaClick(); }

// Moving to another record redraws the preview. During an edit this is skipped, as the boxes' own
// change events take care of it.
void TfrmCampo_Customizado::AposRolar() {
  if (Editando()) return;
  MontaPrevia();
}

// A new record has no kind chosen yet, so the boxes that the kind rule may have disabled for the
// previous record are opened again. The first change of kind or type narrows them.
void TfrmCampo_Customizado::AposInserir() {
  for (TControl* c : std::initializer_list<TControl*>{&dbeTAMANHO, &cbFLAG_TIPO, &cbFLAG_PROPORCAO}) c->SetEnabled(true);
  for (TDBEdit* e : dbeVALOR) e->SetEnabled(true);
  MontaPrevia();
}

// An existing record already has its kind, so the rule applies as soon as the edit starts.
void TfrmCampo_Customizado::AposAlterar() { HabilitaCampos(); }

void TfrmCampo_Customizado::RotuloMudou() {
  TClientDataSet& cds = Cadastro();
  // Only a record being inserted gets a proposed name. Changing the label of a stored field leaves
  // its column name alone.
  if (!cds.Active() || cds.State() != dsInsert) return;
  // The proposed name follows the label until it is 30 characters long.
  if (cds.FieldByName("CAMPO").AsString().size() < 30)
    cds.FieldByName("CAMPO").SetAsString(NomeColuna(cds.FieldByName("ROTULO").AsString()));
  MontaPrevia();
}

// Gives the position of the stored letter, for example "M" gives 3 (kMemo). A blank or unknown
// letter gives -1, which callers treat as no kind chosen.
int TfrmCampo_Customizado::Apresentacao() {
  static const char* const kLetras[] = {"L", "E", "C", "M", "B"};
  const std::string v = Valor("FLAG_APRESENTACAO");
  for (int i = 0; i < 5; ++i)
    if (v == kLetras[i]) return i;
  return -1;
}

// Applies the kind to the boxes. An edit of type "D" keeps width and type enabled but not the
// size; a checkbox turns width and type off and opens the first two values; a combo opens all
// eight values and the size. With no kind, width and type stay enabled.
void TfrmCampo_Customizado::HabilitaCampos() {
  const int k = Apresentacao();
  // A blank type counts as free text, matching the "S" that Verifica stores for it.
  const bool livre = Valor("FLAG_TIPO") == "S" || Trim(Valor("FLAG_TIPO")).empty();
  cbFLAG_PROPORCAO.SetEnabled(k != kLabel && k != kCheck);
  cbFLAG_TIPO.SetEnabled(k == kEdit || k < 0);
  // This also steers validation: Verifica demands a size exactly when this box is enabled.
  dbeTAMANHO.SetEnabled((k == kEdit && livre) || k == kCombo);
  dbeVALOR[0]->SetEnabled(k == kCheck || k == kCombo);
  dbeVALOR[1]->SetEnabled(k == kCheck || k == kCombo);
  for (int i = 2; i < 8; ++i) dbeVALOR[i]->SetEnabled(k == kCombo);
  MontaPrevia();
}

// Rebuilds the whole preview instead of updating it. All sample controls belong to one panel, so
// freeing that panel removes them together, and the new panel can take the same name.
void TfrmCampo_Customizado::MontaPrevia() {
  if (previa_) Free(previa_);
  TPanel& p = Create<TPanel>("pnPreviaControles");
  previa_ = &p;
  p.SetParent(&pnPrevia);
  p.SetAlign(alClient);
  TClientDataSet& cds = Cadastro();
  // With no record to show, the new panel simply stays empty.
  if (!cds.Active() || cds.IsEmpty()) return;
  const int k = Apresentacao();
  const std::string rotulo = Valor("ROTULO");
  // A checkbox carries the label as its own caption, so it returns before the separate label is
  // created.
  if (k == kCheck) {
    TCheckBox& c = p.Create<TCheckBox>("chkPrevia", rotulo);
    c.SetParent(&p);
    // Ten pixels per byte of the label plus 20, but at least 60: "Febre" gets 70, while "Dor"
    // would get 50 and is raised to 60.
    c.SetBounds(10, 10, std::max(60, 10 * static_cast<int>(rotulo.size()) + 20), 22);
    return;
  }
  TLabel& l = p.Create<TLabel>("lblPrevia", rotulo);
  l.SetParent(&p);
  l.SetBounds(10, 10, 600, 17);
  // Index 0 stands when the code is blank or unknown, so the preview falls back to 100 pixels, the
  // same width as the default "1" set in Verifica.
  int proporcao = 0;
  for (int i = 0; i < 5; ++i)
    if (Valor("FLAG_PROPORCAO") == std::string(1, "12346"[i])) proporcao = i;
  const int largura = kLarguras[proporcao];
  if (k == kEdit) {
    TEdit& e = p.Create<TEdit>("edPrevia");
    e.SetParent(&p);
    e.SetBounds(10, 27, largura, 24);
    if (Valor("FLAG_TIPO") == "D") e.SetEditMask("99/99/9999");
    if (Valor("FLAG_TIPO") == "T") e.SetEditMask("99:99");
  } else if (k == kMemo) {
    TMemo& m = p.Create<TMemo>("mmPrevia");
    m.SetParent(&p);
    m.SetBounds(10, 27, largura, 50);
  } else if (k == kCombo) {
    TComboBox& c = p.Create<TComboBox>("cbPrevia");
    c.SetParent(&p);
    c.SetBounds(10, 27, largura, 24);
    // Blank options are skipped, so gaps between the value boxes do not show up as empty entries.
    for (int i = 1; i <= 8; ++i)
      if (!Trim(Valor("VALOR" + std::to_string(i))).empty()) c.AddItem(Valor("VALOR" + std::to_string(i)));
  }
}

// Checks the record and also completes it: the first failed check shows its message and stops, and
// the derived and default values are written on the way. Outside an edit there is nothing to
// check, so it succeeds at once.
bool TfrmCampo_Customizado::Verifica() {
  if (!Editando()) return true;
  TClientDataSet& cds = Cadastro();
  // Returns false in every case, so each check can report, move the focus and leave in one
  // statement.
  auto info = [this](const char* msg, TControl* c) {
    Mensagem(msg, 2);
    if (c) c->SetFocus();
    return false;
  };
  if (Trim(Valor("ROTULO")).empty()) return info("Informe o Rótulo/Apresentação do campo!", &dbeROTULO);
  if (Trim(Valor("CAMPO")).empty()) return info("Informe o nome do campo no banco de dados!", &dbeCAMPO);
  if (dbeTAMANHO.Enabled() && Trim(Valor("TAMANHO")).empty())
    return info("Informe o tamanho do campo no banco de dados!", &dbeTAMANHO);
  const int k = Apresentacao();
  const bool livre = Valor("FLAG_TIPO") == "S" || Trim(Valor("FLAG_TIPO")).empty();
  // The range applies to free-text edits: "1" and "256" pass, while "0", "257" and "abc" are
  // refused. A date, time or integer edit skips it.
  int64_t tamanho = 0;
  if (k == kEdit && livre && (!TryStrToInt64(Trim(Valor("TAMANHO")), tamanho) || tamanho < 1 || tamanho > 256))
    return info("Um campo do tipo escrita deve ter tamanho entre 1 e 256 caracteres!", &dbeTAMANHO);
  // The size of a checkbox field is worked out, not typed: it must hold the longer of the two
  // values. "Sim" and "Não" give 3, because Utf8Length counts characters and not bytes.
  if (k == kCheck) {
    const std::string v1 = Trim(Valor("VALOR1")), v2 = Trim(Valor("VALOR2"));
    cds.FieldByName("FLAG_TIPO").SetAsString("S");
    cds.FieldByName("TAMANHO").SetAsInteger(static_cast<int>(std::max(Utf8Length(v1), Utf8Length(v2))));
    if (v1.empty()) return info("Informe o valor do campo quando o checkbox estiver marcado!", dbeVALOR[0]);
    if (v2.empty()) return info("Informe o valor do campo quando o checkbox estiver desmarcado!", dbeVALOR[1]);
  }
  // A memo is stored as free text of 256 characters, whatever the record held before.
  if (k == kMemo) {
    cds.FieldByName("FLAG_TIPO").SetAsString("S");
    cds.FieldByName("TAMANHO").SetAsInteger(256);
  }
  // The two options must be in the first two boxes; filling VALOR3 does not make up for a blank
  // VALOR2.
  if (k == kCombo) {
    if (Trim(Valor("VALOR1")).empty()) return info("Informe pelo menos duas opções pro combobox!", dbeVALOR[0]);
    if (Trim(Valor("VALOR2")).empty()) return info("Informe pelo menos duas opções pro combobox!", dbeVALOR[1]);
  }
  // The owner comes from the form and not from the user, so a saved field belongs to the host
  // table whose list is on screen. Without a questionnaire, CD_QUESTIONARIO is left untouched.
  if (!Trim(vQuestionario).empty()) cds.FieldByName("CD_QUESTIONARIO").SetAsInteger(StrToInt(Trim(vQuestionario)));
  cds.FieldByName("ORIGEM").SetAsString(vOrigem);
  // Choices left blank are stored as free text, edit and 100px.
  if (Trim(Valor("FLAG_TIPO")).empty()) cds.FieldByName("FLAG_TIPO").SetAsString("S");
  if (Trim(Valor("FLAG_APRESENTACAO")).empty()) cds.FieldByName("FLAG_APRESENTACAO").SetAsString("E");
  if (Trim(Valor("FLAG_PROPORCAO")).empty()) cds.FieldByName("FLAG_PROPORCAO").SetAsString("1");
  // A new field goes to the end of the order; a changed one keeps its place (the
  // questionnaire register sets the order).
  if (cds.State() == dsInsert)
    cds.FieldByName("FLAG_ORDEM").SetAsString(std::to_string((cdsLista.Active() ? cdsLista.RecordCount() : 0) + 1));
  return true;
}

}  // namespace vel
