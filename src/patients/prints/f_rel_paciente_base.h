// TfrmRel_Paciente_Base: the one design of the patient prints (registration sheet,
// labels, cards): a range of record numbers ("Do paciente" / "Até o paciente",
// each with the patient's name and a search) or, for labels and cards, a comma
// list of record numbers; "Imprimir", "Cancelar" and the layout manager. A member
// gives its layout name, print name, manager title and its own selection, which
// fills cdsRel; the common step prints it with the stored default layout or the
// built-in one.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/db/clientdataset.h"
#include "platform/report/dataset_pipeline.h"
#include "platform/ui/button.h"
#include "platform/ui/edit.h"
#include "platform/ui/form.h"
#include "platform/ui/label.h"
#include "platform/ui/pagecontrol.h"
#include "platform/ui/panel.h"
#include "reports/framework/u_report.h"

namespace vel {

// The record numbers of a comma list; false with the first item that is not one.
bool NumerosPacientes(const std::string& Lista, std::vector<int64_t>& Numeros, std::string& Invalido);
// " IN (:N0, :N1 ...)" for n values.
std::string ListaParametros(size_t n);

class TfrmRel_Paciente_Base : public TForm {
 public:
  TfrmRel_Paciente_Base(TComponent* owner, std::string name);

  TPageControl pgcSelecao{this, "pgcSelecao"};
  TTabSheet tsIntervalo{this, "tsIntervalo", ".: Por Intervalo ::.."};
  TTabSheet tsAleatorio{this, "tsAleatorio", " .: Aleatório ::.."};
  TEdit edPacienteDe{this, "edPacienteDe"};
  TButton btnBusca_PacienteDe{this, "btnBusca_PacienteDe", "..."};
  TEdit dePacienteDe{this, "dePacienteDe"};
  TEdit edPacienteAte{this, "edPacienteAte"};
  TButton btnBusca_PacienteAte{this, "btnBusca_PacienteAte", "..."};
  TEdit dePacienteAte{this, "dePacienteAte"};
  TLabel lblPacientes{this, "lblPacientes", "Informe as matrículas dos pacientes separadas por vírgula (,):"};
  TEdit edPacientes{this, "edPacientes"};
  TButton btnBusca_Pacientes{this, "btnBusca_Pacientes", "..."};
  TPanel pnBotoes{this, "pnBotoes"};
  TButton btnImprimir{this, "btnImprimir", "Imprimir"};
  TButton btnLayout{this, "btnLayout", "Layout"};
  TButton btnCancelar{this, "btnCancelar", "Cancelar"};

  TClientDataSet cdsRel{this, "cdsRel"};
  TReport repRel{this, "repRel"};

  void btnImprimirClick();
  void btnLayoutClick();

 protected:
  struct TTextos {
    const char* Layout;     // stored layout name ("FICPAC")
    const char* Impressao;  // print name ("rpt_ficha_cadastral")
    const char* Titulo;     // the layout manager's title
  };
  virtual TTextos Textos() const = 0;
  // Fills cdsRel; false when a check stopped the print (its message shown).
  virtual bool Seleciona() = 0;
  virtual void AposImprimir() {}
  bool ModoLayout() const { return cdsRel.Tag == 1; }
  bool PorLista() const { return tsAleatorio.TabVisible() && pgcSelecao.ActivePage() == &tsAleatorio; }
  // "Informe o código inicial!" / "Informe o código final!"; false with the focus on it.
  bool ConfereFaixa();
  bool ConfereLista(std::vector<int64_t>& Numeros);
  int64_t De() const;
  int64_t Ate() const;
  // Rows of a query into a dataset (through the session's scratch dataset).
  static void Le(TClientDataSet& Destino, const std::string& SQL, const std::vector<std::pair<std::string, Variant>>& P);
  // The patient's picture for the card or sheet block: FOTO2 when it holds data, else FOTO1.
 public:
  static std::string FotoDoPaciente(const Variant& NMatricula);

 protected:
  void UsaSoIntervalo();

  report::DataSetPipeline ppRel{"ppRel", cdsRel};

 private:
  void BuscaPaciente(TEdit& Codigo, TEdit& Nome);
  void BuscaLista();
  void ValidaPaciente(TEdit& Codigo, TEdit& Nome);
};

}  // namespace vel
