// The transport tables' classes on the demo data: which columns a provider writes
// and finds rows by, the booking queries' joins and filters, and the companions'
// kinship texts, which all fit their column.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "model/u_classe_agendatransp.h"
#include "model/u_classe_agendatransp_ponto.h"
#include "model/u_classe_agendatransp_tipo.h"
#include "model/u_classe_cadfunc.h"
#include "model/u_classe_transacomp.h"
#include "model/u_classe_veic.h"
#include "model/u_classe_viagem_acompanhantes.h"
#include "model/u_classe_viagem_passageiros.h"
#include "model/u_classe_viagem_tipos_lanctos.h"
#include "platform/db/provider.h"
#include "sessao_teste.h"
#include "support/test_databases.h"

using namespace vel;
using test::Coluna;
using test::ListaTextos;

namespace {

// Checks the transport classes by running their numbered queries on a freshly made database. Tests
// insert bookings, trips, passengers and companions with fixed codes, open the class queries with
// named parameters, and compare columns, row order and write flags. Inserted rows differ in one
// respect at a time, such as an empty mark or a missing booking, so that each filter or join has
// something to leave out or keep. Where a query's order is not under test, an index or a sort
// fixes it first.
class TabelasTransporte : public ::testing::Test {
 protected:
  void SetUp() override {
    dbs = test::FreshDatabases();
    dm = std::make_unique<test::Leitura>(dbs.main);
  }
  // Must stay above dm: members are destroyed in reverse order, so the reader goes before the
  // databases it uses.
  test::Databases dbs;
  std::unique_ptr<test::Leitura> dm;
};

// The flags expected on a key column: written, and used to find the row. A table's other own
// columns carry pfInUpdate alone, so a value changed meanwhile in one of them does not stop the
// row from being found.
constexpr TProviderFlags kChave = pfInUpdate | pfInWhere | pfInKey;

}  // namespace

TEST_F(TabelasTransporte, ProviderFlagsWriteOwnColumnsAndFindRowsByTheKey) {
  // One class with the columns expected in three groups: chave for the key, juntadas for columns
  // joined from other tables (flags 0), and proprias for the table's own. The class is held by
  // reference because the objects are shared and are used here through their base type.
  struct Caso {
    const char* nome;
    const TClasse_Base& classe;
    int tipo;
    std::vector<const char*> chave, juntadas, proprias;
  };
  // The same column name can fall in different groups. CD_MUNICIPIO is joined from the destination
  // side for bookings, flags 0, but belongs to the boarding point and the staff member themselves,
  // where it must be written. Likewise a booking owns FONE, while FONE1 and FONE2 are joined.
  // Moving a column between a query and its table means updating these lists.
  const Caso casos[] = {
      {"TAgendatransp",
       TAgendatransp,
       0,
       {"CD_AGENDATRANSP"},
       {"PACIENTE",
        "VEICULO",
        "MOTORISTA",
        "ESPECIFICACAO",
        "CD_CBO",
        "LUGAR",
        "CD_MUNICIPIO",
        "MUNICIPIO",
        "UF",
        "ENDERECO",
        "NUMERO",
        "COMPLEMENTO",
        "BAIRRO_END",
        "MUNICIPIO_END",
        "UF_END",
        "FONE1",
        "FONE2",
        "CELULAR",
        "NCARTAO",
        "CPF",
        "DATANASCIMENTO",
        "RG",
        "DE_AGENDATRANSP_TIPO",
        "USUARIO",
        "USUARIO_NOMECOMPLETO"},
       {"NMATRICULA", "CD_VEICULO", "CD_FUNC", "FONE", "DESTINO", "CD_VIAGEM", "CD_NOTIFICACAO_APLICATIVO"}},
      {"TTransacomp", TTransacomp, 0, {"CD_AGENDATRANSP", "CD_TRANSACOMP"}, {}, {"NMATRICULA_ACOMP", "DS_PARENTESCO"}},
      {"TAgendatransp_tipo", TAgendatransp_tipo, 0, {"CD_AGENDATRANSP_TIPO"}, {}, {"DE_AGENDATRANSP_TIPO", "COR_GRID"}},
      {"TAgendatransp_ponto",
       TAgendatransp_ponto,
       0,
       {"CD_AGENDATRANSP_PONTO"},
       {"MUNICIPIO", "UF"},
       {"DE_AGENDATRANSP_PONTO", "CD_MUNICIPIO"}},
      {"TVeic", TVeic, 0, {"CD_VEICULO"}, {}, {"DESCRICAO", "PLACA", "LOTACAO", "FLG_ATIVO", "LITRO"}},
      {"TCadfunc", TCadfunc, 0, {"CD_FUNC"}, {"MUNICIPIO", "UF"}, {"NOME", "CARGO", "CD_MUNICIPIO", "CNH_VALIDADE"}},
  };
  // The flags are set on the open dataset, so the query has to be opened before SetProviderFlags
  // and the fields read after it. The class and column names in the message tell which of the many
  // checks failed.
  for (const Caso& k : casos) {
    auto cds = dm->Abre(k.classe.Get_SQL(k.tipo));
    k.classe.SetProviderFlags(*cds);
    for (const char* f : k.chave) EXPECT_EQ(cds->FieldByName(f).ProviderFlags(), kChave) << k.nome << "." << f;
    for (const char* f : k.juntadas) EXPECT_EQ(cds->FieldByName(f).ProviderFlags(), 0) << k.nome << "." << f;
    for (const char* f : k.proprias) EXPECT_EQ(cds->FieldByName(f).ProviderFlags(), pfInUpdate) << k.nome << "." << f;
  }
  // The staff dataset is also opened on the table alone: no joined column to leave out.
  auto so = dm->Abre("SELECT * FROM CADFUNC");
  // MUNICIPIO and UF are absent here, and the class must accept that while still marking the key.
  // A version that insisted on the joined columns would break datasets opened this way.
  EXPECT_NO_THROW(TCadfunc.SetProviderFlags(*so));
  EXPECT_EQ(so->FieldByName("CD_FUNC").ProviderFlags(), kChave);
}

