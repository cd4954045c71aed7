// The consulting room's orientation editor through a stand-in of the consultation
// screen (which reads cdsFAOri and shows the editor with Tag 1 or 2): a model
// applied with its tags and the clock, numbered by one counter for all units; an
// empty text that opens the models first; a model longer than the orientation; the
// history's repetition shown in the memo; the model register's save and a failed
// one, and a save of the register or the editor that fails at any step; the print
// as the patient takes it (pdftotext).
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>

#include "data/u_rotinas_dataset.h"
#include "documents/orientation/f_consulta_orientacao.h"
#include "documents/orientation/f_orientacao_modelo.h"
#include "documents/orientation/u_dm_orientacao.h"
#include "frame/sessao_main.h"
#include "frame/u_dm.h"
#include "frame/u_dm_velantrio.h"
#include "frame/u_registro_telas.h"
#include "model/u_classe_fichaatendimento.h"
#include "model/u_classe_fichaatendimento_orientacao.h"
#include "platform/core/clock.h"
#include "platform/db/connection.h"
#include "support_sessao/sessao.h"

using namespace vel;
using namespace vel::test;

namespace {

int LogsConsultaOrientacao(const Modulo& m, const std::string& tabela) {
  return std::stoi(Coluna(m.dbs.log, "SELECT COUNT(*) FROM LOG WHERE TABELA = '" + tabela + "'").front());
}

struct ConsultaConsultaOrientacao {
  Modulo m;
  std::unique_ptr<TestClient> c = SessaoNaUnidade(m);
  TestClock relogio{EncodeDate(2025, 3, 21) + EncodeTime(14, 30, 5)};
  std::string u, unidade;
  static constexpr int kFicha = 9821;
  ConsultaConsultaOrientacao() {
    c->Run([&] {
      u = dm().cdsUA.FieldByName("CD_UNIDADE").AsString();
      unidade = dm().cdsUA.FieldByName("NOMEFANTASIA").AsString();
    });
    Executa(m.dbs.main, "UPDATE CADSOCIAL SET NCARTAO = '898001160245678', CPF = '123.456.789-09' WHERE NMATRICULA = 1");
    Executa(m.dbs.main,
            "INSERT INTO FICHAATENDIMENTO (CD_UNIDADE, NFICHA, DATA, HORA, NMATRICULA, CD_ESPEC, CD_MEDICO) VALUES (" + u +
                ", 9821, '2025-03-20', '09:05', 1, '001', '0000001')");
  }
  // Tag 1: a new orientation of the sheet; Tag 2: the orientation given.
  void Abre(int tag, int orientacao = 0) {
    c->Run([&, tag, orientacao] {
      TdmVel& v = dmVel();
      v.cdsPos.Close();
      v.cdsPos.SetCommandText(TFichaatendimento.Get_SQL(2));
      v.cdsPos.Params.ParamByName("CD_UNIDADE").SetAsString(u);
      v.cdsPos.Params.ParamByName("NFICHA").SetAsInteger(kFicha);
      v.cdsPos.Open();
      v.cdsFAOri.Close();
      v.cdsFAOri.SetCommandText(TFichaatendimento_Orientacao.Get_SQL(tag == 1 ? 1 : 5));
      if (tag == 2) {
        v.cdsFAOri.Params.ParamByName("CD_UNIDADE").SetAsString(u);
        v.cdsFAOri.Params.ParamByName("NFICHA").SetAsInteger(kFicha);
        v.cdsFAOri.Params.ParamByName("CD_ORIENTACAO").SetAsInteger(orientacao);
      }
      v.cdsFAOri.Open();
      AbreTela(TPedidoTela{"", "frmConsulta_Orientacao", tag});
    });
  }
  std::string Um(const std::string& sql) { return test::Um(m.dbs, sql); }
};

std::string TextoConsultaOrientacao(const std::string& pdf) {
  std::string saida;
  std::unique_ptr<FILE, int (*)(FILE*)> p(popen(("pdftotext -layout '" + pdf + "' -").c_str(), "r"), pclose);
  char buf[4096];
  size_t n;
  while (p && (n = fread(buf, 1, sizeof buf, p.get())) > 0) saida.append(buf, n);
  return saida;
}

}  // namespace

