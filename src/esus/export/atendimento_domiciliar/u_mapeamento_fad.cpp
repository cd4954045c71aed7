/*
 * Turns one home-care sheet into a master record holding a single attendance. The values that can
 * fail to convert are read first, then the record is written from top to bottom. Flag columns
 * become condition numbers or procedure codes through two constant tables, and the attendance type
 * decides whether those parts are written at all.
 */
#include "esus/export/atendimento_domiciliar/u_mapeamento_fad.h"

#include <cerrno>
#include <cstdlib>

#include "esus/export/u_dadotransporte.h"
#include "platform/core/errors.h"

namespace vel::esus {

namespace {

// The position is the code: the first column is condition 1 and the last is 24. Inserting or
// reordering names would change the codes of those that follow.
constexpr std::string_view kCondicoesFAD[] = {
    "FLG_AD_COND_ACAMAD", "FLG_AD_COND_DOMICI", "FLG_AD_COND_ULCERA", "FLG_AD_COND_NUTRIC", "FLG_AD_COND_SNG",
    "FLG_AD_COND_SNE",    "FLG_AD_COND_GASTRO", "FLG_AD_COND_COLOST", "FLG_AD_COND_CISTOS", "FLG_AD_COND_SVD",
    "FLG_AD_COND_PREOPE", "FLG_AD_COND_POSOPE", "FLG_AD_COND_ORTESE", "FLG_AD_COND_REABIL", "FLG_AD_COND_ONCOLO",
    "FLG_AD_COND_NONCOL", "FLG_AD_COND_OXIGEN", "FLG_AD_COND_TRAQUE", "FLG_AD_COND_ASPIRA", "FLG_AD_COND_CPAP",
    "FLG_AD_COND_BIPAP",  "FLG_AD_COND_DIALIS", "FLG_AD_COND_PARACE", "FLG_AD_COND_PARENT",
};

// Unlike the conditions, each procedure carries its code, so the order of rows only sets the order
// of output. Codes are text, which keeps their leading zero.
struct ProcedimentoFlagFAD {
  std::string_view coluna, codigo;
};
constexpr ProcedimentoFlagFAD kProcedimentosFAD[] = {
    {"FLG_AD_PROC_COMUNI", "0301070024"}, {"FLG_AD_PROC_ANTIBI", "0301050082"}, {"FLG_AD_PROC_NEUROP", "0301070075"},
    {"FLG_AD_PROC_RESPIR", "0302040021"}, {"FLG_AD_PROC_OBITO", "0301050090"},  {"FLG_AD_PROC_MULTIP", "0301070067"},
    {"FLG_AD_PROC_CVA", "0301100047"},    {"FLG_AD_PROC_CVD", "0301100055"},    {"FLG_AD_PROC_COLETA", "0201020041"},
    {"FLG_AD_PROC_ESTOMA", "0301100063"}, {"FLG_AD_PROC_TRAQUE", "0301100071"}, {"FLG_AD_PROC_ENEMA", "0301100098"},
    {"FLG_AD_PROC_OXIGEN", "0301100144"}, {"FLG_AD_PROC_PONTOS", "0301100152"}, {"FLG_AD_PROC_SONDA", "0301100179"},
    {"FLG_AD_PROC_RORAL", "0301100187"},  {"FLG_AD_PROC_RPAREN", "0301050120"}, {"FLG_AD_PROC_FONOAU", "0301070113"},
    {"FLG_AD_PROC_TRAUMA", "0308010019"}, {"FLG_AD_PROC_REABIL", "0303190019"},
};

// A coded column that falls back when it is blank or not a whole number.
int64_t CodigoOu(const TLeitorAtendimentoESUS& c, std::string_view coluna, int64_t padrao) {
  const std::string t = c(coluna);
  if (t.empty()) return padrao;
  char* fim = nullptr;
  // strtoll sets errno on overflow but does not clear it on success, so an old ERANGE would
  // otherwise reject a good number.
  errno = 0;
  const long long v = std::strtoll(t.c_str(), &fim, 10);
  // The whole text must be digits after an optional sign: "3" gives 3, while "3A" or a number too
  // large for the type gives the fallback.
  return *fim != '\0' || errno == ERANGE ? padrao : v;
}

}  // namespace

// With only FLG_AD_COND_SNG and FLG_AD_COND_CPAP marked, the result is 5 and 20.
std::vector<int64_t> CondicoesFAD(const TLeitorAtendimentoESUS& c) {
  std::vector<int64_t> r;
  for (size_t i = 0; i < std::size(kCondicoesFAD); ++i)
    if (c.S(kCondicoesFAD[i])) r.push_back(static_cast<int64_t>(i) + 1);
  return r;
}

std::vector<std::string> ProcedimentosFlagFAD(const TLeitorAtendimentoESUS& c) {
  std::vector<std::string> r;
  for (const ProcedimentoFlagFAD& p : kProcedimentosFAD)
    if (c.S(p.coluna)) r.emplace_back(p.codigo);
  return r;
}

void PreencheAtendimentoDomiciliar(TNoESUS envelope, const TLinhaAtendimentoESUS& linha,
                                   const TUnidadeAtendimentoESUS& unidade, bool prefereCPF,
                                   const std::vector<std::string>& procedimentos) {
  const TLeitorAtendimentoESUS c{linha};
  // What cannot be converted leaves the sheet out before anything is written.
  const int64_t turno = TurnoAtendimentoESUS(c.Bruto("HORA"));
  const TDateTime nascimento = c.Nascimento();
  const int64_t local = c.Local();
  // Type 9 switches off the modality, the conditions and the procedures.
  const bool completo = c("FLG_AD_TIPO") != "9";
  // Kept as a flag of its own so that a sheet without a modality omits the element instead of
  // writing 0.
  const bool modalidade = completo && !c.Vazio("ESUS_MODALIDADE_AD");
  // Converted only when it will be written, so a malformed modality on a type 9 sheet does not
  // hold the sheet back.
  const int64_t valorModalidade = modalidade ? c.Inteiro("ESUS_MODALIDADE_AD") : 0;
  const int64_t ficha = c.Inteiro("NFICHA");

  TNoESUS f = envelope.Lista("fichaAtendimentoDomiciliarMaster").Add();
  f.SetTexto("uuidFicha", UuidAtendimentoESUS(unidade.CNES, ficha, unidade.Unidade, "FDAD"));
  f.SetInteiro("tpCdsOrigem", 3);
  CabecalhoAtendimentoESUS(f.Filho("headerTransport"), linha, unidade);

  TNoESUS a = f.Lista("atendimentosDomiciliares").Add();
  a.SetInt64("turno", turno);
  // No document at all writes neither element: an empty one is refused.
  DocumentoCidadaoESUS(a, c, prefereCPF, false);
  a.SetInt64("dataNascimento", DataESUS(nascimento));
  a.SetInt64("sexo", c.Bruto("SEXO") == "M" ? 0 : 1);
  a.SetInt64("localAtendimento", local);
  if (modalidade) a.SetInt64("atencaoDomiciliarModalidade", valorModalidade);
  // A blank or non-numeric type goes out as 8. As it is not the text "9", such a sheet also keeps
  // its conditions and procedures.
  a.SetInt64("tipoAtendimento", CodigoOu(c, "FLG_AD_TIPO", 8));
  // The list is asked for inside the loop, so a sheet with no condition marked never requests it.
  if (completo)
    for (int64_t v : CondicoesFAD(c)) a.Lista("condicoesAvaliadas").AddInt64(v);
  if (std::string cid = c("CD_CID"); !cid.empty()) {
    // The code goes out without its dot: "E11.9" becomes "E119".
    if (const size_t p = cid.find('.'); p != std::string::npos) cid.erase(p, 1);
    a.SetTexto("cid", cid);
  }
  // CD_SIA is the alias that the window's ColunasCalculadas adds to the query; without it there
  // would be no such column to read here.
  if (!c.Vazio("CD_SIA")) a.SetTexto("ciap", c("CD_SIA"));
  if (completo) {
    // Flagged procedures come first, then the sheet's own, both in the same list.
    for (const std::string& p : ProcedimentosFlagFAD(c)) a.Lista("procedimentos").AddTexto(p);
    for (const std::string& p : procedimentos) a.Lista("procedimentos").AddTexto(p);
  }
  // Written for type 9 as well; a blank or non-numeric outcome goes out as 1.
  a.SetInt64("condutaDesfecho", CodigoOu(c, "FLG_AD_CONDUTA", 1));
}

}  // namespace vel::esus
