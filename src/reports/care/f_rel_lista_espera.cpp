/*
 * Lists waiting-list entries with their patient, unit, specialty, vacancy type and booking,
 * narrowed by what is typed on the form. MontaSQL turns the controls into conditions and,
 * alongside, into a bracketed description; OrdemCliente names the sort fields, and Legendas writes
 * the description into the report. The code fields are driven by the table kCodigosEspera, except
 * for the municipality search, which the constructor wires by hand. The statement has to be built
 * before Legendas runs, because descricao_ is the only link between the two.
 */
#include "reports/care/f_rel_lista_espera.h"

#include "frame/f_pesquisa_simples.h"
#include "platform/core/errors.h"
#include "platform/text/format.h"
#include "platform/ui/layout.h"
#include "platform/ui/session.h"

#include "rel_lista_espera_template.h"

namespace vel {

TfrmRel_Lista_Espera& frmRel_Lista_Espera() { return SessionInstance<TfrmRel_Lista_Espera>(); }

namespace {

constexpr TModeloRel kModelosEspera[] = {
    {"", "repRel", "VEL_LISESPAGE", "rpt_lista_espera", "Relatório de Lista de Espera"}};

// Controls are named by string, so each name must match the one given to the member in the class.
// The municipality row has an empty button name because the constructor attaches its own search.
// That handler addresses the row as kCodigosEspera[4], so a row inserted before it or a new order
// must change that index too.
constexpr TFiltroCodigo kCodigosEspera[] = {
    {"edPaciente", "dePaciente", "btnBusca_Paciente", TPesquisaCodigo::Paciente, "Paciente", "CADSOCIAL", "NMATRICULA",
     "NOME", "Paciente não encontrado", "edMunicipio"},
    ComAusente(FiltroProfissional("edMedico", "deMedico", "btnBusca_Profissional", "edEspec"), TCodigoAusente::Limpa,
               "Médico não encontrado"),
    {"edEspec", "deEspec", "btnBusca_Especialidade", TPesquisaCodigo::Simples, "Especialidades", "ESPECIALIDADES",
     "CD_ESPEC", "ESPECIFICACAO", "Especialidade não encontrada", "edVaga"},
    {"edVaga", "deVaga", "btnBusca_Vaga", TPesquisaCodigo::Simples, "Tipo de Vaga", "TIPO_VAGA", "CD_TIPO_VAGA",
     "DE_TIPO_VAGA", "Tipo de Vaga não encontrado", "edPaciente"},
    {"edMunicipio", "deMunicipio", "", TPesquisaCodigo::Simples, "Município", "CADMUN", "CD_MUNICIPIO", "MUNICIPIO",
     "Município não encontrado", "cbPrioridade"}};

// Each filter block is 46 high: a label, the edit 16 below it, and the next label 30 further down.
// The patient label is at 78 with its edit at 94, the professional's at 124 and 140. A new block
// therefore shifts every later row by 46, and the form height set in the constructor has to
// follow.
constexpr TLayoutRow kLayout[] = {
    {.Name = "lbPeriodo", .Parent = "UniPanel2", .Bounds = {12, 6, 200, 16}},
    {.Name = "edData1", .Parent = "UniPanel2", .Bounds = {12, 22, 118, 24}},
    {.Name = "edData2", .Parent = "UniPanel2", .Bounds = {134, 22, 118, 24}},
    {.Name = "lbData", .Parent = "UniPanel2", .Bounds = {260, 6, 130, 16}},
    {.Name = "cbData", .Parent = "UniPanel2", .Bounds = {260, 22, 130, 24}},
    {.Name = "chAgendados", .Parent = "UniPanel2", .Bounds = {398, 24, 140, 20}},
    {.Name = "chUnidadeAtual", .Parent = "UniPanel2", .Bounds = {12, 52, 240, 20}},
    {.Name = "lbPaciente", .Parent = "UniPanel2", .Bounds = {12, 78, 200, 16}},
    {.Name = "edPaciente", .Parent = "UniPanel2", .Bounds = {12, 94, 70, 24}},
    {.Name = "btnBusca_Paciente", .Parent = "UniPanel2", .Bounds = {84, 94, 24, 24}},
    {.Name = "dePaciente", .Parent = "UniPanel2", .Bounds = {110, 94, 426, 24}},
    {.Name = "lbMedico", .Parent = "UniPanel2", .Bounds = {12, 124, 200, 16}},
    {.Name = "edMedico", .Parent = "UniPanel2", .Bounds = {12, 140, 70, 24}},
    {.Name = "btnBusca_Profissional", .Parent = "UniPanel2", .Bounds = {84, 140, 24, 24}},
    {.Name = "deMedico", .Parent = "UniPanel2", .Bounds = {110, 140, 426, 24}},
    {.Name = "lbEspec", .Parent = "UniPanel2", .Bounds = {12, 170, 200, 16}},
    {.Name = "edEspec", .Parent = "UniPanel2", .Bounds = {12, 186, 70, 24}},
    {.Name = "btnBusca_Especialidade", .Parent = "UniPanel2", .Bounds = {84, 186, 24, 24}},
    {.Name = "deEspec", .Parent = "UniPanel2", .Bounds = {110, 186, 426, 24}},
    {.Name = "lbVaga", .Parent = "UniPanel2", .Bounds = {12, 216, 200, 16}},
    {.Name = "edVaga", .Parent = "UniPanel2", .Bounds = {12, 232, 70, 24}},
    {.Name = "btnBusca_Vaga", .Parent = "UniPanel2", .Bounds = {84, 232, 24, 24}},
    {.Name = "deVaga", .Parent = "UniPanel2", .Bounds = {110, 232, 426, 24}},
    {.Name = "lbMunicipio", .Parent = "UniPanel2", .Bounds = {12, 262, 200, 16}},
    {.Name = "edMunicipio", .Parent = "UniPanel2", .Bounds = {12, 278, 70, 24}},
    {.Name = "btnBusca_Municipio", .Parent = "UniPanel2", .Bounds = {84, 278, 24, 24}},
    {.Name = "deMunicipio", .Parent = "UniPanel2", .Bounds = {110, 278, 426, 24}},
    {.Name = "lbPrioridade", .Parent = "UniPanel2", .Bounds = {12, 308, 150, 16}},
    {.Name = "cbPrioridade", .Parent = "UniPanel2", .Bounds = {12, 324, 150, 24}},
    {.Name = "lbOrdem", .Parent = "UniPanel2", .Bounds = {170, 308, 150, 16}},
    {.Name = "cbOrdem", .Parent = "UniPanel2", .Bounds = {170, 324, 150, 24}},
};

// Every join is a left join, so an entry stays in the list without a booking, patient or
// professional; an entry with two AGENDA rows comes out twice. PRIORIDADE exists because the
// priority texts do not sort by urgency: alphabetically Alta and Baixa would come before Urgente,
// while the numbers 0 to 3 give the right order. The text ends without a blank or a WHERE, which
// the appended conditions must bring.
constexpr char kSelectEspera[] =
    "SELECT E.*, U.NOMEFANTASIA, ES.ESPECIFICACAO, PR.DE_PROCED , M.NOME AS MEDICO, A.DATAAGEND, A.DATARETORNO, "
    "A.HORA, VE.DE_TIPO_VAGA AS DE_TIPO_VAGA_ESPERA, V.DE_TIPO_VAGA AS DE_TIPO_VAGA_AGENDA, P.NOME, P.SEXO, "
    "P.DATANASCIMENTO, P.ENDERECO, P.NUMERO, P.SEGMENTO, P.AREA, P.MICROAREA, P.FAMILIA, P.FONE, P.CELULAR, "
    "P.NCARTAO, P.CPF, P.RG, U.NOMEFANTASIA AS UNIDADE_SOLICITANTE, "
    "CASE E.FLG_PRIORIDADE WHEN 'Urgente' THEN 0 WHEN 'Alta' THEN 1 WHEN 'Normal' THEN 2 WHEN 'Baixa' THEN 3 "
    "ELSE 4 END AS PRIORIDADE "
    "FROM ESPERA E LEFT JOIN CADSOCIAL P ON P.NMATRICULA = E.NMATRICULA "
    "LEFT JOIN AGENDA A ON A.ID_ESPERA = E.ID_ESPERA LEFT JOIN CADUNI U ON U.CD_UNIDADE = E.CD_UNIDADE "
    "LEFT JOIN ESPECIALIDADES ES ON ES.CD_ESPEC = E.CD_ESPEC LEFT JOIN PROCEDIMENTO PR ON PR.ID_PROCED = E.ID_PROCED "
    "LEFT JOIN TIPO_VAGA VE ON VE.CD_TIPO_VAGA = E.CD_TIPO_VAGA LEFT JOIN TIPO_VAGA V ON V.CD_TIPO_VAGA = A.CD_TIPO_VAGA "
    "LEFT JOIN CADMEDICO M ON M.CD_MEDICO = E.CD_MEDICO";

}  // namespace

// periodo_ and escopo_ are built from the date edits and the check box, which works because the
// class declares those controls first and members are constructed in declaration order.
TfrmRel_Lista_Espera::TfrmRel_Lista_Espera(TComponent* owner)
    : TfrmRel_Base(owner, "frmRel_Lista_Espera", ".: Relatório de Lista de Espera"),
      periodo_(edData1, edData2, {.Vazio = "Informe o período para a impressão!", .Invertido = false, .FocoInicio = true}),
      escopo_(chUnidadeAtual) {
  SetBounds(0, 0, 560, 440);
  ApplyLayout(*this, kLayout);
  cbData.SetStyle(csDropDownList);
  cbData.SetItems({"Inclusão", "Agendamento", "Consulta"});
  cbData.SetItemIndex(0);
  cbPrioridade.SetStyle(csDropDownList);
  // The empty first item means no priority filter. The other texts are compared with
  // E.FLG_PRIORIDADE as they stand and also appear in the CASE of kSelectEspera, so the three
  // places must change together.
  cbPrioridade.SetItems({"", "Urgente", "Alta", "Normal", "Baixa"});
  cbPrioridade.SetItemIndex(0);
  cbOrdem.SetStyle(csDropDownList);
  cbOrdem.SetItems({"Inclusão", "Prioridade"});
  cbOrdem.SetItemIndex(0);
  chUnidadeAtual.SetChecked(true);
  LigaFiltrosCodigo(*this, kCodigosEspera);
  btnBusca_Municipio.SetTabStop(false);
  // Searches with UF as an additional column, then runs the same check as a typed code so that
  // deMunicipio matches the code chosen, and moves on to the priority.
  btnBusca_Municipio.OnClick = [this](TComponent&) {
    PesquisaEdit("Município", "CADMUN", "CD_MUNICIPIO", "MUNICIPIO, UF", edMunicipio);
    ValidaFiltroCodigo(*this, kCodigosEspera[4]);
    cbPrioridade.SetFocus();
  };
  // Connected after the first SetItemIndex, so cbDataChange does not run while the form is being
  // built.
  cbData.OnChange = [this](TComponent&) { cbDataChange(); };
  // The base receives the addresses of these members, so they must live as long as the form and
  // cannot become locals.
  Periodo = &periodo_;
  Escopo = &escopo_;
  LayoutComDados = true;
  FechaAposImprimir = true;
  PreparaRelatorio(repRel, rel_lista_espera_template());
}

TfrmRel_Lista_Espera::~TfrmRel_Lista_Espera() = default;

std::span<const TModeloRel> TfrmRel_Lista_Espera::Modelos() const { return kModelosEspera; }

void TfrmRel_Lista_Espera::AoMostrar() { edData1.SetFocus(); }

// For the booking and consultation dates the box is ticked and locked, as those dates exist only
// on a booking. Going back to the inclusion date enables it again but clears it, so an earlier
// tick by the user is not restored.
void TfrmRel_Lista_Espera::cbDataChange() {
  // Booked entries are chosen by the inclusion date only.
  const bool inclusao = cbData.ItemIndex() == 0;
  chAgendados.SetEnabled(inclusao);
  chAgendados.SetChecked(!inclusao);
}

// Builds the condition and its description side by side, so that the printed filter line tells
// what was queried. A new filter needs both. An empty field adds neither.
bool TfrmRel_Lista_Espera::MontaSQL(std::string& sql, TCondicoesRel& c) {
  const int data = cbData.ItemIndex();
  const char* const rotulos[] = {"Data de Inclusão", "Data do Agendamento", "Data da Consulta"};
  // An index outside 0 to 2, such as -1 for no selection, takes the inclusion label, in step with
  // the default branch of the switch below.
  std::string d = std::string("[") + rotulos[data >= 0 && data < 3 ? data : 0] + " entre " + DateToStr(edData1.Date()) +
                  " e " + DateToStr(edData2.Date()) + "] ";
  // Also leaves out entries whose unit is null, since a comparison with null is not true.
  c.Texto("E.CD_UNIDADE > -1");
  escopo_.Aplica(c, {"E.CD_UNIDADE"});
  d += escopo_.Consolidado() ? "[Independente da Unidade Solicitante] " : "[Solicitadas pela Unidade Atual] ";
  // A date condition on AGENDA drops the entries without a booking, as their A columns are null,
  // so cases 1 and 2 need no further test for one.
  switch (data) {
    case 1: periodo_.Aplica(c, {"A.DATAAGEND"}); break;
    case 2: periodo_.Aplica(c, {"A.DATARETORNO"}); break;
    default:
      periodo_.Aplica(c, {"E.DT_LANCTO"});
      // After the left join a null A.ID_ESPERA means that no booking matched, which leaves just
      // the entries still waiting.
      if (!chAgendados.Checked()) c.Texto("A.ID_ESPERA IS NULL");
      break;
  }
  // The description comes from the edit on the screen, not from a new lookup: code 2 with the text
  // "Retorno" gives "[Vaga=2-Retorno] ".
  const auto item = [&d](const char* nome, const std::string& codigo, const TEdit& descricao) {
    d += std::string("[") + nome + "=" + codigo + "-" + descricao.Text() + "] ";
  };
  if (const std::string t = TextoFiltro(edPaciente); !t.empty()) {
    int64_t n = 0;
    // Patient and vacancy type are bound as numbers, so a text that is no valid integer stops the
    // build here. Professional, specialty and municipality are bound as text, which keeps leading
    // zeros: "001" stays "001".
    if (!InteiroNaFaixa(t, n)) throw EConvertError("Código inválido: " + t);
    c.Igual({"E.NMATRICULA"}, Variant(n));
    item("Paciente", t, dePaciente);
  }
  if (const std::string t = TextoFiltro(edMedico); !t.empty()) {
    c.Igual({"E.CD_MEDICO"}, Variant(t));
    item("Profissional", t, deMedico);
  }
  if (const std::string t = TextoFiltro(edEspec); !t.empty()) {
    c.Igual({"E.CD_ESPEC"}, Variant(t));
    item("Especialidade", t, deEspec);
  }
  if (const std::string t = TextoFiltro(edVaga); !t.empty()) {
    int64_t n = 0;
    if (!InteiroNaFaixa(t, n)) throw EConvertError("Código inválido: " + t);
    c.Igual({"E.CD_TIPO_VAGA"}, Variant(n));
    item("Vaga", t, deVaga);
  }
  if (const std::string t = TextoFiltro(edMunicipio); !t.empty()) {
    // The municipality is that of the patient's record, so with this filter an entry without a
    // matching patient drops out.
    c.Igual({"P.CD_MUNICIPIO"}, Variant(t));
    item("Município", t, deMunicipio);
  }
  if (const std::string t = Trim(cbPrioridade.Text()); !t.empty()) {
    c.Igual({"E.FLG_PRIORIDADE"}, Variant(t));
    d += "[Prioridade=" + t + "] ";
  }
  // Stored only once every filter has been accepted; if a code throws above, the description of
  // the previous statement stays.
  descricao_ = d;
  sql = std::string(kSelectEspera) + c.Where();
  return true;
}

// Specialty and professional lead in both orders, since the list is grouped by them. By priority,
// an Urgente entry (0) of March comes before an Alta one (1) of January; by inclusion the January
// one is first. ID_ESPERA at the end makes the order of entries with equal dates repeatable.
std::string TfrmRel_Lista_Espera::OrdemCliente() const {
  // Urgente, Alta, Normal, Baixa, then any other text.
  return cbOrdem.ItemIndex() == 1 ? "CD_ESPEC;CD_MEDICO;PRIORIDADE;DT_LANCTO;ID_ESPERA"
                                  : "CD_ESPEC;CD_MEDICO;DT_LANCTO;ID_ESPERA";
}

// A layout without an item named ppMemo1 is printed without the filter line.
void TfrmRel_Lista_Espera::Legendas(TReport& rep) {
  if (report::Item* i = rep.GetTemplate().FindItem("ppMemo1")) i->text = descricao_;
}

}  // namespace vel
