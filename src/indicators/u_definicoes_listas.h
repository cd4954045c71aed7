// What each indicator's lists show, as tables: the filter kinds of the filter row
// (their value list, the column they filter, the column they show), the master and
// detail columns, the legends, the printed list and the about texts. Indicators
// differ only by their rows here.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/ui/types.h"

namespace vel {

enum class TTipoFiltro : uint8_t { Nenhum, Unidade, UnidadeFA, UnidadeFO, Agente, MedicoFA, INE, INEFA, INEPred };

// One filter kind: the column filtered, whether its value is a number (else a
// quoted text), the master column it shows and the widths.
struct TDadosFiltro {
  TTipoFiltro Tipo;
  const char* Coluna;
  bool Inteiro;
  const char* ColunaMostrada;
  const char* ColunaNome;  // the names of the list's items (the codes' names)
  int LarguraColuna, LarguraLista;
};
const TDadosFiltro& DadosFiltro(TTipoFiltro Tipo);

struct TItemFiltro {
  const char* Texto;
  TTipoFiltro Tipo;
};
// The filter-kind list of an indicator, "Nenhum" first.
const std::vector<TItemFiltro>& ItensFiltro(int Indicador);

// "COL='text'" with a quote inside doubled; a number as it is.
std::string FiltroIgual(std::string_view Coluna, std::string_view Valor, bool Inteiro);

struct TColunaLista {
  const char* Campo;
  std::string Titulo;
  int Largura;
  bool Visivel = true;
  TAlignment AlinhamentoTitulo = taLeftJustify;
};
std::vector<TColunaLista> ColunasMestre(int Indicador);
std::vector<TColunaLista> ColunasDetalhe(int Indicador);
// The column of the master that shows a filter kind's value, 0 wide until chosen.
bool ColunaOpcional(std::string_view Campo);

struct TLegenda {
  const char* Texto;
  TColor Cor;
};
std::vector<TLegenda> LegendasMestre(int Indicador);
std::vector<TLegenda> LegendasDetalhe(int Indicador);

// The printed list: layout key, name of the print, built-in template.
std::string ChaveLayoutIndicador(int Indicador);  // "ESUS_I1"
std::string NomeRelatorioIndicador(int Indicador);
std::string ModeloIndicador(int Indicador);
inline constexpr const char* kDescricaoLayoutIndicadores = "Relação de Indicadores - ESUS";

// The about panel: heading and paragraphs.
std::string TituloSobre(int Indicador);
std::vector<std::string> TextosSobre(int Indicador);

}  // namespace vel
