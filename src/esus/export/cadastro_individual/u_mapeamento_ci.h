// A patient's row turned into the individual registration record: every element
// in the order the file holds it, each written only when its condition holds.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "esus/export/cadastro_individual/u_tabelas_ci.h"
#include "esus/export/u_marcas_esus.h"
#include "esus/export/u_xml_esus.h"
#include "platform/core/datetime.h"

namespace vel::esus {

// The patient's row of the search: a column's text as stored (empty for null) and
// a date column (0 for null).
struct TLinhaCI {
  TColunaCI Texto;
  std::function<TDateTime(std::string_view coluna)> Data;
};

// The current unit's values the record carries.
struct TUnidadeCI {
  std::string CNES;       // as stored (decimal text)
  std::string Municipio;  // CD_MUNICIPIO as stored
};

// What the send marks store besides the dates.
struct TMarcasCI {
  bool Hipertenso = false, Diabetico = false;
  bool SaiuDoTerritorio = false;  // ESUS_SITUACAO "M" or "O": no longer the family's responsible
};

// Fills "cadastroIndividual" under the envelope (the family's responsible read on
// the session's shared query). Throws Exception, leaving the patient out, for a
// missing birth date, a death without its date, and an ESCOLARIDADE,
// FLG_NACIONALIDADE, CD_NACIONALIDADE or ESUS_CD_COMUNIT that is not a number.
TMarcasCI PreencheCadastroIndividual(TNoESUS envelope, const TLinhaCI& linha, const TUnidadeCI& unidade, bool prefereCPF,
                                     TDateTime hoje);

// The patient's send marks, to run once the batch is packed: for one who moved or
// died the responsible mark cleared and the exit recorded as sent (the territory he
// left kept); for any other the exit mark emptied; then the send's date and time,
// the two disease marks and ENVIO + 1.
void MarcaEnvioCI(TMarcasESUS& marcas, int64_t matricula, const TMarcasCI& m, TDateTime agora);

// The SQL value an exit is known by: the situation and the territory left (the _EXC
// columns), of the CADSOCIAL row named by Alias ("" for the table itself). A sent
// exit keeps it in ESUS_SAIDA_ENVIADA: a later change of the row clears the send
// date but not that, and another move or a death gives another value.
std::string SaidaCI(std::string_view Alias);

// The patient's record UUID and the originating one from the row.
std::string UuidLinhaCI(const TLinhaCI& linha);

}  // namespace vel::esus
