#include "reports/care/f_rel_resumo_solicitacoes.h"

#include <optional>

#include "data/u_mensagens.h"
#include "data/u_rotinas_dataset.h"
#include "data/utf8.h"
#include "frame/f_pesquisa_simples.h"
#include "frame/u_dm.h"
#include "platform/core/errors.h"
#include "platform/db/field.h"
#include "platform/text/format.h"
#include "platform/ui/layout.h"
#include "platform/ui/session.h"

#include "rel_resumo_guia_servico_template.h"
#include "rel_resumo_guia_situacao_template.h"

namespace vel {

TfrmRel_Resumo_Solicitacoes& frmRel_Resumo_Solicitacoes() { return SessionInstance<TfrmRel_Resumo_Solicitacoes>(); }

namespace {

constexpr TModeloRel kModelosSolicitacoes[] = {
    {"Resumo por Status/Situação", "repSituacao", "RRESSIT", "rpt_resumo_guia_situacao",
     "Relatório de Resumo de Guias por Status/Situação", "Modelos (Status/Situação)"},
    {"Resumo por Status e Serviço", "repServico", "RRESSERV", "rpt_resumo_guia_servico",
     "Relatório de Resumo de Guias por Status/Serviço", "Modelos (Status e Serviço)"}};

constexpr TFiltroCodigo CodigoSolic(std::string_view e, std::string_view d, std::string_view b, std::string_view titulo,
                                    std::string_view tabela, std::string_view chave, std::string_view nome,
                                    std::string_view mensagem) {
  return {e, d, b, TPesquisaCodigo::Simples, titulo, tabela, chave, nome, mensagem, "btnImprimir"};
}

// The rows whose exit and search the shared filters run (the types, statuses, patient,
// CBO and services have their own).
constexpr TFiltroCodigo kCodigosSolic[] = {
    FiltroProfissional("edProfissional", "deProfissional", "btnBusca_Profissional", "edTIPO_VAGA"),
    CodigoSolic("edTIPO_VAGA", "deTIPO_VAGA", "btnPesquisa_Vaga", "Tipo Vaga", "ENCA_TIPO_VAGA", "CD_ENCA_TIPO_VAGA",
                "DE_ENCA_TIPO_VAGA", "Tipo Vaga não encontrado"),
    CodigoSolic("edGRUPO_TIPO", "deGrupo", "btnPesquisa_Grupo", "Grupo", "TIPOENCA_GRUPO", "CD_TIPOENCA_GRUPO",
                "DE_TIPOENCA_GRUPO", "Grupo não encontrado"),
    CodigoSolic("edGRUPO_SERVICO", "deGrupo_Servico", "btnPesquisa_Grupo_Servico", "Grupo Serviço", "CADSERVICO_GRUPO",
                "CD_GRUPO_SERVICO", "DE_GRUPO_SERVICO", "Grupo de Serviço não encontrado"),
    CodigoSolic("edLOCAL", "deLOCAL", "btnPesquisa_Local", "Local", "TELEFONES_UTEIS", "CONT", "LUGAR",
                "Destino não encontrado"),
    CodigoSolic("edUNID_SOLIC", "deUNID_SOLIC", "btnPesquisa_Unidade", "Unidade", "CADUNI", "CD_UNIDADE", "NOMEFANTASIA",
                "Unidade não encontrada"),
    {"edPACIENTE", "dePACIENTE", "btnPesquisa_Paciente", TPesquisaCodigo::Paciente, "Paciente", "CADSOCIAL", "NMATRICULA",
     "NOME", "Paciente não encontrado", "edIDADE_DE"}};

// Exit checks only (their searches filter the active rows).
constexpr TFiltroCodigo kCboSolic =
    CodigoSolic("edCBO", "deCBO", "", "CBO", "TU_CBO", "CD_CBO", "DE_CBO", "CBO não encontrado");
constexpr TFiltroCodigo kServicoSolic = CodigoSolic("edSERVICO", "deSERVICO", "", "Serviços", "CADSERVICO", "CD_SERVICO",
                                                    "DE_SERVICO", "Serviço não encontrado");

constexpr TLayoutRow kLayout[] = {
    {.Name = "lbPeriodo", .Parent = "UniPanel2", .Bounds = {12, 14, 60, 17}},
    {.Name = "edDATA_DE", .Parent = "UniPanel2", .Bounds = {80, 10, 120, 24}},
    {.Name = "lbA", .Parent = "UniPanel2", .Bounds = {206, 14, 14, 17}},
    {.Name = "edDATA_ATE", .Parent = "UniPanel2", .Bounds = {222, 10, 120, 24}},
    {.Name = "lbData", .Parent = "UniPanel2", .Bounds = {352, 0, 140, 17}},
    {.Name = "cbData", .Parent = "UniPanel2", .Bounds = {352, 10, 140, 24}},
    {.Name = "edProfissional", .Parent = "UniPanel2", .Bounds = {12, 40, 90, 52}},
    {.Name = "btnBusca_Profissional", .Parent = "UniPanel2", .Bounds = {104, 66, 26, 26}},
    {.Name = "deProfissional", .Parent = "UniPanel2", .Bounds = {134, 40, 358, 52}},
    {.Name = "edTIPO_VAGA", .Parent = "UniPanel2", .Bounds = {12, 94, 90, 52}},
    {.Name = "btnPesquisa_Vaga", .Parent = "UniPanel2", .Bounds = {104, 120, 26, 26}},
    {.Name = "deTIPO_VAGA", .Parent = "UniPanel2", .Bounds = {134, 94, 240, 52}},
    {.Name = "chNulo", .Parent = "UniPanel2", .Bounds = {380, 124, 112, 20}},
    {.Name = "gbPaciente", .Parent = "UniPanel2", .Bounds = {12, 150, 480, 130}},
    {.Name = "edPACIENTE", .Parent = "gbPaciente", .Bounds = {8, 18, 90, 52}},
    {.Name = "btnPesquisa_Paciente", .Parent = "gbPaciente", .Bounds = {100, 44, 26, 26}},
    {.Name = "dePACIENTE", .Parent = "gbPaciente", .Bounds = {130, 18, 340, 52}},
    {.Name = "edIDADE_DE", .Parent = "gbPaciente", .Bounds = {8, 72, 60, 52}},
    {.Name = "edIDADE_ATE", .Parent = "gbPaciente", .Bounds = {72, 72, 60, 52}},
    {.Name = "lbSexo", .Parent = "gbPaciente", .Bounds = {140, 72, 100, 17}},
    {.Name = "cbSEXO", .Parent = "gbPaciente", .Bounds = {140, 96, 110, 24}},
    {.Name = "edSEGMENTO", .Parent = "gbPaciente", .Bounds = {262, 72, 50, 52}},
    {.Name = "edAREA", .Parent = "gbPaciente", .Bounds = {316, 72, 60, 52}},
    {.Name = "edMICROAREA", .Parent = "gbPaciente", .Bounds = {380, 72, 50, 52}},
    {.Name = "lbNatureza", .Parent = "UniPanel2", .Bounds = {12, 286, 200, 17}},
    {.Name = "cbNatureza", .Parent = "UniPanel2", .Bounds = {12, 304, 230, 24}},
    {.Name = "lbModelo", .Parent = "UniPanel2", .Bounds = {252, 286, 200, 17}},
    {.Name = "cbMODELO", .Parent = "UniPanel2", .Bounds = {252, 304, 240, 24}},
    {.Name = "edUNID_SOLIC", .Parent = "UniPanel2", .Bounds = {12, 334, 90, 52}},
    {.Name = "btnPesquisa_Unidade", .Parent = "UniPanel2", .Bounds = {104, 360, 26, 26}},
    {.Name = "deUNID_SOLIC", .Parent = "UniPanel2", .Bounds = {134, 334, 358, 52}},
    {.Name = "edTIPOS_ENCA", .Parent = "UniPanel2", .Bounds = {12, 388, 120, 52}},
    {.Name = "sbBusca_Tipo", .Parent = "UniPanel2", .Bounds = {134, 414, 26, 26}},
    {.Name = "deTIPO_ENCA", .Parent = "UniPanel2", .Bounds = {164, 388, 210, 52}},
    {.Name = "chMaisTipo", .Parent = "UniPanel2", .Bounds = {380, 418, 112, 20}},
    {.Name = "edGRUPO_TIPO", .Parent = "UniPanel2", .Bounds = {12, 442, 90, 52}},
    {.Name = "btnPesquisa_Grupo", .Parent = "UniPanel2", .Bounds = {104, 468, 26, 26}},
    {.Name = "deGrupo", .Parent = "UniPanel2", .Bounds = {134, 442, 358, 52}},
    {.Name = "edCBO", .Parent = "UniPanel2", .Bounds = {12, 496, 90, 52}},
    {.Name = "btnPesquisa_CBO", .Parent = "UniPanel2", .Bounds = {104, 522, 26, 26}},
    {.Name = "deCBO", .Parent = "UniPanel2", .Bounds = {134, 496, 358, 52}},
    {.Name = "edLOCAL", .Parent = "UniPanel2", .Bounds = {12, 550, 90, 52}},
    {.Name = "btnPesquisa_Local", .Parent = "UniPanel2", .Bounds = {104, 576, 26, 26}},
    {.Name = "deLOCAL", .Parent = "UniPanel2", .Bounds = {134, 550, 358, 52}},
    {.Name = "gbStatus", .Parent = "UniPanel2", .Bounds = {12, 606, 480, 74}},
    {.Name = "edSTATUS", .Parent = "gbStatus", .Bounds = {8, 18, 110, 52}},
    {.Name = "sbBusca_Status", .Parent = "gbStatus", .Bounds = {120, 44, 26, 26}},
    {.Name = "deSTATUS", .Parent = "gbStatus", .Bounds = {150, 18, 200, 52}},
    {.Name = "chMaisStatus", .Parent = "gbStatus", .Bounds = {356, 48, 118, 20}},
    {.Name = "gbServico", .Parent = "UniPanel2", .Bounds = {12, 684, 480, 128}},
    {.Name = "edSERVICO", .Parent = "gbServico", .Bounds = {8, 18, 90, 52}},
    {.Name = "btnPesquisa_Procedimento", .Parent = "gbServico", .Bounds = {100, 44, 26, 26}},
    {.Name = "deSERVICO", .Parent = "gbServico", .Bounds = {130, 18, 340, 52}},
    {.Name = "edGRUPO_SERVICO", .Parent = "gbServico", .Bounds = {8, 72, 90, 52}},
    {.Name = "btnPesquisa_Grupo_Servico", .Parent = "gbServico", .Bounds = {100, 98, 26, 26}},
    {.Name = "deGrupo_Servico", .Parent = "gbServico", .Bounds = {130, 72, 340, 52}},
    {.Name = "meAux", .Parent = "UniPanel2", .Bounds = {0, 0, 10, 10}, .Visible = false},
};

constexpr char kSelectSolic[] =
    "SELECT E.ID_GUIA_ENCA, E.DT_GUIA_ENCA, E.NMATRICULA, E.CD_ENCAM, E.CD_UNIDADE, E.CD_MEDICO, E.ID_ENCA_STATUS, "
    "E.PONTO_REFERENCIA, E.ACOMPANHANTE, E.DT_REGULADO, E.CD_CID, E.CD_ENCA_TIPO_VAGA, E.MEDICO_AGENDADO, "
    "E.DATA_AGENDADA, E.HORA_AGENDADA, E.CD_DESTINO, E.CD_CBO, U.NOMEFANTASIA, US.NOME AS USUARIO, "
    "US.NOMECOMPLETO AS USUARIO_NOME, M.NOME AS MEDICO, M.TIPCODIGO AS MEDICO_CONSELHO, M.NUMEROCR AS "
    "MEDICO_NUMERO_CR, L.LUGAR, T.DESCRICAO, COALESCE(ST.DE_ENCA_STATUS, ' NÃO INFORMADO') AS DE_ENCA_STATUS, "
    "ST.COR_GRID, C.DE_CBO, P.ENDERECO AS PACIENTE_ENDERECO, P.NUMERO AS PACIENTE_ENDERECO_NUMERO, BP.DESCRICAO AS "
    "PACIENTE_BAIRRO, MP.MUNICIPIO AS PACIENTE_MUNICIPIO, MP.UF AS PACIENTE_MUNICIPIO_UF, P.MUNNASCTO, P.NCERTIDAO, "
    "P.CPF, P.LIVRO, P.FOLHA, P.TERMO, P.FONE2, P.NOME, P.CELULAR, P.DATANASCIMENTO, P.PAI, P.MAE, P.RG, P.DTEMRG, "
    "P.NCARTAO, P.SEXO, P.FONE, P.HIPERTENSO, P.INSULINA, P.DIABETICO, P.GESTANTE, RC.RACA AS RACA_COR, "
    "N.MUNICIPIO AS NATURALIDADE, N.UF AS NATURALIDADE_UF, CD.DESCRICAO AS DE_CID, ";
constexpr char kColunasServicoSolic[] = "EP.CD_SERVICO, S.DE_SERVICO, S.CD_PROCED, S.VALOR, ";
constexpr char kFromSolic[] =
    "TRUNC(((E.DT_GUIA_ENCA - CAST(P.DATANASCIMENTO AS DATE))/365.25),0) AS IDADE, "
    "(SELECT SUM(COALESCE(S.VALOR,0)) FROM ENCA_PROCED EP LEFT JOIN CADSERVICO S ON S.CD_SERVICO = EP.CD_SERVICO "
    "WHERE EP.ID_GUIA_ENCA = E.ID_GUIA_ENCA) AS VALOR_GUIA FROM ENCAMINHAMENTO E "
    "LEFT JOIN CADSOCIAL P ON P.NMATRICULA = E.NMATRICULA LEFT JOIN RACA RC ON RC.CD_RACA = P.CD_RACA "
    "LEFT JOIN REGIAO BP ON BP.CD_BAIRRO = P.CD_BAIRRO LEFT JOIN CADMUN MP ON MP.CD_MUNICIPIO = P.CD_MUNICIPIO "
    "LEFT JOIN CADMUN N ON N.CD_MUNICIPIO = P.MUNNASCTO LEFT JOIN CADUNI U ON U.CD_UNIDADE = E.CD_UNIDADE "
    "LEFT JOIN CADMEDICO M ON M.CD_MEDICO = E.CD_MEDICO LEFT JOIN TIPOENCA T ON T.CD_ENCAM = E.CD_ENCAM "
    "LEFT JOIN TELEFONES_UTEIS L ON L.CONT = E.CD_DESTINO "
    "LEFT JOIN ENCA_STATUS ST ON ST.ID_ENCA_STATUS = E.ID_ENCA_STATUS LEFT JOIN TU_CBO C ON C.CD_CBO = E.CD_CBO "
    "LEFT JOIN USUARIOS US ON US.CODIGO = E.CD_USUARIO LEFT JOIN CID CD ON CD.CD_CID = E.CD_CID";
constexpr char kJuncaoServicoSolic[] =
    " LEFT JOIN ENCA_PROCED EP ON EP.ID_GUIA_ENCA = E.ID_GUIA_ENCA LEFT JOIN CADSERVICO S ON S.CD_SERVICO = "
    "EP.CD_SERVICO";

int64_t InteiroSolic(const std::string& t, const char* oque) {
  int64_t n = 0;
  if (!InteiroNaFaixa(t, n)) throw EConvertError(std::string(oque) + " inválido: " + t);
  return n;
}

std::string NomeSolic(const TEdit& e) { return e.Text(); }

}  // namespace

TfrmRel_Resumo_Solicitacoes::TfrmRel_Resumo_Solicitacoes(TComponent* owner)
    : TfrmRel_Base(owner, "frmRel_Resumo_Solicitacoes",
                   ".: Resumo de Guias de Encaminhamento e/ou Solicitações (SADT) por Status/Situação"),
      prof_(*this, kCodigosSolic[0]) {
  SetBounds(0, 0, 520, 900);
  ApplyLayout(*this, kLayout);
  edProfissional.SetFieldLabel("Profissional Solicitante");
  edTIPO_VAGA.SetFieldLabel("Tipo de Vaga");
  edPACIENTE.SetFieldLabel("Paciente");
  edIDADE_DE.SetFieldLabel("Idade (De/Até)");
  edIDADE_ATE.SetFieldLabel(" ");
  edSEGMENTO.SetFieldLabel("Segto/Área/Microárea");
  edAREA.SetFieldLabel(" ");
  edMICROAREA.SetFieldLabel(" ");
  edUNID_SOLIC.SetFieldLabel("Unidade Solicitante");
  edTIPOS_ENCA.SetFieldLabel("Tipo");
  edGRUPO_TIPO.SetFieldLabel("Grupo");
  edCBO.SetFieldLabel("CBO");
  edLOCAL.SetFieldLabel("Destino");
  edSTATUS.SetFieldLabel(" ");
  edSERVICO.SetFieldLabel("Serviço");
  edGRUPO_SERVICO.SetFieldLabel("Grupo");
  for (TEdit* d : {&deProfissional, &deTIPO_VAGA, &dePACIENTE, &deUNID_SOLIC, &deTIPO_ENCA, &deGrupo, &deCBO, &deLOCAL,
                   &deSTATUS, &deSERVICO, &deGrupo_Servico}) {
    d->SetFieldLabel(" ");
    d->SetReadOnly(true);
    d->SetTabStop(false);
  }
  cbData.SetStyle(csDropDownList);
  cbData.SetItems({"Solicitação", "Agendamento", "Liberação"});
  cbData.SetItemIndex(0);
  cbSEXO.SetStyle(csDropDownList);
  cbSEXO.SetItems({"Ambos", "Masculino", "Feminino"});
  cbSEXO.SetItemIndex(0);
  cbNatureza.SetStyle(csDropDownList);
  cbNatureza.SetItems({"Guia de Encaminhamento", "Solicitações (SADT)", "Ambas"});
  cbNatureza.SetItemIndex(2);
  cbMODELO.SetStyle(csDropDownList);
  cbMODELO.SetItems({"Resumo por Status/Situação", "Resumo por Status e Serviço"});
  cbMODELO.SetItemIndex(0);
  LigaFiltrosCodigo(*this, kCodigosSolic);
  // The patient: an unknown code opens the search.
  edPACIENTE.OnExit = [this](TComponent&) { PacienteExit(); };
  edCBO.OnExit = [this](TComponent&) { ValidaFiltroCodigo(*this, kCboSolic); };
  edSERVICO.OnExit = [this](TComponent&) { ValidaFiltroCodigo(*this, kServicoSolic); };
  btnPesquisa_CBO.OnClick = [this](TComponent&) {
    PesquisaEditFiltro("CBO", "TU_CBO", "CD_CBO", "DE_CBO", "(FLG_ATIVO <> 'F')", edCBO);
    ValidaFiltroCodigo(*this, kCboSolic);
  };
  btnPesquisa_Procedimento.OnClick = [this](TComponent&) {
    PesquisaEditFiltro("Serviços", "CADSERVICO", "CD_SERVICO", "DE_SERVICO", "(FLG_ATIVO = 'S')", edSERVICO);
    ValidaFiltroCodigo(*this, kServicoSolic);
  };
  edTIPOS_ENCA.OnExit = [this](TComponent&) {
    ValidaLista(edTIPOS_ENCA, deTIPO_ENCA, "TIPOENCA", "CD_ENCAM", "DESCRICAO", "Tipo de Encaminhamento não encontrado");
  };
  edSTATUS.OnExit = [this](TComponent&) {
    ValidaLista(edSTATUS, deSTATUS, "ENCA_STATUS", "ID_ENCA_STATUS", "DE_ENCA_STATUS", "Status/Situação não encontrado");
  };
  sbBusca_Tipo.OnClick = [this](TComponent&) {
    EscolheLista(edTIPOS_ENCA, chMaisTipo, "Tipo Encaminhamento", "TIPOENCA", "CD_ENCAM", "DESCRICAO", "FLG_ATIVO='S'", 0);
  };
  sbBusca_Status.OnClick = [this](TComponent&) {
    EscolheLista(edSTATUS, chMaisStatus, "Status", "ENCA_STATUS", "ID_ENCA_STATUS", "DE_ENCA_STATUS", nullptr, 1);
  };
  for (auto [e, d] : {std::pair{&edSEGMENTO, 2}, std::pair{&edAREA, 4}}) {
    TEdit* edit = e;
    const int digitos = d;
    edit->OnExit = [edit, digitos](TComponent&) { CompletaTerritorio(*edit, digitos); };
  }
  // The micro-area "FA" stays as typed.
  edMICROAREA.OnExit = [this](TComponent&) {
    if (Utf8Upper(Trim(edMICROAREA.Text())) != "FA") CompletaTerritorio(edMICROAREA, 2);
  };
  ProfUsuario = &prof_;
  LayoutComDados = true;
  PreparaRelatorio(repSituacao, rel_resumo_guia_situacao_template());
  PreparaRelatorio(repServico, rel_resumo_guia_servico_template());
  LayoutEmMenu();
}

TfrmRel_Resumo_Solicitacoes::~TfrmRel_Resumo_Solicitacoes() = default;

std::span<const TModeloRel> TfrmRel_Resumo_Solicitacoes::Modelos() const { return kModelosSolicitacoes; }

void TfrmRel_Resumo_Solicitacoes::AoMostrar() { edDATA_DE.SetFocus(); }

void TfrmRel_Resumo_Solicitacoes::PacienteExit() {
  const std::string t = Trim(edPACIENTE.Text());
  if (t.empty()) {
    dePACIENTE.SetText({});
    return;
  }
  int64_t n = 0;
  std::optional<std::string> nome;
  if (InteiroNaFaixa(t, n)) {
    TClientDataSet& v = dm().cdsGet_Values;
    v.Close();
    v.SetCommandText("SELECT NOME FROM CADSOCIAL WHERE NMATRICULA = :NMATRICULA");
    v.Params.ParamByName("NMATRICULA").SetAsLargeInt(n);
    v.Open();
    if (!v.IsEmpty()) nome = v.Field(0).AsString();
    v.Close();
  }
  if (nome) dePACIENTE.SetText(*nome);
  else PesquisaFiltroCodigo(*this, kCodigosSolic[6]);
}

void TfrmRel_Resumo_Solicitacoes::EscolheLista(TEdit& edit, const TCheckBox& mais, const char* titulo, const char* tabela,
                                               const char* chave, const char* nome, const char* filtro, size_t linha) {
  meAux.SetText({});
  if (filtro) PesquisaEditFiltro(titulo, tabela, chave, nome, filtro, meAux);
  else PesquisaEdit(titulo, tabela, chave, nome, meAux);
  const std::string escolhido = Trim(meAux.Text());
  if (escolhido.empty()) return;
  if (mais.Checked()) {
    AdicionaItemEdit(edit, escolhido);
    return;
  }
  edit.SetText(escolhido);
  (linha == 0 ? edTIPOS_ENCA : edSTATUS).OnExit(edit);
}

void TfrmRel_Resumo_Solicitacoes::ValidaLista(TEdit& edit, TEdit& descricao, const char* tabela, const char* chave,
                                              const char* nome, const char* mensagem) {
  const std::string t = Trim(edit.Text());
  descricao.SetText({});
  if (t.empty()) return;
  TListaCodigos lista;
  if (!lista.LeNumeros(t)) {
    Mensagem(std::string(mensagem) + ": " + lista.Invalido(), 2);
    edit.SetFocus();
    return;
  }
  // Each code of the list is looked up; the first unknown one is named.
  TClientDataSet& v = dm().cdsGet_Values;
  std::string nomes;
  for (const Variant& codigo : lista.Valores()) {
    v.Close();
    v.SetCommandText(std::string("SELECT ") + nome + " FROM " + tabela + " WHERE " + chave + " = :CODIGO");
    v.Params.ParamByName("CODIGO").SetValue(codigo);
    v.Open();
    const bool achou = !v.IsEmpty();
    if (achou) nomes += (nomes.empty() ? "" : ", ") + v.Field(0).AsString();
    v.Close();
    if (!achou) {
      Mensagem(lista.Valores().size() == 1 ? std::string(mensagem) : std::string(mensagem) + ": " + codigo.AsString(), 2);
      if (lista.Valores().size() == 1) edit.SetText({});
      edit.SetFocus();
      return;
    }
  }
  descricao.SetText(nomes);
}

bool TfrmRel_Resumo_Solicitacoes::Verifica() {
  if (edDATA_DE.Date() == 0 || edDATA_ATE.Date() == 0) {
    Mensagem("Informe o período para a emissão.", 2);
    edDATA_DE.SetFocus();
    return false;
  }
  return true;
}

bool TfrmRel_Resumo_Solicitacoes::MontaSQL(std::string& sql, TCondicoesRel& c) {
  const bool servico = ModeloAtual() == 1;
  std::vector<std::string> d;
  const auto texto = [](const TEdit& e) { return Trim(e.Text()); };
  if (const std::string t = texto(edPACIENTE); !t.empty()) {
    c.Igual({"E.NMATRICULA"}, Variant(InteiroSolic(t, "Prontuário")));
    d.push_back("Paciente: " + t + " - " + NomeSolic(dePACIENTE));
  }
  const std::optional<int> de = IdadeFiltro(edIDADE_DE), ate = IdadeFiltro(edIDADE_ATE);
  constexpr const char* kIdade = "TRUNC(((E.DT_GUIA_ENCA - CAST(P.DATANASCIMENTO AS DATE))/365.25),0)";
  if (de) {
    c.MaiorIgual({kIdade}, Variant(*de));
    d.push_back("Idade maior ou igual a " + std::to_string(*de));
  }
  if (ate) {
    c.MenorIgual({kIdade}, Variant(*ate));
    d.push_back("Idade menor ou igual a " + std::to_string(*ate));
  }
  if (cbSEXO.ItemIndex() == 1) {
    c.Texto("P.SEXO='M'");
    d.push_back("Sexo Masculino");
  } else if (cbSEXO.ItemIndex() == 2) {
    c.Texto("P.SEXO='F'");
    d.push_back("Sexo Feminino");
  }
  if (const std::string t = texto(edSEGMENTO); !t.empty()) c.Igual({"P.SEGMENTO"}, Variant(t));
  if (const std::string t = texto(edAREA); !t.empty()) c.Igual({"P.AREA"}, Variant(t));
  if (const std::string t = texto(edMICROAREA); !t.empty()) c.Igual({"P.MICROAREA"}, Variant(t));
  if (cbNatureza.ItemIndex() == 0) {
    c.Texto("T.FLG_TIPO = 'E'");
    d.push_back("Natureza: Guias de Encaminhamento");
  } else if (cbNatureza.ItemIndex() == 1) {
    c.Texto("T.FLG_TIPO = 'S'");
    d.push_back("Natureza: Solicitações (SADT)");
  }
  if (const std::string t = texto(edGRUPO_TIPO); !t.empty()) {
    c.Igual({"T.CD_TIPOENCA_GRUPO"}, Variant(InteiroSolic(t, "Grupo")));
    d.push_back("Grupo de Encaminhamentos: " + t + " - " + NomeSolic(deGrupo));
  }
  if (const std::string t = texto(edTIPOS_ENCA); !t.empty()) {
    TListaCodigos l;
    if (!l.LeNumeros(t)) throw EConvertError("Tipo de Encaminhamento inválido: " + l.Invalido());
    if (l.Valores().size() == 1) {
      c.Igual({"E.CD_ENCAM"}, l.Valores()[0]);
      d.push_back("Tipo de Encaminhamento: " + t + " - " + NomeSolic(deTIPO_ENCA));
    } else {
      c.Em({"E.CD_ENCAM"}, l);
      d.push_back("Tipos de Encaminhamento: " + t);
    }
  }
  // The status report has no service join: its service filters look into the guide's items.
  if (const std::string t = texto(edSERVICO); !t.empty()) {
    const Variant v(InteiroSolic(t, "Serviço"));
    if (servico) c.Igual({"EP.CD_SERVICO"}, v);
    else
      c.Expressao({"E.ID_GUIA_ENCA"}, "EXISTS (SELECT 1 FROM ENCA_PROCED X WHERE X.ID_GUIA_ENCA = {} AND X.CD_SERVICO = ?)",
                  {v});
    d.push_back("Serviço: " + t + " - " + NomeSolic(deSERVICO));
  }
  if (const std::string t = texto(edGRUPO_SERVICO); !t.empty()) {
    const Variant v(InteiroSolic(t, "Grupo de Serviço"));
    if (servico) c.Igual({"S.CD_GRUPO_SERVICO"}, v);
    else
      c.Expressao({"E.ID_GUIA_ENCA"},
                  "EXISTS (SELECT 1 FROM ENCA_PROCED X JOIN CADSERVICO Y ON Y.CD_SERVICO = X.CD_SERVICO "
                  "WHERE X.ID_GUIA_ENCA = {} AND Y.CD_GRUPO_SERVICO = ?)",
                  {v});
    d.push_back("Grupo de Serviço: " + t + " - " + NomeSolic(deGrupo_Servico));
  }
  if (const std::string t = texto(edTIPO_VAGA); !t.empty()) {
    c.Igual({"E.CD_ENCA_TIPO_VAGA"}, Variant(t));
    d.push_back("Tipo Vaga: " + t + " - " + NomeSolic(deTIPO_VAGA));
  } else if (chNulo.Checked()) {
    c.Texto("E.CD_ENCA_TIPO_VAGA IS NULL");
    d.push_back("Tipo Vaga: Ignorado");
  }
  if (const std::string t = texto(edLOCAL); !t.empty()) {
    c.Igual({"E.CD_DESTINO"}, Variant(InteiroSolic(t, "Destino")));
    d.push_back("Local do Encaminhamento: " + t + " - " + NomeSolic(deLOCAL));
  }
  if (const std::string t = texto(edCBO); !t.empty()) {
    c.Igual({"E.CD_CBO"}, Variant(t));
    d.push_back("CBO: " + t + " - " + NomeSolic(deCBO));
  }
  if (const std::string t = texto(edUNID_SOLIC); !t.empty()) {
    c.Igual({"E.CD_UNIDADE"}, Variant(InteiroSolic(t, "Unidade")));
    d.push_back("Unidade Solicitante: " + t + " - " + NomeSolic(deUNID_SOLIC));
  }
  if (const std::string t = texto(edProfissional); !t.empty()) {
    c.Igual({"E.CD_MEDICO"}, Variant(t));
    d.push_back("Médico Solicitante: " + t + " - " + NomeSolic(deProfissional));
  }
  if (const std::string t = texto(edSTATUS); !t.empty()) {
    TListaCodigos l;
    if (!l.LeNumeros(t)) throw EConvertError("Status/Situação inválido: " + l.Invalido());
    if (l.Valores().size() == 1) c.Igual({"E.ID_ENCA_STATUS"}, l.Valores()[0]);
    else c.Em({"E.ID_ENCA_STATUS"}, l);
    d.push_back("Status: " + t + " - " + NomeSolic(deSTATUS));
  }
  const Variant ini = Variant::FromDate(DateOf(edDATA_DE.Date())), fim = Variant::FromDate(DateOf(edDATA_ATE.Date()));
  switch (cbData.ItemIndex()) {
    case 1: c.Entre({"E.DATA_AGENDADA"}, ini, fim); break;
    case 2:
      // Either date in the period, the guide once whatever its appointments.
      c.Expressao({"E.ID_GUIA_ENCA"},
                  "EXISTS (SELECT 1 FROM AGENDA A WHERE A.ID_GUIA_ENCA = {} AND A.DATAAGEND BETWEEN ? AND ?) OR "
                  "(E.DT_REGULADO BETWEEN ? AND ?)",
                  {ini, fim, ini, fim});
      break;
    default: c.Entre({"E.DT_GUIA_ENCA"}, ini, fim); break;
  }
  d.push_back("Período de " + DateToStr(edDATA_DE.Date()) + " até " + DateToStr(edDATA_ATE.Date()));
  descricoes_ = d;
  sql = std::string(kSelectSolic) + (servico ? kColunasServicoSolic : "") + kFromSolic +
        (servico ? kJuncaoServicoSolic : "") + c.Where() +
        (servico ? " ORDER BY ST.DE_ENCA_STATUS, E.ID_ENCA_STATUS, S.DE_SERVICO, EP.CD_SERVICO"
                 : " ORDER BY ST.DE_ENCA_STATUS, E.ID_ENCA_STATUS");
  return true;
}

void TfrmRel_Resumo_Solicitacoes::Legendas(TReport& rep) {
  std::string linhas;
  for (const std::string& l : descricoes_) linhas += (linhas.empty() ? "" : "\n") + l;
  for (const char* memo : {"ppMemoSituacao", "ppMemoServico"})
    if (report::Item* i = rep.GetTemplate().FindItem(memo)) i->text = linhas;
}

}  // namespace vel
