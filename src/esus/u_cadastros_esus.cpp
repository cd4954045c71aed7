#include "esus/u_cadastros_esus.h"

#include <cstdio>

#include "data/u_faixa_inteiro.h"
#include "data/utf8.h"
#include "platform/core/variant.h"
#include "platform/text/encoding.h"

namespace vel::cadastros_esus {

namespace {

// The agent of a row: a posting of the unit with the row's micro-area whose area is
// the row's or none; the chosen agent when he is one of them, else the lowest code,
// so that a micro-area served by two agents still lists each row once.
std::string Agente(const std::string& microareas, const std::string& areas) {
  return "(SELECT FIRST 1 UPE.CD_MEDICO FROM UNIDADE_PROF_ESPEC UPE WHERE UPE.CD_UNIDADE = :UNIDADE_AGENTE "
         "AND UPE.MICROAREA IN (" +
         microareas + ") AND (UPE.AREA IN (" + areas +
         ") OR COALESCE(UPE.AREA, '') = '') "
         "ORDER BY CASE WHEN UPE.CD_MEDICO = :MEDICO_AGENTE THEN 0 ELSE 1 END, UPE.CD_MEDICO)";
}

void ParametrosAgente(TConsultaPesquisa& q, const TFiltro& f) {
  q.Param("UNIDADE_AGENTE", Variant(f.Unidade));
  q.Param("MEDICO_AGENTE", Variant(Trim(f.Medico)));
}

// The agent's territory on the row's columns (alias `t`).
void Territorio(TCondicoes& c, TConsultaPesquisa& q, const TFiltro& f, const char* t) {
  const std::string a(t);
  c.Add(f.ForaArea ? "(" + a + ".MICROAREA = :MICROAREA OR " + a + ".MICROAREA = 'FA')" : a + ".MICROAREA = :MICROAREA");
  q.Param("MICROAREA", Variant(Trim(f.MicroArea)));
  if (!Trim(f.Segmento).empty()) {
    c.Add(a + ".SEGMENTO = :SEGMENTO");
    q.Param("SEGMENTO", Variant(Trim(f.Segmento)));
  }
  if (!Trim(f.Area).empty()) {
    c.Add(a + ".AREA = :AREA");
    q.Param("AREA", Variant(Trim(f.Area)));
  }
}

// The rows of the unit's territory: a join on the unit's segments and areas (one
// row each: they are its key), so that the engine reads only their rows through
// the territory's index instead of testing every row of the table.
std::string Cobertura(TConsultaPesquisa& q, const TFiltro& f, const char* t) {
  const std::string a(t);
  q.Param("CD_UNIDADE", Variant(f.Unidade));
  return " JOIN CADUNI_PSF U ON U.CD_UNIDADE = :CD_UNIDADE AND U.SEGMENTO = " + a + ".SEGMENTO AND U.AREA = " + a + ".AREA";
}

bool AgenteEscolhido(const TFiltro& f) { return !Trim(f.MicroArea).empty(); }

}  // namespace

TConsultaPesquisa Domicilios(const TFiltro& Filtro) {
  const TFiltro& f = Filtro;
  TConsultaPesquisa q;
  const std::string agente = Agente("D.MICROAREA", "D.AREA");
  q.SQL =
      "SELECT D.SEGMENTO, D.AREA, D.MICROAREA, D.FAMILIA, D.CD_DOMICILIO, D.TP_IMOVEL, D.ENDERECO, D.COMPLEMENTO, "
      "D.NUMERO, D.DT_ATUALIZACAO, B.DESCRICAO AS BAIRRO, R.NOME AS NOME_RESPONSAVEL, R.NCARTAO AS CNS_RESPONSAVEL, " +
      agente + " AS CD_AGENTE FROM DOMICILIO D" + (AgenteEscolhido(f) ? std::string() : Cobertura(q, f, "D")) +
      " LEFT JOIN REGIAO B ON B.CD_BAIRRO = D.CD_BAIRRO "
      "LEFT JOIN CADSOCIAL R ON R.NMATRICULA = D.CD_RESPONSAVEL AND R.SEGMENTO = D.SEGMENTO AND R.AREA = D.AREA "
      "AND R.MICROAREA = D.MICROAREA AND R.FAMILIA = D.FAMILIA";
  ParametrosAgente(q, f);
  TCondicoes c;
  c.Add("D.FAMILIA <> '0000'");
  if (AgenteEscolhido(f)) Territorio(c, q, f, "D");
  if (!Trim(f.Familia).empty()) {
    c.Add("D.FAMILIA = :FAMILIA");
    q.Param("FAMILIA", Variant(Trim(f.Familia)));
  }
  if (!Trim(f.Prontuario).empty()) {
    c.Add("D.CD_DOMICILIO = :CD_DOMICILIO");
    q.Param("CD_DOMICILIO", Variant(Trim(f.Prontuario)));
  }
  if (!Trim(f.Endereco).empty()) {
    c.Add("D.ENDERECO LIKE :ENDERECO");
    q.Param("ENDERECO", Variant("%" + Trim(f.Endereco) + "%"));
  }
  if (!Trim(f.Numero).empty()) {
    c.Add("D.NUMERO = :NUMERO");
    q.Param("NUMERO", Variant(Trim(f.Numero)));
  }
  if (!Trim(f.Medico).empty()) {
    c.Add(agente + " = :MEDICO");
    q.Param("MEDICO", Variant(Trim(f.Medico)));
  }
  // Ordered by the screen's list: an ORDER BY would walk the whole index of the column.
  q.SQL += c.Texto();
  q.Indice = "FAMILIA";
  return q;
}

TConsultaPesquisa Pacientes(const TFiltro& Filtro) {
  const TFiltro& f = Filtro;
  TConsultaPesquisa q;
  const std::string agente = Agente("P.MICROAREA, P.MICROAREA_EXC", "P.AREA, P.AREA_EXC");
  // Where both tables have a column (territory and address), the household's value
  // is the one shown: none for a patient without a household.
  q.SQL =
      "SELECT D.SEGMENTO, D.AREA, D.MICROAREA, D.FAMILIA, P.NMATRICULA, P.NOME, P.SEXO, P.DATANASCIMENTO, P.NCARTAO, "
      "P.DT_ALTEROU, D.TP_IMOVEL, D.ENDERECO, D.NUMERO, D.COMPLEMENTO, B.DESCRICAO AS BAIRRO, "
      "R.NOME AS NOME_RESPONSAVEL, R.NCARTAO AS CNS_RESPONSAVEL, " +
      agente + " AS CD_AGENTE FROM CADSOCIAL P" + Cobertura(q, f, "P") +
      " LEFT JOIN DOMICILIO D ON D.SEGMENTO = P.SEGMENTO AND D.AREA = P.AREA "
      "AND D.MICROAREA = P.MICROAREA AND D.FAMILIA = P.FAMILIA "
      "LEFT JOIN REGIAO B ON B.CD_BAIRRO = D.CD_BAIRRO "
      "LEFT JOIN CADSOCIAL R ON R.NMATRICULA = D.CD_RESPONSAVEL";
  ParametrosAgente(q, f);
  TCondicoes c;
  c.Add("COALESCE(P.FLG_FLUTUANTE, 'F') = 'F'");
  c.Add("COALESCE(P.ESUS_SITUACAO, 'S') = 'S'");
  if (AgenteEscolhido(f)) Territorio(c, q, f, "P");
  if (!Trim(f.FamiliaPaciente).empty()) {
    c.Add("P.FAMILIA = :FAMILIA");
    q.Param("FAMILIA", Variant(Trim(f.FamiliaPaciente)));
  }
  if (!Trim(f.Matricula).empty()) {
    int64_t n = 0;
    // A code that is not a whole number finds nobody.
    c.Add("P.NMATRICULA = :NMATRICULA");
    q.Param("NMATRICULA", Variant(InteiroNaFaixa(Trim(f.Matricula), n) ? static_cast<long long>(n) : -1LL));
  }
  if (!Trim(f.Paciente).empty()) {
    c.Add("P.NOME LIKE :NOME");
    q.Param("NOME", Variant("%" + Trim(f.Paciente) + "%"));
  }
  if (f.Nascimento) {
    c.Add("P.DATANASCIMENTO = :DATANASCIMENTO");
    q.Param("DATANASCIMENTO", Variant::FromDate(*f.Nascimento));
  }
  if (!Trim(f.Medico).empty()) {
    c.Add(agente + " = :MEDICO");
    q.Param("MEDICO", Variant(Trim(f.Medico)));
  }
  q.SQL += c.Texto();
  q.Indice = "NOME";
  return q;
}

TConsultaPesquisa Membros(const std::string& Segmento, const std::string& Area, const std::string& MicroArea,
                          const std::string& Familia) {
  TConsultaPesquisa q;
  q.SQL =
      "SELECT P.NMATRICULA, P.NOME, P.SEXO, P.DATANASCIMENTO, P.ESUS_RESP_FAMILIA, P.NCARTAO, P.CPF, P.DT_ALTEROU "
      "FROM CADSOCIAL P WHERE P.SEGMENTO = :SEGMENTO AND P.AREA = :AREA AND P.MICROAREA = :MICROAREA "
      "AND P.FAMILIA = :FAMILIA";
  q.Indice = "NOME";
  q.Param("SEGMENTO", Variant(Trim(Segmento)));
  q.Param("AREA", Variant(Trim(Area)));
  q.Param("MICROAREA", Variant(Trim(MicroArea)));
  q.Param("FAMILIA", Variant(Trim(Familia)));
  return q;
}

std::string CodigoFamilia(const std::string& Texto) {
  int64_t n = 0;
  if (!TryStrToInt64(Trim(Texto), n) || n < 0 || n > 9999) n = 0;
  char buf[8];
  std::snprintf(buf, sizeof buf, "%04d", static_cast<int>(n));
  return buf;
}

std::string EnderecoRemovido(const std::string& Endereco) { return std::string(Utf8Left("[ATUALIZAR] " + Endereco, 50)); }

}  // namespace vel::cadastros_esus
