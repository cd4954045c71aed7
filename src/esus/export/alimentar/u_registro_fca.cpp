/*
 * Describes the food-consumption record as constant rows: the owning type, the element's name, its
 * kind, its value type and, for a list of complex items, the type of those items. The three list
 * rows of the record lead to the question types, whose own rows follow. The element names must
 * agree with those the mapping writes.
 */
#include "esus/export/alimentar/u_registro_fca.h"

namespace vel::esus {

namespace {

using E = TEspecieESUS;
using V = TValorESUS;

constexpr std::string_view kFichaFCA = "fichaConsumoAlimentar";
// These are the types of one question, in the singular; the list elements on the record start with
// "perguntas", so the two differ by a single letter.
constexpr std::string_view kMenos6FCA = "perguntaQuestionarioCriancasMenoresSeisMeses";
constexpr std::string_view kDe6a23FCA = "perguntaQuestionarioCriancasDeSeisVinteTresMeses";
// Only this type also declares respostaMultiplaEscolha, since the meals question exists in this
// band alone.
constexpr std::string_view kMais2FCA = "perguntaQuestionarioCriancasComMaisDoisAnos";

// In the layout's declared order (headerTransport is the unit's own row).
constexpr TElementoESUS kLinhasFCA[] = {
    {kFichaFCA, "cnsCidadao", E::Simples, V::Texto},
    {kFichaFCA, "cpfCidadao", E::Simples, V::Texto},
    {kFichaFCA, "identificacaoUsuario", E::Simples, V::Texto},
    {kFichaFCA, "dataNascimento", E::Simples, V::Int64},
    {kFichaFCA, "sexo", E::Simples, V::Int64},
    {kFichaFCA, "localAtendimento", E::Simples, V::Int64},
    {kFichaFCA, "perguntasQuestionarioCriancasMenoresSeisMeses", E::ListaComplexa, V::Nenhum, kMenos6FCA},
    {kFichaFCA, "perguntasQuestionarioCriancasDeSeisVinteTresMeses", E::ListaComplexa, V::Nenhum, kDe6a23FCA},
    {kFichaFCA, "perguntasQuestionarioCriancasComMaisDoisAnos", E::ListaComplexa, V::Nenhum, kMais2FCA},
    {kFichaFCA, "uuidFicha", E::Simples, V::Texto},
    {kFichaFCA, "tpCdsOrigem", E::Simples, V::Inteiro},

    {kMenos6FCA, "pergunta", E::Simples, V::Texto},
    {kMenos6FCA, "respostaUnicaEscolha", E::Simples, V::Texto},
    {kDe6a23FCA, "pergunta", E::Simples, V::Texto},
    {kDe6a23FCA, "respostaUnicaEscolha", E::Simples, V::Texto},
    {kMais2FCA, "pergunta", E::Simples, V::Texto},
    {kMais2FCA, "respostaUnicaEscolha", E::Simples, V::Texto},
    {kMais2FCA, "respostaMultiplaEscolha", E::ListaTexto, V::Texto},
};

}  // namespace

// The span points at a constant table with static storage, so it stays valid for the whole run and
// nothing is copied.
std::span<const TElementoESUS> DeclaracaoConsumoAlimentar() { return kLinhasFCA; }

}  // namespace vel::esus
