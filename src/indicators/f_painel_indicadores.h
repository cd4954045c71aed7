// TfrmESUS_Painel_Indicadores: the panel of the seven primary-care indicators of a
// four-month period. The frame: year, period and export choice on top, the seven
// tiles (numerator, denominator, the colour of the result), the introduction, one
// tab per indicator and the progress page; the stored result of each indicator
// (ARQUIVOS_PREVINE, a data packet of its master) and the denominator's advice.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/core/datetime.h"
#include "platform/db/clientdataset.h"
#include "platform/ui/button.h"
#include "platform/ui/checkbox.h"
#include "platform/ui/combobox.h"
#include "platform/ui/dbcontrols.h"
#include "platform/ui/dbgrid.h"
#include "platform/ui/edit.h"
#include "platform/ui/form.h"
#include "platform/ui/label.h"
#include "platform/ui/misc_controls.h"
#include "platform/ui/pagecontrol.h"
#include "platform/ui/panel.h"
#include "platform/ui/types.h"
#include "indicators/u_avaliacao_gestantes.h"
#include "indicators/u_avaliacao_indicadores_4_7.h"

namespace vel {

class TListasIndicadores;

// A year between Minimo and Maximo. Digits are taken while the year is being typed;
// a text, a fifth digit or a whole year outside the bounds is refused.
class TAnoEdit : public TEdit {
 public:
  TAnoEdit(TComponent* owner, std::string_view name);
  ~TAnoEdit() override;
  int Minimo = 2021, Maximo = 9999;
  // Four digits within the bounds.
  bool Valido() const;

 protected:
  bool Accept(std::string& text) override;
};

// The name a stored result is kept under: "Q2-2024-I5-CACHE.XML", with
// "-CACHE-EXP.XML" when only exported sheets count. Quadrimestre is the period's
// item text (its first two characters name it).
std::string NomeCacheIndicador(std::string_view Quadrimestre, std::string_view Ano, std::string_view Tag,
                               bool SomenteExportados);

// The colour of a result (a percentage as text, "45,67", "66.5", "15,9*") of the
// indicator: red, yellow, green or blue by its bounds; black for another indicator.
// A text that is not a number raises EConvertError.
TColor CorIndicador(int Indicador, std::string Texto);

// One tile: title, the result as its caption, the legend of its colours, N and D.
struct TQuadroIndicador {
  TQuadroIndicador(TComponent* owner, int n);
  ~TQuadroIndicador();
  TPanel pnl, pnTitulo;
  TLabel lblVermelho, lblAmarelo, lblVerde, lblAzul, lblN, lblD;
  TDBEdit edN, edD;
};

// One indicator's tab: its title, cached-result band, filter lists and grids.
struct TAbaIndicador {
  TAbaIndicador(TComponent* owner, int n);
  ~TAbaIndicador();
  TTabSheet ts;
  TPanel pnTitulo;
  TPanel pnCache;
  TLabel lblCache;
  TButton btnRecalcular;
  TPanel pnFiltro;
  TComboBox cbUnidade, cbUnidade_FA, cbAgente, cbMedico_FA, cbINE, cbINE_FA;
  std::optional<TComboBox> cbINE_Pred, cbUnidade_FO;  // pregnancy indicators; the dental one
  TDBGrid dbgMestre, dbgDetalhe;
  // The filter lists the tab has, in their order.
  std::vector<TComboBox*> Listas();
};

class TfrmESUS_Painel_Indicadores : public TForm {
 public:
  explicit TfrmESUS_Painel_Indicadores(TComponent* owner);
  ~TfrmESUS_Painel_Indicadores() override;

  TPanel pnTopo{this, "pnTopo"};
  TLabel lblAno{this, "lblAno"};
  TAnoEdit edAno{this, "edAno"};
  TComboBox cbQuadrimestre{this, "cbQuadrimestre"};
  TCheckBox chSomenteExportados{this, "chSomenteExportados"};
  TMemo mmPlano{this, "mmPlano"}, mmPlano_Denominador{this, "mmPlano_Denominador"};
  TScrollBox sbxIndicadores{this, "sbxIndicadores"};
  TLabel lblIntervalo{this, "lblIntervalo"};
  TQuadroIndicador Quadros[7]{{this, 1}, {this, 2}, {this, 3}, {this, 4}, {this, 5}, {this, 6}, {this, 7}};
  TPageControl pgcDetalhes{this, "pgcDetalhes"};
  TTabSheet tsPainel{this, "tsPainel"};
  TLabel lblPainel_Titulo{this, "lblPainel_Titulo"}, lblPainel_Texto{this, "lblPainel_Texto"};
  TAbaIndicador Abas[7]{{this, 1}, {this, 2}, {this, 3}, {this, 4}, {this, 5}, {this, 6}, {this, 7}};
  TTabSheet tsCarregando{this, "tsCarregando"};
  TLabel lblIndicador{this, "lblIndicador"}, lblProgresso{this, "lblProgresso"};
  TProgressBar pbProcesso{this, "pbProcesso"};
  TTimer tmCache{this, "tmCache"};
  // The tabs' filter rows, coloured grids, search, prints and about panels.
  std::unique_ptr<TListasIndicadores> Listas;

