// The e-SUS attendance form's rules: the search of the unit's sheets (a number alone,
// else the period and the bound filters, the two counts), the guards of the record
// actions on a list row, and the save of a sheet's datasets in order with the export
// history reset only after a saved edit.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "esus/u_atendimentos_esus.h"
#include "esus/u_preparacao_esus.h"
#include "frame/sessao_regras_vel.h"
#include "frame/u_dm_velantrio.h"
#include "frame/u_leitura_dados.h"
#include "model/u_classe_fichaatendimento.h"
#include "model/u_classe_fichaatendimento_esus.h"
#include "platform/core/datetime.h"
#include "platform/db/clientdataset.h"
#include "support_sessao/sessao.h"

using namespace vel;

namespace {

#define FICHA_A(unidade, nficha, data, hora, tipo, extra, valores)                                                 \
  "INSERT INTO FICHAATENDIMENTO (CD_UNIDADE, NFICHA, DATA, HORA, NMATRICULA, IDADE, CD_TIPOFICHA, CD_ESPEC, "      \
  "CD_MEDICO, CD_CARATER_ATEND" extra ") VALUES (" #unidade ", " #nficha ", '" data "', '" hora "', 4, 30, '" tipo \
  "', '001', '0000001', '01'" valores ")"
// Ana's sheets of 2031-04-10 and 11 at the family-health unit: an individual one
// complete, a dental one concluded, one absent, one of the servants' plan (not
// public), one of kind "X"; one of the central unit on the same day.
#define FIXTURE_ATENDIMENTOS                                                                                          \
  FICHA_A(2, 9400, "2031-04-10", "08:00", "003", ", FLG_ESUS, POSCONSULTA", ", 'S', 'S'"),                            \
      FICHA_A(2, 9401, "2031-04-10", "09:30", "006", ", POSCONSULTA", ", 'S'"),                                       \
      FICHA_A(2, 9402, "2031-04-11", "10:00", "003", ", CD_MOTIVO_FALTA", ", 1"),                                     \
      FICHA_A(2, 9403, "2031-04-11", "11:00", "003", ", CD_CONVENIO", ", 2"),                                         \
      FICHA_A(2, 9404, "2031-04-11", "11:30", "014", "", ""), FICHA_A(1, 9405, "2031-04-11", "08:00", "003", "", ""), \
      FICHA_A(2, 9406, "2031-04-11", "14:00", "003", ", CD_CONVENIO", ", 1"),                                         \
      "UPDATE FICHAATENDIMENTO SET CD_CARATER_ATEND = '02' WHERE CD_UNIDADE = 2 AND NFICHA = 9406",                   \
      "INSERT INTO HISTORICO_ESUS (CD_UNIDADE, NFICHA, DATA1, HORA1, DATA2) VALUES (2, 9400, '2031-04-12', "          \
      "'10:00', '2031-04-13')"

struct SessaoAtendimentos : test::SessaoUnidade {
  SessaoAtendimentos() : test::SessaoUnidade({FIXTURE_ATENDIMENTOS}) {}
};

std::string Fichas(TClientDataSet& l) {
  std::string r;
  for (l.First(); !l.Eof(); l.Next()) r += l.FieldByName("NFICHA").AsString() + " ";
  return r;
}

}  // namespace

