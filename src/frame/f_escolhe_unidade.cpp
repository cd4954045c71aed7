#include "frame/f_escolhe_unidade.h"

#include "data/utf8.h"
#include "frame/u_dm.h"
#include "frame/u_mm.h"
#include "model/u_classe_caduni.h"
#include "platform/core/variant.h"
#include "platform/ui/session.h"

namespace vel {

TfrmEscolhe_Unidade& frmEscolhe_Unidade() { return SessionInstance<TfrmEscolhe_Unidade>(); }


TfrmEscolhe_Unidade::TfrmEscolhe_Unidade(TComponent* owner) : TForm(owner, "frmEscolhe_Unidade") {
  SetCaption(".: Escolha uma Unidade de Saúde");
  SetBounds(0, 0, 593, 367);
  SetBorderStyle(bsDialog);
  SetBorderIcons(0);  // closed only by its buttons and keys

  pnLocalizar.SetParent(this);
  pnLocalizar.SetAlign(alTop);
  pnLocalizar.SetHeight(56);
  gbLocalizar.SetParent(&pnLocalizar);
  gbLocalizar.SetAlign(alClient);
  edCodigo.SetParent(&gbLocalizar);
  edCodigo.SetBounds(8, 4, 90, 24);
  edCodigo.SetEmptyText("Código");
  edCodigo.OnChange = [this](TComponent&) { edCodigoChange(); };
  edNome.SetParent(&gbLocalizar);
  edNome.SetBounds(106, 4, 460, 24);
  edNome.SetEmptyText("Nome da unidade");
  edNome.OnChange = [this](TComponent&) { edNomeChange(); };

  pnBotoes.SetParent(this);
  pnBotoes.SetAlign(alBottom);
  pnBotoes.SetHeight(41);
  btnok.SetParent(&pnBotoes);
  btnok.SetBounds(400, 8, 80, 26);
  btnok.SetModalResult(mrOk);
  btnok.SetScreenMask("Aguarde...");
  btnok.OnClick = [this](TComponent&) { btnokClick(); };
  btncancel.SetParent(&pnBotoes);
  btncancel.SetBounds(490, 8, 85, 26);
  btncancel.SetModalResult(mrCancel);
  btncancel.OnClick = [this](TComponent&) { escolhida_ = 0; };

  dsUnidades.SetDataSet(&cdsUnidades);
  dsUnidades.AutoEdit = false;
  dbgUnidades.SetParent(this);
  dbgUnidades.SetAlign(alClient);
  dbgUnidades.SetDataSource(&dsUnidades);
  dbgUnidades.SetReadOnly(true);
  dbgUnidades.SetLoadMask("Carregando...");
  dbgUnidades.SetOptions(dgTitles | dgRowSelect | dgTitleClick | dgColumnResize | dgRowLines);
  dbgUnidades.AddColumn("CD_UNIDADE", "Código", 75).Title.Alignment = taRightJustify;
  dbgUnidades.AddColumn("NOMEFANTASIA", "Nome", 400);
  dbgUnidades.AddColumn("CNES", "CNES", 70);
  dbgUnidades.OnTitleClick = [this](TColumn& c) { dbgUnidadesTitleClick(c); };
  dbgUnidades.OnDblClick = [this](TComponent&) { btnok.Click(); };
  dbgUnidades.OnKeyDown = [this](TComponent&, int& Key, TShiftState) { dbgUnidadesKeyDown(Key); };

  OnShow = [this](TForm&) { UniFormShow(); };
  OnDestroy = [this](TForm&) { UniFormDestroy(); };
}

void TfrmEscolhe_Unidade::UniFormShow() {
  escolhida_ = 0;
  edCodigo.SetText({});
  edNome.SetText({});
  Tdm& d = dm();
  cdsUnidades.Close();
  cdsUnidades.IndexFieldNames = "NOMEFANTASIA";
  d.cdsGet_Data.Close();
  d.cdsGet_Data.SetCommandText(TCaduni.Get_SQL(8));
  d.cdsGet_Data.Params.ParamByName("CODIGO").SetAsInteger(vUsuario_Codigo);
  d.cdsGet_Data.OpenSetDataTo(cdsUnidades);
  if (cdsUnidades.IsEmpty()) {
    d.cdsGet_Data.Close();
    d.cdsGet_Data.SetCommandText(TCaduni.Get_SQL(6));
    d.cdsGet_Data.OpenSetDataTo(cdsUnidades);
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
  d.Log_Troca_Unidade(mm.US_CODIGO, mm.US_LOGIN, mm.QUVO_MODULO, tinha ? d.cdsUA.FieldByName("CD_UNIDADE").AsString() : std::string(),
                      tinha ? d.cdsUA.FieldByName("NOMEFANTASIA").AsString() : std::string(), std::to_string(codigo),
                      cdsUnidades.FieldByName("NOMEFANTASIA").AsString());
  escolhida_ = codigo;
}

void TfrmEscolhe_Unidade::dbgUnidadesKeyDown(int& Key) {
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