  // Of a computation: when it started and ended, the last SELECT it ran.
  TDateTime Inicio = 0, Fim = 0;
  std::string Comando;
  // An indicator's rows were changed after an encounter was edited from its detail.
  bool I1_Alterado = false, I2_Alterado = false, I3_Alterado = false, I4_Alterado = false, I5_Alterado = false,
       I6_Alterado = false, I7_Alterado = false;

  TQuadroIndicador& Quadro(int n) { return Quadros[n - 1]; }
  TAbaIndicador& Aba(int n) { return Abas[n - 1]; }
  bool& Alterado(int n);

  void CalculaPeriodo();
  std::string NomeArquivoCache(std::string_view Tag) const;
  bool ExisteCache(const std::string& Caminho);
  // The stored result of that name: false when there is none or it is empty, else
  // its bytes and storage time where asked.
  bool LeCache(const std::string& Caminho, std::string* Bytes, std::string* Data);
  void GravaCache(const std::string& Caminho, TClientDataSet& DataSet);
  void RecarregaIndicador(TClientDataSet& Mestre, TClientDataSet& Detalhe);
  void LimpaPlanoDenominador();
  void AdicionaPlanoDenominador(const std::string& Texto);
  void GravaPlanoDenominador(TDataSet& DataSet);
  // The progress page in front (it hides the introduction's tab first).
  void MostraCarregando();

  // Computing an indicator: audit row, computation, stored result, tile, tab.
  void CalculaIndicador(int n);
  void CalculaIndicador1() { CalculaIndicador(1); }
  void CalculaIndicador2() { CalculaIndicador(2); }
  void CalculaIndicador3() { CalculaIndicador(3); }
  void ProcessaIndicador1();
  void ProcessaIndicador2();
  void ProcessaIndicador3();
  void CarregaGestantes();
  void CarregaFiltrosGestantes();
  void I1_CarregaNumeradores();
  void I2_CarregaNumeradores();
  void I3_CarregaNumeradores();
  void I1_AvaliaPaciente(TDataSet& DataSet);
  void I2_AvaliaPaciente(TDataSet& DataSet);
  void I3_AvaliaPaciente(TDataSet& DataSet);
  void VinculaTerritorio(TDataSet& DataSet);
  void VinculaUnidadeOdontologica(TDataSet& DataSet);
  void MostraResultado(int n);
  // A tile's click: computes the indicator when it is not loaded, then shows its tab.
  void pnlClick(int n);
  // The last stored result of each indicator, 7 down to 1, straight from its bytes.
  void CarregaUltimasPrevias();
  // One indicator's stored result; false when there is none or it could not be read
  // (its master is closed then and the introduction shown).
  bool CarregaUltimaPrevia(int n);
  // An indicator's filter lists rebuilt from its master's rows (its own lists only).
  void CarregaFiltros(int n);
  void I1_CarregaFiltros() { CarregaFiltros(1); }
  void I2_CarregaFiltros() { CarregaFiltros(2); }
  void I3_CarregaFiltros() { CarregaFiltros(3); }
  // The tab of a loaded indicator in front; nothing when its master is closed or empty.
  void MostraIndicadorCache(int n);
  static std::string PassoCarga(int n);
  // The encounter sheet of the detail's current row opened for editing; false when
  // there is none, it is another unit's, or an exported one was not confirmed.
  bool AbreFichaAtendimento(TDBGrid& Grade);
  // A detail's double click: the sheet opened, then the patient's row evaluated again,
  // the tile, the detail and the indicator marked changed (stored on closing).
  void DetalheDblClick(int n);
  void dbgI1_DetalheDblClick() { DetalheDblClick(1); }
  void dbgI2_DetalheDblClick() { DetalheDblClick(2); }
  void dbgI3_DetalheDblClick() { DetalheDblClick(3); }
  // A master's double click on indicator 6 or 7: the reasons the patient is in the
  // denominator; nothing on an empty list.
  void MestreDblClick(int n);
  void dbgI6_MestreDblClick() { MestreDblClick(6); }
  void dbgI7_MestreDblClick() { MestreDblClick(7); }
  // The current patient's row evaluated again with the indicator's own counts for
  // that patient. Indicators 4 to 7 evaluate through RecalculaOutroIndicador. A
  // stored result of an older shape, without a column the evaluation reads or
  // writes, is computed again as a whole instead.
  void RecalculaPaciente(int n);
  // The columns of indicator n's rows that evaluating a patient reads or writes.
  static const std::vector<std::string>& ColunasAvaliacao(int n);
  // The master of indicator n holds every one of them.
  bool AvaliaNoResultado(int n);
  std::function<void(int Indicador, TClientDataSet& Mestre)> RecalculaOutroIndicador;
  // What the last-attendance, team count and dental lists give of a patient.
  struct TAtendimento {
    int64_t CdUnidade = 0;
    std::string CD_UNIDADE, NOMEFANTASIA, CD_MEDICO, NOME, INE;
  };

