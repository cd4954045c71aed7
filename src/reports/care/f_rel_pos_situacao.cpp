/*
 * Builds the query and captions for the printed list of encounter sheets by post-consultation
 * state. The constructor lays out the screen, wires the code fields to their lookups and hands the
 * period and unit scope to the base by pointer. MontaSQL then turns what the screen holds into
 * conditions and sets them between a fixed select and an order clause, while Legendas copies the
 * same choices into the report's headings. Combo positions tie the two halves together: the item
 * lists filled in the constructor and the arrays indexed in MontaSQL have to keep the same order.
 */
#include "reports/care/f_rel_pos_situacao.h"

#include "data/utf8.h"
#include "frame/u_dm.h"
#include "platform/core/clock.h"
#include "platform/core/errors.h"
#include "platform/db/field.h"
#include "platform/text/format.h"
#include "platform/ui/layout.h"
#include "platform/ui/session.h"

#include "rel_pos_situacao_template.h"

namespace vel {

TfrmRel_Pos_Situacao& frmRel_Pos_Situacao() { return SessionInstance<TfrmRel_Pos_Situacao>(); }

namespace {

constexpr TModeloRel kModelosPosSit[] = {
    {"", "repRel", "POSSIT", "rpt_pos_consulta_nao_lancadas", "Relatório de Pós Consultas por Situação"}};

// The last name in a row is the control that follows in the chain: professional, specialty, health
// plan, then the print button. The rows refer to controls by component name, so renaming a field
// in the class means changing it here too. The health plan row replaces the lookup's own handling
// of an unknown code with clearing and its own message.
constexpr TFiltroCodigo kCodigosPosSit[] = {
    FiltroProfissional("edProfissional", "deProfissional", "btnBusca_Profissional", "edEspecialidade"),
    FiltroEspecialidade("edEspecialidade", "deEspec", "btnBusca_Espec", "edCD_CONVENIO"),
    ComAusente(FiltroConvenio("edCD_CONVENIO", "deConvenio", "btnBusca_Convenio", "btnImprimir"), TCodigoAusente::Limpa,
               "Convênio não encontrado")};

// Bounds are relative to the parent named in the row: chTriagem at 10, 20 sits inside
// gbComplementos, which itself starts at 12, 160 on the panel. Moving a group box therefore
// carries its check boxes along.
constexpr TLayoutRow kLayout[] = {
    {.Name = "lbPeriodo", .Parent = "UniPanel2", .Bounds = {12, 14, 60, 17}},
    {.Name = "edDATA_DE", .Parent = "UniPanel2", .Bounds = {80, 10, 120, 24}},
    {.Name = "lbA", .Parent = "UniPanel2", .Bounds = {206, 14, 14, 17}},
    {.Name = "edDATA_ATE", .Parent = "UniPanel2", .Bounds = {222, 10, 120, 24}},
    {.Name = "lbLancadas", .Parent = "UniPanel2", .Bounds = {350, 0, 150, 17}},
    {.Name = "cbLancadas", .Parent = "UniPanel2", .Bounds = {350, 10, 150, 24}},
    {.Name = "edProfissional", .Parent = "UniPanel2", .Bounds = {12, 44, 90, 52}},
    {.Name = "btnBusca_Profissional", .Parent = "UniPanel2", .Bounds = {104, 70, 26, 26}},
    {.Name = "deProfissional", .Parent = "UniPanel2", .Bounds = {134, 44, 366, 52}},
    {.Name = "edEspecialidade", .Parent = "UniPanel2", .Bounds = {12, 100, 90, 52}},
    {.Name = "btnBusca_Espec", .Parent = "UniPanel2", .Bounds = {104, 126, 26, 26}},
    {.Name = "deEspec", .Parent = "UniPanel2", .Bounds = {134, 100, 366, 52}},
    {.Name = "gbComplementos", .Parent = "UniPanel2", .Bounds = {12, 160, 488, 76}},
    {.Name = "chTriagem", .Parent = "gbComplementos", .Bounds = {10, 20, 150, 20}},
    {.Name = "chConsultorio", .Parent = "gbComplementos", .Bounds = {170, 20, 150, 20}},
    {.Name = "chESUS", .Parent = "gbComplementos", .Bounds = {330, 20, 150, 20}},
    {.Name = "chHiperdia", .Parent = "gbComplementos", .Bounds = {10, 46, 150, 20}},
    {.Name = "chSPN", .Parent = "gbComplementos", .Bounds = {170, 46, 150, 20}},
    {.Name = "chESUS_N", .Parent = "gbComplementos", .Bounds = {330, 46, 150, 20}},
    {.Name = "lbTipoPaciente", .Parent = "UniPanel2", .Bounds = {12, 244, 180, 17}},
    {.Name = "cbTIPO_PACIENTE", .Parent = "UniPanel2", .Bounds = {12, 262, 180, 24}},
    {.Name = "gbIdade", .Parent = "UniPanel2", .Bounds = {200, 240, 300, 84}},
    {.Name = "edIDADE_DE", .Parent = "gbIdade", .Bounds = {10, 18, 50, 24}},
    {.Name = "edIDADE_ATE", .Parent = "gbIdade", .Bounds = {66, 18, 50, 24}},
    {.Name = "cbSEXO", .Parent = "gbIdade", .Bounds = {124, 18, 160, 24}},
    {.Name = "chGestante", .Parent = "gbIdade", .Bounds = {124, 50, 160, 20}},
    {.Name = "lbAgendamento", .Parent = "UniPanel2", .Bounds = {12, 292, 180, 17}},
    {.Name = "cbAgendamento", .Parent = "UniPanel2", .Bounds = {12, 310, 180, 24}},
    {.Name = "lbUnidades", .Parent = "UniPanel2", .Bounds = {12, 340, 180, 17}},
    {.Name = "cbUnidades", .Parent = "UniPanel2", .Bounds = {12, 358, 180, 24}},
    {.Name = "edCD_CONVENIO", .Parent = "UniPanel2", .Bounds = {200, 332, 90, 52}},
    {.Name = "btnBusca_Convenio", .Parent = "UniPanel2", .Bounds = {292, 358, 26, 26}},
    {.Name = "deConvenio", .Parent = "UniPanel2", .Bounds = {322, 332, 178, 52}},
    {.Name = "lbOrdem", .Parent = "UniPanel2", .Bounds = {12, 392, 200, 17}},
    {.Name = "cbOrdem", .Parent = "UniPanel2", .Bounds = {12, 410, 240, 24}},
};

// Indexed by cbLancadas. There are four conditions for five choices: "Todas", at position 4, has
// no entry and adds no condition. The first one takes a null POSCONSULTA as not entered, so sheets
// where the flag was never written are listed with those marked 'N'.
constexpr const char* kSituacoes[] = {"(F.POSCONSULTA IS NULL OR F.POSCONSULTA='N')", "(F.POSCONSULTA='S')",
                                      "(F.POSCONSULTA='S') AND (F.CD_MOTIVO_FALTA IS NULL)",
                                      "(F.CD_MOTIVO_FALTA IS NOT NULL)"};
// Indexed by cbOrdem. The COALESCE sorts null and 'N' as one value; without it the not-entered
// sheets of one professional would fall into two separate runs.
constexpr const char* kOrdensPosSit[] = {
    " ORDER BY F.CD_UNIDADE, F.CD_MEDICO, COALESCE(F.POSCONSULTA,'N'), F.DATA, F.NFICHA ",
    " ORDER BY F.CD_MEDICO, F.CD_UNIDADE, COALESCE(F.POSCONSULTA,'N'), F.DATA, F.NFICHA ",
    " ORDER BY E.ESPECIFICACAO, F.CD_MEDICO, F.DATA, F.NFICHA "};

// The inner joins drop a sheet whose unit or patient has no record, while the left joins keep it
// when the professional, specialty, risk, plan or appointment is lacking. The appointment is
// matched by unit and sheet number together, and a null A.NFICHA is what later marks a sheet
// without appointment. The text ends inside a WHERE that already has one condition, so what
// MontaSQL appends has to continue it (c.E()) and not open another.
constexpr char kSelectPosSit[] =
    "SELECT F.CD_UNIDADE, F.NFICHA, F.DATA, F.HORA, F.NMATRICULA, F.IDADE, F.CD_CONVENIO, P.NOME, P.ENDERECO, "
    "P.NUMERO, P.FONE, P.FONE2, P.CELULAR, P.AREA, P.MICROAREA, P.FAMILIA, F.CD_MEDICO, M.NOME AS MEDICO, "
    "E.ESPECIFICACAO AS ESPECIALIDADE, U.NOMEFANTASIA, E.DESCEXCLI, F.CD_RISCO, R.DE_RISCO, R.PRIORIDADE, "
    "C.NOME AS CONVENIO, A.DATARETORNO, A.DATAAGEND, A.HORA AS HORA_AGENDA, A.CD_TIPO_VAGA, MF.DE_MOTIVO_FALTA, "
    "TV.DE_TIPO_VAGA, COALESCE(F.POSCONSULTA,'N') AS POSCONSULTA, COALESCE(F.FLG_ESUS,'N') AS FLG_ESUS, "
    "COALESCE(F.FLG_TRIAGEM,'N') AS FLG_TRIAGEM, COALESCE(F.FLG_HIPERDIA,'N') AS FLG_HIPERDIA, "
    "COALESCE(F.FLG_SPN,'N') AS FLG_SPN, COALESCE(F.FLG_CONSULTORIO,'N') AS FLG_CONSULTORIO, "
    "COALESCE(F.POSCONSULTA,'N') AS FLG_POS FROM FICHAATENDIMENTO F "
    "INNER JOIN CADUNI U ON U.CD_UNIDADE = F.CD_UNIDADE INNER JOIN CADSOCIAL P ON P.NMATRICULA = F.NMATRICULA "
    "LEFT JOIN CADMEDICO M ON M.CD_MEDICO = F.CD_MEDICO LEFT JOIN ESPECIALIDADES E ON E.CD_ESPEC = F.CD_ESPEC "
    "LEFT JOIN TIPOENCA TE ON TE.CD_ENCAM = F.CD_ENCAM "
    "LEFT JOIN FICHAATENDIMENTO_MOTIVO_FALTA MF ON MF.CD_MOTIVO_FALTA = F.CD_MOTIVO_FALTA "
    "LEFT JOIN RISCO R ON R.CD_RISCO = F.CD_RISCO "
    "LEFT JOIN AGENDA A ON A.CD_UNIDADE = F.CD_UNIDADE AND A.NFICHA = F.NFICHA "
    "LEFT JOIN TIPO_VAGA TV ON TV.CD_TIPO_VAGA = A.CD_TIPO_VAGA LEFT JOIN CONVENIOS C ON C.CD_CONVENIO = F.CD_CONVENIO "
    "WHERE (F.CD_UNIDADE IS NOT NULL) ";

}  // namespace

// periodo_ is built from the two date edits, which works because the header declares them before
// it. The base receives the addresses of periodo_ and escopo_, members of this form, so they must
// not be used once the derived part has been destroyed.
TfrmRel_Pos_Situacao::TfrmRel_Pos_Situacao(TComponent* owner)
    : TfrmRel_Base(owner, "frmRel_Pos_Situacao", ".: Pós Consultas por Situação"),
      periodo_(edDATA_DE, edDATA_ATE,
               {.Vazio = "Informe a data inicial!", .VazioFinal = "Informe a data final!", .Mantem = true, .Icone = 0}) {
  SetBounds(0, 0, 520, 520);
  ApplyLayout(*this, kLayout);
  edProfissional.SetFieldLabel("Profissional");
  edEspecialidade.SetFieldLabel("Especialidade");
  edCD_CONVENIO.SetFieldLabel("Convênio");
  for (TEdit* d : {&deProfissional, &deEspec, &deConvenio}) d->SetFieldLabel(" ");
  LigaFiltrosCodigo(*this, kCodigosPosSit);
  for (TComboBox* b : {&cbLancadas, &cbTIPO_PACIENTE, &cbSEXO, &cbAgendamento, &cbOrdem}) b->SetStyle(csDropDownList);
  cbLancadas.SetItems({"Não Lançadas", "Lançadas Inclusive Faltas", "Lançadas Exclusive Faltas", "Somente Faltas", "Todas"});
  cbTIPO_PACIENTE.SetItems({"Todos", "Só Prontuários Fixos", "Só Flutuantes"});
  cbSEXO.SetItems({"Ambos", "Masculino", "Feminino"});
  cbAgendamento.SetItems({"Todos", "Somente Agendados", "Sem Agendamento"});
  cbOrdem.SetItems({"Padrão (Unidade e Médico)", "Médico", "Especialidade"});
  // Runs after the SetItems calls, since position 0 exists only once the lists are filled. It also
  // gives every combo a valid choice before the first print.
  for (TComboBox* b : {&cbLancadas, &cbTIPO_PACIENTE, &cbSEXO, &cbAgendamento, &cbOrdem}) b->SetItemIndex(0);
  cbSEXO.OnChange = [this](TComponent&) { cbSEXOChange(); };
  // The index was set before the handler was attached, so the handler is called once by hand to
  // bring chGestante in line with "Ambos", that is, hidden.
  cbSEXOChange();
  // The period stays from one use to the next.
  edDATA_DE.Tag = 2;
  edDATA_ATE.Tag = 2;
  Periodo = &periodo_;
  Escopo = &escopo_;
  LayoutComDados = true;
  FechaAposImprimir = true;
  PreparaRelatorio(repRel, rel_pos_situacao_template());
}

TfrmRel_Pos_Situacao::~TfrmRel_Pos_Situacao() = default;

std::span<const TModeloRel> TfrmRel_Pos_Situacao::Modelos() const { return kModelosPosSit; }

// Position 2 is "Feminino". Hiding the box does not uncheck it, so a tick made earlier survives a
// change of sex and returns with the box; MontaSQL tests visibility for that reason.
void TfrmRel_Pos_Situacao::cbSEXOChange() { chGestante.SetVisible(cbSEXO.ItemIndex() == 2); }

// Today the first time in a session; afterwards the period of the last use.
void TfrmRel_Pos_Situacao::AoMostrar() {
  if (mostrado_) return;
  edDATA_DE.SetDate(Date());
  edDATA_ATE.SetDate(Date());
  mostrado_ = true;
}

// Adds a condition for each filter in use and leaves c untouched for the empty ones. The column
// prefixes must match the aliases in kSelectPosSit: F for the sheet, P for the patient, A for the
// appointment.
bool TfrmRel_Pos_Situacao::MontaSQL(std::string& sql, TCondicoesRel& c) {
  const std::optional<int64_t> de = CodigoFiltro(edIDADE_DE), ate = CodigoFiltro(edIDADE_ATE),
                               convenio = CodigoFiltro(edCD_CONVENIO);
  periodo_.Aplica(c, {"F.DATA"});
  escopo_.Aplica(c, {"F.CD_UNIDADE"});
  // Professional and specialty are compared as trimmed text, unlike the plan and the ages, which
  // are bound as integers.
  if (const std::string v = Trim(edProfissional.Text()); !v.empty()) c.Igual({"F.CD_MEDICO"}, Variant(v));
  if (const std::string v = Trim(edEspecialidade.Text()); !v.empty()) c.Igual({"F.CD_ESPEC"}, Variant(v));
  // Both limits are inclusive and independent: 30 and 40 give F.IDADE >= 30 and F.IDADE <= 40, and
  // 30 alone leaves the top open. The age is the one stored on the sheet, not today's, and a sheet
  // with a null age drops out as soon as either limit is set.
  if (de) c.MaiorIgual({"F.IDADE"}, Variant(*de));
  if (ate) c.MenorIgual({"F.IDADE"}, Variant(*ate));
  if (convenio) c.Igual({"F.CD_CONVENIO"}, Variant(*convenio));
  // The bounds check covers both ends: -1 for no selection and 4 for "Todas" add nothing, while 3
  // adds the absence condition.
  if (const int s = cbLancadas.ItemIndex(); s >= 0 && s < 4) c.Texto(kSituacoes[s]);
  if (cbTIPO_PACIENTE.ItemIndex() == 1) c.Texto("(P.FLG_FLUTUANTE='F') OR (P.FLG_FLUTUANTE IS NULL)");
  if (cbTIPO_PACIENTE.ItemIndex() == 2) c.Texto("P.FLG_FLUTUANTE='T'");
  if (cbSEXO.ItemIndex() == 1) c.Texto("P.SEXO='M'");
  if (cbSEXO.ItemIndex() == 2) c.Texto("P.SEXO='F'");
  if (cbAgendamento.ItemIndex() == 1) c.Texto("A.NFICHA IS NOT NULL");
  if (cbAgendamento.ItemIndex() == 2) c.Texto("A.NFICHA IS NULL");
  // Visibility comes first because the box may still be checked while hidden; with "Masculino"
  // chosen such a tick must not restrict the list.
  if (chGestante.Visible() && chGestante.Checked()) c.Texto("F.FLG_GESTANTE='S'");
  if (chESUS.Checked()) c.Texto("F.FLG_ESUS='S'");
  // A null flag counts as not informed, matching the COALESCE to 'N' in the select list.
  if (chESUS_N.Checked()) c.Texto("F.FLG_ESUS IS NULL OR F.FLG_ESUS='N'");
  if (chTriagem.Checked()) c.Texto("F.FLG_TRIAGEM='S'");
  if (chHiperdia.Checked()) c.Texto("F.FLG_HIPERDIA='S'");
  if (chSPN.Checked()) c.Texto("F.FLG_SPN='S'");
  if (chConsultorio.Checked()) c.Texto("F.FLG_CONSULTORIO='S'");
  const int o = cbOrdem.ItemIndex();
  // An index outside 0 to 2 falls back to the first order, by unit and professional, so the array
  // is never read out of range.
  sql = kSelectPosSit + c.E() + kOrdensPosSit[o >= 0 && o < 3 ? o : 0];
  return true;
}

// Items are looked up by name in the template, and one that is not found is skipped, so a layout
// without it still prints.
void TfrmRel_Pos_Situacao::Legendas(TReport& rep) {
  report::Template& t = rep.GetTemplate();
  // The current unit's name, also for "Consolidado".
  if (report::Item* i = t.FindItem("lblunidade")) i->text = "Unidade: " + dm().cdsUA.FieldByName("NOMEFANTASIA").AsString();
  if (report::Item* i = t.FindItem("ppLabel17"))
    i->text = "Período: " + DateToStr(edDATA_DE.Date()) + " a " + DateToStr(edDATA_ATE.Date());
  // Takes the caption of the chosen combo item, so rewording an item also changes the printed
  // title, for example "Relação de Pós-Consultas [ Somente Faltas ]".
  if (report::Item* i = t.FindItem("ppTitulo")) i->text = "Relação de Pós-Consultas [ " + cbLancadas.Text() + " ]";
}

}  // namespace vel
