// The table-class base and the read road: field tables, provider flags,
// calculated and aggregate fields, OpenSetDataTo.
#include <gtest/gtest.h>

#include "data/u_classe_base.h"
#include "data/u_classe_pk.h"
#include "data/u_classe_rdbdatabase.h"
#include "data/u_uniclientdataset.h"
#include "platform/db/provider.h"
#include "platform/report/dataset_pipeline.h"
#include "support/leitura.h"
#include "support/test_databases.h"

using namespace vel;

namespace {

// A small class over PK with a joined column labelled by another class's row.
struct TTeste_T final : TClasse_Base {
  // A number without a query gives an empty text rather than an error, which the test checks with
  // 77.
  std::string Get_SQL(int TipoSQL) const override {
    switch (TipoSQL) {
      case 0: return "SELECT P.TABELA, P.ID, P.TABELA AS DESC_TABELA FROM PK P";
      default: return {};
    }
  }

 protected:
  // The four overrides hand out static constexpr arrays, so what the base class reads through them
  // lives as long as the program.
  TCampos Campos() const override { return kCampos; }
  TNomes Chave() const override { return kChave; }
  TNomes SemFlag() const override { return kSemFlag; }
  TJuncoes Juncoes() const override { return kJuncoes; }
  static constexpr TCampo kCampos[] = {
      {.campo = "TABELA",
       .rotulo = "Contador",
       .tamanho = 30,
       .obrigatorio = true,
       .restricao = "VALUE IS NOT NULL",
       .mensagem = "O contador é obrigatório!"},
      {.campo = "ID", .rotulo = "Último", .formato = "#,0"},
  };
  // Key columns get pfInWhere and pfInKey on top of pfInUpdate; a column in neither list, such as
  // ID, gets pfInUpdate alone.
  static constexpr std::string_view kChave[] = {"TABELA"};
  // DESC_TABELA is a second reading of TABELA under an alias, not a column of PK, so it must carry
  // no provider flag and stay out of updates.
  static constexpr std::string_view kSemFlag[] = {"DESC_TABELA"};
  static constexpr TJuncao kJuncoes[] = {{.campo = "DESC_TABELA", .classe = &TPk, .campoOrigem = "TABELA"}};
};
constexpr TTeste_T TTeste;

// A table whose name repeats: its first row counts, and names match exactly.
struct TRepetida_T final : TClasse_Base {
  // No query is needed here: the class is only applied to a dataset that TTeste's query has
  // already filled.
  std::string Get_SQL(int) const override { return {}; }

 protected:
  TCampos Campos() const override { return kCampos; }
  static constexpr TCampo kCampos[] = {
      {.campo = "ID", .rotulo = "Primeiro"},
      {.campo = "ID", .rotulo = "Segundo", .formato = "0.00"},
      {.campo = "tabela", .rotulo = "Minúsculas"},
  };
};
constexpr TRepetida_T TRepetida;

using test::Leitura;

}  // namespace

