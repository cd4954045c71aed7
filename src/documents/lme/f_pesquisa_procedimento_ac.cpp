/*
 * Searches the high-cost medicines for the request editor. Showing the form runs a first search at
 * once, and the filter box repeats it; MontaSQL builds the query from the typed text and that box,
 * and the caller reads the chosen row from cdsPesquisa.
 */
#include "documents/lme/f_pesquisa_procedimento_ac.h"

#include "model/u_classe_cadproced.h"
#include "platform/ui/layout.h"
#include "platform/ui/session.h"

namespace vel {

TfrmPesq_Medicamento_AC& frmPesq_Medicamento_AC() { return SessionInstance<TfrmPesq_Medicamento_AC>(); }

namespace {

constexpr TLayoutRow kLayout[] = {
    {.Name = "frmPesq_Medicamento_AC", .Bounds = {0, 0, 640, 470}, .Caption = "Localizando Medicamentos (Alto Custo)"},
    {.Name = "lbConteudo", .Parent = "pnPesquisa", .Caption = "Informe o nome do medicamento"},
    {.Name = "edConteudo", .Parent = "pnPesquisa", .Bounds = {8, 24, 300, 24}},
    {.Name = "btnPesquisa", .Parent = "pnPesquisa", .Bounds = {316, 23, 90, 26}},
    {.Name = "lbOpcao", .Parent = "pnPesquisa", .Bounds = {414, 4, 100, 17}},
    {.Name = "cmbOpcao", .Parent = "pnPesquisa", .Bounds = {414, 24, 110, 24}},
    {.Name = "pnFiltro", .Visible = true},
    {.Name = "chFiltro", .Parent = "pnFiltro", .Caption = "Somente Ativos"},
    {.Name = "btnok", .Parent = "pnBotoes", .Bounds = {440, 8, 80, 26}},
    {.Name = "btncancel", .Parent = "pnBotoes", .Bounds = {530, 8, 85, 26}},
};

}  // namespace

TfrmPesq_Medicamento_AC::TfrmPesq_Medicamento_AC(TComponent* owner) : TfrmPesquisa_Base(owner, "frmPesq_Medicamento_AC") {
  ApplyLayout(*this, kLayout);
  cmbOpcao.SetItems({"Começando", "Contendo"});
  cmbOpcao.SetItemIndex(1);
  // Ticked before the handler is attached, so setting the initial state cannot start a search
  // during construction.
  chFiltro.SetChecked(true);
  chFiltro.OnClick = [this](TComponent&) { Pesquisa(); };
  Colunas({{"CD_PROCED", "Código", 100}, {"NOME", "Descrição", 480}});
  Escolhas = {{"OPCAO", &cmbOpcao}};
}

// The typed text travels as a parameter; the conditions are the code's own.
TConsultaPesquisa TfrmPesq_Medicamento_AC::MontaSQL() {
  TConsultaPesquisa q;
  // The same base query fills the editor's name list. The pieces below begin with AND, so it must
  // already end inside a WHERE clause.
  std::string sql = TCadproced.Get_SQL(11);
  // With no text the condition and its parameter are both left out; they must be added or omitted
  // together.
  if (!Conteudo().empty()) {
    sql += " AND (P.NOME LIKE CAST(:PESQUISA_CONTEUDO AS VARCHAR(250))) ";
    q.Param("PESQUISA_CONTEUDO", Padrao());
  }
  if (chFiltro.Checked()) sql += " AND (P.ATIVO = 'S') ";
  q.SQL = sql + " ORDER BY P.NOME";
  q.Indice = "NOME";
  return q;
}

void TfrmPesq_Medicamento_AC::AoMostrar() {
  pnFiltro.SetVisible(true);
  Pesquisa();
  edConteudo.SetFocus();
}

}  // namespace vel
