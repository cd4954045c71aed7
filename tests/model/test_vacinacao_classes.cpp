// The vaccination and national immunisation table classes: which kinds have a
// text, the field rules and provider flags they give, and the rows the kinds with
// conditions return (card positions of any length, the two sources of a history,
// the network's routine and campaign doses, the active national rows).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/u_classe_base.h"
#include "model/u_classe_arquivos_previne.h"
#include "model/u_classe_cadvacina.h"
#include "model/u_classe_cadvacina_doses.h"
#include "model/u_classe_cadvacina_grupo.h"
#include "model/u_classe_cadvacina_lote.h"
#include "model/u_classe_coletiva.h"
#include "model/u_classe_fichaatendimento_apac.h"
#include "model/u_classe_fichaatendimento_vacina.h"
#include "model/u_classe_pni_adm_via_local.h"
#include "model/u_classe_pni_faixa.h"
#include "model/u_classe_pni_lote.h"
#include "model/u_classe_pni_movimento.h"
#include "model/u_classe_pni_grupo.h"
#include "model/u_classe_pni_vacina.h"
#include "model/u_classe_pni_vacina_dose.h"
#include "model/u_classe_pni_vacina_dose_estrategia.h"
#include "model/u_classe_vacina.h"
#include "model/u_classe_vacina_campanha.h"
#include "platform/db/params.h"
#include "sessao_teste.h"
#include "support/test_databases.h"

using namespace vel;
using namespace vel::test;

