/*
 * Builds the filter form of the applied vaccines report and the SQL behind it. The constructor
 * places the controls, ties the code edits to their look-ups and registers the period, the unit
 * scope and the two report layouts with the base form. MontaSQL then turns the filled controls
 * into conditions on two selects, one for direct records and one for sheets, joined by a UNION,
 * and keeps the same filters in words in descricao_. Legendas later copies that text into the
 * chosen layout, so it shows what the last MontaSQL call left there.
 */
#include "reports/care/f_rel_vacinacao.h"

#include <optional>

#include "data/u_funcoes_texto.h"
#include "data/utf8.h"
#include "platform/core/errors.h"
#include "platform/db/field.h"
#include "platform/text/format.h"
#include "platform/ui/layout.h"
#include "platform/ui/session.h"
#include "reports/care/u_vacinas_rel.h"

#include "rel_vacinacao_analitico_template.h"
#include "rel_vacinacao_sintetico_template.h"

namespace vel {

TfrmRel_Vacinacao& frmRel_Vacinacao() { return SessionInstance<TfrmRel_Vacinacao>(); }

namespace {

// Index 0 analytic, 1 synthetic; cbModelo lists the synthetic first.
constexpr TModeloRel kModelosVacinacao[] = {
    {"Analítico", "Analitico", "VEL_RVACREA", "rpt_rel_vacinacao_analitico", "Relatório de Vacinação"},
    {"Sintético", "Sintetico", "VEL_RESVACREA", "rpt_rel_vacinacao_sintetico", "Relatório de Vacinação"}};

// The vaccine row has to stay first, because the handlers set in the constructor refer to it as
// kCodigosVacinacao[0]. The last name in the rows forms a chain that follows the screen from top
// to bottom: edVacina, edMedico, edCampanha, edPaciente, edIdadeDe.
constexpr TFiltroCodigo kCodigosVacinacao[] = {
    {"edVacina", "deVacina", "btnBusca_Vacina", TPesquisaCodigo::Simples, "Vacina", "CADVACINA", "CD_VACINA", "DE_VACINA",
     "Vacina não encontrada", "edMedico"},
    {"edCampanha", "deCampanha", "btnBusca_Campanha", TPesquisaCodigo::Simples, "Campanha", "VACINA_CAMPANHA", "CD_CAMPANHA",
     "DE_CAMPANHA", "Campanha não encontrada", "edPaciente"},
    {"edMedico", "deMedico", "btnBusca_Profissional", TPesquisaCodigo::Profissional, "Profissional", "CADMEDICO",
     "CD_MEDICO", "NOME", "Médico não encontrado", "edCampanha"},
    {"edPaciente", "dePaciente", "btnBusca_Paciente", TPesquisaCodigo::Paciente, "Paciente", "CADSOCIAL", "NMATRICULA",
     "NOME", "Paciente não encontrado", "edIdadeDe"}};

constexpr TFiltroTerritorio kTerritorioVacinacao[] = {{"edSegmento", 2}, {"edArea", 4}, {"edMicroarea", 2}};

// Names here must match the names given to the controls in the class. cbDose lies over the right
// end of deVacina (both end at 504) and starts hidden; edVacinaExit shows it and narrows deVacina
// to make room.
constexpr TLayoutRow kLayout[] = {
    {.Name = "lbPeriodo", .Parent = "UniPanel2", .Bounds = {12, 14, 110, 17}},
    {.Name = "edData1", .Parent = "UniPanel2", .Bounds = {124, 10, 120, 24}},
    {.Name = "edData2", .Parent = "UniPanel2", .Bounds = {250, 10, 120, 24}},
    {.Name = "edVacina", .Parent = "UniPanel2", .Bounds = {12, 44, 90, 52}},
    {.Name = "btnBusca_Vacina", .Parent = "UniPanel2", .Bounds = {104, 70, 26, 26}},
    {.Name = "deVacina", .Parent = "UniPanel2", .Bounds = {134, 44, 370, 52}},
    {.Name = "cbDose", .Parent = "UniPanel2", .Bounds = {364, 72, 140, 24}, .Visible = false},
    {.Name = "edMedico", .Parent = "UniPanel2", .Bounds = {12, 100, 90, 52}},
    {.Name = "btnBusca_Profissional", .Parent = "UniPanel2", .Bounds = {104, 126, 26, 26}},
    {.Name = "deMedico", .Parent = "UniPanel2", .Bounds = {134, 100, 370, 52}},
    {.Name = "edCampanha", .Parent = "UniPanel2", .Bounds = {12, 156, 90, 52}},
    {.Name = "btnBusca_Campanha", .Parent = "UniPanel2", .Bounds = {104, 182, 26, 26}},
    {.Name = "deCampanha", .Parent = "UniPanel2", .Bounds = {134, 156, 370, 52}},
    {.Name = "edPaciente", .Parent = "UniPanel2", .Bounds = {12, 212, 90, 52}},
    {.Name = "btnBusca_Paciente", .Parent = "UniPanel2", .Bounds = {104, 238, 26, 26}},
    {.Name = "dePaciente", .Parent = "UniPanel2", .Bounds = {134, 212, 370, 52}},
    {.Name = "edIdadeDe", .Parent = "UniPanel2", .Bounds = {12, 268, 60, 52}},
    {.Name = "edIdadeAte", .Parent = "UniPanel2", .Bounds = {76, 268, 60, 52}},
    {.Name = "lbCalcIdade", .Parent = "UniPanel2", .Bounds = {142, 276, 70, 17}},
    {.Name = "cbCalcIdade", .Parent = "UniPanel2", .Bounds = {142, 294, 90, 24}},
    {.Name = "edSegmento", .Parent = "UniPanel2", .Bounds = {260, 268, 50, 52}},
    {.Name = "edArea", .Parent = "UniPanel2", .Bounds = {314, 268, 60, 52}},
    {.Name = "edMicroarea", .Parent = "UniPanel2", .Bounds = {378, 268, 50, 52}},
    {.Name = "edLote", .Parent = "UniPanel2", .Bounds = {12, 324, 160, 52}},
    {.Name = "btnBusca_Lote", .Parent = "UniPanel2", .Bounds = {176, 350, 26, 26}},
    {.Name = "lbUnidade", .Parent = "UniPanel2", .Bounds = {12, 384, 160, 17}},
    {.Name = "cbUnidade", .Parent = "UniPanel2", .Bounds = {12, 402, 160, 24}},
    {.Name = "lbOrdem", .Parent = "UniPanel2", .Bounds = {180, 384, 160, 17}},
    {.Name = "cbOrdem", .Parent = "UniPanel2", .Bounds = {180, 402, 160, 24}},
    {.Name = "lbModelo", .Parent = "UniPanel2", .Bounds = {348, 384, 156, 17}},
    {.Name = "cbModelo", .Parent = "UniPanel2", .Bounds = {348, 402, 156, 24}},
};

// Shared by both selects so that the patient columns stay identical in number and order, as the
// UNION requires. The trailing comma and space let the age column follow directly.
constexpr char kPacienteVacinacao[] =
    "P.NOME, P.PROFISSAO, P.DATANASCIMENTO, P.SEXO, P.NCARTAO, P.CPF, P.CELULAR, P.FONE, P.SEGMENTO, P.AREA, "
    "P.MICROAREA, P.FAMILIA, ";

// Vaccinations recorded directly (not through a sheet), their unit, lot and dose.
std::string SelectAplicacoes() {
  // The columns must keep the same order and count as those of SelectVacinasFicha. The lot is
  // joined on vaccine, unit and lot together, since the lot text by itself need not identify one
  // row. The left joins keep a vaccination whose lot, maker or professional is not registered;
  // those columns just come back null.
  return std::string("SELECT CAST('V' AS CHAR(1)) AS FLG_ORIGEM, V.CONTROLE, V.CD_UNIDADE, V.NMATRICULA, ") +
         kPacienteVacinacao +
         "TRUNC(((V.DATA - CAST(P.DATANASCIMENTO AS DATE))/365.25),0) AS IDADE, V.FLG_OK, V.CD_VACINA, VA.DE_VACINA, "
         "V.DATA, V.LOTE, V.DOSE, V.PROXIMA_DOSE, VD.ROTULO, V.NFICHA, PR.DE_PRODUTOR AS FABRICANTE, M.NOME AS MEDICO, "
         "M.TIPCODIGO AS MEDICO_CONSELHO, M.NUMEROCR AS MEDICO_REGISTRO, "
         "CASE WHEN V.FLG_FORA = 'S' THEN 'OUTRA UNIDADE / MUNICIPIO' ELSE U.NOMEFANTASIA END AS NOMEFANTASIA "
         "FROM VACINA V LEFT JOIN CADSOCIAL P ON P.NMATRICULA = V.NMATRICULA "
         "LEFT JOIN CADMEDICO M ON M.CD_MEDICO = V.CD_MEDICO LEFT JOIN CADUNI U ON U.CD_UNIDADE = V.CD_UNIDADE "
         "LEFT JOIN CADVACINA VA ON VA.CD_VACINA = V.CD_VACINA "
         "LEFT JOIN CADVACINA_LOTE VL ON VL.CD_VACINA = V.CD_VACINA AND VL.CD_UNIDADE = V.CD_UNIDADE AND VL.LOTE = V.LOTE "
         "LEFT JOIN PNI_PRODUTOR PR ON PR.CD_PRODUTOR = VL.CD_PRODUTOR "
         "LEFT JOIN CADVACINA_DOSES VD ON VD.CD_VACINA = V.CD_VACINA AND VD.DOSE = V.DOSE";
}

// The sheets' vaccinations, recorded by the national codes, mapped to the register's.
std::string SelectVacinasFicha() {
  // The constant 'E', against 'V' in the other select, keeps a sheet row from merging with a
  // direct one when the UNION removes duplicates. The names fall back to the second table when the
  // register has no match. kJuncoesVacinaFicha supplies the FROM and the joins for the aliases
  // used here, except M, which is joined at the end.
  return std::string("SELECT CAST('E' AS CHAR(1)) AS FLG_ORIGEM, FV.NFICHA AS CONTROLE, FV.CD_UNIDADE, F.NMATRICULA, ") +
         kPacienteVacinacao +
         "TRUNC(((F.DATA - CAST(P.DATANASCIMENTO AS DATE))/365.25),0) AS IDADE, CAST('S' AS VARCHAR(1)) AS FLG_OK, "
         "V.CD_VACINA, COALESCE(V.DE_VACINA, PV.DE_VACINA) AS DE_VACINA, F.DATA, FV.DE_LOTE AS LOTE, VD.DOSE, "
         "CAST(NULL AS DATE) AS PROXIMA_DOSE, COALESCE(VD.ROTULO, PD.DE_DOSE) AS ROTULO, FV.NFICHA, "
         "FV.DE_FABRICANTE AS FABRICANTE, M.NOME AS MEDICO, M.TIPCODIGO AS MEDICO_CONSELHO, "
         "M.NUMEROCR AS MEDICO_REGISTRO, U.NOMEFANTASIA " +
         kJuncoesVacinaFicha + "LEFT JOIN CADMEDICO M ON M.CD_MEDICO = F.CD_MEDICO";
}

// The age at the vaccination: whole years by 365.25 days, else calendar months or days.
std::string IdadeVacinacao(int unidade, const char* data) {
  // The unit numbers are the positions in cbCalcIdade: 0 years, 1 months, 2 days. Years come from
  // a division, so 365 days after birth give 0 (0.999 cut off) and 366 give 1. Months count month
  // boundaries: born on 31 January, vaccinated on 1 February, is 1.
  const std::string nasc = "CAST(P.DATANASCIMENTO AS DATE)";
  if (unidade == 1) return std::string("DATEDIFF(MONTH, ") + nasc + ", " + data + ")";
  if (unidade == 2) return std::string("DATEDIFF(DAY, ") + nasc + ", " + data + ")";
  return std::string("TRUNC(((") + data + " - " + nasc + ")/365.25),0)";
}

}  // namespace

// The period and the scope receive controls of this form. That works because the edits and the
// combo are declared before periodo_ and escopo_ in the class, and members are built in that
// order.
TfrmRel_Vacinacao::TfrmRel_Vacinacao(TComponent* owner)
    : TfrmRel_Base(owner, "frmRel_Vacinacao", ".: Relatório de Vacinação"),
      periodo_(edData1, edData2, {.Vazio = "Informe a data inicial!", .VazioFinal = "Informe a data final!", .Icone = 0}),
      escopo_(cbUnidade, {"Independente", "Somente Unidade Atual"}, 1) {
  SetBounds(0, 0, 530, 520);
  ApplyLayout(*this, kLayout);
  edVacina.SetFieldLabel("Vacinação");
  edMedico.SetFieldLabel("Profissional");
  edCampanha.SetFieldLabel("Campanha");
  edPaciente.SetFieldLabel("Matrícula");
  dePaciente.SetFieldLabel("Paciente");
  edIdadeDe.SetFieldLabel("Idade (De/Até)");
  edIdadeAte.SetFieldLabel(" ");
  edSegmento.SetFieldLabel("Segto./Área/Microárea");
  edArea.SetFieldLabel(" ");
  edMicroarea.SetFieldLabel(" ");
  edLote.SetFieldLabel("Lote");
  for (TEdit* d : {&deVacina, &deMedico, &deCampanha}) d->SetFieldLabel(" ");
  // This call comes before the vaccine's own handlers below are assigned. In the reverse order it
  // could put the general handlers back, and the dose list would no longer follow the vaccine.
  LigaFiltrosCodigo(*this, kCodigosVacinacao);
  LigaFiltrosTerritorio(*this, kTerritorioVacinacao);
  // The vaccine's look-up, then its doses.
  edVacina.OnExit = [this](TComponent&) {
    ValidaFiltroCodigo(*this, kCodigosVacinacao[0]);
    edVacinaExit();
  };
  btnBusca_Vacina.OnClick = [this](TComponent&) {
    PesquisaFiltroCodigo(*this, kCodigosVacinacao[0]);
    edVacinaExit();
  };
  btnBusca_Lote.SetTabStop(false);
  btnBusca_Lote.OnClick = [this](TComponent&) { btnBusca_LoteClick(); };
  for (TComboBox* b : {&cbDose, &cbCalcIdade, &cbOrdem, &cbModelo}) b->SetStyle(csDropDownList);
  cbCalcIdade.SetItems({"Anos", "Meses", "Dias"});
  cbCalcIdade.SetItemIndex(0);
  cbOrdem.SetItems({"Matrícula", "Nome do Paciente", "Data da Vacina"});
  cbOrdem.SetItemIndex(1);
  // The order is the reverse of kModelosVacinacao, and ModeloAtual() does the translation:
  // position 0 here is model 1, position 1 is model 0. The form thus opens on the analytic model.
  cbModelo.SetItems({"Sintético", "Analítico"});
  cbModelo.SetItemIndex(1);
  // The base form gets pointers to members of this object, so they stay valid as long as the form
  // itself.
  Periodo = &periodo_;
  Escopo = &escopo_;
  LayoutComDados = true;
  PreparaRelatorio(Analitico, rel_vacinacao_analitico_template());
  PreparaRelatorio(Sintetico, rel_vacinacao_sintetico_template());
}

TfrmRel_Vacinacao::~TfrmRel_Vacinacao() = default;

std::span<const TModeloRel> TfrmRel_Vacinacao::Modelos() const { return kModelosVacinacao; }

void TfrmRel_Vacinacao::edVacinaExit() {
  // With doses, deVacina shrinks to 226 and ends at 134 + 226 = 360, just left of cbDose at 364.
  // Without them it returns to 370 and covers that space. The numbers depend on the bounds in
  // kLayout, so change them together.
  const bool doses = CarregaDosesRel(cbDose, edVacina);
  cbDose.SetVisible(doses);
  deVacina.SetWidth(doses ? 226 : 370);
  if (Trim(edVacina.Text()).empty()) deVacina.SetText("...");
}

void TfrmRel_Vacinacao::btnBusca_LoteClick() { PesquisaLoteRel(edVacina, edLote); }

std::string TfrmRel_Vacinacao::OrdemCliente() const {
  // The synthetic model ignores cbOrdem, because its rows have to arrive with equal vaccines and
  // doses next to each other to be counted together. In the analytic model no selection sorts by
  // name, like position 1.
  if (ModeloAtual() == 1) return "DE_VACINA;CD_VACINA;DOSE";
  switch (cbOrdem.ItemIndex()) {
    case 0: return "NMATRICULA";
    case 2: return "DATA;NOME";
    default: return "NOME";
  }
}

// Filters name their columns in pairs: the first belongs to the direct records and ends up in
// c.Where(0), the second to the sheets and c.Where(1). Swapping a pair would put an alias into a
// select that reads it from another table. Each filter that applies also adds its words to d.
bool TfrmRel_Vacinacao::MontaSQL(std::string& sql, TCondicoesRel& c) {
  const std::optional<int64_t> paciente = CodigoFiltro(edPaciente), vacina = CodigoFiltro(edVacina),
                               campanha = CodigoFiltro(edCampanha), de = CodigoFiltro(edIdadeDe),
                               ate = CodigoFiltro(edIdadeAte);
  // With nothing selected the index is -1, which would read outside sufixo; it is treated as
  // years. sufixo, the items of cbCalcIdade and IdadeVacinacao must agree on the order.
  const int unidadeIdade = cbCalcIdade.ItemIndex() < 0 ? 0 : cbCalcIdade.ItemIndex();
  const char* const sufixo[] = {" anos", " meses", " dias"};
  std::string d;
  periodo_.Aplica(c, {"V.DATA", "F.DATA"});
  d = "Período: " + DateToStr(periodo_.Inicio()) + " até " + DateToStr(periodo_.Fim());
  if (!escopo_.Consolidado()) d = ConcatenaBarra(d, "Somente aplicadas na Unidade Atual");
  escopo_.Aplica(c, {"V.CD_UNIDADE", "F.CD_UNIDADE"});
  // The professional's code is compared as text, so blank text, not a failed number conversion,
  // means no filter.
  if (const std::string m = Trim(edMedico.Text()); !m.empty()) {
    c.Igual({"V.CD_MEDICO", "F.CD_MEDICO"}, Variant(m));
    d = ConcatenaBarra(d, "Profissional: " + m + "-" + deMedico.Text());
  }
  if (paciente) {
    c.Igual({"V.NMATRICULA", "F.NMATRICULA"}, Variant(*paciente));
    d = ConcatenaBarra(d, "Paciente: " + std::to_string(*paciente) + "-" + dePaciente.Text());
  }
  // The filter uses the chosen unit, while the IDADE column of both selects stays in whole years.
  // Both limits are inclusive: 12 to 24 in months keeps ages 12 and 24.
  const std::string idade1 = IdadeVacinacao(unidadeIdade, "V.DATA"), idade2 = IdadeVacinacao(unidadeIdade, "F.DATA");
  if (de) {
    c.MaiorIgual({idade1, idade2}, Variant(*de));
    d = ConcatenaBarra(d, "Idade maior ou igual à: " + std::to_string(*de) + sufixo[unidadeIdade]);
  }
  if (ate) {
    c.MenorIgual({idade1, idade2}, Variant(*ate));
    d = ConcatenaBarra(d, "Idade menor ou igual à: " + std::to_string(*ate) + sufixo[unidadeIdade]);
  }
  FiltroTerritorioRel(c, d, edSegmento, edArea, edMicroarea);
  if (vacina) {
    // One column name is enough because V.CD_VACINA exists in both selects, although V is the
    // vaccination in the first and the vaccine register in the second.
    c.Igual({"V.CD_VACINA"}, Variant(*vacina));
    d = ConcatenaBarra(d, "Vacina: " + std::to_string(*vacina) + "-" + deVacina.Text());
  }
  // Position 0 is "Todas" and adds no condition. The code compared is the object stored with the
  // item, not its label.
  if (vacina && cbDose.Visible() && cbDose.ItemIndex() > 0) {
    c.Igual({"V.DOSE", "VD.DOSE"}, Variant(cbDose.ItemObject(cbDose.ItemIndex())));
    d = ConcatenaBarra(d, "Dose: " + cbDose.Text());
  }
  FiltroTextoRel(c, d, {"V.LOTE", "FV.DE_LOTE"}, edLote, "Lote: ");
  std::string campanha1, campanha2;
  if (campanha) {
    // Sheets record no campaign: a campaign lists direct records only.
    c.Valor("CAMPANHA", Variant(*campanha));
    campanha1 = " AND (V.CD_CAMPANHA = :CAMPANHA)";
    // The sheets select remains in the statement with a condition meant to match nothing, so the
    // UNION keeps its shape with or without a campaign.
    campanha2 = " AND (F.NFICHA = -1)";
    d = ConcatenaBarra(d, "Campanha: " + std::to_string(*campanha) + "-" + deCampanha.Text());
  }
  descricao_ = d;
  // The texts beginning with AND can follow Where(0) and Where(1) because the period has been
  // applied to both. NFICHA IS NULL leaves out direct records that belong to a sheet; those come
  // from the second select and would otherwise be listed twice.
  sql = SelectAplicacoes() + c.Where(0) + " AND (V.FLG_OK = 'S') AND (V.NFICHA IS NULL)" + campanha1 + " UNION " +
        SelectVacinasFicha() + c.Where(1) + campanha2;
  return true;
}

void TfrmRel_Vacinacao::Legendas(TReport& rep) {
  // The two layouts name their filter label differently. A template without the label is left as
  // it is.
  const char* label = ModeloAtual() == 1 ? "ppFiltroSintetico" : "ppFiltroAnalitico";
  if (report::Item* i = rep.GetTemplate().FindItem(label)) i->text = descricao_;
}

}  // namespace vel
