// The booking checks with their warning dialogs through the test client, and the
// return classification as a decision table.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "frame/sessao_regras_vel.h"
#include "frame/u_dm.h"
#include "frame/u_dm_velantrio.h"
#include "platform/core/datetime.h"
#include "platform/db/params.h"

using namespace vel;

namespace {

using test::Executa;

// Patient 3: a pending and a missed consultation on 12/05/2031, a future one on
// 20/05/2031, a missed one on 02/05/2031 (10 days before) and one on 02/04/2031
// (40 days before), all in general practice (validity 30 days); the demo's own
// appointments of both patients are taken away.
const std::initializer_list<const char*> kFixture = {
    "UPDATE ESPECIALIDADES SET VIGENCIA = 30 WHERE CD_ESPEC = '001'",
    "DELETE FROM AGENDA WHERE NMATRICULA IN (3, 4)",
    "INSERT INTO AGENDA (CD_AGENDA, CD_UNIDADE, CD_MEDICO, CD_ESPEC, CD_TIPO_VAGA, NMATRICULA, DATARETORNO, HORA)"
    " VALUES (9001, 2, '0000001', '001', 1, 3, '2031-05-12', '08:00')",
    "INSERT INTO AGENDA (CD_AGENDA, CD_UNIDADE, CD_MEDICO, CD_ESPEC, CD_TIPO_VAGA, NMATRICULA, DATARETORNO, HORA,"
    " FLG_REALIZOU) VALUES (9002, 2, '0000001', '001', 1, 3, '2031-05-12', '09:00', 'N')",
    "INSERT INTO AGENDA (CD_AGENDA, CD_UNIDADE, CD_MEDICO, CD_ESPEC, CD_TIPO_VAGA, NMATRICULA, DATARETORNO, HORA)"
    " VALUES (9003, 2, '0000001', '001', 1, 3, '2031-05-20', '08:00')",
    "INSERT INTO AGENDA (CD_AGENDA, CD_UNIDADE, CD_MEDICO, CD_ESPEC, CD_TIPO_VAGA, NMATRICULA, DATARETORNO, HORA,"
    " FLG_REALIZOU) VALUES (9004, 2, '0000001', '001', 1, 3, '2031-05-02', '08:00', 'N')",
    "INSERT INTO AGENDA (CD_AGENDA, CD_UNIDADE, CD_MEDICO, CD_ESPEC, CD_TIPO_VAGA, NMATRICULA, DATARETORNO, HORA,"
    " FLG_REALIZOU) VALUES (9005, 2, '0000001', '001', 1, 4, '2031-04-02', '08:00', 'N')",
};

struct SessaoVerificacoesAgenda : test::SessaoUnidade {
  SessaoVerificacoesAgenda() : SessaoUnidade(kFixture) {}
  // Starts a check in the session; it stops at its first dialog.
  void Verifica(const char* dup, const char* fut, const char* falta, int paciente = 3) {
    c->Run([this, dup, fut, falta, paciente] {
      resultado = dmVel().Verifica_Agenda_Paciente(2, paciente, "001", EncodeDate(2031, 5, 12), dup, fut, falta) ? 1 : 0;
    });
  }
  int resultado = -1;  // -1 while a dialog waits
};

constexpr const char* kDialogo = "frmMostra_Agenda_Paciente";

}  // namespace

