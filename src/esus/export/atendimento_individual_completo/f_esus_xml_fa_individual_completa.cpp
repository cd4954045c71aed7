#include "esus/export/atendimento_individual_completo/f_esus_xml_fa_individual_completa.h"

#include "data/utf8.h"
#include "esus/export/atendimento_individual/f_esus_xml_fa_individual.h"
#include "esus/export/atendimento_individual/u_pesquisa_fai.h"
#include "esus/export/atendimento_individual_completo/u_itens_faic.h"
#include "esus/export/u_dadotransporte.h"
#include "esus/export/u_plano_esus.h"
#include "frame/u_dm.h"
#include "model/u_classe_encaminhamento.h"
#include "model/u_classe_receita.h"
#include "platform/core/errors.h"
#include "platform/ui/session.h"

namespace vel::esus {

TfrmESUS_XML_FA_Individual_Completa& frmESUS_XML_FA_Individual_Completa() {
  return SessionInstance<TfrmESUS_XML_FA_Individual_Completa>();
}

void RegistraExportadorAtendimentoIndividualCompletoESUS() {
  RegistraExportadorESUS("frmESUS_XML_FA_Individual_Completa",
                         []() -> TfrmESUS_XML_Base& { return frmESUS_XML_FA_Individual_Completa(); });
}

TfrmESUS_XML_FA_Individual_Completa::TfrmESUS_XML_FA_Individual_Completa(TComponent* owner)
    : TfrmESUS_XML_Atendimento(owner, "frmESUS_XML_FA_Individual_Completa",
                               ".: Exportação das \"Fichas de Atendimento Individual\" para o ESUS 3.0 ou superior em XML",
                               "Log da exportação...", "FDAI", kFichasFAI) {
  if (TColumn* n = dbgLista.ColumnByField("NFICHA")) n->Title.Caption = "Nº FA";
}

TfrmESUS_XML_FA_Individual_Completa::~TfrmESUS_XML_FA_Individual_Completa() = default;

const TTipoExportacaoESUS& TfrmESUS_XML_FA_Individual_Completa::Tipo() const {
  static const TTipoExportacaoESUS t{&dadotransporte_FAIC(),
                                     4,
                                     5,
                                     5,
                                     0,
                                     " - FAI",
                                     "_ATENDIMENTO_INDIVIDUAL.zip",
                                     "Nenhuma ficha encontrada de acordo com os filtros informados...",
                                     "Erro ao compactar o lote ",
                                     "",
                                     true,
                                     nullptr,
                                     "MEDICO_CNS"};
  return t;
}

namespace {

// A query of the current sheet (CD_UNIDADE and NFICHA) into the form's dataset.
void LeDaFichaFAIC(const std::string& sql, const Variant& ficha, TClientDataSet& destino) {
  Tdm& d = dm();
  d.cdsGet_Data.Close();
  d.cdsGet_Data.SetCommandText(sql);
  d.cdsGet_Data.Params.ParamByName("CD_UNIDADE").SetValue(d.cdsUA.FieldByName("CD_UNIDADE").Value());
  d.cdsGet_Data.Params.ParamByName("NFICHA").SetValue(ficha);
  d.cdsGet_Data.OpenSetDataTo(destino);
}

}  // namespace

void TfrmESUS_XML_FA_Individual_Completa::Registro(TNoESUS envelope) {
  // The procedures, the prescription items and the referrals: three reads a sheet.
  LeProcedimentos();
  const Variant ficha = cdsLista.FieldByName("NFICHA").Value();
  LeDaFichaFAIC(TReceita.Get_SQL(17), ficha, cdsMedicamentos);
  LeDaFichaFAIC(TEncaminhamento.Get_SQL(30), ficha, cdsGuias);
  const TLinhaAtendimentoESUS linha = Linha();
  PreencheAtendimentoIndividual(
      envelope, linha, Unidade(), PrefereCPF, ProcedimentosFAI(cdsLisProc), TLeiauteFAI::Completo, [&](TNoESUS atendimento) {
        const TLinhaAtendimentoESUS item = LinhaDataSetESUS(cdsMedicamentos);
        for (cdsMedicamentos.First(); !cdsMedicamentos.Eof(); cdsMedicamentos.Next()) {
          try {
            MedicamentoFAIC(atendimento, item, linha);
          } catch (const EConvertError& e) {
            // That line stays out; the attendance goes with the others.
            Recusa(Identificacao() + ", medicamento " + Trim(cdsMedicamentos.FieldByName("MEDICAMENTO").AsString()) + " - " +
                   e.Message());
          }
        }
        const TLinhaAtendimentoESUS guia = LinhaDataSetESUS(cdsGuias);
        for (cdsGuias.First(); !cdsGuias.Eof(); cdsGuias.Next()) EncaminhamentoFAIC(atendimento, guia, linha);
      });
}

}  // namespace vel::esus
