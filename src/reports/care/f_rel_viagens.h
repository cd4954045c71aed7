// TfrmRel_Viagens: the nine reports on the transport's trips, chosen in one combo:
// the trips with their passengers, the patients carried, a summary per trip, the
// expenses and the accounts per driver (one page each) and in general, counts of
// trips by destination, driver or vehicle, the summary by main destination and the
// patients with their companions. Each report applies exactly its own filters,
// whether their panel shows or not; the memo at the bottom sums up the choice.
#pragma once

#include <string>
#include <vector>

#include "platform/ui/checkbox.h"
#include "platform/ui/combobox.h"
#include "platform/ui/dateedit.h"
#include "platform/ui/edit.h"
#include "platform/ui/label.h"
#include "platform/ui/panel.h"
#include "reports/framework/f_rel_base.h"

namespace vel {

class TfrmRel_Viagens final : public TfrmRel_Base {
 public:
  explicit TfrmRel_Viagens(TComponent* owner);
  ~TfrmRel_Viagens() override;

  TLabel lbEscolha{this, "lbEscolha", "Escolha o Relatório"};
  TComboBox cbEscolha{this, "cbEscolha"};
  TPanel pnPeriodo{this, "pnPeriodo"};
  TLabel lbPeriodo{this, "lbPeriodo", "Período (De/Até)"};
  TDateEdit edDe{this, "edDe"};
  TDateEdit edAte{this, "edAte"};
  TLabel lbCodigo{this, "lbCodigo", "Código Viagem (De/Até)"};
  TEdit edCodigoDe{this, "edCodigoDe"};
  TEdit edCodigoAte{this, "edCodigoAte"};
  TPanel pnIndicador{this, "pnIndicador"};
  TLabel lbIndicador{this, "lbIndicador", "Indicadores por"};
  TComboBox cbIndicador{this, "cbIndicador"};
  TPanel pnDestino_Principal{this, "pnDestino_Principal"};
  TLabel lbPrincipal{this, "lbPrincipal", "Destino Principal da Viagem"};
  TEdit edPrincipal{this, "edPrincipal"};
  TCheckBox chCombustivel{this, "chCombustivel", "Somente Despesas com Combustíveis"};
  TPanel pnDestino{this, "pnDestino"};
  TLabel lbDestino{this, "lbDestino", "Destino do Paciente"};
  TEdit edDestino{this, "edDestino"};
  TButton btnPesquisa_Destino{this, "btnPesquisa_Destino"};
  TEdit deDestino{this, "deDestino"};
  TPanel pnPaciente{this, "pnPaciente"};
  TLabel lbPaciente{this, "lbPaciente", "Paciente"};
  TEdit edPaciente{this, "edPaciente"};
  TButton btnPesquisa_Paciente{this, "btnPesquisa_Paciente"};
  TEdit dePaciente{this, "dePaciente"};
  TLabel lbSexo{this, "lbSexo", "Filtrar por Sexo"};
  TComboBox cbSexo{this, "cbSexo"};
  TLabel lbIdade{this, "lbIdade", "Idade (De/Até)"};
  TEdit edIdadeDe{this, "edIdadeDe"};
  TEdit edIdadeAte{this, "edIdadeAte"};
  TPanel pnVeiculo{this, "pnVeiculo"};
  TLabel lbVeiculo{this, "lbVeiculo", "Veículo"};
  TEdit edVeiculo{this, "edVeiculo"};
  TButton btnPesquisa_Veiculo{this, "btnPesquisa_Veiculo"};
  TEdit deVeiculo{this, "deVeiculo"};
  TPanel pnMotorista{this, "pnMotorista"};
  TLabel lbMotorista{this, "lbMotorista", "Motorista"};
  TEdit edMotorista{this, "edMotorista"};
  TButton btnPesquisa_Motorista{this, "btnPesquisa_Motorista"};
  TEdit deMotorista{this, "deMotorista"};
  TPanel pnOrdem{this, "pnOrdem"};
  TLabel lbOrdem{this, "lbOrdem", "Ordenar por"};
  TComboBox cbOrdem{this, "cbOrdem"};
  TMemo mmFiltro{this, "mmFiltro"};

  TClientDataSet cdsIndica{this, "cdsIndica"};
  TDataSource dsIndica{this, "dsIndica"};

  TReport repViagens{this, "repViagens"};
  TReport repPacientes{this, "repPacientes"};
  TReport repResumo{this, "repResumo"};
  TReport repDespesas{this, "repDespesas"};
  TReport repContas{this, "repContas"};
  TReport repPrestacao{this, "repPrestacao"};
  TReport repIndicadores{this, "repIndicadores"};
  TReport repDestino{this, "repDestino"};
  TReport repAcompanhantes{this, "repAcompanhantes"};

  void btnImprimirClick() override;
  // "Primeiro escolha um relatório ..." without a choice, else the base's run with data.
  void btnLayoutClick() override;
  // Visibility of the panels and the filter summary for the choice.
  void cbEscolhaChange();
  // The chosen report's statement with its values (false: a refused value, shown).
  bool MontaSQL(std::string& sql, TCondicoesRel& c) override;
  // The summary's lines as mmFiltro shows them.
  std::vector<std::string> Resumo() const;
  // "A,,B" -> {"A", "B"}: the main destinations of a comma list, trimmed.
  static std::vector<std::string> Termos(const std::string& texto);
  // The first letter of the trimmed name and each one after a blank.
  static std::string Iniciais(const std::string& nome);

 protected:
  std::span<const TModeloRel> Modelos() const override;
  size_t ModeloAtual() const override;
  void AoMostrar() override;
  // The chosen item fills one of the two; the manager opens with both marked.
  std::vector<TClientDataSet*> DadosLayout() override { return {&cdsRel, &cdsIndica}; }

 private:
  bool Indicadores() const;
  // The fields the calculated ones read, found once per open.
  struct TCampos {
    TField *saida = nullptr, *chegada = nullptr, *acom = nullptr, *credito = nullptr, *debito = nullptr, *paciente = nullptr,
           *rodado = nullptr, *pass = nullptr, *diferenca = nullptr, *iniciais = nullptr;
  };
  void LigaCampos(TDataSet& ds);
  void CalculaCampos();
  void Titulo(TReport& rep);

  TFiltroPeriodo periodo_;
  TCampos campos_;
  report::DataSetPipeline ppIndica{"Indica", cdsIndica};
};

TfrmRel_Viagens& frmRel_Viagens();

}  // namespace vel
