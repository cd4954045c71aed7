/*
 * Edits and prints the prescriptions of one attendance sheet, NFICHA. Pesquisa loads the sheet's
 * list into cdsLista, and each move in that list reopens the full header in dmVel().cdsRec and its
 * items in cdsItRec. Changes stay in those two datasets until GravaDados writes both together;
 * after a successful write Pesquisa reloads the list. MostraEdicao switches the screen between
 * viewing and editing and reads the state of the datasets, so it is called after they are opened,
 * edited or closed.
 */
#include "documents/f_receita.h"

#include "data/u_estados_tela.h"
#include "data/u_grava_dados.h"
#include "data/u_log_servidor.h"
#include "data/u_mensagens.h"
#include "data/u_rotinas_dataset.h"
#include "data/utf8.h"
#include "documents/f_pesquisa_produtos_receita.h"
#include "documents/f_receita_posologia.h"
#include "documents/f_repetir_receita_anterior.h"
#include "documents/f_uso_continuo.h"
#include "documents/u_dm_receita.h"
#include "frame/f_pesq_profissional.h"
#include "frame/f_pesquisa_simples.h"
#include "frame/u_dm.h"
#include "frame/u_dm_lista.h"
#include "frame/u_dm_velantrio.h"
#include "frame/u_funcoes_js.h"
#include "frame/u_mm.h"
#include "model/u_classe_fichaatendimento.h"
#include "model/u_classe_receita.h"
#include "model/u_classe_receita_item.h"
#include "platform/ui/layout.h"
#include "platform/ui/session.h"
#include "reports/framework/u_classe_relatorio.h"
#include "reports/framework/u_mm_relatorio.h"

