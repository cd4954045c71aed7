/*
 * Runs the trip screen, from the filtered list to the save, deletion, billing and reports of one
 * trip with its passengers and entries. The trip row lives in the dataset Cadastro() returns,
 * shared through dmVel(), while passengers, entries and the billing grid have their own datasets,
 * which AbreDetalhes reopens for a trip's code. The constructor hooks rules to dataset events, so
 * seats, item numbers and entry values are checked on every post, whichever button or key caused
 * it. TIPO tells Salvar whether the trip is new ('I', only the trip and its copies are written) or
 * being changed ('A', passengers, companions, entries and production rows go too). Companions
 * brought aboard from a booking wait in embarcados_ until that save. Tag 10 is the mode where the
 * screen opens to include one trip and closes with the result.
 */
#include "transport/f_viagens.h"

#include <algorithm>
#include <cstdio>

#include "data/u_classe_base.h"
#include "data/u_estados_tela.h"
#include "data/u_gera_id.h"
#include "data/u_grava_dados.h"
#include "data/u_log_servidor.h"
#include "data/u_mensagens.h"
#include "data/u_rotinas_dataset.h"
#include "data/utf8.h"
#include "frame/f_pesquisa_simples.h"
#include "frame/u_change_principal.h"
#include "frame/u_change_velantrio.h"
#include "frame/u_dm.h"
#include "frame/u_dm_velantrio.h"
#include "frame/u_dm_velantrio_regras.h"
#include "frame/u_funcoes_js.h"
#include "frame/u_leitura_dados.h"
#include "frame/u_mm.h"
#include "frame/u_registro_telas.h"
#include "frame/u_sessao_atual.h"
#include "model/u_classe_cadsocial.h"
#include "model/u_classe_dadosmunicipios.h"
#include "model/u_classe_producao.h"
#include "model/u_classe_viagem.h"
#include "model/u_classe_viagem_acompanhantes.h"
#include "model/u_classe_viagem_lanctos.h"
#include "model/u_classe_viagem_passageiros.h"
#include "platform/core/errors.h"
#include "platform/text/format.h"
#include "platform/ui/layout.h"
#include "platform/ui/palette.h"
#include "platform/ui/session.h"
#include "reports/framework/u_mm_relatorio.h"
#include "transport/u_embarque_viagem.h"
#include "transport/u_viagens.h"

#include "comprovante_viagem_template.h"
#include "viagem_template.h"

