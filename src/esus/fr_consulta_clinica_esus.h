// TfraConsulta_Clinica_ESUS: the e-SUS complement of the encounter under
// consultation, one page per national sheet, embedded in the consultation screens'
// e-SUS tab. Every entry goes straight into dmVel.cdsESUS, dmVel.cdsPos or the
// frame's cdsProcESUS, which the host saves in its one transaction; Ajustar
// prepares the sheet of the encounter's record kind. The stand-alone attendance
// form holds the same pages made with Formulario: its pickers, DUM exit, exam list
// and grid buttons follow the form's rules.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "esus/fr_vacinas_esus.h"
#include "esus/u_preparacao_esus.h"
#include "platform/db/clientdataset.h"
#include "platform/ui/button.h"
#include "platform/ui/checkbox.h"
#include "platform/ui/dbcontrols.h"
#include "platform/ui/dbgrid.h"
#include "platform/ui/edit.h"
#include "platform/ui/form.h"
#include "platform/ui/label.h"
#include "platform/ui/pagecontrol.h"
#include "platform/ui/panel.h"

namespace vel {

enum class TOrigem : uint8_t { orClinica, orOdonto, orOftalmo, orTriagem };

class TfraConsulta_Clinica_ESUS final : public TFrame {
 public:
  TfraConsulta_Clinica_ESUS(TComponent* owner, std::string name, bool Formulario = false);
  ~TfraConsulta_Clinica_ESUS() override;

  const bool Formulario;

  // Created by a host in its pnESUS, filling it, on the individual sheet.
  static TfraConsulta_Clinica_ESUS& Cria(TComponent& host, TWinControl& pnESUS, const std::string& nome,
                                         bool Formulario = false);
  // Frees the host's frame and empties its pointer. A screen that lives for the
  // session starts each sheet without one: the frame of the sheet before would
  // otherwise mark this sheet's complement at its saves, its page never opened.
  static void Libera(TComponent& host, TfraConsulta_Clinica_ESUS*& frame);

  // Prepares the sheet of the encounter in dmVel.cdsPos (the complement opened or
  // appended, the lists read, the record kind's page shown).
  void Ajustar(bool Triagem, TOrigem Origem);
  // Shows a prepared sheet: its pages, enables, highlights and hints.
  void Aplica(const TFichaPreparada& r);
  // Brings a sheet and its inner page to the front (the list's row of the form).
  void MostraPagina(const std::string& Pagina, const std::string& Interna, bool FichaVisivel);
  // Brings a gap's tab to the front and focuses its control.
  void MostraLacuna(const std::string& Paginas, const std::string& Aba, const std::string& Foco);
  // When the browser drew it: the host's procedure list copied (clinical, eye).
  void UniFrameReady(TClientDataSet* ProcedimentosHost);

  // The completeness checks of the sheet, writing FLG_ESUS into dmVel.cdsPos. The
  // interactive one tells the first gap, shows its tab, focuses its control and
  // aborts the running event (or says all is filled); the silent one never stops.
  void VerificaCamposESUS();
  void VerificaCamposESUS_Silencio();

  // Handlers other screens and tests reach.
  void btnIncluir_Exame_ESUSClick();
  void dbgExamesCellClick();
  void ESUS_Verifica_CID();
  void DestacarGestante();
  void ValidarSexo();
  void Mostra_Indicadores();
  void dbeESUS_DUMExit();
  void dbcFLG_TIPO_ORIGEMExit();
  void dbeFLG_VD_MICROAREAExit();
  void dbcESUS_VD_DESFECHOChange();
  void dbrFLG_TIPO_ORIGEM_ODONTOChange();
  void dbrFLG_TIPO_CONSULTA_ODONTOChange();
  void dbrFAE_CONCLUSAOChange();
  void dbxFLG_PROB_DIABETESClick();
  void dbxFLG_PROB_HIPERTENSAOClick();
  void dbxFLG_PROB_PRENATALClick();
  void QuantidadeSaiu(const std::string& Coluna);
  void GradeTecla(TDBGrid& Grade, int& Key);
  void ZikaDataSaiu(const std::string& Exame);

