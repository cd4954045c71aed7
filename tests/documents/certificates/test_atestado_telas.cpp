// The certificate screens through the test client, on the real database: the
// consulting room's editor (the proposed diagnosis, a kind's text on the clock, the
// save numbered and audited, the history repeating a free certificate and nothing
// when it is empty, an unknown diagnosis) and a sheet's certificates (the issuing
// professional, a free model's tags, the refused close, delete, an unknown professional,
// a save the database refuses) and the free models' register, whose save fails at any
// step without losing what was typed.
#include <gtest/gtest.h>

#include "data/u_rotinas_dataset.h"
#include "data/utf8.h"
#include "frame/sessao_main.h"
#include "frame/u_dm.h"
#include "frame/u_dm_velantrio.h"
#include "frame/u_mm.h"
#include "frame/u_registro_telas.h"
#include "documents/certificates/f_atestado_modelo.h"
#include "documents/certificates/f_consulta_atestado.h"
#include "model/u_classe_fichaatendimento.h"
#include "model/u_classe_fichaatendimento_atestado.h"
#include "platform/core/clock.h"
#include "platform/db/connection.h"
#include "support_sessao/sessao.h"

using namespace vel;
using namespace vel::test;

namespace {

struct Telas {
  Modulo m;
  std::unique_ptr<TestClient> c = SessaoNaUnidade(m);
  std::string u, unidade;
  TestClock relogio{EncodeDate(2025, 3, 21) + EncodeTime(14, 30, 0)};
  Telas() {
    c->Run([&] {
      u = dm().cdsUA.FieldByName("CD_UNIDADE").AsString();
      unidade = dm().cdsUA.FieldByName("NOMEFANTASIA").AsString();
    });
    for (int ficha : {9601, 9602, 9603})
      Executa(m.dbs.main,
              "INSERT INTO FICHAATENDIMENTO (CD_UNIDADE, NFICHA, DATA, HORA, NMATRICULA, CD_ESPEC, CD_MEDICO) VALUES (" + u +
                  ", " + std::to_string(ficha) + ", '2025-03-20', '09:10', 2, '001', '0000003')");
    Executa(m.dbs.main, "UPDATE CADSOCIAL SET NCARTAO = '700009876543210' WHERE NMATRICULA = 2");
  }
  std::string Um(const std::string& sql) { return test::Um(m.dbs, sql); }
  // The consulting room's sheet with its diagnoses, procedures and e-SUS record, and
  // the editor opened to include.
  void AbreConsulta(int ficha) {
    c->Run([&] {
      TdmVel& v = dmVel();
      auto abre = [&](TClientDataSet& cds, const std::string& sql) {
        cds.Close();
        cds.SetCommandText(sql);
        cds.Params.ParamByName("CD_UNIDADE").SetAsString(u);
        cds.Params.ParamByName("NFICHA").SetAsInteger(ficha);
        cds.Open();
      };
      abre(v.cdsPos, TFichaatendimento.Get_SQL(2));
      abre(v.cdsCIDFic, "SELECT * FROM CIDFICHA WHERE CD_UNIDADE = :CD_UNIDADE AND NFICHA = :NFICHA ORDER BY CD_CID");
      abre(v.cdsProFic, "SELECT * FROM PROCEDFICHA WHERE CD_UNIDADE = :CD_UNIDADE AND NFICHA = :NFICHA ORDER BY CODIGO");
      abre(v.cdsESUS, "SELECT * FROM FICHAATENDIMENTO_ESUS WHERE CD_UNIDADE = :CD_UNIDADE AND NFICHA = :NFICHA");
      v.cdsFAAte.Close();
      v.cdsFAAte.SetCommandText(TFichaatendimento_atestado.Get_SQL(1));
      v.cdsFAAte.Open();
    });
    c->Run([] { AbreTela(TPedidoTela{"", "frmConsulta_Atestado", 1}); });
  }
};

}  // namespace

