/*
 * Edits the rows of the shared cdsDesenho directly, with the sequence and layout text bound to the
 * row chosen in the grid. Showing the form reopens the dataset for the designer's current origin
 * and questionnaire. Edits wait in the dataset until "Salvar" stores them or "Cancelar" drops
 * them, while "Excluir" stores at once. When the dialog closes, the designer reads the rows again
 * to redraw its canvas.
 */
#include "registers/fields/f_customizar_avancado.h"

#include "data/u_grava_dados.h"
#include "data/u_mensagens.h"
#include "data/utf8.h"
#include "frame/u_dm.h"
#include "model/u_classe_desenho_campo_customizado.h"
#include "platform/ui/layout.h"
#include "platform/ui/session.h"
#include "registers/fields/f_customizar.h"

namespace vel {

TfrmCustomizar_Avancado& frmCustomizar_Avancado() { return SessionInstance<TfrmCustomizar_Avancado>(); }

namespace {

constexpr TLayoutRow kLayout[] = {
    {.Name = "frmCustomizar_Avancado",
     .Height = 560,
     .Width = 900,
     .Caption = ".: Customização Avançada dos Campos da Tela"},
    {.Name = "gbCampos", .Bounds = {8, 8, 420, 470}},
    {.Name = "dbgCampos", .Parent = "gbCampos", .Bounds = {4, 4, 408, 400}},
    {.Name = "lblTAB_ORDER", .Parent = "gbCampos", .Bounds = {4, 414, 60, 17}},
    {.Name = "dbeTAB_ORDER", .Parent = "gbCampos", .Bounds = {60, 410, 80, 24}},
    {.Name = "gbPropriedades", .Bounds = {436, 8, 450, 300}},
    {.Name = "dbmPROPRIEDADES", .Parent = "gbPropriedades", .Align = alClient},
    {.Name = "gbDicas", .Bounds = {436, 314, 450, 164}},
    {.Name = "mmDicas", .Parent = "gbDicas", .Align = alClient},
    {.Name = "btnExcluir", .Bounds = {8, 488, 100, 28}},
    {.Name = "btnSalvar", .Bounds = {690, 488, 90, 28}, .ScreenMask = "Aguarde ..."},
    {.Name = "btnCancelar", .Bounds = {786, 488, 90, 28}},
};

constexpr TColumnRow kColunas[] = {
    {.Field = "CAMPO", .Title = "Nome", .Width = 150},
    {.Field = "TAB_ORDER", .Title = "Seq.", .Width = 50, .Alignment = taRightJustify},
    {.Field = "HINT", .Title = "Detalhado", .Width = 200},
};

}  // namespace

TfrmCustomizar_Avancado::TfrmCustomizar_Avancado(TComponent* owner) : TForm(owner, "frmCustomizar_Avancado") {
  SetBorderStyle(bsDialog);
  ApplyLayout(*this, kLayout);
  Tdm& d = dm();
  // The grid, the sequence field and the text memo share this source, so moving in the grid
  // changes what the other two show. The grid is read-only, which leaves those two as the places
  // to edit.
  dsDesenho.SetDataSet(&d.cdsDesenho);
  dbgCampos.SetDataSource(&dsDesenho);
  dbgCampos.SetReadOnly(true);
  dbgCampos.SetOptions(dgTitles | dgRowSelect | dgRowLines);
  AddColumns(dbgCampos, kColunas);
  dbeTAB_ORDER.SetDataSource(&dsDesenho);
  dbeTAB_ORDER.SetDataField("TAB_ORDER");
  dbmPROPRIEDADES.SetDataSource(&dsDesenho);
  dbmPROPRIEDADES.SetDataField("PROPRIEDADES");
  mmDicas.SetReadOnly(true);
  mmDicas.SetText(
      "1 - Left = Alinhamento à esquerda > Usar números inteiros\r\n"
      "2 - Top = Alinhamento ao topo > Usar números inteiros\r\n"
      "3 - Width = Largura do controle > Usar números inteiros\r\n"
      "4 - Height = Altura do controle > Usar números inteiros\r\n"
      "5 - Caption = Nome que aparece na tela > Livre\r\n"
      "6 - Color = Cor do controle > Usar padrão (Ex. clRed, clBlue...)\r\n"
      "7 - Font.Color = Cor da fonte > Usar padrão (Ex. clRed, clBlue...)\r\n"
      "8 - Font.Height = Tamanho da Fonte > Usar números inteiros\r\n"
      "9 - Font.Style = Estilo da fonte entre chaves (Ex. [fsBold ,fsItalic, \r\nfsUnderline])");
  btnExcluir.OnClick = [this](TComponent&) { btnExcluirClick(); };
  btnSalvar.OnClick = [this](TComponent&) { btnSalvarClick(); };
  btnCancelar.OnClick = [this](TComponent&) {
    // Drops the changes not yet stored. A row removed with "Excluir" has already been sent and
    // does not come back.
    if (dm().cdsDesenho.Active()) dm().cdsDesenho.CancelUpdates();
    SetModalResult(mrCancel);
  };
  OnShow = [](TForm&) {
    Tdm& d = dm();
    TfrmCustomizar& c = frmCustomizar();
    d.cdsDesenho.Close();
    // The choice of statement must match the designer's own in CarregaDesenho and SalvaDesenho, or
    // the dialog would show rows of another layout. Only the questionnaire's statement is given
    // CD_QUESTIONARIO; both take ORIGEM.
    if (Trim(c.vQuestionario).empty()) {
      d.cdsDesenho.SetCommandText(TDesenho_campo_customizado.Get_SQL(3));
    } else {
      d.cdsDesenho.SetCommandText(TDesenho_campo_customizado.Get_SQL(4));
      d.cdsDesenho.Params.ParamByName("CD_QUESTIONARIO").SetAsInteger(StrToInt(Trim(c.vQuestionario)));
    }
    d.cdsDesenho.Params.ParamByName("ORIGEM").SetAsString(c.vOrigem);
    d.cdsDesenho.Open();
  };
  OnClose = [](TForm&, TCloseAction& Action) { Action = caFree; };
}

void TfrmCustomizar_Avancado::btnExcluirClick() {
  TClientDataSet& des = dm().cdsDesenho;
  if (!des.Active() || des.IsEmpty()) return;
  if (MensagemConfirmacao("Deseja realmente excluir esse item da customização do questionário?", mtConfirmation, mbYesNo) !=
      mrYes)
    return;
  // Ends a pending edit first, so that Delete works on a posted row and not on one still being
  // typed.
  if (des.State() == dsEdit || des.State() == dsInsert) des.Post();
  des.Delete();
  // Sends the dataset's whole set of changes, so edits made earlier to other rows are stored
  // together with the deletion and "Cancelar" can no longer undo them.
  GravaDados({&des});
}

void TfrmCustomizar_Avancado::btnSalvarClick() {
  TClientDataSet& des = dm().cdsDesenho;
  // Posts what is still being typed, so that the change count below includes it.
  if (des.Active() && (des.State() == dsEdit || des.State() == dsInsert)) des.Post();
  // Without changes nothing is sent and the dialog just closes. When the save fails it stays open
  // with the edits still in the dataset.
  if (des.Active() && des.ChangeCount() > 0 && GravaDados({&des}) != 0) return;
  SetModalResult(mrOk);
}

}  // namespace vel
