// TChange_velantrio: the field rules of this module's own datasets. A code typed
// into a field is checked against its register at once: the descriptive fields of
// the record are filled, or the code is emptied with the rule's message. Most rules
// are one lookup (their row in Regras()); the others check the professional, the
// patient, the referral type, the prescription item, the trip expense and the body
// measurements.
//
// Class procedures only, assigned by the owner of a dataset in its BeforeOpen or
// AfterOpen: `cds.FieldByName("CD_CID").OnChange = TChange_velantrio::CD_CID_OnChange;`.
// The rules reach the session data module (dm) and the module's data module (dmVel)
// datasets by name, so a subsystem adds its datasets (cdsEnf, cdsEnc, cdsRec ...)
// without this file knowing their owners.
#pragma once

#include <functional>
#include <span>
#include <string>
#include <string_view>

#include "data/u_valida_campo.h"
#include "frame/u_change_principal.h"

namespace vel {

class TDataSet;
class TField;

class TChange_velantrio {
 public:
  TChange_velantrio() = delete;

  static std::span<const TRegraLookup> Regras();
  static TRegraCampo Regra(std::string_view nome);

  // The warning of a referral type whose validity has not run out yet: the
  // referral screens show their blocked-referral form (warning mode) on the guide
  // dataset; until one is set, a warning message with the same facts.
  static std::function<void(TDataSet& cdsEnc)> AvisoEncaminhamentoBloqueado;

  // The patient of the NMATRICULA field into the session data module's cdsPaciente,
  // in edit (nothing when the field is empty or the session has no such dataset).
  static void CarregaPacienteSessao(TField& NMATRICULA);

