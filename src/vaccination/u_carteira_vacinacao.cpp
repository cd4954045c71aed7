#include "vaccination/u_carteira_vacinacao.h"

#include <cmath>
#include <map>
#include <utility>

#include "data/utf8.h"
#include "platform/crypto/aead.h"
#include "platform/text/format.h"

namespace vel {

namespace {
// Characters From (1-based) to From + Count - 1 of a text, counted as the user sees them.
std::string Copia(const std::string& s, size_t From, size_t Count) {
  const std::u32string u = Utf8ToCodePoints(s);
  if (From < 1 || From > u.size()) return {};
  return CodePointsToUtf8(u.substr(From - 1, Count));
}
}  // namespace

bool DoseAgendada(const std::string& FlgOk) { return FlgOk != "S"; }

TSituacaoDose SituacaoDose(const std::string& FlgOk, const std::string& Data, TDateTime Hoje) {
  if (Data.empty()) return TSituacaoDose::Nenhuma;
  if (!DoseAgendada(FlgOk)) return TSituacaoDose::Aplicada;
  TDateTime d = 0;
  if (TryStrToDate(Data, d) && DateOf(Hoje) > DateOf(d)) return TSituacaoDose::Atrasada;
  return TSituacaoDose::Agendada;
}

std::string TextoSituacao(TSituacaoDose s) {
  switch (s) {
    case TSituacaoDose::Aplicada: return "Aplicada";
    case TSituacaoDose::Agendada: return "Agendada";
    case TSituacaoDose::Atrasada: return "Atrasada";
    default: return {};
  }
}

int PosicaoGrupo(int Coluna, int Dose) {
  if (Dose <= 0) Dose = 1;
  if (Coluna < 1 || Coluna > 16 || Dose > 5) return 0;
  return Coluna * 10 + Dose;
}

TColunaDose ColunaDoseDaPosicao(int Posicao) {
  if (Posicao < 10) return {};
  return {Posicao / 10, Posicao % 10};
}

std::vector<TCelulaNacional> MontaCelulasCalendario(const std::vector<TVacinaCalendario>& Vacinas) {
  std::vector<TCelulaNacional> r;
  for (const TVacinaCalendario& v : Vacinas) {
    auto celula = [&](TCelulaNacional::TTipo tipo, int n) {
      TCelulaNacional c;
      c.CdVacina = v.CdVacina;
      c.OrdemVacina = v.OrdemVacina;
      c.DeVacina = v.DeVacina;
      c.SgVacina = v.SgVacina;
      c.Tipo = tipo;
      c.Posicao = std::to_string(v.OrdemVacina) + std::to_string(n);
      return c;
    };
    int n = 1;
    TCelulaNacional cab = celula(TCelulaNacional::Cabecalho, n++);
    cab.CdDose = -1;
    r.push_back(std::move(cab));
    for (const TVacinaCalendario::TDose& d : v.Doses) {
      TCelulaNacional c = celula(TCelulaNacional::Dose, n++);
      c.OrdemDose = d.OrdemDose;
      c.CdDose = d.CdDose;
      c.DeDose = d.DeDose;
      c.DeObser = d.DeObser;
      c.CdFaixa = d.CdFaixa;
      r.push_back(std::move(c));
    }
    while (n <= 6) {
      TCelulaNacional c = celula(TCelulaNacional::Preenchimento, n++);
      c.OrdemDose = 99;
      r.push_back(std::move(c));
    }
  }
  return r;
}

void ColocaAplicacoes(std::vector<TCelulaNacional>& Celulas, const std::vector<TAplicacaoNacional>& Aplicacoes) {
  std::map<std::pair<int, int>, TCelulaNacional*> porDose;
  for (TCelulaNacional& c : Celulas)
    if (c.Tipo == TCelulaNacional::Dose) porDose.emplace(std::pair{c.CdVacina, c.CdDose}, &c);
  for (const TAplicacaoNacional& a : Aplicacoes) {
    auto it = porDose.find({a.CdVacina, a.CdDose});
    if (it == porDose.end()) continue;
    TCelulaNacional& c = *it->second;
    c.Data = a.Data;
    c.FlgOrigem = std::string(1, a.Origem);
    c.FlgOk = a.FlgOk;
    c.CdUnidade = a.CdUnidade;
    c.NFicha = a.NFicha;
    c.Profissional = a.Profissional;
    c.Conselho = a.Conselho;
    c.Numero = a.Numero;
    if (a.Origem == 'E') {
      c.Lote = a.Lote;
      c.Fabricante = a.Fabricante;
    }
  }
}

TIdadeVacinal IdadeVacinal(TDateTime Nascimento, TDateTime Hoje) {
  const double dias = std::floor(DateOf(Hoje)) - std::floor(DateOf(Nascimento));
  return {static_cast<int>(std::trunc(dias / 365.25)), static_cast<int>(std::trunc(dias / 30.4375)), static_cast<int>(dias)};
}

bool PassouDaFaixa(const TIdadeVacinal& Idade, const TFaixaVacinal& Faixa) {
  if (Faixa.AnosAte > 0) return Idade.Anos > Faixa.AnosAte;
  if (Faixa.MesesAte > 0) return Idade.Meses > Faixa.MesesAte;
  if (Faixa.DiasAte > 0) return Idade.Dias > Faixa.DiasAte;
  return false;
}

void MarcaAtrasadas(std::vector<TCelulaNacional>& Celulas, const TIdadeVacinal& Idade,
                    const std::map<std::string, TFaixaVacinal, std::less<>>& Faixas) {
  for (TCelulaNacional& c : Celulas) {
    if (c.Tipo != TCelulaNacional::Dose || !Trim(c.Data).empty() || Trim(c.DeObser).empty()) continue;
    auto f = Faixas.find(c.CdFaixa);
    if (f != Faixas.end() && PassouDaFaixa(Idade, f->second)) c.Data = "ATRASADA";
  }
}

TSiglaCabecalho DivideSigla(const std::string& Sigla) {
  TSiglaCabecalho r;
  const size_t n = Utf8ToCodePoints(Sigla).size();
  if (n <= 11) {
    r.Tamanho = 10;
    r.Linhas.push_back({30, Copia(Sigla, 1, 9)});
    return r;
  }
  r.Tamanho = 8;
  r.Linhas.push_back({10, Copia(Sigla, 1, 9) + "-"});
  if (AnsiUpperCase(Sigla).find("PFIZER") != std::string::npos) {
    r.Linhas.push_back({30, Copia(Sigla, 10, 7)});
    r.Linhas.push_back({50, Copia(Sigla, 17, 9)});
  } else {
    r.Linhas.push_back({30, Copia(Sigla, 10, 8)});
    r.Linhas.push_back({50, Copia(Sigla, 18, 9)});
  }
  return r;
}

// --- pictures ---

report::Color CorCartao(unsigned c) {
  return {static_cast<uint8_t>(c & 0xFF), static_cast<uint8_t>((c >> 8) & 0xFF), static_cast<uint8_t>((c >> 16) & 0xFF)};
}

namespace {

constexpr report::Color kPreto{0, 0, 0}, kBranco{255, 255, 255}, kVerde{0, 128, 0}, kVermelho{255, 0, 0},
    kMarinho{0, 0, 128}, kAzulPetroleo{0, 128, 128}, kRoxo{128, 0, 128}, kFucsia{255, 0, 255}, kCinza{0xDB, 0xDB, 0xDB},
    kFaceBotao{0xF0, 0xF0, 0xF0};

// A text whose top is at y (the cards are laid out by the top of their texts), in points.
void Escreve(report::Picture& p, double x, double y, const std::string& t, double pontos, report::Color c,
             bool negrito = false) {
  if (t.empty()) return;
  const double px = pontos * 4 / 3;
  p.Text(x, y + px * 0.9, t, px, c, negrito);
}

// A rectangle as a pen and brush of one colour draw it, (x1, y1) to (x2, y2) exclusive.
void Retangulo(report::Picture& p, double x1, double y1, double x2, double y2, report::Color c) {
  p.FillRect(x1, y1, x2 - x1, y2 - y1, c);
}

}  // namespace

report::Picture FiguraCartaoDose(const TCartaoDose& c) {
  report::Picture p(415, 95);
  p.StrokeRect(1.5, 1.5, 398, 92.5, kPreto);
  const report::Color st = c.Agendada ? kVermelho : kVerde;
  Escreve(p, 5, 2, c.Rotulo, 8, st, true);
  Escreve(p, 125, 2, c.Data, 12, st, true);
  if (c.Agendada) p.Dot(300, 15, 16, 16, kVermelho, {128, 0, 0});
  else p.Dot(300, 15, 16, 16, kVerde, {0, 80, 0});
  Escreve(p, 5, 35, "Idade na Data:", 8, kAzulPetroleo, true);
  Escreve(p, 95, 35, c.Idade, 8, kPreto, true);
  Escreve(p, 125, 35, "Lote:", 8, kAzulPetroleo, true);
  Escreve(p, 160, 35, c.Lote, 8, kRoxo, true);
  Escreve(p, 5, 55, "Profissional:", 6, kAzulPetroleo, true);
  Escreve(p, 60, 55, c.Profissional, 6, kRoxo, true);
  Escreve(p, 5, 70, "Local:", 6, kAzulPetroleo, true);
  Escreve(p, 35, 70, c.Local, 6, kFucsia, true);
  return p;
}

report::Picture FiguraSlotGrupo(const TSlotGrupo& s, unsigned FundoBgr, TDateTime Hoje) {
  report::Picture p(65, 60);
  if (s.Vacina.empty()) {
    Retangulo(p, 1, 1, 65, 60, CorCartao(FundoBgr));
    return p;
  }
  Retangulo(p, 1, 1, 65, 60, kCinza);
  Escreve(p, 5, 2, Copia(s.Vacina, 1, 9), 8, kPreto);
  Escreve(p, 5, 15, Copia(s.Vacina, 10, 9), 8, kPreto);
  if (!s.Data.empty()) {
    const TSituacaoDose st = SituacaoDose(s.FlgOk, s.Data, Hoje);
    const report::Color c = st == TSituacaoDose::Aplicada ? kVerde : st == TSituacaoDose::Atrasada ? kVermelho : kMarinho;
    Escreve(p, 5, 30, s.Data, 8, c);
  }
  Escreve(p, 5, 45, s.Lote, 7, kPreto);
  return p;
}

report::Picture FiguraCelulaNacional(const TCelulaNacional& c, unsigned CorBgr, TDateTime Hoje) {
  report::Picture p(110, 75);
  switch (c.Tipo) {
    case TCelulaNacional::Cabecalho: {
      Retangulo(p, 2, 1, 110, 75, kFaceBotao);
      const TSiglaCabecalho s = DivideSigla(c.SgVacina);
      for (const auto& l : s.Linhas) Escreve(p, 10, l.Y, l.Texto, s.Tamanho, kPreto, true);
      break;
    }
    case TCelulaNacional::Preenchimento: Retangulo(p, 2, 1, 110, 75, kBranco); break;
    case TCelulaNacional::Dose: {
      Retangulo(p, 2, 1, 110, 75, CorCartao(CorBgr));
      Escreve(p, 10, 5, c.DeDose, 10, kPreto);
      Escreve(p, 10, 30, c.DeObser, 8, kPreto);
      if (Trim(c.Data).empty()) break;
      if (c.FlgOk == "S") Escreve(p, 10, 55, c.Data, 10, kVerde);
      else if (c.Data == "ATRASADA") Escreve(p, 10, 55, c.Data, 10, kVermelho);
      else if (c.FlgOk == "N")
        Escreve(p, 10, 55, c.Data, 10, SituacaoDose("N", c.Data, Hoje) == TSituacaoDose::Atrasada ? kVermelho : kMarinho);
      break;
    }
  }
  return p;
}

std::string UrlFigura(const report::Picture& p) { return "data:image/png;base64," + crypto::Base64Encode(p.Png()); }

}  // namespace vel
