/*
 * Prints a month of medical vacancies as a calendar, seven cells to a row. btnImprimirClick checks
 * the year and month, then runs two queries over the same period and units: cdsRel gets the days
 * and units, cdsMedicos the vacancies themselves. MontaSemanas joins both into cdsSemanas, with
 * the text of each cell made by MontaCelulaEscala. It reads ano_ and mes_ as well as both data
 * sets, so all of them must be set before it runs.
 */
#include "reports/care/f_rel_escala_medica_agendada.h"

#include <algorithm>
#include <array>
#include <map>

#include "data/u_mensagens.h"
#include "data/utf8.h"
#include "frame/u_dm.h"
#include "frame/u_sessao_atual.h"
#include "platform/core/clock.h"
#include "platform/db/field.h"
#include "platform/text/encoding.h"
#include "platform/text/format.h"
#include "platform/ui/layout.h"
#include "platform/ui/session.h"
#include "reports/framework/u_mm_relatorio.h"

#include "rel_escala_medica_agendada_template.h"

namespace vel {

TfrmRel_Escala_Medica_Agendada& frmRel_Escala_Medica_Agendada() { return SessionInstance<TfrmRel_Escala_Medica_Agendada>(); }

namespace {

constexpr TModeloRel kModelosEscala[] = {
    {"", "repRel", "VEL_ESCALAMEDICA", "rpt_rel_agendamento_escala", "Relatório de Escala Médica"}};

constexpr TFiltroCodigo kCodigosEscala[] = {
    ComAusente(FiltroProfissional("edMedico", "deMedico", "btnBusca_Profissional", "cbMes"), TCodigoAusente::Limpa,
               "Médico não encontrado")};

constexpr TLayoutRow kLayout[] = {
    {.Name = "edMedico", .Parent = "UniPanel2", .Bounds = {12, 10, 90, 52}},
    {.Name = "btnBusca_Profissional", .Parent = "UniPanel2", .Bounds = {104, 36, 26, 26}},
    {.Name = "deMedico", .Parent = "UniPanel2", .Bounds = {134, 10, 330, 52}},
    {.Name = "edAno", .Parent = "UniPanel2", .Bounds = {12, 66, 80, 52}},
    {.Name = "lbMes", .Parent = "UniPanel2", .Bounds = {100, 66, 120, 17}},
    {.Name = "cbMes", .Parent = "UniPanel2", .Bounds = {100, 92, 150, 24}},
    {.Name = "lbUnidade", .Parent = "UniPanel2", .Bounds = {260, 66, 204, 17}},
    {.Name = "cbUnidade", .Parent = "UniPanel2", .Bounds = {260, 92, 204, 24}},
};

// Indexed from zero: the combo uses the position as it is, while mes_ counts from 1, so the title
// looks up mes_ - 1.
constexpr std::array<const char*, 12> kMesesEscala{"Janeiro", "Fevereiro", "Março",    "Abril",   "Maio",     "Junho",
                                                   "Julho",   "Agosto",    "Setembro", "Outubro", "Novembro", "Dezembro"};
// Starts on Sunday to match DayOfWeek, which returns 1 for Sunday; the lookup subtracts 1.
constexpr std::array<const char*, 7> kDiasSemanaEscala{"Domingo",      "Segunda-Feira", "Terça-Feira", "Quarta-Feira",
                                                       "Quinta-Feira", "Sexta-Feira",   "Sábado"};

// A calendar row of seven cells.
std::vector<TFieldDef> CamposSemanaEscala() {
  // Seven groups of four fields, 28 in all, with the column number as suffix. MontaSemanas builds
  // the same names when it fills a cell. The names and hours are memos because they hold several
  // lines.
  std::vector<TFieldDef> campos;
  for (int c = 1; c <= 7; ++c) {
    const std::string n = std::to_string(c);
    campos.push_back(FieldDef("DIA_" + n, ftInteger));
    campos.push_back(FieldDef("DIA_SEMANA_" + n, ftString, 30));
    campos.push_back(FieldDef("MEDICOS_" + n, ftMemo));
    campos.push_back(FieldDef("HORAS_" + n, ftMemo));
  }
  return campos;
}

}  // namespace

// Builds the two texts of a cell in step, one line per vacancy in each, so that line n of Medicos
// belongs to line n of Horas. An empty list gives empty texts and a height of 2.
TCelulaEscala MontaCelulaEscala(const std::vector<TVagaEscala>& vagas) {
  TCelulaEscala c;
  size_t linhas = 0;
  for (const TVagaEscala& v : vagas) {
    // A line more would pass the cell's 19.5 mm.
    if ((linhas + 1) * 2.11 + 2 > 19.5) break;
    // Cut to 27 characters by a UTF-8 function, so an accented letter is not split in the middle.
    const std::string nome = Utf8Upper(Utf8Left(v.Nome, 27));
    // The break goes before each line but the first, which leaves no blank line at the end.
    c.Medicos += (linhas ? "\n" : "") + nome;
    c.Horas += (linhas ? "\n" : "") + FormatDateTime("hh:nn", v.Hora);
    ++linhas;
  }
  // Uses the number of vacancies, not of lines written, and caps the result: three give 8.33, nine
  // or more give 19.5.
  c.Altura = std::min(static_cast<double>(vagas.size()) * 2.11 + 2, 19.5);
  return c;
}

TfrmRel_Escala_Medica_Agendada::TfrmRel_Escala_Medica_Agendada(TComponent* owner)
    : TfrmRel_Base(owner, "frmRel_Escala_Medica_Agendada", ".: Escala de Atendimento Médico Agendado"),
      escopo_(cbUnidade, {"Independente", "Somente Unidade Atual"}, 1) {
  SetBounds(0, 0, 490, 230);
  ApplyLayout(*this, kLayout);
  edMedico.SetFieldLabel("Profissional");
  deMedico.SetFieldLabel(" ");
  edAno.SetFieldLabel("Ano");
  edAno.SetMaxLength(4);
  cbMes.SetStyle(csDropDownList);
  cbMes.SetItems(std::vector<std::string>(kMesesEscala.begin(), kMesesEscala.end()));
  LigaFiltrosCodigo(*this, kCodigosEscala);
  Escopo = &escopo_;
  LayoutComDados = true;
  PreparaRelatorio(repRel, rel_escala_medica_agendada_template());
  repRel.AddPipeline(ppSemanas_);
}

TfrmRel_Escala_Medica_Agendada::~TfrmRel_Escala_Medica_Agendada() = default;

std::span<const TModeloRel> TfrmRel_Escala_Medica_Agendada::Modelos() const { return kModelosEscala; }

void TfrmRel_Escala_Medica_Agendada::AoMostrar() {
  const DateParts hoje = DecodeDate(Date());
  edAno.SetText(std::to_string(hoje.year));
  // Months count from 1 and combo items from 0, so March is item 2. btnImprimirClick adds the 1
  // back.
  cbMes.SetItemIndex(hoje.month - 1);
  cbMes.SetFocus();
}

void TfrmRel_Escala_Medica_Agendada::btnImprimirClick() {
  int64_t ano = 0;
  // The conversion is tested first, so the range is compared only when ano holds a parsed number.
  // Text, an empty field and years outside 1900 to 2999 get the same message.
  if (!TryStrToInt64(Trim(edAno.Text()), ano) || ano < 1900 || ano > 2999) {
    Mensagem("Informe o ano para a impressão!", 2);
    edAno.SetFocus();
    return;
  }
  if (cbMes.ItemIndex() < 0) {
    Mensagem("Informe o mês para a impressão!", 2);
    cbMes.SetFocus();
    return;
  }
  ano_ = static_cast<int>(ano);
  mes_ = cbMes.ItemIndex() + 1;
  // The month as a range of dates, bound.
  TCondicoesRel c;
  // DaysInMonth gives the true last day, so February ends on the 28th or 29th.
  c.Entre({"V.DATA"}, Variant::FromDate(EncodeDate(ano_, mes_, 1)),
          Variant::FromDate(EncodeDate(ano_, mes_, DaysInMonth(ano_, mes_))));
  // With consolidation every unit with a number above zero takes part; otherwise only the
  // session's current unit.
  if (escopo_.Consolidado()) c.Texto("V.CD_UNIDADE > 0");
  else c.Igual({"V.CD_UNIDADE"}, Variant(UnidadeAtualSessao()));
  // DISTINCT leaves one row per day and unit however many vacancies there are. As the period is a
  // single month, the day alone identifies the date from here on.
  Consulta(
      "SELECT DISTINCT CAST(EXTRACT(MONTH FROM V.DATA) AS INTEGER) AS MES, "
      "CAST(EXTRACT(DAY FROM V.DATA) AS INTEGER) AS DIA, V.CD_UNIDADE FROM AGENDA_VAGAS V" +
          c.Where(),
      c, cdsRel);
  // Tested before the professional is applied: one without vacancies still gets a calendar, with
  // empty cells, as long as the chosen units have some in the month.
  if (cdsRel.IsEmpty()) {
    cdsRel.Close();
    Mensagem("Nada a imprimir!", 2);
    return;
  }
  // The professional narrows the vacancies, not the days.
  TCondicoesRel m = c;
  // Works on a copy, so period and units stay equal in both queries and c itself is unchanged.
  if (const std::string cd = Trim(edMedico.Text()); !cd.empty()) m.Igual({"V.CD_MEDICO"}, Variant(cd));
  // Columns 2 and 3 are the day and the unit. The starting hour comes last, and MontaSemanas keeps
  // that sequence inside each cell.
  Consulta(
      "SELECT CAST(EXTRACT(MONTH FROM V.DATA) AS INTEGER) AS MES, CAST(EXTRACT(DAY FROM V.DATA) AS INTEGER) AS DIA, "
      "V.CD_UNIDADE, V.CD_MEDICO, M.NOME AS NOME_MEDICO, V.HR_INI FROM AGENDA_VAGAS V "
      "LEFT JOIN CADMEDICO M ON M.CD_MEDICO = V.CD_MEDICO" +
          m.Where() + " ORDER BY 2, 3, V.HR_INI",
      m, cdsMedicos);
  MontaSemanas();
  // In layout mode the data sets stay open for the layout to use; only the printing path below
  // closes them.
  if (ModoLayout()) return;
  const TModeloRel& mo = kModelosEscala[0];
  TReport& rep = ResolveLayout(mo);
  // Month 3 of 2024 gives "MARÇO / 2024". A layout without lblTitulo prints with no title set
  // here.
  if (report::Item* i = rep.GetTemplate().FindItem("lblTitulo"))
    i->text = Utf8Upper(kMesesEscala[mes_ - 1]) + " / " + std::to_string(ano_);
  ImprimeRelatorio(std::string(mo.Impressao), rep);
  cdsRel.Close();
  cdsMedicos.Close();
}

// Every day of the month, a cell per day and unit (a day without vacancies an empty one
// of the current unit), seven to a row from day 1; each cell lists its own unit's
// vacancies of the day.
void TfrmRel_Escala_Medica_Agendada::MontaSemanas() {
  // Keyed by day and unit together, so two units with vacancies on the same day get separate
  // cells.
  std::map<std::pair<int, int>, std::vector<TVagaEscala>> vagas;  // (day, unit)
  for (cdsMedicos.First(); !cdsMedicos.Eof(); cdsMedicos.Next())
    vagas[{cdsMedicos.FieldByName("DIA").AsInteger(), cdsMedicos.FieldByName("CD_UNIDADE").AsInteger()}].push_back(
        {cdsMedicos.FieldByName("NOME_MEDICO").AsString(), cdsMedicos.FieldByName("HR_INI").AsDateTime()});
  std::map<int, std::vector<int>> unidades;  // day -> units
  for (cdsRel.First(); !cdsRel.Eof(); cdsRel.Next())
    unidades[cdsRel.FieldByName("DIA").AsInteger()].push_back(cdsRel.FieldByName("CD_UNIDADE").AsInteger());
  const int atual = UnidadeAtualSessao();
  // Fills the gaps so that no day of the month is skipped. The unit goes into the map as well as
  // into cdsRel, because the cells below are made from the map.
  for (int d = 1; d <= DaysInMonth(ano_, mes_); ++d)
    if (!unidades.count(d)) {
      cdsRel.Append();
      cdsRel.FieldByName("MES").SetAsInteger(mes_);
      cdsRel.FieldByName("DIA").SetAsInteger(d);
      cdsRel.FieldByName("CD_UNIDADE").SetAsInteger(atual);
      cdsRel.Post();
      unidades[d].push_back(atual);
    }
  // The rows added above were appended at the end; the index puts them in their place by day and
  // unit.
  cdsRel.SetIndexFieldNames("DIA;CD_UNIDADE");
  // Closed and created again on each run, so no row of an earlier month remains.
  cdsSemanas.Close();
  cdsSemanas.FieldDefs = CamposSemanaEscala();
  cdsSemanas.CreateDataSet();
  // Starting at 7, a full row, makes the first cell open the first record.
  int coluna = 7;
  for (auto& [dia, us] : unidades) {
    std::sort(us.begin(), us.end());
    for (int u : us) {
      if (coluna == 7) {
        // Saves the finished row before the next one starts. On the first pass the new data set is
        // still in dsBrowse and there is nothing to post.
        if (cdsSemanas.State() != dsBrowse) cdsSemanas.Post();
        cdsSemanas.Append();
        coluna = 0;
      }
      // Columns follow the sequence of cells, not the weekday: if day 1 has two units, day 2 lands
      // in column 3. That is why each cell carries its own weekday name.
      ++coluna;
      const std::string n = std::to_string(coluna);
      // Looked up with find, since a day added as a gap, or one where the chosen professional has
      // nothing, is not in the map and needs an empty cell.
      const auto v = vagas.find({dia, u});
      const TCelulaEscala cel = MontaCelulaEscala(v == vagas.end() ? std::vector<TVagaEscala>{} : v->second);
      cdsSemanas.FieldByName("DIA_" + n).SetAsInteger(dia);
      cdsSemanas.FieldByName("DIA_SEMANA_" + n).SetAsString(kDiasSemanaEscala[DayOfWeek(EncodeDate(ano_, mes_, dia)) - 1]);
      cdsSemanas.FieldByName("MEDICOS_" + n).SetAsString(cel.Medicos);
      cdsSemanas.FieldByName("HORAS_" + n).SetAsString(cel.Horas);
    }
  }
  // The last row is still being edited when the loop ends. With 31 days and one unit there are
  // five rows, the last with three cells filled and the other four left unset.
  if (cdsSemanas.State() != dsBrowse) cdsSemanas.Post();
  cdsSemanas.First();
}

}  // namespace vel
