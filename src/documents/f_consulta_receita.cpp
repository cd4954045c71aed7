/*
 * Edits one prescription, its header in cdsRec and its items in cdsItRec, both held by dmVel and
 * shared with the caller. The caller sets Tag before showing the form: FormShow appends a header
 * for 1 and edits the current one for 2, then opens the items under the header's key. Buttons,
 * grid keys and models change cdsItRec in memory, with PostaItem settling the row in edit before
 * another step moves on. btnSalvarClick posts and writes header and items together, while
 * btnCancelarClick closes both datasets.
 */
#include "documents/f_consulta_receita.h"

#include "data/u_grava_dados.h"
#include "data/u_log_servidor.h"
#include "data/u_mensagens.h"
#include "data/u_rotinas_dataset.h"
#include "data/utf8.h"
#include "documents/f_pesquisa_produtos_receita.h"
#include "documents/f_pesquisa_receita_modelo.h"
#include "documents/f_receita_posologia.h"
#include "documents/f_repetir_receita_anterior.h"
#include "documents/f_uso_continuo.h"
#include "documents/u_dm_consulta.h"
#include "frame/f_pesquisa_simples.h"
#include "frame/u_dm.h"
#include "frame/u_dm_lista.h"
#include "frame/u_dm_velantrio.h"
#include "frame/u_funcoes_js.h"
#include "frame/u_registro_telas.h"
#include "model/u_classe_aplicacao_medicacao.h"
#include "model/u_classe_cadest.h"
#include "model/u_classe_cadest_outros.h"
#include "model/u_classe_receita_item.h"
#include "model/u_classe_receita_modelo.h"
#include "platform/db/connection.h"
#include "platform/ui/layout.h"
#include "platform/ui/palette.h"
#include "platform/ui/session.h"

