/*
 * Declares the elements of the simplified individual attendance record in one constant table and
 * returns a view of it. The rows form a tree by type name: the master lists children, and a child
 * holds one problem block and a list of exams. The value kinds agree with the setters the mapping
 * calls, such as SetInteiro for an Inteiro row, so the two have to change together.
 */
#include "esus/export/atendimento_individual/u_registro_fai.h"

namespace vel::esus {

namespace {

using E = TEspecieESUS;
using V = TValorESUS;

constexpr std::string_view kMaster = "fichaAtendimentoIndividualMaster";
constexpr std::string_view kChild = "fichaAtendimentoIndividualChild";
// This is the type's name, not the element's: the child's row calls the element
// problemaCondicaoAvaliada and points here for its contents.
constexpr std::string_view kProblema = "problemaCondicaoAvaliacaoAI";
// Here the type and the element in the child's row share one spelling; the constant stands for the
// type.
constexpr std::string_view kExame = "exame";

// In the layout's declared order; the written order is the exporter's first touch.
// (headerTransport is the unit's own row.)
constexpr TElementoESUS kLinhasFAI[] = {
    {kMaster, "atendimentosIndividuais", E::ListaComplexa, V::Nenhum, kChild},
    {kMaster, "tpCdsOrigem", E::Simples, V::Inteiro},
    {kMaster, "uuidFicha", E::Simples, V::Texto},

    {kChild, "numeroProntuario", E::Simples, V::Texto},
    {kChild, "cnsCidadao", E::Simples, V::Texto},
    {kChild, "cpfCidadao", E::Simples, V::Texto},
    {kChild, "dataNascimento", E::Simples, V::Int64},
    {kChild, "localDeAtendimento", E::Simples, V::Int64},
    {kChild, "sexo", E::Simples, V::Int64},
    {kChild, "turno", E::Simples, V::Int64},
    {kChild, "tipoAtendimento", E::Simples, V::Int64},
    {kChild, "pesoAcompanhamentoNutricional", E::Simples, V::Decimal},
    {kChild, "alturaAcompanhamentoNutricional", E::Simples, V::Decimal},
    {kChild, "aleitamentoMaterno", E::Simples, V::Int64},
    {kChild, "dumDaGestante", E::Simples, V::Int64},
    {kChild, "idadeGestacional", E::Simples, V::Inteiro},
    {kChild, "atencaoDomiciliarModalidade", E::Simples, V::Int64},
    {kChild, "problemaCondicaoAvaliada", E::Complexo, V::Nenhum, kProblema},
    {kChild, "exame", E::ListaComplexa, V::Nenhum, kExame},
    {kChild, "vacinaEmDia", E::Simples, V::Logico},
    {kChild, "ficouEmObservacao", E::Simples, V::Logico},
    {kChild, "emultis", E::ListaInt64, V::Int64},
    {kChild, "condutas", E::ListaInt64, V::Int64},
    {kChild, "stGravidezPlanejada", E::Simples, V::Logico},
    {kChild, "nuGestasPrevias", E::Simples, V::Inteiro},
    {kChild, "nuPartos", E::Simples, V::Inteiro},
    {kChild, "racionalidadeSaude", E::Simples, V::Int64},
    {kChild, "perimetroCefalico", E::Simples, V::Decimal},
    {kChild, "dataHoraInicialAtendimento", E::Simples, V::Int64},
    {kChild, "dataHoraFinalAtendimento", E::Simples, V::Int64},

    {kProblema, "ciaps", E::ListaTexto, V::Texto},
    {kProblema, "outroCiap1", E::Simples, V::Texto},
    {kProblema, "outroCiap2", E::Simples, V::Texto},
    {kProblema, "cid10", E::Simples, V::Texto},
    {kProblema, "cid10_2", E::Simples, V::Texto},

    {kExame, "codigoExame", E::Simples, V::Texto},
    {kExame, "solicitadoAvaliado", E::ListaTexto, V::Texto},
};

}  // namespace

// The table has static storage, so the returned span outlives the call and needs no copy.
std::span<const TElementoESUS> DeclaracaoAtendimentoIndividual() { return kLinhasFAI; }

}  // namespace vel::esus
