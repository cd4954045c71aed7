/*
 * Runs the attendance-sheet screen: a filtered list of the unit's sheets, a form that creates,
 * changes, copies and deletes one, and a page of user preferences. The selected sheet sits in
 * dmVel().cdsFicAte and its patient in dm().cdsPaciente, and scrolling the list reloads both
 * unless a sheet is being edited. Saving goes from the ordered checks to posting both rows, then
 * one transaction in SalvarFicha, then the follow-up screens and printing in AposSalvar. The
 * form's Tag, given by the opener, decides whether it starts on the list, on a change or on a new
 * sheet.
 */
#include "reception/sheets/f_ficha_atendimento.h"

#include <exception>

#include "data/u_campos_obrigatorios.h"
#include "data/u_classe_campos_obrigatorios.h"
#include "data/u_classe_base.h"
#include "data/u_estados_tela.h"
#include "data/u_funcoes_data.h"
#include "data/u_grava_dados.h"
#include "data/u_log_servidor.h"
#include "data/u_mensagens.h"
#include "data/u_rotinas_dataset.h"
#include "data/utf8.h"
#include "frame/f_especialidade_profissional.h"
#include "frame/f_pesquisa_simples.h"
#include "frame/u_dm.h"
#include "frame/u_dm_lista.h"
#include "frame/u_dm_velantrio.h"
#include "frame/u_escolhe_codigo.h"
#include "frame/u_funcoes_js.h"
#include "frame/u_mm.h"
#include "frame/u_registro_telas.h"
#include "frame/u_sessao_atual.h"
#include "model/u_classe_cadsocial.h"
#include "model/u_classe_caduni_psf.h"
#include "model/u_classe_convenios.h"
#include "model/u_classe_dadosmunicipios.h"
#include "model/u_classe_especialidades.h"
#include "model/u_classe_ciapficha.h"
#include "model/u_classe_cidficha.h"
#include "model/u_classe_fichaacomp.h"
#include "model/u_classe_fichaatendimento_customizado.h"
#include "model/u_classe_procedesus.h"
#include "model/u_classe_procedficha.h"
#include "model/u_classe_producao.h"
#include "model/u_classe_exa_fa_hiperdia.h"
#include "model/u_classe_fichaatendimento.h"
#include "model/u_classe_fichaatendimento_hiperdia.h"
#include "model/u_classe_med_fa_hiperdia.h"
#include "model/u_classe_fichaatendimento_motivo_falta.h"
#include "model/u_classe_permissao.h"
#include "model/u_classe_tipoficha.h"
#include "model/u_classe_tu_carater_atendimento.h"
#include "model/u_classe_tu_tipo_atendimento.h"
#include "model/u_classe_unidade_prof_espec.h"
#include "platform/core/datetime.h"
#include "platform/core/errors.h"
#include "platform/text/format.h"
#include "platform/ui/layout.h"
#include "platform/ui/palette.h"
#include "platform/ui/session.h"
#include "frame/u_cores_ficha.h"
#include "reception/sheets/u_pesquisa_fichas.h"
#include "reception/sheets/u_valida_ficha.h"

