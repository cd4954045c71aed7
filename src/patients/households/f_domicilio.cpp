/*
 * Keeps the household register: searches a list, edits a household with its members and two risk
 * scales, moves it to a new key, deletes it and prints it. The list drives the rest: a scroll
 * reloads the household into the data module's cdsFamilia and its members into cdsMembros, then
 * redraws the scales. Edits stay in these datasets until a save posts the household and hands both
 * to membros_domicilio::Grava. Edit mode is judged by the state of cdsFamilia, and a move by
 * tsRemanejamento being the active page. After a save the key goes to the search fields and the
 * search runs again.
 */
#include "patients/households/f_domicilio.h"

#include <algorithm>
#include <cstdio>
#include <set>

#include "data/u_estados_tela.h"
#include "data/u_faixa_texto.h"
#include "data/u_grava_dados.h"
#include "data/u_log_servidor.h"
#include "data/u_mensagens.h"
#include "data/u_rotinas_dataset.h"
#include "data/utf8.h"
#include "frame/f_pesquisa_simples.h"
#include "frame/u_dm.h"
#include "frame/u_funcoes_js.h"
#include "frame/u_mm.h"
#include "frame/u_registro_telas.h"
#include "frame/u_sessao_atual.h"
#include "model/u_classe_caduni_psf.h"
#include "model/u_classe_cadsocial.h"
#include "model/u_classe_domicilio.h"
#include "patients/households/u_membros_domicilio.h"
#include "patients/households/u_prontuario_familia.h"
#include "patients/households/u_regras_domicilio.h"
#include "platform/core/datetime.h"
#include "platform/text/encoding.h"
#include "platform/ui/layout.h"
#include "platform/ui/palette.h"
#include "platform/ui/session.h"
#include "reports/framework/u_mm_relatorio.h"