TEST(AtendimentosESUS, SearchByNumberOrPeriodAndFilters) {
  SessaoAtendimentos s;
  s.c->Run([&] {
    struct Caso {
      TFiltroAtendimentosESUS f;
      const char* fichas;  // nullptr: refused with `erro`
      const char* erro;
      int lancadas = 0, faltas = 0;
    };
    auto f = [](auto muda) {
      TFiltroAtendimentosESUS x;
      x.Unidade = 2;
      x.Data1 = "10/04/2031";
      x.Data2 = "11/04/2031";
      muda(x);
      return x;
    };
    const Caso casos[] = {
        {f([](auto&) {}), "9401 9400 9406 9402 ", nullptr, 1, 1},
        {f([](auto& x) { x.NFicha = " 9401 "; }), "9401 ", nullptr},
        {f([](auto& x) { x.NFicha = "9404"; }), "", nullptr},  // kind "X"
        {f([](auto& x) { x.NFicha = "9405"; }), "", nullptr},  // another unit
        {f([](auto& x) { x.NFicha = "9403"; }), "", nullptr},  // a private plan
        {f([](auto& x) { x.NFicha = "94'01"; }), nullptr, "Número de ficha inválido!"},
        {f([](auto& x) { x.Data1 = x.Data2 = "  /  /    "; }), nullptr, "Informe o perído para pesquisa!"},
        {f([](auto& x) { x.Data2 = "31/02/2031"; }), nullptr, "Data inválida!"},
        {f([](auto& x) { x.Paciente = "4 OR 1=1"; }), nullptr, "Código do paciente inválido!"},
        {f([](auto& x) {
           x.Hora1 = "09:00";
           x.Hora2 = "13:00";
         }),
         "9401 9402 ", nullptr, 0, 1},
        {f([](auto& x) { x.Situacao = TSituacaoFicha::Abertas; }), "9406 9402 ", nullptr, 0, 1},
        {f([](auto& x) { x.Situacao = TSituacaoFicha::Concluidas; }), "9401 9400 ", nullptr, 1, 0},
        {f([](auto& x) { x.Situacao = TSituacaoFicha::Faltas; }), "9402 ", nullptr, 0, 1},
        {f([](auto& x) { x.Convenio = "1"; }), "9406 ", nullptr},
        {f([](auto& x) { x.Carater = "02"; }), "9406 ", nullptr},
        {f([](auto& x) {
           x.Tipo = "006";
           x.Profissional = "0000001";
           x.Especialidade = "001";
         }),
         "9401 ", nullptr},
        {f([](auto& x) { x.Profissional = "' OR ''='"; }), "", nullptr},  // a value, never SQL
    };
    for (const Caso& c : casos) {
      SCOPED_TRACE(c.f.NFicha + "|" + c.f.Data2 + "|" + c.f.Paciente + "|" + c.f.Hora1 + "|" + c.f.Convenio);
      const TPesquisaAtendimentosESUS p = PesquisaAtendimentosESUS(c.f);
      if (!c.fichas) {
        EXPECT_EQ(p.Erro, c.erro);
        EXPECT_TRUE(p.Sql.empty());
        continue;
      }
      ASSERT_EQ(p.Erro, "");
      TClientDataSet l;
      AbrePesquisa(l, p.Sql, p.Params);
      EXPECT_EQ(Fichas(l), c.fichas);
      if (c.f.NFicha.empty()) {
        const TContagensESUS n = ContaPesquisa(l);
        EXPECT_EQ(n.Lancadas, c.lancadas);
        EXPECT_EQ(n.Faltas, c.faltas);
      }
    }
    // The export date of the list row.
    TClientDataSet l;
    const TPesquisaAtendimentosESUS p = PesquisaAtendimentosESUS(f([](auto& x) { x.NFicha = "9400"; }));
    AbrePesquisa(l, p.Sql, p.Params);
    EXPECT_EQ(l.FieldByName("DATA1").AsDateTime(), EncodeDate(2031, 4, 12));
    EXPECT_EQ(l.FieldByName("CONVENIO").AsString(), "SUS");
  });
}