TEST(AtestadoTelas, ConsultationProposesTheDiagnosisInItsOrder) {
  Telas k;
  // 9601: a diagnosis of the sheet; 9602: an empty first diagnosis, then the first
  // procedure that has one; 9603: only the e-SUS record has one.
  Executa(k.m.dbs.main, "INSERT INTO CIDFICHA (CD_UNIDADE, NFICHA, CD_CID) VALUES (" + k.u + ", 9601, 'I10')");
  Executa(k.m.dbs.main, "INSERT INTO CIDFICHA (CD_UNIDADE, NFICHA, CD_CID) VALUES (" + k.u + ", 9602, '')");
  for (auto [n, cid] : {std::pair{1, "NULL"}, {2, "'J06.9'"}, {3, "'I10'"}})
    Executa(k.m.dbs.main, "INSERT INTO PROCEDFICHA (CD_UNIDADE, NFICHA, CODIGO, CD_PROCED, CD_CID) VALUES (" + k.u +
                              ", 9602, " + std::to_string(n) + ", '0301010064', " + cid + ")");
  for (int f : {9602, 9603})
    Executa(k.m.dbs.main, "INSERT INTO FICHAATENDIMENTO_ESUS (CD_UNIDADE, NFICHA, CD_CID) VALUES (" + k.u + ", " +
                              std::to_string(f) + ", 'Z00.0')");
  for (auto [ficha, cid, descricao] : {std::tuple{9601, "I10", "HIPERTENSÃO ESSENCIAL (PRIMÁRIA)"},
                                       {9602, "J06.9", "INFECÇÃO AGUDA DAS VIAS AÉREAS SUPERIORES NÃO ESPECIFICADA"},
                                       {9603, "Z00.0", "EXAME MÉDICO GERAL"}}) {
    k.AbreConsulta(ficha);
    TestClient& c = *k.c;
    ASSERT_EQ(c.TopForm(), "frmConsulta_Atestado");
    EXPECT_EQ(c.Text("dbeCD_CID"), cid) << ficha;
    EXPECT_EQ(c.Text("dbeDE_CID"), descricao) << ficha;
    c.Click("btnCancelar");
  }
}

TEST(AtestadoTelas, ConsultationWritesTheKindsTextAndSavesIt) {
  Telas k;
  k.AbreConsulta(9601);
  TestClient& c = *k.c;
  ASSERT_EQ(c.TopForm(), "frmConsulta_Atestado");
  EXPECT_EQ(c.Text("frmConsulta_Atestado"), ".: Consultório - Atestados");
  // Attendance: the sheet's time and the clock's.
  EXPECT_TRUE(c.Visible("tsComparecimento"));
  EXPECT_EQ(c.Text("dbeHR_INICIO").substr(0, 5), "09:10");
  EXPECT_EQ(c.Text("dbeHR_FIM").substr(0, 5), "14:30");
  // To leave and back: the times cleared, then filled again.
  c.Choose("dbcFLG_TIPO", "Afastamento");
  k.c->Run([] {
    EXPECT_EQ(frmConsulta_Atestado().Edicao.pgcTipo.ActivePage(), &frmConsulta_Atestado().Edicao.tsAfastamento);
    EXPECT_FALSE(frmConsulta_Atestado().Edicao.tsComparecimento.TabVisible());
  });
  k.c->Run([] { EXPECT_TRUE(dmVel().cdsFAAte.FieldByName("HR_INICIO").IsNull()); });
  c.Type("dbeQT_DIAS", "2");
  // An unknown code stays, with the message.
  c.Type("dbeCD_CID", "X99");
  c.Post("dbeCD_CID", "exit", Json::object());
  EXPECT_EQ(c.MessageText(), "CID não encontrado!");
  FechaMensagens(c);
  EXPECT_EQ(c.Text("dbeCD_CID"), "X99");
  c.Type("dbeCD_CID", "I10");
  c.Post("dbeCD_CID", "exit", Json::object());
  EXPECT_FALSE(c.HasMessage());
  // Saved with an empty text: the text is built first.
  c.Click("btnSalvar");
  EXPECT_FALSE(c.IsShown("frmConsulta_Atestado"));
  EXPECT_EQ(k.Um("SELECT FLG_TIPO || '|' || QT_DIAS || '|' || CD_CID || '|' || COALESCE(HR_INICIO, 'nula') FROM "
                 "FICHAATENDIMENTO_ATESTADO WHERE NFICHA = 9601"),
            "A|2|I10|nula");
  EXPECT_EQ(k.Um("SELECT DE_TEXTO FROM FICHAATENDIMENTO_ATESTADO WHERE NFICHA = 9601"),
            "Atesto, para os devidos fins, que a Sra. ANTÔNIA APARECIDA DOS SANTOS portadora  do CNS 700009876543210 foi "
            "atendida  em " +
                k.unidade +
                " no dia 20/03/2025 às 14:30. Em decorrência, deverá permanecer afastada  de suas atividades laborativas "
                "por um período de 2 dias a partir desta data. ");
  EXPECT_EQ(Coluna(k.m.dbs.log, "SELECT COUNT(*) FROM LOG WHERE TABELA = 'FICHAATENDIMENTO_ATESTADO'").front(), "1");
}