namespace {

// One row of the table the first test walks. The list of kinds has to be complete, since a number
// left out of it is asserted to give an empty text; nome serves the failure messages alone.
struct ClasseVacinacao {
  const char* nome;
  // Points at one of the global class objects, which outlive the static table, so nothing here
  // owns or frees it.
  const TClasse_Base* classe;
  std::vector<int> tipos;  // the kinds with a text
};

// Built on the first call and shared by reference afterwards. A kind added to or taken from a
// class must be changed here too. The gaps are part of the check: TFichaatendimento_vacina has no
// 6, and TPni_faixa stops at 4 with no 9, so those numbers must stay without a text.
const std::vector<ClasseVacinacao>& ClassesVacinacao() {
  static const std::vector<ClasseVacinacao> c = {
      {"TFichaatendimento_vacina", &TFichaatendimento_vacina, {0, 1, 2, 3, 4, 5, 7, 8, 9}},
      {"TVacina", &TVacina, {0, 1, 2, 3, 4, 5, 6, 7, 9}},
      {"TCadvacina", &TCadvacina, {0, 1, 2, 3, 4, 5, 6, 7, 9}},
      {"TCadvacina_doses", &TCadvacina_doses, {0, 1, 2, 3, 4, 9}},
      {"TCadvacina_lote", &TCadvacina_lote, {0, 1, 2, 3, 4, 5, 9}},
      {"TCadvacina_grupo", &TCadvacina_grupo, {0, 1, 2, 3, 9}},
      {"TVacina_campanha", &TVacina_campanha, {0, 1, 2, 3, 9}},
      {"TPni_grupo", &TPni_grupo, {0, 1, 2, 3, 9}},
      {"TPni_vacina", &TPni_vacina, {0, 1, 2, 3, 9}},
      {"TPni_vacina_dose", &TPni_vacina_dose, {0, 1, 2, 3, 9}},
      {"TPni_vacina_dose_estrategia", &TPni_vacina_dose_estrategia, {0, 1, 2, 3, 4, 9}},
      {"TPni_faixa", &TPni_faixa, {0, 1, 2, 3, 4}},
      {"TPni_lote", &TPni_lote, {0, 1, 2, 3, 4, 9}},
      {"TPni_adm_via_local", &TPni_adm_via_local, {0, 1, 2, 9}},
      {"TPni_movimento", &TPni_movimento, {0, 1, 2, 3, 9}},
      {"TColetiva", &TColetiva, {0, 1, 2, 9}},
      {"TArquivos_previne", &TArquivos_previne, {0, 1, 2, 3, 9}},
      {"TFichaatendimento_apac", &TFichaatendimento_apac, {0, 1, 2, 9}},
  };
  return c;
}

// The parameter list may be left out, which lets a kind with conditions be opened just to reach
// its columns, as the field rules test does.
std::unique_ptr<TClientDataSet> AbreVacinacao(Leitura& dm, const std::string& sql,
                                              std::initializer_list<std::pair<const char*, Variant>> ps = {}) {
  return dm.Abre(sql, ps);
}

// Turns a dataset into one string a row, the chosen columns joined by a bar, so that a whole
// result compares with a plain list in a single assertion. A null is written as "-", which keeps
// it apart from an empty text: the history's dose without a number reads "V|503|14|-|-|UBS
// CENTRO".
std::vector<std::string> LinhasVacinacao(TClientDataSet& cds, const std::vector<const char*>& campos) {
  std::vector<std::string> r;
  // Starts from the first record wherever the cursor stood, and keeps the dataset's order, so the
  // comparisons also check the sorting.
  for (cds.First(); !cds.Eof(); cds.Next()) {
    std::string l;
    for (const char* c : campos) {
      // Nulls are asked for before the text is read, because the text alone would not tell a null
      // from an empty value.
      TField& f = cds.FieldByName(c);
      l += (l.empty() ? "" : "|") + (f.IsNull() ? std::string("-") : f.AsString());
    }
    r.push_back(l);
  }
  return r;
}

// Two units' records: vaccines with and without a card order, a long code, doses
// applied here, at another unit and from a sheet, a scheduled one; a sheet with
// routine, campaign and excluded national vaccines; the national rows.
constexpr const char* kFixtureVacinacao =
    "INSERT INTO CADVACINA (CD_VACINA, DE_VACINA, QTD_DOSES, ORDEM_GRUPO) VALUES (12, 'PENTA', 3, NULL);"
    "INSERT INTO CADVACINA (CD_VACINA, DE_VACINA, QTD_DOSES, ORDEM_GRUPO) VALUES (13, 'VIP', 3, 4);"
    "INSERT INTO CADVACINA (CD_VACINA, DE_VACINA, QTD_DOSES, ORDEM_GRUPO) VALUES (14, 'FEBRE AMARELA', 1, NULL);"
    "INSERT INTO CADVACINA (CD_VACINA, DE_VACINA, QTD_DOSES, ORDEM_GRUPO) VALUES (123456, 'COVID-19', 12, NULL);"
    "INSERT INTO CADVACINA_DOSES (CD_VACINA, DOSE, ROTULO, INTERVALO, ATIVO) VALUES (12, 3, '3ª DOSE', 0, 'S');"
    "INSERT INTO CADVACINA_DOSES (CD_VACINA, DOSE, ROTULO, INTERVALO, ATIVO) VALUES (13, 3, '3ª DOSE', 0, 'S');"
    "INSERT INTO CADVACINA_DOSES (CD_VACINA, DOSE, ROTULO, INTERVALO, ATIVO) VALUES (123456, 12, 'REFORÇO', 0, 'N');"
    "INSERT INTO VACINA (CONTROLE, NMATRICULA, CD_UNIDADE, DATA, CD_VACINA, DOSE, FLG_OK) VALUES (501, 3, 2, "
    "'2025-01-10', 12, 3, 'S');"
    "INSERT INTO VACINA (CONTROLE, NMATRICULA, CD_UNIDADE, DATA, CD_VACINA, DOSE, FLG_OK, FLG_FORA) VALUES (502, 3, 2, "
    "'2025-01-11', 13, 3, 'S', 'S');"
    "INSERT INTO VACINA (CONTROLE, NMATRICULA, CD_UNIDADE, DATA, CD_VACINA, DOSE, FLG_OK) VALUES (503, 3, 1, "
    "'2025-01-12', 14, NULL, 'S');"
    "INSERT INTO VACINA (CONTROLE, NMATRICULA, CD_UNIDADE, DATA, CD_VACINA, DOSE, FLG_OK, NFICHA) VALUES (504, 3, 2, "
    "'2025-01-13', 123456, 12, 'S', 97001);"
    "INSERT INTO VACINA (CONTROLE, NMATRICULA, CD_UNIDADE, DATA, CD_VACINA, DOSE, FLG_OK) VALUES (505, 3, 2, "
    "'2025-03-10', 12, 3, 'N');"
    "INSERT INTO FICHAATENDIMENTO (CD_UNIDADE, NFICHA, NMATRICULA, DATA) VALUES (2, 97001, 3, '2025-01-13');"
    "INSERT INTO FICHAATENDIMENTO_ESUS (CD_UNIDADE, NFICHA, FLG_PROB_HANSENISASE) VALUES (2, 97001, 'S');"
    "INSERT INTO FICHAATENDIMENTO_VACINA (CD_UNIDADE, NFICHA, CD_VACINA, CD_ESTRATEGIA, CD_DOSE, DT_VACINA) VALUES "
    "(2, 97001, 15, 1, 8, '2025-01-13');"
    "INSERT INTO FICHAATENDIMENTO_VACINA (CD_UNIDADE, NFICHA, CD_VACINA, CD_ESTRATEGIA, CD_DOSE, DE_LOTE) VALUES "
    "(2, 97001, 9, 1, 1, '000000HB0001');"
    "INSERT INTO FICHAATENDIMENTO_VACINA (CD_UNIDADE, NFICHA, CD_VACINA, CD_ESTRATEGIA, CD_DOSE) VALUES (2, 97001, 9, 5, 2);"
    "INSERT INTO FICHAATENDIMENTO_VACINA (CD_UNIDADE, NFICHA, CD_VACINA, CD_ESTRATEGIA, CD_DOSE) VALUES (2, 97001, 9, 6, 3);"
    "INSERT INTO FICHAATENDIMENTO_VACINA (CD_UNIDADE, NFICHA, CD_VACINA, CD_ESTRATEGIA, CD_DOSE) VALUES (2, 97001, 86, 1, 1);"
    "INSERT INTO PNI_LOTE (CD_VACINA, LOTE, VALIDADE, CD_UNIDADE) VALUES (9, '000000HB0001', '2026-06-30', 2);"
    "INSERT INTO PNI_GRUPO (CD_GRUPO, DE_GRUPO, FLG_ATIVO) VALUES (991, 'AAA SEM MARCA', NULL);"
    "INSERT INTO PNI_GRUPO (CD_GRUPO, DE_GRUPO, FLG_ATIVO) VALUES (992, 'AAB INATIVO', 'N');"
    "INSERT INTO PNI_VACINA (CD_VACINA, DE_VACINA, SG_VACINA, FLG_ATIVO) VALUES (991, 'SEM MARCA', 'AAA', NULL);"
    "INSERT INTO PNI_VACINA (CD_VACINA, DE_VACINA, SG_VACINA, FLG_ATIVO) VALUES (992, 'MINUSCULA', 'aab', 'S');"
    "INSERT INTO PNI_VACINA (CD_VACINA, DE_VACINA, SG_VACINA, FLG_ATIVO) VALUES (993, 'MAIUSCULA', 'AAC', 'S');"
    "INSERT INTO PNI_FAIXA (CD_FAIXA, DE_FAIXA, ANOS_ATE) VALUES ('X1', 'MENORES DE 1 ANO', 1);"
    "INSERT INTO PNI_FAIXA (CD_FAIXA, DE_FAIXA, ANOS_ATE) VALUES ('X2', '1 A 4 ANOS', 4);"
    "INSERT INTO PNI_FAIXA (CD_FAIXA, DE_FAIXA, ANOS_ATE) VALUES ('X9', 'SEM REGRA', 99);"
    "INSERT INTO PNI_VACINA_DOSE_ESTRATEGIA (CD_VACINA, CD_DOSE, CD_ESTRATEGIA, FLG_FAIXA) VALUES (993, 1, 1, 'X1');"
    "INSERT INTO PNI_VACINA_DOSE_ESTRATEGIA (CD_VACINA, CD_DOSE, CD_ESTRATEGIA, FLG_FAIXA) VALUES (993, 1, 1, 'X2');"
    "INSERT INTO PNI_VACINA_DOSE_ESTRATEGIA (CD_VACINA, CD_DOSE, CD_ESTRATEGIA, FLG_FAIXA) VALUES (993, 2, 8, 'X1');"
    "INSERT INTO PNI_VACINA_DOSE_ESTRATEGIA (CD_VACINA, CD_DOSE, CD_ESTRATEGIA, FLG_FAIXA) VALUES (993, 1, 8, 'X2');"
    "INSERT INTO PNI_CARTEIRA (CD_CARTEIRA, CD_VACINA, CD_DOSE, CD_ORDEM_VACINA, CD_ORDEM_DOSE) VALUES (9001, 993, 1, 1, 1);"
    "INSERT INTO PNI_CARTEIRA_DETALHE (CD_CARTEIRA, CD_SEXO, CD_ALVO, DE_OBSER, CD_FAIXA) VALUES (9001, 1, 1, 'MENINAS', "
    "'X2');"
    "INSERT INTO PNI_CARTEIRA_DETALHE (CD_CARTEIRA, CD_SEXO, CD_ALVO, DE_OBSER, CD_FAIXA) VALUES (9001, 0, 1, 'MENINOS', "
    "'X1')";

}  // namespace

