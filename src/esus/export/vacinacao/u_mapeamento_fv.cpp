#include "esus/export/vacinacao/u_mapeamento_fv.h"

#include "data/u_funcoes_texto.h"
#include "data/utf8.h"
#include "esus/export/u_dadotransporte.h"
#include "platform/core/errors.h"

namespace vel::esus {

namespace {

struct FabricanteFV {
  int64_t vacina;
  std::string_view texto;
};
constexpr FabricanteFV kFabricantesFV[] = {
    {85, "OXFORD-ASTRAZENECA"},
    {86, "SINOVAC/BUTANTAN"},
    {87, "PFIZER/BIONTECH"},
    {88, "JANSSEN-CILAG"},
    {89, "ASTRAZENECA-ChAdOx1-S"},
    {95, "GAMALEYA-SPUTNIK-V"},
    {96, "BHARAT-COVAXIN"},
    {97, "MODERNA"},
    {98, "SINOVAC-CORONAVAC"},
    {99, "COMIRNATY-PFIZER/BIONTECH"},
    {102, "COMIRNATY-PFIZER/BIONTECH"},
    {103, "COMIRNATY-PFIZER/BIONTECH"},
};

std::string Limpa(std::string_view texto, bool branco) {
  std::string r;
  for (char ch : Trim(std::string(texto))) {
    const char u = ch >= 'a' && ch <= 'z' ? static_cast<char>(ch - 'a' + 'A') : ch;
    if ((u >= 'A' && u <= 'Z') || (u >= '0' && u <= '9') || u == '/' || u == '.' || u == '-' || (branco && u == ' ')) r += u;
  }
  return r;
}

bool Preenchido(const std::string& texto) { return !Trim(RemoveAcentosEspeciais(texto)).empty(); }

}  // namespace

std::string LimpaTextoFabricante(std::string_view texto) { return Limpa(texto, true); }
std::string LimpaTextoLote(std::string_view texto) { return Limpa(texto, false); }

std::string_view FabricanteFixoFV(int64_t vacina) {
  for (const FabricanteFV& f : kFabricantesFV)
    if (f.vacina == vacina) return f.texto;
  return {};
}

void PreencheVacinacao(TNoESUS envelope, const TLinhaAtendimentoESUS& linha, const TUnidadeAtendimentoESUS& unidade,
                       bool prefereCPF, const std::vector<TVacinaFV>& vacinas, bool bcg) {
  const TLeitorAtendimentoESUS c{linha};
  // What cannot be converted leaves the sheet out before anything is written.
  const int64_t turno = TurnoAtendimentoESUS(c.Bruto("HORA"));
  const TDateTime nascimento = c.Nascimento();
  const int64_t local = c.Local();
  for (const TVacinaFV& v : vacinas)
    if (v.Estrategia < 1 && v.Data == 0)
      throw EConvertError("vacina " + std::to_string(v.Vacina) + " de registro anterior sem data");
  // The sheet's own date and hour where it was made, as the individual attendance.
  const int64_t instante = InstanteAtendimentoESUS(DateOf(linha.Data("DATA")), c.Bruto("HORA"));

  TNoESUS f = envelope.Filho("fichaVacinacaoMaster");
  TNoESUS h = f.Filho("headerTransport");
  h.SetTexto("profissionalCNS", c.Bruto("MEDICO_CNS"));
  h.SetTexto("cboCodigo_2002", c.Bruto("CD_CBO"));
  h.SetTexto("cnes", CnesESUS(unidade.CNES));
  if (!c.Vazio("INE")) h.SetTexto("ine", c("INE"));
  h.SetInt64("dataAtendimento", DataESUS(DateOf(linha.Data("DATA_ESUS"))));
  h.SetTexto("codigoIbgeMunicipio", unidade.Municipio);
  f.SetTexto("uuidFicha", UuidAtendimentoESUS(unidade.CNES, c.Inteiro("NFICHA"), unidade.Unidade, "FDVC"));
  f.SetInteiro("tpCdsOrigem", 3);

  TNoESUS a = f.Filho("vacinacoes");
  a.SetInt64("turno", turno);
  a.SetInt64("numProntuario", c.Inteiro("NMATRICULA") + 1000000);
  // No document at all writes neither element: an empty one is refused.
  DocumentoCidadaoESUS(a, c, prefereCPF, false);
  a.SetInt64("dtNascimento", DataESUS(nascimento));
  a.SetInt64("sexo", c.Bruto("SEXO") == "M" ? 0 : 1);
  a.SetInt64("localAtendimento", local);
  a.SetLogico("viajante", c.S("ESUS_PAC_ESPECIAL"));
  if (bcg) a.SetLogico("comunicanteHanseniase", c.S("FLG_PROB_HANSENISASE"));
  a.SetLogico("gestante", c.S("ESUS_PAC_GESTANTE"));
  a.SetLogico("puerpera", c.S("FLG_VD_PUERPERA"));
  for (const TVacinaFV& v : vacinas) {
    const bool estrategia = v.Estrategia >= 1;
    TNoESUS i = a.Lista("vacinas").Add();
    i.SetInt64("imunobiologico", v.Vacina);
    if (estrategia) i.SetInt64("estrategiaVacinacao", v.Estrategia);
    i.SetInt64("dose", v.Dose);
    if (Preenchido(v.Lote)) i.SetTexto("lote", LimpaTextoLote(v.Lote));
    if (const std::string_view fixo = FabricanteFixoFV(v.Vacina); !fixo.empty()) i.SetTexto("fabricante", fixo);
    else if (Preenchido(v.Fabricante)) i.SetTexto("fabricante", LimpaTextoFabricante(v.Fabricante));
    if (estrategia) i.SetTexto("grupoAtendimento", Trim(v.Grupo).empty() ? std::string("121") : v.Grupo);
    // Without a strategy the dose comes from an earlier card.
    i.SetLogico("stRegistroAnterior", !estrategia);
    if (!estrategia) {
      i.SetInt64("dataRegistroAnterior", DataESUS(DateOf(v.Data)));
      if (!FabricanteFixoFV(v.Vacina).empty()) i.SetLogico("stAplicadoExterior", false);
    }
  }
  a.SetInt64("dataHoraInicialAtendimento", instante);
  a.SetInt64("dataHoraFinalAtendimento", instante);
}

}  // namespace vel::esus
