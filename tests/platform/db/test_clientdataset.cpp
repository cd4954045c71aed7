// The in-memory client dataset: editing, change log, packets, order, filters,
// aggregates and field rules.
#include <gtest/gtest.h>

#include <algorithm>

#include "platform/db/clientdataset.h"

using namespace vel;

namespace {

// Patients of a small unit: code, name, birth date, weight, active flag.
void MakePatients(TClientDataSet& cds) {
  cds.FieldDefs = {FieldDef("NMATRICULA", ftInteger), FieldDef("NOME", ftString, 60), FieldDef("DT_NASC", ftDate),
                   FieldDef("PESO", ftBCD, 0, 2), FieldDef("FLG_ATIVO", ftString, 1)};
  cds.CreateDataSet();
  struct Row {
    int id;
    const char* nome;
    int y;
    const char* peso;
    const char* ativo;
  };
  const Row rows[] = {{3, "JOÃO DA SILVA", 1980, "80,5", "S"},
                      {1, "MARIA SOUZA", 1975, "62,25", "S"},
                      {2, "ÁLVARO LIMA", 2001, "70", "N"},
                      {4, "maria aparecida", 1990, "", "S"}};
  // Weights go in as text with a decimal comma; the empty one of patient 4 becomes a null, which
  // the filter and aggregate tests count on.
  for (const Row& r : rows) {
    cds.Append();
    cds.FieldByName("NMATRICULA").SetAsInteger(r.id);
    cds.FieldByName("NOME").SetAsString(r.nome);
    cds.FieldByName("DT_NASC").SetAsDateTime(EncodeDate(r.y, 6, 15));
    cds.FieldByName("PESO").SetAsString(r.peso);
    cds.FieldByName("FLG_ATIVO").SetAsString(r.ativo);
    cds.Post();
  }
  // Without the merge the four appended rows would stay pending as inserts, and the tests that
  // count changes would start from 4 instead of 0.
  cds.MergeChangeLog();
}

std::vector<int> Codes(TClientDataSet& cds) {
  std::vector<int> out;
  // The walk moves the cursor and leaves it at the end, so a test that needs a certain record has
  // to position the dataset again afterwards.
  for (cds.First(); !cds.Eof(); cds.Next()) out.push_back(cds.FieldByName("NMATRICULA").AsInteger());
  return out;
}

}  // namespace

TEST(ClientDataSet, EditingAndNavigation) {
  TClientDataSet cds(nullptr, "cdsPaciente");
  MakePatients(cds);
  EXPECT_EQ(cds.RecordCount(), 4);
  EXPECT_EQ(Codes(cds), (std::vector<int>{3, 1, 2, 4}));
  cds.First();
  EXPECT_TRUE(cds.Bof());
  // Stepping back from the first record or forward from the last keeps the cursor on that record;
  // RecNo counts from 1, so the ends are 1 and 4.
  cds.Prior();
  EXPECT_EQ(cds.RecNo(), 1);
  cds.Last();
  cds.Next();
  EXPECT_TRUE(cds.Eof());
  EXPECT_EQ(cds.RecNo(), 4);

  // Exact decimals keep their scale; text in pt-BR.
  cds.First();
  EXPECT_EQ(cds.FieldByName("PESO").AsString(), "80,5");
  // The value as a whole number of hundredths: 80,5 gives 8050, although its text shows a single
  // decimal.
  EXPECT_EQ(cds.FieldByName("PESO").Value().AsScaled(2), 8050);
  EXPECT_EQ(cds.FieldByName("DT_NASC").AsString(), "15/06/1980");
  EXPECT_TRUE(cds.FindField("nome") != nullptr);

  // Assigning outside edit, an unknown field, a value of the wrong type.
  EXPECT_THROW(cds.FieldByName("NOME").SetAsString("X"), EDatabaseError);
  try {
    cds.FieldByName("CD_XYZ");
    FAIL();
  } catch (const EDatabaseError& e) {
    EXPECT_STREQ(e.what(), "cdsPaciente: Field 'CD_XYZ' not found");
  }
  cds.Edit();
  // A refused value leaves the dataset in edit, so the assignment to NOME below still belongs to
  // the same Edit and one Cancel undoes it.
  EXPECT_THROW(cds.FieldByName("NMATRICULA").SetAsString("abc"), EConvertError);
  EXPECT_THROW(cds.FieldByName("DT_NASC").SetAsString("31/02/2000"), EConvertError);
  cds.FieldByName("NOME").SetAsString("JOÃO DA SILVA SAURO");
  EXPECT_EQ(cds.FieldByName("NOME").OldValue().AsString(), "JOÃO DA SILVA");
  cds.Cancel();
  EXPECT_EQ(cds.FieldByName("NOME").AsString(), "JOÃO DA SILVA");
  EXPECT_EQ(cds.ChangeCount(), 0);

  // Strings longer than the field are cut at a character, not a byte.
  cds.FieldDefs.clear();
  TClientDataSet small;
  small.FieldDefs = {FieldDef("UF", ftString, 2)};
  small.CreateDataSet();
  small.Append();
  // Three characters in five bytes. The size of 2 counts characters, so four bytes stay; a cut at
  // two bytes would have kept only the Ç.
  small.FieldByName("UF").SetAsString("ÇÃO");
  small.Post();
  EXPECT_EQ(small.FieldByName("UF").AsString(), "ÇÃ");
}

