#include "documents/f_receita_modelo.h"

#include "data/u_estados_tela.h"
#include "data/u_grava_dados.h"
#include "data/u_log_servidor.h"
#include "data/u_mensagens.h"
#include "data/u_rotinas_dataset.h"
#include "data/utf8.h"
#include "documents/f_pesquisa_produtos_receita.h"
#include "frame/f_pesquisa_simples.h"
#include "frame/u_dm_velantrio.h"
#include "model/u_classe_receita_modelo.h"
#include "platform/text/encoding.h"
#include "platform/ui/layout.h"
#include "platform/ui/session.h"

namespace vel {

TfrmReceita_Modelo& frmReceita_Modelo() { return SessionInstance<TfrmReceita_Modelo>(); }

namespace {

const TLayoutRow kLayout[] = {
    {.Name = "frmReceita_Modelo", .Caption = ".: Cadastro de Modelos de Receita Médica"},
    {.Name = "lblPesquisa", .Parent = "pnFiltros", .Bounds = {8, 4, 200, 17}},
    {.Name = "edPesquisa", .Parent = "pnFiltros", .Bounds = {8, 22, 540, 24}, .Tag = 3},
    {.Name = "lblDescricao", .Parent = "tsCadastro", .Bounds = {8, 6, 200, 17}},
    {.Name = "dbeDE_RECEITA_MODELO", .Parent = "tsCadastro", .Bounds = {8, 24, 380, 24}},
    {.Name = "chPublico", .Parent = "tsCadastro", .Bounds = {396, 24, 240, 22}},
    {.Name = "lblPublico", .Parent = "tsCadastro", .Bounds = {396, 46, 270, 17}},
    {.Name = "lblObservacao", .Parent = "tsCadastro", .Bounds = {8, 52, 200, 17}},
    {.Name = "dbmOBSERVACAO", .Parent = "tsCadastro", .Bounds = {8, 70, 650, 40}},
    {.Name = "lblTeclas", .Parent = "tsCadastro", .Bounds = {8, 116, 650, 17}},
    {.Name = "btnMedicamentos", .Parent = "tsCadastro", .Bounds = {8, 134, 150, 26}, .Tag = 55},
    {.Name = "btnAplicacao", .Parent = "tsCadastro", .Bounds = {162, 134, 170, 26}, .Tag = 55},
    {.Name = "dbgItens", .Parent = "tsCadastro", .Bounds = {8, 164, 650, 130}, .Tag = 9},
    {.Name = "lblQtd", .Parent = "tsCadastro", .Bounds = {8, 298, 90, 17}},
    {.Name = "dbeQTD", .Parent = "tsCadastro", .Bounds = {8, 316, 80, 24}},
    {.Name = "lblPosologia", .Parent = "tsCadastro", .Bounds = {96, 298, 100, 17}},
    {.Name = "dbePOSOLOGIA", .Parent = "tsCadastro", .Bounds = {96, 316, 420, 24}},
    {.Name = "lblAplicacaoItem", .Parent = "tsCadastro", .Bounds = {522, 298, 100, 17}},
    {.Name = "dbeCD_APLICACAO", .Parent = "tsCadastro", .Bounds = {522, 316, 70, 24}},
};

const TColumnRow kColunas[] = {
    {.Field = "CD_RECEITA_MODELO",
     .Title = "Código",
     .Width = 70,
     .TitleAlignment = taRightJustify,
     .Alignment = taRightJustify},
    {.Field = "DE_RECEITA_MODELO", .Title = "Descrição", .Width = 520},
};

const TColumnRow kItens[] = {
    {.Field = "CD_ITEM", .Title = "Item", .Width = 0, .Visible = false},
    {.Field = "CADPRO", .Title = "Código", .Width = 0, .Visible = false},
    {.Field = "CD_MEDICAMENTO", .Title = "Med. Outros", .Width = 0, .Visible = false},
    {.Field = "DISC1", .Title = "Descrição", .Width = 230},
    {.Field = "UNID1", .Title = "Unidade", .Width = 55},
    {.Field = "QTD", .Title = "Quantidade", .Width = 70},
    {.Field = "POSOLOGIA", .Title = "Posologia", .Width = 170},
    {.Field = "CD_APLICACAO", .Title = "Aplicação", .Width = 55},
    {.Field = "DE_APLICACAO", .Title = "Descrição", .Width = 70},
};

}  // namespace

TfrmReceita_Modelo::TfrmReceita_Modelo(TComponent* owner)
    : TForm(owner, "frmReceita_Modelo"), TTelaCadastro(static_cast<TForm&>(*this)) {
  ApplyLayout(*this, kLayout);
  AddColumns(dbgLista, kColunas);
  dbeDE_RECEITA_MODELO.SetDataSource(&dsCadastro);
  dbeDE_RECEITA_MODELO.SetDataField("DE_RECEITA_MODELO");
  dbeDE_RECEITA_MODELO.SetCharCase(ecUpperCase);
  dbmOBSERVACAO.SetDataSource(&dsCadastro);
  dbmOBSERVACAO.SetDataField("OBSERVACAO");
  edPesquisa.SetCharCase(ecUpperCase);
  edPesquisa.OnKeyDown = [this](TComponent&, int& Key, TShiftState) {
    if (Key == vk::Return) btnPesquisaClick();
  };
  TdmVel& v = dmVel();
  v.LigaItensModelo(cdsItMRec);
  cdsItMRec.SetProvider(&v.dspItMRec);
  dsItMRec.SetDataSet(&cdsItMRec);
  AddColumns(dbgItens, kItens);
  dbgItens.SetDataSource(&dsItMRec);
  dbgItens.SetReadOnly(true);
  for (auto [e, campo] : {std::pair<TDBEdit*, const char*>{&dbeQTD, "QTD"},
                          {&dbePOSOLOGIA, "POSOLOGIA"},
                          {&dbeCD_APLICACAO, "CD_APLICACAO"}}) {
    e->SetDataSource(&dsItMRec);
    e->SetDataField(campo);
  }
  dbePOSOLOGIA.SetCharCase(ecUpperCase);
  // Tag 20 opens straight into changing the model it was given.
  OnShow = [this, mostra = OnShow](TForm& f) {
    if (mostra) mostra(f);
    if (Tag == 20) btnAlterarClick();
  };
  // Model and items are saved, cancelled and deleted together.
  btnSalvar.OnClick = [this](TComponent&) { SalvarClick(); };
  btnCancelar.OnClick = [this](TComponent&) { CancelarClick(); };
  btnExcluir.OnClick = [this](TComponent&) { ExcluirClick(); };
  btnMedicamentos.OnClick = [this](TComponent&) { btnMedicamentosClick(); };
  btnAplicacao.OnClick = [this](TComponent&) {
    if (!cdsItMRec.Active() || (cdsItMRec.State() == dsBrowse && cdsItMRec.IsEmpty())) return;
    EditaRegistro(cdsItMRec);
    PesquisaCampo("Aplicação", "APLICACAO_MEDICACAO", "CD_APLICACAO", "DE_APLICACAO", cdsItMRec.FieldByName("CD_APLICACAO"));
  };
  dbgItens.OnKeyDown = [this](TComponent&, int& Key, TShiftState) {
    constexpr int kF2 = vk::F1 + 1, kF8 = vk::F1 + 7;
    if (Key == kF2) btnMedicamentosClick();
    else if (Key == kF8) btnAplicacao.Click();
    else if (Key == vk::Insert && PostaItem()) cdsItMRec.Append();
    else if (Key == vk::Up) PostaItem();
    else if (Key == vk::Delete && cdsItMRec.Active() && !cdsItMRec.IsEmpty()) cdsItMRec.Delete();
    else if (Key == vk::Down) {
      const bool editando = cdsItMRec.State() != dsBrowse;
      if (editando && !PostaItem()) return;
      if (!editando && !cdsItMRec.IsEmpty() && cdsItMRec.RecNo() == cdsItMRec.RecordCount()) cdsItMRec.Append();
    } else return;
    Key = 0;
  };
}

TClientDataSet& TfrmReceita_Modelo::Cadastro() { return dmVel().cdsMRec; }
const TClasse_Base& TfrmReceita_Modelo::Classe() const { return TReceita_modelo; }

TTextosCadastro TfrmReceita_Modelo::Textos() const {
  return {.Acao = "",
          .CampoChave = "CD_RECEITA_MODELO",
          .CampoNome = "DE_RECEITA_MODELO",
          .Relatorio = "receita_modelo",
          .Titulo = "Modelos de Receita Médica",
          .Colunas = {{"CD_RECEITA_MODELO", "Código", 25}, {"DE_RECEITA_MODELO", "Descrição", 160}}};
}

TComandoCadastro TfrmReceita_Modelo::MontaPesquisa() { return Pesquisa(edPesquisa.Text()); }

TComandoCadastro TfrmReceita_Modelo::Pesquisa(const std::string& Texto) {
  const std::string t = Utf8Upper(Trim(Texto));
  if (t.empty()) return {TReceita_modelo.Get_SQL(0)};
  TComandoCadastro q{TReceita_modelo.Get_SQL(3)};
  q.Params.CreateParam("DE_RECEITA_MODELO").SetAsString("%" + t + "%");
  return q;
}

std::string TfrmReceita_Modelo::PerguntaExclusao() { return "Deseja excluir o modelo " + Valor("DE_RECEITA_MODELO") + " ?"; }

void TfrmReceita_Modelo::CarregaItens(const Variant& Modelo) {
  cdsItMRec.Close();
  cdsItMRec.SetCommandText(TReceita_modelo_item.Get_SQL(Modelo.IsNull() ? 1 : 2));
  if (!Modelo.IsNull()) cdsItMRec.Params.ParamByName("CD_RECEITA_MODELO").SetValue(Modelo);
  cdsItMRec.Open();
}

// The box follows the model shown: ticked for a public one.
void TfrmReceita_Modelo::MarcaPublico() {
  TClientDataSet& m = Cadastro();
  chPublico.SetChecked(m.Active() && !m.IsEmpty() && m.State() != dsInsert &&
                       Trim(m.FieldByName("CD_MEDICO").AsString()).empty());
}

void TfrmReceita_Modelo::AoMostrar() {
  if (Tag == 20) {
    tsVisualizar.SetTabVisible(false);
    TClientDataSet& m = Cadastro();
    m.Close();
    m.SetCommandText(TReceita_modelo.Get_SQL(2));
    m.Params.ParamByName("CD_RECEITA_MODELO").SetAsString(vCD_RECEITA_MODELO);
    m.Open();
    CarregaItens(m.IsEmpty() ? Variant::Null() : m.FieldByName("CD_RECEITA_MODELO").Value());
    MarcaPublico();
  }
}

void TfrmReceita_Modelo::AposInserir() {
  CarregaItens(Variant::Null());
  chPublico.SetChecked(false);
}

void TfrmReceita_Modelo::AposRolar() {
  TClientDataSet& m = Cadastro();
  CarregaItens(m.Active() && !m.IsEmpty() ? m.FieldByName("CD_RECEITA_MODELO").Value() : Variant::Null());
  MarcaPublico();
}

void TfrmReceita_Modelo::AposAlterar() {
  MarcaPublico();
  if (cdsItMRec.Active()) EditaRegistro(cdsItMRec);
}

bool TfrmReceita_Modelo::PostaItem() {
  if (!cdsItMRec.Active() || cdsItMRec.State() == dsBrowse) return true;
  try {
    cdsItMRec.Post();
    return true;
  } catch (const EAbort&) {
    return false;
  } catch (const std::exception& e) {
    Mensagem(e.what(), 1);
    return false;
  }
}

void TfrmReceita_Modelo::SalvarClick() {
  TClientDataSet& m = Cadastro();
  if (Trim(dbeDE_RECEITA_MODELO.Text()).empty()) {
    Falha("A descrição do modelo é obrigatória!", &dbeDE_RECEITA_MODELO);
    return;
  }
  if (Editando()) {
    if (!chPublico.Checked() && !Trim(vCD_MEDICO).empty()) m.FieldByName("CD_MEDICO").SetAsString(Trim(vCD_MEDICO));
    else m.FieldByName("CD_MEDICO").Clear();
    try {
      m.Post();
    } catch (const std::exception& e) {
      Mensagem(e.what(), 1);
      return;
    }
  }
  if (!PostaItem()) return;
  const std::string nome = m.FieldByName("DE_RECEITA_MODELO").AsString();
  // Model first: new items take its new key. A failed save keeps the screen in edit.
  if (GravaDados({&m, &cdsItMRec}) != 0) return;
  ModoConsulta(*this);
  if (!cdsLista.Active() || cdsLista.IsEmpty()) edPesquisa.SetText(nome);
  Mensagem("Registro salvo com sucesso!", 2);
  if (Tag > 9) {
    Fecha(mrOk);
    return;
  }
  btnPesquisaClick();
  if (cdsLista.Active()) cdsLista.Locate("DE_RECEITA_MODELO", Variant(nome));
}

void TfrmReceita_Modelo::CancelarClick() {
  TClientDataSet& m = Cadastro();
  if (Tag > 9) {
    if (cdsItMRec.Active() && cdsItMRec.State() != dsBrowse) cdsItMRec.Cancel();
    if (Editando()) m.Cancel();
    m.Close();
    cdsItMRec.Close();
    Fecha(mrCancel);
    return;
  }
  m.Close();
  cdsItMRec.Close();
  pgcPrincipal.SetActivePage(&tsCadastro);
  ModoConsulta(*this);
  MostraNavegacao();
  if (cdsLista.Active() && !cdsLista.IsEmpty()) {
    CarregaRegistro();
    AposRolar();
  }
}

void TfrmReceita_Modelo::ExcluirClick() {
  TClientDataSet& m = Cadastro();
  if (!m.Active() || m.IsEmpty()) {
    Mensagem("Nenhum registro foi selecionado!", 2);
    return;
  }
  if (MensagemConfirmacao(PerguntaExclusao(), mtConfirmation, mbYesNo) != mrYes) return;
  try {
    if (cdsItMRec.Active())
      while (!cdsItMRec.IsEmpty()) cdsItMRec.Delete();
    m.Delete();
    // Items first, then the model, in one save.
    if (GravaDados({&cdsItMRec, &m}) == 0) btnPesquisaClick();
  } catch (const std::exception& e) {
    LogServidor(std::string("Excluir modelo: ") + e.what());
    Mensagem("Impossível excluir este registro!", 0);
  }
}

void TfrmReceita_Modelo::btnMedicamentosClick() {
  if (!cdsItMRec.Active()) return;
  TfrmPesq_Produto_Receita& f = frmPesq_Produto_Receita();
  f.vTipo.clear();
  if (f.ShowModal() != mrOk || !f.cdsLista.Active() || f.cdsLista.IsEmpty()) return;
  if (cdsItMRec.State() == dsBrowse) {
    if (cdsItMRec.IsEmpty()) cdsItMRec.Append();
    else cdsItMRec.Edit();
  }
  const std::string cadpro = Trim(f.cdsLista.FieldByName("CADPRO").AsString());
  if (!cadpro.empty()) cdsItMRec.FieldByName("CADPRO").SetAsString(cadpro);
  else cdsItMRec.FieldByName("CD_MEDICAMENTO").SetValue(f.cdsLista.FieldByName("CD_MEDICAMENTO").Value());
  cdsItMRec.FieldByName("CD_APLICACAO").SetValue(f.cdsLista.FieldByName("CD_APLICACAO").Value());
  dbgItens.Refresh();
}

}  // namespace vel
