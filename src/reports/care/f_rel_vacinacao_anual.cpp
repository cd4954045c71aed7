/*
 * Counts the vaccinations of one year per vaccine, with a column for each month, and offers the
 * form that filters them. AoMostrar prepares the group list and the current year, Verifica checks
 * the year, and MontaSQL builds the statement from one or two selects: direct records, e-SUS
 * sheets, or both in a UNION. The counting is done by the database, in the sums written by
 * ContadoresMes. MontaSQL also leaves the filters in words in filtro_, which Passes writes into
 * the report, so it has to run first.
 */
#include "reports/care/f_rel_vacinacao_anual.h"

#include <optional>

#include "data/u_funcoes_texto.h"
#include "data/u_mensagens.h"
#include "data/utf8.h"
#include "frame/u_dm.h"
#include "frame/u_registro_telas.h"
#include "frame/u_sessao_atual.h"
#include "model/u_classe_pni_grupo.h"
#include "platform/core/clock.h"
#include "platform/core/errors.h"
#include "platform/db/field.h"
#include "platform/text/format.h"
#include "platform/ui/layout.h"
#include "platform/ui/session.h"
#include "reports/care/u_vacinas_rel.h"

#include "rel_vacinacao_anual_template.h"

namespace vel {

TfrmRel_Vacinacao_Anual& frmRel_Vacinacao_Anual() { return SessionInstance<TfrmRel_Vacinacao_Anual>(); }

namespace {

constexpr TModeloRel kModelosVacAnual[] = {
    {"", "repResumo", "VEL_RESANUALVAC", "rpt_rel_resumo_vacinacao_anual", "Resumo Vacinação Anual"}};

// The constructor and edVacinaExit use kCodigosVacAnual[0] for the vaccine, so that row must stay
// first.
constexpr TFiltroCodigo kCodigosVacAnual[] = {
    {"edVacina", "deVacina", "btnBusca_Vacina", TPesquisaCodigo::Simples, "Vacina", "CADVACINA", "CD_VACINA", "DE_VACINA",
     "Vacina não encontrada", "edMedico"},
    ComAusente(FiltroProfissional("edMedico", "deMedico", "btnBusca_Profissional", "edCampanha"), TCodigoAusente::Limpa,
               "Médico não encontrado"),
    {"edCampanha", "deCampanha", "btnBusca_Campanha", TPesquisaCodigo::Simples, "Campanha", "VACINA_CAMPANHA", "CD_CAMPANHA",
     "DE_CAMPANHA", "Campanha não encontrada", "edPaciente"},
    {"edPaciente", "dePaciente", "btnBusca_Paciente", TPesquisaCodigo::Paciente, "Paciente", "CADSOCIAL", "NMATRICULA",
     "NOME", "Paciente não encontrado", "edIdadeDe"}};

constexpr TFiltroTerritorio kTerritorioVacAnual[] = {{"edSegmento", 2}, {"edArea", 4}, {"edMicroarea", 2}};

// cbDose shares the right end of deVacina, both ending at 484. It is hidden by the constructor,
// not in this table, until a vaccine with doses is entered.
constexpr TLayoutRow kLayout[] = {
    {.Name = "edAno", .Parent = "UniPanel2", .Bounds = {12, 10, 80, 52}},
    {.Name = "edVacina", .Parent = "UniPanel2", .Bounds = {12, 66, 90, 52}},
    {.Name = "btnBusca_Vacina", .Parent = "UniPanel2", .Bounds = {104, 92, 26, 26}},
    {.Name = "deVacina", .Parent = "UniPanel2", .Bounds = {134, 66, 350, 52}},
    {.Name = "cbDose", .Parent = "UniPanel2", .Bounds = {398, 92, 86, 26}},
    {.Name = "edMedico", .Parent = "UniPanel2", .Bounds = {12, 122, 90, 52}},
    {.Name = "btnBusca_Profissional", .Parent = "UniPanel2", .Bounds = {104, 148, 26, 26}},
    {.Name = "deMedico", .Parent = "UniPanel2", .Bounds = {134, 122, 350, 52}},
    {.Name = "edCampanha", .Parent = "UniPanel2", .Bounds = {12, 178, 90, 52}},
    {.Name = "btnBusca_Campanha", .Parent = "UniPanel2", .Bounds = {104, 204, 26, 26}},
    {.Name = "deCampanha", .Parent = "UniPanel2", .Bounds = {134, 178, 350, 52}},
    {.Name = "edLote", .Parent = "UniPanel2", .Bounds = {12, 234, 160, 52}},
    {.Name = "btnBusca_Lote", .Parent = "UniPanel2", .Bounds = {174, 260, 26, 26}},
    {.Name = "lbUnidade", .Parent = "UniPanel2", .Bounds = {212, 234, 200, 17}},
    {.Name = "cbUnidade", .Parent = "UniPanel2", .Bounds = {212, 260, 272, 24}},
    {.Name = "lbGrupo", .Parent = "UniPanel2", .Bounds = {12, 292, 200, 17}},
    {.Name = "cmbGrupo", .Parent = "UniPanel2", .Bounds = {12, 310, 472, 24}},
    {.Name = "edPaciente", .Parent = "UniPanel2", .Bounds = {12, 340, 90, 52}},
    {.Name = "btnBusca_Paciente", .Parent = "UniPanel2", .Bounds = {104, 366, 26, 26}},
    {.Name = "dePaciente", .Parent = "UniPanel2", .Bounds = {134, 340, 350, 52}},
    {.Name = "edIdadeDe", .Parent = "UniPanel2", .Bounds = {12, 396, 60, 52}},
    {.Name = "edIdadeAte", .Parent = "UniPanel2", .Bounds = {76, 396, 60, 52}},
    {.Name = "edSegmento", .Parent = "UniPanel2", .Bounds = {160, 396, 50, 52}},
    {.Name = "edArea", .Parent = "UniPanel2", .Bounds = {214, 396, 60, 52}},
    {.Name = "edMicroarea", .Parent = "UniPanel2", .Bounds = {278, 396, 50, 52}},
    {.Name = "lbOrigem", .Parent = "UniPanel2", .Bounds = {12, 454, 300, 17}},
    {.Name = "cbOrigemVac", .Parent = "UniPanel2", .Bounds = {12, 472, 472, 24}},
};

// These become part of the column names, TOT_JAN to TOT_DEZ. Changing one renames the result
// column for whatever reads it.
constexpr const char* kMesesVac[] = {"JAN", "FEV", "MAR", "ABR", "MAI", "JUN", "JUL", "AGO", "SET", "OUT", "NOV", "DEZ"};

// Turns rows into columns: a vaccination on 15 March adds 1 to TOT_MAR and 0 to the other eleven
// sums. The last column ends in a space instead of a comma because the FROM follows it directly.
// Both selects use this function, which keeps their twelve columns in the same order for the
// UNION.
std::string ContadoresMes(const char* data) {
  std::string s;
  for (int m = 1; m <= 12; ++m)
    s += "CAST(SUM(CASE WHEN EXTRACT(MONTH FROM " + std::string(data) + ") = " + std::to_string(m) +
         " THEN 1 ELSE 0 END) AS INTEGER) AS TOT_" + kMesesVac[m - 1] + (m < 12 ? ", " : " ");
  return s;
}

// Text that is no number gives 0 here without any message, so the 1900 to 2999 range of the year
// rests on Verifica.
int64_t InteiroOuZeroVacAnual(const std::string& t) {
  int64_t n = 0;
  return TryStrToInt64(Trim(t), n) ? n : 0;
}

}  // namespace

TfrmRel_Vacinacao_Anual::TfrmRel_Vacinacao_Anual(TComponent* owner)
    : TfrmRel_Base(owner, "frmRel_Vacinacao_Anual", "Resumo Anual de Vacinação "),
      escopo_(cbUnidade, {"Independente", "Somente Unidade Atual"}, 1) {
  SetBounds(0, 0, 500, 580);
  ApplyLayout(*this, kLayout);
  edAno.SetFieldLabel("Ano");
  edAno.SetMaxLength(4);
  edVacina.SetFieldLabel("Vacinação");
  edMedico.SetFieldLabel("Profissional");
  edCampanha.SetFieldLabel("Campanha");
  edLote.SetFieldLabel("Lote");
  edPaciente.SetFieldLabel("Matrícula");
  dePaciente.SetFieldLabel("Paciente");
  edIdadeDe.SetFieldLabel("Idade (De/Até)");
  edIdadeAte.SetFieldLabel(" ");
  edSegmento.SetFieldLabel("Segto./Área/Microárea");
  edArea.SetFieldLabel(" ");
  edMicroarea.SetFieldLabel(" ");
  for (TEdit* d : {&deVacina, &deMedico, &deCampanha}) d->SetFieldLabel(" ");
  cbDose.SetStyle(csDropDownList);
  cbDose.SetVisible(false);
  cmbGrupo.SetStyle(csDropDownList);
  cbOrigemVac.SetStyle(csDropDownList);
  cbOrigemVac.SetItems({"Todas", "Somente Fichas de Vacinação (ESUS)", "Somente do Controle de Vacinação"});
  cbOrigemVac.SetItemIndex(0);
  // The general wiring comes first and the vaccine's own handlers are assigned afterwards; the
  // other way round, it could replace them and the doses would not be loaded.
  LigaFiltrosCodigo(*this, kCodigosVacAnual);
  LigaFiltrosTerritorio(*this, kTerritorioVacAnual);
  // The vaccine's exit and search also offer its labelled doses.
  edVacina.OnExit = [this](TComponent&) { edVacinaExit(); };
  // The search may change the vaccine without the edit losing focus, so the handler runs the exit
  // logic itself. Only then does it move on to the professional.
  btnBusca_Vacina.OnClick = [this](TComponent&) {
    PesquisaFiltroCodigo(*this, kCodigosVacAnual[0]);
    edVacinaExit();
    edMedico.SetFocus();
  };
  btnBusca_Lote.SetTabStop(false);
  btnBusca_Lote.OnClick = [this](TComponent&) { btnBusca_LoteClick(); };
  Escopo = &escopo_;
  PreparaRelatorio(repResumo, rel_vacinacao_anual_template());
}

TfrmRel_Vacinacao_Anual::~TfrmRel_Vacinacao_Anual() = default;

std::span<const TModeloRel> TfrmRel_Vacinacao_Anual::Modelos() const { return kModelosVacAnual; }

// Runs its steps anew at every call: the groups are read again and the year goes back to the
// current one, whatever was typed before.
void TfrmRel_Vacinacao_Anual::AoMostrar() {
  cmbGrupo.Clear();
  cmbGrupo.AddItem("Todos", 0);
  // The data set belongs to the data module and not to this form. It is closed before its command
  // text is replaced and again after reading, so that no open result is left behind in it.
  TClientDataSet& v = dm().cdsGet_Values;
  v.Close();
  v.SetCommandText(TPni_grupo.Get_SQL(3));
  v.Open();
  for (v.First(); !v.Eof(); v.Next())
    cmbGrupo.AddItem(v.FieldByName("DE_GRUPO").AsString(), v.FieldByName("CD_GRUPO").AsInteger());
  v.Close();
  cmbGrupo.SetItemIndex(0);
  edAno.SetText(std::to_string(DecodeDate(Date()).year));
  edAno.SetFocus();
}

// The look-up comes first, as it deals with the typed code before the doses are loaded for it.
// With doses, deVacina ends at 134 + 260 = 394, just before cbDose at 398; without them it takes
// the full 350 again.
void TfrmRel_Vacinacao_Anual::edVacinaExit() {
  ValidaFiltroCodigo(*this, kCodigosVacAnual[0]);
  const bool doses = CarregaDosesRel(cbDose, edVacina);
  if (Trim(edVacina.Text()).empty()) deVacina.SetText("...");
  cbDose.SetVisible(doses);
  deVacina.SetWidth(doses ? 260 : 350);
}

void TfrmRel_Vacinacao_Anual::btnBusca_LoteClick() { PesquisaLoteRel(edVacina, edLote); }

bool TfrmRel_Vacinacao_Anual::Verifica() {
  int64_t ano = 0;
  // Blank text and text that is no number fail the conversion; 1899 and 3000 fail the range. The
  // focus returns to the year so it can be corrected at once.
  if (!TryStrToInt64(Trim(edAno.Text()), ano) || ano < 1900 || ano > 2999) {
    Mensagem("Informe o mês de referência!", 0);
    edAno.SetFocus();
    return false;
  }
  return true;
}

// Where a filter names two columns, the first is for the direct records, read by c.Where(0), and
// the second for the sheets, read by c.Where(1). A false result means there is no statement to
// run, and the user has already been told.
bool TfrmRel_Vacinacao_Anual::MontaSQL(std::string& sql, TCondicoesRel& c) {
  const int ano = static_cast<int>(InteiroOuZeroVacAnual(edAno.Text()));
  const std::optional<int64_t> vacina = InteiroFiltro(edVacina, "Código da vacina"),
                               campanha = InteiroFiltro(edCampanha, "Código da campanha"),
                               paciente = InteiroFiltro(edPaciente, "Prontuário"), de = InteiroFiltro(edIdadeDe, "Idade"),
                               ate = InteiroFiltro(edIdadeAte, "Idade");
  // The two branches: the vaccination control (V) and the e-SUS sheets (E).
  std::string f;
  // This condition is added on every call, so both Where texts contain at least one condition. The
  // direct select depends on that when it appends its own AND.
  c.Entre({"V.DATA", "F.DATA"}, Variant::FromDate(EncodeDate(ano, 1, 1)), Variant::FromDate(EncodeDate(ano, 12, 31)));
  f = "Período: 01/01/" + std::to_string(ano) + " até 31/12/" + std::to_string(ano);
  if (!escopo_.Consolidado()) {
    c.Igual({"V.CD_UNIDADE", "F.CD_UNIDADE"}, Variant(UnidadeAtualSessao()));
    f = ConcatenaBarra(f, "Somente aplicadas na Unidade Atual");
  }
  if (vacina) {
    c.Igual({"V.CD_VACINA"}, Variant(*vacina));
    f = ConcatenaBarra(f, "Vacina: " + std::to_string(*vacina) + "-" + deVacina.Text());
  }
  // A hidden combo may still hold items, so visibility is checked before the position. Position 0
  // stands for all doses.
  if (cbDose.Visible() && cbDose.ItemIndex() > 0) {
    c.Igual({"V.DOSE", "VD.DOSE"}, Variant(cbDose.ItemObject(cbDose.ItemIndex())));
    f = ConcatenaBarra(f, "Dose: " + cbDose.Items()[cbDose.ItemIndex()]);
  }
  if (cmbGrupo.ItemIndex() > 0) {
    // The group's code is the object stored with the item when AoMostrar filled the list; the
    // visible name goes only into the text.
    c.Igual({"V.CD_GRUPO", "FV.CD_GRUPO"}, Variant(cmbGrupo.ItemObject(cmbGrupo.ItemIndex())));
    f = ConcatenaBarra(f, "Grupo: " + cmbGrupo.Items()[cmbGrupo.ItemIndex()]);
  }
  FiltroTextoRel(c, f, {"V.LOTE", "FV.DE_LOTE"}, edLote, "Lote: ");
  if (const std::string m = Trim(edMedico.Text()); !m.empty()) {
    c.Igual({"V.CD_MEDICO", "F.CD_MEDICO"}, Variant(m));
    f = ConcatenaBarra(f, "Profissional: " + m + "-" + deMedico.Text());
  }
  // Only the direct records have this column. The condition does no harm to the sheets, because a
  // campaign also switches their select off further down.
  if (campanha) {
    c.Igual({"V.CD_CAMPANHA"}, Variant(*campanha));
    f = ConcatenaBarra(f, "Campanha: " + std::to_string(*campanha) + "-" + deCampanha.Text());
  }
  if (paciente) {
    c.Igual({"V.NMATRICULA", "F.NMATRICULA"}, Variant(*paciente));
    f = ConcatenaBarra(f, "Paciente: " + std::to_string(*paciente) + "-" + dePaciente.Text());
  }
  // Completed years at the vaccination, by dividing days and cutting off the fraction: 730 days
  // give 1 (1.998), 731 give 2 (2.001). Each select needs its own expression because the date
  // comes from a different alias.
  const TCondicoesRel::TColunas idade = {"TRUNC(((V.DATA - CAST(P.DATANASCIMENTO AS DATE))/365.25),0)",
                                         "TRUNC(((F.DATA - CAST(P.DATANASCIMENTO AS DATE))/365.25),0)"};
  if (de) {
    c.MaiorIgual(idade, Variant(*de));
    f = ConcatenaBarra(f, "Idade maior ou igual à: " + std::to_string(*de) + " anos");
  }
  if (ate) {
    c.MenorIgual(idade, Variant(*ate));
    f = ConcatenaBarra(f, "Idade menor ou igual à: " + std::to_string(*ate) + " anos");
  }
  FiltroTerritorioRel(c, f, edSegmento, edArea, edMicroarea);
  filtro_ = f;
  // The origin: both branches, the e-SUS sheets' only or the control's only.
  const int origem = cbOrigemVac.ItemIndex();
  // Position 0, or no selection, reads both sources; 1 reads the sheets and 2 the direct records.
  // A campaign removes the sheets: position 0 then behaves like 2, and position 1 leaves nothing
  // to read.
  const bool controle = origem != 1, esus = origem != 2 && !campanha;
  // Both selects below are conditional, and the later test for an empty statement works only if no
  // text from the caller remains.
  sql.clear();
  // GROUP BY goes by position and covers the five columns ahead of the monthly sums; a column
  // added there must be added to the list in both selects. NFICHA IS NULL leaves out records tied
  // to a sheet, so they are not counted in both sources. As FLG_ORIGEM is part of the group, a
  // vaccine found in both gives two rows, one for each origin.
  if (controle)
    sql =
        "SELECT V.CD_VACINA, VA.DE_VACINA AS DE_VACINA, VA.CD_PNI_VACINA, EXTRACT(YEAR FROM V.DATA) AS ANO, "
        "CAST('V' AS CHAR(1)) AS FLG_ORIGEM, " +
        ContadoresMes("V.DATA") +
        "FROM VACINA V LEFT JOIN CADUNI U ON U.CD_UNIDADE = V.CD_UNIDADE "
        "LEFT JOIN CADSOCIAL P ON P.NMATRICULA = V.NMATRICULA LEFT JOIN CADVACINA VA ON VA.CD_VACINA = V.CD_VACINA" +
        c.Where(0) + " AND (V.FLG_OK = 'S') AND (V.NFICHA IS NULL) GROUP BY 1, 2, 3, 4, 5";
  // The e-SUS sheets carry no campaign: under a campaign that branch has no rows.
  if (esus)
    sql += std::string(controle ? " UNION " : "") +
           "SELECT V.CD_VACINA, COALESCE(V.DE_VACINA, PV.DE_VACINA) AS DE_VACINA, V.CD_PNI_VACINA, "
           "EXTRACT(YEAR FROM F.DATA) AS ANO, CAST('E' AS CHAR(1)) AS FLG_ORIGEM, " +
           ContadoresMes("F.DATA") + kJuncoesVacinaFicha + c.Where(1) + " GROUP BY 1, 2, 3, 4, 5";
  if (sql.empty()) {  // the e-SUS sheets only, under a campaign: nothing to read
    Mensagem("Nada a imprimir!", 2);
    return false;
  }
  // Positions apply to the whole UNION: first the vaccine's name, then its code, which keeps
  // vaccines of the same name apart.
  sql += " ORDER BY 2, 1 ";
  return true;
}

// The origin is chosen over the rows read; the caption of the filters.
void TfrmRel_Vacinacao_Anual::Passes(TReport& rep) {
  // A template without this label is left unchanged.
  if (report::Item* i = rep.GetTemplate().FindItem("ppFiltro")) i->text = filtro_;
}

}  // namespace vel
