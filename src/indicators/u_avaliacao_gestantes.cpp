/*
 * Evaluates one pregnancy against three indicators and words the advice for whatever is still
 * missing. LeContagens turns a dataset into a map once, and the evaluations look the patient up
 * through ContagemDe, so an absent patient reads as zero. Each evaluation fills the counts, a 0/1
 * flag with its text, and two separate plans: the numerator's lines and the registration's lines
 * from PlanoDenominador. The registration plan never changes the flag. TextoPlano joins a list of
 * lines into one text, and Percentual formats a ratio.
 */
#include "indicators/u_avaliacao_gestantes.h"

#include <cmath>

#include "data/u_funcoes_data.h"
#include "data/utf8.h"
#include "platform/db/dataset.h"
#include "platform/db/field.h"
#include "platform/text/format.h"

namespace vel {

namespace {

// Adding an integer to the date moves it by whole days: a DUM of 1 January 2023 plus 84 gives 26
// March 2023. The optional is tested first because dereferencing an empty one is undefined.
std::string DiaDoPrazo(const TGestante& g, int dias) { return g.DUM ? DateToStr(*g.DUM + dias) : std::string(); }

}  // namespace

TContagens LeContagens(TDataSet& Lista, const char* Coluna) {
  TContagens r;
  // A closed list gives an empty map, so each patient then counts zero.
  if (!Lista.Active()) return r;
  TField& chave = Lista.FieldByName("NMATRICULA");
  TField& conta = Lista.FieldByName(Coluna);
  r.reserve(static_cast<size_t>(Lista.RecordCount()));
  // The two field references are taken once and read the current row as the cursor moves. The loop
  // leaves the list at its end.
  for (Lista.First(); !Lista.Eof(); Lista.Next()) r.try_emplace(chave.AsLargeInt(), conta.AsInteger());
  return r;
}

int ContagemDe(const TContagens& Lista, int64_t Matricula) {
  auto it = Lista.find(Matricula);
  return it == Lista.end() ? 0 : it->second;
}

TAvaliacaoGestante I1_Avalia(const TGestante& g, const TContagens& Ate20, const TContagens& Consultas) {
  TAvaliacaoGestante a;
  a.Qtd1 = ContagemDe(Ate20, g.Matricula);
  if (a.Qtd1 == 0) a.Plano.push_back("Registrar Consulta Pré Natal até o dia " + DiaDoPrazo(g, 84) + " (12 semanas)");
  a.Qtd2 = ContagemDe(Consultas, g.Matricula);
  // With 4 consultations the line asks for 2 more; from 6 on there is no line.
  if (a.Qtd2 < 6)
    a.Plano.push_back("Registrar mais " + std::to_string(6 - a.Qtd2) + " Consulta(s) Pré Natal até o dia " +
                      DiaDoPrazo(g, 295) + " (DPP)");
  const bool conta = a.Qtd2 >= 6 && a.Qtd1 >= 1;
  a.QtdContar = conta ? 1 : 0;
  a.FlgOk = conta ? "SIM" : "NÃO";
  a.PlanoDenominador = PlanoDenominador(g);
  return a;
}

TAvaliacaoGestante I2_Avalia(const TGestante& g, const TContagens& Sifilis, const TContagens& HIV) {
  TAvaliacaoGestante a;
  a.Qtd1 = ContagemDe(Sifilis, g.Matricula);
  if (a.Qtd1 == 0)
    a.Plano.push_back("Registrar Avaliação ou Realização de Exame de Sífilis até o dia " + DiaDoPrazo(g, 294) + " (DPP)");
  a.Qtd2 = ContagemDe(HIV, g.Matricula);
  if (a.Qtd2 == 0)
    a.Plano.push_back("Registrar Avaliação ou Realização de Exame de HIV até o dia " + DiaDoPrazo(g, 294) + " (DPP)");
  const bool conta = a.Qtd1 >= 1 && a.Qtd2 >= 1;
  a.QtdContar = conta ? 1 : 0;
  a.FlgOk = conta ? "SIM" : "NAO";  // this indicator's rows were always written without the tilde
  a.PlanoDenominador = PlanoDenominador(g);
  return a;
}

TAvaliacaoGestante I3_Avalia(const TGestante& g, const TContagens& Odontologicas) {
  TAvaliacaoGestante a;
  a.Qtd1 = ContagemDe(Odontologicas, g.Matricula);
  if (a.Qtd1 == 0) a.Plano.push_back("Registrar Consulta Odontológica até o dia " + DiaDoPrazo(g, 294) + " (DPP)");
  a.QtdContar = a.Qtd1 >= 1 ? 1 : 0;
  a.FlgOk = a.Qtd1 >= 1 ? "SIM" : "NÃO";
  a.PlanoDenominador = PlanoDenominador(g);
  return a;
}

std::vector<std::string> PlanoDenominador(const TGestante& g) {
  std::vector<std::string> r;
  // Trimmed first, so a micro-area of blanks counts as missing.
  if (Trim(g.Microarea).empty()) r.push_back("Vincular este cadastro a um Agente/Equipe");
  if (DataVazia(g.EnvioESUS)) r.push_back("Exportar este cadastro para o ESUS");
  return r;
}

std::string TextoPlano(const std::vector<std::string>& Linhas, const std::string& Ok) {
  if (Linhas.empty()) return Ok;
  std::string t;
  for (const std::string& l : Linhas) {
    if (!t.empty()) t += "\r\n\r\n";
    t += l;
  }
  return t;
}

std::string Percentual(double Numerador, double Denominador) {
  const double p = Numerador / Denominador * 100;
  // The test on p also turns a NaN or infinite quotient into zero; 1 of 4 gives 25.
  if (Denominador == 0 || !std::isfinite(p)) return FormatFloat("0.00", 0);
  return FormatFloat("0.00", p);
}

}  // namespace vel