TEST(AtestadoTelas, HistoryRepeatsAFreeCertificateWithItsTextAndAnEmptyOneChangesNothing) {
  Telas k;
  TestClient& c = *k.c;
  // No earlier certificate: "Repetir" closes without touching the one being written.
  k.AbreConsulta(9601);
  c.Choose("dbcFLG_TIPO", "Livre");
  c.Type("dbmDE_TEXTO_LIVRE", "Texto já escrito");
  c.Run([] { frmConsulta_Atestado().mnHistoricoClick(); });
  ASSERT_EQ(c.TopForm(), "frmRepetir_Atestado");
  EXPECT_EQ(c.Text("lblRegistro"), "0/0");
  c.Click("btnRepetir");
  EXPECT_EQ(c.TopForm(), "frmConsulta_Atestado");
  EXPECT_EQ(c.Text("dbmDE_TEXTO_LIVRE"), "Texto já escrito");
  c.Click("btnCancelar");
  // An earlier free certificate of the patient (another sheet, another unit's too).
  Executa(k.m.dbs.main,
          "INSERT INTO FICHAATENDIMENTO_ATESTADO (CD_UNIDADE, NFICHA, CD_ATESTADO, FLG_TIPO, CD_CID, "
          "DE_TITULO, DE_TEXTO) VALUES (" +
              k.u + ", 9602, 5, 'L', 'J06.9', 'DECLARAÇÃO', 'Declaro que esteve em repouso.')");
  k.AbreConsulta(9601);
  c.Run([] { frmConsulta_Atestado().mnHistoricoClick(); });
  ASSERT_EQ(c.TopForm(), "frmRepetir_Atestado");
  EXPECT_EQ(c.Text("lblRegistro"), "1/1");
  EXPECT_TRUE(c.Visible("pnTitulo"));
  EXPECT_FALSE(c.Visible("pnHorario"));
  c.Click("btnRepetir");
  ASSERT_EQ(c.TopForm(), "frmConsulta_Atestado");
  EXPECT_TRUE(c.Visible("tsLivre"));
  EXPECT_EQ(c.Text("dbmDE_TEXTO_LIVRE"), "Declaro que esteve em repouso.");
  EXPECT_EQ(c.Text("dbeCD_CID"), "J06.9");
  EXPECT_EQ(c.Text("dbeDE_CID"), "INFECÇÃO AGUDA DAS VIAS AÉREAS SUPERIORES NÃO ESPECIFICADA");
  c.Click("btnSalvar");
  EXPECT_EQ(k.Um("SELECT DE_TITULO || '|' || DE_TEXTO FROM FICHAATENDIMENTO_ATESTADO WHERE NFICHA = 9601"),
            "DECLARAÇÃO|Declaro que esteve em repouso.");
}

