#include "patients/cadsus/u_mensagem_cadsus.h"

#include <pugixml.hpp>

#include <cctype>
#include <cstdio>
#include <sstream>
#include <string_view>

#include "data/u_funcoes_data.h"
#include "data/u_funcoes_texto.h"
#include "data/utf8.h"
#include "platform/core/datetime.h"
#include "platform/db/clientdataset.h"
#include "platform/text/encoding.h"
#include "platform/text/format.h"

namespace vel {

namespace {

constexpr const char* kRaizCNS = "2.16.840.1.113883.13.236";
constexpr const char* kRaizCPF = "2.16.840.1.113883.13.237";
constexpr const char* kRaizInteracao = "2.16.840.1.113883.1.6";

// Control characters have no place in XML 1.0 text; the rest goes to the writer,
// which escapes it.
std::string Limpo(std::string_view s) {
  std::string r;
  for (char c : s)
    if (static_cast<unsigned char>(c) >= 0x20 || c == '\t') r += c;
  return r;
}

void Atributos(pugi::xml_node n, std::initializer_list<std::pair<const char*, const char*>> lista) {
  for (auto& [nome, valor] : lista) n.append_attribute(nome) = valor;
}

pugi::xml_node Filho(pugi::xml_node pai, const char* nome,
                     std::initializer_list<std::pair<const char*, const char*>> lista = {}) {
  pugi::xml_node n = pai.append_child(nome);
  Atributos(n, lista);
  return n;
}

void TextoMensagemCadsus(pugi::xml_node pai, const char* nome, const std::string& texto) {
  pai.append_child(nome).text().set(Limpo(texto).c_str());
}

// The birth date as the registry wants it: "YYYYMMDD" (account) or with "000000"
// after it (certificate); empty when the text is no date.
std::string DataCadsus(const std::string& texto, TVarianteCadsus v) {
  TDateTime d;
  if (!TryStrToDate(Trim(texto), d)) return {};
  const DateParts p = DecodeDate(d);
  char buf[16];
  std::snprintf(buf, sizeof buf, "%04d%02d%02d", p.year, p.month, p.day);
  return v == TVarianteCadsus::Certificado ? std::string(buf) + "000000" : std::string(buf);
}

// The certificate variant names each personal-data parameter in a comment before it.
void Comentario(pugi::xml_node lista, TVarianteCadsus v, const char* texto) {
  if (v == TVarianteCadsus::Certificado) lista.append_child(pugi::node_comment).set_value(texto);
}

// The parameter list of the query: by CPF, else by card, else by personal data.
void Parametros(pugi::xml_node lista, TVarianteCadsus v, const TFiltroCadsus& f) {
  const std::string cpf = SomenteNumeros(f.CPF), cns = SomenteNumeros(f.CNS);
  auto id = [&](const char* raiz, const std::string& numero) {
    pugi::xml_node p = Filho(lista, "livingSubjectId");
    pugi::xml_node val = Filho(p, "value", {{"root", raiz}});
    val.append_attribute("extension") = numero.c_str();
    TextoMensagemCadsus(p, "semanticsText", "LivingSubject.id");
  };
  if (!cpf.empty()) {
    id(kRaizCPF, cpf.size() == 10 ? "0" + cpf : cpf);
    return;
  }
  if (!cns.empty()) {
    id(kRaizCNS, cns);
    return;
  }
  const bool cert = v == TVarianteCadsus::Certificado;
  auto nome = [&](const std::string& s) { return cert ? Utf8Upper(s) : Trim(s); };
  const bool temNome = !Trim(f.Nome).empty(), temMae = !Trim(f.NomeMae).empty();
  if (!DataVazia(f.Nascimento)) {
    Comentario(lista, v, "Data de nascimento");
    pugi::xml_node p = Filho(lista, "livingSubjectBirthTime");
    Filho(p, "value").append_attribute("value") = DataCadsus(f.Nascimento, v).c_str();
    TextoMensagemCadsus(p, "semanticsText", "LivingSubject.birthTime");
  }
  if (temNome) {
    Comentario(lista, v, "Nome");
    pugi::xml_node p = Filho(lista, "livingSubjectName");
    TextoMensagemCadsus(Filho(p, "value", {{"use", "L"}}), "given", nome(f.Nome));
    TextoMensagemCadsus(p, "semanticsText", "LivingSubject.Given");
  }
  if (temMae) {
    Comentario(lista, v, "Nome da Mãe");
    pugi::xml_node p = Filho(lista, "mothersMaidenName");
    TextoMensagemCadsus(Filho(p, "value", {{"use", "L"}}), "family", nome(f.NomeMae));
    TextoMensagemCadsus(p, "semanticsText", "Person.MothersName");
  }
}

// The envelope around a query whose parameter list the caller fills.
pugi::xml_node MontarEnvelope(pugi::xml_document& doc, TVarianteCadsus v, const std::string& usuario,
                              const std::string& senha) {
  pugi::xml_node env = Filho(doc, "soap:Envelope",
                             {{"xmlns:soap", "http://www.w3.org/2003/05/soap-envelope"},
                              {"xmlns:urn", "urn:ihe:iti:xds-b:2007"},
                              {"xmlns:urn1", "urn:oasis:names:tc:ebxml-regrep:xsd:lcm:3.0"},
                              {"xmlns:urn2", "urn:oasis:names:tc:ebxml-regrep:xsd:rim:3.0"},
                              {"xmlns:urn3", "urn:ihe:iti:xds-b:2007"}});
  if (v == TVarianteCadsus::Credenciais) {
    pugi::xml_node seg =
        Filho(Filho(env, "soap:Header"), "wsse:Security",
              {{"xmlns:wsse", "http://docs.oasis-open.org/wss/2004/01/oasis-200401-wss-wssecurity-secext-1.0.xsd"}});
    pugi::xml_node tok =
        Filho(seg, "wsse:UsernameToken",
              {{"wsu:Id", "Ui-2867985680189930-322929218e8r7380-6"},
               {"xmlns:wsu", "http://docs.oasis-open.org/wss/2004/01/oasis-200401-wss-wssecurity-utility-1.0.xsd"}});
    TextoMensagemCadsus(tok, "wsse:Username", usuario);
    pugi::xml_node s = tok.append_child("wsse:Password");
    s.append_attribute("Type") =
        "http://docs.oasis-open.org/wss/2004/01/oasis-200401-wss-username-token-profile-1.0#PasswordText";
    s.text().set(Limpo(senha).c_str());
  }
  pugi::xml_node q =
      Filho(Filho(env, "soap:Body"), "PRPA_IN201305UV02",
            {{"xsi:schemaLocation", "urn:hl7-org:v3 ./schema/HL7V3/NE2008/multicacheschemas/PRPA_IN201305UV02.xsd"},
             {"ITSVersion", "XML_1.0"},
             {"xmlns:xsi", "http://www.w3.org/2001/XMLSchema-instance"},
             {"xmlns", "urn:hl7-org:v3"}});
  Filho(q, "id", {{"root", "2.16.840.1.113883.4.714"}, {"extension", "123456"}});
  Filho(q, "creationTime", {{"value", "20070428150301"}});
  Filho(q, "interactionId", {{"root", kRaizInteracao}, {"extension", "PRPA_IN201305UV02"}});
  Filho(q, "processingCode", {{"code", "T"}});
  Filho(q, "processingModeCode", {{"code", "T"}});
  Filho(q, "acceptAckCode", {{"code", "AL"}});
  Filho(Filho(Filho(q, "receiver", {{"typeCode", "RCV"}}), "device", {{"classCode", "DEV"}, {"determinerCode", "INSTANCE"}}),
        "id", {{"root", "2.16.840.1.113883.3.72.6.5.100.85"}});
  pugi::xml_node disp =
      Filho(Filho(q, "sender", {{"typeCode", "SND"}}), "device", {{"classCode", "DEV"}, {"determinerCode", "INSTANCE"}});
  Filho(disp, "id", {{"root", "2.16.840.1.113883.3.72.6.2"}});
  TextoMensagemCadsus(disp, "name", "CADSUS");
  pugi::xml_node ato = Filho(q, "controlActProcess", {{"classCode", "CACT"}, {"moodCode", "EVN"}});
  Filho(ato, "code", {{"code", "PRPA_TE201305UV02"}, {"codeSystem", kRaizInteracao}});
  pugi::xml_node qp = Filho(ato, "queryByParameter");
  Filho(qp, "queryId", {{"root", "1.2.840.114350.1.13.28.1.18.5.999"}, {"extension", "1840997084"}});
  Filho(qp, "statusCode", {{"code", "new"}});
  Filho(qp, "responseModalityCode", {{"code", "R"}});
  Filho(qp, "responsePriorityCode", {{"code", "I"}});
  return Filho(qp, "parameterList");
}

bool Iguais(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i]))) return false;
  return true;
}

