/*
 * Lists the attendance lines of a period, sorted by unit and by the CBO code of the specialty. The
 * constructor binds the boxes, combos and report to the shared base through the tables below.
 * Verifica checks the dates, MontaSQL turns the filled boxes into a statement of one or three
 * parts, OrdemCliente names the sort and Legendas writes the person count and the period. A
 * condition whose column differs between the parts lists its columns in the order sheets,
 * production, SADT, which is also the order of Where(0), Where(1) and Where(2).
 */
#include "reports/care/f_rel_pacientes_espec_cbo.h"

#include "data/utf8.h"
#include "platform/core/clock.h"
#include "platform/core/errors.h"
#include "platform/text/format.h"
#include "platform/ui/layout.h"
#include "platform/ui/session.h"
#include "reports/care/u_lancamentos_rel.h"

#include "rel_pacientes_espec_cbo_template.h"

namespace vel {

TfrmRel_Pacientes_Espec_CBO& frmRel_Pacientes_Espec_CBO() { return SessionInstance<TfrmRel_Pacientes_Espec_CBO>(); }

namespace {

constexpr TModeloRel kModelosPacCBO[] = {
    {"", "repRel", "VEL_RPACCBO", "rpt_pacientes_espec_cbo", "Relatório de Pacientes Atendidos por Especialidade/CBO"}};

// Rows refer to controls by the text name given in the header, so a renamed control must change
// here and in kLayout too. The specialty row wraps the shared one to set its own handling of an
// unknown code and its own message.
constexpr TFiltroCodigo kCodigosPacCBO[] = {
    FiltroProcedimento("edProcedimento", "deProcedimento", "btnBusca_Procedimento", "edEspecialidade"),
    ComAusente(FiltroEspecialidade("edEspecialidade", "deEspecialidade", "btnBusca_Especialidade", "edCBO"),
               TCodigoAusente::Limpa, "Especialidade não encontrado"),
    {"edCBO", "deCBO", "btnBusca_CBO", TPesquisaCodigo::Simples, "CBO", "TU_CBO", "CD_CBO", "DE_CBO", "CBO não encontrado",
     "cbTudo"},
    {"edConvenio", "deConvenio", "btnBusca_Convenio", TPesquisaCodigo::Simples, "Convênio", "CONVENIOS", "CD_CONVENIO",
     "ABRV_CONVENIO", "Convenio não encontrado!", "btnImprimir"}};

// Bounds are left, top, width and height. Each search button ends level with its code box: 44 + 52
// = 96 and 70 + 26 = 96. The rows of code boxes are 56 apart.
constexpr TLayoutRow kLayout[] = {
    {.Name = "lbPeriodo", .Parent = "UniPanel2", .Bounds = {12, 14, 60, 17}},
    {.Name = "edData1", .Parent = "UniPanel2", .Bounds = {80, 10, 120, 24}},
    {.Name = "lbA", .Parent = "UniPanel2", .Bounds = {206, 14, 14, 17}},
    {.Name = "edData2", .Parent = "UniPanel2", .Bounds = {222, 10, 120, 24}},
    {.Name = "edProcedimento", .Parent = "UniPanel2", .Bounds = {12, 44, 100, 52}},
    {.Name = "btnBusca_Procedimento", .Parent = "UniPanel2", .Bounds = {114, 70, 26, 26}},
    {.Name = "deProcedimento", .Parent = "UniPanel2", .Bounds = {144, 44, 340, 52}},
    {.Name = "edEspecialidade", .Parent = "UniPanel2", .Bounds = {12, 100, 100, 52}},
    {.Name = "btnBusca_Especialidade", .Parent = "UniPanel2", .Bounds = {114, 126, 26, 26}},
    {.Name = "deEspecialidade", .Parent = "UniPanel2", .Bounds = {144, 100, 340, 52}},
    {.Name = "edCBO", .Parent = "UniPanel2", .Bounds = {12, 156, 100, 52}},
    {.Name = "btnBusca_CBO", .Parent = "UniPanel2", .Bounds = {114, 182, 26, 26}},
    {.Name = "deCBO", .Parent = "UniPanel2", .Bounds = {144, 156, 340, 52}},
    {.Name = "edConvenio", .Parent = "UniPanel2", .Bounds = {12, 212, 100, 52}},
    {.Name = "btnBusca_Convenio", .Parent = "UniPanel2", .Bounds = {114, 238, 26, 26}},
    {.Name = "deConvenio", .Parent = "UniPanel2", .Bounds = {144, 212, 340, 52}},
    {.Name = "lbTudo", .Parent = "UniPanel2", .Bounds = {12, 272, 150, 17}},
    {.Name = "cbTudo", .Parent = "UniPanel2", .Bounds = {12, 290, 150, 24}},
    {.Name = "lbUnidade", .Parent = "UniPanel2", .Bounds = {170, 272, 140, 17}},
    {.Name = "cbUnidade", .Parent = "UniPanel2", .Bounds = {170, 290, 140, 24}},
    {.Name = "lbOrdem", .Parent = "UniPanel2", .Bounds = {318, 272, 166, 17}},
    {.Name = "cbOrdemImp", .Parent = "UniPanel2", .Bounds = {318, 290, 166, 24}},
};

// Ends in a comma and a blank, as kMedicoCBO does, because more columns follow it in each part.
constexpr char kPacienteCBO[] =
    "PA.NOME, PA.DATANASCIMENTO, PA.CD_MUNICIPIO, COALESCE(MUN.MUNICIPIO,'MUNICIPIO NÃO INFORMADO') AS MUNICIPIO, "
    "F.DATA, ";
constexpr char kMedicoCBO[] =
    "F.CD_ESPEC, P.NOME AS PROCEDIMENTO, E.CD_CBO, F.CD_MEDICO, COALESCE(M.NOME,'PROFISSIONAL NÃO INFORMADO') AS "
    "MEDICO, ";

}  // namespace

TfrmRel_Pacientes_Espec_CBO::TfrmRel_Pacientes_Espec_CBO(TComponent* owner)
    : TfrmRel_Base(owner, "frmRel_Pacientes_Espec_CBO", ".: Relação de Pacientes Atendidos por Especialidade/CBO") {
  SetBounds(0, 0, 500, 400);
  ApplyLayout(*this, kLayout);
  edProcedimento.SetFieldLabel("Procedimento");
  edEspecialidade.SetFieldLabel("Especialidade");
  edCBO.SetFieldLabel("CBO");
  edConvenio.SetFieldLabel("Convênio");
  for (TEdit* d : {&deProcedimento, &deEspecialidade, &deCBO, &deConvenio}) d->SetFieldLabel(" ");
  LigaFiltrosCodigo(*this, kCodigosPacCBO);
  for (TComboBox* b : {&cbTudo, &cbOrdemImp}) b->SetStyle(csDropDownList);
  // MontaSQL tests the position, not the text: 0 adds production and SADT, 1 leaves the sheets
  // alone. A new item must not shift these two.
  cbTudo.SetItems({"Todos os Lançamentos", "Apenas FA's"});
  cbTudo.SetItemIndex(0);
  cbOrdemImp.SetItems({"Nome do Paciente", "Data de Atendimento"});
  cbOrdemImp.SetItemIndex(0);
  // The period stays from one use to the next (Tag 2: the show leaves the dates).
  edData1.Tag = 2;
  edData2.Tag = 2;
  // Only the unit scope is handed to the base; the period is checked in Verifica and added in
  // MontaSQL by this form itself.
  Escopo = &escopo_;
  FechaAposImprimir = true;
  PreparaRelatorio(repRel, rel_pacientes_espec_cbo_template());
}

TfrmRel_Pacientes_Espec_CBO::~TfrmRel_Pacientes_Espec_CBO() = default;

std::span<const TModeloRel> TfrmRel_Pacientes_Espec_CBO::Modelos() const { return kModelosPacCBO; }

// Today the first time in a session; afterwards the period of the last use.
void TfrmRel_Pacientes_Espec_CBO::AoMostrar() {
  // The form instance outlives one showing, so the flag keeps a second showing from overwriting
  // the dates typed before.
  if (!mostrado_) {
    edData1.SetDate(Date());
    edData2.SetDate(Date());
    mostrado_ = true;
  }
  edData1.SetFocus();
}

// Only the dates are checked. The four code boxes may stay empty, and an empty one adds no
// condition.
bool TfrmRel_Pacientes_Espec_CBO::Verifica() { return ConferePeriodoAtendimento(edData1, edData2); }

// Both orders begin with unit and CBO so that the lines of one group stay together. Position 1
// sorts by date and sheet number inside the group; any other value, even -1 for no selection,
// sorts by name.
std::string TfrmRel_Pacientes_Espec_CBO::OrdemCliente() const {
  return cbOrdemImp.ItemIndex() == 1 ? "CD_UNIDADE;CD_CBO;DATA;NFICHA" : "CD_UNIDADE;CD_CBO;NOME";
}

bool TfrmRel_Pacientes_Espec_CBO::MontaSQL(std::string& sql, TCondicoesRel& c) {
  escopo_.Aplica(c, {"F.CD_UNIDADE"});
  // DateOf drops the time of day, so both limits are whole dates. This condition is added on every
  // call, which gives the sheet part a WHERE clause for the extra AND below to continue.
  c.Entre({"F.DATA"}, Variant::FromDate(DateOf(edData1.Date())), Variant::FromDate(DateOf(edData2.Date())));
  if (const std::string v = Trim(edProcedimento.Text()); !v.empty())
    c.Igual({"PF.CD_PROCED", "F.CD_PROCED", "PF.CD_PROCED"}, Variant(v));
  if (const std::string v = Trim(edEspecialidade.Text()); !v.empty()) c.Igual({"F.CD_ESPEC"}, Variant(v));
  if (const std::string v = Trim(edCBO.Text()); !v.empty()) c.Igual({"E.CD_CBO"}, Variant(v));
  // A production line takes its agreement from the sheet it belongs to, joined as FA. With this
  // filter on, a production line without such a sheet drops out, since its FA column is null.
  if (const std::optional<int64_t> v = CodigoFiltro(edConvenio))
    c.Igual({"F.CD_CONVENIO", "FA.CD_CONVENIO", "F.CD_CONVENIO"}, Variant(*v));
  // E supplies the CBO column and the CBO filter. The left join keeps a line whose specialty is
  // not found, with a null CBO, unless a CBO was asked for.
  const std::string especialidade = "LEFT JOIN ESPECIALIDADES E ON E.CD_ESPEC = F.CD_ESPEC ";
  // Sheets count one per line and are marked A; those with a reason for absence are left out.
  sql = std::string("SELECT F.CD_UNIDADE, F.NFICHA, F.NMATRICULA, ") + kPacienteCBO + "PF.CD_PROCED, " + kMedicoCBO +
        "CAST(1 AS INTEGER) AS QTD, CAST('A' AS CHAR(1)) AS TIPO, F.CD_CONVENIO, C.NOME AS DE_CONVENIO, "
        "C.ABRV_CONVENIO" +
        kFichasLancamentos + JuncoesLancamentos("PF.CD_PROCED") + "LEFT JOIN CONVENIOS C ON C.CD_CONVENIO = F.CD_CONVENIO " +
        especialidade + c.Where(0) + " AND (F.CD_MOTIVO_FALTA IS NULL) ";
  // The parts match by position and take their column names from the first SELECT, so a new column
  // must go in at the same place in all three. UNION ALL keeps equal lines, which a plain UNION
  // would merge and so lose from the quantities. Production lines, marked P, carry NPRODUCAO in
  // the NFICHA column and their own QTD.
  if (cbTudo.ItemIndex() == 0)
    sql += std::string(" UNION ALL SELECT F.CD_UNIDADE, F.NPRODUCAO, F.NMATRICULA, ") + kPacienteCBO + "F.CD_PROCED, " +
           kMedicoCBO + "F.QTD, CAST('P' AS CHAR(1)), FA.CD_CONVENIO, C.NOME, C.ABRV_CONVENIO" + kProducaoLancamentos +
           "LEFT JOIN FICHAATENDIMENTO FA ON FA.CD_UNIDADE = F.CD_UNIDADE AND FA.NFICHA = F.NFICHA "
           "LEFT JOIN CONVENIOS C ON C.CD_CONVENIO = FA.CD_CONVENIO " +
           JuncoesLancamentos("F.CD_PROCED") + especialidade + c.Where(1) +
           " UNION ALL SELECT F.CD_UNIDADE, F.NFICHA, F.NMATRICULA, " + kPacienteCBO + "PF.CD_PROCED, " + kMedicoCBO +
           "CAST(1 AS INTEGER), CAST('S' AS CHAR(1)), F.CD_CONVENIO, C.NOME, C.ABRV_CONVENIO" + kSadtLancamentos +
           JuncoesLancamentos("PF.CD_PROCED") + "LEFT JOIN CONVENIOS C ON C.CD_CONVENIO = F.CD_CONVENIO " + especialidade +
           c.Where(2);
  return true;
}

// Reads the persons from cdsRel, so the rows must be loaded before this runs. The count is kept
// for Pessoas().
void TfrmRel_Pacientes_Espec_CBO::Legendas(TReport& rep) {
  pessoas_ = PessoasLancamentos(cdsRel);
  LegendaPessoas(rep, pessoas_, true);
  LegendaPeriodo(rep, edData1.Date(), edData2.Date());
}

}  // namespace vel