TEST_F(TabelasTransporte, BookingQueriesJoinTheirNamesAndFilterAPatientsBookings) {
  // Four bookings, each for a filter. 901 has vehicle, driver, type, user and guide, is in group
  // 77 and is marked N. 902 shares the group, is marked S and has no vehicle or driver. 903 has
  // neither group nor mark. 904 is also marked N but belongs to patient 4, so it must not appear
  // among the results for patient 3.
  dm->Executar(
      "INSERT INTO AGENDATRANSP (CD_AGENDATRANSP, NMATRICULA, CD_UNIDADE, DATASAIDA, HORA, DESTINO, CD_VEICULO, CD_FUNC, "
      "CD_AGENDATRANSP_TIPO, CD_USUARIO, FLG_REALIZOU, CD_AGRUP, ID_GUIA_ENCA) VALUES (901, 3, 1, '2025-03-10', '07:30', 2, "
      "'101', 'M001', 2, 1, 'N', 77, 5001);\n"
      "INSERT INTO AGENDATRANSP (CD_AGENDATRANSP, NMATRICULA, CD_UNIDADE, DATASAIDA, DESTINO, FLG_REALIZOU, CD_AGRUP) "
      "VALUES (902, 3, 1, '2025-03-17', 31, 'S', 77);\n"
      "INSERT INTO AGENDATRANSP (CD_AGENDATRANSP, NMATRICULA, CD_UNIDADE, DATASAIDA, DESTINO) VALUES (903, 3, 1, "
      "'2025-03-24', 1);\n"
      "INSERT INTO AGENDATRANSP (CD_AGENDATRANSP, NMATRICULA, CD_UNIDADE, DATASAIDA, FLG_REALIZOU) VALUES (904, 4, 1, "
      "'2025-03-10', 'N');\n");
  auto um = dm->Abre(TAgendatransp.Get_SQL(2), {{"CD_AGENDATRANSP", 901}});
  // The field reads below need a row to stand on, so a missing booking ends the test here.
  ASSERT_EQ(um->RecordCount(), 1);
  for (auto [campo, valor] : std::vector<std::pair<const char*, const char*>>{{"VEICULO", "VAN SPRINTER 16 LUGARES"},
                                                                              {"MOTORISTA", "ANTÔNIO CARLOS RIBEIRO"},
                                                                              {"LUGAR", "HOSPITAL REGIONAL DO VALE"},
                                                                              {"MUNICIPIO", "SERRA DO VALE"},
                                                                              {"DE_AGENDATRANSP_TIPO", "HEMODIÁLISE"}})
    EXPECT_EQ(um->FieldByName(campo).AsString(), valor) << campo;
  // For the patient and the user it is enough that the join brought some name; the text itself is
  // not fixed by the test.
  EXPECT_FALSE(um->FieldByName("PACIENTE").AsString().empty());
  EXPECT_FALSE(um->FieldByName("USUARIO").AsString().empty());

  auto historico = dm->Abre(TAgendatransp.Get_SQL(3), {{"NMATRICULA", 3}});
  std::vector<std::string> colunas;
  // Names are collected by position, so the comparison fixes the order of the columns as well as
  // their presence. Reordering the select list is a change this test will report.
  for (int i = 0; i < historico->FieldCount(); ++i) colunas.push_back(historico->Field(i).FieldName());
  EXPECT_EQ(colunas, (std::vector<std::string>{"DATA", "HORA", "DESTINO", "FLG_REALIZOU", "LUGAR", "UNIDADE",
                                               "DE_AGENDATRANSP_TIPO"}));
  // The history has no booking code, so the rows are told apart by destination: 2 is booking 901,
  // 31 is 902 and 1 is 903. No index is set, so this is the order the query itself returns,
  // earliest departure first.
  EXPECT_EQ(Coluna(*historico, "DESTINO"), (ListaTextos{"2", "31", "1"}));
  // The starting date is included. From 17 March, booking 902 of that same day stays in along with
  // 903 of the 24th, while 901 of the 10th drops out.
  auto futuros =
      dm->Abre(TAgendatransp.Get_SQL(5), {{"NMATRICULA", 3}, {"DATA", Variant::FromDate(EncodeDate(2025, 3, 17))}});
  EXPECT_EQ(Coluna(*futuros, "DESTINO"), (ListaTextos{"31", "1"}));
  EXPECT_EQ(futuros->Field(2).FieldName(), "UNIDADE");
  // Only 'N' is a no-show: an empty mark is not.
  auto faltas = dm->Abre(TAgendatransp.Get_SQL(10), {{"NMATRICULA", 3}});
  // Of the three bookings of patient 3, 902 is marked S and 903 has a null mark, which leaves 901.
  // Booking 904 is also an N, but of another patient.
  EXPECT_EQ(Coluna(*faltas, "CD_AGENDATRANSP"), (ListaTextos{"901"}));
  EXPECT_EQ(Coluna(*faltas, "VEICULO"), (ListaTextos{"VAN SPRINTER 16 LUGARES"}));
  // The group search also takes a booking code, and returns that booking together with the group.
  // 903 has no group of its own, yet it comes back beside 901 and 902, which carry 77.
  auto grupo = dm->Abre(TAgendatransp.Get_SQL(11), {{"CD_AGRUP", 77}, {"CD_AGENDATRANSP", 903}});
  grupo->SetIndexFieldNames("CD_AGENDATRANSP");
  EXPECT_EQ(Coluna(*grupo, "CD_AGENDATRANSP"), (ListaTextos{"901", "902", "903"}));
  EXPECT_EQ(Coluna(*dm->Abre(TAgendatransp.Get_SQL(12), {{"ID_GUIA_ENCA", 5001}}), "CD_AGENDATRANSP"), (ListaTextos{"901"}));
  // Starting from 20 March, between the second and third bookings, just 903 of the 24th remains.
  auto desde =
      dm->Abre(TAgendatransp.Get_SQL(7), {{"NMATRICULA", 3}, {"DATASAIDA", Variant::FromDate(EncodeDate(2025, 3, 20))}});
  EXPECT_EQ(Coluna(*desde, "CD_AGENDATRANSP"), (ListaTextos{"903"}));
}

