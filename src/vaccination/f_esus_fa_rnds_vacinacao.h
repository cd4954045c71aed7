// TfrmESUS_RNDS_FA_Vacinacao: the vaccinations of the unit's e-SUS vaccination
// sheets in a period, under routine strategies, picked in a list and written as
// one FHIR document per sheet and vaccine for the national health-data network
// (u_documento_rnds.h), each offered as a download and posted with the access token
// that the entity's certificate obtains (u_rede_rnds.h); the history of what was
// filed, its deletion and what the network returned on the second tab. "Repetir a
// cada 10 minutos" searches and runs again on the sheets not yet sent. Opened by
// Exp_RNDS_Vacinas; its campaign twin (strategies 5 and 6, one document per sheet)
// by Exp_RNDS_Campanha.
#pragma once

#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "platform/db/clientdataset.h"
#include "platform/db/params.h"
#include "platform/report/dataset_pipeline.h"
#include "platform/ui/button.h"
#include "platform/ui/checkbox.h"
#include "platform/ui/dateedit.h"
#include "platform/ui/dbgrid.h"
#include "platform/ui/edit.h"
#include "platform/ui/form.h"
#include "platform/ui/label.h"
#include "platform/ui/misc_controls.h"
#include "platform/ui/pagecontrol.h"
#include "platform/ui/panel.h"
#include "reports/framework/u_report.h"
#include "vaccination/u_documento_rnds.h"
#include "vaccination/u_rede_rnds.h"

namespace vel {

// The search's filters.
struct TFiltrosRNDS {
  Variant Unidade;
  TDateTime DataInicial = 0, DataFinal = 0;
  std::string Medico, Ficha;
  bool SomenteOk = true, SomenteNaoEnviadas = true;
};

struct TComandoRNDS {
  std::string SQL;
  TParams Params{};
};

class TfrmESUS_RNDS_FA_Vacinacao : public TForm {
 public:
  explicit TfrmESUS_RNDS_FA_Vacinacao(TComponent* owner);
  ~TfrmESUS_RNDS_FA_Vacinacao() override;

  // The selection: one row per vaccine row of a sheet, every value bound; the
  // campaign's under strategies 5 and 6.
  static TComandoRNDS Pesquisa(const TFiltrosRNDS& f, bool Campanha = false);
  // The unit's filed documents (the campaign's column for the campaign screen).
  static TComandoRNDS PesquisaHistorico(const Variant& Unidade, TDateTime Inicio, TDateTime Fim, const std::string& Ficha,
                                        bool Campanha = false);
  const bool Campanha;

  TPageControl pgcPrincipal{this, "pgcPrincipal"};
  TTabSheet tsPrincipal_Exportacao{this, "tsPrincipal_Exportacao", " .: 1. Transmissão de Fichas ::.."};
  TTabSheet tsPrincipal_Historico{this, "tsPrincipal_Historico", " .: 2. Histórico/Retorno ::.."};
  TTabSheet tsParametros{this, "tsParametros", " .: Parâmetros e Configurações ::.."};
  TTabSheet tsInstrucoes{this, "tsInstrucoes", " .: Instruções e Evidências ::.."};

