#include "esus/export/atendimento_odontologico/u_registro_fao.h"

namespace vel::esus {

namespace {

using E = TEspecieESUS;
using V = TValorESUS;

constexpr std::string_view kMaster = "fichaAtendimentoOdontologicoMaster";
constexpr std::string_view kChild = "fichaAtendimentoOdontologicoChild";
constexpr std::string_view kProcedimento = "procedimentoQuantidade";

// In the layout's declared order; the written order is the exporter's first touch.
// (headerTransport is the unit's own row.)
constexpr TElementoESUS kLinhasFAO[] = {
    {kMaster, "uuidFicha", E::Simples, V::Texto},
    {kMaster, "tpCdsOrigem", E::Simples, V::Inteiro},
    {kMaster, "atendimentosOdontologicos", E::ListaComplexa, V::Nenhum, kChild},

    {kChild, "numProntuario", E::Simples, V::Texto},
    {kChild, "cnsCidadao", E::Simples, V::Texto},
    {kChild, "cpfCidadao", E::Simples, V::Texto},
    {kChild, "dtNascimento", E::Simples, V::Int64},
    {kChild, "localAtendimento", E::Simples, V::Int64},
    {kChild, "gestante", E::Simples, V::Logico},
    {kChild, "necessidadesEspeciais", E::Simples, V::Logico},
    {kChild, "tipoAtendimento", E::Simples, V::Int64},
    {kChild, "tiposEncamOdonto", E::ListaInt64, V::Int64},
    {kChild, "tiposFornecimOdonto", E::ListaInt64, V::Int64},
    {kChild, "tiposVigilanciaSaudeBucal", E::ListaInt64, V::Int64},
    {kChild, "tiposConsultaOdonto", E::ListaInt64, V::Int64},
    {kChild, "procedimentosRealizados", E::ListaComplexa, V::Nenhum, kProcedimento},
    {kChild, "turno", E::Simples, V::Int64},
    {kChild, "sexo", E::Simples, V::Int64},
    {kChild, "dataHoraInicialAtendimento", E::Simples, V::Int64},
    {kChild, "dataHoraFinalAtendimento", E::Simples, V::Int64},

    {kProcedimento, "coMsProcedimento", E::Simples, V::Texto},
    {kProcedimento, "quantidade", E::Simples, V::Inteiro},
};

}  // namespace

std::span<const TElementoESUS> DeclaracaoAtendimentoOdontologico() { return kLinhasFAO; }

}  // namespace vel::esus