namespace vel {

TfrmViagens& frmViagens() { return SessionInstance<TfrmViagens>(); }

namespace {

// The keys are counted from vk::F1 and rely on consecutive function key codes: F4 is F1 + 3 and F8
// is F1 + 7.
constexpr int kF2 = vk::F1 + 1;
constexpr int kF4 = vk::F1 + 3;
constexpr int kF7 = vk::F1 + 6;
constexpr int kF8 = vk::F1 + 7;

// The passengers' report orders, by the ORDEM_PASSAGEIROS preference.
constexpr const char* kOrdensPassageiros[] = {"HR_CONSULTA",        "LUGAR", "PACIENTE", "ONDE_BUSCAR",
                                              "CD_MUNICIPIO;LUGAR", "BAIRRO"};

// Names and parents are plain text that the compiler can't check against the class, so a component
// renamed in the header needs its row here renamed too, as well as the rows that give it as their
// Parent.
constexpr TLayoutRow kLayout[] = {
    {.Name = "frmViagens", .Height = 640, .Width = 980, .Caption = ".: Controle de Viagens"},
    {.Name = "btnDuplicar", .Parent = "pnTopo", .Bounds = {377, 5, 90, 28}},
    {.Name = "btnRelatorio", .Parent = "pnTopo", .Bounds = {470, 5, 90, 28}},
    {.Name = "btnLayoutViagem", .Parent = "pnTopo", .Bounds = {563, 5, 90, 28}},
    {.Name = "btnParametros", .Parent = "pnTopo", .Bounds = {656, 5, 100, 28}},
    {.Name = "lblN_DESTINOS", .Parent = "tsParametros", .Bounds = {16, 16, 400, 17}},
    {.Name = "cbN_DESTINOS", .Parent = "tsParametros", .Bounds = {16, 34, 120, 24}},
    {.Name = "lblORDEM_PASSAGEIROS", .Parent = "tsParametros", .Bounds = {16, 70, 400, 17}},
    {.Name = "cbORDEM_PASSAGEIROS", .Parent = "tsParametros", .Bounds = {16, 88, 240, 24}},
    {.Name = "lblORDEM_GRID", .Parent = "tsParametros", .Bounds = {16, 124, 400, 17}},
    {.Name = "cbORDEM_GRID", .Parent = "tsParametros", .Bounds = {16, 142, 240, 24}},
    {.Name = "btnOkParametros", .Parent = "tsParametros", .Bounds = {16, 184, 90, 28}, .Tag = 55},
    {.Name = "pnFiltros", .Parent = "tsVisualizar", .Height = 104},
    {.Name = "lblCodigo", .Parent = "pnFiltros", .Bounds = {8, 4, 70, 17}},
    {.Name = "edCodigo", .Parent = "pnFiltros", .Bounds = {8, 22, 70, 24}, .Tag = 3},
    {.Name = "lblSaida", .Parent = "pnFiltros", .Bounds = {86, 4, 200, 17}},
    {.Name = "edDataIni", .Parent = "pnFiltros", .Bounds = {86, 22, 120, 24}, .Tag = 3},
    {.Name = "edDataFim", .Parent = "pnFiltros", .Bounds = {210, 22, 120, 24}, .Tag = 3},
    {.Name = "lblDestinoFiltro", .Parent = "pnFiltros", .Bounds = {338, 4, 200, 17}},
    {.Name = "edDestino", .Parent = "pnFiltros", .Bounds = {338, 22, 260, 24}, .Tag = 3},
    {.Name = "lblVeiculoFiltro", .Parent = "pnFiltros", .Bounds = {8, 52, 100, 17}},
    {.Name = "edVeiculo", .Parent = "pnFiltros", .Bounds = {8, 70, 90, 24}, .Tag = 3},
    {.Name = "btnFiltroVeiculo", .Parent = "pnFiltros", .Bounds = {100, 70, 26, 24}, .Tag = 88},
    {.Name = "lblMotoristaFiltro", .Parent = "pnFiltros", .Bounds = {134, 52, 100, 17}},
    {.Name = "edMotorista", .Parent = "pnFiltros", .Bounds = {134, 70, 90, 24}, .Tag = 3},
    {.Name = "btnFiltroMotorista", .Parent = "pnFiltros", .Bounds = {226, 70, 26, 24}, .Tag = 88},
    {.Name = "lblPacienteFiltro", .Parent = "pnFiltros", .Bounds = {260, 52, 100, 17}},
    {.Name = "edPaciente", .Parent = "pnFiltros", .Bounds = {260, 70, 90, 24}, .Tag = 3},
    {.Name = "btnFiltroPaciente", .Parent = "pnFiltros", .Bounds = {352, 70, 26, 24}, .Tag = 88},
    {.Name = "chUnidade", .Parent = "pnFiltros", .Bounds = {400, 70, 200, 20}, .Visible = false},
    {.Name = "btnPesquisa", .Parent = "pnFiltros", .Bounds = {610, 22, 90, 26}, .ScreenMask = "Carregando..."},
    {.Name = "pgcViagem", .Parent = "tsCadastro", .Align = alClient},
    {.Name = "lblDT_SAIDA", .Parent = "tsDetalhes", .Bounds = {10, 6, 120, 17}},
    {.Name = "dbeDT_SAIDA", .Parent = "tsDetalhes", .Bounds = {10, 24, 120, 24}},
    {.Name = "lblHR_SAIDA", .Parent = "tsDetalhes", .Bounds = {136, 6, 80, 17}},
    {.Name = "dbeHR_SAIDA", .Parent = "tsDetalhes", .Bounds = {136, 24, 80, 24}},
    {.Name = "lblKM_SAIDA", .Parent = "tsDetalhes", .Bounds = {222, 6, 90, 17}},
    {.Name = "dbeKM_SAIDA", .Parent = "tsDetalhes", .Bounds = {222, 24, 90, 24}},
    {.Name = "lblDT_CHEGADA", .Parent = "tsDetalhes", .Bounds = {330, 6, 120, 17}},
    {.Name = "dbeDT_CHEGADA", .Parent = "tsDetalhes", .Bounds = {330, 24, 120, 24}},
    {.Name = "dbeHR_CHEGADA", .Parent = "tsDetalhes", .Bounds = {456, 24, 80, 24}},
    {.Name = "lblKM_CHEGADA", .Parent = "tsDetalhes", .Bounds = {542, 6, 90, 17}},
    {.Name = "dbeKM_CHEGADA", .Parent = "tsDetalhes", .Bounds = {542, 24, 90, 24}},
    {.Name = "lblKM_RODADO", .Parent = "tsDetalhes", .Bounds = {640, 6, 90, 17}},
    {.Name = "dbeKM_RODADO", .Parent = "tsDetalhes", .Bounds = {640, 24, 90, 24}, .Tag = 1},
    {.Name = "lblHORAS_VIAJADAS", .Parent = "tsDetalhes", .Bounds = {736, 6, 90, 17}},
    {.Name = "dbeHORAS_VIAJADAS", .Parent = "tsDetalhes", .Bounds = {736, 24, 90, 24}, .Tag = 1},
    {.Name = "lblDESTINO_PRINCIPAL", .Parent = "tsDetalhes", .Bounds = {10, 56, 600, 17}},
    {.Name = "dbeDESTINO_PRINCIPAL", .Parent = "tsDetalhes", .Bounds = {10, 74, 620, 24}},
    {.Name = "lblCD_VEICULO", .Parent = "tsDetalhes", .Bounds = {10, 106, 100, 17}},
    {.Name = "dbeCD_VEICULO", .Parent = "tsDetalhes", .Bounds = {10, 124, 80, 24}},
    {.Name = "btnVeiculo", .Parent = "tsDetalhes", .Bounds = {92, 124, 26, 24}, .Tag = 55},
    {.Name = "dbeVEICULO", .Parent = "tsDetalhes", .Bounds = {122, 124, 380, 24}, .Tag = 1},
    {.Name = "lblLOTACAO", .Parent = "tsDetalhes", .Bounds = {510, 106, 90, 17}},
    {.Name = "dbeLOTACAO", .Parent = "tsDetalhes", .Bounds = {510, 124, 90, 24}, .Tag = 1},
    {.Name = "lblCD_MOTORISTA", .Parent = "tsDetalhes", .Bounds = {10, 156, 100, 17}},
    {.Name = "dbeCD_MOTORISTA", .Parent = "tsDetalhes", .Bounds = {10, 174, 80, 24}},
    {.Name = "btnMotorista", .Parent = "tsDetalhes", .Bounds = {92, 174, 26, 24}, .Tag = 55},
    {.Name = "dbeMOTORISTA", .Parent = "tsDetalhes", .Bounds = {122, 174, 380, 24}, .Tag = 1},
    {.Name = "lblOBSERVACAO", .Parent = "tsDetalhes", .Bounds = {10, 206, 200, 17}},
    {.Name = "dbmOBSERVACAO", .Parent = "tsDetalhes", .Bounds = {10, 224, 620, 80}},
    {.Name = "lblReplicar", .Parent = "tsDetalhes", .Bounds = {10, 314, 620, 17}},
    {.Name = "edReplicar", .Parent = "tsDetalhes", .Bounds = {10, 332, 590, 24}},
    {.Name = "btnReplicar", .Parent = "tsDetalhes", .Bounds = {604, 332, 26, 24}, .Tag = 55},
    {.Name = "pnPassageiros", .Parent = "tsPassageiros", .Align = alTop, .Height = 36},
    {.Name = "sbPas_Incluir", .Parent = "pnPassageiros", .Bounds = {5, 4, 140, 28}, .Tag = 55},
    {.Name = "sbPas_Destino", .Parent = "pnPassageiros", .Bounds = {150, 4, 140, 28}, .Tag = 55},
    {.Name = "sbPas_Excluir", .Parent = "pnPassageiros", .Bounds = {295, 4, 140, 28}, .Tag = 55},
    {.Name = "sbPas_Agenda", .Parent = "pnPassageiros", .Bounds = {440, 4, 130, 28}, .Tag = 55},
    {.Name = "sbPas_Acompanhantes", .Parent = "pnPassageiros", .Bounds = {575, 4, 170, 28}, .Tag = 55},
    {.Name = "lblOcupacao", .Parent = "pnPassageiros", .Bounds = {750, 10, 40, 17}, .FontBold = true},
    {.Name = "btnComprovante", .Parent = "pnPassageiros", .Bounds = {795, 4, 140, 28}, .Tag = 88},
    {.Name = "pnDetalhePas", .Parent = "tsPassageiros", .Align = alBottom, .Height = 104},
    {.Name = "lblONDE_BUSCAR", .Parent = "pnDetalhePas", .Bounds = {8, 4, 200, 17}},
    {.Name = "dbeONDE_BUSCAR", .Parent = "pnDetalhePas", .Bounds = {8, 22, 272, 24}},
    {.Name = "btnPonto", .Parent = "pnDetalhePas", .Bounds = {282, 22, 26, 24}, .Tag = 55},
    {.Name = "lblFONE", .Parent = "pnDetalhePas", .Bounds = {316, 4, 120, 17}},
    {.Name = "dbeFONE", .Parent = "pnDetalhePas", .Bounds = {316, 22, 140, 24}},
    {.Name = "lblOBS_PASSAGEIRO", .Parent = "pnDetalhePas", .Bounds = {464, 4, 200, 17}},
    {.Name = "dbeOBS_PASSAGEIRO", .Parent = "pnDetalhePas", .Bounds = {464, 22, 300, 24}},
    {.Name = "lblAgendamento", .Parent = "pnDetalhePas", .Bounds = {776, 4, 120, 17}},
    {.Name = "dbeDATAAGEND", .Parent = "pnDetalhePas", .Bounds = {776, 22, 100, 24}, .Tag = 1},
    {.Name = "dbcFLG_IDA", .Parent = "pnDetalhePas", .Bounds = {8, 60, 60, 20}},
    {.Name = "dbcFLG_VOLTA", .Parent = "pnDetalhePas", .Bounds = {74, 60, 70, 20}},
    {.Name = "dbcFLG_CADEIRANTE", .Parent = "pnDetalhePas", .Bounds = {150, 60, 100, 20}},
    {.Name = "dbcFLG_MACA", .Parent = "pnDetalhePas", .Bounds = {256, 60, 120, 20}},
    {.Name = "dbcFLG_FALTOU", .Parent = "pnDetalhePas", .Bounds = {382, 60, 80, 20}},
    {.Name = "dbgPassageiros", .Parent = "tsPassageiros", .Align = alClient, .Tag = 9},
    {.Name = "pnLancamentos", .Parent = "tsLancamentos", .Align = alTop, .Height = 36},
    {.Name = "sbLan_Incluir", .Parent = "pnLancamentos", .Bounds = {5, 4, 140, 28}, .Tag = 55},
    {.Name = "sbLan_Tipos", .Parent = "pnLancamentos", .Bounds = {150, 4, 190, 28}, .Tag = 55},
    {.Name = "sbLan_Excluir", .Parent = "pnLancamentos", .Bounds = {345, 4, 140, 28}, .Tag = 55},
    {.Name = "sbLan_Fornecedores", .Parent = "pnLancamentos", .Bounds = {490, 4, 160, 28}, .Tag = 55},
    {.Name = "lblTotalCredito", .Parent = "tsLancamentos", .Bounds = {8, 330, 200, 17}, .FontBold = true},
    {.Name = "lblTotalDebito", .Parent = "tsLancamentos", .Bounds = {220, 330, 200, 17}, .FontBold = true},
    {.Name = "lblSaldo", .Parent = "tsLancamentos", .Bounds = {440, 330, 200, 17}, .FontBold = true},
    {.Name = "dbgLancamentos", .Parent = "tsLancamentos", .Bounds = {0, 40, 940, 280}, .Tag = 9},
    {.Name = "lblProcPassageiro", .Parent = "tsFaturamento", .Bounds = {8, 4, 150, 17}},
    {.Name = "edProcPassageiro", .Parent = "tsFaturamento", .Bounds = {8, 22, 150, 24}},
    {.Name = "btnProcPassageiro", .Parent = "tsFaturamento", .Bounds = {160, 22, 26, 24}, .Tag = 55},
    {.Name = "lblProcAcompanhante", .Parent = "tsFaturamento", .Bounds = {196, 4, 150, 17}},
    {.Name = "edProcAcompanhante", .Parent = "tsFaturamento", .Bounds = {196, 22, 150, 24}},
    {.Name = "btnProcAcompanhante", .Parent = "tsFaturamento", .Bounds = {348, 22, 26, 24}, .Tag = 55},
    {.Name = "lblProcAdicional", .Parent = "tsFaturamento", .Bounds = {384, 4, 150, 17}},
    {.Name = "edProcAdicional", .Parent = "tsFaturamento", .Bounds = {384, 22, 200, 24}},
    {.Name = "btnProcAdicional", .Parent = "tsFaturamento", .Bounds = {586, 22, 26, 24}, .Tag = 55},
    {.Name = "lblServico", .Parent = "tsFaturamento", .Bounds = {622, 4, 150, 17}},
    {.Name = "edServico", .Parent = "tsFaturamento", .Bounds = {622, 22, 50, 24}},
    {.Name = "edClassificacao", .Parent = "tsFaturamento", .Bounds = {674, 22, 50, 24}},
    {.Name = "btnServico", .Parent = "tsFaturamento", .Bounds = {726, 22, 26, 24}, .Tag = 55},
    {.Name = "lblProfissional", .Parent = "tsFaturamento", .Bounds = {8, 52, 150, 17}},
    {.Name = "edProfissional", .Parent = "tsFaturamento", .Bounds = {8, 70, 100, 24}},
    {.Name = "btnProfissional", .Parent = "tsFaturamento", .Bounds = {110, 70, 26, 24}, .Tag = 55},
    {.Name = "lblEspecialidade", .Parent = "tsFaturamento", .Bounds = {146, 52, 150, 17}},
    {.Name = "edEspecialidade", .Parent = "tsFaturamento", .Bounds = {146, 70, 80, 24}},
    {.Name = "btnEspecialidade", .Parent = "tsFaturamento", .Bounds = {228, 70, 26, 24}, .Tag = 55},
    {.Name = "lblFator", .Parent = "tsFaturamento", .Bounds = {264, 52, 80, 17}},
    {.Name = "edFator", .Parent = "tsFaturamento", .Bounds = {264, 70, 60, 24}},
    {.Name = "lblDicaFatura", .Parent = "tsFaturamento", .Bounds = {8, 104, 640, 17}},
    {.Name = "btnGerarFatura",
     .Parent = "tsFaturamento",
     .Bounds = {660, 98, 130, 28},
     .ScreenMask = "Aguarde...",
     .Tag = 55},
    {.Name = "pnFatura", .Parent = "tsFaturamento", .Bounds = {0, 130, 940, 36}},
    {.Name = "sbFat_Incluir", .Parent = "pnFatura", .Bounds = {5, 4, 140, 28}, .Tag = 55},
    {.Name = "sbFat_Editar", .Parent = "pnFatura", .Bounds = {150, 4, 170, 28}, .Tag = 55},
    {.Name = "sbFat_Excluir", .Parent = "pnFatura", .Bounds = {325, 4, 140, 28}, .Tag = 55},
    {.Name = "dbgFatura", .Parent = "tsFaturamento", .Bounds = {0, 170, 940, 220}, .Tag = 9},
};

// The constructor locks columns of this grid by position, 1 (PACIENTE) and 4 (MEDICO). A column
// added before either of them shifts those numbers.
constexpr TColumnRow kColunasFatura[] = {
    {.Field = "NMATRICULA",
     .Title = "Matrícula",
     .Width = 70,
     .TitleAlignment = taRightJustify,
     .Alignment = taRightJustify},
    {.Field = "PACIENTE", .Title = "Passageiro/Acompanhante", .Width = 240},
    {.Field = "IDADE", .Title = "Idade", .Width = 0},
    {.Field = "CD_MEDICO", .Title = "Profissional", .Width = 80},
    {.Field = "MEDICO", .Title = "Nome", .Width = 180},
    {.Field = "CD_ESPEC", .Title = "Espec.", .Width = 50},
    {.Field = "CD_PROCED", .Title = "Procedimento", .Width = 100},
    {.Field = "QTD", .Title = "Quant.", .Width = 50, .TitleAlignment = taRightJustify, .Alignment = taRightJustify},
    {.Field = "CD_SERVICO", .Title = "Serviço", .Width = 60},
    {.Field = "CD_CLASS", .Title = "Classif.", .Width = 60},
};

// The billing defaults stored with the parameters, and their edits' defaults.
struct TPreferenciaFatura {
  // The preference's key within the "VIAGENS" group, used as it stands for both reading and
  // writing.
  const char* opcao;
  // Handed to GetPreferencia as the value to use when there is no stored one.
  const char* padrao;
  // A pointer to member, so that one constant table can serve each session's own form: the edit is
  // reached with this->*p.edit.
  TEdit TfrmViagens::*edit;
};
// CarregaPreferenciasViagem reads through this table and btnOkParametrosClick writes through it,
// so a default added here is both loaded and stored without further code.
constexpr TPreferenciaFatura kPreferenciasFatura[] = {
    {"PROC_PASSAGEIRO", "0803010125", &TfrmViagens::edProcPassageiro},
    {"PROC_PASS_ADICIONAL", "", &TfrmViagens::edProcAdicional},
    {"PROC_ACOMPANHANTE", "0803010109", &TfrmViagens::edProcAcompanhante},
    {"PROF_FATURAMENTO", "", &TfrmViagens::edProfissional},
    {"ESPEC_FATURAMENTO", "", &TfrmViagens::edEspecialidade},
    {"SERV_FATURAMENTO", "", &TfrmViagens::edServico},
    {"CLASS_FATURAMENTO", "", &TfrmViagens::edClassificacao},
    {"FATOR_FATURAMENTO", "50", &TfrmViagens::edFator},
};

// The list's draw handler picks HR_SAIDA, HR_CHEGADA and NPRODUCAO out by field name, so these
// columns may change place but not name without a change there.
constexpr TColumnRow kColunas[] = {
    {.Field = "CD_VIAGEM", .Title = "Código", .Width = 60, .TitleAlignment = taRightJustify, .Alignment = taRightJustify},
    {.Field = "DT_SAIDA", .Title = "Saída", .Width = 90},
    {.Field = "HR_SAIDA", .Title = "Hora", .Width = 55},
    {.Field = "DESTINO_PRINCIPAL", .Title = "Destino", .Width = 180},
    {.Field = "NPRODUCAO", .Title = "Fat.", .Width = 40},
    {.Field = "VEICULO", .Title = "Veículo", .Width = 130},
    {.Field = "MOTORISTA", .Title = "Motorista", .Width = 130},
    {.Field = "TOTAL_PASSAGEIROS",
     .Title = "Pass.",
     .Width = 45,
     .TitleAlignment = taRightJustify,
     .Alignment = taRightJustify},
    {.Field = "DT_CHEGADA", .Title = "Chegada", .Width = 90},
    {.Field = "HR_CHEGADA", .Title = "...", .Width = 50},
    {.Field = "USUARIO", .Title = "Incluído por", .Width = 105},
};

// Positions matter here. The constructor locks 0, 1, 2, 6 and 8, and locks 4 (QTD_ACOM) when
// companions are kept by name. CarregaPreferenciasViagem swaps 5 and 6 (one destination) with 7
// (the text with several). Moving a column means changing those numbers as well.
constexpr TColumnRow kColunasPassageiros[] = {
    {.Field = "NMATRICULA",
     .Title = "Matrícula",
     .Width = 70,
     .TitleAlignment = taRightJustify,
     .Alignment = taRightJustify},
    {.Field = "PACIENTE", .Title = "Paciente", .Width = 260},
    {.Field = "IDADE", .Title = "Idade", .Width = 58, .TitleAlignment = taRightJustify, .Alignment = taRightJustify},
    {.Field = "HR_CONSULTA", .Title = "Consulta", .Width = 72},
    {.Field = "QTD_ACOM", .Title = "Acomp.", .Width = 66, .TitleAlignment = taRightJustify, .Alignment = taRightJustify},
    {.Field = "CONT", .Title = "Destino", .Width = 60},
    {.Field = "LUGAR", .Title = "Descrição", .Width = 200},
    {.Field = "DE_DESTINO",
     .Title = "Destinos - [F2] para Incluir Destinos || [F8] para Limpar",
     .Width = 300,
     .Visible = false},
    {.Field = "USUARIO", .Title = "Incluído por", .Width = 120},
};

// The constructor locks 0, 2, 3 and 6 by position, which leaves type, total, litres, note and
// supplier to be typed.
constexpr TColumnRow kColunasLancamentos[] = {
    {.Field = "CD_ITEM", .Title = "Item", .Width = 45, .TitleAlignment = taRightJustify, .Alignment = taRightJustify},
    {.Field = "CD_VIAGEM_TP_LANCTO", .Title = "Tipo", .Width = 50},
    {.Field = "DE_VIAGEM_TP_LANCTO", .Title = "Descrição", .Width = 220},
    {.Field = "FLG_DEBITO_CREDITO", .Title = "D/C", .Width = 40},
    {.Field = "VLR_TOTAL", .Title = "Valor", .Width = 90, .TitleAlignment = taRightJustify, .Alignment = taRightJustify},
    {.Field = "QTD_LITROS",
     .Title = "Qtd. Litros",
     .Width = 80,
     .TitleAlignment = taRightJustify,
     .Alignment = taRightJustify},
    {.Field = "VLR_UNITARIO",
     .Title = "Valor Litro",
     .Width = 80,
     .TitleAlignment = taRightJustify,
     .Alignment = taRightJustify},
    {.Field = "CD_NOTA", .Title = "Nº Nota", .Width = 80},
    {.Field = "DE_FORNECEDOR", .Title = "Fornecedor /Observações", .Width = 250},
};

// Two decimals with a comma and no thousands separator: 1234.5 becomes "1234,50" and -12.3 becomes
// "-12,30". If the C locale already writes a comma, no point is found and the text stays as it is.
std::string Moeda(double v) {
  char b[64];
  std::snprintf(b, sizeof b, "%.2f", v);
  std::string s = b;
  if (const size_t p = s.find('.'); p != std::string::npos) s[p] = ',';
  return s;
}

// Does nothing on a dataset that isn't being edited. Otherwise the post runs the BeforePost and
// AfterPost handlers, which may refuse it with EAbort; the caller then stops at this call, so it
// belongs before any step that must not follow a refused row.
void Posta(TDataSet& ds) {
  if (EmEdicao(ds)) ds.Post();
}

// What an entry still lacks, in the order the user is told; a new row whose type was
// just chosen is shown in the grid before its value is typed.
std::string FaltaNoLancamento(TDataSet& ds, bool SoTipo) {
  // An empty result means that nothing is missing. The type is asked for first because the later
  // checks depend on it: whether litres are needed comes from the type's FLG_COMBUSTIVEL.
  if (Trim(ds.FieldByName("CD_VIAGEM_TP_LANCTO").AsString()).empty())
    return "Informe o tipo de lançamento ou tecle ESC para cancelar o lançamento!";
  // BeforePost passes true only while sbLan_IncluirClick posts its fresh row. VerificaViagem
  // passes false, so an entry left without a value can stand in the grid but can't be saved with
  // the trip.
  if (SoTipo) return {};
  TField& valor = ds.FieldByName("VLR_TOTAL");
  // Zero and negative values are refused: whether an entry adds or subtracts is told by its "C" or
  // "D", not by the sign of the value.
  if (valor.IsNull() || valor.AsFloat() <= 0)
    return "Informe o valor do lançamento ou tecle ESC para cancelar o lançamento!";
  TField& litros = ds.FieldByName("QTD_LITROS");
  // Litres are asked for on fuel entries alone. The BeforePost handler later divides by them, so
  // zero won't do either.
  if (ds.FieldByName("FLG_COMBUSTIVEL").AsString() == "S" && (litros.IsNull() || litros.AsFloat() <= 0))
    return "Informe a quantidade de litros abastecida!";
  return {};
}

}  // namespace

// Wires the whole screen once. The dataset handlers have to be in place before the first
// AbreDetalhes, since the BeforeOpen ones add the fields and hook the rules that the other
// handlers look up by name. The trip dataset feeds two pipelines, "Viagem" and "Comp_Viagem", so
// both move together.
TfrmViagens::TfrmViagens(TComponent* owner)
    : TForm(owner, "frmViagens"),
      TTelaCadastro(static_cast<TForm&>(*this)),
      ppViagem_("Viagem", dmVel().cdsViagem),
      ppCompViagem_("Comp_Viagem", dmVel().cdsViagem),
      ppPassageiros_("Passageiros", cdsViaPas),
      ppLancamentos_("Lancamentos", cdsViaLan),
      ppCompPaciente_("Comp_Paciente", cdsPaciente),
      ppCompAcompanhantes_("Comp_Acompanhantes", cdsAcompanhantes) {
  for (TTabSheet* t : {&tsDetalhes, &tsPassageiros, &tsLancamentos, &tsFaturamento}) t->SetPageControl(&pgcViagem);
  tsParametros.SetPageControl(&pgcPrincipal);
  tsParametros.SetTabVisible(false);
  ApplyLayout(*this, kLayout);
  AddColumns(dbgLista, kColunas);
  btnImprimir.SetCaption("Lista");
  // Pairs an edit with its field, for the edits of the trip here and those of the passenger
  // further down.
  struct Liga {
    TDBControl<TEdit>* e;
    const char* campo;
  };
  for (auto [e, campo] :
       {Liga{&dbeDESTINO_PRINCIPAL, "DESTINO_PRINCIPAL"}, Liga{&dbeCD_VEICULO, "CD_VEICULO"}, Liga{&dbeVEICULO, "VEICULO"},
        Liga{&dbeLOTACAO, "LOTACAO"}, Liga{&dbeCD_MOTORISTA, "CD_MOTORISTA"}, Liga{&dbeMOTORISTA, "MOTORISTA"},
        Liga{&dbeKM_RODADO, "KM_RODADO"}, Liga{&dbeHORAS_VIAJADAS, "HORAS_VIAJADAS"}}) {
    e->SetDataSource(&dsCadastro);
    e->SetDataField(campo);
  }
  dbeDESTINO_PRINCIPAL.SetCharCase(ecUpperCase);
  dbeDT_SAIDA.SetDataSource(&dsCadastro);
  dbeDT_SAIDA.SetDataField("DT_SAIDA");
  dbeHR_SAIDA.SetDataSource(&dsCadastro);
  dbeHR_SAIDA.SetDataField("HR_SAIDA");
  dbeDT_CHEGADA.SetDataSource(&dsCadastro);
  dbeDT_CHEGADA.SetDataField("DT_CHEGADA");
  dbeHR_CHEGADA.SetDataSource(&dsCadastro);
  dbeHR_CHEGADA.SetDataField("HR_CHEGADA");
  dbeKM_SAIDA.SetDataSource(&dsCadastro);
  dbeKM_SAIDA.SetDataField("KM_SAIDA");
  dbeKM_CHEGADA.SetDataSource(&dsCadastro);
  dbeKM_CHEGADA.SetDataField("KM_CHEGADA");
  dbmOBSERVACAO.SetDataSource(&dsCadastro);
  dbmOBSERVACAO.SetDataField("OBSERVACAO");
  dbeDESTINO_PRINCIPAL.OnKeyDown = Handler(this, &TfrmViagens::dbeDESTINOKeyDown);
  // Enter in the code filter searches at once, without going through the button.
  edCodigo.OnKeyDown = [this](TComponent&, int& Key, TShiftState) {
    if (Key == vk::Return) btnPesquisaClick();
  };

  // Passengers: saved with the trip on TdmVel's provider.
  cdsViaPas.SetProvider(&dmVel().dspViaPas);
  dsViaPas.SetDataSet(&cdsViaPas);
  dbgPassageiros.SetDataSource(&dsViaPas);
  dbgPassageiros.SetOptions(dgTitles | dgColumnResize | dgRowLines | dgEditing);
  AddColumns(dbgPassageiros, kColunasPassageiros);
  dbgPassageiros.OnKeyDown = Handler(this, &TfrmViagens::dbgPassageirosKeyDown);
  // Absent passengers in white on red.
  dbgPassageiros.OnDrawColumnCell = [this](TDBGrid&, int, TColumn&, TCellAttribs& a) {
    if (cdsViaPas.FieldByName("FLG_FALTOU").AsString() == "S") {
      a.Color = clRed;
      a.FontColor = clWhite;
    }
  };
  for (auto [e, campo] : {Liga{&dbeONDE_BUSCAR, "ONDE_BUSCAR"}, Liga{&dbeFONE, "FONE"},
                          Liga{&dbeOBS_PASSAGEIRO, "OBSERVACAO"}, Liga{&dbeDATAAGEND, "DATAAGEND"}}) {
    e->SetDataSource(&dsViaPas);
    e->SetDataField(campo);
  }
  for (auto [c, campo] : {std::pair<TDBCheckBox*, const char*>{&dbcFLG_CADEIRANTE, "FLG_CADEIRANTE"},
                          {&dbcFLG_MACA, "FLG_MACA"},
                          {&dbcFLG_FALTOU, "FLG_FALTOU"}}) {
    c->SetDataSource(&dsViaPas);
    c->SetDataField(campo);
    c->ValueChecked = "S";
    c->ValueUnchecked = "N";
  }
  // A row from a booking keeps the booking's needs, pick-up and contact.
  cdsViaPas.AfterScroll = [this](TDataSet& ds) {
    // With no passengers there is no row for the detail controls to show, so their panel is
    // hidden.
    pnDetalhePas.SetVisible(!ds.IsEmpty());
    // A positive CD_AGENDATRANSP marks a row that came from a booking. Both this lock on the
    // controls and the refusal in sbPas_DestinoClick depend on it.
    const bool agendado = !ds.IsEmpty() && ds.FieldByName("CD_AGENDATRANSP").AsInteger() > 0;
    for (TDBCheckBox* c : {&dbcFLG_CADEIRANTE, &dbcFLG_MACA}) c->SetReadOnly(agendado);
    for (TDBEdit* e : {&dbeONDE_BUSCAR, &dbeFONE, &dbeOBS_PASSAGEIRO}) e->SetReadOnly(agendado);
    btnPonto.SetEnabled(!agendado && EmEdicao(Cadastro()));
  };
  btnPonto.OnClick = [this](TComponent&) {
    // The read-only state of the pick-up edit doubles as the test for a booking, because
    // AfterScroll sets it from the current row.
    if (!cdsViaPas.Active() || cdsViaPas.IsEmpty() || dbeONDE_BUSCAR.ReadOnly()) return;
    PesquisaCampoRetornoNovo("Ponto de Embarque", "AGENDATRANSP_PONTO", "CD_AGENDATRANSP_PONTO", "DE_AGENDATRANSP_PONTO",
                             "DE_AGENDATRANSP_PONTO", cdsViaPas.FieldByName("ONDE_BUSCAR"), "frmPonto_Agendamento_Transp");
  };
  for (TDBCheckBox* c : {&dbcFLG_IDA, &dbcFLG_VOLTA}) {
    c->SetDataSource(&dsViaPas);
    c->SetDataField(c == &dbcFLG_IDA ? "FLG_IDA" : "FLG_VOLTA");
    c->ValueChecked = "S";
    c->ValueUnchecked = "N";
    // Neither way marks the passenger absent.
    c->OnChange = [this](TComponent&) {
      // The check boxes can change while no passenger is there to receive the value, so such a
      // change is ignored.
      if (!cdsViaPas.Active() || cdsViaPas.IsEmpty()) return;
      if (cdsViaPas.State() == dsBrowse) cdsViaPas.Edit();
      // FLG_FALTOU is recomputed from both flags after each change: going "N" and returning "N"
      // gives "S", going "N" and returning "S" gives "N". Ticking either way therefore also clears
      // an absence that was marked by hand.
      const bool vai =
          cdsViaPas.FieldByName("FLG_IDA").AsString() == "S" || cdsViaPas.FieldByName("FLG_VOLTA").AsString() == "S";
      cdsViaPas.FieldByName("FLG_FALTOU").SetAsString(vai ? "N" : "S");
    };
  }
  // Stored fields come first, then the calculated ones that OnCalcFields fills and the aggregates
  // over the rows, and at the end the rules that are tied to fields by name. A calculated field
  // used in OnCalcFields must be added here, or its lookup there finds nothing.
  cdsViaPas.BeforeOpen = [this](TDataSet& ds) {
    TClasse_Base::AddFields(ds);
    TClasse_Base::AddFieldsCalculated(ds, "INICIAIS", ftString, 20);
    for (const char* campo : {"ACOMPANHANTES", "ACOMP_FONES", "ACOMP_E_FONES"})
      TClasse_Base::AddFieldsCalculated(ds, campo, ftString, 200);
    TClasse_Base::AddFieldsCalculated(ds, "TOT_GERAL", ftInteger, 0);
    TClasse_Base::AddFieldsAggregates(cdsViaPas, "TOT_PASSAG", "COUNT(NMATRICULA)", "0", false, 0);
    TClasse_Base::AddFieldsAggregates(cdsViaPas, "TOT_ACOMP", "SUM(QTD_ACOM)", "0", false, 0);
    regras_vel::LigaRegra(ds, "CONT", &TChange_velantrio::CONT_OnChange);
    regras_vel::LigaTexto(ds, "FONE", &TChange_principal::CorrigeTELEFONE);
  };
  // The companions' texts come from one read of the trip's companions (and the
  // boarded ones not saved yet), not from a query per row.
  cdsViaPas.OnCalcFields = [this](TDataSet& ds) {
    ds.FieldByName("INICIAIS").SetAsString(IniciaisNome(ds.FieldByName("PACIENTE").AsString()));
    // The occupancy of the whole trip, repeated on each row. It is taken from ocupacao_, which
    // AtualizaOcupacao counts, so that no row has to walk the dataset while it is being
    // calculated.
    ds.FieldByName("TOT_GERAL").SetAsInteger(ocupacao_);
    const TTextosAcompanhantes* t = nullptr;
    // A row still lacking a positive trip or registration number skips the lookup. It gets empty
    // texts, just like a passenger who has no companions.
    if (ds.FieldByName("CD_VIAGEM").AsInteger() >= 1 && ds.FieldByName("NMATRICULA").AsInteger() >= 1)
      if (auto i = textos_.find(ds.FieldByName("NMATRICULA").AsInteger()); i != textos_.end()) t = &i->second;
    ds.FieldByName("ACOMPANHANTES").SetAsString(t ? t->Nomes : std::string());
    ds.FieldByName("ACOMP_FONES").SetAsString(t ? t->Fones : std::string());
    ds.FieldByName("ACOMP_E_FONES").SetAsString(t ? t->NomesEFones : std::string());
  };
  // A blank row left by the Down key goes away.
  cdsViaPas.BeforePost = [](TDataSet& ds) {
    // Cancel takes the blank row away and EAbort then keeps the post from going on with a row that
    // is gone. A dataset Tag other than 0 switches this check off.
    if (ds.Tag == 0 && Trim(ds.FieldByName("NMATRICULA").AsString()).empty()) {
      ds.Cancel();
      throw EAbort();
    }
  };
  cdsViaPas.AfterEdit = [this](TDataSet& ds) {
    // The undo in AfterPost calls Edit itself. Without this return, the snapshot would be
    // overwritten with the values that are just being rejected, and the undo would put those back.
    if (desfazendo_) return;
    antes_.clear();
    // Values are kept by position for all fields, calculated ones included, so that the index used
    // in AfterPost lines up with the same field list.
    for (TField* f : ds.Fields()) antes_.push_back(f->Value());
  };
  cdsViaPas.AfterInsert = [this](TDataSet&) {
    // An empty snapshot is the sign of a new row, which AfterPost then deletes instead of
    // restoring.
    if (!desfazendo_) antes_.clear();
  };
  // Over the seats: the change just posted is undone.
  cdsViaPas.AfterPost = [this](TDataSet& ds) {
    if (desfazendo_) return;
    // A closed trip dataset counts as 0 seats, and 0 means that there is no limit to check. The
    // same convention holds in VerificaViagem, sbPas_IncluirClick and sbPas_AgendaClick.
    const int lotacao = dmVel().cdsViagem.Active() ? dmVel().cdsViagem.FieldByName("LOTACAO").AsInteger() : 0;
    const int n = OcupacaoViagem(ds);
    // A full vehicle is allowed: with 15 seats an occupancy of 15 stays and 16 is undone. The test
    // comes after the post because OcupacaoViagem counts the dataset's rows, the changed one among
    // them.
    if (lotacao > 0 && n > lotacao) {
      // Edit and Post below fire AfterEdit and AfterPost again. The flag makes both return at
      // once, so the undo neither loses its snapshot nor starts another undo.
      desfazendo_ = true;
      try {
        if (antes_.empty()) {
          ds.Delete();
        } else {
          ds.Edit();
          int i = 0;
          for (TField* f : ds.Fields()) {
            // Only stored fields are given back; calculated ones are filled again by OnCalcFields.
            // The counter still advances for them, to stay in step with the snapshot.
            if (f->FieldKind() == fkData) f->SetValue(antes_[i]);
            ++i;
          }
          ds.Post();
        }
      } catch (...) {
        // If the undo itself fails, the flag has to fall as well, or all later posts would pass
        // without the seats check.
        desfazendo_ = false;
        throw;
      }
      desfazendo_ = false;
      // Recounted before the message, so the label already shows the restored number while the
      // user reads it.
      AtualizaOcupacao();
      Mensagem("Não existem vagas suficientes nesse veículo!", 0);
      // Stops whoever asked for the post. Salvar, for one, posts the passenger before it writes
      // anything, so an overfull trip never reaches GravaDados that way.
      throw EAbort();
    }
    AtualizaOcupacao();
  };

  // Entries.
  cdsViaLan.SetProvider(&dmVel().dspViaLan);
  dsViaLan.SetDataSet(&cdsViaLan);
  dbgLancamentos.SetDataSource(&dsViaLan);
  dbgLancamentos.SetOptions(dgTitles | dgColumnResize | dgRowLines | dgEditing);
  AddColumns(dbgLancamentos, kColunasLancamentos);
  // Typed in place while the trip is changed: the looked-up and computed columns are not.
  for (int i : {0, 2, 3, 6}) dbgLancamentos.Columns(i).ReadOnly = true;
  // Registration, name, age, destination description and user are not typed in the grid; the
  // passenger comes from the patient search and the destination from its code.
  for (int i : {0, 1, 2, 6, 8}) dbgPassageiros.Columns(i).ReadOnly = true;
  for (TDBGrid* g : {&dbgPassageiros, &dbgLancamentos}) {
    // Both grids start locked. AposAlterar unlocks them when a trip is opened for change, and
    // MostraPaginasDetalhe(false) locks them again.
    g->SetReadOnly(true);
    ConfiguraEventosGrid(*g);
  }
  dbgLancamentos.OnKeyDown = Handler(this, &TfrmViagens::dbgLancamentosKeyDown);
  // The three calculated values are added before the aggregates because TOTAL_C, TOTAL_D and
  // TOTAL_G are sums over them. The rules on type, supplier and litres are hooked at the end.
  cdsViaLan.BeforeOpen = [this](TDataSet& ds) {
    TClasse_Base::AddFields(ds);
    for (const char* campo : {"VLR_CREDITO", "VLR_DEBITO", "VLR_DIFERENCA"})
      TClasse_Base::AddFieldsCalculated(ds, campo, ftFloat, 0);
    for (auto [total, soma] : {std::pair{"TOTAL_C", "SUM(VLR_CREDITO)"}, std::pair{"TOTAL_D", "SUM(VLR_DEBITO)"},
                               std::pair{"TOTAL_G", "SUM(VLR_DIFERENCA)"}})
      TClasse_Base::AddFieldsAggregates(cdsViaLan, total, soma, "#,0.00;-#,0.00", false, 0);
    regras_vel::LigaRegra(ds, "CD_VIAGEM_TP_LANCTO", &TChange_velantrio::CD_VIAGEM_TP_LANCTO_OnChange);
    regras_vel::LigaRegra(ds, "ID_FORNECEDOR", &TChange_velantrio::ID_FORNECEDOR_OnChange);
    regras_vel::LigaRegra(ds, "QTD_LITROS", &TChange_velantrio::QTD_LITROS_OnChange);
  };
  // An entry's credit, debit and what it adds to the trip's balance (a debit less its
  // value); an entry without a type yet has none of them.
  cdsViaLan.OnCalcFields = [](TDataSet& ds) {
    const std::string tipo = ds.FieldByName("FLG_DEBITO_CREDITO").AsString();
    TField &credito = ds.FieldByName("VLR_CREDITO"), &debito = ds.FieldByName("VLR_DEBITO"),
           &diferenca = ds.FieldByName("VLR_DIFERENCA");
    if (tipo != "C" && tipo != "D") {
      for (TField* f : {&credito, &debito, &diferenca}) f->Clear();
      return;
    }
    // An entry without a value counts as 0. A credit of 100 gives 100, 0 and 100; a debit of 30
    // gives 0, 30 and -30, so the sums come to 100, 30 and a balance of 70.
    const double v = ds.FieldByName("VLR_TOTAL").IsNull() ? 0 : ds.FieldByName("VLR_TOTAL").AsFloat();
    credito.SetAsFloat(tipo == "C" ? v : 0);
    debito.SetAsFloat(tipo == "D" ? v : 0);
    diferenca.SetAsFloat(tipo == "C" ? v : -v);
  };
  // A new entry takes the trip's code and the next item number. item_ holds the highest one in
  // use, set by MaiorItemLancamento when the trip is opened: after items 1 to 3 the next entry is
  // 4.
  cdsViaLan.OnNewRecord = [this](TDataSet& ds) {
    ds.FieldByName("CD_VIAGEM").SetValue(dmVel().cdsViagem.FieldByName("CD_VIAGEM").Value());
    ds.FieldByName("CD_ITEM").SetAsInteger(++item_);
  };
  cdsViaLan.BeforeCancel = [this](TDataSet& ds) {
    // A number is given back only when the cancelled row was a new one. Cancelling the change of
    // an existing entry leaves its number in use.
    if (ds.State() == dsInsert) --item_;
  };
  cdsViaLan.BeforeDelete = [this](TDataSet& ds) {
    // Only the highest number is reused. With items 1, 2 and 3, deleting 3 makes the next entry 3
    // again, while deleting 2 leaves a gap and the next one is 4.
    if (ds.FieldByName("CD_ITEM").AsInteger() == item_) --item_;
  };
  cdsViaLan.BeforePost = [this](TDataSet& ds) {
    // novoLancamento_ is raised just for the post in sbLan_IncluirClick, where the type alone is
    // enough.
    const std::string falta = FaltaNoLancamento(ds, novoLancamento_);
    if (!falta.empty()) {
      Mensagem(falta, 2);
      throw EAbort();
    }
    TField& valor = ds.FieldByName("VLR_TOTAL");
    TField& litros = ds.FieldByName("QTD_LITROS");
    if (ds.FieldByName("FLG_COMBUSTIVEL").AsString() == "S") {
      // The price per litre is derived and not typed: 250 for 50 litres gives 5. The tests are
      // needed because a fresh fuel entry is posted before its litres and value are known, and
      // dividing then would fail.
      if (!litros.IsNull() && litros.AsFloat() > 0 && !valor.IsNull())
        ds.FieldByName("VLR_UNITARIO").SetAsFloat(valor.AsFloat() / litros.AsFloat());
    } else if (!litros.IsNull()) {
      // When an entry's type is changed from fuel to something else, the litres and the price per
      // litre left over from before must not stay on it.
      litros.Clear();
      ds.FieldByName("VLR_UNITARIO").Clear();
    }
  };
  // The labels under the grid are not bound to the dataset, so they are rewritten after each post
  // and each deletion.
  cdsViaLan.AfterPost = [this](TDataSet&) { AtualizaTotais(); };
  cdsViaLan.AfterDelete = [this](TDataSet&) { AtualizaTotais(); };

  // The copies go through the same provider as the trip itself, so they are stored by the same
  // rules as a trip that was typed.
  cdsReplicas.SetProvider(&dmVel().dspViagem);
  cdsViaAco.SetProvider(&dmVel().dspPasAco);
  cdsViaAco.BeforeOpen = [](TDataSet& ds) { TClasse_Base::AddFields(ds); };

  // The billing grid: production rows read through the production provider, only
  // ever written by the trip's save through cdsProd.
  cdsFatura.SetProvider(&dmVel().dspProd);
  cdsFatura.BeforeOpen = [](TDataSet& ds) {
    TClasse_Base::AddFields(ds);
    regras_vel::LigaRegra(ds, "CD_MEDICO", &TChange_velantrio::CD_MEDICO_UNIDADE_OnChange);
  };
  dsFatura.SetDataSet(&cdsFatura);
  dbgFatura.SetDataSource(&dsFatura);
  dbgFatura.SetOptions(dgTitles | dgColumnResize | dgRowLines | dgEditing);
  AddColumns(dbgFatura, kColunasFatura);
  // The person's and the professional's names belong to the codes beside them and are not typed.
  for (int i : {1, 4}) dbgFatura.Columns(i).ReadOnly = true;
  dbgFatura.SetReadOnly(true);
  ConfiguraEventosGrid(dbgFatura);
  dbgFatura.OnKeyDown = Handler(this, &TfrmViagens::dbgFaturaKeyDown);
  btnGerarFatura.OnClick = Handler(this, &TfrmViagens::btnGerarFaturaClick);
  sbFat_Incluir.OnClick = Handler(this, &TfrmViagens::sbFat_IncluirClick);
  sbFat_Editar.OnClick = Handler(this, &TfrmViagens::sbFat_EditarClick);
  sbFat_Excluir.OnClick = Handler(this, &TfrmViagens::sbFat_ExcluirClick);
  for (auto [b, e] : {std::pair<TButton*, TEdit*>{&btnProcPassageiro, &edProcPassageiro},
                      {&btnProcAcompanhante, &edProcAcompanhante},
                      {&btnProcAdicional, &edProcAdicional}}) {
    // The edit is captured by value because the handler outlives the loop variable it comes from.
    b->OnClick = [e](TComponent&) {
      e->SetFocus();
      TResultadoTela r = AbreTela({"", "frmPesq_Procedimento_SUS", 0});
      if (r.ModalResult == mrOk && !r.Valor("CD_PROCED").IsNull()) e->SetText(r.Valor("CD_PROCED").AsString());
    };
  }
  btnServico.OnClick = [this](TComponent&) {
    TPedidoTela p{"", "frmPesq_Servico_Classificacao", 0};
    // The passengers' procedure is sent along to the search of service and classification.
    p.Com("PROCEDIMENTO", Variant(Trim(edProcPassageiro.Text())));
    TResultadoTela r = AbreTela(p);
    if (r.ModalResult != mrOk) return;
    edServico.SetText(r.Valor("CD_SERVICO").AsString());
    edClassificacao.SetText(r.Valor("CD_CLASS").AsString());
  };
  btnProfissional.OnClick = [this](TComponent&) {
    // Postings of the current unit when they are validated, else its professionals.
    const bool lotacao = dmVel().vValidarLotacao;
    TPedidoTela p{"", lotacao ? "frmPesq_Lotacao" : "frmPesq_Profissional", 0};
    p.Com("UNIDADE", Variant(std::string("A")));
    TResultadoTela r = AbreTela(p);
    if (r.ModalResult != mrOk) return;
    edProfissional.SetText(r.Valor("CD_MEDICO").AsString());
    // Only the search of postings gives a specialty along with the professional; with the other
    // one, the specialty already in the edit stays.
    if (lotacao) edEspecialidade.SetText(r.Valor("CD_ESPEC").AsString());
  };
  btnEspecialidade.OnClick = [this](TComponent&) {
    PesquisaEdit("Especialidades", "ESPECIALIDADES", "CD_ESPEC", "ESPECIFICACAO", edEspecialidade);
  };
  sbPas_Agenda.OnClick = Handler(this, &TfrmViagens::sbPas_AgendaClick);
  sbPas_Acompanhantes.OnClick = Handler(this, &TfrmViagens::sbPas_AcompanhantesClick);
  // The list's "Fat." only as a ticked or unticked picture.
  dbgLista.OnDrawColumnCell = [this](TDBGrid&, int, TColumn& c, TCellAttribs& a) {
    if (c.FieldName == "HR_SAIDA" || c.FieldName == "HR_CHEGADA") {
      TField& f = cdsLista.FieldByName(c.FieldName);
      // Only the hour and minute are shown. An empty time keeps the cell's own text.
      if (!f.IsNull()) a.Text = FormatDateTime("hh:nn", f.AsDateTime());
      return;
    }
    if (c.FieldName != "NPRODUCAO") return;
    // The production number is blanked so that the picture stands alone in the cell; a null
    // NPRODUCAO shows the unticked one.
    a.Text = std::string();
    a.ImageUrl =
        cdsLista.FieldByName("NPRODUCAO").IsNull() ? "imgs/relatorios/unchecked.svg" : "imgs/relatorios/checked.svg";
  };

  btnDuplicar.OnClick = Handler(this, &TfrmViagens::btnDuplicarClick);
  btnRelatorio.OnClick = Handler(this, &TfrmViagens::btnRelatorioClick);
  btnParametros.OnClick = Handler(this, &TfrmViagens::btnParametrosClick);
  btnOkParametros.OnClick = Handler(this, &TfrmViagens::btnOkParametrosClick);
  btnLayoutViagem.SetMenuOnClick(true);
  // The codes given here have to match those used when printing: "LIS_VIAGEM" is the list's layout
  // in Textos(), "VIAGEM" is loaded by btnRelatorioClick and "COMP_VIAGEM" by ImprimeComprovantes.
  btnLayoutViagem.AddItem("Modelos de Lista", [this](TComponent&) {
    AbreGerenciadorLayout(*this, "LIS_VIAGEM", "Controle de Viagem - Lista", repLista, repLista);
  });
  btnLayoutViagem.AddItem("Modelos de Relatório", [this](TComponent&) {
    AbreGerenciadorLayout(*this, "VIAGEM", "Controle de Viagem - Relatórios", repViagem, repViagem);
  });
  btnLayoutViagem.AddItem("Modelos de Comprovante", [this](TComponent&) {
    AbreGerenciadorLayout(*this, "COMP_VIAGEM", "Comprovante", repComprovante, repComprovante);
  });
  btnComprovante.SetMenuOnClick(true);
  btnComprovante.AddItem("Para todos os Passageiros", [this](TComponent&) { ImprimeComprovantes(true); });
  btnComprovante.AddItem("Somente para o Selecionado", [this](TComponent&) { ImprimeComprovantes(false); });
  cbN_DESTINOS.SetStyle(csDropDownList);
  // What is stored is the position, not the text. "Sim" is 0, and CarregaPreferenciasViagem reads
  // "0" as several destinations, so the order of the two items can't be swapped.
  cbN_DESTINOS.SetItems({"Sim", "Não"});
  cbORDEM_PASSAGEIROS.SetStyle(csDropDownList);
  // Kept in the same order as kOrdensPassageiros, whose index is the position chosen here: "Nome
  // do Paciente" is 2, and so is PACIENTE.
  cbORDEM_PASSAGEIROS.SetItems(
      {"Horário da Consulta", "Destino", "Nome do Paciente", "Onde Buscar", "Município de Destino", "Bairro do Paciente"});
  cbORDEM_GRID.SetStyle(csDropDownList);
  // The position is stored as ORDEM_GRID and goes to the search as its order. The default 3 is
  // "Horário Crescente".
  cbORDEM_GRID.SetItems(
      {"Código Decrescente", "Código Crescente", "Horário Decrescente", "Horário Crescente", "Destino Principal"});
  // Both reports get the same pipelines, so a model may draw on any of this data, whichever of the
  // two it belongs to.
  for (TReport* r : {&repViagem, &repComprovante}) {
    r->AddPipeline(dm().ppCabUni);
    r->AddPipeline(dm().ppCabMun);
    r->AddPipeline(dm().ppLogo);
    r->AddPipeline(ppViagem_);
    r->AddPipeline(ppCompViagem_);
    r->AddPipeline(ppPassageiros_);
    r->AddPipeline(ppLancamentos_);
    r->AddPipeline(ppCompPaciente_);
    r->AddPipeline(ppCompAcompanhantes_);
  }
  // The built-in templates are what the print methods fall back on when CarregaLayoutPadrao finds
  // no layout to load.
  repViagem.SetTemplateOriginal(std::string(viagem_template()));
  repComprovante.SetTemplateOriginal(std::string(comprovante_viagem_template()));
  // The two buttons are led to this screen's own methods, which look after the detail datasets.
  // Cancelar hands over to btnCancelarClick at its end.
  btnSalvar.OnClick = [this](TComponent&) { Salvar(); };
  btnCancelar.OnClick = [this](TComponent&) { Cancelar(); };
  sbPas_Incluir.OnClick = Handler(this, &TfrmViagens::sbPas_IncluirClick);
  sbPas_Destino.OnClick = Handler(this, &TfrmViagens::sbPas_DestinoClick);
  sbPas_Excluir.OnClick = Handler(this, &TfrmViagens::sbPas_ExcluirClick);
  sbLan_Incluir.OnClick = Handler(this, &TfrmViagens::sbLan_IncluirClick);
  sbLan_Tipos.OnClick = Handler(this, &TfrmViagens::sbLan_TiposClick);
  sbLan_Excluir.OnClick = Handler(this, &TfrmViagens::sbLan_ExcluirClick);
  sbLan_Fornecedores.OnClick = Handler(this, &TfrmViagens::sbLan_FornecedoresClick);
  btnReplicar.OnClick = Handler(this, &TfrmViagens::btnReplicarClick);
  btnVeiculo.OnClick = Handler(this, &TfrmViagens::btnVeiculoClick);
  btnMotorista.OnClick = Handler(this, &TfrmViagens::btnMotoristaClick);
  btnFiltroVeiculo.OnClick = [this](TComponent&) {
    TResultadoTela r = AbreTela({"", "frmPesq_Veiculo", 0});
    if (r.ModalResult == mrOk) edVeiculo.SetText(r.Valor("CD_VEICULO").AsString());
  };
  btnFiltroMotorista.OnClick = [this](TComponent&) {
    PesquisaEditFiltro("Motoristas", "CADFUNC", "CD_FUNC", "NOME", "(FLG_ATIVO<>'N')", edMotorista);
  };
  btnFiltroPaciente.OnClick = [this](TComponent&) {
    TResultadoTela r = AbreTela({"", "frmPesq_Paciente", 0}, "Pesquisa de Pacientes");
    if (r.ModalResult == mrOk) edPaciente.SetText(r.Valor("NMATRICULA").AsString());
  };
  // Trips of every unit unless the municipality keeps them apart.
  Tdm& d = dm();
  // cdsGet_Values is a shared scratch dataset, also used by the billing for its own query, so it
  // is closed before the command is changed and again as soon as the flags have been read.
  d.cdsGet_Values.Close();
  d.cdsGet_Values.SetCommandText(TDadosMunicipios.Get_SQL(1));
  d.cdsGet_Values.Open();
  TField* f = d.cdsGet_Values.IsEmpty() ? nullptr : d.cdsGet_Values.FindField("FLG_VIAGEM_UNIDADE");
  chUnidade.SetChecked(f && Trim(f->AsString()) == "N");
  // Companions by name: their dialog and billing; else only their number is typed.
  TField* a = d.cdsGet_Values.IsEmpty() ? nullptr : d.cdsGet_Values.FindField("FLG_VIAGEM_NOME_ACOMP");
  // Anything but "S" leaves companions by name switched off, and that includes an empty result or
  // a column that isn't there.
  nomeAcomp_ = a && Trim(a->AsString()) == "S";
  d.cdsGet_Values.Close();
  sbPas_Acompanhantes.SetVisible(nomeAcomp_);
  for (TControl* c : std::initializer_list<TControl*>{&lblProcAcompanhante, &edProcAcompanhante, &btnProcAcompanhante})
    c->SetVisible(nomeAcomp_);
  // When companions are named, their number comes from the companions dialog and must not be
  // typed. Otherwise the grid is the place to type it.
  dbgPassageiros.Columns(4).ReadOnly = nomeAcomp_;
}

TfrmViagens::~TfrmViagens() = default;

TClientDataSet& TfrmViagens::Cadastro() { return dmVel().cdsViagem; }
const TClasse_Base& TfrmViagens::Classe() const { return TViagem; }

// A trip has no name of its own, so its code serves as both key and name.
TTextosCadastro TfrmViagens::Textos() const {
  return {.Acao = "Cad_Viagens",
          .CampoChave = "CD_VIAGEM",
          .CampoNome = "CD_VIAGEM",
          .Layout = "LIS_VIAGEM",
          .Relatorio = "lista",
          .Titulo = "Relação de Viagens",
          .Colunas = {{"CD_VIAGEM", "Código", 18},
                      {"DESTINO_PRINCIPAL", "Destino Principal", 80},
                      {"DT_SAIDA", "Saída", 22},
                      {"VEICULO", "Veículo", 40},
                      {"MOTORISTA", "Motorista", 40}}};
}

// Turns the filter edits into the search command and throws EAbort when they can't be used. Any
// caller of the search has to expect that: Salvar catches it, since its trip is already stored by
// then.
TComandoCadastro TfrmViagens::MontaPesquisa() {
  TFiltroViagens f{.Codigo = edCodigo.Text(),
                   .Destino = edDestino.Text(),
                   .Veiculo = edVeiculo.Text(),
                   .Motorista = edMotorista.Text(),
                   .Paciente = edPaciente.Text(),
                   .De = edDataIni.Date(),
                   .Ate = edDataFim.Date(),
                   .SoUnidade = chUnidade.Checked(),
                   .Unidade = UnidadeAtualSessao(),
                   .Ordem = 3};
  int64_t usuario = 0, ordem = 3;
  // A user code that is not a number leaves 0, and the preferences are then loaded for user 0.
  TryStrToInt64(Trim(uMM().US_CODIGO), usuario);
  dm().CarregaPreferencias(static_cast<int>(usuario), "VIAGENS");
  // The user's stored order replaces the 3 set above; text that is not a number keeps it.
  if (TryStrToInt64(Trim(dm().GetPreferencia("ORDEM_GRID", "3")), ordem)) f.Ordem = static_cast<int>(ordem);
  dm().FechaPreferencias();
  TComandoCadastro q;
  std::string erro;
  if (!PesquisaViagens(f, q, erro)) {
    // The kind of message is chosen by comparing the text itself, so the wording here must stay
    // equal to the one PesquisaViagens returns.
    Mensagem(erro, erro == "Data inválida!" ? 1 : 2);
    edDataIni.SetFocus();
    throw EAbort();
  }
  return q;
}

std::string TfrmViagens::PerguntaExclusao() { return "Deseja excluir a viagem nº " + Valor("CD_VIAGEM") + "?"; }

// The period starts on the first day of the current month and ends today: on the 17th it runs from
// the 1st to the 17th. The detail pages stay hidden until a trip is opened for change.
void TfrmViagens::AoMostrar() {
  const TDateTime hoje = DateOf(Now());
  const DateParts dia = DecodeDate(hoje);
  edDataIni.SetDate(EncodeDate(dia.year, dia.month, 1));
  edDataFim.SetDate(hoje);
  Viagem = 0;
  MostraPaginasDetalhe(false);
  pgcViagem.SetActivePage(&tsDetalhes);
  CarregaPreferenciasViagem();
}

// The billing defaults into their edits and the passengers' destination columns.
void TfrmViagens::CarregaPreferenciasViagem() {
  Tdm& d = dm();
  d.CarregaPreferencias(UsuarioAtualSessao(), "VIAGENS");
  for (const TPreferenciaFatura& p : kPreferenciasFatura) (this->*p.edit).SetText(d.GetPreferencia(p.opcao, p.padrao));
  // The preference holds the position in cbN_DESTINOS, so "0" is "Sim". In that case the free text
  // column takes the place of the code and description columns; the three are never shown
  // together.
  const bool varios = Trim(d.GetPreferencia("N_DESTINOS", "1")) == "0";
  d.FechaPreferencias();
  dbgPassageiros.Columns(5).Visible = !varios;
  dbgPassageiros.Columns(6).Visible = !varios;
  dbgPassageiros.Columns(7).Visible = varios;
}

// With Tag 10 the screen goes straight into a new trip. Otherwise it searches with the current
// filters and opens the list's current trip for change, provided there is one.
void TfrmViagens::AbreSomenteInclusao() {
  if (Tag == 10) {
    btnIncluirClick();
    return;
  }
  btnPesquisaClick();
  if (cdsLista.Active() && !cdsLista.IsEmpty()) btnAlterarClick();
}

// Hiding the pages also locks the three grids, but showing them does not unlock anything:
// AposAlterar does that itself afterwards.
void TfrmViagens::MostraPaginasDetalhe(bool Mostra) {
  if (!Mostra) {
    dbgPassageiros.SetReadOnly(true);
    dbgLancamentos.SetReadOnly(true);
    dbgFatura.SetReadOnly(true);
  }
  tsPassageiros.SetTabVisible(Mostra);
  tsLancamentos.SetTabVisible(Mostra);
  tsFaturamento.SetTabVisible(Mostra);
}

// Reopens everything that hangs on one trip. The callers pass -1 when there is no current trip,
// and the detail datasets are still opened then, so that the code after it finds its fields.
void TfrmViagens::AbreDetalhes(int CdViagem) {
  // First, because opening the passengers calculates their rows, and OnCalcFields takes the
  // companions' texts from the map that is filled here.
  LeTextosAcompanhantes(CdViagem);
  cdsViaPas.Close();
  cdsViaPas.SetCommandText(TViagem_passageiros.Get_SQL(4));
  cdsViaPas.Params.ParamByName("CD_VIAGEM").SetAsInteger(CdViagem);
  cdsViaPas.Open();
  // The fields are set up by BeforeOpen, so the format can only be given once the dataset is open.
  cdsViaPas.FieldByName("HR_CONSULTA").Props.DisplayFormat = "hh:nn";
  cdsViaLan.Close();
  cdsViaLan.SetCommandText(TViagem_lanctos.Get_SQL(3));
  cdsViaLan.Params.ParamByName("CD_VIAGEM").SetAsInteger(CdViagem);
  cdsViaLan.Open();
  // The numbering of new entries goes on from the highest item stored for this trip.
  item_ = MaiorItemLancamento(cdsViaLan);
  CarregaFaturamento(CdViagem);
  AtualizaOcupacao();
  AtualizaTotais();
}

// The trip's stored production rows, in the production dataset and in the grid.
void TfrmViagens::CarregaFaturamento(int CdViagem) {
  // The same query fills both. The user works on cdsFatura, while cdsProd holds the stored rows
  // for Exclui to delete; PreparaProducao later rebuilds it from the grid.
  AbreConsulta(dmVel().cdsProd, TProducao.Get_SQL(4), {{"CD_VIAGEM", Variant(CdViagem)}});
  AbreConsulta(cdsFatura, TProducao.Get_SQL(4), {{"CD_VIAGEM", Variant(CdViagem)}});
}

// Read before the rows they describe are calculated (on opening, or on the change of
// the row they belong to).
void TfrmViagens::LeTextosAcompanhantes() {
  // Without a current trip 0 is passed, which skips the query and leaves just the texts of the
  // boarded companions.
  TClientDataSet& v = Cadastro();
  LeTextosAcompanhantes(v.Active() && !v.IsEmpty() ? v.FieldByName("CD_VIAGEM").AsInteger() : 0);
}

void TfrmViagens::LeTextosAcompanhantes(int viagem) {
  textos_.clear();
  // Joins with " - " from the second part on: "A" and then "B" gives "A - B". Nothing is put
  // before the first part.
  auto junta = [](std::string& texto, const std::string& parte) { texto += (texto.empty() ? "" : " - ") + parte; };
  if (viagem >= 1) {
    try {
      TClientDataSet& a = LeConsulta(TViagem_acompanhantes.Get_SQL(5), {{"CD_VIAGEM", Variant(viagem)}});
      for (a.First(); !a.Eof(); a.Next()) {
        const int m = a.FieldByName("NMATRICULA").AsInteger();
        // A passenger with boarded companions does not show the stored ones, because
        // PreparaAcompanhantes will replace them on the save. Showing both would list people who
        // are about to be removed.
        if (embarcados_.count(m)) continue;
        TTextosAcompanhantes& t = textos_[m];
        const std::string nome = Trim(a.FieldByName("NOME_EXIBIDO").AsString());
        const std::string fone = Trim(a.FieldByName("CELULAR").AsString());
        junta(t.Nomes, nome);
        junta(t.Fones, fone);
        junta(t.NomesEFones, nome + " (" + fone + ")");
      }
      a.Close();
    } catch (const std::exception& e) {
      // Without them the texts stay empty.
      LogServidor(std::string("Acompanhantes da viagem: ") + e.what());
      textos_.clear();
    }
  }
  // These have no phone to show, so the combined text carries empty brackets after the name.
  for (const auto& [m, lista] : embarcados_) {
    TTextosAcompanhantes& t = textos_[m];
    for (const TAcompanhanteEmbarcado& e : lista) {
      junta(t.Nomes, e.Nome);
      junta(t.Fones, "");
      junta(t.NomesEFones, e.Nome + " ()");
    }
  }
}

// Keeps passengers, entries and billing on the trip the list is standing on.
void TfrmViagens::AposRolar() {
  TClientDataSet& v = Cadastro();
  AbreDetalhes(v.Active() && !v.IsEmpty() ? v.FieldByName("CD_VIAGEM").AsInteger() : -1);
}

void TfrmViagens::AtualizaOcupacao() {
  // The count is kept in ocupacao_ as well as shown, because OnCalcFields gives it to each row as
  // TOT_GERAL.
  ocupacao_ = cdsViaPas.Active() ? OcupacaoViagem(cdsViaPas) : 0;
  lblOcupacao.SetCaption(std::to_string(ocupacao_));
  pnDetalhePas.SetVisible(cdsViaPas.Active() && !cdsViaPas.IsEmpty());
}

void TfrmViagens::AtualizaTotais() {
  // With the entries closed, a default set of totals is shown in place of those of the trip seen
  // before.
  const TTotaisLancamentos t = cdsViaLan.Active() ? TotaisLancamentos(cdsViaLan) : TTotaisLancamentos{};
  lblTotalCredito.SetCaption("Total Crédito: " + Moeda(t.Credito));
  lblTotalDebito.SetCaption("Total Débito: " + Moeda(t.Debito));
  lblSaldo.SetCaption("Saldo: " + Moeda(t.Saldo()));
}

// Runs with the trip already in insert state, since it may write to its fields. It clears what an
// earlier trip left behind: boarded companions, detail rows and replication dates.
void TfrmViagens::AposInserir() {
  TClientDataSet& v = Cadastro();
  TIPO = 'I';
  embarcados_.clear();
  cdsViaPas.Close();
  AbreDetalhes(-1);
  lblOcupacao.SetCaption("0");
  edReplicar.SetText("");
  // Dates for copies can be given only on the normal screen. With Tag 10 a single trip is
  // expected.
  const bool replica = Tag != 10;
  edReplicar.SetVisible(replica);
  btnReplicar.SetVisible(replica);
  lblReplicar.SetVisible(replica);
  if (Tag == 10) {
    // The caller sets these members before opening the screen. A zero date or time and an empty
    // text count as not given and leave the field as it is.
    if (Data != 0) v.FieldByName("DT_SAIDA").SetValue(Variant::FromDate(DateOf(Data)));
    if (Hora != 0) v.FieldByName("HR_SAIDA").SetValue(Variant::FromTime(TimeOf(Hora)));
    if (!Destino.empty()) v.FieldByName("DESTINO_PRINCIPAL").SetAsString(Destino);
    if (!Veiculo.empty()) v.FieldByName("CD_VEICULO").SetAsString(Veiculo);
    if (!Motorista.empty()) v.FieldByName("CD_MOTORISTA").SetAsString(Motorista);
  }
  // A new trip's passengers and entries can't be typed yet: Salvar writes those datasets only for
  // TIPO 'A'. It offers to go on with them once the trip is stored.
  MostraPaginasDetalhe(false);
  pgcViagem.SetActivePage(&tsDetalhes);
}

bool TfrmViagens::PodeAlterar() { return true; }

// Expects the trip to be in edit state already, as a trip without a unit is given the session's
// one right here. Salvar therefore calls v.Edit() before it.
void TfrmViagens::AposAlterar() {
  btnComprovante.SetEnabled(true);  // receipts of a trip being changed too
  TClientDataSet& v = Cadastro();
  if (v.FieldByName("CD_UNIDADE").IsNull()) v.FieldByName("CD_UNIDADE").SetAsInteger(UnidadeAtualSessao());
  // From here on Salvar also writes the passengers, companions, entries and production rows.
  TIPO = 'A';
  edReplicar.SetText("");
  for (TControl* c : std::initializer_list<TControl*>{&edReplicar, &btnReplicar, &lblReplicar}) c->SetVisible(false);
  MostraPaginasDetalhe(true);
  pgcViagem.SetActivePage(&tsDetalhes);
  // Unlocked only now, with a trip open for change; the buttons and keys of the billing page take
  // the grid's read-only state as their own permission.
  dbgPassageiros.SetReadOnly(false);
  dbgLancamentos.SetReadOnly(false);
  dbgFatura.SetReadOnly(false);
  // Companions boarded during an earlier change must not be written to this trip.
  embarcados_.clear();
  dbgPassageiros.Refresh();
  dbgLancamentos.Refresh();
}

// Follows the right to include: a duplicate is a new trip.
void TfrmViagens::btnDuplicarClick() {
  if (!cdsLista.Active() || cdsLista.IsEmpty()) {
    Mensagem("Selecione primeiramente uma viagem!", 1);
    return;
  }
  if (!dm().VerificaPermissaoBotao("Cad_Viagens", UsuarioAtualSessao(), "INC")) {
    Mensagem("Você não tem permissão para incluir registros neste cadastro!", 2);
    return;
  }
  try {
    // The values are taken out of the list before the trip dataset is reopened. Only time,
    // destination, vehicle and driver are copied; the departure date is left for the user, which
    // is why the focus ends on it.
    const Variant hora = cdsLista.FieldByName("HR_SAIDA").Value();
    const std::string destino = cdsLista.FieldByName("DESTINO_PRINCIPAL").AsString();
    const std::string veiculo = cdsLista.FieldByName("CD_VEICULO").AsString();
    const std::string motorista = cdsLista.FieldByName("CD_MOTORISTA").AsString();
    TClientDataSet& v = Cadastro();
    v.Close();
    v.SetCommandText(TViagem.Get_SQL(1));
    v.Open();
    v.Append();
    v.FieldByName("HR_SAIDA").SetValue(hora);
    v.FieldByName("DESTINO_PRINCIPAL").SetAsString(destino);
    if (!veiculo.empty()) v.FieldByName("CD_VEICULO").SetAsString(veiculo);
    if (!motorista.empty()) v.FieldByName("CD_MOTORISTA").SetAsString(motorista);
    ModoEdicao(*this);
    pnNavegar.SetVisible(false);
    pgcPrincipal.SetActivePage(&tsCadastro);
    // Comes after Append because it sets TIPO to 'I' and works on the new row. The duplicate is
    // then saved like any other new trip.
    AposInserir();
    dbeDT_SAIDA.SetFocus();
  } catch (const EAbort&) {
    // EAbort is a silent stop whose message has already been given, so it passes on without a
    // second one.
    throw;
  } catch (const std::exception& e) {
    LogServidor(std::string("Duplicar: ") + e.what());
    Mensagem("Impossível incluir registros!", 1);
  }
}

// Stops at the first problem, so the order of the checks is the order in which the user hears of
// them. Salvar goes no further when it returns false.
bool TfrmViagens::VerificaViagem() {
  TClientDataSet& v = Cadastro();
  auto vazio = [&v](const char* campo) { return Trim(v.FieldByName(campo).AsString()).empty(); };
  if (vazio("DT_SAIDA")) return Falha("A data de saída da viagem é obrigatória!", &dbeDT_SAIDA);
  if (vazio("HR_SAIDA")) return Falha("O horário de saída da viagem é obrigatório!", &dbeHR_SAIDA);
  if (vazio("DESTINO_PRINCIPAL")) return Falha("O destino principal da viagem é obrigatório!", &dbeDESTINO_PRINCIPAL);
  if (vazio("CD_VEICULO")) return Falha("O veículo é obrigatório!", &dbeCD_VEICULO);
  if (vazio("CD_MOTORISTA")) return Falha("O motorista é obrigatório!", &dbeCD_MOTORISTA);
  // The passengers' AfterPost checks the seats only when a passenger is posted. A smaller vehicle
  // chosen afterwards is caught here: 12 people and a change to 10 seats is refused.
  const int lotacao = v.FieldByName("LOTACAO").AsInteger();
  const int n = cdsViaPas.Active() ? OcupacaoViagem(cdsViaPas) : 0;
  if (lotacao > 0 && n > lotacao)
    return Falha("O veículo escolhido tem capacidade para " + std::to_string(lotacao) +
                     " pessoas, porém foram selecionadas " + std::to_string(n) + "! Verifique",
                 &dbgPassageiros);
  if (cdsViaPas.Active() && PassageiroDuplicado(cdsViaPas)) {
    Mensagem("Existe paciente duplicado na lista de passageiros. Verifique!", 1);
    return false;
  }
  // Walking the entries moves the cursor, so it is done only when none of them is being edited;
  // Salvar has posted an open one just before. On a problem the cursor stays on the entry
  // concerned, where the user can complete it.
  if (cdsViaLan.Active() && cdsViaLan.State() == dsBrowse) {
    for (cdsViaLan.First(); !cdsViaLan.Eof(); cdsViaLan.Next()) {
      if (const std::string falta = FaltaNoLancamento(cdsViaLan, false); !falta.empty()) {
        pgcViagem.SetActivePage(&tsLancamentos);
        return Falha(falta, &dbgLancamentos);
      }
    }
  }
  return true;
}

// Posts what is open, checks, prepares the dependent rows and writes all of it with a single
// GravaDados call. Until that call returns 0 nothing is treated as saved.
void TfrmViagens::Salvar() {
  TClientDataSet& v = Cadastro();
  // These two posts stand outside the try on purpose of their order: a row refused by its own
  // checks leaves the method before anything has been prepared.
  if (cdsViaPas.Active() && cdsViaPas.State() == dsEdit) cdsViaPas.Post();
  Posta(cdsViaLan);
  if (!VerificaViagem()) return;
  std::vector<TDataReplicada> datas;
  // Copies are made only along with a new trip. The text is turned into dates here, with the
  // trip's own departure date and time passed along.
  if (TIPO == 'I' && !Trim(edReplicar.Text()).empty())
    datas = DatasReplicacaoViagem(edReplicar.Text(), v.FieldByName("DT_SAIDA").AsDateTime(),
                                  v.FieldByName("HR_SAIDA").AsDateTime());
  // Starts as a failure, so only a GravaDados that returns 0 counts as success.
  int erros = 1;
  // Takes back what was prepared: the copies, the rewritten companions and the pending production
  // rows. A trip that is posted but not stored goes back to edit, so the user can correct it and
  // save again.
  auto descarta = [&] {
    cdsReplicas.Close();
    cdsViaAco.Close();
    if (TClientDataSet& prod = dmVel().cdsProd; prod.Active()) {
      if (EmEdicao(prod)) prod.Cancel();
      prod.CancelUpdates();
    }
    if (v.Active() && v.State() == dsBrowse && v.ChangeCount() > 0) v.Edit();
  };
  try {
    // The billing and the boarded companions are rewritten with the trip.
    cdsViaAco.Close();
    // Both are prepared before the trip is posted. If a production row is refused, the trip is
    // still in edit with all that was typed.
    if (TIPO == 'A') {
      PreparaProducao();
      PreparaAcompanhantes();
    }
    Posta(v);
    cdsReplicas.Close();
    if (!datas.empty()) {
      // The copies share one group; the source trip keeps none.
      const int grupo = GeraID("VIAGEM_GRUPO");
      cdsReplicas.SetCommandText(TViagem.Get_SQL(1));
      cdsReplicas.Open();
      for (const TDataReplicada& d : datas) {
        // A copy gets only the trip's own data. Passengers, entries and billing are not copied,
        // since a new trip has none yet.
        cdsReplicas.Append();
        cdsReplicas.FieldByName("CD_VIAGEM").SetAsInteger(0);
        cdsReplicas.FieldByName("CD_AGRUP").SetAsInteger(grupo);
        cdsReplicas.FieldByName("CD_UNIDADE").SetValue(v.FieldByName("CD_UNIDADE").Value());
        cdsReplicas.FieldByName("CD_USUARIO").SetValue(v.FieldByName("CD_USUARIO").Value());
        cdsReplicas.FieldByName("DT_CADASTRO").SetValue(Variant::FromDate(DateOf(Now())));
        cdsReplicas.FieldByName("DT_SAIDA").SetValue(Variant::FromDate(DateOf(d.Data)));
        // A date without its own time takes the source trip's: with a departure at 07:30 the copy
        // leaves at 07:30 too.
        cdsReplicas.FieldByName("HR_SAIDA")
            .SetValue(d.Hora ? Variant::FromTime(TimeOf(*d.Hora)) : v.FieldByName("HR_SAIDA").Value());
        for (const char* campo : {"DESTINO_PRINCIPAL", "CD_VEICULO", "CD_MOTORISTA", "OBSERVACAO"})
          cdsReplicas.FieldByName(campo).SetValue(v.FieldByName(campo).Value());
        cdsReplicas.Post();
      }
    }
    // The trip, its copies, passengers and entries in one transaction.
    std::vector<TClientDataSet*> gravar{&v};
    if (cdsReplicas.Active()) gravar.push_back(&cdsReplicas);
    if (TIPO == 'A') {
      if (cdsViaPas.Active()) gravar.push_back(&cdsViaPas);
      if (cdsViaAco.Active()) gravar.push_back(&cdsViaAco);
      if (cdsViaLan.Active()) gravar.push_back(&cdsViaLan);
      if (dmVel().cdsProd.Active()) gravar.push_back(&dmVel().cdsProd);
    }
    erros = GravaDados(gravar);
  } catch (const EAbort&) {
    // A production row the checks refused: nothing is kept of this save.
    descarta();
    throw;
  } catch (const std::exception& e) {
    descarta();
    // An error that mentions authentication, in upper or lower case, is passed up as "Autenticar"
    // instead of being shown here as a failed save.
    if (UpperCase(e.what()).find("AUTENTICAR") != std::string::npos) throw Exception("Autenticar");
    Mensagem(e.what(), 1);
    erros = 1;
  }
  cdsReplicas.Close();
  if (erros != 0) {
    // Nothing was written: the trip stays as typed for a retry.
    if (v.Active() && v.State() == dsBrowse && !v.IsEmpty()) v.Edit();
    return;
  }
  edReplicar.SetText("");
  // The boarded companions are stored by now. Left in the map, they would be written again by the
  // next save.
  cdsViaAco.Close();
  embarcados_.clear();
  // Read again after the save, because a new trip's code is needed below to open its details and
  // to find it in the list.
  Viagem = v.FieldByName("CD_VIAGEM").AsInteger();
  // A new trip can go on at once to its passengers and entries. The answer yes turns the screen
  // from including to changing: details opened by the new code, trip in edit, then AposAlterar. If
  // that fails, the trip itself remains stored.
  if (TIPO == 'I' && Tag != 10 &&
      MensagemConfirmacao("Deseja informar os passageiros e/ou os lançamentos da viagem agora?", mtConfirmation, mbYesNo) ==
          mrYes) {
    try {
      AbreDetalhes(Viagem);
      v.Edit();
      AposAlterar();
    } catch (const std::exception& e) {
      LogServidor(std::string("Alterar: ") + e.what());
      Mensagem("Impossivel alterar registro!", 0);
    }
    return;
  }
  ModoConsulta(*this);
  MostraPaginasDetalhe(false);
  // Opened for a single trip, the screen closes with mrOk, the sign for its caller that the trip
  // was stored.
  if (Tag == 10) {
    Mensagem("Registro salvo com sucesso!", 2);
    Fecha(mrOk);
    return;
  }
  // With nothing listed, the trip's code becomes the filter for the search that follows.
  if (!cdsLista.Active() || cdsLista.IsEmpty()) edCodigo.SetText(std::to_string(Viagem));
  Mensagem("Registro salvo com sucesso!", 2);
  try {
    // A filter that can't be used stops the search with EAbort. It is swallowed because the trip
    // is already saved and only the refresh of the list is lost.
    btnPesquisaClick();
  } catch (const EAbort&) {
  }
  if (cdsLista.Active()) cdsLista.Locate("CD_VIAGEM", Variant(Viagem));
}

// The user is asked only when Tag is 0. For passengers and entries the row being typed is
// cancelled first and then the rows already posted but not saved are taken back, since
// CancelUpdates is what reaches those.
void TfrmViagens::Cancelar() {
  if (Tag == 0 && MensagemConfirmacao("Deseja realmente cancelar as alterações?", mtConfirmation, mbYesNo) != mrYes) return;
  for (TClientDataSet* ds : {&cdsViaPas, &cdsViaLan}) {
    if (EmEdicao(*ds)) ds->Cancel();
    if (ds->Active()) ds->CancelUpdates();
  }
  embarcados_.clear();
  MostraPaginasDetalhe(false);
  pgcViagem.SetActivePage(&tsDetalhes);
  // The trip is cancelled here and the screen closes with mrCancel, without the return to the list
  // that the normal path makes.
  if (Tag == 10) {
    if (EmEdicao(Cadastro())) Cadastro().Cancel();
    Fecha(mrCancel);
    return;
  }
  btnCancelarClick();
}

// The production rows (through their provider, with their audit rows), passengers
// and entries go with the trip in one save; its companions and the bookings that
// point at it follow by the trip provider's delete rule.
bool TfrmViagens::Exclui(std::vector<TClientDataSet*>& Gravar) {
  TClientDataSet& v = Cadastro();
  // The rows must be loaded for this very trip before they can be deleted. The loops empty the
  // datasets only in memory; the caller's save of Gravar is what removes the rows from the
  // database.
  AbreDetalhes(v.FieldByName("CD_VIAGEM").AsInteger());
  TClientDataSet& prod = dmVel().cdsProd;
  while (!prod.IsEmpty()) prod.Delete();
  while (!cdsViaPas.IsEmpty()) cdsViaPas.Delete();
  while (!cdsViaLan.IsEmpty()) cdsViaLan.Delete();
  v.Delete();
  // Dependent rows come before the trip, so that it is the last to go.
  Gravar = {&prod, &cdsViaPas, &cdsViaLan, &v};
  return true;
}

void TfrmViagens::sbPas_IncluirClick() {
  TClientDataSet& v = Cadastro();
  if (!cdsViaPas.Active()) return;
  const int lotacao = v.FieldByName("LOTACAO").AsInteger();
  // One more person needs a free place, so a full vehicle is refused even before the search opens:
  // with 15 seats and 15 taken there is no room. The post at the end checks again with the new row
  // counted.
  if (lotacao > 0 && OcupacaoViagem(cdsViaPas) >= lotacao) {
    Mensagem("Não existe mais vaga nesse veículo!", 0);
    return;
  }
  TResultadoTela r = AbreTela({"", "frmPesq_Paciente", 0}, "Pesquisa de Pacientes");
  if (r.ModalResult != mrOk || r.Valor("NMATRICULA").IsNull()) return;
  // An open row is posted before the new one starts; if its checks refuse it, no passenger is
  // added.
  Posta(cdsViaPas);
  cdsViaPas.Append();
  cdsViaPas.FieldByName("CD_VIAGEM").SetValue(v.FieldByName("CD_VIAGEM").Value());
  cdsViaPas.FieldByName("NMATRICULA").SetValue(r.Valor("NMATRICULA"));
  cdsViaPas.FieldByName("FLG_FLUTUANTE").SetValue(r.Valor("FLG_FLUTUANTE"));
  cdsViaPas.FieldByName("PACIENTE").SetAsString(r.Valor("NOME").AsString());
  // Counters start at 0 instead of null, as they are summed and compared later.
  for (const char* campo : {"QTD_ACOM", "QTD_ACOM_0F", "QTD_PAC", "QTD_PAC_0F", "QTD_FALTOU"})
    cdsViaPas.FieldByName(campo).SetAsInteger(0);
  // The age is counted at the departure date, not today. Without a birth date or a departure date
  // it stays empty.
  if (const Variant nasc = r.Valor("DATANASCIMENTO"); !nasc.IsNull() && !v.FieldByName("DT_SAIDA").IsNull())
    cdsViaPas.FieldByName("IDADE").SetAsInteger(IdadeViagem(nasc.AsDateTime(), v.FieldByName("DT_SAIDA").AsDateTime()));
  // Both ways is the default. Unticking both later marks the passenger absent.
  cdsViaPas.FieldByName("FLG_IDA").SetAsString("S");
  cdsViaPas.FieldByName("FLG_VOLTA").SetAsString("S");
  const std::string celular = Trim(r.Valor("CELULAR").AsString());
  // The mobile number is preferred, and the other phone is used only when there is none.
  cdsViaPas.FieldByName("FONE").SetAsString(celular.empty() ? Trim(r.Valor("FONE").AsString()) : celular);
  int64_t usuario = 0;
  if (TryStrToInt64(Trim(uMM().US_CODIGO), usuario) && usuario > 0) {
    cdsViaPas.FieldByName("CD_USUARIO").SetAsInteger(static_cast<int>(usuario));
    cdsViaPas.FieldByName("USUARIO").SetAsString(uMM().US_NOME);
  }
  // This post runs the seats check in AfterPost; if the vehicle would be overfull, the new row is
  // deleted again and EAbort leaves the method.
  cdsViaPas.Post();
  dbgPassageiros.Refresh();
}

void TfrmViagens::sbPas_DestinoClick() {
  if (!cdsViaPas.Active() || cdsViaPas.IsEmpty()) return;
  if (cdsViaPas.FieldByName("CD_AGENDATRANSP").AsInteger() > 0) {
    Mensagem("Essa lançamento veio da agenda de transportes e não pode ser alterado!", 2);
    return;
  }
  // The choice goes into a temporary edit and not into the row, so leaving the search without
  // choosing changes nothing.
  TEdit escolha(this, "edEscolhaDestino");
  PesquisaEdit("Destinos", "TELEFONES_UTEIS", "CONT", "LUGAR", escolha);
  if (Trim(escolha.Text()).empty()) return;
  if (cdsViaPas.State() == dsBrowse) cdsViaPas.Edit();
  cdsViaPas.FieldByName("CONT").SetAsString(Trim(escolha.Text()));
  // Read after CONT is set, because the assignment runs the rule hooked to CONT in BeforeOpen.
  const std::string lugar = cdsViaPas.FieldByName("LUGAR").AsString();
  const std::string antes = Trim(cdsViaPas.FieldByName("DE_DESTINO").AsString());
  // Destinations add up in the text: "A" and then "B" gives "A, B". CONT keeps just the latest
  // choice.
  cdsViaPas.FieldByName("DE_DESTINO").SetAsString(antes.empty() ? lugar : antes + ", " + lugar);
  dbgPassageiros.Refresh();
}

void TfrmViagens::sbPas_ExcluirClick() {
  if (!cdsViaPas.Active() || cdsViaPas.IsEmpty()) return;
  // The companions boarded with the passenger go as well, so their texts and rows can't outlive
  // the passenger.
  embarcados_.erase(cdsViaPas.FieldByName("NMATRICULA").AsInteger());
  cdsViaPas.Delete();
  // Called by hand because the passengers have no AfterDelete handler, unlike the entries, whose
  // totals follow a deletion by themselves.
  AtualizaOcupacao();
  dbgPassageiros.Refresh();
}

void TfrmViagens::sbLan_IncluirClick() {
  if (!cdsViaLan.Active()) return;
  Posta(cdsViaLan);
  // OnNewRecord gives the entry its item number here, before the type is known.
  cdsViaLan.Append();
  PesquisaCampoNovo("Tipos de Lançamentos", "VIAGEM_TIPOS_LANCTOS", "CD_VIAGEM_TP_LANCTO", "DE_VIAGEM_TP_LANCTO",
                    cdsViaLan.FieldByName("CD_VIAGEM_TP_LANCTO"), "frmViagens_Tipos_Lanctos");
  // Without a type there is no entry. Cancelling gives the item number back through BeforeCancel,
  // so the next attempt gets the same one.
  if (Trim(cdsViaLan.FieldByName("CD_VIAGEM_TP_LANCTO").AsString()).empty()) {
    cdsViaLan.Cancel();
  } else {
    // Into the grid, where its value is typed; the save checks it again.
    novoLancamento_ = true;
    try {
      cdsViaLan.Post();
    } catch (...) {
      // The flag must fall on failure too, or later posts would be accepted without a value.
      novoLancamento_ = false;
      throw;
    }
    novoLancamento_ = false;
  }
  dbgLancamentos.Refresh();
}

void TfrmViagens::sbLan_TiposClick() {
  // A first entry that is still being inserted has a row to work on although the dataset may count
  // as empty, hence the extra test of the state.
  if (!cdsViaLan.Active() || (cdsViaLan.IsEmpty() && cdsViaLan.State() != dsInsert)) return;
  if (cdsViaLan.State() == dsBrowse) cdsViaLan.Edit();
  PesquisaCampoNovo("Tipos de Lançamentos", "VIAGEM_TIPOS_LANCTOS", "CD_VIAGEM_TP_LANCTO", "DE_VIAGEM_TP_LANCTO",
                    cdsViaLan.FieldByName("CD_VIAGEM_TP_LANCTO"), "frmViagens_Tipos_Lanctos");
  dbgLancamentos.Refresh();
}

void TfrmViagens::sbLan_FornecedoresClick() {
  if (!cdsViaLan.Active() || (cdsViaLan.IsEmpty() && cdsViaLan.State() != dsInsert)) return;
  if (cdsViaLan.State() == dsBrowse) cdsViaLan.Edit();
  PesquisaCampo("Fornecedores", "DESFOR", "CODIF", "NOME", cdsViaLan.FieldByName("ID_FORNECEDOR"));
  dbgLancamentos.Refresh();
}

void TfrmViagens::sbLan_ExcluirClick() {
  if (!TemLinhaAtual(cdsViaLan)) return;
  cdsViaLan.Delete();
  dbgLancamentos.Refresh();
}

void TfrmViagens::dbgPassageirosKeyDown(int& Key, TShiftState) {
  // Printing the receipt works without the trip being changed, so F8 comes before the test for
  // edit. The other keys alter data and need it.
  if (Key == kF8 && cdsViaPas.Active()) {
    Key = 0;
    ImprimeComprovantes(false);
    return;
  }
  if (!EmEdicao(Cadastro()) || !cdsViaPas.Active()) return;
  switch (Key) {
    case kF2: sbPas_AgendaClick(); break;
    case kF4: sbPas_DestinoClick(); break;
    case kF7:
      // Without named companions F7 is left to the grid and not consumed.
      if (!nomeAcomp_) return;
      sbPas_AcompanhantesClick();
      break;
    case vk::Insert: sbPas_IncluirClick(); break;
    case vk::Delete: sbPas_ExcluirClick(); break;
    // Down past the last row adds a passenger; Up leaves a row started on an empty list.
    case vk::Down:
      // Leaving the row posts it first. A new passenger is started only from the last row, where
      // row number and row count are equal, or from an empty list. The key is not cleared, so the
      // grid still moves by itself.
      Posta(cdsViaPas);
      if (cdsViaPas.State() == dsBrowse && (cdsViaPas.IsEmpty() || cdsViaPas.RecNo() == cdsViaPas.RecordCount()))
        sbPas_IncluirClick();
      return;
    case vk::Up:
      // With no stored rows, the open one can only be the row just started, so it is dropped
      // instead of being posted.
      if (cdsViaPas.RecordCount() > 0) Posta(cdsViaPas);
      else if (EmEdicao(cdsViaPas)) cdsViaPas.Cancel();
      return;
    default: return;
  }
  // Zero marks the key as used up, so the grid does not act on it a second time.
  Key = 0;
}

void TfrmViagens::dbgLancamentosKeyDown(int& Key, TShiftState) {
  if (!EmEdicao(Cadastro()) || !cdsViaLan.Active()) return;
  switch (Key) {
    case kF2: sbLan_TiposClick(); break;
    case kF4: sbLan_FornecedoresClick(); break;
    case vk::Insert: sbLan_IncluirClick(); break;
    case vk::Delete:
      if (TemLinhaAtual(cdsViaLan)) sbLan_ExcluirClick();
      break;
    case vk::Up: Posta(cdsViaLan); return;
    case vk::Down:
      // The same walk as among the passengers, but past the last row an empty entry is opened
      // right in the grid; leaving it without a type is refused by BeforePost.
      Posta(cdsViaLan);
      if (cdsViaLan.State() == dsBrowse && (cdsViaLan.IsEmpty() || cdsViaLan.RecNo() == cdsViaLan.RecordCount()))
        cdsViaLan.Append();
      return;
    default: return;
  }
  Key = 0;
}

void TfrmViagens::dbeDESTINOKeyDown(int& Key, TShiftState) {
  TClientDataSet& v = Cadastro();
  if (!EmEdicao(v)) return;
  // F2 looks among the entities and F7 among the municipalities. In both cases the name, not the
  // code, is written to the destination, which is free text.
  if (Key == kF2)
    PesquisaCampoRetorno("Entidades", "TELEFONES_UTEIS", "CONT", "LUGAR", "LUGAR", v.FieldByName("DESTINO_PRINCIPAL"));
  else if (Key == kF7)
    PesquisaCampoRetorno("Municípios", "CADMUN", "CD_MUNICIPIO", "MUNICIPIO", "MUNICIPIO",
                         v.FieldByName("DESTINO_PRINCIPAL"));
  else return;
  Key = 0;
}

void TfrmViagens::btnReplicarClick() {
  TClientDataSet& v = Cadastro();
  TPedidoTela p{"", "frmGera_Datas", 0};
  // The departure date is sent as the start of the period and the end is asked to be cleared.
  p.Com("DT_INICIO", Variant(v.FieldByName("DT_SAIDA").AsString())).Com("LIMPA_FIM", Variant(true));
  TResultadoTela r = AbreTela(p);
  // Only an answer with TAG 0 and some dates replaces the text. It is not split into dates until
  // Salvar does so, which means that the user can still edit it by hand.
  if (r.Valor("TAG").AsInt() == 0 && !r.Valor("DATAS").IsNull()) edReplicar.SetText(r.Valor("DATAS").AsString());
}

void TfrmViagens::btnVeiculoClick() {
  TClientDataSet& v = Cadastro();
  // The code can only be written while the trip is being edited, so the search isn't even opened
  // otherwise.
  if (!EmEdicao(v)) return;
  dbeCD_VEICULO.SetFocus();
  TResultadoTela r = AbreTela({"", "frmPesq_Veiculo", 0});
  if (r.ModalResult == mrOk) v.FieldByName("CD_VEICULO").SetAsString(r.Valor("CD_VEICULO").AsString());
}

void TfrmViagens::btnMotoristaClick() {
  TClientDataSet& v = Cadastro();
  if (!EmEdicao(v)) return;
  PesquisaCampoFiltroNovo("Motoristas", "CADFUNC", "CD_FUNC", "NOME", "(FLG_ATIVO<>'N')", v.FieldByName("CD_MOTORISTA"),
                          "frmMotoristas");
}

// The trip report of the list's current trip (the screen's trip, passengers and
// entries follow the list), passengers in the order of the parameters page.
void TfrmViagens::btnRelatorioClick() {
  if (!cdsLista.Active() || cdsLista.IsEmpty()) {
    Mensagem("Impossível gerar relatório!", 0);
    return;
  }
  try {
    // Reopens the details for the list's current trip, so that passengers and entries in the
    // report belong to the same trip as its heading.
    AposRolar();
    TClientDataSet& v = Cadastro();
    // Thrown to reach the handler below, which logs the cause and shows the user the usual
    // message.
    if (!v.Active() || v.IsEmpty()) throw Exception("sem viagem");
    int64_t usuario = 0, ordem = 2;
    TryStrToInt64(Trim(uMM().US_CODIGO), usuario);
    dm().CarregaPreferencias(static_cast<int>(usuario), "VIAGENS");
    // The number is used as an index into the six orders, so text, negatives and anything above 5
    // fall back to 2, the patient's name.
    if (!TryStrToInt64(Trim(dm().GetPreferencia("ORDEM_PASSAGEIROS", "2")), ordem) || ordem < 0 || ordem > 5) ordem = 2;
    dm().FechaPreferencias();
    cdsViaPas.SetIndexFieldNames(kOrdensPassageiros[ordem]);
    // Returns the passengers to the order by name when the block is left, also when printing
    // throws. Otherwise the grid would keep the report's order.
    struct Volta {
      TClientDataSet& p;
      ~Volta() { p.SetIndexFieldNames("PACIENTE"); }
    } volta{cdsViaPas};
    if (!CarregaLayoutPadrao(repViagem, "VIAGEM")) repViagem.CarregaTemplateOriginal();
    ImprimeRelatorio("viagem", repViagem);
  } catch (const EAbort&) {
    throw;
  } catch (const std::exception& e) {
    LogServidor("Relatório de viagem: " + std::string(e.what()));
    Mensagem("Impossível gerar relatório!", 0);
  }
}

// One receipt per passenger: the passengers narrowed to the one's name, its patient
// record at the current unit and its companions; the list returns to where it was.
void TfrmViagens::ImprimeComprovantes(bool Todos) {
  if (!cdsViaPas.Active() || cdsViaPas.IsEmpty()) return;
  // A passenger still being typed is posted first, so the receipt shows what is on the screen.
  Posta(cdsViaPas);
  if (!CarregaLayoutPadrao(repComprovante, "COMP_VIAGEM")) repComprovante.CarregaTemplateOriginal();
  // The work below moves the cursor, so the place is marked here and taken up again both at the
  // normal end and after an error.
  const TBookmark marca = cdsViaPas.GetBookmark();
  auto um = [&] {
    // Copied before the filter is switched on, since filtering may move the dataset to another
    // row.
    const std::string nome = cdsViaPas.FieldByName("PACIENTE").AsString();
    const Variant matricula = cdsViaPas.FieldByName("NMATRICULA").Value();
    const Variant viagem = cdsViaPas.FieldByName("CD_VIAGEM").Value();
    CopiaConsulta(cdsPaciente, TCadsocial.Get_SQL(17),
                  {{"NMATRICULA", matricula}, {"CD_UNIDADE_PRONTUARIO", Variant(UnidadeAtualSessao())}});
    CopiaConsulta(cdsAcompanhantes, TViagem_acompanhantes.Get_SQL(3), {{"CD_VIAGEM", viagem}, {"NMATRICULA", matricula}});
    cdsViaPas.OnFilterRecord = [nome](TClientDataSet& d, bool& aceita) {
      aceita = d.FieldByName("PACIENTE").AsString() == nome;
    };
    cdsViaPas.SetFiltered(true);
    // Removes the filter after each receipt, even a failed one. The next passenger and the marked
    // row can only be reached again with all rows visible.
    struct Volta {
      TClientDataSet& p;
      ~Volta() {
        p.SetFiltered(false);
        p.OnFilterRecord = nullptr;
      }
    } volta{cdsViaPas};
    ImprimeRelatorio(Todos ? "comprovante_todos" : "comprovante_selecionado", repComprovante);
  };
  try {
    if (Todos) {
      // The rows are collected before any printing, because each receipt switches a filter on and
      // off and a running First/Next loop would lose its place.
      std::vector<TBookmark> linhas;
      for (cdsViaPas.First(); !cdsViaPas.Eof(); cdsViaPas.Next()) linhas.push_back(cdsViaPas.GetBookmark());
      for (const TBookmark& b : linhas) {
        cdsViaPas.GotoBookmark(b);
        um();
      }
    } else {
      um();
    }
  } catch (...) {
    cdsPaciente.Close();
    cdsAcompanhantes.Close();
    cdsViaPas.GotoBookmark(marca);
    throw;
  }
  cdsPaciente.Close();
  cdsAcompanhantes.Close();
  cdsViaPas.GotoBookmark(marca);
}

void TfrmViagens::btnParametrosClick() {
  int64_t usuario = 0;
  TryStrToInt64(Trim(uMM().US_CODIGO), usuario);
  dm().CarregaPreferencias(static_cast<int>(usuario), "VIAGENS");
  auto indice = [&](TComboBox& c, const char* opcao, const char* padrao) {
    // A stored position that is not a number, or lies outside the list, gives way to the default:
    // with five orders for the grid, a stored "7" shows item 3.
    int64_t i = 0;
    if (!TryStrToInt64(Trim(dm().GetPreferencia(opcao, padrao)), i) || i < 0 || i >= static_cast<int64_t>(c.Items().size()))
      TryStrToInt64(padrao, i);
    c.SetItemIndex(static_cast<int>(i));
  };
  indice(cbN_DESTINOS, "N_DESTINOS", "1");
  indice(cbORDEM_PASSAGEIROS, "ORDEM_PASSAGEIROS", "2");
  indice(cbORDEM_GRID, "ORDEM_GRID", "3");
  dm().FechaPreferencias();
  MostraAbaParametros(tsParametros);
}

void TfrmViagens::btnOkParametrosClick() {
  int64_t usuario = 0;
  TryStrToInt64(Trim(uMM().US_CODIGO), usuario);
  const int u = static_cast<int>(usuario);
  dm().CarregaPreferencias(u, "VIAGENS");
  for (auto [c, opcao] : {std::pair<TComboBox*, const char*>{&cbN_DESTINOS, "N_DESTINOS"},
                          {&cbORDEM_PASSAGEIROS, "ORDEM_PASSAGEIROS"},
                          {&cbORDEM_GRID, "ORDEM_GRID"}})
    dm().SetPreferencia(opcao, std::to_string(std::max(0, c->ItemIndex())), "VIAGENS", u);
  // The billing page's defaults go with them.
  for (const TPreferenciaFatura& p : kPreferenciasFatura)
    dm().SetPreferencia(p.opcao, Trim((this->*p.edit).Text()), "VIAGENS", u);
  // Stored all at once at the end. If that fails the page stays open, so the choices are not lost
  // and can be confirmed again.
  const bool gravou = dm().GravaPreferencias();
  dm().FechaPreferencias();
  if (!gravou) {
    Mensagem("Não foi possível gravar os parâmetros!", 1);
    return;
  }
  FechaAbaParametros(tsParametros);
}

// --- boarding, companions and billing ---

void TfrmViagens::EmbarcaAcompanhantes(int Matricula, std::vector<TAcompanhanteEmbarcado> Lista) {
  // A second boarding of the same passenger replaces the first list and does not add to it.
  // Nothing is written to the database until Salvar.
  embarcados_[Matricula] = std::move(Lista);
  // The texts are rebuilt right away, so the passenger's row finds them when it is next
  // calculated.
  LeTextosAcompanhantes();
}

// nullptr means that nothing was boarded for this passenger, which differs from an empty list: an
// empty one makes the save remove the stored companions. The pointer refers to the entry itself
// and holds only until that entry is removed, as Salvar, Cancelar and EsqueceEmbarcados do.
const std::vector<TAcompanhanteEmbarcado>* TfrmViagens::AcompanhantesEmbarcados(int Matricula) const {
  auto i = embarcados_.find(Matricula);
  return i == embarcados_.end() ? nullptr : &i->second;
}

void TfrmViagens::EsqueceEmbarcados(int Matricula) {
  embarcados_.erase(Matricula);
  LeTextosAcompanhantes();
}

// The passenger's stored companions give way to the booking's, with bound values.
void TfrmViagens::PreparaAcompanhantes() {
  // With nothing boarded, cdsViaAco stays closed, and Salvar then leaves it out of the datasets it
  // writes.
  if (embarcados_.empty()) return;
  const Variant viagem = Cadastro().FieldByName("CD_VIAGEM").Value();
  // Only for the passengers still on the trip.
  std::vector<int> presentes;
  // The walk moves the cursor, so the user's current passenger is marked and taken up again.
  const TBookmark marca = cdsViaPas.GetBookmark();
  for (cdsViaPas.First(); !cdsViaPas.Eof(); cdsViaPas.Next())
    presentes.push_back(cdsViaPas.FieldByName("NMATRICULA").AsInteger());
  cdsViaPas.GotoBookmark(marca);
  AbreConsulta(cdsViaAco, TViagem_acompanhantes.Get_SQL(5), {{"CD_VIAGEM", viagem}});
  for (const auto& [m, lista] : embarcados_) {
    // A list may remain for someone no longer among the passengers; writing it would store
    // companions for nobody.
    if (std::find(presentes.begin(), presentes.end(), m) == presentes.end()) continue;
    // The loop has no step of its own because Delete already brings up the following row. Calling
    // Next as well would skip one.
    for (cdsViaAco.First(); !cdsViaAco.Eof();) {
      if (cdsViaAco.FieldByName("NMATRICULA").AsInteger() == m) cdsViaAco.Delete();
      else cdsViaAco.Next();
    }
    for (const TAcompanhanteEmbarcado& a : lista) {
      cdsViaAco.Append();
      cdsViaAco.FieldByName("CD_VIAGEM").SetValue(viagem);
      cdsViaAco.FieldByName("NMATRICULA").SetAsInteger(m);
      // Names are cut to 40 and relationships to 20. An empty relationship is not written and
      // stays null.
      cdsViaAco.FieldByName("NM_ACOMPANHANTE").SetAsString(std::string(Utf8Left(a.Nome, 40)));
      if (!a.Parentesco.empty()) cdsViaAco.FieldByName("DS_PARENTESCO").SetAsString(std::string(Utf8Left(a.Parentesco, 20)));
      cdsViaAco.Post();
    }
  }
}

// The grid's rows in place of the trip's stored ones, each checked as it is posted.
void TfrmViagens::PreparaProducao() {
  TClientDataSet& prod = dmVel().cdsProd;
  const Variant viagem = Cadastro().FieldByName("CD_VIAGEM").Value();
  // A grid row still being typed is posted first, so that it is copied with the others.
  if (EmEdicao(cdsFatura)) cdsFatura.Post();
  if (EmEdicao(prod)) prod.Cancel();
  // The stored rows are loaded just to be marked as deleted, and the grid's rows are added as new.
  // If one of three rows was removed in the grid, this leaves three deletions and two inclusions,
  // all pending until GravaDados.
  AbreConsulta(prod, TProducao.Get_SQL(4), {{"CD_VIAGEM", viagem}});
  while (!prod.IsEmpty()) prod.Delete();
  if (!cdsFatura.Active()) return;
  for (cdsFatura.First(); !cdsFatura.Eof(); cdsFatura.Next()) {
    prod.Append();
    // Empty fields are skipped, so whatever default the production dataset gives a new row
    // remains.
    for (const char* campo : {"DATA", "NMATRICULA", "CD_MEDICO", "CD_ESPEC", "CD_PROCED", "CD_SERVICO", "CD_CLASS", "QTD"})
      if (TField& f = cdsFatura.FieldByName(campo); !f.IsNull()) prod.FieldByName(campo).SetValue(f.Value());
    prod.FieldByName("CD_VIAGEM").SetValue(viagem);
    // The person's age and sex, not the dataset's defaults.
    for (const char* campo : {"IDADE", "SEXO"})
      if (TField& f = cdsFatura.FieldByName(campo); !f.IsNull() && !Trim(f.AsString()).empty())
        prod.FieldByName(campo).SetValue(f.Value());
    // The row's checks run here and may throw EAbort. Salvar then discards all the pending
    // production rows, the deletions among them.
    prod.Post();
  }
}

void TfrmViagens::sbPas_AgendaClick() {
  TClientDataSet& v = Cadastro();
  if (!cdsViaPas.Active() || !EmEdicao(v)) return;
  const int lotacao = v.FieldByName("LOTACAO").AsInteger();
  const int n = OcupacaoViagem(cdsViaPas);
  if (lotacao > 0 && n >= lotacao) {
    Mensagem("Não existe mais vaga nesse veículo!", 0);
    return;
  }
  Posta(cdsViaPas);
  TPedidoTela p{"", "frmPesq_Agenda_Transporte", 0};
  // VAGAS is how many places are left: 15 seats with 12 taken gives 3. Without a seat limit it is
  // 0, and as a full vehicle has been turned away above, 0 does not stand for full here.
  p.Com("VIAGEM", Variant(v.FieldByName("CD_VIAGEM").AsInteger()))
      .Com("VAGAS", Variant(lotacao > 0 ? lotacao - n : 0))
      .Com("DATA_SAIDA", v.FieldByName("DT_SAIDA").Value());
  AbreTela(p);
  AtualizaOcupacao();
  dbgPassageiros.Refresh();
}

void TfrmViagens::sbPas_AcompanhantesClick() {
  if (!nomeAcomp_ || !cdsViaPas.Active()) return;
  if (cdsViaPas.IsEmpty() || Trim(cdsViaPas.FieldByName("NMATRICULA").AsString()).empty()) {
    Mensagem("Informe um passageiro antes de informar os acompanhantes!", 2);
    return;
  }
  // Put in edit before the dialog opens, because the dialog hands its number to this row. The same
  // step takes the snapshot that AfterPost needs to bring back the earlier number if the seats
  // don't suffice.
  if (cdsViaPas.State() == dsBrowse) cdsViaPas.Edit();
  AbreTela({"", "frmViagem_Acomp", 0});
  // Read again before the post, so the row is recalculated with the companions just stored.
  LeTextosAcompanhantes();
  Posta(cdsViaPas);  // the seats check follows the new number
  dbgPassageiros.Refresh();
}

void TfrmViagens::btnGerarFaturaClick() {
  if (!EmEdicao(Cadastro()) || !cdsViaPas.Active()) return;
  const std::string passageiro = Trim(edProcPassageiro.Text());
  if (passageiro.empty()) {
    Falha("Informe um procedimento SUS para os passageiros!", &edProcPassageiro);
    return;
  }
  // The companions' procedure is required only where companions are kept by name, since its edit
  // is hidden otherwise.
  if (nomeAcomp_ && Trim(edProcAcompanhante.Text()).empty()) {
    Falha("Informe um procedimento SUS para os acompanhantes!", &edProcAcompanhante);
    return;
  }
  const std::string espec = Trim(edEspecialidade.Text());
  if (espec.empty()) {
    Falha("Informe uma especialidade padrão!", &edEspecialidade);
    return;
  }
  // The same default as in kPreferenciasFatura, for a factor the user has cleared.
  if (Trim(edFator.Text()).empty()) edFator.SetText("50");
  const int fator = FatorFaturamento(edFator.Text());
  Posta(cdsViaPas);
  TClientDataSet& v = Cadastro();
  const Variant saida = v.FieldByName("DT_SAIDA").Value();
  const std::string medico = Trim(edProfissional.Text()), servico = Trim(edServico.Text()),
                    classe = Trim(edClassificacao.Text());
  // One edit may hold several codes, and each of them becomes a row of its own.
  const std::vector<std::string> codigos = CodigosProcedimento(passageiro),
                                 adicionais = CodigosProcedimento(edProcAdicional.Text()),
                                 acompanhante = CodigosProcedimento(edProcAcompanhante.Text());
  // Looks the sex up in the person's register with a bound parameter. An unknown person gives an
  // empty text, and the row is then left without that field.
  auto sexo = [](const Variant& matricula) {
    TClientDataSet& g = dm().cdsGet_Values;
    g.Close();
    g.SetCommandText("SELECT SEXO FROM CADSOCIAL WHERE NMATRICULA = :NMATRICULA");
    g.Params.ParamByName("NMATRICULA").SetValue(matricula);
    g.Open();
    const std::string s = g.IsEmpty() ? std::string() : Trim(g.FieldByName("SEXO").AsString());
    g.Close();
    return s;
  };
  dmVel().cdsProd.Close();
  // Opened anew, so billing rows typed or generated before are dropped and the button can be used
  // again without doubling them.
  AbreConsulta(cdsFatura, TProducao.Get_SQL(1), {});
  auto linha = [&](const Variant& matricula, const Variant& flutuante, const Variant& nome, const Variant& idade,
                   const std::string& sexoPessoa, const std::string& proced, int qtd) {
    cdsFatura.Append();
    if (TClientDataSet& ua = dm().cdsUA; ua.Active() && !ua.IsEmpty())
      cdsFatura.FieldByName("CD_UNIDADE").SetValue(ua.FieldByName("CD_UNIDADE").Value());
    cdsFatura.FieldByName("NPRODUCAO").SetAsInteger(0);
    cdsFatura.FieldByName("DATA").SetValue(saida);
    cdsFatura.FieldByName("NMATRICULA").SetValue(matricula);
    cdsFatura.FieldByName("FLG_FLUTUANTE").SetValue(flutuante);
    cdsFatura.FieldByName("PACIENTE").SetValue(nome);
    // Professional, service and classification are optional. Left blank they stay null, and
    // PreparaProducao then skips them.
    if (!medico.empty()) cdsFatura.FieldByName("CD_MEDICO").SetAsString(medico);
    cdsFatura.FieldByName("CD_ESPEC").SetAsString(espec);
    cdsFatura.FieldByName("CD_PROCED").SetAsString(proced);
    if (!servico.empty()) cdsFatura.FieldByName("CD_SERVICO").SetAsString(servico);
    if (!classe.empty()) cdsFatura.FieldByName("CD_CLASS").SetAsString(classe);
    cdsFatura.FieldByName("QTD").SetAsInteger(qtd);
    // A missing age is written as 0 rather than left null.
    cdsFatura.FieldByName("IDADE").SetValue(idade.IsNull() ? Variant(0) : idade);
    if (!sexoPessoa.empty()) cdsFatura.FieldByName("SEXO").SetAsString(sexoPessoa);
    cdsFatura.FieldByName("VALOR").SetAsInteger(0);
    cdsFatura.FieldByName("CD_CARATER_ATEND").SetAsString("01");
    cdsFatura.Post();
  };
  const TBookmark marca = cdsViaPas.GetBookmark();
  for (cdsViaPas.First(); !cdsViaPas.Eof(); cdsViaPas.Next()) {
    // An absent passenger travelled not, nor did the companions.
    if (cdsViaPas.FieldByName("FLG_FALTOU").AsString() == "S") continue;
    auto c = [this](const char* campo) { return cdsViaPas.FieldByName(campo).Value(); };
    // The quantity comes from the passenger's KM_ORIGEM and the factor, and it is used for the
    // companions too, as they make the same journey.
    const int qtd = QuantidadeFaturamento(c("KM_ORIGEM"), fator);
    const std::string s = sexo(c("NMATRICULA"));
    // The main codes come first and then the additional ones: one main and two additional codes
    // give three rows for a passenger.
    for (const std::vector<std::string>* lista : {&codigos, &adicionais})
      for (const std::string& proced : *lista)
        linha(c("NMATRICULA"), c("FLG_FLUTUANTE"), c("PACIENTE"), c("IDADE"), s, proced, qtd);
    if (!nomeAcomp_ || cdsViaPas.FieldByName("QTD_ACOM").AsInteger() <= 0) continue;
    CopiaConsulta(cdsAcompanhantes, TViagem_acompanhantes.Get_SQL(3),
                  {{"CD_VIAGEM", c("CD_VIAGEM")}, {"NMATRICULA", c("NMATRICULA")}});
    for (cdsAcompanhantes.First(); !cdsAcompanhantes.Eof(); cdsAcompanhantes.Next()) {
      const Variant idade = cdsAcompanhantes.FieldByName("IDADE").Value();
      const Variant acomp = cdsAcompanhantes.FieldByName("NMATRICULA_ACOMP").Value();
      // A companion is billed only with a registration number of their own, and only if
      // AcompanhanteFaturado accepts the age.
      if (acomp.IsNull() || !AcompanhanteFaturado(idade)) continue;
      const std::string sa = sexo(acomp);
      // With one passenger code, one companion code and two accepted companions, the passenger
      // leads to three rows in all.
      for (const std::string& proced : acompanhante)
        linha(acomp, Variant(), cdsAcompanhantes.FieldByName("NOME").Value(), idade, sa, proced, qtd);
    }
    cdsAcompanhantes.Close();
  }
  cdsViaPas.GotoBookmark(marca);
  cdsFatura.First();
  dbgFatura.Refresh();
}

void TfrmViagens::sbFat_IncluirClick() {
  // The grid's read-only state stands for the trip not being changed, so button and key obey the
  // same rule.
  if (!cdsFatura.Active() || dbgFatura.ReadOnly()) return;
  Posta(cdsFatura);
  cdsFatura.Append();
  dbgFatura.Refresh();
}

void TfrmViagens::sbFat_ExcluirClick() {
  if (!cdsFatura.Active() || dbgFatura.ReadOnly()) return;
  // A row not posted yet is not in the dataset to be deleted; it is simply cancelled.
  if (cdsFatura.State() == dsInsert) cdsFatura.Cancel();
  else if (!cdsFatura.IsEmpty()) cdsFatura.Delete();
  dbgFatura.Refresh();
}

// The register of the row's person, for a change, by the right to change it.
void TfrmViagens::sbFat_EditarClick() {
  if (!cdsFatura.Active() || cdsFatura.IsEmpty()) {
    Mensagem("Nenhum paciente selecionado!", 0);
    dbgFatura.SetFocus();
    return;
  }
  // The flag on the row decides both the register that opens and the permission asked for, so the
  // two always belong together.
  const bool flutuante = cdsFatura.FieldByName("FLG_FLUTUANTE").AsString() == "T";
  if (!dm().VerificaPermissaoBotao(flutuante ? "Cad_Pacientes_Flutuante" : "Cad_Pacientes", UsuarioAtualSessao(), "ALT")) {
    Mensagem("Impossivel alterar registro!", 0);
    return;
  }
  TPedidoTela p{"", flutuante ? "frmPaciente_Flutuante" : "frmPaciente", 2};
  AbreTela(p.Com("NMATRICULA", cdsFatura.FieldByName("NMATRICULA").Value()));
  dbgFatura.Refresh();
  dbgFatura.SetFocus();
}

void TfrmViagens::dbgFaturaKeyDown(int& Key, TShiftState) {
  if (dbgFatura.ReadOnly() || !cdsFatura.Active()) return;
  switch (Key) {
    case vk::Delete:
      // With no current row the key is left to the grid instead of being marked as used.
      if (!TemLinhaAtual(cdsFatura)) return;
      sbFat_ExcluirClick();
      break;
    case vk::Insert: sbFat_IncluirClick(); break;
    case kF2: sbFat_EditarClick(); break;
    default: return;
  }
  Key = 0;
}

}  // namespace vel
