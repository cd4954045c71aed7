// The child program of the crash test: a session on its parent's databases saving
// notes with their items through GravaDados, one line "ok <n> <steps>" after each
// save. It is killed in the middle, by its parent or by itself:
//   gravacao_filho <main> <log> <photos> <saves> conta          counts the steps only; after
//                                                               its last save it waits for
//                                                               its input to close, so that
//                                                               a parent slower than the
//                                                               saves still kills it
//   gravacao_filho <main> <log> <photos> <saves> passo <k>      SIGKILL at step k
//   gravacao_filho <main> <log> <photos> <saves> commit <j>     at the last commit of save j
//                                                               (its coordinator's is done)
//   gravacao_filho <main> <log> <photos> <saves> decisao <j>    at the coordinator's commit
//                                                               of save j (every part prepared)
//   gravacao_filho <main> <log> <photos> <saves> prepare <j>    at the prepare of save j
// With "fotos" after the mode, every third save is a patient with a photo, saved
// inside the patient's save (the photo database takes part in it). It prints
// "inicio" before it opens its session (and recovers what a crash left) and "p" when
// a save of notes goes to its commit, for a parent that kills it there.
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "platform/db/connection.h"
#include "platform/ui/session.h"
#include "support_sessao/sessao.h"
#include "data/gravacao_notas.h"

using namespace vel;

int main(int argc, char** argv) {
  if (argc < 6) {
    std::fprintf(stderr, "uso: gravacao_filho <principal> <log> <fotos> <gravacoes> conta|passo|commit|prepare [n]\n");
    return 2;
  }
  test::Databases dbs;  // no folder: the parent's, left in place
  dbs.main = argv[1];
  dbs.log = argv[2];
  dbs.fotos = argv[3];
  const int gravacoes = std::atoi(argv[4]);
  const std::string modo = argv[5];
  const int n = argc > 6 ? std::atoi(argv[6]) : 0;
  bool fotos = false;
  for (int i = 6; i < argc; ++i) fotos = fotos || std::string(argv[i]) == "fotos";
  std::printf("inicio\n");
  std::fflush(stdout);
  test::Modulo m(std::move(dbs));
  auto c = m.Abre(2);
  int rc = 0;
  bool todas = false;
  c->Run([&] {
    try {
      test::Notas notas(&Session::Current().Root());
      test::PacienteComFoto paciente(&Session::Current().Root());
      const bool fase = modo == "commit" || modo == "decisao" || modo == "prepare";
      TFaultInjection::KillAtNth(modo == "passo" ? n : INT_MAX);
      int ultima = 0;  // steps of the save before (the same as the next one's, after the first)
      for (int i = 1; i <= gravacoes; ++i) {
        if (fase) {
          const int antes = modo == "commit" ? 0 : modo == "decisao" ? 1 : 2;
          TFaultInjection::KillAtNth(i == n ? ultima - antes : INT_MAX);
        }
        int r = 0;
        if (fotos && i % 3 == 0) {
          paciente.Novo("FILHO " + std::to_string(i), test::kFotoFilho);
          r = paciente.Grava();
        } else {
          notas.Nova("filho " + std::to_string(i), 2);
          // "p": its datasets applied, the save goes to its audit rows and commit.
          r = GravaDados({&notas.nota.cds, &notas.item.cds}, [] {
            std::printf("p\n");
            std::fflush(stdout);
          });
        }
        if (r != 0) {
          std::printf("erro %d\n", i);
          rc = 3;
          return;
        }
        ultima = TFaultInjection::Steps();
        std::printf("ok %d %d\n", i, ultima);
        std::fflush(stdout);
      }
      todas = true;
    } catch (const std::exception& e) {
      std::printf("excecao %s\n", e.what());
      rc = 4;
    }
  });
  if (todas && modo == "conta")
    while (std::fgetc(stdin) != EOF) {
    }
  std::printf("fim\n");
  std::fflush(stdout);
  return rc;
}
