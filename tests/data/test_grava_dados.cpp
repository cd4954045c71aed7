// Saves through GravaDados against the real main, log and photo databases: a fault
// at every statement and commit step in turn leaves the databases and the screen's
// datasets as they were and tells the user; a photo saved inside a patient's save
// stands or falls with it; the unit switch's two audit rows go together.
#include <gtest/gtest.h>

#include "data/u_grava_dados.h"
#include "frame/u_dm.h"
#include "frame/u_mm.h"
#include "platform/db/connection.h"
#include "platform/ui/session.h"
#include "support_sessao/sessao.h"
#include "data/gravacao_notas.h"

using namespace vel;
using test::Conta;
using test::Linhas;
using test::Pacote;

namespace {

struct Bases {
  std::string principal, log, fotos;
  bool operator==(const Bases&) const = default;
};

Bases Estado(const test::Databases& dbs) {
  return {Linhas(dbs.main, "SELECT * FROM NOTA ORDER BY ID") +
              Linhas(dbs.main, "SELECT * FROM NOTA_ITEM ORDER BY ID, ITEM") +
              Linhas(dbs.main, "SELECT NMATRICULA, NOME FROM CADSOCIAL ORDER BY NMATRICULA") +
              Linhas(dbs.main, "SELECT TABELA, ID FROM PK ORDER BY TABELA"),
          Linhas(dbs.log, "SELECT ID, USUARIO, ACAO, TABELA, LOG FROM LOG ORDER BY ID"),
          Linhas(dbs.fotos, "SELECT NMATRICULA, FOTO1 FROM FOTOS ORDER BY NMATRICULA")};
}

bool Traduzida(const std::string& m) {
  return m.rfind("Falha de conexão!", 0) == 0 || m.rfind("Ocorreram Problemas...", 0) == 0;
}

// Runs the save with the nth step failing, for n = 1, 2, ... until it goes through:
// after each failure everything is as before, the transaction is gone and the user
// was told. A fault at a step after the coordinator's commit, which decided, fails
// nothing: the save goes through whole there. Returns the number of steps of the
// save up to that one.
int FalhaEmCadaPasso(test::Modulo& m, TestClient& c, const std::function<int()>& grava,
                     const std::function<std::string()>& telas) {
  const Bases antes = Estado(m.dbs);
  const std::string datasets = telas();
  for (int n = 1;; ++n) {
    if (n > 300) {
      ADD_FAILURE() << "the save never went through";
      return n;
    }
    size_t mensagens = c.Messages().size();
    int r = -1;
    TFaultInjection::FailNth(n);
    c.Run([&] { r = grava(); });
    bool falhou = TFaultInjection::Fired();
    TFaultInjection::Off();
    if (!falhou || r == 0) {
      EXPECT_EQ(r, 0);
      return falhou ? n : n - 1;
    }
    EXPECT_NE(r, 0) << "step " << n;
    EXPECT_TRUE(Estado(m.dbs) == antes) << "step " << n;
    EXPECT_EQ(telas(), datasets) << "step " << n;
    if (c.Messages().size() > mensagens)
      EXPECT_TRUE(Traduzida(c.Messages().back())) << "step " << n << ": " << c.Messages().back();
    else ADD_FAILURE() << "step " << n << ": no message";
    c.Run([&] {
      EXPECT_EQ(uMM().TD, nullptr) << "step " << n;
      EXPECT_FALSE(dm().Conexao.InTransaction()) << "step " << n;
      EXPECT_FALSE(dm().CnxFoto.InTransaction()) << "step " << n;
    });
  }
}

}  // namespace

TEST(GravaDados, AFaultAtAnyStepLeavesDatabasesAndScreenAsTheyWere) {
  test::GravacaoForcada forcada;
  test::Modulo m;
  auto c = m.Abre(2);
  test::Notas* n = nullptr;
  c->Run([&] {
    test::Notas::CriaTabelas();
    n = &Session::Current().Root().Create<test::Notas>();
    n->Nova("existente", 1);
    ASSERT_EQ(n->Grava(), 0);
    // A change, a removal and a new note with its items, in one save.
    n->nota.cds.First();
    n->nota.cds.Edit();
    n->nota.cds.FieldByName("TEXTO").SetAsString("alterada");
    n->nota.cds.Post();
    n->item.cds.First();
    n->item.cds.Delete();
    n->Nova("nova", 3);
  });
  ASSERT_NE(n, nullptr);
  int passos = FalhaEmCadaPasso(
      m, *c, [&] { return n->Grava(); }, [&] { return Pacote(n->nota.cds) + Pacote(n->item.cds); });
  EXPECT_GT(passos, 8);
  // Saved whole, with the key from GeraID and an audit row for each record.
  int id = Conta(m.dbs.main, "SELECT ID FROM NOTA WHERE TEXTO = 'nova'");
  EXPECT_GT(id, 1);
  EXPECT_EQ(Conta(m.dbs.main, "SELECT COUNT(*) FROM NOTA_ITEM WHERE ID = " + std::to_string(id)), 3);
  EXPECT_EQ(Conta(m.dbs.main, "SELECT COUNT(*) FROM NOTA WHERE TEXTO = 'alterada'"), 1);
  EXPECT_EQ(Conta(m.dbs.main, "SELECT COUNT(*) FROM NOTA_ITEM WHERE ID = 1"), 0);
  EXPECT_EQ(Conta(m.dbs.log, "SELECT COUNT(*) FROM LOG WHERE TABELA = 'NOTA'"), 3);
  EXPECT_EQ(Conta(m.dbs.log, "SELECT COUNT(*) FROM LOG WHERE TABELA = 'NOTA_ITEM'"), 5);
  EXPECT_EQ(Conta(m.dbs.log, "SELECT COUNT(*) FROM LOG WHERE TABELA = 'NOTA' AND LOG CONTAINING 'New PK: ID=" +
                                 std::to_string(id) + "'"),
            1);
  c->Run([&] {
    EXPECT_EQ(n->nota.cds.ChangeCount(), 0);
    EXPECT_EQ(n->item.cds.ChangeCount(), 0);
    Session::Current().Root().Free(n);
  });
}

