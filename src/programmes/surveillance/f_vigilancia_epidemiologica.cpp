/*
 * Runs the register of epidemiological cases: a filtered list on one tab and the entry of the
 * current row on the other. Pesquisar checks the filters, has Pesquisa build the query and fills
 * cdsLista; a move in that list makes CarregaEntrada open the full row in the shared dataset
 * cdsVigEpid. Whether that dataset is in edit is the state the other methods test through
 * Editando. Inserir and Alterar put it in edit, and Salvar or Cancelar ends that. A Tag above zero
 * ties the screen to one encounter sheet, and saving or cancelling then closes it.
 */
#include "programmes/surveillance/f_vigilancia_epidemiologica.h"

#include "data/u_estados_tela.h"
#include "data/u_faixa_inteiro.h"
#include "data/u_faixa_texto.h"
#include "data/u_funcoes_data.h"
#include "data/u_grava_dados.h"
#include "data/u_mensagens.h"
#include "data/u_rotinas_dataset.h"
#include "data/utf8.h"
#include "frame/u_escolhe_codigo.h"
#include "frame/u_leitura_dados.h"
#include "frame/u_sessao_atual.h"
#include "platform/text/encoding.h"
#include "frame/f_pesquisa_simples.h"
#include "frame/u_dm.h"
#include "frame/u_dm_velantrio.h"
#include "frame/u_mm.h"
#include "frame/u_registro_telas.h"
#include "model/u_classe_vig_epidemiologica.h"
#include "model/u_permissoes.h"
#include "platform/core/datetime.h"
#include "platform/core/errors.h"
#include "platform/text/format.h"
#include "platform/ui/layout.h"
#include "platform/ui/session.h"
#include "reports/framework/u_mm_relatorio.h"

