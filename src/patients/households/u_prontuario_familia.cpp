#include "patients/households/u_prontuario_familia.h"

#include <charconv>

namespace vel {

std::string TemplateProntuarioFamilia() {
  // Numbers in the template's own notation, whatever the process's locale.
  auto num = [](double v) {
    char buf[32];
    auto r = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::fixed, 1);
    return std::string(buf, r.ptr);
  };
  auto rotuloCampo = [&](const char* rotulo, const char* campo, double x, double y, double wr, double wc) {
    return std::string(R"({"type": "label", "text": ")") + rotulo + R"(", "x": )" + num(x) + R"(, "y": )" + num(y) +
           R"(, "width": )" + num(wr) + R"(, "height": 4.5, "font": {"bold": true}},)" +
           R"({"type": "text", "pipeline": "Familia", "field": ")" + campo + R"(", "x": )" + num(x + wr) + R"(, "y": )" +
           num(y) + R"(, "width": )" + num(wc) + R"(, "height": 4.5},)";
  };
  std::string ident;
  ident += rotuloCampo("Família: ", "FAMILIA", 0, 30, 16, 20);
  ident += rotuloCampo("Segmento: ", "SEGMENTO", 40, 30, 19, 12);
  ident += rotuloCampo("Área: ", "AREA", 75, 30, 11, 15);
  ident += rotuloCampo("Microárea: ", "MICROAREA", 105, 30, 20, 12);
  ident += rotuloCampo("Cód. Domicílio: ", "CD_DOMICILIO", 140, 30, 28, 30);
  ident += rotuloCampo("Endereço: ", "ENDERECO", 0, 36, 18, 110);
  ident += rotuloCampo("Nº: ", "NUMERO", 130, 36, 8, 20);
  ident += rotuloCampo("Complemento: ", "COMPLEMENTO", 160, 36, 24, 30);
  ident += rotuloCampo("Bairro: ", "BAIRRO", 0, 42, 14, 60);
  ident += rotuloCampo("Município: ", "MUNICIPIO", 80, 42, 19, 45);
  ident += rotuloCampo("UF ", "UF", 145, 42, 6, 10);
  ident += rotuloCampo("CEP: ", "CEP", 162, 42, 10, 30);
  std::string moradia;
  const char* m[][2] = {{"Tipo de Construção: ", "TP_CONSTRUCAO"},
                        {"Tratamento da Água: ", "TP_AGUA_TRATAMENTO"},
                        {"Escoamento Sanitário: ", "TP_ESCOAMENTO"},
                        {"Abastecimento de Água: ", "TP_AGUA_ABASTECIMENTO"},
                        {"Destino do Lixo: ", "TP_LIXO"},
                        {"Energia Elétrica: ", "TP_ENERGIA"}};
  for (int i = 0; i < 6; ++i) moradia += rotuloCampo(m[i][0], m[i][1], (i % 2) * 100.0, 8.0 + (i / 2) * 5.5, 40, 58);
  std::string risco;
  const char* r[][2] = {{"Acamados/Domiciliados", "QT_PAC_ACAMADO"},
                        {"Desempregado(s)", "QT_PAC_DESEMPREGADO"},
                        {"Com Deficiência Física", "QT_PAC_DEF_FISICO"},
                        {"Com Deficiência Mental", "QT_PAC_DEF_MENTAL"},
                        {"Com Dependência Química", "QT_PAC_DEP_QUIMICO"},
                        {"Com Desnutrição Grave", "QT_PAC_DESNUTRIDO"},
                        {"Anafabeto(s)", "QT_PAC_ANALFABETO"},
                        {"Com Menos de 6 Meses", "QT_PAC_MENOR_6MESES"},
                        {"Com Mais de 70 Anos", "QT_PAC_MAIOR_70"},
                        {"Com Hipertensão Sistêmica", "QT_PAC_HIPERTENSO"},
                        {"Com Diabetes", "QT_PAC_DIABETICO"},
                        {"Baixas Condições de Saneamento", "FLG_DOM_SAN_RUIM"},
                        {"Risco", "FLG_RISCO"}};
  for (int i = 0; i < 13; ++i) risco += rotuloCampo(r[i][0], r[i][1], (i % 2) * 100.0, 34.0 + (i / 2) * 5.5, 55, 40);
  risco.pop_back();
  return std::string(
             R"({"format": "velantrio-report", "version": 1, "name": "repProntuario", "title": "PRONTUÁRIO DA FAMÍLIA",
  "page": {"paper": "Letter", "orientation": "portrait", "margins": {"top": 6.35, "right": 6.35, "bottom": 6.35, "left": 6.35}},
  "font": {"family": "DejaVu Sans", "size": 8},
  "pipeline": "Membros",
  "bands": {
    "pageHeader": {"height": 56, "items": [
      {"type": "text", "pipeline": "CabUnidade", "field": "NOMEFANTASIA", "x": 0, "y": 0, "width": 203, "height": 6, "font": {"size": 11, "bold": true}},
      {"type": "text", "pipeline": "CabUnidade", "field": "CAB4", "x": 0, "y": 7, "width": 203, "height": 8, "font": {"size": 7}},
      {"type": "label", "text": "PRONTUÁRIO DA FAMÍLIA", "x": 0, "y": 16, "width": 203, "height": 7, "align": "center", "font": {"size": 12, "bold": true}},
      {"type": "label", "text": "IDENTIFICAÇÃO ", "x": 0, "y": 24, "width": 203, "height": 5, "font": {"bold": true}},
      {"type": "line", "x": 0, "y": 29, "width": 203, "pen": {"width": 0.3}},
      )") +
         ident + R"(
      {"type": "label", "text": "COMPOSIÇÃO ", "x": 0, "y": 49, "width": 203, "height": 5, "font": {"bold": true}},
      {"type": "line", "x": 0, "y": 54.5, "width": 203, "pen": {"width": 0.3}}
    ]},
    "columnHeader": {"height": 6, "items": [
      {"type": "label", "text": "Matrícula", "x": 0, "y": 0.5, "width": 25, "height": 4.5, "font": {"bold": true}},
      {"type": "label", "text": "Nome", "x": 26, "y": 0.5, "width": 100, "height": 4.5, "font": {"bold": true}},
      {"type": "label", "text": "Nascimento", "x": 127, "y": 0.5, "width": 25, "height": 4.5, "font": {"bold": true}},
      {"type": "label", "text": "Cartão SUS", "x": 153, "y": 0.5, "width": 50, "height": 4.5, "font": {"bold": true}}
    ]},
    "detail": {"height": 4.6, "items": [
      {"type": "text", "field": "NMATRICULA", "x": 0, "y": 0.3, "width": 25, "height": 4},
      {"type": "text", "field": "NOME", "x": 26, "y": 0.3, "width": 100, "height": 4},
      {"type": "text", "field": "DATANASCIMENTO", "format": "dd/mm/yyyy", "x": 127, "y": 0.3, "width": 25, "height": 4},
      {"type": "text", "field": "NCARTAO", "x": 153, "y": 0.3, "width": 50, "height": 4}
    ]},
    "summary": {"height": 72, "items": [
      {"type": "label", "text": "CONDIÇÕES DE MORADIA E SANEAMENTO ", "x": 0, "y": 1, "width": 203, "height": 5, "font": {"bold": true}},
      {"type": "line", "x": 0, "y": 6.5, "width": 203, "pen": {"width": 0.3}},
      )" +
         moradia + R"(
      {"type": "label", "text": "CLASSIFICAÇÃO DE RISCO", "x": 0, "y": 27, "width": 203, "height": 5, "font": {"bold": true}},
      {"type": "line", "x": 0, "y": 32.5, "width": 203, "pen": {"width": 0.3}},
      )" +
         risco + R"(
    ]},
    "pageFooter": {"height": 7, "items": [
      {"type": "system", "var": "printDateTime", "text": "Impresso em ", "x": 0, "y": 1.5, "width": 80, "height": 4},
      {"type": "system", "var": "pageNofM", "x": 153, "y": 1.5, "width": 50, "height": 4, "align": "right"}
    ]}
  }
})";
}

}  // namespace vel
