/*
 * Lists the procedures recorded on attendance sheets and consolidated sheets, by professional or
 * by procedure. Data arrives in two stages: MontaSQL builds one UNION of the coded procedures, and
 * Completa then reads the flag and quantity columns through cdsMarcas and appends a line to cdsRel
 * for each mark found. Both stages take their filters from Condicoes. MontaSQL must run first,
 * because it sets codigo_, which the row filter and Completa both use. Sorting is left to the
 * client order, since the appended lines come after the statement's own.
 */
#include "billing/f_rel_esus_procedimentos.h"

#include "billing/u_procedimentos_esus.h"
#include "data/u_faixa_texto.h"
#include "data/utf8.h"
#include "platform/db/field.h"
#include "platform/text/format.h"
#include "platform/ui/layout.h"
#include "platform/ui/session.h"

#include <map>
#include <utility>
#include <vector>

#include "rel_esus_procedimentos_proc_template.h"
#include "rel_esus_procedimentos_prof_template.h"

namespace vel {

TfrmRel_ESUS_Procedimentos& frmRel_ESUS_Procedimentos() { return SessionInstance<TfrmRel_ESUS_Procedimentos>(); }

namespace {

constexpr TModeloRel kModelosProcESUS[] = {
    {"", "repProfissional", "RPROCPROFESUS", "rpt_rel_procedimentos_ESUS_prof",
     "Relação de Procedimentos lançados no Complemento ESUS - Prof"},
    {"", "repProcedimento", "RPROCESUS", "rpt_rel_procedimentos_ESUS_proc",
     "Relação de Procedimentos lançados no Complemento ESUS - Proc"},
};

// The last name in each row is the control that follows it, so the rows form a chain from edTipo
// to btnImprimir. A new filter in the middle means changing the row before it.
constexpr TFiltroCodigo kCodigosProcESUS[] = {
    {"edTipo", "deTipo", "btnPesquisa_Tipo", TPesquisaCodigo::Simples, "Tipo de Ficha", "TIPOFICHA", "CD_TIPOFICHA",
     "TIPOFICHA", "Tipo de Ficha não encontrado", "edProfissional"},
    FiltroProfissional("edProfissional", "deProfissional", "btnPesquisa_Medico", "edEspecialidade"),
    FiltroEspecialidade("edEspecialidade", "deEspecialidade", "btnBusca_Especialidade", "edProcedimento"),
    FiltroProcedimento("edProcedimento", "deProcedimento", "btnPesquisa_Procedimento", "btnImprimir")};

// Code and description fields are 52 high and their buttons 26, placed to share a bottom edge:
// edTipo ends at 56 + 52 = 108 and its button at 82 + 26 = 108.
constexpr TLayoutRow kLayout[] = {
    {.Name = "lbPeriodo", .Parent = "UniPanel2", .Bounds = {12, 8, 200, 17}},
    {.Name = "edData1", .Parent = "UniPanel2", .Bounds = {12, 26, 120, 24}},
    {.Name = "edData2", .Parent = "UniPanel2", .Bounds = {138, 26, 120, 24}},
    {.Name = "edTipo", .Parent = "UniPanel2", .Bounds = {12, 56, 70, 52}},
    {.Name = "btnPesquisa_Tipo", .Parent = "UniPanel2", .Bounds = {84, 82, 26, 26}},
    {.Name = "deTipo", .Parent = "UniPanel2", .Bounds = {114, 56, 370, 52}},
    {.Name = "edProfissional", .Parent = "UniPanel2", .Bounds = {12, 112, 70, 52}},
    {.Name = "btnPesquisa_Medico", .Parent = "UniPanel2", .Bounds = {84, 138, 26, 26}},
    {.Name = "deProfissional", .Parent = "UniPanel2", .Bounds = {114, 112, 370, 52}},
    {.Name = "edEspecialidade", .Parent = "UniPanel2", .Bounds = {12, 168, 70, 52}},
    {.Name = "btnBusca_Especialidade", .Parent = "UniPanel2", .Bounds = {84, 194, 26, 26}},
    {.Name = "deEspecialidade", .Parent = "UniPanel2", .Bounds = {114, 168, 370, 52}},
    {.Name = "edProcedimento", .Parent = "UniPanel2", .Bounds = {12, 224, 100, 52}},
    {.Name = "btnPesquisa_Procedimento", .Parent = "UniPanel2", .Bounds = {114, 250, 26, 26}},
    {.Name = "deProcedimento", .Parent = "UniPanel2", .Bounds = {144, 224, 340, 52}},
    {.Name = "lbModelo", .Parent = "UniPanel2", .Bounds = {12, 284, 160, 17}},
    {.Name = "cbModelo", .Parent = "UniPanel2", .Bounds = {12, 302, 160, 24}},
    {.Name = "lbOpcionais", .Parent = "UniPanel2", .Bounds = {200, 284, 160, 17}},
    {.Name = "cbUnidadeAtual", .Parent = "UniPanel2", .Bounds = {200, 302, 200, 22}},
    {.Name = "cbAgrupar", .Parent = "UniPanel2", .Bounds = {200, 326, 220, 22}},
};

// The columns every part gives, after the unit's.
constexpr const char* kJuncoesFicha =
    " LEFT JOIN TIPOFICHA TF ON TF.CD_TIPOFICHA = F.CD_TIPOFICHA LEFT JOIN CADUNI U ON U.CD_UNIDADE = F.CD_UNIDADE "
    "LEFT JOIN CADSOCIAL P ON P.NMATRICULA = F.NMATRICULA LEFT JOIN CADMEDICO MF ON MF.CD_MEDICO = F.CD_MEDICO "
    "LEFT JOIN CADMEDICO MP ON MP.CD_MEDICO = F.CD_MEDICO_POS";
// Ends in a comma, so the caller must go on with more columns. The aliases U and P exist only once
// kJuncoesFicha is added. UNION pairs columns by position, so ParteSlot and ParteTabela must
// continue in the same order.
constexpr const char* kPacienteFicha =
    "SELECT F.CD_UNIDADE, U.NOMEFANTASIA, U.CNES, F.NFICHA, P.NOME, P.SEXO, P.DATANASCIMENTO, F.DATA, ";
// An individual attendance's professional is the one after the consultation.
constexpr const char* kProfissionalFicha =
    "(CASE WHEN TF.FLG_FICHA_ESUS IN ('AI', 'AIS', 'AIT') THEN F.CD_MEDICO_POS ELSE F.CD_MEDICO END)";

// The parts of the statement: the six slots, then the procedure table.
constexpr size_t kParteTabela = 6;

std::string Slot(int n) { return "FE.CD_PROCED" + std::to_string(n); }

// Slots are numbered from 1 and condition parts from 0: slot 3 reads FE.CD_PROCED3 and takes
// c.E(2). A slot carries no quantity, so its line counts 1.
std::string ParteSlot(int n, const TCondicoesRel& c) {
  const std::string s = Slot(n);
  // Null and blank slots are both left out. The join to CADPROCED is a left one, so a code missing
  // from it still gives a line, without a name.
  return std::string(kPacienteFicha) +
         "CASE WHEN F.CD_MEDICO_POS IS NULL THEN F.CD_MEDICO ELSE F.CD_MEDICO_POS END AS CD_MEDICO, "
         "CASE WHEN F.CD_MEDICO_POS IS NULL THEN MF.NOME ELSE MP.NOME END AS MEDICO, F.CD_ESPEC, F.CD_TIPOFICHA, "
         "CAST(1 AS INTEGER) AS QTD, PR.NOME AS DE_PROCED, CAST(" +
         s +
         " AS VARCHAR(11)) AS CD_PROCED FROM FICHAATENDIMENTO F INNER JOIN FICHAATENDIMENTO_ESUS FE ON "
         "FE.CD_UNIDADE = F.CD_UNIDADE AND FE.NFICHA = F.NFICHA" +
         kJuncoesFicha + " LEFT JOIN CADPROCED PR ON PR.CD_PROCED = " + s + " WHERE (" + s + " IS NOT NULL) AND (" + s +
         " <> '')" + c.E(static_cast<size_t>(n - 1));
}

// Leaves out the three individual attendance types, which makes F.CD_MEDICO the same professional
// the filter in Condicoes tests for these sheets. A sheet whose type has a null flag drops out
// too, because <> on null is not true. The quantity is the row's own.
std::string ParteTabela(const TCondicoesRel& c) {
  return std::string(kPacienteFicha) +
         "F.CD_MEDICO, MF.NOME AS MEDICO, F.CD_ESPEC, F.CD_TIPOFICHA, CAST(FE.QTD_PROCED AS INTEGER) AS QTD, "
         "PR.NOME AS DE_PROCED, FE.CD_PROCED FROM FICHAATENDIMENTO F INNER JOIN PROCEDESUS FE ON FE.CD_UNIDADE = "
         "F.CD_UNIDADE AND FE.NFICHA = F.NFICHA" +
         kJuncoesFicha +
         " LEFT JOIN CADPROCED PR ON PR.CD_PROCED = FE.CD_PROCED WHERE (F.CD_TIPOFICHA IS NOT NULL) AND "
         "(TF.FLG_FICHA_ESUS <> 'AI') AND (TF.FLG_FICHA_ESUS <> 'AIS') AND (TF.FLG_FICHA_ESUS <> 'AIT')" +
         c.E(kParteTabela);
}

// The marks of the period's sheets (or consolidated sheets) with any of them set, read
// in one pass and made into lines here: the flags as one text of 'S' and '-' in the
// table's order (MARCAS), each quantity column as it is.
struct TColunasMarcas {
  // Begins with a comma, so it is placed straight after another column.
  std::string colunas;  // ", ... AS MARCAS, FE.X, ..."
  // A bare chain of ORs: the caller must put it in parentheses, or the AND conditions added after
  // it would bind to the last test alone.
  std::string alguma;   // any of them set
};

// Walks kProcedimentosMarcados in order, taking family C for the consolidated sheets and the rest
// for the others. Completa walks the same table with the same test to know which flag a position
// stands for, so the two loops must change together.
TColunasMarcas ColunasMarcas(bool consolidado, const char* alias) {
  TColunasMarcas r;
  std::string marcas;
  for (const TProcedimentoMarcado& p : kProcedimentosMarcados) {
    if ((p.Familia == 'C') != consolidado) continue;
    const std::string c = std::string(alias) + "." + p.Coluna;
    // Gives one character per flag whatever the column holds: null fails the test and becomes '-',
    // so the joined text is not lost to a null. Flags of 'S', null and 'S' read as "S-S".
    if (p.Familia == 'S') marcas += (marcas.empty() ? "" : " || ") + ("IIF(" + c + " = 'S', 'S', '-')");
    else r.colunas += ", " + c;
    r.alguma += (r.alguma.empty() ? "" : " OR ") + (p.Familia == 'S' ? "(" + c + " = 'S')" : "(COALESCE(" + c + ", 0) > 0)");
  }
  // MARCAS is present only when there are flags, which the consolidated sheets have none of. Its
  // width allows up to 100 flags.
  if (!marcas.empty()) r.colunas = ", CAST(" + marcas + " AS VARCHAR(100)) AS MARCAS" + r.colunas;
  return r;
}

// A sheet's marks come side by side in one row, and Completa splits them into lines. The
// conditions are taken without a part number, as this statement has a single part.
std::string SqlMarcas(const TCondicoesRel& c) {
  const TColunasMarcas m = ColunasMarcas(false, "FE");
  return std::string(kPacienteFicha) + "F.CD_MEDICO, MF.NOME AS MEDICO, F.CD_ESPEC, F.CD_TIPOFICHA" + m.colunas +
         " FROM FICHAATENDIMENTO F INNER JOIN FICHAATENDIMENTO_ESUS FE ON FE.CD_UNIDADE = F.CD_UNIDADE AND FE.NFICHA = "
         "F.NFICHA" +
         kJuncoesFicha + " WHERE (" + m.alguma + ")" + c.E();
}

// The consolidated sheets: no patient, the sheet's number is the production's.
std::string SqlConsolidados(const TCondicoesRel& c) {
  // NPRODUCAO is renamed NFICHA so that Completa can copy it by the common name. The patient and
  // sheet type columns are simply absent, and the copy skips them.
  const TColunasMarcas m = ColunasMarcas(true, "F");
  return "SELECT F.CD_UNIDADE, U.NOMEFANTASIA, U.CNES, F.NPRODUCAO AS NFICHA, F.DATA, F.CD_MEDICO, MF.NOME AS MEDICO, "
         "F.CD_ESPEC" +
         m.colunas +
         " FROM PRODUCAO_ESUS F LEFT JOIN CADUNI U ON U.CD_UNIDADE = F.CD_UNIDADE LEFT JOIN CADMEDICO MF ON "
         "MF.CD_MEDICO = F.CD_MEDICO WHERE (" +
         m.alguma + ")" + c.E();
}

}  // namespace

TfrmRel_ESUS_Procedimentos::TfrmRel_ESUS_Procedimentos(TComponent* owner)
    : TfrmRel_Base(owner, "frmRel_ESUS_Procedimentos", ".: Procedimentos lançados no Complemento ESUS"),
      periodo_(edData1, edData2, {.Vazio = "Digite o período do atendimento!"}) {
  SetBounds(0, 0, 500, 420);
  ApplyLayout(*this, kLayout);
  edTipo.SetFieldLabel("Tipo de Ficha");
  edProfissional.SetFieldLabel("Profissional");
  edEspecialidade.SetFieldLabel("Especialidade");
  edProcedimento.SetFieldLabel("Procedimento");
  for (TEdit* d : {&deTipo, &deProfissional, &deEspecialidade, &deProcedimento}) d->SetFieldLabel(" ");
  LigaFiltrosCodigo(*this, kCodigosProcESUS);
  cbModelo.SetStyle(csDropDownList);
  // The order matters: Legendas takes index 1 as the detailed model.
  cbModelo.SetItems({"Sintético", "Analítico"});
  cbModelo.SetItemIndex(0);
  cbUnidadeAtual.SetChecked(true);
  Periodo = &periodo_;
  Escopo = &escopo_;
  PreparaRelatorio(repProfissional, rel_esus_procedimentos_prof_template());
  PreparaRelatorio(repProcedimento, rel_esus_procedimentos_proc_template());
  // A code of any length is compared whole here (a ten-character one the statement
  // filters already), the flag rows included.
  cdsRel.OnFilterRecord = [this](TClientDataSet& ds, bool& aceita) {
    // An empty codigo_ would keep just the lines with a blank code, so MontaSQL switches the
    // filter on only when a code was typed.
    aceita = Trim(ds.FieldByName("CD_PROCED").AsString()) == codigo_;
  };
}

TfrmRel_ESUS_Procedimentos::~TfrmRel_ESUS_Procedimentos() = default;

std::span<const TModeloRel> TfrmRel_ESUS_Procedimentos::Modelos() const { return kModelosProcESUS; }

// These keys are the list's only sorting, as the statement has no ORDER BY. Grouping puts the
// professional between the unit and the procedure.
std::string TfrmRel_ESUS_Procedimentos::OrdemCliente() const {
  return cbAgrupar.Checked() ? "NOMEFANTASIA;MEDICO;CD_PROCED;DATA" : "NOMEFANTASIA;CD_PROCED;DATA";
}

// The filters on a statement over the sheets (or the consolidated sheets, which have no
// type and whose professional is their own).
void TfrmRel_ESUS_Procedimentos::Condicoes(TCondicoesRel& c, bool consolidado) {
  // Every statement these conditions serve calls its main table F, so the same date, unit and
  // speciality columns fit them all.
  periodo_.Aplica(c, {"F.DATA"});
  escopo_.Aplica(c, {"F.CD_UNIDADE"});
  // An empty code adds no condition. The sheet's expression reads TF, a table the consolidated
  // statement does not join, hence the plain column there.
  if (const std::string prof = CodigoTextoFiltro(edProfissional, kTamMedico); !prof.empty())
    c.Igual({consolidado ? "F.CD_MEDICO" : kProfissionalFicha}, Variant(prof));
  if (const std::string espec = CodigoTextoFiltro(edEspecialidade, kTamEspecialidade); !espec.empty())
    c.Igual({"F.CD_ESPEC"}, Variant(espec));
  if (const std::string tipo = CodigoTextoFiltro(edTipo, kTamTipoFicha); !tipo.empty() && !consolidado)
    c.Igual({"F.CD_TIPOFICHA"}, Variant(tipo));
}

bool TfrmRel_ESUS_Procedimentos::MontaSQL(std::string& sql, TCondicoesRel& c) {
  Condicoes(c, false);
  codigo_ = Trim(edProcedimento.Text());
  // The length is counted in characters, not bytes. A ten-character code narrows the statement
  // through one column per part: the six slots as parts 0 to 5, then the procedure table as part
  // 6. With any other length, say 4 characters, the statement reads all codes and the row filter
  // keeps the equal ones.
  if (Utf8ToCodePoints(codigo_).size() == 10)
    c.Igual({"FE.CD_PROCED1", "FE.CD_PROCED2", "FE.CD_PROCED3", "FE.CD_PROCED4", "FE.CD_PROCED5", "FE.CD_PROCED6",
             "FE.CD_PROCED"},
            Variant(codigo_));
  cdsRel.SetFiltered(!codigo_.empty());
  // The slots and the procedure table as one set: a code twice on a sheet is one line.
  sql.clear();
  // UNION compares whole rows, so two lines merge when the quantity, the professional and the
  // other columns agree as well as the code.
  for (int n = 1; n <= 6; ++n) sql += (n == 1 ? "" : " UNION ") + ParteSlot(n, c);
  sql += " UNION " + ParteTabela(c);
  return true;
}

// Each flag set and each quantity above 0 is a line of its procedure, the sheets' and
// then (without a sheet type) the consolidated sheets'.
void TfrmRel_ESUS_Procedimentos::Completa() {
  // Without an open dataset there is nowhere to append, so the extra statements are not run.
  if (!cdsRel.Active()) return;
  std::map<std::string, std::string> nomes;
  {
    std::string codigos;
    for (const TProcedimentoMarcado& p : kProcedimentosMarcados)
      codigos += (codigos.empty() ? "'" : ", '") + std::string(p.Codigo) + "'";
    // Reads the names of all marked procedures at once, rather than one query per line. The codes
    // come from the program's own table and are quoted straight into the text. The map's keys are
    // trimmed, while the later lookup uses Codigo as it stands, so that table must hold codes
    // without padding.
    Consulta("SELECT CD_PROCED, NOME FROM CADPROCED WHERE CD_PROCED IN (" + codigos + ")", TCondicoesRel(), cdsMarcas);
    for (cdsMarcas.First(); !cdsMarcas.Eof(); cdsMarcas.Next())
      nomes[Trim(cdsMarcas.Field(0).AsString())] = cdsMarcas.Field(1).AsString();
    // cdsMarcas is reused for the marks below, so it is closed between uses.
    cdsMarcas.Close();
  }
  const bool logava = cdsRel.LogChanges;
  // Keeps the appended lines out of the dataset's change log; the former setting is put back at
  // the end.
  cdsRel.LogChanges = false;
  const char* const comuns[] = {"CD_UNIDADE",     "NOMEFANTASIA", "CNES",      "NFICHA", "NOME",     "SEXO",
                                "DATANASCIMENTO", "DATA",         "CD_MEDICO", "MEDICO", "CD_ESPEC", "CD_TIPOFICHA"};
  // Turns the rows now in cdsMarcas into lines of cdsRel, then closes cdsMarcas. It has to be
  // called right after the matching Consulta, with the same consolidado value.
  auto acrescenta = [&](bool consolidado) {
    // Pairs source and target fields once instead of looking them up per row. They are gathered
    // anew on each call because the two statements have different columns; a name missing from
    // cdsMarcas is left unset in the new line.
    std::vector<std::pair<TField*, TField*>> copia;
    for (const char* n : comuns)
      if (TField* de = cdsMarcas.FindField(n)) copia.emplace_back(de, &cdsRel.FieldByName(n));
    struct TMarca {
      const TProcedimentoMarcado* p;
      TField* campo;  // a quantity's column; a flag's place is `posicao` in MARCAS
      size_t posicao;
    };
    std::vector<TMarca> marcas;
    size_t flags = 0;
    for (const TProcedimentoMarcado& p : kProcedimentosMarcados) {
      if ((p.Familia == 'C') != consolidado) continue;
      // With a code typed, only its own mark is kept, but flags goes on counting the others. If
      // the code is the third flag, marcas holds one entry with posicao 2, its true place in
      // MARCAS.
      if (codigo_.empty() || codigo_ == p.Codigo)
        marcas.push_back({&p, p.Familia == 'S' ? nullptr : &cdsMarcas.FieldByName(p.Coluna), flags});
      if (p.Familia == 'S') ++flags;
    }
    // Null for the consolidated sheets, which have no flags; their marks all have a column in
    // campo instead.
    TField* texto = cdsMarcas.FindField("MARCAS");
    TField& qtd = cdsRel.FieldByName("QTD");
    TField& cod = cdsRel.FieldByName("CD_PROCED");
    TField& nome = cdsRel.FieldByName("DE_PROCED");
    TField& tipo = cdsRel.FieldByName("CD_TIPOFICHA");
    for (cdsMarcas.First(); !cdsMarcas.Eof(); cdsMarcas.Next()) {
      const std::string sim = texto ? texto->AsString() : std::string();
      for (const TMarca& m : marcas) {
        int q = 0;
        // A flag counts 1 when its place holds 'S'. For "S-S", places 0 and 2 give lines and place
        // 1 does not; a place beyond the end of the text counts 0.
        if (!m.campo) q = m.posicao < sim.size() && sim[m.posicao] == 'S' ? 1 : 0;
        else if (!m.campo->IsNull()) q = m.campo->AsInteger();
        // The statement picked the row because some mark was set, so the rest of its marks still
        // have to be weeded out here.
        if (q <= 0) continue;
        cdsRel.Append();
        for (auto& [de, para] : copia) para->SetValue(de->Value());
        // The consolidated rows bring no CD_TIPOFICHA to copy, so their lines get this fixed text.
        if (consolidado) tipo.SetAsString("000");
        qtd.SetAsInteger(q);
        cod.SetAsString(m.p->Codigo);
        // A code with no name in CADPROCED still gets its line, with DE_PROCED unset.
        if (auto n = nomes.find(m.p->Codigo); n != nomes.end()) nome.SetAsString(n->second);
        cdsRel.Post();
      }
    }
    cdsMarcas.Close();
  };
  // Starts from fresh conditions: those of MontaSQL may hold the code filter over seven parts,
  // which does not fit this one-part statement. The code is applied in acrescenta instead.
  TCondicoesRel c;
  Condicoes(c, false);
  Consulta(SqlMarcas(c), c, cdsMarcas);
  acrescenta(false);
  // Consolidated sheets have no type, so a type filter leaves them out altogether. They need their
  // own conditions because the professional is tested on another column.
  if (Trim(edTipo.Text()).empty()) {
    TCondicoesRel cc;
    Condicoes(cc, true);
    Consulta(SqlConsolidados(cc), cc, cdsMarcas);
    acrescenta(true);
  }
  cdsRel.LogChanges = logava;
}

void TfrmRel_ESUS_Procedimentos::Legendas(TReport& rep) {
  report::Template& t = rep.GetTemplate();
  if (report::Item* i = t.FindItem("ppTitulo"))
    i->text = "Relação de Procedimentos do complemento ESUS - Período: " + DateToStr(edData1.Date()) + " à " +
              DateToStr(edData2.Date());
  const bool analitico = cbModelo.ItemIndex() == 1;
  // Visibility is set both ways on each run, so going back to the detailed model shows the band
  // again. The headings for date, sheet and name follow it, as they would stand over nothing in
  // the summary.
  if (report::Band* b = t.FindBand("bndDetalhe")) b->visible = analitico;
  for (const char* n : {"lbData", "lbFicha", "lbNome"})
    if (report::Item* i = t.FindItem(n)) i->visible = analitico;
}

}  // namespace vel
