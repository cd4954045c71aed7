/*
 * Builds the registry's list query by collecting conditions and parameters side by side, then
 * joining the conditions to a fixed SELECT. A patient number takes a path of its own; otherwise
 * each filled filter adds one condition and at least one is required. On a refused filter the
 * function returns with SQL empty and some parameters already set, so Resultado decides whether
 * the rest may be used.
 */
#include "patients/u_lista_pacientes.h"

#include <cstdio>

#include "data/u_faixa_inteiro.h"
#include "data/u_fonetica.h"
#include "data/utf8.h"
#include "platform/core/datetime.h"
#include "platform/text/encoding.h"
#include "platform/text/format.h"

namespace vel {

namespace {

// The unit is tested in the join and not in the WHERE, so a patient without a physical record
// there stays in the list with PRONTUARIO_FISICO null. The trailing space lets the WHERE follow
// directly.
const char* const kSelect =
    "SELECT C.NMATRICULA, C.NOME, C.SEGMENTO, C.AREA, C.MICROAREA, C.FAMILIA, C.DATANASCIMENTO, C.SEXO, C.ENDERECO, "
    "C.NUMERO, C.RG, C.CPF, C.CD_BAIRRO, R.DESCRICAO AS BAIRRO, C.NCARTAO, C.FONE, C.CELULAR, C.OBITO, C.FLG_FLUTUANTE, "
    "C.CD_CONVENIO, CC.USOMUN AS PRONTUARIO_FISICO, C.ESUS_SITUACAO, C.ATIVO, C.GESTANTE, "
    "CAST(TRUNC((CAST(:HOJE AS DATE) - CAST(C.DATANASCIMENTO AS DATE)) / 365) AS INTEGER) AS IDADE "
    "FROM CADSOCIAL C "
    "LEFT JOIN REGIAO R ON R.CD_BAIRRO = C.CD_BAIRRO "
    "LEFT JOIN CADSOCIAL_CADUNI CC ON CC.NMATRICULA = C.NMATRICULA AND CC.CD_UNIDADE = :CD_UNIDADE_CADASTRO ";

}  // namespace

// Texto changes only on success: with 4 digits "7" becomes "0007", while "12345" and "1A" return
// false and stay as typed.
bool CompletaTerritorio(std::string& Texto, int Digitos, bool AceitaFA) {
  std::string t = Trim(Texto);
  if (t.empty()) {
    Texto.clear();
    return true;
  }
  if (AceitaFA && Utf8Upper(t) == "FA") {
    Texto = "FA";
    return true;
  }
  if (t.size() > static_cast<size_t>(Digitos)) return false;
  for (char c : t)
    if (c < '0' || c > '9') return false;
  Texto = std::string(static_cast<size_t>(Digitos) - t.size(), '0') + t;
  return true;
}

TConsultaPacientes MontaConsultaPacientes(const TFiltroPacientes& F) {
  TConsultaPacientes r;
  std::vector<std::string> condicoes;
  auto param = [&](const char* nome, Variant v) { r.Parametros.emplace_back(nome, std::move(v)); };
  // The SELECT itself names these two parameters, so they are bound whatever the filters are.
  param("HOJE", Variant::FromDate(Date()));
  param("CD_UNIDADE_CADASTRO", Variant(F.UnidadeCadastro));
  bool ordena = true;
  if (std::string codigo = Trim(F.Matricula); !codigo.empty()) {
    int64_t n = 0;
    if (!InteiroNaFaixa(codigo, n)) {
      r.Resultado = TConsultaPacientes::CodigoInvalido;
      return r;
    }
    condicoes.push_back("C.NMATRICULA = :NMATRICULA");
    param("NMATRICULA", Variant(static_cast<long long>(n)));
    ordena = false;
  } else {
    if (std::string nome = Utf8Upper(Trim(F.Nome)); !nome.empty()) {
      // STARTING WITH takes its operand literally, so a % left in the key would be searched as a
      // character.
      std::string chave = GeraFonetica(nome, true);
      std::erase(chave, '%');
      if (chave.size() > 1) {
        condicoes.push_back("C.NOME_FONETICO STARTING WITH :NOME_FONETICO");
        param("NOME_FONETICO", Variant(chave));
      } else {
        condicoes.push_back("C.NOME STARTING WITH :NOME");
        param("NOME", Variant(nome));
      }
    }
    // An untouched date mask counts as empty: after Trim, blanks around two slashes leave "/  /".
    if (std::string nasc = Trim(F.Nascimento); !nasc.empty() && nasc != "/  /" && nasc != "__/__/____") {
      TDateTime d;
      if (!TryStrToDate(nasc, d)) {
        r.Resultado = TConsultaPacientes::DataInvalida;
        return r;
      }
      condicoes.push_back("CAST(C.DATANASCIMENTO AS DATE) = :DATANASCIMENTO");
      param("DATANASCIMENTO", Variant::FromDate(d));
    }
    if (std::string mae = Utf8Upper(Trim(F.Mae)); !mae.empty()) {
      condicoes.push_back("C.MAE STARTING WITH :MAE");
      param("MAE", Variant(mae));
    }
    if (std::string uso = Trim(F.Municipal); !uso.empty()) {
      condicoes.push_back("C.USOMUN STARTING WITH :USOMUN");
      param("USOMUN", Variant(uso));
    }
    // Column and parameter names come from this fixed list, and only the values from the user. The
    // match is exact, so "1" does not find "01" and the codes must arrive padded.
    for (auto [campo, valor] :
         {std::pair{"SEGMENTO", &F.Segmento}, {"AREA", &F.Area}, {"MICROAREA", &F.Microarea}, {"FAMILIA", &F.Familia}}) {
      std::string v = Utf8Upper(Trim(*valor));
      if (v.empty()) continue;
      condicoes.push_back(std::string("C.") + campo + " = :" + campo);
      param(campo, Variant(v));
    }
    // Tested before the floating condition is added, so that condition alone never counts as a
    // filter.
    if (condicoes.empty()) {
      r.Resultado = TConsultaPacientes::SemFiltro;
      return r;
    }
  }
  // Applies to a search by number too: a floating patient's number finds nothing unless Flutuantes
  // is set. A null flag means not floating.
  if (!F.Flutuantes) condicoes.push_back("(C.FLG_FLUTUANTE IS NULL OR C.FLG_FLUTUANTE = 'F')");
  r.SQL = kSelect;
  for (size_t i = 0; i < condicoes.size(); ++i) r.SQL += (i == 0 ? "WHERE " : " AND ") + condicoes[i];
  // Sorted after the filter: walking the index of NOME for the order would read the
  // whole register to return a few rows.
  if (ordena) r.SQL += " ORDER BY C.NOME || ''";
  return r;
}

}  // namespace vel
