// TfrmViagens: the trips of the transport department (".: Controle de Viagens"): the
// list with its filters and totals, a trip's details, its passengers and entries, and
// the save that checks the vehicle's seats and replicates a new trip onto further
// dates. The trip itself is TdmVel's cdsViagem; passengers and entries are the
// screen's datasets on TdmVel's providers. Tag 10 starts a trip from the caller's
// values and closes once it is saved (or cancelled); Tag 20 opens the trip of the
// "Código" filter for a change.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/db/clientdataset.h"
#include "platform/ui/button.h"
#include "platform/ui/checkbox.h"
#include "platform/ui/dateedit.h"
#include "platform/ui/dbcontrols.h"
#include "platform/ui/dbgrid.h"
#include "platform/ui/edit.h"
#include "platform/ui/label.h"
#include "platform/ui/pagecontrol.h"
#include "platform/report/dataset_pipeline.h"
#include "platform/ui/combobox.h"
#include "platform/ui/panel.h"
#include "registers/f_cadastro.h"

namespace vel {

// A companion a boarded booking brought, known by name until the trip is saved.
struct TAcompanhanteEmbarcado {
  std::string Nome, Parentesco;
};

class TfrmViagens final : public TForm, public TTelaCadastro {
 public:
  explicit TfrmViagens(TComponent* owner);
  ~TfrmViagens() override;

  // What a caller sets before showing (Tag 10) and reads after (the trip saved last).
  int Viagem = 0;
  TDateTime Data = 0, Hora = 0;
  std::string Destino, Veiculo, Motorista;

  TButton btnDuplicar{this, "btnDuplicar", "Duplicar"};
  TButton btnRelatorio{this, "btnRelatorio", "Relatório"};
  TMenuButton btnLayoutViagem{this, "btnLayoutViagem", "Layout"};
  TButton btnParametros{this, "btnParametros", "Parâmetros"};
  // List filters.
  TLabel lblCodigo{this, "lblCodigo", "Código"};
  TEdit edCodigo{this, "edCodigo"};
  TLabel lblSaida{this, "lblSaida", "Saída (De/Até)"};
  TDateEdit edDataIni{this, "edDataIni"};
  TDateEdit edDataFim{this, "edDataFim"};
  TLabel lblDestinoFiltro{this, "lblDestinoFiltro", "Destino Principal"};
  TEdit edDestino{this, "edDestino"};
  TLabel lblVeiculoFiltro{this, "lblVeiculoFiltro", "Veículo"};
  TEdit edVeiculo{this, "edVeiculo"};
  TButton btnFiltroVeiculo{this, "btnFiltroVeiculo", "..."};
  TLabel lblMotoristaFiltro{this, "lblMotoristaFiltro", "Motorista"};
  TEdit edMotorista{this, "edMotorista"};
  TButton btnFiltroMotorista{this, "btnFiltroMotorista", "..."};
  TLabel lblPacienteFiltro{this, "lblPacienteFiltro", "Paciente"};
  TEdit edPaciente{this, "edPaciente"};
  TButton btnFiltroPaciente{this, "btnFiltroPaciente", "..."};
  TCheckBox chUnidade{this, "chUnidade", "Somente a unidade atual"};

