/*
 * Prints nine reports on patient transport trips from one form: the chosen item picks a filter
 * mask, a statement, a sort order and a report layout by the same position. btnImprimirClick
 * drives the path: it checks the period, lets MontaSQL turn the controls into a statement with
 * conditions, runs it into one of two data sets, then titles and prints the layout. The two
 * indicator reports load cdsIndica and the others cdsRel, whose fields are rebuilt at each opening
 * so that the calculated ones can join columns that differ by statement. The field pointers in
 * campos_ are shared by the data set's events and hold only while cdsRel is open. A new report
 * needs an entry in each parallel table, in the same position.
 */
#include "reports/care/f_rel_viagens.h"

#include <algorithm>
#include <cmath>

#include "data/u_classe_base.h"
#include "data/u_faixa_texto.h"
#include "data/u_mensagens.h"
#include "data/utf8.h"
#include "frame/u_registro_telas.h"
#include "platform/core/errors.h"
#include "platform/db/field.h"
#include "platform/text/encoding.h"
#include "platform/text/format.h"
#include "platform/ui/layout.h"
#include "platform/ui/session.h"
#include "reports/framework/u_mm_relatorio.h"

#include "rel_viagens_acompanhantes_template.h"
#include "rel_viagens_contas_template.h"
#include "rel_viagens_despesas_template.h"
#include "rel_viagens_destino_template.h"
#include "rel_viagens_indicadores_template.h"
#include "rel_viagens_pacientes_template.h"
#include "rel_viagens_prestacao_template.h"
#include "rel_viagens_resumo_template.h"
#include "rel_viagens_template.h"

