#include "esus/f_esus_cadastro_individual.h"

#include "data/u_campos_obrigatorios.h"
#include "data/u_estados_tela.h"
#include "data/u_funcoes_data.h"
#include "data/u_funcoes_texto.h"
#include "data/u_grava_dados.h"
#include "data/u_mensagens.h"
#include "data/u_rotinas_dataset.h"
#include "data/u_valida_documentos.h"
#include "data/utf8.h"
#include "esus/u_cadastro_individual.h"
#include "frame/f_pesquisa_simples.h"
#include "frame/u_dm.h"
#include "frame/u_dm_lista.h"
#include "frame/u_funcoes_js.h"
#include "frame/u_registro_telas.h"
#include "model/u_classe_cadsocial.h"
#include "data/u_classe_campos_obrigatorios.h"
#include "model/u_classe_raca.h"
#include "model/u_classe_tipoescolaridade.h"
#include "patients/cadsus/u_cadsus.h"
#include "platform/core/settings.h"
#include "platform/core/errors.h"
#include "platform/core/variant.h"
#include "platform/text/format.h"
#include "platform/ui/layout.h"
#include "platform/ui/session.h"
#include "reports/framework/u_mm_relatorio.h"

#include <span>

namespace vel {

TfrmESUS_Cadastro_Individual& frmESUS_Cadastro_Individual() { return SessionInstance<TfrmESUS_Cadastro_Individual>(); }

namespace {

using namespace cadastro_individual;

constexpr TLayoutRow kLayout[] = {
    {.Name = "frmESUS_Cadastro_Individual", .Height = 560, .Width = 900, .Caption = ".: Ficha de Cadastro Individual"},
    {.Name = "edSegmento", .Visible = false},
    {.Name = "edArea", .Visible = false},
    {.Name = "edMicroArea", .Visible = false},
    {.Name = "pnBotoes", .Align = alBottom, .Height = 42},
    {.Name = "btnImprimir", .Parent = "pnBotoes", .Bounds = {500, 7, 90, 28}, .ScreenMask = "Aguarde..."},
    {.Name = "btnLayout", .Parent = "pnBotoes", .Bounds = {594, 7, 90, 28}},
    {.Name = "btnSalvar", .Parent = "pnBotoes", .Bounds = {688, 7, 90, 28}, .ScreenMask = "Aguarde..."},
    {.Name = "btnCancelar", .Parent = "pnBotoes", .Bounds = {782, 7, 90, 28}},
    {.Name = "pgcCadastro", .Align = alClient},
    // 1 - Identificação do Cidadão
    {.Name = "lblNCARTAO", .Parent = "tsIdentificacao", .Bounds = {10, 8, 150, 17}},
    {.Name = "dbeNCARTAO", .Parent = "tsIdentificacao", .Bounds = {10, 26, 150, 24}},
    {.Name = "btnBuscaPacienteCNS",
     .Parent = "tsIdentificacao",
     .Bounds = {164, 26, 64, 24},
     .Hint = "Buscar na Base Nacional do Cartão SUS - Requer conexão com internet"},
    {.Name = "dbxESUS_RESP_FAMILIA", .Parent = "tsIdentificacao", .Bounds = {240, 28, 200, 20}},
    {.Name = "lblMICROAREA", .Parent = "tsIdentificacao", .Bounds = {450, 8, 70, 17}},
    {.Name = "dbeMICROAREA", .Parent = "tsIdentificacao", .Bounds = {450, 26, 60, 24}, .Tag = 1},
    {.Name = "lblFAMILIA", .Parent = "tsIdentificacao", .Bounds = {520, 8, 70, 17}},
    {.Name = "dbeFAMILIA", .Parent = "tsIdentificacao", .Bounds = {520, 26, 70, 24}},
    {.Name = "lblNOME", .Parent = "tsIdentificacao", .Bounds = {10, 56, 200, 17}},
    {.Name = "dbeNOME", .Parent = "tsIdentificacao", .Bounds = {10, 74, 430, 24}},
    {.Name = "lblESUS_APELIDO", .Parent = "tsIdentificacao", .Bounds = {450, 56, 200, 17}},
    {.Name = "dbeESUS_APELIDO", .Parent = "tsIdentificacao", .Bounds = {450, 74, 300, 24}},
    {.Name = "lblDATANASCIMENTO", .Parent = "tsIdentificacao", .Bounds = {10, 104, 110, 17}},
    {.Name = "dbeDATANASCIMENTO", .Parent = "tsIdentificacao", .Bounds = {10, 122, 110, 24}},
    {.Name = "lblSEXO", .Parent = "tsIdentificacao", .Bounds = {130, 104, 60, 17}},
    {.Name = "dbcSEXO", .Parent = "tsIdentificacao", .Bounds = {130, 122, 60, 24}},
    {.Name = "lblCD_RACA", .Parent = "tsIdentificacao", .Bounds = {200, 104, 160, 17}},
    {.Name = "dblCD_RACA", .Parent = "tsIdentificacao", .Bounds = {200, 122, 160, 24}},
    {.Name = "lblCD_ETNIA", .Parent = "tsIdentificacao", .Bounds = {370, 104, 60, 17}},
    {.Name = "dbeCD_ETNIA", .Parent = "tsIdentificacao", .Bounds = {370, 122, 60, 24}},
    {.Name = "btnBusca_Etnia", .Parent = "tsIdentificacao", .Bounds = {432, 122, 26, 24}},
    {.Name = "dbeDE_ETNIA", .Parent = "tsIdentificacao", .Bounds = {462, 122, 220, 24}, .Tag = 1},
    {.Name = "lblPIS", .Parent = "tsIdentificacao", .Bounds = {690, 104, 150, 17}},
    {.Name = "dbePIS", .Parent = "tsIdentificacao", .Bounds = {690, 122, 150, 24}},
    {.Name = "lblMAE", .Parent = "tsIdentificacao", .Bounds = {10, 152, 300, 17}},
    {.Name = "dbeMAE", .Parent = "tsIdentificacao", .Bounds = {10, 170, 400, 24}},
    {.Name = "chDesconhece_Mae", .Parent = "tsIdentificacao", .Bounds = {420, 172, 120, 20}},
    {.Name = "lblPAI", .Parent = "tsIdentificacao", .Bounds = {10, 200, 300, 17}},
    {.Name = "dbePAI", .Parent = "tsIdentificacao", .Bounds = {10, 218, 400, 24}},
    {.Name = "chDesconhece_Pai", .Parent = "tsIdentificacao", .Bounds = {420, 220, 120, 20}},
    {.Name = "lblFLG_NACIONALIDADE", .Parent = "tsIdentificacao", .Bounds = {10, 248, 140, 17}},
    {.Name = "dbcFLG_NACIONALIDADE", .Parent = "tsIdentificacao", .Bounds = {10, 266, 140, 24}},
    {.Name = "lblMUNNASCTO", .Parent = "tsIdentificacao", .Bounds = {160, 248, 120, 17}},
    {.Name = "dbeMUNNASCTO", .Parent = "tsIdentificacao", .Bounds = {160, 266, 70, 24}},
    {.Name = "btnBusca_Naturalidade", .Parent = "tsIdentificacao", .Bounds = {232, 266, 26, 24}},
    {.Name = "dbeNATURALIDADE", .Parent = "tsIdentificacao", .Bounds = {262, 266, 220, 24}, .Tag = 1},
    {.Name = "dbeNATURALIDADE_UF", .Parent = "tsIdentificacao", .Bounds = {486, 266, 40, 24}, .Tag = 1},
    {.Name = "lblDTNATURALIZACAO", .Parent = "tsIdentificacao", .Bounds = {540, 248, 110, 17}},
    {.Name = "dbeDTNATURALIZACAO", .Parent = "tsIdentificacao", .Bounds = {540, 266, 110, 24}},
    {.Name = "lblPORTNATURA", .Parent = "tsIdentificacao", .Bounds = {660, 248, 150, 17}},
    {.Name = "dbePORTNATURA", .Parent = "tsIdentificacao", .Bounds = {660, 266, 150, 24}},
    {.Name = "lblCD_NACIONALIDADE", .Parent = "tsIdentificacao", .Bounds = {10, 296, 200, 17}},
    {.Name = "dbeCD_NACIONALIDADE", .Parent = "tsIdentificacao", .Bounds = {10, 314, 60, 24}},
    {.Name = "btnBusca_Nacionalidade", .Parent = "tsIdentificacao", .Bounds = {72, 314, 26, 24}},
    {.Name = "dbeNACIONALIDADE", .Parent = "tsIdentificacao", .Bounds = {102, 314, 240, 24}, .Tag = 1},
    {.Name = "lblDTCHEGADABRASIL", .Parent = "tsIdentificacao", .Bounds = {352, 296, 110, 17}},
    {.Name = "dbeDTCHEGADABRASIL", .Parent = "tsIdentificacao", .Bounds = {352, 314, 110, 24}},
    {.Name = "lblCELULAR", .Parent = "tsIdentificacao", .Bounds = {10, 344, 150, 17}},
    {.Name = "dbeCELULAR", .Parent = "tsIdentificacao", .Bounds = {10, 362, 150, 24}},
    {.Name = "lblEMAIL", .Parent = "tsIdentificacao", .Bounds = {170, 344, 300, 17}},
    {.Name = "dbeEMAIL", .Parent = "tsIdentificacao", .Bounds = {170, 362, 300, 24}},
    {.Name = "lblCPF", .Parent = "tsIdentificacao", .Bounds = {480, 344, 150, 17}},
    {.Name = "dbeCPF", .Parent = "tsIdentificacao", .Bounds = {480, 362, 150, 24}},
    // 2 - Informações Sociodemográficas
    {.Name = "lblESUS_PARENTESCO", .Parent = "tsSociodemografica", .Bounds = {10, 8, 250, 17}},
    {.Name = "dbcESUS_PARENTESCO", .Parent = "tsSociodemografica", .Bounds = {10, 26, 250, 24}},
    {.Name = "dbxFREQESCOLA", .Parent = "tsSociodemografica", .Bounds = {270, 28, 160, 20}},
    {.Name = "lblESCOLARIDADE", .Parent = "tsSociodemografica", .Bounds = {440, 8, 400, 17}},
    {.Name = "dblESCOLARIDADE", .Parent = "tsSociodemografica", .Bounds = {440, 26, 400, 24}},
    {.Name = "lblESUS_QUEM_CUIDA", .Parent = "tsSociodemografica", .Bounds = {10, 56, 250, 17}},
    {.Name = "dbcESUS_QUEM_CUIDA", .Parent = "tsSociodemografica", .Bounds = {10, 74, 250, 24}},
    {.Name = "dbxESUS_CURANDEIRO", .Parent = "tsSociodemografica", .Bounds = {270, 76, 260, 20}},
    {.Name = "dbxESUS_GRUPO", .Parent = "tsSociodemografica", .Bounds = {540, 76, 300, 20}},
    {.Name = "dbxESUS_PLANO_PRIVADO", .Parent = "tsSociodemografica", .Bounds = {10, 124, 250, 20}},
    {.Name = "lblESUS_CD_COMUNIT", .Parent = "tsSociodemografica", .Bounds = {270, 104, 400, 17}},
    {.Name = "dbeESUS_CD_COMUNIT", .Parent = "tsSociodemografica", .Bounds = {270, 122, 60, 24}},
    {.Name = "btnBusca_COMUNIDADE", .Parent = "tsSociodemografica", .Bounds = {332, 122, 26, 24}},
    {.Name = "dbeDE_COMUNIT", .Parent = "tsSociodemografica", .Bounds = {362, 122, 300, 24}, .Tag = 1},
    {.Name = "lblESUS_SITUACAO", .Parent = "tsSociodemografica", .Bounds = {10, 152, 130, 17}},
    {.Name = "dbrESUS_SITUACAO", .Parent = "tsSociodemografica", .Bounds = {10, 170, 130, 24}},
    {.Name = "lblDTOBITO", .Parent = "tsSociodemografica", .Bounds = {150, 152, 110, 17}},
    {.Name = "dbeDTOBITO", .Parent = "tsSociodemografica", .Bounds = {150, 170, 110, 24}},
    {.Name = "lblCERTOBITO", .Parent = "tsSociodemografica", .Bounds = {270, 152, 150, 17}},
    {.Name = "dbeCERTOBITO", .Parent = "tsSociodemografica", .Bounds = {270, 170, 150, 24}},
    {.Name = "dbxATIVO", .Parent = "tsSociodemografica", .Bounds = {430, 172, 130, 20}},
    {.Name = "lblDTMUDANCA", .Parent = "tsSociodemografica", .Bounds = {570, 152, 110, 17}},
    {.Name = "dbeDTMUDANCA", .Parent = "tsSociodemografica", .Bounds = {570, 170, 110, 24}},
    {.Name = "lblCD_CBO_PROFISSAO", .Parent = "tsSociodemografica", .Bounds = {10, 200, 200, 17}},
    {.Name = "dbeCD_CBO_PROFISSAO", .Parent = "tsSociodemografica", .Bounds = {10, 218, 70, 24}},
    {.Name = "btnBusca_CBO", .Parent = "tsSociodemografica", .Bounds = {82, 218, 26, 24}},
    {.Name = "dbeDE_CBO", .Parent = "tsSociodemografica", .Bounds = {112, 218, 300, 24}, .Tag = 1},
    {.Name = "lblPROFISSAO", .Parent = "tsSociodemografica", .Bounds = {112, 244, 300, 17}},
    {.Name = "lblSITUACAO_MERCADO", .Parent = "tsSociodemografica", .Bounds = {430, 200, 250, 17}},
    {.Name = "dbcSITUACAO_MERCADO", .Parent = "tsSociodemografica", .Bounds = {430, 218, 250, 24}},
    {.Name = "lblESUS_ORIENTACAO_SEXUAL", .Parent = "tsSociodemografica", .Bounds = {10, 262, 200, 17}},
    {.Name = "dbcESUS_ORIENTACAO_SEXUAL", .Parent = "tsSociodemografica", .Bounds = {10, 280, 200, 24}},
    {.Name = "lblESUS_GENERO", .Parent = "tsSociodemografica", .Bounds = {220, 262, 200, 17}},
    {.Name = "dbcESUS_GENERO", .Parent = "tsSociodemografica", .Bounds = {220, 280, 200, 24}},
    {.Name = "lblESUS_CUIDADOR", .Parent = "tsSociodemografica", .Bounds = {430, 262, 200, 17}},
    {.Name = "dbcESUS_CUIDADOR", .Parent = "tsSociodemografica", .Bounds = {430, 280, 200, 24}},
    {.Name = "gbDeficiencias",
     .Parent = "tsSociodemografica",
     .Bounds = {10, 312, 860, 50},
     .Caption = "Deficiências (se tiver)"},
    {.Name = "dbxDEF_AUDITIVA", .Parent = "gbDeficiencias", .Bounds = {10, 20, 160, 20}},
    {.Name = "dbxDEF_VISUAL", .Parent = "gbDeficiencias", .Bounds = {180, 20, 160, 20}},
    {.Name = "dbxDEF_MENTAL", .Parent = "gbDeficiencias", .Bounds = {350, 20, 160, 20}},
    {.Name = "dbxDEF_FISICA", .Parent = "gbDeficiencias", .Bounds = {520, 20, 160, 20}},
    {.Name = "dbxDEF_OUTRA", .Parent = "gbDeficiencias", .Bounds = {690, 20, 160, 20}},
    {.Name = "gbTRIA",
     .Parent = "tsSociodemografica",
     .Bounds = {10, 368, 860, 74},
     .Caption = " Risco de Insegurança Alimentar (TRIA) "},
    {.Name = "dbxESUS_RIA_FIM_ALIM", .Parent = "gbTRIA", .Bounds = {10, 20, 820, 20}},
    {.Name = "dbxESUS_RIA_FIM_DINH", .Parent = "gbTRIA", .Bounds = {10, 44, 820, 20}},
    // 3 - Condições de Saúde Gerais
    {.Name = "dbxGESTANTE", .Parent = "tsSaude", .Bounds = {10, 28, 200, 20}},
    {.Name = "lblESUS_MATERNIDADE", .Parent = "tsSaude", .Bounds = {220, 8, 400, 17}},
    {.Name = "dbeESUS_MATERNIDADE", .Parent = "tsSaude", .Bounds = {220, 26, 400, 24}},
    {.Name = "lblESUS_CONSIDERA_PESO", .Parent = "tsSaude", .Bounds = {640, 8, 220, 17}},
    {.Name = "dbcESUS_CONSIDERA_PESO", .Parent = "tsSaude", .Bounds = {640, 26, 200, 24}},
    {.Name = "dbxFUMANTE", .Parent = "tsSaude", .Bounds = {10, 60, 205, 20}},
    {.Name = "dbxFLG_ALCOOLISMO", .Parent = "tsSaude", .Bounds = {220, 60, 205, 20}},
    {.Name = "dbxFLG_DEP_QUIMICO", .Parent = "tsSaude", .Bounds = {430, 60, 205, 20}},
    {.Name = "dbxHIPERTENSO", .Parent = "tsSaude", .Bounds = {640, 60, 205, 20}},
    {.Name = "dbxDIABETICO", .Parent = "tsSaude", .Bounds = {10, 86, 205, 20}},
    {.Name = "dbxINSULINA", .Parent = "tsSaude", .Bounds = {220, 86, 205, 20}},
    {.Name = "dbxAVC", .Parent = "tsSaude", .Bounds = {430, 86, 205, 20}},
    {.Name = "dbxINFARTADO", .Parent = "tsSaude", .Bounds = {640, 86, 205, 20}},
    {.Name = "dbxCARDIACO", .Parent = "tsSaude", .Bounds = {10, 112, 205, 20}},
    {.Name = "dbxESUS_CARD_INSUF", .Parent = "tsSaude", .Bounds = {220, 112, 205, 20}},
    {.Name = "dbxESUS_CARD_OUTR", .Parent = "tsSaude", .Bounds = {430, 112, 205, 20}},
    {.Name = "dbxESUS_CARD_NS", .Parent = "tsSaude", .Bounds = {640, 112, 205, 20}},
    {.Name = "dbxHEMODIALISE", .Parent = "tsSaude", .Bounds = {10, 138, 205, 20}},
    {.Name = "dbxESUS_RENA_INSUF", .Parent = "tsSaude", .Bounds = {220, 138, 205, 20}},
    {.Name = "dbxESUS_RENA_OUTR", .Parent = "tsSaude", .Bounds = {430, 138, 205, 20}},
    {.Name = "dbxESUS_RENA_NS", .Parent = "tsSaude", .Bounds = {640, 138, 205, 20}},
    {.Name = "dbxFLG_DPOC", .Parent = "tsSaude", .Bounds = {10, 164, 260, 20}},
    {.Name = "dbxESUS_ASMA", .Parent = "tsSaude", .Bounds = {10, 190, 205, 20}},
    {.Name = "dbxESUS_RESP_ENF", .Parent = "tsSaude", .Bounds = {220, 190, 205, 20}},
    {.Name = "dbxESUS_RESP_OUTR", .Parent = "tsSaude", .Bounds = {430, 190, 205, 20}},
    {.Name = "dbxESUS_RESP_NS", .Parent = "tsSaude", .Bounds = {640, 190, 205, 20}},
    {.Name = "dbxHANSENIASE", .Parent = "tsSaude", .Bounds = {10, 216, 205, 20}},
    {.Name = "dbxTUBERCULOSE", .Parent = "tsSaude", .Bounds = {220, 216, 205, 20}},
    {.Name = "dbxESUS_CANCER", .Parent = "tsSaude", .Bounds = {430, 216, 205, 20}},
    {.Name = "dbxSMENTAL", .Parent = "tsSaude", .Bounds = {640, 216, 240, 20}},
    {.Name = "dbxESUS_INTERNA_ANO", .Parent = "tsSaude", .Bounds = {10, 244, 260, 20}},
    {.Name = "lblESUS_CAUSA_INTERNA", .Parent = "tsSaude", .Bounds = {280, 246, 50, 17}},
    {.Name = "dbeESUS_CAUSA_INTERNA", .Parent = "tsSaude", .Bounds = {330, 242, 500, 24}},
    {.Name = "dbxESUS_ACAMADO", .Parent = "tsSaude", .Bounds = {10, 274, 205, 20}},
    {.Name = "dbxESUS_DOMICILIADO", .Parent = "tsSaude", .Bounds = {220, 274, 205, 20}},
    {.Name = "dbxESUS_OUTRA_PRATICA", .Parent = "tsSaude", .Bounds = {430, 274, 300, 20}},
    {.Name = "dbxESUS_PLANTAS", .Parent = "tsSaude", .Bounds = {10, 304, 205, 20}},
    {.Name = "lblESUS_QUAL_PLANTA", .Parent = "tsSaude", .Bounds = {220, 306, 50, 17}},
    {.Name = "dbeESUS_QUAL_PLANTA", .Parent = "tsSaude", .Bounds = {270, 302, 560, 24}},
    {.Name = "lblCondicoes", .Parent = "tsSaude", .Bounds = {10, 336, 300, 17}, .FontBold = true},
    {.Name = "lblESUS_CONDICAO1", .Parent = "tsSaude", .Bounds = {10, 358, 30, 17}},
    {.Name = "dbeESUS_CONDICAO1", .Parent = "tsSaude", .Bounds = {40, 354, 600, 24}},
    {.Name = "lblESUS_CONDICAO2", .Parent = "tsSaude", .Bounds = {10, 386, 30, 17}},
    {.Name = "dbeESUS_CONDICAO2", .Parent = "tsSaude", .Bounds = {40, 382, 600, 24}},
    {.Name = "lblESUS_CONDICAO3", .Parent = "tsSaude", .Bounds = {10, 414, 30, 17}},
    {.Name = "dbeESUS_CONDICAO3", .Parent = "tsSaude", .Bounds = {40, 410, 600, 24}},
    // 4 - Situação de Rua
    {.Name = "dbxESUS_MORADOR_RUA", .Parent = "tsRua", .Bounds = {10, 28, 220, 20}},
    {.Name = "lblESUS_TEMPO_RUA", .Parent = "tsRua", .Bounds = {240, 8, 170, 17}},
    {.Name = "dbcESUS_TEMPO_RUA", .Parent = "tsRua", .Bounds = {240, 26, 160, 24}},
    {.Name = "dbxESUS_BENEFICIO_RUA", .Parent = "tsRua", .Bounds = {420, 28, 200, 20}},
    {.Name = "dbxESUS_REF_FAM_RUA", .Parent = "tsRua", .Bounds = {630, 28, 220, 20}},
    {.Name = "lblESUS_INSTITUICAO_RUA", .Parent = "tsRua", .Bounds = {10, 60, 500, 17}},
    {.Name = "dbeESUS_INSTITUICAO_RUA", .Parent = "tsRua", .Bounds = {10, 78, 500, 24}},
    {.Name = "lblESUS_FREQ_ALIM_RUA", .Parent = "tsRua", .Bounds = {520, 60, 250, 17}},
    {.Name = "dbcESUS_FREQ_ALIM_RUA", .Parent = "tsRua", .Bounds = {520, 78, 200, 24}},
    {.Name = "lblESUS_PARENTESCO_RUA", .Parent = "tsRua", .Bounds = {10, 108, 600, 17}},
    {.Name = "dbeESUS_PARENTESCO_RUA", .Parent = "tsRua", .Bounds = {10, 126, 500, 24}},
    {.Name = "gbAlimentacao", .Parent = "tsRua", .Bounds = {10, 160, 420, 160}, .Caption = "Origem da alimentação"},
    {.Name = "dbxESUS_ALIM_REST_POP", .Parent = "gbAlimentacao", .Bounds = {10, 20, 390, 20}},
    {.Name = "dbxESUS_ALIM_GRUP_REL", .Parent = "gbAlimentacao", .Bounds = {10, 46, 390, 20}},
    {.Name = "dbxESUS_ALIM_DOA_REST", .Parent = "gbAlimentacao", .Bounds = {10, 72, 390, 20}},
    {.Name = "dbxESUS_ALIM_DOA_POP", .Parent = "gbAlimentacao", .Bounds = {10, 98, 390, 20}},
    {.Name = "dbxESUS_ALIM_OUTRO", .Parent = "gbAlimentacao", .Bounds = {10, 124, 390, 20}},
    {.Name = "gbHigiene", .Parent = "tsRua", .Bounds = {440, 160, 420, 160}, .Caption = "Higiene"},
    {.Name = "dbxESUS_RUA_BANHO", .Parent = "gbHigiene", .Bounds = {10, 20, 390, 20}},
    {.Name = "dbxESUS_RUA_SANITARIO", .Parent = "gbHigiene", .Bounds = {10, 46, 390, 20}},
    {.Name = "dbxESUS_RUA_HIG_BUCAL", .Parent = "gbHigiene", .Bounds = {10, 72, 390, 20}},
    {.Name = "dbxESUS_RUA_HIG_OUTRO", .Parent = "gbHigiene", .Bounds = {10, 98, 390, 20}},
};

// The fields of the edits: the member's name after its three-letter prefix.
constexpr const char* kEdits[] = {
    "dbeNCARTAO",
    "dbeNOME",
    "dbeMICROAREA",
    "dbeFAMILIA",
    "dbeESUS_APELIDO",
    "dbeCD_ETNIA",
    "dbeDE_ETNIA",
    "dbePIS",
    "dbeMAE",
    "dbePAI",
    "dbeMUNNASCTO",
    "dbeNATURALIDADE",
    "dbeNATURALIDADE_UF",
    "dbePORTNATURA",
    "dbeCD_NACIONALIDADE",
    "dbeNACIONALIDADE",
    "dbeCELULAR",
    "dbeEMAIL",
    "dbeCPF",
    "dbeESUS_CD_COMUNIT",
    "dbeDE_COMUNIT",
    "dbeCERTOBITO",
    "dbeCD_CBO_PROFISSAO",
    "dbeDE_CBO",
    "dbeESUS_MATERNIDADE",
    "dbeESUS_CAUSA_INTERNA",
    "dbeESUS_QUAL_PLANTA",
    "dbeESUS_CONDICAO1",
    "dbeESUS_CONDICAO2",
    "dbeESUS_CONDICAO3",
    "dbeESUS_INSTITUICAO_RUA",
    "dbeESUS_PARENTESCO_RUA",
};
constexpr const char* kMaiusculas[] = {"dbeNOME",
                                       "dbeESUS_APELIDO",
                                       "dbeMAE",
                                       "dbePAI",
                                       "dbeESUS_MATERNIDADE",
                                       "dbeESUS_CAUSA_INTERNA",
                                       "dbeESUS_QUAL_PLANTA",
                                       "dbeESUS_CONDICAO1",
                                       "dbeESUS_CONDICAO2",
                                       "dbeESUS_CONDICAO3",
                                       "dbeESUS_INSTITUICAO_RUA",
                                       "dbeESUS_PARENTESCO_RUA"};
constexpr const char* kDatas[] = {"dbeDATANASCIMENTO", "dbeDTNATURALIZACAO", "dbeDTCHEGADABRASIL", "dbeDTOBITO",
                                  "dbeDTMUDANCA"};

// The patient's row, read through the session's query dataset.
void AbreCadastroIndividual(TClientDataSet& destino, const std::string& sql, const char* param = nullptr,
                            const Variant& valor = {}) {
  TUniClientDataSet& g = dm().cdsGet_Data;
  destino.Close();
  g.Close();
  g.SetCommandText(sql);
  if (param) g.Params.ParamByName(param).SetValue(valor);
  g.OpenSetDataTo(destino);
  g.Close();
}

}  // namespace

TfrmESUS_Cadastro_Individual::TfrmESUS_Cadastro_Individual(TComponent* owner) : TForm(owner, "frmESUS_Cadastro_Individual") {
  SetBorderStyle(bsDialog);
  for (TTabSheet* t : {&tsIdentificacao, &tsSociodemografica, &tsSaude, &tsRua}) t->SetPageControl(&pgcCadastro);
  for (const TCaixa& c : cadastro_individual::Caixas()) {
    auto& x = Caixas.emplace_back(std::make_unique<TDBCheckBox>(this, c.Nome, c.Legenda));
    x->SetDataSource(&dsPaciente);
    x->SetDataField(std::string(c.Coluna));
    const bool tf = c.Convencao == TConvencao::VerdadeiroFalso;
    x->ValueChecked = tf ? "T" : "S";
    x->ValueUnchecked = tf ? "F" : "N";
  }
  ApplyLayout(*this, kLayout);
  Tdm& d = dm();
  TdmLista& l = dmLista();
  dsPaciente.SetDataSet(&d.cdsPaciente);
  dsRaca.SetDataSet(&l.cdsLisRaca);
  dsEscolaridade.SetDataSet(&l.cdsLisEscol);
  for (const char* e : kEdits) {
    TDBEdit& c = *Find<TDBEdit>(e);
    c.SetDataSource(&dsPaciente);
    c.SetDataField(e + 3);
  }
  for (const char* e : kMaiusculas) Find<TDBEdit>(e)->SetCharCase(ecUpperCase);
  dbeEMAIL.SetCharCase(ecLowerCase);
  for (const char* e : kDatas) {
    TDBDateEdit& c = *Find<TDBDateEdit>(e);
    c.SetDataSource(&dsPaciente);
    c.SetDataField(e + 3);
  }
  for (const TListaESUS& li : cadastro_individual::Listas()) LigaListaESUS(*Find<TDBComboBox>(li.Nome), dsPaciente, li);
  for (auto [c, campo, lista, chave, nome] :
       {std::tuple{&dblCD_RACA, "CD_RACA", &dsRaca, "CD_RACA", "RACA"},
        {&dblESCOLARIDADE, "ESCOLARIDADE", &dsEscolaridade, "CD_TIPOESC", "DE_TIPOESC"}}) {
    c->SetDataSource(&dsPaciente);
    c->SetDataField(campo);
    c->SetListSource(lista);
    c->KeyField = chave;
    c->ListField = nome;
  }
  ppPaciente.SetDataSet(cdsImp);
  repCadastro.AddPipeline(ppPaciente);
  repCadastro.SetTemplateOriginal(
      TemplateCadastroIndividual(Settings::Process().Get("Relatorios", "NomeFabricante", "Velantrio")));

  btnSalvar.OnClick = [this](TComponent&) { btnSalvarClick(); };
  btnCancelar.OnClick = Handler(this, &TfrmESUS_Cadastro_Individual::btnCancelarClick);
  btnImprimir.OnClick = Handler(this, &TfrmESUS_Cadastro_Individual::btnImprimirClick);
  btnLayout.OnClick = Handler(this, &TfrmESUS_Cadastro_Individual::btnLayoutClick);
  btnBuscaPacienteCNS.OnClick = Handler(this, &TfrmESUS_Cadastro_Individual::btnBuscaPacienteCNSClick);
  TClientDataSet& p = d.cdsPaciente;
  auto busca = [&p](const char* titulo, const char* tabela, const char* codigo, const char* nome, const char* campo,
                    TControl& foco, const char* filtro = nullptr, const char* novo = nullptr) {
    return [&p, titulo, tabela, codigo, nome, campo, &foco, filtro, novo](TComponent&) {
      if (!EmEdicao(p)) return;
      TField& f = p.FieldByName(campo);
      if (filtro) PesquisaCampoFiltro(titulo, tabela, codigo, nome, filtro, f);
      else if (novo) PesquisaCampoNovo(titulo, tabela, codigo, nome, f, novo);
      else PesquisaCampo(titulo, tabela, codigo, nome, f);
      foco.SetFocus();
    };
  };
  btnBusca_Etnia.OnClick = busca("Etnia", "ETNIAS_INDIGENAS", "CD_ETNIA", "DE_ETNIA", "CD_ETNIA", dbeCD_ETNIA);
  btnBusca_Naturalidade.OnClick =
      busca("Naturalidade", "CADMUN", "CD_MUNICIPIO", "MUNICIPIO, UF", "MUNNASCTO", dbeMUNNASCTO, nullptr, "frmMunicipios");
  btnBusca_Nacionalidade.OnClick =
      busca("Nacionalidade", "NACIONALIDADE", "CD_NACIONALIDADE", "DESCRICAO", "CD_NACIONALIDADE", dbeCD_NACIONALIDADE);
  btnBusca_CBO.OnClick =
      busca("CBO", "TU_CBO", "CD_CBO", "DE_CBO", "CD_CBO_PROFISSAO", dbcSITUACAO_MERCADO, "(FLG_ATIVO <> 'F')");
  btnBusca_COMUNIDADE.OnClick =
      busca("COMUNIDADE", "COMUNIDADE_TRAD", "CD_COMUNIT", "DE_COMUNIT", "ESUS_CD_COMUNIT", dbrESUS_SITUACAO);

  dblCD_RACA.OnChange = [this](TComponent&) { RegraRaca(); };
  dbcFLG_NACIONALIDADE.OnChange = [this](TComponent&) { RegraNacionalidade(true); };
  dbrESUS_SITUACAO.OnChange = [this](TComponent&) { RegraSituacao(true); };
  dbeCD_CBO_PROFISSAO.OnChange = [this](TComponent&) { MostraProfissao(); };
  dbeESUS_CD_COMUNIT.OnChange = [this](TComponent&) { MostraProfissao(); };
  dbeCD_ETNIA.OnExit = [&p](TComponent&) {
    if (EmEdicao(p) && !p.FieldByName("CD_ETNIA").IsNull() && Trim(p.FieldByName("CD_ETNIA").AsString()).empty())
      p.FieldByName("CD_ETNIA").Clear();
  };
  dbeFAMILIA.OnExit = [this](TComponent&) { FamiliaSaiu(); };
  dbeMAE.OnExit = [this, &p](TComponent&) { chDesconhece_Mae.SetChecked(TextoCampo(p, "MAE").empty()); };
  dbePAI.OnExit = [this, &p](TComponent&) { chDesconhece_Pai.SetChecked(TextoCampo(p, "PAI").empty()); };
  dbeCELULAR.OnExit = [this](TComponent&) { CelularSaiu(); };
  dbeCPF.OnExit = [this](TComponent&) { CpfSaiu(); };
  dbeDATANASCIMENTO.OnExit = [this](TComponent&) { NascimentoSaiu(); };
  dbeDTOBITO.OnExit = [this](TComponent&) { ObitoSaiu(); };
  auto apaga = [&p](const char* campo) {
    return [&p, campo](TComponent&, int& Key, TShiftState) {
      if ((Key == vk::Back || Key == vk::Delete) && EmEdicao(p)) p.FieldByName(campo).Clear();
    };
  };
  dbeCPF.OnKeyDown = apaga("CPF");
  dbeDTMUDANCA.OnKeyDown = apaga("DTMUDANCA");
  dbeEMAIL.OnExit = [this](TComponent&) { pgcCadastro.SetActivePage(&tsSociodemografica); };
  dbeESUS_CONDICAO3.OnExit = [this](TComponent&) { pgcCadastro.SetActivePage(&tsRua); };
  pgcCadastro.OnChange = [this](TComponent&) { AbaMudou(); };
  OnShow = [this](TForm&) { UniFormShow(); };
  OnClose = [this](TForm&, TCloseAction& a) {
    if (Tag != kCancelado) Tag = salvou_ ? kSalvo : kNaoSalvo;
    dm().cdsPaciente.Close();
    dm().cdsPacFields.Close();
    a = caFree;
  };
}

TfrmESUS_Cadastro_Individual::~TfrmESUS_Cadastro_Individual() = default;

TDBCheckBox& TfrmESUS_Cadastro_Individual::Caixa(std::string_view Coluna) {
  for (auto& c : Caixas)
    if (c->DataField() == Coluna) return *c;
  throw Exception("caixa sem coluna " + std::string(Coluna));
}

void TfrmESUS_Cadastro_Individual::UniFormShow() {
  Tdm& d = dm();
  TdmLista& l = dmLista();
  TClientDataSet& p = d.cdsPaciente;
  const bool inclusao = Tag == 1 || Tag == 2;
  salvou_ = false;
  btnSalvar.Tag = 0;
  ConfiguraFormulario(*this, {}, false);
  try {
    AbreCadastroIndividual(d.cdsPacFields, TCadsocial_obrigatorios.Get_SQL(0));
    AbreCadastroIndividual(l.cdsLisRaca, TRaca.Get_SQL(0));
    AbreCadastroIndividual(l.cdsLisEscol, TTipoescolaridade.Get_SQL(0));
    AbreCadastroIndividual(p, TCadsocial.Get_SQL(2), "NMATRICULA", Variant(NMATRICULA));
    if (p.IsEmpty()) throw Exception("Paciente " + std::to_string(NMATRICULA) + " não encontrado.");
    p.Edit();
    AplicaPadroesAbertura(p, inclusao, edSegmento.Text(), edArea.Text(), edMicroArea.Text());
    chDesconhece_Mae.SetChecked(TextoCampo(p, "MAE").empty());
    chDesconhece_Pai.SetChecked(TextoCampo(p, "PAI").empty());
    MostraBotaoCadsus();
    MostraProfissao();
    pgcCadastro.SetActivePage(&tsIdentificacao);
    ModoEdicao(*this);
    RegraRaca();
    RegraNacionalidade(false);
    RegraSituacao(false);
    btnImprimir.SetEnabled(true);
    btnLayout.SetEnabled(true);
    dbeNCARTAO.SetFocus();
  } catch (const std::exception& e) {
    Mensagem(std::string("Não foi possível alterar!\r\rErro: ") + e.what(), 1);
    if (p.Active()) p.Cancel();
    p.Close();
    Close();
  }
}

void TfrmESUS_Cadastro_Individual::RegraRaca() {
  const bool indigena = AnsiUpperCase(dblCD_RACA.Text()).find("IND") != std::string::npos;
  dbeCD_ETNIA.SetEnabled(indigena);
  btnBusca_Etnia.SetEnabled(indigena);
}

void TfrmESUS_Cadastro_Individual::RegraNacionalidade(bool esvazia) {
  TClientDataSet& p = dm().cdsPaciente;
  const std::string n = TextoCampo(p, "FLG_NACIONALIDADE");
  if (n != "1" && n != "2" && n != "3") return;
  const bool brasileiro = n == "1", naturalizado = n == "2", estrangeiro = n == "3";
  for (TControl* c : std::initializer_list<TControl*>{&dbeMUNNASCTO, &btnBusca_Naturalidade}) c->SetEnabled(brasileiro);
  for (TControl* c : std::initializer_list<TControl*>{&dbeCD_NACIONALIDADE, &btnBusca_Nacionalidade})
    c->SetEnabled(!brasileiro);
  dbeDTCHEGADABRASIL.SetEnabled(estrangeiro);
  dbeDTNATURALIZACAO.SetEnabled(naturalizado);
  dbePORTNATURA.SetEnabled(naturalizado);
  if (!esvazia || !EmEdicao(p)) return;
  // The lists are static: a list taken from a conditional would be read after
  // the array behind it is gone.
  static constexpr const char* kBrasileiro[] = {"CD_NACIONALIDADE", "DTCHEGADABRASIL", "DTNATURALIZACAO", "PORTNATURA"};
  static constexpr const char* kNaturalizado[] = {"MUNNASCTO", "DTCHEGADABRASIL"};
  static constexpr const char* kEstrangeiro[] = {"MUNNASCTO", "DTNATURALIZACAO", "PORTNATURA"};
  const std::span<const char* const> vazios = brasileiro     ? std::span<const char* const>(kBrasileiro)
                                              : naturalizado ? std::span<const char* const>(kNaturalizado)
                                                             : std::span<const char* const>(kEstrangeiro);
  for (const char* c : vazios) p.FieldByName(c).Clear();
}

void TfrmESUS_Cadastro_Individual::RegraSituacao(bool aplica) {
  TClientDataSet& p = dm().cdsPaciente;
  const std::string s = TextoCampo(p, "ESUS_SITUACAO");
  dbeDTOBITO.SetEnabled(s == "O");
  dbeCERTOBITO.SetEnabled(s == "O");
  dbeDTMUDANCA.SetEnabled(s == "M");
  if (!aplica || !EmEdicao(p)) return;
  if (s == "S") {
    p.FieldByName("ATIVO").SetAsString("T");
    p.FieldByName("DTOBITO").Clear();
    p.FieldByName("DTMUDANCA").Clear();
    p.FieldByName("OBITO").SetAsString("F");
  } else if (s == "M") {
    p.FieldByName("DTOBITO").Clear();
    p.FieldByName("ATIVO").SetAsString("T");
    dbeDTMUDANCA.SetFocus();
  } else if (s == "O") {
    p.FieldByName("OBITO").SetAsString("T");
    p.FieldByName("ATIVO").SetAsString("F");
    dbeDTOBITO.SetFocus();
  }
}

void TfrmESUS_Cadastro_Individual::MostraProfissao() {
  const std::string cbo = TextoCampo(dm().cdsPaciente, "CD_CBO_PROFISSAO");
  lblPROFISSAO.SetCaption(TextoCampo(dm().cdsPaciente, "PROFISSAO"));
  lblPROFISSAO.SetVisible(cbo.empty());
}

void TfrmESUS_Cadastro_Individual::MostraBotaoCadsus() {
  btnBuscaPacienteCNS.SetVisible(SomenteNumeros(TextoCampo(dm().cdsPaciente, "CPF")).empty());
}

void TfrmESUS_Cadastro_Individual::AbaMudou() {
  TTabSheet* aba = pgcCadastro.ActivePage();
  if (aba == &tsIdentificacao) {
    dbeNCARTAO.SetFocus();
  } else if (aba == &tsSociodemografica) {
    const bool responsavel = Caixa("ESUS_RESP_FAMILIA").Checked();
    dbcESUS_PARENTESCO.SetEnabled(!responsavel);
    if (responsavel) dblESCOLARIDADE.SetFocus();
    else dbcESUS_PARENTESCO.SetFocus();
  } else if (aba == &tsSaude) {
    const bool homem = TextoCampo(dm().cdsPaciente, "SEXO") == "M";
    Caixa("GESTANTE").SetEnabled(!homem);
    dbeESUS_MATERNIDADE.SetEnabled(!homem);
    if (homem) dbcESUS_CONSIDERA_PESO.SetFocus();
    else Caixa("GESTANTE").SetFocus();
  } else if (aba == &tsRua) {
    Caixa("ESUS_MORADOR_RUA").SetFocus();
  }
}

void TfrmESUS_Cadastro_Individual::FamiliaSaiu() {
  TClientDataSet& p = dm().cdsPaciente;
  if (!EmEdicao(p)) return;
  const std::string t = TextoCampo(p, "FAMILIA");
  if (t.empty()) return;
  int64_t n = 0;
  if (!TryStrToInt64(t, n) || n < 0 || n > 9999) {
    Mensagem("Código inválido", 2);
    p.FieldByName("FAMILIA").Clear();
    dbeFAMILIA.SetFocus();
    return;
  }
  char buf[8];
  std::snprintf(buf, sizeof buf, "%04d", static_cast<int>(n));
  p.FieldByName("FAMILIA").SetAsString(buf);
}

void TfrmESUS_Cadastro_Individual::CelularSaiu() {
  TClientDataSet& p = dm().cdsPaciente;
  if (!EmEdicao(p)) return;
  const size_t digitos = SomenteNumeros(TextoCampo(p, "CELULAR")).size();
  if (digitos >= 1 && digitos <= 7) p.FieldByName("CELULAR").Clear();
}

void TfrmESUS_Cadastro_Individual::CpfSaiu() {
  TClientDataSet& p = dm().cdsPaciente;
  const std::string cpf = SomenteNumeros(TextoCampo(p, "CPF"));
  MostraBotaoCadsus();
  if (!cpf.empty() && !ValidaCPF(cpf)) dbeCPF.SetFocus();
}

void TfrmESUS_Cadastro_Individual::NascimentoSaiu() {
  TClientDataSet& p = dm().cdsPaciente;
  const TField& f = p.FieldByName("DATANASCIMENTO");
  if (f.IsNull()) return;
  const int idade = CalculaIdade(DateToStr(Date()), DateToStr(f.AsDateTime()));
  if (idade < 0 || idade > 100)
    Mensagem("Verifique a data de nascimento do paciente! Idade: " + std::to_string(idade) + " anos", 2);
}

void TfrmESUS_Cadastro_Individual::ObitoSaiu() {
  TClientDataSet& p = dm().cdsPaciente;
  const TField& obito = p.FieldByName("DTOBITO");
  if (obito.IsNull() || !EmEdicao(p)) return;
  const TField& nascimento = p.FieldByName("DATANASCIMENTO");
  if (DateOf(obito.AsDateTime()) > Date()) {
    Mensagem("A data do óbito não pode ser maior que a data de hoje! Verifique", 0);
    dbeDTOBITO.SetFocus();
  } else if (!nascimento.IsNull() && DateOf(nascimento.AsDateTime()) > DateOf(obito.AsDateTime())) {
    Mensagem("A data do óbito não pode ser anterior à data de nascimento! Verifique", 0);
    dbeDTOBITO.SetFocus();
  } else {
    p.FieldByName("OBITO").SetAsString("T");
  }
}

void TfrmESUS_Cadastro_Individual::Mostra(int aba, const std::string& foco) {
  TTabSheet* abas[] = {&tsIdentificacao, &tsSociodemografica, &tsSaude, &tsRua};
  pgcCadastro.SetActivePage(abas[std::clamp(aba, 1, 4) - 1]);
  if (auto* c = Find<TControl>(foco)) c->SetFocus();
}

bool TfrmESUS_Cadastro_Individual::btnSalvarClick() {
  TClientDataSet& p = dm().cdsPaciente;
  if (!p.Active()) return false;
  if (!ValidaObrigatoriosPaciente(p, "FLG_ESUS")) return false;
  const TEstadoCadastro estado{chDesconhece_Mae.Checked(), chDesconhece_Pai.Checked(), dblCD_RACA.Text()};
  std::optional<TFalhaCadastro> falha = VerificaCadastro(p, estado);
  if (falha) falhouVerificacao_ = true;
  else falha = PreparaGravacao(p);
  if (falha) {
    Mensagem(falha->Mensagem, falha->Informacao ? 2 : 0);
    Mostra(falha->Aba, falha->Foco);
    return false;
  }
  try {
    if (EmEdicao(p)) p.Post();
  } catch (const EAbort&) {
    return false;
  }
  if (p.ChangeCount() > 0 && GravaDados({&p}) != 0) {
    // The sheet stays open with what was typed, for another try.
    p.Edit();
    return false;
  }
  salvou_ = true;
  if (btnSalvar.Tag == 0) {
    Close();
  } else {
    p.Edit();
  }
  return true;
}

void TfrmESUS_Cadastro_Individual::btnCancelarClick() {
  TClientDataSet& p = dm().cdsPaciente;
  if (p.Active()) p.Cancel();
  p.Close();
  Tag = kCancelado;
  Close();
}

void TfrmESUS_Cadastro_Individual::btnImprimirClick() {
  btnSalvar.Tag = 1;
  falhouVerificacao_ = false;
  TClientDataSet& p = dm().cdsPaciente;
  const Variant nmat = p.Active() ? p.FieldByName("NMATRICULA").Value() : Variant(NMATRICULA);
  btnSalvarClick();
  if (falhouVerificacao_) {
    Mensagem("Não há nada para imprimir!", 0);
    return;
  }
  try {
    AbreCadastroIndividual(cdsImp, TCadsocial.Get_SQL(2), "NMATRICULA", nmat);
    if (!CarregaLayoutPadrao(repCadastro, "FICIND")) repCadastro.CarregaTemplateOriginal();
    ImprimeRelatorio("ESUS_Cadastro_Individual", repCadastro);
  } catch (const std::exception&) {
    Mensagem("Não há nada para imprimir!", 0);
  }
}

void TfrmESUS_Cadastro_Individual::btnLayoutClick() {
  AbreGerenciadorLayout(*this, "FICIND", "ESUS - Cadastro Individual", repCadastro, repCadastro);
}

void TfrmESUS_Cadastro_Individual::btnBuscaPacienteCNSClick() {
  TClientDataSet& p = dm().cdsPaciente;
  if (!p.Active()) return;
  const TResultadoTela r = AbreConsultaCadsus(p, false);
  if (r.ModalResult == 1 && !r.Valores.empty() && EmEdicao(p)) {
    auto valor = [&](const char* c) {
      const Variant v = r.Valor(c);
      return v.IsNull() ? std::string() : Trim(v.AsString());
    };
    // Identification only: the address stays as the agent registered it.
    for (auto [origem, destino] : {std::pair{"NOME", "NOME"}, {"SEXO", "SEXO"}, {"CPF", "CPF"}})
      if (!valor(origem).empty()) p.FieldByName(destino).SetAsString(valor(origem));
    if (!r.Valor("NASCIMENTO").IsNull()) p.FieldByName("DATANASCIMENTO").SetValue(r.Valor("NASCIMENTO"));
    const std::string cartao = CartaoPreferidoCadsus(r.Valores);
    if (!cartao.empty()) p.FieldByName("NCARTAO").SetAsString(cartao);
  }
  MostraBotaoCadsus();
}

}  // namespace vel
