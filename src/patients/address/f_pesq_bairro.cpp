/*
 * Configures the shared address search for districts: the base query, the two fields offered for
 * searching and the list's columns go in through the constructor, and Ordena chooses the sort.
 */
#include "patients/address/f_pesq_bairro.h"

#include "model/u_classe_regiao.h"
#include "platform/ui/layout.h"
#include "platform/ui/session.h"

namespace vel {

TfrmPesq_Bairro& frmPesq_Bairro() { return SessionInstance<TfrmPesq_Bairro>(); }

namespace {
constexpr TColumnRow kColunas[] = {
    {.Field = "CD_BAIRRO", .Title = "Código", .Width = 70},
    {.Field = "DESCRICAO", .Title = "Descrição", .Width = 300},
    {.Field = "MUNICIPIO", .Title = "Município", .Width = 200},
    {.Field = "UF", .Title = "UF", .Width = 40},
};
}  // namespace

// The prefixes B. and M. are aliases inside the base query, so a change of alias there has to be
// repeated here.
TfrmPesq_Bairro::TfrmPesq_Bairro(TComponent* owner)
    : TForm(owner, "frmPesq_Bairro"),
      TTelaPesquisaEndereco(static_cast<TForm&>(*this),
                            {.Secao = "PESQ_BAIRRO",
                             .Base = TRegiao.Get_SQL(0),
                             .Campos = {{"Descrição", "B.DESCRICAO"}, {"Município", "M.MUNICIPIO"}},
                             .Novo = "frmBairros"}) {
  SetCaption("Localizando Bairros");
  AddColumns(dbgLista, kColunas);
  btnNovo.SetVisible(false);
}

// Index 1 pairs with Município, second in Campos; 0, or -1 for no choice, sorts by DESCRICAO.
void TfrmPesq_Bairro::Ordena() { cdsPesquisa.SetIndexFieldNames(cmbCampo.ItemIndex() == 1 ? "MUNICIPIO" : "DESCRICAO"); }

}  // namespace vel
