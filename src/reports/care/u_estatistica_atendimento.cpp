#include "reports/care/u_estatistica_atendimento.h"

#include "platform/core/errors.h"
#include "platform/core/variant.h"

namespace vel {

namespace {

struct TGrupoProc {
  int Numero;
  const char *Select, *Juncoes, *Grupo, *Ordem;
};

constexpr TGrupoProc kGrupos[] = {
    {1, "R.TIPOFICHA, T.TIPOFICHA AS NOME, SUM(QTD) AS QUANTIDADE",
     "INNER JOIN TIPOFICHA T ON T.CD_TIPOFICHA = R.TIPOFICHA ", "GROUP BY R.TIPOFICHA, T.TIPOFICHA ", ""},
    {2, "R.CD_TIPO_ATEND AS CODTIPOATEND, T.DE_TIPO_ATEND AS NOME, SUM(QTD) AS QUANTIDADE",
     "INNER JOIN TU_TIPO_ATENDIMENTO T ON T.CD_TIPO_ATEND = R.CD_TIPO_ATEND ",
     "GROUP BY R.CD_TIPO_ATEND, T.DE_TIPO_ATEND ", "NOME"},
    {3, "R.MEDICO, M.NOME, SUM(QTD) AS QUANTIDADE", "INNER JOIN CADMEDICO M ON M.CD_MEDICO = R.MEDICO ",
     "GROUP BY R.MEDICO, M.NOME ", "NOME"},
    {4, "R.ESPEC AS CODESP, E.ESPECIFICACAO AS NOME, SUM(QTD) AS QUANTIDADE",
     "INNER JOIN ESPECIALIDADES E ON E.CD_ESPEC = R.ESPEC ", "GROUP BY R.ESPEC, E.ESPECIFICACAO ", "NOME"},
    {7, "R.MUNICIPIO, M.MUNICIPIO AS NOME, SUM(QTD) AS QUANTIDADE",
     "INNER JOIN CADMUN M ON M.CD_MUNICIPIO = R.MUNICIPIO ", "GROUP BY R.MUNICIPIO, M.MUNICIPIO ", "NOME"},
    {8, "R.MEDICO, M.NOME, R.ESPEC, E.ESPECIFICACAO, CAST(SUM(QTD) AS INTEGER) AS QTD",
     "INNER JOIN CADMEDICO M ON M.CD_MEDICO = R.MEDICO INNER JOIN ESPECIALIDADES E ON E.CD_ESPEC = R.ESPEC ",
     "GROUP BY R.MEDICO, M.NOME, R.ESPEC, E.ESPECIFICACAO ", "MEDICO;NOME"},
    {11,
     "R.MEDICO, M.NOME, R.ESPEC, E.ESPECIFICACAO, R.CD_TIPO_ATEND, T.DE_TIPO_ATEND, CAST(SUM(QTD) AS INTEGER) AS QTD",
     "LEFT JOIN CADMEDICO M ON M.CD_MEDICO = R.MEDICO LEFT JOIN ESPECIALIDADES E ON E.CD_ESPEC = R.ESPEC "
     "LEFT JOIN TU_TIPO_ATENDIMENTO T ON T.CD_TIPO_ATEND = R.CD_TIPO_ATEND ",
     "GROUP BY R.MEDICO, M.NOME, R.ESPEC, E.ESPECIFICACAO, R.CD_TIPO_ATEND, T.DE_TIPO_ATEND ",
     "NOME;ESPEC;DE_TIPO_ATEND"},
    {13, "R.CD_CONVENIO, C.NOME, SUM(QTD) AS QUANTIDADE", "INNER JOIN CONVENIOS C ON C.CD_CONVENIO = R.CD_CONVENIO ",
     " GROUP BY R.CD_CONVENIO, C.NOME ", "NOME"},
    {14,
     "COALESCE(R.CD_RISCO, 99) AS CD_RISCO, COALESCE(S.DE_RISCO, 'NAO CLASSIFICADO') AS DE_RISCO, "
     "COALESCE(S.COR_GRID, 'CLGRAY') AS COR_GRID, SUM(QTD) AS QUANTIDADE",
     "INNER JOIN TIPOFICHA T ON T.CD_TIPOFICHA = R.TIPOFICHA LEFT JOIN RISCO S ON S.CD_RISCO = R.CD_RISCO ",
     " GROUP BY R.CD_RISCO, S.DE_RISCO, S.COR_GRID ", "DE_RISCO"},
};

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

}  // namespace

bool GrupoDoProcedimento(int agrupamento) { return Grupo(agrupamento) != nullptr; }

std::string OrdemEstatisticaAtendimento(int agrupamento) {
  const TGrupoProc* g = Grupo(agrupamento);
  return g ? g->Ordem : "";
}

std::string ListaUnidades(std::string_view texto) {
  const TListaCodigos l = Numeros(texto);
  if (l.Vazia()) return "0";
  std::string r;
  for (const Variant& v : l.Valores()) r += (r.empty() ? "" : ",") + v.AsString();
  return r;
}

bool SqlEstatisticaAtendimento(int agrupamento, const TFiltrosEstatistica& f, std::string& sql, TCondicoesRel& c) {
  const TGrupoProc* g = Grupo(agrupamento);
  if (!g) return false;
  switch (agrupamento) {
    case 4: {
      const TListaCodigos planos = Numeros(f.Convenio);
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
    case 14:
      c.Filtro({"R.TIPOFICHA"}, f.TipoFicha, 3);
      break;
    default:
      break;
  }
  if (f.Concluidas) c.Texto("R.POSCONSULTA = 'S'");
  c.Valor("UNIDADES", Variant(f.Unidades));
  c.Valor("DT_INICIAL", Variant::FromDateTime(DateOf(f.De)));
  c.Valor("DT_FINAL", Variant::FromDateTime(DateOf(f.Ate)));
  c.Valor("TIPO_PACIENTE", Variant(f.Paciente));
  sql = std::string("SELECT ") + g->Select +
        " FROM REL_ATENDIMENTOS(:UNIDADES, :DT_INICIAL, :DT_FINAL, :TIPO_PACIENTE) R " + g->Juncoes + c.Where() +
        g->Grupo;
  return true;
}

}  // namespace vel
