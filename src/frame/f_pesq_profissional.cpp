/*
 * Searches the registered professionals, optionally limited to a unit and to a specialty held
 * there, and provides the reading of unit filters that the posting search shares. The caller sets
 * Unidade, Especialidade and Condicao before showing the form. AoMostrar sets the specialty tick
 * box that MontaSQL later reads, so its order of steps matters.
 */
#include "frame/f_pesq_profissional.h"

#include "data/u_faixa_texto.h"
#include "data/utf8.h"
#include "frame/u_sessao_atual.h"
#include "platform/text/encoding.h"
#include "frame/u_dm.h"
#include "platform/core/errors.h"
#include "platform/ui/layout.h"
#include "platform/ui/session.h"

namespace vel {

TfrmPesq_Profissional& frmPesq_Profissional() { return SessionInstance<TfrmPesq_Profissional>(); }

// Turns a filter text into a unit number: "A" gives the session's unit, "12" gives 12, and other
// text that is not a number throws EConvertError. Empty text and "T" give 0, which stands for no
// filter, so callers must test the text before using the number as a condition.
int UnidadeDoFiltro(const std::string& Unidade) {
  std::string u = Trim(Unidade);
  if (u.empty() || u == "T") return 0;
  if (u == "A") return UnidadeAtualSessao();
  int64_t n;
  if (!TryStrToInt64(u, n)) throw EConvertError("'" + u + "' não é um código de unidade válido");
  return static_cast<int>(n);
}

namespace {

const char* const kEspecialidade = "Mostrar somente profissionais  cadastrados com a especialidade: ";

constexpr TLayoutRow kLayout[] = {
    {.Name = "frmPesq_Profissional", .Bounds = {0, 0, 720, 470}, .Caption = "Localizando Profissional"},
    {.Name = "lbConteudo", .Parent = "pnPesquisa", .Caption = "Informe o conteúdo a ser pesquisado"},
    {.Name = "cmbCampo", .Parent = "pnPesquisa", .Bounds = {8, 24, 120, 24}, .Visible = true},
    {.Name = "edConteudo", .Parent = "pnPesquisa", .Bounds = {136, 24, 260, 24}},
    {.Name = "btnPesquisa", .Parent = "pnPesquisa", .Bounds = {404, 23, 90, 26}},
    {.Name = "lbOpcao", .Parent = "pnPesquisa", .Bounds = {502, 4, 100, 17}},
    {.Name = "cmbOpcao", .Parent = "pnPesquisa", .Bounds = {502, 24, 100, 24}},
    {.Name = "cmbFiltro", .Parent = "pnPesquisa", .Bounds = {610, 24, 95, 24}},
    {.Name = "btnok", .Parent = "pnBotoes", .Bounds = {520, 8, 80, 26}},
    {.Name = "btncancel", .Parent = "pnBotoes", .Bounds = {610, 8, 85, 26}},
};

}  // namespace

TfrmPesq_Profissional::TfrmPesq_Profissional(TComponent* owner) : TfrmPesquisa_Base(owner, "frmPesq_Profissional") {
  ApplyLayout(*this, kLayout);
  cmbCampo.SetItems({"Nome", "Cartão SUS", "Conselho", "Nº Conselho"});
  cmbOpcao.SetItems({"Começando", "Contendo"});
  cmbFiltro.SetStyle(csDropDownList);
  cmbFiltro.SetItems({"Só Ativos", "Todos"});
  // A change in any of the three boxes returns the focus to the search text, which is kept for
  // another try.
  for (TComboBox* c : {&cmbCampo, &cmbOpcao, &cmbFiltro}) {
    c->SetItemIndex(0);
    c->OnChange = [this](TComponent&) { edConteudo.SetFocus(); };
  }
  dbgLista.SetPageSize(14);
  Colunas({{"CD_MEDICO", "Código", 80},
           {"NOME", "Nome", 340},
           {"TIPCODIGO", "Conselho", 70},
           {"NUMEROCR", "Número", 70},
           {"CNS", "CNS", 120}});
  Escolhas = {{"FILTRO", &cmbFiltro}, {"OPCAO", &cmbOpcao}, {"CAMPO", &cmbCampo}};
  EnterPesquisa = false;
}

TConsultaPesquisa TfrmPesq_Profissional::MontaSQL() {
  TConsultaPesquisa q;
  TCondicoes w;
  int unidade = UnidadeDoFiltro(Unidade);
  bool comUnidade = !Trim(Unidade).empty() && Trim(Unidade) != "T";
  q.SQL =
      "SELECT M.TIPCODIGO, M.CD_MEDICO, M.NOME, M.CARGO AS ESPECIALIDADE, M.FLG_ATIVO, M.NUMEROCR, M.CNS, "
      "M.FLG_GENERICO, M.ABREVIACAO AS TRATAMENTO FROM CADMEDICO M ";
  if (comUnidade) {
    q.SQL += "LEFT JOIN UNIDADE_PROF UF ON UF.CD_MEDICO = M.CD_MEDICO ";
    w.Add("((UF.CD_UNIDADE = :UNIDADE)) ");
    q.Param("UNIDADE", unidade);
    // The specialty is considered only inside a unit filter; without a unit the tick box has no
    // effect on the query.
    if (!Trim(Especialidade).empty() && chFiltro.Checked()) {
      // A specialty longer than its column is one nobody has (the engine would stop the list).
      if (!TextoNaColuna(Especialidade, kTamEspecialidade)) {
        w.Add("(1 = 0)");
      } else {
        // A professional qualifies through the specialty in the main record or through a posting
        // with it in this unit. EXISTS avoids repeating the professional for several postings, and
        // the named parameters serve both places with one value each.
        w.Add(
            "((M.CARGO = :ESPECIALIDADE) OR (EXISTS(SELECT * FROM UNIDADE_PROF_ESPEC WHERE CD_MEDICO = M.CD_MEDICO "
            "AND CD_ESPEC = :ESPECIALIDADE AND CD_UNIDADE = :UNIDADE)))");
        q.Param("ESPECIALIDADE", Trim(Especialidade));
      }
    }
  }
  if (!Conteudo().empty()) {
    // The order mirrors cmbCampo, so index 3 searches M.NUMEROCR; an index outside the list
    // searches the name.
    static const char* const kColunas[] = {"M.NOME", "M.CNS", "M.TIPCODIGO", "M.NUMEROCR"};
    int i = cmbCampo.ItemIndex();
    w.Add(std::string(" (UPPER(") + kColunas[i >= 0 && i < 4 ? i : 0] + ") LIKE CAST(:PESQUISA_CONTEUDO AS VARCHAR(250))) ");
    q.Param("PESQUISA_CONTEUDO", Padrao());
  }
  if (cmbFiltro.ItemIndex() == 0) w.Add(" (M.FLG_ATIVO='T')");
  // Condicao is SQL written for the alias M, wrapped in parentheses so that an OR inside it stays
  // contained.
  if (!Trim(Condicao).empty()) w.Add("(" + Condicao + ")");
  q.SQL += w.Texto();
  q.Indice = "NOME";
  return q;
}

void TfrmPesq_Profissional::AoMostrar() {
  // Rows left from an earlier search can be confirmed right away, so the button follows the
  // dataset's present content.
  btnok.SetEnabled(cdsPesquisa.Active() && !cdsPesquisa.IsEmpty());
  if (Trim(Especialidade).empty()) {
    pnFiltro.SetVisible(false);
    // Clearing the tick keeps a specialty filter from an earlier showing out of this one.
    chFiltro.SetChecked(false);
    edConteudo.SetFocus();
    return;
  }
  pnFiltro.SetVisible(true);
  chFiltro.SetCaption(kEspecialidade + Trim(Especialidade));
  // The tick has to be set before the search, because MontaSQL ignores the specialty while the box
  // is clear.
  chFiltro.SetChecked(true);
  Pesquisa();
  // When nobody matches, the filter is released and the user can search by text without the
  // specialty.
  if (cdsPesquisa.IsEmpty()) {
    chFiltro.SetChecked(false);
    edConteudo.SetFocus();
  }
}

}  // namespace vel
