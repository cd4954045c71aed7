// TEvCheckCPF and TEvCheckCNPJ: check a CPF (11 digits) or a CNPJ (14 digits) by
// its check digits, on demand (IsValid, or Valid after writing the number) or
// when the user leaves an associated edit box (OnError, or the box keeps the
// focus).
#pragma once

#include <string>
#include <string_view>

#include "platform/core/component.h"
#include "platform/ui/types.h"

namespace vel {

class TCustomEdit;

class TEvCheckDocumento : public TComponent {
 public:
  using TComponent::TComponent;
  ~TEvCheckDocumento() override;

  // Blanks, '-', '.', '/', '_' and digits only; no digit at all is valid.
  bool IsValid(std::string_view S) const;
  bool Valid() const { return valid_; }
  // Writing Valid recomputes it from the stored number.
  void SetValid(bool) { valid_ = IsValid(numero_); }
  TCustomEdit* Associate() const { return associate_; }
  // The box's own exit handler is kept and runs after a valid exit; the previous
  // box gets its handler back.
  void SetAssociate(TCustomEdit* edit);
  TNotifyEvent OnError;

 protected:
  const std::string& Numero() const { return numero_; }
  void SetNumero(std::string_view n);
  virtual bool Digitos(std::string_view d) const = 0;
  virtual size_t Tamanho() const = 0;

 private:
  void VerificaAoSair(TComponent& Sender);
  std::string numero_;
  bool valid_ = true;
  TCustomEdit* associate_ = nullptr;
  TNotifyEvent saida_;  // the box's own exit handler
};

class TEvCheckCPF : public TEvCheckDocumento {
 public:
  using TEvCheckDocumento::TEvCheckDocumento;
  const std::string& CPF() const { return Numero(); }
  void SetCPF(std::string_view v) { SetNumero(v); }

 protected:
  bool Digitos(std::string_view d) const override;
  size_t Tamanho() const override { return 11; }
};

class TEvCheckCNPJ : public TEvCheckDocumento {
 public:
  using TEvCheckDocumento::TEvCheckDocumento;
  const std::string& CNPJ() const { return Numero(); }
  void SetCNPJ(std::string_view v) { SetNumero(v); }

 protected:
  bool Digitos(std::string_view d) const override;
  size_t Tamanho() const override { return 14; }
};

}  // namespace vel
