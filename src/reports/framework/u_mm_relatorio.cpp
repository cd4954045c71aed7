#include "reports/framework/u_mm_relatorio.h"

#include <filesystem>

#include "data/u_mensagens.h"
#include "frame/u_mm.h"
#include "platform/core/settings.h"
#include "platform/ui/session.h"
#include "reports/framework/u_report_class.h"

namespace vel {

TReportClass& REL() {
  TuMM& mm = uMM();
  if (!mm._REL) mm._REL = std::make_shared<TReportClass>(Session::Current().CacheFolder());
  return *mm._REL;
}

void CarregaLayoutRelatorio(TReport& Report, const std::string& Nome) { REL().Rel_CarregarLayoutCache(Report, Nome); }

bool CarregaLayoutPadrao(TReport& Report, const std::string& Origem) {
  return REL().Rel_CarregarLayoutPadrao(Report, Origem);
}

void AbreGerenciadorLayout(TComponent& Formulario, const std::string& Origem, const std::string& Descricao,
                           TReport& Original, TReport& Relatorio) {
  REL().Rel_AbrirGerenciadorLayout(Formulario, Origem, Descricao, Original, Relatorio);
}

void ImprimeRelatorio(const std::string& Nome, TReport& Report) {
  try {
    REL().Rel_GerarRelatorioImpressao(Nome, Report);
  } catch (const EAbort&) {
    throw;
  } catch (const std::exception&) {
    Mensagem("Erro, Não foi possível gerar a impressão do documento", 1);
  }
}

std::string PastaPdfArmazenados() {
  std::string p = Settings::Process().Get("Relatorios", "PastaPdf", "var/PDF");
  return p.empty() ? std::string("var/PDF") : p;
}

void VisualizaPdf(const std::string& Arquivo, bool Imprimir) {
  namespace fs = std::filesystem;
  TReportClass& rel = REL();
  std::string copia = Session::Current().CacheFolder() + rel.NomeImpressao(fs::path(Arquivo).stem().string()) + ".pdf";
  fs::copy_file(Arquivo, copia, fs::copy_options::overwrite_existing);
  rel.Rel_MostrarPdf(copia, nullptr, nullptr, Imprimir);
}

void ImprimeRelatorioOrigem(TReport& Report, const std::string& Origem, const std::string& Nome, const TDataSet& Dados) {
  if (!CarregaLayoutPadrao(Report, Origem)) Report.CarregaTemplateOriginal();
  if (!Dados.Active() || Dados.IsEmpty()) {
    Mensagem("Não há dados para impressão!", 2);
    return;
  }
  ImprimeRelatorio(Nome, Report);
}

}  // namespace vel
