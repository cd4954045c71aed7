#include "esus/export/u_retorno_esus.h"

#include <cstdint>

#include "data/utf8.h"
#include "esus/export/u_marcas_esus.h"
#include "platform/db/connection.h"
#include "platform/db/params.h"
#include "platform/text/encoding.h"

namespace vel::esus {

namespace {

constexpr std::string_view kCabecalho =
    "Data de Recebimento;Tipo de Recebimento;Nome do Arquivo;Lote;Tipo da Ficha;CNES Emitente;UUID;Versão;Registro "
    "da Ficha;Validações de Regras Negócio;Validações de Campos Obrigatórios;Erros Estruturais";
constexpr std::string_view kQuebra = "\r\n";
constexpr int kCamposRetorno = 12;

std::vector<std::string> Linhas(std::string_view t) {
  std::vector<std::string> r;
  size_t i = 0;
  while (i < t.size()) {
    size_t j = i;
    while (j < t.size() && t[j] != '\r' && t[j] != '\n') ++j;
    r.emplace_back(t.substr(i, j - i));
    // CR LF is one break, a lone CR or LF one each.
    if (j < t.size()) j += (t[j] == '\r' && j + 1 < t.size() && t[j + 1] == '\n') ? 2 : 1;
    i = j;
  }
  return r;
}

// The text read back as lines and written out again: every break becomes CRLF and
// the text ends with one.
std::string Relinha(std::string_view t) {
  std::string r;
  r.reserve(t.size() + 2);
  for (const std::string& l : Linhas(t)) {
    r += l;
    r += kQuebra;
  }
  return r;
}

std::string Substitui(std::string_view t, std::string_view de, std::string_view para) {
  std::string r;
  r.reserve(t.size());
  size_t i = 0;
  for (size_t p; (p = t.find(de, i)) != std::string_view::npos; i = p + de.size()) {
    r.append(t, i, p - i);
    r += para;
  }
  r.append(t, i);
  return r;
}

std::vector<std::string> Campos(const std::string& linha) {
  std::vector<std::string> r;
  size_t i = 0;
  for (size_t p; (p = linha.find(';', i)) != std::string::npos; i = p + 1) r.push_back(linha.substr(i, p - i));
  r.push_back(linha.substr(i));
  return r;
}

bool Contem(std::string_view t, std::string_view s) { return t.find(s) != std::string_view::npos; }

// Characters from..from+n-1, counted from 1; what there is of them.
std::string Copia(std::string_view t, size_t de, size_t n) {
  if (de > t.size()) return {};
  return std::string(t.substr(de - 1, n));
}

// "-" or nothing: no value.
bool VazioRetorno(const std::string& campo) { return campo.empty() || campo == "-"; }

bool InteiroRetorno(std::string_view t, int64_t limite, int64_t& valor) {
  const std::string s = Trim(t);
  if (s.empty() || s.size() > 18) return false;
  valor = 0;
  for (char c : s) {
    if (c < '0' || c > '9') return false;
    valor = valor * 10 + (c - '0');
  }
  return valor <= limite;
}

}  // namespace

std::string TextoRetornoESUS(std::string_view bytes) {
  if (IsValidUtf8(bytes)) {
    if (bytes.starts_with("\xEF\xBB\xBF")) bytes.remove_prefix(3);
    return std::string(bytes);
  }
  return Win1252ToUtf8(bytes);
}

std::vector<std::string> NormalizaRetornoESUS(std::string_view texto) {
  std::string t = Relinha(texto);
  auto passo = [&t](std::string_view de, std::string_view para) { t = Relinha(Substitui(t, de, para)); };
  passo("\";-", "\";-;\r\n");
  passo("\";\r\n", "YYYY");
  passo("\r\n", "");
  passo("YYYY", "\";\r\n");
  passo("\"\"", "\"\r\n\"");
  passo(kCabecalho, "");
  passo("0;-;-;-", "0;-;-;-;\"\r\n\"");
  passo("\";-;-", "\";-;-;\"\r\n\"");
  passo("\";-;;-", "\";-;-;\"\r\n\"");
  for (const char* d : {"0", "1", "2", "3"}) passo(std::string("\";-") + d, std::string("\";-;\"\r\n\"") + d);
  passo(",", ".");

  // The first record ends at the text's twelfth ";": wherever that prefix stands
  // again, a record starts after it.
  std::string prefixo;
  int pontos = 0;
  for (char c : t) {
    if (c == '\r' || c == '\n') continue;
    prefixo += c;
    if (c == ';' && ++pontos == kCamposRetorno) break;
  }
  if (pontos == kCamposRetorno) t = Relinha(Substitui(t, prefixo, prefixo + "\"\r\n\""));

  std::vector<std::string> r = Linhas(t);
  for (std::string& l : r) l = Substitui(l, "\"", "");
  return r;
}

std::string ChaveRetornoESUS(const std::vector<std::string>& campos) {
  const std::string arquivo = Trim(campos.at(2));
  if (arquivo == "-" || Contem(arquivo, ".zip")) return campos.at(6);
  return campos.at(2);
}

TTipoRetornoESUS TipoRetornoESUS(std::string_view chave) {
  struct Tipo {
    std::string_view codigo;
    size_t de, n;
    std::string_view descricao, menu;
    TMarcaRetornoESUS marca;
  };
  static constexpr Tipo kTipos[] = {
      {"FDCI", 1, 8, "Cadastro Individual", "ESUS>Fichas de Cadastro, aba Cadastro Individual", TMarcaRetornoESUS::Nenhuma},
      {"FCDT", 1, 12, "Cadastro Domiciliar e Territorial", "ESUS>Fichas de Cadastro, aba Domicílios e Territórios",
       TMarcaRetornoESUS::Nenhuma},
      {"FDAC", 9, 10, "Ficha de Atividade Coletiva", "ESUS>Atividades Coletivas", TMarcaRetornoESUS::Coletiva},
      {"FDPC", 1, 12, "Ficha de Procedimentos", "ESUS>Produção Consolidada", TMarcaRetornoESUS::Nenhuma},
      {"FDVT", 9, 10, "Ficha de Visita Domiciliar e Territorial", "ESUS>Visitas Territoriais", TMarcaRetornoESUS::Nenhuma},
  };
  for (const Tipo& t : kTipos)
    if (Contem(chave, t.codigo))
      return {Copia(chave, t.de, t.n), std::string(t.codigo), std::string(t.descricao), std::string(t.menu), t.marca};

  static constexpr std::pair<std::string_view, std::string_view> kAtendimentos[] = {
      {"FDAI", "Ficha de Atendimento Individual"},
      {"FDAO", "Ficha de Atendimento Odontológico"},
      {"FDCA", "Marcadores de Consumo Alimentar"},
      {"FDAD", "Ficha de Atendimento Domiciliar"},
      {"FDAE", "Ficha de Avaliação de Elegebilidade"},
      {"FDPI", "Ficha de Procedimentos"},
      {"FDVC", "Ficha de Vacinação"},
      {"FDVD", "Ficha de Visita Domiciliar e Territorial"},
      {"FSZM", "Síndrome Neurológica por Zika/Microcefalia"},
  };
  TTipoRetornoESUS r{
      Copia(chave, 9, 10), Copia(chave, 20, 4), {}, "ESUS>Fichas de Atendimento", TMarcaRetornoESUS::Atendimento};
  for (auto [codigo, descricao] : kAtendimentos)
    if (Contem(chave, codigo)) {
      r.DE_TIPO = descricao;
      break;
    }
  return r;
}

TRetornoESUS LeRetornoESUS(const std::vector<std::string>& linhas, int cnes) {
  TRetornoESUS r;
  struct Registro {
    int cnes;
    std::vector<std::string> campos;
  };
  std::vector<Registro> registros;
  // Every line checked first: a malformed one keeps the whole file out.
  for (size_t i = 0; i < linhas.size(); ++i) {
    if (Trim(linhas[i]).empty()) continue;
    std::vector<std::string> campos = Campos(linhas[i]);
    int64_t emitente = 0;
    if (campos.size() < static_cast<size_t>(kCamposRetorno) || !InteiroRetorno(campos[5], INT32_MAX, emitente)) {
      r.Erro = "O arquivo de retorno não está no formato esperado (linha " + std::to_string(i + 1) + ").";
      return r;
    }
    for (std::string& c : campos) c = Trim(c);
    registros.push_back({static_cast<int>(emitente), std::move(campos)});
  }
  if (registros.empty()) {
    r.Erro = "O arquivo de retorno não contém fichas.";
    return r;
  }
  if (registros.front().cnes != cnes) {
    r.Erro = "O arquivo importado não pertence a unidade atual!";
    return r;
  }
  for (const Registro& g : registros) {
    if (Contem(g.campos[11], "Duplicadas:")) continue;
    if (g.cnes != cnes) {
      ++r.OutraUnidade;
      continue;
    }
    TLinhaRetornoESUS l;
    l.CNES = g.cnes;
    l.Tipo = TipoRetornoESUS(ChaveRetornoESUS(g.campos));
    std::string* erros[] = {&l.ERRO1, &l.ERRO2, &l.ERRO3};
    for (int k = 0; k < 3; ++k) {
      const std::string& campo = g.campos[static_cast<size_t>(9 + k)];
      if (VazioRetorno(campo)) continue;
      *erros[k] = campo;
      l.Problema = true;
    }
    if (l.Problema) ++r.Problemas;
    r.Linhas.push_back(std::move(l));
  }
  return r;
}

bool NumeroRetornoESUS(std::string_view nficha, int& numero) {
  int64_t v = 0;
  if (!InteiroRetorno(nficha, INT32_MAX, v)) return false;
  numero = static_cast<int>(v);
  return true;
}

size_t MarcaRetornoESUS(TSQLConnection& con, int unidade, const std::vector<TLinhaRetornoESUS>& linhas) {
  TMarcasESUS marcas;
  for (const TLinhaRetornoESUS& l : linhas) {
    int numero = 0;
    if (!l.Problema || l.Tipo.Marca == TMarcaRetornoESUS::Nenhuma || !NumeroRetornoESUS(l.Tipo.NFICHA, numero)) continue;
    TParams p;
    p.CreateParam("CD_UNIDADE").SetAsInteger(unidade);
    if (l.Tipo.Marca == TMarcaRetornoESUS::Coletiva) {
      p.CreateParam("NCOLETIVA").SetAsInteger(numero);
      marcas.Comando("UPDATE COLETIVA SET FLG_GLOSA = 'S' WHERE CD_UNIDADE = :CD_UNIDADE AND NCOLETIVA = :NCOLETIVA",
                     std::move(p));
    } else {
      p.CreateParam("NFICHA").SetAsInteger(numero);
      marcas.Comando("UPDATE FICHAATENDIMENTO SET FLG_ESUS = 'X' WHERE CD_UNIDADE = :CD_UNIDADE AND NFICHA = :NFICHA",
                     std::move(p));
    }
  }
  if (!marcas.Vazio()) marcas.Grava(con);
  return marcas.Count();
}

}  // namespace vel::esus
