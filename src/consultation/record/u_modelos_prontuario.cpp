/*
 * Assembles the JSON text of two report designs by joining strings. Small helpers write one item
 * each, Tabela turns a column list into a complete subreport, and Modelo wraps the sections in the
 * page, header and footer. Each public function keeps a running y that places the sections and
 * finally becomes the height of the detail band. Texts and field names are inserted as they are,
 * without JSON escaping, so they must not contain quotes or backslashes. Separators are also
 * written by hand, which makes the position of each comma part of the contract between the
 * helpers.
 */
#include "consultation/record/u_modelos_prontuario.h"

#include <charconv>
#include <initializer_list>

namespace vel {

namespace {

// Letter paper, 6.35 mm margins: 203 mm of width.
constexpr double kLargura = 203;

// Numbers in the template's own notation, whatever the process's locale.
std::string Num(double v) {
  // to_chars writes no terminating zero, so the string is cut at r.ptr. One decimal is kept: 203
  // gives 203.0 and 12.5 stays 12.5, while anything finer than a tenth of a millimetre is rounded
  // away. The buffer is ample for page measures of a few digits.
  char buf[32];
  auto r = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::fixed, 1);
  return std::string(buf, r.ptr);
}

// Yields four JSON members with neither braces nor an outer comma, so the caller supplies what
// goes around them. Caixa(0, 7, 22, 4.5) gives x 0.0, y 7.0, width 22.0 and height 4.5.
std::string Caixa(double x, double y, double w, double h) {
  return R"("x": )" + Num(x) + R"(, "y": )" + Num(y) + R"(, "width": )" + Num(w) + R"(, "height": )" + Num(h);
}

// The two endings differ by one brace because the bold form must close the font object as well as
// the item.
std::string Rotulo(const std::string& texto, double x, double y, double w, bool negrito = true) {
  return R"({"type": "label", "text": ")" + texto + R"(", )" + Caixa(x, y, w, 4.5) +
         (negrito ? R"(, "font": {"bold": true}})" : "}");
}

// An item without a pipeline key takes its data from the pipeline of the report or subreport
// around it, which is how the patient fields and the table columns work. An empty formato leaves
// the format key out altogether.
std::string Campo(const std::string& campo, double x, double y, double w, const std::string& formato = {},
                  const std::string& pipeline = {}) {
  std::string s = R"({"type": "text", )";
  if (!pipeline.empty()) s += R"("pipeline": ")" + pipeline + R"(", )";
  s += R"("field": ")" + campo + R"(", )" + Caixa(x, y, w, 4.5);
  if (!formato.empty()) s += R"(, "format": ")" + formato + R"(")";
  return s + "}";
}

// Stretch lets the item grow with a long text; the 4.5 is only its starting height.
std::string Memo(const std::string& campo, double x, double y, double w) {
  return R"({"type": "memo", "field": ")" + campo + R"(", "stretch": true, )" + Caixa(x, y, w, 4.5) + "}";
}

// One column of a Tabela, with its width in millimetres. formato comes last and has a default, so
// plain text columns can leave it out of the braces, as in CID, Doença, 70.
struct TColuna {
  const char* campo;
  const char* titulo;
  double largura;
  const char* formato = "";
};

// A table of a section: its title and column captions once, then a line per row;
// nothing at all when the section has no rows.
std::string Tabela(const char* nome, const char* pipeline, const char* titulo, std::initializer_list<TColuna> colunas,
                   double y) {
  // Captions and fields are built in the same pass from one running x, which keeps each caption
  // exactly above its values. Nothing checks the total, so the widths of a table have to add up to
  // kLargura: the diagnoses' 16, 14, 70, 33, 40 and 30 start at 0, 16, 30, 100, 133 and 173 and
  // end at 203.
  std::string cab, det;
  double x = 0;
  for (const TColuna& c : colunas) {
    // The comma goes before each column except the first, since JSON allows none after the last.
    // Testing cab is enough because det grows along with it.
    if (!cab.empty()) {
      cab += ",\n";
      det += ",\n";
    }
    cab += Rotulo(c.titulo, x, 0.5, c.largura);
    det += Campo(c.campo, x, 0.3, c.largura, c.formato);
    x += c.largura;
  }
  // The band heights must hold their items: a caption starts at 0.5 and is 4.5 high, ending at 5
  // within 5.5, and a field ends at 4.8 within 5.
  return R"({"type": "subreport", "name": ")" + std::string(nome) + R"(", "pipeline": ")" + pipeline +
         R"(", "x": 0, "y": )" + Num(y) + R"(, "width": )" + Num(kLargura) + R"(,
   "bands": {
     "title": {"height": 8, "items": [
       {"type": "label", "text": ")" +
         titulo + R"(", )" + Caixa(0, 2, kLargura, 5) + R"(, "font": {"size": 9, "bold": true}},
       {"type": "line", "x": 0, "y": 7.5, "width": )" +
         Num(kLargura) + R"(, "pen": {"width": 0.3}}]},
     "columnHeader": {"height": 5.5, "items": [)" +
         cab + R"(]},
     "detail": {"height": 5, "items": [)" +
         det + R"(]}}})";
}

// The patient's personal data, in the detail band of the patient row, above the sections.
std::string DadosPessoais() {
  std::string s = R"({"type": "label", "text": "DADOS PESSOAIS", )" + Caixa(0, 0, kLargura, 5) +
                  R"(, "font": {"size": 9, "bold": true}},
      {"type": "line", "x": 0, "y": 5.5, "width": )" +
                  Num(kLargura) + R"(, "pen": {"width": 0.3}},
      )";
  // Writes a label and, directly at its right edge, the field. For the name, x 50 and label width
  // 12 put the value at 62, and its 100 of width end at 162, short of the next label at 165. Each
  // pair leaves a separator behind it.
  auto par = [&](const char* rotulo, const char* campo, double x, double y, double wr, double wc, const char* formato = "") {
    s += Rotulo(rotulo, x, y, wr) + ",\n      " + Campo(campo, x + wr, y, wc, formato) + ",\n      ";
  };
  par("Prontuário: ", "NMATRICULA", 0, 7, 22, 25);
  par("Nome: ", "NOME", 50, 7, 12, 100);
  par("Sexo: ", "SEXO", 165, 7, 11, 27);
  par("Nascimento: ", "DATANASCIMENTO", 0, 12.5, 22, 25, "dd/mm/yyyy");
  par("Mãe: ", "MAE", 50, 12.5, 12, 100);
  par("Cartão SUS: ", "NCARTAO", 0, 18, 22, 45);
  par("CPF: ", "CPF", 70, 18, 10, 35);
  par("Telefone: ", "FONE", 120, 18, 18, 40);
  // Lines of data are 5.5 apart, and this last one ends at 28, just above the 30 where the first
  // section begins. Another line would require moving the sections down.
  par("Endereço: ", "ENDERECO", 0, 23.5, 22, 110);
  par("Nº: ", "NUMERO", 135, 23.5, 8, 20);
  // The separator is a comma, a line break and six spaces, 8 characters in all. This number has to
  // follow any change to the text that par appends.
  s.resize(s.size() - 8);  // the last separator
  return s;
}

// secoes must hold at least one section, joined by commas and with none at the end, because it is
// placed straight after the personal data. altura becomes the height of the detail band and so has
// to reach past the y of the last section. The 6.35 margin is written as literal text, since Num
// would keep only one decimal.
std::string Modelo(const char* nome, const std::string& secoes, double altura) {
  return std::string(R"({"format": "velantrio-report", "version": 1, "name": ")") + nome +
         R"(", "title": "PRONTUÁRIO DE PACIENTE",
  "page": {"paper": "Letter", "orientation": "portrait", "margins": 6.35},
  "font": {"family": "DejaVu Sans", "size": 7},
  "pipeline": "Paciente",
  "bands": {
    "pageHeader": {"height": 22, "items": [
      {"type": "text", "pipeline": "CabUnidade", "field": "NOMEFANTASIA", "x": 0, "y": 0, "width": 203, "height": 6, "font": {"size": 11, "bold": true}},
      {"type": "label", "text": "PRONTUÁRIO DE PACIENTE", "x": 0, "y": 10, "width": 203, "height": 7, "align": "center", "font": {"size": 12, "bold": true}},
      {"type": "line", "x": 0, "y": 19, "width": 203, "pen": {"width": 0.5}}
    ]},
    "detail": {"height": )" +
         Num(altura) + R"(, "items": [
      )" +
         DadosPessoais() + ",\n      " + secoes + R"(
    ]},
    "pageFooter": {"height": 7, "items": [
      {"type": "system", "var": "printDateTime", "text": "Impresso em ", "x": 0, "y": 1.5, "width": 80, "height": 4},
      {"type": "system", "var": "pageNofM", "x": 153, "y": 1.5, "width": 50, "height": 4, "align": "right"}
    ]}
  }
})";
}

}  // namespace

