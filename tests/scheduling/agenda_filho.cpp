// The child program of the two-process tests: a process of the module with a session
// on databases of a Firebird server, booking as its parent says:
//   agenda_filho <main> <log> <photos> <password> <patient> [<unit> [<server log>]]
// at ESF VILA NOVA (unit 2, the default) or UBS CENTRO (unit 1), its server log
// written to the file given (else to stderr).
// For each line "r <dd/mm/yyyy>" it posts a consultation of the patient at 08:00 of
// that day, prints "pronto", waits for the line "vai" and saves it with its sheet,
// then prints "r <Gravada|SemVagas|Falhou> <the appointment's key or 0>".
// For a line "l <dd/mm/yyyy> <n> [<mode> <j>]" it books n days from that one, one
// after another, printing "ok <i> <key>" (or "falhou <i>") after each and "fim" at
// the end; a mode ends the process with SIGKILL in the j-th booking: "commit" at its
// last commit (its coordinator's done), "decisao" at its coordinator's commit (every
// part prepared).
// A line "c" prints "c <n>": the audit rows of appointments its session reads.
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <sstream>
#include <string>

#include "data/u_log_servidor.h"
#include "data/u_sessao_dados.h"
#include "frame/u_dm_velantrio.h"
#include "frame/u_dmconexao.h"
#include "model/u_classe_agenda.h"
#include "platform/db/connection.h"
#include "platform/db/query.h"
#include "platform/core/settings.h"
#include "platform/text/format.h"
#include "platform/ui/session.h"
#include "scheduling/u_agenda_consultas.h"
#include "support_sessao/sessao.h"

using namespace vel;

namespace {

void Posta(int unidade, int paciente, const std::string& dia) {
  TClientDataSet& a = dmVel().cdsAgeCon;
  a.Close();
  a.SetCommandText(TAgenda.Get_SQL(1));
  a.Open();
  a.Append();
  a.FieldByName("CD_UNIDADE").SetAsInteger(unidade);
  a.FieldByName("NMATRICULA").SetAsInteger(paciente);
  a.FieldByName("CD_MEDICO").SetAsString("0000001");
  a.FieldByName("CD_ESPEC").SetAsString("001");
  a.FieldByName("CD_TIPO_VAGA").SetAsInteger(1);
  a.FieldByName("DATARETORNO").SetAsString(dia);
  a.FieldByName("HORA").SetAsString("08:00");
  a.Post();
}

// The booking's outcome and its key.
const char* Grava(long long& chave) {
  chave = 0;
  switch (GravaConsultas(true, Variant::Null())) {
    case TdmVel::TGravacaoAgenda::Gravada: chave = dmVel().ChaveAgendaGravada(0); return "Gravada";
    case TdmVel::TGravacaoAgenda::SemVagas: return "SemVagas";
    default: return "Falhou";
  }
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 6) {
    std::fprintf(stderr, "uso: agenda_filho <principal> <log> <fotos> <senha> <paciente> [<unidade> [<log do servidor>]]\n");
    return 2;
  }
  test::Databases dbs;  // no folder: the parent's, left in place
  dbs.main = argv[1];
  dbs.log = argv[2];
  dbs.fotos = argv[3];
  const int paciente = std::atoi(argv[5]);
  const int unidade = argc > 6 ? std::atoi(argv[6]) : 2;
  if (argc > 7) DefineArquivoLogServidor(argv[7]);
  // The server's password, over the settings the module's test set-up writes.
  setenv(Settings::EnvName("Banco", "Senha").c_str(), argv[4], 1);
  test::Modulo m(std::move(dbs));
  std::string user;
  {
    TSQLConnection con;
    con.DatabaseName = m.dbs.main;
    con.Password = argv[4];
    user = MontaParametroUserDoBanco(con, 2, m.dbs.main, m.dbs.log, m.dbs.fotos);
  }
  auto c = m.AbreCom({{"user", user}});
  const std::string nomeUnidade = unidade == 1 ? "UBS CENTRO" : "ESF VILA NOVA";
  for (int r = 0; r < c->RowCount("dbgUnidades"); ++r)
    if (c->Cell("dbgUnidades", r, "NOMEFANTASIA") == nomeUnidade) c->SelectRow("dbgUnidades", r);
  c->Click("btnok");
  std::string linha;
  while (std::getline(std::cin, linha)) {
    if (linha == "c") {
      int n = -1;
      c->Run([&] {
        TSQLQuery q(nullptr, "qLog");
        q.SQLConnection = &SessaoDados().ConexaoLog();
        q.SetSQL("SELECT COUNT(*) FROM LOG WHERE TABELA = 'AGENDA'");
        q.Open();
        n = q.Field(0).AsInteger();
      });
      std::printf("c %d\n", n);
      std::fflush(stdout);
      continue;
    }
    if (linha.rfind("l ", 0) == 0) {
      std::istringstream in(linha.substr(2));
      std::string dia, modo;
      int n = 0, j = 0;
      in >> dia >> n >> modo >> j;
      const TDateTime primeiro = StrToDate(dia);
      // Each booking commits once, in two phases.
      if (modo == "commit") TFaultInjection::KillAtCommit(j, TCommitStep::Parts);
      if (modo == "decisao") TFaultInjection::KillAtCommit(j, TCommitStep::Decision);
      for (int i = 1; i <= n; ++i) {
        long long chave = 0;
        const char* nome = "Falhou";
        c->Run([&] {
          Posta(unidade, paciente, DateToStr(primeiro + (i - 1)));
          nome = Grava(chave);
        });
        while (c->HasMessage()) c->Answer(mrOk);
        if (std::string(nome) == "Gravada") std::printf("ok %d %lld\n", i, chave);
        else std::printf("falhou %d %s\n", i, nome);
        std::fflush(stdout);
      }
      std::printf("fim\n");
      std::fflush(stdout);
      continue;
    }
    if (linha.rfind("r ", 0) != 0) continue;
    const std::string dia = linha.substr(2);
    c->Run([&] { Posta(unidade, paciente, dia); });
    std::printf("pronto\n");
    std::fflush(stdout);
    if (!std::getline(std::cin, linha) || linha != "vai") break;
    const char* nome = "Falhou";
    long long chave = 0;
    c->Run([&] { nome = Grava(chave); });
    while (c->HasMessage()) c->Answer(mrOk);
    std::printf("r %s %lld\n", nome, chave);
    std::fflush(stdout);
  }
  return 0;
}
