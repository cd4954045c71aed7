/*
 * Builds the SQL of the attendance statistics and fills the client datasets behind the age-by-sex
 * table and its chart. Some groupings are looked up in a constant table of SQL fragments wrapped
 * around REL_ATENDIMENTOS; the others have a builder of their own. The builders run no query: they
 * add conditions and bound values to the caller's TCondicoesRel without clearing it, so the text
 * and that object belong together and each statement needs a fresh one. EscreveFaixasSexo has to
 * run before LinhasFaixasSexo, which finds rows and fields by the names the former wrote.
 */
#include "reports/care/u_estatistica_atendimento.h"

#include <algorithm>

#include "platform/core/errors.h"
#include "platform/core/variant.h"
#include "platform/db/clientdataset.h"
#include "platform/db/field.h"
#include "platform/text/format.h"

namespace vel {

namespace {

// The fragments are concatenated as they stand, so Juncoes and Grupo carry their own blanks. Ordem
// never enters the SQL: it holds client field names separated by ";", which have to be names that
// Select yields.
struct TGrupoProc {
  int Numero;
  const char *Select, *Juncoes, *Grupo, *Ordem;
};

// An INNER JOIN leaves out procedure rows whose key has no description; grouping 11 uses LEFT JOIN
// and keeps them with null names. In 14 the rows with a null risk form one group, shown as code
// 99, 'NAO CLASSIFICADO'.
constexpr TGrupoProc kGrupos[] = {
    {1, "R.TIPOFICHA, T.TIPOFICHA AS NOME, SUM(QTD) AS QUANTIDADE",
     "INNER JOIN TIPOFICHA T ON T.CD_TIPOFICHA = R.TIPOFICHA ", "GROUP BY R.TIPOFICHA, T.TIPOFICHA ", ""},
    {2, "R.CD_TIPO_ATEND AS CODTIPOATEND, T.DE_TIPO_ATEND AS NOME, SUM(QTD) AS QUANTIDADE",
     "INNER JOIN TU_TIPO_ATENDIMENTO T ON T.CD_TIPO_ATEND = R.CD_TIPO_ATEND ", "GROUP BY R.CD_TIPO_ATEND, T.DE_TIPO_ATEND ",
     "NOME"},
    {3, "R.MEDICO, M.NOME, SUM(QTD) AS QUANTIDADE", "INNER JOIN CADMEDICO M ON M.CD_MEDICO = R.MEDICO ",
     "GROUP BY R.MEDICO, M.NOME ", "NOME"},
    {4, "R.ESPEC AS CODESP, E.ESPECIFICACAO AS NOME, SUM(QTD) AS QUANTIDADE",
     "INNER JOIN ESPECIALIDADES E ON E.CD_ESPEC = R.ESPEC ", "GROUP BY R.ESPEC, E.ESPECIFICACAO ", "NOME"},
    {7, "R.MUNICIPIO, M.MUNICIPIO AS NOME, SUM(QTD) AS QUANTIDADE", "INNER JOIN CADMUN M ON M.CD_MUNICIPIO = R.MUNICIPIO ",
     "GROUP BY R.MUNICIPIO, M.MUNICIPIO ", "NOME"},
    {8, "R.MEDICO, M.NOME, R.ESPEC, E.ESPECIFICACAO, CAST(SUM(QTD) AS INTEGER) AS QTD",
     "INNER JOIN CADMEDICO M ON M.CD_MEDICO = R.MEDICO INNER JOIN ESPECIALIDADES E ON E.CD_ESPEC = R.ESPEC ",
     "GROUP BY R.MEDICO, M.NOME, R.ESPEC, E.ESPECIFICACAO ", "MEDICO;NOME"},
    {11, "R.MEDICO, M.NOME, R.ESPEC, E.ESPECIFICACAO, R.CD_TIPO_ATEND, T.DE_TIPO_ATEND, CAST(SUM(QTD) AS INTEGER) AS QTD",
     "LEFT JOIN CADMEDICO M ON M.CD_MEDICO = R.MEDICO LEFT JOIN ESPECIALIDADES E ON E.CD_ESPEC = R.ESPEC "
     "LEFT JOIN TU_TIPO_ATENDIMENTO T ON T.CD_TIPO_ATEND = R.CD_TIPO_ATEND ",
     "GROUP BY R.MEDICO, M.NOME, R.ESPEC, E.ESPECIFICACAO, R.CD_TIPO_ATEND, T.DE_TIPO_ATEND ", "NOME;ESPEC;DE_TIPO_ATEND"},
    {13, "R.CD_CONVENIO, C.NOME, SUM(QTD) AS QUANTIDADE", "INNER JOIN CONVENIOS C ON C.CD_CONVENIO = R.CD_CONVENIO ",
     " GROUP BY R.CD_CONVENIO, C.NOME ", "NOME"},
    {14,
     "COALESCE(R.CD_RISCO, 99) AS CD_RISCO, COALESCE(S.DE_RISCO, 'NAO CLASSIFICADO') AS DE_RISCO, "
     "COALESCE(S.COR_GRID, 'CLGRAY') AS COR_GRID, SUM(QTD) AS QUANTIDADE",
     "INNER JOIN TIPOFICHA T ON T.CD_TIPOFICHA = R.TIPOFICHA LEFT JOIN RISCO S ON S.CD_RISCO = R.CD_RISCO ",
     " GROUP BY R.CD_RISCO, S.DE_RISCO, S.COR_GRID ", "DE_RISCO"},
};

// The pointer refers to the constant table and stays valid for the whole run; null means that the
// procedure does not count this grouping.
const TGrupoProc* Grupo(int n) {
  for (const TGrupoProc& g : kGrupos)
    if (g.Numero == n) return &g;
  return nullptr;
}

// Whole numbers of a typed list; the first item that is not one is named.
TListaCodigos Numeros(std::string_view texto) {
  TListaCodigos l;
  if (!l.LeNumeros(texto)) throw EConvertError("Código inválido: " + l.Invalido());
  return l;
}

// The units of the filters on the parts' unit columns ("0": none).
void Unidades(const TFiltrosEstatistica& f, TCondicoesRel& c, TCondicoesRel::TColunas colunas) {
  // The comparison is exact, so the text should come from ListaUnidades, which turns a blank list
  // into "0".
  if (f.Unidades == "0") return;
  const TListaCodigos l = Numeros(f.Unidades);
  c.Em(colunas, l);
}

}  // namespace

std::string SqlCidEstatistica(int agrupamento, const TFiltrosEstatistica& f, int limite, TCondicoesRel& c) {
  // Exactly one of these two steps acts: "0" gets the general condition here, and a list of codes
  // gets its own from Unidades, which adds nothing for "0".
  if (f.Unidades == "0") c.Texto("(F.CD_UNIDADE > 0)");
  Unidades(f, c, {"F.CD_UNIDADE"});
  c.Valor("DT_INICIAL", Variant::FromDateTime(DateOf(f.De)));
  c.Valor("DT_FINAL", Variant::FromDateTime(DateOf(f.Ate)));
  // A negative threshold becomes 0. HAVING compares with ">", so a limit of 10 keeps diagnoses
  // counted 11 times or more.
  c.Valor("LIMITE", Variant(static_cast<long long>(std::max(0, limite))));
  // Grouping 5 adds the age band as third column, which moves QTD from position 3 to 4; GROUP BY
  // and ORDER BY go by position and must change with the column list. A band includes DE and
  // excludes ATE: with DE 5 and ATE 10 it takes ages 5 to 9. An age outside the bands keeps its
  // row with a null CODIGO.
  const bool faixa = agrupamento == 5;
  return std::string("SELECT CAST(F.CD_CID AS VARCHAR(10)) AS CID, C.DESCRICAO, ") +
         (faixa ? "X.CD_FXETA AS CODIGO, " : "") +
         "CAST(SUM(F.QTD) AS INTEGER) AS QTD FROM ESTATISTICA_CID(:DT_INICIAL, :DT_FINAL) F "
         "LEFT JOIN CID C ON C.CD_CID = F.CD_CID " +
         (faixa ? "LEFT JOIN FAIXAET X ON X.DE <= F.IDADE AND X.ATE > F.IDADE " : "") + c.Where() +
         (faixa ? "GROUP BY 1,2,3 " : "GROUP BY 1,2 ") + "HAVING SUM(F.QTD) > :LIMITE " +
         (faixa ? "ORDER BY 4 DESC " : "ORDER BY 3 DESC ");
}

std::string SqlCaraterEstatistica(const TFiltrosEstatistica& f, TCondicoesRel& c) {
  // The column lists here run parallel to the parts of the UNION: the first name serves Where(0),
  // the second Where(1), the third Where(2). A new condition must keep that order.
  Unidades(f, c, {"F.CD_UNIDADE", "S.CD_UNIDADE", "P.CD_UNIDADE"});
  c.Entre({"F.DATA", "S.DATA", "P.DATA"}, Variant::FromDateTime(DateOf(f.De)), Variant::FromDateTime(DateOf(f.Ate)));
  c.Texto({"F.CD_CARATER_ATEND", "S.CD_CARATER_ATEND", "P.CD_CARATER_ATEND"}, "NOT {} IS NULL");
  // UNION ALL does not merge the sources, so one character can come back in up to three rows,
  // which the reader has to add up. Production counts its rows here, not their quantities.
  return "SELECT F.CD_CARATER_ATEND, CAST(COUNT(F.NFICHA) AS INTEGER) AS QTD FROM FICHAATENDIMENTO F" + c.Where(0) +
         "GROUP BY F.CD_CARATER_ATEND UNION ALL "
         "SELECT S.CD_CARATER_ATEND, CAST(COUNT(S.NFICHA) AS INTEGER) AS QTD FROM SADT S" +
         c.Where(1) +
         "GROUP BY S.CD_CARATER_ATEND UNION ALL "
         "SELECT P.CD_CARATER_ATEND, CAST(COUNT(P.NPRODUCAO) AS INTEGER) AS QTD FROM PRODUCAO P" +
         c.Where(2) + "GROUP BY P.CD_CARATER_ATEND ";
}

std::string SqlCboEstatistica(const TFiltrosEstatistica& f, TCondicoesRel& c) {
  if (f.Unidades == "0") c.Texto("(F.CD_UNIDADE > 0)");
  Unidades(f, c, {"F.CD_UNIDADE"});
  c.Filtro({"F.CD_MEDICO"}, f.Profissional, 7);
  c.Filtro({"F.CD_ESPEC"}, f.Especialidade, 3);
  c.Filtro({"F.CD_CARATER_ATEND"}, f.Carater, 2);
  c.Entre({"F.DATA"}, Variant::FromDateTime(DateOf(f.De)), Variant::FromDateTime(DateOf(f.Ate)));
  // One condition text serves the three parts because each gives its main table the alias F;
  // renaming one of them would break the shared text.
  const std::string w = c.Where();
  // The sources count differently: a sheet is 1, other attendances sum the quantities of their
  // procedures, and production sums its own QTD. The sheets' INNER JOINs drop a specialty without
  // a CBO, while the LEFT JOINs of the other two keep it under a null CBO.
  return "SELECT E.CD_CBO, T.DE_CBO, F.IDADE, CAST(COUNT(*) AS INTEGER) AS QTD FROM FICHAATENDIMENTO F "
         "INNER JOIN ESPECIALIDADES E ON E.CD_ESPEC = F.CD_ESPEC INNER JOIN TU_CBO T ON T.CD_CBO = E.CD_CBO" +
         w +
         "GROUP BY 1,2,3 UNION ALL "
         "SELECT E.CD_CBO, T.DE_CBO, F.IDADE, CAST(SUM(C.QTD) AS INTEGER) AS QTD FROM SADT F "
         "LEFT JOIN PROCEDSADT C ON C.CD_UNIDADE = F.CD_UNIDADE AND C.NFICHA = F.NFICHA "
         "LEFT JOIN ESPECIALIDADES E ON E.CD_ESPEC = F.CD_ESPEC LEFT JOIN TU_CBO T ON T.CD_CBO = E.CD_CBO" +
         w +
         "GROUP BY 1,2,3 UNION ALL "
         "SELECT E.CD_CBO, T.DE_CBO, CAST(F.IDADE AS INTEGER), CAST(SUM(F.QTD) AS INTEGER) AS QTD FROM PRODUCAO F "
         "LEFT JOIN ESPECIALIDADES E ON E.CD_ESPEC = F.CD_ESPEC LEFT JOIN TU_CBO T ON T.CD_CBO = E.CD_CBO" +
         w + "GROUP BY 1,2,3 ";
}

std::string SqlCiapEstatistica(const TFiltrosEstatistica& f, TCondicoesRel& c) {
  Unidades(f, c, {"F.CD_UNIDADE"});
  c.Entre({"F.DATA"}, Variant::FromDateTime(DateOf(f.De)), Variant::FromDateTime(DateOf(f.Ate)));
  if (f.Concluidas) c.Texto("F.POSCONSULTA = 'S'");
  // A null flag counts as fixed, and so does a sheet without a patient record, since CADSOCIAL is
  // left joined. "S" needs an explicit 'T', and other values add no condition.
  if (f.Paciente == "N") c.Texto("COALESCE(P.FLG_FLUTUANTE, 'F') = 'F'");
  if (f.Paciente == "S") c.Texto("P.FLG_FLUTUANTE = 'T'");
  return "SELECT C.CD_SIA, C.DE_CIAP AS NOME, CAST(COUNT(*) AS INTEGER) AS QUANTIDADE FROM FICHAATENDIMENTO F "
         "INNER JOIN CADCIAP C ON C.CD_CIAP = F.CD_CIAP_S LEFT JOIN CADSOCIAL P ON P.NMATRICULA = F.NMATRICULA" +
         c.Where() + "GROUP BY C.CD_SIA, C.DE_CIAP ";
}

std::string SqlFaixaSexoEstatistica(const TFiltrosEstatistica& f, TCondicoesRel& c) {
  Unidades(f, c, {"F.CD_UNIDADE", "PR.CD_UNIDADE", "S.CD_UNIDADE"});
  c.Entre({"F.DATA", "PR.DATA", "S.DATA"}, Variant::FromDateTime(DateOf(f.De)), Variant::FromDateTime(DateOf(f.Ate)));
  c.Filtro({"F.CD_ESPEC", "PR.CD_ESPEC", "S.CD_ESPEC"}, f.Especialidade, 3);
  c.Filtro({"F.CD_MEDICO", "PR.CD_MEDICO", "S.CD_MEDICO"}, f.Profissional, 7);
  // The sheets' own filters leave the other sources out.
  const bool soFichas = !Trim(f.TipoAtendimento).empty() || f.Concluidas;
  // This condition and the next name a column of the sheets alone, which is why soFichas must
  // leave the other two parts out whenever either is set.
  c.Filtro({"F.CD_TIPO_ATEND"}, f.TipoAtendimento, 3);
  if (f.Concluidas) c.Texto("F.POSCONSULTA = 'S'");
  // E continues the WHERE already written in this part and in the production part; the last part
  // has no fixed condition and opens its own with Where(2). Sheets without a patient record stay,
  // with null sex and birth date, through the LEFT JOIN.
  std::string sql =
      "SELECT F.CD_UNIDADE, F.DATA, F.NMATRICULA, P.DATANASCIMENTO, P.SEXO, CAST(1 AS INTEGER) AS QTD "
      "FROM FICHAATENDIMENTO F LEFT JOIN CADSOCIAL P ON P.NMATRICULA = F.NMATRICULA WHERE (F.CD_MOTIVO_FALTA IS NULL)" +
      c.E(0);
  if (!soFichas)
    sql +=
        "UNION ALL SELECT PR.CD_UNIDADE, PR.DATA, PR.NMATRICULA, P.DATANASCIMENTO, P.SEXO, PR.QTD "
        "FROM PRODUCAO PR INNER JOIN CADSOCIAL P ON P.NMATRICULA = PR.NMATRICULA WHERE (PR.NFICHA IS NULL)" +
        c.E(1) +
        "UNION ALL SELECT S.CD_UNIDADE, S.DATA, S.NMATRICULA, P.DATANASCIMENTO, P.SEXO, CAST(1 AS INTEGER) AS QTD "
        "FROM SADT S INNER JOIN CADSOCIAL P ON P.NMATRICULA = S.NMATRICULA" +
        c.Where(2);
  // No order: the walk folds each row into its sex's counts wherever it comes, so
  // the database need not sort the year's rows by sex first.
  return sql;
}

// The index starts at 0 and follows the order of TFaixasEtarias: 0 gives "Menos de 1", 20 gives
// "80 ou mais", and 21 or above gives an empty text.
const char* RotuloFaixa(size_t faixa) {
  static const char* const kRotulos[] = {"Menos de 1", "1 à 2",   "3 à 4",   "5 à 9",   "10 à 12", "10 à 14", "13 à 14",
                                         "15 à 19",    "20 à 24", "25 à 29", "30 à 34", "35 à 39", "40 à 44", "45 à 49",
                                         "50 à 54",    "55 à 59", "60 à 64", "65 à 69", "70 à 74", "75 à 79", "80 ou mais"};
  return faixa < std::size(kRotulos) ? kRotulos[faixa] : "";
}

bool GrupoDoProcedimento(int agrupamento) { return Grupo(agrupamento) != nullptr; }

// An empty result has two causes: a grouping unknown to the table, or grouping 1, which has no
// client order.
std::string OrdemEstatisticaAtendimento(int agrupamento) {
  const TGrupoProc* g = Grupo(agrupamento);
  return g ? g->Ordem : "";
}

// Codes 3 and 7 give "3,7". The result is rebuilt from the parsed numbers, so nothing else from
// the typed text reaches the filters.
std::string ListaUnidades(std::string_view texto) {
  const TListaCodigos l = Numeros(texto);
  if (l.Vazia()) return "0";
  std::string r;
  for (const Variant& v : l.Valores()) r += (r.empty() ? "" : ",") + v.AsString();
  return r;
}

bool SqlEstatisticaAtendimento(int agrupamento, const TFiltrosEstatistica& f, std::string& sql, TCondicoesRel& c) {
  const TGrupoProc* g = Grupo(agrupamento);
  // Leaves before sql or c is touched, so after false the caller can still use both for another
  // builder.
  if (!g) return false;
  switch (agrupamento) {
    case 4: {
      const TListaCodigos planos = Numeros(f.Convenio);
      // A single plan becomes an equality; several, or none, go through Em.
      if (planos.Valores().size() == 1) c.Igual({"R.CD_CONVENIO"}, planos.Valores()[0]);
      else c.Em({"R.CD_CONVENIO"}, planos);
      break;
    }
    case 11:
      c.Filtro({"R.ESPEC"}, f.Especialidade, 3);
      c.Filtro({"R.MEDICO"}, f.Profissional, 7);
      c.Filtro({"R.CD_TIPO_ATEND"}, f.TipoAtendimento, 3);
      break;
    case 13:
      c.Filtro({"R.TIPOFICHA"}, f.TipoFicha, 3);
      c.Filtro({"R.MEDICO"}, f.Profissional, 7);
      break;
    case 14: c.Filtro({"R.TIPOFICHA"}, f.TipoFicha, 3); break;
    default: break;
  }
  if (f.Concluidas) c.Texto("R.POSCONSULTA = 'S'");
  // The unit list is bound as one text, "0" included, and interpreting it is left to the
  // procedure; this statement adds no unit condition of its own.
  c.Valor("UNIDADES", Variant(f.Unidades));
  c.Valor("DT_INICIAL", Variant::FromDateTime(DateOf(f.De)));
  c.Valor("DT_FINAL", Variant::FromDateTime(DateOf(f.Ate)));
  c.Valor("TIPO_PACIENTE", Variant(f.Paciente));
  sql = std::string("SELECT ") + g->Select + " FROM REL_ATENDIMENTOS(:UNIDADES, :DT_INICIAL, :DT_FINAL, :TIPO_PACIENTE) R " +
        g->Juncoes + c.Where() + g->Grupo;
  return true;
}

void EscreveFaixasSexo(TClientDataSet& cds, std::span<const char* const> sexos, std::span<const TFaixasEtarias> faixas) {
  // The table is rebuilt on each call: closed, its fields redefined, then created empty, so rows
  // of an earlier count do not remain.
  cds.Close();
  cds.FieldDefs = {FieldDef("cdsFxEtaSEXO", ftString, 15)};
  for (std::string_view n : TFaixasEtarias::Nomes) cds.FieldDefs.push_back(FieldDef("cdsFxEta" + std::string(n), ftInteger));
  cds.FieldDefs.push_back(FieldDef("cdsFxEtaTotal", ftInteger));
  cds.CreateDataSet();
  // Names and counts are paired by position, and the shorter span ends the loop; an entry without
  // a partner gets no row.
  for (size_t i = 0; i < sexos.size() && i < faixas.size(); ++i) {
    cds.Append();
    cds.FieldByName("cdsFxEtaSEXO").SetAsString(sexos[i]);
    for (size_t b = 0; b < TFaixasEtarias::kFaixas; ++b)
      cds.FieldByName("cdsFxEta" + std::string(TFaixasEtarias::Nomes[b])).SetAsInteger(faixas[i].Contagem[b]);
    cds.FieldByName("cdsFxEtaTotal").SetAsInteger(faixas[i].Total());
    cds.Post();
  }
  cds.First();
}

void LinhasFaixasSexo(TClientDataSet& faixas, TClientDataSet& m, TClientDataSet& f) {
  // One row per band for each sex charted; the unknown sex is not charted.
  for (auto [cds, rotulo] : {std::pair{&m, "Masculino"}, std::pair{&f, "Feminino"}}) {
    // The dataset's own name is the prefix of its fields, so renaming the component renames them
    // too, and whatever reads them must follow.
    const std::string p = cds->Name();
    cds->Close();
    cds->FieldDefs = {FieldDef(p + "Ord", ftString, 2), FieldDef(p + "Desc", ftString, 10), FieldDef(p + "Qtd", ftInteger)};
    cds->CreateDataSet();
    // The dataset has already been recreated by now, so a sex missing from the table leaves it
    // open and empty instead of showing old points.
    if (!faixas.Locate("cdsFxEtaSEXO", Variant(std::string(rotulo)))) continue;
    for (size_t b = 0; b < TFaixasEtarias::kFaixas; ++b) {
      cds->Append();
      char ordem[3];
      // The order is compared as text, so the zero padding puts "02" before "10". Two digits and
      // the terminator fill the three characters.
      std::snprintf(ordem, sizeof ordem, "%02zu", b + 1);
      cds->FieldByName(p + "Ord").SetAsString(ordem);
      cds->FieldByName(p + "Desc").SetAsString(RotuloFaixa(b));
      cds->FieldByName(p + "Qtd").SetAsInteger(
          faixas.FieldByName("cdsFxEta" + std::string(TFaixasEtarias::Nomes[b])).AsInteger());
      cds->Post();
    }
    cds->SetIndexFieldNames(p + "Ord");
    cds->First();
  }
  // Locate moved the cursor of the source table; this returns it to the first row for whoever
  // reads it next.
  faixas.First();
}

}  // namespace vel
