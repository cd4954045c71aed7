// TfrmPosologia: the register of standard posology texts (POSOLOGIA), kept in
// TdmVel's cdsPosol; a new row takes its code from the counter "POSOLOGIA". Tag 10
// opens it straight into inserting one row.
#pragma once

#include "platform/ui/dbcontrols.h"
#include "platform/ui/edit.h"
#include "platform/ui/label.h"
#include "registers/f_cadastro.h"

namespace vel {

class TfrmPosologia final : public TForm, public TTelaCadastro {
 public:
  explicit TfrmPosologia(TComponent* owner);
  // The list query for the description filter.
  static TComandoCadastro Pesquisa(const std::string& Texto);

  TLabel lblPesquisa{this, "lblPesquisa", "Descrição / Posologia:"};
  TEdit edPesquisa{this, "edPesquisa"};
  TLabel lblCodigo{this, "lblCodigo", "Código"};
  TDBEdit dbeCD_POSOLOGIA{this, "dbeCD_POSOLOGIA"};
  TLabel lblDescricao{this, "lblDescricao", "Descrição / Posologia"};
  TDBEdit dbeDE_POSOLOGIA{this, "dbeDE_POSOLOGIA"};

 protected:
  TClientDataSet& Cadastro() override;
  const TClasse_Base& Classe() const override;
  TTextosCadastro Textos() const override;
  TComandoCadastro MontaPesquisa() override;
  bool Verifica() override;
  std::string PerguntaExclusao() override;
  TControl* CampoNome() override { return &dbeDE_POSOLOGIA; }
  TEdit* FiltroNome() override { return &edPesquisa; }
  bool EscondeListaSomenteInclusao() const override { return true; }
  std::vector<TComandoCadastro> ComandosUnificar(const std::string&, const std::string&) override { return {}; }
};

TfrmPosologia& frmPosologia();

}  // namespace vel