// Checks the table in both directions: a listed kind must give a text that opens, and an unlisted
// number must give none. Rows are not looked at here; the tests further down do that with data.
TEST(VacinacaoClasses, EachKindHasItsTextAndRunsOtherNumbersAreEmpty) {
  auto dbs = FreshDatabases();
  Leitura dm(dbs.main);
  for (const ClasseVacinacao& c : ClassesVacinacao()) {
    // Begins below zero and runs well past 9, the highest kind listed, so that an out-of-range
    // number is shown to give an empty text rather than that of some other kind.
    for (int n = -1; n <= 30; ++n) {
      const std::string sql = c.classe->Get_SQL(n);
      const bool tem = std::find(c.tipos.begin(), c.tipos.end(), n) != c.tipos.end();
      if (!tem) {
        EXPECT_EQ(sql, "") << c.nome << " " << n;
        continue;
      }
      // An assertion that ends the test, so an empty text is not handed to the database and the
      // classes after it are not reached.
      ASSERT_NE(sql, "") << c.nome << " " << n;
      // No values are given for the parameters; what is proved is that the tables and columns
      // named in the text exist in the schema. The dataset is dropped at once.
      EXPECT_NO_THROW(dm.Abre(sql)) << c.nome << " " << n << ": " << sql;
    }
  }
}

