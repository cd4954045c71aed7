/*
 * Builds the queue's statement and parameters from typed filters without running it, finds and
 * repairs referrals whose status disagrees with their appointment, and works out the hour of a
 * booking. MontaFilaRegulacao gathers conditions in a list and joins them onto the SELECT last, so
 * its result may be run only when Valida is true. For the repair, ProblemasRegulacao runs the text
 * of SQLProblemasRegulacao and has LeProblemasRegulacao turn the rows into a list, which
 * CorrigeRegulacao then writes. The functions share no state of their own; the database connection
 * and the user's login come from outside.
 */
#include "referrals/u_regulacao.h"

#include <cmath>

#include "data/u_executa_sql.h"
#include "data/u_faixa_inteiro.h"
#include "data/u_faixa_texto.h"
#include "data/u_funcoes_data.h"
#include "data/u_grava_dados.h"
#include "data/utf8.h"
#include "frame/u_dm.h"
#include "frame/u_dm_velantrio.h"
#include "frame/u_mm.h"
#include "platform/db/query.h"
#include "platform/text/format.h"
#include "referrals/u_pesquisa_solicitacoes.h"

namespace vel {

namespace {

// Whole years from the birth date to :HOJE<n>, as the list shows them.
std::string IdadeRegulacao(const char* param) {
  // A year is 365 days here and the integer division drops the rest: 7299 days give 19, 7300 give
  // 20. The list's IDADE and the age filters both use this text, so a row shows the same age it
  // was filtered by.
  return std::string("(DATEDIFF(DAY FROM P.DATANASCIMENTO TO CAST(:") + param + " AS DATE)) / 365)";
}

bool InteiroRegulacao(const std::string& texto, int64_t& n, int64_t minimo = kMinInteger) {
  return InteiroNaFaixa(Trim(texto), n, minimo);
}

}  // namespace

TFilaRegulacao MontaFilaRegulacao(const TFiltroRegulacao& f, TDateTime Hoje) {
  TFilaRegulacao r;
  // The time of day is dropped, so ages count between whole days.
  const Variant hoje = Variant::FromDate(std::floor(Hoje));
  // The LEFT JOINs keep a referral whose patient, type or status row is missing. In ICONE an
  // appointment comes before regulation: a referral with both shows 'A', not 'R'. The text must
  // end in a space, because the WHERE is appended directly to it.
  r.SQL =
      "SELECT E.*, P.NOME, P.DATANASCIMENTO, P.PAI, P.MAE, P.RG, P.NCARTAO, P.SEXO, US.NOMECOMPLETO, U.NOMEFANTASIA, "
      "M.NOME AS MEDICO, T.DESCRICAO, T.CD_ESPEC, T.FLAG_MOSTRAR_REGULACAO, ES.ESPECIFICACAO, ST.DE_ENCA_STATUS, "
      "ST.COR_GRID, V.DE_ENCA_TIPO_VAGA, L.LUGAR, A.CD_AGENDA, CAST(" +
      IdadeRegulacao("HOJE") +
      " AS INTEGER) AS IDADE, "
      "CAST(COALESCE(E.FLG_RELEVANCIA_EXAME, 0) + COALESCE(E.FLG_INJURIA_TECIDUAL, 0) + COALESCE(E.FLG_COMORBIDADES, 0) "
      "+ COALESCE(E.FLG_CRONICIDADE, 0) + COALESCE(E.FLG_SINTOMATOLOGIA, 0) + COALESCE(E.FLG_MORBIDADE, 0) AS INTEGER) "
      "AS PONTUACAO, CAST(NULL AS VARCHAR(10)) AS IMAGEM, "
      "CAST(CASE WHEN A.CD_AGENDA IS NOT NULL THEN 'A' WHEN E.FLG_REGULADO IS NOT NULL THEN 'R' ELSE 'E' END "
      "AS CHAR(1)) AS ICONE "
      "FROM ENCAMINHAMENTO E "
      "LEFT JOIN CADSOCIAL P ON P.NMATRICULA = E.NMATRICULA "
      "LEFT JOIN USUARIOS US ON US.CODIGO = E.CD_USUARIO "
      "LEFT JOIN CADUNI U ON U.CD_UNIDADE = E.CD_UNIDADE "
      "LEFT JOIN CADMEDICO M ON M.CD_MEDICO = E.CD_MEDICO "
      "LEFT JOIN TIPOENCA T ON T.CD_ENCAM = E.CD_ENCAM "
      "LEFT JOIN ESPECIALIDADES ES ON ES.CD_ESPEC = T.CD_ESPEC "
      "LEFT JOIN ENCA_STATUS ST ON ST.ID_ENCA_STATUS = E.ID_ENCA_STATUS "
      "LEFT JOIN ENCA_TIPO_VAGA V ON V.CD_ENCA_TIPO_VAGA = E.CD_ENCA_TIPO_VAGA "
      "LEFT JOIN TELEFONES_UTEIS L ON L.CONT = E.CD_DESTINO "
      "LEFT JOIN AGENDA A ON A.ID_GUIA_ENCA = E.ID_GUIA_ENCA ";
  // Bound whatever the filters are, since the SELECT list itself uses :HOJE.
  r.Parametros.emplace_back("HOJE", hoje);
  std::vector<std::string> c;
  // Returns a copy of r as it stands, so a refused search still carries the SELECT without its
  // WHERE and perhaps some parameters.
  auto falha = [&r](const char* foco) {
    r.Valida = false;
    r.Mensagem = "Conteúdo inválido para pesquisa!";
    r.Foco = foco;
    return r;
  };
  // A blank filter counts as success and adds nothing; false means only that the text was refused.
  // Condition and parameter are added together, so neither can be left without the other.
  auto numero = [&](const std::string& texto, const char* coluna, const char* param, int64_t minimo = kMinInteger) {
    if (Trim(texto).empty()) return true;
    int64_t n = 0;
    if (!InteiroRegulacao(texto, n, minimo)) return false;
    c.push_back(std::string(coluna) + " = :" + param);
    r.Parametros.emplace_back(param, Variant(static_cast<long long>(n)));
    return true;
  };
  // A filled number skips every other filter, even SoAbertas and the type's display flag, so a
  // booked or regulated referral can still be found by its number.
  if (!Trim(f.Guia).empty()) {
    if (!numero(f.Guia, "E.ID_GUIA_ENCA", "ID_GUIA_ENCA")) return falha("edID_GUIA_ENCA");
  } else {
    // T comes from a LEFT JOIN, so the null test also keeps referrals without a matching type. The
    // parentheses are needed because the conditions are later joined by AND, which binds tighter
    // than OR.
    c.push_back("(T.FLAG_MOSTRAR_REGULACAO IS NULL OR T.FLAG_MOSTRAR_REGULACAO = 'S')");
    if (f.SoAbertas) c.push_back("A.CD_AGENDA IS NULL AND E.FLG_REGULADO IS NULL");
    // One end alone does not filter: with only the start filled, referrals of every date are
    // listed and the text of that date is not checked.
    if (!DataVazia(f.DataDe) && !DataVazia(f.DataAte)) {
      TDateTime de = 0, ate = 0;
      if (!TryStrToDate(Trim(f.DataDe), de) || !TryStrToDate(Trim(f.DataAte), ate)) {
        r.Valida = false;
        r.Mensagem = "Data inválida!";
        r.Foco = "edDATA_DE";
        return r;
      }
      c.push_back("E.DT_GUIA_ENCA BETWEEN :DATA_DE AND :DATA_ATE");
      r.Parametros.emplace_back("DATA_DE", Variant::FromDate(std::floor(de)));
      r.Parametros.emplace_back("DATA_ATE", Variant::FromDate(std::floor(ate)));
    }
    if (!numero(f.Unidade, "E.CD_UNIDADE", "CD_UNIDADE")) return falha("edCD_UNIDADE");
    // A code longer than its column is refused as a number past its own is.
    if (!TextoNaColuna(f.Medico, kTamMedico)) return falha("edCD_MEDICO");
    if (!TextoNaColuna(f.TipoVaga, kTamTipoVagaGuia)) return falha("edCD_TIPO_VAGA");
    if (!Trim(f.Medico).empty()) {
      c.push_back("E.CD_MEDICO = :CD_MEDICO");
      r.Parametros.emplace_back("CD_MEDICO", Variant(Trim(f.Medico)));
    }
    if (!numero(f.Tipo, "E.CD_ENCAM", "CD_ENCAM")) return falha("edCD_ENCAM");
    if (!Trim(f.TipoVaga).empty()) {
      c.push_back("E.CD_ENCA_TIPO_VAGA = :CD_ENCA_TIPO_VAGA");
      r.Parametros.emplace_back("CD_ENCA_TIPO_VAGA", Variant(Trim(f.TipoVaga)));
    }
    if (!numero(f.Paciente, "E.NMATRICULA", "NMATRICULA")) return falha("edNMATRICULA");
    // The lower bound keeps the sign within the column's ten characters: -999999999 takes ten,
    // -1000000000 would take eleven.
    if (!numero(f.Destino, "E.CD_DESTINO", "CD_DESTINO", kMinCodigoDestino)) return falha("edCD_DESTINO");
    if (f.Sexo == 1) c.push_back("P.SEXO = 'M'");
    if (f.Sexo == 2) c.push_back("P.SEXO = 'F'");
    // Each age limit gets its own day parameter. A start of "20" adds a condition on
    // :HOJE_IDADE_DE and :IDADE_DE, bound to the day and 20. A patient without a birth date has a
    // null age and drops out once either limit is set.
    for (auto [texto, op, param, foco] : {std::tuple{&f.IdadeDe, " >= :", "IDADE_DE", "edIDADE_DE"},
                                          std::tuple{&f.IdadeAte, " <= :", "IDADE_ATE", "edIDADE_ATE"}}) {
      if (Trim(*texto).empty()) continue;
      int64_t n = 0;
      if (!InteiroRegulacao(*texto, n)) return falha(foco);
      const std::string hoje_n = std::string("HOJE_") + param;
      c.push_back(IdadeRegulacao(hoje_n.c_str()) + op + param);
      r.Parametros.emplace_back(hoje_n, hoje);
      r.Parametros.emplace_back(param, Variant(static_cast<long long>(n)));
    }
    if (f.Gestante == 1) c.push_back("E.CD_GESTACAO IS NOT NULL");
    if (f.Gestante == 2) c.push_back("E.CD_GESTACAO IS NULL");
  }
  // The list is not empty here: a filled number adds its condition, and the other branch begins
  // with the display flag. The statement therefore gets one WHERE, then an AND for each further
  // condition.
  for (size_t i = 0; i < c.size(); ++i) r.SQL += (i == 0 ? "WHERE " : " AND ") + c[i];
  return r;
}

std::string ComentarioRegulacao(const std::string& Anterior, const std::string& Nova) {
  return "Alterou status de " + Anterior + " para " + Nova;
}

// The rows are numbered in an inner query because a window function can't be tested in the WHERE
// of its own level. Equal dates and hours are settled by the higher CD_AGENDA. A null status
// compared with <> gives null and is left out; COALESCE makes it 0, which differs from any nonzero
// :AGENDADA and so is taken.
std::string SQLProblemasRegulacao(bool SemStatus) {
  // The latest appointment of each referral is the one it keeps.
  return std::string(
             "SELECT ID_GUIA_ENCA, ID_STATUS, DATARETORNO, HORA, CD_MEDICO, NOME FROM ("
             "SELECT E.ID_GUIA_ENCA, E.ID_ENCA_STATUS AS ID_STATUS, A.DATARETORNO, A.HORA, A.CD_MEDICO, M.NOME, "
             "ROW_NUMBER() OVER (PARTITION BY E.ID_GUIA_ENCA ORDER BY A.DATARETORNO DESC NULLS LAST, "
             "A.HORA DESC NULLS LAST, A.CD_AGENDA DESC) AS ORDEM "
             "FROM ENCAMINHAMENTO E INNER JOIN AGENDA A ON A.ID_GUIA_ENCA = E.ID_GUIA_ENCA "
             "LEFT JOIN CADMEDICO M ON M.CD_MEDICO = A.CD_MEDICO "
             "WHERE E.DT_GUIA_ENCA > :DESDE AND ") +
         (SemStatus ? "COALESCE(E.ID_ENCA_STATUS, 0) <> :AGENDADA" : "E.ID_ENCA_STATUS <> :AGENDADA") +
         ") WHERE ORDEM = 1 ORDER BY ID_GUIA_ENCA";
}

std::vector<TProblemaRegulacao> LeProblemasRegulacao(TDataSet& q) {
  std::vector<TProblemaRegulacao> r;
  if (!q.Active()) return r;
  for (; !q.Eof(); q.Next()) {
    TProblemaRegulacao p;
    p.Guia = q.FieldByName("ID_GUIA_ENCA").AsInteger();
    // Kept as a Variant so that a referral without a status stays distinct from one with status 0.
    p.Status = q.FieldByName("ID_STATUS").Value();
    // 0 stands for no date, and CorrigeRegulacao writes it back as NULL. A null hour also becomes
    // 0 but is written as 00:00.
    p.Data = q.FieldByName("DATARETORNO").IsNull() ? 0 : q.FieldByName("DATARETORNO").AsDateTime();
    p.Hora = q.FieldByName("HORA").IsNull() ? 0 : q.FieldByName("HORA").AsDateTime();
    p.Medico = q.FieldByName("CD_MEDICO").AsString();
    p.NomeMedico = q.FieldByName("NOME").AsString();
    r.push_back(std::move(p));
  }
  return r;
}

std::vector<TProblemaRegulacao> ProblemasRegulacao(TDateTime Desde, int Agendada, bool SemStatus) {
  TSQLQuery q(nullptr, "qProblemasRegulacao");
  q.SQLConnection = &dm().Conexao;
  q.SetSQL(SQLProblemasRegulacao(SemStatus));
  q.ParamByName("DESDE").SetAsDate(std::floor(Desde));
  q.ParamByName("AGENDADA").SetAsInteger(Agendada);
  q.Open();
  std::vector<TProblemaRegulacao> r = LeProblemasRegulacao(q);
  q.Close();
  return r;
}

void CorrigeRegulacao(const std::vector<TProblemaRegulacao>& Problemas, int Agendada) {
  // Nothing to repair, so no save is started.
  if (Problemas.empty()) return;
  const std::string usuario(Utf8Left(uMM().US_LOGIN, 30));
  GravaDados({}, [&] {
    for (const TProblemaRegulacao& p : Problemas) {
      TParams s;
      s.CreateParam("ID_ENCA_STATUS").SetAsInteger(Agendada);
      if (p.Data > 0) s.CreateParam("DATA").SetAsDate(std::floor(p.Data));
      else s.CreateParam("DATA").SetValue(Variant::Null());
      // Only the fraction of the day is kept, in case the hour was read with a date part.
      s.CreateParam("HORA").SetAsTime(p.Hora - std::floor(p.Hora));
      const std::string medico(Utf8Left(p.NomeMedico, 40));
      // An appointment without a professional's name clears the field with NULL instead of storing
      // an empty text.
      s.CreateParam("MEDICO").SetValue(medico.empty() ? Variant::Null() : Variant(medico));
      s.CreateParam("ID_GUIA_ENCA").SetAsInteger(p.Guia);
      ReagendaGuia(Variant(p.Guia), [&] {
        ExecutaSQLComErro(
            "UPDATE ENCAMINHAMENTO SET ID_ENCA_STATUS = :ID_ENCA_STATUS, DATA_AGENDADA = :DATA, HORA_AGENDADA = :HORA, "
            "MEDICO_AGENDADO = :MEDICO WHERE ID_GUIA_ENCA = :ID_GUIA_ENCA",
            s);
      });
      GuardaLinhaLogGravacao({usuario, "ALTEROU", "ENCAMINHAMENTO",
                              "Consistência da regulação: guia " + std::to_string(p.Guia) + " com a situação " +
                                  std::to_string(Agendada) + " (Web)"});
    }
  });
}

// The typed hour is checked before Tipo is looked at, so a bad one gives nullopt for Tipo "3" too.
// Text of any other length than five is ignored: "9:30" has four characters and the booking takes
// Ini.
std::optional<TDateTime> HoraAgendamentoGuia(const std::string& Tipo, const std::string& Digitada, TDateTime Ini,
                                             TDateTime Fim) {
  const std::string t = Trim(Digitada);
  TDateTime hora = Ini;
  if (t.size() == 5) {
    TDateTime h = 0;
    // The shape is tested first, so other five-character texts such as "1:2:3" are refused before
    // the time parser sees them. The casts matter because isdigit is undefined for negative char
    // values, which accented bytes can be.
    const bool forma = t[2] == ':' && std::isdigit(static_cast<unsigned char>(t[0])) &&
                       std::isdigit(static_cast<unsigned char>(t[1])) && std::isdigit(static_cast<unsigned char>(t[3])) &&
                       std::isdigit(static_cast<unsigned char>(t[4]));
    if (!forma || !TryStrToTime(t, h)) return std::nullopt;
    // Minutes compared, so that a period stored with seconds keeps its bounds.
    auto minutos = [](TDateTime x) { return std::lround((x - std::floor(x)) * 24 * 60); };
    if (minutos(h) < minutos(Ini) || minutos(h) > minutos(Fim)) return std::nullopt;
    hora = h;
  }
  if (Trim(Tipo) == "3") return 0.0;
  // Ini may carry a date: 45000.375 gives 0.375, which is 09:00.
  return hora - std::floor(hora);
}

}  // namespace vel
