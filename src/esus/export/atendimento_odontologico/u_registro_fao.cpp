/*
 * Describes the dental attendance record as a constant table and hands it out as a span. Three
 * types are chained by the last column: the master record holds a list of attendances, and an
 * attendance holds a list of procedures. The value types agree with the setters the mapping uses,
 * so a change of type here needs the same change there.
 */
#include "esus/export/atendimento_odontologico/u_registro_fao.h"

namespace vel::esus {

namespace {

using E = TEspecieESUS;
using V = TValorESUS;

// Also the name of the list that the mapping adds to under the envelope, so the two texts must
// stay equal.
constexpr std::string_view kMasterFAO = "fichaAtendimentoOdontologicoMaster";
// Names the type only; the element that carries it in the file is "atendimentosOdontologicos".
constexpr std::string_view kChildFAO = "fichaAtendimentoOdontologicoChild";
constexpr std::string_view kProcedimentoFAO = "procedimentoQuantidade";

// In the layout's declared order; the written order is the exporter's first touch.
// (headerTransport is the unit's own row.)
constexpr TElementoESUS kLinhasFAO[] = {
    {kMasterFAO, "uuidFicha", E::Simples, V::Texto},
    {kMasterFAO, "tpCdsOrigem", E::Simples, V::Inteiro},
    {kMasterFAO, "atendimentosOdontologicos", E::ListaComplexa, V::Nenhum, kChildFAO},

    {kChildFAO, "numProntuario", E::Simples, V::Texto},
    {kChildFAO, "cnsCidadao", E::Simples, V::Texto},
    {kChildFAO, "cpfCidadao", E::Simples, V::Texto},
    {kChildFAO, "dtNascimento", E::Simples, V::Int64},
    {kChildFAO, "localAtendimento", E::Simples, V::Int64},
    {kChildFAO, "gestante", E::Simples, V::Logico},
    {kChildFAO, "necessidadesEspeciais", E::Simples, V::Logico},
    {kChildFAO, "tipoAtendimento", E::Simples, V::Int64},
    {kChildFAO, "tiposEncamOdonto", E::ListaInt64, V::Int64},
    {kChildFAO, "tiposFornecimOdonto", E::ListaInt64, V::Int64},
    {kChildFAO, "tiposVigilanciaSaudeBucal", E::ListaInt64, V::Int64},
    {kChildFAO, "tiposConsultaOdonto", E::ListaInt64, V::Int64},
    {kChildFAO, "procedimentosRealizados", E::ListaComplexa, V::Nenhum, kProcedimentoFAO},
    {kChildFAO, "turno", E::Simples, V::Int64},
    {kChildFAO, "sexo", E::Simples, V::Int64},
    {kChildFAO, "dataHoraInicialAtendimento", E::Simples, V::Int64},
    {kChildFAO, "dataHoraFinalAtendimento", E::Simples, V::Int64},

    {kProcedimentoFAO, "coMsProcedimento", E::Simples, V::Texto},
    {kProcedimentoFAO, "quantidade", E::Simples, V::Inteiro},
};

}  // namespace

// The table has static storage, so the span stays valid after the call.
std::span<const TElementoESUS> DeclaracaoAtendimentoOdontologico() { return kLinhasFAO; }

}  // namespace vel::esus
