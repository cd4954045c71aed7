// The stock, dispensing and prescription table classes on one fixture: products
// with and without a balance row, the list of what a prescription may name, a
// patient's dispensings and the movements' names, and a patient's prescriptions.
#include <gtest/gtest.h>

#include "model/u_classe_cadest.h"
#include "model/u_classe_cadest_outros.h"
#include "model/u_classe_receita.h"
#include "model/u_classe_receita_item.h"
#include "model/u_classe_requisicao.h"
#include "model_teste.h"

using namespace vel;
using namespace vel::test;

namespace {

using V = std::vector<std::string>;

// Patient 71, born 11 March 1990; sheet 971 of unit 1 on 10 March 2024 (a day before
// his birthday) and 972 on 11 March 2024. Prescriptions 1/2024/501 (sheet 971, two
// items, dispensed), 1/2024/502 (sheet 972, responsible professional 0000092, no
// items) and 1/2024/503 (no sheet, one item of an other medicine).
const char* kFixtureReceitas = R"(
INSERT INTO CADMEDICO (CD_MEDICO, NOME, TIPCODIGO, NUMEROCR, CNS, FLG_ATIVO) VALUES ('0000092', 'PAULO MENDES', 'CRM', '4455', '700500000000001', 'T');
INSERT INTO CADSOCIAL (NMATRICULA, NOME, NOME_FONETICO, SEXO, DATANASCIMENTO) VALUES (71, 'RAFAEL COSTA', 'RAFAELCOSTA', 'M', '1990-03-11');
INSERT INTO FICHAATENDIMENTO (CD_UNIDADE, NFICHA, DATA, HORA, NMATRICULA, CD_ESPEC, CD_MEDICO) VALUES (1, 971, '2024-03-10', '08:00', 71, '001', '0000001');
INSERT INTO FICHAATENDIMENTO (CD_UNIDADE, NFICHA, DATA, HORA, NMATRICULA, CD_ESPEC, CD_MEDICO) VALUES (1, 972, '2024-03-11', '08:00', 71, '001', '0000001');
INSERT INTO CADEST (CADPRO, ID, DISC1, UNID1, TIPOPRO, FLG_ATIVO, FLG_RECEITA, CD_CATMAT_ESUS) VALUES ('901.000.001', 90001, 'AAA ESTOQUE', 'CP', 'P', 'T', 'S', 'BR0001');
INSERT INTO CADEST (CADPRO, ID, DISC1, UNID1, TIPOPRO, FLG_ATIVO, FLG_RECEITA) VALUES ('901.000.002', 90002, 'AAB SEM SALDO', 'CP', 'P', 'T', 'S');
INSERT INTO CADEST (CADPRO, ID, DISC1, UNID1, TIPOPRO, FLG_ATIVO, FLG_RECEITA) VALUES ('901.000.003', 90003, 'AAC INATIVO', 'CP', 'P', 'F', 'S');
INSERT INTO CADEST (CADPRO, ID, DISC1, UNID1, TIPOPRO, FLG_ATIVO, FLG_RECEITA) VALUES ('901.000.004', 90004, 'AAD NAO RECEITAVEL', 'CP', 'P', 'T', 'N');
INSERT INTO ESTOQUE (CD_UNIDADE, CADPRO, QUAN3, VAUN1, VAUNVEN) VALUES (1, '901.000.001', 40, 0.5, 0.7);
INSERT INTO CADEST_OUTROS (CD_MEDICAMENTO, DISC1, UNID1, FLG_ATIVO) VALUES (901, 'AAE OUTRO ATIVO', 'FR', 'S');
INSERT INTO CADEST_OUTROS (CD_MEDICAMENTO, DISC1, UNID1, FLG_ATIVO) VALUES (902, 'AAF OUTRO INATIVO', 'FR', 'N');
INSERT INTO REQUISICAO (CD_UNIDADE, NR_REQUI, ANO, NUMERO, REQUISICAO, NMATRICULA, DATAS, CD_TIPO_LANCTO, CD_UNIDADE_RECEITA, ANO_RECEITA, CD_RECEITA)
  VALUES (1, 'T901', 2024, '0000901', '0000901/2024', 71, '2024-02-20', 2, 1, 2024, 501);
INSERT INTO ITENS (CD_UNIDADE, ANO, NUMERO, ITEM, CADPRO, QUAN2, DOSE_DIARIA, POSOLOGIA) VALUES (1, 2024, '0000901', 1, '901.000.001', 0, 1, 'ZERO');
INSERT INTO REQUISICAO (CD_UNIDADE, NR_REQUI, ANO, NUMERO, NMATRICULA, DATAS, CD_TIPO_LANCTO) VALUES (1, 'T902', 2024, '0000902', 71, '2024-01-20', 2);
INSERT INTO ITENS (CD_UNIDADE, ANO, NUMERO, ITEM, CADPRO, QUAN2, DOSE_DIARIA, POSOLOGIA) VALUES (1, 2024, '0000902', 1, '901.000.001', 30, 2, 'DUAS VEZES');
INSERT INTO REQUISICAO (CD_UNIDADE, NR_REQUI, ANO, NUMERO, NMATRICULA, DATAS, CD_TIPO_LANCTO) VALUES (1, 'T903', 2024, '0000903', 71, '2024-02-05', 2);
INSERT INTO ITENS (CD_UNIDADE, ANO, NUMERO, ITEM, CADPRO, QUAN2, DOSE_DIARIA, POSOLOGIA) VALUES (1, 2024, '0000903', 1, '901.000.001', 10, 1, 'ESTE NAO');
INSERT INTO REQUISICAO (CD_UNIDADE, NR_REQUI, ANO, NUMERO, CODIF, DATAE, CD_TIPO_LANCTO) VALUES (1, 'T904', 2024, '0000904', 1, '2024-01-02', 1);
INSERT INTO REQUISICAO (CD_UNIDADE, NR_REQUI, ANO, NUMERO, INVENT, DATAE, CD_TIPO_LANCTO) VALUES (1, 'T905', 2024, '0000905', 'S', '2024-01-01', 1);
INSERT INTO REQUISICAO (CD_UNIDADE, NR_REQUI, ANO, NUMERO, DATAE, CD_TIPO_LANCTO) VALUES (1, 'T906', 2024, '0000906', '2024-01-03', 1);
INSERT INTO RECEITA (CD_UNIDADE, ANO_RECEITA, CD_RECEITA, NFICHA, NMATRICULA, DT_RECEITA) VALUES (1, 2024, 501, 971, 71, '2024-03-10');
INSERT INTO RECEITA (CD_UNIDADE, ANO_RECEITA, CD_RECEITA, NFICHA, NMATRICULA, DT_RECEITA, CD_MEDICO_AVULSA) VALUES (1, 2024, 502, 972, 71, '2024-03-11', '0000092');
INSERT INTO RECEITA (CD_UNIDADE, ANO_RECEITA, CD_RECEITA, NMATRICULA, DT_RECEITA, CD_MEDICO_AVULSA) VALUES (1, 2024, 503, 71, '2024-03-12', '0000092');
INSERT INTO RECEITA_ITEM (CD_UNIDADE, ANO_RECEITA, CD_RECEITA, CD_ITEM, CADPRO, QTD, POSOLOGIA) VALUES (1, 2024, 501, 1, '901.000.001', 30, 'A');
INSERT INTO RECEITA_ITEM (CD_UNIDADE, ANO_RECEITA, CD_RECEITA, CD_ITEM, CADPRO, QTD, POSOLOGIA) VALUES (1, 2024, 501, 2, '901.000.002', 10, 'B');
INSERT INTO RECEITA_ITEM (CD_UNIDADE, ANO_RECEITA, CD_RECEITA, CD_ITEM, CD_MEDICAMENTO, QTD, POSOLOGIA) VALUES (1, 2024, 503, 1, 901, 1, 'C');
INSERT INTO CADSOCIAL_CONTINUO (NMATRICULA, CD_ITEM, CADPRO) VALUES (71, '901000001', '901.000.001');
)";

