// TfraConsulta_Clinica_Triagem ".: TRIAGEM - PRÉ CONSULTA": the triage values of
// the sheet under consultation (the shared triage view), each beside the previous
// sheet's value; leaving a measurement brings the production rows it implies. The
// frame saves nothing: its host concludes and saves the triage.
#pragma once

#include <string>
#include <vector>

#include "consultation/clinical/u_regras_consulta.h"
#include "reception/triage/u_producao_triagem.h"
#include "platform/ui/button.h"
#include "platform/ui/dbcontrols.h"
#include "platform/ui/form.h"
#include "platform/ui/label.h"
#include "platform/ui/panel.h"

namespace vel {

class TfraConsulta_Clinica_Triagem final : public TFrame {
 public:
  TfraConsulta_Clinica_Triagem(TComponent* owner, std::string name);
  ~TfraConsulta_Clinica_Triagem() override;

  // Set by the host before Abre_Tela.
  bool vFat_Sinais = true, vFat_APS = true, Mostra_BGrafico = false, Mostra_Gestante = false;
  bool procedimento = true, escuta = true;
  std::string vEspec_Padrao = "090";
  int NMatricula = 0;
  TDateTime Data = 0;

  TLabel lbTitulo{this, "lbTitulo", ".: TRIAGEM - PRÉ CONSULTA"};
  TLabel lbProf{this, "lbProf", "Profissional Responsável"};
  TDBEdit dbeCD_MEDICO_TRIAGEM{this, "dbeCD_MEDICO_TRIAGEM"};
  TButton btnBusca_Medico{this, "btnBusca_Medico", "..."};
  TDBEdit dbeMEDICO_TRIAGEM{this, "dbeMEDICO_TRIAGEM"};
  TLabel lbEspec{this, "lbEspec", "Especialidade"};
  TDBEdit dbeCD_ESPEC_TRIAGEM{this, "dbeCD_ESPEC_TRIAGEM"};
  TButton btnBusca_Espec{this, "btnBusca_Espec", "..."};
  TDBEdit dbeESPEC_TRIAGEM{this, "dbeESPEC_TRIAGEM"};
  TPanel pnValores{this, "pnValores"};
  TLabel lbMSG_IMC{this, "lbMSG_IMC"};
  TLabel lbGestante{this, "lbGestante", "Gestante"};
  TDBComboBox dbcFLG_GESTANTE{this, "dbcFLG_GESTANTE"};
  TPanel pnGestacao{this, "pnGestacao"};
  TLabel lbGestacao{this, "lbGestacao", "Código SisPreNatal"};
  TDBEdit dbeCD_GESTACAO{this, "dbeCD_GESTACAO"};
  TButton btnBusca_Gestacao{this, "btnBusca_Gestacao", "..."};
  TDBCheckBox dbkFLG_OBSERVACAO{this, "dbkFLG_OBSERVACAO", "Paciente em Observação"};
  TLabel lbRisco{this, "lbRisco", "Classificação de Risco:"};
  TDBLookupComboBox dblRisco{this, "dblRisco"};
  TLabel lbRelatos{this, "lbRelatos", "Relatos e Observações"};
  TDBMemo dbmRECEITA{this, "dbmRECEITA"};
  TDBCheckBox dbkPOSCONSULTA{this, "dbkPOSCONSULTA", "Atendimento Concluído"};
  TButton sbGrafico{this, "sbGrafico", "ver Gráfico"};

  // Applies the public fields to the controls.
  void Abre_Tela();
  // The edit of a column of the values ("dbePESO_Triagem" ...).
  TDBEdit* Edit(const std::string& campo);
  // Before the host posts the production rows: a refused automatic row takes the
  // triage's professional and specialty and is posted (its refusal throws), with the
  // rows of the boxes left meanwhile; false when one of those is refused (told).
  bool AntesDeGravar();

 private:
  void Sai(TSaidaTriagem saida);
  TLancamentoAutomatico::TRegras Regras();
  TLancamentoAutomatico Lancamento;
  void GestanteMudou();
  void ProfissionalSaiu();
  void EspecialidadeSaiu();
  void PesquisaGestacao();
  struct TValor {
    std::string campo;
    TDBEdit* edit;
    TLabel* anterior;
  };
  std::vector<TValor> valores_;
};

}  // namespace vel
