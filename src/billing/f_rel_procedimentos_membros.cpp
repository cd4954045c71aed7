/*
 * Builds five procedure reports from one form, each driven by a constant row that lists its
 * filters, columns, joins, sort orders and captions. The constructor shows the row's filters and
 * prepares its template. MontaSQL joins one SELECT per source with UNION ALL, and OrdemCliente
 * gives the sort fields, as the SQL has no ORDER BY. Legendas hides bands and writes the title
 * from the combo choices. Sources are known by position (0 sheets, 1 other attendances, 2
 * production), and the join strings, condition lists and kFontesMembro must keep that order. Only
 * a row with a preferences key loads and saves its options.
 */
#include "billing/f_rel_procedimentos_membros.h"

#include <vector>

#include "data/utf8.h"
#include "frame/u_dm.h"
#include "frame/u_mm.h"
#include "frame/u_sessao_atual.h"
#include "platform/core/errors.h"
#include "platform/text/format.h"
#include "platform/ui/layout.h"
#include "platform/ui/session.h"

#include "rel_procedimentos_espec_prof_template.h"
#include "rel_procedimentos_especialidade_template.h"
#include "rel_procedimentos_medico_municipio_template.h"
#include "rel_procedimentos_paciente_template.h"
#include "rel_procedimentos_profissional_template.h"

