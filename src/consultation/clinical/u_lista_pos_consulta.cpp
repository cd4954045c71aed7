/*
 * Turns what was typed over a list into its filter, and opens the filled print of the row the list
 * stands on. The sheet number is tried first, and the dates are read only when it is empty. After
 * a false result the filter may be partly written, so it must not be used for a search.
 */
#include "consultation/clinical/u_lista_pos_consulta.h"

#include <cstdint>

#include "data/u_funcoes_data.h"
#include "data/u_mensagens.h"
#include "data/u_rotinas_dataset.h"
#include "data/utf8.h"
#include "frame/u_registro_telas.h"
#include "platform/core/datetime.h"
#include "platform/text/format.h"
#include "platform/ui/edit.h"

namespace vel {

bool LeNumeroOuPeriodo(TEdit& Ficha, TEdit& Data1, TEdit& Data2, TFiltroPosConsulta& Filtro) {
  // With a number given, Data1 and Data2 of the filter keep whatever they held before.
  Filtro.Ficha = Trim(Ficha.Text());
  if (!Filtro.Ficha.empty()) {
    int64_t n = 0;
    if (!TryStrToInt64(Filtro.Ficha, n)) {
      Mensagem("Conteúdo inválido para pesquisa!", 2);
      Ficha.SetFocus();
      return false;
    }
    return true;
  }
  const std::string d1 = Trim(Data1.Text()), d2 = Trim(Data2.Text());
  // Both empty is no period; one of them alone is a date that does not convert.
  if (DataVazia(d1) && DataVazia(d2)) {
    Mensagem("Informe o perído para pesquisa!", 2);
    Data1.SetFocus();
    return false;
  }
  if (!TryStrToDate(d1, Filtro.Data1) || !TryStrToDate(d2, Filtro.Data2)) {
    Mensagem("Data inválida!", 1);
    Data1.SetFocus();
    return false;
  }
  return true;
}

void ImprimeFichaListada(const TDataSet& Lista, bool PermiteImprimir, bool DiretoImpressora) {
  // Either condition alone is enough to print: the row's flag "S" or the unit's permission.
  if (TextoCampo(Lista, "FLG_CONSULTORIO") != "S" && !PermiteImprimir) {
    Mensagem("Essa ficha de atendimento só pode ser impressa pela tela de Consultório!", 2);
    return;
  }
  TPedidoTela p{"", "dmiFichaPreenchida", 0};
  p.Com("Ficha", Variant(TextoCampo(Lista, "NFICHA"))).Com("DiretoImpressora", Variant(DiretoImpressora));
  AbreTela(std::move(p), "Ficha Preenchida");
}

}  // namespace vel
