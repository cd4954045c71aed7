// The list search of the referral and request screen: the filters as typed, the
// conditions they make (every value a parameter) and the default request dates of
// the user's preference.
#pragma once

#include <cstdint>
#include <string>

#include "frame/f_pesquisa_base.h"
#include "platform/core/datetime.h"

namespace vel {

// A referral's destination code is a number kept in a VARCHAR(10) (CD_DESTINO): below
// this it would not fit the parameter it is compared through.
inline constexpr int64_t kMinCodigoDestino = -999999999;

struct TFiltroSolicitacoes {
  std::string Codigo;                         // edID_GUIA_ENCA
  std::string SolicitacaoDe, SolicitacaoAte;  // request dates, as typed
  std::string LiberacaoDe, LiberacaoAte;      // agenda booking dates
  std::string AgendamentoDe, AgendamentoAte;  // scheduled dates
  std::string Paciente, Status, Tipo, Unidade, Ficha, Destino, TipoVaga;
  std::string Ciente = "Todos";  // "Sim", "Não", "Todos"
  std::string Somente;           // "G" guides, "S" requests, else both
};

// What the search asks of the database, or why it does not run.
struct TPesquisaSolicitacoes {
  bool Valida = true;
  std::string Mensagem;  // "Data inválida!", "Código inválido!"
  std::string Foco;      // the edit the message is about
  TConsultaPesquisa Consulta;
};

// The list variant of the referral class with the filters' conditions: a code
// searches that record alone (within the unit filter); dates go in as dates only
// when both ends of a range are filled.
TPesquisaSolicitacoes PesquisaSolicitacoes(const TFiltroSolicitacoes& Filtro);

// The request dates the list opens with, by the preference's index ("Mês Atual",
// "Hoje", "Última Semana", "Em Branco"): start and end, 0 for an empty edit.
struct TDatasSolicitacao {
  TDateTime De = 0, Ate = 0;
};
TDatasSolicitacao DatasPadraoSolicitacao(int Indice, TDateTime Hoje);

}  // namespace vel
