#include "documents/u_posologia.h"

#include <cctype>
#include <cmath>
#include <cstdlib>

#include "data/utf8.h"

namespace vel {

namespace {

std::string Apara(const std::string& s) {
  size_t a = s.find_first_not_of(" \t\r\n");
  if (a == std::string::npos) return {};
  size_t b = s.find_last_not_of(" \t\r\n");
  return s.substr(a, b - a + 1);
}

// The digits of a text as a number; 1 when it has none.
long Digitos(const std::string& s) {
  std::string d;
  for (char c : s)
    if (std::isdigit(static_cast<unsigned char>(c))) d += c;
  if (d.empty()) return 1;
  long v = std::strtol(d.c_str(), nullptr, 10);
  return v;
}

// A plain number with a comma or a point ("0,5", "2"); false when it is not one.
bool Numero(const std::string& s, double& v) {
  if (s.empty()) return false;
  std::string t;
  bool separador = false;
  for (char c : s) {
    if (std::isdigit(static_cast<unsigned char>(c))) t += c;
    else if ((c == ',' || c == '.') && !separador) {
      separador = true;
      t += '.';
    } else return false;
  }
  if (t == ".") return false;
  v = std::strtod(t.c_str(), nullptr);
  return true;
}

bool Fracao(const std::string& s, double& v) {
  size_t barra = s.find('/');
  if (barra == std::string::npos) return false;
  double n = 0, d = 0;
  if (!Numero(Apara(s.substr(0, barra)), n) || !Numero(Apara(s.substr(barra + 1)), d) || d == 0) return false;
  v = n / d;
  return true;
}

// Days in one unit of a period or treatment; an indefinite period counts as a day.
int DiasDaUnidade(char u) { return u == 'S' ? 7 : u == 'M' ? 30 : 1; }

long ArredondaPar(double v) {
  double r = std::nearbyint(v);  // the default rounding mode: halves to the even neighbour
  return static_cast<long>(r);
}

}  // namespace

std::string TextoIntervalo(const std::string& c) {
  static const char* const k[][2] = {{"02", "2 horas"}, {"03", "3 horas"},  {"04", "4 horas"}, {"06", "6 horas"},
                                     {"08", "8 horas"}, {"12", "12 horas"}, {"24", "24 horas"}};
  for (auto& r : k)
    if (c == r[0]) return r[1];
  return {};
}

std::string TextoVezes(const std::string& c) {
  static const char* const k[][2] = {{"01", "1 vez"},   {"02", "2 vezes"}, {"03", "3 vezes"},
                                     {"04", "4 vezes"}, {"05", "5 vezes"}, {"06", "6 vezes"}};
  for (auto& r : k)
    if (c == r[0]) return r[1];
  return {};
}

std::string TextoUnidadeTempo(char c) {
  switch (c) {
    case 'D': return "dia(s)";
    case 'S': return "semana(s)";
    case 'M': return "mes(es)";
    case 'I': return "indeterminado";
    default: return {};
  }
}

std::string TextoTurno(char c) {
  switch (c) {
    case 'M': return "Manhã";
    case 'T': return "Tarde";
    case 'N': return "Noite";
    default: return {};
  }
}

double ValorDose(const std::string& Dose) {
  const std::string d = Apara(Dose);
  double v = 0;
  if (Numero(d, v) || Fracao(d, v)) return v;
  // A whole part and a fraction: "1 1/2".
  size_t espaco = d.find(' ');
  if (espaco != std::string::npos) {
    double inteiro = 0, fr = 0;
    if (Numero(d.substr(0, espaco), inteiro) && Fracao(Apara(d.substr(espaco + 1)), fr)) return inteiro + fr;
  }
  return static_cast<double>(Digitos(d));
}

TPosologiaMontada MontaPosologia(const TEsquemaPosologia& e) {
  const std::string unidade = Apara(e.Unidade).empty() ? "unidade" : AnsiLowerCase(Apara(e.Unidade));
  const long tratamento = Digitos(e.Tratamento);
  const long periodo = Digitos(e.Periodo);
  const std::string duracao =
      e.Continuo ? std::string() : " durante " + std::to_string(tratamento) + " " + TextoUnidadeTempo(e.TipoTratamento);
  const std::string dose = Apara(e.Dose);
  const std::string periodoTexto = " a cada " + std::to_string(periodo) + " " + TextoUnidadeTempo(e.TipoPeriodo);

  TPosologiaMontada r;
  double porDia = 0;
  if (e.Tipo == 'I') {
    r.Texto = dose + " " + unidade + " a cada " + TextoIntervalo(e.Intervalo) + duracao;
    porDia = static_cast<double>(24 / std::max(1L, Digitos(e.Intervalo)));
  } else if (e.Tipo == 'F') {
    std::string p;
    if (periodo == 1)
      p = e.TipoPeriodo == 'D' ? " por dia" : e.TipoPeriodo == 'S' ? " por semana" : e.TipoPeriodo == 'M' ? " por mês" : "";
    else p = periodoTexto;
    r.Texto = dose + " " + unidade + " " + TextoVezes(e.Vezes) + p + duracao;
    porDia = static_cast<double>(Digitos(e.Vezes)) / (static_cast<double>(periodo) * DiasDaUnidade(e.TipoPeriodo));
  } else {
    std::string p;
    if (periodo == 1) p = e.TipoPeriodo == 'S' ? " a cada semana " : e.TipoPeriodo == 'M' ? " a cada mês " : "";
    else p = periodoTexto;
    r.Texto = dose + " " + unidade + " pela " + AnsiLowerCase(TextoTurno(e.Turno)) + p + duracao;
    porDia = 1.0 / (static_cast<double>(periodo) * DiasDaUnidade(e.TipoPeriodo));
  }
  double dias = 0;
  if (e.Continuo) dias = 30;
  else if (e.TipoTratamento == 'D' || e.TipoTratamento == 'S' || e.TipoTratamento == 'M')
    dias = static_cast<double>(tratamento) * DiasDaUnidade(e.TipoTratamento);
  r.Quantidade = static_cast<int>(ArredondaPar(ValorDose(e.Dose) * porDia * dias));
  return r;
}

}  // namespace vel
