// TfrmRel_Resumo_Solicitacoes: the referral guides and exam requests of a period grouped by
// their status, optionally also by the services requested, under the filters of the
// request's patient, type, destination, unit, professional, status and service.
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

// The controls are members of the form, built with this as their owner by the initialisers beside
// them, so they exist before the constructor body runs. The overrides hand the base form its
// parts: the list of models and the index of the chosen one, the check of the filters, the
// statement with its conditions, and the captions.
class TfrmRel_Resumo_Solicitacoes final : public TfrmRel_Base {
 public:
  explicit TfrmRel_Resumo_Solicitacoes(TComponent* owner);
  ~TfrmRel_Resumo_Solicitacoes() override;

  // The quoted name of a control repeats the identifier of its member. Rename the two together:
  // code that finds a control by its name gets no help from the compiler when only one of them
  // changes.
  TLabel lbPeriodo{this, "lbPeriodo", "Período"};
  TDateEdit edDATA_DE{this, "edDATA_DE"};
  TLabel lbA{this, "lbA", "à"};
  TDateEdit edDATA_ATE{this, "edDATA_ATE"};
  TLabel lbData{this, "lbData", "Considerar Data de"};
  TComboBox cbData{this, "cbData"};
  TEdit edProfissional{this, "edProfissional"};
  TButton btnBusca_Profissional{this, "btnBusca_Profissional"};
  TEdit deProfissional{this, "deProfissional"};
  TEdit edTIPO_VAGA{this, "edTIPO_VAGA"};
  TButton btnPesquisa_Vaga{this, "btnPesquisa_Vaga"};
  TEdit deTIPO_VAGA{this, "deTIPO_VAGA"};
  TCheckBox chNulo{this, "chNulo", "Não Informado"};
  TGroupBox gbPaciente{this, "gbPaciente", "Paciente"};
  TEdit edPACIENTE{this, "edPACIENTE"};
  TButton btnPesquisa_Paciente{this, "btnPesquisa_Paciente"};
  TEdit dePACIENTE{this, "dePACIENTE"};
  TEdit edIDADE_DE{this, "edIDADE_DE"};
  TEdit edIDADE_ATE{this, "edIDADE_ATE"};
  TLabel lbSexo{this, "lbSexo", "Sexo"};
  TComboBox cbSEXO{this, "cbSEXO"};
  TEdit edSEGMENTO{this, "edSEGMENTO"};
  TEdit edAREA{this, "edAREA"};
  TEdit edMICROAREA{this, "edMICROAREA"};
  TLabel lbNatureza{this, "lbNatureza", "Natureza"};
  TComboBox cbNatureza{this, "cbNatureza"};
  TEdit edUNID_SOLIC{this, "edUNID_SOLIC"};
  TButton btnPesquisa_Unidade{this, "btnPesquisa_Unidade"};
  TEdit deUNID_SOLIC{this, "deUNID_SOLIC"};
  TLabel lbModelo{this, "lbModelo", "Tipo de Relatório"};
  TComboBox cbMODELO{this, "cbMODELO"};
  TEdit edTIPOS_ENCA{this, "edTIPOS_ENCA"};
  TButton sbBusca_Tipo{this, "sbBusca_Tipo"};
  TEdit deTIPO_ENCA{this, "deTIPO_ENCA"};
  // EscolheLista takes a checkbox of this kind as its mais argument, which decides between
  // replacing the code in the edit and adding to it. Code that reads such an edit must therefore
  // be ready for a list of codes and not count on a single number.
  TCheckBox chMaisTipo{this, "chMaisTipo", "Informar mais de um"};
  TEdit edGRUPO_TIPO{this, "edGRUPO_TIPO"};
  TButton btnPesquisa_Grupo{this, "btnPesquisa_Grupo"};
  TEdit deGrupo{this, "deGrupo"};
  TEdit edCBO{this, "edCBO"};
  TButton btnPesquisa_CBO{this, "btnPesquisa_CBO"};
  TEdit deCBO{this, "deCBO"};
  TEdit edLOCAL{this, "edLOCAL"};
  TButton btnPesquisa_Local{this, "btnPesquisa_Local"};
  TEdit deLOCAL{this, "deLOCAL"};
  TGroupBox gbStatus{this, "gbStatus", "Status/Situação: "};
  TEdit edSTATUS{this, "edSTATUS"};
  TButton sbBusca_Status{this, "sbBusca_Status"};
  TEdit deSTATUS{this, "deSTATUS"};
  TCheckBox chMaisStatus{this, "chMaisStatus", "Informar mais de um"};
  TGroupBox gbServico{this, "gbServico", "Serviço"};
  TEdit edSERVICO{this, "edSERVICO"};
  TButton btnPesquisa_Procedimento{this, "btnPesquisa_Procedimento"};
  TEdit deSERVICO{this, "deSERVICO"};
  TEdit edGRUPO_SERVICO{this, "edGRUPO_SERVICO"};
  TButton btnPesquisa_Grupo_Servico{this, "btnPesquisa_Grupo_Servico"};
  TEdit deGrupo_Servico{this, "deGrupo_Servico"};
  TEdit meAux{this, "meAux"};
  TReport repSituacao{this, "repSituacao"};
  TReport repServico{this, "repServico"};

  bool MontaSQL(std::string& sql, TCondicoesRel& c) override;
  // The description lines of the last statement, one per filter.
  const std::vector<std::string>& Descricoes() const { return descricoes_; }

 protected:
  // The span does not own its elements, so the array behind it has to outlive the call; a local
  // array in the override would leave the caller with a dangling view.
  std::span<const TModeloRel> Modelos() const override;
  // Index 1 of the combo selects the second model. Any other index, including -1 when nothing is
  // selected, falls back to the first, so the result is 0 or 1 and Modelos() needs an entry for
  // both.
  size_t ModeloAtual() const override { return cbMODELO.ItemIndex() == 1 ? 1 : 0; }
  bool Verifica() override;
  std::string MensagemVazio() const override { return "Nada a imprimir..."; }
  void Legendas(TReport& rep) override;
  void AoMostrar() override;

 private:
  // A search of types or statuses: replaces the code, or adds it to the list.
  void EscolheLista(TEdit& edit, const TCheckBox& mais, const char* titulo, const char* tabela, const char* chave,
                    const char* nome, const char* filtro, size_t linha);
  // The exit of a type or status edit: one code looked up, a list checked code by code.
  void ValidaLista(TEdit& edit, TEdit& descricao, const char* tabela, const char* chave, const char* nome,
                   const char* mensagem);
  void PacienteExit();

  // Descricoes() returns this vector by const reference, so a caller that wants to keep the lines
  // beyond the next change must copy them.
  std::vector<std::string> descricoes_;
  // Declared after the controls, so it is constructed after them and destroyed before them.
  TProfissionalUsuario prof_;
};

TfrmRel_Resumo_Solicitacoes& frmRel_Resumo_Solicitacoes();

}  // namespace vel