namespace vel {

TfrmFicha_Atendimento& frmFicha_Atendimento() { return SessionInstance<TfrmFicha_Atendimento>(); }

namespace {

// Preference section shared by CarregaPreferencias and GravaPreferencias; both must use the same
// text, or stored choices would not be found again.
constexpr const char* kSecaoFichaAtendimento = "FICHA_ATENDIMENTO";
// Sole item of the pregnancy and shared-attendance combos while their question does not apply. The
// shared-attendance change handler compares against it, so this text never becomes a "N" in the
// sheet.
constexpr const char* kNaoSeAplica = "NÃO SE APLICA";
// TColor holds red in the low byte: 224 + 228 * 256 + 232 * 65536 = 15262944.
constexpr TColor kLinhaPar = 15262944;  // the alternate rows (224, 228, 232)
// The "Pós" column: a ticked box once the post-consultation was made.
constexpr const char* kImgFeita = "imgs/fichas/checked.svg";
constexpr const char* kImgAberta = "imgs/fichas/unchecked.svg";
constexpr const char* kImgInfo = "imgs/ui/info.svg";

// Bounds are left, top, width and height. The panels of the register tab overlap in this table on
// purpose: pnConvenio and pnProfissional both start at 181, pnSegundo and pnCarater both at 275.
// These are the places for a screen without the health-plan panel and without a second
// professional; UniFormShow and PosicionarPaineis move the panels for the other cases.
constexpr TLayoutRow kLayout[] = {
    {.Name = "frmFicha_Atendimento", .Bounds = {0, 0, 1024, 640}, .Caption = ".: Fichas de Atendimento"},
    {.Name = "pnTopo", .Align = alTop, .Height = 40},
    {.Name = "btnIncluir", .Parent = "pnTopo", .Bounds = {5, 6, 90, 28}},
    {.Name = "btnAlterar", .Parent = "pnTopo", .Bounds = {98, 6, 90, 28}},
    {.Name = "btnExcluir", .Parent = "pnTopo", .Bounds = {191, 6, 90, 28}},
    {.Name = "btnDuplicar", .Parent = "pnTopo", .Bounds = {284, 6, 90, 28}},
    {.Name = "btnFalta", .Parent = "pnTopo", .Bounds = {377, 6, 90, 28}},
    {.Name = "btnImprimir", .Parent = "pnTopo", .Bounds = {470, 6, 100, 28}},
    {.Name = "btnOutros", .Parent = "pnTopo", .Bounds = {573, 6, 100, 28}},
    {.Name = "btnLayout", .Parent = "pnTopo", .Bounds = {676, 6, 90, 28}},
    {.Name = "pnRodape", .Align = alBottom, .Height = 42},
    {.Name = "btnSair", .Parent = "pnRodape", .Bounds = {5, 7, 90, 28}},
    {.Name = "btnSalvar", .Parent = "pnRodape", .Bounds = {98, 7, 90, 28}, .ScreenMask = "Aguarde ..."},
    {.Name = "btnCancelar", .Parent = "pnRodape", .Bounds = {191, 7, 90, 28}},
    {.Name = "pnNavegar", .Parent = "pnRodape", .Bounds = {700, 4, 310, 34}},
    {.Name = "btnPrimeiro", .Parent = "pnNavegar", .Bounds = {0, 3, 40, 28}},
    {.Name = "btnAnterior", .Parent = "pnNavegar", .Bounds = {43, 3, 40, 28}},
    {.Name = "btnProximo", .Parent = "pnNavegar", .Bounds = {86, 3, 40, 28}},
    {.Name = "btnUltimo", .Parent = "pnNavegar", .Bounds = {129, 3, 40, 28}},
    {.Name = "lblRegistro", .Parent = "pnNavegar", .Bounds = {180, 8, 120, 20}, .Caption = "0/0"},
    {.Name = "pgcPrincipal", .Align = alClient},
    {.Name = "tsCadastro", .Parent = "pgcPrincipal", .Caption = "   Cadastro   "},
    {.Name = "tsVisualizar", .Parent = "pgcPrincipal", .Caption = "   Visualizar   "},
    {.Name = "tsParametros", .Parent = "pgcPrincipal", .Caption = "   Parâmetros   "},

    // Register tab.
    {.Name = "pnDetalhes", .Parent = "tsCadastro", .Align = alTop, .Height = 30, .Color = 0x00808000},
    {.Name = "lblDetalhes",
     .Parent = "pnDetalhes",
     .Bounds = {8, 6, 200, 20},
     .Caption = "Detalhes da Ficha",
     .FontBold = true,
     .FontColor = clWhite},
    {.Name = "imgInfo", .Parent = "pnDetalhes", .Bounds = {180, 5, 20, 20}, .Visible = false},
    {.Name = "dbeNFICHA", .Parent = "pnDetalhes", .Bounds = {880, 2, 120, 26}, .Tag = 1},
    {.Name = "dbeNMATRICULA", .Parent = "tsCadastro", .Bounds = {8, 40, 100, 56}},
    {.Name = "btnBusca_Paciente", .Parent = "tsCadastro", .Bounds = {110, 66, 26, 26}, .Hint = "Pesquisar paciente"},
    {.Name = "dbePACIENTE", .Parent = "tsCadastro", .Bounds = {140, 40, 420, 56}},
    {.Name = "dbeDATANASCIMENTO", .Parent = "tsCadastro", .Bounds = {566, 40, 140, 56}},
    {.Name = "btnBusca_DadosPaciente",
     .Parent = "tsCadastro",
     .Bounds = {710, 66, 26, 26},
     .Hint = "Visualiza/Completar Cadastro do Paciente"},
    {.Name = "btnBusca_Acompanhantes", .Parent = "tsCadastro", .Bounds = {742, 66, 120, 26}},
    {.Name = "lblAlerta",
     .Parent = "tsCadastro",
     .Bounds = {8, 98, 990, 20},
     .Visible = false,
     .FontBold = true,
     .FontColor = clRed},
    {.Name = "pnTipo", .Parent = "tsCadastro", .Bounds = {0, 120, 1000, 60}},
    {.Name = "dbeDATA", .Parent = "pnTipo", .Bounds = {8, 0, 140, 56}},
    {.Name = "dbeHORA", .Parent = "pnTipo", .Bounds = {154, 0, 90, 56}},
    {.Name = "dbeCD_TIPOFICHA", .Parent = "pnTipo", .Bounds = {250, 0, 70, 56}},
    {.Name = "btnBusca_Tipo", .Parent = "pnTipo", .Bounds = {322, 26, 26, 26}},
    {.Name = "dblCD_TIPOFICHA", .Parent = "pnTipo", .Bounds = {352, 0, 330, 56}},
    {.Name = "pnConvenio", .Parent = "tsCadastro", .Bounds = {0, 181, 1000, 47}},
    {.Name = "dbeCD_CONVENIO", .Parent = "pnConvenio", .Bounds = {8, 0, 70, 46}},
    {.Name = "btnBusca_Convenio", .Parent = "pnConvenio", .Bounds = {80, 18, 26, 26}},
    {.Name = "dblCD_CONVENIO", .Parent = "pnConvenio", .Bounds = {110, 0, 330, 46}},
    {.Name = "dbeCD_AUTORIZACAO", .Parent = "pnConvenio", .Bounds = {446, 0, 160, 46}},
    {.Name = "pnProfissional", .Parent = "tsCadastro", .Bounds = {0, 181, 1000, 47}},
    {.Name = "dbeCD_MEDICO", .Parent = "pnProfissional", .Bounds = {8, 0, 90, 46}},
    {.Name = "btnBusca_Medico", .Parent = "pnProfissional", .Bounds = {100, 18, 26, 26}},
    {.Name = "dbeMEDICO", .Parent = "pnProfissional", .Bounds = {130, 0, 420, 46}, .Tag = 1},
    {.Name = "pnEspecialidade", .Parent = "tsCadastro", .Bounds = {0, 228, 1000, 47}},
    {.Name = "dbeCD_ESPEC", .Parent = "pnEspecialidade", .Bounds = {8, 0, 70, 46}},
    {.Name = "btnBusca_Espec", .Parent = "pnEspecialidade", .Bounds = {80, 18, 26, 26}},
    {.Name = "dblCD_ESPEC", .Parent = "pnEspecialidade", .Bounds = {110, 0, 330, 46}},
    {.Name = "dbcFLG_COMPARTILHADO", .Parent = "pnEspecialidade", .Bounds = {446, 0, 160, 46}},
    {.Name = "pnSegundo", .Parent = "tsCadastro", .Bounds = {0, 275, 1000, 47}, .Visible = false},
    {.Name = "dbeCD_MEDICO_COMP", .Parent = "pnSegundo", .Bounds = {8, 0, 90, 46}},
    {.Name = "btnBusca_Medico_Comp", .Parent = "pnSegundo", .Bounds = {100, 18, 26, 26}},
    {.Name = "dbeMEDICO_COMP", .Parent = "pnSegundo", .Bounds = {130, 0, 420, 46}, .Tag = 1},
    {.Name = "pnCarater", .Parent = "tsCadastro", .Bounds = {0, 275, 1000, 47}},
    {.Name = "dbeCD_CARATER_ATEND", .Parent = "pnCarater", .Bounds = {8, 0, 70, 46}},
    {.Name = "btnBusca_Carater", .Parent = "pnCarater", .Bounds = {80, 18, 26, 26}},
    {.Name = "dblCD_CARATER_ATEND", .Parent = "pnCarater", .Bounds = {110, 0, 330, 46}},
    {.Name = "dbcFLG_GESTANTE", .Parent = "pnCarater", .Bounds = {446, 0, 160, 46}},
    {.Name = "pnTipoAtend", .Parent = "tsCadastro", .Bounds = {0, 322, 1000, 47}},
    {.Name = "dbeCD_TIPO_ATEND", .Parent = "pnTipoAtend", .Bounds = {8, 0, 70, 46}},
    {.Name = "btnBusca_Atend", .Parent = "pnTipoAtend", .Bounds = {80, 18, 26, 26}},
    {.Name = "dblCD_TIPO_ATEND", .Parent = "pnTipoAtend", .Bounds = {110, 0, 330, 46}},

    // List tab.
    {.Name = "pnFiltros", .Parent = "tsVisualizar", .Align = alTop, .Height = 120},
    {.Name = "edNFicha", .Parent = "pnFiltros", .Bounds = {8, 2, 90, 56}, .Tag = 3},
    {.Name = "edData1", .Parent = "pnFiltros", .Bounds = {104, 2, 100, 56}, .Tag = 3},
    {.Name = "edData2", .Parent = "pnFiltros", .Bounds = {208, 2, 100, 56}, .Tag = 3},
    {.Name = "edHora1", .Parent = "pnFiltros", .Bounds = {314, 2, 70, 56}, .Tag = 3},
    {.Name = "edHora2", .Parent = "pnFiltros", .Bounds = {388, 2, 70, 56}, .Tag = 3},
    {.Name = "edPaciente", .Parent = "pnFiltros", .Bounds = {464, 2, 90, 56}, .Tag = 3},
    {.Name = "btnPesquisa_Paciente", .Parent = "pnFiltros", .Bounds = {556, 28, 26, 26}, .Tag = 88},
    {.Name = "edProfissional", .Parent = "pnFiltros", .Bounds = {588, 2, 90, 56}, .Tag = 3},
    {.Name = "btnPesquisa_Medico", .Parent = "pnFiltros", .Bounds = {680, 28, 26, 26}, .Tag = 88},
    {.Name = "cbSituacao", .Parent = "pnFiltros", .Bounds = {712, 2, 170, 56}, .Tag = 3},
    {.Name = "edEspec", .Parent = "pnFiltros", .Bounds = {8, 60, 70, 56}, .Tag = 3},
    {.Name = "btnPesquisa_Especialidade", .Parent = "pnFiltros", .Bounds = {80, 86, 26, 26}, .Tag = 88},
    {.Name = "edTipo", .Parent = "pnFiltros", .Bounds = {112, 60, 70, 56}, .Tag = 3},
    {.Name = "btnPesquisa_Tipo", .Parent = "pnFiltros", .Bounds = {184, 86, 26, 26}, .Tag = 88},
    {.Name = "edConvenio", .Parent = "pnFiltros", .Bounds = {216, 60, 70, 56}, .Tag = 3},
    {.Name = "btnPesquisa_Convenio", .Parent = "pnFiltros", .Bounds = {288, 86, 26, 26}, .Tag = 88},
    {.Name = "edCarater", .Parent = "pnFiltros", .Bounds = {320, 60, 70, 56}, .Tag = 3},
    {.Name = "btnPesquisa_Carater", .Parent = "pnFiltros", .Bounds = {392, 86, 26, 26}, .Tag = 88},
    {.Name = "btnPesquisa", .Parent = "pnFiltros", .Bounds = {900, 86, 100, 28}, .ScreenMask = "Pesquisando..."},
    {.Name = "dbgLista", .Parent = "tsVisualizar", .Align = alClient},

    // Parameters tab.
    {.Name = "lblParametros",
     .Parent = "tsParametros",
     .Bounds = {8, 6, 600, 22},
     .Caption = "Parâmetros de Configuração e Comportamento do Sistema",
     .FontBold = true},
    {.Name = "gbPaciente", .Parent = "tsParametros", .Bounds = {8, 34, 480, 150}},
    {.Name = "lblgbPaciente",
     .Parent = "gbPaciente",
     .Bounds = {6, 2, 300, 20},
     .Caption = " Após informar o Paciente ",
     .FontBold = true},
    {.Name = "cbMostrar_Ultima",
     .Parent = "gbPaciente",
     .Bounds = {10, 24, 300, 24},
     .Caption = "Verificar Último Atendimento",
     .Tag = 55},
    {.Name = "cbAtualizar_Cadastro",
     .Parent = "gbPaciente",
     .Bounds = {10, 52, 170, 24},
     .Caption = "Abrir Cadastro quando",
     .Tag = 55},
    {.Name = "edDias", .Parent = "gbPaciente", .Bounds = {182, 46, 60, 30}, .Tag = 55},
    {.Name = "lblDias", .Parent = "gbPaciente", .Bounds = {246, 54, 200, 20}},
    {.Name = "cbMostrar_Historico",
     .Parent = "gbPaciente",
     .Bounds = {10, 84, 300, 24},
     .Caption = "Mostrar Histórico",
     .Tag = 55},
    {.Name = "cbMostrar_Faltas",
     .Parent = "gbPaciente",
     .Bounds = {10, 112, 300, 24},
     .Caption = "Mostrar Faltas",
     .Tag = 55},
    {.Name = "gbSalvar", .Parent = "tsParametros", .Bounds = {500, 34, 480, 200}},
    {.Name = "lblgbSalvar",
     .Parent = "gbSalvar",
     .Bounds = {6, 2, 300, 20},
     .Caption = " Após Salvar a FA ",
     .FontBold = true},
    {.Name = "cbLancar_Triagem", .Parent = "gbSalvar", .Bounds = {10, 24, 300, 24}, .Caption = "Lançar Triagem", .Tag = 55},
    {.Name = "cbLancar_ESUS", .Parent = "gbSalvar", .Bounds = {10, 52, 300, 24}, .Caption = "Lançar ESUS", .Tag = 55},
    {.Name = "cbLancar_Pos", .Parent = "gbSalvar", .Bounds = {10, 80, 300, 24}, .Caption = "Lançar Pós Consulta", .Tag = 55},
    {.Name = "cbImprimir_Direto",
     .Parent = "gbSalvar",
     .Bounds = {10, 108, 300, 24},
     .Caption = "Imprimir Direto para Impressora",
     .Tag = 55},
    {.Name = "cbImprimir", .Parent = "gbSalvar", .Bounds = {10, 136, 250, 56}, .Tag = 55},
    {.Name = "gbIncluir", .Parent = "tsParametros", .Bounds = {8, 190, 480, 60}},
    {.Name = "lblgbIncluir", .Parent = "gbIncluir", .Bounds = {6, 2, 300, 20}, .Caption = " Ao Incluir ", .FontBold = true},
    {.Name = "cbRepetir_Ultimo",
     .Parent = "gbIncluir",
     .Bounds = {10, 24, 300, 24},
     .Caption = "Repetir Último Lançamento",
     .Tag = 55},
    {.Name = "gbPesquisar", .Parent = "tsParametros", .Bounds = {8, 256, 480, 90}},
    {.Name = "lblgbPesquisar",
     .Parent = "gbPesquisar",
     .Bounds = {6, 2, 300, 20},
     .Caption = " Ao Pesquisar ",
     .FontBold = true},
    {.Name = "cbOrdem", .Parent = "gbPesquisar", .Bounds = {10, 24, 250, 56}, .Tag = 55},
    {.Name = "btnSalvar_Parametros", .Parent = "tsParametros", .Bounds = {500, 250, 100, 30}, .Tag = 55},
};

// Field names must match columns of the search query. POSCONSULTA is drawn as an image by
// dbgListaDrawColumnCell, which also reads COR_GRID and CD_MOTIVO_FALTA from the same rows
// although neither has a column here.
constexpr TColumnRow kColunas[] = {
    {.Field = "POSCONSULTA", .Title = "Pós", .Width = 40},
    {.Field = "NFICHA", .Title = "Ficha", .Width = 60, .TitleAlignment = taRightJustify, .Alignment = taRightJustify},
    {.Field = "DATA", .Title = "Data", .Width = 95},
    {.Field = "HORA", .Title = "Hora", .Width = 80},
    {.Field = "NOME", .Title = "Paciente", .Width = 250},
    {.Field = "NMATRICULA",
     .Title = "Matrícula",
     .Width = 75,
     .TitleAlignment = taRightJustify,
     .Alignment = taRightJustify},
    {.Field = "PRONTUARIO_FISICO", .Title = "Pront. Físico", .Width = 90},
    {.Field = "MEDICO", .Title = "Profissional", .Width = 200},
    {.Field = "AREA", .Title = "Área", .Width = 50},
    {.Field = "MICROAREA", .Title = "M.A.", .Width = 40},
    {.Field = "FAMILIA", .Title = "Fam.", .Width = 50},
    {.Field = "USOMUN", .Title = "Uso Municipal", .Width = 90},
    {.Field = "DATANASCIMENTO", .Title = "Data Nascimento", .Width = 100},
    {.Field = "DE_MOTIVO_FALTA", .Title = "Motivo da Falta", .Width = 200},
    {.Field = "CONVENIO", .Title = "Convênio", .Width = 120},
    {.Field = "CD_ESPEC", .Title = "Espec.", .Width = 50},
    {.Field = "CD_TIPOFICHA", .Title = "Tipo", .Width = 45},
    {.Field = "USUARIO", .Title = "Usuário ", .Width = 150},
};

// A query of the generic dataset copied into a dataset of the screen or the lists module.
void CopiaFichaAtendimento(TClientDataSet& destino, const std::string& sql,
                           std::initializer_list<std::pair<const char*, Variant>> params = {}) {
  // cdsGet_Data is a shared work dataset, so it is closed on both ways out. The destination is
  // closed before the query runs, so rows of an earlier query are not mistaken for the new answer
  // when this one fails.
  TUniClientDataSet& g = dm().cdsGet_Data;
  destino.Close();
  g.Close();
  g.SetCommandText(sql);
  // The command text goes in first because the parameters are then looked up by the names used in
  // it.
  for (auto& [n, v] : params) g.Params.ParamByName(n).SetValue(v);
  try {
    g.OpenSetDataTo(destino);
  } catch (...) {
    g.Close();
    throw;
  }
  g.Close();
}

// Opens a dataset with its own command instead of copying rows into it. The sheet, the patient and
// most dependents, whose changes SalvarFicha sends back, are opened this way; lookup lists and
// one-off answers use CopiaFichaAtendimento.
void AbreFichaAtendimento(TClientDataSet& cds, const std::string& sql,
                          std::initializer_list<std::pair<const char*, Variant>> params = {}) {
  cds.Close();
  cds.SetCommandText(sql);
  for (auto& [n, v] : params) cds.Params.ParamByName(n).SetValue(v);
  cds.Open();
}

// Blank or non-numeric text gives nullopt rather than 0, so DadosFicha can tell a specialty
// without an age limit from one whose limit is 0. Surrounding blanks are ignored: " 12 " gives 12.
std::optional<int> Inteiro(const std::string& texto) {
  int64_t v = 0;
  if (!TryStrToInt64(Trim(texto), v)) return std::nullopt;
  return static_cast<int>(v);
}

// The row of the list whose key field holds the value (the list positioned on it).
bool Posiciona(TClientDataSet& lista, const char* campo, const std::string& valor) {
  // A blank value or a list without rows returns false before any search. On true the list stands
  // on the found row, and callers read their other columns from it right away, as DadosFicha does
  // for the specialty's age limits.
  if (!TemRegistros(lista) || valor.empty()) return false;
  return lista.Locate(campo, Variant(valor));
}

}  // namespace

// Binds the controls to the session's datasets and connects the events. No query runs here; lists,
// preferences and permissions are read by UniFormShow, when the user and the caller's Tag matter.
TfrmFicha_Atendimento::TfrmFicha_Atendimento(TComponent* owner) : TForm(owner, "frmFicha_Atendimento") {
  ApplyLayout(*this, kLayout);
  TdmVel& v = dmVel();
  TdmLista& l = dmLista();
  dsLista.SetDataSet(&cdsLista);
  dsLista.AutoEdit = false;
  dsFicAte.SetDataSet(&v.cdsFicAte);
  // Typing in a bound box must not put the sheet in edit by itself. The ways into editing are the
  // handlers of this form, which first check permission, conclusion and the closed period.
  dsFicAte.AutoEdit = false;
  dsPac.SetDataSet(&dm().cdsPaciente);
  dsPac.AutoEdit = false;

  // An empty label means none is set. A single blank sets a blank label, which the two
  // professional names trade for their real ones further down.
  struct Campo {
    TDBEdit* e;
    TDataSource* ds;
    const char* campo;
    const char* rotulo;
  };
  // The name box is bound to the patient row and not to the sheet. A change to it is therefore a
  // change to cdsPaciente, which is one reason SalvarFicha sends that dataset together with the
  // sheet.
  for (auto [e, ds, campo, rotulo] : {
           Campo{&dbeNFICHA, &dsFicAte, "NFICHA", ""},
           {&dbeNMATRICULA, &dsFicAte, "NMATRICULA", "Paciente"},
           {&dbePACIENTE, &dsPac, "NOME", "Nome"},
           {&dbeHORA, &dsFicAte, "HORA", "Hora"},
           {&dbeCD_TIPOFICHA, &dsFicAte, "CD_TIPOFICHA", "Código"},
           {&dbeCD_CONVENIO, &dsFicAte, "CD_CONVENIO", "Código"},
           {&dbeCD_AUTORIZACAO, &dsFicAte, "CD_AUTORIZACAO", "Autorização"},
           {&dbeCD_MEDICO, &dsFicAte, "CD_MEDICO", "Código"},
           {&dbeMEDICO, &dsFicAte, "MEDICO", " "},
           {&dbeCD_ESPEC, &dsFicAte, "CD_ESPEC", "Código"},
           {&dbeCD_MEDICO_COMP, &dsFicAte, "CD_MEDICO_COMP", "Código"},
           {&dbeMEDICO_COMP, &dsFicAte, "MEDICO_COMP", " "},
           {&dbeCD_CARATER_ATEND, &dsFicAte, "CD_CARATER_ATEND", "Código"},
           {&dbeCD_TIPO_ATEND, &dsFicAte, "CD_TIPO_ATEND", "Código"},
       }) {
    e->SetDataSource(ds);
    e->SetDataField(campo);
    if (*rotulo) e->SetFieldLabel(rotulo);
  }
  dbeNFICHA.SetTabStop(false);
  dbeMEDICO.SetTabStop(false);
  dbeMEDICO_COMP.SetTabStop(false);
  dbePACIENTE.SetCharCase(TEditCharCase::ecUpperCase);
  dbeDATANASCIMENTO.SetDataSource(&dsPac);
  dbeDATANASCIMENTO.SetDataField("DATANASCIMENTO");
  dbeDATANASCIMENTO.SetFieldLabel("Nascimento");
  dbeDATA.SetDataSource(&dsFicAte);
  dbeDATA.SetDataField("DATA");
  dbeDATA.SetFieldLabel("Data do Atendimento");
  struct Lookup {
    TDBLookupComboBox* c;
    const char* campo;
    TDataSource* lista;
    const char* chave;
    const char* nome;
  };
  dblCD_TIPOFICHA.SetFieldLabel("Tipo de Ficha");
  dblCD_CONVENIO.SetFieldLabel("Convênio");
  dblCD_ESPEC.SetFieldLabel("Especialidade");
  dblCD_CARATER_ATEND.SetFieldLabel("Caráter de Atendimento ");
  dblCD_TIPO_ATEND.SetFieldLabel("Tipo de Atendimento");
  dbeMEDICO.SetFieldLabel("Profissional");
  dbeMEDICO_COMP.SetFieldLabel("Segundo Profissional (quanto atendimento Compartilhado)");
  // Each combo is bound to the same sheet field as the code box beside it, so typing a code or
  // choosing a name ends in one value. KeyField supplies the stored code and ListField the text
  // shown.
  for (auto [c, campo, lista, chave, nome] : {
           Lookup{&dblCD_TIPOFICHA, "CD_TIPOFICHA", &l.dsLisTip, "CD_TIPOFICHA", "TIPOFICHA"},
           {&dblCD_CONVENIO, "CD_CONVENIO", &l.dsLisConv, "CD_CONVENIO", "NOME"},
           {&dblCD_ESPEC, "CD_ESPEC", &l.dsLisEsp, "CD_ESPEC", "ESPECIFICACAO"},
           {&dblCD_CARATER_ATEND, "CD_CARATER_ATEND", &l.dsLisCar, "CD_CARATER_ATEND", "DE_CARATER_ATEND"},
           {&dblCD_TIPO_ATEND, "CD_TIPO_ATEND", &l.dsLisAte, "CD_TIPO_ATEND", "DE_TIPO_ATEND"},
       }) {
    c->SetDataSource(&dsFicAte);
    c->SetDataField(campo);
    c->SetListSource(lista);
    c->KeyField = chave;
    c->ListField = nome;
    c->SetStyle(csDropDownList);
  }
  dbcFLG_GESTANTE.SetFieldLabel("Está Gestante?");
  dbcFLG_GESTANTE.SetStyle(csDropDownList);
  dbcFLG_COMPARTILHADO.SetFieldLabel("Compartilhado?");
  dbcFLG_COMPARTILHADO.SetStyle(csDropDownList);
  imgInfo.SetUrl(kImgInfo);
  for (TButton* b : {&btnBusca_Paciente, &btnBusca_DadosPaciente, &btnBusca_Tipo, &btnBusca_Convenio, &btnBusca_Medico,
                     &btnBusca_Espec, &btnBusca_Medico_Comp, &btnBusca_Carater, &btnBusca_Atend})
    b->SetCaption("...");

  // Filters.
  edNFicha.SetFieldLabel("Ficha");
  edData1.SetFieldLabel("Período (De");
  edData1.SetEditMask("99/99/9999");
  edData2.SetFieldLabel("/ Até)");
  edData2.SetEditMask("99/99/9999");
  edHora1.SetFieldLabel("Abertura");
  edHora1.SetEditMask("99:99");
  edHora2.SetFieldLabel(" ");
  edHora2.SetEditMask("99:99");
  edPaciente.SetFieldLabel("Paciente");
  edProfissional.SetFieldLabel("Profissional");
  edEspec.SetFieldLabel("Espec.");
  edTipo.SetFieldLabel("Tipo");
  edConvenio.SetFieldLabel("Convênio");
  edCarater.SetFieldLabel("Caráter");
  cbSituacao.SetFieldLabel("Situação da Ficha");
  cbSituacao.SetStyle(csDropDownList);
  // The position of the item is what the search receives in Situacao, 0 being all sheets. Changing
  // the order here changes the meaning of the filter.
  cbSituacao.SetItems({"Todas", "Somente Abertas", "Somente Concluídas", "Somente Faltas"});
  cbSituacao.SetItemIndex(0);
  for (TButton* b : {&btnPesquisa_Paciente, &btnPesquisa_Medico, &btnPesquisa_Especialidade, &btnPesquisa_Tipo,
                     &btnPesquisa_Convenio, &btnPesquisa_Carater})
    b->SetCaption("...");
  edNFicha.OnExit = [this](TComponent&) { edNFichaExit(); };
  edData1.OnExit = [this](TComponent&) { edData1Exit(); };
  btnPesquisa.OnClick = [this](TComponent&) { btnPesquisaClick(); };
  btnPesquisa_Paciente.OnClick = [this](TComponent&) { btnPesquisa_PacienteClick(); };
  btnPesquisa_Medico.OnClick = [this](TComponent&) { btnPesquisa_MedicoClick(); };
  btnPesquisa_Especialidade.OnClick = [this](TComponent&) {
    PesquisaCodigo(edEspec, "Especialidade", "ESPECIALIDADES", "CD_ESPEC", "ESPECIFICACAO");
  };
  btnPesquisa_Tipo.OnClick = [this](TComponent&) {
    PesquisaCodigo(edTipo, "Tipo", "TIPOFICHA", "CD_TIPOFICHA", "TIPOFICHA");
  };
  btnPesquisa_Convenio.OnClick = [this](TComponent&) {
    PesquisaCodigo(edConvenio, "Convênios", "CONVENIOS", "CD_CONVENIO", "NOME");
  };
  btnPesquisa_Carater.OnClick = [this](TComponent&) {
    PesquisaCodigo(edCarater, "Caráter de Atendimento", "TU_CARATER_ATENDIMENTO", "CD_CARATER_ATEND", "DE_CARATER_ATEND");
  };

  dbgLista.SetDataSource(&dsLista);
  dbgLista.SetReadOnly(true);
  dbgLista.SetLoadMask("Carregando dados ...");
  dbgLista.SetOptions(dgTitles | dgRowSelect | dgTitleClick | dgColumnResize | dgRowLines);
  AddColumns(dbgLista, kColunas);
  dbgLista.OnDrawColumnCell = [this](TDBGrid&, int Row, TColumn& Column, TCellAttribs& Attribs) {
    dbgListaDrawColumnCell(Row, Column, Attribs);
  };
  dbgLista.OnTitleClick = Handler(this, &TfrmFicha_Atendimento::dbgListaTitleClick);
  // The row's sheet was already loaded when the list scrolled to it, so a double click has no more
  // to do than switch the tab.
  dbgLista.OnDblClick = [this](TComponent&) {
    if (TemRegistros(cdsLista)) pgcPrincipal.SetActivePage(&tsCadastro);
  };
  cdsLista.AfterScroll = [this](TDataSet&) { cdsListaAfterScroll(); };

  // Parameters.
  lblDias.SetCaption("dias");
  // The longer caption replaces the one from the layout and needs 330 of width. Starting at 10 it
  // ends at 340, so the days box moves to 342 and, being 60 wide, leaves room for its unit at 406.
  cbAtualizar_Cadastro.SetCaption("Abrir Cadastro quando Atualizado a mais de ");
  cbAtualizar_Cadastro.SetWidth(330);
  edDias.SetLeft(342);
  lblDias.SetLeft(406);
  cbImprimir.SetStyle(csDropDownList);
  // The positions are stored as a preference and tested by number: 0 prints straight after saving,
  // 1 prints nothing, 2 opens the print dialog.
  cbImprimir.SetItems({"Sempre Imprimir FA", "Nunca Imprimir FA", "Permitir Imprimir FA"});
  cbOrdem.SetFieldLabel("Ordem das Fichas Listadas");
  cbOrdem.SetStyle(csDropDownList);
  // Stored and passed to the search by position, 0 to 5. An added item also needs the upper bound
  // in CarregaPreferencias raised, or it falls back to 0 on the next opening.
  cbOrdem.SetItems({"Ficha Decrescente", "Ficha Crescente", "Horário Decrescente", "Horário Crescente", "Nome do Paciente",
                    "Classificação de Risco"});
  btnSalvar_Parametros.OnClick = [this](TComponent&) { btnSalvar_ParametrosClick(); };

  // The creation road.
  dbeCD_TIPOFICHA.OnExit = [this](TComponent&) { dbeCD_TIPOFICHAExit(); };
  // The sheet's kind decides whether the shared-attendance question exists, so choosing it by name
  // has to re-evaluate the question as leaving the code box does. Outside an edit CarregaFicha
  // takes care of it.
  dblCD_TIPOFICHA.OnChange = [this](TComponent&) {
    if (Editando()) AjustaCompartilhado();
  };
  dbeNMATRICULA.OnExit = [this](TComponent&) { dbeNMATRICULAExit(); };
  dbeDATANASCIMENTO.OnExit = [this](TComponent&) { dbeDATANASCIMENTOExit(); };
  dbeCD_MEDICO.OnExit = [this](TComponent&) { dbeCD_MEDICOExit(); };
  dbeCD_ESPEC.OnExit = [this](TComponent&) { dbeCD_ESPECExit(); };
  dbeCD_CARATER_ATEND.OnExit = [this](TComponent&) {
    dbeCodigoListaExit(dbeCD_CARATER_ATEND, dmLista().cdsLisCar, "CD_CARATER_ATEND",
                       "Código inválido para caráter de atendimento!");
  };
  dbeCD_TIPO_ATEND.OnExit = [this](TComponent&) {
    dbeCodigoListaExit(dbeCD_TIPO_ATEND, dmLista().cdsLisAte, "CD_TIPO_ATEND", "Código inválido para tipo de atendimento!");
  };
  // Text other than the two answers writes nothing, so the blank or not-applicable state that
  // AjustaGestante puts in the combo is not turned into an answer.
  dbcFLG_GESTANTE.OnChange = [this](TComponent&) {
    TClientDataSet& f = dmVel().cdsFicAte;
    if (!EmEdicao(f)) return;
    const std::string t = dbcFLG_GESTANTE.Text();
    if (t == "Sim") f.FieldByName("FLG_GESTANTE").SetAsString("S");
    else if (t == "Não") f.FieldByName("FLG_GESTANTE").SetAsString("N");
  };
  dbcFLG_COMPARTILHADO.OnChange = [this](TComponent&) {
    TClientDataSet& f = dmVel().cdsFicAte;
    // In the not-applicable state AjustaCompartilhado has already hidden the second professional
    // and placed the panels.
    if (!EmEdicao(f) || dbcFLG_COMPARTILHADO.Text() == kNaoSeAplica) return;
    const bool sim = dbcFLG_COMPARTILHADO.Text() == "Sim";
    f.FieldByName("FLG_COMPARTILHADO").SetAsString(sim ? "S" : "N");
    // Answering no also empties the second professional; its panel is about to be hidden, and a
    // code left there would be saved unseen.
    if (!sim) {
      f.FieldByName("CD_MEDICO_COMP").Clear();
    }
    pnSegundo.SetVisible(sim);
    PosicionarPaineis();
  };
  dbcFLG_COMPARTILHADO.OnExit = [this](TComponent&) {
    // Leaving the combo because another page was opened must not pull the focus back to a control
    // of the register page.
    if (pgcPrincipal.ActivePage() != &tsCadastro) return;
    if (pnSegundo.Visible()) dbeCD_MEDICO_COMP.SetFocus();
    else dbeCD_CARATER_ATEND.SetFocus();
  };
  btnBusca_Paciente.OnClick = [this](TComponent&) { btnBusca_PacienteClick(); };
  btnBusca_Medico.OnClick = [this](TComponent&) { btnBusca_MedicoClick("CD_MEDICO"); };
  btnBusca_Medico_Comp.OnClick = [this](TComponent&) { btnBusca_MedicoClick("CD_MEDICO_COMP"); };
  // The search writes the field by code, so the exit handler is called by hand to give a chosen
  // kind the same follow-up as a typed one.
  btnBusca_Tipo.OnClick = [this](TComponent&) {
    BuscaCodigo(dbeCD_TIPOFICHA, "Tipo de Ficha", "TIPOFICHA", "CD_TIPOFICHA", "TIPOFICHA", "frmTipo_Ficha");
    dbeCD_TIPOFICHAExit();
  };
  btnBusca_Espec.OnClick = [this](TComponent&) {
    BuscaCodigo(dbeCD_ESPEC, "Especialidades", "ESPECIALIDADES", "CD_ESPEC", "ESPECIFICACAO", "frmEspecialidades");
  };
  btnBusca_Atend.OnClick = [this](TComponent&) {
    BuscaCodigo(dbeCD_TIPO_ATEND, "Tipo de Atendimento", "TU_TIPO_ATENDIMENTO", "CD_TIPO_ATEND", "DE_TIPO_ATEND",
                "frmTipos_Atendimento");
  };
  btnBusca_Carater.OnClick = [this](TComponent&) {
    BuscaCodigo(dbeCD_CARATER_ATEND, "Caráter de Atendimento", "TU_CARATER_ATENDIMENTO", "CD_CARATER_ATEND",
                "DE_CARATER_ATEND", "");
  };
  btnBusca_Convenio.OnClick = [this](TComponent&) {
    BuscaCodigo(dbeCD_CONVENIO, "Convênios", "CONVENIOS", "CD_CONVENIO", "NOME", "");
  };
  btnBusca_DadosPaciente.OnClick = [this](TComponent&) { btnBusca_DadosPacienteClick(); };
  btnBusca_Acompanhantes.OnClick = [this](TComponent&) { btnBusca_AcompanhantesClick(); };

  btnIncluir.OnClick = [this](TComponent&) { btnIncluirClick(); };
  btnAlterar.OnClick = [this](TComponent&) { btnAlterarClick(); };
  btnExcluir.OnClick = [this](TComponent&) { btnExcluirClick(); };
  btnDuplicar.OnClick = [this](TComponent&) { btnDuplicarClick(); };
  btnFalta.OnClick = [this](TComponent&) { btnFaltaClick(); };
  btnSalvar.OnClick = [this](TComponent&) { btnSalvarClick(); };
  btnCancelar.OnClick = [this](TComponent&) { btnCancelarClick(); };
  btnSair.OnClick = [this](TComponent&) { Close(); };
  LigaNavegacao(btnPrimeiro, btnAnterior, btnProximo, btnUltimo, [this](int Para) { Navega(Para); });

  OnShow = Handler(this, &TfrmFicha_Atendimento::UniFormShow);
  // UniFormClose must run before the form is released, since it still reads the preference
  // controls.
  OnClose = [this](TForm&, TCloseAction& a) {
    UniFormClose();
    a = caFree;
  };
}

// Tells whether a sheet is being typed. cdsListaAfterScroll depends on it to leave that sheet
// alone, and the exit handlers of the code boxes use it to do nothing while a sheet is merely
// shown.
bool TfrmFicha_Atendimento::Editando() const { return EmEdicao(dmVel().cdsFicAte); }

// An unreadable user code becomes -1 and not 0, because 0 is the master user, for whom UniFormShow
// skips the permission queries. "12" gives 12, blank text gives -1.
int TfrmFicha_Atendimento::UsuarioCodigo() const {
  int64_t c = 0;
  return TryStrToInt64(Trim(uMM().US_CODIGO), c) ? static_cast<int>(c) : -1;
}

// The order matters. Preferences are loaded before the municipal switches because a switch may
// override the printing choice just loaded. The Tag branch comes last: it can already create or
// open a sheet and needs the permissions, lists, switches and panel positions in place.
void TfrmFicha_Atendimento::UniFormShow() {
  Tdm& d = dm();
  TdmLista& l = dmLista();
  ConfiguraFormulario(*this, "Ate_Ficha_Atendimento");
  pnNavegar.SetVisible(false);
  pgcPrincipal.SetActivePage(&tsVisualizar);
  tsParametros.SetTabVisible(false);
  // The master user "0" (from the session's validated user) skips the restrictions.
  const int usuario = UsuarioCodigo();
  bool receita = true;
  if (usuario != 0) {
    // The option is a block, so the logic is inverted: a row found for this user takes the
    // prescription away, and an empty answer allows it.
    CopiaFichaAtendimento(d.cdsRetorno, TPermissao.Get_SQL(7),
                          {{"OPCAO", Variant("VEL_BLOQUEAR_RECEITA")}, {"CODIGO", Variant(usuario)}});
    receita = d.cdsRetorno.IsEmpty();
    d.cdsRetorno.Close();
    // Without the right to change patient records, the name, the birth date and the register
    // button get Tag 1, the tag other locked inputs of this screen carry.
    const bool nome = d.VerificaPermissaoBotao("Cad_Pacientes", usuario, "ALT");
    for (TControl* c : {static_cast<TControl*>(&dbePACIENTE), static_cast<TControl*>(&dbeDATANASCIMENTO),
                        static_cast<TControl*>(&btnBusca_DadosPaciente)})
      c->Tag = nome ? 0 : 1;
  }
  const bool pos = usuario == 0 || d.VerificaPermissaoBotao("Ate_Pos_Consulta", usuario, "VIS");
  const bool guia = usuario == 0 || d.VerificaPermissaoBotao("Ate_Guia_Encaminhamento", usuario, "VIS");
  MontaMenus(receita, pos, guia);
  CarregaPreferencias();
  CarregaListas();
  // The municipal switches.
  CopiaFichaAtendimento(d.cdsRetorno, TDadosMunicipios.Get_SQL(1));
  // cdsRetorno is a shared answer dataset that later queries overwrite, so the switches are copied
  // into members before it is closed.
  ObrigaTA = TextoCampo(d.cdsRetorno, "FLG_OBRIGA_TIPOATEND_FA") == "S";
  ObrigaGestante = TextoCampo(d.cdsRetorno, "FLG_BLOQUEAR_GESTANTE") == "S";
  Bloqueia_Hora_FA = TextoCampo(d.cdsRetorno, "FLG_BLOQUEAR_HORA_FA") == "S";
  const std::string faImp = TextoCampo(d.cdsRetorno, "FA_IMP");
  // Just the value "2" turns printing off; any other leaves it on.
  ImprimeFA = faImp != "2";
  // A missing column and a null value both count as having no internal unit, which later hides the
  // health-plan panel.
  const bool internaNula =
      d.cdsRetorno.FindField("CD_UNIDADE_INTERNA") == nullptr || d.cdsRetorno.FieldByName("CD_UNIDADE_INTERNA").IsNull();
  d.cdsRetorno.Close();
  if (!ImprimeFA) {
    // Position 1 is "Nunca Imprimir FA". Tag 66 keeps the combo disabled, and GravaPreferencias
    // skips it while ImprimeFA is false, so this forced choice does not replace the user's stored
    // one.
    cbImprimir.SetItemIndex(1);
    cbImprimir.Tag = 66;
  }
  // With the time locked the user cannot type the date or the hour; btnSalvarClick fills both from
  // the database clock when the new sheet is saved.
  for (TControl* c : {static_cast<TControl*>(&dbeDATA), static_cast<TControl*>(&dbeHORA)}) c->Tag = Bloqueia_Hora_FA ? 1 : 0;
  // The plan panel only where the unit attends health plans and the municipality has an internal unit.
  const bool convenio = !internaNula && TextoCampo(d.cdsUA, "FLG_ATENDE_CONVENIO") == "S";
  pnConvenio.SetVisible(convenio);
  // The plan panel is 47 high, and hiding it moves everything below up by that amount. With the
  // panel the professional is at 228 and the specialty at 275; without it they are at 181 and 228,
  // the places in the layout table.
  Recuo = convenio ? 0 : -47;
  pnProfissional.SetTop(Recuo + 228);
  pnEspecialidade.SetTop(Recuo + 275);
  PosicionarPaineis();
  ModoConsulta(*this);
  const std::string hoje = FormatDateTime("dd/mm/yyyy", Date());
  carregando_ = true;
  edData1.SetText(hoje);
  edData2.SetText(hoje);
  carregando_ = false;
  // A professional user sees his own sheets, the filter locked.
  const std::string medico = Trim(uMM().Us_Usuario_medico);
  edProfissional.SetText(medico);
  // Tag 1 on the filter also tells edNFichaExit not to clear it, so a professional user who
  // searches by sheet number still searches among his own sheets.
  edProfissional.Tag = medico.empty() ? 3 : 1;
  btnPesquisa_Medico.Tag = medico.empty() ? 88 : 66;
  // The tags of the professional filter changed after the first call, so the mode is applied a
  // second time to take them into account.
  ModoConsulta(*this);
  edNFicha.SetFocus();
  (void)l;
  // Searches with the filters as they stand and opens the first result for change. The search
  // itself loads the sheet through cdsListaAfterScroll, and btnAlterarClick works on that loaded
  // sheet.
  if (Tag == 9) {
    if (btnPesquisaClick() && TemRegistros(cdsLista)) btnAlterarClick();
  } else if (Tag > 0) {
    // Any other positive Tag means a caller wants one new sheet: the list stays hidden, and
    // AposSalvar closes the screen after the save instead of returning to the list.
    tsVisualizar.SetTabVisible(false);
    btnIncluirClick();
  } else if (!medico.empty()) {
    btnPesquisaClick();
  }
}

void TfrmFicha_Atendimento::MontaMenus(bool Receita, bool Pos, bool Guia) {
  // Both menus are emptied first, so that building them again does not add the items twice.
  btnImprimir.Items().clear();
  btnImprimir.AddItem("Ficha de Atendimento", [this](TComponent&) { mnFicha_AtendimentoClick(); });
  btnImprimir.AddItem("Etiqueta do Atendimento", [this](TComponent&) { EtiquetadoAtendimento1Click(); });
  btnImprimir.AddItem("Planilha do Atendimento", [this](TComponent&) { mnPlanilhaClick(); });
  btnImprimir.AddItem("Etiqueta do Paciente",
                      [this](TComponent&) { mnPacienteClick("frmRel_Paciente_Etiqueta", "Etiqueta do Paciente"); });
  btnImprimir.AddItem("Ficha Cadastral do Paciente", [this](TComponent&) {
    mnPacienteClick("frmRel_Paciente_Ficha_Cadastral", "Ficha Cadastral do Paciente");
  });
  btnOutros.Items().clear();
  if (Pos) btnOutros.AddItem("Pós Consulta", [this](TComponent&) { mnPosConsultaClick(); });
  if (Receita) btnOutros.AddItem("Receita", [this](TComponent&) { mnReceitaClick(); });
  if (Guia) btnOutros.AddItem("Guia/SADT", [this](TComponent&) { mnGuiaSADTClick(); });
  btnOutros.AddItem("Parâmetros", [this](TComponent&) { mnParmetrosClick(); });
  // Kept for the handlers of these items, which test the permission again before acting.
  menuReceita_ = Receita;
  menuPos_ = Pos;
  menuGuia_ = Guia;
  btnLayout.OnClick = [this](TComponent&) { btnLayoutClick(); };
}

// Fills the lookup lists of dmLista when the screen opens. The combos show them, and the exit
// handlers, AjustaCompartilhado and DadosFicha search them, so checking a typed code needs no
// query.
void TfrmFicha_Atendimento::CarregaListas() {
  TdmLista& l = dmLista();
  CopiaFichaAtendimento(l.cdsLisEsp, TEspecialidades.Get_SQL(0));
  CopiaFichaAtendimento(l.cdsLisTip, TTipoficha.Get_SQL(0));
  CopiaFichaAtendimento(l.cdsLisAte, TTu_tipo_atendimento.Get_SQL(0));
  CopiaFichaAtendimento(l.cdsLisCar, TTu_carater_atendimento.Get_SQL(0));
  CopiaFichaAtendimento(l.cdsLisConv, TConvenios.Get_SQL(0));
  CopiaFichaAtendimento(l.cdsLisFalta, TFichaatendimento_motivo_falta.Get_SQL(0));
  // The list of required patient fields is read once and then reused while it stays open, unlike
  // the lookup lists above, which are read at each opening.
  if (!dm().cdsPacFields.Active()) CopiaFichaAtendimento(dm().cdsPacFields, TCadsocial_obrigatorios.Get_SQL(0));
}

// A preference never stored reads as unticked, since the default is "FALSE" and just "TRUE" ticks
// a box.
void TfrmFicha_Atendimento::CarregaPreferencias() {
  Tdm& d = dm();
  d.CarregaPreferencias(UsuarioCodigo(), kSecaoFichaAtendimento);
  auto b = [&](const char* chave) { return d.GetPreferencia(chave, "FALSE") == "TRUE"; };
  cbMostrar_Ultima.SetChecked(b("MOSTRAR_ULTIMA"));
  cbAtualizar_Cadastro.SetChecked(b("ATUALIZA_PACIENTE"));
  edDias.SetText(d.GetPreferencia("DIAS", ""));
  cbMostrar_Historico.SetChecked(b("MOSTRAR_HISTORICO"));
  cbMostrar_Faltas.SetChecked(b("MOSTRAR_FALTAS"));
  cbLancar_Triagem.SetChecked(b("LANCAR_TRIAGEM"));
  cbLancar_ESUS.SetChecked(b("LANCAR_ESUS"));
  cbLancar_Pos.SetChecked(b("LANCAR_POS"));
  cbImprimir_Direto.SetChecked(b("IMPRIME_DIRETO"));
  // A stored position outside 0 to 2 falls back to 2, the print dialog: "1" stays 1, "7" becomes
  // 2.
  const int imprimir = StrToIntSeguro(d.GetPreferencia("OPCAO_IMPRIMIR", "2"));
  cbImprimir.SetItemIndex(imprimir >= 0 && imprimir <= 2 ? imprimir : 2);
  cbRepetir_Ultimo.SetChecked(b("REPETIR_ULTIMO"));
  // The same guard with another fallback: outside 0 to 5 the order becomes 0, "Ficha Decrescente".
  const int ordem = StrToIntSeguro(d.GetPreferencia("ORDEM_GRID", "0"));
  cbOrdem.SetItemIndex(ordem >= 0 && ordem <= 5 ? ordem : 0);
  d.FechaPreferencias();
}

// CarregaPreferencias closed the stored section after reading it, so it is loaded again before the
// values are set. The values are first gathered and then written together by GravaPreferencias of
// dm.
void TfrmFicha_Atendimento::GravaPreferencias() {
  Tdm& d = dm();
  const int u = UsuarioCodigo();
  d.CarregaPreferencias(u, kSecaoFichaAtendimento);
  auto b = [&](const char* chave, const TCheckBox& c) {
    d.SetPreferencia(chave, BoolParaTexto(c.Checked()), kSecaoFichaAtendimento, u);
  };
  b("MOSTRAR_ULTIMA", cbMostrar_Ultima);
  b("ATUALIZA_PACIENTE", cbAtualizar_Cadastro);
  d.SetPreferencia("DIAS", Trim(edDias.Text()), kSecaoFichaAtendimento, u);
  b("MOSTRAR_HISTORICO", cbMostrar_Historico);
  b("MOSTRAR_FALTAS", cbMostrar_Faltas);
  b("LANCAR_TRIAGEM", cbLancar_Triagem);
  b("LANCAR_ESUS", cbLancar_ESUS);
  b("LANCAR_POS", cbLancar_Pos);
  b("IMPRIME_DIRETO", cbImprimir_Direto);
  // The choice forced by the municipality is not the user's: his own stays stored.
  if (ImprimeFA)
    d.SetPreferencia("OPCAO_IMPRIMIR", std::to_string(std::max(0, cbImprimir.ItemIndex())), kSecaoFichaAtendimento, u);
  b("REPETIR_ULTIMO", cbRepetir_Ultimo);
  // ItemIndex is -1 when nothing is selected; it is stored as 0, the first order of the list.
  d.SetPreferencia("ORDEM_GRID", std::to_string(std::max(0, cbOrdem.ItemIndex())), kSecaoFichaAtendimento, u);
  d.GravaPreferencias();
  d.FechaPreferencias();
}

// Stores the preferences first, while the controls still hold them, then drops what was left in
// edit and closes the sheet and the patient. Those two datasets belong to the session's data
// modules, so rows left open here would still be there for the next screen that uses them.
void TfrmFicha_Atendimento::UniFormClose() {
  try {
    GravaPreferencias();
  } catch (const std::exception&) {
    // The screen closes even when the preferences could not be stored.
  }
  TdmVel& v = dmVel();
  if (EmEdicao(v.cdsFicAte)) v.cdsFicAte.Cancel();
  v.cdsFicAte.Close();
  Tdm& d = dm();
  if (EmEdicao(d.cdsPaciente)) d.cdsPaciente.Cancel();
  d.cdsPaciente.Close();
}

// ---------------------------------------------------------------- list

void TfrmFicha_Atendimento::edNFichaExit() {
  // A sheet number is enough to find one sheet, so leaving this box clears the other filters
  // before searching. Otherwise today's period, set when the screen opens, would hide a sheet of
  // another day.
  if (Trim(edNFicha.Text()).empty()) return;
  carregando_ = true;
  for (TEdit* e : {&edData1, &edData2, &edHora1, &edHora2, &edPaciente, &edEspec, &edTipo, &edConvenio, &edCarater})
    e->SetText({});
  if (edProfissional.Tag != 1) edProfissional.SetText({});
  cbSituacao.SetItemIndex(0);
  carregando_ = false;
  btnPesquisaClick();
}

void TfrmFicha_Atendimento::edData1Exit() {
  // A first date typed with the second one blank becomes a one-day period. A second date already
  // filled in is not touched.
  if (!DataVazia(Trim(edData1.Text())) && DataVazia(Trim(edData2.Text()))) edData2.SetText(edData1.Text());
}

// Returns true when the query ran, even if it found nothing, and false when a filter was refused,
// with the focus already on it. That is why callers that go on to use a row also test
// TemRegistros. MontaPesquisaFichas checks the filters and builds the statement; this method maps
// its refusals to messages and controls.
bool TfrmFicha_Atendimento::btnPesquisaClick() {
  TFiltroFichas f;
  f.Unidade = UnidadeAtualSessao();
  f.Ficha = edNFicha.Text();
  f.Data1 = edData1.Text();
  f.Data2 = edData2.Text();
  f.Hora1 = edHora1.Text();
  f.Hora2 = edHora2.Text();
  f.Paciente = edPaciente.Text();
  f.Profissional = edProfissional.Text();
  f.Especialidade = edEspec.Text();
  f.Tipo = edTipo.Text();
  f.Convenio = edConvenio.Text();
  f.Carater = edCarater.Text();
  f.Situacao = std::max(0, cbSituacao.ItemIndex());
  f.Ordem = std::max(0, cbOrdem.ItemIndex());
  TConsultaFichas q = MontaPesquisaFichas(f);
  switch (q.Resultado) {
    case TConsultaFichas::PeriodoVazio:
      Mensagem("Informe o perído para pesquisa!", 2);
      edData1.SetFocus();
      return false;
    case TConsultaFichas::DataInvalida:
      Mensagem("Data inválida!", 1);
      edData1.SetFocus();
      return false;
    case TConsultaFichas::HoraInvalida:
      Mensagem("Hora inválida!", 1);
      (q.Campo == "Hora2" ? edHora2 : edHora1).SetFocus();
      return false;
    case TConsultaFichas::ConteudoInvalido:
      Mensagem("Conteúdo inválido para pesquisa!", 2);
      // Campo names the refused filter. The pairs translate that name into its box, so a filter
      // added to the search needs a pair here to receive the focus.
      for (auto [campo, edit] : {std::pair<const char*, TEdit*>{"Ficha", &edNFicha},
                                 {"Paciente", &edPaciente},
                                 {"Profissional", &edProfissional},
                                 {"Especialidade", &edEspec},
                                 {"Tipo", &edTipo},
                                 {"Convenio", &edConvenio},
                                 {"Carater", &edCarater}})
        if (q.Campo == campo) edit->SetFocus();
      return false;
    case TConsultaFichas::Pronta: break;
  }
  // Taken before the list is closed and used after it is loaded and sorted again, so repeating a
  // search leaves the user where he was.
  const int posicao = GuardaPosicao(cdsLista);
  // Opening, sorting and repositioning all move the record pointer, and each move would read a
  // sheet and its patient. The flag silences cdsListaAfterScroll until the list has settled.
  carregando_ = true;
  cdsLista.Close();
  try {
    dm().cdsGet_Data.OpenSetDataTo(q.SQL, q.Parametros, cdsLista);
  } catch (...) {
    // Left on after a failed query, the flag would stop later scrolling from loading any sheet.
    carregando_ = false;
    throw;
  }
  CriaIndicesOrdenacao(cdsLista);
  // The order chosen by a click on a column title outlives the search; it is put back on the new
  // rows once their sort indexes exist.
  if (!ordem_.empty()) OrdenaColuna(cdsLista, ordem_, ordemAsc_);
  RestauraPosicao(cdsLista, posicao);
  carregando_ = false;
  MostraNavegacao();
  // The scroll events were suppressed during loading, so the sheet of the final row is loaded
  // here, once.
  if (!cdsLista.IsEmpty()) cdsListaAfterScroll();
  else {
    // With nothing found, the counter is refreshed and the previous sheet and patient are closed,
    // so the register tab does not go on showing a sheet that is not in the list.
    ContadorRegistros(cdsLista, lblRegistro);
    dmVel().cdsFicAte.Close();
    dm().cdsPaciente.Close();
  }
  dbgLista.SetFocus();
  return true;
}

void TfrmFicha_Atendimento::MostraNavegacao() { pnNavegar.SetVisible(TemRegistros(cdsLista)); }

// A sheet is identified by unit and number together. The patient is read from the number stored in
// the sheet, so the sheet must be opened first; without a sheet the patient is closed as well.
// Besides scrolling, a deletion that failed uses this to show the stored sheet again.
void TfrmFicha_Atendimento::CarregaFicha(const Variant& Unidade, const Variant& NFicha) {
  TdmVel& v = dmVel();
  AbreFichaAtendimento(v.cdsFicAte, TFichaatendimento.Get_SQL(2), {{"CD_UNIDADE", Unidade}, {"NFICHA", NFicha}});
  TClientDataSet& p = dm().cdsPaciente;
  if (TemRegistros(v.cdsFicAte))
    AbreFichaAtendimento(p, TCadsocial.Get_SQL(2), {{"NMATRICULA", v.cdsFicAte.FieldByName("NMATRICULA").Value()}});
  else p.Close();
  // False keeps the answer stored in the sheet; a fresh default is wanted just after the patient
  // or the birth date was entered.
  AjustaGestante(false);
  AjustaCompartilhado();
  const std::string alerta = TextoCampo(p, "ALERTA");
  lblAlerta.SetCaption(alerta);
  lblAlerta.SetVisible(!alerta.empty());
}

void TfrmFicha_Atendimento::cdsListaAfterScroll() {
  if (carregando_ || !TemRegistros(cdsLista)) return;
  // Loading here would close cdsFicAte and lose what is being typed. For the same reason
  // btnCancelarClick cancels the edit before it calls this method.
  if (Editando()) return;
  ContadorRegistros(cdsLista, lblRegistro);
  CarregaFicha(Variant(UnidadeAtualSessao()), cdsLista.FieldByName("NFICHA").Value());
}

void TfrmFicha_Atendimento::Navega(int para) { NavegaRegistro(cdsLista, para); }

void TfrmFicha_Atendimento::dbgListaDrawColumnCell(int Row, TColumn& Column, TCellAttribs& a) {
  // Odd record numbers white, even ones grey-blue.
  a.Color = Row % 2 == 0 ? clWhite : kLinhaPar;
  a.FontColor = clBlack;
  const std::string cor = TextoCampo(cdsLista, "COR_GRID");
  // A colour that comes with the row replaces the striping, and text that is not a colour leaves
  // the striping as it is. The grey text for absences applies just to rows without a colour of
  // their own.
  if (!cor.empty()) {
    if (auto c = CorDoTexto(cor)) a.Color = *c;
  } else if (!TextoCampo(cdsLista, "CD_MOTIVO_FALTA").empty()) {
    a.FontColor = clGray;
  }
  if (Column.FieldName == "POSCONSULTA") {
    // The stored value is not shown as text: it is emptied, its colour equals the background, and
    // the ticked or unticked box stands in its place.
    a.FontColor = a.Color;
    a.Text = std::string();
    a.ImageUrl = TextoCampo(cdsLista, "POSCONSULTA") == "S" ? kImgFeita : kImgAberta;
  }
}

void TfrmFicha_Atendimento::dbgListaTitleClick(TColumn& Column) {
  if (!cdsLista.Active()) return;
  // A click on the column already in use flips the direction, and another column starts ascending.
  // Clicking "Data" twice gives ascending, then descending. btnPesquisaClick applies the same pair
  // after each new search.
  ordemAsc_ = ordem_ == Column.FieldName ? !ordemAsc_ : true;
  ordem_ = Column.FieldName;
  // Sorting moves the record pointer; the flag keeps those moves from reading sheets.
  carregando_ = true;
  OrdenaColuna(cdsLista, ordem_, ordemAsc_);
  carregando_ = false;
}

void TfrmFicha_Atendimento::PesquisaCodigo(TEdit& Edit, const char* Titulo, const char* Tabela, const char* Codigo,
                                           const char* Nome) {
  Edit.SetFocus();
  PesquisaEdit(Titulo, Tabela, Codigo, Nome, Edit);
}

void TfrmFicha_Atendimento::btnPesquisa_PacienteClick() {
  edPaciente.SetFocus();
  TPedidoTela p{"", "frmPesq_Paciente", 0};
  Tdm& d = dm();
  const int u = UsuarioCodigo();
  // The search screen receives the user's rights from here, as values for the Enabled property of
  // its buttons, one permission query per button.
  p.Com("btnNovo.Enabled", Variant(d.VerificaPermissaoBotao("Cad_Pacientes", u, "INC")));
  p.Com("btnNovoFlutuante.Enabled", Variant(d.VerificaPermissaoBotao("Cad_Pacientes_Flutuante", u, "INC")));
  p.Com("btnFichaCadastral.Enabled", Variant(d.VerificaPermissaoBotao("Cad_Pacientes", u, "ALT")));
  p.Com("btnTrocarProntuario.Enabled", Variant(d.VerificaPermissaoBotao("Cad_Troca_Prontuario", u, "VIS")));
  TResultadoTela r = AbreTela(p, "Pesquisa de Pacientes");
  // The filter changes just when the search was confirmed with a patient; closing the search
  // leaves what was typed.
  if (r.ModalResult == mrOk && !r.Valor("NMATRICULA").IsNull()) edPaciente.SetText(r.Valor("NMATRICULA").AsString());
}

void TfrmFicha_Atendimento::btnPesquisa_MedicoClick() {
  edProfissional.SetFocus();
  EscolheProfissional(edProfissional);
}

// ---------------------------------------------------------------- parameters

void TfrmFicha_Atendimento::mnParmetrosClick() {
  // While the parameters are open the other two tabs are hidden, so btnSalvar_ParametrosClick,
  // which brings them back, is the way out to the list.
  tsCadastro.SetTabVisible(false);
  tsVisualizar.SetTabVisible(false);
  tsParametros.SetTabVisible(true);
  pgcPrincipal.SetActivePage(&tsParametros);
  pnNavegar.SetVisible(false);
  ModoEdicao(*this);
  // These calls must follow ModoEdicao, which sets the buttons for editing a sheet. No sheet is
  // being edited here, so save and cancel are switched off and leaving stays possible.
  btnSalvar.SetEnabled(false);
  btnCancelar.SetEnabled(false);
  btnSair.SetEnabled(true);
}

// Returns to the list without writing anything. The choices already take effect, because the other
// methods read the controls directly, and UniFormClose stores them when the screen closes.
void TfrmFicha_Atendimento::btnSalvar_ParametrosClick() {
  tsCadastro.SetTabVisible(true);
  tsVisualizar.SetTabVisible(true);
  tsParametros.SetTabVisible(false);
  pgcPrincipal.SetActivePage(&tsVisualizar);
  ModoConsulta(*this);
  MostraNavegacao();
}

// ---------------------------------------------------------------- menus

void TfrmFicha_Atendimento::mnFicha_AtendimentoClick() {
  if (!TemRegistros(dmVel().cdsFicAte)) {
    Mensagem("Nenhum registro foi selecionado!", 2);
    return;
  }
  // The menu prints whatever the choice after saving says.
  Imprime(dmVel().cdsFicAte.FieldByName("NFICHA").AsInteger(), cbImprimir.ItemIndex() == 2);
}

void TfrmFicha_Atendimento::EtiquetadoAtendimento1Click() {
  TPedidoTela p{"", "frmRel_Etiqueta_Ficha", 0};
  // The label screen takes a range. Both ends get the selected sheet, which limits it to that one;
  // with an empty list the screen opens without a range.
  if (TemRegistros(cdsLista)) {
    const Variant n = cdsLista.FieldByName("NFICHA").Value(), nome = cdsLista.FieldByName("NOME").Value();
    p.Com("edFichaDe", n).Com("edFichaAte", n).Com("deFichaDe", nome).Com("deFichaAte", nome);
  }
  AbreTela(std::move(p), "Etiqueta do Atendimento");
}

void TfrmFicha_Atendimento::mnPlanilhaClick() {
  TPedidoTela p{"", "frmRel_Planilha_Profissional", 0};
  // The worksheet starts from the search filters and not from the selected row. Of the period just
  // the first date goes along, while both hours are passed.
  p.Com("edData", Variant(edData1.Text())).Com("edCD_MEDICO", Variant(Trim(edProfissional.Text())));
  p.Com("edHora1", Variant(edHora1.Text())).Com("edHora2", Variant(edHora2.Text()));
  AbreTela(std::move(p), "Planilha do Atendimento");
}

void TfrmFicha_Atendimento::mnPacienteClick(const char* Tela, const char* Titulo) {
  TPedidoTela p{"", Tela, 0};
  if (TemRegistros(cdsLista)) {
    const Variant n = cdsLista.FieldByName("NMATRICULA").Value(), nome = cdsLista.FieldByName("NOME").Value();
    // As with the sheet label, both ends of the range get the selected patient. Two reports share
    // this method and differ in the screen name given by the menu item.
    p.Com("edPacienteDe", n).Com("edPacienteAte", n).Com("dePacienteDe", nome).Com("dePacienteAte", nome);
  }
  AbreTela(std::move(p), Titulo);
}

void TfrmFicha_Atendimento::mnPosConsultaClick() {
  // A handler a key could reach checks the permission again.
  if (!menuPos_) return;
  if (!TemRegistros(cdsLista)) {
    Mensagem("Selecione primeiramente uma ficha de atendimento!", 2);
    return;
  }
  const Variant n = cdsLista.FieldByName("NFICHA").Value();
  // The position is taken before the other screen opens, because the list is read again afterwards
  // to show whether the post-consultation was made.
  const int posicao = GuardaPosicao(cdsLista);
  // The sheet is loaded into the shared cdsPos and its number is also passed to the screen as a
  // filter value.
  AbreFichaAtendimento(dmVel().cdsPos, TFichaatendimento.Get_SQL(2),
                       {{"CD_UNIDADE", Variant(UnidadeAtualSessao())}, {"NFICHA", n}});
  TPedidoTela p{"", "frmPos_Consulta", 1};
  p.Com("edNFicha", n);
  AbreTela(std::move(p), "Pós Consulta");
  btnPesquisaClick();
  RestauraPosicao(cdsLista, posicao);
}

void TfrmFicha_Atendimento::mnReceitaClick() {
  if (!menuReceita_) return;
  if (!TemRegistros(cdsLista)) {
    Mensagem("Primeiro localize uma ficha de atendimento!", 2);
    return;
  }
  TPedidoTela p{"", "frmReceita", 3};
  p.Com("NFICHA", cdsLista.FieldByName("NFICHA").Value());
  AbreTela(std::move(p), "Receita");
}

void TfrmFicha_Atendimento::mnGuiaSADTClick() {
  if (!menuGuia_) return;
  if (!TemRegistros(cdsLista)) {
    Mensagem("Primeiro localize uma ficha de atendimento!", 2);
    return;
  }
  TPedidoTela p{"", "frmSolicitacoes", 3};
  for (const char* c : {"DATA", "NMATRICULA", "CD_MEDICO", "CD_UNIDADE", "NFICHA"})
    p.Com(c, cdsLista.FieldByName(c).Value());
  // The number is passed twice, as the field NFICHA in the loop above and as the value of the box
  // edNFICHA.
  p.Com("edNFICHA", cdsLista.FieldByName("NFICHA").Value());
  AbreTela(std::move(p), "Guia/SADT");
}

void TfrmFicha_Atendimento::btnLayoutClick() {
  TPedidoTela p{"", "dmiFichaAtendimento", 0};
  p.Com("LAYOUT", Variant("FICATE")).Com("TITULO", Variant("Ficha Atendimento - Papel Carta"));
  AbreTela(std::move(p), "Ficha Atendimento - Papel Carta");
}

// The session's print module of blank sheets prints one sheet: directly (the
// browser's print dialog) or through the print dialog that lists it.
void TfrmFicha_Atendimento::Imprime(int NFicha, bool Dialogo) {
  if (Dialogo) {
    TPedidoTela p{"", "frmImprime_Ficha", 0};
    p.Com("lbFicha", Variant(std::to_string(NFicha)));
    AbreTela(std::move(p), "Impressão de Ficha de Atendimento");
    return;
  }
  TPedidoTela p{"", "dmiFichaAtendimento", 0};
  p.Com("Fichas", Variant(std::to_string(NFicha))).Com("DiretoImpressora", Variant(true));
  AbreTela(std::move(p), "Impressão de Ficha de Atendimento");
}

// ---------------------------------------------------------------- creation road

void TfrmFicha_Atendimento::PosicionarPaineis() {
  // Stacks the last panels under the specialty. With Recuo 0 the character is at 322 and the
  // attendance type at 369; a visible second professional takes 322 and pushes them to 369 and
  // 416. With Recuo -47 each of these is 47 less. It has to run after a change to pnSegundo's
  // visibility or to Recuo.
  if (pnSegundo.Visible()) {
    pnSegundo.SetTop(Recuo + 322);
    pnCarater.SetTop(Recuo + 369);
    pnTipoAtend.SetTop(Recuo + 416);
  } else {
    pnCarater.SetTop(Recuo + 322);
    pnTipoAtend.SetTop(Recuo + 369);
  }
}

// The pregnancy question: shown for a woman from 10 to 55 at the sheet's date.
void TfrmFicha_Atendimento::AjustaGestante(bool Novo) {
  // Novo asks for a fresh default, as after entering the patient or correcting the birth date.
  // False shows what the sheet holds, which an opened sheet and values given by a caller need.
  TClientDataSet& f = dmVel().cdsFicAte;
  TClientDataSet& p = dm().cdsPaciente;
  // Without a birth date or a sheet date the age cannot be known, and the question is treated as
  // not applicable.
  bool mostra = false;
  if (f.Active() && TemRegistros(p) && !p.FieldByName("DATANASCIMENTO").IsNull() && !f.FieldByName("DATA").IsNull())
    mostra = PerguntaGestante(TextoCampo(p, "SEXO"), p.FieldByName("DATANASCIMENTO").AsDateTime(),
                              f.FieldByName("DATA").AsDateTime());
  if (!mostra) {
    // An answer that no longer applies is removed from a sheet in edit, for example after the
    // patient was changed from a woman to a man. A sheet that is merely shown is not touched.
    if (EmEdicao(f) && !f.FieldByName("FLG_GESTANTE").IsNull()) f.FieldByName("FLG_GESTANTE").Clear();
    dbcFLG_GESTANTE.SetItems({kNaoSeAplica});
    dbcFLG_GESTANTE.SetItemIndex(0);
    dbcFLG_GESTANTE.Tag = 1;
    return;
  }
  dbcFLG_GESTANTE.SetItems({"Sim", "Não"});
  // Tag 0 marks the question as asked; DadosFicha reads the tag to tell the save checks whether an
  // answer is to be expected.
  dbcFLG_GESTANTE.Tag = 0;
  if (Novo && EmEdicao(f)) {
    // When the municipality demands an answer the field stays blank, so that the user gives it.
    // Otherwise the patient's register decides: "T" proposes yes, anything else no.
    if (ObrigaGestante) f.FieldByName("FLG_GESTANTE").Clear();
    else f.FieldByName("FLG_GESTANTE").SetAsString(TextoCampo(p, "GESTANTE") == "T" ? "S" : "N");
  }
  const std::string g = TextoCampo(f, "FLG_GESTANTE");
  // Here yes is item 0. A blank answer selects nothing, and the line below also clears the text,
  // so a value shown for an earlier sheet does not remain.
  dbcFLG_GESTANTE.SetItemIndex(g == "S" ? 0 : g == "N" ? 1 : -1);
  if (g.empty()) dbcFLG_GESTANTE.SetText({});
}

// The shared attendance: asked only for the individual e-SUS kinds.
void TfrmFicha_Atendimento::AjustaCompartilhado() {
  TClientDataSet& f = dmVel().cdsFicAte;
  TClientDataSet& tipos = dmLista().cdsLisTip;
  std::string esus;
  // A kind that is blank or not in the list leaves the e-SUS code empty, and then the question is
  // not asked.
  if (Posiciona(tipos, "CD_TIPOFICHA", TextoCampo(f, "CD_TIPOFICHA"))) esus = TextoCampo(tipos, "FLG_FICHA_ESUS");
  const bool pergunta = esus == "AI" || esus == "AIS" || esus == "AIT" || esus == "AOI" || esus == "AD";
  if (!pergunta) {
    dbcFLG_COMPARTILHADO.SetItems({kNaoSeAplica});
    dbcFLG_COMPARTILHADO.SetItemIndex(0);
    dbcFLG_COMPARTILHADO.Tag = 1;
    pnSegundo.SetVisible(false);
  } else {
    // The order is the reverse of the pregnancy combo: here no is item 0 and yes is item 1. A
    // sheet without a stored answer is shown as no.
    dbcFLG_COMPARTILHADO.SetItems({"Não", "Sim"});
    dbcFLG_COMPARTILHADO.Tag = 0;
    const bool sim = TextoCampo(f, "FLG_COMPARTILHADO") == "S";
    dbcFLG_COMPARTILHADO.SetItemIndex(sim ? 1 : 0);
    pnSegundo.SetVisible(sim);
  }
  PosicionarPaineis();
  // The combo's tag may have changed above, so the edit mode is applied again for it to take
  // effect. A sheet that is just shown keeps its consultation mode.
  if (Editando()) ModoEdicao(*this);
}

void TfrmFicha_Atendimento::btnIncluirClick() {
  // UniFormShow calls this method directly for callers that want a new sheet, so the permission
  // expressed by the button has to be tested here and not just by the click.
  if (!btnIncluir.Enabled() || !btnIncluir.Visible()) return;
  TdmVel& v = dmVel();
  Tdm& d = dm();
  try {
    d.cdsPaciente.Close();
    AbreFichaAtendimento(v.cdsFicAte, TFichaatendimento.Get_SQL(1));
    v.cdsFicAte.Append();
    TClientDataSet& f = v.cdsFicAte;
    const std::string medico = Trim(uMM().Us_Usuario_medico);
    if (!medico.empty()) f.FieldByName("CD_MEDICO").SetAsString(medico);
    // Starts from the values AposSalvar remembered. Blank texts and numbers of 0 mean nothing was
    // remembered and leave the new row's own values. The remembered professional may differ from
    // the logged-in one, so a professional user's code is written again further down.
    if (cbRepetir_Ultimo.Checked()) {
      auto poe = [&](const char* campo, const std::string& valor) {
        if (!valor.empty()) f.FieldByName(campo).SetAsString(valor);
      };
      poe("CD_TIPOFICHA", Cd_TipoFicha);
      if (NMatricula > 0) f.FieldByName("NMATRICULA").SetAsInteger(NMatricula);
      poe("PACIENTE", Paciente);
      poe("CD_MEDICO", Cd_Medico);
      poe("MEDICO", Medico);
      poe("CD_ESPEC", Cd_Espec);
      poe("CD_CARATER_ATEND", Cd_Carater_Atend);
      poe("CD_TIPO_ATEND", Cd_Tipo_Atend);
      poe("SEXO", Sexo);
      if (Idade > 0) f.FieldByName("IDADE").SetAsInteger(Idade);
    }
    ModoEdicao(*this);
    // A professional user always opens sheets in his own name.
    if (!medico.empty()) {
      f.FieldByName("CD_MEDICO").SetAsString(medico);
      // Locks the professional for this user. The other branch resets the tags, because an earlier
      // sheet on this screen may have left them locked.
      dbeCD_MEDICO.Tag = 1;
      btnBusca_Medico.Tag = 66;
    } else {
      dbeCD_MEDICO.Tag = 0;
      btnBusca_Medico.Tag = 0;
    }
    // PresetDoChamador may have disabled these for an earlier sheet, so they are enabled before it
    // runs and can lock them again for this one.
    for (TControl* c : {static_cast<TControl*>(&dbeNMATRICULA), static_cast<TControl*>(&btnBusca_Paciente),
                        static_cast<TControl*>(&pnConvenio), static_cast<TControl*>(&dbeCD_ESPEC),
                        static_cast<TControl*>(&dblCD_ESPEC), static_cast<TControl*>(&btnBusca_Espec)})
      c->SetEnabled(true);
    PresetDoChamador();
    // A second time because the caller's mode may have changed tags since the first call.
    ModoEdicao(*this);
    pgcPrincipal.SetActivePage(&tsCadastro);
    pnNavegar.SetVisible(false);
    imgInfo.SetVisible(false);
    pnSegundo.SetVisible(false);
    // The question keeps what the caller gave (the triage's answer in mode 4).
    AjustaGestante(false);
    // Comes after the preset, since the kind that decides the question may have come from the
    // caller; it also places the panels again after pnSegundo was hidden.
    AjustaCompartilhado();
    lblAlerta.SetVisible(false);
    dbeCD_TIPOFICHA.SetFocus();
  } catch (const EAbort&) {
    throw;
  } catch (const std::exception&) {
    Mensagem("Impossível incluir registro!", 0);
  }
}

// What the calling screen gives the new sheet, by its Tag.
void TfrmFicha_Atendimento::PresetDoChamador() {
  // Writes into the row btnIncluirClick has just appended, so it must run after the Append. Tag 2
  // is an appointment, 5 a service appointment, 4 a triage and 10 a post-consultation. Other tags,
  // or a triage or post-consultation dataset without rows, bring no values and the new sheet stays
  // as it was.
  TdmVel& v = dmVel();
  TClientDataSet& f = v.cdsFicAte;
  auto copia = [&](TDataSet& de, const char* origem, const char* destino) {
    // A column that is missing or null is passed over, so it does not erase a value the new row
    // already has.
    TField* o = de.FindField(origem);
    if (o && !o->IsNull()) f.FieldByName(destino).SetValue(o->Value());
  };
  // Locked for this sheet: buttons by Tag 66 (disabled in both states), the rest disabled.
  auto trava = [](std::initializer_list<TControl*> cs) {
    for (TControl* c : cs) {
      if (dynamic_cast<TButton*>(c)) c->Tag = 66;
      c->SetEnabled(false);
    }
  };
  if (Tag == 2) {
    // The reception's appointment arrives as the opener's values.
    auto valor = [&](const char* nome) {
      // A value the opener did not send reads as null, which poe then skips together with blank
      // text.
      auto i = Preset.find(nome);
      return i == Preset.end() ? Variant() : i->second;
    };
    auto poe = [&](const char* origem, const char* destino) {
      const Variant x = valor(origem);
      if (!x.IsNull() && !Trim(x.AsString()).empty()) f.FieldByName(destino).SetValue(x);
    };
    poe("NMATRICULA", "NMATRICULA");
    poe("CD_TIPOFICHA", "CD_TIPOFICHA");
    poe("PACIENTE", "PACIENTE");
    poe("CD_MEDICO", "CD_MEDICO");
    poe("MEDICO", "MEDICO");
    poe("CD_ESPEC", "CD_ESPEC");
    poe("CD_TIPO_ATEND", "CD_TIPO_ATEND");
    // Goes to the same field as the line above and comes second, so it wins when both are filled.
    // If it is blank, the first one stays.
    poe("CD_TIPO_ATEND_ESP", "CD_TIPO_ATEND");
    poe("CD_AGENDA", "AGENDA");
    poe("FLG_GESTANTE", "FLG_GESTANTE");
    poe("CD_CONVENIO", "CD_CONVENIO");
    // The professional may just have come from the appointment, so the lock btnIncluirClick puts
    // on a professional user's own code is lifted in this mode.
    dbeCD_MEDICO.Tag = 0;
    btnBusca_Medico.Tag = 0;
  } else if (Tag == 5 && Preset.count("CD_AGENDA")) {
    // A patient arriving for a service appointment: the sheet realises it (its save
    // marks the appointment and gives it the sheet's number), and is not given up.
    for (auto [origem, destino] :
         {std::pair{"NMATRICULA", "NMATRICULA"}, {"CD_MEDICO", "CD_MEDICO"}, {"CD_AGENDA", "AGENDAEX"}}) {
      // Preset is searched under the opener's name and the value is written under the sheet's:
      // CD_AGENDA lands in AGENDAEX here, while an ordinary appointment in mode 2 lands in AGENDA.
      auto i = Preset.find(origem);
      if (i != Preset.end() && !i->second.IsNull() && !Trim(i->second.AsString()).empty())
        f.FieldByName(destino).SetValue(i->second);
    }
    trava({&btnCancelar});
  } else if (Tag == 4 && TemRegistros(v.cdsTri)) {
    copia(v.cdsTri, "NMATRICULA", "NMATRICULA");
    // The professional chosen by the triage to see the patient next becomes the new sheet's
    // professional, and the triaged sheet's number is kept as the previous sheet.
    copia(v.cdsTri, "CD_MEDICO_SEQ", "CD_MEDICO");
    copia(v.cdsTri, "NFICHA", "NFICHA_ANTERIOR");
    copia(v.cdsTri, "FLG_GESTANTE", "FLG_GESTANTE");
    copia(v.cdsTri, "CD_CONVENIO", "CD_CONVENIO");
    // Date and hour are locked because the save takes them from the database clock in this mode,
    // whatever the municipal switch says.
    dbeDATA.Tag = dbeHORA.Tag = dbeNMATRICULA.Tag = dbeCD_MEDICO.Tag = dbeCD_ESPEC.Tag = 1;
    trava({&pnConvenio, &btnBusca_Paciente, &btnBusca_Medico, &btnBusca_Espec, &dblCD_ESPEC});
  } else if (Tag == 10 && TemRegistros(v.cdsPos)) {
    copia(v.cdsPos, "NMATRICULA", "NMATRICULA");
    copia(v.cdsPos, "CD_MEDICO_SEQ", "CD_MEDICO");
    // The specialty comes from this screen's own filter box and not from cdsPos. Unlike the triage
    // mode, the specialty controls are not locked here.
    if (!Trim(edEspec.Text()).empty()) f.FieldByName("CD_ESPEC").SetAsString(Trim(edEspec.Text()));
    copia(v.cdsPos, "NFICHA", "NFICHA_ANTERIOR");
    copia(v.cdsPos, "FLG_GESTANTE", "FLG_GESTANTE");
    copia(v.cdsPos, "CD_CONVENIO", "CD_CONVENIO");
    copia(v.cdsPos, "CD_CARATER_ATEND", "CD_CARATER_ATEND");
    copia(v.cdsPos, "CD_TIPO_ATEND", "CD_TIPO_ATEND");
    dbeDATA.Tag = dbeHORA.Tag = dbeNMATRICULA.Tag = dbeCD_MEDICO.Tag = 1;
    trava({&pnConvenio, &btnBusca_Paciente, &btnBusca_Medico});
  }
}

void TfrmFicha_Atendimento::dbeCD_TIPOFICHAExit() {
  // Acts just on a sheet in edit with a kind filled in; a blank code leaves the focus where the
  // user moved it.
  if (!Editando() || TextoCampo(dmVel().cdsFicAte, "CD_TIPOFICHA").empty()) return;
  AjustaCompartilhado();
  dbeNMATRICULA.SetFocus();
}

void TfrmFicha_Atendimento::dbeNMATRICULAExit() {
  TClientDataSet& f = dmVel().cdsFicAte;
  Tdm& d = dm();
  if (!Editando() || TextoCampo(f, "NMATRICULA").empty()) return;
  // Decides how much follows. A new sheet goes through the history screens, the register and the
  // health plan; a sheet being changed gets just the pregnancy question, the alert and the next
  // focus.
  const bool novo = f.State() == dsInsert;
  const Variant nmat = f.FieldByName("NMATRICULA").Value();
  if (novo) {
    TPedidoTela pedido{"", "", 0};
    pedido.Com("NMATRICULA", nmat);
    if (cbMostrar_Faltas.Checked()) {
      pedido.Tela = "frmFaltas_Paciente";
      AbreTela(pedido, "Histórico de Faltas");
    }
    // The full history makes the last attendance redundant, so the second option is looked at just
    // when the first is off.
    if (cbMostrar_Historico.Checked()) {
      pedido.Tela = "frmFichas_Paciente";
      AbreTela(pedido, "Histórico de Atendimentos por paciente");
    } else if (cbMostrar_Ultima.Checked()) {
      // Looks first whether the patient has an earlier attendance, so the screen is not opened
      // empty for someone who comes for the first time.
      CopiaFichaAtendimento(d.cdsRetorno, TFichaatendimento.Get_SQL(12), {{"NMATRICULA", nmat}});
      const bool tem = !d.cdsRetorno.IsEmpty();
      d.cdsRetorno.Close();
      if (tem) {
        pedido.Tela = "frmUltima_Consulta";
        AbreTela(pedido, "Último Atendimento");
      }
    }
    if (cbAtualizar_Cadastro.Checked() && TemRegistros(d.cdsPaciente)) {
      const std::string dias = Trim(edDias.Text());
      // With no number of days the register opens each time. With a number it opens when the
      // record carries no change date or is older than the limit: for 30, a record changed 30 days
      // ago is left alone and one changed 31 days ago opens.
      bool abre = dias.empty();
      if (!abre) {
        TField& alterou = d.cdsPaciente.FieldByName("DT_ALTEROU");
        abre = alterou.IsNull() || Date() - DateOf(alterou.AsDateTime()) > StrToIntSeguro(dias);
      }
      if (abre) AbreCadastroPaciente();
    }
    if (TextoCampo(d.cdsUA, "FLG_ATENDE_CONVENIO") == "S" && TemRegistros(d.cdsPaciente))
      f.FieldByName("CD_CONVENIO").SetValue(d.cdsPaciente.FieldByName("CD_CONVENIO").Value());
  }
  // True, because the patient has just been entered: the answer is proposed afresh from this
  // patient's sex, age and register.
  AjustaGestante(true);
  const std::string alerta = TextoCampo(d.cdsPaciente, "ALERTA");
  lblAlerta.SetCaption(alerta);
  lblAlerta.SetVisible(!alerta.empty());
  if (pnConvenio.Visible()) dbeCD_CONVENIO.SetFocus();
  else dbeCD_MEDICO.SetFocus();
}

// The patient's register in its edit-from-caller mode; the sheet reads the patient again afterwards.
void TfrmFicha_Atendimento::AbreCadastroPaciente() {
  Tdm& d = dm();
  TClientDataSet& f = dmVel().cdsFicAte;
  // Read before the patient is closed, because the register is opened with it and it is written
  // back to the sheet at the end.
  const Variant nmat = f.FieldByName("NMATRICULA").Value();
  const bool flutuante = TextoCampo(d.cdsPaciente, "FLG_FLUTUANTE") == "T";
  // The register opens the same patient. An unfinished edit left here is dropped first, so two
  // screens do not hold changes to one row.
  if (EmEdicao(d.cdsPaciente)) d.cdsPaciente.Cancel();
  d.cdsPaciente.Close();
  TPedidoTela p{"", flutuante ? "frmPaciente_Flutuante" : "frmPaciente", 2};
  p.Com("NMATRICULA", nmat);
  AbreTela(std::move(p), flutuante ? "Cadastro de População Flutuante" : "Cadastro de Pacientes");
  if (EmEdicao(f)) f.FieldByName("NMATRICULA").SetValue(nmat);
}

void TfrmFicha_Atendimento::dbeDATANASCIMENTOExit() {
  TClientDataSet& p = dm().cdsPaciente;
  if (!TemRegistros(p) || p.FieldByName("DATANASCIMENTO").IsNull()) return;
  // The age check uses today, while the pregnancy question uses the sheet's date. From 0 to 100 is
  // accepted; outside that range the user is warned and the question is left as it was.
  const int idade = CalculaIdade(FormatDateTime("dd/mm/yyyy", Date()), p.FieldByName("DATANASCIMENTO").AsString());
  if (idade < 0 || idade > 100) {
    Mensagem("Verifique a data de nascimento do paciente! Idade: " + std::to_string(idade) + " anos", 2);
    return;
  }
  AjustaGestante(true);
}

void TfrmFicha_Atendimento::dbeCD_MEDICOExit() {
  TdmVel& v = dmVel();
  TClientDataSet& f = v.cdsFicAte;
  if (!Editando() || TextoCampo(f, "CD_MEDICO").empty()) return;
  const std::string espec = TextoCampo(f, "CD_ESPEC");
  // Reads the specialties in which this professional works at the session's unit, which limits the
  // choice below to valid pairs.
  CopiaFichaAtendimento(v.cdsMedEsp, TUnidade_prof_espec.Get_SQL(3),
                        {{"CD_UNIDADE", Variant(UnidadeAtualSessao())}, {"CD_MEDICO", Variant(TextoCampo(f, "CD_MEDICO"))}});
  std::string escolhida = espec;
  // One specialty is taken without asking, and several open a choice. When there is none, or the
  // choice is given up, the specialty already in the sheet stays.
  if (v.cdsMedEsp.RecordCount() == 1) escolhida = TextoCampo(v.cdsMedEsp, "CD_ESPEC");
  else if (v.cdsMedEsp.RecordCount() > 1 && EscolheEspecialidade(v.cdsMedEsp))
    escolhida = TextoCampo(v.cdsMedEsp, "CD_ESPEC");
  // The field is written just when the value differs, so leaving the box without changing anything
  // does not touch it.
  if (escolhida != TextoCampo(f, "CD_ESPEC")) {
    if (escolhida.empty()) f.FieldByName("CD_ESPEC").Clear();
    else f.FieldByName("CD_ESPEC").SetAsString(escolhida);
  }
}

void TfrmFicha_Atendimento::dbeCD_ESPECExit() {
  TdmVel& v = dmVel();
  TClientDataSet& f = v.cdsFicAte;
  const std::string espec = TextoCampo(f, "CD_ESPEC");
  if (!Editando() || espec.empty()) return;
  TClientDataSet& lista = dmLista().cdsLisEsp;
  // A code that is not in the list is refused and cleared, with the focus back on its box. When it
  // is found, the list stays on its row, from which the sheet kind is read below.
  if (!Posiciona(lista, "CD_ESPEC", espec)) {
    Mensagem("Código inválido para especialidade!", 2);
    f.FieldByName("CD_ESPEC").Clear();
    dbeCD_ESPEC.SetFocus();
    return;
  }
  // This specialty has a fixed attendance type. The others ask whether the visit is a first one or
  // a return, which needs the patient, the professional and the date; with one of them missing the
  // type is left alone.
  if (espec == "030") {
    f.FieldByName("CD_TIPO_ATEND").SetAsString("000");
  } else if (!f.FieldByName("DATA").IsNull() && !TextoCampo(f, "NMATRICULA").empty() &&
             !TextoCampo(f, "CD_MEDICO").empty()) {
    const std::string r =
        ConsultaRetorno(TextoCampo(f, "NMATRICULA"), TextoCampo(f, "CD_MEDICO"), f.FieldByName("DATA").AsDateTime(), espec);
    if (r == "002" || r == "003") f.FieldByName("CD_TIPO_ATEND").SetAsString(r);
  }
  // A specialty can bring its own sheet kind. It replaces the one in the sheet, and the
  // shared-attendance question, which depends on the kind, is then worked out again.
  const std::string tipo = TextoCampo(lista, "CD_TIPOFICHA");
  if (!tipo.empty()) {
    f.FieldByName("CD_TIPOFICHA").SetAsString(tipo);
    AjustaCompartilhado();
  }
}

// The return-visit classification of the scheduling area ("002" first visit, "003"
// return; other answers leave the attendance type).
std::string TfrmFicha_Atendimento::ConsultaRetorno(const std::string& Paciente_, const std::string& Medico_, TDateTime Data,
                                                   const std::string& Espec) {
  // The patient number has to be an integer for the query; other text gives an empty answer, which
  // the caller treats as no classification.
  const std::optional<int> paciente = Inteiro(Paciente_);
  if (!paciente) return {};
  return dmVel().Consulta_Retorno(*paciente, Medico_, Espec, Data);
}

// Shared by the character and attendance-type boxes. A blank code passes without a message; an
// unknown one is cleared and the focus goes back, so a code missing from the list does not stay in
// the sheet.
void TfrmFicha_Atendimento::dbeCodigoListaExit(TDBEdit& Edit, TClientDataSet& Lista, const char* Campo, const char* Msg) {
  TClientDataSet& f = dmVel().cdsFicAte;
  const std::string codigo = TextoCampo(f, Campo);
  if (!Editando() || codigo.empty()) return;
  if (Posiciona(Lista, Campo, codigo)) return;
  Mensagem(Msg, 2);
  f.FieldByName(Campo).Clear();
  Edit.SetFocus();
}

void TfrmFicha_Atendimento::BuscaCodigo(TDBEdit& Edit, const char* Titulo, const char* Tabela, const char* Codigo,
                                        const char* Nome, const char* NovoRegistro) {
  Edit.SetFocus();
  TClientDataSet& f = dmVel().cdsFicAte;
  if (!Editando()) return;
  // The target field is taken from the box itself, so the result lands where the typed code would.
  // A screen name in NovoRegistro selects the search that receives that screen; an empty string
  // selects the plain search.
  if (*NovoRegistro) PesquisaCampoNovo(Titulo, Tabela, Codigo, Nome, f.FieldByName(Edit.DataField()), NovoRegistro);
  else PesquisaCampo(Titulo, Tabela, Codigo, Nome, f.FieldByName(Edit.DataField()));
}

void TfrmFicha_Atendimento::btnBusca_PacienteClick() {
  dbeNMATRICULA.SetFocus();
  TClientDataSet& f = dmVel().cdsFicAte;
  if (!Editando()) return;
  TPedidoTela p{"", "frmPesq_Paciente", 0};
  Tdm& d = dm();
  const int u = UsuarioCodigo();
  p.Com("btnNovo.Enabled", Variant(d.VerificaPermissaoBotao("Cad_Pacientes", u, "INC")));
  p.Com("btnNovoFlutuante.Enabled", Variant(d.VerificaPermissaoBotao("Cad_Pacientes_Flutuante", u, "INC")));
  p.Com("btnFichaCadastral.Enabled", Variant(d.VerificaPermissaoBotao("Cad_Pacientes", u, "ALT")));
  p.Com("btnTrocarProntuario.Enabled", Variant(d.VerificaPermissaoBotao("Cad_Troca_Prontuario", u, "VIS")));
  TResultadoTela r = AbreTela(p, "Pesquisa de Pacientes");
  if (r.ModalResult == mrOk && !r.Valor("NMATRICULA").IsNull()) {
    f.FieldByName("NMATRICULA").SetValue(r.Valor("NMATRICULA"));
    // The number was set by code and not typed, so the exit handler is called to run the same
    // steps as for a typed patient.
    dbeNMATRICULAExit();
  }
}

void TfrmFicha_Atendimento::btnBusca_MedicoClick(const char* Campo) {
  TClientDataSet& f = dmVel().cdsFicAte;
  (std::string(Campo) == "CD_MEDICO" ? dbeCD_MEDICO : dbeCD_MEDICO_COMP).SetFocus();
  if (!Editando()) return;
  TPedidoTela p{"", "frmPesq_Profissional", 0};
  p.Com("UNIDADE", Variant("A"));
  TResultadoTela r = AbreTela(p, "Pesquisa de Profissionais");
  if (r.ModalResult == mrOk && !r.Valor("CD_MEDICO").IsNull()) {
    f.FieldByName(Campo).SetValue(r.Valor("CD_MEDICO"));
    // Just the main professional decides the specialty. The second professional is stored without
    // any follow-up.
    if (std::string(Campo) == "CD_MEDICO") dbeCD_MEDICOExit();
  }
}

void TfrmFicha_Atendimento::btnBusca_DadosPacienteClick() {
  if (!TemRegistros(dm().cdsPaciente)) return;
  AbreCadastroPaciente();
  dbeNMATRICULA.SetFocus();
}

void TfrmFicha_Atendimento::btnBusca_AcompanhantesClick() {
  TdmVel& v = dmVel();
  TClientDataSet& f = v.cdsFicAte;
  if (!f.Active() || (f.IsEmpty() && !EmEdicao(f))) return;
  // Companions hang from a sheet number, so a new sheet has to be stored before they can be
  // entered. The browse state with pending changes is a row that was posted but not yet written.
  // An existing sheet in edit already has its number and goes straight on.
  if (f.State() == dsInsert || (f.State() == dsBrowse && f.ChangeCount() > 0)) {
    if (f.State() == dsInsert) {
      try {
        // EAbort means the row's own checks refused it and have already spoken; the sheet stays as
        // typed.
        f.Post();
      } catch (const EAbort&) {
        return;
      }
    }
    if (!SalvarFicha("")) return;
    // Read back by the number SalvarFicha put in NFICHA, then returned to edit, so the user goes
    // on with the sheet he was typing once the companions are done.
    AbreFichaAtendimento(f, TFichaatendimento.Get_SQL(2),
                         {{"CD_UNIDADE", Variant(UnidadeAtualSessao())}, {"NFICHA", Variant(NFICHA)}});
    f.Edit();
  }
  AbreFichaAtendimento(v.cdsFicAco, TFichaacomp.Get_SQL(3),
                       {{"CD_UNIDADE", f.FieldByName("CD_UNIDADE").Value()}, {"NFICHA", f.FieldByName("NFICHA").Value()}});
  AbreTela({"", "frmAcompanhantes", 1}, "Acompanhantes");
}

// Collects what the save checks look at into plain values, so ConfereSalvarFicha needs no dataset
// or control. It reads the sheet, the patient, the unit and the lookup lists, and leaves the lists
// positioned on the sheet's kind and specialty.
TDadosFicha TfrmFicha_Atendimento::DadosFicha() {
  TClientDataSet& f = dmVel().cdsFicAte;
  Tdm& d = dm();
  TClientDataSet& p = d.cdsPaciente;
  TdmLista& l = dmLista();
  TDadosFicha x;
  x.Tipo = TextoCampo(f, "CD_TIPOFICHA");
  x.Paciente = TextoCampo(f, "NMATRICULA");
  x.Profissional = TextoCampo(f, "CD_MEDICO");
  x.Especialidade = TextoCampo(f, "CD_ESPEC");
  x.TipoAtend = TextoCampo(f, "CD_TIPO_ATEND");
  x.Carater = TextoCampo(f, "CD_CARATER_ATEND");
  x.ObrigaTA = ObrigaTA;
  x.PainelConvenio = pnConvenio.Visible();
  x.ConvenioPaciente = TextoCampo(p, "CD_CONVENIO");
  x.ConvenioFicha = TextoCampo(f, "CD_CONVENIO");
  x.ExportaESUS = TextoCampo(d.cdsUA, "FLG_EXPORTA_ESUS_CDS") == "S";
  if (Posiciona(l.cdsLisTip, "CD_TIPOFICHA", x.Tipo)) x.TipoESUS = TextoCampo(l.cdsLisTip, "FLG_FICHA_ESUS");
  if (Posiciona(l.cdsLisEsp, "CD_ESPEC", x.Especialidade)) {
    x.Cbo = TextoCampo(l.cdsLisEsp, "CD_CBO");
    x.SexoEspecialidade = TextoCampo(l.cdsLisEsp, "SEXO");
    // A blank limit stays nullopt, meaning no limit, and is not taken as age 0.
    x.IdadeDe = Inteiro(TextoCampo(l.cdsLisEsp, "IDADE_DE"));
    x.IdadeAte = Inteiro(TextoCampo(l.cdsLisEsp, "IDADE_ATE"));
  }
  x.Flutuante = TextoCampo(p, "FLG_FLUTUANTE") == "T";
  // The name as typed and the name in the patient row are both handed over, so the check can
  // compare them.
  x.NomeTela = dbePACIENTE.Text();
  x.NomeRegistro = TextoCampo(p, "NOME");
  x.Nascimento =
      TemRegistros(p) && !p.FieldByName("DATANASCIMENTO").IsNull() ? p.FieldByName("DATANASCIMENTO").AsString() : "";
  x.Cartao = TextoCampo(p, "NCARTAO");
  // The family-health areas that cover the patient's segment and area.
  const std::string area = TextoCampo(p, "AREA");
  // A patient without an area needs no coverage query, and ForaDaArea keeps its default.
  if (!area.empty()) {
    CopiaFichaAtendimento(d.cdsValidaPSF, TCaduni_psf.Get_SQL(3),
                          {{"SEGMENTO", Variant(TextoCampo(p, "SEGMENTO"))}, {"AREA", Variant(area)}});
    TClientDataSet& psf = d.cdsValidaPSF;
    if (!psf.IsEmpty()) {
      psf.First();
      // The warning flag is taken from the first row, while the loop looks at all rows for the
      // session's unit. If the flag is "S" and the area belongs to units 3 and 5, a session in
      // unit 7 counts as outside the area and one in unit 5 does not.
      const bool avisa = TextoCampo(psf, "FLG_AVISO_PSF") == "S";
      bool daUnidade = false;
      for (psf.First(); !psf.Eof(); psf.Next())
        daUnidade =
            daUnidade || (psf.FieldByName("CD_UNIDADE").AsInteger() == UnidadeAtualSessao() &&
                          TextoCampo(psf, "SEGMENTO") == TextoCampo(p, "SEGMENTO") && TextoCampo(psf, "AREA") == area);
      x.ForaDaArea = avisa && !daUnidade;
    }
    psf.Close();
  }
  x.SexoPaciente = TextoCampo(p, "SEXO");
  if (TemRegistros(p) && !p.FieldByName("DATANASCIMENTO").IsNull() && !f.FieldByName("DATA").IsNull()) {
    try {
      // The age is taken at the sheet's date and not today. A date that cannot be converted leaves
      // the age at its default and does not stop the save here.
      x.IdadePaciente = CalculaIdade(f.FieldByName("DATA").AsString(), p.FieldByName("DATANASCIMENTO").AsString());
    } catch (const std::exception&) {
    }
  }
  // The tag set by AjustaGestante says whether the question is on screen; without it, a blank
  // answer is normal.
  x.PerguntaGestante = dbcFLG_GESTANTE.Tag == 0;
  x.Gestante = TextoCampo(f, "FLG_GESTANTE");
  x.NomePaciente = TextoCampo(p, "NOME");
  return x;
}

void TfrmFicha_Atendimento::btnSalvarClick() {
  TdmVel& v = dmVel();
  TClientDataSet& f = v.cdsFicAte;
  Tdm& d = dm();
  // An appended row may not count as a record yet, so a dataset that looks empty is accepted while
  // it is in edit.
  if (!f.Active() || (f.IsEmpty() && !EmEdicao(f))) return;
  // Second barrier for a sheet of a closed period: btnAlterarClick opens it for reading with the
  // button off, and a call that reaches this method by another way stops here.
  if (competenciaFechada_) return;
  // 1 to 8: the checks, in order.
  const TDadosFicha dados = DadosFicha();
  // The first refusal ends the save, so the user sees one problem at a time. The values were
  // collected once before the loop; a step that lets the user change data must therefore end the
  // save and not go on with old values.
  for (int passo = 1; passo <= kPassosSalvarFicha; ++passo) {
    // For a resident patient whose row is loaded, step 4 is the check of the required register
    // fields. A floating patient, or a sheet without a patient row, gets the ordinary step 4 of
    // ConfereSalvarFicha.
    if (passo == 4 && !dados.Flutuante && TemRegistros(d.cdsPaciente)) {
      if (!ValidaObrigatoriosPaciente(d.cdsPaciente, "FLG_PACIENTE")) return;
      continue;
    }
    auto aviso = ConfereSalvarFicha(dados, passo);
    if (!aviso) continue;
    if (aviso->Tipo == TAvisoFicha::Recusa) {
      Mensagem(aviso->Mensagem, aviso->Icone);
      // Foco holds the name of a control; when no control has that name the message alone is
      // shown.
      if (auto* c = Find<TControl>(aviso->Foco)) c->SetFocus();
      return;
    }
    const int r = MensagemConfirmacao(aviso->Mensagem, mtConfirmation, mbYesNo);
    // The answers work in opposite ways. Yes to the register question opens the register and ends
    // this save, so the next one checks the corrected data, and no carries on. For the other
    // questions just yes carries on.
    if (aviso->Tipo == TAvisoFicha::PerguntaCadastro) {
      if (r == mrYes) {
        AbreCadastroPaciente();
        return;
      }
    } else if (r != mrYes) {
      return;
    }
  }
  // When the attendance type is not required, a blank text is turned into null before the row is
  // posted.
  if (!ObrigaTA && TextoCampo(f, "CD_TIPO_ATEND").empty() && EmEdicao(f)) f.FieldByName("CD_TIPO_ATEND").Clear();
  // 9. The patient row, stamped with who changed it and where.
  TClientDataSet& p = d.cdsPaciente;
  if (EmEdicao(p)) {
    // The stamps are written just with a positive code, so the master user 0, or a user code that
    // could not be read, leaves the earlier stamp in place.
    if (UsuarioCodigo() > 0) p.FieldByName("USUARIO_ALTEROU").SetAsInteger(UsuarioCodigo());
    if (UnidadeAtualSessao() > 0) p.FieldByName("CD_UNIDADE_ALTEROU").SetAsInteger(UnidadeAtualSessao());
    p.Post();
  }
  // 10. The sheet row; a locked time takes the server's clock.
  if (EmEdicao(f)) {
    // Applies to new sheets; a changed sheet keeps its date and hour. The triage and
    // post-consultation modes take the clock even when the municipality does not lock the time,
    // because their boxes are locked.
    if (f.State() == dsInsert && (Bloqueia_Hora_FA || Tag == 4 || Tag == 10)) {
      d.cdsGet_Values.Close();
      // RDB$DATABASE is Firebird's one-row system table, used here to ask the server for its date
      // and time in one statement, so the workstation's clock plays no part.
      d.cdsGet_Values.SetCommandText("SELECT CURRENT_DATE AS DATA, CURRENT_TIME AS HORA FROM RDB$DATABASE");
      d.cdsGet_Values.Open();
      f.FieldByName("DATA").SetValue(d.cdsGet_Values.FieldByName("DATA").Value());
      f.FieldByName("HORA").SetValue(d.cdsGet_Values.FieldByName("HORA").Value());
      d.cdsGet_Values.Close();
    }
    try {
      // A refusal by the row's checks arrives as EAbort; the save ends with the sheet still in
      // edit.
      f.Post();
    } catch (const EAbort&) {
      return;
    }
  }
  // 11. Sheet and patient in one transaction; a failed save ends the road here,
  // with everything typed still in edit.
  if (!SalvarFicha("")) {
    VoltaEdicao();
    return;
  }
  // Reached just after the transaction succeeded, since what follows opens screens and prints with
  // the stored number.
  AposSalvar();
}

// Sends the open datasets in one transaction and returns whether all of it was stored. A refusal
// raised as EAbort and a count of errors both give false; other exceptions go on to the caller.
bool TfrmFicha_Atendimento::SalvarFicha(const std::string& Modo) {
  TdmVel& v = dmVel();
  Tdm& d = dm();
  std::vector<TClientDataSet*> lista;
  if (Modo == "E") {
    // For a deletion the rows that depend on the sheet go first and the sheet last, so that no
    // dependent row is still there when its sheet is removed.
    lista = {&v.cdsExaHD, &v.cdsMedHD, &cdsProcESUS, &v.cdsESUS, &v.cdsFicAco, &cdsEnf, &v.cdsCIDFic, &v.cdsProFic};
    for (TClientDataSet* c : {&v.cdsCIAPFic, &v.cdsFACus, &v.cdsHiperdia}) lista.push_back(c);
    lista.push_back(&v.cdsFicAte);
  } else {
    lista = {&v.cdsFicAte, &d.cdsPaciente};
  }
  std::vector<TClientDataSet*> abertos;
  // Closed datasets are left out. An ordinary save may have no patient open, and
  // CarregaDependentes closes cdsESUS and cdsProcESUS before a deletion.
  for (TClientDataSet* c : lista)
    if (c->Active()) abertos.push_back(c);
  int erros = 0;
  TDataPacket dados;
  try {
    dados = GravaDadosRetorno(abertos, true, &erros);
  } catch (const EAbort&) {
    return false;
  }
  if (erros > 0) return false;
  d.cdsRetorno.Close();
  // The answer of the save carries the sheet number, which a new sheet gets there. NFICHA is what
  // the follow-up screens, printing and the caller use later; if no number comes back it keeps its
  // earlier value.
  d.cdsRetorno.SetData(dados);
  if (TemRegistros(d.cdsRetorno) && d.cdsRetorno.FindField("NFICHA"))
    NFICHA = d.cdsRetorno.FieldByName("NFICHA").AsInteger();
  d.cdsRetorno.Close();
  return true;
}

// The other members of the patient's family get a sheet of the same date, time,
// professional and specialty, all saved together. Members the row checks refuse
// (inactive or deceased) are left out and named.
void TfrmFicha_Atendimento::FichasFamiliares() {
  TdmVel& v = dmVel();
  Tdm& d = dm();
  TClientDataSet& f = v.cdsFicAte;
  TClientDataSet& p = d.cdsPaciente;
  const std::string area = TextoCampo(p, "AREA");
  if (area.empty()) return;
  TdmLista& l = dmLista();
  // Just kinds marked as family sheets lead to the question. The position left on the list is used
  // for the flag in the next condition.
  if (!Posiciona(l.cdsLisTip, "CD_TIPOFICHA", TextoCampo(f, "CD_TIPOFICHA")) ||
      TextoCampo(l.cdsLisTip, "FLG_FICHA_FAMILIAR") != "S")
    return;
  // A family is the set of patients with the same segment, area, microarea and family number. The
  // patient of the saved sheet is excluded, because he already has one.
  CopiaFichaAtendimento(
      d.cdsRetorno,
      "SELECT NMATRICULA, NOME, ATIVO, OBITO FROM CADSOCIAL WHERE SEGMENTO = :SEGMENTO AND AREA = :AREA "
      "AND MICROAREA = :MICROAREA AND FAMILIA = :FAMILIA AND NMATRICULA <> :NMATRICULA ORDER BY NMATRICULA",
      {{"SEGMENTO", Variant(TextoCampo(p, "SEGMENTO"))},
       {"AREA", Variant(area)},
       {"MICROAREA", Variant(TextoCampo(p, "MICROAREA"))},
       {"FAMILIA", Variant(TextoCampo(p, "FAMILIA"))},
       {"NMATRICULA", p.FieldByName("NMATRICULA").Value()}});
  std::vector<std::pair<Variant, std::string>> membros;
  std::string recusados;
  for (d.cdsRetorno.First(); !d.cdsRetorno.Eof(); d.cdsRetorno.Next()) {
    // Inactive is "F" in ATIVO and deceased is "T" in OBITO. These names are collected for one
    // message and do not enter the list of members to be given a sheet.
    const bool fora =
        UpperCase(TextoCampo(d.cdsRetorno, "ATIVO")) == "F" || UpperCase(TextoCampo(d.cdsRetorno, "OBITO")) == "T";
    if (fora) recusados += "\r" + TextoCampo(d.cdsRetorno, "NOME");
    else membros.emplace_back(d.cdsRetorno.FieldByName("NMATRICULA").Value(), TextoCampo(d.cdsRetorno, "NOME"));
  }
  // Counts the refused members too. With four other members, one of them deceased, the question
  // says 4, the next message names the one, and 3 are offered a sheet.
  const int total = d.cdsRetorno.RecordCount();
  d.cdsRetorno.Close();
  if (total == 0) return;
  if (MensagemConfirmacao("A família desse paciente possui mais " + std::to_string(total) + " membro(s). \r" +
                              "Deseja Gerar FA também para os demais membros?",
                          mtConfirmation, mbYesNo) != mrYes)
    return;
  if (!recusados.empty()) Mensagem("Os seguintes membros estão inativos ou falecidos e não terão FA gerada:" + recusados, 2);
  if (membros.empty()) return;
  // The rest of AposSalvar works with the first sheet's number, so it is put aside here and
  // restored at the end.
  NFICHA_AUX = NFICHA;
  // Copied into variables because the dataset is reopened below for the new rows and the first
  // sheet is no longer in it.
  const Variant data = f.FieldByName("DATA").Value(), hora = f.FieldByName("HORA").Value();
  const Variant tipo = f.FieldByName("CD_TIPOFICHA").Value(), medico = f.FieldByName("CD_MEDICO").Value();
  const Variant espec = f.FieldByName("CD_ESPEC").Value(), carater = f.FieldByName("CD_CARATER_ATEND").Value();
  const std::string tipoAtend = TextoCampo(f, "CD_TIPO_ATEND");
  AbreFichaAtendimento(f, TFichaatendimento.Get_SQL(1));
  // The members' sheets keep the first sheet's time.
  const int tagAntes = f.Tag;
  f.Tag = 9;
  // A member the row checks refuse is left out (its check told why); the others go on.
  std::string semFicha;
  int postadas = 0;
  for (const auto& [m, nome] : membros) {
    // The fields are set one by one, so the appointment and plan of the first sheet are not
    // carried over. The loop posts in memory; nothing is written until all members have been
    // tried.
    f.Append();
    f.FieldByName("DATA").SetValue(data);
    f.FieldByName("HORA").SetValue(hora);
    f.FieldByName("CD_TIPOFICHA").SetValue(tipo);
    f.FieldByName("NMATRICULA").SetValue(m);
    f.FieldByName("CD_MEDICO").SetValue(medico);
    f.FieldByName("CD_ESPEC").SetValue(espec);
    f.FieldByName("CD_CARATER_ATEND").SetValue(carater);
    if (!tipoAtend.empty()) f.FieldByName("CD_TIPO_ATEND").SetAsString(tipoAtend);
    try {
      f.Post();
      ++postadas;
    } catch (const std::exception&) {
      // A refused row stays in insert after the failed Post and has to be cancelled before the
      // next member can be appended.
      if (f.State() == dsInsert || f.State() == dsEdit) f.Cancel();
      semFicha += "\r" + nome;
    }
  }
  // The patient dataset is not part of this save. Whatever is open in it is dropped, and just the
  // new sheets are sent.
  if (EmEdicao(d.cdsPaciente)) d.cdsPaciente.Cancel();
  d.cdsPaciente.Close();
  if (postadas > 0) {
    int erros = 0;
    try {
      // One call for all rows posted, so the members' sheets are stored together or not at all.
      // The first sheet was stored earlier and is not affected by a failure here.
      GravaDadosRetorno({&f}, true, &erros);
    } catch (const EAbort&) {
      erros = 1;
    }
    if (erros > 0) {
      // The database's refusal was told by the save; nothing of the members stays pending.
      f.CancelUpdates();
      Mensagem("Não foi possível gravar as FAs dos demais membros da família!", 0);
    }
  }
  if (!semFicha.empty()) Mensagem("Os seguintes membros não terão FA gerada:" + semFicha, 2);
  f.Tag = tagAntes;
  NFICHA = NFICHA_AUX;
}

// Everything that follows a stored sheet, in a fixed order: family sheets, remembered values,
// follow-up screens, printing, and finally the return to the caller or to the list. Nothing here
// can undo the save, so a refusal in one of these steps leaves the sheet stored.
void TfrmFicha_Atendimento::AposSalvar() {
  TdmVel& v = dmVel();
  TClientDataSet& f = v.cdsFicAte;
  // 12. Family sheets.
  FichasFamiliares();
  // 13. Remembered values.
  if (cbRepetir_Ultimo.Checked() && TemRegistros(f)) {
    // Kept in members of the form, from where btnIncluirClick copies them into the next new sheet.
    Cd_TipoFicha = TextoCampo(f, "CD_TIPOFICHA");
    NMatricula = StrToIntSeguro(TextoCampo(f, "NMATRICULA"));
    Paciente = TextoCampo(f, "PACIENTE");
    Cd_Medico = TextoCampo(f, "CD_MEDICO");
    Medico = TextoCampo(f, "MEDICO");
    Cd_Espec = TextoCampo(f, "CD_ESPEC");
    Cd_Carater_Atend = TextoCampo(f, "CD_CARATER_ATEND");
    Cd_Tipo_Atend = TextoCampo(f, "CD_TIPO_ATEND");
    Sexo = TextoCampo(f, "SEXO");
    Idade = StrToIntSeguro(TextoCampo(f, "IDADE"));
  } else {
    // With the option off the memory is emptied, so that ticking it later does not bring back an
    // older sheet.
    Cd_TipoFicha = Paciente = Cd_Medico = Medico = Cd_Espec = Cd_Carater_Atend = Cd_Tipo_Atend = Sexo = {};
    NMatricula = Idade = 0;
  }
  // 14. Follow-up screens.
  const Variant chave = Variant(NFICHA);
  struct Seguinte {
    TCheckBox* caixa;
    TClientDataSet* ds;
    const char* tela;
    const char* titulo;
  };
  // The screens open in this order for the boxes ticked. The last two share cdsPos, which is why
  // the sheet is read inside the loop, just before each screen, and shows what the previous one
  // stored.
  for (auto [caixa, ds, tela, titulo] : {Seguinte{&cbLancar_Triagem, &v.cdsTri, "frmTriagem", "Triagem"},
                                         {&cbLancar_Pos, &v.cdsPos, "frmPos_Consulta", "Pós Consulta"},
                                         {&cbLancar_ESUS, &v.cdsPos, "frmESUS_Atendimentos", "Atendimento e-SUS"}}) {
    if (!caixa->Checked()) continue;
    AbreFichaAtendimento(*ds, TFichaatendimento.Get_SQL(2),
                         {{"CD_UNIDADE", Variant(UnidadeAtualSessao())}, {"NFICHA", chave}});
    TPedidoTela p{"", tela, 1};
    p.Com("edNFicha", chave);
    AbreTela(std::move(p), titulo);
  }
  // 15. Printing.
  if (ImprimeFA) {
    // Choice 1 falls through both tests and prints nothing. The dialog of choice 2 opens at once,
    // while choice 0 first brings the list up to date and then prints without asking.
    const int escolha = cbImprimir.ItemIndex();
    if (escolha == 2) {
      Imprime(NFICHA, true);
    } else if (escolha == 0) {
      ModoConsulta(*this);
      // With no list on screen the new number becomes the filter, so the search that follows has
      // something to find the sheet by.
      if (!TemRegistros(cdsLista)) edNFicha.SetText(std::to_string(NFICHA));
      if (Tag == 0) {
        pgcPrincipal.SetActivePage(&tsVisualizar);
        if (btnPesquisaClick()) LocalizaFicha(NFICHA);
      }
      Imprime(NFICHA, false);
    }
  }
  // 16. and 17.
  ModoConsulta(*this);
  if (!TemRegistros(cdsLista)) edNFicha.SetText(std::to_string(NFICHA));
  // Another screen is waiting for the result: it gets the number in FichaGerada and mrOk, and the
  // message and the search meant for the list are skipped.
  if (Tag != 0) {
    FichaGerada = NFICHA;
    SetModalResult(mrOk);
    Close();
    return;
  }
  Mensagem("Registro salvo com sucesso!", 2);
  pgcPrincipal.SetActivePage(&tsVisualizar);
  // The new sheet is selected in the refreshed list; if the search was refused, the list is left
  // as it is.
  if (btnPesquisaClick()) LocalizaFicha(NFICHA);
}

// After a failed save the rows are back as they were typed (posted, not applied):
// the sheet goes back into edit without reading its patient again, so that the
// patient's pending changes stay.
void TfrmFicha_Atendimento::VoltaEdicao() {
  TClientDataSet& f = dmVel().cdsFicAte;
  // Nothing to do unless the sheet was posted and stands in browse; a row still in edit needs no
  // return.
  if (!f.Active() || f.State() != dsBrowse || f.IsEmpty()) return;
  auto aposEditar = f.AfterEdit;
  // The event is taken off just for this one Edit. It is put back on both ways out, or later edits
  // would run without it.
  f.AfterEdit = nullptr;
  try {
    f.Edit();
  } catch (...) {
    f.AfterEdit = aposEditar;
    throw;
  }
  f.AfterEdit = aposEditar;
  ModoEdicao(*this);
}

void TfrmFicha_Atendimento::LocalizaFicha(int NFicha) {
  // A sheet outside the current filters is not in the list; then Locate finds nothing and no
  // message is given.
  if (TemRegistros(cdsLista)) cdsLista.Locate("NFICHA", Variant(NFicha));
}

// ---------------------------------------------------------------- alter, cancel

// A sheet counts as concluded once the consulting room or the post-consultation
// entry closed it.
bool TfrmFicha_Atendimento::Concluida(TDataSet& ds) {
  return TextoCampo(ds, "FLG_CONSULTORIO") == "S" || TextoCampo(ds, "POSCONSULTA") == "S";
}

bool TfrmFicha_Atendimento::CompetenciaFechada(TDataSet& ds) {
  // A sheet without a date belongs to no period, and with the switch off no period counts as
  // closed. Both cases return false without asking the database module.
  if (!dmVel().vBloquearCompFechada || ds.FieldByName("DATA").IsNull()) return false;
  return dm().Verifica_Competencia_Fechada(TextoCampo(ds, "CD_UNIDADE"), ds.FieldByName("DATA").AsString());
}

void TfrmFicha_Atendimento::btnAlterarClick() {
  // Hidden or disabled buttons are not the only guard: the permission is checked again.
  if (!btnAlterar.Enabled() || !btnAlterar.Visible()) return;
  TClientDataSet& f = dmVel().cdsFicAte;
  if (!TemRegistros(f)) {
    Mensagem("Nenhum registro foi selecionado!", 2);
    return;
  }
  // Three outcomes: refused with a message, open for reading because the period is closed, or open
  // for change. The user's code takes part in the decision about concluded sheets.
  const TAlteracaoFicha pode = PodeAlterarFicha(Concluida(f), UsuarioCodigo(), CompetenciaFechada(f));
  if (pode == TAlteracaoFicha::Recusada) {
    Mensagem("Essa ficha de atendimento já foi Concluída e não pode ser alterada!", 2);
    return;
  }
  try {
    // Remembered for as long as the sheet is open, because btnSalvarClick tests it. It is set
    // again at each opening, so a closed period does not carry over to the next sheet opened for
    // change.
    competenciaFechada_ = pode == TAlteracaoFicha::SomenteLeitura;
    if (competenciaFechada_)
      Mensagem(
          "A competência a qual a data deste lançamento pertence já foi fechada anteriormente.\rEsse atendimento "
          "não poderá ser alterado!",
          2);
    f.Edit();
    ModoEdicao(*this);
    // ModoEdicao sets the save button for a normal edit, so it is switched off again here and once
    // more after the second call at the end.
    if (competenciaFechada_) btnSalvar.SetEnabled(false);
    pnNavegar.SetVisible(false);
    pgcPrincipal.SetActivePage(&tsCadastro);
    AjustaGestante(false);
    // A missing registration date or time becomes an empty piece of the hint, since formatting a
    // null would show a false date.
    std::string hint = "Cadastrado em " + (f.FieldByName("DT_CADASTRO").IsNull()
                                               ? std::string()
                                               : FormatDateTime("dd/mm/yyyy", f.FieldByName("DT_CADASTRO").AsDateTime()));
    hint += " às " + (f.FieldByName("HR_CADASTRO").IsNull()
                          ? std::string()
                          : FormatDateTime("hh:nn:ss", f.FieldByName("HR_CADASTRO").AsDateTime()));
    hint += " por " + TextoCampo(f, "USUARIO");
    imgInfo.SetHint(hint);
    imgInfo.SetVisible(true);
    AjustaCompartilhado();
    dbeCD_TIPOFICHA.SetFocus();
    // The triage and post-consultation modes lock date and hour whatever the switch says; for a
    // change the municipal switch decides again, and the ModoEdicao that follows applies it.
    for (TControl* c : {static_cast<TControl*>(&dbeDATA), static_cast<TControl*>(&dbeHORA)})
      c->Tag = Bloqueia_Hora_FA ? 1 : 0;
    ModoEdicao(*this);
    if (competenciaFechada_) btnSalvar.SetEnabled(false);
  } catch (const EAbort&) {
    throw;
  } catch (const std::exception&) {
    Mensagem("Impossivel alterar registro!", 0);
  }
}

void TfrmFicha_Atendimento::btnDuplicarClick() {
  // Duplicating creates a sheet, so it follows the permission to include and has none of its own.
  if (!btnIncluir.Enabled() || !btnIncluir.Visible()) return;
  if (!TemRegistros(cdsLista)) {
    Mensagem("Selecione primeiramente uma ficha de atendimento!", 2);
    return;
  }
  TdmVel& v = dmVel();
  try {
    dm().cdsPaciente.Close();
    AbreFichaAtendimento(v.cdsFicAte, TFichaatendimento.Get_SQL(1));
    TClientDataSet& f = v.cdsFicAte;
    f.Append();
    // Only the listed fields: no appointment, flags or numbers.
    auto copia = [&](const char* origem, const char* destino) {
      // The source is the list row and not the open sheet, which was just replaced by the new one.
      // A column the list does not have, or a null, is left out.
      TField* o = cdsLista.FindField(origem);
      if (o && !o->IsNull()) f.FieldByName(destino).SetValue(o->Value());
    };
    copia("CD_TIPOFICHA", "CD_TIPOFICHA");
    copia("NMATRICULA", "NMATRICULA");
    // The list calls the patient's name NOME, the sheet calls it PACIENTE.
    copia("NOME", "PACIENTE");
    copia("CD_MEDICO", "CD_MEDICO");
    copia("MEDICO", "MEDICO");
    copia("CD_ESPEC", "CD_ESPEC");
    copia("CD_CARATER_ATEND", "CD_CARATER_ATEND");
    copia("CD_TIPO_ATEND", "CD_TIPO_ATEND");
    copia("CD_CONVENIO", "CD_CONVENIO");
    copia("CD_MEDICO_COMP", "CD_MEDICO_COMP");
    copia("FLG_COMPARTILHADO", "FLG_COMPARTILHADO");
    AjustaGestante(false);
    imgInfo.SetVisible(false);
    pnNavegar.SetVisible(false);
    ModoEdicao(*this);
    // Comes after the copies, because the kind and the shared-attendance answer decide what the
    // combo and the second professional's panel show.
    AjustaCompartilhado();
    pgcPrincipal.SetActivePage(&tsCadastro);
    dbeCD_TIPOFICHA.SetFocus();
  } catch (const EAbort&) {
    throw;
  } catch (const std::exception&) {
    Mensagem("Impossível inserir registros!", 0);
  }
}

// Reads every row that hangs from the sheet into the datasets of the deletion.
void TfrmFicha_Atendimento::CarregaDependentes(const Variant& Unidade, const Variant& NFicha) {
  // The datasets opened here are those SalvarFicha sends in mode "E". A new table that hangs from
  // the sheet has to be added here, in that list and in the loops of btnExcluirClick.
  TdmVel& v = dmVel();
  auto abre = [&](TClientDataSet& cds, const std::string& sql) {
    AbreFichaAtendimento(cds, sql, {{"CD_UNIDADE", Unidade}, {"NFICHA", NFicha}});
  };
  // The e-SUS complement and its procedures go by the sheet provider's own statements.
  v.cdsESUS.Close();
  cdsProcESUS.Close();
  // Every procedure of the sheet, of both procedure tables.
  abre(v.cdsProFic, TProcedficha.Get_SQL(0) + "WHERE (F.CD_UNIDADE = :CD_UNIDADE) AND (F.NFICHA = :NFICHA)");
  abre(v.cdsCIDFic, TCidficha.Get_SQL(2));
  // Filled by copying rows, unlike its neighbours, so it is given a provider afterwards; without
  // one its deletions would have nowhere to be applied.
  CopiaFichaAtendimento(cdsEnf, TProducao.Get_SQL(2), {{"CD_UNIDADE", Unidade}, {"NFICHA", NFicha}});
  cdsEnf.SetProvider(&v.dspEnf);
  abre(v.cdsFicAco, TFichaacomp.Get_SQL(3));
  abre(v.cdsCIAPFic, TCiapficha.Get_SQL(2));
  abre(v.cdsFACus, TFichaatendimento_customizado.Get_SQL(2));
  // The HIPERDIA follow-up of the sheet: its medicines, exams and complications.
  abre(v.cdsMedHD, TMed_fa_hiperdia.Get_SQL(2));
  abre(v.cdsExaHD, TExa_fa_hiperdia.Get_SQL(2));
  abre(v.cdsHiperdia, TFichaatendimento_hiperdia.Get_SQL(2));
}

void TfrmFicha_Atendimento::btnExcluirClick() {
  // The order of the refusals: no permission, nothing selected, concluded sheet, the user's two
  // answers, and last the closed period. Nothing is changed before all of them have passed.
  if (!btnExcluir.Enabled() || !btnExcluir.Visible()) return;
  TdmVel& v = dmVel();
  TClientDataSet& f = v.cdsFicAte;
  if (!TemRegistros(f) || !TemRegistros(cdsLista)) {
    Mensagem("Nenhum registro foi selecionado!", 2);
    return;
  }
  // Never a concluded sheet, not even for the master user.
  if (PodeExcluirFicha(Concluida(cdsLista), false) == TExclusaoFicha::Concluida) {
    Mensagem("Essa ficha de atendimento já foi Concluída e não pode ser excluída!", 2);
    return;
  }
  // Copied now because the row is deleted further down, while the reload after a failure and the
  // log entry still need unit and number.
  const Variant unidade = f.FieldByName("CD_UNIDADE").Value(), nficha = f.FieldByName("NFICHA").Value();
  if (MensagemConfirmacao("Deseja excluir a ficha de atendimento nº " + nficha.AsString() + " ?", mtConfirmation, mbYesNo) !=
      mrYes)
    return;
  CopiaFichaAtendimento(dm().cdsRetorno,
                        "SELECT COUNT(*) AS QTD FROM PROCEDFICHA WHERE CD_UNIDADE = :CD_UNIDADE AND NFICHA = :NFICHA",
                        {{"CD_UNIDADE", unidade}, {"NFICHA", nficha}});
  const bool procedimentos = dm().cdsRetorno.FieldByName("QTD").AsInteger() > 0;
  dm().cdsRetorno.Close();
  // A second, stronger question just for sheets that already have procedures; without any, the
  // first answer is enough.
  if (procedimentos &&
      MensagemConfirmacao("Já foi lançada a pós consulta para essa ficha de atendimento!\rDeseja realmente excluir?",
                          mtConfirmation, mbYesNo) != mrYes)
    return;
  if (PodeExcluirFicha(false, CompetenciaFechada(f)) == TExclusaoFicha::CompetenciaFechada) {
    Mensagem(
        "A competência a qual a data deste lançamento pertence já foi fechada anteriormente.\rEsse atendimento não "
        "pode ser excluído!",
        1);
    return;
  }
  bool ok = false;
  std::exception_ptr erro;
  try {
    CarregaDependentes(unidade, nficha);
    // The rows are deleted one by one in memory, and those pending deletions are what SalvarFicha
    // sends. Delete moves on to the next row, so the loop ends when the dataset is empty.
    for (TClientDataSet* c : {&v.cdsProFic, &v.cdsCIDFic, &cdsEnf, &v.cdsFicAco, &v.cdsCIAPFic, &v.cdsFACus, &v.cdsMedHD,
                              &v.cdsExaHD, &v.cdsHiperdia})
      while (c->Active() && !c->IsEmpty()) c->Delete();
    f.Delete();
    // One transaction: the dependents, the sheet, its follow-ups detached and its appointment open again.
    ok = SalvarFicha("E");
  } catch (const EAbort&) {
    // A silent refusal has already been explained, so it just marks the deletion as failed. Other
    // errors are logged, shown and kept to be thrown again at the end.
    ok = false;
  } catch (const std::exception& e) {
    LogServidor(std::string("Exclusão da ficha ") + nficha.AsString() + ": " + e.what());
    Mensagem("Impossível excluir este registro!", 0);
    ok = false;
    erro = std::current_exception();
  }
  // The dependents are closed in both outcomes. The sheet itself is not in this list, because the
  // lines below read it again.
  for (TClientDataSet* c : {&v.cdsESUS, &cdsProcESUS, &v.cdsProFic, &v.cdsCIDFic, &cdsEnf, &v.cdsFicAco, &v.cdsCIAPFic,
                            &v.cdsFACus, &v.cdsMedHD, &v.cdsExaHD, &v.cdsHiperdia})
    c->Close();
  // After a failure the sheet is read from the database again, which brings back the row that had
  // already been deleted in memory.
  if (ok) btnPesquisaClick();
  else CarregaFicha(unidade, nficha);
  // The cause goes on to the system's error handling, the screen shown again first.
  if (erro) std::rethrow_exception(erro);
}

void TfrmFicha_Atendimento::btnFaltaClick() {
  if (!TemRegistros(cdsLista)) {
    Mensagem("Selecione primeiramente uma ficha de atendimento!", 2);
    return;
  }
  if (!PodeLancarFalta(TextoCampo(cdsLista, "POSCONSULTA"), TextoCampo(cdsLista, "CD_MOTIVO_FALTA"))) {
    Mensagem(
        "Já foi lançada a Produção para esta ficha!\rCaso realmente o paciente tenha faltado, será necessário "
        "estornar a Produção!",
        2);
    return;
  }
  // The number is kept apart because the search below replaces the list. It is then used to select
  // the same sheet, whose absence may have changed meanwhile.
  const Variant n = cdsLista.FieldByName("NFICHA").Value();
  TPedidoTela p{"", "frmFalta_Ficha", 2};
  p.Com("edNFicha", n);
  AbreTela(std::move(p), "Pacientes Faltosos");
  btnPesquisaClick();
  LocalizaFicha(n.AsInt());
}

void TfrmFicha_Atendimento::btnCancelarClick() {
  if (Tag > 0) Close();
  TdmVel& v = dmVel();
  Tdm& d = dm();
  // Both edits are cancelled before anything is closed or read again: cdsListaAfterScroll ignores
  // calls while the sheet is in edit, so the stored sheet could not come back otherwise.
  if (EmEdicao(v.cdsFicAte)) v.cdsFicAte.Cancel();
  if (EmEdicao(d.cdsPaciente)) d.cdsPaciente.Cancel();
  for (TClientDataSet* c : {&v.cdsFicAte, &d.cdsPaciente, &v.cdsESUS, &cdsProcESUS, &v.cdsProFic, &v.cdsCIDFic, &cdsEnf,
                            &v.cdsFicAco, &v.cdsHdMed, &v.cdsHdExa})
    c->Close();
  // Must be cleared, since btnSalvarClick returns without a message while it is set and the next
  // new sheet could not be saved.
  competenciaFechada_ = false;
  imgInfo.SetVisible(false);
  pgcPrincipal.SetActivePage(&tsCadastro);
  ModoConsulta(*this);
  if (cdsLista.Active()) {
    MostraNavegacao();
    if (TemRegistros(cdsLista)) {
      // Shows the selected sheet again as it is stored, replacing what was typed. Without an open
      // list there is nothing to return to, and the navigation buttons are hidden instead.
      cdsListaAfterScroll();
      // The selected sheet's dependent rows again, as they are stored.
      if (TemRegistros(v.cdsFicAte))
        CarregaDependentes(v.cdsFicAte.FieldByName("CD_UNIDADE").Value(), v.cdsFicAte.FieldByName("NFICHA").Value());
    }
  } else {
    pnNavegar.SetVisible(false);
  }
}

}  // namespace vel
