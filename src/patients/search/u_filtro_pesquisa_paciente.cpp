/*
 * Turns a search field, a match mode and the typed text into one query with its parameters.
 * MontaPesquisaPaciente trims and upper-cases the text, lets the chosen field build its filter,
 * then joins that filter to the common list, the active test and the name order. Text it cannot
 * use ends the work early with a Resultado other than Pronta and no SQL, so the caller has to read
 * Resultado before Consulta. The index and mask functions use the same field numbers, and the
 * masks fix the positions at which the territory codes are cut.
 */
#include "patients/search/u_filtro_pesquisa_paciente.h"

#include <vector>

#include "data/u_faixa_inteiro.h"
#include "data/u_fonetica.h"
#include "data/u_funcoes_texto.h"
#include "data/utf8.h"
#include "model/u_classe_cadsocial.h"
#include "model/u_sql_comum.h"
#include "platform/core/datetime.h"
#include "platform/text/encoding.h"
#include "platform/text/format.h"

namespace vel {

// Indexed by TCampoPesquisaPaciente, so both orders must stay equal. The array size rejects a
// surplus name, but a forgotten one still compiles and leaves a null pointer at the end.
const char* const kCamposPesquisaPaciente[cpQuantos] = {"Nome",
                                                        "Nome da Mãe",
                                                        "RG",
                                                        "Nascimento",
                                                        "Cartão SUS",
                                                        "Matrícula",
                                                        "Uso Municipal",
                                                        "Área/MA/Família",
                                                        "Microárea/Família",
                                                        "Prontuário Físico",
                                                        "Endereço",
                                                        "Nome do Pai",
                                                        "Matrícula Anterior",
                                                        "CPF",
                                                        "Nome Social",
                                                        "Telefone"};

namespace {

bool Separador(char c) { return c == ' ' || c == '\r' || c == '\t' || c == '\n'; }

// The words of the content; `fim` tells whether the last one was followed by a separator.
std::vector<std::string> Palavras(const std::string& texto, bool& fim) {
  // Each separator closes a word, so two in a row give an empty one: "ANA  LIMA" becomes "ANA", ""
  // and "LIMA". Callers have to skip the empty words.
  std::vector<std::string> r;
  std::string atual;
  fim = false;
  for (char c : texto) {
    if (Separador(c)) {
      r.push_back(atual);
      atual.clear();
      fim = true;
    } else {
      atual += c;
      fim = false;
    }
  }
  if (!fim) r.push_back(atual);
  return r;
}

// The comparison is exact, so the word must already be in upper case.
bool Particula(const std::string& p) {
  for (const char* x : {"D", "DA", "DAS", "DE", "DI", "DO", "DOS"})
    if (p == x) return true;
  return false;
}

// The last word of the content, as typed.
std::string UltimaPalavra(const std::string& texto) {
  bool fim = false;
  std::vector<std::string> p = Palavras(texto, fim);
  for (auto i = p.rbegin(); i != p.rend(); ++i)
    if (!i->empty()) return *i;
  return {};
}

// Positions count from 1. A start past the end gives an empty string where substr could throw, so
// a half-typed code is cut without failing.
std::string Sub(const std::string& s, size_t de, size_t n) {
  return de - 1 < s.size() ? s.substr(de - 1, n) : std::string();
}

}  // namespace

// Fields without a sort of their own, such as the birth date, the phone and the social name, fall
// back to NOME, as does an index out of range.
std::string IndicePesquisaPaciente(int Campo) {
  switch (Campo) {
    case cpMae: return "MAE";
    case cpRG: return "RG";
    case cpCartao: return "NCARTAO";
    case cpMatricula: return "NMATRICULA";
    case cpUsoMunicipal: return "USOMUN";
    case cpAreaMaFamilia:
    case cpMaFamilia: return "AREA;MICROAREA;FAMILIA;";
    case cpEndereco: return "ENDERECO;NUMERO;";
    case cpPai: return "PAI";
    case cpCPF: return "CPF";
    default: return "NOME";
  }
}

// The punctuation matters to the search: MontaPesquisaPaciente cuts the territory codes at fixed
// positions of these masks and compares the CPF with its dots and dash. A changed mask needs the
// matching change there.
std::string MascaraPesquisaPaciente(int Campo) {
  switch (Campo) {
    case cpNascimento: return "99/99/9999";
    case cpAreaMaFamilia: return "9999/99/9999";
    case cpMaFamilia: return "99/9999";
    case cpCPF: return "999.999.999-99";
    case cpTelefone: return "(99)99999-9999";
    default: return {};
  }
}

TPesquisaPaciente MontaPesquisaPaciente(int Campo, int Opcao, const std::string& Conteudo, int Unidade) {
  TPesquisaPaciente r;
  r.Conteudo = Conteudo;
  const std::string T = Trim(Utf8Upper(Conteudo));
  const bool contendo = Opcao == 1;
  // The phone's empty mask counts as nothing typed.
  if (T.empty() || (Campo == cpTelefone && SomenteNumeros(T).empty())) {
    // Without this the brackets and dash of the mask would go back to the field as content.
    if (Campo == cpTelefone) r.Conteudo.clear();
    r.Resultado = TPesquisaPaciente::Vazia;
    return r;
  }
  TConsultaPesquisa& q = r.Consulta;
  std::string filtro;
  // The parameter is named PADRAO each time, so a query has room for a single pattern.
  auto like = [&](const char* coluna, const std::string& padrao) {
    q.Param("PADRAO", Variant(padrao));
    filtro = sql::LikePrefixo(coluna, "PADRAO");
  };
  // Começando: what was typed; Contendo: the last word anywhere (names of parents).
  auto nomeParente = [&](const char* coluna) { like(coluna, contendo ? "%" + UltimaPalavra(T) + "%" : T + "%"); };
  auto qualquerParte = [&](const char* coluna) { like(coluna, (contendo ? "%" : "") + T + "%"); };
  switch (Campo) {
    case cpNome: {
      std::string chave, trabalho;
      if (!contendo) {
        chave = Trim(GeraFonetica(T, true));
        trabalho = T;
      } else {
        bool fim = false;
        std::vector<std::string> p = Palavras(T, fim);
        // Contendo chains the phonetic keys of the words, in typed order, with a wildcard before
        // each. "MARIA DA SILVA" becomes % and the key of MARIA, then % and the key of SILVA, as
        // DA is dropped. The last word stays even if it is a particle, since it may be the start
        // of a longer word.
        for (size_t i = 0; i < p.size(); ++i) {
          const bool ultima = i + 1 == p.size() && !fim;
          if (!ultima && (p[i].empty() || Particula(p[i]))) continue;
          chave += "%" + Trim(GeraFonetica(p[i], ultima));
        }
        chave = Trim(Utf8Upper(chave));
        trabalho = chave;
      }
      // A shorter key selects too little, so the search goes to the plain name instead. In
      // Contendo the leading % counts towards the two characters, so one character of key is
      // enough there.
      if (chave.size() >= 2) like("C.NOME_FONETICO", chave + "%");
      else like("C.NOME", trabalho + "%");
      break;
    }
    case cpMae: nomeParente("C.MAE"); break;
    case cpPai: nomeParente("C.PAI"); break;
    case cpNomeSocial: nomeParente("C.ESUS_APELIDO"); break;
    case cpRG: like("C.RG", T + "%"); break;
    case cpNascimento: {
      TDateTime d;
      if (!TryStrToDate(T, d)) {
        r.Resultado = TPesquisaPaciente::DataInvalida;
        return r;
      }
      // The cast drops any time of day from the stored value, which would otherwise defeat the
      // equality.
      filtro = "CAST(C.DATANASCIMENTO AS DATE) = :DATANASCIMENTO";
      q.Param("DATANASCIMENTO", Variant::FromDate(d));
      break;
    }
    case cpCartao:
      filtro = "C.NCARTAO = :NCARTAO";
      q.Param("NCARTAO", Variant(T));
      break;
    case cpMatricula:
    case cpMatriculaAnterior: {
      int64_t n = 0;
      if (!InteiroNaFaixa(T, n)) {
        r.Resultado = TPesquisaPaciente::MatriculaInvalida;
        return r;
      }
      // Bound once for both fields, although the filter for the earlier number names it twice.
      q.Param("NMATRICULA", Variant(static_cast<long long>(n)));
      // A record that absorbed the number by a unification, also through its history.
      filtro = Campo == cpMatricula ? "C.NMATRICULA = :NMATRICULA"
                                    : "(C.NMATRICULA_ANT = :NMATRICULA OR EXISTS (SELECT 1 FROM CADSOCIAL_HISTORICO H "
                                      "WHERE H.NMATRICULA = C.NMATRICULA AND H.NMATRICULA_ANTERIOR = :NMATRICULA))";
      break;
    }
    case cpUsoMunicipal: qualquerParte("C.USOMUN"); break;
    case cpProntuario: qualquerParte("CC.USOMUN"); break;
    case cpEndereco: qualquerParte("C.ENDERECO"); break;
    case cpAreaMaFamilia:
    case cpMaFamilia: {
      const bool area = Campo == cpAreaMaFamilia;
      // With the area, "0012/03/0045" is cut at 1, 6 and 9 into "0012", "03" and "0045"; without
      // it, "03/0045" is cut at 1 and 4. The codes are compared as text, so their leading zeros
      // count.
      std::string ma = area ? Sub(T, 6, 2) : Sub(T, 1, 2), fa = area ? Sub(T, 9, 4) : Sub(T, 4, 4);
      filtro = "C.MICROAREA = :MICROAREA AND C.FAMILIA = :FAMILIA";
      if (area) {
        filtro = "C.AREA = :AREA AND " + filtro;
        q.Param("AREA", Variant(Sub(T, 1, 4)));
      }
      q.Param("MICROAREA", Variant(ma));
      q.Param("FAMILIA", Variant(fa));
      break;
    }
    case cpCPF:
      filtro = "C.CPF = :CPF";
      q.Param("CPF", Variant(T));
      break;
    case cpTelefone: {
      std::string fone = T;
      // The phone is compared by equality, so its punctuation must match the stored text:
      // "11987654321" becomes "(11)98765-4321". With any other count of digits the text is
      // searched as typed.
      if (std::string n = SomenteNumeros(T); n.size() == 11)
        fone = "(" + n.substr(0, 2) + ")" + n.substr(2, 5) + "-" + n.substr(7, 4);
      r.Conteudo = fone;
      filtro = "(C.CELULAR = :FONE OR C.FONE = :FONE OR C.FONE2 = :FONE)";
      q.Param("FONE", Variant(fone));
      break;
    }
    default: r.Resultado = TPesquisaPaciente::Vazia; return r;
  }
  // Sorted after the filter, not by walking the index of NOME (see the registry's list).
  q.SQL = TCadsocial.Get_SQL(9) + "WHERE " + filtro + " AND COALESCE(C.ATIVO, 'T') = 'T' ORDER BY C.NOME || ''";
  // Bound whatever the field, since it belongs to the common list and not to a filter.
  q.Param("CD_UNIDADE_CADASTRO", Variant(Unidade));
  // The SQL orders by name in each case; this index is what sorts the list by the searched field
  // afterwards.
  q.Indice = IndicePesquisaPaciente(Campo);
  return r;
}

}  // namespace vel
