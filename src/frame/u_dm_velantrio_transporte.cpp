// The transport datasets of TdmVel: the booking's rules when it opens and posts, the
// numbering of its companions, new vehicles, the boarding points and the trips (their
// calculated kilometres and hours, a new trip's defaults, the booking a removed
// passenger frees). The providers' flags, key rules and audit rows are in the
// members' table (u_dm_velantrio_membros.cpp).
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "data/u_classe_base.h"
#include "data/u_executa_sql.h"
#include "data/u_gera_id.h"
#include "data/u_sessao_dados.h"
#include "data/utf8.h"
#include "frame/u_change_principal.h"
#include "frame/u_change_velantrio.h"
#include "frame/u_dm.h"
#include "frame/u_dm_velantrio.h"
#include "frame/u_dm_velantrio_regras.h"
#include "frame/u_mm.h"
#include "model/u_classe_agendatransp_ponto.h"
#include "model/u_classe_viagem.h"
#include "platform/core/datetime.h"
#include "platform/core/errors.h"
#include "platform/core/variant.h"
#include "platform/db/query.h"

namespace vel {

using regras_vel::Atual;
using regras_vel::LigaRegra;
using regras_vel::LigaTexto;

namespace {

int64_t Inteiro(const Variant& v) {
  if (v.IsNull()) return 0;
  if (v.IsNumber()) return v.AsInt64();
  int64_t n = 0;
  return TryStrToInt64(Trim(v.AsString()), n) ? n : 0;
}

bool Vazio(const Variant& v) { return v.IsNull() || Trim(v.AsString()).empty(); }

}  // namespace

int KmRodadoViagem(const Variant& KmSaida, const Variant& KmChegada) {
  const int64_t km = Inteiro(KmChegada) - Inteiro(KmSaida);
  return km < 0 ? 0 : static_cast<int>(km);
}

std::string HorasViajadasViagem(const Variant& DtSaida, const Variant& HrSaida, const Variant& DtChegada,
                                const Variant& HrChegada) {
  if (Vazio(DtSaida) || Vazio(HrSaida) || Vazio(DtChegada) || Vazio(HrChegada)) return {};
  const TDateTime saida = DateOf(DtSaida.AsDateTime()) + TimeOf(HrSaida.AsDateTime());
  const TDateTime chegada = DateOf(DtChegada.AsDateTime()) + TimeOf(HrChegada.AsDateTime());
  // Whole minutes, whichever comes first (a millisecond's rounding is no minute less).
  const long long minutos = static_cast<long long>(std::floor(std::fabs(chegada - saida) * 1440.0 + 1e-6));
  char texto[32];
  std::snprintf(texto, sizeof texto, "%02lld:%02lld", minutos / 60, minutos % 60);
  return texto;
}

void TdmVel::LigaTransporte() {
  cdsAgeTra.BeforeOpen = [](TDataSet& ds) {
    TClasse_Base::AddFields(ds);
    LigaRegra(ds, "CD_VEICULO", &TChange_velantrio::CD_VEICULO_OnChange);
    LigaRegra(ds, "CD_FUNC", &TChange_velantrio::CD_FUNC_OnChange);
    LigaRegra(ds, "DESTINO", &TChange_velantrio::CONT_OnChange);
    LigaRegra(ds, "CD_MUNICIPIO", &TChange_velantrio::CD_MUNICIPIO_OnChange);
    LigaRegra(ds, "CD_ESPEC", &TChange_velantrio::CD_ESPEC_OnChange);
    LigaRegra(ds, "CD_AGENDATRANSP_TIPO", &TChange_velantrio::CD_AGENDATRANSP_TIPO_OnChange);
    LigaTexto(ds, "FONE", &TChange_principal::CorrigeTELEFONE);
  };
  // An inactive or deceased patient is not booked (the check told the user).
  cdsAgeTra.BeforePost = [](TDataSet& ds) {
    if (!dm().Validar_Paciente_Ativo(ds.FieldByName("NMATRICULA").AsString())) throw EAbort();
  };

  // A companion keeps a number above zero (1, 2, 3 ... of replicated bookings); an
  // empty or temporary one (-1, -2 ...) takes the next of TRANSACOMP. The booking's
  // key comes from the member rule (the booking inserted in the same save).
  auto companheiro = dspTraAco.BeforeUpdateRecord;
  dspTraAco.BeforeUpdateRecord = [companheiro](TDataSetProvider& dsp, TClientDataSet& source, TClientDataSet& delta,
                                               TUpdateKind kind, bool& applied) {
    companheiro(dsp, source, delta, kind, applied);
    if (kind != ukInsert) return;
    const Variant n = Atual(delta, "CD_TRANSACOMP");
    int64_t numero = 0;
    if (n.IsNull() || !TryStrToInt64(Trim(n.AsString()), numero) || numero <= 0)
      delta.FieldByName("CD_TRANSACOMP").SetNewValue(GeraID("TRANSACOMP"));
  };

  cdsVeic.OnNewRecord = [](TDataSet& ds) { ds.FieldByName("FLG_ATIVO").SetAsString("S"); };

  cdsPonTrans.BeforeOpen = [](TDataSet& ds) {
    TClasse_Base::AddFields(ds);
    TAgendatransp_ponto.SetFieldsProperties(ds);
    LigaRegra(ds, "CD_MUNICIPIO", &TChange_velantrio::CD_MUNICIPIO_OnChange);
  };
  cdsPonTrans.OnNewRecord = [](TDataSet& ds) { ds.FieldByName("CD_AGENDATRANSP_PONTO").SetAsInteger(0); };

  cdsFunc.BeforeOpen = [](TDataSet& ds) { TClasse_Base::AddFields(ds); };

  cdsViagem.BeforeOpen = [](TDataSet& ds) {
    TClasse_Base::AddFields(ds);
    TViagem.SetFieldsProperties(ds);
    TClasse_Base::AddFieldsCalculated(ds, "KM_RODADO", ftInteger, 0);
    TClasse_Base::AddFieldsCalculated(ds, "HORAS_VIAJADAS", ftString, 10);
    LigaRegra(ds, "CD_VEICULO", &TChange_velantrio::CD_VEICULO_OnChange);
    LigaRegra(ds, "CD_MOTORISTA", &TChange_velantrio::CD_FUNC_OnChange);
  };
  cdsViagem.OnCalcFields = [](TDataSet& ds) {
    auto v = [&ds](const char* campo) { return ds.FieldByName(campo).Value(); };
    ds.FieldByName("KM_RODADO").SetAsInteger(KmRodadoViagem(v("KM_SAIDA"), v("KM_CHEGADA")));
    const std::string horas = HorasViajadasViagem(v("DT_SAIDA"), v("HR_SAIDA"), v("DT_CHEGADA"), v("HR_CHEGADA"));
    if (horas.empty()) ds.FieldByName("HORAS_VIAJADAS").Clear();
    else ds.FieldByName("HORAS_VIAJADAS").SetAsString(horas);
  };
  cdsViagem.OnNewRecord = [](TDataSet& ds) {
    ds.FieldByName("CD_VIAGEM").SetAsInteger(0);
    TClientDataSet& ua = dm().cdsUA;
    if (ua.Active() && !ua.IsEmpty()) ds.FieldByName("CD_UNIDADE").SetValue(ua.FieldByName("CD_UNIDADE").Value());
    const TDateTime agora = Now();
    ds.FieldByName("DT_CADASTRO").SetValue(Variant::FromDate(DateOf(agora)));
    ds.FieldByName("DT_SAIDA").SetValue(Variant::FromDate(DateOf(agora)));
    ds.FieldByName("HR_SAIDA").SetValue(Variant::FromTime(TimeOf(agora)));
    if (!Trim(uMM().US_CODIGO).empty()) ds.FieldByName("CD_USUARIO").SetAsString(Trim(uMM().US_CODIGO));
  };

  // A trip removed takes its companions along and frees the bookings still pointing
  // at it, in the same save. Its production rows go before it through the production
  // provider (with their audit rows): one still there refuses the delete.
  auto viagem = dspViagem.AfterUpdateRecord;
  dspViagem.AfterUpdateRecord = [viagem](TDataSetProvider& dsp, TClientDataSet& source, TClientDataSet& delta,
                                         TUpdateKind kind) {
    viagem(dsp, source, delta, kind);
    if (kind != ukDelete) return;
    const Variant chave = delta.FieldByName("CD_VIAGEM").OldValue();
    if (Vazio(chave)) return;
    TParams p;
    p.CreateParam("CD_VIAGEM").SetAsInteger(static_cast<int>(Inteiro(chave)));
    {
      TSQLQuery q{nullptr, "qProducaoViagem"};
      q.SQLConnection = &SessaoDados().ConexaoBanco();
      q.SetSQL("SELECT COUNT(*) AS N FROM PRODUCAO WHERE CD_VIAGEM = :CD_VIAGEM");
      q.ParamByName("CD_VIAGEM").SetValue(p.ParamByName("CD_VIAGEM").Value);
      q.Open();
      const int restantes = q.FieldByName("N").AsInteger();
      q.Close();
      if (restantes > 0)
        throw Exception("A viagem nº " + std::to_string(Inteiro(chave)) +
                        " possui produção faturada: exclua a produção da viagem antes de excluí-la!");
    }
    ExecutaSQLComErro("DELETE FROM VIAGEM_ACOMPANHANTES WHERE CD_VIAGEM = :CD_VIAGEM", p);
    ExecutaSQLComErro("UPDATE AGENDATRANSP SET CD_VIAGEM = NULL WHERE CD_VIAGEM = :CD_VIAGEM", p);
  };

  // A booking removed takes its companions along, in the same save.
  auto reserva = dspAgeTra.AfterUpdateRecord;
  dspAgeTra.AfterUpdateRecord = [reserva](TDataSetProvider& dsp, TClientDataSet& source, TClientDataSet& delta,
                                          TUpdateKind kind) {
    reserva(dsp, source, delta, kind);
    if (kind != ukDelete) return;
    const Variant chave = delta.FieldByName("CD_AGENDATRANSP").OldValue();
    if (Vazio(chave)) return;
    TParams p;
    p.CreateParam("CD_AGENDATRANSP").SetAsInteger(static_cast<int>(Inteiro(chave)));
    ExecutaSQLComErro("DELETE FROM TRANSACOMP WHERE CD_AGENDATRANSP = :CD_AGENDATRANSP", p);
  };

  // A passenger taken from a booking frees it when removed, in the same save: its
  // failure fails the save.
  auto passageiro = dspViaPas.AfterUpdateRecord;
  dspViaPas.AfterUpdateRecord = [passageiro](TDataSetProvider& dsp, TClientDataSet& source, TClientDataSet& delta,
                                             TUpdateKind kind) {
    passageiro(dsp, source, delta, kind);
    if (kind != ukDelete) return;
    const Variant reserva = delta.FieldByName("CD_AGENDATRANSP").OldValue();
    if (Vazio(reserva)) return;
    TParams p;
    p.CreateParam("CD_AGENDATRANSP").SetAsInteger(static_cast<int>(Inteiro(reserva)));
    ExecutaSQLComErro("UPDATE AGENDATRANSP SET CD_VIAGEM = NULL WHERE CD_AGENDATRANSP = :CD_AGENDATRANSP", p);
  };
}

}  // namespace vel
