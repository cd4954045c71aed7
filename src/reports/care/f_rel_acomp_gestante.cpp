/*
 * Builds the SQL, the filter screen and the title of a report on pregnancy consultations. The
 * constructor places the controls, wires the code and territory filters to them by name and hands
 * the period, unit and professional helpers to the base form through pointers. MontaSQL turns the
 * filled controls into conditions on a fixed select and appends the chosen order, and Legendas
 * writes the period into the template's title. The delivery type takes part only while its combo
 * is visible, which cbTipo_ConsultaClick decides.
 */
#include "reports/care/f_rel_acomp_gestante.h"

#include "data/u_funcoes_data.h"
#include "data/utf8.h"
#include "platform/text/format.h"
#include "platform/ui/layout.h"
#include "platform/ui/session.h"
#include "platform/ui/types.h"

#include "rel_acomp_gestante_template.h"

namespace vel {

TfrmRel_Acomp_Gestante& frmRel_Acomp_Gestante() { return SessionInstance<TfrmRel_Acomp_Gestante>(); }

namespace {

constexpr TModeloRel kModelosGestante[] = {
    {"", "repRel", "VEL_RACOGESTANTE", "rpt_rel_acomp_sisprenatal", "Relação de Acompanhamento de Gestantes"}};

// The professional has to stay in first place, as the constructor passes element 0 to prof_. The
// strings are control names from the header.
constexpr TFiltroCodigo kCodigosGestante[] = {
    FiltroProfissional("edCD_MEDICO", "deMedico", "btnBusca_Profissional", "btnImprimir"),
    FiltroPaciente("edPaciente", "dePaciente", "btnBusca_Paciente")};

constexpr TFiltroTerritorio kTerritorioGestante[] = {
    {"edSegmento", 2, "Código inválido!"}, {"edArea", 4, "Código inválido!"}, {"edMicroarea", 2, "Código inválido!"}};

// The combos' values, in their items' order ("Todos" adds nothing).
constexpr const char* kTiposConsultaGestante[] = {"1", "3", "5"};
// Cesariano, for example, is item 3 of cbTipo_Parto and becomes '40'.
constexpr const char* kTiposPartoGestante[] = {"00", "20", "30", "40", "99"};
constexpr const char* kOrdensGestante[] = {" ORDER BY P.NOME, C.DATA ", " ORDER BY C.DATA, P.NOME ",
                                           " ORDER BY C.FLG_TIPO_CONSULTA, P.NOME, C.DATA ",
                                           " ORDER BY C.FLG_TIPO_CONSULTA, C.DATA, P.NOME "};
// Index of Parto among the items of cbTipo_Consulta; reordering those items means changing this
// too.
constexpr int kPartoGestante = 1;

// Bounds are left, top, width and height: edData1 runs from 80 to 200, just before lbA at 206. The
// delivery type sits between the other two combos, so its place stays blank while it is hidden.
constexpr TLayoutRow kLayout[] = {
    {.Name = "lbPeriodo", .Parent = "UniPanel2", .Bounds = {12, 14, 60, 17}},
    {.Name = "edData1", .Parent = "UniPanel2", .Bounds = {80, 10, 120, 24}},
    {.Name = "lbA", .Parent = "UniPanel2", .Bounds = {206, 14, 14, 17}},
    {.Name = "edData2", .Parent = "UniPanel2", .Bounds = {222, 10, 120, 24}},
    {.Name = "edPaciente", .Parent = "UniPanel2", .Bounds = {12, 44, 90, 52}},
    {.Name = "btnBusca_Paciente", .Parent = "UniPanel2", .Bounds = {104, 70, 26, 26}},
    {.Name = "dePaciente", .Parent = "UniPanel2", .Bounds = {134, 44, 330, 52}},
    {.Name = "edSegmento", .Parent = "UniPanel2", .Bounds = {12, 100, 50, 52}},
    {.Name = "edArea", .Parent = "UniPanel2", .Bounds = {66, 100, 60, 52}},
    {.Name = "edMicroarea", .Parent = "UniPanel2", .Bounds = {130, 100, 50, 52}},
    {.Name = "cbUnidadeAtual", .Parent = "UniPanel2", .Bounds = {200, 126, 200, 20}},
    {.Name = "edCD_MEDICO", .Parent = "UniPanel2", .Bounds = {12, 156, 90, 52}},
    {.Name = "btnBusca_Profissional", .Parent = "UniPanel2", .Bounds = {104, 182, 26, 26}},
    {.Name = "deMedico", .Parent = "UniPanel2", .Bounds = {134, 156, 330, 52}},
    {.Name = "lbTipo_Consulta", .Parent = "UniPanel2", .Bounds = {12, 214, 140, 17}},
    {.Name = "cbTipo_Consulta", .Parent = "UniPanel2", .Bounds = {12, 232, 140, 24}},
    {.Name = "lbTipo_Parto", .Parent = "UniPanel2", .Bounds = {162, 214, 140, 17}},
    {.Name = "cbTipo_Parto", .Parent = "UniPanel2", .Bounds = {162, 232, 140, 24}},
    {.Name = "lbOrdem", .Parent = "UniPanel2", .Bounds = {312, 214, 150, 17}},
    {.Name = "cbOrdem", .Parent = "UniPanel2", .Bounds = {312, 232, 150, 24}},
};

// Left joins keep a consultation whose pregnancy, patient, professional or unit is not found, with
// nulls in those columns. TIPO reads PUERPERAL for whatever is neither '1' nor '3', a null
// included. The text stops after the last join, as MontaSQL adds the conditions and the order.
constexpr char kSelectGestante[] =
    "SELECT C.*, P.NOME, P.ENDERECO, P.NUMERO, P.CEP, B.DESCRICAO AS BAIRRO, M.NOME AS MEDICO, U.NOMEFANTASIA, "
    "CASE WHEN C.FLG_TIPO_CONSULTA = '1' THEN 'PRÉ-NATAL'      WHEN C.FLG_TIPO_CONSULTA = '3' THEN 'PARTO'      "
    "ELSE 'PUERPERAL' END AS TIPO "
    "FROM SPN_ACOMPANHAMENTO C "
    "LEFT JOIN SPN_GESTACAO G ON G.CD_GESTACAO = C.CD_GESTACAO "
    "LEFT JOIN CADSOCIAL P ON P.NMATRICULA = G.NMATRICULA "
    "LEFT JOIN CADMEDICO M ON M.CD_MEDICO = C.CD_MEDICO "
    "LEFT JOIN CADUNI U ON U.CD_UNIDADE = C.CD_UNIDADE "
    "LEFT JOIN REGIAO B ON B.CD_BAIRRO = P.CD_BAIRRO";

}  // namespace

TfrmRel_Acomp_Gestante::TfrmRel_Acomp_Gestante(TComponent* owner)
    : TfrmRel_Base(owner, "frmRel_Acomp_Gestante", ".: Acompanhamento de Gestantes (SisPreNatal)"),
      periodo_(edData1, edData2, {.Vazio = "Informe a data inicial!", .VazioFinal = "Informe a data final!", .Icone = 0}),
      prof_(*this, kCodigosGestante[0]) {
  SetBounds(0, 0, 490, 350);
  ApplyLayout(*this, kLayout);
  edPaciente.SetFieldLabel("Paciente");
  dePaciente.SetFieldLabel(" ");
  edSegmento.SetFieldLabel("Segmento/Area/Microárea");
  edArea.SetFieldLabel(" ");
  edMicroarea.SetFieldLabel(" ");
  edCD_MEDICO.SetFieldLabel("Profissional");
  deMedico.SetFieldLabel(" ");
  const auto combo = [](TComboBox& c, std::vector<std::string> itens, int i) {
    c.SetStyle(csDropDownList);
    c.SetItems(std::move(itens));
    c.SetItemIndex(i);
  };
  combo(cbTipo_Consulta, {"Pré-Natal", "Parto", "Puerperal", "Todos"}, 3);
  // -1 selects nothing, so choosing Parto alone lists deliveries of every type until one is
  // picked.
  combo(cbTipo_Parto, {"Não Informado", "Domiciliar", "Normal", "Cesariano", "Ignorado"}, -1);
  combo(cbOrdem, {"Paciente/Data", "Data/Paciente", "Tipo/Paciente", "Tipo/Data"}, 0);
  cbTipo_Consulta.OnChange = [this](TComponent&) { cbTipo_ConsultaClick(); };
  cbTipo_ConsultaClick();
  cbUnidadeAtual.SetChecked(true);
  LigaFiltrosCodigo(*this, kCodigosGestante);
  LigaFiltrosTerritorio(*this, kTerritorioGestante);
  // F3 in the record number opens the patient search.
  PesquisaComF3(edPaciente, btnBusca_Paciente);
  // The pointers lead to members of this form, which goes on owning them.
  Periodo = &periodo_;
  Escopo = &escopo_;
  ProfUsuario = &prof_;
  PreparaRelatorio(repRel, rel_acomp_gestante_template());
}

TfrmRel_Acomp_Gestante::~TfrmRel_Acomp_Gestante() = default;

std::span<const TModeloRel> TfrmRel_Acomp_Gestante::Modelos() const { return kModelosGestante; }

void TfrmRel_Acomp_Gestante::AoMostrar() { edData1.SetFocus(); }

void TfrmRel_Acomp_Gestante::cbTipo_ConsultaClick() {
  const bool parto = cbTipo_Consulta.ItemIndex() == kPartoGestante;
  cbTipo_Parto.SetVisible(parto);
  lbTipo_Parto.SetVisible(parto);
}

bool TfrmRel_Acomp_Gestante::MontaSQL(std::string& sql, TCondicoesRel& c) {
  const std::optional<int64_t> paciente = CodigoFiltro(edPaciente);
  periodo_.Aplica(c, {"C.DATA"});
  // The patient is matched through the pregnancy, so a consultation without one drops out once
  // this filter is set.
  if (paciente) c.Igual({"G.NMATRICULA"}, Variant(*paciente));
  if (const std::string s = Trim(edSegmento.Text()); !s.empty()) c.Igual({"P.SEGMENTO"}, Variant(s));
  if (const std::string a = Trim(edArea.Text()); !a.empty()) c.Igual({"P.AREA"}, Variant(a));
  if (const std::string m = Trim(edMicroarea.Text()); !m.empty()) c.Igual({"P.MICROAREA"}, Variant(m));
  escopo_.Aplica(c, {"C.CD_UNIDADE"});
  if (const std::string m = TextoFiltro(edCD_MEDICO); !m.empty()) c.Igual({"C.CD_MEDICO"}, Variant(m));
  const int tipo = cbTipo_Consulta.ItemIndex();
  if (tipo >= 0 && tipo < static_cast<int>(std::size(kTiposConsultaGestante)))
    c.Texto(std::string("C.FLG_TIPO_CONSULTA = '") + kTiposConsultaGestante[tipo] + "'");
  const int parto = cbTipo_Parto.ItemIndex();
  // The visible test matters because a delivery type chosen earlier stays selected after the combo
  // is hidden.
  if (cbTipo_Parto.Visible() && parto >= 0 && parto < static_cast<int>(std::size(kTiposPartoGestante)))
    c.Texto(std::string("C.FLG_TIPO_PARTO = '") + kTiposPartoGestante[parto] + "'");
  const int ordem = cbOrdem.ItemIndex();
  // An index outside 0 to 3 falls back to the order by patient and date.
  sql = kSelectGestante + c.Where() + kOrdensGestante[ordem >= 0 && ordem < 4 ? ordem : 0];
  return true;
}

void TfrmRel_Acomp_Gestante::Legendas(TReport& rep) {
  // A template without ppTitulo is left as it is.
  if (report::Item* i = rep.GetTemplate().FindItem("ppTitulo"))
    i->text = "Relatório de Acompanhamento de Gestantes - Período: " + DateToStr(periodo_.Inicio()) + " à " +
              DateToStr(periodo_.Fim());
}

}  // namespace vel
