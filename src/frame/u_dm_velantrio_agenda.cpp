// The scheduling datasets of TdmVel: consultation and service appointments, their
// vacancy blocks, vacancy types, the waiting list, holidays with their exceptions and
// absences. An appointment save keeps QTD_AGENDADA of its block equal to the
// appointments inside it, in the save's own transaction: the block row is updated
// before the day's places are read, so a concurrent save of the same block waits
// for it and then reads what it stored. The guide or waiting-list entry the
// appointment came from follows it in the same transaction.
#include <algorithm>
#include <cmath>
#include <string>

#include "data/u_classe_base.h"
#include "data/u_criptografa.h"
#include "data/u_executa_sql.h"
#include "data/u_funcoes_data.h"
#include "data/u_gera_id.h"
#include "data/u_grava_dados.h"
#include "data/u_mensagens.h"
#include "data/u_trata_erro.h"
#include "data/u_valida_campo.h"
#include "data/utf8.h"
#include "frame/u_change_principal.h"
#include "frame/u_change_velantrio.h"
#include "frame/u_dm.h"
#include "frame/u_dm_velantrio.h"
#include "frame/u_dm_velantrio_regras.h"
#include "frame/u_mm.h"
#include "frame/u_registro_telas.h"
#include "model/u_classe_agenda.h"
#include "model/u_classe_agenda_vagas.h"
#include "model/u_classe_agendaserv.h"
#include "model/u_classe_agendaserv_preparo.h"
#include "model/u_classe_agendaserv_vagas.h"
#include "model/u_classe_ausencia_prof.h"
#include "model/u_classe_cadsocial.h"
#include "model/u_classe_dadosmunicipios.h"
#include "model/u_classe_espera.h"
#include "model/u_classe_feriado.h"
#include "model/u_classe_feriado_excessao.h"
#include "model/u_classe_tipo_vaga.h"
#include "platform/core/errors.h"
#include "platform/db/params.h"
#include "platform/text/format.h"

