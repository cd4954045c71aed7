#include "esus/export/u_colunas_fichas_esus.h"

#include "platform/ui/dbgrid.h"

namespace vel::esus {

void ColunasFichasESUS(TDBGrid& grade) {
  struct Coluna {
    const char *campo, *titulo;
    int largura;
  };
  for (const Coluna& k : {Coluna{"NFICHA", "Nº FA", 60},
                          {"DATA", "Data", 85},
                          {"NOME", "Paciente", 300},
                          {"FLG_ESUS", "Ok", 45},
                          {"INE", "INE", 80},
                          {"DATA1", "Ult. Envio", 85}})
    if (TColumn* col = grade.ColumnByField(k.campo)) {
      col->Title.Caption = k.titulo;
      col->Width = k.largura;
    }
}

}  // namespace vel::esus
