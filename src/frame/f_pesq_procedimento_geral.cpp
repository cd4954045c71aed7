/*
 * Searches procedures in the price table chosen in cmbTabela and leaves the rows in cdsLista,
 * which both the grid and the callers use. The selected table decides the joins, the conditions
 * and the searchable columns, so MontaCampos has to follow a change of table. AoMostrar reloads
 * the tables on each showing, restores the remembered choices and finally lets a table preset by
 * the caller override them. MontaSQL then reads the combo boxes by text and position, which ties
 * the order of their entries to its column list.
 */
#include "frame/f_pesq_procedimento_geral.h"

#include "data/utf8.h"
#include "frame/u_sessao_atual.h"
#include "platform/text/encoding.h"
#include "frame/u_dm.h"
#include "model/u_classe_procedimento.h"
#include "model/u_classe_tabelas.h"
#include "platform/ui/layout.h"
#include "platform/ui/session.h"

namespace vel {

TfrmPesq_Procedimento_Geral& frmPesq_Procedimento_Geral() { return SessionInstance<TfrmPesq_Procedimento_Geral>(); }

namespace {

constexpr TLayoutRow kLayout[] = {
    {.Name = "frmPesq_Procedimento_Geral", .Bounds = {0, 0, 760, 470}, .Caption = ".: Pesquisa Procedimento"},
    {.Name = "lbConteudo", .Parent = "pnPesquisa", .Caption = "Informe o conteúdo a ser pesquisado"},
    {.Name = "cmbCampo", .Parent = "pnPesquisa", .Bounds = {8, 24, 110, 24}, .Visible = true},
    {.Name = "edConteudo", .Parent = "pnPesquisa", .Bounds = {126, 24, 260, 24}},
    {.Name = "btnPesquisa", .Parent = "pnPesquisa", .Bounds = {394, 23, 90, 26}},
    {.Name = "lbOpcao", .Parent = "pnPesquisa", .Bounds = {492, 4, 100, 17}},
    {.Name = "cmbOpcao", .Parent = "pnPesquisa", .Bounds = {492, 24, 110, 24}},
    {.Name = "lbTabela", .Parent = "pnPesquisa", .Bounds = {610, 4, 100, 17}},
    {.Name = "cmbTabela", .Parent = "pnPesquisa", .Bounds = {610, 24, 130, 24}},
    {.Name = "btnok", .Parent = "pnBotoes", .Bounds = {560, 8, 80, 26}},
    {.Name = "btncancel", .Parent = "pnBotoes", .Bounds = {650, 8, 85, 26}},
};

// True for names that begin with AMB, so "AMB92" matches and "TUSS" does not.
bool TabelaAmb(const std::string& t) { return t.rfind("AMB", 0) == 0; }

}  // namespace

TfrmPesq_Procedimento_Geral::TfrmPesq_Procedimento_Geral(TComponent* owner)
    : TfrmPesquisa_Base(owner, "frmPesq_Procedimento_Geral") {
  ApplyLayout(*this, kLayout);
  cmbOpcao.SetItems({"Começando", "Contendo"});
  cmbOpcao.SetItemIndex(0);
  cmbTabela.SetStyle(csDropDownList);
  cmbCampo.SetItems({"Descrição", "Código", "ID"});
  cmbCampo.SetItemIndex(0);
  cmbCampo.OnChange = [this](TComponent&) {
    edConteudo.SetText({});
    edConteudo.SetFocus();
  };
  cmbTabela.OnChange = [this](TComponent&) { MontaCampos(); };
  Colunas(
      {{"CD_TABELA", "Tabela", 90}, {"CD_PROCED", "Código", 110}, {"DE_PROCED", "Descrição", 420}, {"ID_PROCED", "ID", 70}});
  // Callers read the result from cdsLista: the grid shows it.
  dsPesquisa.SetDataSet(&cdsLista);
  Resultado = &cdsLista;
  // The keys must equal those AoMostrar passes to GetPreferencia; note that the searched column is
  // stored under FILTRO.
  Escolhas = {{"OPCAO", &cmbOpcao}, {"FILTRO", &cmbCampo}, {"TABELA", &cmbTabela}};
  SetKeyPreview(true);
  // Each control's existing key handler is wrapped, not replaced. The form's shortcuts run first,
  // and the earlier handler is called when they have not zeroed Key.
  for (TControl* c : std::initializer_list<TControl*>{&edConteudo, &cmbCampo, &cmbOpcao, &cmbTabela, &dbgLista}) {
    auto anterior = c->OnKeyDown;
    c->OnKeyDown = [this, anterior](TComponent& s, int& Key, TShiftState Shift) {
      FormKeyDown(Key, Shift);
      if (Key && anterior) anterior(s, Key, Shift);
    };
  }
}

// Replacing the entries loses the selection, so the index is saved first and restored if it still
// fits. Going from TUSS to OPM with index 3 selected leaves three entries, and the selection falls
// back to 0.
void TfrmPesq_Procedimento_Geral::MontaCampos() {
  int i = cmbCampo.ItemIndex();
  std::vector<std::string> itens = {"Descrição", "Código", "ID"};
  std::string t = cmbTabela.Text();
  if (TabelaAmb(t)) itens.push_back("Cód.TUSS");
  else if (t == "TUSS") itens.push_back("Cód.AMB");
  cmbCampo.SetItems(itens);
  cmbCampo.SetItemIndex(i >= 0 && i < static_cast<int>(itens.size()) ? i : 0);
}

// Joins are added to q.SQL first and the conditions from w come last, since SQL needs all joins
// before the WHERE clause.
TConsultaPesquisa TfrmPesq_Procedimento_Geral::MontaSQL() {
  TConsultaPesquisa q;
  TCondicoes w;
  q.SQL = TProcedimento.Get_SQL(7);
  const std::string t = cmbTabela.Text();
  const int campo = cmbCampo.ItemIndex();
  std::string modalidade = Utf8Upper(Trim(Modalidade));
  // Modality A accepts the codes 01 and 05, H accepts 02, 03 and 04. Testing PM in the conditions
  // also drops procedures that have no PM row; another modality leaves the table unfiltered.
  if (t == "UNIFICADA" && (modalidade == "A" || modalidade == "H")) {
    q.SQL += " LEFT JOIN PM PM ON PM.CD_PROCED = P.CD_PROCED ";
    w.Add(modalidade == "A" ? "(PM.CD_MODALIDADE IN ('01','05'))" : "(PM.CD_MODALIDADE IN ('02','03','04'))");
  } else if (t == "OPM") {
    // The join itself does the filtering: POPM rows of the given procedure supply the OPM codes
    // that P must match.
    q.SQL += " INNER JOIN POPM O ON O.CD_PROCED = :PROCEDIMENTO_OPM AND O.CD_OPM = P.CD_PROCED ";
    q.Param("PROCEDIMENTO_OPM", Trim(Procedimento_OPM));
  } else if ((t == "TUSS" || TabelaAmb(t)) && campo == 3) {
    // P2 is needed by the fourth searched column alone, so the join is left out for the other
    // columns.
    q.SQL += " INNER JOIN PROCED_AMB P2 ON P2.ID_PROCED=P.ID_PROCED ";
  }
  // "OPM" is an entry appended by AoMostrar rather than read with the tables, so it is not
  // compared with CD_TABELA.
  if (t != "OPM") {
    w.Add("(P.CD_TABELA = :TABELA)");
    q.Param("TABELA", t);
  }
  if (!Conteudo().empty()) {
    // Positions match the entries built by MontaCampos. Index 3 refers to P2, which is joined for
    // TUSS and AMB tables, the ones for which MontaCampos adds a fourth entry.
    static const char* const kColunas[] = {"P.DE_PROCED", "P.CD_PROCED", "P.ID_PROCED", "P2.COD_AMB_TUSS"};
    int i = campo >= 0 && campo < 4 ? campo : 0;
    if (i <= 1) {
      w.Add(std::string("(") + kColunas[i] + " LIKE CAST(:PESQUISA_CONTEUDO AS VARCHAR(250)))");
      q.Param("PESQUISA_CONTEUDO", Padrao());
    } else if (int64_t id; i == 2) {
      // An ID that is not a number matches nothing.
      if (!TryStrToInt64(Conteudo(), id)) {
        w.Add("(1 = 0)");
      } else {
        w.Add("(P.ID_PROCED = :PESQUISA_CONTEUDO)");
        q.Param("PESQUISA_CONTEUDO", static_cast<long long>(id));
      }
    } else {
      // The equivalent code is compared whole with the typed text, without the pattern used for
      // description and code.
      w.Add(std::string("(") + kColunas[i] + " = CAST(:PESQUISA_CONTEUDO AS VARCHAR(250)))");
      q.Param("PESQUISA_CONTEUDO", Conteudo());
    }
  }
  q.SQL += w.Texto();
  q.Indice = "CD_PROCED";
  return q;
}

void TfrmPesq_Procedimento_Geral::AoMostrar() {
  SetCaption(Trim(Procedimento_OPM).empty()
                 ? ".: Pesquisa Procedimento"
                 : ".: Pesquisa Procedimento - OPMs Compatíveis com Procedimento: " + Trim(Procedimento_OPM));
  cdsLista.Close();
  btnok.SetEnabled(false);
  // The table entries, then the remembered choices again (they name entries).
  // Read into a list of their own: the result list keeps the index of the last
  // search (CD_PROCED), which the table entries do not have, so that the second
  // opening in a session failed ("cdsLista: Field 'CD_PROCED' not found").
  Tdm& d = dm();
  std::vector<std::string> tabelas;
  TClientDataSet lidas{nullptr, "cdsTabelas"};
  d.cdsGet_Data.Close();
  d.cdsGet_Data.SetCommandText(TTabelas.Get_SQL(0));
  d.cdsGet_Data.OpenSetDataTo(lidas);
  for (lidas.First(); !lidas.Eof(); lidas.Next()) tabelas.push_back(lidas.FieldByName("CD_TABELA").AsString());
  tabelas.push_back("OPM");
  cmbTabela.SetItems(tabelas);
  // The indexes are stored as numbers, so the combo boxes must be filled before they are restored,
  // and the values must be read before FechaPreferencias.
  d.CarregaPreferencias(UsuarioAtualSessao(), SecaoPreferencia());
  auto indice = [&](const char* opcao, TComboBox& c) {
    // Text that is not a number becomes 0 through atoi, and an index outside the list also becomes
    // 0: a stored 7 in a list of five selects the first entry.
    int i = std::atoi(d.GetPreferencia(opcao, "0").c_str());
    c.SetItemIndex(i >= 0 && i < static_cast<int>(c.Items().size()) ? i : 0);
  };
  indice("TABELA", cmbTabela);
  cmbCampo.SetItems({"Descrição", "Código", "ID"});
  indice("FILTRO", cmbCampo);
  indice("OPCAO", cmbOpcao);
  d.FechaPreferencias();
  if (!Trim(Tabela).empty()) {
    // Clearing the selection first means that a preset table missing from the list leaves nothing
    // selected, instead of the remembered table.
    cmbTabela.SetItemIndex(-1);
    for (size_t i = 0; i < tabelas.size(); ++i)
      if (tabelas[i] == Trim(Tabela)) cmbTabela.SetItemIndex(static_cast<int>(i));
  }
  edConteudo.SetFocus();
}

// Handles Alt alone, so combinations with further modifiers pass through. Alt+C rotates among the
// first three tables (0, 1, 2, 0) and changes nothing from a later one; Alt+T walks the whole list
// and wraps at its end. A handled key is zeroed so that the wrapped handler does not see it.
void TfrmPesq_Procedimento_Geral::FormKeyDown(int& Key, TShiftState Shift) {
  if (Shift != ssAlt) return;
  int n = static_cast<int>(cmbTabela.Items().size()), i = cmbTabela.ItemIndex();
  if (n == 0) return;
  if (Key == 'C') {
    if (i >= 0 && i < 3) cmbTabela.SetItemIndex(i == 2 || i + 1 >= n ? 0 : i + 1);
  } else if (Key == 'T') {
    cmbTabela.SetItemIndex(i + 1 >= n ? 0 : i + 1);
  } else {
    return;
  }
  Key = 0;
  MontaCampos();
}

}  // namespace vel
