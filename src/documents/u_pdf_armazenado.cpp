#include "documents/u_pdf_armazenado.h"

#include "data/u_funcoes_data.h"
#include "frame/u_mm.h"
#include "platform/core/datetime.h"
#include "platform/db/dataset.h"
#include "data/utf8.h"

namespace vel {

void PostaPdfArmazenado(TDataSet& pdf, const std::string& bytes) {
  const std::string usuario = Trim(uMM().US_CODIGO);
  pdf.FieldByName("CD_USUARIO").SetAsInteger(usuario == "0" ? -107 : StrToIntSeguro(usuario));
  pdf.FieldByName("DATA").SetAsDateTime(Now());
  pdf.FieldByName("PDF_ARQUIVO").SetAsString(bytes);
  pdf.Post();
}

}  // namespace vel
