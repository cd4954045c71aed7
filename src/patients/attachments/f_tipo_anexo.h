// TfrmTipo_Anexo: the register of the kinds of attached document (TIPO_ANEXO),
// kept in the session's cdsTipAnex; a new type's code comes from the key generator.
// The attachment screens open it with Tag 10 to add a type.
#pragma once

#include "platform/ui/dbcontrols.h"
#include "platform/ui/edit.h"
#include "platform/ui/label.h"
#include "registers/f_cadastro.h"

namespace vel {

class TfrmTipo_Anexo final : public TForm, public TTelaCadastro {
 public:
  explicit TfrmTipo_Anexo(TComponent* owner);
  // The list query for the description filter.
  static TComandoCadastro Pesquisa(const std::string& Nome);

  TLabel lblNome{this, "lblNome", "Tipo de Documento:"};
  TEdit edNome{this, "edNome"};
  TPanel pnDados{this, "pnDados"};
  TLabel lblTipo{this, "lblTipo", "Tipo de Documento"};
  TDBEdit dbeDE_TIPO_ANEXO{this, "dbeDE_TIPO_ANEXO"};

 protected:
  TClientDataSet& Cadastro() override;
  const TClasse_Base& Classe() const override;
  TTextosCadastro Textos() const override;
  TComandoCadastro MontaPesquisa() override;
  bool Verifica() override;
  std::string PerguntaExclusao() override;
  TControl* CampoNome() override { return &dbeDE_TIPO_ANEXO; }
  TEdit* FiltroNome() override { return &edNome; }
  std::vector<TComandoCadastro> ComandosUnificar(const std::string&, const std::string&) override { return {}; }
};

TfrmTipo_Anexo& frmTipo_Anexo();

}  // namespace vel
