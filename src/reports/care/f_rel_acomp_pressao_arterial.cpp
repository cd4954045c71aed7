/*
 * Lists the encounter sheets of a period with their measurements, ordered by patient name and
 * date. The constructor lays out the filters, connects them to their searches and gives the base
 * form the period and unit helpers, while AoMostrar resets the check boxes at each showing.
 * MontaSQL reads the typed numbers first, then adds conditions for the filters in use to a fixed
 * select. An OnCalc handler works out the age from the fields of the current row, and Legendas
 * puts the period in the heading.
 */
#include "reports/care/f_rel_acomp_pressao_arterial.h"

#include <optional>

#include "data/u_funcoes_data.h"
#include "platform/core/errors.h"
#include "platform/report/hooks.h"
#include "platform/text/format.h"
#include "platform/ui/layout.h"
#include "platform/ui/session.h"
#include "platform/ui/types.h"

#include "rel_acomp_pressao_arterial_template.h"

namespace vel {

TfrmRel_Acomp_Pressao& frmRel_Acomp_Pressao() { return SessionInstance<TfrmRel_Acomp_Pressao>(); }

namespace {

constexpr TModeloRel kModelosPressao[] = {
    {"", "repRel", "VEL_RACOPREART", "rpt_rel_acomp_pressao_arterial", "Relação de Acompanhamento Antropométrico"}};

// After the patient search the focus goes on to the territory.
constexpr TFiltroCodigo PacientePressao() {
  // Takes the shared patient filter and changes only where the focus goes; being constexpr, the
  // result can sit in the constant table below.
  TFiltroCodigo f = FiltroPaciente("edPaciente", "dePaciente", "btnBusca_Paciente");
  f.Proximo = "edSegmento";
  return f;
}
constexpr TFiltroCodigo kCodigosPressao[] = {PacientePressao()};

constexpr TFiltroTerritorio kTerritorioPressao[] = {
    {"edSegmento", 2, "Código inválido!"}, {"edArea", 4, "Código inválido!"}, {"edMicroarea", 2, "Código inválido!"}};

// The check boxes have gbFiltro as parent and their bounds count from its corner: cbPressao ends
// at 230 + 210 = 440, inside the group's width of 452.
constexpr TLayoutRow kLayout[] = {
    {.Name = "lbPeriodo", .Parent = "UniPanel2", .Bounds = {12, 14, 110, 17}},
    {.Name = "edData1", .Parent = "UniPanel2", .Bounds = {126, 10, 120, 24}},
    {.Name = "lbA", .Parent = "UniPanel2", .Bounds = {252, 14, 14, 17}},
    {.Name = "edData2", .Parent = "UniPanel2", .Bounds = {268, 10, 120, 24}},
    {.Name = "edPaciente", .Parent = "UniPanel2", .Bounds = {12, 44, 90, 52}},
    {.Name = "btnBusca_Paciente", .Parent = "UniPanel2", .Bounds = {104, 70, 26, 26}},
    {.Name = "dePaciente", .Parent = "UniPanel2", .Bounds = {134, 44, 330, 52}},
    {.Name = "edSegmento", .Parent = "UniPanel2", .Bounds = {12, 100, 50, 52}},
    {.Name = "edArea", .Parent = "UniPanel2", .Bounds = {66, 100, 60, 52}},
    {.Name = "edMicroarea", .Parent = "UniPanel2", .Bounds = {130, 100, 50, 52}},
    {.Name = "edIDADE_DE", .Parent = "UniPanel2", .Bounds = {200, 100, 60, 52}},
    {.Name = "edIDADE_ATE", .Parent = "UniPanel2", .Bounds = {264, 100, 60, 52}},
    {.Name = "lbSexo", .Parent = "UniPanel2", .Bounds = {334, 100, 120, 17}},
    {.Name = "cbSEXO", .Parent = "UniPanel2", .Bounds = {334, 124, 130, 24}},
    {.Name = "lbUnidade", .Parent = "UniPanel2", .Bounds = {12, 160, 200, 17}},
    {.Name = "cbUnidade", .Parent = "UniPanel2", .Bounds = {12, 178, 200, 24}},
    {.Name = "gbFiltro", .Parent = "UniPanel2", .Bounds = {12, 212, 452, 100}},
    {.Name = "cbPeso", .Parent = "gbFiltro", .Bounds = {10, 22, 100, 20}},
    {.Name = "cbAltura", .Parent = "gbFiltro", .Bounds = {120, 22, 100, 20}},
    {.Name = "cbPressao", .Parent = "gbFiltro", .Bounds = {230, 22, 210, 20}},
    {.Name = "cbHemoglobina", .Parent = "gbFiltro", .Bounds = {10, 46, 210, 20}},
    {.Name = "cbDIABETICO", .Parent = "gbFiltro", .Bounds = {230, 46, 210, 20}},
    {.Name = "cbINSULINA", .Parent = "gbFiltro", .Bounds = {10, 70, 210, 20}},
    {.Name = "cbHIPERTENSO", .Parent = "gbFiltro", .Bounds = {230, 70, 100, 20}},
    {.Name = "cbBOLSA", .Parent = "gbFiltro", .Bounds = {334, 70, 110, 20}},
};

// The columns beyond the built-in layout's are there for stored layouts.
constexpr char kSelectPressao[] =
    "SELECT F.CD_UNIDADE, U.NOMEFANTASIA, F.DATA, F.HORA, F.NMATRICULA, P.NOME, P.DATANASCIMENTO, F.CD_MEDICO, "
    "M.NOME AS MEDICO, M.TIPCODIGO AS MEDICO_CONSELHO, M.NUMEROCR AS MEDICO_NUMERO_CR, "
    "E.ESPECIFICACAO AS MEDICO_ESPEC, MT.NOME AS MEDICO_TRIAGEM, MT.TIPCODIGO AS MEDICO_CONSELHO_TRIAGEM, "
    "MT.NUMEROCR AS MEDICO_NUMERO_CR_TRIAGEM, ET.ESPECIFICACAO AS MEDICO_ESPEC_TRIAGEM, F.PRESSAO1, F.PRESSAO2, "
    "F.PESO, F.CINTURA, F.ESTATURA, P.SEGMENTO, P.AREA, P.MICROAREA, P.FAMILIA, P.NCARTAO, P.RG, P.UFRG, "
    "P.DTEMRG, P.CPF, CAST(MN.MUNICIPIO||'-'||MN.UF AS VARCHAR(50)) AS NATURALIDADE_UF, F.GLICEMIA_CAPILAR, "
    "F.GLICEMIA_TIPO, F.IMC, F.TEMPERATURA, F.SATURACAO, F.BPM, F.RPM, F.PER_ENCEFALICO, F.PER_TORAXICO, "
    "F.DOR_10, F.ALERGIA, F.CD_GESTACAO, F.IDADE_GESTACIONAL, F.ALT_UTERINA, F.BPM_FETO, F.APRESENTACAO, "
    "F.EDEMA, F.MAMAS, F.SANG_VAGINAL, F.CONT_UTERINA, F.PERD_LIQUIDO, F.HEMOGLOBINA_GLIC, "
    "G.DT_ULTIMA_MENSTRUACAO, G.DT_PRIMEIRA_CONSULTA, G.DT_INTERRUPCAO, G.DT_PREV_PARTO, G.QTD_GESTACOES, "
    "G.QTD_ABORTOS, G.QTD_PARTOS, G.QTD_CESAREAS, G.QTD_NORMAIS, "
    // IMC is numeric: a sheet without one is NULL, never an empty text.
    "CASE WHEN F.IMC IS NULL THEN '' WHEN F.IMC < 18.5 THEN 'ABAIXO DO PESO' WHEN F.IMC < 25 THEN 'PESO IDEAL' "
    "WHEN F.IMC < 30 THEN 'SOBREPESO' WHEN F.IMC < 35 THEN 'OBESIDADE I' WHEN F.IMC < 40 THEN 'OBESIDADE II' "
    "WHEN F.IMC >= 40 THEN 'OBESIDADE III' END AS IMC_RESULTADO "
    "FROM FICHAATENDIMENTO F "
    "LEFT JOIN CADUNI U ON U.CD_UNIDADE = F.CD_UNIDADE "
    "LEFT JOIN CADSOCIAL P ON P.NMATRICULA = F.NMATRICULA "
    "LEFT JOIN CADMUN MN ON MN.CD_MUNICIPIO = P.MUNNASCTO "
    "LEFT JOIN SPN_GESTACAO G ON G.CD_GESTACAO = F.CD_GESTACAO "
    "LEFT JOIN CADMEDICO M ON M.CD_MEDICO = F.CD_MEDICO "
    "LEFT JOIN ESPECIALIDADES E ON E.CD_ESPEC = F.CD_ESPEC "
    "LEFT JOIN CADMEDICO MT ON MT.CD_MEDICO = F.CD_MEDICO_TRIAGEM "
    "LEFT JOIN ESPECIALIDADES ET ON ET.CD_ESPEC = F.CD_ESPEC_TRIAGEM";

}  // namespace

// escopo_ gets the two choices of cbUnidade and starts at index 1, Somente Atual. periodo_ gets
// the two date edits and the messages for a missing start or end.
TfrmRel_Acomp_Pressao::TfrmRel_Acomp_Pressao(TComponent* owner)
    : TfrmRel_Base(owner, "frmRel_Acomp_Pressao", ".: Acompanhamento Antropométrico"),
      periodo_(edData1, edData2, {.Vazio = "Informe a data inicial!", .VazioFinal = "Informe a data final!", .Icone = 0}),
      escopo_(cbUnidade, {"Todas", "Somente Atual"}, 1) {
  SetBounds(0, 0, 500, 420);
  ApplyLayout(*this, kLayout);
  edPaciente.SetFieldLabel("Paciente");
  dePaciente.SetFieldLabel(" ");
  edSegmento.SetFieldLabel("Segmento/Área/Microárea");
  edArea.SetFieldLabel(" ");
  edMicroarea.SetFieldLabel(" ");
  edIDADE_DE.SetFieldLabel("Idade (entre) e Sexo");
  edIDADE_ATE.SetFieldLabel(" ");
  LigaFiltrosCodigo(*this, kCodigosPressao);
  LigaFiltrosTerritorio(*this, kTerritorioPressao);
  // F3 in the record number opens the patient search.
  PesquisaComF3(edPaciente, btnBusca_Paciente);
  cbSEXO.SetStyle(csDropDownList);
  cbSEXO.SetItems({"Ambos", "Masculino", "Feminino"});
  // Item 0, Ambos, is the one for which MontaSQL adds no condition.
  cbSEXO.SetItemIndex(0);
  Periodo = &periodo_;
  Escopo = &escopo_;
  LayoutComDados = true;
  PreparaRelatorio(repRel, rel_acomp_pressao_arterial_template());
  // The age in whole years at the sheet's date.
  repRel.OnCalc("ppVariable1", [](report::HookContext& h) {
    // Both dates come from the row being printed, so one patient can show different ages on
    // successive sheets. The sheet's date goes first and the birth date second; if either is null
    // the age stays null instead of being counted from an empty date.
    const Variant n = h.Field("DATANASCIMENTO"), d = h.Field("DATA");
    if (n.IsNull() || d.IsNull()) h.Value = Variant::Null();
    else h.Value = Variant(CalculaIdade(DateToStr(d.AsDateTime()), DateToStr(n.AsDateTime())));
  });
}

TfrmRel_Acomp_Pressao::~TfrmRel_Acomp_Pressao() = default;

std::span<const TModeloRel> TfrmRel_Acomp_Pressao::Modelos() const { return kModelosPressao; }

// Runs at each showing, so ticks from an earlier use do not narrow the new report. Only the
// pressure box comes back ticked; the sex, unit and text filters are not touched here.
void TfrmRel_Acomp_Pressao::AoMostrar() {
  for (TCheckBox* b : {&cbPeso, &cbAltura, &cbHemoglobina, &cbDIABETICO, &cbINSULINA, &cbHIPERTENSO, &cbBOLSA})
    b->SetChecked(false);
  cbPressao.SetChecked(true);
  edData1.SetFocus();
}

bool TfrmRel_Acomp_Pressao::MontaSQL(std::string& sql, TCondicoesRel& c) {
  // The record number and the two ages are read before the first condition goes into c; a result
  // without a value means that filter is off.
  const std::optional<int64_t> paciente = InteiroFiltro(edPaciente, "Prontuário", 1);
  const std::optional<int> de = IdadeFiltro(edIDADE_DE), ate = IdadeFiltro(edIDADE_ATE);
  periodo_.Aplica(c, {"F.DATA"});
  // A sheet with an absence reason stands for a missed visit and has no place among the
  // measurements.
  c.Texto("F.CD_MOTIVO_FALTA IS NULL");
  if (paciente) c.Igual({"F.NMATRICULA"}, Variant(*paciente));
  if (const std::string s = Trim(edSegmento.Text()); !s.empty()) c.Igual({"P.SEGMENTO"}, Variant(s));
  if (const std::string a = Trim(edArea.Text()); !a.empty()) c.Igual({"P.AREA"}, Variant(a));
  if (const std::string m = Trim(edMicroarea.Text()); !m.empty()) c.Igual({"P.MICROAREA"}, Variant(m));
  // Index 0 matches neither test, which leaves both sexes and also patients whose sex is not
  // filled in.
  if (cbSEXO.ItemIndex() == 1) c.Texto("P.SEXO = 'M'");
  if (cbSEXO.ItemIndex() == 2) c.Texto("P.SEXO = 'F'");
  // F.IDADE is the age stored on the sheet, not the one calculated for printing. Both ends count:
  // 10 and 12 give 10, 11 and 12. A sheet with a null age drops out as soon as one end is given.
  if (de) c.MaiorIgual({"F.IDADE"}, Variant(*de));
  if (ate) c.MenorIgual({"F.IDADE"}, Variant(*ate));
  escopo_.Aplica(c, {"F.CD_UNIDADE"});
  // Only the first pressure value is tested, so a sheet lacking PRESSAO2 still appears.
  if (cbPressao.Checked()) c.Texto("F.PRESSAO1 IS NOT NULL");
  if (cbPeso.Checked()) c.Texto("F.PESO IS NOT NULL");
  if (cbAltura.Checked()) c.Texto("F.ESTATURA IS NOT NULL");
  if (cbHemoglobina.Checked()) c.Texto("F.HEMOGLOBINA_GLIC IS NOT NULL");
  // From here on the conditions look at the patient's register rather than at the sheet. The flag
  // letter differs: 'T' for the first three, 'S' for BOLSAALIM.
  if (cbDIABETICO.Checked()) c.Texto("P.DIABETICO = 'T'");
  if (cbINSULINA.Checked()) c.Texto("P.INSULINA = 'T'");
  if (cbHIPERTENSO.Checked()) c.Texto("P.HIPERTENSO = 'T'");
  if (cbBOLSA.Checked()) c.Texto("P.BOLSAALIM = 'S'");
  // The select grades F.IMC in rising steps where the first match wins: 27.3 is past 18.5 and 25
  // and stops below 30 as SOBREPESO, and exactly 25 is already SOBREPESO.
  sql = kSelectPressao + c.Where() + " ORDER BY P.NOME, F.DATA ";
  return true;
}

void TfrmRel_Acomp_Pressao::Legendas(TReport& rep) {
  // Nothing is written when the template has no ppLabel13.
  if (report::Item* i = rep.GetTemplate().FindItem("ppLabel13"))
    i->text = "Ficha de Acompanhamento de Pressão Arterial por Paciente - Período: " + DateToStr(periodo_.Inicio()) + " à " +
              DateToStr(periodo_.Fim());
}

}  // namespace vel
