/*
 * Loads one referral with its care sheet, procedures and history into client datasets, and feeds
 * two reports from them: the guide, printed or exported as PDF, and the receipt. Printing, receipt
 * and PDF each begin with Carrega, which takes its key from Guia, so Guia must be set first. The
 * guide and the PDF then call Layouts, which reads the type from the loaded referral and leaves
 * the layout names in the session's shared cdsAux. The PDF path also keeps a row per unit and
 * guide through a provider set up in the constructor, which logs what it writes. The built-in
 * designs are JSON texts that apply when no stored layout replaces them.
 */
#include "documents/guides/u_dm_solicitacoes_guias.h"

#include <filesystem>
#include <vector>

#include "data/u_classe_base.h"
#include "data/u_funcoes_data.h"
#include "data/u_grava_dados.h"
#include "data/u_log_servidor.h"
#include "data/u_mensagens.h"
#include "data/utf8.h"
#include "documents/u_pdf_armazenado.h"
#include "frame/u_dm.h"
#include "frame/u_dm_velantrio.h"
#include "frame/u_mm.h"
#include "model/u_classe_enca_historico.h"
#include "model/u_classe_encaminhamento.h"
#include "model/u_classe_fichaatendimento.h"
#include "model/u_classe_tipoenca_layout.h"
#include "platform/core/datetime.h"
#include "platform/core/files.h"
#include "platform/core/settings.h"
#include "platform/db/triplet.h"
#include "platform/report/dataset_pipeline.h"
#include "platform/text/format.h"
#include "platform/ui/session.h"
#include "reports/framework/u_classe_encaminhamento_pdf.h"
#include "reports/framework/u_mm_relatorio.h"

