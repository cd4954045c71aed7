/*
 * Builds the diagnosis search window and turns its controls into one parameterised query. A caller
 * sets Sexo, Procedimento and Consultorio before showing the form; AoMostrar then waits for typed
 * text or, when a procedure is set, searches at once. MontaSQL gathers joins in q.SQL and
 * conditions in a separate string, because a join may still be added after the first conditions
 * are known.
 */
#include "frame/f_pesq_cid.h"

#include "data/utf8.h"
#include "platform/text/encoding.h"
#include "model/u_classe_cid.h"
#include "platform/ui/layout.h"
#include "platform/ui/session.h"

namespace vel {

TfrmPesq_CID& frmPesq_CID() { return SessionInstance<TfrmPesq_CID>(); }

namespace {

constexpr TLayoutRow kLayout[] = {
    {.Name = "frmPesq_CID", .Bounds = {0, 0, 640, 460}, .Caption = "Localizando CIDs"},
    {.Name = "lbConteudo", .Parent = "pnPesquisa", .Caption = "Informe o conteúdo a ser pesquisado"},
    {.Name = "cmbCampo", .Parent = "pnPesquisa", .Bounds = {8, 24, 110, 24}, .Visible = true},
    {.Name = "edConteudo", .Parent = "pnPesquisa", .Bounds = {126, 24, 280, 24}},
    {.Name = "btnPesquisa", .Parent = "pnPesquisa", .Bounds = {414, 23, 90, 26}},
    {.Name = "lbOpcao", .Parent = "pnPesquisa", .Bounds = {512, 4, 100, 17}},
    {.Name = "cmbOpcao", .Parent = "pnPesquisa", .Bounds = {512, 24, 110, 24}},
    {.Name = "chFiltro", .Parent = "pnFiltro", .Caption = " Mostrar somente CIDs compatíveis com o procedimento: "},
    {.Name = "btnok", .Parent = "pnBotoes", .Bounds = {440, 8, 80, 26}},
    {.Name = "btncancel", .Parent = "pnBotoes", .Bounds = {530, 8, 85, 26}},
};

}  // namespace

TfrmPesq_CID::TfrmPesq_CID(TComponent* owner) : TfrmPesquisa_Base(owner, "frmPesq_CID") {
  ApplyLayout(*this, kLayout);
  cmbCampo.SetItems({"Descrição", "Código"});
  cmbCampo.SetItemIndex(0);
  cmbOpcao.SetItems({"Começando", "Contendo"});
  cmbOpcao.SetItemIndex(0);
  Colunas({{"CD_CID", "Código", 80}, {"DESCRICAO", "Descrição", 500}});
  Escolhas = {{"OPCAO", &cmbOpcao}, {"CAMPO", &cmbCampo}};
}

TConsultaPesquisa TfrmPesq_CID::MontaSQL() {
  TConsultaPesquisa q;
  q.SQL = TCid.Get_SQL(0);
  std::string w = " WHERE (C.FLG_ATIVO = 'S') ";
  std::string sexo = Utf8Upper(Trim(Sexo));
  // With M, the condition admits rows marked M or A, and a null SEXO counts as A; a row marked F
  // is left out. Other values of Sexo add no condition.
  if (sexo == "M" || sexo == "F") {
    w += " AND (COALESCE(C.SEXO, 'A') IN (:SEXO, 'A')) ";
    q.Param("SEXO", sexo);
  }
  if (!Conteudo().empty()) {
    w += std::string(" AND (") + (cmbCampo.ItemIndex() == 1 ? "C.CD_CID" : "C.DESCRICAO") +
         " LIKE CAST(:PESQUISA_CONTEUDO AS VARCHAR(250))) ";
    q.Param("PESQUISA_CONTEUDO", Padrao());
  }
  if (!Trim(Procedimento).empty() && chFiltro.Checked()) {
    // The WHERE test on PC.CD_PROCED discards the unmatched rows of this left join, so codes not
    // tied to the procedure disappear.
    q.SQL += " LEFT JOIN PC PC ON PC.CD_CID = C.CD_CID ";
    w += " AND PC.CD_PROCED = :PROCEDIMENTO";
    q.Param("PROCEDIMENTO", Trim(Procedimento));
  } else if (Conteudo().empty() && Consultorio != coClinica) {
    // An empty search lists the room's own chapter.
    w += " AND (C.CD_CID LIKE :CAPITULO) ";
    // The test above leaves two rooms: coOdonto binds K% and coOftalmo binds H%. Typed text
    // searches across the chapters.
    q.Param("CAPITULO", Consultorio == coOdonto ? "K%" : "H%");
  }
  q.SQL += w + " ORDER BY C.CD_CID ";
  q.Indice = "CD_CID";
  return q;
}

void TfrmPesq_CID::AoMostrar() {
  if (Trim(Procedimento).empty()) {
    pnFiltro.SetVisible(false);
    edConteudo.SetFocus();
    return;
  }
  chFiltro.SetCaption("Mostrar somente CIDs compatíveis com o procedimento: " + Trim(Procedimento));
  pnFiltro.SetVisible(true);
  Pesquisa();
  // With no compatible code found, the filter is unticked so that the next search runs without the
  // procedure condition.
  if (cdsPesquisa.IsEmpty()) {
    chFiltro.SetChecked(false);
    edConteudo.SetFocus();
  }
}

}  // namespace vel
