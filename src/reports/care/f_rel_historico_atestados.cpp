#include "reports/care/f_rel_historico_atestados.h"

#include <optional>

#include "data/utf8.h"
#include "platform/core/errors.h"
#include "platform/text/format.h"
#include "platform/ui/layout.h"
#include "platform/ui/session.h"

#include "rel_historico_atestados_template.h"

namespace vel {

TfrmRel_Historico_Atestados& frmRel_Historico_Atestados() { return SessionInstance<TfrmRel_Historico_Atestados>(); }

namespace {

constexpr TModeloRel kModelosAtestados[] = {
    {"", "Relatorio", "VEL_HISTATESTADO", "rpt_rel_atestados", "Relação de Atestados Emitidos"}};

constexpr TFiltroCodigo kCodigosAtestados[] = {
    FiltroProfissional("edProfissional", "deProfissional", "btnPesquisa_Medico", "edPaciente"),
    FiltroPaciente("edPaciente", "dePaciente", "btnPesquisa_Paciente")};

constexpr TLayoutRow kLayout[] = {
    {.Name = "lbPeriodo", .Parent = "UniPanel2", .Bounds = {12, 14, 120, 17}},
    {.Name = "edData1", .Parent = "UniPanel2", .Bounds = {12, 34, 120, 24}},
    {.Name = "edHora1", .Parent = "UniPanel2", .Bounds = {136, 34, 60, 24}},
    {.Name = "lbA", .Parent = "UniPanel2", .Bounds = {204, 38, 14, 17}},
    {.Name = "edData2", .Parent = "UniPanel2", .Bounds = {222, 34, 120, 24}},
    {.Name = "edHora2", .Parent = "UniPanel2", .Bounds = {346, 34, 60, 24}},
    {.Name = "edProfissional", .Parent = "UniPanel2", .Bounds = {12, 66, 90, 52}},
    {.Name = "btnPesquisa_Medico", .Parent = "UniPanel2", .Bounds = {104, 92, 26, 26}},
    {.Name = "deProfissional", .Parent = "UniPanel2", .Bounds = {134, 66, 330, 52}},
    {.Name = "edPaciente", .Parent = "UniPanel2", .Bounds = {12, 122, 90, 52}},
    {.Name = "btnPesquisa_Paciente", .Parent = "UniPanel2", .Bounds = {104, 148, 26, 26}},
    {.Name = "dePaciente", .Parent = "UniPanel2", .Bounds = {134, 122, 330, 52}},
    {.Name = "lbUnidade", .Parent = "UniPanel2", .Bounds = {12, 182, 150, 17}},
    {.Name = "cbUnidade", .Parent = "UniPanel2", .Bounds = {12, 200, 150, 24}},
    {.Name = "lbTipos", .Parent = "UniPanel2", .Bounds = {180, 182, 200, 17}},
    {.Name = "chComparecimento", .Parent = "UniPanel2", .Bounds = {180, 202, 140, 20}},
    {.Name = "chAfastamento", .Parent = "UniPanel2", .Bounds = {324, 202, 140, 20}},
    {.Name = "chAcompanhante", .Parent = "UniPanel2", .Bounds = {180, 226, 140, 20}},
    {.Name = "chLivre", .Parent = "UniPanel2", .Bounds = {324, 226, 140, 20}},
};

constexpr char kSelectAtestados[] =
    "SELECT A.*, FA.NMATRICULA, FA.DATA, CASE WHEN A.FLG_TIPO = 'A' THEN 'Afastamento' "
    "WHEN A.FLG_TIPO = 'C' THEN 'Comparecimento' WHEN A.FLG_TIPO = 'P' THEN 'Acompanhante' ELSE 'Livre' END AS TIPO, "
    "COALESCE(A.CD_MEDICO, FA.CD_MEDICO) AS COD_MEDICO, M.NOME AS MEDICO, P.NOME AS PACIENTE, "
    "M.TIPCODIGO AS MEDICO_CONSELHO, M.NUMEROCR AS MEDICO_REGISTRO, M.UFCR AS MEDICO_CONSELHO_UF, "
    "C.DESCRICAO AS DE_CID FROM FICHAATENDIMENTO_ATESTADO A "
    "LEFT JOIN FICHAATENDIMENTO FA ON FA.CD_UNIDADE = A.CD_UNIDADE AND FA.NFICHA = A.NFICHA "
    "LEFT JOIN CADMEDICO M ON M.CD_MEDICO = COALESCE(A.CD_MEDICO, FA.CD_MEDICO) "
    "LEFT JOIN CADSOCIAL P ON P.NMATRICULA = FA.NMATRICULA "
    "LEFT JOIN CID C ON C.CD_CID = A.CD_CID";

}  // namespace

TfrmRel_Historico_Atestados::TfrmRel_Historico_Atestados(TComponent* owner)
    : TfrmRel_Base(owner, "frmRel_Historico_Atestados", ".: Histórico de Atestados (lançados no módulo Consultório)"),
      periodo_(edData1, edData2, {.Vazio = "Informe a data inicial!", .VazioFinal = "Informe a data final!"}),
      prof_(*this, kCodigosAtestados[0]) {
  SetBounds(0, 0, 500, 340);
  ApplyLayout(*this, kLayout);
  edProfissional.SetFieldLabel("Profissional");
  deProfissional.SetFieldLabel(" ");
  edPaciente.SetFieldLabel("Paciente");
  dePaciente.SetFieldLabel(" ");
  for (TEdit* h : {&edHora1, &edHora2}) h->SetEditMask("99:99");
  LigaFiltrosCodigo(*this, kCodigosAtestados);
  for (TCheckBox* b : {&chComparecimento, &chAfastamento, &chAcompanhante, &chLivre}) b->SetChecked(true);
  Periodo = &periodo_;
  Escopo = &escopo_;
  ProfUsuario = &prof_;
  LayoutComDados = true;
  PreparaRelatorio(Relatorio, rel_historico_atestados_template());
}

TfrmRel_Historico_Atestados::~TfrmRel_Historico_Atestados() = default;

std::span<const TModeloRel> TfrmRel_Historico_Atestados::Modelos() const { return kModelosAtestados; }

TJanelaRel TfrmRel_Historico_Atestados::Janela() const {
  TJanelaRel j;
  j.De = periodo_.Inicio();
  j.Ate = periodo_.Fim();
  j.HoraDe = Trim(edHora1.Text());
  j.HoraAte = Trim(edHora2.Text());
  return j;
}

bool TfrmRel_Historico_Atestados::MontaSQL(std::string& sql, TCondicoesRel& c) {
  const std::optional<int64_t> paciente = InteiroFiltro(edPaciente, "Prontuário", 1);
  // The window's times are parsed here and bound: a time that does not convert stops the print.
  Janela().Aplica(c, {"FA"});
  if (const std::string m = Trim(edProfissional.Text()); !m.empty())
    c.Igual({"COALESCE(A.CD_MEDICO, FA.CD_MEDICO)"}, Variant(m));
  if (paciente) c.Igual({"FA.NMATRICULA"}, Variant(*paciente));
  escopo_.Aplica(c, {"A.CD_UNIDADE"});
  std::vector<std::string> tipos;
  if (chComparecimento.Checked()) tipos.emplace_back("A.FLG_TIPO = 'C'");
  if (chAfastamento.Checked()) tipos.emplace_back("A.FLG_TIPO = 'A'");
  if (chAcompanhante.Checked()) tipos.emplace_back("A.FLG_TIPO = 'P'");
  if (chLivre.Checked()) tipos.emplace_back("A.FLG_TIPO = 'L'");
  c.Ou(tipos);
  sql = kSelectAtestados + c.Where();
  return true;
}

void TfrmRel_Historico_Atestados::Legendas(TReport& rep) {
  const TJanelaRel j = Janela();
  const std::string h1 = FormatDateTime("hh:nn:ss", TJanelaRel::Hora(j.HoraDe, EncodeTime(0, 0, 0))),
                    h2 = FormatDateTime("hh:nn:ss", TJanelaRel::Hora(j.HoraAte, EncodeTime(23, 59, 59)));
  const std::string titulo = DateOf(j.Ate) == DateOf(j.De)
                                 ? " Dia: " + DateToStr(j.De) + " das  " + h1 + " às " + h2
                                 : " Período: " + DateToStr(j.De) + " " + h1 + " - até " + DateToStr(j.Ate) + " " + h2;
  if (report::Item* i = rep.GetTemplate().FindItem("lblTitulo")) i->text = " " + titulo;
}

}  // namespace vel
