#include "reports/care/f_rel_atendimentos_detalhes.h"

#include "data/u_funcoes_data.h"
#include "data/u_mensagens.h"
#include "data/utf8.h"
#include "frame/u_sessao_atual.h"
#include "model/u_classe_cidficha.h"
#include "model/u_classe_fichaatendimento.h"
#include "model/u_classe_fichaatendimento_cronograma.h"
#include "model/u_classe_fichaatendimento_evolucao.h"
#include "model/u_classe_fichaatendimento_retaguarda.h"
#include "model/u_classe_itens.h"
#include "model/u_classe_procedficha.h"
#include "model/u_classe_producao.h"
#include "platform/core/errors.h"
#include "platform/text/format.h"
#include "platform/ui/layout.h"
#include "platform/ui/session.h"
#include "reports/care/u_detalhes_fichas.h"
#include "reports/framework/u_mm_relatorio.h"

#include "rel_atendimentos_detalhes_template.h"

namespace vel {

TfrmRel_Atendimentos_Detalhes& frmRel_Atendimentos_Detalhes() { return SessionInstance<TfrmRel_Atendimentos_Detalhes>(); }

namespace {

constexpr TModeloRel kModelosDetalhes[] = {
    {"", "repRel", "VEL_RATEDET", "rpt_rel_atendimentos_detalhes", "Relação de Atendimentos por Pacientes"}};

// After the patient search its exit look-up runs and the print button takes the focus.
constexpr TFiltroCodigo kCodigosDetalhes[] = {
    FiltroPaciente("edPaciente", "dePaciente", "btnBusca_Paciente"),
    FiltroProfissional("edCD_MEDICO", "deProf", "btnBusca_Profissional", "btnImprimir")};
constexpr TFiltroCodigo kEspecDetalhes =
    FiltroEspecialidade("edEspecialidade", "deEspecialidade", "btnBusca_Especialidade", "edCD_MEDICO");

constexpr TLayoutRow kLayout[] = {
    {.Name = "lbPeriodo", .Parent = "UniPanel2", .Bounds = {20, 14, 60, 17}},
    {.Name = "edData1", .Parent = "UniPanel2", .Bounds = {80, 10, 120, 24}},
    {.Name = "lbA", .Parent = "UniPanel2", .Bounds = {206, 14, 14, 17}},
    {.Name = "edData2", .Parent = "UniPanel2", .Bounds = {222, 10, 120, 24}},
    {.Name = "edPaciente", .Parent = "UniPanel2", .Bounds = {20, 44, 80, 52}},
    {.Name = "btnBusca_Paciente", .Parent = "UniPanel2", .Bounds = {102, 70, 26, 26}},
    {.Name = "dePaciente", .Parent = "UniPanel2", .Bounds = {132, 44, 305, 52}},
    {.Name = "edEspecialidade", .Parent = "UniPanel2", .Bounds = {20, 104, 50, 52}},
    {.Name = "btnBusca_Especialidade", .Parent = "UniPanel2", .Bounds = {70, 130, 26, 26}},
    {.Name = "deEspecialidade", .Parent = "UniPanel2", .Bounds = {100, 104, 337, 52}},
    {.Name = "chMais", .Parent = "UniPanel2", .Bounds = {20, 160, 200, 20}},
    {.Name = "meAux", .Parent = "UniPanel2", .Bounds = {0, 0, 10, 10}, .Visible = false},
    {.Name = "edCD_MEDICO", .Parent = "UniPanel2", .Bounds = {20, 186, 80, 52}},
    {.Name = "btnBusca_Profissional", .Parent = "UniPanel2", .Bounds = {102, 212, 26, 26}},
    {.Name = "deProf", .Parent = "UniPanel2", .Bounds = {132, 186, 305, 52}},
};

// A detail and the columns of its statement that name the sheet.
struct TDetalheFichaDetalhes {
  TClientDataSet TfrmRel_Atendimentos_Detalhes::*Dados;
  std::string (*Texto)();
  TChaveFicha Chave;
};
constexpr TDetalheFichaDetalhes kDetalhesFichas[] = {
    {&TfrmRel_Atendimentos_Detalhes::cdsProced, [] { return TProcedficha.Get_SQL(2); }, {"F.CD_UNIDADE", "F.NFICHA"}},
    {&TfrmRel_Atendimentos_Detalhes::cdsCID, [] { return TCidficha.Get_SQL(2); }, {"F.CD_UNIDADE", "F.NFICHA"}},
    {&TfrmRel_Atendimentos_Detalhes::cdsRetaguarda,
     [] { return TFichaatendimento_retaguarda.Get_SQL(3); },
     {"FR.CD_UNIDADE", "FR.NFICHA"}},
    {&TfrmRel_Atendimentos_Detalhes::cdsOutros, [] { return TProducao.Get_SQL(2); }, {"D.CD_UNIDADE", "D.NFICHA"}},
    {&TfrmRel_Atendimentos_Detalhes::cdsEvolucao,
     [] { return TFichaatendimento_evolucao.Get_SQL(2); },
     {"FE.CD_UNIDADE", "FE.NFICHA"}},
    {&TfrmRel_Atendimentos_Detalhes::cdsPrescricoes,
     [] { return TFichaatendimento_cronograma.Get_SQL(4); },
     {"FP.CD_UNIDADE", "FP.NFICHA"}},
    {&TfrmRel_Atendimentos_Detalhes::cdsMedicamentos, [] { return TItens.Get_SQL(11); }, {"R.CD_UNIDADE_FA", "R.NFICHA"}},
};

constexpr char kFichasDoPacienteDetalhes[] =
    "SELECT FX.NFICHA FROM FICHAATENDIMENTO FX WHERE (FX.CD_UNIDADE = :CD_UNIDADE) AND (FX.NMATRICULA = :NMATRICULA) "
    "AND (FX.DATA BETWEEN :DATA1 AND :DATA2)";

}  // namespace

TfrmRel_Atendimentos_Detalhes::TfrmRel_Atendimentos_Detalhes(TComponent* owner)
    : TfrmRel_Base(owner, "frmRel_Atendimentos_Detalhes", ".: Atendimentos por Paciente (Detalhado)"),
      periodo_(edData1, edData2, {.Vazio = "Informe a data inicial!", .VazioFinal = "Informe a data final!", .Icone = 0}),
      especialidades_(*this, kEspecDetalhes, chMais, meAux, "", {70, 20, 50, 20, 45, 390}, false) {
  SetBounds(0, 0, 470, 330);
  ApplyLayout(*this, kLayout);
  edPaciente.SetFieldLabel("Paciente");
  dePaciente.SetFieldLabel(" ");
  edEspecialidade.SetFieldLabel("Especialidade");
  deEspecialidade.SetFieldLabel(" ");
  edCD_MEDICO.SetFieldLabel("Profissional");
  deProf.SetFieldLabel(" ");
  LigaFiltrosCodigo(*this, kCodigosDetalhes);
  Periodo = &periodo_;
  PreparaRelatorio(repRel, rel_atendimentos_detalhes_template());
  for (report::DataSetPipeline* p :
       {&ppFichas, &ppProced, &ppOutros, &ppRetaguarda, &ppEvolucao, &ppPrescricao, &ppCID, &ppMedicamentos})
    repRel.AddPipeline(*p);
  // The designer sees every dataset's columns: a Layout run fills them first (a
  // patient of none when no filter is typed).
  LayoutComDados = true;
}

TfrmRel_Atendimentos_Detalhes::~TfrmRel_Atendimentos_Detalhes() = default;

std::span<const TModeloRel> TfrmRel_Atendimentos_Detalhes::Modelos() const { return kModelosDetalhes; }

void TfrmRel_Atendimentos_Detalhes::AoMostrar() { edData1.SetFocus(); }

bool TfrmRel_Atendimentos_Detalhes::MontaSQL(std::string& sql, TCondicoesRel& c) {
  const bool layout = ModoLayout() && Trim(edPaciente.Text()).empty();
  c.Valor("CD_UNIDADE", Variant(layout ? 0 : UnidadeAtualSessao()));
  c.Valor("NMATRICULA", Variant(layout ? int64_t{0} : CodigoFiltro(edPaciente).value_or(0)));
  c.Valor("DATA1", Variant::FromDateTime(layout ? EncodeDate(2023, 1, 1) : periodo_.Inicio()));
  c.Valor("DATA2", Variant::FromDateTime(layout ? EncodeDate(2023, 1, 1) : periodo_.Fim()));
  if (const std::string t = TextoFiltro(edEspecialidade); !t.empty()) {
    TListaCodigos l;
    if (!l.LeTextos(t, 3)) throw EConvertError("Código inválido: " + l.Invalido());
    if (l.Valores().size() == 1) c.Igual({"F.CD_ESPEC", "FX.CD_ESPEC"}, l.Valores().front());
    else c.Em({"F.CD_ESPEC", "FX.CD_ESPEC"}, l);
  }
  if (const std::string t = TextoFiltro(edCD_MEDICO); !t.empty()) c.Igual({"F.CD_MEDICO", "FX.CD_MEDICO"}, Variant(t));
  sql = TFichaatendimento.Get_SQL(26) + c.E(0) + " ORDER BY F.DATA, F.HORA, F.NFICHA";
  return true;
}

void TfrmRel_Atendimentos_Detalhes::LeDetalhes(const TCondicoesRel& c) {
  const std::string fichas = kFichasDoPacienteDetalhes + c.E(1);
  for (const TDetalheFichaDetalhes& d : kDetalhesFichas)
    Consulta(DetalheDasFichas(d.Texto(), d.Chave, fichas, false), c, this->*d.Dados);
}

void TfrmRel_Atendimentos_Detalhes::btnImprimirClick() {
  const bool layout = ModoLayout();
  if (!layout) {
    if (!periodo_.Confere()) return;
    if (Trim(edPaciente.Text()).empty()) {
      Mensagem("Informe o paciente!", 0);
      edPaciente.SetFocus();
      return;
    }
  }
  std::string sql;
  TCondicoesRel c;
  if (!MontaComMensagem(sql, c)) return;
  Consulta(sql, c, cdsFichas);
  if (!layout && cdsFichas.IsEmpty()) {
    cdsFichas.Close();
    Mensagem("Nada a imprimir!", 2);
    return;
  }
  LeDetalhes(c);
  cdsFichas.First();
  if (layout) return;
  const TModeloRel& m = kModelosDetalhes[0];
  TReport& rep = ResolveLayout(m);
  if (report::Item* t = rep.GetTemplate().FindItem("ppTitulo"))
    t->text = "Atendimento Detalhado - Período: " + DateToStr(periodo_.Inicio()) + " à " + DateToStr(periodo_.Fim());
  ImprimeRelatorio(std::string(m.Impressao), rep);
  cdsFichas.Close();
}

}  // namespace vel
