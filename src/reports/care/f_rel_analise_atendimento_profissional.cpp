#include "reports/care/f_rel_analise_atendimento_profissional.h"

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

constexpr TFiltroCodigo kCodigosAnalise[] = {
    FiltroProfissional("edProfissional", "deProfissional", "btnBusca_Profissional", "btnImprimir"),
    {"edEspecialidade", "deEspecialidade", "btnBusca_Especialidade", TPesquisaCodigo::Simples, "Especialidades",
     "ESPECIALIDADES", "CD_ESPEC", "ESPECIFICACAO", "Especialidade não encontrada", "chDia"}};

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

// One count of the row's unit, professional and specialty over its day (per day)
// or the period: the table's alias, its date column and the extra condition. The
// conditions on the absence and the attendance type are written as expressions so
// that the count walks the professional's day alone instead of joining it with
// an index over the whole table.
std::string Contagem(const char* tabela, const char* data, const char* condicao, bool porDia, const char* nome) {
  std::string s =
      std::string("(SELECT COUNT(*) FROM ") + tabela +
      " X WHERE (X.CD_UNIDADE = A.CD_UNIDADE) AND (X.CD_MEDICO = A.CD_MEDICO) AND (X.CD_ESPEC = A.CD_ESPEC) AND " +
      (porDia ? std::string("(X.") + data + " = A.DATA)" : std::string("(X.") + data + " BETWEEN :DATA1 AND :DATA2)");
  if (*condicao) s += std::string(" AND ") + condicao;
  return s + ") AS " + nome;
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
  c.Valor("UNIDADE", Variant(escopo_.Consolidado() ? 0 : UnidadeAtualRel()));
  c.Valor("DATA1", Variant::FromDate(DateOf(periodo_.Inicio())));
  c.Valor("DATA2", Variant::FromDate(DateOf(periodo_.Fim())));
  if (const std::string m = Trim(edProfissional.Text()); !m.empty()) c.Igual({"A.CD_MEDICO"}, Variant(m));
  if (const std::string e = Trim(edEspecialidade.Text()); !e.empty()) c.Igual({"A.CD_ESPEC"}, Variant(e));
  const std::string contagens =
      Contagem("AGENDA", "DATARETORNO", "", porDia, "TOTAL_AGENDAMENTOS") + ", " +
      Contagem("FICHAATENDIMENTO", "DATA", "(X.POSCONSULTA <> 'S')", porDia, "TOTAL_ABERTO") + ", " +
      Contagem("FICHAATENDIMENTO", "DATA", "(X.POSCONSULTA = 'S') AND (X.CD_MOTIVO_FALTA + 0 IS NULL)", porDia,
               "TOTAL_REALIZADOS") +
      ", " +
      Contagem("FICHAATENDIMENTO", "DATA", "(X.POSCONSULTA = 'S') AND (X.CD_MOTIVO_FALTA + 0 IS NOT NULL)", porDia,
               "TOTAL_FALTOSOS") +
      ", " +
      Contagem("FICHAATENDIMENTO", "DATA", "(X.POSCONSULTA = 'S') AND (X.CD_TIPO_ATEND || '' = '003')", porDia,
               "TOTAL_RETORNOS");
  // The two differences are kept from going below zero here, so that the Layout's
  // data has them too.
  sql =
      "SELECT R.*, CAST(MAXVALUE(R.TOTAL_REALIZADOS - R.TOTAL_RETORNOS, 0) AS INTEGER) AS TOTAL_SEM_RETORNO, "
      "CAST(MAXVALUE(R.TOTAL_AGENDAMENTOS - R.TOTAL_ATENDIMENTOS, 0) AS INTEGER) AS TOTAL_NAO_ATENDIDOS FROM ("
      "SELECT A.*, M.TIPCODIGO, M.NUMEROCR, M.UFCR, " +
      contagens + (porDia ? " FROM R_PROF_DIAS_TRAB_2(" : " FROM R_PROF_DIAS_TRAB(") +
      ":UNIDADE, :DATA1, :DATA2) A LEFT JOIN CADMEDICO M ON M.CD_MEDICO = A.CD_MEDICO " + c.Where() +
      ") R ORDER BY R.CD_MEDICO, R.CD_ESPEC" + (porDia ? ", R.DATA" : "");
  return true;
}

void TfrmRel_Analise_Atendimento_Profissional::Legendas(TReport& rep) {
  if (report::Item* i = rep.GetTemplate().FindItem(chDia.Checked() ? "lbldia1" : "lbldia")) i->text = periodo_.Texto();
}

}  // namespace vel