TEST_F(TabelasTransporte, EveryKinshipTextFitsTheCompanionsColumnAndField) {
  // Numbers the companions 1, 2, 3 and so on, in the order of kParentescos. The read-back below
  // relies on that order.
  int n = 0;
  for (const char* parentesco : kParentescos)
    EXPECT_NO_THROW(dm->Executa("INSERT INTO TRANSACOMP (CD_AGENDATRANSP, CD_TRANSACOMP, DS_PARENTESCO) VALUES (1, " +
                                std::to_string(++n) + ", '" + parentesco + "')"))
        << parentesco;
  auto cds = dm->Abre(TTransacomp.Get_SQL(2), {{"CD_AGENDATRANSP", 1}});
  // Sorting by the companion code brings back the order of insertion, which is the order of
  // kParentescos, so the two lists can be compared place by place. The comparison is exact:
  // booking 1 must have no other companions in the demo data.
  cds->SetIndexFieldNames("CD_TRANSACOMP");
  TTransacomp.SetFieldsProperties(*cds);
  // The field has a size of its own besides the column's. A new kinship text must keep within 20,
  // and one that came back shortened would fail the comparison below.
  EXPECT_EQ(cds->FieldByName("DS_PARENTESCO").Size, 20);
  std::vector<std::string> esperados(std::begin(kParentescos), std::end(kParentescos));
  EXPECT_EQ(Coluna(*cds, "DS_PARENTESCO"), esperados);
}

