// TEvCriptografa: the string cipher of the suite's stored passwords, of the
// start-up parameter "user" and of the web keys of referral guides and exam
// requisitions.
//
// A character of the cipher is one WIN1252 byte, as the database columns and the
// suite's other modules hold them: texts come in and go out as UTF-8 and are
// converted at the edges (a character with no WIN1252 form becomes '?', as the
// database would store it). The binary form may hold any byte, the code 0 included;
// in UTF-8 it is the WIN1252 reading of those bytes, so that a WIN1252 column
// written through a UTF-8 connection holds exactly the enciphered bytes.
//
// Keys are installation secrets: section [Criptografia] of the settings, one key
// per component name (criptoGeral, criptoMarundel, criptoSaude, criptoWeb), or the
// environment (VEL_CRIPTOGRAFIA_CRIPTOMARUNDEL ...). A new component takes the key
// of its own setting, else that of criptoGeral (the component's default key).
#pragma once

#include <string>
#include <string_view>

#include "platform/core/component.h"

namespace vel {

class TEvCriptografa : public TComponent {
 public:
  // `configuracao` names the setting of the key when it is not the component's
  // own name (the exam-requisition module's `Crip` uses "criptoWeb").
  explicit TEvCriptografa(TComponent* owner = nullptr, std::string name = {}, std::string_view configuracao = {});

  // The configured key of a component name; empty when not configured.
  static std::string ChaveConfigurada(std::string_view componente);

  // Pure conversions under Key. The binary and hex forms throw vel::Exception
  // when the key is empty and the text is not; the 128 forms give an empty text.
  std::string TextToCriptoBin(std::string_view texto) const;
  std::string CriptoBinToText(std::string_view texto) const;
  std::string TextToCriptoHex(std::string_view texto) const;
  std::string CriptoHexToText(std::string_view texto) const;  // upper or lower case digits
  std::string TextToCripto128(std::string_view texto) const;  // random start: differs per call
  std::string Cripto128ToText(std::string_view texto) const;  // EConvertError on a bad pair

  // Properties: writing one recomputes the others under Key; writing a new Key
  // empties all three. Writing the current value does nothing.
  const std::string& Key() const { return key_; }
  const std::string& Text() const { return text_; }
  const std::string& CriptoBin() const { return bin_; }
  const std::string& CriptoHex() const { return hex_; }
  void SetKey(const std::string& value);
  void SetText(const std::string& value);
  void SetCriptoBin(const std::string& value);
  void SetCriptoHex(const std::string& value);

 private:
  std::string KeyBytes() const;  // the key in WIN1252
  std::string key_;
  std::string text_;
  std::string bin_;
  std::string hex_;
};

}  // namespace vel
