// TfrmRel_Encaminhamentos_Solicitacoes: the referral guides and service requests of a
// period (by request, appointment, release, confirmation or history date) with their
// requested procedures, in nine kinds: two lists, one with the follow-up history,
// three work sheets, the exam and consultation appointment sheets and a count by
// type and procedure with its values. Every unit's guides are listed.
#pragma once

#include <string>
#include <vector>

#include "platform/ui/checkbox.h"
#include "platform/ui/combobox.h"
#include "platform/ui/dateedit.h"
#include "platform/ui/edit.h"
#include "platform/ui/label.h"
#include "platform/ui/panel.h"
#include "reports/framework/u_varios_codigos.h"
#include "reports/framework/f_rel_base.h"

namespace vel {

// Holds the screen and the state of one print: the filter controls, a TReport for each kind, and
// the fields that a print leaves behind. ModeloAtual gives the index of the chosen kind and
// Modelos the table it points into. MontaSQL hands back the main statement with its conditions,
// while linhas_, sqlHisto_ and condHisto_ keep the filter lines and the history query beside it.
// Members are built in the order written here, so the controls and data sets stand before the
// filters and the pipeline that work with them.
class TfrmRel_Encaminhamentos_Solicitacoes final : public TfrmRel_Base {
 public:
  explicit TfrmRel_Encaminhamentos_Solicitacoes(TComponent* owner);
  ~TfrmRel_Encaminhamentos_Solicitacoes() override;

  // Each control passes its own member name as text. Layout tables and code filters of these
  // report forms refer to controls by that text, so a renamed member needs its string, and the
  // tables that use it, renamed too.
  TLabel lbPeriodo{this, "lbPeriodo", "Período (De / Até)"};
  TLabel lbData{this, "lbData", "Considerar Data de"};
  TLabel lbTipoVaga{this, "lbTipoVaga", "Tipo de Vaga"};
  TLabel lbNatureza{this, "lbNatureza", "Natureza"};
  TLabel lbLocal{this, "lbLocal", "Local do Encaminhamento"};
  TLabel lbUnidade{this, "lbUnidade", "Unidade Solicitante"};
  TLabel lbServico{this, "lbServico", "Serviço"};
  TLabel lbProfSolic{this, "lbProfSolic", "Profissional Solicitante"};
  TLabel lbCBO{this, "lbCBO", "CBO"};
  TLabel lbTipo{this, "lbTipo", "Tipo"};
  TLabel lbStatus{this, "lbStatus", "Status/Situação"};
  TLabel lbGrupo{this, "lbGrupo", "Grupo"};
  TLabel lbProfAgendado{this, "lbProfAgendado", "Profissional Agendado"};
  TLabel lbMunicipio{this, "lbMunicipio", "Município que Reside"};
  TLabel lbIdade{this, "lbIdade", "Idade (De / Até)"};
  TLabel lbSexo{this, "lbSexo", "Sexo"};
  TLabel lbSegmento{this, "lbSegmento", "Segto/Área/Microárea"};
  TLabel lbUsuario{this, "lbUsuario", "Usuário Cadastrou"};
  TLabel lbModelo{this, "lbModelo", "Tipo de Relatório"};
  TLabel lbOrdem{this, "lbOrdem", "Ordem"};
  TLabel lbExecutante{this, "lbExecutante", "Executante: "};
  TPanel pnTipo{this, "pnTipo"};
  TPanel pnStatus{this, "pnStatus"};
  TDateEdit edDATA_DE{this, "edDATA_DE"};
  TDateEdit edDATA_ATE{this, "edDATA_ATE"};
  TComboBox cbData{this, "cbData"};
  TEdit edTIPO_VAGA{this, "edTIPO_VAGA"};
  TButton btnPesquisa_Vaga{this, "btnPesquisa_Vaga"};
  // Names beginning with lbl are TEdit fields beside a code, while those beginning with lb are
  // TLabel captions. Pairs such as lbGrupo and lblGrupo differ by one letter and are different
  // controls.
  TEdit lblTIPO_VAGA{this, "lblTIPO_VAGA"};
  TCheckBox chNulo{this, "chNulo", "Não Informado"};
  TComboBox cbNatureza{this, "cbNatureza"};
  TEdit edLOCAL{this, "edLOCAL"};
  TButton btnPesquisa_Local{this, "btnPesquisa_Local"};
  TEdit lblLOCAL{this, "lblLOCAL"};
  TEdit edUNID_SOLIC{this, "edUNID_SOLIC"};
  TButton btnPesquisa_Unidade{this, "btnPesquisa_Unidade"};
  TEdit lblUNID_SOLIC{this, "lblUNID_SOLIC"};
  TEdit edServico{this, "edServico"};
  TButton btnPesquisa_Procedimento{this, "btnPesquisa_Procedimento"};
  TEdit deServico{this, "deServico"};
  TEdit edProf_Solic{this, "edProf_Solic"};
  TButton btnPesquisa_Solicitante{this, "btnPesquisa_Solicitante"};
  TEdit lblPROF_SOLIC{this, "lblPROF_SOLIC"};
  TEdit edCBO{this, "edCBO"};
  TButton btnPesquisa_CBO{this, "btnPesquisa_CBO"};
  TEdit lblCBO{this, "lblCBO"};
  TEdit edTIPOS_ENCA{this, "edTIPOS_ENCA"};
  TButton btnBusca_Tipo{this, "btnBusca_Tipo"};
  TEdit lblTIPO_ENCA{this, "lblTIPO_ENCA"};
  TCheckBox chMaisTipo{this, "chMaisTipo", "Informar mais de um"};
  TEdit edStatus{this, "edStatus"};
  TButton btnBusca_Status{this, "btnBusca_Status"};
  TEdit lblSTATUS{this, "lblSTATUS"};
  TCheckBox chMaisStatus{this, "chMaisStatus", "Informar mais de um"};
  TEdit edGRUPO_TIPO{this, "edGRUPO_TIPO"};
  TButton btnPesquisa_Grupo{this, "btnPesquisa_Grupo"};
  TEdit lblGrupo{this, "lblGrupo"};
  // Unlike the requesting professional, this field has a search button but no description edit
  // next to it.
  TEdit edPROF_AGENDADO{this, "edPROF_AGENDADO"};
  TButton btnBusca_Medico_Agendado{this, "btnBusca_Medico_Agendado"};
  TGroupBox gbPaciente{this, "gbPaciente", "Paciente"};
  TEdit edPaciente{this, "edPaciente"};
  TButton btnPesquisa_Paciente{this, "btnPesquisa_Paciente"};
  TEdit lblPACIENTE{this, "lblPACIENTE"};
  TPanel pnPacienteFiltros{this, "pnPacienteFiltros"};
  TEdit edMUNICIPIO{this, "edMUNICIPIO"};
  TButton btnPesquisa_Municipio{this, "btnPesquisa_Municipio"};
  TEdit lblMunicipio{this, "lblMunicipio"};
  TEdit edIDADE_DE{this, "edIDADE_DE"};
  TEdit edIDADE_ATE{this, "edIDADE_ATE"};
  TComboBox cbSEXO{this, "cbSEXO"};
  TEdit edSegmento{this, "edSegmento"};
  TEdit edArea{this, "edArea"};
  TEdit edMicroarea{this, "edMicroarea"};
  TEdit edUSUARIO{this, "edUSUARIO"};
  TButton btnPesquisa_Usuario{this, "btnPesquisa_Usuario"};
  TEdit lblUSUARIO{this, "lblUSUARIO"};
  TComboBox cbMODELO{this, "cbMODELO"};
  TCheckBox chFaturadas{this, "chFaturadas", "Somente SADTs Faturadas"};
  TCheckBox chConfirmadas{this, "chConfirmadas", "Somente SADTs Confirmadas"};
  TPanel pnOrdem{this, "pnOrdem"};
  TComboBox cbOrdem{this, "cbOrdem"};
  TPanel pnExecutante{this, "pnExecutante"};
  TEdit edUNID_EXEC{this, "edUNID_EXEC"};
  TButton btnPesquisa_Executante{this, "btnPesquisa_Executante"};
  TEdit lblUNID_EXEC{this, "lblUNID_EXEC"};
  TEdit meAux{this, "meAux"};

