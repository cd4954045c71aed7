/*
 * Lists the exams of a period that were done at outside laboratories, with optional filters by
 * requesting professional, exam, laboratory and patient. The constructor lays out the controls,
 * ties each code box to its name box and search button from one table, and hands the period filter
 * and the report template to the base form. MontaSQL turns the filled boxes into conditions on
 * EXAMES_REALIZADOS; Legendas sets the period text and shows or hides the detail band. The result
 * items are read whether or not they are printed.
 */
#include "reports/care/f_rel_exames_outros.h"

#include "data/utf8.h"
#include "platform/core/errors.h"
#include "platform/text/format.h"
#include "platform/ui/layout.h"
#include "platform/ui/session.h"

#include "rel_exames_outros_template.h"

namespace vel {

TfrmRel_Exames_Outros& frmRel_Exames_Outros() { return SessionInstance<TfrmRel_Exames_Outros>(); }

namespace {

constexpr TModeloRel kModelosExamesOutros[] = {
    {"", "repRel", "OUTEXA", "rpt_rel_exames_outros", "Relação de Exames Realizados"}};

// The laboratory is a row of TELEFONES_UTEIS keyed by CONT, the same key the SELECT joins to
// R.CD_LOCAL. The last name in each row makes a chain, edMedico, edExame, edLaboratorio,
// edPaciente, btnImprimir, so a box added or renamed must be relinked here.
constexpr TFiltroCodigo kCodigosExamesOutros[] = {
    ComAusente(FiltroProfissional("edMedico", "deMedico", "btnBusca_Solicitante", "edExame"), TCodigoAusente::Limpa,
               "Médico não encontrado"),
    {"edPaciente", "dePaciente", "btnBusca_Paciente", TPesquisaCodigo::Paciente, "Paciente", "CADSOCIAL", "NMATRICULA",
     "NOME", "Paciente não encontrado", "btnImprimir"},
    ComAusente(FiltroProcedimento("edExame", "deExame", "btnBusca_Exame", "edLaboratorio"), TCodigoAusente::Limpa,
               "Exame não encontrado"),
    {"edLaboratorio", "deLaboratorio", "btnBusca_Laboratorio", TPesquisaCodigo::Simples, "Laboratório", "TELEFONES_UTEIS",
     "CONT", "LUGAR", "Laboratório não encontrado", "edPaciente"}};

// A code box is 52 high and its button 26, so the button starts 26 lower to end level with it:
// edMedico at 44 puts btnBusca_Solicitante at 70, both ending at 96.
constexpr TLayoutRow kLayout[] = {
    {.Name = "lbPeriodo", .Parent = "UniPanel2", .Bounds = {12, 14, 110, 17}},
    {.Name = "edData1", .Parent = "UniPanel2", .Bounds = {126, 10, 120, 24}},
    {.Name = "lbA", .Parent = "UniPanel2", .Bounds = {252, 14, 14, 17}},
    {.Name = "edData2", .Parent = "UniPanel2", .Bounds = {268, 10, 120, 24}},
    {.Name = "edMedico", .Parent = "UniPanel2", .Bounds = {12, 44, 90, 52}},
    {.Name = "btnBusca_Solicitante", .Parent = "UniPanel2", .Bounds = {104, 70, 26, 26}},
    {.Name = "deMedico", .Parent = "UniPanel2", .Bounds = {134, 44, 330, 52}},
    {.Name = "edPaciente", .Parent = "UniPanel2", .Bounds = {12, 100, 90, 52}},
    {.Name = "btnBusca_Paciente", .Parent = "UniPanel2", .Bounds = {104, 126, 26, 26}},
    {.Name = "dePaciente", .Parent = "UniPanel2", .Bounds = {134, 100, 330, 52}},
    {.Name = "edExame", .Parent = "UniPanel2", .Bounds = {12, 156, 90, 52}},
    {.Name = "btnBusca_Exame", .Parent = "UniPanel2", .Bounds = {104, 182, 26, 26}},
    {.Name = "deExame", .Parent = "UniPanel2", .Bounds = {134, 156, 330, 52}},
    {.Name = "edLaboratorio", .Parent = "UniPanel2", .Bounds = {12, 212, 90, 52}},
    {.Name = "btnBusca_Laboratorio", .Parent = "UniPanel2", .Bounds = {104, 238, 26, 26}},
    {.Name = "deLaboratorio", .Parent = "UniPanel2", .Bounds = {134, 212, 330, 52}},
    {.Name = "chResultado", .Parent = "UniPanel2", .Bounds = {12, 272, 300, 20}},
};

// The item's name is looked up by its service and item: the item code alone repeats
// across services.
constexpr char kSelectExamesOutros[] =
    "SELECT R.ID, R.NMATRICULA, R.CD_LOCAL AS LUGAR, R.RESULTADO AS OBSERVACAO, R.DATA, R.CD_MEDICO, R.CD_SERVICO, "
    "I.CD_ITEM, I.RESULTADO, COALESCE(SI.DE_ITEM, 'RESULTADO') AS TIPO_EXAME_ITEM, PA.NOME AS PACIENTE, "
    "COALESCE(E.EXAME, S.DE_SERVICO) AS TIPO_EXAME, P.NOME AS PROCED, L.LUGAR AS LOCAL_NOME "
    "FROM EXAMES_REALIZADOS R LEFT JOIN EXAMES_REALIZADOS_RESULTADOS I ON I.ID = R.ID "
    "LEFT JOIN CADSOCIAL PA ON PA.NMATRICULA = R.NMATRICULA LEFT JOIN EXAMES E ON E.CD_EXAME = R.CD_EXAME "
    "LEFT JOIN CADSERVICO S ON S.CD_SERVICO = R.CD_SERVICO LEFT JOIN CADPROCED P ON P.CD_PROCED = R.CD_PROCED "
    "LEFT JOIN TELEFONES_UTEIS L ON L.CONT = R.CD_LOCAL "
    "LEFT JOIN CADSERVICO_ITENS SI ON SI.CD_SERVICO = I.CD_SERVICO AND SI.CD_ITEM = I.CD_ITEM";

// Laboratory and patient codes are bound as integers, so text that is refused stops the report
// with a message naming the field, as "Laboratório inválido: 12x", instead of reaching the query.
int64_t InteiroExamesOutros(const std::string& t, const char* oque) {
  int64_t n = 0;
  if (!InteiroNaFaixa(t, n)) throw EConvertError(std::string(oque) + " inválido: " + t);
  return n;
}

}  // namespace

TfrmRel_Exames_Outros::TfrmRel_Exames_Outros(TComponent* owner)
    : TfrmRel_Base(owner, "frmRel_Exames_Outros", ".: Relação de Exames Realizados em Outros Laboratórios"),
      periodo_(edData1, edData2, {.Vazio = "Informe a data inicial!", .VazioFinal = "Informe a data final!", .Icone = 0}) {
  SetBounds(0, 0, 500, 380);
  ApplyLayout(*this, kLayout);
  edMedico.SetFieldLabel("Médico Solicitante");
  edPaciente.SetFieldLabel("Paciente");
  edExame.SetFieldLabel("Exame");
  edLaboratorio.SetFieldLabel("Laboratório");
  for (TEdit* d : {&deMedico, &dePaciente, &deExame, &deLaboratorio}) d->SetFieldLabel(" ");
  LigaFiltrosCodigo(*this, kCodigosExamesOutros);
  Periodo = &periodo_;
  PreparaRelatorio(repRel, rel_exames_outros_template());
}

TfrmRel_Exames_Outros::~TfrmRel_Exames_Outros() = default;

std::span<const TModeloRel> TfrmRel_Exames_Outros::Modelos() const { return kModelosExamesOutros; }

// A box left blank adds no condition, so with all four empty the period alone selects the exams.
bool TfrmRel_Exames_Outros::MontaSQL(std::string& sql, TCondicoesRel& c) {
  periodo_.Aplica(c, {"R.DATA"});
  if (const std::string m = Trim(edMedico.Text()); !m.empty()) c.Igual({"R.CD_MEDICO"}, Variant(m));
  // The exam box holds a procedure code: it filters CD_PROCED, not the CD_EXAME that gives the
  // kind of exam.
  if (const std::string e = Trim(edExame.Text()); !e.empty()) c.Igual({"R.CD_PROCED"}, Variant(e));
  if (const std::string l = Trim(edLaboratorio.Text()); !l.empty())
    c.Igual({"R.CD_LOCAL"}, Variant(InteiroExamesOutros(l, "Laboratório")));
  if (const std::string p = Trim(edPaciente.Text()); !p.empty())
    c.Igual({"R.NMATRICULA"}, Variant(InteiroExamesOutros(p, "Prontuário")));
  // R.ID before the item keeps the result rows of one exam together when two exams share service,
  // place and date. An exam without items still gives one row, through the left join.
  sql = kSelectExamesOutros + c.Where() + " ORDER BY S.DE_SERVICO, L.LUGAR, R.DATA, R.ID, I.CD_ITEM ";
  return true;
}

void TfrmRel_Exames_Outros::Legendas(TReport& rep) {
  // Assigned for both states of the box, not just when it is ticked, so the band follows the
  // current choice.
  if (report::Band* b = rep.GetTemplate().FindBand("bndDetalhe")) b->visible = chResultado.Checked();
  if (report::Item* i = rep.GetTemplate().FindItem("ppPeriodo"))
    i->text = "Período de: " + DateToStr(periodo_.Inicio()) + " à " + DateToStr(periodo_.Fim());
}

}  // namespace vel