// Deleting while walking: the next record takes the place, and deleting the last
// one ends the walk on the new last record instead of going over it again.
TEST(ClientDataSet, DeleteOrNextUntilTheEnd) {
  struct Caso {
    std::vector<int> apaga;
    std::vector<int> ficam;
  };
  // Records stand in the order 3, 1, 2, 4. The cases delete the last one, the last two, the first
  // two, all of them and none.
  const Caso casos[] = {{{4}, {3, 1, 2}}, {{2, 4}, {3, 1}}, {{3, 1}, {2, 4}}, {{3, 1, 2, 4}, {}}, {{}, {3, 1, 2, 4}}};
  for (const Caso& k : casos) {
    TClientDataSet cds(nullptr, "cdsPaciente");
    MakePatients(cds);
    int vistos = 0;
    // The loop header has no step because Delete already brings the next record under the cursor;
    // a Next after it would skip one. With {2, 4}: 3 and 1 are passed, 2 goes and 4 takes its
    // place, 4 goes and the walk ends on 1.
    for (cds.First(); !cds.Eof();) {
      ++vistos;
      const int id = cds.FieldByName("NMATRICULA").AsInteger();
      if (std::find(k.apaga.begin(), k.apaga.end(), id) != k.apaga.end()) cds.Delete();
      else cds.Next();
    }
    // Each record is met exactly once, whichever are deleted: fewer would mean one was skipped,
    // more that the walk went back over the last.
    EXPECT_EQ(vistos, 4) << k.apaga.size();
    EXPECT_EQ(Codes(cds), k.ficam);
    // The rows were merged before, so every deletion stays in the log as one pending change.
    EXPECT_EQ(cds.ChangeCount(), static_cast<int>(k.apaga.size()));
  }
  // On the new last record after the last one went.
  TClientDataSet cds(nullptr, "cdsPaciente");
  MakePatients(cds);
  cds.Last();
  cds.Delete();
  // Eof is true while the cursor stands on a real record, so a loop that tests Eof stops although
  // fields can still be read.
  EXPECT_TRUE(cds.Eof());
  EXPECT_EQ(cds.FieldByName("NMATRICULA").AsInteger(), 2);
  cds.First();
  cds.Delete();
  // Deleting the first record is different: 1 moves up into its place and the walk can go on.
  EXPECT_FALSE(cds.Eof());
  EXPECT_EQ(cds.FieldByName("NMATRICULA").AsInteger(), 1);
}

