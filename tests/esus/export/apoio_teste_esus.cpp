#include "esus/export/apoio_teste_esus.h"

#include <archive.h>
#include <archive_entry.h>
#include <pugixml.hpp>

#include <unistd.h>

#include <charconv>
#include <climits>
#include <clocale>
#include <cstdint>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <map>
#include <sstream>

#include "data/u_sistema.h"
#include "platform/db/connection.h"
#include "platform/db/query.h"
#include "platform/core/settings.h"
#include "support/expressao.h"
#include "support/pasta_fontes.h"

namespace vel::esus {

namespace {

struct Walk {
  const TFormatoESUS& f;
  std::vector<std::string> faltas;

  bool FormaDoValor(TValorESUS v, const std::string& s) {
    switch (v) {
      case TValorESUS::Texto: return true;
      case TValorESUS::Int64: return test::Casa(s, "-?[0-9]+");
      case TValorESUS::Inteiro: return test::Casa(s, "-?[0-9]+") && std::stoll(s) >= INT32_MIN && std::stoll(s) <= INT32_MAX;
      case TValorESUS::Logico: return s == "true" || s == "false";
      case TValorESUS::Decimal: return test::Casa(s, "-?[0-9]+(\\.[0-9]+)?(E[-+][0-9]{2,3})?");
      case TValorESUS::Nenhum: break;
    }
    return false;
  }

  void No(pugi::xml_node e, std::string_view tipo, const std::string& onde) {
    for (pugi::xml_attribute a : e.attributes()) {
      const TElementoESUS* d = f.ProcuraEscrito(tipo, a.name());
      if (!d || d->Especie != TEspecieESUS::Atributo) faltas.push_back(onde + "@" + a.name() + " undeclared");
      else if (!FormaDoValor(d->Valor, a.value())) faltas.push_back(onde + "@" + a.name() + " = " + a.value());
    }
    std::map<std::string, int> vezes;
    for (pugi::xml_node c : e.children()) {
      std::string w = onde + "/" + c.name();
      if (c.type() != pugi::node_element) {
        faltas.push_back(onde + " holds text beside elements");
        continue;
      }
      const TElementoESUS* d = f.ProcuraEscrito(tipo, c.name());
      if (!d || d->Especie == TEspecieESUS::Atributo) {
        faltas.push_back(w + " undeclared");
        continue;
      }
      bool unico = d->Especie == TEspecieESUS::Simples || d->Especie == TEspecieESUS::Complexo;
      if (unico && ++vezes[c.name()] > 1) faltas.push_back(w + " more than once");
      if (d->Especie == TEspecieESUS::Complexo || d->Especie == TEspecieESUS::ListaComplexa) {
        if (c.text() && *c.text().get()) faltas.push_back(w + " holds text");
        No(c, d->Tipo, w);
      } else {
        if (c.first_child() && c.first_child().type() == pugi::node_element) faltas.push_back(w + " holds elements");
        if (c.first_attribute()) faltas.push_back(w + " holds attributes");
        if (!FormaDoValor(d->Valor, c.text().get())) faltas.push_back(w + " = " + c.text().get());
      }
    }
  }

