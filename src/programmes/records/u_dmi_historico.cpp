/*
 * Prints two PDFs for one patient, the encounter history and the register sheet, into the
 * session's cache folder. A caller sets Paciente (and, for the history, Especialidade and
 * Primeiras) and calls a print method, which checks the number, loads the stored or built-in
 * layout, fills the datasets and ends in Exporta. The report pipelines are tied to those datasets
 * once, in the constructor, so a print only has to refill them. Event handlers on the laboratory
 * request set keep its results in step with the current row.
 */
#include "programmes/records/u_dmi_historico.h"

#include "data/u_classe_base.h"
#include "data/u_funcoes_data.h"
#include "data/utf8.h"
#include "frame/u_cliente.h"
#include "frame/u_dm.h"
#include "frame/u_sessao_atual.h"
#include "model/u_classe_cadsocial.h"
#include "model/u_classe_agenda.h"
#include "model/u_classe_cidficha.h"
#include "model/u_classe_dadosmunicipios.h"
#include "model/u_classe_ex_req_exames.h"
#include "model/u_classe_ex_req_resul.h"
#include "model/u_classe_ex_requisicao.h"
#include "model/u_classe_exames_realizados.h"
#include "model/u_classe_fichaatendimento.h"
#include "model/u_classe_fichaatendimento_customizado.h"
#include "model/u_classe_procedficha.h"
#include "model/u_classe_producao.h"
#include "patients/prints/f_ficha_cadastral.h"
#include "platform/core/datetime.h"
#include "platform/core/errors.h"
#include "platform/crypto/certificado.h"
#include "platform/text/format.h"
#include "platform/ui/session.h"
#include "reports/framework/u_mm_relatorio.h"