namespace vel {

// Calls within a session share one module, so Guia, DiretoImpressora and the contents of its
// datasets carry over from one call to the next. A caller that leaves a field unset works with the
// previous caller's value.
TdmiSolicitacoesGuias& dmiSolicitacoesGuias() { return SessionInstance<TdmiSolicitacoesGuias>(); }

namespace {

// The procedures of a referral, ordered by destination and service.
constexpr const char* kProcedimentos =
    "SELECT P.ID_GUIA_ENCA, P.ID_ITEM, P.CD_SERVICO, P.OBS_SERVICO, P.CONT, P.CD_CBO, S.DE_SERVICO, S.CD_PROCED, "
    "L.LUGAR FROM ENCA_PROCED P LEFT JOIN CADSERVICO S ON S.CD_SERVICO = P.CD_SERVICO "
    "LEFT JOIN TELEFONES_UTEIS L ON L.CONT = P.CONT WHERE P.ID_GUIA_ENCA = :ID_GUIA_ENCA "
    "ORDER BY P.CONT, P.CD_SERVICO, P.ID_ITEM";

// Letter paper, 6.35 mm margins (203.2 mm of width).
constexpr std::string_view kTemplate =
    R"({"format": "velantrio-report", "version": 1, "name": "SADT", "title": "Guia de Encaminhamento",
  "page": {"paper": "Letter", "orientation": "portrait", "margins": 6.35},
  "font": {"family": "DejaVu Sans", "size": 9},
  "pipeline": "Guia",
  "bands": {
    "pageHeader": {"height": 30, "items": [
      {"type": "text", "pipeline": "Cab", "field": "NOMEFANTASIA", "x": 0, "y": 0, "width": 203, "height": 6, "align": "center", "font": {"size": 12, "bold": true}},
      {"type": "text", "pipeline": "Cab", "field": "CAB1", "x": 0, "y": 6, "width": 203, "height": 5, "align": "center"},
      {"type": "label", "text": "GUIA DE ENCAMINHAMENTO / SOLICITAÇÃO", "x": 0, "y": 13, "width": 203, "height": 7, "align": "center", "font": {"size": 13, "bold": true}},
      {"type": "text", "field": "DESCRICAO", "x": 0, "y": 20, "width": 203, "height": 6, "align": "center", "font": {"size": 11, "bold": true}},
      {"type": "line", "x": 0, "y": 28, "width": 203, "pen": {"width": 0.4}}
    ]},
    "detail": {"height": 159, "items": [
      {"type": "label", "text": "Guia Nº:", "x": 0, "y": 1, "width": 18, "height": 5, "font": {"bold": true}},
      {"type": "text", "field": "ID_GUIA_ENCA", "x": 18, "y": 1, "width": 40, "height": 5},
      {"type": "label", "text": "Data:", "x": 70, "y": 1, "width": 12, "height": 5, "font": {"bold": true}},
      {"type": "text", "field": "DT_GUIA_ENCA", "format": "dd/mm/yyyy", "x": 82, "y": 1, "width": 30, "height": 5},
      {"type": "label", "text": "Ficha:", "x": 130, "y": 1, "width": 14, "height": 5, "font": {"bold": true}},
      {"type": "text", "field": "NFICHA", "x": 144, "y": 1, "width": 30, "height": 5},
      {"type": "rect", "x": 0, "y": 8, "width": 203, "height": 6, "fill": "#E6E6E6"},
      {"type": "label", "text": "PACIENTE", "x": 1, "y": 8.5, "width": 100, "height": 5, "font": {"bold": true}},
      {"type": "label", "text": "Nome:", "x": 0, "y": 16, "width": 14, "height": 5, "font": {"bold": true}},
      {"type": "text", "field": "NOME", "x": 14, "y": 16, "width": 120, "height": 5},
      {"type": "label", "text": "Matrícula:", "x": 140, "y": 16, "width": 22, "height": 5, "font": {"bold": true}},
      {"type": "text", "field": "NMATRICULA", "x": 162, "y": 16, "width": 41, "height": 5},
      {"type": "label", "text": "Nascimento:", "x": 0, "y": 22, "width": 24, "height": 5, "font": {"bold": true}},
      {"type": "text", "field": "DATANASCIMENTO", "format": "dd/mm/yyyy", "x": 24, "y": 22, "width": 26, "height": 5},
      {"type": "label", "text": "Idade:", "x": 52, "y": 22, "width": 14, "height": 5, "font": {"bold": true}},
      {"type": "text", "field": "IDADE", "x": 66, "y": 22, "width": 50, "height": 5},
      {"type": "label", "text": "Sexo:", "x": 118, "y": 22, "width": 12, "height": 5, "font": {"bold": true}},
      {"type": "text", "field": "SEXO", "x": 130, "y": 22, "width": 8, "height": 5},
      {"type": "label", "text": "CNS:", "x": 140, "y": 22, "width": 12, "height": 5, "font": {"bold": true}},
      {"type": "text", "field": "NCARTAO", "x": 152, "y": 22, "width": 51, "height": 5},
      {"type": "label", "text": "Mãe:", "x": 0, "y": 28, "width": 12, "height": 5, "font": {"bold": true}},
      {"type": "text", "field": "MAE", "x": 12, "y": 28, "width": 122, "height": 5},
      {"type": "label", "text": "Telefone:", "x": 140, "y": 28, "width": 20, "height": 5, "font": {"bold": true}},
      {"type": "text", "field": "CELULAR", "x": 160, "y": 28, "width": 43, "height": 5},
      {"type": "label", "text": "Endereço:", "x": 0, "y": 34, "width": 20, "height": 5, "font": {"bold": true}},
      {"type": "text", "field": "ENDERECOCOMPLETO", "x": 20, "y": 34, "width": 183, "height": 5},
      {"type": "rect", "x": 0, "y": 42, "width": 203, "height": 6, "fill": "#E6E6E6"},
      {"type": "label", "text": "ENCAMINHAMENTO", "x": 1, "y": 42.5, "width": 100, "height": 5, "font": {"bold": true}},
      {"type": "label", "text": "Unidade solicitante:", "x": 0, "y": 50, "width": 38, "height": 5, "font": {"bold": true}},
      {"type": "text", "field": "NOMEFANTASIA", "x": 38, "y": 50, "width": 165, "height": 5},
      {"type": "label", "text": "Especialidade:", "x": 0, "y": 56, "width": 28, "height": 5, "font": {"bold": true}},
      {"type": "text", "field": "DE_CBO", "x": 28, "y": 56, "width": 90, "height": 5},
      {"type": "label", "text": "Destino:", "x": 120, "y": 56, "width": 17, "height": 5, "font": {"bold": true}},
      {"type": "text", "field": "LUGAR", "x": 137, "y": 56, "width": 66, "height": 5},
      {"type": "label", "text": "Situação:", "x": 0, "y": 62, "width": 20, "height": 5, "font": {"bold": true}},
      {"type": "text", "field": "DE_ENCA_STATUS", "x": 20, "y": 62, "width": 98, "height": 5},
      {"type": "label", "text": "Vaga:", "x": 120, "y": 62, "width": 12, "height": 5, "font": {"bold": true}},
      {"type": "text", "field": "DE_ENCA_TIPO_VAGA", "x": 132, "y": 62, "width": 71, "height": 5},
      {"type": "label", "text": "Endereço do destino:", "x": 0, "y": 68, "width": 40, "height": 5, "font": {"bold": true}},
      {"type": "text", "field": "ENDERECO_ENTIDADE", "x": 40, "y": 68, "width": 80, "height": 5},
      {"type": "text", "field": "NUMERO_ENTIDADE", "x": 120, "y": 68, "width": 14, "height": 5},
      {"type": "text", "field": "BAIRRO_ENTIDADE", "x": 134, "y": 68, "width": 34, "height": 5},
      {"type": "text", "field": "MUNICIPIO_ENTIDADE", "x": 168, "y": 68, "width": 35, "height": 5},
      {"type": "label", "text": "Hipótese diagnóstica:", "x": 0, "y": 74, "width": 42, "height": 5, "font": {"bold": true}},
      {"type": "memo", "field": "HIPOTESE", "x": 42, "y": 74, "width": 128, "height": 5, "stretch": true},
      {"type": "label", "text": "CID:", "x": 172, "y": 74, "width": 10, "height": 5, "font": {"bold": true}},
      {"type": "text", "field": "CD_CID", "x": 182, "y": 74, "width": 21, "height": 5},
      {"type": "label", "text": "Resumo clínico:", "x": 0, "y": 81, "width": 42, "height": 5, "font": {"bold": true}},
      {"type": "memo", "field": "RESUMO", "x": 42, "y": 81, "width": 161, "height": 5, "stretch": true},
      {"type": "label", "text": "Solicitação:", "x": 0, "y": 88, "width": 42, "height": 5, "font": {"bold": true}},
      {"type": "memo", "field": "SOLICITACAO", "x": 42, "y": 88, "width": 161, "height": 5, "stretch": true},
      {"type": "label", "text": "Queixa e duração:", "x": 0, "y": 95, "width": 42, "height": 5, "font": {"bold": true}},
      {"type": "memo", "field": "QUEIXA", "x": 42, "y": 95, "width": 161, "height": 5, "stretch": true},
      {"type": "label", "text": "Exames realizados:", "x": 0, "y": 102, "width": 42, "height": 5, "font": {"bold": true}},
      {"type": "memo", "field": "EXAMES_REALIZADOS", "x": 42, "y": 102, "width": 161, "height": 5, "stretch": true},
      {"type": "label", "text": "Exames complem.:", "x": 0, "y": 109, "width": 42, "height": 5, "font": {"bold": true}},
      {"type": "memo", "field": "EXAMES_COMPLEMENTARES", "x": 42, "y": 109, "width": 161, "height": 5, "stretch": true},
      {"type": "label", "text": "Conduta:", "x": 0, "y": 116, "width": 42, "height": 5, "font": {"bold": true}},
      {"type": "memo", "field": "CONDUTA", "x": 42, "y": 116, "width": 161, "height": 5, "stretch": true},
      {"type": "label", "text": "Justificativa:", "x": 0, "y": 123, "width": 42, "height": 5, "font": {"bold": true}},
      {"type": "memo", "field": "JUSTIFICATIVA", "x": 42, "y": 123, "width": 161, "height": 5, "stretch": true},
      {"type": "label", "text": "Código de consulta:", "x": 0, "y": 130, "width": 40, "height": 5, "font": {"bold": true}},
      {"type": "text", "field": "CHAVE_WEB", "x": 40, "y": 130, "width": 163, "height": 5},
      {"type": "subreport", "name": "subProcedimentos", "pipeline": "Procedimentos",
       "masterKey": "ID_GUIA_ENCA", "detailKey": "ID_GUIA_ENCA", "x": 0, "y": 137, "width": 203,
       "bands": {
         "title": {"height": 13, "items": [
           {"type": "rect", "x": 0, "y": 1, "width": 203, "height": 6, "fill": "#E6E6E6"},
           {"type": "label", "text": "PROCEDIMENTOS SOLICITADOS", "x": 1, "y": 1.5, "width": 120, "height": 5, "font": {"bold": true}},
           {"type": "label", "text": "Código", "x": 0, "y": 8, "width": 28, "height": 5, "font": {"bold": true}},
           {"type": "label", "text": "Procedimento", "x": 28, "y": 8, "width": 100, "height": 5, "font": {"bold": true}},
           {"type": "label", "text": "Observação", "x": 130, "y": 8, "width": 73, "height": 5, "font": {"bold": true}}
         ]},
         "detail": {"height": 5, "items": [
           {"type": "text", "field": "CD_PROCED", "x": 0, "y": 0, "width": 28, "height": 5},
           {"type": "text", "field": "DE_SERVICO", "x": 28, "y": 0, "width": 100, "height": 5},
           {"type": "memo", "field": "OBS_SERVICO", "x": 130, "y": 0, "width": 73, "height": 5, "stretch": true}
         ]}
       }}
    ]},
    "pageFooter": {"height": 30, "items": [
      {"type": "line", "x": 51, "y": 8, "width": 101, "pen": {"width": 0.3}},
      {"type": "text", "field": "MEDICO", "x": 0, "y": 10, "width": 203, "height": 5, "align": "center", "font": {"bold": true}},
      {"type": "text", "field": "MEDICO_CONSELHO", "x": 51, "y": 15, "width": 48, "height": 5, "align": "right"},
      {"type": "text", "field": "MEDICO_REGISTRO", "x": 101, "y": 15, "width": 26, "height": 5},
      {"type": "text", "field": "MEDICO_CONSELHO_UF", "x": 127, "y": 15, "width": 20, "height": 5},
      {"type": "label", "text": "Profissional solicitante", "x": 0, "y": 20, "width": 203, "height": 5, "align": "center"},
      {"type": "system", "var": "printDateTime", "text": "Impresso em ", "x": 0, "y": 25, "width": 100, "height": 4, "font": {"size": 7}},
      {"type": "system", "var": "pageNofM", "x": 143, "y": 25, "width": 60, "height": 4, "align": "right", "font": {"size": 7}}
    ]}
  }
})";