TEST(ClientDataSet, ChangeLogPacketsAndCancel) {
  TClientDataSet cds(nullptr, "cdsPaciente");
  MakePatients(cds);
  cds.Locate("NMATRICULA", 1);
  cds.Edit();
  cds.FieldByName("FLG_ATIVO").SetAsString("N");
  cds.Post();
  cds.Locate("NMATRICULA", 2);
  cds.Delete();
  cds.Append();
  cds.FieldByName("NMATRICULA").SetAsInteger(9);
  cds.Post();
  // One edit, one deletion and one insertion, each counted once.
  EXPECT_EQ(cds.ChangeCount(), 3);

  // A copy opens with the same records and the same pending changes.
  TClientDataSet copy;
  copy.SetData(cds.Data());
  // Four records less the deleted 2 plus the new 9 make four again, so the count alone does not
  // show that the changes came along.
  EXPECT_EQ(copy.RecordCount(), 4);
  EXPECT_EQ(copy.ChangeCount(), 3);
  TDataPacket delta = copy.Delta();
  ASSERT_EQ(delta.RecordCount(), 3);
  EXPECT_EQ(delta->records[0].status, usModified);
  // In a modified record the delta fills only what changed: position 0 is NMATRICULA, left empty,
  // and position 4 is FLG_ATIVO with its new value.
  EXPECT_TRUE(delta->records[0].v[0].IsEmpty());  // unchanged key
  EXPECT_EQ(delta->records[0].v[4].AsString(), "N");
  EXPECT_EQ(delta->records[1].status, usDeleted);
  // A deleted record is identified by its old values, here the key 2.
  EXPECT_EQ((*delta->records[1].old)[0].AsInt(), 2);
  EXPECT_EQ(delta->records[2].status, usInserted);

  // Cancelling undoes all three kinds: the deleted 2 comes back, 1 has its flag S again and the
  // inserted 9 disappears.
  copy.CancelUpdates();
  EXPECT_EQ(copy.ChangeCount(), 0);
  EXPECT_EQ(copy.RecordCount(), 4);
  EXPECT_TRUE(copy.Locate("NMATRICULA", 2));
  EXPECT_TRUE(copy.Locate("NMATRICULA", 1));
  EXPECT_EQ(copy.FieldByName("FLG_ATIVO").AsString(), "S");
  EXPECT_FALSE(copy.Locate("NMATRICULA", 9));
  // The source is untouched by what happened to its copy.
  EXPECT_EQ(cds.ChangeCount(), 3);

  // Taking the data moves it and closes the source.
  TClientDataSet taken;
  taken.SetData(cds.TakeData());
  EXPECT_FALSE(cds.Active());
  EXPECT_EQ(taken.ChangeCount(), 3);
}

