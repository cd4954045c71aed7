/*
 * Searches prescription models: the constructor hands the base class a description of the
 * RECEITA_MODELO family, and Consulta builds the query through the base with that same
 * description. What this class adds is the choice about public models, kept in a combo whose
 * position Publicos reads.
 */
#include "documents/f_pesquisa_receita_modelo.h"

#include "model/u_classe_receita_modelo.h"
#include "platform/ui/session.h"

namespace vel {

TfrmPesq_Modelos_Receita& frmPesq_Modelos_Receita() { return SessionInstance<TfrmPesq_Modelos_Receita>(); }

namespace {

constexpr TColumnRow kItensPesquisaReceitaModelo[] = {
    {.Field = "DISC1", .Title = "Medicamento", .Width = 300},
    {.Field = "UNID1", .Title = "Unidade", .Width = 70},
    {.Field = "QTD", .Title = "Quantidade ", .Width = 80},
    {.Field = "POSOLOGIA", .Title = "Posologia", .Width = 220},
};

// Ties together the table, its key and description fields, the items class, the register screen
// and the item columns. The key must stay CD_RECEITA_MODELO, the field that callers read from
// cdsLista.
const TFamiliaModelos kFamiliaPesquisaReceitaModelo{.Tabela = "RECEITA_MODELO",
                                                    .Chave = "CD_RECEITA_MODELO",
                                                    .Descricao = "DE_RECEITA_MODELO",
                                                    .Itens = &TReceita_modelo_item,
                                                    .Cadastro = "frmReceita_Modelo",
                                                    .TituloCadastro = "Cadastro de Modelos de Receita Médica",
                                                    .ColunasItens = kItensPesquisaReceitaModelo};

constexpr TLayoutRow kLayout[] = {
    {.Name = "frmPesq_Modelos_Receita",
     .Bounds = {0, 0, 720, 560},
     .Caption = "Localizando Modelos de Receita de Medicamentos"},
    {.Name = "lbConteudo", .Parent = "pnPesquisa", .Caption = "Informe o conteúdo a ser pesquisado"},
    {.Name = "lbPublico", .Parent = "pnPesquisa", .Bounds = {582, 4, 120, 17}},
    {.Name = "cmbPublico", .Parent = "pnPesquisa", .Bounds = {582, 24, 120, 24}},
    {.Name = "dbgItens", .Align = alBottom, .Height = 170},
    {.Name = "btnnovo", .Parent = "pnBotoes", .Caption = "Novo", .Visible = true},
    {.Name = "btnAlterar", .Parent = "pnBotoes", .Bounds = {92, 8, 80, 26}},
    {.Name = "pnRecNo", .Parent = "pnBotoes", .Bounds = {184, 12, 120, 17}},
    {.Name = "btnok", .Parent = "pnBotoes", .Bounds = {520, 8, 80, 26}},
    {.Name = "btncancel", .Parent = "pnBotoes", .Bounds = {610, 8, 85, 26}},
};

}  // namespace

TConsultaPesquisa TfrmPesq_Modelos_Receita::Consulta(const std::string& Medico, bool Publicos, bool Contendo,
                                                     const std::string& Texto) {
  // The qualifier is needed: this class's four-argument Consulta hides the base's five-argument
  // one.
  return TfrmPesq_Modelos::Consulta(kFamiliaPesquisaReceitaModelo, Medico, Publicos, Contendo, Texto);
}

TfrmPesq_Modelos_Receita::TfrmPesq_Modelos_Receita(TComponent* owner)
    : TfrmPesq_Modelos(owner, "frmPesq_Modelos_Receita", kFamiliaPesquisaReceitaModelo) {
  ApplyLayout(*this, kLayout);
  cmbPublico.SetStyle(csDropDownList);
  // The order matters: Publicos counts every position but 1 as yes, so "Ignorar" must stay second,
  // and an empty selection (-1) includes the public models.
  cmbPublico.SetItems({"Considerar", "Ignorar"});
  cmbPublico.SetItemIndex(0);
  // Assigning replaces the whole list, so OPCAO is named again beside PUBLICO.
  Escolhas = {{"OPCAO", &cmbOpcao}, {"PUBLICO", &cmbPublico}};
}

}  // namespace vel
