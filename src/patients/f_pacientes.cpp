/*
 * Runs the patient register: Pesquisa turns the filters into cdsLista, and moving through that
 * list makes CarregaPaciente open the patient and its details in datasets that belong to the
 * session module. btnIncluirClick and btnAlterarClick put those datasets in edit, and
 * btnSalvarClick validates and posts the patient before SalvaPendentes writes the main database
 * and then the pictures. Tag decides what the form does when shown and whether it closes after
 * saving. The flag carregando_ silences the change and scroll events while the code itself fills
 * edits or moves the list, so it has to be lowered again on every way out.
 */
#include "patients/f_pacientes.h"

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "data/u_campos_obrigatorios.h"
#include "data/u_classe_campos_obrigatorios.h"
#include "data/u_estados_tela.h"
#include "data/u_fonetica.h"
#include "data/u_funcoes_texto.h"
#include "data/u_funcoes_data.h"
#include "data/u_gera_id.h"
#include "data/u_grava_dados.h"
#include "data/u_mensagens.h"
#include "data/u_rotinas_dataset.h"
#include "data/u_valida_documentos.h"
#include "data/utf8.h"
#include "frame/u_dm.h"
#include "frame/f_pesquisa_simples.h"
#include "frame/u_dm_lista.h"
#include "frame/u_funcoes_js.h"
#include "frame/u_mm.h"
#include "frame/u_registro_telas.h"
#include "frame/u_sessao_atual.h"
#include "model/u_classe_cadsocial.h"
#include "model/u_classe_cadsocial_caduni.h"
#include "model/u_classe_cadsocial_continuo.h"
#include "model/u_classe_cadsocial_historico.h"
#include "model/u_classe_caduni_psf.h"
#include "model/u_classe_convenios.h"
#include "model/u_classe_dadosmunicipios.h"
#include "model/u_classe_fotos.h"
#include "model/u_classe_planos.h"
#include "model/u_classe_raca.h"
#include "model/u_classe_tipoescolaridade.h"
#include "model/u_classe_tipoidentidade.h"
#include "model/u_permissoes.h"
#include "patients/f_mostra_paciente_encontrado.h"
#include "patients/u_lista_pacientes.h"
#include "model/u_sql_comum.h"
#include "platform/core/datetime.h"
#include "platform/text/format.h"
#include "platform/ui/layout.h"
#include "platform/ui/session.h"

