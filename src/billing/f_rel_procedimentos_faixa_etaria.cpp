/*
 * Fills an age-band table of procedures and prints it. MontaSQL turns the filters into one
 * statement over three sources, btnImprimirClick runs it into cdsRel, and each record is then
 * added to the row of its procedure in cdsFxEta, which the report reads through ppFxEta_. The
 * period is checked in btnImprimirClick before MontaSQL runs, because MontaSQL applies the dates
 * without checking them. The order sheets, SADT, production is shared by kFontesFaixa and the
 * column lists in MontaSQL, so a change to one needs the same change in the other.
 */
#include "billing/f_rel_procedimentos_faixa_etaria.h"

#include "data/u_funcoes_data.h"
#include "data/u_mensagens.h"
#include "data/utf8.h"
#include "frame/u_sessao_atual.h"
#include "platform/db/field.h"
#include "platform/text/format.h"
#include "platform/ui/layout.h"
#include "platform/ui/session.h"
#include "reports/framework/u_faixas_etarias.h"
#include "reports/framework/u_mm_relatorio.h"

#include "rel_procedimentos_faixa_etaria_template.h"

namespace vel {

TfrmRel_Procedimentos_Faixa& frmRel_Procedimentos_Faixa() { return SessionInstance<TfrmRel_Procedimentos_Faixa>(); }

namespace {

constexpr TModeloRel kModelosProcFaixa[] = {{"", "repProcFaixa", "VEL_RPROCFAIXA", "rpt_rel_procedimentos_faixa_etaria",
                                             "Relação de Procedimentos por Faixa Etária"}};

// The last name in each entry is the next control in the chain: specialty, procedure,
// professional, print button. The constructor also hands entry 2 to prof_, so the professional
// must stay third.
constexpr TFiltroCodigo kCodigosProcFaixa[] = {
    FiltroEspecialidade("edEspecialidade", "deEspecialidade", "btnPesquisa_Especialidade", "edProcedimento"),
    FiltroProcedimento("edProcedimento", "deProcedimento", "btnPesquisa_Procedimento", "edProfissional"),
    FiltroProfissional("edProfissional", "deProfissional", "btnPesquisa_Medico", "btnImprimir")};

constexpr TFiltroTerritorio kTerritorioProcFaixa[] = {{"edSegmento", 2}, {"edArea", 4}, {"edMicroArea", 2}};

constexpr TLayoutRow kLayout[] = {
    {.Name = "lbPeriodo", .Parent = "UniPanel2", .Bounds = {12, 14, 60, 17}},
    {.Name = "edData1", .Parent = "UniPanel2", .Bounds = {80, 10, 120, 24}},
    {.Name = "lbA", .Parent = "UniPanel2", .Bounds = {206, 14, 14, 17}},
    {.Name = "edData2", .Parent = "UniPanel2", .Bounds = {222, 10, 120, 24}},
    {.Name = "edEspecialidade", .Parent = "UniPanel2", .Bounds = {12, 44, 100, 52}},
    {.Name = "btnPesquisa_Especialidade", .Parent = "UniPanel2", .Bounds = {114, 70, 26, 26}},
    {.Name = "deEspecialidade", .Parent = "UniPanel2", .Bounds = {144, 44, 340, 52}},
    {.Name = "edSegmento", .Parent = "UniPanel2", .Bounds = {12, 100, 50, 52}},
    {.Name = "edArea", .Parent = "UniPanel2", .Bounds = {66, 100, 60, 52}},
    {.Name = "edMicroArea", .Parent = "UniPanel2", .Bounds = {130, 100, 50, 52}},
    {.Name = "edProcedimento", .Parent = "UniPanel2", .Bounds = {12, 156, 100, 52}},
    {.Name = "btnPesquisa_Procedimento", .Parent = "UniPanel2", .Bounds = {114, 182, 26, 26}},
    {.Name = "deProcedimento", .Parent = "UniPanel2", .Bounds = {144, 156, 340, 52}},
    {.Name = "edProfissional", .Parent = "UniPanel2", .Bounds = {12, 212, 100, 52}},
    {.Name = "btnPesquisa_Medico", .Parent = "UniPanel2", .Bounds = {114, 238, 26, 26}},
    {.Name = "deProfissional", .Parent = "UniPanel2", .Bounds = {144, 212, 340, 52}},
};

// One source: the record's alias, its procedure row's, its number, quantity and tables.
struct TFonteFaixa {
  // Alias of the record that holds the date, specialty and professional.
  const char* a;
  // Alias of the row that holds the procedure code. For production it equals a, since one PRODUCAO
  // row carries both.
  const char* l;
  const char* numero;
  // An SQL expression, not always a column: a PROCEDFICHA row counts as 1, the other two sources
  // bring their own QTD.
  const char* qtd;
  const char* tabelas;
};
// The position of a source here is the index given to c.Where in MontaSQL. All three join
// CADSOCIAL as C with an inner join, so a record without a registered patient is left out and the
// territory filters can use the same column names everywhere.
constexpr TFonteFaixa kFontesFaixa[] = {
    {"F", "PF", "PF.NFICHA", "1",
     "FROM FICHAATENDIMENTO F INNER JOIN CADSOCIAL C ON C.NMATRICULA = F.NMATRICULA INNER JOIN PROCEDFICHA PF ON "
     "PF.CD_UNIDADE = F.CD_UNIDADE AND PF.NFICHA = F.NFICHA"},
    {"S", "PS", "PS.NFICHA", "PS.QTD",
     "FROM SADT S INNER JOIN CADSOCIAL C ON C.NMATRICULA = S.NMATRICULA INNER JOIN PROCEDSADT PS ON PS.CD_UNIDADE = "
     "S.CD_UNIDADE AND PS.NFICHA = S.NFICHA"},
    {"PR", "PR", "PR.NPRODUCAO", "PR.QTD", "FROM PRODUCAO PR INNER JOIN CADSOCIAL C ON C.NMATRICULA = PR.NMATRICULA"}};

// Builds the columns of cdsFxEta. The band columns are "cdsFxEta" plus a name from
// TFaixasEtarias::Nomes, the same formula btnImprimirClick uses to find them, so the prefix must
// change in both places together.
std::vector<TFieldDef> CamposFaixaProc() {
  std::vector<TFieldDef> d;
  for (std::string_view n : TFaixasEtarias::Nomes) d.push_back(FieldDef("cdsFxEta" + std::string(n), ftInteger));
  d.push_back(FieldDef("cdsFxEtaTotal", ftInteger));
  d.push_back(FieldDef("cdsFxEtaProced", ftString, 10));
  d.push_back(FieldDef("cdsFxEtaDescr", ftString, 80));
  return d;
}

}  // namespace

// periodo_ and prof_ are declared after the controls in the class, so the edits they are built on
// already exist here. The base gets only pointers to them, and the form keeps them as members.
TfrmRel_Procedimentos_Faixa::TfrmRel_Procedimentos_Faixa(TComponent* owner)
    : TfrmRel_Base(owner, "frmRel_Procedimentos_Faixa", ".: Relatório de Procedimentos por Faixa Etária"),
      periodo_(edData1, edData2, {.Vazio = "Informe o período para a impressão!"}),
      prof_(*this, kCodigosProcFaixa[2]) {
  SetBounds(0, 0, 500, 360);
  ApplyLayout(*this, kLayout);
  edEspecialidade.SetFieldLabel("Especialidade");
  edSegmento.SetFieldLabel("Segmento/Área/Microárea");
  edArea.SetFieldLabel(" ");
  edMicroArea.SetFieldLabel(" ");
  edProcedimento.SetFieldLabel("Procedimento: (aceita código parcial) ");
  edProfissional.SetFieldLabel("Profissional");
  for (TEdit* d : {&deEspecialidade, &deProcedimento, &deProfissional}) d->SetFieldLabel(" ");
  LigaFiltrosCodigo(*this, kCodigosProcFaixa);
  LigaFiltrosTerritorio(*this, kTerritorioProcFaixa);
  Periodo = &periodo_;
  ProfUsuario = &prof_;
  repProcFaixa.AddPipeline(ppFxEta_);
  PreparaRelatorio(repProcFaixa, rel_procedimentos_faixa_etaria_template());
}

TfrmRel_Procedimentos_Faixa::~TfrmRel_Procedimentos_Faixa() = default;

std::span<const TModeloRel> TfrmRel_Procedimentos_Faixa::Modelos() const { return kModelosProcFaixa; }

// Gives each condition one column per source, in the order of kFontesFaixa, then writes one SELECT
// per source with its own WHERE. Unit and period are applied every time; the other filters count
// only when their trimmed text is not empty.
bool TfrmRel_Procedimentos_Faixa::MontaSQL(std::string& sql, TCondicoesRel& c) {
  c.Igual({"F.CD_UNIDADE", "S.CD_UNIDADE", "PR.CD_UNIDADE"}, Variant(static_cast<int64_t>(UnidadeAtualSessao())));
  periodo_.Aplica(c, {"F.DATA", "S.DATA", "PR.DATA"});
  const auto texto = [](const TEdit& e) { return Trim(e.Text()); };
  if (const std::string v = texto(edEspecialidade); !v.empty())
    c.Igual({"F.CD_ESPEC", "S.CD_ESPEC", "PR.CD_ESPEC"}, Variant(v));
  for (auto [e, coluna] : {std::pair{&edSegmento, "C.SEGMENTO"}, {&edArea, "C.AREA"}, {&edMicroArea, "C.MICROAREA"}})
    if (const std::string v = texto(*e); !v.empty()) c.Igual({coluna}, Variant(v));
  // A code of ten characters is matched whole and a shorter one as a prefix, so typing 0301 takes
  // in the codes that begin with 0301.
  if (const std::string v = texto(edProcedimento); !v.empty())
    c.CodigoOuPrefixo({"PF.CD_PROCED", "PS.CD_PROCED", "PR.CD_PROCED"}, v, 10);
  if (const std::string v = texto(edProfissional); !v.empty())
    c.Igual({"F.CD_MEDICO", "S.CD_MEDICO", "PR.CD_MEDICO"}, Variant(v));
  sql.clear();
  // UNION ALL keeps equal rows, which matters because two identical postings are two procedures; a
  // plain UNION would merge them and lower the count. The CAST gives the constant 1 and the QTD
  // columns one type. With s = 2 both aliases are PR, so the text starts " UNION ALL SELECT
  // PR.CD_UNIDADE, PR.NPRODUCAO AS NFICHA".
  for (size_t s = 0; s < std::size(kFontesFaixa); ++s) {
    const TFonteFaixa& f = kFontesFaixa[s];
    const std::string a = f.a, l = f.l;
    sql += std::string(s == 0 ? "SELECT " : " UNION ALL SELECT ") + l + ".CD_UNIDADE, " + f.numero + " AS NFICHA, " + l +
           ".CD_PROCED, CAST(" + f.qtd + " AS INTEGER) AS QTD, " + a + ".DATA, " + a +
           ".CD_ESPEC, E.ESPECIFICACAO, P.NOME AS PROCEDIMENTO, " + a +
           ".CD_MEDICO, M.NOME AS MEDICO, E.CD_CBO, "
           "C.DATANASCIMENTO, SUBSTRING(" +
           l + ".CD_PROCED FROM 1 FOR 2) AS GR_PROCED, SUBSTRING(" + l + ".CD_PROCED FROM 1 FOR 4) AS SG_PROCED " +
           f.tabelas + " INNER JOIN CADPROCED P ON P.CD_PROCED = " + l +
           ".CD_PROCED LEFT JOIN CADMEDICO M ON M.CD_MEDICO = " + a +
           ".CD_MEDICO LEFT JOIN ESPECIALIDADES E ON "
           "E.CD_ESPEC = " +
           a + ".CD_ESPEC" + c.Where(s);
  }
  return true;
}

// Works in a fixed order: check the period, query, rebuild cdsFxEta, add up the records, then
// print.
void TfrmRel_Procedimentos_Faixa::btnImprimirClick() {
  if (!periodo_.Confere()) return;
  std::string sql;
  TCondicoesRel c;
  MontaSQL(sql, c);
  Consulta(sql, c, cdsRel);
  // One line per procedure; each record in the band of the patient's age on its own date
  // (under 1 without a birth date or with one after the record).
  cdsFxEta.Close();
  // The field definitions are set while the dataset is closed, and CreateDataSet starts it empty,
  // so counts from an earlier print are not added to this one.
  cdsFxEta.FieldDefs = CamposFaixaProc();
  cdsFxEta.CreateDataSet();
  // The statement has no ORDER BY; this index is what puts the report lines in order of procedure
  // code.
  cdsFxEta.SetIndexFieldNames("cdsFxEtaProced");
  // These refer to the fields and not to their values, so they are looked up once and follow the
  // cursor through the loop.
  const TField &fProc = cdsRel.FieldByName("CD_PROCED"), &fNome = cdsRel.FieldByName("PROCEDIMENTO"),
               &fQtd = cdsRel.FieldByName("QTD"), &fData = cdsRel.FieldByName("DATA"),
               &fNasc = cdsRel.FieldByName("DATANASCIMENTO");
  for (cdsRel.First(); !cdsRel.Eof(); cdsRel.Next()) {
    const std::string proc = fProc.AsString();
    // Either Locate stops on the procedure's row or the new row is posted and stays current, so
    // the Edit further down works on the right row. The zeros give the later additions a number to
    // start from.
    if (!cdsFxEta.Locate("cdsFxEtaProced", Variant(proc))) {
      cdsFxEta.Append();
      for (std::string_view n : TFaixasEtarias::Nomes) cdsFxEta.FieldByName("cdsFxEta" + std::string(n)).SetAsInteger(0);
      cdsFxEta.FieldByName("cdsFxEtaTotal").SetAsInteger(0);
      cdsFxEta.FieldByName("cdsFxEtaProced").SetAsString(proc);
      cdsFxEta.FieldByName("cdsFxEtaDescr").SetAsString(fNome.AsString());
      cdsFxEta.Post();
    }
    // A missing record date also gives age 0, so the record is still counted.
    const int idade = fNasc.IsNull() || fData.IsNull() ? 0 : CalculaIdade(fData.AsDateTime(), fNasc.AsDateTime());
    TFaixasEtarias uma;
    // uma is new for each record and serves only to find the band: after Conta the band of this
    // age is the one with a nonzero count. The quantity is then added to that band's column. A
    // record with QTD 3 marks its band with 1 and adds 3 to both the band and the total.
    uma.Conta(idade);
    // A null quantity adds nothing, though the procedure's row has already been made and will
    // print.
    const int qtd = fQtd.IsNull() ? 0 : fQtd.AsInteger();
    cdsFxEta.Edit();
    for (size_t i = 0; i < TFaixasEtarias::kFaixas; ++i)
      if (uma.Contagem[i]) {
        TField& b = cdsFxEta.FieldByName("cdsFxEta" + std::string(TFaixasEtarias::Nomes[i]));
        b.SetAsInteger(b.AsInteger() + qtd);
      }
    TField& total = cdsFxEta.FieldByName("cdsFxEtaTotal");
    total.SetAsInteger(total.AsInteger() + qtd);
    cdsFxEta.Post();
  }
  cdsFxEta.First();
  // Layout mode stops here, after the datasets have been filled and before the empty check and the
  // print.
  if (ModoLayout()) return;
  if (cdsFxEta.IsEmpty()) {
    Mensagem("Nada a imprimir!", 2);
    return;
  }
  TReport& rep = ResolveLayout(kModelosProcFaixa[0]);
  std::string memo = "Período: " + DateToStr(edData1.Date()) + " à " + DateToStr(edData2.Date());
  if (!Trim(edEspecialidade.Text()).empty()) memo += "\nEspecialidade: " + deEspecialidade.Text();
  // The procedure is shown as typed, since a partial code stands for several procedures; specialty
  // and professional show their descriptions.
  if (!Trim(edProcedimento.Text()).empty()) memo += "\nProcedimento: " + Trim(edProcedimento.Text());
  if (!Trim(edProfissional.Text()).empty()) memo += "\nProfissional: " + deProfissional.Text();
  // A layout without ppMemo1 prints without the filter text.
  if (report::Item* i = rep.GetTemplate().FindItem("ppMemo1")) i->text = memo;
  ImprimeRelatorio(std::string(kModelosProcFaixa[0].Impressao), rep);
}

}  // namespace vel
