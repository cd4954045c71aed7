// Referral guides and requests, their items and the monthly vacancies: which numbers
// have a text, and what the list, pregnancy, value-sum, e-SUS and availability
// queries answer on a small fixture.
#include <gtest/gtest.h>

#include <algorithm>

#include "model/u_classe_enca_historico.h"
#include "model/u_classe_enca_proced.h"
#include "model/u_classe_enca_proced_vagas.h"
#include "model/u_classe_enca_vagas.h"
#include "model/u_classe_encaminhamento.h"
#include "model/u_classe_encaminhamento_blob.h"
#include "model/u_classe_tipoenca_layout.h"
#include "model/u_especialidades_cbo_esus.h"
#include "model_teste.h"

using namespace vel;
using namespace vel::test;

namespace {

using V = std::vector<std::string>;

// Types 901 (guide, no e-SUS code), 902 (request), 903 (guide of e-SUS code 04).
// Referrals of unit 1, sheet 90001:
//   90001 guide, pregnant (own pregnancy, last period 70 days before), 2 attachments,
//         CBO 225125 (an e-SUS occupation), items: a service of 10,00 and one without
//   90002 request, fulfilled by an attendance record, no pregnancy
//   90003 guide of type 903, vacancy type with risk 'A', CBO 999999
//   90004 guide without a type code nor an e-SUS occupation
//   90005 guide of sheet 90002, whose pregnancy has no date
const char* kGuias = R"(
INSERT INTO TIPOENCA (CD_ENCAM, DESCRICAO, FLG_TIPO) VALUES (901, 'GUIA TESTE', 'E');
INSERT INTO TIPOENCA (CD_ENCAM, DESCRICAO, FLG_TIPO) VALUES (902, 'SADT TESTE', 'S');
INSERT INTO TIPOENCA (CD_ENCAM, DESCRICAO, FLG_TIPO, FLG_TIPO_ESUS) VALUES (903, 'GUIA ESUS', 'E', '04');
INSERT INTO ENCA_TIPO_VAGA (CD_ENCA_TIPO_VAGA, DE_ENCA_TIPO_VAGA, FLG_RISCO_ESUS) VALUES ('9A', 'RISCO A', 'A');
INSERT INTO CADSERVICO (CD_SERVICO, DE_SERVICO, VALOR) VALUES (99001, 'SERVIÇO DE TESTE', 10);
INSERT INTO SPN_GESTACAO (CD_GESTACAO, NMATRICULA, DT_ULTIMA_MENSTRUACAO) VALUES ('G90001', 1, '2030-01-01');
INSERT INTO SPN_GESTACAO (CD_GESTACAO, NMATRICULA) VALUES ('G90002', 1);
INSERT INTO FICHAATENDIMENTO (CD_UNIDADE, NFICHA, DATA, NMATRICULA, CD_GESTACAO) VALUES (1, 90002, '2030-03-12', 1, 'G90002');
INSERT INTO ENCAMINHAMENTO (ID_GUIA_ENCA, CD_ENCAM, CD_UNIDADE, NFICHA, NMATRICULA, DT_GUIA_ENCA, CD_GESTACAO, CD_CBO) VALUES (90001, 901, 1, 90001, 1, '2030-03-12', 'G90001', '225125');
INSERT INTO ENCAMINHAMENTO (ID_GUIA_ENCA, CD_ENCAM, CD_UNIDADE, NFICHA, NMATRICULA, DT_GUIA_ENCA) VALUES (90002, 902, 1, 90001, 1, '2030-03-13');
INSERT INTO ENCAMINHAMENTO (ID_GUIA_ENCA, CD_ENCAM, CD_UNIDADE, NFICHA, NMATRICULA, DT_GUIA_ENCA, CD_ENCA_TIPO_VAGA, CD_CBO) VALUES (90003, 903, 1, 90001, 1, '2030-03-14', '9A', '999999');
INSERT INTO ENCAMINHAMENTO (ID_GUIA_ENCA, CD_ENCAM, CD_UNIDADE, NFICHA, NMATRICULA, DT_GUIA_ENCA, CD_CBO) VALUES (90004, 901, 1, 90001, 1, '2030-03-15', '999999');
INSERT INTO ENCAMINHAMENTO (ID_GUIA_ENCA, CD_ENCAM, CD_UNIDADE, NFICHA, NMATRICULA, DT_GUIA_ENCA) VALUES (90005, 901, 1, 90002, 1, '2030-03-16');
INSERT INTO ENCA_PROCED (ID_GUIA_ENCA, ID_ITEM, CD_SERVICO) VALUES (90001, 2, 99001);
INSERT INTO ENCA_PROCED (ID_GUIA_ENCA, ID_ITEM, CD_SERVICO) VALUES (90001, 3, NULL);
INSERT INTO ENCA_PROCED (ID_GUIA_ENCA, ID_ITEM, CD_SERVICO) VALUES (90002, 2, 99001);
INSERT INTO SADT (CD_UNIDADE, NFICHA, DATA, NMATRICULA, ID_GUIA_ENCA) VALUES (1, 90001, '2030-03-20', 1, 90002);
INSERT INTO DOCUMENTO_ANEXO (ID_ANEXO, NMATRICULA, ID_GUIA_ENCA) VALUES (90001, 1, 90001);
INSERT INTO DOCUMENTO_ANEXO (ID_ANEXO, NMATRICULA, ID_GUIA_ENCA) VALUES (90002, 1, 90001);
INSERT INTO TELEFONES_UTEIS (CONT, LUGAR) VALUES (90001, 'CLÍNICA DE TESTE');
INSERT INTO ENCA_PROCED_VAGAS (ANO, MES, CONT, CD_SERVICO, CD_ENCA_TIPO_VAGA, QTD_VAGAS, QTD_AGENDADA) VALUES ('2030', '03', 90001, 99001, '9A', NULL, 2);
)";

