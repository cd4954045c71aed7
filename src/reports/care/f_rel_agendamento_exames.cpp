/*
 * Builds and validates a filter form for booked services and turns its state into one SQL
 * statement and a few captions. The active tab is the pivot: its position selects the printed
 * model, the code that is mandatory, the main condition and whether the title is rewritten. The
 * date option is the second switch, deciding the column filtered, the sort order and the wording.
 * Tables at the top drive layout, code lookups and models by control name or by position, so
 * renaming a control or reordering rows affects the code below.
 */
#include "reports/care/f_rel_agendamento_exames.h"

#include "data/u_mensagens.h"
#include "frame/f_pesquisa_simples.h"
#include "frame/u_sessao_atual.h"
#include "platform/core/errors.h"
#include "platform/db/field.h"
#include "platform/text/format.h"
#include "platform/ui/layout.h"
#include "platform/ui/session.h"

#include "rel_agendamento_exames_exame_template.h"
#include "rel_agendamento_exames_paciente_template.h"
#include "rel_agendamento_exames_profissional_template.h"

namespace vel {

TfrmRel_Agendamento_Exames& frmRel_Agendamento_Exames() { return SessionInstance<TfrmRel_Agendamento_Exames>(); }

namespace {

// Row order is tied to the tabs, because ModeloAtual returns the tab position as an index into
// this table: 0 patient, 1 professional, 2 service. The second column repeats the name of the
// TReport member.
constexpr TModeloRel kModelosExames[] = {
    {"Paciente", "Rel_Paciente", "VEL_RAGEEXAPAC", "rpt_rel_agendamento_paciente",
     "Relação de Serviços Agendados - Paciente", "Modelos por Paciente"},
    {"Profissional", "Rel_Profissional", "VEL_RAGEEXAPRO", "rpt_rel_agendamento_profissional",
     "Relação de Serviços Agendados - Profissional", "Modelos por Profissional"},
    {"Exame", "Rel_Exame", "VEL_RAGEEXAEXA", "rpt_rel_agendamento_exames", "Relação de Serviços Agendados - Exame",
     "Modelos por Exame"}};

// Controls are found by these names. The municipality row must stay at index 3, since the
// constructor refers to it by number, and its button name is blank because that button gets its
// own handler there.
constexpr TFiltroCodigo kCodigosExames[] = {
    {"edMatricula", "dePaciente", "btnBusca_Paciente", TPesquisaCodigo::Paciente, "Paciente", "CADSOCIAL", "NMATRICULA",
     "NOME", "Paciente não encontrado", "edMunicipio"},
    ComAusente(FiltroProfissional("edMedico", "deMedico", "btnBusca_Profissional", "edMunicipio"), TCodigoAusente::Limpa,
               "Médico não encontrado"),
    {"edCD_SERVICO", "deEspec", "btnBusca_Exame", TPesquisaCodigo::Simples, "Tipos de Serviços", "CADSERVICO", "CD_SERVICO",
     "DE_SERVICO", "Serviço não encontrado", "edMunicipio"},
    {"edMunicipio", "deMunicipio", "", TPesquisaCodigo::Simples, "Município", "CADMUN", "CD_MUNICIPIO", "MUNICIPIO",
     "Município não encontrado", "btnImprimir"}};

// Bounds are left, top, width, height, relative to the parent. edData1 ends at 12 + 118 = 130 and
// edData2 starts at 134, a gap of 4; the rightmost controls end at 494, as in 110 + 384 for
// deMunicipio. Rows inside a tab start again from that tab's own corner.
constexpr TLayoutRow kLayout[] = {
    {.Name = "lbPeriodo", .Parent = "UniPanel2", .Bounds = {12, 6, 200, 16}},
    {.Name = "edData1", .Parent = "UniPanel2", .Bounds = {12, 22, 118, 24}},
    {.Name = "edData2", .Parent = "UniPanel2", .Bounds = {134, 22, 118, 24}},
    {.Name = "lbHora", .Parent = "UniPanel2", .Bounds = {258, 6, 80, 16}},
    {.Name = "edHora", .Parent = "UniPanel2", .Bounds = {258, 22, 80, 24}},
    {.Name = "lbData", .Parent = "UniPanel2", .Bounds = {346, 6, 148, 16}},
    {.Name = "cbData", .Parent = "UniPanel2", .Bounds = {346, 22, 148, 24}},
    {.Name = "pgcFiltro", .Parent = "UniPanel2", .Bounds = {12, 54, 482, 84}},
    {.Name = "edMatricula", .Parent = "tsPaciente", .Bounds = {8, 12, 70, 24}},
    {.Name = "btnBusca_Paciente", .Parent = "tsPaciente", .Bounds = {80, 12, 24, 24}},
    {.Name = "dePaciente", .Parent = "tsPaciente", .Bounds = {106, 12, 360, 24}},
    {.Name = "edMedico", .Parent = "tsMedico", .Bounds = {8, 12, 70, 24}},
    {.Name = "btnBusca_Profissional", .Parent = "tsMedico", .Bounds = {80, 12, 24, 24}},
    {.Name = "deMedico", .Parent = "tsMedico", .Bounds = {106, 12, 360, 24}},
    {.Name = "edCD_SERVICO", .Parent = "tsExame", .Bounds = {8, 12, 70, 24}},
    {.Name = "btnBusca_Exame", .Parent = "tsExame", .Bounds = {80, 12, 24, 24}},
    {.Name = "deEspec", .Parent = "tsExame", .Bounds = {106, 12, 360, 24}},
    {.Name = "lbMunicipio", .Parent = "UniPanel2", .Bounds = {12, 144, 200, 16}},
    {.Name = "edMunicipio", .Parent = "UniPanel2", .Bounds = {12, 160, 70, 24}},
    {.Name = "btnBusca_Municipio", .Parent = "UniPanel2", .Bounds = {84, 160, 24, 24}},
    {.Name = "deMunicipio", .Parent = "UniPanel2", .Bounds = {110, 160, 384, 24}},
    {.Name = "lbFiltro", .Parent = "UniPanel2", .Bounds = {12, 190, 200, 16}},
    {.Name = "cbFiltro", .Parent = "UniPanel2", .Bounds = {12, 206, 200, 24}},
    {.Name = "chImprimir", .Parent = "UniPanel2", .Bounds = {224, 208, 270, 20}},
};

// The left joins keep a booking even when its patient, professional or service has no matching
// record. Names come out under two aliases, such as PACIENTE and LOOKNOME, so dropping one breaks
// any layout that reads it. The text stops before the WHERE, which MontaSQL appends.
constexpr char kSelectExames[] =
    "SELECT A.*, P.NOME AS PACIENTE, P.NOME AS LOOKNOME, P.DATANASCIMENTO, P.SEXO, P.ENDERECO, P.NUMERO, "
    "P.COMPLEMENTO, B.DESCRICAO AS BAIRRO, P.FONE AS FONE_RESID, P.FONE2 AS FONE_COMER, P.CELULAR AS FONE_CELULAR, "
    "P.CD_MUNICIPIO, MU.MUNICIPIO, M.NOME AS MEDICO, M.NOME AS LOOKMEDICO, SV.DE_SERVICO AS SERVICO, "
    "SV.DE_SERVICO AS LOOKSERVICO FROM AGENDASERV A LEFT JOIN CADSOCIAL P ON P.NMATRICULA = A.NMATRICULA "
    "LEFT JOIN CADMUN MU ON MU.CD_MUNICIPIO = P.CD_MUNICIPIO LEFT JOIN CADMEDICO M ON M.CD_MEDICO = A.CD_MEDICO "
    "LEFT JOIN REGIAO B ON B.CD_BAIRRO = P.CD_BAIRRO LEFT JOIN CADSERVICO SV ON SV.CD_SERVICO = A.CD_SERVICO";

}  // namespace

TfrmRel_Agendamento_Exames::TfrmRel_Agendamento_Exames(TComponent* owner)
    : TfrmRel_Base(owner, "frmRel_Agendamento_Exames", ".: Relatório de Serviços Agendados"),
      periodo_(edData1, edData2, {.Vazio = "Informe o período para a impressão!", .Invertido = false, .FocoInicio = true}) {
  SetBounds(0, 0, 510, 330);
  // This order has to match kModelosExames, because the tab position is used as the model index.
  for (TTabSheet* t : {&tsPaciente, &tsMedico, &tsExame}) t->SetPageControl(&pgcFiltro);
  ApplyLayout(*this, kLayout);
  edHora.SetEditMask("99:99:99");
  cbData.SetStyle(csDropDownList);
  cbData.SetItems({"Data Agendamento", "Data Agendada"});
  // Starts on the appointment date (A.DATAEXAME); index 0 is the date the booking was made
  // (A.DATAAGEND). Tipo and MontaSQL test the index, so new entries must not shift these two.
  cbData.SetItemIndex(1);
  cbFiltro.SetStyle(csDropDownList);
  cbFiltro.SetItems({"Todos", "que Compareceram", "que Faltaram"});
  cbFiltro.SetItemIndex(0);
  chImprimir.SetChecked(true);
  LigaFiltrosCodigo(*this, kCodigosExames);
  btnBusca_Municipio.SetTabStop(false);
  // Wired by hand so the search can also show UF. It then runs the same validation row as typed
  // codes, which keeps both ways of entering a municipality under one rule.
  btnBusca_Municipio.OnClick = [this](TComponent&) {
    PesquisaEdit("Município", "CADMUN", "CD_MUNICIPIO", "MUNICIPIO, UF", edMunicipio);
    ValidaFiltroCodigo(*this, kCodigosExames[3]);
  };
  // F3 in a code edit opens its search.
  for (auto [e, b] : {std::pair{&edMatricula, &btnBusca_Paciente}, std::pair{&edMedico, &btnBusca_Profissional},
                      std::pair{&edCD_SERVICO, &btnBusca_Exame}, std::pair{&edMunicipio, &btnBusca_Municipio}})
    PesquisaComF3(*e, *b);
  // The base gets a pointer to a member, valid for as long as the form lives.
  Periodo = &periodo_;
  PreparaRelatorio(Rel_Paciente, rel_agendamento_exames_paciente_template());
  PreparaRelatorio(Rel_Profissional, rel_agendamento_exames_profissional_template());
  PreparaRelatorio(Rel_Exame, rel_agendamento_exames_exame_template());
  // The patient's address, whatever layout is loaded.
  Rel_Exame.OnGetText("txtEndereco", [](report::HookContext& h) {
    h.Text = h.Field("ENDERECO").AsString() + ", " + h.Field("NUMERO").AsString() + " " + h.Field("COMPLEMENTO").AsString() +
             " - " + h.Field("BAIRRO").AsString();
  });
  LayoutEmMenu();
}

TfrmRel_Agendamento_Exames::~TfrmRel_Agendamento_Exames() = default;

std::span<const TModeloRel> TfrmRel_Agendamento_Exames::Modelos() const { return kModelosExames; }

// No active page (a negative index) or an unexpected position falls back to 0, the patient model,
// so the result is always a valid index into kModelosExames.
size_t TfrmRel_Agendamento_Exames::ModeloAtual() const {
  const int i = pgcFiltro.ActivePageIndex();
  return i >= 0 && i < 3 ? static_cast<size_t>(i) : 0;
}

// Each showing returns to the patient tab, and so to model 0. The codes and other filters are not
// reset here.
void TfrmRel_Agendamento_Exames::AoMostrar() {
  pgcFiltro.SetActivePage(&tsPaciente);
  edData1.SetFocus();
}

// The padding is meant for the middle of the period caption; the title trims it off.
std::string TfrmRel_Agendamento_Exames::Tipo() const { return cbData.ItemIndex() == 0 ? "   Agendamentos " : "   Exames "; }

// Has to pass before MontaSQL runs, which reads the patient and professional codes without testing
// for empty. The service tab may stay blank, meaning all services.
bool TfrmRel_Agendamento_Exames::Verifica() {
  if (ModeloAtual() == 0 && TextoFiltro(edMatricula).empty()) {
    Mensagem("Digite a matrícula do paciente!", 2);
    edMatricula.SetFocus();
    return false;
  }
  if (ModeloAtual() == 1 && TextoFiltro(edMedico).empty()) {
    Mensagem("Digite o código do profissional!", 2);
    edMedico.SetFocus();
    return false;
  }
  return true;
}

// Conditions are collected in c first and rendered by Where() at the end, so any new filter must
// be added before that call. The unit condition applies whatever else is chosen. Unreadable input
// leaves by EConvertError, not by a false return.
bool TfrmRel_Agendamento_Exames::MontaSQL(std::string& sql, TCondicoesRel& c) {
  c.Igual({"A.CD_UNIDADE"}, Variant(UnidadeAtualSessao()));
  // A TDateTime counts days, so + 1 is the next midnight. For the 1st to the 31st, ate is the 1st
  // of the following month at 0:00, and a booking made on the 31st at 23:59 is still included.
  const Variant de = Variant::FromDate(DateOf(edData1.Date())), ate = Variant::FromDate(DateOf(edData2.Date()) + 1);
  // The booking's date holds its time too: up to the day after the last, not included.
  if (cbData.ItemIndex() == 0) c.Expressao({"A.DATAAGEND"}, "{} >= ? AND {} < ?", {de, ate});
  else periodo_.Aplica(c, {"A.DATAEXAME"});
  // An exact match on the appointment time, not a lower limit: 08:00:00 does not bring 08:15:00.
  // It also applies when the period is by booking date.
  if (const std::string h = TextoFiltro(edHora); !h.empty()) {
    TDateTime t = 0;
    if (!TryStrToTime(h, t)) throw EConvertError("Horário inválido: " + h);
    c.Igual({"A.HORA"}, Variant::FromTime(t));
  }
  // Binds the patient number as an integer and stops with an error when the text is not one in
  // range. The professional's code is bound as text instead.
  const auto inteiro = [](const std::string& t) {
    int64_t n = 0;
    if (!InteiroNaFaixa(t, n)) throw EConvertError("Código inválido: " + t);
    return Variant(n);
  };
  switch (ModeloAtual()) {
    case 0: c.Igual({"A.NMATRICULA"}, inteiro(TextoFiltro(edMatricula))); break;
    case 1: c.Igual({"A.CD_MEDICO"}, Variant(TextoFiltro(edMedico))); break;
    // The cast makes the comparison textual: typing 12 finds 12, 120 and 1234. With nothing typed,
    // only bookings without a service code are left out.
    default:
      // Every service whose code starts with the one typed; the text is no pattern.
      if (const std::string t = TextoFiltro(edCD_SERVICO); !t.empty()) c.ComecaCom({"CAST(A.CD_SERVICO AS VARCHAR(11))"}, t);
      else c.Texto("A.CD_SERVICO IS NOT NULL");
      break;
  }
  if (cbFiltro.ItemIndex() == 1) c.Texto("A.FLG_REALIZOU='S'");
  else if (cbFiltro.ItemIndex() == 2) c.Texto("A.FLG_REALIZOU='N'");
  // This is the municipality of the patient's record, so the filter also drops bookings the left
  // join kept without a patient.
  if (const std::string t = TextoFiltro(edMunicipio); !t.empty()) c.Igual({"P.CD_MUNICIPIO"}, Variant(t));
  sql = std::string(kSelectExames) + c.Where() +
        (cbData.ItemIndex() == 0 ? " ORDER BY A.DATAAGEND " : " ORDER BY A.DATAEXAME, A.HORA, A.CD_AGENDA ");
  return true;
}

// Items are looked up in the layout in use and skipped if it doesn't have them, so a customised
// layout may omit any of these captions.
void TfrmRel_Agendamento_Exames::Legendas(TReport& rep) {
  const auto texto = [&rep](const char* item, const std::string& t) {
    if (report::Item* i = rep.GetTemplate().FindItem(item)) i->text = t;
  };
  // The empty text is written too, so a caption from an earlier print with a municipality does not
  // remain.
  texto("ppMunicipio", TextoFiltro(edMunicipio).empty() ? std::string() : "Apenas Município de " + deMunicipio.Text());
  if (report::Item* obs = rep.GetTemplate().FindItem("ppOBSER")) obs->visible = chImprimir.Checked();
  if (ModeloAtual() == 2) {
    texto("ppTitulo", "Relação de " + Trim(Tipo()) + " por Serviço");
    // Service 12 named "Raio X", by appointment date, gives "12-Raio X   Exames  de: " followed by
    // the two dates.
    texto("ppPeriodo", TextoFiltro(edCD_SERVICO) + "-" + deEspec.Text() + Tipo() + " de: " + DateToStr(edData1.Date()) +
                           " à " + DateToStr(edData2.Date()));
  }
}

}  // namespace vel
