#include "transport/u_embarque_viagem.h"

#include <cmath>
#include <tuple>

#include "data/u_faixa_inteiro.h"
#include "data/utf8.h"
#include "platform/core/errors.h"

namespace vel {

namespace {

// The booking with what the dialog shows and the number of its companions.
constexpr const char* kEmbarque =
    "SELECT CAST('S' AS CHAR(1)) AS FLG_OK, A.*, C.NOME AS PACIENTE, C.DATANASCIMENTO, C.FLG_FLUTUANTE, "
    "C.FONE AS FONE_PACIENTE, C.CELULAR, T.LUGAR, TP.COR_GRID, TP.DE_AGENDATRANSP_TIPO, "
    "(SELECT COUNT(*) FROM TRANSACOMP TA WHERE TA.CD_AGENDATRANSP = A.CD_AGENDATRANSP) AS QTD_ACOM "
    "FROM AGENDATRANSP A "
    "LEFT JOIN CADSOCIAL C ON C.NMATRICULA = A.NMATRICULA "
    "LEFT JOIN TELEFONES_UTEIS T ON T.CONT = A.DESTINO "
    "LEFT JOIN AGENDATRANSP_TIPO TP ON TP.CD_AGENDATRANSP_TIPO = A.CD_AGENDATRANSP_TIPO "
    "WHERE NOT EXISTS (SELECT 1 FROM VIAGEM_PASSAGEIROS VP WHERE VP.CD_AGENDATRANSP = A.CD_AGENDATRANSP) "
    "AND A.DATA BETWEEN :DATA1 AND :DATA2";

bool Hora(const std::string& Texto, TDateTime& h) {
  const std::string t = Trim(Texto);
  if (t.size() != 5 || t[2] != ':') return false;
  int64_t hh = 0, mm = 0;
  if (!TryStrToInt64(t.substr(0, 2), hh) || !TryStrToInt64(t.substr(3, 2), mm)) return false;
  if (hh < 0 || hh > 23 || mm < 0 || mm > 59) return false;
  h = EncodeTime(static_cast<int>(hh), static_cast<int>(mm), 0);
  return true;
}

// A blank mask ("__:__") is no time typed.
bool Vazia(const std::string& Texto) { return Texto.find_first_not_of(" _:") == std::string::npos; }

}  // namespace

bool PesquisaEmbarque(const TFiltroEmbarque& f, TComandoCadastro& q, std::string& Erro) {
  if (f.De == 0 || f.Ate == 0) {
    Erro = "Informe o perído para pesquisa!";
    return false;
  }
  q = {kEmbarque, {}};
  q.Params.CreateParam("DATA1").SetValue(Variant::FromDate(DateOf(f.De)));
  q.Params.CreateParam("DATA2").SetValue(Variant::FromDate(DateOf(f.Ate)));
  auto inteiro = [&](const std::string& texto, const char* condicao, const char* nome) {
    const std::string t = Trim(texto);
    if (t.empty()) return;
    int64_t n = 0;
    if (!InteiroNaFaixa(t, n)) {
      q.SQL += " AND 1 = 0";
      return;
    }
    q.SQL += condicao;
    q.Params.CreateParam(nome).SetAsInteger(static_cast<int>(n));
  };
  inteiro(f.Unidade, " AND A.CD_UNIDADE = :CD_UNIDADE", "CD_UNIDADE");
  if (const std::string m = Trim(f.Municipio); m.size() > 7) {
    q.SQL += " AND 1 = 0";  // longer than any code
  } else if (!m.empty()) {
    q.SQL += " AND T.CD_MUNICIPIO = :CD_MUNICIPIO";
    q.Params.CreateParam("CD_MUNICIPIO").SetAsString(m);
  }
  inteiro(f.Destino, " AND A.DESTINO = :DESTINO", "DESTINO");
  for (auto [texto, condicao, nome] :
       {std::tuple{&f.HoraDe, " AND A.HORA >= :HORA1", "HORA1"}, std::tuple{&f.HoraAte, " AND A.HORA <= :HORA2", "HORA2"}}) {
    if (Vazia(*texto)) continue;
    TDateTime h = 0;
    if (!Hora(*texto, h)) {
      Erro = "Hora inválida!";
      return false;
    }
    q.SQL += condicao;
    q.Params.CreateParam(nome).SetValue(Variant::FromTime(h));
  }
  return true;
}

int IdadeViagem(TDateTime Nascimento, TDateTime Dia) {
  if (Nascimento == 0 || Dia < Nascimento) return 0;
  return static_cast<int>(std::floor((DateOf(Dia) - DateOf(Nascimento)) / 365.25));
}

int FatorFaturamento(const std::string& Texto) {
  int64_t n = 0;
  // 0 would divide by zero and a negative factor give negative quantities.
  if (!TryStrToInt64(Trim(Texto), n) || n < 1 || n > 100000) return 50;
  return static_cast<int>(n);
}

int QuantidadeFaturamento(const Variant& KmOrigem, int Fator) {
  int64_t k = 0;
  if (!KmOrigem.IsNull()) {
    const std::string t = Trim(KmOrigem.AsString());
    if (!TryStrToInt64(t, k)) {
      double d = 0;
      k = TryStrToFloat(t, d) ? static_cast<int64_t>(d) : 0;
    }
  }
  if (Fator < 1) Fator = 50;
  if (k <= 0) return 1;
  return static_cast<int>(k % Fator == 0 ? k / Fator : k / Fator + 1);
}

std::vector<std::string> CodigosProcedimento(const std::string& Texto) {
  std::vector<std::string> r;
  std::string atual;
  for (char ch : Texto + ",") {
    if (ch == ',' || ch == ' ' || ch == ';' || ch == '\t') {
      if (!atual.empty()) r.push_back(atual);
      atual.clear();
    } else {
      atual += ch;
    }
  }
  return r;
}

bool AcompanhanteFaturado(const Variant& Idade) {
  if (Idade.IsNull()) return false;
  const int i = Idade.AsInt();
  return i >= 18 && i <= 80;
}

}  // namespace vel
