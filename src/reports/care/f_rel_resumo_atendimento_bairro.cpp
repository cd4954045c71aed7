/*
 * Builds one statement listing attendances by the patient's municipality, district and risk, and
 * prints it in an analytic or a synthetic layout. Up to three SELECTs, for sheets, production and
 * SADT, are joined by UNION ALL, so their column lists must stay equal in number, order and type.
 * The filter edits are wired from constant tables in the constructor, then MontaSQL turns their
 * texts into conditions that each SELECT receives in its own form. OrdemCliente gives the row
 * order, since the statement has no ORDER BY, and Legendas writes the period. The choice in
 * cbOpcoes decides both the parts used and whether hours count.
 */
#include "reports/care/f_rel_resumo_atendimento_bairro.h"

#include "data/u_mensagens.h"
#include "data/utf8.h"
#include "platform/core/clock.h"
#include "platform/core/errors.h"
#include "platform/text/format.h"
#include "platform/ui/layout.h"
#include "platform/ui/session.h"

#include "rel_atendimento_bairro_analitico_template.h"
#include "rel_atendimento_bairro_sintetico_template.h"

namespace vel {

TfrmRel_Resumo_Atendimento_Bairro& frmRel_Resumo_Atendimento_Bairro() {
  return SessionInstance<TfrmRel_Resumo_Atendimento_Bairro>();
}

namespace {

// In the order of "Tipo de Relatório"; the Layout menu shows them by their items.
constexpr TModeloRel kModelosBairro[] = {
    {"Analítico", "Analitico", "VEL_RATEBANAL", "Atendimento_Municipio_Bairro_Analitico",
     "Relatório Atendimento Município/Bairro - Analítico", "Modelo Analítico"},
    {"Sintético", "Sintetico", "VEL_RATEBSINT", "Atendimento_Municipio_Bairro_Sintetico",
     "Relatório Atendimento Município/Bairro - Sintético", "Modelo Sintético"}};

// Shortens the rows that use the simple search. The district's row is written out in full below
// because it needs the search kind Bairro.
constexpr TFiltroCodigo CodigoBairro(std::string_view e, std::string_view d, std::string_view b, std::string_view titulo,
                                     std::string_view tabela, std::string_view chave, std::string_view nome,
                                     std::string_view mensagem, std::string_view proximo) {
  return {e, d, b, TPesquisaCodigo::Simples, titulo, tabela, chave, nome, mensagem, proximo};
}

// Each row names its edits and button by component name, and its last field names the edit that
// comes next: professional, specialty, character, plan, risk, municipality, district, then
// edSegmento. A filter added in the middle must be linked on both sides. The professional stays in
// row 0, since the constructor gives that row to prof_.
constexpr TFiltroCodigo kCodigosBairro[] = {
    FiltroProfissional("edCD_MEDICO", "deProf", "btnPesquisa_Medico", "edCD_ESPEC"),
    CodigoBairro("edCD_ESPEC", "deEspec", "btnPesquisa_Espec", "Especialidade", "ESPECIALIDADES", "CD_ESPEC",
                 "ESPECIFICACAO", "Especialidade não encontrada", "edCD_CARATER"),
    CodigoBairro("edCD_CARATER", "deCarater", "btnPesquisa_Carater", "Caráter", "TU_CARATER_ATENDIMENTO", "CD_CARATER_ATEND",
                 "DE_CARATER_ATEND", "Caráter de atendimento não encontrado", "edCD_CONVENIO"),
    CodigoBairro("edCD_CONVENIO", "deConvenio", "btnPesquisa_Convenio", "Convênio", "CONVENIOS", "CD_CONVENIO", "NOME",
                 "Convenio não encontrado", "edCD_RISCO"),
    CodigoBairro("edCD_RISCO", "deRisco", "btnPesquisa_Risco", "Risco", "RISCO", "CD_RISCO", "DE_RISCO",
                 "Risco não encontrado", "edCD_MUNICIPIO"),
    CodigoBairro("edCD_MUNICIPIO", "deMunicipio", "btnPesquisa_Municipio", "Município", "CADMUN", "CD_MUNICIPIO",
                 "MUNICIPIO", "Município não encontrado", "edCD_BAIRRO"),
    {"edCD_BAIRRO", "deBairro", "btnPesquisa_Bairro", TPesquisaCodigo::Bairro, "Bairro", "REGIAO", "CD_BAIRRO", "DESCRICAO",
     "Bairro não encontrado", "edSegmento"}};

// The names must match the component names of the three edits.
constexpr TFiltroTerritorio kTerritorioBairro[] = {{"edSegmento", 2}, {"edArea", 4}, {"edMicroarea", 2}};

// Bounds count from the named parent, so edHora1 at 8, 24 lies inside pnHorario, whose own corner
// is at 318, 90 of UniPanel2. Moving a group box moves its contents with it. Each group has its
// row before the rows of its children.
constexpr TLayoutRow kLayout[] = {
    {.Name = "lbPeriodo", .Parent = "UniPanel2", .Bounds = {12, 14, 60, 17}},
    {.Name = "edData1", .Parent = "UniPanel2", .Bounds = {80, 10, 120, 24}},
    {.Name = "lbA", .Parent = "UniPanel2", .Bounds = {206, 14, 14, 17}},
    {.Name = "edData2", .Parent = "UniPanel2", .Bounds = {222, 10, 120, 24}},
    {.Name = "lbUnidade", .Parent = "UniPanel2", .Bounds = {12, 42, 150, 17}},
    {.Name = "cbUnidade", .Parent = "UniPanel2", .Bounds = {12, 60, 150, 24}},
    {.Name = "lbTipoRel", .Parent = "UniPanel2", .Bounds = {170, 42, 140, 17}},
    {.Name = "cbTipoRel", .Parent = "UniPanel2", .Bounds = {170, 60, 140, 24}},
    {.Name = "lbOpcoes", .Parent = "UniPanel2", .Bounds = {318, 42, 170, 17}},
    {.Name = "cbOpcoes", .Parent = "UniPanel2", .Bounds = {318, 60, 170, 24}},
    {.Name = "pnHorario", .Parent = "UniPanel2", .Bounds = {318, 90, 170, 56}},
    {.Name = "edHora1", .Parent = "pnHorario", .Bounds = {8, 24, 60, 24}},
    {.Name = "lbHoraA", .Parent = "pnHorario", .Bounds = {74, 28, 14, 17}},
    {.Name = "edHora2", .Parent = "pnHorario", .Bounds = {92, 24, 60, 24}},
    {.Name = "gbAtendimento", .Parent = "UniPanel2", .Bounds = {12, 150, 476, 300}},
    {.Name = "edCD_MEDICO", .Parent = "gbAtendimento", .Bounds = {8, 20, 90, 52}},
    {.Name = "btnPesquisa_Medico", .Parent = "gbAtendimento", .Bounds = {100, 46, 26, 26}},
    {.Name = "deProf", .Parent = "gbAtendimento", .Bounds = {130, 20, 336, 52}},
    {.Name = "edCD_ESPEC", .Parent = "gbAtendimento", .Bounds = {8, 76, 90, 52}},
    {.Name = "btnPesquisa_Espec", .Parent = "gbAtendimento", .Bounds = {100, 102, 26, 26}},
    {.Name = "deEspec", .Parent = "gbAtendimento", .Bounds = {130, 76, 336, 52}},
    {.Name = "edCD_CARATER", .Parent = "gbAtendimento", .Bounds = {8, 132, 90, 52}},
    {.Name = "btnPesquisa_Carater", .Parent = "gbAtendimento", .Bounds = {100, 158, 26, 26}},
    {.Name = "deCarater", .Parent = "gbAtendimento", .Bounds = {130, 132, 336, 52}},
    {.Name = "edCD_CONVENIO", .Parent = "gbAtendimento", .Bounds = {8, 188, 90, 52}},
    {.Name = "btnPesquisa_Convenio", .Parent = "gbAtendimento", .Bounds = {100, 214, 26, 26}},
    {.Name = "deConvenio", .Parent = "gbAtendimento", .Bounds = {130, 188, 336, 52}},
    {.Name = "edCD_RISCO", .Parent = "gbAtendimento", .Bounds = {8, 244, 90, 52}},
    {.Name = "btnPesquisa_Risco", .Parent = "gbAtendimento", .Bounds = {100, 270, 26, 26}},
    {.Name = "deRisco", .Parent = "gbAtendimento", .Bounds = {130, 244, 336, 52}},
    {.Name = "gbPaciente", .Parent = "UniPanel2", .Bounds = {12, 456, 476, 190}},
    {.Name = "edCD_MUNICIPIO", .Parent = "gbPaciente", .Bounds = {8, 20, 90, 52}},
    {.Name = "btnPesquisa_Municipio", .Parent = "gbPaciente", .Bounds = {100, 46, 26, 26}},
    {.Name = "deMunicipio", .Parent = "gbPaciente", .Bounds = {130, 20, 336, 52}},
    {.Name = "edCD_BAIRRO", .Parent = "gbPaciente", .Bounds = {8, 76, 90, 52}},
    {.Name = "btnPesquisa_Bairro", .Parent = "gbPaciente", .Bounds = {100, 102, 26, 26}},
    {.Name = "deBairro", .Parent = "gbPaciente", .Bounds = {130, 76, 336, 52}},
    {.Name = "edSegmento", .Parent = "gbPaciente", .Bounds = {8, 132, 70, 52}},
    {.Name = "edArea", .Parent = "gbPaciente", .Bounds = {84, 132, 80, 52}},
    {.Name = "edMicroarea", .Parent = "gbPaciente", .Bounds = {170, 132, 70, 52}},
};

// The select list's tail common to the three parts (patient, professional, plan).
constexpr char kComumBairro[] =
    "PA.NOME, PA.DATANASCIMENTO, PA.CD_MUNICIPIO, PA.CD_BAIRRO, PA.NCARTAO, PA.CPF, "
    "COALESCE(MUN.MUNICIPIO,'MUNICIPIO NÃO INFORMADO') AS MUNICIPIO, F.DATA, F.CD_ESPEC, ";
// The common columns are cut into pieces because the attendance type goes before this one and the
// quantity after it, and those two differ from part to part.
constexpr char kMedicoBairro[] = "F.CD_MEDICO, COALESCE(M.NOME,'PROFISSIONAL NÃO INFORMADO') AS MEDICO, ";
// The age is the one on the day of the attendance, not today's: days since birth divided by
// 365.25, without the fraction. 7000 days give 19.16, so 19. A patient without a birth date gets a
// null age. The alias C must exist in every part that uses this piece.
constexpr char kIdadeBairro[] =
    "C.ABRV_CONVENIO, TRUNC(((F.DATA - CAST(PA.DATANASCIMENTO AS DATE))/365.25),0) AS IDADE, PA.SEGMENTO, PA.AREA, "
    "PA.MICROAREA, PA.FAMILIA, F.CD_CARATER_ATEND, UO.NOMEFANTASIA AS UNIDADE_ORIGEM, B.DESCRICAO AS BAIRRO, "
    "PA.CELULAR, PA.FONE, PA.FONE2 ";
// Each part must call its main table F for these joins to work. They are all LEFT, so an
// attendance without a registered patient, district or professional stays in the result, with the
// COALESCE texts where the select list has them.
constexpr char kJuncoesPacienteBairro[] =
    "LEFT JOIN CADSOCIAL PA ON PA.NMATRICULA = F.NMATRICULA "
    "LEFT JOIN REGIAO B ON B.CD_BAIRRO = PA.CD_BAIRRO "
    "LEFT JOIN CADUNI UO ON UO.CD_UNIDADE = PA.CD_UNIDADE_ORIGEM "
    "LEFT JOIN CADMUN MUN ON MUN.CD_MUNICIPIO = PA.CD_MUNICIPIO "
    "LEFT JOIN CADMEDICO M ON M.CD_MEDICO = F.CD_MEDICO ";

// Comes first in the union, so its column names are the ones the data set gets. A sheet counts as
// one in QTD. A column added here needs a counterpart at the same position in the production and
// SADT parts.
std::string SelectFichasBairro() {
  return std::string(
             "SELECT F.CD_UNIDADE, F.NFICHA, F.HORA, F.NMATRICULA, F.CD_RISCO, "
             "COALESCE(RC.DE_RISCO,'NÃO INFORMADO') AS DE_RISCO, ") +
         kComumBairro + "TA.DE_TIPO_ATEND, " + kMedicoBairro + "CAST(1 AS INTEGER) AS QTD, " + kIdadeBairro +
         "FROM FICHAATENDIMENTO F LEFT JOIN TU_TIPO_ATENDIMENTO TA ON TA.CD_TIPO_ATEND = F.CD_TIPO_ATEND " +
         kJuncoesPacienteBairro +
         "LEFT JOIN CONVENIOS C ON C.CD_CONVENIO = F.CD_CONVENIO LEFT JOIN RISCO RC ON RC.CD_RISCO = F.CD_RISCO";
}

// Production: its number in the sheet's place, the plan and risk of its sheet.
std::string SelectProducaoBairro() {
  // Production has no hour or attendance type here, so typed nulls hold their places. Each row
  // brings its own quantity: a production of 3 has QTD 3, where a sheet has 1. The sheet is
  // matched by unit and number together, since the number alone could meet a sheet of another
  // unit. Production without a sheet stays, with no plan and the risk 'NÃO INFORMADO'.
  return std::string(
             "SELECT F.CD_UNIDADE, F.NPRODUCAO, CAST(NULL AS TIME) AS HORA, F.NMATRICULA, FA.CD_RISCO, "
             "COALESCE(RC.DE_RISCO,'NÃO INFORMADO') AS DE_RISCO, ") +
         kComumBairro + "CAST(NULL AS VARCHAR(30)), " + kMedicoBairro + "F.QTD, " + kIdadeBairro + "FROM PRODUCAO F " +
         kJuncoesPacienteBairro +
         "LEFT JOIN FICHAATENDIMENTO FA ON FA.CD_UNIDADE = F.CD_UNIDADE AND FA.NFICHA = F.NFICHA "
         "LEFT JOIN RISCO RC ON RC.CD_RISCO = FA.CD_RISCO LEFT JOIN CONVENIOS C ON C.CD_CONVENIO = FA.CD_CONVENIO";
}

// These rows have no risk of their own: the constants 0 and 'NÃO INFORMADO' fill both risk
// columns. The plan is read from the row itself, unlike production.
std::string SelectSadtBairro() {
  return std::string(
             "SELECT F.CD_UNIDADE, F.NFICHA, F.HORA, F.NMATRICULA, CAST(0 AS INTEGER) AS CD_RISCO, "
             "CAST('NÃO INFORMADO' AS VARCHAR(40)) AS DE_RISCO, ") +
         kComumBairro + "CAST(NULL AS VARCHAR(30)), " + kMedicoBairro + "CAST(1 AS INTEGER) AS QTD, " + kIdadeBairro +
         "FROM SADT F " + kJuncoesPacienteBairro + "LEFT JOIN CONVENIOS C ON C.CD_CONVENIO = F.CD_CONVENIO";
}

}  // namespace

// Wires the filters, fills the combos and prepares both layouts. The dates are left to AoMostrar.
TfrmRel_Resumo_Atendimento_Bairro::TfrmRel_Resumo_Atendimento_Bairro(TComponent* owner)
    : TfrmRel_Base(owner, "frmRel_Resumo_Atendimento_Bairro", ".: Resumo de Atendimento por Município e Bairro"),
      prof_(*this, kCodigosBairro[0]) {
  SetBounds(0, 0, 510, 740);
  ApplyLayout(*this, kLayout);
  edCD_MEDICO.SetFieldLabel("Profissional");
  edCD_ESPEC.SetFieldLabel("Especialidade");
  edCD_CARATER.SetFieldLabel("Caráter");
  edCD_CONVENIO.SetFieldLabel("Convênio");
  edCD_RISCO.SetFieldLabel("Risco");
  edCD_MUNICIPIO.SetFieldLabel("Município");
  edCD_BAIRRO.SetFieldLabel("Bairro");
  edSegmento.SetFieldLabel("Segmento");
  edArea.SetFieldLabel("Área");
  edMicroarea.SetFieldLabel("Microárea");
  for (TEdit* d : {&deProf, &deEspec, &deCarater, &deConvenio, &deRisco, &deMunicipio, &deBairro}) d->SetFieldLabel(" ");
  for (TEdit* h : {&edHora1, &edHora2}) h->SetEditMask("99:99");
  LigaFiltrosCodigo(*this, kCodigosBairro);
  LigaFiltrosTerritorio(*this, kTerritorioBairro);
  cbTipoRel.SetStyle(csDropDownList);
  cbTipoRel.SetItems({"Analítico", "Sintético"});
  // Starts on Sintético. The item order must follow kModelosBairro, as ModeloAtual returns the
  // position directly.
  cbTipoRel.SetItemIndex(1);
  cbOpcoes.SetStyle(csDropDownList);
  cbOpcoes.SetItems({"Todos os Lançamentos", "Apenas FA's"});
  cbOpcoes.SetItemIndex(0);
  // Attached after the first selection, so setting it does not run the handler. AoMostrar calls
  // cbOpcoesChange itself to bring the hour panel in line.
  cbOpcoes.OnChange = [this](TComponent&) { cbOpcoesChange(); };
  Escopo = &escopo_;
  ProfUsuario = &prof_;
  LayoutComDados = true;
  PreparaRelatorio(Analitico, rel_atendimento_bairro_analitico_template());
  PreparaRelatorio(Sintetico, rel_atendimento_bairro_sintetico_template());
  LayoutEmMenu();
}

TfrmRel_Resumo_Atendimento_Bairro::~TfrmRel_Resumo_Atendimento_Bairro() = default;

std::span<const TModeloRel> TfrmRel_Resumo_Atendimento_Bairro::Modelos() const { return kModelosBairro; }
// Anything but the first item, no selection included, gives the synthetic model.
size_t TfrmRel_Resumo_Atendimento_Bairro::ModeloAtual() const { return cbTipoRel.ItemIndex() == 0 ? 0 : 1; }

// Hours can be filtered only when sheets stand alone, because production rows have no hour.
void TfrmRel_Resumo_Atendimento_Bairro::cbOpcoesChange() { pnHorario.SetVisible(ApenasFichas()); }

// Puts both dates back to today whenever it runs, replacing a period typed before.
void TfrmRel_Resumo_Atendimento_Bairro::AoMostrar() {
  edData1.SetDate(Date());
  edData2.SetDate(Date());
  edData1.SetFocus();
  cbOpcoesChange();
}

bool TfrmRel_Resumo_Atendimento_Bairro::Verifica() { return ConferePeriodoAtendimento(edData1, edData2); }

// Collects the period without time of day and the hours as trimmed text, for the sheets-only
// condition in MontaSQL.
TJanelaRel TfrmRel_Resumo_Atendimento_Bairro::Janela() const {
  TJanelaRel j;
  j.De = DateOf(edData1.Date());
  j.Ate = DateOf(edData2.Date());
  j.HoraDe = Trim(edHora1.Text());
  j.HoraAte = Trim(edHora2.Text());
  return j;
}

// Both orders begin with unit, municipality and district, the levels by which the report groups.
// The synthetic one ends at the risk, while the analytic one goes on to patient name and NFICHA,
// which holds the production number on production rows.
std::string TfrmRel_Resumo_Atendimento_Bairro::OrdemCliente() const {
  return ModeloAtual() == 1 ? "CD_UNIDADE;CD_MUNICIPIO;MUNICIPIO;CD_BAIRRO;DE_RISCO"
                            : "CD_UNIDADE;CD_MUNICIPIO;MUNICIPIO;CD_BAIRRO;BAIRRO;DE_RISCO;NOME;NFICHA";
}

// A condition given one column uses it in all three parts. One given three columns takes them in
// the order of Where(0), Where(1) and Where(2).
bool TfrmRel_Resumo_Atendimento_Bairro::MontaSQL(std::string& sql, TCondicoesRel& c) {
  // One condition row per filter, on the columns of each part: sheets, production
  // (whose plan and risk are its sheet's), SADT.
  escopo_.Aplica(c, {"F.CD_UNIDADE"});
  // Sheets alone are limited by date and hour. With the other parts included, whole days are
  // compared and the typed hours are ignored.
  if (ApenasFichas()) Janela().Aplica(c, {"F"});
  else c.Entre({"F.DATA"}, Variant::FromDate(DateOf(edData1.Date())), Variant::FromDate(DateOf(edData2.Date())));
  const auto texto = [](const TEdit& e) { return Trim(e.Text()); };
  // An empty edit adds no condition, here and in the filters below.
  if (const std::string v = texto(edCD_MEDICO); !v.empty()) c.Igual({"F.CD_MEDICO"}, Variant(v));
  if (const std::string v = texto(edCD_ESPEC); !v.empty()) c.Igual({"F.CD_ESPEC"}, Variant(v));
  if (const std::string v = texto(edCD_CARATER); !v.empty()) c.Igual({"F.CD_CARATER_ATEND"}, Variant(v));
  // The PA columns come from a LEFT JOIN, so any filter on them also drops attendances without a
  // registered patient.
  if (const std::string v = texto(edCD_MUNICIPIO); !v.empty()) c.Igual({"PA.CD_MUNICIPIO"}, Variant(v));
  if (const std::string v = texto(edSegmento); !v.empty()) c.Igual({"PA.SEGMENTO"}, Variant(v));
  if (const std::string v = texto(edArea); !v.empty()) c.Igual({"PA.AREA"}, Variant(v));
  if (const std::string v = texto(edMicroarea); !v.empty()) c.Igual({"PA.MICROAREA"}, Variant(v));
  if (const std::string v = texto(edCD_CONVENIO); !v.empty()) {
    int64_t n = 0;
    // Refused here with the typed text in the message, then bound as a number.
    if (!InteiroNaFaixa(v, n)) throw EConvertError("Convênio inválido: " + v);
    // A typed plan also leaves out production without a sheet, whose FA.CD_CONVENIO is null.
    c.Igual({"F.CD_CONVENIO", "FA.CD_CONVENIO", "F.CD_CONVENIO"}, Variant(n));
  }
  if (const std::string v = texto(edCD_BAIRRO); !v.empty()) c.Igual({"PA.CD_BAIRRO"}, Variant(v));
  const std::string risco = texto(edCD_RISCO);
  if (!risco.empty()) {
    // An INTEGER column: a text the engine cannot take as one is refused here, as the plan's is.
    int64_t n = 0;
    if (!InteiroNaFaixa(risco, n)) throw EConvertError("Risco inválido: " + risco);
    // The third name only fills the place of the SADT part, which is not added when a risk is
    // typed.
    c.Igual({"F.CD_RISCO", "FA.CD_RISCO", "F.CD_RISCO"}, Variant(n));
  }
  // The period is always there: the sheets' absences follow with AND.
  sql = SelectFichasBairro() + c.Where(0) + " AND (F.CD_MOTIVO_FALTA IS NULL) ";
  if (!ApenasFichas()) {
    // UNION ALL keeps rows that are equal in every column, so identical entries are all counted.
    sql += " UNION ALL " + SelectProducaoBairro() + c.Where(1);
    // Other attendances carry no risk: a typed risk leaves them out.
    if (risco.empty()) sql += " UNION ALL " + SelectSadtBairro() + c.Where(2);
  }
  return true;
}

void TfrmRel_Resumo_Atendimento_Bairro::Legendas(TReport& rep) {
  std::string de = DateToStr(edData1.Date()), ate = DateToStr(edData2.Date());
  if (ApenasFichas()) {
    // The hours appear only when they took part in the filter. The calls pass 00:00:00 and
    // 23:59:59, the limits of a day, beside the typed text.
    de += " " + FormatDateTime("hh:nn:ss", TJanelaRel::Hora(Trim(edHora1.Text()), EncodeTime(0, 0, 0)));
    ate += " " + FormatDateTime("hh:nn:ss", TJanelaRel::Hora(Trim(edHora2.Text()), EncodeTime(23, 59, 59)));
  }
  if (report::Item* i = rep.GetTemplate().FindItem("ppPeriodo")) i->text = "Período de: " + de + " à " + ate;
}

}  // namespace vel
