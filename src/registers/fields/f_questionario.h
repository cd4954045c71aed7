// TfrmQuestionario: the register of this module's questionnaires (QUESTIONARIO,
// FLG_MODULO 'A'), kept in Tdm's cdsQuest with their fields (cdsCampo, whose
// order is set here) and their screen (cdsDesenho, drawn by the designer that
// "Customizar" opens). A questionnaire moves between installations as the
// archive Ruz_Questionario.7z ("Exporta / Importa").
#pragma once

#include <string>

#include "platform/ui/dbcontrols.h"
#include "platform/ui/edit.h"
#include "platform/ui/label.h"
#include "platform/ui/misc_controls.h"
#include "platform/ui/panel.h"
#include "registers/f_cadastro.h"

namespace vel {

class TfrmQuestionario final : public TForm, public TTelaCadastro {
 public:
  explicit TfrmQuestionario(TComponent* owner);
  // The list query for the name filter (contains, upper-cased).
  static TComandoCadastro Pesquisa(const std::string& Descricao);

  TLabel lblPesquisa{this, "lblPesquisa", "Descrição:"};
  TEdit edPesquisa{this, "edPesquisa"};
  TButton btnCustomizar{this, "btnCustomizar", "Customizar"};
  TMenuButton btnExpImp{this, "btnExpImp", "Exporta / Importa"};

  TGroupBox gbDados{this, "gbDados", "Dados do Questionário"};
  TLabel lblDE_QUESTIONARIO{this, "lblDE_QUESTIONARIO", "Nome/Descrição"};
  TDBEdit dbeDE_QUESTIONARIO{this, "dbeDE_QUESTIONARIO"};
  TLabel lblDestino{this, "lblDestino", "Destino:"};
  TDBCheckBox dbcFLG_TRIAGEM{this, "dbcFLG_TRIAGEM"};
  TDBCheckBox dbcFLG_FA{this, "dbcFLG_FA"};
  TDBCheckBox dbcFLG_SAMU{this, "dbcFLG_SAMU"};
  TLabel lblVincular{this, "lblVincular", "*Vincular na Especialidade"};
  TLabel lblLAYOUT{this, "lblLAYOUT", "Modelo de Impressão [criar em Pós Consulta]"};
  TDBLookupComboBox dblLAYOUT{this, "dblLAYOUT"};
  TPanel pnCampos{this, "pnCampos"};
  TLabel lblCampos{this, "lblCampos", "  Questões/Campos/Apresentação"};
  TDBGrid dbgCampos{this, "dbgCampos"};
  TLabel lblFLAG_ORDEM{this, "lblFLAG_ORDEM", "Ordem da questão"};
  TDBEdit dbeFLAG_ORDEM{this, "dbeFLAG_ORDEM"};
  TDataSource dsCampos{this, "dsCampos"};
  TClientDataSet cdsModImp{this, "cdsModImp"};
  TDataSource dsModImp{this, "dsModImp"};

  TTabSheet tsImportacao{this, "tsImportacao", "Importação"};
  TLabel lblArquivo{this, "lblArquivo", "Selecione Arquivo"};
  TEdit edArquivo{this, "edArquivo"};
  TFileUpload upArquivo{this, "upArquivo"};
  TButton btnImportar{this, "btnImportar", "Importar"};
  TGroupBox pnErros{this, "pnErros", "Erros na importação de questionário..."};
  TMemo mmErros{this, "mmErros"};

  void btnCustomizarClick();
  void Exportar();
  void MostraImportacao();
  // An uploaded file: FileName as the user's computer named it, Path where the
  // server keeps it.
  void ArquivoRecebido(const std::string& FileName, const std::string& Path);
  void btnImportarClick();
  // The folder the last valid archive was extracted into (empty: none).
  const std::string& PastaImportacao() const { return pasta_; }

 protected:
  TClientDataSet& Cadastro() override;
  const TClasse_Base& Classe() const override;
  TTextosCadastro Textos() const override;
  TComandoCadastro MontaPesquisa() override;
  bool Verifica() override;
  std::string PerguntaExclusao() override;
  TControl* CampoNome() override { return &dbeDE_QUESTIONARIO; }
  TEdit* FiltroNome() override { return &edPesquisa; }
  std::vector<TComandoCadastro> ComandosUnificar(const std::string&, const std::string&) override { return {}; }
  std::vector<TClientDataSet*> DatasetsGravacao() override;
  bool Exclui(std::vector<TClientDataSet*>& Gravar) override;
  void AoMostrar() override;
  void AposInserir() override;
  void AposAlterar() override;
  void AposSalvar(bool salvou) override;
  void AposRolar() override;

 private:
  void CarregaCampos(const Variant& Questionario);
  std::string pasta_;
};

TfrmQuestionario& frmQuestionario();

}  // namespace vel
