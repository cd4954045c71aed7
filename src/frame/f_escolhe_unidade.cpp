#include "frame/f_escolhe_unidade.h"

#include "data/utf8.h"
#include "frame/u_dm.h"
#include "frame/u_mm.h"
#include "model/u_classe_caduni.h"
#include "platform/core/variant.h"
#include "platform/ui/layout.h"
#include "platform/ui/session.h"

namespace vel {

TfrmEscolhe_Unidade& frmEscolhe_Unidade() { return SessionInstance<TfrmEscolhe_Unidade>(); }

namespace {

constexpr TLayoutRow kLayout[] = {
    {.Name = "frmEscolhe_Unidade", .Bounds = {0, 0, 593, 367}, .Caption = ".: Escolha uma Unidade de Saúde"},
    {.Name = "pnLocalizar", .Align = alTop, .Height = 56},
    {.Name = "gbLocalizar", .Parent = "pnLocalizar", .Align = alClient},
    {.Name = "edCodigo", .Parent = "gbLocalizar", .Bounds = {8, 4, 90, 24}, .EmptyText = "Código"},
    {.Name = "edNome", .Parent = "gbLocalizar", .Bounds = {106, 4, 460, 24}, .EmptyText = "Nome da unidade"},
    {.Name = "pnBotoes", .Align = alBottom, .Height = 41},
    {.Name = "btnok", .Parent = "pnBotoes", .Bounds = {400, 8, 80, 26}, .ScreenMask = "Aguarde...", .ModalResult = mrOk},
    {.Name = "btncancel", .Parent = "pnBotoes", .Bounds = {490, 8, 85, 26}, .ModalResult = mrCancel},
    {.Name = "dbgUnidades", .Align = alClient},
};

constexpr TColumnRow kColunas[] = {
    {.Field = "CD_UNIDADE", .Title = "Código", .Width = 75, .TitleAlignment = taRightJustify},
    {.Field = "NOMEFANTASIA", .Title = "Nome", .Width = 400},
    {.Field = "CNES", .Title = "CNES", .Width = 70},
};

}  // namespace

TfrmEscolhe_Unidade::TfrmEscolhe_Unidade(TComponent* owner) : TForm(owner, "frmEscolhe_Unidade") {
  SetBorderStyle(bsDialog);
  SetBorderIcons(0);  // closed only by its buttons and keys
  ApplyLayout(*this, kLayout);

  edCodigo.OnChange = Handler(this, &TfrmEscolhe_Unidade::edCodigoChange);
  edNome.OnChange = Handler(this, &TfrmEscolhe_Unidade::edNomeChange);
  btnok.OnClick = Handler(this, &TfrmEscolhe_Unidade::btnokClick);
  btncancel.OnClick = [this](TComponent&) { escolhida_ = 0; };

  dsUnidades.SetDataSet(&cdsUnidades);
  dsUnidades.AutoEdit = false;
  dbgUnidades.SetDataSource(&dsUnidades);
  dbgUnidades.SetReadOnly(true);
  dbgUnidades.SetLoadMask("Carregando...");
  dbgUnidades.SetOptions(dgTitles | dgRowSelect | dgTitleClick | dgColumnResize | dgRowLines);
  AddColumns(dbgUnidades, kColunas);
  dbgUnidades.OnTitleClick = Handler(this, &TfrmEscolhe_Unidade::dbgUnidadesTitleClick);
  dbgUnidades.OnDblClick = [this](TComponent&) { btnok.Click(); };
  dbgUnidades.OnKeyDown = Handler(this, &TfrmEscolhe_Unidade::dbgUnidadesKeyDown);

  OnShow = Handler(this, &TfrmEscolhe_Unidade::UniFormShow);
  OnDestroy = Handler(this, &TfrmEscolhe_Unidade::UniFormDestroy);
}

void TfrmEscolhe_Unidade::UniFormShow() {
  escolhida_ = 0;
  edCodigo.SetText({});
  edNome.SetText({});
  Tdm& d = dm();
  cdsUnidades.Close();
  cdsUnidades.SetIndexFieldNames("NOMEFANTASIA");
  if (!Unidades.IsEmpty()) {
    cdsUnidades.SetData(std::move(Unidades));
    Unidades = TDataPacket();
  } else {
    TReadBatch leituras(d.Conexao);
    d.cdsGet_Data.Close();
    d.cdsGet_Data.SetCommandText(TCaduni.Get_SQL(8));
    d.cdsGet_Data.Params.ParamByName("CODIGO").SetAsInteger(vUsuario_Codigo);
    d.cdsGet_Data.OpenSetDataTo(cdsUnidades);
    if (cdsUnidades.IsEmpty()) {
      d.cdsGet_Data.Close();
      d.cdsGet_Data.SetCommandText(TCaduni.Get_SQL(6));
      d.cdsGet_Data.OpenSetDataTo(cdsUnidades);
    }
  }
  cdsUnidades.SetIndexFieldNames("NOMEFANTASIA");
  cdsUnidades.First();
  pnLocalizar.SetVisible(cdsUnidades.RecordCount() > 1);
  dbgUnidades.SetFocus();
}

void TfrmEscolhe_Unidade::btnokClick() {
  escolhida_ = 0;
  if (!cdsUnidades.Active() || cdsUnidades.IsEmpty()) return;
  int codigo = cdsUnidades.FieldByName("CD_UNIDADE").AsInteger();
  if (codigo <= 0) return;
  Tdm& d = dm();
  TuMM& mm = uMM();
  // Leaving the session's unit is written only now: "Cancelar" keeps it.
  bool tinha = d.cdsUA.Active() && !d.cdsUA.IsEmpty();
  d.Log_Troca_Unidade(mm.US_CODIGO, mm.US_LOGIN, mm.QUVO_MODULO,
                      tinha ? d.cdsUA.FieldByName("CD_UNIDADE").AsString() : std::string(),
                      tinha ? d.cdsUA.FieldByName("NOMEFANTASIA").AsString() : std::string(), std::to_string(codigo),
                      cdsUnidades.FieldByName("NOMEFANTASIA").AsString());
  escolhida_ = codigo;
}

void TfrmEscolhe_Unidade::dbgUnidadesKeyDown(int& Key, TShiftState) {
  if (Key == vk::Return || Key == vk::Escape) {
    Key = 0;
    btnok.Click();
  }
}

void TfrmEscolhe_Unidade::dbgUnidadesTitleClick(TColumn& Column) {
  if (!cdsUnidades.Active()) return;
  cdsUnidades.SetIndexFieldNames(Column.FieldName);
  dbgUnidades.Refresh();
}

void TfrmEscolhe_Unidade::edCodigoChange() {
  std::string texto = Trim(edCodigo.Text());
  int64_t codigo;
  if (texto.empty() || !cdsUnidades.Active() || !TryStrToInt64(texto, codigo)) return;
  cdsUnidades.Locate("CD_UNIDADE", Variant(static_cast<long long>(codigo)));
  dbgUnidades.Refresh();
}

void TfrmEscolhe_Unidade::edNomeChange() {
  std::string texto = Trim(edNome.Text());
  if (texto.empty() || !cdsUnidades.Active()) return;
  cdsUnidades.Locate("NOMEFANTASIA", Variant(texto), loCaseInsensitive | loPartialKey);
  dbgUnidades.Refresh();
}

void TfrmEscolhe_Unidade::UniFormDestroy() { cdsUnidades.Close(); }

}  // namespace vel