TEST(AtestadoTelas, SheetCertificatesWithTheProfessionalAModelAndTheRefusedClose) {
  Telas k;
  TestClient& c = *k.c;
  Executa(k.m.dbs.main, "DELETE FROM ATESTADO_LIVRE_MODELO");
  Executa(k.m.dbs.main,
          "INSERT INTO ATESTADO_LIVRE_MODELO (CD_MODELO, DE_MODELO, DE_TITULO, TEXTO) VALUES (1, "
          "'REPOUSO', '', '[PACIENTE] ([SEXO], CNS [CNS]) em [UNIDADE] no dia [DATA]; [PACIENTE] [paciente].')");
  c.Run([] {
    TPedidoTela p{"", "frmFicha_Atendimento_Atestado", 0};
    AbreTela(p.Com("NFICHA", 9601));
  });
  ASSERT_EQ(c.TopForm(), "frmFicha_Atendimento_Atestado");
  EXPECT_EQ(c.Text("frmFicha_Atendimento_Atestado"), ".: Atestados");
  EXPECT_EQ(c.RowCount("dbgLista"), 0);
  EXPECT_EQ(c.Text("lblRegistro"), "0/0");
  // The user has no professional of his own: the sheet's.
  c.Click("btnIncluir");
  EXPECT_TRUE(c.Visible("tsDetalhe"));
  EXPECT_EQ(c.Text("dbeCD_MEDICO"), "0000003");
  EXPECT_EQ(c.Text("dbeMEDICO"), "PAULO HENRIQUE CASTRO");
  c.Type("dbeCD_MEDICO", "9999999");
  c.Post("dbeCD_MEDICO", "exit", Json::object());
  EXPECT_EQ(c.MessageText(), "MÉDICO não encontrado!");
  FechaMensagens(c);
  c.Type("dbeCD_MEDICO", "0000004");
  c.Post("dbeCD_MEDICO", "exit", Json::object());
  EXPECT_EQ(c.Text("dbeMEDICO"), "SIMONE APARECIDA ROCHA");
  // A free certificate from the model: the title it has kept, the tags replaced.
  c.Choose("dbcFLG_TIPO", "Livre");
  c.Type("dbeDE_TITULO", "DECLARAÇÃO");
  c.Click("btnModelos");
  ASSERT_EQ(c.TopForm(), "frmAtestado_Modelo");
  EXPECT_EQ(c.Text("dbeDE_MODELO"), "REPOUSO");
  c.Click("btnEscolher");
  ASSERT_EQ(c.TopForm(), "frmFicha_Atendimento_Atestado");
  EXPECT_EQ(c.Text("dbeDE_TITULO"), "DECLARAÇÃO");
  EXPECT_EQ(c.Text("dbmDE_TEXTO_LIVRE"), "ANTÔNIA APARECIDA DOS SANTOS (F, CNS 700009876543210) em " + k.unidade +
                                             " no dia 20/03/2025; ANTÔNIA APARECIDA DOS SANTOS [paciente].");
  // Closing with the certificate pending is refused.
  c.CloseForm("frmFicha_Atendimento_Atestado");
  EXPECT_EQ(c.MessageText(), "Confirme ou cancele a operação antes de fechar!");
  FechaMensagens(c);
  EXPECT_TRUE(c.IsShown("frmFicha_Atendimento_Atestado"));
  EXPECT_TRUE(c.Visible("tsDetalhe"));
  c.Click("btnSalvar");
  EXPECT_TRUE(c.Visible("tsLista"));
  ASSERT_EQ(c.RowCount("dbgLista"), 1);
  EXPECT_EQ(Trim(c.Cell("dbgLista", 0, "DE_TIPO")), "LIVRE");
  EXPECT_EQ(c.Cell("dbgLista", 0, "MEDICO"), "SIMONE APARECIDA ROCHA");
  EXPECT_EQ(c.Cell("dbgLista", 0, "DATA"), "20/03/2025");
  EXPECT_EQ(k.Um("SELECT CD_MEDICO || '|' || DE_TITULO FROM FICHAATENDIMENTO_ATESTADO WHERE NFICHA = 9601"),
            "0000004|DECLARAÇÃO");
  // Delete asks first.
  c.AnswerNext(mrYes);
  c.Click("btnExcluir");
  EXPECT_EQ(c.RowCount("dbgLista"), 0);
  EXPECT_EQ(k.Um("SELECT COUNT(*) FROM FICHAATENDIMENTO_ATESTADO WHERE NFICHA = 9601"), "0");
}

