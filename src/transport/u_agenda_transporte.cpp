#include "transport/u_agenda_transporte.h"

#include <utility>

#include "data/u_faixa_texto.h"
#include "data/utf8.h"
#include "platform/core/variant.h"
#include "platform/text/encoding.h"

namespace vel {

TTextosDiaAgenda TextosDiaAgenda(int Pacientes, int Acompanhantes) {
  if (Pacientes <= 0) return {"Nenhum", ""};
  if (Acompanhantes <= 0) return {Pacientes == 1 ? "1 Paciente" : std::to_string(Pacientes) + " Pacientes", ""};
  return {std::to_string(Pacientes + Acompanhantes) + " Pessoas",
          std::to_string(Pacientes) + " Pac. " + std::to_string(Acompanhantes) + " Acp."};
}

namespace {

void TrocaTodas(std::string& texto, const std::string& tag, const std::string& valor) {
  // Every occurrence; a value holding its own tag is not replaced again.
  for (size_t p = texto.find(tag); p != std::string::npos; p = texto.find(tag, p + valor.size()))
    texto.replace(p, tag.size(), valor);
}

}  // namespace

std::string MontaMensagem(const std::string& Modelo, const TDadosMensagemTransporte& d) {
  std::string texto = Modelo;
  const std::pair<const char*, std::string> tags[] = {
      {"[PACIENTE]", Trim(d.Paciente)},
      {"[UNIDADE]", Trim(d.Unidade)},
      {"[DATA_AGENDADA]", Trim(d.DataAgendada)},
      {"[HORA_AGENDADA]", Trim(d.HoraAgendada).substr(0, 5)},
      {"[DESTINO]", Trim(d.Destino)},
      {"[EMBARQUE]", Trim(d.Embarque)},
  };
  for (const auto& [tag, valor] : tags) TrocaTodas(texto, tag, valor);
  return texto;
}

}  // namespace vel

