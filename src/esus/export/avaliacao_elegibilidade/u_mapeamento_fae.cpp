/*
 * Converts one assessment sheet row into a fichaAvaliacaoElegibilidade node.
 * PreencheAvaliacaoElegibilidade reads and converts the shift, birth date, coded answers, street
 * type and state into locals, and only then adds the node and writes the citizen, the assessment
 * and the address. The conclusion code splits the record in two: one side writes a destination,
 * the other a list of reasons. RetornaUFDne supplies the state number, and an unknown state stops
 * the sheet.
 */
#include "esus/export/avaliacao_elegibilidade/u_mapeamento_fae.h"

#include <cstdio>

#include "data/u_funcoes_texto.h"
#include "data/utf8.h"
#include "esus/export/atendimento_domiciliar/u_mapeamento_fad.h"
#include "esus/export/u_dadotransporte.h"
#include "platform/core/errors.h"

namespace vel::esus {

namespace {

struct UF {
  std::string_view prefixo, numero;
};
// In the layout's order; the first match wins.
constexpr UF kUFs[] = {
    {"12", "01"}, {"27", "02"}, {"16", "03"}, {"13", "04"}, {"29", "05"}, {"23", "06"}, {"53", "07"},
    {"32", "08"}, {"14", "09"}, {"52", "10"}, {"21", "11"}, {"51", "12"}, {"50", "13"}, {"31", "14"},
    {"15", "15"}, {"25", "16"}, {"41", "17"}, {"26", "18"}, {"22", "19"}, {"33", "20"}, {"24", "21"},
    {"43", "22"}, {"11", "23"}, {"17", "24"}, {"42", "25"}, {"35", "26"}, {"28", "27"},
};

// Position gives the code: the entry at index i is written as i + 1, so FAE_FLG_INSTABILIDADE is 1
// and FAE_FLG_SOCIAL is 5. Reordering or inserting entries changes the codes.
constexpr std::string_view kMotivosInelegivel[] = {
    "FAE_FLG_INSTABILIDADE", "FAE_FLG_PROPEDEUTICA", "FAE_FLG_OUTRO", "FAE_FLG_SEM_CUIDADOR", "FAE_FLG_SOCIAL",
};

// Drops the dot of a diagnosis code: "J45.0" becomes "J450", while "I10" stays as it is.
std::string SemPrimeiroPonto(std::string cid) {
  if (const size_t p = cid.find('.'); p != std::string::npos) cid.erase(p, 1);
  return cid;
}

std::string Nome(const TLeitorAtendimentoESUS& c, std::string_view coluna) { return Trim(LimpaNomePessoa(c.Bruto(coluna))); }

}  // namespace

std::string RetornaUFDne(std::string_view municipio) {
  // Trimming first keeps leading blanks out of the prefix. "3550308" gives "35" and so state "26";
  // a text shorter than two characters is taken whole and matches nothing.
  const std::string prefixo = Trim(std::string(municipio)).substr(0, 2);
  for (const UF& u : kUFs)
    if (prefixo == u.prefixo) return std::string(u.numero);
  return {};
}

void PreencheAvaliacaoElegibilidade(TNoESUS envelope, const TLinhaAtendimentoESUS& linha,
                                    const TUnidadeAtendimentoESUS& unidade) {
  const TLeitorAtendimentoESUS c{linha};
  // What cannot be converted leaves the sheet out before anything is written: a
  // made-up value would reach the national system as the patient's.
  const int64_t turno = TurnoAtendimentoESUS(c.Bruto("HORA"));
  const TDateTime nascimento = c.Nascimento();
  // A blank caregiver is written as 1, but a filled one that is not a number still refuses the
  // sheet.
  const int64_t cuidador = c.Vazio("ESUS_CUIDADOR") ? 1 : c.Inteiro("ESUS_CUIDADOR");
  const bool temProcedencia = !c.Vazio("FAE_PROCEDENCIA");
  const int64_t procedencia = temProcedencia ? c.Inteiro("FAE_PROCEDENCIA") : 0;
  // A blank conclusion becomes 0, which puts the sheet on the destination side below, and
  // FAE_DEST_ELEGIVEL must then be filled in.
  const int64_t conclusao = c.Vazio("FAE_CONCLUSAO") ? 0 : c.Inteiro("FAE_CONCLUSAO");
  // Below 4 the destination, from 4 the reasons; the other side is not looked at.
  const bool elegivel = conclusao < 4;
  const int64_t destino = elegivel ? c.Inteiro("FAE_DEST_ELEGIVEL") : 0;
  // Race has three outcomes: blank or outside 1 to 5 gives 1, a valid number is kept, and text
  // that is not a number omits the element without refusing the sheet.
  bool temRaca = true;
  int64_t raca = 1;
  if (!c.Vazio("CD_RACA")) {
    try {
      const int64_t v = c.Inteiro("CD_RACA");
      raca = v >= 1 && v <= 5 ? v : 1;
    } catch (const EConvertError&) {
      temRaca = false;  // only the race is left out
    }
  }
  std::string tipoLogradouro = "081";
  if (!c.Vazio("CD_TIPOLOGR")) {
    char b[24];
    // Pads to three digits, so 8 becomes "008"; a blank type keeps "081". The 24 bytes hold the
    // longest 64-bit number with its sign and terminator.
    std::snprintf(b, sizeof b, "%03lld", static_cast<long long>(c.Inteiro("CD_TIPOLOGR")));
    tipoLogradouro = b;
  }
  const std::string uf = RetornaUFDne(c("CD_MUNICIPIO"));
  // Any state number would be a wrong one.
  if (uf.empty()) throw Exception("município do paciente sem UF conhecida: '" + c("CD_MUNICIPIO") + "'");
  // Tested after cleaning, so a name that cleans to nothing counts as unknown and sets the
  // matching desconhece flag instead.
  const std::string mae = Nome(c, "MAE"), pai = Nome(c, "PAI");

  // The node is added only now, after the conversions above, so a failure in them leaves the
  // envelope without a partial sheet.
  TNoESUS f = envelope.Lista("fichaAvaliacaoElegibilidade").Add();
  // Only the principal posting: the attending professional's.
  CabecalhoAtendimentoESUS(f.Filho("headerTransport"), linha, unidade);
  f.SetTexto("uuidFicha", UuidAtendimentoESUS(unidade.CNES, c.Inteiro("NFICHA"), unidade.Unidade, "FDAE"));
  f.SetInteiro("tpCdsOrigem", 3);
  f.SetInt64("turno", turno);
  f.SetTexto("cnsCidadao", c.Bruto("NCARTAO"));
  f.SetInt64("dataNascimentoCidadao", DataESUS(nascimento));
  f.SetInt64("sexoCidadao", c.Bruto("SEXO") == "M" ? 0 : 1);
  f.SetTexto("nomeCidadao", Nome(c, "NOME"));
  if (temRaca) f.SetInt64("racaCorCidadao", raca);
  f.SetTexto("nomeSocialCidadao", Nome(c, "ESUS_APELIDO"));
  if (!mae.empty()) f.SetTexto("nomeMaeCidadao", mae);
  else f.SetLogico("desconheceNomeMae", true);
  // Without a birth municipality, the one of residence is used.
  f.SetTexto("codigoIbgeMunicipioNascimento", c.Vazio("MUNNASCTO") ? c("CD_MUNICIPIO") : c("MUNNASCTO"));
  f.SetInt64("nacionalidadeCidadao", 1);
  if (!c.Vazio("EMAIL")) f.SetTexto("emailCidadao", c("EMAIL"));
  f.SetInt64("cuidadorCidadao", cuidador);
  if (temProcedencia) f.SetInt64("atencaoDomiciliarProcedencia", procedencia);
  f.SetInt64("atencaoDomiciliarModalidade", conclusao);
  for (int64_t v : CondicoesFAD(c)) f.Lista("condicoesAvaliadas").AddInt64(v);
  if (!c.Vazio("CD_CID")) f.SetTexto("cid10Principal", SemPrimeiroPonto(c("CD_CID")));
  if (!c.Vazio("CD_CID2")) f.SetTexto("cid10SecundarioUm", SemPrimeiroPonto(c("CD_CID2")));
  if (elegivel) {
    f.SetInt64("conclusaoDestinoElegivel", destino);
  } else {
    // Several reasons may be set, and each adds its own code: the second and fourth flags give 2
    // and 4.
    for (size_t i = 0; i < std::size(kMotivosInelegivel); ++i)
      if (c.S(kMotivosInelegivel[i])) f.Lista("conclusaoDestinoInelegivel").AddInt64(static_cast<int64_t>(i) + 1);
  }

  // The address as the register stores it; the blank tests trim.
  TNoESUS e = f.Filho("endereco");
  if (!c.Vazio("BAIRRO")) e.SetTexto("bairro", c.Bruto("BAIRRO"));
  if (!c.Vazio("CEP")) e.SetTexto("cep", SomenteNumeros(c.Bruto("CEP")));
  e.SetTexto("codigoIbgeMunicipio", c.Bruto("CD_MUNICIPIO"));
  if (!c.Vazio("COMPLEMENTO")) e.SetTexto("complemento", c.Bruto("COMPLEMENTO"));
  e.SetTexto("nomeLogradouro", c.Bruto("ENDERECO"));
  if (!c.Vazio("NUMERO")) e.SetTexto("numero", c.Bruto("NUMERO"));
  e.SetTexto("numeroDneUf", uf);
  e.SetTexto("telefoneContato", SomenteNumeros(c.Bruto("CELULAR")));
  e.SetTexto("telefoneResidencia", SomenteNumeros(c.Bruto("FONE")));
  e.SetTexto("tipoLogradouroNumeroDne", tipoLogradouro);
  // Uses the same blank test as numero above, so the address carries either a number or this flag,
  // never both.
  if (c.Vazio("NUMERO")) e.SetLogico("stSemNumero", true);
  // The complement is written a second time as the reference point.
  if (!c.Vazio("COMPLEMENTO")) e.SetTexto("pontoReferencia", c.Bruto("COMPLEMENTO"));

  if (!pai.empty()) f.SetTexto("nomePaiCidadao", pai);
  else f.SetLogico("desconheceNomePai", true);
  f.SetInt64("paisNascimento", 31);
}

}  // namespace vel::esus
