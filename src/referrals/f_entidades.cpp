/*
 * Fills in the hooks that TTelaCadastro asks of a register screen, for the entities that can
 * receive referrals. The constructor places the controls and binds the edits to the inherited
 * dsCadastro, while the rows themselves live in the data module's cdsEntidade. A search goes from
 * edNome through MontaPesquisa to Pesquisa, which builds the query without touching the screen.
 * Verifica and PerguntaExclusao read the current record through Valor, so they depend on the
 * dataset's position and not on the edits.
 */
#include "referrals/f_entidades.h"

#include "data/utf8.h"
#include "frame/f_pesquisa_simples.h"
#include "frame/u_dm.h"
#include "model/u_classe_telefones_uteis.h"
#include "platform/text/encoding.h"
#include "platform/ui/layout.h"
#include "platform/ui/session.h"

namespace vel {

TfrmEntidades& frmEntidades() { return SessionInstance<TfrmEntidades>(); }

namespace {

// Rows are matched by the name string given to each component's constructor, so a renamed control
// needs its row renamed too. pnFiltros, tsCadastro and btnPesquisa are not declared in this class;
// they come with the inherited screen.
constexpr TLayoutRow kLayout[] = {
    {.Name = "frmEntidades", .Height = 480, .Width = 720, .Caption = ".: Cadastro de Outras Entidades/Destinos"},
    {.Name = "lblPesquisa", .Parent = "pnFiltros", .Bounds = {8, 4, 200, 17}},
    {.Name = "edNome", .Parent = "pnFiltros", .Bounds = {8, 22, 420, 24}, .Tag = 3},
    {.Name = "btnPesquisa", .Parent = "pnFiltros", .ScreenMask = "Carregando..."},
    {.Name = "gbDados", .Parent = "tsCadastro", .Bounds = {12, 12, 680, 250}},
    {.Name = "lblLUGAR", .Parent = "gbDados", .Bounds = {10, 4, 200, 17}},
    {.Name = "dbeLUGAR", .Parent = "gbDados", .Bounds = {10, 22, 650, 24}},
    {.Name = "lblENDERECO", .Parent = "gbDados", .Bounds = {10, 52, 200, 17}},
    {.Name = "dbeENDERECO", .Parent = "gbDados", .Bounds = {10, 70, 540, 24}},
    {.Name = "lblNUMERO", .Parent = "gbDados", .Bounds = {560, 52, 100, 17}},
    {.Name = "dbeNUMERO", .Parent = "gbDados", .Bounds = {560, 70, 100, 24}},
    {.Name = "lblCD_MUNICIPIO", .Parent = "gbDados", .Bounds = {10, 100, 200, 17}},
    {.Name = "dbeCD_MUNICIPIO", .Parent = "gbDados", .Bounds = {10, 118, 80, 24}},
    {.Name = "btnCD_MUNICIPIO", .Parent = "gbDados", .Bounds = {92, 118, 26, 24}},
    {.Name = "dbeMUNICIPIO", .Parent = "gbDados", .Bounds = {122, 118, 300, 24}, .Tag = 1},
    {.Name = "dbeUF", .Parent = "gbDados", .Bounds = {426, 118, 40, 24}, .Tag = 1},
    {.Name = "lblBAIRRO", .Parent = "gbDados", .Bounds = {476, 100, 180, 17}},
    {.Name = "dbeBAIRRO", .Parent = "gbDados", .Bounds = {476, 118, 184, 24}},
    {.Name = "lblCNES", .Parent = "gbDados", .Bounds = {10, 148, 100, 17}},
    {.Name = "dbeCNES", .Parent = "gbDados", .Bounds = {10, 166, 100, 24}},
    {.Name = "lblCEP", .Parent = "gbDados", .Bounds = {120, 148, 100, 17}},
    {.Name = "dbeCEP", .Parent = "gbDados", .Bounds = {120, 166, 100, 24}},
    {.Name = "lblTEL", .Parent = "gbDados", .Bounds = {230, 148, 140, 17}},
    {.Name = "dbeTEL", .Parent = "gbDados", .Bounds = {230, 166, 140, 24}},
    {.Name = "lblKM_ORIGEM", .Parent = "gbDados", .Bounds = {380, 148, 120, 17}},
    {.Name = "dbeKM_ORIGEM", .Parent = "gbDados", .Bounds = {380, 166, 100, 24}},
};

// Pesquisa can return either of two queries for this same grid, so both have to supply these five
// fields.
constexpr TColumnRow kColunas[] = {
    {.Field = "CONT", .Title = "Código", .Width = 60, .TitleAlignment = taRightJustify, .Alignment = taRightJustify},
    {.Field = "LUGAR", .Title = "Nome", .Width = 300},
    {.Field = "MUNICIPIO", .Title = "Município", .Width = 160},
    {.Field = "UF", .Title = "UF", .Width = 40},
    {.Field = "TEL", .Title = "Telefone", .Width = 110},
};

}  // namespace

// TForm is the first base and is therefore already built when TTelaCadastro receives the reference
// to it; the order of the bases in the class must stay that way.
TfrmEntidades::TfrmEntidades(TComponent* owner) : TForm(owner, "frmEntidades"), TTelaCadastro(static_cast<TForm&>(*this)) {
  ApplyLayout(*this, kLayout);
  AddColumns(dbgLista, kColunas);
  edNome.SetCharCase(ecUpperCase);
  edNome.OnKeyDown = [this](TComponent&, int& Key, TShiftState) {
    if (Key == vk::Return) btnPesquisaClick();
  };
  // The first entry alone spells out std::pair; the type of the list is deduced from it, and the
  // bare braces after it are converted to that type. An entry placed before it must be written out
  // in the same way.
  for (auto [e, campo] : {std::pair{&dbeLUGAR, "LUGAR"},
                          {&dbeENDERECO, "ENDERECO"},
                          {&dbeNUMERO, "NUMERO"},
                          {&dbeCD_MUNICIPIO, "CD_MUNICIPIO"},
                          {&dbeMUNICIPIO, "MUNICIPIO"},
                          {&dbeUF, "UF"},
                          {&dbeBAIRRO, "BAIRRO"},
                          {&dbeCNES, "CNES"},
                          {&dbeCEP, "CEP"},
                          {&dbeTEL, "TEL"},
                          {&dbeKM_ORIGEM, "KM_ORIGEM"}}) {
    e->SetDataSource(&dsCadastro);
    e->SetDataField(campo);
    // Typed text becomes upper case here, and Pesquisa upper-cases its filter as well, so both
    // sides of a name search agree.
    e->SetCharCase(ecUpperCase);
  }
  btnCD_MUNICIPIO.OnClick = [this](TComponent&) {
    // The municipality search is given a field of the current record to fill, so the button does
    // nothing unless a record is being inserted or changed.
    if (!Editando()) return;
    dbeCD_MUNICIPIO.SetFocus();
    PesquisaCampoNovo("Municípios", "CADMUN", "CD_MUNICIPIO", "MUNICIPIO", Cadastro().FieldByName("CD_MUNICIPIO"),
                      "frmMunicipios");
  };
}

TfrmEntidades::~TfrmEntidades() = default;

// The dataset belongs to the data module and not to this form, so its rows and position can be
// seen by whatever else uses dm().cdsEntidade.
TClientDataSet& TfrmEntidades::Cadastro() { return dm().cdsEntidade; }
const TClasse_Base& TfrmEntidades::Classe() const { return TTelefones_uteis; }

TTextosCadastro TfrmEntidades::Textos() const {
  // CampoChave and CampoNome have to name real fields of cdsEntidade; LUGAR is also the field that
  // Verifica requires and PerguntaExclusao quotes.
  return {
      .Acao = "acOutrasEntidades",
      .CampoChave = "CONT",
      .CampoNome = "LUGAR",
      .MsgAlterar = "Impossível alterar registro!",
      .MsgExcluir = "Impossivel excluir este registro!",
      .Relatorio = "Listagem_destinos",
      .Titulo = "Relação de Entidades",
      .CabecalhoMunicipio = true,
      .Colunas = {{"CONT", "Código", 20}, {"LUGAR", "Descrição", 110}, {"MUNICIPIO", "Município", 45}, {"UF", "UF", 12}}};
}

TComandoCadastro TfrmEntidades::MontaPesquisa() { return Pesquisa(edNome.Text()); }

TComandoCadastro TfrmEntidades::Pesquisa(const std::string& Nome) {
  // Trimming comes first so that a filter of blanks counts as no filter: "  posto " becomes
  // "POSTO" and takes query 4, while "   " becomes empty and takes query 0 with no parameters.
  const std::string texto = Utf8Upper(Trim(Nome));
  if (texto.empty()) return {TTelefones_uteis.Get_SQL(0), {}};
  TComandoCadastro q{TTelefones_uteis.Get_SQL(4), {}};
  // The text is handed to Busca as a value, apart from the SQL, and the table and column names
  // tell it what is being searched.
  q.Busca("LUGAR", texto, "TELEFONES_UTEIS", "LUGAR");
  return q;
}

bool TfrmEntidades::Verifica() {
  // A name made of spaces is refused like an empty one. LUGAR is the sole required field; an
  // entity may be saved without address, municipality or CNES.
  if (Trim(Valor("LUGAR")).empty()) return Falha("O nome da entidade é obrigatório!", &dbeLUGAR);
  return true;
}

std::string TfrmEntidades::PerguntaExclusao() { return "Deseja excluir a entidade " + Valor("LUGAR") + " ?"; }

}  // namespace vel