// The receipt the patient takes: the referral, its destination and where and when it
// was scheduled. Half a letter page.
constexpr std::string_view kComprovante =
    R"({"format": "velantrio-report", "version": 1, "name": "SADT", "title": "Comprovante de Encaminhamento",
  "page": {"paper": "Letter", "orientation": "portrait", "margins": 6.35},
  "font": {"family": "DejaVu Sans", "size": 9},
  "pipeline": "Guia",
  "bands": {
    "pageHeader": {"height": 24, "items": [
      {"type": "text", "pipeline": "Cab", "field": "NOMEFANTASIA", "x": 0, "y": 0, "width": 203, "height": 6, "align": "center", "font": {"size": 12, "bold": true}},
      {"type": "text", "pipeline": "Cab", "field": "CAB1", "x": 0, "y": 6, "width": 203, "height": 5, "align": "center"},
      {"type": "label", "text": "COMPROVANTE DE ENCAMINHAMENTO / SOLICITAÇÃO", "x": 0, "y": 13, "width": 203, "height": 7, "align": "center", "font": {"size": 12, "bold": true}},
      {"type": "line", "x": 0, "y": 22, "width": 203, "pen": {"width": 0.4}}
    ]},
    "detail": {"height": 84, "items": [
      {"type": "label", "text": "Guia Nº:", "x": 0, "y": 1, "width": 18, "height": 5, "font": {"bold": true}},
      {"type": "text", "field": "ID_GUIA_ENCA", "x": 18, "y": 1, "width": 40, "height": 5},
      {"type": "label", "text": "Data:", "x": 70, "y": 1, "width": 12, "height": 5, "font": {"bold": true}},
      {"type": "text", "field": "DT_GUIA_ENCA", "format": "dd/mm/yyyy", "x": 82, "y": 1, "width": 30, "height": 5},
      {"type": "label", "text": "Tipo:", "x": 0, "y": 7, "width": 12, "height": 5, "font": {"bold": true}},
      {"type": "text", "field": "DESCRICAO", "x": 12, "y": 7, "width": 191, "height": 5},
      {"type": "label", "text": "Paciente:", "x": 0, "y": 13, "width": 20, "height": 5, "font": {"bold": true}},
      {"type": "text", "field": "NOME", "x": 20, "y": 13, "width": 118, "height": 5},
      {"type": "label", "text": "CNS:", "x": 140, "y": 13, "width": 12, "height": 5, "font": {"bold": true}},
      {"type": "text", "field": "NCARTAO", "x": 152, "y": 13, "width": 51, "height": 5},
      {"type": "label", "text": "Nascimento:", "x": 0, "y": 19, "width": 24, "height": 5, "font": {"bold": true}},
      {"type": "text", "field": "DATANASCIMENTO", "format": "dd/mm/yyyy", "x": 24, "y": 19, "width": 26, "height": 5},
      {"type": "label", "text": "Idade:", "x": 52, "y": 19, "width": 14, "height": 5, "font": {"bold": true}},
      {"type": "text", "field": "IDADE", "x": 66, "y": 19, "width": 80, "height": 5},
      {"type": "label", "text": "Destino:", "x": 0, "y": 25, "width": 17, "height": 5, "font": {"bold": true}},
      {"type": "text", "field": "LUGAR", "x": 17, "y": 25, "width": 186, "height": 5},
      {"type": "rect", "x": 0, "y": 32, "width": 203, "height": 6, "fill": "#E6E6E6"},
      {"type": "label", "text": "AGENDAMENTO", "x": 1, "y": 32.5, "width": 100, "height": 5, "font": {"bold": true}},
      {"type": "label", "text": "Data:", "x": 0, "y": 40, "width": 12, "height": 5, "font": {"bold": true}},
      {"type": "text", "field": "DATA_AGENDADA", "format": "dd/mm/yyyy", "x": 12, "y": 40, "width": 30, "height": 5},
      {"type": "label", "text": "Hora:", "x": 50, "y": 40, "width": 12, "height": 5, "font": {"bold": true}},
      {"type": "text", "field": "HORA_AGENDADA", "format": "hh:nn", "x": 62, "y": 40, "width": 20, "height": 5},
      {"type": "label", "text": "Profissional:", "x": 90, "y": 40, "width": 26, "height": 5, "font": {"bold": true}},
      {"type": "text", "field": "MEDICO_AGENDADO", "x": 116, "y": 40, "width": 87, "height": 5},
      {"type": "label", "text": "Situação:", "x": 0, "y": 46, "width": 20, "height": 5, "font": {"bold": true}},
      {"type": "text", "field": "DE_ENCA_STATUS", "x": 20, "y": 46, "width": 98, "height": 5},
      {"type": "label", "text": "Código de consulta:", "x": 0, "y": 53, "width": 40, "height": 5, "font": {"bold": true}},
      {"type": "text", "field": "CHAVE_WEB", "x": 40, "y": 53, "width": 163, "height": 5},
      {"type": "label", "text": "Mãe:", "x": 0, "y": 59, "width": 12, "height": 5, "font": {"bold": true}},
      {"type": "text", "field": "MAE", "x": 12, "y": 59, "width": 191, "height": 5},
      {"type": "label", "text": "Endereço:", "x": 0, "y": 65, "width": 20, "height": 5, "font": {"bold": true}},
      {"type": "text", "field": "ENDERECOCOMPLETO", "x": 20, "y": 65, "width": 183, "height": 5},
      {"type": "label", "text": "Endereço do destino:", "x": 0, "y": 71, "width": 40, "height": 5, "font": {"bold": true}},
      {"type": "text", "field": "ENDERECO_ENTIDADE", "x": 40, "y": 71, "width": 80, "height": 5},
      {"type": "text", "field": "NUMERO_ENTIDADE", "x": 120, "y": 71, "width": 14, "height": 5},
      {"type": "text", "field": "BAIRRO_ENTIDADE", "x": 134, "y": 71, "width": 69, "height": 5},
      {"type": "label", "text": "Solicitante:", "x": 0, "y": 77, "width": 24, "height": 5, "font": {"bold": true}},
      {"type": "text", "field": "MEDICO", "x": 24, "y": 77, "width": 110, "height": 5},
      {"type": "text", "field": "MEDICO_CONSELHO", "x": 136, "y": 77, "width": 20, "height": 5},
      {"type": "text", "field": "MEDICO_REGISTRO", "x": 156, "y": 77, "width": 30, "height": 5},
      {"type": "text", "field": "MEDICO_CONSELHO_UF", "x": 186, "y": 77, "width": 17, "height": 5}
    ]},
    "pageFooter": {"height": 8, "items": [
      {"type": "system", "var": "printDateTime", "text": "Impresso em ", "x": 0, "y": 2, "width": 100, "height": 4, "font": {"size": 7}}
    ]}
  }
})";

}  // namespace

