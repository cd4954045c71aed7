/*
 * Holds a constant table that describes the elements of the complete attendance record, and hands
 * it out as a span. Each row gives the owning type, the element's name, its kind and its value
 * type, and a complex element also names the type of its content. That last name links the rows:
 * the attendance leads to medicines, referrals and exam results, and an exam result leads on to
 * its own list of values.
 */
#include "esus/export/atendimento_individual_completo/u_registro_faic.h"

namespace vel::esus {

namespace {

using E = TEspecieESUS;
using V = TValorESUS;

// The rows under this name extend a type whose other elements are declared elsewhere, so the text
// must stay equal to the name used there.
constexpr std::string_view kAtendimentoFAIC = "fichaAtendimentoIndividualChild";
// This and the names below serve both as the content type in a list's row and as the owner in that
// type's own rows; sharing one constant keeps the two ends equal.
constexpr std::string_view kMedicamentoFAIC = "medicamento";
constexpr std::string_view kEncaminhamentoFAIC = "encaminhamentoExterno";
// A type name, one letter away from the element "resultadosExames" that holds it; the type nested
// in it is likewise "resultadoExame", the same text as its element.
constexpr std::string_view kResultadosFAIC = "resultadosExame";
constexpr std::string_view kResultadoFAIC = "resultadoExame";

// The attendance's further elements, then the types they bring, in declared order.
// Inside "resultadosExames" "exame" is a string; inside the attendance it stays the
// simplified record's complex list.
constexpr TElementoESUS kLinhasFAIC[] = {
    {kAtendimentoFAIC, "finalizadorObservacao", E::Complexo, V::Nenhum, "lotacaoHeader"},
    {kAtendimentoFAIC, "nasfs", E::ListaInt64, V::Int64},
    {kAtendimentoFAIC, "medicamentos", E::ListaComplexa, V::Nenhum, kMedicamentoFAIC},
    {kAtendimentoFAIC, "encaminhamentos", E::ListaComplexa, V::Nenhum, kEncaminhamentoFAIC},
    {kAtendimentoFAIC, "resultadosExames", E::ListaComplexa, V::Nenhum, kResultadosFAIC},
    {kAtendimentoFAIC, "uuidRnds", E::Simples, V::Texto},
    {kAtendimentoFAIC, "tipoParticipacaoCidadao", E::Simples, V::Int64},
    {kAtendimentoFAIC, "tipoParticipacaoProfissionalConvidado", E::Simples, V::Int64},

    {kMedicamentoFAIC, "codigoCatmat", E::Simples, V::Texto},
    {kMedicamentoFAIC, "viaAdministracao", E::Simples, V::Int64},
    {kMedicamentoFAIC, "dose", E::Simples, V::Texto},
    {kMedicamentoFAIC, "doseUnica", E::Simples, V::Logico},
    {kMedicamentoFAIC, "usoContinuo", E::Simples, V::Logico},
    {kMedicamentoFAIC, "doseFrequenciaTipo", E::Simples, V::Int64},
    {kMedicamentoFAIC, "doseFrequencia", E::Simples, V::Texto},
    {kMedicamentoFAIC, "doseFrequenciaQuantidade", E::Simples, V::Inteiro},
    {kMedicamentoFAIC, "doseFrequenciaUnidadeMedida", E::Simples, V::Int64},
    {kMedicamentoFAIC, "dtInicioTratamento", E::Simples, V::Int64},
    {kMedicamentoFAIC, "duracaoTratamento", E::Simples, V::Inteiro},
    {kMedicamentoFAIC, "duracaoTratamentoMedida", E::Simples, V::Int64},
    {kMedicamentoFAIC, "quantidadeReceitada", E::Simples, V::Inteiro},

    {kEncaminhamentoFAIC, "especialidade", E::Simples, V::Int64},
    {kEncaminhamentoFAIC, "hipoteseDiagnosticoCid10", E::Simples, V::Texto},
    {kEncaminhamentoFAIC, "hipoteseDiagnosticoCiap2", E::Simples, V::Texto},
    {kEncaminhamentoFAIC, "classificacaoRisco", E::Simples, V::Int64},

    {kResultadosFAIC, "exame", E::Simples, V::Texto},
    {kResultadosFAIC, "dataSolicitacao", E::Simples, V::Int64},
    {kResultadosFAIC, "dataRealizacao", E::Simples, V::Int64},
    {kResultadosFAIC, "dataResultado", E::Simples, V::Int64},
    {kResultadosFAIC, "resultadoExame", E::ListaComplexa, V::Nenhum, kResultadoFAIC},

    {kResultadoFAIC, "tipoResultado", E::Simples, V::Inteiro},
    {kResultadoFAIC, "valorResultado", E::Simples, V::Texto},
};

}  // namespace

// The span points at constant data with static storage, so a caller may keep it for the whole run.
std::span<const TElementoESUS> DeclaracaoAtendimentoIndividualCompleto() { return kLinhasFAIC; }

}  // namespace vel::esus
