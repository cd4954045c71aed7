// TfrmHiperdia ".: Acompanhamento de Diabéticos e Hipertensos": the HIPERDIA follow-up
// of one encounter sheet of the working unit. The list finds the unit's sheets (by
// number, or by period, patient and professional); "Lançamentos" records on the sheet
// the pressure, waist, weight, height and glycaemia, on the patient the diagnosis and
// the risk, and for the encounter the complications, the medicines with their daily
// dose and the exams with date and result; "Salvar" writes it all in one transaction.
// Tag 0 from the main menu; Tag 1 or 20 (the triage, post-consultation and
// consultation screens) opens the sheet written in edNFicha at once and closes after
// a save that went through, or a cancel.
#pragma once

#include <initializer_list>
#include <string>
#include <utility>

#include "platform/db/clientdataset.h"
#include "platform/ui/button.h"
#include "platform/ui/checkbox.h"
#include "platform/ui/combobox.h"
#include "platform/ui/dateedit.h"
#include "platform/ui/dbcontrols.h"
#include "platform/ui/dbgrid.h"
#include "platform/ui/edit.h"
#include "platform/ui/form.h"
#include "platform/ui/label.h"
#include "platform/ui/pagecontrol.h"
#include "platform/ui/panel.h"
#include "programmes/f_fichas_programa.h"

namespace vel {

class TfrmHiperdia final : public TfrmFichas_Programa {
 public:
  explicit TfrmHiperdia(TComponent* owner);

  // List tab.
  TLabel lblNFicha{this, "lblNFicha", "Ficha"};
  TEdit edNFicha{this, "edNFicha"};
  TLabel lblMedico{this, "lblMedico", "Profissional"};
  TEdit edMedico{this, "edMedico"};
  TButton btnPesqMedico{this, "btnPesqMedico", "..."};

  // Entry tab.
  TLabel lblFicha{this, "lblFicha"};
  TLabel lblPacienteFicha{this, "lblPacienteFicha"};
  TDataSource dsTri{this, "dsTri"};
  TGroupBox gbAfericoes{this, "gbAfericoes", ".: Aferições"};
  TLabel lblPressao{this, "lblPressao", "Pressão Arterial (mmHg)"};
  TDBEdit dbePRESSAO1{this, "dbePRESSAO1"};
  TLabel lblX{this, "lblX", "x"};
  TDBEdit dbePRESSAO2{this, "dbePRESSAO2"};
  TLabel lblCintura{this, "lblCintura", "Cintura (cm)"};
  TDBEdit dbeCINTURA{this, "dbeCINTURA"};
  TLabel lblPeso{this, "lblPeso", "Peso (kg)"};
  TDBEdit dbePESO{this, "dbePESO"};
  TLabel lblEstatura{this, "lblEstatura", "Estatura (cm)"};
  TDBEdit dbeESTATURA{this, "dbeESTATURA"};
  TLabel lblGlicemia{this, "lblGlicemia", "Glicemia Capilar (mg/d)"};
  TDBEdit dbeGLICEMIA_CAPILAR{this, "dbeGLICEMIA_CAPILAR"};
  TComboBox cbGLICEMIA_TIPO{this, "cbGLICEMIA_TIPO"};
  TLabel lblImc{this, "lblImc", "Índice (IMC)"};
  TDBEdit dbeIMC{this, "dbeIMC"};
  TDBEdit dbeMSG_IMC{this, "dbeMSG_IMC"};
  TDataSource dsPaciente{this, "dsPaciente"};
  TGroupBox gbDiagnostico{this, "gbDiagnostico", ".: Diagnóstico"};
  TDBCheckBox dbkINSULINA{this, "dbkINSULINA", "Diabetes Tipo I"};
  TDBCheckBox dbkDIABETICO{this, "dbkDIABETICO", "Diabetes Tipo II"};
  TDBCheckBox dbkHIPERTENSO{this, "dbkHIPERTENSO", "Hipertensão Arterial"};
  TLabel lblRisco{this, "lblRisco", "Risco"};
  TComboBox cbRISCO_HIPERDIA{this, "cbRISCO_HIPERDIA"};
  TGroupBox gbIntercorrencias{this, "gbIntercorrencias", "Intercorrências Clínicas"};
  TDataSource dsHiperdia{this, "dsHiperdia"};
  TDBCheckBox dbkFLG_SEM_COMPLICACOES{this, "dbkFLG_SEM_COMPLICACOES", "Nenhuma complicação"};
  TDBCheckBox dbkFLG_ANGINA{this, "dbkFLG_ANGINA", "Angina"};
  TDBCheckBox dbkFLG_IAM{this, "dbkFLG_IAM", "IAM"};
  TDBCheckBox dbkFLG_AVC{this, "dbkFLG_AVC", "AVC"};
  TDBCheckBox dbkFLG_PE_DIABETICO{this, "dbkFLG_PE_DIABETICO", "Pé Diabético"};
  TDBCheckBox dbkFLG_AMPUTADO{this, "dbkFLG_AMPUTADO", "Amputação"};
  TDBCheckBox dbkFLG_DOENCA_RENAL{this, "dbkFLG_DOENCA_RENAL", "Doença Renal"};
  TDBCheckBox dbkFLG_RETINOPATIA{this, "dbkFLG_RETINOPATIA", "Retinopatia"};
  TDBCheckBox dbkFLG_ICC{this, "dbkFLG_ICC", "ICC"};
  TDBCheckBox dbkFLG_NEUROPATIA{this, "dbkFLG_NEUROPATIA", "Neuropatia diabética"};
  TGroupBox gbMedicamentos{this, "gbMedicamentos", ".: Tratamento Medicamentoso"};
  TClientDataSet cdsMedLis{this, "cdsMedLis"};
  TDataSource dsMedLis{this, "dsMedLis"};
  TDBGrid dbgMedicamentos{this, "dbgMedicamentos"};
  TGroupBox gbExames{this, "gbExames", ".: Histórico de Exames"};
  TClientDataSet cdsExaLis{this, "cdsExaLis"};
  TDataSource dsExaLis{this, "dsExaLis"};
  TDBGrid dbgExames{this, "dbgExames"};

  void Pesquisa() override;
  void Lancamentos() override;
  void Salvar() override;
  void Cancelar() override;
  // Reloads a checklist over what is stored (after its register inserted a row).
  void RefazMedicamentos();
  void RefazExames();

 private:
  void UniFormShow() override;
  void CarregaFicha() override;
  bool Editando() const override;
  TFiltrosFichas Filtros() override;
  void Refaz(TClientDataSet& lista, const std::string& sqlLista, TClientDataSet& guardado, const std::string& sqlGuardado,
             const char* codigo, std::initializer_list<std::pair<const char*, const char*>> colunas);
  void Espelha(TClientDataSet& lista, bool exame);
  void NovoNoCadastro(bool exame);
  bool Verifica();
};

TfrmHiperdia& frmHiperdia();

}  // namespace vel
