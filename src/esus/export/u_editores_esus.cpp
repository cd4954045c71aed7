#include "esus/export/u_editores_esus.h"

#include "data/u_mensagens.h"
#include "frame/f_pesquisa_base.h"
#include "frame/u_dm.h"
#include "frame/u_dm_velantrio.h"
#include "frame/u_registro_telas.h"
#include "model/u_classe_fichaatendimento.h"
#include "model/u_classe_producao_esus.h"
#include "model/u_classe_visita_esus.h"

namespace vel::esus {

namespace {

// Read by the editor's dataset through its own provider: a copied packet would
// leave the editor nothing to save through.
void Carrega(const std::string& sql, const char* chave, const Variant& unidade, const Variant& numero,
             TClientDataSet& destino) {
  destino.Close();
  destino.SetCommandText(sql);
  destino.Params.ParamByName("CD_UNIDADE").SetValue(unidade);
  destino.Params.ParamByName(chave).SetValue(numero);
  destino.Open();
}

}  // namespace

std::string_view AcaoEditorESUS(TEditorESUS e) {
  switch (e) {
    case TEditorESUS::Atendimento: return "ESUS_Atendimentos";
    case TEditorESUS::Coletiva: return "Ate_Coletiva";
    case TEditorESUS::Producao: return "Ate_Producao_ESUS";
    case TEditorESUS::Visita: return "ESUS_Visitas_Territoriais";
  }
  return {};
}

bool AbreEditorESUS(TEditorESUS e, const Variant& unidade, const Variant& numero) {
  // The editors save what they open: the same right as from the menu.
  if (!dm().VerificaPermissaoBotao(std::string(AcaoEditorESUS(e)), UsuarioPesquisa(), "ALT")) {
    Mensagem("Impossivel alterar registro!", 0);
    return false;
  }
  switch (e) {
    case TEditorESUS::Atendimento: {
      Carrega(TFichaatendimento.Get_SQL(2), "NFICHA", unidade, numero, dmVel().cdsPos);
      TPedidoTela p{"", "frmESUS_Atendimentos", 3};
      AbreTela(p.Com("edNFicha", numero));
      break;
    }
    case TEditorESUS::Coletiva: {
      TPedidoTela p{"", "frmAtividade_Coletiva", 2};
      AbreTela(p.Com("NCOLETIVA", numero));
      break;
    }
    case TEditorESUS::Producao: {
      Carrega(TProducao_esus.Get_SQL(2), "NPRODUCAO", unidade, numero, dmVel().cdsProdESUS);
      TPedidoTela p{"", "frmESUS_Producao", 1};
      AbreTela(p.Com("NPRODUCAO", numero));
      break;
    }
    case TEditorESUS::Visita: {
      Carrega(TVisita_esus.Get_SQL(2), "NFICHA", unidade, numero, dmVel().cdsVisTer);
      TPedidoTela p{"", "frmESUS_Visitas", 3};
      AbreTela(p.Com("NFICHA", numero));
      break;
    }
  }
  return true;
}

}  // namespace vel::esus