TEST(ConsultaOrientacao, AModelWithItsTagsAndTheClockSavedUnderTheSharedCounter) {
  ConsultaConsultaOrientacao k;
  const int numero = std::stoi(k.Um("SELECT ID FROM PK WHERE TABELA = 'ORIENTACAO_FA'")) + 1;
  k.Abre(1);
  TestClient& c = *k.c;
  ASSERT_EQ(c.TopForm(), "frmConsulta_Orientacao");
  EXPECT_EQ(c.Text("frmConsulta_Orientacao"), ".: Consultório - Orientação");
  EXPECT_EQ(c.Text("lblFicha"), ".: Ficha: 9821   Abertura: 20/03/2025 09:05");
  c.Click("btnModelos");
  ASSERT_EQ(c.TopForm(), "frmOrientacao_Modelo");
  EXPECT_EQ(c.Text("lblRegistro"), "1/3");  // by name: insulin, fasting glucose, dengue
  c.Click("btnProximo");
  EXPECT_EQ(c.Text("dbeDE_MODELO"), "GLICEMIA DE JEJUM");
  c.Click("btnSair");
  ASSERT_EQ(c.TopForm(), "frmConsulta_Orientacao");
  EXPECT_EQ(c.Text("dbeDE_TITULO"), "PREPARO PARA EXAME DE SANGUE");
  const std::string t = c.Text("dbmDE_TEXTO");
  for (const std::string& s :
       {std::string("Paciente: JOÃO BATISTA DOS SANTOS (CNS 898001160245678)"),
        "Atendido em 20/03/2025 às 09:05 na " + k.unidade + ".", std::string("Orientado em 21/03/2025 às 14:30.")})
    EXPECT_NE(t.find(s), std::string::npos) << s << "\n" << t;
  c.Click("btnSalvar");
  FechaMensagens(c);
  EXPECT_NE(c.TopForm(), "frmConsulta_Orientacao");
  EXPECT_EQ(k.Um("SELECT CD_UNIDADE || '|' || CD_ORIENTACAO || '|' || DE_TITULO FROM FICHAATENDIMENTO_ORIENTACAO "
                 "WHERE NFICHA = 9821"),
            k.u + "|" + std::to_string(numero) + "|PREPARO PARA EXAME DE SANGUE");
  EXPECT_EQ(LogsConsultaOrientacao(k.m, "FICHAATENDIMENTO_ORIENTACAO"), 1);
  // Changing it keeps its number.
  k.Abre(2, numero);
  ASSERT_EQ(c.TopForm(), "frmConsulta_Orientacao") << c.MessageText();
  c.Type("dbeDE_TITULO", "preparo para glicemia");
  c.Click("btnSalvar");
  FechaMensagens(c);
  EXPECT_EQ(k.Um("SELECT CD_ORIENTACAO || '|' || DE_TITULO FROM FICHAATENDIMENTO_ORIENTACAO WHERE NFICHA = 9821"),
            std::to_string(numero) + "|PREPARO PARA GLICEMIA");
}

TEST(ConsultaOrientacao, AnEmptyTextOpensTheModelsAndABlankModelTitleKeepsTheTyped) {
  ConsultaConsultaOrientacao k;
  k.Abre(1);
  TestClient& c = *k.c;
  c.Type("dbeDE_TITULO", "cuidados em casa");
  c.Click("btnSalvar");
  ASSERT_EQ(c.TopForm(), "frmOrientacao_Modelo");
  c.Click("btnUltimo");  // the dengue model, without a title
  c.Click("btnSair");
  FechaMensagens(c);
  EXPECT_NE(c.TopForm(), "frmConsulta_Orientacao");
  EXPECT_EQ(k.Um("SELECT DE_TITULO FROM FICHAATENDIMENTO_ORIENTACAO WHERE NFICHA = 9821 AND DE_TEXTO STARTING WITH "
                 "'Volte imediatamente'"),
            "CUIDADOS EM CASA");
  // [CONCLUSAO] before the consultation is concluded: nothing in its place.
  k.Abre(1);
  c.Click("btnModelos");
  c.Click("btnPrimeiro");
  c.Click("btnSair");
  const std::string t = c.Text("dbmDE_TEXTO");
  EXPECT_NE(t.find("JOÃO BATISTA DOS SANTOS, siga estes passos"), std::string::npos) << t;
  EXPECT_NE(t.find("concluída às ."), std::string::npos) << t;
  c.Click("btnCancelar");
}

