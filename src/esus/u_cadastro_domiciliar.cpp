#include "esus/u_cadastro_domiciliar.h"

#include <string>

#include "data/u_rotinas_dataset.h"
#include "data/utf8.h"
#include "platform/db/dataset.h"

namespace vel::cadastro_domiciliar {

namespace {

using Textos = std::string_view;
constexpr Textos kTipos[] = {"Domicílio",
                             "Comércio",
                             "Terreno baldio",
                             "Ponto estratégico",
                             "Escola",
                             "Creche",
                             "Abrigo",
                             "Instituição de longa permanência para idosos",
                             "Unidade prisional",
                             "Unidade de medida sócio educativa",
                             "Delegacia",
                             "Estabelecimento religioso",
                             "Outros"};
constexpr TListaESUS kTipoImovel{"dbcTP_IMOVEL", "TP_IMOVEL", kTipos, {}};

constexpr Textos kLocalizacao[] = {"Urbana", "Rural"};
constexpr Textos kLocalizacaoCod[] = {"83", "84"};
constexpr Textos kDomicilio[] = {"Casa", "Apartamento", "Cômodo", "Outro"};
constexpr Textos kMoradia[] = {"Próprio", "Financiado", "Alugado",         "Arrendado",
                               "Cedido",  "Invasão",    "Situação de Rua", "Outra"};
constexpr Textos kMoradiaCod[] = {"75", "76", "77", "78", "79", "80", "81", "82"};
constexpr Textos kPosse[] = {"Proprietário", "Parceiro/Meeiro", "Assentado",      "Posseiro",
                             "Arrendatário", "Comodatário",     "Banco da Terra", "Não se aplica"};
constexpr Textos kConstrucao[] = {"Alvenaria revestida",
                                  "Alvenaria não revestida",
                                  "Taipa revestida",
                                  "Taipa não revestida",
                                  "Madeira",
                                  "Material aproveitado",
                                  "Palha",
                                  "Outros"};
// The texts the exporter and the family reports read where the shown one differs.
constexpr Textos kConstrucaoCod[] = {"Alvenaria Revestida",
                                     "Tijolo / alvenaria",
                                     "Taipa revestida",
                                     "Taipa não revestida",
                                     "Madeira",
                                     "Material aproveitado",
                                     "Palha",
                                     "Outros"};
constexpr Textos kAcesso[] = {"Asfalto", "Chão Batido", "Fluvial", "Outro"};
constexpr Textos kEnergia[] = {"Sim", "Não"};
constexpr Textos kAbastecimento[] = {"Rede pública", "Poço ou nascente", "Cisterna", "Carro pipa", "Outros"};
constexpr Textos kTratamento[] = {"Filtração", "Fervura", "Cloração", "Mineral", "Sem tratamento"};
constexpr Textos kEscoamento[] = {"Rede pública", "Fossa séptica", "Fossa rudimentar", "Direto rio, lago ou mar",
                                  "Céu aberto",   "Outra forma"};
constexpr Textos kEscoamentoCod[] = {"Rede pública", "Fossa séptica", "Fossa", "Direto rio, lago ou mar",
                                     "Céu aberto",   "Outra forma"};
constexpr Textos kLixo[] = {"Coletado", "Queimado/enterrado", "Céu aberto", "Outro"};
constexpr Textos kRenda[] = {"1/4 do Salário Mínimo", "1/2 do Salário Mínimo", "1 Salário Mínimo",   "2 Salários Mínimos",
                             "3 Salários Mínimos",    "4 Salários Mínimos",    "Acima de 4 Salários"};
constexpr Textos kRendaCod[] = {"1/4", "1/2", "001", "002", "003", "004", "A04"};

constexpr TListaESUS kListasDomicilio[] = {
    {"dbcTP_LOCALIZACAO", "TP_LOCALIZACAO", kLocalizacao, kLocalizacaoCod},
    {"dbcTP_DOMICILIO", "TP_DOMICILIO", kDomicilio, {}},
    {"dbcST_MORADIA", "ST_MORADIA", kMoradia, kMoradiaCod},
    {"dbcTP_POSSE_TERRA", "TP_POSSE_TERRA", kPosse, {}},
    {"dbcTP_CONSTRUCAO", "TP_CONSTRUCAO", kConstrucao, kConstrucaoCod},
    {"dbcTP_ACESSO", "TP_ACESSO", kAcesso, {}},
    {"dbcTP_ENERGIA", "TP_ENERGIA", kEnergia, {}},
    {"dbcTP_AGUA_ABASTECIMENTO", "TP_AGUA_ABASTECIMENTO", kAbastecimento, {}},
    {"dbcTP_AGUA_TRATAMENTO", "TP_AGUA_TRATAMENTO", kTratamento, {}},
    {"dbcTP_ESCOAMENTO", "TP_ESCOAMENTO", kEscoamento, kEscoamentoCod},
    {"dbcTP_LIXO", "TP_LIXO", kLixo, {}},
    {"dbcFLG_RENDA", "FLG_RENDA", kRenda, kRendaCod},
};

bool Institucional(int tipo) { return tipo >= 6 && tipo <= 10; }

struct TVerificacaoDomicilio {
  bool (*Falha)(const TDataSet&, int tipo, bool moradia);
  std::string_view Mensagem;
  int Aba;
  std::string_view Foco;
  bool Aborta;
};

constexpr TVerificacaoDomicilio kVerificacoesDomicilio[] = {
    {[](const TDataSet& d, int, bool) { return TextoCampo(d, "ENDERECO").empty(); }, "Informe o endereço do domicílio!", 1,
     "dbeCD_LOGRADOURO", true},
    {[](const TDataSet& d, int, bool) { return TextoCampo(d, "NUMERO").empty(); },
     "Informe o número do endereço do domicílio!", 1, "dbeNUMERO", false},
    {[](const TDataSet& d, int, bool) { return TextoCampo(d, "CD_BAIRRO").empty(); }, "Informe o bairro do domicílio!", 1,
     "dbeCD_BAIRRO", false},
    {[](const TDataSet& d, int, bool) { return TextoCampo(d, "CD_MUNICIPIO").empty(); }, "Informe o município do domicílio!",
     1, "dbeCD_MUNICIPIO", false},
    {[](const TDataSet& d, int, bool) { return TextoCampo(d, "CEP").empty(); }, "Informe o CEP do domicílio!", 1, "dbeCEP",
     false},
    {[](const TDataSet& d, int, bool) { return TextoCampo(d, "MICROAREA").empty(); }, "Informe a microárea do domicílio!", 1,
     "dbeMICROAREA", false},
    {[](const TDataSet& d, int, bool) { return TextoCampo(d, "TP_IMOVEL").empty(); },
     "Informe o tipo de imóvel do domicílio!", 1, "dbcTP_IMOVEL", false},
    {[](const TDataSet& d, int, bool moradia) { return moradia && TextoCampo(d, "ST_MORADIA").empty(); },
     "Informe a situação da moraria/posse do domicílio!", 2, "dbcST_MORADIA", true},
    {[](const TDataSet& d, int, bool moradia) { return moradia && TextoCampo(d, "TP_LOCALIZACAO").empty(); },
     "Informe a localização do domicílio!", 2, "dbcTP_LOCALIZACAO", true},
    {[](const TDataSet& d, int tipo, bool) { return Institucional(tipo) && TextoCampo(d, "RESPONSAVEL_NOME").empty(); },
     "Informe o nome do responsável pela Instituição de Permanência!", 4, "dbeRESPONSAVEL_NOME", true},
};

}  // namespace

const TListaESUS& TiposImovel() { return kTipoImovel; }
std::span<const TListaESUS> Listas() { return kListasDomicilio; }

TAbas AbasDoTipo(int Tipo) {
  const bool domicilio = Tipo == 0;
  return {domicilio, domicilio, domicilio, Institucional(Tipo), domicilio ? "Família" : "Código"};
}

std::string ContadorFamilia(std::string_view Segmento, std::string_view Area, std::string_view MicroArea) {
  return "DOM-" + Trim(Segmento) + "-" + Trim(Area) + "-" + Trim(MicroArea);
}

std::optional<TFalhaDomicilio> VerificaDomicilio(const TDataSet& Domicilio, int Tipo, bool MoradiaVisivel) {
  for (const TVerificacaoDomicilio& v : kVerificacoesDomicilio)
    if (v.Falha(Domicilio, Tipo, MoradiaVisivel))
      return TFalhaDomicilio{std::string(v.Mensagem), v.Aba, std::string(v.Foco), v.Aborta};
  return std::nullopt;
}

std::string TemplateCadastroDomiciliar(std::string_view Fabricante) {
  auto campo = [](const char* rotulo, const char* nome, int x, int y, int wr, int wc) {
    return std::string(R"({"type": "label", "text": ")") + rotulo + R"(", "x": )" + std::to_string(x) + R"(, "y": )" +
           std::to_string(y) + R"(, "width": )" + std::to_string(wr) +
           R"(, "height": 4, "font": {"bold": true}},{"type": "text", "field": ")" + nome + R"(", "x": )" +
           std::to_string(x + wr) + R"(, "y": )" + std::to_string(y) + R"(, "width": )" + std::to_string(wc) +
           R"(, "height": 4},)";
  };
  auto caixa = [](const char* rotulo, const char* nome, int x, int y) {
    return std::string(R"({"type": "rect", "x": )") + std::to_string(x) + R"(, "y": )" + std::to_string(y) +
           R"(.5, "width": 3, "height": 3, "pen": {"width": 0.2}},{"type": "label", "text": "X", "x": )" +
           std::to_string(x) + R"(, "y": )" + std::to_string(y) +
           R"(, "width": 3, "height": 4, "align": "center", "printWhen": {"field": ")" + nome +
           R"(", "equals": "S"}},{"type": "label", "text": ")" + rotulo + R"(", "x": )" + std::to_string(x + 4) +
           R"(, "y": )" + std::to_string(y) + R"(, "width": 40, "height": 4},)";
  };
  std::string d;
  d += campo("Família: ", "FAMILIA", 0, 0, 16, 20);
  d += campo("Segmento: ", "SEGMENTO", 40, 0, 19, 12);
  d += campo("Área: ", "AREA", 75, 0, 11, 15);
  d += campo("Micro Área: ", "MICROAREA", 105, 0, 22, 12);
  d += campo("Tipo de Imóvel: ", "TP_IMOVEL", 140, 0, 28, 30);
  d += campo("Logradouro: ", "DE_TIPO_LOGR", 0, 6, 22, 22);
  d += campo("", "ENDERECO", 44, 6, 0, 90);
  d += campo("Nº: ", "NUMERO", 140, 6, 8, 20);
  d += campo("Complemento: ", "COMPLEMENTO", 0, 12, 25, 40);
  d += campo("Bairro: ", "BAIRRO", 70, 12, 14, 50);
  d += campo("CEP: ", "CEP", 140, 12, 10, 30);
  d += campo("Município: ", "MUNICIPIO", 0, 18, 19, 60);
  d += campo("UF: ", "UF", 85, 18, 8, 10);
  d += campo("Fone Residencial: ", "FONE", 0, 24, 30, 35);
  d += campo("Fone Contato: ", "FONE2", 70, 24, 24, 35);
  d += campo("Localização: ", "DE_LOC_DOMICILIO", 0, 32, 22, 30);
  d += campo("Situação de Moradia: ", "DE_SIT_DOMICILIO", 60, 32, 36, 40);
  d += campo("Tipo de Domicílio: ", "TP_DOMICILIO", 0, 38, 32, 30);
  d += campo("Posse da Terra: ", "TP_POSSE_TERRA", 70, 38, 28, 40);
  d += campo("Cômodos: ", "QT_COMODOS", 150, 38, 17, 15);
  d += campo("Construção: ", "TP_CONSTRUCAO", 0, 44, 22, 40);
  d += campo("Acesso: ", "TP_ACESSO", 70, 44, 15, 30);
  d += campo("Energia Elétrica: ", "TP_ENERGIA", 130, 44, 30, 15);
  d += campo("Abastecimento de Água: ", "TP_AGUA_ABASTECIMENTO", 0, 50, 40, 40);
  d += campo("Tratamento da Água: ", "TP_AGUA_TRATAMENTO", 100, 50, 35, 40);
  d += campo("Escoamento Sanitário: ", "TP_ESCOAMENTO", 0, 56, 38, 45);
  d += campo("Destino do Lixo: ", "TP_LIXO", 100, 56, 30, 40);
  d += caixa("Gato", "FLG_GATO", 0, 64);
  d += caixa("Cahorro", "FLG_CACHORRO", 40, 64);
  d += caixa("Pássaro", "FLG_PASSARO", 80, 64);
  d += caixa("Criação (Porco, galinha...)", "FLG_CRIACAO", 120, 64);
  d += campo("Quantidade: ", "QT_ANIMAIS", 0, 70, 21, 20);
  return std::string(
             R"({"format": "velantrio-report", "version": 1, "name": "repDomicilio", "title": "FICHA DE CADASTRO DOMICILIAR",
  "page": {"paper": "A4", "orientation": "portrait", "margins": {"top": 6, "right": 6, "bottom": 6, "left": 6}},
  "font": {"family": "DejaVu Sans", "size": 8},
  "pipeline": "Domicilio",
  "bands": {
    "title": {"height": 10, "items": [
      {"type": "label", "text": "FICHA DE CADASTRO DOMICILIAR", "x": 0, "y": 0, "width": 198, "height": 7, "align": "center", "font": {"size": 12, "bold": true}}]},
    "detail": {"height": 112, "items": [)") +
         d + R"(
      {"type": "subreport", "name": "subIntegrantes", "pipeline": "Integrantes", "x": 0, "y": 78, "width": 198,
       "bands": {
         "title": {"height": 6, "items": [
           {"type": "label", "text": "Integrante/Morador", "x": 0, "y": 1, "width": 100, "height": 4, "font": {"bold": true}},
           {"type": "label", "text": "Cartão SUS", "x": 100, "y": 1, "width": 40, "height": 4, "font": {"bold": true}},
           {"type": "label", "text": "Nascimento", "x": 142, "y": 1, "width": 30, "height": 4, "font": {"bold": true}},
           {"type": "label", "text": "Resp.", "x": 176, "y": 1, "width": 20, "height": 4, "font": {"bold": true}}]},
         "detail": {"height": 5, "items": [
           {"type": "text", "field": "NOME", "x": 0, "y": 0.5, "width": 100, "height": 4},
           {"type": "text", "field": "NCARTAO", "x": 100, "y": 0.5, "width": 40, "height": 4},
           {"type": "text", "field": "DATANASCIMENTO", "format": "dd/mm/yyyy", "x": 142, "y": 0.5, "width": 30, "height": 4},
           {"type": "text", "field": "ESUS_RESP_FAMILIA", "x": 176, "y": 0.5, "width": 20, "height": 4}]}}}]},
    "pageFooter": {"height": 6, "items": [
      {"type": "line", "x": 0, "y": 0.5, "width": 198, "pen": {"width": 0.2}},
      {"type": "label", "text": ")" +
         std::string(Fabricante) + R"(", "x": 0, "y": 1.5, "width": 100, "height": 4},
      {"type": "system", "var": "printDateTime", "format": "dd/mm/yyyy hh:nn:ss", "text": "Emitido em ", "x": 108, "y": 1.5, "width": 90, "height": 4, "align": "right"}]}
  }
})";
}

}  // namespace vel::cadastro_domiciliar