TEST(ClientDataSet, LocateOrderFilterAndAggregates) {
  TClientDataSet cds(nullptr, "cds");
  TFieldDef agg = FieldDef("TOTAL", ftFloat);
  MakePatients(cds);
  // Both MARIA SOUZA and maria aparecida would match with these options; code 1 is found because
  // it comes first in the current order.
  EXPECT_TRUE(cds.Locate("NOME", Variant("maria"), loCaseInsensitive | loPartialKey));
  EXPECT_EQ(cds.FieldByName("NMATRICULA").AsInteger(), 1);
  // Without options the whole value has to match, so a beginning in another case finds nothing.
  EXPECT_FALSE(cds.Locate("NOME", Variant("maria")));
  // Field names are separated by semicolons and the values follow in the same order; both have to
  // match in one record.
  EXPECT_TRUE(cds.Locate("NMATRICULA;FLG_ATIVO", {Variant(2), Variant("N")}));
  // A text that is no number simply matches no integer key; it raises no conversion error.
  EXPECT_FALSE(cds.Locate("NMATRICULA", Variant("x")));
  EXPECT_EQ(cds.Lookup("NMATRICULA", {Variant(3)}, "NOME").AsString(), "JOÃO DA SILVA");
  EXPECT_EQ(cds.FieldByName("NMATRICULA").AsInteger(), 2);  // Lookup does not move

  cds.SetIndexFieldNames("NOME");
  EXPECT_EQ(Codes(cds), (std::vector<int>{2, 3, 4, 1}));  // Álvaro with the A's, case apart
  cds.SetIndexFieldNames("DT_NASC DESC");
  // Birth years 2001, 1990, 1980 and 1975, newest first.
  EXPECT_EQ(Codes(cds), (std::vector<int>{2, 4, 3, 1}));
  cds.AddIndex("NOME_index_des", "NOME", ixDescending | ixCaseInsensitive);
  cds.SetIndexName("NOME_index_des");
  EXPECT_EQ(Codes(cds), (std::vector<int>{1, 4, 3, 2}));

  cds.SetFilter("FLG_ATIVO = 'S' AND DT_NASC >= '01/01/1980'");
  cds.SetFiltered(true);
  // Patient 2 is inactive and 1 was born in 1975. The two left keep the descending name order of
  // the index, which stays in force under every filter below.
  EXPECT_EQ(Codes(cds), (std::vector<int>{4, 3}));
  cds.SetFilter("NOME LIKE 'MARIA%' OR PESO > 75");
  // LIKE minds case here, so maria aparecida is out, and her null weight does not pass PESO > 75
  // either. Patient 3 enters by his weight of 80,5.
  EXPECT_EQ(Codes(cds), (std::vector<int>{1, 3}));
  // Set before the next filter text. With it and the asterisk, which stands for any ending, the
  // equality finds both Marias.
  cds.FilterCaseInsensitive = true;
  cds.SetFilter("NOME = 'maria*'");
  EXPECT_EQ(Codes(cds), (std::vector<int>{1, 4}));
  cds.SetFilter("NMATRICULA IN (1, 2) OR PESO IS NULL");
  EXPECT_EQ(Codes(cds), (std::vector<int>{1, 4, 2}));
  // A record edited out of the filter leaves the view.
  cds.Locate("NMATRICULA", 4);
  cds.Edit();
  // Patient 4 was in the view only because her weight was null. With 50 she meets neither half of
  // the condition, and only 1 and 2 are left.
  cds.FieldByName("PESO").SetAsFloat(50);
  cds.Post();
  EXPECT_EQ(cds.RecordCount(), 2);
  // The incomplete text is refused when it is set, and the filter in force before it goes on
  // working.
  EXPECT_THROW(cds.SetFilter("NOME = "), EDatabaseError);
  EXPECT_EQ(cds.RecordCount(), 2);  // the view stays as it was
  cds.SetFiltered(false);

  TClientDataSet sums(nullptr, "cdsSoma");
  sums.FieldDefs = {FieldDef("QTD", ftInteger), FieldDef("VALOR", ftBCD, 0, 2)};
  // The aggregate is created before the columns its expression names, so the expression can only
  // be resolved once the dataset has its structure.
  TField& total = sums.CreateField([] {
    TFieldDef d;
    d.Name = "TOTAL";
    d.DataType = ftFloat;
    d.Kind = fkAggregate;
    return d;
  }());
  total.Expression = "SUM(VALOR * QTD)";
  total.Active = true;
  sums.AggregatesActive = true;
  TFieldDef q = FieldDef("QTD", ftInteger), v = FieldDef("VALOR", ftBCD, 0, 2);
  sums.CreateField(q);
  sums.CreateField(v);
  // With no field definitions left, the structure has to come from the fields created above.
  sums.FieldDefs.clear();
  sums.CreateDataSet();
  // The products are 2 × 10,25 = 20,5 and 1 × 0,5 = 0,5; the row with a null value adds nothing.
  // The total is 21, or 2100 hundredths.
  for (auto [qq, vv] : {std::pair{2, "10,25"}, {1, "0,5"}, {3, ""}}) {
    sums.Append();
    sums.FieldByName("QTD").SetAsInteger(qq);
    sums.FieldByName("VALOR").SetAsString(vv);
    sums.Post();
  }
  EXPECT_EQ(total.AsString(), "21");
  EXPECT_EQ(total.Value().AsScaled(2), 2100);
  (void)agg;
}