TEST_F(TabelasTransporte, TheBoardingPointsAndStaffBringTheirMunicipality) {
  // The search text goes in without wildcards here, while the vehicle search at the end of this
  // test passes its own around the plate.
  auto pontos = dm->Abre(TAgendatransp_ponto.Get_SQL(3), {{"DE_AGENDATRANSP_PONTO", "TREVO"}});
  EXPECT_EQ(Coluna(*pontos, "MUNICIPIO"), (ListaTextos{"MONTE CLARO DO VALE"}));
  TAgendatransp_ponto.SetFieldsProperties(*pontos);
  EXPECT_TRUE(pontos->FieldByName("CD_AGENDATRANSP_PONTO").Required());
  EXPECT_EQ(pontos->FieldByName("CD_MUNICIPIO").Size, 7);
  auto func = dm->Abre(TCadfunc.Get_SQL(2), {{"CD_FUNC", "M002"}});
  // The staff query joins the municipality by the code stored in the staff row, so one record
  // comes back with its name.
  EXPECT_EQ(Coluna(*func, "MUNICIPIO"), (ListaTextos{"SERRA DO VALE"}));
  TCadfunc.SetFieldsProperties(*func);
  // In the C++ text the backslash is doubled; the mask itself has one, which makes the hyphen a
  // literal character.
  EXPECT_EQ(std::string(func->FieldByName("CEP").Props.EditMask), "99999\\-999;1;_");
  // MUNICIPIO is a joined column, yet it gets a proper label. SetFieldsProperties of the staff
  // class therefore covers fields that are not of its own table.
  EXPECT_EQ(func->FieldByName("MUNICIPIO").DisplayLabel(), "Município");  // the municipality class's row
  // The new-record text finds no staff member, whatever their codes.
  EXPECT_EQ(dm->Abre(TCadfunc.Get_SQL(1))->RecordCount(), 0);
  // The percent signs come from the caller, so this finds 1A anywhere in the plate.
  EXPECT_EQ(Coluna(*dm->Abre(TVeic.Get_SQL(3), {{"PLACA", "%1A%"}}), "CD_VEICULO"), (ListaTextos{"101"}));
}

