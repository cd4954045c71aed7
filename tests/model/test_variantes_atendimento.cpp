// Every variant of the shared model's classes runs on the demo database; the field
// properties and provider flags fit the datasets they serve.
#include <gtest/gtest.h>

#include "model/u_classe_cadsocial.h"
#include "model/u_classe_chamadas.h"
#include "model/u_classe_cidficha.h"
#include "model/u_classe_fichaatendimento.h"
#include "model/u_classe_procedesus.h"
#include "model/u_classe_procedficha.h"
#include "model/u_classe_producao.h"
#include "model_teste.h"
#include "platform/db/params.h"

using namespace vel;
using namespace vel::test;

namespace {

// One row per model class, driving the first two tests. A new SQL variant must be entered in
// variantes, and also in comFlags if its dataset holds every column that the class's
// SetProviderFlags looks up. fragmentos entries must be in variantes too, since they count as
// texts.
struct ClasseVariantesAtendimento {
  const char* nome;
  const TClasse_Base* classe;
  std::vector<int> variantes;   // the numbers that have a text
  std::vector<int> fragmentos;  // texts that are only a clause to append
  std::vector<int> comFlags;    // variants opened with the base columns
};

// Both ends of a pair are included: {{0, 30}, {32, 35}} gives 31 + 4 = 35 numbers and leaves out
// 31. A pair whose first number is larger adds nothing, and overlapping pairs would leave
// duplicates.
std::vector<int> Faixa(std::initializer_list<std::pair<int, int>> faixas) {
  std::vector<int> v;
  for (auto [a, b] : faixas)
    for (int i = a; i <= b; ++i) v.push_back(i);
  return v;
}

const std::vector<ClasseVariantesAtendimento>& ClassesVariantesAtendimento() {
  // Built on the first call and kept until the program ends, so the returned reference and the
  // rows looped over stay valid across tests.
  static const std::vector<ClasseVariantesAtendimento> c = {
      {"TCadsocial", &TCadsocial, Faixa({{0, 27}}), {}, {0, 1, 2, 3, 4, 6, 7, 8, 11, 12, 13, 21, 22}},
      {"TFichaatendimento",
       &TFichaatendimento,
       Faixa({{0, 30}, {32, 35}, {37, 37}, {44, 48}, {99, 99}, {101, 102}}),
       {6},
       {0, 1, 2, 3, 11}},
      {"TProcedficha", &TProcedficha, Faixa({{0, 23}}), {}, {0, 1, 2, 9, 10, 11, 12, 15, 17}},
      {"TCidficha", &TCidficha, {0, 1, 2, 3, 4, 5, 6, 7, 9}, {}, {0, 1, 2, 5, 9}},
      {"TProcedesus", &TProcedesus, {0, 1, 2, 3, 9}, {}, {0, 1, 2, 9}},
      {"TProducao", &TProducao, Faixa({{0, 14}}), {}, {0, 1, 2, 3, 4, 6, 8, 9, 10, 14}},
  };
  return c;
}

// Opens a text with every parameter null (a row count of a FIRST is needed).
std::unique_ptr<TClientDataSet> AbrirSemValores(Leitura& dm, const std::string& sql) {
  Parametros ps;
  // A name repeated in the text is bound once. Comparisons with null match no row in SQL, so
  // callers check that the text runs and which columns it has, not its data.
  for (const std::string& n : ParseParams(sql).unique) ps.emplace_back(n, n == "PRIMEIRAS" ? Variant(5) : Variant::Null());
  return Abrir(dm, sql, ps);
}

}  // namespace

TEST(Variantes, EveryTextRunsAndUnknownNumbersAreEmpty) {
  auto dbs = FreshDatabases();
  Leitura dm(dbs.main);
  int rodados = 0;
  for (const ClasseVariantesAtendimento& c : ClassesVariantesAtendimento()) {
    // The span starts below zero and ends past 102, the highest listed number, so gaps such as 31
    // or 36 in TFichaatendimento are checked as well.
    for (int tipo = -1; tipo <= 110; ++tipo) {
      std::string sql = c.classe->Get_SQL(tipo);
      bool tem = std::find(c.variantes.begin(), c.variantes.end(), tipo) != c.variantes.end();
      // Fails both ways: a listed number without a text, and a text whose number was never listed.
      EXPECT_EQ(!sql.empty(), tem) << c.nome << " " << tipo;
      if (sql.empty()) continue;
      bool fragmento = std::find(c.fragmentos.begin(), c.fragmentos.end(), tipo) != c.fragmentos.end();
      // A clause can't run alone, so it gets a minimal SELECT. The alias F has to stay because the
      // clause may refer to it, and no space is added between the two pieces.
      if (fragmento) sql = "SELECT F.NFICHA FROM FICHAATENDIMENTO F" + sql;
      EXPECT_NO_THROW(AbrirSemValores(dm, sql)) << c.nome << " " << tipo << ": " << sql;
      ++rodados;
    }
  }
  // 28 + 44 + 24 + 9 + 5 + 15, in table order. A text that throws is still counted, so this total
  // changes only when variants are added or removed.
  EXPECT_EQ(rodados, 125);
}