TEST(AtendimentosESUS, GuardMatrixOfTheRecordActions) {
  using A = TAcaoAtendimentoESUS;
  const std::string kConsultorio = "Essa ficha de atendimento foi Concluída via Consultório e não pode ser estornada!";
  const std::string kLancada = "A Ficha selecionada já teve lançamentos!\r\rSelecione uma ficha que não houve lançamentos.";
  const std::string kSemLancamento = "Primeiro localize uma ficha de atendimento com lançamentos!";
  const std::string alt1 = "Essa ficha de atendimento já foi Concluída e não pode ser alterada!";
  const std::string alt2 =
      "Já foi lançado o Complemento ESUS desta ficha e por isso ela não pode ser alterada\r\rCaso realmente queira "
      "alterar, será necessário Estornar o complemento!";
  const std::string fal =
      "Já foi lançada a Produção para esta ficha!\rCaso realmente o paciente tenha faltado, será "
      "necessário estornar a Produção!";
  const std::string imp = "Essa ficha de atendimento só pode ser impressa pela tela de Consultório!";
  const struct {
    TLinhaAtendimentoESUS l;
    std::string alterar, falta, imprimir, estornar, excluir;
  } casos[] = {
      {{true, "N", "N", "N", ""}, "", "", imp, kSemLancamento, ""},
      {{true, "S", "N", "N", ""}, alt1, fal, imp, "", kLancada},
      {{true, "S", "N", "N", "1"}, alt1, "", imp, "", kLancada},
      {{true, "N", "S", "N", ""}, alt2, "", imp, "", kLancada},
      {{true, "N", "X", "N", ""}, "", "", imp, kSemLancamento, ""},
      {{true, "S", "S", "S", ""}, alt1, fal, "", kConsultorio, kLancada},
      {{true, "N", "N", "S", "2"}, "", "", "", kSemLancamento, kConsultorio},
      {{false, "", "", "", ""},
       "-",
       "Selecione primeiramente uma ficha de atendimento!",
       "Primeiro localize uma ficha de atendimento!",
       kSemLancamento,
       kLancada},
  };
  auto texto = [](const std::optional<std::string>& r) { return r ? (r->empty() ? std::string("-") : *r) : ""; };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.l.PosConsulta + c.l.FlgESUS + c.l.Consultorio + c.l.MotivoFalta);
    EXPECT_EQ(texto(GuardaAtendimentoESUS(A::Alterar, c.l)), c.alterar);
    EXPECT_EQ(texto(GuardaAtendimentoESUS(A::Falta, c.l)), c.falta);
    EXPECT_EQ(texto(GuardaAtendimentoESUS(A::Imprimir, c.l)), c.imprimir);
    EXPECT_EQ(texto(GuardaAtendimentoESUS(A::Estornar, c.l)), c.estornar);
    EXPECT_EQ(texto(GuardaAtendimentoESUS(A::Excluir, c.l)), c.excluir);
  }
  // The municipal setting lets a sheet not concluded in the consulting room print.
  EXPECT_FALSE(GuardaAtendimentoESUS(A::Imprimir, {true, "N", "N", "N", ""}, true));
}

// "E" applies the dependent rows before the sheet, any other mode the sheet first;
// "Reenviar ESUS" clears the export history only after a saved edit.
TEST(AtendimentosESUS, GravarFichaOrderAndResend) {
  SessaoAtendimentos s;
  test::Executa(s.m.dbs.main, "CREATE EXCEPTION E_RECUSA 'recusado'");
  test::Executa(s.m.dbs.main,
                "CREATE TRIGGER T_RECUSA FOR FICHAATENDIMENTO BEFORE UPDATE AS BEGIN "
                "IF (NEW.DESCEXCLI = 'recusa') THEN EXCEPTION E_RECUSA; END");
  s.c->Run([&] {
    TdmVel& v = dmVel();
    TClientDataSet enf, proc;
    TFichaESUS f{v.cdsPos, v.cdsProFic, v.cdsCIDFic, enf, v.cdsESUS, proc, v.cdsFAVac};
    const std::vector<TClientDataSet*> m = OrdemGravacao(f, false), e = OrdemGravacao(f, true);
    EXPECT_EQ(m,
              (std::vector<TClientDataSet*>{&v.cdsPos, &v.cdsCIDFic, &v.cdsProFic, &enf, &v.cdsESUS, &proc, &v.cdsFAVac}));
    EXPECT_EQ(e,
              (std::vector<TClientDataSet*>{&v.cdsFAVac, &proc, &v.cdsESUS, &enf, &v.cdsCIDFic, &v.cdsProFic, &v.cdsPos}));
    AbreConsulta(v.cdsPos, TFichaatendimento.Get_SQL(2), {{"CD_UNIDADE", 2}, {"NFICHA", 9400}});
    v.cdsPos.Edit();
    v.cdsPos.FieldByName("DESCEXCLI").SetAsString("recusa");
    v.cdsPos.Post();
    EXPECT_FALSE(GravarFicha(f, false, true));  // refused: the history stays
    v.cdsPos.Edit();
    v.cdsPos.FieldByName("DESCEXCLI").SetAsString("corrigida");
    v.cdsPos.Post();
    EXPECT_TRUE(GravarFicha(f, false, false));
  });
  EXPECT_EQ(s.Um("SELECT CAST(DATA1 AS VARCHAR(10)) FROM HISTORICO_ESUS WHERE NFICHA = 9400"), "2031-04-12");
  s.c->Run([&] {
    TdmVel& v = dmVel();
    TClientDataSet enf, proc;
    TFichaESUS f{v.cdsPos, v.cdsProFic, v.cdsCIDFic, enf, v.cdsESUS, proc, v.cdsFAVac};
    v.cdsPos.Edit();
    v.cdsPos.FieldByName("DESCEXCLI").SetAsString("reenviada");
    v.cdsPos.Post();
    EXPECT_TRUE(GravarFicha(f, false, true));
  });
  EXPECT_EQ(s.Um("SELECT DESCEXCLI FROM FICHAATENDIMENTO WHERE CD_UNIDADE = 2 AND NFICHA = 9400"), "reenviada");
  EXPECT_EQ(s.Um("SELECT COALESCE(CAST(DATA1 AS VARCHAR(10)), 'nulo') || COALESCE(CAST(DATA2 AS VARCHAR(10)), 'nulo') "
                 "FROM HISTORICO_ESUS WHERE NFICHA = 9400"),
            "nulonulo");
}

