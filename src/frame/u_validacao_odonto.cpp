#include "frame/u_validacao_odonto.h"

namespace vel {

namespace {
constexpr const char* kNaoPermitido = "Este procedimento não é permitido para este tipo de atendimento!";
TRecusaOdonto Alerta(const char* texto) { return {texto, 0}; }
TRecusaOdonto Informacao(const char* texto) { return {texto, 2}; }
}  // namespace

bool DenteDeciduo(const std::string& Dente) { return !Dente.empty() && Dente[0] >= '5'; }

std::optional<TRecusaOdonto> RecusaOdonto(const std::optional<TRegraOdonto>& Regra, TLugarOdonto Lugar) {
  if (!Regra) {
    if (Lugar == TLugarOdonto::Boca) return std::nullopt;  // no rule: the whole mouth
    return Informacao(kNaoPermitido);
  }
  const TRegraOdonto& r = *Regra;
  const bool dente = r.Permanente || r.Deciduo;
  switch (Lugar) {
    case TLugarOdonto::Permanente:
    case TLugarOdonto::Deciduo:
      if (!dente) {
        if (r.Sextante) return Alerta("Este procedimento não é compatível com \"dentes\", ele exige um \"sextante\"!");
        if (r.Arcada) return Alerta("Este procedimento não é compatível com \"dentes\", ele exige uma \"arcada dentária\"!");
        if (r.Boca) return Alerta("Este procedimento não é compatível com \"dentes\"!");
        return std::nullopt;
      }
      if (Lugar == TLugarOdonto::Permanente && !r.Permanente)
        return Informacao("Este procedimento não é compatível com um dente \"permanente\"!");
      if (Lugar == TLugarOdonto::Deciduo && !r.Deciduo)
        return Informacao("Este procedimento não é compatível com um dente \"decíduo\"!");
      return std::nullopt;
    case TLugarOdonto::Sextante:
      if (dente) return Alerta("Este procedimento não é compatível com \"sextantes\", ele exige um \"dente\"!");
      if (r.Arcada)
        return Alerta("Este procedimento não é compatível com \"sextantes\", ele exige uma \"arcada dentária\"!");
      if (r.Boca) return Alerta("Este procedimento não é compatível com \"sextantes\"!");
      return std::nullopt;
    case TLugarOdonto::Arcada:
      if (r.Arcada) return std::nullopt;
      if (dente) return Alerta("Este procedimento não é compatível com \"arcadas\", ele exige um \"dente\"!");
      if (r.Sextante) return Alerta("Este procedimento não é compatível com \"arcadas\", ele exige um \"sextante\"!");
      if (r.Boca) return Alerta("Este procedimento não é compatível com \"arcadas\"!");
      return std::nullopt;
    case TLugarOdonto::Boca:
      if (dente) return Alerta("Este procedimento exige um \"dente\"!");
      if (r.Sextante) return Alerta("Este procedimento exige um \"sextante\"!");
      if (r.Arcada) return Alerta("Este procedimento exige uma \"arcada dentária\"!");
      return std::nullopt;
  }
  return std::nullopt;
}

bool SexoAceito(const std::optional<std::string>& Regra, const std::string& Sexo) {
  if (!Regra) return false;
  return Regra->empty() || ("A-" + Sexo).find(*Regra) != std::string::npos;
}

}  // namespace vel
