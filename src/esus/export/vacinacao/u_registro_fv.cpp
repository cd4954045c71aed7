#include "esus/export/vacinacao/u_registro_fv.h"

namespace vel::esus {

namespace {

using E = TEspecieESUS;
using V = TValorESUS;

constexpr std::string_view kMasterFV = "fichaVacinacaoMaster";
constexpr std::string_view kChildFV = "fichaVacinacaoChild";
constexpr std::string_view kVacinaFV = "vacinaRow";

// In the layout's declared order; the written order is the exporter's first touch.
// (headerTransport is the unit's own row.)
constexpr TElementoESUS kLinhasFV[] = {
    {kMasterFV, "uuidFicha", E::Simples, V::Texto},
    {kMasterFV, "tpCdsOrigem", E::Simples, V::Inteiro},
    {kMasterFV, "vacinacoes", E::Complexo, V::Nenhum, kChildFV},

    {kChildFV, "turno", E::Simples, V::Int64},
    {kChildFV, "numProntuario", E::Simples, V::Int64},
    {kChildFV, "cnsCidadao", E::Simples, V::Texto},
    {kChildFV, "cpfCidadao", E::Simples, V::Texto},
    {kChildFV, "dtNascimento", E::Simples, V::Int64},
    {kChildFV, "sexo", E::Simples, V::Int64},
    {kChildFV, "localAtendimento", E::Simples, V::Int64},
    {kChildFV, "viajante", E::Simples, V::Logico},
    {kChildFV, "comunicanteHanseniase", E::Simples, V::Logico},
    {kChildFV, "gestante", E::Simples, V::Logico},
    {kChildFV, "puerpera", E::Simples, V::Logico},
    {kChildFV, "vacinas", E::ListaComplexa, V::Nenhum, kVacinaFV},
    {kChildFV, "dataHoraInicialAtendimento", E::Simples, V::Int64},
    {kChildFV, "dataHoraFinalAtendimento", E::Simples, V::Int64},

    {kVacinaFV, "imunobiologico", E::Simples, V::Int64},
    {kVacinaFV, "estrategiaVacinacao", E::Simples, V::Int64},
    {kVacinaFV, "dose", E::Simples, V::Int64},
    {kVacinaFV, "lote", E::Simples, V::Texto},
    {kVacinaFV, "fabricante", E::Simples, V::Texto},
    {kVacinaFV, "grupoAtendimento", E::Simples, V::Texto},
    {kVacinaFV, "stRegistroAnterior", E::Simples, V::Logico},
    {kVacinaFV, "dataRegistroAnterior", E::Simples, V::Int64},
    {kVacinaFV, "stAplicadoExterior", E::Simples, V::Logico},
};

}  // namespace

std::span<const TElementoESUS> DeclaracaoVacinacao() { return kLinhasFV; }

}  // namespace vel::esus