// Each case opens one kind, lets the class set its rules and flags, and looks at one field. A
// column that the class has no rule for keeps its own name as label, no mask and no required mark,
// as OBSERVACAO shows.
TEST(VacinacaoClasses, FieldRulesAndProviderFlags) {
  auto dbs = FreshDatabases();
  Leitura dm(dbs.main);
  // The flags of a key column: written on update, and used to find the row again. An ordinary
  // column of the table has pfInUpdate alone, and most joined ones have 0, so they are left out of
  // both the written values and the search.
  constexpr TProviderFlags kChave = pfInUpdate | pfInWhere | pfInKey;
  struct Caso {
    const TClasse_Base* classe;
    int tipo;
    const char* campo;
    const char* rotulo;
    const char* mascara;
    int tamanho;  // -1: not looked at
    // In these cases it is true for every key column and also for some that are not keys, such as
    // DATA in TVacina, DE_VACINA in TCadvacina and LOTE in TPni_movimento.
    bool obrigatorio;
    TProviderFlags flags;
  };
  // The mask the date columns share. It is compared as exact text, so a change of one character in
  // a class shows here.
  const char* data = "!99/99/9999;1;_";
  // The same column may differ between classes: LOTE holds 15 characters and is optional in
  // TVacina, holds 12 and is part of the key in TCadvacina_lote and TPni_lote, and holds 12,
  // required but no key, in TPni_movimento.
  const Caso casos[] = {
      {&TVacina, 1, "CONTROLE", "CONTROLE", "", -1, true, kChave},
      {&TVacina, 1, "DATA", "DATA", data, -1, true, pfInUpdate},
      {&TVacina, 1, "FLG_OK", "Aplicada?", "", 1, false, pfInUpdate},
      {&TVacina, 1, "CD_MEDICO", "Cód.Profissional", "", 7, false, pfInUpdate},
      {&TVacina, 1, "LOTE", "LOTE", "", 15, false, pfInUpdate},
      {&TVacina, 1, "PROXIMA_DOSE", "PROXIMA_DOSE", data, -1, false, pfInUpdate},
      {&TVacina, 1, "OBSERVACAO", "OBSERVACAO", "", -1, false, pfInUpdate},  // no rule
      {&TVacina, 1, "PACIENTE", "PACIENTE", "", -1, false, 0},
      {&TVacina, 1, "ROTULO", "ROTULO", "", -1, false, 0},
      {&TVacina, 1, "DE_CAMPANHA", "DE_CAMPANHA", "", -1, false, 0},
      {&TCadvacina, 1, "CD_VACINA", "CD_VACINA", "", -1, true, kChave},
      {&TCadvacina, 1, "DE_VACINA", "DE_VACINA", "", 40, true, pfInUpdate},
      {&TCadvacina, 1, "CD_PNI_VACINA", "CD_PNI_VACINA", "", -1, false, pfInUpdate},
      {&TCadvacina, 1, "DE_PNI_VACINA", "DE_PNI_VACINA", "", -1, false, 0},
      {&TCadvacina, 7, "DE_SIGLA", "DE_SIGLA", "", -1, false, 0},
      {&TCadvacina_doses, 1, "DOSE", "DOSE", "", -1, true, kChave},
      {&TCadvacina_doses, 1, "ROTULO", "ROTULO", "", 15, false, pfInUpdate},
      {&TCadvacina_doses, 3, "DE_DOSE", "DE_DOSE", "", -1, false, pfInUpdate},  // joined, yet marked
      {&TCadvacina_lote, 1, "LOTE", "LOTE", "", 12, true, kChave},
      {&TCadvacina_lote, 1, "CD_UNIDADE", "CD_UNIDADE", "", -1, true, kChave},
      {&TCadvacina_lote, 1, "VALIDADE", "VALIDADE", data, -1, false, pfInUpdate},
      {&TCadvacina_lote, 1, "FLG_ATIVO", "FLG_ATIVO", "", 1, false, pfInUpdate},
      {&TCadvacina_lote, 5, "SG_VACINA", "SG_VACINA", "", -1, false, 0},
      {&TCadvacina_grupo, 3, "CD_CADVACINA_GRUPO", "CD_CADVACINA_GRUPO", "", -1, true, kChave},
      {&TCadvacina_grupo, 1, "SEXO", "SEXO", "", 1, false, pfInUpdate},
      {&TVacina_campanha, 1, "DT_FIM", "DT_FIM", data, -1, false, pfInUpdate},
      {&TVacina_campanha, 3, "DE_CAMPANHA", "DE_CAMPANHA", "", 40, false, pfInUpdate},
      {&TFichaatendimento_vacina, 1, "CD_ESTRATEGIA", "CD_ESTRATEGIA", "", -1, true, kChave},
      {&TFichaatendimento_vacina, 1, "DE_FABRICANTE", "DE_FABRICANTE", "", 70, false, pfInUpdate},
      {&TFichaatendimento_vacina, 2, "VACINA", "VACINA", "", -1, false, 0},
      {&TPni_grupo, 1, "DE_GRUPO", "DE_GRUPO", "", 100, false, pfInUpdate},
      {&TPni_grupo, 1, "ATUALIZA_TABELA", "ATUALIZA_TABELA", "", -1, false, pfInUpdate},
      {&TPni_vacina, 1, "SG_VACINA", "SG_VACINA", "", 20, false, pfInUpdate},
      {&TPni_vacina_dose, 1, "CD_DOSE", "CD_DOSE", "", -1, true, kChave},
      {&TPni_vacina_dose, 1, "FLG_HANSENIASE", "FLG_HANSENIASE", "", 1, false, pfInUpdate},
      {&TPni_vacina_dose_estrategia, 1, "FLG_FAIXA", "FLG_FAIXA", "", 3, true, kChave},
      {&TPni_faixa, 1, "CD_FAIXA", "CD_FAIXA", "", -1, true, kChave},
      {&TPni_faixa, 1, "DIAS_ATE", "DIAS_ATE", "", -1, false, pfInUpdate},
      {&TPni_lote, 1, "LOTE", "LOTE", "", 12, true, kChave},
      {&TPni_lote, 1, "VALIDADE", "VALIDADE", data, -1, false, pfInUpdate},
      {&TPni_lote, 3, "NOMEFANTASIA", "NOMEFANTASIA", "", -1, false, 0},
      {&TPni_lote, 1, "DE_FABRICANTE_ANTERIOR", "DE_FABRICANTE_ANTERIOR", "", -1, false, pfInUpdate},
      {&TPni_adm_via_local, 2, "CD_LOCAL", "CD_LOCAL", "", -1, true, kChave},
      {&TPni_adm_via_local, 2, "DE_LOCAL", "DE_LOCAL", "", -1, false, 0},
      {&TPni_movimento, 1, "CD_MOVIMENTO", "CD_MOVIMENTO", "", -1, true, kChave},
      {&TPni_movimento, 1, "LOTE", "LOTE", "", 12, true, pfInUpdate},
      {&TPni_movimento, 1, "QT_F_TOTAL", "QT_F_TOTAL", "", -1, false, pfInUpdate},
      {&TPni_movimento, 1, "COMPETENCIA", "COMPETENCIA", "", -1, false, 0},
      {&TColetiva, 1, "NCOLETIVA", "NCOLETIVA", "", -1, true, kChave},
      {&TColetiva, 1, "MEDICO", "MEDICO", "", -1, false, 0},
      {&TArquivos_previne, 1, "ARQ_NOME", "ARQ_NOME", "", -1, true, kChave},
      {&TArquivos_previne, 1, "ARQ_DATA", "ARQ_DATA", data, -1, false, pfInUpdate},
      {&TArquivos_previne, 2, "ARQUIVO", "ARQUIVO", "", -1, false, pfInUpdate},
      {&TFichaatendimento_apac, 1, "NFICHA", "NFICHA", "", -1, true, kChave},
      {&TFichaatendimento_apac, 1, "DE_CID_ASSOC", "DE_CID_ASSOC", "", -1, false, 0},
  };
  for (const Caso& k : casos) {
    // Names the field and the kind in a failure, for example "LOTE 1". The class is not in it, and
    // that pair stands for four cases; the expected label, size and flags tell them apart.
    SCOPED_TRACE(std::string(k.campo) + " " + std::to_string(k.tipo));
    // Opened anew for each case, so that rules set by an earlier case cannot make a later one
    // pass.
    auto cds = AbreVacinacao(dm, k.classe->Get_SQL(k.tipo));
    k.classe->SetFieldsProperties(*cds);
    k.classe->SetProviderFlags(*cds);
    TField& f = cds->FieldByName(k.campo);
    EXPECT_EQ(f.DisplayLabel(), k.rotulo);
    EXPECT_EQ(f.Props.EditMask, k.mascara);
    // A size of -1 skips the comparison, for number and date columns and for texts whose width the
    // case does not fix.
    if (k.tamanho >= 0) {
      EXPECT_EQ(f.Size, k.tamanho);
    }
    EXPECT_EQ(f.Required(), k.obrigatorio);
    EXPECT_EQ(f.ProviderFlags(), k.flags);
  }
  // A dataset without the class's joined columns is refused (the flags name them).
  auto curta = AbreVacinacao(dm, "SELECT * FROM VACINA WHERE 1 = 0");
  // The condition 1 = 0 gives the columns of VACINA without a row. PACIENTE and the other joined
  // names are not among them, so setting the flags throws instead of passing over the absent
  // columns.
  EXPECT_THROW(TVacina.SetProviderFlags(*curta), EDatabaseError);
}