  // The trip's pages.
  TPageControl pgcViagem{this, "pgcViagem"};
  TTabSheet tsDetalhes{this, "tsDetalhes", ".: Detalhes da Viagem ::.."};
  TTabSheet tsPassageiros{this, "tsPassageiros", ".: Passageiros ::.."};
  TTabSheet tsLancamentos{this, "tsLancamentos", ".: Lançamentos ::.."};
  TTabSheet tsFaturamento{this, "tsFaturamento", ".: Faturamento SUS ::.."};
  TLabel lblDT_SAIDA{this, "lblDT_SAIDA", "Saída*"};
  TDBDateEdit dbeDT_SAIDA{this, "dbeDT_SAIDA"};
  TLabel lblHR_SAIDA{this, "lblHR_SAIDA", "Horário*"};
  TDBTimeEdit dbeHR_SAIDA{this, "dbeHR_SAIDA"};
  TLabel lblKM_SAIDA{this, "lblKM_SAIDA", "Odômetro"};
  TDBNumberEdit dbeKM_SAIDA{this, "dbeKM_SAIDA"};
  TLabel lblDT_CHEGADA{this, "lblDT_CHEGADA", "Chegada"};
  TDBDateEdit dbeDT_CHEGADA{this, "dbeDT_CHEGADA"};
  TDBTimeEdit dbeHR_CHEGADA{this, "dbeHR_CHEGADA"};
  TLabel lblKM_CHEGADA{this, "lblKM_CHEGADA", "Odômetro"};
  TDBNumberEdit dbeKM_CHEGADA{this, "dbeKM_CHEGADA"};
  TLabel lblKM_RODADO{this, "lblKM_RODADO", "Km Rodado"};
  TDBEdit dbeKM_RODADO{this, "dbeKM_RODADO"};
  TLabel lblHORAS_VIAJADAS{this, "lblHORAS_VIAJADAS", "Tempo Gasto"};
  TDBEdit dbeHORAS_VIAJADAS{this, "dbeHORAS_VIAJADAS"};
  TLabel lblDESTINO_PRINCIPAL{this, "lblDESTINO_PRINCIPAL",
                              "Destino Principal* - [F2] Pesquisa Entidade e [F7] Pesquisa Município"};
  TDBEdit dbeDESTINO_PRINCIPAL{this, "dbeDESTINO_PRINCIPAL"};
  TLabel lblCD_VEICULO{this, "lblCD_VEICULO", "Veículo*"};
  TDBEdit dbeCD_VEICULO{this, "dbeCD_VEICULO"};
  TButton btnVeiculo{this, "btnVeiculo", "..."};
  TDBEdit dbeVEICULO{this, "dbeVEICULO"};
  TLabel lblLOTACAO{this, "lblLOTACAO", "Capacidade"};
  TDBEdit dbeLOTACAO{this, "dbeLOTACAO"};
  TLabel lblCD_MOTORISTA{this, "lblCD_MOTORISTA", "Motorista*"};
  TDBEdit dbeCD_MOTORISTA{this, "dbeCD_MOTORISTA"};
  TButton btnMotorista{this, "btnMotorista", "..."};
  TDBEdit dbeMOTORISTA{this, "dbeMOTORISTA"};
  TLabel lblOBSERVACAO{this, "lblOBSERVACAO", "Observações"};
  TDBMemo dbmOBSERVACAO{this, "dbmOBSERVACAO"};
  TLabel lblReplicar{this, "lblReplicar", "Informar Datas separadas por \";\" caso queira replicar esta viagem"};
  TEdit edReplicar{this, "edReplicar"};
  TButton btnReplicar{this, "btnReplicar", "..."};

  // Passengers.
  TDBGrid dbgPassageiros{this, "dbgPassageiros"};
  TPanel pnPassageiros{this, "pnPassageiros"};
  TButton sbPas_Incluir{this, "sbPas_Incluir", "[Insert] - Incluir"};
  TButton sbPas_Destino{this, "sbPas_Destino", "[F4] - Destino"};
  TButton sbPas_Excluir{this, "sbPas_Excluir", "[Delete] - Excluir"};
  TButton sbPas_Agenda{this, "sbPas_Agenda", "[F2] - Agenda"};
  TButton sbPas_Acompanhantes{this, "sbPas_Acompanhantes", "[F7] - Acompanhantes"};
  TLabel lblOcupacao{this, "lblOcupacao", "0"};
  TMenuButton btnComprovante{this, "btnComprovante", "Comprovante"};
  TPanel pnDetalhePas{this, "pnDetalhePas"};
  TDBCheckBox dbcFLG_IDA{this, "dbcFLG_IDA", "Ida"};
  TDBCheckBox dbcFLG_VOLTA{this, "dbcFLG_VOLTA", "Volta"};
  TLabel lblONDE_BUSCAR{this, "lblONDE_BUSCAR", "Onde buscar"};
  TDBEdit dbeONDE_BUSCAR{this, "dbeONDE_BUSCAR"};
  TLabel lblFONE{this, "lblFONE", "Contato"};
  TDBEdit dbeFONE{this, "dbeFONE"};
  TButton btnPonto{this, "btnPonto", "..."};
  TLabel lblOBS_PASSAGEIRO{this, "lblOBS_PASSAGEIRO", "Observação"};
  TDBEdit dbeOBS_PASSAGEIRO{this, "dbeOBS_PASSAGEIRO"};
  TDBCheckBox dbcFLG_CADEIRANTE{this, "dbcFLG_CADEIRANTE", "Cadeirante"};
  TDBCheckBox dbcFLG_MACA{this, "dbcFLG_MACA", "Exige Maca"};
  TDBCheckBox dbcFLG_FALTOU{this, "dbcFLG_FALTOU", "Faltou"};
  TLabel lblAgendamento{this, "lblAgendamento", "Agendamento:"};
  TDBEdit dbeDATAAGEND{this, "dbeDATAAGEND"};
  TClientDataSet cdsViaPas{this, "cdsViaPas"};
  TDataSource dsViaPas{this, "dsViaPas"};

