// TfrmRel_Base: the one shape of a report form. The member puts its filters on
// UniPanel2 and gives its reports (a constexpr TModeloRel table), its statement
// and, where it has them, checks, questions, the client order, captions and
// passes; the base runs the print in fixed steps:
//
//   checks (period, Verifica) -> questions (not while cdsRel.Tag is 1) -> MontaSQL
//   -> cdsGet_Data into cdsRel -> Completa -> client order -> stop while Tag is 1 -> the empty
//   message -> the stored default layout, else the built-in one -> captions (the
//   period label "ppPeriodo") -> passes -> ImprimeRelatorio -> optional close.
//
// The Layout button opens the manager for the chosen report (plain, or "with
// data": the print run with Tag 1 on every dataset of DadosLayout first, so that
// a report over two lists opens on both), or is a menu of the reports.
// Best example: src/reports/care/f_rel_pacientes.cpp.
#pragma once

#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/db/clientdataset.h"
#include "platform/report/dataset_pipeline.h"
#include "platform/ui/button.h"
#include "platform/ui/form.h"
#include "platform/ui/panel.h"
#include "reports/framework/u_condicoes_rel.h"
#include "reports/framework/u_filtros_rel.h"
#include "reports/framework/u_report.h"

namespace vel {

// One report of a form: the model's text (a combo's item), the report member's
// name, the stored layout name, the print name, the layout manager's title and,
// where it differs from the title, the Layout menu's item.
struct TModeloRel {
  std::string_view Item, Relatorio, Layout, Impressao, Titulo;
  std::string_view Menu{};
};

class TfrmRel_Base : public TForm {
 public:
  TfrmRel_Base(TComponent* owner, std::string_view name, std::string_view caption);
  ~TfrmRel_Base() override;

  TPanel UniPanel1{this, "UniPanel1"};
  TButton btnImprimir{this, "btnImprimir", "Imprimir"};
  TButton btnLayout{this, "btnLayout"};
  TMenuButton btnLayoutMenu{this, "btnLayoutMenu"};
  TButton btnCancelar{this, "btnCancelar", "Cancelar"};
  TPanel UniPanel2{this, "UniPanel2"};

  TClientDataSet cdsRel{this, "cdsRel"};
  TDataSource dsRel{this, "dsRel"};

  void UniFormShow();
  // A form with several queries (the unit summary) runs its own print from the
  // same steps: Consulta, ResolveLayout, ImprimeRelatorio.
  virtual void btnImprimirClick();
  // A form with a check of its own before the manager runs it, then the base's.
  virtual void btnLayoutClick();
  void btnCancelarClick() { Close(); }
  // The manager of one report of the table (the Layout menu's items).
  void AbreLayout(size_t modelo);
  // The edit a refused filter names (CodigoTextoFiltro), focused after its message.
  TControl* FocoRecusa = nullptr;

 protected:
  // The form's reports, the one chosen now (a combo's index, a box ...).
  virtual std::span<const TModeloRel> Modelos() const = 0;
  virtual size_t ModeloAtual() const { return 0; }
  // The checks after the period's; false with the message shown.
  virtual bool Verifica() { return true; }
  // Yes/No questions; false stops. Not asked while cdsRel.Tag is 1.
  virtual bool Confirma() { return true; }
  // The statement, its values in c; false when a filter is refused (message shown).
  // An EConvertError (a value that is not of its type) is shown and stops too.
  virtual bool MontaSQL(std::string& sql, TCondicoesRel& c) = 0;
  // After the query, before the client order and the Layout run's stop: rows the form
  // adds to cdsRel (read by statements of its own), or what its rows get in memory
  // (numbers, ages) that the Layout's data shows too.
  virtual void Completa() {}
  // IndexFieldNames of cdsRel ("" keeps the query's order).
  virtual std::string OrdemCliente() const { return {}; }
  virtual std::string MensagemVazio() const { return "Nada a imprimir"; }
  // After the empty message (the focus the form wants).
  virtual void AoVazio() {}
  // Run-time captions beyond the period label.
  virtual void Legendas(TReport&) {}
  // Walks over cdsRel before the print (counts ...).
  virtual void Passes(TReport&) {}
  // After the base's show steps: preferences, the member's own defaults.
  virtual void AoMostrar() {}

  // The report member of a row, its pipelines added (Rel, CabUnidade, CabMunicipio).
  TReport& Relatorio(const TModeloRel& m);
  // Each report with its built-in template, made once in the constructor.
  void PreparaRelatorio(TReport& r, std::string_view modelo);
  // The Layout button as a menu, one item per row (Titulo).
  void LayoutEmMenu();
  // A Layout-button run: the print handler fills its datasets and stops before
  // the empty message and the print.
  bool ModoLayout() const;
  // The dataset whose Tag marks a Layout-button run (cdsRel unless the form says).
  virtual TClientDataSet& DadosRel() { return cdsRel; }
  // Every dataset a Layout run with data fills for the manager, each marked while
  // the print handler runs and closed with the manager (DadosRel() alone unless
  // the form's report reads more lists).
  virtual std::vector<TClientDataSet*> DadosLayout() { return {&DadosRel()}; }
  // MontaSQL with a refused value's EConvertError shown (false), then the focus on
  // the edit the refusal named (FocoRecusa).
  bool MontaComMensagem(std::string& sql, TCondicoesRel& c);
  // Any step that reads typed filters (a form's own counts, its checks) with a
  // refused value's message, or the form's own `texto`, shown at `nivel` (false).
  static bool ComMensagem(const std::function<void()>& passo, const std::string& texto = {}, int nivel = 1);
  // The statement with its values through cdsGet_Data into `destino`.
  static void Consulta(const std::string& sql, const TCondicoesRel& c, TClientDataSet& destino);
  // The rows of `origem` appended to `destino`, column by column of the same name
  // (a form's further statements added to cdsRel).
  static void AcrescentaLinhas(TClientDataSet& origem, TClientDataSet& destino);
  // The stored default layout of the row, else the built-in template.
  TReport& ResolveLayout(const TModeloRel& m);

  // Set by the member's constructor when the form has them.
  TFiltroPeriodo* Periodo = nullptr;
  TEscopoUnidade* Escopo = nullptr;
  TProfissionalUsuario* ProfUsuario = nullptr;
  bool LayoutComDados = false;
  // False keeps a Layout run's datasets open until the next print.
  bool FechaAposLayout = true;
  bool FechaAposImprimir = false;

  report::DataSetPipeline ppRel{"Rel", cdsRel};
};

}  // namespace vel
