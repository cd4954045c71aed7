// The filters the surveillance reports share: the test result, the isolation and the
// patient's situation in the register, each a condition of the code on the record (V)
// and its patient (P), with the words each adds to the report's title. The isolation
// date is bound.
#pragma once

#include <string>

#include "reports/framework/u_condicoes_rel.h"
#include "reports/framework/u_filtros_rel.h"

namespace vel {

class TComboBox;
class TDateEdit;

// The diagnosis and the surveillance type of a record, as code filters.
constexpr TFiltroCodigo FiltroCidVig(std::string_view proximo) {
  return {"edCID", "deDoenca", "btnPesquisa_CID", TPesquisaCodigo::Simples, "CID",
          "CID",   "CD_CID",   "DESCRICAO",       "CID não encontrada",     proximo};
}
constexpr TFiltroCodigo FiltroTipoVig(std::string_view mensagem, std::string_view proximo) {
  return {"edTipo",   "edTipoNome", "btnPesquisa_Tipo", TPesquisaCodigo::Simples,
          "VIG_TIPO", "VIG_TIPO",   "CD_VIG_TIPO",      "DE_VIG_TIPO",
          mensagem,   proximo};
}

// The combos' items, in their order ("Todos" last, the default).
void ItensResultadoVig(TComboBox& c);
void ItensSituacaoVig(TComboBox& c);
void ItensIsolamentoVig(TComboBox& c);

// "Estava isolado em" shows the date and narrows the combo to 310, else 415 and hidden.
void MostraIsolamentoVig(TComboBox& isolamento, TDateEdit& data);

// "Estava isolado em" without a date: the message (alert), the focus on the date, false.
bool ConfereIsolamentoVig(const TComboBox& isolamento, TDateEdit& data);

struct TTextosVig {
  const char* Resultado = " | Resultado:  ";
  const char* Situacao = " | Situação: ";
  bool IgualComEspacos = false;  // "V.FLG_RESULTADO = 'PS'"
};

// The three conditions in their order, their words appended to `titulo`.
void AplicaFiltrosVig(TCondicoesRel& c, std::string& titulo, const TComboBox& resultado, const TComboBox& isolamento,
                      const TDateEdit& data, const TComboBox& situacao, const TTextosVig& textos = {});

}  // namespace vel
