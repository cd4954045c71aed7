// TChange_principal: the field rules shared with the rest of the suite: the
// lookups of the registers behind the patient record, the unit and institution
// settings, users, postings, health plans and stock products; a few checks
// (hospitalised patient, procedure against the patient's health plan, postal code
// against municipality, inactive stock product); and the value fixers, which
// rewrite a typed text before it reaches the field.
//
// Class procedures only: the owner of a dataset assigns them in its BeforeOpen or
// AfterOpen, `cds.FieldByName("CD_BAIRRO").OnChange = TChange_principal::CD_BAIRRO_OnChange;`
// and, for the fixers, `OnSetText`. A lookup rule is its row in Regras().
#pragma once

#include <functional>
#include <span>
#include <string>
#include <string_view>

#include "data/u_valida_campo.h"

namespace vel {

class TField;

using TRegraCampo = void (*)(TField& Sender);
using TRegraTexto = void (*)(TField& Sender, const std::string& Text);

class TChange_principal {
 public:
  TChange_principal() = delete;

  // The lookup rows, one per lookup rule, and a rule by its name (none when the
  // class has no change rule of that name).
  static std::span<const TRegraLookup> Regras();
  static TRegraCampo Regra(std::string_view nome);
  static TRegraTexto Fixador(std::string_view nome);

  // Lookup rules (CD_BAIRRO_OnChange pads the code first; NMATRICULA_OnChange,
  // CD_CONVENIO_PAC_OnChange and ID_PROCED_TABELA_OnChange check more after it;
  // CD_MEDICAMENTO_PACUSO_OnChange looks a non-null code up only).
  static void CD_CBO_OnChange(TField& Sender);
  static void CD_CBO_PROFISSAO_OnChange(TField& Sender);
  static void CD_NACIONALIDADE_OnChange(TField& Sender);
  static void CD_ETNIA_OnChange(TField& Sender);
  static void MUNNASCTO_OnChange(TField& Sender);
  static void CD_UNIDADE_CADASTRO_OnChange(TField& Sender);
  static void CD_UNIDADE_OnChange(TField& Sender);
  static void CD_LOGRADOURO_OnChange(TField& Sender);
  static void CARGO_OnChange(TField& Sender);
  static void CD_APLICACAO_MOnChange(TField& Sender);
  static void CD_AUDITOR_OnChange(TField& Sender);
  static void CD_BAIRRO_OnChange(TField& Sender);
  static void CD_MEDICO_OnChange(TField& Sender);
  static void CD_MUNICIPIO_OnChange(TField& Sender);
  static void NMATRICULA_Farma_OnChange(TField& Sender);
  static void NMATRICULA_OnChange(TField& Sender);
  static void CD_CONVENIO_OnChange(TField& Sender);
  static void CD_CONVENIO_PAC_OnChange(TField& Sender);
  static void CD_PLANO_OnChange(TField& Sender);
  static void CD_PROF_OnChange(TField& Sender);
  static void CD_PROF_RX_OnChange(TField& Sender);
  static void CD_SERVICO_MOnChange(TField& Sender);
  static void CD_TIPOPREST_OnChange(TField& Sender);
  static void CD_TIPOUNI_OnChange(TField& Sender);
  static void CD_CARATER_INTERNA_OnChange(TField& Sender);
  static void ID_PROCED_TABELA_OnChange(TField& Sender);
  static void CD_CBOR_OnChange(TField& Sender);
  static void CD_CNAER_OnChange(TField& Sender);
  static void CD_CLINICA_ESPEC_OnChange(TField& Sender);
  static void CD_ESPEC_OnChange(TField& Sender);
  static void CD_UNIDADE_ESTOQUE_OnChange(TField& Sender);
  static void CD_UNIDADE_INTERNA_OnChange(TField& Sender);
  static void ID_ENCA_STATUS_INICIAL_OnChange(TField& Sender);
  static void ID_ENCA_STATUS_OnChange(TField& Sender);
  static void ID_STATUS_GUIA_AGENDADA_OnChange(TField& Sender);
  static void ID_STATUS_GUIA_RESULTADO_OnChange(TField& Sender);
  static void CD_PNI_VACINA_OnChange(TField& Sender);
  static void CD_FABRICANTE_OnChange(TField& Sender);
  static void CD_MEDICAMENTO_PACUSO_OnChange(TField& Sender);
  static void CD_COMUNIT_OnChange(TField& Sender);

  // Other change rules.
  static void CADPRO_USO_OnChange(TField& Sender);
  static void CADPRO_MOnChange(TField& Sender);
  static void CADPRO_PACUSO_OnChange(TField& Sender);
  static void NMATRICULA_CONVENIO_OnChange(TField& Sender);
  static void CEP_OnChange(TField& Sender);
  static void CD_TURNO_OnChange(TField& Sender);

  // Value fixers (OnSetText).
  static void CorrigeTELEFONE(TField& Sender, const std::string& Text);
  static void CorrigeCID(TField& Sender, const std::string& Text);
  static void Corrige00(TField& Sender, const std::string& Text);
  static void Corrige000(TField& Sender, const std::string& Text);
  static void SetMaiusculo(TField& Sender, const std::string& Text);
  static void VerificaSN(TField& Sender, const std::string& Text);
  static void CalculaIMC(TField& Sender, const std::string& Text);
};

// A district code shorter than five characters is written back zero-padded
// ("7" -> "00007"); true when it was, the run for the padded code having done the
// lookup. A code that is not a number is looked up as typed.
bool CompletaCodigoBairro(TField& Sender);
// The session's current unit (0 before the unit is chosen).
int UnidadeDaSessao();

}  // namespace vel