namespace vel {

TfrmDomicilio& frmDomicilio() { return SessionInstance<TfrmDomicilio>(); }

namespace {

// Function key codes run in sequence, so F1 plus 3 is F4, the key that marks the responsible
// member in dbgMembros.
constexpr int kF4 = vk::F1 + 3;

// Rows are matched to controls by Name, so renaming a component means renaming its row. Bounds are
// left, top, width and height: pnNavegar starts at 560 and is 330 wide, ending at 890 in a form of
// 900. The entries for the Coelho counts and the EVFam questions are absent because CriaEscalas
// creates and places them.
constexpr TLayoutRow kLayout[] = {
    {.Name = "frmDomicilio", .Bounds = {0, 0, 900, 600}, .Caption = ".: Manutenção de Famílias"},
    {.Name = "pnTopo", .Align = alTop, .Height = 40},
    {.Name = "btnIncluir", .Parent = "pnTopo", .Bounds = {5, 6, 90, 28}},
    {.Name = "btnAlterar", .Parent = "pnTopo", .Bounds = {98, 6, 90, 28}},
    {.Name = "btnExcluir", .Parent = "pnTopo", .Bounds = {191, 6, 90, 28}},
    {.Name = "btnImprimir", .Parent = "pnTopo", .Bounds = {284, 6, 90, 28}},
    {.Name = "btnLayout", .Parent = "pnTopo", .Bounds = {377, 6, 90, 28}},
    {.Name = "btnRemanejar", .Parent = "pnTopo", .Bounds = {470, 6, 100, 28}},
    {.Name = "btnHistorico", .Parent = "pnTopo", .Bounds = {573, 6, 100, 28}},
    {.Name = "pnRodape", .Align = alBottom, .Height = 40},
    {.Name = "btnSalvar", .Parent = "pnRodape", .Bounds = {5, 6, 90, 28}, .ScreenMask = "Aguarde..."},
    {.Name = "btnCancelar", .Parent = "pnRodape", .Bounds = {98, 6, 90, 28}},
    {.Name = "btnSair", .Parent = "pnRodape", .Bounds = {191, 6, 90, 28}, .Tag = 88},
    {.Name = "pnNavegar", .Parent = "pnRodape", .Bounds = {560, 4, 330, 32}},
    {.Name = "btnPrimeiro", .Parent = "pnNavegar", .Bounds = {0, 2, 40, 28}, .Tag = 88},
    {.Name = "btnAnterior", .Parent = "pnNavegar", .Bounds = {42, 2, 40, 28}, .Tag = 88},
    {.Name = "lblRegistro", .Parent = "pnNavegar", .Bounds = {86, 8, 150, 17}},
    {.Name = "btnProximo", .Parent = "pnNavegar", .Bounds = {240, 2, 40, 28}, .Tag = 88},
    {.Name = "btnUltimo", .Parent = "pnNavegar", .Bounds = {282, 2, 40, 28}, .Tag = 88},
    {.Name = "pgcPrincipal", .Align = alClient},
    {.Name = "tsCadastro", .Parent = "pgcPrincipal"},
    {.Name = "tsVisualizar", .Parent = "pgcPrincipal"},
    {.Name = "tsRemanejamento", .Parent = "pgcPrincipal"},
    {.Name = "pgcCadastro", .Parent = "tsCadastro", .Align = alClient},
    {.Name = "tsFamilia", .Parent = "pgcCadastro"},
    {.Name = "tsMoradia", .Parent = "pgcCadastro"},
    {.Name = "tsMembros", .Parent = "pgcCadastro"},
    {.Name = "tsEscalas", .Parent = "pgcCadastro"},
    // Identification.
    {.Name = "lblSEGMENTO", .Parent = "tsFamilia", .Bounds = {10, 8, 70, 17}},
    {.Name = "dbeSEGMENTO", .Parent = "tsFamilia", .Bounds = {10, 26, 60, 24}},
    {.Name = "lblAREA", .Parent = "tsFamilia", .Bounds = {78, 8, 70, 17}},
    {.Name = "dbeAREA", .Parent = "tsFamilia", .Bounds = {78, 26, 70, 24}},
    {.Name = "lblMICROAREA", .Parent = "tsFamilia", .Bounds = {156, 8, 80, 17}},
    {.Name = "dbeMICROAREA", .Parent = "tsFamilia", .Bounds = {156, 26, 70, 24}},
    {.Name = "lblFAMILIA", .Parent = "tsFamilia", .Bounds = {234, 8, 70, 17}},
    {.Name = "dbeFAMILIA", .Parent = "tsFamilia", .Bounds = {234, 26, 70, 24}},
    {.Name = "lblCD_DOMICILIO", .Parent = "tsFamilia", .Bounds = {312, 8, 100, 17}},
    {.Name = "dbeCD_DOMICILIO", .Parent = "tsFamilia", .Bounds = {312, 26, 100, 24}, .Tag = 1},
    {.Name = "lblTP_LOCALIZACAO", .Parent = "tsFamilia", .Bounds = {420, 8, 100, 17}},
    {.Name = "dbcTP_LOCALIZACAO", .Parent = "tsFamilia", .Bounds = {420, 26, 140, 24}},
    {.Name = "lblTP_ACESSO", .Parent = "tsFamilia", .Bounds = {568, 8, 100, 17}},
    {.Name = "dbcTP_ACESSO", .Parent = "tsFamilia", .Bounds = {568, 26, 160, 24}},
    {.Name = "lblCD_LOGRADOURO", .Parent = "tsFamilia", .Bounds = {10, 56, 110, 17}},
    {.Name = "dbeCD_LOGRADOURO", .Parent = "tsFamilia", .Bounds = {10, 74, 90, 24}},
    {.Name = "btnBusca_Logradouro", .Parent = "tsFamilia", .Bounds = {102, 74, 26, 24}},
    {.Name = "lblENDERECO", .Parent = "tsFamilia", .Bounds = {134, 56, 100, 17}},
    {.Name = "dbeENDERECO", .Parent = "tsFamilia", .Bounds = {134, 74, 420, 24}},
    {.Name = "lblNUMERO", .Parent = "tsFamilia", .Bounds = {562, 56, 80, 17}},
    {.Name = "dbeNUMERO", .Parent = "tsFamilia", .Bounds = {562, 74, 80, 24}},
    {.Name = "lblCOMPLEMENTO", .Parent = "tsFamilia", .Bounds = {650, 56, 100, 17}},
    {.Name = "dbeCOMPLEMENTO", .Parent = "tsFamilia", .Bounds = {650, 74, 160, 24}},
    {.Name = "lblCD_BAIRRO", .Parent = "tsFamilia", .Bounds = {10, 104, 100, 17}},
    {.Name = "dbeCD_BAIRRO", .Parent = "tsFamilia", .Bounds = {10, 122, 90, 24}},
    {.Name = "btnBusca_Bairro", .Parent = "tsFamilia", .Bounds = {102, 122, 26, 24}},
    {.Name = "dbeBAIRRO", .Parent = "tsFamilia", .Bounds = {134, 122, 300, 24}, .Tag = 1},
    {.Name = "lblCEP", .Parent = "tsFamilia", .Bounds = {442, 104, 80, 17}},
    {.Name = "dbeCEP", .Parent = "tsFamilia", .Bounds = {442, 122, 100, 24}},
    {.Name = "lblCD_MUNICIPIO", .Parent = "tsFamilia", .Bounds = {10, 152, 100, 17}},
    {.Name = "dbeCD_MUNICIPIO", .Parent = "tsFamilia", .Bounds = {10, 170, 90, 24}},
    {.Name = "btnBusca_Municipio", .Parent = "tsFamilia", .Bounds = {102, 170, 26, 24}},
    {.Name = "dbeMUNICIPIO", .Parent = "tsFamilia", .Bounds = {134, 170, 300, 24}, .Tag = 1},
    {.Name = "lblUF", .Parent = "tsFamilia", .Bounds = {442, 152, 40, 17}},
    {.Name = "dbeUF", .Parent = "tsFamilia", .Bounds = {442, 170, 50, 24}, .Tag = 1},
    {.Name = "lblFONE", .Parent = "tsFamilia", .Bounds = {500, 152, 120, 17}},
    {.Name = "dbeFONE", .Parent = "tsFamilia", .Bounds = {500, 170, 140, 24}},
    {.Name = "lblREFERENCIA", .Parent = "tsFamilia", .Bounds = {10, 200, 100, 17}},
    {.Name = "dbeREFERENCIA", .Parent = "tsFamilia", .Bounds = {10, 218, 630, 24}},
    // Dwelling.
    {.Name = "lblTP_DOMICILIO", .Parent = "tsMoradia", .Bounds = {10, 8, 200, 17}},
    {.Name = "dbcTP_DOMICILIO", .Parent = "tsMoradia", .Bounds = {10, 26, 200, 24}},
    {.Name = "lblST_MORADIA", .Parent = "tsMoradia", .Bounds = {220, 8, 200, 17}},
    {.Name = "dbcST_MORADIA", .Parent = "tsMoradia", .Bounds = {220, 26, 200, 24}},
    {.Name = "lblTP_POSSE_TERRA", .Parent = "tsMoradia", .Bounds = {430, 8, 200, 17}},
    {.Name = "dbcTP_POSSE_TERRA", .Parent = "tsMoradia", .Bounds = {430, 26, 200, 24}},
    {.Name = "lblTP_CONSTRUCAO", .Parent = "tsMoradia", .Bounds = {10, 56, 200, 17}},
    {.Name = "dbcTP_CONSTRUCAO", .Parent = "tsMoradia", .Bounds = {10, 74, 200, 24}},
    {.Name = "lblTP_ENERGIA", .Parent = "tsMoradia", .Bounds = {220, 56, 200, 17}},
    {.Name = "dbcTP_ENERGIA", .Parent = "tsMoradia", .Bounds = {220, 74, 200, 24}},
    {.Name = "lblTP_AGUA_ABASTECIMENTO", .Parent = "tsMoradia", .Bounds = {430, 56, 200, 17}},
    {.Name = "dbcTP_AGUA_ABASTECIMENTO", .Parent = "tsMoradia", .Bounds = {430, 74, 200, 24}},
    {.Name = "lblTP_AGUA_TRATAMENTO", .Parent = "tsMoradia", .Bounds = {10, 104, 200, 17}},
    {.Name = "dbcTP_AGUA_TRATAMENTO", .Parent = "tsMoradia", .Bounds = {10, 122, 200, 24}},
    {.Name = "lblTP_ESCOAMENTO", .Parent = "tsMoradia", .Bounds = {220, 104, 200, 17}},
    {.Name = "dbcTP_ESCOAMENTO", .Parent = "tsMoradia", .Bounds = {220, 122, 200, 24}},
    {.Name = "lblTP_LIXO", .Parent = "tsMoradia", .Bounds = {430, 104, 200, 17}},
    {.Name = "dbcTP_LIXO", .Parent = "tsMoradia", .Bounds = {430, 122, 200, 24}},
    {.Name = "lblQT_COMODOS", .Parent = "tsMoradia", .Bounds = {10, 152, 80, 17}},
    {.Name = "dbeQT_COMODOS", .Parent = "tsMoradia", .Bounds = {10, 170, 70, 24}},
    {.Name = "lblQT_HABITANTES", .Parent = "tsMoradia", .Bounds = {90, 152, 80, 17}},
    {.Name = "dbeQT_HABITANTES", .Parent = "tsMoradia", .Bounds = {90, 170, 70, 24}, .Tag = 1},
    {.Name = "lblQT_GATOS", .Parent = "tsMoradia", .Bounds = {10, 200, 70, 17}},
    {.Name = "dbeQT_GATOS", .Parent = "tsMoradia", .Bounds = {10, 218, 70, 24}},
    {.Name = "lblQT_CACHORROS", .Parent = "tsMoradia", .Bounds = {90, 200, 70, 17}},
    {.Name = "dbeQT_CACHORROS", .Parent = "tsMoradia", .Bounds = {90, 218, 70, 24}},
    {.Name = "lblQT_PASSAROS", .Parent = "tsMoradia", .Bounds = {170, 200, 70, 17}},
    {.Name = "dbeQT_PASSAROS", .Parent = "tsMoradia", .Bounds = {170, 218, 70, 24}},
    {.Name = "lblQT_CRIACAO", .Parent = "tsMoradia", .Bounds = {250, 200, 70, 17}},
    {.Name = "dbeQT_CRIACAO", .Parent = "tsMoradia", .Bounds = {250, 218, 70, 24}},
    {.Name = "lblQT_OUTROS", .Parent = "tsMoradia", .Bounds = {330, 200, 70, 17}},
    {.Name = "dbeQT_OUTROS", .Parent = "tsMoradia", .Bounds = {330, 218, 70, 24}},
    {.Name = "lblQT_ANIMAIS", .Parent = "tsMoradia", .Bounds = {410, 200, 110, 17}},
    {.Name = "dbeQT_ANIMAIS", .Parent = "tsMoradia", .Bounds = {410, 218, 70, 24}, .Tag = 1},
    {.Name = "dbxFLG_COB_PACS", .Parent = "tsMoradia", .Bounds = {10, 256, 300, 20}, .Caption = "Coberto pelo PACS"},
    {.Name = "dbxFLG_COB_PSF", .Parent = "tsMoradia", .Bounds = {10, 278, 300, 20}, .Caption = "Coberto pelo PSF"},
    {.Name = "dbxFLG_COB_SIMILAR_PSF",
     .Parent = "tsMoradia",
     .Bounds = {10, 300, 300, 20},
     .Caption = "Coberto por programa similar ao PSF"},
    {.Name = "dbxFLG_COB_OUTRO", .Parent = "tsMoradia", .Bounds = {10, 322, 300, 20}, .Caption = "Outras coberturas"},
    // Members.
    {.Name = "pnMembros", .Parent = "tsMembros", .Align = alBottom, .Height = 36},
    {.Name = "sbMembros_Incluir", .Parent = "pnMembros", .Bounds = {5, 4, 140, 28}, .Tag = 55},
    {.Name = "sbMembros_Resp", .Parent = "pnMembros", .Bounds = {148, 4, 150, 28}, .Tag = 55},
    {.Name = "sbMembros_Excluir", .Parent = "pnMembros", .Bounds = {301, 4, 140, 28}, .Tag = 55},
    {.Name = "lblQTD", .Parent = "pnMembros", .Bounds = {460, 10, 200, 17}, .Visible = false},
    {.Name = "dbgMembros", .Parent = "tsMembros", .Align = alClient, .Tag = 88},
    // Scales.
    {.Name = "pgcEscalas", .Parent = "tsEscalas", .Align = alClient},
    {.Name = "tsCoelho", .Parent = "pgcEscalas"},
    {.Name = "tsEVFam", .Parent = "pgcEscalas"},
    {.Name = "gbQuantitativo", .Parent = "tsCoelho", .Bounds = {8, 4, 530, 340}, .Caption = " Quantitativo "},
    {.Name = "btnAtualizar",
     .Parent = "gbQuantitativo",
     .Bounds = {410, 300, 110, 28},
     .ScreenMask = "Carregando...",
     .Hint = "Clique aqui para atualizar as quantidades baseado no cadastro dos membros",
     .Tag = 88},
    {.Name = "gbQualitativo", .Parent = "tsCoelho", .Bounds = {546, 4, 340, 120}, .Caption = " Qualitativo "},
    {.Name = "dbxFLG_DOM_SAN_RUIM",
     .Parent = "gbQualitativo",
     .Bounds = {8, 22, 325, 20},
     .Caption = "possui Baixas Condições de Saneamento"},
    {.Name = "lblFatorTitulo", .Parent = "gbQualitativo", .Bounds = {8, 52, 180, 17}},
    {.Name = "lblFator", .Parent = "gbQualitativo", .Bounds = {190, 52, 140, 17}, .FontBold = true},
    {.Name = "dbrFLG_DOM_PAC_COMODO", .Parent = "gbQualitativo", .Bounds = {8, 80, 150, 24}, .Tag = 1, .Visible = false},
    {.Name = "gbResultado", .Parent = "tsCoelho", .Bounds = {546, 130, 340, 90}, .Caption = " Resultado "},
    {.Name = "lblScoreTitulo", .Parent = "gbResultado", .Bounds = {8, 24, 60, 17}},
    {.Name = "lblScore", .Parent = "gbResultado", .Bounds = {70, 24, 80, 17}, .FontBold = true},
    {.Name = "lblRiscoTitulo", .Parent = "gbResultado", .Bounds = {8, 52, 60, 17}},
    {.Name = "lblRisco", .Parent = "gbResultado", .Bounds = {70, 52, 120, 17}, .FontBold = true},
    {.Name = "lblScoreEVFAMTitulo", .Parent = "tsEVFam", .Bounds = {620, 10, 60, 17}},
    {.Name = "lblScoreEVFAM", .Parent = "tsEVFam", .Bounds = {690, 10, 80, 17}, .FontBold = true},
    {.Name = "lblRiscoEVFamTitulo", .Parent = "tsEVFam", .Bounds = {620, 34, 110, 17}},
    {.Name = "lblRiscoEVFam", .Parent = "tsEVFam", .Bounds = {735, 34, 120, 17}, .FontBold = true},
    // List.
    {.Name = "pnPesquisa", .Parent = "tsVisualizar", .Align = alTop, .Height = 54},
    {.Name = "lblPesq_Segmento", .Parent = "pnPesquisa", .Bounds = {8, 4, 70, 17}},
    {.Name = "edSegmento", .Parent = "pnPesquisa", .Bounds = {8, 22, 60, 24}, .Enabled = false},
    {.Name = "lblPesq_Area", .Parent = "pnPesquisa", .Bounds = {76, 4, 70, 17}},
    {.Name = "edArea", .Parent = "pnPesquisa", .Bounds = {76, 22, 70, 24}, .Enabled = false},
    {.Name = "lblPesq_MicroArea", .Parent = "pnPesquisa", .Bounds = {154, 4, 80, 17}},
    {.Name = "edMicroArea", .Parent = "pnPesquisa", .Bounds = {154, 22, 70, 24}, .Tag = 3},
    {.Name = "lblPesq_Familia", .Parent = "pnPesquisa", .Bounds = {232, 4, 70, 17}},
    {.Name = "edFamilia", .Parent = "pnPesquisa", .Bounds = {232, 22, 70, 24}, .Tag = 3},
    {.Name = "lblPesq_Endereco", .Parent = "pnPesquisa", .Bounds = {310, 4, 200, 17}},
    {.Name = "edEndereco", .Parent = "pnPesquisa", .Bounds = {310, 22, 380, 24}, .Tag = 3},
    {.Name = "btnPesquisa", .Parent = "pnPesquisa", .Bounds = {700, 20, 100, 28}, .ScreenMask = "Aguarde..."},
    {.Name = "dbgLista", .Parent = "tsVisualizar", .Align = alClient},
    // Moving.
    {.Name = "lblRemanejando", .Parent = "tsRemanejamento", .Bounds = {10, 10, 400, 22}, .FontBold = true, .FontSize = 12},
    {.Name = "lblSegmentoNovo", .Parent = "tsRemanejamento", .Bounds = {10, 44, 70, 17}},
    {.Name = "edSegmentoNovo", .Parent = "tsRemanejamento", .Bounds = {10, 62, 60, 24}},
    {.Name = "lblAreaNovo", .Parent = "tsRemanejamento", .Bounds = {78, 44, 70, 17}},
    {.Name = "edAreaNovo", .Parent = "tsRemanejamento", .Bounds = {78, 62, 70, 24}},
    {.Name = "lblMicroAreaNovo", .Parent = "tsRemanejamento", .Bounds = {156, 44, 80, 17}},
    {.Name = "edMicroAreaNovo", .Parent = "tsRemanejamento", .Bounds = {156, 62, 70, 24}},
    {.Name = "lblFamiliaNovo", .Parent = "tsRemanejamento", .Bounds = {234, 44, 70, 17}},
    {.Name = "edFamiliaNovo", .Parent = "tsRemanejamento", .Bounds = {234, 62, 70, 24}},
    {.Name = "edPacienteEscolhido", .Tag = 1, .Visible = false},
};

constexpr TColumnRow kColunasLista[] = {
    {.Field = "SEGMENTO", .Title = "Segmento", .Width = 65},
    {.Field = "AREA", .Title = "Área", .Width = 50},
    {.Field = "MICROAREA", .Title = "Microárea", .Width = 70},
    {.Field = "FAMILIA", .Title = "Família", .Width = 60},
    {.Field = "CD_DOMICILIO", .Title = "Domicílio", .Width = 80},
    {.Field = "ENDERECO", .Title = "Endereço", .Width = 220},
    {.Field = "COMPLEMENTO", .Title = "Complemento", .Width = 100},
    {.Field = "NUMERO", .Title = "Número", .Width = 60},
    {.Field = "BAIRRO", .Title = "Bairro", .Width = 120},
    {.Field = "MUNICIPIO", .Title = "Município", .Width = 120},
};

constexpr TColumnRow kColunasMembros[] = {
    {.Field = "NMATRICULA", .Title = "Matrícula", .Width = 80},
    {.Field = "NOME", .Title = "Nome", .Width = 300},
    {.Field = "ESUS_RESP_FAMILIA", .Title = "Resp", .Width = 45},
    {.Field = "SEXO", .Title = "Sexo", .Width = 45},
    {.Field = "DATANASCIMENTO", .Title = "Nascimento", .Width = 90},
    {.Field = "NCARTAO", .Title = "Cartão SUS", .Width = 140},
};

// The Coelho count fields as the screen shows them.
constexpr std::string_view kRotulosContagens[] = {"Acamados/Domiciliados",
                                                  "com Deficiência Física",
                                                  "com Deficiência Mental",
                                                  "com Desnutrição Grave",
                                                  "com Dependência Química",
                                                  "Desempregados",
                                                  "Analfabetos",
                                                  "com menos de 06 Meses",
                                                  "com mais de 70 Anos",
                                                  "com Hipertensão Sistêmica",
                                                  "com Diabetes (tipo I ou II)"};

// The four columns that together name a household. btnAtualizarClick walks them to refuse a
// recount on an incomplete key.
constexpr const char* kChave[] = {"SEGMENTO", "AREA", "MICROAREA", "FAMILIA"};

// Close, text, parameters, open: the parameters belong to the query just set, so they cannot be
// filled before it. The dataset is left open for the caller to read; those that borrow the shared
// cdsGet_Values close it when done.
void AbreDomicilio(TClientDataSet& cds, const std::string& sql, const TParams& params) {
  cds.Close();
  cds.SetCommandText(sql);
  for (const TParam& p : params) cds.Params.ParamByName(p.Name).SetValue(p.Value);
  cds.Open();
}

// Binds the key as text, which keeps leading zeros and the letters accepted in a microarea: "0012"
// stays "0012" and is not compared as 12.
TParams ParamsChave(const std::string& seg, const std::string& area, const std::string& micro, const std::string& fam) {
  TParams p;
  p.CreateParam("SEGMENTO").SetAsString(seg);
  p.CreateParam("AREA").SetAsString(area);
  p.CreateParam("MICROAREA").SetAsString(micro);
  p.CreateParam("FAMILIA").SetAsString(fam);
  return p;
}

// A query of the generic dataset copied into a dataset of the screen.
void Copia(TClientDataSet& destino, const std::string& sql, const TParams& params) {
  // The rows pass through the data module's shared cdsGet_Data, closed before and after, so
  // nothing may count on it staying open across this call. The destination ends with rows of its
  // own, which it can sort and scroll without the query.
  TUniClientDataSet& g = dm().cdsGet_Data;
  destino.Close();
  g.Close();
  g.SetCommandText(sql);
  for (const TParam& p : params) g.Params.ParamByName(p.Name).SetValue(p.Value);
  g.OpenSetDataTo(destino);
  g.Close();
}

// Whether a DOMICILIO row has the key.
bool FamiliaExiste(const std::string& seg, const std::string& area, const std::string& micro, const std::string& fam) {
  // Takes over the shared cdsGet_Values and closes it, so a caller must have finished with any
  // earlier result there. The query is the same one AbreFamilia loads a household with.
  TClientDataSet& v = dm().cdsGet_Values;
  AbreDomicilio(v, TDomicilio.Get_SQL(2), ParamsChave(seg, area, micro, fam));
  bool existe = !v.IsEmpty();
  v.Close();
  return existe;
}

}  // namespace

TfrmDomicilio::TfrmDomicilio(TComponent* owner) : TForm(owner, "frmDomicilio") {
  // Comes before the event wiring below, because the loop over dbsContagens follows the pointers
  // that CriaEscalas stores there.
  CriaEscalas();
  ApplyLayout(*this, kLayout);
  Tdm& d = dm();
  // The form edits the data module's dataset itself and not a copy, so whatever else reads
  // cdsFamilia sees the row being edited.
  ppFamilia.SetDataSet(d.cdsFamilia);
  dsFamilia.SetDataSet(&d.cdsFamilia);
  dsLista.SetDataSet(&cdsLista);
  // The list and the members are changed by code alone: with AutoEdit off, typing in a bound
  // control does not start an edit.
  dsLista.AutoEdit = false;
  dsMembros.SetDataSet(&cdsMembros);
  dsMembros.AutoEdit = false;

  for (TDBEdit* e : {&dbeSEGMENTO,      &dbeAREA,        &dbeMICROAREA,    &dbeFAMILIA,       &dbeCD_DOMICILIO,
                     &dbeCD_LOGRADOURO, &dbeENDERECO,    &dbeNUMERO,       &dbeCD_BAIRRO,     &dbeBAIRRO,
                     &dbeCOMPLEMENTO,   &dbeCEP,         &dbeCD_MUNICIPIO, &dbeMUNICIPIO,     &dbeUF,
                     &dbeFONE,          &dbeREFERENCIA,  &dbeQT_COMODOS,   &dbeQT_HABITANTES, &dbeQT_GATOS,
                     &dbeQT_CACHORROS,  &dbeQT_PASSAROS, &dbeQT_CRIACAO,   &dbeQT_OUTROS,     &dbeQT_ANIMAIS}) {
    e->SetDataSource(&dsFamilia);
    // The field is the control's name without its three-letter prefix: "dbeQT_GATOS" binds to
    // QT_GATOS. Renaming one of these controls therefore changes the column it shows.
    e->SetDataField(e->Name().substr(3));
  }
  dbeMICROAREA.SetCharCase(TEditCharCase::ecUpperCase);
  edMicroArea.SetCharCase(TEditCharCase::ecUpperCase);
  edMicroAreaNovo.SetCharCase(TEditCharCase::ecUpperCase);
  // Segment and microarea take 2 characters, area and family 4. The OnExit handlers further down
  // pass the same lengths to ChaveExit, so the two sets must change together.
  for (auto [e, n] : {std::pair{&edSegmento, 2},
                      {&edArea, 4},
                      {&edMicroArea, 2},
                      {&edFamilia, 4},
                      {&edSegmentoNovo, 2},
                      {&edAreaNovo, 4},
                      {&edMicroAreaNovo, 2},
                      {&edFamiliaNovo, 4}})
    e->SetMaxLength(n);
  dbeCEP.SetEditMask("99999-999");
  dbeFONE.SetEditMask("(99)99999-9999");
  for (TDBCheckBox* x :
       {&dbxFLG_COB_PACS, &dbxFLG_COB_PSF, &dbxFLG_COB_SIMILAR_PSF, &dbxFLG_COB_OUTRO, &dbxFLG_DOM_SAN_RUIM}) {
    x->SetDataSource(&dsFamilia);
    x->SetDataField(x->Name().substr(3));
    // The flags are stored as the letters S and N. The score tests FLG_DOM_SAN_RUIM against "S",
    // so these values cannot be changed here alone.
    x->ValueChecked = "S";
    x->ValueUnchecked = "N";
  }
  CriaListasCombos();

  dbgLista.SetDataSource(&dsLista);
  dbgLista.SetReadOnly(true);
  dbgLista.SetOptions(dgTitles | dgRowSelect | dgColumnResize | dgRowLines | dgMultiSelect);
  AddColumns(dbgLista, kColunasLista);
  dbgLista.OnTitleClick = [this](TColumn& c) {
    if (!cdsLista.Active()) return;
    // A second click on the same title reverses the order, and a click on another starts
    // ascending: Bairro, Bairro, Área gives ascending, descending, ascending. The comparison has
    // to come before ordem_ takes the new name.
    ordemAsc_ = ordem_ == c.FieldName ? !ordemAsc_ : true;
    ordem_ = c.FieldName;
    OrdenaColuna(cdsLista, ordem_, ordemAsc_);
  };
  dbgLista.OnDblClick = [this](TComponent&) { pgcPrincipal.SetActivePage(&tsCadastro); };
  // Scrolling the list is what loads a household, which is why the navigation buttons do no more
  // than move the cursor.
  cdsLista.AfterScroll = [this](TDataSet&) { cdsListaAfterScroll(); };

  dbgMembros.SetDataSource(&dsMembros);
  dbgMembros.SetReadOnly(true);
  dbgMembros.SetOptions(dgTitles | dgRowSelect | dgColumnResize | dgRowLines);
  AddColumns(dbgMembros, kColunasMembros);
  dbgMembros.OnDrawColumnCell = [this](TDBGrid&, int, TColumn&, TCellAttribs& a) {
    // The mark for removal is tested first, so a responsible member who is also marked for removal
    // shows red and not teal.
    if (TextoCampo(cdsMembros, "EXCLUIR") == "S") {
      a.Color = clRed;
      a.FontColor = clBlack;
    } else if (TextoCampo(cdsMembros, "ESUS_RESP_FAMILIA") == "S") {
      a.Color = clTeal;
      a.FontColor = clWhite;
    }
  };
  dbgMembros.OnKeyDown = [this](TComponent&, int& Key, TShiftState Shift) { dbgMembrosKeyDown(Key, Shift); };

  btnIncluir.OnClick = Handler(this, &TfrmDomicilio::btnIncluirClick);
  btnAlterar.OnClick = Handler(this, &TfrmDomicilio::btnAlterarClick);
  btnExcluir.OnClick = Handler(this, &TfrmDomicilio::btnExcluirClick);
  btnImprimir.OnClick = Handler(this, &TfrmDomicilio::btnImprimirClick);
  btnLayout.OnClick = Handler(this, &TfrmDomicilio::btnLayoutClick);
  btnRemanejar.OnClick = Handler(this, &TfrmDomicilio::btnRemanejarClick);
  btnHistorico.OnClick = Handler(this, &TfrmDomicilio::btnHistoricoClick);
  btnSalvar.OnClick = Handler(this, &TfrmDomicilio::btnSalvarClick);
  btnCancelar.OnClick = Handler(this, &TfrmDomicilio::btnCancelarClick);
  btnSair.OnClick = [this](TComponent&) { Close(); };
  btnPesquisa.OnClick = Handler(this, &TfrmDomicilio::btnPesquisaClick);
  // Wraps a cursor move in the test for an open list with rows, so that the four buttons share one
  // rule and differ in the move alone.
  auto navega = [this](auto mover) {
    return [this, mover](TComponent&) {
      if (cdsLista.Active() && !cdsLista.IsEmpty()) mover(cdsLista);
    };
  };
  btnPrimeiro.OnClick = navega([](TDataSet& d) { d.First(); });
  btnAnterior.OnClick = navega([](TDataSet& d) { d.Prior(); });
  btnProximo.OnClick = navega([](TDataSet& d) { d.Next(); });
  btnUltimo.OnClick = navega([](TDataSet& d) { d.Last(); });
  btnBusca_Logradouro.OnClick = Handler(this, &TfrmDomicilio::btnBusca_LogradouroClick);
  btnBusca_Bairro.OnClick = Handler(this, &TfrmDomicilio::btnBusca_BairroClick);
  btnBusca_Municipio.OnClick = Handler(this, &TfrmDomicilio::btnBusca_MunicipioClick);
  dbeCD_LOGRADOURO.OnExit = [this](TComponent&) { dbeCD_LOGRADOUROExit(); };
  dbeNUMERO.OnExit = [this](TComponent&) { dbeNUMEROExit(); };
  dbcTP_LOCALIZACAO.OnChange = [this](TComponent&) { dbcTP_LOCALIZACAOChange(); };
  for (TDBEdit* e : {&dbeQT_GATOS, &dbeQT_CACHORROS, &dbeQT_PASSAROS, &dbeQT_CRIACAO, &dbeQT_OUTROS})
    e->OnChange = [this](TComponent&) { dbeQT_GATOSChange(); };
  // Everything the Coelho score reads recomputes it.
  for (TDBEdit* e : dbsContagens) e->OnChange = [this](TComponent&) { dbsQT_PAC_ACAMADOChange(); };
  dbxFLG_DOM_SAN_RUIM.OnChange = [this](TComponent&) { dbsQT_PAC_ACAMADOChange(); };
  // The number of rooms does not enter the score directly. It changes the class of inhabitants per
  // room, which does.
  dbeQT_COMODOS.OnChange = [this](TComponent&) { dbsQT_PAC_ACAMADOChange(); };
  // Refreshes the caption and nothing more. The field behind this control is written by
  // ClasseHabitanteComodo during the score's own calculation, so recomputing the score from here
  // would call back into the routine that is running.
  dbrFLG_DOM_PAC_COMODO.OnChange = [this](TComponent&) { dbrFLG_DOM_PAC_COMODOChange(); };
  btnAtualizar.OnClick = Handler(this, &TfrmDomicilio::btnAtualizarClick);
  sbMembros_Incluir.OnClick = Handler(this, &TfrmDomicilio::sbMembros_IncluirClick);
  sbMembros_Resp.OnClick = Handler(this, &TfrmDomicilio::sbMembros_RespClick);
  sbMembros_Excluir.OnClick = Handler(this, &TfrmDomicilio::sbMembros_ExcluirClick);

  // Key fields: padded on leaving.
  dbeSEGMENTO.OnExit = [this](TComponent&) { ChaveExit(dbeSEGMENTO, 2, false, dbeSEGMENTO.Field()); };
  dbeAREA.OnExit = [this](TComponent&) { ChaveExit(dbeAREA, 4, false, dbeAREA.Field()); };
  dbeMICROAREA.OnExit = [this](TComponent&) { ChaveExit(dbeMICROAREA, 2, true, dbeMICROAREA.Field()); };
  dbeFAMILIA.OnExit = [this](TComponent&) { ChaveExit(dbeFAMILIA, 4, false, dbeFAMILIA.Field()); };
  // The search and move entries have no field behind them, so with a null field ChaveExit checks
  // and rewrites the control's own text.
  edSegmento.OnExit = [this](TComponent&) { ChaveExit(edSegmento, 2, false, nullptr); };
  edArea.OnExit = [this](TComponent&) { ChaveExit(edArea, 4, false, nullptr); };
  edMicroArea.OnExit = [this](TComponent&) { ChaveExit(edMicroArea, 2, true, nullptr); };
  edFamilia.OnExit = [this](TComponent&) { ChaveExit(edFamilia, 4, false, nullptr); };
  edSegmentoNovo.OnExit = [this](TComponent&) { ChaveExit(edSegmentoNovo, 2, false, nullptr); };
  edAreaNovo.OnExit = [this](TComponent&) { ChaveExit(edAreaNovo, 4, false, nullptr); };
  edMicroAreaNovo.OnExit = [this](TComponent&) { ChaveExit(edMicroAreaNovo, 2, true, nullptr); };
  edFamiliaNovo.OnExit = [this](TComponent&) { ChaveExit(edFamiliaNovo, 4, false, nullptr); };

  repProntuario.AddPipeline(ppFamilia);
  repProntuario.AddPipeline(ppMembros);
  repProntuario.AddPipeline(d.ppCabUni);
  // This pipeline belongs to the data module; btnImprimirClick renews its fields from the screen's
  // list just before printing.
  repProntuario.AddPipeline(d.ppLista);
  repProntuario.SetTemplateOriginal(TemplateProntuarioFamilia());

  OnShow = [this](TForm&) { UniFormShow(); };
  // Closing destroys the form, so the list, the sort order and the search fields do not last until
  // the next opening.
  OnClose = [](TForm&, TCloseAction& a) { a = caFree; };
}

// Builds both scales from the rule tables, which give the columns, their order and the questions.
// kRotulosContagens is read with the same index as Contagens(), so a count inserted in one needs
// the same place in the other, or the labels shift against the entries.
void TfrmDomicilio::CriaEscalas() {
  for (size_t i = 0; i < dbsContagens.size(); ++i) {
    const std::string campo(Contagens()[i].Campo);
    // Six counts to a column: index 7 falls in column 1, row 1, with its label at 270, 70 and its
    // entry at 450, 66.
    const int coluna = static_cast<int>(i) < 6 ? 0 : 1;
    const int linha = static_cast<int>(i) % 6;
    TLabel& l = Create<TLabel>("lbl" + campo, std::string(kRotulosContagens[i]));
    l.SetParent(&gbQuantitativo);
    l.SetBounds(10 + coluna * 260, 26 + linha * 44, 180, 17);
    TDBEdit& e = Create<TDBEdit>("dbs" + campo);
    e.SetParent(&gbQuantitativo);
    e.SetBounds(190 + coluna * 260, 22 + linha * 44, 60, 24);
    e.SetDataSource(&dsFamilia);
    e.SetDataField(campo);
    dbsContagens[i] = &e;
  }
  for (size_t i = 0; i < dbrEVFam.size(); ++i) {
    TRadioGroup& g = Create<TRadioGroup>("dbr" + std::string(CamposEVFam()[i]));
    g.SetParent(&tsEVFam);
    g.SetBounds(8, 4 + static_cast<int>(i) * 40, 600, 38);
    g.SetCaption(std::string(PerguntasEVFam()[i]));
    // The order fixes what ItemIndex means: 0 for Sim, 1 for Não and -1 for no answer. MostraEVFam
    // and the click handler both rely on it.
    g.SetItems({"Sim", "Não"});
    g.SetColumns(2);
    // The Tag is the question's number, counted from 1, and the way back to its column: the
    // handler reads CamposEVFam() at Tag - 1, so question 3 uses index 2.
    g.Tag = static_cast<int>(i) + 1;
    // The groups have no data source. This handler is what carries an answer into the household's
    // row, and it needs to know which group changed.
    g.OnChange = [this, &g](TComponent&) { dbrFLG_PAC_DIF_FINANCEIRAClick(g); };
    dbrEVFam[i] = &g;
  }
}

// Gives each combo an in-memory list of codes and texts, so that the household stores the code
// while the screen shows the text. The options come from CombosDomicilio(), and no query is made.
void TfrmDomicilio::CriaListasCombos() {
  for (const TComboDomicilio& c : CombosDomicilio()) {
    const std::string campo(c.Campo);
    // FLG_DOM_PAC_COMODO has a control with the prefix dbr, the other columns use dbc. When no
    // component has the name, or it is not a lookup combo, the cast gives null and the column is
    // skipped.
    auto* combo =
        dynamic_cast<TDBLookupComboBox*>(FindComponent(campo == "FLG_DOM_PAC_COMODO" ? "dbr" + campo : "dbc" + campo));
    if (!combo) continue;
    // The two integer columns keep integer codes.
    const bool inteiro = campo == "TP_LOCALIZACAO" || campo == "ST_MORADIA";
    TClientDataSet& lista = Create<TClientDataSet>("cdsLista" + campo);
    lista.FieldDefs = {FieldDef("CODIGO", inteiro ? ftInteger : ftString, 30), FieldDef("DESCRICAO", ftString, 60)};
    lista.CreateDataSet();
    for (const TOpcaoCombo& o : c.Opcoes) {
      lista.Append();
      // StrToInt fails on text that is not a number, so every option of these two columns must
      // have a numeric Valor.
      if (inteiro) lista.FieldByName("CODIGO").SetAsInteger(StrToInt(o.Valor));
      else lista.FieldByName("CODIGO").SetAsString(std::string(o.Valor));
      lista.FieldByName("DESCRICAO").SetAsString(std::string(o.Texto));
      lista.Post();
    }
    // Makes the rows just appended the list's original data, so that they do not count as pending
    // changes.
    lista.MergeChangeLog();
    lista.First();
    TDataSource& ds = Create<TDataSource>("dsLista" + campo);
    ds.SetDataSet(&lista);
    combo->SetDataSource(&dsFamilia);
    combo->SetDataField(campo);
    combo->SetListSource(&ds);
    combo->KeyField = "CODIGO";
    combo->ListField = "DESCRICAO";
    combo->SetStyle(csDropDownList);
  }
}

// --- showing, list and navigation ---

void TfrmDomicilio::UniFormShow() {
  ConfiguraFormulario(*this, "Cad_Pacientes_Familia");
  tsRemanejamento.SetTabVisible(false);
  pgcCadastro.SetActivePage(&tsFamilia);
  pgcPrincipal.SetActivePage(&tsVisualizar);
  pgcEscalas.SetActivePage(&tsCoelho);
  pnNavegar.SetVisible(false);
  // Opens the household and the members without rows, so that what follows finds active datasets
  // even when no search is made.
  FamiliaVazia();
  // Search fields already filled when the form is shown lead straight to that household. One blank
  // part is enough to fall through to the lookup by unit below.
  if (!Trim(edSegmento.Text()).empty() && !Trim(edArea.Text()).empty() && !Trim(edMicroArea.Text()).empty() &&
      !Trim(edFamilia.Text()).empty()) {
    btnPesquisaClick();
    Estado(false);
    return;
  }
  // Segment and area come from the current unit, since the user cannot type them here. A unit
  // without a row leaves both fields as they are.
  TParams p;
  p.CreateParam("CD_UNIDADE").SetAsInteger(UnidadeAtualSessao());
  TClientDataSet& v = dm().cdsGet_Values;
  AbreDomicilio(v, TCaduni_psf.Get_SQL(2), p);
  if (!v.IsEmpty()) {
    edSegmento.SetText(TextoCampo(v, "SEGMENTO"));
    edArea.SetText(TextoCampo(v, "AREA"));
  }
  v.Close();
  Estado(false);
  // The first search field the user can fill, as the two before it stay disabled.
  edMicroArea.SetFocus();
}

// Switches the controls between consulting and editing, and nothing else: the caller puts
// cdsFamilia in or out of edit state itself. The lines after the mode helpers come last so that
// they hold whatever the helpers set.
void TfrmDomicilio::Estado(bool edicao) {
  if (edicao) ModoEdicao(*this);
  else ModoConsulta(*this);
  // The list always holds to the unit's segment and area.
  edSegmento.SetEnabled(false);
  edArea.SetEnabled(false);
  // These groups are not bound to a field, so the dataset's state does not lock them and they are
  // switched by hand.
  for (TRadioGroup* g : dbrEVFam) g->SetEnabled(edicao);
  dbgMembros.SetReadOnly(true);
  // Moving to another row would close and reopen cdsFamilia under the pending edit, so the buttons
  // are hidden until MostraNavegador shows them again.
  if (edicao) pnNavegar.SetVisible(false);
}

// True for an insertion as well as for an edit. There is no separate flag to keep in step with the
// dataset.
bool TfrmDomicilio::Editando() const { return EmEdicao(dm().cdsFamilia); }

void TfrmDomicilio::MostraNavegador() { pnNavegar.SetVisible(cdsLista.Active() && !cdsLista.IsEmpty()); }

// Brings one part of a household key to its standard form, on leaving a control and again before a
// search or a move. With a field given, the dataset is read and written; otherwise the control's
// text. A blank passes in silence, as asking for a value is left to the save and the history
// button. A refused value is cleared and gets the focus back, but nothing is returned, so a caller
// that runs this in sequence must still test for blanks.
void TfrmDomicilio::ChaveExit(TCustomEdit& edit, int digitos, bool aceitaFA, TField* campo) {
  const std::string texto = campo ? (campo->IsNull() ? std::string() : campo->AsString()) : edit.Text();
  if (Trim(texto).empty()) return;
  std::optional<std::string> v = PadronizaChave(texto, digitos, aceitaFA);
  if (!v) {
    Mensagem("Código inválido", 2);
    if (campo) {
      // A field can be changed while its dataset is in edit state; outside it the message is given
      // and the value stays.
      if (EmEdicao(campo->DataSet())) campo->Clear();
    } else {
      edit.SetText({});
    }
    edit.SetFocus();
    return;
  }
  if (campo) {
    // Written when it differs, so leaving a control whose value is already in standard form does
    // not touch the row.
    if (EmEdicao(campo->DataSet()) && campo->AsString() != *v) campo->SetAsString(*v);
  } else if (edit.Text() != *v) {
    edit.SetText(*v);
  }
}

void TfrmDomicilio::btnPesquisaClick() {
  // The fields may still hold what was typed: the same rule as on leaving them.
  ChaveExit(edMicroArea, 2, true, nullptr);
  ChaveExit(edFamilia, 4, false, nullptr);
  // Taken before the reload, so that the cursor can go back near its old place once the new rows
  // are in.
  const int posicao = GuardaPosicao(cdsLista);
  std::string sql = TDomicilio.Get_SQL(0);
  // Drops the patient column from the base query. The 19 characters replaced are exactly the
  // length of ", P.NMATRICULA FROM", so the number must follow any change to that text. A query
  // without it is used as it comes.
  if (size_t p = sql.find(", P.NMATRICULA FROM"); p != std::string::npos) sql.replace(p, 19, " FROM");
  TParams params;
  std::string where;
  // The first condition opens with WHERE and the later ones with AND: a segment and a microarea
  // alone give " WHERE D.SEGMENTO = :SEGMENTO AND D.MICROAREA = :MICROAREA".
  auto condicao = [&](const std::string& texto) {
    where += where.empty() ? " WHERE " : " AND ";
    where += texto;
  };
  for (auto [edit, campo] :
       {std::pair{&edSegmento, "SEGMENTO"}, {&edArea, "AREA"}, {&edMicroArea, "MICROAREA"}, {&edFamilia, "FAMILIA"}}) {
    const std::string v = Trim(edit->Text());
    if (v.empty()) continue;
    // The column's name serves as the parameter's name too. What the user typed travels as a value
    // and never becomes part of the query's text.
    condicao(std::string("D.") + campo + " = :" + campo);
    params.CreateParam(campo).SetAsString(v);
  }
  if (const std::string e = Utf8Upper(Trim(edEndereco.Text())); !e.empty()) {
    // The text alone: between "%" a text about as long as the column outgrew it. A
    // longer one, which no household holds, is bound null: an empty list.
    condicao("UPPER(D.ENDERECO) LIKE '%' || :ENDERECO || '%'");
    params.CreateParam("ENDERECO").SetValue(CodigoNaColuna(e, TamanhoColunaTexto("DOMICILIO", "ENDERECO")));
  }
  // While this is set, cdsListaAfterScroll returns at once. Without it the copy and the building
  // of the indexes could load a household for each row the cursor touches.
  carregando_ = true;
  try {
    Copia(cdsLista, sql + where, params);
    CriaIndicesOrdenacao(cdsLista);
  } catch (...) {
    // The flag must drop on a failure as well, or later scrolls would load no household.
    carregando_ = false;
    throw;
  }
  carregando_ = false;
  RestauraPosicao(cdsLista, posicao);
  // Called outright, because restoring the position need not move the cursor and so need not raise
  // the scroll event. An empty list has no row to scroll to, and the household shown before must
  // be cleared by hand.
  if (!cdsLista.IsEmpty()) cdsListaAfterScroll();
  else {
    FamiliaVazia();
    lblRegistro.SetCaption("0/0");
  }
  MostraNavegador();
}

// Loads everything that belongs to the list's current row. The household opens first, since the
// members, the answers and the score all look at cdsFamilia, and the members come before the
// score.
void TfrmDomicilio::cdsListaAfterScroll() {
  if (carregando_ || !cdsLista.Active() || cdsLista.IsEmpty()) return;
  ContadorRegistros(cdsLista, lblRegistro);
  const std::string seg = TextoCampo(cdsLista, "SEGMENTO"), area = TextoCampo(cdsLista, "AREA"),
                    micro = TextoCampo(cdsLista, "MICROAREA"), fam = TextoCampo(cdsLista, "FAMILIA");
  AbreFamilia(seg, area, micro, fam);
  AbreMembros(seg, area, micro, fam);
  MostraEVFam();
  dbsQT_PAC_ACAMADOChange();
}

void TfrmDomicilio::AbreFamilia(const std::string& seg, const std::string& area, const std::string& micro,
                                const std::string& fam) {
  AbreDomicilio(dm().cdsFamilia, TDomicilio.Get_SQL(2), ParamsChave(seg, area, micro, fam));
}

// Reads the members into the screen's own dataset, where they can be added, marked for removal or
// made responsible before a save hands them to GravaFamilia.
void TfrmDomicilio::AbreMembros(const std::string& seg, const std::string& area, const std::string& micro,
                                const std::string& fam) {
  Copia(cdsMembros, TCadsocial.Get_SQL(16), ParamsChave(seg, area, micro, fam));
  ContaMembros();
  if (Editando()) {
    dm().cdsFamilia.FieldByName("QT_HABITANTES").SetAsInteger(cdsMembros.RecordCount());
    ClasseHabitanteComodo();
  }
}

// Opens both datasets on a key made of the letter X instead of closing them, so that the bound
// controls and the score find them active but without a row.
void TfrmDomicilio::FamiliaVazia() {
  AbreFamilia("XX", "XXXX", "XX", "XXXX");
  AbreMembros("XX", "XXXX", "XX", "XXXX");
}

int TfrmDomicilio::QTD() const { return membros_domicilio::Conta(const_cast<TClientDataSet&>(cdsMembros)); }

void TfrmDomicilio::ContaMembros() {
  const int qtd = QTD();
  lblQTD.SetCaption(std::to_string(qtd));
  // The inhabitants follow the kept members while the household is edited.
  TClientDataSet& f = dm().cdsFamilia;
  // An unchanged count leaves the field and the class of inhabitants per room alone. Outside an
  // edit the caption is all that follows the members.
  if (Editando() && f.FieldByName("QT_HABITANTES").AsInteger() != qtd) {
    f.FieldByName("QT_HABITANTES").SetAsInteger(qtd);
    ClasseHabitanteComodo();
  }
}

// Undoes the change of tabs made by btnRemanejarClick. The caller picks the active page
// afterwards, and must have noted beforehand whether a move was on.
void TfrmDomicilio::RestauraAbas() {
  tsRemanejamento.SetTabVisible(false);
  tsCadastro.SetTabVisible(true);
  tsVisualizar.SetTabVisible(true);
}

// The outer page and then the inner tab are brought to the front first, because a control on a
// hidden page cannot take the focus.
void TfrmDomicilio::MostraCampo(TTabSheet& aba, TControl& campo) {
  pgcPrincipal.SetActivePage(&tsCadastro);
  pgcCadastro.SetActivePage(&aba);
  campo.SetFocus();
}

// Always returns false, but its callers here ignore the result and return by themselves: calling
// this does not stop a save on its own.
bool TfrmDomicilio::Recusa(const std::string& texto, TTabSheet& aba, TControl& campo) {
  Mensagem(texto, 0);
  if (aba.TabVisible()) MostraCampo(aba, campo);
  else campo.SetFocus();
  return false;
}

// --- insert, edit, move, cancel ---

void TfrmDomicilio::btnIncluirClick() {
  try {
    TClientDataSet& f = dm().cdsFamilia;
    AbreDomicilio(f, TDomicilio.Get_SQL(1), {});
    // The members and the answers are emptied before Append. AbreMembros writes the number of
    // inhabitants into a household being edited, and at this point there is no row to take it.
    AbreMembros("XX", "XXXX", "XX", "XXXX");
    PreparaEVFam();
    f.Append();
    // The new household takes the segment and area of the search fields, which leaves the user the
    // microarea and the family to type.
    f.FieldByName("SEGMENTO").SetAsString(Trim(edSegmento.Text()));
    f.FieldByName("AREA").SetAsString(Trim(edArea.Text()));
    Estado(true);
    pgcPrincipal.SetActivePage(&tsCadastro);
    pgcCadastro.SetActivePage(&tsFamilia);
    // Comes after Estado(true), whose mode helper may enable these two again.
    dbeSEGMENTO.SetEnabled(false);
    dbeAREA.SetEnabled(false);
    // Runs once the row exists, so that the inhabitants, the score and the risk flag start in step
    // with an empty list of members.
    dbsQT_PAC_ACAMADOChange();
    dbeMICROAREA.SetFocus();
  } catch (const std::exception& e) {
    LogServidor(std::string("Famílias, incluir: ") + e.what());
    Mensagem("Impossível incluir registro!", 0);
  }
}

void TfrmDomicilio::btnAlterarClick() {
  TClientDataSet& f = dm().cdsFamilia;
  if (!f.Active() || f.IsEmpty()) {
    Mensagem("Nenhum registro foi selecionado!", 2);
    return;
  }
  try {
    // Edit comes before the answers are counted, since ClassificaEVFam stores the vulnerability
    // flag in edit state alone.
    f.Edit();
    // An empty flag is taken as a scale not yet classified, which starts again at "A Calcular".
    // Otherwise the stored answers are counted into Contador, and later clicks add to or subtract
    // from that number.
    if (TextoCampo(f, "FLG_VULNERABILIDADE").empty()) PreparaEVFam();
    else RecontaEVFam();
    Estado(true);
    pgcPrincipal.SetActivePage(&tsCadastro);
    pgcCadastro.SetActivePage(&tsFamilia);
    // The key stays fixed during an ordinary edit, because the members are found by it. Changing
    // it is left to btnRemanejarClick.
    for (TDBEdit* e : {&dbeSEGMENTO, &dbeAREA, &dbeMICROAREA, &dbeFAMILIA}) e->SetEnabled(false);
    ContaMembros();
    dbeCD_LOGRADOURO.SetFocus();
  } catch (const std::exception& e) {
    LogServidor(std::string("Famílias, alterar: ") + e.what());
    Mensagem("Impossivel alterar registro!", 0);
  }
}

void TfrmDomicilio::btnRemanejarClick() {
  TClientDataSet& f = dm().cdsFamilia;
  if (!f.Active() || f.IsEmpty()) {
    Mensagem("Nenhum registro foi selecionado!", 2);
    return;
  }
  try {
    f.Edit();
    int i = 0;
    // The key before the move, kept so that the save can refuse a destination equal to the origin.
    for (const char* c : {"SEGMENTO", "AREA", "MICROAREA", "FAMILIA"}) vChaveOrigem[i++] = TextoCampo(f, c);
    edSegmentoNovo.SetText(TextoCampo(f, "SEGMENTO"));
    edAreaNovo.SetText(TextoCampo(f, "AREA"));
    edMicroAreaNovo.SetText(TextoCampo(f, "MICROAREA"));
    edFamiliaNovo.SetText(TextoCampo(f, "FAMILIA"));
    // The new tab is shown and made active before the other two are hidden, so there is a page in
    // view at each step. From here on the active page is what tells the save and the cancel that a
    // move is under way.
    tsRemanejamento.SetTabVisible(true);
    pgcPrincipal.SetActivePage(&tsRemanejamento);
    tsCadastro.SetTabVisible(false);
    tsVisualizar.SetTabVisible(false);
    Estado(true);
    edSegmentoNovo.SetFocus();
  } catch (const std::exception& e) {
    LogServidor(std::string("Famílias, remanejar: ") + e.what());
    Mensagem("Impossivel alterar registro!", 0);
  }
}

void TfrmDomicilio::btnCancelarClick() {
  // Read first, because restoring the tabs and changing the page below would alter the answer.
  const bool remanejando = pgcPrincipal.ActivePage() == &tsRemanejamento;
  TClientDataSet& f = dm().cdsFamilia;
  if (EmEdicao(f)) f.Cancel();
  // Cancel covers the household's row alone; members added or marked on the screen go with the
  // closing. The list's current row, or FamiliaVazia, opens both datasets again.
  f.Close();
  cdsMembros.Close();
  if (remanejando) {
    RestauraAbas();
    pgcPrincipal.SetActivePage(&tsVisualizar);
  } else {
    pgcPrincipal.SetActivePage(&tsCadastro);
  }
  Estado(false);
  // Without an open list there is no row to go back to, so the empty household is shown.
  if (!cdsLista.Active()) {
    pnNavegar.SetVisible(false);
    FamiliaVazia();
    return;
  }
  MostraNavegador();
  if (!cdsLista.IsEmpty()) cdsListaAfterScroll();
  else FamiliaVazia();
}

// --- address entry ---

void TfrmDomicilio::dbeCD_LOGRADOUROExit() {
  // Turns the street code into address, district, postal code and town, and keeps the street's
  // range of numbers for dbeNUMEROExit. A blank code passes. One that is unknown or not a number
  // is told and leads to the street search, unless the search itself made this call.
  TClientDataSet& f = dm().cdsFamilia;
  if (!f.Active()) return;
  const std::string codigo = TextoCampo(f, "CD_LOGRADOURO");
  if (codigo.empty()) return;
  TClientDataSet& v = dm().cdsGet_Values;
  TParams p;
  int64_t n = 0;
  const bool numero = TryStrToInt64(codigo, n);
  if (numero) {
    v.Close();
    v.SetCommandText(
        "SELECT R.NOME, R.CD_BAIRRO, B.DESCRICAO AS BAIRRO, R.CEP, R.CD_MUNICIPIO, M.MUNICIPIO, M.UF, R.NR_INI, "
        "R.NR_FIM FROM RUAS R LEFT JOIN REGIAO B ON B.CD_BAIRRO = R.CD_BAIRRO "
        "LEFT JOIN CADMUN M ON M.CD_MUNICIPIO = R.CD_MUNICIPIO WHERE R.CD_LOGRADOURO = :CD_LOGRADOURO");
    v.Params.ParamByName("CD_LOGRADOURO").SetAsInteger(static_cast<int>(n));
    v.Open();
  }
  // The query is opened for a numeric code alone, so numero is tested first: otherwise IsEmpty
  // would speak of whatever result was left in the shared dataset.
  if (!numero || v.IsEmpty()) {
    v.Close();
    Mensagem("Código de logradouro inválido", 0);
    // The search sets this flag before it calls back here, which ends the mutual call after one
    // round.
    if (!vBuscandoLogradouro) btnBusca_LogradouroClick();
    return;
  }
  if (!EmEdicao(f)) f.Edit();
  // Blank values in the street's row are passed over, here and in the loop below, so that the
  // household keeps what it already has.
  if (const std::string nome = TextoCampo(v, "NOME"); !nome.empty()) f.FieldByName("ENDERECO").SetAsString(nome);
  for (const char* c : {"CD_BAIRRO", "BAIRRO", "CEP", "CD_MUNICIPIO", "MUNICIPIO", "UF"})
    if (const std::string t = TextoCampo(v, c); !t.empty()) f.FieldByName(c).SetAsString(t);
  // A missing start becomes 0, which switches the range check off, and a missing end becomes
  // 99999. A street that starts at 100 and has no end accepts 100 to 99999.
  Numero_Inicio = TextoCampo(v, "NR_INI").empty() ? 0 : v.FieldByName("NR_INI").AsInteger();
  Numero_Fim = TextoCampo(v, "NR_FIM").empty() ? 99999 : v.FieldByName("NR_FIM").AsInteger();
  v.Close();
  // A code of eight characters is a postal code.
  if (codigo.size() == 8) f.FieldByName("CEP").SetAsString(codigo.substr(0, 5) + "-" + codigo.substr(5, 3));
}

void TfrmDomicilio::dbeNUMEROExit() {
  TClientDataSet& f = dm().cdsFamilia;
  if (!f.Active() || Numero_Inicio <= 0) return;
  int64_t n = 0;
  // A text such as "S/N" does not convert to a number and is accepted without a check against the
  // range.
  if (!TryStrToInt64(TextoCampo(f, "NUMERO"), n)) return;
  // Both ends belong to the range: with 100 to 200, the numbers 100 and 200 pass while 99 and 201
  // are told. The value stays as typed and gets the focus back.
  if (n < Numero_Inicio || n > Numero_Fim) {
    Mensagem("Número está fora da faixa permitida para esse logradouro!\r\rFaixa: " + std::to_string(Numero_Inicio) + " à " +
                 std::to_string(Numero_Fim),
             2);
    dbeNUMERO.SetFocus();
  }
}

void TfrmDomicilio::btnBusca_LogradouroClick() {
  dbeCD_LOGRADOURO.SetFocus();
  TResultadoTela r = AbreTela(TPedidoTela{"", "frmPesq_Logradouro", 0}, "Pesquisa de Logradouros");
  TClientDataSet& f = dm().cdsFamilia;
  // Result 1 together with a code is a choice made. Anything else leaves the field as it was, and
  // a dataset closed in the meantime is not written to.
  if (r.ModalResult == 1 && !r.Valor("CD_LOGRADOURO").IsNull() && f.Active()) {
    if (!EmEdicao(f)) f.Edit();
    f.FieldByName("CD_LOGRADOURO").SetValue(r.Valor("CD_LOGRADOURO"));
  }
  // Whatever the search returned, the code typed is checked again; a code still
  // unknown is told, without a search opening in turn.
  const bool buscando = vBuscandoLogradouro;
  vBuscandoLogradouro = true;
  try {
    dbeCD_LOGRADOUROExit();
  } catch (...) {
    // Put back to the value it had and not simply to false, so that a nested call does not clear
    // the flag of the outer one.
    vBuscandoLogradouro = buscando;
    throw;
  }
  vBuscandoLogradouro = buscando;
}

void TfrmDomicilio::btnBusca_BairroClick() {
  dbeCD_BAIRRO.SetFocus();
  TResultadoTela r = AbreTela(TPedidoTela{"", "frmPesq_Bairro", 0}, "Pesquisa de Bairros");
  TClientDataSet& f = dm().cdsFamilia;
  if (r.ModalResult == 1 && !r.Valor("CD_BAIRRO").IsNull() && f.Active()) {
    if (!EmEdicao(f)) f.Edit();
    f.FieldByName("CD_BAIRRO").SetValue(r.Valor("CD_BAIRRO"));
  }
  dbeCEP.SetFocus();
}

void TfrmDomicilio::btnBusca_MunicipioClick() {
  TClientDataSet& f = dm().cdsFamilia;
  if (!f.Active()) return;
  PesquisaCampoNovo("Município", "CADMUN", "CD_MUNICIPIO", "MUNICIPIO, UF", f.FieldByName("CD_MUNICIPIO"), "frmMunicipios");
  if (dbeFONE.Visible()) dbeFONE.SetFocus();
}

void TfrmDomicilio::dbcTP_LOCALIZACAOChange() {
  TClientDataSet& f = dm().cdsFamilia;
  const std::string loc = TextoCampo(f, "TP_LOCALIZACAO");
  // Location decides which of two fields applies: code 84 enables the land tenure and disables the
  // dwelling's situation, and the other values do the reverse. The enabling follows while
  // consulting too; the fields change in edit state alone.
  const bool rural = loc == "84";
  dbcTP_POSSE_TERRA.SetEnabled(rural);
  dbcST_MORADIA.SetEnabled(!rural);
  if (!EmEdicao(f)) return;
  // Code 83 fills the disabled tenure with a fixed text instead of leaving it to the user. Any
  // other location clears the dwelling's situation.
  if (loc == "83") f.FieldByName("TP_POSSE_TERRA").SetAsString("Não se aplica");
  else f.FieldByName("ST_MORADIA").Clear();
}

void TfrmDomicilio::dbeQT_GATOSChange() {
  TClientDataSet& f = dm().cdsFamilia;
  // Showing another household can also change the five entries. Outside an edit nothing is written
  // then, and the stored total stands.
  if (!EmEdicao(f)) return;
  std::vector<std::string> textos;
  for (const char* c : {"QT_GATOS", "QT_CACHORROS", "QT_PASSAROS", "QT_CRIACAO", "QT_OUTROS"})
    textos.push_back(TextoCampo(f, c));
  f.FieldByName("QT_ANIMAIS").SetAsInteger(SomaAnimais(textos));
}

// --- members ---

void TfrmDomicilio::sbMembros_IncluirClick() {
  if (!Editando()) return;
  Tdm& d = dm();
  const int usuario = UsuarioAtualSessao();
  Variant escolhido;
  if (TelaRegistrada("frmPesq_Paciente")) {
    TPedidoTela p{"", "frmPesq_Paciente", 0};
    // The patient search can itself lead to creating or changing patients, so each of its buttons
    // is sent the user's permission for the matching module.
    p.Com("btnNovo.Enabled", Variant(d.VerificaPermissaoBotao("Cad_Pacientes", usuario, "INC")));
    p.Com("btnNovoFlutuante.Enabled", Variant(d.VerificaPermissaoBotao("Cad_Pacientes_Flutuante", usuario, "INC")));
    p.Com("btnFichaCadastral.Enabled", Variant(d.VerificaPermissaoBotao("Cad_Pacientes", usuario, "ALT")));
    p.Com("btnTrocarProntuario.Enabled", Variant(d.VerificaPermissaoBotao("Cad_Troca_Prontuario", usuario, "VIS")));
    TResultadoTela r = AbreTela(std::move(p), "Pesquisa de Pacientes");
    if (r.ModalResult == 1) escolhido = r.Valor("NMATRICULA");
  } else {
    // Until the patient search is installed, the generic search over the register.
    edPacienteEscolhido.SetText({});
    PesquisaEdit("Paciente", "CADSOCIAL", "NMATRICULA", "NOME", edPacienteEscolhido);
    int64_t n = 0;
    // A text that is not a number leaves escolhido null, and the method ends below without adding
    // anyone.
    if (TryStrToInt64(Trim(edPacienteEscolhido.Text()), n)) escolhido = Variant(static_cast<int>(n));
  }
  if (escolhido.IsNull()) return;
  TParams p;
  p.CreateParam("NMATRICULA").SetValue(escolhido);
  TClientDataSet& v = d.cdsGet_Values;
  AbreDomicilio(v, TCadsocial.Get_SQL(2), p);
  if (v.IsEmpty()) {
    v.Close();
    return;
  }
  // The patient's row is used twice, for the new member and for the address below, so v has to
  // stay open until both are done.
  membros_domicilio::Acrescenta(cdsMembros, v);
  // The household's blank address parts come from the patient.
  TClientDataSet& f = d.cdsFamilia;
  // Each part is judged by itself: a household with a street but no number keeps the street and
  // takes the number. The first member added can thus supply a whole address, and later ones fill
  // what is still blank.
  for (const char* c : {"CD_LOGRADOURO", "ENDERECO", "NUMERO", "COMPLEMENTO", "CEP", "CD_BAIRRO", "CD_MUNICIPIO", "FONE"})
    if (TextoCampo(f, c).empty() && !TextoCampo(v, c).empty()) f.FieldByName(c).SetValue(v.FieldByName(c).Value());
  v.Close();
  ContaMembros();
}

void TfrmDomicilio::sbMembros_ExcluirClick() {
  if (!Editando()) return;
  // Switches a mark on the current row and does not delete it: the grid paints a marked member
  // red, and the save deals with it. The count is then taken again, as it follows the members
  // kept.
  membros_domicilio::AlternaExclusao(cdsMembros);
  ContaMembros();
  dbgMembros.Refresh();
}

void TfrmDomicilio::sbMembros_RespClick() {
  if (!Editando()) return;
  // No recount is needed here, since the choice of who is responsible does not change the number
  // of inhabitants.
  membros_domicilio::AlternaResponsavel(cdsMembros);
  dbgMembros.Refresh();
}

void TfrmDomicilio::dbgMembrosKeyDown(int& Key, TShiftState) {
  if (!Editando()) return;
  // Insert adds a member, F4 switches the responsible and Delete the mark for removal. These are
  // the actions of the three buttons below the grid.
  if (Key == vk::Insert) sbMembros_IncluirClick();
  else if (Key == kF4) sbMembros_RespClick();
  else if (Key == vk::Delete && cdsMembros.Active() && !cdsMembros.IsEmpty()) sbMembros_ExcluirClick();
  else return;
  // Reached when one of the three keys was handled. Zero marks it as used, so the grid does not
  // act on it as well; other keys have returned above unchanged.
  Key = 0;
}

// --- saving ---

bool TfrmDomicilio::GravaFamilia() { return membros_domicilio::Grava(dm().cdsFamilia, cdsMembros); }

void TfrmDomicilio::btnSalvarClick() {
  Tdm& d = dm();
  TClientDataSet& f = d.cdsFamilia;
  // The checks come before the row takes the new key or is posted, so a refusal leaves the
  // household in edit, as typed.
  if (!EmEdicao(f)) return;
  // Noted before any page changes. It decides which checks apply and which page is shown at the
  // end.
  const bool remanejando = pgcPrincipal.ActivePage() == &tsRemanejamento;
  // 1. The key.
  for (auto [campo, texto, edit] : {std::tuple{"SEGMENTO", "O segmento é obrigatório!", &dbeSEGMENTO},
                                    {"AREA", "A área é obrigatória!", &dbeAREA},
                                    {"MICROAREA", "A microárea é obrigatória!", &dbeMICROAREA},
                                    {"FAMILIA", "A família é obrigatória!", &dbeFAMILIA}})
    if (TextoCampo(f, campo).empty()) {
      Recusa(texto, tsFamilia, *edit);
      return;
    }
  // 2. A new key that exists.
  if (f.State() == dsInsert && FamiliaExiste(TextoCampo(f, "SEGMENTO"), TextoCampo(f, "AREA"), TextoCampo(f, "MICROAREA"),
                                             TextoCampo(f, "FAMILIA"))) {
    // An insertion is the case to guard here: during an edit the key fields are disabled, and a
    // move has its own test below.
    Recusa("Já existe uma família com o mesmo código!\rVerifique.", tsFamilia, dbeFAMILIA);
    return;
  }
  // 3. The address.
  for (auto [campo, texto, edit] : {std::tuple{"ENDERECO", "O endereço é obrigatório!", &dbeENDERECO},
                                    {"NUMERO", "O número do endereço é obrigatório!", &dbeNUMERO},
                                    {"CD_BAIRRO", "O bairro é obrigatório!", &dbeCD_BAIRRO},
                                    {"CD_MUNICIPIO", "O município é obrigatório!", &dbeCD_MUNICIPIO}})
    if (TextoCampo(f, campo).empty()) {
      Recusa(texto, tsFamilia, *edit);
      return;
    }
  // 4. The members.
  if (!remanejando && (!cdsMembros.Active() || cdsMembros.IsEmpty())) {
    // A move does not ask for members, so a household without any can be moved although it cannot
    // be saved from the entry page.
    Recusa("Informe ao menos um membro da família!", tsMembros, dbgMembros);
    return;
  }
  // 5. The new key of a move.
  if (remanejando) {
    // The entries may still hold what was typed without leaving them. ChaveExit clears an invalid
    // one, and the loop for blanks below then stops the move.
    for (TEdit* e : {&edSegmentoNovo, &edAreaNovo, &edMicroAreaNovo, &edFamiliaNovo})
      ChaveExit(*e, e == &edAreaNovo || e == &edFamiliaNovo ? 4 : 2, e == &edMicroAreaNovo, nullptr);
    for (auto [edit, texto] : {std::pair{&edSegmentoNovo, "Informe o novo segmento da família!"},
                               {&edAreaNovo, "Informe a nova área da família!"},
                               {&edMicroAreaNovo, "Informe a nova microárea da família!"},
                               {&edFamiliaNovo, "Informe o novo código da família!"}})
      if (Trim(edit->Text()).empty()) {
        Mensagem(texto, 0);
        edit->SetFocus();
        return;
      }
    const std::string ns = Trim(edSegmentoNovo.Text()), na = Trim(edAreaNovo.Text()), nm = Trim(edMicroAreaNovo.Text()),
                      nf = Trim(edFamiliaNovo.Text());
    // Tested before FamiliaExiste, which would find the household itself under its own key and
    // report a duplicate.
    if (ns == vChaveOrigem[0] && na == vChaveOrigem[1] && nm == vChaveOrigem[2] && nf == vChaveOrigem[3]) {
      Mensagem("Os campos Segmento, Area, Microarea e Família de destino não podem ser iguais aos de origem!\rVerifique.",
               0);
      edSegmentoNovo.SetFocus();
      return;
    }
    if (FamiliaExiste(ns, na, nm, nf)) {
      Mensagem("Já existe uma família com o mesmo código!\rVerifique.", 0);
      edFamiliaNovo.SetFocus();
      return;
    }
    // The row takes the new key once every test has passed. Until then cdsFamilia holds the old
    // one, so a refused move has nothing to undo.
    f.FieldByName("SEGMENTO").SetAsString(ns);
    f.FieldByName("AREA").SetAsString(na);
    f.FieldByName("MICROAREA").SetAsString(nm);
    f.FieldByName("FAMILIA").SetAsString(nf);
  }
  // 6. Post; 7. the size question.
  dbsQT_PAC_ACAMADOChange();
  // Written before Post, like the score above: both change fields of cdsFamilia, and Post ends the
  // edit state they need.
  f.FieldByName("DT_ATUALIZACAO").SetAsDateTime(Date());
  f.Post();
  // The question below starts at 20 members: with 19 the save goes on without asking.
  const int qtd = QTD();
  if (qtd >= 20 &&
      MensagemConfirmacao("Você está prestes a atualizar o endereço desses " + std::to_string(qtd) +
                              " pacientes selecionados, e esse número de membros parece ANORMAL para uma família. "
                              "Confirma a atualização?",
                          mtConfirmation, mbYesNo) != mrYes)
    return;
  // 8 to 10. Household, members and responsible in one transaction.
  if (!GravaFamilia()) {
    // The data services told what failed; the household stays as typed.
    f.Edit();
    return;
  }
  // Read from the row just saved, so after a move this is the new key.
  const std::string seg = TextoCampo(f, "SEGMENTO"), area = TextoCampo(f, "AREA"), micro = TextoCampo(f, "MICROAREA"),
                    fam = TextoCampo(f, "FAMILIA");
  Mensagem("Alterações Salvas com sucesso!", 2);
  Estado(false);
  if (remanejando) RestauraAbas();
  // With the four fields filled, the search below aims at this household, and the list's scroll
  // reads it again from the database.
  edSegmento.SetText(seg);
  edArea.SetText(area);
  edMicroArea.SetText(micro);
  edFamilia.SetText(fam);
  // A move ends on the list, while an ordinary save leaves the user on the entry page.
  if (remanejando) pgcPrincipal.SetActivePage(&tsVisualizar);
  btnPesquisaClick();
}

// --- deleting ---

void TfrmDomicilio::btnExcluirClick() {
  Tdm& d = dm();
  TClientDataSet& f = d.cdsFamilia;
  if (!f.Active() || f.IsEmpty()) {
    Mensagem("Nenhum registro foi selecionado!", 2);
    return;
  }
  if (MensagemConfirmacao("Deseja realmente excluir esta Família?\rO endereço dos integrantes também serão apagados."
                          "\r\rConfirma ?",
                          mtConfirmation, mbYesNo) != mrYes)
    return;
  const int qtd = QTD();
  if (qtd >= 20 &&
      MensagemConfirmacao("Você está prestes a atualizar o endereço desses " + std::to_string(qtd) +
                              " pacientes selecionados, e esse número de membros parece ANORMAL para uma família. "
                              "Confirma a atualização?",
                          mtConfirmation, mbYesNo) != mrYes)
    return;
  TClientDataSet& pac = d.cdsPaciente;
  try {
    std::vector<int> matriculas;
    // Every row is taken, marked for removal or not, as the household they belong to is going
    // away.
    for (cdsMembros.First(); !cdsMembros.Eof(); cdsMembros.Next())
      matriculas.push_back(cdsMembros.FieldByName("NMATRICULA").AsInteger());
    std::string sql = TCadsocial.Get_SQL(0) + "WHERE P.NMATRICULA IN (";
    TParams p;
    // One named parameter for each member: two members give "IN (:M0, :M1)". Without members the
    // list becomes "IN (NULL)", which is valid SQL and matches no patient, so an empty household
    // can still be deleted.
    for (size_t i = 0; i < matriculas.size(); ++i) {
      const std::string nome = "M" + std::to_string(i);
      sql += (i ? ", :" : ":") + nome;
      p.CreateParam(nome).SetAsInteger(matriculas[i]);
    }
    sql += matriculas.empty() ? "NULL)" : ")";
    AbreDomicilio(pac, sql, p);
    // Built before f.Delete(), while the household's row can still be read.
    const std::string endereco = EnderecoAtualizar(TextoCampo(f, "ENDERECO"), TextoCampo(f, "NUMERO"));
    for (pac.First(); !pac.Eof(); pac.Next()) {
      pac.Edit();
      // Takes the patient out of the household: without the four parts of the key no query by
      // household finds them. ENDERECO is not in this list because it gets a new text below.
      for (const char* c : {"SEGMENTO", "AREA", "MICROAREA", "FAMILIA", "CD_LOGRADOURO", "NUMERO", "CD_BAIRRO", "FONE",
                            "CD_MUNICIPIO", "CEP", "ESUS_RESP_FAMILIA"})
        pac.FieldByName(c).Clear();
      pac.FieldByName("ENDERECO").SetAsString(endereco);
      pac.Post();
    }
    // Removes the row from the client dataset; the database changes when GravaDados sends both
    // datasets.
    f.Delete();
    // The members' addresses and the household row go together.
    const int erros = GravaDados({&pac, &f});
    pac.Close();
    if (erros == 0) btnPesquisaClick();
  } catch (const std::exception& e) {
    // cdsPaciente is shared through the data module, so it is closed after a failure too and not
    // left open with the cleared addresses in it.
    if (pac.Active()) pac.Close();
    LogServidor(std::string("Famílias, excluir: ") + e.what());
    Mensagem("Impossível excluir este registro!", 0);
  }
}

// --- history, printing ---

void TfrmDomicilio::btnHistoricoClick() {
  // The history goes by the complete key, so the first blank part stops here with its own message
  // and gets the focus. The search fields are what counts, not the household shown on the entry
  // page.
  for (auto [edit, texto] : {std::pair{&edSegmento, "Informe um segmento!"},
                             {&edArea, "Informe uma área!"},
                             {&edMicroArea, "Informe uma microárea!"},
                             {&edFamilia, "Informe uma família!"}})
    if (Trim(edit->Text()).empty()) {
      Mensagem(texto, 0);
      edit->SetFocus();
      return;
    }
  TPedidoTela p{"", "frmPaciente_Historico_Endereco", 0};
  // A vNmatricula of 0 together with the four parts of the key asks for the addresses of a
  // household and not of one patient.
  p.Com("vNmatricula", Variant(0))
      .Com("vSegmento", Variant(Trim(edSegmento.Text())))
      .Com("vArea", Variant(Trim(edArea.Text())))
      .Com("vMicroArea", Variant(Trim(edMicroArea.Text())))
      .Com("vFamilia", Variant(Trim(edFamilia.Text())));
  AbreTela(std::move(p), "Histórico de Endereços");
}

void TfrmDomicilio::btnImprimirClick() {
  try {
    Tdm& d = dm();
    if (cdsLista.Active() && !cdsLista.IsEmpty()) {
      // The report gets a copy of the list. Walking through the screen's own dataset would scroll
      // it and load one household after another.
      d.cdsLista.Close();
      d.cdsLista.SetData(cdsLista.Data());
      TClasse_Base::AddFields_DBPipeline(d.ppLista);
    }
    // A default layout stored under this name is preferred; when there is none, the template set
    // in the constructor is used.
    if (!CarregaLayoutPadrao(repProntuario, "PRONT_FAMILIA")) repProntuario.CarregaTemplateOriginal();
    ImprimeRelatorio("domicilio", repProntuario);
  } catch (const EAbort&) {
    // EAbort is the silent exception of a cancelled action. It is passed on here so that the
    // handler below does not report it as having nothing to print.
    throw;
  } catch (const std::exception& e) {
    LogServidor(std::string("Famílias, imprimir: ") + e.what());
    Mensagem("Não há nada para imprimir!", 0);
  }
}

void TfrmDomicilio::btnLayoutClick() {
  // The layout's name must stay the same as in btnImprimirClick, or a layout made here would not
  // be the one printed.
  AbreGerenciadorLayout(*this, "PRONT_FAMILIA", "Domicílio", repProntuario, repProntuario);
}

// --- risk scales ---

void TfrmDomicilio::ClasseHabitanteComodo() {
  // Derives the class of inhabitants per room from the two counts and stores it in
  // FLG_DOM_PAC_COMODO. It does not compute the score, which dbsQT_PAC_ACAMADOChange does after
  // calling this.
  TClientDataSet& f = dm().cdsFamilia;
  if (!f.Active() || f.IsEmpty()) return;
  const std::string fator =
      FatorHabitanteComodo(ContaTexto(TextoCampo(f, "QT_HABITANTES")), ContaTexto(TextoCampo(f, "QT_COMODOS")));
  // An empty result leaves the stored class as it stands, and an unchanged one is not written
  // again, which spares the control a needless change event.
  if (!fator.empty() && EmEdicao(f) && TextoCampo(f, "FLG_DOM_PAC_COMODO") != fator)
    f.FieldByName("FLG_DOM_PAC_COMODO").SetAsString(fator);
  dbrFLG_DOM_PAC_COMODOChange();
}

void TfrmDomicilio::dbrFLG_DOM_PAC_COMODOChange() {
  const std::string t = TextoCombo("FLG_DOM_PAC_COMODO", TextoCampo(dm().cdsFamilia, "FLG_DOM_PAC_COMODO"));
  // The row holds the code and the label shows its text from the combo's options. A code without a
  // text reads "Indefinido".
  lblFator.SetCaption(t.empty() ? "Indefinido" : t);
}

// Computes the Coelho score and its risk class for the labels and, in edit state, stores the flag
// in FLG_RISCO. It answers changes in what the score reads, and is also called after a household
// is loaded or inserted and before it is posted. Outside an edit it reads alone, so browsing the
// list does not alter a household.
void TfrmDomicilio::dbsQT_PAC_ACAMADOChange() {
  TClientDataSet& f = dm().cdsFamilia;
  if (!f.Active()) return;
  // An empty dataset in edit state holds a new household not yet posted, so it goes on to the
  // calculation. The labels are reset when there is truly no row.
  if (f.IsEmpty() && !EmEdicao(f)) {
    lblScore.SetCaption("0");
    lblRisco.SetCaption("Nenhum");
    lblFator.SetCaption("Indefinido");
    return;
  }
  // The inhabitants and their class first: the score reads the class as it stands.
  if (EmEdicao(f)) {
    if (cdsMembros.Active()) {
      const int qtd = QTD();
      // Null is tested apart from the number, so a blank count is filled in even when the
      // household has no members and qtd is 0.
      if (f.FieldByName("QT_HABITANTES").IsNull() || f.FieldByName("QT_HABITANTES").AsInteger() != qtd)
        f.FieldByName("QT_HABITANTES").SetAsInteger(qtd);
    }
    ClasseHabitanteComodo();
  } else {
    dbrFLG_DOM_PAC_COMODOChange();
  }
  // The position carries the meaning: ScoreCoelho receives bare numbers, so the array has to
  // follow the order of Contagens().
  std::array<int, kQtdContagens> contagens{};
  for (int i = 0; i < kQtdContagens; ++i)
    contagens[static_cast<size_t>(i)] = ContaTexto(TextoCampo(f, std::string(Contagens()[i].Campo).c_str()));
  const int score = ScoreCoelho(contagens, TextoCampo(f, "FLG_DOM_SAN_RUIM") == "S", TextoCampo(f, "FLG_DOM_PAC_COMODO"));
  lblScore.SetCaption(std::to_string(score));
  lblRisco.SetCaption(ClasseCoelho(score));
  if (EmEdicao(f) && TextoCampo(f, "FLG_RISCO") != FlagRisco(score))
    f.FieldByName("FLG_RISCO").SetAsString(FlagRisco(score));
}

// Counts the eleven conditions again from the members' records. The query reads the database, so
// the household and its members are saved first, after much the same checks as "Salvar". The
// search then reloads the row, the edit is opened again and the counts are written into it. They
// remain unsaved until btnSalvarClick.
void TfrmDomicilio::btnAtualizarClick() {
  Tdm& d = dm();
  TClientDataSet& f = d.cdsFamilia;
  if (!f.Active() || (f.IsEmpty() && !EmEdicao(f))) {
    Mensagem("Nenhum registro foi selecionado!", 2);
    return;
  }
  for (auto [campo, texto, edit] : {std::tuple{"ENDERECO", "O endereço é obrigatório!", &dbeENDERECO},
                                    {"NUMERO", "O número do endereço é obrigatório!", &dbeNUMERO},
                                    {"CD_BAIRRO", "O bairro é obrigatório!", &dbeCD_BAIRRO},
                                    {"CD_MUNICIPIO", "O município é obrigatório!", &dbeCD_MUNICIPIO}})
    if (TextoCampo(f, campo).empty()) {
      Recusa(texto, tsFamilia, *edit);
      return;
    }
  if (!cdsMembros.Active() || cdsMembros.IsEmpty()) {
    Recusa("Informe ao menos um membro da família!", tsMembros, dbgMembros);
    return;
  }
  for (const char* c : kChave)
    if (TextoCampo(f, c).empty()) {
      Recusa("A família é obrigatória!", tsFamilia, dbeFAMILIA);
      return;
    }
  if (f.State() == dsInsert && FamiliaExiste(TextoCampo(f, "SEGMENTO"), TextoCampo(f, "AREA"), TextoCampo(f, "MICROAREA"),
                                             TextoCampo(f, "FAMILIA"))) {
    Recusa("Já existe uma família com o mesmo código!\rVerifique.", tsFamilia, dbeFAMILIA);
    return;
  }
  const bool estavaEditando = EmEdicao(f);
  // From consulting, the row enters edit so that it can take the date and be posted like one
  // already being edited.
  if (!estavaEditando) f.Edit();
  f.FieldByName("DT_ATUALIZACAO").SetAsDateTime(Date());
  f.Post();
  const int qtd = QTD();
  if (qtd >= 20 && MensagemConfirmacao("Você está prestes a atualizar o endereço dos " + std::to_string(qtd) +
                                           " pacientes selecionados, \re esse número de membros parece ANORMAL para "
                                           "uma família. \rConfirma a atualização?",
                                       mtConfirmation, mbYesNo) != mrYes) {
    // Post has ended the edit, so it is opened again and the user goes on with the household as
    // typed. The failure below does the same.
    f.Edit();
    return;
  }
  // The save's own member update: kept and removed members as "Salvar" writes them.
  if (!GravaFamilia()) {
    f.Edit();
    return;
  }
  const std::string seg = TextoCampo(f, "SEGMENTO"), area = TextoCampo(f, "AREA"), micro = TextoCampo(f, "MICROAREA"),
                    fam = TextoCampo(f, "FAMILIA");
  edSegmento.SetText(seg);
  edArea.SetText(area);
  edMicroArea.SetText(micro);
  edFamilia.SetText(fam);
  btnPesquisaClick();
  // The search has closed and reopened cdsFamilia through the list's scroll, so the earlier edit
  // is gone and the counts need a new one.
  if (!EmEdicao(f)) f.Edit();
  if (!Editando() || pgcPrincipal.ActivePage() != &tsCadastro) Estado(true);
  // Locked as in btnAlterarClick. This covers a household that was being inserted as well, since
  // it is now stored under this key.
  for (TDBEdit* e : {&dbeSEGMENTO, &dbeAREA, &dbeMICROAREA, &dbeFAMILIA}) e->SetEnabled(false);
  // The eleven counts in one query over the household's key, on the session's date.
  TClientDataSet& v = d.cdsGet_Values;
  AbreDomicilio(v, SQLContagens(), ParametrosContagens(seg, area, micro, fam, Date()));
  for (const TContagem& c : Contagens()) {
    const std::string campo(c.Campo);
    // A count that comes as null is written as 0, so no column keeps its old number after a
    // recount.
    f.FieldByName(campo).SetAsInteger(v.FieldByName(campo).IsNull() ? 0 : v.FieldByName(campo).AsInteger());
  }
  v.Close();
  // Run once more after the last count, so that the score rests on the complete set whatever the
  // single changes set off.
  dbsQT_PAC_ACAMADOChange();
  pgcPrincipal.SetActivePage(&tsCadastro);
  pgcCadastro.SetActivePage(&tsEscalas);
}

// Starts the EVFam scale afresh, with the counter at 0 and the result pending. MostraEVFam can
// come last because it leaves the two captions alone when the household is empty or being edited.
void TfrmDomicilio::PreparaEVFam() {
  lblScoreEVFAM.SetCaption("-");
  lblRiscoEVFam.SetCaption("A Calcular");
  Contador = 0;
  Verificando = false;
  MostraEVFam();
}

// The groups show the stored answers of the household.
void TfrmDomicilio::MostraEVFam() {
  TClientDataSet& f = dm().cdsFamilia;
  // Setting ItemIndex can raise the groups' change event. With this flag up the click handler
  // ignores it, as the values come from the row and must not be counted as new answers.
  Verificando = true;
  for (size_t i = 0; i < dbrEVFam.size(); ++i) {
    const std::string v = f.Active() && !f.IsEmpty() ? TextoCampo(f, std::string(CamposEVFam()[i]).c_str()) : std::string();
    // Anything other than S or N, a blank included, is shown as not answered.
    dbrEVFam[i]->SetItemIndex(v == "S" ? 0 : v == "N" ? 1 : -1);
  }
  Verificando = false;
  // During an edit the captions belong to ClassificaEVFam and its running counter, so they are
  // worked out here for a household being consulted.
  if (f.Active() && !f.IsEmpty() && !EmEdicao(f)) {
    const std::string flag = TextoCampo(f, "FLG_VULNERABILIDADE");
    int sim = 0;
    // Each comparison adds 1 or 0, so three answers of S give 3.
    for (std::string_view c : CamposEVFam()) sim += TextoCampo(f, std::string(c).c_str()) == "S";
    // Without a stored flag the scale counts as not classified, and a dash is shown in place of a
    // number.
    if (flag.empty()) {
      lblScoreEVFAM.SetCaption("-");
      lblRiscoEVFam.SetCaption("Nenhuma ");
    } else {
      lblScoreEVFAM.SetCaption(std::to_string(sim));
      lblRiscoEVFam.SetCaption(std::string(ClasseEVFam(sim).Texto));
    }
  }
}

// Counts the stored answers of S into Contador, the base from which later clicks go up or down.
// The result is false when an answer is missing; btnAlterarClick does not use it and opens the
// edit either way.
bool TfrmDomicilio::RecontaEVFam() {
  TClientDataSet& f = dm().cdsFamilia;
  Verificando = true;
  MostraEVFam();
  // MostraEVFam lowers the flag when it ends, so it is raised again for the rest of the count.
  Verificando = true;
  int sim = 0;
  bool completo = true;
  for (TRadioGroup* g : dbrEVFam) {
    // Keeps Tag - 1 within the answers' columns: Tag 1 is index 0 and Tag 14 is index 13.
    if (g->Tag < 1 || g->Tag > 14) continue;
    const std::string v = TextoCampo(f, std::string(CamposEVFam()[static_cast<size_t>(g->Tag - 1)]).c_str());
    if (v != "S" && v != "N") {
      // The first question without an answer is named and the loop ends there, so the user gets
      // one message and not a series.
      Mensagem("Faltou responder à pergunta " + std::to_string(g->Tag) + "!", 2);
      completo = false;
      break;
    }
    if (v == "S") ++sim;
  }
  Contador = sim;
  ClassificaEVFam();
  Verificando = false;
  return completo;
}

// Turns the running counter into the class shown and, in edit state, the flag stored. Contador
// must be up to date beforehand, as the answers are not read here.
void TfrmDomicilio::ClassificaEVFam() {
  const TClasseEVFam c = ClasseEVFam(Contador);
  lblScoreEVFAM.SetCaption(std::to_string(Contador));
  lblRiscoEVFam.SetCaption(std::string(c.Texto));
  TClientDataSet& f = dm().cdsFamilia;
  if (EmEdicao(f)) f.FieldByName("FLG_VULNERABILIDADE").SetAsString(std::string(c.Flag));
}

void TfrmDomicilio::dbrFLG_PAC_DIF_FINANCEIRAClick(TRadioGroup& grupo) {
  TClientDataSet& f = dm().cdsFamilia;
  // A change made by MostraEVFam, a household not in edit and a group without a question's number
  // are all left out, so what follows can index the columns and write the field.
  if (Verificando || !EmEdicao(f) || grupo.Tag < 1 || grupo.Tag > 14) return;
  TField& campo = f.FieldByName(std::string(CamposEVFam()[static_cast<size_t>(grupo.Tag - 1)]));
  // Read before the field is overwritten, because the counter moves by the difference between old
  // and new answer. With Contador at 5, N to S gives 6, S to N gives 4, and blank to N stays at 5.
  const bool eraSim = Trim(campo.AsString()) == "S";
  const int i = grupo.ItemIndex();
  campo.SetAsString(i == 0 ? "S" : i == 1 ? "N" : "");
  if (i == 0 && !eraSim) ++Contador;
  else if (i != 0 && eraSim) Contador = std::max(0, Contador - 1);
  ClassificaEVFam();
}

}  // namespace vel