namespace vel {

// The form is kept for the session and handed out again, so filter texts and loaded report layouts
// survive from one opening to the next. UniFormShow resets what must not carry over.
TfrmVigilancia_Epidemiologica& frmVigilancia_Epidemiologica() { return SessionInstance<TfrmVigilancia_Epidemiologica>(); }

namespace {

// Bounds are left, top, width and height inside the parent, and a row without Parent sits on the
// form. The toolbar ends at 740 + 250 = 990 of 1000, so a wider button means moving those after
// it. The SINAM pair and the place pair share the same spot (366, 24 and 366, 42) on purpose:
// AjustaTipo shows one pair at a time.
constexpr TLayoutRow kLayout[] = {
    {.Name = "frmVigilancia_Epidemiologica", .Bounds = {0, 0, 1000, 640}, .Caption = ".: Vigilância Epidemiológica"},
    {.Name = "pnBotoes", .Align = alTop, .Height = 40},
    {.Name = "btnInserir", .Parent = "pnBotoes", .Bounds = {5, 6, 80, 28}},
    {.Name = "btnAlterar", .Parent = "pnBotoes", .Bounds = {88, 6, 80, 28}},
    {.Name = "btnExcluir", .Parent = "pnBotoes", .Bounds = {171, 6, 80, 28}},
    {.Name = "btnImprimir", .Parent = "pnBotoes", .Bounds = {254, 6, 80, 28}, .ScreenMask = "Gerando relatório..."},
    {.Name = "btnFicha", .Parent = "pnBotoes", .Bounds = {337, 6, 70, 28}, .ScreenMask = "Gerando relatório..."},
    {.Name = "btnLayout", .Parent = "pnBotoes", .Bounds = {410, 6, 80, 28}},
    {.Name = "btnSalvar", .Parent = "pnBotoes", .Bounds = {493, 6, 80, 28}, .ScreenMask = "Gravando..."},
    {.Name = "btnCancelar", .Parent = "pnBotoes", .Bounds = {576, 6, 80, 28}},
    {.Name = "btnSair", .Parent = "pnBotoes", .Bounds = {659, 6, 70, 28}},
    {.Name = "pnNavegar", .Parent = "pnBotoes", .Bounds = {740, 4, 250, 32}},
    {.Name = "pgcPrincipal", .Align = alClient},
    {.Name = "tsLista", .Parent = "pgcPrincipal"},
    {.Name = "tsCadastro", .Parent = "pgcPrincipal"},
    {.Name = "pnFiltros", .Parent = "tsLista", .Align = alTop, .Height = 56},
    {.Name = "lblRegistroFiltro", .Parent = "pnFiltros", .Bounds = {8, 4, 70, 17}},
    {.Name = "edRegistro", .Parent = "pnFiltros", .Bounds = {8, 22, 70, 24}, .Tag = 3},
    {.Name = "lblFicha", .Parent = "pnFiltros", .Bounds = {84, 4, 70, 17}},
    {.Name = "edFicha", .Parent = "pnFiltros", .Bounds = {84, 22, 70, 24}, .Tag = 3},
    {.Name = "lblPeriodo", .Parent = "pnFiltros", .Bounds = {160, 4, 200, 17}},
    {.Name = "edData1", .Parent = "pnFiltros", .Bounds = {160, 22, 115, 24}, .Tag = 3},
    {.Name = "edData2", .Parent = "pnFiltros", .Bounds = {278, 22, 115, 24}, .Tag = 3},
    {.Name = "lblPacienteFiltro", .Parent = "pnFiltros", .Bounds = {400, 4, 80, 17}},
    {.Name = "edPaciente", .Parent = "pnFiltros", .Bounds = {400, 22, 80, 24}, .Tag = 3},
    {.Name = "btnPesqPaciente", .Parent = "pnFiltros", .Bounds = {482, 22, 28, 24}, .Tag = 88},
    {.Name = "lblCidFiltro", .Parent = "pnFiltros", .Bounds = {518, 4, 60, 17}},
    {.Name = "edCID", .Parent = "pnFiltros", .Bounds = {518, 22, 60, 24}, .Tag = 3},
    {.Name = "btnPesqCID", .Parent = "pnFiltros", .Bounds = {580, 22, 28, 24}, .Tag = 88},
    {.Name = "lblMedicoFiltro", .Parent = "pnFiltros", .Bounds = {616, 4, 90, 17}},
    {.Name = "edMedico", .Parent = "pnFiltros", .Bounds = {616, 22, 80, 24}, .Tag = 3},
    {.Name = "btnPesqMedico", .Parent = "pnFiltros", .Bounds = {698, 22, 28, 24}, .Tag = 88},
    {.Name = "btnPesquisa", .Parent = "pnFiltros", .Bounds = {736, 20, 100, 28}, .ScreenMask = "Carregando..."},
    {.Name = "dbgLista", .Parent = "tsLista", .Align = alClient, .Tag = 88},
    {.Name = "lblFichaDetalhe", .Parent = "tsCadastro", .Bounds = {8, 4, 600, 17}, .FontBold = true},
    {.Name = "lblID", .Parent = "tsCadastro", .Bounds = {8, 24, 80, 17}},
    {.Name = "dbeID_VIG_EPIDEMIOLOGICA", .Parent = "tsCadastro", .Bounds = {8, 42, 80, 24}, .Tag = 1},
    {.Name = "lblData", .Parent = "tsCadastro", .Bounds = {96, 24, 110, 17}},
    {.Name = "dbeDATA_LANCTO", .Parent = "tsCadastro", .Bounds = {96, 42, 115, 24}},
    {.Name = "lblTipo", .Parent = "tsCadastro", .Bounds = {218, 24, 120, 17}},
    {.Name = "cbTIPO_LANCTO", .Parent = "tsCadastro", .Bounds = {218, 42, 140, 24}},
    {.Name = "lblSinam", .Parent = "tsCadastro", .Bounds = {366, 24, 120, 17}},
    {.Name = "dbeCD_SINAM", .Parent = "tsCadastro", .Bounds = {366, 42, 140, 24}},
    {.Name = "lblLocal", .Parent = "tsCadastro", .Bounds = {366, 24, 200, 17}},
    {.Name = "cbCD_LOCAL", .Parent = "tsCadastro", .Bounds = {366, 42, 300, 24}},
    {.Name = "lblPaciente", .Parent = "tsCadastro", .Bounds = {8, 72, 100, 17}},
    {.Name = "dbeNMATRICULA", .Parent = "tsCadastro", .Bounds = {8, 90, 80, 24}},
    {.Name = "btnBuscaPaciente", .Parent = "tsCadastro", .Bounds = {90, 90, 28, 24}},
    {.Name = "dbeNOME", .Parent = "tsCadastro", .Bounds = {120, 90, 330, 24}, .Tag = 1},
    {.Name = "lblMedico", .Parent = "tsCadastro", .Bounds = {460, 72, 100, 17}},
    {.Name = "dbeCD_MEDICO", .Parent = "tsCadastro", .Bounds = {460, 90, 80, 24}},
    {.Name = "btnBuscaMedico", .Parent = "tsCadastro", .Bounds = {542, 90, 28, 24}},
    {.Name = "dbeMEDICO", .Parent = "tsCadastro", .Bounds = {572, 90, 300, 24}, .Tag = 1},
    {.Name = "lblCid", .Parent = "tsCadastro", .Bounds = {8, 120, 60, 17}},
    {.Name = "dbeCD_CID", .Parent = "tsCadastro", .Bounds = {8, 138, 80, 24}},
    {.Name = "btnBuscaCID", .Parent = "tsCadastro", .Bounds = {90, 138, 28, 24}},
    {.Name = "dbeCID", .Parent = "tsCadastro", .Bounds = {120, 138, 330, 24}, .Tag = 1},
    {.Name = "lblSintoma", .Parent = "tsCadastro", .Bounds = {460, 120, 140, 17}},
    {.Name = "dbeDT_INICIO_SINTOMA", .Parent = "tsCadastro", .Bounds = {460, 138, 115, 24}},
    {.Name = "lblColeta", .Parent = "tsCadastro", .Bounds = {584, 120, 100, 17}},
    {.Name = "dbeDT_COLETA", .Parent = "tsCadastro", .Bounds = {584, 138, 115, 24}},
    {.Name = "lblResultado", .Parent = "tsCadastro", .Bounds = {708, 120, 100, 17}},
    {.Name = "cbFLG_RESULTADO", .Parent = "tsCadastro", .Bounds = {708, 138, 164, 24}},
    {.Name = "dbkFLG_TEVE_ANTERIORMENTE", .Parent = "tsCadastro", .Bounds = {8, 170, 200, 22}},
    {.Name = "pnPeriodo", .Parent = "tsCadastro", .Bounds = {210, 164, 300, 30}},
    {.Name = "lblTempo", .Parent = "pnPeriodo", .Bounds = {0, 6, 120, 17}},
    {.Name = "dbeFLG_TEMPO_QTD", .Parent = "pnPeriodo", .Bounds = {122, 2, 50, 24}},
    {.Name = "cbFLG_TEMPO_TIPO", .Parent = "pnPeriodo", .Bounds = {176, 2, 110, 24}},
    {.Name = "pnEndereco", .Parent = "tsCadastro", .Bounds = {8, 198, 880, 56}},
    {.Name = "lblEndereco", .Parent = "pnEndereco", .Bounds = {0, 2, 100, 17}},
    {.Name = "dbeENDERECO", .Parent = "pnEndereco", .Bounds = {0, 20, 280, 24}},
    {.Name = "lblNumero", .Parent = "pnEndereco", .Bounds = {286, 2, 60, 17}},
    {.Name = "dbeNUMERO", .Parent = "pnEndereco", .Bounds = {286, 20, 60, 24}},
    {.Name = "lblComplemento", .Parent = "pnEndereco", .Bounds = {352, 2, 100, 17}},
    {.Name = "dbeCOMPLEMENTO", .Parent = "pnEndereco", .Bounds = {352, 20, 130, 24}},
    {.Name = "lblBairro", .Parent = "pnEndereco", .Bounds = {488, 2, 60, 17}},
    {.Name = "dbeCD_BAIRRO", .Parent = "pnEndereco", .Bounds = {488, 20, 60, 24}},
    {.Name = "btnBuscaBairro", .Parent = "pnEndereco", .Bounds = {550, 20, 28, 24}},
    {.Name = "dbeBAIRRO", .Parent = "pnEndereco", .Bounds = {580, 20, 190, 24}, .Tag = 1},
    {.Name = "lblCep", .Parent = "pnEndereco", .Bounds = {776, 2, 60, 17}},
    {.Name = "dbeCEP", .Parent = "pnEndereco", .Bounds = {776, 20, 96, 24}},
    {.Name = "lblIsolamento", .Parent = "tsCadastro", .Bounds = {8, 260, 110, 17}},
    {.Name = "dbeDT_INICIO_ISOLAMENTO", .Parent = "tsCadastro", .Bounds = {8, 278, 115, 24}},
    {.Name = "lblAte", .Parent = "tsCadastro", .Bounds = {130, 260, 60, 17}},
    {.Name = "dbeDT_FIM_ISOLAMENTO", .Parent = "tsCadastro", .Bounds = {130, 278, 115, 24}},
    {.Name = "lblRelato", .Parent = "tsCadastro", .Bounds = {8, 308, 200, 17}},
    {.Name = "dbmDE_ATENDIMENTO", .Parent = "tsCadastro", .Bounds = {8, 326, 880, 160}},
};

// Each Field must be a column of the SELECT in Pesquisa. DE_TIPO and CID exist there only as
// aliases, and the result column shows the stored code, such as PS, not the text of the combo.
constexpr TColumnRow kColunas[] = {
    {.Field = "ID_VIG_EPIDEMIOLOGICA", .Title = "Registro", .Width = 80, .Alignment = taRightJustify},
    {.Field = "DATA_LANCTO", .Title = "Data", .Width = 90},
    {.Field = "DE_TIPO", .Title = "Tipo", .Width = 110},
    {.Field = "NOME", .Title = "Paciente", .Width = 260},
    {.Field = "CD_CID", .Title = "CID", .Width = 60},
    {.Field = "CID", .Title = "Descrição", .Width = 260},
    {.Field = "FLG_RESULTADO", .Title = "Res.", .Width = 50},
};

using TItens = std::initializer_list<std::pair<const char*, const char*>>;
// The second item of a pair is what the field stores. NT and VS are also written out in the
// query's CASE, in Verifica, in AjustaTipo, in Inserir and in Salvar, so a new type has to be
// added there too. These lists must stay variables of this scope: an initializer_list only points
// at its array, which lives as long as the variable initialised with it.
const TItens kTiposVigilanciaEpidemiologica = {{"NOTIFICAÇÃO", "NT"}, {"VISITA", "VS"}};
// The codes are text of two characters, so the leading zero counts: 02 is not the same value as 2.
const TItens kLocaisVigilanciaEpidemiologica = {{"UNIDADE MÓVEL", "02"},
                                                {"RUA", "03"},
                                                {"DOMICÍLIO", "04"},
                                                {"ESCOLA / CRECHE", "05"},
                                                {"COMÉRCIO", "06"},
                                                {"POLO (ACADEMIA DA SAÚDE)", "07"},
                                                {"INSTITUIÇÃO / ABRIGO", "08"},
                                                {"UNIDADE PRISIONAL OU CONGÊNERES", "09"},
                                                {"UNIDADE SOCIOEDUCATIVA", "10"},
                                                {"HOSPITAL", "11"},
                                                {"UNIDADE DE PRONTO ATENDIMENTO", "12"},
                                                {"CACON / UNACON", "13"},
                                                {"HOSPITAL SOS URGÊNCIA / EMERGÊNCIA", "14"},
                                                {"HOSPITAL SOS DEMAIS SETORES", "15"}};
const TItens kResultados = {{"Positivo", "PS"}, {"Negativo", "NG"}, {"Inconclusivo", "IC"}, {"Não Realizado", "NR"}};
// The unit of the number in FLG_TEMPO_QTD: 6 with M reads as six months. The number means nothing
// without it.
const TItens kPeriodos = {{"Dias", "D"}, {"Meses", "M"}, {"Anos", "A"}};

// The drop-down style stops free typing, so the field can receive only the codes of the list
// given. The list is passed by value, which copies no items.
void ItensVigilanciaEpidemiologica(TUniMarundelDBComboBox& cb, TItens itens) {
  cb.SetStyle(csDropDownList);
  for (auto& [t, v] : itens) cb.AddItems(t, v);
}

// The list of cases and the notification sheet, as built in.
constexpr const char* kModeloLista = R"({"format": "velantrio-report", "version": 1, "name": "repRel",
  "title": "Relação de Casos de Epidemia",
  "page": {"paper": "Letter", "orientation": "portrait", "margins": 8},
  "font": {"family": "DejaVu Sans", "size": 8},
  "pipeline": "Lista",
  "bands": {
    "pageHeader": {"height": 24, "items": [
      {"type": "text", "pipeline": "Cab", "field": "CLIENTE", "x": 0, "y": 0, "width": 200, "height": 6, "font": {"size": 11, "bold": true}},
      {"type": "text", "field": "NOMEFANTASIA", "x": 0, "y": 6, "width": 200, "height": 5},
      {"type": "label", "text": "Relação de Casos de Epidemia", "x": 0, "y": 12, "width": 200, "height": 6, "align": "center", "font": {"size": 11, "bold": true}},
      {"type": "label", "text": "Código", "x": 0, "y": 19, "width": 18, "height": 4, "font": {"bold": true}},
      {"type": "label", "text": "Lançamento", "x": 19, "y": 19, "width": 22, "height": 4, "font": {"bold": true}},
      {"type": "label", "text": "Paciente", "x": 42, "y": 19, "width": 70, "height": 4, "font": {"bold": true}},
      {"type": "label", "text": "CID", "x": 113, "y": 19, "width": 45, "height": 4, "font": {"bold": true}},
      {"type": "label", "text": "Teve anteriormente", "x": 159, "y": 19, "width": 22, "height": 4, "font": {"bold": true}},
      {"type": "label", "text": "Tempo aproximado", "x": 181, "y": 19, "width": 19, "height": 4, "font": {"bold": true}},
      {"type": "line", "x": 0, "y": 23.5, "width": 200, "pen": {"width": 0.3}}
    ]},
    "detail": {"height": 5, "items": [
      {"type": "text", "field": "ID_VIG_EPIDEMIOLOGICA", "x": 0, "y": 0, "width": 18, "height": 5},
      {"type": "text", "field": "DATA_LANCTO", "format": "dd/mm/yyyy", "x": 19, "y": 0, "width": 22, "height": 5},
      {"type": "text", "field": "NOME", "x": 42, "y": 0, "width": 70, "height": 5},
      {"type": "text", "field": "CID", "x": 113, "y": 0, "width": 45, "height": 5},
      {"type": "text", "field": "FLG_TEVE_ANTERIORMENTE", "x": 159, "y": 0, "width": 22, "height": 5, "align": "center"},
      {"type": "text", "field": "FLG_TEMPO_QTD", "x": 181, "y": 0, "width": 9, "height": 5, "align": "right"},
      {"type": "text", "field": "FLG_TEMPO_TIPO", "x": 191, "y": 0, "width": 9, "height": 5}
    ]},
    "summary": {"height": 7, "items": [
      {"type": "label", "text": "Quantidade:", "x": 0, "y": 1, "width": 25, "height": 5, "font": {"bold": true}},
      {"type": "variable", "name": "varQtd", "calc": "count", "x": 25, "y": 1, "width": 20, "height": 5}
    ]},
    "pageFooter": {"height": 7, "items": [
      {"type": "line", "x": 0, "y": 0.5, "width": 200, "pen": {"width": 0.3}},
      {"type": "system", "var": "printDateTime", "text": "Emitido em ", "x": 0, "y": 2, "width": 100, "height": 4},
      {"type": "system", "var": "pageNofM", "x": 120, "y": 2, "width": 80, "height": 4, "align": "right"}
    ]}
  }
})";

