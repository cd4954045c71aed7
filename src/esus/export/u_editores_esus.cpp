/*
 * Ties each editor kind to the menu action whose right guards it, and opens one record in that
 * editor. The opening first asks the current user's ALT right, then, for the kinds that load here,
 * fills the editor's shared dataset with the row of that unit and number, and last shows the
 * window with the number as a parameter. The load has to come before the window, which works on
 * that dataset.
 */
#include "esus/export/u_editores_esus.h"

#include "data/u_mensagens.h"
#include "frame/f_pesquisa_base.h"
#include "frame/u_dm.h"
#include "frame/u_dm_velantrio.h"
#include "frame/u_leitura_dados.h"
#include "frame/u_registro_telas.h"
#include "frame/u_sessao_atual.h"
#include "model/u_classe_fichaatendimento.h"
#include "model/u_classe_producao_esus.h"
#include "model/u_classe_visita_esus.h"

namespace vel::esus {

std::string_view AcaoEditorESUS(TEditorESUS e) {
  switch (e) {
    case TEditorESUS::Atendimento: return "ESUS_Atendimentos";
    case TEditorESUS::Coletiva: return "Ate_Coletiva";
    case TEditorESUS::Producao: return "Ate_Producao_ESUS";
    case TEditorESUS::Visita: return "ESUS_Visitas_Territoriais";
  }
  // Reached only by a value outside the enumerators.
  return {};
}

bool AbreEditorESUS(TEditorESUS e, const Variant& unidade, const Variant& numero) {
  // The editors save what they open: the same right as from the menu.
  if (!dm().VerificaPermissaoBotao(std::string(AcaoEditorESUS(e)), UsuarioAtualSessao(), "ALT")) {
    Mensagem("Impossivel alterar registro!", 0);
    return false;
  }
  switch (e) {
    case TEditorESUS::Atendimento: {
      // Read through the editor's own provider: it edits and saves this row.
      AbreConsulta(dmVel().cdsPos, TFichaatendimento.Get_SQL(2), {{"CD_UNIDADE", unidade}, {"NFICHA", numero}});
      TPedidoTela p{"", "frmESUS_Atendimentos", 3};
      AbreTela(p.Com("edNFicha", numero));
      break;
    }
    // No dataset is loaded here: the window gets the number alone.
    case TEditorESUS::Coletiva: {
      TPedidoTela p{"", "frmAtividade_Coletiva", 2};
      AbreTela(p.Com("NCOLETIVA", numero));
      break;
    }
    case TEditorESUS::Producao: {
      AbreConsulta(dmVel().cdsProdESUS, TProducao_esus.Get_SQL(2), {{"CD_UNIDADE", unidade}, {"NPRODUCAO", numero}});
      TPedidoTela p{"", "frmESUS_Producao", 1};
      AbreTela(p.Com("NPRODUCAO", numero));
      break;
    }
    case TEditorESUS::Visita: {
      AbreConsulta(dmVel().cdsVisTer, TVisita_esus.Get_SQL(2), {{"CD_UNIDADE", unidade}, {"NFICHA", numero}});
      TPedidoTela p{"", "frmESUS_Visitas", 3};
      AbreTela(p.Com("NFICHA", numero));
      break;
    }
  }
  // Tells that the right was there and the editor was called, not that the record was changed.
  return true;
}

}  // namespace vel::esus
