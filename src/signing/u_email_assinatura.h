// E-mail of an encounter sheet's signed documents to the patient: the user's SMTP
// settings (preference section "EMAIL", the password enciphered), the message text
// with its tags replaced, and the attachments read from the stored signed PDFs.
#pragma once

#include <string>
#include <vector>

namespace vel {

struct TParametrosEmail {
  std::string Nome, Email, Senha, Servidor, Porta, Assunto, Mensagem;
  bool FA = true, Receitas = false, Guias = false, Atestados = false;
};

extern const char* const kSecaoEmail;
extern const char* const kMensagemEmailPadrao;

// The session user's settings; the password in clear (a stored clear value is read
// as it is).
TParametrosEmail LeParametrosEmail(int Usuario);

// The list row that is mailed.
struct TFichaEmail {
  int Unidade = 0, NFicha = 0;
  std::string Data, Paciente, EmailPaciente, Profissional, Especialidade;
  int QtdReceitas = 0, QtdGuias = 0, QtdAtestados = 0;
};

// "[DATA]", "[PACIENTE]", "[UNIDADE]", "[PROFISSIONAL]" and "[ESPECIALIDADE]" replaced,
// every occurrence, written in capitals only.
std::string SubstituiTagsEmail(const std::string& Mensagem, const TFichaEmail& Ficha, const std::string& NomeUnidade);

// Mails the sheet's signed documents. Empty when sent; else the message to show
// (nothing was sent). Aviso gets a warning for what happened after the sending.
std::string EnviaDocumentosAssinados(const TFichaEmail& Ficha, const TParametrosEmail& P, const std::string& NomeUnidade,
                                     std::string& Aviso);

}  // namespace vel
