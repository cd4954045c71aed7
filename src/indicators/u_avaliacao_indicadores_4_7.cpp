/*
 * Decides whether one row counts for indicators 4 to 7, and merges patient lists. Each evaluation
 * collects its advice lines from plain counts or flags and hands them with the verdict to
 * Resultado, which fills the result the same way for all four. The evaluations keep no state and
 * touch no dataset. UneListas is the exception: it moves the cursors of both datasets and appends
 * to the first.
 */
#include "indicators/u_avaliacao_indicadores_4_7.h"

#include <cstdint>
#include <unordered_set>
#include <utility>

#include "data/utf8.h"
#include "platform/db/dataset.h"
#include "platform/db/field.h"

namespace vel {

namespace {

constexpr const char* kFimQuadrimestre = " (Final do Quadrimestre)";
// The measurement and consultation lines have always ended so.
constexpr const char* kFimQuadrimetre = " (Final do Quadrimetre)";

// The plan is taken by value and moved on, so a caller that passes its vector with std::move gives
// it up without a copy.
TAvaliacaoIndicador Resultado(bool conta, std::vector<std::string> plano) {
  TAvaliacaoIndicador a;
  a.QtdContar = conta ? 1 : 0;
  a.FlgOk = conta ? "SIM" : "NÃO";
  a.Plano = std::move(plano);
  return a;
}

std::string Entre(const std::string& de, const std::string& ate) { return de + " e " + ate; }

}  // namespace

TAvaliacaoIndicador I4_Avalia(int Citopatologicos, const std::string& DataAte) {
  std::vector<std::string> plano;
  if (Citopatologicos <= 0)
    plano.push_back("Registrar Coleta de Exame Citopatológico até o dia " + DataAte + kFimQuadrimestre);
  return Resultado(Citopatologicos > 0, std::move(plano));
}

TAvaliacaoIndicador I5_Avalia(const TDoses3& d, const std::string& DataAte) {
  // Any one complete scheme is enough. Doses of different schemes do not add up: Penta with HB
  // alone completes none.
  const bool conta = (d.Penta && d.Polio) || d.Hexa || (d.Ace && d.HB);
  std::vector<std::string> plano;
  if (!conta) {
    // The table's order is the order of the advice lines. A child with only the Penta gets four
    // lines: VIP, Hexavalente, Penta Acelular and Hepatite B.
    const std::pair<bool, const char*> linhas[] = {{d.Penta, "Registrar 3ª Dose da Penta até o dia "},
                                                   {d.Polio, "Registrar 3ª Dose da VIP até o dia "},
                                                   {d.Hexa, "B: Registrar 3ª Dose da Hexavalente até o dia "},
                                                   {d.Ace, "C: Registrar 3ª Dose da Penta Acelular até o dia "},
                                                   {d.HB, "C: Registrar 3ª Dose da Hepatite B até o dia "}};
    for (const auto& [tem, texto] : linhas)
      if (!tem) plano.push_back(texto + DataAte + kFimQuadrimestre);
  }
  return Resultado(conta, std::move(plano));
}

TAvaliacaoIndicador I6_Avalia(int Afericoes, int Consultas, const std::string& Semestre2, const std::string& DataAte) {
  std::vector<std::string> plano;
  if (Afericoes == 0)
    plano.push_back("Registrar Aferição de Pressão Arterial entre os dias " + Entre(Semestre2, DataAte) + kFimQuadrimetre);
  if (Consultas == 0) plano.push_back("Registrar Consulta entre os dias " + Entre(Semestre2, DataAte) + kFimQuadrimetre);
  // Both counts are needed; 3 measurements and no consultation give "NÃO" and the consultation
  // line alone.
  return Resultado(Afericoes >= 1 && Consultas >= 1, std::move(plano));
}

TAvaliacaoIndicador I7_Avalia(int Solicitacoes, int Consultas, const std::string& Semestre2, const std::string& DataAte) {
  std::vector<std::string> plano;
  if (Solicitacoes == 0)
    plano.push_back("Registrar Solicitação de Hemoglobina Glicada entre os dias " + Entre(Semestre2, DataAte) +
                    kFimQuadrimestre);
  if (Consultas == 0) plano.push_back("Registrar Consulta entre os dias " + Entre(Semestre2, DataAte) + kFimQuadrimetre);
  return Resultado(Solicitacoes >= 1 && Consultas >= 1, std::move(plano));
}

void UneListas(TDataSet& Destino, TDataSet& Origem) {
  // Leaves before the target is touched, so an empty or closed source changes nothing. Past this
  // point the target must be open and accept new rows.
  if (!Origem.Active() || Origem.IsEmpty()) return;
  // The patients the target holds, read once: each source row is a keyed look-up.
  std::unordered_set<int64_t> presentes;
  presentes.reserve(static_cast<size_t>(Destino.RecordCount() + Origem.RecordCount()));
  TField& chave = Destino.FieldByName("NMATRICULA");
  for (Destino.First(); !Destino.Eof(); Destino.Next()) presentes.insert(chave.AsLargeInt());
  // The fields both have, paired once.
  std::vector<std::pair<TField*, TField*>> campos;
  // Pairs are made by field name, so the two lists may order their columns differently.
  for (int i = 0; i < Origem.FieldCount(); ++i) {
    TField& o = Origem.Field(i);
    if (TField* d = Destino.FindField(o.FieldName())) campos.emplace_back(&o, d);
  }
  TField& chaveOrigem = Origem.FieldByName("NMATRICULA");
  for (Origem.First(); !Origem.Eof(); Origem.Next()) {
    // The insert fails for a key already in the set, which covers the target's patients and those
    // appended in this loop: a patient twice in the source enters once, with her first row.
    if (!presentes.insert(chaveOrigem.AsLargeInt()).second) continue;
    Destino.Append();
    // A blank source value is not written, so the field stays as Append left it.
    for (auto& [o, d] : campos)
      if (!Trim(o->AsString()).empty()) d->SetValue(o->Value());
    Destino.Post();
  }
}

}  // namespace vel
