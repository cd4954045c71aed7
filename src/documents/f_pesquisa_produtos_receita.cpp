/*
 * Runs the product search of a prescription: the options on the screen and the municipality's
 * stock settings become a TOpcoesProdutoReceita, and Consulta turns that into one SQL text with
 * named parameters over CADEST, CADEST_OUTROS or both. AoMostrar prepares the ground at each
 * showing, reading the stock settings and filling the unit list that MontaSQL indexes.
 * PesquisaProdutos runs the search and, for stock products, may narrow the rows on the client by
 * balance. Results live in cdsLista, which takes the place of the base class's cdsPesquisa until
 * the destructor.
 */
#include "documents/f_pesquisa_produtos_receita.h"

#include <cstdlib>

#include "data/utf8.h"
#include "documents/u_unifica_medicamento.h"
#include "frame/u_change_principal.h"
#include "frame/u_dm.h"
#include "frame/u_dm_lista.h"
#include "frame/u_mm.h"
#include "frame/u_registro_telas.h"
#include "frame/u_sessao_atual.h"
#include "model/u_classe_cadest_outros.h"
#include "model/u_classe_caduni.h"
#include "platform/text/encoding.h"
#include "platform/ui/layout.h"
#include "platform/ui/session.h"

namespace vel {

TfrmPesq_Produto_Receita& frmPesq_Produto_Receita() { return SessionInstance<TfrmPesq_Produto_Receita>(); }

namespace {

constexpr TLayoutRow kLayout[] = {
    {.Name = "frmPesq_Produto_Receita", .Bounds = {0, 0, 760, 500}, .Caption = "Localizando Produtos"},
    {.Name = "pnPesquisa", .Height = 82},
    {.Name = "lbConteudo",
     .Parent = "pnPesquisa",
     .Bounds = {8, 4, 300, 17},
     .Caption = "Informe o conteúdo a ser pesquisado"},
    {.Name = "edConteudo", .Parent = "pnPesquisa", .Bounds = {8, 24, 330, 24}},
    {.Name = "btnPesquisa", .Parent = "pnPesquisa", .Bounds = {346, 23, 90, 26}},
    {.Name = "lbOpcao", .Parent = "pnPesquisa", .Bounds = {444, 4, 120, 17}},
    {.Name = "cmbOpcao", .Parent = "pnPesquisa", .Bounds = {444, 24, 130, 24}},
    {.Name = "lbTipo", .Parent = "pnPesquisa", .Bounds = {582, 4, 120, 17}},
    {.Name = "cmbTipo", .Parent = "pnPesquisa", .Bounds = {582, 24, 150, 24}},
    {.Name = "chAtivos", .Parent = "pnPesquisa", .Bounds = {8, 54, 220, 22}},
    {.Name = "chSaldo", .Parent = "pnPesquisa", .Bounds = {236, 54, 220, 22}},
    {.Name = "pnEstoque", .Align = alTop, .Height = 34, .Visible = false},
    {.Name = "lbEstoque", .Parent = "pnEstoque", .Bounds = {8, 8, 200, 17}},
    {.Name = "cmbEstoque", .Parent = "pnEstoque", .Bounds = {210, 4, 300, 24}},
    {.Name = "btnnovo", .Parent = "pnBotoes", .Caption = "&Novo"},
    {.Name = "btnok", .Parent = "pnBotoes", .Bounds = {560, 8, 80, 26}},
    {.Name = "btncancel", .Parent = "pnBotoes", .Bounds = {650, 8, 85, 26}},
};

// The balance column by the stock mode.
std::string Saldo(const TOpcoesProdutoReceita& o, TConsultaPesquisa& q) {
  // Binds the unit while the SQL text is being built, so the parameter is added only in the modes
  // that compare with one unit. A unit with no ESTOQUE row for the product gives null, not zero.
  auto unidade = [&](int u) {
    q.Param("UNIDADE_ESTOQUE", u);
    return std::string("(SELECT E.QUAN3 FROM ESTOQUE E WHERE E.CD_UNIDADE = :UNIDADE_ESTOQUE AND E.CADPRO = P.CADPRO)");
  };
  const std::string geral = "(SELECT SUM(E.QUAN3) FROM ESTOQUE E WHERE E.CADPRO = P.CADPRO)";
  switch (o.ModoEstoque) {
    case 'A': return unidade(o.UnidadeAtual);
    case 'P': return unidade(o.UnidadeEstoque);
    case 'E':
      if (o.ReferenciaEstoque < 0) return geral;
      return unidade(o.ReferenciaEstoque == 0 ? o.UnidadeAtual : o.ReferenciaEstoque);
    default: return geral;
  }
}

}  // namespace

TConsultaPesquisa TfrmPesq_Produto_Receita::Consulta(const TOpcoesProdutoReceita& o) {
  TConsultaPesquisa q;
  const std::string texto = Utf8Upper(Trim(o.Texto));
  // The text " dip " becomes "DIP%", or "%DIP%" when Contendo is set. A blank text adds neither
  // the parameter nor the conditions, so the search lists everything the other options allow.
  if (!texto.empty()) q.Param("PESQUISA_CONTEUDO", o.Contendo ? "%" + texto + "%" : texto + "%");
  // The cast gives the pattern a length of its own instead of the compared column's, and the one
  // named parameter serves each place where it appears.
  const std::string padrao = "CAST(:PESQUISA_CONTEUDO AS VARCHAR(250))";

  TCondicoes outros;
  // The active flag is 'S' in CADEST_OUTROS but 'T' in CADEST, so the two conditions can't be
  // shared.
  if (o.SomenteAtivos) outros.Add("O.FLG_ATIVO = 'S'");
  if (!texto.empty()) outros.Add("UPPER(O.DISC1) LIKE " + padrao);
  // Both SELECTs must keep the same columns in the same order, since UNION ALL pairs them by
  // position. The typed nulls fill the columns that one side lacks.
  const std::string sqlOutros =
      "SELECT CAST(NULL AS VARCHAR(11)) AS CADPRO, O.CD_MEDICAMENTO, O.CD_APLICACAO, CAST(O.DISC1 AS VARCHAR(200)) AS DISC1, "
      "O.UNID1, CAST('O' AS CHAR(1)) AS TIPO, CAST(NULL AS DOUBLE PRECISION) AS ESTOQUE_TOTAL FROM CADEST_OUTROS O" +
      outros.Texto();

  TCondicoes estoque;
  estoque.Add("P.FLG_RECEITA = 'S'");
  if (o.SomenteAtivos) estoque.Add("P.FLG_ATIVO = 'T'");
  if (!texto.empty()) estoque.Add("(UPPER(P.DISC1) LIKE " + padrao + " OR UPPER(P.APDOS) LIKE " + padrao + ")");
  // The two blanks are only in the output column; the conditions test P.DISC1 itself, so a search
  // for names beginning with the text still matches.
  const std::string sqlEstoque =
      "SELECT P.CADPRO, CAST(NULL AS INTEGER) AS CD_MEDICAMENTO, P.CD_APLICACAO, CAST('  '||P.DISC1 AS VARCHAR(200)) AS DISC1, "
      "P.UNID1, CAST('P' AS CHAR(1)) AS TIPO, CAST(" +
      Saldo(o, q) + " AS DOUBLE PRECISION) AS ESTOQUE_TOTAL FROM CADEST P" + estoque.Texto();

  q.SQL = o.Tipo == 1 ? sqlEstoque : o.Tipo == 2 ? sqlOutros : sqlOutros + " UNION ALL " + sqlEstoque;
  q.Indice = "DISC1";
  return q;
}

TfrmPesq_Produto_Receita::TfrmPesq_Produto_Receita(TComponent* owner) : TfrmPesquisa_Base(owner, "frmPesq_Produto_Receita") {
  ApplyLayout(*this, kLayout);
  Resultado = &cdsLista;
  dsPesquisa.SetDataSet(&cdsLista);
  cmbOpcao.SetItems({"Começando", "Contendo"});
  cmbOpcao.SetItemIndex(0);
  cmbTipo.SetStyle(csDropDownList);
  cmbTipo.SetItems({"Todos", "Farmácia", "Outros"});
  cmbTipo.SetItemIndex(0);
  cmbEstoque.SetStyle(csDropDownList);
  Colunas({{"CADPRO", "Cód. Farma", 95},
           {"CD_MEDICAMENTO", "Cód. Outro", 75},
           {"DISC1", "Descrição", 370},
           {"UNID1", "Unidade", 65},
           {"ESTOQUE_TOTAL", "Estoque", 80}});
  Escolhas = {{"TIPO", &cmbTipo}, {"OPCAO", &cmbOpcao}};
  // Other medicines in teal.
  dbgLista.OnDrawColumnCell = [this](TDBGrid&, int, TColumn&, TCellAttribs& a) {
    if (TField* t = cdsLista.FindField("TIPO"); t && t->AsString() == "O") a.FontColor = clTeal;
  };
  cmbOpcao.OnChange = [this](TComponent&) { edConteudo.SetText(""); };
  cmbTipo.OnChange = [this](TComponent&) { chSaldo.SetVisible(cmbTipo.ItemIndex() == 1); };
  btnnovo.OnClick = [this](TComponent&) { btnnovoClick(); };
  btnPesquisa.OnClick = [this](TComponent&) { PesquisaProdutos(); };
  // Only rows with a balance, when asked (stock products only).
  cdsLista.OnFilterRecord = [this](TClientDataSet& ds, bool& accept) {
    TField* f = ds.FindField("ESTOQUE_TOTAL");
    // Null fails as well as zero: a product without stock rows has a null balance and is left out.
    accept = f && !f->IsNull() && f->AsFloat() > 0;
  };
}

TfrmPesq_Produto_Receita::~TfrmPesq_Produto_Receita() {
  // cdsLista is a member of this class and is destroyed before the base part, which would
  // otherwise be left pointing at a dead dataset.
  dsPesquisa.SetDataSet(&cdsPesquisa);
  Resultado = &cdsPesquisa;
}

TConsultaPesquisa TfrmPesq_Produto_Receita::MontaSQL() {
  TOpcoesProdutoReceita o;
  o.Tipo = cmbTipo.ItemIndex() < 0 ? 0 : cmbTipo.ItemIndex();
  o.Contendo = cmbOpcao.ItemIndex() == 1;
  o.Texto = edConteudo.Text();
  o.SomenteAtivos = chAtivos.Checked();
  o.ModoEstoque = vMostrar_Estoque.empty() ? 'G' : vMostrar_Estoque[0];
  o.UnidadeAtual = UnidadeDaSessao();
  o.UnidadeEstoque = std::atoi(vUnidade_Estoque.c_str());
  const int i = cmbEstoque.ItemIndex();
  // Combo positions 0 and 1 are the fixed entries, so units start at 2. With units {7, 12},
  // position 3 gives unidadesEstoque_[1], unit 12.
  o.ReferenciaEstoque = i <= 0 ? -1 : i == 1 ? 0 : unidadesEstoque_.at(i - 2);
  // A filter left by the last search would hide rows of the new one; PesquisaProdutos sets it
  // again if needed.
  cdsLista.SetFiltered(false);
  return Consulta(o);
}

void TfrmPesq_Produto_Receita::PesquisaProdutos() {
  Pesquisa();
  // A hidden check box may still be ticked, from the preferences or an earlier type, so visibility
  // is tested too.
  if (chSaldo.Visible() && chSaldo.Checked()) {
    cdsLista.SetFiltered(true);
    cdsLista.First();
    // The filter can empty a list that had rows, so the OK button and the counter are worked out
    // again from what is left.
    btnok.SetEnabled(!cdsLista.IsEmpty());
    AtualizaContador();
  }
}

void TfrmPesq_Produto_Receita::CarregaOutrasEscolhas() {
  Tdm& d = dm();
  chAtivos.SetChecked(d.GetPreferencia("ATIVOS", "FALSE") == "TRUE");
  chSaldo.SetChecked(d.GetPreferencia("SALDO", "FALSE") == "TRUE");
}

void TfrmPesq_Produto_Receita::GravaOutrasEscolhas() {
  Tdm& d = dm();
  const std::string secao = SecaoPreferencia();
  d.SetPreferencia("ATIVOS", chAtivos.Checked() ? "TRUE" : "FALSE", secao, UsuarioAtualSessao());
  d.SetPreferencia("SALDO", chSaldo.Checked() ? "TRUE" : "FALSE", secao, UsuarioAtualSessao());
}

void TfrmPesq_Produto_Receita::AoMostrar() {
  Tdm& d = dm();
  // "Novo" for who may include other medicines.
  btnnovo.SetVisible(PodeIncluirOutrosMedicamentos());
  // The caller's type wins over the preference; the combo is free only on "Todos".
  cmbTipo.SetItemIndex(vTipo == "F" ? 1 : vTipo == "O" ? 2 : 0);
  cmbTipo.SetEnabled(cmbTipo.ItemIndex() == 0);
  chSaldo.SetVisible(cmbTipo.ItemIndex() == 1);
  // The stock settings of the municipality.
  d.cdsGet_Data.Close();
  d.cdsGet_Data.SetCommandText("SELECT FIRST 1 FLG_ESTOQUE_RECEITA, CD_UNIDADE_ESTOQUE FROM DADOSMUNICIPIOS");
  d.cdsGet_Data.OpenSetDataTo(d.cdsGet_Values);
  // The settings may have no row or a blank mode; both end as G, all units, and a blank unit ends
  // as 0.
  vMostrar_Estoque = d.cdsGet_Values.IsEmpty() ? "" : Trim(d.cdsGet_Values.FieldByName("FLG_ESTOQUE_RECEITA").AsString());
  vUnidade_Estoque = d.cdsGet_Values.IsEmpty() ? "" : Trim(d.cdsGet_Values.FieldByName("CD_UNIDADE_ESTOQUE").AsString());
  d.cdsGet_Values.Close();
  if (vMostrar_Estoque.empty()) vMostrar_Estoque = "G";
  if (vUnidade_Estoque.empty()) vUnidade_Estoque = "0";
  const bool painel = vMostrar_Estoque == "E";
  pnEstoque.SetVisible(painel);
  if (painel) {
    std::vector<std::string> itens = {"Geral", "Unidade Atual"};
    // Emptied at each showing, or the units would pile up and no longer match the combo.
    unidadesEstoque_.clear();
    d.cdsGet_Data.Close();
    d.cdsGet_Data.SetCommandText(TCaduni.Get_SQL(6));
    d.cdsGet_Data.OpenSetDataTo(d.cdsGet_Values);
    for (d.cdsGet_Values.First(); !d.cdsGet_Values.Eof(); d.cdsGet_Values.Next()) {
      // Name and code are added in the same pass, which keeps position i of the combo in step with
      // entry i - 2 of unidadesEstoque_.
      itens.push_back(d.cdsGet_Values.FieldByName("NOMEFANTASIA").AsString());
      unidadesEstoque_.push_back(d.cdsGet_Values.FieldByName("CD_UNIDADE").AsInteger());
    }
    d.cdsGet_Values.Close();
    cmbEstoque.SetItems(itens);
    cmbEstoque.SetItemIndex(0);
  }
  edConteudo.SetFocus();
}

void TfrmPesq_Produto_Receita::btnnovoClick() {
  TPedidoTela p{"", "frmOutros_Medicamentos", 10};
  AbreTela(p);
  PesquisaProdutos();
  TClientDataSet& lista = dmLista().cdsLisProd;
  if (lista.Active()) {
    Tdm& d = dm();
    d.cdsGet_Data.Close();
    d.cdsGet_Data.SetCommandText(TCadest_outros.Get_SQL(5));
    d.cdsGet_Data.OpenSetDataTo(lista);
  }
}

}  // namespace vel