  void Documento(std::string texto) {
    if (texto.starts_with("\xEF\xBB\xBF")) texto.erase(0, 3);
    pugi::xml_document doc;
    if (!doc.load_string(texto.c_str())) {
      faltas.push_back("not XML");
      return;
    }
    pugi::xml_node r = doc.document_element();
    if (std::string(r.name()) != f.RaizEscrita) faltas.push_back(std::string("root ") + r.name());
    std::vector<std::string> ns;
    for (pugi::xml_attribute a : r.attributes()) ns.push_back(a.name());
    if (ns != std::vector<std::string>{"xmlns:ns2", "xmlns:ns3", "xmlns:ns4"}) faltas.push_back("namespace declarations");
    r.remove_attribute("xmlns:ns2");
    r.remove_attribute("xmlns:ns3");
    r.remove_attribute("xmlns:ns4");
    No(r, f.Raiz, std::string(r.name()));
  }
};

}  // namespace

namespace {
constexpr std::pair<const char*, const char*> kConfiguracao[] = {{"HostNamespace", "http://teste.invalid"},
                                                                 {"RazaoSocial", "Fornecedor Teste Ltda"},
                                                                 {"CNPJ", "12345678000195"},
                                                                 {"DescricaoFamilia", "Gestão em Saúde"}};
}  // namespace

ConfiguracaoTesteESUS::ConfiguracaoTesteESUS() {
  for (auto [k, v] : kConfiguracao) Settings::Process().Set("ESUS", k, v);
}

ConfiguracaoTesteESUS::~ConfiguracaoTesteESUS() {
  for (auto [k, v] : kConfiguracao) Settings::Process().Set("ESUS", k, "");
}

LocaleVirgula::LocaleVirgula() {
  if (!std::setlocale(LC_NUMERIC, "pt_BR.UTF-8")) {
    pasta_ = std::filesystem::temp_directory_path() / ("velantrio-test-locale-" + std::to_string(::getpid()));
    std::filesystem::create_directories(pasta_);
    const std::string cmd = "localedef -i pt_BR -f UTF-8 '" + (pasta_ / "pt_BR.UTF-8").string() + "' >/dev/null 2>&1";
    (void)std::system(cmd.c_str());
    ::setenv("LOCPATH", pasta_.c_str(), 1);
    std::setlocale(LC_NUMERIC, "pt_BR.UTF-8");
  }
}

LocaleVirgula::~LocaleVirgula() {
  std::setlocale(LC_NUMERIC, "C");
  ::unsetenv("LOCPATH");
  std::error_code ec;
  if (!pasta_.empty()) std::filesystem::remove_all(pasta_, ec);
}

bool LocaleVirgula::Ativo() const { return std::string(std::localeconv()->decimal_point) == ","; }

FusoHorarioTeste::FusoHorarioTeste(const char* tz) {
  const char* a = std::getenv("TZ");
  tinha_ = a != nullptr;
  if (a) antes_ = a;
  setenv("TZ", tz, 1);
  tzset();
}

FusoHorarioTeste::~FusoHorarioTeste() {
  if (tinha_) setenv("TZ", antes_.c_str(), 1);
  else unsetenv("TZ");
  tzset();
}

TLinhaAtendimentoESUS LinhaTesteESUS(const ColunasTesteESUS& p) {
  auto valor = [&p](std::string_view k) {
    auto i = p.find(k);
    return i == p.end() ? std::string() : i->second;
  };
  return {valor,
          [valor](std::string_view k) -> TDateTime {
            const std::string s = valor(k);
            if (s.empty()) return 0;
            return EncodeDate(std::stoi(s.substr(0, 4)), std::stoi(s.substr(5, 2)), std::stoi(s.substr(8, 2)));
          },
          [valor](std::string_view k) {
            const std::string s = valor(k);
            double v = 0;  // with a point, whatever the process's locale
            if (!s.empty()) std::from_chars(s.data(), s.data() + s.size(), v);
            return v;
          }};
}

namespace {
void AchataTesteESUS(pugi::xml_node n, const std::string& onde, std::vector<std::string>& r) {
  for (pugi::xml_node c : n.children()) {
    if (c.type() != pugi::node_element) continue;
    const std::string w = onde.empty() ? c.name() : onde + "/" + c.name();
    if (c.first_child() && c.first_child().type() == pugi::node_element) AchataTesteESUS(c, w, r);
    else r.push_back(w + "=" + c.text().get());
  }
}
}  // namespace

std::vector<std::string> ElementosTesteESUS(const std::string& texto, std::string_view registro) {
  pugi::xml_document x;
  std::vector<std::string> r;
  if (!x.load_string(texto.c_str())) return {"not XML"};
  AchataTesteESUS(x.document_element().child(std::string(registro).c_str()), "", r);
  return r;
}

bool TemElementoESUS(const std::vector<std::string>& e, const std::string& s) {
  for (const std::string& x : e)
    if (x == s || (s.find('=') == std::string::npos && x.starts_with(s + "="))) return true;
  return false;
}

TFiltrosPesquisaAtendimentoESUS FiltrosMarcoTesteESUS(int unidade, const char* medico, const char* numero, bool somenteOk,
                                                      bool somenteNaoEnviadas) {
  TFiltrosPesquisaAtendimentoESUS f;
  f.Unidade = unidade;
  f.DataInicial = EncodeDate(2024, 3, 1);
  f.DataFinal = EncodeDate(2024, 3, 31);
  f.Medico = medico;
  f.Ficha = numero;
  f.SomenteOk = somenteOk;
  f.SomenteNaoEnviadas = somenteNaoEnviadas;
  return f;
}

std::string MarcasFichaTesteESUS(const std::string& banco, int unidade, int ficha) {
  TSQLConnection con{nullptr, "MarcasTeste"};
  con.DatabaseName = banco;
  TSQLQuery q(nullptr, "q");
  q.SQLConnection = &con;
  q.SetSQL(
      "SELECT COALESCE(CAST(H.DATA1 AS VARCHAR(10)), '-') || ' ' || COALESCE(CAST(H.HORA1 AS VARCHAR(13)), '-') || "
      "' ' || COALESCE(CAST(H.ENVIO AS VARCHAR(5)), '-') || ' ' || COALESCE(F.FLG_ESUS, '-') FROM FICHAATENDIMENTO F "
      "LEFT JOIN HISTORICO_ESUS H ON H.CD_UNIDADE = F.CD_UNIDADE AND H.NFICHA = F.NFICHA WHERE F.CD_UNIDADE = :U AND "
      "F.NFICHA = :N");
  q.ParamByName("U").SetAsInteger(unidade);
  q.ParamByName("N").SetAsInteger(ficha);
  q.Open();
  std::string s = q.Field(0).AsString();
  q.Close();
  return s;
}

std::vector<std::string> FaltasEstruturaESUS(const TFormatoESUS& formato, const std::string& texto) {
  Walk w{formato, {}};
  w.Documento(texto);
  return w.faltas;
}

std::string RegistroTesteESUS(const std::string& t, std::string_view registro) {
  const std::string inicio = "    <" + std::string(registro) + ">", fim = "    </" + std::string(registro) + ">\n";
  const size_t a = t.find(inicio);
  const size_t b = t.rfind(fim);
  if (a == std::string::npos || b == std::string::npos) return t;
  return t.substr(a, b + fim.size() - a);
}

std::string ArquivoTesteESUS(std::string corpo) {
  const std::string v = VersaoAplicacao();
  for (size_t i; (i = corpo.find("{v}")) != std::string::npos;) corpo.replace(i, 3, v);
  std::string r = "\xEF\xBB\xBF";
  for (char ch : corpo) r += ch == '\n' ? std::string("\r\n") : std::string(1, ch);
  return r;
}

std::string InicioTesteESUS(std::string_view caminhoRegistro) {
  return std::string(R"(<?xml version="1.0" encoding="UTF-8" standalone="yes"?>

<!--***************************************************-->
<!--*             Fornecedor Teste Ltda               *-->
<!--*             Gestão em Saúde                     *-->
<!--***************************************************-->

<ns3:dadoTransporteTransportXml xmlns:ns2="http://teste.invalid/dadoinstalacao" xmlns:ns3="http://teste.invalid/dadotransporte" xmlns:ns4="http://teste.invalid)") +
         std::string(caminhoRegistro) + "\">\n";
}

std::string FimTesteESUS(std::string_view sufixo, int major, int minor, int revision) {
  std::string r;
  for (const char* no : {"remetente", "originadora"})
    r += std::string("    <ns2:") + no +
         ">\n"
         "        <contraChave>MARUNDEL QUVO - {v}</contraChave>\n"
         "        <uuidInstalacao>Fornecedor Teste Ltda</uuidInstalacao>\n"
         "        <cpfOuCnpj>12345678000195</cpfOuCnpj>\n"
         "        <nomeOuRazaoSocial>MARUNDEL QUVO - {v}-" +
         std::string(sufixo) +
         "</nomeOuRazaoSocial>\n"
         "        <versaoSistema>{v}</versaoSistema>\n"
         "    </ns2:" +
         no + ">\n";
  return r + "    <versao major=\"" + std::to_string(major) + "\" minor=\"" + std::to_string(minor) + "\" revision=\"" +
         std::to_string(revision) + "\"/>\n</ns3:dadoTransporteTransportXml>\n";
}

std::vector<std::pair<std::string, std::string>> Entradas(const std::string& bytes) {
  std::vector<std::pair<std::string, std::string>> r;
  archive* a = archive_read_new();
  archive_read_support_format_zip(a);
  if (archive_read_open_memory(a, bytes.data(), bytes.size()) == ARCHIVE_OK) {
    archive_entry* e;
    while (archive_read_next_header(a, &e) == ARCHIVE_OK) {
      std::string texto;
      char buf[4096];
      la_ssize_t n;
      while ((n = archive_read_data(a, buf, sizeof buf)) > 0) texto.append(buf, static_cast<size_t>(n));
      r.emplace_back(archive_entry_pathname(e), texto);
    }
  }
  archive_read_free(a);
  return r;
}

std::string LeArquivo(const std::filesystem::path& p) {
  std::ifstream f(p, std::ios::binary);
  std::stringstream s;
  s << f.rdbuf();
  return s.str();
}

std::string RetornoTesteESUS(const char* nome) {
  return LeArquivo(std::filesystem::path(test::SourceDir()) / "tests/esus/export/retorno" / nome);
}

}  // namespace vel::esus
