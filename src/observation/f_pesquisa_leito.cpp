/*
 * Lets the user find an active bed by sector, room and situation, and colours the result rows by
 * sector. Prepara fills the dropdowns, AoMostrar preselects a given sector and runs the first
 * search, and MontaSQL turns the current choices into a parameterised query through
 * MontaPesquisaLeito. Each dropdown has a parallel vector of codes whose positions must match its
 * items, with "0" at position 0 meaning no filter. The room list depends on the chosen sector and
 * is rebuilt whenever that changes.
 */
#include "observation/f_pesquisa_leito.h"

#include "data/utf8.h"
#include "frame/u_dm.h"
#include "model/u_classe_leito.h"
#include "model/u_classe_leito_situacao.h"
#include "model/u_classe_quarto_apto.h"
#include "model/u_classe_setor.h"
#include "platform/db/field.h"
#include "platform/ui/layout.h"
#include "platform/ui/session.h"
#include "frame/u_cores_ficha.h"

namespace vel {

TfrmPesq_Leito& frmPesq_Leito() { return SessionInstance<TfrmPesq_Leito>(); }

namespace {

// Controls are addressed by name, so a renamed member needs its row renamed too. pnBotoes is used
// as a parent without a row of its own here. Bounds are left, top, width and height: btnPesquisa
// starts at 598 and ends at 698, inside the 720 width.
constexpr TLayoutRow kLayout[] = {
    {.Name = "frmPesq_Leito", .Bounds = {0, 0, 720, 480}, .Caption = "Localizando Leito"},
    {.Name = "pnPesquisa", .Visible = false},
    {.Name = "pnListas", .Align = alTop, .Height = 60},
    {.Name = "cmbSetores", .Parent = "pnListas", .Bounds = {8, 4, 200, 52}},
    {.Name = "cmbQuartos", .Parent = "pnListas", .Bounds = {214, 4, 200, 52}},
    {.Name = "cmbSituacoes", .Parent = "pnListas", .Bounds = {420, 4, 170, 52}},
    {.Name = "btnPesquisa", .Parent = "pnListas", .Bounds = {598, 28, 100, 28}},
    {.Name = "btnok", .Parent = "pnBotoes", .Bounds = {520, 8, 80, 26}},
    {.Name = "btncancel", .Parent = "pnBotoes", .Bounds = {610, 8, 85, 26}},
};

constexpr const char* kTodos = "< Todos >";

// Refills a dropdown and its code vector in step, then selects the first entry, discarding the
// earlier choice. Two rows with codes 5 and 8 give codigos {"0", "5", "8"}, so item 2 stands for
// code 8. An empty sql leaves just kTodos. The names in p must match the parameters of the
// statement.
void Lista(TComboBox& combo, std::vector<std::string>& codigos, const std::string& sql,
           std::initializer_list<std::pair<const char*, Variant>> p, const char* codigo, const char* descricao) {
  std::vector<std::string> itens = {kTodos};
  codigos = {"0"};
  if (!sql.empty()) {
    auto& g = dm().cdsGet_Data;
    // This dataset is shared through dm(), so it is closed before its SQL is replaced and again
    // once the rows are read.
    g.Close();
    g.SetCommandText(sql);
    for (auto& [n, v] : p) g.Params.ParamByName(n).SetValue(v);
    g.Open();
    for (g.First(); !g.Eof(); g.Next()) {
      itens.push_back(g.FieldByName(descricao).AsString());
      codigos.push_back(g.FieldByName(codigo).AsString());
    }
    g.Close();
  }
  combo.SetItems(itens);
  combo.SetItemIndex(0);
}

}  // namespace

TConsultaPesquisa MontaPesquisaLeito(int Unidade, const std::string& Setor, const std::string& Quarto,
                                     const std::string& Situacao) {
  TConsultaPesquisa q;
  // The WHERE is glued straight onto the base statement, which therefore has to end in a
  // separator, have no WHERE of its own and define the aliases L, Q and S. A null FLG_ATIVO counts
  // as active.
  q.SQL = TLeito.Get_SQL(9) + "WHERE (COALESCE(L.FLG_ATIVO, 'S') = 'S')";
  if (Unidade > 0) {
    q.SQL += " AND (S.CD_UNIDADE = :CD_UNIDADE)";
    q.Param("CD_UNIDADE", Variant(Unidade));
  }
  for (auto [valor, coluna, nome] : {std::tuple{&Setor, "Q.CD_SETOR", "CD_SETOR"},
                                     {&Quarto, "L.CD_QUARTO", "CD_QUARTO"},
                                     {&Situacao, "L.CD_LEITO_SITUACAO", "CD_LEITO_SITUACAO"}}) {
    int64_t n = 0;
    // Empty, "0" and non-numeric codes add no condition. With Setor "12" and Quarto "0", only "
    // AND (Q.CD_SETOR = :CD_SETOR)" is appended, with 12 bound. The concatenated names come from
    // the fixed table above; the value itself travels as a parameter.
    if (valor->empty() || *valor == "0" || !TryStrToInt64(*valor, n)) continue;
    q.SQL += std::string(" AND (") + coluna + " = :" + nome + ")";
    q.Param(nome, Variant(n));
  }
  q.Indice = "CD_LEITO";
  return q;
}

TfrmPesq_Leito::TfrmPesq_Leito(TComponent* owner) : TfrmPesquisa_Base(owner, "frmPesq_Leito") {
  ApplyLayout(*this, kLayout);
  for (auto [c, rotulo] :
       {std::pair{&cmbSetores, "Setor"}, {&cmbQuartos, "Quarto/Apartamento"}, {&cmbSituacoes, "Situação"}}) {
    c->SetStyle(csDropDownList);
    c->SetFieldLabel(rotulo);
    c->SetItems({kTodos});
    c->SetItemIndex(0);
  }
  // Matches the single kTodos item set just above, so codes and items agree even before Prepara
  // runs.
  CD_SETOR = CD_QUARTO = CD_SITUACAO = {"0"};
  Colunas({{"CD_LEITO", "Leito", 70},
           {"DE_QUARTO", "Quarto", 180},
           {"DE_LEITO_SITUACAO", "Situação", 140},
           {"DE_SETOR", "Setor", 160},
           {"DE_CATEGORIA", "Categoria", 120}});
  Escolhas = {{"SETOR", &cmbSetores}, {"QUARTO", &cmbQuartos}, {"SITUACAO", &cmbSituacoes}};
  cmbSetores.OnChange = [this](TComponent&) { cmbSetoresChange(); };
  // Each row in its sector's colour with black text.
  dbgLista.OnDrawColumnCell = [this](TDBGrid&, int, TColumn&, TCellAttribs& a) {
    // FindField can return null, so a result without this column, or a value that yields no
    // colour, keeps the default background.
    TField* f = cdsPesquisa.FindField("SETOR_COR_GRID");
    if (auto c = f ? CorDoTexto(f->AsString()) : std::nullopt) a.Color = *c;
    a.FontColor = clBlack;
  };
}

// Run before AoMostrar, which relies on these lists. A filled vSetor narrows the sector list to
// that code; when it is not numeric the SQL is left empty, no query runs and the unused s stays 0.
void TfrmPesq_Leito::Prepara() {
  if (!Trim(vSetor).empty()) {
    int64_t s = 0;
    const bool numero = TryStrToInt64(Trim(vSetor), s);
    Lista(cmbSetores, CD_SETOR, numero ? TSetor.Get_SQL(2) : std::string(),
          {{"CD_UNIDADE", Variant(vUnidade)}, {"CD_SETOR", Variant(s)}}, "CD_SETOR", "DE_SETOR");
  } else {
    Lista(cmbSetores, CD_SETOR, TSetor.Get_SQL(9), {{"CD_UNIDADE", Variant(vUnidade)}}, "CD_SETOR", "DE_SETOR");
  }
  // Rooms start with just kTodos; cmbSetoresChange loads them once a sector is known.
  Lista(cmbQuartos, CD_QUARTO, {}, {}, "CD_QUARTO", "DE_QUARTO");
  Lista(cmbSituacoes, CD_SITUACAO, TLeito_situacao.Get_SQL(0), {}, "CD_LEITO_SITUACAO", "DE_LEITO_SITUACAO");
}

// Index 0, no selection (-1) and an index past the vector all come back as "0", the value that
// MontaPesquisaLeito treats as no filter.
std::string TfrmPesq_Leito::Codigo(const std::vector<std::string>& Codigos, const TComboBox& Combo) {
  const int i = Combo.ItemIndex();
  return i > 0 && i < static_cast<int>(Codigos.size()) ? Codigos[static_cast<size_t>(i)] : std::string("0");
}

// A given sector is chosen at once; the rooms of the chosen sector are listed.
void TfrmPesq_Leito::AoMostrar() {
  // Entry 1 exists only if the sector query returned a row, hence the size test. The explicit
  // cmbSetoresChange call loads the rooms without relying on the index assignment to fire
  // OnChange, and Pesquisa comes last so that it sees the final choices.
  if (!Trim(vSetor).empty() && cmbSetores.Items().size() > 1) cmbSetores.SetItemIndex(1);
  cmbSetoresChange();
  Pesquisa();
}

// Rebuilding the list also returns the room to kTodos, so a room of the previous sector cannot
// linger in the next search.
void TfrmPesq_Leito::cmbSetoresChange() {
  const std::string setor = Codigo(CD_SETOR, cmbSetores);
  int64_t s = 0;
  const bool numero = setor != "0" && TryStrToInt64(setor, s);
  Lista(cmbQuartos, CD_QUARTO, numero ? TQuarto_apto.Get_SQL(3) : std::string(),
        {{"CD_SETOR", Variant(s)}, {"CD_UNIDADE", Variant(vUnidade)}}, "CD_QUARTO", "DE_QUARTO");
}

TConsultaPesquisa TfrmPesq_Leito::MontaSQL() {
  return MontaPesquisaLeito(vUnidade, Codigo(CD_SETOR, cmbSetores), Codigo(CD_QUARTO, cmbQuartos),
                            Codigo(CD_SITUACAO, cmbSituacoes));
}

}  // namespace vel
