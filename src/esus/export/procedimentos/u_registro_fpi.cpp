#include "esus/export/procedimentos/u_registro_fpi.h"

namespace vel::esus {

namespace {

using E = TEspecieESUS;
using V = TValorESUS;

constexpr std::string_view kMasterFPI = "fichaProcedimentoMaster";
constexpr std::string_view kChildFPI = "fichaProcedimentoChild";

// In the layout's declared order; the written order is the exporter's first touch.
// (headerTransport is the unit's own row.)
constexpr TElementoESUS kLinhasFPI[] = {
    {kMasterFPI, "atendProcedimentos", E::ListaComplexa, V::Nenhum, kChildFPI},
    {kMasterFPI, "uuidFicha", E::Simples, V::Texto},
    {kMasterFPI, "tpCdsOrigem", E::Simples, V::Inteiro},
    {kMasterFPI, "numTotalAfericaoPa", E::Simples, V::Int64},
    {kMasterFPI, "numTotalAfericaoTemperatura", E::Simples, V::Int64},
    {kMasterFPI, "numTotalCurativoSimples", E::Simples, V::Int64},
    {kMasterFPI, "numTotalColetaMaterialParaExameLaboratorial", E::Simples, V::Int64},
    {kMasterFPI, "numTotalGlicemiaCapilar", E::Simples, V::Int64},
    {kMasterFPI, "numTotalMedicaoAltura", E::Simples, V::Int64},
    {kMasterFPI, "numTotalMedicaoPeso", E::Simples, V::Int64},

    {kChildFPI, "numProntuario", E::Simples, V::Texto},
    {kChildFPI, "cnsCidadao", E::Simples, V::Texto},
    {kChildFPI, "cpfCidadao", E::Simples, V::Texto},
    {kChildFPI, "dtNascimento", E::Simples, V::Int64},
    {kChildFPI, "sexo", E::Simples, V::Int64},
    {kChildFPI, "localAtendimento", E::Simples, V::Int64},
    {kChildFPI, "turno", E::Simples, V::Int64},
    {kChildFPI, "statusEscutaInicialOrientacao", E::Simples, V::Logico},
    {kChildFPI, "procedimentos", E::ListaTexto, V::Texto},
    {kChildFPI, "dataHoraInicialAtendimento", E::Simples, V::Int64},
    {kChildFPI, "dataHoraFinalAtendimento", E::Simples, V::Int64},
};

}  // namespace

std::span<const TElementoESUS> DeclaracaoProcedimentos() { return kLinhasFPI; }

}  // namespace vel::esus
