/*
 * Builds a grid with one row per item of a service and carries the values typed in it back to the
 * stored results of a record. AbreResultados fills the grid for a record and service; GravaExame
 * later runs PreparaResultados, which merges the grid into cdsExaRes, and then saves record and
 * results together. The merge takes the ID from the current cdsExaRea row, so that dataset must
 * stand on the record being saved.
 */
#include "documents/exams/u_exames_realizados.h"

#include "data/u_grava_dados.h"
#include "data/u_trata_erro.h"
#include "data/utf8.h"
#include "frame/u_dm.h"
#include "frame/u_dm_velantrio.h"
#include "model/u_classe_cadservico_itens.h"
#include "model/u_classe_exames_realizados.h"

namespace vel::exames {

void AbreResultados(TClientDataSet& Resultado, const Variant& Id, const Variant& Servico) {
  Resultado.Close();
  if (Servico.IsNull() || Trim(Servico.AsString()).empty()) return;
  Tdm& d = dm();
  d.cdsGet_Data.Close();
  d.cdsGet_Data.SetCommandText(TCadservico_itens.Get_SQL(4));
  d.cdsGet_Data.Params.ParamByName("ID").SetValue(Id.IsNull() ? Variant(0) : Id);
  d.cdsGet_Data.Params.ParamByName("CD_SERVICO").SetValue(Servico);
  d.cdsGet_Data.OpenSetDataTo(Resultado);
  d.cdsGet_Data.Close();
  if (!Resultado.IsEmpty()) return;
  // A service without items: one result for the whole service.
  Resultado.Append();
  Resultado.FieldByName("ID").SetValue(Id.IsNull() ? Variant(0) : Id);
  Resultado.FieldByName("CD_SERVICO").SetValue(Servico);
  Resultado.FieldByName("CD_ITEM").SetAsInteger(0);
  Resultado.FieldByName("DE_ITEM").SetAsString("RESULTADO:");
  Resultado.Post();
}

void PreparaResultados(TClientDataSet& Resultado) {
  TdmVel& v = dmVel();
  TClientDataSet& rea = v.cdsExaRea;
  TClientDataSet& res = v.cdsExaRes;
  const Variant id = rea.FieldByName("ID").Value();
  res.Close();
  res.SetCommandText(TExames_realizados_resultados.Get_SQL(2));
  res.Params.ParamByName("ID").SetValue(id.IsNull() ? Variant(0) : id);
  res.Open();
  // After a blank service the grid is closed: the stored results are reopened but none is altered.
  if (!Resultado.Active()) return;
  // A row still in edit is posted first, so the loop below reads the value just typed.
  if (Resultado.State() == dsEdit || Resultado.State() == dsInsert) Resultado.Post();
  for (int i = 0; i < Resultado.RecordCount(); ++i) {
    Variant servico, item, resultado;
    Resultado.WithRecord(i, [&] {
      servico = Resultado.FieldByName("CD_SERVICO").Value();
      item = Resultado.FieldByName("CD_ITEM").Value();
      resultado = Resultado.FieldByName("RESULTADO").Value();
    });
    // The result of this service and item, when stored: changed in place.
    int achado = 0;
    // achado holds the position plus one, so 0 can mean not found: a match at j = 2 gives 3, the
    // record number SetRecNo takes for the third row.
    for (int j = 0; j < res.RecordCount() && !achado; ++j)
      res.WithRecord(j, [&] {
        if (res.FieldByName("CD_SERVICO").AsString() == servico.AsString() &&
            res.FieldByName("CD_ITEM").AsString() == item.AsString())
          achado = j + 1;
      });
    if (achado) {
      res.SetRecNo(achado);
      // An equal value is skipped before Edit, so an untouched result adds no change to the save.
      if (res.FieldByName("RESULTADO").AsString() == resultado.AsString()) continue;
      res.Edit();
    } else {
      res.Append();
      res.FieldByName("ID").SetValue(id.IsNull() ? Variant(0) : id);
      res.FieldByName("CD_SERVICO").SetValue(servico);
      res.FieldByName("CD_ITEM").SetValue(item.IsNull() ? Variant(0) : item);
    }
    res.FieldByName("RESULTADO").SetValue(resultado);
    res.Post();
  }
}

int GravaExame(TClientDataSet& Resultado) {
  // Reading the stored results is the save's first step: its failure is told as
  // the save's own, and nothing was written.
  try {
    PreparaResultados(Resultado);
  } catch (const EAbort&) {
    return 1;
  } catch (const std::exception& e) {
    TrataExcecao(e);
    return 1;
  }
  TdmVel& v = dmVel();
  return GravaDadosTela({&v.cdsExaRea, &v.cdsExaRes});
}

}  // namespace vel::exames
