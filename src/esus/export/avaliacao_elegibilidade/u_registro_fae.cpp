/*
 * Declares the elements of the eligibility assessment record and of its address as one constant
 * table. A row names the owning type, the element, its kind and its value type; the endereco row,
 * of kind Complexo, also names the type whose rows describe its contents.
 * PreencheAvaliacaoElegibilidade writes under these names, so the table and that function have to
 * change together. Alternatives such as nomeMaeCidadao and desconheceNomeMae are both declared,
 * and the mapping chooses between them.
 */
#include "esus/export/avaliacao_elegibilidade/u_registro_fae.h"

namespace vel::esus {

namespace {

using E = TEspecieESUS;
using V = TValorESUS;

// Owner name for the record's rows, and also the name of the list under which the mapping adds
// each sheet.
constexpr std::string_view kFAE = "fichaAvaliacaoElegibilidade";
// This is the type's name, not the element's: the mapping opens "endereco", and the last field of
// that row leads to the rows declared under this type.
constexpr std::string_view kEndereco = "enderecoLocalPermanencia";

// In the layout's declared order; the written order is the exporter's first touch.
// (headerTransport is the unit's own row.)
constexpr TElementoESUS kLinhasFAE[] = {
    {kFAE, "uuidFicha", E::Simples, V::Texto},
    {kFAE, "tpCdsOrigem", E::Simples, V::Inteiro},
    {kFAE, "turno", E::Simples, V::Int64},
    {kFAE, "cnsCidadao", E::Simples, V::Texto},
    {kFAE, "dataNascimentoCidadao", E::Simples, V::Int64},
    {kFAE, "sexoCidadao", E::Simples, V::Int64},
    {kFAE, "nomeCidadao", E::Simples, V::Texto},
    {kFAE, "racaCorCidadao", E::Simples, V::Int64},
    {kFAE, "nomeSocialCidadao", E::Simples, V::Texto},
    {kFAE, "nomeMaeCidadao", E::Simples, V::Texto},
    {kFAE, "desconheceNomeMae", E::Simples, V::Logico},
    {kFAE, "codigoIbgeMunicipioNascimento", E::Simples, V::Texto},
    {kFAE, "nacionalidadeCidadao", E::Simples, V::Int64},
    {kFAE, "emailCidadao", E::Simples, V::Texto},
    {kFAE, "cuidadorCidadao", E::Simples, V::Int64},
    {kFAE, "atencaoDomiciliarProcedencia", E::Simples, V::Int64},
    {kFAE, "atencaoDomiciliarModalidade", E::Simples, V::Int64},
    {kFAE, "condicoesAvaliadas", E::ListaInt64, V::Int64},
    {kFAE, "cid10Principal", E::Simples, V::Texto},
    {kFAE, "cid10SecundarioUm", E::Simples, V::Texto},
    {kFAE, "conclusaoDestinoElegivel", E::Simples, V::Int64},
    {kFAE, "conclusaoDestinoInelegivel", E::ListaInt64, V::Int64},
    {kFAE, "endereco", E::Complexo, V::Nenhum, kEndereco},
    {kFAE, "nomePaiCidadao", E::Simples, V::Texto},
    {kFAE, "desconheceNomePai", E::Simples, V::Logico},
    {kFAE, "paisNascimento", E::Simples, V::Int64},

    {kEndereco, "bairro", E::Simples, V::Texto},
    {kEndereco, "cep", E::Simples, V::Texto},
    {kEndereco, "codigoIbgeMunicipio", E::Simples, V::Texto},
    {kEndereco, "complemento", E::Simples, V::Texto},
    {kEndereco, "nomeLogradouro", E::Simples, V::Texto},
    {kEndereco, "numero", E::Simples, V::Texto},
    {kEndereco, "numeroDneUf", E::Simples, V::Texto},
    {kEndereco, "telefoneContato", E::Simples, V::Texto},
    {kEndereco, "telefoneResidencia", E::Simples, V::Texto},
    {kEndereco, "tipoLogradouroNumeroDne", E::Simples, V::Texto},
    {kEndereco, "stSemNumero", E::Simples, V::Logico},
    {kEndereco, "pontoReferencia", E::Simples, V::Texto},
};

}  // namespace

// Returns a view of the static table, so callers may keep the span for the whole run.
std::span<const TElementoESUS> DeclaracaoAvaliacaoElegibilidade() { return kLinhasFAE; }

}  // namespace vel::esus