TEST(Variantes, ProviderFlagsFitTheBaseColumnsAndJoinedColumnsAreNeverWritten) {
  auto dbs = FreshDatabases();
  Leitura dm(dbs.main);
  for (const ClasseVariantesAtendimento& c : ClassesVariantesAtendimento()) {
    for (int tipo : c.comFlags) {
      auto cds = AbrirSemValores(dm, c.classe->Get_SQL(tipo));
      EXPECT_NO_THROW(c.classe->SetFieldsProperties(*cds)) << c.nome << " " << tipo;
      // ASSERT ends the whole test at the first failure, so later variants and the checks below
      // don't run.
      ASSERT_NO_THROW(c.classe->SetProviderFlags(*cds)) << c.nome << " " << tipo;
    }
  }
  // The age band's description, the second DESCRICAO of production, is not written.
  auto prod = AbrirSemValores(dm, TProducao.Get_SQL(2));
  TProducao.SetProviderFlags(*prod);
  EXPECT_EQ(prod->FieldByName("DESCRICAO_1").ProviderFlags(), 0);
  EXPECT_EQ(prod->FieldByName("NPRODUCAO").ProviderFlags(), pfInUpdate | pfInWhere | pfInKey);
  // QTD is written but stays out of the WHERE clause, unlike the key NPRODUCAO, which also locates
  // the row.
  EXPECT_EQ(prod->FieldByName("QTD").ProviderFlags(), pfInUpdate);
  auto ficha = AbrirSemValores(dm, TFichaatendimento.Get_SQL(1));
  TFichaatendimento.SetProviderFlags(*ficha);
  EXPECT_EQ(ficha->FieldByName("PACIENTE").ProviderFlags(), 0);
  EXPECT_EQ(ficha->FieldByName("NFICHA").ProviderFlags(), pfInUpdate | pfInWhere | pfInKey);
  // A dataset without the joined columns is refused.
  auto curta = AbrirSemValores(dm, TFichaatendimento.Get_SQL(19));
  // Variant 19 has a text but is absent from comFlags for this reason.
  EXPECT_THROW(TFichaatendimento.SetProviderFlags(*curta), EDatabaseError);
}

TEST(Variantes, FieldTablesGiveLabelsMasksAndSizes) {
  auto dbs = FreshDatabases();
  Leitura dm(dbs.main);
  auto pac = AbrirSemValores(dm, TCadsocial.Get_SQL(1));
  TCadsocial.SetFieldsProperties(*pac);
  EXPECT_EQ(pac->FieldByName("CELULAR").DisplayLabel(), "Fone");
  EXPECT_EQ(pac->FieldByName("FONE2").DisplayLabel(), "Fone Comercial");
  EXPECT_EQ(pac->FieldByName("FONE2").Props.EditMask, "!\\(99\\)#9999-9999;1;_");
  // The mask's visible characters add up to this size: (99) is 4, # is 1, 9999-9999 is 9, together
  // 14. The literals count because the 1 after the semicolon keeps them in the stored value.
  EXPECT_EQ(pac->FieldByName("FONE2").Size, 14);
  EXPECT_TRUE(pac->FieldByName("NMATRICULA").Required());
  EXPECT_FALSE(pac->FieldByName("NOME").Required());
  // A field labelled by another column's row.
  auto ficha = AbrirSemValores(dm, TFichaatendimento.Get_SQL(1));
  TFichaatendimento.SetFieldProperty(*ficha, "IMPRESSA", "FLG_TRIAGEM");
  // Read before SetFieldsProperties runs on the same dataset, so the label can only come from the
  // single-field call.
  EXPECT_EQ(ficha->FieldByName("IMPRESSA").DisplayLabel(), "TRIAGEM");
  TFichaatendimento.SetFieldsProperties(*ficha);
  EXPECT_EQ(ficha->FieldByName("HORA").Props.EditMask, "!99:99;1;_");
  EXPECT_TRUE(ficha->FieldByName("HORA").Required());
  auto proc = AbrirSemValores(dm, TProcedficha.Get_SQL(1));
  TProcedficha.SetFieldsProperties(*proc);
  EXPECT_EQ(proc->FieldByName("ID_PROCED").DisplayLabel(), "Cód.Proced.");
  // The label equals the field's own name, which is what a field shows when no label is set.
  EXPECT_EQ(proc->FieldByName("CD_PROCED").DisplayLabel(), "CD_PROCED");
  // The call history: the call's time is required, its date and time masked.
  auto cha = AbrirSemValores(dm, TChamadas.Get_SQL(1));
  TChamadas.SetFieldsProperties(*cha);
  EXPECT_EQ(cha->FieldByName("CD_CHAMADA").DisplayLabel(), "Código");
  EXPECT_TRUE(cha->FieldByName("CD_CHAMADA").Required());
  EXPECT_EQ(cha->FieldByName("CD_UNIDADE").DisplayLabel(), "Unidade");
  EXPECT_EQ(cha->FieldByName("DT_CHAMADA").Props.EditMask, "!99/99/9999;1;_");
  EXPECT_FALSE(cha->FieldByName("DT_CHAMADA").Required());
  EXPECT_EQ(cha->FieldByName("HR_CHAMADA").Props.EditMask, "!99:99;1;_");
  EXPECT_TRUE(cha->FieldByName("HR_CHAMADA").Required());
  EXPECT_EQ(cha->FieldByName("FLG_MOSTROU").DisplayLabel(), "FLG_MOSTROU");
  EXPECT_EQ(cha->FieldByName("FLG_ORIGEM").Size, 1);
}
