/*
 * Turns one sheet into a record by table: the age in months picks a band, the band picks a list of
 * questions, and each question names the column to read and the code set that translates it.
 * ItensFCA makes that walk for both PerguntasFCA, which returns it as text, and
 * PreencheConsumoAlimentar, which writes it under the envelope.
 */
#include "esus/export/alimentar/u_mapeamento_fca.h"

#include <cmath>
#include <cstdlib>

#include "data/u_funcoes_texto.h"
#include "data/utf8.h"
#include "esus/export/u_dadotransporte.h"
#include "platform/core/errors.h"

namespace vel::esus {

namespace {

// Selects the translation a stored value goes through; yes/no is the default in PerguntaFCA, so
// the table rows name only the other two.
enum class CodigosFCA { SimNao, Vezes, Forma };

// An empty coluna marks the meals question, which is read from kRefeicoesFCA instead of one
// column.
struct PerguntaFCA {
  std::string_view coluna, pergunta;
  CodigosFCA codigos = CodigosFCA::SimNao;
  std::string_view pai = {};  // answered 'S', or the question is not asked
};

// Rows are written in this order. The same column may have another question code in another band:
// FLG_MINGAU is "MINGAU" here and "MINGAU_COM_LEITE" in the next table.
constexpr PerguntaFCA kMenos6FCA[] = {
    {"FLG_LEITE_PEITO", "A_CRIANCA_ONTEM_TOMOU_LEITE_DO_PEITO"},
    {"FLG_MINGAU", "MINGAU"},
    {"FLG_AGUA_CHA", "AGUA_CHA"},
    {"FLG_LEITE_VACA", "LEITE_VACA"},
    {"FLG_FORMULA", "FORMULA_INFANTIL"},
    {"FLG_FRUTA_SUCO", "SUCO_FRUTA"},
    {"FLG_FRUTA", "FRUTA"},
    {"FLG_SAL", "COMIDA_DE_SAL"},
    {"FLG_COMIDA_OUTRA", "OUTROS_ALIMENTOS_BEBIDAS"},
};

// Follow-up questions name their parent column. With FLG_FRUTA "N" and FLG_FRUTA_QTD "2", only the
// fruit question goes out, as "NAO", and the count is dropped.
constexpr PerguntaFCA kDe6a23FCA[] = {
    {"FLG_LEITE_PEITO", "A_CRIANCA_ONTEM_TOMOU_LEITE_PEITO"},
    {"FLG_FRUTA", "ONTEM_A_CRIANCA_COMEU_FRUTA_INTEIRA_PEDACO_AMASSADO"},
    {"FLG_FRUTA_QTD", "SE_SIM_QUANTAS_VEZES", CodigosFCA::Vezes, "FLG_FRUTA"},
    {"FLG_SAL", "ONTEM_A_CRIANCA_COMEU_COMIDA_DE_SAL"},
    {"FLG_SAL_QTD", "SE_COMEU_COMIDA_DE_SAL_QUANTAS_VEZES", CodigosFCA::Vezes, "FLG_SAL"},
    {"FLG_SAL_FORMA", "SE_SIM_ESSA_COMIDA_FOI_OFERECIDA", CodigosFCA::Forma, "FLG_SAL"},
    {"FLG_LEITE_VACA", "OUTRO_LEITE_QUE_NAO_LEITE_DO_PEITO"},
    {"FLG_MINGAU", "MINGAU_COM_LEITE"},
    {"FLG_IOGURTE", "IOGURTE"},
    {"FLG_LEGUME", "LEGUMES"},
    {"FLG_ALARANJADO", "VEGETAL_OU_FRUTAS_COR_ALARANJADA_OU_FOLHAS_ESCURAS"},
    {"FLG_VERDURA", "VERDURA_DE_FOLHA"},
    {"FLG_CARNE", "CARNE"},
    {"FLG_FIGADO", "FIGADO"},
    {"FLG_FEIJAO", "FEIJAO"},
    {"FLG_ARROZ_BATATA", "ARROZ_BATATA_INHAME_MANDIOCA_FARINHA_MACARRAO"},
    {"FLG_EMBUTIDO", "HAMBURGUER_E_OU_EMBUTIDOS"},
    {"FLG_BEBIDA_DOCE", "BEBIDAS_ADOCADAS"},
    {"FLG_MACARRAO", "MACARRAO_INSTANTANEO_SALGADINHOS_BISCOITOS"},
    {"FLG_BISCOITO", "BISCOITO_RECHEADO_DOCES_OU_GULOSEIMAS"},
};

// The meals question (an empty column) goes second.
constexpr PerguntaFCA kMais2FCA[] = {
    {"FLG_REFEICAO_TV", "VOCE_TEM_COSTUME_DE_REALIZAR_AS_REFEICOES_ASSISTINDO_TV_MEXENDO_NO_COMPUTADOR_E_OU_CELULAR"},
    {"", "QUAIS_REFEICOES_VOCE_FAZ_AO_LONGO_DO_DIA"},
    {"FLG_FEIJAO", "FEIJAO"},
    {"FLG_FRUTA", "FRUTAS_FRESCAS"},
    {"FLG_VERDURA", "VERDURAS_E_OU_LEGUMES"},
    {"FLG_EMBUTIDO", "HAMBURGUER_E_OU_EMBUTIDOS"},
    {"FLG_BEBIDA_DOCE", "BEBIDAS_ADOCADAS"},
    {"FLG_MACARRAO", "MACARRAO_INSTANTANEO_SALGADINHOS_BISCOITOS"},
    {"FLG_BISCOITO", "BISCOITO_RECHEADO_DOCES_OU_GULOSEIMAS"},
};

struct RefeicaoFCA {
  std::string_view coluna, codigo;
};
constexpr RefeicaoFCA kRefeicoesFCA[] = {
    {"FLG_CAFE_MANHA", "CAFE_DA_MANHA"},
    {"FLG_LANCHE_MANHA", "LANCHE_DA_MANHA"},
    {"FLG_ALMOCO", "ALMOCO"},
    {"FLG_LANCHE_TARDE", "LANCHE_DA_TARDE"},
    {"FLG_JANTAR", "JANTAR"},
    {"FLG_CEIA", "CEIA"},
};

std::span<const PerguntaFCA> PerguntasFaixaFCA(TFaixaFCA f) {
  switch (f) {
    case TFaixaFCA::Menos6: return kMenos6FCA;
    case TFaixaFCA::De6a23: return kDe6a23FCA;
    case TFaixaFCA::Mais2: break;
  }
  return kMais2FCA;
}

// Must be called with the same band as PerguntasFaixaFCA, or the questions would land in another
// band's list. The names are those declared in the record's element table.
std::string_view ListaFaixaFCA(TFaixaFCA f) {
  switch (f) {
    case TFaixaFCA::Menos6: return "perguntasQuestionarioCriancasMenoresSeisMeses";
    case TFaixaFCA::De6a23: return "perguntasQuestionarioCriancasDeSeisVinteTresMeses";
    case TFaixaFCA::Mais2: break;
  }
  return "perguntasQuestionarioCriancasComMaisDoisAnos";
}

std::string RespostaFCA(const PerguntaFCA& p, std::string_view v) {
  switch (p.codigos) {
    case CodigosFCA::SimNao: return RespostaSimNaoFCA(v);
    case CodigosFCA::Vezes: return RespostaVezesFCA(v);
    case CodigosFCA::Forma: break;
  }
  return RespostaFormaFCA(v);
}

// One of resposta and refeicoes is filled, not both; an empty refeicoes is how the writer
// recognises a single-choice answer. The views point into the constant tables, so they outlive the
// item.
struct ItemFCA {
  std::string_view pergunta;
  std::string resposta;
  std::vector<std::string_view> refeicoes;
};

std::vector<ItemFCA> ItensFCA(const TLeitorAtendimentoESUS& c, TFaixaFCA faixa) {
  std::vector<ItemFCA> r;
  for (const PerguntaFCA& p : PerguntasFaixaFCA(faixa)) {
    if (p.coluna.empty()) {
      // Only marked meals: none leaves the question unanswered, as any other.
      ItemFCA i{p.pergunta, {}, {}};
      for (const RefeicaoFCA& m : kRefeicoesFCA)
        if (c.S(m.coluna)) i.refeicoes.push_back(m.codigo);
      if (!i.refeicoes.empty()) r.push_back(std::move(i));
      continue;
    }
    // A child question is skipped before its own column is read, whatever that column holds.
    if (!p.pai.empty() && !c.S(p.pai)) continue;
    // Unanswered questions are left out altogether rather than written with an empty code. A
    // single space is not empty, so it becomes "NAO_SABE".
    std::string resposta = RespostaFCA(p, c.Bruto(p.coluna));
    if (!resposta.empty()) r.push_back({p.pergunta, std::move(resposta), {}});
  }
  return r;
}

}  // namespace

int64_t IdadeMesesFCA(const TLeitorAtendimentoESUS& c, TDateTime data, TDateTime nascimento) {
  // A typed age wins over the dates, even when the two disagree.
  if (!c.Vazio("IDADE_MESES")) return c.Inteiro("IDADE_MESES");
  if (data == 0 || nascimento == 0) return 0;
  // Months of 30.4375 days over the distance in whole milliseconds.
  const int64_t ms = std::llabs(std::llround((DateOf(data) - DateOf(nascimento)) * 86400000.0));
  // The division drops the fraction: 182 days give 5 months and 183 days give 6, which is where
  // the band changes. The distance is absolute, so dates in reverse order still give a positive
  // age.
  return ms / 2629800000LL;
}

// Both 6 and 23 belong to the middle band; 24 is the first month of the last one.
TFaixaFCA FaixaFCA(int64_t meses) {
  if (meses < 6) return TFaixaFCA::Menos6;
  if (meses <= 23) return TFaixaFCA::De6a23;
  return TFaixaFCA::Mais2;
}

// The match is exact: a lowercase "s" is an unknown answer and gives "NAO_SABE".
std::string RespostaSimNaoFCA(std::string_view v) {
  if (v.empty()) return {};
  return v == "S" ? "SIM" : v == "N" ? "NAO" : "NAO_SABE";
}

// Only "3" stands for three or more; a stored "4" gives "NAO_SABE".
std::string RespostaVezesFCA(std::string_view v) {
  if (v.empty()) return {};
  return v == "1" ? "UMA_VEZ" : v == "2" ? "DUAS_VEZES" : v == "3" ? "TRES_VEZES_OU_MAIS" : "NAO_SABE";
}

// The letters have their own meaning here: "N" is "PASSADA_NA_PENEIRA", while for a yes/no
// question it is "NAO".
std::string RespostaFormaFCA(std::string_view v) {
  if (v.empty()) return {};
  if (v == "P") return "EM_PEDACOS";
  if (v == "A") return "AMASSADA";
  if (v == "N") return "PASSADA_NA_PENEIRA";
  if (v == "L") return "LIQUIDIFICADA";
  if (v == "C") return "SO_O_CALDO";
  return "NAO_SABE";
}

std::vector<std::string> PerguntasFCA(const TLeitorAtendimentoESUS& c, TFaixaFCA faixa) {
  std::vector<std::string> r;
  for (const ItemFCA& i : ItensFCA(c, faixa)) {
    // The meals item has an empty resposta, so one expression serves both kinds: lunch and dinner
    // marked end the text with "=ALMOCO,JANTAR".
    std::string t = std::string(i.pergunta) + "=" + i.resposta;
    for (size_t k = 0; k < i.refeicoes.size(); ++k) t += (k ? "," : "") + std::string(i.refeicoes[k]);
    r.push_back(std::move(t));
  }
  return r;
}

void PreencheConsumoAlimentar(TNoESUS envelope, const TLinhaAtendimentoESUS& linha, const TUnidadeAtendimentoESUS& unidade,
                              bool prefereCPF) {
  const TLeitorAtendimentoESUS c{linha};
  // What cannot be converted leaves the sheet out before anything is written.
  const TDateTime dataEsus = linha.Data("DATA_ESUS");
  // A zero date is a missing one; DATA_ESUS is needed because it becomes the record's attendance
  // date.
  if (dataEsus == 0) throw EConvertError("sem data do atendimento");
  const TDateTime nascimento = c.Nascimento();
  const int64_t local = c.Local();
  const int64_t ficha = c.Inteiro("NFICHA");
  // The age is measured at DATA, not at DATA_ESUS. Without DATA, and with no typed age, the result
  // is 0 months and the first band.
  const TFaixaFCA faixa = FaixaFCA(IdadeMesesFCA(c, linha.Data("DATA"), linha.Data("DATANASCIMENTO")));
  const std::vector<ItemFCA> itens = ItensFCA(c, faixa);

  TNoESUS f = envelope.Lista("fichaConsumoAlimentar").Add();
  TNoESUS h = f.Filho("headerTransport");
  h.SetTexto("profissionalCNS", c("MEDICO_CNS"));
  h.SetTexto("cboCodigo_2002", c("CD_CBO"));
  h.SetTexto("cnes", CnesESUS(unidade.CNES));
  if (!c.Vazio("INE")) h.SetTexto("ine", c("INE"));
  h.SetInt64("dataAtendimento", DataESUS(DateOf(dataEsus)));
  h.SetTexto("codigoIbgeMunicipio", unidade.Municipio);
  // No document at all writes neither element: an empty one is refused.
  DocumentoCidadaoESUS(f, c, prefereCPF, false);
  f.SetTexto("identificacaoUsuario", Trim(LimpaNomePessoa(c.Bruto("NOME"))));
  f.SetInt64("dataNascimento", DataESUS(nascimento));
  // Only "M" gives 0; any other value, blank included, gives 1.
  f.SetInt64("sexo", c.Bruto("SEXO") == "M" ? 0 : 1);
  f.SetInt64("localAtendimento", local);
  TListaESUS lista = f.Lista(ListaFaixaFCA(faixa));
  for (const ItemFCA& i : itens) {
    TNoESUS p = lista.Add();
    p.SetTexto("pergunta", i.pergunta);
    // The meals question writes one respostaMultiplaEscolha entry per marked meal and no single
    // answer; every other question does the reverse.
    if (i.refeicoes.empty()) p.SetTexto("respostaUnicaEscolha", i.resposta);
    for (std::string_view m : i.refeicoes) p.Lista("respostaMultiplaEscolha").AddTexto(m);
  }
  // The identifier is built from the unit, the sheet number and the same "FDCA" tag the export
  // window gives its base class.
  f.SetTexto("uuidFicha", UuidAtendimentoESUS(unidade.CNES, ficha, unidade.Unidade, "FDCA"));
  f.SetInteiro("tpCdsOrigem", 3);
}

}  // namespace vel::esus