TEST(VerificaAgenda, SkippedChecksCancelAndContinue) {
  SessaoVerificacoesAgenda s;
  // Same day skipped: only the future appointment warns; "Cancelar" ends with false.
  s.resultado = -1;
  s.Verifica("I", "A", "I");
  ASSERT_EQ(s.c->TopForm(), kDialogo);
  EXPECT_EQ(s.c->Text("lblMensagem"), "O paciente já possui consulta agendada para essa especialidade!");
  EXPECT_FALSE(s.c->Visible("pnSenha"));
  EXPECT_FALSE(s.c->Visible("pnVigencia"));
  // After today, whatever their outcome.
  EXPECT_EQ(s.c->RowCount("dbgLista"), 4);
  EXPECT_EQ(s.c->Cell("dbgLista", 3, "DATARETORNO"), "20/05/2031");
  s.c->Click("btnCancelar");
  EXPECT_EQ(s.resultado, 0);
  EXPECT_NE(s.c->TopForm(), kDialogo);

  // Every check: the same day (the missed one left out), then the future one, then
  // the missed one inside the validity; "Continuar" on each goes on.
  s.resultado = -1;
  s.Verifica("A", "A", "A");
  ASSERT_EQ(s.c->TopForm(), kDialogo);
  EXPECT_EQ(s.c->Text("lblMensagem"), "Lançamento duplicado! O paciente já está agendado no mesmo dia e especialidade.");
  EXPECT_EQ(s.c->RowCount("dbgLista"), 1);
  s.c->Click("btnContinuar");
  ASSERT_EQ(s.c->TopForm(), kDialogo);
  EXPECT_EQ(s.c->Text("lblMensagem"), "O paciente já possui consulta agendada para essa especialidade!");
  s.c->Click("btnContinuar");
  ASSERT_EQ(s.c->TopForm(), kDialogo);
  EXPECT_EQ(s.c->Text("lblMensagem"),
            "O paciente já faltou em consulta da mesma especialidade dentro da vigência informada!");
  EXPECT_TRUE(s.c->Visible("pnVigencia"));
  EXPECT_EQ(s.c->Text("lblDiasVigencia"), "30");
  EXPECT_EQ(s.c->RowCount("dbgLista"), 2);  // 02/05 and the 12/05 one
  s.c->Click("btnContinuar");
  EXPECT_EQ(s.resultado, 1);

  // Missed 40 days before: outside the validity, no dialog.
  s.resultado = -1;
  s.Verifica("I", "I", "A", 4);
  EXPECT_EQ(s.resultado, 1);
  EXPECT_NE(s.c->TopForm(), kDialogo);
  // Without a validity the missed check never warns.
  Executa(s.m.dbs.main, "UPDATE ESPECIALIDADES SET VIGENCIA = NULL WHERE CD_ESPEC = '001'");
  s.resultado = -1;
  s.Verifica("I", "I", "A");
  EXPECT_EQ(s.resultado, 1);
}

TEST(VerificaAgenda, BlockingCheckNeedsTheReleasePassword) {
  SessaoVerificacoesAgenda s;
  // Without a password 'B' only warns.
  s.Verifica("B", "I", "I");
  ASSERT_EQ(s.c->TopForm(), kDialogo);
  EXPECT_FALSE(s.c->Visible("pnSenha"));
  s.c->Click("btnContinuar");
  EXPECT_EQ(s.resultado, 1);

  s.c->Run([&] {
    TParams p;
    p.CreateParam("S").SetAsString(dm().criptoSaude.TextToCriptoBin("4321"));
    dm().Conexao.Execute("UPDATE DADOSMUNICIPIOS SET SENHA_LIBERAR_AGENDA = :S", p);
  });
  s.resultado = -1;
  s.Verifica("B", "I", "I");
  ASSERT_EQ(s.c->TopForm(), kDialogo);
  EXPECT_TRUE(s.c->Visible("pnSenha"));
  EXPECT_EQ(s.c->Text("edSenha"), "");
  struct Tentativa {
    const char* senha;
    const char* mensagem;
  };
  for (Tentativa t : {Tentativa{"", "Informe a senha de liberação!"}, Tentativa{"1234", "Senha inválida!"},
                      Tentativa{"43210", "Senha inválida!"}}) {
    s.c->Type("edSenha", t.senha);
    s.c->Click("btnContinuar");
    ASSERT_TRUE(s.c->HasMessage()) << t.senha;
    EXPECT_EQ(s.c->MessageText(), t.mensagem);
    s.c->Answer(mrOk);
    EXPECT_EQ(s.c->TopForm(), kDialogo) << t.senha;
    EXPECT_EQ(s.resultado, -1);
  }
  s.c->Type("edSenha", "4321");
  s.c->Click("btnContinuar");
  EXPECT_EQ(s.resultado, 1);
  // "Cancelar" never asks for it.
  s.resultado = -1;
  s.Verifica("B", "I", "I");
  s.c->Click("btnCancelar");
  EXPECT_FALSE(s.c->HasMessage());
  EXPECT_EQ(s.resultado, 0);
}

