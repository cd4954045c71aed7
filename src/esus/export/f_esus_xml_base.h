// TfrmESUS_XML_Base: the exporter window every e-SUS record type shares. It lists
// the unit's records of its type, writes one transport file per chosen record,
// packs its own batch into a zip for download (or hands the files to the hub's
// single batch) and marks the records as sent once the batch is packed.
//
// A type gives its search, the record's UUID and element, its identification in
// the log and its marks; the window is freed when it closes, so each opening
// starts with Lote 0. Tag 1: driven by the hub (list loaded, run at once, closed a
// second later); Tag 2: list only (the user ticks rows and closes).
#pragma once

#include <functional>
#include <string>
#include <unordered_map>
#include <vector>

#include "esus/export/u_marcas_esus.h"
#include "esus/export/u_membros_esus.h"
#include "esus/export/u_xml_esus.h"
#include "platform/db/clientdataset.h"
#include "platform/ui/button.h"
#include "platform/ui/dateedit.h"
#include "platform/ui/dbgrid.h"
#include "platform/ui/edit.h"
#include "platform/ui/form.h"
#include "platform/ui/label.h"
#include "platform/ui/misc_controls.h"
#include "platform/ui/panel.h"

namespace vel::esus {

// The records of a run's read that belong to each sheet (its NFICHA): their indexes
// in the dataset read, in the order read.
using TItensPorFichaESUS = std::unordered_map<int, std::vector<int>>;

// What the hub's run shares with the exporters it drives.
struct TExportacaoESUS {
  TMemo* mmLog = nullptr;             // the hub's log
  std::vector<std::string> Arquivos;  // every file the run wrote
  // Set by a window whose own batch could not be delivered (packed or marked); the
  // hub clears it before each window and names the types that set it.
  bool Falhou = false;
  // The single batch's marks: the hub runs them once its zip exists.
  TMarcasESUS Marcas;
};

// The hub's search parameters, handed to a window before it is shown (driven or
// list only).
struct TFiltrosESUS {
  TDateTime DataInicial = 0, DataFinal = 0;
  std::string Profissional;  // the professional's code text
  bool SomenteNaoEnviadas = true;
  bool SomenteCompletas = false;  // ticked by the hub where the type has the box
};

// The values of a record type in the shared run.
struct TTipoExportacaoESUS {
  const TFormatoESUS* Formato;
  int64_t TipoDado;                   // tipoDadoSerializado
  int Major, Minor, Revision;         // the layout version
  std::string_view Sufixo;            // of the batch: " - CI" ...
  std::string_view FinalZip;          // "_CADASTRO_INDIVIDUAL.zip" ...
  std::string_view NadaEncontrado;    // the nothing-found line
  std::string_view LogFalhaZip;       // the packing-failure line of the log
  std::string_view MensagemFalhaZip;  // and its error message (empty: none)
  bool Atendimento;                   // the OK column, F2 on the sheet, the attendance marks
  // The member of the ten procedure, visit and other record exporters: its marks
  // and F2 editor (null: the attendance sheet's).
  const TMembroESUS* Membro = nullptr;
  // The list's column of the professional's CNS: a row whose professional has none
  // is left out (the national receiver refuses an empty one). Empty: the type sends
  // it empty, as its layout allows.
  std::string_view ColunaCNS = {};
};

// The run's values of a member: its row of the table, the shared log texts.
TTipoExportacaoESUS TipoMembroESUS(const TMembroESUS& m);

// A batch delivered: the files packed into the session folder's zip named after the
// batch, the unit and the ending, the marks run in one transaction, then the zip
// offered for download, each step in the log. False, with nothing offered and
// nothing marked, when packing or marking failed.
bool EntregaLoteESUS(const std::vector<std::string>& arquivos, const TMarcasESUS& marcas, int lote,
                     std::string_view finalZip, std::string_view logFalhaZip, std::string_view mensagemFalhaZip,
                     const std::function<void(const std::string&)>& log);

// The wait mask over a window while its search or run goes on, removed however
// that ends.
class TMascaraESUS {
 public:
  TMascaraESUS(TForm& form, const std::string& texto);
  ~TMascaraESUS();
  TMascaraESUS(const TMascaraESUS&) = delete;
  TMascaraESUS& operator=(const TMascaraESUS&) = delete;

