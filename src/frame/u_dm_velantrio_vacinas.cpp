// The patient's vaccination record kept consistent as its rows are saved. An applied
// dose (dspVac) or a scheduled one (dspAgeVac) removes the other schedules of its
// dose and, given the next dose's date, replaces the schedules of the next dose by
// one row; an applied dose's national group may update the patient. An encounter's
// vaccine line (national codes) becomes, in the same save, the applied dose of the
// record (the module's own vaccine and dose it maps to) with the scheduled next
// dose; deleting the line deletes that applied dose and that scheduled dose again.
// Every statement runs in the save's transaction with its values bound: a failure
// refuses the whole save.
#include "frame/u_dm_velantrio_vacinas.h"

#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "data/u_executa_sql.h"
#include "data/u_funcoes_data.h"
#include "data/u_gera_id.h"
#include "data/u_sessao_dados.h"
#include "data/utf8.h"
#include "frame/u_dm.h"
#include "frame/u_dm_velantrio.h"
#include "frame/u_dm_velantrio_regras.h"
#include "frame/u_mm.h"
#include "platform/core/errors.h"
#include "platform/db/query.h"
#include "platform/text/encoding.h"

namespace vel {

namespace {

using regras_vel::Atual;

constexpr const char* kObservacao = "GERADO A PARTIR DA FICHA DE VACINAÇÃO (ESUS)";

// A query on the main connection, inside the transaction in progress.
struct TConsulta {
  TSQLQuery q{nullptr, "qVacinaFicha"};
  explicit TConsulta(const std::string& sql) {
    q.SQLConnection = &SessaoDados().ConexaoBanco();
    q.SetSQL(sql);
  }
  TConsulta& Com(const char* nome, const Variant& v) {
    q.ParamByName(nome).SetValue(v);
    return *this;
  }
  bool Abre() {
    q.Open();
    return !q.Eof();
  }
  ~TConsulta() {
    if (q.Active()) q.Close();
  }
};

// A whole number from a text column; anything else counts as 0.
int InteiroVelantrioVacinas(TField& f) {
  if (f.IsNull()) return 0;
  const std::string t = Trim(f.AsString());
  char* fim = nullptr;
  const long n = std::strtol(t.c_str(), &fim, 10);
  return (t.empty() || *fim != '\0') ? 0 : static_cast<int>(n);
}

// The scheduled rows of the patient's vaccine and dose other than the one kept
// (none kept when `mantida` is null).
void ApagaAgendadas(const Variant& paciente, const Variant& vacina, const Variant& dose, const Variant& mantida) {
  TParams p;
  p.CreateParam("NMATRICULA").SetValue(paciente);
  p.CreateParam("CD_VACINA").SetValue(vacina);
  p.CreateParam("DOSE").SetValue(dose);
  p.CreateParam("CONTROLE").SetValue(mantida.IsNull() ? Variant(0) : mantida);
  ExecutaSQLComErro(
      "DELETE FROM VACINA WHERE NMATRICULA = :NMATRICULA AND CD_VACINA = :CD_VACINA AND DOSE = :DOSE AND CONTROLE <> "
      ":CONTROLE AND COALESCE(FLG_OK, 'N') = 'N'",
      p);
}

// A scheduled row of the patient's vaccine for the date given; without a dose number
// when `dose` is null.
void AgendaVacina(const Variant& paciente, const Variant& unidade, const Variant& data, const Variant& vacina,
                  const Variant& dose) {
  TParams p;
  p.CreateParam("CONTROLE").SetAsInteger(GeraID("VACINA"));
  p.CreateParam("NMATRICULA").SetValue(paciente);
  p.CreateParam("CD_UNIDADE").SetValue(unidade);
  p.CreateParam("DATA").SetValue(data);
  p.CreateParam("CD_VACINA").SetValue(vacina);
  p.CreateParam("DOSE").SetValue(dose);
  ExecutaSQLComErro(
      "INSERT INTO VACINA (CONTROLE, NMATRICULA, CD_UNIDADE, DATA, CD_VACINA, FLG_OK, DOSE) VALUES (:CONTROLE, "
      ":NMATRICULA, :CD_UNIDADE, :DATA, :CD_VACINA, 'N', :DOSE)",
      p);
}

Variant ProximaDoseVacina(const Variant& dose) { return Variant(static_cast<int>(dose.AsInt()) + 1); }

// A dose given from one of the unit's lots: its vaccine, the unit and the lot as the
// lots are kept (twelve characters, zeros on the left).
struct TDoseDoLote {
  Variant Unidade, Vacina;
  std::string Lote;
  bool operator==(const TDoseDoLote& o) const {
    return Unidade.AsString() == o.Unidade.AsString() && Vacina.AsString() == o.Vacina.AsString() && Lote == o.Lote;
  }
};

// Only an applied dose given here (not one taken at another unit or municipality)
// comes out of a lot.
std::optional<TDoseDoLote> DoseDoLote(const Variant& unidade, const Variant& vacina, const Variant& lote,
                                      const Variant& aplicada, const Variant& fora) {
  const std::string l = lote.IsNull() ? std::string() : Trim(lote.AsString());
  if (unidade.IsNull() || vacina.IsNull() || l.empty() || Utf8Length(l) > 12) return std::nullopt;
  if (Trim(aplicada.AsString()) != "S" || Trim(fora.AsString()) == "S") return std::nullopt;
  return TDoseDoLote{unidade, vacina, ZerosEsquerda(l, 12)};
}

// The lot's doses given out and in stock move by the doses given (negative: given
// back); a lot the unit does not keep is left alone.
void MoveEstoqueLote(const TDoseDoLote& d, int doses) {
  TParams p;
  p.CreateParam("SAIDA").SetAsInteger(doses);
  p.CreateParam("ESTOQUE").SetAsInteger(doses);
  p.CreateParam("CD_UNIDADE").SetValue(d.Unidade);
  p.CreateParam("CD_VACINA").SetValue(d.Vacina);
  p.CreateParam("LOTE").SetAsString(d.Lote);
  ExecutaSQLComErro(
      "UPDATE CADVACINA_LOTE SET QSAIDA = COALESCE(QSAIDA, 0) + :SAIDA, ESTOQUE = COALESCE(ESTOQUE, 0) - :ESTOQUE "
      "WHERE CD_UNIDADE = :CD_UNIDADE AND CD_VACINA = :CD_VACINA AND LOTE = :LOTE",
      p);
}

// A VACINA row saved: what it took from a lot before the change goes back, what it
// takes now comes out.
void MantemEstoqueLote(TClientDataSet& delta, TUpdateKind kind) {
  auto antes = [&delta](const char* campo) { return delta.FieldByName(campo).OldValue(); };
  auto agora = [&delta](const char* campo) { return Atual(delta, campo); };
  std::optional<TDoseDoLote> saiu, sai;
  if (kind != ukInsert)
    saiu = DoseDoLote(antes("CD_UNIDADE"), antes("CD_VACINA"), antes("LOTE"), antes("FLG_OK"), antes("FLG_FORA"));
  if (kind != ukDelete)
    sai = DoseDoLote(agora("CD_UNIDADE"), agora("CD_VACINA"), agora("LOTE"), agora("FLG_OK"), agora("FLG_FORA"));
  if (saiu && sai && *saiu == *sai) return;
  if (saiu) MoveEstoqueLote(*saiu, -1);
  if (sai) MoveEstoqueLote(*sai, 1);
}

// After a VACINA row of the control screen (applied doses) or of the scheduling
// screen was saved: the other schedules of its dose go, a next-dose date replaces
// the schedules of the next dose by one row, and (applied doses only, on insert)
// the dose's national group updates the patient.
void MantemRegistroVacinas(TClientDataSet& delta, TUpdateKind kind, bool agendamento) {
  MantemEstoqueLote(delta, kind);
  if (kind == ukDelete) return;
  const Variant paciente = Atual(delta, "NMATRICULA"), vacina = Atual(delta, "CD_VACINA");
  const Variant dose = Atual(delta, "DOSE"), controle = Atual(delta, "CONTROLE");
  const Variant unidade = Atual(delta, "CD_UNIDADE");
  const std::string aplicada = Trim(Atual(delta, "FLG_OK").AsString());
  // Without a patient or a vaccine there is no record to keep in step.
  if (paciente.IsNull() || vacina.IsNull()) {
    if (kind == ukInsert && !agendamento) AtualizaPacienteDoGrupo(Atual(delta, "CD_GRUPO"), paciente);
    return;
  }
  Variant proxima;
  if (kind == ukInsert) {
    proxima = Atual(delta, "PROXIMA_DOSE");
    if (!dose.IsNull()) ApagaAgendadas(paciente, vacina, dose, controle);
    if (!agendamento) {
      AtualizaPacienteDoGrupo(Atual(delta, "CD_GRUPO"), paciente);
      if (dose.IsNull()) return;
    }
  } else {
    // A change schedules the next dose only when its date itself was changed.
    proxima = delta.FieldByName("PROXIMA_DOSE").NewValue();
    if (aplicada != "N" && !dose.IsNull()) ApagaAgendadas(paciente, vacina, dose, controle);
  }
  if (aplicada != "S" || proxima.IsNull()) return;
  if (dose.IsNull()) {
    AgendaVacina(paciente, unidade, proxima, vacina, Variant::Null());
    return;
  }
  ApagaAgendadas(paciente, vacina, ProximaDoseVacina(dose), Variant::Null());
  AgendaVacina(paciente, unidade, proxima, vacina, ProximaDoseVacina(dose));
}

void RegistraDose(TClientDataSet& delta) {
  TConsulta c(
      "SELECT FV.CD_UNIDADE, FV.NFICHA, V.CD_VACINA, V.QTD_DOSES, D.DOSE, D.INTERVALO, FV.DE_LOTE, FV.CD_GRUPO, "
      "F.CD_MEDICO, COALESCE(FV.DT_VACINA, F.DATA) AS DATA, F.NMATRICULA FROM FICHAATENDIMENTO_VACINA FV "
      "LEFT JOIN FICHAATENDIMENTO F ON F.CD_UNIDADE = FV.CD_UNIDADE AND F.NFICHA = FV.NFICHA "
      "INNER JOIN CADVACINA V ON V.CD_PNI_VACINA = FV.CD_VACINA "
      "LEFT JOIN CADVACINA_DOSES D ON D.CD_VACINA = V.CD_VACINA AND D.CD_PNI_DOSE = FV.CD_DOSE "
      "WHERE FV.CD_UNIDADE = :CD_UNIDADE AND FV.NFICHA = :NFICHA AND FV.CD_ESTRATEGIA = :CD_ESTRATEGIA AND "
      "V.CD_PNI_VACINA = :CD_VACINA AND D.CD_PNI_DOSE = :CD_DOSE ORDER BY V.CD_VACINA");
  for (const char* campo : {"CD_UNIDADE", "NFICHA", "CD_ESTRATEGIA", "CD_VACINA", "CD_DOSE"})
    c.Com(campo, Atual(delta, campo));
  // A national vaccine or dose the module does not map: the record is left alone.
  if (!c.Abre()) return;
  TSQLQuery& q = c.q;
  const int dose = InteiroVelantrioVacinas(q.FieldByName("DOSE"));
  const int doses = InteiroVelantrioVacinas(q.FieldByName("QTD_DOSES"));
  const int intervalo = InteiroVelantrioVacinas(q.FieldByName("INTERVALO"));
  const Variant unidade = q.FieldByName("CD_UNIDADE").Value(), ficha = q.FieldByName("NFICHA").Value();
  const Variant vacina = q.FieldByName("CD_VACINA").Value(), paciente = q.FieldByName("NMATRICULA").Value();
  const Variant grupo = q.FieldByName("CD_GRUPO").Value(), lote = q.FieldByName("DE_LOTE").Value();
  const Variant medico = q.FieldByName("CD_MEDICO").Value();
  const bool semData = q.FieldByName("DATA").IsNull();
  const TDateTime data = semData ? 0 : q.FieldByName("DATA").AsDateTime();
  q.Close();

  AtualizaPacienteDoGrupo(grupo, paciente);
  if (dose == 0) return;

  auto insere = [&](int numero, TDateTime quando, bool aplicada) {
    const int id = GeraID("VACINA");
    TParams p;
    p.CreateParam("CONTROLE").SetAsInteger(id);
    p.CreateParam("NMATRICULA").SetValue(paciente);
    p.CreateParam("CD_UNIDADE").SetValue(unidade);
    p.CreateParam("NFICHA").SetValue(ficha);
    if (semData) p.CreateParam("DATA").Clear();
    else p.CreateParam("DATA").SetAsDate(quando);
    p.CreateParam("CD_VACINA").SetValue(vacina);
    p.CreateParam("DOSE").SetAsInteger(numero);
    if (aplicada) p.CreateParam("LOTE").SetValue(lote);
    else p.CreateParam("LOTE").Clear();
    if (aplicada) p.CreateParam("CD_MEDICO").SetValue(medico);
    else p.CreateParam("CD_MEDICO").Clear();
    p.CreateParam("OBSERVACAO").SetAsString(kObservacao);
    p.CreateParam("CD_GRUPO").SetValue(grupo);
    p.CreateParam("FLG_OK").SetAsString(aplicada ? "S" : "N");
    ExecutaSQLComErro(
        "INSERT INTO VACINA (CONTROLE, NMATRICULA, CD_UNIDADE, NFICHA, DATA, CD_VACINA, DOSE, LOTE, CD_MEDICO, "
        "OBSERVACAO, CD_GRUPO, FLG_OK) VALUES (:CONTROLE, :NMATRICULA, :CD_UNIDADE, :NFICHA, :DATA, :CD_VACINA, :DOSE, "
        ":LOTE, :CD_MEDICO, :OBSERVACAO, :CD_GRUPO, :FLG_OK)",
        p);
    return id;
  };
  const int aplicada = insere(dose, data, true);
  if (auto d = DoseDoLote(unidade, vacina, lote, Variant("S"), Variant::Null())) MoveEstoqueLote(*d, 1);
  ApagaAgendadas(paciente, vacina, Variant(dose), Variant(aplicada));
  if (dose < doses && intervalo > 0) {
    const int proxima = insere(dose + 1, data + intervalo, false);
    ApagaAgendadas(paciente, vacina, Variant(dose + 1), Variant(proxima));
  }
}

// The applied dose the line gave, whatever its state, and the next dose it scheduled
// (not applied, of the same sheet): left, it would show as late for a dose never given.
void RemoveDose(TClientDataSet& delta) {
  TConsulta c(
      "SELECT D.CD_VACINA, D.DOSE FROM CADVACINA_DOSES D LEFT JOIN CADVACINA V ON V.CD_VACINA = D.CD_VACINA "
      "INNER JOIN PNI_VACINA PV ON PV.CD_VACINA = V.CD_PNI_VACINA WHERE V.CD_PNI_VACINA = :CD_VACINA AND "
      "D.CD_PNI_DOSE = :CD_DOSE ORDER BY D.CD_VACINA");
  c.Com("CD_VACINA", delta.FieldByName("CD_VACINA").OldValue()).Com("CD_DOSE", delta.FieldByName("CD_DOSE").OldValue());
  if (!c.Abre()) return;
  const Variant vacina = c.q.FieldByName("CD_VACINA").Value(), dose = c.q.FieldByName("DOSE").Value();
  c.q.Close();
  if (vacina.IsNull() || dose.IsNull()) return;
  TParams p;
  p.CreateParam("CD_UNIDADE").SetValue(delta.FieldByName("CD_UNIDADE").OldValue());
  p.CreateParam("NFICHA").SetValue(delta.FieldByName("NFICHA").OldValue());
  p.CreateParam("CD_VACINA").SetValue(vacina);
  p.CreateParam("DOSE").SetValue(dose);
  // The doses the line took from a lot go back to it.
  {
    TConsulta a(
        "SELECT CD_UNIDADE, LOTE, FLG_OK, FLG_FORA FROM VACINA WHERE CD_UNIDADE = :CD_UNIDADE AND NFICHA = :NFICHA "
        "AND CD_VACINA = :CD_VACINA AND DOSE = :DOSE");
    for (const char* campo : {"CD_UNIDADE", "NFICHA", "CD_VACINA", "DOSE"}) a.Com(campo, p.ParamByName(campo).Value);
    std::vector<TDoseDoLote> devolvidas;
    for (bool tem = a.Abre(); tem && !a.q.Eof(); a.q.Next())
      if (auto d = DoseDoLote(a.q.FieldByName("CD_UNIDADE").Value(), vacina, a.q.FieldByName("LOTE").Value(),
                              a.q.FieldByName("FLG_OK").Value(), a.q.FieldByName("FLG_FORA").Value()))
        devolvidas.push_back(*d);
    a.q.Close();
    for (const TDoseDoLote& d : devolvidas) MoveEstoqueLote(d, -1);
  }
  ExecutaSQLComErro(
      "DELETE FROM VACINA WHERE CD_UNIDADE = :CD_UNIDADE AND NFICHA = :NFICHA AND CD_VACINA = :CD_VACINA AND DOSE = "
      ":DOSE",
      p);
  p.ParamByName("DOSE").SetValue(ProximaDoseVacina(dose));
  ExecutaSQLComErro(
      "DELETE FROM VACINA WHERE CD_UNIDADE = :CD_UNIDADE AND NFICHA = :NFICHA AND CD_VACINA = :CD_VACINA AND DOSE = "
      ":DOSE AND COALESCE(FLG_OK, 'N') = 'N'",
      p);
}

}  // namespace

void AtualizaPacienteDoGrupo(const Variant& Grupo, const Variant& Paciente) {
  if (Grupo.IsNull() || Trim(Grupo.AsString()).empty() || Paciente.IsNull()) return;
  std::string tabela, campo, valor;
  {
    TConsulta g(
        "SELECT G.ATUALIZA_TABELA, G.ATUALIZA_CAMPO, G.ATUALIZA_VALOR FROM PNI_GRUPO G WHERE G.CD_GRUPO = :CD_GRUPO");
    if (!g.Com("CD_GRUPO", Grupo).Abre()) return;
    tabela = Trim(g.q.FieldByName("ATUALIZA_TABELA").AsString());
    campo = Trim(g.q.FieldByName("ATUALIZA_CAMPO").AsString());
    valor = Trim(g.q.FieldByName("ATUALIZA_VALOR").AsString());
  }
  if (tabela.empty()) return;
  // The names come from the register: only the database's own table and column
  // names, as its catalogue spells them, reach the statement.
  std::string nomeTabela, nomeCampo;
  {
    TConsulta n(
        "SELECT TRIM(RF.RDB$RELATION_NAME) AS TABELA, TRIM(RF.RDB$FIELD_NAME) AS CAMPO FROM RDB$RELATION_FIELDS RF "
        "JOIN RDB$RELATIONS R ON R.RDB$RELATION_NAME = RF.RDB$RELATION_NAME "
        "JOIN RDB$RELATION_FIELDS P ON P.RDB$RELATION_NAME = RF.RDB$RELATION_NAME AND TRIM(P.RDB$FIELD_NAME) = 'NMATRICULA' "
        "WHERE COALESCE(R.RDB$SYSTEM_FLAG, 0) = 0 AND R.RDB$VIEW_BLR IS NULL AND TRIM(RF.RDB$RELATION_NAME) = CAST(:TABELA AS VARCHAR(255)) "
        "AND TRIM(RF.RDB$FIELD_NAME) = CAST(:CAMPO AS VARCHAR(255)) AND TRIM(RF.RDB$FIELD_NAME) <> 'NMATRICULA'");
    n.Com("TABELA", Variant(Utf8Upper(tabela))).Com("CAMPO", Variant(Utf8Upper(campo)));
    if (n.Abre()) {
      nomeTabela = n.q.FieldByName("TABELA").AsString();
      nomeCampo = n.q.FieldByName("CAMPO").AsString();
    }
  }
  if (nomeTabela.empty() || nomeCampo.empty())
    throw Exception("O grupo de vacinação " + Trim(Grupo.AsString()) + " manda atualizar a coluna \"" + campo +
                    "\" da tabela \"" + tabela +
                    "\", que não existe no banco de dados (ou a tabela não é de pacientes). Corrija o cadastro do grupo "
                    "antes de gravar a vacina.");
  TParams p;
  p.CreateParam("VALOR").SetAsString(valor);
  p.CreateParam("NMATRICULA").SetValue(Paciente);
  ExecutaSQLComErro("UPDATE \"" + nomeTabela + "\" SET \"" + nomeCampo + "\" = :VALOR WHERE NMATRICULA = :NMATRICULA", p);
}

void LigaVacinas(TdmVel& v) {
  // The audit row first (the member table's), then the record kept in step.
  for (auto [dsp, agendamento] : {std::pair{&v.dspVac, false}, std::pair{&v.dspAgeVac, true}}) {
    auto auditoria = dsp->AfterUpdateRecord;
    const bool agenda = agendamento;
    dsp->AfterUpdateRecord = [auditoria, agenda](TDataSetProvider& p, TClientDataSet& source, TClientDataSet& delta,
                                                 TUpdateKind kind) {
      auditoria(p, source, delta, kind);
      MantemRegistroVacinas(delta, kind, agenda);
    };
  }
  v.dspFAVac.AfterUpdateRecord = [](TDataSetProvider&, TClientDataSet&, TClientDataSet& delta, TUpdateKind kind) {
    if (kind == ukInsert) RegistraDose(delta);
    else if (kind == ukDelete) RemoveDose(delta);
    dm().Log(uMM().US_LOGIN, "FICHAATENDIMENTO_VACINA", delta, kind);
  };
  // A new campaign shows 0 until its provider gives the key.
  v.cdsCampVac.OnNewRecord = [](TDataSet& ds) { ds.FieldByName("CD_CAMPANHA").SetAsInteger(0); };
}

}  // namespace vel
