/*
 * Runs a query either on the destination dataset itself or on the session's generic dataset, which
 * is then read in place or copied into another dataset. The generic one holds a single result, so
 * a new read through it closes the rows of the one before. The twice-tried forms repeat the whole
 * close, set and open sequence.
 */
#include "frame/u_leitura_dados.h"

#include "data/u_log_servidor.h"
#include "data/utf8.h"
#include "frame/u_dm.h"
#include "model/u_classe_dadosmunicipios.h"
#include "platform/db/clientdataset.h"

namespace vel {

void AbreConsulta(TClientDataSet& Destino, const std::string& SQL, TParametrosLeitura Parametros) {
  Destino.Close();
  Destino.SetCommandText(SQL);
  for (auto& [nome, valor] : Parametros)
    if (TParam* p = Destino.Params.FindParam(nome)) p->SetValue(valor);
  Destino.Open();
}

namespace {
TUniClientDataSet& PreparaConsulta(const std::string& SQL, TParametrosLeitura Parametros) {
  TUniClientDataSet& g = dm().cdsGet_Data;
  g.Close();
  g.SetCommandText(SQL);
  // Clearing comes before setting, so a parameter the caller leaves out is null and not a
  // leftover.
  for (TParam& p : g.Params) p.Clear();
  for (auto& [nome, valor] : Parametros)
    if (TParam* p = g.Params.FindParam(nome)) p->SetValue(valor);
  return g;
}
}  // namespace

TClientDataSet& LeConsulta(const std::string& SQL, TParametrosLeitura Parametros) {
  TUniClientDataSet& g = PreparaConsulta(SQL, Parametros);
  g.Open();
  return g;
}

void CopiaConsulta(TClientDataSet& Destino, const std::string& SQL, TParametrosLeitura Parametros) {
  TUniClientDataSet& g = PreparaConsulta(SQL, Parametros);
  Destino.Close();
  try {
    g.OpenSetDataTo(Destino);
  } catch (...) {
    // The shared dataset is closed on failure too, before the error goes on to the caller.
    g.Close();
    throw;
  }
  g.Close();
}

namespace {
// A second failure reaches the caller, as does a first one not derived from std::exception.
template <class Leitura>
void DuasVezes(Leitura leitura) {
  try {
    leitura();
  } catch (const std::exception& e) {
    LogServidor(std::string("Leitura repetida: ") + e.what());
    leitura();
  }
}
}  // namespace

void CopiaConsultaDuasVezes(TClientDataSet& Destino, const std::string& SQL, TParametrosLeitura Parametros) {
  DuasVezes([&] { CopiaConsulta(Destino, SQL, Parametros); });
}

void AbreConsultaDuasVezes(TClientDataSet& Destino, const std::string& SQL, TParametrosLeitura Parametros) {
  DuasVezes([&] { AbreConsulta(Destino, SQL, Parametros); });
}

std::vector<std::string> ParametrosMunicipio(std::initializer_list<const char*> Campos) {
  TClientDataSet& v = dm().cdsGet_Values;
  v.Close();
  v.SetCommandText(TDadosMunicipios.Get_SQL(1));
  v.Open();
  std::vector<std::string> r;
  for (const char* c : Campos) {
    // A missing row or field still adds an empty text, so result i belongs to Campos i.
    TField* f = v.IsEmpty() ? nullptr : v.FindField(c);
    r.push_back(f ? Trim(f->AsString()) : std::string());
  }
  v.Close();
  return r;
}

}  // namespace vel