namespace vel {

// One form serves the whole session, so what an earlier use left in it, such as edModelo and the
// captions, is set again in FormShow.
TfrmConsulta_Receita& frmConsulta_Receita() { return SessionInstance<TfrmConsulta_Receita>(); }

namespace {

// Bounds are left, top, width and height, relative to the Parent, or to the form when none is
// named. The item buttons follow each other with a gap of 4 pixels: btnIncluirItem ends at 112 +
// 140 = 252 and btnMedicamento starts at 256.
constexpr TLayoutRow kLayout[] = {
    {.Name = "frmConsulta_Receita", .Bounds = {0, 0, 900, 620}, .Caption = ".: Consultório - Receituário"},
    {.Name = "pnTitulo", .Align = alTop, .Height = 30, .Color = kVerde},
    {.Name = "lblFicha", .Parent = "pnTitulo", .Bounds = {8, 6, 420, 18}, .FontBold = true, .FontColor = clWhite},
    {.Name = "lblPaciente", .Parent = "pnTitulo", .Bounds = {440, 6, 440, 18}, .FontBold = true, .FontColor = clWhite},
    {.Name = "lblReceita", .Bounds = {10, 38, 120, 17}},
    {.Name = "dbeCODIGO_RECEITA", .Bounds = {10, 56, 130, 24}},
    {.Name = "lblLayout", .Bounds = {150, 38, 220, 17}},
    {.Name = "dblLAYOUT", .Bounds = {150, 56, 330, 24}},
    {.Name = "lblValidade", .Bounds = {490, 38, 100, 17}},
    {.Name = "dbdVALIDADE", .Bounds = {490, 56, 140, 24}},
    {.Name = "edModelo", .Bounds = {640, 56, 60, 24}, .Visible = false},
    {.Name = "lblObservacao", .Bounds = {10, 86, 120, 17}},
    {.Name = "dbmRECEITA", .Bounds = {10, 104, 870, 52}},
    {.Name = "pnItens", .Bounds = {10, 162, 870, 32}},
    {.Name = "lblItens", .Parent = "pnItens", .Bounds = {0, 8, 110, 17}, .FontBold = true},
    {.Name = "btnIncluirItem", .Parent = "pnItens", .Bounds = {112, 2, 140, 28}},
    {.Name = "btnMedicamento", .Parent = "pnItens", .Bounds = {256, 2, 150, 28}},
    {.Name = "btnExcluirItem", .Parent = "pnItens", .Bounds = {410, 2, 140, 28}},
    {.Name = "sbMed_Posologia", .Parent = "pnItens", .Bounds = {554, 2, 150, 28}},
    {.Name = "btnAplicacao", .Parent = "pnItens", .Bounds = {708, 2, 150, 28}},
    {.Name = "dbgItens", .Bounds = {10, 198, 870, 220}},
    {.Name = "lblCodigo", .Bounds = {10, 424, 100, 17}},
    {.Name = "dbeCADPRO", .Bounds = {10, 442, 110, 24}},
    {.Name = "lblQtd", .Bounds = {126, 424, 60, 17}},
    {.Name = "dbeQTD", .Bounds = {126, 442, 70, 24}},
    {.Name = "lblPosologia", .Bounds = {202, 424, 100, 17}},
    {.Name = "dbePOSOLOGIA", .Bounds = {202, 442, 380, 24}},
    {.Name = "lblAplicacaoItem", .Bounds = {588, 424, 100, 17}},
    {.Name = "dblCD_APLICACAO", .Bounds = {588, 442, 170, 24}},
    {.Name = "lblSerie", .Bounds = {764, 424, 100, 17}},
    {.Name = "dbeDOCUM", .Bounds = {764, 442, 116, 24}},
    {.Name = "lblUltima", .Bounds = {10, 480, 110, 17}},
    {.Name = "dbeHDT_ULT_RETIRADA", .Bounds = {120, 476, 100, 24}},
    {.Name = "lblA", .Bounds = {226, 480, 14, 17}},
    {.Name = "dbeHDIAS", .Bounds = {242, 476, 50, 24}},
    {.Name = "lblDias", .Bounds = {296, 480, 40, 17}},
    {.Name = "lblRetirou", .Bounds = {340, 480, 60, 17}},
    {.Name = "dbeHQUANTIDADE", .Bounds = {400, 476, 70, 24}},
    {.Name = "lblDose", .Bounds = {480, 480, 80, 17}},
    {.Name = "dbeHDOSE_DIARIA", .Bounds = {560, 476, 60, 24}},
    {.Name = "lblSuficiente", .Bounds = {630, 480, 100, 17}},
    {.Name = "dbeHDATA_LIBERAR", .Bounds = {730, 476, 100, 24}},
    {.Name = "pnBotoes", .Align = alBottom, .Height = 44},
    {.Name = "btnOpcoes", .Parent = "pnBotoes", .Bounds = {10, 8, 110, 28}},
    {.Name = "btnCancelar", .Parent = "pnBotoes", .Bounds = {690, 8, 90, 28}},
    {.Name = "btnSalvar", .Parent = "pnBotoes", .Bounds = {790, 8, 90, 28}},
};

// The grid is read-only, so these columns just show the items; values are typed in the edits below
// it, which are bound to the same dsItRec.
constexpr TColumnRow kColunas[] = {
    {.Field = "CD_ITEM", .Title = "Item", .Width = 45, .TitleAlignment = taRightJustify, .Alignment = taRightJustify},
    {.Field = "CD_AGRUP", .Title = "Agrup.", .Width = 0, .Visible = false},
    {.Field = "CADPRO", .Title = "Código", .Width = 95},
    {.Field = "DISC1", .Title = "Medicamento", .Width = 260},
    {.Field = "QTD", .Title = "Qtde.", .Width = 55, .TitleAlignment = taRightJustify, .Alignment = taRightJustify},
    {.Field = "UNID1", .Title = "Unid.", .Width = 50},
    {.Field = "POSOLOGIA", .Title = "Posologia", .Width = 220},
    {.Field = "OBS_AGRUP", .Title = "Obs. Agrup.", .Width = 0, .Visible = false},
    {.Field = "DE_APLICACAO", .Title = "Aplicação", .Width = 100},
    {.Field = "DOCUM", .Title = "Nº Série", .Width = 70},
};

// A field the dataset lacks counts as blank, like one holding only spaces, so a caller may test a
// column that the query does not return.
bool Vazio(TDataSet& ds, const char* campo) {
  TField* f = ds.FindField(campo);
  return !f || Trim(f->AsString()).empty();
}

}  // namespace

TfrmConsulta_Receita::TfrmConsulta_Receita(TComponent* owner) : TForm(owner, "frmConsulta_Receita") {
  SetBorderStyle(bsDialog);
  SetBorderIcons(0);  // closed only by Cancelar and Salvar
  ApplyLayout(*this, kLayout);
  TdmVel& v = dmVel();
  dsItRec.SetDataSet(&v.cdsItRec);
  AddColumns(dbgItens, kColunas);
  dbgItens.SetDataSource(&dsItRec);
  dbgItens.SetReadOnly(true);
  dbgItens.SetLoadMask("Carregando dados ...");
  // The header's data source belongs to dmConsulta, while the items go through this form's own
  // dsItRec.
  TDataSource& rec = dmConsulta().dsRec;
  for (auto [e, campo] : {std::pair<TDBEdit*, const char*>{&dbeCODIGO_RECEITA, "CODIGO_RECEITA"}}) {
    e->SetDataSource(&rec);
    e->SetDataField(campo);
    e->SetReadOnly(true);
  }
  dblLAYOUT.SetDataSource(&rec);
  dblLAYOUT.SetDataField("LAYOUT");
  dblLAYOUT.SetListSource(&dmConsulta().dsModRec);
  // The header stores the layout's NOME while the list shows its DESCRICAO; LayoutPadrao writes
  // the same NOME.
  dblLAYOUT.KeyField = "NOME";
  dblLAYOUT.ListField = "DESCRICAO";
  dbdVALIDADE.SetDataSource(&rec);
  dbdVALIDADE.SetDataField("VALIDADE");
  dbmRECEITA.SetDataSource(&rec);
  dbmRECEITA.SetDataField("RECEITA");
  edModelo.SetText("0");
  // The third value makes the H fields read-only and takes them out of the tab order, so Tab
  // passes over them.
  for (auto [e, campo, leitura] : {std::tuple<TDBEdit*, const char*, bool>{&dbeCADPRO, "CADPRO", false},
                                   {&dbeQTD, "QTD", false},
                                   {&dbePOSOLOGIA, "POSOLOGIA", false},
                                   {&dbeDOCUM, "DOCUM", false},
                                   {&dbeHDT_ULT_RETIRADA, "HDT_ULT_RETIRADA", true},
                                   {&dbeHDIAS, "HDIAS", true},
                                   {&dbeHQUANTIDADE, "HQUANTIDADE", true},
                                   {&dbeHDOSE_DIARIA, "HDOSE_DIARIA", true},
                                   {&dbeHDATA_LIBERAR, "HDATA_LIBERAR", true}}) {
    e->SetDataSource(&dsItRec);
    e->SetDataField(campo);
    if (leitura) {
      e->SetReadOnly(true);
      e->SetTabStop(false);
    }
  }
  dbePOSOLOGIA.SetCharCase(ecUpperCase);
  dblCD_APLICACAO.SetDataSource(&dsItRec);
  dblCD_APLICACAO.SetDataField("CD_APLICACAO");
  dblCD_APLICACAO.SetListSource(&dmLista().dsLisApl);
  dblCD_APLICACAO.KeyField = "CD_APLICACAO";
  dblCD_APLICACAO.ListField = "DE_APLICACAO";
  // The rows come from FormShow, which refills cdsLisApl each time the form is shown.
  dmLista().dsLisApl.SetDataSet(&dmLista().cdsLisApl);

  btnIncluirItem.OnClick = [this](TComponent&) { btnIncluirItemClick(); };
  btnMedicamento.OnClick = [this](TComponent&) { btnMedicamentoClick(); };
  btnExcluirItem.OnClick = [this](TComponent&) { btnExcluirItemClick(); };
  sbMed_Posologia.OnClick = [this](TComponent&) { sbMed_PosologiaClick(); };
  btnAplicacao.OnClick = [this](TComponent&) { btnAplicacaoClick(); };
  btnSalvar.OnClick = [this](TComponent&) { btnSalvarClick(); };
  btnCancelar.OnClick = [this](TComponent&) { btnCancelarClick(); };
  btnOpcoes.AddItem("Histórico", [this](TComponent&) { HistoricoClick(); });
  btnOpcoes.AddItem("Modelos", [this](TComponent&) { ModelosClick(); });
  btnOpcoes.AddItem("Uso Contínuo", [this](TComponent&) { UsoContinuoClick(); });
  dbgItens.OnKeyDown = [this](TComponent&, int& Key, TShiftState) { dbgItensKeyDown(Key); };
  OnShow = [this](TForm&) { FormShow(); };
}

void TfrmConsulta_Receita::FormShow() {
  ConfiguraFormulario(*this);
  TdmVel& v = dmVel();
  Tdm& d = dm();
  // The lookup lists: what a prescription may name, and the ways of application.
  TdmLista& l = dmLista();
  // cdsGet_Data is a query shared through dm(), so it is closed before each new command text and
  // again once its rows are in the list.
  d.cdsGet_Data.Close();
  d.cdsGet_Data.SetCommandText(TCadest_outros.Get_SQL(5));
  d.cdsGet_Data.OpenSetDataTo(l.cdsLisProd);
  d.cdsGet_Data.Close();
  d.cdsGet_Data.SetCommandText(TAplicacao_medicacao.Get_SQL(0));
  d.cdsGet_Data.OpenSetDataTo(l.cdsLisApl);
  d.cdsGet_Data.Close();
  lblFicha.SetCaption(".: Ficha: " + ValorCampo(dmVel().cdsPos, "NFICHA").AsString() +
                      "  Abertura: " + ValorCampo(dmVel().cdsPos, "DATA").AsString());
  // The title shows PACIENTE and falls back to NOME when PACIENTE is null.
  lblPaciente.SetCaption(ValorCampo(dmVel().cdsPos, "PACIENTE").IsNull()
                             ? ValorCampo(dmVel().cdsPos, "NOME").AsString()
                             : ValorCampo(dmVel().cdsPos, "PACIENTE").AsString());
  edModelo.SetText("0");
  // Opens the items of the header key given. A first failure is logged and the query tried again;
  // a second one leaves FormShow as an exception.
  auto abreItens = [&](const Variant& u, const Variant& a, const Variant& r) {
    auto abre = [&] {
      v.cdsItRec.Close();
      v.cdsItRec.SetCommandText(TReceita_item.Get_SQL(2));
      v.cdsItRec.Params.ParamByName("CD_UNIDADE").SetValue(u);
      v.cdsItRec.Params.ParamByName("ANO_RECEITA").SetValue(a);
      v.cdsItRec.Params.ParamByName("CD_RECEITA").SetValue(r);
      v.cdsItRec.Open();
    };
    try {
      abre();
    } catch (const std::exception& e) {
      LogServidor(std::string("Itens da receita: ") + e.what());
      abre();  // once more
    }
  };
  if (Tag == 1) {
    // A header the caller appended itself is posted as it stands.
    if (v.cdsRec.State() == dsInsert || v.cdsRec.State() == dsEdit) v.cdsRec.Post();
    // Append comes before abreItens because the item query takes its key from the current header
    // row. LayoutPadrao comes after the layouts are loaded, as it does nothing with an empty list.
    v.cdsRec.Append();
    v.cdsRec.FieldByName("DT_RECEITA").SetValue(ValorCampo(dmVel().cdsPos, "DATA"));
    abreItens(v.cdsRec.FieldByName("CD_UNIDADE").Value(), v.cdsRec.FieldByName("ANO_RECEITA").Value(),
              v.cdsRec.FieldByName("CD_RECEITA").Value());
    if (dmConsulta().cdsModRec.IsEmpty()) dmConsulta().CarregaLayoutsReceita();
    LayoutPadrao();
  } else if (Tag == 2) {
    // An existing prescription keeps its layout, even a blank one: LayoutPadrao is not called for
    // this Tag, here or at the save. Its date is taken again from cdsPos.
    v.cdsRec.Edit();
    v.cdsRec.FieldByName("DT_RECEITA").SetValue(ValorCampo(dmVel().cdsPos, "DATA"));
    if (!dmConsulta().cdsModRec.Active()) dmConsulta().CarregaLayoutsReceita();
    abreItens(v.cdsRec.FieldByName("CD_UNIDADE").Value(), v.cdsRec.FieldByName("ANO_RECEITA").Value(),
              v.cdsRec.FieldByName("CD_RECEITA").Value());
  }
}

// The first layout of the list, or the one marked as default.
void TfrmConsulta_Receita::LayoutPadrao() {
  TClientDataSet& rec = dmVel().cdsRec;
  TClientDataSet& lay = dmConsulta().cdsModRec;
  // A layout already in the header is kept, so the second call, at the save, fills only one that
  // is still blank.
  if (!lay.Active() || lay.IsEmpty() || !Vazio(rec, "LAYOUT")) return;
  std::string nome;
  for (int i = 0; i < lay.RecordCount(); ++i)
    lay.WithRecord(i, [&] {
      if (i == 0) nome = lay.FieldByName("NOME").AsString();
    });
  // A separate pass lets a marked row override the first one. With rows A, B (marked) and C
  // (marked), nome goes from A to B to C, so the last marked row wins; with none marked, A stays.
  for (int i = 0; i < lay.RecordCount(); ++i)
    lay.WithRecord(i, [&] {
      if (Trim(lay.FieldByName("FLG_PADRAO").AsString()) == "S") nome = lay.FieldByName("NOME").AsString();
    });
  EditaRegistro(rec);
  rec.FieldByName("LAYOUT").SetAsString(nome);
}

void TfrmConsulta_Receita::btnIncluirItemClick() {
  TClientDataSet& i = dmVel().cdsItRec;
  if (!i.Active()) return;
  // The row in edit has to be accepted before another is appended; when it is refused, no row is
  // added and the user stays on it.
  if (!PostaItem()) return;
  i.Append();
  dbeCADPRO.SetFocus();
}

void TfrmConsulta_Receita::btnMedicamentoClick() {
  TClientDataSet& i = dmVel().cdsItRec;
  if (!i.Active()) return;
  TfrmPesq_Produto_Receita& f = frmPesq_Produto_Receita();
  f.vTipo.clear();
  // A cancelled or empty search leaves the current item untouched.
  if (f.ShowModal() != mrOk || !f.cdsLista.Active() || f.cdsLista.IsEmpty()) return;
  // An empty list gets a row to receive the product; otherwise the choice goes into the current
  // item, not into a new one.
  if (i.State() == dsBrowse && i.IsEmpty()) i.Append();
  EditaRegistro(i);
  const std::string cadpro = Trim(f.cdsLista.FieldByName("CADPRO").AsString());
  // CADPRO takes precedence, and CD_MEDICAMENTO identifies a product that has none. AplicaModelo
  // follows the same order.
  if (!cadpro.empty()) i.FieldByName("CADPRO").SetAsString(cadpro);
  else i.FieldByName("CD_MEDICAMENTO").SetValue(f.cdsLista.FieldByName("CD_MEDICAMENTO").Value());
  dbgItens.Refresh();
}

void TfrmConsulta_Receita::btnExcluirItemClick() {
  TClientDataSet& i = dmVel().cdsItRec;
  if (!i.Active()) return;
  // A row not yet posted is just cancelled. A posted one is deleted from cdsItRec in memory, and
  // the table changes when btnSalvarClick applies the dataset.
  if (i.State() == dsInsert) {
    i.Cancel();
  } else if (!i.IsEmpty()) {
    i.Delete();
  }
  dbgItens.Refresh();
}

void TfrmConsulta_Receita::sbMed_PosologiaClick() {
  TClientDataSet& i = dmVel().cdsItRec;
  // A list without posted rows still passes while in dsInsert, since the item being typed can
  // already take a posology; an empty list at rest is turned away.
  if (!i.Active() || (i.State() == dsBrowse && i.IsEmpty())) {
    MensagemIcone("Primeiro informe o medicamento!", mtInformation);
    return;
  }
  EditaRegistro(i);
  AbreAssistentePosologia(i);
  dbgItens.Refresh();
}

void TfrmConsulta_Receita::btnAplicacaoClick() {
  TClientDataSet& i = dmVel().cdsItRec;
  if (!i.Active() || (i.State() == dsBrowse && i.IsEmpty())) return;
  EditaRegistro(i);
  // The search receives the field it is to fill, so the item is put in edit before the call.
  PesquisaCampo("Aplicação", "APLICACAO_MEDICACAO", "CD_APLICACAO", "DE_APLICACAO", i.FieldByName("CD_APLICACAO"));
  dbgItens.Refresh();
}

// Setting Key to 0 marks the key as handled, so the grid does not act on it as well. Where Key is
// left alone, as for Up, the grid still makes its own move.
void TfrmConsulta_Receita::dbgItensKeyDown(int& Key) {
  TClientDataSet& i = dmVel().cdsItRec;
  constexpr int kF2 = vk::F1 + 1, kF7 = vk::F1 + 6, kF8 = vk::F1 + 7;
  switch (Key) {
    case kF2:
      Key = 0;
      btnMedicamentoClick();
      break;
    case kF7:
      Key = 0;
      sbMed_PosologiaClick();
      break;
    case kF8:
      Key = 0;
      btnAplicacaoClick();
      break;
    case vk::Insert:
      Key = 0;
      btnIncluirItemClick();
      break;
    case vk::Delete:
      Key = 0;
      if (TemLinhaAtual(i)) btnExcluirItemClick();
      break;
    case vk::Down: {
      // editando is taken before PostaItem changes the state. Down on a last row in edit therefore
      // just posts it, and a further Down, now from dsBrowse, appends a row. With 3 items at rest,
      // RecNo 3 equals RecordCount and appends, while at RecNo 2 the move is left to the grid.
      const bool editando = i.State() == dsEdit || i.State() == dsInsert;
      if (editando && !PostaItem()) break;
      if (i.Active() && !i.IsEmpty() && i.RecNo() == i.RecordCount() && i.State() == dsBrowse && !editando) {
        Key = 0;
        i.Append();
      }
      break;
    }
    case vk::Up:
      if (i.State() == dsEdit || i.State() == dsInsert) PostaItem();
      break;
    default: break;
  }
}

// Posts the item being edited; false (the item kept in edit) when refused.
bool TfrmConsulta_Receita::PostaItem() {
  TClientDataSet& i = dmVel().cdsItRec;
  // Having nothing in edit counts as success, so callers can run this before any step that leaves
  // the current item.
  if (!i.Active() || (i.State() != dsEdit && i.State() != dsInsert)) return true;
  try {
    i.Post();
    return true;
  } catch (const EAbort&) {
    // An abort refuses the item without a message, unlike other failures, whose text is shown.
    return false;
  } catch (const std::exception& e) {
    Mensagem(e.what(), 1);
    return false;
  }
}

// A name typed without a code: two leading blanks mark a stock product.
void TfrmConsulta_Receita::ResolveNomeDigitado() {
  TClientDataSet& i = dmVel().cdsItRec;
  // The lookup runs only for an item with a name and neither code, so a code already chosen is not
  // replaced.
  if (!i.Active() || (i.State() == dsBrowse && i.IsEmpty()) || !Vazio(i, "CADPRO") || !Vazio(i, "CD_MEDICAMENTO") ||
      Vazio(i, "DISC1"))
    return;
  // The name is not trimmed, because its leading blanks choose the search: "  ABC" looks for "ABC"
  // through TCadest, while "ABC" goes to TCadest_outros.
  const std::string nome = i.FieldByName("DISC1").AsString();
  Tdm& d = dm();
  d.cdsGet_Data.Close();
  if (nome.rfind("  ", 0) == 0) {
    d.cdsGet_Data.SetCommandText(TCadest.Get_SQL(22));
    d.cdsGet_Data.Params.ParamByName("DISC1").SetAsString(nome.substr(2));
    d.cdsGet_Data.OpenSetDataTo(d.cdsGet_Values);
    // No match raises nothing: the code stays blank and the item keeps the name as typed.
    if (!d.cdsGet_Values.IsEmpty()) i.FieldByName("CADPRO").SetAsString(d.cdsGet_Values.FieldByName("CADPRO").AsString());
  } else {
    d.cdsGet_Data.SetCommandText(TCadest_outros.Get_SQL(4));
    d.cdsGet_Data.Params.ParamByName("DISC1").SetAsString(nome);
    d.cdsGet_Data.OpenSetDataTo(d.cdsGet_Values);
    if (!d.cdsGet_Values.IsEmpty())
      i.FieldByName("CD_MEDICAMENTO").SetValue(d.cdsGet_Values.FieldByName("CD_MEDICAMENTO").Value());
  }
  d.cdsGet_Values.Close();
}

void TfrmConsulta_Receita::btnSalvarClick() {
  TdmVel& v = dmVel();
  TClientDataSet& rec = v.cdsRec;
  TClientDataSet& itens = v.cdsItRec;
  if (!rec.Active()) return;
  EditaRegistro(rec);
  // An empty item list at rest is skipped, so a header saved alone gains no blank item.
  if (itens.Active() && (itens.State() != dsBrowse || !itens.IsEmpty())) {
    EditaRegistro(itens);
    // This has to come before PostaItem below, so that the code found is posted with the item. It
    // looks at the current item only.
    ResolveNomeDigitado();
  }
  // A new prescription whose layout is blank by now gets the default again.
  if (Tag == 1) LayoutPadrao();
  // FindField lets the save go on when the header's query does not bring NMATRICULAF.
  if (TField* f = rec.FindField("NMATRICULAF")) f->SetValue(rec.FieldByName("NMATRICULA").Value());
  // A header the dataset refuses stops the save: nothing is written.
  try {
    rec.Post();
  } catch (const EAbort&) {
    return;
  } catch (const std::exception& e) {
    Mensagem(e.what(), 1);
    return;
  }
  // A refused item keeps the form open, with the header posted in memory but not yet written to
  // the database.
  if (!PostaItem()) return;
  // The counts are read after both posts, so the row just typed is included. With no change in
  // either dataset the form closes as mrOk, without a save or the cleanup of empty prescriptions.
  if (rec.ChangeCount() == 0 && (!itens.Active() || itens.ChangeCount() == 0)) {
    SetModalResult(mrOk);
    return;
  }
  // Header first: new items take its new number. A failed save keeps the editor open.
  if (GravaDados({&rec, &itens}) != 0) return;
  // The cleanup runs after the save because its SQL reads the stored items. Its own failure is
  // logged and does not undo the save.
  RemoveReceitasVazias();
  SetModalResult(mrOk);
}

// Deletes the prescriptions of the current unit and of the NFICHA in cdsPos that have a null
// RECEITA and no item with CADPRO or CD_MEDICAMENTO. It covers that whole NFICHA, not just the
// prescription on screen. One with text, or with a single coded item, stays. Both deletes share a
// transaction, so a failure in either undoes both.
void TfrmConsulta_Receita::RemoveReceitasVazias() {
  TParams p;
  p.CreateParam("CD_UNIDADE").SetValue(dm().cdsUA.FieldByName("CD_UNIDADE").Value());
  p.CreateParam("NFICHA").SetValue(ValorCampo(dmVel().cdsPos, "NFICHA"));
  const std::string vazias =
      "SELECT R.CD_UNIDADE, R.ANO_RECEITA, R.CD_RECEITA FROM RECEITA R WHERE (R.CD_UNIDADE = :CD_UNIDADE) "
      "AND (R.NFICHA = :NFICHA) AND (R.RECEITA IS NULL) AND NOT EXISTS (SELECT * FROM RECEITA_ITEM "
      "WHERE (CD_UNIDADE = R.CD_UNIDADE) AND (ANO_RECEITA = R.ANO_RECEITA) AND (CD_RECEITA = R.CD_RECEITA) "
      "AND ((CADPRO IS NOT NULL) OR (CD_MEDICAMENTO IS NOT NULL)))";
  TSQLConnection& con = dm().Conexao;
  try {
    con.StartTransaction();
    // Their items go with them.
    con.Execute(
        "DELETE FROM RECEITA_ITEM I WHERE EXISTS (SELECT 1 FROM (" + vazias +
            ") V WHERE V.CD_UNIDADE = I.CD_UNIDADE AND V.ANO_RECEITA = I.ANO_RECEITA AND V.CD_RECEITA = I.CD_RECEITA)",
        p);
    // The headers go last because the delete above finds its items through them: in the reverse
    // order its subquery would match no header and the items would stay. The condition repeats the
    // one in vazias, so the two must change together.
    con.Execute(
        "DELETE FROM RECEITA R WHERE (R.CD_UNIDADE = :CD_UNIDADE) AND (R.NFICHA = :NFICHA) AND (R.RECEITA IS NULL) "
        "AND NOT EXISTS (SELECT * FROM RECEITA_ITEM WHERE (CD_UNIDADE = R.CD_UNIDADE) AND "
        "(ANO_RECEITA = R.ANO_RECEITA) AND (CD_RECEITA = R.CD_RECEITA) "
        "AND ((CADPRO IS NOT NULL) OR (CD_MEDICAMENTO IS NOT NULL)))",
        p);
    con.Commit();
  } catch (const std::exception& e) {
    // The transaction is tested because StartTransaction itself may be the call that failed.
    if (con.InTransaction()) con.Rollback();
    LogServidor(std::string("Receitas vazias: ") + e.what());
  }
}

void TfrmConsulta_Receita::btnCancelarClick() {
  TdmVel& v = dmVel();
  // Closing drops what was not saved, items already posted in memory included, and the caller
  // finds both datasets closed.
  v.cdsItRec.Close();
  v.cdsRec.Close();
  SetModalResult(mrCancel);
}

void TfrmConsulta_Receita::HistoricoClick() {
  TdmVel& v = dmVel();
  // The dialog is handed cdsItRec itself, so the row in edit is settled first; if it is refused,
  // the dialog does not open.
  if (!PostaItem()) return;
  TfrmRepetir_Receita& f = frmRepetir_Receita();
  // Tag carries the header's NMATRICULA to the dialog, or 0 when no header is open.
  f.Tag = v.cdsRec.Active() ? v.cdsRec.FieldByName("NMATRICULA").AsInteger() : 0;
  f.CDS = &v.cdsItRec;
  f.ShowModal();
  dbgItens.Refresh();
}

void TfrmConsulta_Receita::UsoContinuoClick() {
  TdmVel& v = dmVel();
  if (!PostaItem()) return;
  TfrmUso_Continuo& f = frmUso_Continuo();
  f.vMatricula = v.cdsRec.Active() ? v.cdsRec.FieldByName("NMATRICULA").AsInteger() : 0;
  // Both datasets go as pointers, so the dialog works on the live cdsPacUso and on this
  // prescription's items, not on copies.
  f.vCDS = &dm().cdsPacUso;
  f.vCDSItens = &v.cdsItRec;
  f.vConsultaReceita = true;
  f.ShowModal();
  dbgItens.Refresh();
}

void TfrmConsulta_Receita::ModelosClick() {
  // Clearing the field first makes a cancelled search end at the blank test below; otherwise the
  // model chosen before would be applied again.
  edModelo.SetText("");
  TfrmPesq_Modelos_Receita& f = frmPesq_Modelos_Receita();
  const Variant medico = ValorCampo(dmVel().cdsPos, "CD_MEDICO");
  f.vCD_MEDICO = medico.IsNull() ? std::string() : medico.AsString();
  if (f.ShowModal() == mrOk && f.cdsLista.Active() && !f.cdsLista.IsEmpty())
    edModelo.SetText(f.cdsLista.FieldByName("CD_RECEITA_MODELO").AsString());
  if (Trim(edModelo.Text()).empty()) return;
  AplicaModelo(StrToInt(Trim(edModelo.Text())));
}

void TfrmConsulta_Receita::AplicaModelo(int CdModelo) {
  TdmVel& v = dmVel();
  TClientDataSet& itens = v.cdsItRec;
  // Locate below moves through the items, so a row in edit must be accepted first; when it is
  // refused, the model is not applied at all.
  if (!itens.Active() || !PostaItem()) return;
  Tdm& d = dm();
  TClientDataSet cdsItMRec(nullptr, "cdsItMRec");
  d.cdsGet_Data.Close();
  d.cdsGet_Data.SetCommandText(TReceita_modelo_item.Get_SQL(3));
  d.cdsGet_Data.Params.ParamByName("CD_RECEITA_MODELO").SetAsInteger(CdModelo);
  // The model's rows go to a local dataset, which lets the shared cdsGet_Data be closed before the
  // items are changed.
  d.cdsGet_Data.OpenSetDataTo(cdsItMRec);
  d.cdsGet_Data.Close();
  // The text comes from OBSERVACAO in the model's first row and only fills a header that has none,
  // so text already written is kept.
  if (!cdsItMRec.IsEmpty() && v.cdsRec.Active() && Vazio(v.cdsRec, "RECEITA")) {
    EditaRegistro(v.cdsRec);
    v.cdsRec.FieldByName("RECEITA").SetValue(cdsItMRec.FieldByName("OBSERVACAO").Value());
  }
  for (cdsItMRec.First(); !cdsItMRec.Eof(); cdsItMRec.Next()) {
    const std::string cadpro = Trim(cdsItMRec.FieldByName("CADPRO").AsString());
    const Variant med = cdsItMRec.FieldByName("CD_MEDICAMENTO").Value();
    // A model row with neither code is skipped, as there is nothing to match or prescribe by.
    if (cadpro.empty() && med.IsNull()) continue;
    try {
      // An item already prescribed under the same code is updated, not repeated. Applying a model
      // again therefore resets the posology, quantity and application of those items instead of
      // doubling the list.
      const bool achou = cadpro.empty() ? itens.Locate("CD_MEDICAMENTO", med) : itens.Locate("CADPRO", Variant(cadpro));
      if (achou) {
        itens.Edit();
      } else {
        itens.Append();
        if (!cadpro.empty()) itens.FieldByName("CADPRO").SetAsString(cadpro);
        else itens.FieldByName("CD_MEDICAMENTO").SetValue(med);
        // The two leading blanks follow the rule ResolveNomeDigitado reads: they mark a name that
        // came with a CADPRO.
        itens.FieldByName("DISC1").SetAsString((cadpro.empty() ? "" : "  ") + cdsItMRec.FieldByName("DISC1").AsString());
      }
      itens.FieldByName("POSOLOGIA").SetValue(cdsItMRec.FieldByName("POSOLOGIA").Value());
      const double qtd = cdsItMRec.FieldByName("QTD").IsNull() ? 0 : cdsItMRec.FieldByName("QTD").AsFloat();
      // A null or zero quantity becomes 1, while any other, such as 2.5, is kept.
      itens.FieldByName("QTD").SetAsFloat(qtd != 0 ? qtd : 1);
      itens.FieldByName("CD_APLICACAO").SetValue(cdsItMRec.FieldByName("CD_APLICACAO").Value());
      itens.Post();
    } catch (const std::exception& e) {
      // One failing item does not stop the rest: it is logged, and Cancel takes the dataset out of
      // edit before the next row is tried.
      LogServidor(std::string("Item do modelo: ") + e.what());
      if (itens.State() == dsEdit || itens.State() == dsInsert) itens.Cancel();
    }
  }
  dbgItens.Refresh();
}

}  // namespace vel