// The order matters: the dataset is filled first, because SetFieldsProperties and SetProviderFlags
// work on fields that already exist.
TEST(ClasseBase, FieldTablesJoinsAndProviderFlags) {
  auto dbs = test::FreshDatabases();
  Leitura dm(dbs.main);
  TClientDataSet cds(&dm, "cdsTeste");
  dm.cdsGet_Data.SetCommandText(TTeste.Get_SQL(0));
  dm.cdsGet_Data.OpenSetDataTo(cds);
  TTeste.SetFieldsProperties(cds);
  EXPECT_EQ(cds.FieldByName("TABELA").DisplayLabel(), "Contador");
  EXPECT_TRUE(cds.FieldByName("TABELA").Required());
  EXPECT_EQ(cds.FieldByName("TABELA").Props.ConstraintErrorMessage, "O contador é obrigatório!");
  EXPECT_EQ(cds.FieldByName("ID").Props.DisplayFormat, "#,0");
  // The joined column takes TPk's row for TABELA.
  EXPECT_EQ(cds.FieldByName("DESC_TABELA").DisplayLabel(), "TABELA");
  TTeste.SetProviderFlags(cds);
  EXPECT_EQ(cds.FieldByName("TABELA").ProviderFlags(), pfInUpdate | pfInWhere | pfInKey);
  EXPECT_EQ(cds.FieldByName("ID").ProviderFlags(), pfInUpdate);
  EXPECT_EQ(cds.FieldByName("DESC_TABELA").ProviderFlags(), 0);
  // The rows are the process's, the properties each dataset's own: another
  // session's dataset of the same class takes the rows as they are written,
  // whatever this one's fields were given since, and another class its own rows.
  cds.FieldByName("TABELA").SetDisplayLabel("Mudado aqui");
  // Only this dataset's field changes. If the write reached the class table, the datasets opened
  // below would show "0" instead of "#,0".
  cds.FieldByName("ID").Props.DisplayFormat = "0";
  // The second round proves that neither the edits above nor TRepetida's rows, applied at the end
  // of the first round, altered what TTeste hands out.
  for (int volta = 0; volta < 2; ++volta) {
    TClientDataSet outra(&dm, "cdsOutra");
    dm.cdsGet_Data.SetCommandText(TTeste.Get_SQL(0));
    dm.cdsGet_Data.OpenSetDataTo(outra);
    TTeste.SetFieldsProperties(outra);
    EXPECT_EQ(outra.FieldByName("TABELA").DisplayLabel(), "Contador");
    EXPECT_EQ(outra.FieldByName("ID").Props.DisplayFormat, "#,0");
    EXPECT_EQ(cds.FieldByName("TABELA").DisplayLabel(), "Mudado aqui");
    // Applying a second class overwrites the properties of the columns it names. ID had "#,0" from
    // TTeste and ends with an empty format, because TRepetida's first ID row has none and the
    // later "0.00" row is not consulted.
    TRepetida.SetFieldsProperties(outra);
    EXPECT_EQ(outra.FieldByName("ID").DisplayLabel(), "Primeiro");
    EXPECT_EQ(outra.FieldByName("ID").Props.DisplayFormat, "");
    EXPECT_EQ(outra.FieldByName("TABELA").DisplayLabel(), "Contador");  // "tabela" is another name
  }
  EXPECT_EQ(TTeste.Get_SQL(77), "");
  EXPECT_EQ(TPk.Get_SQL(3), "SELECT ID FROM PK WHERE TABELA = :TABELA");
  // Both results end where one more condition can follow: an empty filter opens the WHERE, and a
  // filled one is continued with AND.
  EXPECT_EQ(TClasse_Base::FiltroSQL(""), " WHERE");
  EXPECT_EQ(TClasse_Base::FiltroSQL("X = 1"), "X = 1 AND");
}

TEST(ClasseBase, CalculatedAggregateAndDisplayFormatFields) {
  TClientDataSet cds(nullptr, "cdsProd");
  TFieldDef q;
  q.Name = "QTD";
  q.DataType = ftInteger;
  cds.FieldDefs = {q};
  cds.CreateField(q);
  TClasse_Base::AddFieldsCalculated(cds, "IDADE2", ftString, 20);
  // The name alone decides whether the field exists. The different type and size are ignored, so
  // IDADE2 remains a string of 20, and the count below is four: QTD, IDADE2, VALOR and TOTAL.
  TClasse_Base::AddFieldsCalculated(cds, "IDADE2", ftInteger, 0);  // exists: nothing added
  TClasse_Base::AddFieldsCalculated(cds, "VALOR", ftCurrency, 0);
  TClasse_Base::AddFieldsAggregates(cds, "TOTAL", "SUM(QTD)", "#,0", false, 10);
  ASSERT_EQ(cds.FieldCount(), 4);
  TField& idade = cds.FieldByName("IDADE2");
  EXPECT_EQ(idade.FieldKind(), fkInternalCalc);
  EXPECT_EQ(idade.DataType(), ftString);
  EXPECT_EQ(idade.Size, 20);
  EXPECT_EQ(idade.DisplayLabel(), "IDADE2");
  EXPECT_EQ(idade.Name, "cdsProdIDADE2");
  EXPECT_TRUE(cds.FieldByName("VALOR").Props.Currency);
  TClasse_Base::AddDisplayFormat(cds, "QTD", "0.00", true);  // an integer field keeps its format
  EXPECT_EQ(cds.FieldByName("QTD").Props.DisplayFormat, "");
  // With the definitions cleared, CreateDataSet has only the four fields created above to build
  // from, so the calculated and aggregate fields are kept.
  cds.FieldDefs.clear();
  cds.CreateDataSet();
  for (int i : {1, 2, 3}) {
    cds.Append();
    cds.FieldByName("QTD").SetAsInteger(i);
    cds.FieldByName("IDADE2").SetAsString(std::to_string(i * 10) + " anos");
    cds.Post();
  }
  // The aggregate runs over the posted rows: 1 + 2 + 3 = 6, shown through the "#,0" format.
  EXPECT_EQ(cds.FieldByName("TOTAL").DisplayText(), "6");
  cds.First();
  EXPECT_EQ(cds.FieldByName("IDADE2").AsString(), "10 anos");
  // Internal calculated fields travel with the data.
  TClientDataSet copy;
  copy.SetData(cds.Data());
  EXPECT_EQ(copy.FieldByName("IDADE2").AsString(), "10 anos");
}

