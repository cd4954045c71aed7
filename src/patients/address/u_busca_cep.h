// The postal-code lookup of the street register: the public service's answer
// for a postal code ("CEP:...|LOGRADOURO:...|BAIRRO:...|IBGE:...|", or
// "erro:true"), and that answer written into a new street row.
#pragma once

#include <string>

namespace vel {

class TDataSet;

struct TRespostaCEP {
  std::string CEP, NOME, BAIRRO, IBGE;
};

// The items of an answer (ExtraiCampoCEP): empty for "erro:true".
TRespostaCEP LeRespostaCEP(const std::string& Resposta);
// GET of [CEP] Endereco + "/ws/" + the digits + "/piped/" with the section's
// CA file and time-outs; the answer text of a 200, else net::EHttpError.
std::string ConsultaServicoCEP(const std::string& CEP);
// The street row (inserting) filled from the answer: CEP, NOME, the district
// (found or created in the IBGE municipality), CD_MUNICIPIO when still blank,
// FLG_SIGEP "C" with the CEP digits as CD_LOGRADOURO when both a CEP and a name
// came, else "P", and the type 8 ("AVENIDA...") or 81.
void PreencheLogradouroCEP(TDataSet& Rua, const TRespostaCEP& R);

}  // namespace vel
