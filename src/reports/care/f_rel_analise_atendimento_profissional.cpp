/*
 * Analyses the production of each professional and specialty over a period, by day or as a whole,
 * comparing bookings with attendance sheets. MontaSQL takes the rows of a stored procedure, joins
 * them to the counts that Contagens groups from the two tables, and derives two differences from
 * the result. chDia decides the procedure, the grouping, the join, the order and the caption item,
 * and these have to change together. The procedure and the counts share the parameters UNIDADE,
 * DATA1 and DATA2, so both cover the same units and days.
 */
#include "reports/care/f_rel_analise_atendimento_profissional.h"

#include "data/u_faixa_texto.h"
#include "frame/u_sessao_atual.h"
#include "platform/core/errors.h"
#include "platform/text/format.h"
#include "platform/ui/layout.h"
#include "platform/ui/session.h"

#include "rel_analise_atend_profissional_dia_template.h"
#include "rel_analise_atend_profissional_template.h"

namespace vel {

TfrmRel_Analise_Atendimento_Profissional& frmRel_Analise_Atendimento_Profissional() {
  return SessionInstance<TfrmRel_Analise_Atendimento_Profissional>();
}

namespace {

constexpr TModeloRel kModelosAnalise[] = {
    {"", "repRelD", "VEL_RANAATEPROD", "rpt_rel_analise_atend_profissional_D", "Análise de Produção por Profissional"},
    {"", "repRel", "VEL_RANAATEPRO", "rpt_rel_analise_atend_profissional", "Análise de Produção por Profissional"}};

// The professional must stay first, because the constructor builds prof_ from entry 0.
constexpr TFiltroCodigo kCodigosAnalise[] = {
    FiltroProfissional("edProfissional", "deProfissional", "btnBusca_Profissional", "btnImprimir"),
    {"edEspecialidade", "deEspecialidade", "btnBusca_Especialidade", TPesquisaCodigo::Simples, "Especialidades",
     "ESPECIALIDADES", "CD_ESPEC", "ESPECIFICACAO", "Especialidade não encontrada", "chDia"}};

// The code and name edits are 52 high, while the buttons are 26 high and start 26 lower: 70 + 26 =
// 44 + 52, so their lower edges are level.
constexpr TLayoutRow kLayout[] = {
    {.Name = "lbPeriodo", .Parent = "UniPanel2", .Bounds = {12, 14, 60, 17}},
    {.Name = "edData1", .Parent = "UniPanel2", .Bounds = {80, 10, 120, 24}},
    {.Name = "lbA", .Parent = "UniPanel2", .Bounds = {206, 14, 14, 17}},
    {.Name = "edData2", .Parent = "UniPanel2", .Bounds = {222, 10, 120, 24}},
    {.Name = "edProfissional", .Parent = "UniPanel2", .Bounds = {12, 44, 100, 52}},
    {.Name = "btnBusca_Profissional", .Parent = "UniPanel2", .Bounds = {114, 70, 26, 26}},
    {.Name = "deProfissional", .Parent = "UniPanel2", .Bounds = {144, 44, 320, 52}},
    {.Name = "edEspecialidade", .Parent = "UniPanel2", .Bounds = {12, 100, 100, 52}},
    {.Name = "btnBusca_Especialidade", .Parent = "UniPanel2", .Bounds = {114, 126, 26, 26}},
    {.Name = "deEspecialidade", .Parent = "UniPanel2", .Bounds = {144, 100, 320, 52}},
    {.Name = "chDia", .Parent = "UniPanel2", .Bounds = {12, 164, 160, 24}},
    {.Name = "chUnidadeAtual", .Parent = "UniPanel2", .Bounds = {180, 164, 180, 24}},
};

// The five counts of every row in one pass: the period's bookings and sheets are
// grouped by unit, professional, specialty (and day) once and joined to the
// procedure's rows, instead of five look-ups per row. A row whose professional or
// specialty is empty matches nothing and counts 0; it still joins (through the
// empty-key flag NULO) so that no row of the procedure is lost.
std::string Contagens(bool porDia) {
  // The day goes right after the four keys, which makes it column 5 of the grouped select, the
  // position added to GROUP BY below.
  const std::string dia = porDia ? ", K.DIA" : "";
  // COALESCE alone would put a null code and an empty one in the same group; the flag keeps them
  // apart. The same test is repeated on A in the join, and the two must agree.
  const char* chaveNula = "IIF(X.CD_MEDICO IS NULL OR X.CD_ESPEC IS NULL, 1, 0)";
  const std::string chaves = std::string(
                                 "X.CD_UNIDADE, COALESCE(X.CD_MEDICO, '') AS MEDICO, "
                                 "COALESCE(X.CD_ESPEC, '') AS ESPEC, ") +
                             chaveNula + " AS NULO, ";
  // UNION ALL is needed because the rows are mostly equal ones to be summed, and a plain UNION
  // would merge them. The columns match by position: AG, AB, RE, FA, RT. Five bookings, one open
  // sheet, three attended (one of type '003') and one missed give 5, 1, 3, 1, 1. RT looks only at
  // POSCONSULTA and the type, and a sheet with a null POSCONSULTA adds to none of the four.
  return std::string("JOIN (SELECT K.CD_UNIDADE, K.MEDICO, K.ESPEC, K.NULO") + dia +
         ", SUM(K.AG) AS AG, SUM(K.AB) AS AB, SUM(K.RE) AS RE, SUM(K.FA) AS FA, SUM(K.RT) AS RT FROM ("
         "SELECT " +
         chaves +
         "X.DATARETORNO AS DIA, 1 AS AG, 0 AS AB, 0 AS RE, 0 AS FA, 0 AS RT FROM AGENDA X "
         "WHERE (X.DATARETORNO BETWEEN :DATA1 AND :DATA2) AND ((:UNIDADE = 0) OR (X.CD_UNIDADE = :UNIDADE)) "
         "UNION ALL SELECT " +
         chaves +
         "X.DATA, 0, IIF(X.POSCONSULTA <> 'S', 1, 0), "
         "IIF(X.POSCONSULTA = 'S' AND X.CD_MOTIVO_FALTA IS NULL, 1, 0), "
         "IIF(X.POSCONSULTA = 'S' AND X.CD_MOTIVO_FALTA IS NOT NULL, 1, 0), "
         "IIF(X.POSCONSULTA = 'S' AND X.CD_TIPO_ATEND = '003', 1, 0) FROM FICHAATENDIMENTO X "
         "WHERE (X.DATA BETWEEN :DATA1 AND :DATA2) AND ((:UNIDADE = 0) OR (X.CD_UNIDADE = :UNIDADE))"
         ") K GROUP BY 1, 2, 3, 4" +
         (porDia ? ", 5" : "") +
         ") N ON (N.CD_UNIDADE = A.CD_UNIDADE) AND (N.MEDICO = COALESCE(A.CD_MEDICO, '')) AND "
         "(N.ESPEC = COALESCE(A.CD_ESPEC, '')) AND (N.NULO = IIF(A.CD_MEDICO IS NULL OR A.CD_ESPEC IS NULL, 1, 0))" +
         (porDia ? " AND (N.DIA = A.DATA)" : "") + " ";
}

}  // namespace

TfrmRel_Analise_Atendimento_Profissional::TfrmRel_Analise_Atendimento_Profissional(TComponent* owner)
    : TfrmRel_Base(owner, "frmRel_Analise_Atendimento_Profissional", ".: Análise de Atendimentos por Profissional"),
      periodo_(edData1, edData2, {.Vazio = "Informe a data inicial!", .VazioFinal = "Informe a data final!", .Icone = 0}),
      prof_(*this, kCodigosAnalise[0]) {
  SetBounds(0, 0, 480, 290);
  ApplyLayout(*this, kLayout);
  edProfissional.SetFieldLabel("Profissional");
  edEspecialidade.SetFieldLabel("Especialidade");
  for (TEdit* d : {&deProfissional, &deEspecialidade}) d->SetFieldLabel(" ");
  LigaFiltrosCodigo(*this, kCodigosAnalise);
  PesquisaComF3(edProfissional, btnBusca_Profissional);
  chDia.SetChecked(true);
  chUnidadeAtual.SetChecked(true);
  // The base class receives addresses of members, so these filters have to live as long as the
  // form.
  Periodo = &periodo_;
  Escopo = &escopo_;
  ProfUsuario = &prof_;
  PreparaRelatorio(repRelD, rel_analise_atend_profissional_dia_template());
  PreparaRelatorio(repRel, rel_analise_atend_profissional_template());
}

TfrmRel_Analise_Atendimento_Profissional::~TfrmRel_Analise_Atendimento_Profissional() = default;

std::span<const TModeloRel> TfrmRel_Analise_Atendimento_Profissional::Modelos() const { return kModelosAnalise; }

bool TfrmRel_Analise_Atendimento_Profissional::MontaSQL(std::string& sql, TCondicoesRel& c) {
  const bool porDia = chDia.Checked();
  // A blocked user stays on the current unit whatever the box says.
  c.Valor("UNIDADE", Variant(escopo_.Consolidado() ? 0 : UnidadeAtualSessao()));
  // The time of day is dropped from both limits, which the procedure and both halves of the counts
  // then use.
  c.Valor("DATA1", Variant::FromDate(DateOf(periodo_.Inicio())));
  c.Valor("DATA2", Variant::FromDate(DateOf(periodo_.Fim())));
  // The codes filter the joined rows only. The counts are already separate per professional and
  // specialty, so this does not change them.
  if (const std::string m = CodigoTextoFiltro(edProfissional, kTamMedico); !m.empty()) c.Igual({"A.CD_MEDICO"}, Variant(m));
  if (const std::string e = CodigoTextoFiltro(edEspecialidade, kTamEspecialidade); !e.empty())
    c.Igual({"A.CD_ESPEC"}, Variant(e));
  // The two differences are kept from going below zero here, so that the Layout's
  // data has them too.
  const char* contagens =
      "IIF(N.NULO = 1, 0, N.AG) AS TOTAL_AGENDAMENTOS, IIF(N.NULO = 1, 0, N.AB) AS TOTAL_ABERTO, "
      "IIF(N.NULO = 1, 0, N.RE) AS TOTAL_REALIZADOS, IIF(N.NULO = 1, 0, N.FA) AS TOTAL_FALTOSOS, "
      "IIF(N.NULO = 1, 0, N.RT) AS TOTAL_RETORNOS";
  // The outer select exists so that the differences can use the totals by name. With 3 attended
  // and 1 return TOTAL_SEM_RETORNO is 2; with 5 bookings and 7 attendances the difference of -2
  // becomes 0. TOTAL_ATENDIMENTOS is not computed here and must come with the inner select's A.*.
  sql =
      "SELECT R.*, CAST(MAXVALUE(R.TOTAL_REALIZADOS - R.TOTAL_RETORNOS, 0) AS INTEGER) AS TOTAL_SEM_RETORNO, "
      "CAST(MAXVALUE(R.TOTAL_AGENDAMENTOS - R.TOTAL_ATENDIMENTOS, 0) AS INTEGER) AS TOTAL_NAO_ATENDIDOS FROM ("
      "SELECT A.*, M.TIPCODIGO, M.NUMEROCR, M.UFCR, " +
      std::string(contagens) + (porDia ? " FROM R_PROF_DIAS_TRAB_2(" : " FROM R_PROF_DIAS_TRAB(") +
      ":UNIDADE, :DATA1, :DATA2) A " + Contagens(porDia) + "LEFT JOIN CADMEDICO M ON M.CD_MEDICO = A.CD_MEDICO " +
      c.Where() + ") R ORDER BY R.CD_MEDICO, R.CD_ESPEC" + (porDia ? ", R.DATA" : "");
  return true;
}

void TfrmRel_Analise_Atendimento_Profissional::Legendas(TReport& rep) {
  // The two templates name their period item differently, so the name follows chDia; an item that
  // is not found is passed over.
  if (report::Item* i = rep.GetTemplate().FindItem(chDia.Checked() ? "lbldia1" : "lbldia")) i->text = periodo_.Texto();
}

}  // namespace vel
