/*
 * Prints one professional's encounter sheets for a single day and pads the list with blank lines
 * to fill the last page. A caller may preset the professional, specialty and date before the form
 * is shown; AoMostrar then locks the professional and completes missing descriptions, and
 * LimpaPreset removes the presets. Print options are read from the user's preferences in AoMostrar
 * and written back by UniFormClose. For the report itself, MontaSQL builds the query and resumo_,
 * which Legendas prints, while Completa stores the row count in linhas_, which Passes needs for
 * its padding.
 */
#include "reports/care/f_rel_planilha_profissional.h"

#include "data/u_faixa_texto.h"
#include "data/u_funcoes_data.h"
#include "data/utf8.h"
#include "data/u_mensagens.h"
#include "frame/u_dm.h"
#include "frame/u_mm.h"
#include "frame/u_sessao_atual.h"
#include "platform/core/errors.h"
#include "platform/db/field.h"
#include "platform/text/format.h"
#include "platform/ui/layout.h"
#include "platform/ui/session.h"
#include "reports/care/u_idades_rel.h"
#include "reports/framework/u_janela_rel.h"

#include "rel_planilha_profissional_template.h"

namespace vel {

TfrmRel_Planilha_Profissional& frmRel_Planilha_Profissional() { return SessionInstance<TfrmRel_Planilha_Profissional>(); }

namespace {

constexpr TModeloRel kModelosPlaProf[] = {
    {"", "repRel", "PLAPROF", "rpt_planilha_profissional", "Relatório de Planilha de Atendimento por Profissional"}};

// AoMostrar addresses these rows by position, 0 for the professional and 1 for the specialty, so
// their order matters.
constexpr TFiltroCodigo kCodigosPlaProf[] = {
    ComAusente(FiltroProfissional("edCD_MEDICO", "deDE_MEDICO", "btnPesquisa_Medico", "edCD_MEDICO"), TCodigoAusente::Limpa,
               "Médico não encontrado"),
    FiltroEspecialidade("edCD_ESPEC", "deDE_ESPEC", "btnPesquisa_Especialidade", "cbOrdImp")};

// Used for both loading and saving; a different name here would leave users' stored options
// unread.
constexpr char kSecaoPlaProf[] = "RPLANILHA_PROF";

constexpr TLayoutRow kLayout[] = {
    {.Name = "lbData", .Parent = "UniPanel2", .Bounds = {12, 12, 120, 17}},
    {.Name = "edData", .Parent = "UniPanel2", .Bounds = {12, 30, 120, 24}},
    {.Name = "edHora1", .Parent = "UniPanel2", .Bounds = {138, 30, 60, 24}},
    {.Name = "lbAs", .Parent = "UniPanel2", .Bounds = {204, 34, 18, 17}},
    {.Name = "edHora2", .Parent = "UniPanel2", .Bounds = {224, 30, 60, 24}},
    {.Name = "cbIgnoraFaltas", .Parent = "UniPanel2", .Bounds = {300, 32, 200, 20}},
    {.Name = "edCD_MEDICO", .Parent = "UniPanel2", .Bounds = {12, 62, 90, 52}},
    {.Name = "btnPesquisa_Medico", .Parent = "UniPanel2", .Bounds = {104, 88, 26, 26}},
    {.Name = "deDE_MEDICO", .Parent = "UniPanel2", .Bounds = {134, 62, 366, 52}},
    {.Name = "edCD_ESPEC", .Parent = "UniPanel2", .Bounds = {12, 118, 90, 52}},
    {.Name = "btnPesquisa_Especialidade", .Parent = "UniPanel2", .Bounds = {104, 144, 26, 26}},
    {.Name = "deDE_ESPEC", .Parent = "UniPanel2", .Bounds = {134, 118, 366, 52}},
    {.Name = "lbOrdImp", .Parent = "UniPanel2", .Bounds = {12, 178, 200, 17}},
    {.Name = "cbOrdImp", .Parent = "UniPanel2", .Bounds = {12, 196, 200, 24}},
    {.Name = "lbQuantidade", .Parent = "UniPanel2", .Bounds = {224, 178, 140, 17}},
    {.Name = "edQuantidade", .Parent = "UniPanel2", .Bounds = {224, 196, 60, 24}},
    {.Name = "lbDica", .Parent = "UniPanel2", .Bounds = {290, 200, 210, 17}},
    {.Name = "cbImpDireto", .Parent = "UniPanel2", .Bounds = {12, 228, 260, 20}},
};

// Follows the order of the items in cbOrdImp. Ascending age sorts the birth date descending,
// because the youngest patient has the latest date. Sheets without a risk class take priority 99
// and so come after those with a lower number, and equal priorities are sorted by time.
constexpr const char* kOrdensPlaProf[] = {"ORDER BY F.CD_UNIDADE, F.NFICHA ",
                                          "ORDER BY P.NOME ",
                                          "ORDER BY P.DATANASCIMENTO DESC ",
                                          "ORDER BY P.DATANASCIMENTO ",
                                          "ORDER BY F.NMATRICULA ",
                                          "ORDER BY F.HORA ",
                                          "ORDER BY COALESCE(R.PRIORIDADE,99), F.HORA "};

// The outer joins keep a sheet in the list even when its patient, risk or appointment has no
// match. FAIXAET, IDADE and ORDEM are typed placeholders, so that the dataset already has these
// columns when values are written to them later.
constexpr char kSelectPlaProf[] =
    "SELECT F.CD_UNIDADE, F.NFICHA, F.DATA, F.HORA, F.CD_TIPO_ATEND, F.CD_ESPEC, F.NMATRICULA, "
    "CAST(NULL AS CHAR(1)) AS FLG_APP, T.DE_TIPO_ATEND, TF.TIPOFICHA, E.ESPECIFICACAO, P.NOME, P.DATANASCIMENTO, "
    "P.SEXO, P.SEGMENTO, P.AREA, P.MICROAREA, P.FAMILIA, P.NCARTAO, P.GESTANTE, P.HIPERTENSO, P.DIABETICO, "
    "P.INSULINA, P.ENDERECO, P.NUMERO, P.EMPRESA_FONE, P.FONE, P.FONE2, P.ESUS_APELIDO AS NOME_SOCIAL, "
    "B.DESCRICAO AS BAIRRO, M.NOME AS MEDICO, M.TIPCODIGO, M.NUMEROCR, TV.DE_TIPO_VAGA, R.DE_RISCO, "
    "PF.USOMUN AS PRONTUARIO_FISICO, CAST(NULL AS VARCHAR(2)) AS FAIXAET, CAST(NULL AS VARCHAR(10)) AS IDADE, "
    "CAST(0 AS INTEGER) AS ORDEM, COALESCE(R.PRIORIDADE,99) AS PRIORIDADE "
    "FROM FICHAATENDIMENTO F "
    "LEFT JOIN CADSOCIAL P ON P.NMATRICULA = F.NMATRICULA "
    "LEFT JOIN CADSOCIAL_CADUNI PF ON PF.NMATRICULA = F.NMATRICULA AND PF.CD_UNIDADE = F.CD_UNIDADE "
    "LEFT JOIN REGIAO B ON B.CD_BAIRRO = P.CD_BAIRRO "
    "LEFT JOIN RISCO R ON R.CD_RISCO = F.CD_RISCO "
    "LEFT JOIN TU_TIPO_ATENDIMENTO T ON T.CD_TIPO_ATEND = F.CD_TIPO_ATEND "
    "LEFT JOIN TIPOFICHA TF ON TF.CD_TIPOFICHA = F.CD_TIPOFICHA "
    "LEFT JOIN ESPECIALIDADES E ON E.CD_ESPEC = F.CD_ESPEC "
    "LEFT JOIN CADMEDICO M ON M.CD_MEDICO = F.CD_MEDICO "
    "LEFT JOIN AGENDA A ON A.CD_UNIDADE = F.CD_UNIDADE AND A.NFICHA = F.NFICHA "
    "LEFT JOIN TIPO_VAGA TV ON TV.CD_TIPO_VAGA = A.CD_TIPO_VAGA";

// A typed time, or nothing when it is blank or not a time of day.
std::optional<TDateTime> HoraPlaProf(const TEdit& e) {
  // Only a conversion error counts as no time; other exceptions pass on to the caller.
  try {
    if (TJanelaRel::Vazia(e.Text())) return std::nullopt;
    return TJanelaRel::Hora(e.Text(), 0);
  } catch (const EConvertError&) {
    return std::nullopt;
  }
}

}  // namespace

TfrmRel_Planilha_Profissional::TfrmRel_Planilha_Profissional(TComponent* owner)
    : TfrmRel_Base(owner, "frmRel_Planilha_Profissional", ".: Planilha de Atendimento por Profissional") {
  SetBounds(0, 0, 520, 330);
  ApplyLayout(*this, kLayout);
  edCD_MEDICO.SetFieldLabel("Profissional");
  deDE_MEDICO.SetFieldLabel(" ");
  edCD_ESPEC.SetFieldLabel("Especialidade");
  deDE_ESPEC.SetFieldLabel(" ");
  for (TEdit* e : {&deDE_MEDICO, &deDE_ESPEC}) e->SetReadOnly(true);
  for (TEdit* h : {&edHora1, &edHora2}) h->SetEditMask("99:99");
  // The position of each item is what gets saved as ORDEM_IMPRESSAO, so inserting one in the
  // middle would change the meaning of orders users have already stored.
  cbOrdImp.SetItems({"Nº da Ficha", "Nome", "Idade Crescente", "Idade Decrescente", "Matrícula", "Horário da Ficha",
                     "Classificação de Risco"});
  cbOrdImp.SetItemIndex(0);
  edQuantidade.SetDecimalPrecision(0);
  edQuantidade.SetValue(0);
  LigaFiltrosCodigo(*this, kCodigosPlaProf);
  LayoutComDados = true;
  FechaAposImprimir = true;
  // Saving the options hangs on the close event, so they are stored whether or not anything was
  // printed.
  OnClose = [this](TForm&, TCloseAction&) { UniFormClose(); };
  PreparaRelatorio(repRel, rel_planilha_profissional_template());
}

TfrmRel_Planilha_Profissional::~TfrmRel_Planilha_Profissional() = default;

std::span<const TModeloRel> TfrmRel_Planilha_Profissional::Modelos() const { return kModelosPlaProf; }

// Returns how many lines are missing from the last page. With 10 per page, 7 rows give 3, 23 give
// 7, and 10 or 20 give 0. An empty list gives a whole page of 10, and a page size of zero or less
// turns the padding off.
int TfrmRel_Planilha_Profissional::LinhasEmBranco(int n, int porPagina) {
  if (porPagina <= 0) return 0;
  if (n < porPagina) return porPagina - n;
  if (n > porPagina && n % porPagina != 0) return porPagina - n % porPagina;
  return 0;
}

// A code left in edCD_MEDICO would lock the professional at the next showing, and an old
// Data_Agenda would replace today's date.
void TfrmRel_Planilha_Profissional::LimpaPreset() {
  for (TEdit* e : {&edCD_MEDICO, &deDE_MEDICO, &edCD_ESPEC, &deDE_ESPEC}) e->SetText("");
  Data_Agenda.clear();
}

// Preferences are applied first, then whatever the caller preset. The professional, specialty and
// date boxes are never filled from preferences.
void TfrmRel_Planilha_Profissional::AoMostrar() {
  Tdm& d = dm();
  d.CarregaPreferencias(UsuarioAtualSessao(), kSecaoPlaProf);
  int64_t i = 0;
  // A stored order that is not a number or lies outside the list is ignored, and the combo keeps
  // its current choice.
  if (TryStrToInt64(d.GetPreferencia("ORDEM_IMPRESSAO", "0"), i) && i >= 0 &&
      i < static_cast<int64_t>(cbOrdImp.Items().size()))
    cbOrdImp.SetItemIndex(static_cast<int>(i));
  cbImpDireto.SetChecked(UpperCase(d.GetPreferencia("DIRETO_IMPRESSORA", "FALSE")) == "TRUE");
  edQuantidade.SetValue(StrToIntSeguro(d.GetPreferencia("QTD_LINHAS", "0")));
  cbIgnoraFaltas.SetChecked(UpperCase(d.GetPreferencia("IGNORAR_FALTOSOS", "FALSE")) == "TRUE");
  // A professional a caller preset cannot be changed here.
  const bool livre = Trim(edCD_MEDICO.Text()).empty();
  edCD_MEDICO.SetEnabled(livre);
  btnPesquisa_Medico.SetEnabled(livre);
  deDE_MEDICO.SetEnabled(livre);
  // A caller may set just the code; the lookup then runs here to fill in the name. It is skipped
  // when the description is already there.
  if (!livre && Trim(deDE_MEDICO.Text()).empty()) ValidaFiltroCodigo(*this, kCodigosPlaProf[0]);
  if (!Trim(edCD_ESPEC.Text()).empty() && Trim(deDE_ESPEC.Text()).empty()) ValidaFiltroCodigo(*this, kCodigosPlaProf[1]);
  TDateTime agenda = 0;
  // A usable preset date wins. When it is blank or does not parse, today is used and the focus
  // goes to the date so the user can change it.
  if (DataPreenchida(Data_Agenda) && TryStrToDate(Trim(Data_Agenda), agenda)) {
    edData.SetDate(agenda);
  } else {
    edData.SetDate(Date());
    edData.SetFocus();
  }
}

// All four options are set first and then written together by GravaPreferencias. They are stored
// per user under the section that AoMostrar reads.
void TfrmRel_Planilha_Profissional::UniFormClose() {
  Tdm& d = dm();
  const int usuario = UsuarioAtualSessao();
  d.CarregaPreferencias(usuario, kSecaoPlaProf);
  // No selection is -1 and is saved as 0, the first order.
  d.SetPreferencia("ORDEM_IMPRESSAO", std::to_string(std::max(cbOrdImp.ItemIndex(), 0)), kSecaoPlaProf, usuario);
  d.SetPreferencia("DIRETO_IMPRESSORA", BoolParaTexto(cbImpDireto.Checked()), kSecaoPlaProf, usuario);
  // An empty quantity is saved as 0 and a fraction is cut off, so 12.5 is stored as 12.
  d.SetPreferencia("QTD_LINHAS", std::to_string(static_cast<int64_t>(edQuantidade.Value().value_or(0))), kSecaoPlaProf,
                   usuario);
  d.SetPreferencia("IGNORAR_FALTOSOS", BoolParaTexto(cbIgnoraFaltas.Checked()), kSecaoPlaProf, usuario);
  d.GravaPreferencias();
}

// The unit, professional and day are conditions of every run; the specialty and the absence filter
// are added only when used.
bool TfrmRel_Planilha_Profissional::MontaSQL(std::string& sql, TCondicoesRel& c) {
  resumo_.clear();
  c.Igual({"F.CD_UNIDADE"}, Variant(UnidadeAtualSessao()));
  // Added even if the box is blank, so this relies on Verifica having refused an empty
  // professional.
  c.Igual({"F.CD_MEDICO"}, Variant(CodigoTextoFiltro(edCD_MEDICO, kTamMedico)));
  if (cbIgnoraFaltas.Checked()) c.Texto("F.CD_MOTIVO_FALTA IS NULL");
  if (const std::string e = CodigoTextoFiltro(edCD_ESPEC, kTamEspecialidade); !e.empty()) {
    c.Igual({"F.CD_ESPEC"}, Variant(e));
    resumo_ += "  Especialidade: " + e + "-" + deDE_ESPEC.Text();
  }
  // The time part is removed because the date is compared for equality.
  c.Igual({"F.DATA"}, Variant::FromDate(DateOf(edData.Date())));
  // A time that is blank or not a time leaves its end of the day open, unsaid.
  const std::optional<TDateTime> h1 = HoraPlaProf(edHora1), h2 = HoraPlaProf(edHora2);
  // Both limits are inclusive. A missing start becomes 00:00:00 and a missing end 23:59:59, so a
  // sheet whose F.HORA is NULL is left out even when no time was typed.
  c.MaiorIgual({"F.HORA"}, Variant::FromTime(h1.value_or(EncodeTime(0, 0, 0))));
  if (h1) resumo_ += "  Horário: " + Trim(edHora1.Text());
  c.MenorIgual({"F.HORA"}, Variant::FromTime(h2.value_or(EncodeTime(23, 59, 59))));
  if (h2) resumo_ += " às " + Trim(edHora2.Text());
  // Keeps the index within the seven entries of kOrdensPlaProf, also when nothing is selected.
  const int ordem = std::clamp(cbOrdImp.ItemIndex(), 0, 6);
  sql = kSelectPlaProf + c.Where() + kOrdensPlaProf[ordem];
  return true;
}

// A date of 0 stands for an empty date box. Returning false reports that the filters are not
// complete.
bool TfrmRel_Planilha_Profissional::Verifica() {
  if (Trim(edCD_MEDICO.Text()).empty() || edData.Date() == 0) {
    Mensagem("Informe o profissional e a data de atendimento!", 2);
    edData.SetFocus();
    return false;
  }
  return true;
}

// The count is kept because Passes adds rows of its own and needs the number of real ones.
void TfrmRel_Planilha_Profissional::Completa() { linhas_ = NumeraIdadesRel(cdsRel); }

// The date goes in the title and the professional in the line below, followed by the optional
// filters gathered in resumo_. Items the layout lacks are passed over.
void TfrmRel_Planilha_Profissional::Legendas(TReport& rep) {
  if (report::Item* i = rep.GetTemplate().FindItem("lblTitulo"))
    i->text = "Planilha de Atendimento por Profissional - Data: " + DateToStr(edData.Date());
  if (report::Item* i = rep.GetTemplate().FindItem("lbldia"))
    i->text = "Profissional: " + Trim(edCD_MEDICO.Text()) + "-" + deDE_MEDICO.Text() + resumo_;
}

// Blank lines numbered on, up to a whole last page.
void TfrmRel_Planilha_Profissional::Passes(TReport&) {
  const double q = edQuantidade.Value().value_or(0);
  // A fractional quantity becomes 0, which means no padding.
  const int porPagina = q == static_cast<int>(q) ? static_cast<int>(q) : 0;
  const int unidade = UnidadeAtualSessao();
  // The number of blanks is worked out once, before rows are added. With 23 rows and 10 per page,
  // seven are appended and numbered 24 to 30, following the last real one.
  for (int i = 0, brancos = LinhasEmBranco(linhas_, porPagina); i < brancos; ++i) {
    cdsRel.Append();
    cdsRel.FieldByName("ORDEM").SetAsInteger(linhas_ + i + 1);
    cdsRel.FieldByName("CD_UNIDADE").SetAsInteger(unidade);
    // Sheet and patient numbers of 0 mark a row that belongs to no encounter; name and birth date
    // stay unset.
    cdsRel.FieldByName("NFICHA").SetAsInteger(0);
    cdsRel.FieldByName("NMATRICULA").SetAsInteger(0);
    cdsRel.FieldByName("HORA").SetValue(Variant::FromTime(EncodeTime(0, 0, 0)));
    cdsRel.FieldByName("CD_TIPO_ATEND").SetAsString("000");
    cdsRel.FieldByName("CD_ESPEC").SetAsString("015");
    cdsRel.Post();
  }
  // Appending leaves the cursor on the last blank row, so it goes back to the first.
  cdsRel.First();
}

}  // namespace vel
