#include "reports/care/f_rel_resumo_mensal_hora.h"

#include <array>

#include "data/u_mensagens.h"
#include "data/utf8.h"
#include "frame/u_dm.h"
#include "frame/u_sessao_atual.h"
#include "platform/core/clock.h"
#include "platform/db/field.h"
#include "platform/text/format.h"
#include "platform/ui/layout.h"
#include "platform/ui/session.h"
#include "reports/framework/u_mm_relatorio.h"

#include "rel_resumo_mensal_hora_template.h"

namespace vel {

TfrmRel_Resumo_Mensal_Hora& frmRel_Resumo_Mensal_Hora() { return SessionInstance<TfrmRel_Resumo_Mensal_Hora>(); }

namespace {

// The stored layouts of this report are those of the empty key.
constexpr TModeloRel kModelosMensalHora[] = {
    {"", "ppResMensal", "", "rpt_rel_atend_mensal_horario", "RESUMO DE ATENDIMENTOS MENSAL POR HORA"}};

constexpr TFiltroCodigo kCodigosMensalHora[] = {
    FiltroProfissional("edProfissional", "deProfissional", "btnPesquisa_Profissional", "edEspec"),
    FiltroEspecialidade("edEspec", "deNome", "btnPesquisa_Especialidade", "edAno")};

constexpr TLayoutRow kLayout[] = {
    {.Name = "edProfissional", .Parent = "UniPanel2", .Bounds = {12, 10, 90, 52}},
    {.Name = "btnPesquisa_Profissional", .Parent = "UniPanel2", .Bounds = {104, 36, 26, 26}},
    {.Name = "deProfissional", .Parent = "UniPanel2", .Bounds = {134, 10, 330, 52}},
    {.Name = "edEspec", .Parent = "UniPanel2", .Bounds = {12, 66, 90, 52}},
    {.Name = "btnPesquisa_Especialidade", .Parent = "UniPanel2", .Bounds = {104, 92, 26, 26}},
    {.Name = "deNome", .Parent = "UniPanel2", .Bounds = {134, 66, 330, 52}},
    {.Name = "edAno", .Parent = "UniPanel2", .Bounds = {12, 122, 90, 52}},
    {.Name = "lbMes", .Parent = "UniPanel2", .Bounds = {134, 122, 120, 17}},
    {.Name = "cbMes", .Parent = "UniPanel2", .Bounds = {134, 146, 160, 24}},
};

constexpr std::array<const char*, 12> kMeses{"Janeiro", "Fevereiro", "Março",    "Abril",   "Maio",     "Junho",
                                             "Julho",   "Agosto",    "Setembro", "Outubro", "Novembro", "Dezembro"};

// The 24 hour columns: 00:00-00:59 is TOT_HORA_24, then TOT_HORA_1 ... TOT_HORA_23.
std::string ColunasHoras() {
  std::string s;
  for (int h = 0; h < 24; ++h) {
    char hh[3];
    std::snprintf(hh, sizeof hh, "%02d", h);
    s += std::string(h ? ", " : "") + "CAST(SUM(CASE WHEN (F.HORA BETWEEN '" + hh + ":00:00' AND '" + hh +
         ":59:59') THEN 1 ELSE 0 END) AS INTEGER) AS TOT_HORA_" + std::to_string(h ? h : 24);
  }
  return s;
}

}  // namespace

TfrmRel_Resumo_Mensal_Hora::TfrmRel_Resumo_Mensal_Hora(TComponent* owner)
    : TfrmRel_Base(owner, "frmRel_Resumo_Mensal_Hora", " .: Resumo de Atendimentos Mensal por Horário") {
  SetBounds(0, 0, 500, 280);
  ApplyLayout(*this, kLayout);
  edProfissional.SetFieldLabel("Profissional");
  deProfissional.SetFieldLabel(" ");
  edEspec.SetFieldLabel("Especialidade");
  deNome.SetFieldLabel(" ");
  edAno.SetFieldLabel("Ano");
  edAno.SetMaxLength(4);
  cbMes.SetStyle(csDropDownList);
  cbMes.SetItems(std::vector<std::string>(kMeses.begin(), kMeses.end()));
  LigaFiltrosCodigo(*this, kCodigosMensalHora);
  LayoutComDados = true;
  // The manager's data stays until the next print.
  FechaAposLayout = false;
  PreparaRelatorio(ppResMensal, rel_resumo_mensal_hora_template());
  ppResMensal.AddPipeline(ppRelSemana_);
}

TfrmRel_Resumo_Mensal_Hora::~TfrmRel_Resumo_Mensal_Hora() = default;

std::span<const TModeloRel> TfrmRel_Resumo_Mensal_Hora::Modelos() const { return kModelosMensalHora; }

void TfrmRel_Resumo_Mensal_Hora::AoMostrar() {
  const DateParts hoje = DecodeDate(Date());
  edAno.SetText(std::to_string(hoje.year));
  cbMes.SetItemIndex(hoje.month - 1);
}

bool TfrmRel_Resumo_Mensal_Hora::Condicoes(TCondicoesRel& c) {
  int64_t ano = 0;
  if (!TryStrToInt64(Trim(edAno.Text()), ano) || ano < 1900 || ano > 2999) {
    Mensagem("Informe o Ano para o relatório!", 0);
    edAno.SetFocus();
    return false;
  }
  if (cbMes.ItemIndex() < 0) {
    Mensagem("Informe o Mês para o relatório!", 0);
    cbMes.SetFocus();
    return false;
  }
  ano_ = static_cast<int>(ano);
  mes_ = cbMes.ItemIndex() + 1;
  c.Igual({"F.CD_UNIDADE"}, Variant(UnidadeAtualSessao()));
  // The month as a range of dates: bound, and read through the date index.
  c.Entre({"F.DATA"}, Variant::FromDate(EncodeDate(ano_, mes_, 1)),
          Variant::FromDate(EncodeDate(ano_, mes_, DaysInMonth(ano_, mes_))));
  if (const std::string m = Trim(edProfissional.Text()); !m.empty()) c.Igual({"F.CD_MEDICO"}, Variant(m));
  if (const std::string e = Trim(edEspec.Text()); !e.empty()) c.Igual({"F.CD_ESPEC"}, Variant(e));
  return true;
}

bool TfrmRel_Resumo_Mensal_Hora::MontaSQL(std::string& sql, TCondicoesRel& c) {
  if (!Condicoes(c)) return false;
  sql =
      "SELECT F.CD_UNIDADE, U.NOMEFANTASIA, EXTRACT(YEAR FROM F.DATA) AS ANO, EXTRACT(MONTH FROM F.DATA) AS MES, "
      "EXTRACT(DAY FROM F.DATA) AS DIA, COUNT(F.NFICHA) AS TOTAL_DIA, " +
      ColunasHoras() + " FROM FICHAATENDIMENTO F LEFT JOIN CADUNI U ON U.CD_UNIDADE = F.CD_UNIDADE" + c.Where() +
      " GROUP BY 1, 2, 3, 4, 5 ORDER BY F.CD_UNIDADE, U.NOMEFANTASIA";
  return true;
}

// Every day of the month has its line: a day without sheets with zeros.
void TfrmRel_Resumo_Mensal_Hora::CompletaMes() {
  if (cdsRel.IsEmpty()) return;
  std::array<bool, 32> tem{};
  for (cdsRel.First(); !cdsRel.Eof(); cdsRel.Next()) tem[cdsRel.FieldByName("DIA").AsInteger()] = true;
  const int unidade = UnidadeAtualSessao();
  TClientDataSet& ua = dm().cdsUA;
  const std::string nome = ua.Active() && !ua.IsEmpty() ? ua.FieldByName("NOMEFANTASIA").AsString() : std::string();
  for (int d = 1; d <= DaysInMonth(ano_, mes_); ++d) {
    if (tem[d]) continue;
    cdsRel.Append();
    cdsRel.FieldByName("CD_UNIDADE").SetAsInteger(unidade);
    cdsRel.FieldByName("NOMEFANTASIA").SetAsString(nome);
    cdsRel.FieldByName("ANO").SetAsInteger(ano_);
    cdsRel.FieldByName("MES").SetAsInteger(mes_);
    cdsRel.FieldByName("DIA").SetAsInteger(d);
    cdsRel.FieldByName("TOTAL_DIA").SetAsInteger(0);
    for (int h = 1; h <= 24; ++h) cdsRel.FieldByName("TOT_HORA_" + std::to_string(h)).SetAsInteger(0);
    cdsRel.Post();
  }
  cdsRel.SetIndexFieldNames("CD_UNIDADE;ANO;MES;DIA");
  cdsRel.First();
}

// The days of each weekday that had sheets, from the month's lines of the unit.
void TfrmRel_Resumo_Mensal_Hora::DiasPorSemana() {
  if (cdsRelSemana.IsEmpty()) return;
  std::array<int, 7> dias{};
  for (cdsRel.First(); !cdsRel.Eof(); cdsRel.Next())
    if (cdsRel.FieldByName("TOTAL_DIA").AsInteger() > 0)
      ++dias[DayOfWeek(EncodeDate(ano_, mes_, cdsRel.FieldByName("DIA").AsInteger())) - 1];
  cdsRel.First();
  cdsRelSemana.SetIndexFieldNames("CD_UNIDADE;ANO;MES;SEMANA");
  for (cdsRelSemana.First(); !cdsRelSemana.Eof(); cdsRelSemana.Next()) {
    cdsRelSemana.Edit();
    cdsRelSemana.FieldByName("QTDE_DIAS").SetAsInteger(dias[cdsRelSemana.FieldByName("SEMANA").AsInteger()]);
    cdsRelSemana.Post();
  }
  cdsRelSemana.First();
}

void TfrmRel_Resumo_Mensal_Hora::btnImprimirClick() {
  std::string sql;
  TCondicoesRel c;
  if (!MontaSQL(sql, c)) return;
  Consulta(sql, c, cdsRel);
  CompletaMes();
  Consulta(
      "SELECT F.CD_UNIDADE, EXTRACT(YEAR FROM F.DATA) AS ANO, EXTRACT(MONTH FROM F.DATA) AS MES, "
      "EXTRACT(WEEKDAY FROM F.DATA) AS SEMANA, CASE EXTRACT(WEEKDAY FROM F.DATA) WHEN 0 THEN 'Domingo' "
      "WHEN 1 THEN 'Segunda-Feira' WHEN 2 THEN 'Terça-Feira' WHEN 3 THEN 'Quarta-Feira' WHEN 4 THEN 'Quinta-Feira' "
      "WHEN 5 THEN 'Sexta-Feira' ELSE 'Sábado' END AS DIA_SEMANA, CAST(1 AS INTEGER) AS QTDE_DIAS, "
      "COUNT(F.NFICHA) AS TOTAL_DIA_SEMANA FROM FICHAATENDIMENTO F" +
          c.Where() + " GROUP BY 1, 2, 3, 4, 5",
      c, cdsRelSemana);
  DiasPorSemana();
  if (ModoLayout()) return;
  if (cdsRel.IsEmpty()) {
    Mensagem("Nada a imprimir!", 2);
    return;
  }
  const TModeloRel& m = kModelosMensalHora[0];
  TReport& rep = ResolveLayout(m);
  std::string filtro;
  if (const std::string e = Trim(edEspec.Text()); !e.empty()) filtro += " Especialidade: " + e;
  if (const std::string p = Trim(edProfissional.Text()); !p.empty()) filtro += " Profissional: " + p;
  if (report::Item* i = rep.GetTemplate().FindItem("lblFiltro")) i->text = filtro;
  // The footer's last cell: the sum of the 24 hour sums (a sheet without a time is in
  // its day's total only).
  int64_t horas = 0;
  for (cdsRel.First(); !cdsRel.Eof(); cdsRel.Next())
    for (int h = 1; h <= 24; ++h) horas += cdsRel.FieldByName("TOT_HORA_" + std::to_string(h)).AsInteger();
  cdsRel.First();
  if (report::Item* i = rep.GetTemplate().FindItem("lblTotalHoras")) i->text = std::to_string(horas);
  if (report::Item* i = rep.GetTemplate().FindItem("lblTitulo"))
    i->text =
        "RESUMO DE ATENDIMENTOS DO MÊS DE " + Utf8Upper(kMeses[mes_ - 1]) + " DE " + std::to_string(ano_) + " POR HORA";
  ImprimeRelatorio(std::string(m.Impressao), rep);
}

}  // namespace vel
