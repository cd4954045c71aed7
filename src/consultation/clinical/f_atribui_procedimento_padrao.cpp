#include "consultation/clinical/f_atribui_procedimento_padrao.h"

#include "data/u_mensagens.h"
#include "data/utf8.h"
#include "frame/u_dm_velantrio.h"
#include "platform/text/encoding.h"
#include "platform/ui/session.h"

namespace vel {

TfrmAtribui_Procedimento_Padrao& frmAtribui_Procedimento_Padrao() {
  return SessionInstance<TfrmAtribui_Procedimento_Padrao>();
}

namespace {

constexpr TLayoutRow kLayout[] = {
    {.Name = "pnPesquisa", .Align = alTop, .Height = 40},
    {.Name = "edConteudo",
     .Parent = "pnPesquisa",
     .Bounds = {8, 8, 420, 24},
     .EmptyText = "Pesquisar por nome do procedimento"},
    {.Name = "lbDica", .Parent = "pnPesquisa", .Bounds = {440, 12, 260, 17}, .FontColor = clGray},
    {.Name = "pnBotoes", .Align = alBottom, .Height = 44},
    {.Name = "btnok", .Parent = "pnBotoes", .Bounds = {620, 8, 90, 28}, .ModalResult = mrOk},
    {.Name = "btncancel", .Parent = "pnBotoes", .Bounds = {716, 8, 90, 28}, .ModalResult = mrCancel},
    {.Name = "dbgLista", .Align = alClient},
};

constexpr TColumnRow kColunasPadrao[] = {
    {.Field = "FLG_OK", .Title = "...", .Width = 34},         {.Field = "CD_PROCED", .Title = "Código", .Width = 100},
    {.Field = "NOME", .Title = "Procedimento", .Width = 360}, {.Field = "CD_SERVICO", .Title = "Serv./", .Width = 60},
    {.Field = "CD_CLASS", .Title = "Classif.", .Width = 60},  {.Field = "DE_CLASS", .Title = "Descrição", .Width = 180},
};

}  // namespace

TfrmAtribui_Procedimento_Lista::TfrmAtribui_Procedimento_Lista(TComponent* owner, std::string_view Nome,
                                                               const char* CampoNome, std::span<const TColumnRow> Colunas)
    : TForm(owner, std::string(Nome)), campoNome_(CampoNome) {
  SetBorderStyle(bsDialog);
  const TLayoutRow forma[] = {{.Name = Nome,
                               .Bounds = {0, 0, 820, 480},
                               .Caption = ".: Selecionando Procedimentos entre os Padrões deste Profissional"}};
  ApplyLayout(*this, forma);
  ApplyLayout(*this, kLayout);
  TClientDataSet& lista = dmVel().cdsProcPad;
  dsLista.SetDataSet(&lista);
  dsLista.AutoEdit = false;
  dbgLista.SetDataSource(&dsLista);
  dbgLista.SetReadOnly(true);
  dbgLista.SetPaging(false);
  dbgLista.SetOptions(dgTitles | dgRowSelect | dgColumnResize | dgRowLines);
  AddColumns(dbgLista, Colunas);
  dbgLista.OnDrawColumnCell = [&lista](TDBGrid&, int, TColumn& c, TCellAttribs& a) {
    if (c.FieldName != "FLG_OK") return;
    TField* f = lista.FindField("FLG_OK");
    a.ImageUrl = f && f->AsString() == "S" ? "imgs/relatorios/checked.svg" : "imgs/relatorios/unchecked.svg";
    a.Text = std::string();
  };
  dbgLista.OnClick = [this](TComponent&) { Alterna(); };
  edConteudo.OnEnter = [this](TComponent&) { edConteudo.SetText({}); };
  edConteudo.OnChange = [this](TComponent&) { Localiza(edConteudo.Text()); };
  edConteudo.OnKeyDown = [this](TComponent&, int& Key, TShiftState) {
    if (Key == vk::F1) {
      Key = 0;
      dbgLista.SetFocus();
    }
  };
  btnok.OnClick = [&lista](TComponent&) {
    if (lista.Active()) lista.First();
  };
  // Cancelled: nothing stays ticked.
  btncancel.OnClick = [this](TComponent&) { MarcaTodos("N"); };
  OnShow = [this](TForm&) { edConteudo.SetFocus(); };
}

TfrmAtribui_Procedimento_Lista::~TfrmAtribui_Procedimento_Lista() { dbgLista.OnDrawColumnCell = nullptr; }

TfrmAtribui_Procedimento_Padrao::TfrmAtribui_Procedimento_Padrao(TComponent* owner)
    : TfrmAtribui_Procedimento_Lista(owner, "frmAtribui_Procedimento_Padrao", "NOME", kColunasPadrao) {}

void TfrmAtribui_Procedimento_Lista::Alterna() {
  TClientDataSet& lista = dmVel().cdsProcPad;
  if (!lista.Active() || lista.IsEmpty()) return;
  lista.Edit();
  TField& ok = lista.FieldByName("FLG_OK");
  ok.SetAsString(ok.AsString() == "S" ? "N" : "S");
  lista.Post();
}

void TfrmAtribui_Procedimento_Lista::MarcaTodos(const char* Valor) {
  TClientDataSet& lista = dmVel().cdsProcPad;
  if (!lista.Active()) return;
  lista.DisableControls();
  for (lista.First(); !lista.Eof(); lista.Next()) {
    lista.Edit();
    lista.FieldByName("FLG_OK").SetAsString(Valor);
    lista.Post();
  }
  lista.First();
  lista.EnableControls();
}

void TfrmAtribui_Procedimento_Lista::Localiza(const std::string& texto) {
  TClientDataSet& lista = dmVel().cdsProcPad;
  try {
    if (!lista.Active()) return;
    lista.SetIndexFieldNames(campoNome_);
    const std::string t = Trim(texto);
    if (!t.empty()) lista.Locate(campoNome_, Variant(t), loCaseInsensitive | loPartialKey);
  } catch (const std::exception&) {
    Mensagem("Conteúdo inválido para pesquisa!", 2);
  }
}

}  // namespace vel
