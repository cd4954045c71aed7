// What the race and attendance-type registers share of their merge: the row's
// label with its reference count (0 included), the guidance and the question in
// the registers' words.
#pragma once

#include <string>

#include "registers/f_cadastro.h"

namespace vel {

struct TTextosUnificacao {
  const char* Tabela;      // the table whose rows point to the register
  const char* Campo;       // their column holding the code
  const char* Abertura;    // "Deseja realmente substituir a raça: "
  const char* Substituto;  // "Pela raça: "
  const char* Primeira;    // the guidance's first line
  const char* Passo1;      // "1) Clique sobre ..."
  const char* Passo2;      // "2) Segure a Tecla CTRL ..."
};

// Nome + " com " + the count of Tabela's rows whose Campo is Codigo + " referência(s)".
std::string RotuloComReferencias(const TTextosUnificacao& t, const std::string& Nome, const std::string& Codigo);
std::string AjudaUnificacao(const TTextosUnificacao& t);
std::string PerguntaUnificacao(const TTextosUnificacao& t, const std::string& CodRemovido, const std::string& RotRemovido,
                               const std::string& CodFica, const std::string& RotFica);
// A register with the merge in these words: the labels with their reference counts
// and "Unificação realizada com sucesso!" at the end (the EXC right of the
// register's action, which every merge needs, is the register family's). The
// member gives the statements (ComandosUnificar).
class TCadastroUnificavel : public TTelaCadastro {
 public:
  TCadastroUnificavel(TForm& Tela, const TTextosUnificacao& Textos);
  ~TCadastroUnificavel() override;

 protected:
  bool TemUnificar() const override { return true; }
  std::string AjudaUnificar() override;
  std::string RotuloUnificar(const std::string& Codigo) override;
  std::string PerguntaUnificar(const std::string& CodRemovido, const std::string& RotRemovido, const std::string& CodFica,
                               const std::string& RotFica) override;
  void MensagemUnificado(const std::string& RotRemovido, const std::string& RotFica) override;

 private:
  const TTextosUnificacao& unificacao_;
};

}  // namespace vel
