/*
 * Turns the stored values of an LME request into what the form shows: marks, box numbers,
 * quantities and the end date. The functions keep no state, and those that take text trim it
 * first, so a field of spaces counts as empty.
 */
#include "documents/lme/u_lme.h"

#include "data/utf8.h"
#include "platform/text/encoding.h"
#include "platform/text/format.h"

namespace vel::lme {

namespace {

std::string CaixaLme(bool marcada) { return marcada ? "[x ] " : "[  ] "; }

}  // namespace

TDateTime FimVigencia(TDateTime Inicio, std::string_view Vigencia) {
  // Dates count in days, so the validity is 90 or 180 days and not calendar months: from 1
  // January, 90 days end on 1 April in a common year.
  return Inicio + (Trim(std::string(Vigencia)) == "6" ? 180 : 90);
}

TMarcasTratamento MarcaTratamentos(std::string_view Tratamentos) {
  const bool fez = !Trim(std::string(Tratamentos)).empty();
  return {CaixaLme(fez) + "SIM. Relatar:", CaixaLme(!fez) + "NÃO "};
}

std::string MarcaCapacidade(std::string_view FlgCapaz) {
  const bool incapaz = Utf8Upper(Trim(std::string(FlgCapaz))) == "S";
  return CaixaLme(!incapaz) + "Não   " + CaixaLme(incapaz) + "Sim.";
}

TMarcaDocumento MarcaDocumento(std::string_view Cns, std::string_view Cpf) {
  const std::string cns = Trim(std::string(Cns)), cpf = Trim(std::string(Cpf));
  if (!cns.empty()) return {"[  ] CPF    [x ] CNS", cns};
  if (!cpf.empty()) return {"[x ] CPF    [  ] CNS", cpf};
  return {"[  ] CPF    [  ] CNS", ""};
}

int CaixaRaca(std::string_view CdRaca) {
  const std::string cd = Trim(std::string(CdRaca));
  int codigo = -1;
  if (cd.empty()) {
    codigo = 0;
  } else {
    try {
      size_t usado = 0;
      codigo = std::stoi(cd, &usado);
      // stoi stops at the first character that is not a digit: "3x" would give 3 with one
      // character used out of two, and is refused here.
      if (usado != cd.size()) return -1;
    } catch (...) {
      return -1;
    }
  }
  switch (codigo) {
    case 0:
    case 6:
    case 9: return 5;
    case 1: return 0;
    case 2: return 1;
    case 3: return 3;  // the form's own table: 3 Amarela, 4 Parda
    case 4: return 2;
    case 5: return 4;
    default: return -1;
  }
}

// Caixa is not checked: it must be from 0 to 5, so the -1 of CaixaRaca must not be passed.
std::string CaixaTexto(int Caixa, bool Marcada) { return lme::CaixaLme(Marcada) + kCaixasRaca[Caixa]; }

std::string Quantidade(double Valor) { return FormatFloat("#,0.####", Valor); }

}  // namespace vel::lme
