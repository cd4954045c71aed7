#include "reports/care/f_rel_atendimentos_analitico.h"

#include "data/utf8.h"
#include "frame/f_pesquisa_simples.h"
#include "frame/u_sessao_atual.h"
#include "platform/core/errors.h"
#include "platform/text/format.h"
#include "platform/ui/layout.h"
#include "platform/ui/session.h"

#include "rel_atendimentos_analitico_template.h"

namespace vel {

TfrmRel_Atendimentos_Analitico& frmRel_Atendimentos_Analitico() { return SessionInstance<TfrmRel_Atendimentos_Analitico>(); }

namespace {

constexpr TModeloRel kModelosAnalitico[] = {
    {"", "repRel", "VEL_RATEANA", "rpt_rel_atendimentos_analitico", "Relação de Atendimentos Analítico"}};

constexpr TFiltroCodigo CodigoAnalitico(std::string_view e, std::string_view d, std::string_view b, std::string_view titulo,
                                        std::string_view tabela, std::string_view chave, std::string_view nome,
                                        std::string_view mensagem, std::string_view proximo) {
  return {e, d, b, TPesquisaCodigo::Simples, titulo, tabela, chave, nome, mensagem, proximo};
}

constexpr TFiltroCodigo kCodigosAnalitico[] = {
    ComAusente(FiltroProfissional("edMedico", "deMedico", "btnPesquisa_Profissional", "edEspecialidade"),
               TCodigoAusente::Limpa, "Médico não encontrado"),
    ComAusente(FiltroProfissional("edTriagem", "deTriagem", "btnPesquisa_Triagem", "edTipoFicha"), TCodigoAusente::Limpa,
               "Profissional Triagem não encontrado"),
    CodigoAnalitico("edMunicipio", "deMunicipio", "btnPesquisa_Municipio", "Município", "CADMUN", "CD_MUNICIPIO",
                    "MUNICIPIO", "Município não encontrado", "edIDADE_DE"),
    CodigoAnalitico("edTipoFicha", "deTipoFicha", "btnPesquisa_Tipo_Ficha", "Tipo de Ficha", "TIPOFICHA", "CD_TIPOFICHA",
                    "TIPOFICHA", "Tipo de Ficha não encontrado", "edTipo"),
    CodigoAnalitico("edTipo", "deTipo", "btnPesquisa_Tipo_Atendimento", "Tipo de Atendimento", "TU_TIPO_ATENDIMENTO",
                    "CD_TIPO_ATEND", "DE_TIPO_ATEND", "Tipo de Atendimento não encontrado", "edRisco"),
    CodigoAnalitico("edRisco", "deRisco", "btnPesquisa_Risco", "Tipo de Classificação de Risco", "RISCO", "CD_RISCO",
                    "DE_RISCO", "Classificação de Risco não encontrado", "edCIAP"),
    CodigoAnalitico("edCIAP", "deCIAP", "btnPesquisa_CIAP", "Motivo da Consulta", "CADCIAP", "CD_SIA", "DE_CIAP",
                    "Motivo Consulta não encontrado", "edIMC_DE"),
    CodigoAnalitico("edConvenio", "deConvenio", "btnBusca_Convenio", "Convênio", "CONVENIOS", "CD_CONVENIO", "ABRV_CONVENIO",
                    "Convenio não encontrado!", "edConvenio")};

constexpr TLayoutRow kLayout[] = {
    {.Name = "gbPeriodo", .Parent = "UniPanel2", .Bounds = {8, 4, 540, 56}},
    {.Name = "edData1", .Parent = "gbPeriodo", .Bounds = {8, 22, 120, 24}},
    {.Name = "edData2", .Parent = "gbPeriodo", .Bounds = {134, 22, 120, 24}},
    {.Name = "lbOrdem", .Parent = "gbPeriodo", .Bounds = {290, 26, 80, 17}},
    {.Name = "cbOrdem", .Parent = "gbPeriodo", .Bounds = {372, 22, 150, 24}},
    {.Name = "gbAtendimento", .Parent = "UniPanel2", .Bounds = {8, 64, 540, 128}},
    {.Name = "edMedico", .Parent = "gbAtendimento", .Bounds = {8, 18, 90, 52}},
    {.Name = "btnPesquisa_Profissional", .Parent = "gbAtendimento", .Bounds = {100, 44, 26, 26}},
    {.Name = "deMedico", .Parent = "gbAtendimento", .Bounds = {130, 18, 400, 52}},
    {.Name = "edEspecialidade", .Parent = "gbAtendimento", .Bounds = {8, 72, 200, 52}},
    {.Name = "btnBusca_Espec", .Parent = "gbAtendimento", .Bounds = {210, 98, 26, 26}},
    {.Name = "lbEspecDica", .Parent = "gbAtendimento", .Bounds = {240, 102, 290, 17}},
    {.Name = "gbPaciente", .Parent = "UniPanel2", .Bounds = {8, 196, 540, 128}},
    {.Name = "edMunicipio", .Parent = "gbPaciente", .Bounds = {8, 18, 90, 52}},
    {.Name = "btnPesquisa_Municipio", .Parent = "gbPaciente", .Bounds = {100, 44, 26, 26}},
    {.Name = "deMunicipio", .Parent = "gbPaciente", .Bounds = {130, 18, 400, 52}},
    {.Name = "edIDADE_DE", .Parent = "gbPaciente", .Bounds = {8, 72, 60, 52}},
    {.Name = "edIDADE_ATE", .Parent = "gbPaciente", .Bounds = {72, 72, 60, 52}},
    {.Name = "cbSEXO", .Parent = "gbPaciente", .Bounds = {140, 98, 140, 24}},
    {.Name = "gbFA", .Parent = "UniPanel2", .Bounds = {8, 328, 540, 330}},
    {.Name = "chFA", .Parent = "gbFA", .Bounds = {8, 18, 360, 20}},
    {.Name = "pnFA", .Parent = "gbFA", .Bounds = {4, 42, 532, 284}},
    {.Name = "edTriagem", .Parent = "pnFA", .Bounds = {4, 0, 90, 52}},
    {.Name = "btnPesquisa_Triagem", .Parent = "pnFA", .Bounds = {96, 26, 26, 26}},
    {.Name = "deTriagem", .Parent = "pnFA", .Bounds = {126, 0, 400, 52}},
    {.Name = "edTipoFicha", .Parent = "pnFA", .Bounds = {4, 54, 90, 52}},
    {.Name = "btnPesquisa_Tipo_Ficha", .Parent = "pnFA", .Bounds = {96, 80, 26, 26}},
    {.Name = "deTipoFicha", .Parent = "pnFA", .Bounds = {126, 54, 400, 52}},
    {.Name = "edTipo", .Parent = "pnFA", .Bounds = {4, 108, 90, 52}},
    {.Name = "btnPesquisa_Tipo_Atendimento", .Parent = "pnFA", .Bounds = {96, 134, 26, 26}},
    {.Name = "deTipo", .Parent = "pnFA", .Bounds = {126, 108, 400, 52}},
    {.Name = "edRisco", .Parent = "pnFA", .Bounds = {4, 162, 90, 52}},
    {.Name = "btnPesquisa_Risco", .Parent = "pnFA", .Bounds = {96, 188, 26, 26}},
    {.Name = "deRisco", .Parent = "pnFA", .Bounds = {126, 162, 140, 52}},
    {.Name = "edCIAP", .Parent = "pnFA", .Bounds = {270, 162, 70, 52}},
    {.Name = "btnPesquisa_CIAP", .Parent = "pnFA", .Bounds = {342, 188, 26, 26}},
    {.Name = "deCIAP", .Parent = "pnFA", .Bounds = {372, 162, 154, 52}},
    {.Name = "edIMC_DE", .Parent = "pnFA", .Bounds = {4, 216, 56, 52}},
    {.Name = "edIMC_ATE", .Parent = "pnFA", .Bounds = {62, 216, 56, 52}},
    {.Name = "edGLICOSE_DE", .Parent = "pnFA", .Bounds = {126, 216, 56, 52}},
    {.Name = "edGLICOSE_ATE", .Parent = "pnFA", .Bounds = {184, 216, 56, 52}},
    {.Name = "edTEMP_DE", .Parent = "pnFA", .Bounds = {248, 216, 56, 52}},
    {.Name = "edTEMP_ATE", .Parent = "pnFA", .Bounds = {306, 216, 56, 52}},
    {.Name = "chGestante", .Parent = "pnFA", .Bounds = {370, 240, 160, 40}},
    {.Name = "gbConvenio", .Parent = "UniPanel2", .Bounds = {8, 662, 540, 76}},
    {.Name = "edConvenio", .Parent = "gbConvenio", .Bounds = {8, 18, 90, 52}},
    {.Name = "btnBusca_Convenio", .Parent = "gbConvenio", .Bounds = {100, 44, 26, 26}},
    {.Name = "deConvenio", .Parent = "gbConvenio", .Bounds = {130, 18, 400, 52}},
};

// The columns after NFICHA, up to QTD (the part's own), then the patient's.
constexpr char kColunasAnalitico[] = "A.DATA, A.CD_ESPEC, E.ESPECIFICACAO AS ESPECIALIDADE, A.CD_MEDICO, M.NOME AS MEDICO, ";
constexpr char kPacienteAnalitico[] =
    "PM.MUNICIPIO, PA.ENDERECO, PA.NUMERO, B.DESCRICAO AS BAIRRO, PA.FONE, CC.USOMUN AS PRONTUARIO_FISICO, A.IDADE, ";
std::string JuncoesAnalitico() {
  return "LEFT JOIN ESPECIALIDADES E ON E.CD_ESPEC = A.CD_ESPEC LEFT JOIN CADMEDICO M ON M.CD_MEDICO = A.CD_MEDICO "
         "LEFT JOIN CADUNI U ON U.CD_UNIDADE = A.CD_UNIDADE LEFT JOIN CADSOCIAL PA ON PA.NMATRICULA = A.NMATRICULA "
         "LEFT JOIN CADMUN PM ON PM.CD_MUNICIPIO = PA.CD_MUNICIPIO "
         "LEFT JOIN CADSOCIAL_CADUNI CC ON CC.NMATRICULA = A.NMATRICULA AND CC.CD_UNIDADE = A.CD_UNIDADE "
         "LEFT JOIN REGIAO B ON B.CD_BAIRRO = PA.CD_BAIRRO ";
}
// The columns the sheets alone have, typed nulls elsewhere; the user columns empty.
constexpr char kSemFichaAnalitico[] =
    "CAST(NULL AS VARCHAR(6)) AS CD_SIA_S, CAST(NULL AS VARCHAR(70)) AS DE_CIAP_S, "
    "CAST(NULL AS VARCHAR(30)) AS DE_TIPO_ATEND, US.NOME AS USUARIO_LOGIN, US.NOMECOMPLETO AS USUARIO_NOME ";

// A measurement bound: empty, or a number ("Código inválido" otherwise).
std::optional<double> MedidaAnalitico(const TEdit& e) {
  const std::string t = Trim(e.Text());
  if (t.empty()) return std::nullopt;
  double v = 0;
  if (!TryStrToFloat(t, v)) throw EConvertError("Código inválido");
  return v;
}

}  // namespace

TfrmRel_Atendimentos_Analitico::TfrmRel_Atendimentos_Analitico(TComponent* owner)
    : TfrmRel_Base(owner, "frmRel_Atendimentos_Analitico", ".: Relatório de Atendimentos Analítico"),
      periodo_(edData1, edData2, {.Vazio = "Informe a data inicial!", .VazioFinal = "Informe a data final!", .Icone = 0}),
      prof_(*this, kCodigosAnalitico[0]) {
  SetBounds(0, 0, 570, 820);
  ApplyLayout(*this, kLayout);
  edMedico.SetFieldLabel("Profissional Atendimento");
  edEspecialidade.SetFieldLabel("Especialidade(s)");
  edMunicipio.SetFieldLabel("Município Residência");
  edIDADE_DE.SetFieldLabel("Idade (De / Até)");
  edIDADE_ATE.SetFieldLabel(" ");
  edTriagem.SetFieldLabel("Profissional Triagem");
  edTipoFicha.SetFieldLabel("Tipo de Ficha");
  edTipo.SetFieldLabel("Tipo de Atendimento");
  edRisco.SetFieldLabel("Classificação de Risco");
  edCIAP.SetFieldLabel("Motivo da Consulta");
  edIMC_DE.SetFieldLabel("IMC (De / Até)");
  edIMC_ATE.SetFieldLabel(" ");
  edGLICOSE_DE.SetFieldLabel("Glicemia (De / Até)");
  edGLICOSE_ATE.SetFieldLabel(" ");
  edTEMP_DE.SetFieldLabel("Temper. (De / Até)");
  edTEMP_ATE.SetFieldLabel(" ");
  edConvenio.SetFieldLabel("Convênio");
  for (TEdit* d : {&deMedico, &deMunicipio, &deTriagem, &deTipoFicha, &deTipo, &deRisco, &deCIAP, &deConvenio})
    d->SetFieldLabel(" ");
  LigaFiltrosCodigo(*this, kCodigosAnalitico);
  // Several specialties may be typed: the search appends nothing and checks nothing.
  btnBusca_Espec.SetTabStop(false);
  btnBusca_Espec.OnClick = [this](TComponent&) {
    PesquisaEdit("Especialidade", "ESPECIALIDADES", "CD_ESPEC", "ESPECIFICACAO", edEspecialidade);
    edEspecialidade.SetFocus();
  };
  for (TComboBox* b : {&cbOrdem, &cbSEXO}) b->SetStyle(csDropDownList);
  cbOrdem.SetItems({"Default", "Alfabética"});
  cbOrdem.SetItemIndex(0);
  cbSEXO.SetItems({"Ambos", "Masculino", "Feminino"});
  cbSEXO.SetItemIndex(0);
  chFA.OnChange = [this](TComponent&) { chFAClick(); };
  chFAClick();
  Periodo = &periodo_;
  ProfUsuario = &prof_;
  PreparaRelatorio(repRel, rel_atendimentos_analitico_template());
}

TfrmRel_Atendimentos_Analitico::~TfrmRel_Atendimentos_Analitico() = default;

std::span<const TModeloRel> TfrmRel_Atendimentos_Analitico::Modelos() const { return kModelosAnalitico; }

bool TfrmRel_Atendimentos_Analitico::MontaSQL(std::string& sql, TCondicoesRel& c) {
  const std::optional<int64_t> idadeDe = CodigoFiltro(edIDADE_DE), idadeAte = CodigoFiltro(edIDADE_ATE),
                               convenio = CodigoFiltro(edConvenio);
  const std::optional<double> imcDe = MedidaAnalitico(edIMC_DE), imcAte = MedidaAnalitico(edIMC_ATE),
                              gliDe = MedidaAnalitico(edGLICOSE_DE), gliAte = MedidaAnalitico(edGLICOSE_ATE),
                              tempDe = MedidaAnalitico(edTEMP_DE), tempAte = MedidaAnalitico(edTEMP_ATE);
  TListaCodigos especialidades;
  if (!especialidades.LeTextos(Trim(edEspecialidade.Text()), 3))
    throw EConvertError("Código inválido: " + especialidades.Invalido());
  // The current unit only.
  c.Igual({"A.CD_UNIDADE"}, Variant(static_cast<int64_t>(UnidadeAtualSessao())));
  periodo_.Aplica(c, {"A.DATA"});
  if (!especialidades.Vazia()) c.Em({"A.CD_ESPEC"}, especialidades);
  if (const std::string v = Trim(edMedico.Text()); !v.empty()) c.Igual({"A.CD_MEDICO"}, Variant(v));
  // The clinical filters exist on sheets only: any of them limits the listing to them.
  const auto clinico = [&](const TEdit& e, const char* coluna) {
    if (const std::string v = Trim(e.Text()); !v.empty()) {
      c.Igual({coluna}, Variant(v));
      chFA.SetChecked(true);
    }
  };
  clinico(edTriagem, "A.CD_MEDICO_TRIAGEM");
  clinico(edRisco, "A.CD_RISCO");
  clinico(edTipo, "A.CD_TIPO_ATEND");
  clinico(edTipoFicha, "A.CD_TIPOFICHA");
  clinico(edCIAP, "C1.CD_SIA");
  for (auto [de, ate, coluna] :
       {std::tuple{imcDe, imcAte, "A.IMC"}, {gliDe, gliAte, "A.GLICEMIA_CAPILAR"}, {tempDe, tempAte, "A.TEMPERATURA"}}) {
    if (!de && !ate) continue;
    chFA.SetChecked(true);
    if (de) c.MaiorIgual({coluna}, Variant(*de));
    if (ate) c.MenorIgual({coluna}, Variant(*ate));
  }
  if (const std::string v = Trim(edMunicipio.Text()); !v.empty()) c.Igual({"PA.CD_MUNICIPIO"}, Variant(v));
  if (idadeDe) c.MaiorIgual({"A.IDADE"}, Variant(*idadeDe));
  if (idadeAte) c.MenorIgual({"A.IDADE"}, Variant(*idadeAte));
  // Production entries carry no plan: the patient's own.
  if (convenio) c.Igual({"A.CD_CONVENIO", "A.CD_CONVENIO", "PA.CD_CONVENIO"}, Variant(*convenio));
  if (chGestante.Checked()) {
    c.Texto("A.FLG_GESTANTE = 'S'");
    chFA.SetChecked(true);
  }
  if (cbSEXO.ItemIndex() == 1) c.Texto("PA.SEXO='M'");
  if (cbSEXO.ItemIndex() == 2) c.Texto("PA.SEXO='F'");
  chFAClick();
  const std::string juncoes = JuncoesAnalitico();
  sql = std::string("SELECT CAST('FA' AS VARCHAR(5)) AS TIPO, A.CD_UNIDADE, A.NFICHA, ") + kColunasAnalitico +
        "MT.NOME AS MEDICO_TRIAGEM, U.NOMEFANTASIA AS UNIDADE, PA.NOME, PA.SEXO, PA.DATANASCIMENTO, "
        "CAST(1 AS INTEGER) AS QTD, " +
        kPacienteAnalitico +
        "C1.CD_SIA AS CD_SIA_S, C1.DE_CIAP AS DE_CIAP_S, T.DE_TIPO_ATEND, US.NOME AS USUARIO_LOGIN, "
        "US.NOMECOMPLETO AS USUARIO_NOME FROM FICHAATENDIMENTO A " +
        juncoes +
        "LEFT JOIN CADMEDICO MT ON MT.CD_MEDICO = A.CD_MEDICO_TRIAGEM "
        "LEFT JOIN TU_TIPO_ATENDIMENTO T ON T.CD_TIPO_ATEND = A.CD_TIPO_ATEND "
        "LEFT JOIN CADCIAP C1 ON C1.CD_CIAP = A.CD_CIAP_S LEFT JOIN USUARIOS US ON US.CODIGO = A.CD_USUARIO" +
        c.Where(0) + " AND (A.CD_MOTIVO_FALTA IS NULL) ";
  if (!chFA.Checked())
    sql += std::string(" UNION ALL SELECT CAST('SADT' AS VARCHAR(5)), A.CD_UNIDADE, A.NFICHA, ") + kColunasAnalitico +
           "CAST(NULL AS VARCHAR(60)), U.NOMEFANTASIA, PA.NOME, PA.SEXO, PA.DATANASCIMENTO, CAST(1 AS INTEGER), " +
           kPacienteAnalitico + kSemFichaAnalitico + "FROM SADT A " + juncoes + "LEFT JOIN USUARIOS US ON US.CODIGO = 0" +
           c.Where(1) + " UNION ALL SELECT CAST('PROD' AS VARCHAR(5)), A.CD_UNIDADE, A.NPRODUCAO, " + kColunasAnalitico +
           "CAST(NULL AS VARCHAR(60)), U.NOMEFANTASIA, PA.NOME, PA.SEXO, PA.DATANASCIMENTO, A.QTD, " + kPacienteAnalitico +
           kSemFichaAnalitico + "FROM PRODUCAO A " + juncoes + "LEFT JOIN USUARIOS US ON US.CODIGO = 0" + c.Where(2);
  sql += cbOrdem.ItemIndex() == 1 ? " ORDER BY 11 " : " ORDER BY 4, 10 ";
  return true;
}

void TfrmRel_Atendimentos_Analitico::Legendas(TReport& rep) {
  if (report::Item* i = rep.GetTemplate().FindItem("ppTitulo"))
    i->text =
        "Relatório de Atendimento Analítico - Período: " + DateToStr(edData1.Date()) + " à " + DateToStr(edData2.Date());
}

}  // namespace vel
