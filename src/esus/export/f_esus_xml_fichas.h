// TfrmESUS_XML_Fichas: the e-SUS export hub. The user picks the period, a
// professional, the record types and the batch pattern; "Gerar Lotes" drives the
// exporter window of every ticked type (Tag 1) one after the other and, for the
// single batch, packs every file of the run into one "_GERAL.zip", marks the
// records as sent and offers it. A list button opens a type's window with Tag 2
// and keeps the user's ticks for the next run. The second tab reads the national
// system's return file (TAbaInconsistencia).
#pragma once

#include <array>
#include <string>
#include <vector>

#include "esus/export/f_esus_xml_base.h"
#include "esus/export/u_aba_inconsistencia.h"
#include "esus/export/u_plano_esus.h"
#include "platform/db/clientdataset.h"
#include "platform/ui/button.h"
#include "platform/ui/checkbox.h"
#include "platform/ui/combobox.h"
#include "platform/ui/dateedit.h"
#include "platform/ui/edit.h"
#include "platform/ui/form.h"
#include "platform/ui/label.h"
#include "platform/ui/misc_controls.h"
#include "platform/ui/pagecontrol.h"
#include "platform/ui/panel.h"

namespace vel::esus {

class TfrmESUS_XML_Fichas final : public TForm {
 public:
  explicit TfrmESUS_XML_Fichas(TComponent* owner);
  ~TfrmESUS_XML_Fichas() override;

  TPageControl pgcIntegracao{this, "pgcIntegracao"};
  TTabSheet tsExportacao{this, "tsExportacao", ".: Exportação de Fichas :."};
  TTabSheet tsInconsistencia{this, "tsInconsistencia", ".: Controle de Inconsistências :."};
  TTabSheet tsParametros{this, "tsParametros", " .: Parâmetros e Configurações ::."};

  TPanel pnFiltro{this, "pnFiltro"};
  TLabel lbPeriodo{this, "lbPeriodo", "Período (De/Até)"};
  TDateEdit edDataInicial{this, "edDataInicial"};
  TDateEdit edDataFinal{this, "edDataFinal"};
  TLabel lbProfissional{this, "lbProfissional", "Profissional"};
  TEdit edProfissional{this, "edProfissional"};
  TButton btnBusca_Medico1{this, "btnBusca_Medico1", "..."};
  TEdit edNomeProfissional{this, "edNomeProfissional"};
  TCheckBox cbSomenteNaoEnviadas{this, "cbSomenteNaoEnviadas", "Somente Fichas \"Não Enviadas\""};
  TLabel lbLote{this, "lbLote", "1 - Padrão de lote à ser gerado:"};
  TComboBox cbLote{this, "cbLote"};
  TProgressBar pbProgresso{this, "pbProgresso"};
  TLabel lbTipos{this, "lbTipos", "2 - Tipos de Fichas à serem exportadas:"};
  TButton btnTodasAcoes{this, "btnTodasAcoes", "Todas"};
  TButton btnNenhumaAcao{this, "btnNenhumaAcao", "Nenhuma"};
  TCheckBox cbFCI{this, "cbFCI"}, cbFCD{this, "cbFCD"}, cbFAI{this, "cbFAI"}, cbFAO{this, "cbFAO"}, cbFAD{this, "cbFAD"},
      cbFAC{this, "cbFAC"}, cbFPI{this, "cbFPI"}, cbFPC{this, "cbFPC"}, cbFVD{this, "cbFVD"}, cbFVT{this, "cbFVT"},
      cbMCA{this, "cbMCA"}, cbSZM{this, "cbSZM"}, cbFAE{this, "cbFAE"}, cbFV{this, "cbFV"};
  TButton btnFCI{this, "btnFCI"}, btnFCD{this, "btnFCD"}, btnFAI{this, "btnFAI"}, btnFAO{this, "btnFAO"},
      btnFAD{this, "btnFAD"}, btnFAC{this, "btnFAC"}, btnFPI{this, "btnFPI"}, btnFPC{this, "btnFPC"}, btnFVD{this, "btnFVD"},
      btnFVT{this, "btnFVT"}, btnMCA{this, "btnMCA"}, btnSZM{this, "btnSZM"}, btnFAE{this, "btnFAE"}, btnFV{this, "btnFV"};
  TClientDataSet cdsFCI{this, "cdsFCI"}, cdsFCD{this, "cdsFCD"}, cdsFAI{this, "cdsFAI"}, cdsFAO{this, "cdsFAO"},
      cdsFAD{this, "cdsFAD"}, cdsFAC{this, "cdsFAC"}, cdsFPI{this, "cdsFPI"}, cdsFPC{this, "cdsFPC"}, cdsFVD{this, "cdsFVD"},
      cdsFVT{this, "cdsFVT"}, cdsMCA{this, "cdsMCA"}, cdsSZM{this, "cdsSZM"}, cdsFAE{this, "cdsFAE"}, cdsFV{this, "cdsFV"};
  TLabel lblRNDS{this, "lblRNDS", "<< Optou por Enviar para RNDS"};
  TPanel pnBotoes{this, "pnBotoes"};
  TButton btnExportar{this, "btnExportar", "Gerar Lotes"};
  TMemo mmLog{this, "mmLog"};

  TLabel lbParametros{this, "lbParametros", "  Parâmetros e Configurações de Comportamento"};
  TLabel lbDocumento{this, "lbDocumento", "Documento Preferencial do Paciente:"};
  TComboBox cmbDocumento{this, "cmbDocumento"};
  TLabel lbTipo_FAI{this, "lbTipo_FAI", "Tipo de Ficha de Atendimento Individual:"};
  TComboBox cmbTipo_FAI{this, "cmbTipo_FAI"};
  TMemo mmCompleta{this, "mmCompleta"};

  // The tab of the return file.
  TAbaInconsistencia Inconsistencia{*this};

  // The XML files written in the current run (a driven exporter adds its own).
  std::vector<std::string>& Arquivos() { return exportacao_.Arquivos; }

  void btnExportarClick();
  // The professional's name for the code in edProfissional (cleared when unknown).
  void edProfissionalExit();

 private:
  struct Tipo {
    TCheckBox* cb;
    TButton* btn;
    TClientDataSet* cds;
  };
  std::array<Tipo, kTiposFichaESUS> tipos_;
  TExportacaoESUS exportacao_;

  void UniFormShow();
  void GravaPreferencias();
  void TodasAcoes(bool marca);
  void FechaListas();
  void AbreLista(int tipo);
  TFiltrosESUS Filtros(bool completas) const;
  void Linha(const std::string& linha);
  bool LoteGeral(int lote);
};

TfrmESUS_XML_Fichas& frmESUS_XML_Fichas();

}  // namespace vel::esus
