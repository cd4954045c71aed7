/*
 * Holds the age limits, the gestational age, the column lists and the history query of the
 * embracement screen as functions that keep no changing state. ColunasBloco is the base for the
 * recording blocks: ColunasLimpaBloco extends a copy of it, and ColunaOrigemBloco maps a name from
 * it to the column to read in a row of SQLHistoricoAcolhimento.
 */
#include "reception/embracement/u_regras_acolhimento.h"

#include <cmath>

#include "model/u_sql_comum.h"

namespace vel {

int AnosAcolhimento(TDateTime Nascimento, TDateTime Data) {
  // The floors drop the time of day, so only whole days count. 6940 days / 365.25 is just over 19
  // and gives 19; 6939 days stays just under and gives 18, which still shows the growth chart.
  return static_cast<int>(std::trunc((std::floor(Data) - std::floor(Nascimento)) / 365.25));
}

bool GestanteVisivel(const std::string& Sexo, int Anos) { return Sexo == "F" && Anos >= 10 && Anos <= 55; }

bool GraficoVisivel(int Idade) { return Idade < 19; }

// The cast covers the difference alone, so the division by 7 is between integers: 69 days give 9
// weeks, 70 give 10.
int SemanasGestacao(TDateTime Dum, TDateTime Data) { return static_cast<int>(std::floor(Data) - std::floor(Dum)) / 7; }

const std::vector<std::string>& ColunasBloco(int Bloco) {
  static const std::vector<std::string> b1{"CD_MEDICO_TRIAGEM", "CD_ESPEC_TRIAGEM", "CD_SIA_S", "RECEITA"};
  static const std::vector<std::string> b2{"PESO",
                                           "ESTATURA",
                                           "IMC",
                                           "CINTURA",
                                           "QUADRIL",
                                           "TEMPERATURA",
                                           "PRESSAO1",
                                           "PRESSAO2",
                                           "BPM",
                                           "RPM",
                                           "FLG_GESTANTE",
                                           "PER_ENCEFALICO",
                                           "GLICEMIA_CAPILAR",
                                           "GLICEMIA_TIPO",
                                           "SATURACAO",
                                           "HEMOGLOBINA_GLIC",
                                           "ALERGIA",
                                           "CD_GESTACAO",
                                           "DT_ULTIMA_MENSTRUACAO",
                                           "IDADE_GESTACIONAL",
                                           "ALT_UTERINA",
                                           "BPM_FETO",
                                           "APRESENTACAO",
                                           "EDEMA",
                                           "MAMAS",
                                           "DOR_10",
                                           "SANG_VAGINAL",
                                           "CONT_UTERINA",
                                           "PERD_LIQUIDO",
                                           "MF_FETO"};
  static const std::vector<std::string> b3{"CONDUTA_TRIAGEM", "CD_RISCO"};
  static const std::vector<std::string> nenhum;
  switch (Bloco) {
    case 1: return b1;
    case 2: return b2;
    case 3: return b3;
    // An unknown block gets an empty list, so loops over its columns do nothing.
    default: return nenhum;
  }
}

std::vector<std::string> ColunasLimpaBloco(int Bloco) {
  // Copies the static list, so the column added below never reaches the callers of ColunasBloco.
  std::vector<std::string> c = ColunasBloco(Bloco);
  if (Bloco == 2) c.push_back("PER_TORAXICO");
  return c;
}

std::string ColunaOrigemBloco(int Bloco, const std::string& Coluna) {
  if (Bloco == 1) {
    if (Coluna == "CD_MEDICO_TRIAGEM") return "CD_MEDICO";
    if (Coluna == "CD_ESPEC_TRIAGEM") return "CD_ESPEC";
    // CD_SIA is not taken from the sheet itself but from the CADCIAP join in
    // SQLHistoricoAcolhimento.
    if (Coluna == "CD_SIA_S") return "CD_SIA";
  }
  return Coluna;
}

std::string SQLHistoricoAcolhimento(bool SomenteMeus) {
  // The unit and the number are negated together, so a sheet with the same number in another unit
  // stays in the history. The LEFT JOIN keeps sheets without a reason code.
  return "SELECT F.*, C.CD_SIA FROM FICHAATENDIMENTO F LEFT JOIN CADCIAP C ON C.CD_CIAP = F.CD_CIAP_S "
         "WHERE (F.NMATRICULA = :NMATRICULA) AND (F.POSCONSULTA = 'S') AND NOT (F.CD_UNIDADE = :CD_UNIDADE AND "
         "F.NFICHA = :NFICHA) AND " +
         sql::PortaoEspec("F.CD_ESPEC") + (SomenteMeus ? " AND (F.CD_MEDICO = :CD_MEDICO)" : "") +
         " ORDER BY F.DATA, F.HORA, F.NFICHA";
}

}  // namespace vel