  // The follow-up history has its own data set because it comes from a second statement,
  // sqlHisto_, and not from the main query.
  TClientDataSet cdsHisto{this, "cdsHisto"};
  TDataSource dsHisto{this, "dsHisto"};

  // One report component per kind, nine in all. A new kind needs a component here and an entry in
  // the table behind Modelos, and its position must leave the index tested in Resumo pointing at
  // the same kind.
  TReport repRetrato{this, "repRetrato"};
  TReport repPaisagem{this, "repPaisagem"};
  TReport repHistorico{this, "repHistorico"};
  TReport repModelo1{this, "repModelo1"};
  TReport repModelo2{this, "repModelo2"};
  TReport repModelo3{this, "repModelo3"};
  TReport repExames{this, "repExames"};
  TReport repConsultas{this, "repConsultas"};
  TReport repResumo{this, "repResumo"};

  void btnImprimirClick() override;
  void cbMODELOChange();
  void cbNaturezaChange();
  void chConfirmadasClick();
  void edUNID_EXECExit();

  // The statement and the filter lines as the print builds them (false: refused).
  bool MontaSQL(std::string& sql, TCondicoesRel& c) override;
  // Returns the form's own vector, not a copy, so a reference kept by the caller shows the lines
  // of a later print once linhas_ changes.
  const std::vector<std::string>& Linhas() const { return linhas_; }
  // The history statement of the last print (its conditions are the main one's).
  const std::string& SQLHistorico() const { return sqlHisto_; }

 protected:
  // A span only points at the table and does not own it, so the array returned here must outlive
  // the call, as one of static storage does.
  std::span<const TModeloRel> Modelos() const override;
  size_t ModeloAtual() const override;
  std::string MensagemVazio() const override { return "Nada a imprimir!"; }
  void Legendas(TReport& rep) override;
  void Passes(TReport& rep) override;
  void AoMostrar() override;

 private:
  // Kinds are counted from zero, so 8 is the ninth. Inserting or moving an entry of the table
  // shifts this number without any compile error.
  bool Resumo() const { return ModeloAtual() == 8; }
  void PesquisaSolicitante();
  void PesquisaAgendado();
  void PesquisaExecutante();

  // This member has no initializer here, so the constructor has to supply one. It comes after the
  // date edits in the class, which are therefore already built when the filter is.
  TFiltroPeriodo periodo_;
  // Every unit's, or the current one's for a user blocked from consolidated reports.
  TEscopoUnidade escopo_;
  // The type and status filters can each take several codes, offered by chMaisTipo and
  // chMaisStatus. Each has its own list, so the two selections stay independent.
  TVariosCodigos tipos_;
  TVariosCodigos status_;
  std::vector<std::string> linhas_;
  std::string sqlHisto_;
  // Goes together with sqlHisto_: the text and the bound values must come from the same print, or
  // the history would be filtered differently from the main list.
  TCondicoesRel condHisto_;
  // Takes cdsHisto in its initializer, so it must stay below that member: it is then built after
  // the data set and destroyed before it.
  report::DataSetPipeline ppHisto{"Historico", cdsHisto};
};

TfrmRel_Encaminhamentos_Solicitacoes& frmRel_Encaminhamentos_Solicitacoes();

}  // namespace vel
