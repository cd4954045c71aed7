/*
 * Declares the visit sheet and its visit item as one constant table, a row per element with its
 * kind and value type. The visitasDomiciliares row names the child type, which ties the two groups
 * of rows together.
 */
#include "esus/export/visitas/u_registro_fvd.h"

namespace vel::esus {

namespace {

using E = TEspecieESUS;
using V = TValorESUS;

// The filler spells this name out itself when it adds the sheet, so a change here needs the same
// change there.
constexpr std::string_view kMasterFVD = "fichaVisitaDomiciliarMaster";
constexpr std::string_view kChildFVD = "fichaVisitaDomiciliarChild";

// In the layout's declared order (headerTransport is the unit's own row). The
// binding has no georeference, household or origin registration.
constexpr TElementoESUS kLinhasFVD[] = {
    {kMasterFVD, "uuidFicha", E::Simples, V::Texto},
    {kMasterFVD, "tpCdsOrigem", E::Simples, V::Inteiro},
    {kMasterFVD, "visitasDomiciliares", E::ListaComplexa, V::Nenhum, kChildFVD},

    {kChildFVD, "turno", E::Simples, V::Int64},
    {kChildFVD, "numProntuario", E::Simples, V::Texto},
    {kChildFVD, "cnsCidadao", E::Simples, V::Texto},
    {kChildFVD, "cpfCidadao", E::Simples, V::Texto},
    {kChildFVD, "dtNascimento", E::Simples, V::Int64},
    {kChildFVD, "sexo", E::Simples, V::Int64},
    {kChildFVD, "statusVisitaCompartilhadaOutroProfissional", E::Simples, V::Logico},
    {kChildFVD, "motivosVisita", E::ListaInt64, V::Int64},
    {kChildFVD, "desfecho", E::Simples, V::Int64},
    {kChildFVD, "microArea", E::Simples, V::Texto},
    {kChildFVD, "stForaArea", E::Simples, V::Logico},
    {kChildFVD, "tipoDeImovel", E::Simples, V::Int64},
    {kChildFVD, "pesoAcompanhamentoNutricional", E::Simples, V::Decimal},
    {kChildFVD, "alturaAcompanhamentoNutricional", E::Simples, V::Decimal},
    {kChildFVD, "pressaoSistolica", E::Simples, V::Int64},
    {kChildFVD, "pressaoDiastolica", E::Simples, V::Int64},
    {kChildFVD, "temperatura", E::Simples, V::Decimal},
    {kChildFVD, "glicemia", E::Simples, V::Int64},
    {kChildFVD, "tipoGlicemia", E::Simples, V::Int64},
};

}  // namespace

// The span views a table with static storage, so it stays valid for the whole run and nobody has
// to free it.
std::span<const TElementoESUS> DeclaracaoVisitaDomiciliar() { return kLinhasFVD; }

}  // namespace vel::esus