namespace vel {

// The print methods take no arguments: they read Paciente, Especialidade and Primeiras from the
// object returned here, so those fields must be set on it before the call.
TdmiHistorico& dmiHistorico() { return SessionInstance<TdmiHistorico>(); }

namespace {

// The history as built in: one block per encounter, its triage and notes, then its
// evolutions. Custom paper 215.9 x 220 mm; the printer font is a monospace one.
constexpr const char* kModeloHistorico = R"({"format": "velantrio-report", "version": 1, "name": "repHistorico",
  "title": "Prontuário do Paciente",
  "page": {"paper": "Custom", "width": 215.9, "height": 220, "margins": {"top": 5.35, "bottom": 5.35, "left": 8.35, "right": 6.35}},
  "font": {"family": "DejaVu Sans Mono", "size": 8},
  "pipeline": "Lista",
  "bands": {
    "pageHeader": {"height": 14, "items": [
      {"type": "text", "pipeline": "CabMunicipio", "field": "CLIENTE", "x": 0, "y": 0, "width": 200, "height": 5, "font": {"size": 10, "bold": true}},
      {"type": "label", "text": "PRONTUÁRIO DO PACIENTE", "x": 0, "y": 6, "width": 200, "height": 5, "align": "center", "font": {"size": 10, "bold": true}},
      {"type": "line", "x": 0, "y": 12.5, "width": 201, "pen": {"width": 0.3}}
    ]},
    "detail": {"height": 62, "items": [
      {"type": "label", "text": "IDENTIFICAÇÃO DO ATENDIMENTO", "x": 0, "y": 1, "width": 201, "height": 4, "font": {"bold": true}},
      {"type": "label", "text": "Ficha:", "x": 0, "y": 6, "width": 14, "height": 4},
      {"type": "text", "field": "NFICHA", "x": 14, "y": 6, "width": 20, "height": 4},
      {"type": "label", "text": "Data:", "x": 36, "y": 6, "width": 10, "height": 4},
      {"type": "text", "field": "DATA", "format": "dd/mm/yyyy", "x": 46, "y": 6, "width": 22, "height": 4},
      {"type": "label", "text": "Horário:", "x": 70, "y": 6, "width": 16, "height": 4},
      {"type": "text", "field": "HORA", "format": "hh:nn", "x": 86, "y": 6, "width": 14, "height": 4},
      {"type": "label", "text": "Especialidade:", "x": 102, "y": 6, "width": 28, "height": 4},
      {"type": "text", "field": "ESPECIALIDADE", "x": 130, "y": 6, "width": 71, "height": 4},
      {"type": "label", "text": "Caráter:", "x": 0, "y": 10, "width": 16, "height": 4},
      {"type": "text", "field": "DE_CARATER_ATEND", "x": 16, "y": 10, "width": 60, "height": 4},
      {"type": "label", "text": "Idade na Data:", "x": 102, "y": 10, "width": 28, "height": 4},
      {"type": "text", "field": "IDADE", "x": 130, "y": 10, "width": 20, "height": 4},
      {"type": "label", "text": "Profissional:", "x": 0, "y": 14, "width": 26, "height": 4},
      {"type": "text", "field": "MEDICO", "x": 26, "y": 14, "width": 90, "height": 4},
      {"type": "text", "field": "TIPCODIGO", "x": 118, "y": 14, "width": 16, "height": 4},
      {"type": "text", "field": "CR_MEDICO", "x": 136, "y": 14, "width": 30, "height": 4},
      {"type": "label", "text": "Local:", "x": 0, "y": 18, "width": 12, "height": 4},
      {"type": "text", "field": "UNIDADE", "x": 12, "y": 18, "width": 120, "height": 4},
      {"type": "label", "text": "TRIAGEM", "x": 0, "y": 23, "width": 201, "height": 4, "font": {"bold": true}},
      {"type": "label", "text": "P.Cefálico:", "x": 0, "y": 27, "width": 22, "height": 4},
      {"type": "text", "field": "PER_ENCEFALICO", "x": 22, "y": 27, "width": 14, "height": 4},
      {"type": "label", "text": "Peso:", "x": 38, "y": 27, "width": 10, "height": 4},
      {"type": "text", "field": "PESO", "x": 48, "y": 27, "width": 14, "height": 4},
      {"type": "label", "text": "P.A.:", "x": 64, "y": 27, "width": 10, "height": 4},
      {"type": "text", "field": "PRESSAO1", "x": 74, "y": 27, "width": 8, "height": 4, "align": "right"},
      {"type": "label", "text": "x", "x": 83, "y": 27, "width": 3, "height": 4},
      {"type": "text", "field": "PRESSAO2", "x": 86, "y": 27, "width": 8, "height": 4},
      {"type": "label", "text": "Temperatura:", "x": 98, "y": 27, "width": 24, "height": 4},
      {"type": "text", "field": "TEMPERATURA", "x": 122, "y": 27, "width": 12, "height": 4},
      {"type": "label", "text": "Glicemia:", "x": 136, "y": 27, "width": 18, "height": 4},
      {"type": "text", "field": "GLICEMIA_CAPILAR", "x": 154, "y": 27, "width": 12, "height": 4},
      {"type": "text", "field": "GLICEMIA_TIPO", "x": 167, "y": 27, "width": 10, "height": 4},
      {"type": "label", "text": "Pulso:", "x": 0, "y": 31, "width": 12, "height": 4},
      {"type": "text", "field": "BPM", "x": 12, "y": 31, "width": 12, "height": 4},
      {"type": "label", "text": "Altura:", "x": 38, "y": 31, "width": 14, "height": 4},
      {"type": "text", "field": "ESTATURA", "x": 52, "y": 31, "width": 12, "height": 4},
      {"type": "label", "text": "Respiração:", "x": 64, "y": 31, "width": 22, "height": 4},
      {"type": "text", "field": "RPM", "x": 86, "y": 31, "width": 12, "height": 4},
      {"type": "label", "text": "SUBJETIVO", "x": 0, "y": 36, "width": 201, "height": 4, "font": {"bold": true}},
      {"type": "memo", "field": "RECEITA", "stretch": true, "x": 0, "y": 40, "width": 201, "height": 4},
      {"type": "label", "text": "OBJETIVO", "x": 0, "y": 44, "width": 201, "height": 4, "font": {"bold": true}},
      {"type": "memo", "field": "CONDUTA_TRIAGEM", "stretch": true, "x": 0, "y": 48, "width": 201, "height": 4},
      {"type": "label", "text": "AVALIAÇÃO", "x": 0, "y": 52, "width": 201, "height": 4, "font": {"bold": true}},
      {"type": "memo", "field": "DESCEXCLI", "stretch": true, "x": 0, "y": 56, "width": 201, "height": 4},
      {"type": "label", "text": "PLANO/CONDUTA", "x": 0, "y": 60, "width": 201, "height": 4, "font": {"bold": true}},
      {"type": "memo", "field": "CONDUTA", "stretch": true, "x": 0, "y": 64, "width": 201, "height": 4},
      {"type": "subreport", "name": "subEvolucoes", "pipeline": "Evolucao", "masterKey": "CD_UNIDADE;NFICHA",
       "detailKey": "CD_UNIDADE;NFICHA", "x": 0, "y": 69, "width": 201,
       "bands": {
         "title": {"height": 5, "items": [
           {"type": "label", "text": "EVOLUÇÕES", "x": 0, "y": 0.5, "width": 201, "height": 4, "font": {"bold": true}}]},
         "detail": {"height": 5, "items": [
           {"type": "text", "field": "DATA", "format": "dd/mm/yyyy hh:nn", "x": 0, "y": 0.5, "width": 32, "height": 4},
           {"type": "text", "field": "NOMECOMPLETO", "x": 33, "y": 0.5, "width": 50, "height": 4},
           {"type": "memo", "field": "EVOLUCAO", "stretch": true, "x": 84, "y": 0.5, "width": 117, "height": 4}]}}},
      {"type": "line", "x": 0, "y": 70, "width": 201, "pen": {"width": 0.2}}
    ]},
    "pageFooter": {"height": 6, "items": [
      {"type": "line", "x": 0, "y": 0.5, "width": 201, "pen": {"width": 0.3}},
      {"type": "system", "var": "printDateTime", "text": "Emitido em ", "x": 0, "y": 1.5, "width": 100, "height": 4},
      {"type": "system", "var": "pageNofM", "x": 120, "y": 1.5, "width": 81, "height": 4, "align": "right"}
    ]}
  }
})";