 private:
  TForm& form_;
};

class TfrmESUS_XML_Base : public TForm {
 public:
  TfrmESUS_XML_Base(TComponent* owner, std::string_view nome);
  ~TfrmESUS_XML_Base() override;

  TPanel pnFiltro{this, "pnFiltro"};
  TLabel lbPeriodo{this, "lbPeriodo"};
  TDateEdit edDataInicial{this, "edDataInicial"};
  TDateEdit edDataFinal{this, "edDataFinal"};
  TButton btnBusca_Medico1{this, "btnBusca_Medico1", "..."};
  TButton btnPesquisa{this, "btnPesquisa"};
  TPanel pnTotal{this, "pnTotal"};
  TLabel lbTotal{this, "lbTotal"};  // the type's list header
  TLabel lbF2{this, "lbF2"};
  TDBGrid dbgLista{this, "dbgLista"};
  TClientDataSet cdsLista{this, "cdsLista"};
  TDataSource dsLista{this, "dsLista"};
  TPanel pnGerar{this, "pnGerar"};
  TButton btnExportar{this, "btnExportar", "Gerar Lotes"};
  TMemo mmLog{this, "mmLog"};
  TTimer tmFechar{this, "tmFechar"};

  int Lote = 0;
  bool PrefereCPF = false;
  // Set by the hub before it shows the window: its run and its kept list of this type.
  TExportacaoESUS* Exportacao = nullptr;
  TClientDataSet* ListaMantida = nullptr;

  // The run ("Gerar Lotes").
  void btnExportarClick();
  // The hub's filters: the dates into the pickers, the rest through AplicaFiltros.
  void RecebeFiltros(const TFiltrosESUS& f);

 protected:
  virtual const TTipoExportacaoESUS& Tipo() const = 0;
  // The type's search into cdsLista, with the filters' values.
  virtual void Pesquisa() = 0;
  // The type's own condition on the current row (besides EXCLUIR).
  virtual bool Exporta() { return true; }
  // The log line of the current row, if the type has one.
  virtual std::string LinhaRegistro() { return {}; }
  // How the log names the current row when it cannot be exported.
  virtual std::string Identificacao() = 0;
  virtual std::string UUID() = 0;
  // The row's INE; empty leaves ineDadoSerializado out.
  virtual std::string INE() { return {}; }
  // Writes ineDadoSerializado: by default the trimmed INE(), left out when blank.
  virtual void EscreveINE(TNoESUS envelope);
  // Before the first row is written, with the rows to send in cdsLista: what a
  // type reads once for the whole run.
  virtual void PreparaExportacao() {}
  // The record element of the current row; an exception leaves the row out.
  virtual void Registro(TNoESUS envelope) = 0;
  // The row's send marks; the attendance types' by default.
  virtual void Marca(TMarcasESUS& marcas);
  // F2: the current row's record opened for correction; the attendance sheet by default.
  virtual void AbreRegistro();

  // A line at the end of the log, pushed to the browser while the run goes on.
  void Log(const std::string& linha);
  // A record, or a part of it, left out: "Não exportado: " and why, in the log, and
  // kept before the count when the hub's batch clears the log.
  void Recusa(const std::string& motivo);
  // Why the current row cannot go for want of its professional's CNS (ColunaCNS);
  // empty when it can.
  virtual std::string ProfissionalSemCNS();

  // The type's professional code edit, which btnBusca_Medico1 fills.
  virtual TEdit* EditProfissional() { return nullptr; }

  // The hub's filters as last handed over; a type puts the professional and its
  // boxes into its own components here.
  TFiltrosESUS Filtros;
  virtual void AplicaFiltros() {}

 private:
  void UniFormShow();
  void btnBusca_Medico1Click();
  void CarregaLista();
  void MarcaTodos(const char* valor);
  void dbgListaKeyDown(int& key);
  void FechaHub();
  // Packs and delivers an own batch: false when it did not happen.
  bool EntregaLote(const std::vector<std::string>& arquivos, const TMarcasESUS& marcas);
  std::vector<std::string> recusas_;  // the run's "Não exportado" lines
};

}  // namespace vel::esus
