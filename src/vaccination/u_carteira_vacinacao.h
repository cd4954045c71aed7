// What the vaccination cards compute and draw: the state of a dose, the slots of
// the group card, the cells of the national calendar with the patient's doses
// placed on them and the overdue marks, and the pictures of the cards' cells
// (drawn here, shown by the grids as data URLs).
#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/core/datetime.h"
#include "platform/report/picture.h"

namespace vel {

// A VACINA row is applied only with FLG_OK 'S'; 'N' and an empty flag are scheduled.
bool DoseAgendada(const std::string& FlgOk);
enum class TSituacaoDose { Nenhuma, Aplicada, Agendada, Atrasada };
// The state of a dose of a card: none without a date; scheduled doses are late once
// today is after their date. Data is "dd/mm/yyyy" (empty: no dose).
TSituacaoDose SituacaoDose(const std::string& FlgOk, const std::string& Data, TDateTime Hoje);
// "Aplicada", "Agendada", "Atrasada" or empty.
std::string TextoSituacao(TSituacaoDose s);

// --- group card ---

// The slot of a vaccine's dose: the column (ORDEM_GRUPO, or the code when it has
// none) followed by the dose (1 when empty), read as a number; 0 when the column is
// not 1 to 16 or the dose not 1 to 5 (the card has no such slot).
int PosicaoGrupo(int Coluna, int Dose);
// The column and dose of a slot, as the print reads them (the last digit is the dose).
struct TColunaDose {
  int Coluna = 0, Dose = 0;
};
TColunaDose ColunaDoseDaPosicao(int Posicao);

// --- national card ---

// A cell of the national card (a row of cdsDoses).
struct TCelulaNacional {
  int CdVacina = 0, OrdemVacina = 0, OrdemDose = 0;
  std::string DeVacina, SgVacina;
  enum TTipo { Cabecalho, Dose, Preenchimento } Tipo = Dose;
  int CdDose = 0;  // national code of a dose cell
  std::string DeDose, DeObser, CdFaixa;
  std::string Data;       // "dd/mm/yyyy" or "ATRASADA"
  std::string FlgOrigem;  // 'E' sheet, 'A' local row
  std::string FlgOk, Lote, Fabricante, Profissional, Conselho, Numero;
  int CdUnidade = 0, NFicha = 0;  // NFicha: the sheet, or the CONTROLE of a local row
  std::string Posicao;
};
// A calendar vaccine with its doses in CD_ORDEM_DOSE order.
struct TVacinaCalendario {
  int CdVacina = 0, OrdemVacina = 0;
  std::string DeVacina, SgVacina;
  struct TDose {
    int CdDose = 0, OrdemDose = 0;
    std::string DeDose, DeObser, CdFaixa;
  };
  std::vector<TDose> Doses;
};
// One header cell per vaccine, its doses, then fillers up to six cells a row.
std::vector<TCelulaNacional> MontaCelulasCalendario(const std::vector<TVacinaCalendario>& Vacinas);

// A dose the patient received, from a sheet ('E') or a local row ('A').
struct TAplicacaoNacional {
  char Origem = 'E';
  int CdVacina = 0, CdDose = 0;  // national codes
  std::string Data, FlgOk, Lote, Fabricante, Profissional, Conselho, Numero;
  int CdUnidade = 0, NFicha = 0;
};
// Places the doses on their cells in order: a later one overwrites an earlier one
// (the local rows come after the sheets, so their date and professional win); a local
// row keeps the lot and manufacturer the cell had.
void ColocaAplicacoes(std::vector<TCelulaNacional>& Celulas, const std::vector<TAplicacaoNacional>& Aplicacoes);

// An age in whole years (days / 365.25), months (days / 30.4375) and days.
struct TIdadeVacinal {
  int Anos = 0, Meses = 0, Dias = 0;
};
TIdadeVacinal IdadeVacinal(TDateTime Nascimento, TDateTime Hoje);
// An age band's upper bounds (0 or empty: no bound).
struct TFaixaVacinal {
  int AnosAte = 0, MesesAte = 0, DiasAte = 0;
};
// Past the band: the years decide when the band has them, else the months, else the days.
bool PassouDaFaixa(const TIdadeVacinal& Idade, const TFaixaVacinal& Faixa);

// Marks "ATRASADA" on the dose cells without a date whose band (by CD_FAIXA) the
// patient's age has passed; a cell without DE_OBSER or without a band is left alone.
void MarcaAtrasadas(std::vector<TCelulaNacional>& Celulas, const TIdadeVacinal& Idade,
                    const std::map<std::string, TFaixaVacinal, std::less<>>& Faixas);
// The lines of a calendar vaccine's header cell and their font size.
struct TSiglaCabecalho {
  double Tamanho = 10;
  struct TLinha {
    double Y;
    std::string Texto;
  };
  std::vector<TLinha> Linhas;
};
TSiglaCabecalho DivideSigla(const std::string& Sigla);

// --- pictures ---

// The colours of the cards (TColor values, blue-green-red as the palette keeps them).
constexpr unsigned kCorCartaoFeminino = 0xEDCEFB, kCorCartaoMasculino = 0xF2E4BF;
report::Color CorCartao(unsigned TColorBgr);

// A dose of the vaccines of a patient: 415 x 95.
struct TCartaoDose {
  std::string Rotulo, Data, Idade, Lote, Profissional, Local;
  bool Agendada = false;
};
report::Picture FiguraCartaoDose(const TCartaoDose& c);
// A slot of the group card: 65 x 60. Fundo: the sex's colour (silver without patient).
struct TSlotGrupo {
  std::string Vacina, Data, Lote, FlgOk;
};
report::Picture FiguraSlotGrupo(const TSlotGrupo& s, unsigned FundoBgr, TDateTime Hoje);
// A cell of the national card: 110 x 75. Cor: the dose cells' colour.
report::Picture FiguraCelulaNacional(const TCelulaNacional& c, unsigned CorBgr, TDateTime Hoje);
// A picture as a data URL for a grid cell.
std::string UrlFigura(const report::Picture& p);

}  // namespace vel