// The register sheet: the municipality, the patient's data and photo.
constexpr const char* kModeloFicha = R"({"format": "velantrio-report", "version": 1, "name": "repFicha",
  "title": "Ficha Cadastral do Paciente",
  "page": {"paper": "Custom", "width": 215.9, "height": 220, "margins": {"top": 5.35, "bottom": 5.35, "left": 8.35, "right": 6.35}},
  "font": {"family": "DejaVu Sans", "size": 8},
  "pipeline": "ppRel",
  "bands": {
    "pageHeader": {"height": 26, "items": [
      {"type": "image", "pipeline": "CabMunicipio", "field": "BRASAO", "x": 0, "y": 0, "width": 20, "height": 20, "fit": "contain"},
      {"type": "text", "pipeline": "CabMunicipio", "field": "CLIENTE", "x": 24, "y": 0, "width": 177, "height": 6, "font": {"size": 11, "bold": true}},
      {"type": "text", "pipeline": "CabMunicipio", "field": "ENDERECO", "x": 24, "y": 7, "width": 177, "height": 5},
      {"type": "text", "pipeline": "CabMunicipio", "field": "MUNICIPIO", "x": 24, "y": 12, "width": 80, "height": 5},
      {"type": "text", "pipeline": "CabMunicipio", "field": "ESTADO", "x": 106, "y": 12, "width": 10, "height": 5},
      {"type": "text", "pipeline": "CabMunicipio", "field": "CEP", "x": 118, "y": 12, "width": 30, "height": 5},
      {"type": "line", "x": 0, "y": 24, "width": 201, "pen": {"width": 0.3}}
    ]},
    "detail": {"height": 90, "items": [
      {"type": "image", "field": "FOTO", "x": 166, "y": 2, "width": 35, "height": 45, "fit": "contain"},
      {"type": "label", "text": "Informações Pessoais", "x": 0, "y": 2, "width": 160, "height": 5, "font": {"bold": true}},
      {"type": "label", "text": "Nome:", "x": 0, "y": 8, "width": 24, "height": 5},
      {"type": "text", "field": "NOME", "x": 24, "y": 8, "width": 138, "height": 5},
      {"type": "label", "text": "Data Nascimento:", "x": 0, "y": 13, "width": 30, "height": 5},
      {"type": "text", "field": "DATANASCIMENTO", "format": "dd/mm/yyyy", "x": 30, "y": 13, "width": 25, "height": 5},
      {"type": "label", "text": "Sexo:", "x": 60, "y": 13, "width": 10, "height": 5},
      {"type": "text", "field": "SEXO", "x": 70, "y": 13, "width": 10, "height": 5},
      {"type": "label", "text": "R.G.:", "x": 85, "y": 13, "width": 10, "height": 5},
      {"type": "text", "field": "RG", "x": 95, "y": 13, "width": 30, "height": 5},
      {"type": "label", "text": "C.P.F.:", "x": 0, "y": 18, "width": 24, "height": 5},
      {"type": "text", "field": "CPF", "x": 24, "y": 18, "width": 40, "height": 5},
      {"type": "label", "text": "Mãe:", "x": 0, "y": 23, "width": 24, "height": 5},
      {"type": "text", "field": "MAE", "x": 24, "y": 23, "width": 138, "height": 5},
      {"type": "label", "text": "Pai:", "x": 0, "y": 28, "width": 24, "height": 5},
      {"type": "text", "field": "PAI", "x": 24, "y": 28, "width": 138, "height": 5},
      {"type": "label", "text": "Endereço", "x": 0, "y": 36, "width": 160, "height": 5, "font": {"bold": true}},
      {"type": "label", "text": "Endereço:", "x": 0, "y": 42, "width": 24, "height": 5},
      {"type": "text", "field": "ENDERECO", "x": 24, "y": 42, "width": 110, "height": 5},
      {"type": "label", "text": "Nº", "x": 136, "y": 42, "width": 6, "height": 5},
      {"type": "text", "field": "NUMERO", "x": 142, "y": 42, "width": 20, "height": 5},
      {"type": "label", "text": "Bairro:", "x": 0, "y": 47, "width": 24, "height": 5},
      {"type": "text", "field": "BAIRRO", "x": 24, "y": 47, "width": 70, "height": 5},
      {"type": "label", "text": "Cidade:", "x": 96, "y": 47, "width": 14, "height": 5},
      {"type": "text", "field": "MUNICIPIO", "x": 110, "y": 47, "width": 52, "height": 5},
      {"type": "label", "text": "UF:", "x": 0, "y": 52, "width": 24, "height": 5},
      {"type": "text", "field": "UF", "x": 24, "y": 52, "width": 10, "height": 5},
      {"type": "label", "text": "CEP:", "x": 40, "y": 52, "width": 10, "height": 5},
      {"type": "text", "field": "CEP", "x": 50, "y": 52, "width": 25, "height": 5},
      {"type": "label", "text": "Documentação", "x": 0, "y": 60, "width": 160, "height": 5, "font": {"bold": true}},
      {"type": "label", "text": "Nº Matrícula:", "x": 0, "y": 66, "width": 24, "height": 5},
      {"type": "text", "field": "NMATRICULA", "x": 24, "y": 66, "width": 25, "height": 5},
      {"type": "label", "text": "Nº Cartão SUS:", "x": 55, "y": 66, "width": 26, "height": 5},
      {"type": "text", "field": "NCARTAO", "x": 81, "y": 66, "width": 40, "height": 5},
      {"type": "label", "text": "Nacionalidade:", "x": 125, "y": 66, "width": 26, "height": 5},
      {"type": "text", "field": "NACIONALIDADE", "x": 151, "y": 66, "width": 50, "height": 5},
      {"type": "label", "text": "Profissão:", "x": 0, "y": 71, "width": 24, "height": 5},
      {"type": "text", "field": "PROFISSAO", "x": 24, "y": 71, "width": 60, "height": 5},
      {"type": "label", "text": "C.T.:", "x": 90, "y": 71, "width": 10, "height": 5},
      {"type": "text", "field": "CARTTRABALHO", "x": 100, "y": 71, "width": 30, "height": 5},
      {"type": "label", "text": "Série:", "x": 135, "y": 71, "width": 12, "height": 5},
      {"type": "text", "field": "SERIE", "x": 147, "y": 71, "width": 20, "height": 5},
      {"type": "label", "text": "Título Eleitor:", "x": 0, "y": 76, "width": 26, "height": 5},
      {"type": "text", "field": "TITULOELEITOR", "x": 26, "y": 76, "width": 40, "height": 5},
      {"type": "label", "text": "Zona:", "x": 70, "y": 76, "width": 10, "height": 5},
      {"type": "text", "field": "ZONA", "x": 80, "y": 76, "width": 15, "height": 5},
      {"type": "label", "text": "Seção:", "x": 100, "y": 76, "width": 12, "height": 5},
      {"type": "text", "field": "SECAO", "x": 112, "y": 76, "width": 15, "height": 5}
    ]},
    "pageFooter": {"height": 9, "items": [
      {"type": "line", "x": 0, "y": 0.5, "width": 201, "pen": {"width": 0.3}},
      {"type": "label", "text": "Velantrio - Gestão Municipal de Saúde", "x": 0, "y": 2, "width": 100, "height": 4},
      {"type": "system", "var": "printDateTime", "format": "dd/mm/yyyy hh:nn:ss", "text": "Emitido em ", "x": 110, "y": 2, "width": 91, "height": 4, "align": "right"}
    ]}
  }
})";

