// The encounter-sheet register dataset cdsFicAte and its provider dspFicAte: the
// defaults of a new sheet, the field rules, the checks before a post, the numbering
// per unit ("FA-" and the unit in seven digits), the attendance order, the
// appointment realised or freed, the production rows that follow the sheet, and
// the audit row.
#include <cstdio>

#include "data/u_classe_base.h"
#include "data/utf8.h"
#include "data/u_executa_sql.h"
#include "data/u_funcoes_data.h"
#include "data/u_gera_id.h"
#include "data/u_grava_dados.h"
#include "data/u_log_servidor.h"
#include "data/u_mensagens.h"
#include "frame/u_change_principal.h"
#include "frame/u_change_velantrio.h"
#include "frame/u_dm.h"
#include "frame/u_dm_velantrio.h"
#include "frame/u_dm_velantrio_regras.h"
#include "frame/u_mm.h"
#include "model/u_classe_dadosmunicipios.h"
#include "model/u_classe_fichaatendimento.h"
#include "platform/core/errors.h"
#include "platform/text/format.h"

namespace vel {

namespace {

using namespace regras_vel;

// One value of the municipal settings row (empty when it has none).
std::string Configuracao(const char* campo) {
  TClientDataSet& v = dm().cdsGet_Values;
  v.Close();
  v.SetCommandText(std::string("SELECT ") + campo + " FROM DADOSMUNICIPIOS WHERE CONT = 1");
  v.Open();
  std::string r = v.IsEmpty() || v.Field(0).IsNull() ? std::string() : Trim(v.Field(0).AsString());
  v.Close();
  return r;
}

// Tables of other areas that a database may not have yet.
bool TabelaExiste(const char* tabela) {
  TClientDataSet& v = dm().cdsGet_Values;
  v.Close();
  v.SetCommandText("SELECT 1 FROM RDB$RELATIONS WHERE RDB$RELATION_NAME = :NOME");
  v.Params.ParamByName("NOME").SetAsString(tabela);
  v.Open();
  const bool existe = !v.IsEmpty();
  v.Close();
  return existe;
}

}  // namespace

namespace regras_vel {

std::string SeteDigitos(const Variant& unidade) {
  char buf[24];
  std::snprintf(buf, sizeof buf, "%07lld", static_cast<long long>(unidade.AsInt64()));
  return buf;
}

void PadroesNovaFicha(TDataSet& ds) {
  TClientDataSet& ua = dm().cdsUA;
  if (ua.Active() && !ua.IsEmpty()) ds.FieldByName("CD_UNIDADE").SetValue(ua.FieldByName("CD_UNIDADE").Value());
  ds.FieldByName("NFICHA").SetAsInteger(0);
  if (TField* u = ds.FindField("CD_USUARIO"); u && !uMM().US_CODIGO.empty()) u->SetAsString(uMM().US_CODIGO);
  for (const char* flag : {"IMPRESSA", "POSCONSULTA", "FLG_TRIAGEM", "FLG_CONSULTORIO", "FLG_GESTANTE", "FLG_COMPARTILHADO"})
    if (TField* f = ds.FindField(flag)) f->SetAsString("N");
  ds.FieldByName("CD_CARATER_ATEND").SetAsString("01");
  // The database server's clock dates every new sheet, not the web server's.
  TClientDataSet& v = dm().cdsGet_Values;
  v.Close();
  v.SetCommandText("SELECT CURRENT_DATE AS DATA, CURRENT_TIME AS HORA FROM RDB$DATABASE");
  v.Open();
  Variant data = v.FieldByName("DATA").Value(), hora = v.FieldByName("HORA").Value();
  v.Close();
  ds.FieldByName("DATA").SetValue(data);
  if (TField* f = ds.FindField("DT_CADASTRO")) f->SetValue(data);
  ds.FieldByName("HORA").SetValue(hora);
  if (TField* f = ds.FindField("HR_CADASTRO")) f->SetValue(hora);
}

void ConfereFicha(TdmVel& vel, TDataSet& ds, int iconeCompetencia) {
  Tdm& d = dm();
  const std::string unidade = ds.FieldByName("CD_UNIDADE").AsString();
  if (vel.vBloquearCompFechada && d.Verifica_Competencia_Fechada(unidade, ds.FieldByName("DATA").AsString())) {
    Mensagem("A competência a qual a data deste lançamento pertence já foi fechada anteriormente.\rVerifique a data!",
             iconeCompetencia);
    throw EAbort();
  }
  if (vel.vValidarLotacao &&
      !d.Validar_Lotacao(unidade, ds.FieldByName("CD_MEDICO").AsString(), ds.FieldByName("CD_ESPEC").AsString()))
    throw EAbort();
  if (!d.Validar_Paciente_Ativo(ds.FieldByName("NMATRICULA").AsString())) throw EAbort();
}

void IdadeDaFicha(TDataSet& ds) {
  TField* idade = ds.FindField("IDADE");
  if (!idade) return;
  TField* nascimento = ds.FindField("DATANASCIMENTO");
  try {
    idade->SetAsInteger(nascimento ? CalculaIdade(ds.FieldByName("DATA").AsString(), nascimento->AsString()) : 0);
  } catch (const std::exception&) {
    idade->SetAsInteger(0);
  }
}

}  // namespace regras_vel

// The order parameter of a new sheet by the municipal setting FLAG_ORDEM_FA: "E"
// per unit, specialty, professional and day, "P" per unit, professional and day;
// empty for any other value (no order is given).
std::string ParametroOrdemAtendimento(const std::string& Flag, const Variant& Unidade, const std::string& Espec,
                                      const std::string& Medico, TDateTime Data) {
  const std::string dia = FormatDateTime("yyyymmdd", Data);
  if (Flag == "E") return SeteDigitos(Unidade) + "-" + ZerosEsquerda(Trim(Espec), 3) + "-" + Medico + "-" + dia;
  if (Flag == "P") return SeteDigitos(Unidade) + "-" + Medico + "-" + dia;
  return {};
}

void TdmVel::LigaRegrasFicha() {
  cdsFicAte.BeforeOpen = [](TDataSet& ds) {
    TClasse_Base::AddFields(ds);
    LigaRegra(ds, "NMATRICULA", &TChange_velantrio::cdsFicAteNMATRICULA_OnChange);
    LigaTexto(ds, "CD_TIPOFICHA", &TChange_principal::Corrige000);
    LigaTexto(ds, "CD_ESPEC", &TChange_principal::Corrige000);
    LigaTexto(ds, "CD_CARATER_ATEND", &TChange_principal::Corrige00);
    LigaRegra(ds, "CD_MEDICO_COMP", &TChange_velantrio::CD_MEDICO_COMP_OnChange);
    LigaRegra(ds, "CD_MEDICO", &TChange_velantrio::CD_MEDICO_UNIDADE_FA_OnChange);
    LigaRegra(ds, "CD_ESPEC", &TChange_velantrio::CD_ESPEC_OnChange);
    LigaRegra(ds, "CD_CONVENIO", &TChange_velantrio::CD_CONVENIO_OnChange);
    LigaRegra(ds, "CD_LEITO", &TChange_velantrio::CD_LEITO_OnChange);
  };

  cdsFicAte.AfterOpen = [this](TDataSet&) {
    if (uMM().US_Adm_Consorcio == "S") {
      vBloquear_Municipio_Fa = "N";
      return;
    }
    TClientDataSet& ua = dm().cdsUA;
    if (!ua.Active() || ua.IsEmpty()) return;
    if (TField* f = ua.FindField("FLG_BLOQUEAR_FICHA_MUNICIPIO"))
      if (!Trim(f->AsString()).empty()) vBloquear_Municipio_Fa = f->AsString();
  };

  cdsFicAte.OnNewRecord = [](TDataSet& ds) { PadroesNovaFicha(ds); };

  cdsFicAte.AfterEdit = [](TDataSet& ds) {
    if (TField* f = ds.FindField("NMATRICULA"); f && !f->IsNull()) TChange_velantrio::CarregaPacienteSessao(*f);
  };

  cdsFicAte.BeforePost = [this](TDataSet& ds) {
    ConfereFicha(*this, ds, 1);
    // A sheet from a booked appointment (Tag 9) keeps the appointment's time.
    if (ds.State() == dsInsert && ds.Tag != 9 && Configuracao("FLAG_ATU_HORA_FA") != "N") {
      TClientDataSet& v = dm().cdsGet_Values;
      v.Close();
      v.SetCommandText("SELECT CURRENT_TIME AS HORA FROM RDB$DATABASE");
      v.Open();
      Variant hora = v.FieldByName("HORA").Value();
      v.Close();
      ds.FieldByName("HORA").SetValue(hora);
    }
    IdadeDaFicha(ds);
  };

  dspFicAte.BeforeUpdateRecord = [this](TDataSetProvider& dsp, TClientDataSet&, TClientDataSet& delta, TUpdateKind kind,
                                        bool&) {
    TFichaatendimento.SetProviderFlags(delta);
    if (kind == ukInsert) {
      const Variant unidade = Atual(delta, "CD_UNIDADE");
      // A number that cannot be had stops the save: no sheet is stored as 0.
      const int nficha = GeraID("FA-" + SeteDigitos(unidade));
      DeixaChave(dsp, nficha);
      delta.FieldByName("NFICHA").SetNewValue(nficha);
      if (!uMM().US_LOGIN.empty()) {
        // Without an order the sheet is still saved; the cause goes to the server log.
        try {
          const Variant data = Atual(delta, "DATA");
          std::string parametro =
              data.IsNull()
                  ? std::string()
                  : ParametroOrdemAtendimento(Configuracao("FLAG_ORDEM_FA"), unidade, Atual(delta, "CD_ESPEC").AsString(),
                                              Atual(delta, "CD_MEDICO").AsString(), data.AsDateTime());
          if (!parametro.empty()) delta.FieldByName("ORDEM_ATENDIMENTO").SetNewValue(GeraOrdemAtendimento(parametro));
        } catch (const std::exception& e) {
          LogServidor("Ordem de atendimento da ficha " + std::to_string(nficha) + " da unidade " + unidade.AsString() +
                      ": " + e.what());
        }
      }
    } else if (kind == ukDelete) {
      // The appointments the sheet realised are open again, consultations and exams alike.
      TParams p;
      p.CreateParam("CD_UNIDADE").SetValue(Atual(delta, "CD_UNIDADE"));
      p.CreateParam("NFICHA").SetValue(Atual(delta, "NFICHA"));
      ExecutaSQLComErro(
          "UPDATE AGENDA SET NFICHA = NULL, FLG_REALIZOU = NULL WHERE CD_UNIDADE = :CD_UNIDADE AND NFICHA = :NFICHA", p);
      ExecutaSQLComErro(
          "UPDATE AGENDASERV SET NFICHA = NULL, FLG_REALIZOU = NULL WHERE CD_UNIDADE = :CD_UNIDADE AND NFICHA = :NFICHA", p);
      // In the same transaction: a failed deletion leaves its follow-up sheets
      // attached and the rows that no dataset of the deletion holds in place.
      ExecutaSQLComErro(
          "UPDATE FICHAATENDIMENTO SET NFICHA_ANTERIOR = NULL WHERE CD_UNIDADE = :CD_UNIDADE AND NFICHA_ANTERIOR = :NFICHA",
          p);
      for (const char* tabela : {"FICHAATENDIMENTO_ESUS", "PROCEDESUS", "CIAPFICHA", "FICHAATENDIMENTO_VACINA",
                                 "FICHAATENDIMENTO_CUSTOMIZADO", "FICHAATENDIMENTO_QUESTIONARIO", "CHAMADAS"})
        if (TabelaExiste(tabela))
          ExecutaSQLComErro(std::string("DELETE FROM ") + tabela + " WHERE CD_UNIDADE = :CD_UNIDADE AND NFICHA = :NFICHA",
                            p);
    }
  };

  // The side effects run in the save's transaction: a failure fails the whole save.
  dspFicAte.AfterUpdateRecord = [this](TDataSetProvider&, TClientDataSet& source, TClientDataSet& delta, TUpdateKind kind) {
    if (kind == ukInsert) {
      const Variant agenda = Atual(delta, "AGENDA"), agendaEx = Atual(delta, "AGENDAEX");
      const char* tabela = !ValorVazio(agenda) ? "AGENDA" : !ValorVazio(agendaEx) ? "AGENDASERV" : nullptr;
      if (tabela) {
        TParams p;
        p.CreateParam("NFICHA").SetValue(Atual(delta, "NFICHA"));
        p.CreateParam("CD_AGENDA").SetValue(!ValorVazio(agenda) ? agenda : agendaEx);
        ExecutaSQLComErro(
            std::string("UPDATE ") + tabela + " SET FLG_REALIZOU = 'S', NFICHA = :NFICHA WHERE CD_AGENDA = :CD_AGENDA", p);
      }
      // The appointment's mark serves the sheet it was set for: later sheets of
      // the session take the server's time again.
      if (source.Tag == 9) {
        TClientDataSet* s = &source;
        if (!AposGravacao([s] { s->Tag = 0; })) s->Tag = 0;
      }
    } else if (kind == ukModify) {
      TField& data = delta.FieldByName("DATA");
      TField& paciente = delta.FieldByName("NMATRICULA");
      auto mudou = [](TField& f) {
        Variant nv = f.NewValue();
        return !nv.IsEmpty() && (nv != f.OldValue() || nv.IsNull() != f.OldValue().IsNull());
      };
      if (mudou(data) || mudou(paciente)) {
        TParams p;
        p.CreateParam("DATA").SetValue(Atual(delta, "DATA"));
        p.CreateParam("NMATRICULA").SetValue(Atual(delta, "NMATRICULA"));
        p.CreateParam("CD_UNIDADE").SetValue(Atual(delta, "CD_UNIDADE"));
        p.CreateParam("NFICHA").SetValue(Atual(delta, "NFICHA"));
        ExecutaSQLComErro(
            "UPDATE PRODUCAO SET DATA = :DATA, NMATRICULA = :NMATRICULA WHERE CD_UNIDADE = :CD_UNIDADE AND NFICHA = :NFICHA",
            p);
      }
    }
    dm().Log(uMM().US_LOGIN, "FICHAATENDIMENTO", delta, kind);
  };
}

}  // namespace vel