  // Lookup rules, some with steps before or after the lookup.
  static void CD_VACINA_DOSE_OnChange(TField& Sender);
  static void NMATRICULA_OnChange(TField& Sender);
  static void CD_CADVACINA_GRUPO_OnChange(TField& Sender);
  static void CD_CID_OnChange(TField& Sender);
  static void CD_GRUPO_SERVICO_OnChange(TField& Sender);
  static void CD_ESPEC_OnChange(TField& Sender);
  static void CD_PROCED_OnChange(TField& Sender);
  static void CD_EXAME_LABO_OnChange(TField& Sender);
  static void CD_EXAME_RAIOX_OnChange(TField& Sender);
  static void CD_CBO_OnChange(TField& Sender);
  static void CD_UNIDADE_OnChange(TField& Sender);
  static void CD_MEDICO_OnChange(TField& Sender);
  static void CD_MEDICO_SUBSTITUTO_OnChange(TField& Sender);
  static void CD_VEICULO_OnChange(TField& Sender);
  static void CD_FUNC_OnChange(TField& Sender);
  static void CONT_OnChange(TField& Sender);
  static void cdsPasAcoNMATRICULA_OnChange(TField& Sender);
  static void cdsPasAcoCD_MEDICO_UNIDADE_OnChange(TField& Sender);
  static void CD_VIAGEM_TP_LANCTO_OnChange(TField& Sender);
  static void ID_FORNECEDOR_OnChange(TField& Sender);
  static void cdsProdNMATRICULA_OnChange(TField& Sender);
  static void CD_MUNICIPIO_OnChange(TField& Sender);
  static void CD_AGENDATRANSP_TIPO_OnChange(TField& Sender);
  static void CD_TIPOENCA_GRUPO_OnChange(TField& Sender);
  static void CD_PRODUTO_OnChange(TField& Sender);
  static void CD_QUESTIONARIO_OnChange(TField& Sender);
  static void CD_ENCAM_EXCLUSIVO_OnChange(TField& Sender);
  static void CD_VACINA_OnChange(TField& Sender);
  static void CD_CAMPANHA_OnChange(TField& Sender);
  static void CD_MEDICO_SOLICITANTE_OnChange(TField& Sender);
  static void CD_MEDICO_UNIDADE_OnChange(TField& Sender);
  static void CD_MEDICO_COLETIVA_OnChange(TField& Sender);
  static void cdsACPacNMATRICULA_OnChange(TField& Sender);
  static void CD_MEDICO_CONSULTA_OnChange(TField& Sender);
  static void cdsAgeConNMATRICULA_OnChange(TField& Sender);
  static void cdsAgeExaNMATRICULA_OnChange(TField& Sender);
  static void CD_TIPO_VAGA_OnChange(TField& Sender);
  static void LOCAL_OnChange(TField& Sender);
  static void CD_SERVICO_POnChange(TField& Sender);
  static void CD_SERVICO_OnChange(TField& Sender);
  static void CD_TIPO_ATEND_OnChange(TField& Sender);
  static void cdsFicAteNMATRICULA_OnChange(TField& Sender);
  static void CD_MEDICO_COMP_OnChange(TField& Sender);
  static void CD_MEDICO_UNIDADE_FA_OnChange(TField& Sender);
  static void CD_CONVENIO_OnChange(TField& Sender);
  static void CD_LEITO_OnChange(TField& Sender);
  static void CD_ESPEC_AGENDA_OnChange(TField& Sender);
  static void CD_MEDICO_SIMPLES_OnChange(TField& Sender);
  static void CD_MEDICO_SOLICITANTE1_OnChange(TField& Sender);
  static void CD_UNIDADE_EXCLUSIVA_OnChange(TField& Sender);
  static void cdsSADTNMATRICULA_OnChange(TField& Sender);
  static void CD_CARATER_ATEND_OnChange(TField& Sender);
  static void CD_CID_SEC_OnChange(TField& Sender);
  static void CD_MEDICO_GENERICO_OnChange(TField& Sender);
  static void CD_MEDICO_POS_OnChange(TField& Sender);
  static void CD_MOTIVO_COB_OnChange(TField& Sender);
  static void CD_CID_ASSOC_OnChange(TField& Sender);
  static void CD_SIA_S_OnChange(TField& Sender);
  static void CD_MEDICO_AVULSA_OnChange(TField& Sender);
  static void CD_PROCED_RAAS_OnChange(TField& Sender);
  static void ID_PROCED_OnChange(TField& Sender);
  static void ID_PROCED_POS_OnChange(TField& Sender);
  static void CD_DENTE_OnChange(TField& Sender);
  static void CD_BAIRRO_OnChange(TField& Sender);
  static void CD_CID1_OnChange(TField& Sender);
  static void CD_CIAP_SIA1_OnChange(TField& Sender);
  static void CD_CIAP_SIA2_OnChange(TField& Sender);
  static void CD_PROCED_ESUS_OnChange(TField& Sender);
  static void CD_PROCED1_OnChange(TField& Sender);
  static void CADPRO_POnChange(TField& Sender);
  static void CADPRO_ROnChange(TField& Sender);
  static void CD_APLICACAO_OnChange(TField& Sender);
  static void CD_MEDICO_PRESCRICAO_OnChange(TField& Sender);
  static void CD_MEDICO_TRIAGEM_OnChange(TField& Sender);
  static void CD_ESPEC_TRIAGEM_OnChange(TField& Sender);
  static void CD_ENCA_TIPO_VAGA_OnChange(TField& Sender);
  static void ID_ENCA_STATUS_OnChange(TField& Sender);
  static void CD_ENCAM_OnChange(TField& Sender);
  static void CD_VACINA_ESUS_OnChange(TField& Sender);
  static void CD_ESTRATEGIA_OnChange(TField& Sender);
  static void CD_DOSE_ESUS_OnChange(TField& Sender);
  static void CD_GRUPO_ESUS_OnChange(TField& Sender);
  static void CD_VIA_ESUS_OnChange(TField& Sender);
  static void CD_LOCAL_ESUS_OnChange(TField& Sender);
  static void CD_PNI_VACINA_OnChange(TField& Sender);
  static void CD_POSOLOGIA_OnChange(TField& Sender);
  static void CD_MEDICAMENTO_MOnChange(TField& Sender);
  static void CD_MEDICAMENTO_ROnChange(TField& Sender);
  static void CD_MEDICAMENTO_FOnChange(TField& Sender);
  static void CD_DESTINO_SAMU_OnChange(TField& Sender);

  // Rules that are not lookups.
  static void CD_SERV_CLASS_OnChange(TField& Sender);
  static void CD_ENCAM_VIGENCIA_OnChange(TField& Sender);
  static void QTD_LITROS_OnChange(TField& Sender);
  static void IMC_OnChange(TField& Sender);
  static void CADPRO_USO_OnChange(TField& Sender);
  static void CADPRO_FOnChange(TField& Sender);
  static void QTD_OnChange(TField& Sender);
  static void CalculaIMC_ONCHAGE(TField& Sender);
};

}  // namespace vel