// The view points at a string literal, so it stays valid for the whole run and needs no module
// instance.
std::string_view TdmiSolicitacoesGuias::TemplateGuia() { return kTemplate; }

// Pipelines, built-in designs and dataset handlers are wired here once and serve the module's
// whole life; later calls only reopen datasets and swap templates. The pipelines keep to the same
// dataset objects, which is why Carrega refills these objects rather than replacing them.
TdmiSolicitacoesGuias::TdmiSolicitacoesGuias(TComponent* owner) : TDataModule(owner, "dmiSolicitacoesGuias") {
  ppGuia_ = std::make_unique<report::DataSetPipeline>("Guia", cdsEnc);
  // Second name over the same dataset as "Guia": a layout may bind the referral under either name
  // and gets the same row.
  ppSADT_ = std::make_unique<report::DataSetPipeline>("SADT", cdsEnc);
  ppFA_ = std::make_unique<report::DataSetPipeline>("FA", cdsFicAte);
  ppProc_ = std::make_unique<report::DataSetPipeline>("Procedimentos", cdsProEnc);
  ppHist_ = std::make_unique<report::DataSetPipeline>("Historico", cdsEncHis);
  // This dataset belongs to the session's main data module, not to this one. Carrega does not load
  // it; the header shows whatever working unit is current there.
  ppCab_ = std::make_unique<report::DataSetPipeline>("Cab", dm().cdsUA);
  // Both reports get all six pipelines, twelve registrations in all, so a design for either one
  // can bind any of the names. A new pipeline needs its member, its place in this list and its
  // name in the destructor's list.
  for (auto* p : {ppGuia_.get(), ppSADT_.get(), ppFA_.get(), ppProc_.get(), ppHist_.get(), ppCab_.get()})
    for (TReport* r : {&SADT, &Comprovante}) r->AddPipeline(*p);
  // Registers the design that CarregaTemplateOriginal goes back to. Imprimir and GerarPDF rely on
  // it before they load each named layout.
  SADT.SetTemplateOriginal(kTemplate);
  Comprovante.SetTemplateOriginal(kComprovante);

  // The fields and web key of the shared referral dataset: printed codes keep their value.
  cdsEnc.BeforeOpen = [](TDataSet& ds) { CamposEncaminhamento(ds); };
  cdsEnc.OnCalcFields = [](TDataSet& ds) { CalculaEncaminhamento(ds); };
  // cdsEnc is left out because it has its own field setup above; adding it to this list would
  // overwrite that handler.
  for (TClientDataSet* c : {&cdsFicAte, &cdsProEnc, &cdsEncHis})
    c->BeforeOpen = [](TDataSet& ds) { TClasse_Base::AddFields(ds); };

  // Query, provider and client dataset are chained so that edits to cdsEncPDF can be written back.
  // poAllowCommandText is needed because GerarPDF sets its SQL on the client side, which a
  // provider otherwise refuses. With upWhereKeyOnly an update finds its row by the key fields
  // alone and does not compare old values, so a change made meanwhile by another user does not
  // stop the save.
  LinkTriplet(sqlEncPDF, dspEncPDF, &cdsEncPDF, dm().Conexao, poPropagateChanges | poAllowCommandText | poQuoteIdentifiers,
              upWhereKeyOnly);
  // Names the table for the generated INSERT and UPDATE statements, so they do not depend on what
  // the provider would work out from the SELECT text.
  dspEncPDF.OnGetTableName = [](TDataSetProvider&, TClientDataSet&, std::string& t) { t = "ENCAMINHAMENTO_PDF"; };
  // The flags go onto the delta before each row is written, since the provider builds its WHERE
  // clause from the fields marked as key. The last argument is left untouched, so the provider
  // still performs the update itself.
  dspEncPDF.BeforeUpdateRecord = [](TDataSetProvider&, TClientDataSet&, TClientDataSet& delta, TUpdateKind, bool&) {
    TEncaminhamento_pdf.SetProviderFlags(delta);
  };
  // Runs once the row has been written. The kind tells the log whether it was an insert or an
  // update, and the delta carries the changed values.
  dspEncPDF.AfterUpdateRecord = [](TDataSetProvider&, TClientDataSet&, TClientDataSet& delta, TUpdateKind kind) {
    dm().Log(uMM().US_LOGIN, "ENCAMINHAMENTO_PDF", delta, kind);
  };
  cdsEncPDF.BeforeOpen = [](TDataSet& ds) { TClasse_Base::AddFields(ds); };
}

