/*
 * Drives edits with bad, oversized and searched values and compares what the screen answers.
 * RespostaTexto performs one attempt and records messages, top form and focus. The
 * ConfereFaixaInteiro and ConfereTamanhoTexto checks take one such answer as a baseline and expect
 * the others to equal it, with the typed value swapped in the messages. Executa runs a statement
 * inside the session and gives its outcome as text.
 */
#include "frame/sessao_faixa.h"

#include <gtest/gtest.h>

#include "frame/sessao_main.h"
#include "frame/u_dm.h"
#include "platform/ui/edit.h"
#include "platform/ui/form.h"
#include "platform/ui/session.h"

namespace vel::test {

namespace {

const char* const kNaoNumero = "12a";

// The text with `para` in place of `de`.
std::string TrocaUm(std::string texto, const std::string& de, const std::string& para) {
  // The search resumes after the inserted text, so a replacement that contains `de` ends: "AAA"
  // for "AA" would otherwise match itself forever. `de` must not be empty.
  for (size_t p = texto.find(de); p != std::string::npos; p = texto.find(de, p + para.size()))
    texto.replace(p, de.size(), para);
  return texto;
}

// The text with "12a" (or "12A", an edit of capitals) in place of the value.
std::string Troca(std::string texto, const std::string& de, const std::string& para) {
  return TrocaUm(TrocaUm(std::move(texto), de, para), "12A", para);
}

// Matches fragments, case-sensitively, of errors that reached the user straight from the database.
bool ErroDoMotor(const std::string& m) {
  return m.find("Dynamic SQL Error") != std::string::npos || m.find("out of range") != std::string::npos ||
         m.find("numeric overflow") != std::string::npos || m.find("truncation") != std::string::npos;
}

}  // namespace

const std::vector<std::string>& ForaDeInteger() {
  // 4294967297 is 1 once cut to 32 bits: a code read into an int found the first record.
  static const std::vector<std::string> v = {"2147483648", "-2147483649", "4294967297", "99999999999999999999"};
  return v;
}

TRespostaTexto RespostaTexto(TestClient& c, const std::string& tela, const std::string& edit, const std::string& valor,
                             const std::function<void()>& acao) {
  c.Type(edit, valor);
  acao();
  TRespostaTexto r;
  // The cap of 10 keeps a message that returns after each answer from hanging the test.
  for (int i = 0; i < 10 && c.HasMessage(); ++i) {
    r.Mensagens.push_back(c.MessageText());
    c.Answer(mrOk);
  }
  // Top form and focus are read after the messages are answered and before the cleanup below,
  // which changes both.
  r.Topo = c.TopForm();
  const TestClient::Node* e = c.Find(edit);
  r.FocoNoEdit = e && c.FocusedId() == e->id;
  // A picker the screen opened goes by its cancel button, or its title bar's close; the
  // edit emptied first, so that leaving it again asks nothing more.
  const std::string nome = edit.substr(edit.rfind('.') + 1);
  c.Run([&] {
    if (TForm* f = Session::Current().Root().Find<TForm>(tela))
      if (auto* e = f->Find<TCustomEdit>(nome)) e->SetText({});
  });
  // At most five forms are closed, so one that refuses to close cannot loop forever.
  for (int i = 0; i < 5 && c.TopForm() != tela; ++i) FechaTela(c, c.TopForm());
  return r;
}

// Clicks the first listed button that exists and is enabled, and closes the form itself only when
// there is none.
void FechaTela(TestClient& c, const std::string& tela) {
  for (const char* b : {"btncancel", "btnSair", "btnFechar", "btnCancelar"})
    if (c.Find(tela + "." + b) && c.Enabled(tela + "." + b)) {
      c.Click(tela + "." + b);
      FechaMensagens(c);
      return;
    }
  c.CloseForm(tela);
  FechaMensagens(c);
}

// The answer to "12a" is the baseline: a message quoting 12a must quote 2147483648 instead when
// that is typed, with the same top form and focus. `limite` is only required to raise no engine
// error.
void ConfereFaixaInteiro(TestClient& c, const std::string& tela, const std::string& edit, const std::function<void()>& acao,
                         const std::string& limite) {
  SCOPED_TRACE(tela + " " + edit);
  const TRespostaTexto nao = RespostaTexto(c, tela, edit, kNaoNumero, acao);
  for (const std::string& m : nao.Mensagens) EXPECT_FALSE(ErroDoMotor(m)) << m;
  for (const std::string& v : ForaDeInteger()) {
    const TRespostaTexto r = RespostaTexto(c, tela, edit, v, acao);
    std::vector<std::string> esperadas;
    for (const std::string& m : nao.Mensagens) esperadas.push_back(Troca(m, kNaoNumero, v));
    EXPECT_EQ(r.Mensagens, esperadas) << v;
    EXPECT_EQ(r.Topo, nao.Topo) << v;
    EXPECT_EQ(r.FocoNoEdit, nao.FocoNoEdit) << v;
  }
  const TRespostaTexto l = RespostaTexto(c, tela, edit, limite, acao);
  for (const std::string& m : l.Mensagens) EXPECT_FALSE(ErroDoMotor(m)) << limite << ": " << m;
  c.Type(edit, "");
}

// Same comparison for a callback that returns the refusal text. An empty baseline stops the check,
// and `limite` must give exactly `doLimite`.
void ConfereFaixaInteiro(const std::function<std::string(const std::string&)>& recusa, const std::string& limite,
                         const std::string& doLimite) {
  const std::string nao = recusa(kNaoNumero);
  ASSERT_FALSE(nao.empty());
  for (const std::string& v : ForaDeInteger()) EXPECT_EQ(recusa(v), Troca(nao, kNaoNumero, v)) << v;
  EXPECT_EQ(recusa(limite), doLimite) << limite;
}

// For a size of 10 these are 11 and 60 letters; the second is too long only for sizes under 60.
std::vector<std::string> TextosLongos(size_t tamanho, char letra) {
  return {std::string(tamanho + 1, letra), std::string(60, letra)};
}

void ConfereTamanhoTexto(TestClient& c, const std::string& tela, const std::string& edit, const std::function<void()>& acao,
                         size_t tamanho, const std::string& recusa, char letra) {
  SCOPED_TRACE(tela + " " + edit);
  // Exactly fills the field, so it is the longest text that fits and the baseline for the longer
  // ones.
  const std::string ninguem(tamanho, letra);
  const TRespostaTexto n = RespostaTexto(c, tela, edit, ninguem, acao);
  for (const std::string& m : n.Mensagens) EXPECT_FALSE(ErroDoMotor(m)) << ninguem << ": " << m;
  for (const std::string& v : TextosLongos(tamanho, letra)) {
    const TRespostaTexto r = RespostaTexto(c, tela, edit, v, acao);
    // With a refusal given, exactly one message is expected, its "{}" filled with the typed text,
    // and focus stays on the edit. Without one, the long text must be answered like the baseline.
    if (!recusa.empty()) {
      EXPECT_EQ(r.Mensagens, std::vector<std::string>{TrocaUm(recusa, "{}", v)}) << v;
      EXPECT_TRUE(r.FocoNoEdit) << v;
      continue;
    }
    std::vector<std::string> esperadas;
    for (const std::string& m : n.Mensagens) esperadas.push_back(TrocaUm(m, ninguem, v));
    EXPECT_EQ(r.Mensagens, esperadas) << v;
    EXPECT_EQ(r.Topo, n.Topo) << v;
    EXPECT_EQ(r.FocoNoEdit, n.FocoNoEdit) << v;
  }
  c.Type(edit, "");
}

void ConfereTamanhoTexto(const std::function<std::string(const std::string&)>& resposta, size_t tamanho,
                         const std::string& recusa, char letra) {
  const std::string ninguem(tamanho, letra);
  const std::string n = resposta(ninguem);
  EXPECT_FALSE(ErroDoMotor(n)) << n;
  // A text of exactly the allowed size must not be refused as too long.
  if (!recusa.empty()) EXPECT_NE(n, TrocaUm(recusa, "{}", ninguem)) << ninguem;
  for (const std::string& v : TextosLongos(tamanho, letra))
    EXPECT_EQ(resposta(v), recusa.empty() ? TrocaUm(n, ninguem, v) : TrocaUm(recusa, "{}", v)) << v;
}

// `valor` must not be empty, since its last letter is repeated to build texts that match no row.
// The full value must find one row, and `fragmento` one row, or at least one when `coluna` is
// empty.
void ConfereBuscaDescricao(TestClient& c, const std::string& tela, const std::string& edit,
                           const std::function<void()>& acao, const std::string& valor, const std::string& fragmento,
                           const std::string& grade, const std::string& coluna) {
  SCOPED_TRACE(tela + " " + edit);
  const struct {
    std::string texto;
    int linhas;  // -1: some
  } casos[] = {{valor, 1},
               {valor + valor.back(), 0},
               {valor + std::string(260, valor.back()), 0},
               {fragmento, coluna.empty() ? -1 : 1}};
  for (const auto& caso : casos) {
    SCOPED_TRACE(caso.texto);
    const size_t mensagens = c.Messages().size();
    c.Type(edit, caso.texto);
    acao();
    // The streamed back() is evaluated only when the counts differ.
    EXPECT_EQ(c.Messages().size(), mensagens) << c.Messages().back();
    while (c.HasMessage()) c.Answer(mrOk);
    ASSERT_EQ(c.TopForm(), tela);
    if (caso.linhas < 0) EXPECT_GT(c.RowCount(grade), 0);
    else EXPECT_EQ(c.RowCount(grade), caso.linhas);
    // The row count is tested again because a failed EXPECT goes on, and row 0 might not exist.
    if (caso.linhas == 1 && !coluna.empty() && c.RowCount(grade) == 1) EXPECT_EQ(c.Cell(grade, 0, coluna), valor);
  }
  c.Type(edit, "");
}

std::string Executa(TestClient& c, const std::string& sql, const std::vector<std::pair<std::string, Variant>>& params) {
  TParams p;
  for (const auto& [nome, valor] : params) p.CreateParam(nome).SetValue(valor);
  return Executa(c, sql, p);
}

// Returns "2 linhas" for two rows, or the exception's text, so callers compare success and failure
// as plain strings.
std::string Executa(TestClient& c, const std::string& sql, const TParams& params) {
  std::string r;
  c.Run([&] {
    TClientDataSet& q = dm().cdsGet_Data;
    try {
      q.Close();
      q.SetCommandText(sql);
      // Values are set by name after the statement is in place; a name the dataset does not have
      // is skipped.
      for (const TParam& p : params)
        if (TParam* d = q.Params.FindParam(p.Name)) d->SetValue(p.Value);
      q.Open();
      r = std::to_string(q.RecordCount()) + " linhas";
    } catch (const std::exception& e) {
      r = e.what();
    }
    // Outside the try, so the data module's dataset is closed after a failure as well.
    q.Close();
  });
  return r;
}

}  // namespace vel::test