namespace vel {

TfrmReceita& frmReceita() { return SessionInstance<TfrmReceita>(); }

namespace {

// pnRetirada and btnHistorico start hidden; MostraEdicao shows them while editing, the history
// button only for a new prescription, and cdsListaAfterScroll hides them again.
constexpr TLayoutRow kLayout[] = {
    {.Name = "frmReceita", .Bounds = {0, 0, 900, 640}, .Caption = ".: Receita de Medicamentos"},
    {.Name = "pnTopo", .Align = alTop, .Height = 60},
    {.Name = "btnIncluir", .Parent = "pnTopo", .Bounds = {5, 5, 90, 28}},
    {.Name = "btnAlterar", .Parent = "pnTopo", .Bounds = {98, 5, 90, 28}},
    {.Name = "btnExcluir", .Parent = "pnTopo", .Bounds = {191, 5, 90, 28}},
    {.Name = "btnImprimir", .Parent = "pnTopo", .Bounds = {284, 5, 90, 28}},
    {.Name = "chkTodas", .Parent = "pnTopo", .Bounds = {380, 9, 240, 22}, .Tag = 1},
    {.Name = "btnLayout", .Parent = "pnTopo", .Bounds = {630, 5, 90, 28}},
    {.Name = "lblDetalhes", .Parent = "pnTopo", .Bounds = {8, 38, 880, 17}, .FontBold = true},
    {.Name = "pnRodape", .Align = alBottom, .Height = 42},
    {.Name = "pnNavegar", .Parent = "pnRodape", .Bounds = {5, 6, 260, 28}},
    {.Name = "btnPrimeiro", .Parent = "pnNavegar", .Bounds = {0, 0, 34, 28}, .Tag = 88},
    {.Name = "btnAnterior", .Parent = "pnNavegar", .Bounds = {36, 0, 34, 28}, .Tag = 88},
    {.Name = "btnProximo", .Parent = "pnNavegar", .Bounds = {72, 0, 34, 28}, .Tag = 88},
    {.Name = "btnUltimo", .Parent = "pnNavegar", .Bounds = {108, 0, 34, 28}, .Tag = 88},
    {.Name = "lblRegistro", .Parent = "pnNavegar", .Bounds = {150, 6, 100, 17}},
    {.Name = "btnSalvar", .Parent = "pnRodape", .Bounds = {600, 6, 90, 28}},
    {.Name = "btnCancelar", .Parent = "pnRodape", .Bounds = {695, 6, 90, 28}},
    {.Name = "btnSair", .Parent = "pnRodape", .Bounds = {790, 6, 90, 28}, .Tag = 88},
    {.Name = "pgcPrincipal", .Align = alClient},
    {.Name = "dbgLista", .Parent = "tsVisualizar", .Align = alClient, .Tag = 99},
    {.Name = "lblDetalhesReceita", .Parent = "tsCadastro", .Bounds = {8, 4, 300, 17}, .FontBold = true},
    {.Name = "lblLayout", .Parent = "tsCadastro", .Bounds = {8, 24, 220, 17}},
    {.Name = "dblLAYOUT", .Parent = "tsCadastro", .Bounds = {8, 42, 300, 24}},
    {.Name = "lblValidade", .Parent = "tsCadastro", .Bounds = {316, 24, 100, 17}},
    {.Name = "dbdVALIDADE", .Parent = "tsCadastro", .Bounds = {316, 42, 140, 24}},
    {.Name = "btnHistorico", .Parent = "tsCadastro", .Bounds = {464, 40, 100, 28}, .Tag = 55, .Visible = false},
    {.Name = "pnProfissional", .Parent = "tsCadastro", .Bounds = {572, 22, 310, 48}},
    {.Name = "lblProfissional", .Parent = "pnProfissional", .Bounds = {0, 2, 200, 17}},
    {.Name = "dbeCD_MEDICO_AVULSA", .Parent = "pnProfissional", .Bounds = {0, 20, 70, 24}},
    {.Name = "btnProfissional", .Parent = "pnProfissional", .Bounds = {72, 20, 24, 24}, .Tag = 55},
    {.Name = "dbeMEDICO_AVULSA", .Parent = "pnProfissional", .Bounds = {98, 20, 210, 24}, .Tag = 1},
    {.Name = "lblObservacoes", .Parent = "tsCadastro", .Bounds = {8, 72, 120, 17}},
    {.Name = "dbmRECEITA", .Parent = "tsCadastro", .Bounds = {8, 90, 874, 44}},
    {.Name = "pnItens", .Parent = "tsCadastro", .Bounds = {8, 138, 874, 32}},
    {.Name = "lblItens", .Parent = "pnItens", .Bounds = {0, 8, 60, 17}, .FontBold = true},
    {.Name = "btnIncluirItem", .Parent = "pnItens", .Bounds = {62, 2, 132, 28}, .Tag = 55},
    {.Name = "btnMedicamento", .Parent = "pnItens", .Bounds = {196, 2, 140, 28}, .Tag = 55},
    {.Name = "btnExcluirItem", .Parent = "pnItens", .Bounds = {338, 2, 132, 28}, .Tag = 55},
    {.Name = "btnAplicacao", .Parent = "pnItens", .Bounds = {472, 2, 130, 28}, .Tag = 55},
    {.Name = "sbItem_Posologia", .Parent = "pnItens", .Bounds = {604, 2, 130, 28}, .Tag = 55},
    {.Name = "btnUsoContinuo", .Parent = "pnItens", .Bounds = {736, 2, 138, 28}, .Tag = 55},
    {.Name = "dbgItens", .Parent = "tsCadastro", .Bounds = {8, 172, 874, 170}, .Tag = 9},
    {.Name = "lblCodigo", .Parent = "tsCadastro", .Bounds = {8, 346, 100, 17}},
    {.Name = "dbeCADPRO", .Parent = "tsCadastro", .Bounds = {8, 364, 110, 24}},
    {.Name = "lblQtd", .Parent = "tsCadastro", .Bounds = {124, 346, 80, 17}},
    {.Name = "dbeQTD", .Parent = "tsCadastro", .Bounds = {124, 364, 70, 24}},
    {.Name = "lblAplicacaoItem", .Parent = "tsCadastro", .Bounds = {200, 346, 80, 17}},
    {.Name = "dbeCD_APLICACAO", .Parent = "tsCadastro", .Bounds = {200, 364, 60, 24}},
    {.Name = "lblPosologia", .Parent = "tsCadastro", .Bounds = {266, 346, 100, 17}},
    {.Name = "dbePOSOLOGIA", .Parent = "tsCadastro", .Bounds = {266, 364, 380, 24}},
    {.Name = "lblObsAgrup", .Parent = "tsCadastro", .Bounds = {652, 346, 140, 17}},
    {.Name = "dbeOBS_AGRUP", .Parent = "tsCadastro", .Bounds = {652, 364, 230, 24}},
    {.Name = "pnRetirada", .Parent = "tsCadastro", .Bounds = {8, 394, 874, 30}, .Visible = false},
    {.Name = "lblUltima", .Parent = "pnRetirada", .Bounds = {0, 6, 100, 17}},
    {.Name = "dbeHDT_ULT_RETIRADA", .Parent = "pnRetirada", .Bounds = {100, 2, 100, 24}, .Tag = 1},
    {.Name = "lblA", .Parent = "pnRetirada", .Bounds = {206, 6, 14, 17}},
    {.Name = "dbeHDIAS", .Parent = "pnRetirada", .Bounds = {222, 2, 50, 24}, .Tag = 1},
    {.Name = "lblDias", .Parent = "pnRetirada", .Bounds = {276, 6, 40, 17}},
    {.Name = "lblRetirou", .Parent = "pnRetirada", .Bounds = {320, 6, 60, 17}},
    {.Name = "dbeHQUANTIDADE", .Parent = "pnRetirada", .Bounds = {380, 2, 70, 24}, .Tag = 1},
    {.Name = "lblDose", .Parent = "pnRetirada", .Bounds = {460, 6, 80, 17}},
    {.Name = "dbeHDOSE_DIARIA", .Parent = "pnRetirada", .Bounds = {540, 2, 60, 24}, .Tag = 1},
    {.Name = "lblSuficiente", .Parent = "pnRetirada", .Bounds = {610, 6, 100, 17}},
    {.Name = "dbeHDATA_LIBERAR", .Parent = "pnRetirada", .Bounds = {710, 2, 100, 24}, .Tag = 1},
};

constexpr TColumnRow kLista[] = {
    {.Field = "CODIGO_RECEITA", .Title = "Código", .Width = 140},
    {.Field = "DESCRICAO", .Title = "Tipo / Modelo de Impressão", .Width = 400},
    {.Field = "VALIDADE", .Title = "Validade", .Width = 120},
};

constexpr TColumnRow kItensReceita[] = {
    {.Field = "CADPRO", .Title = "Medicamento", .Width = 95},
    {.Field = "DISC1", .Title = "Descrição", .Width = 250},
    {.Field = "UNID1", .Title = "Unidade", .Width = 55},
    {.Field = "QTD", .Title = "Quantidade", .Width = 75, .TitleAlignment = taRightJustify, .Alignment = taRightJustify},
    {.Field = "CD_APLICACAO", .Title = "Aplicação", .Width = 60},
    {.Field = "DE_APLICACAO", .Title = "Descrição", .Width = 100},
    {.Field = "POSOLOGIA", .Title = "Posologia", .Width = 200},
    {.Field = "OBS_AGRUP", .Title = "Obs. Agrupamento", .Width = 120},
};

// True when there is a row to act on: an open dataset with rows, or one in edit or insert, where
// the first row may not be posted yet. An empty dataset in browse gives false.
bool Ativo(TDataSet& ds) { return ds.Active() && (ds.State() != dsBrowse || !ds.IsEmpty()); }

}  // namespace

TfrmReceita::TfrmReceita(TComponent* owner) : TForm(owner, "frmReceita") {
  SetBorderStyle(bsDialog);
  SetBorderIcons(0);
  tsVisualizar.SetPageControl(&pgcPrincipal);
  tsCadastro.SetPageControl(&pgcPrincipal);
  ApplyLayout(*this, kLayout);
  TdmVel& v = dmVel();
  dsLista.SetDataSet(&cdsLista);
  dsLista.AutoEdit = false;
  AddColumns(dbgLista, kLista);
  dbgLista.SetDataSource(&dsLista);
  dbgLista.SetReadOnly(true);
  dbgLista.OnDblClick = [this](TComponent&) { pgcPrincipal.SetActivePage(&tsCadastro); };
  // Fires on each move in the list, also while the list is being loaded, which is why Pesquisa
  // raises carregando_.
  cdsLista.AfterScroll = [this](TDataSet&) { cdsListaAfterScroll(); };
  // The header is the data module's dataset, so other code that uses dmVel().cdsRec works on the
  // same prescription; the items dataset belongs to this form.
  dsRec.SetDataSet(&v.cdsRec);
  dblLAYOUT.SetDataSource(&dsRec);
  dblLAYOUT.SetDataField("LAYOUT");
  dblLAYOUT.SetListSource(&dmLista().dsModRec);
  dblLAYOUT.KeyField = "NOME";
  dblLAYOUT.ListField = "DESCRICAO";
  dmLista().dsModRec.SetDataSet(&dmLista().cdsModRec);
  dbdVALIDADE.SetDataSource(&dsRec);
  dbdVALIDADE.SetDataField("VALIDADE");
  dbeCD_MEDICO_AVULSA.SetDataSource(&dsRec);
  dbeCD_MEDICO_AVULSA.SetDataField("CD_MEDICO_AVULSA");
  dbeMEDICO_AVULSA.SetDataSource(&dsRec);
  dbeMEDICO_AVULSA.SetDataField("MEDICO_AVULSA");
  dbmRECEITA.SetDataSource(&dsRec);
  dbmRECEITA.SetDataField("RECEITA");
  // The items: the shared rules, saved through the shared provider.
  v.LigaItensReceita(cdsItRec);
  // Also set again just before each save, so that the items go out through this provider whatever
  // was assigned in between.
  cdsItRec.SetProvider(&v.dspItRec);
  dsItRec.SetDataSet(&cdsItRec);
  AddColumns(dbgItens, kItensReceita);
  dbgItens.SetDataSource(&dsItRec);
  dbgItens.SetReadOnly(true);
  for (auto [e, campo] : {std::pair<TDBEdit*, const char*>{&dbeCADPRO, "CADPRO"},
                          {&dbeQTD, "QTD"},
                          {&dbeCD_APLICACAO, "CD_APLICACAO"},
                          {&dbePOSOLOGIA, "POSOLOGIA"},
                          {&dbeOBS_AGRUP, "OBS_AGRUP"},
                          {&dbeHDT_ULT_RETIRADA, "HDT_ULT_RETIRADA"},
                          {&dbeHDIAS, "HDIAS"},
                          {&dbeHQUANTIDADE, "HQUANTIDADE"},
                          {&dbeHDOSE_DIARIA, "HDOSE_DIARIA"},
                          {&dbeHDATA_LIBERAR, "HDATA_LIBERAR"}}) {
    e->SetDataSource(&dsItRec);
    e->SetDataField(campo);
  }
  dbePOSOLOGIA.SetCharCase(ecUpperCase);

  btnIncluir.OnClick = [this](TComponent&) { btnIncluirClick(); };
  btnAlterar.OnClick = [this](TComponent&) { btnAlterarClick(); };
  btnExcluir.OnClick = [this](TComponent&) { btnExcluirClick(); };
  btnSalvar.OnClick = [this](TComponent&) { Salva(true); };
  btnCancelar.OnClick = [this](TComponent&) { btnCancelarClick(); };
  btnImprimir.OnClick = [this](TComponent&) { btnImprimirClick(); };
  btnLayout.OnClick = [this](TComponent&) { btnLayoutClick(); };
  btnSair.OnClick = [this](TComponent&) { SetModalResult(mrCancel); };
  btnPrimeiro.OnClick = [this](TComponent&) {
    if (Ativo(cdsLista)) cdsLista.First();
  };
  btnAnterior.OnClick = [this](TComponent&) {
    if (Ativo(cdsLista)) cdsLista.Prior();
  };
  btnProximo.OnClick = [this](TComponent&) {
    if (Ativo(cdsLista)) cdsLista.Next();
  };
  btnUltimo.OnClick = [this](TComponent&) {
    if (Ativo(cdsLista)) cdsLista.Last();
  };
  btnHistorico.OnClick = [this](TComponent&) {
    // The item in progress is posted before another screen works on the same dataset; if it is
    // refused, the history isn't opened.
    if (!PostaItem()) return;
    TfrmRepetir_Receita& f = frmRepetir_Receita();
    f.Tag = dmVel().cdsRec.FieldByName("NMATRICULA").AsInteger();
    f.CDS = &cdsItRec;
    f.ShowModal();
  };
  btnProfissional.OnClick = [this](TComponent&) {
    TfrmPesq_Profissional& f = frmPesq_Profissional();
    f.Unidade = "A";
    if (f.ShowModal() != mrOk || !f.cdsPesquisa.Active() || f.cdsPesquisa.IsEmpty()) return;
    // A dataset in browse refuses field writes, so the header must be in edit first. Leaving the
    // search without OK, or with no row, changes nothing.
    EditaRegistro(dmVel().cdsRec);
    dmVel().cdsRec.FieldByName("CD_MEDICO_AVULSA").SetValue(f.cdsPesquisa.FieldByName("CD_MEDICO").Value());
  };
  btnIncluirItem.OnClick = [this](TComponent&) { btnIncluirItemClick(); };
  btnMedicamento.OnClick = [this](TComponent&) { btnMedicamentoClick(); };
  btnExcluirItem.OnClick = [this](TComponent&) {
    // A row still being inserted has never been posted, so cancelling is enough. A posted row is
    // deleted from the local data now and from the database only at the next save.
    if (cdsItRec.State() == dsInsert) cdsItRec.Cancel();
    else if (Ativo(cdsItRec)) cdsItRec.Delete();
    dbgItens.Refresh();
  };
  btnAplicacao.OnClick = [this](TComponent&) {
    if (!Ativo(cdsItRec)) return;
    EditaRegistro(cdsItRec);
    PesquisaCampo("Tipos de Aplicações", "APLICACAO_MEDICACAO", "CD_APLICACAO", "DE_APLICACAO",
                  cdsItRec.FieldByName("CD_APLICACAO"));
  };
  sbItem_Posologia.OnClick = [this](TComponent&) { AbreAssistentePosologia(cdsItRec); };
  btnUsoContinuo.OnClick = [this](TComponent&) {
    TClientDataSet& rec = dmVel().cdsRec;
    // The screen is given NMATRICULA and this item dataset, so it needs an open prescription with
    // that number filled in and no item half entered.
    if (!rec.Active() || rec.FieldByName("NMATRICULA").IsNull() || !PostaItem()) return;
    TfrmUso_Continuo& f = frmUso_Continuo();
    f.vMatricula = rec.FieldByName("NMATRICULA").AsInteger();
    f.vCDS = &dm().cdsPacUso;
    f.vCDSItens = &cdsItRec;
    f.vConsultaReceita = false;
    f.ShowModal();
  };
  dbgItens.OnKeyDown = [this](TComponent&, int& Key, TShiftState) { dbgItensKeyDown(Key); };
  OnShow = [this](TForm&) { FormShow(); };
  OnClose = [this](TForm&, TCloseAction&) {
    // Closing discards whatever was not saved, in the data module's header dataset too.
    cdsItRec.Close();
    dmVel().cdsRec.Close();
  };
}

void TfrmReceita::FormShow() {
  ConfiguraFormulario(*this);
  Tdm& d = dm();
  TdmLista& l = dmLista();
  // cdsGet_Data is one query object reused for each lookup: closed, given new SQL, and its rows
  // handed to the target dataset.
  d.cdsGet_Data.Close();
  d.cdsGet_Data.SetCommandText(TRelatorio.Get_SQL(3));
  d.cdsGet_Data.Params.ParamByName("ORIGEM").SetAsString("RECEITAS");
  d.cdsGet_Data.OpenSetDataTo(l.cdsModRec);
  l.cdsFicAte.Tag = 0;
  d.cdsGet_Data.Close();
  d.cdsGet_Data.SetCommandText(TFichaatendimento.Get_SQL(18));
  d.cdsGet_Data.Params.ParamByName("CD_UNIDADE").SetValue(d.cdsUA.FieldByName("CD_UNIDADE").Value());
  d.cdsGet_Data.Params.ParamByName("NFICHA").SetAsInteger(NFICHA);
  d.cdsGet_Data.OpenSetDataTo(l.cdsFicAte);
  d.cdsGet_Data.Close();
  if (!l.cdsFicAte.IsEmpty()) {
    auto texto = [&](const char* c) {
      // FindField returns null for a field the query does not have, so the caption gets a blank
      // there instead of an exception.
      TField* f = l.cdsFicAte.FindField(c);
      return f ? f->AsString() : std::string();
    };
    lblDetalhes.SetCaption("Detalhes da Consulta: Ficha " + texto("NFICHA") + " de " + texto("DATA") + " " + texto("HORA") +
                           " - " + texto("PACIENTE") + " - " + texto("MEDICO"));
  }
  // Comes before MostraEdicao, which reads cdsLista to decide whether the navigation buttons show.
  Pesquisa();
  pnProfissional.SetVisible(OBSERVACAO);
  pgcPrincipal.SetActivePage(&tsVisualizar);
  MostraEdicao(false);
  // Comes after the mode switch, so that printing all stays available whatever ModoConsulta did to
  // the check box.
  chkTodas.SetEnabled(true);
}

void TfrmReceita::Pesquisa() {
  Tdm& d = dm();
  // Holds back cdsListaAfterScroll during the load; otherwise opening the list would query the
  // header and items before the list is ready. The call at the end then loads them once.
  carregando_ = true;
  d.cdsGet_Data.Close();
  d.cdsGet_Data.SetCommandText(TReceita.Get_SQL(2));
  d.cdsGet_Data.Params.ParamByName("CD_UNIDADE").SetValue(d.cdsUA.FieldByName("CD_UNIDADE").Value());
  d.cdsGet_Data.Params.ParamByName("NFICHA").SetAsInteger(NFICHA);
  cdsLista.Close();
  d.cdsGet_Data.OpenSetDataTo(cdsLista);
  d.cdsGet_Data.Close();
  if (cdsLista.IndexDefs.empty()) CriaIndicesOrdenacao(cdsLista);
  carregando_ = false;
  pnNavegar.SetVisible(!cdsLista.IsEmpty());
  cdsListaAfterScroll();
}

// Opens the items of one prescription by unit, year and number. A null Receita takes SQL 1, which
// has no parameters, and is how btnIncluirClick gets a dataset to append the first item to.
void TfrmReceita::AbreItens(const Variant& Unidade, const Variant& Ano, const Variant& Receita) {
  auto abre = [&] {
    cdsItRec.Close();
    cdsItRec.SetCommandText(TReceita_item.Get_SQL(Receita.IsNull() ? 1 : 2));
    if (!Receita.IsNull()) {
      cdsItRec.Params.ParamByName("CD_UNIDADE").SetValue(Unidade);
      cdsItRec.Params.ParamByName("ANO_RECEITA").SetValue(Ano);
      cdsItRec.Params.ParamByName("CD_RECEITA").SetValue(Receita);
    }
    cdsItRec.Open();
  };
  // A first failure is logged and the opening is tried once more from the start. A second one
  // isn't caught here and goes to the caller.
  try {
    abre();
  } catch (const std::exception& e) {
    LogServidor(std::string("Itens da receita: ") + e.what());
    abre();
  }
}

void TfrmReceita::cdsListaAfterScroll() {
  if (carregando_) return;
  TClientDataSet& rec = dmVel().cdsRec;
  pnRetirada.SetVisible(false);
  btnHistorico.SetVisible(false);
  if (cdsLista.IsEmpty()) {
    lblRegistro.SetCaption("0/0");
    // With no prescription there is nothing to show, and leaving these open would keep the last
    // one's data on screen.
    rec.Close();
    cdsItRec.Close();
    return;
  }
  lblRegistro.SetCaption(std::to_string(cdsLista.RecNo()) + "/" + std::to_string(cdsLista.RecordCount()));
  rec.Close();
  rec.SetCommandText(TReceita.Get_SQL(3));
  for (const char* k : {"CD_UNIDADE", "ANO_RECEITA", "CD_RECEITA"})
    rec.Params.ParamByName(k).SetValue(cdsLista.FieldByName(k).Value());
  rec.Open();
  AbreItens(rec.FieldByName("CD_UNIDADE").Value(), rec.FieldByName("ANO_RECEITA").Value(),
            rec.FieldByName("CD_RECEITA").Value());
}

void TfrmReceita::MostraEdicao(bool edicao) {
  if (edicao) ModoEdicao(*this);
  else ModoConsulta(*this);
  pnRetirada.SetVisible(edicao);
  // Depends on the header's state: btnIncluirClick appends before calling this, so the button
  // shows; btnAlterarClick calls Edit, so it stays hidden.
  btnHistorico.SetVisible(edicao && dmVel().cdsRec.State() == dsInsert);
  pnNavegar.SetVisible(!edicao && cdsLista.Active() && !cdsLista.IsEmpty());
}

void TfrmReceita::btnIncluirClick() {
  try {
    TdmVel& v = dmVel();
    TClientDataSet& rec = v.cdsRec;
    rec.Close();
    rec.SetCommandText(TReceita.Get_SQL(1));
    rec.Open();
    AbreItens(Variant::Null(), Variant::Null(), Variant::Null());
    // Set before Append, so that code run by the new-record event already finds it.
    v.vLocal_Receita = "frmFicha_Atendimento";
    rec.Append();
    // A DATA of zero means no date was given, and DT_RECEITA keeps what the new record put there.
    if (DATA != 0) rec.FieldByName("DT_RECEITA").SetAsDateTime(DATA);
    // One layout: that one; several: the default one, if any.
    TClientDataSet& lay = dmLista().cdsModRec;
    // Only if the new record has no layout yet. With three layouts and none marked "S" the field
    // stays blank, and Salva(true) will ask for it.
    if (lay.Active() && Trim(rec.FieldByName("LAYOUT").AsString()).empty()) {
      if (lay.RecordCount() == 1) {
        lay.First();
        rec.FieldByName("LAYOUT").SetValue(lay.FieldByName("NOME").Value());
      } else if (lay.Locate("FLG_PADRAO", Variant("S"))) {
        rec.FieldByName("LAYOUT").SetValue(lay.FieldByName("NOME").Value());
      }
    }
    // In this mode the prescriber field is shown, so it starts with the CD_MEDICO tied to the
    // user; a user without one leaves it as it was.
    if (OBSERVACAO) {
      Tdm& d = dm();
      d.cdsGet_Data.Close();
      d.cdsGet_Data.SetCommandText("SELECT CD_MEDICO FROM USUARIOS WHERE CODIGO = :CODIGO");
      d.cdsGet_Data.Params.ParamByName("CODIGO").SetAsString(uMM().US_CODIGO);
      d.cdsGet_Data.OpenSetDataTo(d.cdsGet_Values);
      // Copied out as text because the lookup dataset is closed on the next line.
      const std::string medico = d.cdsGet_Values.IsEmpty() ? "" : Trim(d.cdsGet_Values.FieldByName("CD_MEDICO").AsString());
      d.cdsGet_Values.Close();
      if (!medico.empty()) rec.FieldByName("CD_MEDICO_AVULSA").SetAsString(medico);
    }
    // Starts the first item at once. It comes after rec.Append, so the new header is already there
    // when the item's own rules run.
    cdsItRec.Append();
    MostraEdicao(true);
    pgcPrincipal.SetActivePage(&tsCadastro);
    dblLAYOUT.SetFocus();
  } catch (const std::exception& e) {
    LogServidor(std::string("Inserir receita: ") + e.what());
    Mensagem("Impossível incluir registro!", 0);
  }
}

void TfrmReceita::btnAlterarClick() {
  TClientDataSet& rec = dmVel().cdsRec;
  if (!rec.Active() || rec.IsEmpty()) {
    Mensagem("Nenhum registro foi selecionado!", 2);
    return;
  }
  try {
    // Edit comes first: if it fails, the exception skips the switch to editing mode and the screen
    // stays as it was.
    rec.Edit();
    MostraEdicao(true);
    pgcPrincipal.SetActivePage(&tsCadastro);
    dblLAYOUT.SetFocus();
  } catch (const std::exception& e) {
    LogServidor(std::string("Alterar receita: ") + e.what());
    Mensagem("Impossivel alterar registro!", 0);
  }
}

void TfrmReceita::btnExcluirClick() {
  TClientDataSet& rec = dmVel().cdsRec;
  if (!rec.Active() || rec.IsEmpty()) {
    Mensagem("Nenhum registro foi selecionado!", 2);
    return;
  }
  if (MensagemConfirmacao("Deseja excluir a receita nº " + rec.FieldByName("CD_RECEITA").AsString() + " ?", mtConfirmation,
                          mbYesNo) != mrYes)
    return;
  // The deletes touch only the local data; GravaDados sends them to the database. Delete leaves
  // the dataset on another row, so the loop runs until none is left. The list is reloaded only
  // when the save returns 0.
  try {
    while (!cdsItRec.IsEmpty()) cdsItRec.Delete();
    rec.Delete();
    cdsItRec.SetProvider(&dmVel().dspItRec);
    // Items first, header then, in one save.
    if (GravaDados({&cdsItRec, &rec}) == 0) Pesquisa();
  } catch (const std::exception& e) {
    LogServidor(std::string("Excluir receita: ") + e.what());
    Mensagem("Impossível excluir este registro!", 0);
  }
}

// Posts the item being edited. True also means there was nothing to post; false means the item was
// refused and stays in edit.
bool TfrmReceita::PostaItem() {
  if (!cdsItRec.Active() || (cdsItRec.State() != dsEdit && cdsItRec.State() != dsInsert)) return true;
  try {
    cdsItRec.Post();
    return true;
  } catch (const EAbort&) {
    // EAbort is the silent exception: by convention it carries no message for the user, so none is
    // shown. Other errors show their text.
    return false;
  } catch (const std::exception& e) {
    Mensagem(e.what(), 1);
    return false;
  }
}

// Returns true only when both datasets were written. Printing calls it with VerificaLayout false,
// which skips only the layout check; the other rules still apply.
bool TfrmReceita::Salva(bool VerificaLayout) {
  TClientDataSet& rec = dmVel().cdsRec;
  if (!rec.Active() || rec.State() == dsBrowse) return false;
  if (VerificaLayout && Trim(rec.FieldByName("LAYOUT").AsString()).empty()) {
    MensagemIcone("Informe o modelo para impressão dessa receita!", mtInformation);
    dblLAYOUT.SetFocus();
    return false;
  }
  // Copied just before posting; NMATRICULAF is optional, so it is looked up with FindField.
  if (TField* f = rec.FindField("NMATRICULAF")) f->SetValue(rec.FieldByName("NMATRICULA").Value());
  try {
    rec.Post();
  } catch (const EAbort&) {
    return false;
  } catch (const std::exception& e) {
    Mensagem(e.what(), 1);
    return false;
  }
  if (!PostaItem()) return false;
  cdsItRec.SetProvider(&dmVel().dspItRec);
  // The header goes first so that new items find their prescription; btnExcluirClick uses the
  // opposite order.
  if (GravaDados({&rec, &cdsItRec}) != 0) return false;
  MostraEdicao(false);
  Mensagem("Registro salvo com sucesso!", 2);
  // The reload brings the saved values into the list and reopens header and items from the
  // database.
  Pesquisa();
  return true;
}

void TfrmReceita::btnCancelarClick() {
  TdmVel& v = dmVel();
  // Closing the datasets is what undoes the edit: pending changes are only local until GravaDados.
  v.cdsRec.Close();
  cdsItRec.Close();
  pgcPrincipal.SetActivePage(&tsCadastro);
  MostraEdicao(false);
  if (!cdsLista.Active()) {
    pnNavegar.SetVisible(false);
    return;
  }
  pnNavegar.SetVisible(!cdsLista.IsEmpty());
  if (cdsLista.IsEmpty()) return;
  // Every prescription of the sheet (what "Imprimir Todas" walks), the list row's items.
  Tdm& d = dm();
  // This is SQL 2 by sheet, not SQL 3 by key as in cdsListaAfterScroll; the next move in the list
  // puts the single prescription back.
  v.cdsRec.SetCommandText(TReceita.Get_SQL(2));
  v.cdsRec.Params.ParamByName("CD_UNIDADE").SetValue(d.cdsUA.FieldByName("CD_UNIDADE").Value());
  v.cdsRec.Params.ParamByName("NFICHA").SetAsInteger(NFICHA);
  v.cdsRec.Open();
  AbreItens(cdsLista.FieldByName("CD_UNIDADE").Value(), cdsLista.FieldByName("ANO_RECEITA").Value(),
            cdsLista.FieldByName("CD_RECEITA").Value());
}

void TfrmReceita::btnImprimirClick() {
  TClientDataSet& rec = dmVel().cdsRec;
  // A prescription being edited is saved first (without the layout check); only a
  // saved one is printed.
  if (rec.Active() && rec.State() != dsBrowse && !Salva(false)) return;
  try {
    if (!cdsLista.Active() || cdsLista.IsEmpty()) return;
    TdmiReceita& m = dmiReceita();
    m.DiretoImpressora = false;
    if (chkTodas.Checked()) {
      // Every prescription of the sheet.
      TClientDataSet copia(nullptr, "cdsCopia");
      // Walks a copy: moving in cdsLista would fire cdsListaAfterScroll for each row, querying
      // header and items again, and would lose the user's position.
      copia.SetData(cdsLista.Data());
      for (copia.First(); !copia.Eof(); copia.Next()) {
        m.Ano = copia.FieldByName("ANO_RECEITA").AsString();
        m.Receita = copia.FieldByName("CD_RECEITA").AsString();
        m.Imprimir();
      }
    } else {
      m.Ano = cdsLista.FieldByName("ANO_RECEITA").AsString();
      m.Receita = cdsLista.FieldByName("CD_RECEITA").AsString();
      m.Imprimir();
    }
  } catch (const std::exception& e) {
    LogServidor(std::string("Imprimir receita: ") + e.what());
    Mensagem("Erro ao imprimir receita!", 0);
  }
}

void TfrmReceita::btnLayoutClick() {
  TdmiReceita& m = dmiReceita();
  Tdm& d = dm();
  d.cdsGet_Data.Close();
  d.cdsGet_Data.SetCommandText(TReceita.Get_SQL(1));
  // These are the report module's own cdsRec and cdsItRec, so the prescription on screen isn't
  // touched. SQL 1, without parameters, supplies the fields the layout editor works with.
  m.cdsRec.Close();
  d.cdsGet_Data.OpenSetDataTo(m.cdsRec);
  d.cdsGet_Data.SetCommandText(TReceita_item.Get_SQL(1));
  m.cdsItRec.Close();
  d.cdsGet_Data.OpenSetDataTo(m.cdsItRec);
  d.cdsGet_Data.Close();
  AbreGerenciadorLayout(*this, "RECEITAS", "Relação de Receitas de Medicamentos", m.repRel, m.repRel);
}

void TfrmReceita::btnIncluirItemClick() {
  // The current item must be accepted before a new row starts. If the product search is then left
  // without a choice, the new row stays open for typing.
  if (!cdsItRec.Active() || !PostaItem()) return;
  cdsItRec.Append();
  btnMedicamentoClick();
}

void TfrmReceita::btnMedicamentoClick() {
  if (!cdsItRec.Active()) return;
  TfrmPesq_Produto_Receita& f = frmPesq_Produto_Receita();
  // The search form keeps vTipo between showings; cleared, it offers both stock products and other
  // medicines.
  f.vTipo.clear();
  if (f.ShowModal() != mrOk || !f.cdsLista.Active() || f.cdsLista.IsEmpty()) return;
  // With no items there is no row to edit, so one is appended. An existing row is changed in
  // place.
  if (cdsItRec.State() == dsBrowse && cdsItRec.IsEmpty()) cdsItRec.Append();
  EditaRegistro(cdsItRec);
  // A row found has either CADPRO or CD_MEDICAMENTO, the other being null. For an other medicine
  // CADPRO reads as an empty text and the second field is written.
  const std::string cadpro = Trim(f.cdsLista.FieldByName("CADPRO").AsString());
  if (!cadpro.empty()) cdsItRec.FieldByName("CADPRO").SetAsString(cadpro);
  else cdsItRec.FieldByName("CD_MEDICAMENTO").SetValue(f.cdsLista.FieldByName("CD_MEDICAMENTO").Value());
  // Written after the code, so the chosen product's application is what remains, even if the
  // item's rules set another.
  cdsItRec.FieldByName("CD_APLICACAO").SetValue(f.cdsLista.FieldByName("CD_APLICACAO").Value());
  dbgItens.Refresh();
}

void TfrmReceita::dbgItensKeyDown(int& Key) {
  // Function key codes are consecutive, so F7 is F1 plus 6.
  constexpr int kF2 = vk::F1 + 1, kF4 = vk::F1 + 3, kF7 = vk::F1 + 6, kF8 = vk::F1 + 7;
  // Delete is taken only when there is an item to remove; otherwise the key goes on to the grid.
  TButton* b = Key == vk::Insert                        ? &btnIncluirItem
               : Key == kF2                             ? &btnMedicamento
               : Key == kF4                             ? &btnAplicacao
               : Key == kF7                             ? &sbItem_Posologia
               : Key == kF8                             ? &btnUsoContinuo
               : (Key == vk::Delete && Ativo(cdsItRec)) ? &btnExcluirItem
                                                        : nullptr;
  if (b) {
    // Zeroing the key marks it as handled, so the grid doesn't act on it as well.
    Key = 0;
    b->Click();
    return;
  }
  if (Key == vk::Up) {
    PostaItem();
  } else if (Key == vk::Down) {
    const bool editando = cdsItRec.State() == dsEdit || cdsItRec.State() == dsInsert;
    if (editando && !PostaItem()) return;
    // Down on the last row adds an item, but only if the row was not being edited. After typing
    // item 3 of 3, the first Down posts it and the second, with RecNo 3 equal to RecordCount 3,
    // appends a fourth.
    if (!editando && !cdsItRec.IsEmpty() && cdsItRec.RecNo() == cdsItRec.RecordCount()) {
      Key = 0;
      cdsItRec.Append();
    }
  }
}

}  // namespace vel