// Field names here must match the columns of the query ImprimirFicha opens, and Cab must match the
// name given to ppCab_. The label lblIdade is empty because its text comes from the hook set in
// the constructor, which finds it by that name. The account of the case is the last item of the
// band and may stretch, so a long text has nothing below it to cover.
constexpr const char* kModeloFicha = R"({"format": "velantrio-report", "version": 1, "name": "FichaNotif",
  "title": "FICHA DE NOTIFICAÇÃO",
  "page": {"paper": "Letter", "orientation": "portrait", "margins": 10},
  "font": {"family": "DejaVu Sans", "size": 9},
  "pipeline": "Ficha",
  "bands": {
    "pageHeader": {"height": 20, "items": [
      {"type": "text", "pipeline": "Cab", "field": "CLIENTE", "x": 0, "y": 0, "width": 195, "height": 6, "font": {"size": 11, "bold": true}},
      {"type": "text", "field": "NOMEFANTASIA", "x": 0, "y": 6, "width": 195, "height": 5},
      {"type": "label", "text": "FICHA DE NOTIFICAÇÃO", "x": 0, "y": 12, "width": 195, "height": 7, "align": "center", "font": {"size": 12, "bold": true}}
    ]},
    "detail": {"height": 110, "items": [
      {"type": "label", "text": "DETALHES DA NOTIFICAÇÃO", "x": 0, "y": 0, "width": 195, "height": 5, "font": {"bold": true}},
      {"type": "line", "x": 0, "y": 5.5, "width": 195, "pen": {"width": 0.3}},
      {"type": "label", "text": "Registro:", "x": 0, "y": 7, "width": 20, "height": 5},
      {"type": "text", "field": "ID_VIG_EPIDEMIOLOGICA", "x": 20, "y": 7, "width": 25, "height": 5},
      {"type": "label", "text": "Data:", "x": 50, "y": 7, "width": 12, "height": 5},
      {"type": "text", "field": "DATA_LANCTO", "format": "dd/mm/yyyy", "x": 62, "y": 7, "width": 25, "height": 5},
      {"type": "label", "text": "Tipo:", "x": 95, "y": 7, "width": 12, "height": 5},
      {"type": "text", "field": "DE_VIG_TIPO", "x": 107, "y": 7, "width": 88, "height": 5},
      {"type": "label", "text": "Diagnóstico:", "x": 0, "y": 13, "width": 25, "height": 5},
      {"type": "text", "field": "CD_CID", "x": 25, "y": 13, "width": 15, "height": 5},
      {"type": "text", "field": "CID", "x": 42, "y": 13, "width": 153, "height": 5},
      {"type": "label", "text": "Início dos Sintomas: ", "x": 0, "y": 19, "width": 38, "height": 5},
      {"type": "text", "field": "DT_INICIO_SINTOMA", "format": "dd/mm/yyyy", "x": 38, "y": 19, "width": 25, "height": 5},
      {"type": "label", "text": "IDENTIFICAÇÃO DO PACIENTE", "x": 0, "y": 28, "width": 195, "height": 5, "font": {"bold": true}},
      {"type": "line", "x": 0, "y": 33.5, "width": 195, "pen": {"width": 0.3}},
      {"type": "label", "text": "Cartão SUS:", "x": 0, "y": 35, "width": 22, "height": 5},
      {"type": "text", "field": "NCARTAO", "x": 22, "y": 35, "width": 45, "height": 5},
      {"type": "label", "text": "Nº Matrícula:", "x": 70, "y": 35, "width": 25, "height": 5},
      {"type": "text", "field": "NMATRICULA", "x": 95, "y": 35, "width": 25, "height": 5},
      {"type": "label", "text": "Data Nascimento:", "x": 125, "y": 35, "width": 30, "height": 5},
      {"type": "text", "field": "PACIENTE_NASCIMENTO", "format": "dd/mm/yyyy", "x": 155, "y": 35, "width": 25, "height": 5},
      {"type": "label", "text": "Nome:", "x": 0, "y": 41, "width": 15, "height": 5},
      {"type": "text", "field": "PACIENTE", "x": 15, "y": 41, "width": 110, "height": 5},
      {"type": "label", "text": "Idade:", "x": 128, "y": 41, "width": 13, "height": 5},
      {"type": "label", "name": "lblIdade", "text": "", "x": 141, "y": 41, "width": 54, "height": 5},
      {"type": "label", "text": "RG:", "x": 0, "y": 47, "width": 10, "height": 5},
      {"type": "text", "field": "RG", "x": 10, "y": 47, "width": 50, "height": 5},
      {"type": "label", "text": "Endereço:", "x": 0, "y": 53, "width": 20, "height": 5},
      {"type": "text", "field": "PACIENTE_ENDERECO", "x": 20, "y": 53, "width": 120, "height": 5},
      {"type": "text", "field": "PACIENTE_NUMERO", "x": 142, "y": 53, "width": 20, "height": 5},
      {"type": "label", "text": "Bairro:", "x": 0, "y": 59, "width": 15, "height": 5},
      {"type": "text", "field": "PACIENTE_BAIRRO", "x": 15, "y": 59, "width": 60, "height": 5},
      {"type": "label", "text": "Cidade:", "x": 80, "y": 59, "width": 15, "height": 5},
      {"type": "text", "field": "PACIENTE_MUNICIPIO", "x": 95, "y": 59, "width": 60, "height": 5},
      {"type": "label", "text": "CEP:", "x": 158, "y": 59, "width": 10, "height": 5},
      {"type": "text", "field": "PACIENTE_CEP", "x": 168, "y": 59, "width": 27, "height": 5},
      {"type": "label", "text": "Pai:", "x": 0, "y": 65, "width": 10, "height": 5},
      {"type": "text", "field": "PAI", "x": 10, "y": 65, "width": 90, "height": 5},
      {"type": "label", "text": "Mãe:", "x": 100, "y": 65, "width": 10, "height": 5},
      {"type": "text", "field": "MAE", "x": 110, "y": 65, "width": 85, "height": 5},
      {"type": "memo", "field": "DE_ATENDIMENTO", "stretch": true, "x": 0, "y": 73, "width": 195, "height": 5}
    ]},
    "pageFooter": {"height": 24, "items": [
      {"type": "line", "x": 10, "y": 8, "width": 80, "pen": {"width": 0.3}},
      {"type": "text", "field": "MEDICO", "x": 10, "y": 9, "width": 80, "height": 4, "align": "center"},
      {"type": "text", "field": "TIPCODIGO", "x": 10, "y": 13, "width": 30, "height": 4, "align": "right"},
      {"type": "text", "field": "NUMEROCR", "x": 42, "y": 13, "width": 48, "height": 4},
      {"type": "line", "x": 110, "y": 8, "width": 80, "pen": {"width": 0.3}},
      {"type": "label", "text": "Assinatura do Paciente", "x": 110, "y": 9, "width": 80, "height": 4, "align": "center"},
      {"type": "system", "var": "printDateTime", "text": "Emitido em ", "x": 0, "y": 19, "width": 100, "height": 4}
    ]}
  }
})";

}  // namespace

