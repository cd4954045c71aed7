// The child program of the two-process booking test: a process of the module with a
// session on databases of a Firebird server, at ESF VILA NOVA, booking as its parent
// says:
//   agenda_filho <main> <log> <photos> <password> <patient>
// For each line "r <dd/mm/yyyy>" it posts a consultation of the patient at 08:00 of
// that day, prints "pronto", waits for the line "vai" and saves it with its sheet,
// then prints "r <Gravada|SemVagas|Falhou> <the appointment's key or 0>".
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <string>

#include "frame/u_dm_velantrio.h"
#include "frame/u_dmconexao.h"
#include "model/u_classe_agenda.h"
#include "platform/db/connection.h"
#include "platform/core/settings.h"
#include "platform/ui/session.h"
#include "scheduling/u_agenda_consultas.h"
#include "support_sessao/sessao.h"

using namespace vel;

int main(int argc, char** argv) {
  if (argc < 6) {
    std::fprintf(stderr, "uso: agenda_filho <principal> <log> <fotos> <senha> <paciente>\n");
    return 2;
  }
  test::Databases dbs;  // no folder: the parent's, left in place
  dbs.main = argv[1];
  dbs.log = argv[2];
  dbs.fotos = argv[3];
  const int paciente = std::atoi(argv[5]);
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
  for (int r = 0; r < c->RowCount("dbgUnidades"); ++r)
    if (c->Cell("dbgUnidades", r, "NOMEFANTASIA") == "ESF VILA NOVA") c->SelectRow("dbgUnidades", r);
  c->Click("btnok");
  std::string linha;
  while (std::getline(std::cin, linha)) {
    if (linha.rfind("r ", 0) != 0) continue;
    const std::string dia = linha.substr(2);
    c->Run([&] {
      TClientDataSet& a = dmVel().cdsAgeCon;
      a.Close();
      a.SetCommandText(TAgenda.Get_SQL(1));
      a.Open();
      a.Append();
      a.FieldByName("CD_UNIDADE").SetAsInteger(2);
      a.FieldByName("NMATRICULA").SetAsInteger(paciente);
      a.FieldByName("CD_MEDICO").SetAsString("0000001");
      a.FieldByName("CD_ESPEC").SetAsString("001");
      a.FieldByName("CD_TIPO_VAGA").SetAsInteger(1);
      a.FieldByName("DATARETORNO").SetAsString(dia);
      a.FieldByName("HORA").SetAsString("08:00");
      a.Post();
    });
    std::printf("pronto\n");
    std::fflush(stdout);
    if (!std::getline(std::cin, linha) || linha != "vai") break;
    const char* nome = "Falhou";
    long long chave = 0;
    c->Run([&] {
      switch (GravaConsultas(true, Variant::Null())) {
        case TdmVel::TGravacaoAgenda::Gravada:
          nome = "Gravada";
          chave = dmVel().ChaveAgendaGravada(0);
          break;
        case TdmVel::TGravacaoAgenda::SemVagas: nome = "SemVagas"; break;
        default: break;
      }
    });
    while (c->HasMessage()) c->Answer(mrOk);
    std::printf("r %s %lld\n", nome, chave);
    std::fflush(stdout);
  }
  return 0;
}