class Encaminhamentos : public ::testing::Test {
 protected:
  void SetUp() override { dm.Executar(kGuias); }
  Databases dbs = FreshDatabases();
  Leitura dm{dbs.main};
};

std::vector<int> ComTexto(const TClasse_Base& c) {
  std::vector<int> r;
  for (int n = -1; n <= 40; ++n)
    if (!c.Get_SQL(n).empty()) r.push_back(n);
  return r;
}

std::vector<int> Intervalo(int de, int ate, std::vector<int> sem = {}) {
  std::vector<int> r;
  for (int n = de; n <= ate; ++n)
    if (std::find(sem.begin(), sem.end(), n) == sem.end()) r.push_back(n);
  return r;
}

}  // namespace

// 27 and the numbers past 31 have no text; 18 neither (it summed a table its text
// never joined). The texts class and the history leave their gaps.
TEST(EncaminhamentosTextos, NumbersWithATextAndTheGaps) {
  EXPECT_EQ(ComTexto(TEncaminhamento), Intervalo(0, 31, {18, 27}));
  EXPECT_EQ(ComTexto(TEnca_proced), Intervalo(0, 18));
  EXPECT_EQ(ComTexto(TEncaminhamento_blob), (std::vector<int>{0, 1, 2, 9}));
  EXPECT_EQ(ComTexto(TEnca_historico), (std::vector<int>{0, 1, 2, 3, 9}));
  EXPECT_EQ(ComTexto(TEnca_proced_vagas), (std::vector<int>{0, 1, 2, 3, 9}));
  EXPECT_EQ(ComTexto(TTipoenca_layout), (std::vector<int>{0, 1, 2, 3, 9}));
}

// The layouts of a type, and one pair of a type and a layout.
TEST_F(Encaminhamentos, LayoutsOfATypeAndOnePair) {
  dm.Executar(R"(
INSERT INTO TIPOENCA_LAYOUT (CD_ENCAM, LAYOUT) VALUES (901, 'GUIA_A');
INSERT INTO TIPOENCA_LAYOUT (CD_ENCAM, LAYOUT) VALUES (901, 'GUIA_B');
INSERT INTO TIPOENCA_LAYOUT (CD_ENCAM, LAYOUT) VALUES (902, 'GUIA_A');
)");
  EXPECT_EQ(Abrir(dm, TTipoenca_layout.Get_SQL(2), {{"CD_ENCAM", 901}})->RecordCount(), 2);
  auto par = [&](int tipo, const char* layout) {
    return Linhas(*Abrir(dm, TTipoenca_layout.Get_SQL(3), {{"CD_ENCAM", tipo}, {"LAYOUT", Variant(layout)}}),
                  {"CD_ENCAM", "LAYOUT"});
  };
  EXPECT_EQ(par(901, "GUIA_B"), V{"901|GUIA_B"});
  EXPECT_EQ(par(902, "GUIA_B"), V{});
}

TEST_F(Encaminhamentos, TheListTellsKindBillingPregnancyAndAttachments) {
  auto l = Abrir(dm, TEncaminhamento.Get_SQL(10) + " WHERE E.ID_GUIA_ENCA IN (90001, 90002) ORDER BY E.ID_GUIA_ENCA");
  EXPECT_EQ(Linhas(*l, {"ID_GUIA_ENCA", "TIPO", "FLG_FATURADO", "GESTANTE", "QTDE_ANEXOS", "DT_FATURA"}),
            (V{"90001|GUIA|N|S|2|-", "90002|SADT|S|N|0|20/03/2030"}));
}

// Weeks of pregnancy at the referral's date: its own pregnancy first, else the
// sheet's; empty when a date is missing or there is none.
TEST_F(Encaminhamentos, WeeksOfPregnancyAtTheReferralDate) {
  auto b = Abrir(dm, TEncaminhamento.Get_SQL(0) + " WHERE E.ID_GUIA_ENCA IN (90001, 90002, 90005) ORDER BY 1");
  EXPECT_EQ(Linhas(*b, {"ID_GUIA_ENCA", "SPN_SEMANAS", "SPN_ULT_MENSTRUACAO"}),
            (V{"90001|10|01/01/2030", "90002|-|-", "90005|-|-"}));
}

