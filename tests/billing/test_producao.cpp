// Production rows of the shared data module (cdsProd): the defaults of a new row,
// the checks before a post in their order (quantity 0 before the procedure rules,
// the PSI test before the quantity limit, the closed competence only while its
// switch is on), the numbering per unit with its audit row, and the age bands.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/u_grava_dados.h"
#include "frame/sessao_cadastros.h"
#include "frame/sessao_regras_vel.h"
#include "frame/u_dm.h"
#include "frame/u_dm_velantrio.h"
#include "model/u_classe_faixaet.h"
#include "model/u_classe_producao.h"
#include "platform/core/datetime.h"
#include "platform/core/errors.h"
#include "platform/text/format.h"
#include "support/mensagens.h"

using namespace vel;

namespace {

// March 2025 closed for the family-health unit; an old counter of another unit.
const std::initializer_list<const char*> kProducao = {
    "INSERT INTO CBPA (ANO, MES, DT_INI, DT_FIM) VALUES (2025, 3, '2025-03-01', '2025-03-31')",
    "INSERT INTO FATURA_BPA_TU (TIPO_BPA, CD_UNIDADE, ANO, MES) VALUES ('C', 2, 2025, 3)",
    "UPDATE OR INSERT INTO PK (TABELA, ID) VALUES ('PRODUCAO-0000002', 70) MATCHING (TABELA)",
    "UPDATE OR INSERT INTO PK (TABELA, ID) VALUES ('PRODUCAO-0000001', 500) MATCHING (TABELA)",
};

// A row that passes every check: blood pressure of patient 4 by Dr. Marina (001).
void Preenche(TClientDataSet& p, const char* data, const char* proced, int qtd) {
  p.FieldByName("DATA").SetAsDateTime(StrToDate(data));
  p.FieldByName("NMATRICULA").SetAsInteger(4);
  p.FieldByName("CD_MEDICO").SetAsString("0000001");
  p.FieldByName("CD_ESPEC").SetAsString("001");
  p.FieldByName("CD_PROCED").SetAsString(proced);
  p.FieldByName("QTD").SetAsInteger(qtd);
}

}  // namespace

TEST(ProducaoDados, ChecksBeforeAPostInTheirOrder) {
  test::SessaoUnidade s(kProducao);
  struct Caso {
    const char* data;
    const char* proced;
    int qtd;
    bool competencia;      // the closed-competence switch
    const char* mensagem;  // empty: posted
  };
  const Caso casos[] = {
      {"10/03/2025", "0301100039", 1, true,
       "A competência a qual a data deste lançamento pertence já foi fechada anteriormente.\rVerifique a data!"},
      {"10/03/2025", "0301100039", 1, false, ""},
      {"09/05/2025", "0301080208", 0, true, "A quantidade de procedimentos realizados não pode ser 0 (zero)!"},
      {"09/05/2025", "0301080208", 10000, true,
       "Este tipo de procedimento (PSI) só pode ser atribuído à uma Ficha de Atendimento (FA)"},
      {"09/05/2025", "0301100039", 10000, true, "A quantidade informada não é permitida!"},
      {"09/05/2025", "0301100039", 9999, true, ""},
      // The national rules: a child consultation for a woman of 32.
      {"09/05/2025", "0301010080", 1, true, "Procedimento não é compatível com a idade do paciente!"},
  };
  s.c->Run([&] {
    TdmVel& v = dmVel();
    TClientDataSet& p = test::AbreCom(v.cdsProd, TProducao.Get_SQL(1));
    for (const Caso& k : casos) {
      SCOPED_TRACE(std::string(k.proced) + " " + k.data + " " + std::to_string(k.qtd));
      v.vBloquearCompFechada = k.competencia;
      test::Mensagens m;
      p.Append();
      EXPECT_EQ(p.FieldByName("CD_UNIDADE").AsInteger(), 2);
      EXPECT_EQ(p.FieldByName("SEXO").AsString() + p.FieldByName("CD_CARATER_ATEND").AsString() +
                    p.FieldByName("IDADE").AsString() + p.FieldByName("NPRODUCAO").AsString(),
                "A0100");
      Preenche(p, k.data, k.proced, k.qtd);
      m.Tira();
      bool abortou = false;
      try {
        p.Post();
      } catch (const EAbort&) {
        abortou = true;
      }
      EXPECT_EQ(abortou, *k.mensagem != 0);
      const std::vector<std::string> vistas = m.Tira();
      EXPECT_EQ(vistas.empty() ? std::string() : vistas.back(), k.mensagem);
      // A refused row stays in insert with what was typed.
      if (abortou) {
        EXPECT_EQ(p.State(), dsInsert);
        EXPECT_EQ(p.FieldByName("CD_PROCED").AsString(), k.proced);
        p.Cancel();
      }
    }
    p.CancelUpdates();
  });
}

