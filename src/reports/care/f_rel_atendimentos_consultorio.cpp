#include "reports/care/f_rel_atendimentos_consultorio.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <optional>

#include "data/utf8.h"
#include "frame/u_dm.h"
#include "platform/core/errors.h"
#include "platform/db/field.h"
#include "platform/text/format.h"
#include "platform/ui/layout.h"
#include "platform/ui/session.h"

#include "rel_atendimentos_consultorio_template.h"

namespace vel {

TfrmRel_Atendimentos_Consultorio& frmRel_Atendimentos_Consultorio() {
  return SessionInstance<TfrmRel_Atendimentos_Consultorio>();
}

namespace {

constexpr TModeloRel kModelosConsultorio[] = {
    {"", "ppRelatorio", "VEL_RATECON", "rpt_rel_atendimentos_consultorio", "Relação de Análise de Consultas"}};

constexpr TFiltroCodigo kCodigosConsultorio[] = {
    {"edRisco", "deRisco", "btnPesquisa_Risco", TPesquisaCodigo::Simples, "Risco", "RISCO", "CD_RISCO", "DE_RISCO",
     "Risco não encontrado", "edEspecialidade"},
    FiltroPaciente("edPaciente", "dePaciente", "btnBusca_Paciente"),
    FiltroEspecialidade("edEspecialidade", "deEspecialidade", "btnBusca_Especialidade", "edProfissional"),
    FiltroProfissional("edProfissional", "deProfissional", "btnBusca_Profissional", "chUnidadeAtual")};

constexpr TLayoutRow kLayout[] = {
    {.Name = "lbPeriodo", .Parent = "UniPanel2", .Bounds = {12, 12, 120, 17}},
    {.Name = "edData1", .Parent = "UniPanel2", .Bounds = {12, 30, 120, 24}},
    {.Name = "edHora1", .Parent = "UniPanel2", .Bounds = {136, 30, 60, 24}},
    {.Name = "lbA", .Parent = "UniPanel2", .Bounds = {204, 34, 14, 17}},
    {.Name = "edData2", .Parent = "UniPanel2", .Bounds = {222, 30, 120, 24}},
    {.Name = "edHora2", .Parent = "UniPanel2", .Bounds = {346, 30, 60, 24}},
    {.Name = "edRisco", .Parent = "UniPanel2", .Bounds = {12, 62, 90, 52}},
    {.Name = "btnPesquisa_Risco", .Parent = "UniPanel2", .Bounds = {104, 88, 26, 26}},
    {.Name = "deRisco", .Parent = "UniPanel2", .Bounds = {134, 62, 346, 52}},
    {.Name = "edPaciente", .Parent = "UniPanel2", .Bounds = {12, 118, 90, 52}},
    {.Name = "btnBusca_Paciente", .Parent = "UniPanel2", .Bounds = {104, 144, 26, 26}},
    {.Name = "dePaciente", .Parent = "UniPanel2", .Bounds = {134, 118, 346, 52}},
    {.Name = "edEspecialidade", .Parent = "UniPanel2", .Bounds = {12, 174, 90, 52}},
    {.Name = "btnBusca_Especialidade", .Parent = "UniPanel2", .Bounds = {104, 200, 26, 26}},
    {.Name = "deEspecialidade", .Parent = "UniPanel2", .Bounds = {134, 174, 346, 52}},
    {.Name = "edProfissional", .Parent = "UniPanel2", .Bounds = {12, 230, 90, 52}},
    {.Name = "btnBusca_Profissional", .Parent = "UniPanel2", .Bounds = {104, 256, 26, 26}},
    {.Name = "deProfissional", .Parent = "UniPanel2", .Bounds = {134, 230, 346, 52}},
    {.Name = "chUnidadeAtual", .Parent = "UniPanel2", .Bounds = {12, 290, 200, 20}},
    {.Name = "lbRisco", .Parent = "UniPanel2", .Bounds = {224, 290, 256, 17}},
    {.Name = "cbRisco", .Parent = "UniPanel2", .Bounds = {224, 308, 180, 24}},
    {.Name = "lbDataBase", .Parent = "UniPanel2", .Bounds = {12, 340, 468, 17}},
    {.Name = "cbDataBase", .Parent = "UniPanel2", .Bounds = {12, 358, 220, 24}},
};

constexpr char kSelectConsultorio[] =
    "SELECT F.*, FE.*, FO.*, P.NOME, P.ENDERECO, P.NUMERO, P.COMPLEMENTO, P.CD_BAIRRO, B.DESCRICAO AS BAIRRO, "
    "MU.MUNICIPIO, MU.UF AS UF_MUNICIPIO, P.CEP, P.PROFISSAO AS PROFISSAO_PACIENTE, P.FONE AS FONE_RESIDENCIAL, "
    "P.FONE2 AS FONE_COMERCIAL, P.CELULAR AS FONE_CELULAR, P.ALERTA_RISCO, CD.DESCRICAO AS CID_1, "
    "CD2.DESCRICAO AS CID_2, U.NOMEFANTASIA, P.DATANASCIMENTO, M.NOME AS MEDICO, MT.NOME AS MEDICO_TRIAGEM, "
    "US.NOME AS USUARIO_LOGIN, US.NOMECOMPLETO AS USUARIO_NOME, COALESCE(F.CD_RISCO, 99) AS RISCO, "
    "COALESCE(R.DE_RISCO, 'NAO CLASSIFICADO') AS DE_RISCO, CAST(NULL AS VARCHAR(8)) AS DURACAO, "
    "CAST(NULL AS VARCHAR(8)) AS DURACAO_MEDIA "
    "FROM FICHAATENDIMENTO F "
    "LEFT JOIN FICHAATENDIMENTO_ESUS FE ON FE.CD_UNIDADE = F.CD_UNIDADE AND FE.NFICHA = F.NFICHA "
    "LEFT JOIN FICHAATENDIMENTO_OFTALMO FO ON FO.CD_UNIDADE = F.CD_UNIDADE AND FO.NFICHA = F.NFICHA "
    "LEFT JOIN CADUNI U ON U.CD_UNIDADE = F.CD_UNIDADE "
    "LEFT JOIN CADSOCIAL P ON P.NMATRICULA = F.NMATRICULA "
    "LEFT JOIN REGIAO B ON B.CD_BAIRRO = P.CD_BAIRRO "
    "LEFT JOIN CADMUN MU ON MU.CD_MUNICIPIO = P.CD_MUNICIPIO "
    "LEFT JOIN CID CD ON CD.CD_CID = FE.CD_CID "
    "LEFT JOIN CID CD2 ON CD2.CD_CID = FE.CD_CID2 "
    "LEFT JOIN CADMEDICO M ON M.CD_MEDICO = F.CD_MEDICO "
    "LEFT JOIN CADMEDICO MT ON MT.CD_MEDICO = F.CD_MEDICO_TRIAGEM "
    "LEFT JOIN USUARIOS US ON US.CODIGO = F.CD_USUARIO "
    "LEFT JOIN RISCO R ON R.CD_RISCO = F.CD_RISCO";

constexpr const char* kInicios[] = {"HR_ABRIU_CONSULTA", "HR_ABRIU_TRIAGEM", "HORA"};

std::string TextoDuracao(int64_t s) {
  char t[32];
  std::snprintf(t, sizeof t, "%02lld:%02lld:%02lld", static_cast<long long>(s / 3600), static_cast<long long>(s / 60 % 60),
                static_cast<long long>(s % 60));
  return t;
}

}  // namespace

TfrmRel_Atendimentos_Consultorio::TfrmRel_Atendimentos_Consultorio(TComponent* owner)
    : TfrmRel_Base(owner, "frmRel_Atendimentos_Consultorio", ".: Análise de Consultas (lançadas no módulo Consultório)"),
      ppCab("Cab", dm().cdsUA),
      periodo_(edData1, edData2, {.Vazio = "Informe a data inicial!", .VazioFinal = "Informe a data final!", .Icone = 0}),
      prof_(*this, kCodigosConsultorio[3]) {
  SetBounds(0, 0, 500, 490);
  ApplyLayout(*this, kLayout);
  edRisco.SetFieldLabel("Risco Classificado (Atendimento)");
  edPaciente.SetFieldLabel("Paciente");
  edEspecialidade.SetFieldLabel("Especialidade");
  edProfissional.SetFieldLabel("Profissional");
  for (TEdit* d : {&deRisco, &dePaciente, &deEspecialidade, &deProfissional}) {
    d->SetFieldLabel(" ");
    d->SetReadOnly(true);
  }
  for (TEdit* h : {&edHora1, &edHora2}) h->SetEditMask("99:99");
  cbRisco.SetItems({"TODOS", "IGNORADO", "SEM RISCO", "BAIXO", "MÉDIO", "ALTO", "MUITO ALTO"});
  cbRisco.SetItemIndex(0);
  cbDataBase.SetItems({"Abertura da Consulta", "Abertura da Triagem", "Abertura da Ficha"});
  cbDataBase.SetItemIndex(0);
  chUnidadeAtual.SetChecked(true);
  LigaFiltrosCodigo(*this, kCodigosConsultorio);
  Periodo = &periodo_;
  Escopo = &escopo_;
  ProfUsuario = &prof_;
  ppRelatorio.AddPipeline(ppCab);
  PreparaRelatorio(ppRelatorio, rel_atendimentos_consultorio_template());
}

TfrmRel_Atendimentos_Consultorio::~TfrmRel_Atendimentos_Consultorio() = default;

std::span<const TModeloRel> TfrmRel_Atendimentos_Consultorio::Modelos() const { return kModelosConsultorio; }

TJanelaRel TfrmRel_Atendimentos_Consultorio::Janela() const {
  return {.De = periodo_.Inicio(), .HoraDe = Trim(edHora1.Text()), .Ate = periodo_.Fim(), .HoraAte = Trim(edHora2.Text())};
}

int64_t TfrmRel_Atendimentos_Consultorio::DuracaoSegundos(TDateTime inicio, TDateTime fim) {
  const auto segundo = [](TDateTime t) { return std::llround((t - std::floor(t)) * 86400.0) % 86400; };
  const int64_t a = segundo(inicio), b = segundo(fim);
  return a > b ? 86400 - a + b : b - a;
}

bool TfrmRel_Atendimentos_Consultorio::MontaSQL(std::string& sql, TCondicoesRel& c) {
  const std::optional<int64_t> paciente = InteiroFiltro(edPaciente, "Paciente", 1);
  const std::optional<int64_t> risco = CodigoFiltro(edRisco);
  c.Texto("F.FLG_CONSULTORIO = 'S'");
  c.Texto("F.CD_MOTIVO_FALTA IS NULL");
  // The sheet's own date and time place it in the window; a time that does not
  // convert stops here.
  Janela().Aplica(c, {"F"});
  if (const std::string m = Trim(edProfissional.Text()); !m.empty()) c.Igual({"F.CD_MEDICO"}, Variant(m));
  if (const std::string e = Trim(edEspecialidade.Text()); !e.empty()) c.Igual({"F.CD_ESPEC"}, Variant(e));
  if (paciente) c.Igual({"F.NMATRICULA"}, Variant(*paciente));
  if (risco) c.Igual({"F.CD_RISCO"}, Variant(*risco));
  if (cbRisco.ItemIndex() == 1) c.Texto("COALESCE(P.ALERTA_RISCO, '') = ''");
  else if (cbRisco.ItemIndex() > 1) c.Igual({"P.ALERTA_RISCO"}, Variant(cbRisco.Text()));
  escopo_.Aplica(c, {"F.CD_UNIDADE"});
  sql = kSelectConsultorio + c.Where() + " ORDER BY F.CD_MEDICO, F.CD_ESPEC, F.DATA, F.HR_ABRIU_CONSULTA ";
  return true;
}

void TfrmRel_Atendimentos_Consultorio::Legendas(TReport& rep) {
  const TJanelaRel j = Janela();
  const std::string t1 = j.InicioHHMMSS(), t2 = j.FimHHMMSS();
  const double dias = DateOf(j.Ate) - DateOf(j.De);
  std::string sufixo;
  if (dias < 1) sufixo = " - Dia: " + DateToStr(j.De) + " das  " + t1 + " às " + t2;
  else
    sufixo = std::string(dias == 1 ? " - " : "  ") + "Período de: " + DateToStr(j.De) + " " + t1 +
             " - Período até: " + DateToStr(j.Ate) + " " + t2;
  if (report::Item* i = rep.GetTemplate().FindItem("ppLabel13")) i->text = "Análise de Consultas " + sufixo;
}

// Each consultation's duration, and under each professional the mean of his
// durations: a plain mean, never a running halving of the last figure.
void TfrmRel_Atendimentos_Consultorio::Passes(TReport&) {
  const char* inicio = kInicios[std::clamp(cbDataBase.ItemIndex(), 0, 2)];
  TField &ini = cdsRel.FieldByName(inicio), &fim = cdsRel.FieldByName("HR_CONCLUIU_CONSULTA"),
         &medico = cdsRel.FieldByName("CD_MEDICO"), &duracao = cdsRel.FieldByName("DURACAO"),
         &media = cdsRel.FieldByName("DURACAO_MEDIA");
  std::map<std::string, std::pair<int64_t, int64_t>> somas;  // professional: total, count
  for (cdsRel.First(); !cdsRel.Eof(); cdsRel.Next()) {
    if (ini.IsNull() || fim.IsNull()) continue;
    const int64_t s = DuracaoSegundos(ini.AsDateTime(), fim.AsDateTime());
    auto& [total, n] = somas[medico.AsString()];
    total += s;
    ++n;
    cdsRel.Edit();
    duracao.SetAsString(TextoDuracao(s));
    cdsRel.Post();
  }
  for (cdsRel.First(); !cdsRel.Eof(); cdsRel.Next()) {
    const auto it = somas.find(medico.AsString());
    cdsRel.Edit();
    media.SetAsString(it == somas.end() ? TextoDuracao(0)
                                        : TextoDuracao(std::llround(static_cast<double>(it->second.first) /
                                                                    static_cast<double>(it->second.second))));
    cdsRel.Post();
  }
  cdsRel.First();
}

}  // namespace vel