// Two lowercase digits per byte, high half first: the byte 0x0A gives "0a", and 12 bytes give 24
// characters. Empty input gives an empty string.
std::string Hex(const std::string& bytes) {
  static const char* d = "0123456789abcdef";
  std::string r;
  // The loop variable must be unsigned. Where char is signed, the byte 0xF0 would read as -16, and
  // -16 >> 4 is -1, an index before the start of the table.
  for (unsigned char c : bytes) {
    r += d[c >> 4];
    r += d[c & 15];
  }
  return r;
}

// Runs sql with its named parameters through the shared dm().cdsGet_Data and leaves the rows in
// destino. Because destino is closed first, a query that throws does not leave an earlier
// patient's rows open there.
void Le(TClientDataSet& destino, const std::string& sql, const std::vector<std::pair<std::string, Variant>>& p) {
  destino.Close();
  dm().cdsGet_Data.OpenSetDataTo(sql, p, destino);
}

// Turns the patient code into a positive number or throws EConvertError: " 42 " gives 42, while an
// empty text, "12a", "0" and "-5" are refused. Both print methods call it before they load a
// layout or run a query, so a bad code leaves the loaded data and Arquivo as they were.
int64_t Matricula(const std::string& texto) {
  int64_t n = 0;
  if (!TryStrToInt64(Trim(texto), n) || n <= 0) throw EConvertError("Código de paciente inválido!");
  return n;
}

}  // namespace

