#include "reports/care/f_rel_resumo_convenio_especialidade.h"

#include "data/utf8.h"
#include "frame/u_sessao_atual.h"
#include "platform/core/errors.h"
#include "platform/ui/layout.h"
#include "platform/ui/session.h"

#include "rel_resumo_convenio_especialidade_template.h"

namespace vel {

TfrmRel_Resumo_Convenio_Especialidade& frmRel_Resumo_Convenio_Especialidade() {
  return SessionInstance<TfrmRel_Resumo_Convenio_Especialidade>();
}

namespace {

constexpr TModeloRel kModelosResumoConvenio[] = {{"", "repRel", "EST_CONV", "rpt_resumo_convenio_especialidade",
                                                  "Relatório de Atendimentos por Convênio e Especialidade"}};

// The plan shows its abbreviation.
constexpr TFiltroCodigo kCodigosResumoConvenio[] = {
    {"edConvenio", "deConvenio", "btnPesquisa_Convenio", TPesquisaCodigo::Simples, "Convênio", "CONVENIOS", "CD_CONVENIO",
     "ABRV_CONVENIO", "Convenio não encontrado!", "edEspecialidade"},
    FiltroEspecialidade("edEspecialidade", "deEspecialidade", "btnPesquisa_Especialidade", "btnImprimir")};

constexpr TLayoutRow kLayout[] = {
    {.Name = "lbPeriodo", .Parent = "UniPanel2", .Bounds = {12, 14, 110, 17}},
    {.Name = "edData1", .Parent = "UniPanel2", .Bounds = {124, 10, 120, 24}},
    {.Name = "edData2", .Parent = "UniPanel2", .Bounds = {250, 10, 120, 24}},
    {.Name = "edConvenio", .Parent = "UniPanel2", .Bounds = {12, 44, 90, 52}},
    {.Name = "btnPesquisa_Convenio", .Parent = "UniPanel2", .Bounds = {104, 70, 26, 26}},
    {.Name = "deConvenio", .Parent = "UniPanel2", .Bounds = {134, 44, 330, 52}},
    {.Name = "edEspecialidade", .Parent = "UniPanel2", .Bounds = {12, 100, 90, 52}},
    {.Name = "btnPesquisa_Especialidade", .Parent = "UniPanel2", .Bounds = {104, 126, 26, 26}},
    {.Name = "deEspecialidade", .Parent = "UniPanel2", .Bounds = {134, 100, 330, 52}},
};

}  // namespace

TfrmRel_Resumo_Convenio_Especialidade::TfrmRel_Resumo_Convenio_Especialidade(TComponent* owner)
    : TfrmRel_Base(owner, "frmRel_Resumo_Convenio_Especialidade", ".: Resumo de Atendimentos por Convênio e Especialidade"),
      periodo_(edData1, edData2, {.Vazio = "Informe o período para o relatório!", .Invertido = false}) {
  SetBounds(0, 0, 500, 250);
  ApplyLayout(*this, kLayout);
  edConvenio.SetFieldLabel("Convênio");
  edEspecialidade.SetFieldLabel("Especialidade");
  deConvenio.SetFieldLabel(" ");
  deEspecialidade.SetFieldLabel(" ");
  LigaFiltrosCodigo(*this, kCodigosResumoConvenio);
  Periodo = &periodo_;
  LayoutComDados = true;
  FechaAposImprimir = true;
  PreparaRelatorio(repRel, rel_resumo_convenio_especialidade_template());
}

TfrmRel_Resumo_Convenio_Especialidade::~TfrmRel_Resumo_Convenio_Especialidade() = default;

std::span<const TModeloRel> TfrmRel_Resumo_Convenio_Especialidade::Modelos() const { return kModelosResumoConvenio; }

bool TfrmRel_Resumo_Convenio_Especialidade::MontaSQL(std::string& sql, TCondicoesRel& c) {
  // The current unit only: this report has no consolidated option.
  c.Igual({"F.CD_UNIDADE"}, Variant(UnidadeAtualSessao()));
  periodo_.Aplica(c, {"F.DATA"});
  if (const std::string p = Trim(edConvenio.Text()); !p.empty()) {
    int64_t n = 0;
    if (!InteiroNaFaixa(p, n)) throw EConvertError("Convenio não encontrado!");
    c.Igual({"F.CD_CONVENIO"}, Variant(static_cast<long long>(n)));
  }
  if (const std::string e = Trim(edEspecialidade.Text()); !e.empty()) c.Igual({"F.CD_ESPEC"}, Variant(e));
  // Every sheet counts, those without a specialty too (a count of the column left them out).
  sql =
      "SELECT F.CD_CONVENIO, C.NOME, F.CD_ESPEC, E.ESPECIFICACAO, COUNT(*) QTDE FROM FICHAATENDIMENTO F "
      "LEFT JOIN ESPECIALIDADES E ON F.CD_ESPEC = E.CD_ESPEC LEFT JOIN CONVENIOS C ON F.CD_CONVENIO = C.CD_CONVENIO" +
      c.Where() + "GROUP BY F.CD_CONVENIO, F.CD_ESPEC, E.ESPECIFICACAO, C.NOME ORDER BY F.CD_CONVENIO, E.ESPECIFICACAO";
  return true;
}

void TfrmRel_Resumo_Convenio_Especialidade::Legendas(TReport& rep) {
  std::string filtro;
  if (const std::string e = Trim(edEspecialidade.Text()); !e.empty()) filtro += " Especialidade: " + e;
  if (const std::string p = Trim(edConvenio.Text()); !p.empty()) filtro += " Convênio: " + p;
  if (report::Item* i = rep.GetTemplate().FindItem("ppFiltro")) i->text = filtro;
}

}  // namespace vel
