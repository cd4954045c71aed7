#include "reports/care/f_rel_atend_especialidade_cid.h"

#include "data/u_faixa_texto.h"
#include "data/u_funcoes_texto.h"
#include "data/u_mensagens.h"
#include "data/utf8.h"
#include "frame/f_pesquisa_simples.h"
#include "frame/u_dm.h"
#include "frame/u_sessao_atual.h"
#include "platform/text/encoding.h"
#include "platform/text/format.h"
#include "platform/ui/layout.h"
#include "platform/ui/session.h"

#include "rel_atend_especialidade_cid_template.h"

namespace vel {

TfrmRel_Atend_Especialidade_CID& frmRel_Atend_Especialidade_CID() {
  return SessionInstance<TfrmRel_Atend_Especialidade_CID>();
}

namespace {

constexpr TModeloRel kModelosEspecCid[] = {
    {"", "repRel", "EST_ESPEC_CID", "rpt_relacao_especialidade_cid", "Relatório de Atendimentos por Especialidade e CIDs"}};

constexpr TFiltroCodigo kCodigosEspecCid[] = {
    FiltroEspecialidade("edEspecialidade", "deEspecialidade", "btnPesquisa_Especialidade", "btnImprimir"),
    FiltroProfissional("edProfissional", "deProfissional", "btnPesquisa_Profissional", "edEspecialidade")};

constexpr TLayoutRow kLayout[] = {
    {.Name = "lbPeriodo", .Parent = "UniPanel2", .Bounds = {12, 14, 110, 17}},
    {.Name = "edData1", .Parent = "UniPanel2", .Bounds = {124, 10, 120, 24}},
    {.Name = "edData2", .Parent = "UniPanel2", .Bounds = {250, 10, 120, 24}},
    {.Name = "edEspecialidade", .Parent = "UniPanel2", .Bounds = {12, 44, 90, 52}},
    {.Name = "btnPesquisa_Especialidade", .Parent = "UniPanel2", .Bounds = {104, 70, 26, 26}},
    {.Name = "deEspecialidade", .Parent = "UniPanel2", .Bounds = {134, 44, 330, 52}},
    {.Name = "edCID", .Parent = "UniPanel2", .Bounds = {12, 100, 90, 52}},
    {.Name = "btnPesquisa_CID", .Parent = "UniPanel2", .Bounds = {104, 126, 26, 26}},
    {.Name = "deDoenca", .Parent = "UniPanel2", .Bounds = {134, 100, 330, 52}},
    {.Name = "edProfissional", .Parent = "UniPanel2", .Bounds = {12, 156, 90, 52}},
    {.Name = "btnPesquisa_Profissional", .Parent = "UniPanel2", .Bounds = {104, 182, 26, 26}},
    {.Name = "deProfissional", .Parent = "UniPanel2", .Bounds = {134, 156, 330, 52}},
};

constexpr char kSelectEspecCid[] =
    "SELECT F.CD_UNIDADE, F.NFICHA, F.DATA, F.HORA, F.NMATRICULA, P.NOME, P.DATANASCIMENTO, "
    "TRUNC(((F.DATA - CAST(P.DATANASCIMENTO AS DATE))/365.25),0) AS IDADE, P.FONE AS FONE_RESIDENCIAL, "
    "P.FONE2 AS FONE_COMERCIAL, P.CELULAR AS FONE_CELULAR, P.CPF, P.NCARTAO AS CNS, F.CD_MEDICO, M.NOME AS MEDICO, "
    "CF.CD_CID, C.DESCRICAO AS CID_DESCRICAO, F.CD_ESPEC, E.ESPECIFICACAO AS ESPECIALIDADE "
    "FROM FICHAATENDIMENTO F "
    "INNER JOIN CIDFICHA CF ON CF.CD_UNIDADE = F.CD_UNIDADE AND CF.NFICHA = F.NFICHA "
    "INNER JOIN CADSOCIAL P ON P.NMATRICULA = F.NMATRICULA "
    "LEFT JOIN CID C ON C.CD_CID = CF.CD_CID "
    "LEFT JOIN ESPECIALIDADES E ON F.CD_ESPEC = E.CD_ESPEC "
    "LEFT JOIN CADMEDICO M ON M.CD_MEDICO = F.CD_MEDICO";

}  // namespace

TfrmRel_Atend_Especialidade_CID::TfrmRel_Atend_Especialidade_CID(TComponent* owner)
    : TfrmRel_Base(owner, "frmRel_Atend_Especialidade_CID", " .:Atendimentos por Especialidade e CID"),
      periodo_(edData1, edData2, {.Vazio = "Informe o período para o relatório!", .Invertido = false}) {
  SetBounds(0, 0, 500, 310);
  ApplyLayout(*this, kLayout);
  edEspecialidade.SetFieldLabel("Especialidade");
  edCID.SetFieldLabel("CID (aceita código parcial)");
  edProfissional.SetFieldLabel("Profissional");
  for (TEdit* d : {&deEspecialidade, &deDoenca, &deProfissional}) d->SetFieldLabel(" ");
  edCID.SetCharCase(ecUpperCase);
  deDoenca.SetReadOnly(true);
  deDoenca.SetTabStop(false);
  deDoenca.SetFontColor(clNavy);
  btnPesquisa_CID.SetTabStop(false);
  LigaFiltrosCodigo(*this, kCodigosEspecCid);
  edCID.OnExit = [this](TComponent&) { edCIDExit(); };
  btnPesquisa_CID.OnClick = [this](TComponent&) {
    PesquisaEdit("CID", "CID", "CD_CID", "DESCRICAO", edCID);
    edCIDExit();
  };
  Periodo = &periodo_;
  LayoutComDados = true;
  FechaAposImprimir = true;
  PreparaRelatorio(repRel, rel_atend_especialidade_cid_template());
}

TfrmRel_Atend_Especialidade_CID::~TfrmRel_Atend_Especialidade_CID() = default;

std::span<const TModeloRel> TfrmRel_Atend_Especialidade_CID::Modelos() const { return kModelosEspecCid; }

// The first diagnosis whose code begins with the typed text; the code stays.
void TfrmRel_Atend_Especialidade_CID::edCIDExit() {
  const std::string cid = Utf8Upper(Trim(edCID.Text()));
  if (cid.empty()) {
    deDoenca.SetText({});
    return;
  }
  TClientDataSet& v = dm().cdsGet_Values;
  v.Close();
  v.SetCommandText("SELECT FIRST 1 DESCRICAO FROM CID WHERE CD_CID STARTING WITH :CID ORDER BY CD_CID");
  v.Params.ParamByName("CID").SetValue(CodigoNaColuna(cid, kTamCid));  // null: none starts so
  v.Open();
  const bool achou = !v.IsEmpty();
  deDoenca.SetText(achou ? v.Field(0).AsString() : std::string());
  v.Close();
  if (!achou) {
    Mensagem("CID não encontrado!", 2);
    edCID.SetFocus();
  }
}

bool TfrmRel_Atend_Especialidade_CID::MontaSQL(std::string& sql, TCondicoesRel& c) {
  filtro_.clear();
  c.Igual({"F.CD_UNIDADE"}, Variant(UnidadeAtualSessao()));
  if (const std::string cid = Utf8Upper(CodigoTextoFiltro(edCID, kTamCid)); !cid.empty()) {
    c.CodigoOuPrefixo({"CF.CD_CID"}, cid, kTamCid);
    filtro_ = ConcatenaBarra(filtro_, cid.size() == 5 ? "CID: " + cid + "-" + deDoenca.Text() : "CIDs começados com " + cid);
  }
  periodo_.Aplica(c, {"F.DATA"});
  // The professional's code is a text ("0000001"): a number would never match it.
  if (const std::string m = CodigoTextoFiltro(edProfissional, kTamMedico); !m.empty()) c.Igual({"F.CD_MEDICO"}, Variant(m));
  if (const std::string e = CodigoTextoFiltro(edEspecialidade, kTamEspecialidade); !e.empty())
    c.Igual({"F.CD_ESPEC"}, Variant(e));
  sql = kSelectEspecCid + c.Where() + "ORDER BY E.ESPECIFICACAO, F.CD_ESPEC, CF.CD_CID, C.DESCRICAO, F.DATA, F.HORA, P.NOME";
  return true;
}

void TfrmRel_Atend_Especialidade_CID::Legendas(TReport& rep) {
  std::string filtro = filtro_;
  if (const std::string e = Trim(edEspecialidade.Text()); !e.empty()) filtro = ConcatenaBarra(filtro, "Especialidade: " + e);
  if (const std::string m = Trim(edProfissional.Text()); !m.empty()) filtro = ConcatenaBarra(filtro, "Profissional: " + m);
  report::Item* periodo = rep.GetTemplate().FindItem("ppPeriodo");
  if (filtro.empty()) {
    filtro = periodo_.Texto();
    if (periodo) periodo->text.clear();
  }
  if (report::Item* f = rep.GetTemplate().FindItem("ppFiltro")) f->text = filtro;
}

}  // namespace vel
