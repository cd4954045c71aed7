/*
 * Builds the query for vaccine doses that are scheduled and not yet given. The constructor wires
 * the filters and their defaults, and AoMostrar reloads the vaccine groups from the database
 * whenever the form is shown. MontaSQL adds the conditions and joins them to the select, using one
 * age formula for both the filter and the printed columns. The group list carries each code beside
 * its name, which is how the choice gets from the screen to the query.
 */
#include "reports/care/f_rel_proxima_vacina.h"

#include <optional>

#include "data/utf8.h"
#include "frame/u_dm.h"
#include "model/u_classe_pni_grupo.h"
#include "platform/core/clock.h"
#include "platform/core/errors.h"
#include "platform/db/field.h"
#include "platform/text/format.h"
#include "platform/ui/layout.h"
#include "platform/ui/session.h"

#include "rel_proxima_vacina_template.h"

namespace vel {

TfrmRel_Proxima_Vacina& frmRel_Proxima_Vacina() { return SessionInstance<TfrmRel_Proxima_Vacina>(); }

namespace {

constexpr TModeloRel kModelosProximaVacina[] = {
    {"", "repRel", "VEL_RVACAGE", "rpt_rel_proxima_vacina", "Relação de Vacinas Agendadas"}};

// The focus chain runs from vaccine to patient to cbGrupo. The names are those of the form's
// components and have to follow any renaming there.
constexpr TFiltroCodigo kCodigosProximaVacina[] = {
    {"edVacina", "deVacina", "btnBusca_Vacina", TPesquisaCodigo::Simples, "Vacina", "CADVACINA", "CD_VACINA", "DE_VACINA",
     "Vacina não encontrada", "edPaciente"},
    {"edPaciente", "dePaciente", "btnBusca_Paciente", TPesquisaCodigo::Paciente, "Paciente", "CADSOCIAL", "NMATRICULA",
     "NOME", "Paciente não encontrado", "cbGrupo"}};

constexpr TLayoutRow kLayout[] = {
    {.Name = "lbPeriodo", .Parent = "UniPanel2", .Bounds = {12, 14, 60, 17}},
    {.Name = "edData1", .Parent = "UniPanel2", .Bounds = {80, 10, 120, 24}},
    {.Name = "lbA", .Parent = "UniPanel2", .Bounds = {206, 14, 14, 17}},
    {.Name = "edData2", .Parent = "UniPanel2", .Bounds = {222, 10, 120, 24}},
    {.Name = "edVacina", .Parent = "UniPanel2", .Bounds = {12, 44, 90, 52}},
    {.Name = "btnBusca_Vacina", .Parent = "UniPanel2", .Bounds = {104, 70, 26, 26}},
    {.Name = "deVacina", .Parent = "UniPanel2", .Bounds = {134, 44, 330, 52}},
    {.Name = "edPaciente", .Parent = "UniPanel2", .Bounds = {12, 100, 90, 52}},
    {.Name = "btnBusca_Paciente", .Parent = "UniPanel2", .Bounds = {104, 126, 26, 26}},
    {.Name = "dePaciente", .Parent = "UniPanel2", .Bounds = {134, 100, 330, 52}},
    {.Name = "lbGrupo", .Parent = "UniPanel2", .Bounds = {12, 158, 200, 17}},
    {.Name = "cbGrupo", .Parent = "UniPanel2", .Bounds = {12, 176, 452, 24}},
    {.Name = "edIdadeDe", .Parent = "UniPanel2", .Bounds = {12, 208, 60, 52}},
    {.Name = "edIdadeAte", .Parent = "UniPanel2", .Bounds = {76, 208, 60, 52}},
    {.Name = "cbIdade", .Parent = "UniPanel2", .Bounds = {140, 234, 100, 24}},
    {.Name = "edSegmento", .Parent = "UniPanel2", .Bounds = {260, 208, 50, 52}},
    {.Name = "edArea", .Parent = "UniPanel2", .Bounds = {314, 208, 60, 52}},
    {.Name = "edMicroarea", .Parent = "UniPanel2", .Bounds = {378, 208, 50, 52}},
    {.Name = "lbUnidade", .Parent = "UniPanel2", .Bounds = {12, 268, 200, 17}},
    {.Name = "cbUnidade", .Parent = "UniPanel2", .Bounds = {12, 286, 220, 24}},
    {.Name = "lbOrdem", .Parent = "UniPanel2", .Bounds = {244, 268, 200, 17}},
    {.Name = "cbOrdem", .Parent = "UniPanel2", .Bounds = {244, 286, 220, 24}},
};

// Same positions as cbOrdem; position 1, by name, is both the initial choice and the fallback in
// MontaSQL.
constexpr const char* kOrdensProximaVacina[] = {" ORDER BY V.NMATRICULA", " ORDER BY P.NOME", " ORDER BY V.DATA, P.NOME"};

}  // namespace

// The scope gets its own two choices here and starts on position 1, "Somente Unidade Atual", so
// the other units come in only when the user asks for them.
TfrmRel_Proxima_Vacina::TfrmRel_Proxima_Vacina(TComponent* owner)
    : TfrmRel_Base(owner, "frmRel_Proxima_Vacina", ".: Relação de Vacinas Agendadas"),
      periodo_(edData1, edData2, {.Vazio = "Informe a data inicial!", .VazioFinal = "Informe a data final!", .Icone = 0}),
      escopo_(cbUnidade, {"Independente", "Somente Unidade Atual"}, 1) {
  SetBounds(0, 0, 490, 400);
  ApplyLayout(*this, kLayout);
  edVacina.SetFieldLabel("Vacina");
  edPaciente.SetFieldLabel("Paciente");
  edIdadeDe.SetFieldLabel("Idade (De/Até)");
  edIdadeAte.SetFieldLabel(" ");
  edSegmento.SetFieldLabel("Segto./Área/Microárea");
  edArea.SetFieldLabel(" ");
  edMicroarea.SetFieldLabel(" ");
  for (TEdit* d : {&deVacina, &dePaciente}) d->SetFieldLabel(" ");
  LigaFiltrosCodigo(*this, kCodigosProximaVacina);
  cbGrupo.SetStyle(csDropDownList);
  cbIdade.SetStyle(csDropDownList);
  cbIdade.SetItems({"NA DATA", "HOJE"});
  // No choice is preset. MontaSQL treats -1 like "HOJE", so an age range typed without touching
  // this combo is measured today.
  cbIdade.SetItemIndex(-1);
  cbOrdem.SetStyle(csDropDownList);
  cbOrdem.SetItems({"Nº da Matrícula", "Nome do Paciente", "Data da Vacina"});
  cbOrdem.SetItemIndex(1);
  Periodo = &periodo_;
  Escopo = &escopo_;
  PreparaRelatorio(repRel, rel_proxima_vacina_template());
}

TfrmRel_Proxima_Vacina::~TfrmRel_Proxima_Vacina() = default;

std::span<const TModeloRel> TfrmRel_Proxima_Vacina::Modelos() const { return kModelosProximaVacina; }

void TfrmRel_Proxima_Vacina::AoMostrar() {
  cbGrupo.Clear();
  cbGrupo.AddItem("Todos", 0);
  TClientDataSet& v = dm().cdsGet_Values;
  // cdsGet_Values belongs to the shared data module, so it is closed before its command is
  // replaced and again once the list is read.
  v.Close();
  v.SetCommandText(TPni_grupo.Get_SQL(3));
  v.Open();
  for (v.First(); !v.Eof(); v.Next())
    cbGrupo.AddItem(v.FieldByName("DE_GRUPO").AsString(), v.FieldByName("CD_GRUPO").AsInteger());
  v.Close();
  cbGrupo.SetItemIndex(0);
}

// Returns the select with the conditions gathered in c. The patient is left-joined, so a dose
// whose patient is not found stays in the list until a filter on age or territory is used.
bool TfrmRel_Proxima_Vacina::MontaSQL(std::string& sql, TCondicoesRel& c) {
  const std::optional<int64_t> paciente = CodigoFiltro(edPaciente), vacina = CodigoFiltro(edVacina);
  const std::optional<int> de = IdadeFiltro(edIdadeDe), ate = IdadeFiltro(edIdadeAte);
  // The ages of the print and of the filter on the application's day, bound.
  c.Valor("HOJE", Variant::FromDate(Date()));
  // Keeps the doses marked 'N'; one with a null flag is not listed.
  c.Texto("V.FLG_OK = 'N'");
  periodo_.Aplica(c, {"V.DATA"});
  escopo_.Aplica(c, {"V.CD_UNIDADE"});
  if (paciente) c.Igual({"V.NMATRICULA"}, Variant(*paciente));
  if (vacina) c.Igual({"V.CD_VACINA"}, Variant(*vacina));
  // The age at the scheduled date ("NA DATA"), else today.
  const char* idade = cbIdade.ItemIndex() == 0 ? "TRUNC(((V.DATA - CAST(P.DATANASCIMENTO AS DATE))/365.25),0)"
                                               : "TRUNC(((CAST(:HOJE AS DATE) - CAST(P.DATANASCIMENTO AS DATE))/365.25),0)";
  // The age is days lived divided by 365.25 with the fraction cut off: 4000 days give 10.95, so
  // 10. Both limits are inclusive, so 10 to 10 lists exactly that age. A patient without a birth
  // date has a null age and drops out.
  if (de) c.MaiorIgual({idade}, Variant(*de));
  if (ate) c.MenorIgual({idade}, Variant(*ate));
  if (const std::string s = Trim(edSegmento.Text()); !s.empty()) c.Igual({"P.SEGMENTO"}, Variant(s));
  if (const std::string a = Trim(edArea.Text()); !a.empty()) c.Igual({"P.AREA"}, Variant(a));
  if (const std::string m = Trim(edMicroarea.Text()); !m.empty()) c.Igual({"P.MICROAREA"}, Variant(m));
  if (cbGrupo.ItemIndex() > 0) c.Igual({"V.CD_GRUPO"}, Variant(cbGrupo.ItemObject(cbGrupo.ItemIndex())));
  const int ordem = cbOrdem.ItemIndex();
  // Both ages are selected whatever cbIdade says, so :HOJE has to be bound even when the filter
  // uses the scheduled date. The dose label is looked up by vaccine and dose together, because a
  // dose number is matched within its vaccine.
  sql =
      "SELECT P.NMATRICULA, P.NOME, P.DATANASCIMENTO, P.SEXO, P.NCARTAO, P.CPF, P.CELULAR, P.MAE, P.PAI, P.FONE, "
      "P.FONE2, P.PROFISSAO, P.EMPRESA, P.EMPRESA_FONE, "
      "TRUNC(((V.DATA - CAST(P.DATANASCIMENTO AS DATE))/365.25),0) AS IDADE_DATA, "
      "TRUNC(((CAST(:HOJE AS DATE) - CAST(P.DATANASCIMENTO AS DATE))/365.25),0) AS IDADE_HOJE, V.DATA, V.CD_VACINA, "
      "VA.DE_VACINA, G.DE_GRUPO, D.ROTULO FROM VACINA V LEFT JOIN CADSOCIAL P ON P.NMATRICULA = V.NMATRICULA "
      "LEFT JOIN CADVACINA VA ON VA.CD_VACINA = V.CD_VACINA "
      "LEFT JOIN CADVACINA_DOSES D ON D.CD_VACINA = V.CD_VACINA AND D.DOSE = V.DOSE "
      "LEFT JOIN PNI_GRUPO G ON G.CD_GRUPO = V.CD_GRUPO" +
      c.Where() + kOrdensProximaVacina[ordem >= 0 && ordem < 3 ? ordem : 1];
  return true;
}

}  // namespace vel