  // Tab 1.
  TPanel pnFiltros{this, "pnFiltros"};
  TLabel lbPeriodo{this, "lbPeriodo", "Período"};
  TDateEdit edDataInicial{this, "edDataInicial"};
  TDateEdit edDataFinal{this, "edDataFinal"};
  TLabel lbMedico{this, "lbMedico", "Profissional"};
  TEdit edMedico_Atendeu{this, "edMedico_Atendeu"};
  TButton btnBusca_Medico1{this, "btnBusca_Medico1", "..."};
  TLabel lbFicha{this, "lbFicha", "Nº FA"};
  TEdit edFicha{this, "edFicha"};
  TCheckBox cbSomenteOk{this, "cbSomenteOk", "Somente Fichas Completas"};
  TCheckBox cbSomenteNaoEnviadas{this, "cbSomenteNaoEnviadas", "Somente Fichas \"Não Enviadas\""};
  TButton btnPesquisa{this, "btnPesquisa", "Pesquisar Atendimentos"};
  TPanel pnLegenda{this, "pnLegenda"};
  TLabel lblFabricante{this, "lblFabricante", "Fabricante não Informado! "};
  TLabel lblCNSProfissional{this, "lblCNSProfissional", "CNS do Profissional não Informado!"};
  TLabel lblCNSPaciente{this, "lblCNSPaciente", "CNS ou CPF do Paciente não Informado!"};
  TLabel lblF2{this, "lblF2", "<< [F2] para Atualizar Cadastro antes da Transmissão>>"};
  TPanel pnTotal{this, "pnTotal"};
  TDBGrid dbgLista{this, "dbgLista"};
  TPanel pnTransmitir{this, "pnTransmitir"};
  TButton btnTransmitir{this, "btnTransmitir", "Transmitir"};
  TCheckBox chRepetir{this, "chRepetir", "Repetir a cada 10 minutos"};
  TLabel lblVerificado{this, "lblVerificado"};
  TMemo mmLog{this, "mmLog"};

  // Tab 2: the history and what the network returned.
  TPageControl pgcHistorico{this, "pgcHistorico"};
  TTabSheet tsHistorico_Transmissao{this, "tsHistorico_Transmissao", ".: 2.1. Histórico de Transmissão ::.."};
  TTabSheet tsHistorico_Retorno{this, "tsHistorico_Retorno", ".: 2.2. Retorno da Transmissão ::.."};
  TPageControl pgcRetorno{this, "pgcRetorno"};
  TTabSheet tsRetorno_Envio{this, "tsRetorno_Envio", ".: 2.2.1. Crítica da Trasmissão ::.."};
  TTabSheet tsRetorno_Exclusao{this, "tsRetorno_Exclusao", ".: 2.2.2. Crítica da Exclusão ::.."};
  TPanel pnHistorico{this, "pnHistorico"};
  TLabel lbEnvio{this, "lbEnvio", "Período de Envio"};
  TDateEdit edDataIniEnvio{this, "edDataIniEnvio"};
  TDateEdit edDataFimEnvio{this, "edDataFimEnvio"};
  TLabel lbFichaEnvio{this, "lbFichaEnvio", "Ficha"};
  TEdit edFichaEnvio{this, "edFichaEnvio"};
  TButton btnPesqHistorico{this, "btnPesqHistorico", "Pesquisar"};
  TButton btnExcluirRNDS{this, "btnExcluirRNDS", "Excluir Fichas Selecionadas da RNDS"};
  TDBGrid dbgHistorico{this, "dbgHistorico"};
  TPanel pnRetornoEnvio{this, "pnRetornoEnvio"};
  TButton btnMostraCritica{this, "btnMostraCritica", "&Crítica"};
  TButton btnMostraHeader{this, "btnMostraHeader", "&Header Retornada"};
  TButton btnMostraBundle{this, "btnMostraBundle", "&Bundle"};
  TButton btnImprimeCriticaEnvio{this, "btnImprimeCriticaEnvio", "Imprimir"};
  TMemo mmCritica{this, "mmCritica"};
  TMemo mmBundle{this, "mmBundle"};
  TPanel pnRetornoExclusao{this, "pnRetornoExclusao"};
  TButton UniBitBtn1{this, "UniBitBtn1", "Imprimir"};
  TMemo mmCriticaExclusao{this, "mmCriticaExclusao"};

  // Parameters.
  TLabel lbIdentificacao{this, "lbIdentificacao", "Identificação do Solicitante no Portal de Serviços"};
  TEdit edIdentificacao{this, "edIdentificacao"};
  TRadioGroup rdgrpAmbiente{this, "rdgrpAmbiente"};
  TLabel lbCNS_Profissional{this, "lbCNS_Profissional", "CNS do Profissional Autorizado para envio à RNDS "};
  TEdit edCNS_Profissional{this, "edCNS_Profissional"};
  TButton btnBusca_Profissional{this, "btnBusca_Profissional", "..."};
  TButton btnVoltar{this, "btnVoltar", "Voltar"};
  TMemo mmInstrucoes{this, "mmInstrucoes"};