// Checks the stock, dispensing and prescription statements against one script of linked rows,
// loaded anew for each test. Most tests name a class, a statement number, parameters and columns,
// and Ler returns each row as one text with the columns joined by "|" and a null shown as "-".
// Tests that need an extra filter or order append it to the statement and open it themselves. The
// rows depend on each other across tables, so changing one in the script can alter several tests.
class Receitas : public ::testing::Test {
 protected:
  // The script runs after the member initialisers, so dm is already connected, and its rows are
  // added to the seed.
  void SetUp() override { dm.Executar(kFixtureReceitas); }
  V Ler(const TClasse_Base& c, int tipo, const Parametros& ps, const std::vector<std::string>& colunas) {
    auto cds = Abrir(dm, c.Get_SQL(tipo), ps);
    return Linhas(*cds, colunas);
  }
  // Must stay above dm: members are initialised in declaration order, and dm takes dbs.main.
  Databases dbs = FreshDatabases();
  Leitura dm{dbs.main};
};

}  // namespace

TEST_F(Receitas, StockProductWithoutBalanceRow) {
  // Kind 3 still gives the product, with no balance or price; kind 12 gives nothing.
  EXPECT_EQ(Ler(TCadest, 3, {{"CD_UNIDADE", 1}, {"CADPRO", "901.000.002"}}, {"DISC1", "QUAN3", "PRECO"}),
            (V{"AAB SEM SALDO|-|-"}));
  // The contrast to the line above: this product has a row in ESTOQUE for unit 1, so the same
  // statement returns its balance of 40.
  EXPECT_EQ(Ler(TCadest, 3, {{"CD_UNIDADE", 1}, {"CADPRO", "901.000.001"}}, {"DISC1", "QUAN3"}), (V{"AAA ESTOQUE|40"}));
  EXPECT_EQ(Ler(TCadest, 12, {{"CD_UNIDADE", 1}, {"CADPRO", "901.000.002"}}, {"CADPRO"}), V{});
  EXPECT_EQ(Ler(TCadest, 12, {{"CD_UNIDADE", 1}, {"CADPRO", "901.000.001"}}, {"CADPRO", "QUAN3"}), (V{"901.000.001|40"}));
}

