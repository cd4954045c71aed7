// The key rules and audit rows of the module's register providers: each sets its
// table class's flags on the delta, numbers a new row by its rule (always, when 0,
// keep or number, from the parent row of the same save, or the client's key) and
// writes the audit row after the row. The pregnancy, sheet-type, companion and
// schedule providers do a little more.
#include <cstdlib>
#include <string>

#include "data/u_executa_sql.h"
#include "data/u_gera_id.h"
#include "data/u_grava_dados.h"
#include "data/u_classe_turno.h"
#include "data/utf8.h"
#include "frame/u_dm.h"
#include "frame/u_dm_velantrio.h"
#include "frame/u_change_velantrio.h"
#include "frame/u_dm_velantrio_regras.h"
#include "frame/u_mm.h"
#include "model/u_classe_agendatransp.h"
#include "model/u_classe_agendatransp_tipo.h"
#include "model/u_classe_agendatransp_ponto.h"
#include "model/u_classe_transacomp.h"
#include "model/u_classe_veic.h"
#include "model/u_classe_viagem.h"
#include "model/u_classe_viagem_acompanhantes.h"
#include "model/u_classe_viagem_lanctos.h"
#include "model/u_classe_viagem_passageiros.h"
#include "model/u_classe_agravo.h"
#include "model/u_classe_agravo_itens.h"
#include "model/u_classe_auto_custo.h"
#include "model/u_classe_auto_custo_item.h"
#include "model/u_classe_cadesc.h"
#include "model/u_classe_cadfunc.h"
#include "model/u_classe_cadservico.h"
#include "model/u_classe_cadservico_grupo.h"
#include "model/u_classe_arquivos_previne.h"
#include "model/u_classe_cadvacina.h"
#include "model/u_classe_cadvacina_doses.h"
#include "model/u_classe_cadvacina_lote.h"
#include "model/u_classe_coletiva.h"
#include "model/u_classe_coletiva_pacientes.h"
#include "model/u_classe_coletiva_prof.h"
#include "model/u_classe_producao_esus.h"
#include "model/u_classe_visita_esus.h"
#include "model/u_classe_fichaatendimento_apac.h"
#include "model/u_classe_pni_lote.h"
#include "model/u_classe_pni_movimento.h"
#include "model/u_classe_vacina.h"
#include "model/u_classe_cadvacina_grupo.h"
#include "model/u_classe_campo_customizado.h"
#include "model/u_classe_ciapficha.h"
#include "model/u_classe_fichaatendimento_vacina.h"
#include "model/u_classe_cid.h"
#include "model/u_classe_cidficha.h"
#include "model/u_classe_desenho_campo_customizado.h"
#include "model/u_classe_enca_cotas_unidade.h"
#include "model/u_classe_enca_cotas_vaga.h"
#include "model/u_classe_enca_modelo.h"
#include "model/u_classe_enca_modelo_item.h"
#include "model/u_classe_enca_proced_comum.h"
#include "model/u_classe_enca_proced_vagas.h"
#include "model/u_classe_enca_status.h"
#include "model/u_classe_enca_tipo_vaga.h"
#include "model/u_classe_especialidades.h"
#include "model/u_classe_especialidades_consultorio.h"
#include "model/u_classe_especialidades_questionario.h"
#include "model/u_classe_enca_vagas_unidade.h"
#include "model/u_classe_exa_hiperdia.h"
#include "model/u_classe_exames_realizados.h"
#include "model/u_classe_fichaacomp.h"
#include "model/u_classe_leito.h"
#include "model/u_classe_fichaatendimento.h"
#include "model/u_classe_fichaatendimento_cronograma.h"
#include "model/u_classe_fichaatendimento_customizado.h"
#include "model/u_classe_fichaatendimento_evolucao.h"
#include "model/u_classe_fichaatendimento_hiperdia.h"
#include "model/u_classe_med_fa_hiperdia.h"
#include "model/u_classe_exa_fa_hiperdia.h"
#include "model/u_classe_fichaatendimento_orientacao.h"
#include "model/u_classe_med_hiperdia.h"
#include "model/u_classe_odontograma.h"
#include "model/u_classe_odontograma_dente.h"
#include "model/u_classe_orientacao_modelo.h"
#include "model/u_classe_posologia.h"
#include "model/u_classe_procedesus.h"
#include "model/u_classe_procedficha.h"
#include "model/u_classe_raca.h"
#include "model/u_classe_risco.h"
#include "model/u_classe_sintoma.h"
#include "model/u_classe_spn_acompanhamento.h"
#include "model/u_classe_spn_gestacao.h"
#include "model/u_classe_tipo_vaga.h"
#include "model/u_classe_tipoenca.h"
#include "model/u_classe_tipoenca_layout.h"
#include "model/u_classe_tipoficha.h"
#include "model/u_classe_tipoidentidade.h"
#include "model/u_classe_tu_tipo_atendimento.h"
#include "model/u_classe_vacina_campanha.h"
#include "model/u_classe_viagem_tipos_lanctos.h"
#include "model/u_classe_vig_tipo.h"
#include "platform/core/datetime.h"
#include "platform/core/errors.h"

