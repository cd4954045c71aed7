// TdmiHistorico: the patient's printed history behind the consultation screens'
// history views: the latest encounters ("LIS_PRONTUARIO", with their triage,
// consultation notes and evolutions) and the register sheet with the photo
// ("FICPAC"), each printed to a PDF of the session's own folder under a name no
// other session can guess; the folder goes with the session.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "platform/db/clientdataset.h"
#include "platform/ui/form.h"
#include "platform/report/dataset_pipeline.h"
#include "reports/framework/u_report.h"

namespace vel {

class TdmiHistorico : public TDataModule {
 public:
  explicit TdmiHistorico(TComponent* owner);

  std::string Paciente;       // NMATRICULA
  std::string Especialidade;  // the consulting room's; "000" every specialty
  int Primeiras = 0;          // latest encounters; 0 means 10
  std::string Arquivo;        // the PDF's name in the session's folder

  TClientDataSet cdsLista{this, "cdsLista"};
  TClientDataSet cdsAtend{this, "cdsAtend"};
  TClientDataSet cdsFAEvo{this, "cdsFAEvo"};
  TClientDataSet cdsFicha{this, "cdsFicha"};
  report::DataSetPipeline ppLista{"Lista", cdsLista};
  report::DataSetPipeline ppAtend{"Atend", cdsAtend};
  report::DataSetPipeline ppEvolucao{"Evolucao", cdsFAEvo};
  report::DataSetPipeline ppRel{"ppRel", cdsFicha};
  // What a stored layout of the history may bind besides: the listed encounters'
  // procedures, diagnoses, production, custom fields and eye exams (by CD_UNIDADE and
  // NFICHA), the patient's appointments and the municipality's heading.
  TClientDataSet cdsProced{this, "cdsProced"};
  TClientDataSet cdsHipotese{this, "cdsHipotese"};
  TClientDataSet cdsProd{this, "cdsProd"};
  TClientDataSet cdsFACust{this, "cdsFACust"};
  TClientDataSet cdsOftalmo{this, "cdsOftalmo"};
  TClientDataSet cdsAgenda{this, "cdsAgenda"};
  report::DataSetPipeline ppProced{"Proced", cdsProced};
  report::DataSetPipeline ppHipo{"Hipotese", cdsHipotese};
  report::DataSetPipeline ppProd{"Prod", cdsProd};
  report::DataSetPipeline ppCustomizado{"Customizados", cdsFACust};
  report::DataSetPipeline ppOftalmo{"Oftalmo", cdsOftalmo};
  report::DataSetPipeline ppAgenda{"Agenda", cdsAgenda};
  // The patient's laboratory requests, the results of the current one, and that
  // request with its exam rows as its print reads them.
  TClientDataSet cdsReqExa{this, "cdsReqExa"};
  TClientDataSet cdsReqRes{this, "cdsReqRes"};
  TClientDataSet cdsReqExaImp{this, "cdsReqExaImp"};
  TClientDataSet cdsReqResImp{this, "cdsReqResImp"};
  TReport repHistorico{this, "repHistorico"};
  TReport repFicha{this, "repFicha"};

  // Each returns Arquivo (with its ".pdf"); errors reach the caller.
  std::string ImprimirHistorico();
  std::string ImprimirFicha();
  void Carrega_LayoutHistorico();
  void Abre_LayoutHistorico();

  // "Historico-" or "Ficha_Cadastral-", the time as hhmmss.zzz, then a random part.
  static std::string NomeArquivo(const std::string& Prefixo);

 private:
  std::map<int64_t, std::string> fotos_;
  std::unique_ptr<report::DataSetPipeline> ppCab_;
  // The patient's other records the layouts bind, read with the list.
  void LeRegistros(const Variant& Paciente);
  void LeResultados(bool ParaImpressao);
  std::string Exporta(TReport& Report, const std::string& Prefixo, const std::string& Titulo);
};

TdmiHistorico& dmiHistorico();

}  // namespace vel
