#include "reports/care/u_vacinas_rel.h"

#include "data/u_funcoes_texto.h"
#include "data/utf8.h"
#include "frame/u_dm.h"
#include "frame/u_registro_telas.h"
#include "platform/core/errors.h"
#include "platform/db/field.h"
#include "platform/ui/combobox.h"
#include "platform/ui/edit.h"
#include "reports/framework/u_filtros_rel.h"

namespace vel {

const char* const kJuncoesVacinaFicha =
    "FROM FICHAATENDIMENTO_VACINA FV "
    "LEFT JOIN FICHAATENDIMENTO F ON F.CD_UNIDADE = FV.CD_UNIDADE AND F.NFICHA = FV.NFICHA "
    "LEFT JOIN CADVACINA V ON V.CD_PNI_VACINA = FV.CD_VACINA "
    "LEFT JOIN CADVACINA_DOSES VD ON VD.CD_VACINA = V.CD_VACINA AND VD.CD_PNI_DOSE = FV.CD_DOSE "
    "LEFT JOIN PNI_VACINA PV ON PV.CD_VACINA = FV.CD_VACINA LEFT JOIN PNI_DOSE PD ON PD.CD_DOSE = FV.CD_DOSE "
    "LEFT JOIN CADSOCIAL P ON P.NMATRICULA = F.NMATRICULA "
    "LEFT JOIN CADUNI U ON U.CD_UNIDADE = FV.CD_UNIDADE ";

bool CarregaDosesRel(TComboBox& cbDose, const TEdit& edVacina) {
  cbDose.Clear();
  int64_t vacina = 0;
  if (!InteiroNaFaixa(Trim(edVacina.Text()), vacina)) return false;
  TClientDataSet& v = dm().cdsGet_Values;
  v.Close();
  v.SetCommandText(
      "SELECT DOSE, ROTULO FROM CADVACINA_DOSES WHERE (CD_VACINA = :CD_VACINA) AND (ATIVO = 'S') AND (ROTULO <> '') "
      "ORDER BY DOSE");
  v.Params.ParamByName("CD_VACINA").SetAsInteger(vacina);
  v.Open();
  if (!v.IsEmpty()) cbDose.AddItem("Todas", 0);
  for (v.First(); !v.Eof(); v.Next()) cbDose.AddItem(v.FieldByName("ROTULO").AsString(), v.FieldByName("DOSE").AsInteger());
  v.Close();
  const bool doses = !cbDose.Items().empty();
  cbDose.SetItemIndex(doses ? 0 : -1);
  return doses;
}

void PesquisaLoteRel(const TEdit& edVacina, TEdit& edLote) {
  edLote.SetFocus();
  TPedidoTela p{"", "frmPesq_Lote_Vacina", 0};
  p.Com("VACINA", Variant(Trim(edVacina.Text())));
  TResultadoTela r = AbreTela(std::move(p), "Localizando Lotes");
  if (r.ModalResult == mrOk && !r.Valor("LOTE").IsNull()) edLote.SetText(r.Valor("LOTE").AsString());
}

void FiltroTextoRel(TCondicoesRel& c, std::string& descricao, TCondicoesRel::TColunas colunas, const TEdit& e,
                    std::string_view rotulo) {
  const std::string t = Trim(e.Text());
  if (t.empty()) return;
  c.Igual(colunas, Variant(t));
  descricao = ConcatenaBarra(descricao, std::string(rotulo) + t);
}

void FiltroTerritorioRel(TCondicoesRel& c, std::string& descricao, const TEdit& segmento, const TEdit& area,
                         const TEdit& microarea) {
  FiltroTextoRel(c, descricao, {"P.SEGMENTO"}, segmento, "Segmento: ");
  FiltroTextoRel(c, descricao, {"P.AREA"}, area, "Área: ");
  FiltroTextoRel(c, descricao, {"P.MICROAREA"}, microarea, "Microárea: ");
}

}  // namespace vel
