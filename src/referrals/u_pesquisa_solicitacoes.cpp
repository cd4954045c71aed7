#include "referrals/u_pesquisa_solicitacoes.h"

#include <cmath>

#include "data/u_faixa_inteiro.h"
#include "data/u_faixa_texto.h"
#include "data/u_funcoes_data.h"
#include "data/utf8.h"
#include "model/u_classe_encaminhamento.h"
#include "platform/text/format.h"

namespace vel {

TPesquisaSolicitacoes PesquisaSolicitacoes(const TFiltroSolicitacoes& f) {
  TPesquisaSolicitacoes r;
  TCondicoes c;
  TConsultaPesquisa& q = r.Consulta;
  auto falha = [&](const char* mensagem, const char* foco) {
    r.Valida = false;
    r.Mensagem = mensagem;
    r.Foco = foco;
    return r;
  };
  // A code filter is a whole number of its column's range, bound as one.
  struct TCodigo {
    const std::string& texto;
    const char *coluna, *parametro, *edit;
    int64_t minimo = kMinInteger;
  };
  auto codigo = [&](const TCodigo& k) -> bool {
    if (Trim(k.texto).empty()) return true;
    int64_t v = 0;
    if (!InteiroNaFaixa(Trim(k.texto), v, k.minimo)) return false;
    c.Add(std::string("(") + k.coluna + " = :" + k.parametro + ")");
    q.Param(k.parametro, Variant(static_cast<int64_t>(v)));
    return true;
  };
  const TCodigo unidade{f.Unidade, "E.CD_UNIDADE", "CD_UNIDADE", "edCD_UNIDADE"};
  if (!Trim(f.Codigo).empty()) {
    if (!codigo({f.Codigo, "E.ID_GUIA_ENCA", "ID_GUIA_ENCA", "edID_GUIA_ENCA"}))
      return falha("Código inválido!", "edID_GUIA_ENCA");
    if (!codigo(unidade)) return falha("Código inválido!", unidade.edit);
  } else {
    struct TFaixa {
      const std::string &de, &ate;
      const char *coluna, *parametro, *edit;
    };
    const TFaixa faixas[] = {
        {f.SolicitacaoDe, f.SolicitacaoAte, "E.DT_GUIA_ENCA", "DT_GUIA_ENCA", "edDT_GUIA_ENCA_DE"},
        {f.LiberacaoDe, f.LiberacaoAte, "A.DATAAGEND", "DATAAGEND", "edDATAAGEND_DE"},
        {f.AgendamentoDe, f.AgendamentoAte, "E.DATA_AGENDADA", "DATA_AGENDADA", "edDATA_AGENDADA_DE"},
    };
    for (const TFaixa& k : faixas) {
      if (DataVazia(k.de) || DataVazia(k.ate)) continue;
      TDateTime de = 0, ate = 0;
      if (!TryStrToDate(Trim(k.de), de) || !TryStrToDate(Trim(k.ate), ate)) return falha("Data inválida!", k.edit);
      c.Add(std::string("(") + k.coluna + " BETWEEN :" + k.parametro + "_DE AND :" + k.parametro + "_ATE)");
      q.Param(std::string(k.parametro) + "_DE", Variant::FromDate(std::floor(de)));
      q.Param(std::string(k.parametro) + "_ATE", Variant::FromDate(std::floor(ate)));
    }
    const TCodigo codigos[] = {
        {f.Paciente, "E.NMATRICULA", "NMATRICULA", "edNMATRICULA"},
        {f.Status, "E.ID_ENCA_STATUS", "ID_ENCA_STATUS", "edID_ENCA_STATUS"},
        {f.Tipo, "E.CD_ENCAM", "CD_ENCAM", "edCD_ENCAM"},
        unidade,
        {f.Ficha, "E.NFICHA", "NFICHA", "edNFICHA"},
        {f.Destino, "E.CD_DESTINO", "CD_DESTINO", "edCD_DESTINO", kMinCodigoDestino},
    };
    for (const TCodigo& k : codigos)
      if (!codigo(k)) return falha("Código inválido!", k.edit);
    // The vacancy types' codes are texts ("04"): one longer than the column is as invalid.
    if (!TextoNaColuna(f.TipoVaga, kTamTipoVagaGuia)) return falha("Código inválido!", "edCD_ENCAM_TIPO_VAGA");
    if (!Trim(f.TipoVaga).empty()) {
      c.Add("(E.CD_ENCA_TIPO_VAGA = :CD_ENCA_TIPO_VAGA)");
      q.Param("CD_ENCA_TIPO_VAGA", Variant(Trim(f.TipoVaga)));
    }
    if (f.Ciente == "Sim") c.Add("(E.FLG_PACIENTE_AVISADO = 'S')");
    else if (f.Ciente == "Não") c.Add("((E.FLG_PACIENTE_AVISADO = 'N') OR (E.FLG_PACIENTE_AVISADO IS NULL))");
    const std::string somente = Trim(f.Somente);
    if (somente == "G") c.Add("(T.FLG_TIPO = 'E')");
    else if (somente == "S") c.Add("(T.FLG_TIPO = 'S')");
  }
  q.SQL = TEncaminhamento.Get_SQL(10) + c.Texto();
  return r;
}

TDatasSolicitacao DatasPadraoSolicitacao(int Indice, TDateTime Hoje) {
  const TDateTime hoje = std::floor(Hoje);
  switch (Indice) {
    case 0: {
      const DateParts d = DecodeDate(hoje);
      return {EncodeDate(d.year, d.month, 1), hoje};
    }
    case 1: return {hoje, hoje};
    case 2: return {hoje - 7, hoje};
    default: return {0, 0};
  }
}

}  // namespace vel
