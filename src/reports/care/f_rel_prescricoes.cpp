/*
 * Builds the query for the scheduled administrations of prescribed medicines and services at the
 * session's current unit. The constructor wires the code, territory, period and professional
 * filters to the controls, and MontaSQL translates their contents into conditions placed between
 * one fixed select and an order clause. Legendas puts the period in the title, leaving a blank
 * where a date was not given. Two things are held together by position: the combo items with the
 * condition arrays, and the rows of kCodigosPrescricoes with the places that pick one by index.
 */
#include "reports/care/f_rel_prescricoes.h"

#include <optional>

#include "data/utf8.h"
#include "frame/f_pesquisa_simples.h"
#include "frame/u_sessao_atual.h"
#include "platform/core/errors.h"
#include "platform/db/field.h"
#include "platform/text/format.h"
#include "platform/ui/layout.h"
#include "platform/ui/session.h"
#include "reports/framework/u_filtros_rel.h"

#include "rel_prescricoes_template.h"

namespace vel {

TfrmRel_Prescricoes& frmRel_Prescricoes() { return SessionInstance<TfrmRel_Prescricoes>(); }

namespace {

constexpr TModeloRel kModelosPrescricoes[] = {
    {"", "repRel", "VEL_RPRESCRICOES", "rpt_rel_prescricoes", "Relação de Prescrições"}};

// Row order matters: the constructor gives row 1, the prescriber, to prof_, and the service search
// validates through row 4. A row inserted above either one means changing those indexes. The two
// professional rows share the same lookup and differ in the fields they fill.
constexpr TFiltroCodigo kCodigosPrescricoes[] = {
    FiltroPaciente("edNMATRICULA", "deNomePaciente", "btnBusca_Paciente"),
    FiltroProfissional("edCD_MEDICO", "deNomeProfissional", "btnBusca_Profissional", "edCD_MEDICOA"),
    FiltroProfissional("edCD_MEDICOA", "deNomeProfissionalA", "btnBusca_ProfissionalA", "edCADPRO"),
    {"edCADPRO", "edNomeMedicamento", "btnBusca_Produto", TPesquisaCodigo::Produto, "Produto", "CADEST", "CADPRO", "DISC1",
     "Medicamento não encontado!\rDeseja consultar?", "edCD_SERVICO", TCodigoAusente::Pergunta, "edCADPRO"},
    {"edCD_SERVICO", "deNomeServico", "btnBusca_Servico", TPesquisaCodigo::Simples, "Serviço", "CADSERVICO", "CD_SERVICO",
     "DE_SERVICO", "Serviço não encontrado", "edSEGMENTO"},
    {"edCD_APLICACAO", "edNomeAplicacao", "btnBusca_Aplicacao", TPesquisaCodigo::Simples, "Aplicação", "APLICACAO_MEDICACAO",
     "CD_APLICACAO", "DE_APLICACAO", "Tipo de Aplicação não encontrada", "cbFiltro"}};

constexpr TFiltroTerritorio kTerritorioPrescricoes[] = {{"edSEGMENTO", 2}, {"edAREA", 4}, {"edMICROAREA", 2}};

constexpr TLayoutRow kLayout[] = {
    {.Name = "lbPeriodo", .Parent = "UniPanel2", .Bounds = {12, 14, 60, 17}},
    {.Name = "edData1", .Parent = "UniPanel2", .Bounds = {80, 10, 120, 24}},
    {.Name = "lbA", .Parent = "UniPanel2", .Bounds = {206, 14, 14, 17}},
    {.Name = "edData2", .Parent = "UniPanel2", .Bounds = {222, 10, 120, 24}},
    {.Name = "edNMATRICULA", .Parent = "UniPanel2", .Bounds = {12, 44, 90, 52}},
    {.Name = "btnBusca_Paciente", .Parent = "UniPanel2", .Bounds = {104, 70, 26, 26}},
    {.Name = "deNomePaciente", .Parent = "UniPanel2", .Bounds = {134, 44, 370, 52}},
    {.Name = "edCD_MEDICO", .Parent = "UniPanel2", .Bounds = {12, 100, 90, 52}},
    {.Name = "btnBusca_Profissional", .Parent = "UniPanel2", .Bounds = {104, 126, 26, 26}},
    {.Name = "deNomeProfissional", .Parent = "UniPanel2", .Bounds = {134, 100, 370, 52}},
    {.Name = "edCD_MEDICOA", .Parent = "UniPanel2", .Bounds = {12, 156, 90, 52}},
    {.Name = "btnBusca_ProfissionalA", .Parent = "UniPanel2", .Bounds = {104, 182, 26, 26}},
    {.Name = "deNomeProfissionalA", .Parent = "UniPanel2", .Bounds = {134, 156, 370, 52}},
    {.Name = "edCADPRO", .Parent = "UniPanel2", .Bounds = {12, 212, 100, 52}},
    {.Name = "btnBusca_Produto", .Parent = "UniPanel2", .Bounds = {114, 238, 26, 26}},
    {.Name = "edNomeMedicamento", .Parent = "UniPanel2", .Bounds = {144, 212, 360, 52}},
    {.Name = "edCD_SERVICO", .Parent = "UniPanel2", .Bounds = {12, 268, 90, 52}},
    {.Name = "btnBusca_Servico", .Parent = "UniPanel2", .Bounds = {104, 294, 26, 26}},
    {.Name = "deNomeServico", .Parent = "UniPanel2", .Bounds = {134, 268, 370, 52}},
    {.Name = "edSEGMENTO", .Parent = "UniPanel2", .Bounds = {12, 324, 50, 52}},
    {.Name = "edAREA", .Parent = "UniPanel2", .Bounds = {66, 324, 60, 52}},
    {.Name = "edMICROAREA", .Parent = "UniPanel2", .Bounds = {130, 324, 50, 52}},
    {.Name = "edCD_APLICACAO", .Parent = "UniPanel2", .Bounds = {190, 324, 60, 52}},
    {.Name = "btnBusca_Aplicacao", .Parent = "UniPanel2", .Bounds = {252, 350, 26, 26}},
    {.Name = "edNomeAplicacao", .Parent = "UniPanel2", .Bounds = {282, 324, 222, 52}},
    {.Name = "lbFiltro", .Parent = "UniPanel2", .Bounds = {12, 384, 240, 17}},
    {.Name = "cbFiltro", .Parent = "UniPanel2", .Bounds = {12, 402, 240, 24}},
    {.Name = "lbSituacao", .Parent = "UniPanel2", .Bounds = {260, 384, 244, 17}},
    {.Name = "cbSituacao", .Parent = "UniPanel2", .Bounds = {260, 402, 244, 24}},
    {.Name = "lbOrdem", .Parent = "UniPanel2", .Bounds = {12, 434, 300, 17}},
    {.Name = "cbOrdem", .Parent = "UniPanel2", .Bounds = {12, 452, 300, 24}},
};

// Position 0 is "Todas as Prescrições" and holds an empty text that is never added, because
// MontaSQL starts at index 1. An item counts as medicine or service by which of the two codes is
// filled in the schedule.
constexpr const char* kConsiderarPrescricoes[] = {"", "(FC.CADPRO IS NOT NULL)", "(FC.CD_SERVICO IS NOT NULL)"};
// Same positions as cbSituacao: a null FLG_OK is still waiting, 'S' is confirmed and 'X'
// suspended.
constexpr const char* kSituacaoPrescricoes[] = {"", "(FC.FLG_OK IS NULL)", "(FC.FLG_OK = 'S')", "(FC.FLG_OK = 'X')"};
// DISC1 is the name computed in the select, so the third order sorts medicines and services
// together by the name that is printed.
constexpr const char* kOrdensPrescricoes[] = {" ORDER BY F.NMATRICULA, FC.DATA, FC.HORA ", " ORDER BY FC.DATA, FC.HORA ",
                                              " ORDER BY DISC1, FC.DATA, FC.HORA "};

// One row per scheduled item, not per prescription: the inner join leaves out a prescription with
// nothing scheduled. CADMEDICO is joined three times, for who prescribed (M), who confirmed (MO)
// and who suspended (MS). The CASE takes the service's name when the item has a service code and
// the product's otherwise; the one for the unit has no ELSE, so services print without a unit. The
// text stops before WHERE, which c.Where() supplies.
constexpr char kSelectPrescricoes[] =
    "SELECT FC.*, CASE WHEN FC.CD_SERVICO IS NULL THEN P.DISC1 ELSE S.DE_SERVICO END AS DISC1, "
    "S.CD_PROCED AS CD_PROCED_SERVICO, S.BPA_SERVICO, "
    "CASE WHEN FC.CD_SERVICO IS NULL THEN P.UNID1 END AS UNID1, M.NOME AS MEDICO, MO.NOME AS MEDICO_OK, "
    "MS.NOME AS MEDICO_SUSP, C.NOME AS PACIENTE, F.NFICHA, F.NMATRICULA, F.CD_LEITO, PD.NPRODUCAO, T.DE_APLICACAO "
    "FROM FICHAATENDIMENTO_PRESCRICAO FP "
    "INNER JOIN FICHAATENDIMENTO_CRONOGRAMA FC ON FC.ID_PRESCRICAO = FP.ID_PRESCRICAO "
    "LEFT JOIN CADEST P ON P.CADPRO = FC.CADPRO LEFT JOIN CADSERVICO S ON S.CD_SERVICO = FC.CD_SERVICO "
    "LEFT JOIN FICHAATENDIMENTO F ON F.CD_UNIDADE = FP.CD_UNIDADE AND F.NFICHA = FP.NFICHA "
    "LEFT JOIN PRODUCAO PD ON PD.ID_CRONOGRAMA = FC.ID_CRONOGRAMA "
    "LEFT JOIN CADSOCIAL C ON C.NMATRICULA = F.NMATRICULA LEFT JOIN CADMEDICO M ON M.CD_MEDICO = FP.CD_MEDICO "
    "LEFT JOIN CADMEDICO MO ON MO.CD_MEDICO = FC.CD_MEDICO_OK LEFT JOIN CADMEDICO MS ON MS.CD_MEDICO = FC.CD_MEDICO_SUSP "
    "LEFT JOIN APLICACAO_MEDICACAO T ON T.CD_APLICACAO = FC.CD_APLICACAO";

}  // namespace

// The period is optional here, so the report can be asked for without dates. periodo_ and prof_
// are built from controls declared above them, and the base later gets only their addresses.
TfrmRel_Prescricoes::TfrmRel_Prescricoes(TComponent* owner)
    : TfrmRel_Base(owner, "frmRel_Prescricoes", ".: Relatórios de Prescrições"),
      periodo_(edData1, edData2,
               {.Vazio = "Informe a data inicial!", .VazioFinal = "Informe a data final!", .Opcional = true, .Icone = 0}),
      prof_(*this, kCodigosPrescricoes[1]) {
  SetBounds(0, 0, 530, 560);
  ApplyLayout(*this, kLayout);
  edNMATRICULA.SetFieldLabel("Paciente");
  edCD_MEDICO.SetFieldLabel("Profissional que Prescreveu");
  edCD_MEDICOA.SetFieldLabel("Profissional que Administrou/Realizou");
  edCADPRO.SetFieldLabel("Medicamento");
  // The middle part of the mask, 1, keeps the dots in the field's text, so an edit that looks
  // empty need not hold an empty string. MontaSQL reads this field through TextoFiltro and not
  // with a plain Trim.
  edCADPRO.SetEditMask("999.999.999;1; ");
  edCD_SERVICO.SetFieldLabel("Serviço");
  edCD_APLICACAO.SetFieldLabel("Tipo de Aplicação");
  edSEGMENTO.SetFieldLabel("Segmento/Área/Microárea");
  edAREA.SetFieldLabel(" ");
  edMICROAREA.SetFieldLabel(" ");
  for (TEdit* d :
       {&deNomePaciente, &deNomeProfissional, &deNomeProfissionalA, &edNomeMedicamento, &deNomeServico, &edNomeAplicacao})
    d->SetFieldLabel(" ");
  LigaFiltrosCodigo(*this, kCodigosPrescricoes);
  LigaFiltrosTerritorio(*this, kTerritorioPrescricoes);
  // Only the active services are offered.
  btnBusca_Servico.OnClick = [this](TComponent&) {
    // Assigned after LigaFiltrosCodigo so that this filtered search is the one left on the button.
    // The active-only condition belongs to this search alone; row 4, which checks the code, does
    // not carry it.
    PesquisaEditFiltro("Serviço", "CADSERVICO", "CD_SERVICO", "DE_SERVICO", "(FLG_ATIVO = 'S')", edCD_SERVICO);
    // The search puts a code in the edit, and validating row 4 then brings deNomeServico in line
    // with it before the focus moves on to the territory.
    ValidaFiltroCodigo(*this, kCodigosPrescricoes[4]);
    edSEGMENTO.SetFocus();
  };
  for (TComboBox* b : {&cbFiltro, &cbSituacao, &cbOrdem}) b->SetStyle(csDropDownList);
  cbFiltro.SetItems({"Todas as Prescrições", "Somente Prescrições de Medicamentos", "Somente Prescrições de Serviços"});
  cbFiltro.SetItemIndex(0);
  cbSituacao.SetItems({"Todas as Prescrições", "Aguardando", "Confirmadas", "Suspensas"});
  cbSituacao.SetItemIndex(0);
  cbOrdem.SetItems({"Paciente, Data, Horário", "Data, Horário", "Medicamento/Serviço, Data, Horário"});
  cbOrdem.SetItemIndex(0);
  // The base keeps pointers to members of this form, so both objects live exactly as long as the
  // form does.
  Periodo = &periodo_;
  ProfUsuario = &prof_;
  LayoutComDados = true;
  PreparaRelatorio(repRel, rel_prescricoes_template());
}

TfrmRel_Prescricoes::~TfrmRel_Prescricoes() = default;

std::span<const TModeloRel> TfrmRel_Prescricoes::Modelos() const { return kModelosPrescricoes; }

// Starts from two fixed conditions, the current unit and no conditional items, and narrows from
// there with the filters in use. Item conditions go on FC, the prescriber on FP, the sheet's on F
// and the patient's on C, as aliased in the select.
bool TfrmRel_Prescricoes::MontaSQL(std::string& sql, TCondicoesRel& c) {
  const std::optional<int64_t> paciente = CodigoFiltro(edNMATRICULA), aplicacao = CodigoFiltro(edCD_APLICACAO),
                               servico = CodigoFiltro(edCD_SERVICO);
  // The sheet is left-joined, but this equality fails on a null unit, so an item whose sheet is
  // not found does not appear.
  c.Igual({"F.CD_UNIDADE"}, Variant(static_cast<int64_t>(UnidadeAtualSessao())));
  // Conditional items are given only when their condition arises: never listed.
  c.Texto("COALESCE(FC.FLG_CONDICIONAL, 'N') <> 'S'");
  // The period applies to the scheduled date of the item, not to the date of the sheet or of the
  // prescription.
  periodo_.Aplica(c, {"FC.DATA"});
  if (paciente) c.Igual({"F.NMATRICULA"}, Variant(*paciente));
  // The territory is the one in the patient's record. Each level is tested by itself, so an area
  // without a segment matches that area in any segment.
  if (const std::string s = Trim(edSEGMENTO.Text()); !s.empty()) c.Igual({"C.SEGMENTO"}, Variant(s));
  if (const std::string a = Trim(edAREA.Text()); !a.empty()) c.Igual({"C.AREA"}, Variant(a));
  if (const std::string m = Trim(edMICROAREA.Text()); !m.empty()) c.Igual({"C.MICROAREA"}, Variant(m));
  // The prescriber is the prescription's, who may not be the sheet's professional.
  if (const std::string m = Trim(edCD_MEDICO.Text()); !m.empty()) c.Igual({"FP.CD_MEDICO"}, Variant(m));
  // Compares the professional who confirmed the item, so rows with no one recorded there are left
  // out as soon as this filter is filled.
  if (const std::string m = Trim(edCD_MEDICOA.Text()); !m.empty()) c.Igual({"FC.CD_MEDICO_OK"}, Variant(m));
  if (aplicacao) c.Igual({"FC.CD_APLICACAO"}, Variant(*aplicacao));
  if (const std::string p = TextoFiltro(edCADPRO); !p.empty()) c.Igual({"FC.CADPRO"}, Variant(p));
  if (servico) c.Igual({"FC.CD_SERVICO"}, Variant(*servico));
  const int situacao = cbSituacao.ItemIndex(), considerar = cbFiltro.ItemIndex(), ordem = cbOrdem.ItemIndex();
  // Positions 1 to 3 have a condition: "Suspensas", at 3, adds FC.FLG_OK = 'X'. Zero and -1 add
  // nothing.
  if (situacao > 0 && situacao < 4) c.Texto(kSituacaoPrescricoes[situacao]);
  if (considerar > 0 && considerar < 3) c.Texto(kConsiderarPrescricoes[considerar]);
  // The order text begins with a space so that it can follow the last condition directly; an index
  // out of range takes the first order, by patient.
  sql = kSelectPrescricoes + c.Where() + kOrdensPrescricoes[ordem >= 0 && ordem < 3 ? ordem : 0];
  return true;
}

void TfrmRel_Prescricoes::Legendas(TReport& rep) {
  // A date of 0 means the edit is empty. Since the period is optional, it becomes an empty text
  // instead of being formatted as a real day.
  const auto data = [](const TDateEdit& e) { return e.Date() == 0 ? std::string() : DateToStr(e.Date()); };
  if (report::Item* i = rep.GetTemplate().FindItem("ppTitulo"))
    i->text = "Prescrições  - Período: " + data(edData1) + " à " + data(edData2);
}

}  // namespace vel
