#include "transport/u_datas_replicacao.h"

#include <cstdio>

#include "data/utf8.h"
#include "platform/core/errors.h"

namespace vel {

namespace {

// Digits only, exactly as many as asked.
bool Numero(const std::string& s, size_t ini, size_t n, int& out) {
  if (ini + n > s.size()) return false;
  out = 0;
  for (size_t i = ini; i < ini + n; ++i) {
    if (s[i] < '0' || s[i] > '9') return false;
    out = out * 10 + (s[i] - '0');
  }
  return true;
}

bool LeData(const std::string& s, TDateTime& d) {
  int dia, mes, ano;
  if (s.size() != 10 || s[2] != '/' || s[5] != '/') return false;
  if (!Numero(s, 0, 2, dia) || !Numero(s, 3, 2, mes) || !Numero(s, 6, 4, ano)) return false;
  return TryEncodeDate(ano, mes, dia, d);
}

bool LeHora(const std::string& s, TDateTime& h) {
  int hora, minuto, segundo = 0;
  if ((s.size() != 5 && s.size() != 8) || s[2] != ':') return false;
  if (!Numero(s, 0, 2, hora) || !Numero(s, 3, 2, minuto)) return false;
  if (s.size() == 8 && (s[5] != ':' || !Numero(s, 6, 2, segundo))) return false;
  if (hora > 23 || minuto > 59 || segundo > 59) return false;
  h = EncodeTime(hora, minuto, segundo);
  return true;
}

}  // namespace

std::string PecaData(TDateTime Data) {
  const DateParts d = DecodeDate(Data);
  char texto[16];
  std::snprintf(texto, sizeof texto, "%02d/%02d/%04d;", d.day, d.month, d.year);
  return texto;
}

std::string PecaDataHora(TDateTime Data, TDateTime Hora) {
  const TimeParts t = DecodeTime(Hora);
  std::string peca = PecaData(Data);
  peca.pop_back();
  char texto[16];
  std::snprintf(texto, sizeof texto, "-%02d:%02d:%02d;", t.hour, t.minute, t.second);
  return peca + texto;
}

std::vector<TDataReplicada> LeDatasReplicacao(const std::string& Texto) {
  std::vector<TDataReplicada> datas;
  size_t ini = 0;
  while (ini <= Texto.size()) {
    const size_t fim = Texto.find(';', ini);
    const std::string peca = Trim(Texto.substr(ini, fim == std::string::npos ? std::string::npos : fim - ini));
    if (!peca.empty()) {
      TDataReplicada r;
      const size_t traco = peca.find('-');
      TDateTime hora = 0;
      const bool ok =
          LeData(peca.substr(0, traco), r.Data) && (traco == std::string::npos || LeHora(peca.substr(traco + 1), hora));
      if (!ok) throw EConvertError("Data inválida na lista de datas: " + peca);
      if (traco != std::string::npos) r.Hora = hora;
      datas.push_back(r);
    }
    if (fim == std::string::npos) break;
    ini = fim + 1;
  }
  return datas;
}

namespace {

void TiraPrimeira(std::string& Texto, const std::string& Peca) {
  if (const size_t p = Texto.find(Peca); p != std::string::npos) Texto.erase(p, Peca.size());
}

std::vector<TDataReplicada> LePecasValidas(const std::string& Texto) {
  std::vector<TDataReplicada> datas;
  size_t inicio = 0;
  while (inicio < Texto.size()) {
    size_t fim = Texto.find(';', inicio);
    if (fim == std::string::npos) fim = Texto.size();
    const std::string peca = Trim(Texto.substr(inicio, fim - inicio));
    inicio = fim + 1;
    if (peca.empty()) continue;
    try {
      for (const TDataReplicada& d : LeDatasReplicacao(peca + ";")) datas.push_back(d);
    } catch (const EConvertError&) {
      // a piece that is no date is left out
    }
  }
  return datas;
}

}  // namespace

std::vector<TDataReplicada> DatasReplicacaoViagem(const std::string& Texto, TDateTime Saida, TDateTime Hora) {
  std::string texto = Texto;
  TiraPrimeira(texto, PecaDataHora(DateOf(Saida), TimeOf(Hora)));
  TiraPrimeira(texto, PecaData(DateOf(Saida)));
  return LePecasValidas(texto);
}

std::vector<TDataReplicada> DatasReplicacaoAgendamento(const std::string& Texto, TDateTime Saida, TDateTime Hora) {
  std::string texto = Texto;
  TiraPrimeira(texto, PecaDataHora(DateOf(Saida), TimeOf(Hora)));
  texto = Trim(texto);
  if (texto.find('-') == std::string::npos) TiraPrimeira(texto, PecaData(DateOf(Saida)));
  return LePecasValidas(texto);
}

}  // namespace vel