  TClientDataSet cdsLista{this, "cdsLista"};
  TDataSource dsLista{this, "dsLista"};
  TClientDataSet cdsLisVac{this, "cdsLisVac"};
  TClientDataSet cdsTemp{this, "cdsTemp"};
  TClientDataSet cdsHistorico{this, "cdsHistorico"};
  TDataSource dsHistorico{this, "dsHistorico"};
  TClientDataSet cdsCritica{this, "cdsCritica"};
  TReport relCritica{this, "relCritica"};
  report::DataSetPipeline ppCritica{"Critica", cdsCritica};
  TTimer tmToken{this, "tmToken"};
  TTimer tmRepetir{this, "tmRepetir"};

  // The certificate's identifier (CR_ID) of the last token request; its password
  // is used for the request only and kept nowhere.
  std::string _Certificado, _ValorTOKEN;
  std::string Arquivo_Atual, Critica_Gerada;
  std::vector<std::string> Lista_Arquivos;
  bool ListaCriada = false;
  // The upload and deletion error flags, and whether an evidence view is shown.
  bool ErroEnvio = false, ErroExclusao = false, VisaoEvidencia = false;
  std::string HostFhir;  // the upload host of the environment; empty: none
  // The clock and random source of the documents; tests fix them.
  TContextoRNDS Contexto = ContextoRNDS();
  THostsRNDS Hosts = HostsRNDS();

  void btnPesquisaClick();
  void btnTransmitirClick();
  // Writes the documents of the list; false when the run stops before its files.
  bool GeraArquivos();
  void tmRepetirTimer();
  void tmTokenTimer();
  std::string ObtemToken();
  void ConfiguraAmbiente();
  void TransmiteArquivos();
  void btnPesqHistoricoClick();
  void btnExcluirRNDSClick();

 protected:
  TfrmESUS_RNDS_FA_Vacinacao(TComponent* owner, std::string_view nome, bool campanha);

 private:
  void UniFormShow();
  void UniFormClose();
  void Log(const std::string& linha);
  // While a run writes its files the log's lines wait here and reach the memo in
  // batches: each change of the memo sends its whole text.
  void DescarregaLog();
  std::vector<std::string> logPendente_;
  bool logAdiado_ = false;
  void MarcaTodos(const char* valor);
  void Alterna();
  void AbreCadastro();
  void BuscaMedico();
  void BuscaProfissional();
  void CriaTemp();
  TParametrosRNDS Parametros() const;
  const char* Secao() const;
  void Critica(const std::string& linha);
  void reqEnviaAfterExecute(const net::HttpResponse& r);
  void GravaHistoricoRNDS(const std::string& Location);
  void reqExcluiAfterExecute(const net::HttpResponse& r);
  void CopiaFiltrosHistorico();
  void MarcaHistorico(const char* valor);
  void MostraCritica();
  void MostraHeader();
  void MostraBundle();
  void ImprimeCritica(const std::string& Texto, bool SemCabecalho);
  void MostraRetorno();
  std::string ColunaUrl() const { return Campanha ? "URL_RNDS_CAMP" : "URL_RNDS"; }
};

TfrmESUS_RNDS_FA_Vacinacao& frmESUS_RNDS_FA_Vacinacao();

// The campaign twin: the same screen under the campaign strategies.
class TfrmESUS_RNDS_FA_Vacinacao_Campanha final : public TfrmESUS_RNDS_FA_Vacinacao {
 public:
  explicit TfrmESUS_RNDS_FA_Vacinacao_Campanha(TComponent* owner);
};

TfrmESUS_RNDS_FA_Vacinacao_Campanha& frmESUS_RNDS_FA_Vacinacao_Campanha();

}  // namespace vel