// No patient data is read here; the print methods load it later behind the same pipelines. The
// built-in history model binds Lista, Evolucao and CabMunicipio, and the other pipelines are there
// for stored layouts. A new dataset meant for layouts needs its pipeline added here as well as its
// query in LeRegistros.
TdmiHistorico::TdmiHistorico(TComponent* owner) : TDataModule(owner, "dmiHistorico") {
  repHistorico.AddPipeline(ppLista);
  repHistorico.AddPipeline(ppAtend);
  repHistorico.AddPipeline(ppEvolucao);
  repHistorico.AddPipeline(dm().ppCabMun);
  // Must come before the loop below, which calls ppCab_.get() while building its list; the other
  // way round the list would hold a null pointer and *p would dereference it. The module owns this
  // pipeline, but the dataset behind it belongs to dm().
  ppCab_ = std::make_unique<report::DataSetPipeline>("Cab", dm().cdsCliente);
  for (report::DataSetPipeline* p : {&ppProced, &ppHipo, &ppProd, &ppCustomizado, &ppOftalmo, &ppAgenda, ppCab_.get()})
    repHistorico.AddPipeline(*p);
  // This is the model that CarregaTemplateOriginal goes back to when Carrega_LayoutHistorico finds
  // no stored layout.
  repHistorico.SetTemplateOriginal(kModeloHistorico);
  // The appointments take the agenda's fields and the day of the week.
  cdsAgenda.BeforeOpen = [](TDataSet& ds) {
    TClasse_Base::AddFields(ds);
    // The calculated column has to exist before the set opens, because the OnCalcFields handler
    // below writes to it through FieldByName. Three characters are enough for the names in kDias.
    TClasse_Base::AddFieldsCalculated(ds, "DIA_SEMANA", ftString, 3);
  };
  cdsAgenda.OnCalcFields = [](TDataSet& ds) {
    static constexpr const char* kDias[] = {"DOM", "SEG", "TER", "QUA", "QUI", "SEX", "SAB"};
    // DATARETORNO is tried only when the set has no DATA column at all. A DATA column that is
    // present but null does not fall back to it: the handler returns and the row gets no weekday.
    TField* data = ds.FindField("DATA");
    if (!data) data = ds.FindField("DATARETORNO");
    if (!data || data->IsNull()) return;
    // DayOfWeek counts from Sunday as 1, while kDias starts at index 0. Sunday gives (1 + 6) % 7 =
    // 0, "DOM"; Monday gives 8 % 7 = 1, "SEG"; Saturday gives 13 % 7 = 6, "SAB".
    ds.FieldByName("DIA_SEMANA").SetAsString(kDias[(DayOfWeek(data->AsDateTime()) + 6) % 7]);
  };
  // One handler serves both result sets, so the current request's results and the set read for its
  // print carry the same two calculated columns.
  for (TClientDataSet* r : {&cdsReqRes, &cdsReqResImp})
    r->BeforeOpen = [](TDataSet& ds) {
      TClasse_Base::AddFields(ds);
      TClasse_Base::AddFieldsCalculated(ds, "VALORES_NORMAIS", ftString, 200);
      TClasse_Base::AddFieldsCalculated(ds, "VALOR_ANTERIOR", ftString, 100);
    };
  // The results follow the current request.
  cdsReqExa.AfterOpen = [this](TDataSet&) { LeResultados(false); };
  cdsReqExa.AfterScroll = [this](TDataSet&) { LeResultados(true); };
  // The built-in register sheet binds ppRel for the patient and CabMunicipio for the heading. Its
  // FOTO image is a field of ppRel, so it comes through cdsFicha, the dataset linked to the photos
  // below.
  repFicha.AddPipeline(ppRel);
  repFicha.AddPipeline(dm().ppCabMun);
  repFicha.AddPipeline(dm().ppCabUni);
  repFicha.SetTemplateOriginal(kModeloFicha);
  LigaFotoPaciente(cdsFicha, fotos_);
}