TEST_F(Receitas, WhatAPrescriptionMayNameListsActiveOnesStockFirst) {
  // The appended order names a column by position, so the statement must end where an ORDER BY can
  // follow, and adding a column before the fifth would change the sort.
  auto cds = Abrir(dm, TCadest_outros.Get_SQL(5) + " ORDER BY 5");
  V nossos;
  // Keeps the script's products, whose names start with AA, and drops the seed's. A seed row with
  // "AA" in one of these columns would slip in. Stock names arrive with two leading spaces, and a
  // space sorts before letters.
  for (const std::string& l : Linhas(*cds, {"DISC1", "TIPO", "CD_PRODUTO"}))
    if (l.find("AA") != std::string::npos) nossos.push_back(l);
  // Inactive ones of either kind and the stock product that is not prescribable are out.
  EXPECT_EQ(nossos, (V{"  AAA ESTOQUE|P|901.000.001", "  AAB SEM SALDO|P|901.000.002", "AAE OUTRO ATIVO|O|901"}));
}

TEST_F(Receitas, LastDispensingSkipsZeroIssuesAndTheGivenMovement) {
  // Three dispensings lie before 1 March. The one of 20 February has quantity 0, and the one of 5
  // February is movement 0000903, which the parameter excludes, so 20 January with 30 units
  // remains.
  const Parametros ps = {{"NMATRICULA", 71}, {"CADPRO", "901.000.001"}, {"DATAS", Data(2024, 3, 1)}, {"NUMERO", "0000903"}};
  EXPECT_EQ(Ler(TRequisicao, 3, ps, {"DATAS", "QUAN2", "DOSE_DIARIA", "POSOLOGIA"}), (V{"20/01/2024|30|2|DUAS VEZES"}));
  // No movement has number 0000000, so nothing is excluded and 5 February becomes the latest; 20
  // February is still passed over for its zero quantity.
  const Parametros todos = {
      {"NMATRICULA", 71}, {"CADPRO", "901.000.001"}, {"DATAS", Data(2024, 3, 1)}, {"NUMERO", "0000000"}};
  EXPECT_EQ(Ler(TRequisicao, 3, todos, {"DATAS", "QUAN2"}), (V{"05/02/2024|10"}));
  // Nothing up to a date before the first dispensing.
  const Parametros antes = {{"NMATRICULA", 71}, {"CADPRO", "901.000.001"}, {"DATAS", Data(2024, 1, 1)}, {"NUMERO", "0"}};
  EXPECT_EQ(Ler(TRequisicao, 3, antes, {"DATAS"}), V{});
}

TEST_F(Receitas, MovementNamesOfSupplierAndPatient) {
  // The added filter uses the statement's alias R and keeps the script's movements, whose NR_REQUI
  // starts with T9.
  auto cds = Abrir(dm, TRequisicao.Get_SQL(0) + " WHERE R.NR_REQUI STARTING WITH 'T9' ORDER BY R.NUMERO");
  // A name that does not apply is filled from the movement type. A dispensing has a patient but no
  // supplier, 0000904 has a supplier through CODIF but no patient, and 0000906 has neither, so the
  // type stands in both columns. The inventory mark of 0000905 takes precedence over its type,
  // which is the same as that of 0000906.
  EXPECT_EQ(Linhas(*cds, {"NUMERO", "FORNECEDOR", "PACIENTE"}),
            (V{"0000901|DISPENSAÇÃO A PACIENTE|RAFAEL COSTA", "0000902|DISPENSAÇÃO A PACIENTE|RAFAEL COSTA",
               "0000903|DISPENSAÇÃO A PACIENTE|RAFAEL COSTA",
               "0000904|DISTRIBUIDORA DE MEDICAMENTOS VALE VERDE LTDA|ENTRADA POR COMPRA", "0000905|INVENTARIO|INVENTARIO",
               "0000906|ENTRADA POR COMPRA|ENTRADA POR COMPRA"}));
}

