/*
 * Sets up the screen for countries and nationalities and answers the shared register base's
 * questions about it. The constructor lays out the controls, binds three edits to dsCadastro and
 * makes Enter in the filter start a search. MontaPesquisa passes the filter's text to the static
 * Pesquisa, which chooses between the full list and a single code.
 */
#include "patients/address/f_paises.h"

#include "data/u_faixa_texto.h"
#include "data/utf8.h"
#include "frame/u_dm_velantrio.h"
#include "model/u_classe_nacionalidade.h"
#include "platform/ui/layout.h"
#include "platform/ui/session.h"

namespace vel {

TfrmPaises& frmPaises() { return SessionInstance<TfrmPaises>(); }

namespace {

constexpr TLayoutRow kLayout[] = {
    {.Name = "frmPaises", .Caption = ".: Cadastro de Países/Nacionalidades"},
    {.Name = "lblPesquisar", .Parent = "pnFiltros", .Bounds = {8, 4, 200, 17}},
    {.Name = "edPesquisar", .Parent = "pnFiltros", .Bounds = {8, 22, 120, 24}, .Tag = 3},
    {.Name = "lblCodigo", .Parent = "tsCadastro", .Bounds = {16, 16, 100, 17}},
    {.Name = "dbeCD_NACIONALIDADE", .Parent = "tsCadastro", .Bounds = {16, 34, 80, 24}},
    {.Name = "lblPais", .Parent = "tsCadastro", .Bounds = {16, 66, 100, 17}},
    {.Name = "dbePais", .Parent = "tsCadastro", .Bounds = {16, 84, 400, 24}},
    {.Name = "lblNacionalidade", .Parent = "tsCadastro", .Bounds = {16, 116, 120, 17}},
    {.Name = "dbeDESCRICAO", .Parent = "tsCadastro", .Bounds = {16, 134, 400, 24}},
};

constexpr TColumnRow kColunas[] = {
    {.Field = "CD_NACIONALIDADE", .Title = "Código", .Width = 70},
    {.Field = "PAIS", .Title = "País", .Width = 250},
    {.Field = "DESCRICAO", .Title = "Nacionalidade", .Width = 250},
};

}  // namespace

TfrmPaises::TfrmPaises(TComponent* owner) : TForm(owner, "frmPaises"), TTelaCadastro(static_cast<TForm&>(*this)) {
  ApplyLayout(*this, kLayout);
  AddColumns(dbgLista, kColunas);
  for (auto [e, campo] :
       {std::pair{&dbeCD_NACIONALIDADE, "CD_NACIONALIDADE"}, {&dbePais, "PAIS"}, {&dbeDESCRICAO, "DESCRICAO"}}) {
    e->SetDataSource(&dsCadastro);
    e->SetDataField(campo);
    e->SetCharCase(ecUpperCase);
  }
  // Only Enter is acted on; Key is left unchanged, so other typing goes on as usual.
  edPesquisar.OnKeyDown = [this](TComponent&, int& Key, TShiftState) {
    if (Key == vk::Return) btnPesquisaClick();
  };
}

// Orders the list by code when the form is shown, the same field that the filter searches.
void TfrmPaises::AoMostrar() { cdsLista.SetIndexFieldNames("CD_NACIONALIDADE"); }

TClientDataSet& TfrmPaises::Cadastro() { return dmVel().cdsPais; }
const TClasse_Base& TfrmPaises::Classe() const { return TNacionalidade; }

// Members not named here, such as MsgAlterar and MsgExcluir, keep the defaults of TTextosCadastro.
TTextosCadastro TfrmPaises::Textos() const {
  return {.Acao = "Cad_paises",
          .CampoChave = "CD_NACIONALIDADE",
          .CampoNome = "PAIS",
          .Relatorio = "Países",
          .Titulo = "Relação de Países/Nacionalidades",
          .Colunas = {{"CD_NACIONALIDADE", "Código", 25}, {"PAIS", "País", 80}, {"DESCRICAO", "Nacionalidade", 80}}};
}

TComandoCadastro TfrmPaises::MontaPesquisa() { return Pesquisa(edPesquisar.Text()); }

// A blank filter lists everything through statement 0. Otherwise the trimmed code is bound to
// statement 2, so " 10 " searches for "10"; a code that does not fit its column finds nothing
// instead of being cut to another code.
TComandoCadastro TfrmPaises::Pesquisa(const std::string& Codigo) {
  const std::string codigo = Trim(Codigo);
  if (codigo.empty()) return {TNacionalidade.Get_SQL(0)};
  TComandoCadastro q{TNacionalidade.Get_SQL(2)};
  q.Params.CreateParam("CD_NACIONALIDADE").SetValue(CodigoNaColuna(codigo, kTamNacionalidade));  // null: none
  return q;
}

// Only the code is required: a record with an empty country or nationality name passes this check.
// A code made of spaces is refused like an empty one.
bool TfrmPaises::Verifica() {
  if (Trim(Valor("CD_NACIONALIDADE")).empty())
    return Falha("O código do país/nacionalidade é obrigatório!", &dbeCD_NACIONALIDADE);
  return true;
}

}  // namespace vel
