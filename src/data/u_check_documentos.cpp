/*
 * Validates document numbers by stripping punctuation, checking the length and handing the bare
 * digits to the derived class. The same test guards an edit box by replacing its OnExit handler
 * while it is associated.
 */
#include "data/u_check_documentos.h"

#include "data/u_valida_documentos.h"
#include "platform/ui/edit.h"

namespace vel {

// The handler installed in the box captures this object, so it must be taken out before the object
// goes away.
TEvCheckDocumento::~TEvCheckDocumento() { SetAssociate(nullptr); }

bool TEvCheckDocumento::IsValid(std::string_view S) const {
  std::string d;
  for (char c : S) {
    if (c >= '0' && c <= '9') d += c;
    else if (c != ' ' && c != '-' && c != '.' && c != '/' && c != '_') return false;
  }
  if (d.empty()) return true;
  if (d.size() != Tamanho()) return false;
  // A CPF such as 111.111.111-11 satisfies the check-digit arithmetic, so it has to be refused
  // before Digitos.
  if (d.find_first_not_of(d[0]) == std::string::npos) return false;  // all digits equal
  return Digitos(d);
}

void TEvCheckDocumento::SetNumero(std::string_view n) {
  if (n == numero_) return;
  numero_ = std::string(n);
  valid_ = IsValid(numero_);
}

void TEvCheckDocumento::SetAssociate(TCustomEdit* edit) {
  if (edit == associate_) return;
  // The old box gets its handler back before saida_ is reused for the new one.
  if (associate_) associate_->OnExit = std::move(saida_);
  saida_ = {};
  associate_ = edit;
  if (!associate_) return;
  saida_ = associate_->OnExit;
  associate_->OnExit = [this](TComponent& s) { VerificaAoSair(s); };
}

void TEvCheckDocumento::VerificaAoSair(TComponent& Sender) {
  if (!associate_) return;
  if (IsValid(associate_->Text())) {
    if (saida_) saida_(Sender);
    return;
  }
  if (OnError) OnError(*this);
  associate_->SetFocus();
}

bool TEvCheckCPF::Digitos(std::string_view d) const { return ValidaCPF(d); }

bool TEvCheckCNPJ::Digitos(std::string_view d) const { return ValidaCNPJ(d); }

}  // namespace vel