// The destructor body runs before any member is destroyed. The pipelines are declared after the
// reports and so are destroyed first; taking them off here means that neither report still lists a
// pipeline that is gone. The names must match those given in the constructor.
TdmiSolicitacoesGuias::~TdmiSolicitacoesGuias() {
  for (const char* n : {"Guia", "SADT", "FA", "Procedimentos", "Historico", "Cab"})
    for (TReport* r : {&SADT, &Comprovante}) r->RemovePipeline(n);
}

// The referral, the sheet it came from (of the working unit), its procedures and
// its history.
void TdmiSolicitacoesGuias::Carrega(int Chave) {
  Tdm& d = dm();
  // Runs one query through the session's shared cdsGet_Data and hands the result to cds. The
  // shared dataset is closed before its SQL changes and again after the copy, so nothing stays
  // open in it for the next user. The ficha flag selects the parameters: unit and sheet number for
  // the care sheet, the referral number for the other three queries.
  auto abre = [&](TClientDataSet& cds, const std::string& sql, bool ficha) {
    d.cdsGet_Data.Close();
    d.cdsGet_Data.SetCommandText(sql);
    if (ficha) {
      // The sheet the referral was issued on, at its own unit (another unit's sheet
      // of the same number is another patient's).
      TField* u = cdsEnc.Active() && !cdsEnc.IsEmpty() ? cdsEnc.FindField("CD_UNIDADE") : nullptr;
      // The referral's own unit is used only for a real key with a loaded row and a unit filled
      // in; otherwise the working unit stands in. For example, with the working unit 1 and a
      // referral issued at unit 3, the sheet is sought at unit 3; with Chave 0 it is sought at
      // unit 1.
      d.cdsGet_Data.Params.ParamByName("CD_UNIDADE")
          .SetValue(Chave != 0 && u && !u->IsNull() ? u->Value() : d.cdsUA.FieldByName("CD_UNIDADE").Value());
      TField* n = cdsEnc.FindField("NFICHA");
      // Falls back to sheet number 0 when the key is 0, the referral was not found, or it has no
      // sheet. The query still runs then, so cdsFicAte is opened with its fields in each case.
      d.cdsGet_Data.Params.ParamByName("NFICHA").SetAsInteger(
          Chave == 0 || cdsEnc.IsEmpty() || !n || n->IsNull() ? 0 : n->AsInteger());
    } else {
      d.cdsGet_Data.Params.ParamByName("ID_GUIA_ENCA").SetAsInteger(Chave);
    }
    cds.Close();
    d.cdsGet_Data.OpenSetDataTo(cds);
    d.cdsGet_Data.Close();
  };
  // The referral has to come first: the care sheet query below takes its unit and number from the
  // row loaded here. The procedures and the history depend on Chave alone.
  abre(cdsEnc, TEncaminhamento.Get_SQL(12), false);
  abre(cdsFicAte, TFichaatendimento.Get_SQL(2), true);
  abre(cdsProEnc, kProcedimentos, false);
  abre(cdsEncHis, TEnca_historico.Get_SQL(3), false);
}