std::string Minusculo(std::string_view s) {
  std::string r(s);
  for (char& c : r) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return r;
}

// The walk of the answer, one row of the list per person.
class TLeitor {
 public:
  TLeitor(TClientDataSet& lista, const TConsultasCadsus& c) : lista_(lista), c_(c) {}

  void PercorrerResposta(pugi::xml_node e) {
    if (e.type() != pugi::node_element) return;
    if (ElementoTexto(e)) {
      LerCampoTexto(e.name(), e.text().get());
    } else {
      const std::string_view pai = e.parent().type() == pugi::node_element ? e.parent().name() : "";
      if (Iguais(pai, "env:fault")) {
        if (c_.Aviso)
          c_.Aviso("Falha ao consumir webservice. Verifique sua conexão com a internet e/ou os filtros informados...");
        return;
      }
      for (const char* contexto : {"birthTime", "administrativeGenderCode", "asOtherIDs", "subject", "patientPerson"}) {
        if (!Iguais(pai, contexto)) continue;
        TagPai = e.name();
        if (Iguais(pai, "subject")) {
          // One row per person, filled from the person's own subtree only: what
          // follows it (the echo of the query) reaches no row.
          NovaLinha();
          LerSubarvore(e);
          Filhos(e);
          lista_.Post();
          return;
        }
        LerSubarvore(e);
        break;
      }
    }
    Filhos(e);
  }