// "Estornar" takes every vaccination row of the sheet with it (the e-SUS procedure
// rows stay); "Excluir" the whole sheet. A refusal of the database deletes nothing
// and keeps the rows in the datasets.
TEST(AtendimentosESUS, ReversalAndDeletionInOneTransaction) {
  SessaoAtendimentos s;
  for (const char* sql :
       {"INSERT INTO FICHAATENDIMENTO_ESUS (CD_UNIDADE, NFICHA, ESUS_LOCAL) VALUES (2, 9400, '1')",
        "INSERT INTO FICHAATENDIMENTO_VACINA (CD_UNIDADE, NFICHA, CD_VACINA, CD_ESTRATEGIA, CD_DOSE, DT_VACINA) "
        "VALUES (2, 9400, 42, 1, 3, '2031-04-10')",
        "INSERT INTO FICHAATENDIMENTO_VACINA (CD_UNIDADE, NFICHA, CD_VACINA, CD_ESTRATEGIA, CD_DOSE, DT_VACINA) "
        "VALUES (2, 9400, 22, 1, 3, '2031-04-10')",
        "INSERT INTO PROCEDFICHA (CD_UNIDADE, NFICHA, CODIGO, CD_PROCED) VALUES (2, 9400, 94001, '0301010064')",
        "INSERT INTO PROCEDESUS (CD_UNIDADE, NFICHA, CD_PROCED, FLG_SOLICITADO, QTD_PROCED) VALUES "
        "(2, 9400, '0202010295', 'S', 1)",
        "CREATE EXCEPTION E_RECUSA_VACINA 'recusado'",
        "CREATE TRIGGER T_RECUSA_VACINA FOR FICHAATENDIMENTO_VACINA BEFORE DELETE AS BEGIN "
        "IF (EXISTS (SELECT 1 FROM PK WHERE TABELA = 'RECUSA_TESTE')) THEN EXCEPTION E_RECUSA_VACINA; END",
        "CREATE TRIGGER T_RECUSA_FICHA FOR FICHAATENDIMENTO BEFORE DELETE AS BEGIN "
        "IF (EXISTS (SELECT 1 FROM PK WHERE TABELA = 'RECUSA_TESTE')) THEN EXCEPTION E_RECUSA_VACINA; END",
        "INSERT INTO PK (TABELA, ID) VALUES ('RECUSA_TESTE', 1)"})
    test::Executa(s.m.dbs.main, sql);
  auto conta = [&](const char* tabela, int nficha) {
    return s.Um(std::string("SELECT COUNT(*) FROM ") + tabela +
                " WHERE CD_UNIDADE = 2 AND NFICHA = " + std::to_string(nficha));
  };
  auto acao = [&](bool estorno, int nficha, bool espera) {
    s.c->Run([&] {
      TdmVel& v = dmVel();
      TClientDataSet enf, proc;
      enf.SetProvider(&v.dspEnf);
      proc.SetProvider(&v.dspProcESUS);
      TFichaESUS f{v.cdsPos, v.cdsProFic, v.cdsCIDFic, enf, v.cdsESUS, proc, v.cdsFAVac};
      CarregaFicha(f, 2, nficha);
      const int vacinas = v.cdsFAVac.RecordCount();
      EXPECT_EQ(estorno ? EstornaFicha(f) : ExcluiFicha(f), espera);
      if (!espera) {
        EXPECT_EQ(v.cdsFAVac.RecordCount(), vacinas);
        EXPECT_EQ(v.cdsPos.RecordCount(), 1);
      }
    });
  };
  acao(true, 9400, false);
  EXPECT_EQ(conta("FICHAATENDIMENTO_VACINA", 9400), "2");
  EXPECT_EQ(conta("PROCEDFICHA", 9400), "1");
  EXPECT_EQ(s.Um("SELECT POSCONSULTA FROM FICHAATENDIMENTO WHERE CD_UNIDADE = 2 AND NFICHA = 9400"), "S");
  acao(false, 9402, false);
  EXPECT_EQ(conta("FICHAATENDIMENTO", 9402), "1");
  test::Executa(s.m.dbs.main, "DELETE FROM PK WHERE TABELA = 'RECUSA_TESTE'");
  acao(true, 9400, true);
  EXPECT_EQ(conta("FICHAATENDIMENTO_VACINA", 9400), "0");
  EXPECT_EQ(conta("PROCEDFICHA", 9400), "0");
  EXPECT_EQ(conta("FICHAATENDIMENTO_ESUS", 9400), "0");
  EXPECT_EQ(conta("PROCEDESUS", 9400), "1");
  EXPECT_EQ(s.Um("SELECT POSCONSULTA || FLG_ESUS FROM FICHAATENDIMENTO WHERE CD_UNIDADE = 2 AND NFICHA = 9400"), "NN");
  acao(false, 9402, true);
  EXPECT_EQ(conta("FICHAATENDIMENTO", 9402), "0");
}

