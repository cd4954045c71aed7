/*
 * Searches SUS procedures starting from one of three sources: those linked to an origin procedure,
 * those allowed for a CBO, or the unified table. The caller's Origem, CBO, Hospitalar, Odonto_Tipo
 * and Condicao select the source and its restrictions, and MontaSQL adds the typed search on top.
 * The three SELECT texts return the same columns and share the aliases P and PM, which lets the
 * later conditions apply to whichever source was chosen.
 */
#include "frame/f_pesq_procedimento_sus.h"

#include "data/utf8.h"
#include "platform/text/encoding.h"
#include "platform/ui/layout.h"
#include "platform/ui/session.h"

namespace vel {

TfrmPesq_Procedimento_SUS& frmPesq_Procedimento_SUS() { return SessionInstance<TfrmPesq_Procedimento_SUS>(); }

namespace {

constexpr TLayoutRow kLayout[] = {
    {.Name = "frmPesq_Procedimento_SUS", .Bounds = {0, 0, 700, 440}, .Caption = "Localizando Procedimento SUS"},
    {.Name = "lbConteudo", .Parent = "pnPesquisa", .Caption = "Informe o conteúdo a ser pesquisado"},
    {.Name = "cmbCampo", .Parent = "pnPesquisa", .Bounds = {8, 24, 110, 24}, .Visible = true},
    {.Name = "edConteudo", .Parent = "pnPesquisa", .Bounds = {126, 24, 330, 24}},
    {.Name = "btnPesquisa", .Parent = "pnPesquisa", .Bounds = {464, 23, 90, 26}},
    {.Name = "lbOpcao", .Parent = "pnPesquisa", .Bounds = {562, 4, 100, 17}},
    {.Name = "cmbOpcao", .Parent = "pnPesquisa", .Bounds = {562, 24, 120, 24}},
    {.Name = "btnok", .Parent = "pnBotoes", .Bounds = {500, 8, 80, 26}},
    {.Name = "btncancel", .Parent = "pnBotoes", .Bounds = {590, 8, 85, 26}},
};

}  // namespace

TfrmPesq_Procedimento_SUS::TfrmPesq_Procedimento_SUS(TComponent* owner)
    : TfrmPesquisa_Base(owner, "frmPesq_Procedimento_SUS") {
  ApplyLayout(*this, kLayout);
  cmbCampo.SetItems({"Descrição", "Código"});
  cmbCampo.SetItemIndex(0);
  cmbOpcao.SetItems({"Começando", "Contendo"});
  cmbOpcao.SetItemIndex(0);
  dbgLista.SetPageSize(12);
  Colunas({{"CD_PROCED", "Código", 90}, {"NOME", "Descrição", 570}});
  Escolhas = {{"OPCAO", &cmbOpcao}, {"CAMPO", &cmbCampo}};
}

TConsultaPesquisa TfrmPesq_Procedimento_SUS::MontaSQL() {
  TConsultaPesquisa q;
  TCondicoes w;
  // Starts with AND because it continues the ON clause of the PM join, so it must directly follow
  // that join. An "S" in Hospitalar adds modality 02 to 01, 05 and 06.
  const std::string modalidade =
      Trim(Hospitalar) == "S"
          ? " AND ((PM.CD_MODALIDADE = '01') OR (PM.CD_MODALIDADE = '02') OR (PM.CD_MODALIDADE = '05') OR "
            "(PM.CD_MODALIDADE = '06')) "
          : " AND ((PM.CD_MODALIDADE = '01') OR (PM.CD_MODALIDADE = '05') OR (PM.CD_MODALIDADE = '06')) ";
  // The first filled value decides: with both Origem and CBO set, the origin supplies the rows and
  // the CBO is not bound as a parameter.
  if (!Trim(Origem).empty()) {
    q.SQL =
        "SELECT DISTINCT PO.CD_PROCED, P.NOME, P.VLR_TOTA AS VALOR, P.ATIVO FROM PO INNER JOIN CADPROCED P ON "
        "P.CD_PROCED = PO.CD_PROCED LEFT JOIN PM PM ON PM.CD_PROCED = P.CD_PROCED " +
        modalidade;
    w.Add("(PO.CD_PROCED_ORIGEM=:ORIGEM)");
    w.Add("(PO.TIPO='A')");
    q.Param("ORIGEM", Trim(Origem));
  } else if (!Trim(CBO).empty()) {
    q.SQL =
        "SELECT DISTINCT PC.CD_PROCED, P.NOME, P.VLR_TOTA AS VALOR, P.ATIVO FROM PCBO PC INNER JOIN CADPROCED P ON "
        "P.CD_PROCED = PC.CD_PROCED INNER JOIN PM PM ON PM.CD_PROCED = P.CD_PROCED " +
        modalidade;
    w.Add("(PC.CD_CBO=:CBO)");
    q.Param("CBO", Trim(CBO));
  } else {
    // DISTINCT folds the repeated rows that arise when a procedure has several accepted
    // modalities, such as 01 and 05.
    q.SQL =
        "SELECT DISTINCT P.CD_PROCED, P.NOME, P.VLR_TOTA AS VALOR, P.ATIVO FROM CADPROCED P INNER JOIN PM PM ON "
        "PM.CD_PROCED = P.CD_PROCED " +
        modalidade;
    // The unified table by CADPROCED's own column of the table kind.
    w.Add("((P.TIPO_TABELA = 'TABUNIF') OR (P.TIPO_TABELA = 'UNIFICADA')) ");
  }
  // The dental flags come through a left join so that "B" can also accept procedures with no
  // PREG_ODONTO row. The conditions for D, S and A need a flag set to S and so drop those
  // procedures; another value adds the join without a condition.
  if (std::string o = Trim(Odonto_Tipo); !o.empty()) {
    q.SQL += "LEFT JOIN PREG_ODONTO R ON R.CD_PROCED = P.CD_PROCED ";
    if (o == "D") w.Add("((R.FLG_PERMANENTE = 'S') OR (R.FLG_DECIDUO = 'S')) ");
    else if (o == "S") w.Add("(R.FLG_SEXTANTE= 'S') ");
    else if (o == "A") w.Add("(R.FLG_ARCADA= 'S') ");
    else if (o == "B") w.Add("((R.FLG_BOCA= 'S') OR (R.CD_PROCED IS NULL)) ");
  }
  if (!Conteudo().empty()) {
    w.Add(std::string("(") + (cmbCampo.ItemIndex() == 1 ? "P.CD_PROCED" : "P.NOME") +
          " LIKE CAST(:PESQUISA_CONTEUDO AS VARCHAR(250)))");
    q.Param("PESQUISA_CONTEUDO", Padrao());
  }
  // The medication group 06 only for a CBO.
  if (Trim(CBO).empty()) w.Add("((P.CD_PROCED <'0600000000') OR (P.CD_PROCED >'0700000000'))");
  // Condicao is inserted as SQL text, and the parentheses keep an OR inside it from widening the
  // rest. It can rely on P and PM; R exists when Odonto_Tipo is filled.
  if (!Trim(Condicao).empty()) w.Add("(" + Condicao + ")");
  q.SQL += w.Texto();
  q.Indice = "NOME";
  return q;
}

}  // namespace vel
