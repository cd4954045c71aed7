#include "esus/export/atendimento_individual_completo/u_registro_faic.h"

namespace vel::esus {

namespace {

using E = TEspecieESUS;
using V = TValorESUS;

constexpr std::string_view kChild = "fichaAtendimentoIndividualChild";
constexpr std::string_view kMedicamento = "medicamento";
constexpr std::string_view kEncaminhamento = "encaminhamentoExterno";
constexpr std::string_view kResultados = "resultadosExame";
constexpr std::string_view kResultado = "resultadoExame";

// The attendance's further elements, then the types they bring, in declared order.
// Inside "resultadosExames" "exame" is a string; inside the attendance it stays the
// simplified record's complex list.
constexpr TElementoESUS kLinhasFAIC[] = {
    {kChild, "finalizadorObservacao", E::Complexo, V::Nenhum, "lotacaoHeader"},
    {kChild, "nasfs", E::ListaInt64, V::Int64},
    {kChild, "medicamentos", E::ListaComplexa, V::Nenhum, kMedicamento},
    {kChild, "encaminhamentos", E::ListaComplexa, V::Nenhum, kEncaminhamento},
    {kChild, "resultadosExames", E::ListaComplexa, V::Nenhum, kResultados},
    {kChild, "uuidRnds", E::Simples, V::Texto},
    {kChild, "tipoParticipacaoCidadao", E::Simples, V::Int64},
    {kChild, "tipoParticipacaoProfissionalConvidado", E::Simples, V::Int64},

    {kMedicamento, "codigoCatmat", E::Simples, V::Texto},
    {kMedicamento, "viaAdministracao", E::Simples, V::Int64},
    {kMedicamento, "dose", E::Simples, V::Texto},
    {kMedicamento, "doseUnica", E::Simples, V::Logico},
    {kMedicamento, "usoContinuo", E::Simples, V::Logico},
    {kMedicamento, "doseFrequenciaTipo", E::Simples, V::Int64},
    {kMedicamento, "doseFrequencia", E::Simples, V::Texto},
    {kMedicamento, "doseFrequenciaQuantidade", E::Simples, V::Inteiro},
    {kMedicamento, "doseFrequenciaUnidadeMedida", E::Simples, V::Int64},
    {kMedicamento, "dtInicioTratamento", E::Simples, V::Int64},
    {kMedicamento, "duracaoTratamento", E::Simples, V::Inteiro},
    {kMedicamento, "duracaoTratamentoMedida", E::Simples, V::Int64},
    {kMedicamento, "quantidadeReceitada", E::Simples, V::Inteiro},

    {kEncaminhamento, "especialidade", E::Simples, V::Int64},
    {kEncaminhamento, "hipoteseDiagnosticoCid10", E::Simples, V::Texto},
    {kEncaminhamento, "hipoteseDiagnosticoCiap2", E::Simples, V::Texto},
    {kEncaminhamento, "classificacaoRisco", E::Simples, V::Int64},

    {kResultados, "exame", E::Simples, V::Texto},
    {kResultados, "dataSolicitacao", E::Simples, V::Int64},
    {kResultados, "dataRealizacao", E::Simples, V::Int64},
    {kResultados, "dataResultado", E::Simples, V::Int64},
    {kResultados, "resultadoExame", E::ListaComplexa, V::Nenhum, kResultado},

    {kResultado, "tipoResultado", E::Simples, V::Inteiro},
    {kResultado, "valorResultado", E::Simples, V::Texto},
};

}  // namespace

std::span<const TElementoESUS> DeclaracaoAtendimentoIndividualCompleto() { return kLinhasFAIC; }

}  // namespace vel::esus