// An aggregate kept across opens sums its column wherever the next data holds it.
TEST(ClientDataSet, AnAggregateKeptAcrossOpensFollowsTheColumnOfTheNewData) {
  // Builds a packet of two integer columns. Each pair is written by position, so its first number
  // goes to whichever column comes first in defs.
  auto pacote = [](std::vector<TFieldDef> defs, std::vector<std::pair<int, int>> linhas) {
    TClientDataSet c(nullptr, "cdsPacote");
    c.FieldDefs = std::move(defs);
    c.CreateDataSet();
    for (auto [a, b] : linhas) {
      c.Append();
      c.Field(0).SetAsInteger(a);
      c.Field(1).SetAsInteger(b);
      c.Post();
    }
    // Merged so that the packet carries plain records and no pending inserts.
    c.MergeChangeLog();
    return c.Data();
  };
  TClientDataSet cds(nullptr, "cdsTotais");
  TFieldDef d = FieldDef("TOTAL", ftFloat);
  d.Kind = fkAggregate;
  // Created before any data arrives and kept by the dataset through both SetData calls, so the
  // same field object is read each time.
  TField& total = cds.CreateField(d);
  total.Expression = "SUM(QTD)";
  total.Active = true;
  cds.AggregatesActive = true;
  cds.SetData(pacote({FieldDef("CODIGO", ftInteger), FieldDef("QTD", ftInteger)}, {{1, 10}, {2, 20}}));
  EXPECT_EQ(total.AsString(), "30");
  // The same column second in one packet, first in the next.
  cds.SetData(pacote({FieldDef("QTD", ftInteger), FieldDef("CODIGO", ftInteger)}, {{5, 100}, {6, 200}}));
  // QTD is now the first column: 5 + 6 = 11. An aggregate still reading the second position would
  // give 300.
  EXPECT_EQ(total.AsString(), "11");
}