TEST(GravaDados, AFaultAtAnyStepOfAPatientWithPhotoLeavesAllThreeDatabasesAsTheyWere) {
  test::GravacaoForcada forcada;
  test::Modulo m;
  auto c = m.Abre(2);
  test::PacienteComFoto* p = nullptr;
  const std::string jpeg("\xFF\xD8\xFF\xE0 foto \x00\x01 fim", 16);
  c->Run([&] {
    test::Notas::CriaTabelas();
    p = &Session::Current().Root().Create<test::PacienteComFoto>();
    p->Novo("MARIA DA FOTO", jpeg);
  });
  ASSERT_NE(p, nullptr);
  int passos = FalhaEmCadaPasso(
      m, *c, [&] { return p->Grava(); }, [&] { return Pacote(p->paciente.cds) + Pacote(p->foto.cds); });
  EXPECT_GT(passos, 6);
  int id = Conta(m.dbs.main, "SELECT NMATRICULA FROM CADSOCIAL WHERE NOME = 'MARIA DA FOTO'");
  ASSERT_GT(id, 0);
  EXPECT_EQ(Linhas(m.dbs.fotos, "SELECT NMATRICULA, FOTO1 FROM FOTOS WHERE NMATRICULA = " + std::to_string(id)),
            std::to_string(id) + "|" + jpeg + "\n");
  EXPECT_EQ(Conta(m.dbs.log, "SELECT COUNT(*) FROM LOG WHERE TABELA = 'CADSOCIAL'"), 1);
  EXPECT_EQ(Conta(m.dbs.log, "SELECT COUNT(*) FROM LOG WHERE TABELA = 'FOTOS'"), 1);
  // The picture's bytes are no text for the log.
  EXPECT_EQ(Conta(m.dbs.log,
                  "SELECT COUNT(*) FROM LOG WHERE TABELA = 'FOTOS' AND LOG CONTAINING "
                  "'FOTO1=(dados binários, 16 bytes)'"),
            1);
  c->Run([&] { Session::Current().Root().Free(p); });
}

// The photo save inside the patient's keeps the patient's transaction, and when the
// patient's save fails afterwards nothing of either stays: no row, no audit row, and
// both screens keep their pending changes.
TEST(GravaDados, PhotoSavedInsideAFailingPatientSaveIsUndoneWithIt) {
  test::Modulo m;
  auto c = m.Abre(2);
  c->Run([&] {
    Tdm& d = dm();
    test::Notas::CriaTabelas();
    test::PacienteComFoto p(&Session::Current().Root());
    test::Notas n(&Session::Current().Root());
    TTransaction* doPaciente = nullptr;
    TTransaction* naFoto = nullptr;
    auto antes = p.paciente.dsp.BeforeUpdateRecord;
    p.paciente.dsp.BeforeUpdateRecord = [&](TDataSetProvider& s, TClientDataSet& d, TClientDataSet& delta, TUpdateKind k,
                                            bool& a) {
      doPaciente = uMM().TD;
      antes(s, d, delta, k, a);
    };
    auto antesFoto = p.foto.dsp.BeforeUpdateRecord;
    p.foto.dsp.BeforeUpdateRecord = [&](TDataSetProvider& s, TClientDataSet& d, TClientDataSet& delta, TUpdateKind k,
                                        bool& a) {
      naFoto = uMM().TD;
      antesFoto(s, d, delta, k, a);
    };
    p.Novo("JOSÉ SEM FOTO", "jpeg");
    // A note whose key is taken, saved after the patient in the same save.
    d.Conexao.ExecuteDirect("INSERT INTO NOTA (ID, TEXTO) VALUES (7, 'já existe')");
    n.nota.cds.Append();
    n.nota.cds.FieldByName("ID").SetAsInteger(7);
    n.nota.cds.FieldByName("TEXTO").SetAsString("repetida");
    n.nota.cds.Post();
    const std::string telas = Pacote(p.paciente.cds) + Pacote(p.foto.cds) + Pacote(n.nota.cds);
    const Bases antesBases = Estado(m.dbs);
    const int fotosAntes = Conta(m.dbs.fotos, "SELECT COUNT(*) FROM FOTOS");

    EXPECT_GT(GravaDados({&p.paciente.cds, &n.nota.cds}), 0);
    EXPECT_EQ(p.errosFoto, 0);  // the photo's own save went through
    ASSERT_NE(doPaciente, nullptr);
    EXPECT_EQ(naFoto, doPaciente);
    EXPECT_EQ(uMM().TD, nullptr);
    EXPECT_TRUE(Estado(m.dbs) == antesBases);
    EXPECT_EQ(Conta(m.dbs.log, "SELECT COUNT(*) FROM LOG WHERE TABELA IN ('CADSOCIAL', 'FOTOS')"), 0);
    EXPECT_EQ(Pacote(p.paciente.cds) + Pacote(p.foto.cds) + Pacote(n.nota.cds), telas);

    // Corrected, the same save goes through with both audit rows.
    n.nota.cds.Edit();
    n.nota.cds.FieldByName("ID").SetAsInteger(8);
    n.nota.cds.Post();
    EXPECT_EQ(GravaDados({&p.paciente.cds, &n.nota.cds}), 0);
    EXPECT_EQ(Conta(m.dbs.fotos, "SELECT COUNT(*) FROM FOTOS"), fotosAntes + 1);
    EXPECT_EQ(Conta(m.dbs.log, "SELECT COUNT(*) FROM LOG WHERE TABELA IN ('CADSOCIAL', 'FOTOS', 'NOTA')"), 3);
    EXPECT_EQ(p.foto.cds.ChangeCount(), 0);
  });
}

