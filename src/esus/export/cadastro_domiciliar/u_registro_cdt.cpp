/*
 * Declares the shape of the household registration record as one constant table that other code
 * reads through a span. Each row names the type that owns an element, the element, its kind and
 * its value type, and rows for nested content also name the type that describes it.
 * PreencheCadastroDomiciliar sets elements by these same names, so a renamed element or a changed
 * value type has to be altered in both places.
 */
#include "esus/export/cadastro_domiciliar/u_registro_cdt.h"

namespace vel::esus {

namespace {

using E = TEspecieESUS;
using V = TValorESUS;

// The root type. These constants link the table: a nested element's row ends with the same
// constant that opens the rows of its content, as condicaoMoradia ends with kTipoMoradia. Using
// the constant on both sides keeps the link intact if the text changes.
constexpr std::string_view kTipoCDT = "cadastroDomiciliar";
constexpr std::string_view kTipoMoradia = "condicaoMoradia";
constexpr std::string_view kTipoEndereco = "enderecoLocalPermanencia";
// This type name differs from its element: the list is called "familias" and each item in it is
// described by "familiaRow". The other nested types here share their element's name, so the two
// must not be confused when rows are added.
constexpr std::string_view kTipoFamilia = "familiaRow";
// Its rows are all simple values, so the nesting ends here, as it does for the dwelling, address
// and family types.
constexpr std::string_view kTipoInstituicao = "instituicaoPermanencia";

// In the layout's declared order; the written order is the exporter's first touch.
// (headerTransport is the unit's own row.) Counts are texts in this layout.
constexpr TElementoESUS kLinhasCDT[] = {
    {kTipoCDT, "animaisNoDomicilio", E::ListaInt64, V::Int64},
    {kTipoCDT, "condicaoMoradia", E::Complexo, V::Nenhum, kTipoMoradia},
    {kTipoCDT, "enderecoLocalPermanencia", E::Complexo, V::Nenhum, kTipoEndereco},
    {kTipoCDT, "familias", E::ListaComplexa, V::Nenhum, kTipoFamilia},
    {kTipoCDT, "fichaAtualizada", E::Simples, V::Logico},
    {kTipoCDT, "quantosAnimaisNoDomicilio", E::Simples, V::Texto},
    {kTipoCDT, "stAnimaisNoDomicilio", E::Simples, V::Logico},
    {kTipoCDT, "statusTermoRecusa", E::Simples, V::Logico},
    {kTipoCDT, "tpCdsOrigem", E::Simples, V::Inteiro},
    {kTipoCDT, "uuid", E::Simples, V::Texto},
    {kTipoCDT, "uuidFichaOriginadora", E::Simples, V::Texto},
    {kTipoCDT, "tipoDeImovel", E::Simples, V::Int64},
    {kTipoCDT, "instituicaoPermanencia", E::Complexo, V::Nenhum, kTipoInstituicao},

    {kTipoMoradia, "abastecimentoAgua", E::Simples, V::Int64},
    {kTipoMoradia, "areaProducaoRural", E::Simples, V::Int64},
    {kTipoMoradia, "destinoLixo", E::Simples, V::Int64},
    {kTipoMoradia, "formaEscoamentoBanheiro", E::Simples, V::Int64},
    {kTipoMoradia, "localizacao", E::Simples, V::Int64},
    {kTipoMoradia, "materialPredominanteParedesExtDomicilio", E::Simples, V::Int64},
    {kTipoMoradia, "nuComodos", E::Simples, V::Texto},
    {kTipoMoradia, "nuMoradores", E::Simples, V::Texto},
    {kTipoMoradia, "situacaoMoradiaPosseTerra", E::Simples, V::Int64},
    {kTipoMoradia, "stDisponibilidadeEnergiaEletrica", E::Simples, V::Logico},
    {kTipoMoradia, "tipoAcessoDomicilio", E::Simples, V::Int64},
    {kTipoMoradia, "tipoDomicilio", E::Simples, V::Int64},
    {kTipoMoradia, "aguaConsumoDomicilio", E::Simples, V::Int64},

    {kTipoEndereco, "bairro", E::Simples, V::Texto},
    {kTipoEndereco, "cep", E::Simples, V::Texto},
    {kTipoEndereco, "codigoIbgeMunicipio", E::Simples, V::Texto},
    {kTipoEndereco, "complemento", E::Simples, V::Texto},
    {kTipoEndereco, "nomeLogradouro", E::Simples, V::Texto},
    {kTipoEndereco, "numero", E::Simples, V::Texto},
    {kTipoEndereco, "numeroDneUf", E::Simples, V::Texto},
    {kTipoEndereco, "telefoneContato", E::Simples, V::Texto},
    {kTipoEndereco, "telefoneResidencia", E::Simples, V::Texto},
    {kTipoEndereco, "tipoLogradouroNumeroDne", E::Simples, V::Texto},
    {kTipoEndereco, "stSemNumero", E::Simples, V::Logico},
    {kTipoEndereco, "pontoReferencia", E::Simples, V::Texto},
    {kTipoEndereco, "microArea", E::Simples, V::Texto},
    {kTipoEndereco, "stForaArea", E::Simples, V::Logico},

    {kTipoFamilia, "dataNascimentoResponsavel", E::Simples, V::Int64},
    {kTipoFamilia, "numeroCnsResponsavel", E::Simples, V::Texto},
    {kTipoFamilia, "cpfResponsavel", E::Simples, V::Texto},
    {kTipoFamilia, "numeroMembrosFamilia", E::Simples, V::Inteiro},
    {kTipoFamilia, "numeroProntuario", E::Simples, V::Texto},
    {kTipoFamilia, "rendaFamiliar", E::Simples, V::Int64},
    {kTipoFamilia, "resideDesde", E::Simples, V::Int64},
    {kTipoFamilia, "stMudanca", E::Simples, V::Logico},

    {kTipoInstituicao, "nomeInstituicaoPermanencia", E::Simples, V::Texto},
    {kTipoInstituicao, "stOutrosProfissionaisVinculados", E::Simples, V::Logico},
    {kTipoInstituicao, "nomeResponsavelTecnico", E::Simples, V::Texto},
    {kTipoInstituicao, "cnsResponsavelTecnico", E::Simples, V::Texto},
    {kTipoInstituicao, "cargoInstituicao", E::Simples, V::Texto},
    {kTipoInstituicao, "telefoneResponsavelTecnico", E::Simples, V::Texto},
};

}  // namespace

// The span points at the constant table and copies nothing. The table has static storage, so the
// result stays valid for the whole run and callers neither own nor release it.
std::span<const TElementoESUS> DeclaracaoCadastroDomiciliar() { return kLinhasCDT; }

}  // namespace vel::esus
