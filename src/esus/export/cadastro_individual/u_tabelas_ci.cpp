#include "esus/export/cadastro_individual/u_tabelas_ci.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "data/utf8.h"
#include "esus/u_cadastro_individual.h"

namespace vel::esus {

namespace {

struct TCodigoCI {
  std::string_view Texto;
  int64_t Codigo;
};

constexpr TCodigoCI kPeso[] = {{"Abaixo do Peso", 21}, {"Peso Adequado", 22}, {"Acima do Peso", 23}};
constexpr TCodigoCI kOrientacao[] = {{"Heterossexual", 148}, {"Gay", 153},      {"Lésbica", 153},     {"Homossexual", 153},
                                     {"Bissexual", 154},     {"Travesti", 155}, {"Transsexual", 155}, {"Outro", 155}};
constexpr TCodigoCI kParentesco[] = {{"Conjuge/Companheiro", 137}, {"Filho(a)", 138},   {"Enteado(a)", 139},
                                     {"Neto(a), Bisneto(a)", 140}, {"Pai/Mãe", 141},    {"Sogro(a)", 142},
                                     {"Irmão/Irmã", 143},          {"Genro/Nora", 144}, {"Outro Parente", 145},
                                     {"Não Parente", 146}};
constexpr TCodigoCI kMercado[] = {{"Empregador", 66},
                                  {"Assalariado com carteira", 67},
                                  {"Assalariado sem carteira", 68},
                                  {"Autônomo com previdência", 69},
                                  {"Autônomo sem previdência", 70},
                                  {"Aposentado/Pensionista", 71},
                                  {"Desempregado", 72},
                                  {"Não trabalha", 73},
                                  {"Outro", 74}};
constexpr TCodigoCI kGenero[] = {{"Homem Transexual", 149}, {"Mulher Transexual", 150}, {"Travesti", 156}, {"Outro", 151}};
constexpr TCodigoCI kQuemCuida[] = {{"Adulto Responsável", 1},
                                    {"Outra(s) Criança(s)", 2},
                                    {"Sozinha", 3},
                                    {"Outro", 4},
                                    {"Adolescente", 133},
                                    {"Creche", 134}};

struct TItemCI {
  std::string_view Coluna;
  int64_t Codigo;
};
struct TListaCI {
  std::string_view Lista;
  std::string_view Dona;  // the box that opens the list
  std::span<const TItemCI> Itens;
};
constexpr TItemCI kCardiaca[] = {{"ESUS_CARD_INSUF", 24}, {"ESUS_CARD_OUTR", 25}, {"ESUS_CARD_NS", 26}};
constexpr TItemCI kRespiratoria[] = {{"ESUS_ASMA", 30}, {"ESUS_RESP_ENF", 31}, {"ESUS_RESP_OUTR", 32}, {"ESUS_RESP_NS", 33}};
constexpr TItemCI kRins[] = {{"ESUS_RENA_INSUF", 27}, {"ESUS_RENA_OUTR", 28}, {"ESUS_RENA_NS", 29}};
constexpr TListaCI kDoencas[] = {{"doencaCardiaca", "CARDIACO", kCardiaca},
                                 {"doencaRespiratoria", "FLG_DPOC", kRespiratoria},
                                 {"doencaRins", "HEMODIALISE", kRins}};
constexpr TItemCI kDeficiencias[] = {
    {"DEF_MENTAL", 14}, {"DEF_VISUAL", 13}, {"DEF_AUDITIVA", 12}, {"DEF_FISICA", 15}, {"DEF_OUTRA", 16}};

std::span<const TCodigoCI> Tabela(TTabelaCI t) {
  switch (t) {
    case TTabelaCI::Peso: return kPeso;
    case TTabelaCI::OrientacaoSexual: return kOrientacao;
    case TTabelaCI::Parentesco: return kParentesco;
    case TTabelaCI::MercadoTrabalho: return kMercado;
    case TTabelaCI::IdentidadeGenero: return kGenero;
    case TTabelaCI::QuemCuida: return kQuemCuida;
  }
  return {};
}

std::string Digitos(int64_t v, int n) {
  char b[32];
  std::snprintf(b, sizeof b, "%0*lld", n, static_cast<long long>(v));
  return b;
}

}  // namespace

std::optional<int64_t> NumeroCI(std::string_view texto) {
  const std::string t = Trim(std::string(texto));
  if (t.empty()) return std::nullopt;
  char* fim = nullptr;
  const long long v = std::strtoll(t.c_str(), &fim, 10);
  if (*fim != '\0') return std::nullopt;
  return v;
}

std::string UuidRegistroCI(int64_t matricula, int64_t envio) {
  return Digitos(matricula, 8) + "-FDCI-" + Digitos(envio, 4) + "-0000-000000000000";
}

std::string UuidOriginadoraCI(int64_t matricula) { return Digitos(matricula, 8) + "-FDCI-0000-0000-000000000000"; }

int IdadeCI(TDateTime nascimento, TDateTime hoje) {
  const double ms = std::fabs(std::floor(hoje) - nascimento) * 86400000.0;
  return static_cast<int>(ms / (365.25 * 86400000.0));
}

std::optional<int64_t> CodigoCI(TTabelaCI tabela, std::string_view texto) {
  const std::string t = Trim(std::string(texto));
  for (const TCodigoCI& c : Tabela(tabela))
    if (c.Texto == t) return c.Codigo;
  return std::nullopt;
}

bool DesejaInformarGeneroCI(std::string_view texto) {
  const std::string t = Trim(std::string(texto));
  return !t.empty() && t != "Não quis informar";
}

int64_t SexoCI(std::string_view sexo) {
  const std::string s = Trim(std::string(sexo));
  return s == "M" ? 0 : s == "F" ? 1 : 4;
}

std::optional<int64_t> RacaCI(std::string_view raca, std::string_view etnia) {
  if (Trim(std::string(raca)).empty()) return 6;
  const std::optional<int64_t> v = NumeroCI(raca);
  if (!v) return std::nullopt;
  if (*v == 5 && Trim(std::string(etnia)).empty()) return 6;
  return *v >= 1 && *v <= 5 ? *v : 6;
}

int64_t MotivoSaidaCI(std::string_view situacao) {
  const std::string s = Trim(std::string(situacao));
  return s == "M" ? 136 : s == "O" ? 135 : 0;
}

bool MarcadoCI(std::string_view coluna, std::string_view valor) {
  using cadastro_individual::TConvencao;
  std::string_view letra = "S";
  for (const cadastro_individual::TColunaConvencao& c : cadastro_individual::Convencoes())
    if (c.Coluna == coluna && c.Convencao == TConvencao::VerdadeiroFalso) letra = "T";
  return Trim(std::string(valor)) == letra;
}

std::vector<int64_t> DoencasCI(std::string_view lista, const TColunaCI& coluna) {
  std::vector<int64_t> r;
  for (const TListaCI& l : kDoencas) {
    if (l.Lista != lista || !MarcadoCI(l.Dona, coluna(l.Dona))) continue;
    for (const TItemCI& i : l.Itens)
      if (MarcadoCI(i.Coluna, coluna(i.Coluna))) r.push_back(i.Codigo);
  }
  return r;
}

std::vector<int64_t> DeficienciasCI(const TColunaCI& coluna) {
  std::vector<int64_t> r;
  for (const TItemCI& i : kDeficiencias)
    if (MarcadoCI(i.Coluna, coluna(i.Coluna))) r.push_back(i.Codigo);
  return r;
}

}  // namespace vel::esus