namespace vel {

// What a member of the family is: its filters, columns, joins, orders, the bands its
// synthetic print hides and its titles.
struct TMembroProcedimentos {
  // Bit flags, so a row joins its filters with |: patient, municipality and territory give 1 + 16
  // + 32 = 49. The constructor shows controls by these bits and MontaSQL adds conditions by them,
  // so a filter the row lacks does not reach the SQL.
  enum Filtro : unsigned {
    Paciente = 1,
    Profissional = 2,
    Especialidade = 4,
    Procedimento = 8,
    Municipio = 16,
    Territorio = 32
  };
  // One entry of cbOrdem: item is the text shown, indice the fields to sort by, parted by
  // semicolons. They must be names of the result set, such as NOME for the patient's name in
  // kPacienteProc.
  struct Ordem {
    std::string_view item, indice;
  };
  std::string_view nome, caption;
  TModeloRel modelo;
  std::string_view (*modeloPadrao)();
  unsigned filtros;
  // profUsuario hands prof_ to the base, profNaoNulo leaves out records with no professional when
  // that field is empty, procNaoNulo leaves out rows with no procedure code, and valores shows the
  // type, order and value combos.
  bool profUsuario, profNaoNulo, procNaoNulo, valores;
  // Keys that ColunaMembro turns into SQL, in SELECT order. The alias a key uses (P, M, PAC, E or
  // MU) must be joined by the strings below for all three sources, or the statement fails.
  std::vector<std::string_view> colunas;
  // Join kinds per source (sheets, other attendances, production): 'I', 'L' or '-'.
  std::string_view linha, cadproced, cadmedico, cadsocial, especialidades, cadmun;
  // True values production at the CADPROCED price, false at the price stored in the production
  // record.
  bool valorTabelaProducao;
  std::vector<Ordem> ordens;
  // Index into ordens that is selected when the form is built.
  int ordemInicial;
  std::vector<std::string_view> ocultos;
  std::string_view titulo;
  // The first two add the analytic or synthetic choice and the price table to the title;
  // apenasMunicipio lets ppLabel2 name the chosen municipality.
  bool sufixoTipo, sufixoTabela, apenasMunicipio;
  std::string_view preferencias;  // the screen key of the options kept, or none
};

namespace {

using M = TMembroProcedimentos;

std::string_view ModeloPaciente() { return rel_procedimentos_paciente_template(); }
std::string_view ModeloProfissional() { return rel_procedimentos_profissional_template(); }
std::string_view ModeloMedicoMunicipio() { return rel_procedimentos_medico_municipio_template(); }
std::string_view ModeloEspecialidade() { return rel_procedimentos_especialidade_template(); }
std::string_view ModeloEspecProf() { return rel_procedimentos_espec_prof_template(); }

// The joins in use are all inner, so a record whose patient, specialty or procedure is missing
// from its register is left out. ESPECIALIDADES is joined for CD_CBO. The form starts on order 2,
// by patient name.
const M kPacienteProc{
    "frmRel_Procedimentos_Paciente",
    ".: Relatório de Procedimentos por Paciente",
    {"", "repRel", "VEL_RPROCPAC", "rpt_rel_procedimentos_paciente", "Relação de Procedimentos por Paciente"},
    &ModeloPaciente,
    M::Paciente | M::Territorio | M::Municipio,
    false,
    false,
    false,
    true,
    {"CD_UNIDADE", "NFICHA", "CD_ESPEC", "CD_CBO", "CD_PROCED", "VALOR", "DATA", "NMATRICULA", "NOME_PACIENTE",
     "PROCEDIMENTO", "VALOR_ATUAL", "QTD", "GR_PROCED", "SG_PROCED"},
    "II-",
    "III",
    "---",
    "III",
    "III",
    "---",
    true,
    {{"Data ", "DATA;NOME;CD_PROCED"}, {"Procedimento", "CD_PROCED;DATA;NOME"}, {"Paciente", "NOME;DATA;CD_PROCED"}},
    2,
    {"ppDetailBand2", "ppGroupFooterBand1"},
    "Relação de Procedimentos por Paciente - Período: ",
    true,
    true,
    true,
    {}};

// Other attendances reach their procedure rows by a left join, but procNaoNulo then drops those
// without a code. CADSOCIAL gives no column here and is joined only for the territory filter.
const M kProfissionalProc{
    "frmRel_Procedimentos_Profissional",
    ".: Relatório de Procedimentos por Profissional",
    {"", "repRel", "VEL_RPROCPROF", "rpt_rel_procedimentos_medico", "Relação de Procedimentos por Profissional"},
    &ModeloProfissional,
    M::Procedimento | M::Profissional | M::Territorio,
    true,
    false,
    true,
    true,
    {"CD_UNIDADE", "NFICHA", "CD_PROCED", "VALOR", "QTD", "DATA", "CD_MEDICO", "NOME_MEDICO", "TIPCODIGO", "NUMEROCR",
     "PROCEDIMENTO", "VALOR_ATUAL", "CD_ESPEC", "ESPECIFICACAO", "GR_PROCED", "SG_PROCED"},
    "IL-",
    "ILL",
    "ILL",
    "LLL",
    "LLL",
    "---",
    false,
    // Each order sorts as its caption reads.
    {{"Data/Proced./Profissional", "DATA;CD_PROCED;CD_MEDICO;"},
     {"Data/Profissional/Proced.", "DATA;CD_MEDICO;CD_PROCED;"},
     {"Proced./Profissional/Data", "CD_PROCED;CD_MEDICO;DATA;"},
     {"Profissional/Proced./Data", "CD_MEDICO;CD_PROCED;DATA;"}},
    0,
    {"ppDetailBand2", "ppGroupFooterBand1", "ppGroupHeaderBand2"},
    "Relação de Procedimentos por Profissional - Período: ",
    true,
    true,
    false,
    "RPROCEDPROF"};

// Both orders begin with professional, municipality and procedure, so the rows of one such group
// stay together and only the order inside it changes. PACIENTE has an alias because M.NOME already
// gives the field NOME.
const M kMedicoMunicipioProc{
    "frmRel_Procedimentos_Medico_Municipio",
    ".: Relatório de Procedimentos por Profissional e Município",
    {"", "repRel", "VEL_RPROCMM", "rpt_rel_procedimentos_medico_municipio",
     "Relação de Procedimentos por Profissional e Município"},
    &ModeloMedicoMunicipio,
    M::Procedimento | M::Profissional | M::Municipio,
    true,
    true,
    true,
    true,
    {"CD_UNIDADE", "NFICHA", "CD_PROCED", "VALOR", "QTD", "DATA", "CD_MEDICO", "NOME_MEDICO", "PROCEDIMENTO", "VALOR_ATUAL",
     "NMATRICULA", "PACIENTE", "CD_MUNICIPIO", "MUNICIPIO", "GR_PROCED", "SG_PROCED"},
    "IL-",
    "ILL",
    "ILL",
    "LLL",
    "---",
    "LLL",
    false,
    {{"Data ", "CD_MEDICO;CD_MUNICIPIO;CD_PROCED;DATA"}, {"Paciente", "CD_MEDICO;CD_MUNICIPIO;CD_PROCED;PACIENTE"}},
    0,
    {"ppDetailBand2"},
    "Relação de Procedimentos por Profissional e Município: Período: ",
    true,
    false,
    true,
    {}};

// Production has an inner join to CADPROCED and drops codes absent there, while sheets and other
// attendances keep them without a name. CADSOCIAL serves only the municipality filter.
const M kEspecialidadeProc{
    "frmRel_Procedimentos_Especialidade",
    ".: Relatório de Procedimentos por Especialidade",
    {"", "repRel", "VEL_RPROCESP", "rpt_rel_procedimentos_especialidade", "Relação de Procedimentos por Especialidade"},
    &ModeloEspecialidade,
    M::Especialidade | M::Procedimento | M::Municipio,
    false,
    false,
    false,
    true,
    {"CD_UNIDADE", "NFICHA", "CD_PROCED", "VALOR", "QTD", "DATA", "CD_ESPEC", "ESPECIFICACAO", "PROCEDIMENTO", "VALOR_ATUAL",
     "GR_PROCED", "SG_PROCED"},
    "II-",
    "LLI",
    "---",
    "LLL",
    "LLL",
    "---",
    false,
    {{"Data ", "CD_ESPEC;CD_PROCED;DATA"}, {"Procedimento", "CD_ESPEC;CD_PROCED"}},
    0,
    {"ppDetailBand2", "ppGroupFooterBand1", "ppGroupHeaderBand2"},
    "Relação de Procedimentos por Especialidade - Período: ",
    true,
    true,
    true,
    {}};

// Has no value columns, so valores is false: the combos stay hidden, the print is analytic, and
// the single order with a blank caption is in force. The left join would keep sheets without
// procedures, but procNaoNulo drops them.
const M kEspecProfProc{"frmRel_Procedimentos_Espec_Prof",
                       ".: Relatório de Procedimentos por Profissional e Especialidade",
                       {"", "repRel", "VEL_RPROCPROESP", "rpt_rel_procedimentos_prof_espec",
                        "Relação de Procedimentos por Profissional e Especialidade"},
                       &ModeloEspecProf,
                       M::Especialidade | M::Procedimento | M::Profissional,
                       true,
                       false,
                       true,
                       false,
                       {"CD_UNIDADE", "NFICHA", "CD_PROCED", "QTD", "DATA", "CD_ESPEC", "ESPECIFICACAO", "PROCEDIMENTO",
                        "CD_MEDICO", "MEDICO", "CD_CBO", "GR_PROCED", "SG_PROCED"},
                       "LL-",
                       "LLL",
                       "LLL",
                       "---",
                       "LLL",
                       "---",
                       false,
                       {{"", "MEDICO;CD_MEDICO;CD_ESPEC;CD_PROCED"}},
                       0,
                       {},
                       "Relação de Procedimentos - Período: ",
                       false,
                       false,
                       false,
                       {}};

// The three sources: the record's alias, its procedure row's, its number and quantity.
struct TFonteMembro {
  // Alias of the record that holds the date, professional, specialty and patient.
  const char* a;
  // Alias of the row that holds the procedure code.
  const char* linha;
  const char* numero;
  // SQL text of the quantity; a procedure row of a sheet counts as 1.
  const char* qtd;
  const char* tabela;
  // Null when the record is itself the procedure row, as in production, so no join is written.
  const char* juncaoLinha;
};
// The position here is the s of ColunaMembro and of Where(s). Production uses PR for both aliases,
// so the same text building serves the three sources.
constexpr TFonteMembro kFontesMembro[] = {
    {"F", "PF", "PF.NFICHA", "1", "FICHAATENDIMENTO F",
     "PROCEDFICHA PF ON PF.CD_UNIDADE = F.CD_UNIDADE AND PF.NFICHA = F.NFICHA"},
    {"S", "PS", "PS.NFICHA", "PS.QTD", "SADT S", "PROCEDSADT PS ON PS.CD_UNIDADE = S.CD_UNIDADE AND PS.NFICHA = S.NFICHA"},
    {"PR", "PR", "PR.NPRODUCAO", "PR.QTD", "PRODUCAO PR", nullptr}};

// A column of the member in the source's words. Both values are a unit value times the
// record's quantity, so every member's and the general report's totals agree.
std::string ColunaMembro(std::string_view c, size_t s, const std::string& col, const M& m) {
  // Example: VALOR_ATUAL for source 1 with col VALOR_PAR gives CAST(P.VALOR_PAR * PS.QTD AS DOUBLE
  // PRECISION) AS VALOR_ATUAL.
  const TFonteMembro& f = kFontesMembro[s];
  const std::string a = f.a, l = f.linha, qtd = f.qtd;
  if (c == "CD_UNIDADE") return l + ".CD_UNIDADE";
  // The number column differs by source (NPRODUCAO in production), so it is renamed to one field.
  if (c == "NFICHA") return std::string(f.numero) + " AS NFICHA";
  if (c == "CD_PROCED") return l + ".CD_PROCED";
  // The literal 1 of the sheets meets table columns in the same union column; the cast gives them
  // one type.
  if (c == "QTD") return "CAST(" + qtd + " AS INTEGER) AS QTD";
  if (c == "VALOR") {
    // No factor is needed, since the quantity of source 0 is 1.
    if (s == 0) return "CAST(PF.VALOR AS DOUBLE PRECISION) AS VALOR";
    // A production record of 3 at a stored price of 10 gives 30. With valorTabelaProducao the next
    // line takes the CADPROCED price instead.
    if (s == 2 && !m.valorTabelaProducao) return "CAST(PR.VALOR * PR.QTD AS DOUBLE PRECISION) AS VALOR";
    return "CAST(P.VALOR * " + qtd + " AS DOUBLE PRECISION) AS VALOR";
  }
  // This column follows cbValor through col, while VALOR above stays the same for either choice.
  if (c == "VALOR_ATUAL") return "CAST(P." + col + " * " + qtd + " AS DOUBLE PRECISION) AS VALOR_ATUAL";
  if (c == "DATA") return a + ".DATA";
  if (c == "CD_MEDICO") return a + ".CD_MEDICO";
  if (c == "CD_ESPEC") return a + ".CD_ESPEC";
  if (c == "NMATRICULA") return a + ".NMATRICULA";
  // Without an alias the result field is NOME, the name the patient orders sort by. NOME_MEDICO
  // gives NOME too, so a row should list only one of them.
  if (c == "NOME_PACIENTE") return "PAC.NOME";
  if (c == "NOME_MEDICO") return "M.NOME";
  if (c == "MEDICO") return "M.NOME AS MEDICO";
  if (c == "PACIENTE") return "PAC.NOME AS PACIENTE";
  if (c == "PROCEDIMENTO") return "P.NOME AS PROCEDIMENTO";
  if (c == "TIPCODIGO") return "M.TIPCODIGO";
  if (c == "NUMEROCR") return "M.NUMEROCR";
  if (c == "ESPECIFICACAO") return "E.ESPECIFICACAO";
  if (c == "CD_CBO") return "E.CD_CBO";
  if (c == "CD_MUNICIPIO") return "PAC.CD_MUNICIPIO";
  if (c == "MUNICIPIO") return "MU.MUNICIPIO";
  // Leading digits of the code serve as group keys: 1234567890 gives 12 here and 1234 in
  // SG_PROCED.
  if (c == "GR_PROCED") return "SUBSTRING(" + l + ".CD_PROCED FROM 1 FOR 2) AS GR_PROCED";
  if (c == "SG_PROCED") return "SUBSTRING(" + l + ".CD_PROCED FROM 1 FOR 4) AS SG_PROCED";
  // MontaSQL calls this, so an unknown key in a row shows up when the SQL is built, not when the
  // form is created.
  throw Exception("coluna do relatório desconhecida: " + std::string(c));
}

// '-' gives no text, 'I' an inner join, and any other letter a left join.
std::string JuncaoMembro(char tipo, const std::string& texto) {
  if (tipo == '-') return {};
  return std::string(tipo == 'I' ? " INNER JOIN " : " LEFT JOIN ") + texto;
}

// Places the controls of the whole family; the constructor then hides those the row does not use.
// Positions are fixed, so a hidden filter leaves its gap.
constexpr TLayoutRow kLayout[] = {
    {.Name = "lbPeriodo", .Parent = "UniPanel2", .Bounds = {12, 14, 60, 17}},
    {.Name = "edData1", .Parent = "UniPanel2", .Bounds = {80, 10, 120, 24}},
    {.Name = "lbA", .Parent = "UniPanel2", .Bounds = {206, 14, 14, 17}},
    {.Name = "edData2", .Parent = "UniPanel2", .Bounds = {222, 10, 120, 24}},
    {.Name = "edPaciente", .Parent = "UniPanel2", .Bounds = {12, 44, 100, 52}},
    {.Name = "btnBusca_Paciente", .Parent = "UniPanel2", .Bounds = {114, 70, 26, 26}},
    {.Name = "dePaciente", .Parent = "UniPanel2", .Bounds = {144, 44, 340, 52}},
    {.Name = "edProfissional", .Parent = "UniPanel2", .Bounds = {12, 100, 100, 52}},
    {.Name = "btnPesquisa_Medico", .Parent = "UniPanel2", .Bounds = {114, 126, 26, 26}},
    {.Name = "deProfissional", .Parent = "UniPanel2", .Bounds = {144, 100, 340, 52}},
    {.Name = "edEspecialidade", .Parent = "UniPanel2", .Bounds = {12, 156, 100, 52}},
    {.Name = "btnPesquisa_Especialidade", .Parent = "UniPanel2", .Bounds = {114, 182, 26, 26}},
    {.Name = "deEspecialidade", .Parent = "UniPanel2", .Bounds = {144, 156, 340, 52}},
    {.Name = "edProcedimento", .Parent = "UniPanel2", .Bounds = {12, 212, 100, 52}},
    {.Name = "btnPesquisa_Procedimento", .Parent = "UniPanel2", .Bounds = {114, 238, 26, 26}},
    {.Name = "deProcedimento", .Parent = "UniPanel2", .Bounds = {144, 212, 340, 52}},
    {.Name = "edMunicipio", .Parent = "UniPanel2", .Bounds = {12, 268, 100, 52}},
    {.Name = "btnPesquisa_Municipio", .Parent = "UniPanel2", .Bounds = {114, 294, 26, 26}},
    {.Name = "deMunicipio", .Parent = "UniPanel2", .Bounds = {144, 268, 340, 52}},
    {.Name = "edSegmento", .Parent = "UniPanel2", .Bounds = {12, 324, 50, 52}},
    {.Name = "edArea", .Parent = "UniPanel2", .Bounds = {66, 324, 60, 52}},
    {.Name = "edMicroArea", .Parent = "UniPanel2", .Bounds = {130, 324, 50, 52}},
    {.Name = "lbTipo", .Parent = "UniPanel2", .Bounds = {12, 384, 150, 17}},
    {.Name = "cbTipo", .Parent = "UniPanel2", .Bounds = {12, 402, 150, 24}},
    {.Name = "lbOrdem", .Parent = "UniPanel2", .Bounds = {170, 384, 150, 17}},
    {.Name = "cbOrdem", .Parent = "UniPanel2", .Bounds = {170, 402, 150, 24}},
    {.Name = "lbValor", .Parent = "UniPanel2", .Bounds = {328, 384, 156, 17}},
    {.Name = "cbValor", .Parent = "UniPanel2", .Bounds = {328, 402, 156, 24}},
};

// All five are linked for every member, shown or not. Entry 1 must stay the professional, because
// the constructor builds prof_ from kCodigosMembro[1].
constexpr TFiltroCodigo kCodigosMembro[] = {
    FiltroPaciente("edPaciente", "dePaciente", "btnBusca_Paciente"),
    FiltroProfissional("edProfissional", "deProfissional", "btnPesquisa_Medico", "edEspecialidade"),
    ComAusente(FiltroEspecialidade("edEspecialidade", "deEspecialidade", "btnPesquisa_Especialidade", "edProcedimento"),
               TCodigoAusente::Limpa, "Especialidade não encontrada"),
    FiltroProcedimento("edProcedimento", "deProcedimento", "btnPesquisa_Procedimento", "edMunicipio"),
    {"edMunicipio", "deMunicipio", "btnPesquisa_Municipio", TPesquisaCodigo::Simples, "Município", "CADMUN", "CD_MUNICIPIO",
     "MUNICIPIO", "Município não encontrado", "btnImprimir"}};

constexpr TFiltroTerritorio kTerritorioMembro[] = {{"edSegmento", 2}, {"edArea", 4}, {"edMicroArea", 2}};

}  // namespace

// Keeps a reference to the row, not a copy; the rows above are constants that live as long as the
// program.
TfrmRel_Procedimentos_Membro::TfrmRel_Procedimentos_Membro(TComponent* owner, const TMembroProcedimentos& m)
    : TfrmRel_Base(owner, m.nome, m.caption), membro_(m), periodo_(edData1, edData2), prof_(*this, kCodigosMembro[1]) {
  SetBounds(0, 0, 510, 500);
  ApplyLayout(*this, kLayout);
  edPaciente.SetFieldLabel("Paciente");
  edProfissional.SetFieldLabel("Profissional");
  edEspecialidade.SetFieldLabel("Especialidade");
  // & binds tighter than &&, and && tighter than ?:, so both the professional filter and the
  // values are needed for the caption with the colon. The reports by professional and by
  // professional and municipality get it; those with specialty get the other.
  edProcedimento.SetFieldLabel(m.filtros & M::Profissional && m.valores ? "Procedimento: (aceita código parcial)"
                                                                        : "Procedimento (aceita código parcial)");
  edMunicipio.SetFieldLabel("Município");
  edSegmento.SetFieldLabel("Segmento/Área/Microárea");
  edArea.SetFieldLabel(" ");
  edMicroArea.SetFieldLabel(" ");
  for (TEdit* d : {&dePaciente, &deProfissional, &deEspecialidade, &deProcedimento, &deMunicipio}) d->SetFieldLabel(" ");
  LigaFiltrosCodigo(*this, kCodigosMembro);
  LigaFiltrosTerritorio(*this, kTerritorioMembro);
  // Only the member's filters show.
  const auto mostra = [](bool v, std::initializer_list<TControl*> cs) {
    for (TControl* c : cs) c->SetVisible(v);
  };
  // The masked number converts to bool: 49 & 16 is 16, hence true.
  mostra(m.filtros & M::Paciente, {&edPaciente, &btnBusca_Paciente, &dePaciente});
  mostra(m.filtros & M::Profissional, {&edProfissional, &btnPesquisa_Medico, &deProfissional});
  mostra(m.filtros & M::Especialidade, {&edEspecialidade, &btnPesquisa_Especialidade, &deEspecialidade});
  mostra(m.filtros & M::Procedimento, {&edProcedimento, &btnPesquisa_Procedimento, &deProcedimento});
  mostra(m.filtros & M::Municipio, {&edMunicipio, &btnPesquisa_Municipio, &deMunicipio});
  mostra(m.filtros & M::Territorio, {&edSegmento, &edArea, &edMicroArea});
  mostra(m.valores, {&lbTipo, &cbTipo, &lbOrdem, &cbOrdem, &lbValor, &cbValor});
  for (TComboBox* b : {&cbTipo, &cbOrdem, &cbValor}) b->SetStyle(csDropDownList);
  // The order counts: Legendas reads index 1 as synthetic.
  cbTipo.SetItems({"Analítico", "Sintético"});
  cbTipo.SetItemIndex(0);
  std::vector<std::string> ordens;
  // Items keep the row's order, since OrdemCliente uses the selected index directly on
  // membro_.ordens.
  for (const M::Ordem& o : m.ordens) ordens.emplace_back(o.item);
  cbOrdem.SetItems(ordens);
  cbOrdem.SetItemIndex(m.ordemInicial);
  // Index 1 is read as VALOR_PAR in MontaSQL and as Tabela Particular in Legendas, so these two
  // items must not swap.
  cbValor.SetItems({"Valor da tabela do SUS", "Valor da tabela Particular"});
  cbValor.SetItemIndex(0);
  Periodo = &periodo_;
  if (m.profUsuario) ProfUsuario = &prof_;
  // Hooked only for a row with a key, so Fechando need not check for an empty section.
  if (!m.preferencias.empty()) OnClose = [this](TForm&, TCloseAction&) { Fechando(); };
  PreparaRelatorio(repRel, m.modeloPadrao());
}

TfrmRel_Procedimentos_Membro::~TfrmRel_Procedimentos_Membro() = default;

std::span<const TModeloRel> TfrmRel_Procedimentos_Membro::Modelos() const { return {&membro_.modelo, 1}; }

// The options kept per user (the report by professional).
void TfrmRel_Procedimentos_Membro::AoMostrar() {
  if (membro_.preferencias.empty()) return;
  Tdm& d = dm();
  const std::string secao(membro_.preferencias);
  d.CarregaPreferencias(UsuarioAtualSessao(), secao);
  // Applies a saved index only if it parses and lies within the items: with 4 orders, 3 is taken,
  // while 4, -1 or plain text leave the present choice. The fallback "0" selects the first item,
  // whatever ordemInicial says.
  const auto indice = [&d](const char* opcao, TComboBox& cb) {
    int64_t i = 0;
    if (TryStrToInt64(d.GetPreferencia(opcao, "0"), i) && i >= 0 && i < static_cast<int64_t>(cb.Items().size()))
      cb.SetItemIndex(static_cast<int>(i));
  };
  indice("ORDEM_IMPRESSAO", cbOrdem);
  indice("ANALITICO_SINTETICO", cbTipo);
  indice("VALOR", cbValor);
}

// Saves the positions of the three combos, not their texts, under the keys AoMostrar reads, so
// reordering a combo's items changes what a saved number means. The section is loaded first, then
// the values are set, and GravaPreferencias comes last.
void TfrmRel_Procedimentos_Membro::Fechando() {
  Tdm& d = dm();
  const std::string secao(membro_.preferencias);
  const int usuario = UsuarioAtualSessao();
  d.CarregaPreferencias(usuario, secao);
  d.SetPreferencia("ORDEM_IMPRESSAO", std::to_string(cbOrdem.ItemIndex()), secao, usuario);
  d.SetPreferencia("ANALITICO_SINTETICO", std::to_string(cbTipo.ItemIndex()), secao, usuario);
  d.SetPreferencia("VALOR", std::to_string(cbValor.ItemIndex()), secao, usuario);
  d.GravaPreferencias();
}

// With nothing selected (-1) or an index past the list, entry 0 is used, so a row must have at
// least one order.
std::string TfrmRel_Procedimentos_Membro::OrdemCliente() const {
  const int o = cbOrdem.ItemIndex();
  return std::string(membro_.ordens[o >= 0 && o < static_cast<int>(membro_.ordens.size()) ? o : 0].indice);
}

// Gathers conditions as one column per source, then writes a SELECT for each source with its own
// Where(s). The unit and the period are applied in each run, while an empty field adds no
// condition.
bool TfrmRel_Procedimentos_Membro::MontaSQL(std::string& sql, TCondicoesRel& c) {
  const M& m = membro_;
  const std::optional<int64_t> paciente = m.filtros & M::Paciente ? CodigoFiltro(edPaciente) : std::nullopt;
  const std::string col = cbValor.ItemIndex() == 1 ? "VALOR_PAR" : "VALOR";
  // The braces stand for each source's own column, so one call puts the same test on all three.
  if (m.procNaoNulo) c.Texto({"PF.CD_PROCED", "PS.CD_PROCED", "PR.CD_PROCED"}, "{} IS NOT NULL");
  c.Igual({"F.CD_UNIDADE", "S.CD_UNIDADE", "PR.CD_UNIDADE"}, Variant(static_cast<int64_t>(UnidadeAtualSessao())));
  periodo_.Aplica(c, {"F.DATA", "S.DATA", "PR.DATA"});
  const auto texto = [](const TEdit& e) { return Trim(e.Text()); };
  // The patient is bound as a number, whereas the codes below are bound as trimmed text, which
  // keeps leading zeros.
  if (paciente) c.Igual({"F.NMATRICULA", "S.NMATRICULA", "PR.NMATRICULA"}, Variant(*paciente));
  if (m.filtros & M::Especialidade)
    if (const std::string v = texto(edEspecialidade); !v.empty())
      c.Igual({"F.CD_ESPEC", "S.CD_ESPEC", "PR.CD_ESPEC"}, Variant(v));
  // Equality with a typed code already drops records with a null professional, so the IS NOT NULL
  // test is needed only when the field is empty.
  if (m.filtros & M::Profissional) {
    if (const std::string v = texto(edProfissional); !v.empty())
      c.Igual({"F.CD_MEDICO", "S.CD_MEDICO", "PR.CD_MEDICO"}, Variant(v));
    else if (m.profNaoNulo) c.Texto({"F.CD_MEDICO", "S.CD_MEDICO", "PR.CD_MEDICO"}, "{} IS NOT NULL");
  }
  // PAC is the same alias in the three sources, so one column name is enough. Once filled, these
  // tests also drop records with no CADSOCIAL row, even where that join is a left one.
  if (m.filtros & M::Territorio)
    for (auto [e, coluna] : {std::pair{&edSegmento, "PAC.SEGMENTO"}, {&edArea, "PAC.AREA"}, {&edMicroArea, "PAC.MICROAREA"}})
      if (const std::string v = texto(*e); !v.empty()) c.Igual({coluna}, Variant(v));
  if (m.filtros & M::Municipio)
    if (const std::string v = texto(edMunicipio); !v.empty()) c.Igual({"PAC.CD_MUNICIPIO"}, Variant(v));
  if (m.filtros & M::Procedimento)
    if (const std::string v = texto(edProcedimento); !v.empty())
      c.CodigoOuPrefixo({"PF.CD_PROCED", "PS.CD_PROCED", "PR.CD_PROCED"}, v, 10);
  sql.clear();
  // UNION ALL keeps equal rows, which two records with the same data can produce; a plain UNION
  // would merge them and lower the totals.
  for (size_t s = 0; s < std::size(kFontesMembro); ++s) {
    const TFonteMembro& f = kFontesMembro[s];
    const std::string a = f.a, l = f.linha;
    std::string cols;
    // The same key list runs for each source, so the SELECTs agree in the number and order of
    // columns, as a union requires.
    for (std::string_view cc : m.colunas) cols += (cols.empty() ? "" : ", ") + ColunaMembro(cc, s, col, m);
    std::string de = std::string(" FROM ") + f.tabela;
    if (f.juncaoLinha) de += JuncaoMembro(m.linha[s], f.juncaoLinha);
    // Join order follows dependency: the procedure row comes before P, which reads its code, and
    // CADSOCIAL before CADMUN, which reads PAC.
    de += JuncaoMembro(m.cadproced[s], "CADPROCED P ON P.CD_PROCED = " + l + ".CD_PROCED");
    de += JuncaoMembro(m.cadmedico[s], "CADMEDICO M ON M.CD_MEDICO = " + a + ".CD_MEDICO");
    de += JuncaoMembro(m.cadsocial[s], "CADSOCIAL PAC ON PAC.NMATRICULA = " + a + ".NMATRICULA");
    de += JuncaoMembro(m.especialidades[s], "ESPECIALIDADES E ON E.CD_ESPEC = " + a + ".CD_ESPEC");
    de += JuncaoMembro(m.cadmun[s], "CADMUN MU ON MU.CD_MUNICIPIO = PAC.CD_MUNICIPIO");
    sql += std::string(s == 0 ? "SELECT " : " UNION ALL SELECT ") + cols + de + c.Where(s);
  }
  return true;
}

void TfrmRel_Procedimentos_Membro::Legendas(TReport& rep) {
  const M& m = membro_;
  report::Template& t = rep.GetTemplate();
  // A member without the combos counts as analytic, whatever index the hidden cbTipo holds.
  const bool sintetico = m.valores && cbTipo.ItemIndex() == 1;
  // Visibility is set both ways, so an analytic print after a synthetic one shows the bands again.
  // Names absent from the template are skipped.
  for (std::string_view b : m.ocultos)
    if (report::Band* band = t.FindBand(b)) band->visible = !sintetico;
  // With the first choices, the patient report reads "Relação de Procedimentos por Paciente -
  // Período: ", the two dates joined by à, then " - Analítico - Tabela SUS".
  std::string titulo = std::string(m.titulo) + DateToStr(edData1.Date()) + " à " + DateToStr(edData2.Date());
  if (m.sufixoTipo) titulo += sintetico ? " - Sintético" : " - Analítico";
  if (m.sufixoTabela) titulo += cbValor.ItemIndex() == 1 ? " - Tabela Particular" : " - Tabela SUS";
  if (report::Item* i = t.FindItem("ppLabel13")) i->text = titulo;
  // Emptied when no municipality is typed, so text from the template or an earlier print does not
  // remain.
  if (report::Item* i = t.FindItem("ppLabel2"))
    i->text = m.apenasMunicipio && !Trim(edMunicipio.Text()).empty() ? "Apenas Município de " + deMunicipio.Text() : "";
}

TfrmRel_Procedimentos_Paciente::TfrmRel_Procedimentos_Paciente(TComponent* owner)
    : TfrmRel_Procedimentos_Membro(owner, kPacienteProc) {}
TfrmRel_Procedimentos_Profissional::TfrmRel_Procedimentos_Profissional(TComponent* owner)
    : TfrmRel_Procedimentos_Membro(owner, kProfissionalProc) {}
TfrmRel_Procedimentos_Medico_Municipio::TfrmRel_Procedimentos_Medico_Municipio(TComponent* owner)
    : TfrmRel_Procedimentos_Membro(owner, kMedicoMunicipioProc) {}
TfrmRel_Procedimentos_Especialidade::TfrmRel_Procedimentos_Especialidade(TComponent* owner)
    : TfrmRel_Procedimentos_Membro(owner, kEspecialidadeProc) {}
TfrmRel_Procedimentos_Espec_Prof::TfrmRel_Procedimentos_Espec_Prof(TComponent* owner)
    : TfrmRel_Procedimentos_Membro(owner, kEspecProfProc) {}

TfrmRel_Procedimentos_Paciente& frmRel_Procedimentos_Paciente() { return SessionInstance<TfrmRel_Procedimentos_Paciente>(); }
TfrmRel_Procedimentos_Profissional& frmRel_Procedimentos_Profissional() {
  return SessionInstance<TfrmRel_Procedimentos_Profissional>();
}
TfrmRel_Procedimentos_Medico_Municipio& frmRel_Procedimentos_Medico_Municipio() {
  return SessionInstance<TfrmRel_Procedimentos_Medico_Municipio>();
}
TfrmRel_Procedimentos_Especialidade& frmRel_Procedimentos_Especialidade() {
  return SessionInstance<TfrmRel_Procedimentos_Especialidade>();
}
TfrmRel_Procedimentos_Espec_Prof& frmRel_Procedimentos_Espec_Prof() {
  return SessionInstance<TfrmRel_Procedimentos_Espec_Prof>();
}

}  // namespace vel
