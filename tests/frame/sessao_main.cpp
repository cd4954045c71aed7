/*
 * Works on the test databases over short-lived connections of its own and drives an open session
 * through its TestClient. Coluna is the reader that LinhasUnidade and Um build on, Executa the
 * writer that PreparaPerfis uses. Code that touches the session's own objects (its forms, the data
 * module, the fault switch) runs inside TestClient::Run, while clicks and answers are sent from
 * outside it.
 */
#include "frame/sessao_main.h"

#include <cstdio>
#include <memory>

#include "frame/u_dm.h"
#include "messaging/u_credenciais.h"
#include "platform/db/connection.h"
#include "platform/ui/session.h"
#include "reports/framework/f_impressao.h"

namespace vel::test {

void Executa(const std::string& db, const std::string& sql) {
  TSQLConnection c;
  c.DatabaseName = db;
  c.ExecuteDirect(sql);
}

// Field 0 alone is read, so further columns of the query are dropped; without rows the vector is
// empty.
std::vector<std::string> Coluna(const std::string& db, const std::string& sql) {
  TSQLConnection c;
  c.DatabaseName = db;
  TSQLQuery q(nullptr, "q");
  q.SQLConnection = &c;
  q.SetSQL(sql);
  q.Open();
  std::vector<std::string> r;
  for (; !q.Eof(); q.Next()) r.push_back(q.Field(0).AsString());
  return r;
}

std::vector<std::string> LinhasUnidade(const std::string& log) {
  return Coluna(log,
                "SELECT LOG FROM LOG WHERE ACAO = 'MSG' AND (LOG LIKE 'ENTROU NO M%' OR LOG LIKE 'SAIU DO M%') "
                "ORDER BY ID");
}

void PreparaPerfis(const Databases& dbs) {
  for (
      const char* sql : {
          "INSERT INTO USUARIOS (CODIGO, NOME, NOMECOMPLETO, FLG_PERFIL) VALUES (10, 'RECEPCAO', 'PERFIL RECEPÇÃO', 'S')",
          "INSERT INTO USUARIOS (CODIGO, NOME, NOMECOMPLETO, DE_CARGO, FLG_PERFIL, CD_PERFIL) "
          "VALUES (4, 'paulo', 'PAULO SOUZA', 'RECEPCIONISTA', 'N', 10)",
          "INSERT INTO USUARIOS (CODIGO, NOME, NOMECOMPLETO, DE_CARGO, FLG_PERFIL) VALUES (5, 'rita', 'RITA', 'X', 'N')",
          "INSERT INTO USUARIO_UNIDADE (CODIGO, CD_UNIDADE) VALUES (4, 1)",
          "INSERT INTO USUARIO_UNIDADE (CODIGO, CD_UNIDADE) VALUES (5, 1)",
          "INSERT INTO PERMISSAO (CODIGO, OPCAO, MODULO, INC, ALT, EXC) VALUES (10, 'Ate_Recepcao', 'VEL', 'S', 'N', 'N')",
          "INSERT INTO PERMISSAO (CODIGO, OPCAO, MODULO, INC, ALT, EXC) VALUES (10, 'Vel_Bloquear_Receita', 'VEL', 'N', 'N', 'N')",
          "INSERT INTO PERMISSAO (CODIGO, OPCAO, MODULO, INC, ALT, EXC) VALUES (10, 'Cad_Turnos', 'VEL', 'S', 'S', 'S')",
          "INSERT INTO PERMISSAO (CODIGO, OPCAO, MODULO, INC, ALT, EXC) VALUES (5, 'Ate_Recepcao', 'FAR', 'N', 'N', 'N')",
      })
    Executa(dbs.main, sql);
}

std::string Um(const Databases& dbs, const std::string& sql) {
  auto v = Coluna(dbs.main, sql);
  return v.empty() ? std::string("<nada>") : v.front();
}

std::unique_ptr<TestClient> SessaoNaUnidade(Modulo& m, const std::string& unidade) {
  auto c = m.Abre(1);
  // A session that has ended, or that opened on another form, is returned as it is; the caller
  // checks which form is on top.
  if (!c->Ended() && c->TopForm() == "frmEscolhe_Unidade") {
    // An empty code skips the search and a code no row shows matches nothing: either way the row
    // already selected is taken.
    for (int i = 0; !unidade.empty() && i < c->RowCount("dbgUnidades"); ++i)
      if (c->Cell("dbgUnidades", i, "CD_UNIDADE") == unidade) c->SelectRow("dbgUnidades", i);
    c->Click("btnok");
  }
  return c;
}

std::string TextoUltimaImpressao(TestClient& c) {
  std::string arquivo;
  c.Run([&] {
    // With several viewers visible, the last one in component order gives the file.
    for (TComponent* x : Session::Current().Root().Components())
      if (auto* f = dynamic_cast<TfrmImpressao*>(x); f && f->Visible()) arquivo = f->Arquivo;
  });
  if (arquivo.empty()) return {};
  std::string texto;
  {
    // The "-" sends the text to standard output and errors are dropped, so a failed conversion
    // gives an empty text.
    std::unique_ptr<FILE, int (*)(FILE*)> p(popen(("pdftotext -layout '" + arquivo + "' - 2>/dev/null").c_str(), "r"),
                                            pclose);
    char buf[4096];
    size_t n;
    while (p && (n = fread(buf, 1, sizeof buf, p.get())) > 0) texto.append(buf, n);
  }
  c.Click("frmImpressao.btnSair");
  return texto;
}

void PreferenciaInstalacao(TestClient& c, const char* Secao, const char* Chave, const std::string& Valor, bool Segredo) {
  c.Run([&] {
    Tdm& d = dm();
    d.CarregaPreferencias(0, Secao);
    // The same section and key go to CifraCredencial and to SetPreferencia, so a credential is
    // enciphered under the name it is stored by.
    d.SetPreferencia(Chave, Segredo ? CifraCredencial(Valor, Secao, Chave) : Valor, Secao, 0);
    d.GravaPreferencias();
  });
}

void PreferenciasAviso(TestClient& c) {
  PreferenciaInstalacao(c, "SMS", "Plataforma_EnvioSMS", "1", false);
  PreferenciaInstalacao(c, "SMS", "ChaveSMS", "chave-json", true);
  PreferenciaInstalacao(c, "WHATSAPP", "Plataforma_EnvioWhats", "0", false);
  PreferenciaInstalacao(c, "WHATSAPP", "PalavraChave", "clinica", false);
  PreferenciaInstalacao(c, "WHATSAPP", "Token", "tok", true);
}

void FechaMensagens(TestClient& c) {
  while (c.HasMessage()) c.Answer(mrOk);
}

bool ClicaComFalha(TestClient& c, const std::string& botao, int passo, const std::string& banco) {
  // Armed right before the click, so the count starts with the writes that the click causes.
  c.Run([&] { TFaultInjection::FailNth(passo, banco); });
  c.Click(botao);
  bool disparou = false;
  c.Run([&] {
    // Read before the fault is lifted; Off then runs whether it fired or not, so later writes go
    // through.
    disparou = TFaultInjection::Fired();
    TFaultInjection::Off();
  });
  return disparou;
}

}  // namespace vel::test