// With the prefix "Historico-" at 14:05:09.123 the name is "Historico-140509.123-" followed by 24
// hex digits from 12 random bytes. The time carries no date, so it is the random part that keeps
// names from different days apart. The extension is left to Exporta.
std::string TdmiHistorico::NomeArquivo(const std::string& Prefixo) {
  return Prefixo + FormatDateTime("hhnnss.zzz", Now()) + "-" + Hex(crypto::BytesAleatorios(12));
}

// A stored layout wins; the built-in model is loaded only when CarregaLayoutPadrao returns false.
// It runs at each print, so a layout changed in between is looked up again.
void TdmiHistorico::Carrega_LayoutHistorico() {
  if (!CarregaLayoutPadrao(repHistorico, "LIS_PRONTUARIO")) repHistorico.CarregaTemplateOriginal();
}

// The key must stay the same as in Carrega_LayoutHistorico, or the layouts managed here would not
// be the ones the print looks for.
void TdmiHistorico::Abre_LayoutHistorico() {
  AbreGerenciadorLayout(*this, "LIS_PRONTUARIO", "Modelo por Prontuário ", repHistorico, repHistorico);
}

// Last step of both prints. The caller must already have chosen the layout and filled the
// datasets, since ExportPdf reads them through the report's pipelines.
std::string TdmiHistorico::Exporta(TReport& Report, const std::string& Prefixo, const std::string& Titulo) {
  AbreCliente();
  // Arquivo is set before the export, so if ExportPdf throws it already holds the new name. Only a
  // normal return tells that the PDF was written.
  Arquivo = NomeArquivo(Prefixo) + ".pdf";
  // Folder and name are joined as they are, which relies on CacheFolder() ending with a path
  // separator. Arquivo keeps the bare name, without the folder.
  Report.ExportPdf(Session::Current().CacheFolder() + Arquivo, {Titulo, "Velantrio", {}});
  return Arquivo;
}