 private:
  void Filhos(pugi::xml_node e) {
    for (pugi::xml_node f = e.first_child(); f; f = f.next_sibling()) PercorrerResposta(f);
  }

  static bool ElementoTexto(pugi::xml_node e) {
    pugi::xml_node f = e.first_child();
    return f && !f.next_sibling() && (f.type() == pugi::node_pcdata || f.type() == pugi::node_cdata);
  }

  bool Preenchendo() const { return lista_.State() == dsInsert || lista_.State() == dsEdit; }

  void NovaLinha() {
    if (Preenchendo()) lista_.Post();
    lista_.Append();
  }

  std::string Valor(const char* campo) const { return Preenchendo() ? Trim(lista_.FieldByName(campo).AsString()) : ""; }
  bool Vazio(const char* campo) const { return Valor(campo).empty(); }
  // Writes into the row being filled; without one the value has nowhere to go.
  void Poe(const char* campo, const std::string& valor) {
    if (Preenchendo()) lista_.FieldByName(campo).SetAsString(valor);
  }
  void PoeSeVazio(const char* campo, const std::string& valor) {
    if (Preenchendo() && Vazio(campo)) Poe(campo, valor);
  }

  void LerSubarvore(pugi::xml_node e) {
    for (pugi::xml_node f = e.first_child(); f; f = f.next_sibling()) {
      if (f.type() != pugi::node_element) continue;
      const bool idOutro = Iguais(f.name(), "id") && std::string_view(f.parent().name()) == "asOtherIDs";
      if (idOutro || Iguais(f.name(), "birthTime") || Iguais(f.name(), "administrativeGenderCode") ||
          Iguais(f.name(), "telecom"))
        LerCampoAtributo(f);
      LerSubarvore(f);
    }
  }

