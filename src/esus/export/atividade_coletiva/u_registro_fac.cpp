/*
 * Declares the elements of the collective activity record and of its two item types as one
 * constant table, giving each element its kind and value type. A row starts with the type that
 * owns the element; rows of kind ListaComplexa also name the type of their items, which links them
 * to the item rows lower down. The element names have to match those PreencheAtividadeColetiva
 * writes, so a new element needs a change in both places.
 */
#include "esus/export/atividade_coletiva/u_registro_fac.h"

namespace vel::esus {

namespace {

using E = TEspecieESUS;
using V = TValorESUS;

// These names are both the owners of rows and, for the two item types, the link from a list to its
// items; sharing the constant keeps both ends spelled alike.
constexpr std::string_view kFichaFAC = "fichaAtividadeColetiva";
constexpr std::string_view kProfissionalFAC = "profissionalCboRowItem";
constexpr std::string_view kParticipanteFAC = "participanteRowItem";

// In the layout's declared order; the written order is the exporter's first touch.
// (headerTransport is the unit's own row.)
constexpr TElementoESUS kLinhasFAC[] = {
    {kFichaFAC, "uuidFicha", E::Simples, V::Texto},
    {kFichaFAC, "outraLocalidade", E::Simples, V::Texto},
    {kFichaFAC, "inep", E::Simples, V::Int64},
    {kFichaFAC, "numParticipantes", E::Simples, V::Int64},
    {kFichaFAC, "numAvaliacoesAlteradas", E::Simples, V::Int64},
    {kFichaFAC, "profissionais", E::ListaComplexa, V::Nenhum, kProfissionalFAC},
    {kFichaFAC, "atividadeTipo", E::Simples, V::Int64},
    {kFichaFAC, "temasParaReuniao", E::ListaInt64, V::Int64},
    {kFichaFAC, "publicoAlvo", E::ListaInt64, V::Int64},
    {kFichaFAC, "participantes", E::ListaComplexa, V::Nenhum, kParticipanteFAC},
    {kFichaFAC, "tbCdsOrigem", E::Simples, V::Int64},
    {kFichaFAC, "cnesLocalAtividade", E::Simples, V::Texto},
    {kFichaFAC, "procedimento", E::Simples, V::Texto},
    {kFichaFAC, "turno", E::Simples, V::Int64},
    {kFichaFAC, "pseEducacao", E::Simples, V::Logico},
    {kFichaFAC, "pseSaude", E::Simples, V::Logico},
    {kFichaFAC, "temasParaSaude", E::ListaInt64, V::Int64},
    {kFichaFAC, "praticasEmSaude", E::ListaInt64, V::Int64},

    {kProfissionalFAC, "cnsProfissional", E::Simples, V::Texto},
    {kProfissionalFAC, "codigoCbo2002", E::Simples, V::Texto},

    {kParticipanteFAC, "cnsParticipante", E::Simples, V::Texto},
    {kParticipanteFAC, "dataNascimento", E::Simples, V::Int64},
    {kParticipanteFAC, "avaliacaoAlterada", E::Simples, V::Logico},
    {kParticipanteFAC, "peso", E::Simples, V::Decimal},
    {kParticipanteFAC, "altura", E::Simples, V::Decimal},
    {kParticipanteFAC, "cessouHabitoFumar", E::Simples, V::Logico},
    {kParticipanteFAC, "abandonouGrupo", E::Simples, V::Logico},
    {kParticipanteFAC, "sexo", E::Simples, V::Int64},
};

}  // namespace

// The span views a constant table with static storage, so it stays valid for the whole run.
std::span<const TElementoESUS> DeclaracaoAtividadeColetiva() { return kLinhasFAC; }

}  // namespace vel::esus
