/*
 * Builds and prints the relation of referral guides and SADT requests in nine kinds, from listings
 * and spreadsheets to a summary by type and procedure. The constructor lays out the form and wires
 * the searches and the nine reports; the index chosen in cbMODELO then decides which filters show
 * and which SELECT and ordering are used. MontaSQL turns the filled fields into conditions, and
 * leaves behind the filter lines, the history query and a copy of the conditions. Passes and
 * Legendas use those leftovers, so MontaSQL has to run before them. The main, summary and history
 * queries share one WHERE text, so each table alias a condition names must be joined in the
 * queries that receive it.
 */
#include "reports/care/f_rel_encaminhamentos_solicitacoes.h"

#include <optional>

#include "data/u_mensagens.h"
#include "data/u_valida_campo.h"
#include "frame/f_pesquisa_simples.h"
#include "frame/u_dm.h"
#include "frame/u_registro_telas.h"
#include "platform/core/errors.h"
#include "platform/db/field.h"
#include "platform/text/format.h"
#include "platform/ui/layout.h"
#include "platform/ui/session.h"

#include "rel_guias_consultas_template.h"
#include "rel_guias_exames_template.h"
#include "rel_guias_historico_template.h"
#include "rel_guias_modelo1_template.h"
#include "rel_guias_modelo2_template.h"
#include "rel_guias_modelo3_template.h"
#include "rel_guias_paisagem_template.h"
#include "rel_guias_resumo_template.h"
#include "rel_guias_retrato_template.h"

