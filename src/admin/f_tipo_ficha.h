// TfrmTipo_Ficha: the register of the encounter-sheet types (TIPOFICHA), kept in
// TdmVel's cdsTipFicha: the code typed once, the description, the consultation
// screen that opens the type's sheets, the layouts of its blank and filled sheet,
// its e-SUS record kind and its flags. Opened from the main menu and, with Tag 10,
// by the sheet-type searches' "Novo".
#pragma once

#include <string>

#include "platform/ui/dbcontrols.h"
#include "platform/ui/edit.h"
#include "platform/ui/label.h"
#include "platform/ui/panel.h"
#include "registers/f_cadastro.h"

namespace vel {

class TfrmTipo_Ficha final : public TForm, public TTelaCadastro {
 public:
  explicit TfrmTipo_Ficha(TComponent* owner);
  ~TfrmTipo_Ficha() override;
  // The list query for the description filter (contains, upper-cased).
  static TComandoCadastro Pesquisa(const std::string& Descricao);
  // The legend under the flags for an e-SUS record kind.
  static std::string Legenda(const std::string& FichaESUS);

  TLabel lblNome{this, "lblNome", "Tipo de Ficha"};
  TEdit edNome{this, "edNome"};
  TGroupBox gbDados{this, "gbDados", "Dados do Tipo de Ficha"};
  TLabel lblCD_TIPOFICHA{this, "lblCD_TIPOFICHA", "Código"};
  TDBEdit dbeCD_TIPOFICHA{this, "dbeCD_TIPOFICHA"};
  TLabel lblTIPOFICHA{this, "lblTIPOFICHA", "Tipo de Ficha"};
  TDBEdit dbeTIPOFICHA{this, "dbeTIPOFICHA"};
  TLabel lblFLG_TIPO_CONSULTORIO{this, "lblFLG_TIPO_CONSULTORIO", "Tipo de Consultório"};
  TDBComboBox dbcFLG_TIPO_CONSULTORIO{this, "dbcFLG_TIPO_CONSULTORIO"};
  TLabel lblLAYOUT_COMUM{this, "lblLAYOUT_COMUM", "Layout FA"};
  TDBLookupComboBox dblLAYOUT_COMUM{this, "dblLAYOUT_COMUM"};
  TLabel lblLAYOUT_PREENCHIDO{this, "lblLAYOUT_PREENCHIDO", "Layout FA Preenchida"};
  TDBLookupComboBox dblLAYOUT_PREENCHIDO{this, "dblLAYOUT_PREENCHIDO"};
  TLabel lblFLG_FICHA_ESUS{this, "lblFLG_FICHA_ESUS", "Compatibilidade ESUS"};
  TDBComboBox dbrFLG_FICHA_ESUS{this, "dbrFLG_FICHA_ESUS"};
  TDBCheckBox dbxFLG_MOSTRAR_RECEPCAO{this, "dbxFLG_MOSTRAR_RECEPCAO", "Mostrar nas telas de Recepção"};
  TDBCheckBox dbxFLG_MOSTRAR_TRIAGEM{this, "dbxFLG_MOSTRAR_TRIAGEM", "Mostrar nas telas de Acolhimento"};
  TDBCheckBox dbxFLG_FICHA_FAMILIAR{this, "dbxFLG_FICHA_FAMILIAR", "Sugerir replicação de ficha por membro da Família"};
  TDBCheckBox dbxFLG_ENVIAR_PEC{this, "dbxFLG_ENVIAR_PEC", "Enviar fichas desse tipo para o ESUS-PEC (Atendimentos)"};
  TDBCheckBox dbxFLG_CID_CIAP{this, "dbxFLG_CID_CIAP", "Ficha destinada à profissionais de Nível Médio (CIAP)"};
  TDBCheckBox dbxFLG_ENVIAR_RAAS{this, "dbxFLG_ENVIAR_RAAS", "Ficha destinada à atendimentos Psicossociais (RAAS)"};
  TLabel lblLegenda{this, "lblLegenda", ""};

 protected:
  TClientDataSet& Cadastro() override;
  const TClasse_Base& Classe() const override;
  TTextosCadastro Textos() const override;
  TComandoCadastro MontaPesquisa() override;
  bool Verifica() override;
  std::string PerguntaExclusao() override;
  TControl* CampoCodigo() override { return &dbeCD_TIPOFICHA; }
  TControl* CampoNome() override { return &dbeTIPOFICHA; }
  TControl* FocoInclusao() override { return &dbeCD_TIPOFICHA; }
  TEdit* FiltroNome() override { return &edNome; }
  void AoMostrar() override;
  void AposInserir() override;
  void AposAlterar() override;
  void AposRolar() override;
  std::vector<TComandoCadastro> ComandosUnificar(const std::string&, const std::string&) override { return {}; }

 private:
  void MostraLegenda();
};

TfrmTipo_Ficha& frmTipo_Ficha();

}  // namespace vel
