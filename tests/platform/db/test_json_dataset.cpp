// Client datasets filled from JSON answers.
#include <gtest/gtest.h>

#include "platform/db/clientdataset.h"
#include "platform/db/field.h"
#include "platform/db/json_dataset.h"

using namespace vel;

// Loads JSON text into client datasets and checks the fields and records that result. Without
// declared fields, the members of the objects become fields typed by their values; when FieldDefs
// is filled before the load, it decides which members are kept and how long their strings may be.
TEST(JsonDataSet, FieldsFromTheMembersTypedByTheirValues) {
  TClientDataSet cds(nullptr, "cdsPessoas");
  LoadFromJSON(cds, R"([{"id": 1, "nome": "JOÃO", "peso": 70, "ativo": true, "tags": ["a"]},
                        {"id": 2, "nome": "MARIA APARECIDA", "peso": 61.5, "ativo": false, "obs": null}])");
  ASSERT_TRUE(cds.Active());
  EXPECT_EQ(cds.RecordCount(), 2);
  EXPECT_EQ(cds.ChangeCount(), 0);
  EXPECT_EQ(cds.FieldByName("id").DataType(), ftLargeint);
  EXPECT_EQ(cds.FieldByName("nome").DataType(), ftString);
  // The size follows the longest value in the column: MARIA APARECIDA has 15 characters, though it
  // comes in the second record.
  EXPECT_EQ(cds.FieldDefs[1].Size, 15);
  // 70 alone would pass for an integer; 61.5 in the next record makes the whole column a float.
  EXPECT_EQ(cds.FieldByName("peso").DataType(), ftFloat);
  EXPECT_EQ(cds.FieldByName("ativo").DataType(), ftBoolean);
  EXPECT_EQ(cds.FieldByName("tags").AsString(), R"(["a"])");
  EXPECT_EQ(cds.FieldByName("nome").AsString(), "JOÃO");
  cds.Next();
  EXPECT_EQ(cds.FieldByName("id").AsInteger(), 2);
  EXPECT_DOUBLE_EQ(cds.FieldByName("peso").AsFloat(), 61.5);
  EXPECT_TRUE(cds.FieldByName("obs").IsNull());
  EXPECT_TRUE(cds.FieldByName("tags").IsNull());
}

TEST(JsonDataSet, DeclaredFieldsKeepTheirShapeAndAnObjectIsOneRecord) {
  TClientDataSet cds(nullptr, "cdsPasta");
  cds.FieldDefs = {FieldDef("COD_PAS", ftInteger), FieldDef("DESCR_PAS", ftString, 5)};
  LoadFromJSON(cds, R"({"cod_pas": 7, "descr_pas": "RAIZ DO CADASTRO", "outro": 1})");
  EXPECT_EQ(cds.FieldCount(), 2);
  EXPECT_EQ(cds.RecordCount(), 1);
  EXPECT_EQ(cds.FieldByName("COD_PAS").AsInteger(), 7);
  // RAIZ DO CADASTRO is cut to the declared size of 5, the blank being the fifth character.
  EXPECT_EQ(cds.FieldByName("DESCR_PAS").AsString(), "RAIZ ");
  // A later answer replaces the records; an empty list leaves the dataset open and empty.
  LoadFromJSON(cds, "[]");
  EXPECT_TRUE(cds.Active());
  EXPECT_EQ(cds.RecordCount(), 0);
  TClientDataSet semCampos(nullptr, "cdsNada");
  LoadFromJSON(semCampos, "[]");
  // With neither declared fields nor a record to derive them from, the dataset stays closed.
  EXPECT_FALSE(semCampos.Active());
  for (const char* ruim : {"", "{", "[1, 2]", "\"x\""}) EXPECT_THROW(LoadFromJSON(cds, ruim), Exception) << ruim;
}
