/*
 * Builds two queries for a single day, the booked appointments and the blocks with room left, and
 * fills in the text of a notice. Neither query is run here: the caller gets the SQL with its
 * parameters bound. Both put their parts together in the same order, which must be kept: the fixed
 * WHERE, the filters from Filtra, the hours, and the ORDER BY last. Each part begins with AND and
 * ends in a space so that the next can follow.
 */
#include "scheduling/u_consultas_agendadas.h"

#include <cmath>

#include "data/u_faixa_texto.h"
#include "data/utf8.h"
#include "platform/text/format.h"

namespace vel {

namespace {

// "HH:MM" as a time; false when it is not one.
bool Hora(const std::string& t, TDateTime& out) {
  // The length test comes first so that the positions read below exist. The time is written to out
  // only on success: "08:30" passes, "8:30" and "24:00" do not.
  if (t.size() != 5 || t[2] != ':') return false;
  for (int i : {0, 1, 3, 4})
    if (t[i] < '0' || t[i] > '9') return false;
  const int h = (t[0] - '0') * 10 + (t[1] - '0'), m = (t[3] - '0') * 10 + (t[4] - '0');
  if (h > 23 || m > 59) return false;
  out = EncodeTime(h, m, 0);
  return true;
}

// The filters that are set, bound, on the columns of alias a (a code longer than its
// column bound as null: nobody's).
void Filtra(TConsultaLivres& r, const TFiltroAgenda& f, const char* a) {
  // The alias comes with its dot, as "A." or "AV.", and goes straight before the column name.
  const std::string p = a;
  // A zero unit adds no condition, so the list then covers all units.
  if (f.Unidade) {
    r.SQL += "AND (" + p + "CD_UNIDADE = :CD_UNIDADE) ";
    r.Params.CreateParam("CD_UNIDADE").SetAsInteger(f.Unidade);
  }
  if (!f.Medico.empty()) {
    r.SQL += "AND (" + p + "CD_MEDICO = :CD_MEDICO) ";
    r.Params.CreateParam("CD_MEDICO").SetValue(CodigoNaColuna(f.Medico, kTamMedico));
  }
  if (!f.Especialidade.empty()) {
    r.SQL += "AND (" + p + "CD_ESPEC = :CD_ESPEC) ";
    r.Params.CreateParam("CD_ESPEC").SetValue(CodigoNaColuna(f.Especialidade, kTamEspecialidade));
  }
  if (f.TipoVaga) {
    r.SQL += "AND (" + p + "CD_TIPO_VAGA = :CD_TIPO_VAGA) ";
    r.Params.CreateParam("CD_TIPO_VAGA").SetAsInteger(f.TipoVaga);
  }
}

}  // namespace

// UnidadeSessao does not limit the list. It only picks which unit's PRONTUARIO_FISICO is shown for
// the patient, and so has a parameter apart from the filter's CD_UNIDADE.
TConsultaLivres MontaListaDia(const TFiltroAgenda& f, TDateTime Data, int UnidadeSessao) {
  TConsultaLivres r;
  // The session unit is tested in the join and not in the WHERE, so patients without a record at
  // that unit stay in the list. A sheet is matched by unit and number together. FLG_FA is 'S' once
  // the appointment has a sheet number.
  r.SQL =
      "SELECT A.CD_AGENDA, A.DATARETORNO, A.HORA, A.FONE, A.NMATRICULA, A.CD_CONVENIO, A.CD_ESPEC, A.FLG_REALIZOU, "
      "A.NFICHA, A.CD_UNIDADE, A.CD_TIPO_VAGA, A.FLG_SMS, A.DATA_SMS, A.HORA_SMS, A.RETORNO_SMS, A.ENTREGA_SMS, "
      "A.FLG_GESTANTE, A.CD_MEDICO, A.CD_NOTIFICACAO_SMS, A.CD_NOTIFICACAO_WHATS, A.CD_NOTIFICACAO_APLICATIVO, "
      "C.CELULAR, C.NOME AS PACIENTE, C.DATANASCIMENTO, C.SEXO, C.AREA, C.MICROAREA, C.FAMILIA, C.FONE AS FONE1, "
      "C.FONE2, C.NCARTAO, C.CPF, CC.USOMUN AS PRONTUARIO_FISICO, MUN.MUNICIPIO, MUN.UF, M.NOME AS MEDICO, "
      "E.ESPECIFICACAO, COALESCE(E.CD_TIPOFICHA, '001') AS CD_TIPO_FICHA, T.DE_TIPO_VAGA, "
      "COALESCE(T.CD_TIPO_ATEND, '000') AS CD_TIPO_ATEND, CV.NOME AS CONVENIO, U.NOMEFANTASIA, "
      "UI.NOME AS USUARIO_INCLUIU, UA.NOME AS USUARIO_ALTEROU, F.CD_MOTIVO_FALTA, MF.DE_MOTIVO_FALTA, "
      "CAST(CASE WHEN A.NFICHA IS NULL THEN 'N' ELSE 'S' END AS CHAR(1)) AS FLG_FA "
      "FROM AGENDA A "
      "LEFT JOIN CADSOCIAL C ON C.NMATRICULA = A.NMATRICULA "
      "LEFT JOIN CADSOCIAL_CADUNI CC ON CC.NMATRICULA = A.NMATRICULA AND CC.CD_UNIDADE = :CD_UNIDADE_SESSAO "
      "LEFT JOIN CADMUN MUN ON MUN.CD_MUNICIPIO = C.CD_MUNICIPIO "
      "LEFT JOIN CADMEDICO M ON M.CD_MEDICO = A.CD_MEDICO "
      "LEFT JOIN ESPECIALIDADES E ON E.CD_ESPEC = A.CD_ESPEC "
      "LEFT JOIN TIPO_VAGA T ON T.CD_TIPO_VAGA = A.CD_TIPO_VAGA "
      "LEFT JOIN CONVENIOS CV ON CV.CD_CONVENIO = A.CD_CONVENIO "
      "LEFT JOIN CADUNI U ON U.CD_UNIDADE = A.CD_UNIDADE "
      "LEFT JOIN USUARIOS UI ON UI.CODIGO = A.CD_USUARIO_INC "
      "LEFT JOIN USUARIOS UA ON UA.CODIGO = A.CD_USUARIO_ALT "
      "LEFT JOIN FICHAATENDIMENTO F ON F.CD_UNIDADE = A.CD_UNIDADE AND F.NFICHA = A.NFICHA "
      "LEFT JOIN FICHAATENDIMENTO_MOTIVO_FALTA MF ON MF.CD_MOTIVO_FALTA = F.CD_MOTIVO_FALTA "
      "WHERE (A.DATARETORNO = :DATARETORNO) ";
  r.Params.CreateParam("CD_UNIDADE_SESSAO").SetAsInteger(UnidadeSessao);
  // The column is compared by equality, so a time of day left in the value could match nothing.
  r.Params.CreateParam("DATARETORNO").SetAsDate(std::floor(Data));
  Filtra(r, f, "A.");
  TDateTime hi = 0, hf = 0;
  // Both ends are included: with 08:00 and 12:00 an appointment at 12:00 is listed. If either hour
  // is not valid, the whole day is.
  if (Hora(f.HoraIni, hi) && Hora(f.HoraFim, hf)) {
    r.SQL += "AND (A.HORA >= :HORA_INI) AND (A.HORA <= :HORA_FIM) ";
    r.Params.CreateParam("HORA_INI").SetAsTime(hi);
    r.Params.CreateParam("HORA_FIM").SetAsTime(hf);
  }
  r.SQL += "ORDER BY A.CD_AGENDA";
  return r;
}

TConsultaLivres MontaVagasDia(const TFiltroAgenda& f, TDateTime Data) {
  TConsultaLivres r;
  // A missing booking figure counts as zero: 10 vacancies with null booked are kept, 10 with 10
  // booked are not.
  r.SQL = std::string(
              "SELECT DISTINCT AV.*, COALESCE(T.CD_TIPO_ATEND, '000') AS CD_TIPO_ATEND FROM AGENDA_VAGAS AV "
              "LEFT JOIN TIPO_VAGA T ON T.CD_TIPO_VAGA = AV.CD_TIPO_VAGA "
              "WHERE (AV.DATA = :DATA) AND (AV.QTD_VAGAS > COALESCE(AV.QTD_AGENDADA, 0)) ") +
          kBlocoLivre;
  r.Params.CreateParam("DATA").SetAsDate(std::floor(Data));
  Filtra(r, f, "AV.");
  TDateTime hi = 0, hf = 0;
  if (Hora(f.HoraIni, hi) && Hora(f.HoraFim, hf)) {
    // The filter must equal the block's own hours here, whereas MontaListaDia takes it as a range.
    r.SQL += "AND (AV.HR_INI = :HR_INI) AND (AV.HR_FIM = :HR_FIM) ";
    r.Params.CreateParam("HR_INI").SetAsTime(hi);
    r.Params.CreateParam("HR_FIM").SetAsTime(hf);
  }
  r.SQL += "ORDER BY AV.HR_INI";
  return r;
}

std::string MontaMensagem(const std::string& Modelo, const TDadosAviso& d) {
  // Drops the seconds: "08:30:00" becomes "08:30". A shorter or empty text passes whole, as substr
  // from 0 does not throw.
  const std::string hora = Trim(d.Hora).substr(0, 5);
  // Works on a copy, so the template can serve for the next notice. A tag not named below stays in
  // the text as written.
  std::string s = Modelo;
  s = ReplaceAll(s, "[PACIENTE]", Trim(d.Paciente));
  s = ReplaceAll(s, "[UNIDADE]", Trim(d.Unidade));
  s = ReplaceAll(s, "[DATA_AGENDADA]", Trim(d.Data));
  s = ReplaceAll(s, "[HORA_AGENDADA]", Trim(hora));
  s = ReplaceAll(s, "[MEDICO_AGENDADO]", Trim(d.Medico));
  s = ReplaceAll(s, "[ESPECIALIDADE]", Trim(d.Especialidade));
  return s;
}

}  // namespace vel