namespace vel {

// The form comes from SessionInstance, so callers work on a shared reference and must not delete
// it.
TfrmRel_Viagens& frmRel_Viagens() { return SessionInstance<TfrmRel_Viagens>(); }

namespace {

// These values are positions: they index kModelosViagens and kFiltros and equal the item index of
// cbEscolha, which is filled from the same table. Reordering one without the others would run one
// report's statement under another's layout. The literal numbers in cbEscolhaChange follow this
// order too.
enum : size_t { kViagens, kPacientes, kResumo, kDespesas, kContas, kPrestacao, kIndicadores, kDestino, kAcompanhantes };

// The first text of each row feeds the list the user picks from. The row found by ModeloAtual
// later goes to ResolveLayout, and its Impressao is the name handed to ImprimeRelatorio.
constexpr TModeloRel kModelosViagens[] = {
    {"Relação de Viagens", "repViagens", "RELVIAGEM0", "rpt_rel_viagens", "Relação de Viagens"},
    {"Lista de Pacientes Transportados", "repPacientes", "RELVIAGEM1", "rpt_rel_viagens_pacientes",
     "Lista de Pacientes Transportados"},
    {"Resumo de Viagens", "repResumo", "RELVIAGEM2", "rpt_rel_viagens_resumo", "Resumo de Viagens"},
    {"Despesas por Motorista", "repDespesas", "RELVIAGEM3", "rpt_rel_viagens_despesas", "Despesas por Motorista"},
    {"Prestação de Contas por Motorista", "repContas", "RELVIAGEM4", "rpt_rel_viagens_contas",
     "Prestação de Contas por Motorista"},
    {"Prestação de Contas Geral", "repPrestacao", "RELVIAGEM5", "rpt_rel_viagens_prestacao", "Prestação de Contas Geral"},
    {"Indicadores", "repIndicadores", "RELVIAGEM6", "rpt_rel_viagens_indicadores", "Indicadores"},
    {"Resumo por Destino Principal", "repDestino", "RELVIAGEM7", "rpt_rel_viagens_destino", "Resumo por Destino Principal"},
    {"Lista de Pacientes + Acompanhantes Transportados", "repAcompanhantes", "RELVIAGEM8", "rpt_rel_viagens_acompanhantes",
     "Relação de Acompanhantes"}};

// The filters a report applies, whatever panel shows.
enum : unsigned {
  // Each flag is one bit, so a mask joins them with |. This one searches edPrincipal as a single
  // text, while the next splits the same edit at its commas; a mask carries one of the two at
  // most.
  fPrincipal = 1,
  fPrincipalLista = 2,
  fViagem = 4,
  fDestino = 8,
  fPaciente = 16,
  fSexo = 32,
  // Rounded and whole years are two readings of the same pair of age edits. MontaSQL tests both
  // bits together and then chooses the expression by fIdadeTrunca.
  fIdadeArredonda = 64,
  fIdadeTrunca = 128,
  fVeiculo = 256,
  fMotorista = 512,
  fCombustivel = 1024,
};
// One mask per report, in the order of the enum. A bit may be set only where the statement has the
// alias its condition names: fSexo needs C and fDestino needs VP. An alias can also change its
// table: T is the entry type in kSqlLancamentos, as fCombustivel expects, but TELEFONES_UTEIS in
// kSqlViagens.
constexpr unsigned kFiltros[] = {
    fPrincipalLista | fViagem | fDestino | fPaciente | fSexo | fIdadeArredonda | fVeiculo | fMotorista,
    fPrincipal | fDestino | fPaciente | fSexo | fIdadeArredonda | fVeiculo | fMotorista,
    fPrincipal | fVeiculo | fMotorista,
    fPrincipal | fVeiculo | fMotorista | fCombustivel,
    fVeiculo | fMotorista,
    fVeiculo | fMotorista,
    fVeiculo | fMotorista,
    fVeiculo | fMotorista,
    fViagem | fPrincipal | fDestino | fPaciente | fSexo | fIdadeTrunca | fVeiculo | fMotorista};

// Ties a code edit to the edit that shows its description and to the table and columns that supply
// it. The controls are given by name, so renaming one in the form means changing it here as well.
constexpr TFiltroCodigo kCodigosViagens[] = {
    {"edDestino", "deDestino", "btnPesquisa_Destino", TPesquisaCodigo::Simples, "Destino do Paciente", "TELEFONES_UTEIS",
     "CONT", "LUGAR", "Destino não encontrado", "edPaciente"},
    {"edMotorista", "deMotorista", "btnPesquisa_Motorista", TPesquisaCodigo::Simples, "Motorista", "CADFUNC", "CD_FUNC",
     "NOME", "Motorista não encontrado", ""},
    {"edPaciente", "dePaciente", "btnPesquisa_Paciente", TPesquisaCodigo::Paciente, "Paciente", "CADSOCIAL", "NMATRICULA",
     "NOME", "Paciente não encontrado", "edVeiculo"},
    {"edVeiculo", "deVeiculo", "", TPesquisaCodigo::Simples, "Veículo", "VEIC", "CD_VEICULO", "DESCRICAO",
     "Veículo não encontrado", ""}};

// The filter panels are stacked at fixed heights and their contents are placed relative to the
// panel: pnVeiculo starts at 344 because pnPaciente, at 250, is 92 high. Hiding a panel leaves its
// gap, since cbEscolhaChange alters visibility and not bounds. chCombustivel lives inside
// pnDestino_Principal and so can show only while that panel does.
constexpr TLayoutRow kLayout[] = {
    {.Name = "lbEscolha", .Parent = "UniPanel2", .Bounds = {12, 6, 300, 16}},
    {.Name = "cbEscolha", .Parent = "UniPanel2", .Bounds = {12, 22, 380, 24}},
    {.Name = "pnPeriodo", .Parent = "UniPanel2", .Bounds = {8, 50, 600, 48}},
    {.Name = "lbPeriodo", .Parent = "pnPeriodo", .Bounds = {4, 2, 200, 16}},
    {.Name = "edDe", .Parent = "pnPeriodo", .Bounds = {4, 18, 118, 24}},
    {.Name = "edAte", .Parent = "pnPeriodo", .Bounds = {126, 18, 118, 24}},
    {.Name = "lbCodigo", .Parent = "pnPeriodo", .Bounds = {260, 2, 200, 16}},
    {.Name = "edCodigoDe", .Parent = "pnPeriodo", .Bounds = {260, 18, 90, 24}},
    {.Name = "edCodigoAte", .Parent = "pnPeriodo", .Bounds = {354, 18, 90, 24}},
    {.Name = "pnIndicador", .Parent = "UniPanel2", .Bounds = {8, 100, 600, 48}},
    {.Name = "lbIndicador", .Parent = "pnIndicador", .Bounds = {4, 2, 200, 16}},
    {.Name = "cbIndicador", .Parent = "pnIndicador", .Bounds = {4, 18, 200, 24}},
    {.Name = "pnDestino_Principal", .Parent = "UniPanel2", .Bounds = {8, 150, 600, 48}},
    {.Name = "lbPrincipal", .Parent = "pnDestino_Principal", .Bounds = {4, 2, 300, 16}},
    {.Name = "edPrincipal", .Parent = "pnDestino_Principal", .Bounds = {4, 18, 340, 24}},
    {.Name = "chCombustivel", .Parent = "pnDestino_Principal", .Bounds = {352, 20, 240, 20}},
    {.Name = "pnDestino", .Parent = "UniPanel2", .Bounds = {8, 200, 600, 48}},
    {.Name = "lbDestino", .Parent = "pnDestino", .Bounds = {4, 2, 200, 16}},
    {.Name = "edDestino", .Parent = "pnDestino", .Bounds = {4, 18, 80, 24}},
    {.Name = "btnPesquisa_Destino", .Parent = "pnDestino", .Bounds = {86, 18, 24, 24}},
    {.Name = "deDestino", .Parent = "pnDestino", .Bounds = {112, 18, 480, 24}},
    {.Name = "pnPaciente", .Parent = "UniPanel2", .Bounds = {8, 250, 600, 92}},
    {.Name = "lbPaciente", .Parent = "pnPaciente", .Bounds = {4, 2, 200, 16}},
    {.Name = "edPaciente", .Parent = "pnPaciente", .Bounds = {4, 18, 80, 24}},
    {.Name = "btnPesquisa_Paciente", .Parent = "pnPaciente", .Bounds = {86, 18, 24, 24}},
    {.Name = "dePaciente", .Parent = "pnPaciente", .Bounds = {112, 18, 480, 24}},
    {.Name = "lbSexo", .Parent = "pnPaciente", .Bounds = {4, 46, 150, 16}},
    {.Name = "cbSexo", .Parent = "pnPaciente", .Bounds = {4, 62, 150, 24}},
    {.Name = "lbIdade", .Parent = "pnPaciente", .Bounds = {170, 46, 150, 16}},
    {.Name = "edIdadeDe", .Parent = "pnPaciente", .Bounds = {170, 62, 60, 24}},
    {.Name = "edIdadeAte", .Parent = "pnPaciente", .Bounds = {234, 62, 60, 24}},
    {.Name = "pnVeiculo", .Parent = "UniPanel2", .Bounds = {8, 344, 600, 48}},
    {.Name = "lbVeiculo", .Parent = "pnVeiculo", .Bounds = {4, 2, 200, 16}},
    {.Name = "edVeiculo", .Parent = "pnVeiculo", .Bounds = {4, 18, 80, 24}},
    {.Name = "btnPesquisa_Veiculo", .Parent = "pnVeiculo", .Bounds = {86, 18, 24, 24}},
    {.Name = "deVeiculo", .Parent = "pnVeiculo", .Bounds = {112, 18, 480, 24}},
    {.Name = "pnMotorista", .Parent = "UniPanel2", .Bounds = {8, 394, 600, 48}},
    {.Name = "lbMotorista", .Parent = "pnMotorista", .Bounds = {4, 2, 200, 16}},
    {.Name = "edMotorista", .Parent = "pnMotorista", .Bounds = {4, 18, 80, 24}},
    {.Name = "btnPesquisa_Motorista", .Parent = "pnMotorista", .Bounds = {86, 18, 24, 24}},
    {.Name = "deMotorista", .Parent = "pnMotorista", .Bounds = {112, 18, 480, 24}},
    {.Name = "pnOrdem", .Parent = "UniPanel2", .Bounds = {8, 444, 600, 48}},
    {.Name = "lbOrdem", .Parent = "pnOrdem", .Bounds = {4, 2, 200, 16}},
    {.Name = "cbOrdem", .Parent = "pnOrdem", .Bounds = {4, 18, 200, 24}},
    {.Name = "mmFiltro", .Parent = "UniPanel2", .Bounds = {8, 496, 600, 104}},
};

// The booking's columns come from the passenger's booking.
constexpr char kSqlViagens[] =
    "SELECT V.*, V.OBSERVACAO AS OBSERVACAO_VIAGEM, A.CD_AGENDATRANSP, A.HORASAIDA, A.ONDE_BUSCAR, VP.HR_CONSULTA AS "
    "HORA_CONSULTA, VP.NMATRICULA, CASE WHEN VP.FLG_FALTOU = 'S' THEN 1 ELSE 0 END AS QTD_FALTOU, VP.QTD_ACOM, CASE WHEN "
    "VP.FLG_FALTOU = 'S' THEN 0 ELSE VP.QTD_ACOM END AS QTD_ACOM_0F, CAST(1 AS INTEGER) AS QTD_PAC, CASE WHEN VP.FLG_FALTOU "
    "= 'S' THEN 0 ELSE 1 END AS QTD_PAC_0F, VP.FLG_MACA, VP.FLG_CADEIRANTE, A.FLG_OXIGENIO, A.FLG_OUTRO, VP.CONT, "
    "VP.OBSERVACAO AS OBSERVACAO_PASSAGEIRO, VP.FLG_IDA, VP.FLG_VOLTA, VP.FLG_FALTOU, VE.PLACA, VE.DESCRICAO AS VEICULO, "
    "VE.LOTACAO, TP.DE_AGENDATRANSP_TIPO, F.NOME AS MOTORISTA, F.FONE AS MOTORISTA_FONE, C.NOME AS PACIENTE, C.FONE AS "
    "FONE1, C.FONE2, C.CELULAR, T.LUGAR, B.DESCRICAO AS BAIRRO, CAST(0 AS INTEGER) AS CD_UNIDADE, "
    "CAST(C.ENDERECO||' '||C.NUMERO AS VARCHAR(60)) AS ENDERECO_NUMERO, CASE WHEN C.NOME IS NULL THEN 0 ELSE 1 END AS "
    "QTD_PACIENTE FROM VIAGEM V LEFT JOIN VIAGEM_PASSAGEIROS VP ON VP.CD_VIAGEM = V.CD_VIAGEM LEFT JOIN VEIC VE ON "
    "VE.CD_VEICULO = V.CD_VEICULO LEFT JOIN CADFUNC F ON F.CD_FUNC = V.CD_MOTORISTA LEFT JOIN CADSOCIAL C ON "
    "C.NMATRICULA = VP.NMATRICULA LEFT JOIN REGIAO B ON B.CD_BAIRRO = C.CD_BAIRRO LEFT JOIN TELEFONES_UTEIS T ON T.CONT = "
    "VP.CONT LEFT JOIN AGENDATRANSP A ON A.CD_AGENDATRANSP = VP.CD_AGENDATRANSP LEFT JOIN AGENDATRANSP_TIPO TP ON "
    "TP.CD_AGENDATRANSP_TIPO = A.CD_AGENDATRANSP_TIPO";

// Starts from the passengers, so a trip without any gives no row here, whereas kSqlViagens starts
// from VIAGEM and keeps such a trip with its passenger columns null. The _0F columns count a
// passenger who missed the trip as 0: one with two companions and FLG_FALTOU 'S' gives QTD_ACOM_0F
// 0 and QTD_PAC_0F 0.
constexpr char kSqlPacientes[] =
    "SELECT V.*, VP.*, CASE WHEN VP.FLG_FALTOU = 'S' THEN 1 ELSE 0 END AS QTD_FALTOU, CASE WHEN VP.FLG_FALTOU = 'S' THEN 0 "
    "ELSE VP.QTD_ACOM END AS QTD_ACOM_0F, CAST(1 AS INTEGER) AS QTD_PAC, CASE WHEN VP.FLG_FALTOU = 'S' THEN 0 ELSE 1 END AS "
    "QTD_PAC_0F, A.FLG_OXIGENIO, A.FLG_OUTRO, C.NOME AS PACIENTE, C.DATANASCIMENTO, C.NCARTAO, C.FONE, C.CELULAR, "
    "B.DESCRICAO AS BAIRRO, VE.DESCRICAO AS VEICULO, VE.LOTACAO, VE.PLACA, F.NOME AS MOTORISTA, F.FONE AS MOTORISTA_FONE, "
    "VP.QTD_ACOM, CAST(C.ENDERECO||' '||C.NUMERO AS VARCHAR(60)) AS ENDERECO_NUMERO FROM VIAGEM_PASSAGEIROS VP INNER JOIN "
    "VIAGEM V ON V.CD_VIAGEM = VP.CD_VIAGEM LEFT JOIN AGENDATRANSP A ON A.CD_AGENDATRANSP = VP.CD_AGENDATRANSP LEFT JOIN "
    "VEIC VE ON VE.CD_VEICULO = V.CD_VEICULO LEFT JOIN CADFUNC F ON F.CD_FUNC = V.CD_MOTORISTA LEFT JOIN CADSOCIAL C ON "
    "C.NMATRICULA = VP.NMATRICULA LEFT JOIN REGIAO B ON B.CD_BAIRRO = C.CD_BAIRRO";

// One row per trip, with the entries summed in subqueries so that they don't multiply the trip. A
// trip without credits gets a null total, which CalculaCampos reads as 0. The null QTD_ACOM
// supplies the column that the calculated fields look up.
constexpr char kSqlResumo[] =
    "SELECT V.*, CAST(NULL AS INTEGER) AS QTD_ACOM,VE.DESCRICAO AS VEICULO, VE.LOTACAO, F.NOME AS MOTORISTA, F.FONE AS "
    "MOTORISTA_FONE, (SELECT SUM(VLR_TOTAL) FROM VIAGEM_LANCTOS VL LEFT JOIN VIAGEM_TIPOS_LANCTOS T ON "
    "T.CD_VIAGEM_TP_LANCTO=VL.CD_VIAGEM_TP_LANCTO WHERE VL.CD_VIAGEM=V.CD_VIAGEM AND T.FLG_DEBITO_CREDITO='C') AS "
    "TOTAL_CREDITO, (SELECT SUM(VLR_TOTAL) FROM VIAGEM_LANCTOS VL LEFT JOIN VIAGEM_TIPOS_LANCTOS T ON "
    "T.CD_VIAGEM_TP_LANCTO=VL.CD_VIAGEM_TP_LANCTO WHERE VL.CD_VIAGEM=V.CD_VIAGEM AND T.FLG_DEBITO_CREDITO='D') AS "
    "TOTAL_DEBITO FROM VIAGEM V LEFT JOIN VEIC VE ON VE.CD_VEICULO = V.CD_VEICULO LEFT JOIN CADFUNC F ON F.CD_FUNC = "
    "V.CD_MOTORISTA";

// Debits come out negative.
constexpr char kSqlLancamentos[] =
    "SELECT V.*, L.CD_ITEM, L.CD_VIAGEM_TP_LANCTO, L.QTD_LITROS, L.KM, L.CD_NOTA, L.ID_FORNECEDOR, L.DE_FORNECEDOR, "
    "T.DE_VIAGEM_TP_LANCTO, T.FLG_DEBITO_CREDITO, T.FLG_COMBUSTIVEL, CASE WHEN T.FLG_DEBITO_CREDITO='D' THEN "
    "L.VLR_TOTAL*-1 ELSE L.VLR_TOTAL END AS VLR_TOTAL,CASE WHEN T.FLG_DEBITO_CREDITO='D' THEN L.VLR_UNITARIO*-1 ELSE "
    "L.VLR_UNITARIO END AS VLR_UNITARIO, CAST(NULL AS INTEGER) AS QTD_ACOM,VE.DESCRICAO AS VEICULO, VE.LOTACAO, F.NOME, "
    "F.NOME AS MOTORISTA, F.FONE AS MOTORISTA_FONE, F.RG, F.SEXO, F.DATANASCIMENTO, F.CARGO, F.FONE, (SELECT "
    "SUM(VLR_TOTAL) FROM VIAGEM_LANCTOS VL LEFT JOIN VIAGEM_TIPOS_LANCTOS T ON T.CD_VIAGEM_TP_LANCTO=VL.CD_VIAGEM_TP_LANCTO "
    "WHERE VL.CD_VIAGEM=V.CD_VIAGEM AND T.FLG_DEBITO_CREDITO='C') AS TOTAL_CREDITO, (SELECT SUM(VLR_TOTAL)*-1 FROM "
    "VIAGEM_LANCTOS VL LEFT JOIN VIAGEM_TIPOS_LANCTOS T ON T.CD_VIAGEM_TP_LANCTO=VL.CD_VIAGEM_TP_LANCTO WHERE "
    "VL.CD_VIAGEM=V.CD_VIAGEM AND T.FLG_DEBITO_CREDITO='D') AS TOTAL_DEBITO FROM VIAGEM V INNER JOIN VIAGEM_LANCTOS L ON "
    "L.CD_VIAGEM = V.CD_VIAGEM LEFT JOIN VIAGEM_TIPOS_LANCTOS T ON T.CD_VIAGEM_TP_LANCTO = L.CD_VIAGEM_TP_LANCTO LEFT JOIN "
    "VEIC VE ON VE.CD_VEICULO = V.CD_VEICULO LEFT JOIN CADFUNC F ON F.CD_FUNC = V.CD_MOTORISTA";

// The position is the item index of cbIndicador, and kLegendasIndicadores and that combo's list
// keep the same order. The first three count trips and the last counts passengers. In all four the
// label is the first column, as GROUP BY 1 requires, and VIAGEM is V, the alias of the period,
// vehicle and driver conditions.
constexpr const char* kSqlIndicadores[] = {
    "SELECT V.DESTINO_PRINCIPAL AS PARAMETRO, COUNT(*) AS QUANTIDADE FROM VIAGEM V",
    "SELECT F.NOME AS PARAMETRO, COUNT(*) AS QUANTIDADE FROM VIAGEM V LEFT JOIN CADFUNC F ON F.CD_FUNC=V.CD_MOTORISTA",
    "SELECT VE.DESCRICAO AS PARAMETRO, COUNT(*) AS QUANTIDADE FROM VIAGEM V LEFT JOIN VEIC VE ON VE.CD_VEICULO=V.CD_VEICULO",
    "SELECT COALESCE(L.LUGAR, 'IGNORADO'||' - '||V.DESTINO_PRINCIPAL) AS PARAMETRO, COUNT(*) AS QUANTIDADE FROM "
    "VIAGEM_PASSAGEIROS VP LEFT JOIN VIAGEM V ON V.CD_VIAGEM=VP.CD_VIAGEM LEFT JOIN TELEFONES_UTEIS L ON L.CONT=VP.CONT"};
constexpr const char* kLegendasIndicadores[] = {"Destino Principal", "Motorista", "Veículo", "Destino do Passageiro"};

// The trips of each destination counted in the same pass as its passengers, under the
// same period, vehicle and driver.
constexpr char kSqlDestino[] =
    "SELECT V.DESTINO_PRINCIPAL AS PARAMETRO, COUNT(DISTINCT V.CD_VIAGEM) AS QUANTIDADE, COUNT(P.NMATRICULA) AS "
    "PASSAGEIROS, SUM(P.QTD_ACOM) AS ACOMPANHANTES FROM VIAGEM V LEFT JOIN VIAGEM_PASSAGEIROS P ON P.CD_VIAGEM=V.CD_VIAGEM";

// The companions are joined by trip and patient, so a passenger with two of them takes two rows,
// and one with none takes a single row whose companion columns are null. CADSOCIAL is read twice:
// C is the patient and PA the companion.
constexpr char kSqlAcompanhantes[] =
    "SELECT V.*, VP.*, VA.*, V.OBSERVACAO AS OBSERVACAO_VIAGEM, CASE WHEN VP.FLG_FALTOU = 'S' THEN 1 ELSE 0 END AS "
    "QTD_FALTOU, CASE WHEN VP.FLG_FALTOU = 'S' THEN 0 ELSE VP.QTD_ACOM END AS QTD_ACOM_0F, CAST(1 AS INTEGER) AS QTD_PAC, "
    "CASE WHEN VP.FLG_FALTOU = 'S' THEN 0 ELSE 1 END AS QTD_PAC_0F, A.FLG_OXIGENIO, A.FLG_OUTRO, C.NOME AS PACIENTE, "
    "C.DATANASCIMENTO, C.NCARTAO, C.CPF, C.RG, C.FONE, C.CELULAR, C.SEXO, B.DESCRICAO AS BAIRRO, VE.DESCRICAO AS VEICULO, "
    "VE.LOTACAO, VE.PLACA, F.NOME AS MOTORISTA, F.FONE AS MOTORISTA_FONE, PA.NOME AS ACOMPANHANTE_NOME, PA.NCARTAO AS "
    "ACOMPANHANTE_CNS, PA.CPF AS ACOMPANHANTE_CPF, PA.RG AS ACOMPANHANTE_RG, CAST(C.ENDERECO||' '||C.NUMERO AS "
    "VARCHAR(60)) AS ENDERECO_NUMERO FROM VIAGEM_PASSAGEIROS VP INNER JOIN VIAGEM V ON V.CD_VIAGEM = VP.CD_VIAGEM LEFT JOIN "
    "AGENDATRANSP A ON A.CD_AGENDATRANSP = VP.CD_AGENDATRANSP LEFT JOIN VEIC VE ON VE.CD_VEICULO = V.CD_VEICULO LEFT JOIN "
    "CADFUNC F ON F.CD_FUNC = V.CD_MOTORISTA LEFT JOIN CADSOCIAL C ON C.NMATRICULA = VP.NMATRICULA LEFT JOIN REGIAO B ON "
    "B.CD_BAIRRO = C.CD_BAIRRO LEFT JOIN VIAGEM_ACOMPANHANTES VA ON VA.CD_VIAGEM = V.CD_VIAGEM AND VA.NMATRICULA = "
    "VP.NMATRICULA LEFT JOIN CADSOCIAL PA ON PA.NMATRICULA = VA.NMATRICULA_ACOMP";

// Same order as the items of cbOrdem. Each text opens with a space because it is appended straight
// after the conditions.
constexpr const char* kOrdens[] = {" ORDER BY V.CD_VIAGEM", " ORDER BY V.CD_VEICULO", " ORDER BY V.CD_MOTORISTA",
                                   " ORDER BY V.DESTINO_PRINCIPAL", " ORDER BY V.DT_SAIDA"};

// A vehicle or driver code: the register's key is a text of up to ten characters.
Variant CodigoTexto(TEdit& e, size_t tamanho) { return Variant(CodigoTextoFiltro(e, tamanho)); }

// Gives the label followed by code and description: code 7 and name Van under "Veículo: " read
// "Veículo: 7-Van".
std::string Linha(const char* rotulo, const TEdit& codigo, const TEdit& nome) {
  return rotulo + Trim(codigo.Text()) + "-" + Trim(nome.Text());
}

}  // namespace

// The lists are filled and their first items chosen before the change handler is set, so the first
// update of the panels is left to AoMostrar. The data set events are in place before any report
// can open cdsRel.
TfrmRel_Viagens::TfrmRel_Viagens(TComponent* owner)
    : TfrmRel_Base(owner, "frmRel_Viagens", ".: Relatório de Viagens"),
      periodo_(edDe, edAte, {.Vazio = "Informe o período para o relatório!", .Invertido = false, .FocoInicio = true}) {
  SetBounds(0, 0, 630, 700);
  ApplyLayout(*this, kLayout);
  // A drop-down list takes no typed text, so the item index tells the choice.
  for (TComboBox* b : {&cbEscolha, &cbIndicador, &cbSexo, &cbOrdem}) b->SetStyle(csDropDownList);
  std::vector<std::string> itens;
  // Filling the list from the table keeps an item's index equal to its report's position.
  for (const TModeloRel& m : kModelosViagens) itens.emplace_back(m.Item);
  cbEscolha.SetItems(itens);
  cbEscolha.SetItemIndex(0);
  cbIndicador.SetItems({"Dest. Principal", "Motorista", "Veículo", "Dest. Paciente"});
  cbIndicador.SetItemIndex(0);
  // The indexes carry meaning: 1 filters by 'M', 2 by 'F', and 0 adds no condition.
  cbSexo.SetItems({"Ambos", "Masculino", "Feminino"});
  cbSexo.SetItemIndex(0);
  // MontaSQL also tests for index 4, the date, by number; a new choice put before it would change
  // the order of the patient lists.
  cbOrdem.SetItems({"Código Viagem", "Veículo", "Motorista", "Destino Principal", "Data"});
  cbOrdem.SetItemIndex(0);
  mmFiltro.SetReadOnly(true);
  mmFiltro.SetTabStop(false);
  cbEscolha.OnChange = [this](TComponent&) { cbEscolhaChange(); };
  LigaFiltrosCodigo(*this, kCodigosViagens);
  btnPesquisa_Veiculo.SetTabStop(false);
  // The vehicle search has its own handler because it opens the screen frmPesq_Veiculo. Leaving
  // that screen without mrOk, or with a null code, keeps the code and description already in the
  // edits; focus goes on to the driver in either case.
  btnPesquisa_Veiculo.OnClick = [this](TComponent&) {
    edVeiculo.SetFocus();
    TResultadoTela r = AbreTela({"", "frmPesq_Veiculo", 0}, "Pesquisa de Veículos");
    if (r.ModalResult == mrOk && !r.Valor("CD_VEICULO").IsNull()) {
      edVeiculo.SetText(r.Valor("CD_VEICULO").AsString());
      deVeiculo.SetText(r.Valor("DESCRICAO").AsString());
    }
    edMotorista.SetFocus();
  };
  // Each print brings its own structure (the last one's fields go when it closes);
  // the calculated fields join it.
  cdsRel.AfterClose = [this](TDataSet& ds) {
    // The pointers are dropped before the fields they point to are destroyed, so that campos_
    // doesn't keep addresses of dead fields until the next opening.
    campos_ = {};
    while (!ds.Fields().empty()) ds.DestroyField(*ds.Fields().back());
  };
  // The order matters: the statement's own fields come first, then the calculated ones, and
  // LigaCampos last, since it can find only fields that already exist. This is also why
  // CalculaCampos may write to the calculated fields without testing them for null.
  cdsRel.BeforeOpen = [this](TDataSet& ds) {
    TClasse_Base::AddFields(ds);
    // The size of 20 matches the cut that Iniciais makes.
    TClasse_Base::AddFieldsCalculated(ds, "INICIAIS", ftString, 20);
    TClasse_Base::AddFieldsCalculated(ds, "KM_RODADO", ftInteger, 0);
    TClasse_Base::AddFieldsCalculated(ds, "QTD_PASS", ftInteger, 0);
    TClasse_Base::AddFieldsCalculated(ds, "TOTAL_DIFERENCA", ftFloat, 0);
    LigaCampos(ds);
  };
  // Runs for a record at a time while the set is open, so it relies on the pointers bound in
  // BeforeOpen instead of looking the fields up by name at each row.
  cdsRel.OnCalcFields = [this](TDataSet&) { CalculaCampos(); };
  dsIndica.SetDataSet(&cdsIndica);
  // Pairs each report object with its built-in template. The pairs are matched by pointer, so
  // their order here has no effect on the choice of report.
  const std::pair<TReport*, std::string_view> reps[] = {{&repViagens, rel_viagens_template()},
                                                        {&repPacientes, rel_viagens_pacientes_template()},
                                                        {&repResumo, rel_viagens_resumo_template()},
                                                        {&repDespesas, rel_viagens_despesas_template()},
                                                        {&repContas, rel_viagens_contas_template()},
                                                        {&repPrestacao, rel_viagens_prestacao_template()},
                                                        {&repIndicadores, rel_viagens_indicadores_template()},
                                                        {&repDestino, rel_viagens_destino_template()},
                                                        {&repAcompanhantes, rel_viagens_acompanhantes_template()}};
  for (const auto& [rep, modelo] : reps) {
    PreparaRelatorio(*rep, modelo);
    // Added to every report, though only the two indicator items load the data set behind it.
    rep->AddPipeline(ppIndica);
  }
  LayoutComDados = true;
}

TfrmRel_Viagens::~TfrmRel_Viagens() = default;

// The table has static storage, so the returned view stays valid after the call.
std::span<const TModeloRel> TfrmRel_Viagens::Modelos() const { return kModelosViagens; }

// An index outside the table falls back to 0: with nothing selected the item index is -1 and the
// first report is returned. That keeps every lookup in kFiltros and kModelosViagens within bounds;
// the click handlers reject the empty choice before they get this far.
size_t TfrmRel_Viagens::ModeloAtual() const {
  const int i = cbEscolha.ItemIndex();
  return i < 0 || i >= static_cast<int>(std::size(kModelosViagens)) ? 0 : static_cast<size_t>(i);
}

// Decides which data set a print fills: true sends the rows to cdsIndica, which has no calculated
// fields.
bool TfrmRel_Viagens::Indicadores() const { return ModeloAtual() == kIndicadores || ModeloAtual() == kDestino; }

// The period goes first because cbEscolhaChange ends by writing the summary, which includes both
// dates.
void TfrmRel_Viagens::AoMostrar() {
  periodo_.Mostra();
  cbEscolhaChange();
  cbEscolha.SetFocus();
}

// Shows the panels that suit the chosen report and rewrites the summary. Hiding a panel doesn't
// clear its edits, and MontaSQL goes by kFiltros and not by what is visible: a vehicle typed under
// item 0 still filters after a change to item 4.
void TfrmRel_Viagens::cbEscolhaChange() {
  const int i = cbEscolha.ItemIndex();
  const auto em = [i](std::initializer_list<int> itens) {
    for (int k : itens)
      if (k == i) return true;
    return false;
  };
  // The numbers are enum positions; 0, 1, 2, 3 and 8 are the reports whose masks read the main
  // destination.
  pnDestino_Principal.SetVisible(em({0, 1, 2, 3, 8}));
  pnDestino.SetVisible(em({0, 1, 8}));
  pnPaciente.SetVisible(em({0, 1, 8}));
  pnVeiculo.SetVisible(em({0, 1, 2, 3, 6, 7, 8}));
  pnMotorista.SetVisible(i != 5);
  pnOrdem.SetVisible(em({0, 1, 2, 3, 8}));
  pnIndicador.SetVisible(i == 6);
  chCombustivel.SetVisible(i == 3);
  mmFiltro.SetLines(Resumo());
}

// Builds the lines shown in mmFiltro and, joined, in the heading of several reports. The report's
// name and the period are there each time; the other lines appear only when their control holds
// something, so an untouched form gives two lines.
std::vector<std::string> TfrmRel_Viagens::Resumo() const {
  std::vector<std::string> l;
  l.push_back(cbEscolha.Text());
  l.push_back("Período: " + DateToStr(edDe.Date()) + " à " + DateToStr(edAte.Date()));
  if (const std::string p = Trim(edPrincipal.Text()); !p.empty()) l.push_back("Destino Principal: " + p);
  if (!Trim(edDestino.Text()).empty()) l.push_back(Linha("Destino do Paciente: ", edDestino, deDestino));
  if (!Trim(edPaciente.Text()).empty()) l.push_back(Linha("Paciente: ", edPaciente, dePaciente));
  if (cbSexo.ItemIndex() == 1) l.push_back("Obs.: Somente pacientes do sexo masculino)");
  if (cbSexo.ItemIndex() == 2) l.push_back("Obs.: Somente pacientes do sexo feminino)");
  if (const std::string t = Trim(edIdadeDe.Text()); !t.empty())
    l.push_back("Obs.: Somente pacientes com idade >= " + t + " anos");
  if (const std::string t = Trim(edIdadeAte.Text()); !t.empty())
    l.push_back("Obs.: Somente pacientes com idade <= " + t + " anos");
  if (!Trim(edVeiculo.Text()).empty()) l.push_back(Linha("Veículo: ", edVeiculo, deVeiculo));
  if (!Trim(edMotorista.Text()).empty()) l.push_back(Linha("Motorista: ", edMotorista, deMotorista));
  return l;
}

// Splits at commas, trims each piece and drops the empty ones: "A, B,,C" gives A, B and C. The
// loop runs while pos is at most the size, so a text ending in a comma has one last empty piece,
// which is dropped as well. An empty text gives an empty list.
std::vector<std::string> TfrmRel_Viagens::Termos(const std::string& texto) {
  std::vector<std::string> r;
  size_t pos = 0;
  while (pos <= texto.size()) {
    size_t fim = texto.find(',', pos);
    if (fim == std::string::npos) fim = texto.size();
    if (std::string t = Trim(texto.substr(pos, fim - pos)); !t.empty()) r.push_back(std::move(t));
    pos = fim + 1;
  }
  return r;
}

// Takes the first character and then the one after each space: "Ana da Silva" gives "AdS".
std::string TfrmRel_Viagens::Iniciais(const std::string& nome) {
  const std::string t = Trim(nome);
  if (t.empty()) return {};
  // Whole characters, a name's accented letters included.
  std::string r(Utf8Left(t, 1));
  const std::string_view v = t;
  // A letter counts only when a space stands before it and it isn't a space itself, so a double
  // space adds nothing. The bound i + 1 < size keeps the look-ahead inside the text.
  for (size_t i = 0; i + 1 < v.size(); ++i)
    if (v[i] == ' ' && v[i + 1] != ' ') r += Utf8Left(v.substr(i + 1), 1);
  return std::string(Utf8Left(r, 20));
}

// The values are given by position, so this list has to follow the order of the members of
// TCampos. A column that the current statement lacks is left null, which CalculaCampos tests for
// before it uses the optional ones.
void TfrmRel_Viagens::LigaCampos(TDataSet& ds) {
  campos_ = {ds.FindField("KM_SAIDA"),      ds.FindField("KM_CHEGADA"),   ds.FindField("QTD_ACOM"),
             ds.FindField("TOTAL_CREDITO"), ds.FindField("TOTAL_DEBITO"), ds.FindField("PACIENTE"),
             ds.FindField("KM_RODADO"),     ds.FindField("QTD_PASS"),     ds.FindField("TOTAL_DIFERENCA"),
             ds.FindField("INICIAIS")};
}

// Fills the calculated fields of the current row, reading a missing or null column as 0.
void TfrmRel_Viagens::CalculaCampos() {
  const auto valor = [](const TField* f) { return f && !f->IsNull() ? f->AsFloat() : 0.0; };
  const TCampos& k = campos_;
  // Readings of 1000 and 1250 give 250 km. A trip with no arrival reading yet would give 0 - 1000,
  // and the next line turns that negative into 0.
  const int km = k.saida && k.chegada ? static_cast<int>(valor(k.chegada) - valor(k.saida)) : 0;
  k.rodado->SetAsInteger(km < 0 ? 0 : km);
  // The patient plus the companions: two companions make 3, and a null count makes 1.
  k.pass->SetAsInteger(static_cast<int>(valor(k.acom)) + 1);
  // The expense statements carry their debits negative: the difference takes the
  // debits' amount either way.
  if (k.credito && k.debito) k.diferenca->SetAsFloat(valor(k.credito) - std::fabs(valor(k.debito)));
  // Statements without a PACIENTE column, and rows with no patient, leave the initials unset.
  if (k.paciente && !k.paciente->IsNull()) k.iniciais->SetAsString(Iniciais(k.paciente->AsString()));
}

// Collects the conditions in c and then joins statement, conditions and order in sql. All
// conditions must be in c before the switch, where c.Where() turns them into text. The mask f
// decides which controls are read, so a value left in a control the report doesn't use adds no
// condition.
bool TfrmRel_Viagens::MontaSQL(std::string& sql, TCondicoesRel& c) {
  const size_t item = ModeloAtual();
  const unsigned f = kFiltros[item];
  // Item 3 and 4 read only debits and credits; the period first in every other.
  if (item == kDespesas || item == kContas || item == kPrestacao) c.Texto("T.FLG_DEBITO_CREDITO IN ('D','C')");
  if (item == kAcompanhantes) {
    // This report sets its own bounds on the departure date; both ends are included, and DateOf
    // reduces each to its day.
    c.MaiorIgual({"V.DT_SAIDA"}, Variant::FromDate(DateOf(edDe.Date())));
    c.MenorIgual({"V.DT_SAIDA"}, Variant::FromDate(DateOf(edAte.Date())));
  } else {
    periodo_.Aplica(c, {"V.DT_SAIDA"});
  }
  const std::string principal = Trim(edPrincipal.Text());
  if ((f & fPrincipalLista) && !principal.empty()) {
    // The terms are alternatives. "A, B" builds two LIKE tests joined by OR with the values %A%
    // and %B%. Each term adds one question mark and one value, so the two stay equal in number and
    // in the same order. The ESCAPE character has to remain the one EscapaLike uses.
    const std::vector<std::string> termos = Termos(principal);
    std::string texto;
    std::vector<Variant> valores;
    for (const std::string& t : termos) {
      texto += (texto.empty() ? "" : " OR ") + std::string("{} LIKE ? ESCAPE '\\'");
      valores.emplace_back("%" + TCondicoesRel::EscapaLike(t) + "%");
    }
    // A text of commas alone yields no terms, and then the report isn't limited by destination.
    if (!valores.empty()) c.Expressao({"V.DESTINO_PRINCIPAL"}, texto, valores);
  }
  // Here the text is searched whole: "A, B" looks for that very text, comma included, and not for
  // either term.
  if ((f & fPrincipal) && !principal.empty()) c.Contem({"V.DESTINO_PRINCIPAL"}, principal);
  if (f & fViagem) {
    // The two limits are independent, so either one alone gives an open range of trip codes.
    if (const auto v = CodigoFiltro(edCodigoDe)) c.MaiorIgual({"V.CD_VIAGEM"}, Variant(*v));
    if (const auto v = CodigoFiltro(edCodigoAte)) c.MenorIgual({"V.CD_VIAGEM"}, Variant(*v));
  }
  if (f & fDestino)
    if (const auto v = CodigoFiltro(edDestino)) c.Igual({"VP.CONT"}, Variant(*v));
  if (f & fPaciente)
    if (const auto v = CodigoFiltro(edPaciente)) c.Igual({"VP.NMATRICULA"}, Variant(*v));
  if (f & fSexo) {
    // A row whose patient has no sex recorded fails both tests, so it shows only under the choice
    // of both.
    if (cbSexo.ItemIndex() == 1) c.Texto("C.SEXO = 'M'");
    if (cbSexo.ItemIndex() == 2) c.Texto("C.SEXO = 'F'");
  }
  if (f & (fIdadeArredonda | fIdadeTrunca)) {
    // Items 0 and 1 round the years to the nearest, item 8 counts whole years (the
    // birth date is a timestamp: its day is what counts).
    const std::string_view idade = (f & fIdadeTrunca)
                                       ? "TRUNC((V.DT_SAIDA - CAST(C.DATANASCIMENTO AS DATE)) / 365.25)"
                                       : "CAST((V.DT_SAIDA - CAST(C.DATANASCIMENTO AS DATE)) / 365.25 AS INTEGER)";
    if (const auto v = IdadeFiltro(edIdadeDe)) c.MaiorIgual({idade}, Variant(static_cast<int64_t>(*v)));
    if (const auto v = IdadeFiltro(edIdadeAte)) c.MenorIgual({idade}, Variant(static_cast<int64_t>(*v)));
  }
  // Vehicle and driver are tested as text and not as numbers, and a blank edit must be ruled out
  // first, or the report would look for an empty code.
  if ((f & fVeiculo) && !TextoFiltro(edVeiculo).empty()) c.Igual({"V.CD_VEICULO"}, CodigoTexto(edVeiculo, kTamVeiculo));
  if ((f & fMotorista) && !TextoFiltro(edMotorista).empty())
    c.Igual({"V.CD_MOTORISTA"}, CodigoTexto(edMotorista, kTamMotorista));
  if ((f & fCombustivel) && chCombustivel.Checked()) c.Texto("T.FLG_COMBUSTIVEL = 'S'");

  // With no order selected the index is -1; raising it to 0 sorts by trip code and keeps kOrdens
  // within bounds.
  const int ordem = std::max(0, cbOrdem.ItemIndex());
  switch (item) {
    case kViagens: sql = kSqlViagens + c.Where() + kOrdens[ordem]; break;
    // The patient list knows two orders: the date when index 4 is chosen, and the patient's name
    // for the other choices.
    case kPacientes: sql = kSqlPacientes + c.Where() + (ordem == 4 ? " ORDER BY V.DT_SAIDA" : " ORDER BY C.NOME"); break;
    case kResumo: sql = kSqlResumo + c.Where() + kOrdens[ordem]; break;
    case kDespesas:
    case kContas:
      // Both driver reports need a driver's rows together. The code after the name separates two
      // drivers who share a name, and the rest lists each one's entries by date, trip and item.
      sql = kSqlLancamentos + c.Where() + " ORDER BY F.NOME, V.CD_MOTORISTA, V.DT_SAIDA, V.CD_VIAGEM, L.CD_ITEM ";
      break;
    case kPrestacao: sql = kSqlLancamentos + c.Where() + " ORDER BY V.DT_SAIDA, V.CD_VIAGEM, L.CD_ITEM "; break;
    // The clamp turns a missing choice into the first indicator, and Titulo applies the same one,
    // so heading and figures stay on the same indicator.
    case kIndicadores: sql = kSqlIndicadores[std::clamp(cbIndicador.ItemIndex(), 0, 3)] + c.Where() + " GROUP BY 1 "; break;
    // The join repeats a trip for each passenger, hence the distinct count: a trip with three
    // passengers adds 1 to QUANTIDADE and 3 to PASSAGEIROS, and one with none adds 1 and 0.
    case kDestino: sql = kSqlDestino + c.Where() + " GROUP BY 1 ORDER BY 1"; break;
    // In the patient's order (his rows together under his group) or the trips'.
    default:
      sql = kSqlAcompanhantes + c.Where() +
            (ordem == 4 ? " ORDER BY V.DT_SAIDA, V.CD_VIAGEM" : " ORDER BY C.NOME, VP.NMATRICULA, V.DT_SAIDA");
      break;
  }
  return true;
}

// Each check that fails gives up before anything is printed. In layout mode the method still runs
// the query, so the data set is loaded, but it stops before the test for empty data and before
// printing.
void TfrmRel_Viagens::btnImprimirClick() {
  const bool layout = ModoLayout();
  if (Trim(cbEscolha.Text()).empty() || cbEscolha.ItemIndex() < 0) {
    Mensagem("Selecione o Tipo de Relatório!", 2);
    cbEscolha.SetFocus();
    return;
  }
  if (!periodo_.Confere()) return;
  // Typing in a filter doesn't refresh the summary by itself, so it is rewritten here to match
  // what is about to print.
  cbEscolhaChange();
  std::string sql;
  TCondicoesRel c;
  if (!MontaComMensagem(sql, c)) return;
  const size_t item = ModeloAtual();
  TClientDataSet& dados = Indicadores() ? cdsIndica : cdsRel;
  // Both sets are closed, whichever one is to be filled, so no rows of the previous report stay
  // behind. Closing cdsRel also fires AfterClose, which removes the old fields before the next
  // statement brings its own.
  cdsRel.Close();
  cdsIndica.Close();
  if (item == kAcompanhantes) {
    // An error of this copy is the session's message; nothing prints.
    try {
      // This item isn't an indicator, so its rows go to cdsRel just as dados would. For the other
      // items an exception from the query passes on to the caller.
      Consulta(sql, c, cdsRel);
    } catch (const Exception& e) {
      Mensagem(e.Message(), 1);
      cdsRel.Close();
      return;
    }
  } else {
    Consulta(sql, c, dados);
  }
  dados.First();
  if (layout) return;
  if (dados.IsEmpty()) {
    Mensagem("Nada a imprimir!", 2);
    btnImprimir.SetFocus();
    return;
  }
  // ResolveLayout comes before Titulo, because the heading is written into the template of the
  // very report object it returns.
  const TModeloRel& m = kModelosViagens[item];
  TReport& rep = ResolveLayout(m);
  Titulo(rep);
  ImprimeRelatorio(std::string(m.Impressao), rep);
}

// Writes the heading into the template by item name. An item that the layout doesn't have is
// skipped, so a layout without it still prints.
void TfrmRel_Viagens::Titulo(TReport& rep) {
  const auto texto = [&rep](const char* item, const std::string& t) {
    if (report::Item* i = rep.GetTemplate().FindItem(item)) i->text = t;
  };
  std::string resumo;
  // The separator goes before each line except the first, so the text doesn't end in a line break.
  for (const std::string& l : Resumo()) resumo += (resumo.empty() ? "" : "\n") + l;
  const std::string periodo = "Período de " + DateToStr(edDe.Date()) + " à " + DateToStr(edAte.Date());
  switch (ModeloAtual()) {
    case kViagens: texto("Tit", resumo); break;
    case kContas: texto("Tit4", "Prestação de Contas por Motorista - " + periodo); break;
    case kPrestacao: texto("Tit5", "Prestação de Contas - " + periodo); break;
    case kIndicadores:
      texto("ppParametro", std::string(kLegendasIndicadores[std::clamp(cbIndicador.ItemIndex(), 0, 3)]) + " - " + periodo);
      break;
    case kDestino: texto("Tit7", "Indicadores por Destino Principal da Viagem - " + periodo); break;
    // Reached by items 1, 2, 3 and 8, whose heading item is named after the position: report 2
    // fills "Tit2". Moving a report in the enum therefore changes the name looked for in its
    // template.
    default: texto(("Tit" + std::to_string(ModeloAtual())).c_str(), resumo); break;
  }
}

// Makes the same check of the choice as the print button, with its own message, and leaves the
// rest to the base form.
void TfrmRel_Viagens::btnLayoutClick() {
  if (Trim(cbEscolha.Text()).empty() || cbEscolha.ItemIndex() < 0) {
    Mensagem("Primeiro escolha um relatório para alterar o layout!", 2);
    cbEscolha.SetFocus();
    return;
  }
  TfrmRel_Base::btnLayoutClick();
}

}  // namespace vel