namespace vel {

const char* const TdmVel::kVagasEsgotadas = "Foram esgotadas as vagas para o dia selecionado!\r\rA operação será cancelada!";
// Thrown while the delete of a block is being applied, so the save that carried the delete fails
// with this text.
const char* const TdmVel::kVagaComAgendamentos = "Esta vaga possui agendamentos e não pode ser excluída!";

namespace {

using namespace regras_vel;

// Null, never assigned and blank text all count as nothing here, so a code column holding only
// spaces is treated like one that was left out.
bool Vazio(const Variant& v) { return v.IsNull() || v.IsEmpty() || Trim(v.AsString()).empty(); }

// The session user goes into CD_USUARIO_INC/ALT when it is a real user.
void MarcaUsuario(TDataSet& ds, const char* campo) {
  // A user code that is not a number, or is zero or negative, leaves the column exactly as it was;
  // nothing is raised, so a row can be stored without its user.
  int64_t codigo = 0;
  if (!TryStrToInt64(Trim(uMM().US_CODIGO), codigo) || codigo <= 0) return;
  if (TField* f = ds.FindField(campo)) f->SetAsInteger(static_cast<int>(codigo));
}

// The value the row had before the change. A delete has to be described by these values, and a
// move needs them to find the block the appointment left.
Variant AntigoVelantrioAgenda(TClientDataSet& delta, const char* campo) { return delta.FieldByName(campo).OldValue(); }

// One value of a query in the save's transaction (null without a row).
Variant Valor(const std::string& sql, const TParams& p) {
  // The query runs on the module's own connection, so it also sees rows the running save has
  // written and not yet committed. Each name in p has to exist as a parameter of the statement.
  TSQLQuery q(nullptr, "qrAgenda");
  q.SQLConnection = &dm().Conexao;
  q.SetSQL(sql);
  for (const TParam& x : p) q.ParamByName(x.Name).SetValue(x.Value);
  q.Open();
  Variant v = q.Eof() ? Variant::Null() : q.Fields()[0]->Value();
  q.Close();
  return v;
}

// The two kinds of appointment and the tables their blocks live in.
struct TTipoAgenda {
  const char* tabela;              // AGENDA, AGENDASERV
  const char* vagas;               // its block table
  const char* data;                // the appointment's date column
  // The order matters: DiaTemVaga reads the values by position (0 unit, 1 professional, then 2 for
  // a service or 3 for a vacancy type), and ParamsLugar pairs names and values by the same index.
  // A new column can only go at the end without touching those.
  std::vector<const char*> bloco;  // the columns an appointment shares with its block
};
// DiaTemVaga recognises this object by its address and the provider handlers keep a reference to
// it, so it has to stay a single long-lived object; a copy of it would be taken for a service.
const TTipoAgenda kConsulta{
    "AGENDA", "AGENDA_VAGAS", "DATARETORNO", {"CD_UNIDADE", "CD_MEDICO", "CD_ESPEC", "CD_TIPO_VAGA"}};
const TTipoAgenda kServico{"AGENDASERV", "AGENDASERV_VAGAS", "DATAEXAME", {"CD_UNIDADE", "CD_MEDICO", "CD_SERVICO"}};

// Where an appointment sits: the block columns, its date and its hour.
struct TLugar {
  std::vector<Variant> bloco;
  Variant data, hora;
  // True as soon as one part is null. A null never satisfies the equalities or the BETWEEN of the
  // block statements, so such a place can belong to no block.
  bool Vazio() const {
    if (data.IsNull() || hora.IsNull()) return true;
    for (const Variant& v : bloco)
      if (v.IsNull()) return true;
    return false;
  }
  // Values are compared by their text, so the same code held in two variant types still counts as
  // equal. AfterUpdateRecord uses this to see whether a change left the appointment where it was.
  bool operator==(const TLugar& o) const {
    if (bloco.size() != o.bloco.size()) return false;
    for (size_t i = 0; i < bloco.size(); ++i)
      if (bloco[i].AsString() != o.bloco[i].AsString()) return false;
    return data.AsString() == o.data.AsString() && hora.AsString() == o.hora.AsString();
  }
};

// Reads the place from one delta row: with antigo the place before the change, otherwise the one
// after it. The columns are pushed in the order of t.bloco, which the readers by index depend on.
TLugar Lugar(const TTipoAgenda& t, TClientDataSet& delta, bool antigo) {
  auto v = [&](const char* c) { return antigo ? AntigoVelantrioAgenda(delta, c) : Atual(delta, c); };
  TLugar l;
  for (const char* c : t.bloco) l.bloco.push_back(v(c));
  l.data = v(t.data);
  l.hora = v("HORA");
  return l;
}

// Builds the parameters for the statements made with FiltroBloco. The date is always named DATA,
// the column of the block tables, although the appointment keeps it in DATARETORNO or DATAEXAME.
TParams ParamsLugar(const TTipoAgenda& t, const TLugar& l) {
  TParams p;
  for (size_t i = 0; i < t.bloco.size(); ++i) p.CreateParam(t.bloco[i]).SetValue(l.bloco[i]);
  p.CreateParam("DATA").SetValue(l.data);
  p.CreateParam("HORA").SetValue(l.hora);
  return p;
}

// The alias brings its own dot. For kServico and "V." the result is " AND V.CD_UNIDADE =
// :CD_UNIDADE AND V.CD_MEDICO = :CD_MEDICO AND V.CD_SERVICO = :CD_SERVICO"; the leading AND means
// it has to follow another condition.
std::string FiltroBloco(const TTipoAgenda& t, const char* alias) {
  std::string s;
  for (const char* c : t.bloco) s += std::string(" AND ") + alias + c + " = :" + c;
  return s;
}

// Runs a statement on the block rows; a concurrent save that changed the same row
// and committed meanwhile is met once by running the statement again, on what it
// stored (the save's transaction reads committed rows).
void NoBloco(const std::string& sql, const TParams& p) {
  try {
    ExecutaSQLComErro(sql, p);
  } catch (const EFirebirdError& e) {
    // Only a lock conflict earns the second run; any other database error goes on to the caller
    // unchanged. A conflict in the second run is not caught either, and fails the save. A
    // statement passed here must therefore give a right result when it is run again from the
    // start.
    if (!IsLockConflict(e)) throw;
    ExecutaSQLComErro(sql, p);
  }
}

// Holds the block row of a new appointment for the rest of the save.
void PrendeBloco(const TTipoAgenda& t, const TLugar& l) {
  // The column is set to itself: the row is locked until the transaction ends while its count
  // stays the same. BETWEEN includes both ends, so an hour equal to HR_FIM still belongs to the
  // block. When no block covers the hour, no row is updated and none is held.
  NoBloco(std::string("UPDATE ") + t.vagas + " V SET V.QTD_AGENDADA = V.QTD_AGENDADA WHERE V.DATA = :DATA" +
              FiltroBloco(t, "V.") + " AND :HORA BETWEEN V.HR_INI AND V.HR_FIM",
          ParamsLugar(t, l));
}

// QTD_AGENDADA of the block that holds the place: the appointments inside it.
void RecontaBloco(const TTipoAgenda& t, const TLugar& l) {
  if (l.Vazio()) return;
  std::string dentro;
  // Ties the counted appointments to the block row being updated, column by column, through the
  // aliases A and V rather than through parameters.
  for (const char* c : t.bloco) dentro += std::string(" AND A.") + c + " = V." + c;
  // The count is taken afresh instead of adding or subtracting one, so running it twice gives the
  // same number, which NoBloco relies on. For a block from 08:00 to 10:00 with appointments at
  // 08:00, 09:30, 10:00 and 10:15, the result is 3: both ends are inside and 10:15 is not.
  NoBloco(std::string("UPDATE ") + t.vagas + " V SET V.QTD_AGENDADA = (SELECT COUNT(*) FROM " + t.tabela + " A WHERE A." +
              t.data + " = V.DATA" + dentro + " AND A.HORA BETWEEN V.HR_INI AND V.HR_FIM) WHERE V.DATA = :DATA" +
              FiltroBloco(t, "V.") + " AND :HORA BETWEEN V.HR_INI AND V.HR_FIM",
          ParamsLugar(t, l));
}

// The places of the appointment's day for its professional and type (service):
// every block of that day, whatever the hours; false when they are all taken or
// the day has none.
bool DiaTemVaga(const TTipoAgenda& t, const TLugar& l) {
  // The two kinds are told apart by address, which is why callers have to pass kConsulta or
  // kServico themselves.
  const bool consulta = &t == &kConsulta;
  TParams p;
  p.CreateParam("CD_UNIDADE").SetValue(l.bloco[0]);
  p.CreateParam("CD_MEDICO").SetValue(l.bloco[1]);
  // For a consultation the specialty, at position 2, is left out: places are summed per unit,
  // professional and vacancy type. For a service, position 2 is the service itself.
  p.CreateParam(consulta ? "CD_TIPO_VAGA" : "CD_SERVICO").SetValue(consulta ? l.bloco[3] : l.bloco[2]);
  p.CreateParam("DATA").SetValue(l.data);
  TSQLQuery q(nullptr, "qrDia");
  q.SQLConnection = &dm().Conexao;
  // In Firebird the SUM of an integer column is wider than INTEGER, hence the casts before
  // AsInteger reads them. GROUP BY makes a day without blocks return no row at all; without it the
  // query would return one row of nulls.
  q.SetSQL(std::string("SELECT CAST(SUM(QTD_VAGAS) AS INTEGER) AS QTD_VAGAS, CAST(SUM(QTD_AGENDADA) AS INTEGER) AS "
                       "QTD_AGENDADA FROM ") +
           t.vagas + " WHERE CD_UNIDADE = :CD_UNIDADE AND CD_MEDICO = :CD_MEDICO AND DATA = :DATA AND " +
           (consulta ? "CD_TIPO_VAGA = :CD_TIPO_VAGA" : "CD_SERVICO = :CD_SERVICO") + " GROUP BY DATA");
  for (const TParam& x : p) q.ParamByName(x.Name).SetValue(x.Value);
  q.Open();
  // Stays false when the query returns no row, so a day without blocks refuses the appointment
  // just as a full one does.
  bool vaga = false;
  if (!q.Eof()) {
    // The new appointment is not yet in the sums, so the comparison is strict. Two blocks of 10
    // and 5 places with 10 and 4 booked give 14 < 15 and one more is accepted, even at an hour of
    // the full block; at 15 booked it is refused.
    TField& vagas = q.FieldByName("QTD_VAGAS");
    TField& agendadas = q.FieldByName("QTD_AGENDADA");
    // No booked count is below any number of places.
    vaga = !vagas.IsNull() && (agendadas.IsNull() || agendadas.AsInteger() < vagas.AsInteger());
  }
  q.Close();
  return vaga;
}

// The guide an appointment was booked from takes the municipality's status of
// scheduled guides (none: the guide is left as it is) and the appointment's date,
// hour and professional.
void MarcaGuia(const Variant& guia, TClientDataSet& delta, const char* data) {
  TParams s;
  // The status comes from the municipality row with CONT = 1. A missing row and an empty column
  // both end as an empty value, and then neither the status nor the date of the guide is written.
  Variant status = Valor("SELECT ID_STATUS_GUIA_AGENDADA FROM DADOSMUNICIPIOS WHERE CONT = 1", s);
  if (Vazio(status)) return;
  TParams p;
  p.CreateParam("ID_ENCA_STATUS").SetValue(status);
  p.CreateParam("DATA").SetValue(Atual(delta, data));
  p.CreateParam("HORA").SetValue(Atual(delta, "HORA"));
  // The guide stores the professional's name, not the code: this parameter only feeds the
  // subselect on CADMEDICO. A code not found there leaves MEDICO_AGENDADO null.
  p.CreateParam("CD_MEDICO").SetValue(Atual(delta, "CD_MEDICO"));
  p.CreateParam("ID_GUIA_ENCA").SetValue(guia);
  // The update is handed to ReagendaGuia as a callback that borrows p by reference, so it has to
  // run before this function returns.
  ReagendaGuia(guia, [&] {
    ExecutaSQLComErro(
        "UPDATE ENCAMINHAMENTO SET ID_ENCA_STATUS = :ID_ENCA_STATUS, DATA_AGENDADA = :DATA, HORA_AGENDADA = :HORA, "
        "MEDICO_AGENDADO = (SELECT NOME FROM CADMEDICO WHERE CD_MEDICO = :CD_MEDICO) WHERE ID_GUIA_ENCA = :ID_GUIA_ENCA",
        p);
  });
}

// Empties the same four columns that MarcaGuia fills. The status the guide had before it was
// booked is kept nowhere, so it goes back to no status and not to an earlier one.
void LimpaGuia(const Variant& guia) {
  TParams p;
  p.CreateParam("ID_GUIA_ENCA").SetValue(guia);
  ReagendaGuia(guia, [&] {
    ExecutaSQLComErro(
        "UPDATE ENCAMINHAMENTO SET ID_ENCA_STATUS = NULL, DATA_AGENDADA = NULL, HORA_AGENDADA = NULL, "
        "MEDICO_AGENDADO = NULL WHERE ID_GUIA_ENCA = :ID_GUIA_ENCA",
        p);
  });
}

// The flag is either 'S' or null; a freed entry never gets 'N', so a query for entries still
// waiting has to test for null.
void MarcaEspera(const Variant& espera, bool agendou) {
  TParams p;
  p.CreateParam("ID_ESPERA").SetValue(espera);
  ExecutaSQLComErro(agendou ? "UPDATE ESPERA SET FLG_AGENDOU = 'S' WHERE ID_ESPERA = :ID_ESPERA"
                            : "UPDATE ESPERA SET FLG_AGENDOU = NULL WHERE ID_ESPERA = :ID_ESPERA",
                    p);
}

bool Mudou(TClientDataSet& delta, const char* campo) {
  TField& f = delta.FieldByName(campo);
  Variant n = f.NewValue();
  if (n.IsEmpty()) return false;  // not assigned in this change
  // Null against a value is a change, null against null is not, and two values are compared by
  // their text. An appointment saved again with the same hour is therefore not seen as moved.
  Variant o = f.OldValue();
  if (n.IsNull() != o.IsNull()) return true;
  return !n.IsNull() && n.AsString() != o.AsString();
}

// The guide and the waiting-list entry of a consultation appointment follow it.
void SegueOrigem(TClientDataSet& delta, TUpdateKind kind) {
  // The guide has precedence: when the appointment carries both a guide and a waiting-list entry,
  // only the guide is marked. The delete below uses the same order, so it releases the one that
  // the insert marked.
  if (kind == ukInsert) {
    Variant guia = Atual(delta, "ID_GUIA_ENCA"), espera = Atual(delta, "ID_ESPERA");
    if (!Vazio(guia)) MarcaGuia(guia, delta, "DATARETORNO");
    else if (!Vazio(espera)) MarcaEspera(espera, true);
    return;
  }
  if (kind == ukDelete) {
    // A deleted row is described by its old values only.
    Variant guia = AntigoVelantrioAgenda(delta, "ID_GUIA_ENCA"), espera = AntigoVelantrioAgenda(delta, "ID_ESPERA");
    if (!Vazio(guia)) LimpaGuia(guia);
    else if (!Vazio(espera)) MarcaEspera(espera, false);
    return;
  }
  // With a new guide, the old one is released first and the new one is filled in completely.
  // MarcaGuia already writes date, hour and professional, so the branch for a move is needed only
  // when the guide stayed the same. Either side may be blank, when a guide is added to the
  // appointment or taken from it.
  if (Mudou(delta, "ID_GUIA_ENCA")) {
    Variant antiga = AntigoVelantrioAgenda(delta, "ID_GUIA_ENCA"), nova = Atual(delta, "ID_GUIA_ENCA");
    if (!Vazio(antiga)) LimpaGuia(antiga);
    if (!Vazio(nova)) MarcaGuia(nova, delta, "DATARETORNO");
  } else if (Mudou(delta, "DATARETORNO") || Mudou(delta, "HORA") || Mudou(delta, "CD_MEDICO")) {
    // A move takes the guide's date, hour and professional along.
    Variant guia = Atual(delta, "ID_GUIA_ENCA");
    if (!Vazio(guia)) {
      // Unlike MarcaGuia, this leaves ID_ENCA_STATUS alone, so a status the guide has received
      // since the booking survives the move, and the move is written even when the municipality
      // has no status configured.
      TParams p;
      p.CreateParam("DATA").SetValue(Atual(delta, "DATARETORNO"));
      p.CreateParam("HORA").SetValue(Atual(delta, "HORA"));
      p.CreateParam("CD_MEDICO").SetValue(Atual(delta, "CD_MEDICO"));
      p.CreateParam("ID_GUIA_ENCA").SetValue(guia);
      ReagendaGuia(guia, [&] {
        ExecutaSQLComErro(
            "UPDATE ENCAMINHAMENTO SET DATA_AGENDADA = :DATA, HORA_AGENDADA = :HORA, MEDICO_AGENDADO = "
            "(SELECT NOME FROM CADMEDICO WHERE CD_MEDICO = :CD_MEDICO) WHERE ID_GUIA_ENCA = :ID_GUIA_ENCA",
            p);
      });
    }
  }
}

// The provider of an appointment table: key, the block held and the day's places
// read on an insert, the blocks recounted after every change, the audit row.
void LigaProvedorAgenda(TDataSetProvider& dsp, const TClasse_Base& classe, const TTipoAgenda& t, bool segueOrigem,
                        bool& esgotadas, std::map<int64_t, int64_t>* chaves) {
  // The handlers outlive this call and keep classe, t and esgotadas by reference, so these have to
  // live as long as the provider. chaves may be null, for a table whose new keys nobody asks for.
  dsp.BeforeUpdateRecord = [&classe, &t, &esgotadas, chaves](TDataSetProvider&, TClientDataSet&, TClientDataSet& delta,
                                                             TUpdateKind kind, bool&) {
    // Set before the kind is tested, so updates and deletes get the flags as well as inserts.
    classe.SetProviderFlags(delta);
    if (kind != ukInsert) return;
    TField& chave = delta.FieldByName("CD_AGENDA");
    // Read before SetNewValue replaces it: this is the key under which a sheet of the same save
    // knows the appointment.
    const Variant temporaria = Atual(delta, "CD_AGENDA");
    const int novo = GeraID(t.tabela);
    // With a temporary key of 0 and a generated key of 5230 the map holds 0 -> 5230. Two
    // appointments of one save with the same temporary key would leave only the last one in the
    // map, so keys that sheets refer to have to differ.
    if (chaves && !temporaria.IsNull() && !temporaria.IsEmpty()) (*chaves)[temporaria.AsInt64()] = novo;
    chave.SetNewValue(novo);
    TLugar l = Lugar(t, delta, false);
    // The row has to be held before DiaTemVaga reads the counts. The other way round, two saves
    // could both read the last free place and both take it.
    if (!l.Vazio()) PrendeBloco(t, l);
    // An appointment that lacks its date, its hour or a block column is refused exactly like one
    // on a full day, since it could be counted in no block.
    if (l.Vazio() || !DiaTemVaga(t, l)) {
      // Set before the throw because GravaAgendamentos recognises this refusal by the flag alone
      // and not by the type or text of the exception that reaches it.
      esgotadas = true;
      throw EDatabaseError(TdmVel::kVagasEsgotadas);
    }
  };
  dsp.AfterUpdateRecord = [&t, segueOrigem](TDataSetProvider&, TClientDataSet&, TClientDataSet& delta, TUpdateKind kind) {
    dm().Log(uMM().US_LOGIN, t.tabela, delta, kind);
    TLugar novo = Lugar(t, delta, false), velho = Lugar(t, delta, true);
    // By now the row is written, so the recount sees it. An insert recounts the new place, a
    // delete the old one, and a move both: going from 08:00 to 14:00 takes one from the first
    // block and adds one to the second. A change that keeps the place, such as a new telephone,
    // recounts it just once.
    if (kind != ukDelete) RecontaBloco(t, novo);
    if (kind != ukInsert && !(kind == ukModify && velho == novo)) RecontaBloco(t, velho);
    if (segueOrigem) SegueOrigem(delta, kind);
  };
}

// The attendance type of a vacancy type: its codes are texts ("002").
void TipoAtendimentoDaVaga(TField& Campo) {
  ValidaCampoLookup(TRegraLookup{"", "TU_TIPO_ATENDIMENTO", "CD_TIPO_ATEND", "DE_TIPO_ATEND", "DE_TIPO_ATEND",
                                 "Tipo de Atendimento não encontrado!", "S", "N"},
                    Campo);
}

}  // namespace

// Patients of another municipality are refused while booking in this session when
// the unit says so, else when the municipality says so; administrators never are.
void TdmVel::CalculaBloqueioMunicipio() {
  if (Trim(uMM().US_Adm_Consorcio) == "S") {
    vBloquear_Municipio_Age = "N";
    return;
  }
  TClientDataSet& ua = dm().cdsUA;
  if (ua.Active() && !ua.IsEmpty()) {
    // Any text in the unit's flag settles the matter, an "N" included; only a blank or missing one
    // lets the municipality decide.
    if (TField* f = ua.FindField("FLG_BLOQUEAR_AGENDA_MUNICIPIO"); f && !Trim(f->AsString()).empty()) {
      vBloquear_Municipio_Age = Trim(f->AsString());
      return;
    }
  }
  // cdsGet_Values is shared with SenhaMunicipal and Consulta_Retorno, so it is closed before its
  // command is replaced and again after the value is read.
  TClientDataSet& v = dm().cdsGet_Values;
  v.Close();
  v.SetCommandText(TDadosMunicipios.Get_SQL(0));
  v.Open();
  // Without a municipality row the flag ends as empty text, not as "N"; code that tests it has to
  // allow for both.
  vBloquear_Municipio_Age = v.IsEmpty() ? std::string() : Trim(v.FieldByName("FLG_BLOQUEAR_MUNICIPIO_AGENDA").AsString());
  v.Close();
}

// The save's failures are told here: the refusal for lack of places with its own
// text, any other as the module translates database errors.
TdmVel::TGravacaoAgenda TdmVel::GravaAgendamentos(const std::vector<TClientDataSet*>& Datasets) {
  // Both members belong to one save. A flag left from an earlier save would report a full day for
  // an unrelated failure, and old map entries would send sheets to earlier appointments, because
  // temporary keys such as 0 come back in every save.
  esgotadas_ = false;
  chavesAgenda_.clear();
  // Sheets of the same save point to the keys their appointments got.
  auto regraFicha = dspFicAte.BeforeUpdateRecord;
  // Puts the original rule back on every way out, exceptions included. Otherwise each save would
  // wrap the wrapper left by the one before it.
  struct TRestaura {
    TDataSetProvider& dsp;
    decltype(regraFicha) regra;
    ~TRestaura() { dsp.BeforeUpdateRecord = std::move(regra); }
  } restaura{dspFicAte, regraFicha};
  dspFicAte.BeforeUpdateRecord = [this, regraFicha](TDataSetProvider& dsp, TClientDataSet& src, TClientDataSet& delta,
                                                    TUpdateKind kind, bool& applied) {
    if (kind == ukInsert) {
      TField* agenda = delta.FindField("AGENDA");
      const Variant v = agenda ? Atual(delta, "AGENDA") : Variant();
      // Only zero and negative keys are temporary. A sheet that points to a stored appointment has
      // a positive key and keeps it.
      if (!v.IsEmpty() && !v.IsNull() && v.AsInt64() <= 0) {
        // A key is found only if the appointment's row was applied earlier in the same save, so
        // the appointments have to be applied ahead of the sheets. An unknown key is left as it
        // is.
        auto it = chavesAgenda_.find(v.AsInt64());
        if (it != chavesAgenda_.end()) agenda->SetNewValue(Variant(static_cast<long long>(it->second)));
      }
    }
    // The replaced rule still runs, and runs after the key is set, so it sees the final AGENDA.
    if (regraFicha) regraFicha(dsp, src, delta, kind, applied);
  };
  try {
    // Zero means that nothing was left unsaved; any other count is a failure that is returned
    // without a message from here.
    return GravaDados(Datasets) == 0 ? TGravacaoAgenda::Gravada : TGravacaoAgenda::Falhou;
  } catch (const EAbort&) {
    // EAbort is the silent way to stop an operation, so no message is shown for it. This handler
    // has to stand before the general one, which would otherwise translate it as a database error.
    return TGravacaoAgenda::Falhou;
  } catch (const std::exception& e) {
    if (esgotadas_) {
      Mensagem(kVagasEsgotadas, 0);
      return TGravacaoAgenda::SemVagas;
    }
    TrataErroPost(e);
    return TGravacaoAgenda::Falhou;
  }
}

void TdmVel::LigaAgenda() {
  // upWhereKeyOnly finds the row to update or delete by its key alone. Changes made to its other
  // columns by someone else since it was read are not noticed, and the last save of a column wins.
  Liga(sqlAgeCon, dspAgeCon, &cdsAgeCon, "AGENDA", kOpcoesPadrao, upWhereKeyOnly);
  Liga(sqlAgeExa, dspAgeExa, &cdsAgeExa, "AGENDASERV", kOpcoesPadrao, upWhereKeyOnly);
  Liga(sqlAgeVag, dspAgeVag, &cdsAgeVag, "AGENDA_VAGAS", kOpcoesPadrao, upWhereKeyOnly);
  Liga(sqlExVag, dspExVag, &cdsExVag, "AGENDASERV_VAGAS", kOpcoesPadrao, upWhereKeyOnly);
  Liga(sqlEsp, dspEsp, &cdsEsp, "ESPERA", kOpcoesPadrao, upWhereKeyOnly);
  Liga(sqlFeriado, dspFeriado, &cdsFeriado, "FERIADO", kOpcoesPadrao, upWhereKeyOnly);
  // Rows found by the columns flagged for the where clause: the two of the key.
  Liga(sqlFerExc, dspFerExc, &cdsFerExc, "FERIADO_EXCESSAO", 0, upWhereAll);
  Liga(sqlAusen, dspAusen, &cdsAusen, "AUSENCIA_PROF", kOpcoesPadrao, upWhereKeyOnly);
  Liga(sqlExPrep, dspExPrep, &cdsExPrep, "AGENDASERV_PREPARO", kOpcoesPadrao, upWhereKeyOnly);

  // Consultation appointments.
  cdsAgeCon.BeforeOpen = [](TDataSet& ds) {
    // The rules are attached to field objects, so AddFields has to create these first; the other
    // handlers that attach rules keep the same order.
    TClasse_Base::AddFields(ds);
    TAgenda.SetFieldsProperties(ds);
    LigaRegra(ds, "NMATRICULA", &TChange_velantrio::cdsAgeConNMATRICULA_OnChange);
    LigaRegra(ds, "CD_MEDICO", &TChange_velantrio::CD_MEDICO_OnChange);
    LigaRegra(ds, "CD_ESPEC", &TChange_velantrio::CD_ESPEC_AGENDA_OnChange);
    LigaRegra(ds, "CD_TIPO_VAGA", &TChange_velantrio::CD_TIPO_VAGA_OnChange);
    LigaRegra(ds, "CD_MEDICO_SOLICITANTE", &TChange_velantrio::CD_MEDICO_SOLICITANTE1_OnChange);
    LigaRegra(ds, "CD_UNIDADE_EXCLUSIVA", &TChange_velantrio::CD_UNIDADE_EXCLUSIVA_OnChange);
    LigaRegra(ds, "CD_CONVENIO", &TChange_velantrio::CD_CONVENIO_OnChange);
    LigaTexto(ds, "FONE", &TChange_principal::CorrigeTELEFONE);
  };
  cdsAgeCon.AfterOpen = [this](TDataSet&) { CalculaBloqueioMunicipio(); };
  // The patient shown belongs to the open appointment; closing it here keeps a patient from
  // staying on after the appointments are gone.
  cdsAgeCon.AfterClose = [](TDataSet&) {
    if (dm().cdsPaciente.Active()) dm().cdsPaciente.Close();
  };
  cdsAgeCon.OnNewRecord = [](TDataSet& ds) {
    // A placeholder: the provider replaces it with a generated key, and GravaAgendamentos treats
    // values up to zero as temporary.
    ds.FieldByName("CD_AGENDA").SetAsInteger(0);
    ds.FieldByName("DATAAGEND").SetValue(Variant::FromDate(Date()));
    MarcaUsuario(ds, "CD_USUARIO_INC");
  };
  cdsAgeCon.AfterEdit = [](TDataSet& ds) {
    MarcaUsuario(ds, "CD_USUARIO_ALT");
    // Putting a stored row into edit changes no field, so the rule on NMATRICULA does not run. The
    // patient is loaded here instead, by way of cdsGet_Data into cdsPaciente.
    TField& paciente = ds.FieldByName("NMATRICULA");
    if (paciente.IsNull()) return;
    Tdm& d = dm();
    d.cdsPaciente.Close();
    d.cdsGet_Data.Close();
    d.cdsGet_Data.SetCommandText(TCadsocial.Get_SQL(2));
    d.cdsGet_Data.Params.ParamByName("NMATRICULA").SetValue(paciente.Value());
    d.cdsGet_Data.OpenSetDataTo(d.cdsPaciente);
  };
  auto pacienteAtivo = [](TDataSet& ds) {
    // EAbort stops the post and leaves the row in edit, with no error message raised from this
    // handler.
    if (!dm().Validar_Paciente_Ativo(ds.FieldByName("NMATRICULA").AsString())) throw EAbort();
  };
  cdsAgeCon.BeforePost = pacienteAtivo;
  LigaProvedorAgenda(dspAgeCon, TAgenda, kConsulta, true, esgotadas_, &chavesAgenda_);

  // Service appointments.
  cdsAgeExa.BeforeOpen = [](TDataSet& ds) {
    TClasse_Base::AddFields(ds);
    LigaRegra(ds, "NMATRICULA", &TChange_velantrio::cdsAgeExaNMATRICULA_OnChange);
    LigaRegra(ds, "CD_MEDICO", &TChange_velantrio::CD_MEDICO_SOLICITANTE_OnChange);
    LigaRegra(ds, "CD_SERVICO", &TChange_velantrio::CD_SERVICO_OnChange);
  };
  cdsAgeExa.AfterOpen = [this](TDataSet&) { CalculaBloqueioMunicipio(); };
  cdsAgeExa.OnNewRecord = [](TDataSet& ds) {
    ds.FieldByName("CD_AGENDA").SetAsInteger(0);
    TClientDataSet& ua = dm().cdsUA;
    if (ua.Active() && !ua.IsEmpty()) ds.FieldByName("CD_UNIDADE").SetValue(ua.FieldByName("CD_UNIDADE").Value());
    // Date and time of the booking, where a consultation appointment stores the date only.
    ds.FieldByName("DATAAGEND").SetValue(Variant::FromDateTime(Now()));
    ds.FieldByName("FLG_REALIZOU").SetAsString("N");
    MarcaUsuario(ds, "CD_USUARIO_INC");
  };
  cdsAgeExa.AfterEdit = [](TDataSet& ds) { MarcaUsuario(ds, "CD_USUARIO_ALT"); };
  cdsAgeExa.BeforePost = pacienteAtivo;
  // Service appointments follow no guide or waiting-list entry and report no keys to sheets. They
  // share esgotadas_ with the consultations, so a full day of either kind is told in the same way.
  LigaProvedorAgenda(dspAgeExa, TAgendaServ, kServico, false, esgotadas_, nullptr);

  // Consultation vacancy blocks.
  cdsAgeVag.AfterOpen = [](TDataSet& ds) {
    TClasse_Base::AddFields(ds);
    LigaRegra(ds, "CD_UNIDADE", &TChange_velantrio::CD_UNIDADE_OnChange);
    LigaRegra(ds, "CD_MEDICO", &TChange_velantrio::CD_MEDICO_OnChange);
    LigaRegra(ds, "CD_ESPEC", &TChange_velantrio::CD_ESPEC_OnChange);
    LigaRegra(ds, "CD_TIPO_VAGA", &TChange_velantrio::CD_TIPO_VAGA_OnChange);
  };
  cdsAgeVag.OnNewRecord = [](TDataSet& ds) { MarcaUsuario(ds, "CD_USUARIO_INC"); };
  cdsAgeVag.AfterEdit = [](TDataSet& ds) { MarcaUsuario(ds, "CD_USUARIO_ALT"); };

  // Service vacancy blocks.
  cdsExVag.AfterOpen = [](TDataSet& ds) {
    TClasse_Base::AddFields(ds);
    LigaRegra(ds, "CD_UNIDADE", &TChange_velantrio::CD_UNIDADE_OnChange);
    LigaRegra(ds, "CD_MEDICO", &TChange_velantrio::CD_MEDICO_OnChange);
    LigaRegra(ds, "CD_SERVICO", &TChange_velantrio::CD_SERVICO_OnChange);
  };
  // Starting from zero keeps the count of a new block from being null until the first recount.
  cdsExVag.OnNewRecord = [](TDataSet& ds) { ds.FieldByName("QTD_AGENDADA").SetAsInteger(0); };

  // Vacancy types.
  cdsTipVag.AfterOpen = [](TDataSet& ds) {
    TClasse_Base::AddFields(ds);
    LigaRegra(ds, "CD_UNIDADE", &TChange_velantrio::CD_UNIDADE_OnChange);
    LigaRegra(ds, "CD_TIPO_ATEND", &TipoAtendimentoDaVaga);
  };
  cdsTipVag.OnNewRecord = [](TDataSet& ds) { ds.FieldByName("CD_TIPO_VAGA").SetAsInteger(0); };

  // The waiting list.
  cdsEsp.BeforeOpen = [](TDataSet& ds) {
    TClasse_Base::AddFields(ds);
    TEspera.SetFieldsProperties(ds);
    TClasse_Base::AddFieldsCalculated(ds, "IDADE2", ftString, 20);
    LigaRegra(ds, "NMATRICULA", &TChange_velantrio::NMATRICULA_OnChange);
    LigaRegra(ds, "CD_UNIDADE", &TChange_velantrio::CD_UNIDADE_OnChange);
    LigaRegra(ds, "CD_MEDICO", &TChange_velantrio::CD_MEDICO_OnChange);
    LigaRegra(ds, "CD_ESPEC", &TChange_velantrio::CD_ESPEC_OnChange);
    LigaRegra(ds, "CD_TIPO_VAGA", &TChange_velantrio::CD_TIPO_VAGA_OnChange);
  };
  cdsEsp.OnCalcFields = [](TDataSet& ds) {
    TField& lancto = ds.FieldByName("DT_LANCTO");
    TField& nascimento = ds.FieldByName("DATANASCIMENTO");
    if (lancto.IsNull() || nascimento.IsNull()) return;
    try {
      // The age is the one on the day of the entry, not today's, so it does not change while the
      // patient waits.
      ds.FieldByName("IDADE2").SetAsString(IdadeDetalhada(lancto.AsString(), nascimento.AsString()));
    } catch (const std::exception&) {
      // The error stops here so that the calculation of the row can finish; IDADE2 simply gets no
      // value. The handler runs whenever the row is recalculated, so the message can appear more
      // than once.
      Mensagem("Paciente com data de nascimento errada! Corrija antes de fazer o lançamento.", 2);
    }
  };
  cdsEsp.OnNewRecord = [](TDataSet& ds) {
    ds.FieldByName("ID_ESPERA").SetAsInteger(0);
    ds.FieldByName("DT_LANCTO").SetValue(Variant::FromDate(Date()));
    TClientDataSet& ua = dm().cdsUA;
    if (ua.Active() && !ua.IsEmpty()) ds.FieldByName("CD_UNIDADE").SetValue(ua.FieldByName("CD_UNIDADE").Value());
    ds.FieldByName("FLG_PRIORIDADE").SetAsString("Normal");
    ds.FieldByName("FLG_CONSULTA").SetAsString("Primeira Consulta");
  };

  // Holidays and the units that work on them.
  cdsFeriado.OnNewRecord = [](TDataSet& ds) { ds.FieldByName("DT_FERIADO").SetValue(Variant::FromDate(0)); };
  cdsFerExc.BeforeOpen = [](TDataSet& ds) {
    TClasse_Base::AddFields(ds);
    LigaRegra(ds, "CD_UNIDADE", &TChange_velantrio::CD_UNIDADE_OnChange);
  };
  cdsFerExc.OnNewRecord = [this](TDataSet& ds) {
    // DT_FERIADO is what joins an exception to its holiday, so it is copied from the current
    // holiday row. With no holiday open or selected it stays unset.
    if (cdsFeriado.Active() && !cdsFeriado.IsEmpty())
      ds.FieldByName("DT_FERIADO").SetValue(cdsFeriado.FieldByName("DT_FERIADO").Value());
  };

  // Absences.
  cdsAusen.AfterOpen = [](TDataSet& ds) {
    TClasse_Base::AddFields(ds);
    LigaRegra(ds, "CD_UNIDADE", &TChange_velantrio::CD_UNIDADE_OnChange);
    LigaRegra(ds, "CD_MEDICO", &TChange_velantrio::CD_MEDICO_OnChange);
    LigaRegra(ds, "CD_MEDICO_SUBSTITUTO", &TChange_velantrio::CD_MEDICO_SUBSTITUTO_OnChange);
  };
  cdsAusen.OnNewRecord = [](TDataSet& ds) {
    ds.FieldByName("ID_AUSENCIA").SetAsInteger(0);
    TClientDataSet& ua = dm().cdsUA;
    if (ua.Active() && !ua.IsEmpty()) ds.FieldByName("CD_UNIDADE").SetValue(ua.FieldByName("CD_UNIDADE").Value());
  };

  // The providers of the blocks, the waiting list, holidays and absences.
  struct TSimples {
    TDataSetProvider* dsp;
    const char* tabela;
    const TClasse_Base* classe;
    const char* chave;  // numbered from GeraID on an insert; null: the row's own key
  };
  for (TSimples s :
       {TSimples{&dspAgeVag, "AGENDA_VAGAS", &TAgenda_vagas, nullptr},
        TSimples{&dspExVag, "AGENDASERV_VAGAS", &TAgendaServ_vagas, nullptr},
        TSimples{&dspEsp, "ESPERA", &TEspera, "ID_ESPERA"}, TSimples{&dspFeriado, "FERIADO", &TFeriado, nullptr},
        TSimples{&dspFerExc, "FERIADO_EXCESSAO", &TFeriado_excessao, nullptr},
        TSimples{&dspAusen, "AUSENCIA_PROF", &TAusencia_prof, "ID_AUSENCIA"},
        TSimples{&dspExPrep, "AGENDASERV_PREPARO", &TAgendaServ_preparo, nullptr}}) {
    // The entry is captured by value because s ends with each turn of the loop while the handler
    // stays on the provider; the pointers inside it lead to objects that go on living.
    s.dsp->BeforeUpdateRecord = [s](TDataSetProvider&, TClientDataSet&, TClientDataSet& delta, TUpdateKind kind, bool&) {
      s.classe->SetProviderFlags(delta);
      if (kind == ukInsert && s.chave) delta.FieldByName(s.chave).SetNewValue(GeraID(s.tabela));
    };
    s.dsp->AfterUpdateRecord = [s](TDataSetProvider&, TClientDataSet&, TClientDataSet& delta, TUpdateKind kind) {
      dm().Log(uMM().US_LOGIN, s.tabela, delta, kind);
    };
  }
  // A block is deleted only while no appointment lies inside it, counted in the
  // delete's own transaction; a posting runs its last check (and holds the
  // professional) in the transaction of its first row.
  for (TDataSetProvider* dsp : {&dspAgeVag, &dspExVag}) {
    const bool servico = dsp == &dspExVag;
    // The cast gives both branches the common base type; the two classes have no other type in
    // which the conditional could meet.
    const TClasse_Base& classe = servico ? static_cast<const TClasse_Base&>(TAgendaServ_vagas) : TAgenda_vagas;
    // This replaces the handler the loop above gave these two providers, so it has to come after
    // that loop and set the provider flags itself. The audit row written by the loop's
    // AfterUpdateRecord stays in force.
    dsp->BeforeUpdateRecord = [this, servico, &classe](TDataSetProvider&, TClientDataSet&, TClientDataSet& delta,
                                                       TUpdateKind kind, bool&) {
      classe.SetProviderFlags(delta);
      if (kind == ukInsert && AntesDaGeracao) {
        // The check is taken out and cleared before it is called, so it runs once: with 20 new
        // blocks it precedes the first and the other 19 find nothing. If it throws, the posting
        // fails and the check is already gone, so it has to be set again for another attempt.
        auto verifica = std::move(AntesDaGeracao);
        AntesDaGeracao = nullptr;
        verifica();
      }
      if (kind != ukDelete) return;
      // The appointments themselves are counted, not QTD_AGENDADA, with the same inclusive hours
      // as RecontaBloco. A block from 08:00 to 12:00 whose only appointment is at 12:00 is
      // therefore kept.
      const TTipoAgenda& t = servico ? kServico : kConsulta;
      TParams p;
      std::string dentro;
      for (const char* c : t.bloco) {
        dentro += std::string(" AND ") + c + " = :" + c;
        p.CreateParam(c).SetValue(AntigoVelantrioAgenda(delta, c));
      }
      p.CreateParam("DATA").SetValue(AntigoVelantrioAgenda(delta, "DATA"));
      p.CreateParam("HR_INI").SetValue(AntigoVelantrioAgenda(delta, "HR_INI"));
      p.CreateParam("HR_FIM").SetValue(AntigoVelantrioAgenda(delta, "HR_FIM"));
      Variant n = Valor(std::string("SELECT COUNT(*) FROM ") + t.tabela + " WHERE " + t.data + " = :DATA" + dentro +
                            " AND HORA BETWEEN :HR_INI AND :HR_FIM",
                        p);
      if (!n.IsNull() && n.AsInt() > 0) throw EDatabaseError(kVagaComAgendamentos);
    };
  }
  // A holiday's exceptions go with it: deleted with it, moved with its date.
  dspFeriado.AfterUpdateRecord = [](TDataSetProvider&, TClientDataSet&, TClientDataSet& delta, TUpdateKind kind) {
    // This handler replaces the one from the loop of simple providers, so it has to write the
    // audit row itself.
    dm().Log(uMM().US_LOGIN, "FERIADO", delta, kind);
    TParams p;
    p.CreateParam("ANTIGA").SetValue(AntigoVelantrioAgenda(delta, "DT_FERIADO"));
    if (kind == ukDelete) {
      ExecutaSQLComErro("DELETE FROM FERIADO_EXCESSAO WHERE DT_FERIADO = :ANTIGA", p);
    } else if (kind == ukModify && Mudou(delta, "DT_FERIADO")) {
      // Added only for the statement that names it; the delete above uses ANTIGA alone. A change
      // that keeps the date leaves the exceptions untouched.
      p.CreateParam("NOVA").SetValue(Atual(delta, "DT_FERIADO"));
      ExecutaSQLComErro("UPDATE FERIADO_EXCESSAO SET DT_FERIADO = :NOVA WHERE DT_FERIADO = :ANTIGA", p);
    }
  };
}

// ---------------------------------------------------------------- booking checks

namespace {

// The rows of a query into cdsPacAge; true when there is one.
bool ConflitosEm(TClientDataSet& destino, const std::string& sql, const TParams& p,
                 const TdmVel::TAgendaPropria* proprio = nullptr) {
  // cdsGet_Data is only a passage: the rows are moved on into destino, which is closed first so
  // that nothing of the previous check remains.
  TUniClientDataSet& g = dm().cdsGet_Data;
  g.Close();
  g.SetCommandText(sql);
  for (const TParam& x : p) g.Params.ParamByName(x.Name).SetValue(x.Value);
  destino.Close();
  g.OpenSetDataTo(destino);
  if (proprio) {
    // The appointment being changed, as it stood, is no conflict of its own.
    for (destino.First(); !destino.Eof();) {
      // The appointment is recognised by day, hour and professional, since no key is compared.
      // floor drops a time part, so 45000.0 and 45000.35 are the same day, and hours are compared
      // as text to the second because fractions of a day may differ in their last digits. A row
      // without date or hour is never taken for it.
      const bool mesmo = !destino.FieldByName("DATARETORNO").IsNull() && !destino.FieldByName("HORA").IsNull() &&
                         std::floor(destino.FieldByName("DATARETORNO").AsDateTime()) == std::floor(proprio->Data) &&
                         FormatDateTime("hh:nn:ss", destino.FieldByName("HORA").AsDateTime()) ==
                             FormatDateTime("hh:nn:ss", proprio->Hora) &&
                         Trim(destino.FieldByName("CD_MEDICO").AsString()) == Trim(proprio->Medico);
      // Deleting already brings the next row under the cursor; calling Next as well would skip a
      // row.
      if (mesmo) destino.Delete();
      else destino.Next();
    }
  }
  return !destino.IsEmpty();
}

// Shows the warning of one check; true on "Continuar".
bool Avisa(const char* tela, const std::string& comportamento, const std::string& texto, bool vigencia) {
  TPedidoTela p{"", tela, 0};
  p.Com("COMPORTAMENTO", comportamento).Com("MENSAGEM", texto).Com("VIGENCIA", vigencia);
  // Closing the window in any other way counts as a refusal, and the check that asked then returns
  // false.
  return AbreTela(std::move(p)).ModalResult == mrOk;
}

// "I" switches a check off. Any other value, a blank one included, runs it and is passed on to the
// warning window.
bool Faz(const std::string& comportamento) { return Trim(comportamento) != "I"; }

}  // namespace

// Up to three checks run in a fixed order (same day, future, missed), all using cdsPacAge, so the
// rows of one replace those of the one before. The first warning not answered with "Continuar"
// ends it with false and the later checks do not run. Proprio is the appointment being changed, or
// null for a new one.
bool TdmVel::Verifica_Agenda_Paciente(int Unidade, int Paciente, const std::string& Especialidade, TDateTime Data,
                                      const std::string& Duplicidade, const std::string& Futura, const std::string& Falta,
                                      const TAgendaPropria* Proprio) {
  const char* tela = "frmMostra_Agenda_Paciente";
  if (Faz(Duplicidade)) {
    TParams p;
    p.CreateParam("CD_UNIDADE").SetAsInteger(Unidade);
    p.CreateParam("DATARETORNO").SetValue(Variant::FromDate(Data));
    p.CreateParam("NMATRICULA").SetAsInteger(Paciente);
    p.CreateParam("CD_ESPEC").SetAsString(Especialidade);
    // The window opens only when rows are left after the appointment's own one has been taken out;
    // without conflicts the user is asked nothing.
    if (ConflitosEm(cdsPacAge, TAgenda.Get_SQL(7), p, Proprio) &&
        !Avisa(tela, Duplicidade, "Lançamento duplicado! O paciente já está agendado no mesmo dia e especialidade.", false))
      return false;
  }
  if (Faz(Futura)) {
    TParams p;
    // Today by the application's clock, as every other date of the booking.
    p.CreateParam("HOJE").SetValue(Variant::FromDate(Date()));
    p.CreateParam("NMATRICULA").SetAsInteger(Paciente);
    p.CreateParam("CD_ESPEC").SetAsString(Especialidade);
    if (ConflitosEm(cdsPacAge, TAgenda.Get_SQL(8), p, Proprio) &&
        !Avisa(tela, Futura, "O paciente já possui consulta agendada para essa especialidade!", false))
      return false;
  }
  if (Faz(Falta)) {
    TParams p;
    p.CreateParam("DATARETORNO").SetValue(Variant::FromDate(Data));
    p.CreateParam("NMATRICULA").SetAsInteger(Paciente);
    p.CreateParam("CD_ESPEC").SetAsString(Especialidade);
    // A specialty without a validity never warns of a missed appointment.
    if (ConflitosEm(cdsPacAge, TAgenda.Get_SQL(10), p, Proprio)) {
      // Taking out the appointment's own row leaves the cursor at the end, so it goes back before
      // VIGENCIA is read. The value in the first row decides for all of them.
      cdsPacAge.First();
      if (cdsPacAge.FieldByName("VIGENCIA").AsInteger() > 0 &&
          !Avisa(tela, Falta, "O paciente já faltou em consulta da mesma especialidade dentro da vigência informada!", true))
        return false;
    }
  }
  return true;
}

// Works like the check for consultations, with two checks instead of three: false at the first
// warning that is not accepted, true when nothing is found or all is accepted.
bool TdmVel::Verifica_Agenda_Procedimento_Paciente(int, int Paciente, const std::string& Procedimento, TDateTime Data,
                                                   const std::string& Duplicidade, const std::string& Futura) {
  const char* tela = "frmMostra_Agenda_Procedimento_Paciente";
  // The service checks see the patient's appointments at any unit.
  if (Faz(Duplicidade)) {
    TParams p;
    p.CreateParam("DATAEXAME").SetValue(Variant::FromDate(Data));
    p.CreateParam("NMATRICULA").SetAsInteger(Paciente);
    p.CreateParam("CD_SERVICO").SetAsString(Procedimento);
    if (ConflitosEm(cdsPacAge, TAgendaServ.Get_SQL(4), p) &&
        !Avisa(tela, Duplicidade, "Lançamento duplicado! O paciente já está agendado no mesmo dia e procedimento.", false))
      return false;
  }
  if (Faz(Futura)) {
    TParams p;
    p.CreateParam("NMATRICULA").SetAsInteger(Paciente);
    p.CreateParam("CD_SERVICO").SetAsString(Procedimento);
    if (ConflitosEm(cdsPacAge, TAgendaServ.Get_SQL(5), p) &&
        !Avisa(tela, Futura, "O paciente já possui agendamento para esse procedimento!", false))
      return false;
  }
  return true;
}

// The password as installations store it: enciphered in the cipher's binary form.
std::string regras_vel::SenhaMunicipal(int TipoSQL) {
  TClientDataSet& v = dm().cdsGet_Values;
  v.Close();
  v.SetCommandText(TDadosMunicipios.Get_SQL(TipoSQL));
  v.Open();
  // The query's first column is taken, whatever its name. No row and a null both end as empty
  // text, which the callers read as no password.
  std::string bin = v.IsEmpty() || v.Field(0).IsNull() ? std::string() : v.Field(0).AsString();
  v.Close();
  if (bin.empty()) return {};
  TEvCriptografa& c = dm().criptoSaude;
  std::string senha;
  try {
    senha = c.CriptoBinToText(bin);
  } catch (const std::exception&) {
    senha.clear();  // no key configured: no password can be checked
  }
  return senha;
}

bool regras_vel::MesmaSenha(const std::string& senha, const std::string& Digitada) {
  // Without this test an empty stored password and an empty entry would compare as equal, and
  // having no password would let everyone through.
  if (senha.empty()) return false;
  // Every byte is compared whatever the first difference.
  unsigned diferenca = static_cast<unsigned>(senha.size() ^ Digitada.size());
  // The loop goes up to the longer text and reads missing bytes as zero. The lengths are already
  // in diferenca, so a text of 3 bytes and the same text with a zero byte added still differ: 3 ^
  // 4 is 7.
  const size_t n = std::max(senha.size(), Digitada.size());
  for (size_t i = 0; i < n; ++i) {
    unsigned char a = i < senha.size() ? static_cast<unsigned char>(senha[i]) : 0;
    unsigned char b = i < Digitada.size() ? static_cast<unsigned char>(Digitada[i]) : 0;
    diferenca |= static_cast<unsigned>(a ^ b);
  }
  return diferenca == 0;
}

std::string TdmVel::SenhaLiberarAgenda() { return SenhaMunicipal(22); }

// A stored password that cannot be deciphered also comes back empty and counts as not having one.
bool TdmVel::TemSenhaLiberarAgenda() { return !SenhaLiberarAgenda().empty(); }

bool TdmVel::ConfereSenhaLiberarAgenda(const std::string& Digitada) { return MesmaSenha(SenhaLiberarAgenda(), Digitada); }

// Returns "000" when no return rule is configured, "003" when an earlier attendance makes this one
// a return, "002" when none does, and "999" when the billing period of the date is not found.
// Blank or unknown settings do not fail; they widen the search.
std::string TdmVel::Consulta_Retorno(int Paciente, const std::string& Medico, const std::string& Especialidade,
                                     TDateTime Data) {
  Tdm& d = dm();
  if (!d.cdsInstituicao.Active()) {
    d.cdsInstituicao.SetCommandText(TDadosMunicipios.Get_SQL(1));
    d.cdsInstituicao.Open();
  }
  auto config = [&](const char* campo) {
    // A missing column, a blank value and an empty dataset all read as an unset option.
    TField* f = d.cdsInstituicao.FindField(campo);
    return f && !d.cdsInstituicao.IsEmpty() ? Trim(f->AsString()) : std::string();
  };
  const std::string quem = config("FLAG_RETORNO_1"), desde = config("FLAG_RETORNO_2"), tipo = config("FLAG_RETORNO_3");
  std::string resultado;
  TClientDataSet& v = d.cdsGet_Values;
  if (quem.empty() || quem == "01") {
    resultado = "000";
  } else {
    TDateTime inicio = 0;  // no lower bound
    const DateParts dp = DecodeDate(Data);
    // For a date on the 15th, "01" starts the search on the 1st of that month, "03" 30 days
    // earlier and "04" on the first day of the year; "02" takes the start of the billing period
    // that contains it. Any other value leaves day zero, so the whole history is searched.
    if (desde == "01") inicio = EncodeDate(dp.year, dp.month, 1);
    else if (desde == "03") inicio = Data - 30;
    else if (desde == "04") inicio = EncodeDate(dp.year, 1, 1);
    else if (desde == "02") {
      v.Close();
      v.SetCommandText("SELECT DT_INI FROM CBPA WHERE :DATA BETWEEN DT_INI AND DT_FIM");
      v.Params.ParamByName("DATA").SetValue(Variant::FromDate(Data));
      v.Open();
      const bool achou = !v.IsEmpty() && !v.Field(0).IsNull();
      if (achou) inicio = v.Field(0).AsDateTime();
      v.Close();
      if (!achou) {
        Mensagem("Competência não encontrada! Verifique no módulo Faturamento...", 0);
        // This exit skips the closing at the end of the function, so it closes cdsInstituicao
        // itself; both exits leave it closed, even if it was open on entry.
        d.cdsInstituicao.Close();
        return "999";
      }
    }
    std::string sql =
        "SELECT FIRST(1) F.NFICHA, F.DATA, F.CD_MEDICO, F.CD_ESPEC, F.CD_TIPO_ATEND FROM FICHAATENDIMENTO F "
        "WHERE F.NMATRICULA = :NMATRICULA";
    // "04" meets both conditions and asks for the same professional and the same specialty. A
    // value outside "02" to "04" adds neither, so any attendance of the patient counts.
    if (quem == "02" || quem == "04") sql += " AND F.CD_MEDICO = :CD_MEDICO";
    if (quem == "03" || quem == "04") sql += " AND F.CD_ESPEC = :CD_ESPEC";
    // Newest first, so FIRST(1) gives the latest attendance. The range includes the date itself,
    // so an attendance earlier on the same day counts as well.
    sql += " AND F.DATA BETWEEN :INICIO AND :DATA ORDER BY F.DATA DESC";
    v.Close();
    v.SetCommandText(sql);
    v.Params.ParamByName("NMATRICULA").SetAsInteger(Paciente);
    // These two parameters exist only when their condition was added above, so they are looked up
    // with FindParam, which returns null for a missing one where ParamByName would raise an error.
    if (TParam* p = v.Params.FindParam("CD_MEDICO")) p->SetAsString(Medico);
    if (TParam* p = v.Params.FindParam("CD_ESPEC")) p->SetAsString(Especialidade);
    v.Params.ParamByName("INICIO").SetValue(Variant::FromDate(inicio));
    v.Params.ParamByName("DATA").SetValue(Variant::FromDate(Data));
    v.Open();
    const bool anterior = !v.IsEmpty();
    const std::string tipoAnterior = anterior ? Trim(v.FieldByName("CD_TIPO_ATEND").AsString()) : std::string();
    // With "01" only an attendance of type "002" can be followed by a return. If the latest one
    // found has type "003", the result is "002" under this setting and "003" under any other.
    if (tipo == "01") resultado = anterior && tipoAnterior == "002" ? "003" : "002";
    else resultado = anterior ? "003" : "002";
  }
  v.Close();
  d.cdsInstituicao.Close();
  return resultado;
}

}  // namespace vel
