// A collective activity's row turned into the collective activity record: the
// place, the counts, the professionals with a CNS, the type's themes or public,
// the participants, the procedure, the shift, the school health flags, the header
// of the responsible professional and the health themes and practices, in the
// order the file holds them; and the search of the unit's activities.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "esus/export/u_atendimento_esus.h"
#include "esus/export/u_pesquisa_atendimento_esus.h"

namespace vel {
class TClientDataSet;
}

namespace vel::esus {

struct TProfissionalFAC {
  std::string CNS;  // as stored
  std::string CBO;
};

struct TParticipanteFAC {
  std::string CNS;           // as stored
  TDateTime Nascimento = 0;  // 0: none
  bool Alterada = false, ParouFumar = false, ParouGrupo = false;
  double Peso = 0, Estatura = 0;  // 0 for null
  std::string Sexo;
};

// The weight written: none up to 0, above 1000 grams (the whole number / 1000),
// else the whole number; halves to even.
std::optional<double> PesoFAC(double peso);
// The height written: the whole number from 25 to 250 cm, else none.
std::optional<double> AlturaFAC(double estatura);
// The shift of the start time: as the sheets', 3 when it does not begin with a number.
int64_t TurnoFAC(std::string_view inicio);
// Whether the code (trimmed) is one of the hyphen-joined list's codes.
bool ListaContemFAC(std::string_view lista, std::string_view codigo);
std::string_view ListaProcedimentoFAC();  // the procedimento element's
std::string_view ListaPraticaFAC();       // practice 30's

// The codes of the row's 'S' flags by the activity type: themes for a meeting
// (1-3), target public (4-7), health themes and health practices.
std::vector<int64_t> TemasReuniaoFAC(const TLeitorAtendimentoESUS& c, int64_t tipo);
std::vector<int64_t> PublicoAlvoFAC(const TLeitorAtendimentoESUS& c, int64_t tipo);
std::vector<int64_t> TemasSaudeFAC(const TLeitorAtendimentoESUS& c);
std::vector<int64_t> PraticasFAC(const TLeitorAtendimentoESUS& c, int64_t tipo);

// Fills "fichaAtividadeColetiva" under the envelope. Throws EConvertError, leaving
// the activity out and writing nothing, for a type that is not a number, an INEP
// code whose digits do not fit a number, or a participant without birth date.
void PreencheAtividadeColetiva(TNoESUS envelope, const TLinhaAtendimentoESUS& linha, const TUnidadeAtendimentoESUS& unidade,
                               std::span<const TProfissionalFAC> profissionais,
                               std::span<const TParticipanteFAC> participantes);

// The unit's activities in the period into destino, every value bound, by date and
// number, with the responsible's highest INE at the unit and the count of changed
// assessments; SomenteOk has no effect, SomenteNaoEnviadas asks for no DATA_ENVIO.
void PesquisaFAC(const TFiltrosPesquisaAtendimentoESUS& filtros, TClientDataSet& destino);

}  // namespace vel::esus
