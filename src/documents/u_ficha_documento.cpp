#include "documents/u_ficha_documento.h"

#include "data/u_classe_base.h"
#include "data/u_funcoes_data.h"
#include "platform/db/clientdataset.h"
#include "platform/text/format.h"

namespace vel {

void LigaFichaDocumento(TClientDataSet& Ficha) {
  Ficha.BeforeOpen = [](TDataSet& ds) {
    TClasse_Base::AddFields(ds);
    TClasse_Base::AddFieldsCalculated(ds, "IDADE2", ftString, 20);
  };
  Ficha.OnCalcFields = [](TDataSet& ds) {
    const TField& nasc = ds.FieldByName("DATANASCIMENTO");
    const TField& data = ds.FieldByName("DATA");
    if (nasc.IsNull() || data.IsNull()) return;
    ds.FieldByName("IDADE2").SetAsString(IdadeDetalhada(DateToStr(data.AsDateTime()), DateToStr(nasc.AsDateTime())));
  };
}

}  // namespace vel