// Card positions join the vaccine's code (or its card order) and the dose, 1 for a
// dose left empty; codes and doses of any length fit (they were cut at four
// characters and the query failed).
TEST(VacinacaoClasses, CardPositionsAndTheHistoryOfBothSources) {
  auto dbs = FreshDatabases();
  Leitura dm(dbs.main);
  // One call runs the whole script, its statements parted by semicolons. The unit names expected
  // below are not in it; they come with the fresh database.
  dm.Executar(kFixtureVacinacao);
  // The order is appended to the class's text, so the text must end where an ORDER BY can follow
  // and must keep the alias AV.
  auto cartao = AbreVacinacao(dm, TVacina.Get_SQL(6) + " ORDER BY AV.CONTROLE", {{"NMATRICULA", Variant(3)}});
  // Dose 501 is vaccine 12 without a card order, dose 3: "12" and "3" give 123. Dose 502 is
  // vaccine 13 with card order 4, so 43, and its FLG_FORA replaces the unit's name. Dose 503 has
  // no dose number and takes 1, giving 141. Dose 504 joins 123456 and 12 into 12345612. The
  // scheduled 505 is listed too.
  EXPECT_EQ(LinhasVacinacao(*cartao, {"CONTROLE", "POSICAO", "NOMEFANTASIA"}),
            (std::vector<std::string>{"501|123|ESF VILA NOVA", "502|43|OUTRA UNIDADE / MUNICIPIO", "503|141|UBS CENTRO",
                                      "504|12345612|ESF VILA NOVA", "505|123|ESF VILA NOVA"}));
  // The catalogue must give the same positions as the card, or a dose would not meet its place on
  // it.
  auto vacinas = AbreVacinacao(dm, TCadvacina.Get_SQL(5) + " WHERE V.CD_VACINA IN (12, 13, 14, 123456) ORDER BY 1");
  // VACINA_DOSE joins the code and the dose whatever the card order, while POSICAO prefers the
  // order: vaccine 13 has 133 in one and 43 in the other. Vaccine 14 has no row in CADVACINA_DOSES
  // and is still listed.
  EXPECT_EQ(LinhasVacinacao(*vacinas, {"CD_VACINA", "VACINA_DOSE", "POSICAO"}),
            (std::vector<std::string>{"12|123|123", "13|133|43", "14|141|141", "123456|12345612|12345612"}));

  // The history: doses of the record not from a sheet, and the sheet's lines once.
  auto historico = AbreVacinacao(dm, TVacina.Get_SQL(4) + " ORDER BY 1, 3, 4", {{"NMATRICULA", Variant(3)}});
  // Lines marked E come from the sheet and lines marked V from the record, where the NFICHA column
  // carries the dose's CONTROLE. Dose 504 belongs to sheet 97001 and is left out of the V lines,
  // as the sheet already speaks for it; 505 is left out because its FLG_OK is 'N'. The sheet's
  // five lines all appear, vaccine 86 included.
  EXPECT_EQ(LinhasVacinacao(*historico, {"FLG_ORIGEM", "NFICHA", "CD_VACINA", "DOSE", "ROTULO", "NOMEFANTASIA"}),
            (std::vector<std::string>{"E|97001|9|1|1ª DOSE|ESF VILA NOVA", "E|97001|9|2|2ª DOSE|ESF VILA NOVA",
                                      "E|97001|9|3|3ª DOSE|ESF VILA NOVA", "E|97001|15|8|DOSE ÚNICA|ESF VILA NOVA",
                                      "E|97001|86|1|1ª DOSE|ESF VILA NOVA", "V|501|12|3|3ª DOSE|ESF VILA NOVA",
                                      "V|502|13|3|3ª DOSE|OUTRA UNIDADE / MUNICIPIO", "V|503|14|-|-|UBS CENTRO"}));
  auto aplicadas = AbreVacinacao(dm, TVacina.Get_SQL(3), {{"NMATRICULA", Variant(3)}});
  // No order is appended here: the kind itself gives the newest first, from 13 January back to the
  // 10th. The scheduled 505 is out, but 504 stays although it came from a sheet, unlike in the
  // history.
  EXPECT_EQ(LinhasVacinacao(*aplicadas, {"CONTROLE"}), (std::vector<std::string>{"504", "503", "502", "501"}));
}

