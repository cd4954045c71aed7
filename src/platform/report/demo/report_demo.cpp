// velantrio-report-demo out.pdf [--exportacoes]: prints a sample list of
// attendances with the municipality's and the unit's header, groups per
// professional, charts, a QR code and "Página x de y", from in-memory
// datasets. With --exportacoes it also writes the RTF and XLSX exports.
#include <cmath>
#include <cstdio>
#include <string>

#include "atendimentos_template.h"
#include "platform/core/datetime.h"
#include "platform/db/clientdataset.h"
#include "platform/report/dataset_pipeline.h"
#include "platform/report/errors.h"
#include "platform/report/gfx.h"
#include "platform/report/report.h"

using namespace vel;
using namespace vel::report;

namespace {

// Cairo may hand over the PNG in several pieces, so each call appends to the string that closure
// points to.
cairo_status_t AppendPng(void* closure, const unsigned char* data, unsigned int length) {
  static_cast<std::string*>(closure)->append(reinterpret_cast<const char*>(data), length);
  return CAIRO_STATUS_SUCCESS;
}

// A stand-in coat of arms: a shield with a cross, as the municipality's BRASAO.
std::string CoatOfArms() {
  SurfacePtr s(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 200, 220));
  CairoPtr cr(cairo_create(s.get()));
  cairo_t* c = cr.get();
  cairo_move_to(c, 20, 20);
  cairo_line_to(c, 180, 20);
  cairo_line_to(c, 180, 120);
  // The two curves mirror each other about x = 100 and meet at the tip (100, 210).
  cairo_curve_to(c, 180, 170, 130, 195, 100, 210);
  cairo_curve_to(c, 70, 195, 20, 170, 20, 120);
  cairo_close_path(c);
  cairo_set_source_rgb(c, 0.12, 0.31, 0.47);
  // The path has to survive the fill, because the stroke below draws the border along it; a plain
  // cairo_fill would clear it.
  cairo_fill_preserve(c);
  cairo_set_line_width(c, 8);
  cairo_set_source_rgb(c, 0.85, 0.68, 0.2);
  cairo_stroke(c);
  cairo_set_source_rgb(c, 1, 1, 1);
  // Both bars are 24 thick and centred on x = 100: one spans y 50 to 170, the other x 50 to 150,
  // crossing at y = 100.
  cairo_rectangle(c, 88, 50, 24, 120);
  cairo_rectangle(c, 50, 88, 100, 24);
  cairo_fill(c);
  cairo_set_source_rgb(c, 0.85, 0.68, 0.2);
  // The last fill emptied the path, so no line joins the circle to the cross.
  cairo_arc(c, 100, 35, 8, 0, 2 * M_PI);
  cairo_fill(c);
  // Surfaces are reference-counted, so the drawing stays with s after its context is released.
  cr.reset();
  std::string png;
  cairo_surface_write_to_png_stream(s.get(), AppendPng, &png);
  return png;
}

// Points at string literals, so nothing here is owned or freed. The codes are text because their
// leading zeros count.
struct Profissional {
  const char* cd;
  const char* nome;
  const char* cbo;
  const char* especialidade;
};

}  // namespace

