// TfrmEntidades: the register of the places referrals are sent to (other entities
// and destinations, TELEFONES_UTEIS), kept in Tdm's cdsEntidade. No menu entry: the
// place searches open it with Tag 10 from their "Novo".
#pragma once

#include "platform/ui/button.h"
#include "platform/ui/dbcontrols.h"
#include "platform/ui/edit.h"
#include "platform/ui/label.h"
#include "platform/ui/panel.h"
#include "registers/f_cadastro.h"

namespace vel {

// Two bases share the work: TForm is the window, TTelaCadastro the register logic, which calls
// back into the protected overrides below. SomenteInclusao is not overridden here, so the base
// decides when the screen opens just for a new record.
class TfrmEntidades final : public TForm, public TTelaCadastro {
 public:
  explicit TfrmEntidades(TComponent* owner);
  ~TfrmEntidades() override;
  // Static, and dependent on its argument alone, so the query can be built and checked without
  // creating the form.
  static TComandoCadastro Pesquisa(const std::string& Nome);

  TLabel lblPesquisa{this, "lblPesquisa", "Nome da Entidade"};
  TEdit edNome{this, "edNome"};
  TGroupBox gbDados{this, "gbDados", "Dados do Logradouro"};
  TLabel lblLUGAR{this, "lblLUGAR", "Nome"};
  TDBEdit dbeLUGAR{this, "dbeLUGAR"};
  TLabel lblENDERECO{this, "lblENDERECO", "Endereço"};
  TDBEdit dbeENDERECO{this, "dbeENDERECO"};
  TLabel lblNUMERO{this, "lblNUMERO", "Número"};
  TDBEdit dbeNUMERO{this, "dbeNUMERO"};
  TLabel lblCD_MUNICIPIO{this, "lblCD_MUNICIPIO", "Município"};
  TDBEdit dbeCD_MUNICIPIO{this, "dbeCD_MUNICIPIO"};
  TButton btnCD_MUNICIPIO{this, "btnCD_MUNICIPIO", "..."};
  // The municipality's name and state are bound to fields of the same record as the code, so they
  // change along with the current row.
  TDBEdit dbeMUNICIPIO{this, "dbeMUNICIPIO"};
  TDBEdit dbeUF{this, "dbeUF"};
  TLabel lblBAIRRO{this, "lblBAIRRO", "Bairro"};
  TDBEdit dbeBAIRRO{this, "dbeBAIRRO"};
  TLabel lblCNES{this, "lblCNES", "CNES"};
  TDBEdit dbeCNES{this, "dbeCNES"};
  TLabel lblCEP{this, "lblCEP", "CEP"};
  TDBEdit dbeCEP{this, "dbeCEP"};
  TLabel lblTEL{this, "lblTEL", "Telefone"};
  TDBEdit dbeTEL{this, "dbeTEL"};
  TLabel lblKM_ORIGEM{this, "lblKM_ORIGEM", "Distância (Km)"};
  TDBEdit dbeKM_ORIGEM{this, "dbeKM_ORIGEM"};

 protected:
  // Inherited code reaches the rows through this reference; it must keep returning the same
  // dataset for as long as the screen is open.
  TClientDataSet& Cadastro() override;
  const TClasse_Base& Classe() const override;
  TTextosCadastro Textos() const override;
  TComandoCadastro MontaPesquisa() override;
  bool Verifica() override;
  std::string PerguntaExclusao() override;
  TControl* CampoNome() override { return &dbeLUGAR; }
  TEdit* FiltroNome() override { return &edNome; }
  // In the inclusion-only mode the list is hidden, leaving the user with the data of the new
  // entity.
  bool EscondeListaSomenteInclusao() const override { return true; }
  // The empty list means that this register supplies no commands for merging two records, whatever
  // pair of codes is passed.
  std::vector<TComandoCadastro> ComandosUnificar(const std::string&, const std::string&) override { return {}; }
};

TfrmEntidades& frmEntidades();

}  // namespace vel
