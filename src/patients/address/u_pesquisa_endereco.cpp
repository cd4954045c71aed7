/*
 * Runs a search dialog on a form supplied by the derived class. The constructor lays out the
 * controls and wires the events; showing the form restores the saved options, a search fills
 * cdsPesquisa and lets Ordena sort it, and closing stores the options again. The grid, the counter
 * and the Ok button all depend on cdsPesquisa, so each search refreshes them after the rows
 * arrive.
 */
#include "patients/address/u_pesquisa_endereco.h"

#include <cstdio>

#include "data/utf8.h"
#include "frame/u_dm.h"
#include "frame/u_mm.h"
#include "frame/u_registro_telas.h"
#include "frame/u_sessao_atual.h"
#include "platform/text/encoding.h"
#include "platform/ui/layout.h"
#include "platform/ui/session.h"

namespace vel {

namespace {

constexpr TLayoutRow kLayout[] = {
    {.Name = "pnTopo", .Align = alTop, .Height = 60},
    {.Name = "lblConteudo", .Parent = "pnTopo", .Bounds = {8, 4, 300, 17}},
    {.Name = "cmbCampo", .Parent = "pnTopo", .Bounds = {8, 24, 130, 24}},
    {.Name = "edConteudo", .Parent = "pnTopo", .Bounds = {142, 24, 300, 24}},
    {.Name = "btnPesquisa", .Parent = "pnTopo", .Bounds = {446, 23, 90, 26}},
    {.Name = "lblOpcoes", .Parent = "pnTopo", .Bounds = {546, 4, 100, 17}},
    {.Name = "cmbOpcao", .Parent = "pnTopo", .Bounds = {546, 24, 110, 24}},
    {.Name = "pnBotoes", .Align = alBottom, .Height = 40},
    {.Name = "pnRecNo", .Parent = "pnBotoes", .Bounds = {8, 12, 100, 17}},
    {.Name = "btnNovo", .Parent = "pnBotoes", .Bounds = {380, 6, 85, 28}},
    {.Name = "btnOk", .Parent = "pnBotoes", .Bounds = {470, 6, 85, 28}, .ModalResult = 1, .Enabled = false},
    {.Name = "btnCancelar", .Parent = "pnBotoes", .Bounds = {560, 6, 85, 28}, .ModalResult = 2},
    {.Name = "dbgLista", .Align = alClient},
};

}  // namespace

// Coluna becomes part of the SQL text and so has to come from the configured choices, while the
// typed content travels as a parameter. Base must not end in a WHERE of its own, since one is
// appended. For " centro ", Opcao 0 binds "CENTRO%" and Opcao 1 binds "%CENTRO%".
TConsultaEndereco MontaConsultaPesquisa(const std::string& Base, const std::string& Coluna, int Opcao,
                                        const std::string& Conteudo) {
  TConsultaEndereco q{Base};
  const std::string c = Utf8Upper(Trim(Conteudo));
  if (c.empty()) return q;
  q.SQL += " WHERE (" + Coluna + " LIKE :CONTEUDO)";
  q.Params.CreateParam("CONTEUDO").SetAsString((Opcao == 1 ? "%" : "") + c + "%");
  return q;
}

// tela_ is declared before the controls, so it is bound by the time their initialisers pass its
// address as owner. A derived class must therefore list TForm ahead of this base.
TTelaPesquisaEndereco::TTelaPesquisaEndereco(TForm& Tela, TConfig Config) : tela_(Tela), config_(std::move(Config)) {
  tela_.SetBounds(0, 0, 680, 440);
  tela_.SetBorderStyle(bsDialog);
  ApplyLayout(tela_, kLayout);
  cmbCampo.SetStyle(csDropDownList);
  // Items are added in the order of config_.Campos, so the combo index is also the index into that
  // vector.
  for (const auto& c : config_.Campos) cmbCampo.AddItem(c.Titulo);
  cmbCampo.SetItemIndex(0);
  cmbOpcao.SetStyle(csDropDownList);
  // The order is fixed by MontaConsultaPesquisa, which reads index 1 as "contains", and by the
  // stored OPCAO preference.
  cmbOpcao.SetItems({"Começando", "Contendo"});
  cmbOpcao.SetItemIndex(0);
  edConteudo.SetCharCase(ecUpperCase);
  dsPesquisa.SetDataSet(&cdsPesquisa);
  dsPesquisa.AutoEdit = false;
  dbgLista.SetDataSource(&dsPesquisa);
  dbgLista.SetReadOnly(true);
  dbgLista.SetOptions(dgTitles | dgRowSelect | dgColumnResize | dgRowLines);
  dbgLista.OnDblClick = [this](TComponent&) { btnOk.Click(); };
  dbgLista.OnKeyDown = [this](TComponent&, int& Key, TShiftState) {
    if (Key == vk::Return) {
      Key = 0;
      btnOk.Click();
    } else if (Key == vk::Escape) {
      Key = 0;
      btnCancelar.Click();
    }
  };
  edConteudo.OnKeyDown = [this](TComponent&, int& Key, TShiftState) {
    if (Key == vk::Return) btnPesquisaClick();
  };
  btnPesquisa.OnClick = [this](TComponent&) { btnPesquisaClick(); };
  btnNovo.OnClick = [this](TComponent&) { btnNovoClick(); };
  cmbCampo.OnChange = [this](TComponent&) { cmbCampoChange(); };
  cdsPesquisa.AfterOpen = [this](TDataSet&) { Conta(); };
  cdsPesquisa.AfterScroll = [this](TDataSet&) { Conta(); };
  tela_.OnShow = [this](TForm&) { UniFormShow(); };
  // The options survive the dialog as the user's preferences; the dialog is
  // released when it closes.
  tela_.OnClose = [this](TForm&, TCloseAction& Action) {
    Tdm& d = dm();
    const int usuario = UsuarioAtualSessao();
    // Storing the options is best effort: on an exception the preferences are closed and the
    // dialog still goes on to close.
    try {
      d.CarregaPreferencias(usuario, config_.Secao);
      d.SetPreferencia("OPCAO", std::to_string(cmbOpcao.ItemIndex()), config_.Secao, usuario);
      d.SetPreferencia("CAMPO", std::to_string(cmbCampo.ItemIndex()), config_.Secao, usuario);
      d.GravaPreferencias();
    } catch (const std::exception&) {
      d.FechaPreferencias();
    }
    Action = caFree;
  };
}

void TTelaPesquisaEndereco::UniFormShow() {
  Tdm& d = dm();
  d.CarregaPreferencias(UsuarioAtualSessao(), config_.Secao);
  int opcao = 0, campo = 0;
  int64_t n = 0;
  // A stored index counts only if it parses and lies within the present choices. With two columns,
  // a stored "2" or a text falls back to 0.
  if (TryStrToInt64(d.GetPreferencia("OPCAO", "0"), n) && n >= 0 && n < 2) opcao = static_cast<int>(n);
  if (TryStrToInt64(d.GetPreferencia("CAMPO", "0"), n) && n >= 0 && n < static_cast<int64_t>(config_.Campos.size()))
    campo = static_cast<int>(n);
  d.FechaPreferencias();
  cmbOpcao.SetItemIndex(opcao);
  cmbCampo.SetItemIndex(campo);
  edConteudo.SetFocus();
}

// The query runs on the session's shared cdsGet_Data, closed before use and again once its rows
// are in cdsPesquisa, so the result does not depend on what the next user of that dataset does.
void TTelaPesquisaEndereco::btnPesquisaClick() {
  const int i = cmbCampo.ItemIndex() < 0 ? 0 : cmbCampo.ItemIndex();
  const TConsultaEndereco q = MontaConsultaPesquisa(config_.Base, config_.Campos.at(static_cast<size_t>(i)).Coluna,
                                                    cmbOpcao.ItemIndex(), edConteudo.Text());
  Tdm& d = dm();
  d.cdsGet_Data.Close();
  d.cdsGet_Data.SetCommandText(q.SQL);
  // With blank content there is no parameter and the loop does nothing.
  for (const TParam& p : q.Params) d.cdsGet_Data.Params.ParamByName(p.Name) = p;
  cdsPesquisa.Close();
  d.cdsGet_Data.OpenSetDataTo(cdsPesquisa);
  d.cdsGet_Data.Close();
  Ordena();
  // Moving to the first row comes after Ordena, so that the selected row is the top one in the
  // final order.
  cdsPesquisa.First();
  btnOk.SetEnabled(!cdsPesquisa.IsEmpty());
  Conta();
  dbgLista.SetFocus();
}

// The rows already listed stay and are only put in order again; the text typed for the previous
// column is dropped.
void TTelaPesquisaEndereco::cmbCampoChange() {
  Ordena();
  edConteudo.SetText({});
  edConteudo.SetEditMask({});
}

void TTelaPesquisaEndereco::Conta() {
  char buf[48];
  const bool aberto = cdsPesquisa.Active();
  // A closed dataset is shown as "0/0" without being asked for its position.
  std::snprintf(buf, sizeof buf, "%d/%d", aberto ? cdsPesquisa.RecNo() : 0, aberto ? cdsPesquisa.RecordCount() : 0);
  pnRecNo.SetCaption(buf);
}

void TTelaPesquisaEndereco::btnNovoClick() {
  TPedidoTela p{"", config_.Novo, 10};
  AbreTela(p);
  // The search is repeated whatever the register returned. A new row appears only if it matches
  // the content still typed.
  btnPesquisaClick();
}

}  // namespace vel
