// The rules of the e-SUS attendance form's list and record actions: the search of
// the working unit's sheets (every filter a typed parameter), the guards of
// "Alterar", "Falta", "Imprimir", "Estornar" and "Excluir" on a list row, and the
// save of a sheet's seven datasets in one transaction.
#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/variant.h"

namespace vel {

class TClientDataSet;

enum class TSituacaoFicha : uint8_t { Todas, Abertas, Concluidas, Faltas };

// The filters as typed: texts of the edits ("dd/mm/yyyy" dates, "hh:mm" hours).
struct TFiltroAtendimentosESUS {
  int Unidade = 0;
  std::string NFicha, Data1, Data2, Hora1, Hora2;
  std::string Paciente, Profissional, Especialidade, Tipo, Convenio, Carater;
  TSituacaoFicha Situacao = TSituacaoFicha::Todas;
};

struct TPesquisaAtendimentosESUS {
  std::string Sql;  // the list, each row with the list's two counts (QTD_LANCADAS, QTD_FALTAS)
  std::vector<std::pair<std::string, Variant>> Params;
  std::string Erro;  // a refused filter's message (then nothing is searched)
  int IconeErro = 2;
  std::string Foco;  // the filter edit that takes the focus
};

// A number alone gives that sheet only; else the period is required.
TPesquisaAtendimentosESUS PesquisaAtendimentosESUS(const TFiltroAtendimentosESUS& Filtro);

// Runs a query of the search with its parameters into the dataset.
void AbrePesquisa(TClientDataSet& Destino, const std::string& Sql,
                  const std::vector<std::pair<std::string, Variant>>& Params);
struct TContagensESUS {
  int Lancadas = 0, Faltas = 0;
};
// The list's two counts, complete sheets and absences, as its rows carry them (its
// first packet is enough).
TContagensESUS ContaPesquisa(const TClientDataSet& Lista);

// The flags of a list row that steer the record actions.
struct TLinhaAtendimentoESUS {
  bool Existe = false;
  std::string PosConsulta, FlgESUS, Consultorio, MotivoFalta;
};
enum class TAcaoAtendimentoESUS : uint8_t { Alterar, Falta, Imprimir, Estornar, Excluir };
// The refusal of the action on the row (nothing happens after it; an empty text is
// refused without a message); none when the action may go on. Imprimir takes the municipal permission to print sheets not
// concluded in the consulting room.
std::optional<std::string> GuardaAtendimentoESUS(TAcaoAtendimentoESUS Acao, const TLinhaAtendimentoESUS& Linha,
                                                 bool PermiteImprimir = false);

// The page of a record kind on the sheet pages, as a list row shows it: the sheet,
// its inner page ("MCA" by the whole months the preparation counts) and whether the
// individual sheet's own page shows ("PRC" keeps only its procedures).
struct TPaginaAtendimentoESUS {
  std::string Pagina, Interna;
  bool FichaVisivel = true;
};
TPaginaAtendimentoESUS PaginaAtendimentoESUS(const std::string& Tipo, int Meses);

// The seven datasets of a sheet.
struct TFichaESUS {
  TClientDataSet &Pos, &ProFic, &CIDFic, &Enf, &Esus, &ProcESUS, &FAVac;
};
// The order GravaDados applies them: for a deletion ("E") the dependent rows before
// the sheet, else the sheet first.
std::vector<TClientDataSet*> OrdemGravacao(TFichaESUS& Ficha, bool Exclusao);
// Saves them in one transaction; true when saved. After a saved edit with Reenviar
// the sheet's export history loses its dates, so that the exporters send it again; a
// refused save resets nothing.
bool GravarFicha(TFichaESUS& Ficha, bool Exclusao, bool Reenviar);

// The seven datasets read by the sheet's key (Enf and ProcESUS on their providers).
void CarregaFicha(TFichaESUS& Ficha, int Unidade, int NFicha);
// "Estornar" on the loaded sheet: its procedures, diagnoses, production, complement
// and every vaccination row go, POSCONSULTA and FLG_ESUS become "N" (the e-SUS
// procedure rows stay), in one transaction. "Excluir": every row of the seven, the
// sheet last. False, with "Impossível excluir este registro!" told, when refused:
// nothing is deleted and the datasets keep their rows.
bool EstornaFicha(TFichaESUS& Ficha);
bool ExcluiFicha(TFichaESUS& Ficha);

}  // namespace vel
