/*
 * Keeps the tables and rules of tooth conditions and writes characteristics and flags to the
 * database. The writers run inside EmTransacao, which joins a transaction already open, so a
 * writer can call another and still commit or fail as one. The condition rules touch no database:
 * they ask the Marcada callback which boxes are ticked and change only the TEstadoCondicoes they
 * are given. The tables are tied together by column name, compared exactly.
 */
#include "consultation/dental/u_odontograma.h"

#include <algorithm>

#include "data/u_sessao_dados.h"
#include "platform/db/connection.h"
#include "platform/db/params.h"

namespace vel {

namespace {

// Grupo picks the branch of AplicaRegrasCondicao that a click runs. Codigo is also what
// CorCodigoDente matches, and case tells codes apart: "Rr" and "RR", or "Pt" and "PT", are
// different conditions.
constexpr TCondicao kCondicoes[] = {
    {"FLG_AUSENTE", "Ausente (A)", "A", 1},
    {"FLG_HIGIDO", "Hígido (H)", "H", 1},
    {"FLG_PROT_PARC_REM", "Prót. Parcial Removível (Pr)", "Pr", 1},
    {"FLG_INCLUSO", "Incluso (I)", "I", 1},
    {"FLG_EXTRAIDO", "Extraído (E)", "E", 1},
    {"FLG_HIGIDO_SELADO", "Hígido Selado (Hs)", "Hs", 1},
    {"FLG_PROT_TEMP", "Prót. Temporária (Pt)", "Pt", 1},
    {"FLG_PROT_COR_UNIT", "Prót. Coronária Unitária (Pc)", "Pc", 2},
    {"FLG_IMPLANTE", "Implante (Ip)", "Ip", 2},
    {"FLG_NUCLEO", "Núcleo (PN)", "PN", 2},
    {"FLG_RETR_GENGIVAL", "Retração Gengival (Rg)", "Rg", 3},
    {"FLG_EXTR_INDICADA", "Extração Indicada (Ei)", "Ei", 3},
    {"FLG_FRATURA", "Fratura (Fr)", "Fr", 3},
    {"FLG_CARIADO", "Cariado (C)", "C", 3},
    {"FLG_CARIE_RAIZ", "Cárie da Raiz (Cr)", "Cr", 3},
    {"FLG_RAIZ_RESTAURADA", "Raiz Restaurada (Rr)", "Rr", 3},
    {"FLG_LESAO_FURCA", "Possui Lesão de Furca (LF)", "LF", 3},
    {"FLG_FURCA_TRATADA", "Lesão de Furca Tratada (FT)", "FT", 3},
    {"FLG_COROA", "Coroa (Co)", "Co", 2},
    {"FLG_PILAR", "Pilar (P)", "P", 2},
    {"FLG_RESTO_RADICULAR", "Resto Radicular (RR)", "RR", 3},
    {"FLG_CALCULO_DENTAL", "Cálculo Dental (Cd)", "Cd", 3},
    {"FLG_SELA_INDICADO", "Selante Indicado (Si)", "Si", 3},
    {"FLG_MANCHA_BRANCA", "Mancha Branca Ativa (M)", "M", 3},
    {"FLG_RESTAURADO", "Restaurado (R)", "R", 3},
    {"FLG_REST_CARIADO", "Restaurado com Cárie (Rc)", "Rc", 3},
    {"FLG_NEC_TRAT_ENDO", "Necessita Trat. Endodôntico (NT)", "NT", 3},
    {"FLG_TRAT_ENDO_REAL", "Trat. Endodôntico Realizado (TR)", "TR", 3},
    {"FLG_PERMANENTE", "Subst. por Permanente (X)", "X", 0},
    {"FLG_PROT_TOTAL", "Prót. Total (PT)", "PT", 1},
};

// The same thirty columns as kCondicoes in another order. AplicaRegrasCondicao walks this list to
// open or shut boxes, so a condition added above must be added here too.
constexpr std::string_view kOrdemCaixas[] = {
    "FLG_AUSENTE",       "FLG_HIGIDO",        "FLG_HIGIDO_SELADO",   "FLG_EXTRAIDO",       "FLG_INCLUSO",
    "FLG_PERMANENTE",    "FLG_PROT_TOTAL",    "FLG_PROT_PARC_REM",   "FLG_PROT_TEMP",      "FLG_PROT_COR_UNIT",
    "FLG_IMPLANTE",      "FLG_NUCLEO",        "FLG_COROA",           "FLG_PILAR",          "FLG_RETR_GENGIVAL",
    "FLG_EXTR_INDICADA", "FLG_FRATURA",       "FLG_CARIADO",         "FLG_CARIE_RAIZ",     "FLG_RAIZ_RESTAURADA",
    "FLG_LESAO_FURCA",   "FLG_FURCA_TRATADA", "FLG_RESTO_RADICULAR", "FLG_CALCULO_DENTAL", "FLG_SELA_INDICADO",
    "FLG_MANCHA_BRANCA", "FLG_RESTAURADO",    "FLG_REST_CARIADO",    "FLG_NEC_TRAT_ENDO",  "FLG_TRAT_ENDO_REAL",
};

// These cut across the groups: the first two belong to group 1, the other five are the whole of
// group 2.
constexpr std::string_view kSoPermanente[] = {"FLG_PROT_PARC_REM", "FLG_PROT_TEMP", "FLG_PROT_COR_UNIT", "FLG_IMPLANTE",
                                              "FLG_NUCLEO",        "FLG_COROA",     "FLG_PILAR"};

// Not derivable from kCondicoes: it leaves out FLG_PERMANENTE and adds FLG_MANT_ESPACO, FACES and
// OBSERVACAO, which have no entry there.
constexpr std::string_view kDuplicadas[] = {
    "FLG_AUSENTE",
    "FLG_HIGIDO",
    "FLG_PROT_PARC_REM",
    "FLG_INCLUSO",
    "FLG_EXTRAIDO",
    "FLG_HIGIDO_SELADO",
    "FLG_PROT_TEMP",
    "FLG_PROT_COR_UNIT",
    "FLG_IMPLANTE",
    "FLG_NUCLEO",
    "FLG_RETR_GENGIVAL",
    "FLG_EXTR_INDICADA",
    "FLG_FRATURA",
    "FLG_CARIADO",
    "FLG_CARIE_RAIZ",
    "FLG_RAIZ_RESTAURADA",
    "FLG_LESAO_FURCA",
    "FLG_FURCA_TRATADA",
    "FLG_COROA",
    "FLG_PILAR",
    "FLG_RESTO_RADICULAR",
    "FLG_CALCULO_DENTAL",
    "FLG_SELA_INDICADO",
    "FLG_MANCHA_BRANCA",
    "FLG_RESTAURADO",
    "FLG_REST_CARIADO",
    "FLG_NEC_TRAT_ENDO",
    "FLG_TRAT_ENDO_REAL",
    "FLG_MANT_ESPACO",
    "FLG_PROT_TOTAL",
    "FACES",
    "OBSERVACAO",
};

// A letter's index here is its face's index in TFaces, so the two orders must stay the same.
constexpr char kLetras[] = {'D', 'L', 'M', 'V', 'O'};

// Both ends are included: {11, 18} yields eight teeth.
std::vector<int> Faixas(std::initializer_list<std::pair<int, int>> faixas) {
  std::vector<int> d;
  for (auto [de, ate] : faixas)
    for (int t = de; t <= ate; ++t) d.push_back(t);
  return d;
}

// Runs Corpo in one transaction of the session's main connection (or the one in
// progress), rolled back when it throws.
void EmTransacao(const std::function<void(TSQLConnection&)>& Corpo) {
  TSQLConnection& con = SessaoDados().ConexaoBanco();
  // Inside an outer transaction nothing is committed or rolled back here; an exception passes
  // through to whoever opened it.
  if (con.InTransaction()) {
    Corpo(con);
    return;
  }
  con.StartTransaction();
  try {
    Corpo(con);
    con.Commit();
  } catch (...) {
    // The transaction may already be over when the exception arrives, so it is checked before the
    // rollback; the exception then goes on to the caller.
    if (con.InTransaction()) con.Rollback();
    throw;
  }
}

// One characteristic step of one tooth, on an open transaction.
void PassoCaracteristica(TSQLConnection& con, int NMatricula, int Dente, int Codigo) {
  // The row holds the present characteristic and the one before it. Storing 5 and then 7 leaves 7
  // with 5 behind it; code 0 brings back 5 and empties the previous one; a second 0 leaves the
  // tooth with none.
  TParams p;
  p.CreateParam("N").SetAsInteger(NMatricula);
  p.CreateParam("D").SetAsInteger(Dente);
  const std::string onde = " WHERE NMATRICULA = :N AND CD_DENTE = :D";
  if (Codigo == 0) {
    // One step back: the replaced characteristic returns, or nothing when there was none.
    const int linhas = con.Execute("UPDATE CADSOCIAL_ODONTOGRAMA SET CD_CARACTERISTICA = CD_CARAC_ANTERIOR" + onde, p);
    // No row was updated, so the tooth has none yet: a bare row is created, without a
    // characteristic.
    if (linhas == 0) {
      con.Execute("INSERT INTO CADSOCIAL_ODONTOGRAMA (NMATRICULA, CD_DENTE) VALUES (:N, :D)", p);
      return;
    }
    // Emptied only after it was copied back; in the reverse order the step back would lose the
    // characteristic it restores.
    con.Execute("UPDATE CADSOCIAL_ODONTOGRAMA SET CD_CARAC_ANTERIOR = NULL" + onde, p);
    return;
  }
  // The present value must be saved before the new one overwrites it. The row count also tells
  // whether the tooth has a row to update or needs one inserted.
  const int linhas = con.Execute("UPDATE CADSOCIAL_ODONTOGRAMA SET CD_CARAC_ANTERIOR = CD_CARACTERISTICA" + onde, p);
  p.CreateParam("C").SetAsInteger(Codigo);
  if (linhas == 0)
    con.Execute("INSERT INTO CADSOCIAL_ODONTOGRAMA (NMATRICULA, CD_DENTE, CD_CARACTERISTICA) VALUES (:N, :D, :C)", p);
  else con.Execute("UPDATE CADSOCIAL_ODONTOGRAMA SET CD_CARACTERISTICA = :C" + onde, p);
}

}  // namespace

// The tens digit is the quadrant: 55 gives 5 and is deciduous, 48 gives 4 and is not.
bool DenteDeciduo(int Dente) {
  const int q = Dente / 10;
  return q >= 5 && q <= 8;
}

// Any order other than 0 and 1 takes the lightest grey. Size 10 also makes FiguraCelulaDente draw
// the larger box behind the number.
TEstiloNumero EstiloNumeroDente(std::optional<int> Ordem) {
  if (!Ordem) return {};
  if (*Ordem == 0) return {true, 10, RGBOdonto(128, 128, 128)};
  if (*Ordem == 1) return {true, 10, RGBOdonto(192, 192, 192)};
  return {true, 10, cl3DLightOdonto};
}

void GravaCaracteristica(int NMatricula, int Dente, int Codigo) {
  EmTransacao([&](TSQLConnection& con) { PassoCaracteristica(con, NMatricula, Dente, Codigo); });
}

// The permanent switch covers the deciduous teeth, since its mark says that they were replaced.
std::vector<int> DentesDaChave(TChaveBoca Chave) {
  switch (Chave) {
    case TChaveBoca::Permanente: return DentesDeciduos();
    case TChaveBoca::ProteseSuperior: return DentesArcadaSuperior();
    case TChaveBoca::ProteseInferior: return DentesArcadaInferior();
  }
  return {};
}

int CaracteristicaDaChave(TChaveBoca Chave) { return Chave == TChaveBoca::Permanente ? 1 : 2; }

// Switching off sends code 0, so each tooth returns to its own earlier characteristic: one that
// held 5 before the switch gets 5 back, while its neighbour may become empty.
void GravaChaveBoca(int NMatricula, TChaveBoca Chave, bool Ligada) {
  const int codigo = Ligada ? CaracteristicaDaChave(Chave) : 0;
  EmTransacao([&](TSQLConnection& con) {
    for (int d : DentesDaChave(Chave)) PassoCaracteristica(con, NMatricula, d, codigo);
  });
}

std::string SQLCaracteristicas(int Dente) {
  return DenteDeciduo(Dente) ? "SELECT * FROM CADDENTE_CARACTERISTICA WHERE (FLG_TIPO = 'A') OR (FLG_TIPO='D')"
                             : "SELECT * FROM CADDENTE_CARACTERISTICA WHERE (FLG_TIPO = 'A') OR (FLG_TIPO='P')";
}

std::span<const TCondicao> Condicoes() { return kCondicoes; }

// Null for a column outside the table; callers must check before using it.
const TCondicao* Condicao(std::string_view Coluna) {
  for (const TCondicao& c : kCondicoes)
    if (c.Coluna == Coluna) return &c;
  return nullptr;
}

std::span<const std::string_view> OrdemCaixas() { return kOrdemCaixas; }

bool SoPermanente(std::string_view Coluna) {
  return std::find(std::begin(kSoPermanente), std::end(kSoPermanente), Coluna) != std::end(kSoPermanente);
}

// Cariado alone gives "C"; Cariado with Fratura gives "2"; total prosthesis ticked besides them
// gives "PT", which is tested before "X".
std::string CodigoDente(const std::function<bool(std::string_view)>& Marcada) {
  if (Marcada("FLG_PROT_TOTAL")) return "PT";
  if (Marcada("FLG_PERMANENTE")) return "X";
  std::string um;
  int n = 0;
  for (const TCondicao& c : kCondicoes) {
    if (c.Coluna == "FLG_PERMANENTE" || c.Coluna == "FLG_PROT_TOTAL" || !Marcada(c.Coluna)) continue;
    // Only the first code is kept, as it is used only when no second condition follows.
    if (++n == 1) um = c.Codigo;
  }
  if (n == 0) return {};
  return n == 1 ? um : std::to_string(n);
}

// Codes without a row here, including the counts such as "2", are drawn on white.
TColor CorCodigoDente(std::string_view Codigo) {
  struct Linha {
    std::initializer_list<std::string_view> codigos;
    TColor cor;
  };
  static const Linha linhas[] = {
      {{"A", "E"}, clBtnFace},
      {{"Pr", "Pt", "Pc"}, clInfoBkOdonto},
      {{"Ip"}, RGBOdonto(213, 213, 255)},
      {{"PN"}, RGBOdonto(252, 219, 120)},
      {{"Cr", "LF"}, RGBOdonto(237, 223, 203)},
      {{"Rr", "FT", "TR"}, RGBOdonto(166, 202, 240)},
      {{"NT"}, RGBOdonto(255, 128, 128)},
  };
  for (const Linha& l : linhas)
    for (std::string_view c : l.codigos)
      if (c == Codigo) return l.cor;
  return clWhite;
}

// "Dv" reads as {1, 0, 0, 2, 0}. Other characters are ignored, and the lowercase test must come
// second for it to win when both cases are present.
TFaces LeFaces(std::string_view Texto) {
  TFaces f{};
  for (size_t i = 0; i < f.size(); ++i) {
    const char maiuscula = kLetras[i], minuscula = static_cast<char>(kLetras[i] - 'A' + 'a');
    if (Texto.find(maiuscula) != std::string_view::npos) f[i] = 1;
    if (Texto.find(minuscula) != std::string_view::npos) f[i] = 2;  // both cases: needs treatment
  }
  return f;
}

// Writes in the fixed order of kLetras, so a text read as "vD" is stored back as "Dv"; faces in
// state 0 leave no letter.
std::string EscreveFaces(const TFaces& Faces) {
  std::string t;
  for (size_t i = 0; i < Faces.size(); ++i) {
    if (Faces[i] == 1) t += kLetras[i];
    if (Faces[i] == 2) t += static_cast<char>(kLetras[i] - 'A' + 'a');
  }
  return t;
}

// Only the disabled columns are listed, so a name that is not in the list counts as enabled.
bool TEstadoCondicoes::Habilitada(std::string_view Coluna) const {
  return std::find(Desabilitadas.begin(), Desabilitadas.end(), Coluna) == Desabilitadas.end();
}

void HabilitaTodas(TEstadoCondicoes& Estado) {
  Estado.Desabilitadas.clear();
  Estado.LimpaFaces = false;
}

// Marcada must already reflect the click. A branch first opens or shuts the boxes at large and
// then reopens its own, so the order of the two steps matters. Each run writes over what earlier
// runs left, which makes the order in which boxes are replayed decide the final state.
void AplicaRegrasCondicao(TEstadoCondicoes& Estado, std::string_view Clicada,
                          const std::function<bool(std::string_view)>& Marcada, bool Deciduo) {
  Estado.LimpaFaces = false;
  // Adds a column only when it is absent, so no duplicates arise and a single erase is enough to
  // enable it.
  auto define = [&](std::string_view coluna, bool habilitada) {
    auto it = std::find(Estado.Desabilitadas.begin(), Estado.Desabilitadas.end(), coluna);
    if (habilitada && it != Estado.Desabilitadas.end()) Estado.Desabilitadas.erase(it);
    if (!habilitada && it == Estado.Desabilitadas.end()) Estado.Desabilitadas.emplace_back(coluna);
  };
  // Every box but X and PT, which the whole-mouth switches set, and the faces.
  auto habilitaCondicoes = [&](bool habilitada) {
    Estado.Faces = habilitada;
    for (std::string_view c : kOrdemCaixas)
      if (c != "FLG_PERMANENTE" && c != "FLG_PROT_TOTAL") define(c, habilitada);
  };
  auto algumaDoGrupo = [&](int grupo) {
    for (const TCondicao& c : kCondicoes)
      if (c.Grupo == grupo && c.Coluna != "FLG_PROT_TOTAL" && Marcada(c.Coluna)) return true;
    return false;
  };
  // X's own click runs the rule of PT.
  const std::string_view coluna = Clicada == "FLG_PERMANENTE" ? std::string_view("FLG_PROT_TOTAL") : Clicada;
  const TCondicao* c = Condicao(coluna);
  // An unknown column gets group 0: no branch runs, only the closing loop over the permanent-only
  // boxes.
  const int grupo = c ? c->Grupo : 0;
  if (grupo == 1) {
    const bool marcada = Marcada(coluna);
    habilitaCondicoes(!marcada);
    // The ticked box must stay clickable, or it could never be unticked. On tooth 55, ticking
    // Ausente shuts Hígido and Cariado but leaves Ausente open.
    define(coluna, true);
    Estado.LimpaFaces = marcada;
  } else if (grupo == 2) {
    // The whole group is asked, not just the clicked box: with Implante and Coroa ticked,
    // unticking one keeps Hígido shut until the other goes too.
    habilitaCondicoes(!algumaDoGrupo(2));
    for (const TCondicao& k : kCondicoes)
      if (k.Grupo == 2) define(k.Coluna, !Deciduo);
  } else if (grupo == 3) {
    // Findings can be combined: with Cariado ticked, Fratura stays open while Hígido is shut.
    habilitaCondicoes(!algumaDoGrupo(3));
    for (const TCondicao& k : kCondicoes)
      if (k.Grupo == 3) define(k.Coluna, true);
    // Undoes the shutting of the faces by habilitaCondicoes, since findings are recorded together
    // with faces.
    Estado.Faces = true;
  }
  // Must come last: unticking Ausente on tooth 55 opens every condition, and this shuts the seven
  // prostheses again.
  for (std::string_view s : kSoPermanente) define(s, !Deciduo);
}

void GravaFlagDentes(int Odontograma, std::string_view Coluna, const std::vector<int>& Dentes, bool Marcado) {
  // Only the two whole-arch columns: the name goes into the statement's text.
  if (Coluna != "FLG_PROT_TOTAL" && Coluna != "FLG_PERMANENTE") return;
  const std::string col(Coluna);
  EmTransacao([&](TSQLConnection& con) {
    for (int d : Dentes) {
      TParams p;
      p.CreateParam("O").SetAsInteger(Odontograma);
      p.CreateParam("D").SetAsInteger(d);
      // Clearing stores "N" rather than null, and creates the row for a tooth that has none just
      // as setting does.
      p.CreateParam("F").SetAsString(Marcado ? "S" : "N");
      if (con.Execute("UPDATE ODONTOGRAMA_DENTE SET " + col + " = :F WHERE CD_ODONTOGRAMA = :O AND CD_DENTE = :D", p) == 0)
        con.Execute("INSERT INTO ODONTOGRAMA_DENTE (CD_ODONTOGRAMA, CD_DENTE, " + col + ") VALUES (:O, :D, :F)", p);
    }
  });
}

// GravaFlagDentes fetches the session's connection itself and finds this transaction open, so the
// three calls succeed or fail together. Each switch is written whether on or off, 52 teeth in all:
// 16, 16 and 20.
void GravaFlagsCabecalho(int Odontograma, bool ProteseSuperior, bool ProteseInferior, bool Permanente) {
  EmTransacao([&](TSQLConnection&) {
    GravaFlagDentes(Odontograma, "FLG_PROT_TOTAL", DentesArcadaSuperior(), ProteseSuperior);
    GravaFlagDentes(Odontograma, "FLG_PROT_TOTAL", DentesArcadaInferior(), ProteseInferior);
    GravaFlagDentes(Odontograma, "FLG_PERMANENTE", DentesDeciduos(), Permanente);
  });
}

std::vector<int> DentesArcadaSuperior() { return Faixas({{11, 18}, {21, 28}}); }
std::vector<int> DentesArcadaInferior() { return Faixas({{31, 38}, {41, 48}}); }
// Five teeth in each quadrant, 20 in all; the ranges are split so that numbers between quadrants,
// such as 56 to 60, never reach the database.
std::vector<int> DentesDeciduos() { return Faixas({{51, 55}, {61, 65}, {71, 75}, {81, 85}}); }

// The span views a constant table that lives as long as the program, so a caller may keep it.
std::span<const std::string_view> ColunasDuplicadas() { return kDuplicadas; }

}  // namespace vel