namespace vel {

namespace {

using namespace regras_vel;

enum class TRegraChave {
  Cliente,           // the key comes with the row
  Sempre,            // the next number of the counter, whatever the client sent
  SempreGuarda,      // the same, the key also left for child rows
  QuandoZero,        // the next number only in place of the placeholder 0
  QuandoZeroGuarda,  // the same, a generated key also left for child rows
  ManterOuNumerar,   // as QuandoZero, and the key (kept or generated) left for child rows
  PorUnidade,        // the next number of the unit's counter (prefix + unit in seven digits)
  PorUnidadeGuarda,  // the same, left for children
};

struct TMembro {
  TDataSetProvider* dsp;
  const char* tabela;  // also the audit table name
  const TClasse_Base* classe;
  TRegraChave regra = TRegraChave::Cliente;
  const char* campo = nullptr;      // the numbered key
  const char* contador = nullptr;   // GeraID's counter; the table's name when null
  TDataSetProvider* pai = nullptr;  // the parent whose new key a child row takes
  const char* campoPai = nullptr;   // the foreign key filled from the parent
};

// The placeholder of a key not given yet: 0, or nothing at all.
bool SemChave(const Variant& v) {
  if (v.IsNull()) return true;
  const std::string t = Trim(v.AsString());
  return t.empty() || t == "0";
}

}  // namespace

void TdmVel::DeixaChave(TDataSetProvider& Pai, const Variant& Chave) {
  repasses_[&Pai] = TRepasse{GravacaoEmCurso(), Chave};
  Pai.Tag = Chave.IsNumber() ? Chave.AsInt() : static_cast<int>(std::strtol(Chave.AsString().c_str(), nullptr, 10));
}

Variant TdmVel::ChaveDoPai(const TDataSetProvider& Pai) const {
  auto it = repasses_.find(&Pai);
  const uint64_t gravacao = GravacaoEmCurso();
  if (it == repasses_.end() || gravacao == 0 || it->second.gravacao != gravacao) return Variant::Null();
  return it->second.chave;
}

void TdmVel::LigaMembros() {
  using R = TRegraChave;
  const TMembro membros[] = {
      {&dspCampVac, "VACINA_CAMPANHA", &TVacina_campanha, R::Sempre, "CD_CAMPANHA"},
      {&dspVac, "VACINA", &TVacina, R::Sempre, "CONTROLE"},
      {&dspAgeVac, "VACINA", &TVacina, R::Sempre, "CONTROLE"},
      {&dspVacina, "CADVACINA", &TCadvacina, R::QuandoZero, "CD_VACINA"},
      {&dspVacLote, "CADVACINA_LOTE", &TCadvacina_lote},
      {&dspPniLote, "PNI_LOTE", &TPni_lote},
      {&dspVacMov, "PNI_MOVIMENTO", &TPni_movimento, R::Sempre, "CD_MOVIMENTO"},
      {&dspAPAC, "FICHAATENDIMENTO_APAC", &TFichaatendimento_apac},
      {&dspArqPrev, "ARQUIVOS_PREVINE", &TArquivos_previne},
      {&dspAtvCol, "COLETIVA", &TColetiva, R::PorUnidadeGuarda, "NCOLETIVA", "COLETIVA-"},
      {&dspACPac, "COLETIVA_PACIENTES", &TColetiva_pacientes, R::Cliente, nullptr, nullptr, &dspAtvCol, "NCOLETIVA"},
      {&dspACProf, "COLETIVA_PROF", &TColetiva_prof, R::Cliente, nullptr, nullptr, &dspAtvCol, "NCOLETIVA"},
      {&dspVisTer, "VISITA_ESUS", &TVisita_esus, R::PorUnidade, "NFICHA", "VISITA_ESUS-"},
      {&dspProdESUS, "PRODUCAO_ESUS", &TProducao_esus, R::PorUnidade, "NPRODUCAO", "PRODUCAO_ESUS-"},
      {&dspCIAPFic, "CIAPFICHA", &TCiapficha},
      {&dspFAVac, "FICHAATENDIMENTO_VACINA", &TFichaatendimento_vacina},
      {&dspCID, "CID", &TCid},
      {&dspCIDFic, "CIDFICHA", &TCidficha},
      {&dspFunc, "CADFUNC", &TCadfunc, R::Sempre, "CD_FUNC"},
      {&dspGruServ, "CADSERVICO_GRUPO", &TCadservico_grupo, R::QuandoZero, "CD_GRUPO_SERVICO"},
      {&dspGruVac, "CADVACINA_GRUPO", &TCadvacina_grupo, R::Sempre, "CD_CADVACINA_GRUPO"},
      {&dspProFic, "PROCEDFICHA", &TProcedficha, R::Sempre, "CODIGO"},
      {&dspProcESUS, "PROCEDESUS", &TProcedesus},
      {&dspServico, "CADSERVICO", &TCadservico, R::QuandoZeroGuarda, "CD_SERVICO"},
      {&dspTipAtend, "TU_TIPO_ATENDIMENTO", &TTu_tipo_atendimento},
      {&dspLei, "LEITO", &TLeito},
      {&dspTipEnca, "TIPOENCA", &TTipoenca, R::ManterOuNumerar, "CD_ENCAM"},
      {&dspTipFicha, "TIPOFICHA", &TTipoficha},
      {&dspTipIdent, "TIPOIDENTIDADE", &TTipoidentidade},
      {&dspTipLan, "VIAGEM_TIPOS_LANCTOS", &TViagem_tipos_lanctos, R::Sempre, "CD_VIAGEM_TP_LANCTO"},
      {&dspTipTrans, "AGENDATRANSP_TIPO", &TAgendatransp_tipo, R::Sempre, "CD_AGENDATRANSP_TIPO"},
      {&dspAgeTra, "AGENDATRANSP", &TAgendatransp, R::ManterOuNumerar, "CD_AGENDATRANSP"},
      {&dspTraAco, "TRANSACOMP", &TTransacomp, R::Cliente, nullptr, nullptr, &dspAgeTra, "CD_AGENDATRANSP"},
      {&dspPonTrans, "AGENDATRANSP_PONTO", &TAgendatransp_ponto, R::Sempre, "CD_AGENDATRANSP_PONTO"},
      {&dspVeic, "VEIC", &TVeic},
      {&dspViagem, "VIAGEM", &TViagem, R::QuandoZero, "CD_VIAGEM"},
      {&dspViaPas, "VIAGEM_PASSAGEIROS", &TViagem_passageiros},
      {&dspViaLan, "VIAGEM_LANCTOS", &TViagem_lanctos},
      {&dspPasAco, "VIAGEM_ACOMPANHANTES", &TViagem_acompanhantes},
      {&dspTipVag, "TIPO_VAGA", &TTipo_vaga, R::QuandoZero, "CD_TIPO_VAGA"},
      {&dspTurnos, "TURNO", &TTurno},
      {&dspPosol, "POSOLOGIA", &TPosologia, R::Sempre, "CD_POSOLOGIA"},
      {&dspRaca, "RACA", &TRaca},
      {&dspSintoma, "SINTOMA", &TSintoma, R::Sempre, "CD_SINTOMA"},
      {&dspTri, "FICHAATENDIMENTO", &TFichaatendimento},
      {&dspPos, "FICHAATENDIMENTO", &TFichaatendimento},
      {&dspFAEvo, "FICHAATENDIMENTO_EVOLUCAO", &TFichaatendimento_evolucao},
      {&dspGestacao, "SPN_GESTACAO", &TSpn_gestacao},
      {&dspAcomp, "SPN_ACOMPANHAMENTO", &TSpn_acompanhamento},
      {&dspFicAco, "FICHAACOMP", &TFichaacomp, R::Cliente, nullptr, nullptr, &dspFicAte, "NFICHA"},
      // A tooth row saved with a new odontogram takes its key from the same save.
      {&dspOdontograma, "ODONTOGRAMA", &TOdontograma, R::QuandoZeroGuarda, "CD_ODONTOGRAMA"},
      {&dspCarDen, "ODONTOGRAMA_DENTE", &TOdontograma_dente, R::Cliente, nullptr, nullptr, &dspOdontograma,
       "CD_ODONTOGRAMA"},
      {&dspDose, "CADVACINA_DOSES", &TCadvacina_doses},
      {&dspHdExa, "EXA_HIPERDIA", &TExa_hiperdia},
      {&dspHdMed, "MED_HIPERDIA", &TMed_hiperdia},
      {&dspHiperdia, "FICHAATENDIMENTO_HIPERDIA", &TFichaatendimento_hiperdia},
      {&dspMedHD, "MED_FA_HIPERDIA", &TMed_fa_hiperdia},
      {&dspExaHD, "EXA_FA_HIPERDIA", &TExa_fa_hiperdia},
      {&dspAgravo, "AGRAVO", &TAgravo, R::QuandoZeroGuarda, "CD_AGRAVO"},
      {&dspItAgravo, "AGRAVO_ITENS", &TAgravo_itens, R::Cliente, nullptr, nullptr, &dspAgravo, "CD_AGRAVO"},
      {&dspMEnc, "ENCA_MODELO", &TEnca_modelo, R::QuandoZeroGuarda, "CD_ENCA_MODELO"},
      {&dspItMEnc, "ENCA_MODELO_ITEM", &TEnca_modelo_item, R::Cliente, nullptr, nullptr, &dspMEnc, "CD_ENCA_MODELO"},
      {&dspTipLay, "TIPOENCA_LAYOUT", &TTipoenca_layout, R::Cliente, nullptr, nullptr, &dspTipEnca, "CD_ENCAM"},
      {&dspPComum, "ENCA_PROCED_COMUM", &TEnca_proced_comum, R::Sempre, "ID_COMUM"},
      {&dspEncSta, "ENCA_STATUS", &TEnca_status, R::ManterOuNumerar, "ID_ENCA_STATUS"},
      {&dspEncTipVag, "ENCA_TIPO_VAGA", &TEnca_tipo_vaga, R::ManterOuNumerar, "CD_ENCA_TIPO_VAGA"},
      {&dspEncVag, "ENCA_PROCED_VAGAS", &TEnca_proced_vagas},
      {&dspEspCons, "ESPECIALIDADES_CONSULTORIO", &TEspecialidades_consultorio},
      {&dspEspec, "ESPECIALIDADES", &TEspecialidades},
      {&dspEspQuest, "ESPECIALIDADES_QUESTIONARIO", &TEspecialidades_questionario},
      {&dspTipVig, "VIG_TIPO", &TVig_tipo},
      {&dspEncCotUni, "ENCA_COTAS_UNIDADE", &TEnca_cotas_unidade},
      {&dspEncCotVag, "ENCA_COTAS_VAGA", &TEnca_cotas_vaga},
      {&dspVagUni, "ENCA_VAGAS_UNIDADE", &TEnca_vagas_unidade},
      {&dspCampo, "CAMPO_CUSTOMIZADO", &TCampo_customizado, R::Sempre, "ID_CAMPO"},
      {&dspDesenho, "DESENHO_CAMPO_CUSTOMIZADO", &TDesenho_campo_customizado},
      {&dspFACus, "FICHAATENDIMENTO_CUSTOMIZADO", &TFichaatendimento_customizado},
      {&dspAC, "AUTO_CUSTO", &TAuto_custo, R::SempreGuarda, "ID_AUTO_CUSTO"},
      {&dspACIt, "AUTO_CUSTO_ITEM", &TAuto_custo_item, R::Cliente, nullptr, nullptr, &dspAC, "ID_AUTO_CUSTO"},
      {&dspFAOri, "FICHAATENDIMENTO_ORIENTACAO", &TFichaatendimento_Orientacao, R::QuandoZero, "CD_ORIENTACAO",
       "ORIENTACAO_FA"},
      {&dspOrientMod, "ORIENTACAO_MODELO", &TOrientacao_modelo, R::Sempre, "CD_MODELO"},
      {&dspExaRea, "EXAMES_REALIZADOS", &TExames_realizados, R::QuandoZeroGuarda, "ID"},
      {&dspRisco, "RISCO", &TRisco, R::Sempre, "CD_RISCO"},
      {&dspExaRes, "EXAMES_REALIZADOS_RESULTADOS", &TExames_realizados_resultados, R::Cliente, nullptr, nullptr, &dspExaRea,
       "ID"},
      {&dspEscola, "CADESC", &TCadesc, R::QuandoZero, "CD_ESCOLA"},
      {&dspPreCro, "FICHAATENDIMENTO_CRONOGRAMA", &TFichaatendimento_cronograma, R::Sempre, "ID_CRONOGRAMA", "PRESCRICAO",
       &dspFAPre, "ID_PRESCRICAO"},
  };
  for (const TMembro& m : membros) {
    m.dsp->BeforeUpdateRecord = [this, m](TDataSetProvider& dsp, TClientDataSet&, TClientDataSet& delta, TUpdateKind kind,
                                          bool&) {
      m.classe->SetProviderFlags(delta);
      if (kind != ukInsert) return;
      // The parent's new key, only from the parent row of this same save.
      if (m.pai && SemChave(Atual(delta, m.campoPai))) {
        Variant chave = ChaveDoPai(*m.pai);
        if (chave.IsNull())
          throw EDatabaseError(std::string("Registro de ") + m.tabela + " sem o registro principal (" + m.campoPai +
                               " não informado)!");
        delta.FieldByName(m.campoPai).SetNewValue(chave);
      }
      if (m.regra == R::Cliente) return;
      TField& chave = delta.FieldByName(m.campo);
      const bool gera = m.regra == R::Sempre || m.regra == R::SempreGuarda || SemChave(Atual(delta, m.campo));
      if (m.regra == R::PorUnidade || m.regra == R::PorUnidadeGuarda)
        chave.SetNewValue(GeraID(std::string(m.contador) + SeteDigitos(Atual(delta, "CD_UNIDADE"))));
      else if (gera) chave.SetNewValue(GeraID(m.contador ? m.contador : m.tabela));
      if (m.regra == R::ManterOuNumerar || m.regra == R::SempreGuarda || m.regra == R::PorUnidadeGuarda ||
          (m.regra == R::QuandoZeroGuarda && gera))
        DeixaChave(dsp, Atual(delta, m.campo));
    };
    m.dsp->AfterUpdateRecord = [m](TDataSetProvider&, TClientDataSet&, TClientDataSet& delta, TUpdateKind kind) {
      dm().Log(uMM().US_LOGIN, m.tabela, delta, kind);
    };
  }

  // A new activity belongs to the working unit and waits for its number.
  cdsAtvCol.AfterOpen = [](TDataSet& ds) {
    TColetiva.SetFieldsProperties(ds);
    LigaRegra(ds, "CD_MEDICO", &TChange_velantrio::CD_MEDICO_UNIDADE_OnChange);
    LigaRegra(ds, "CD_CBO", &TChange_velantrio::CD_CBO_OnChange);
  };
  cdsAtvCol.BeforeOpen = [](TDataSet& ds) { TClasse_Base::AddFields(ds); };
  cdsAtvCol.OnNewRecord = [](TDataSet& ds) {
    TClientDataSet& ua = dm().cdsUA;
    if (ua.Active() && !ua.IsEmpty()) ds.FieldByName("CD_UNIDADE").SetValue(ua.FieldByName("CD_UNIDADE").Value());
    ds.FieldByName("NCOLETIVA").SetAsInteger(0);
  };

  // A new visit: the working unit, today, now, outcome "Visita Realizada".
  cdsVisTer.BeforeOpen = [](TDataSet& ds) { TClasse_Base::AddFields(ds); };
  cdsVisTer.AfterOpen = [](TDataSet& ds) {
    TVisita_esus.SetFieldsProperties(ds);
    LigaRegra(ds, "CD_MEDICO", &TChange_velantrio::CD_MEDICO_UNIDADE_OnChange);
    LigaRegra(ds, "CD_ESPEC", &TChange_velantrio::CD_ESPEC_OnChange);
  };
  cdsVisTer.OnNewRecord = [](TDataSet& ds) {
    TClientDataSet& ua = dm().cdsUA;
    if (ua.Active() && !ua.IsEmpty()) ds.FieldByName("CD_UNIDADE").SetValue(ua.FieldByName("CD_UNIDADE").Value());
    ds.FieldByName("NFICHA").SetAsInteger(0);
    ds.FieldByName("DATA").SetValue(Variant::FromDate(Date()));
    ds.FieldByName("HORA").SetValue(Variant::FromTime(Time()));
    ds.FieldByName("FLG_DESFECHO").SetAsString("1");
  };
  // A new sheet: the working unit, today and the user's professional.
  cdsProdESUS.BeforeOpen = [](TDataSet& ds) { TClasse_Base::AddFields(ds); };
  cdsProdESUS.AfterOpen = [](TDataSet& ds) {
    TProducao_esus.SetFieldsProperties(ds);
    LigaRegra(ds, "CD_MEDICO", &TChange_velantrio::CD_MEDICO_SIMPLES_OnChange);
    LigaRegra(ds, "CD_ESPEC", &TChange_velantrio::CD_ESPEC_OnChange);
  };
  cdsProdESUS.OnNewRecord = [](TDataSet& ds) {
    TClientDataSet& ua = dm().cdsUA;
    if (ua.Active() && !ua.IsEmpty()) ds.FieldByName("CD_UNIDADE").SetValue(ua.FieldByName("CD_UNIDADE").Value());
    ds.FieldByName("NPRODUCAO").SetAsInteger(0);
    ds.FieldByName("DATA").SetValue(Variant::FromDate(Date()));
    const std::string medico = Trim(uMM().Us_Usuario_medico);
    if (!medico.empty()) ds.FieldByName("CD_MEDICO").SetAsString(medico);
  };

  // New statuses and vacancy types carry 0: numbered unless the user typed a code.
  cdsEncSta.OnNewRecord = [](TDataSet& ds) { ds.FieldByName("ID_ENCA_STATUS").SetAsInteger(0); };
  cdsEncTipVag.OnNewRecord = [](TDataSet& ds) { ds.FieldByName("CD_ENCA_TIPO_VAGA").SetAsString("0"); };

  // A new specialty may see its own sheets in the consulting room. The row may
  // already be there: that does not fail the save (the statement alone is undone).
  auto especialidade = dspEspec.AfterUpdateRecord;
  dspEspec.AfterUpdateRecord = [especialidade](TDataSetProvider& dsp, TClientDataSet& source, TClientDataSet& delta,
                                               TUpdateKind kind) {
    if (kind == ukInsert) {
      TParams p;
      p.CreateParam("CD_ESPEC").SetValue(Atual(delta, "CD_ESPEC"));
      ExecutaSQL("INSERT INTO ESPECIALIDADES_CONSULTORIO (CD_ESPEC, CD_ESPEC_PERMITIDA) VALUES (:CD_ESPEC, :CD_ESPEC)", p);
    }
    especialidade(dsp, source, delta, kind);
  };

  // Companions: a key that is empty, 0 or negative (the screen's temporary -1, -2 ...)
  // takes the next number of FICHAACOMP.
  auto companheiros = dspFicAco.BeforeUpdateRecord;
  dspFicAco.BeforeUpdateRecord = [companheiros](TDataSetProvider& dsp, TClientDataSet& source, TClientDataSet& delta,
                                                TUpdateKind kind, bool& applied) {
    companheiros(dsp, source, delta, kind, applied);
    if (kind != ukInsert) return;
    Variant k = Atual(delta, "CD_FICHAACOMP");
    if (SemChave(k) || k.AsInt64() <= 0) delta.FieldByName("CD_FICHAACOMP").SetNewValue(GeraID("FICHAACOMP"));
  };

  // Pregnancies: the number is the prefix the row came with (municipality and
  // year) followed by the sequence. A next number asked for by the register moves
  // the sequence forward in this same save, never back.
  auto gestacao = dspGestacao.BeforeUpdateRecord;
  dspGestacao.BeforeUpdateRecord = [this, gestacao](TDataSetProvider& dsp, TClientDataSet& source, TClientDataSet& delta,
                                                    TUpdateKind kind, bool& applied) {
    gestacao(dsp, source, delta, kind, applied);
    if (kind != ukInsert) return;
    Variant prefixo = Atual(delta, "CD_GESTACAO");
    std::string p = prefixo.IsNull() ? std::string() : Trim(prefixo.AsString());
    if (p == "0") p.clear();
    int numero = GeraID("SPN_GESTACAO");
    if (ProximaGestacao > numero) {
      TParams q;
      q.CreateParam("ID").SetAsInteger(ProximaGestacao);
      ExecutaSQLComErro("UPDATE PK SET ID = :ID WHERE TABELA = 'SPN_GESTACAO'", q);
      numero = ProximaGestacao;
    }
    delta.FieldByName("CD_GESTACAO").SetNewValue(p + std::to_string(numero));
  };
  // The patient's pregnancy mark, in the save: "T" exactly while she has an active
  // pregnancy, whichever of her pregnancies was changed or deleted.
  dspGestacao.AfterUpdateRecord = [](TDataSetProvider&, TClientDataSet&, TClientDataSet& delta, TUpdateKind kind) {
    auto marca = [](const Variant& paciente) {
      if (paciente.IsNull() || Trim(paciente.AsString()).empty()) return;
      TParams p;
      p.CreateParam("NMATRICULA").SetValue(paciente);
      ExecutaSQLComErro(
          "UPDATE CADSOCIAL SET GESTANTE = CASE WHEN EXISTS (SELECT 1 FROM SPN_GESTACAO G WHERE G.NMATRICULA = "
          ":NMATRICULA AND G.FLG_SITUACAO = 'A') THEN 'T' ELSE 'F' END WHERE NMATRICULA = :NMATRICULA",
          p);
    };
    const Variant atual = Atual(delta, "NMATRICULA");
    marca(atual);
    // A pregnancy moved to another patient: the one it left follows hers too.
    if (kind == ukModify) {
      const Variant antigo = delta.FieldByName("NMATRICULA").OldValue();
      if (!antigo.IsNull() && (atual.IsNull() || antigo.AsString() != atual.AsString())) marca(antigo);
    }
    dm().Log(uMM().US_LOGIN, "SPN_GESTACAO", delta, kind);
  };

  // Sheet types: the layouts of the blank and the filled sheet are named after the code.
  auto tipo = dspTipFicha.BeforeUpdateRecord;
  dspTipFicha.BeforeUpdateRecord = [tipo](TDataSetProvider& dsp, TClientDataSet& source, TClientDataSet& delta,
                                          TUpdateKind kind, bool& applied) {
    tipo(dsp, source, delta, kind, applied);
    if (kind != ukInsert) return;
    const std::string cd = Atual(delta, "CD_TIPOFICHA").AsString();
    delta.FieldByName("ORIGEM_COMUM").SetNewValue("F" + cd);
    delta.FieldByName("ORIGEM_PREENCHIDA").SetNewValue("F" + cd + "P");
  };
}

}  // namespace vel
