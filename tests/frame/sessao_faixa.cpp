#include "frame/sessao_faixa.h"

#include <gtest/gtest.h>

#include "frame/sessao_main.h"
#include "platform/ui/edit.h"
#include "platform/ui/form.h"
#include "platform/ui/session.h"

namespace vel::test {

namespace {

const char* const kNaoNumero = "12a";

// The text with "12a" (or "12A", an edit of capitals) in place of the value.
std::string Troca(std::string texto, const std::string& de, const std::string& para) {
  for (const std::string& d : {de, std::string("12A")})
    for (size_t p = texto.find(d); p != std::string::npos; p = texto.find(d, p + para.size()))
      texto.replace(p, d.size(), para);
  return texto;
}

bool ErroDoMotor(const std::string& m) {
  return m.find("Dynamic SQL Error") != std::string::npos || m.find("out of range") != std::string::npos ||
         m.find("numeric overflow") != std::string::npos;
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
  for (int i = 0; i < 10 && c.HasMessage(); ++i) {
    r.Mensagens.push_back(c.MessageText());
    c.Answer(mrOk);
  }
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
  for (int i = 0; i < 5 && c.TopForm() != tela; ++i) FechaTela(c, c.TopForm());
  return r;
}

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

void ConfereFaixaInteiro(const std::function<std::string(const std::string&)>& recusa, const std::string& limite,
                         const std::string& doLimite) {
  const std::string nao = recusa(kNaoNumero);
  ASSERT_FALSE(nao.empty());
  for (const std::string& v : ForaDeInteger()) EXPECT_EQ(recusa(v), Troca(nao, kNaoNumero, v)) << v;
  EXPECT_EQ(recusa(limite), doLimite) << limite;
}

}  // namespace vel::test