  // Entries.
  TDBGrid dbgLancamentos{this, "dbgLancamentos"};
  TPanel pnLancamentos{this, "pnLancamentos"};
  TButton sbLan_Incluir{this, "sbLan_Incluir", "[Insert] - Incluir"};
  TButton sbLan_Tipos{this, "sbLan_Tipos", "[F2] - Tipos de Lançamentos"};
  TButton sbLan_Excluir{this, "sbLan_Excluir", "[Delete] - Excluir"};
  TButton sbLan_Fornecedores{this, "sbLan_Fornecedores", "[F4] - Fornecedores"};
  TLabel lblTotalCredito{this, "lblTotalCredito", "Total Crédito: 0,00"};
  TLabel lblTotalDebito{this, "lblTotalDebito", "Total Débito: 0,00"};
  TLabel lblSaldo{this, "lblSaldo", "Saldo: 0,00"};
  TClientDataSet cdsViaLan{this, "cdsViaLan"};
  TDataSource dsViaLan{this, "dsViaLan"};

  // The SUS billing: its defaults (stored with the parameters) and its rows.
  TLabel lblProcPassageiro{this, "lblProcPassageiro", "Proc. Passageiro*"};
  TEdit edProcPassageiro{this, "edProcPassageiro"};
  TButton btnProcPassageiro{this, "btnProcPassageiro", "..."};
  TLabel lblProcAcompanhante{this, "lblProcAcompanhante", "Proc. Acompanhante*"};
  TEdit edProcAcompanhante{this, "edProcAcompanhante"};
  TButton btnProcAcompanhante{this, "btnProcAcompanhante", "..."};
  TLabel lblProcAdicional{this, "lblProcAdicional", "Proc. Adicional"};
  TEdit edProcAdicional{this, "edProcAdicional"};
  TButton btnProcAdicional{this, "btnProcAdicional", "..."};
  TLabel lblServico{this, "lblServico", "Serviço/Classificação"};
  TEdit edServico{this, "edServico"};
  TEdit edClassificacao{this, "edClassificacao"};
  TButton btnServico{this, "btnServico", "..."};
  TLabel lblProfissional{this, "lblProfissional", "Profissional"};
  TEdit edProfissional{this, "edProfissional"};
  TButton btnProfissional{this, "btnProfissional", "..."};
  TLabel lblEspecialidade{this, "lblEspecialidade", "Especialidade*"};
  TEdit edEspecialidade{this, "edEspecialidade"};
  TButton btnEspecialidade{this, "btnEspecialidade", "..."};
  TLabel lblFator{this, "lblFator", "Fator/Km"};
  TEdit edFator{this, "edFator"};
  TLabel lblDicaFatura{this, "lblDicaFatura",
                       "Certifique-se que informou todos os passageiros e acompanhantes da viagem e clique em "
                       "\"Gerar/Atualizar\""};
  TButton btnGerarFatura{this, "btnGerarFatura", "Gerar/Atualizar"};
  TPanel pnFatura{this, "pnFatura"};
  TButton sbFat_Incluir{this, "sbFat_Incluir", "[Insert] - Incluir"};
  TButton sbFat_Editar{this, "sbFat_Editar", "[F2] - Editar Cadastro"};
  TButton sbFat_Excluir{this, "sbFat_Excluir", "[Delete] - Excluir"};
  TDBGrid dbgFatura{this, "dbgFatura"};
  TClientDataSet cdsFatura{this, "cdsFatura"};
  TDataSource dsFatura{this, "dsFatura"};

  // The parameters page (its tab hidden; "Parâmetros" shows it).
  TTabSheet tsParametros{this, "tsParametros", "Parâmetros"};
  TLabel lblN_DESTINOS{this, "lblN_DESTINOS", "Permite mais de 1 Destino por Passageiro?"};
  TComboBox cbN_DESTINOS{this, "cbN_DESTINOS"};
  TLabel lblORDEM_PASSAGEIROS{this, "lblORDEM_PASSAGEIROS", "Relatório - Ordenar passageiros por:"};
  TComboBox cbORDEM_PASSAGEIROS{this, "cbORDEM_PASSAGEIROS"};
  TLabel lblORDEM_GRID{this, "lblORDEM_GRID", "Ordem das Viagens Listadas"};
  TComboBox cbORDEM_GRID{this, "cbORDEM_GRID"};
  TButton btnOkParametros{this, "btnOkParametros", "OK"};

  // The trip report and the passengers' receipt, over the screen's datasets.
  TClientDataSet cdsPaciente{this, "cdsPaciente"};
  TClientDataSet cdsAcompanhantes{this, "cdsAcompanhantes"};
  TReport repViagem{this, "repViagem"};
  TReport repComprovante{this, "repComprovante"};

