/*
 * Turns the choices of the product search dialog into a parameterised query and shows the rows
 * found. MontaSQL gathers the controls into an options record, and Consulta builds the statement
 * from that record alone, so the query does not depend on the form's state. The combo boxes pass
 * their item positions, which must stay in step with the cases and types in Consulta. The flag
 * mostrado_ separates changes made by the user from those made before the dialog is shown.
 */
#include "documents/f_pesquisa_produto_generica.h"

#include <cctype>
#include <cstdlib>

#include "data/utf8.h"
#include "frame/u_change_principal.h"
#include "frame/u_dm.h"
#include "frame/u_sessao_atual.h"
#include "model/u_classe_cadest.h"
#include "platform/text/encoding.h"
#include "platform/ui/layout.h"
#include "platform/ui/session.h"

namespace vel {

TfrmPesq_Produto_Generica& frmPesq_Produto_Generica() { return SessionInstance<TfrmPesq_Produto_Generica>(); }

namespace {

constexpr TLayoutRow kLayout[] = {
    {.Name = "frmPesq_Produto_Generica", .Bounds = {0, 0, 820, 500}, .Caption = "Localizando Produtos/Medicamentos"},
    {.Name = "pnPesquisa", .Height = 82},
    {.Name = "lbConteudo",
     .Parent = "pnPesquisa",
     .Bounds = {8, 4, 300, 17},
     .Caption = "Informe o conteúdo a ser pesquisado"},
    {.Name = "cmbCampo", .Parent = "pnPesquisa", .Bounds = {8, 24, 120, 24}, .Visible = true},
    {.Name = "edConteudo", .Parent = "pnPesquisa", .Bounds = {136, 24, 300, 24}},
    {.Name = "btnPesquisa", .Parent = "pnPesquisa", .Bounds = {444, 23, 90, 26}},
    {.Name = "lbOpcao", .Parent = "pnPesquisa", .Bounds = {542, 4, 120, 17}},
    {.Name = "cmbOpcao", .Parent = "pnPesquisa", .Bounds = {542, 24, 120, 24}},
    {.Name = "lbTipoProduto", .Parent = "pnPesquisa", .Bounds = {670, 4, 130, 17}},
    {.Name = "cmbTipoProduto", .Parent = "pnPesquisa", .Bounds = {670, 24, 130, 24}},
    {.Name = "chUnidade", .Parent = "pnPesquisa", .Bounds = {8, 54, 360, 22}},
    {.Name = "btnok", .Parent = "pnBotoes", .Bounds = {620, 8, 80, 26}},
    {.Name = "btncancel", .Parent = "pnBotoes", .Bounds = {710, 8, 85, 26}},
};

// Keeps the digits in their order: "AB-12.3" gives "123", and a text without digits gives an empty
// string. The cast matters because accented letters have bytes that may be negative as char, which
// isdigit does not accept.
std::string Digitos(const std::string& s) {
  std::string d;
  for (char c : s)
    if (std::isdigit(static_cast<unsigned char>(c))) d += c;
  return d;
}

}  // namespace

TConsultaPesquisa TfrmPesq_Produto_Generica::Consulta(const TOpcoesProdutoGenerica& o) {
  TConsultaPesquisa q;
  // The unit is bound for either statement, not just when the search is restricted to it.
  q.SQL = TCadest.Get_SQL(o.SomenteUnidade ? 19 : 9);
  q.Param("CD_UNIDADE", o.Unidade);
  TCondicoes c;
  const std::string texto = Utf8Upper(Trim(o.Texto));
  // A blank text adds no condition on content, leaving the type and the active flag to narrow the
  // list.
  if (!texto.empty()) {
    const std::string padrao = "CAST(:PESQUISA_CONTEUDO AS VARCHAR(250))";
    // The column comes from the fixed names in the switch and the typed text travels as a
    // parameter. Both sides are in upper case: "dip" becomes "DIP%", or "%DIP%" when Contendo is
    // set.
    auto como = [&](const char* coluna) {
      c.Add(std::string("UPPER(") + coluna + ") LIKE " + padrao);
      q.Param("PESQUISA_CONTEUDO", o.Contendo ? "%" + texto + "%" : texto + "%");
    };
    switch (o.Campo) {
      case 1: como("C.APDOS"); break;
      case 2: {
        // "ID 45" searches for 45. Without digits the parameter is null, and since a comparison
        // with null is never true, no product is found.
        const std::string id = Digitos(texto);
        c.Add("C.ID = :ID");
        q.Param("ID", id.empty() ? Variant::Null() : Variant(std::atoi(id.c_str())));
        break;
      }
      case 3: como("PS.DE_PSICO"); break;
      // A bar code must match in full, whatever Contendo says. EXISTS keeps a product with several
      // bar codes from appearing more than once.
      case 4:
        c.Add("EXISTS (SELECT 1 FROM CADEST_CODBAR CB WHERE CB.CADPRO = C.CADPRO AND CB.CODIGO_BARRA = :CODIGO_BARRA)");
        q.Param("CODIGO_BARRA", texto);
        break;
      case 5: como("C.DISCR1"); break;
      default: como("C.DISC1"); break;
    }
  }
  static const char* const kTipos[] = {nullptr, "P", "M", "O"};
  if (o.TipoProduto > 0 && o.TipoProduto < 4) c.Add(std::string("C.TIPOPRO = '") + kTipos[o.TipoProduto] + "'");
  if (o.SomenteAtivos) c.Add("C.FLG_ATIVO = 'T'");
  q.SQL += c.Texto();
  q.Indice = "DISC1";
  return q;
}

TfrmPesq_Produto_Generica::TfrmPesq_Produto_Generica(TComponent* owner)
    : TfrmPesquisa_Base(owner, "frmPesq_Produto_Generica") {
  ApplyLayout(*this, kLayout);
  // The order is the numbering used by the switch in Consulta: "Nome" is 0 and takes the default
  // branch, "Detalhado" is 5. Moving an item here means renumbering the cases.
  cmbCampo.SetItems({"Nome", "Apresentação", "ID", "Lista", "Barras", "Detalhado"});
  cmbCampo.SetItemIndex(0);
  cmbOpcao.SetItems({"Começando", "Contendo"});
  cmbOpcao.SetItemIndex(0);
  cmbTipoProduto.SetStyle(csDropDownList);
  cmbTipoProduto.SetItems({"Todos", "Medicamentos", "Materiais", "Outros"});
  cmbTipoProduto.SetItemIndex(0);
  Colunas({{"CADPRO", "Código", 95},
           {"DISC1", "Descrição", 300},
           {"UNID1", "Unidade", 60},
           {"QUAN3", "Estoque", 70},
           {"VAUNVEN", "$ Unitário", 75},
           {"VALOR_UNT", "$ Brasíndice", 80},
           {"LABORATORIO", "Laboratório", 120},
           {"ID", "ID", 60}});
  Escolhas = {{"TIPO_PRODUTO", &cmbTipoProduto}, {"OPCAO", &cmbOpcao}, {"PESQUISA", &cmbCampo}};
  // Inactive products white on red; active compounded ones white on navy.
  dbgLista.OnDrawColumnCell = [this](TDBGrid&, int, TColumn&, TCellAttribs& a) {
    // FindField gives null when the result lacks the column, so the row then keeps its usual
    // colours. The inactive test comes first, so an inactive compounded product is red.
    TField* ativo = cdsPesquisa.FindField("FLG_ATIVO");
    TField* manip = cdsPesquisa.FindField("FLG_MANIPULADO");
    if (ativo && ativo->AsString() == "F") {
      a.Color = clRed;
      a.FontColor = clWhite;
    } else if (manip && manip->AsString() == "T") {
      a.Color = clNavy;
      a.FontColor = clWhite;
    }
  };
  // Before AoMostrar has run, a change of choice must neither erase the text nor move the focus to
  // a control not yet shown.
  auto limpa = [this](TComponent&) {
    if (!mostrado_) return;
    edConteudo.SetText("");
    edConteudo.SetFocus();
  };
  cmbCampo.OnChange = limpa;
  cmbOpcao.OnChange = limpa;
  // The handler already in OnClose is copied into the lambda before being replaced, so it still
  // runs. Lowering the flag prepares the form for its next opening.
  OnClose = [this, base = OnClose](TForm& f, TCloseAction& a) {
    mostrado_ = false;
    if (base) base(f, a);
  };
}

TConsultaPesquisa TfrmPesq_Produto_Generica::MontaSQL() {
  TOpcoesProdutoGenerica o;
  o.SomenteUnidade = chUnidade.Checked();
  o.TipoProduto = cmbTipoProduto.ItemIndex() < 0 ? 0 : cmbTipoProduto.ItemIndex();
  o.Contendo = cmbOpcao.ItemIndex() == 1;
  o.Campo = cmbCampo.ItemIndex() < 0 ? 0 : cmbCampo.ItemIndex();
  // The box itself is rewritten, so the user sees what is searched: "A12" becomes "12". A text
  // without digits ends up empty here and therefore adds no ID condition.
  if (o.Campo == 2) edConteudo.SetText(Digitos(edConteudo.Text()));
  o.Texto = edConteudo.Text();
  o.SomenteAtivos = vSomenteAtivos == "T";
  o.Unidade = UnidadeDaSessao();
  return Consulta(o);
}

// The preference is kept as text, and anything other than "TRUE" leaves the box unchecked.
// GravaOutrasEscolhas must write the same key and spelling.
void TfrmPesq_Produto_Generica::CarregaOutrasEscolhas() {
  chUnidade.SetChecked(dm().GetPreferencia("ESTOQUE_UNIDADE", "TRUE") == "TRUE");
}

void TfrmPesq_Produto_Generica::GravaOutrasEscolhas() {
  dm().SetPreferencia("ESTOQUE_UNIDADE", chUnidade.Checked() ? "TRUE" : "FALSE", SecaoPreferencia(), UsuarioAtualSessao());
}

void TfrmPesq_Produto_Generica::AoMostrar() {
  mostrado_ = true;
  edConteudo.SetFocus();
}

}  // namespace vel
