/*
 * Configures the shared address search for streets, which can be sought by name, district or
 * municipality; the constructor supplies the query and columns, and Ordena the sort.
 */
#include "patients/address/f_pesq_logradouro.h"

#include "model/u_classe_ruas.h"
#include "platform/ui/layout.h"
#include "platform/ui/session.h"

namespace vel {

TfrmPesq_Logradouro& frmPesq_Logradouro() { return SessionInstance<TfrmPesq_Logradouro>(); }

namespace {
constexpr TColumnRow kColunas[] = {
    {.Field = "CD_LOGRADOURO", .Title = "Código", .Width = 75}, {.Field = "TIPO", .Title = "Tipo", .Width = 70},
    {.Field = "NOME", .Title = "Nome", .Width = 230},           {.Field = "BAIRRO", .Title = "Bairro", .Width = 140},
    {.Field = "MUNICIPIO", .Title = "Município", .Width = 110}, {.Field = "UF", .Title = "UF", .Width = 35},
};
}  // namespace

// The aliases R, B and M in Campos have to be those of the base query, while the columns use the
// plain names of its result fields.
TfrmPesq_Logradouro::TfrmPesq_Logradouro(TComponent* owner)
    : TForm(owner, "frmPesq_Logradouro"),
      TTelaPesquisaEndereco(static_cast<TForm&>(*this),
                            {.Secao = "PESQ_RUAS",
                             .Base = TRuas.Get_SQL(0),
                             .Campos = {{"Descrição", "R.NOME"}, {"Bairro", "B.DESCRICAO"}, {"Município", "M.MUNICIPIO"}},
                             .Novo = "frmLogradouros"}) {
  SetCaption("Localizando Logradouros");
  AddColumns(dbgLista, kColunas);
}

// The list is sorted by street name whichever field is searched, so a search by district also
// comes out in name order.
void TfrmPesq_Logradouro::Ordena() { cdsPesquisa.SetIndexFieldNames("NOME"); }

}  // namespace vel