// Needs cdsEnc open on the referral, since the type code comes from that row. On true, cdsAux is
// left open on the layouts for the caller to read and then close, as both callers do.
bool TdmiSolicitacoesGuias::Layouts() {
  Tdm& d = dm();
  d.cdsGet_Data.Close();
  // The order by name decides both the sequence of printed documents and which layout the PDF
  // uses. With layouts "A" and "B", Imprimir prints A and then B, while GerarPDF takes A.
  d.cdsGet_Data.SetCommandText(TTipoenca_layout.Get_SQL(2) + " ORDER BY L.LAYOUT");
  d.cdsGet_Data.Params.ParamByName("CD_ENCAM").SetAsString(cdsEnc.FieldByName("CD_ENCAM").AsString());
  d.cdsAux.Close();
  d.cdsGet_Data.OpenSetDataTo(d.cdsAux);
  d.cdsGet_Data.Close();
  if (!d.cdsAux.IsEmpty()) return true;
  Mensagem("Não foi configurado um modelo de impressão para o tipo de encaminhamento: " +
               cdsEnc.FieldByName("DESCRICAO").AsString() +
               "\r\rConfigure em Guias de Encaminhamento e Solicitações>Tipos de Encaminhamento\r\rEssa guia não será "
               "impressa!",
           2);
  return false;
}