TEST(ClientDataSet, FieldRulesCalcFieldsAndEvents) {
  TClientDataSet cds(nullptr, "cdsFicAte");
  TFieldDef nome = FieldDef("NOME", ftString, 40);
  nome.Props.Required = true;
  nome.Props.DisplayLabel = "Nome do paciente";
  TFieldDef peso = FieldDef("PESO", ftFloat);
  // The null has to be allowed by name: the weight is optional, and only a value that is present
  // must be above zero.
  peso.Props.CustomConstraint = "VALUE IS NULL OR VALUE > 0";
  peso.Props.ConstraintErrorMessage = "Peso inválido";
  peso.Props.DisplayFormat = "#,0.00";
  TFieldDef flag = FieldDef("FLG", ftString, 1);
  // This is an expression and not a plain text, which is why the S stands in quotes of its own.
  flag.Props.DefaultExpression = "'S'";
  for (auto* d : {&nome, &peso, &flag}) cds.CreateField(*d);
  TFieldDef calc = FieldDef("DESCR", ftString, 80);
  calc.Kind = fkCalculated;
  cds.CreateField(calc);
  // The calculated text follows its sources during the edit: it is read below after NOME changes
  // and before any successful Post.
  cds.OnCalcFields = [](TDataSet& ds) {
    ds.FieldByName("DESCR").SetAsString(ds.FieldByName("NOME").AsString() + " (" + ds.FieldByName("FLG").AsString() + ")");
  };
  std::vector<std::string> log;
  cds.BeforePost = [&](TDataSet&) { log.push_back("BeforePost"); };
  cds.AfterPost = [&](TDataSet&) { log.push_back("AfterPost"); };
  cds.OnNewRecord = [&](TDataSet&) { log.push_back("OnNewRecord"); };
  cds.FieldByName("NOME").OnChange = [&](TField& f) { log.push_back("OnChange " + f.AsString()); };
  // Runs for SetText only. Values assigned by SetAsString go in as they are, so Ana gets the
  // prefix and Bia, further down, does not.
  cds.FieldByName("NOME").OnSetText = [](TField& f, const std::string& t) { f.SetAsString("Sr. " + t); };
  cds.CreateDataSet();

  cds.Append();
  EXPECT_EQ(cds.FieldByName("FLG").AsString(), "S");
  try {
    // NOME is still null. The failed Post leaves the new record open, and every step down to the
    // successful Post works on that same record.
    cds.Post();
    FAIL();
  } catch (const EDatabaseError& e) {
    EXPECT_STREQ(e.what(), "Field 'Nome do paciente' must have a value");
  }
  cds.FieldByName("NOME").SetText("Ana");
  EXPECT_EQ(cds.FieldByName("DESCR").AsString(), "Sr. Ana (S)");
  cds.FieldByName("PESO").SetAsFloat(-2);
  EXPECT_THROW(cds.Post(), EDatabaseError);
  // OnPostError may turn the failure into a silent abort.
  cds.OnPostError = [](TDataSet&, EDatabaseError&, TDataAction& a) { a = daAbort; };
  EXPECT_THROW(cds.Post(), EAbort);
  cds.FieldByName("PESO").SetAsFloat(1234.5);
  cds.Post();
  // DisplayText applies the display format, with the point for thousands and two decimals; Text is
  // the form for editing and leaves the value unformatted.
  EXPECT_EQ(cds.FieldByName("PESO").DisplayText(), "1.234,50");
  EXPECT_EQ(cds.FieldByName("PESO").Text(), "1234,5");
  // BeforePost runs ahead of the checks, so the three refused attempts (no name, then -2 twice)
  // log it as well as the accepted one. AfterPost comes once, and OnChange sees the text that
  // OnSetText made.
  EXPECT_EQ(log, (std::vector<std::string>{"OnNewRecord", "BeforePost", "OnChange Sr. Ana", "BeforePost", "BeforePost",
                                           "BeforePost", "AfterPost"}));

  // WithRecord reads another record without moving the cursor.
  cds.Append();
  cds.FieldByName("NOME").SetAsString("Bia");
  cds.Post();
  std::string first;
  // The record number counts from 0 here, unlike RecNo. Inside the call the fields read Ana's
  // record; afterwards they read Bia's again.
  cds.WithRecord(0, [&] { first = cds.FieldByName("NOME").AsString(); });
  EXPECT_EQ(first, "Sr. Ana");
  EXPECT_EQ(cds.FieldByName("NOME").AsString(), "Bia");
}

TEST(ClientDataSet, DataLinksAreToldAndDisableControlsHolds) {
  // Counts each kind of notice that reaches a link through the data source.
  struct Link : TDataLink {
    int changed = 0, scrolled = 0, record = 0, active = 0;
    void ActiveChanged() override { ++active; }
    void DataSetChanged() override { ++changed; }
    void DataSetScrolled() override { ++scrolled; }
    void RecordChanged(TField*) override { ++record; }
  };
  TClientDataSet cds;
  TDataSource ds;
  ds.SetDataSet(&cds);
  Link link;
  link.SetDataSource(&ds);
  MakePatients(cds);
  // Filling the dataset may already have scrolled the link, so the counts below are taken from
  // this starting value.
  int scrolls = link.scrolled;
  cds.First();
  cds.Next();
  EXPECT_EQ(link.scrolled, scrolls + 2);
  // From here until EnableControls the moves are kept from the link: Last adds nothing to the
  // scroll count, neither now nor later.
  cds.DisableControls();
  cds.Last();
  cds.Edit();
  cds.FieldByName("NOME").SetAsString("X");
  cds.Post();
  // Read after the edit, so the difference of one below is the single notice that EnableControls
  // itself gives.
  int changed = link.changed;
  cds.EnableControls();
  EXPECT_EQ(link.changed, changed + 1);
  EXPECT_EQ(link.scrolled, scrolls + 2);
  cds.Close();
  // At least one notice for the opening and one for the closing.
  EXPECT_GE(link.active, 2);
}

