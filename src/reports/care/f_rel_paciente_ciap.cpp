/*
 * Lists the attendance sheets of a period that carry a CIAP reason, using one SQL statement
 * assembled from the form's filters. The constant tables describe the filter boxes, their place on
 * screen and the sort orders; the constructor ties them to the controls and hands the period, unit
 * and professional helpers to the base form by address. MontaSQL turns the filled boxes into
 * conditions and closes the statement with the chosen order. The age is computed by a report hook,
 * and Legendas writes the period into the title.
 */
#include "reports/care/f_rel_paciente_ciap.h"

#include <optional>

#include "data/u_funcoes_data.h"
#include "data/utf8.h"
#include "platform/report/hooks.h"
#include "platform/text/format.h"
#include "platform/ui/layout.h"
#include "platform/ui/session.h"

#include "rel_paciente_ciap_template.h"

namespace vel {

TfrmRel_Paciente_CIAP& frmRel_Paciente_CIAP() { return SessionInstance<TfrmRel_Paciente_CIAP>(); }

namespace {

constexpr TModeloRel kModelosPacienteCiap[] = {
    {"", "repRel", "VEL_RPACCIAP", "rpt_rel_doencas", "Relação de Diagnóstico de Morbidade por Paciente"}};

// Position matters here: the constructor builds prof_ from entry 1, so the professional's filter
// has to stay second. The last name in the plain entries is the next control in line, which chains
// the boxes from the reason down to btnImprimir.
constexpr TFiltroCodigo kCodigosPacienteCiap[] = {
    ComAusente({"dbeCD_SIA_S", "lblCD_SIA_S", "btnPesquisa_CIAP", TPesquisaCodigo::Simples, "CIAP", "CADCIAP", "CD_SIA",
                "DE_CIAP", "", "edProfissional"},
               TCodigoAusente::Mantem, "CIAP não encontrado!"),
    FiltroProfissional("edProfissional", "deProfissional", "btnPesquisa_Profissional", "edEspec"),
    FiltroEspecialidade("edEspec", "deNome", "btnPesquisa_Especialidade", "edTipoAtend"),
    ComAusente(FiltroTipoAtendimento("edTipoAtend", "deTipoAtend", "btnPesquisa_TipoAtendimento", "edIdadeDe"),
               TCodigoAusente::Pergunta, "Código do tipo de atendimento não encontrado\rDeseja consultar ?", "edEspec"),
    FiltroBairro("edBairro", "deBairro", "btnPesquisa_Bairro", "btnImprimir")};

// The numbers are the code widths in digits: two for the segment, four for the area and two for
// the micro-area.
constexpr TFiltroTerritorio kTerritorioPacienteCiap[] = {{"edSegmento", 2}, {"edArea", 4}, {"edMicroArea", 2}};

// Bounds are left, top, width and height. The code rows stand 56 pixels apart (44, 100, 156,
// 212...), and a search button sits 26 below the top of its row, as 44 + 26 = 70 for the CIAP one,
// so a row that moves has to take its button along.
constexpr TLayoutRow kLayout[] = {
    {.Name = "lbPeriodo", .Parent = "UniPanel2", .Bounds = {12, 14, 60, 17}},
    {.Name = "edData1", .Parent = "UniPanel2", .Bounds = {80, 10, 120, 24}},
    {.Name = "lbA", .Parent = "UniPanel2", .Bounds = {206, 14, 14, 17}},
    {.Name = "edData2", .Parent = "UniPanel2", .Bounds = {222, 10, 120, 24}},
    {.Name = "dbeCD_SIA_S", .Parent = "UniPanel2", .Bounds = {12, 44, 90, 52}},
    {.Name = "btnPesquisa_CIAP", .Parent = "UniPanel2", .Bounds = {104, 70, 26, 26}},
    {.Name = "lblCD_SIA_S", .Parent = "UniPanel2", .Bounds = {134, 44, 330, 52}},
    {.Name = "edProfissional", .Parent = "UniPanel2", .Bounds = {12, 100, 90, 52}},
    {.Name = "btnPesquisa_Profissional", .Parent = "UniPanel2", .Bounds = {104, 126, 26, 26}},
    {.Name = "deProfissional", .Parent = "UniPanel2", .Bounds = {134, 100, 330, 52}},
    {.Name = "edEspec", .Parent = "UniPanel2", .Bounds = {12, 156, 90, 52}},
    {.Name = "btnPesquisa_Especialidade", .Parent = "UniPanel2", .Bounds = {104, 182, 26, 26}},
    {.Name = "deNome", .Parent = "UniPanel2", .Bounds = {134, 156, 330, 52}},
    {.Name = "edTipoAtend", .Parent = "UniPanel2", .Bounds = {12, 212, 90, 52}},
    {.Name = "btnPesquisa_TipoAtendimento", .Parent = "UniPanel2", .Bounds = {104, 238, 26, 26}},
    {.Name = "deTipoAtend", .Parent = "UniPanel2", .Bounds = {134, 212, 330, 52}},
    {.Name = "edIdadeDe", .Parent = "UniPanel2", .Bounds = {12, 268, 70, 52}},
    {.Name = "edIdadeAte", .Parent = "UniPanel2", .Bounds = {88, 268, 70, 52}},
    {.Name = "edSegmento", .Parent = "UniPanel2", .Bounds = {180, 268, 50, 52}},
    {.Name = "edArea", .Parent = "UniPanel2", .Bounds = {234, 268, 60, 52}},
    {.Name = "edMicroArea", .Parent = "UniPanel2", .Bounds = {298, 268, 50, 52}},
    {.Name = "edBairro", .Parent = "UniPanel2", .Bounds = {12, 324, 90, 52}},
    {.Name = "btnPesquisa_Bairro", .Parent = "UniPanel2", .Bounds = {104, 350, 26, 26}},
    {.Name = "deBairro", .Parent = "UniPanel2", .Bounds = {134, 324, 330, 52}},
    {.Name = "lbUnidade", .Parent = "UniPanel2", .Bounds = {12, 384, 200, 17}},
    {.Name = "cbUnidade", .Parent = "UniPanel2", .Bounds = {12, 402, 200, 24}},
    {.Name = "lbOrdem", .Parent = "UniPanel2", .Bounds = {230, 384, 200, 17}},
    {.Name = "cbOrdem", .Parent = "UniPanel2", .Bounds = {230, 402, 234, 24}},
};

// Age at the sheet's date as days divided by 365, which ignores leap days. Born on 1 January 2000
// and seen on 28 December 2019, a patient has 7301 days, and 7301 / 365 gives 20, while the
// calendar age is still 19. The IDADE column of the select repeats this expression, so both have
// to change together.
constexpr char kIdadeCiapSQL[] = "CAST((F.DATA - CAST(P.DATANASCIMENTO AS DATE))/365 AS INTEGER)";

// The inner join with CADCIAP is what drops the sheets without a reason; the left joins keep a
// sheet whose neighbourhood, professional or unit record is missing. CADSOCIAL_CADUNI is matched
// on patient and unit together, since the patient alone would repeat the sheet for each unit where
// that patient has a row. The text stops before WHERE, which MontaSQL appends.
constexpr char kSelectPacienteCiap[] =
    "SELECT F.CD_UNIDADE, F.NFICHA, F.NMATRICULA, P.NOME, P.DATANASCIMENTO, F.DATA, F.HORA, M.NOME AS MEDICO, "
    "F.PRESSAO1, F.PRESSAO2, F.PESO, F.CINTURA, F.ESTATURA, F.GLICEMIA_CAPILAR, F.GLICEMIA_TIPO, F.IMC, "
    "F.TEMPERATURA, F.SATURACAO, F.BPM, F.RPM, F.CD_CIAP_S, CP.CD_SIA, CP.DE_CIAP, "
    "CAST((F.DATA - CAST(P.DATANASCIMENTO AS DATE))/365 AS INTEGER) AS IDADE, P.ENDERECO, P.NUMERO, P.CD_BAIRRO, "
    "P.SEGMENTO, P.AREA, P.MICROAREA, P.FAMILIA, P.USOMUN, P.FONE AS FONE_RESIDENCIAL, P.FONE2 AS FONE_COMERCIAL, "
    "P.CELULAR AS FONE_CELULAR, P.CPF, P.NCARTAO AS CNS, B.DESCRICAO AS BAIRRO, CC.USOMUN AS PRONTUARIO_FISICO "
    "FROM FICHAATENDIMENTO F "
    "INNER JOIN CADSOCIAL P ON P.NMATRICULA = F.NMATRICULA "
    "LEFT JOIN CADSOCIAL_CADUNI CC ON CC.NMATRICULA = F.NMATRICULA AND CC.CD_UNIDADE = F.CD_UNIDADE "
    "LEFT JOIN REGIAO B ON B.CD_BAIRRO = P.CD_BAIRRO "
    "LEFT JOIN CADMEDICO M ON M.CD_MEDICO = F.CD_MEDICO "
    "INNER JOIN CADCIAP CP ON CP.CD_CIAP = F.CD_CIAP_S";

// Same positions as the items of cbOrdem. All three begin with the reason's code and description,
// because the report groups by reason and rows sorted otherwise would break a group into pieces.
constexpr const char* kOrdensCiap[] = {
    " ORDER BY CP.CD_SIA, CP.DE_CIAP, P.NOME, F.NMATRICULA, F.DATA ",
    " ORDER BY CP.CD_SIA, CP.DE_CIAP, F.DATA, F.NMATRICULA, P.NOME ",
    " ORDER BY CP.CD_SIA, CP.DE_CIAP, B.DESCRICAO, P.CD_BAIRRO, P.NOME, F.NMATRICULA, F.DATA"};

}  // namespace

TfrmRel_Paciente_CIAP::TfrmRel_Paciente_CIAP(TComponent* owner)
    : TfrmRel_Base(owner, "frmRel_Paciente_CIAP", ".: Diagnóstico de Pacientes por Motivo/Queixa"),
      periodo_(edData1, edData2, {.Vazio = "Informe a data inicial!", .VazioFinal = "Informe a data final!", .Icone = 0}),
      escopo_(cbUnidade, {"Todas", "Somente a Atual"}, 1),
      prof_(*this, kCodigosPacienteCiap[1]) {
  SetBounds(0, 0, 500, 520);
  ApplyLayout(*this, kLayout);
  dbeCD_SIA_S.SetFieldLabel("Motivo/Queixa (CIAP) ");
  edProfissional.SetFieldLabel("Profissional");
  edEspec.SetFieldLabel("Especialidade");
  edTipoAtend.SetFieldLabel("Tipo de Atendimento");
  edIdadeDe.SetFieldLabel("Idade de");
  edIdadeAte.SetFieldLabel("até");
  edSegmento.SetFieldLabel("Segto./Area/Microárea");
  edArea.SetFieldLabel(" ");
  edMicroArea.SetFieldLabel(" ");
  edBairro.SetFieldLabel("Bairro");
  for (TEdit* d : {&lblCD_SIA_S, &deProfissional, &deNome, &deTipoAtend, &deBairro}) d->SetFieldLabel(" ");
  // This concerns typing in the box; MontaSQL raises the text to capitals again by itself, so the
  // filter does not depend on it.
  dbeCD_SIA_S.SetCharCase(ecUpperCase);
  LigaFiltrosCodigo(*this, kCodigosPacienteCiap);
  LigaFiltrosTerritorio(*this, kTerritorioPacienteCiap);
  cbOrdem.SetStyle(csDropDownList);
  cbOrdem.SetItems({"Paciente e Data", "Data e Paciente", "Bairro, Paciente e Data"});
  cbOrdem.SetItemIndex(0);
  // The base receives addresses of members, not copies, so the helpers have to live as long as the
  // form does.
  Periodo = &periodo_;
  Escopo = &escopo_;
  ProfUsuario = &prof_;
  LayoutComDados = true;
  PreparaRelatorio(repRel, rel_paciente_ciap_template());
  // The printed age counts calendar years; the statement's (days / 365) only filters.
  repRel.OnCalc("varIdade", [](report::HookContext& h) {
    // Both dates are needed: with either one null the age stays null instead of being computed
    // from an empty date. CalculaIdade takes the sheet's date first and the birth date second.
    const Variant n = h.Field("DATANASCIMENTO"), d = h.Field("DATA");
    if (n.IsNull() || d.IsNull()) h.Value = Variant::Null();
    else h.Value = Variant(CalculaIdade(DateToStr(d.AsDateTime()), DateToStr(n.AsDateTime())));
  });
}

TfrmRel_Paciente_CIAP::~TfrmRel_Paciente_CIAP() = default;

std::span<const TModeloRel> TfrmRel_Paciente_CIAP::Modelos() const { return kModelosPacienteCiap; }

// An empty box adds no condition, so a form with just the period filled lists the sheets of that
// period within the chosen unit scope. The territory boxes are independent of each other: area
// 0001 with no segment matches area 0001 of whatever segment. The conditions have to be complete
// before c.Where() is read at the end.
bool TfrmRel_Paciente_CIAP::MontaSQL(std::string& sql, TCondicoesRel& c) {
  const std::optional<int> de = IdadeFiltro(edIdadeDe), ate = IdadeFiltro(edIdadeAte);
  periodo_.Aplica(c, {"F.DATA"});
  escopo_.Aplica(c, {"F.CD_UNIDADE"});
  // The user types the CD_SIA code, while the sheet stores the CD_CIAP key; the comparison
  // therefore goes to the joined CADCIAP row.
  if (const std::string s = Utf8Upper(Trim(dbeCD_SIA_S.Text())); !s.empty()) c.Igual({"CP.CD_SIA"}, Variant(s));
  if (const std::string t = Trim(edTipoAtend.Text()); !t.empty()) c.Igual({"F.CD_TIPO_ATEND"}, Variant(t));
  if (const std::string s = Trim(edSegmento.Text()); !s.empty()) c.Igual({"P.SEGMENTO"}, Variant(s));
  if (const std::string a = Trim(edArea.Text()); !a.empty()) c.Igual({"P.AREA"}, Variant(a));
  if (const std::string m = Trim(edMicroArea.Text()); !m.empty()) c.Igual({"P.MICROAREA"}, Variant(m));
  if (const std::string b = Trim(edBairro.Text()); !b.empty()) c.Igual({"P.CD_BAIRRO"}, Variant(b));
  // The professional's code is a text ("0000001"): a number would never match it.
  if (const std::string m = Trim(edProfissional.Text()); !m.empty()) c.Igual({"F.CD_MEDICO"}, Variant(m));
  if (const std::string e = Trim(edEspec.Text()); !e.empty()) c.Igual({"F.CD_ESPEC"}, Variant(e));
  // Either bound works alone, so 60 in "from" with "to" empty takes patients of 60 and over. A
  // patient without a birth date has a null age, which satisfies no comparison, and leaves the
  // list as soon as one bound is set.
  if (de) c.MaiorIgual({kIdadeCiapSQL}, Variant(*de));
  if (ate) c.MenorIgual({kIdadeCiapSQL}, Variant(*ate));
  // With nothing selected the index is -1, and an index outside 0 to 2 falls back to the first
  // order. The 3 is the length of kOrdensCiap and has to grow with it.
  const int ordem = cbOrdem.ItemIndex();
  sql = kSelectPacienteCiap + c.Where() + kOrdensCiap[ordem >= 0 && ordem < 3 ? ordem : 0];
  return true;
}

// The title is found by its item name in the template; a layout without ppTitulo is left as it is.
void TfrmRel_Paciente_CIAP::Legendas(TReport& rep) {
  if (report::Item* i = rep.GetTemplate().FindItem("ppTitulo"))
    i->text = "Diagnóstico de Morbidade por Paciente - Período: " + DateToStr(periodo_.Inicio()) + " à " +
              DateToStr(periodo_.Fim());
}

}  // namespace vel