TEST(AtendimentosESUS, APageForEachRecordKindAndTheFoodMarkersByWholeMonths) {
  struct Caso {
    const char* tipo;
    int meses;
    const char *pagina, *interna;
    bool ficha;
  } casos[] = {{"AOI", 0, "tsOdontologica", "tsOdontologica_Ficha", true},
               {"AD", 0, "tsDomiciliar", "tsDomiciliar_Ficha", true},
               {"NZM", 0, "tsZika", "tsZika_Ficha", true},
               {"AEA", 0, "tsElegibilidade", "tsElegibilidade_Ficha", true},
               {"VD", 0, "tsVisita", "tsVisita_Ficha", true},
               {"V", 0, "tsVacinacao", "tsVacinacao_Ficha", true},
               {"MCA", 5, "tsAlimentar", "tsMCA_Menos6", true},
               {"MCA", 6, "tsAlimentar", "tsMCA_6a23", true},
               {"MCA", 23, "tsAlimentar", "tsMCA_6a23", true},
               {"MCA", 24, "tsAlimentar", "tsMCA_Mais23", true},
               {"PRC", 0, "tsIndividual", "tsIndividual_Procedimentos", false},
               {"AI", 0, "tsIndividual", "tsIndividual_Ficha", true},
               {"AIS", 0, "tsIndividual", "tsIndividual_Ficha", true}};
  for (const Caso& c : casos) {
    const TPaginaAtendimentoESUS p = PaginaAtendimentoESUS(c.tipo, c.meses);
    EXPECT_EQ(p.Pagina, c.pagina) << c.tipo << c.meses;
    EXPECT_EQ(p.Interna, c.interna) << c.tipo << c.meses;
    EXPECT_EQ(p.FichaVisivel, c.ficha) << c.tipo;
  }
  // A child of 200 days has 6 whole months as the preparation counts them.
  EXPECT_EQ(PaginaAtendimentoESUS("MCA", IdadeMeses(EncodeDate(2031, 1, 1), EncodeDate(2031, 1, 1) + 200)).Interna,
            "tsMCA_6a23");
}
