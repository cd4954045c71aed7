// TfrmRel_Agendamento_Consulta: the consultation appointments of a period, by the
// criterion of the active tab (patient, specialty, professional, vacancy type) and by
// attendance, SMS and municipality, as a list grouped by that criterion or one
// booking receipt per appointment. The booked consultations open it on a day and a
// professional (Tag 1).
#pragma once

#include <string>

#include "platform/ui/checkbox.h"
#include "platform/ui/combobox.h"
#include "platform/ui/dateedit.h"
#include "platform/ui/edit.h"
#include "platform/ui/label.h"
#include "platform/ui/pagecontrol.h"
#include "reports/framework/u_varios_codigos.h"
#include "reports/framework/f_rel_base.h"

namespace vel {

// Declares a filter form whose controls and reports are all direct members, so their lifetime is
// that of the form itself. Control passes through the overrides of TfrmRel_Base: the models come
// as a span with an index into it, the query as text plus a set of conditions, and the captions
// are written into the report passed in. The private period, unit scope and code list keep filter
// state beside the controls. The public string lets another form leave a day here before this one
// is shown.
class TfrmRel_Agendamento_Consulta final : public TfrmRel_Base {
 public:
  explicit TfrmRel_Agendamento_Consulta(TComponent* owner);
  ~TfrmRel_Agendamento_Consulta() override;

  TLabel lbPeriodo{this, "lbPeriodo", "Período (De / Até)"};
  TLabel lbHorario{this, "lbHorario", "Horário (De / Até)"};
  TLabel lbMunicipio{this, "lbMunicipio", "Município"};
  TLabel lbOrdem{this, "lbOrdem", "Ordem de Impressão"};
  TLabel lbOpcao{this, "lbOpcao", "Opção de Relatório"};
  TLabel lbFiltro{this, "lbFiltro", "Filtros"};
  TLabel lbSMS{this, "lbSMS", "SMS (envio)"};
  TLabel lbSituacao_SMS{this, "lbSituacao_SMS", "Situação SMS"};
  TLabel lbUnidades{this, "lbUnidades", "Filtro Unidades"};
  TDateEdit edData1{this, "edData1"};
  TDateEdit edData2{this, "edData2"};
  TComboBox cbDATA{this, "cbDATA"};
  TEdit edHr1{this, "edHr1"};
  TEdit edHr2{this, "edHr2"};
  TPageControl pgcFiltro{this, "pgcFiltro"};
  // The sheets get only owner, name and caption here. Putting them on pgcFiltro is a separate
  // step, and the order in which that is done decides the tab positions.
  TTabSheet tsPaciente{this, "tsPaciente", "Paciente"};
  TTabSheet tsEspecialidade{this, "tsEspecialidade", "Especialidade"};
  TTabSheet tsMedico{this, "tsMedico", "Profissional"};
  TTabSheet tsTipoVaga{this, "tsTipoVaga", "Tipo de Vaga"};
  TEdit edPaciente{this, "edPaciente"};
  TButton btnBusca_Paciente{this, "btnBusca_Paciente"};
  TEdit dePaciente{this, "dePaciente"};
  TEdit edEspec{this, "edEspec"};
  TButton btnBusca_Especialidade{this, "btnBusca_Especialidade"};
  TEdit deEspec{this, "deEspec"};
  TEdit edMedico{this, "edMedico"};
  TButton btnBusca_Profissional{this, "btnBusca_Profissional"};
  TEdit deMedico{this, "deMedico"};
  TEdit edTipoVaga{this, "edTipoVaga"};
  TButton btnBusca_TipoVaga{this, "btnBusca_TipoVaga"};
  TEdit deTipoVaga{this, "deTipoVaga"};
  TCheckBox chMaisTipo{this, "chMaisTipo", "Informar mais de um"};
  TCheckBox chAgrupEspec{this, "chAgrupEspec", "Agrupar por Especialidade"};
  TEdit edMunicipio{this, "edMunicipio"};
  TButton btnBusca_Municipio{this, "btnBusca_Municipio"};
  TEdit deMunicipio{this, "deMunicipio"};
  TComboBox cbOrdem{this, "cbOrdem"};
  TComboBox cbOpcao{this, "cbOpcao"};
  TComboBox cbFiltro{this, "cbFiltro"};
  TComboBox cbSMS{this, "cbSMS"};
  TComboBox cbSituacao_SMS{this, "cbSituacao_SMS"};
  TComboBox cbUnidades{this, "cbUnidades"};
  TCheckBox chMostraObservacao{this, "chMostraObservacao", "Imprimir Observação"};
  TEdit meAux{this, "meAux"};

  // The declaration order is not numeric (3, 5, 2, 4, 6), so don't read a model index from it; the
  // index belongs to the span that Modelos returns.
  TReport repRel3{this, "repRel3"};
  TReport repRel5{this, "repRel5"};
  TReport repRel2{this, "repRel2"};
  TReport repRel4{this, "repRel4"};
  TReport repRel6{this, "repRel6"};
  TReport repRelComprovante{this, "repRelComprovante"};

  // A day handed in by the booked consultations ("dd/mm/yyyy"); cleared at close.
  std::string Data_agenda;

  // Output goes two ways: the statement into sql and the filter values into c, so an override has
  // to keep both in step.
  bool MontaSQL(std::string& sql, TCondicoesRel& c) override;
  std::string OrdemCliente() const override;

 protected:
  std::span<const TModeloRel> Modelos() const override;
  size_t ModeloAtual() const override;
  std::string MensagemVazio() const override { return "Nada a imprimir!"; }
  bool Verifica() override;
  void AoVazio() override;
  void Legendas(TReport& rep) override;
  void AoMostrar() override;

 private:
  // "   Consultas " or "   Agendamentos ", by the date chosen.
  std::string Tipo() const;
  std::string PeriodoTexto() const;

  // Declared after the date edits. C++ builds members in this order and destroys them in reverse,
  // so a helper bound to those edits never outlives them.
  TFiltroPeriodo periodo_;
  TEscopoUnidade escopo_;
  TVariosCodigos vagas_;
};

TfrmRel_Agendamento_Consulta& frmRel_Agendamento_Consulta();

}  // namespace vel
