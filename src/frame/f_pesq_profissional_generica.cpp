/*
 * Searches active professionals by name for a picker dialog and sorts them by name. The
 * constructor only sets the layout, the columns and the kept combo; showing, searching and storing
 * the choices run in the base class, which calls MontaSQL for each search. Unidade decides whether
 * the query joins the unit table, so the caller sets it before the search.
 */
#include "frame/f_pesq_profissional_generica.h"

#include "data/utf8.h"
#include "frame/u_sessao_atual.h"
#include "platform/text/encoding.h"
#include "frame/f_pesq_profissional.h"
#include "platform/ui/layout.h"
#include "platform/ui/session.h"

namespace vel {

TfrmPesq_Profissional_Generica& frmPesq_Profissional_Generica() { return SessionInstance<TfrmPesq_Profissional_Generica>(); }

namespace {

constexpr TLayoutRow kLayout[] = {
    {.Name = "frmPesq_Profissional_Generica", .Bounds = {0, 0, 720, 460}, .Caption = "Localizando Profissional"},
    {.Name = "lbConteudo", .Parent = "pnPesquisa", .Caption = "Informe o conteúdo a ser pesquisado"},
    {.Name = "btnok", .Parent = "pnBotoes", .Bounds = {520, 8, 80, 26}},
    {.Name = "btncancel", .Parent = "pnBotoes", .Bounds = {610, 8, 85, 26}},
};

}  // namespace

TfrmPesq_Profissional_Generica::TfrmPesq_Profissional_Generica(TComponent* owner)
    : TfrmPesquisa_Base(owner, "frmPesq_Profissional_Generica") {
  ApplyLayout(*this, kLayout);
  // Padrao reads index 1 as "Contendo", so the order of the two items matters.
  cmbOpcao.SetItems({"Começando", "Contendo"});
  cmbOpcao.SetItemIndex(0);
  Colunas({{"CD_MEDICO", "Código", 80},
           {"NOME", "Nome", 340},
           {"TIPCODIGO", "Conselho", 70},
           {"NUMEROCR", "Número", 70},
           {"CNS", "CNS", 120}});
  Escolhas = {{"OPCAO", &cmbOpcao}};
}

TConsultaPesquisa TfrmPesq_Profissional_Generica::MontaSQL() {
  TConsultaPesquisa q;
  TCondicoes w;
  q.SQL = "SELECT M.TIPCODIGO, M.CD_MEDICO, M.NOME, M.NUMEROCR, M.CNS, M.CARGO AS ESPECIALIDADE FROM CADMEDICO M ";
  if (std::string u = Trim(Unidade); !u.empty() && u != "T") {
    // Any value but "T" means the session's unit.
    q.SQL += "LEFT JOIN UNIDADE_PROF UF ON UF.CD_MEDICO = M.CD_MEDICO ";
    // This condition drops the rows the LEFT JOIN left without a unit, so only professionals
    // linked to the session's unit remain.
    w.Add("(UF.CD_UNIDADE = :UNIDADE) ");
    q.Param("UNIDADE", UnidadeAtualSessao());
  }
  if (!Conteudo().empty()) {
    w.Add("(UPPER(M.NOME) LIKE CAST(:PESQUISA_CONTEUDO AS VARCHAR(250)))");
    q.Param("PESQUISA_CONTEUDO", Padrao());
  }
  w.Add(" (M.FLG_ATIVO = 'T') ");
  q.SQL += w.Texto();
  q.Indice = "NOME";
  return q;
}

}  // namespace vel
