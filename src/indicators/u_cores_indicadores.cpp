/*
 * Chooses the background of a grid cell from the row being drawn, by separate rules for the master
 * and the detail grid. Both read the row through TLinhaCor, so the same rules run over a live
 * dataset record or over a map of texts. The master colour comes from a table indexed by the
 * indicator number, the detail colour from a switch that weighs whether the sheet counts against
 * whether it has an export date. Nothing is kept between calls: the week and semester limits come
 * in from the caller.
 */
#include "indicators/u_cores_indicadores.h"

#include <initializer_list>
#include <utility>

#include "data/utf8.h"
#include "frame/u_listas_indicadores.h"
#include "platform/db/dataset.h"
#include "platform/core/variant.h"
#include "platform/text/format.h"

namespace vel {

namespace {

struct TCorColuna {
  const char* Campo;
  TColor Cor;
};
struct TCorOrigem {
  char Letra;
  TColor Cor;
};

// Per indicator: the count columns (their own background) and the colours of the
// row's source letter.
struct TCoresMestre {
  std::initializer_list<TCorColuna> Contagens;
  std::initializer_list<TCorOrigem> Origens;
};

constexpr std::initializer_list<TCorColuna> kContagensGestantes = {{"QTD_CONSULTAS", clAzulCeu},
                                                                   {"QTD_ANTES_20", clVerdeDinheiro},
                                                                   {"QTD_SIFILIS", clVerdeDinheiro},
                                                                   {"QTD_HIV", clVerdeDinheiro},
                                                                   {"QTD_ODONTOLOGICAS", clVerdeDinheiro}};
constexpr std::initializer_list<TCorOrigem> kOrigensGestantes = {{'F', clLavanda}, {'E', clRosa}, {'L', clLaranja}};

// The position is the indicator number minus one, so the order of the entries matters. A count
// column listed with clNone is not the same as one left out: FLG_3D_HEXA stays unpainted, whereas
// an unlisted column would take the colour of the row's source letter.
const TCoresMestre kCoresMestre[] = {
    {kContagensGestantes, kOrigensGestantes},
    {kContagensGestantes, kOrigensGestantes},
    {kContagensGestantes, kOrigensGestantes},
    {{{"QTD_CITOPATOLOGICOS", clVerdeDinheiro}}, {{'V', clLavanda}, {'A', clLaranja}}},
    {{{"FLG_3D_PENTA", clVerdeDinheiro},
      {"FLG_3D_POLIO", clAzulCeu},
      {"FLG_3D_HEXA", clNone},
      {"FLG_3D_ACE", clNone},
      {"FLG_3D_HB", clNone}},
     {{'V', clLavanda}, {'A', clLaranja}}},
    {{{"QTD_AFERICOES_SEMESTRE1", clAzulCeu}, {"QTD_AFERICOES_SEMESTRE2", clVerdeDinheiro}, {"QTD_CONSULTAS", clNone}},
     {{'F', clLaranja}}},
    {{{"QTD_SOLICITACOES", clVerdeDinheiro}, {"QTD_CONSULTAS", clNone}}, {{'F', clLaranja}}},
};

bool Preenchido(const TLinhaCor& l, std::string_view campo) { return !Trim(l.Texto(campo)).empty(); }
bool Sim(const TLinhaCor& l, std::string_view campo) { return Trim(l.Texto(campo)) == "S"; }
// The quotes around the value make a code match only as a whole item: W7 is searched as 'W7' and
// is not found inside 'W78'. The value is upper-cased but the list is compared as it stands.
bool NaLista(const TLinhaCor& l, std::string_view campo, const char* lista) {
  const std::string v = UpperCase(Trim(l.Texto(campo)));
  return !v.empty() && std::string_view(lista).find("'" + v + "'") != std::string_view::npos;
}
bool Uma(std::string_view coluna, std::initializer_list<std::string_view> colunas) {
  for (std::string_view c : colunas)
    if (c == coluna) return true;
  return false;
}
// Counted sheets: their colour when exported, yellow when not.
TColor Exportada(bool exportada, TColor cor) { return exportada ? cor : clYellow; }

TColor CorGestacao(const TLinhaCor& l, const TLimitesCor& limites, bool exportada) {
  if (!Preenchido(l, "ESUS_DUM") || !Preenchido(l, "ESUS_SEM_GESTACAO")) return clCinzaClaro;
  const bool gestacao =
      NaLista(l, "CD_SIA", CIAP_GESTACAO) || NaLista(l, "CD_CID", CID_GESTACAO) || Sim(l, "FLG_PROB_PRENATAL");
  if (!gestacao) return clCinzaClaro;
  int64_t semanas = 0;
  if (!TryStrToInt64(Trim(l.Texto("ESUS_SEM_GESTACAO")), semanas)) return clCinzaClaro;
  // The comparison is strict: with a limit of 13, week 12 is green and week 13 is blue. An
  // unexported sheet is yellow in both cases.
  return Exportada(exportada, semanas < limites.Semanas ? clVerdeDinheiro : clAzulCeu);
}

TColor CorVacina(const TLinhaCor& l, bool exportada) {
  // The dose is compared as text, so "03" would be grey like any other dose.
  if (Trim(l.Texto("CD_DOSE")) != "3") return clCinzaClaro;
  const std::string v = Trim(l.Texto("CD_VACINA"));
  if (v == "22" || v == "42") return Exportada(exportada, clAzulCeu);
  if (v == "43") return Exportada(exportada, clVerdeDinheiro);
  if (v == "9" || v == "29") return Exportada(exportada, clCreme);
  return clCinzaClaro;
}

}  // namespace

std::string TLinhaDataSet::Texto(std::string_view Campo) const {
  TField* f = ds_.FindField(Campo);
  return f ? f->AsString() : std::string();
}

double TLinhaDataSet::Data(std::string_view Campo) const {
  TField* f = ds_.FindField(Campo);
  return f && !f->IsNull() ? f->AsDateTime() : 0;
}

std::string TLinhaMapa::Texto(std::string_view Campo) const {
  // The map's transparent comparator lets find take the view without building a string.
  auto it = v_.find(Campo);
  return it == v_.end() ? std::string() : it->second;
}

double TLinhaMapa::Data(std::string_view Campo) const {
  TDateTime d = 0;
  return TryStrToDate(Trim(Texto(Campo)), d) ? d : 0;
}

// Used with a strict comparison: week 12 is the last early one from 2022 on, week 20 before that.
int SemanasIndicador(int Ano) { return Ano >= 2022 ? 13 : 21; }

// The order of the tests is the priority. The numerator flag and the count columns keep their
// colours whatever the source, and a missing export date turns only its own cell yellow; with a
// date, that cell falls through to the source colour like the name.
TColor CorMestre(int Indicador, std::string_view Coluna, const TLinhaCor& Linha) {
  if (Indicador < 1 || Indicador > 7) return clNone;
  if (Coluna == "FLG_OK") return Trim(Linha.Texto("FLG_OK")) == "SIM" ? clGreen : clRed;
  const TCoresMestre& t = kCoresMestre[Indicador - 1];
  for (const TCorColuna& c : t.Contagens)
    if (Coluna == c.Campo) return c.Cor;
  if (Coluna == "ESUS_DT_ENVIO" && !Preenchido(Linha, "ESUS_DT_ENVIO")) return clYellow;
  const std::string origem = Trim(Linha.Texto("ORIGEM"));
  for (const TCorOrigem& o : t.Origens)
    if (origem.size() == 1 && origem[0] == o.Letra) return o.Cor;
  return clAmareloInfo;
}

// Indicators 1 to 5 ignore Coluna, so a sheet's whole line has one colour; 6 and 7 decide cell by
// cell.
TColor CorDetalhe(int Indicador, std::string_view Coluna, const TLinhaCor& l, const TLimitesCor& Limites) {
  const bool exportada = Preenchido(l, Indicador == 4 ? "DATA2" : "DATA1");
  switch (Indicador) {
    case 1: return CorGestacao(l, Limites, exportada);
    case 2: {
      const bool conta = Sim(l, "ESUS_A_HIV") || Sim(l, "FAI_P_TRHIV") || Sim(l, "ESUS_A_SIFILIS") ||
                         Sim(l, "FAI_P_TRSIFILI") || Preenchido(l, "PROC_A_SIFILIS") || Preenchido(l, "PROC_A_HIV");
      return conta ? Exportada(exportada, clVerdeDinheiro) : clCinzaClaro;
    }
    case 3: return Sim(l, "FLG_ESUS") ? Exportada(exportada, clVerdeDinheiro) : clCinzaClaro;
    case 4: {
      const bool coleta = Sim(l, "FAI_P_EXAMCOLO") || Trim(l.Texto("CD_PROCED")) == "0201020033";
      return coleta ? Exportada(exportada, clVerdeDinheiro) : clCinzaClaro;
    }
    case 5: return CorVacina(l, exportada);
    case 6:
      // Here the missing export date wins over everything, while in 1 to 5 a sheet that does not
      // count is grey even when unexported.
      if (!exportada) return clYellow;
      if (Coluna == "CD_PROCED") {
        if (!Preenchido(l, "CD_PROCED")) return clNone;
        const double data = l.Data("DATA");
        // Both limits are inclusive; a date strictly between them leaves the cell unpainted.
        if (data <= Limites.Semestre1) return clAzulCeu;
        if (data >= Limites.Semestre2) return clVerdeDinheiro;
        return clNone;
      }
      if (Uma(Coluna, {"FLG_PROB_HIPERTENSAO", "CD_CIAP", "CD_CID"}))
        return Sim(l, "FLG_PROB_HIPERTENSAO") || Preenchido(l, "CD_CIAP") || Preenchido(l, "CD_CID") ? clAzulCeu : clNone;
      return clCinzaClaro;
    case 7:
      if (!exportada) return clYellow;
      // This cell needs both the procedure and the request mark, while the ESUS_S_HEMOGLOB cell
      // below is satisfied by either.
      if (Coluna == "CD_PROCED") return Preenchido(l, "CD_PROCED") && Sim(l, "ESUS_S_HEMOGLOB") ? clVerdeDinheiro : clNone;
      if (Coluna == "ESUS_S_HEMOGLOB")
        return Preenchido(l, "CD_PROCED") || Sim(l, "ESUS_S_HEMOGLOB") ? clVerdeDinheiro : clNone;
      if (Uma(Coluna, {"FLG_PROB_DIABETES", "CD_CIAP", "CD_CID"}))
        return Sim(l, "FLG_PROB_DIABETES") || Preenchido(l, "CD_CIAP") || Preenchido(l, "CD_CID") ? clAzulCeu : clNone;
      return clCinzaClaro;
    default: return clNone;
  }
}

}  // namespace vel
