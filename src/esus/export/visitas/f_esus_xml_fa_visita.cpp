#include "esus/export/visitas/f_esus_xml_fa_visita.h"

#include "esus/export/u_colunas_fichas_esus.h"
#include "esus/export/u_plano_esus.h"
#include "esus/export/visitas/u_mapeamento_fvd.h"
#include "esus/export/visitas/u_pesquisa_fvt.h"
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
    : TfrmESUS_XML_Atendimento(
          owner, "frmESUS_XML_FA_Visita_Domiciliar", ".: Exportação das \"Fichas de Visita Domiciliar\" para o ESUS",
          "Selecione as Fichas e Clique em \"Gerar Lote\" para iniciar Exportação...", "FDVD", kFichasFVD) {
  ColunasFichasESUS(dbgLista);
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

namespace vel::esus {

TfrmESUS_XML_FA_Visita_Territorial& frmESUS_XML_FA_Visita_Territorial() {
  return SessionInstance<TfrmESUS_XML_FA_Visita_Territorial>();
}

void RegistraExportadorVisitaTerritorialESUS() {
  RegistraExportadorESUS("frmESUS_XML_FA_Visita_Territorial",
                         []() -> TfrmESUS_XML_Base& { return frmESUS_XML_FA_Visita_Territorial(); });
}

TfrmESUS_XML_FA_Visita_Territorial::TfrmESUS_XML_FA_Visita_Territorial(TComponent* owner)
    : TfrmESUS_XML_Atendimento(owner, "frmESUS_XML_FA_Visita_Territorial",
                               ".: Exportação das \"Fichas de Visita Territorial\" para o ESUS",
                               "Selecione as Fichas e Clique em \"Gerar Lote\" para iniciar Exportação...", "FDVT",
                               {}) {  // the visits are the search's own
  // Its only box; no completeness and no document choice.
  cbSomenteOk.SetVisible(false);
  cbSomenteOk.SetChecked(false);
  cbSomenteNaoEnviadas.SetCaption("Somente Cadastros Não Enviados");
  cbSomenteNaoEnviadas.SetBounds(464, 18, 240, 20);
  dbgLista.ClearColumns();
  dbgLista.AddColumn("EXCLUIR", "Enviar", 60);
  dbgLista.AddColumn("NFICHA", "Lancto.", 60);
  dbgLista.AddColumn("DATA", "Data", 85);
  dbgLista.AddColumn("IMOVEL", "Tipo de Imóvel", 170);
  dbgLista.AddColumn("MEDICO", "Profissional", 200);
  dbgLista.AddColumn("INE", "INE", 80);
  dbgLista.AddColumn("DATA2", "Ult. Envio", 85);
  dbgLista.AddColumn("HORA2", "...", 70);
}

TfrmESUS_XML_FA_Visita_Territorial::~TfrmESUS_XML_FA_Visita_Territorial() = default;

const TTipoExportacaoESUS& TfrmESUS_XML_FA_Visita_Territorial::Tipo() const {
  static const TTipoExportacaoESUS t = TipoMembroESUS(MembroESUS("frmESUS_XML_FA_Visita_Territorial"));
  return t;
}

void TfrmESUS_XML_FA_Visita_Territorial::ConsultaLista(const TFiltrosPesquisaAtendimentoESUS& f) {
  PesquisaFVT(f, cdsLista);
}

std::string TfrmESUS_XML_FA_Visita_Territorial::Identificacao() {
  return "visita " + cdsLista.FieldByName("NFICHA").AsString();
}

void TfrmESUS_XML_FA_Visita_Territorial::Registro(TNoESUS envelope) {
  PreencheVisitaTerritorial(envelope, Linha(), Unidade());
}

// The visit's own history row: a sheet of the same number keeps its own.
void TfrmESUS_XML_FA_Visita_Territorial::Marca(TMarcasESUS& marcas) {
  marcas.Historico(cdsLista.FieldByName("CD_UNIDADE").AsInteger(), cdsLista.FieldByName("NFICHA").AsInteger(),
                   cdsLista.FieldByName("DATA2").IsNull(), 2, "HISTORICO_VISITA_ESUS");
}

}  // namespace vel::esus