  bool _Triagem = false;
  TOrigem _Origem = TOrigem::orClinica;
  // The host's procedure codes for the dental sheet, saved or not (the dental
  // screen's lists by place); unset: the consultation's procedure dataset.
  std::function<std::vector<std::string>()> CodigosOdonto;

  TDataSource dsESUS{this, "dsESUS"};
  TDataSource dsPos{this, "dsPos"};
  TClientDataSet cdsProcESUS{this, "cdsProcESUS"};
  TDataSource dsProcESUS{this, "dsProcESUS"};
  TClientDataSet cdsProFic{this, "cdsProFic"};
  TClientDataSet cdsEnf{this, "cdsEnf"};

  TPageControl pgcFichas{this, "pgcFichas"};
  TTabSheet tsIndividual{this, "tsIndividual", "Individual"};
  TPageControl pgcIndividual{this, "pgcIndividual"};
  TTabSheet tsIndividual_Ficha{this, "tsIndividual_Ficha", "   Ficha de Atendimento Individual   "};
  TTabSheet tsIndividual_Procedimentos{this, "tsIndividual_Procedimentos", "   Ficha de Procedimentos   "};
  TTabSheet tsOdontologica{this, "tsOdontologica", "Odontológica"};
  TPageControl pgcOdontologica{this, "pgcOdontologica"};
  TTabSheet tsOdontologica_Ficha{this, "tsOdontologica_Ficha", "   Ficha de Atendimento Odontológico   "};
  TTabSheet tsOdontologica_Procedimentos{this, "tsOdontologica_Procedimentos", "   Ficha de Procedimentos   "};
  TTabSheet tsVisita{this, "tsVisita", "Visita"};
  TPageControl pgcVisita{this, "pgcVisita"};
  TTabSheet tsVisita_Ficha{this, "tsVisita_Ficha", "Ficha de Visita Domiciliar"};
  TTabSheet tsDomiciliar{this, "tsDomiciliar", "Domiciliar"};
  TPageControl pgcDomiciliar{this, "pgcDomiciliar"};
  TTabSheet tsDomiciliar_Ficha{this, "tsDomiciliar_Ficha", "Ficha de Atendimento Domiciliar"};
  TTabSheet tsAlimentar{this, "tsAlimentar", "Alimentar"};
  TPageControl pgcAlimentar{this, "pgcAlimentar"};
  TTabSheet tsAlimentar_Ficha{this, "tsAlimentar_Ficha", "Marcadores de Consumo"};
  TPageControl pgcConsumo_Alimentar{this, "pgcConsumo_Alimentar"};
  TTabSheet tsMCA_Menos6{this, "tsMCA_Menos6", "Menores de 6 meses"};
  TTabSheet tsMCA_6a23{this, "tsMCA_6a23", "De 6 a 23 meses"};
  TTabSheet tsMCA_Mais23{this, "tsMCA_Mais23", "2 anos ou mais"};
  TTabSheet tsZika{this, "tsZika", "Zika"};
  TPageControl pgcZika{this, "pgcZika"};
  TTabSheet tsZika_Ficha{this, "tsZika_Ficha", "Ficha de Síndrome Neurológica por Zika/Microcefalia"};
  TTabSheet tsElegibilidade{this, "tsElegibilidade", "Elegibilidade"};
  TPageControl pgcElegibilidade{this, "pgcElegibilidade"};
  TTabSheet tsElegibilidade_Ficha{this, "tsElegibilidade_Ficha", "Ficha de Avaliação de Elegibilidade"};
  TTabSheet tsVacinacao{this, "tsVacinacao", "Vacinação"};
  TPageControl pgcVacinacao{this, "pgcVacinacao"};
  TTabSheet tsVacinacao_Ficha{this, "tsVacinacao_Ficha", "Ficha de Vacinação"};

