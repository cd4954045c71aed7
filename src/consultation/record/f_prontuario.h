// TfrmProntuarioImpressao ".: Prontuário do paciente": the print form of the
// patient's record. It is never shown: the record screen fills cdsPaciente, sets
// Tipo_Rel (1 synthetic, 2 analytic) and runs btnImprimirClick or btnLayoutClick.
// Each report prints the stored default layout of its origin ("VEL_PRONTUARIO",
// "PRONTUARIOF4"), else its built-in design.
#pragma once

#include "platform/db/clientdataset.h"
#include "platform/report/dataset_pipeline.h"
#include "platform/ui/button.h"
#include "platform/ui/form.h"
#include "reports/framework/u_report.h"

namespace vel {

class TfrmProntuarioImpressao final : public TForm {
 public:
  explicit TfrmProntuarioImpressao(TComponent* owner);

  int Tipo_Rel = 1;

  TClientDataSet cdsPaciente{this, "cdsPaciente"};
  TClientDataSet cdsFA{this, "cdsFA"}, cdsCID{this, "cdsCID"}, cdsVac{this, "cdsVac"}, cdsExa{this, "cdsExa"},
      cdsOut{this, "cdsOut"}, cdsMed{this, "cdsMed"}, cdsRec{this, "cdsRec"}, cdsEnca{this, "cdsEnca"},
      cdsSADT{this, "cdsSADT"}, cdsADM{this, "cdsADM"}, cdsRX{this, "cdsRX"}, cdsFaltas{this, "cdsFaltas"},
      cdsAtest{this, "cdsAtest"}, cdsReqExa{this, "cdsReqExa"}, cdsReqRes{this, "cdsReqRes"}, cdsFAEvo{this, "cdsFAEvo"};

  report::DataSetPipeline ppPaciente{"Paciente", cdsPaciente}, ppFA{"FA", cdsFA}, ppCID{"CID", cdsCID}, ppVac{"Vac", cdsVac},
      ppExa{"Exa", cdsExa}, ppOut{"Out", cdsOut}, ppMedRet{"MedRet", cdsMed}, ppMedRec{"MedRec", cdsRec},
      ppEnca{"Enca", cdsEnca}, ppSADT{"SADT", cdsSADT}, ppADM{"ADM", cdsADM}, ppRX{"RX", cdsRX},
      ppFaltas{"Faltas", cdsFaltas}, ppAtest{"Atest", cdsAtest}, ppReqExa{"ReqExa", cdsReqExa},
      ppReqRes{"ReqRes", cdsReqRes}, ppFAEvo{"FAEvo", cdsFAEvo};

  TReport ppProntuario{this, "ppProntuario"};  // synthetic
  TReport Relatorio{this, "Relatorio"};        // analytic

  TButton btnImprimir{this, "btnImprimir", "Imprimir"};
  TButton btnLayout{this, "btnLayout", "Layout"};
  TButton btnCancelar{this, "btnCancelar", "Cancelar"};

  void btnImprimirClick();
  void btnLayoutClick();
  void btnCancelarClick();

 private:
  // The sections of the report of Tipo_Rel for the patient (NMATRICULA "0" for the
  // layout editor: the columns and no rows).
  void Carregar_Dados_Prontuario();
  void Carregar_Estrutura_Prontuario();
  void Carrega(const Variant& Paciente);
  void Fechar_CDS_Relatorio();
  TReport& RelatorioAtual() { return Tipo_Rel == 2 ? Relatorio : ppProntuario; }
};

TfrmProntuarioImpressao& frmProntuarioImpressao();

}  // namespace vel