TEST(ProducaoDados, ANewRowTakesTheNextNumberOfItsUnitWithItsAuditRow) {
  test::SessaoUnidade s(kProducao);
  int numero = 0;
  s.c->Run([&] {
    TClientDataSet& p = test::AbreCom(dmVel().cdsProd, TProducao.Get_SQL(1));
    p.Append();
    Preenche(p, "09/05/2025", "0301100039", 2);
    p.Post();
    ASSERT_EQ(GravaDados({&p}), 0);
    numero = p.FieldByName("NPRODUCAO").AsInteger();
  });
  EXPECT_EQ(numero, 71);
  EXPECT_EQ(s.Um("SELECT QTD || '|' || IDADE || '|' || VALOR FROM PRODUCAO WHERE CD_UNIDADE = 2 AND NPRODUCAO = 71"),
            "2|32|0.00");
  EXPECT_EQ(s.Um("SELECT ID FROM PK WHERE TABELA = 'PRODUCAO-0000001'"), "500");  // another unit's counter untouched
  EXPECT_NE(test::Um(s.m.dbs.log, "SELECT COUNT(*) FROM LOG WHERE TABELA = 'PRODUCAO'"), "0");
}

// Demo rows of later seed files carry numbers of their own: every unit's counter
// stays at or above its highest number, so a new entry on the demo is never refused.
TEST(ProducaoDados, EachUnitsCounterStartsAboveItsHighestSeededNumber) {
  test::SessaoUnidade s;
  EXPECT_EQ(s.Um("SELECT COUNT(*) FROM (SELECT CD_UNIDADE, MAX(NPRODUCAO) AS N FROM PRODUCAO GROUP BY CD_UNIDADE) P "
                 "LEFT JOIN PK K ON K.TABELA = 'PRODUCAO-' || LPAD(P.CD_UNIDADE, 7, '0') "
                 "WHERE K.ID IS NULL OR K.ID < P.N"),
            "0");
  EXPECT_NE(s.Um("SELECT COUNT(*) FROM PRODUCAO"), "0");
}

// Bands from DE up to, not including, ATE: an age equal to a band's ATE is in the next.
TEST(ProducaoDados, TheBandOfAnAge) {
  test::SessaoUnidade s({"DELETE FROM FAIXAET",
                         "INSERT INTO FAIXAET (CD_FXETA, DESCRICAO, DE, ATE) VALUES ('01', 'MENOR DE 1 ANO', 0, 1)",
                         "INSERT INTO FAIXAET (CD_FXETA, DESCRICAO, DE, ATE) VALUES ('02', 'DE 1 A 4 ANOS', 1, 5)",
                         "INSERT INTO FAIXAET (CD_FXETA, DESCRICAO, DE, ATE) VALUES ('03', 'DE 5 A 9 ANOS', 5, 10)"});
  s.c->Run([] {
    TClientDataSet& g = dm().cdsGet_Values;
    for (auto [idade, faixa] :
         std::vector<std::pair<int, const char*>>{{0, "01"}, {1, "02"}, {4, "02"}, {5, "03"}, {10, ""}}) {
      g.Close();
      g.SetCommandText(TFaixaet.Get_SQL(3));
      g.Params.ParamByName("DE").SetAsInteger(idade);
      g.Params.ParamByName("ATE").SetAsInteger(idade);
      g.Open();
      EXPECT_EQ(g.IsEmpty() ? std::string() : g.FieldByName("CD_FXETA").AsString(), faixa) << idade;
      g.Close();
    }
  });
}

// The registers' new rows show 0 as their key until their providers give one.
TEST(ProducaoDados, NewCustomFieldsAndCampaignsStartAtZero) {
  test::SessaoUnidade s;
  s.c->Run([] {
    TdmVel& v = dmVel();
    TClientDataSet& campo = test::AbreCom(v.cdsCampo, "SELECT * FROM CAMPO_CUSTOMIZADO WHERE ID_CAMPO IS NULL");
    campo.Append();
    EXPECT_EQ(campo.FieldByName("ID_CAMPO").AsString(), "0");
    campo.Cancel();
    TClientDataSet& campanha = test::AbreCom(v.cdsCampVac, "SELECT * FROM VACINA_CAMPANHA WHERE CD_CAMPANHA IS NULL");
    campanha.Append();
    EXPECT_EQ(campanha.FieldByName("CD_CAMPANHA").AsString(), "0");
    campanha.Cancel();
  });
}
