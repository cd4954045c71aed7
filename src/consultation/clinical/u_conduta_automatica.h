// The plan summary of a consultation, written in the first person from the documents
// issued for the sheet: "Receitei Óculos", "Receitei:", "Prescrevi: ", "Concedi atestado: ",
// "Solicitei:", "Encaminhei:" and "Orientações: ", one block per list that has rows,
// one line per row, each block closed by an empty line. It is never stored by
// itself: the plan buttons copy it into the plan, and a save with an empty plan
// takes it.
#pragma once

#include <string>

namespace vel {

class TDataSet;

// The document lists the summary reads; a null or closed list has no rows.
struct TListasConduta {
  TDataSet* Receitas = nullptr;      // MEDICAMENTO, QTD, UNIDADE, POSOLOGIA
  TDataSet* Prescricoes = nullptr;   // DISC1, QUAN_DOSE, UNIDADE, DE_APLICACAO, OBSERVACAO
  TDataSet* Laudos = nullptr;        // NOME, QTD
  TDataSet* Atestados = nullptr;     // DE_TIPO, DE_DETALHE
  TDataSet* Solicitacoes = nullptr;  // PROCEDIMENTO, LUGAR, RESUMO
  TDataSet* Guias = nullptr;         // DESCRICAO, DE_CBO, LUGAR, SOLICITACAO
  TDataSet* Orientacoes = nullptr;   // DE_TITULO, DE_TEXTO
  TDataSet* Oculos = nullptr;        // glasses prescriptions: one line for them all, first
  // The dental screens' shorter lines: no observation, occupation or request text,
  // and the high-cost items only with administrations to stand under.
  bool Odonto = false;
  // The eye screen's administrations leave their observation out.
  bool SemObservacao = false;
};

// The summary, lines joined by CR LF; empty without documents. The high-cost
// medication items follow the administrations under "Prescrevi: ", which is
// written when either list has rows. Each list is left on its first row.
std::string MontaTextoConduta(const TListasConduta& Listas);

// What the three plan buttons make of the plan and the summary.
enum class TUsoConduta { Atribuir, CompletarAbaixo, CompletarAcima };
std::string AplicaConduta(TUsoConduta Uso, const std::string& Plano, const std::string& Resumo);
// The same into the plan (CONDUTA) of the sheet in consultation, put in edit.
void UsaConduta(TUsoConduta Uso, const std::string& Resumo);

// The lists of the consultation data module.
TListasConduta ListasDaConsulta();

}  // namespace vel