  void LerCampoTexto(std::string_view nome, const std::string& valor) {
    if (!Preenchendo()) return;
    if (nome == "city") {
      std::string cd, municipio;
      if (Vazio("CD_MUNICIPIO") && !Trim(valor).empty() && c_.Municipio && c_.Municipio(Trim(valor), cd, municipio)) {
        Poe("CD_MUNICIPIO", cd);
        Poe("MUNICIPIO", municipio);
      }
    } else if (nome == "postalCode") {
      const std::string cep = (Trim(valor) + "00000000").substr(0, 8);
      PoeSeVazio("CEP", cep.substr(0, 5) + "-" + cep.substr(5, 3));
    } else if (nome == "country") {
      PoeSeVazio("NACIONALIDADE", valor);
    } else if (nome == "houseNumber") {
      PoeSeVazio("NUMERO", valor);
    } else if (nome == "streetName") {
      PoeSeVazio("ENDERECO", valor);
    } else if (nome == "streetNameType") {
      PoeSeVazio("TIPO", valor);
    } else if (nome == "additionalLocator") {
      if (!Vazio("BAIRRO")) return;
      Poe("BAIRRO", valor);
      const std::string municipio = Valor("CD_MUNICIPIO");
      if (!municipio.empty() && c_.Bairro) {
        const std::string cd = c_.Bairro(Trim(valor), municipio);
        if (!cd.empty()) Poe("CD_BAIRRO", cd);
      }
    } else if (nome == "given") {
      if (Minusculo(TagPai).find("personalrelationship") == std::string::npos) PoeSeVazio("NOME", valor);
      else if (Vazio("FILIACAO1")) Poe("FILIACAO1", valor);
      else Poe("FILIACAO2", valor);
    }
  }

  void LerCampoAtributo(pugi::xml_node e) {
    if (!Preenchendo()) return;
    const std::string_view nome = e.name();
    if (Iguais(nome, "id")) {
      const std::string raiz = e.attribute("root").value(), ext = Trim(e.attribute("extension").value());
      if (raiz == kRaizCNS) {
        const std::string cns = ext.substr(0, 15);
        if (cns.empty()) return;
        for (int i = 1; i <= 5; ++i) {
          const std::string campo = "CNS" + std::to_string(i);
          const std::string atual = Valor(campo.c_str());
          if (atual == cns) return;
          if (atual.empty()) {
            Poe(campo.c_str(), cns);
            return;
          }
        }
      } else if (raiz == kRaizCPF) {
        std::string cpf = ext.substr(0, 11);
        if (cpf.empty()) return;
        cpf.resize(11, '0');
        PoeSeVazio("CPF", cpf.substr(0, 3) + "." + cpf.substr(3, 3) + "." + cpf.substr(6, 3) + "-" + cpf.substr(9, 2));
      }
    } else if (Iguais(nome, "birthTime")) {
      const std::string v = e.attribute("value").value();
      TDateTime d;
      int a = 0, m = 0, dia = 0;
      if (!Vazio("NASCIMENTO") || v.size() < 8 || std::sscanf(v.substr(0, 8).c_str(), "%4d%2d%2d", &a, &m, &dia) != 3 ||
          !TryEncodeDate(a, m, dia, d))
        return;
      lista_.FieldByName("NASCIMENTO").SetValue(Variant::FromDate(d));
    } else if (Iguais(nome, "administrativeGenderCode")) {
      const std::string v = e.attribute("code").value();
      if (!v.empty()) PoeSeVazio("SEXO", v.substr(0, 1));
    } else if (Iguais(nome, "telecom")) {
      const std::string uso = e.attribute("use").value(), valor = e.attribute("value").value();
      if (uso.find("NET") != std::string::npos) {
        Poe("EMAIL", valor);
        return;
      }
      const char* campo = uso.find("ASN") != std::string::npos   ? "CELULAR"
                          : uso.find("WPN") != std::string::npos ? "FONE2"
                          : uso.find("PRN") != std::string::npos ? "FONE"
                                                                 : nullptr;
      // A number the registry gives to people without one of their own.
      if (!campo || valor.find("33152425") != std::string::npos) return;
      std::string fone = valor;
      for (size_t p; (p = fone.find('+')) != std::string::npos;) fone.erase(p, 1);
      for (size_t p; (p = fone.find("55-")) != std::string::npos;) fone.erase(p, 3);
      Poe(campo, fone);
    }
  }