  // Indicators 4 to 7: populations of several parts merged, their count lists and
  // the links to the lists of their own tab (f_painel_indicadores_4_7.cpp).
  void CalculaIndicador4() { CalculaIndicador(4); }
  void CalculaIndicador5() { CalculaIndicador(5); }
  void CalculaIndicador6() { CalculaIndicador(6); }
  void CalculaIndicador7() { CalculaIndicador(7); }
  void ProcessaIndicador4();
  void ProcessaIndicador5();
  void ProcessaIndicador6();
  void ProcessaIndicador7();
  void UneListas(TDataSet& Destino, TDataSet& Origem);
  void I4_CarregaNumeradores();
  void I5_CarregaNumeradores();
  void I6_CarregaNumeradores();
  void I7_CarregaNumeradores();
  void CarregaNumeradores47(int n);
  void I4_AvaliaPaciente(TDataSet& DataSet);
  void I5_AvaliaPaciente(TDataSet& DataSet);
  void I6_AvaliaPaciente(TDataSet& DataSet);
  void I7_AvaliaPaciente(TDataSet& DataSet);
  // The current row of indicator 4 again, with her own count of collections.
  void I4_RecalculaPaciente(TDataSet& DataSet);
  // The current row of indicator 4, 5, 6 or 7 again, with the indicator's own counts
  // read for that patient alone; what RecalculaOutroIndicador calls.
  void RecalculaPaciente47(int n, TDataSet& DataSet);
  void I4_VinculaTerritorio(TDataSet& DataSet) { VinculaIndicador(4, DataSet); }
  void I5_VinculaTerritorio(TDataSet& DataSet) { VinculaIndicador(5, DataSet); }
  void I6_VinculaTerritorio(TDataSet& DataSet) { VinculaIndicador(6, DataSet); }
  void I7_VinculaTerritorio(TDataSet& DataSet) { VinculaIndicador(7, DataSet); }

 private:
  void Progresso(const std::string& Texto, int Posicao, int Maximo);
  void Passo(int Posicao);
  void AbreLista(TClientDataSet& Destino, const std::string& Sql);
  void ProcessaGestantes(int n, const std::string& Inicio, void (TfrmESUS_Painel_Indicadores::*Carrega)(),
                         void (TfrmESUS_Painel_Indicadores::*Avalia)(TDataSet&), const std::string& Verifica);
  void AvaliaPopulacao(void (TfrmESUS_Painel_Indicadores::*Avalia)(TDataSet&), const std::string& Texto);
  void GravaAvaliacao(TDataSet& DataSet, const TAvaliacaoGestante& a, const char* Coluna1, const char* Coluna2);
  TGestante LeGestante(TDataSet& DataSet);
  TContagens lista1_, lista2_;
  std::unordered_map<int64_t, TAtendimento> ultimo_, odonto_;
  std::unordered_map<int64_t, std::string> inePredominante_;
  // Territory, agent, team and last attendance of a row into the lists of the tabs.
  void VinculaAbas(const std::vector<TAbaIndicador*>& Abas, TDataSet& DataSet,
                   const std::unordered_map<int64_t, TAtendimento>& Ultimos);
  static std::unordered_map<int64_t, TAtendimento> LeUltimos(TClientDataSet& Lista);
  // Each patient's first team holding an INE, from a list by count; the dental units.
  static std::unordered_map<int64_t, std::string> LeEquipes(TClientDataSet& Lista);
  static std::unordered_map<int64_t, TAtendimento> LeOdonto(TClientDataSet& Lista);
  // Indicators 4 to 7: each one's last attendances and count lists, kept for its rows.
  void VinculaIndicador(int n, TDataSet& DataSet);
  // One population part: its step, its statement into the dataset, the bar's next
  // step; and the merge of the part read into cdsAux.
  void PartePopulacao(const std::string& Texto, int Posicao, TClientDataSet& Destino, const std::string& Sql);
  void UneParte(int Posicao);
  void GravaIndicador(TDataSet& DataSet, const TAvaliacaoIndicador& a);
  void ProcessaCronicos(int n, const char* Inicio, const char* Autorreferidos, const char* Verifica,
                        void (TfrmESUS_Painel_Indicadores::*Carrega)(),
                        void (TfrmESUS_Painel_Indicadores::*Avalia)(TDataSet&));
  std::unordered_map<int64_t, TAtendimento> ultimos47_[8];
  TContagens contagens47_[8][5];

  void UniFormShow();
  void UniFormClose(TCloseAction& Action);
  void tmCacheTimer();
  void tsCarregandoBeforeActivate();
  void edAnoChange();
  void edAnoExit();
  void cbQuadrimestreChange();
};

TfrmESUS_Painel_Indicadores& frmESUS_Painel_Indicadores();

}  // namespace vel