// Loads, checks and prints in that order. A missing guide or a type without layouts ends the call
// after a message, before the report is touched. The same print name goes with each of the
// documents.
void TdmiSolicitacoesGuias::Imprimir(const std::string& Impressao) {
  Carrega(Guia);
  if (cdsEnc.IsEmpty()) {
    Mensagem("Guia " + std::to_string(Guia) + " não encontrada!", 1);
    return;
  }
  if (!Layouts()) return;
  Tdm& d = dm();
  // One document per layout of the type, in their order.
  std::vector<std::string> nomes;
  // The names are copied out and the shared cdsAux is closed before the first print, so the loop
  // below does not depend on that dataset staying open or keeping its position while reports run.
  for (d.cdsAux.First(); !d.cdsAux.Eof(); d.cdsAux.Next()) nomes.push_back(d.cdsAux.FieldByName("LAYOUT").AsString());
  d.cdsAux.Close();
  for (const std::string& nome : nomes) {
    // Going back to the built-in design on each pass keeps one layout from leaking into the next.
    // If "A" is stored and "B" is not, the second document comes out in the built-in design and
    // not as a second copy of A.
    SADT.CarregaTemplateOriginal();
    CarregaLayoutRelatorio(SADT, nome);
    // Set again before each print, after the layout is loaded, so the caller's choice is what
    // counts at the moment of printing.
    SADT.DeviceType = DiretoImpressora ? "Printer" : "Screen";
    ImprimeRelatorio(Impressao, SADT);
  }
  for (TClientDataSet* c : {&cdsEnc, &cdsProEnc, &cdsEncHis, &cdsFicAte}) c->Close();
}

// Does not call Layouts: the receipt is independent of the referral's type, so it also prints for
// a type that has no guide layout configured.
void TdmiSolicitacoesGuias::Imprime_Comprovante() {
  Carrega(Guia);
  if (cdsEnc.IsEmpty()) {
    Mensagem("Guia " + std::to_string(Guia) + " não encontrada!", 1);
    return;
  }
  // The default receipt of "GUIAS_COMP"; without a design of its own, the built-in one.
  Comprovante.LoadTemplate(kComprovante);
  // Has to follow the built-in template, which it replaces only when a default layout is stored.
  // In the opposite order the built-in design would win every time.
  CarregaLayoutPadrao(Comprovante, "GUIAS_COMP");
  Comprovante.DeviceType = DiretoImpressora ? "Printer" : "Screen";
  ImprimeRelatorio("rpt_comprovante_solicitacao", Comprovante);
}

