/*
 * Sets up the municipality screen and answers what the shared register base asks of it: which
 * dataset is edited, which texts are shown, which query fills the list and whether a record may be
 * saved. The constructor places the controls and binds the record's edits to dsCadastro. A search
 * goes from the filter edits through MontaPesquisa to the static Pesquisa, which only builds a
 * statement with its parameters and does not run it.
 */
#include "patients/address/f_municipios.h"

#include "data/u_faixa_texto.h"
#include "data/utf8.h"
#include "frame/u_dm.h"
#include "model/u_classe_cadmun.h"
#include "platform/text/encoding.h"
#include "platform/ui/layout.h"
#include "platform/ui/session.h"

namespace vel {

TfrmMunicipios& frmMunicipios() { return SessionInstance<TfrmMunicipios>(); }

namespace {

// Each Name has to equal the string its control is given in the header, since that text ties the
// row to the control. The row without a Parent is the form itself.
constexpr TLayoutRow kLayout[] = {
    {.Name = "frmMunicipios", .Caption = ".: Cadastro de Municípios"},
    {.Name = "lblNome", .Parent = "pnFiltros", .Bounds = {8, 4, 200, 17}},
    {.Name = "edNome", .Parent = "pnFiltros", .Bounds = {8, 22, 400, 24}, .Tag = 3},
    {.Name = "lblUF", .Parent = "pnFiltros", .Bounds = {416, 4, 40, 17}},
    {.Name = "edUF", .Parent = "pnFiltros", .Bounds = {416, 22, 50, 24}, .Tag = 3},
    {.Name = "lblCD_MUNICIPIO", .Parent = "tsCadastro", .Bounds = {16, 16, 100, 17}},
    {.Name = "dbeCD_MUNICIPIO", .Parent = "tsCadastro", .Bounds = {16, 34, 100, 24}},
    {.Name = "lblMUNICIPIO", .Parent = "tsCadastro", .Bounds = {16, 66, 100, 17}},
    {.Name = "dbeMUNICIPIO", .Parent = "tsCadastro", .Bounds = {16, 84, 400, 24}},
    {.Name = "lblUFCad", .Parent = "tsCadastro", .Bounds = {424, 66, 40, 17}},
    {.Name = "dbeUF", .Parent = "tsCadastro", .Bounds = {424, 84, 50, 24}},
};

constexpr TColumnRow kColunas[] = {
    {.Field = "CD_MUNICIPIO", .Title = "Código IBGE", .Width = 90},
    {.Field = "MUNICIPIO", .Title = "Município", .Width = 400},
    {.Field = "UF", .Title = "UF", .Width = 50},
};

}  // namespace

TfrmMunicipios::TfrmMunicipios(TComponent* owner)
    : TForm(owner, "frmMunicipios"), TTelaCadastro(static_cast<TForm&>(*this)) {
  ApplyLayout(*this, kLayout);
  AddColumns(dbgLista, kColunas);
  // The first element spells out std::pair so that the list's type can be deduced; the other
  // braces then convert to it.
  for (auto [e, campo] : {std::pair{&dbeCD_MUNICIPIO, "CD_MUNICIPIO"}, {&dbeMUNICIPIO, "MUNICIPIO"}, {&dbeUF, "UF"}}) {
    e->SetDataSource(&dsCadastro);
    e->SetDataField(campo);
    e->SetCharCase(ecUpperCase);
  }
  for (TEdit* e : {&edNome, &edUF}) {
    e->SetCharCase(ecUpperCase);
    // Capturing this holds because the edit is a member and goes away with the form.
    e->OnKeyDown = [this](TComponent&, int& Key, TShiftState) {
      if (Key == vk::Return) btnPesquisaClick();
    };
  }
}

TClientDataSet& TfrmMunicipios::Cadastro() { return dm().cdsMunicipio; }
const TClasse_Base& TfrmMunicipios::Classe() const { return TCadmun; }

TTextosCadastro TfrmMunicipios::Textos() const {
  return {.Acao = "acCadMunicipio",
          .CampoChave = "CD_MUNICIPIO",
          .CampoNome = "MUNICIPIO",
          .MsgAlterar = "Impossível alterar registro!",
          .MsgExcluir = "Impossivel excluir este registro!",
          .Layout = "LIS_MUNICIPIOS",
          .Relatorio = "Listagem_municipios",
          .Titulo = "Relação de Municípios",
          .CabecalhoMunicipio = true,
          .Colunas = {{"CD_MUNICIPIO", "Código IBGE", 30}, {"MUNICIPIO", "Município", 120}, {"UF", "UF", 15}}};
}

// Both empty: every municipality. Else the name contains the text and the UF is
// one letter's start or the exact state.
TComandoCadastro TfrmMunicipios::Pesquisa(const std::string& Nome, const std::string& UF) {
  // Normalised here and not only by the edits' upper case, so a caller without the screen gets the
  // same result; a filter of blanks counts as empty.
  const std::string nome = Utf8Upper(Trim(Nome)), uf = Utf8Upper(Trim(UF));
  if (nome.empty() && uf.empty()) return {TCadmun.Get_SQL(0)};
  TComandoCadastro q{TCadmun.Get_SQL(4)};
  // One of the two filters may still be empty here. A blank UF is bound as "%%", "s" becomes "S%"
  // for the states starting with S, and "sp" is bound as "SP".
  q.Busca("MUNICIPIO", nome, "CADMUN", "MUNICIPIO");
  // A state longer than its column is bound null: no municipality's, an empty list.
  q.Params.CreateParam("UF").SetValue(uf.empty()            ? Variant("%%")
                                      : Utf8Length(uf) == 1 ? Variant(uf + "%")
                                                            : CodigoNaColuna(uf, kTamUF));
  return q;
}

// The first blank field ends the check, so one message is raised at a time, with the edit it
// concerns. Trim makes a value of spaces count as missing.
bool TfrmMunicipios::Verifica() {
  if (Trim(Valor("CD_MUNICIPIO")).empty()) return Falha("O código IBGE do município é obrigatório!", &dbeCD_MUNICIPIO);
  if (Trim(Valor("MUNICIPIO")).empty()) return Falha("O nome do município é obrigatório!", &dbeMUNICIPIO);
  if (Trim(Valor("UF")).empty()) return Falha("A unidade federativa (UF) do município é obrigatória!", &dbeUF);
  return true;
}

}  // namespace vel