// Kinds 7 and 8 share out one sheet's lines. Of the five in the fixture, strategy 1 goes to the
// routine and strategies 5 and 6 to the campaign, while vaccine 86 is in neither.
TEST(VacinacaoClasses, NetworkDosesRoutineAndCampaign) {
  auto dbs = FreshDatabases();
  Leitura dm(dbs.main);
  dm.Executar(kFixtureVacinacao);
  // Reads the routine doses of one vaccine on sheet 97001 of unit 2; the sheet number is given
  // together with its unit.
  auto rotina = [&](int vacina) {
    auto c = AbreVacinacao(dm, TFichaatendimento_vacina.Get_SQL(7) + " ORDER BY FV.CD_ESTRATEGIA",
                           {{"CD_UNIDADE", Variant(2)}, {"NFICHA", Variant(97001)}, {"CD_VACINA", Variant(vacina)}});
    return LinhasVacinacao(*c, {"CD_VACINA", "CD_ESTRATEGIA", "HANSENIASE", "DT_VACINA_ESUS", "VALIDADE", "CD_RNDS_VIA"});
  };
  // The hanseníase mark is set on the sheet, yet it is true for vaccine 15 and false for vaccine 9
  // below, so it depends on the vaccine as well. The stored date is 13 January and the expected
  // DT_VACINA_ESUS is the 14th. The line has no lot, hence no validity.
  EXPECT_EQ(rotina(15), (std::vector<std::string>{"15|1|true|14/01/2025|-|0"}));
  // The validity comes from the PNI_LOTE row with the same lot, 000000HB0001, as the sheet's line.
  EXPECT_EQ(rotina(9), (std::vector<std::string>{"9|1|false|-|30/06/2026|0"}));  // 5 and 6 left out
  // This line has strategy 1 like the two above, so it is the vaccine that shuts it out, not the
  // strategy.
  EXPECT_TRUE(rotina(86).empty());
  auto campanha = AbreVacinacao(dm, TFichaatendimento_vacina.Get_SQL(8) + " ORDER BY FV.CD_ESTRATEGIA",
                                {{"CD_UNIDADE", Variant(2)}, {"NFICHA", Variant(97001)}});
  // The kind takes no vaccine: it returns the campaign lines of the whole sheet, the two that the
  // routine list of vaccine 9 left out.
  EXPECT_EQ(LinhasVacinacao(*campanha, {"CD_VACINA", "CD_ESTRATEGIA", "CD_DOSE"}),
            (std::vector<std::string>{"9|5|2", "9|6|3"}));
  auto exportacao = AbreVacinacao(dm, TFichaatendimento_vacina.Get_SQL(5) + " ORDER BY FV.CD_VACINA, FV.CD_DOSE",
                                  {{"CD_UNIDADE", Variant(2)}, {"NFICHA", Variant(97001)}});
  // Here nothing is filtered by strategy or vaccine: the fixture's five lines are all counted, 86
  // among them.
  EXPECT_EQ(exportacao->RecordCount(), 5);
  auto bcg =
      AbreVacinacao(dm, TFichaatendimento_vacina.Get_SQL(3), {{"CD_UNIDADE", Variant(2)}, {"NFICHA", Variant(97001)}});
  // Read from the first record without moving the cursor.
  EXPECT_EQ(bcg->FieldByName("BCG").AsInteger(), 1);
}