// Guia is neither read nor changed here, so the layout manager can be opened without a guide
// number. Both reports go back to their built-in designs, which clears whatever layout an earlier
// print in the session left in them.
void TdmiSolicitacoesGuias::CarregarCampos() {
  Carrega(0);
  SADT.CarregaTemplateOriginal();
  Comprovante.CarregaTemplateOriginal();
}

// Goes through the same load and layout checks as Imprimir, then looks up the stored row before
// rendering anything, because that row decides whether a new PDF may be made. Arquivo is assigned
// only on the two paths that return true.
bool TdmiSolicitacoesGuias::GerarPDF(std::string& Arquivo) {
  Carrega(Guia);
  const std::string chave = std::to_string(Guia);
  if (cdsEnc.IsEmpty()) {
    Mensagem("Guia " + chave + " não encontrada!", 1);
    return false;
  }
  if (!Layouts()) return false;
  // Reads the row on which Layouts left cdsAux, the first by name, and keeps a copy because the
  // dataset is closed on the next line.
  const std::string layout = dm().cdsAux.FieldByName("LAYOUT").AsString();
  dm().cdsAux.Close();
  // This one value serves as query parameter, as part of the file name and as key of a new row, so
  // the three agree. It is the working unit, not the unit that issued the referral.
  const std::string unidade = dm().cdsUA.FieldByName("CD_UNIDADE").AsString();
  TClientDataSet& pdf = cdsEncPDF;
  pdf.Close();
  pdf.SetCommandText(TEncaminhamento_pdf.Get_SQL(2));
  pdf.Params.ParamByName("ID_GUIA_ENCA").SetAsInteger(Guia);
  pdf.Params.ParamByName("CD_UNIDADE").SetAsString(unidade);
  pdf.Open();
  const std::filesystem::path pasta(PastaPdfArmazenados());
  // Guide 501 printed at unit 3 becomes ENCAMINHA_3-501.pdf. The name depends on nothing else, so
  // a further print of an unsigned guide goes to the same file, and two units keep separate files
  // for the same guide number.
  const std::filesystem::path arquivo = pasta / ("ENCAMINHA_" + unidade + "-" + chave + ".pdf");
  // A signed guide stays as it was signed: a new print would lose the signature
  // that its protocol stands for.
  if (!pdf.IsEmpty() && (!Trim(pdf.FieldByName("PDF_CERTIFICADO").AsString()).empty() ||
                         !Trim(pdf.FieldByName("CD_PROTOCOLO").AsString()).empty())) {
    // The path is worked out from unit and guide number, not read from the row. Neither the report
    // nor the row is touched on this path.
    Arquivo = arquivo.string();
    return true;
  }
  // Stays empty if any step in the block below throws, so the single check after it covers a
  // layout, folder, export or read failure, and an empty file as well.
  std::string bytes;
  try {
    SADT.CarregaTemplateOriginal();
    CarregaLayoutRelatorio(SADT, layout);
    // Creates missing parent folders too and does nothing when the folder exists. A real failure
    // throws and is caught below.
    std::filesystem::create_directories(pasta);
    SADT.ExportPdf(arquivo.string(),
                   {"Guia de Encaminhamento", Settings::Process().Get("Relatorios", "AutorPdf", "Velantrio"), {}});
    // The content is read back from the exported file, so the row stores the same bytes as the
    // file on disk.
    bytes = ReadFile(arquivo.string());
  } catch (const std::exception& e) {
    // The technical cause goes only to the server log; the user gets the general message below.
    LogServidor("PDF da guia " + chave + ": " + e.what());
  }
  if (bytes.empty()) {
    Mensagem("Não foi possível gerar o PDF da guia " + chave + "!", 1);
    return false;
  }
  // The key fields are filled only for a new row. An existing row reaches this point only when it
  // carries neither a certified PDF nor a protocol, and it is edited in place, so printing again
  // does not add a second row.
  if (pdf.IsEmpty()) {
    pdf.Append();
    pdf.FieldByName("CD_UNIDADE").SetAsString(unidade);
    pdf.FieldByName("ID_GUIA_ENCA").SetAsInteger(Guia);
  } else {
    pdf.Edit();
  }
  // The dataset must already be in insert or edit state here, which the branch above ensures.
  PostaPdfArmazenado(pdf, bytes);
  // A failed save is told by the save; the PDF is then not reported as stored.
  if (GravaDados({&pdf}) != 0) return false;
  // Assigned last, so a caller sees a new name only after both the file and its row have been
  // saved.
  Arquivo = arquivo.string();
  return true;
}

}  // namespace vel
