/*
 * Fills the surveillance filter combos and turns their choices into query conditions and title
 * words. Everything goes by item index, so the order of the items and that of the condition arrays
 * must change together. A form fills the combos first, shows or hides the date as the isolation
 * choice changes, and checks that date before applying the filters.
 */
#include "reports/care/u_filtros_vigilancia.h"

#include "data/u_mensagens.h"
#include "platform/core/datetime.h"
#include "platform/core/variant.h"
#include "platform/ui/combobox.h"
#include "platform/ui/dateedit.h"

namespace vel {

namespace {

// Same order as the first four items of ItensResultadoVig: "Negativo" is item 1 and gives 'NG'.
constexpr const char* kResultadosVig[] = {"PS", "NG", "IC", "NR"};
// Same order as the first five items of ItensSituacaoVig.
constexpr const char* kSituacoesVig[] = {"(P.DTOBITO IS NULL)", "(P.DTOBITO >= V.DATA_LANCTO)", "(P.DTOBITO >= V.DT_COLETA)",
                                         "(P.DTOBITO BETWEEN V.DT_INICIO_ISOLAMENTO AND V.DT_FIM_ISOLAMENTO)",
                                         "(P.DTOBITO >= V.DT_FIM_ISOLAMENTO)"};

void ItensVig(TComboBox& c, std::vector<std::string> itens) {
  c.SetStyle(csDropDownList);
  // Read before the list is moved away: six items select index 5.
  const int todos = static_cast<int>(itens.size()) - 1;
  c.SetItems(std::move(itens));
  c.SetItemIndex(todos);
}

bool IsoladoEmVig(const TComboBox& c) { return c.ItemIndex() == 1; }

}  // namespace

void ItensResultadoVig(TComboBox& c) { ItensVig(c, {"Positivo", "Negativo", "Inconclusivo", "Não Realizado", "Todos"}); }

void ItensSituacaoVig(TComboBox& c) {
  ItensVig(c, {"Pacientes Vivos", "Óbito após notificação", "Óbito após exame", "Óbito durante isolamento",
               "Óbito após isolamento", "Todos"});
}

void ItensIsolamentoVig(TComboBox& c) { ItensVig(c, {"Ficou isolado", "Estava isolado em", "Todos"}); }

void MostraIsolamentoVig(TComboBox& isolamento, TDateEdit& data) {
  const bool em = IsoladoEmVig(isolamento);
  data.SetVisible(em);
  isolamento.SetWidth(em ? 310 : 415);
}

bool ConfereIsolamentoVig(const TComboBox& isolamento, TDateEdit& data) {
  // A date of 0 counts as not filled in.
  if (!IsoladoEmVig(isolamento) || data.Date() != 0) return true;
  Mensagem("Para o filtro informado será necessário informar uma data!", 0);
  data.SetFocus();
  return false;
}

void AplicaFiltrosVig(TCondicoesRel& c, std::string& titulo, const TComboBox& resultado, const TComboBox& isolamento,
                      const TDateEdit& data, const TComboBox& situacao, const TTextosVig& textos) {
  if (const int r = resultado.ItemIndex(); r >= 0 && r < 4) {
    c.Texto(std::string(textos.IgualComEspacos ? "(V.FLG_RESULTADO = '" : "(V.FLG_RESULTADO='") + kResultadosVig[r] + "')");
    titulo += textos.Resultado + resultado.Text();
  }
  if (isolamento.ItemIndex() == 0) {
    c.Texto("(V.DT_INICIO_ISOLAMENTO IS NOT NULL)");
    titulo += " | Ficou Isolado ";
  } else if (IsoladoEmVig(isolamento)) {
    // DateOf drops the time, so the comparison is by whole days, both ends included.
    c.Expressao({}, "(CAST(? AS DATE) BETWEEN V.DT_INICIO_ISOLAMENTO AND V.DT_FIM_ISOLAMENTO)",
                {Variant::FromDate(DateOf(data.Date()))});
    titulo += " | Estava Isolado em: " + DateToStr(data.Date());
  }
  if (const int s = situacao.ItemIndex(); s >= 0 && s < 5) {
    c.Texto(kSituacoesVig[s]);
    titulo += textos.Situacao + situacao.Text();
  }
}

}  // namespace vel
