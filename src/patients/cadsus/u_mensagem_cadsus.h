// The messages of the national patient registry (CADSUS): the patient query
// PRPA_IN201305UV02 in its SOAP 1.2 envelope, the cut of the access token from the
// token service's answer, and the reading of the registry's answer into the
// lookup dialog's result list cdsLista.
#pragma once

#include <functional>
#include <string>

namespace vel {

class TClientDataSet;

enum class TVarianteCadsus {
  Credenciais,  // the municipality's registry account inside each message
  Certificado,  // an access token from the institution's certificate, in a header
};

// The search fields as typed. The query is by CPF when it has digits, else by the
// card number, else by the personal data.
struct TFiltroCadsus {
  std::string Nome, Nascimento, NomeMae, CPF, CNS;  // Nascimento "dd/mm/yyyy"
};

// The envelope text; every value is escaped by the XML writer. The account
// variant carries Usuario and Senha in a WS-Security UsernameToken.
std::string MontaPedidoCadsus(TVarianteCadsus Variante, const TFiltroCadsus& Filtro, const std::string& Usuario = {},
                              const std::string& Senha = {});

// The token of the token service's answer: after the first "token", the text
// between the next two double quotes; empty when there is none.
std::string ExtraiToken(const std::string& Resposta);

// The result list's fields (cdsLista), created empty.
void CriaListaCadsus(TClientDataSet& Lista);

// What the reader asks of the database and the screen.
struct TConsultasCadsus {
  // The local municipality whose code begins with the registry's: its code and
  // "NAME-UF"; false when there is none.
  std::function<bool(const std::string& Codigo, std::string& CdMunicipio, std::string& Nome)> Municipio;
  // The local district of that name in the municipality; empty when none.
  std::function<std::string(const std::string& Bairro, const std::string& CdMunicipio)> Bairro;
  // A notice to the user (the SOAP fault's).
  std::function<void(const std::string& Texto)> Aviso;
};

enum class TLeituraCadsus { Lida, NaoXml, CredenciaisInvalidas };

// Reads the answer into the list, one row per person found (a row is appended for
// each child of a "subject"); rows without a birth date are dropped and the list
// is left on its first row. NaoXml puts the parser's message into Erro.
TLeituraCadsus LeRespostaCadsus(const std::string& Resposta, TClientDataSet& Lista, const TConsultasCadsus& Consultas,
                                std::string& Erro);

}  // namespace vel
