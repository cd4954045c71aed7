// What the two vacancy posting screens (consultations and services) do to the
// database apart from their controls: the list query, the conflict of a request
// with the blocks already posted, and the appointments inside a block. The kind of
// vacancy decides the table and the code beside the professional (the specialty
// and vacancy type of a consultation, the service of a service).
#pragma once

#include <string>

#include "platform/core/variant.h"
#include "platform/db/params.h"
#include "scheduling/u_geracao_vagas.h"

namespace vel {

struct TFiltroVagas {
  bool Servico = false;
  std::string Unidade, Medico, Codigo, Tipo;  // Codigo: specialty or service; Tipo: vacancy type
  std::string DataInicio, DataFim;            // dd/mm/yyyy texts as typed
  std::string Hora;                           // hh:mm; a shorter text is ignored
  bool Base = false;  // the table class's own query (every joined name it flags) in place of the list's
};

// The list query with its values bound; empty SQL after telling the user why
// ("Período inválido!", "Hora inválida!").
struct TConsultaVagas {
  std::string SQL;
  TParams Params;
  std::string Erro;  // the message of an invalid filter
};
TConsultaVagas MontaComandoVagas(const TFiltroVagas& Filtro);

// The block that a request (or a moved block) meets: 0 none; 1 at the start
// ("... o horário inicial ..."); 2 at the end. Only blocks of the same unit,
// professional, specialty and type (service) on a checked weekday of the period
// count, over the hours the request's rows really take. A moved block leaves
// itself out by its old key (Excluir*).
struct TBlocoVagas {
  bool Servico = false;
  Variant Unidade, Medico, Codigo, Tipo;
};
int ConflitoVagas(const TBlocoVagas& Bloco, const TPedidoVagas& Pedido);
int ConflitoVagaMovida(const TBlocoVagas& Bloco, TDateTime Data, int HrIni, int HrFim, TDateTime DataAntiga,
                       int HrIniAntiga);
std::string MensagemConflito(int Conflito);

// The appointments inside a block (its hours included), in the transaction in
// progress when there is one.
int AgendadosNoBloco(const TBlocoVagas& Bloco, const Variant& Data, const Variant& HrIni, const Variant& HrFim);

}  // namespace vel
