// TdmPlanilha: the laboratory's results report of a requisition exam
// ("requisicao_requisicao", stored layout "EXRESUL", else the built-in design): the
// performing unit, the patient with the age at the request, each exam with the
// values obtained and the normal values, the releasing professional's signature,
// the results portal key (CHAVE_WEB) and the place and date. One per session; the
// consultation's history prints the selected exam through it:
//
//   TPedidoResultado p{unidade, "000000001234", 17, 0, dataRequisicao, false};
//   dmPlanilha().ImprimeResultado(p);
//
// Pipelines: Requisicao, Exames, DBImp, ItensReq, ListaEx, Assinaturas. The bench
// worksheet (ppPlanilha, over DBImp), the receipt for collecting the results
// (ppComprovante, over ItensReq) and the work map per bench (ppMapa, ItensReq with
// ListaEx) are the laboratory's other designs: the caller fills the datasets.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "data/u_criptografa.h"
#include "platform/core/datetime.h"
#include "platform/db/clientdataset.h"
#include "platform/ui/form.h"
#include "reports/framework/u_report.h"

namespace vel::report {
class DataSetPipeline;
}

namespace vel {

// The rules of a results line, apart from the report.
namespace resultado {
struct TIdade {
  int Idade = 0;
  std::string Descricao;  // "45 anos", "1 meses", "10 dias"; empty without both dates
  std::string Tipo;       // "A", "M", "D"
};
// The age at the request: whole years (365.25 days), else months (30.4375), else days.
TIdade IdadeNaRequisicao(const Variant& Nascimento, const Variant& Requisicao);
struct TValores {
  std::string Principal;   // ppResultado
  std::string Percentual;  // ppResultado2, shown when not empty
};
// A two-value result prints the second as the value and the first as a percentage.
TValores Valores(const std::string& Resultado, const std::string& Resultado2, const Variant& Destacar);
// The normal-value box: 15 pixels per line.
int AlturaValorNormal(const std::string& ValoresNormais);
// Whose signature goes under the results: who released the item, else the
// requisition's professional; null with neither.
Variant ProfissionalAssinatura(const Variant& Liberou, const Variant& Responsavel);
// "<municipality>, <long date>".
std::string LocalData(const std::string& Municipio, TDateTime Dia);
}  // namespace resultado

// One requisition exam to print.
struct TPedidoResultado {
  int Unidade = 0;
  std::string Requisicao;
  int Exame = 0;
  int Grupo = 0;
  TDateTime Data = 0;
  bool Todos = false;  // also items not released
};

class TdmPlanilha : public TDataModule {
 public:
  explicit TdmPlanilha(TComponent* owner);
  ~TdmPlanilha() override;

  TClientDataSet cdsReq{this, "cdsReq"};
  TClientDataSet cdsItens{this, "cdsItens"};
  TClientDataSet cdsItensReq{this, "cdsItensReq"};
  TClientDataSet cdsLisEx{this, "cdsLisEx"};
  TClientDataSet cdsAssinatura{this, "cdsAssinatura"};
  TClientDataSet cdsImp{this, "cdsImp"};
  TEvCriptografa Crip{this, "Crip", "criptoWeb"};
  TReport ppRequisicao{this, "ppRequisicao"};
  TReport ppPlanilha{this, "ppPlanilha"};
  TReport ppComprovante{this, "ppComprovante"};
  TReport ppMapa{this, "ppMapa"};

  // Reads the exam, its results, normal values and signatures and loads the layout;
  // false (after telling why) when the requisition exam is not found.
  bool Prepara(const TPedidoResultado& Pedido);
  // Prepara, then the print in the viewer.
  void ImprimeResultado(const TPedidoResultado& Pedido);
  void Fecha();

  static std::string_view TemplateRequisicao();
  static std::string_view TemplatePlanilha();
  static std::string_view TemplateComprovante();
  static std::string_view TemplateMapa();

 private:
  void PreencheValoresNormais();
  std::vector<std::unique_ptr<report::DataSetPipeline>> pipelines_;
};

TdmPlanilha& dmPlanilha();

}  // namespace vel
