// The generation of one prescribed item's doses, shared by the consulting room's editor
// and the sheet's prescription form: the checks in their order, then the prescription's
// key, one dose per planned moment appended to the schedule dataset and the item posted.
#pragma once

#include <string>

namespace vel {

class TClientDataSet;
class TDataSet;

struct TItemGeracao {
  bool Servico = false;
  bool Condicional = false;
  std::string Condicao;
  bool IntervaloVisivel = false;   // the interval is asked only while its edit is shown
  bool ExigeProfissional = false;  // the sheet's form asks for the responsible professional
  int Grupo = 0;
};

// What stops the generation: nothing, or the field the message is about.
enum class TFalhaGeracao { Nenhuma, Item, Quantidade, Profissional, Intervalo, Condicao };

TFalhaGeracao VerificaGeracao(TDataSet& Prescricao, const TItemGeracao& Item);
std::string MensagemGeracao(TFalhaGeracao Falha, bool Servico);
// The doses of the current prescription row into Cronograma (opened empty when closed),
// the row keyed from "PRESCRICAO_FA" when it has none, typed and posted.
void GeraCronograma(TClientDataSet& Prescricao, TClientDataSet& Cronograma, const TItemGeracao& Item);

}  // namespace vel
