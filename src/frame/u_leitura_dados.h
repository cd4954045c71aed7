// The read path of the screens: a table class's query with its parameters, opened
// on a dataset that has a provider, or copied into a list that has none (the
// session's generic dataset reads it).
#pragma once

#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/variant.h"

namespace vel {

class TClientDataSet;

using TParametrosLeitura = std::initializer_list<std::pair<const char*, Variant>>;

// Closes the dataset, sets the query and the named parameters (others untouched) and
// opens it.
void AbreConsulta(TClientDataSet& Destino, const std::string& SQL, TParametrosLeitura Parametros);
// The session's generic dataset (dm.cdsGet_Data) opened on the query; parameters
// not named are null. The caller reads it and closes it.
TClientDataSet& LeConsulta(const std::string& SQL, TParametrosLeitura Parametros);
// The rows of the query copied into the list (its provider is cleared); parameters
// not named are null.
void CopiaConsulta(TClientDataSet& Destino, const std::string& SQL, TParametrosLeitura Parametros);
// The same, tried once more when the first attempt raises.
void CopiaConsultaDuasVezes(TClientDataSet& Destino, const std::string& SQL, TParametrosLeitura Parametros);
void AbreConsultaDuasVezes(TClientDataSet& Destino, const std::string& SQL, TParametrosLeitura Parametros);

// The named fields of the municipal settings (TDadosMunicipios kind 1) as trimmed
// texts, in their order ("" for a field the row lacks, or without the row).
std::vector<std::string> ParametrosMunicipio(std::initializer_list<const char*> Campos);

}  // namespace vel
