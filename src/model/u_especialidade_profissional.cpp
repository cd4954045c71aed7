/*
 * Looks up a professional's specialties at a unit and settles which one goes into the record's
 * field. The number of rows found decides the outcome, which the result reports to the caller.
 */
#include "model/u_especialidade_profissional.h"

#include "data/u_uniclientdataset.h"
#include "model/u_classe_unidade_prof_espec.h"

namespace vel {

namespace {
// Writes only a different value, so an equal one leaves the record untouched. Null is tested
// apart: a null field counts as equal only to a null value.
void Atribui(TField& campo, const Variant& valor) {
  if (campo.IsNull() ? valor.IsNull() : campo.Value() == valor) return;
  campo.SetValue(valor);
}
}  // namespace

TEscolhaEspecialidade EspecialidadeDoProfissional(TUniClientDataSet& cdsGet_Data, TClientDataSet& Lista, int Unidade,
                                                  const std::string& Medico, TField& Especialidade, const Variant& Anterior,
                                                  const std::function<bool(TClientDataSet& Lista)>& Escolher) {
  cdsGet_Data.SetCommandText(TUnidade_prof_espec.Get_SQL(3));
  cdsGet_Data.Params.ParamByName("CD_UNIDADE").SetAsInteger(Unidade);
  cdsGet_Data.Params.ParamByName("CD_MEDICO").SetAsString(Medico);
  cdsGet_Data.OpenSetDataTo(Lista);
  Lista.First();
  switch (Lista.RecordCount()) {
    case 0: Atribui(Especialidade, Anterior); return TEscolhaEspecialidade::Nenhuma;
    case 1: Atribui(Especialidade, Lista.FieldByName("CD_ESPEC").Value()); return TEscolhaEspecialidade::Unica;
    default:
      // Without a picker, or when it is cancelled, the field keeps what it had.
      if (!Escolher || !Escolher(Lista)) return TEscolhaEspecialidade::Cancelada;
      Atribui(Especialidade, Lista.FieldByName("CD_ESPEC").Value());
      return TEscolhaEspecialidade::Escolhida;
  }
}

}  // namespace vel