  // The copies of a replicated trip, saved with it on the trip's provider; the
  // trip's companions rewritten by the save for the boarded bookings.
  TClientDataSet cdsReplicas{this, "cdsReplicas"};
  TClientDataSet cdsViaAco{this, "cdsViaAco"};

  void btnDuplicarClick();
  void Salvar();
  void Cancelar();
  void sbPas_IncluirClick();
  void sbPas_DestinoClick();
  void sbPas_ExcluirClick();
  void sbPas_AgendaClick();
  void sbPas_AcompanhantesClick();
  // "Gerar/Atualizar": the billing rows of the passengers and their companions.
  void btnGerarFaturaClick();
  void sbFat_IncluirClick();
  void sbFat_EditarClick();
  void sbFat_ExcluirClick();
  // Companions recorded by name (FLG_VIAGEM_NOME_ACOMP 'S').
  bool NomeAcompanhantes() const { return nomeAcomp_; }
  // The companions a boarded booking brings, written with the trip's save in place
  // of the passenger's stored ones; the companion dialog takes them over.
  void EmbarcaAcompanhantes(int Matricula, std::vector<TAcompanhanteEmbarcado> Lista);
  const std::vector<TAcompanhanteEmbarcado>* AcompanhantesEmbarcados(int Matricula) const;
  void EsqueceEmbarcados(int Matricula);
  void sbLan_IncluirClick();
  void sbLan_TiposClick();
  void sbLan_ExcluirClick();
  void sbLan_FornecedoresClick();
  void btnReplicarClick();
  void btnVeiculoClick();
  void btnMotoristaClick();
  void btnRelatorioClick();
  void btnParametrosClick();
  void btnOkParametrosClick();
  // The receipt of the current passenger, or of each passenger in order.
  void ImprimeComprovantes(bool Todos);
  // 'I' a new trip (saved alone), 'A' a saved one (with its passengers and entries).
  char TIPO = 'I';

 protected:
  TClientDataSet& Cadastro() override;
  const TClasse_Base& Classe() const override;
  TTextosCadastro Textos() const override;
  TComandoCadastro MontaPesquisa() override;
  std::string PerguntaExclusao() override;
  bool Exclui(std::vector<TClientDataSet*>& Gravar) override;
  bool PodeAlterar() override;
  void AoMostrar() override;
  void AposInserir() override;
  void AposAlterar() override;
  void AposRolar() override;
  // The callers' modes: 10 starts a trip, 20 changes the given one.
  bool SomenteInclusao() const override { return Tag == 10 || Tag == 20; }
  bool EscondeListaSomenteInclusao() const override { return Tag == 10; }
  void AbreSomenteInclusao() override;
  TControl* FocoInclusao() override { return &dbeDT_SAIDA; }
  TControl* CampoNome() override { return &dbeDT_SAIDA; }
  TEdit* FiltroNome() override { return &edCodigo; }
  std::vector<TComandoCadastro> ComandosUnificar(const std::string&, const std::string&) override { return {}; }

 private:
  bool VerificaViagem();
  void AbreDetalhes(int CdViagem);
  void MostraPaginasDetalhe(bool Mostra);
  void AtualizaOcupacao();
  void AtualizaTotais();
  void LeTextosAcompanhantes();
  void LeTextosAcompanhantes(int CdViagem);
  // The billing rows become the trip's production rows (in memory, for the save).
  void PreparaProducao();
  void PreparaAcompanhantes();
  void CarregaFaturamento(int CdViagem);
  void CarregaPreferenciasViagem();
  void dbgFaturaKeyDown(int& Key, TShiftState Shift);
  bool nomeAcomp_ = false;
  std::map<int, std::vector<TAcompanhanteEmbarcado>> embarcados_;
  struct TTextosAcompanhantes {
    std::string Nomes, Fones, NomesEFones;
  };
  std::map<int, TTextosAcompanhantes> textos_;
  int ocupacao_ = 0;
  void dbgPassageirosKeyDown(int& Key, TShiftState Shift);
  void dbgLancamentosKeyDown(int& Key, TShiftState Shift);
  void dbeDESTINOKeyDown(int& Key, TShiftState Shift);
  int item_ = 0;                // the entries' last item number
  std::vector<Variant> antes_;  // the passenger row as it was before its edit
  bool desfazendo_ = false;
  bool novoLancamento_ = false;
  report::DataSetPipeline ppViagem_, ppCompViagem_, ppPassageiros_, ppLancamentos_, ppCompPaciente_, ppCompAcompanhantes_;
};

TfrmViagens& frmViagens();

}  // namespace vel
