/*
 * Counts the current unit's appointments per requesting professional over a period and prints them
 * as one report. The constructor lays out the filter panel and hands the period filter and the
 * report template to the base class. MontaSQL turns the filters into conditions and a grouped
 * statement, and Legendas writes the dates into the template. Both read the same two date edits,
 * so the caption and the statement speak of the same period.
 */
#include "reports/care/f_rel_agendamento_solicitante.h"

#include "data/u_faixa_texto.h"
#include "frame/u_sessao_atual.h"
#include "platform/text/format.h"
#include "platform/ui/layout.h"
#include "platform/ui/session.h"

#include "rel_agendamento_solicitante_template.h"

namespace vel {

TfrmRel_Agendamento_Solicitante& frmRel_Agendamento_Solicitante() {
  return SessionInstance<TfrmRel_Agendamento_Solicitante>();
}

namespace {

// "repRel" is the name the class gives its TReport member, so renaming one means changing the
// other.
constexpr TModeloRel kModelosSolicitante[] = {
    {"", "repRel", "VEL_RAGEPROSOL", "rpt_rel_agendamento_solicitante", "Relação de Consulta por Profissional Solicitante"}};

constexpr TFiltroCodigo kCodigosSolicitante[] = {
    ComAusente(FiltroProfissional("edMedico", "deMedico", "btnBusca_Profissional", "btnImprimir"), TCodigoAusente::Limpa,
               "Profissional não encontrado")};

constexpr TLayoutRow kLayout[] = {
    {.Name = "lbPeriodo", .Parent = "UniPanel2", .Bounds = {12, 6, 200, 16}},
    {.Name = "edData1", .Parent = "UniPanel2", .Bounds = {12, 22, 118, 24}},
    {.Name = "edData2", .Parent = "UniPanel2", .Bounds = {134, 22, 118, 24}},
    {.Name = "lbMedico", .Parent = "UniPanel2", .Bounds = {12, 52, 200, 16}},
    {.Name = "edMedico", .Parent = "UniPanel2", .Bounds = {12, 68, 70, 24}},
    {.Name = "btnBusca_Profissional", .Parent = "UniPanel2", .Bounds = {84, 68, 24, 24}},
    {.Name = "deMedico", .Parent = "UniPanel2", .Bounds = {110, 68, 330, 24}},
};

}  // namespace

TfrmRel_Agendamento_Solicitante::TfrmRel_Agendamento_Solicitante(TComponent* owner)
    : TfrmRel_Base(owner, "frmRel_Agendamento_Solicitante", ".: Agendamentos de Consulta por Profissional Solicitante"),
      periodo_(edData1, edData2,
               {.Vazio = "Informe o período para a impressão!", .Invertido = false, .Icone = 0, .FocoInicio = true}) {
  SetBounds(0, 0, 460, 190);
  ApplyLayout(*this, kLayout);
  LigaFiltrosCodigo(*this, kCodigosSolicitante);
  // F3 in the code opens the search.
  PesquisaComF3(edMedico, btnBusca_Profissional);
  // The base class gets only the address, so periodo_ has to stay a member of the form. It is
  // built from edData1 and edData2, which the class declares before it.
  Periodo = &periodo_;
  LayoutComDados = true;
  PreparaRelatorio(repRel, rel_agendamento_solicitante_template());
}

TfrmRel_Agendamento_Solicitante::~TfrmRel_Agendamento_Solicitante() = default;

std::span<const TModeloRel> TfrmRel_Agendamento_Solicitante::Modelos() const { return kModelosSolicitante; }

// The conditions must all be in c before c.Where() is joined into the statement. The
// professional's code is added only when one was typed; an empty edit keeps all requesting
// professionals.
bool TfrmRel_Agendamento_Solicitante::MontaSQL(std::string& sql, TCondicoesRel& c) {
  c.Igual({"A.CD_UNIDADE"}, Variant(UnidadeAtualSessao()));
  c.Texto("A.CD_MEDICO_SOLICITANTE IS NOT NULL");
  periodo_.Aplica(c, {"A.DATARETORNO"});
  if (const std::string t = CodigoTextoFiltro(edMedico, kTamMedico); !t.empty())
    c.Igual({"A.CD_MEDICO_SOLICITANTE"}, Variant(t));
  // The LEFT JOIN keeps the count of a professional who has no row in CADMEDICO, with a null name.
  sql =
      "SELECT A.CD_MEDICO_SOLICITANTE, M.NOME, COUNT(A.CD_AGENDA) AS QTD FROM AGENDA A "
      "LEFT JOIN CADMEDICO M ON M.CD_MEDICO = A.CD_MEDICO_SOLICITANTE" +
      c.Where() + " GROUP BY A.CD_MEDICO_SOLICITANTE, M.NOME ";
  return true;
}

void TfrmRel_Agendamento_Solicitante::Legendas(TReport& rep) {
  // A template without a ppPeriodo item is left as it is.
  if (report::Item* i = rep.GetTemplate().FindItem("ppPeriodo"))
    i->text = "Período: " + DateToStr(edData1.Date()) + " à " + DateToStr(edData2.Date());
}

}  // namespace vel