TEST(ClasseBase, OpenSetDataToKeepsGenericProvidersAndRetriesOnce) {
  auto dbs = test::FreshDatabases();
  Leitura dm(dbs.main);
  struct Case {
    const char* provider;
    const char* after;
  };
  // A generic provider name such as dspAux survives the copy, a specific one is blanked, and an
  // empty one stays empty.
  for (Case c : {Case{"dspAux", "dspAux"}, Case{"dspFicAte", ""}, Case{"", ""}}) {
    TClientDataSet dest(&dm, "cdsDestino");
    dest.ProviderName = c.provider;
    dm.cdsGet_Data.SetCommandText(TPk.Get_SQL(2));
    dm.cdsGet_Data.Params.ParamByName("TABELA").SetAsString("CADSOCIAL");
    dm.cdsGet_Data.OpenSetDataTo(dest);
    EXPECT_EQ(dest.ProviderName, c.after) << c.provider;
    EXPECT_EQ(dest.RecordCount(), 1);
    // The copied row must arrive as original data. Counted as a change, it would look like an
    // insert still to be applied.
    EXPECT_EQ(dest.ChangeCount(), 0);
    // The shared query dataset is closed again after each copy, ready for the next command text.
    EXPECT_FALSE(dm.cdsGet_Data.Active());
  }
  // A query that fails once (the first open) and then works leaves the copy filled.
  int opens = 0;
  // The counter makes only the first open fail. OpenSetDataTo opens a second time by itself, so
  // the caller sees no exception and gets the rows.
  dm.cdsGet_Data.BeforeOpen = [&](TDataSet&) {
    if (++opens == 1) throw EDatabaseError("falha passageira");
  };
  TClientDataSet dest(&dm, "cdsDestino");
  dm.cdsGet_Data.SetCommandText(TPk.Get_SQL(0));
  EXPECT_NO_THROW(dm.cdsGet_Data.OpenSetDataTo(dest));
  EXPECT_GT(dest.RecordCount(), 0);
  opens = -100;  // fails every time from here
  // Now the retry fails as well, and the exception of the query reaches the caller.
  dm.cdsGet_Data.BeforeOpen = [&](TDataSet&) { throw EDatabaseError("falha"); };
  EXPECT_THROW(dm.cdsGet_Data.OpenSetDataTo(dest), EDatabaseError);
  // The handler has to go before the next query, or that open would throw too.
  dm.cdsGet_Data.BeforeOpen = nullptr;

  // The card template: 123 typed columns and one empty row.
  TClientDataSet card(&dm, "cdsCartao");
  dm.cdsGet_Data.SetCommandText(TRdbdatabase.Get_SQL(14));
  dm.cdsGet_Data.OpenSetDataTo(card);
  EXPECT_EQ(card.FieldCount(), 123);
  EXPECT_EQ(card.RecordCount(), 1);
  EXPECT_EQ(card.FieldByName("DAT20").DataType(), ftDate);
  EXPECT_EQ(card.FieldByName("CRM1").Size, 40);
}

// A pipeline follows its dataset's fields after they change.
TEST(ClasseBase, PipelineTakesTheFieldsTheDatasetHasNow) {
  TClientDataSet cds(nullptr, "cdsLista");
  cds.FieldDefs = {FieldDef("CODIGO", ftInteger)};
  cds.CreateDataSet();
  // The pipeline takes its field names when it is built, here only CODIGO, while the dataset is
  // restructured further down.
  report::DataSetPipeline pipe("Lista", cds);
  EXPECT_EQ(pipe.FieldNames(), (std::vector<std::string>{"CODIGO"}));
  cds.Close();
  cds.FieldDefs = {FieldDef("NOME", ftString, 40), FieldDef("CODIGO", ftInteger)};
  cds.CreateDataSet();
  cds.Append();
  cds.FieldByName("NOME").SetAsString("ANA");
  cds.FieldByName("CODIGO").SetAsInteger(7);
  cds.Post();
  // Without this call the pipeline would keep the list taken at construction. Afterwards it
  // follows the dataset's present order, NOME before CODIGO.
  TClasse_Base::AddFields_DBPipeline(pipe);
  EXPECT_EQ(pipe.FieldNames(), (std::vector<std::string>{"NOME", "CODIGO"}));
  // The pipeline finds names without regard to case, unlike the class field tables, where "tabela"
  // does not match TABELA.
  EXPECT_EQ(pipe.FieldIndex("codigo"), 1);
  EXPECT_EQ(pipe.ClassOf(0), report::FieldClass::Text);
  EXPECT_EQ(pipe.DisplayText(pipe.FieldIndex("NOME")), "ANA");
  EXPECT_EQ(pipe.RecordCount(), 1);
}
