/*
 * Searches pairs of service and classification, among those enabled for the session's unit or in
 * the general table, as the check box says. MontaSQL keeps the joins in the SQL text and the
 * conditions in a separate string, puts them together at the end, and adds each parameter under
 * the same test as the condition that names it. On show the base restores the combos and the box,
 * then AoMostrar decides whether to search at once.
 */
#include "frame/f_pesq_servico_classificacao.h"

#include "data/utf8.h"
#include "frame/u_sessao_atual.h"
#include "platform/text/encoding.h"
#include "frame/f_pesq_profissional.h"
#include "frame/f_pesquisa_simples.h"
#include "frame/u_dm.h"
#include "model/u_classe_caduni_serv_class.h"
#include "model/u_classe_tu_serv_class.h"
#include "platform/ui/layout.h"
#include "platform/ui/session.h"

namespace vel {

TfrmPesq_Servico_Classificacao& frmPesq_Servico_Classificacao() { return SessionInstance<TfrmPesq_Servico_Classificacao>(); }

namespace {

constexpr TLayoutRow kLayout[] = {
    {.Name = "frmPesq_Servico_Classificacao", .Bounds = {0, 0, 780, 460}, .Caption = "Localizando Serviço/Classificação"},
    {.Name = "lbConteudo", .Parent = "pnPesquisa", .Caption = "Informe o conteúdo a ser pesquisado"},
    {.Name = "cmbCampo", .Parent = "pnPesquisa", .Bounds = {8, 24, 120, 24}, .Visible = true},
    {.Name = "edConteudo", .Parent = "pnPesquisa", .Bounds = {136, 24, 330, 24}},
    {.Name = "btnPesquisa", .Parent = "pnPesquisa", .Bounds = {474, 23, 90, 26}},
    {.Name = "lbOpcao", .Parent = "pnPesquisa", .Bounds = {572, 4, 100, 17}},
    {.Name = "cmbOpcao", .Parent = "pnPesquisa", .Bounds = {572, 24, 120, 24}},
    {.Name = "chFiltro", .Parent = "pnFiltro", .Caption = " Mostrar apenas os Serviços Habilitados para esta Unidade"},
    {.Name = "btnok", .Parent = "pnBotoes", .Bounds = {580, 8, 80, 26}},
    {.Name = "btncancel", .Parent = "pnBotoes", .Bounds = {670, 8, 85, 26}},
};

}  // namespace

TfrmPesq_Servico_Classificacao::TfrmPesq_Servico_Classificacao(TComponent* owner)
    : TfrmPesquisa_Base(owner, "frmPesq_Servico_Classificacao") {
  ApplyLayout(*this, kLayout);
  // The layout row names the box chFiltro, so the new name is given after ApplyLayout.
  chFiltro.SetName("chHabilitados");
  cmbCampo.SetItems({"Serviço", "Classificação"});
  cmbCampo.SetItemIndex(0);
  cmbOpcao.SetItems({"Começando", "Contendo"});
  cmbOpcao.SetItemIndex(0);
  dbgLista.SetPageSize(13);
  Colunas({{"CD_SERVICO", "Serviço", 70},
           {"DE_SERVICO", "Descrição", 250},
           {"CD_CLASS", "Classificação", 95},
           {"DE_CLASS", "Descrição", 320}});
  Escolhas = {{"CAMPO", &cmbCampo}, {"OPCAO", &cmbOpcao}};
}

// Runs while FormShow has the section loaded; a stored text other than "TRUE" leaves the box
// unchecked.
void TfrmPesq_Servico_Classificacao::CarregaOutrasEscolhas() {
  chFiltro.SetChecked(dm().GetPreferencia("HABILITADOS", "FALSE") == "TRUE");
}

void TfrmPesq_Servico_Classificacao::GravaOutrasEscolhas() {
  dm().SetPreferencia("HABILITADOS", chFiltro.Checked() ? "TRUE" : "FALSE", SecaoPreferencia(), UsuarioAtualSessao());
}

TConsultaPesquisa TfrmPesq_Servico_Classificacao::MontaSQL() {
  TConsultaPesquisa q;
  if (Trim(Especialidade).empty()) Especialidade = "000";
  const bool servico = !Trim(Servico).empty();
  std::string prefixo;
  std::string where;
  if (chFiltro.Checked()) {
    q.SQL = TCaduni_serv_class.Get_SQL(0);
    where = servico ? " WHERE SC.CD_UNIDADE = :CD_UNIDADE AND SC.CD_SERVICO = :CD_SERVICO "
                    : " WHERE SC.CD_UNIDADE = :CD_UNIDADE ";
    // DE_CLASS is taken from alias C in this query and from SC in the other; the text condition
    // below uses the prefix.
    prefixo = "C.";
    q.Param("CD_UNIDADE", UnidadeAtualSessao());
  } else {
    q.SQL = TTu_serv_class.Get_SQL(0);
    if (servico) where = " WHERE SC.CD_SERVICO = :CD_SERVICO ";
    prefixo = "SC.";
  }
  if (servico) q.Param("CD_SERVICO", Trim(Servico));
  if (!Trim(Procedimento).empty()) {
    // The join can still be appended because the WHERE text is held apart. With the box unchecked
    // and no service, where is empty and the procedure opens it with " WHERE "; a search text
    // after it then gets " AND ".
    q.SQL += "LEFT JOIN PSRV PS ON PS.CD_SERVICO=SC.CD_SERVICO AND PS.CD_CLASS=SC.CD_CLASS ";
    where += ConectorWhere(where) + " PS.CD_PROCED=:CD_PROCED";
    q.Param("CD_PROCED", Trim(Procedimento));
  }
  // Always on the classification's description, whatever the combo shows.
  if (!Conteudo().empty()) {
    where += ConectorWhere(q.SQL + where) + " " + prefixo + "DE_CLASS LIKE CAST(:PESQUISA_CONTEUDO AS VARCHAR(250))";
    q.Param("PESQUISA_CONTEUDO", Padrao());
  }
  // Indice stays empty, so Pesquisa sets no client sort and the rows keep this order.
  q.SQL += where + " ORDER BY SC.CD_SERVICO, SC.CD_CLASS ";
  return q;
}

void TfrmPesq_Servico_Classificacao::AoMostrar() {
  btnok.SetEnabled(cdsPesquisa.Active() && !cdsPesquisa.IsEmpty());
  if (UnidadeAtualSessao() > 0) {
    pnFiltro.SetVisible(true);
    Pesquisa();
    // With no rows the box is cleared for the next search, which the user starts, and the focus
    // goes from the grid back to the text.
    if (cdsPesquisa.IsEmpty()) {
      chFiltro.SetChecked(false);
      edConteudo.SetFocus();
    }
    return;
  }
  pnFiltro.SetVisible(false);
  edConteudo.SetFocus();
  // Pesquisa moves the focus on to the grid, so it comes after SetFocus.
  if (Tag == 1) Pesquisa();
}

}  // namespace vel
