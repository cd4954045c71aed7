/*
 * Registers ambulance sheets: a list tab searches them, and a record tab edits one sheet with its
 * trip row and procedure rows. The list lives in the form's own cdsLista, while the open sheet
 * lives in three session datasets of dmVel (cdsSAMU, cdsFicSAMU, cdsProSAMU), which the bound
 * controls and the picker handlers change directly. Control runs from UniFormShow to Pesquisa,
 * then Inserir or Alterar opens the three datasets and puts them in edit mode, and Salvar or
 * Cancelar closes them again. Changes stay in memory until Salvar or Excluir sends the three
 * datasets together. The constructor only builds the layout and wires the handlers; data is first
 * read when the form is shown.
 */
#include "programmes/samu/f_ficha_samu.h"

#include <utility>
#include <vector>

#include "data/u_estados_tela.h"
#include "data/u_faixa_inteiro.h"
#include "data/u_faixa_texto.h"
#include "data/u_grava_dados.h"
#include "data/u_mensagens.h"
#include "data/u_rotinas_dataset.h"
#include "data/utf8.h"
#include "frame/f_especialidade_profissional.h"
#include "frame/f_pesq_profissional.h"
#include "frame/f_pesquisa_simples.h"
#include "frame/u_dm.h"
#include "frame/u_dm_velantrio.h"
#include "frame/u_escolhe_codigo.h"
#include "frame/u_funcoes_js.h"
#include "frame/u_mm.h"
#include "frame/u_registro_telas.h"
#include "frame/u_sessao_atual.h"
#include "model/u_classe_especialidades.h"
#include "model/u_classe_fichaatendimento.h"
#include "model/u_classe_fichaatendimento_samu.h"
#include "model/u_classe_medico_proced.h"
#include "model/u_classe_procedficha.h"
#include "model/u_classe_tu_carater_atendimento.h"
#include "model/u_classe_unidade_prof_espec.h"
#include "model/u_permissoes.h"
#include "platform/core/datetime.h"
#include "platform/core/errors.h"
#include "platform/text/format.h"
#include "platform/ui/layout.h"
#include "platform/ui/session.h"
#include "reception/sheets/u_questionarios_ficha.h"

