// The result list of the patient registry screen: its query from the screen's
// filters, and the territory codes the filters pad. Only parameters carry what
// the user typed.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "platform/core/variant.h"

namespace vel {

struct TFiltroPacientes {
  std::string Matricula{}, Nome{}, Nascimento{}, Mae{}, Municipal{}, Segmento{}, Area{}, Microarea{}, Familia{};
  bool Flutuantes = false;  // the screen opened with Tag 3 also lists floating patients
  int UnidadeCadastro = 0;  // the registration unit: its physical record is shown
};

struct TConsultaPacientes {
  enum TResultado { Pronta, SemFiltro, DataInvalida, CodigoInvalido } Resultado = Pronta;
  std::string SQL;
  std::vector<std::pair<std::string, Variant>> Parametros;
};

// The query for the filters. A code ignores every other filter (the caller clears
// them); a name whose phonetic key has more than one character searches the key,
// else the name itself.
TConsultaPacientes MontaConsultaPacientes(const TFiltroPacientes& Filtro);

// A territory code padded with zeros to `Digitos` ("1" -> "01"); empty stays empty,
// micro-area "FA" stays as it is. False for a text that is not a number.
bool CompletaTerritorio(std::string& Texto, int Digitos, bool AceitaFA = false);

}  // namespace vel