// The order is number, layout, encounters, evolutions, other records, export. The evolutions are
// read for all the patient's encounters, not just the listed ones; the subreport's CD_UNIDADE and
// NFICHA keys pick those of each block. Within an encounter the newest comes first, with CD_ITEM
// deciding between equal dates, and an evolution whose user is not in USUARIOS still appears.
std::string TdmiHistorico::ImprimirHistorico() {
  // Zero and negative counts become 10. The value is written back to the field, so it stays 10 for
  // later prints until a caller changes it.
  if (Primeiras <= 0) Primeiras = 10;
  // int64_t is long on some platforms and long long on others; the cast gives Variant the same
  // type on both.
  const Variant paciente(static_cast<long long>(Matricula(Paciente)));
  Carrega_LayoutHistorico();
  // PRIMEIRAS limits the encounters asked for. The specialty is only trimmed: "000" gets no
  // special treatment here and reaches the query as an ordinary value.
  Le(cdsLista, TFichaatendimento.Get_SQL(101),
     {{"PRIMEIRAS", Variant(Primeiras)}, {"NMATRICULA", paciente}, {"CD_ESPEC", Variant(Trim(Especialidade))}});
  cdsAtend.Close();
  // cdsAtend gets a copy of the rows just read, which spares a second query and lets layouts bind
  // them under the name "Atend". It has its own cursor, so stepping through Lista does not move
  // it. The copy has to follow the load of cdsLista.
  cdsAtend.SetData(cdsLista.Data());
  // The evolutions of the listed encounters; each block takes its own.
  Le(cdsFAEvo,
     "SELECT FE.*, U.NOMECOMPLETO, ES.DE_SITUACAO FROM FICHAATENDIMENTO_EVOLUCAO FE "
     "INNER JOIN FICHAATENDIMENTO F ON F.CD_UNIDADE = FE.CD_UNIDADE AND F.NFICHA = FE.NFICHA "
     "LEFT JOIN USUARIOS U ON U.CODIGO = FE.CD_USUARIO "
     "LEFT JOIN EVOLUCAO_SITUACAO ES ON ES.CD_SITUACAO = FE.CD_SITUACAO "
     "WHERE F.NMATRICULA = :NMATRICULA ORDER BY FE.CD_UNIDADE, FE.NFICHA, FE.DATA DESC, FE.CD_ITEM DESC",
     {{"NMATRICULA", paciente}});
  // These sets are filled at each print, even when the chosen layout binds none of them, because
  // the code does not look at which pipelines a layout uses.
  LeRegistros(paciente);
  // Done for the pipeline that drives the report's detail band: ppLista here, ppRel in
  // ImprimirFicha. It comes after the dataset is loaded and before the export.
  TClasse_Base::AddFields_DBPipeline(ppLista);
  return Exporta(repHistorico, "Historico-", "Prontuário do Paciente");
}

// Reads by patient, not by listed encounter, so the sets may hold rows of encounters that
// Primeiras or the specialty left out of cdsLista. A layout has to match them on CD_UNIDADE and
// NFICHA to show the right ones in each block.
void TdmiHistorico::LeRegistros(const Variant& Paciente) {
  // Each layout block takes the rows of its encounter (CD_UNIDADE, NFICHA).
  auto doPaciente = [](const char* alias) {
    // doPaciente("O") gives a clause that compares FP.CD_UNIDADE with O.CD_UNIDADE and FP.NFICHA
    // with O.NFICHA. The alias must be the one used in the query it is added to, and that query
    // must not already end in a WHERE. The leading space matters because the text is appended
    // directly. EXISTS only filters, so it cannot repeat a row as a join could.
    return std::string(" WHERE EXISTS (SELECT 1 FROM FICHAATENDIMENTO FP WHERE FP.CD_UNIDADE = ") + alias +
           ".CD_UNIDADE AND FP.NFICHA = " + alias + ".NFICHA AND FP.NMATRICULA = :NMATRICULA)";
  };
  // The same list serves each query below, so a query added here has to take the patient as
  // :NMATRICULA.
  const std::vector<std::pair<std::string, Variant>> p = {{"NMATRICULA", Paciente}};
  Le(cdsProced, TProcedficha.Get_SQL(0) + doPaciente("F"), p);
  Le(cdsHipotese, TCidficha.Get_SQL(0) + doPaciente("F"), p);
  Le(cdsProd, TProducao.Get_SQL(0) + doPaciente("D"), p);
  Le(cdsFACust, TFichaatendimento_customizado.Get_SQL(0) + doPaciente("C"), p);
  Le(cdsOftalmo, "SELECT O.* FROM FICHAATENDIMENTO_OFTALMO O" + doPaciente("O"), p);
  // Appointments are tied to the patient and not to an encounter, so they filter on A.NMATRICULA
  // directly. The latest return date comes first, then the latest hour.
  Le(cdsAgenda, TAgenda.Get_SQL(0) + " WHERE A.NMATRICULA = :NMATRICULA ORDER BY A.DATARETORNO DESC, A.HORA DESC", p);
  // Opening this set runs the handlers wired in the constructor, which read the results of its
  // current request, so no separate call to LeResultados is needed.
  Le(cdsReqExa, TEx_requisicao.Get_SQL(24), p);
}

