// TfrmCampo_Customizado: the register of the custom fields of one host table or
// of one questionnaire (vOrigem, vQuestionario), kept in Tdm's cdsCampo; saving a
// field keeps its column in step (the session data module's column rules). A
// preview shows the control the field makes. Opened by the layout designer's
// "Criar Campos".
#pragma once

#include <string>

#include "frame/u_marundel_controles.h"
#include "platform/ui/dbcontrols.h"
#include "platform/ui/edit.h"
#include "platform/ui/label.h"
#include "platform/ui/panel.h"
#include "registers/f_cadastro.h"

namespace vel {

class TfrmCampo_Customizado final : public TForm, public TTelaCadastro {
 public:
  explicit TfrmCampo_Customizado(TComponent* owner);
  // The list query for the host table, the questionnaire and the label filter.
  static TComandoCadastro Pesquisa(const std::string& Origem, const std::string& Questionario, const std::string& Rotulo);
  // The column a label proposes: "CTM_" + the label without accents, blanks as
  // "_", no punctuation, upper case.
  static std::string NomeColuna(const std::string& Rotulo);

  std::string vOrigem = "FICHAATENDIMENTO";
  std::string vQuestionario;

  TLabel lblPesquisa{this, "lblPesquisa", "Rótulo/Apresentação:"};
  TEdit edPesquisa{this, "edPesquisa"};
  TLabel lblROTULO{this, "lblROTULO", "Rótulo/Descrição"};
  TDBEdit dbeROTULO{this, "dbeROTULO"};
  TLabel lblCAMPO{this, "lblCAMPO", "Nome no Banco de Dados"};
  TDBEdit dbeCAMPO{this, "dbeCAMPO"};
  TLabel lblFLAG_ORDEM{this, "lblFLAG_ORDEM", "Ordem"};
  TDBEdit dbeFLAG_ORDEM{this, "dbeFLAG_ORDEM"};
  TLabel lblFLAG_APRESENTACAO{this, "lblFLAG_APRESENTACAO", "Tipo do Apresentação"};
  TUniMarundelDBComboBox cbFLAG_APRESENTACAO{this, "cbFLAG_APRESENTACAO"};
  TLabel lblFLAG_PROPORCAO{this, "lblFLAG_PROPORCAO", "Tamanho na Tela"};
  TUniMarundelDBComboBox cbFLAG_PROPORCAO{this, "cbFLAG_PROPORCAO"};
  TLabel lblFLAG_TIPO{this, "lblFLAG_TIPO", "Tipo de Dado "};
  TUniMarundelDBComboBox cbFLAG_TIPO{this, "cbFLAG_TIPO"};
  TLabel lblTAMANHO{this, "lblTAMANHO", "Limite de Caracteres"};
  TDBEdit dbeTAMANHO{this, "dbeTAMANHO"};
  TLabel lblVALOR1{this, "lblVALOR1", "Item 1/Marcado"};
  TLabel lblVALOR2{this, "lblVALOR2", "Item 2/Desmarcado"};
  TLabel lblVALOR3{this, "lblVALOR3", "Item 3"};
  TLabel lblVALOR4{this, "lblVALOR4", "Item 4"};
  TLabel lblVALOR5{this, "lblVALOR5", "Item 5"};
  TLabel lblVALOR6{this, "lblVALOR6", "Item 6"};
  TLabel lblVALOR7{this, "lblVALOR7", "Item 7"};
  TLabel lblVALOR8{this, "lblVALOR8", "Item 8"};
  TDBEdit dbeVALOR1{this, "dbeVALOR1"};
  TDBEdit dbeVALOR2{this, "dbeVALOR2"};
  TDBEdit dbeVALOR3{this, "dbeVALOR3"};
  TDBEdit dbeVALOR4{this, "dbeVALOR4"};
  TDBEdit dbeVALOR5{this, "dbeVALOR5"};
  TDBEdit dbeVALOR6{this, "dbeVALOR6"};
  TDBEdit dbeVALOR7{this, "dbeVALOR7"};
  TDBEdit dbeVALOR8{this, "dbeVALOR8"};
  TDBEdit* dbeVALOR[8]{&dbeVALOR1, &dbeVALOR2, &dbeVALOR3, &dbeVALOR4, &dbeVALOR5, &dbeVALOR6, &dbeVALOR7, &dbeVALOR8};
  TGroupBox pnPrevia{this, "pnPrevia", "  Prévia"};

  // The kind rule: which boxes the chosen kind and type use.
  void HabilitaCampos();
  void MontaPrevia();

 protected:
  TClientDataSet& Cadastro() override;
  const TClasse_Base& Classe() const override;
  TTextosCadastro Textos() const override;
  TComandoCadastro MontaPesquisa() override;
  bool Verifica() override;
  std::string PerguntaExclusao() override { return "Deseja excluir o campo " + Valor("ID_CAMPO") + " ?"; }
  TControl* CampoNome() override { return &dbeROTULO; }
  TEdit* FiltroNome() override { return &edPesquisa; }
  std::vector<TComandoCadastro> ComandosUnificar(const std::string&, const std::string&) override { return {}; }
  void AoMostrar() override;
  void AposInserir() override;
  void AposAlterar() override;
  void AposRolar() override;
  void ParametrosRegistro(TClientDataSet& Cds) override;

 private:
  int Apresentacao();  // 0 label ... 4 combo box, -1 none
  void RotuloMudou();
  TComponent* previa_ = nullptr;  // the preview's controls, freed together
};

TfrmCampo_Customizado& frmCampo_Customizado();

}  // namespace vel