TEST(AtestadoTelas, ARefusedSaveKeepsTheDetailPageAndTheText) {
  Telas k;
  TestClient& c = *k.c;
  // A certificate of the number the counter gives next already stands: the key is refused.
  Executa(k.m.dbs.main, "UPDATE OR INSERT INTO PK (TABELA, ID) VALUES ('ATESTADO_FA', 10) MATCHING (TABELA)");
  Executa(k.m.dbs.main, "INSERT INTO FICHAATENDIMENTO_ATESTADO (CD_UNIDADE, NFICHA, CD_ATESTADO, FLG_TIPO) VALUES (" + k.u +
                            ", 9601, 11, 'L')");
  c.Run([] {
    TPedidoTela p{"", "frmFicha_Atendimento_Atestado", 1};
    AbreTela(p.Com("NFICHA", 9601));
  });
  c.Click("btnIncluir");
  c.Choose("dbcFLG_TIPO", "Livre");
  c.Type("dbmDE_TEXTO_LIVRE", "Texto que não se perde");
  c.Click("btnSalvar");
  EXPECT_TRUE(c.HasMessage());
  FechaMensagens(c);
  ASSERT_TRUE(c.IsShown("frmFicha_Atendimento_Atestado"));
  EXPECT_TRUE(c.Visible("tsDetalhe"));
  EXPECT_EQ(c.Text("dbmDE_TEXTO_LIVRE"), "Texto que não se perde");
  EXPECT_EQ(k.Um("SELECT COUNT(*) FROM FICHAATENDIMENTO_ATESTADO WHERE NFICHA = 9601"), "1");
}