// Fills the datasets, hands them to the report as pipelines and exports. Returns 0 on success, 1
// when an Exception stops the work and 2 when the output path is missing.
int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "uso: velantrio-report-demo saida.pdf [--exportacoes]\n");
    return 2;
  }
  std::string out = argv[1];
  // The switch counts only as the second argument, and argv[2] is read only once argc shows it is
  // there.
  bool exports = argc > 2 && std::string(argv[2]) == "--exportacoes";
  try {
    // Declared before the report, so they are destroyed after it; the pipelines hold plain
    // pointers to them.
    TClientDataSet cdsCliente, cdsUA, cdsLogo, cdsLista, cdsEstat, cdsSexo, cdsParam;
    cdsCliente.SetName("cdsCliente");
    // The datasets here are filled in the same order: field definitions, CreateDataSet, Append,
    // the values, then Post, which stores the record.
    cdsCliente.FieldDefs = {FieldDef("CLIENTE", ftString, 100), FieldDef("MUNICIPIO", ftString, 60),
                            FieldDef("ESTADO", ftString, 2)};
    cdsCliente.CreateDataSet();
    cdsCliente.Append();
    cdsCliente.FieldByName("CLIENTE").SetAsString("PREFEITURA MUNICIPAL DE SANTA AURORA DO SUL");
    cdsCliente.FieldByName("MUNICIPIO").SetAsString("Santa Aurora do Sul");
    cdsCliente.FieldByName("ESTADO").SetAsString("MG");
    cdsCliente.Post();

    cdsUA.FieldDefs = {FieldDef("NOMEFANTASIA", ftString, 100), FieldDef("CAB4", ftString, 300),
                       FieldDef("CNES", ftString, 7)};
    cdsUA.CreateDataSet();
    cdsUA.Append();
    cdsUA.FieldByName("NOMEFANTASIA").SetAsString("UBS DR. JOÃO BATISTA DE OLIVEIRA - CENTRO");
    cdsUA.FieldByName("CAB4").SetAsString(
        "Rua Sete de Setembro, 1250  Sala 2  Centro Santa Aurora do Sul-MG  CEP: 37540-000  "
        "CNPJ: 18.123.456/0001-90  Fone: (35) 3421-5500");
    cdsUA.FieldByName("CNES").SetAsString("2761548");
    cdsUA.Post();

    cdsLogo.FieldDefs = {FieldDef("BRASAO", ftBlob)};
    cdsLogo.CreateDataSet();
    cdsLogo.Append();
    // The image travels as raw PNG bytes in a blob, hence SetValue with a blob variant and not
    // SetAsString.
    cdsLogo.FieldByName("BRASAO").SetValue(Variant::FromBlob(CoatOfArms()));
    cdsLogo.Post();

    const Profissional profs[] = {
        {"0001234", "Dra. Mariana Gonçalves Ribeiro", "225125", "Clínica Médica"},
        {"0002345", "Dr. Paulo Henrique Araújo", "225124", "Pediatria"},
        {"0003456", "Enf. Luciana Mendes da Costa", "223505", "Enfermagem"},
        {"0004567", "Dr. Ricardo Tavares Souza", "225250", "Ginecologia e Obstetrícia"},
    };
    const char* nomes[] = {"Maria José da Silva",      "João Pedro Alves",          "Ana Clara Fernandes",
                           "Antônio Carlos Pereira",   "Francisca das Chagas Lima", "José Raimundo Nascimento",
                           "Luíza Helena Barbosa",     "Sebastião Rodrigues",       "Conceição Aparecida Moreira",
                           "Gabriel Henrique Santos",  "Vitória Régia Campos",      "Benedito Ferreira Júnior",
                           "Rosângela Maria Teixeira", "Thiago Augusto Rocha"};
    const char* procs[] = {"Consulta médica em atenção básica",
                           "Aferição de pressão arterial",
                           "Glicemia capilar",
                           "Consulta de pré-natal",
                           "Administração de medicamentos",
                           "Curativo simples"};
    const char* cids[] = {"I10", "E11", "J06", "Z34", "M54", "K29", "R51"};
    cdsLista.FieldDefs = {FieldDef("CD_MEDICO", ftString, 7),
                          FieldDef("PROFISSIONAL", ftString, 60),
                          FieldDef("CD_CBO", ftString, 6),
                          FieldDef("ESPECIALIDADE", ftString, 40),
                          FieldDef("DATA", ftDate),
                          FieldDef("HORA", ftTime),
                          FieldDef("NMATRICULA", ftInteger),
                          FieldDef("PACIENTE", ftString, 60),
                          FieldDef("IDADE", ftInteger),
                          FieldDef("SEXO", ftString, 1),
                          FieldDef("PROCEDIMENTO", ftString, 60),
                          FieldDef("CD_CID", ftString, 4),
                          FieldDef("VALOR", ftBCD, 0, 2)};
    cdsLista.CreateDataSet();
    // n keeps counting across professionals, while i restarts with each; the formulas below use n
    // where values should differ through the whole list.
    int n = 0, masc = 0, fem = 0;
    int counts[4] = {};
    // Rows are added one professional after another. Grouping joins only neighbouring records with
    // equal keys, so mixing them would print the same professional's group several times.
    for (int p = 0; p < 4; ++p) {
      // Gives 14, 19, 24 and 29 rows, 86 in all, so the groups differ in length.
      int rows = 14 + p * 5;
      counts[p] = rows;
      for (int i = 0; i < rows; ++i, ++n) {
        cdsLista.Append();
        cdsLista.FieldByName("CD_MEDICO").SetAsString(profs[p].cd);
        cdsLista.FieldByName("PROFISSIONAL").SetAsString(profs[p].nome);
        cdsLista.FieldByName("CD_CBO").SetAsString(profs[p].cbo);
        cdsLista.FieldByName("ESPECIALIDADE").SetAsString(profs[p].especialidade);
        // Integer division spreads the rows over the month in rising order and stays within days 2
        // to 30: with 14 rows, i = 13 gives 377 / 14 = 26, the 28th.
        cdsLista.FieldByName("DATA").SetValue(Variant::FromDate(EncodeDate(2026, 3, 2 + (i * 29 / rows))));
        // Hours run from 7 to 16 and the remainder keeps minutes below 60: i = 4 gives 11:08.
        cdsLista.FieldByName("HORA").SetValue(Variant::FromTime(EncodeTime(7 + (i % 10), (i * 17) % 60, 0)));
        cdsLista.FieldByName("NMATRICULA").SetAsInteger(10234 + n * 37);
        // 5 and 14 share no factor, so any 14 successive rows of one professional name 14
        // different patients.
        cdsLista.FieldByName("PACIENTE").SetAsString(nomes[(n * 5 + p) % 14]);
        // Ages fall between 0 and 86. Row n = 40 gives 523 % 87 = 1, which puts the singular form
        // of the age text to use.
        cdsLista.FieldByName("IDADE").SetAsInteger((n * 13 + 3) % 87);
        // One row in three is male, starting with the first: n = 0, p = 0 leaves remainder 0. The
        // tallies feed the dataset by sex further down.
        bool f = (n * 7 + p) % 3 != 0;
        (f ? fem : masc)++;
        cdsLista.FieldByName("SEXO").SetAsString(f ? "F" : "M");
        cdsLista.FieldByName("PROCEDIMENTO").SetAsString(procs[(n + p) % 6]);
        cdsLista.FieldByName("CD_CID").SetAsString(cids[(n * 3) % 7]);
        // Index 2 is the nursing professional, whose rows carry 0 to agree with the remarks text
        // below. The others pass 1000 to 2499 with scale 2; n = 1 passes 1731.
        cdsLista.FieldByName("VALOR").SetValue(Variant::FromDecimal(p == 2 ? 0 : 1000 + (n * 731) % 1500, 2));
        cdsLista.Post();
      }
    }
    // Folds the pending inserts into the base data, so the rows no longer count as changes.
    cdsLista.MergeChangeLog();
    cdsLista.First();

    cdsEstat.FieldDefs = {FieldDef("ESPECIALIDADE", ftString, 40), FieldDef("QTD", ftInteger)};
    cdsEstat.CreateDataSet();
    for (int p = 0; p < 4; ++p) {
      cdsEstat.Append();
      cdsEstat.FieldByName("ESPECIALIDADE").SetAsString(profs[p].especialidade);
      // Taken from the loop that made the list, so these totals agree with its rows.
      cdsEstat.FieldByName("QTD").SetAsInteger(counts[p]);
      cdsEstat.Post();
    }
    cdsSexo.FieldDefs = {FieldDef("SEXO", ftString, 20), FieldDef("QTD", ftInteger)};
    cdsSexo.CreateDataSet();
    // Has to come after the list is filled, since the pairs copy fem and masc as they stand;
    // together they make 86.
    for (auto [s, q] : {std::pair{"Feminino", fem}, std::pair{"Masculino", masc}}) {
      cdsSexo.Append();
      cdsSexo.FieldByName("SEXO").SetAsString(s);
      cdsSexo.FieldByName("QTD").SetAsInteger(q);
      cdsSexo.Post();
    }
    cdsParam.FieldDefs = {FieldDef("OBSERVACOES", ftMemo), FieldDef("URL_VERIFICACAO", ftString, 200),
                          FieldDef("RESPONSAVEL", ftString, 100)};
    cdsParam.CreateDataSet();
    cdsParam.Append();
    cdsParam.FieldByName("OBSERVACOES")
        .SetAsString(
            "Relação emitida para conferência da produção ambulatorial do mês. Os atendimentos de enfermagem não "
            "geram valor de faturamento e constam apenas para o acompanhamento das metas da unidade. Divergências "
            "devem ser comunicadas à Coordenação da Atenção Básica até o quinto dia útil do mês seguinte.");
    cdsParam.FieldByName("URL_VERIFICACAO").SetAsString("https://saude.santaaurora.mg.gov.br/verificar?doc=2026-03-2761548");
    cdsParam.FieldByName("RESPONSAVEL").SetAsString("Coordenação da Atenção Básica");
    cdsParam.Post();

    Report rep;
    rep.LoadTemplate(atendimentos_template());
    // The first argument is the name by which the template's bindings find the pipeline; a name
    // the engine looks up and cannot find raises an error.
    rep.AddPipeline(std::make_unique<DataSetPipeline>("CabMunicipio", cdsCliente));
    rep.AddPipeline(std::make_unique<DataSetPipeline>("CabUnidade", cdsUA));
    rep.AddPipeline(std::make_unique<DataSetPipeline>("Logotipo", cdsLogo));
    rep.AddPipeline(std::make_unique<DataSetPipeline>("Lista", cdsLista));
    rep.AddPipeline(std::make_unique<DataSetPipeline>("Estatistica", cdsEstat));
    rep.AddPipeline(std::make_unique<DataSetPipeline>("Sexo", cdsSexo));
    rep.AddPipeline(std::make_unique<DataSetPipeline>("Parametros", cdsParam));
    // The age as the list shows it: "1 ano", "34 anos".
    rep.OnGetText("txtIdade", [](HookContext& c) {
      int age = c.Field("IDADE").AsInt();
      c.Text = std::to_string(age) + (age == 1 ? " ano" : " anos");
    });

    // The result is kept because its warnings are printed after the other exports.
    ExportResult r = rep.ExportPdf(out, {"Impressão", "Secretaria Municipal de Saúde", ""});
    std::printf("%s: %d página(s)\n", r.path.c_str(), r.pages);
    if (exports) {
      std::printf("%s\n", rep.ExportRtf(out).path.c_str());
      std::printf("%s\n", rep.ExportXlsx(out).path.c_str());
    }
    // Warnings go to stderr, apart from the paths on stdout, and leave the exit code at 0.
    for (const auto& w : r.warnings) std::fprintf(stderr, "aviso: %s\n", w.c_str());
    return 0;
  } catch (const Exception& e) {
    std::fprintf(stderr, "Não foi possível gerar a impressão do documento!\n\nErro: %s\n", e.what());
    return 1;
  }
}