TEST(ConsultaOrientacao, AModelLongerThanTheOrientationIsRefusedAndTheTextKept) {
  ConsultaConsultaOrientacao k;
  Executa(k.m.dbs.main,
          "INSERT INTO ORIENTACAO_MODELO (CD_MODELO, DE_MODELO, DE_TITULO, DE_TEXTO) VALUES (9, "
          "'AAA LONGO', 'LONGO', '" +
              std::string(1010, 'x') + " [PACIENTE]')");
  k.Abre(1);
  TestClient& c = *k.c;
  c.Type("dbmDE_TEXTO", "Texto digitado.");
  c.Click("btnModelos");
  c.Click("btnSair");  // the first model: the long one
  EXPECT_EQ(c.MessageText(), "O texto da orientação tem 1034 caracteres e cabem 1024: resuma-o antes de salvar.");
  FechaMensagens(c);
  EXPECT_EQ(c.Text("dbmDE_TEXTO"), "Texto digitado.");
  EXPECT_EQ(c.Text("dbeDE_TITULO"), "");
}

TEST(ConsultaOrientacao, TheHistoryOfEveryUnitNewestFirstRepeatsIntoTheMemo) {
  ConsultaConsultaOrientacao k;
  // João (1) has sheets at the family-health unit: 1 (10/03) and 8 (12/03).
  Executa(k.m.dbs.main,
          "INSERT INTO FICHAATENDIMENTO_ORIENTACAO (CD_UNIDADE, NFICHA, CD_ORIENTACAO, DE_TITULO, DE_TEXTO) "
          "VALUES (2, 8, 7, 'RETORNO', 'Traga os exames no retorno.')");
  k.Abre(1);
  TestClient& c = *k.c;
  c.Run([] { frmConsulta_Orientacao().HistoricoClick(); });
  ASSERT_EQ(c.TopForm(), "frmRepetir_Orientacao");
  EXPECT_EQ(c.Text("lblRegistro"), "1/2");
  EXPECT_EQ(c.Text("dbeDE_TITULO"), "RETORNO");
  EXPECT_EQ(c.Text("dbeDATA"), "12/03/2025");
  c.Click("btnProximo");
  EXPECT_EQ(c.Text("dbeDE_TITULO"), "DIETA PARA HIPERTENSÃO");
  c.Click("btnRepetir");
  ASSERT_EQ(c.TopForm(), "frmConsulta_Orientacao");
  EXPECT_EQ(c.Text("dbeDE_TITULO"), "DIETA PARA HIPERTENSÃO");
  EXPECT_NE(c.Text("dbmDE_TEXTO").find("Reduza o sal"), std::string::npos) << c.Text("dbmDE_TEXTO");
  c.Click("btnSalvar");
  FechaMensagens(c);
  EXPECT_EQ(k.Um("SELECT DE_TITULO FROM FICHAATENDIMENTO_ORIENTACAO WHERE NFICHA = 9821"), "DIETA PARA HIPERTENSÃO");
}

