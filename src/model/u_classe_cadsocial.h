// TCadsocial: the municipal patient register (table CADSOCIAL, key NMATRICULA).
//
// Variants (parameters in brackets):
//   0  base: every column with the joined names (the registration screen appends
//      its own duplicate checks)      1  empty structure     2  one patient [NMATRICULA]
//   3  name search [NOME: a LIKE pattern]     4  floating patients
//   5  number of patients placed in a territory
//   6  same phonetic key [NOME_FONETICO]
//   7  probable duplicates [NOME_FONETICO pattern, DATANASCIMENTO, MAE pattern]
//   8  another patient with the milk-programme order number [NMATRICULA, NR_ORDEM]
//   9  search list on alias C / CC, the caller appends WHERE and order [CD_UNIDADE_CADASTRO]
//   10 registration form, card and history prints with the family's head
//      [NMATRICULA1, NMATRICULA2, CD_UNIDADE]
//   11 by national card [NCARTAO]      12 by CPF [CPF]
//   13 phonetic search [NOME_FONETICO: a LIKE pattern of phonetic keys]
//   14 labels of a range [NMATRICULA1, NMATRICULA2, CD_UNIDADE]
//   15 household print: the patient with the household [NMATRICULA]
//   16 active members of a family [SEGMENTO, AREA, MICROAREA, FAMILIA]
//   17 a passenger's data [NMATRICULA, CD_UNIDADE_PRONTUARIO]
//   18 labels, open form: 14 without WHERE and order [CD_UNIDADE]
//   19 search list of the patients registered in a unit [CD_UNIDADE_CADASTRO]
//   20 every column with the names and the S/N condition columns [NMATRICULA]
//   21 another patient with the CPF [NMATRICULA, CPF]
//   22 another patient with the card [NMATRICULA, NCARTAO]
//   23 the patient's plan [NMATRICULA]  24 essentials [NMATRICULA]
//   25 summary of the waiting lists [NMATRICULA, CD_UNIDADE]
//   26 summary of the consultation screens [NMATRICULA]
//   27 cards of a list: 10 without its range and order (the caller appends both) [CD_UNIDADE]
// Search patterns are parameters, never text appended to the query; the phonetic
// searches compare NOME_FONETICO only. Ages (IDADE) are whole years by the calendar.
//
// Column names repeated in one result: variant 15 returns the household's columns
// after the patient's, so the household's copies of the shared names come as
// SEGMENTO_1, AREA_1, MICROAREA_1, FAMILIA_1, CD_LOGRADOURO_1, ENDERECO_1,
// NUMERO_1, COMPLEMENTO_1, CD_BAIRRO_1, CEP_1, CD_MUNICIPIO_1, FONE_1, FONE2_1.
#pragma once

#include "data/u_classe_base.h"

namespace vel {

struct TCadsocial_T final : TClasse_Base {
  std::string Get_SQL(int TipoSQL) const override;

 protected:
  TCampos Campos() const override;
  TNomes Chave() const override;
  TNomes SemFlag() const override;
};
inline constexpr TCadsocial_T TCadsocial;

}  // namespace vel
