#include "esus/export/u_atendimento_esus.h"

#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <optional>

#include "data/u_funcoes_texto.h"
#include "data/utf8.h"
#include "esus/export/u_dadotransporte.h"
#include "platform/core/errors.h"
#include "platform/core/settings.h"

namespace vel::esus {

namespace {

constexpr std::string_view kCpfVazioAtendimento = ".   .   -";

std::string DigitosAtendimento(long long v, int n) {
  char b[32];
  std::snprintf(b, sizeof b, "%0*lld", n, v);
  return b;
}

std::optional<int64_t> NumeroAtendimento(const std::string& t) {
  if (t.empty()) return std::nullopt;
  char* fim = nullptr;
  errno = 0;
  const long long v = std::strtoll(t.c_str(), &fim, 10);
  if (*fim != '\0' || errno == ERANGE) return std::nullopt;
  return v;
}

}  // namespace

std::string TLeitorAtendimentoESUS::operator()(std::string_view c) const { return Trim(l_.Texto(c)); }

int64_t TLeitorAtendimentoESUS::Inteiro(std::string_view c) const {
  const std::string t = (*this)(c);
  const std::optional<int64_t> v = NumeroAtendimento(t);
  if (!v) throw EConvertError(std::string(c) + " não é um número: '" + t + "'");
  return *v;
}

TDateTime TLeitorAtendimentoESUS::Nascimento() const {
  const TDateTime d = l_.Data("DATANASCIMENTO_ESUS");
  if (d == 0) throw EConvertError("sem data de nascimento");
  return d;
}

std::string CnesESUS(int cnes) { return DigitosAtendimento(cnes, 7); }

std::string UuidAtendimentoESUS(int cnes, int64_t ficha, int unidade, std::string_view sigla) {
  return DigitosAtendimento(cnes, 7) + "-" + DigitosAtendimento(ficha, 10) + "-" + std::string(sigla) + "-0000-0000-" +
         DigitosAtendimento(unidade, 10);
}

int64_t TurnoAtendimentoESUS(std::string_view hora) {
  const std::string h2(hora.substr(0, 2));
  const bool digitos =
      h2.size() == 2 && std::isdigit(static_cast<unsigned char>(h2[0])) && std::isdigit(static_cast<unsigned char>(h2[1]));
  if (!digitos) throw EConvertError("hora inválida: '" + std::string(hora) + "'");
  const int h = std::stoi(h2);
  if (h < 6) return 3;
  if (h <= 11) return 1;
  if (h <= 18) return 2;
  return 3;
}

std::string FusoHorarioESUS() {
  const std::string fuso = Trim(Settings::Process().Get("ESUS", "FusoHorario"));
  return fuso.empty() ? std::string(kFusoHorarioESUS) : fuso;
}

int64_t InstanteAtendimentoESUS(TDateTime data, std::string_view hora) {
  int h = 0, m = 0, s = 0;
  const std::string t(hora);
  if (std::sscanf(t.c_str(), "%d:%d:%d", &h, &m, &s) < 1) throw EConvertError("hora inválida: '" + t + "'");
  const DateParts d = DecodeDate(data);
  return UnixSecondsInZone(FusoHorarioESUS(), d.year, d.month, d.day, h, m, s) * 1000;
}

int64_t SexoAtendimentoESUS(std::string_view sexo) { return sexo == "M" ? 0 : sexo == "F" ? 1 : 4; }

int64_t TipoAtendimentoESUS(std::string_view o) { return o == "P" ? 1 : o == "A" ? 2 : o == "E" ? 4 : o == "U" ? 6 : 5; }

void DocumentoCidadaoESUS(TNoESUS a, const TLeitorAtendimentoESUS& c, bool prefereCPF, bool cpfVazio) {
  const std::string cpf = c("CPF"), cartao = c("NCARTAO");
  if (prefereCPF) {
    if (!cpf.empty() && cpf != kCpfVazioAtendimento) a.SetTexto("cpfCidadao", SomenteNumeros(cpf));
    else if (!cartao.empty()) a.SetTexto("cnsCidadao", cartao);
  } else if (!cartao.empty()) {
    a.SetTexto("cnsCidadao", c.Bruto("NCARTAO"));
  } else if (std::string digitos = SomenteNumeros(cpf); !digitos.empty() || cpfVazio) {
    a.SetTexto("cpfCidadao", digitos);
  }
}

void CabecalhoAtendimentoESUS(TNoESUS h, const TLinhaAtendimentoESUS& linha, const TUnidadeAtendimentoESUS& unidade) {
  const TLeitorAtendimentoESUS c{linha};
  TNoESUS lp = h.Filho("lotacaoFormPrincipal");
  lp.SetTexto("profissionalCNS", c("MEDICO_CNS"));
  lp.SetTexto("cboCodigo_2002", c("CD_CBO"));
  lp.SetTexto("cnes", DigitosAtendimento(unidade.CNES, 7));
  if (!c.Vazio("INE")) lp.SetTexto("ine", c("INE"));
  h.SetInt64("dataAtendimento", DataESUS(DateOf(linha.Data("DATA_ESUS"))));
  h.SetTexto("codigoIbgeMunicipio", unidade.Municipio);
}

void CabecalhoUnicoESUS(TNoESUS h, const TLinhaAtendimentoESUS& linha, const TUnidadeAtendimentoESUS& unidade,
                        std::string_view cbo) {
  const TLeitorAtendimentoESUS c{linha};
  h.SetTexto("profissionalCNS", c("MEDICO_CNS"));
  h.SetTexto("cboCodigo_2002", cbo);
  h.SetTexto("cnes", CnesESUS(unidade.CNES));
  if (!c.Vazio("INE")) h.SetTexto("ine", c("INE"));
  h.SetInt64("dataAtendimento", DataESUS(DateOf(linha.Data("DATA_ESUS"))));
  h.SetTexto("codigoIbgeMunicipio", unidade.Municipio);
}

}  // namespace vel::esus