// Items without a service add nothing to the value sums.
TEST_F(Encaminhamentos, ValueSumsLeaveOutItemsWithoutAService) {
  auto s =
      Abrir(dm, TEnca_proced.Get_SQL(14), {{"DATA1", Data(2030, 3, 12)}, {"DATA2", Data(2030, 3, 12)}, {"CD_UNIDADE", 1}});
  EXPECT_EQ(Linhas(*s, {"ABERTO"}), V{"10"});
  auto q =
      Abrir(dm, TEnca_proced.Get_SQL(12), {{"DATA1", Data(2030, 3, 12)}, {"DATA2", Data(2030, 3, 12)}, {"CD_UNIDADE", 1}});
  EXPECT_EQ(q->Field(0).AsInteger(), 2);
}

// The guides the e-SUS record reports: those of a type with an e-SUS code, or of an
// e-SUS occupation; the codes default to 'XX' and 'X'.
TEST_F(Encaminhamentos, EsusGuidesByTypeCodeOrOccupation) {
  auto g = Abrir(dm, TEncaminhamento.Get_SQL(30), {{"CD_UNIDADE", 1}, {"NFICHA", 90001}});
  V r = Linhas(*g, {"ID_GUIA_ENCA", "FLG_TIPO_ESUS", "FLG_RISCO_ESUS"});
  std::sort(r.begin(), r.end());
  EXPECT_EQ(r, (V{"90001|XX|X", "90003|04|A"}));
}

// Its occupations are the specialty table's 46, in its order: a guide to 225136 of a
// type without code is reported; a request of a type with a code, or one to an
// occupation outside the table, is not.
TEST_F(Encaminhamentos, EsusGuidesTakeTheSpecialtyTablesOccupations) {
  dm.Executar(R"(
INSERT INTO TIPOENCA (CD_ENCAM, DESCRICAO, FLG_TIPO, FLG_TIPO_ESUS) VALUES (904, 'SADT ESUS', 'S', '07');
INSERT INTO ENCAMINHAMENTO (ID_GUIA_ENCA, CD_ENCAM, CD_UNIDADE, NFICHA, NMATRICULA, DT_GUIA_ENCA, CD_CBO, CD_CID) VALUES (90006, 901, 1, 90003, 1, '2030-03-12', '225136', 'I10');
INSERT INTO ENCAMINHAMENTO (ID_GUIA_ENCA, CD_ENCAM, CD_UNIDADE, NFICHA, NMATRICULA, DT_GUIA_ENCA, CD_CBO) VALUES (90007, 904, 1, 90003, 1, '2030-03-12', '225136');
INSERT INTO ENCAMINHAMENTO (ID_GUIA_ENCA, CD_ENCAM, CD_UNIDADE, NFICHA, NMATRICULA, DT_GUIA_ENCA, CD_CBO) VALUES (90008, 901, 1, 90003, 1, '2030-03-12', '225142');
)");
  auto g = Abrir(dm, TEncaminhamento.Get_SQL(30), {{"CD_UNIDADE", 1}, {"NFICHA", 90003}});
  EXPECT_EQ(Linhas(*g, {"ID_GUIA_ENCA", "FLG_TIPO_ESUS", "CD_CBO", "CD_CID"}), V{"90006|XX|225136|I10"});

  const std::string sql = TEncaminhamento.Get_SQL(30);
  const size_t a = sql.find("E.CD_CBO IN (") + 13;
  std::string esperado;
  for (const TEspecialidadeCboESUS& e : EspecialidadesCboESUS())
    esperado += (esperado.empty() ? "'" : ", '") + std::to_string(e.Cbo) + "'";
  EXPECT_EQ(sql.substr(a, sql.size() - a - 3), esperado);
  EXPECT_EQ(EspecialidadesCboESUS().size(), 46u);
  EXPECT_EQ(sql.substr(sql.size() - 3), ")))");
}

// Availability: a null vacancy count counts 0; a month without a row gives no row.
TEST_F(Encaminhamentos, AvailabilityOfAServiceInAMonth) {
  auto d = [&](const char* mes) {
    return Abrir(dm, TEnca_proced_vagas.Get_SQL(3),
                 {{"ANO", Variant("2030")},
                  {"MES", Variant(mes)},
                  {"CONT", 90001},
                  {"CD_SERVICO", 99001},
                  {"CD_ENCA_TIPO_VAGA", Variant("9A")}});
  };
  EXPECT_EQ(Linhas(*d("03"), {"NOME", "QTD_VAGAS", "QTD_AGENDADA", "QTD_DISPONIVEL"}), V{"SERVIÇO DE TESTE|0|2|-2"});
  EXPECT_EQ(d("04")->RecordCount(), 0);
}
