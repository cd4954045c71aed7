#include "esus/u_cadastro_individual.h"

#include <algorithm>
#include <array>
#include <charconv>

#include "data/u_funcoes_data.h"
#include "data/u_funcoes_texto.h"
#include "data/u_rotinas_dataset.h"
#include "data/u_valida_documentos.h"
#include "data/utf8.h"
#include "platform/core/datetime.h"
#include "platform/db/dataset.h"

namespace vel::cadastro_individual {

namespace {

using enum TConvencao;

constexpr TCaixa kCaixas[] = {
    // 1 - Identificação do Cidadão
    {"dbxESUS_RESP_FAMILIA", "ESUS_RESP_FAMILIA", "É o Responsável Familiar", SimNao},
    // 2 - Informações Sociodemográficas
    {"dbxFREQESCOLA", "FREQESCOLA", "Frequenta escola*", SimNao},
    {"dbxESUS_CURANDEIRO", "ESUS_CURANDEIRO", "Frequenta Cuidador Tradicional", SimNao},
    {"dbxESUS_GRUPO", "ESUS_GRUPO", "Participa de algum Grupo Comunitário", SimNao},
    {"dbxESUS_PLANO_PRIVADO", "ESUS_PLANO_PRIVADO", "Possui Plano de Saúde Privado", SimNao},
    {"dbxATIVO", "ATIVO", "Paciente Ativo", VerdadeiroFalso},
    {"dbxDEF_AUDITIVA", "DEF_AUDITIVA", "Auditiva", SimNao},
    {"dbxDEF_VISUAL", "DEF_VISUAL", "Visual", SimNao},
    {"dbxDEF_MENTAL", "DEF_MENTAL", "Intelectual/Cognitiva", SimNao},
    {"dbxDEF_FISICA", "DEF_FISICA", "Física", SimNao},
    {"dbxDEF_OUTRA", "DEF_OUTRA", "Outra", SimNao},
    {"dbxESUS_RIA_FIM_ALIM", "ESUS_RIA_FIM_ALIM", "Alimentos terminaram antes de ter dinheiro para comprar mais", SimNao},
    {"dbxESUS_RIA_FIM_DINH", "ESUS_RIA_FIM_DINH", "Comeu alimentos que ainda tinha porque o dinheiro acabou", SimNao},
    // 3 - Condições de Saúde Gerais
    {"dbxGESTANTE", "GESTANTE", "Está Gestante", VerdadeiroFalso},
    {"dbxFUMANTE", "FUMANTE", "Está Fumante", VerdadeiroFalso},
    {"dbxFLG_ALCOOLISMO", "FLG_ALCOOLISMO", "Faz Uso de Alcool", SimNao},
    {"dbxFLG_DEP_QUIMICO", "FLG_DEP_QUIMICO", "Faz Uso de Outras Drogas", VerdadeiroFalso},
    {"dbxHIPERTENSO", "HIPERTENSO", "Tem Hipertensão Arterial", VerdadeiroFalso},
    {"dbxDIABETICO", "DIABETICO", "Diabetes", VerdadeiroFalso},
    {"dbxINSULINA", "INSULINA", "Insulinodependente", VerdadeiroFalso},
    {"dbxAVC", "AVC", "Teve AVC/Derrame", VerdadeiroFalso},
    {"dbxINFARTADO", "INFARTADO", "Teve Infarto", SimNao},
    {"dbxCARDIACO", "CARDIACO", "Tem Doença Cardíaca", SimNao},
    {"dbxESUS_CARD_INSUF", "ESUS_CARD_INSUF", "Insuficiência Cardíaca", SimNao},
    {"dbxESUS_CARD_OUTR", "ESUS_CARD_OUTR", "Outra", SimNao},
    {"dbxESUS_CARD_NS", "ESUS_CARD_NS", "Não Sabe", SimNao},
    {"dbxHEMODIALISE", "HEMODIALISE", "Tem Problemas Renais", VerdadeiroFalso},
    {"dbxESUS_RENA_INSUF", "ESUS_RENA_INSUF", "Insuficiência Renal", SimNao},
    {"dbxESUS_RENA_OUTR", "ESUS_RENA_OUTR", "Outra", SimNao},
    {"dbxESUS_RENA_NS", "ESUS_RENA_NS", "Não Sabe", SimNao},
    {"dbxFLG_DPOC", "FLG_DPOC", "Tem Doença Respiratória/no Pulmão", VerdadeiroFalso},
    {"dbxESUS_ASMA", "ESUS_ASMA", "Tem Asma", SimNao},
    {"dbxESUS_RESP_ENF", "ESUS_RESP_ENF", "Tem DPOC/Enfisema Pulmonar", SimNao},
    {"dbxESUS_RESP_OUTR", "ESUS_RESP_OUTR", "Outra", SimNao},
    {"dbxESUS_RESP_NS", "ESUS_RESP_NS", "Não Sabe", SimNao},
    {"dbxHANSENIASE", "HANSENIASE", "Está com Hanseníase", VerdadeiroFalso},
    {"dbxTUBERCULOSE", "TUBERCULOSE", "Está com Tuberculose", VerdadeiroFalso},
    {"dbxESUS_CANCER", "ESUS_CANCER", "Tem ou teve Câncer", SimNao},
    {"dbxESUS_INTERNA_ANO", "ESUS_INTERNA_ANO", "Foi Internado nos Últimos 12 Meses", SimNao},
    {"dbxSMENTAL", "SMENTAL", "Fez ou Faz Tratamento Psiquiátrico", VerdadeiroFalso},
    {"dbxESUS_ACAMADO", "ESUS_ACAMADO", "Está Acamado", SimNao},
    {"dbxESUS_DOMICILIADO", "ESUS_DOMICILIADO", "Está Domiciliado", SimNao},
    {"dbxESUS_PLANTAS", "ESUS_PLANTAS", "Usa Plantas Medicinais", SimNao},
    {"dbxESUS_OUTRA_PRATICA", "ESUS_OUTRA_PRATICA", "Usa Outras Práticas Complementares", SimNao},
    // 4 - Situação de Rua
    {"dbxESUS_MORADOR_RUA", "ESUS_MORADOR_RUA", "Está em Situação de Rua*", SimNao},
    {"dbxESUS_BENEFICIO_RUA", "ESUS_BENEFICIO_RUA", "Recebe Algum Benefício", SimNao},
    {"dbxESUS_REF_FAM_RUA", "ESUS_REF_FAM_RUA", "Possui Referência Familiar", SimNao},
    {"dbxESUS_ALIM_REST_POP", "ESUS_ALIM_REST_POP", "Restaurante Popular", SimNao},
    {"dbxESUS_ALIM_GRUP_REL", "ESUS_ALIM_GRUP_REL", "Doação de Grupo Religioso", SimNao},
    {"dbxESUS_ALIM_DOA_REST", "ESUS_ALIM_DOA_REST", "Doação de Restaurante", SimNao},
    {"dbxESUS_ALIM_DOA_POP", "ESUS_ALIM_DOA_POP", "Doação de Popular", SimNao},
    {"dbxESUS_ALIM_OUTRO", "ESUS_ALIM_OUTRO", "Outros", SimNao},
    {"dbxESUS_RUA_BANHO", "ESUS_RUA_BANHO", "Possui acesso a Banho", SimNao},
    {"dbxESUS_RUA_SANITARIO", "ESUS_RUA_SANITARIO", "Possui acesso a Sanitário", SimNao},
    {"dbxESUS_RUA_HIG_BUCAL", "ESUS_RUA_HIG_BUCAL", "Possui acesso a Higiene Bucal", SimNao},
    {"dbxESUS_RUA_HIG_OUTRO", "ESUS_RUA_HIG_OUTRO", "Possui acesso a Outros Tipos de Higiene", SimNao},
};

using Textos = std::string_view;
constexpr Textos kSexo[] = {"M", "F", "I"};
constexpr Textos kNacionalidade[] = {"Brasileiro", "Naturalizado", "Estrangeiro"};
constexpr Textos kNacionalidadeCod[] = {"1", "2", "3"};
constexpr Textos kParentesco[] = {
    "Conjuge/Companheiro", "Filho(a)",   "Enteado(a)",    "Neto(a), Bisneto(a)", "Pai/Mãe", "Sogro(a)",
    "Irmão/Irmã",          "Genro/Nora", "Outro Parente", "Não Parente"};
constexpr Textos kQuemCuida[] = {"Adulto Responsável", "Outra(s) Criança(s)", "Adolescente", "Sozinha", "Creche", "Outro"};
constexpr Textos kSituacao[] = {"Ativo", "Mudou-se", "Faleceu"};
constexpr Textos kSituacaoCod[] = {"S", "M", "O"};
constexpr Textos kMercado[] = {"Empregador",
                               "Assalariado com carteira",
                               "Assalariado sem carteira",
                               "Autônomo com previdência",
                               "Autônomo sem previdência",
                               "Aposentado/Pensionista",
                               "Desempregado",
                               "Não trabalha",
                               "Servidor público/militar",
                               "Outro"};
constexpr Textos kOrientacao[] = {"Não quis informar", "Heterossexual", "Gay",       "Lésbica",
                                  "Bissexual",         "Assexual",      "Pansexual", "Outro"};
constexpr Textos kGenero[] = {"Não quis informar",  "Homem Cisgênero", "Mulher Cisgênero", "Homem Transgênero",
                              "Mulher Transgênero", "Travesti",        "Não-Binário",      "Outro"};
constexpr Textos kCuidador[] = {
    "Não possui", "Cônjuge / Companheiro", "Filho / Enteado", "Pai / Mãe", "Avô(ó)", "Neto", "Irmão", "Outro"};
constexpr Textos kCuidadorCod[] = {"1", "2", "3", "4", "5", "6", "7", "8"};
constexpr Textos kPeso[] = {"Abaixo do Peso", "Peso Adequado", "Acima do Peso"};
constexpr Textos kTempoRua[] = {"< 6 meses", "6 a 12 meses", "1 a 5 anos", "> 5 anos"};
// The national layout's codes of the meal frequency of a person living on the street.
constexpr Textos kAlimentacao[] = {"1 vez", "2 ou 3 vezes", "mais de 3 vezes"};
constexpr Textos kAlimentacaoCod[] = {"20", "21", "22"};

constexpr TListaESUS kListas[] = {
    {"dbcSEXO", "SEXO", kSexo, {}},
    {"dbcFLG_NACIONALIDADE", "FLG_NACIONALIDADE", kNacionalidade, kNacionalidadeCod},
    {"dbcESUS_PARENTESCO", "ESUS_PARENTESCO", kParentesco, {}},
    {"dbcESUS_QUEM_CUIDA", "ESUS_QUEM_CUIDA", kQuemCuida, {}},
    {"dbrESUS_SITUACAO", "ESUS_SITUACAO", kSituacao, kSituacaoCod},
    {"dbcSITUACAO_MERCADO", "SITUACAO_MERCADO", kMercado, {}},
    {"dbcESUS_ORIENTACAO_SEXUAL", "ESUS_ORIENTACAO_SEXUAL", kOrientacao, {}},
    {"dbcESUS_GENERO", "ESUS_GENERO", kGenero, {}},
    {"dbcESUS_CUIDADOR", "ESUS_CUIDADOR", kCuidador, kCuidadorCod},
    {"dbcESUS_CONSIDERA_PESO", "ESUS_CONSIDERA_PESO", kPeso, {}},
    {"dbcESUS_TEMPO_RUA", "ESUS_TEMPO_RUA", kTempoRua, {}},
    {"dbcESUS_FREQ_ALIM_RUA", "ESUS_FREQ_ALIM_RUA", kAlimentacao, kAlimentacaoCod},
};

constexpr size_t kTotalConvencoes = std::size(kCaixas) + std::size(kListas) + 1;

constexpr std::array<TColunaConvencao, kTotalConvencoes> MontaConvencoes() {
  std::array<TColunaConvencao, kTotalConvencoes> r{};
  size_t i = 0;
  for (const TCaixa& c : kCaixas) r[i++] = {c.Coluna, c.Convencao};
  for (const TListaESUS& l : kListas) r[i++] = {l.Coluna, l.Codigos.empty() ? Texto : Codigo};
  // Written by the situation rules, without a control of its own.
  r[i++] = {"OBITO", VerdadeiroFalso};
  return r;
}
constexpr auto kConvencoes = MontaConvencoes();

bool VazioCI(const TDataSet& ds, std::string_view campo) { return TextoCampo(ds, campo).empty(); }

void Esvazia(TDataSet& ds, std::string_view campo) { ds.FieldByName(std::string(campo)).Clear(); }

void Poe(TDataSet& ds, std::string_view campo, std::string_view valor) {
  ds.FieldByName(std::string(campo)).SetAsString(valor);
}

bool Indigena(const std::string& raca) { return AnsiUpperCase(raca).find("IND") != std::string::npos; }

// The answer of the nationality list ("1" Brasileiro, "2" Naturalizado, "3" Estrangeiro).
std::string Nacionalidade(const TDataSet& p) { return TextoCampo(p, "FLG_NACIONALIDADE"); }

bool SemResposta(const TDataSet& p, std::string_view coluna) {
  return IndiceResposta(Lista(coluna), TextoCampo(p, coluna)) < 0;
}

struct TVerificacao {
  bool (*Falha)(const TDataSet&, const TEstadoCadastro&);
  std::string_view Mensagem;
  int Aba;
  std::string_view Foco;
  bool Informacao = false;
};

// The save's checks in their order; the first that fails stops the save.
constexpr TVerificacao kVerificacoes[] = {
    {[](const TDataSet& p, const TEstadoCadastro&) { return VazioCI(p, "CPF") && VazioCI(p, "NCARTAO"); },
     "Informe o CNS ou CPF do paciente!", 1, "dbeNCARTAO"},
    {[](const TDataSet& p, const TEstadoCadastro&) { return VazioCI(p, "CD_RACA"); }, "Informe a raça/cor do paciente!", 1,
     "dblCD_RACA"},
    {[](const TDataSet& p, const TEstadoCadastro& e) { return VazioCI(p, "MAE") && !e.DesconheceMae; },
     "Informe o nome da mãe do paciente!", 1, "dbeMAE"},
    {[](const TDataSet& p, const TEstadoCadastro& e) { return VazioCI(p, "PAI") && !e.DesconhecePai; },
     "Informe o nome do pai do paciente!", 1, "dbePAI"},
    {[](const TDataSet& p, const TEstadoCadastro& e) { return VazioCI(p, "CD_ETNIA") && Indigena(e.Raca); },
     "Informe a etnia indígena do paciente!", 1, "dbeCD_ETNIA"},
    {[](const TDataSet& p, const TEstadoCadastro&) { return VazioCI(p, "FLG_NACIONALIDADE"); },
     "Informe a nacionalidade do paciente!", 1, "dbeCD_NACIONALIDADE"},
    {[](const TDataSet& p, const TEstadoCadastro&) { return VazioCI(p, "MUNNASCTO") && Nacionalidade(p) == "1"; },
     "Informe a naturalidade do paciente!", 1, "dbeMUNNASCTO"},
    {[](const TDataSet& p, const TEstadoCadastro&) { return VazioCI(p, "DTNATURALIZACAO") && Nacionalidade(p) == "2"; },
     "Informe a data de naturalização do paciente!", 1, "dbeDTNATURALIZACAO"},
    {[](const TDataSet& p, const TEstadoCadastro&) { return VazioCI(p, "PORTNATURA") && Nacionalidade(p) == "2"; },
     "Informe a portaria de naturalização do paciente!", 1, "dbePORTNATURA"},
    {[](const TDataSet& p, const TEstadoCadastro&) { return VazioCI(p, "CD_NACIONALIDADE") && Nacionalidade(p) == "3"; },
     "Informe o país de origem do paciente!", 1, "dbeCD_NACIONALIDADE"},
    {[](const TDataSet& p, const TEstadoCadastro&) { return VazioCI(p, "DTCHEGADABRASIL") && Nacionalidade(p) == "3"; },
     "Informe a data da chegada do paciente no Brasil!", 1, "dbeDTCHEGADABRASIL"},
    {[](const TDataSet& p, const TEstadoCadastro&) { return VazioCI(p, "CELULAR"); }, "Informe o celular do paciente !", 1,
     "dbeCELULAR"},
    {[](const TDataSet& p, const TEstadoCadastro&) { return VazioCI(p, "FREQESCOLA"); },
     "Informe se o paciente frequenta ou não uma escola!", 2, "dbxFREQESCOLA"},
    {[](const TDataSet& p, const TEstadoCadastro&) { return SemResposta(p, "ESUS_ORIENTACAO_SEXUAL"); },
     "Informe a orientação sexual do paciente !", 2, "dbcESUS_ORIENTACAO_SEXUAL", true},
    {[](const TDataSet& p, const TEstadoCadastro&) { return SemResposta(p, "ESUS_GENERO"); },
     "Informe a identidade de gênero do paciente !", 2, "dbcESUS_GENERO", true},
    // The field checks of the CPF and of the death date only warn; the save refuses
    // what they warn of, so that it is neither stored nor exported.
    {[](const TDataSet& p, const TEstadoCadastro&) {
       const std::string cpf = SomenteNumeros(TextoCampo(p, "CPF"));
       return !cpf.empty() && !ValidaCPF(cpf);
     },
     "CPF inválido! Verifique.", 1, "dbeCPF"},
    {[](const TDataSet& p, const TEstadoCadastro&) {
       const TField& f = p.FieldByName("DTOBITO");
       return !f.IsNull() && DateOf(f.AsDateTime()) > Date();
     },
     "A data do óbito não pode ser maior que a data de hoje! Verifique", 2, "dbeDTOBITO"},
};

constexpr const char* kTerritorio[] = {"SEGMENTO", "AREA", "MICROAREA", "FAMILIA"};

}  // namespace

std::span<const TCaixa> Caixas() { return kCaixas; }
std::span<const TListaESUS> Listas() { return kListas; }
std::span<const TColunaConvencao> Convencoes() { return kConvencoes; }

const TListaESUS& Lista(std::string_view Coluna) {
  for (const TListaESUS& l : kListas)
    if (l.Coluna == Coluna) return l;
  throw std::out_of_range("lista sem coluna " + std::string(Coluna));
}

void AplicaPadroesAbertura(TDataSet& Paciente, bool Inclusao, std::string_view Segmento, std::string_view Area,
                           std::string_view MicroArea) {
  TDataSet& p = Paciente;
  if (VazioCI(p, "ESUS_MORADOR_RUA")) Poe(p, "ESUS_MORADOR_RUA", "N");
  if (VazioCI(p, "FREQESCOLA")) Poe(p, "FREQESCOLA", "N");
  if (VazioCI(p, "FLG_NACIONALIDADE")) Poe(p, "FLG_NACIONALIDADE", "1");
  // An empty territory takes the calling agent's.
  for (auto [campo, valor] : {std::pair{"SEGMENTO", Segmento}, {"AREA", Area}, {"MICROAREA", MicroArea}})
    if (VazioCI(p, campo) && !Trim(valor).empty()) Poe(p, campo, Trim(valor));
  if (VazioCI(p, "FAMILIA")) Poe(p, "FAMILIA", "0000");
  if (!p.FieldByName("DTOBITO").IsNull()) Poe(p, "ESUS_SITUACAO", "O");
  if (p.FieldByName("ESUS_SITUACAO").IsNull()) Poe(p, "ESUS_SITUACAO", "S");
  if (Inclusao) {
    Poe(p, "ESUS_SITUACAO", "S");
    for (const char* c : kTerritorio) Esvazia(p, std::string(c) + "_EXC");
  } else if (VazioCI(p, "ESUS_SITUACAO")) {
    Poe(p, "ESUS_SITUACAO", "S");
  }
}

std::optional<TFalhaCadastro> VerificaCadastro(const TDataSet& Paciente, const TEstadoCadastro& Estado) {
  for (const TVerificacao& v : kVerificacoes)
    if (v.Falha(Paciente, Estado)) return TFalhaCadastro{std::string(v.Mensagem), v.Aba, std::string(v.Foco), v.Informacao};
  return std::nullopt;
}

std::optional<TFalhaCadastro> PreparaGravacao(TDataSet& Paciente) {
  TDataSet& p = Paciente;
  const std::string situacao = TextoCampo(p, "ESUS_SITUACAO");
  if (situacao == "M" && DataVazia(TextoCampo(p, "DTMUDANCA")))
    return TFalhaCadastro{"Informe a data da mudança/saída do paciente do município!", 2, "dbeDTMUDANCA"};
  if (situacao == "O" && DataVazia(TextoCampo(p, "DTOBITO")))
    return TFalhaCadastro{"Informe a data de óbito do paciente!", 2, "dbeDTOBITO"};
  if (VazioCI(p, "FAMILIA")) Poe(p, "FAMILIA", "0000");
  if (situacao.empty()) Poe(p, "ESUS_SITUACAO", "S");
  if (situacao == "M" || situacao == "O") {
    // The territory the patient left stays in the _EXC columns until its exit is sent.
    for (const char* c : kTerritorio) {
      TField& f = p.FieldByName(c);
      if (!f.IsNull()) p.FieldByName(std::string(c) + "_EXC").SetValue(f.Value());
    }
    for (const char* c : kTerritorio) Esvazia(p, c);
  }
  if (TextoCampo(p, "ESUS_RESP_FAMILIA") == "S") Esvazia(p, "ESUS_PARENTESCO");
  if (TextoCampo(p, "OBITO") == "T")
    for (const char* c : kTerritorio) Esvazia(p, c);
  p.FieldByName("DT_ALTEROU").SetAsDateTime(Date());
  // Sent again by the next export.
  Esvazia(p, "ESUS_DT_ENVIO");
  Esvazia(p, "ESUS_HR_ENVIO");
  return std::nullopt;
}

}  // namespace vel::cadastro_individual

