/*
 * Declares the zika and microcephaly record as a constant table of simple elements, all under one
 * type. After the sheet's own fields come the examinations, each as a date row followed by its
 * result row.
 */
#include "esus/export/zika/u_registro_fzm.h"

namespace vel::esus {

namespace {

using E = TEspecieESUS;
using V = TValorESUS;

// The filler writes this name and the element names as its own literals, so a rename has to be
// made in both places.
constexpr std::string_view kFichaFZM = "fichaComplementarZikaMicrocefalia";

// In the layout's declared order, named as the layout names them (the ultrasound's
// result is "Us", its date "US"). (headerTransport is the unit's own row.)
constexpr TElementoESUS kLinhasFZM[] = {
    {kFichaFZM, "uuidFicha", E::Simples, V::Texto},
    {kFichaFZM, "tpCdsOrigem", E::Simples, V::Int64},
    {kFichaFZM, "turno", E::Simples, V::Int64},
    {kFichaFZM, "cnsCidadao", E::Simples, V::Texto},
    {kFichaFZM, "cnsResponsavelFamiliar", E::Simples, V::Texto},
    {kFichaFZM, "dataRealizacaoTesteOlhinho", E::Simples, V::Int64},
    {kFichaFZM, "coResultadoTesteOlhinho", E::Simples, V::Int64},
    {kFichaFZM, "dataRealizacaoExameFundoOlho", E::Simples, V::Int64},
    {kFichaFZM, "coResultadoExameFundoOlho", E::Simples, V::Int64},
    {kFichaFZM, "dataRealizacaoTesteOrelhinha", E::Simples, V::Int64},
    {kFichaFZM, "coResultadoTesteOrelhinha", E::Simples, V::Int64},
    {kFichaFZM, "dataRealizacaoUSTransfontanela", E::Simples, V::Int64},
    {kFichaFZM, "coResultadoUsTransfontanela", E::Simples, V::Int64},
    {kFichaFZM, "dataRealizacaoTomografiaComputadorizada", E::Simples, V::Int64},
    {kFichaFZM, "coResultadoTomografiaComputadorizada", E::Simples, V::Int64},
    {kFichaFZM, "dataRealizacaoRessonanciaMagnetica", E::Simples, V::Int64},
    {kFichaFZM, "coResultadoRessonanciaMagnetica", E::Simples, V::Int64},
};

}  // namespace

// Views the static table without copying it, so the span remains valid for the whole run and new
// rows are included without a change here.
std::span<const TElementoESUS> DeclaracaoZikaMicrocefalia() { return kLinhasFZM; }

}  // namespace vel::esus