// Attendances are grouped by unit and sheet number together, so equal numbers from two units stay
// apart. The group header carries the sheet's own data, and a detail line appears only where
// CD_PROCED has a value, so a sheet without procedures still prints its header. The procedure's
// code and description, at 138 and 158, sit together under the single caption Procedimentos, which
// is 65 wide.
std::string TemplateProntuarioSintetico() {
  double y = 30;
  std::string s;
  // The argument is built before the call, so each section is placed at the y from before the
  // increment: 30, 32, 34 and 36. The 2 mm steps fix the order of the sections, not their size, as
  // a title band alone is 8 high.
  auto secao = [&](std::string t) {
    if (!s.empty()) s += ",\n      ";
    s += t;
    y += 2;
  };
  // The attendances list each sheet once, its procedures below it: the sheets'
  // rows come once with each procedure and once for the production.
  secao(R"({"type": "subreport", "name": "subAtendimentos", "pipeline": "FA", "x": 0, "y": )" + Num(y) +
        R"(, "width": 203,
   "bands": {
     "title": {"height": 8, "items": [
       {"type": "label", "text": "ATENDIMENTOS", "x": 0, "y": 2, "width": 203, "height": 5, "font": {"size": 9, "bold": true}},
       {"type": "line", "x": 0, "y": 7.5, "width": 203, "pen": {"width": 0.3}}]},
     "columnHeader": {"height": 5.5, "items": [)" +
        Rotulo("Data", 0, 0.5, 16) + ",\n" + Rotulo("Ficha", 16, 0.5, 14) + ",\n" + Rotulo("Especialidade", 30, 0.5, 30) +
        ",\n" + Rotulo("Profissional", 60, 0.5, 40) + ",\n" + Rotulo("Unidade", 100, 0.5, 38) + ",\n" +
        Rotulo("Procedimentos", 138, 0.5, 65) + R"(]},
     "detail": {"height": 4.5, "printWhen": {"field": "CD_PROCED", "empty": false}, "items": [
       )" +
        Campo("CD_PROCED", 138, 0, 20) + ",\n       " + Campo("DE_PROCED", 158, 0, 45) + R"(]}},
   "groups": [{"name": "grpFicha", "fields": ["CD_UNIDADE", "NFICHA"],
     "header": {"height": 5, "items": [
       )" +
        Campo("DATA", 0, 0.3, 16, "dd/mm/yyyy") + ",\n       " + Campo("NFICHA", 16, 0.3, 14) + ",\n       " +
        Campo("ESPECIFICACAO", 30, 0.3, 30) + ",\n       " + Campo("MEDICO", 60, 0.3, 40) + ",\n       " +
        Campo("NOMEFANTASIA", 100, 0.3, 38) + R"(]}}]})");
  secao(Tabela("subDiagnosticos", "CID", "HIPÓTESES DIAGNÓSTICAS",
               {{"DATA", "Data", 16, "dd/mm/yyyy"},
                {"CD_CID", "CID", 14},
                {"CID", "Doença", 70},
                {"ESPECIALIDADE", "Especialidade", 33},
                {"MEDICO", "Profissional", 40},
                {"UNIDADE", "Unidade", 30}},
               y));
  secao(Tabela("subProcedimentos", "Out", "PROCEDIMENTOS",
               {{"DATA", "Data", 16, "dd/mm/yyyy"},
                {"CD_PROCED", "Código", 20},
                {"PROCEDIMENTO", "Procedimento", 77},
                {"MEDICO", "Profissional", 45},
                {"NOMEFANTASIA", "Unidade", 45}},
               y));
  // The #,0 format prints quantities as whole numbers with thousands separators.
  secao(Tabela("subMedicamentos", "MedRet", "MEDICAMENTOS RETIRADOS",
               {{"DATAS", "Data", 16, "dd/mm/yyyy"},
                {"DISC1", "Medicamento", 80},
                {"UNID1", "Unid.", 12},
                {"QUAN2", "Quant.", 15, "#,0"},
                {"NOMEFANTASIA", "Local da Retirada", 45},
                {"MEDICO", "Profissional", 35}},
               y));
  // Four sections have moved y from 30 to 38, which is the detail height passed on.
  return Modelo("ppProntuario", s, y);
}

std::string TemplateProntuarioAnalitico() {
  // Each attendance: its sheet, triage, conduct and description, then the procedures
  // done in it.
  std::string cab =
      Rotulo("Ficha: ", 0, 1, 11) + ",\n" + Campo("NFICHA", 11, 1, 16) + ",\n" + Rotulo("Data: ", 28, 1, 10) + ",\n" +
      Campo("DATA", 38, 1, 18, "dd/mm/yyyy") + ",\n" + Rotulo("Tipo: ", 58, 1, 10) + ",\n" + Campo("TIPOFICHA", 68, 1, 40) +
      ",\n" + Rotulo("Especialidade: ", 110, 1, 24) + ",\n" + Campo("ESPECIFICACAO", 134, 1, 69) + ",\n" +
      Rotulo("Profissional: ", 0, 6, 22) + ",\n" + Campo("MEDICO", 22, 6, 80) + ",\n" + Rotulo("Unidade: ", 105, 6, 16) +
      ",\n" + Campo("NOMEFANTASIA", 121, 6, 82) + ",\n" + Rotulo("Peso: ", 0, 11, 10) + ",\n" +
      Campo("PESO", 10, 11, 18, "#,0.00") + ",\n" + Rotulo("Altura: ", 30, 11, 13) + ",\n" +
      Campo("ESTATURA", 43, 11, 18, "#,0.00") + ",\n" + Rotulo("P.A.: ", 63, 11, 10) + ",\n" +
      Campo("PRESSAO1", 73, 11, 10) + ",\n" + Rotulo("x", 83, 11, 4, false) + ",\n" + Campo("PRESSAO2", 87, 11, 10) + ",\n" +
      Rotulo("Temperatura: ", 100, 11, 22) + ",\n" + Campo("TEMPERATURA", 122, 11, 15, "#,0.0") + ",\n" +
      Rotulo("Conduta: ", 0, 16, 16) + ",\n" + Memo("CONDUTA", 16, 16, 187) + ",\n" + Rotulo("Descrição: ", 0, 21.5, 18) +
      ",\n" + Memo("DESCEXCLI", 18, 21.5, 185) + ",\n" + Rotulo("Procedimentos realizados:", 0, 27, 60);
  // The group header is 32 high because its last label starts at 27 and ends at 31.5; a new line
  // in cab needs that height raised too. keepTogether asks for a sheet and its procedures to stay
  // on one page. The procedure columns start at 4, 26 and 136 and fill the width up to 203.
  std::string atendimentos =
      R"({"type": "subreport", "name": "subAtendimentos", "pipeline": "FA", "x": 0, "y": 30, "width": 203,
   "bands": {
     "title": {"height": 8, "items": [
       {"type": "label", "text": "ATENDIMENTOS", "x": 0, "y": 2, "width": 203, "height": 5, "font": {"size": 9, "bold": true}},
       {"type": "line", "x": 0, "y": 7.5, "width": 203, "pen": {"width": 0.3}}]},
     "detail": {"height": 4.5, "printWhen": {"field": "CD_PROCED", "empty": false}, "items": [
       )" +
      Campo("CD_PROCED", 4, 0, 22) + ",\n       " + Campo("DE_PROCED", 26, 0, 110) + ",\n       " +
      Campo("MEDICO_PROCED", 136, 0, 67) + R"(]}},
   "groups": [{"name": "grpFicha", "fields": ["CD_UNIDADE", "NFICHA"], "keepTogether": true,
     "header": {"height": 32, "items": [
       {"type": "line", "x": 0, "y": 0.3, "width": 203, "pen": {"width": 0.1}},
       )" +
      cab + R"(]}}]})";
  // The attendances sit at a fixed 30 and are already in s, so the count goes on from 32.
  double y = 32;
  std::string s = atendimentos;
  // Here the separator is always written first, because s starts out with the attendances and is
  // never empty.
  auto secao = [&](std::string t) {
    s += ",\n      " + t;
    y += 2;
  };
  secao(Tabela(
      "subDoencas", "CID", "DOENÇAS",
      {{"DATA", "Data", 18, "dd/mm/yyyy"}, {"NFICHA", "Ficha", 18}, {"CD_CID", "CID", 17}, {"DESCRICAO", "Doença", 150}},
      y));
  secao(Tabela("subExames", "Exa", "EXAMES REALIZADOS EM OUTRAS ENTIDADES",
               {{"DATA", "Data", 18, "dd/mm/yyyy"},
                {"TIPO_EXAME", "Exame", 50},
                {"EXAME", "Descrição", 50},
                {"RESULTADO", "Resultado", 45},
                {"LOCAL_NOME", "Local", 40}},
               y));
  secao(Tabela("subOutros", "Out", "OUTROS PROCEDIMENTOS",
               {{"DATA", "Data", 18, "dd/mm/yyyy"},
                {"CD_PROCED", "Código", 20},
                {"PROCEDIMENTO", "Procedimento", 75},
                {"MEDICO", "Profissional", 45},
                {"NOMEFANTASIA", "Unidade", 45}},
               y));
  secao(Tabela("subMedicamentos", "MedRet", "MEDICAMENTOS RETIRADOS",
               {{"DATAS", "Data", 18, "dd/mm/yyyy"},
                {"DISC1", "Medicamento", 85},
                {"UNID1", "Unid.", 12},
                {"QUAN2", "Quant.", 15, "#,0"},
                {"NOMEFANTASIA", "Local da Retirada", 73}},
               y));
  secao(Tabela("subReceitados", "MedRec", "MEDICAMENTOS RECEITADOS",
               {{"DATA", "Data", 18, "dd/mm/yyyy"},
                {"DISC1", "Medicamento", 75},
                {"QTD", "Quant.", 15, "#,0"},
                {"POSOLOGIA", "Posologia", 55},
                {"MEDICO", "Profissional", 40}},
               y));
  // Five sections of 2 bring y from 32 to 42, the height of the detail band.
  return Modelo("Relatorio", s, y);
}

}  // namespace vel