namespace vel::cadastro_individual {

namespace {

std::string Num(double v) {
  char buf[32];
  auto r = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::fixed, 1);
  return std::string(buf, r.ptr);
}

// A caption and its field on one line of the print.
std::string CampoFichaCI(std::string_view rotulo, std::string_view campo, double x, double y, double wr, double wc) {
  return std::string(R"({"type": "label", "text": ")") + std::string(rotulo) + R"(", "x": )" + Num(x) + R"(, "y": )" +
         Num(y) + R"(, "width": )" + Num(wr) + R"(, "height": 4, "font": {"bold": true}},)" +
         R"({"type": "text", "field": ")" + std::string(campo) + R"(", "x": )" + Num(x + wr) + R"(, "y": )" + Num(y) +
         R"(, "width": )" + Num(wc) + R"(, "height": 4},)";
}

// A box of the sheet: ticked when the column holds its ticked letter.
std::string Caixa(const TCaixa& c, double x, double y) {
  const char* marcado = c.Convencao == VerdadeiroFalso ? "T" : "S";
  return R"({"type": "rect", "x": )" + Num(x) + R"(, "y": )" + Num(y + 0.5) +
         R"(, "width": 3, "height": 3, "pen": {"width": 0.2}},)"
         R"({"type": "label", "text": "X", "x": )" +
         Num(x) + R"(, "y": )" + Num(y) + R"(, "width": 3, "height": 4, "align": "center", "printWhen": {"field": ")" +
         std::string(c.Coluna) + R"(", "equals": ")" + marcado + R"("}},)" + R"({"type": "label", "text": ")" +
         std::string(c.Legenda) + R"(", "x": )" + Num(x + 4) + R"(, "y": )" + Num(y) + R"(, "width": 92, "height": 4},)";
}

