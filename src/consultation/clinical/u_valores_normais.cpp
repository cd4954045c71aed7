#include "consultation/clinical/u_valores_normais.h"

#include <cmath>

#include "data/utf8.h"
#include "platform/text/encoding.h"

namespace vel {

TIdadeExame IdadeNaData(std::optional<TDateTime> Nascimento, std::optional<TDateTime> Data) {
  TIdadeExame i;
  if (!Nascimento || !Data) return i;
  const double dias = std::floor(DateOf(*Data)) - std::floor(DateOf(*Nascimento));
  i.Dias = static_cast<int>(dias);
  i.Meses = static_cast<int>(std::floor(dias / 30.4375));
  i.Anos = static_cast<int>(std::floor(dias / 365.25));
  return i;
}

namespace {

bool Entre(int idade, const std::optional<double>& ini, const std::optional<double>& fim) {
  return (!ini || idade >= *ini) && (!fim || idade <= *fim);
}

}  // namespace

bool ValorNormalAplica(const TValorNormal& v, const std::string& SexoPaciente, const TIdadeExame& Idade) {
  const std::string sexo = Utf8Upper(Trim(v.Sexo));
  if (!sexo.empty() && sexo != "A" && sexo != Utf8Upper(Trim(SexoPaciente))) return false;
  if (!v.IdadeIni && !v.IdadeFim) return true;
  const std::string tipo = Utf8Upper(Trim(v.TipoIdade));
  if (tipo.empty() || tipo == "A") return Entre(Idade.Anos, v.IdadeIni, v.IdadeFim);
  if (tipo == "M") return Entre(Idade.Meses, v.IdadeIni, v.IdadeFim);
  if (tipo == "D") return Entre(Idade.Dias, v.IdadeIni, v.IdadeFim);
  return false;
}

std::string ValoresNormais(const std::vector<TValorNormal>& Valores, const std::string& SexoPaciente,
                           const TIdadeExame& Idade) {
  std::string r;
  bool primeiro = true;
  for (const TValorNormal& v : Valores) {
    if (!ValorNormalAplica(v, SexoPaciente, Idade)) continue;
    if (!primeiro) r += '\r';
    r += v.Texto;
    primeiro = false;
  }
  return r;
}

}  // namespace vel