// The laboratory's results of the current request, or those of a service done
// elsewhere (unit 0, its record's number); for the print, the request and its exam
// rows, only the checked ones when the municipality asks for it.
void TdmiHistorico::LeResultados(bool ParaImpressao) {
  // Closing first means that each early return below leaves no results of the previously selected
  // request on view.
  cdsReqRes.Close();
  // The fields below are read from the current row, so a closed or empty request set has to stop
  // here.
  if (!cdsReqExa.Active() || cdsReqExa.IsEmpty()) return;
  const Variant unidade = cdsReqExa.FieldByName("CD_UNIDADE").Value();
  const Variant requisicao = cdsReqExa.FieldByName("NR_REQUI").Value();
  const Variant exame = cdsReqExa.FieldByName("CD_EXAME").Value();
  // A missing column, a null and a blank text all count as group "0"; a value such as " 12 " is
  // trimmed to "12". FindField is used because it returns null for a missing column, which the
  // test checks before reading it.
  TField* g = cdsReqExa.FindField("CD_GRUPOEXA");
  const std::string grupo = g && !g->IsNull() && !Trim(g->AsString()).empty() ? Trim(g->AsString()) : "0";
  // Null and 0 are different cases: a request with no unit at all goes on to the laboratory query,
  // and only an actual 0 takes this branch. Here NR_REQUI is passed as the ID of the exam record.
  // The branch returns before the print queries.
  if (!unidade.IsNull() && unidade.AsInt() == 0) {
    Le(cdsReqRes, TExames_realizados.Get_SQL(4),
       {{"ID", Variant(StrToIntSeguro(requisicao.AsString()))}, {"CD_SERVICO", exame}});
    return;
  }
  Le(cdsReqRes, TEx_req_resul.Get_SQL(2),
     {{"CD_UNIDADE", unidade},
      {"NR_REQUI", requisicao},
      {"CD_EXAME", exame},
      {"CD_GRUPOEXA", Variant(StrToIntSeguro(grupo))}});
  // The call from AfterOpen ends here; only a move to another row goes on to the print sets.
  if (!ParaImpressao) return;
  // Besides the four keys used for the results, this query also takes the request date of the
  // current row.
  Le(cdsReqExaImp, TEx_requisicao.Get_SQL(26),
     {{"CD_UNIDADE", unidade},
      {"NR_REQUI", requisicao},
      {"CD_EXAME", exame},
      {"CD_GRUPOEXA", Variant(StrToIntSeguro(grupo))},
      {"DT_REQUER", cdsReqExa.FieldByName("DT_REQUER").Value()}});
  // cdsGet_Values is shared through dm(), so it is closed before use and again once the flag has
  // been read. The flag is copied into conferido because the field cannot be read after that
  // Close.
  TClientDataSet& mun = dm().cdsGet_Values;
  mun.Close();
  dm().cdsGet_Data.OpenSetDataTo(TDadosMunicipios.Get_SQL(1), {}, mun);
  // Only "S", with or without spaces around it, turns the filter on. A missing column, a blank or
  // a lowercase "s" leaves it off; FindField is tested first so that a table without the column
  // does not reach FieldByName.
  const bool conferido =
      mun.FindField("FLG_SOMENTE_CONFERIDO") && Trim(mun.FieldByName("FLG_SOMENTE_CONFERIDO").AsString()) == "S";
  mun.Close();
  Le(cdsReqResImp, TEx_req_exames.Get_SQL(18),
     {{"CD_UNIDADE", unidade},
      {"NR_REQUI", requisicao},
      {"CD_EXAME", exame},
      {"GRUPO", Variant(StrToIntSeguro(grupo))},
      {"TODOS", Variant(conferido ? "N" : "S")}});
}

// Follows the same steps as ImprimirHistorico with its own report, and does not touch the
// history's datasets. Especialidade and Primeiras play no part here.
std::string TdmiHistorico::ImprimirFicha() {
  const Variant paciente(static_cast<long long>(Matricula(Paciente)));
  if (!CarregaLayoutPadrao(repFicha, "FICPAC")) repFicha.CarregaTemplateOriginal();
  // The query has two patient parameters and both get the same number: for patient 42, NMATRICULA1
  // and NMATRICULA2 are both 42. The unit is the session's current one, not one chosen by the
  // caller.
  Le(cdsFicha, TCadsocial.Get_SQL(10),
     {{"CD_UNIDADE", Variant(UnidadeAtualSessao())}, {"NMATRICULA1", paciente}, {"NMATRICULA2", paciente}});
  TClasse_Base::AddFields_DBPipeline(ppRel);
  return Exporta(repFicha, "Ficha_Cadastral-", "Ficha Cadastral do Paciente");
}

}  // namespace vel
