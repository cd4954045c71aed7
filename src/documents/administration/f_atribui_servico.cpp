#include "documents/administration/f_atribui_servico.h"

#include "data/u_mensagens.h"
#include "data/utf8.h"
#include "frame/u_dm.h"
#include "frame/u_registro_telas.h"
#include "model/u_classe_cadservico.h"
#include "model/u_classe_cadservico_grupo.h"
#include "platform/ui/layout.h"
#include "platform/ui/session.h"

namespace vel {

TfrmAtribui_Servico& frmAtribui_Servico() { return SessionInstance<TfrmAtribui_Servico>(); }

namespace {

constexpr TLayoutRow kLayout[] = {
    {.Name = "frmAtribui_Servico",
     .Bounds = {0, 0, 700, 520},
     .Caption = ".: Selecionando Procedimentos Entre os Mais Comuns"},
    {.Name = "lblGrupo", .Bounds = {8, 8, 220, 17}},
    {.Name = "cmbGrupo", .Bounds = {8, 26, 300, 24}},
    {.Name = "lblPesquisa", .Bounds = {320, 8, 220, 17}},
    {.Name = "edPesquisa", .Bounds = {320, 26, 370, 24}},
    {.Name = "lblLista", .Bounds = {8, 56, 300, 17}, .FontBold = true},
    {.Name = "dbgServicos", .Bounds = {8, 76, 684, 350}},
    {.Name = "pnBotoes", .Align = alBottom, .Height = 44},
    {.Name = "btnInserir", .Parent = "pnBotoes", .Bounds = {8, 8, 90, 28}},
    {.Name = "btnOk", .Parent = "pnBotoes", .Bounds = {500, 8, 90, 28}},
    {.Name = "btnCancelar", .Parent = "pnBotoes", .Bounds = {600, 8, 90, 28}, .ModalResult = mrCancel},
};

constexpr TColumnRow kColunas[] = {
    {.Field = "FLG_OK", .Title = "...", .Width = 30},
    {.Field = "DE_SERVICO", .Title = "Descrição", .Width = 380},
    {.Field = "CD_PROCED", .Title = "Procedimento", .Width = 100},
    {.Field = "DE_GRUPO_SERVICO", .Title = "Grupo", .Width = 150},
};

}  // namespace

TfrmAtribui_Servico::TfrmAtribui_Servico(TComponent* owner) : TForm(owner, "frmAtribui_Servico") {
  SetBorderStyle(bsDialog);
  ApplyLayout(*this, kLayout);
  dsServicos.SetDataSet(&cdsServicos);
  AddColumns(dbgServicos, kColunas);
  dbgServicos.SetDataSource(&dsServicos);
  dbgServicos.SetReadOnly(true);
  cmbGrupo.SetStyle(csDropDownList);
  edPesquisa.SetCharCase(ecUpperCase);
  dbgServicos.OnDrawColumnCell = [](TDBGrid&, int, TColumn& Column, TCellAttribs& Attribs) {
    if (Column.FieldName != "FLG_OK" || !Column.Field()) return;
    Attribs.Text = Trim(Column.Field()->AsString()) == "S" ? "☑" : "☐";
  };
  dbgServicos.OnCellClick = [this](TColumn&) { Marca(); };
  cmbGrupo.OnChange = [this](TComponent&) { cmbGrupoChange(); };
  edPesquisa.OnChange = [this](TComponent&) { edPesquisaChange(); };
  edPesquisa.OnEnter = [this](TComponent&) { edPesquisa.SetText(""); };
  btnOk.OnClick = Handler(this, &TfrmAtribui_Servico::btnOkClick);
  btnInserir.OnClick = [this](TComponent&) {
    AbreTela(TPedidoTela{"", "frmServicos", 10});
    FormShow();
  };
  OnShow = [this](TForm&) { FormShow(); };
}

void TfrmAtribui_Servico::FormShow() {
  Tdm& d = dm();
  cmbGrupo.Clear();
  GRUPO.assign(1, std::string());
  cmbGrupo.AddItem("TODOS");
  d.cdsGet_Data.Close();
  d.cdsGet_Data.SetCommandText(TCadservico_grupo.Get_SQL(0));
  d.cdsGet_Data.OpenSetDataTo(d.cdsGet_Values);
  for (TClientDataSet& g = d.cdsGet_Values; !g.Eof(); g.Next()) {
    GRUPO.push_back(g.FieldByName("CD_GRUPO_SERVICO").AsString());
    cmbGrupo.AddItem(g.FieldByName("CD_GRUPO_SERVICO").AsString() + " - " + g.FieldByName("DE_GRUPO_SERVICO").AsString());
  }
  d.cdsGet_Values.Close();
  cmbGrupo.SetItemIndex(0);
  cdsServicos.SetFiltered(false);
  cdsServicos.Close();
  d.cdsGet_Data.Close();
  d.cdsGet_Data.SetCommandText(TCadservico.Get_SQL(5));
  d.cdsGet_Data.OpenSetDataTo(cdsServicos);
  d.cdsGet_Data.Close();
  cdsServicos.SetIndexFieldNames("DE_SERVICO");
  Grupos.clear();
  Servicos.clear();
  edPesquisa.SetFocus();
}

void TfrmAtribui_Servico::cmbGrupoChange() {
  const int i = cmbGrupo.ItemIndex();
  if (i <= 0 || i >= static_cast<int>(GRUPO.size())) {
    cdsServicos.SetFiltered(false);
  } else {
    cdsServicos.SetFilter("CD_GRUPO_SERVICO=" + GRUPO[static_cast<size_t>(i)]);
    cdsServicos.SetFiltered(true);
  }
  edPesquisa.SetFocus();
}

void TfrmAtribui_Servico::edPesquisaChange() {
  const std::string t = Trim(edPesquisa.Text());
  if (t.empty() || !cdsServicos.Active()) return;
  try {
    cdsServicos.Locate("DE_SERVICO", Variant(t), loCaseInsensitive | loPartialKey);
  } catch (const std::exception&) {
    MensagemIcone("Conteúdo inválido para pesquisa!", mtInformation);
  }
}

void TfrmAtribui_Servico::Marca() {
  if (!cdsServicos.Active() || cdsServicos.IsEmpty()) return;
  TField& f = cdsServicos.FieldByName("FLG_OK");
  cdsServicos.Edit();
  f.SetAsString(Trim(f.AsString()) == "S" ? "N" : "S");
  cdsServicos.Post();
}

void TfrmAtribui_Servico::btnOkClick() {
  cdsServicos.SetFiltered(false);
  Grupos.clear();
  Servicos.clear();
  for (cdsServicos.First(); !cdsServicos.Eof(); cdsServicos.Next()) {
    if (Trim(cdsServicos.FieldByName("FLG_OK").AsString()) != "S") continue;
    Grupos.push_back(cdsServicos.FieldByName("CD_GRUPO_SERVICO").AsString());
    Servicos.push_back(cdsServicos.FieldByName("CD_SERVICO").AsString());
  }
  SetModalResult(mrOk);
}

}  // namespace vel
