#include "frame/u_sessao_atual.h"

#include "data/u_funcoes_data.h"
#include "data/u_rotinas_dataset.h"
#include "frame/u_dm.h"
#include "frame/u_mm.h"

namespace vel {

int UnidadeAtualSessao() {
  TClientDataSet& ua = dm().cdsUA;
  return TemRegistros(ua) ? ua.FieldByName("CD_UNIDADE").AsInteger() : 0;
}

int UsuarioAtualSessao() { return StrToIntSeguro(uMM().US_CODIGO); }

}  // namespace vel