// Builds the text and its parameters together and touches no control, so a condition and its value
// cannot get out of step. The filters rank: a registration number silences the others, a sheet
// number silences those after it, and only without both do period, patient, professional and CID
// count, joined by AND.
TConsultaVigilancia TfrmVigilancia_Epidemiologica::Pesquisa(const TFiltrosVigilancia& f) {
  TConsultaVigilancia q;
  // The joins are LEFT joins so that an entry without neighbourhood, CID or type row still
  // appears, with those columns null. WHERE 1 = 1 is there so that every condition below can start
  // with AND, whichever comes first.
  q.sql =
      "SELECT V.*, B.DESCRICAO AS BAIRRO, U.NOMEFANTASIA, C.DESCRICAO AS CID, T.DE_VIG_TIPO, "
      "CAST(CASE V.TIPO_LANCTO WHEN 'NT' THEN 'NOTIFICAÇÃO' WHEN 'VS' THEN 'VISITA' END AS VARCHAR(20)) AS DE_TIPO "
      "FROM VIG_EPIDEMIOLOGICA V LEFT JOIN REGIAO B ON B.CD_BAIRRO = V.CD_BAIRRO "
      "LEFT JOIN CADUNI U ON U.CD_UNIDADE = V.CD_UNIDADE LEFT JOIN VIG_TIPO T ON T.CD_VIG_TIPO = V.CD_VIG_TIPO "
      "LEFT JOIN CID C ON C.CD_CID = V.CD_CID WHERE 1 = 1";
  if (f.registro) {
    q.sql += " AND V.ID_VIG_EPIDEMIOLOGICA = :ID_VIG_EPIDEMIOLOGICA";
    q.params.emplace_back("ID_VIG_EPIDEMIOLOGICA", Variant(*f.registro));
  } else if (f.ficha) {
    // A sheet number is looked up together with its unit, as the other queries on sheets in this
    // file do; the number alone does not identify a sheet.
    q.sql += " AND V.CD_UNIDADE = :CD_UNIDADE AND V.NFICHA = :NFICHA";
    q.params.emplace_back("CD_UNIDADE", Variant(f.unidade));
    q.params.emplace_back("NFICHA", Variant(*f.ficha));
  } else {
    // A zero date means an empty box. The period is applied only when both ends are given;
    // Pesquisar has already refused a search with one of them.
    if (f.de != 0 && f.ate != 0) {
      q.sql += " AND V.DATA_LANCTO BETWEEN :DATA1 AND :DATA2";
      // DateOf drops the time, and BETWEEN includes both ends: a search from the 1st to the 15th
      // brings the entries dated on the 1st and on the 15th.
      q.params.emplace_back("DATA1", Variant::FromDate(DateOf(f.de)));
      q.params.emplace_back("DATA2", Variant::FromDate(DateOf(f.ate)));
    }
    if (f.paciente) {
      q.sql += " AND V.NMATRICULA = :NMATRICULA";
      q.params.emplace_back("NMATRICULA", Variant(*f.paciente));
    }
    // A box with nothing but blanks is no filter. Without the Trim it would become a comparison
    // with blanks instead.
    if (!Trim(f.medico).empty()) {
      q.sql += " AND V.CD_MEDICO = :CD_MEDICO";
      q.params.emplace_back("CD_MEDICO", CodigoNaColuna(Trim(f.medico), kTamMedico));  // null: nobody
    }
    // The code is put in upper case before it is compared, so a90 finds A90. One that does not fit
    // the column is bound as null, and a comparison with null matches no row.
    if (!Trim(f.cid).empty()) {
      q.sql += " AND V.CD_CID = :CD_CID";
      q.params.emplace_back("CD_CID", CodigoNaColuna(Utf8Upper(Trim(f.cid)), kTamCid));
    }
  }
  q.sql += " ORDER BY V.ID_VIG_EPIDEMIOLOGICA";
  return q;
}

// Returns the message of the first rule broken, or an empty text when the entry may be saved. The
// place is required for a visit alone: VS with an empty place fails, NT with an empty place goes
// on to the CID check. Salvar compares these exact texts to choose where to put the focus, so a
// reworded message must be changed there as well.
std::string TfrmVigilancia_Epidemiologica::Verifica(const std::string& Paciente, const std::string& Tipo,
                                                    const std::string& Local, const std::string& Cid) {
  if (Trim(Paciente).empty()) return "O paciente é obrigatório!";
  if (Trim(Tipo) == "VS" && Trim(Local).empty()) return "O local da visita é obrigatório!";
  if (Trim(Cid).empty()) return "O CID é obrigatório!";
  return {};
}

