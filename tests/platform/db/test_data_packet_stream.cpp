// A client dataset saved as bytes and loaded again: the same structure and values,
// and bytes cut short, changed or of another format refused without a dataset.
#include <gtest/gtest.h>

#include <string>

#include "platform/core/errors.h"
#include "platform/db/clientdataset.h"
#include "platform/db/data_packet_stream.h"
#include "platform/db/field.h"

using namespace vel;

namespace {

// One field of each kind an indicator row holds, three rows: values, nulls, edges.
void Resultado(TClientDataSet& cds) {
  // The order matters: the properties below are set by position, 0 being NMATRICULA, 3 ARQ_DATA, 5
  // PESO and 11 QTD_CONTAR.
  cds.FieldDefs = {FieldDef("NMATRICULA", ftInteger), FieldDef("NOME", ftString, 60), FieldDef("DUM", ftDate),
                   FieldDef("ARQ_DATA", ftDateTime),  FieldDef("HORA", ftTime),       FieldDef("PESO", ftBCD, 0, 2),
                   FieldDef("TAXA", ftFloat),         FieldDef("QTD", ftLargeint),    FieldDef("ATIVO", ftBoolean),
                   FieldDef("DE_PLANO", ftMemo),      FieldDef("FOTO", ftBlob),       FieldDef("QTD_CONTAR", ftSmallint)};
  cds.FieldDefs[1].Props.DisplayLabel = "Nome da Paciente";
  cds.FieldDefs[0].Props.Required = true;
  cds.FieldDefs[3].Props.EditMask = "!99/99/9999;1;_";
  cds.FieldDefs[5].Props.DisplayFormat = "0.00";
  cds.FieldDefs[5].Props.Alignment = taRightJustify;
  // A field of another kind than plain data, so that Kind and the values of such a field are shown
  // to be saved too.
  cds.FieldDefs[11].Kind = fkInternalCalc;
  cds.FieldDefs[11].Props.Visible = false;
  cds.FieldDefs[11].Props.ProviderFlags = pfInKey | pfHidden;
  cds.CreateDataSet();
  cds.Append();
  cds.FieldByName("NMATRICULA").SetAsInteger(6201);
  cds.FieldByName("NOME").SetAsString("ANA LÚCIA D'ÁVILA");
  cds.FieldByName("DUM").SetValue(Variant::FromDate(EncodeDate(2024, 2, 29)));
  cds.FieldByName("ARQ_DATA").SetAsDateTime(EncodeDate(2024, 6, 10) + EncodeTime(14, 35, 7, 250));
  cds.FieldByName("HORA").SetValue(Variant::FromTime(EncodeTime(23, 59, 59)));
  // The whole number and its scale: -123456 with two decimals is -1234.56.
  cds.FieldByName("PESO").SetValue(Variant::FromDecimal(-123456, 2));
  cds.FieldByName("TAXA").SetAsFloat(45.67);
  // One above 2 to the 53rd power, which a double cannot hold, so a save that passed through
  // floating point would change it.
  cds.FieldByName("QTD").SetAsLargeInt(9007199254740993LL);
  cds.FieldByName("ATIVO").SetAsBoolean(true);
  cds.FieldByName("DE_PLANO").SetAsString("Registrar Consulta Pré Natal\r\n\r\nExportar este cadastro para o ESUS");
  // The length is given because the first byte is zero; without it the text would end there and
  // the blob would be empty.
  cds.FieldByName("FOTO").SetValue(Variant::FromBlob(std::string("\0\x01\xFF\r\n", 5)));
  cds.FieldByName("QTD_CONTAR").SetAsInteger(1);
  cds.Post();
  cds.Append();
  cds.FieldByName("NMATRICULA").SetAsInteger(6202);
  // An empty text and not a null: the two must come back as different things.
  cds.FieldByName("NOME").SetAsString("");
  cds.FieldByName("ATIVO").SetAsBoolean(false);
  cds.Post();
  cds.Append();
  // Everything not assigned in this row stays null, apart from the name set next.
  cds.FieldByName("NMATRICULA").SetAsInteger(-1);
  cds.FieldByName("NOME").SetAsString("ZÉ");
  cds.Post();
}

TEST(DataPacketStream, RoundTripKeepsFieldsAndValues) {
  TClientDataSet origem(nullptr, "cdsOrigem"), copia(nullptr, "cdsCopia");
  Resultado(origem);
  std::string bytes = SaveDataPacket(origem);
  LoadDataPacket(copia, bytes);
  ASSERT_TRUE(copia.Active());
  // The three appended rows are still pending in the source, but the loaded copy starts with an
  // empty change log.
  EXPECT_EQ(copia.ChangeCount(), 0);
  ASSERT_EQ(copia.FieldDefs.size(), origem.FieldDefs.size());
  // The structure as the fields carry it (numbers right-aligned by their fields).
  const TDataPacket estrutura = origem.Data();
  for (size_t i = 0; i < origem.FieldDefs.size(); ++i) {
    const TFieldDef &a = estrutura->defs[i], &b = copia.FieldDefs[i];
    SCOPED_TRACE(a.Name);
    EXPECT_EQ(b.Name, a.Name);
    EXPECT_EQ(b.DataType, a.DataType);
    EXPECT_EQ(b.Size, a.Size);
    EXPECT_EQ(b.Precision, a.Precision);
    EXPECT_EQ(b.Scale, a.Scale);
    EXPECT_EQ(b.Kind, a.Kind);
    EXPECT_EQ(b.Props.DisplayLabel, a.Props.DisplayLabel);
    EXPECT_EQ(b.Props.EditMask, a.Props.EditMask);
    EXPECT_EQ(b.Props.DisplayFormat, a.Props.DisplayFormat);
    EXPECT_EQ(b.Props.Alignment, a.Props.Alignment);
    EXPECT_EQ(b.Props.ProviderFlags, a.Props.ProviderFlags);
    EXPECT_EQ(b.Props.Required, a.Props.Required);
    EXPECT_EQ(b.Props.Visible, a.Props.Visible);
  }
  EXPECT_EQ(copia.FieldByName("PESO").Props.Alignment, taRightJustify);
  EXPECT_FALSE(copia.FieldByName("QTD_CONTAR").Props.Visible);
  ASSERT_EQ(copia.RecordCount(), 3);
  origem.First();
  copia.First();
  // Both datasets step together, so row r of one is always compared with row r of the other.
  for (int r = 0; r < 3; ++r, origem.Next(), copia.Next())
    for (size_t i = 0; i < origem.FieldDefs.size(); ++i) {
      const std::string& nome = origem.FieldDefs[i].Name;
      Variant a = origem.FieldByName(nome).Value(), b = copia.FieldByName(nome).Value();
      EXPECT_TRUE(a == b) << "row " << r << " " << nome << ": " << a.AsInvariantString() << " / " << b.AsInvariantString();
      // Compared as well as the value, so that a value which came back equal but as another type
      // is still noticed.
      EXPECT_EQ(a.Type(), b.Type()) << "row " << r << " " << nome;
    }
  // Saved again, the copy gives the same bytes; an empty dataset keeps its fields.
  EXPECT_EQ(SaveDataPacket(copia), bytes);
  origem.EmptyDataSet();
  LoadDataPacket(copia, SaveDataPacket(origem));
  EXPECT_TRUE(copia.Active());
  EXPECT_EQ(copia.RecordCount(), 0);
  EXPECT_EQ(copia.FieldCount(), 12);
  origem.Close();
  // A closed dataset has no structure to save and gives an empty text. That is not a packet:
  // loading zero bytes is refused in the next test.
  EXPECT_EQ(SaveDataPacket(origem), "");
}

TEST(DataPacketStream, DamagedOrForeignBytesRaise) {
  TClientDataSet origem(nullptr, "cdsOrigem"), copia(nullptr, "cdsCopia");
  Resultado(origem);
  const std::string bytes = SaveDataPacket(origem);
  // Loads good bytes first so that the dataset is open with records when the bad ones arrive. The
  // refusal must then leave it closed, not showing what it held before.
  auto recusa = [&](const std::string& ruim, const std::string& caso) {
    LoadDataPacket(copia, bytes);
    try {
      LoadDataPacket(copia, ruim);
      ADD_FAILURE() << caso << " loaded";
    } catch (const EDatabaseError& e) {
      // Every case has to fail with the database error that reports damage, and not with whatever
      // the reading happened to run into.
      EXPECT_NE(std::string(e.what()).find("danificado"), std::string::npos) << caso;
    }
    EXPECT_FALSE(copia.Active()) << caso;
  };
  // Cuts from nothing at all to a single missing byte, at the beginning, in the middle and near
  // the end.
  for (size_t n : {size_t{0}, size_t{5}, size_t{8}, size_t{20}, bytes.size() / 2, bytes.size() - 9, bytes.size() - 1})
    recusa(bytes.substr(0, n), "cut at " + std::to_string(n));
  // One bit is flipped in one byte and the length stays right, so a check of the size alone would
  // let these through.
  for (size_t i : {size_t{3}, size_t{12}, bytes.size() / 2, bytes.size() - 1}) {
    std::string mudado = bytes;
    mudado[i] = static_cast<char>(mudado[i] ^ 0x20);
    recusa(mudado, "byte " + std::to_string(i) + " changed");
  }
  // The packet itself is whole here; bytes left over after its end are refused too.
  recusa(bytes + "x", "a byte more");
  // What other programs keep in such a column: a binary dataset of another format, XML.
  recusa(std::string("\x96\x19\xE0\xBD\x01\x00\x00\x00\x18\x00\x00\x00", 12) + std::string(200, '\0'), "foreign binary");
  recusa("<?xml version=\"1.0\" standalone=\"yes\"?><DATAPACKET Version=\"2.0\"></DATAPACKET>", "xml");
}

}  // namespace