TEST(VerificaAgenda, ServiceChecksWarnOfTheSameDayAtAnyUnitAndTheFuture) {
  SessaoVerificacoesAgenda s;
  Executa(s.m.dbs.main,
          "INSERT INTO AGENDASERV (CD_AGENDA, CD_UNIDADE, NMATRICULA, CD_SERVICO, DATAEXAME, HORA, FLG_REALIZOU) "
          "VALUES (9100, 1, 3, 1, '2031-05-12', '08:00', 'S')");
  int r = -1;
  s.c->Run([&] { r = dmVel().Verifica_Agenda_Procedimento_Paciente(2, 3, "1", EncodeDate(2031, 5, 12), "A", "A"); });
  ASSERT_EQ(s.c->TopForm(), "frmMostra_Agenda_Procedimento_Paciente");
  EXPECT_EQ(s.c->Text("lblMensagem"), "Lançamento duplicado! O paciente já está agendado no mesmo dia e procedimento.");
  s.c->Click("btnContinuar");
  ASSERT_EQ(s.c->TopForm(), "frmMostra_Agenda_Procedimento_Paciente");
  EXPECT_EQ(s.c->Text("lblMensagem"), "O paciente já possui agendamento para esse procedimento!");
  s.c->Click("btnCancelar");
  EXPECT_EQ(r, 0);
}

// The return classification: which earlier attendances count, from when, and
// whether only a first visit makes a return.
TEST(VerificaAgenda, ReturnClassificationByTheMunicipalRules) {
  SessaoVerificacoesAgenda s;
  struct Caso {
    const char* nome;
    const char* r1;
    const char* r2;
    const char* r3;
    int diasAntes;  // the earlier attendance (0: none)
    const char* tipoAnterior;
    const char* espec;  // of the earlier attendance
    const char* esperado;
  };
  const Caso casos[] = {
      {"sem classificacao", "01", "03", "", 20, "002", "001", "000"},
      {"vazio", "", "03", "", 20, "002", "001", "000"},
      {"especialidade 20 dias", "03", "03", "", 20, "002", "001", "003"},
      {"especialidade 40 dias", "03", "03", "", 40, "002", "001", "002"},
      {"outra especialidade", "03", "03", "", 20, "002", "002", "002"},
      {"qualquer, sem limite", "05", "05", "", 400, "002", "002", "003"},
      {"so primeira: anterior retorno", "03", "03", "01", 20, "003", "001", "002"},
      {"so primeira: anterior primeira", "03", "03", "01", 20, "002", "001", "003"},
      {"mesmo ano", "03", "04", "", 140, "002", "001", "003"},
      {"mesmo mes", "03", "01", "", 21, "002", "001", "002"},
      {"no mesmo dia", "04", "01", "", -1, "002", "001", "003"},
      {"sem atendimento", "03", "03", "", 0, "", "001", "002"},
      {"sem competencia", "03", "02", "", 20, "002", "001", "999"},
  };
  const TDateTime data = EncodeDate(2031, 5, 21);
  int nficha = 9500;
  for (const Caso& k : casos) {
    SCOPED_TRACE(k.nome);
    Executa(s.m.dbs.main, "DELETE FROM FICHAATENDIMENTO WHERE NMATRICULA = 8");
    Executa(s.m.dbs.main, std::string("UPDATE DADOSMUNICIPIOS SET FLAG_RETORNO_1 = '") + k.r1 + "', FLAG_RETORNO_2 = '" +
                              k.r2 + "', FLAG_RETORNO_3 = '" + k.r3 + "'");
    if (k.diasAntes != 0) {
      const TDateTime antes = data - (k.diasAntes < 0 ? 0 : k.diasAntes);
      const DateParts d = DecodeDate(antes);
      char dia[16];
      std::snprintf(dia, sizeof dia, "%04d-%02d-%02d", d.year, d.month, d.day);
      Executa(s.m.dbs.main,
              "INSERT INTO FICHAATENDIMENTO (CD_UNIDADE, NFICHA, NMATRICULA, DATA, CD_MEDICO, CD_ESPEC, "
              "CD_TIPO_ATEND) VALUES (2, " +
                  std::to_string(++nficha) + ", 8, '" + dia + "', '0000001', '" + k.espec + "', '" + k.tipoAnterior + "')");
    }
    std::string r;
    s.c->Run([&] { r = dmVel().Consulta_Retorno(8, "0000001", "001", data); });
    if (std::string(k.esperado) == "999") {
      ASSERT_TRUE(s.c->HasMessage());
      EXPECT_EQ(s.c->MessageText(), "Competência não encontrada! Verifique no módulo Faturamento...");
      s.c->Answer(mrOk);
    }
    EXPECT_EQ(r, k.esperado);
    EXPECT_FALSE(s.c->HasMessage());
  }
}
