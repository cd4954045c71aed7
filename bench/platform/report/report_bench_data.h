// The grouped list of the report benchmark (10,000 records, 177 pages), shared
// with the UI layer's mixed-load benchmark, where two sessions print it.
#pragma once

#include "platform/db/clientdataset.h"
#include "platform/report/dataset_pipeline.h"
#include "platform/report/report.h"

namespace vel::bench {

// Feeds the report benchmark with a JSON template and the in-memory datasets it prints. The
// template reads its rows from the pipeline "Lista" and the page heading from "CabUnidade", so a
// caller has to register pipelines under exactly those names, over lista and unidade of Data. Its
// field names must match the FieldDefs that Data declares. VALOR is summed at three levels:
// professional, unit and whole report. The raw literal ends at the first closing parenthesis
// followed by a quote, so no text inside may contain that pair; the backslashes in the count
// format belong to the JSON.
inline const char* kTemplate = R"({
  "format": "velantrio-report", "version": 1, "name": "repBench", "title": "Atendimentos",
  "page": {"paper": "A4", "margins": 10}, "font": {"family": "DejaVu Sans", "size": 7.5}, "pipeline": "Lista",
  "bands": {
    "pageHeader": {"height": 14, "items": [
      {"type": "text", "pipeline": "CabUnidade", "field": "NOMEFANTASIA", "width": 190, "height": 6, "font": {"size": 11, "bold": true}},
      {"type": "text", "pipeline": "CabUnidade", "field": "CAB4", "y": 6, "width": 190, "height": 4},
      {"type": "line", "y": 12, "width": 190}]},
    "columnHeader": {"height": 5, "items": [
      {"type": "label", "text": "Data", "width": 18, "height": 4, "font": {"bold": true}},
      {"type": "label", "text": "Prontuário", "x": 20, "width": 18, "height": 4, "font": {"bold": true}},
      {"type": "label", "text": "Paciente", "x": 40, "width": 70, "height": 4, "font": {"bold": true}},
      {"type": "label", "text": "Procedimento", "x": 112, "width": 50, "height": 4, "font": {"bold": true}},
      {"type": "label", "text": "Valor", "x": 165, "width": 25, "height": 4, "align": "right", "font": {"bold": true}}]},
    "detail": {"height": 4.2, "items": [
      {"type": "text", "field": "DATA", "format": "dd/mm/yyyy", "width": 18, "height": 4},
      {"type": "text", "field": "NMATRICULA", "x": 20, "width": 18, "height": 4},
      {"type": "text", "field": "PACIENTE", "x": 40, "width": 70, "height": 4},
      {"type": "text", "field": "PROCEDIMENTO", "x": 112, "width": 50, "height": 4},
      {"type": "text", "field": "VALOR", "format": "R$ #,0.00", "x": 165, "width": 25, "height": 4, "align": "right"}]},
    "summary": {"height": 6, "items": [
      {"type": "label", "text": "Total geral:", "width": 40, "height": 5, "font": {"bold": true}},
      {"type": "variable", "calc": "sum", "field": "VALOR", "format": "R$ #,0.00", "x": 140, "width": 50, "height": 5,
       "align": "right", "font": {"bold": true}}]},
    "pageFooter": {"height": 6, "items": [
      {"type": "system", "var": "printDateTime", "text": "Impresso em ", "y": 1, "width": 80, "height": 4},
      {"type": "system", "var": "pageNofM", "x": 110, "y": 1, "width": 80, "height": 4, "align": "right"}]}
  },
  "groups": [
    {"name": "grpUnidade", "fields": "UNIDADE",
     "header": {"height": 6, "items": [{"type": "text", "field": "UNIDADE", "width": 190, "height": 5, "font": {"bold": true, "size": 9}}]},
     "footer": {"height": 6, "items": [
       {"type": "label", "text": "Total da unidade:", "x": 100, "width": 40, "height": 5},
       {"type": "variable", "calc": "sum", "field": "VALOR", "format": "R$ #,0.00", "x": 140, "width": 50, "height": 5, "align": "right"}]}},
    {"name": "grpProfissional", "fields": "PROFISSIONAL",
     "header": {"height": 5, "items": [{"type": "text", "field": "PROFISSIONAL", "x": 3, "width": 150, "height": 4, "font": {"italic": true}}]},
     "footer": {"height": 5, "items": [
       {"type": "variable", "calc": "count", "format": "0 \"atendimentos\"", "x": 60, "width": 40, "height": 4},
       {"type": "variable", "calc": "sum", "field": "VALOR", "format": "R$ #,0.00", "x": 140, "width": 50, "height": 4, "align": "right"}]}}
  ]})";

// Builds both datasets in the constructor, leaving them open and filled. The contents depend only
// on the row count, so runs of equal size print the same list. With zero rows lista stays empty,
// while unidade still gets its single heading row.
struct Data {
  TClientDataSet lista, unidade;
  Data(int rows) {
    // The order here fixes the indexes passed to Field() below, so moving a definition means
    // renumbering those calls.
    lista.FieldDefs = {FieldDef("UNIDADE", ftString, 60),  FieldDef("PROFISSIONAL", ftString, 60),
                       FieldDef("DATA", ftDate),           FieldDef("NMATRICULA", ftInteger),
                       FieldDef("PACIENTE", ftString, 60), FieldDef("PROCEDIMENTO", ftString, 60),
                       FieldDef("VALOR", ftBCD, 0, 2)};
    lista.CreateDataSet();
    const char* procs[] = {"Consulta médica em atenção básica", "Aferição de pressão arterial", "Glicemia capilar",
                           "Curativo simples"};
    // Rows are appended already in group order, so equal group values are adjacent without an
    // index or a sort.
    for (int i = 0; i < rows; ++i) {
      lista.Append();
      // The unit changes every 1,000 rows and the professional every 50, so each full unit holds
      // 20 professionals and a unit break always falls on a professional break. Row 1000 starts
      // unit 2 and professional 21.
      lista.Field(0).SetAsString("UBS Unidade " + std::to_string(i / 1000 + 1));
      lista.Field(1).SetAsString("Profissional " + std::to_string(i / 50 + 1) + " da Conceição");
      // The day cycles from 1 to 28, so it always exists in March; row 28 is back on day 1.
      lista.Field(2).SetValue(Variant::FromDate(EncodeDate(2026, 3, 1 + i % 28)));
      lista.Field(3).SetAsInteger(100000 + i);
      lista.Field(4).SetAsString("Paciente " + std::to_string(i) + " de Araújo Magalhães");
      // The modulus must equal the number of entries in procs.
      lista.Field(5).SetAsString(procs[i % 4]);
      // The amount is an integer with two decimal places, from 1000 to 5999, that is 10.00 to
      // 59.99; row 1 gives 1037, or 10.37.
      lista.Field(6).SetValue(Variant::FromDecimal(1000 + (i * 37) % 5000, 2));
      lista.Post();
    }
    // Folds the appended rows into the base data, so the list no longer carries one pending insert
    // per row.
    lista.MergeChangeLog();
    unidade.FieldDefs = {FieldDef("NOMEFANTASIA", ftString, 60), FieldDef("CAB4", ftString, 200)};
    unidade.CreateDataSet();
    unidade.Append();
    unidade.Field(0).SetAsString("SECRETARIA MUNICIPAL DE SAÚDE DE SANTA AURORA");
    unidade.Field(1).SetAsString("Rua Sete de Setembro, 1250  Centro  Santa Aurora-MG  CEP: 37540-000");
    unidade.Post();
  }
};

}  // namespace vel::bench
