#include "esus/u_vacinas_esus.h"

#include "data/u_rotinas_dataset.h"
#include "data/utf8.h"
#include "frame/u_leitura_dados.h"
#include "platform/db/clientdataset.h"
#include "platform/text/format.h"

namespace vel {

namespace {

// The patient's doses of a vaccine on the other sheets, of a dose that is checked;
// a sheet is its unit and number.
constexpr const char* kSqlDoseTomada =
    "SELECT F.DATA FROM FICHAATENDIMENTO F "
    "JOIN FICHAATENDIMENTO_VACINA FV ON FV.CD_UNIDADE = F.CD_UNIDADE AND FV.NFICHA = F.NFICHA "
    "LEFT JOIN PNI_DOSE D ON D.CD_DOSE = FV.CD_DOSE "
    "WHERE F.NMATRICULA = :NMATRICULA AND FV.CD_VACINA = :CD_VACINA AND FV.CD_DOSE = :CD_DOSE "
    "AND COALESCE(D.FLG_CHECAR, 'N') = 'S' AND NOT (F.CD_UNIDADE = :CD_UNIDADE AND F.NFICHA = :NFICHA) "
    "ORDER BY F.DATA";

bool Tem(TClientDataSet& l, int vacina, int dose, const int* estrategia) {
  if (!l.Active() || l.IsEmpty()) return false;
  bool achou = false;
  const auto marca = l.GetBookmark();
  for (l.First(); !l.Eof() && !achou; l.Next())
    achou = l.FieldByName("CD_VACINA").AsInteger() == vacina && l.FieldByName("CD_DOSE").AsInteger() == dose &&
            (!estrategia || l.FieldByName("CD_ESTRATEGIA").AsInteger() == *estrategia);
  l.GotoBookmark(marca);
  return achou;
}

void Chave(TClientDataSet& l, TDataSet& ficha, int vacina, int estrategia, int dose) {
  l.Append();
  l.FieldByName("CD_UNIDADE").SetValue(ficha.FieldByName("CD_UNIDADE").Value());
  l.FieldByName("NFICHA").SetValue(ficha.FieldByName("NFICHA").Value());
  l.FieldByName("CD_VACINA").SetAsInteger(vacina);
  l.FieldByName("CD_ESTRATEGIA").SetAsInteger(estrategia);
  l.FieldByName("CD_DOSE").SetAsInteger(dose);
}

std::optional<TRecusaVacina> Recusa(std::string m, std::string foco, int icone = 0) {
  return TRecusaVacina{std::move(m), icone, std::move(foco)};
}

}  // namespace

bool TEscolhaVacina::Falta() const { return !Escolhida || AnsiUpperCase(Texto).find("INFORMA") != std::string::npos; }

std::string DoseJaTomada(TDataSet& Ficha, int Vacina, int Dose) {
  TClientDataSet c;
  CopiaConsulta(c, kSqlDoseTomada,
                {{"NMATRICULA", Ficha.FieldByName("NMATRICULA").Value()},
                 {"CD_VACINA", Vacina},
                 {"CD_DOSE", Dose},
                 {"CD_UNIDADE", Ficha.FieldByName("CD_UNIDADE").Value()},
                 {"NFICHA", Ficha.FieldByName("NFICHA").Value()}});
  if (c.IsEmpty() || c.FieldByName("DATA").IsNull()) return {};
  return FormatDateTime("dd/mm/yyyy", c.FieldByName("DATA").AsDateTime());
}

std::optional<TRecusaVacina> IncluiDoseAtual(TClientDataSet& Lista, TDataSet& Ficha, const TDoseAtual& d, bool Formulario) {
  if (!d.Vacina.Escolhida) return Recusa("Primeiro informe a vacina administrada!", "vacina");
  if (d.Estrategia.Falta()) return Recusa("Primeiro informe a estratégia!", "estrategia");
  if (d.Dose.Falta()) return Recusa("Primeiro informe a dose!", "dose");
  if (Trim(d.Lote).empty()) return Recusa("Primeiro informe um lote!", "lote");
  if (Trim(d.Fabricante.Texto).empty()) return Recusa("Primeiro informe o fabricante!", "fabricante");
  if (Trim(d.Grupo.Texto).empty()) return Recusa("Primeiro informe um grupo de atendimento!", "grupo");
  // The row's key: the same vaccine, strategy and dose twice would fail the whole save.
  if (Tem(Lista, d.Vacina.Codigo, d.Dose.Codigo, &d.Estrategia.Codigo)) return Recusa("Vacina/Dose repetida!", "dose");
  if (Formulario) {
    const std::string em = DoseJaTomada(Ficha, d.Vacina.Codigo, d.Dose.Codigo);
    if (!em.empty()) return Recusa("O paciente já tomou essa dose da vacina em " + em, "", 2);
    if (Lista.RecordCount() >= kMaximoVacinasFicha)
      return Recusa("Só podem ser registradas até 10 vacinas por ficha!\rPara mais, registre uma nova", "", 2);
  }
  Chave(Lista, Ficha, d.Vacina.Codigo, d.Estrategia.Codigo, d.Dose.Codigo);
  if (!Trim(d.Via.Texto).empty() && d.Via.Escolhida) Lista.FieldByName("CD_VIA").SetAsInteger(d.Via.Codigo);
  if (!Trim(d.Local.Texto).empty() && !d.Local.Falta()) Lista.FieldByName("CD_LOCAL").SetAsInteger(d.Local.Codigo);
  if (d.Grupo.Escolhida) Lista.FieldByName("CD_GRUPO").SetAsInteger(d.Grupo.Codigo);
  Lista.FieldByName("DE_LOTE").SetAsString(Trim(d.Lote));
  if (d.Fabricante.Escolhida) Lista.FieldByName("CD_FABRICANTE").SetAsInteger(d.Fabricante.Codigo);
  Lista.FieldByName("DE_FABRICANTE").SetAsString(Trim(d.Fabricante.Texto));
  Lista.FieldByName("DT_VACINA").SetValue(Ficha.FieldByName("DATA").Value());
  Lista.Post();
  return std::nullopt;
}

std::optional<TRecusaVacina> IncluiDoseAnterior(TClientDataSet& Lista, TDataSet& Ficha, const TDoseAnterior& d,
                                                bool Formulario) {
  if (!d.Vacina.Escolhida) return Recusa("Primeiro informe a vacina administrada!", "vacina");
  if (d.Dose.Falta()) return Recusa("Primeiro informe a dose!", "dose");
  if (d.Data < 1.0) return Recusa("Primeiro informe a data da administração da vacina!", "data");
  if (!Formulario && Trim(d.Fabricante).empty()) return Recusa("Primeiro informe o fabricante!", "fabricante");
  if (Tem(Lista, d.Vacina.Codigo, d.Dose.Codigo, nullptr)) return Recusa("Vacina/Dose repetida!", "dose");
  const std::string em = DoseJaTomada(Ficha, d.Vacina.Codigo, d.Dose.Codigo);
  if (!em.empty()) return Recusa("O paciente já tomou essa dose da vacina em " + em, "");
  Chave(Lista, Ficha, d.Vacina.Codigo, 0, d.Dose.Codigo);
  Lista.FieldByName("DE_LOTE").SetAsString(Trim(d.Lote));
  Lista.FieldByName("DT_VACINA").SetAsDateTime(d.Data);
  Lista.FieldByName("DE_FABRICANTE").SetAsString(Trim(d.Fabricante));
  Lista.Post();
  return std::nullopt;
}

}  // namespace vel
