// A referral with its texts, items and history: the defaults and field rules of
// the four datasets, the checks before a post (blocked referral or item, required
// hypothesis, quotas and vacancies, active patient, mandatory fields), the
// numbering of items and history rows, and the providers' keys, initial status,
// audit rows and quota recounts. Everything a provider does runs in the save: a
// failing recount fails it.
#include <cmath>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "data/u_campos_obrigatorios.h"
#include "data/u_classe_base.h"
#include "data/u_executa_sql.h"
#include "data/u_gera_id.h"
#include "data/u_grava_dados.h"
#include "data/u_funcoes_data.h"
#include "data/u_log_servidor.h"
#include "data/u_mensagens.h"
#include "data/u_rotinas_dataset.h"
#include "data/utf8.h"
#include "frame/u_change_principal.h"
#include "frame/u_change_velantrio.h"
#include "frame/u_dm.h"
#include "frame/u_dm_velantrio.h"
#include "frame/u_dm_velantrio_regras.h"
#include "frame/u_mm.h"
#include "model/u_classe_anexos.h"
#include "model/u_classe_documento_anexo.h"
#include "model/u_classe_enca_historico.h"
#include "model/u_classe_enca_proced.h"
#include "model/u_classe_enca_proced_vagas.h"
#include "model/u_classe_encaminhamento.h"
#include "model/u_classe_encaminhamento_blob.h"
#include "platform/core/datetime.h"
#include "platform/core/errors.h"
#include "platform/db/connection.h"
#include "platform/text/format.h"

