// The triage and post-consultation views of the encounter sheet (cdsTri, cdsPos):
// the detailed age, age band and body-mass class of each row, their field rules,
// the triage mark and the required triage fields; and the medication schedule
// dataset cdsPreCro.
#include <set>
#include <string>

#include "data/u_classe_base.h"
#include "data/utf8.h"
#include "data/u_corrige_texto.h"
#include "data/u_funcoes_data.h"
#include "data/u_mensagens.h"
#include "frame/u_change_principal.h"
#include "frame/u_change_velantrio.h"
#include "frame/u_dm.h"
#include "frame/u_dm_velantrio.h"
#include "frame/u_dm_velantrio_regras.h"
#include "model/u_classe_fichaatendimento_cronograma.h"
#include "platform/core/errors.h"
#include "platform/text/format.h"

namespace vel {

namespace {

using namespace regras_vel;

// Runs from the BeforeOpen of both views, so each open sets up fields and rules again. `triagem`
// picks the weight and height handlers; the post-consultation view also binds rules to CD_MEDICO
// and CD_MEDICO_POS.
void AbreVisao(TDataSet& ds, bool triagem) {
  TClasse_Base::AddFields(ds);
  // CalculaVisao fills these three by name for each row, so they have to exist in both views.
  TClasse_Base::AddFieldsCalculated(ds, "IDADE2", ftString, 20);
  TClasse_Base::AddFieldsCalculated(ds, "FAIXAETARIA", ftString, 2);
  TClasse_Base::AddFieldsCalculated(ds, "MSG_IMC", ftString, 20);
  if (triagem) {
    LigaRegra(ds, "PESO", &TChange_velantrio::CalculaIMC_ONCHAGE);
    LigaRegra(ds, "ESTATURA", &TChange_velantrio::CalculaIMC_ONCHAGE);
  } else {
    LigaTexto(ds, "PESO", &TChange_principal::CalculaIMC);
    LigaTexto(ds, "ESTATURA", &TChange_principal::CalculaIMC);
    LigaRegra(ds, "CD_MEDICO", &TChange_velantrio::CD_MEDICO_GENERICO_OnChange);
    LigaRegra(ds, "CD_MEDICO_POS", &TChange_velantrio::CD_MEDICO_POS_OnChange);
  }
  LigaRegra(ds, "IMC", &TChange_velantrio::IMC_OnChange);
  LigaTexto(ds, "CD_SIA_S", &TChange_principal::SetMaiusculo);
  LigaRegra(ds, "CD_SIA_S", &TChange_velantrio::CD_SIA_S_OnChange);
  LigaRegra(ds, "CD_MEDICO_TRIAGEM", &TChange_velantrio::CD_MEDICO_TRIAGEM_OnChange);
  LigaRegra(ds, "CD_ESPEC_TRIAGEM", &TChange_velantrio::CD_ESPEC_TRIAGEM_OnChange);
}

// Identifies a sheet as unit/number, so unit 3 with sheet 120 gives "3/120". A missing field
// leaves its part empty instead of raising an error.
std::string ChaveFichaVelantrioTriagem(TDataSet& ds) {
  TField* u = ds.FindField("CD_UNIDADE");
  TField* n = ds.FindField("NFICHA");
  return (u ? u->AsString() : std::string()) + "/" + (n ? n->AsString() : std::string());
}

// The calculated fields of a row. A birth date or date that does not read is told
// once per sheet loaded, and the row shows what was computed before.
void CalculaVisao(TdmVel& vel, TDataSet& ds, std::set<std::string>& avisadas, const char* aviso) {
  if (TField* imc = ds.FindField("IMC"); imc && !imc->IsNull()) {
    TField& msg = ds.FieldByName("MSG_IMC");
    // A class text already present is kept; only an empty one is worked out from the IMC.
    if (msg.IsNull()) {
      try {
        msg.SetAsString(ClassificaIMC(imc->AsFloat()));
      } catch (const std::exception&) {
      }
    }
  }
  TField* data = ds.FindField("DATA");
  TField* nascimento = ds.FindField("DATANASCIMENTO");
  // Without both dates the age fields stay untouched and no warning is given.
  if (!data || !nascimento || data->IsNull() || nascimento->IsNull()) return;
  try {
    TField* idade = ds.FindField("IDADE");
    // The age stored in the row wins; the dates are used only when IDADE is missing or null.
    int anos = idade && !idade->IsNull() ? idade->AsInteger() : CalculaIdade(data->AsString(), nascimento->AsString());
    // The band is set before the detailed age, so with a stored age the row still gets its band
    // when the dates then fail to read.
    ds.FieldByName("FAIXAETARIA").SetAsString(vel.FaixaEtaria(anos));
    ds.FieldByName("IDADE2").SetAsString(IdadeDetalhada(data->AsString(), nascimento->AsString()));
  } catch (const std::exception&) {
    // insert reports true only for a key not yet in the set, which keeps the message from
    // repeating each time the row is recalculated.
    if (avisadas.insert(ChaveFichaVelantrioTriagem(ds)).second) Mensagem(aviso, 2);
  }
}

}  // namespace

// Returns the code of the age band holding the age, or an empty string when none does. The table
// is read on the first call and later calls search faixas_.
std::string TdmVel::FaixaEtaria(int Idade) {
  if (!faixasLidas_) {
    TClientDataSet& g = dm().cdsGet_Values;
    // cdsGet_Values is shared through dm(), so whatever result it held is lost here.
    g.Close();
    g.SetCommandText("SELECT CD_FXETA, DE, ATE FROM FAIXAET WHERE DE IS NOT NULL AND ATE IS NOT NULL ORDER BY DE");
    g.Open();
    faixas_.clear();
    for (g.First(); !g.Eof(); g.Next())
      faixas_.push_back(
          {g.FieldByName("DE").AsInteger(), g.FieldByName("ATE").AsInteger(), g.FieldByName("CD_FXETA").AsString()});
    g.Close();
    // Set only after the whole read succeeded, so a failed query is tried again on the next call.
    faixasLidas_ = true;
  }
  // The upper limit is exclusive: with bands 0 to 1 and 1 to 5, age 1 falls in the second. If
  // bands overlap, the one with the lowest DE wins.
  for (const TFaixa& f : faixas_)
    if (f.de <= Idade && Idade < f.ate) return f.codigo;
  return {};
}

void TdmVel::LigaRegrasTriagem() {
  cdsTri.BeforeOpen = [this](TDataSet& ds) {
    // Emptying the set on open lets a sheet that is still wrong be reported again after a reload.
    avisadasTri_.clear();
    AbreVisao(ds, true);
  };
  cdsPos.BeforeOpen = [this](TDataSet& ds) {
    avisadasPos_.clear();
    AbreVisao(ds, false);
  };
  cdsTri.OnCalcFields = [this](TDataSet& ds) {
    CalculaVisao(*this, ds, avisadasTri_, "Paciente com data de nascimento errada! Corrija antes de lançar a Triagem.");
  };
  cdsPos.OnCalcFields = [this](TDataSet& ds) {
    CalculaVisao(*this, ds, avisadasPos_,
                 "Paciente com data de nascimento errada! Corrija antes de realizar a Pós Consulta.");
  };
  // Any change saved through the triage view records the sheet as triaged.
  cdsTri.AfterEdit = [](TDataSet& ds) {
    if (TField* f = ds.FindField("FLG_TRIAGEM")) f->SetAsString("S");
  };
  cdsTri.BeforePost = [this](TDataSet& ds) {
    // The required fields are checked only while Tag is 0; any other value lets the row post
    // unchecked. EAbort stops the post.
    if (cdsTri.Tag == 0 && !dm().CamposObrigatorios("TRIAGEM", static_cast<TClientDataSet&>(ds))) throw EAbort();
  };

  cdsPreCro.BeforeOpen = [](TDataSet& ds) {
    TClasse_Base::AddFields(ds);
    TFichaatendimento_cronograma.SetFieldsProperties(ds);
    LigaRegra(ds, "CADPRO", &TChange_velantrio::CADPRO_POnChange);
    // CD_MEDICO_OK and CD_MEDICO_SUSP share one rule, so a change to it affects both.
    LigaRegra(ds, "CD_MEDICO_OK", &TChange_velantrio::CD_MEDICO_PRESCRICAO_OnChange);
    LigaRegra(ds, "CD_MEDICO_SUSP", &TChange_velantrio::CD_MEDICO_PRESCRICAO_OnChange);
    LigaRegra(ds, "CD_APLICACAO", &TChange_velantrio::CD_APLICACAO_OnChange);
  };
}

}  // namespace vel
