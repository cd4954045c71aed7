// What the trip screen computes apart from its controls: the list query with its
// filters bound, a trip's occupancy and duplicate passengers, a name's initials, the
// dates a new trip is replicated onto and the entry totals.
#pragma once

#include <string>
#include <vector>

#include "platform/core/datetime.h"
#include "platform/db/clientdataset.h"
#include "registers/f_cadastro.h"
#include "transport/u_datas_replicacao.h"

namespace vel {

// The list's filters as typed; Ordem is the item of "Ordem das Viagens Listadas"
// (0 code descending ... 4 main destination, -1 none).
struct TFiltroViagens {
  std::string Codigo{}, Destino{}, Veiculo{}, Motorista{}, Paciente{};
  TDateTime De = 0, Ate = 0;  // 0: empty
  bool SoUnidade = false;
  int Unidade = 0;
  int Ordem = 3;
};

// The list query; false with the message when the period is missing or wrong
// (the code alone needs no period).
bool PesquisaViagens(const TFiltroViagens& Filtro, TComandoCadastro& Comando, std::string& Erro);

// Passenger rows plus their companions (absentees counted, the driver not).
int OcupacaoViagem(TDataSet& Passageiros);
// True when a patient is on the list twice.
bool PassageiroDuplicado(TDataSet& Passageiros);
// "MARIA DA SILVA" -> "MDS".
std::string IniciaisNome(const std::string& Nome);

// The entries' credit, debit and balance.
struct TTotaisLancamentos {
  double Credito = 0, Debito = 0;
  double Saldo() const { return Credito - Debito; }
};
TTotaisLancamentos TotaisLancamentos(TDataSet& Lancamentos);
// The highest CD_ITEM of the entries (0 without any), whatever order they came in.
int MaiorItemLancamento(TDataSet& Lancamentos);

}  // namespace vel