namespace vel {

namespace {

// The day list: each booking with what the list shows and sums.
constexpr const char* kDiaTransporte =
    "SELECT A.CD_AGENDATRANSP, A.CD_UNIDADE, A.NMATRICULA, A.DATAAGEND, A.DATASAIDA, A.HORA, A.BUSCAR, A.ACOMPANHANTE, "
    "A.DESTINO, A.FLG_REALIZOU, A.ONDE_BUSCAR, A.HORASAIDA, A.DATA, A.FLG_TIPO_CONSULTA, A.CD_ESPEC, "
    "A.CD_AGENDATRANSP_TIPO, A.FLG_CADEIRANTE, A.FLG_IDA, A.FLG_VOLTA, A.FONE, A.FLG_MACA, A.FLG_OXIGENIO, A.FLG_OUTRO, "
    "A.CD_AGRUP, A.CD_VEICULO, A.CD_FUNC, A.CD_NOTIFICACAO_SMS, A.CD_NOTIFICACAO_WHATS, A.CD_NOTIFICACAO_APLICATIVO, "
    "CAST(CASE WHEN COALESCE(A.CD_NOTIFICACAO_SMS, '') <> '' THEN 'S' ELSE 'N' END AS CHAR(1)) AS FLG_SMS, "
    "CAST(CASE WHEN COALESCE(A.CD_NOTIFICACAO_WHATS, '') <> '' THEN 'S' ELSE 'N' END AS CHAR(1)) AS FLG_WHATS, "
    "CAST(CASE WHEN COALESCE(A.CD_NOTIFICACAO_APLICATIVO, '') <> '' THEN 'S' ELSE 'N' END AS CHAR(1)) AS FLG_APLICATIVO, "
    "C.NOME AS PACIENTE, C.CELULAR, C.FONE AS FONE1, C.FONE2, C.CPF, C.NCARTAO, T.LUGAR, M.MUNICIPIO, "
    "TP.DE_AGENDATRANSP_TIPO, TP.COR_GRID, E.ESPECIFICACAO, "
    "CAST(DATEDIFF(DAY FROM C.DATANASCIMENTO TO A.DATASAIDA) / 365 AS INTEGER) AS IDADE, "
    "CAST(CASE WHEN A.FLG_REALIZOU = 'N' THEN 0 ELSE 1 END AS INTEGER) AS QTD_REALIZOU, "
    "CAST(CASE WHEN A.FLG_REALIZOU = 'N' THEN 1 ELSE 0 END AS INTEGER) AS QTD_NAO_REALIZOU, "
    "CAST(1 AS INTEGER) AS QTD_PAC, "
    "CAST((SELECT COUNT(*) FROM TRANSACOMP X WHERE X.CD_AGENDATRANSP = A.CD_AGENDATRANSP) AS INTEGER) AS QTD_ACOMP, "
    // The trip a booking is on: its boarding row, else the link the Viagem button wrote.
    "COALESCE((SELECT MIN(P.CD_VIAGEM) FROM VIAGEM_PASSAGEIROS P WHERE P.CD_AGENDATRANSP = A.CD_AGENDATRANSP), "
    "A.CD_VIAGEM) AS CD_VIAGEM "
    "FROM AGENDATRANSP A "
    "LEFT JOIN AGENDATRANSP_TIPO TP ON TP.CD_AGENDATRANSP_TIPO = A.CD_AGENDATRANSP_TIPO "
    "LEFT JOIN CADSOCIAL C ON C.NMATRICULA = A.NMATRICULA "
    "LEFT JOIN TELEFONES_UTEIS T ON T.CONT = A.DESTINO "
    "LEFT JOIN CADMUN M ON M.CD_MUNICIPIO = T.CD_MUNICIPIO "
    "LEFT JOIN ESPECIALIDADES E ON E.CD_ESPEC = A.CD_ESPEC ";

constexpr const char* kContagemTransporte =
    "SELECT A.DATASAIDA AS DIA, CAST(1 AS INTEGER) AS QTD, "
    "CAST((SELECT COUNT(*) FROM TRANSACOMP X WHERE X.CD_AGENDATRANSP = A.CD_AGENDATRANSP) AS INTEGER) AS QTD_ACOMP "
    "FROM AGENDATRANSP A LEFT JOIN TELEFONES_UTEIS T ON T.CONT = A.DESTINO ";

// A typed code as a bound integer; one that is no whole number matches nothing.
void FiltroInteiroTransporte(TComandoCadastro& q, std::vector<std::string>& onde, const std::string& Texto,
                             const char* Coluna, const char* Parametro) {
  const std::string t = Trim(Texto);
  if (t.empty()) return;
  int64_t n = 0;
  if (!TryStrToInt64(t, n) || n < -2147483648LL || n > 2147483647LL) {
    onde.push_back("1 = 0");
    return;
  }
  onde.push_back(std::string(Coluna) + " = :" + Parametro);
  q.Params.CreateParam(Parametro).SetAsInteger(static_cast<int>(n));
}

void FiltroMunicipioTransporte(TComandoCadastro& q, std::vector<std::string>& onde, const std::string& Texto) {
  const std::string t = Trim(Texto);
  if (t.empty()) return;
  // A code longer than the column matches nothing, as one that is no number does.
  if (!TextoNaColuna(t, kTamMunicipio)) {
    onde.push_back("1 = 0");
    return;
  }
  onde.push_back("T.CD_MUNICIPIO = :CD_MUNICIPIO");
  q.Params.CreateParam("CD_MUNICIPIO").SetAsString(t);
}

std::string OndeTransporte(const std::vector<std::string>& onde) {
  std::string w;
  for (const std::string& c : onde) w += (w.empty() ? " WHERE " : " AND ") + c;
  return w;
}

}  // namespace

TComandoCadastro PesquisaDiaTransporte(const TFiltroTransporte& f, TDateTime Dia) {
  TComandoCadastro q{kDiaTransporte, {}};
  std::vector<std::string> onde{"A.DATASAIDA = :DATASAIDA"};
  q.Params.CreateParam("DATASAIDA").SetValue(Variant::FromDate(DateOf(Dia)));
  FiltroInteiroTransporte(q, onde, f.Unidade, "A.CD_UNIDADE", "CD_UNIDADE");
  FiltroInteiroTransporte(q, onde, f.Destino, "A.DESTINO", "DESTINO");
  FiltroMunicipioTransporte(q, onde, f.Municipio);
  q.SQL += OndeTransporte(onde) + " ORDER BY A.CD_AGENDATRANSP";
  return q;
}

TComandoCadastro ContagemAgendaTransporte(const TFiltroTransporte& f, TDateTime Data) {
  const DateParts d = DecodeDate(Data);
  TComandoCadastro q{kContagemTransporte, {}};
  std::vector<std::string> onde;
  // The unit always counts: an empty one matches nothing.
  if (Trim(f.Unidade).empty()) onde.push_back("1 = 0");
  FiltroInteiroTransporte(q, onde, f.Unidade, "A.CD_UNIDADE", "CD_UNIDADE");
  FiltroMunicipioTransporte(q, onde, f.Municipio);
  FiltroInteiroTransporte(q, onde, f.Destino, "A.DESTINO", "DESTINO");
  FiltroInteiroTransporte(q, onde, f.Vaga, "A.CD_AGENDATRANSP_TIPO", "CD_AGENDATRANSP_TIPO");
  onde.push_back("A.DATASAIDA BETWEEN :DIA_INI AND :DIA_FIM");
  q.Params.CreateParam("DIA_INI").SetValue(Variant::FromDate(EncodeDate(d.year, d.month, 1)));
  q.Params.CreateParam("DIA_FIM").SetValue(Variant::FromDate(EncodeDate(d.year, d.month, DaysInMonth(d.year, d.month))));
  q.SQL += OndeTransporte(onde);
  return q;
}

TFiltroDestinos FiltroDestinosMunicipio(const std::string& Municipio) {
  const std::string t = Trim(Municipio);
  if (t.empty()) return {};
  if (!TextoNaColuna(t, kTamMunicipio) || t.find_first_not_of("0123456789") != std::string::npos) return {"(1 = 0)", {}};
  return {"(CD_MUNICIPIO = :CD_MUNICIPIO)", {{"CD_MUNICIPIO", Variant(t)}}};
}

std::string FeriadoTransporte(TDateTime Dia, const std::vector<TFeriadoAgenda>& Feriados) {
  const DateParts d = DecodeDate(Dia);
  for (int ano : {d.year, 9999})
    for (const TFeriadoAgenda& f : Feriados) {
      const DateParts p = DecodeDate(f.Data);
      if (p.year == ano && p.month == d.month && p.day == d.day) return std::string(Utf8Left(f.Descricao, 30));
    }
  return {};
}

std::vector<TDiaTransporte> MontaDiasTransporte(TDateTime Data, const std::vector<TContagemTransporte>& Contagem,
                                                const std::vector<TFeriadoAgenda>& Feriados) {
  const DateParts d = DecodeDate(Data);
  const int n = DaysInMonth(d.year, d.month);
  const TDateTime primeiro = EncodeDate(d.year, d.month, 1);
  std::vector<TDiaTransporte> dias(n);
  for (int i = 0; i < n; ++i) {
    dias[i].Dia = primeiro + i;
    dias[i].Motivo = FeriadoTransporte(dias[i].Dia, Feriados);
  }
  for (const TContagemTransporte& c : Contagem) {
    const int i = static_cast<int>(DateOf(c.Dia) - primeiro);
    if (i < 0 || i >= n) continue;
    dias[i].Qtd += c.Qtd;
    dias[i].QtdAcomp += c.QtdAcomp;
  }
  return dias;
}

TFaltaAgendamento FaltaAgendamento(const std::function<std::string(const char*)>& Valor, bool ComSaida) {
  struct TCheca {
    const char* campo;
    const char* mensagem;
    bool saida;
  };
  static constexpr TCheca kChecas[] = {
      {"DESTINO", "Informe o local para onde o paciente será transportado!", false},
      {"NMATRICULA", "Informe o paciente que será transportado!", false},
      {"DATA", "Informe a data do compromisso do paciente!", false},
      {"HORA", "Informe o horário do compromisso do paciente!", false},
      {"DATASAIDA", "Informe a data prevista para saída do veículo!", true},
      {"HORASAIDA", "Informe o horário previsto para saída do veículo!", true},
      {"CD_VEICULO", "Informe o veículo que será utilizado!", true},
      {"CD_FUNC", "Informe o motorista que fará o transporte!", true},
  };
  for (const TCheca& c : kChecas) {
    if (c.saida && !ComSaida) continue;
    if (Trim(Valor(c.campo)).empty()) return {c.mensagem, c.campo, c.saida};
  }
  return {};
}

}  // namespace vel