// From 11 March 1990 to 10 March 2024 there are 12418 days, and 12418 / 365 is 34.02, so the leap
// days alone would add the year too early. Sheet 971 names no separate professional, so the
// responsible one falls back to the sheet's.
TEST_F(Receitas, PrescriptionsOfASheetWithBothProfessionalsAndTheAgeInYears) {
  // The day before his birthday he is still 33 (days / 365 would say 34).
  EXPECT_EQ(Ler(TReceita, 2, {{"CD_UNIDADE", 1}, {"NFICHA", 971}},
                {"CODIGO_RECEITA", "DATA", "NOME", "IDADE", "MEDICO", "MEDICO_RESP", "MEDICO_AVULSA"}),
            (V{"1-2024-501|10/03/2024|RAFAEL COSTA|33|MARINA ALVES PEREIRA|MARINA ALVES PEREIRA|-"}));
  // One day later the age turns 34. CD_MEDICO_AVULSA is set on this prescription, so 0000092
  // becomes the responsible professional and brings his own council type, although the sheet
  // belongs to 0000001.
  V outra =
      Ler(TReceita, 2, {{"CD_UNIDADE", 1}, {"NFICHA", 972}}, {"IDADE", "MEDICO_RESP", "TIPCODIGO_RESP", "MEDICO_AVULSA"});
  EXPECT_EQ(outra, (V{"34|PAULO MENDES|CRM|PAULO MENDES"}));
  // Without a sheet: the prescription's own patient and professional.
  EXPECT_EQ(Ler(TReceita, 12, {{"NMATRICULA", 71}}, {"CODIGO_RECEITA", "MEDICO", "IDADE"}),
            (V{"1-2024-503|PAULO MENDES|34"}));
}

// Follows the same three prescriptions through three statements. In the history 502 is missing
// because it has no items, and 503 of 12 March precedes 501 of 10 March. The export returns one of
// the two items of 501, since 901.000.002 was inserted without a CATMAT code; its continuous mark
// comes from the row in CADSOCIAL_CONTINUO.
TEST_F(Receitas, DispensingStateHistoryAndExport) {
  auto cds = Abrir(dm, TReceita.Get_SQL(8) + " WHERE R.CD_RECEITA IN (501, 502, 503) ORDER BY R.CD_RECEITA");
  // 501 differs from the others because movement 0000901 refers to it, even though that movement's
  // item has quantity 0. The NR_REQUI column shows the movement's REQUISICAO text, not its own
  // NR_REQUI, "T901". 502 keeps the sheet's professional here, while 503, which has no sheet,
  // shows 0000092.
  EXPECT_EQ(Linhas(*cds, {"CD_RECEITA", "SITUACAO", "NR_REQUI", "NOME", "MEDICO"}),
            (V{"501|N|0000901/2024|RAFAEL COSTA|MARINA ALVES PEREIRA", "502|A|-|RAFAEL COSTA|MARINA ALVES PEREIRA",
               "503|A|-|RAFAEL COSTA|PAULO MENDES"}));
  // Only prescriptions with items, newest first.
  EXPECT_EQ(Ler(TReceita, 14, {{"NMATRICULA", 71}}, {"CD_RECEITA"}), (V{"503", "501"}));
  // The export takes items with a CATMAT code; continuous use from the patient's list.
  EXPECT_EQ(Ler(TReceita, 17, {{"CD_UNIDADE", 1}, {"NFICHA", 971}}, {"CD_CATMAT_ESUS", "FLG_CONTINUO"}), (V{"BR0001|S"}));
}

// An item points either to a stock product through CADPRO or to an other medicine through
// CD_MEDICAMENTO, and the statements have to return a name in both cases.
TEST_F(Receitas, ItemsCarryTheProductNameOfWhicheverIsSet) {
  EXPECT_EQ(
      Ler(TReceita_item, 2, {{"CD_UNIDADE", 1}, {"ANO_RECEITA", 2024}, {"CD_RECEITA", 501}}, {"CD_ITEM", "DISC1", "HDIAS"}),
      (V{"1|AAA ESTOQUE|-", "2|AAB SEM SALDO|-"}));
  // This item has no CADPRO, so both the name and the unit come from row 901 of CADEST_OUTROS.
  EXPECT_EQ(Ler(TReceita_item, 2, {{"CD_UNIDADE", 1}, {"ANO_RECEITA", 2024}, {"CD_RECEITA", 503}}, {"DISC1", "UNID1"}),
            (V{"AAE OUTRO ATIVO|FR"}));
  // By patient the items of all his prescriptions come together, newest prescription first and in
  // item order within each; 502 adds no row because it has no items.
  EXPECT_EQ(Ler(TReceita_item, 5, {{"NMATRICULA", 71}}, {"CD_RECEITA", "DISC1"}),
            (V{"503|AAE OUTRO ATIVO", "501|AAA ESTOQUE", "501|AAB SEM SALDO"}));
}
