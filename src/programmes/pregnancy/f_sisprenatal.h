// TfrmSisPreNatal ".: Acompanhamento de Gestantes "SisPreNatal"": the prenatal
// follow-up of the encounter sheets of pregnant patients of the working unit. The
// list finds sheets by number, pregnancy, or period with patient and professional;
// "Lançamentos" records the sheet's follow-up (pregnancy, consultation type, risk,
// delivery type, exams, tetanus dose); "Salvar" marks the sheet, offers the
// consultation's procedure and writes sheet, procedure and follow-up in one
// transaction. Tag 0 from the menu; Tag 20 (triage, reception, post-consultation
// with a sheet, the pregnancy register with a pregnancy) closes after a save that
// went through, or a cancel.
#pragma once

#include <string>

#include "platform/db/clientdataset.h"
#include "platform/ui/button.h"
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

// The procedure a consultation type brings to the sheet ("1" prenatal, "5"
// puerperal); empty for the others.
std::string ProcedimentoDaConsulta(const std::string& Tipo);

class TfrmSisPreNatal final : public TfrmFichas_Programa {
 public:
  explicit TfrmSisPreNatal(TComponent* owner);
  ~TfrmSisPreNatal() override;

  // List tab.
  TLabel lblFicha{this, "lblFicha", "Ficha"};
  TEdit edFicha{this, "edFicha"};
  TLabel lblGestacao{this, "lblGestacao", "Gestação"};
  TEdit edGestacao{this, "edGestacao"};
  TButton btnPesqGestacao{this, "btnPesqGestacao", "..."};
  TLabel lblProfissional{this, "lblProfissional", "Profissional"};
  TEdit edProfissional{this, "edProfissional"};
  TButton btnPesqProfissional{this, "btnPesqProfissional", "..."};

  // Entry tab.
  TPanel pnTitulo{this, "pnTitulo"};
  TLabel lblTitulo{this, "lblTitulo", "Dados do Acompanhamento de Gestantes \"SisPreNatal\""};
  TLabel lblFichaCab{this, "lblFichaCab"};
  TLabel lblPacienteCab{this, "lblPacienteCab"};
  TDataSource dsAcomp{this, "dsAcomp"};
  TLabel lblCD_GESTACAO{this, "lblCD_GESTACAO", "Código da Gestação"};
  TDBEdit dbeCD_GESTACAO{this, "dbeCD_GESTACAO"};
  TButton btnBuscaGestacao{this, "btnBuscaGestacao", "..."};
  TLabel lblFLG_TIPO_CONSULTA{this, "lblFLG_TIPO_CONSULTA", "Tipo Consulta"};
  TComboBox cbFLG_TIPO_CONSULTA{this, "cbFLG_TIPO_CONSULTA"};
  TLabel lblFLG_RISCO{this, "lblFLG_RISCO", "Extratificação de Risco"};
  TComboBox cbFLG_RISCO{this, "cbFLG_RISCO"};
  TLabel lblFLG_TIPO_PARTO{this, "lblFLG_TIPO_PARTO", "Tipo de Parto"};
  TComboBox cbFLG_TIPO_PARTO{this, "cbFLG_TIPO_PARTO"};
  TLabel lblOBSERVACAO{this, "lblOBSERVACAO", "Observação"};
  TDBMemo dbmOBSERVACAO{this, "dbmOBSERVACAO"};
  TGroupBox gbExames{this, "gbExames", "Exames Realizados "};
  TDBCheckBox dbkFLG_EX_ABO{this, "dbkFLG_EX_ABO", "ABO"};
  TDBCheckBox dbkFLG_EX_VDRL{this, "dbkFLG_EX_VDRL", "VDRL"};
  TDBCheckBox dbkFLG_EX_HT{this, "dbkFLG_EX_HT", "HT"};
  TDBCheckBox dbkFLG_EX_FEZES{this, "dbkFLG_EX_FEZES", "Parasitológico"};
  TDBCheckBox dbkFLG_EX_HGM{this, "dbkFLG_EX_HGM", "HGM"};
  TDBCheckBox dbkFLG_EX_GLICEMIA{this, "dbkFLG_EX_GLICEMIA", "Glicemia"};
  TDBCheckBox dbkFLG_EX_HEPA{this, "dbkFLG_EX_HEPA", "Hepatite A"};
  TDBCheckBox dbkFLG_EX_USG1{this, "dbkFLG_EX_USG1", "USG 1"};
  TDBCheckBox dbkFLG_EX_HB{this, "dbkFLG_EX_HB", "HB"};
  TDBCheckBox dbkFLG_EX_HIV{this, "dbkFLG_EX_HIV", "HIV"};
  TDBCheckBox dbkFLG_EX_HBSAG{this, "dbkFLG_EX_HBSAG", "HBsAg (Hep. B)"};
  TDBCheckBox dbkFLG_EX_USG2{this, "dbkFLG_EX_USG2", "USG 2"};
  TDBCheckBox dbkFLG_EX_IGM{this, "dbkFLG_EX_IGM", "IGM"};
  TDBCheckBox dbkFLG_EX_URINA{this, "dbkFLG_EX_URINA", "Urina"};
  TDBCheckBox dbkFLG_EX_TOXO{this, "dbkFLG_EX_TOXO", "Toxoplasmose"};
  TDBCheckBox dbkFLG_EX_USG3{this, "dbkFLG_EX_USG3", "USG 3"};
  TLabel lblFLG_ANTI_TETANICA{this, "lblFLG_ANTI_TETANICA", "Vacina Anti-Tetânica"};
  TComboBox cbFLG_ANTI_TETANICA{this, "cbFLG_ANTI_TETANICA"};

  void Pesquisa() override;
  void Lancamentos() override;
  void Salvar() override;
  void Cancelar() override;

 private:
  void UniFormShow() override;
  void CarregaFicha() override;
  void TipoConsulta();
  bool Editando() const override;
  TFiltrosFichas Filtros() override;
};

TfrmSisPreNatal& frmSisPreNatal();

}  // namespace vel
