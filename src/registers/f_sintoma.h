// TfrmSintoma: the register of symptoms (SINTOMA), kept in TdmVel's cdsSintoma.
// Opened from the main menu and, with Tag 10, by the symptom picker's "Novo" to
// insert one symptom and close.
#pragma once

#include "platform/ui/dbcontrols.h"
#include "platform/ui/edit.h"
#include "platform/ui/label.h"
#include "platform/ui/panel.h"
#include "registers/f_cadastro.h"

namespace vel {

class TfrmSintoma final : public TForm, public TTelaCadastro {
 public:
  explicit TfrmSintoma(TComponent* owner);
  // The list query for the description filter (contains, upper-cased).
  static TComandoCadastro Pesquisa(const std::string& Descricao);

  TLabel lblPesquisa{this, "lblPesquisa", "Descrição:"};
  TEdit edPesquisa{this, "edPesquisa"};
  TGroupBox gbDados{this, "gbDados", "Dados do Sintoma"};
  TLabel lblDE_SINTOMA{this, "lblDE_SINTOMA", "Descrição"};
  TDBEdit dbeDE_SINTOMA{this, "dbeDE_SINTOMA"};

 protected:
  TClientDataSet& Cadastro() override;
  const TClasse_Base& Classe() const override;
  TTextosCadastro Textos() const override;
  TComandoCadastro MontaPesquisa() override;
  bool Verifica() override;
  std::string PerguntaExclusao() override;
  TControl* CampoNome() override { return &dbeDE_SINTOMA; }
  TEdit* FiltroNome() override { return &edPesquisa; }
  bool EscondeListaSomenteInclusao() const override { return true; }
  std::vector<TComandoCadastro> ComandosUnificar(const std::string&, const std::string&) override { return {}; }
};

TfrmSintoma& frmSintoma();

}  // namespace vel
