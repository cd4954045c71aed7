/*
 * Prints a bulletin of the current unit over a date and time window: sheets by municipality,
 * procedures, specialties with a triage line, destinations, requested services and medicines.
 * btnImprimirClick checks the period, reads the window through Janela, has Consultas fill the
 * seven datasets, then sets the title and prints. cbOpcao decides which of the two sets of date
 * and time fields counts. The queries share conditions written for alias F, so the main table of
 * each new query must carry that alias.
 */
#include "billing/f_rel_resumo_unidade.h"

#include "data/u_classe_base.h"
#include "data/u_mensagens.h"
#include "frame/u_dm.h"
#include "frame/u_sessao_atual.h"
#include "platform/core/errors.h"
#include "platform/db/field.h"
#include "platform/text/encoding.h"
#include "platform/ui/layout.h"
#include "platform/ui/session.h"
#include "reports/framework/u_mm_relatorio.h"

#include "rel_resumo_unidade_template.h"

namespace vel {

TfrmRel_Resumo_Unidade& frmRel_Resumo_Unidade() { return SessionInstance<TfrmRel_Resumo_Unidade>(); }

namespace {

constexpr TModeloRel kModelosResumo[] = {
    {"", "repRel", "VEL_RRESUNI", "rpt_rel_resumo_unidade", "Relação de Resumo de Unidade"}};

constexpr TLayoutRow kLayout[] = {
    {.Name = "cbOpcao", .Parent = "UniPanel2", .Bounds = {12, 8, 200, 52}},
    {.Name = "pnIntervalo", .Parent = "UniPanel2", .Bounds = {12, 66, 460, 70}},
    {.Name = "lbIntervalo", .Parent = "pnIntervalo", .Bounds = {8, 6, 400, 17}},
    {.Name = "edData1", .Parent = "pnIntervalo", .Bounds = {8, 30, 110, 24}},
    {.Name = "edHora1", .Parent = "pnIntervalo", .Bounds = {122, 30, 60, 24}},
    {.Name = "edData2", .Parent = "pnIntervalo", .Bounds = {212, 30, 110, 24}},
    {.Name = "edHora2", .Parent = "pnIntervalo", .Bounds = {326, 30, 60, 24}},
    {.Name = "pnPeriodo", .Parent = "UniPanel2", .Bounds = {12, 142, 460, 70}},
    {.Name = "lbPeriodo", .Parent = "pnPeriodo", .Bounds = {8, 6, 400, 17}},
    {.Name = "edPeriodo1", .Parent = "pnPeriodo", .Bounds = {8, 30, 110, 24}},
    {.Name = "edPeriodo2", .Parent = "pnPeriodo", .Bounds = {122, 30, 110, 24}},
    {.Name = "edHorario1", .Parent = "pnPeriodo", .Bounds = {250, 30, 60, 24}},
    {.Name = "edHorario2", .Parent = "pnPeriodo", .Bounds = {326, 30, 60, 24}},
};

// Cut inside the subquery so that MontaSQL can put the conditions of F2 there. A null municipality
// or UF makes the whole concatenation null, and COALESCE then gives the "not informed" text; this
// also covers sheets without a CADSOCIAL row.
constexpr char kSelectMunicipios[] =
    "SELECT PA.CD_MUNICIPIO, CAST(COALESCE(MUN.MUNICIPIO || '-' || MUN.UF, 'MUNICIPIO NÃO INFORMADO') AS VARCHAR(60)) "
    "AS MUNICIPIO, (SELECT COUNT(*) FROM FICHAATENDIMENTO F2";
constexpr char kFromMunicipios[] =
    ") AS TOTAL, COUNT(F.NFICHA) AS QTD FROM FICHAATENDIMENTO F "
    "LEFT JOIN CADSOCIAL PA ON PA.NMATRICULA = F.NMATRICULA "
    "LEFT JOIN CADMUN MUN ON MUN.CD_MUNICIPIO = PA.CD_MUNICIPIO";

// The unit and the window on the aliases of a statement's parts.
TCondicoesRel Condicoes(const TJanelaRel& j, TCondicoesRel::TColunas aliases, std::string_view data = "DATA",
                        std::string_view hora = "HORA") {
  // Each alias is one part of the statement, read back with Where(index). The column names are
  // parameters because REQUISICAO keeps its date and time in DATAS and HORAS.
  TCondicoesRel c;
  c.Expressao(aliases, "{}.CD_UNIDADE = ?", {Variant(UnidadeAtualSessao())});
  j.Aplica(c, aliases, data, hora);
  return c;
}

}  // namespace

TfrmRel_Resumo_Unidade::TfrmRel_Resumo_Unidade(TComponent* owner)
    : TfrmRel_Base(owner, "frmRel_Resumo_Unidade", ".: Resumo da Unidade"),
      intervalo_(edData1, edData2, {.Vazio = "Informe a data inicial!", .VazioFinal = "Informe a data final!", .Icone = 0}),
      periodo_(edPeriodo1, edPeriodo2,
               {.Vazio = "Informe a data inicial!", .VazioFinal = "Informe a data final!", .Icone = 0}) {
  SetBounds(0, 0, 500, 320);
  ApplyLayout(*this, kLayout);
  cbOpcao.SetStyle(csDropDownList);
  cbOpcao.SetItems({"Intervalo", "Período"});
  cbOpcao.SetFieldLabel("Opções");
  cbOpcao.SetItemIndex(0);
  cbOpcao.OnChange = [this](TComponent&) { cbOpcaoChange(); };
  for (TEdit* h : {&edHora1, &edHora2, &edHorario1, &edHorario2}) h->SetEditMask("99:99");
  // The fields must exist before the dataset opens, so that the calculated PERCENTUAL can be added
  // beside those of the query.
  cdsAteMun.BeforeOpen = [](TDataSet& ds) {
    TClasse_Base::AddFields(ds);
    TClasse_Base::AddFieldsCalculated(ds, "PERCENTUAL", ftFloat, 0);
  };
  // TOTAL repeats on each row: QTD 25 with TOTAL 200 gives 12.5. A zero total gives 0 instead of a
  // division by zero.
  cdsAteMun.OnCalcFields = [](TDataSet& ds) {
    const double total = ds.FieldByName("TOTAL").AsFloat();
    ds.FieldByName("PERCENTUAL").SetAsFloat(total > 0 ? ds.FieldByName("QTD").AsFloat() / total * 100 : 0);
  };
  LayoutComDados = true;
  PreparaRelatorio(repRel, rel_resumo_unidade_template());
  for (report::DataSetPipeline* p : {&ppAteMun, &ppProced, &ppEspec, &ppDestino, &ppDestino2, &ppSolic, &ppMedic})
    repRel.AddPipeline(*p);
}

TfrmRel_Resumo_Unidade::~TfrmRel_Resumo_Unidade() = default;

std::span<const TModeloRel> TfrmRel_Resumo_Unidade::Modelos() const { return kModelosResumo; }

// Fills both sets of fields with a full day, 00:00 to 23:59, so a change of cbOpcao finds its
// times ready.
void TfrmRel_Resumo_Unidade::AoMostrar() {
  periodo_.Mostra();
  intervalo_.Mostra();
  edHora1.SetText("00:00");
  edHorario1.SetText("00:00");
  edHora2.SetText("23:59");
  edHorario2.SetText("23:59");
  edData1.SetFocus();
}

void TfrmRel_Resumo_Unidade::cbOpcaoChange() {
  pnIntervalo.SetVisible(cbOpcao.ItemIndex() == 0);
  pnPeriodo.SetVisible(cbOpcao.ItemIndex() == 1);
}

// Reads the window from the visible set of fields: index 1 of cbOpcao takes periodo_ with the
// edHorario fields, any other index intervalo_ with the edHora fields.
TJanelaRel TfrmRel_Resumo_Unidade::Janela() const {
  TJanelaRel j;
  j.Diaria = cbOpcao.ItemIndex() == 1;
  const TFiltroPeriodo& p = j.Diaria ? periodo_ : intervalo_;
  j.De = p.Inicio();
  j.Ate = p.Fim();
  j.HoraDe = Trim((j.Diaria ? edHorario1 : edHora1).Text());
  j.HoraAte = Trim((j.Diaria ? edHorario2 : edHora2).Text());
  // Converted now, so that a bad time stops before anything is queried.
  TJanelaRel::Hora(j.HoraDe, 0);
  TJanelaRel::Hora(j.HoraAte, 0);
  return j;
}

bool TfrmRel_Resumo_Unidade::MontaSQL(std::string& sql, TCondicoesRel& c) {
  const TJanelaRel j = Janela();
  // Part 0 is F, the sheets counted per municipality, and part 1 is F2, the subquery's total. The
  // text uses them in the reverse order, because the subquery comes first.
  c = Condicoes(j, {"F", "F2"});
  sql = kSelectMunicipios + c.Where(1) + kFromMunicipios + c.Where(0) +
        " AND (F.CD_MOTIVO_FALTA IS NULL) GROUP BY 1,2,3 ORDER BY 4 DESC ";
  return true;
}

// MontaSQL reads the window from the screen again, while the other queries use j; both agree as
// long as the fields do not change in between.
void TfrmRel_Resumo_Unidade::Consultas(const TJanelaRel& j) {
  std::string sql;
  TCondicoesRel c;
  MontaSQL(sql, c);
  Consulta(sql, c, cdsAteMun);

  // Rebuilt for the single alias F, so w and c serve the sheet queries that follow.
  c = Condicoes(j, {"F"});
  const std::string w = c.Where();
  // Adds two counts per procedure: each PROCEDFICHA row is 1, and production adds its quantity,
  // with null taken as 1. Three sheet rows plus production of 2 and null give 3 + 2 + 1 = 6.
  // Production enters only when tied to a sheet.
  Consulta(
      "SELECT X.CD_PROCED, P.NOME AS PROCEDIMENTO, SUM(X.QTD) AS QTD FROM ("
      "SELECT PF.CD_PROCED, COUNT(F.NFICHA) AS QTD FROM FICHAATENDIMENTO F "
      "INNER JOIN PROCEDFICHA PF ON PF.CD_UNIDADE = F.CD_UNIDADE AND PF.NFICHA = F.NFICHA" +
          w +
          "GROUP BY 1 UNION ALL "
          "SELECT PF.CD_PROCED, SUM(COALESCE(PF.QTD, 1)) AS QTD FROM FICHAATENDIMENTO F "
          "INNER JOIN PRODUCAO PF ON PF.CD_UNIDADE = F.CD_UNIDADE AND PF.NFICHA = F.NFICHA" +
          w + "GROUP BY 1) X LEFT JOIN CADPROCED P ON P.CD_PROCED = X.CD_PROCED GROUP BY 1,2 ORDER BY 3 DESC",
      c, cdsProced);

  Consulta(
      "SELECT F.CD_ESPEC, E.ESPECIFICACAO AS ESPECIALIDADE, COUNT(F.CD_ESPEC) AS QTD FROM FICHAATENDIMENTO F "
      "INNER JOIN ESPECIALIDADES E ON E.CD_ESPEC = F.CD_ESPEC" +
          w + " AND (F.CD_MOTIVO_FALTA IS NULL) GROUP BY 1,2 ORDER BY 3 DESC",
      c, cdsEspec);
  // This dataset belongs to dm() and is shared, so it is closed before the new command and again
  // once the count is read.
  TClientDataSet& g = dm().cdsGet_Data;
  g.Close();
  g.SetCommandText("SELECT COUNT(*) FROM FICHAATENDIMENTO F" + w +
                   " AND (F.CD_MOTIVO_FALTA IS NULL) AND (F.FLG_TRIAGEM = 'S')");
  c.Vincula(g.Params);
  g.Open();
  const int triados = g.Field(0).AsInteger();
  g.Close();
  // The triage line is added after the query, so it stays last whatever its count, and it appears
  // even at 0. A triaged sheet that has a specialty is also counted in that specialty's line, so
  // the lines do not add up to the number of sheets.
  cdsEspec.Append();
  cdsEspec.FieldByName("CD_ESPEC").SetAsString("999");
  cdsEspec.FieldByName("ESPECIALIDADE").SetAsString("ACOLHIMENTO (TRIAGEM)***");
  cdsEspec.FieldByName("QTD").SetAsInteger(triados);
  cdsEspec.Post();
  // Goes back to the first row, since Append left the cursor on the new one.
  cdsEspec.First();

  Consulta(
      "SELECT F.CD_ENCAM, T.DESCRICAO AS DESTINO, COUNT(F.CD_ENCAM) AS QTD FROM FICHAATENDIMENTO F "
      "INNER JOIN TIPOENCA T ON T.CD_ENCAM = F.CD_ENCAM" +
          w + "GROUP BY 1,2 ORDER BY 3 DESC",
      c, cdsDestino);
  // The conduct is a text blob: its first 200 characters group the rows.
  Consulta(
      "SELECT F.CD_ENCAM, CAST(SUBSTRING(F.CONDUTA FROM 1 FOR 200) AS VARCHAR(200)) AS CONDUTA, "
      "T.DESCRICAO AS DESTINO, COUNT(F.CD_ENCAM) AS QTD FROM FICHAATENDIMENTO F "
      "INNER JOIN TIPOENCA T ON T.CD_ENCAM = F.CD_ENCAM" +
          w + "GROUP BY 1,2,3 ORDER BY 4 DESC",
      c, cdsDestino2);
  // The window applies to the sheet, not to the referral itself. A referral with three services
  // counts once in each of them.
  Consulta(
      "SELECT EP.CD_SERVICO, S.DE_SERVICO AS PROCEDIMENTO, COUNT(E.ID_GUIA_ENCA) AS QTD FROM ENCAMINHAMENTO E "
      "INNER JOIN ENCA_PROCED EP ON EP.ID_GUIA_ENCA = E.ID_GUIA_ENCA "
      "INNER JOIN FICHAATENDIMENTO F ON F.CD_UNIDADE = E.CD_UNIDADE AND F.NFICHA = E.NFICHA "
      "LEFT JOIN CADSERVICO S ON S.CD_SERVICO = EP.CD_SERVICO" +
          w + "GROUP BY 1,2 ORDER BY 3 DESC",
      c, cdsSolic);

  // REQUISICAO takes the alias F so that the same helper can write its conditions, here on DATAS
  // and HORAS.
  const TCondicoesRel r = Condicoes(j, {"F"}, "DATAS", "HORAS");
  Consulta(
      "SELECT I.CADPRO, P.DISC1 AS MEDICAMENTO, P.UNID1 AS UNIDADE, SUM(I.QUAN2) AS QTD FROM REQUISICAO F "
      "INNER JOIN ITENS I ON I.CD_UNIDADE = F.CD_UNIDADE AND I.ANO = F.ANO AND I.NUMERO = F.NUMERO "
      "LEFT JOIN CADEST P ON P.CADPRO = I.CADPRO" +
          r.Where() + "GROUP BY 1,2,3 ORDER BY 4 DESC",
      r, cdsMedic);
}

// The period is checked before Janela reads it, and a bad time ends the method before any query
// runs.
void TfrmRel_Resumo_Unidade::btnImprimirClick() {
  TFiltroPeriodo& p = cbOpcao.ItemIndex() == 1 ? periodo_ : intervalo_;
  if (!p.Confere()) return;
  TJanelaRel j;
  if (!ComMensagem([&] { j = Janela(); })) return;
  const TModeloRel& m = kModelosResumo[0];
  // In layout mode there is no report to print: the queries still run, so the datasets hold rows,
  // and the method then returns.
  TReport* rep = ModoLayout() ? nullptr : &ResolveLayout(m);
  Consultas(j);
  if (!rep) return;
  if (report::Item* t = rep->GetTemplate().FindItem("ppTitulo")) t->text = "Boletim: " + j.Descricao();
  ImprimeRelatorio(std::string(m.Impressao), *rep);
}

}  // namespace vel
