#include "reports/framework/u_janela_rel.h"

#include "platform/core/errors.h"
#include "platform/core/variant.h"
#include "platform/text/encoding.h"
#include "platform/text/format.h"

namespace vel {

// Blank: nothing but the mask's separator and blanks.
bool TJanelaRel::Vazia(std::string_view digitada) { return digitada.find_first_not_of(" :_") == std::string_view::npos; }

TDateTime TJanelaRel::Hora(std::string_view digitada, TDateTime vazio) {
  if (Vazia(digitada)) return vazio;
  const std::string t = Trim(digitada);
  TDateTime h = 0;
  if (!TryStrToTime(t, h) || h < 0 || h >= 1) throw EConvertError("'" + t + "' não é uma hora válida");
  return h;
}

std::string TJanelaRel::InicioHHMMSS() const { return FormatDateTime("hh:nn:ss", Hora(HoraDe, EncodeTime(0, 0, 0))); }

std::string TJanelaRel::FimHHMMSS() const { return FormatDateTime("hh:nn:ss", Hora(HoraAte, EncodeTime(23, 59, 59))); }

void TJanelaRel::Aplica(TCondicoesRel& c, TCondicoesRel::TColunas aliases, std::string_view data,
                        std::string_view hora) const {
  const std::string d = "{}." + std::string(data), h = "{}." + std::string(hora);
  const TDateTime ini = Hora(HoraDe, EncodeTime(0, 0, 0)), fim = Hora(HoraAte, EncodeTime(23, 59, 59));
  const TDateTime dia1 = DateOf(De), dia2 = DateOf(Ate);
  const auto data_v = [](TDateTime x) { return Variant::FromDate(x); };
  const auto hora_v = [](TDateTime x) { return Variant::FromTime(x); };
  if (Diaria) {
    c.Expressao(aliases, d + " BETWEEN ? AND ? AND " + h + " BETWEEN ? AND ?",
                {data_v(dia1), data_v(dia2), hora_v(ini), hora_v(fim)});
    return;
  }
  if (dia2 <= dia1) {
    c.Expressao(aliases, d + " = ? AND " + h + " BETWEEN ? AND ?", {data_v(dia1), hora_v(ini), hora_v(fim)});
    return;
  }
  std::string t = "(" + d + " = ? AND " + h + " BETWEEN ? AND ?) OR (" + d + " = ? AND " + h + " BETWEEN ? AND ?)";
  std::vector<Variant> v{
      data_v(dia1), hora_v(ini), hora_v(EncodeTime(23, 59, 59)), data_v(dia2), hora_v(EncodeTime(0, 0, 0)), hora_v(fim)};
  if (dia2 - dia1 >= 2) {
    t = "(" + d + " BETWEEN ? AND ?) OR " + t;
    v.insert(v.begin(), {data_v(dia1 + 1), data_v(dia2 - 1)});
  }
  c.Expressao(aliases, t, v);
}

std::string TJanelaRel::Descricao() const {
  const std::string h1 = Trim(HoraDe), h2 = Trim(HoraAte);
  if (Diaria) return "  Período de: " + DateToStr(De) + " até " + DateToStr(Ate) + " Horário de " + h1 + " até " + h2;
  if (DateOf(Ate) <= DateOf(De)) return "  Dia: " + DateToStr(De) + " das  " + h1 + " às " + h2;
  return "  Período de: " + DateToStr(De) + " " + h1 + "  Período até: " + DateToStr(Ate) + " " + h2;
}

}  // namespace vel