  // Individual sheet.
  TDBComboBox dbcFLG_TIPO_ORIGEM{this, "dbcFLG_TIPO_ORIGEM"};
  TPanel pnFAI_Gestante{this, "pnFAI_Gestante"};
  TLabel lbESUS_DUM{this, "lbESUS_DUM", "DUM"};
  TDBDateEdit dbeESUS_DUM{this, "dbeESUS_DUM"};
  TDBEdit dbeESUS_SEM_GESTACAO{this, "dbeESUS_SEM_GESTACAO"};
  TDBEdit dbeCD_SIA1{this, "dbeCD_SIA1"};
  TButton btnBusca_CIAP_1{this, "btnBusca_CIAP_1", "..."};
  TDBEdit dbeCD_SIA2{this, "dbeCD_SIA2"};
  TButton btnBusca_CIAP_2{this, "btnBusca_CIAP_2", "..."};
  TDBEdit dbeCD_CID{this, "dbeCD_CID"};
  TButton btnBusca_CID1{this, "btnBusca_CID1", "..."};
  TDBEdit dbeCD_CID2{this, "dbeCD_CID2"};
  TButton btnBusca_CID2{this, "btnBusca_CID2", "..."};
  TDBCheckBox dbxFLG_PROB_DIABETES{this, "dbxFLG_PROB_DIABETES", "Diabetes"};
  TDBCheckBox dbxFLG_PROB_HIPERTENSAO{this, "dbxFLG_PROB_HIPERTENSAO", "Hipertensão Arterial"};
  TDBCheckBox dbxFLG_PROB_PRENATAL{this, "dbxFLG_PROB_PRENATAL", "Pré-Natal"};
  TLabel lbExames{this, "lbExames", "Exames [S]olicitados e [A]valiados "};
  TLabel lbTriagem_Neonatal{this, "lbTriagem_Neonatal", "Triagem Neonatal "};
  TEdit edCD_PROCED_FAI{this, "edCD_PROCED_FAI"};
  TButton btnPesquisa_Exame_FAI{this, "btnPesquisa_Exame_FAI", "..."};
  TCheckBox chSolicitado{this, "chSolicitado", "Solicitado"};
  TCheckBox chAvaliado{this, "chAvaliado", "Avaliado"};
  TButton btnIncluir_Exame_ESUS{this, "btnIncluir_Exame_ESUS", "Incluir"};
  TDBGrid dbgExames{this, "dbgExames"};
  TButton btnBusca_Excluir{this, "btnBusca_Excluir", "Excluir"};  // the form's
  TPanel pnIndicadores{this, "pnIndicadores"};
  TLabel LblI1{this, "LblI1"}, lblI2_Sifilis{this, "lblI2_Sifilis"}, lblI2_HIV{this, "lblI2_HIV"}, lblI3{this, "lblI3"},
      lblI4{this, "lblI4"}, lblI5_Penta{this, "lblI5_Penta"}, lblI5_VIP{this, "lblI5_VIP"}, lblI6{this, "lblI6"},
      lblI7{this, "lblI7"};
  // Individual procedures.
  TPanel pnExecutante_FP{this, "pnExecutante_FP"};
  TDBEdit dbeCD_MEDICO_POS{this, "dbeCD_MEDICO_POS"};
  TDBEdit dbeMEDICO_POS{this, "dbeMEDICO_POS"};
  TDBEdit dbeCD_ESPEC_POS{this, "dbeCD_ESPEC_POS"};
  TButton btnBusca_Profissional_Pos{this, "btnBusca_Profissional_Pos", "..."};
  // Dental sheet.
  TDBComboBox dbrFLG_TIPO_ORIGEM_ODONTO{this, "dbrFLG_TIPO_ORIGEM_ODONTO"};
  TLabel lbTipoConsulta{this, "lbTipoConsulta", "Tipo de Consulta"};
  TDBComboBox dbrFLG_TIPO_CONSULTA_ODONTO{this, "dbrFLG_TIPO_CONSULTA_ODONTO"};
  TDBCheckBox dbxFLG_COND_ALTA_FAO{this, "dbxFLG_COND_ALTA_FAO", "Alta do Episódio"};
  TDBCheckBox dbxFLG_COND_TRAT_CONC{this, "dbxFLG_COND_TRAT_CONC", "Tratamento Concluído"};
  TDBGrid dbgFAO_Procs{this, "dbgFAO_Procs"};
  TButton sbProcedimentos_Incluir{this, "sbProcedimentos_Incluir", "[Insert] - Incluir"};
  TButton sbProcedimentos_Procedimentos{this, "sbProcedimentos_Procedimentos", "[F2] - Procedimentos"};
  TButton sbProcedimentos_Excluir{this, "sbProcedimentos_Excluir", "[Delete] - Excluir"};
  // Home visit.
  TDBComboBox dbcESUS_VD_DESFECHO{this, "dbcESUS_VD_DESFECHO"};
  TDBEdit dbeFLG_VD_MICROAREA{this, "dbeFLG_VD_MICROAREA"};
  // Home care.
  TDBEdit dbeCD_SIA_AD{this, "dbeCD_SIA_AD"};
  TButton btnBusca_CIAP_AD{this, "btnBusca_CIAP_AD", "..."};
  TDBEdit dbeCD_CID_AD{this, "dbeCD_CID_AD"};
  TButton btnBusca_CID_ESUS_AD{this, "btnBusca_CID_ESUS_AD", "..."};
  TDBGrid dbgFAD_Procs{this, "dbgFAD_Procs"};
  TButton sbProc_Incluir{this, "sbProc_Incluir", "[Insert] - Incluir"};
  TButton sbProc_Proced{this, "sbProc_Proced", "[F2] - Procedimento"};
  TButton sbProc_Excluir{this, "sbProc_Excluir", "[Delete] - Excluir"};
  // Eligibility.
  TDBComboBox dbrFAE_CONCLUSAO{this, "dbrFAE_CONCLUSAO"};
  TDBComboBox dbcFAE_DEST_ELEGIVEL{this, "dbcFAE_DEST_ELEGIVEL"};
  TGroupBox gbDestino_Inelegivel{this, "gbDestino_Inelegivel"};
  // Vaccination.
  TButton btnPesquisa_Carteira_Nacional{this, "btnPesquisa_Carteira_Nacional", "Carteira Nacional"};
  TfraVacinas_ESUS* fraVacinas = nullptr;  // the sheet's vaccination entries

  // The check boxes made from the tables (the condition, exam, procedure, visit
  // reason and conduct flags), by column.
  TDBCheckBox* Caixa(const std::string& Coluna) const;
  TDBEdit* Quantidade(const std::string& Coluna) const;

 private:
  void LigaFormulario();
  void PreencheCID();  // ESUS_Verifica_CID without swallowing its errors
  void PesquisaCIDFormulario(TField& Campo);
  TTabSheet* Pagina(const std::string& nome);
  void PesquisaProcedimento(TField& Campo, const std::string& Condicao);
  void PesquisaExame();
  void PesquisaCID(TField& Campo);
  void PesquisaCIAP(TField& Campo, bool SemExcluidos);
  void PesquisaPosto();
  void IncluiLinha();
  void ExcluiLinha();
  void CarteiraNacional();
  std::vector<TDBCheckBox*> motivosVisita_, mulheres_, inelegivel_;
  // What the last dental derivation left on the sheet of that key.
  std::optional<TContagemOdonto> contagemOdonto_;
  std::pair<int, int> fichaContagem_{0, 0};
};

}  // namespace vel
