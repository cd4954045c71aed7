#include "reports/care/f_rel_esus_gestante.h"

#include "frame/u_listas_indicadores.h"
#include "platform/text/format.h"
#include "platform/ui/layout.h"
#include "platform/ui/session.h"

#include "rel_esus_gestantes_template.h"

namespace vel {

TfrmRel_ESUS_Gestantes& frmRel_ESUS_Gestantes() { return SessionInstance<TfrmRel_ESUS_Gestantes>(); }

namespace {

constexpr TModeloRel kModelosGestantes[] = {
    {"", "repRel", "RGESTESUS", "rpt_rel_esus_gestantes", "Relação de Acompanhamento de Gestantes pelo Complemento ESUS"}};

constexpr TLayoutRow kLayout[] = {
    {.Name = "lbPeriodo", .Parent = "UniPanel2", .Bounds = {12, 14, 110, 17}},
    {.Name = "edDataDe", .Parent = "UniPanel2", .Bounds = {126, 10, 120, 24}},
    {.Name = "lbA", .Parent = "UniPanel2", .Bounds = {252, 14, 14, 17}},
    {.Name = "edDataAte", .Parent = "UniPanel2", .Bounds = {268, 10, 120, 24}},
    {.Name = "gbProfissional", .Parent = "UniPanel2", .Bounds = {12, 44, 300, 150}},
    {.Name = "chDUM", .Parent = "gbProfissional", .Bounds = {10, 22, 280, 20}},
    {.Name = "lbProblema", .Parent = "gbProfissional", .Bounds = {10, 48, 280, 17}},
    {.Name = "chPrenatal", .Parent = "gbProfissional", .Bounds = {10, 68, 130, 20}},
    {.Name = "chPuerperio", .Parent = "gbProfissional", .Bounds = {150, 68, 130, 20}},
    {.Name = "chCIAP", .Parent = "gbProfissional", .Bounds = {10, 94, 130, 20}},
    {.Name = "chCID", .Parent = "gbProfissional", .Bounds = {150, 94, 130, 20}},
    {.Name = "gbOpcionais", .Parent = "UniPanel2", .Bounds = {320, 44, 170, 150}},
    {.Name = "cbUnidadeAtual", .Parent = "gbOpcionais", .Bounds = {10, 22, 150, 20}},
    {.Name = "lbObs1", .Parent = "UniPanel2", .Bounds = {12, 204, 478, 17}},
    {.Name = "lbObs2", .Parent = "UniPanel2", .Bounds = {12, 222, 478, 17}},
};

// The sheets are chosen first (the period, the unit, the sheet type and the pregnancy
// criteria read only the sheet, its type and its complement) and only those chosen
// are joined to the patient, unit and professional: with the criteria widening the
// choice by OR, the engine tests them only after every join of the statement, so over
// a year each sheet of the unit paid every join. The type is an inner join, as the
// condition on it leaves out a sheet without one anyway.
constexpr char kFichasGestantes[] =
    "SELECT F.CD_UNIDADE, F.NFICHA, F.DATA, F.FLG_GESTANTE, TF.FLG_FICHA_ESUS, F.NMATRICULA, F.CD_MEDICO, F.CD_ESPEC, "
    "FE.ESUS_DUM AS DUM, FE.ESUS_SEM_GESTACAO AS SEMANAS, FE.FLG_PROB_PRENATAL AS PRE_NATAL, "
    "FE.FLG_PROB_PUERPERIO AS PUERPERIO, C1.CD_SIA AS CIAP, FE.CD_CID AS CID "
    "FROM FICHAATENDIMENTO F "
    "JOIN TIPOFICHA TF ON TF.CD_TIPOFICHA = F.CD_TIPOFICHA "
    "LEFT JOIN FICHAATENDIMENTO_ESUS FE ON FE.CD_UNIDADE = F.CD_UNIDADE AND FE.NFICHA = F.NFICHA "
    "LEFT JOIN CADCIAP C1 ON C1.CD_CIAP = FE.CD_CIAP1";

constexpr char kSelectGestantes[] =
    "SELECT F.CD_UNIDADE, F.NFICHA, F.DATA, F.FLG_GESTANTE, F.FLG_FICHA_ESUS, F.NMATRICULA, P.NOME, P.SEXO, "
    "P.DATANASCIMENTO, U.NOMEFANTASIA, U.CNES, F.CD_MEDICO, M.NOME AS MEDICO, UPE.INE, F.DUM, F.SEMANAS, "
    "F.PRE_NATAL, F.PUERPERIO, F.CIAP, F.CID FROM (";

constexpr char kJuncoesGestantes[] =
    ") F "
    "LEFT JOIN CADSOCIAL P ON P.NMATRICULA = F.NMATRICULA "
    "LEFT JOIN CADUNI U ON U.CD_UNIDADE = F.CD_UNIDADE "
    "LEFT JOIN CADMEDICO M ON M.CD_MEDICO = F.CD_MEDICO "
    "LEFT JOIN UNIDADE_PROF_ESPEC UPE ON UPE.CD_UNIDADE = F.CD_UNIDADE AND UPE.CD_MEDICO = F.CD_MEDICO "
    "AND UPE.CD_ESPEC = F.CD_ESPEC";

}  // namespace

TfrmRel_ESUS_Gestantes::TfrmRel_ESUS_Gestantes(TComponent* owner)
    : TfrmRel_Base(owner, "frmRel_ESUS_Gestantes", ".: Acompanhamento de Gestantes pelo Complemento ESUS"),
      // Empty at the start; an inverted period is no error, it lists nothing.
      periodo_(edDataDe, edDataAte,
               {.Vazio = "Digite o período do atendimento!", .Invertido = false, .Mantem = true, .FocoInicio = true}) {
  SetBounds(0, 0, 510, 330);
  ApplyLayout(*this, kLayout);
  lbObs1.SetFontColor(clRed);
  lbObs2.SetFontColor(clRed);
  cbUnidadeAtual.SetChecked(true);
  Periodo = &periodo_;
  Escopo = &escopo_;
  PreparaRelatorio(repRel, rel_esus_gestantes_template());
}

TfrmRel_ESUS_Gestantes::~TfrmRel_ESUS_Gestantes() = default;

std::span<const TModeloRel> TfrmRel_ESUS_Gestantes::Modelos() const { return kModelosGestantes; }

bool TfrmRel_ESUS_Gestantes::MontaSQL(std::string& sql, TCondicoesRel& c) {
  periodo_.Aplica(c, {"F.DATA"});
  escopo_.Aplica(c, {"F.CD_UNIDADE"});
  c.Texto("F.CD_MOTIVO_FALTA IS NULL");
  c.Texto("TF.FLG_FICHA_ESUS IN ('AI','AIS','AIT')");
  // A sheet flagged as pregnant always counts; each ticked criterion widens the choice.
  std::vector<std::string> ou{"F.FLG_GESTANTE = 'S'"};
  if (chDUM.Checked()) ou.emplace_back("FE.ESUS_DUM IS NOT NULL");
  if (chPrenatal.Checked()) ou.emplace_back("FE.FLG_PROB_PRENATAL = 'S'");
  if (chPuerperio.Checked()) ou.emplace_back("FE.FLG_PROB_PUERPERIO = 'S'");
  if (chCIAP.Checked()) ou.emplace_back(std::string("C1.CD_SIA IN (") + CIAP_GESTACAO + ")");
  // The list is long and the engine walks it even for a sheet without a code.
  if (chCID.Checked()) ou.emplace_back(std::string("(FE.CD_CID IS NOT NULL AND FE.CD_CID IN (") + CID_GESTACAO + "))");
  c.Ou(ou);
  sql = kSelectGestantes + (kFichasGestantes + c.Where()) + kJuncoesGestantes + " ORDER BY P.NOME, F.NMATRICULA, F.DATA ";
  return true;
}

void TfrmRel_ESUS_Gestantes::Legendas(TReport& rep) {
  if (report::Item* i = rep.GetTemplate().FindItem("lblPeriodo"))
    i->text = DateToStr(periodo_.Inicio()) + " à " + DateToStr(periodo_.Fim());
}

}  // namespace vel