TEST_F(TabelasTransporte, TripQueriesListPassengersCompanionsAndAPatientsTrips) {
  // Trip 71 carries two unlike passengers. Patient 3 comes from booking 501, is present and has
  // one companion, ROSA. Patient 4 has no booking, is marked absent, declares 2 companions and has
  // a typed destination. Of the two companion rows of patient 4, one has just a typed name and the
  // other also points to registered person 1. The last insert is an entry type in lower case for
  // the final search.
  dm->Executar(
      "INSERT INTO VIAGEM (CD_VIAGEM, CD_UNIDADE, DT_SAIDA, DESTINO_PRINCIPAL, CD_VEICULO, CD_MOTORISTA) VALUES (71, 1, "
      "'2025-03-10', 'BELO HORIZONTE', '101', 'M001');\n"
      "INSERT INTO AGENDATRANSP (CD_AGENDATRANSP, NMATRICULA, CD_UNIDADE, DATASAIDA, HORA, DESTINO, CD_VIAGEM, "
      "CD_AGENDATRANSP_TIPO) VALUES (501, 3, 1, '2025-03-10', '08:30', 2, 71, 2);\n"
      "INSERT INTO TRANSACOMP (CD_AGENDATRANSP, CD_TRANSACOMP, NM_ACOMPANHANTE) VALUES (501, 1, 'ROSA');\n"
      "INSERT INTO VIAGEM_PASSAGEIROS (CD_VIAGEM, NMATRICULA, CD_AGENDATRANSP, CONT, QTD_ACOM, FLG_FALTOU, HR_CONSULTA) "
      "VALUES (71, 3, 501, 2, 1, 'N', '08:30');\n"
      "INSERT INTO VIAGEM_PASSAGEIROS (CD_VIAGEM, NMATRICULA, CONT, QTD_ACOM, FLG_FALTOU, DE_DESTINO) VALUES (71, 4, 31, "
      "2, 'S', 'CLÍNICA DE ESPECIALIDADES DO VALE');\n"
      "INSERT INTO VIAGEM_ACOMPANHANTES (CD_VIAGEM, NMATRICULA, NM_ACOMPANHANTE) VALUES (71, 4, 'ZÉ DIGITADO');\n"
      "INSERT INTO VIAGEM_ACOMPANHANTES (CD_VIAGEM, NMATRICULA, NM_ACOMPANHANTE, NMATRICULA_ACOMP) VALUES (71, 4, "
      "'OUTRO NOME', 1);\n"
      "INSERT INTO VIAGEM_TIPOS_LANCTOS (CD_VIAGEM_TP_LANCTO, DE_VIAGEM_TP_LANCTO, FLG_DEBITO_CREDITO) VALUES (90, "
      "'pedágio da serra', 'D');\n");
  // The trip's passenger list: the absent one counted apart.
  auto lista = dm->Abre(TViagem_passageiros.Get_SQL(4), {{"CD_VIAGEM", 71}});
  // Puts patient 3 first and patient 4 second; the pairs of values that follow are read in that
  // order.
  lista->SetIndexFieldNames("NMATRICULA");
  // The columns ending in 0F count those who did travel. Patient 3 gives 1 passenger and 1
  // companion. Patient 4 is absent and gives 0 and 0, even though the row says 2 companions, and
  // adds 1 to QTD_FALTOU instead.
  EXPECT_EQ(Coluna(*lista, "QTD_PAC_0F"), (ListaTextos{"1", "0"}));
  EXPECT_EQ(Coluna(*lista, "QTD_ACOM_0F"), (ListaTextos{"1", "0"}));
  EXPECT_EQ(Coluna(*lista, "QTD_FALTOU"), (ListaTextos{"0", "1"}));
  // The type belongs to the booking. Patient 4 has none, so the type is null, but the passenger
  // must stay on the list.
  EXPECT_EQ(Coluna(*lista, "DE_AGENDATRANSP_TIPO"), (ListaTextos{"HEMODIÁLISE", "<null>"}));
  // Patient 4 has no booking to take a destination from, so the distance and the address must be
  // reached from the passenger row itself.
  EXPECT_EQ(Coluna(*lista, "KM_ORIGEM"), (ListaTextos{"12", "142"}));
  // Street, number and district arrive joined in one text, with a comma and a hyphen between them.
  EXPECT_EQ(Coluna(*lista, "ENDERECO_DESTINO"),
            (ListaTextos{"RUA DA SAÚDE, 45 - JARDIM AMÉRICA", "RUA DOS ANDRADAS, 410 - CENTRO"}));
  std::vector<std::string> colunas;
  for (int i = 0; i < lista->FieldCount(); ++i) colunas.push_back(lista->Field(i).FieldName());
  // The complete list, by name and position. A column added to, dropped from or moved in the query
  // has to be changed here too.
  EXPECT_EQ(colunas, (std::vector<std::string>{"CD_AGENDATRANSP",
                                               "HR_CONSULTA",
                                               "NMATRICULA",
                                               "CONT",
                                               "ONDE_BUSCAR",
                                               "FLG_CADEIRANTE",
                                               "FLG_MACA",
                                               "OBSERVACAO",
                                               "FONE",
                                               "CD_VIAGEM",
                                               "DE_DESTINO",
                                               "FLG_IDA",
                                               "FLG_VOLTA",
                                               "FLG_FALTOU",
                                               "CD_USUARIO",
                                               "QTD_FALTOU",
                                               "QTD_ACOM",
                                               "QTD_ACOM_0F",
                                               "QTD_PAC",
                                               "QTD_PAC_0F",
                                               "HORASAIDA",
                                               "CD_ESPEC",
                                               "DATAAGEND",
                                               "FLG_OXIGENIO",
                                               "FLG_OUTRO",
                                               "DE_AGENDATRANSP_TIPO",
                                               "LUGAR",
                                               "CD_MUNICIPIO",
                                               "KM_ORIGEM",
                                               "PACIENTE",
                                               "RG",
                                               "CPF",
                                               "NCARTAO",
                                               "FONE1",
                                               "FONE2",
                                               "CELULAR",
                                               "FLG_FLUTUANTE",
                                               "USOMUN",
                                               "BAIRRO",
                                               "BAIRRO_PACIENTE",
                                               "ESPECIALIDADE",
                                               "MUNICIPIO_DESTINO",
                                               "USUARIO",
                                               "IDADE",
                                               "ENDERECO_DESTINO",
                                               "ENDERECO_PACIENTE",
                                               "ENDERECO_NUMERO"}));
  // The patient's name is joined and never saved, while the registration number is part of the key
  // that finds the passenger row.
  TViagem_passageiros.SetProviderFlags(*lista);
  EXPECT_EQ(lista->FieldByName("PACIENTE").ProviderFlags(), 0);
  EXPECT_EQ(lista->FieldByName("NMATRICULA").ProviderFlags(), kChave);
  // The bookings put on the trip and its own rows (4); its rows with their bookings (8).
  auto uniao = dm->Abre(TAgendatransp.Get_SQL(4), {{"CD_VIAGEM", 71}});
  // One booking plus two passenger rows make 3. Patient 3 counts twice, once from booking 501 and
  // once from the trip's own row: the query does not merge the two.
  EXPECT_EQ(uniao->RecordCount(), 3);
  std::vector<std::string> nomesUniao;
  for (int i = 0; i < uniao->FieldCount(); ++i) nomesUniao.push_back(uniao->Field(i).FieldName());
  // Both halves of the union have to deliver the same columns in the same places, so a change to
  // one half must be made in the other as well.
  EXPECT_EQ(nomesUniao, (std::vector<std::string>{"CD_AGENDATRANSP",
                                                  "HORASAIDA",
                                                  "HORA",
                                                  "NMATRICULA",
                                                  "DE_AGENDATRANSP_TIPO",
                                                  "PACIENTE",
                                                  "CD_UNIDADE",
                                                  "DESTINO",
                                                  "LUGAR",
                                                  "CD_MUNICIPIO",
                                                  "KM_ORIGEM",
                                                  "ONDE_BUSCAR",
                                                  "CD_ESPEC",
                                                  "IDADE",
                                                  "ENDERECO_NUMERO",
                                                  "RG",
                                                  "QTD_ACOM",
                                                  "FLG_CADEIRANTE",
                                                  "FLG_MACA",
                                                  "OBSERVACAO",
                                                  "FLG_FLUTUANTE",
                                                  "FLG_IDA",
                                                  "FLG_VOLTA",
                                                  "DATAAGEND",
                                                  "BAIRRO",
                                                  "FONE1",
                                                  "FONE2",
                                                  "CELULAR",
                                                  "FONE",
                                                  "CD_VIAGEM",
                                                  "DE_DESTINO"}));
  // The booking with its unit, the trip's own rows with 0.
  auto unidades = Coluna(*uniao, "CD_UNIDADE");
  // The order of the union is not under test, so the texts are sorted before comparing. The 1 is
  // the unit of booking 501.
  std::sort(unidades.begin(), unidades.end());
  EXPECT_EQ(unidades, (ListaTextos{"0", "0", "1"}));
  auto linhas = dm->Abre(TAgendatransp.Get_SQL(8), {{"CD_VIAGEM", 71}});
  linhas->SetIndexFieldNames("NMATRICULA");
  // Here the passenger rows lead, so there are two lines and not three. Patient 4 has a null
  // booking code and still gets a place name, as the next check shows.
  EXPECT_EQ(Coluna(*linhas, "CD_AGENDATRANSP"), (ListaTextos{"501", "<null>"}));
  EXPECT_EQ(Coluna(*linhas, "LUGAR"), (ListaTextos{"HOSPITAL REGIONAL DO VALE", "CLÍNICA DE ESPECIALIDADES DO VALE"}));
  // A patient's trips: booked and as a passenger.
  auto viagens = dm->Abre(TAgendatransp.Get_SQL(6), {{"NMATRICULA", 3}});
  // Patient 3 may have other trips in the demo data; the filter keeps the checks to trip 71.
  // Setting the text alone does not filter, SetFiltered turns it on.
  viagens->SetFilter("CD_VIAGEM = 71");
  viagens->SetFiltered(true);
  viagens->SetIndexFieldNames("AGENDADO");
  // Trip 71 comes out twice for this patient, once from the booking and once from the passenger
  // row. The index on AGENDADO puts N before S, so the lists have a fixed order.
  EXPECT_EQ(Coluna(*viagens, "AGENDADO"), (ListaTextos{"N", "S"}));
  EXPECT_EQ(Coluna(*viagens, "MOTORISTA"), (ListaTextos{"ANTÔNIO CARLOS RIBEIRO", "ANTÔNIO CARLOS RIBEIRO"}));
  // Both lines show 1 companion from different data: the passenger row stores the number, while
  // booking 501 was inserted without one and has just the companion row of ROSA.
  EXPECT_EQ(Coluna(*viagens, "QTD_ACOM"), (ListaTextos{"1", "1"}));
  // Companions: the typed name, or the registered one with its mobile.
  auto nomes = dm->Abre(TViagem_acompanhantes.Get_SQL(4), {{"CD_VIAGEM", 71}, {"NMATRICULA", 4}});
  // Where a registered person is linked, the registered name wins: OUTRO NOME must not appear.
  // That name is read from CADSOCIAL, so the check does not depend on how the demo data spells it.
  ListaTextos esperados{"ZÉ DIGITADO", Coluna(*dm->Abre("SELECT NOME FROM CADSOCIAL WHERE NMATRICULA = 1"), "NOME").front()};
  auto achados = Coluna(*nomes, "NM_ACOMPANHANTE");
  // Neither list has a promised order, so both are sorted before they are compared.
  std::sort(achados.begin(), achados.end());
  std::sort(esperados.begin(), esperados.end());
  EXPECT_EQ(achados, esperados);
  auto registro = dm->Abre(TViagem_acompanhantes.Get_SQL(3), {{"CD_VIAGEM", 71}, {"NMATRICULA", 4}});
  // The companion without a registration must be kept too, so both rows count, and not just the
  // one linked to a person.
  EXPECT_EQ(registro->RecordCount(), 2);
  // FindField gives a null pointer for a missing field, which makes it fit for asking whether the
  // query brings a column at all.
  EXPECT_NE(registro->FindField("NATURALIDADE"), nullptr);
  EXPECT_NE(registro->FindField("IDADE"), nullptr);
  // A description stored in lower case is found by the upper-cased filter.
  EXPECT_EQ(
      Coluna(*dm->Abre(TViagem_tipos_lanctos.Get_SQL(3), {{"DE_VIAGEM_TP_LANCTO", "PEDÁGIO DA"}}), "CD_VIAGEM_TP_LANCTO"),
      (ListaTextos{"90"}));
}