namespace vel {

TfrmSAMU& frmSAMU() { return SessionInstance<TfrmSAMU>(); }

namespace {

// Each parent row stands before its children, so keep that order when adding controls. The second
// figure of Bounds is the top: pnChamado's 224 is the same value LayoutCompartilhado puts back
// when the second professional is hidden, so the two must change together. Every row of the filter
// panel and the record tabs is positioned within its own parent, not within the form.
constexpr TLayoutRow kLayout[] = {
    {.Name = "frmSAMU", .Caption = ".: Atendimento Sistematizado (SAMU)"},
    {.Name = "pnTopo", .Align = alTop, .Height = 40},
    {.Name = "btnInserir", .Parent = "pnTopo", .Bounds = {5, 6, 90, 28}},
    {.Name = "btnAlterar", .Parent = "pnTopo", .Bounds = {99, 6, 90, 28}},
    {.Name = "btnExcluir", .Parent = "pnTopo", .Bounds = {193, 6, 90, 28}},
    {.Name = "btnImprimir", .Parent = "pnTopo", .Bounds = {287, 6, 90, 28}},
    {.Name = "btnLayout", .Parent = "pnTopo", .Bounds = {381, 6, 90, 28}},
    {.Name = "btnParametros", .Parent = "pnTopo", .Bounds = {475, 6, 90, 28}},
    {.Name = "pnBotoes", .Align = alBottom, .Height = 42},
    {.Name = "btnSalvar", .Parent = "pnBotoes", .Bounds = {5, 7, 90, 28}},
    {.Name = "btnCancelar", .Parent = "pnBotoes", .Bounds = {99, 7, 90, 28}},
    {.Name = "btnSair", .Parent = "pnBotoes", .Bounds = {193, 7, 90, 28}},
    {.Name = "pnNavegar", .Parent = "pnBotoes", .Bounds = {300, 4, 300, 34}},
    {.Name = "cbImprimirSalvar", .Parent = "pnBotoes", .Bounds = {620, 10, 220, 22}},
    {.Name = "pgcPrincipal", .Align = alClient},
    {.Name = "tsVisualizar", .Parent = "pgcPrincipal"},
    {.Name = "tsCadastro", .Parent = "pgcPrincipal"},
    {.Name = "tsParametros", .Parent = "pgcPrincipal"},
    {.Name = "btnOkParametros", .Parent = "tsParametros", .Bounds = {10, 10, 90, 28}},
    {.Name = "pnFiltros", .Parent = "tsVisualizar", .Align = alTop, .Height = 56},
    {.Name = "lblFicha", .Parent = "pnFiltros", .Bounds = {8, 4, 80, 17}},
    {.Name = "edFicha", .Parent = "pnFiltros", .Bounds = {8, 22, 80, 24}, .Tag = 3},
    {.Name = "lblPeriodo", .Parent = "pnFiltros", .Bounds = {100, 4, 200, 17}},
    {.Name = "edData1", .Parent = "pnFiltros", .Bounds = {100, 22, 120, 24}, .Tag = 3},
    {.Name = "edData2", .Parent = "pnFiltros", .Bounds = {224, 22, 120, 24}, .Tag = 3},
    {.Name = "lblPaciente", .Parent = "pnFiltros", .Bounds = {356, 4, 100, 17}},
    {.Name = "edPaciente", .Parent = "pnFiltros", .Bounds = {356, 22, 90, 24}, .Tag = 3},
    {.Name = "btnPesqPaciente", .Parent = "pnFiltros", .Bounds = {448, 22, 28, 24}, .Tag = 88},
    {.Name = "lblProfissional", .Parent = "pnFiltros", .Bounds = {488, 4, 100, 17}},
    {.Name = "edMedico", .Parent = "pnFiltros", .Bounds = {488, 22, 90, 24}, .Tag = 3},
    {.Name = "btnPesqMedico", .Parent = "pnFiltros", .Bounds = {580, 22, 28, 24}, .Tag = 88},
    {.Name = "lblHora", .Parent = "pnFiltros", .Bounds = {620, 4, 120, 17}},
    {.Name = "edHora1", .Parent = "pnFiltros", .Bounds = {620, 22, 60, 24}, .Tag = 3},
    {.Name = "edHora2", .Parent = "pnFiltros", .Bounds = {684, 22, 60, 24}, .Tag = 3},
    {.Name = "btnPesquisa", .Parent = "pnFiltros", .Bounds = {756, 20, 100, 28}, .ScreenMask = "Carregando...", .Tag = 88},
    {.Name = "dbgLista", .Parent = "tsVisualizar", .Align = alClient, .Tag = 88},
    {.Name = "pgcCadastro", .Parent = "tsCadastro", .Align = alClient},
    {.Name = "tsAtendimento", .Parent = "pgcCadastro"},
    {.Name = "tsDeslocamento", .Parent = "pgcCadastro"},
    {.Name = "tsProcedimentos", .Parent = "pgcCadastro"},
    {.Name = "tsComplemento", .Parent = "pgcCadastro"},
    // .: Atendimento ::.
    {.Name = "lblData", .Parent = "tsAtendimento", .Bounds = {10, 8, 200, 17}},
    {.Name = "dbeDATA", .Parent = "tsAtendimento", .Bounds = {10, 26, 120, 24}},
    {.Name = "dbeHORA", .Parent = "tsAtendimento", .Bounds = {134, 26, 60, 24}},
    {.Name = "lblTipoFicha", .Parent = "tsAtendimento", .Bounds = {210, 8, 200, 17}},
    {.Name = "dbeCD_TIPOFICHA", .Parent = "tsAtendimento", .Bounds = {210, 26, 50, 24}},
    {.Name = "btnBuscaTipoFicha", .Parent = "tsAtendimento", .Bounds = {262, 26, 28, 24}},
    {.Name = "dblTIPOFICHA", .Parent = "tsAtendimento", .Bounds = {292, 26, 260, 24}, .Tag = 1},
    {.Name = "lblPacienteFicha", .Parent = "tsAtendimento", .Bounds = {10, 56, 200, 17}},
    {.Name = "dbeNMATRICULA", .Parent = "tsAtendimento", .Bounds = {10, 74, 80, 24}},
    {.Name = "btnBuscaPaciente", .Parent = "tsAtendimento", .Bounds = {92, 74, 28, 24}},
    {.Name = "dbePACIENTE", .Parent = "tsAtendimento", .Bounds = {122, 74, 330, 24}, .Tag = 1},
    {.Name = "lblNascimento", .Parent = "tsAtendimento", .Bounds = {456, 56, 100, 17}},
    {.Name = "dbeDATANASCIMENTO", .Parent = "tsAtendimento", .Bounds = {456, 74, 96, 24}, .Tag = 1},
    {.Name = "btnCadastroPaciente", .Parent = "tsAtendimento", .Bounds = {556, 74, 80, 24}, .Tag = 88},
    {.Name = "lblMedico", .Parent = "tsAtendimento", .Bounds = {10, 104, 200, 17}},
    {.Name = "dbeCD_MEDICO", .Parent = "tsAtendimento", .Bounds = {10, 122, 80, 24}},
    {.Name = "btnBuscaMedico", .Parent = "tsAtendimento", .Bounds = {92, 122, 28, 24}},
    {.Name = "dbeMEDICO", .Parent = "tsAtendimento", .Bounds = {122, 122, 330, 24}, .Tag = 1},
    {.Name = "lblEspec", .Parent = "tsAtendimento", .Bounds = {10, 152, 200, 17}},
    {.Name = "dbeCD_ESPEC", .Parent = "tsAtendimento", .Bounds = {10, 170, 50, 24}},
    {.Name = "btnBuscaEspec", .Parent = "tsAtendimento", .Bounds = {62, 170, 28, 24}},
    {.Name = "dblESPECIFICACAO", .Parent = "tsAtendimento", .Bounds = {92, 170, 260, 24}, .Tag = 1},
    {.Name = "lblCompartilhado", .Parent = "tsAtendimento", .Bounds = {370, 152, 120, 17}},
    {.Name = "dbcFLG_COMPARTILHADO", .Parent = "tsAtendimento", .Bounds = {370, 170, 90, 24}},
    {.Name = "pnSegundo", .Parent = "tsAtendimento", .Bounds = {0, 206, 640, 56}},
    {.Name = "lblSegundo", .Parent = "pnSegundo", .Bounds = {10, 2, 400, 17}},
    {.Name = "dbeCD_MEDICO_COMP", .Parent = "pnSegundo", .Bounds = {10, 20, 80, 24}},
    {.Name = "btnBuscaMedicoComp", .Parent = "pnSegundo", .Bounds = {92, 20, 28, 24}},
    {.Name = "dbeMEDICO_COMP", .Parent = "pnSegundo", .Bounds = {122, 20, 330, 24}, .Tag = 1},
    {.Name = "pnChamado", .Parent = "tsAtendimento", .Bounds = {0, 224, 900, 110}},
    {.Name = "lblCarater", .Parent = "pnChamado", .Bounds = {10, 2, 200, 17}},
    {.Name = "dbeCD_CARATER_ATEND", .Parent = "pnChamado", .Bounds = {10, 20, 50, 24}},
    {.Name = "btnBuscaCarater", .Parent = "pnChamado", .Bounds = {62, 20, 28, 24}},
    {.Name = "dblDE_CARATER_ATEND", .Parent = "pnChamado", .Bounds = {92, 20, 260, 24}, .Tag = 1},
    {.Name = "lblRisco", .Parent = "pnChamado", .Bounds = {10, 52, 140, 17}},
    {.Name = "dbcFLG_RISCO", .Parent = "pnChamado", .Bounds = {10, 70, 140, 24}},
    {.Name = "lblLocal", .Parent = "pnChamado", .Bounds = {160, 52, 160, 17}},
    {.Name = "dbcFLG_LOCAL", .Parent = "pnChamado", .Bounds = {160, 70, 160, 24}},
    {.Name = "lblOrigem", .Parent = "pnChamado", .Bounds = {330, 52, 150, 17}},
    {.Name = "dbcFLG_ORIGEM", .Parent = "pnChamado", .Bounds = {330, 70, 150, 24}},
    {.Name = "lblStatus", .Parent = "pnChamado", .Bounds = {490, 52, 150, 17}},
    {.Name = "dbcFLG_STATUS", .Parent = "pnChamado", .Bounds = {490, 70, 150, 24}},
    // .: Deslocamento ::.
    {.Name = "lblViatura", .Parent = "tsDeslocamento", .Bounds = {10, 8, 200, 17}},
    {.Name = "dbeCD_VEICULO", .Parent = "tsDeslocamento", .Bounds = {10, 26, 80, 24}},
    {.Name = "btnBuscaVeiculo", .Parent = "tsDeslocamento", .Bounds = {92, 26, 28, 24}},
    {.Name = "dbeVEICULO", .Parent = "tsDeslocamento", .Bounds = {122, 26, 330, 24}, .Tag = 1},
    {.Name = "lblMotorista", .Parent = "tsDeslocamento", .Bounds = {10, 56, 200, 17}},
    {.Name = "dbeCD_MOTORISTA", .Parent = "tsDeslocamento", .Bounds = {10, 74, 80, 24}},
    {.Name = "btnBuscaMotorista", .Parent = "tsDeslocamento", .Bounds = {92, 74, 28, 24}},
    {.Name = "dbeMOTORISTA", .Parent = "tsDeslocamento", .Bounds = {122, 74, 330, 24}, .Tag = 1},
    {.Name = "lblKm", .Parent = "tsDeslocamento", .Bounds = {10, 104, 260, 17}},
    {.Name = "dbeKM_SAIDA", .Parent = "tsDeslocamento", .Bounds = {10, 122, 90, 24}},
    {.Name = "dbeKM_CHEGADA", .Parent = "tsDeslocamento", .Bounds = {104, 122, 90, 24}},
    {.Name = "dbeKM_RODADO", .Parent = "tsDeslocamento", .Bounds = {198, 122, 90, 24}, .Tag = 1},
    {.Name = "lblDestino", .Parent = "tsDeslocamento", .Bounds = {10, 152, 200, 17}},
    {.Name = "dbeCD_DESTINO", .Parent = "tsDeslocamento", .Bounds = {10, 170, 80, 24}},
    {.Name = "btnBuscaDestino", .Parent = "tsDeslocamento", .Bounds = {92, 170, 28, 24}},
    {.Name = "dbeDE_DESTINO", .Parent = "tsDeslocamento", .Bounds = {122, 170, 330, 24}, .Tag = 1},
    {.Name = "lblIntercorrencias", .Parent = "tsDeslocamento", .Bounds = {10, 200, 200, 17}},
    {.Name = "dbmRECEITA", .Parent = "tsDeslocamento", .Bounds = {10, 218, 640, 140}},
    // .: Procedimentos ::.
    {.Name = "gbSinais", .Parent = "tsProcedimentos", .Bounds = {8, 4, 900, 64}},
    {.Name = "lblTemp", .Parent = "gbSinais", .Bounds = {8, 2, 80, 17}},
    {.Name = "dbeTEMPERATURA", .Parent = "gbSinais", .Bounds = {8, 20, 70, 24}},
    {.Name = "lblPA", .Parent = "gbSinais", .Bounds = {90, 2, 100, 17}},
    {.Name = "dbePRESSAO1", .Parent = "gbSinais", .Bounds = {90, 20, 50, 24}},
    {.Name = "dbePRESSAO2", .Parent = "gbSinais", .Bounds = {144, 20, 50, 24}},
    {.Name = "lblSatur", .Parent = "gbSinais", .Bounds = {206, 2, 80, 17}},
    {.Name = "dbeSATURACAO", .Parent = "gbSinais", .Bounds = {206, 20, 60, 24}},
    {.Name = "lblPulso", .Parent = "gbSinais", .Bounds = {278, 2, 90, 17}},
    {.Name = "dbeBPM", .Parent = "gbSinais", .Bounds = {278, 20, 60, 24}},
    {.Name = "lblResp", .Parent = "gbSinais", .Bounds = {350, 2, 90, 17}},
    {.Name = "dbeRPM", .Parent = "gbSinais", .Bounds = {350, 20, 60, 24}},
    {.Name = "lblGlicemia", .Parent = "gbSinais", .Bounds = {422, 2, 120, 17}},
    {.Name = "dbeGLICEMIA_CAPILAR", .Parent = "gbSinais", .Bounds = {422, 20, 60, 24}},
    {.Name = "dbcGLICEMIA_TIPO", .Parent = "gbSinais", .Bounds = {486, 20, 80, 24}},
    {.Name = "lblRelatos", .Parent = "tsProcedimentos", .Bounds = {10, 72, 200, 17}},
    {.Name = "dbmDESCEXCLI", .Parent = "tsProcedimentos", .Bounds = {10, 90, 898, 70}},
    {.Name = "gbProcedimentos", .Parent = "tsProcedimentos", .Bounds = {8, 166, 1000, 260}},
    {.Name = "pnBotoesProc", .Parent = "gbProcedimentos", .Align = alTop, .Height = 34},
    {.Name = "btnProcIncluir", .Parent = "pnBotoesProc", .Bounds = {4, 3, 130, 28}, .Tag = 55},
    {.Name = "btnProcProcedimento", .Parent = "pnBotoesProc", .Bounds = {138, 3, 150, 28}, .Tag = 55},
    {.Name = "btnProcCID", .Parent = "pnBotoesProc", .Bounds = {292, 3, 100, 28}, .Tag = 55},
    {.Name = "btnProcServico", .Parent = "pnBotoesProc", .Bounds = {396, 3, 170, 28}, .Tag = 55},
    {.Name = "btnProcCIDSec", .Parent = "pnBotoesProc", .Bounds = {570, 3, 120, 28}, .Tag = 55},
    {.Name = "btnProcExcluir", .Parent = "pnBotoesProc", .Bounds = {694, 3, 140, 28}, .Tag = 55},
    {.Name = "dbgProcedimentos", .Parent = "gbProcedimentos", .Align = alClient, .Tag = 9},
    // .: Complemento ::.
    {.Name = "lblQuestionarios", .Parent = "tsComplemento", .Bounds = {10, 6, 300, 17}},
    {.Name = "dbgQuest", .Parent = "tsComplemento", .Bounds = {10, 26, 520, 300}, .Tag = 88},
    {.Name = "btnResponder",
     .Parent = "tsComplemento",
     .Bounds = {540, 26, 150, 28},
     .Hint = "Responder questionário selecionado..",
     .Tag = 88},
    {.Name = "btnExcluirRespostas",
     .Parent = "tsComplemento",
     .Bounds = {540, 58, 150, 28},
     .Hint = "Excluir respostas do questionário selecionado..",
     .Tag = 88},
    {.Name = "btnImprimirRespostas",
     .Parent = "tsComplemento",
     .Bounds = {540, 90, 150, 28},
     .Hint = "Imprimir Respostas Questionário",
     .Tag = 88},
    {.Name = "mmResumo", .Parent = "tsComplemento", .Bounds = {10, 332, 680, 160}, .Tag = 1},
};

// Each Field here is a column of the SELECT in SQLLista; renaming an alias there, such as
// PRONTUARIO_FISICO or CONVENIO, needs the same change here.
constexpr TColumnRow kColunas[] = {
    {.Field = "NFICHA", .Title = "Ficha", .Width = 70, .TitleAlignment = taRightJustify, .Alignment = taRightJustify},
    {.Field = "DATA", .Title = "Data", .Width = 90},
    {.Field = "HORA", .Title = " Hora", .Width = 60},
    {.Field = "NOME", .Title = " Paciente", .Width = 260},
    {.Field = "DATANASCIMENTO", .Title = " Nascimento", .Width = 90},
    {.Field = "NMATRICULA",
     .Title = "Matrícula",
     .Width = 80,
     .TitleAlignment = taRightJustify,
     .Alignment = taRightJustify},
    {.Field = "PRONTUARIO_FISICO", .Title = " Pront. Físico", .Width = 90},
    {.Field = "MEDICO", .Title = " Profissional", .Width = 220},
    {.Field = "AREA", .Title = " Área", .Width = 50},
    {.Field = "MICROAREA", .Title = " M.A.", .Width = 50},
    {.Field = "FAMILIA", .Title = " Fam.", .Width = 50},
    {.Field = "USOMUN", .Title = " Uso Municipal", .Width = 90},
    {.Field = "CONVENIO", .Title = " Convênio", .Width = 90},
    {.Field = "DE_MOTIVO_FALTA", .Title = " Motivo da Falta", .Width = 120},
    {.Field = "DE_TIPO_ATEND", .Title = " Tipo Atendimento", .Width = 130},
    {.Field = "CD_ESPEC", .Title = " Espec.", .Width = 50},
    {.Field = "CD_TIPOFICHA", .Title = " Tipo", .Width = 50},
    {.Field = "FLG_GESTANTE", .Title = " Gest.", .Width = 50},
    {.Field = "USUARIO", .Title = "Usuário", .Width = 120},
};

// Two pairs of columns carry the titles CID and Descrição: the first is the main diagnosis
// (CD_CID, DESCRICAO), the second the secondary one (CD_CID_SEC, DESCRICAO_SEC). Only their
// position tells them apart on screen, so keep the order.
constexpr TColumnRow kColunasProc[] = {
    {.Field = "CD_PROCED", .Title = " Proced.", .Width = 90},
    {.Field = "PROCED", .Title = "Descrição", .Width = 240},
    {.Field = "CD_CID", .Title = "CID", .Width = 55},
    {.Field = "DESCRICAO", .Title = " Descrição", .Width = 160},
    {.Field = "CD_SERVICO", .Title = "Serviços/", .Width = 65},
    {.Field = "CD_CLASS", .Title = "Classif.", .Width = 60},
    {.Field = "DE_CLASS", .Title = " Descrição", .Width = 140},
    {.Field = "CD_CID_SEC", .Title = "CID", .Width = 55},
    {.Field = "DESCRICAO_SEC", .Title = " Descrição", .Width = 140},
};

// QT_RESPOSTAS is a count, but the grid never shows the number: the draw handler set in the
// constructor replaces it with a checked or unchecked image.
constexpr TColumnRow kColunasQuest[] = {
    {.Field = "QT_RESPOSTAS", .Title = "  Ok", .Width = 40},
    {.Field = "DE_QUESTIONARIO", .Title = " Descrição             [ duplo clique para Preencher/Editar ]   ", .Width = 460},
};

// One choice of a combo box: texto is what the user sees, valor is what goes into the bound field.
struct TItem {
  const char *texto, *valor;
};
const TItem kSimNao[] = {{"Não", "N"}, {"Sim", "S"}};
// The codes are what the record keeps, and they are not all initials: V is Verde, so Vermelho is
// M, and A is Amarelo, so Azul is Z. Changing a code would leave sheets already saved without a
// matching choice.
const TItem kRiscosFichaSamu[] = {{"Verde", "V"}, {"Amarelo", "A"}, {"Vermelho", "M"},
                                  {"Cinza", "C"}, {"Azul", "Z"},    {"Laranja", "L"}};
const TItem kLocais[] = {
    {"Via Pública", "VP"}, {"Espaço Público", "EP"}, {"Residência", "RS"}, {"Rodovia", "RD"}, {"Outro", "O"}};
const TItem kStatus[] = {{"Ativo", "A"}, {"Cancelado", "C"}, {"Chamado Falso", "F"}};
const TItem kOrigens[] = {{"Populacional", "P"}, {"Institucional", "I"}, {"Não Informado", "N"}};
// The blank first entry lets the user take a chosen type back to nothing; the other lists have no
// such entry.
const TItem kGlicemias[] = {{"", ""}, {"J", "J"}, {"P", "P"}, {"Hi", "Hi"}, {"Lo", "Lo"}};

// The array length is deduced, so a choice added to one of the lists above needs no count changed
// anywhere.
template <size_t N>
void Itens(TUniMarundelDBComboBox& cb, const TItem (&itens)[N]) {
  for (const TItem& i : itens) cb.AddItems(i.texto, i.valor);
}

using TParametros = std::vector<std::pair<std::string, Variant>>;
// Runs a query through the session's shared cdsGet_Data and leaves the rows in destino, whose
// earlier contents are dropped first. It suits lists and lookups; the datasets that are saved back
// go through the two functions below, which open them on their own providers.
void CopiaFichaSamu(TClientDataSet& destino, const std::string& sql, const TParametros& params = {}) {
  destino.Close();
  dm().cdsGet_Data.OpenSetDataTo(sql, params, destino);
}
// The session datasets whose providers read their own query's text.
void AbrePelaQuery(TClientDataSet& cds, TSQLQuery& q, const std::string& sql, const TParametros& params) {
  cds.Close();
  q.SetSQL(sql);
  // With no command text of its own, the dataset takes the SQL just placed in the query.
  // FetchParams must come after that, because it brings in the parameters of the new SQL; without
  // it ParamByName would look among those of the previous statement.
  cds.SetCommandText({});
  cds.FetchParams();
  for (auto& [n, v] : params) cds.Params.ParamByName(n).SetValue(v);
  cds.Open();
}
// For a dataset that carries its SQL as command text, as the trip row's does. The parameters are
// filled by name straight after the text is set, so the names in params must be those used in the
// SQL.
void AbrePeloTexto(TClientDataSet& cds, const std::string& sql, const TParametros& params) {
  cds.Close();
  cds.SetCommandText(sql);
  for (auto& [n, v] : params) cds.Params.ParamByName(n).SetValue(v);
  cds.Open();
}
// A time filter counts when typed and not midnight.
bool HoraDada(const std::string& t, TDateTime& hora) {
  // An untouched 99:99 mask trims down to a lone colon, which is why that counts as empty. Typing
  // 07:30 returns true and fills hora; text that is no time returns false, and the caller then
  // searches without that bound.
  const std::string s = Trim(t);
  if (s.empty() || s == ":" || s == "00:00" || s == "00:00:00") return false;
  return TryStrToTime(s, hora);
}

}  // namespace

// Each flag in f adds one clause with one named parameter, and Pesquisa must push a parameter of
// the same name whenever it raises the flag. The two methods have to be changed together.
std::string TfrmSAMU::SQLLista(const TFiltros& f) {
  // The outer joins keep a sheet in the list even when its patient, professional or agreement has
  // no matching row; a sheet without an agreement shows SUS. The agenda comes from a subselect
  // limited to one row, so a sheet with several agenda entries still appears once. FLG_SAMU is the
  // mark Salvar writes on the sheets of this screen.
  std::string sql =
      "SELECT F.CD_UNIDADE, F.POSCONSULTA, F.FLG_GESTANTE, F.FLG_HIPERDIA, F.FLG_COMPARTILHADO, F.NFICHA, F.DATA, "
      "F.HORA, F.NMATRICULA, F.CD_TIPOFICHA, F.CD_TIPO_ATEND, F.CD_CARATER_ATEND, F.CD_MEDICO, F.CD_ESPEC, "
      "F.CD_CONVENIO, F.FLG_CONSULTORIO, F.CD_MOTIVO_FALTA, F.CD_MEDICO_COMP, C.NOME, C.DATANASCIMENTO, C.AREA, "
      "C.MICROAREA, C.FAMILIA, C.USOMUN, CU.USOMUN AS PRONTUARIO_FISICO, M.NOME AS MEDICO, MF.DE_MOTIVO_FALTA, "
      "TA.DE_TIPO_ATEND, COALESCE(CV.NOME, 'SUS') AS CONVENIO, U.NOME AS USUARIO, "
      "(SELECT FIRST 1 A.CD_AGENDA FROM AGENDA A WHERE A.CD_UNIDADE = F.CD_UNIDADE AND A.NFICHA = F.NFICHA) AS "
      "CD_AGENDA, R.DE_RISCO, R.COR_GRID, R.PRIORIDADE "
      "FROM FICHAATENDIMENTO F LEFT JOIN CADSOCIAL C ON C.NMATRICULA = F.NMATRICULA "
      "LEFT JOIN CADSOCIAL_CADUNI CU ON CU.NMATRICULA = F.NMATRICULA AND CU.CD_UNIDADE = F.CD_UNIDADE "
      "LEFT JOIN CADMEDICO M ON M.CD_MEDICO = F.CD_MEDICO "
      "LEFT JOIN FICHAATENDIMENTO_MOTIVO_FALTA MF ON MF.CD_MOTIVO_FALTA = F.CD_MOTIVO_FALTA "
      "LEFT JOIN TU_TIPO_ATENDIMENTO TA ON TA.CD_TIPO_ATEND = F.CD_TIPO_ATEND "
      "LEFT JOIN CONVENIOS CV ON CV.CD_CONVENIO = F.CD_CONVENIO LEFT JOIN USUARIOS U ON U.CODIGO = F.CD_USUARIO "
      "LEFT JOIN RISCO R ON R.CD_RISCO = F.CD_RISCO "
      "WHERE F.CD_UNIDADE = :CD_UNIDADE AND F.FLG_SAMU = 'S'";
  // A sheet number stands alone: period, patient, professional and hours are left out, and so are
  // their parameters. Only the unit still applies.
  if (f.Ficha) return sql + " AND F.NFICHA = :NFICHA";
  sql += " AND F.DATA BETWEEN :DATA1 AND :DATA2";
  if (f.Paciente) sql += " AND F.NMATRICULA = :NMATRICULA";
  if (f.Medico) sql += " AND F.CD_MEDICO = :CD_MEDICO";
  // Hours are compared apart from the date. With a period of three days and hours from 08:00 to
  // 12:00, the result is the three mornings, not one unbroken stretch from the first day at 08:00
  // to the last at 12:00.
  if (f.Hora1) sql += " AND F.HORA >= :HORA1";
  if (f.Hora2) sql += " AND F.HORA <= :HORA2";
  // DESC belongs to NFICHA alone: days run from oldest to newest, and within a day sheet 12 comes
  // before sheet 10.
  return sql + " ORDER BY F.DATA, F.NFICHA DESC";
}

// The controls must be laid out before anything else touches them, hence ApplyLayout near the top.
// Many handlers below capture references to the session datasets of dmVel, not copies, so they act
// on whichever sheet is open at the moment of the click.
TfrmSAMU::TfrmSAMU(TComponent* owner) : TForm(owner, "frmSAMU") {
  SetWindowState(wsMaximized);
  ApplyLayout(*this, kLayout);
  TdmVel& v = dmVel();
  btnParametros.SetVisible(false);
  tsParametros.SetTabVisible(false);

  dsLista.SetDataSet(&cdsLista);
  // The list is for reading only: nothing done in the grid may put cdsLista into edit mode, since
  // changes to a sheet go through Alterar.
  dsLista.AutoEdit = false;
  dbgLista.SetDataSource(&dsLista);
  dbgLista.SetReadOnly(true);
  dbgLista.SetPageSize(12);
  dbgLista.SetOptions(dgTitles | dgRowSelect | dgColumnResize | dgRowLines | dgTitleClick);
  AddColumns(dbgLista, kColunas);
  dbgLista.OnTitleClick = [this](TColumn& c) {
    if (cdsLista.Active()) OrdenaColuna(cdsLista, c.FieldName, true);
  };
  dbgLista.OnDblClick = [this](TComponent&) {
    if (TemRegistros(cdsLista)) pgcPrincipal.SetActivePage(&tsCadastro);
  };
  // Runs as the list moves to another row or is reloaded, so the navigator and the two buttons
  // follow whether there is a row to act on.
  dsLista.OnDataChange = [this](TDataSource&, TField*) {
    Navegador.Atualiza();
    btnAlterar.SetEnabled(TemRegistros(cdsLista));
    btnExcluir.SetEnabled(TemRegistros(cdsLista));
  };

  edHora1.SetEditMask("99:99");
  edHora2.SetEditMask("99:99");
  btnPesquisa.OnClick = [this](TComponent&) { Pesquisa(); };
  // Leaving the first date copies it to the second only when the second is still blank, which
  // turns one typed date into a search of a single day. An end date already given is never
  // overwritten.
  edData1.OnExit = [this](TComponent&) {
    if (edData1.Date() > 0 && edData2.Date() <= 0) edData2.SetDate(edData1.Date());
  };
  // Clicking the field while it holds a valid number repeats the search for that sheet and empties
  // the other filters. The number is tested first, so a click into an empty field changes nothing.
  edFicha.OnClick = [this](TComponent&) {
    int64_t n = 0;
    if (!InteiroNaFaixa(Trim(edFicha.Text()), n)) return;
    edData1.SetDate(0);
    edData2.SetDate(0);
    edPaciente.SetText({});
    // A professional fixed by the login stays in the filter even though the others are wiped.
    if (!ProfissionalTravado()) edMedico.SetText({});
    Pesquisa();
  };
  btnPesqPaciente.OnClick = [this](TComponent&) {
    TResultadoTela r = AbreTela(TPedidoTela{"", "frmPesq_Paciente", 0}, "Pesquisa de Pacientes");
    // The filter is changed only when the search closed with OK and really brought a patient;
    // otherwise the earlier value stays.
    if (r.ModalResult == mrOk && !r.Valor("NMATRICULA").IsNull()) edPaciente.SetText(r.Valor("NMATRICULA").AsString());
  };
  btnPesqMedico.OnClick = [this](TComponent&) { EscolheProfissional(edMedico); };

  // The record's controls.
  dsSAMU.SetDataSet(&v.cdsSAMU);
  // The trip and the procedures have datasets of their own, beside the sheet's. The call data,
  // such as risk, place, origin and status, also belong to the trip row, although they appear on
  // the attendance tab.
  dsFicSAMU.SetDataSet(&v.cdsFicSAMU);
  dsProSAMU.SetDataSet(&v.cdsProSAMU);
  dsLisTip.SetDataSet(&cdsLisTip);
  dsLisEsp.SetDataSet(&cdsLisEsp);
  dsLisCar.SetDataSet(&cdsLisCar);
  // Generic on purpose: edits, memos, combos and lookups are different types, but each of them
  // takes a data source and a field name.
  auto liga = [](auto& c, TDataSource& ds, const char* campo) {
    c.SetDataSource(&ds);
    c.SetDataField(campo);
  };
  liga(dbeDATA, dsSAMU, "DATA");
  liga(dbeHORA, dsSAMU, "HORA");
  dbeHORA.SetEditMask("99:99");
  liga(dbeCD_TIPOFICHA, dsSAMU, "CD_TIPOFICHA");
  liga(dbeNMATRICULA, dsSAMU, "NMATRICULA");
  liga(dbePACIENTE, dsSAMU, "PACIENTE");
  liga(dbeDATANASCIMENTO, dsSAMU, "DATANASCIMENTO");
  liga(dbeCD_MEDICO, dsSAMU, "CD_MEDICO");
  liga(dbeMEDICO, dsSAMU, "MEDICO");
  liga(dbeCD_ESPEC, dsSAMU, "CD_ESPEC");
  liga(dbcFLG_COMPARTILHADO, dsSAMU, "FLG_COMPARTILHADO");
  liga(dbeCD_MEDICO_COMP, dsSAMU, "CD_MEDICO_COMP");
  liga(dbeMEDICO_COMP, dsSAMU, "MEDICO_COMP");
  liga(dbeCD_CARATER_ATEND, dsSAMU, "CD_CARATER_ATEND");
  // Each lookup is bound to the same code field as the edit beside it, so typing a code shows its
  // description and choosing a description fills in the code. NormalizaCodigo relies on this link:
  // it reads the lookup's text to tell whether a code exists.
  for (auto [l, campo, fonte, chave, lista] :
       {std::tuple{&dblTIPOFICHA, "CD_TIPOFICHA", &dsLisTip, "CD_TIPOFICHA", "TIPOFICHA"},
        std::tuple{&dblESPECIFICACAO, "CD_ESPEC", &dsLisEsp, "CD_ESPEC", "ESPECIFICACAO"},
        std::tuple{&dblDE_CARATER_ATEND, "CD_CARATER_ATEND", &dsLisCar, "CD_CARATER_ATEND", "DE_CARATER_ATEND"}}) {
    liga(*l, dsSAMU, campo);
    l->SetListSource(fonte);
    l->KeyField = chave;
    l->ListField = lista;
  }
  liga(dbcFLG_RISCO, dsFicSAMU, "FLG_RISCO");
  liga(dbcFLG_LOCAL, dsFicSAMU, "FLG_LOCAL");
  liga(dbcFLG_ORIGEM, dsFicSAMU, "FLG_ORIGEM");
  liga(dbcFLG_STATUS, dsFicSAMU, "FLG_STATUS");
  Itens(dbcFLG_COMPARTILHADO, kSimNao);
  Itens(dbcFLG_RISCO, kRiscosFichaSamu);
  Itens(dbcFLG_LOCAL, kLocais);
  Itens(dbcFLG_ORIGEM, kOrigens);
  Itens(dbcFLG_STATUS, kStatus);
  Itens(dbcGLICEMIA_TIPO, kGlicemias);
  liga(dbeCD_VEICULO, dsFicSAMU, "CD_VEICULO");
  liga(dbeVEICULO, dsFicSAMU, "VEICULO");
  liga(dbeCD_MOTORISTA, dsFicSAMU, "CD_MOTORISTA");
  liga(dbeMOTORISTA, dsFicSAMU, "MOTORISTA");
  liga(dbeKM_SAIDA, dsFicSAMU, "KM_SAIDA");
  liga(dbeKM_CHEGADA, dsFicSAMU, "KM_CHEGADA");
  liga(dbeKM_RODADO, dsFicSAMU, "KM_RODADO");
  // The distance is calculated: it is shown again whenever the odometer changes.
  dsFicSAMU.OnDataChange = [this](TDataSource&, TField*) { dbeKM_RODADO.Changed(); };
  liga(dbeCD_DESTINO, dsFicSAMU, "CD_DESTINO");
  liga(dbeDE_DESTINO, dsFicSAMU, "DE_DESTINO");
  liga(dbmRECEITA, dsSAMU, "RECEITA");
  liga(dbeTEMPERATURA, dsSAMU, "TEMPERATURA");
  liga(dbePRESSAO1, dsSAMU, "PRESSAO1");
  liga(dbePRESSAO2, dsSAMU, "PRESSAO2");
  liga(dbeSATURACAO, dsSAMU, "SATURACAO");
  liga(dbeBPM, dsSAMU, "BPM");
  liga(dbeRPM, dsSAMU, "RPM");
  liga(dbeGLICEMIA_CAPILAR, dsSAMU, "GLICEMIA_CAPILAR");
  liga(dbcGLICEMIA_TIPO, dsSAMU, "GLICEMIA_TIPO");
  liga(dbmDESCEXCLI, dsSAMU, "DESCEXCLI");

  dbgProcedimentos.SetDataSource(&dsProSAMU);
  dbgProcedimentos.SetReadOnly(true);
  dbgProcedimentos.SetOptions(dgTitles | dgColumnResize | dgRowLines);
  AddColumns(dbgProcedimentos, kColunasProc);

  // The codes typed.
  dbeCD_CARATER_ATEND.OnExit = [this](TComponent&) {
    NormalizaCodigo("CD_CARATER_ATEND", "00", dblDE_CARATER_ATEND, "Código inválido para caráter de atendimento!",
                    dbeCD_CARATER_ATEND);
  };
  dbeCD_TIPOFICHA.OnExit = [this](TComponent&) {
    NormalizaCodigo("CD_TIPOFICHA", "000", dblTIPOFICHA, "Código inválido para tipo de ficha !", dbeCD_TIPOFICHA);
  };
  dbeCD_MEDICO.OnExit = [this](TComponent&) { EspecialidadeDoProfissional(); };
  dbeCD_ESPEC.OnExit = [this](TComponent&) { ProcedimentosPadrao(); };
  // The panels must be rearranged as soon as the value changes, because the OnExit handler below
  // looks at whether pnSegundo is visible to choose where the focus goes.
  dbcFLG_COMPARTILHADO.OnChange = [this](TComponent&) { LayoutCompartilhado(); };
  // The focus is sent by hand because the next field depends on the answer: the second
  // professional when the sheet is shared, otherwise straight to the kind of attendance, past the
  // hidden panel.
  dbcFLG_COMPARTILHADO.OnExit = [this](TComponent&) {
    if (pnSegundo.Visible()) dbeCD_MEDICO_COMP.SetFocus();
    else dbeCD_CARATER_ATEND.SetFocus();
  };

  // Search buttons of the sheet.
  TClientDataSet& samu = v.cdsSAMU;
  btnBuscaTipoFicha.OnClick = [this, &samu](TComponent&) {
    // The vel:: prefix is needed: the form has its own EmEdicao without arguments, and inside the
    // class that name hides the free function that takes a dataset.
    if (!vel::EmEdicao(samu)) return;
    PesquisaCampo("Tipo Ficha", "TIPOFICHA", "CD_TIPOFICHA", "TIPOFICHA", samu.FieldByName("CD_TIPOFICHA"));
    // A value set by a picker does not make the edit lose focus, so the check made on leaving the
    // field is run here as well.
    NormalizaCodigo("CD_TIPOFICHA", "000", dblTIPOFICHA, "Código inválido para tipo de ficha !", dbeCD_TIPOFICHA);
  };
  btnBuscaPaciente.OnClick = [&samu](TComponent&) {
    if (!vel::EmEdicao(samu)) return;
    TResultadoTela r = AbreTela(TPedidoTela{"", "frmPesq_Paciente", 0}, "Pesquisa de Pacientes");
    if (r.ModalResult == mrOk && !r.Valor("NMATRICULA").IsNull())
      samu.FieldByName("NMATRICULA").SetAsString(r.Valor("NMATRICULA").AsString());
  };
  btnCadastroPaciente.OnClick = [&samu](TComponent&) {
    const std::string nmat = TextoCampo(samu, "NMATRICULA");
    // Without a patient on the sheet there is no record to show, so nothing opens.
    if (nmat.empty()) return;
    TClientDataSet c(nullptr);
    CopiaFichaSamu(c, "SELECT FLG_FLUTUANTE FROM CADSOCIAL WHERE NMATRICULA = :NMATRICULA", {{"NMATRICULA", Variant(nmat)}});
    // FLG_FLUTUANTE decides which registration screen opens: T leads to the one for floating
    // patients, anything else, including a patient not found, to the normal one.
    const bool flutuante = TextoCampo(c, "FLG_FLUTUANTE") == "T";
    TPedidoTela p{"", flutuante ? "frmPaciente_Flutuante" : "frmPaciente", 2};
    AbreTela(p.Com("edPaciente", Variant(nmat)).Com("NMATRICULA", Variant(nmat)), "Cadastro de Pacientes");
    // The registration can also be opened while the sheet is not being edited; the field is then
    // left alone, because writing to a dataset in browse mode would raise an error.
    if (vel::EmEdicao(samu)) samu.FieldByName("NMATRICULA").SetAsString(nmat);
  };
  btnBuscaMedico.OnClick = [this, &samu](TComponent&) {
    if (!vel::EmEdicao(samu) || ProfissionalTravado()) return;
    // With posting checks switched on, the professional is chosen from the postings, and the pick
    // may bring the specialty along. Otherwise the plain search of professionals is used, which
    // here yields only the professional.
    if (dmVel().vValidarLotacao) {
      TPedidoTela p{"", "frmPesq_Lotacao", 0};
      TResultadoTela r = AbreTela(p.Com("UNIDADE", Variant("A")), "Lotações");
      if (r.ModalResult != mrOk || r.Valor("CD_MEDICO").IsNull()) return;
      samu.FieldByName("CD_MEDICO").SetAsString(r.Valor("CD_MEDICO").AsString());
      if (!r.Valor("CD_ESPEC").IsNull()) samu.FieldByName("CD_ESPEC").SetAsString(r.Valor("CD_ESPEC").AsString());
    } else {
      TPedidoTela p{"", "frmPesq_Profissional", 0};
      TResultadoTela r = AbreTela(p.Com("UNIDADE", Variant("A")), "Pesquisa de Profissionais");
      if (r.ModalResult != mrOk || r.Valor("CD_MEDICO").IsNull()) return;
      samu.FieldByName("CD_MEDICO").SetAsString(r.Valor("CD_MEDICO").AsString());
    }
    // Reached only after a professional was really picked, as both branches return early on
    // cancel. It does what leaving the typed field would have done: settles the specialty and
    // offers the usual procedures.
    EspecialidadeDoProfissional();
  };
  btnBuscaEspec.OnClick = [this, &samu](TComponent&) {
    if (!vel::EmEdicao(samu)) return;
    PesquisaCampoNovo("Especialidade", "ESPECIALIDADES", "CD_ESPEC", "ESPECIFICACAO", samu.FieldByName("CD_ESPEC"),
                      "frmEspecialidades");
    // Called here because the picker fills the field without the edit's OnExit running.
    ProcedimentosPadrao();
  };
  // The second professional is not subject to the login's lock and has no effect on the specialty
  // or the procedures.
  btnBuscaMedicoComp.OnClick = [&samu](TComponent&) {
    if (!vel::EmEdicao(samu)) return;
    TPedidoTela p{"", "frmPesq_Profissional", 0};
    TResultadoTela r = AbreTela(p.Com("UNIDADE", Variant("A")), "Pesquisa de Profissionais");
    if (r.ModalResult == mrOk && !r.Valor("CD_MEDICO").IsNull())
      samu.FieldByName("CD_MEDICO_COMP").SetAsString(r.Valor("CD_MEDICO").AsString());
  };
  btnBuscaCarater.OnClick = [&samu](TComponent&) {
    if (!vel::EmEdicao(samu)) return;
    PesquisaCampo("Caráter de Atendimento", "TU_CARATER_ATENDIMENTO", "CD_CARATER_ATEND", "DE_CARATER_ATEND",
                  samu.FieldByName("CD_CARATER_ATEND"));
  };
  TClientDataSet& fic = v.cdsFicSAMU;
  // Makes sure there is a trip row that can be written to: it appends one when the dataset is
  // empty and edits the existing one otherwise. It returns false only when the dataset is closed,
  // and the three trip pickers then do nothing.
  auto editaViagem = [&fic]() -> bool {
    if (!fic.Active()) return false;
    if (!vel::EmEdicao(fic)) {
      if (fic.IsEmpty()) fic.Append();
      else fic.Edit();
    }
    return true;
  };
  btnBuscaVeiculo.OnClick = [&fic, editaViagem](TComponent&) {
    if (!editaViagem()) return;
    TResultadoTela r = AbreTela(TPedidoTela{"", "frmPesq_Veiculo", 0}, "Localizando Veículos");
    if (r.ModalResult == mrOk && !r.Valor("CD_VEICULO").IsNull())
      fic.FieldByName("CD_VEICULO").SetAsString(r.Valor("CD_VEICULO").AsString());
  };
  btnBuscaMotorista.OnClick = [&fic, editaViagem](TComponent&) {
    if (!editaViagem()) return;
    // The filter leaves out employees marked as inactive, so they cannot be picked for a new trip.
    PesquisaCampoFiltroNovo("Motorista", "CADFUNC", "CD_FUNC", "NOME", "(FLG_ATIVO <> 'N')", fic.FieldByName("CD_MOTORISTA"),
                            "frmMotoristas");
  };
  btnBuscaDestino.OnClick = [&fic, editaViagem](TComponent&) {
    if (!editaViagem()) return;
    PesquisaCampo("Destino Final", "SAMU_DESTINO", "CD_DESTINO", "DE_DESTINO", fic.FieldByName("CD_DESTINO"));
  };

  // Procedure rows.
  TClientDataSet& pro = v.cdsProSAMU;
  // The row being appended counts: the pickers act on it too.
  auto editaProc = [this, &pro]() -> bool {
    // Both conditions matter: there must be a row to change, and the sheet itself must be in edit
    // mode, so that the rows of a sheet merely on display stay as they are.
    if (!TemLinhaAtual(pro) || !EmEdicao()) return false;
    if (!vel::EmEdicao(pro)) pro.Edit();
    return true;
  };
  btnProcIncluir.OnClick = [this, &pro](TComponent&) {
    if (!pro.Active() || !EmEdicao()) return;
    // The row in hand is finished before another is opened. If its checks refuse it, the error
    // leaves this handler and no second row is started.
    if (vel::EmEdicao(pro)) pro.Post();
    pro.Append();
    dbgProcedimentos.SetFocus();
  };
  btnProcProcedimento.OnClick = [this, &pro, &samu, editaProc](TComponent&) {
    if (!editaProc()) return;
    TPedidoTela p{"", "frmPesq_Procedimento_SUS", 0};
    // The sheet's CD_CBO goes along, so that the search can take the professional's occupation
    // into account.
    TResultadoTela r = AbreTela(p.Com("CBO", Variant(TextoCampo(samu, "CD_CBO"))), "Pesquisa de Procedimentos");
    if (r.ModalResult == mrOk && !r.Valor("CD_PROCED").IsNull()) {
      pro.FieldByName("CD_PROCED").SetAsString(r.Valor("CD_PROCED").AsString());
      if (!r.Valor("NOME").IsNull()) pro.FieldByName("PROCED").SetAsString(r.Valor("NOME").AsString());
    }
    // The focus returns to the grid after each picker because the keyboard shortcuts below are
    // heard only there.
    dbgProcedimentos.SetFocus();
  };
  // One routine serves both diagnoses; campo names the field that receives the code. The row's
  // procedure and the patient's sex are handed to the search as criteria.
  auto cid = [this, &pro, &samu, editaProc](const char* campo) {
    if (!editaProc()) return;
    TPedidoTela p{"", "frmPesq_CID", 0};
    p.Com("PROCEDIMENTO", Variant(TextoCampo(pro, "CD_PROCED"))).Com("SEXO", Variant(TextoCampo(samu, "SEXO")));
    TResultadoTela r = AbreTela(p, "Localizando CIDs");
    if (r.ModalResult == mrOk && !r.Valor("CD_CID").IsNull())
      pro.FieldByName(campo).SetAsString(r.Valor("CD_CID").AsString());
    dbgProcedimentos.SetFocus();
  };
  btnProcCID.OnClick = [cid](TComponent&) { cid("CD_CID"); };
  btnProcCIDSec.OnClick = [cid](TComponent&) { cid("CD_CID_SEC"); };
  // Unlike the other pickers, this one puts the row into edit mode only after OK, so cancelling
  // the search leaves a posted row untouched.
  btnProcServico.OnClick = [this, &pro, &samu](TComponent&) {
    if (!TemLinhaAtual(pro) || !EmEdicao()) return;
    TPedidoTela p{"", "frmPesq_Servico_Classificacao", 0};
    p.Com("SERVICO", Variant(TextoCampo(pro, "CD_SERVICO")))
        .Com("PROCEDIMENTO", Variant(TextoCampo(pro, "CD_PROCED")))
        .Com("ESPECIALIDADE", Variant(TextoCampo(samu, "CD_ESPEC")));
    TResultadoTela r = AbreTela(p, "Serviço/Classificação");
    if (r.ModalResult == mrOk) {
      if (!vel::EmEdicao(pro)) pro.Edit();
      // The old classification goes first, as it belongs to the old service. If the search returns
      // a service without a classification, the field stays empty instead of pairing the new
      // service with the previous class.
      pro.FieldByName("CD_CLASS").Clear();
      if (!r.Valor("CD_SERVICO").IsNull()) pro.FieldByName("CD_SERVICO").SetAsString(r.Valor("CD_SERVICO").AsString());
      if (!r.Valor("CD_CLASS").IsNull()) pro.FieldByName("CD_CLASS").SetAsString(r.Valor("CD_CLASS").AsString());
    }
    dbgProcedimentos.SetFocus();
  };
  // A row being appended is dropped; a posted one is deleted (its pending changes first).
  btnProcExcluir.OnClick = [this, &pro](TComponent&) {
    if (!TemLinhaAtual(pro) || !EmEdicao()) return;
    pro.Delete();
    dbgProcedimentos.SetFocus();
  };
  // The keys press the buttons instead of repeating their work, so both ways share the same
  // guards. Function keys are numbered in sequence, hence F1 + 1 is F2 (procedure), F1 + 3 is F4
  // (CID), F1 + 5 is F6 (service) and F1 + 6 is F7 (secondary CID).
  dbgProcedimentos.OnKeyDown = [this](TComponent&, int& Key, TShiftState) {
    switch (Key) {
      case vk::Insert: btnProcIncluir.Click(); break;
      case vk::F1 + 1: btnProcProcedimento.Click(); break;
      case vk::F1 + 3: btnProcCID.Click(); break;
      case vk::F1 + 5: btnProcServico.Click(); break;
      case vk::F1 + 6: btnProcCIDSec.Click(); break;
      case vk::Delete: btnProcExcluir.Click(); break;
      // Other keys leave with their value intact, so the grid still handles arrows and paging.
      default: return;
    }
    // Zero marks the key as used up, so the grid does not act on it a second time.
    Key = 0;
  };

  // Complement.
  dsQuest.SetDataSet(&cdsQuest);
  dsQuest.AutoEdit = false;
  dbgQuest.SetDataSource(&dsQuest);
  dbgQuest.SetReadOnly(true);
  dbgQuest.SetOptions(dgTitles | dgRowSelect | dgRowLines);
  AddColumns(dbgQuest, kColunasQuest);
  dbgQuest.OnDrawColumnCell = [this](TDBGrid&, int, TColumn& c, TCellAttribs& a) {
    if (c.FieldName != "QT_RESPOSTAS") return;
    // Only a count of exactly 0 gives the unchecked image; 1 or 7 answers look the same, checked.
    // The text is then emptied so that no number is drawn beside the image.
    a.ImageUrl =
        TextoCampo(cdsQuest, "QT_RESPOSTAS") == "0" ? "imgs/relatorios/unchecked.svg" : "imgs/relatorios/checked.svg";
    a.Text = std::string();
  };
  dbgQuest.OnDblClick = [this](TComponent&) { Responder(); };
  btnResponder.OnClick = [this](TComponent&) { Responder(); };
  btnExcluirRespostas.OnClick = [this](TComponent&) { ExcluirRespostas(); };
  btnImprimirRespostas.OnClick = [this](TComponent&) { ImprimirRespostas(); };
  mmResumo.SetReadOnly(true);

  btnInserir.OnClick = [this](TComponent&) { Inserir(); };
  btnAlterar.OnClick = [this](TComponent&) { Alterar(); };
  btnExcluir.OnClick = [this](TComponent&) { Excluir(); };
  btnImprimir.OnClick = [this](TComponent&) { Imprimir(); };
  btnLayout.OnClick = [](TComponent&) {
    // Opens the preenchida screen to work on the FICHASAMU layout itself; no sheet number is
    // passed, unlike in ImprimeFicha.
    TPedidoTela p{"", "dmiFAPreenchida", 2};
    AbreTela(p.Com("Layout", Variant("FICHASAMU")).Com("Titulo", Variant("Ficha Atendimento SAMU")), "Layout");
  };
  btnParametros.OnClick = [this](TComponent&) {
    // The parameters replace the other two tabs while they are open, so the only way on is the OK
    // button, which brings both tabs back.
    tsVisualizar.SetTabVisible(false);
    tsCadastro.SetTabVisible(false);
    tsParametros.SetTabVisible(true);
    pgcPrincipal.SetActivePage(&tsParametros);
  };
  btnOkParametros.OnClick = [this](TComponent&) {
    tsVisualizar.SetTabVisible(true);
    tsCadastro.SetTabVisible(true);
    tsParametros.SetTabVisible(false);
    pgcPrincipal.SetActivePage(&tsVisualizar);
    ModoConsulta(*this);
  };
  btnSalvar.OnClick = [this](TComponent&) { Salvar(); };
  btnCancelar.OnClick = [this](TComponent&) { Cancelar(); };
  btnSair.OnClick = [this](TComponent&) { Close(); };
  OnShow = [this](TForm&) { UniFormShow(); };
  OnClose = [](TForm&, TCloseAction&) { dmVel().cdsSAMU.Close(); };
}

// Losing focus or closing a dataset during destruction could still fire these handlers, and they
// would reach controls already gone. They are unhooked while all members still exist.
TfrmSAMU::~TfrmSAMU() {
  dsLista.OnDataChange = nullptr;
  dsFicSAMU.OnDataChange = nullptr;
  dbeCD_CARATER_ATEND.OnExit = nullptr;
  dbeCD_TIPOFICHA.OnExit = nullptr;
  dbeCD_MEDICO.OnExit = nullptr;
  dbeCD_ESPEC.OnExit = nullptr;
  dbcFLG_COMPARTILHADO.OnExit = nullptr;
  edData1.OnExit = nullptr;
}

// The sheet's own state governs the whole record: the procedure buttons ask this too, not only the
// state of their rows.
bool TfrmSAMU::EmEdicao() const { return vel::EmEdicao(dmVel().cdsSAMU); }

// A login tied to a professional may work only under that name. The filter, the code field and its
// picker are all closed by this one test.
bool TfrmSAMU::ProfissionalTravado() const { return !Trim(uMM().Us_Usuario_medico).empty(); }

// Runs on each showing, so whatever an earlier use left behind is put back: dates, hours, tabs and
// buttons. The lookup lists are also read again here, which is when new sheet types or specialties
// appear.
void TfrmSAMU::UniFormShow() {
  TdmVel& v = dmVel();
  AplicaPermissaoBotoes(*this, "Ate_Samu");
  ConfiguraFormulario(*this);
  Navegador.SetVisible(false);
  // The dataset belongs to the session and outlives the form, so the mark ProcedimentosPadrao
  // raises on it while copying rows is put back to 0 at the start.
  v.cdsProSAMU.Tag = 0;
  CopiaFichaSamu(cdsLisTip, "SELECT * FROM TIPOFICHA");
  CopiaFichaSamu(cdsLisEsp, TEspecialidades.Get_SQL(0));
  CopiaFichaSamu(cdsLisCar, TTu_carater_atendimento.Get_SQL(0));
  // The preferences of the unit have to be loaded before GetPreferencia can read one; when
  // Sinais_Vitais is not set, TRUE is assumed.
  dm().CarregaPreferencias(UnidadeAtualSessao(), "FAT_SAMU");
  vFat_Sinais = dm().GetPreferencia("Sinais_Vitais", "TRUE") == "TRUE";
  ModoConsulta(*this);
  edData1.SetDate(Date());
  edData2.SetDate(Date());
  edHora1.SetText({});
  edHora2.SetText({});
  tsParametros.SetTabVisible(false);
  tsVisualizar.SetTabVisible(true);
  tsCadastro.SetTabVisible(true);
  pgcPrincipal.SetActivePage(&tsVisualizar);
  pgcCadastro.SetActivePage(&tsAtendimento);
  // Stays hidden until AtualizaComplemento finds questionnaires for an opened sheet.
  tsComplemento.SetTabVisible(false);
  btnExcluirRespostas.SetEnabled(false);
  btnImprimirRespostas.SetEnabled(false);
  // These settings come after ModoConsulta, so the lock has the last word on the controls it
  // covers. The filter is filled with the login's professional and made read-only, which keeps
  // each search within that professional's sheets unless a sheet number is given.
  const bool travado = ProfissionalTravado();
  if (travado) edMedico.SetText(uMM().Us_Usuario_medico);
  edMedico.SetReadOnly(travado);
  btnPesqMedico.SetEnabled(!travado);
  dbeCD_MEDICO.SetReadOnly(travado);
  btnBuscaMedico.SetEnabled(!travado);
  btnAlterar.SetEnabled(false);
  btnExcluir.SetEnabled(false);
  btnSalvar.SetEnabled(false);
  // Tag 0 is the normal opening, which lists today's sheets at once. Any other value means a
  // caller wants the record tab, so no search is made; Salvar and Cancelar then close the form
  // when Tag is above 0.
  if (Tag == 0) Pesquisa();
  else pgcPrincipal.SetActivePage(&tsCadastro);
}

// Builds the flags and the parameters side by side and hands the flags to SQLLista. Invalid input
// stops the search before the list is touched, so the previous result stays on screen.
void TfrmSAMU::Pesquisa() {
  TFiltros f;
  TParametros params{{"CD_UNIDADE", Variant(UnidadeAtualSessao())}};
  int64_t ficha = 0;
  const std::string textoFicha = Trim(edFicha.Text());
  // Anything typed as a sheet number takes over, and the other filters are not even read. A text
  // such as 12a is refused with a message instead of falling back to the period.
  if (!textoFicha.empty()) {
    if (!InteiroNaFaixa(textoFicha, ficha)) {
      Mensagem("Número de ficha inválido!", 2);
      edFicha.SetFocus();
      return;
    }
    f.Ficha = true;
    params.emplace_back("NFICHA", Variant(ficha));
  } else {
    // The first test catches a period left wholly blank, the second one with a single date; each
    // has its own message. Past both tests the two dates are certain to be present.
    if (edData1.Date() <= 0 && edData2.Date() <= 0) {
      Mensagem("Informe o período para pesquisa!", 2);
      edData1.SetFocus();
      return;
    }
    if (edData1.Date() <= 0 || edData2.Date() <= 0) {
      Mensagem("Data inválida!", 2);
      edData1.SetFocus();
      return;
    }
    params.emplace_back("DATA1", Variant::FromDate(edData1.Date()));
    params.emplace_back("DATA2", Variant::FromDate(edData2.Date()));
    int64_t n = 0;
    // Text that is not a valid number is passed over without a message here, and the search runs
    // for all patients.
    if (InteiroNaFaixa(Trim(edPaciente.Text()), n)) {
      f.Paciente = true;
      params.emplace_back("NMATRICULA", Variant(n));
    }
    const std::string medico = Trim(edMedico.Text());
    // Longer than the column, as the programme registers refuse it.
    if (!EditNaColuna(edMedico, kTamMedico, "Profissional inválido!")) return;
    if (!medico.empty()) {
      f.Medico = true;
      params.emplace_back("CD_MEDICO", Variant(medico));
    }
    // One variable serves both hours, which works because each value is copied into params before
    // the next one is read.
    TDateTime h = 0;
    if (HoraDada(edHora1.Text(), h)) {
      f.Hora1 = true;
      params.emplace_back("HORA1", Variant::FromTime(h));
    }
    if (HoraDada(edHora2.Text(), h)) {
      f.Hora2 = true;
      params.emplace_back("HORA2", Variant::FromTime(h));
    }
  }
  // The position must be taken before the reload closes the list and restored once the new rows
  // are in, so that saving or searching again does not throw the user back to the top.
  const int pos = GuardaPosicao(cdsLista);
  CopiaFichaSamu(cdsLista, SQLLista(f), params);
  RestauraPosicao(cdsLista, pos);
  Navegador.SetVisible(TemRegistros(cdsLista));
  Navegador.Atualiza();
  btnAlterar.SetEnabled(TemRegistros(cdsLista));
  btnExcluir.SetEnabled(TemRegistros(cdsLista));
  dbgLista.SetFocus();
}

// Loads one sheet with its trip and its procedures by unit and number. The three must always be
// opened with the same key, since Alterar edits them and Excluir deletes them as one record.
void TfrmSAMU::AbreFicha(const Variant& NFicha) {
  TdmVel& v = dmVel();
  const TParametros chave{{"CD_UNIDADE", Variant(UnidadeAtualSessao())}, {"NFICHA", NFicha}};
  AbrePelaQuery(v.cdsSAMU, v.sqlSAMU, TFichaatendimento.Get_SQL(2), chave);
  AbrePeloTexto(v.cdsFicSAMU, TFichaatendimento_samu.Get_SQL(2), chave);
  AbrePelaQuery(v.cdsProSAMU, v.sqlProSAMU, TProcedficha.Get_SQL(2), chave);
}

void TfrmSAMU::Inserir() {
  TdmVel& v = dmVel();
  try {
    v.cdsSAMU.Close();
    btnSalvar.SetEnabled(true);
    // Uses another statement than AbreFicha and gives no key, because a new sheet has no number
    // yet; the dataset only has to be open for Append to work.
    AbrePelaQuery(v.cdsSAMU, v.sqlSAMU, TFichaatendimento.Get_SQL(1), {});
    v.cdsSAMU.Append();
    // Fills in the professional of the login; a login without one leaves the field for the user to
    // complete.
    v.cdsSAMU.FieldByName("CD_MEDICO").SetAsString(Trim(uMM().Us_Usuario_medico));
    AbrePeloTexto(v.cdsFicSAMU, TFichaatendimento_samu.Get_SQL(1), {});
    AbrePelaQuery(v.cdsProSAMU, v.sqlProSAMU, TProcedficha.Get_SQL(1), {});
    // The trip row is started along with the sheet, so its controls can be typed into at once. If
    // they all stay empty, Salvar drops the row again.
    v.cdsFicSAMU.Append();
    pgcPrincipal.SetActivePage(&tsCadastro);
    pgcCadastro.SetActivePage(&tsAtendimento);
    tsComplemento.SetTabVisible(false);
    ModoEdicao(*this);
    Navegador.SetVisible(false);
    // Done after ModoEdicao, which prepares the controls for typing, so that the lock on the
    // professional still holds for a new sheet.
    if (ProfissionalTravado()) {
      dbeCD_MEDICO.SetReadOnly(true);
      btnBuscaMedico.SetEnabled(false);
    }
    LayoutCompartilhado();
    dbeNMATRICULA.SetFocus();
  } catch (const EAbort&) {
    // EAbort is the silent way out: whoever raised it has already dealt with the user, so it
    // passes on without the message below.
    throw;
  } catch (const std::exception&) {
    Mensagem("Impossível incluir registro!", 0);
  }
}

void TfrmSAMU::Alterar() {
  if (!TemRegistros(cdsLista)) return;
  TdmVel& v = dmVel();
  try {
    btnSalvar.SetEnabled(true);
    const std::string data = cdsLista.FieldByName("DATA").AsString();
    // A sheet in a closed period can still be opened and looked at, but the save button goes off.
    // The date and unit come from the list row, as the sheet itself is not loaded yet.
    if (v.vBloquearCompFechada && dm().Verifica_Competencia_Fechada(TextoCampo(cdsLista, "CD_UNIDADE"), data)) {
      Mensagem(
          "A competência a qual a data deste lançamento pertence já foi fechada anteriormente.\r"
          "Esse lançamento não poderá ser alterado!",
          2);
      btnSalvar.SetEnabled(false);
    }
    const Variant nficha = cdsLista.FieldByName("NFICHA").Value();
    AbreFicha(nficha);
    v.cdsSAMU.Edit();
    // A sheet saved without trip data gets its trip row now, under its own number.
    if (v.cdsFicSAMU.IsEmpty()) {
      v.cdsFicSAMU.Append();
      v.cdsFicSAMU.FieldByName("NFICHA").SetValue(nficha);
    } else {
      v.cdsFicSAMU.Edit();
    }
    pgcPrincipal.SetActivePage(&tsCadastro);
    pgcCadastro.SetActivePage(&tsAtendimento);
    // ModoEdicao sets the buttons for editing and could switch saving back on, so the state
    // decided by the closed period check is kept aside and put back afterwards.
    const bool salvar = btnSalvar.Enabled();
    ModoEdicao(*this);
    btnSalvar.SetEnabled(salvar);
    if (ProfissionalTravado()) {
      dbeCD_MEDICO.SetReadOnly(true);
      btnBuscaMedico.SetEnabled(false);
    }
    // Needs the sheet already open, since it reads the number and specialty from it. A new sheet
    // has no number to hang answers on, so Inserir hides the tab instead.
    AtualizaComplemento();
    Navegador.SetVisible(false);
    LayoutCompartilhado();
    dbeDATA.SetFocus();
  } catch (const EAbort&) {
    throw;
  } catch (const std::exception&) {
    Mensagem("Impossivel alterar registro!", 0);
  }
}

void TfrmSAMU::LayoutCompartilhado() {
  // Must run after the sheet is opened and whenever the flag changes. An empty flag counts as not
  // shared.
  const bool compartilhado = TextoCampo(dmVel().cdsSAMU, "FLG_COMPARTILHADO") == "S";
  pnSegundo.SetVisible(compartilhado);
  // The second panel starts at 206 and is 56 high, so it ends at 262; the call panel moves down to
  // 271 to clear it and returns to 224 when it is hidden.
  pnChamado.SetTop(compartilhado ? 271 : 224);
}

// Brings a typed code to the width stored in the table and checks that it exists. With the format
// 000, a typed 5 is written back as 005; text or a negative number leaves normal empty and is
// refused. An empty field is accepted as it is, as no code is compulsory here.
void TfrmSAMU::NormalizaCodigo(const char* Campo, const char* Formato, TDBLookupComboBox& Lookup, const char* Texto,
                               TDBEdit& Edit) {
  TClientDataSet& s = dmVel().cdsSAMU;
  if (!vel::EmEdicao(s)) return;
  const std::string codigo = TextoCampo(s, Campo);
  if (codigo.empty()) return;
  int64_t n = 0;
  std::string normal;
  if (TryStrToInt64(codigo, n) && n >= 0) normal = FormatFloat(Formato, static_cast<double>(n));
  // The padded code has to be written before the lookup is read: the lookup follows the field, and
  // 5 would find nothing where 005 does. An unchanged code is not written again, which spares a
  // needless field change.
  if (!normal.empty() && normal != codigo) s.FieldByName(Campo).SetAsString(normal);
  if (normal.empty() || Trim(Lookup.Text()).empty()) {
    Mensagem(Texto, 2);
    // The refused code is wiped and the focus goes back to the field, so an unknown code never
    // stays in the sheet.
    s.FieldByName(Campo).Clear();
    Edit.SetFocus();
  }
}

// Fills the specialty from those the professional holds in the current unit: a single one is taken
// directly, several are offered in a dialog, and with none the field keeps its value. Called on
// leaving the professional's field and after the picker.
void TfrmSAMU::EspecialidadeDoProfissional() {
  TdmVel& v = dmVel();
  TClientDataSet& s = v.cdsSAMU;
  if (!vel::EmEdicao(s) || TextoCampo(s, "CD_MEDICO").empty()) return;
  const Variant antes = s.FieldByName("CD_ESPEC").Value();
  CopiaFichaSamu(v.cdsMedEsp, TUnidade_prof_espec.Get_SQL(3),
                 {{"CD_UNIDADE", Variant(UnidadeAtualSessao())}, {"CD_MEDICO", s.FieldByName("CD_MEDICO").Value()}});
  if (v.cdsMedEsp.RecordCount() == 1) {
    s.FieldByName("CD_ESPEC").SetValue(v.cdsMedEsp.FieldByName("CD_ESPEC").Value());
  } else if (v.cdsMedEsp.RecordCount() > 1) {
    // The dialog and this method share v.cdsMedEsp: the row it is on when the dialog closes with
    // OK is the choice. On cancel the specialty stays as it was.
    if (frmEspecialidade_Profissional().ShowModal() == mrOk)
      s.FieldByName("CD_ESPEC").SetValue(v.cdsMedEsp.FieldByName("CD_ESPEC").Value());
  } else {
    s.FieldByName("CD_ESPEC").SetValue(antes);
  }
  // Tried in every case, even after a cancelled dialog, as the sheet may already have a specialty;
  // the method itself decides whether there is anything to fill.
  ProcedimentosPadrao();
}

// The professional's usual procedures fill an empty grid once the sheet has its
// professional and specialty; a row the checks refuse is left out.
void TfrmSAMU::ProcedimentosPadrao() {
  TdmVel& v = dmVel();
  TClientDataSet& s = v.cdsSAMU;
  TClientDataSet& pro = v.cdsProSAMU;
  // Only an empty grid is filled, so procedures already entered are never doubled or replaced.
  // That also makes it harmless to call each time the professional or the specialty is left.
  if (!vel::EmEdicao(s) || !pro.Active() || !pro.IsEmpty()) return;
  if (TextoCampo(s, "CD_MEDICO").empty() || TextoCampo(s, "CD_ESPEC").empty()) return;
  CopiaFichaSamu(cdsProPad, TMedico_proced.Get_SQL(3),
                 {{"CD_UNIDADE", Variant(UnidadeAtualSessao())},
                  {"CD_MEDICO", s.FieldByName("CD_MEDICO").Value()},
                  {"CD_ESPEC", s.FieldByName("CD_ESPEC").Value()}});
  // Marks the dataset while rows are copied by the program and not typed. It goes back to 0 after
  // the loop, which is reached even when rows are refused, because each error is caught inside the
  // loop.
  pro.Tag = 1;
  for (cdsProPad.First(); !cdsProPad.Eof(); cdsProPad.Next()) {
    try {
      pro.Append();
      pro.FieldByName("CD_PROCED").SetValue(cdsProPad.FieldByName("CD_PROCED").Value());
      pro.FieldByName("CD_SERVICO").SetValue(cdsProPad.FieldByName("CD_SERVICO").Value());
      pro.FieldByName("CD_CLASS").SetValue(cdsProPad.FieldByName("CD_CLASS").Value());
      pro.Post();
    } catch (const std::exception&) {
      // The refused row has to be cancelled before the next Append, which would otherwise try to
      // post it again and fail on every row that follows.
      if (vel::EmEdicao(pro)) pro.Cancel();
    }
  }
  pro.Tag = 0;
  cdsProPad.Close();
}

// Checks the compulsory fields, posts the pending rows of the three datasets, sends them in one go
// and returns to the list. Each refused check returns before anything is sent, with the focus on
// the field to correct.
void TfrmSAMU::Salvar() {
  TdmVel& v = dmVel();
  TClientDataSet& s = v.cdsSAMU;
  TClientDataSet& fic = v.cdsFicSAMU;
  TClientDataSet& pro = v.cdsProSAMU;
  if (!s.Active()) return;
  // FindField gives null where FieldByName would raise an error, so an absent field and an empty
  // date end in the same message.
  TField* data = s.FindField("DATA");
  if (!data || data->IsNull()) {
    Mensagem("A data do lançamento é obrigatória !", 2);
    dbeDATA.SetFocus();
    return;
  }
  if (TextoCampo(s, "CD_MEDICO").empty()) {
    Mensagem("O profissional é obrigatório !", 2);
    dbeCD_MEDICO.SetFocus();
    return;
  }
  if (TextoCampo(s, "CD_ESPEC").empty()) {
    Mensagem("A especialidade é obrigatória !", 2);
    dbeCD_ESPEC.SetFocus();
    return;
  }
  // A row appended and left without anything in it is no procedure: it is dropped,
  // not posted (its checks would refuse it, and the sheet could never be saved).
  if (pro.Active() && pro.State() == dsInsert) {
    bool vazia = true;
    // One filled code is enough to keep the row: with only a CID chosen it is posted and goes
    // through the checks, instead of vanishing without notice.
    for (const char* c : {"CD_PROCED", "CD_CID", "CD_CID_SEC", "CD_SERVICO", "CD_CLASS"})
      if (!TextoCampo(pro, c).empty()) vazia = false;
    if (vazia) pro.Cancel();
  }
  if (vel::EmEdicao(pro)) pro.Post();
  // Tested after the pending row was dropped or posted: a single procedure still being typed
  // counts, an empty row does not.
  if (pro.IsEmpty()) {
    Mensagem("É obrigatório o lançamento de pelo menos 1 PROCEDIMENTO !", 2);
    pgcCadastro.SetActivePage(&tsProcedimentos);
    dbgProcedimentos.SetFocus();
    return;
  }
  if (vel::EmEdicao(s)) {
    // A sheet saved without a kind of attendance gets 000. The S below is what SQLLista filters
    // by; without it the sheet would be stored but never show in this screen's list.
    if (TextoCampo(s, "CD_TIPO_ATEND").empty()) s.FieldByName("CD_TIPO_ATEND").SetAsString("000");
    s.FieldByName("FLG_SAMU").SetAsString("S");
  }
  if (vel::EmEdicao(s)) s.Post();
  // A trip row nobody typed into is not stored.
  if (fic.Active() && fic.State() == dsInsert) {
    bool vazio = true;
    // Any field of the trip row that the user can fill must be named here; a new one left out
    // would be lost when it is the only one filled in.
    for (const char* c : {"CD_VEICULO", "CD_MOTORISTA", "CD_DESTINO", "KM_SAIDA", "KM_CHEGADA", "FLG_LOCAL", "FLG_RISCO",
                          "FLG_STATUS", "FLG_ORIGEM"})
      if (!TextoCampo(fic, c).empty()) vazio = false;
    if (vazio) fic.Cancel();
  }
  if (vel::EmEdicao(fic)) fic.Post();
  int erros = 0;
  TDataPacket volta;
  try {
    // The sheet goes first and its procedures and trip after it, while Excluir sends them the
    // other way round, so dependent rows never stand without their sheet. The packet that comes
    // back carries the number given to the sheet, which is read further down.
    volta = GravaDadosRetorno({&s, &pro, &fic}, true, &erros);
  } catch (const EAbort&) {
    // Posting left the sheet in browse mode, so it is put back into edit mode and the user can
    // correct it and save again.
    if (s.Active() && s.State() == dsBrowse && !s.IsEmpty()) s.Edit();
    return;
  }
  if (erros > 0) {
    // The screen keeps what was typed for another try.
    if (s.Active() && s.State() == dsBrowse && !s.IsEmpty()) s.Edit();
    return;
  }
  Tdm& d = dm();
  d.cdsRetorno.Close();
  d.cdsRetorno.SetData(volta);
  // Null when nothing came back; the two tests on salva below then skip both the filter and the
  // printing.
  Variant salva =
      d.cdsRetorno.Active() && !d.cdsRetorno.IsEmpty() ? d.cdsRetorno.FieldByName("NFICHA").Value() : Variant::Null();
  // With printing ticked, the number goes into the filter, so the search that follows shows just
  // the saved sheet. Otherwise the filters stay as the user left them.
  if (cbImprimirSalvar.Checked() && !salva.IsNull()) edFicha.SetText(salva.AsString());
  ModoConsulta(*this);
  btnSalvar.SetEnabled(false);
  pgcPrincipal.SetActivePage(&tsVisualizar);
  Mensagem("Registro salvo com sucesso!", 2);
  d.cdsRetorno.Close();
  // The three are closed before the search, so nothing of the saved sheet stays open behind the
  // list. The number is already in salva by then.
  s.Close();
  pro.Close();
  fic.Close();
  Pesquisa();
  if (cbImprimirSalvar.Checked() && !salva.IsNull()) ImprimeFicha(salva, {});
  // Opened by another screen: mrOk tells the caller that the sheet was saved, and the form closes
  // instead of staying on the list.
  if (Tag > 0) {
    if (Tag == 10) Mensagem("SADT faturada com sucesso!", 2);
    SetModalResult(mrOk);
    Close();
  }
}

void TfrmSAMU::Excluir() {
  if (!TemRegistros(cdsLista)) return;
  if (MensagemConfirmacao("Deseja realmente excluir este lançamento?", mtConfirmation, mbYesNo) != mrYes) return;
  TdmVel& v = dmVel();
  // Here a closed period stops everything before the sheet is even loaded, while Alterar still
  // lets it be viewed.
  if (v.vBloquearCompFechada &&
      dm().Verifica_Competencia_Fechada(TextoCampo(cdsLista, "CD_UNIDADE"), cdsLista.FieldByName("DATA").AsString())) {
    Mensagem(
        "A competência a qual a data deste lançamento pertence já foi fechada anteriormente.\r"
        "Esse lançamento não pode ser excluído!",
        2);
    return;
  }
  try {
    // The rows have to be loaded to be deleted: the deletions are made in memory and reach the
    // database only through GravaDados, so an error before that leaves the stored sheet whole.
    AbreFicha(cdsLista.FieldByName("NFICHA").Value());
    if (!v.cdsFicSAMU.IsEmpty()) v.cdsFicSAMU.Delete();
    // Each deletion shortens the dataset, so the loop keeps taking the first row until none is
    // left; stepping with Next would skip rows.
    while (!v.cdsProSAMU.IsEmpty()) {
      v.cdsProSAMU.First();
      v.cdsProSAMU.Delete();
    }
    if (!v.cdsSAMU.IsEmpty()) v.cdsSAMU.Delete();
    // Procedures and trip go before the sheet they belong to.
    const int erros = GravaDados({&v.cdsProSAMU, &v.cdsFicSAMU, &v.cdsSAMU});
    v.cdsSAMU.Close();
    v.cdsProSAMU.Close();
    v.cdsFicSAMU.Close();
    // The list is read again only after success; with errors the sheet stays listed, as it still
    // exists.
    if (erros == 0) Pesquisa();
  } catch (const EAbort&) {
    throw;
  } catch (const std::exception&) {
    Mensagem("Impossível excluir este registro!", 0);
  }
}

void TfrmSAMU::Cancelar() {
  TdmVel& v = dmVel();
  // Closing the datasets throws away what was typed, since nothing has been sent yet.
  v.cdsSAMU.Close();
  v.cdsProSAMU.Close();
  v.cdsFicSAMU.Close();
  pgcPrincipal.SetActivePage(&tsVisualizar);
  // When opened by another screen, the form just closes, without setting mrOk, so the caller can
  // tell this from a save.
  if (Tag > 0) {
    Close();
    return;
  }
  ModoConsulta(*this);
  btnSalvar.SetEnabled(false);
  Navegador.SetVisible(TemRegistros(cdsLista));
}

void TfrmSAMU::ImprimeFicha(const Variant& NFicha, const std::string& Layout) {
  TPedidoTela p{"", "dmiFAPreenchida", 0};
  p.Com("Ficha", NFicha).Com("DiretoImpressora", Variant(false));
  // The layout is sent only when one is given. Salvar and Imprimir pass none, while
  // ImprimirRespostas names the questionnaire's own.
  if (!Layout.empty()) p.Com("Layout", Variant(Layout));
  AbreTela(p, "FA Preenchida");
}

void TfrmSAMU::Imprimir() {
  // Printing takes the row selected in the list, so it does nothing while the record tab is in
  // front.
  if (pgcPrincipal.ActivePage() != &tsVisualizar) return;
  if (!TemRegistros(cdsLista)) {
    Mensagem("Primeiro localize uma ficha de atendimento!", 2);
    return;
  }
  // Sheets marked as made in the consulting room are refused here and the user is sent to that
  // screen.
  if (TextoCampo(cdsLista, "FLG_CONSULTORIO") == "S") {
    Mensagem("Essa ficha de atendimento só pode ser impressa pela tela de Consultório!", 2);
    return;
  }
  ImprimeFicha(cdsLista.FieldByName("NFICHA").Value(), {});
}

// ---------------------------------------------------------------- complement

void TfrmSAMU::AtualizaComplemento() {
  TClientDataSet& s = dmVel().cdsSAMU;
  if (!TemRegistros(s)) return;
  // Remembers the selected questionnaire, because the reload below would put the grid back on the
  // first row; Locate finds it again if it is still offered.
  Variant atual;
  if (TemRegistros(cdsQuest)) atual = cdsQuest.FieldByName("CD_QUESTIONARIO").Value();
  CopiaFichaSamu(cdsQuest, SQLQuestionarios(TOrigemQuestionario::SAMU),
                 {{"CD_UNIDADE", Variant(UnidadeAtualSessao())},
                  {"NFICHA", s.FieldByName("NFICHA").Value()},
                  {"CD_ESPEC", EspecialidadeQuestionario(TextoCampo(s, "CD_ESPEC"))}});
  if (!atual.IsNull()) cdsQuest.Locate("CD_QUESTIONARIO", atual);
  // The questionnaires depend on the sheet's specialty, so the whole tab appears only when at
  // least one applies.
  const bool oferece = !cdsQuest.IsEmpty();
  tsComplemento.SetTabVisible(oferece);
  // Cleared first, so that the summary of the sheet opened before does not stay when this one has
  // no questionnaires.
  mmResumo.SetText({});
  if (oferece)
    mmResumo.SetText(MontaResumoQuestionarios(TOrigemQuestionario::SAMU, Variant(UnidadeAtualSessao()),
                                              s.FieldByName("NFICHA").Value(), TextoCampo(s, "CD_ESPEC")));
  // Clearing and printing act on the questionnaire selected.
  btnExcluirRespostas.SetEnabled(oferece);
  btnImprimirRespostas.SetEnabled(oferece);
}

void TfrmSAMU::Responder() {
  TdmVel& v = dmVel();
  if (!TemRegistros(cdsQuest) || !TemRegistros(v.cdsSAMU)) return;
  try {
    const Variant nficha = v.cdsSAMU.FieldByName("NFICHA").Value();
    if (!v.cdsPos.Active()) {
      CopiaFichaSamu(v.cdsPos, TFichaatendimento.Get_SQL(2),
                     {{"CD_UNIDADE", Variant(UnidadeAtualSessao())}, {"NFICHA", nficha}});
    }
    // The questionnaire's code travels as the number of the screen request, the place where other
    // calls pass 0 or 2; the sheet's number goes along as text.
    TPedidoTela p{"", "frmConsulta_Questionario", static_cast<int>(cdsQuest.FieldByName("CD_QUESTIONARIO").AsInteger())};
    p.Com("Caption", Variant(Caption()))
        .Com("lblDescricao", Variant(TextoCampo(cdsQuest, "DE_QUESTIONARIO")))
        .Com("N_FICHA", Variant(nficha.AsString()));
    AbreTela(p, "Questionário");
    // Read again after the screen closes, so that the answered mark and the summary show what was
    // just filled in.
    AtualizaComplemento();
  } catch (const EAbort&) {
    throw;
  } catch (const std::exception&) {
    Mensagem("Impossível responder questionário!", 1);
    // Unlike the other handlers, this one passes the error on after its message.
    throw;
  }
}

void TfrmSAMU::ExcluirRespostas() {
  TClientDataSet& s = dmVel().cdsSAMU;
  if (!TemRegistros(cdsQuest) || !TemRegistros(s)) return;
  ExcluiRespostasQuestionario(Variant(UnidadeAtualSessao()), s.FieldByName("NFICHA").Value(),
                              cdsQuest.FieldByName("CD_QUESTIONARIO").Value());
  // The answer counts and the summary come from the database, so they are read again once the
  // answers are removed.
  AtualizaComplemento();
}

void TfrmSAMU::ImprimirRespostas() {
  TClientDataSet& s = dmVel().cdsSAMU;
  if (!TemRegistros(cdsQuest) || !TemRegistros(s)) return;
  const std::string layout = TextoCampo(cdsQuest, "LAYOUT");
  // A questionnaire without a print layout cannot be printed, so the user gets a message naming
  // it, and nothing is opened.
  if (layout.empty()) {
    Mensagem(MensagemQuestionarioSemLayout(TextoCampo(cdsQuest, "DE_QUESTIONARIO")), 0);
    return;
  }
  ImprimeFicha(s.FieldByName("NFICHA").Value(), layout);
}

}  // namespace vel
