#include "esus/export/visitas/f_esus_xml_fa_visita.h"

#include "esus/export/u_plano_esus.h"
#include "esus/export/visitas/u_mapeamento_fvd.h"
#include "platform/ui/session.h"

namespace vel::esus {

TfrmESUS_XML_FA_Visita_Domiciliar& frmESUS_XML_FA_Visita_Domiciliar() {
  return SessionInstance<TfrmESUS_XML_FA_Visita_Domiciliar>();
}

void RegistraExportadorVisitaDomiciliarESUS() {
  RegistraExportadorESUS("frmESUS_XML_FA_Visita_Domiciliar",
                         []() -> TfrmESUS_XML_Base& { return frmESUS_XML_FA_Visita_Domiciliar(); });
}

TfrmESUS_XML_FA_Visita_Domiciliar::TfrmESUS_XML_FA_Visita_Domiciliar(TComponent* owner)
    : TfrmESUS_XML_Atendimento(owner, "frmESUS_XML_FA_Visita_Domiciliar",
                               ".: Exportação das \"Fichas de Visita Domiciliar\" para o ESUS",
                               "Selecione as Fichas e Clique em \"Gerar Lote\" para iniciar Exportação...", "FDVD",
                               kFichasFVD) {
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
    if (TColumn* col = dbgLista.ColumnByField(k.campo)) {
      col->Title.Caption = k.titulo;
      col->Width = k.largura;
    }
}

TfrmESUS_XML_FA_Visita_Domiciliar::~TfrmESUS_XML_FA_Visita_Domiciliar() = default;

const TTipoExportacaoESUS& TfrmESUS_XML_FA_Visita_Domiciliar::Tipo() const {
  static const TTipoExportacaoESUS t = TipoMembroESUS(MembroESUS("frmESUS_XML_FA_Visita_Domiciliar"));
  return t;
}

// The outcome read before the complement's own column (1 when it has none).
std::string_view TfrmESUS_XML_FA_Visita_Domiciliar::ColunasCalculadas() const {
  return "COALESCE(FE.ESUS_VD_DESFECHO,1) AS ESUS_VD_DESFECHO, ";
}

void TfrmESUS_XML_FA_Visita_Domiciliar::Registro(TNoESUS envelope) {
  PreencheVisitaDomiciliar(envelope, Linha(), Unidade(), PrefereCPF);
}

}  // namespace vel::esus