// Only wires the screen: no query runs here. What has to be fresh at each opening belongs in
// UniFormShow, because this runs once for each form object.
TfrmVigilancia_Epidemiologica::TfrmVigilancia_Epidemiologica(TComponent* owner)
    : TForm(owner, "frmVigilancia_Epidemiologica"), ppCab_("Cab", dm().cdsCliente) {
  ApplyLayout(*this, kLayout);
  TdmVel& v = dmVel();
  dsLista.SetDataSet(&cdsLista);
  // Keeps the list a view. Changes are made in cdsVigEpid, and a grid that could enter edit would
  // alter a copy that is not saved.
  dsLista.AutoEdit = false;
  dbgLista.SetDataSource(&dsLista);
  dbgLista.SetReadOnly(true);
  dbgLista.SetPageSize(11);
  dbgLista.SetOptions(dgTitles | dgRowSelect | dgColumnResize | dgRowLines | dgTitleClick);
  AddColumns(dbgLista, kColunas);
  // Sorts the rows already loaded by the clicked column, without a new query. The order lasts
  // until the index is set again, whatever ORDER BY the query has.
  dbgLista.OnTitleClick = [this](TColumn& c) { cdsLista.SetIndexFieldNames(c.FieldName); };
  // Nothing has to be loaded here: the entry of the current row was opened when the row became
  // current.
  dbgLista.OnDblClick = [this](TComponent&) {
    if (TemRegistros(cdsLista)) pgcPrincipal.SetActivePage(&tsCadastro);
  };
  // Moving in the list, by grid or navigator, loads the entry. Pesquisar raises carregando_ while
  // it closes, fills and positions the list, since each of those steps could fire this and open an
  // entry for a passing row.
  dsLista.OnDataChange = [this](TDataSource&, TField*) {
    if (!carregando_) CarregaEntrada();
  };

  // The entry's dataset belongs to the data module and not to this form, so it outlives a closing;
  // the OnClose handler below has to leave it closed.
  dsVigEpid.SetDataSet(&v.cdsVigEpid);
  // Each pair ties an edit to its column. Code and description are separate fields, such as CD_CID
  // and CID, and the searches below write the code alone.
  const std::pair<TDBEdit*, const char*> campos[] = {
      {&dbeID_VIG_EPIDEMIOLOGICA, "ID_VIG_EPIDEMIOLOGICA"},
      {&dbeCD_SINAM, "CD_SINAM"},
      {&dbeNMATRICULA, "NMATRICULA"},
      {&dbeNOME, "NOME"},
      {&dbeCD_MEDICO, "CD_MEDICO"},
      {&dbeMEDICO, "MEDICO"},
      {&dbeCD_CID, "CD_CID"},
      {&dbeCID, "CID"},
      {&dbeFLG_TEMPO_QTD, "FLG_TEMPO_QTD"},
      {&dbeENDERECO, "ENDERECO"},
      {&dbeNUMERO, "NUMERO"},
      {&dbeCOMPLEMENTO, "COMPLEMENTO"},
      {&dbeCD_BAIRRO, "CD_BAIRRO"},
      {&dbeBAIRRO, "BAIRRO"},
      {&dbeCEP, "CEP"},
  };
  for (auto& [e, c] : campos) {
    e->SetDataSource(&dsVigEpid);
    e->SetDataField(c);
  }
  const std::pair<TDBDateEdit*, const char*> datas[] = {{&dbeDATA_LANCTO, "DATA_LANCTO"},
                                                        {&dbeDT_INICIO_SINTOMA, "DT_INICIO_SINTOMA"},
                                                        {&dbeDT_COLETA, "DT_COLETA"},
                                                        {&dbeDT_INICIO_ISOLAMENTO, "DT_INICIO_ISOLAMENTO"},
                                                        {&dbeDT_FIM_ISOLAMENTO, "DT_FIM_ISOLAMENTO"}};
  for (auto& [e, c] : datas) {
    e->SetDataSource(&dsVigEpid);
    e->SetDataField(c);
  }
  const std::pair<TUniMarundelDBComboBox*, const char*> combos[] = {{&cbTIPO_LANCTO, "TIPO_LANCTO"},
                                                                    {&cbCD_LOCAL, "CD_LOCAL"},
                                                                    {&cbFLG_RESULTADO, "FLG_RESULTADO"},
                                                                    {&cbFLG_TEMPO_TIPO, "FLG_TEMPO_TIPO"}};
  for (auto& [cb, c] : combos) {
    cb->SetDataSource(&dsVigEpid);
    cb->SetDataField(c);
  }
  ItensVigilanciaEpidemiologica(cbTIPO_LANCTO, kTiposVigilanciaEpidemiologica);
  ItensVigilanciaEpidemiologica(cbCD_LOCAL, kLocaisVigilanciaEpidemiologica);
  ItensVigilanciaEpidemiologica(cbFLG_RESULTADO, kResultados);
  ItensVigilanciaEpidemiologica(cbFLG_TEMPO_TIPO, kPeriodos);
  // AjustaTipo reads the type from the dataset and not from the combo, so the same routine serves
  // a change by the user and a row just loaded.
  cbTIPO_LANCTO.OnChange = [this](TComponent&) { AjustaTipo(); };
  dbkFLG_TEVE_ANTERIORMENTE.SetDataSource(&dsVigEpid);
  dbkFLG_TEVE_ANTERIORMENTE.SetDataField("FLG_TEVE_ANTERIORMENTE");
  // CarregaEntrada and Alterar compare the field with S to show the period panel, so these values
  // and those tests must stay the same.
  dbkFLG_TEVE_ANTERIORMENTE.ValueChecked = "S";
  dbkFLG_TEVE_ANTERIORMENTE.ValueUnchecked = "N";
  // The period panel follows the box.
  dbkFLG_TEVE_ANTERIORMENTE.OnChange = [this](TComponent&) {
    pnPeriodo.SetVisible(dbkFLG_TEVE_ANTERIORMENTE.Checked());
    // The event can come while the user is only browsing. The three tests keep the focus from
    // jumping to a hidden edit, to a tab that is not shown or into an entry that is not being
    // edited.
    if (pnPeriodo.Visible() && pgcPrincipal.ActivePage() == &tsCadastro && Editando()) dbeFLG_TEMPO_QTD.SetFocus();
  };
  dbmDE_ATENDIMENTO.SetDataSource(&dsVigEpid);
  dbmDE_ATENDIMENTO.SetDataField("DE_ATENDIMENTO");

  btnPesquisa.OnClick = [this](TComponent&) { Pesquisar(); };
  btnInserir.OnClick = [this](TComponent&) { Inserir(); };
  btnAlterar.OnClick = [this](TComponent&) { Alterar(); };
  btnExcluir.OnClick = [this](TComponent&) { Excluir(); };
  btnSalvar.OnClick = [this](TComponent&) { Salvar(); };
  btnCancelar.OnClick = [this](TComponent&) { Cancelar(); };
  btnImprimir.OnClick = [this](TComponent&) { Imprimir(); };
  btnFicha.OnClick = [this](TComponent&) { ImprimirFicha(); };
  btnSair.OnClick = [this](TComponent&) { Close(); };
  btnLayout.SetMenuOnClick(true);
  // The designer works on the shared list pipeline, so it is given a copy of the current rows
  // first and its fields are rebuilt from them. Before a first search there is nothing to copy,
  // and the dataset stays closed.
  btnLayout.AddItem("Modelos de Lista", [this](TComponent&) {
    Tdm& d = dm();
    d.cdsLista.Close();
    if (cdsLista.Active()) d.cdsLista.SetData(cdsLista.Data());
    TClasse_Base::AddFields_DBPipeline(d.ppLista);
    AbreGerenciadorLayout(*this, "VIGEPID", "Relatório de Vigilância Epidemiológica - Lista", repRel, repRel);
  });
  btnLayout.AddItem("Modelos de Ficha", [this](TComponent&) {
    AbreGerenciadorLayout(*this, "FICNOT", "Relatório de Vigilância Epidemiológica - Ficha", FichaNotif, FichaNotif);
  });

  // Searches of the filters and of the entry.
  btnPesqPaciente.OnClick = [this](TComponent&) {
    TResultadoTela r = AbreTela(TPedidoTela{"", "frmPesq_Paciente", 0}, "Pesquisa de Pacientes");
    // Both tests are needed: the search may be closed without a choice, and a null number would
    // otherwise overwrite the filter.
    if (r.ModalResult == mrOk && !r.Valor("NMATRICULA").IsNull()) edPaciente.SetText(r.Valor("NMATRICULA").AsString());
  };
  btnPesqCID.OnClick = [this](TComponent&) { PesquisaEdit("CID", "CID", "CD_CID", "DESCRICAO", edCID); };
  btnPesqMedico.OnClick = [this](TComponent&) { EscolheProfissional(edMedico); };
  btnBuscaPaciente.OnClick = [this](TComponent&) {
    // The button can be reached outside an edit, when the dataset would not take a new value. The
    // searches of the entry below begin with the same test.
    if (!Editando()) return;
    TResultadoTela r = AbreTela(TPedidoTela{"", "frmPesq_Paciente", 0}, "Pesquisa de Pacientes");
    if (r.ModalResult == mrOk && !r.Valor("NMATRICULA").IsNull()) {
      // After a choice the focus goes on to the CID, the next thing Verifica asks for. With no
      // choice the field keeps its value and the locks are worked out again.
      dmVel().cdsVigEpid.FieldByName("NMATRICULA").SetValue(r.Valor("NMATRICULA"));
      dbeCD_CID.SetFocus();
    } else {
      TravaFicha();
      dbeNOME.SetFocus();
    }
  };
  btnBuscaCID.OnClick = [this](TComponent&) {
    if (!Editando()) return;
    PesquisaCampo("CID", "CID", "CD_CID", "DESCRICAO", dmVel().cdsVigEpid.FieldByName("CD_CID"));
    dbeDT_INICIO_SINTOMA.SetFocus();
  };
  btnBuscaBairro.OnClick = [this](TComponent&) {
    if (!Editando()) return;
    PesquisaCampo("Bairros", "REGIAO", "CD_BAIRRO", "DESCRICAO", dmVel().cdsVigEpid.FieldByName("CD_BAIRRO"));
    dbeCD_CID.SetFocus();
  };
  btnBuscaMedico.OnClick = [this](TComponent&) {
    // The button obeys the edit it serves: where the professional's code is read-only, the search
    // must not become a second way to change it.
    if (!Editando() || dbeCD_MEDICO.ReadOnly()) return;
    TPedidoTela p{"", "frmPesq_Profissional", 0};
    TResultadoTela r = AbreTela(p.Com("UNIDADE", Variant("A")), "Pesquisa de Profissionais");
    if (r.ModalResult == mrOk && !r.Valor("CD_MEDICO").IsNull())
      dmVel().cdsVigEpid.FieldByName("CD_MEDICO").SetAsString(r.Valor("CD_MEDICO").AsString());
  };

  // The list report reads the shared pipeline ppLista, so Imprimir has to copy the rows into that
  // dataset before printing. The sheet report has its own pipeline, ppFicha, and does not depend
  // on the list's copy.
  repRel.AddPipeline(ppCab_);
  repRel.AddPipeline(dm().ppLista);
  repRel.SetTemplateOriginal(kModeloLista);
  FichaNotif.AddPipeline(ppCab_);
  FichaNotif.AddPipeline(ppFicha);
  FichaNotif.SetTemplateOriginal(kModeloFicha);
  // The age at the entry's date, in years, months and days.
  FichaNotif.OnGetText("lblIdade", [](report::HookContext& c) {
    const Variant nascimento = c.Field("PACIENTE_NASCIMENTO"), data = c.Field("DATA_LANCTO");
    // Without one of the two dates the label is left blank, since an age worked out from a null
    // date would be wrong. The date of the entry goes first and the birth second; it is not the
    // day of printing, so a reprint next year shows the same age.
    c.Text = nascimento.IsNull() || data.IsNull() ? std::string()
                                                  : IdadeDetalhada(FormatDateTime("dd/mm/yyyy", data.AsDateTime()),
                                                                   FormatDateTime("dd/mm/yyyy", nascimento.AsDateTime()));
  });

  OnShow = Handler(this, &TfrmVigilancia_Epidemiologica::UniFormShow);
  // Closing in the middle of an edit drops what was typed. Left in edit, the shared dataset would
  // make Editando true at the next opening, and CarregaEntrada would then refuse to load anything.
  OnClose = [](TForm&, TCloseAction&) {
    TClientDataSet& e = dmVel().cdsVigEpid;
    if (EmEdicao(e)) e.Cancel();
    e.Close();
  };
}

