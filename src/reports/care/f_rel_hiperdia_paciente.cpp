#include "reports/care/f_rel_hiperdia_paciente.h"

#include "data/u_funcoes_data.h"
#include "data/utf8.h"
#include "model/u_classe_exa_fa_hiperdia.h"
#include "model/u_classe_med_fa_hiperdia.h"
#include "platform/report/hooks.h"
#include "platform/text/format.h"
#include "platform/ui/layout.h"
#include "platform/ui/session.h"
#include "platform/ui/types.h"
#include "reports/care/u_detalhes_fichas.h"

#include "rel_hiperdia_paciente_template.h"

namespace vel {

TfrmRel_Hiperdia_Paciente& frmRel_Hiperdia_Paciente() { return SessionInstance<TfrmRel_Hiperdia_Paciente>(); }

namespace {

constexpr TModeloRel kModelosHiperdia[] = {
    {"", "repRel", "VEL_RACOHD", "rpt_rel_hiperdia_paciente", "Relação de Acompanhamentos de Diabéticos e Hipertensos"}};

constexpr TFiltroCodigo kCodigosHiperdia[] = {
    FiltroPaciente("edPaciente", "dePaciente", "btnBusca_Paciente"),
    FiltroProfissional("edCD_MEDICO", "deMedico", "btnBusca_Profissional", "btnImprimir")};

constexpr TFiltroTerritorio kTerritorioHiperdia[] = {
    {"edSegmento", 2, "Código inválido!"}, {"edArea", 4, "Código inválido!"}, {"edMicroarea", 2, "Código inválido!"}};

// The risk classes of the patient's HIPERDIA register, in the combo's order ("Todos" first).
constexpr const char* kRiscosHiperdia[] = {nullptr, "RA", "RB", "MA", "RM"};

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
    {.Name = "lbRisco", .Parent = "UniPanel2", .Bounds = {200, 100, 150, 17}},
    {.Name = "cbRisco", .Parent = "UniPanel2", .Bounds = {200, 124, 150, 24}},
    {.Name = "edCD_MEDICO", .Parent = "UniPanel2", .Bounds = {12, 156, 90, 52}},
    {.Name = "btnBusca_Profissional", .Parent = "UniPanel2", .Bounds = {104, 182, 26, 26}},
    {.Name = "deMedico", .Parent = "UniPanel2", .Bounds = {134, 156, 330, 52}},
};

// The complications referred on the sheet come under the names the layouts print,
// before the patient's columns (whose AVC, AMPUTADO and HEMODIALISE then read _1).
constexpr char kFromHiperdia[] =
    " FROM FICHAATENDIMENTO F "
    "LEFT JOIN FICHAATENDIMENTO_HIPERDIA FH ON FH.CD_UNIDADE = F.CD_UNIDADE AND FH.NFICHA = F.NFICHA "
    "LEFT JOIN CADSOCIAL P ON P.NMATRICULA = F.NMATRICULA "
    "LEFT JOIN REGIAO B ON B.CD_BAIRRO = P.CD_BAIRRO "
    "LEFT JOIN CADMEDICO M ON M.CD_MEDICO = F.CD_MEDICO";
constexpr char kSelectHiperdia[] =
    "SELECT F.*, FH.FLG_SEM_COMPLICACOES AS SEM_COMPLICACOES, FH.FLG_ANGINA AS ANGINA, FH.FLG_IAM AS IAM, "
    "FH.FLG_AVC AS AVC, FH.FLG_PE_DIABETICO AS PE_DIABETICO, FH.FLG_AMPUTADO AS AMPUTADO, "
    "FH.FLG_DOENCA_RENAL AS HEMODIALISE, FH.FLG_RETINOPATIA AS RETINOPATIA, P.*, M.NOME AS MEDICO, "
    "B.DESCRICAO AS BAIRRO";

std::string DataDigitadaHiperdia(const TDateEdit& e) { return e.Date() == 0 ? std::string() : DateToStr(e.Date()); }

}  // namespace