TEST(ConsultaOrientacao, TheModelRegisterSavesAndAFailedSaveKeepsWhatWasTyped) {
  ConsultaConsultaOrientacao k;
  TestClient& c = *k.c;
  // The database refuses the new model's row while its number is below 20.
  Executa(k.m.dbs.main, "ALTER TABLE ORIENTACAO_MODELO ADD CONSTRAINT CK_TESTE CHECK (CD_MODELO > 20)");
  c.Run([] { AbreTela(TPedidoTela{"", "frmOrientacao_Modelo", 0}); });
  ASSERT_EQ(c.TopForm(), "frmOrientacao_Modelo");
  EXPECT_FALSE(c.Enabled("btnSalvar"));
  // Refused: nothing is saved, the typing stays.
  c.Click("btnInserir");
  c.Type("dbeDE_MODELO", "curativo");
  c.Type("dbmDE_TEXTO", "Troque o curativo de [PACIENTE] uma vez ao dia.");
  c.Click("btnSalvar");
  EXPECT_TRUE(c.HasMessage());
  FechaMensagens(c);
  EXPECT_EQ(k.Um("SELECT COUNT(*) FROM ORIENTACAO_MODELO"), "3");
  EXPECT_EQ(c.Text("dbeDE_MODELO"), "CURATIVO");
  EXPECT_TRUE(c.Enabled("btnSalvar"));
  Executa(k.m.dbs.main, "UPDATE PK SET ID = 20 WHERE TABELA = 'ORIENTACAO_MODELO'");
  c.Click("btnSalvar");
  FechaMensagens(c);
  EXPECT_EQ(k.Um("SELECT CD_MODELO || '|' || DE_MODELO FROM ORIENTACAO_MODELO WHERE DE_MODELO = 'CURATIVO'"), "21|CURATIVO");
  EXPECT_EQ(c.Text("lblRegistro"), "1/4");
  EXPECT_EQ(LogsConsultaOrientacao(k.m, "ORIENTACAO_MODELO"), 1);
  // Excluir asks first.
  c.AnswerNext(mrYes);
  c.Click("btnExcluir");
  FechaMensagens(c);
  EXPECT_EQ(k.Um("SELECT COUNT(*) FROM ORIENTACAO_MODELO"), "3");
}

namespace {

// What a failed save must leave as it was: the models, the orientations, their
// counters and the audit rows.
std::string BasesConsultaOrientacao(const Modulo& m) {
  std::string t;
  for (const char* sql : {"SELECT CD_MODELO || '|' || DE_MODELO || '|' || COALESCE(DE_TITULO, '') || '|' || "
                          "COALESCE(DE_TEXTO, '') FROM ORIENTACAO_MODELO ORDER BY CD_MODELO",
                          "SELECT CD_UNIDADE || '|' || NFICHA || '|' || CD_ORIENTACAO || '|' || COALESCE(DE_TITULO, '') "
                          "FROM FICHAATENDIMENTO_ORIENTACAO ORDER BY 1",
                          "SELECT TABELA || '|' || ID FROM PK WHERE TABELA STARTING WITH 'ORIENTACAO' ORDER BY 1"})
    for (const std::string& l : Coluna(m.dbs.main, sql)) t += l + "\n";
  return t + Coluna(m.dbs.log, "SELECT COUNT(*) FROM LOG").front();
}

// The register's models in their order, the current one marked.
std::string ModelosConsultaOrientacao(TestClient& c) {
  std::string t;
  c.Run([&] {
    TClientDataSet& d = frmOrientacao_Modelo().cdsOrtMod;
    const int atual = d.RecNo();
    for (int i = 0; i < d.RecordCount(); ++i)
      d.WithRecord(i, [&] { t += (i + 1 == atual ? "*" : "") + d.FieldByName("DE_MODELO").AsString() + ";"; });
  });
  return t;
}

}  // namespace