// The list's members are destroyed after this body, and closing them can still signal a change of
// data. The flag and the cleared handler keep that signal from calling CarregaEntrada on a form
// that is half gone.
TfrmVigilancia_Epidemiologica::~TfrmVigilancia_Epidemiologica() {
  carregando_ = true;
  dsLista.OnDataChange = nullptr;
}

// The state is read from the dataset and not kept in a flag, so it cannot disagree with what a
// Post, Cancel or Edit has just done.
bool TfrmVigilancia_Epidemiologica::Editando() const { return EmEdicao(dmVel().cdsVigEpid); }

// Puts the form back to a known start each time it is shown, then takes one of three ways: with a
// Tag it goes straight to that sheet's entry, with a professional logged in it searches at once,
// and otherwise it waits for the search button.
void TfrmVigilancia_Epidemiologica::UniFormShow() {
  // A layout loaded for an earlier print may still be in the reports, so both start again from the
  // built-in one.
  repRel.CarregaTemplateOriginal();
  FichaNotif.CarregaTemplateOriginal();
  AplicaPermissaoBotoes(*this, "Ate_Vigilancia_Epidemiologica");
  pgcPrincipal.SetActivePage(&tsLista);
  tsLista.SetTabVisible(true);
  ModoConsulta(*this);
  Navegador.SetVisible(false);
  const TDateTime hoje = Date();
  // The first day of the month: on the 15th, 14 days are taken off; on the 1st, none.
  const TDateTime inicio = hoje - (DecodeDate(hoje).day - 1);
  const std::string logado = Trim(uMM().Us_Usuario_medico);
  // A user who is a professional searches under that code: the filter is filled, cannot be typed
  // over, and its search button is off. For other users the box is emptied and open.
  edMedico.SetText(logado);
  edMedico.SetReadOnly(!logado.empty());
  btnPesqMedico.SetEnabled(logado.empty());
  edData1.SetDate(inicio);
  edData2.SetDate(hoje);
  if (Tag > 0) {
    // Only this sheet's entry: a registration number left by an earlier save would win.
    edRegistro.SetText({});
    edFicha.SetText(std::to_string(Tag));
    // The list tab is hidden after the search and not before, because Pesquisar gives the focus to
    // the grid while that tab is active.
    Pesquisar();
    tsLista.SetTabVisible(false);
    // An entry that exists is opened for change only if the user still has the button, so this
    // path grants no more than a click would. When the sheet has no entry yet, a new one is
    // started.
    if (TemRegistros(cdsLista) && btnAlterar.Visible()) Alterar();
    else if (!TemRegistros(cdsLista)) Inserir();
  } else if (!logado.empty()) {
    Pesquisar();
  }
}

// Checks every filter before it touches the list, so a mistyped value leaves the rows on screen as
// they were. The same routine runs after a save and after a deletion, which is why it remembers
// the current row.
void TfrmVigilancia_Epidemiologica::Pesquisar() {
  TFiltrosVigilancia f;
  f.unidade = UnidadeAtualSessao();
  int64_t n = 0;
  // Blank is valid and leaves the optional empty, which Pesquisa reads as no filter; a zero typed
  // in the box is a value. Text that is not a number in range gives the message, moves the focus
  // and stops the search. The range check matters because a digit string can be longer than the
  // integer holds.
  auto numero = [&](TEdit& ed, std::optional<int64_t>& alvo, const char* msg) {
    const std::string t = Trim(ed.Text());
    if (t.empty()) return true;
    if (!InteiroNaFaixa(t, n)) {
      Mensagem(msg, 1);
      ed.SetFocus();
      return false;
    }
    alvo = n;
    return true;
  };
  // The chain stops at the first bad box, so the user gets one message and the focus stays on that
  // box.
  if (!numero(edRegistro, f.registro, "Número de registro inválido!") ||
      !numero(edFicha, f.ficha, "Número de ficha inválido!") || !numero(edPaciente, f.paciente, "Matrícula inválida!"))
    return;
  // Two empty dates are accepted and mean no period. One alone is refused, unless a registration
  // or sheet number is given, because the period is not used then.
  if (!f.registro && !f.ficha && ((edData1.Date() == 0) != (edData2.Date() == 0))) {
    Mensagem("Data inválida!", 1);
    edData1.SetFocus();
    return;
  }
  // Codes longer than their columns, as the programme registers refuse them.
  if (!EditNaColuna(edCID, kTamCid, "CID inválido!", 1) || !EditNaColuna(edMedico, kTamMedico, "Profissional inválido!", 1))
    return;
  f.de = edData1.Date();
  f.ate = edData2.Date();
  f.cid = edCID.Text();
  f.medico = edMedico.Text();
  Variant atual;
  // Kept so that a new search returns to the same case if it is still in the result.
  if (TemRegistros(cdsLista)) atual = cdsLista.FieldByName("ID_VIG_EPIDEMIOLOGICA").Value();
  const TConsultaVigilancia q = Pesquisa(f);
  carregando_ = true;
  cdsLista.Close();
  // The rows are moved into the form's own dataset, which leaves the shared query dataset free for
  // the next reader.
  dm().cdsGet_Data.OpenSetDataTo(q.sql, q.params, cdsLista);
  cdsLista.First();
  if (!atual.IsNull()) cdsLista.Locate("ID_VIG_EPIDEMIOLOGICA", atual);
  carregando_ = false;
  Navegador.SetVisible(TemRegistros(cdsLista));
  // Called once by hand, because the handler was silenced while the list was being filled. It also
  // covers an empty result, where the old entry has to be closed.
  CarregaEntrada();
  // With the entry tab in front the grid is not visible, so the focus is left alone.
  if (pgcPrincipal.ActivePage() == &tsLista) dbgLista.SetFocus();
}

