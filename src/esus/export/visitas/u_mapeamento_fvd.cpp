/*
 * Turns one row of a home visit or a territorial visit into an e-SUS visit sheet. Both fillers
 * first read and convert the row's date, shift, codes and sheet number, then let VisitaFVD add the
 * sheet with its header, and write the visit's elements into the item it returns. The measurement
 * functions give nothing for a value out of range, and that element is then left out. The reason
 * functions turn flags into a list of codes, empty for an outcome of 2 or more.
 */
#include "esus/export/visitas/u_mapeamento_fvd.h"

#include <cmath>

#include "data/utf8.h"
#include "esus/export/u_dadotransporte.h"
#include "platform/core/errors.h"

namespace vel::esus {

namespace {

// Pairs a flag column with the reason code that goes out when the flag is set.
struct MotivoFVD {
  std::string_view coluna;
  int64_t codigo;
};

// The layout's order, which is neither the codes' nor the screen's; no 26.
constexpr MotivoFVD kMotivosFVD[] = {
    {"FLG_VD_CADASTRO", 1},
    {"FLG_VD_PERIODICA", 29},
    {"FLG_VD_INTERNACAO", 25},
    {"FLG_VD_CAMPANHA", 27},
    {"FLG_VD_PREVENCAO", 31},
    {"FLG_VD_OUTRO", 28},
    {"FLG_VD_CONSULTA", 2},
    {"FLG_VD_EXAME", 3},
    {"FLG_VD_VACINACAO", 4},
    {"FLG_VD_BUSCA_ATIVA", 30},
    {"FLG_VD_GESTANTE", 5},
    {"FLG_VD_PUERPERA", 6},
    {"FLG_VD_RN", 7},
    {"FLG_VD_CRIANCA", 8},
    {"FLG_VD_DESNUTRICAO", 9},
    {"FLG_VD_REABILITACAO", 10},
    {"FLG_VD_HIPERTENSAO", 11},
    {"FLG_VD_DIABETES", 12},
    {"FLG_VD_ASMA", 13},
    {"FLG_VD_DPOC", 14},
    {"FLG_VD_CANCER", 15},
    {"FLG_VD_CRONICO", 16},
    {"FLG_VD_HANSENIASE", 17},
    {"FLG_VD_TUBERCULOSE", 18},
    {"FLG_VD_SINTOMATICO", 32},
    {"FLG_VD_TABAGISTA", 33},
    {"FLG_VD_ACAMADO", 19},
    {"FLG_VD_VULNERAVEL", 20},
    {"FLG_VD_BOLSA_FAMILIA", 21},
    {"FLG_VD_MENTAL", 22},
    {"FLG_VD_ALCOOL", 23},
    {"FLG_VD_DROGA", 24},
    {"FLG_VT_AC_EDUCATIVA", 34},
    {"FLG_VT_IM_FOCO", 35},
    {"FLG_VT_AC_MECANICA", 36},
    {"FLG_VT_TT_FOCAL", 37},
};

// The nearest whole number, a half going to the even neighbour.
double ProximoFVD(double v) { return std::nearbyint(v); }

// The default stands in for a blank column only. Text that is no whole number still goes to
// Inteiro and its exception leaves the sheet out.
int64_t CodigoOuFVD(const TLeitorAtendimentoESUS& c, std::string_view coluna, int64_t padrao) {
  return c.Vazio(coluna) ? padrao : c.Inteiro(coluna);
}

// A blank hour gives shift 1 and is no error; any other text has to be one TurnoAtendimentoESUS
// can convert.
int64_t TurnoFVD(const TLeitorAtendimentoESUS& c) {
  const std::string hora = c("HORA");
  return hora.empty() ? 1 : TurnoAtendimentoESUS(hora);
}

// A zero date counts as missing and throws. The time of day is dropped, so the header gets the
// bare day.
TDateTime DataVisitaFVD(const TLinhaAtendimentoESUS& linha) {
  const TDateTime d = linha.Data("DATA_ESUS");
  if (d == 0) throw EConvertError("sem data da visita");
  return DateOf(d);
}

// The visit sheet, its one-posting header and its visit item.
TNoESUS VisitaFVD(TNoESUS envelope, const TLeitorAtendimentoESUS& c, int64_t ficha, TDateTime data,
                  const TUnidadeAtendimentoESUS& u, std::string_view sigla) {
  // Add puts a new sheet under the envelope at once, so the callers finish every conversion of
  // their own that may throw before they come here.
  TNoESUS f = envelope.Lista("fichaVisitaDomiciliarMaster").Add();
  f.SetTexto("uuidFicha", UuidAtendimentoESUS(u.CNES, ficha, u.Unidade, sigla));
  f.SetInteiro("tpCdsOrigem", 3);
  TNoESUS h = f.Filho("headerTransport");
  h.SetTexto("profissionalCNS", c("MEDICO_CNS"));
  h.SetTexto("cboCodigo_2002", c("CD_CBO"));
  h.SetTexto("cnes", CnesESUS(u.CNES));
  if (!c.Vazio("INE")) h.SetTexto("ine", c("INE"));
  h.SetInt64("dataAtendimento", DataESUS(data));
  h.SetTexto("codigoIbgeMunicipio", u.Municipio);
  return f.Lista("visitasDomiciliares").Add();
}

// "FA" in any case, or blank: out of the area.
void MicroAreaFVD(TNoESUS v, const TLeitorAtendimentoESUS& c, std::string_view coluna) {
  // For example "fa" gives no microArea and stForaArea true, while "03" gives microArea "03" and
  // stForaArea false. The flag is written in both cases.
  const std::string m = c(coluna);
  const bool fora = m.empty() || AnsiUpperCase(m) == "FA";
  if (!fora) v.SetTexto("microArea", c.Bruto(coluna));
  v.SetLogico("stForaArea", fora);
}

}  // namespace

std::optional<double> PesoFVD(double v) {
  // Written as a negated test so that NaN is refused along with zero and negative values.
  if (!(v > 0)) return std::nullopt;
  const double r = ProximoFVD(v);
  // The limit is tested on the unrounded value: 3250.5 becomes 3250 and then 3.25, while 1000 is
  // not above the limit and stays 1000.
  return v > 1000 ? r / 1000 : r;
}

std::optional<double> AlturaFVD(double v) {
  // The range is tested before the rounding, so 24.6 is refused although it would round to 25.
  if (!(v >= 25 && v <= 250)) return std::nullopt;
  return ProximoFVD(v);
}

std::optional<int64_t> PressaoFVD(double v) {
  if (!(v > 0 && v <= 999)) return std::nullopt;
  // Halves go to the even neighbour: 120.5 gives 120 and 121.5 gives 122.
  return static_cast<int64_t>(ProximoFVD(v));
}

std::optional<double> TemperaturaFVD(double v) {
  if (!(v > 0 && v <= 50)) return std::nullopt;
  // std::round takes a half away from zero, unlike ProximoFVD: 36.25 becomes 362.5, then 363, and
  // is sent as 36.3.
  return std::round(v * 10) / 10;
}

std::optional<int64_t> GlicemiaFVD(double v) {
  if (!(v > 0 && v <= 800)) return std::nullopt;
  return static_cast<int64_t>(ProximoFVD(v));
}

int64_t TipoGlicemiaFVD(std::string_view tipo) {
  const std::string t = Trim(std::string(tipo));
  // The comparison is case-sensitive after the trim, so "j" and a blank both give 3.
  return t == "J" ? 0 : t == "P" ? 1 : t == "R" ? 2 : 3;
}

std::vector<int64_t> MotivosFVD(const TLeitorAtendimentoESUS& c, int64_t desfecho) {
  std::vector<int64_t> r;
  // Outcomes 0 and 1 go on to the flags; from 2 on the flags are not even read.
  if (desfecho >= 2) return r;
  for (const MotivoFVD& m : kMotivosFVD)
    if (c.S(m.coluna)) r.push_back(m.codigo);
  return r;
}

std::vector<int64_t> MotivosFVT(const TLeitorAtendimentoESUS& c, int64_t desfecho) {
  std::vector<int64_t> r;
  if (desfecho >= 2) return r;
  if (c.S("FLG_OUTRO")) r.push_back(28);
  // The property is compared as the raw text "01". A blank property therefore gives no 29,
  // whatever the flag says.
  if (c.S("FLG_PERIODICA") && c.Bruto("FLG_TIPO_IMOVEL") == "01") r.push_back(29);
  // The same codes 34 to 37 close the home visit's table, but here they are read from columns with
  // other names.
  const MotivoFVD vetoriais[] = {
      {"FLG_AC_EDUCATIVA", 34}, {"FLG_IM_FOCO", 35}, {"FLG_AC_MECANICA", 36}, {"FLG_TT_FOCAL", 37}};
  for (const MotivoFVD& m : vetoriais)
    if (c.S(m.coluna)) r.push_back(m.codigo);
  return r;
}

void PreencheVisitaDomiciliar(TNoESUS envelope, const TLinhaAtendimentoESUS& linha, const TUnidadeAtendimentoESUS& unidade,
                              bool prefereCPF) {
  const TLeitorAtendimentoESUS c{linha};
  // What cannot be converted leaves the sheet out before anything is written.
  const TDateTime data = DataVisitaFVD(linha);
  const TDateTime nascimento = c.Nascimento();
  const int64_t turno = TurnoFVD(c);
  // A patient code 1234 is sent as "1001234". The sum is made here, ahead of the first write,
  // because Inteiro may throw.
  const int64_t prontuario = c.Inteiro("NMATRICULA") + 1000000;
  const int64_t desfecho = CodigoOuFVD(c, "ESUS_VD_DESFECHO", 1);
  const int64_t imovel = CodigoOuFVD(c, "FLG_VD_TIPO_IMOVEL", 1);
  const int64_t ficha = c.Inteiro("NFICHA");

  // The envelope changes from this line on, so a new conversion that can fail belongs above it.
  TNoESUS v = VisitaFVD(envelope, c, ficha, data, unidade, "FDVD");
  v.SetInt64("turno", turno);
  v.SetTexto("numProntuario", std::to_string(prontuario));
  // No document at all writes neither element: an empty one is refused.
  DocumentoCidadaoESUS(v, c, prefereCPF, false);
  v.SetInt64("dtNascimento", DataESUS(nascimento));
  // Only the exact text "M" gives 0; a blank or any other value gives 1.
  v.SetInt64("sexo", c.Bruto("SEXO") == "M" ? 0 : 1);
  v.SetLogico("statusVisitaCompartilhadaOutroProfissional", c("ESUS_VD_COMPART") == "S");
  // With no reasons the loop does not run and the motivosVisita list is not asked for.
  for (int64_t m : MotivosFVD(c, desfecho)) v.Lista("motivosVisita").AddInt64(m);
  v.SetInt64("desfecho", desfecho);
  MicroAreaFVD(v, c, "FLG_VD_MICROAREA");
  v.SetInt64("tipoDeImovel", imovel);
  if (auto x = PesoFVD(linha.Numero("PESO"))) v.SetDecimal("pesoAcompanhamentoNutricional", *x);
  if (auto x = AlturaFVD(linha.Numero("ESTATURA"))) v.SetDecimal("alturaAcompanhamentoNutricional", *x);
  if (auto x = PressaoFVD(linha.Numero("PRESSAO1"))) v.SetInt64("pressaoSistolica", *x);
  if (auto x = PressaoFVD(linha.Numero("PRESSAO2"))) v.SetInt64("pressaoDiastolica", *x);
  if (auto x = TemperaturaFVD(linha.Numero("TEMPERATURA"))) v.SetDecimal("temperatura", *x);
  // The type goes out only together with an accepted glycaemia value; on its own it is dropped.
  if (auto x = GlicemiaFVD(linha.Numero("GLICEMIA_CAPILAR"))) {
    v.SetInt64("glicemia", *x);
    v.SetInt64("tipoGlicemia", TipoGlicemiaFVD(c.Bruto("GLICEMIA_TIPO")));
  }
}

void PreencheVisitaTerritorial(TNoESUS envelope, const TLinhaAtendimentoESUS& linha,
                               const TUnidadeAtendimentoESUS& unidade) {
  const TLeitorAtendimentoESUS c{linha};
  const TDateTime data = DataVisitaFVD(linha);
  const int64_t turno = TurnoFVD(c);
  const int64_t desfecho = CodigoOuFVD(c, "FLG_DESFECHO", 1);
  // A blank property gives 2 here, where the home visit takes 1.
  const int64_t imovel = CodigoOuFVD(c, "FLG_TIPO_IMOVEL", 2);
  const int64_t ficha = c.Inteiro("NFICHA");

  TNoESUS v = VisitaFVD(envelope, c, ficha, data, unidade, "FDVT");
  v.SetInt64("turno", turno);
  v.SetLogico("statusVisitaCompartilhadaOutroProfissional", c("FLG_COMPARTILHADO") == "S");
  for (int64_t m : MotivosFVT(c, desfecho)) v.Lista("motivosVisita").AddInt64(m);
  v.SetInt64("desfecho", desfecho);
  // Out of the area by the micro-area alone (FLG_FORA is not read).
  MicroAreaFVD(v, c, "MICROAREA");
  v.SetInt64("tipoDeImovel", imovel);
}

}  // namespace vel::esus
