/*
 * Takes a postal code to a filled street row in separate steps: the query returns the raw answer,
 * the parser cuts it into trimmed fields, and the last function writes them into a row that the
 * caller already has in insert or edit state. The steps share no state, and posting the row is
 * left to the caller.
 */
#include "patients/address/u_busca_cep.h"

#include "data/u_funcoes_texto.h"
#include "data/utf8.h"
#include "frame/u_dm.h"
#include "platform/core/settings.h"
#include "platform/db/dataset.h"
#include "platform/net/http_client.h"

namespace vel {

TRespostaCEP LeRespostaCEP(const std::string& Resposta) {
  const std::string r = Trim(Resposta);
  return {Trim(ExtraiCampoCEP(1, r)), Trim(ExtraiCampoCEP(2, r)), Trim(ExtraiCampoCEP(3, r)), Trim(ExtraiCampoCEP(4, r))};
}

std::string ConsultaServicoCEP(const std::string& CEP) {
  const Settings& s = Settings::Process();
  const std::string base = s.Get("CEP", "Endereco");
  const std::string digitos = ApenasNumeros(CEP);
  if (base.empty()) throw net::EHttpError("Consulta de CEP sem endereço configurado.");
  // The length is checked on the digits alone, so "01310-100" passes as "01310100", while a
  // seven-digit code throws before a request is made.
  if (digitos.size() != 8) throw net::EHttpError("CEP inválido para consulta: " + CEP);
  net::HttpClient c;
  c.CaFile = s.Get("CEP", "ArquivoCA");
  c.ConnectTimeoutSeconds = s.GetInt("CEP", "TempoConexao", 5);
  c.TimeoutSeconds = s.GetInt("CEP", "TempoTotal", 15);
  net::HttpResponse r = c.Get(net::JoinUrl(base, "ws/" + digitos + "/piped/"));
  if (r.status != 200) throw net::EHttpError("O serviço de CEP respondeu " + std::to_string(r.status), r.status);
  return r.body;
}

void PreencheLogradouroCEP(TDataSet& Rua, const TRespostaCEP& R) {
  Rua.FieldByName("CEP").SetAsString(R.CEP);
  Rua.FieldByName("NOME").SetAsString(R.NOME);
  const std::string bairro = dm().RetornaBairro(R.BAIRRO, R.IBGE, true);
  if (!bairro.empty()) Rua.FieldByName("CD_BAIRRO").SetAsString(bairro);
  else Rua.FieldByName("CD_BAIRRO").Clear();
  if (Trim(Rua.FieldByName("CD_MUNICIPIO").AsString()).empty() && !R.IBGE.empty())
    Rua.FieldByName("CD_MUNICIPIO").SetAsString(R.IBGE);
  Rua.FieldByName("FLG_SIGEP").SetAsString("P");
  if (!R.CEP.empty() && !R.NOME.empty()) {
    // The key is numeric, so a leading zero disappears: "01310-100" is stored as 1310100.
    Rua.FieldByName("CD_LOGRADOURO").SetAsLargeInt(StrToInt64(ApenasNumeros(R.CEP)));
    Rua.FieldByName("FLG_SIGEP").SetAsString("C");
  }
  try {
    // With position 0, rfind matches only at the start: "AVENIDA BRASIL" gives 8, "RUA DA AVENIDA"
    // gives 81.
    Rua.FieldByName("CD_TIPOLOGR").SetAsInteger(R.NOME.rfind("AVENIDA", 0) == 0 ? 8 : 81);
  } catch (const std::exception&) {
    Rua.FieldByName("CD_TIPOLOGR").Clear();
  }
}

}  // namespace vel