  TClientDataSet& lista_;
  const TConsultasCadsus& c_;
  std::string TagPai;
};

}  // namespace

std::string MontaPedidoCadsus(TVarianteCadsus Variante, const TFiltroCadsus& Filtro, const std::string& Usuario,
                              const std::string& Senha) {
  pugi::xml_document doc;
  Parametros(MontarEnvelope(doc, Variante, Usuario, Senha), Variante, Filtro);
  std::ostringstream out;
  doc.save(out, "  ", pugi::format_indent | pugi::format_no_declaration, pugi::encoding_utf8);
  return out.str();
}

std::string ExtraiToken(const std::string& Resposta) {
  const size_t p = Resposta.find("token");
  if (p == std::string::npos || p + 7 > Resposta.size()) return {};
  const size_t a = Resposta.find('"', p + 7);
  if (a == std::string::npos) return {};
  const size_t b = Resposta.find('"', a + 1);
  return b == std::string::npos ? std::string() : Resposta.substr(a + 1, b - a - 1);
}

void CriaListaCadsus(TClientDataSet& Lista) {
  Lista.Close();
  Lista.FieldDefs = {
      FieldDef("NASCIMENTO", ftDate),       FieldDef("CPF", ftString, 15),         FieldDef("SEXO", ftString, 1),
      FieldDef("NOME", ftString, 100),      FieldDef("CD_MUNICIPIO", ftString, 7), FieldDef("CD_BAIRRO", ftString, 5),
      FieldDef("MUNICIPIO", ftString, 100), FieldDef("CEP", ftString, 15),         FieldDef("NACIONALIDADE", ftString, 3),
      FieldDef("NUMERO", ftString, 10),     FieldDef("ENDERECO", ftString, 100),   FieldDef("TIPO", ftString, 3),
      FieldDef("BAIRRO", ftString, 100),    FieldDef("FILIACAO1", ftString, 100),  FieldDef("FILIACAO2", ftString, 100),
      FieldDef("CNS1", ftString, 15),       FieldDef("CNS2", ftString, 15),        FieldDef("CNS3", ftString, 15),
      FieldDef("CNS4", ftString, 15),       FieldDef("CNS5", ftString, 15),        FieldDef("FONE", ftString, 15),
      FieldDef("FONE2", ftString, 15),      FieldDef("CELULAR", ftString, 15),     FieldDef("EMAIL", ftString, 50)};
  Lista.CreateDataSet();
  Lista.SetIndexFieldNames("NASCIMENTO");
}

TLeituraCadsus LeRespostaCadsus(const std::string& Resposta, TClientDataSet& Lista, const TConsultasCadsus& Consultas,
                                std::string& Erro) {
  pugi::xml_document doc;
  pugi::xml_parse_result r = doc.load_buffer(Resposta.data(), Resposta.size());
  if (!r || !doc.document_element()) {
    Erro = !r ? std::string(r.description()) : std::string("Resposta vazia");
    return TLeituraCadsus::NaoXml;
  }
  if (Minusculo(Resposta).find("as credenciais informadas") != std::string::npos)
    return TLeituraCadsus::CredenciaisInvalidas;
  TLeitor l(Lista, Consultas);
  l.PercorrerResposta(doc.document_element());
  for (Lista.First(); !Lista.Eof();) {
    if (Lista.FieldByName("NASCIMENTO").IsNull()) Lista.Delete();
    else Lista.Next();
  }
  Lista.First();
  return TLeituraCadsus::Lida;
}

}  // namespace vel
