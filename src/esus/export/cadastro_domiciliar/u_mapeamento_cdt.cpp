/*
 * Builds one household's registration record inside an envelope and prepares the command that
 * stamps the household as sent. PreencheCadastroDomiciliar takes the household row and the
 * responsible's row, turns stored option texts into layout codes through constant tables, and
 * writes the elements section by section. The written order follows the first touch of each
 * element, so moving a Set call moves the element in the file. The key columns and the ENVIO
 * counter form the identifiers. Only the command from MarcaEnvioCDT raises that counter, so the
 * record has to be filled from the row as it stood before that command ran.
 */
#include "esus/export/cadastro_domiciliar/u_mapeamento_cdt.h"

#include <array>
#include <cstdio>

#include "data/u_funcoes_texto.h"
#include "data/utf8.h"
#include "esus/export/cadastro_individual/u_tabelas_ci.h"
#include "esus/export/u_dadotransporte.h"
#include "platform/core/errors.h"

namespace vel::esus {

namespace {

// One stored option text and its layout code. The texts are compared byte for byte, so case and
// accents count, and an edit to a text here stops matching the rows already stored with it.
struct OpcaoCDT {
  std::string_view texto;
  int64_t codigo;
  bool aparado;  // compared trimmed
};

// A text outside the table gives no code, and the element is then omitted: "Cisterna" gives 119,
// but "Cisterna " with a trailing blank gives nothing.
constexpr OpcaoCDT kAbastecimentoCDT[] = {{"Rede pública", 117, false},
                                          {"Poço ou nascente", 118, false},
                                          {"Cisterna", 119, false},
                                          {"Carro pipa", 120, false},
                                          {"Outros", 121, false}};
constexpr OpcaoCDT kPosseTerraCDT[] = {{"Proprietário", 101, false},   {"Parceiro / Meeiro", 102, false},
                                       {"Assentado", 103, false},      {"Posseiro", 104, false},
                                       {"Arrendatário", 105, false},   {"Comodatário", 106, false},
                                       {"Banco da Terra", 107, false}, {"Não se aplica", 108, false}};
// The catch-all row is "Outro" here but "Outros" in the water and wall tables. The match is exact,
// so the two forms are not interchangeable.
constexpr OpcaoCDT kLixoCDT[] = {
    {"Coletado", 93, false}, {"Queimado/enterrado", 94, false}, {"Céu aberto", 95, false}, {"Outro", 96, false}};
constexpr OpcaoCDT kEscoamentoCDT[] = {{"Rede pública", 122, false}, {"Fossa séptica", 123, false},
                                       {"Fossa", 124, false},        {"Direto rio, lago ou mar", 125, false},
                                       {"Céu aberto", 126, false},   {"Outra forma", 127, false}};
// "Adobe" shares its code with "Outros" in the layout.
constexpr OpcaoCDT kParedesCDT[] = {{"Alvenaria Revestida", 109, false},
                                    {"Tijolo / alvenaria", 110, false},
                                    {"Taipa revestida", 111, false},
                                    {"Taipa não revestida", 112, false},
                                    {"Madeira", 113, false},
                                    {"Material aproveitado", 114, false},
                                    {"Palha", 115, false},
                                    {"Adobe", 116, false},
                                    {"Outros", 116, false}};
constexpr OpcaoCDT kAcessoCDT[] = {
    {"Asfalto", 89, true}, {"Chão Batido", 90, false}, {"Fluvial", 91, true}, {"Outro", 92, true}};
// The trimmed flag decides whether padding matters: " Casa " gives 85, while " Apartamento "
// matches no row and tipoDomicilio is left out.
constexpr OpcaoCDT kDomicilioCDT[] = {
    {"Casa", 85, true}, {"Apartamento", 86, false}, {"Cômodo", 87, true}, {"Outro", 88, true}};
constexpr OpcaoCDT kTratamentoCDT[] = {{"Filtração", 97, false},
                                       {"Fervura", 98, false},
                                       {"Cloração", 99, false},
                                       {"Sem tratamento", 100, false},
                                       {"Mineral", 152, false}};
// The layout's codes do not follow the options' order.
constexpr OpcaoCDT kRendaCDT[] = {{"1/4", 1, false}, {"1/2", 2, false}, {"001", 3, false}, {"002", 4, false},
                                  {"003", 7, false}, {"004", 5, false}, {"A04", 6, false}};
// PreencheCadastroDomiciliar also compares the same column with "Domicílio" and with the prefixes
// "Institui" and "Abrigo". A changed text in this table has to be changed there too, or the code
// and the sections written will disagree.
constexpr OpcaoCDT kImovelCDT[] = {{"Domicílio", 1, false},
                                   {"Comércio", 2, false},
                                   {"Terreno baldio", 3, false},
                                   {"Ponto estratégico", 4, false},
                                   {"Escola", 5, false},
                                   {"Creche", 6, false},
                                   {"Abrigo", 7, false},
                                   {"Instituição de longa permanência para idosos", 8, false},
                                   {"Unidade prisional", 9, false},
                                   {"Unidade de medida sócio educativa", 10, false},
                                   {"Delegacia", 11, false},
                                   {"Estabelecimento religioso", 12, false},
                                   {"Outros", 99, false}};

// Scans the table in order and returns the first match. The text is trimmed once up front, and
// each row then picks the trimmed or the stored form by its own flag.
std::optional<int64_t> BuscaCDT(std::span<const OpcaoCDT> tabela, std::string_view texto) {
  const std::string aparado = Trim(texto);
  for (const OpcaoCDT& o : tabela)
    if ((o.aparado ? std::string_view(aparado) : texto) == o.texto) return o.codigo;
  return std::nullopt;
}

// IBGE prefix -> DNE number, in the layout's order.
constexpr std::array<std::pair<std::string_view, std::string_view>, 27> kEstadosCDT{{
    {"12", "01"}, {"27", "02"}, {"16", "03"}, {"13", "04"}, {"29", "05"}, {"23", "06"}, {"53", "07"},
    {"32", "08"}, {"14", "09"}, {"52", "10"}, {"21", "11"}, {"51", "12"}, {"50", "13"}, {"31", "14"},
    {"15", "15"}, {"25", "16"}, {"41", "17"}, {"26", "18"}, {"22", "19"}, {"33", "20"}, {"24", "21"},
    {"43", "22"}, {"11", "23"}, {"17", "24"}, {"42", "25"}, {"35", "26"}, {"28", "27"},
}};

// Short-lived reader over one row. It holds a reference, so the row must outlive it. Calling it
// gives the trimmed text, used for tests and most values; Bruto gives the text as stored, used for
// keys and exact table matches.
struct LeitorCDT {
  const TLinhaCDT& l;
  std::string Bruto(std::string_view c) const { return l.Texto(c); }
  std::string operator()(std::string_view c) const { return Trim(l.Texto(c)); }
  // A column read as a whole number: blank gives nothing, any other text refuses the household.
  std::optional<int64_t> Inteiro(std::string_view c) const {
    // The column name goes into the message so that the refused household can be traced to the
    // value that stopped it.
    const std::string t = (*this)(c);
    if (t.empty()) return std::nullopt;
    const std::optional<int64_t> v = NumeroCI(t);
    if (!v) throw EConvertError(std::string(c) + " não é um número: '" + t + "'");
    return v;
  }
};

// Pads with zeros to at least n characters and never cuts: 7 with n = 3 gives "007", 1234 with n =
// 3 gives "1234". The 32-byte buffer holds any 64-bit number at the widths used here.
std::string ZerosCDT(int64_t v, int n) {
  char b[32];
  std::snprintf(b, sizeof b, "%0*lld", n, static_cast<long long>(v));
  return b;
}

// substr clamps to the text's length, so a text shorter than the prefix simply compares unequal.
bool ComecaComCDT(std::string_view t, std::string_view p) { return t.substr(0, p.size()) == p; }

// Writes the element only when the text has a code. An unknown or blank option leaves the element
// out instead of sending a default or refusing the household.
void CodigoEm(TNoESUS no, std::string_view elemento, TTabelaCDT tabela, const std::string& texto) {
  if (const auto v = CodigoCDT(tabela, texto)) no.SetInt64(elemento, *v);
}

// The four key columns together select the household. COALESCE makes a null counter count as 0, so
// the first send stores 1; without it, null + 1 would stay null.
constexpr const char* kMarcaEnvioCDT =
    "UPDATE DOMICILIO SET ESUS_DT_ENVIO = :DATA, ESUS_HR_ENVIO = :HORA, ENVIO = COALESCE(ENVIO, 0) + 1 WHERE "
    "SEGMENTO = :SEGMENTO AND AREA = :AREA AND MICROAREA = :MICROAREA AND FAMILIA = :FAMILIA";

}  // namespace

// The switch has no default, which lets a compiler warn when an enumerator is added without its
// table. The return after it covers a value outside the enumeration.
std::optional<int64_t> CodigoCDT(TTabelaCDT tabela, std::string_view texto) {
  switch (tabela) {
    case TTabelaCDT::Abastecimento: return BuscaCDT(kAbastecimentoCDT, texto);
    case TTabelaCDT::PosseTerra: return BuscaCDT(kPosseTerraCDT, texto);
    case TTabelaCDT::Lixo: return BuscaCDT(kLixoCDT, texto);
    case TTabelaCDT::Escoamento: return BuscaCDT(kEscoamentoCDT, texto);
    case TTabelaCDT::Paredes: return BuscaCDT(kParedesCDT, texto);
    case TTabelaCDT::Acesso: return BuscaCDT(kAcessoCDT, texto);
    case TTabelaCDT::Domicilio: return BuscaCDT(kDomicilioCDT, texto);
    case TTabelaCDT::Tratamento: return BuscaCDT(kTratamentoCDT, texto);
    case TTabelaCDT::Renda: return BuscaCDT(kRendaCDT, texto);
  }
  return std::nullopt;
}

// The fallback touches this code only. A blank type is sent as 1 like "Domicílio", yet
// PreencheCadastroDomiciliar tests the text itself and so writes no living conditions for it.
int64_t TipoImovelCDT(std::string_view texto) { return BuscaCDT(kImovelCDT, texto).value_or(1); }

// The size test stops a code of fewer than two characters from being looked up. A code starting
// with "35" gives "26"; one starting with "99" gives nothing.
std::optional<std::string> RetornaCodigoUFDNE(std::string_view municipio) {
  const std::string_view prefixo = municipio.substr(0, 2);
  if (prefixo.size() == 2)
    for (const auto& [ibge, dne] : kEstadosCDT)
      if (ibge == prefixo) return std::string(dne);
  return std::nullopt;
}

// The cast to unsigned char is needed because accented UTF-8 bytes are negative where char is
// signed and would otherwise count as control characters. Blanks inside the key are accepted.
bool ChaveValidaCDT(std::string_view chave) {
  if (chave.empty()) return false;
  for (const char ch : chave)
    if (ch == '/' || ch == '\\' || ch == '.' || static_cast<unsigned char>(ch) < 0x20 || ch == 0x7f) return false;
  return true;
}

// Key "01020007" with counter 3 gives "01020007-FCDT-0003-0000-000000000". A counter above 9999
// lengthens the text, because the padding is only a minimum.
std::string UuidCDT(std::string_view chave, int64_t envio) {
  return std::string(chave) + "-FCDT-" + ZerosCDT(envio, 4) + "-0000-000000000";
}

// The record is added to the envelope before the checks that can throw, and nothing here takes it
// back. After an exception the envelope holds a partly filled record and must not be packed.
void PreencheCadastroDomiciliar(TNoESUS envelope, const TLinhaCDT& domicilio, const TLinhaCDT& responsavel,
                                const TUnidadeCDT& unidade, bool prefereCPF, TDateTime hoje) {
  const LeitorCDT d{domicilio}, p{responsavel};
  // The key joins the columns untrimmed, so it stays tied to the values that MarcaEnvioCDT uses to
  // find the same household.
  const std::string chave = d.Bruto("SEGMENTO") + d.Bruto("AREA") + d.Bruto("MICROAREA") + d.Bruto("FAMILIA");
  // A blank or unreadable counter counts as 0. On the first send this identifier therefore equals
  // the originating one and fichaAtualizada is false; once ENVIO is 1 it carries 0001, the two
  // differ and the flag is true.
  const std::string uuid = UuidCDT(chave, NumeroCI(d("ENVIO")).value_or(0));
  const std::string originadora = UuidCDT(chave, 0);
  const std::string imovel = d.Bruto("TP_IMOVEL");
  const bool domicilioProprio = imovel == "Domicílio";
  // The prefix stops before the accented letters of "Instituição", and it covers the long-stay
  // institution row of the property table.
  const bool instituicao = ComecaComCDT(imovel, "Institui") || ComecaComCDT(imovel, "Abrigo");
  // A refusal removes the animals, the living conditions and the family. The address, the
  // institution and the header are still written.
  const bool recusa = d.Bruto("FLG_ESUS_RECUSA") == "S";
  // Blank or unreadable counts become 0, which later omits both nuMoradores and the whole family
  // item.
  const int64_t moradores = NumeroCI(d("QTD_MORADORES")).value_or(0);

  TNoESUS r = envelope.Lista("cadastroDomiciliar").Add();
  // 1. Animals.
  const std::pair<std::string_view, int64_t> animais[] = {
      {"FLG_GATO", 128}, {"FLG_CACHORRO", 129}, {"FLG_PASSARO", 130}, {"FLG_OUTRO_ANIMAL", 132}};
  bool algumAnimal = false;
  for (const auto& [coluna, codigo] : animais) algumAnimal = algumAnimal || d(coluna) == "S";
  // A marked species is not enough: with FLG_GATO "S" but a blank QT_ANIMAIS the list and the
  // quantity are omitted and stAnimaisNoDomicilio is false.
  const bool temAnimais = domicilioProprio && !recusa && !d("QT_ANIMAIS").empty() && algumAnimal;
  if (temAnimais) {
    TListaESUS lista = r.Lista("animaisNoDomicilio");
    for (const auto& [coluna, codigo] : animais)
      if (d(coluna) == "S") lista.AddInt64(codigo);
  }
  // 2. Living conditions.
  if (!recusa && (domicilioProprio || instituicao)) {
    TNoESUS m = r.Filho("condicaoMoradia");
    CodigoEm(m, "abastecimentoAgua", TTabelaCDT::Abastecimento, d.Bruto("TP_AGUA_ABASTECIMENTO"));
    // Read only inside this section, so a bad TP_LOCALIZACAO does not refuse a household whose
    // living conditions are not sent.
    const std::optional<int64_t> localizacao = d.Inteiro("TP_LOCALIZACAO");
    // The land tenure goes out only for location 84. A blank location, sent as 83 below, never
    // carries it.
    if (d("TP_LOCALIZACAO") == "84") CodigoEm(m, "areaProducaoRural", TTabelaCDT::PosseTerra, d.Bruto("TP_POSSE_TERRA"));
    CodigoEm(m, "destinoLixo", TTabelaCDT::Lixo, d.Bruto("TP_LIXO"));
    CodigoEm(m, "formaEscoamentoBanheiro", TTabelaCDT::Escoamento, d.Bruto("TP_ESCOAMENTO"));
    m.SetInt64("localizacao", localizacao.value_or(83));
    CodigoEm(m, "materialPredominanteParedesExtDomicilio", TTabelaCDT::Paredes, d.Bruto("TP_CONSTRUCAO"));
    if (!d("QT_COMODOS").empty()) m.SetTexto("nuComodos", d.Bruto("QT_COMODOS"));
    if (moradores > 0) m.SetTexto("nuMoradores", std::to_string(moradores));
    // Shelters keep this element and "Institui" types do not. For the latter ST_MORADIA is not
    // even read, so a bad value there cannot refuse them.
    if (!ComecaComCDT(imovel, "Institui")) m.SetInt64("situacaoMoradiaPosseTerra", d.Inteiro("ST_MORADIA").value_or(82));
    // Only the exact answer "Não" gives false; a blank or any other text is sent as true.
    m.SetLogico("stDisponibilidadeEnergiaEletrica", d("TP_ENERGIA") != "Não");
    CodigoEm(m, "tipoAcessoDomicilio", TTabelaCDT::Acesso, d.Bruto("TP_ACESSO"));
    CodigoEm(m, "tipoDomicilio", TTabelaCDT::Domicilio, d.Bruto("TP_DOMICILIO"));
    CodigoEm(m, "aguaConsumoDomicilio", TTabelaCDT::Tratamento, d.Bruto("TP_AGUA_TRATAMENTO"));
  }
  // 3. Address.
  {
    TNoESUS e = r.Filho("enderecoLocalPermanencia");
    e.SetTexto("bairro", AnsiUpperCase(d("BAIRRO")));
    if (const std::string cep = SomenteNumeros(d.Bruto("CEP")); !cep.empty()) e.SetTexto("cep", cep);
    const std::string municipio = d("CD_MUNICIPIO");
    if (!municipio.empty()) e.SetTexto("codigoIbgeMunicipio", municipio);
    if (!d("COMPLEMENTO").empty()) e.SetTexto("complemento", d("COMPLEMENTO"));
    if (!d("ENDERECO").empty()) e.SetTexto("nomeLogradouro", d("ENDERECO"));
    if (!d("NUMERO").empty()) e.SetTexto("numero", d("NUMERO"));
    // A municipality of no known state is left out rather than sent as another state.
    if (const auto uf = RetornaCodigoUFDNE(municipio)) e.SetTexto("numeroDneUf", *uf);
    // Punctuation is removed before the length test, so "3333-4444" counts as 8 digits and is left
    // out.
    if (const std::string f = SomenteNumeros(d.Bruto("FONE2")); f.size() >= 10) e.SetTexto("telefoneContato", f);
    if (const std::string f = SomenteNumeros(d.Bruto("FONE_RES")); f.size() >= 10 && domicilioProprio)
      e.SetTexto("telefoneResidencia", f);
    const std::optional<int64_t> tipoLogradouro = d.Inteiro("CD_TIPOLOGR");
    // A blank type becomes "081", and 7 becomes "007". A text that is no number throws from
    // Inteiro.
    e.SetTexto("tipoLogradouroNumeroDne", tipoLogradouro ? ZerosCDT(*tipoLogradouro, 3) : "081");
    if (d("NUMERO").empty()) e.SetLogico("stSemNumero", true);
    // The trimmed value decides and the stored one is sent. Blank or "FA" gives stForaArea
    // instead, so exactly one of the two elements is set.
    const std::string micro = d("MICROAREA");
    if (!micro.empty() && micro != "FA") e.SetTexto("microArea", d.Bruto("MICROAREA"));
    else e.SetLogico("stForaArea", true);
  }
  // 4. The one family: the responsible and the resident count.
  if ((!d("CNS_RESPONSAVEL").empty() || !d("CPF_RESPONSAVEL").empty()) && moradores > 0 && !recusa) {
    TNoESUS f = r.Lista("familias").Add();
    // The check comes before the conversion so that a missing date refuses the household instead
    // of being converted to some date.
    if (p("DATANASCIMENTO_ESUS").empty()) throw Exception("responsável sem data de nascimento");
    f.SetInt64("dataNascimentoResponsavel", DataESUS(DateOf(responsavel.Data("DATANASCIMENTO_ESUS"))));
    const std::string cpf = SomenteNumeros(p.Bruto("CPF"));
    // One identifier is set, never both: the CPF if preferred and present, otherwise the card
    // number, and the CPF again when the card is blank.
    if (prefereCPF && !cpf.empty()) f.SetTexto("cpfResponsavel", cpf);
    else if (!p("NCARTAO").empty()) f.SetTexto("numeroCnsResponsavel", p.Bruto("NCARTAO"));
    else f.SetTexto("cpfResponsavel", cpf);
    f.SetInteiro("numeroMembrosFamilia", static_cast<int32_t>(moradores));
    f.SetTexto("numeroProntuario", p.Bruto("MICROAREA") + p.Bruto("FAMILIA"));
    CodigoEm(f, "rendaFamiliar", TTabelaCDT::Renda, p.Bruto("FLG_RENDA"));
    if (!p("MES_RESIDE").empty() && !p("ANO_RESIDE").empty()) {
      // Month 3 and year 2015 give 1 March 2015. An impossible pair such as month 13 only omits
      // resideDesde; the household still goes out.
      const auto mes = NumeroCI(p("MES_RESIDE")), ano = NumeroCI(p("ANO_RESIDE"));
      TDateTime desde = 0;
      if (mes && ano && TryEncodeDate(static_cast<int>(*ano), static_cast<int>(*mes), 1, desde))
        f.SetInt64("resideDesde", DataESUS(desde));
    }
    f.SetLogico("stMudanca", false);
  }
  // 5 to 12.
  r.SetLogico("fichaAtualizada", uuid != originadora);
  if (temAnimais) r.SetTexto("quantosAnimaisNoDomicilio", d.Bruto("QT_ANIMAIS"));
  // For other property types and for refusals the element is absent, which is different from
  // sending false.
  if (domicilioProprio && !recusa) r.SetLogico("stAnimaisNoDomicilio", temAnimais);
  r.SetLogico("statusTermoRecusa", recusa);
  r.SetInteiro("tpCdsOrigem", 3);
  r.SetTexto("uuid", uuid);
  r.SetTexto("uuidFichaOriginadora", originadora);
  r.SetInt64("tipoDeImovel", TipoImovelCDT(imovel));
  // 13. The institution, refused or not.
  if (instituicao) {
    TNoESUS i = r.Filho("instituicaoPermanencia");
    i.SetTexto("nomeInstituicaoPermanencia", d.Bruto("NM_INSTITUICAO"));
    i.SetLogico("stOutrosProfissionaisVinculados", d("FLG_OUTROS_SAUDE") == "S");
    i.SetTexto("nomeResponsavelTecnico", d("RESPONSAVEL_NOME"));
    i.SetTexto("cnsResponsavelTecnico", d("RESPONSAVEL_CNS"));
    i.SetTexto("cargoInstituicao", d("RESPONSAVEL_CARGO"));
    i.SetTexto("telefoneResponsavelTecnico", SomenteNumeros(d.Bruto("RESPONSAVEL_FONE")));
  }
  // 14. The header, carrying tomorrow's date.
  TNoESUS h = r.Filho("headerTransport");
  h.SetTexto("profissionalCNS", d.Bruto("CNS_MEDICO"));
  h.SetTexto("cboCodigo_2002", d.Bruto("CD_CBO"));
  // The unit's number is held as an integer, so its leading zeros are restored here: 12345 gives
  // "0012345".
  h.SetTexto("cnes", ZerosCDT(unidade.CNES, 7));
  h.SetTexto("ine", d.Bruto("INE"));
  h.SetInt64("dataAtendimento", DataESUS(DateOf(hoje) + 1));
  h.SetTexto("codigoIbgeMunicipio", unidade.Municipio);
}

// Date and time both come from the one agora value, so they cannot fall on different sides of
// midnight. The time is rebuilt from hour, minute and second, which drops the milliseconds.
void MarcaEnvioCDT(TMarcasESUS& marcas, const TLinhaCDT& domicilio, TDateTime agora) {
  const TimeParts t = DecodeTime(agora);
  TParams p;
  p.CreateParam("DATA").SetAsDate(DateOf(agora));
  p.CreateParam("HORA").SetAsTime(EncodeTime(t.hour, t.minute, t.second));
  // The parameter names double as column names. The values are bound as stored, untrimmed, to
  // match the row they were read from.
  for (const char* c : {"SEGMENTO", "AREA", "MICROAREA", "FAMILIA"}) p.CreateParam(c).SetAsString(domicilio.Texto(c));
  marcas.Comando(kMarcaEnvioCDT, std::move(p));
}

}  // namespace vel::esus
