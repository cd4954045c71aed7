/*
 * Picks the normal-value texts that fit a patient and writes them into an exam result dataset.
 * PreencheValoresNormais works out the age once with IdadeNaData, reads the ranges of each result
 * row through the shared cdsGet_Data and lets ValoresNormais join those that ValorNormalAplica
 * accepts. The selection itself touches no dataset, so the rules can be followed apart from the
 * reading.
 */
#include "consultation/clinical/u_valores_normais.h"

#include <cmath>

#include "data/utf8.h"
#include "frame/u_dm.h"
#include "model/u_classe_ex_val_normais.h"
#include "platform/db/clientdataset.h"
#include "platform/db/field.h"
#include "platform/text/encoding.h"

namespace vel {

TIdadeExame IdadeNaData(std::optional<TDateTime> Nascimento, std::optional<TDateTime> Data) {
  TIdadeExame i;
  if (!Nascimento || !Data) return i;
  const double dias = std::floor(DateOf(*Data)) - std::floor(DateOf(*Nascimento));
  i.Dias = static_cast<int>(dias);
  // Both divisions round down: 365 days give 11 months and 0 years, 366 days give 12 months and 1
  // year.
  i.Meses = static_cast<int>(std::floor(dias / 30.4375));
  i.Anos = static_cast<int>(std::floor(dias / 365.25));
  return i;
}

namespace {

// Both bounds belong to the band: from 6 to 24 accepts 6 and 24.
bool Entre(int idade, const std::optional<double>& ini, const std::optional<double>& fim) {
  return (!ini || idade >= *ini) && (!fim || idade <= *fim);
}

}  // namespace

bool ValorNormalAplica(const TValorNormal& v, const std::string& SexoPaciente, const TIdadeExame& Idade) {
  const std::string sexo = Utf8Upper(Trim(v.Sexo));
  // A patient whose sex is blank gets no row meant for one sex, only those for any.
  if (!sexo.empty() && sexo != "A" && sexo != Utf8Upper(Trim(SexoPaciente))) return false;
  if (!v.IdadeIni && !v.IdadeFim) return true;
  const std::string tipo = Utf8Upper(Trim(v.TipoIdade));
  if (tipo.empty() || tipo == "A") return Entre(Idade.Anos, v.IdadeIni, v.IdadeFim);
  if (tipo == "M") return Entre(Idade.Meses, v.IdadeIni, v.IdadeFim);
  if (tipo == "D") return Entre(Idade.Dias, v.IdadeIni, v.IdadeFim);
  // A row with a bound but an unknown unit is left out; without bounds the unit is not even read.
  return false;
}

std::string ValoresNormais(const std::vector<TValorNormal>& Valores, const std::string& SexoPaciente,
                           const TIdadeExame& Idade) {
  std::string r;
  // A flag instead of r.empty(), so that a first row with an empty text still gets its separator:
  // "" and "x" give "\rx".
  bool primeiro = true;
  for (const TValorNormal& v : Valores) {
    if (!ValorNormalAplica(v, SexoPaciente, Idade)) continue;
    if (!primeiro) r += '\r';
    r += v.Texto;
    primeiro = false;
  }
  return r;
}

void PreencheValoresNormais(TClientDataSet& Resultados, const std::string& Sexo, std::optional<TDateTime> Nascimento,
                            std::optional<TDateTime> Dia) {
  if (!Resultados.Active()) return;
  const TIdadeExame idade = IdadeNaData(Nascimento, Dia);
  TField& coluna = Resultados.FieldByName("VALORES_NORMAIS");
  TUniClientDataSet& g = dm().cdsGet_Data;
  auto numero = [](const TField& f) { return f.IsNull() ? std::nullopt : std::optional<double>(f.AsFloat()); };
  Resultados.DisableControls();
  // The destructor runs on an exception as well, so a failed query cannot leave the grid's
  // controls disabled.
  struct Volta {
    TClientDataSet& d;
    ~Volta() {
      d.First();
      d.EnableControls();
    }
  } volta{Resultados};
  for (Resultados.First(); !Resultados.Eof(); Resultados.Next()) {
    std::vector<TValorNormal> valores;
    // cdsGet_Data is shared and reopened for every result row, so nothing else may rely on its
    // contents during the loop.
    g.Close();
    g.SetCommandText(TEx_val_normais.Get_SQL(5));
    g.Params.ParamByName("CD_EXAME").SetValue(Resultados.FieldByName("CD_EXAME").Value());
    g.Params.ParamByName("DATA").SetValue(Dia ? Variant::FromDateTime(*Dia) : Variant::Null());
    g.Open();
    for (g.First(); !g.Eof(); g.Next())
      valores.push_back({g.FieldByName("SEXO").AsString(), numero(g.FieldByName("IDADE_INI")),
                         numero(g.FieldByName("IDADE_FIM")), g.FieldByName("TIPO_IDADE").AsString(),
                         Trim(g.FieldByName("DE_VAL_NORMAL").AsString())});
    g.Close();
    std::string texto = ValoresNormais(valores, Sexo, idade);
    // The column's size in characters, never half a letter.
    if (coluna.Size > 0) {
      // Counting bytes would cut accented text too early, since "é" takes two bytes in UTF-8 and
      // counts as one letter here.
      const std::u32string letras = Utf8ToCodePoints(texto);
      if (static_cast<int>(letras.size()) > coluna.Size)
        texto = CodePointsToUtf8(std::u32string_view(letras).substr(0, coluna.Size));
    }
    Resultados.Edit();
    coluna.SetAsString(texto);
    Resultados.Post();
  }
}

}  // namespace vel