namespace vel {

std::function<bool(TDataSet&, std::string&)> TdmVel::PedeSenhaEncaminhamento;
std::function<bool(TDataSet&, std::string&)> TdmVel::PedeSenhaProcedimento;

namespace {

using namespace regras_vel;

// The offset added to a referral's number before its web key is enciphered.
constexpr int64_t kDeslocamentoChaveWeb = 1000000;

// Two consecutive spaces of a stored text stand for a line break.
void QuebraLinhas(TDataSet& ds, const char* campo) {
  TField* f = ds.FindField(campo);
  if (!f || f->IsNull()) return;
  std::string t = f->AsString();
  std::string s;
  bool mudou = false;
  for (size_t i = 0; i < t.size(); ++i) {
    if (t[i] == ' ' && i + 1 < t.size() && t[i + 1] == ' ') {
      s += "\r\n";
      ++i;
      mudou = true;
    } else {
      s += t[i];
    }
  }
  if (mudou) f->SetAsString(s);
}

// A month of the quota tables: its texts and its first day and the next month's.
struct TMes {
  std::string ano, mes;
  TDateTime inicio = 0, fim = 0;
};
TMes MesDe(TDateTime d) {
  const DateParts p = DecodeDate(d);
  TMes m;
  char buf[8];
  std::snprintf(buf, sizeof buf, "%04d", p.year);
  m.ano = buf;
  std::snprintf(buf, sizeof buf, "%02d", p.month);
  m.mes = buf;
  m.inicio = EncodeDate(p.year, p.month, 1);
  m.fim = p.month == 12 ? EncodeDate(p.year + 1, 1, 1) : EncodeDate(p.year, p.month + 1, 1);
  return m;
}
std::string MesTexto(const TMes& m) { return m.mes + "/" + m.ano; }

// A scheduled date that counts: after 01/01/2000.
bool AgendadaValida(const Variant& v) { return !v.IsNull() && v.AsDateTime() > EncodeDate(2000, 1, 1); }
bool DataReal(const Variant& v) { return !v.IsNull() && v.AsDateTime() > EncodeDate(1899, 12, 30); }

// A counter statement of the save. A concurrent save that held the same counter
// row and committed meanwhile is met once by running the statement again: it
// counts afresh what is stored now (the save reads committed rows).
void Recontagem(const std::string& sql, const TParams& p) {
  try {
    ExecutaSQLComErro(sql, p);
  } catch (const EFirebirdError& e) {
    if (!IsLockConflict(e)) throw;
    ExecutaSQLComErro(sql, p);
  }
}

// Value of the items of the referrals a condition selects (services that exist).
constexpr const char* kSomaItens =
    "(SELECT COALESCE(SUM(S.VALOR), 0) FROM ENCAMINHAMENTO E INNER JOIN ENCA_PROCED EP ON EP.ID_GUIA_ENCA = "
    "E.ID_GUIA_ENCA INNER JOIN CADSERVICO S ON S.CD_SERVICO = EP.CD_SERVICO WHERE ";

// One counter row's recount: what (a unit's requests 'U' or scheduled 'u', a
// vacancy type's 'T' or 't', a destination's service 'D', a unit's scheduled
// items 'V'), its keys and its month.
struct TRecontagem {
  char tipo;
  std::string chave, tipoVaga, servico;
  std::string ano, mes;
  TDateTime inicio = 0, fim = 0;
  auto Ordem() const { return std::tie(tipo, chave, tipoVaga, servico, ano, mes); }
  bool operator<(const TRecontagem& o) const { return Ordem() < o.Ordem(); }
};

void Executa(const TRecontagem& r) {
  TParams p;
  p.CreateParam("ANO").SetAsString(r.ano);
  p.CreateParam("MES").SetAsString(r.mes);
  p.CreateParam("DATA1").SetAsDate(r.inicio);
  p.CreateParam("DATA2").SetAsDate(r.fim);
  p.CreateParam("CHAVE").SetAsString(r.chave);
  const bool pedida = r.tipo == 'U' || r.tipo == 'T';
  const std::string data = pedida ? "DT_GUIA_ENCA" : "DATA_AGENDADA";
  const std::string noMes = " AND E." + data + " >= :DATA1 AND E." + data + " < :DATA2";
  switch (r.tipo) {
    case 'U':
    case 'u': {
      const std::string cond = "E.CD_UNIDADE = C.CD_UNIDADE" + noMes;
      return Recontagem(std::string("UPDATE ENCA_COTAS_UNIDADE C SET C.") + (pedida ? "QTD_ABERTA" : "QTD_AGENDADA") +
                            " = (SELECT COUNT(E.ID_GUIA_ENCA) FROM ENCAMINHAMENTO E WHERE " + cond + "), C." +
                            (pedida ? "VLR_ABERTO" : "VLR_AGENDADO") + " = " + kSomaItens + cond +
                            ") WHERE C.ANO = :ANO AND C.MES = :MES AND C.CD_UNIDADE = :CHAVE",
                        p);
    }
    case 'T':
    case 't':
      return Recontagem(std::string("UPDATE ENCA_COTAS_VAGA C SET C.") + (pedida ? "VLR_ABERTO" : "VLR_AGENDADO") + " = " +
                            kSomaItens + "E.CD_ENCA_TIPO_VAGA = C.CD_ENCA_TIPO_VAGA" + noMes +
                            ") WHERE C.ANO = :ANO AND C.MES = :MES AND C.CD_ENCA_TIPO_VAGA = :CHAVE",
                        p);
    case 'D':
      p.CreateParam("CD_SERVICO").SetAsString(r.servico);
      p.CreateParam("CD_ENCA_TIPO_VAGA").SetAsString(r.tipoVaga);
      // Referrals of a vacancy type that is not registered do not count.
      return Recontagem(
          "UPDATE ENCA_PROCED_VAGAS V SET V.QTD_AGENDADA = (SELECT COUNT(EP.ID_GUIA_ENCA) FROM ENCA_PROCED EP INNER "
          "JOIN ENCAMINHAMENTO E ON E.ID_GUIA_ENCA = EP.ID_GUIA_ENCA INNER JOIN ENCA_TIPO_VAGA T ON "
          "T.CD_ENCA_TIPO_VAGA = E.CD_ENCA_TIPO_VAGA WHERE E.CD_DESTINO = V.CONT AND E.CD_ENCA_TIPO_VAGA = "
          "V.CD_ENCA_TIPO_VAGA AND EP.CD_SERVICO = V.CD_SERVICO" +
              noMes +
              ") WHERE V.ANO = :ANO AND V.MES = :MES AND V.CONT = :CHAVE AND V.CD_SERVICO = :CD_SERVICO AND "
              "V.CD_ENCA_TIPO_VAGA = :CD_ENCA_TIPO_VAGA",
          p);
    case 'V':
      return Recontagem(
          "UPDATE ENCA_VAGAS_UNIDADE V SET V.QTD_AGENDADA = (SELECT COUNT(EP.ID_GUIA_ENCA) FROM "
          "ENCA_PROCED EP INNER JOIN ENCAMINHAMENTO E ON E.ID_GUIA_ENCA = EP.ID_GUIA_ENCA WHERE "
          "E.CD_UNIDADE = V.CD_UNIDADE" +
              noMes + ") WHERE V.ANO = :ANO AND V.MES = :MES AND V.CD_UNIDADE = :CHAVE",
          p);
    default: return;
  }
}

// The recounts a save asked for, each run once when its records are applied
// (a referral and its items touch the same counters many times). The save holds
// them: a failed save drops them with its other work.
using TRecontagens = std::set<TRecontagem>;
std::map<uint64_t, std::weak_ptr<TRecontagens>> pendentes;
std::mutex pendentesMu;

void Agenda(char tipo, const Variant& chave, TDateTime dia, const Variant& tipoVaga = Variant::Null(),
            const Variant& servico = Variant::Null()) {
  const TMes m = MesDe(dia);
  TRecontagem r{tipo,
                Trim(chave.AsString()),
                tipoVaga.IsNull() ? std::string() : Trim(tipoVaga.AsString()),
                servico.IsNull() ? std::string() : Trim(servico.AsString()),
                m.ano,
                m.mes,
                m.inicio,
                m.fim};
  const uint64_t gravacao = GravacaoEmCurso();
  if (gravacao == 0) return Executa(r);
  std::shared_ptr<TRecontagens> lista;
  {
    std::lock_guard lock(pendentesMu);
    auto it = pendentes.find(gravacao);
    if (it != pendentes.end()) lista = it->second.lock();
    if (lista) return void(lista->insert(std::move(r)));
    std::erase_if(pendentes, [](const auto& par) { return par.second.expired(); });
    lista = std::make_shared<TRecontagens>();
    lista->insert(std::move(r));
    pendentes[gravacao] = lista;
  }
  const bool agendou = AntesDoFimGravacao([lista, gravacao] {
    {
      std::lock_guard lock(pendentesMu);
      pendentes.erase(gravacao);
    }
    for (const TRecontagem& r : *lista) Executa(r);
  });
  if (!agendou)
    for (const TRecontagem& q : *lista) Executa(q);
}

// The counters of a unit: referrals and their value requested in the month of the
// request date, and, for a scheduled date after 2000, scheduled in its month.
// Only existing rows are updated.
void RecontaUnidade(const Variant& unidade, const Variant& dtGuia, const Variant& agendada) {
  if (ValorVazio(unidade)) return;
  if (!dtGuia.IsNull()) Agenda('U', unidade, dtGuia.AsDateTime());
  if (AgendadaValida(agendada)) Agenda('u', unidade, agendada.AsDateTime());
}

// The value counters of a vacancy type, requested and scheduled.
void RecontaTipoVaga(const Variant& tipo, const Variant& dtGuia, const Variant& agendada) {
  if (ValorVazio(tipo)) return;
  if (!dtGuia.IsNull()) Agenda('T', tipo, dtGuia.AsDateTime());
  if (AgendadaValida(agendada)) Agenda('t', tipo, agendada.AsDateTime());
}

// The scheduled items of a service at a destination and vacancy type, and those
// of the unit, in the month of the scheduled date.
void RecontaDestino(const Variant& destino, const Variant& tipo, const Variant& servico, const Variant& agendada) {
  if (!ValorVazio(servico) && !ValorVazio(destino) && !ValorVazio(tipo))
    Agenda('D', destino, agendada.AsDateTime(), tipo, servico);
}
void RecontaVagasUnidade(const Variant& unidade, const Variant& agendada) {
  if (!ValorVazio(unidade)) Agenda('V', unidade, agendada.AsDateTime());
}

// The stored referral of a number, as the save sees it.
struct TGuiaGravada {
  bool existe = false;
  Variant unidade, dtGuia, agendada, tipoVaga, destino;
  double valor = 0;  // its stored items' value
};
TGuiaGravada GuiaGravada(const Variant& id) {
  TGuiaGravada g;
  if (id.IsNull() || id.AsInt64() <= 0) return g;
  TSQLQuery q(nullptr, "qGuiaGravada");
  q.SQLConnection = &dm().Conexao;
  q.SetSQL(
      "SELECT E.CD_UNIDADE, E.DT_GUIA_ENCA, E.DATA_AGENDADA, E.CD_ENCA_TIPO_VAGA, E.CD_DESTINO, (SELECT "
      "COALESCE(SUM(S.VALOR), 0) FROM ENCA_PROCED EP INNER JOIN CADSERVICO S ON S.CD_SERVICO = EP.CD_SERVICO WHERE "
      "EP.ID_GUIA_ENCA = E.ID_GUIA_ENCA) AS VALOR FROM ENCAMINHAMENTO E WHERE E.ID_GUIA_ENCA = :ID_GUIA_ENCA");
  q.ParamByName("ID_GUIA_ENCA").SetAsLargeInt(id.AsInt64());
  q.Open();
  if (!q.Eof()) {
    g.existe = true;
    g.unidade = q.FieldByName("CD_UNIDADE").Value();
    g.dtGuia = q.FieldByName("DT_GUIA_ENCA").Value();
    g.agendada = q.FieldByName("DATA_AGENDADA").Value();
    g.tipoVaga = q.FieldByName("CD_ENCA_TIPO_VAGA").Value();
    g.destino = q.FieldByName("CD_DESTINO").Value();
    g.valor = q.FieldByName("VALOR").IsNull() ? 0 : q.FieldByName("VALOR").AsFloat();
  }
  q.Close();
  return g;
}

bool MesmoTexto(const Variant& a, const Variant& b) {
  return !a.IsNull() && !b.IsNull() && Trim(a.AsString()) == Trim(b.AsString());
}
bool MesmoMes(const Variant& a, TDateTime b) {
  if (a.IsNull()) return false;
  const TMes x = MesDe(a.AsDateTime()), y = MesDe(b);
  return x.ano == y.ano && x.mes == y.mes;
}
long long Centavos(double v) { return std::llround(v * 100.0); }

// The value of the item rows loaded with the referral: the values of their
// services as registered (items without a service add nothing).
double ValorItens(TClientDataSet& itens) {
  TClientDataSet copia(nullptr, "cdsValorItens");
  copia.CloneCursor(itens);
  std::map<int64_t, double> valores;
  TSQLQuery q(nullptr, "qValorItens");
  q.SQLConnection = &dm().Conexao;
  q.SetSQL("SELECT VALOR FROM CADSERVICO WHERE CD_SERVICO = :CD_SERVICO");
  double total = 0;
  for (copia.First(); !copia.Eof(); copia.Next()) {
    TField& f = copia.FieldByName("CD_SERVICO");
    if (f.IsNull() || Trim(f.AsString()).empty()) continue;
    const int64_t servico = f.AsLargeInt();
    auto it = valores.find(servico);
    if (it == valores.end()) {
      q.ParamByName("CD_SERVICO").SetAsLargeInt(servico);
      q.Open();
      it = valores.emplace(servico, q.Eof() || q.Field(0).IsNull() ? 0.0 : q.Field(0).AsFloat()).first;
      q.Close();
    }
    total += it->second;
  }
  return total;
}

}  // namespace

void RecontaCota(char Tipo, const Variant& Chave, TDateTime Dia, const Variant& TipoVaga, const Variant& Servico) {
  if (ValorVazio(Chave)) return;
  Agenda(Tipo, Chave, Dia, TipoVaga, Servico);
}

void ReagendaGuia(const Variant& IdGuia, const std::function<void()>& Escreve) {
  const TGuiaGravada antes = GuiaGravada(IdGuia);
  Escreve();
  const TGuiaGravada depois = GuiaGravada(IdGuia);
  std::vector<Variant> servicos;
  if (antes.existe || depois.existe) {
    TSQLQuery q(nullptr, "qServicosReagenda");
    q.SQLConnection = &dm().Conexao;
    q.SetSQL("SELECT DISTINCT CD_SERVICO FROM ENCA_PROCED WHERE ID_GUIA_ENCA = :ID_GUIA_ENCA AND CD_SERVICO IS NOT NULL");
    q.ParamByName("ID_GUIA_ENCA").SetAsLargeInt(IdGuia.AsInt64());
    for (q.Open(); !q.Eof(); q.Next()) servicos.push_back(q.Field(0).Value());
    q.Close();
  }
  for (const TGuiaGravada* g : {&antes, &depois}) {
    if (!g->existe) continue;
    RecontaUnidade(g->unidade, Variant::Null(), g->agendada);
    RecontaTipoVaga(g->tipoVaga, Variant::Null(), g->agendada);
    if (!DataReal(g->agendada)) continue;
    for (const Variant& s : servicos) RecontaDestino(g->destino, g->tipoVaga, s, g->agendada);
    RecontaVagasUnidade(g->unidade, g->agendada);
  }
}

std::string ChaveWebEncaminhamento(int64_t IdGuia) {
  return dm().criptoWeb.TextToCriptoHex(std::to_string(IdGuia + kDeslocamentoChaveWeb));
}

void CamposEncaminhamento(TDataSet& ds) {
  TClasse_Base::AddFields(ds);
  TEncaminhamento.SetFieldsProperties(ds);
  TClasse_Base::AddFieldsCalculated(ds, "IDADE", ftString, 20);
  TClasse_Base::AddFieldsCalculated(ds, "ENDERECOCOMPLETO", ftString, 80);
  TClasse_Base::AddFieldsCalculated(ds, "VIGENCIA", ftInteger, 0);
  TClasse_Base::AddFieldsCalculated(ds, "ULTIMA_GUIA", ftInteger, 0);
  TClasse_Base::AddFieldsCalculated(ds, "ULTIMA_DATA", ftDateTime, 0);
  TClasse_Base::AddFieldsCalculated(ds, "ULTIMA_STATUS", ftString, 40);
  TClasse_Base::AddFieldsCalculated(ds, "PROXIMA_DATA", ftDateTime, 0);
  TClasse_Base::AddFieldsCalculated(ds, "CHAVE_WEB", ftString, 40);
}

void CalculaEncaminhamento(TDataSet& ds) {
  TField* data = ds.FindField("DT_GUIA_ENCA");
  TField* nasc = ds.FindField("DATANASCIMENTO");
  if (data && nasc && !data->IsNull() && !nasc->IsNull())
    ds.FieldByName("IDADE").SetAsString(
        IdadeDetalhada(FormatDateTime("dd/mm/yyyy", data->AsDateTime()), FormatDateTime("dd/mm/yyyy", nasc->AsDateTime())));
  ds.FieldByName("ENDERECOCOMPLETO")
      .SetAsString(TextoCampoBruto(ds, "ENDERECO") + "," + TextoCampoBruto(ds, "NUMERO") + "  " +
                   TextoCampoBruto(ds, "COMPLEMENTO") + "  " + TextoCampoBruto(ds, "BAIRRO"));
  TField* id = ds.FindField("ID_GUIA_ENCA");
  if (id && !id->IsNull()) {
    try {
      ds.FieldByName("CHAVE_WEB").SetAsString(ChaveWebEncaminhamento(id->AsLargeInt()));
    } catch (const std::exception& e) {
      LogServidor(std::string("Chave web da guia: ") + e.what());
    }
  }
}

bool TdmVel::ConfereSenhaLiberarEnca(const std::string& Digitada) const {
  return MesmaSenha(Trim(vSenha_Liberacao).empty() ? std::string() : vSenha_Liberacao, Digitada);
}

// Quotas of the referral being posted: the month's limit less what the counters
// hold, the referral's own stored share left out (it is counted once, as it now
// stands).
bool TdmVel::ConfereCotaEncaminhamento(TDataSet& enc) {
  const std::string tipo = Trim(dm().Cotas_Enca);
  if (tipo.size() != 1 || std::string("QUVATG").find(tipo[0]) == std::string::npos) return true;
  const char k = tipo[0];
  const bool porUnidade = k == 'Q' || k == 'U' || k == 'V' || k == 'A';
  const bool pedida = k == 'Q' || k == 'V' || k == 'T';
  const bool quantidade = k == 'Q' || k == 'U';
  const char* campoChave = porUnidade ? "CD_UNIDADE" : "CD_ENCA_TIPO_VAGA";
  const char* campoData = pedida ? "DT_GUIA_ENCA" : "DATA_AGENDADA";
  TField& chave = enc.FieldByName(campoChave);
  TField& data = enc.FieldByName(campoData);
  if (chave.IsNull() || Trim(chave.AsString()).empty() || data.IsNull()) return true;
  const TMes mes = MesDe(data.AsDateTime());

  TClientDataSet& g = dm().cdsGet_Data;
  g.Close();
  g.SetCommandText(porUnidade ? std::string("SELECT * FROM ENCA_COTAS_UNIDADE WHERE ANO = :ANO AND MES = :MES AND "
                                            "CD_UNIDADE = :CHAVE AND ") +
                                    (quantidade ? "QTD_ESTIMADA > 0" : "VLR_ESTIMADO > 0")
                              : std::string("SELECT * FROM ENCA_COTAS_VAGA WHERE ANO = :ANO AND MES = :MES AND "
                                            "CD_ENCA_TIPO_VAGA = :CHAVE AND VLR_ESTIMADO > 0"));
  g.Params.ParamByName("ANO").SetAsString(mes.ano);
  g.Params.ParamByName("MES").SetAsString(mes.mes);
  g.Params.ParamByName("CHAVE").SetAsString(Trim(chave.AsString()));
  g.Open();
  if (g.IsEmpty()) {
    g.Close();
    return true;
  }
  const char* contador = quantidade ? (pedida ? "QTD_ABERTA" : "QTD_AGENDADA") : (pedida ? "VLR_ABERTO" : "VLR_AGENDADO");
  const char* estimado = quantidade ? "QTD_ESTIMADA" : "VLR_ESTIMADO";
  const double limite = g.FieldByName(estimado).IsNull() ? 0 : g.FieldByName(estimado).AsFloat();
  const double contado = g.FieldByName(contador).IsNull() ? 0 : g.FieldByName(contador).AsFloat();
  g.Close();

  // What the stored referral already adds to this counter.
  const TGuiaGravada gravada = GuiaGravada(enc.FieldByName("ID_GUIA_ENCA").Value());
  const bool conta = gravada.existe && MesmoTexto(porUnidade ? gravada.unidade : gravada.tipoVaga, chave.Value()) &&
                     MesmoMes(pedida ? gravada.dtGuia : gravada.agendada, data.AsDateTime());
  std::string msg;
  if (quantidade) {
    if (limite - (contado - (conta ? 1 : 0)) >= 1) return true;
    msg = "Não existem cotas suficientes para esta Unidade Solicitante para a competência " + MesTexto(mes) +
          (k == 'Q' ? "! Verifique" : "! Verifique.");
  } else {
    // The items' value: the item rows loaded with the referral, else what it stores.
    const double total = cdsProEnc.Active() ? ValorItens(cdsProEnc) : gravada.valor;
    if (Centavos(limite) >= Centavos(contado - (conta ? gravada.valor : 0)) + Centavos(total)) return true;
    msg = k == 'T' || k == 'G'
              ? "O valor dessa solicitação estrapola a cota prevista para este tipo de vaga na competência " +
                    MesTexto(mes) + "! Verifique."
              : "O valor dessa solicitação estrapola a cota prevista para esta Unidade Solicitante na competência " +
                    MesTexto(mes) + (k == 'V' ? "! Verifique" : "! Verifique.");
  }
  Mensagem(msg, 0);
  return false;
}

// The destination's vacancies of the service in the month of the scheduled date;
// an item already stored there is not its own competitor. The screens' rows are
// limited under every quota kind, this module's own under "D".
bool TdmVel::ConfereVagasDestino(TDataSet& item, TItensDe De) {
  if (!cdsEnc.Active() || (De == TItensDe::Modulo && Trim(dm().Cotas_Enca) != "D")) return true;
  const Variant destino = cdsEnc.FieldByName("CD_DESTINO").Value(), tipo = cdsEnc.FieldByName("CD_ENCA_TIPO_VAGA").Value(),
                agendada = cdsEnc.FieldByName("DATA_AGENDADA").Value(), servico = item.FieldByName("CD_SERVICO").Value();
  if (ValorVazio(destino) || ValorVazio(tipo) || ValorVazio(servico) || agendada.IsNull()) return true;
  const TMes mes = MesDe(agendada.AsDateTime());
  TClientDataSet& g = dm().cdsGet_Data;
  g.Close();
  g.SetCommandText(TEnca_proced_vagas.Get_SQL(3));
  g.Params.ParamByName("ANO").SetAsString(mes.ano);
  g.Params.ParamByName("MES").SetAsString(mes.mes);
  g.Params.ParamByName("CONT").SetValue(destino);
  g.Params.ParamByName("CD_SERVICO").SetValue(servico);
  g.Params.ParamByName("CD_ENCA_TIPO_VAGA").SetAsString(Trim(tipo.AsString()));
  g.Open();
  if (g.IsEmpty()) {
    g.Close();
    return true;
  }
  int livre = g.FieldByName("QTD_DISPONIVEL").AsInteger();
  const std::string nome = Trim(g.FieldByName("NOME").AsString());
  g.Close();
  if (item.State() == dsEdit) {
    const Variant antigo = item.FieldByName("CD_SERVICO").OldValue();
    const TGuiaGravada gravada = GuiaGravada(item.FieldByName("ID_GUIA_ENCA").Value());
    if (gravada.existe && MesmoTexto(antigo, servico) && MesmoTexto(gravada.destino, destino) &&
        MesmoTexto(gravada.tipoVaga, tipo) && MesmoMes(gravada.agendada, agendada.AsDateTime()))
      ++livre;
  }
  if (livre > 0) return true;
  Mensagem(std::string(De == TItensDe::Modulo ? "Não existem mais vagas para o serviço \""
                                              : "Não existem mais vagas para o procedimento \"") +
               nome + "\" no tipo de vaga informado para a competência " + MesTexto(mes) + "! Verifique.",
           De == TItensDe::Editor ? 1 : 0);
  return false;
}

// The referral as it stands in the save: its unit and vacancy type in the months
// of its request and scheduled dates.
void TdmVel::Atualiza_Enca_NewValue(TClientDataSet& delta) {
  const TGuiaGravada g = GuiaGravada(Atual(delta, "ID_GUIA_ENCA"));
  if (!g.existe) return;
  RecontaUnidade(g.unidade, g.dtGuia, g.agendada);
  RecontaTipoVaga(g.tipoVaga, g.dtGuia, g.agendada);
}

// The same for the values the row had before the change.
void TdmVel::Atualiza_Enca_OldValue(TClientDataSet& delta) {
  auto antes = [&](const char* campo) {
    TField& f = delta.FieldByName(campo);
    return f.OldValue().IsNull() ? Atual(delta, campo) : f.OldValue();
  };
  RecontaUnidade(antes("CD_UNIDADE"), antes("DT_GUIA_ENCA"), antes("DATA_AGENDADA"));
  RecontaTipoVaga(antes("CD_ENCA_TIPO_VAGA"), antes("DT_GUIA_ENCA"), antes("DATA_AGENDADA"));
}

void TdmVel::Atualiza_EncaProced_NewValue(TClientDataSet& delta) {
  const TGuiaGravada g = GuiaGravada(Atual(delta, "ID_GUIA_ENCA"));
  if (!g.existe || !DataReal(g.agendada)) return;
  RecontaDestino(g.destino, g.tipoVaga, Atual(delta, "CD_SERVICO"), g.agendada);
  RecontaVagasUnidade(g.unidade, g.agendada);
}

void TdmVel::Atualiza_EncaProced_OldValue(TClientDataSet& delta) {
  const Variant guia = delta.FieldByName("ID_GUIA_ENCA").OldValue(), servico = delta.FieldByName("CD_SERVICO").OldValue();
  if (guia.IsNull() || ValorVazio(servico)) return;
  const TGuiaGravada g = GuiaGravada(guia);
  if (!g.existe || !DataReal(g.agendada)) return;
  RecontaDestino(g.destino, g.tipoVaga, servico, g.agendada);
  RecontaVagasUnidade(g.unidade, g.agendada);
}

void TdmVel::LigaItensEncaminhamento(TClientDataSet& itens, TItensDe De) {
  itens.BeforeOpen = [](TDataSet& ds) {
    TClasse_Base::AddFields(ds);
    TEnca_proced.SetFieldsProperties(ds);
    LigaRegra(ds, "CD_SERVICO", &TChange_principal::CD_SERVICO_MOnChange);
    if (auto* c = dynamic_cast<TClientDataSet*>(&ds))
      TClasse_Base::AddFieldsAggregates(*c, "TOTAL", "SUM(VALOR)", "#,0.00;-#,0.00", false, 15);
  };
  // The counter starts from the highest item loaded; each new row takes the
  // counter plus one, so an empty list's first item is 2.
  itens.AfterOpen = [](TDataSet& ds) {
    int maior = 0;
    ds.DisableControls();
    for (ds.First(); !ds.Eof(); ds.Next())
      if (!ds.FieldByName("ID_ITEM").IsNull()) maior = std::max(maior, ds.FieldByName("ID_ITEM").AsInteger());
    ds.First();
    ds.EnableControls();
    ds.Tag = maior + 1;
  };
  itens.OnNewRecord = [this](TDataSet& ds) {
    const bool temGuia = cdsEnc.Active() && (!cdsEnc.IsEmpty() || cdsEnc.State() == dsInsert);
    ds.FieldByName("ID_GUIA_ENCA").SetValue(temGuia ? cdsEnc.FieldByName("ID_GUIA_ENCA").Value() : Variant(0));
    ds.Tag = ds.Tag + 1;
    ds.FieldByName("ID_ITEM").SetAsInteger(ds.Tag);
    if (TField* f = ds.FindField("ME_AGENDADO")) f->SetAsString(" ");
  };
  // Only an insert that never reached the list gives its number back.
  itens.BeforeCancel = [](TDataSet& ds) {
    if (ds.State() == dsInsert && !ds.FieldByName("ID_ITEM").IsNull() && ds.FieldByName("ID_ITEM").AsInteger() == ds.Tag)
      ds.Tag = ds.Tag - 1;
  };
  itens.BeforePost = [this, De](TDataSet& ds) {
    const Variant servico = ds.FieldByName("CD_SERVICO").Value();
    if (!ValorVazio(servico)) {
      TClientDataSet& g = dm().cdsGet_Data;
      g.Close();
      g.SetCommandText("SELECT FLG_ATIVO, CD_ENCAM_EXCLUSIVO FROM CADSERVICO WHERE CD_SERVICO = :CD_SERVICO");
      g.Params.ParamByName("CD_SERVICO").SetValue(servico);
      g.Open();
      const std::string ativo = g.IsEmpty() ? std::string() : Trim(g.FieldByName("FLG_ATIVO").AsString());
      const std::string exclusivo = g.IsEmpty() ? std::string() : Trim(g.FieldByName("CD_ENCAM_EXCLUSIVO").AsString());
      g.Close();
      if (ativo == "N") {
        if (De == TItensDe::Lista) Mensagem("Procedimento Inativo!", 2);
        else Mensagem("Serviço/Procedimento Inativo!", 0);
        throw EAbort();
      }
      const std::string tipo = cdsEnc.Active() ? Trim(TextoCampoBruto(cdsEnc, "CD_ENCAM")) : std::string();
      if (!exclusivo.empty() && !tipo.empty() && exclusivo != tipo) {
        Mensagem("Este Serviço/Procedimento Não é Compatível com o Tipo Informado!", 0);
        throw EAbort();
      }
    }
    TField* liberar = ds.FindField("DT_LIBERAR");
    if (liberar && !liberar->IsNull() && cdsEnc.Active() && !cdsEnc.FieldByName("DT_GUIA_ENCA").IsNull() &&
        cdsEnc.FieldByName("DT_GUIA_ENCA").AsDateTime() < liberar->AsDateTime()) {
      if (Trim(vSenha_Liberacao).empty()) {
        Mensagem("Procedimento Bloqueado até " + liberar->AsString() + "!", 0);
        throw EAbort();
      }
      std::string digitada;
      if (!PedeSenhaProcedimento || !PedeSenhaProcedimento(ds, digitada)) digitada.clear();
      if (!ConfereSenhaLiberarEnca(digitada)) {
        // The list tells it as an alert; elsewhere it fails the post as an error.
        if (De == TItensDe::Lista) {
          Mensagem("Senha Inválida!", 0);
          throw EAbort();
        }
        throw Exception("Senha Inválida!");
      }
    }
    if (!ConfereVagasDestino(ds, De)) throw EAbort();
    if (!servico.IsNull() && Trim(servico.AsString()).empty()) ds.FieldByName("CD_SERVICO").Clear();
  };
}

std::string TdmVel::RetencaoEncaminhamento(int64_t IdGuia) {
  // Each record that points at a referral, the first one found, with its date.
  struct TRetem {
    const char* sql;
    const char* antes;
    const char* depois;
  };
  static constexpr TRetem kRetem[] = {
      {"SELECT FIRST 1 CAST(NULL AS INTEGER), A.DATARETORNO FROM AGENDA A WHERE A.ID_GUIA_ENCA = :ID_GUIA_ENCA ORDER "
       "BY A.DATARETORNO",
       "Este encaminhamento possui agendamento", ": exclua o agendamento antes!"},
      {"SELECT FIRST 1 CAST(NULL AS INTEGER), A.DATAEXAME FROM AGENDASERV A WHERE A.ID_GUIA_ENCA = :ID_GUIA_ENCA "
       "ORDER BY A.DATAEXAME",
       "Este encaminhamento possui agendamento", ": exclua o agendamento antes!"},
      {"SELECT FIRST 1 CAST(NULL AS INTEGER), COALESCE(T.DATA, T.DATASAIDA) FROM AGENDATRANSP T WHERE T.ID_GUIA_ENCA = "
       ":ID_GUIA_ENCA ORDER BY 2",
       "Este encaminhamento possui agendamento de transporte", ": exclua o agendamento de transporte antes!"},
      {"SELECT FIRST 1 S.NFICHA, S.DATA FROM SADT S WHERE S.ID_GUIA_ENCA = :ID_GUIA_ENCA ORDER BY S.DATA",
       "Este encaminhamento possui atendimento SADT", ": exclua o atendimento antes!"},
  };
  TSQLQuery q(nullptr, "qRetencaoGuia");
  q.SQLConnection = &dm().Conexao;
  for (const TRetem& r : kRetem) {
    q.SetSQL(r.sql);
    q.ParamByName("ID_GUIA_ENCA").SetAsLargeInt(IdGuia);
    q.Open();
    std::string texto;
    if (!q.Eof()) {
      texto = r.antes;
      if (!q.Field(0).IsNull()) texto += " nº " + q.Field(0).AsString();
      if (!q.Field(1).IsNull()) texto += " em " + FormatDateTime("dd/mm/yyyy", q.Field(1).AsDateTime());
      texto += r.depois;
    }
    q.Close();
    if (!texto.empty()) return texto;
  }
  return {};
}

int TdmVel::ExcluiEncaminhamento(int64_t IdGuia) {
  // Told before anything is read; the check that holds is the one in the delete's
  // transaction below.
  if (const std::string retem = RetencaoEncaminhamento(IdGuia); !retem.empty()) {
    Mensagem(retem, 0);
    throw EAbort();
  }
  auto abre = [IdGuia](TClientDataSet& c, const std::string& sql) {
    c.Close();
    c.SetCommandText(sql);
    c.Params.ParamByName("ID_GUIA_ENCA").SetAsLargeInt(IdGuia);
    c.Open();
  };
  abre(cdsEncHis, TEnca_historico.Get_SQL(3));
  abre(cdsProEnc, TEnca_proced.Get_SQL(2));
  abre(cdsEncBlob, TEncaminhamento_blob.Get_SQL(2));
  abre(cdsEnc, TEncaminhamento.Get_SQL(2));
  // The documents attached to it, their contents in the photo database.
  Tdm& d = dm();
  abre(d.cdsAnexo, TDocumento_anexo.Get_SQL(16));
  std::string chaves;
  std::vector<Variant> ids;
  for (d.cdsAnexo.First(); !d.cdsAnexo.Eof(); d.cdsAnexo.Next()) {
    chaves += (chaves.empty() ? ":ID" : ", :ID") + std::to_string(ids.size());
    ids.push_back(d.cdsAnexo.FieldByName("ID_ANEXO").Value());
  }
  std::vector<TClientDataSet*> grava{&cdsEncHis, &cdsProEnc, &cdsEncBlob, &d.cdsAnexo};
  if (!ids.empty()) {
    d.cdsImagem.Close();
    d.cdsImagem.SetCommandText(TAnexos.Get_SQL(0) + " WHERE ID_ANEXO IN (" + chaves + ")");
    for (size_t i = 0; i < ids.size(); ++i) d.cdsImagem.Params.ParamByName("ID" + std::to_string(i)).SetValue(ids[i]);
    d.cdsImagem.Open();
    grava.push_back(&d.cdsImagem);
  }
  grava.push_back(&cdsEnc);
  for (TClientDataSet* c : grava)
    while (!c->IsEmpty()) c->Delete();
  // History, items, texts and documents, then the referral: its recount runs once
  // nothing of it is left. What holds it is read again in the same transaction,
  // after its row is deleted (and locked): a booking made since the check above
  // refuses the whole delete, which leaves nothing pointing at a deleted referral.
  std::string retem;
  int erros = 0;
  try {
    erros = GravaDados(grava, [&] {
      retem = RetencaoEncaminhamento(IdGuia);
      if (!retem.empty()) throw EAbort();
    });
  } catch (const EAbort&) {
    for (TClientDataSet* c : {&d.cdsAnexo, &d.cdsImagem}) c->Close();
    if (!retem.empty()) Mensagem(retem, 0);  // once the transaction is undone
    throw;
  }
  for (TClientDataSet* c : {&d.cdsAnexo, &d.cdsImagem}) c->Close();
  return erros;
}

void TdmVel::LigaEncaminhamentos() {
  cdsEnc.BeforeOpen = [](TDataSet& ds) {
    CamposEncaminhamento(ds);
    LigaRegra(ds, "CD_DESTINO", &TChange_velantrio::CONT_OnChange);
    LigaRegra(ds, "CD_CBO", &TChange_principal::CD_CBO_OnChange);
    LigaTexto(ds, "CD_CID", &TChange_principal::CorrigeCID);
    LigaRegra(ds, "CD_CID", &TChange_velantrio::CD_CID1_OnChange);
    LigaRegra(ds, "CD_ENCAM", &TChange_velantrio::CD_ENCAM_VIGENCIA_OnChange);
    LigaRegra(ds, "CD_ENCA_TIPO_VAGA", &TChange_velantrio::CD_ENCA_TIPO_VAGA_OnChange);
    LigaRegra(ds, "CD_MEDICO", &TChange_velantrio::CD_MEDICO_SOLICITANTE_OnChange);
    LigaRegra(ds, "CD_UNIDADE", &TChange_velantrio::CD_UNIDADE_OnChange);
    LigaRegra(ds, "ID_ENCA_STATUS", &TChange_velantrio::ID_ENCA_STATUS_OnChange);
  };
  // The release password is deciphered on the server and kept in the session only.
  cdsEnc.AfterOpen = [this](TDataSet&) { vSenha_Liberacao = SenhaMunicipal(21); };
  cdsEnc.OnNewRecord = [](TDataSet& ds) {
    ds.FieldByName("ID_GUIA_ENCA").SetAsInteger(0);
    ds.FieldByName("DT_GUIA_ENCA").SetAsDateTime(Date());
    if (TField* f = ds.FindField("DT_GUIA_CADASTRO")) f->SetAsDateTime(Date());
    if (TField* f = ds.FindField("HORA")) f->SetAsDateTime(Time());
    TClientDataSet& ua = dm().cdsUA;
    if (ua.Active() && !ua.IsEmpty()) ds.FieldByName("CD_UNIDADE").SetValue(ua.FieldByName("CD_UNIDADE").Value());
    const int usuario = std::atoi(uMM().US_CODIGO.c_str());
    if (usuario > 0)
      if (TField* f = ds.FindField("CD_USUARIO")) f->SetAsInteger(usuario);
  };
  cdsEnc.AfterEdit = [](TDataSet& ds) {
    if (ds.State() == dsEdit) QuebraLinhas(ds, "HIPOTESE");
  };
  cdsEnc.OnCalcFields = [](TDataSet& ds) { CalculaEncaminhamento(ds); };
  cdsEnc.BeforePost = [this](TDataSet& ds) {
    TField& proxima = ds.FieldByName("PROXIMA_DATA");
    TField& data = ds.FieldByName("DT_GUIA_ENCA");
    if (!proxima.IsNull() && !data.IsNull() && data.AsDateTime() < proxima.AsDateTime()) {
      if (Trim(vSenha_Liberacao).empty()) {
        Mensagem("Encaminhamento Bloqueado até " + FormatDateTime("dd/mm/yyyy", proxima.AsDateTime()) + "!", 0);
        throw EAbort();
      }
      std::string digitada;
      if (!PedeSenhaEncaminhamento || !PedeSenhaEncaminhamento(ds, digitada)) digitada.clear();
      if (!ConfereSenhaLiberarEnca(digitada)) throw Exception("Senha Inválida!");
    }
    if (Trim(TextoCampoBruto(ds, "FLAG_EXIGE_HIPOTESE")) == "S" && Trim(TextoCampoBruto(ds, "HIPOTESE")).empty()) {
      Mensagem("Este tipo de encaminhamento exige hipótese diagnóstica!", 0);
      throw EAbort();
    }
    if (!ConfereCotaEncaminhamento(ds)) throw EAbort();
    if (!dm().Validar_Paciente_Ativo(TextoCampoBruto(ds, "NMATRICULA"))) throw EAbort();
    if (TField* m = ds.FindField("CD_MEDICO"); m && !m->IsNull() && Trim(m->AsString()).empty()) m->Clear();
    if (!ValidaCamposObrigatorios("ENCAMINHAMENTO", ds)) throw EAbort();
  };

  cdsEncBlob.BeforeOpen = [](TDataSet& ds) { TClasse_Base::AddFields(ds); };
  cdsEncBlob.OnNewRecord = [](TDataSet& ds) { ds.FieldByName("ID_GUIA_ENCA").SetAsInteger(0); };
  cdsEncBlob.AfterEdit = [](TDataSet& ds) {
    if (ds.State() != dsEdit) return;
    QuebraLinhas(ds, "RESUMO");
    QuebraLinhas(ds, "SOLICITACAO");
  };

  cdsEncHis.BeforeOpen = [](TDataSet& ds) { TClasse_Base::AddFields(ds); };
  cdsEncHis.AfterOpen = [](TDataSet& ds) {
    if (!ds.IsEmpty()) ds.Last();
    ds.Tag = 0;
  };
  // New rows carry -1, -2 ... until the provider numbers them.
  cdsEncHis.OnNewRecord = [this](TDataSet& ds) {
    ds.Tag = ds.Tag - 1;
    ds.FieldByName("ID_ENCA_HISTORICO").SetAsInteger(ds.Tag);
    const bool temGuia = cdsEnc.Active() && (!cdsEnc.IsEmpty() || cdsEnc.State() == dsInsert);
    ds.FieldByName("ID_GUIA_ENCA").SetValue(temGuia ? cdsEnc.FieldByName("ID_GUIA_ENCA").Value() : Variant(0));
    ds.FieldByName("DT_HISTORICO").SetAsDateTime(Date());
    ds.FieldByName("HORA_HISTORICO").SetAsDateTime(Time());
  };
  cdsEncHis.BeforePost = [](TDataSet& ds) { ds.FieldByName("USUARIO").SetAsString(uMM().US_NOME); };

  LigaItensEncaminhamento(cdsProEnc);

  // The referral's key, and the initial status of its kind when none was chosen.
  dspEnc.BeforeUpdateRecord = [this](TDataSetProvider& dsp, TClientDataSet&, TClientDataSet& delta, TUpdateKind kind,
                                     bool&) {
    TEncaminhamento.SetProviderFlags(delta);
    if (kind != ukInsert) return;
    const int id = GeraID("ENCAMINHAMENTO");
    delta.FieldByName("ID_GUIA_ENCA").SetNewValue(id);
    DeixaChave(dsp, id);
    if (!ValorVazio(Atual(delta, "ID_ENCA_STATUS"))) return;
    try {
      TSQLQuery q(nullptr, "qStatusInicial");
      q.SQLConnection = &dm().Conexao;
      q.SetSQL(
          "SELECT ID_ENCA_STATUS_INICIAL AS STATUS_INICIAL_GUIA, COALESCE(ID_ENCA_STATUS_INICIAL_SADT, "
          "ID_ENCA_STATUS_INICIAL) AS STATUS_INICIAL_SADT FROM DADOSMUNICIPIOS");
      q.Open();
      if (!q.Eof()) {
        const bool guia = delta.FindField("FLG_TIPO") && Trim(Atual(delta, "FLG_TIPO").AsString()) == "E";
        const Variant status = q.FieldByName(guia ? "STATUS_INICIAL_GUIA" : "STATUS_INICIAL_SADT").Value();
        if (!status.IsNull()) delta.FieldByName("ID_ENCA_STATUS").SetNewValue(status);
      }
      q.Close();
    } catch (const EFirebirdError& e) {
      LogServidor(std::string("Status inicial da guia: ") + e.what());  // saved without a status
    }
  };
  dspEnc.AfterUpdateRecord = [this](TDataSetProvider&, TClientDataSet&, TClientDataSet& delta, TUpdateKind kind) {
    if (kind != ukDelete) Atualiza_Enca_NewValue(delta);
    if (kind != ukInsert) Atualiza_Enca_OldValue(delta);
    dm().Log(uMM().US_LOGIN, "ENCAMINHAMENTO", delta, kind);
  };

  // Texts, items and history of a new referral take the key it got in this save.
  auto doPai = [this](TClientDataSet& delta, const char* tabela) {
    const Variant v = Atual(delta, "ID_GUIA_ENCA");
    if (!v.IsNull() && v.AsInt64() != 0) return;
    const Variant chave = ChaveDoPai(dspEnc);
    if (chave.IsNull())
      throw EDatabaseError(std::string("Registro de ") + tabela + " sem o registro principal (ID_GUIA_ENCA não informado)!");
    delta.FieldByName("ID_GUIA_ENCA").SetNewValue(chave);
  };
  dspEncBlob.BeforeUpdateRecord = [doPai](TDataSetProvider&, TClientDataSet&, TClientDataSet& delta, TUpdateKind kind,
                                          bool&) {
    TEncaminhamento_blob.SetProviderFlags(delta);
    if (kind != ukDelete) doPai(delta, "ENCAMINHAMENTO_BLOB");
  };
  dspEncBlob.AfterUpdateRecord = [](TDataSetProvider&, TClientDataSet&, TClientDataSet& delta, TUpdateKind kind) {
    dm().Log(uMM().US_LOGIN, "ENCAMINHAMENTO_BLOB", delta, kind);
  };
  dspProEnc.BeforeUpdateRecord = [doPai](TDataSetProvider&, TClientDataSet&, TClientDataSet& delta, TUpdateKind kind,
                                         bool&) {
    TEnca_proced.SetProviderFlags(delta);
    if (kind == ukInsert) doPai(delta, "ENCA_PROCED");
  };
  // An item changes the destination and unit vacancies and the referral's value
  // counters, before and after.
  dspProEnc.AfterUpdateRecord = [this](TDataSetProvider&, TClientDataSet&, TClientDataSet& delta, TUpdateKind kind) {
    if (kind != ukDelete) Atualiza_EncaProced_NewValue(delta);
    Atualiza_Enca_NewValue(delta);
    if (kind != ukInsert) Atualiza_EncaProced_OldValue(delta);
    dm().Log(uMM().US_LOGIN, "ENCA_PROCED", delta, kind);
  };
  dspEncHis.BeforeUpdateRecord = [doPai](TDataSetProvider&, TClientDataSet&, TClientDataSet& delta, TUpdateKind kind,
                                         bool&) {
    TEnca_historico.SetProviderFlags(delta);
    if (kind != ukInsert) return;
    doPai(delta, "ENCA_HISTORICO");
    delta.FieldByName("ID_ENCA_HISTORICO").SetNewValue(GeraID("ENCA_HISTORICO"));
  };
  dspEncHis.AfterUpdateRecord = [](TDataSetProvider&, TClientDataSet&, TClientDataSet& delta, TUpdateKind kind) {
    dm().Log(uMM().US_LOGIN, "ENCA_HISTORICO", delta, kind);
  };
}

}  // namespace vel