// The fixture's codes start with 99 or X, so its rows can be picked out from those the fresh
// database may already hold.
TEST(VacinacaoClasses, NationalTablesActiveRowsStrategiesAndBands) {
  auto dbs = FreshDatabases();
  Leitura dm(dbs.main);
  dm.Executar(kFixtureVacinacao);
  auto grupos = AbreVacinacao(dm, TPni_grupo.Get_SQL(3));
  auto g = LinhasVacinacao(*grupos, {"CD_GRUPO"});
  // Group 991 is named to sort ahead of the other groups, so finding it in front checks both that
  // the unmarked group is kept and that the list goes by description.
  EXPECT_EQ(g.front(), "991");  // empty counts as active
  EXPECT_EQ(std::count(g.begin(), g.end(), "992"), 0);
  auto vacinas = AbreVacinacao(dm, TPni_vacina.Get_SQL(3));
  std::vector<std::string> minhas;  // empty is not active; the case does not order
  // Codes are compared as text, and the prefix leaves just the rows of the fixture.
  for (const std::string& v : LinhasVacinacao(*vacinas, {"CD_VACINA"}))
    if (v.starts_with("99")) minhas.push_back(v);
  // The initials 'aab' come before 'AAC', which a plain byte comparison would turn round, capitals
  // having the lower codes. Vaccine 991, with no mark, is dropped here, though a group without one
  // is kept above.
  EXPECT_EQ(minhas, (std::vector<std::string>{"992", "993"}));
  auto estrategias = AbreVacinacao(dm, TPni_vacina_dose_estrategia.Get_SQL(3), {{"CD_VACINA", Variant(993)}});
  // Strategy 1 has two rows for the vaccine, one for each age band, and is returned once.
  EXPECT_EQ(LinhasVacinacao(*estrategias, {"CD_ESTRATEGIA"}), (std::vector<std::string>{"1"}));  // once, never 8
  auto doses = AbreVacinacao(dm, TPni_vacina_dose_estrategia.Get_SQL(4),
                             {{"CD_VACINA", Variant(993)}, {"CD_ESTRATEGIA", Variant(8)}});
  // Strategy 8, hidden from the list above, still gives its doses when asked for by number. Dose 2
  // was inserted first, so the result shows the sorting.
  EXPECT_EQ(LinhasVacinacao(*doses, {"CD_DOSE"}), (std::vector<std::string>{"1", "2"}));
  auto faixas = AbreVacinacao(dm, TPni_faixa.Get_SQL(4));
  std::vector<std::string> usadas;  // the ones some rule uses, by description
  for (const std::string& f : LinhasVacinacao(*faixas, {"CD_FAIXA"}))
    if (f.starts_with("X")) usadas.push_back(f);
  // X9 is in no rule and drops out. "1 A 4 ANOS" sorts before "MENORES DE 1 ANO", which puts X2
  // ahead of X1.
  EXPECT_EQ(usadas, (std::vector<std::string>{"X2", "X1"}));
  auto menina =
      AbreVacinacao(dm, TPni_faixa.Get_SQL(3), {{"CD_VACINA", Variant(993)}, {"CD_DOSE", Variant(1)}, {"SEXO", Variant(1)}});
  // Card 9001 links vaccine 993 and dose 1 to two details, X2 for CD_SEXO 1 and X1 for 0. With
  // SEXO 1 just X2 may come.
  EXPECT_EQ(LinhasVacinacao(*menina, {"CD_FAIXA"}), (std::vector<std::string>{"X2"}));
}