namespace vel {

// Hands out the session's instance, so field contents and the members filled by MontaSQL belong to
// one session and survive between openings of the form.
TfrmRel_Encaminhamentos_Solicitacoes& frmRel_Encaminhamentos_Solicitacoes() {
  return SessionInstance<TfrmRel_Encaminhamentos_Solicitacoes>();
}

namespace {

// The position in this table is the kind's identity: cbMODELO is filled from it in order, and the
// code tests bare indexes, 8 for the summary and 4 and 5 for spreadsheet models 2 and 3. Legendas
// also derives a memo name from the index. Moving or inserting a row means revising those tests
// and the memo names in the templates.
constexpr TModeloRel kModelosGuias[] = {
    {"Relação de Guias e Solicitações (Retrato)", "repRetrato", "RGUIRET", "GUIAS_ENC_SADT_1",
     "Relatório Guia/SADT - Modelos (Retrato)", "Modelos (Retrato)"},
    {"Relação de Guias e Solicitações (Paisagem)", "repPaisagem", "RGUIPAI", "GUIAS_ENC_SADT_2",
     "Relatório Guia/SADT - Modelos (Paisagem)", "Modelos (Paisagem)"},
    {"Relação de Lançamentos com Histórico", "repHistorico", "RAGUIHIS", "GUIAS_ENC_SADT_3",
     "Relatório Guia/SADT - Modelos com Histórico", "Modelos com Histórico"},
    {"Planilha de Encaminhamento (Modelo 1)", "repModelo1", "RPLAMOD1", "GUIAS_ENC_SADT_4",
     "Relatório Guia/SADT - Planilhas (Modelo 1)", "Planilhas (Modelo 1)"},
    {"Planilha de Encaminhamento (Modelo 2 - Agr. Local + Encam.) Retrato", "repModelo2", "RPLAMOD2", "GUIAS_ENC_SADT_5",
     "Relatório Guia/SADT - Planilhas (Modelo 2)", "Planilhas (Modelo 2)"},
    {"Planilha de Encaminhamento (Modelo 3 - Agr. Local + Encam.) Paisagem", "repModelo3", "RPLAMOD3", "GUIAS_ENC_SADT_6",
     "Relatório Guia/SADT - Planilhas (Modelo 3)", "Planilhas (Modelo 3)"},
    {"Planilha de Agendamento de Exames", "repExames", "RGUIEXA", "GUIAS_ENC_SADT_7",
     "Relatório Guia/SADT - Planilhas de Exames", "Planilhas de Exames"},
    {"Planilha de Agendamento de Consultas", "repConsultas", "RGUICON", "GUIAS_ENC_SADT_8",
     "Relatório Guia/SADT - Planilhas de Consultas", "Planilhas de Consultas"},
    {"Resumo por Tipo e Procedimento", "repResumo", "RGUIRESPRO", "GUIAS_ENC_SADT_9", "Relatório Guia/SADT - Resumo",
     "Resumo"}};

// Shortens the rows that use the plain search by fixing the search kind to Simples. The patient
// row is written out in full because it needs the Paciente kind. The last argument names the field
// that follows; the hand-written searches for service, CBO, municipality and requester move the
// focus to the same field as their rows name.
constexpr TFiltroCodigo Guia(std::string_view e, std::string_view d, std::string_view b, std::string_view titulo,
                             std::string_view tabela, std::string_view chave, std::string_view nome,
                             std::string_view mensagem, std::string_view proximo) {
  return {e, d, b, TPesquisaCodigo::Simples, titulo, tabela, chave, nome, mensagem, proximo};
}

// Exit look-ups and plain searches; the rows without a button have searches of their own.
constexpr TFiltroCodigo kCodigosGuias[] = {
    Guia("edTIPO_VAGA", "lblTIPO_VAGA", "btnPesquisa_Vaga", "Tipo de Vaga", "ENCA_TIPO_VAGA", "CD_ENCA_TIPO_VAGA",
         "DE_ENCA_TIPO_VAGA", "Tipo de vaga não encontrada", "edLOCAL"),
    Guia("edLOCAL", "lblLOCAL", "btnPesquisa_Local", "Local do Encaminhamento", "TELEFONES_UTEIS", "CONT", "LUGAR",
         "Local do encaminhamento não encontrado", "edServico"),
    Guia("edUNID_SOLIC", "lblUNID_SOLIC", "btnPesquisa_Unidade", "Unidade Solicitante", "CADUNI", "CD_UNIDADE",
         "NOMEFANTASIA", "Unidade de Saúde não encontrada", "edProf_Solic"),
    Guia("edGRUPO_TIPO", "lblGrupo", "btnPesquisa_Grupo", "Grupo", "TIPOENCA_GRUPO", "CD_TIPOENCA_GRUPO",
         "DE_TIPOENCA_GRUPO", "Grupo não encontrado", "edPaciente"),
    Guia("edUSUARIO", "lblUSUARIO", "btnPesquisa_Usuario", "Usuário", "USUARIOS", "CODIGO", "NOME", "Usuário não encontrado",
         "cbMODELO"),
    {"edPaciente", "lblPACIENTE", "btnPesquisa_Paciente", TPesquisaCodigo::Paciente, "Paciente", "CADSOCIAL", "NMATRICULA",
     "NOME", "Paciente não encontrado", "edMUNICIPIO"},
    Guia("edServico", "deServico", "", "Serviço", "CADSERVICO", "CD_SERVICO", "DE_SERVICO", "Serviço não encontrado",
         "edCBO"),
    Guia("edProf_Solic", "lblPROF_SOLIC", "", "Profissional Solicitante", "CADMEDICO", "CD_MEDICO", "NOME",
         "Profissional Solicitante não encontrado", "edTIPOS_ENCA"),
    Guia("edCBO", "lblCBO", "", "CBO", "TU_CBO", "CD_CBO", "DE_CBO", "CBO não encontrado", "edStatus"),
    Guia("edMUNICIPIO", "lblMunicipio", "", "Município que Reside", "CADMUN", "CD_MUNICIPIO", "MUNICIPIO",
         "Município não encontrado", "edIDADE_DE")};
// These references pick rows by position, counted from zero: edServico is row 6 and edMUNICIPIO
// row 9. A row inserted above them would silently make a button validate against another table, so
// new rows belong at the end of the array.
constexpr const TFiltroCodigo& kServicoGuias = kCodigosGuias[6];
constexpr const TFiltroCodigo& kSolicitanteGuias = kCodigosGuias[7];
constexpr const TFiltroCodigo& kCboGuias = kCodigosGuias[8];
constexpr const TFiltroCodigo& kMunicipioGuias = kCodigosGuias[9];

// Type and status stay out of kCodigosGuias because they accept several codes. The constructor
// gives them to tipos_ and status_, together with their check box and the hidden meAux, and
// MontaSQL reads their text as a list.
constexpr TFiltroCodigo kTipoGuias =
    Guia("edTIPOS_ENCA", "lblTIPO_ENCA", "btnBusca_Tipo", "Tipo de Encaminhamento", "TIPOENCA", "CD_ENCAM", "DESCRICAO",
         "Tipo de Encaminhamento não encontrado", "edGRUPO_TIPO");
constexpr TFiltroCodigo kStatusGuias =
    Guia("edStatus", "lblSTATUS", "btnBusca_Status", "Status/Situação", "ENCA_STATUS", "ID_ENCA_STATUS", "DE_ENCA_STATUS",
         "Status/Situação não encontrada", "edProf_Solic");

constexpr TFiltroTerritorio kTerritorioGuias[] = {
    {"edSegmento", 2, "Código inválido!"}, {"edArea", 4, "Código inválido"}, {"edMicroarea", 2, "Código inválido"}};

// Bounds are left, top, width and height inside the parent: lbTipo at 0, 2 in pnTipo, itself at
// 12, 374, lands at 12, 376 of UniPanel2. Panels come before the controls they hold. Grouping the
// controls in pnPacienteFiltros, pnOrdem and pnExecutante lets one SetVisible call hide a whole
// set.
constexpr TLayoutRow kLayout[] = {
    {.Name = "lbPeriodo", .Parent = "UniPanel2", .Bounds = {12, 6, 200, 16}},
    {.Name = "lbData", .Parent = "UniPanel2", .Bounds = {262, 6, 130, 16}},
    {.Name = "edDATA_DE", .Parent = "UniPanel2", .Bounds = {12, 22, 120, 24}},
    {.Name = "edDATA_ATE", .Parent = "UniPanel2", .Bounds = {136, 22, 120, 24}},
    {.Name = "cbData", .Parent = "UniPanel2", .Bounds = {262, 22, 130, 24}},
    {.Name = "lbTipoVaga", .Parent = "UniPanel2", .Bounds = {12, 52, 300, 16}},
    {.Name = "edTIPO_VAGA", .Parent = "UniPanel2", .Bounds = {12, 68, 70, 24}},
    {.Name = "btnPesquisa_Vaga", .Parent = "UniPanel2", .Bounds = {84, 68, 24, 24}},
    {.Name = "lblTIPO_VAGA", .Parent = "UniPanel2", .Bounds = {110, 68, 150, 24}},
    {.Name = "chNulo", .Parent = "UniPanel2", .Bounds = {264, 70, 128, 20}},
    {.Name = "lbNatureza", .Parent = "UniPanel2", .Bounds = {12, 98, 200, 16}},
    {.Name = "cbNatureza", .Parent = "UniPanel2", .Bounds = {12, 114, 180, 24}},
    {.Name = "lbLocal", .Parent = "UniPanel2", .Bounds = {12, 144, 300, 16}},
    {.Name = "edLOCAL", .Parent = "UniPanel2", .Bounds = {12, 160, 70, 24}},
    {.Name = "btnPesquisa_Local", .Parent = "UniPanel2", .Bounds = {84, 160, 24, 24}},
    {.Name = "lblLOCAL", .Parent = "UniPanel2", .Bounds = {110, 160, 282, 24}},
    {.Name = "lbUnidade", .Parent = "UniPanel2", .Bounds = {12, 190, 300, 16}},
    {.Name = "edUNID_SOLIC", .Parent = "UniPanel2", .Bounds = {12, 206, 70, 24}},
    {.Name = "btnPesquisa_Unidade", .Parent = "UniPanel2", .Bounds = {84, 206, 24, 24}},
    {.Name = "lblUNID_SOLIC", .Parent = "UniPanel2", .Bounds = {110, 206, 282, 24}},
    {.Name = "lbServico", .Parent = "UniPanel2", .Bounds = {12, 236, 300, 16}},
    {.Name = "edServico", .Parent = "UniPanel2", .Bounds = {12, 252, 70, 24}},
    {.Name = "btnPesquisa_Procedimento", .Parent = "UniPanel2", .Bounds = {84, 252, 24, 24}},
    {.Name = "deServico", .Parent = "UniPanel2", .Bounds = {110, 252, 282, 24}},
    {.Name = "lbProfSolic", .Parent = "UniPanel2", .Bounds = {12, 282, 300, 16}},
    {.Name = "edProf_Solic", .Parent = "UniPanel2", .Bounds = {12, 298, 70, 24}},
    {.Name = "btnPesquisa_Solicitante", .Parent = "UniPanel2", .Bounds = {84, 298, 24, 24}},
    {.Name = "lblPROF_SOLIC", .Parent = "UniPanel2", .Bounds = {110, 298, 282, 24}},
    {.Name = "lbCBO", .Parent = "UniPanel2", .Bounds = {12, 328, 300, 16}},
    {.Name = "edCBO", .Parent = "UniPanel2", .Bounds = {12, 344, 70, 24}},
    {.Name = "btnPesquisa_CBO", .Parent = "UniPanel2", .Bounds = {84, 344, 24, 24}},
    {.Name = "lblCBO", .Parent = "UniPanel2", .Bounds = {110, 344, 282, 24}},
    {.Name = "pnTipo", .Parent = "UniPanel2", .Bounds = {12, 374, 380, 46}},
    {.Name = "lbTipo", .Parent = "pnTipo", .Bounds = {0, 2, 100, 16}},
    {.Name = "edTIPOS_ENCA", .Parent = "pnTipo", .Bounds = {0, 20, 60, 24}},
    {.Name = "btnBusca_Tipo", .Parent = "pnTipo", .Bounds = {60, 20, 24, 24}},
    {.Name = "lblTIPO_ENCA", .Parent = "pnTipo", .Bounds = {88, 20, 292, 24}},
    {.Name = "chMaisTipo", .Parent = "pnTipo", .Bounds = {200, 0, 180, 18}},
    {.Name = "pnStatus", .Parent = "UniPanel2", .Bounds = {12, 420, 380, 46}},
    {.Name = "lbStatus", .Parent = "pnStatus", .Bounds = {0, 2, 150, 16}},
    {.Name = "edStatus", .Parent = "pnStatus", .Bounds = {0, 20, 60, 24}},
    {.Name = "btnBusca_Status", .Parent = "pnStatus", .Bounds = {60, 20, 24, 24}},
    {.Name = "lblSTATUS", .Parent = "pnStatus", .Bounds = {88, 20, 292, 24}},
    {.Name = "chMaisStatus", .Parent = "pnStatus", .Bounds = {200, 0, 180, 18}},
    {.Name = "lbGrupo", .Parent = "UniPanel2", .Bounds = {12, 466, 300, 16}},
    {.Name = "edGRUPO_TIPO", .Parent = "UniPanel2", .Bounds = {12, 482, 70, 24}},
    {.Name = "btnPesquisa_Grupo", .Parent = "UniPanel2", .Bounds = {84, 482, 24, 24}},
    {.Name = "lblGrupo", .Parent = "UniPanel2", .Bounds = {110, 482, 282, 24}},
    {.Name = "lbProfAgendado", .Parent = "UniPanel2", .Bounds = {12, 512, 200, 16}},
    {.Name = "edPROF_AGENDADO", .Parent = "UniPanel2", .Bounds = {12, 528, 352, 24}},
    {.Name = "btnBusca_Medico_Agendado", .Parent = "UniPanel2", .Bounds = {368, 528, 24, 24}},
    {.Name = "gbPaciente", .Parent = "UniPanel2", .Bounds = {404, 6, 380, 196}},
    {.Name = "edPaciente", .Parent = "gbPaciente", .Bounds = {8, 22, 70, 24}},
    {.Name = "btnPesquisa_Paciente", .Parent = "gbPaciente", .Bounds = {80, 22, 24, 24}},
    {.Name = "lblPACIENTE", .Parent = "gbPaciente", .Bounds = {106, 22, 266, 24}},
    {.Name = "pnPacienteFiltros", .Parent = "gbPaciente", .Bounds = {0, 50, 378, 142}},
    {.Name = "lbMunicipio", .Parent = "pnPacienteFiltros", .Bounds = {8, 0, 300, 16}},
    {.Name = "edMUNICIPIO", .Parent = "pnPacienteFiltros", .Bounds = {8, 16, 70, 24}},
    {.Name = "btnPesquisa_Municipio", .Parent = "pnPacienteFiltros", .Bounds = {80, 16, 24, 24}},
    {.Name = "lblMunicipio", .Parent = "pnPacienteFiltros", .Bounds = {106, 16, 264, 24}},
    {.Name = "lbIdade", .Parent = "pnPacienteFiltros", .Bounds = {8, 46, 120, 16}},
    {.Name = "edIDADE_DE", .Parent = "pnPacienteFiltros", .Bounds = {8, 62, 50, 24}},
    {.Name = "edIDADE_ATE", .Parent = "pnPacienteFiltros", .Bounds = {62, 62, 50, 24}},
    {.Name = "lbSexo", .Parent = "pnPacienteFiltros", .Bounds = {130, 46, 100, 16}},
    {.Name = "cbSEXO", .Parent = "pnPacienteFiltros", .Bounds = {130, 62, 130, 24}},
    {.Name = "lbSegmento", .Parent = "pnPacienteFiltros", .Bounds = {8, 92, 200, 16}},
    {.Name = "edSegmento", .Parent = "pnPacienteFiltros", .Bounds = {8, 108, 40, 24}},
    {.Name = "edArea", .Parent = "pnPacienteFiltros", .Bounds = {52, 108, 56, 24}},
    {.Name = "edMicroarea", .Parent = "pnPacienteFiltros", .Bounds = {112, 108, 40, 24}},
    {.Name = "lbUsuario", .Parent = "UniPanel2", .Bounds = {404, 210, 300, 16}},
    {.Name = "edUSUARIO", .Parent = "UniPanel2", .Bounds = {404, 226, 70, 24}},
    {.Name = "btnPesquisa_Usuario", .Parent = "UniPanel2", .Bounds = {476, 226, 24, 24}},
    {.Name = "lblUSUARIO", .Parent = "UniPanel2", .Bounds = {502, 226, 282, 24}},
    {.Name = "lbModelo", .Parent = "UniPanel2", .Bounds = {404, 256, 200, 16}},
    {.Name = "cbMODELO", .Parent = "UniPanel2", .Bounds = {404, 272, 380, 24}},
    {.Name = "chFaturadas", .Parent = "UniPanel2", .Bounds = {404, 302, 185, 20}, .Visible = false},
    {.Name = "chConfirmadas", .Parent = "UniPanel2", .Bounds = {594, 302, 190, 20}, .Visible = false},
    {.Name = "pnOrdem", .Parent = "UniPanel2", .Bounds = {404, 328, 380, 42}},
    {.Name = "lbOrdem", .Parent = "pnOrdem", .Bounds = {0, 0, 100, 16}},
    {.Name = "cbOrdem", .Parent = "pnOrdem", .Bounds = {0, 16, 380, 24}},
    {.Name = "pnExecutante", .Parent = "UniPanel2", .Bounds = {404, 376, 380, 42}, .Visible = false},
    {.Name = "lbExecutante", .Parent = "pnExecutante", .Bounds = {0, 0, 100, 16}},
    {.Name = "edUNID_EXEC", .Parent = "pnExecutante", .Bounds = {0, 16, 70, 24}},
    {.Name = "btnPesquisa_Executante", .Parent = "pnExecutante", .Bounds = {72, 16, 24, 24}},
    {.Name = "lblUNID_EXEC", .Parent = "pnExecutante", .Bounds = {98, 16, 282, 24}},
    {.Name = "meAux", .Parent = "UniPanel2", .Bounds = {0, 0, 10, 10}, .Visible = false},
};

// Yields a row per procedure of a guide, so a guide with three procedures comes back three times,
// and the left joins keep guides that lack a procedure, patient or schedule. AGENDA supplies no
// column here; it is joined for the release date condition. ESPERA is the wait in days: requested
// on 1 March and scheduled for 11 March gives 10, and a guide with no scheduled date gives 0.
constexpr char kSelectGuias[] =
    "SELECT E.ID_GUIA_ENCA, E.DT_GUIA_ENCA, E.NMATRICULA, E.CD_ENCAM, E.CD_UNIDADE, E.CD_MEDICO, E.ID_ENCA_STATUS, "
    "E.PONTO_REFERENCIA, E.ACOMPANHANTE, E.HIPOTESE, E.DT_PACIENTE_AVISO, E.OBS_PACIENTE_AVISO, "
    "E.FLG_PACIENTE_AVISADO, E.DT_REGULADO, E.CD_CID, E.CD_ENCA_TIPO_VAGA, E.MEDICO_AGENDADO, E.DATA_AGENDADA, "
    "E.HORA_AGENDADA, E.CD_CBO, E.CD_DESTINO AS CONT, E.DATA_AGENDADA AS DT_AGENDADA, E.HORA_AGENDADA AS HR_AGENDADA, "
    "COALESCE((E.DATA_AGENDADA - E.DT_GUIA_ENCA),0) AS ESPERA, "
    "CAST((E.DT_GUIA_ENCA - CAST(P.DATANASCIMENTO AS DATE))/365 AS INTEGER) AS IDADE, "
    "EB.RESUMO, EB.SOLICITACAO, EB.QUEIXA, EB.EXAMES_REALIZADOS, EB.EXAMES_COMPLEMENTARES, EB.CONDUTA, "
    "EB.JUSTIFICATIVA, EP.ID_ITEM, EP.CD_SERVICO, S.CD_PROCED, S.DE_SERVICO AS PROCEDIMENTO, S.VALOR AS VLR_TOTA, "
    "S.CD_LABO, S.CD_RAIOX, U.NOMEFANTASIA, US.NOME AS USUARIO, M.NOME AS MEDICO, M.TIPCODIGO AS MEDICO_CONSELHO, "
    "M.NUMEROCR AS MEDICO_NUMERO_CR, L.LUGAR, T.DESCRICAO, ST.DE_ENCA_STATUS, ST.COR_GRID, C.DE_CBO, "
    "P.ENDERECO AS PACIENTE_ENDERECO, P.NUMERO AS PACIENTE_ENDERECO_NUMERO, P.CEP AS PACIENTE_CEP, P.MUNNASCTO, "
    "P.NCERTIDAO, P.LIVRO, P.FOLHA, P.TERMO, P.FONE2, P.NOME, P.CELULAR, P.DATANASCIMENTO, P.PAI, P.MAE, P.RG, "
    "P.DTEMRG, P.NCARTAO, P.SEXO, P.FONE, P.HIPERTENSO, P.INSULINA, P.DIABETICO, BP.DESCRICAO AS PACIENTE_BAIRRO, "
    "MP.MUNICIPIO AS PACIENTE_MUNICIPIO, MP.UF AS PACIENTE_MUNICIPIO_UF, N.MUNICIPIO AS NATURALIDADE, "
    "N.UF AS NATURALIDADE_UF, RC.RACA AS RACA_COR, CD.DESCRICAO AS DE_CID "
    "FROM ENCAMINHAMENTO E LEFT JOIN ENCAMINHAMENTO_BLOB EB ON EB.ID_GUIA_ENCA = E.ID_GUIA_ENCA "
    "LEFT JOIN ENCA_PROCED EP ON EP.ID_GUIA_ENCA = E.ID_GUIA_ENCA LEFT JOIN CADSOCIAL P ON P.NMATRICULA = E.NMATRICULA "
    "LEFT JOIN RACA RC ON RC.CD_RACA = P.CD_RACA LEFT JOIN REGIAO BP ON BP.CD_BAIRRO = P.CD_BAIRRO "
    "LEFT JOIN CADMUN MP ON MP.CD_MUNICIPIO = P.CD_MUNICIPIO LEFT JOIN CADMUN N ON N.CD_MUNICIPIO = P.MUNNASCTO "
    "LEFT JOIN CADUNI U ON U.CD_UNIDADE = E.CD_UNIDADE LEFT JOIN CADMEDICO M ON M.CD_MEDICO = E.CD_MEDICO "
    "LEFT JOIN TIPOENCA T ON T.CD_ENCAM = E.CD_ENCAM LEFT JOIN TELEFONES_UTEIS L ON L.CONT = E.CD_DESTINO "
    "LEFT JOIN ENCA_STATUS ST ON ST.ID_ENCA_STATUS = E.ID_ENCA_STATUS "
    "LEFT JOIN CADSERVICO S ON S.CD_SERVICO = EP.CD_SERVICO LEFT JOIN TU_CBO C ON C.CD_CBO = E.CD_CBO "
    "LEFT JOIN USUARIOS US ON US.CODIGO = E.CD_USUARIO LEFT JOIN CID CD ON CD.CD_CID = E.CD_CID "
    "LEFT JOIN AGENDA A ON A.ID_GUIA_ENCA = E.ID_GUIA_ENCA";

// Counts rows per type and procedure. The three SUBTOTAL columns are typed nulls that reserve a
// place in the dataset for the amounts Passes writes. CADSOCIAL is not joined, so a condition on
// alias P would make this statement fail; MontaSQL skips those filters for the summary.
constexpr char kSelectResumoGuias[] =
    "SELECT E.CD_ENCAM, T.DESCRICAO, COALESCE(G.DE_GRUPO_SERVICO,'INDEFINIDO') AS GRUPO, "
    "COALESCE(SG.DE_GRUPO_SERVICO,'INDEFINIDO') AS SUBGRUPO, S.CD_PROCED, S.DE_SERVICO AS PROCEDIMENTO, "
    "COALESCE(S.VALOR,0) AS VALOR, COALESCE(S.VALOR,0) AS VALOR_EXAME, COALESCE(PE.VALOR,0) AS VALOR_SUS, "
    "CAST(NULL AS DOUBLE PRECISION) AS SUBTOTAL, CAST(NULL AS DOUBLE PRECISION) AS SUBTOTAL_EXAME, "
    "CAST(NULL AS DOUBLE PRECISION) AS SUBTOTAL_SUS, COUNT(*) AS TOTAL "
    "FROM ENCAMINHAMENTO E LEFT JOIN TIPOENCA T ON T.CD_ENCAM = E.CD_ENCAM "
    "LEFT JOIN ENCA_PROCED EP ON EP.ID_GUIA_ENCA = E.ID_GUIA_ENCA LEFT JOIN CADSERVICO S ON S.CD_SERVICO = EP.CD_SERVICO "
    "LEFT JOIN CADPROCED PE ON PE.CD_PROCED = S.CD_PROCED "
    "LEFT JOIN CADSERVICO_GRUPO G ON G.CD_GRUPO_SERVICO = S.CD_GRUPO_SERVICO "
    "LEFT JOIN CADSERVICO_GRUPO SG ON SG.CD_GRUPO_SERVICO = S.CD_GRUPO_SERVICO "
    "LEFT JOIN SADT F ON F.ID_GUIA_ENCA = E.ID_GUIA_ENCA LEFT JOIN AGENDA A ON A.ID_GUIA_ENCA = E.ID_GUIA_ENCA";

// The joins to procedures and schedule are there for the shared conditions and would repeat a
// history entry, for example twice for a guide with two procedures; DISTINCT folds the copies back
// into one.
constexpr char kSelectHistoGuias[] =
    "SELECT DISTINCT E.ID_GUIA_ENCA, H.* FROM ENCAMINHAMENTO E LEFT JOIN TIPOENCA T ON T.CD_ENCAM = E.CD_ENCAM "
    "LEFT JOIN ENCA_PROCED EP ON EP.ID_GUIA_ENCA = E.ID_GUIA_ENCA "
    "LEFT JOIN ENCA_HISTORICO H ON H.ID_GUIA_ENCA = E.ID_GUIA_ENCA LEFT JOIN CADSOCIAL P ON P.NMATRICULA = E.NMATRICULA "
    "LEFT JOIN AGENDA A ON A.ID_GUIA_ENCA = E.ID_GUIA_ENCA";
// Appended to the history query for the summary kind, whose conditions may name F. Without the
// join, a filter on F.DATA or F.NFICHA would refer to an unknown alias.
constexpr char kJuncaoSadtGuias[] = " LEFT JOIN SADT F ON F.ID_GUIA_ENCA = E.ID_GUIA_ENCA";

// Age on the day of the request, in years of 365 days: 6570 days after birth gives 18. It repeats
// the expression behind the IDADE column of kSelectGuias; change both together, or the printed age
// and the age filter will disagree.
constexpr char kIdadeGuias[] = "CAST((E.DT_GUIA_ENCA - CAST(P.DATANASCIMENTO AS DATE))/365 AS INTEGER)";

// Trimming makes a field holding just spaces count as empty, which the callers take as "no
// filter".
std::string TextoGuias(const TEdit& e) { return Trim(e.Text()); }

// A typed code of a whole-number key; anything else stops the print.
Variant InteiroGuias(const std::string& t) {
  // Raising here, rather than returning a null, keeps a mistyped code from being dropped quietly
  // and the report from printing unfiltered.
  int64_t n = 0;
  if (!InteiroNaFaixa(t, n)) throw EConvertError("Código inválido: " + t);
  return Variant(n);
}

// One code or a comma list of whole numbers.
TListaCodigos ListaGuias(const std::string& t) {
  // Callers check for blank text first, since for a single code they go on to take the first value
  // of the list. The message names the entry that failed, not the whole text.
  TListaCodigos l;
  if (!l.LeNumeros(t)) throw EConvertError("Código inválido: " + l.Invalido());
  return l;
}

}  // namespace

TfrmRel_Encaminhamentos_Solicitacoes::TfrmRel_Encaminhamentos_Solicitacoes(TComponent* owner)
    : TfrmRel_Base(owner, "frmRel_Encaminhamentos_Solicitacoes",
                   ".: Relação de Guias de Encaminhamento e/ou Solicitações (SADT)"),
      periodo_(edDATA_DE, edDATA_ATE,
               {.Vazio = "Informe o período para a emissão.", .Invertido = false, .FocoInicio = true}),
      tipos_(*this, kTipoGuias, chMaisTipo, meAux, "FLG_ATIVO='S'", {60, 0, 60, 0, 26, 325}, false),
      status_(*this, kStatusGuias, chMaisStatus, meAux, "", {60, 0, 60, 0, 26, 325}, false) {
  SetBounds(0, 0, 810, 650);
  ApplyLayout(*this, kLayout);
  lblUNID_EXEC.SetReadOnly(true);
  lblUNID_EXEC.SetTabStop(false);
  cbData.SetStyle(csDropDownList);
  // MontaSQL reads the choice by index: 0 request date, 1 scheduled date, 2 release, 3
  // confirmation, 4 an entry in the history. Keep the order of the items and those tests in step.
  cbData.SetItems({"Solicitação", "Agendamento", "Liberação", "Confirmação", "Histórico"});
  cbData.SetItemIndex(0);
  cbNatureza.SetStyle(csDropDownList);
  // Index 0 keeps types flagged E, index 1 types flagged S, and index 2 adds no condition. Index 1
  // is also what lets the SADT check boxes appear for the summary.
  cbNatureza.SetItems({"Guia de Encam.", "Solicit. (SADT)", "Ambas"});
  cbNatureza.SetItemIndex(0);
  cbSEXO.SetStyle(csDropDownList);
  cbSEXO.SetItems({"Ambos", "Masculino", "Feminino", "Gestante"});
  cbSEXO.SetItemIndex(0);
  cbMODELO.SetStyle(csDropDownList);
  std::vector<std::string> modelos;
  // Taking the captions from the table keeps the combo index equal to the table index, which
  // ModeloAtual relies on.
  for (const TModeloRel& m : kModelosGuias) modelos.emplace_back(m.Item);
  cbMODELO.SetItems(modelos);
  cbMODELO.SetItemIndex(0);
  cbOrdem.SetStyle(csDropDownList);
  // The item order matches the cases of the ordering switch in MontaSQL, where index 0 falls to
  // the default, by guide number.
  cbOrdem.SetItems(
      {"Código Guia/SADT", "Data + Código", "Data + Nome do Paciente", "Nome do Paciente + Data", "Tipo + Data"});
  cbOrdem.SetItemIndex(0);
  LigaFiltrosCodigo(*this, kCodigosGuias);
  LigaFiltrosTerritorio(*this, kTerritorioGuias);
  // The table row for this field has no button, so its search is wired by hand to offer active
  // services. The row's own validation runs afterwards, as it would for a typed code.
  btnPesquisa_Procedimento.OnClick = [this](TComponent&) {
    PesquisaEditFiltro("Serviço", "CADSERVICO", "CD_SERVICO", "DE_SERVICO", "(FLG_ATIVO = 'S')", edServico);
    ValidaFiltroCodigo(*this, kServicoGuias);
    edCBO.SetFocus();
  };
  // In SQL a null flag passes neither this test nor the one used for services. What differs is any
  // other value: the CBO search accepts everything except F, the service search requires S.
  btnPesquisa_CBO.OnClick = [this](TComponent&) {
    PesquisaEditFiltro("CBO", "TU_CBO", "CD_CBO", "DE_CBO", "(FLG_ATIVO <> 'F')", edCBO);
    ValidaFiltroCodigo(*this, kCboGuias);
    edStatus.SetFocus();
  };
  btnPesquisa_Municipio.OnClick = [this](TComponent&) {
    PesquisaEdit("Município que Reside", "CADMUN", "CD_MUNICIPIO", "MUNICIPIO, UF", edMUNICIPIO);
    ValidaFiltroCodigo(*this, kMunicipioGuias);
    edIDADE_DE.SetFocus();
  };
  btnPesquisa_Solicitante.OnClick = [this](TComponent&) { PesquisaSolicitante(); };
  btnBusca_Medico_Agendado.OnClick = [this](TComponent&) { PesquisaAgendado(); };
  btnPesquisa_Executante.OnClick = [this](TComponent&) { PesquisaExecutante(); };
  edUNID_EXEC.OnExit = [this](TComponent&) { edUNID_EXECExit(); };
  cbMODELO.OnChange = [this](TComponent&) { cbMODELOChange(); };
  cbNatureza.OnChange = [this](TComponent&) { cbNaturezaChange(); };
  chConfirmadas.OnClick = [this](TComponent&) { chConfirmadasClick(); };
  dsHisto.SetDataSet(&cdsHisto);
  // The base receives pointers to members of this form, so they stay valid as long as the form
  // does.
  Periodo = &periodo_;
  Escopo = &escopo_;
  PreparaRelatorio(repRetrato, rel_guias_retrato_template());
  PreparaRelatorio(repPaisagem, rel_guias_paisagem_template());
  PreparaRelatorio(repHistorico, rel_guias_historico_template());
  // The history report reads a second pipeline besides the main one: its sub-report prints the
  // rows Passes loads into cdsHisto.
  repHistorico.AddPipeline(ppHisto);
  PreparaRelatorio(repModelo1, rel_guias_modelo1_template());
  PreparaRelatorio(repModelo2, rel_guias_modelo2_template());
  PreparaRelatorio(repModelo3, rel_guias_modelo3_template());
  PreparaRelatorio(repExames, rel_guias_exames_template());
  PreparaRelatorio(repConsultas, rel_guias_consultas_template());
  PreparaRelatorio(repResumo, rel_guias_resumo_template());
  LayoutEmMenu();
}

TfrmRel_Encaminhamentos_Solicitacoes::~TfrmRel_Encaminhamentos_Solicitacoes() = default;

// The span points at a constant array with static lifetime, so callers may keep it.
std::span<const TModeloRel> TfrmRel_Encaminhamentos_Solicitacoes::Modelos() const { return kModelosGuias; }

// With nothing selected ItemIndex is -1, and that or any index past the table falls back to kind
// 0, so the result can always index kModelosGuias.
size_t TfrmRel_Encaminhamentos_Solicitacoes::ModeloAtual() const {
  const int i = cbMODELO.ItemIndex();
  return i >= 0 && i < static_cast<int>(std::size(kModelosGuias)) ? static_cast<size_t>(i) : 0;
}

void TfrmRel_Encaminhamentos_Solicitacoes::AoMostrar() {
  // The period is today's on every show (also after an opener wrote one); the
  // opener's codes stay.
  edIDADE_DE.SetText({});
  edIDADE_ATE.SetText({});
  edDATA_DE.SetFocus();
}

// Shows just the filters the chosen kind can use. Kinds 4, 5 and 8 have a fixed ordering, so the
// order combo goes away; kind 8 also loses the patient filters because its query has no patient
// table. The invoiced and confirmed boxes need both the summary and the SADT nature.
void TfrmRel_Encaminhamentos_Solicitacoes::cbMODELOChange() {
  const size_t k = ModeloAtual();
  const bool sadt = k == 8 && cbNatureza.ItemIndex() == 1;
  chFaturadas.SetVisible(sadt);
  chConfirmadas.SetVisible(sadt);
  pnOrdem.SetVisible(k != 4 && k != 5 && k != 8);
  pnPacienteFiltros.SetVisible(k != 8);
}

void TfrmRel_Encaminhamentos_Solicitacoes::cbNaturezaChange() {
  chFaturadas.SetVisible(ModeloAtual() == 8 && cbNatureza.ItemIndex() == 1);
}

void TfrmRel_Encaminhamentos_Solicitacoes::chConfirmadasClick() { pnExecutante.SetVisible(chConfirmadas.Checked()); }

void TfrmRel_Encaminhamentos_Solicitacoes::edUNID_EXECExit() {
  // A blank field is settled before the look-up. The look-up signals an unknown unit by clearing
  // the code, so without this early return leaving the field empty would open the search too.
  if (TextoGuias(edUNID_EXEC).empty()) {
    lblUNID_EXEC.SetText("...");
    return;
  }
  ValidaCodigoEdit("CADUNI", "CD_UNIDADE", "NOMEFANTASIA", edUNID_EXEC, &lblUNID_EXEC, "");
  // An unknown unit (its code cleared by the look-up) opens the search.
  if (TextoGuias(edUNID_EXEC).empty()) PesquisaExecutante();
}

void TfrmRel_Encaminhamentos_Solicitacoes::PesquisaExecutante() {
  PesquisaEditCodigoNome("Unidades de Saúde", "CADUNI", "CD_UNIDADE", "NOMEFANTASIA", edUNID_EXEC, lblUNID_EXEC);
}

// Opens the professional search for the requester. The filter compares codes, so the code goes
// into the edit and the name into the label, with a missing name shown as blank.
void TfrmRel_Encaminhamentos_Solicitacoes::PesquisaSolicitante() {
  edProf_Solic.SetFocus();
  TPedidoTela p{"", "frmPesq_Profissional", 0};
  p.Com("UNIDADE", Variant("T"));
  TResultadoTela r = AbreTela(std::move(p), "Pesquisa de Profissionais");
  // Cancelling, or a result without a code, leaves the previous requester and its name as they
  // were.
  if (r.ModalResult != mrOk || r.Valor("CD_MEDICO").IsNull()) return;
  edProf_Solic.SetText(r.Valor("CD_MEDICO").AsString());
  lblPROF_SOLIC.SetText(r.Valor("NOME").IsNull() ? std::string() : r.Valor("NOME").AsString());
  edTIPOS_ENCA.SetFocus();
}

// Unlike the requester, the scheduled professional is held on the guide as text, so the name
// itself goes into the edit and MontaSQL looks for it inside E.MEDICO_AGENDADO. The user may
// therefore also type part of a name.
void TfrmRel_Encaminhamentos_Solicitacoes::PesquisaAgendado() {
  TPedidoTela p{"", "frmPesq_Profissional_Generica", 0};
  p.Com("UNIDADE", Variant("T"));
  TResultadoTela r = AbreTela(std::move(p), "Pesquisa de Profissionais");
  if (r.ModalResult == mrOk && !r.Valor("NOME").IsNull()) edPROF_AGENDADO.SetText(r.Valor("NOME").AsString());
}

// Each filled field adds a condition to c and usually a line to l, the text printed as the filter
// legend. The WHERE text is taken once, after the last condition, and goes into both the main and
// the history query. Invalid whole-number codes raise from the helpers, so linhas_ and the queries
// of this run are not stored in that case.
bool TfrmRel_Encaminhamentos_Solicitacoes::MontaSQL(std::string& sql, TCondicoesRel& c) {
  const size_t k = ModeloAtual();
  const bool resumo = k == 8;
  const bool faturadas = resumo && chFaturadas.Checked();
  const int data = cbData.ItemIndex();
  const Variant de = Variant::FromDate(DateOf(edDATA_DE.Date())), ate = Variant::FromDate(DateOf(edDATA_ATE.Date()));
  std::vector<std::string> l;
  // EXISTS selects a guide once however many entries fall in the period, and does not restrict
  // which entries are listed. For 1 to 31 March, a guide with entries on 20 February and 5 March
  // is chosen, and the history query brings both.
  if (data == 4)
    c.Expressao({"E.ID_GUIA_ENCA"},
                "EXISTS (SELECT 1 FROM ENCA_HISTORICO HH WHERE HH.ID_GUIA_ENCA = {} AND HH.DT_HISTORICO BETWEEN ? AND ?)",
                {de, ate});
  std::string coluna = "E.DT_GUIA_ENCA";
  if (faturadas) coluna = "F.DATA";
  else if (data == 1) coluna = "E.DATA_AGENDADA";
  else if (data == 2) coluna = "A.DATAAGEND";
  else if (data == 3) coluna = "E.DT_CONFIRMADO";

  // "code - description" of a filter line.
  const auto com = [](const std::string& codigo, const TEdit& d) { return codigo + " - " + d.Text(); };
  if (const std::string t = TextoGuias(edPaciente); !t.empty()) {
    c.Igual({"E.NMATRICULA"}, InteiroGuias(t));
    l.push_back("Paciente: " + com(t, lblPACIENTE));
  }
  // These filters read the patient table, which the summary query does not join. Testing the kind
  // here matters because hiding the panel does not empty its fields. The patient filter above can
  // stay outside, as it compares the number stored on the guide.
  if (!resumo) {
    if (const std::string t = TextoGuias(edMUNICIPIO); !t.empty()) {
      c.Igual({"P.CD_MUNICIPIO"}, Variant(t));
      l.push_back("Apenas Município de " + lblMunicipio.Text());
    }
    // Both limits are inclusive and independent: 18 and 30 keep patients aged 18 through 30, and
    // filling one leaves the other side open.
    if (const std::optional<int> n = IdadeFiltro(edIDADE_DE)) {
      c.MaiorIgual({kIdadeGuias}, Variant(*n));
      l.push_back("Idade maior ou igual a " + std::to_string(*n));
    }
    if (const std::optional<int> n = IdadeFiltro(edIDADE_ATE)) {
      c.MenorIgual({kIdadeGuias}, Variant(*n));
      l.push_back("Idade menor ou igual a " + std::to_string(*n));
    }
    switch (cbSEXO.ItemIndex()) {
      case 1:
        c.Texto("P.SEXO='M'");
        l.push_back("Sexo Masculino");
        break;
      case 2:
        c.Texto("P.SEXO='F'");
        l.push_back("Sexo Feminino");
        break;
      case 3:
        c.Texto("P.GESTANTE='T'");
        l.push_back("Sexo Feminino e Gestante");
        break;
      default: break;
    }
    if (const std::string t = TextoGuias(edSegmento); !t.empty()) c.Igual({"P.SEGMENTO"}, Variant(t));
    if (const std::string t = TextoGuias(edArea); !t.empty()) c.Igual({"P.AREA"}, Variant(t));
    if (const std::string t = TextoGuias(edMicroarea); !t.empty()) c.Igual({"P.MICROAREA"}, Variant(t));
  }
  if (cbNatureza.ItemIndex() == 0) {
    c.Texto("T.FLG_TIPO = 'E'");
    l.push_back("Natureza: Guias de Encaminhamento");
  } else if (cbNatureza.ItemIndex() == 1) {
    c.Texto("T.FLG_TIPO = 'S'");
    l.push_back("Natureza: Solicitações (SADT)");
  }
  if (const std::string t = TextoGuias(edGRUPO_TIPO); !t.empty()) {
    c.Igual({"T.CD_TIPOENCA_GRUPO"}, InteiroGuias(t));
    l.push_back("Grupo de Encaminhamentos: " + com(t, lblGrupo));
  }
  if (const std::string t = TextoGuias(edTIPOS_ENCA); !t.empty()) {
    const TListaCodigos tipos = ListaGuias(t);
    // The comma decides the form. "12" becomes an equality and prints the code with its
    // description; "3,7" becomes a test against the list and prints the codes alone, since the
    // label describes a single type.
    if (t.find(',') == std::string::npos) {
      c.Igual({"E.CD_ENCAM"}, tipos.Valores().front());
      l.push_back("Tipo de Encaminhamento: " + com(t, lblTIPO_ENCA));
    } else {
      c.Em({"E.CD_ENCAM"}, tipos);
      l.push_back("Tipos de Encaminhamento: " + t);
    }
  }
  if (const std::string t = TextoGuias(edServico); !t.empty()) {
    c.Igual({"EP.CD_SERVICO"}, InteiroGuias(t));
    l.push_back("Serviço: " + com(t, deServico));
  }
  // A typed vacancy type takes precedence over the check box for guides without one; the two
  // conditions together could match nothing.
  if (const std::string t = TextoGuias(edTIPO_VAGA); !t.empty()) {
    c.Igual({"E.CD_ENCA_TIPO_VAGA"}, Variant(t));
    l.push_back("Tipo Vaga: " + com(t, lblTIPO_VAGA));
  } else if (chNulo.Checked()) {
    c.Texto("E.CD_ENCA_TIPO_VAGA IS NULL");
    l.push_back("Tipo Vaga: Ignorado");
  }
  if (const std::string t = TextoGuias(edLOCAL); !t.empty()) {
    c.Igual({"E.CD_DESTINO"}, InteiroGuias(t));
    l.push_back("Local do Encaminhamento: " + com(t, lblLOCAL));
  }
  if (const std::string t = TextoGuias(edCBO); !t.empty()) {
    c.Igual({"E.CD_CBO"}, Variant(t));
    l.push_back("CBO: " + com(t, lblCBO));
  }
  // The scope of units is applied besides the requesting unit typed below, so that field narrows
  // the scope and does not replace it.
  escopo_.Aplica(c, {"E.CD_UNIDADE"});
  if (const std::string t = TextoGuias(edUNID_SOLIC); !t.empty()) {
    c.Igual({"E.CD_UNIDADE"}, InteiroGuias(t));
    l.push_back("Unidade Solicitante: " + com(t, lblUNID_SOLIC));
  }
  // Also while its panel is hidden.
  if (const std::string t = TextoGuias(edUNID_EXEC); !t.empty()) {
    c.Igual({"E.CD_EXECUTANTE"}, InteiroGuias(t));
    l.push_back("Unidade Executante: " + com(t, lblUNID_EXEC));
  }
  if (const std::string t = TextoGuias(edProf_Solic); !t.empty()) {
    c.Igual({"E.CD_MEDICO"}, Variant(t));
    l.push_back("Médico Solicitante: " + com(t, lblPROF_SOLIC));
  }
  if (const std::string t = TextoGuias(edUSUARIO); !t.empty()) {
    c.Igual({"E.CD_USUARIO"}, InteiroGuias(t));
    l.push_back("Usuário que incluiu: " + com(t, lblUSUARIO));
  }
  if (const std::string t = TextoGuias(edStatus); !t.empty()) {
    const TListaCodigos status = ListaGuias(t);
    if (t.find(',') == std::string::npos) c.Igual({"E.ID_ENCA_STATUS"}, status.Valores().front());
    else c.Em({"E.ID_ENCA_STATUS"}, status);
    l.push_back("Status: " + com(t, lblSTATUS));
  }
  // A release counts by the schedule date or by the regulation date on the guide, so the period is
  // bound twice, in the order of the four markers. The history choice is left out here because its
  // EXISTS condition already carries the period.
  if (data == 2) c.Expressao({"A.DATAAGEND"}, "({} BETWEEN ? AND ?) OR (E.DT_REGULADO BETWEEN ? AND ?)", {de, ate, de, ate});
  else if (data != 4) c.Entre({coluna}, de, ate);
  if (data != 4) l.push_back("Período de " + DateToStr(edDATA_DE.Date()) + " até " + DateToStr(edDATA_ATE.Date()));
  if (const std::string t = TextoGuias(edPROF_AGENDADO); !t.empty()) {
    c.Contem({"E.MEDICO_AGENDADO"}, t);
    l.push_back("Profissional Agendado: " + t);
  }
  // SADT is joined from the left, so guides with no SADT row arrive with a null NFICHA; this
  // condition removes them.
  if (faturadas) {
    c.Texto("F.NFICHA IS NOT NULL");
    l.push_back("Apenas SADTs faturadas");
  }
  // With "Ambas", the history date and no other filter, no line is produced; two blank lines then
  // stand in for the legend.
  if (l.empty()) l = {"  ", "  "};
  linhas_ = l;

  std::string tail;
  // Guides without a procedure are left out, since the left join would otherwise gather them into
  // groups with a null procedure.
  if (resumo) {
    c.Texto("EP.CD_SERVICO IS NOT NULL");
    if (chConfirmadas.Checked()) c.Texto("E.FLG_CONFIRMADO = 'S'");
    // The numbers are column positions in kSelectResumoGuias: the twelve columns before the count
    // are grouped, and the rows sort by type, group, subgroup and procedure name. Adding or moving
    // a column there means renumbering here.
    tail = " GROUP BY 1,2,3,4,5,6,7,8,9,10,11,12 ORDER BY 2,3,4,6";
  } else if (k == 4 || k == 5) {
    tail = " ORDER BY E.CD_ENCAM, E.CD_DESTINO, E.ID_GUIA_ENCA";
  } else {
    // "Histórico" orders by the request date.
    const std::string ordem = data == 4 ? "E.DT_GUIA_ENCA" : coluna;
    // The date in the ordering is the one filtered on: "Agendamento" with "Data + Nome do
    // Paciente" gives ORDER BY E.DATA_AGENDADA, P.NOME.
    switch (cbOrdem.ItemIndex()) {
      case 1: tail = " ORDER BY " + ordem + ", E.ID_GUIA_ENCA"; break;
      case 2: tail = " ORDER BY " + ordem + ", P.NOME"; break;
      case 3: tail = " ORDER BY P.NOME, " + ordem; break;
      case 4: tail = " ORDER BY T.DESCRICAO, E.CD_ENCAM, " + ordem; break;
      default: tail = " ORDER BY E.ID_GUIA_ENCA"; break;
    }
  }
  const std::string where = c.Where();
  sql = std::string(resumo ? kSelectResumoGuias : kSelectGuias) + where + tail;
  sqlHisto_ = std::string(kSelectHistoGuias) + (resumo ? kJuncaoSadtGuias : "") + where +
              " ORDER BY E.ID_GUIA_ENCA, H.ID_ENCA_HISTORICO ";
  // The history query has the same parameter markers as the main one and runs later, in Passes, so
  // the conditions are copied with the values they carry. Adding a condition after this point
  // would leave the two queries out of step.
  condHisto_ = c;
  return true;
}

// The history rows are needed while the base handler runs the print, so the dataset is closed
// after it returns.
void TfrmRel_Encaminhamentos_Solicitacoes::btnImprimirClick() {
  TfrmRel_Base::btnImprimirClick();
  cdsHisto.Close();
}

void TfrmRel_Encaminhamentos_Solicitacoes::Passes(TReport&) {
  // The history of the guides listed, printed by the history kind's sub-report.
  Consulta(sqlHisto_, condHisto_, cdsHisto);
  // The summary's amounts are worked out on the fetched rows: a count of 3 at a VALOR of 12.50
  // puts 37.50 in SUBTOTAL. The other kinds need no second pass.
  if (Resumo()) {
    // A null amount counts as zero, so a multiplication never starts from a null field.
    const auto valor = [this](const char* campo) {
      const TField& f = cdsRel.FieldByName(campo);
      return f.IsNull() ? 0.0 : f.AsFloat();
    };
    for (cdsRel.First(); !cdsRel.Eof(); cdsRel.Next()) {
      const double total = valor("TOTAL");
      cdsRel.Edit();
      cdsRel.FieldByName("SUBTOTAL").SetAsFloat(total * valor("VALOR"));
      cdsRel.FieldByName("SUBTOTAL_EXAME").SetAsFloat(total * valor("VALOR_EXAME"));
      cdsRel.FieldByName("SUBTOTAL_SUS").SetAsFloat(total * valor("VALOR_SUS"));
      cdsRel.Post();
    }
    // The loop leaves the cursor past the last row; going back to the first puts the dataset at
    // its start again for whoever reads it next.
    cdsRel.First();
  }
}

// Joins the filter lines with line breaks and writes them into the memo numbered one above the
// kind's index, so kind 0 uses ppMemo1 and the summary, 8, uses ppMemo9. A template without that
// memo is left untouched and prints without the legend.
void TfrmRel_Encaminhamentos_Solicitacoes::Legendas(TReport& rep) {
  std::string texto;
  for (const std::string& l : linhas_) texto += (texto.empty() ? "" : "\n") + l;
  const std::string memo = "ppMemo" + std::to_string(ModeloAtual() + 1);
  if (report::Item* i = rep.GetTemplate().FindItem(memo)) i->text = texto;
}

}  // namespace vel