namespace vel {

TfrmPaciente& frmPaciente() { return SessionInstance<TfrmPaciente>(); }

namespace {

// TColor holds its bytes as blue, green, red. 4227327 is hexadecimal 4080FF, so red FF, green 80
// and blue 40 give the orange, and 0xF0CAA6 is red A6, green CA, blue F0. A value copied from a
// web palette must have its first and last bytes swapped.
constexpr TColor kLaranja = 4227327;    // pregnant patients
constexpr TColor kCeleste = 0xF0CAA6;   // moved away
constexpr TColor kTitulo = 0x00808000;  // the teal title bar

// Static part of the screen. Names must match the components of the form, and a Parent row stands
// before the rows placed in it. The record's own fields are not here: CriaCamposCadastro creates
// them from kCampos. The constructor later moves btnPesquisa and resizes pnFiltros, so a change to
// those bounds here has no visible effect.
constexpr TLayoutRow kLayout[] = {
    {.Name = "frmPaciente", .Bounds = {0, 0, 1024, 640}, .Caption = ".: Cadastro de Pacientes"},
    {.Name = "pnTopo", .Align = alTop, .Height = 40},
    {.Name = "btnIncluir", .Parent = "pnTopo", .Bounds = {5, 6, 90, 28}},
    {.Name = "btnAlterar", .Parent = "pnTopo", .Bounds = {98, 6, 90, 28}},
    {.Name = "btnExcluir", .Parent = "pnTopo", .Bounds = {191, 6, 90, 28}},
    {.Name = "btnImprimir", .Parent = "pnTopo", .Bounds = {284, 6, 100, 28}},
    {.Name = "btnHistorico", .Parent = "pnTopo", .Bounds = {387, 6, 100, 28}},
    {.Name = "btnAnexos", .Parent = "pnTopo", .Bounds = {490, 6, 90, 28}},
    {.Name = "pnRodape", .Align = alBottom, .Height = 42},
    {.Name = "btnSalvar", .Parent = "pnRodape", .Bounds = {5, 7, 90, 28}, .ScreenMask = "Aguarde ..."},
    {.Name = "btnCancelar", .Parent = "pnRodape", .Bounds = {98, 7, 90, 28}},
    {.Name = "btnSair", .Parent = "pnRodape", .Bounds = {191, 7, 90, 28}},
    {.Name = "pnNavegar", .Parent = "pnRodape", .Bounds = {700, 4, 310, 34}},
    {.Name = "btnPrimeiro", .Parent = "pnNavegar", .Bounds = {0, 3, 40, 28}},
    {.Name = "btnAnterior", .Parent = "pnNavegar", .Bounds = {43, 3, 40, 28}},
    {.Name = "btnProximo", .Parent = "pnNavegar", .Bounds = {86, 3, 40, 28}},
    {.Name = "btnUltimo", .Parent = "pnNavegar", .Bounds = {129, 3, 40, 28}},
    {.Name = "lblRegistro", .Parent = "pnNavegar", .Bounds = {180, 8, 120, 20}, .Caption = "0/0"},
    {.Name = "pgcPrincipal", .Align = alClient},
    {.Name = "tsCadastro", .Parent = "pgcPrincipal", .Caption = "   Cadastro   "},
    {.Name = "tsVisualizar", .Parent = "pgcPrincipal", .Caption = "   Visualizar   "},
    {.Name = "pnTitulo", .Parent = "tsCadastro", .Align = alTop, .Height = 34, .Color = kTitulo},
    {.Name = "lblNMATRICULA", .Parent = "pnTitulo", .Bounds = {8, 8, 70, 20}, .Caption = "Matrícula:", .FontColor = clWhite},
    {.Name = "dbeNMATRICULA", .Parent = "pnTitulo", .Bounds = {80, 4, 100, 26}, .Tag = 1},
    {.Name = "dbcESUS_SITUACAO", .Parent = "pnTitulo", .Bounds = {800, 4, 200, 26}},
    {.Name = "pgcCadastro", .Parent = "tsCadastro", .Align = alClient},
    {.Name = "tsDadosPessoais", .Parent = "pgcCadastro", .Caption = "Dados Pessoais"},
    {.Name = "tsDadosDomicilio", .Parent = "pgcCadastro", .Caption = "   Endereço   "},
    {.Name = "tsDocumentacao", .Parent = "pgcCadastro", .Caption = "   Documentação   "},
    {.Name = "tsProgramas", .Parent = "pgcCadastro", .Caption = "   Programas e Características   "},
    {.Name = "tsMedicamentos", .Parent = "pgcCadastro", .Caption = "Uso Contínuo"},
    {.Name = "tsFoto", .Parent = "pgcCadastro", .Caption = "   Fotos   "},
    {.Name = "tsProntuario", .Parent = "pgcCadastro", .Caption = "   Prontuários   "},
    {.Name = "lblPlano", .Parent = "tsDadosPessoais", .Bounds = {0, 0, 0, 0}, .Visible = false},
    {.Name = "pnUsoContinuo", .Parent = "tsMedicamentos", .Align = alTop, .Height = 36},
    {.Name = "btnIncluirUso", .Parent = "pnUsoContinuo", .Bounds = {5, 4, 150, 28}, .Tag = 55},
    {.Name = "btnMedicamentoUso", .Parent = "pnUsoContinuo", .Bounds = {159, 4, 160, 28}, .Tag = 55},
    {.Name = "btnExcluirUso", .Parent = "pnUsoContinuo", .Bounds = {323, 4, 150, 28}, .Tag = 55},
    // Enabled in both states, so that browsing shows the items: only the edit state
    // opens its cells (EstadoEdicao), and its keys follow.
    {.Name = "dbgPacUso", .Parent = "tsMedicamentos", .Align = alClient, .Tag = 88},
    {.Name = "lblFoto1", .Parent = "tsFoto", .Bounds = {10, 6, 320, 17}, .FontBold = true},
    {.Name = "imgFoto1", .Parent = "tsFoto", .Bounds = {10, 26, 320, 240}},  // kCaixaFoto1
    {.Name = "uplFoto1", .Parent = "tsFoto", .Bounds = {10, 274, 100, 28}},
    {.Name = "btnWebcam1", .Parent = "tsFoto", .Bounds = {114, 274, 100, 28}},
    {.Name = "btnExcluirFoto1", .Parent = "tsFoto", .Bounds = {218, 274, 100, 28}},
    {.Name = "dbxCENTER1", .Parent = "tsFoto", .Bounds = {10, 308, 110, 22}},
    {.Name = "dbxAJUSTAR1", .Parent = "tsFoto", .Bounds = {124, 308, 100, 22}},
    {.Name = "lblFoto2", .Parent = "tsFoto", .Bounds = {350, 6, 200, 17}, .FontBold = true},
    {.Name = "imgFoto2", .Parent = "tsFoto", .Bounds = {350, 26, 150, 200}},  // kCaixaFoto2
    {.Name = "uplFoto2", .Parent = "tsFoto", .Bounds = {350, 234, 100, 28}},
    {.Name = "btnWebcam2", .Parent = "tsFoto", .Bounds = {454, 234, 100, 28}},
    {.Name = "btnExcluirFoto2", .Parent = "tsFoto", .Bounds = {350, 268, 204, 28}},
    {.Name = "dbxCENTER2", .Parent = "tsFoto", .Bounds = {350, 302, 110, 22}},
    {.Name = "dbxAJUSTAR2", .Parent = "tsFoto", .Bounds = {464, 302, 100, 22}},
    {.Name = "lblObsFoto2", .Parent = "tsFoto", .Bounds = {350, 330, 340, 17}, .FontColor = clNavy},
    {.Name = "lblUnidadeCadastro", .Parent = "tsProntuario", .Bounds = {10, 6, 400, 20}},
    {.Name = "dbgProntPac", .Parent = "tsProntuario", .Bounds = {10, 30, 600, 160}, .Tag = 88},
    {.Name = "lblProntPacExc",
     .Parent = "tsProntuario",
     .Bounds = {10, 200, 600, 20},
     .Caption = "Histórico de Prontuários Excluídos do Paciente"},
    {.Name = "dbgProntPacExc", .Parent = "tsProntuario", .Bounds = {10, 224, 760, 160}, .Tag = 88},
    {.Name = "pnFiltros", .Parent = "tsVisualizar", .Align = alTop, .Height = 70},
    {.Name = "edPaciente", .Parent = "pnFiltros", .Bounds = {8, 4, 90, 56}, .Tag = 3},
    {.Name = "btnBuscaPaciente",
     .Parent = "pnFiltros",
     .Bounds = {100, 28, 28, 28},
     .Caption = "...",
     .Hint = "Pesquisar paciente",
     .Tag = 88},
    {.Name = "edNome", .Parent = "pnFiltros", .Bounds = {134, 4, 220, 56}, .Tag = 3},
    {.Name = "edMae", .Parent = "pnFiltros", .Bounds = {360, 4, 180, 56}, .Tag = 3},
    {.Name = "edNascimento", .Parent = "pnFiltros", .Bounds = {546, 4, 95, 56}, .Tag = 3},
    {.Name = "edMunicipal", .Parent = "pnFiltros", .Bounds = {647, 4, 85, 56}, .Tag = 3},
    {.Name = "edSegmento", .Parent = "pnFiltros", .Bounds = {738, 4, 40, 56}, .Tag = 3},
    {.Name = "edArea", .Parent = "pnFiltros", .Bounds = {782, 4, 50, 56}, .Tag = 3},
    {.Name = "edMicroarea", .Parent = "pnFiltros", .Bounds = {836, 4, 40, 56}, .Tag = 3},
    {.Name = "edFamilia", .Parent = "pnFiltros", .Bounds = {880, 4, 50, 56}, .Tag = 3},
    {.Name = "btnPesquisa", .Parent = "pnFiltros", .Bounds = {8, 4, 90, 28}, .ScreenMask = "Pesquisando..."},
    {.Name = "dbgLista", .Parent = "tsVisualizar", .Align = alClient},
};

// These are the columns shown, not everything the list query must return: the row colours also
// read OBITO, GESTANTE, ATIVO and ESUS_SITUACAO from cdsLista, and the menus read its territory
// fields.
constexpr TColumnRow kColunasLista[] = {
    {.Field = "NMATRICULA",
     .Title = "Matrícula",
     .Width = 75,
     .TitleAlignment = taRightJustify,
     .Alignment = taRightJustify},
    {.Field = "NOME", .Title = "Nome", .Width = 260},
    {.Field = "SEXO", .Title = "Sexo", .Width = 40},
    {.Field = "DATANASCIMENTO", .Title = "Nascimento", .Width = 85},
    {.Field = "IDADE", .Title = "Idade", .Width = 45},
    {.Field = "NCARTAO", .Title = "Cartão SUS", .Width = 130},
    {.Field = "RG", .Title = "RG", .Width = 90},
    {.Field = "CPF", .Title = "CPF", .Width = 105},
    {.Field = "PRONTUARIO_FISICO", .Title = "Prontuário", .Width = 80},
    {.Field = "SEGMENTO", .Title = "Segmento", .Width = 40},
    {.Field = "AREA", .Title = "Área", .Width = 45},
    {.Field = "MICROAREA", .Title = "Microárea", .Width = 40},
    {.Field = "FAMILIA", .Title = "Família", .Width = 45},
    {.Field = "ENDERECO", .Title = "Endereço", .Width = 200},
    {.Field = "NUMERO", .Title = "Número", .Width = 55},
    {.Field = "BAIRRO", .Title = "Bairro", .Width = 140},
    {.Field = "FONE", .Title = "Telefone", .Width = 100},
    {.Field = "CELULAR", .Title = "Celular", .Width = 100},
};

// The first two are the product's, shown only; the others are typed in the grid.
constexpr TColumnRow kColunasUso[] = {
    {.Field = "DISC1", .Title = "Descrição", .Width = 300},
    {.Field = "UNID1", .Title = "Unidade", .Width = 60},
    {.Field = "DOSE_DIARIA", .Title = "Dose Diária", .Width = 90},
    {.Field = "DOSE_RECEITA", .Title = "Dose Receita", .Width = 90},
    {.Field = "POSOLOGIA", .Title = "Frequência de Uso", .Width = 220},
    {.Field = "OBSERVACAO", .Title = "Observação", .Width = 220},
};

constexpr TColumnRow kColunasPront[] = {
    {.Field = "CD_UNIDADE", .Title = "Unidade", .Width = 70},
    {.Field = "NOMEFANTASIA", .Title = "Nome", .Width = 300},
    {.Field = "USOMUN", .Title = "Prontuário", .Width = 120},
};

constexpr TColumnRow kColunasProntExc[] = {
    {.Field = "NMATRICULA_ANTERIOR", .Title = "Matrícula Anterior", .Width = 110},
    {.Field = "CD_UNIDADE", .Title = "Unidade", .Width = 70},
    {.Field = "NOMEFANTASIA", .Title = "Nome", .Width = 250},
    {.Field = "USOMUN", .Title = "Prontuário", .Width = 100},
    {.Field = "DATA", .Title = "Data Exclusão", .Width = 100},
};

// The record's fields, placed left to right on their tab. Kinds: E edit, R shown
// only, D date, S check box "S"/"N", T check box "T"/"F", N check box "N" checked
// (the patient refuses the channel) / "S", C list of texts, L list of codes
// ("code=text|..."), K list of a shared lookup, M memo, X a member of the form.
struct TCampoTela {
  // A letter outside P, E and D ends on the programmes tab, because both lookups in
  // CriaCamposCadastro treat G as their default case.
  char Aba;  // P personal, E address, D documents, G programmes
  char Tipo;
  // A trailing underscore marks a second edit of a field already placed on another tab: CPF_ is
  // bound to CPF but its control is named dbeCPF_. Without it two components would carry the same
  // name. For X rows this is a component name, not a field.
  const char* Campo;
  // Not put on the screen for R rows, which are bare boxes standing beside their code.
  const char* Rotulo;
  // Width of the whole cell in pixels. Where the field has a search button, CriaBotaoBusca takes
  // the button's room out of this width, so the next field does not move.
  int Largura;
  // Meaning depends on Tipo: the edit mask for E, texts separated by a bar for C, code=text pairs
  // for L, and for K the word that selects the shared list (RACA, IDENT, and anything else for
  // schooling).
  const char* Extra = "";
};

// The combo box stores the chosen sentence itself, not a code. Rewording an entry leaves existing
// patients with a text that no longer matches the list.
constexpr const char* kSconjugal =
    "Convive com companheira(o) e filho(s)|Convive com companheira(o), com laços conjugais e sem filhos|"
    "Convive com companheira(o), com filho(s) e/ou outro(s) familiares|Convive com familiar(es), sem companheira(o)|"
    "Convive com outra(s) pessoa(s), sem laços consanguíneos e/ou laços conjugais|Vive só";

// Order here is order on the screen: CriaCamposCadastro places the rows of a tab from left to
// right and wraps when the line is full, so inserting or widening a row shifts the ones after it.
// It also settles the control names (dbe, dbd, dbc, chk or dbm plus the field) that the
// constructor and the validation messages look up by text, so renaming a row breaks those lookups.
const TCampoTela kCampos[] = {
    {'P', 'E', "NOME", "Nome", 420},
    {'P', 'L', "SEXO", "Sexo", 120, "M=Masculino|F=Feminino|I=Ignorado"},
    {'P', 'D', "DATANASCIMENTO", "Nascimento", 140},
    {'P', 'E', "NCARTAO", "Cartão SUS", 160},
    {'P', 'E', "CPF", "CPF", 130, "999.999.999-99"},
    {'P', 'K', "CD_RACA", "Raça/Cor", 150, "RACA"},
    {'P', 'E', "CD_ETNIA", "Etnia", 100},
    {'P', 'R', "DE_ETNIA", "Descrição da Etnia", 190},
    {'P', 'E', "MAE", "Nome da Mãe", 360},
    {'P', 'E', "PAI", "Nome do Pai", 360},
    {'P', 'X', "dbeFISICO", "Prontuário Físico", 140},
    {'P', 'E', "FONE", "Fone Residencial", 130},
    {'P', 'E', "FONE2", "Fone Comercial", 130},
    {'P', 'E', "CELULAR", "Celular", 130},
    {'P', 'C', "SCONJUGAL", "Situação Familiar", 330, kSconjugal},
    {'P', 'E', "ESUS_APELIDO", "Nome Social/Apelido", 300},
    {'P', 'C', "ESTADO_CIVIL", "Estado Civil", 150, "Solteiro|Casado|Separado|Divorciado|Viúvo|União Estável"},
    {'P', 'E', "CONJUGE", "Cônjuge", 260},
    {'P', 'E', "RELIGIAO", "Religião", 200},
    {'P', 'E', "PROFISSAO", "Profissão", 250},
    {'P', 'E', "EMPRESA", "Empresa", 250},
    {'P', 'E', "EMPRESA_FONE", "Fone da Empresa", 130},
    {'P', 'K', "ESCOLARIDADE", "Escolaridade", 250, "ESCOL"},
    {'P', 'L', "FREQESCOLA", "Frequenta Escola", 130, "S=Sim|N=Não"},
    {'P', 'D', "DTOBITO", "Data do Óbito", 140},
    {'P', 'E', "CERTOBITO", "Certidão de Óbito", 160},
    {'P', 'E', "CD_CONVENIO", "Convênio", 110},
    {'P', 'R', "CONVENIO", "Nome do Convênio", 165},
    {'P', 'X', "dbcCD_PLANO", "Plano", 170},
    {'P', 'E', "CONV_CARTEIRA", "Carteira", 160},
    {'P', 'D', "CONV_CARTEIRA_VALIDADE", "Validade", 140},
    {'P', 'D', "CONV_CARTEIRA_ADM", "Admissão", 140},

    {'E', 'E', "CD_LOGRADOURO", "Logradouro/CEP", 140},
    {'E', 'E', "ENDERECO", "Endereço", 360},
    {'E', 'E', "NUMERO", "Número", 80},
    {'E', 'E', "COMPLEMENTO", "Complemento", 150},
    {'E', 'E', "CD_BAIRRO", "Bairro", 110},
    {'E', 'R', "BAIRRO", "Nome do Bairro", 250},
    {'E', 'X', "lblBairro", "", 200},
    {'E', 'E', "CEP", "CEP", 110, "99999-999"},
    {'E', 'E', "CD_MUNICIPIO", "Município", 120},
    {'E', 'R', "MUNICIPIO", "Nome do Município", 250},
    {'E', 'R', "UF", "UF", 50},
    {'E', 'E', "USOMUN", "Uso Municipal", 150},
    {'E', 'E', "SEGMENTO", "Segmento", 70},
    {'E', 'E', "AREA", "Área", 70},
    {'E', 'E', "MICROAREA", "Micro Área", 70},
    {'E', 'E', "FAMILIA", "Família", 70},
    {'E', 'R', "UNIDADE_PSF", "Unidade PSF", 300},
    {'E', 'D', "DTCHEGADA", "Chegada", 140},
    {'E', 'D', "DTMUDANCA", "Mudança/Saída", 140},
    {'E', 'E', "EMAIL", "E-mail", 300},
    {'E', 'X', "chRepetir", "Repetir endereço no próximo cadastro", 300},

    {'D', 'E', "RG", "RG", 140},
    {'D', 'K', "CD_TIPOIDENT", "Órgão Emissor", 220, "IDENT"},
    {'D', 'E', "UFRG", "UF", 50},
    {'D', 'D', "DTEMRG", "Emissão", 140},
    {'D', 'E', "CPF_", "CPF", 130, "999.999.999-99"},
    {'D', 'E', "PIS", "PIS", 120},
    {'D', 'E', "NCARTAO_", "Cartão SUS", 160},
    {'D', 'L', "FLG_NACIONALIDADE", "Nacionalidade", 150, "1=Brasileiro|2=Naturalizado|3=Estrangeiro"},
    {'D', 'E', "CD_NACIONALIDADE", "País de Origem", 110},
    {'D', 'R', "NACIONALIDADE", "Nacionalidade", 220},
    {'D', 'D', "DTCHEGADABRASIL", "Chegada ao Brasil", 140},
    {'D', 'D', "DTNATURALIZACAO", "Naturalização", 140},
    {'D', 'E', "PORTNATURA", "Portaria", 140},
    {'D', 'E', "MUNNASCTO", "Naturalidade", 120},
    {'D', 'R', "NATURALIDADE", "Município de Nascimento", 220},
    {'D', 'R', "NATURALIDADE_UF", "UF", 50},
    {'D', 'C', "SANGUE", "Tipo Sanguíneo", 110, "A+|A-|B+|B-|AB+|AB-|O+|O-|"},
    {'D', 'E', "FENOTIPO", "Fenótipo", 150},
    {'D', 'L', "TIPOCERTIDAO", "Certidão", 320,
     "=|1=Nascimento|2=Casamento|3=Casamento com Averbação de Divórcio|4=Casamento com Averbação de Separação|"
     "5=Declaração de Nascido Vivo"},
    {'D', 'E', "NCERTIDAO", "Número (Novo Padrão)", 320},
    {'D', 'E', "NOMECARTORIO", "Cartório", 200},
    {'D', 'E', "LIVRO", "Livro", 80},
    {'D', 'E', "FOLHA", "Folha", 70},
    {'D', 'E', "TERMO", "Termo", 80},
    {'D', 'D', "DTEMCERTIDAO", "Emissão", 140},
    {'D', 'E', "DISTCERTNASCIMENTO", "Distrito", 200},
    {'D', 'E', "COCERTNASCIMENTO", "Comarca", 200},
    {'D', 'E', "CARTTRABALHO", "Carteira de Trabalho", 130},
    {'D', 'E', "SERIE", "Série", 70},
    {'D', 'E', "UFCARTEIRA", "UF", 50},
    {'D', 'D', "DTEMCARTEIRA", "Emissão", 140},
    {'D', 'E', "TITULOELEITOR", "Título de Eleitor", 130},
    {'D', 'E', "ZONA", "Zona", 60},
    {'D', 'E', "SECAO", "Seção", 60},

    {'G', 'S', "DEF_AUDITIVA", "Auditiva", 230},
    {'G', 'S', "DEF_VISUAL", "Visual", 230},
    {'G', 'S', "DEF_MENTAL", "Intelectual/Cognitiva", 230},
    {'G', 'S', "DEF_FISICA", "Física", 230},
    {'G', 'S', "DEF_OUTRA", "Outra Deficiência", 230},
    {'G', 'S', "PRODEA", "PRODEA", 230},
    {'G', 'S', "BOLSAALIM", "Bolsa Família", 230},
    {'G', 'S', "FLG_PROG_PEITO", "Mulheres de Peito", 230},
    {'G', 'S', "LEITE", "Programa do Leite", 230},
    {'G', 'N', "FLG_ACEITA_SMS", "Não Aceita SMS", 230},
    {'G', 'N', "FLG_ACEITA_WHATSAPP", "Não Aceita WhatsApp", 230},
    {'G', 'T', "HIPERTENSO", "Hipertenso", 230},
    {'G', 'T', "INSULINA", "Insulinocdependente", 230},
    {'G', 'T', "DIABETICO", "Diabético", 230},
    {'G', 'S', "ESUS_ACAMADO", "Acamado", 230},
    {'G', 'S', "ESUS_DOMICILIADO", "Domiciliado", 230},
    {'G', 'S', "EPILETICO", "Epilético", 230},
    {'G', 'S', "CARDIACO", "Cardíaco", 230},
    {'G', 'S', "INFARTADO", "Infartado", 230},
    {'G', 'T', "OUTRAS_CORONARIOPATIAS", "Outras Coronariopatias", 230},
    {'G', 'S', "ESUS_CANCER", "Câncer", 230},
    {'G', 'T', "HEMODIALISE", "Hemodiálise", 230},
    {'G', 'S', "AMPUTADO", "Amputado", 230},
    {'G', 'T', "FLG_DPOC", "DPOC", 230},
    {'G', 'T', "AVC", "AVC", 230},
    {'G', 'T', "SMENTAL", "Saúde Mental", 230},
    {'G', 'T', "TUBERCULOSE", "Tuberculose", 230},
    {'G', 'T', "HANSENIASE", "Hanseníase", 230},
    {'G', 'T', "FUMANTE", "Fumante", 230},
    {'G', 'S', "FLG_ALCOOLISMO", "Alcoolismo", 230},
    {'G', 'T', "FLG_DEP_QUIMICO", "Dependente Químico", 230},
    {'G', 'T', "SEDENTARIO", "Sedentário", 230},
    {'G', 'T', "OBESO", "Obeso", 230},
    {'G', 'S', "DESNUTRIDO", "Desnutrido", 230},
    {'G', 'T', "PSICOTROPICO", "Psicotrópico", 230},
    {'G', 'T', "GESTANTE", "Gestante", 230},
    {'G', 'S', "ESUS_MORADOR_RUA", "Morador de Rua", 230},
    {'G', 'S', "DOWN", "Síndrome de Down", 230},
    {'G', 'M', "ALERTA", "Alertas / Informações Importantes: ", 940},
    {'G', 'L', "ESUS_CUIDADOR", "Cuidador", 260,
     "1=Não possui|2=Cônjuge / Companheiro|3=Filho / Enteado|4=Pai / Mãe|5=Avô(ó)|6=Neto|7=Irmão|8=Outro"},
};

// The code fields with a search button beside them, and the button's name.
const std::pair<const char*, const char*> kBuscas[] = {
    {"CD_CONVENIO", "btnBusca_Convenio"},   {"CD_ETNIA", "btnBusca_Etnia"},
    {"CD_MUNICIPIO", "btnBusca_Municipio"}, {"CD_NACIONALIDADE", "btnBusca_Nacionalidade"},
    {"MUNNASCTO", "btnBusca_Naturalidade"}, {"PROFISSAO", "btnBusca_Profissao"},
    {"CD_BAIRRO", "btnBusca_Bairro"},       {"CD_LOGRADOURO", "btnBusca_Logradouro"},
    {"NOME", "btnBuscaPacienteCNS"},
};

// Splits on the bar and keeps empty pieces. The blood type list ends in a bar, so its eight types
// are followed by a ninth, blank entry that lets the user clear the field. An empty text gives one
// empty piece, not an empty vector.
std::vector<std::string> Divide(std::string_view texto) {
  std::vector<std::string> r;
  size_t ini = 0;
  while (true) {
    size_t p = texto.find('|', ini);
    r.emplace_back(texto.substr(ini, p == std::string_view::npos ? std::string_view::npos : p - ini));
    if (p == std::string_view::npos) break;
    ini = p + 1;
  }
  return r;
}

// Opens a dataset in place, as the patient datasets need because they are edited and later handed
// to GravaDados. The parameters are filled after the command text, since they are looked up by the
// names the new text contains. Closing first drops whatever was unsaved in the dataset.
void Abre(TClientDataSet& cds, const std::string& sql, std::initializer_list<std::pair<const char*, Variant>> params = {}) {
  cds.Close();
  cds.SetCommandText(sql);
  for (auto& [n, v] : params) cds.Params.ParamByName(n).SetValue(v);
  cds.Open();
}

// A query of the generic dataset copied into a list of the screen or the lists module.
void Copia(TClientDataSet& destino, const std::string& sql,
           std::initializer_list<std::pair<const char*, Variant>> params = {}) {
  // The generic dataset is shared by the whole session module, so it is closed before and after
  // the copy. Do not call this while still reading rows from cdsGet_Data: the caller's result
  // would be gone.
  TUniClientDataSet& g = dm().cdsGet_Data;
  destino.Close();
  g.Close();
  g.SetCommandText(sql);
  for (auto& [n, v] : params) g.Params.ParamByName(n).SetValue(v);
  g.OpenSetDataTo(destino);
  g.Close();
}

// The size in pixels of a JPEG or PNG picture; false for anything else.
bool TamanhoImagem(const std::string& b, int& w, int& h) {
  // Goes through unsigned char because a plain char may be signed: a byte such as 0xFF would
  // otherwise widen to a negative number and spoil the shifts and comparisons below.
  auto u8 = [&](size_t i) { return static_cast<unsigned>(static_cast<unsigned char>(b[i])); };
  // A PNG starts with 8 signature bytes, then the 4-byte length and 4-byte name of its header
  // chunk, so the width is at offset 16 and the height at 20, both with the high byte first. That
  // is why 24 bytes are enough.
  if (b.size() >= 24 && b.compare(0, 8, "\x89PNG\r\n\x1a\n") == 0) {
    w = static_cast<int>(u8(16) << 24 | u8(17) << 16 | u8(18) << 8 | u8(19));
    h = static_cast<int>(u8(20) << 24 | u8(21) << 16 | u8(22) << 8 | u8(23));
    // Zero sizes are refused here, as in the JPEG branch, because PosicionaFoto divides by both
    // numbers.
    return w > 0 && h > 0;
  }
  // A JPEG begins with the bytes FF D8; its segments follow from offset 2.
  if (b.size() < 4 || u8(0) != 0xFF || u8(1) != 0xD8) return false;
  size_t i = 2;
  // The furthest byte read in a pass is i + 8, so this bound keeps the reads inside the buffer. A
  // file cut before its frame header falls out of the loop and gives false.
  while (i + 9 < b.size()) {
    if (u8(i) != 0xFF) return false;
    unsigned m = u8(i + 1);
    // Markers may be preceded by extra FF bytes as padding, so the scan moves one byte and looks
    // again.
    if (m == 0xFF) {
      ++i;
      continue;
    }
    size_t len = u8(i + 2) << 8 | u8(i + 3);
    // Start-of-frame markers, but not DHT (C4), JPG (C8) or DAC (CC).
    if (m >= 0xC0 && m <= 0xCF && m != 0xC4 && m != 0xC8 && m != 0xCC) {
      // A frame header holds marker (2 bytes), length (2) and precision (1) before the sizes. The
      // height comes first, at i + 5, and the width after it, at i + 7.
      h = static_cast<int>(u8(i + 5) << 8 | u8(i + 6));
      w = static_cast<int>(u8(i + 7) << 8 | u8(i + 8));
      return w > 0 && h > 0;
    }
    // The stored length counts its own two bytes but not the marker's. For FF E0 00 10 the length
    // is 16, so the next marker stands 18 bytes further on. Even a zero length moves the scan
    // forward by 2, so the loop ends.
    i += 2 + len;
  }
  return false;
}

// Places a picture inside its frame as the record asks: stretched keeps the
// proportions and fills the frame, otherwise its own size (a larger one is
// shrunk to fit); centred or at the frame's top left corner.
void PosicionaFoto(TImage& img, const int (&caixa)[4], const std::string& bytes, bool centro, bool ajustar) {
  int w = 0, h = 0;
  const int cx = caixa[0], cy = caixa[1], cw = caixa[2], ch = caixa[3];
  // When the size cannot be read, the picture gets the whole frame and the image control is left
  // to keep the proportions; centring and stretching as recorded do not apply then.
  if (!TamanhoImagem(bytes, w, h)) {
    img.SetBounds(cx, cy, cw, ch);
    img.SetStretch(true);
    img.SetProportional(true);
    return;
  }
  // The smaller ratio makes both sides fit. A 300 x 600 portrait in the 150 x 200 frame has ratios
  // 0.5 and 0.333, takes 0.333 and becomes 100 x 200; centred, its left edge is 350 + (150 - 100)
  // / 2 = 375.
  double escala = std::min(static_cast<double>(cw) / w, static_cast<double>(ch) / h);
  // Without stretching, the scale is capped at 1, so an 80 x 60 picture stays 80 x 60 while a
  // larger one is still reduced.
  if (!ajustar) escala = std::min(escala, 1.0);
  // Adding 0.5 rounds to the nearest pixel, and the minimum of 1 keeps a very thin picture from
  // vanishing.
  int dw = std::max(1, static_cast<int>(w * escala + 0.5)), dh = std::max(1, static_cast<int>(h * escala + 0.5));
  int x = centro ? cx + (cw - dw) / 2 : cx, y = centro ? cy + (ch - dh) / 2 : cy;
  img.SetBounds(x, y, dw, dh);
  img.SetStretch(true);
  // The bounds already have the picture's proportions, so plain stretching fills them without
  // distortion.
  img.SetProportional(false);
}

// Left, top, width and height, equal to the bounds of imgFoto1 and imgFoto2 in kLayout.
// PosicionaFoto changes the control's own bounds, so the original frame has to be kept here;
// change both places together.
constexpr int kCaixaFoto1[4] = {10, 26, 320, 240};
constexpr int kCaixaFoto2[4] = {350, 26, 150, 200};

}  // namespace

// The order matters: the layout is applied first, then the datasets are linked, and
// CriaCamposCadastro has to run before the Find calls below it, because the edits they look up do
// not exist until then.
TfrmPaciente::TfrmPaciente(TComponent* owner) : TForm(owner, "frmPaciente") {
  ApplyLayout(*this, kLayout);
  Tdm& d = dm();
  TdmLista& l = dmLista();
  dsLista.SetDataSet(&cdsLista);
  // AutoEdit is off so that typing in a bound control cannot open the record for editing. The
  // patient enters the edit state through btnIncluirClick or btnAlterarClick, which also prepare
  // the details that are saved with it.
  dsLista.AutoEdit = false;
  // A search shows its first rows at once; the grid and the counter read the rest.
  LeituraPorPacotes(cdsLista, lblRegistro, tmContador, *this);
  dsPaciente.SetDataSet(&d.cdsPaciente);
  dsPaciente.AutoEdit = false;
  dsPacUni.SetDataSet(&d.cdsPacUni);
  dsPacUni.AutoEdit = false;
  dsPacUso.SetDataSet(&d.cdsPacUso);
  dsPacUso.AutoEdit = false;
  dsProntPac.SetDataSet(&l.cdsLisProntPac);
  dsProntPacExc.SetDataSet(&l.cdsLisProntPacExc);

  // Replaces the position given in kLayout; the top is set to 28 a few lines below, level with the
  // input boxes of the filters.
  btnPesquisa.SetBounds(936, 4, 80, 28);
  edPaciente.SetFieldLabel("Matrícula");
  edNome.SetFieldLabel("Nome");
  edNome.SetCharCase(TEditCharCase::ecUpperCase);
  edMae.SetFieldLabel("Nome da Mãe");
  edMae.SetCharCase(TEditCharCase::ecUpperCase);
  edNascimento.SetFieldLabel("Nascimento");
  edNascimento.SetEditMask("99/99/9999");
  edMunicipal.SetFieldLabel("Uso Municipal");
  edSegmento.SetFieldLabel("Segto");
  edArea.SetFieldLabel("Área");
  edMicroarea.SetFieldLabel("Micro Área");
  edMicroarea.SetCharCase(TEditCharCase::ecUpperCase);
  edFamilia.SetFieldLabel("Familia");
  pnFiltros.SetHeight(64);
  btnPesquisa.SetTop(28);
  // A change in one of these filters closes the list, so the rows on screen do not belong to other
  // filter values. Code that fills the edits must raise carregando_ first, or it closes the list
  // too.
  for (TEdit* e :
       {&edPaciente, &edNome, &edMae, &edNascimento, &edMunicipal, &edSegmento, &edArea, &edMicroarea, &edFamilia})
    e->OnChange = [this](TComponent&) { MudaFiltro(); };
  // Leaving a filled number edit already searches, without the search button.
  edPaciente.OnExit = [this](TComponent&) { edPacienteExit(); };
  edSegmento.OnExit = [this](TComponent&) { CompletaFiltro(edSegmento, 2, false); };
  edArea.OnExit = [this](TComponent&) { CompletaFiltro(edArea, 4, false); };
  edMicroarea.OnExit = [this](TComponent&) { CompletaFiltro(edMicroarea, 2, true); };
  edFamilia.OnExit = [this](TComponent&) { CompletaFiltro(edFamilia, 4, false); };
  edNome.OnKeyDown = [this](TComponent&, int& Key, TShiftState) {
    if (Key == 13) Pesquisa();
  };
  btnPesquisa.OnClick = [this](TComponent&) { Pesquisa(); };
  btnBuscaPaciente.OnClick = [this](TComponent&) { btnBuscaPacienteClick(); };

  dbgLista.SetDataSource(&dsLista);
  dbgLista.SetReadOnly(true);
  dbgLista.SetLoadMask("Carregando...");
  dbgLista.SetOptions(dgTitles | dgRowSelect | dgTitleClick | dgColumnResize | dgRowLines);
  AddColumns(dbgLista, kColunasLista);
  dbgLista.OnDrawColumnCell = [this](TDBGrid&, int Row, TColumn& Column, TCellAttribs& Attribs) {
    dbgListaDrawColumnCell(Row, Column, Attribs);
  };
  dbgLista.OnTitleClick = Handler(this, &TfrmPaciente::dbgListaTitleClick);
  // Goes to the record tab without loading anything: the row under the cursor was already loaded
  // when the list scrolled to it.
  dbgLista.OnDblClick = [this](TComponent&) {
    if (cdsLista.Active() && !cdsLista.IsEmpty()) pgcPrincipal.SetActivePage(&tsCadastro);
  };
  cdsLista.AfterScroll = [this](TDataSet&) { cdsListaAfterScroll(); };

  dbgPacUso.SetDataSource(&dsPacUso);
  dbgPacUso.SetOptions(dgTitles | dgColumnResize | dgRowLines | dgEditing);
  dbgPacUso.SetReadOnly(true);  // typed in only while the patient is edited
  AddColumns(dbgPacUso, kColunasUso);
  // The first two columns come from the product, so they stay closed even when EstadoEdicao opens
  // the grid; the painting below tells them apart by the same index. Putting a new column in front
  // of them means changing both places.
  dbgPacUso.Columns(0).ReadOnly = true;
  dbgPacUso.Columns(1).ReadOnly = true;
  ConfiguraEventosGrid(dbgPacUso);
  dbgPacUso.OnDrawColumnCell = [](TDBGrid&, int, TColumn& c, TCellAttribs& a) {
    if (c.Index() < 2) a.Color = kCorSomenteLeitura;
  };
  // Keyboard work on the continuous-use items, refused while the grid is read-only. Insert adds an
  // item, F2 changes its product, Delete removes it, and Up posts the row being typed. A key that
  // matches no branch leaves through the return, untouched.
  dbgPacUso.OnKeyDown = [this](TComponent&, int& Key, TShiftState) {
    if (dbgPacUso.ReadOnly()) return;
    TClientDataSet& uso = dm().cdsPacUso;
    if (!uso.Active()) return;
    constexpr int kF2 = vk::F1 + 1;
    if (Key == vk::Insert) btnIncluirUsoClick();
    else if (Key == kF2) btnMedicamentoUsoClick();
    else if (Key == vk::Delete && TemLinhaAtual(uso)) btnExcluirUsoClick();
    else if (Key == vk::Up && EditandoUso()) PostaUso();
    else if (Key == vk::Down) {
      // Down posts the row if one is being typed. Otherwise it starts a new item, but only from
      // the last row of a list that already has rows; in an empty grid the first item comes from
      // Insert or the button.
      const bool editando = EditandoUso();
      if (editando) PostaUso();
      else if (!uso.IsEmpty() && uso.RecNo() == uso.RecordCount()) NovoUso();
    } else {
      return;
    }
    Key = 0;
  };
  btnIncluirUso.OnClick = [this](TComponent&) { btnIncluirUsoClick(); };
  btnMedicamentoUso.OnClick = [this](TComponent&) { btnMedicamentoUsoClick(); };
  btnExcluirUso.OnClick = [this](TComponent&) { btnExcluirUsoClick(); };

  dsPacFot.SetDataSet(&d.cdsPacFot);
  dsPacFot.AutoEdit = false;
  // Both picture slots are wired by one loop. The index n starts at 0 and selects the controls and
  // the arqFoto_ entry, while the columns are numbered from 1, hence n + 1 in CENTER1, AJUSTAR1
  // and FOTO1.
  for (auto [n, upl, cam, exc, centro, ajuste] :
       {std::tuple{0, &uplFoto1, &btnWebcam1, &btnExcluirFoto1, &dbxCENTER1, &dbxAJUSTAR1},
        {1, &uplFoto2, &btnWebcam2, &btnExcluirFoto2, &dbxCENTER2, &dbxAJUSTAR2}}) {
    upl->SetCaption("Carregar");
    upl->SetMaxFileSize(kMaxAnexo);
    upl->SetAccept(".jpg,.jpeg");
    // The message spells the limit out in figures, so it has to be changed together with
    // kMaxAnexo.
    upl->SetTexts("Efetuando Upload", "O arquivo é maior que o permitido (5.120.000 bytes)!");
    // Enabled later by EstadoEdicao, while a patient is being edited.
    upl->SetEnabled(false);
    upl->OnCompleted = [this, n](TFileUpload&, const std::string& nome, const std::string& caminho) {
      FotoCarregada(n, nome, caminho);
    };
    upl->OnError = [](TFileUpload&, const std::string&) { Mensagem("Erro ao efetuar o upload.", 1); };
    cam->OnClick = [this, n](TComponent&) { btnWebcamClick(n); };
    exc->OnClick = [this, n](TComponent&) { btnExcluirFotoClick(n); };
    const std::string sufixo = std::to_string(n + 1);
    for (auto [x, campo] : {std::pair{centro, "CENTER"}, {ajuste, "AJUSTAR"}}) {
      x->SetDataSource(&dsPacFot);
      x->SetDataField(campo + sufixo);
      x->ValueChecked = "S";
      x->ValueUnchecked = "N";
      // The picture follows its box at once.
      x->OnChange = [this, n](TComponent&) { MostraFoto(n); };
    }
  }
  dbgProntPac.SetDataSource(&dsProntPac);
  dbgProntPac.SetReadOnly(true);
  AddColumns(dbgProntPac, kColunasPront);
  dbgProntPacExc.SetDataSource(&dsProntPacExc);
  dbgProntPacExc.SetReadOnly(true);
  AddColumns(dbgProntPacExc, kColunasProntExc);
  imgFoto1.SetStretch(true);
  imgFoto1.SetProportional(true);
  imgFoto2.SetStretch(true);
  imgFoto2.SetProportional(true);

  dbeNMATRICULA.SetDataSource(&dsPaciente);
  dbeNMATRICULA.SetDataField("NMATRICULA");
  // These codes are also tested in the code: M and O demand their dates in ValidaEPosta, S keeps
  // the household position, O is set when the form is opened with Tag 6, and M colours the list. A
  // new code other than S would take the patient out of the household when saved.
  ListaFixa(cdsSituacao, {{"S", "ATIVO"}, {"M", "Mudou-se"}, {"O", "Faleceu"}, {"N", "Inativo"}});
  dsSituacao.SetDataSet(&cdsSituacao);
  dbcESUS_SITUACAO.SetDataSource(&dsPaciente);
  dbcESUS_SITUACAO.SetDataField("ESUS_SITUACAO");
  dbcESUS_SITUACAO.SetListSource(&dsSituacao);
  dbcESUS_SITUACAO.KeyField = "CODIGO";
  dbcESUS_SITUACAO.ListField = "DESCRICAO";
  dbcESUS_SITUACAO.SetStyle(csDropDownList);
  // Bound to the patient's link with the registration unit, not to the patient row, so the number
  // typed here is saved or dropped with cdsPacUni in SalvaPendentes.
  dbeFISICO.SetDataSource(&dsPacUni);
  dbeFISICO.SetDataField("USOMUN");
  dbcCD_PLANO.SetDataSource(&dsPaciente);
  dbcCD_PLANO.SetDataField("CD_PLANO");
  dbcCD_PLANO.SetListSource(&l.dsLisPlano);
  dbcCD_PLANO.KeyField = "CD_PLANO";
  dbcCD_PLANO.ListField = "DE_PLANO";
  dbcCD_PLANO.SetStyle(csDropDownList);
  chRepetir.SetCaption("Repetir endereço no próximo cadastro");
  chRepetir.Tag = 3;
  CriaCamposCadastro();
  // Leaving the health-plan code offers that plan's plans.
  Find<TControl>("dbeCD_CONVENIO")->OnExit = [this](TComponent&) { CarregaPlanos(); };
  // Never shown: it only receives the occupation code picked in the search window, which
  // CarregaProfissao then turns into fields of the record.
  meAuxProf.SetVisible(false);
  Find<TControl>("dbeNOME")->OnExit = [this](TComponent&) { dbeNOMEExit(); };
  Find<TControl>("dbdDATANASCIMENTO")->OnExit = [this](TComponent&) { dbdDATANASCIMENTOExit(); };
  Find<TControl>("dbeMAE")->OnExit = [this](TComponent&) { dbeMAEExit(); };
  // The two CPF edits write to the same field. The argument tells dbeCPFExit which one was left,
  // so that it can return the focus there and decide whether a duplicate may abandon the record.
  Find<TControl>("dbeCPF")->OnExit = [this](TComponent&) { dbeCPFExit(false); };
  Find<TControl>("dbeCPF_")->OnExit = [this](TComponent&) { dbeCPFExit(true); };
  Find<TControl>("dbeNCARTAO")->OnExit = [this](TComponent&) { dbeNCARTAOExit(); };
  LigaRegras();

  btnIncluir.OnClick = [this](TComponent&) { btnIncluirClick(); };
  btnAlterar.OnClick = [this](TComponent&) { btnAlterarClick(); };
  btnExcluir.OnClick = [this](TComponent&) { btnExcluirClick(); };
  btnSalvar.OnClick = [this](TComponent&) { btnSalvarClick(); };
  btnCancelar.OnClick = [this](TComponent&) { btnCancelarClick(); };
  btnSair.OnClick = [this](TComponent&) { Close(); };
  LigaNavegacao(btnPrimeiro, btnAnterior, btnProximo, btnUltimo, [this](int Para) { Navega(Para); });
  // AbreMenu chooses its branch by comparing these texts, accents included. A caption changed here
  // must be changed in AbreMenu as well, or the entry does nothing.
  btnImprimir.AddItem("Listagem", [this](TComponent&) { AbreMenu("Listagem"); });
  btnImprimir.AddItem("Ficha Cadastral", [this](TComponent&) { AbreMenu("Ficha Cadastral"); });
  btnImprimir.AddItem("Ficha Familiar", [this](TComponent&) { AbreMenu("Ficha Familiar"); });
  btnImprimir.AddItem("Carteirinha", [this](TComponent&) { AbreMenu("Carteirinha"); });
  btnImprimir.AddItem("Etiqueta", [this](TComponent&) { AbreMenu("Etiqueta"); });
  btnHistorico.AddItem("Atendimentos", [this](TComponent&) { AbreMenu("Atendimentos"); });
  btnHistorico.AddItem("Medicamentos", [this](TComponent&) { AbreMenu("Medicamentos"); });
  btnHistorico.AddItem("Agendamentos", [this](TComponent&) { AbreMenu("Agendamentos"); });
  btnHistorico.AddItem("Endereços", [this](TComponent&) { AbreMenu("Endereços"); });
  btnAnexos.OnClick = [this](TComponent&) { AbreMenu("Anexos"); };

  // The record tab is empty until a patient is loaded or being included.
  pgcPrincipal.OnChanging = [this](TPageControl&, TTabSheet* novo, bool& permite) {
    // With no patient dataset open the bound controls would have nothing to show, so the change of
    // page is refused.
    if (novo == &tsCadastro && !dm().cdsPaciente.Active()) permite = false;
  };
  OnShow = Handler(this, &TfrmPaciente::UniFormShow);
  OnDestroy = [this](TForm&) {
    // The patient datasets belong to the session module: leave none open behind.
    FechaPaciente();
  };
}

// Builds a small code and text table in memory for a combo box. Codes are limited to 5 characters
// and texts to 80.
void TfrmPaciente::ListaFixa(TClientDataSet& cds, std::initializer_list<std::pair<const char*, const char*>> itens) {
  cds.Close();
  cds.FieldDefs = {FieldDef("CODIGO", ftString, 5), FieldDef("DESCRICAO", ftString, 80)};
  cds.CreateDataSet();
  for (auto& [c, t] : itens) {
    cds.Append();
    cds.FieldByName("CODIGO").SetAsString(c);
    cds.FieldByName("DESCRICAO").SetAsString(t);
    cds.Post();
  }
  // Merging the log makes the rows original data, so they do not count as pending changes.
  cds.MergeChangeLog();
  cds.First();
}

// Creates the record's controls from kCampos and lays them out like running text, with a separate
// pen position for each tab. Controls become components named after their field, which is how the
// rest of the form finds them. Called once, from the constructor.
void TfrmPaciente::CriaCamposCadastro() {
  TdmLista& l = dmLista();
  struct Fluxo {
    int x = 8, y = 8;
  };
  Fluxo fluxos[4];
  auto aba = [this](char c) -> TTabSheet& {
    switch (c) {
      case 'P': return tsDadosPessoais;
      case 'E': return tsDadosDomicilio;
      case 'D': return tsDocumentacao;
      default: return tsProgramas;
    }
  };
  auto indice = [](char c) { return c == 'P' ? 0 : c == 'E' ? 1 : c == 'D' ? 2 : 3; };
  for (const TCampoTela& c : kCampos) {
    TTabSheet& ts = aba(c.Aba);
    Fluxo& f = fluxos[indice(c.Aba)];
    // A labelled field is 56 pixels high, label included, a check box 26 and the memo 90. The
    // value 26 also acts as the mark of a control without a label when the top is worked out
    // below.
    int altura = c.Tipo == 'M' ? 90 : (c.Tipo == 'S' || c.Tipo == 'T' || c.Tipo == 'N') ? 26 : 56;
    // Wraps before a cell that would pass 990. On the first tab NOME, SEXO, DATANASCIMENTO and
    // NCARTAO bring x to 872; CPF needs 130 and would end at 1002, so it starts the second line at
    // x = 8, y = 8 + 58 = 66. Lines on the programmes tab are 28 high because they hold check
    // boxes.
    if (f.x + c.Largura > 990) {
      f.x = 8;
      f.y += (c.Aba == 'G' ? 28 : 58);
    }
    // The memo takes a line of its own, so a line already begun is ended first.
    if (c.Tipo == 'M' && f.x > 8) {
      f.x = 8;
      f.y += 28;
    }
    std::string campo = c.Campo;
    // Gives the real column name for CPF_ and NCARTAO_; the edit's component name below still uses
    // the text with the underscore.
    if (!campo.empty() && campo.back() == '_') campo.pop_back();
    TControl* ctl = nullptr;
    switch (c.Tipo) {
      case 'E':
      case 'R': {
        auto& e = Create<TDBEdit>("dbe" + std::string(c.Campo));
        e.SetDataSource(&dsPaciente);
        e.SetDataField(campo);
        if (c.Tipo == 'E') e.SetFieldLabel(c.Rotulo);
        if (*c.Extra) e.SetEditMask(c.Extra);
        if (c.Tipo == 'R') {
          // Tag 1 marks a box that is shown and not typed in, the same value UniFormShow gives the
          // territory edits when the municipality does not open them.
          e.Tag = 1;
          e.SetTabStop(false);
        }
        ctl = &e;
        break;
      }
      case 'D': {
        auto& e = Create<TDBDateEdit>("dbd" + campo);
        e.SetDataSource(&dsPaciente);
        e.SetDataField(campo);
        e.SetFieldLabel(c.Rotulo);
        ctl = &e;
        break;
      }
      case 'S':
      case 'T':
      case 'N': {
        auto& e = Create<TDBCheckBox>("chk" + campo);
        e.SetDataSource(&dsPaciente);
        e.SetDataField(campo);
        e.SetCaption(c.Rotulo);
        // For N rows the box states a refusal, so the values are turned round: ticking "Não Aceita
        // SMS" stores N in FLG_ACEITA_SMS, and leaving it clear stores S.
        e.ValueChecked = c.Tipo == 'T' ? "T" : c.Tipo == 'N' ? "N" : "S";
        e.ValueUnchecked = c.Tipo == 'T' ? "F" : c.Tipo == 'N' ? "S" : "N";
        ctl = &e;
        break;
      }
      case 'C': {
        auto& e = Create<TDBComboBox>("dbc" + campo);
        e.SetDataSource(&dsPaciente);
        e.SetDataField(campo);
        e.SetFieldLabel(c.Rotulo);
        e.SetStyle(csDropDownList);
        e.SetItems(Divide(c.Extra));
        ctl = &e;
        break;
      }
      case 'L':
      case 'K': {
        auto& e = Create<TDBLookupComboBox>("dbc" + campo);
        e.SetDataSource(&dsPaciente);
        e.SetDataField(campo);
        e.SetFieldLabel(c.Rotulo);
        e.SetStyle(csDropDownList);
        if (c.Tipo == 'L') {
          // Each coded field gets a list and a data source of its own, named after the field and
          // created as components of the form, so they stay alive as long as the combo box that
          // uses them.
          auto& lista = Create<TClientDataSet>("cdsLst" + campo);
          auto& fonte = Create<TDataSource>("dsLst" + campo);
          lista.Close();
          lista.FieldDefs = {FieldDef("CODIGO", ftString, 5), FieldDef("DESCRICAO", ftString, 80)};
          lista.CreateDataSet();
          for (const std::string& item : Divide(c.Extra)) {
            // Splits at the first equals sign: "M=Masculino" gives code M. A lone "=" gives an
            // empty code and text, the blank choice of the certificate list. An item without the
            // sign would serve as both code and text.
            size_t eq = item.find('=');
            lista.Append();
            lista.FieldByName("CODIGO").SetAsString(item.substr(0, eq));
            lista.FieldByName("DESCRICAO").SetAsString(eq == std::string::npos ? item : item.substr(eq + 1));
            lista.Post();
          }
          lista.MergeChangeLog();
          fonte.SetDataSet(&lista);
          e.SetListSource(&fonte);
          e.KeyField = "CODIGO";
          e.ListField = "DESCRICAO";
        } else {
          // These lists live in the lists module and are filled by UniFormShow, so the combo boxes
          // have nothing to offer until the form is shown. A word other than RACA or IDENT falls
          // to the schooling list.
          std::string_view qual = c.Extra;
          if (qual == "RACA") {
            e.SetListSource(&l.dsLisRaca);
            e.KeyField = "CD_RACA";
            e.ListField = "RACA";
          } else if (qual == "IDENT") {
            e.SetListSource(&l.dsLisIdent);
            e.KeyField = "CD_TIPOIDENT";
            e.ListField = "TIPO";
          } else {
            e.SetListSource(&l.dsLisEscol);
            e.KeyField = "CD_TIPOESC";
            e.ListField = "DE_TIPOESC";
          }
        }
        ctl = &e;
        break;
      }
      case 'M': {
        auto& e = Create<TDBMemo>("dbm" + campo);
        e.SetDataSource(&dsPaciente);
        e.SetDataField(campo);
        e.SetFieldLabel(c.Rotulo);
        ctl = &e;
        break;
      }
      case 'X': {
        // An X row places a member of the form that the constructor has already bound. Its name
        // must match an existing component, because ctl is used right after the switch.
        ctl = Find<TControl>(c.Campo);
        if (auto* e = dynamic_cast<TCustomEdit*>(ctl)) e->SetFieldLabel(c.Rotulo);
        if (auto* e = dynamic_cast<TComboBox*>(ctl)) e->SetFieldLabel(c.Rotulo);
        if (ctl == &chRepetir || ctl == &lblBairro) altura = 26;
        break;
      }
    }
    ctl->SetParent(&ts);
    // A control without a label is lowered by 26 so that it stands level with the input boxes of
    // its labelled neighbours. The programmes tab is left out because its lines hold check boxes
    // side by side.
    int topo = f.y + ((altura == 26 && c.Aba != 'G') ? 26 : 0);
    // A name shown beside its code: only the box, level with the code's input.
    if (c.Tipo == 'R') {
      topo = f.y + 19;
      altura = 24;
    }
    ctl->SetBounds(f.x, topo, c.Largura, altura);
    if (c.Tipo == 'E') CriaBotaoBusca(campo, *ctl);
    // Moves by the width in the table, not by the control's present width, which CriaBotaoBusca
    // may have reduced to make room for the button.
    f.x += c.Largura + 6;
    if (c.Tipo == 'M') {
      f.x = 8;
      f.y += altura + 4;
    }
  }
}

// Adds the search button to a field listed in kBuscas and does nothing for the others. The edit
// gives up 30 pixels, 2 for the gap and 28 for the button: CD_CONVENIO, 110 wide, becomes 80, and
// its button covers 82 to 110 of the cell. The top offset of 18 passes the edit's label.
void TfrmPaciente::CriaBotaoBusca(const std::string& campo, TControl& edit) {
  for (auto [c, nome] : kBuscas) {
    if (campo != c) continue;
    edit.SetWidth(edit.Width() - 30);
    auto& b = Create<TButton>(nome);
    b.SetParent(edit.Parent());
    b.SetBounds(edit.Left() + edit.Width() + 2, edit.Top() + 18, 28, 26);
    b.SetCaption("...");
    b.SetHint(campo == "NOME" ? "Buscar na Base Nacional do Cartão SUS - Requer conexão com internet" : "Pesquisar");
    b.SetTabStop(false);
    b.OnClick = [this, campo](TComponent&) { Busca(campo); };
    return;
  }
}

// The search buttons of the coded fields: the code edit first takes the focus,
// then the chosen value goes into the record.
void TfrmPaciente::Busca(const std::string& campo) {
  Tdm& d = dm();
  TClientDataSet& p = d.cdsPaciente;
  // The search buttons work only on a patient in edit, since their result is written straight into
  // the record.
  if (!p.Active() || !EmEdicao(p)) return;
  if (auto* e = Find<TControl>("dbe" + campo)) e->SetFocus();
  if (campo == "NOME") {
    ConsultaCadastroNacional();
  } else if (campo == "CD_CONVENIO") {
    PesquisaCampo("Convênios", "CONVENIOS", "CD_CONVENIO", "NOME", p.FieldByName("CD_CONVENIO"));
    // The plans offered depend on the health plan just chosen. The exit event that normally
    // reloads them belongs to the code edit, so the call is repeated here.
    CarregaPlanos();
  } else if (campo == "CD_ETNIA") {
    PesquisaCampo("Etnia", "ETNIAS_INDIGENAS", "CD_ETNIA", "DE_ETNIA", p.FieldByName("CD_ETNIA"));
  } else if (campo == "CD_MUNICIPIO") {
    PesquisaCampoNovo("Município", "CADMUN", "CD_MUNICIPIO", "MUNICIPIO, UF", p.FieldByName("CD_MUNICIPIO"),
                      "frmMunicipios");
  } else if (campo == "CD_NACIONALIDADE") {
    PesquisaCampo("Nacionalidade", "NACIONALIDADE", "CD_NACIONALIDADE", "DESCRICAO, PAIS",
                  p.FieldByName("CD_NACIONALIDADE"));
  } else if (campo == "MUNNASCTO") {
    PesquisaCampoRetorno("Naturalidade", "CADMUN", "CD_MUNICIPIO", "MUNICIPIO, UF", "CD_MUNICIPIO",
                         p.FieldByName("MUNNASCTO"));
  } else if (campo == "PROFISSAO") {
    // Emptied first so that a search closed without a choice leaves it blank; CarregaProfissao
    // then returns without touching the record.
    meAuxProf.SetText({});
    PesquisaEdit("Profissão", "TU_CBO", "CD_CBO", "DE_CBO", meAuxProf);
    CarregaProfissao();
  } else if (campo == "CD_BAIRRO") {
    TResultadoTela r = AbreTela({"", "frmPesq_Bairro", 0}, "Localizando Bairros");
    if (r.ModalResult == 1 && !r.Valor("CD_BAIRRO").IsNull()) {
      if (!EmEdicao(p)) p.Edit();
      p.FieldByName("CD_BAIRRO").SetValue(r.Valor("CD_BAIRRO"));
      // The caption belonged to the previous district, so it is cleared when another code is set.
      lblBairro.SetCaption({});
    }
  } else if (campo == "CD_LOGRADOURO") {
    // Stays 0 when the session's user code is not a number, and the permission is then asked for
    // user 0.
    int64_t usuario = 0;
    TryStrToInt64(Trim(uMM().US_CODIGO), usuario);
    TPedidoTela pedido{"", "frmPesq_Logradouro", 0};
    // Tells the street search whether this user may register new streets, so the right is settled
    // before the window opens.
    pedido.Com("NOVO", Variant(d.VerificaPermissaoBotao("acCadLogradouro", static_cast<int>(usuario), "INC")));
    TResultadoTela r = AbreTela(std::move(pedido), "Localizando Logradouros");
    if (r.ModalResult == 1 && !r.Valor("CD_LOGRADOURO").IsNull()) {
      if (!EmEdicao(p)) p.Edit();
      p.FieldByName("CD_LOGRADOURO").SetValue(r.Valor("CD_LOGRADOURO"));
      // Setting the field from code does not leave the edit, so the exit rule of the street code
      // is called by hand.
      dbeCD_LOGRADOUROExit();
    }
  }
}

// The occupation chosen into the hidden edit: its code and its name.
void TfrmPaciente::CarregaProfissao() {
  // Looks the code up again to write code and description from the same row, CD_CBO_PROFISSAO and
  // PROFISSAO, so the two agree. A blank or unknown code leaves both as they were.
  std::string codigo = Trim(meAuxProf.Text());
  if (codigo.empty()) return;
  Tdm& d = dm();
  TClientDataSet& p = d.cdsPaciente;
  d.cdsGet_Values.Close();
  d.cdsGet_Values.SetCommandText("SELECT CD_CBO, DE_CBO FROM TU_CBO WHERE CD_CBO = :CD_CBO");
  d.cdsGet_Values.Params.ParamByName("CD_CBO").SetAsString(codigo);
  d.cdsGet_Values.Open();
  if (!d.cdsGet_Values.IsEmpty()) {
    if (!EmEdicao(p)) p.Edit();
    p.FieldByName("CD_CBO_PROFISSAO").SetAsString(TextoCampo(d.cdsGet_Values, "CD_CBO"));
    p.FieldByName("PROFISSAO").SetAsString(TextoCampo(d.cdsGet_Values, "DE_CBO"));
  }
  d.cdsGet_Values.Close();
}

// Reloads the plans of the patient's health plan and lets AjustaPlano show or hide the combo box.
// With no patient open, the query gets a null code.
void TfrmPaciente::CarregaPlanos() {
  Copia(dmLista().cdsLisPlano, TPlanos.Get_SQL(2),
        {{"CD_CONVENIO", dm().cdsPaciente.Active() ? dm().cdsPaciente.FieldByName("CD_CONVENIO").Value() : Variant()}});
  AjustaPlano();
}

namespace {

// First word of a name after trimming: "MARIA DA SILVA" gives "MARIA", and a single word comes
// back whole.
std::string PrimeiroNomePacientes(const std::string& nome) {
  std::string t = Trim(nome);
  size_t b = t.find(' ');
  return b == std::string::npos ? t : t.substr(0, b);
}

}  // namespace

// Looks for patients like the one being typed and offers to show them. The query runs twice: once
// to see whether there are rows and which number comes first, and again to fill the window if the
// user says yes. With salta, the entry is then abandoned in favour of the patient found, whatever
// the answer to the question was. The query must return NMATRICULA and FLG_FLUTUANTE.
void TfrmPaciente::ProcuraDuplicados(const std::string& sql, const std::vector<std::pair<std::string, Variant>>& params,
                                     const char* pergunta, const char* titulo, bool salta) {
  TUniClientDataSet& g = dm().cdsGet_Data;
  // The dataset is shared and is closed between the two runs, so text and parameters are set
  // afresh each time.
  auto prepara = [&] {
    g.Close();
    g.SetCommandText(sql);
    for (auto& [n, v] : params) g.Params.ParamByName(n).SetValue(v);
  };
  // Zero means nothing was found, so the query is expected to return numbers above zero.
  int primeiro = 0;
  bool soFlutuantes = true;
  try {
    prepara();
    g.Open();
    for (g.First(); !g.Eof(); g.Next()) {
      if (primeiro == 0) primeiro = g.FieldByName("NMATRICULA").AsInteger();
      soFlutuantes = soFlutuantes && TextoCampo(g, "FLG_FLUTUANTE") == "T";
    }
    g.Close();
  } catch (const EAbort&) {
    throw;
  } catch (const std::exception&) {
    g.Close();
    // The duplicate search is a help, not a condition: if it fails, typing goes on without a
    // message. An EAbort is passed on, because it carries a cancellation and not a failure of the
    // query.
    return;
  }
  if (primeiro == 0) return;
  // A number held only by floating patients keeps what is being typed: the list
  // offers their data to import, and the registry list would not show them.
  salta = salta && (!soFlutuantes || Tag == 3);
  if (MensagemConfirmacao(pergunta, mtConfirmation, mbYesNo) == mrYes) {
    try {
      TfrmMostra_Pacientes_Encontrados& m = frmMostra_Pacientes_Encontrados();
      m.SetCaption(titulo);
      // Run again instead of kept open, since the question to the user stands between the two runs
      // and the dataset is shared.
      prepara();
      g.OpenSetDataTo(m.cdsMostra);
      g.Close();
      m.cdsMostra.First();
      m.ShowModal();
      Session::Current().FreeInstance(m);
    } catch (const EAbort&) {
      throw;
    } catch (const std::exception&) {
      g.Close();
    }
  }
  // Below this line the typed record is given up. The rules for name, birth date and mother pass
  // false and return here, since those matches are only likely; CPF typed on the first tab and the
  // SUS card may go on.
  if (!salta) return;
  // Cancelling comes before the filters are filled: it closes the patient's datasets, so the
  // search that follows loads the found patient on a clean screen instead of meeting a record
  // still in edit.
  btnCancelarClick();
  // The other filters are emptied with events silenced, so that the single Pesquisa below does the
  // work with the number alone.
  carregando_ = true;
  for (TEdit* e : {&edNome, &edNascimento, &edMae, &edMunicipal, &edSegmento, &edArea, &edMicroarea, &edFamilia})
    e->SetText({});
  edPaciente.SetText(std::to_string(primeiro));
  carregando_ = false;
  Pesquisa();
  pgcPrincipal.SetActivePage(&tsVisualizar);
}

void TfrmPaciente::dbeNOMEExit() {
  TClientDataSet& p = dm().cdsPaciente;
  if (!p.Active() || !EmEdicao(p)) return;
  std::string nome = TextoCampo(p, "NOME");
  if (nome.empty()) return;
  // Accents are removed before the comparison and the phonetic search, when the municipality does
  // not accept them.
  if (vAceita_Acentos == "N") nome = RemoveAcentos(nome);
  // Written back only when the text differs, so leaving the edit does not mark an unchanged name
  // as modified.
  if (nome != p.FieldByName("NOME").AsString()) p.FieldByName("NOME").SetAsString(nome);
  // An existing patient would find itself in this search, which has no parameter to leave its own
  // number out.
  if (p.State() != dsInsert) return;
  ProcuraDuplicados(TCadsocial.Get_SQL(6), {{"NOME_FONETICO", Variant(GeraFonetica(nome))}},
                    "Já existe(m) paciente(s) cadastrada(s) com o mesmo nome ou muito parecido, deseja visualizar?",
                    "Paciente(s) encontrado(s) com o mesmo nome ou muito parecido", false);
}

void TfrmPaciente::dbdDATANASCIMENTOExit() {
  TClientDataSet& p = dm().cdsPaciente;
  if (!p.Active() || !EmEdicao(p) || p.FieldByName("DATANASCIMENTO").IsNull()) return;
  TDateTime nasc = p.FieldByName("DATANASCIMENTO").AsDateTime();
  int idade = CalculaIdade(DateToStr(Date()), DateToStr(nasc));
  // A future date or an age above 100 brings a warning but is not cleared or refused here; the
  // return only skips the duplicate search. A patient aged exactly 100 passes.
  if (nasc > Date() || idade < 0 || idade > 100) {
    Mensagem("Verifique a data de nascimento do paciente! Idade: " + std::to_string(idade) + " anos", 0);
    return;
  }
  if (p.State() != dsInsert) return;
  std::string nome = TextoCampo(p, "NOME");
  if (nome.empty()) return;
  // Compares the phonetic form of the first name as a prefix together with the exact birth date,
  // so other surnames are found as well. The cast drops a time of day stored with the date, which
  // would otherwise prevent the match.
  ProcuraDuplicados(TCadsocial.Get_SQL(0) + " WHERE " + sql::LikePrefixo("P.NOME_FONETICO", "NOME_FONETICO") +
                        " AND CAST(P.DATANASCIMENTO AS DATE) = :DATANASCIMENTO",
                    {{"NOME_FONETICO", Variant(GeraFonetica(PrimeiroNomePacientes(nome) + "%", true))},
                     {"DATANASCIMENTO", Variant::FromDate(nasc)}},
                    "Já existe(m) paciente(s) cadastrada(s) com nome parecido e o mesmo nascimento, deseja visualizar?",
                    "Paciente(s) encontrado(s) com nome parecido e a mesma data de nascimento", false);
}

void TfrmPaciente::dbeMAEExit() {
  TClientDataSet& p = dm().cdsPaciente;
  if (!p.Active() || p.State() != dsInsert) return;
  std::string nome = TextoCampo(p, "NOME"), mae = TextoCampo(p, "MAE");
  // The three facts are needed together, so nothing is searched while the name, the mother or the
  // birth date is missing. Of both names only the first word is compared, which tolerates
  // abbreviated surnames.
  if (nome.empty() || mae.empty() || p.FieldByName("DATANASCIMENTO").IsNull()) return;
  ProcuraDuplicados(TCadsocial.Get_SQL(0) + " WHERE " + sql::LikePrefixo("P.NOME_FONETICO", "NOME_FONETICO") +
                        " AND CAST(P.DATANASCIMENTO AS DATE) = :DATANASCIMENTO AND P.MAE STARTING WITH :MAE",
                    {{"NOME_FONETICO", Variant(GeraFonetica(PrimeiroNomePacientes(nome) + "%", true))},
                     {"DATANASCIMENTO", Variant::FromDate(p.FieldByName("DATANASCIMENTO").AsDateTime())},
                     {"MAE", Variant(PrimeiroNomePacientes(mae))}},
                    "Já existe(m) paciente(s) cadastrada(s) com características muito parecidas, deseja visualizar?",
                    "Paciente(s) encontrado(s) com as mesmas características (1º Nome, 1º Nome da Mãe e Nascimento)", false);
}

void TfrmPaciente::dbeCPFExit(bool documentacao) {
  TClientDataSet& p = dm().cdsPaciente;
  if (!p.Active() || !EmEdicao(p)) return;
  std::string cpf = TextoCampo(p, "CPF");
  if (SomenteNumeros(cpf).empty()) return;  // the empty mask
  // The check digits are tested on the bare number, while the searches below receive the text as
  // the field holds it.
  if (!ValidaCPF(SomenteNumeros(cpf))) {
    Mensagem("CPF inválido! Verifique.", 1);
    if (auto* e = Find<TControl>(documentacao ? "dbeCPF_" : "dbeCPF")) e->SetFocus();
    return;
  }
  const char* pergunta = "Já existe(m) paciente(s) cadastrada(s) com o mesmo CPF, deseja visualizar?";
  const char* titulo = "Paciente(s) encontrado(s) com o mesmo CPF";
  // A new patient is compared with the whole register, and a match abandons the entry only when
  // the CPF was typed on the first tab. For an existing patient the search also receives its own
  // number and runs only from the first tab.
  if (p.State() == dsInsert)
    ProcuraDuplicados(TCadsocial.Get_SQL(12), {{"CPF", Variant(cpf)}}, pergunta, titulo, !documentacao);
  else if (!documentacao)
    ProcuraDuplicados(TCadsocial.Get_SQL(21), {{"CPF", Variant(cpf)}, {"NMATRICULA", p.FieldByName("NMATRICULA").Value()}},
                      pergunta, titulo, true);
}

void TfrmPaciente::dbeNCARTAOExit() {
  TClientDataSet& p = dm().cdsPaciente;
  if (!p.Active() || !EmEdicao(p)) return;
  // Reduced to digits, so an empty or masked card counts as blank, and the same digits go to the
  // validation and to the search.
  std::string cartao = SomenteNumeros(TextoCampo(p, "NCARTAO"));
  if (cartao.empty()) return;
  if (!ValidaCNS(cartao, true)) {
    if (auto* e = Find<TControl>("dbeNCARTAO")) e->SetFocus();
    return;
  }
  const char* pergunta = "Já existe(m) paciente(s) cadastrada(s) com o mesmo cartão SUS, deseja visualizar?";
  const char* titulo = "Paciente(s) encontrado(s) com o mesmo cartão SUS";
  // An existing patient's number goes with the card, so that its own row can be told from another
  // holder's. In both cases a match may end the entry, since salta is true.
  if (p.State() == dsInsert)
    ProcuraDuplicados(TCadsocial.Get_SQL(11), {{"NCARTAO", Variant(cartao)}}, pergunta, titulo, true);
  else
    ProcuraDuplicados(TCadsocial.Get_SQL(22),
                      {{"NCARTAO", Variant(cartao)}, {"NMATRICULA", p.FieldByName("NMATRICULA").Value()}}, pergunta, titulo,
                      true);
}

// The unit under which patients are registered: the one named in CD_UNIDADE_CADASTRO when it is
// above zero, otherwise the current unit itself. Unit 12 pointing to 3 registers under 3; with
// null or 0 there it registers under 12. Zero is returned when no unit is loaded.
int TfrmPaciente::UnidadeCadastro() const {
  TClientDataSet& ua = dm().cdsUA;
  if (!ua.Active() || ua.IsEmpty()) return 0;
  TField* cad = ua.FindField("CD_UNIDADE_CADASTRO");
  if (cad && !cad->IsNull() && cad->AsInteger() > 0) return cad->AsInteger();
  return ua.FieldByName("CD_UNIDADE").AsInteger();
}

// The right to use a button is read from its visibility. Hiding one of these buttons for another
// reason would therefore also disable the operation behind it, including the automatic start by
// Tag in UniFormShow.
bool TfrmPaciente::PermiteBotao(TButton& b) const { return b.Visible(); }

// Prepares the form each time it is shown. The form configuration, settings and lists come first
// and the Tag action last, because that action may open a patient for editing at once and needs
// the button rights, the municipal flags and the combo lists in place.
void TfrmPaciente::UniFormShow() {
  Tdm& d = dm();
  TdmLista& l = dmLista();
  ConfiguraFormulario(*this, "Cad_Pacientes");
  // The municipal settings.
  d.cdsGet_Values.Close();
  d.cdsGet_Values.SetCommandText(TDadosMunicipios.Get_SQL(1));
  d.cdsGet_Values.Open();
  vAceita_Acentos = TextoCampo(d.cdsGet_Values, "FLG_CADSOCIAL_ACENTOS");
  vProntuario = TextoCampo(d.cdsGet_Values, "FLG_PRONT_FISICO");
  vSetor = TextoCampo(d.cdsGet_Values, "FLG_LIBERA_SETOR");
  d.cdsGet_Values.Close();
  // The household position can be typed only where the municipality sets the flag to S; with
  // another value the edits get Tag 1, like the shown-only fields.
  for (const char* c : {"dbeSEGMENTO", "dbeAREA", "dbeMICROAREA", "dbeFAMILIA"})
    if (auto* e = Find<TControl>(c)) e->Tag = vSetor == "S" ? 0 : 1;
  lblUnidadeCadastro.SetCaption("Unidade de cadastro: " + std::to_string(UnidadeCadastro()) + " ");
  pnNavegar.SetVisible(false);
  pgcCadastro.SetActivePage(&tsDadosPessoais);
  pgcPrincipal.SetActivePage(&tsVisualizar);
  // The mandatory-field configuration and the lists of the combo boxes.
  Copia(d.cdsPacFields, TCadsocial_obrigatorios.Get_SQL(0));
  Copia(l.cdsLisRaca, TRaca.Get_SQL(0));
  Copia(l.cdsLisIdent, TTipoidentidade.Get_SQL(0));
  Copia(l.cdsLisEscol, TTipoescolaridade.Get_SQL(0));
  Copia(l.cdsLisPlano, TPlanos.Get_SQL(0));
  bool fisicoManual = vProntuario != "I" && vProntuario != "S";
  dbeFISICO.Tag = fisicoManual ? 0 : 1;
  dbeFISICO.SetColor(fisicoManual ? clWhite : kCinza);
  ModoConsulta(*this);
  EstadoEdicao(false);
  chRepetir.SetChecked(false);
  switch (Tag) {
    case 1:
      if (PermiteBotao(btnIncluir)) btnIncluirClick();
      break;
    case 2:
    case 3:
    case 6:
      // The caller has already filled the filters before showing the form. Pesquisa also returns
      // true for a search without rows, so the list is tested separately before the record page is
      // opened.
      if (Pesquisa() && cdsLista.Active() && !cdsLista.IsEmpty()) {
        pgcPrincipal.SetActivePage(&tsCadastro);
        // Without the edit right the patient is shown, not opened for editing.
        if (PermiteBotao(btnAlterar)) btnAlterarClick();
      }
      break;
    default: edPaciente.SetFocus();
  }
}

// Closes a list that no longer answers to the filters. While carregando_ is up the change comes
// from the code and is ignored.
void TfrmPaciente::MudaFiltro() {
  if (carregando_) return;
  cdsLista.Close();
  pnNavegar.SetVisible(false);
}

void TfrmPaciente::edPacienteExit() {
  if (Trim(edPaciente.Text()).empty()) return;
  // The number identifies one patient, so the name, birth date and mother filters are dropped. The
  // flag keeps their change events from closing the list in between.
  carregando_ = true;
  edNome.SetText({});
  edNascimento.SetText({});
  edMae.SetText({});
  carregando_ = false;
  Pesquisa();
}

// Completes a territory code to its number of digits when the edit is left. The text is changed in
// place by CompletaTerritorio; a code it refuses is cleared and the focus returns to the edit.
void TfrmPaciente::CompletaFiltro(TEdit& ed, int digitos, bool fa) {
  std::string t = ed.Text();
  if (!CompletaTerritorio(t, digitos, fa)) {
    Mensagem("Código inválido", 2);
    ed.SetText({});
    ed.SetFocus();
    return;
  }
  carregando_ = true;
  ed.SetText(t);
  carregando_ = false;
}

// Runs the search and loads the row it ends on. It returns false when a filter stopped it and true
// otherwise, even with no patient found, so callers that need a row must also test cdsLista.
bool TfrmPaciente::Pesquisa() {
  // The button's Tag is a one-time request for silence, set by the save and delete routines before
  // they refresh the list. It is cleared at once, so the next search by the user warns again about
  // empty filters.
  bool silenciosa = btnPesquisa.Tag != 0;
  btnPesquisa.Tag = 0;
  TFiltroPacientes f;
  carregando_ = true;
  // A filled number excludes the other filters, and they are emptied on the screen too, so the
  // user sees what was really searched.
  if (!Trim(edPaciente.Text()).empty())
    for (TEdit* e : {&edNome, &edNascimento, &edMae, &edMunicipal, &edSegmento, &edArea, &edMicroarea, &edFamilia})
      e->SetText({});
  // A territory code typed without leaving its edit is padded here.
  for (auto [ed, dig, fa] :
       {std::tuple{&edSegmento, 2, false}, {&edArea, 4, false}, {&edMicroarea, 2, true}, {&edFamilia, 4, false}}) {
    std::string t = ed->Text();
    if (!CompletaTerritorio(t, dig, fa)) {
      // The flag goes down before the edit is cleared. That change then reaches MudaFiltro, which
      // closes the old list, and later typing is not ignored.
      carregando_ = false;
      Mensagem("Código inválido", 2);
      ed->SetText({});
      ed->SetFocus();
      return false;
    }
    ed->SetText(t);
  }
  carregando_ = false;
  f.Matricula = edPaciente.Text();
  f.Nome = edNome.Text();
  f.Nascimento = edNascimento.Text();
  f.Mae = edMae.Text();
  f.Municipal = edMunicipal.Text();
  f.Segmento = edSegmento.Text();
  f.Area = edArea.Text();
  f.Microarea = edMicroarea.Text();
  f.Familia = edFamilia.Text();
  f.Flutuantes = Tag == 3;
  f.UnidadeCadastro = UnidadeCadastro();
  // The conditions and parameters are built elsewhere from the plain texts; the outcome says
  // whether there is a query to run or which filter to complain about.
  TConsultaPacientes q = MontaConsultaPacientes(f);
  switch (q.Resultado) {
    case TConsultaPacientes::SemFiltro:
      if (!silenciosa) Mensagem("Preencha pelo menos um parâmetro para a pesquisa!", 2);
      pgcPrincipal.SetActivePage(&tsVisualizar);
      return false;
    case TConsultaPacientes::DataInvalida:
      Mensagem("Data inválida!", 1);
      edNascimento.SetFocus();
      return false;
    case TConsultaPacientes::CodigoInvalido:
      Mensagem("Código inválido", 2);
      edPaciente.SetFocus();
      return false;
    case TConsultaPacientes::Pronta: break;
  }
  // Taken before the list is closed, so that a repeated search can return to the same place after
  // the rows are replaced.
  int posicao = GuardaPosicao(cdsLista);
  // Opening, indexing, sorting and repositioning all move the cursor. With the flag up none of
  // these moves loads a patient, and a single load is made at the end.
  carregando_ = true;
  cdsLista.Close();
  try {
    dm().cdsGet_Data.OpenSetDataTo(q.SQL, q.Parametros, cdsLista);
  } catch (...) {
    // Without this a failed query would leave the flag up, and from then on filter changes and
    // scrolling would have no effect.
    carregando_ = false;
    throw;
  }
  CriaIndicesOrdenacao(cdsLista);
  // The new rows replace the old order, so the column the user last clicked is applied again.
  if (!ordem_.empty()) OrdenaColuna(cdsLista, ordem_, ordemAsc_);
  RestauraPosicao(cdsLista, posicao);
  carregando_ = false;
  pgcPrincipal.SetActivePage(&tsVisualizar);
  MostraPaginaNavegacao();
  // Replaces the scroll events silenced above. With no rows the patient left from the previous
  // search is closed instead, so the record tab cannot show someone who is not in the list.
  if (!cdsLista.IsEmpty()) CarregaPaciente(true);
  else {
    FechaPaciente();
    Contador();
  }
  return true;
}

void TfrmPaciente::Contador() { ContadorPorPacotes(cdsLista, lblRegistro, tmContador); }

void TfrmPaciente::MostraPaginaNavegacao() { pnNavegar.SetVisible(cdsLista.Active() && !cdsLista.IsEmpty()); }

void TfrmPaciente::cdsListaAfterScroll() {
  if (carregando_) return;
  Tdm& d = dm();
  // While a patient is being edited, moving in the list must not replace the record and lose what
  // was typed; a form opened with Tag 2 is exempt from this stop.
  if (EmEdicao(d.cdsPaciente) && Tag != 2) return;
  CarregaPaciente(true);
}

// Closes the patient with its details and discards what was not saved, which is why cancelling
// relies on it. The published picture files are removed as well, and the images are emptied so
// they do not point to them.
void TfrmPaciente::FechaPaciente() {
  Tdm& d = dm();
  for (TClientDataSet* c : {&d.cdsPaciente, &d.cdsPacUni, &d.cdsPacFot, &d.cdsPacUso}) c->Close();
  imgFoto1.SetUrl({});
  imgFoto2.SetUrl({});
  for (TArquivoSessao& a : arqFoto_) a.Remove();
}

// The picture of its row, from a file of the session's own; placed as the row asks.
void TfrmPaciente::MostraFoto(int n, bool posiciona) {
  TClientDataSet& fot = dm().cdsPacFot;
  TImage& img = n == 0 ? imgFoto1 : imgFoto2;
  const std::string sufixo = std::to_string(n + 1);
  std::string bytes;
  // A row being inserted is not yet counted in the dataset, so the edit state is accepted too;
  // otherwise the first picture of a patient would not appear until saved.
  if (fot.Active() && (!fot.IsEmpty() || EmEdicao(fot))) {
    TField& f = fot.FieldByName("FOTO" + sufixo);
    if (!f.IsNull()) bytes = f.AsString();
  }
  if (bytes.empty()) {
    // No picture: the file published earlier goes too, not just its address on the screen.
    arqFoto_[n].Remove();
    img.SetUrl({});
    return;
  }
  // The extension is taken from the bytes and not from a file name, since the dataset keeps no
  // name.
  img.SetUrl(arqFoto_[n].Publica(bytes, TArquivoSessao::ExtensaoImagem(bytes)));
  if (posiciona)
    PosicionaFoto(img, n == 0 ? kCaixaFoto1 : kCaixaFoto2, bytes, TextoCampo(fot, ("CENTER" + sufixo).c_str()) == "S",
                  TextoCampo(fot, ("AJUSTAR" + sufixo).c_str()) == "S");
}

// Covers the controls that need more than the general form modes. It is called right after
// ModoEdicao or ModoConsulta each time, and the pair should stay together, or the uploads and the
// item grid would disagree with the rest of the screen.
void TfrmPaciente::EstadoEdicao(bool edicao) {
  uplFoto1.SetEnabled(edicao);
  uplFoto2.SetEnabled(edicao);
  dbgPacUso.SetReadOnly(!edicao);
}

bool TfrmPaciente::EditandoUso() const { return EmEdicao(dm().cdsPacUso); }

namespace {

// The picture row in edit, appended for the patient when there is none.
TClientDataSet& EditaFotos() {
  // Gives the photo row ready to be written, whatever state it was in: already in edit, present,
  // absent or with the dataset closed. Without a patient row the number is 0, which SalvaPendentes
  // replaces once the patient has its own.
  Tdm& d = dm();
  TClientDataSet& fot = d.cdsPacFot;
  if (!fot.Active()) Abre(fot, TFotos.Get_SQL(1));
  if (EmEdicao(fot)) return fot;
  if (fot.IsEmpty()) {
    fot.Append();
    TClientDataSet& p = d.cdsPaciente;
    fot.FieldByName("NMATRICULA").SetValue(p.Active() && !p.IsEmpty() ? p.FieldByName("NMATRICULA").Value() : Variant(0));
  } else {
    fot.Edit();
  }
  return fot;
}

}  // namespace

void TfrmPaciente::FotoCarregada(int n, const std::string& Nome, const std::string& Caminho) {
  // Deletes the uploaded file on every way out of the method, the early returns and exceptions
  // included. The error code form of remove is used because a destructor must not throw; it refers
  // to Caminho, which outlives it.
  struct Remove {
    const std::string& p;
    ~Remove() {
      std::error_code ec;
      std::filesystem::remove(p, ec);
    }
  } remove{Caminho};
  // Only while the patient is edited: the picture goes with the patient's save.
  if (!EmEdicao(dm().cdsPaciente)) return;
  const std::string bytes = LeArquivo(Caminho);
  // The file chooser's filter is only a suggestion to the browser, so name and content are
  // classified again here before the bytes enter the dataset.
  if (bytes.empty() || ClassificaAnexo(Nome, bytes) != TTipoArquivoAnexo::Imagem) {
    Mensagem("Erro ao efetuar o upload.", 1);
    return;
  }
  // Goes into the dataset only; the database receives it when the patient is saved, and cancelling
  // drops it.
  EditaFotos().FieldByName("FOTO" + std::to_string(n + 1)).SetAsString(bytes);
  MostraFoto(n);
}

void TfrmPaciente::btnWebcamClick(int n) {
  if (!EmEdicao(dm().cdsPaciente)) return;
  if (AbreTela(TPedidoTela{"", "frmWebCam", 0}, "WebCam").ModalResult != 1) return;
  // The capture is read from a fixed file name in the session's cache folder, and only after the
  // window reports success, so an earlier capture is not taken for a new one when the user gives
  // up.
  const std::string bytes = LeArquivo((std::filesystem::path(Session::Current().CacheFolder()) / "webcam.jpg").string());
  if (bytes.empty()) return;
  EditaFotos().FieldByName("FOTO" + std::to_string(n + 1)).SetAsString(bytes);
  MostraFoto(n);
}

void TfrmPaciente::btnExcluirFotoClick(int n) {
  TClientDataSet& fot = dm().cdsPacFot;
  if (!EmEdicao(fot)) return;
  // Empties the one column and keeps the row, because the other slot may still hold a picture.
  // SalvaPendentes deletes the row when both are empty.
  fot.FieldByName("FOTO" + std::to_string(n + 1)).Clear();
  MostraFoto(n);
}

// Ends the typing of an item, either storing the row in the dataset or cancelling a new one with
// nothing chosen. The database is not touched until the patient is saved.
void TfrmPaciente::PostaUso() {
  TClientDataSet& uso = dm().cdsPacUso;
  // A new row that got neither product nor medicine is not kept.
  if (uso.State() == dsInsert && TextoCampo(uso, "CADPRO").empty() && TextoCampo(uso, "CD_MEDICAMENTO").empty())
    uso.Cancel();
  else PostaRegistro(uso);
  dbgPacUso.Refresh();
}

// Posts the item being typed, adds a blank row and opens the product search at once. If nothing is
// chosen, the last PostaUso finds neither product nor medicine in the new row and cancels it, so
// giving up leaves no blank line.
void TfrmPaciente::btnIncluirUsoClick() {
  TClientDataSet& uso = dm().cdsPacUso;
  if (dbgPacUso.ReadOnly() || !uso.Active()) return;
  if (EditandoUso()) PostaUso();
  NovoUso();
  if (!btnMedicamentoUsoClick()) PostaUso();
}

void TfrmPaciente::NovoUso() {
  Tdm& d = dm();
  d.cdsPacUso.Append();
  // A new patient's items take its number at the save.
  TClientDataSet& p = d.cdsPaciente;
  // The number may still be null for a patient not yet saved; the item then carries 0 in the
  // meantime.
  const Variant nmat = p.Active() ? p.FieldByName("NMATRICULA").Value() : Variant();
  d.cdsPacUso.FieldByName("NMATRICULA").SetValue(nmat.IsNull() ? Variant(0) : nmat);
}

// Chooses the product of an item, for a new row as well as to change the current one with F2. The
// result tells btnIncluirUsoClick whether something was chosen.
bool TfrmPaciente::btnMedicamentoUsoClick() {
  TClientDataSet& uso = dm().cdsPacUso;
  if (dbgPacUso.ReadOnly() || !uso.Active()) return false;
  TResultadoTela r = AbreTela(TPedidoTela{"", "frmPesq_Produto_Receita", 0}, "Pesquisa de Produtos");
  if (r.ModalResult != mrOk) return false;
  const std::string cadpro = Trim(r.Valor("CADPRO").IsNull() ? std::string() : r.Valor("CADPRO").AsString());
  const Variant medicamento = r.Valor("CD_MEDICAMENTO");
  // A choice may come as a product code or only as a medicine code. With neither the row is left
  // alone, and when both come the product code is the one recorded.
  if (cadpro.empty() && medicamento.IsNull()) return false;
  EditaOuIncluiRegistro(uso);
  if (!cadpro.empty()) uso.FieldByName("CADPRO").SetAsString(cadpro);
  else uso.FieldByName("CD_MEDICAMENTO").SetValue(medicamento);
  // Posted at once, so that the grid shows the row and its doses are typed in it.
  PostaUso();
  return true;
}

void TfrmPaciente::btnExcluirUsoClick() {
  TClientDataSet& uso = dm().cdsPacUso;
  if (dbgPacUso.ReadOnly() || !uso.Active()) return;
  // A row still being inserted has nothing to delete, so it is cancelled. A posted one is deleted
  // in the dataset and leaves the database when the patient is saved.
  if (uso.State() == dsInsert) uso.Cancel();
  else if (!uso.IsEmpty()) uso.Delete();
  dbgPacUso.Refresh();
}

// Opens the patient of the current list row with its details. With completo false, used after
// cancelling or a failed deletion, the health team rows, the plan list and the picture placement
// stay as they were. The datasets to be edited go through Abre, while those only shown are copied.
void TfrmPaciente::CarregaPaciente(bool completo) {
  Tdm& d = dm();
  TdmLista& l = dmLista();
  if (!cdsLista.Active() || cdsLista.IsEmpty()) return;
  Contador();
  // Kept in a variable because every query below depends on the same number.
  Variant nmat = cdsLista.FieldByName("NMATRICULA").Value();
  Abre(d.cdsPaciente, TCadsocial.Get_SQL(2), {{"NMATRICULA", nmat}});
  if (completo) {
    std::string area = TextoCampo(d.cdsPaciente, "AREA");
    // Closed even when the patient has no area, so that btnAlterarClick does not judge this
    // patient by the units of the previous one.
    d.cdsValidaPSF.Close();
    if (!area.empty())
      Copia(d.cdsValidaPSF, TCaduni_psf.Get_SQL(3),
            {{"SEGMENTO", Variant(TextoCampo(d.cdsPaciente, "SEGMENTO"))}, {"AREA", Variant(area)}});
  }
  Abre(d.cdsPacUso, TCadsocial_continuo.Get_SQL(2), {{"NMATRICULA", nmat}});
  if (completo) {
    Copia(l.cdsLisPlano, TPlanos.Get_SQL(2), {{"CD_CONVENIO", d.cdsPaciente.FieldByName("CD_CONVENIO").Value()}});
  }
  Abre(d.cdsPacFot, TFotos.Get_SQL(2), {{"NMATRICULA", nmat}});
  // Cancelling reloads the pictures without their display settings.
  MostraFoto(0, completo);
  MostraFoto(1, completo);
  // Just the link with the registration unit, the one whose number dbeFISICO edits. The links
  // shown on the records tab come from the separate copy below.
  Abre(d.cdsPacUni, TCadsocial_caduni.Get_SQL(3), {{"NMATRICULA", nmat}, {"CD_UNIDADE", Variant(UnidadeCadastro())}});
  Copia(l.cdsLisProntPacExc, TCadsocial_historico.Get_SQL(2), {{"NMATRICULA", nmat}});
  Copia(l.cdsLisProntPac, TCadsocial_caduni.Get_SQL(2), {{"NMATRICULA", nmat}});
  if (completo) AjustaPlano();
}

// Shows the plan combo box only when the health plan has plans. The visibility is more than looks:
// ValidaEPosta demands a plan when the box is visible and clears CD_PLANO when it is not.
void TfrmPaciente::AjustaPlano() {
  TClientDataSet& planos = dmLista().cdsLisPlano;
  bool tem = planos.Active() && !planos.IsEmpty();
  dbcCD_PLANO.SetVisible(tem);
  lblPlano.SetVisible(tem);
  // The name of the health plan takes the room of the hidden plan box.
  if (auto* e = Find<TControl>("dbeCONVENIO")) e->SetWidth(tem ? 165 : 344);
  TClientDataSet& p = dm().cdsPaciente;
  // With no plans to choose from, a plan left from another health plan is removed, but only in
  // edit: browsing must not change the record.
  if (!tem && EmEdicao(p)) p.FieldByName("CD_PLANO").Clear();
}

void TfrmPaciente::btnIncluirClick() {
  if (!PermiteBotao(btnIncluir)) return;
  Tdm& d = dm();
  TdmLista& l = dmLista();
  try {
    // The patient and its details are opened afresh before anything is appended, so no rows of the
    // patient seen before are left in them.
    Abre(d.cdsPaciente, TCadsocial.Get_SQL(1));
    Abre(d.cdsPacUni, TCadsocial_caduni.Get_SQL(1));
    Abre(d.cdsPacUso, TCadsocial_continuo.Get_SQL(1));
    l.cdsLisProntPac.Close();
    l.cdsLisProntPacExc.Close();
    try {
      // The photos have an error message of their own, which tells a failure there from one in the
      // main data. Either way the half-opened patient is closed and the form stays in browse mode.
      Abre(d.cdsPacFot, TFotos.Get_SQL(1));
    } catch (const std::exception& e) {
      Mensagem(std::string("Erro ao tentar abrir banco de Fotos do Paciente!\r\rDescrição do erro (2): \r\r") + e.what(), 1);
      FechaPaciente();
      return;
    }
    d.cdsPaciente.Append();
    d.cdsPacUni.Append();
    d.cdsPacFot.Append();
    // A new patient has no health plan yet, so there are no plans to offer and AjustaPlano hides
    // the box.
    l.cdsLisPlano.Close();
    AjustaPlano();
    int unidade = UnidadeCadastro();
    d.cdsPaciente.FieldByName("CD_UNIDADE_ORIGEM").SetAsInteger(unidade);
    d.cdsPacUni.FieldByName("CD_UNIDADE").SetAsInteger(unidade);
    // The number is drawn before the user has typed anything, so an entry that is cancelled leaves
    // a gap in the sequence. A failure to draw it does not stop the inclusion; the number just
    // stays blank.
    if (vProntuario == "I") {
      try {
        d.cdsPacUni.FieldByName("USOMUN").SetAsString(
            std::to_string(GeraID("PRONTUARIO-" + std::to_string(UnidadeAtualSessao()))));
      } catch (const std::exception&) {
      }
    }
    // Repeats the address kept by the last save when the user asked for it. Blank parts are
    // skipped, so they stay null instead of becoming empty texts.
    if (lembraEndereco_) {
      auto poe = [&](const char* campo, const std::string& v) {
        if (!v.empty()) d.cdsPaciente.FieldByName(campo).SetAsString(v);
      };
      poe("CD_MUNICIPIO", Paci_Municipio);
      poe("CD_BAIRRO", Paci_Bairro);
      poe("CD_LOGRADOURO", Paci_Logradouro);
      poe("ENDERECO", Paci_Endereco);
      poe("NUMERO", Paci_Numero);
    }
    ModoEdicao(*this);
    EstadoEdicao(true);
    AjustaSituacao(true);
    AjustaNacionalidade();
    dbcCD_PLANO.SetVisible(false);
    lblPlano.SetVisible(false);
    pnNavegar.SetVisible(false);
    // The number is hidden because the patient has none before the save; btnAlterarClick shows it
    // again.
    dbeNMATRICULA.SetVisible(false);
    lblNMATRICULA.SetVisible(false);
    pgcPrincipal.SetActivePage(&tsCadastro);
    pgcCadastro.SetActivePage(&tsDadosPessoais);
    lblBairro.SetCaption({});
    // Repeating the address makes sense when more patients will follow, so it is offered in the
    // ordinary browse opening, Tag 0.
    chRepetir.SetVisible(Tag == 0);
    if (auto* e = Find<TControl>("dbeNOME")) e->SetFocus();
  } catch (const EAbort&) {
    throw;
  } catch (const std::exception& e) {
    Mensagem(std::string("Erro ao tentar incluir paciente!\r\rDescrição do erro (1): \r\r") + e.what(), 1);
    // The shared dataset may have been left open by the step that failed, so it is closed along
    // with the patient.
    d.cdsGet_Data.Close();
    FechaPaciente();
  }
}

void TfrmPaciente::btnAlterarClick() {
  if (!PermiteBotao(btnAlterar)) return;
  Tdm& d = dm();
  TClientDataSet& p = d.cdsPaciente;
  if (!p.Active() || p.IsEmpty()) {
    Mensagem("Nenhum registro foi selecionado!", 2);
    return;
  }
  try {
    chRepetir.SetVisible(false);
    p.Edit();
    // Editing someone in this form makes the patient part of the regular register: a floating
    // patient opened with Tag 3 loses that mark when saved. Cancelling leaves the mark as it was.
    p.FieldByName("FLG_FLUTUANTE").SetAsString("F");
    int64_t usuario = 0;
    if (TryStrToInt64(Trim(uMM().US_CODIGO), usuario) && usuario > 0)
      p.FieldByName("USUARIO_ALTEROU").SetAsInteger(static_cast<int>(usuario));
    if (int u = UnidadeAtualSessao(); u > 0) {
      p.FieldByName("CD_UNIDADE_ALTEROU").SetAsInteger(u);
      // Fills the unit of origin for older patients that have none; an origin already recorded is
      // kept.
      if (p.FieldByName("CD_UNIDADE_ORIGEM").IsNull()) p.FieldByName("CD_UNIDADE_ORIGEM").SetAsInteger(u);
    }
    // Warns when the patient belongs to the area of another unit. It applies only if the patient
    // has an area and CarregaPaciente found units for it.
    TClientDataSet& psf = d.cdsValidaPSF;
    if (!TextoCampo(p, "AREA").empty() && psf.Active() && !psf.IsEmpty()) {
      psf.First();
      // The flag is read from the first row and stands for the whole set.
      bool avisa = TextoCampo(psf, "FLG_AVISO_PSF") == "S";
      // One matching row is enough: unit, segment and area must agree in the same row, so an area
      // served by several units gives no warning to any of them.
      bool daUnidade = false;
      for (psf.First(); !psf.Eof(); psf.Next())
        daUnidade = daUnidade || (psf.FieldByName("CD_UNIDADE").AsInteger() == UnidadeAtualSessao() &&
                                  TextoCampo(psf, "SEGMENTO") == TextoCampo(p, "SEGMENTO") &&
                                  TextoCampo(psf, "AREA") == TextoCampo(p, "AREA"));
      if (avisa && !daUnidade &&
          MensagemConfirmacao("Este paciente não faz parte do setor de responsabilidade desta Unidade!\rDeseja realmente "
                              "continuar?",
                              mtConfirmation, mbYesNo) != mrYes) {
        // Refusing drops the stamps written above and closes the patient. It happens before the
        // other datasets enter edit, so there is nothing more to undo.
        psf.Close();
        p.Cancel();
        p.Close();
        return;
      }
    }
    psf.Close();
    TClientDataSet& uni = d.cdsPacUni;
    // The link with the registration unit is edited, or created if the patient has none there. If
    // it still has no number at the save, SalvaPendentes decides whether to draw one or drop the
    // link.
    if (uni.Active() && !uni.IsEmpty()) uni.Edit();
    else {
      if (!uni.Active()) Abre(uni, TCadsocial_caduni.Get_SQL(1));
      uni.Append();
      uni.FieldByName("NMATRICULA").SetValue(p.FieldByName("NMATRICULA").Value());
      uni.FieldByName("CD_UNIDADE").SetAsInteger(UnidadeCadastro());
    }
    TClientDataSet& fot = d.cdsPacFot;
    if (!fot.Active()) Abre(fot, TFotos.Get_SQL(1));
    // A photo row is opened even for a patient without pictures, so the boxes and uploads have a
    // row to write to; one left without pictures is deleted at the save.
    if (fot.IsEmpty()) fot.Append();
    else fot.Edit();
    fot.FieldByName("NMATRICULA").SetValue(p.FieldByName("NMATRICULA").Value());
    ModoEdicao(*this);
    EstadoEdicao(true);
    // Tag 6 opens the form to record a death: the situation is set here, and ValidaEPosta will
    // then demand the date of death.
    if (Tag == 6) {
      try {
        p.FieldByName("ESUS_SITUACAO").SetAsString("O");
      } catch (const std::exception&) {
      }
    }
    // Recording a death puts the columns in step with it.
    AjustaSituacao(Tag == 6);
    AjustaNacionalidade();
    pnNavegar.SetVisible(false);
    pgcPrincipal.SetActivePage(&tsCadastro);
    pgcCadastro.SetActivePage(&tsDadosPessoais);
    lblBairro.SetCaption({});
    dbeNMATRICULA.SetVisible(true);
    lblNMATRICULA.SetVisible(true);
    if (auto* e = Find<TControl>("dbeNOME")) e->SetFocus();
  } catch (const EAbort&) {
    throw;
  } catch (const std::exception&) {
    Mensagem("Impossivel alterar registro!", 0);
  }
}

void TfrmPaciente::btnCancelarClick() {
  // Closing the datasets is what discards the typing, for the patient and for the links, pictures
  // and items alike, so no separate Cancel is needed.
  FechaPaciente();
  pgcPrincipal.SetActivePage(&tsCadastro);
  ModoConsulta(*this);
  EstadoEdicao(false);
  // Opened on behalf of another screen, the form closes without setting mrOk, which the save does,
  // so the caller can tell the two apart.
  if (Tag == 2 || Tag == 3) {
    Close();
    return;
  }
  if (cdsLista.Active()) {
    MostraPaginaNavegacao();
    // The list was not closed, so the patient under its cursor is read again from the database.
    CarregaPaciente(false);
  } else {
    pnNavegar.SetVisible(false);
  }
}

void TfrmPaciente::btnExcluirClick() {
  if (!PermiteBotao(btnExcluir)) return;
  Tdm& d = dm();
  TClientDataSet& p = d.cdsPaciente;
  if (!p.Active() || p.IsEmpty()) {
    Mensagem("Nenhum registro foi selecionado!", 2);
    return;
  }
  if (MensagemConfirmacao("Deseja excluir o paciente " + TextoCampo(p, "NOME") + " ?", mtConfirmation, mbYesNo) != mrYes)
    return;
  // Starts as a failure, so a step that is interrupted before GravaDados returns cannot be taken
  // for success.
  int erros = 1;
  try {
    // Copied first because the patient row, and with it the field, is gone after the deletions.
    Variant nmat = p.FieldByName("NMATRICULA").Value();
    // Every unit the patient is linked to, not only the registration unit's link.
    Abre(d.cdsPacUni, TCadsocial_caduni.Get_SQL(2), {{"NMATRICULA", nmat}});
    if (!d.cdsPacFot.Active()) Abre(d.cdsPacFot, TFotos.Get_SQL(2), {{"NMATRICULA", nmat}});
    while (!d.cdsPacFot.IsEmpty()) d.cdsPacFot.Delete();
    while (!d.cdsPacUni.IsEmpty()) d.cdsPacUni.Delete();
    while (!d.cdsPacUso.IsEmpty()) d.cdsPacUso.Delete();
    // The patient is deleted after the rows that refer to it, and it also comes last in the list
    // given to GravaDados.
    p.Delete();
    // One save over both databases: the picture goes with the patient or neither does.
    erros = GravaDados({&d.cdsPacFot, &d.cdsPacUni, &d.cdsPacUso, &d.cdsPaciente});
  } catch (const EAbort&) {
    erros = 1;
  } catch (const std::exception&) {
    erros = 1;
    Mensagem("Impossível excluir este registro!", 0);
  }
  if (erros == 0) {
    // The list is read again without the complaint about empty filters, since the user did not ask
    // for this search.
    btnPesquisa.Tag = 1;
    Pesquisa();
  } else {
    // The patient as the database still holds it.
    CarregaPaciente(false);
  }
}

// Takes the user to the field a message is about. Both pages are changed first, because a control
// on a hidden page cannot receive the focus.
void TfrmPaciente::FocaCampo(TTabSheet& aba, const std::string& campo) {
  pgcPrincipal.SetActivePage(&tsCadastro);
  pgcCadastro.SetActivePage(&aba);
  if (auto* c = Find<TControl>(campo)) c->SetFocus();
}

// Checks what the chosen health plan demands of the patient. The rules stand in a table of flag,
// missing value, message and control, and the first one broken is reported. A code not found
// demands nothing.
bool TfrmPaciente::ValidaConvenio() {
  Tdm& d = dm();
  TClientDataSet& p = d.cdsPaciente;
  d.cdsGet_Values.Close();
  d.cdsGet_Values.SetCommandText(TConvenios.Get_SQL(2));
  d.cdsGet_Values.Params.ParamByName("CD_CONVENIO").SetAsString(TextoCampo(p, "CD_CONVENIO"));
  d.cdsGet_Values.Open();
  struct Regra {
    const char* Flag;
    bool Falta;
    const char* Mensagem;
    const char* Controle;
  };
  // A health plan without plans cannot be given one: its plan requirement is moot.
  TClientDataSet& planos = dmLista().cdsLisPlano;
  const bool temPlanos = planos.Active() && !planos.IsEmpty();
  // The order is the order in which the user is told, one message per attempt. A rule applies when
  // its flag is T and the value is missing.
  const Regra regras[] = {
      {"FLG_EXIGE_PLANO_PAC", temPlanos && TextoCampo(p, "CD_PLANO").empty(),
       "O plano é obrigatório para o convênio informado!", "dbcCD_PLANO"},
      {"FLG_EXIGE_CARTEIRA_PAC", TextoCampo(p, "CONV_CARTEIRA").empty(),
       "O número da carteira é obrigatório para o convênio informado!", "dbeCONV_CARTEIRA"},
      {"FLG_EXIGE_VALIDADE_PAC", p.FieldByName("CONV_CARTEIRA_VALIDADE").IsNull(),
       "A validade da carteira é obrigatória para o convênio informado!", "dbdCONV_CARTEIRA_VALIDADE"},
      {"FLG_EXIGE_ADM_PAC", p.FieldByName("CONV_CARTEIRA_ADM").IsNull(),
       "A data de admissão é obrigatório para o convênio informado!", "dbdCONV_CARTEIRA_ADM"},
  };
  const Regra* falhou = nullptr;
  if (!d.cdsGet_Values.IsEmpty())
    for (const Regra& r : regras)
      if (TextoCampo(d.cdsGet_Values, r.Flag) == "T" && r.Falta) {
        falhou = &r;
        break;
      }
  // The flags have been read by now, and the shared dataset is released before the message waits
  // for the user.
  d.cdsGet_Values.Close();
  if (!falhou) return true;
  Mensagem(falhou->Mensagem, 0);
  FocaCampo(tsDadosPessoais, falhou->Controle);
  return false;
}

// Two stages: a patient still in edit is validated and posted, then everything pending is written.
// On a second attempt the patient is already posted and the first stage is skipped.
void TfrmPaciente::btnSalvarClick() {
  Tdm& d = dm();
  TClientDataSet& p = d.cdsPaciente;
  if (!p.Active()) return;
  // A save whose pictures failed is pressed again with the patient already stored.
  if (EmEdicao(p) && !ValidaEPosta()) return;
  SalvaPendentes();
}

// Checks the patient, applies the automatic changes and posts it to the dataset, without writing
// to the database. A false leaves the form in edit with the user at the problem.
bool TfrmPaciente::ValidaEPosta() {
  Tdm& d = dm();
  TClientDataSet& p = d.cdsPaciente;
  // 1. Mandatory and recommended fields of the municipality.
  if (!ValidaObrigatoriosPaciente(p, "FLG_PACIENTE")) return false;
  // 2. and 3. Plan and health-plan requirements.
  if (TextoCampo(p, "CD_PLANO").empty() && dbcCD_PLANO.Visible()) {
    // The box is visible when the health plan has plans, so a visible empty box is a missing plan,
    // even if the health plan itself does not set the requirement.
    Mensagem("O plano é obrigatório!", 0);
    FocaCampo(tsDadosPessoais, "dbcCD_PLANO");
    return false;
  }
  if (!TextoCampo(p, "CD_CONVENIO").empty() && !ValidaConvenio()) return false;
  // 4. and 5. Stamps.
  if (TextoCampo(p, "CD_TIPOIDENT").empty()) p.FieldByName("CD_TIPOIDENT").Clear();
  // An edited patient records who changed it and where, again at the save because the edit may
  // have been open for some time. A new one records its unit of origin.
  if (p.State() == dsEdit) {
    int64_t usuario = 0;
    if (TryStrToInt64(Trim(uMM().US_CODIGO), usuario) && usuario > 0)
      p.FieldByName("USUARIO_ALTEROU").SetAsInteger(static_cast<int>(usuario));
    if (int u = UnidadeAtualSessao(); u > 0) p.FieldByName("CD_UNIDADE_ALTEROU").SetAsInteger(u);
  } else {
    p.FieldByName("CD_UNIDADE_ORIGEM").SetAsInteger(UnidadeCadastro());
  }
  if (TextoCampo(p, "CD_PLANO").empty() || !dbcCD_PLANO.Visible()) p.FieldByName("CD_PLANO").Clear();
  // 6. A patient no longer active leaves the household position.
  std::string situacao = TextoCampo(p, "ESUS_SITUACAO");
  // Blank and S count as active and keep the household. M needs the date of leaving and O the date
  // of death, both checked before the position is moved; N needs neither.
  if (!situacao.empty() && situacao != "S") {
    if (situacao == "M" &&
        DataVazia(p.FieldByName("DTMUDANCA").IsNull() ? std::string() : p.FieldByName("DTMUDANCA").AsString())) {
      Mensagem("Informe a data da mudança/saída do paciente do município!", 0);
      FocaCampo(tsDadosDomicilio, "dbdDTMUDANCA");
      return false;
    }
    if (situacao == "O" &&
        DataVazia(p.FieldByName("DTOBITO").IsNull() ? std::string() : p.FieldByName("DTOBITO").AsString())) {
      Mensagem("Informe a data de óbito do paciente!", 0);
      FocaCampo(tsDadosPessoais, "dbdDTOBITO");
      return false;
    }
    // The position is moved and not lost: a patient with AREA 0012 ends with AREA_EXC 0012 and
    // AREA null. Blank parts are skipped, so a second save does not overwrite the kept values with
    // nothing.
    for (const char* c : {"SEGMENTO", "AREA", "MICROAREA", "FAMILIA"}) {
      std::string v = TextoCampo(p, c);
      if (v.empty()) continue;
      p.FieldByName(std::string(c) + "_EXC").SetAsString(v);
      p.FieldByName(c).Clear();
    }
  }
  // 7. The record (its before-post rule pads and checks the household position).
  try {
    // The rules that run before the post refuse the record by raising EAbort; the patient then
    // stays in edit and the save stops without a second message.
    p.Post();
  } catch (const EAbort&) {
    return false;
  }
  return true;
}

// Settles the details still in edit, writes the databases and leaves the edit mode. It may run
// again after a failure: settled details are no longer in edit and are passed over, and only
// datasets with pending changes are written.
void TfrmPaciente::SalvaPendentes() {
  Tdm& d = dm();
  TClientDataSet& p = d.cdsPaciente;
  // 8. The physical record at the registration unit: a link without a number is not kept.
  TClientDataSet& uni = d.cdsPacUni;
  if (EmEdicao(uni)) {
    // Under S the number is drawn here, at the last moment, so cancelled entries use none. If that
    // fails the patient is still saved, just without the number.
    if (TextoCampo(uni, "USOMUN").empty() && vProntuario == "S") {
      try {
        uni.FieldByName("USOMUN").SetAsString(std::to_string(GeraID("PRONTUARIO-" + std::to_string(UnidadeAtualSessao()))));
        uni.Post();
      } catch (const std::exception&) {
      }
    } else if (!TextoCampo(uni, "USOMUN").empty()) {
      uni.Post();
    } else {
      uni.Cancel();
    }
  }
  // 9. The continuous-use item being edited.
  TClientDataSet& uso = d.cdsPacUso;
  if (EmEdicao(uso)) {
    if (!TextoCampo(uso, "CADPRO").empty() || !TextoCampo(uso, "CD_MEDICAMENTO").empty()) uso.Post();
    else uso.Cancel();
  }
  // 10. The pictures; a set without any picture keeps no row.
  TClientDataSet& fot = d.cdsPacFot;
  if (EmEdicao(fot)) fot.Post();
  if (fot.Active() && !fot.IsEmpty()) {
    auto vazia = [&](const char* c) {
      TField& f = fot.FieldByName(c);
      return f.IsNull() || f.AsString().empty();
    };
    // Judged after the post, when the row holds its final values. Deleting it also covers a
    // patient whose pictures were both removed during this edit.
    if (vazia("FOTO1") && vazia("FOTO2")) fot.Delete();
  }
  // 11. and 12. The main database first, then the photo database on its own.
  int erros = 0;
  // When only the pictures failed last time there is nothing pending here, so the main save is not
  // repeated and the work goes straight to them.
  if (p.ChangeCount() > 0 || uso.ChangeCount() > 0 || (uni.Active() && uni.ChangeCount() > 0))
    erros = GravaDados({&p, &uso, &uni});
  if (erros == 0 && fot.Active() && fot.ChangeCount() > 0) {
    // A new patient's pictures take the number the main save gave it.
    int nmat = p.FieldByName("NMATRICULA").AsInteger();
    // The rows may carry 0 or an empty number from the time of typing. Only those that differ are
    // changed, so correct ones do not become pending without need.
    for (fot.First(); !fot.Eof(); fot.Next())
      if (fot.FieldByName("NMATRICULA").AsInteger() != nmat) {
        fot.Edit();
        fot.FieldByName("NMATRICULA").SetAsInteger(nmat);
        fot.Post();
      }
    try {
      erros += GravaDadosFoto({&fot});
    } catch (const EAbort&) {
      erros += 1;
    }
  }
  // The form stays in edit mode with the changes still pending, so the user can press Salvar again
  // without typing anything anew.
  if (erros != 0) return;
  // 13. Done.
  lembraEndereco_ = chRepetir.Visible() && chRepetir.Checked();
  if (lembraEndereco_) {
    Paci_Endereco = TextoCampo(p, "ENDERECO");
    Paci_Logradouro = TextoCampo(p, "CD_LOGRADOURO");
    Paci_Numero = TextoCampo(p, "NUMERO");
    Paci_Bairro = TextoCampo(p, "CD_BAIRRO");
    Paci_Municipio = TextoCampo(p, "CD_MUNICIPIO");
  } else {
    // A save without the box ticked forgets the address, so an old one does not return in a later
    // inclusion.
    Paci_Endereco = Paci_Logradouro = Paci_Numero = Paci_Bairro = Paci_Municipio = {};
  }
  ModoConsulta(*this);
  EstadoEdicao(false);
  // Name and number are copied now because the search below loads a patient of its own into the
  // same dataset.
  std::string nome = TextoCampo(p, "NOME");
  Variant nmat = p.FieldByName("NMATRICULA").Value();
  // With no list there may be no filter to search by, so the saved name becomes the filter and the
  // new patient can be found.
  if (!cdsLista.Active() || cdsLista.IsEmpty()) {
    carregando_ = true;
    edPaciente.SetText({});
    edNome.SetText(nome);
    carregando_ = false;
  }
  Mensagem("Registro salvo com sucesso!", 2);
  if (Tag == 2 || Tag == 3) {
    SetModalResult(mrOk);
    Close();
    return;
  }
  btnPesquisa.Tag = 1;
  // The search may stop on another row, so the list is moved to the saved patient by number, or by
  // name if the number is not there. Moving it loads the patient through the scroll event.
  if (Pesquisa() && cdsLista.Active() && !cdsLista.Locate("NMATRICULA", nmat)) cdsLista.Locate("NOME", Variant(nome));
}

void TfrmPaciente::Navega(int para) { NavegaRegistro(cdsLista, para); }

void TfrmPaciente::dbgListaDrawColumnCell(int, TColumn&, TCellAttribs& a) {
  // The tests run from the strongest mark down and the first match wins: a patient who died is red
  // even if recorded as pregnant, and a pregnant one who moved away is orange. Grey text is left
  // for the inactive ones that none of the earlier cases caught.
  auto v = [&](const char* c) { return TextoCampo(cdsLista, c); };
  if (v("OBITO") == "T") {
    a.Color = clRed;
    a.FontColor = clWhite;
  } else if (v("GESTANTE") == "T") {
    a.Color = kLaranja;
    a.FontColor = clWhite;
  } else if (v("ATIVO") == "T" && v("ESUS_SITUACAO") == "M") {
    a.Color = kCeleste;
    a.FontColor = clWhite;
  } else if (v("ATIVO") == "F") {
    a.Color = clWhite;
    a.FontColor = clGray;
  }
}

void TfrmPaciente::dbgListaTitleClick(TColumn& Column) {
  if (!cdsLista.Active()) return;
  // A second click on the same title reverses the order; another column starts ascending. Both
  // values are remembered, so Pesquisa can sort the next result the same way.
  ordemAsc_ = ordem_ == Column.FieldName ? !ordemAsc_ : true;
  ordem_ = Column.FieldName;
  // Sorting moves the cursor; the flag keeps this from reloading the patient.
  carregando_ = true;
  OrdenaColuna(cdsLista, ordem_, ordemAsc_);
  carregando_ = false;
}

void TfrmPaciente::btnBuscaPacienteClick() {
  TPedidoTela pedido{"", "frmPesq_Paciente", 0};
  // The search window is also used to register and to print. Those buttons are hidden here,
  // because this form only wants a patient picked and has its own commands for the rest.
  for (const char* b : {"btnNovo", "btnNovoFlutuante", "btnFichaCadastral", "btnTrocarProntuario"})
    pedido.Com(std::string(b) + ".Visible", Variant(false));
  TResultadoTela r = AbreTela(pedido, "Pesquisa de Pacientes");
  Variant escolhido = r.Valor("NMATRICULA");
  if (r.ModalResult == 1 && !escolhido.IsNull()) {
    // Setting the number closes the old list through MudaFiltro, and Pesquisa then clears the
    // other filters.
    edPaciente.SetText(escolhido.AsString());
    Pesquisa();
  } else {
    edNome.SetFocus();
  }
}

// Opens the screen behind a menu entry, chosen by the entry's text. The data comes from the
// current row of cdsLista, not from the record being edited, so unsaved typing is not passed on.
void TfrmPaciente::AbreMenu(const std::string& entrada) {
  // Stands before the test for a patient because the listing needs none selected.
  if (entrada == "Listagem") {
    AbreTela({"", "frmRel_Pacientes", 0}, "Relatório de Pacientes");
    return;
  }
  if (!cdsLista.Active() || cdsLista.IsEmpty()) {
    Mensagem("Primeiro selecione um paciente!", 2);
    return;
  }
  Variant nmat = cdsLista.FieldByName("NMATRICULA").Value();
  Variant nome = cdsLista.FieldByName("NOME").Value();
  Variant nasc = cdsLista.FieldByName("DATANASCIMENTO").Value();
  // These reports take a range of patients; giving the same number and name at both ends narrows
  // them to the selected one.
  auto faixa = [&](const char* tela, const char* titulo) {
    TPedidoTela p{"", tela, 0};
    p.Com("edPacienteDe", nmat).Com("edPacienteAte", nmat).Com("dePacienteDe", nome).Com("dePacienteAte", nome);
    AbreTela(std::move(p), titulo);
  };
  if (entrada == "Ficha Cadastral") faixa("frmRel_Paciente_Ficha_Cadastral", "Ficha Cadastral");
  else if (entrada == "Carteirinha") faixa("frmRel_Paciente_Carteirinha", "Carteirinha");
  else if (entrada == "Etiqueta") faixa("frmRel_Paciente_Etiqueta", "Etiqueta");
  else if (entrada == "Ficha Familiar") {
    // The family report is found by the household position, so without a micro area and a family
    // there is no family to print.
    if (TextoCampo(cdsLista, "MICROAREA").empty() || TextoCampo(cdsLista, "FAMILIA").empty()) {
      Mensagem("O paciente selecionado não está vinculado à uma Microárea/Família!", 2);
      return;
    }
    TPedidoTela p{"", "frmRel_Ficha_Familiar", 0};
    p.Com("edPaciente_De", nmat).Com("edPaciente_Ate", nmat).Com("edNomePaciente_De", nome);
    p.Com("edNomePaciente_Ate", nome).Com("edSegmento", Variant(TextoCampo(cdsLista, "SEGMENTO")));
    p.Com("edArea", Variant(TextoCampo(cdsLista, "AREA"))).Com("edMicroArea", Variant(TextoCampo(cdsLista, "MICROAREA")));
    p.Com("edFamilia", Variant(TextoCampo(cdsLista, "FAMILIA"))).Com("GruposPacienteDesabilitados", Variant(true));
    AbreTela(std::move(p), "Ficha Familiar");
  } else if (entrada == "Atendimentos" || entrada == "Medicamentos") {
    TPedidoTela p{"", entrada == "Atendimentos" ? "frmPaciente_Historico_Fichas" : "frmPaciente_Historico_Produtos", 0};
    p.Com("edPaciente", nmat).Com("edNome", nome).Com("edNascimento", nasc);
    AbreTela(std::move(p), entrada == "Atendimentos" ? "Histórico de Atendimentos" : "Histórico de Medicamentos");
  } else if (entrada == "Agendamentos") {
    TPedidoTela p{"", "frmPaciente_Historico_Agendamento", 0};
    p.Com("edPaciente", nmat).Com("edNome", nome);
    AbreTela(std::move(p), "Histórico de Agendamentos");
  } else if (entrada == "Endereços") {
    TPedidoTela p{"", "frmPaciente_Historico_Endereco", 0};
    p.Com("vNmatricula", nmat);
    AbreTela(std::move(p), "Histórico de Endereços");
  } else if (entrada == "Anexos") {
    TPedidoTela p{"", "frmAnexos_Paciente", 1};
    p.Com("edPaciente", nmat).Com("edNome", nome);
    AbreTela(std::move(p), "Anexos do Paciente");
  }
}

}  // namespace vel
