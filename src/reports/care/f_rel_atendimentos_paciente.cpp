#include "reports/care/f_rel_atendimentos_paciente.h"

#include "data/u_classe_base.h"
#include "data/u_funcoes_data.h"
#include "data/utf8.h"
#include "platform/db/field.h"
#include "platform/text/format.h"
#include "platform/ui/layout.h"
#include "platform/ui/session.h"

#include "rel_atendimentos_paciente_template.h"

namespace vel {

TfrmRel_Atendimentos_Paciente& frmRel_Atendimentos_Paciente() { return SessionInstance<TfrmRel_Atendimentos_Paciente>(); }

namespace {

constexpr TModeloRel kModelosAtendPaciente[] = {
    {"", "repRel", "VEL_RATEPAC", "rpt_rel_atend_paciente", "Relação de Atendimentos por Paciente"}};

constexpr TFiltroCodigo kCodigosAtendPaciente[] = {FiltroPaciente("edPaciente", "dePaciente", "btnBusca_Paciente")};

constexpr TLayoutRow kLayout[] = {
    {.Name = "lbPeriodo", .Parent = "UniPanel2", .Bounds = {12, 14, 60, 17}},
    {.Name = "edData1", .Parent = "UniPanel2", .Bounds = {80, 10, 120, 24}},
    {.Name = "lbA", .Parent = "UniPanel2", .Bounds = {206, 14, 14, 17}},
    {.Name = "edData2", .Parent = "UniPanel2", .Bounds = {222, 10, 120, 24}},
    {.Name = "edPaciente", .Parent = "UniPanel2", .Bounds = {12, 44, 90, 52}},
    {.Name = "btnBusca_Paciente", .Parent = "UniPanel2", .Bounds = {104, 70, 26, 26}},
    {.Name = "dePaciente", .Parent = "UniPanel2", .Bounds = {134, 44, 330, 52}},
    {.Name = "cbUnidadeAtual", .Parent = "UniPanel2", .Bounds = {12, 108, 200, 20}},
    {.Name = "cbFaltas", .Parent = "UniPanel2", .Bounds = {222, 108, 200, 20}},
};

constexpr char kSelectAtendPaciente[] =
    "SELECT CF.CD_CID, F.NFICHA, F.CD_UNIDADE, U.NOMEFANTASIA, C.DESCRICAO, F.NMATRICULA, P.NOME, "
    "P.DATANASCIMENTO, P.NCARTAO, P.CPF, P.RG, P.UFRG, P.DTEMRG, P.ENDERECO, P.NUMERO, P.CEP, "
    "B.DESCRICAO AS BAIRRO, MN.MUNICIPIO||' - '||MN.UF AS MUNICIPIO, F.DATA, F.HORA, M.NOME AS MEDICO, "
    "F.CD_MOTIVO_FALTA, FM.DE_MOTIVO_FALTA, F.DESCEXCLI AS AVALIACAO, F.CONDUTA AS PLANO "
    "FROM FICHAATENDIMENTO F "
    "LEFT JOIN CIDFICHA CF ON CF.CD_UNIDADE = F.CD_UNIDADE AND CF.NFICHA = F.NFICHA "
    "LEFT JOIN FICHAATENDIMENTO_MOTIVO_FALTA FM ON FM.CD_MOTIVO_FALTA = F.CD_MOTIVO_FALTA "
    "LEFT JOIN CADUNI U ON U.CD_UNIDADE = F.CD_UNIDADE "
    "LEFT JOIN CADSOCIAL P ON P.NMATRICULA = F.NMATRICULA "
    "LEFT JOIN REGIAO B ON B.CD_BAIRRO = P.CD_BAIRRO "
    "LEFT JOIN CADMUN MN ON MN.CD_MUNICIPIO = P.CD_MUNICIPIO "
    "LEFT JOIN CADMEDICO M ON M.CD_MEDICO = F.CD_MEDICO "
    "LEFT JOIN CID C ON C.CD_CID = CF.CD_CID";

}  // namespace

TfrmRel_Atendimentos_Paciente::TfrmRel_Atendimentos_Paciente(TComponent* owner)
    : TfrmRel_Base(owner, "frmRel_Atendimentos_Paciente", ".: Atendimentos por Paciente"),
      periodo_(edData1, edData2, {.Vazio = "Informe a data inicial!", .VazioFinal = "Informe a data final!", .Icone = 0}) {
  SetBounds(0, 0, 500, 230);
  ApplyLayout(*this, kLayout);
  edPaciente.SetFieldLabel("Paciente");
  dePaciente.SetFieldLabel(" ");
  LigaFiltrosCodigo(*this, kCodigosAtendPaciente);
  cbUnidadeAtual.SetChecked(true);
  Periodo = &periodo_;
  Escopo = &escopo_;
  LayoutComDados = true;
  PreparaRelatorio(repRel, rel_atendimentos_paciente_template());
  cdsRel.BeforeOpen = [](TDataSet& ds) {
    TClasse_Base::AddFields(ds);
    TClasse_Base::AddFieldsCalculated(ds, "IDADE", ftInteger, 0);
  };
  // Whole years at the attendance.
  cdsRel.OnCalcFields = [](TDataSet& ds) {
    TField& n = ds.FieldByName("DATANASCIMENTO");
    TField& d = ds.FieldByName("DATA");
    TField& i = ds.FieldByName("IDADE");
    if (n.IsNull() || d.IsNull()) i.Clear();
    else i.SetAsInteger(CalculaIdade(DateToStr(d.AsDateTime()), DateToStr(n.AsDateTime())));
  };
}

TfrmRel_Atendimentos_Paciente::~TfrmRel_Atendimentos_Paciente() = default;

std::span<const TModeloRel> TfrmRel_Atendimentos_Paciente::Modelos() const { return kModelosAtendPaciente; }

bool TfrmRel_Atendimentos_Paciente::MontaSQL(std::string& sql, TCondicoesRel& c) {
  periodo_.Aplica(c, {"F.DATA"});
  if (const std::string p = Trim(edPaciente.Text()); !p.empty()) {
    int64_t n = 0;
    if (!InteiroNaFaixa(p, n)) throw EConvertError("Paciente não encontrado");
    c.Igual({"F.NMATRICULA"}, Variant(static_cast<long long>(n)));
  }
  escopo_.Aplica(c, {"F.CD_UNIDADE"});
  if (!cbFaltas.Checked()) c.Texto("F.CD_MOTIVO_FALTA IS NULL");
  sql = kSelectAtendPaciente + c.Where() + " ORDER BY P.NOME, F.DATA ";
  return true;
}

void TfrmRel_Atendimentos_Paciente::Legendas(TReport& rep) {
  if (report::Item* i = rep.GetTemplate().FindItem("ppTitulo"))
    i->text = "Atendimentos por Paciente - Período: " + DateToStr(periodo_.Inicio()) + " à " + DateToStr(periodo_.Fim());
}

}  // namespace vel