// The fault switch fails one step of the save: of a new model's (on the main
// database: 1 its key column read, 2 the counter, 3 the row, 4 the key's index
// read, 5 the prepare of both databases, 6 the coordinator's commit; on the log: 1
// its audit row), of a change to the second model or its removal (1 the row, 2 the
// index read, 3 the prepare, 4 the commit) and of a new orientation in the editor
// (as a new model's). Nothing is written, the screen keeps what was typed in edit
// (the removed model still listed and current), the user is told, and once the
// fault is lifted the same press goes through.
TEST(ConsultaOrientacao, ASaveFailingAtAnyStepKeepsTheScreenAsTypedAndWritesNothing) {
  enum Acao { Inclui, Altera, Exclui, Editor };
  const struct {
    const char* passo;
    Acao acao;
    bool log;
    int n;
  } casos[] = {
      {"the counter", Inclui, false, 2},
      {"the row", Inclui, false, 3},
      {"the audit row", Inclui, true, 1},
      {"the prepare", Inclui, false, 5},
      {"the coordinator's commit", Inclui, false, 6},
      {"the audit row", Altera, true, 1},
      {"the commit", Exclui, false, 4},
      {"the audit row", Editor, true, 1},
  };
  test::GravacaoForcada forcada;
  for (const auto& caso : casos) {
    SCOPED_TRACE(std::string(caso.passo) + " of " +
                 (caso.acao == Inclui   ? "a new model"
                  : caso.acao == Altera ? "a change"
                  : caso.acao == Exclui ? "a removal"
                                        : "the editor"));
    ConsultaConsultaOrientacao k;
    TestClient& c = *k.c;
    const char* botao = caso.acao == Exclui ? "btnExcluir" : "btnSalvar";
    if (caso.acao == Editor) {
      k.Abre(1);
      c.Type("dbeDE_TITULO", "cuidados em casa");
      c.Type("dbmDE_TEXTO", "Repouso e hidratação.");
    } else {
      c.Run([] { AbreTela(TPedidoTela{"", "frmOrientacao_Modelo", 0}); });
      if (caso.acao == Inclui) {
        c.Click("btnInserir");
      } else {
        c.Click("btnProximo");  // fasting glucose
        if (caso.acao == Altera) c.Click("btnAlterar");
      }
      if (caso.acao != Exclui) {
        c.Type("dbeDE_MODELO", "curativo");
        c.Type("dbeDE_TITULO", "troca de curativo");
        c.Type("dbmDE_TEXTO", "Troque o curativo de [PACIENTE] uma vez ao dia.");
      }
    }
    const std::string antes = BasesConsultaOrientacao(k.m);
    const size_t mensagens = c.Messages().size();
    if (caso.acao == Exclui) c.AnswerNext(mrYes);
    EXPECT_TRUE(test::ClicaComFalha(c, botao, caso.n, caso.log ? k.m.dbs.log : k.m.dbs.main));
    ASSERT_GT(c.Messages().size(), mensagens + (caso.acao == Exclui ? 1 : 0));
    if (caso.acao != Editor) {
      EXPECT_EQ(c.Messages().back(), "Impossível salvar registro!");
    }
    FechaMensagens(c);
    EXPECT_EQ(BasesConsultaOrientacao(k.m), antes);
    bool editando = false;
    if (caso.acao == Editor) {
      ASSERT_EQ(c.TopForm(), "frmConsulta_Orientacao");
      c.Run([&] { editando = EmEdicao(dmVel().cdsFAOri); });
      EXPECT_TRUE(editando);
      EXPECT_EQ(c.Text("dbeDE_TITULO"), "CUIDADOS EM CASA");
      EXPECT_EQ(c.Text("dbmDE_TEXTO"), "Repouso e hidratação.");
    } else if (caso.acao == Exclui) {
      EXPECT_EQ(c.Text("dbeDE_MODELO"), "GLICEMIA DE JEJUM");
      EXPECT_NE(ModelosConsultaOrientacao(c).find("*GLICEMIA DE JEJUM;"), std::string::npos) << ModelosConsultaOrientacao(c);
      EXPECT_TRUE(c.Text("lblRegistro").ends_with("/3")) << c.Text("lblRegistro");
    } else {
      c.Run([&] { editando = EmEdicao(frmOrientacao_Modelo().cdsOrtMod); });
      EXPECT_TRUE(editando);
      EXPECT_TRUE(c.Enabled("btnSalvar"));
      EXPECT_FALSE(c.Enabled("btnInserir"));
      EXPECT_EQ(c.Text("dbeDE_MODELO"), "CURATIVO");
      EXPECT_EQ(c.Text("dbeDE_TITULO"), "TROCA DE CURATIVO");
      EXPECT_EQ(c.Text("dbmDE_TEXTO"), "Troque o curativo de [PACIENTE] uma vez ao dia.");
      EXPECT_EQ(ModelosConsultaOrientacao(c),
                caso.acao == Inclui ? "APLICAÇÃO DE INSULINA;GLICEMIA DE JEJUM;SINAIS DE ALARME DA DENGUE;*CURATIVO;"
                                    : "APLICAÇÃO DE INSULINA;*CURATIVO;SINAIS DE ALARME DA DENGUE;");
    }
    // The fault lifted: the same press goes through, with its audit row.
    if (caso.acao == Exclui) c.AnswerNext(mrYes);
    c.Click(botao);
    FechaMensagens(c);
    const int logs = LogsConsultaOrientacao(k.m, caso.acao == Editor ? "FICHAATENDIMENTO_ORIENTACAO" : "ORIENTACAO_MODELO");
    EXPECT_EQ(logs, 1);
    if (caso.acao == Editor) {
      EXPECT_NE(c.TopForm(), "frmConsulta_Orientacao");
      EXPECT_EQ(k.Um("SELECT DE_TITULO FROM FICHAATENDIMENTO_ORIENTACAO WHERE NFICHA = 9821"), "CUIDADOS EM CASA");
    } else if (caso.acao == Exclui) {
      EXPECT_EQ(k.Um("SELECT COUNT(*) FROM ORIENTACAO_MODELO WHERE DE_MODELO = 'GLICEMIA DE JEJUM'"), "0");
      EXPECT_EQ(c.Text("lblRegistro"), "1/2");
    } else {
      EXPECT_FALSE(c.Enabled("btnSalvar"));
      EXPECT_EQ(k.Um("SELECT COUNT(*) || '|' || MAX(DE_TITULO) FROM ORIENTACAO_MODELO WHERE DE_MODELO = 'CURATIVO'"),
                "1|TROCA DE CURATIVO");
      EXPECT_EQ(k.Um("SELECT COUNT(*) FROM ORIENTACAO_MODELO"), caso.acao == Inclui ? "4" : "3");
    }
  }
}

