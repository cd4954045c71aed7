// The vaccination record sent to the national health-data network: one FHIR R4
// document Bundle per sheet and vaccine (a Composition, the Immunization and, for
// the special strategy, the Condition with its CID-10 indication), written as one
// line. A pure function of the list row, the vaccine row, the screen's parameters,
// a clock, a time zone and a random source, so that tests fix all of them.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/datetime.h"

namespace vel {

// The list row of the selection (what the document reads of it).
struct TLinhaRNDS {
  int Unidade = 0, Ficha = 0, Vacina = 0;
  TDateTime Data = 0;  // the sheet's date
  std::string NCartao, Cpf, Cnes, MedicoCns, CdCid;
  int CondicaoMaternal = 1;  // 1, 2 pregnant, 3 puerperal
  int Origem = 1;            // 2: a record of another origin
};

// The vaccine row of the sheet (kind 7 of the sheet's vaccines).
struct TVacinaRNDS {
  int Vacina = 0;
  bool SemEstrategia = false;  // CD_ESTRATEGIA null
  int Estrategia = 0;
  std::string Dose;
  TDateTime DtVacina = 0;  // 0: none
  std::string Lote;
  TDateTime Validade = 0;                     // the lot's; 0: none
  std::string Fabricante, Via, Local, Grupo;  // the network codes, as text
  bool Hanseniase = false;
  std::string GrupoCampanha;  // GRUPO_RNDS of a campaign row: the group's network code, empty when none
};

struct TParametrosRNDS {
  std::string Identificacao;  // of the requester at the network's portal
  int Ambiente = 1;           // 0 homologation, 1 production
  std::string CnsProfissional;
};

// What the document takes from outside.
struct TContextoRNDS {
  TDateTime Agora = 0;
  // Minutes east of UTC at that local moment; empty: the server's time zone.
  std::function<int(TDateTime)> Deslocamento;
  // A number from 0 to the argument, both included; empty: the system's generator.
  std::function<int(int)> Sorteio;
  std::string NS;               // the ministry's namespace ("http://www.host")
  std::string CondicaoClinica;  // HL7's condition-clinical code system
};

// The [RNDS] settings NS and CondicaoClinica, with the published addresses by default.
TContextoRNDS ContextoRNDS();

struct TDocumentoRNDS {
  std::string Json;                 // one line; empty when the rows lack what the document needs
  std::string Linhas;               // the same, one member a line, indented (the evidence view)
  std::vector<std::string> Faltas;  // the log lines of what was missing, in order
};

TDocumentoRNDS GeraDocumentoRNDS(const TLinhaRNDS& l, const TVacinaRNDS& v, const TParametrosRNDS& p,
                                 const TContextoRNDS& c);

// The campaign document of a sheet: one Immunization per campaign row, in order. A
// row without manufacturer, lot, group code or patient identifier drops the whole
// document; Faltas then tells that row's missing items.
TDocumentoRNDS GeraDocumentoCampanhaRNDS(const TLinhaRNDS& l, const std::vector<TVacinaRNDS>& Vacinas,
                                         const TParametrosRNDS& p, const TContextoRNDS& c);
// The Composition's section entries: "urn:uuid:transient-1" up to N.
std::vector<std::string> GeraReferenciasSecao(int N);

// The derived values.
std::string IdentificadorPacienteRNDS(std::string_view NCartao, std::string_view Cpf);
std::string CnesRNDS(std::string_view Cnes);
std::string GrupoRNDS(std::string_view Grupo);
std::string LimpaLote(std::string_view Lote);
std::string EstrategiaRNDS(bool Nula, int Estrategia);
std::string CnsSolicitanteRNDS(std::string_view CnsParametro, std::string_view MedicoCns);
// The local date and time with its offset from UTC, always written ("+00:00" at zero).
std::string FormataDataHoraRNDS(TDateTime dt, int DeslocamentoMinutos);
// The same with milliseconds, "Z" at zero.
std::string FormataInstanteRNDS(TDateTime dt, int DeslocamentoMinutos);
// unit "_" sheet "-" then 1 to 15 shuffled.
std::string GeraIdentificadorBundle(int Unidade, int Ficha, const std::function<int(int)>& Sorteio);
// "0000001-0000002341-015-RNDSR-<cns15>.json"; vaccine < 0: the campaign's "-RNDS-" name.
std::string NomeArquivoRNDS(int Unidade, int Ficha, int Vacina, std::string_view Cns);
// The server's offset from UTC at a local moment, in minutes.
int DeslocamentoLocal(TDateTime local);

}  // namespace vel
