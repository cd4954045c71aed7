/*
 * Shows a dialog for picking one tooth on a chart of four rows by sixteen columns and marking up
 * to five faces. Each opening clears the previous choice, then preselects from the incoming Dente
 * and Faces texts. A picked tooth travels through the hidden edit, whose text is looked up in the
 * shared tooth list to fill the number and description labels. Face clicks toggle selecionadas_,
 * from which the letters and names shown are rebuilt. The tooth list has to be open before a
 * lookup, so showing the dialog loads it first.
 */
#include "consultation/dental/f_pesquisa_dente.h"

#include <cstdlib>

#include "consultation/dental/u_figura_odontograma.h"
#include "consultation/dental/u_odontograma.h"
#include "data/utf8.h"
#include "frame/u_dm_lista.h"
#include "frame/u_leitura_dados.h"
#include "model/u_classe_caddente.h"
#include "platform/ui/layout.h"

namespace vel {

TfrmPesq_Dente& frmPesq_Dente() { return SessionInstance<TfrmPesq_Dente>(); }

namespace {

// Both arrays share one index with Face(), selecionadas_ and the button positions in the
// constructor, so a change of order has to be made in all of them. The order also fixes that of
// the resulting letters.
constexpr char kLetras[] = {'D', 'L', 'M', 'V', 'O'};
constexpr const char* kNomes[] = {"Distal", "Lingual", "Mesial", "Vestibular", "Oclusal"};

// The chart's cells are as tall as their pictures: the dialog is made taller than
// the 488 of its design so that the four rows, the faces and the buttons show whole.
constexpr TLayoutRow kLayout[] = {
    {.Name = "frmPesq_Dente", .Bounds = {0, 0, 834, 570}, .Caption = "Localizando Dente"},
    {.Name = "lbInstrucao", .Bounds = {8, 6, 300, 17}, .FontBold = true},
    {.Name = "dbgOdontograma", .Bounds = {8, 26, 16 * 50 + 6, 4 * 95 + 14}, .Tag = 99},
    {.Name = "lbInstrucaoFaces", .Bounds = {8, 440, 280, 17}},
    {.Name = "pnFaces", .Bounds = {290, 426, 100, 82}},
    {.Name = "lbSelecionadas", .Bounds = {400, 430, 150, 17}},
    {.Name = "lblSelecionadas", .Bounds = {400, 448, 80, 17}, .FontBold = true},
    {.Name = "lblDescricao", .Bounds = {400, 466, 200, 17}, .FontBold = true},
    {.Name = "lbDenteSelecionado", .Bounds = {610, 430, 120, 17}},
    {.Name = "dbtCD_DENTE", .Bounds = {610, 448, 24, 17}, .FontBold = true},
    {.Name = "lbSeparador", .Bounds = {636, 448, 6, 17}, .FontBold = true},
    {.Name = "dbtDE_DENTE", .Bounds = {644, 448, 170, 17}, .FontBold = true},
    {.Name = "edDenteSelecionado", .Bounds = {-200, 0, 20, 20}, .Visible = false},
    {.Name = "btnok", .Bounds = {646, 500, 80, 28}, .ModalResult = mrOk},
    {.Name = "btncancel", .Bounds = {732, 500, 80, 28}, .ModalResult = mrCancel},
};

}  // namespace

// Gives the chart row counted from 1, as SetRecNo takes it, and the column counted from 0, as
// kGradeDentes is indexed. A number outside the ranges gives nullopt; 19 lies in the first range
// but is no tooth, so it gives row 1 with an empty column.
std::optional<std::pair<int, std::optional<int>>> PosicaoDente(int n) {
  // The ranges in the order they are tried; a number in a range that is no tooth
  // keeps the column.
  constexpr int kFaixas[4][2] = {{11, 28}, {51, 65}, {71, 85}, {31, 48}};
  // Rows follow the chart and not numeric order: 31 to 48 is the last row, below 71 to 85.
  constexpr int kRegistro[4] = {1, 2, 3, 4};
  for (int f = 0; f < 4; ++f) {
    if (n < kFaixas[f][0] || n > kFaixas[f][1]) continue;
    const int r = kRegistro[f];
    for (int c = 0; c < 16; ++c)
      if (kGradeDentes[r - 1][c] == n) return std::pair{r, std::optional<int>(c)};
    return std::pair{r, std::optional<int>()};
  }
  return std::nullopt;
}

// Faces come out in kLetras order, whatever order they were clicked in. With the first and third
// set the result is "DM" and "Distal,Mesial"; with none set both texts are empty.
std::pair<std::string, std::string> TextoFaces(const bool (&s)[5]) {
  std::string letras, nomes;
  for (int i = 0; i < 5; ++i) {
    if (!s[i]) continue;
    letras += kLetras[i];
    nomes += std::string(nomes.empty() ? "" : ",") + kNomes[i];
  }
  return {letras, nomes};
}

TfrmPesq_Dente::TfrmPesq_Dente(TComponent* owner) : TForm(owner, "frmPesq_Dente") {
  ApplyLayout(*this, kLayout);
  SetBorderStyle(bsDialog);
  SetBorderIcons(0);
  for (int i = 1; i <= 16; ++i) cdsDente.FieldDefs.push_back(FieldDef("COL" + std::to_string(i), ftInteger));
  dsDente.SetDataSet(&cdsDente);
  dbgOdontograma.SetDataSource(&dsDente);
  dbgOdontograma.SetPaging(false);
  dbgOdontograma.SetReadOnly(true);
  dbgOdontograma.SetOptions(dgRowLines);
  // Sorting stays off because the drawing takes the grid row as the chart row; reordered records
  // would get the pictures of another row.
  for (int i = 1; i <= 16; ++i) dbgOdontograma.AddColumn("COL" + std::to_string(i), std::to_string(i), 50).Sortable = false;
  // The tooth's drawing and its number, without any patient's marks.
  dbgOdontograma.OnDrawColumnCell = [this](TDBGrid&, int Row, TColumn& Col, TCellAttribs& a) {
    // A null cell is a place without a tooth: it becomes tooth 0, drawn with no number. Row and
    // Index() count from 0, while the cell's Registro and Coluna count from 1.
    TField* f = cdsDente.FindField(Col.FieldName);
    TCelulaDente c;
    c.Dente = f && !f->IsNull() ? f->AsInteger() : 0;
    c.Registro = Row + 1;
    c.Coluna = Col.Index() + 1;
    a.ImageUrl = UrlCelulaDente(c);
    a.Picture = true;
    a.Text = c.Dente ? std::to_string(c.Dente) : std::string();
  };
  dbgOdontograma.OnCellClick = [this](TColumn& Col) {
    TField* f = cdsDente.FindField(Col.FieldName);
    // Clicking a place without a tooth passes 0, which clears the current choice.
    Seleciona(f && !f->IsNull() ? f->AsInteger() : 0);
  };
  // Lingual on top, distal on the left, mesial on the right, vestibular at the bottom.
  constexpr int pos[5][2] = {{8, 28}, {36, 2}, {64, 28}, {36, 54}, {36, 28}};
  for (int i = 0; i < 5; ++i) {
    TSpeedButton& b = *Face(i);
    b.SetParent(&pnFaces);
    b.SetBounds(pos[i][0], pos[i][1], 26, 24);
    b.SetHint(kNomes[i]);
    // The index is captured by value, since the loop variable is gone by the time a button is
    // clicked.
    b.OnClick = [this, i](TComponent&) { FaceClick(i); };
  }
  edDenteSelecionado.OnChange = [this](TComponent&) { edDenteSelecionadoChangeValue(); };
  OnShow = Handler(this, &TfrmPesq_Dente::UniFormShow);
}

TfrmPesq_Dente::~TfrmPesq_Dente() = default;

TSpeedButton* TfrmPesq_Dente::Face(int i) {
  TSpeedButton* b[] = {&btnD, &btnL, &btnM, &btnV, &btnO};
  return b[i];
}

void TfrmPesq_Dente::UniFormShow() {
  TClientDataSet& lista = dmLista().cdsLisDente;
  // Queried only while the list is closed, and later openings reuse it. This has to come before
  // edDenteSelecionadoChangeValue, which finds nothing in a closed list.
  if (!lista.Active()) CopiaConsulta(lista, TCaddente.Get_SQL(0), {});
  if (!cdsDente.Active()) {
    cdsDente.CreateDataSet();
    for (const auto& linha : kGradeDentes) {
      cdsDente.Append();
      // A zero in the grid is left as null, which the drawing and click handlers read as no tooth.
      for (int i = 0; i < 16; ++i)
        if (linha[i]) cdsDente.FieldByName("COL" + std::to_string(i + 1)).SetAsInteger(linha[i]);
      cdsDente.Post();
    }
  }
  // Each opening from no face and no tooth.
  for (int i = 0; i < 5; ++i) {
    selecionadas_[i] = false;
    Face(i)->Tag = 0;
    Face(i)->SetDown(false);
    Face(i)->SetGlyph(UrlFaceDente(kLetras[i], 0));
  }
  lblSelecionadas.SetCaption("");
  lblDescricao.SetCaption("");
  edDenteSelecionado.SetText("");
  edDenteSelecionadoChangeValue();

  const std::string dente = Trim(Dente);
  cdsDente.First();
  if (!dente.empty()) {
    char* fim = nullptr;
    const long n = std::strtol(dente.c_str(), &fim, 10);
    // Anything but a tooth number leaves the chart on its first row.
    if (fim && *fim == '\0')
      if (auto p = PosicaoDente(static_cast<int>(n))) {
        // The row is selected even when the number is no tooth of it: "19" moves to row 1 and
        // selects nothing, while "11" also fills the tooth labels.
        cdsDente.SetRecNo(p->first);
        if (p->second) Seleciona(kGradeDentes[p->first - 1][*p->second]);
      }
  }
  const std::string faces = Utf8Upper(Trim(Faces));
  if (!faces.empty()) {
    // Letters are matched anywhere in the text, in either case, and others are ignored. For
    // example "om" marks mesial and oclusal, and is then shown as "MO".
    for (int i = 0; i < 5; ++i)
      if (faces.find(kLetras[i]) != std::string::npos) {
        selecionadas_[i] = true;
        Face(i)->Tag = 1;
        Face(i)->SetDown(true);
        Face(i)->SetGlyph(UrlFaceDente(kLetras[i], 1));
      }
    AtualizaFaces();
  }
}

void TfrmPesq_Dente::Seleciona(int d) {
  // Zero stands for no tooth and empties the edit. The explicit call below refreshes the labels
  // whether or not setting the text raises OnChange; a second run gives the same result.
  edDenteSelecionado.SetText(d ? std::to_string(d) : std::string());
  edDenteSelecionadoChangeValue();
}

void TfrmPesq_Dente::edDenteSelecionadoChangeValue() {
  const std::string t = Trim(edDenteSelecionado.Text());
  TClientDataSet& lista = dmLista().cdsLisDente;
  bool achou = false;
  // The empty test is needed because strtol reads an empty text as 0 and stops at its end, which
  // would pass the whole-text check below.
  if (!t.empty() && lista.Active()) {
    char* fim = nullptr;
    const long n = std::strtol(t.c_str(), &fim, 10);
    lista.First();
    // Locate moves the current record of the shared list, and the labels are then read from that
    // record. When the number isn't found, the labels are emptied and hidden, but the edit keeps
    // its text.
    achou = fim && *fim == '\0' && lista.Locate("CD_DENTE", Variant(static_cast<int>(n)), 0);
  }
  dbtCD_DENTE.SetCaption(achou ? lista.FieldByName("CD_DENTE").AsString() : std::string());
  dbtDE_DENTE.SetCaption(achou ? lista.FieldByName("DE_DENTE").AsString() : std::string());
  for (TLabel* l : {&dbtCD_DENTE, &lbSeparador, &dbtDE_DENTE}) l->SetVisible(achou);
}

void TfrmPesq_Dente::FaceClick(int i) {
  // selecionadas_ holds the state; the tag, pressed look and picture are set from it, so they have
  // to change together, here as in UniFormShow.
  selecionadas_[i] = !selecionadas_[i];
  TSpeedButton& b = *Face(i);
  b.Tag = selecionadas_[i] ? 1 : 0;
  b.SetDown(selecionadas_[i]);
  b.SetGlyph(UrlFaceDente(kLetras[i], selecionadas_[i] ? 1 : 0));
  AtualizaFaces();
}

void TfrmPesq_Dente::AtualizaFaces() {
  auto [letras, nomes] = TextoFaces(selecionadas_);
  lblSelecionadas.SetCaption(letras);
  lblDescricao.SetCaption(nomes);
}

}  // namespace vel
