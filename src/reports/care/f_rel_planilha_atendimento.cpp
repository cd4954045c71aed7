/*
 * Filters, queries and captions the list of encounter sheets. MontaSQL turns the screen's filters
 * into one SELECT and leaves two results behind for later steps: filtro_, the text that Legendas
 * prints, and contagem_, the sheet conditions without age and territory, which Passes runs as a
 * separate count of patients. Both steps therefore need MontaSQL to have run first. CondicoesFicha
 * is the part the two queries share, and it takes its dates and times from Janela. Completa fills
 * columns that the SELECT returns as empty placeholders, such as INICIAIS.
 */
#include "reports/care/f_rel_planilha_atendimento.h"

#include <optional>

#include "data/utf8.h"
#include "frame/u_dm.h"
#include "frame/u_sessao_atual.h"
#include "platform/core/errors.h"
#include "platform/db/field.h"
#include "platform/text/format.h"
#include "platform/ui/layout.h"
#include "platform/ui/session.h"
#include "reports/care/u_idades_rel.h"

#include "rel_planilha_atendimento_template.h"

namespace vel {

TfrmRel_Planilha_Atendimento& frmRel_Planilha_Atendimento() { return SessionInstance<TfrmRel_Planilha_Atendimento>(); }

namespace {

constexpr TModeloRel kModelosPlaAte[] = {
    {"", "repRel", "PLAATE", "rpt_rel_planilha_atendimento", "Relação de Planilha de Atendimento"}};

// Controls are tied to their lookups by name, so renaming one in the header needs the same change
// here; the compiler will not notice a mismatch. The last name in each row is the next box down
// the form: professional, specialty, agreement, absence reason, then the first age box.
constexpr TFiltroCodigo kCodigosPlaAte[] = {
    FiltroProfissional("edProfissional", "deProfissional", "btnPesquisa_Medico", "edEspecialidade"),
    FiltroEspecialidade("edEspecialidade", "deEspecialidade", "btnPesquisa_Especialidade", "edConvenio"),
    {"edConvenio", "deConvenio", "btnPesquisa_Convenio", TPesquisaCodigo::Simples, "Convênio", "CONVENIOS", "CD_CONVENIO",
     "ABRV_CONVENIO", "Convênio não encontrada", "edMotivo"},
    {"edMotivo", "deMotivo", "btnPesquisa_Motivo", TPesquisaCodigo::Simples, "Motivo Falta", "FICHAATENDIMENTO_MOTIVO_FALTA",
     "CD_MOTIVO_FALTA", "DE_MOTIVO_FALTA", "Motivo Falta não encontrada", "edIdadeDe"}};

constexpr TFiltroTerritorio kTerritorioPlaAte[] = {
    {"edSegmento", 2, "Código inválido!"}, {"edArea", 4, "Código inválido!"}, {"edMicroArea", 2, "Código inválido!"}};

// Bounds are left, top, width and height, counted from the parent's corner: edIdadeDe at 10, 40
// lies inside gbPacientes, which itself starts at 12, 290. Names must match those given to the
// controls in the header.
constexpr TLayoutRow kLayout[] = {
    {.Name = "lbPeriodo", .Parent = "UniPanel2", .Bounds = {12, 12, 200, 17}},
    {.Name = "edData1", .Parent = "UniPanel2", .Bounds = {12, 30, 120, 24}},
    {.Name = "edHora1", .Parent = "UniPanel2", .Bounds = {136, 30, 60, 24}},
    {.Name = "edData2", .Parent = "UniPanel2", .Bounds = {210, 30, 120, 24}},
    {.Name = "edHora2", .Parent = "UniPanel2", .Bounds = {334, 30, 60, 24}},
    {.Name = "edProfissional", .Parent = "UniPanel2", .Bounds = {12, 62, 90, 52}},
    {.Name = "btnPesquisa_Medico", .Parent = "UniPanel2", .Bounds = {104, 88, 26, 26}},
    {.Name = "deProfissional", .Parent = "UniPanel2", .Bounds = {134, 62, 346, 52}},
    {.Name = "edEspecialidade", .Parent = "UniPanel2", .Bounds = {12, 118, 90, 52}},
    {.Name = "btnPesquisa_Especialidade", .Parent = "UniPanel2", .Bounds = {104, 144, 26, 26}},
    {.Name = "deEspecialidade", .Parent = "UniPanel2", .Bounds = {134, 118, 346, 52}},
    {.Name = "edConvenio", .Parent = "UniPanel2", .Bounds = {12, 174, 90, 52}},
    {.Name = "btnPesquisa_Convenio", .Parent = "UniPanel2", .Bounds = {104, 200, 26, 26}},
    {.Name = "deConvenio", .Parent = "UniPanel2", .Bounds = {134, 174, 346, 52}},
    {.Name = "edMotivo", .Parent = "UniPanel2", .Bounds = {12, 230, 90, 52}},
    {.Name = "btnPesquisa_Motivo", .Parent = "UniPanel2", .Bounds = {104, 256, 26, 26}},
    {.Name = "deMotivo", .Parent = "UniPanel2", .Bounds = {134, 230, 346, 52}},
    {.Name = "gbPacientes", .Parent = "UniPanel2", .Bounds = {12, 290, 468, 80}},
    {.Name = "lbIdade", .Parent = "gbPacientes", .Bounds = {10, 20, 120, 17}},
    {.Name = "edIdadeDe", .Parent = "gbPacientes", .Bounds = {10, 40, 50, 24}},
    {.Name = "edIdadeAte", .Parent = "gbPacientes", .Bounds = {66, 40, 50, 24}},
    {.Name = "lbTerritorio", .Parent = "gbPacientes", .Bounds = {150, 20, 200, 17}},
    {.Name = "edSegmento", .Parent = "gbPacientes", .Bounds = {150, 40, 40, 24}},
    {.Name = "edArea", .Parent = "gbPacientes", .Bounds = {196, 40, 60, 24}},
    {.Name = "edMicroArea", .Parent = "gbPacientes", .Bounds = {262, 40, 40, 24}},
    {.Name = "chIgnora_Faltosos", .Parent = "UniPanel2", .Bounds = {12, 396, 160, 20}},
    {.Name = "lbOrdImp", .Parent = "UniPanel2", .Bounds = {224, 380, 200, 17}},
    {.Name = "cbOrdImp", .Parent = "UniPanel2", .Bounds = {224, 398, 180, 24}},
};

// Indexed by the position chosen in cbOrdImp, so these entries and the items set in the
// constructor must keep the same order.
constexpr const char* kOrdensPlaAte[] = {" ORDER BY F.CD_UNIDADE, F.NFICHA ", " ORDER BY P.NOME ", " ORDER BY M.NOME ",
                                         " ORDER BY E.ESPECIFICACAO "};

// The absence reason is the sheet's own (FICHAATENDIMENTO_MOTIVO_FALTA), not the
// description of its referral type.
constexpr char kSelectPlaAte[] =
    "SELECT F.CD_UNIDADE, F.NFICHA, F.DATA, F.HORA, F.CD_TIPO_ATEND, F.CD_ESPEC, F.NMATRICULA, F.HR_ALTA, "
    "F.RECEITA AS SUBJETIVO, F.CONDUTA_TRIAGEM AS OBJETIVO, F.CONDUTA AS PLANO, T.DE_TIPO_ATEND, E.ESPECIFICACAO, "
    "P.NOME, P.DATANASCIMENTO, P.SEXO, P.SEGMENTO, P.AREA, P.MICROAREA, P.FAMILIA, P.ENDERECO, P.NUMERO, P.FONE, "
    "P.FONE2, P.CELULAR, P.CPF, P.NCARTAO, M.NOME AS MEDICO, M.TIPCODIGO, M.NUMEROCR, PF.USOMUN AS PRONTUARIO_FISICO, "
    "R.DE_RISCO, B.DESCRICAO AS BAIRRO, MP.MUNICIPIO, MP.UF AS MUNICIPIO_UF, MF.DE_MOTIVO_FALTA AS MOTIVO_FALTA, "
    "CAST(NULL AS VARCHAR(2)) AS FAIXAET, CAST(NULL AS VARCHAR(10)) AS IDADE, CAST(0 AS INTEGER) AS ORDEM, "
    "CAST(NULL AS VARCHAR(20)) AS INICIAIS "
    "FROM FICHAATENDIMENTO F "
    "LEFT JOIN CADSOCIAL P ON P.NMATRICULA = F.NMATRICULA "
    "LEFT JOIN REGIAO B ON B.CD_BAIRRO = P.CD_BAIRRO "
    "LEFT JOIN CADMUN MP ON MP.CD_MUNICIPIO = P.CD_MUNICIPIO "
    "LEFT JOIN CADSOCIAL_CADUNI PF ON PF.NMATRICULA = F.NMATRICULA AND PF.CD_UNIDADE = F.CD_UNIDADE "
    "LEFT JOIN TU_TIPO_ATENDIMENTO T ON T.CD_TIPO_ATEND = F.CD_TIPO_ATEND "
    "LEFT JOIN ESPECIALIDADES E ON E.CD_ESPEC = F.CD_ESPEC "
    "LEFT JOIN CADMEDICO M ON M.CD_MEDICO = F.CD_MEDICO "
    "LEFT JOIN RISCO R ON R.CD_RISCO = F.CD_RISCO "
    "LEFT JOIN FICHAATENDIMENTO_MOTIVO_FALTA MF ON MF.CD_MOTIVO_FALTA = F.CD_MOTIVO_FALTA";

}  // namespace

// periodo_ is built from edData1 and edData2, which works because the header declares both boxes
// before it; members are constructed in declaration order.
TfrmRel_Planilha_Atendimento::TfrmRel_Planilha_Atendimento(TComponent* owner)
    : TfrmRel_Base(owner, "frmRel_Planilha_Atendimento", ".: Planilha de Atendimento"),
      periodo_(edData1, edData2, {.Vazio = "Informe o período para a impressão!", .Invertido = false}) {
  SetBounds(0, 0, 500, 520);
  ApplyLayout(*this, kLayout);
  edProfissional.SetFieldLabel("Profissional");
  edEspecialidade.SetFieldLabel("Especialidade");
  edConvenio.SetFieldLabel("Convênio");
  edMotivo.SetFieldLabel("Motivo Falta");
  // The description boxes show the name belonging to a code, so the user can read them but types
  // only in the code boxes.
  for (TEdit* d : {&deProfissional, &deEspecialidade, &deConvenio, &deMotivo}) {
    d->SetFieldLabel(" ");
    d->SetReadOnly(true);
  }
  for (TEdit* h : {&edHora1, &edHora2}) h->SetEditMask("99:99");
  cbOrdImp.SetItems({"Nº Ficha", "Paciente", "Profissional", "Especialidade"});
  cbOrdImp.SetItemIndex(0);
  LigaFiltrosCodigo(*this, kCodigosPlaAte);
  LigaFiltrosTerritorio(*this, kTerritorioPlaAte);
  // The base class gets a pointer to a member of this same form, so the period lives as long as
  // the form that uses it.
  Periodo = &periodo_;
  LayoutComDados = true;
  FechaAposImprimir = true;
  PreparaRelatorio(repRel, rel_planilha_atendimento_template());
}

TfrmRel_Planilha_Atendimento::~TfrmRel_Planilha_Atendimento() = default;

std::span<const TModeloRel> TfrmRel_Planilha_Atendimento::Modelos() const { return kModelosPlaAte; }

// Each showing resets the times to the whole day, whatever was typed before; the dates are not
// touched here.
void TfrmRel_Planilha_Atendimento::AoMostrar() {
  edHora1.SetText("00:00");
  edHora2.SetText("23:59");
  edData1.SetFocus();
}

// Copies the first character after the start or a blank, in its original case, and skips the rest
// of each word. "Ana de Souza" gives "AdS". Several blanks in a row count as one break, and an
// empty name gives an empty text.
std::string TfrmRel_Planilha_Atendimento::Iniciais(std::string_view nome) {
  const std::string n = Trim(nome);
  std::string r;
  size_t letras = 0;
  bool inicio = true;
  for (size_t i = 0; i < n.size() && letras < 20;) {
    size_t len = 1;  // one character of UTF-8
    const auto b = static_cast<unsigned char>(n[i]);
    // The lead byte tells how many bytes the character takes, so an accented initial is copied
    // whole: "É" is C3 89 in UTF-8 and gives 2. The limit of 20 counts characters, not bytes.
    if (b >= 0xF0) len = 4;
    else if (b >= 0xE0) len = 3;
    else if (b >= 0xC0) len = 2;
    // A name cut off in the middle of a character would otherwise move the index past the end of
    // the text.
    len = std::min(len, n.size() - i);
    if (n[i] == ' ') {
      inicio = true;
    } else if (inicio) {
      r.append(n, i, len);
      ++letras;
      inicio = false;
    }
    i += len;
  }
  return r;
}

// With a start of 10 March and an end of 5 March, both dates become 5 March, while the two typed
// times still apply.
TJanelaRel TfrmRel_Planilha_Atendimento::Janela() const {
  // An end before the start is the end's day alone.
  const TDateTime ate = periodo_.Fim(), de = DateOf(ate) < DateOf(periodo_.Inicio()) ? ate : periodo_.Inicio();
  return {.De = de, .HoraDe = Trim(edHora1.Text()), .Ate = ate, .HoraAte = Trim(edHora2.Text())};
}

// Runs twice for each MontaSQL: once for the list, with filtro_ to collect the caption, and once
// for the count, with a null filtro so that no text is added again. Conditions here may use alias
// F alone, because the count reads FICHAATENDIMENTO without joining the patient table.
void TfrmRel_Planilha_Atendimento::CondicoesFicha(TCondicoesRel& c, std::string* filtro) const {
  const auto texto = [filtro](const std::string& t) {
    if (filtro) *filtro += t;
  };
  c.Igual({"F.CD_UNIDADE"}, Variant(UnidadeAtualSessao()));
  // A sheet with no absence reason counts as attended. If a reason is also typed in edMotivo, the
  // two conditions exclude each other and the list is empty.
  if (chIgnora_Faltosos.Checked()) c.Texto("F.CD_MOTIVO_FALTA IS NULL");
  if (const std::string m = Trim(edProfissional.Text()); !m.empty()) {
    c.Igual({"F.CD_MEDICO"}, Variant(m));
    texto("  Profissional: " + m + "-" + deProfissional.Text());
  }
  if (const std::string e = Trim(edEspecialidade.Text()); !e.empty()) {
    c.Igual({"F.CD_ESPEC"}, Variant(e));
    texto("  Especialidade: " + e + "-" + deEspecialidade.Text());
  }
  // The reason and the agreement are bound as numbers, while professional and specialty above are
  // bound as the typed text. A box that yields no code adds no condition.
  if (const std::optional<int64_t> motivo = CodigoFiltro(edMotivo)) {
    c.Igual({"F.CD_MOTIVO_FALTA"}, Variant(*motivo));
    texto("  Motivo: " + std::to_string(*motivo) + "-" + deMotivo.Text());
  }
  if (const std::optional<int64_t> convenio = CodigoFiltro(edConvenio)) {
    c.Igual({"F.CD_CONVENIO"}, Variant(*convenio));
    texto("  Convênio: " + std::to_string(*convenio) + "-" + deConvenio.Text());
  }
  // The window's times are parsed and bound here; one that does not convert stops.
  const TJanelaRel j = Janela();
  j.Aplica(c, {"F"});
  const std::string h1 = j.InicioHHMMSS(), h2 = j.FimHHMMSS();
  if (periodo_.Fim() - periodo_.Inicio() < 1) texto("  Dia: " + DateToStr(periodo_.Inicio()) + " das  " + h1 + " às " + h2);
  else
    texto("  Período de: " + DateToStr(periodo_.Inicio()) + " " + h1 + "  Período até: " + DateToStr(periodo_.Fim()) + " " +
          h2);
}

// Patient conditions go straight into c and their text into paciente, so they stay out of the
// count; the caption is joined afterwards with the sheet filters first.
bool TfrmRel_Planilha_Atendimento::MontaSQL(std::string& sql, TCondicoesRel& c) {
  filtro_.clear();
  std::string paciente;
  const std::optional<int64_t> de = CodigoFiltro(edIdadeDe), ate = CodigoFiltro(edIdadeAte);
  const std::pair<TEdit*, const char*> territorio[] = {
      {&edSegmento, "P.SEGMENTO"}, {&edArea, "P.AREA"}, {&edMicroArea, "P.MICROAREA"}};
  // Labels share their index with the territorio array above; both must change together.
  const char* rotulos[] = {"  Segmento: ", "  Área: ", "  Microárea: "};
  for (size_t i = 0; i < 3; ++i)
    if (const std::string t = Trim(territorio[i].first->Text()); !t.empty()) {
      c.Igual({territorio[i].second}, Variant(t));
      paciente += rotulos[i] + t;
    }
  // Age is taken on the sheet's date, not today, with a year counted as 365 days: 6570 days after
  // birth make 18. Without a birth date the result is NULL, which no comparison accepts, so
  // filling either age box drops that sheet.
  if (de) {
    c.Expressao({"F"}, "CAST((F.DATA - CAST(P.DATANASCIMENTO AS DATE)) / 365 AS INTEGER) >= ?", {Variant(*de)});
    paciente += "  Idade >= " + std::to_string(*de);
  }
  if (ate) {
    c.Expressao({"F"}, "CAST((F.DATA - CAST(P.DATANASCIMENTO AS DATE)) / 365 AS INTEGER) <= ?", {Variant(*ate)});
    paciente += "  Idade <= " + std::to_string(*ate);
  }
  CondicoesFicha(c, &filtro_);
  filtro_ += paciente;
  // Starts from an empty set, since conditions left from an earlier run of the same form would
  // otherwise add up.
  contagem_ = TCondicoesRel();
  CondicoesFicha(contagem_, nullptr);
  // With nothing selected the index is -1, which the clamp turns into 0, the order by sheet
  // number.
  sql = kSelectPlaAte + c.Where() + kOrdensPlaAte[std::clamp(cbOrdImp.ItemIndex(), 0, 3)];
  return true;
}

// The NOME field is looked up once and the callback reads it again for whichever row is current.
// INICIAIS is declared with 20 characters in the SELECT, matching the limit in Iniciais.
void TfrmRel_Planilha_Atendimento::Completa() {
  TField& nome = cdsRel.FieldByName("NOME");
  NumeraIdadesRel(cdsRel,
                  [&nome](TClientDataSet& ds) { ds.FieldByName("INICIAIS").SetAsString(Iniciais(nome.AsString())); });
}

// A layout without this item is simply printed without the filter text.
void TfrmRel_Planilha_Atendimento::Legendas(TReport& rep) {
  if (report::Item* i = rep.GetTemplate().FindItem("lbldia")) i->text = "Filtro: " + filtro_;
}

// The distinct patients of the sheet filters alone; a failure keeps the caption.
void TfrmRel_Planilha_Atendimento::Passes(TReport& rep) {
  // cdsGet_Data belongs to the data module and not to this form, so it is closed before use and
  // again on both the normal and the failing path.
  Tdm& d = dm();
  try {
    d.cdsGet_Data.Close();
    // The parameters can be bound only once the command text is set, and must be bound before
    // Open. Sheets without a patient number are not counted, because COUNT(DISTINCT) skips NULL.
    d.cdsGet_Data.SetCommandText("SELECT COUNT(DISTINCT(NMATRICULA)) AS QTD FROM FICHAATENDIMENTO F" + contagem_.Where());
    contagem_.Vincula(d.cdsGet_Data.Params);
    d.cdsGet_Data.Open();
    // The value is copied out before the dataset closes.
    const std::string qtd = d.cdsGet_Data.FieldByName("QTD").AsString();
    d.cdsGet_Data.Close();
    if (report::Item* i = rep.GetTemplate().FindItem("lblPacientes")) i->text = qtd;
  } catch (const std::exception&) {
    d.cdsGet_Data.Close();
  }
  // Reached whether or not the count worked, so the rows are left at the first one either way.
  cdsRel.First();
}

}  // namespace vel