const TCaixa& CaixaDe(std::string_view coluna) {
  for (const TCaixa& c : kCaixas)
    if (c.Coluna == coluna) return c;
  throw std::out_of_range("caixa sem coluna " + std::string(coluna));
}

std::string SemVirgulaFinal(std::string s) {
  if (!s.empty() && s.back() == ',') s.pop_back();
  return s;
}

}  // namespace

std::string TemplateCadastroIndividual(std::string_view Fabricante) {
  std::string id;
  id += CampoFichaCI("Cartão SUS: ", "NCARTAO", 0, 0, 22, 40);
  id += CampoFichaCI("Sexo: ", "SEXO", 70, 0, 10, 10);
  id += CampoFichaCI("Raça/Cor: ", "RACA", 95, 0, 18, 35);
  id += CampoFichaCI("NIS: ", "PIS", 150, 0, 9, 40);
  id += CampoFichaCI("Nome Completo: ", "NOME", 0, 5, 28, 110);
  id += CampoFichaCI("Nome Social: ", "ESUS_APELIDO", 0, 10, 24, 80);
  id += CampoFichaCI("Nacionalidade: ", "NACIONALIDADE", 110, 10, 26, 60);
  id += CampoFichaCI("Celular: ", "CELULAR", 0, 15, 16, 40);
  id += CampoFichaCI("Naturalidade: ", "NATURALIDADE", 60, 15, 24, 60);
  id += CampoFichaCI("UF: ", "NATURALIDADE_UF", 150, 15, 8, 10);
  id += CampoFichaCI("E-mail: ", "EMAIL", 0, 20, 14, 80);
  id += CampoFichaCI("Situação Conjugal: ", "SCONJUGAL", 100, 20, 32, 60);
  id += CampoFichaCI("Ocupação: ", "PROFISSAO", 0, 25, 18, 90);
  std::string socio;
  socio += Caixa(CaixaDe("FREQESCOLA"), 0, 37);
  socio += CampoFichaCI("Escolaridade: ", "DE_TIPOESC", 100, 37, 24, 75);
  socio += CampoFichaCI("Criança até 9 anos fica com: ", "ESUS_QUEM_CUIDA", 0, 42, 48, 50);
  socio += CampoFichaCI("Mercado de Trabalho: ", "SITUACAO_MERCADO", 100, 42, 36, 60);
  socio += Caixa(CaixaDe("ESUS_CURANDEIRO"), 0, 47);
  socio += Caixa(CaixaDe("ESUS_GRUPO"), 100, 47);
  socio += Caixa(CaixaDe("ESUS_RESP_FAMILIA"), 0, 52);
  socio += Caixa(CaixaDe("ESUS_PLANO_PRIVADO"), 100, 52);
  socio += CampoFichaCI("Nome da Mãe: ", "MAE", 0, 57, 24, 120);
  socio += CampoFichaCI("Orientação Sexual: ", "ESUS_ORIENTACAO_SEXUAL", 0, 62, 32, 60);
  socio += CampoFichaCI("Identidade de Gênero: ", "ESUS_GENERO", 100, 62, 37, 60);
  double x = 0;
  for (const char* c : {"DEF_AUDITIVA", "DEF_VISUAL", "DEF_MENTAL", "DEF_FISICA", "DEF_OUTRA"}) {
    socio += Caixa(CaixaDe(c), x, 67);
    x += 40;
  }
  // The health answers: every box of the third tab, two a line.
  std::string saude;
  const char* colunasSaude[] = {"GESTANTE",         "FUMANTE",          "FLG_ALCOOLISMO",    "FLG_DEP_QUIMICO",
                                "HIPERTENSO",       "DIABETICO",        "INSULINA",          "AVC",
                                "INFARTADO",        "CARDIACO",         "ESUS_CARD_INSUF",   "ESUS_CARD_OUTR",
                                "ESUS_CARD_NS",     "HEMODIALISE",      "ESUS_RENA_INSUF",   "ESUS_RENA_OUTR",
                                "ESUS_RENA_NS",     "FLG_DPOC",         "ESUS_ASMA",         "ESUS_RESP_ENF",
                                "ESUS_RESP_OUTR",   "ESUS_RESP_NS",     "HANSENIASE",        "TUBERCULOSE",
                                "ESUS_CANCER",      "ESUS_INTERNA_ANO", "SMENTAL",           "ESUS_ACAMADO",
                                "ESUS_DOMICILIADO", "ESUS_PLANTAS",     "ESUS_OUTRA_PRATICA"};
  double y = 80;
  for (size_t i = 0; i < std::size(colunasSaude); ++i) {
    saude += Caixa(CaixaDe(colunasSaude[i]), (i % 2) * 100.0, y);
    if (i % 2 == 1) y += 5;
  }
  y += 5;
  saude += CampoFichaCI("Causa da internação: ", "ESUS_CAUSA_INTERNA", 0, y, 36, 160);
  saude += CampoFichaCI("Plantas medicinais: ", "ESUS_QUAL_PLANTA", 0, y + 5, 34, 160);
  saude += CampoFichaCI("Outras condições: 1 - ", "ESUS_CONDICAO1", 0, y + 10, 38, 160);
  saude += CampoFichaCI("2 - ", "ESUS_CONDICAO2", 30, y + 15, 8, 160);
  saude += CampoFichaCI("3 - ", "ESUS_CONDICAO3", 30, y + 20, 8, 160);
  const double altura = y + 26;
  std::string rua;
  rua += Caixa(CaixaDe("ESUS_MORADOR_RUA"), 0, 7);
  rua += CampoFichaCI("Há quanto tempo: ", "ESUS_TEMPO_RUA", 100, 7, 30, 40);
  rua += Caixa(CaixaDe("ESUS_BENEFICIO_RUA"), 0, 12);
  rua += Caixa(CaixaDe("ESUS_REF_FAM_RUA"), 100, 12);
  rua += CampoFichaCI("Acompanhado por: ", "ESUS_INSTITUICAO_RUA", 0, 17, 30, 160);
  rua += CampoFichaCI("Visita familiar (parentesco): ", "ESUS_PARENTESCO_RUA", 0, 22, 48, 140);
  y = 27;
  int i = 0;
  for (const char* c :
       {"ESUS_ALIM_REST_POP", "ESUS_ALIM_GRUP_REL", "ESUS_ALIM_DOA_REST", "ESUS_ALIM_DOA_POP", "ESUS_ALIM_OUTRO",
        "ESUS_RUA_BANHO", "ESUS_RUA_SANITARIO", "ESUS_RUA_HIG_BUCAL", "ESUS_RUA_HIG_OUTRO"}) {
    rua += Caixa(CaixaDe(c), (i % 2) * 100.0, y);
    if (i++ % 2 == 1) y += 5;
  }
  auto secao = [](const char* t, double yy) {
    return std::string(R"({"type": "label", "text": ")") + t + R"(", "x": 0, "y": )" + Num(yy) +
           R"(, "width": 198, "height": 5, "font": {"bold": true, "size": 9}},)";
  };
  const std::string titulo = secao("INFORMAÇÕES SOCIODEMOGRÁFICAS", 31) + secao("CONDIÇÕES DE SAÚDE GERAIS", 74);
  return std::string(
             R"({"format": "velantrio-report", "version": 1, "name": "repCadastro", "title": "FICHA DE CADASTRO INDIVIDUAL",
  "page": {"paper": "A4", "orientation": "portrait", "margins": {"top": 6, "right": 6, "bottom": 6, "left": 6}},
  "font": {"family": "DejaVu Sans", "size": 8},
  "pipeline": "Paciente",
  "bands": {
    "title": {"height": 10, "items": [
      {"type": "label", "text": "FICHA DE CADASTRO INDIVIDUAL", "x": 0, "y": 0, "width": 198, "height": 7, "align": "center", "font": {"size": 12, "bold": true}}]},
    "detail": {"height": )") +
         Num(altura) + R"(, "items": [)" + id + titulo + socio + SemVirgulaFinal(saude) + R"(]},
    "summary": {"height": 52, "items": [
      )" +
         secao("SITUAÇÃO DE RUA", 1) + SemVirgulaFinal(rua) + R"(]},
    "pageFooter": {"height": 6, "items": [
      {"type": "line", "x": 0, "y": 0.5, "width": 198, "pen": {"width": 0.2}},
      {"type": "label", "text": ")" +
         std::string(Fabricante) + R"(", "x": 0, "y": 1.5, "width": 100, "height": 4},
      {"type": "system", "var": "printDateTime", "format": "dd/mm/yyyy hh:nn:ss", "text": "Emitido em ", "x": 108, "y": 1.5, "width": 90, "height": 4, "align": "right"}]}
  }
})";
}

}  // namespace vel::cadastro_individual
