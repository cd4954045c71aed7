/*
 * Finds the schedule row of one dose in cdsPreCro, clears its confirmation and suspension fields,
 * deletes its production rows in cdsProd and hands both datasets to one GravaDados call.
 */
#include "observation/u_estorna_dose.h"

#include "data/u_grava_dados.h"
#include "frame/u_dm_velantrio.h"
#include "model/u_classe_fichaatendimento_cronograma.h"
#include "model/u_classe_producao.h"

namespace vel {

bool EstornaDose(TdmVel& v, TDataSet& dose) {
  TClientDataSet& c = v.cdsPreCro;
  TClientDataSet& prod = v.cdsProd;
  // Closes both datasets on every way out, the early return and a throw included.
  struct Fecha {
    TClientDataSet &a, &b;
    ~Fecha() {
      a.Close();
      b.Close();
    }
  } fecha{prod, c};
  c.Close();
  c.SetCommandText(TFichaatendimento_cronograma.Get_SQL(5));
  for (const char* p : {"ID_PRESCRICAO", "DATA", "HORA", "ID_CRONOGRAMA"})
    c.Params.ParamByName(p).SetValue(dose.FieldByName(p).Value());
  c.Open();
  if (c.IsEmpty()) return false;
  c.Edit();
  for (const char* f : {"FLG_OK", "DATA_OK", "HORA_OK", "CD_MEDICO_OK", "OBSERVACAO_OK", "DATA_SUSP", "HORA_SUSP",
                        "CD_MEDICO_SUSP", "OBSERVACAO_SUSP"})
    c.FieldByName(f).Clear();
  c.Post();
  prod.Close();
  prod.SetCommandText(TProducao.Get_SQL(0) + "WHERE (D.ID_CRONOGRAMA = :ID_CRONOGRAMA)");
  prod.Params.ParamByName("ID_CRONOGRAMA").SetValue(dose.FieldByName("ID_CRONOGRAMA").Value());
  prod.Open();
  while (!prod.IsEmpty()) prod.Delete();
  GravaDados({&prod, &c});
  return true;
}

}  // namespace vel