TEST(ConsultaOrientacao, ThePrintCarriesTheUnitTheTextAndBothSignatures) {
  ConsultaConsultaOrientacao k;
  const std::string arquivo = (std::filesystem::path(k.m.dbs.dir) / "orientacao.pdf").string();
  Executa(k.m.dbs.main,
          "INSERT INTO FICHAATENDIMENTO_ORIENTACAO (CD_UNIDADE, NFICHA, CD_ORIENTACAO, DE_TITULO, DE_TEXTO) "
          "VALUES (" +
              k.u + ", 9821, 5, 'CUIDADOS COM A PRESSÃO', 'Meça a pressão duas vezes ao dia.')");
  k.c->Run([&] {
    TdmiOrientacao& d = dmiOrientacao();
    d.Ficha = "9821";
    d.Orientacao = "5";
    d.Prepara().ExportPdf(arquivo);
  });
  if (const char* guarda = std::getenv("VEL_PDF_TESTE"))
    std::filesystem::copy_file(arquivo, std::string(guarda) + "/orientacao.pdf",
                               std::filesystem::copy_options::overwrite_existing);
  const std::string t = TextoConsultaOrientacao(arquivo);
  for (const std::string& s :
       {std::string("ORIENTAÇÕES"), std::string("UNIDADE:"), k.unidade, std::string("CGC......:"), std::string("GESTOR.:"),
        std::string("MUNICÍPIO:"), std::string("JOÃO BATISTA DOS SANTOS"), std::string("CUIDADOS COM A PRESSÃO"),
        std::string("Meça a pressão duas vezes ao dia."), std::string("MARINA ALVES PEREIRA"), std::string("CRM"),
        std::string("54321"), std::string("Assinatura do Paciente")})
    EXPECT_NE(t.find(s), std::string::npos) << s << "\n" << t;
  // The layout designer's fields: empty sets.
  k.c->Run([] {
    TdmiOrientacao& d = dmiOrientacao();
    d.CarregarCampos();
    EXPECT_TRUE(d.cdsFAOrientacao.IsEmpty());
    EXPECT_NE(d.cdsFicAte.FindField("IDADE2"), nullptr);
  });
}
