// TfrmExames_Realizados: the register of services a patient had done at other
// entities, with their results item by item ("Registro de Serviços Realizados em
// outras Entidades", action Ate_Exames_Outros). The record is TdmVel's cdsExaRea,
// its results TdmVel's cdsExaRes through the result grid cdsResultado.
#pragma once

#include "platform/ui/checkbox.h"
#include "platform/ui/dateedit.h"
#include "platform/ui/dbcontrols.h"
#include "platform/ui/edit.h"
#include "platform/ui/label.h"
#include "platform/ui/panel.h"
#include "registers/f_cadastro.h"

namespace vel {

class TfrmExames_Realizados final : public TForm, public TTelaCadastro {
 public:
  explicit TfrmExames_Realizados(TComponent* owner);
  // The list query of the filters; dates 0 and blank texts filter nothing.
  static TComandoCadastro Pesquisa(TDateTime Inicio, TDateTime Fim, const std::string& Paciente, const std::string& Servico,
                                   const std::string& Medico);

  TLabel lblPeriodo{this, "lblPeriodo", "Período"};
  TDateEdit edDataIni{this, "edDataIni"};
  TLabel lblA{this, "lblA", "a"};
  TDateEdit edDataFim{this, "edDataFim"};
  TLabel lblFiltroPaciente{this, "lblFiltroPaciente", "Paciente"};
  TEdit edPaciente{this, "edPaciente"};
  TLabel lblFiltroServico{this, "lblFiltroServico", "Serviço"};
  TEdit edServico{this, "edServico"};
  TButton btnFiltroServico{this, "btnFiltroServico", "..."};
  TLabel lblFiltroMedico{this, "lblFiltroMedico", "Solicitante"};
  TEdit edMedico{this, "edMedico"};
  TCheckBox chkRepetir{this, "chkRepetir", "Repetir último lançamento ao incluir"};

  TLabel lblDATA{this, "lblDATA", "Data"};
  TDBDateEdit dbdDATA{this, "dbdDATA"};
  TLabel lblNMATRICULA{this, "lblNMATRICULA", "Paciente"};
  TDBEdit dbeNMATRICULA{this, "dbeNMATRICULA"};
  TButton btnBuscaPaciente{this, "btnBuscaPaciente", "..."};
  TDBEdit dbePACIENTE{this, "dbePACIENTE"};
  TLabel lblCD_LOCAL{this, "lblCD_LOCAL", "Local de realização"};
  TDBEdit dbeCD_LOCAL{this, "dbeCD_LOCAL"};
  TButton btnBuscaLocal{this, "btnBuscaLocal", "..."};
  TDBEdit dbeLOCAL_NOME{this, "dbeLOCAL_NOME"};
  TLabel lblCD_MEDICO{this, "lblCD_MEDICO", "Profissional solicitante"};
  TDBEdit dbeCD_MEDICO{this, "dbeCD_MEDICO"};
  TButton btnBuscaMedico{this, "btnBuscaMedico", "..."};
  TDBEdit dbeMEDICO{this, "dbeMEDICO"};
  TLabel lblCD_SERVICO{this, "lblCD_SERVICO", "Serviço"};
  TDBEdit dbeCD_SERVICO{this, "dbeCD_SERVICO"};
  TButton btnBuscaServico{this, "btnBuscaServico", "..."};
  TDBEdit dbeDE_SERVICO{this, "dbeDE_SERVICO"};
  TLabel lblEXAME{this, "lblEXAME", "Exame"};
  TDBEdit dbeEXAME{this, "dbeEXAME"};
  TLabel lblRESULTADO{this, "lblRESULTADO", "Observações"};
  TDBMemo dbmRESULTADO{this, "dbmRESULTADO"};
  TDBGrid dbgResultado{this, "dbgResultado"};
  TLabel lblValor{this, "lblValor", "Resultado do item"};
  TDBEdit dbeRESULTADO_ITEM{this, "dbeRESULTADO_ITEM"};
  TClientDataSet cdsResultado{this, "cdsResultado"};
  TDataSource dsResultado{this, "dsResultado"};

  // Leaving the patient and the service fields.
  void dbeNMATRICULAExit();
  void dbeCD_SERVICOExit();

 protected:
  TClientDataSet& Cadastro() override;
  const TClasse_Base& Classe() const override;
  TTextosCadastro Textos() const override;
  TComandoCadastro MontaPesquisa() override;
  bool Verifica() override;
  std::string PerguntaExclusao() override;
  TControl* FocoInclusao() override { return &dbdDATA; }
  std::vector<TClientDataSet*> DatasetsGravacao() override;
  std::vector<TComandoCadastro> ComandosUnificar(const std::string&, const std::string&) override { return {}; }
  void AoMostrar() override;
  void AposInserir() override;
  void AposRolar() override;
  void AposSalvarComSucesso() override;

 private:
  // What "Repetir último lançamento ao incluir" brings to the next insert.
  struct TUltimo {
    Variant Paciente, Local, Medico, Servico, Exame;
    bool Tem = false;
  } ultimo_;
};

TfrmExames_Realizados& frmExames_Realizados();

}  // namespace vel
