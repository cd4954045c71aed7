/*
 * Composes the certificate sentences and applies a change of kind to the certificate row.
 * PacienteDe and DadosDe turn dataset rows into plain strings, TextoAtestado builds the sentence
 * from those, and GeraTextoAtestado joins the steps and stores the result. The functions that
 * change the row do nothing unless it is in edit or insert state. LimpaOutrosTipos should run
 * before the text is generated, since the text uses the columns as they stand.
 */
#include "documents/certificates/u_texto_atestado.h"

#include "data/u_rotinas_dataset.h"
#include "platform/db/dataset.h"
#include "platform/db/field.h"
#include "platform/text/format.h"

namespace vel {

namespace {

// The match is exact: "f" or an empty value takes the masculine phrases.
bool Feminino(std::string_view Sexo) { return Sexo == "F"; }

// A time that was not given is printed as "00:00".
std::string Hora(const std::string& h) { return h.empty() ? "00:00" : h; }

// An absent column reads like a null one. In the format, nn stands for minutes, as mm is the
// month.
std::string HoraDe(TDataSet& ds, const char* campo) {
  TField* f = ds.FindField(campo);
  if (!f || f->IsNull()) return {};
  return FormatDateTime("hh:nn", f->AsDateTime());
}

void Limpa(TDataSet& ds, std::initializer_list<const char*> campos) {
  for (const char* c : campos)
    if (TField* f = ds.FindField(c)) f->Clear();
}

// The search resumes after the inserted text, so a replacement that contains the tag can't loop:
// "a" to "aa" turns "aba" into "aabaa". The tag must not be empty, as an empty one matches
// everywhere.
void Troca(std::string& s, std::string_view de, std::string_view para) {
  for (size_t p = s.find(de); p != std::string::npos; p = s.find(de, p + para.size())) s.replace(p, de.size(), para);
}

}  // namespace

std::string SenhorSenhora(std::string_view Sexo) { return Feminino(Sexo) ? "a Sra. " : "o Sr. "; }
std::string PortadorPortadora(std::string_view Sexo) { return Feminino(Sexo) ? " portadora " : " portador "; }
std::string AtendidoAtendida(std::string_view Sexo) { return Feminino(Sexo) ? "atendida " : "atendido "; }
std::string AfastadoAfastada(std::string_view Sexo) { return Feminino(Sexo) ? "afastada " : "afastado "; }

std::string TextoAtestado(int Indice, const TPacienteAtestado& p, std::string_view Unidade, const TDadosAtestado& d,
                          TDateTime Agora) {
  const std::string quem = SenhorSenhora(p.Sexo) + p.Paciente + PortadorPortadora(p.Sexo) + " do CNS " + p.Cns;
  const std::string agora = FormatDateTime("hh:nn", Agora);
  const std::string u(Unidade);
  switch (Indice) {
    // The one kind that prints the row's times. With a start of "08:00" and no end it reads "das
    // 08:00 até 00:00".
    case 0:
      return "Atesto, para os devidos fins, a pedido do interessado, que " + quem + " esteve em " + u + " no dia " + p.Data +
             " das " + Hora(d.HrInicio) + " até " + Hora(d.HrFim) + ". ";
    // The day comes from the sheet and the hour from Agora, so generating again later changes the
    // hour but not the day.
    case 1:
      return "Atesto, para os devidos fins, que " + quem + " foi " + AtendidoAtendida(p.Sexo) + " em " + u + " no dia " +
             p.Data + " às " + agora + ". Em decorrência, deverá permanecer " + AfastadoAfastada(p.Sexo) +
             " de suas atividades laborativas por um período de " + d.Dias + " dias a partir desta data. ";
    case 2:
      return "Atesto, para os devidos fins, a pedido do interessado, que " + quem + " foi " + AtendidoAtendida(p.Sexo) +
             " em " + u + " no dia " + p.Data + " às " + agora + " em companhia de " + d.Acompanhante + ". ";
    default: return {};
  }
}

int IndiceTipo(std::string_view Flag) {
  if (Flag == "C") return 0;
  if (Flag == "A") return 1;
  if (Flag == "P") return 2;
  return 3;
}

// Any index outside 0 to 2 gives "L", which mirrors IndiceTipo: the four known flags survive the
// round trip.
const char* FlagTipo(int Indice) {
  switch (Indice) {
    case 0: return "C";
    case 1: return "A";
    case 2: return "P";
    default: return "L";
  }
}

// A value put in by one step is scanned by the next ones: "[CNS]" inside a patient's name is
// replaced too, while "[DATA]" inside the unit's name stays.
std::string AplicaTagsModelo(std::string TextoTextoAtestado, const TPacienteAtestado& p, std::string_view Unidade) {
  Troca(TextoTextoAtestado, "[DATA]", p.Data);
  Troca(TextoTextoAtestado, "[PACIENTE]", p.Paciente);
  Troca(TextoTextoAtestado, "[SEXO]", p.Sexo);
  Troca(TextoTextoAtestado, "[CNS]", p.Cns);
  Troca(TextoTextoAtestado, "[UNIDADE]", Unidade);
  return TextoTextoAtestado;
}

TPacienteAtestado PacienteDe(TDataSet& Ficha) {
  TPacienteAtestado p;
  // A closed or empty sheet gives empty strings, and the text then takes the masculine forms.
  if (!Ficha.Active() || Ficha.IsEmpty()) return p;
  p.Paciente = TextoCampoBruto(Ficha, "PACIENTE");
  if (p.Paciente.empty()) p.Paciente = TextoCampoBruto(Ficha, "NOME");
  p.Sexo = TextoCampoBruto(Ficha, "SEXO");
  p.Cns = TextoCampoBruto(Ficha, "NCARTAO");
  if (TField* f = Ficha.FindField("DATA"); f && !f->IsNull()) p.Data = FormatDateTime("dd/mm/yyyy", f->AsDateTime());
  return p;
}

TDadosAtestado DadosDe(TDataSet& a) {
  // The values follow the field order of TDadosAtestado. They are four strings, so a swapped pair
  // would still compile.
  return {HoraDe(a, "HR_INICIO"), HoraDe(a, "HR_FIM"), TextoCampoBruto(a, "QT_DIAS"), TextoCampoBruto(a, "NM_ACOMPANHANTE")};
}

void LimpaOutrosTipos(TDataSet& a, int Indice, const Variant& HoraFicha) {
  if (a.State() != dsEdit && a.State() != dsInsert) return;
  switch (Indice) {
    case 0:
      // Only null times are filled, so typed ones survive. TimeOf drops the date part: a HORA of
      // 14:35 on some day is stored as 14:35 alone. After another kind has cleared both times,
      // returning here fills them afresh.
      if (TField* f = a.FindField("HR_INICIO"); f && f->IsNull() && !HoraFicha.IsNull())
        f->SetAsDateTime(TimeOf(HoraFicha.AsDateTime()));
      if (TField* f = a.FindField("HR_FIM"); f && f->IsNull()) f->SetAsDateTime(Time());
      Limpa(a, {"QT_DIAS", "NM_ACOMPANHANTE"});
      break;
    case 1: Limpa(a, {"HR_INICIO", "HR_FIM", "NM_ACOMPANHANTE"}); break;
    case 2: Limpa(a, {"HR_INICIO", "HR_FIM", "QT_DIAS"}); break;
    // DE_TEXTO is not among the cleared columns, so the generated text remains as a start for the
    // free one.
    default: Limpa(a, {"HR_INICIO", "HR_FIM", "QT_DIAS", "NM_ACOMPANHANTE"}); break;
  }
}

void GeraTextoAtestado(TDataSet& a, int Indice, TDataSet& Ficha, std::string_view Unidade) {
  if (a.State() != dsEdit && a.State() != dsInsert) return;
  // Leaving here keeps a free text from being overwritten with the empty string that TextoAtestado
  // returns for it.
  if (Indice < 0 || Indice > 2) return;
  a.FieldByName("DE_TEXTO").SetAsString(TextoAtestado(Indice, PacienteDe(Ficha), Unidade, DadosDe(a), Now()));
}

}  // namespace vel