// Makes the entry follow the list's current row. It closes and reopens the dataset each time, so
// the screen shows what the database holds and not what was last typed.
void TfrmVigilancia_Epidemiologica::CarregaEntrada() {
  Navegador.Atualiza();
  // Reopening during an edit would throw away what has been typed, so the list may move while the
  // entry stays.
  if (Editando()) return;
  TClientDataSet& e = dmVel().cdsVigEpid;
  e.Close();
  if (!TemRegistros(cdsLista)) {
    lblFichaDetalhe.SetCaption({});
    return;
  }
  // The list's query is a summary with joins; the entry is read again by its key through the class
  // that also serves the insert, so what is edited is the full row.
  e.SetCommandText(TVig_epidemiologica.Get_SQL(2));
  e.Params.ParamByName("ID_VIG_EPIDEMIOLOGICA").SetValue(cdsLista.FieldByName("ID_VIG_EPIDEMIOLOGICA").Value());
  e.Open();
  pnPeriodo.SetVisible(TextoCampo(e, "FLG_TEVE_ANTERIORMENTE") == "S");
  AjustaTipo();
  TravaFicha();
}

// A visit shows the place and the address; a notification its SINAM number.
void TfrmVigilancia_Epidemiologica::AjustaTipo() {
  TClientDataSet& e = dmVel().cdsVigEpid;
  // Active is tested first because this also runs with no entry open. A type other than VS, an
  // empty one included, is treated as a notification.
  const bool visita = e.Active() && TextoCampo(e, "TIPO_LANCTO") == "VS";
  // The two groups are switched in opposition, since the place combo and the SINAM edit lie on the
  // same spot and would cover each other if both were visible.
  lblLocal.SetVisible(visita);
  cbCD_LOCAL.SetVisible(visita);
  pnEndereco.SetVisible(visita);
  lblSinam.SetVisible(!visita);
  dbeCD_SINAM.SetVisible(!visita);
  // The caption names the encounter sheet the entry came from and is empty for one entered
  // directly.
  TextoCampo(e, "NFICHA").empty() ? lblFichaDetalhe.SetCaption({})
                                  : lblFichaDetalhe.SetCaption("Ficha: " + TextoCampo(e, "NFICHA"));
}

// An entry of an encounter keeps the encounter's type and patient, and its CID
// when the encounter has one: from a sheet without a diagnosis the CID is typed.
void TfrmVigilancia_Epidemiologica::TravaFicha() {
  TClientDataSet& e = dmVel().cdsVigEpid;
  // The link to a sheet is what locks: an entry with no sheet number has its type, patient and CID
  // open during an edit.
  const bool travado = e.Active() && !TextoCampo(e, "NFICHA").empty();
  bool cidDaFicha = false;
  if (travado) {
    TClientDataSet& q =
        LeConsulta("SELECT FIRST 1 CD_CID FROM CIDFICHA WHERE CD_UNIDADE = :CD_UNIDADE AND NFICHA = :NFICHA",
                   {{"CD_UNIDADE", e.FieldByName("CD_UNIDADE").Value()}, {"NFICHA", e.FieldByName("NFICHA").Value()}});
    // A diagnosis row whose code is null counts as no diagnosis, so the CID stays open for typing.
    cidDaFicha = !q.IsEmpty() && !q.FieldByName("CD_CID").IsNull();
    q.Close();
  }
  // The cor flag leaves the two search buttons out of the recolouring. For a sheet without a
  // diagnosis, the first three controls are locked and the CID with its button stays open; with
  // one, all five are locked.
  const struct {
    TControl* controle;
    bool travado, cor;
  } controles[] = {{&cbTIPO_LANCTO, travado, true},
                   {&dbeNMATRICULA, travado, true},
                   {&btnBuscaPaciente, travado, false},
                   {&dbeCD_CID, cidDaFicha, true},
                   {&btnBuscaCID, cidDaFicha, false}};
  for (const auto& c : controles) {
    // Enabled needs both conditions, so outside an edit these controls are off even when nothing
    // is locked. That is why this has to run again after Edit or Append changes the state.
    c.controle->SetEnabled(!c.travado && Editando());
    if (c.cor) c.controle->SetColor(c.travado ? kCorSomenteLeitura : kCorEdicao);
  }
}

// The entry is opened empty, given its defaults and, with a Tag, filled from the encounter sheet.
// Nothing reaches the database until Salvar sends it.
void TfrmVigilancia_Epidemiologica::Inserir() {
  TClientDataSet& e = dmVel().cdsVigEpid;
  try {
    e.Close();
    e.SetCommandText(TVig_epidemiologica.Get_SQL(1));
    e.Open();
    e.Append();
    e.FieldByName("DATA_LANCTO").SetAsDateTime(Date());
    e.FieldByName("CD_UNIDADE").SetAsInteger(UnidadeAtualSessao());
    // A new entry starts as a notification, so the SINAM number is shown first and no place is
    // asked for until the user changes the type.
    e.FieldByName("TIPO_LANCTO").SetAsString("NT");
    const std::string logado = Trim(uMM().Us_Usuario_medico);
    if (!logado.empty()) e.FieldByName("CD_MEDICO").SetAsString(logado);
    ModoEdicao(*this);
    Navegador.SetVisible(false);
    // The box for an earlier occurrence has not been ticked on a new entry, so its period panel
    // must not remain from the one seen before.
    pnPeriodo.SetVisible(false);
    pgcPrincipal.SetActivePage(&tsCadastro);
    if (Tag > 0) {
      // The sheet's patient and first diagnosis, read with bound values.
      TClientDataSet& g = dm().cdsGet_Data;
      g.Close();
      g.SetCommandText(
          "SELECT A.CD_UNIDADE, A.NFICHA, A.NMATRICULA, A.DATA, (SELECT FIRST 1 CD_CID FROM CIDFICHA WHERE "
          "CD_UNIDADE = A.CD_UNIDADE AND NFICHA = A.NFICHA) AS CD_CID FROM FICHAATENDIMENTO A WHERE A.CD_UNIDADE = "
          ":CD_UNIDADE AND A.NFICHA = :NFICHA");
      g.Params.ParamByName("CD_UNIDADE").SetAsInteger(UnidadeAtualSessao());
      g.Params.ParamByName("NFICHA").SetAsInteger(Tag);
      g.Open();
      // If the sheet is not found, the entry stays unlinked: its sheet number is empty and
      // TravaFicha locks nothing.
      if (!g.IsEmpty()) {
        e.FieldByName("NFICHA").SetValue(g.FieldByName("NFICHA").Value());
        e.FieldByName("CD_UNIDADE").SetValue(g.FieldByName("CD_UNIDADE").Value());
        e.FieldByName("NMATRICULA").SetValue(g.FieldByName("NMATRICULA").Value());
        // A null diagnosis is not copied; the field is left for the user, and TravaFicha comes to
        // the same answer by its own query.
        if (!g.FieldByName("CD_CID").IsNull()) e.FieldByName("CD_CID").SetValue(g.FieldByName("CD_CID").Value());
      }
      g.Close();
    }
    // These two come after the copy because they decide by the type and the sheet number just
    // written. Run earlier, they would leave the patient of the sheet open to change.
    AjustaTipo();
    TravaFicha();
    dbeDATA_LANCTO.SetFocus();
  } catch (const Exception&) {
    // The append may already have begun. Cancelling it brings the dataset out of insert, so
    // Editando does not stay true after the failure.
    if (EmEdicao(e)) e.Cancel();
    Mensagem("Impossível incluir registro!", 0);
  }
}