TfrmRel_Hiperdia_Paciente::TfrmRel_Hiperdia_Paciente(TComponent* owner)
    : TfrmRel_Base(owner, "frmRel_Hiperdia_Paciente", ".: Acompanhamentos de Diabéticos e Hipertensos"),
      periodo_(edData1, edData2,
               {.Vazio = "Informe a data inicial!", .VazioFinal = "Informe a data final!", .Opcional = true, .Icone = 0}) {
  SetBounds(0, 0, 490, 300);
  ApplyLayout(*this, kLayout);
  edPaciente.SetFieldLabel("Paciente");
  dePaciente.SetFieldLabel(" ");
  edSegmento.SetFieldLabel("Segmento / Área /Microárea");
  edArea.SetFieldLabel(" ");
  edMicroarea.SetFieldLabel(" ");
  edCD_MEDICO.SetFieldLabel("Profissional");
  deMedico.SetFieldLabel(" ");
  cbRisco.SetStyle(csDropDownList);
  cbRisco.SetItems({"Todos", "Alto", "Baixo", "Muito Alto", "Médio"});
  cbRisco.SetItemIndex(0);
  LigaFiltrosCodigo(*this, kCodigosHiperdia);
  LigaFiltrosTerritorio(*this, kTerritorioHiperdia);
  Periodo = &periodo_;
  Escopo = &escopo_;
  PreparaRelatorio(repRel, rel_hiperdia_paciente_template());
  repRel.AddPipeline(ppMed);
  repRel.AddPipeline(ppExa);
  // The age at the sheet that opens the group, the patient's latest in the period: the
  // header's look-ahead passes over the group and keeps the first value.
  repRel.OnCalc("ppVariable1", [](report::HookContext& h) {
    if (!h.Value.IsNull()) return;
    const Variant n = h.Field("DATANASCIMENTO"), d = h.Field("DATA");
    if (n.IsNull() || d.IsNull()) h.Value = Variant::Null();
    else h.Value = Variant(CalculaIdade(d.AsDateTime(), n.AsDateTime()));
  });
}

TfrmRel_Hiperdia_Paciente::~TfrmRel_Hiperdia_Paciente() = default;

std::span<const TModeloRel> TfrmRel_Hiperdia_Paciente::Modelos() const { return kModelosHiperdia; }

void TfrmRel_Hiperdia_Paciente::AoMostrar() { cbRisco.SetItemIndex(0); }

bool TfrmRel_Hiperdia_Paciente::MontaSQL(std::string& sql, TCondicoesRel& c) {
  const std::optional<int64_t> paciente = CodigoFiltro(edPaciente);
  c.Texto("F.FLG_HIPERDIA = 'S'");
  periodo_.Aplica(c, {"F.DATA"});
  escopo_.Aplica(c, {"F.CD_UNIDADE"});
  if (paciente) c.Igual({"F.NMATRICULA"}, Variant(*paciente));
  if (const std::string s = Trim(edSegmento.Text()); !s.empty()) c.Igual({"P.SEGMENTO"}, Variant(s));
  if (const std::string a = Trim(edArea.Text()); !a.empty()) c.Igual({"P.AREA"}, Variant(a));
  if (const std::string m = Trim(edMicroarea.Text()); !m.empty()) c.Igual({"P.MICROAREA"}, Variant(m));
  if (const std::string m = TextoFiltro(edCD_MEDICO); !m.empty()) c.Igual({"F.CD_MEDICO"}, Variant(m));
  const int r = cbRisco.ItemIndex();
  if (r > 0 && r < static_cast<int>(std::size(kRiscosHiperdia)))
    c.Texto(std::string("P.RISCO_HIPERDIA = '") + kRiscosHiperdia[r] + "'");
  sql = kSelectHiperdia + std::string(kFromHiperdia) + c.Where() + " ORDER BY F.NMATRICULA, F.DATA DESC, F.HORA DESC ";
  condicoes_ = c;
  return true;
}

// The medicines and exams of every sheet the print holds, read once.
void TfrmRel_Hiperdia_Paciente::Completa() {
  const std::string fichas =
      std::string("SELECT F.NFICHA") + kFromHiperdia + condicoes_.Where() + " AND (F.CD_UNIDADE = {U})";
  Consulta(DetalheDasFichas(TMed_fa_hiperdia.Get_SQL(2), {"FM.CD_UNIDADE", "FM.NFICHA"}, fichas, true), condicoes_, cdsMed);
  Consulta(DetalheDasFichas(TExa_fa_hiperdia.Get_SQL(2), {"FE.CD_UNIDADE", "FE.NFICHA"}, fichas, true), condicoes_, cdsExa);
}

void TfrmRel_Hiperdia_Paciente::Legendas(TReport& rep) {
  if (report::Item* i = rep.GetTemplate().FindItem("ppTitulo"))
    i->text = "Atendimentos  - Período: " + DataDigitadaHiperdia(edData1) + " à " + DataDigitadaHiperdia(edData2);
}

}  // namespace vel
