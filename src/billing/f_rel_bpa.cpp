#include "billing/f_rel_bpa.h"

#include "data/u_mensagens.h"
#include "frame/u_sessao_atual.h"
#include "platform/core/variant.h"
#include "platform/text/encoding.h"
#include "platform/text/format.h"
#include "platform/ui/layout.h"
#include "platform/ui/session.h"

#include "rel_bpa_template.h"

namespace vel {

TfrmRel_BPA& frmRel_BPA() { return SessionInstance<TfrmRel_BPA>(); }

namespace {

constexpr TModeloRel kModelosBPA[] = {
    {"", "repBoletim", "VEL_RBPA", "rpt_rel_bpa", "Relação de Boletim de Produção Ambulatorial"}};

constexpr TFiltroCodigo kCodigosBPA[] = {
    FiltroProfissional("edCD_MEDICO", "deMedico", "btnBusca_Profissional", "edCD_ESPEC"),
    {"edCD_ESPEC", "deEspecialidade", "btnPesquisa_Especialidade", TPesquisaCodigo::Simples, "Especialidade",
     "ESPECIALIDADES", "CD_ESPEC", "ESPECIFICACAO", "Especialidade não encontrado", "edCD_CBO"},
    {"edCD_CBO", "deCBO", "btnPesquisa_CBO", TPesquisaCodigo::Simples, "CBO", "TU_CBO", "CD_CBO", "DE_CBO",
     "CBO não encontrado", "edCD_PROCED"},
    FiltroProcedimento("edCD_PROCED", "deProcedimento", "btnPesquisa_Procedimento", "edCD_CONVENIO"),
    FiltroConvenio("edCD_CONVENIO", "deConvenio", "btnPesquisa_Convenio", "btnImprimir")};

constexpr TLayoutRow kLayout[] = {
    {.Name = "lbPeriodo", .Parent = "UniPanel2", .Bounds = {12, 14, 60, 17}},
    {.Name = "edData1", .Parent = "UniPanel2", .Bounds = {110, 10, 120, 24}},
    {.Name = "lbA", .Parent = "UniPanel2", .Bounds = {236, 14, 14, 17}},
    {.Name = "edData2", .Parent = "UniPanel2", .Bounds = {252, 10, 120, 24}},
    {.Name = "edCD_MEDICO", .Parent = "UniPanel2", .Bounds = {12, 40, 90, 52}},
    {.Name = "btnBusca_Profissional", .Parent = "UniPanel2", .Bounds = {104, 66, 26, 26}},
    {.Name = "deMedico", .Parent = "UniPanel2", .Bounds = {134, 40, 340, 52}},
    {.Name = "edCD_ESPEC", .Parent = "UniPanel2", .Bounds = {12, 94, 90, 52}},
    {.Name = "btnPesquisa_Especialidade", .Parent = "UniPanel2", .Bounds = {104, 120, 26, 26}},
    {.Name = "deEspecialidade", .Parent = "UniPanel2", .Bounds = {134, 94, 340, 52}},
    {.Name = "edCD_CBO", .Parent = "UniPanel2", .Bounds = {12, 148, 90, 52}},
    {.Name = "btnPesquisa_CBO", .Parent = "UniPanel2", .Bounds = {104, 174, 26, 26}},
    {.Name = "deCBO", .Parent = "UniPanel2", .Bounds = {134, 148, 340, 52}},
    {.Name = "edCD_PROCED", .Parent = "UniPanel2", .Bounds = {12, 202, 90, 52}},
    {.Name = "btnPesquisa_Procedimento", .Parent = "UniPanel2", .Bounds = {104, 228, 26, 26}},
    {.Name = "deProcedimento", .Parent = "UniPanel2", .Bounds = {134, 202, 340, 52}},
    {.Name = "edCD_CONVENIO", .Parent = "UniPanel2", .Bounds = {12, 256, 90, 52}},
    {.Name = "btnPesquisa_Convenio", .Parent = "UniPanel2", .Bounds = {104, 282, 26, 26}},
    {.Name = "deConvenio", .Parent = "UniPanel2", .Bounds = {134, 256, 340, 52}},
    {.Name = "cbOPCOES", .Parent = "UniPanel2", .Bounds = {12, 312, 228, 52}},
    {.Name = "cbORDEM", .Parent = "UniPanel2", .Bounds = {246, 312, 228, 52}},
};

// The 26 grouping columns of each part; QTD sums what the part counts.
constexpr char kColunasComuns[] =
    " U.CNES, U.NOMEFANTASIA, F.CD_MEDICO, M.CNS, E.CD_CBO, P.NCARTAO, P.NOME, P.DATANASCIMENTO, P.ENDERECO, "
    "P.NUMERO, B.DESCRICAO AS BAIRRO, P.CD_MUNICIPIO, P.FONE, P.CELULAR, P.SEXO, F.DATA, ";
constexpr char kJuntasPaciente[] =
    " INNER JOIN CADUNI U ON U.CD_UNIDADE = F.CD_UNIDADE "
    "LEFT JOIN CADMEDICO M ON M.CD_MEDICO = F.CD_MEDICO "
    "LEFT JOIN ESPECIALIDADES E ON E.CD_ESPEC = F.CD_ESPEC "
    "LEFT JOIN CADSOCIAL P ON P.NMATRICULA = F.NMATRICULA "
    "LEFT JOIN RACA R ON R.CD_RACA = P.CD_RACA "
    "LEFT JOIN REGIAO B ON B.CD_BAIRRO = P.CD_BAIRRO ";
constexpr char kAgrupa[] = " GROUP BY 1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17,18,19,20,21,22,23,24,25,26";

const std::string kParteFichas = std::string("SELECT CAST('FA' AS VARCHAR(3)) AS TIPO, F.CD_UNIDADE, F.NFICHA AS CODIGO,") +
                                 kColunasComuns +
                                 "PF.CD_PROCED, PF.CD_CID, C.ABRV_CONVENIO, M.NOME AS MEDICO, R.RACA, "
                                 "CD.DESCRICAO AS DE_CID, F.IDADE, SUM(CAST(1 AS INTEGER)) AS QTD "
                                 "FROM PROCEDFICHA PF "
                                 "INNER JOIN FICHAATENDIMENTO F ON F.CD_UNIDADE = PF.CD_UNIDADE AND F.NFICHA = PF.NFICHA" +
                                 kJuntasPaciente +
                                 "LEFT JOIN CID CD ON CD.CD_CID = PF.CD_CID "
                                 "LEFT JOIN CONVENIOS C ON C.CD_CONVENIO = F.CD_CONVENIO";
const std::string kParteSadt =
    std::string(" UNION ALL SELECT CAST('OA' AS VARCHAR(3)) AS TIPO, F.CD_UNIDADE, F.NFICHA AS CODIGO,") + kColunasComuns +
    "PS.CD_PROCED, PS.CD_CID, C.ABRV_CONVENIO, M.NOME AS MEDICO, R.RACA, "
    "CD.DESCRICAO AS DE_CID, F.IDADE, SUM(PS.QTD) AS QTD "
    "FROM PROCEDSADT PS "
    "INNER JOIN SADT F ON F.CD_UNIDADE = PS.CD_UNIDADE AND F.NFICHA = PS.NFICHA" +
    kJuntasPaciente +
    "LEFT JOIN CID CD ON CD.CD_CID = PS.CD_CID "
    "LEFT JOIN CONVENIOS C ON C.CD_CONVENIO = F.CD_CONVENIO";
const std::string kParteProducao = std::string(
                                       " UNION ALL SELECT CAST('PRD' AS VARCHAR(3)) AS TIPO, F.CD_UNIDADE, "
                                       "CASE WHEN F.NFICHA IS NULL THEN F.NPRODUCAO ELSE F.NFICHA END AS CODIGO,") +
                                   kColunasComuns +
                                   "F.CD_PROCED, F.CD_CID, C.ABRV_CONVENIO, M.NOME AS MEDICO, R.RACA, "
                                   "CD.DESCRICAO AS DE_CID, F.IDADE, SUM(F.QTD) AS QTD "
                                   "FROM PRODUCAO F" +
                                   kJuntasPaciente +
                                   "LEFT JOIN FICHAATENDIMENTO FA ON FA.CD_UNIDADE = F.CD_UNIDADE AND FA.NFICHA = F.NFICHA "
                                   "LEFT JOIN CID CD ON CD.CD_CID = F.CD_CID "
                                   "LEFT JOIN CONVENIOS C ON C.CD_CONVENIO = FA.CD_CONVENIO";

}  // namespace

TfrmRel_BPA::TfrmRel_BPA(TComponent* owner)
    : TfrmRel_Base(owner, "frmRel_BPA", ".: Boletim de Produção Ambulatorial"),
      periodo_(edData1, edData2, {.Vazio = "Digite o período do atendimento!", .Invertido = false}),
      prof_(*this, kCodigosBPA[0]) {
  SetBounds(0, 0, 500, 430);
  ApplyLayout(*this, kLayout);
  edCD_MEDICO.SetFieldLabel("Profissional");
  edCD_ESPEC.SetFieldLabel("Especialidade");
  edCD_CBO.SetFieldLabel("CBO");
  edCD_PROCED.SetFieldLabel("Procedimento");
  edCD_CONVENIO.SetFieldLabel("Convênio");
  for (TEdit* d : {&deMedico, &deEspecialidade, &deCBO, &deProcedimento, &deConvenio}) d->SetFieldLabel(" ");
  cbOPCOES.SetStyle(csDropDownList);
  cbOPCOES.SetItems({"Todos os Lançamentos", "Apenas FA's"});
  cbOPCOES.SetFieldLabel("Opções");
  cbOPCOES.SetItemIndex(0);
  cbORDEM.SetStyle(csDropDownList);
  cbORDEM.SetItems({"Data", "Nome Paciente"});
  cbORDEM.SetFieldLabel("Ordem");
  cbORDEM.SetItemIndex(0);
  LigaFiltrosCodigo(*this, kCodigosBPA);
  Periodo = &periodo_;
  ProfUsuario = &prof_;
  LayoutComDados = true;
  PreparaRelatorio(repBoletim, rel_bpa_template());
}

TfrmRel_BPA::~TfrmRel_BPA() = default;

std::span<const TModeloRel> TfrmRel_BPA::Modelos() const { return kModelosBPA; }

std::string TfrmRel_BPA::OrdemCliente() const {
  return cbORDEM.ItemIndex() == 1 ? "NOMEFANTASIA;CNS;CD_CBO;NOME;DATA;" : "NOMEFANTASIA;CNS;CD_CBO;DATA;";
}

bool TfrmRel_BPA::MontaSQL(std::string& sql, TCondicoesRel& c) {
  c.Igual({"F.CD_UNIDADE"}, Variant(UnidadeAtualSessao()));
  periodo_.Aplica(c, {"F.DATA"});
  if (const std::string m = Trim(edCD_MEDICO.Text()); !m.empty()) c.Igual({"F.CD_MEDICO"}, Variant(m));
  if (const std::string p = Trim(edCD_PROCED.Text()); !p.empty())
    c.Igual({"PF.CD_PROCED", "PS.CD_PROCED", "F.CD_PROCED"}, Variant(p));
  if (const std::string e = Trim(edCD_ESPEC.Text()); !e.empty()) c.Igual({"F.CD_ESPEC"}, Variant(e));
  if (const std::string cbo = Trim(edCD_CBO.Text()); !cbo.empty()) c.Igual({"E.CD_CBO"}, Variant(cbo));
  if (const std::string cv = Trim(edCD_CONVENIO.Text()); !cv.empty()) {
    int64_t n = 0;
    if (!InteiroNaFaixa(cv, n)) {
      Mensagem("Convênio não encontrado", 2);
      edCD_CONVENIO.SetFocus();
      return false;
    }
    c.Igual({"F.CD_CONVENIO", "F.CD_CONVENIO", "FA.CD_CONVENIO"}, Variant(static_cast<long long>(n)));
  }
  sql = kParteFichas + c.Where(0) + kAgrupa;
  if (cbOPCOES.ItemIndex() != 1) sql += kParteSadt + c.Where(1) + kAgrupa + kParteProducao + c.Where(2) + kAgrupa;
  return true;
}

}  // namespace vel
