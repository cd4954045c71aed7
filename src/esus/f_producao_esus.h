// TfrmESUS_Producao: ".: Ficha de Procedimentos Consolidados - ESUS", the day's
// counts of seven procedures of a professional (PRODUCAO_ESUS through
// dmVel.cdsProdESUS) on the register frame. Modes (Tag): 0 the menu; 1 the
// exporter: the sheet edNumero names opens in edit, without the list, and the form
// closes after a save that went through or Cancelar.
#pragma once

#include <string>

#include "platform/ui/button.h"
#include "platform/ui/dateedit.h"
#include "platform/ui/dbcontrols.h"
#include "platform/ui/edit.h"
#include "platform/ui/label.h"
#include "platform/ui/panel.h"
#include "registers/f_cadastro.h"

namespace vel {

class TfrmESUS_Producao final : public TForm, public TTelaCadastro {
 public:
  explicit TfrmESUS_Producao(TComponent* owner);
  ~TfrmESUS_Producao() override;

  struct TFiltros {
    int Unidade = 0;
    std::string Numero, Data1, Data2, Medico;
  };
  // The list query; throws EConvertError for a number or date that is none.
  static TComandoCadastro Pesquisa(const TFiltros& Filtros);
  // The save checks in order: 1 no date, 2 no professional, 3 no quantity (0
  // counts); 0 when all pass.
  struct TDadosFicha {
    std::string Data{}, Medico{};
    int Quantidades = 0;  // the quantities filled in, 0 included
  };
  static int PrimeiraFalha(const TDadosFicha& d);

  TLabel lblNumero{this, "lblNumero", "Ficha:"};
  TEdit edNumero{this, "edNumero"};
  TLabel lblPeriodo{this, "lblPeriodo", "Período (De/Até):"};
  TDateEdit edDataDe{this, "edDataDe"};
  TDateEdit edDataAte{this, "edDataAte"};
  TLabel lblProfissional{this, "lblProfissional", "Profissional:"};
  TEdit edProfissional{this, "edProfissional"};
  TButton btnPesquisa_Medico{this, "btnPesquisa_Medico", "..."};
  TMenuButton btnLayout{this, "btnLayout", "Layout"};

  TGroupBox gbFicha{this, "gbFicha", "Dados da Ficha"};
  TLabel lblDATA{this, "lblDATA", "Data"};
  TDBDateEdit dbeDATA{this, "dbeDATA"};
  TLabel lblCD_MEDICO{this, "lblCD_MEDICO", "Médico / Profissional"};
  TDBEdit dbeCD_MEDICO{this, "dbeCD_MEDICO"};
  TButton btnBusca_Profissional{this, "btnBusca_Profissional", "..."};
  TDBEdit dbeMEDICO{this, "dbeMEDICO"};
  TLabel lblCD_ESPEC{this, "lblCD_ESPEC", "Especialidade"};
  TDBEdit dbeCD_ESPEC{this, "dbeCD_ESPEC"};
  TButton btnBusca_Especialidade{this, "btnBusca_Especialidade", "..."};
  TDBLookupComboBox dblCD_ESPEC{this, "dblCD_ESPEC"};
  TLabel lblCD_CBO{this, "lblCD_CBO", "CBO"};
  TDBEdit dbeCD_CBO{this, "dbeCD_CBO"};
  TGroupBox gbQuantidades{this, "gbQuantidades", ".: Quantidade / Procedimentos Realizados "};
  TLabel lblFP_Q_AFPA{this, "lblFP_Q_AFPA", "Aferições de PA"};
  TDBEdit dbeFP_Q_AFPA{this, "dbeFP_Q_AFPA"};
  TLabel lblFP_Q_AFTEMP{this, "lblFP_Q_AFTEMP", "Aferições de Temperatura"};
  TDBEdit dbeFP_Q_AFTEMP{this, "dbeFP_Q_AFTEMP"};
  TLabel lblFP_Q_CURASIMP{this, "lblFP_Q_CURASIMP", "Curativos Simples"};
  TDBEdit dbeFP_Q_CURASIMP{this, "dbeFP_Q_CURASIMP"};
  TLabel lblFP_Q_COLEMATE{this, "lblFP_Q_COLEMATE", "Coleta de Material p/ Exame Laboratorial"};
  TDBEdit dbeFP_Q_COLEMATE{this, "dbeFP_Q_COLEMATE"};
  TLabel lblFP_Q_GLICEMIA{this, "lblFP_Q_GLICEMIA", "Glicemias Capilares"};
  TDBEdit dbeFP_Q_GLICEMIA{this, "dbeFP_Q_GLICEMIA"};
  TLabel lblFP_Q_AFALTURA{this, "lblFP_Q_AFALTURA", "Medições de Altura"};
  TDBEdit dbeFP_Q_AFALTURA{this, "dbeFP_Q_AFALTURA"};
  TLabel lblFP_Q_AFPESO{this, "lblFP_Q_AFPESO", "Medições de Peso"};
  TDBEdit dbeFP_Q_AFPESO{this, "dbeFP_Q_AFPESO"};

  void dbeCD_MEDICOExit();

 protected:
  TClientDataSet& Cadastro() override;
  const TClasse_Base& Classe() const override;
  TTextosCadastro Textos() const override;
  TComandoCadastro MontaPesquisa() override;
  bool Verifica() override;
  std::string PerguntaExclusao() override;
  void AoMostrar() override;
  void AposInserir() override;
  void AposAlterar() override;
  bool PodeExcluir() override;
  void AposSalvarComSucesso() override;
  void AposSalvar(bool Salvou) override;
  void ParametrosRegistro(TClientDataSet& Cds) override;
  TControl* CampoNome() override { return &dbeDATA; }
  TControl* FocoInclusao() override { return &dbeDATA; }
  bool SomenteInclusao() const override { return false; }
  std::vector<TComandoCadastro> ComandosUnificar(const std::string&, const std::string&) override { return {}; }

 private:
  bool CompetenciaFechada();
  void AposMostrar();
  void Cancelar();
  int salvo_ = 0;
};

TfrmESUS_Producao& frmESUS_Producao();

}  // namespace vel
