/*
 * Declares as a constant table which elements the home attendance record may hold, and hands it
 * out as a span. A row names its owner type, the element, its shape and its value kind; the
 * master's list row also names the child type, whose own rows describe the items.
 */
#include "esus/export/atendimento_domiciliar/u_registro_fad.h"

namespace vel::esus {

namespace {

using E = TEspecieESUS;
using V = TValorESUS;

constexpr std::string_view kMasterFAD = "fichaAtendimentoDomiciliarMaster";
// Serves both as the item type of atendimentosDomiciliares and as the owner of the item's rows, so
// the two uses must stay equal.
constexpr std::string_view kChildFAD = "fichaAtendimentoDomiciliarChild";

// In the layout's declared order; the written order is the exporter's first touch.
// (headerTransport is the unit's own row.)
constexpr TElementoESUS kLinhasFAD[] = {
    {kMasterFAD, "uuidFicha", E::Simples, V::Texto},
    {kMasterFAD, "tpCdsOrigem", E::Simples, V::Inteiro},
    {kMasterFAD, "atendimentosDomiciliares", E::ListaComplexa, V::Nenhum, kChildFAD},

    {kChildFAD, "turno", E::Simples, V::Int64},
    {kChildFAD, "cnsCidadao", E::Simples, V::Texto},
    {kChildFAD, "cpfCidadao", E::Simples, V::Texto},
    {kChildFAD, "dataNascimento", E::Simples, V::Int64},
    {kChildFAD, "sexo", E::Simples, V::Int64},
    {kChildFAD, "localAtendimento", E::Simples, V::Int64},
    {kChildFAD, "atencaoDomiciliarModalidade", E::Simples, V::Int64},
    {kChildFAD, "tipoAtendimento", E::Simples, V::Int64},
    {kChildFAD, "condicoesAvaliadas", E::ListaInt64, V::Int64},
    {kChildFAD, "cid", E::Simples, V::Texto},
    {kChildFAD, "ciap", E::Simples, V::Texto},
    {kChildFAD, "procedimentos", E::ListaTexto, V::Texto},
    {kChildFAD, "condutaDesfecho", E::Simples, V::Int64},
};

}  // namespace

// The span views a constant with static storage, so it stays valid after the call.
std::span<const TElementoESUS> DeclaracaoAtendimentoDomiciliar() { return kLinhasFAD; }

}  // namespace vel::esus