// Fields found by name stay right as the fields change: names in any case, a field
// added to the open dataset, one destroyed, and the structure made again.
TEST(ClientDataSet, FieldsByNameFollowEveryChangeOfTheFields) {
  TClientDataSet cds(nullptr, "cdsFicha");
  const char* nomes[] = {"NFICHA", "NMATRICULA", "DATA", "HORA", "CD_UNIDADE", "CD_MEDICO", "PESO", "ALTURA", "OBS"};
  for (const char* n : nomes) cds.FieldDefs.push_back(FieldDef(n, ftString, 20));
  cds.CreateDataSet();
  auto posicao = [&](std::string_view n) {
    TField* f = cds.FindField(n);
    return f ? f->Index() : -1;
  };
  // Only case is ignored: a longer name, an empty one and one with a trailing blank all find
  // nothing.
  for (auto [nome, esperado] :
       {std::pair{"NFICHA", 0}, {"nficha", 0}, {"Cd_Medico", 5}, {"obs", 8}, {"OBS_", -1}, {"", -1}, {"NFICHa ", -1}})
    EXPECT_EQ(posicao(nome), esperado) << nome;
  cds.Append();
  cds.FieldByName("peso").SetAsString("70");
  cds.Post();

  // Added to the open dataset: found at once, in any case, beside the others.
  TFieldDef calc = FieldDef("IMC", ftString, 10);
  calc.Kind = fkInternalCalc;
  // Goes after the nine fields already there, at index 9, without closing the dataset or losing
  // the record posted above.
  cds.CreateField(calc);
  // Names have to be unique in any case, since the lookup would not tell IMC from imc.
  EXPECT_THROW(cds.CreateField(FieldDef("imc", ftString, 10)), EDatabaseError);
  EXPECT_EQ(posicao("imc"), 9);
  EXPECT_EQ(cds.FieldByName("PESO").AsString(), "70");

  // Destroyed: gone by name, and the fields after it found at their new places.
  cds.DestroyField(cds.FieldByName("HORA"));
  EXPECT_EQ(posicao("HORA"), -1);
  EXPECT_EQ(posicao("CD_UNIDADE"), 3);
  EXPECT_EQ(posicao("imc"), 8);
  EXPECT_EQ(cds.FieldByName("Peso").AsString(), "70");

  // Made again with another structure: the old names are gone.
  TClientDataSet outro(nullptr, "cdsOutro");
  for (const char* n : nomes) outro.FieldDefs.push_back(FieldDef(n, ftString, 20));
  outro.CreateDataSet();
  EXPECT_EQ(outro.FieldByName("alTura").Index(), 7);
  outro.Close();
  outro.FieldDefs.clear();
  // ALTURA_M begins with the old name ALTURA, which must not be found through it, and NFICHA moves
  // from index 0 to 9, so a remembered position would be wrong.
  for (const char* n : {"A1", "A2", "A3", "A4", "A5", "A6", "A7", "A8", "ALTURA_M", "NFICHA"})
    outro.FieldDefs.push_back(FieldDef(n, ftInteger));
  outro.CreateDataSet();
  EXPECT_EQ(outro.FindField("ALTURA"), nullptr);
  EXPECT_EQ(outro.FieldByName("nficha").Index(), 9);
  EXPECT_EQ(outro.FieldByName("altura_m").Index(), 8);
}