void TfrmVigilancia_Epidemiologica::Alterar() {
  TClientDataSet& e = dmVel().cdsVigEpid;
  // Tests the entry and not the list: what goes into edit is the row CarregaEntrada opened.
  if (!TemRegistros(e)) {
    Mensagem("Nenhum registro foi selecionado!", 2);
    return;
  }
  try {
    // Edit comes first. If it fails, the screen has not yet changed to edit mode, and TravaFicha
    // below needs the dataset in edit to enable what is not locked.
    e.Edit();
    ModoEdicao(*this);
    AjustaTipo();
    Navegador.SetVisible(false);
    pgcPrincipal.SetActivePage(&tsCadastro);
    pnPeriodo.SetVisible(TextoCampo(e, "FLG_TEVE_ANTERIORMENTE") == "S");
    // Runs after ModoEdicao so that its locks have the last word on the controls they share.
    TravaFicha();
    dbeDATA_LANCTO.SetFocus();
  } catch (const Exception&) {
    Mensagem("Impossivel alterar registro!", 0);
  }
}

// Goes from check to local post to database, and only after the database has answered does it
// leave edit mode. A failure on the way leaves the user in the entry with the typed values.
void TfrmVigilancia_Epidemiologica::Salvar() {
  TClientDataSet& e = dmVel().cdsVigEpid;
  if (!Editando()) return;
  const std::string erro = Verifica(TextoCampo(e, "NMATRICULA"), TextoCampo(e, "TIPO_LANCTO"), TextoCampo(e, "CD_LOCAL"),
                                    TextoCampo(e, "CD_CID"));
  if (!erro.empty()) {
    Mensagem(erro, 0);
    // Picks the control by comparing the text Verifica returned; whatever is not the patient or
    // the CID is taken to be the place.
    if (erro == "O paciente é obrigatório!") dbeNMATRICULA.SetFocus();
    else if (erro == "O CID é obrigatório!") dbeCD_CID.SetFocus();
    else cbCD_LOCAL.SetFocus();
    return;
  }
  // The place combo is hidden for a notification but may hold a value chosen while the type was
  // still a visit. Clearing it here keeps that value from being saved unseen.
  if (TextoCampo(e, "TIPO_LANCTO") != "VS") e.FieldByName("CD_LOCAL").Clear();
  e.Post();
  // Post only settles the row in the client dataset; this call sends it and brings back the saved
  // rows. An empty packet means the save did not succeed.
  TDataPacket salvo = GravaDadosRetorno({&e}, true);
  if (salvo.IsEmpty()) {
    e.Edit();  // kept as typed for another try
    return;
  }
  // The number is read from the returned rows because a new entry may not have had one while it
  // was typed.
  Variant id;
  {
    TClientDataSet r;
    r.SetData(std::move(salvo));
    if (!r.IsEmpty()) id = r.FieldByName("ID_VIG_EPIDEMIOLOGICA").Value();
  }
  ModoConsulta(*this);
  // With an empty list the current filters have shown nothing, and the new entry might not match
  // them either. Putting its number in the filter makes the next search find it: saved as 120, the
  // box reads 120 and the other filters stop counting.
  if (!TemRegistros(cdsLista) && !id.IsNull()) edRegistro.SetText(id.AsString());
  Mensagem("Registro salvo com sucesso!", 2);
  // Opened for one sheet, the screen has done its work: the caller gets mrOk as the sign of a
  // saved entry, which Cancelar does not give.
  if (Tag > 0) {
    SetModalResult(mrOk);
    Close();
    return;
  }
  // Closed before the search so that CarregaEntrada reads the row again as it was stored.
  e.Close();
  Pesquisar();
  // Pesquisar returns to the row that was current before, so a new entry needs this extra step. If
  // the filters leave it out, the list stays where it was.
  if (!id.IsNull()) cdsLista.Locate("ID_VIG_EPIDEMIOLOGICA", id);
}

void TfrmVigilancia_Epidemiologica::Excluir() {
  TClientDataSet& e = dmVel().cdsVigEpid;
  // Refused during an edit too, when the row on screen may differ from the saved one or not be
  // saved at all.
  if (!TemRegistros(e) || Editando()) {
    Mensagem("Nenhum registro foi selecionado!", 2);
    return;
  }
  if (MensagemConfirmacao("Deseja excluir o registro nº " + TextoCampo(e, "ID_VIG_EPIDEMIOLOGICA") + " ?", mtConfirmation,
                          mbYesNo) != mrYes)
    return;
  try {
    e.Delete();
    // A result above zero means the deletion was not accepted. The row has already gone from the
    // client dataset, and CancelUpdates brings it back so that the screen matches the database.
    if (GravaDados({&e}) > 0) {
      e.CancelUpdates();
      return;
    }
  } catch (const Exception&) {
    Mensagem("Impossível excluir este registro!", 0);
    return;
  }
  Pesquisar();
}

void TfrmVigilancia_Epidemiologica::Cancelar() {
  TClientDataSet& e = dmVel().cdsVigEpid;
  // Leaves edit first: CarregaEntrada returns at once while the dataset is in edit and would then
  // restore nothing.
  if (EmEdicao(e)) e.Cancel();
  if (Tag > 0) {
    Close();
    return;
  }
  // The entry is closed and read again from the current row, so the values typed are replaced by
  // the saved ones. The entry tab stays in front.
  e.Close();
  pgcPrincipal.SetActivePage(&tsCadastro);
  ModoConsulta(*this);
  Navegador.SetVisible(TemRegistros(cdsLista));
  CarregaEntrada();
}

void TfrmVigilancia_Epidemiologica::Imprimir() {
  if (!TemRegistros(cdsLista)) return Mensagem("Não há nada para imprimir!", 0);
  try {
    Tdm& d = dm();
    d.cdsLista.Close();
    // The report prints the rows as they stand in the list, taken from memory without a second
    // query, so it agrees with what was searched. The pipeline's fields are rebuilt next because
    // they depend on the dataset now loaded.
    d.cdsLista.SetData(cdsLista.Data());
    TClasse_Base::AddFields_DBPipeline(d.ppLista);
    // The layout stored as the default under this key is used if there is one; otherwise the
    // built-in one is loaded again, so the report is not left with a layout from an earlier print.
    if (!CarregaLayoutPadrao(repRel, "VIGEPID")) repRel.CarregaTemplateOriginal();
    ImprimeRelatorio("vigilancia", repRel);
  } catch (const Exception&) {
    Mensagem("Não há nada para imprimir!", 0);
  }
}

// Prints the one case under the cursor. It reads that case again by its number with the query made
// for printing, because the list lacks columns the form needs, such as the patient's parents and
// card.
void TfrmVigilancia_Epidemiologica::ImprimirFicha() {
  if (!TemRegistros(cdsLista)) return Mensagem("Nenhum registro foi selecionado!", 2);
  try {
    cdsFicha.Close();
    const std::vector<std::pair<std::string, Variant>> p{
        {"ID_VIG_EPIDEMIOLOGICA", cdsLista.FieldByName("ID_VIG_EPIDEMIOLOGICA").Value()}};
    dm().cdsGet_Data.OpenSetDataTo(TVig_epidemiologica.Get_SQL(3), p, cdsFicha);
    if (!CarregaLayoutPadrao(FichaNotif, "FICNOT")) FichaNotif.CarregaTemplateOriginal();
    ImprimeRelatorio("rpt_rel_vigilancia_epidemiologica", FichaNotif);
    cdsFicha.Close();
  } catch (const Exception&) {
    // The failing path closes the dataset as well, so the sheet just read does not remain open
    // behind the next one.
    cdsFicha.Close();
    Mensagem("Impossível alterar registro!", 1);
  }
}

}  // namespace vel
