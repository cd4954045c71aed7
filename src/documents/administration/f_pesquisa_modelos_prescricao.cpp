/*
 * Turns the shared model search into the one for prescription models by handing TfrmPesq_Modelos a
 * table description, item columns and a layout. kFamilia is the common thread: the constructor
 * gives it to the base form and the static Consulta to the base query, so both search the same
 * table.
 */
#include "documents/administration/f_pesquisa_modelos_prescricao.h"

#include "model/u_classe_prescricao_modelo_item.h"
#include "platform/ui/session.h"

namespace vel {

TfrmPesq_Modelos_Prescricao& frmPesq_Modelos_Prescricao() { return SessionInstance<TfrmPesq_Modelos_Prescricao>(); }

namespace {

// The field names must match the item query; TfrmPrescricao::ModelosClick reads
// REPETIR_INTERVALOR_TIPO under this same spelling.
constexpr TColumnRow kItens[] = {
    {.Field = "DISC1", .Title = "Medicamento/Serviço", .Width = 260},
    {.Field = "UNID1", .Title = "Unidade", .Width = 60},
    {.Field = "QUANTIDADE", .Title = "Quantidade", .Width = 75},
    {.Field = "POSOLOGIA", .Title = "Posologia", .Width = 150},
    {.Field = "REPETIR", .Title = " Repetir", .Width = 55},
    {.Field = "REPETIR_INTERVALO", .Title = " Intervalo", .Width = 60},
    {.Field = "REPETIR_INTERVALOR_TIPO", .Title = " Tipo Repetição", .Width = 90},
};

// Callers read the chosen row by the name in Chave, so a change here must reach them too.
const TFamiliaModelos kFamilia{.Tabela = "PRESCRICAO_MODELO",
                               .Chave = "CD_PRESCRICAO_MODELO",
                               .Descricao = "DE_PRESCRICAO_MODELO",
                               .TemModulo = true,
                               .Itens = &TPrescricao_modelo_item,
                               .Cadastro = "frmPrescricao_Modelo",
                               .TituloCadastro = "Cadastro de Modelos de Prescrição Médica",
                               .ColunasItens = kItens};

constexpr TLayoutRow kLayout[] = {
    {.Name = "frmPesq_Modelos_Prescricao",
     .Bounds = {0, 0, 760, 560},
     .Caption = " .: Pesquisa Modelos de Prescrição Médica"},
    {.Name = "lbConteudo", .Parent = "pnPesquisa", .Caption = "Informe o conteúdo a ser pesquisado"},
    {.Name = "chPublico", .Parent = "pnPesquisa", .Bounds = {520, 26, 230, 20}},
    {.Name = "dbgItens", .Align = alBottom, .Height = 170},
    {.Name = "btnnovo", .Parent = "pnBotoes", .Caption = "Novo", .Visible = true},
    {.Name = "btnAlterar", .Parent = "pnBotoes", .Bounds = {92, 8, 80, 26}},
    {.Name = "pnRecNo", .Parent = "pnBotoes", .Bounds = {184, 12, 120, 17}},
    {.Name = "btnok", .Parent = "pnBotoes", .Bounds = {560, 8, 80, 26}},
    {.Name = "btncancel", .Parent = "pnBotoes", .Bounds = {650, 8, 85, 26}},
};

}  // namespace

// Static, so the query can be built without a form; only the family is fixed here.
TConsultaPesquisa TfrmPesq_Modelos_Prescricao::Consulta(const std::string& Medico, bool Publicos, bool Contendo,
                                                        const std::string& Texto, const std::string& Modulo) {
  return TfrmPesq_Modelos::Consulta(kFamilia, Medico, Publicos, Contendo, Texto, Modulo);
}

TfrmPesq_Modelos_Prescricao::TfrmPesq_Modelos_Prescricao(TComponent* owner)
    : TfrmPesq_Modelos(owner, "frmPesq_Modelos_Prescricao", kFamilia) {
  ApplyLayout(*this, kLayout);
  Escolhas = {{"OPCAO", &cmbOpcao}};
  // Publicos() reads the tick at search time, so a change needs a new search to show.
  chPublico.OnChange = [this](TComponent&) { Pesquisa(); };
}

// The button is enabled before anything is found, so a caller checks that cdsLista has a row, as
// ModelosClick does.
void TfrmPesq_Modelos_Prescricao::AoMostrar() {
  btnok.SetEnabled(true);
  edConteudo.SetFocus();
}

}  // namespace vel