TEST(GravaDados, ReturnVariantKeepsAnEmptyPacketOnFailureAndRefusesAClosedDataset) {
  test::Modulo m;
  auto c = m.Abre(2);
  c->Run([&] {
    test::Notas::CriaTabelas();
    test::Notas n(&Session::Current().Root());
    n.Nova("um", 2);
    n.item.cds.Append();
    n.item.cds.FieldByName("ID").SetAsInteger(0);
    n.item.cds.FieldByName("ITEM").SetAsInteger(1);  // the same key as the first item
    n.item.cds.Post();
    const std::string telas = Pacote(n.nota.cds) + Pacote(n.item.cds);
    int erros = -1;
    TDataPacket r = GravaDadosRetorno({&n.nota.cds, &n.item.cds}, true, &erros);
    EXPECT_TRUE(r.IsEmpty());
    EXPECT_EQ(erros, 1);
    EXPECT_EQ(Pacote(n.nota.cds) + Pacote(n.item.cds), telas);
    EXPECT_EQ(Conta(m.dbs.main, "SELECT COUNT(*) FROM NOTA"), 0);

    // GravaDados skips a closed dataset; GravaDadosRetorno applies it, and it refuses.
    TClientDataSet fechado(nullptr, "cdsFechado");
    EXPECT_THROW(GravaDadosRetorno({&n.nota.cds, &fechado}), EDatabaseError);
    EXPECT_EQ(Conta(m.dbs.main, "SELECT COUNT(*) FROM NOTA"), 0);
    EXPECT_EQ(uMM().TD, nullptr);
    n.item.cds.Last();
    n.item.cds.Delete();
    EXPECT_EQ(GravaDados({&fechado, &n.nota.cds, &n.item.cds}), 0);
    EXPECT_EQ(Conta(m.dbs.main, "SELECT COUNT(*) FROM NOTA_ITEM"), 2);
  });
}

TEST(GravaDados, UnitSwitchWritesBothAuditRowsOrNeither) {
  test::GravacaoForcada forcada;
  test::Modulo m;
  auto c = m.Abre(2);
  c->Run([&] {
    Tdm& d = dm();
    int antes = Conta(m.dbs.log, "SELECT COUNT(*) FROM LOG");
    TFaultInjection::FailNth(2, m.dbs.log);  // the ENTROU row
    EXPECT_THROW(d.Log_Troca_Unidade("2", "TESTE", "VELANTRIO", "1", "UNIDADE UM", "2", "UNIDADE DOIS"), EFirebirdError);
    TFaultInjection::Off();
    EXPECT_EQ(Conta(m.dbs.log, "SELECT COUNT(*) FROM LOG"), antes);
    EXPECT_FALSE(d.CnxLog.InTransaction());
    d.Log_Troca_Unidade("2", "TESTE", "VELANTRIO", "1", "UNIDADE UM", "2", "UNIDADE DOIS");
    EXPECT_EQ(Linhas(m.dbs.log, "SELECT ACAO, LOG FROM LOG WHERE ID > (SELECT MAX(ID) - 2 FROM LOG) ORDER BY ID"),
              "MSG|SAIU DO MÓDULO VELANTRIO (Web) -> 1-UNIDADE UM (Web)\n"
              "MSG|ENTROU NO MÓDULO VELANTRIO (Web) -> 2-UNIDADE DOIS (Web)\n");
  });
}
