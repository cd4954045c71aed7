/*
 * Exports individual attendance sheets in the complete layout, adding prescription items and
 * referrals to what the simplified one sends. PreparaExportacao must run before Registro: it loads
 * the period's procedures, medicines and referrals into three datasets and indexes their records
 * by sheet number. Registro then looks up the current sheet in those indexes and passes a callback
 * to the shared mapping, which calls it at the point where the extra items belong.
 */
#include "esus/export/atendimento_individual_completo/f_esus_xml_fa_individual_completa.h"

#include "data/u_funcoes_data.h"
#include "data/utf8.h"
#include "esus/export/atendimento_individual/f_esus_xml_fa_individual.h"
#include "esus/export/atendimento_individual/u_pesquisa_fai.h"
#include "esus/export/atendimento_individual_completo/u_itens_faic.h"
#include "esus/export/u_dadotransporte.h"
#include "esus/export/u_plano_esus.h"
#include "frame/u_dm.h"
#include "model/u_classe_encaminhamento.h"
#include "model/u_classe_procedesus.h"
#include "model/u_classe_receita.h"
#include "platform/core/errors.h"
#include "platform/ui/session.h"

namespace vel::esus {

TfrmESUS_XML_FA_Individual_Completa& frmESUS_XML_FA_Individual_Completa() {
  return SessionInstance<TfrmESUS_XML_FA_Individual_Completa>();
}

void RegistraExportadorAtendimentoIndividualCompletoESUS() {
  // Registering creates no window; the session's instance is asked for when the function is
  // called.
  RegistraExportadorESUS("frmESUS_XML_FA_Individual_Completa",
                         []() -> TfrmESUS_XML_Base& { return frmESUS_XML_FA_Individual_Completa(); });
}

TfrmESUS_XML_FA_Individual_Completa::TfrmESUS_XML_FA_Individual_Completa(TComponent* owner)
    : TfrmESUS_XML_Atendimento(owner, "frmESUS_XML_FA_Individual_Completa",
                               ".: Exportação das \"Fichas de Atendimento Individual\" para o ESUS 3.0 ou superior em XML",
                               "Log da exportação...", "FDAI", kFichasFAI) {
  // The column is looked up first, so a grid without NFICHA is simply left as it is.
  if (TColumn* n = dbgLista.ColumnByField("NFICHA")) n->Title.Caption = "Nº FA";
}

TfrmESUS_XML_FA_Individual_Completa::~TfrmESUS_XML_FA_Individual_Completa() = default;

const TTipoExportacaoESUS& TfrmESUS_XML_FA_Individual_Completa::Tipo() const {
  // Initialised on the first call and then reused, which also keeps the returned reference valid
  // after the method ends.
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

// The rows of the unit's sheets dated de to ate into destino, through the session's
// shared query; then each sheet's rows, in the order read.
TItensPorFichaESUS LeDoPeriodoFAIC(const std::string& sql, TDateTime de, TDateTime ate, TClientDataSet& destino) {
  Tdm& d = dm();
  // The query object is shared by the session, so it is closed before its text and parameters are
  // replaced. The rows end up in destino, which leaves it free for the next of the three reads.
  d.cdsGet_Data.Close();
  d.cdsGet_Data.SetCommandText(sql);
  d.cdsGet_Data.Params.ParamByName("CD_UNIDADE").SetValue(d.cdsUA.FieldByName("CD_UNIDADE").Value());
  d.cdsGet_Data.Params.ParamByName("DATA_INICIAL").SetValue(DataParam(de));
  d.cdsGet_Data.Params.ParamByName("DATA_FINAL").SetValue(DataParam(ate));
  d.cdsGet_Data.OpenSetDataTo(destino);
  TItensPorFichaESUS r;
  TField& ficha = destino.FieldByName("NFICHA");
  // What is stored is the record's position, not its data: records 0 and 2 of sheet 15 give r[15]
  // = {0, 2}. Reloading or reordering destino afterwards would make these positions wrong.
  for (int i = 0; i < destino.RecordCount(); ++i) destino.WithRecord(i, [&] { r[ficha.AsInteger()].push_back(i); });
  return r;
}

const std::vector<int>& DaFichaFAIC(const TItensPorFichaESUS& itens, int ficha) {
  // A shared empty list lets a sheet without items return a reference like the others, and find,
  // unlike operator[], adds no entry to the map.
  static const std::vector<int> nenhum;
  const auto i = itens.find(ficha);
  return i == itens.end() ? nenhum : i->second;
}

}  // namespace

void TfrmESUS_XML_FA_Individual_Completa::PreparaExportacao() {
  // The procedures, the prescription items and the referrals of the period the rows
  // to send cover: one read each, not three a sheet.
  TDateTime de = 0, ate = 0;
  for (int i = 0; i < cdsLista.RecordCount(); ++i)
    cdsLista.WithRecord(i, [&] {
      // This return leaves only the lambda, so the loop goes on with the next row. Excluded and
      // undated rows do not widen the period.
      if (cdsLista.FieldByName("EXCLUIR").AsString() == "S" || cdsLista.FieldByName("DATA").IsNull()) return;
      const TDateTime d = DateOf(cdsLista.FieldByName("DATA").AsDateTime());
      // Zero in de means that no date has been seen yet. Days 10, 3 and 7 end with de at 3 and ate
      // at 10. If no row counts, both stay 0 and the reads are still made.
      if (de == 0 || d < de) de = d;
      if (d > ate) ate = d;
    });
  // Each index belongs to the dataset filled in the same call, so the pairs must not be mixed. The
  // reads cover the whole period, and records of sheets that are not exported are just never
  // looked up.
  procedimentos_ = LeDoPeriodoFAIC(TProcedesus.Get_SQL(3), de, ate, cdsLisProc);
  medicamentos_ = LeDoPeriodoFAIC(TReceita.Get_SQL(20), de, ate, cdsMedicamentos);
  guias_ = LeDoPeriodoFAIC(TEncaminhamento.Get_SQL(31), de, ate, cdsGuias);
}

void TfrmESUS_XML_FA_Individual_Completa::Registro(TNoESUS envelope) {
  // The sheet is the current record of cdsLista, so the caller has to position it first.
  const int ficha = cdsLista.FieldByName("NFICHA").AsInteger();
  std::vector<TProcedimentoFAI> procedimentos;
  for (int i : DaFichaFAIC(procedimentos_, ficha))
    cdsLisProc.WithRecord(i, [&] {
      procedimentos.push_back({cdsLisProc.FieldByName("CD_PROCED").AsString(),
                               cdsLisProc.FieldByName("FLG_SOLICITADO").AsString() == "S",
                               cdsLisProc.FieldByName("FLG_AVALIADO").AsString() == "S"});
    });
  const TLinhaAtendimentoESUS linha = Linha();
  // The callback captures local variables by reference, which holds because the mapping calls it
  // before returning and does not keep it.
  PreencheAtendimentoIndividual(
      envelope, linha, Unidade(), PrefereCPF, procedimentos, TLeiauteFAI::Completo, [&](TNoESUS atendimento) {
        // Made once, outside the loop: the loop relies on it reading whichever record WithRecord
        // has made current.
        const TLinhaAtendimentoESUS item = LinhaDataSetESUS(cdsMedicamentos);
        for (int i : DaFichaFAIC(medicamentos_, ficha))
          cdsMedicamentos.WithRecord(i, [&] {
            // The try sits inside the loop so that a conversion error costs one medicine and not
            // those after it. Other exception types are not caught here and leave Registro.
            try {
              MedicamentoFAIC(atendimento, item, linha);
            } catch (const EConvertError& e) {
              // That line stays out; the attendance goes with the others.
              Recusa(Identificacao() + ", medicamento " + Trim(cdsMedicamentos.FieldByName("MEDICAMENTO").AsString()) +
                     " - " + e.Message());
            }
          });
        const TLinhaAtendimentoESUS guia = LinhaDataSetESUS(cdsGuias);
        // Referrals follow the medicines in the written order. There is no catch around them, so
        // an exception here ends Registro for the whole sheet.
        for (int i : DaFichaFAIC(guias_, ficha))
          cdsGuias.WithRecord(i, [&] { EncaminhamentoFAIC(atendimento, guia, linha); });
      });
}

}  // namespace vel::esus
