#include "data/u_corrige_texto.h"

#include <charconv>

#include "data/u_funcoes_texto.h"
#include "data/utf8.h"
#include "platform/core/variant.h"
#include "platform/text/format.h"

namespace vel {

std::optional<std::string> CorrigeTelefoneTexto(std::string_view texto) {
  std::string t = Trim(texto);
  if (t.empty() || t == "(  )     -" || t == "(  )") return std::nullopt;
  std::string d = ApenasNumeros(texto);
  switch (d.size()) {
    case 8: return "(00) " + d.substr(0, 4) + "-" + d.substr(4, 4);
    case 9: return "(00)" + d.substr(0, 5) + "-" + d.substr(5, 4);
    case 10: return "(" + d.substr(0, 2) + ") " + d.substr(2, 4) + "-" + d.substr(6, 4);
    case 11: return "(" + d.substr(0, 2) + ")" + d.substr(2, 5) + "-" + d.substr(7, 4);
    default: return std::string(texto);
  }
}

std::optional<std::string> CorrigeCIDTexto(std::string_view texto) {
  if (Trim(texto).empty()) return std::nullopt;
  std::string t(texto);
  if (t.size() == 3) t += ".";
  else if (t.size() == 4 && t[3] != '.') t = t.substr(0, 3) + "." + t.substr(3, 1);
  return AnsiUpperCase(t);
}

std::optional<std::string> CorrigeZerosTexto(std::string_view texto, int digitos) {
  std::string t = Trim(texto);
  long long v = 0;
  auto [fim, erro] = std::from_chars(t.data(), t.data() + t.size(), v);
  if (t.empty() || erro != std::errc() || fim != t.data() + t.size()) return std::nullopt;
  return FormatFloat(std::string(static_cast<size_t>(digitos), '0'), static_cast<double>(v));
}

std::optional<std::string> MaiusculoTexto(std::string_view texto) {
  if (Trim(texto).empty()) return std::nullopt;
  return AnsiUpperCase(texto);
}

TRespostaSN VerificaSNTexto(std::string_view texto) {
  std::string t = AnsiUpperCase(Trim(texto));
  if (t.empty()) return TRespostaSN::Limpa;
  return std::string_view("SN").find(t) != std::string_view::npos ? TRespostaSN::Aceita : TRespostaSN::Recusa;
}

std::optional<std::string> CalculaIMCTexto(std::string_view peso, std::string_view altura) {
  auto numero = [](std::string_view s, double& v) {
    std::string t = Trim(s);
    if (t.empty()) {
      v = 0;
      return true;
    }
    return TryStrToFloat(t, v);
  };
  double p = 0, a = 0;
  if (!numero(peso, p) || !numero(altura, a)) return std::nullopt;
  if (altura.find(',') == std::string_view::npos) a /= 100;  // 170 is 1,70 m
  if (p <= 0 || a <= 0) return std::string();
  return FormatFloat("0.00", p / (a * a));
}

std::string ClassificaIMC(double imc) {
  if (imc < 18.5) return "ABAIXO DO PESO";
  if (imc < 25) return "PESO IDEAL";
  if (imc < 30) return "SOBREPESO";
  if (imc < 35) return "OBESIDADE I";
  if (imc < 40) return "OBESIDADE II";
  return "OBESIDADE III";
}

}  // namespace vel
