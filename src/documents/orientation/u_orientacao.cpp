/*
 * Turns a model's text into the patient's text and checks its length. DadosDaFicha collects the
 * values from the sheet, AplicaTags puts them in place of the tags, and TextoLongo gives the
 * message for a text that does not fit.
 */
#include "documents/orientation/u_orientacao.h"

#include "data/u_rotinas_dataset.h"
#include "data/utf8.h"
#include "platform/db/dataset.h"
#include "platform/text/encoding.h"
#include "platform/text/format.h"

namespace vel::orientacao {

namespace {

// The search resumes after the inserted value, so a value that contains its own tag is not
// replaced again and the loop ends.
void Troca(std::string& texto, std::string_view tag, const std::string& valor) {
  for (size_t p = texto.find(tag); p != std::string::npos; p = texto.find(tag, p + valor.size()))
    texto.replace(p, tag.size(), valor);
}

std::string HoraMinuto(TDataSet& ds, const char* campo) {
  TField* f = ds.FindField(campo);
  // A missing field and a null one both give empty text, so the tag disappears from the result.
  if (!f || f->IsNull()) return {};
  return FormatDateTime("hh:nn", f->AsDateTime());
}

}  // namespace

std::string AplicaTags(std::string TextoOrientacao, const TDadosTags& d) {
  Troca(TextoOrientacao, "[DATA]", d.Data);
  Troca(TextoOrientacao, "[HORA]", d.Hora);
  Troca(TextoOrientacao, "[PACIENTE]", d.Paciente);
  Troca(TextoOrientacao, "[SEXO]", d.Sexo);
  Troca(TextoOrientacao, "[CNS]", d.Cns);
  Troca(TextoOrientacao, "[CPF]", d.Cpf);
  Troca(TextoOrientacao, "[UNIDADE]", d.Unidade);
  Troca(TextoOrientacao, "[ABERTURA]", d.Abertura);
  Troca(TextoOrientacao, "[CONCLUSAO]", d.Conclusao);
  Troca(TextoOrientacao, "[AGORA]", d.Agora);
  Troca(TextoOrientacao, "[HOJE]", d.Hoje);
  return TextoOrientacao;
}

TDadosTags DadosDaFicha(TDataSet& f, const std::string& Unidade, TDateTime Agora) {
  TDadosTags d;
  if (TField* data = f.FindField("DATA"); data && !data->IsNull()) d.Data = FormatDateTime("dd/mm/yyyy", data->AsDateTime());
  d.Hora = HoraMinuto(f, "HORA");
  d.Paciente = TextoCampoBruto(f, "PACIENTE");
  d.Sexo = TextoCampoBruto(f, "SEXO");
  d.Cns = TextoCampoBruto(f, "NCARTAO");
  d.Cpf = TextoCampoBruto(f, "CPF");
  d.Unidade = Unidade;
  d.Abertura = HoraMinuto(f, "HR_ABRIU_CONSULTA");
  d.Conclusao = HoraMinuto(f, "HR_CONCLUIU_CONSULTA");  // empty before the consultation is concluded
  // Time and date come from the same Agora, so they cannot fall on different sides of midnight.
  d.Agora = FormatDateTime("hh:nn", Agora);
  d.Hoje = FormatDateTime("dd/mm/yyyy", Agora);
  return d;
}

std::string TextoLongo(std::string_view t) {
  // Counts characters, not bytes: "ção" is 3, though it takes 5 bytes in UTF-8. A text of exactly
  // kTamanhoTexto fits, and an empty result means no objection.
  const size_t n = Utf8Length(t);
  if (n <= kTamanhoTexto) return {};
  return "O texto da orientação tem " + std::to_string(n) + " caracteres e cabem " + std::to_string(kTamanhoTexto) +
         ": resuma-o antes de salvar.";
}

}  // namespace vel::orientacao