// The fault switch fails one step of the register's save: of a new model's (on the
// main database: 2 the counter, 5 the prepare of both databases; on the log: 1 its
// audit row), of a change to the second model (log: its audit row) or of its removal
// (main: 4 the coordinator's commit). Nothing is written, the screen keeps the model
// as typed on its row of the list, in edit (the removed one listed and current), the
// user is told, and once the fault is lifted the same press goes through.
TEST(AtestadoTelas, AModelSaveFailingAtAnyStepKeepsTheRegisterAsTypedAndWritesNothing) {
  enum Acao { Inclui, Altera, Exclui };
  const struct {
    const char* passo;
    Acao acao;
    bool log;
    int n;
  } casos[] = {
      {"the counter", Inclui, false, 2},  {"the audit row", Inclui, true, 1}, {"the prepare", Inclui, false, 5},
      {"the audit row", Altera, true, 1}, {"the commit", Exclui, false, 4},
  };
  auto bases = [](const Modulo& m) {
    std::string t;
    for (const std::string& l : Coluna(m.dbs.main,
                                       "SELECT CD_MODELO || '|' || DE_MODELO || '|' || COALESCE(DE_TITULO, '') || '|' || "
                                       "COALESCE(TEXTO, '') FROM ATESTADO_LIVRE_MODELO ORDER BY CD_MODELO"))
      t += l + "\n";
    return t + Coluna(m.dbs.main, "SELECT ID FROM PK WHERE TABELA = 'ATESTADO_LIVRE_MODELO'").front() + "|" +
           Coluna(m.dbs.log, "SELECT COUNT(*) FROM LOG").front();
  };
  auto lista = [](TestClient& c) {
    std::string t;
    for (int i = 0; i < c.RowCount("dbgModelos"); ++i) t += c.Cell("dbgModelos", i, "DE_MODELO") + ";";
    return t;
  };
  test::GravacaoForcada forcada;
  for (const auto& caso : casos) {
    SCOPED_TRACE(std::string(caso.passo) + " of " +
                 (caso.acao == Inclui   ? "a new model"
                  : caso.acao == Altera ? "a change"
                                        : "a removal"));
    Telas k;
    TestClient& c = *k.c;
    c.Run([] { AbreTela(TPedidoTela{"", "frmAtestado_Modelo", 0}); });
    ASSERT_EQ(c.TopForm(), "frmAtestado_Modelo");
    const char* botao = caso.acao == Exclui ? "btnExcluir" : "btnSalvar";
    if (caso.acao == Inclui) {
      c.Click("btnIncluir");
    } else {
      c.Click("btnProximo");  // the follow-up declaration
      if (caso.acao == Altera) c.Click("btnAlterar");
    }
    if (caso.acao != Exclui) {
      c.Type("dbeDE_MODELO", "REPOUSO");
      c.Type("dbeDE_TITULO", "ATESTADO DE REPOUSO");
      c.Type("dbmTEXTO", "[PACIENTE] deve repousar por três dias.");
    }
    const std::string antes = bases(k.m);
    const size_t mensagens = c.Messages().size();
    if (caso.acao == Exclui) c.AnswerNext(mrYes);
    EXPECT_TRUE(test::ClicaComFalha(c, botao, caso.n, caso.log ? k.m.dbs.log : k.m.dbs.main));
    ASSERT_GT(c.Messages().size(), mensagens + (caso.acao == Exclui ? 1 : 0));
    EXPECT_EQ(c.Messages().back(), "Impossível salvar registro!");
    FechaMensagens(c);
    EXPECT_EQ(bases(k.m), antes);
    if (caso.acao == Exclui) {
      EXPECT_EQ(c.Text("dbeDE_MODELO"), "DECLARAÇÃO DE ACOMPANHAMENTO");
      EXPECT_EQ(c.RowCount("dbgModelos"), 2);
      EXPECT_TRUE(c.Visible("pnNavegar"));
    } else {
      bool editando = false;
      c.Run([&] { editando = EmEdicao(frmAtestado_Modelo().cdsAteMod); });
      EXPECT_TRUE(editando);
      EXPECT_TRUE(c.Enabled("btnSalvar"));
      EXPECT_FALSE(c.Visible("pnNavegar"));
      EXPECT_EQ(c.Text("dbeDE_MODELO"), "REPOUSO");
      EXPECT_EQ(c.Text("dbeDE_TITULO"), "ATESTADO DE REPOUSO");
      EXPECT_EQ(c.Text("dbmTEXTO"), "[PACIENTE] deve repousar por três dias.");
      EXPECT_EQ(lista(c), caso.acao == Inclui ? "APTIDÃO PARA ATIVIDADE FÍSICA;DECLARAÇÃO DE ACOMPANHAMENTO;REPOUSO;"
                                              : "APTIDÃO PARA ATIVIDADE FÍSICA;REPOUSO;");
    }
    // The fault lifted: the same press goes through, with its audit row.
    if (caso.acao == Exclui) c.AnswerNext(mrYes);
    c.Click(botao);
    FechaMensagens(c);
    EXPECT_EQ(Coluna(k.m.dbs.log, "SELECT COUNT(*) FROM LOG WHERE TABELA = 'ATESTADO_LIVRE_MODELO'").front(), "1");
    if (caso.acao == Exclui) {
      EXPECT_EQ(k.Um("SELECT LIST(DE_MODELO) FROM ATESTADO_LIVRE_MODELO"), "APTIDÃO PARA ATIVIDADE FÍSICA");
      EXPECT_EQ(lista(c), "APTIDÃO PARA ATIVIDADE FÍSICA;");
    } else {
      EXPECT_FALSE(c.Enabled("btnSalvar"));
      EXPECT_EQ(k.Um("SELECT COUNT(*) || '|' || MAX(DE_TITULO) FROM ATESTADO_LIVRE_MODELO WHERE DE_MODELO = 'REPOUSO'"),
                "1|ATESTADO DE REPOUSO");
      EXPECT_EQ(c.Text("dbeDE_MODELO"), "REPOUSO");
      EXPECT_EQ(c.RowCount("dbgModelos"), caso.acao == Inclui ? 3 : 2);
    }
  }
}
