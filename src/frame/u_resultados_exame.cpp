/*
 * Refills a result list for the current exam row, choosing between two queries by the row's unit
 * and copying the rows through CopiaConsulta.
 */
#include "frame/u_resultados_exame.h"

#include "data/u_funcoes_data.h"
#include "frame/u_leitura_dados.h"
#include "model/u_classe_ex_req_resul.h"
#include "model/u_classe_exames_realizados.h"
#include "platform/db/clientdataset.h"

namespace vel {

void CopiaResultadosExame(TClientDataSet& Exames, TClientDataSet& Resultados) {
  // The list is closed before its fields are destroyed, and both happen before the row check, so
  // an exam list without rows leaves no old results.
  Resultados.Close();
  while (Resultados.FieldCount() > 0) Resultados.DestroyField(Resultados.Field(0));
  if (!TemRegistros(Exames)) return;
  const Variant unidade = Exames.FieldByName("CD_UNIDADE").Value();
  // A null unit is not taken as 0: it goes to the laboratory query, as a unit of 3 would.
  if (!unidade.IsNull() && unidade.AsInt() == 0)
    CopiaConsulta(Resultados, TExames_realizados.Get_SQL(4),
                  {{"ID", Variant(StrToIntSeguro(Exames.FieldByName("NR_REQUI").AsString()))},
                   {"CD_SERVICO", Exames.FieldByName("CD_EXAME").Value()}});
  else {
    // The exam's own results and those of its group; an exam of no group, its own only.
    TField* grupo = Exames.FindField("CD_GRUPOEXA");
    CopiaConsulta(Resultados, TEx_req_resul.Get_SQL(6),
                  {{"CD_UNIDADE", unidade},
                   {"NR_REQUI", Exames.FieldByName("NR_REQUI").Value()},
                   {"CD_EXAME", Exames.FieldByName("CD_EXAME").Value()},
                   {"CD_GRUPOEXA", grupo ? grupo->Value() : Variant::Null()}});
  }
}

}  // namespace vel
