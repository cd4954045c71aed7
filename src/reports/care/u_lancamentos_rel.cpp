/*
 * Supplies SQL fragments for the attendance listings and fills their summary labels. A caller
 * joins a source's FROM with JuncoesLancamentos, runs the query, then passes the dataset's count
 * on to the labels.
 */
#include "reports/care/u_lancamentos_rel.h"

#include <set>

#include "platform/db/dataset.h"
#include "platform/db/field.h"
#include "platform/text/format.h"
#include "reports/framework/u_report.h"

namespace vel {

// The closing space lets the joins be appended directly.
const char* const kFichasLancamentos =
    " FROM FICHAATENDIMENTO F LEFT JOIN PROCEDFICHA PF ON PF.CD_UNIDADE = F.CD_UNIDADE AND PF.NFICHA = F.NFICHA ";
const char* const kProducaoLancamentos = " FROM PRODUCAO F ";
const char* const kSadtLancamentos =
    " FROM SADT F LEFT JOIN PROCEDSADT PF ON PF.CD_UNIDADE = F.CD_UNIDADE AND PF.NFICHA = F.NFICHA ";

// `procedimento` goes into the SQL as it is, so it must be a column name and not input.
std::string JuncoesLancamentos(const char* procedimento) {
  return std::string("LEFT JOIN CADPROCED P ON P.CD_PROCED = ") + procedimento +
         " LEFT JOIN CADSOCIAL PA ON PA.NMATRICULA = F.NMATRICULA "
         "LEFT JOIN CADMUN MUN ON MUN.CD_MUNICIPIO = PA.CD_MUNICIPIO "
         "LEFT JOIN CADMEDICO M ON M.CD_MEDICO = F.CD_MEDICO ";
}

int PessoasLancamentos(TDataSet& dados) {
  std::set<int64_t> pessoas;
  // Rows without a registration number count for nobody: 7, 7, null, 9 gives 2.
  for (dados.First(); !dados.Eof(); dados.Next())
    if (const TField& n = dados.FieldByName("NMATRICULA"); !n.IsNull()) pessoas.insert(n.AsInteger());
  dados.First();
  return static_cast<int>(pessoas.size());
}

void LegendaPessoas(TReport& rep, int pessoas, bool mostra) {
  // A template without the label is accepted and skipped.
  if (report::Item* i = rep.GetTemplate().FindItem("lblPessoas")) i->visible = mostra;
  if (report::Item* i = rep.GetTemplate().FindItem("ppPessoas")) {
    i->visible = mostra;
    i->text = std::to_string(pessoas);
  }
}

void LegendaPeriodo(TReport& rep, TDateTime de, TDateTime ate) {
  if (report::Item* i = rep.GetTemplate().FindItem("ppPeriodo"))
    i->text = "Período de: " + DateToStr(de) + " à " + DateToStr(ate);
}

}  // namespace vel
