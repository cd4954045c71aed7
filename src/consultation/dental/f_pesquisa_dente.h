// TfrmPesq_Dente "Localizando Dente": one tooth chosen on the chart and any of its
// five faces. The caller sets Dente and Faces, shows it modally and on 1 reads the
// tooth from edDenteSelecionado (empty: no tooth cell) and the faces from
// lblSelecionadas. Every opening starts from no face selected and empty labels,
// so that untouched faces give an empty text.
#pragma once

#include <optional>
#include <string>
#include <utility>

#include "platform/db/clientdataset.h"
#include "platform/ui/button.h"
#include "platform/ui/dbgrid.h"
#include "platform/ui/edit.h"
#include "platform/ui/form.h"
#include "platform/ui/label.h"
#include "platform/ui/panel.h"

namespace vel {

// The chart's record (1 to 4) and column (0 to 15, or none for a number inside a
// row's range that is no tooth) of a tooth number; nothing outside every range.
std::optional<std::pair<int, std::optional<int>>> PosicaoDente(int Dente);
// The letters of the selected faces in the order D, L, M, V, O and their names
// joined by commas ("DMO", "Distal,Mesial,Oclusal").
std::pair<std::string, std::string> TextoFaces(const bool (&Selecionadas)[5]);

class TfrmPesq_Dente : public TForm {
 public:
  explicit TfrmPesq_Dente(TComponent* owner);
  ~TfrmPesq_Dente() override;

  std::string Dente, Faces;

  TClientDataSet cdsDente{this, "cdsDente"};
  TDataSource dsDente{this, "dsDente"};
  TLabel lbInstrucao{this, "lbInstrucao", "Clique sobre o dente pra selecioná-lo"};
  TDBGrid dbgOdontograma{this, "dbgOdontograma"};
  TLabel lbInstrucaoFaces{this, "lbInstrucaoFaces", "Clique sobre a(s) face(s) pra selecioná-la(s)"};
  TPanel pnFaces{this, "pnFaces"};
  TSpeedButton btnD{this, "btnD"}, btnL{this, "btnL"}, btnM{this, "btnM"}, btnV{this, "btnV"}, btnO{this, "btnO"};
  TLabel lbSelecionadas{this, "lbSelecionadas", "Face(s) selecionada(s):"};
  TLabel lblSelecionadas{this, "lblSelecionadas"};
  TLabel lblDescricao{this, "lblDescricao"};
  TLabel lbDenteSelecionado{this, "lbDenteSelecionado", "Dente selecionado:"};
  TLabel dbtCD_DENTE{this, "dbtCD_DENTE"};
  TLabel lbSeparador{this, "lbSeparador", ":"};
  TLabel dbtDE_DENTE{this, "dbtDE_DENTE"};
  TEdit edDenteSelecionado{this, "edDenteSelecionado"};
  TButton btnok{this, "btnok", "Ok"};
  TButton btncancel{this, "btncancel", "Cancelar"};

  void AtualizaFaces();

 private:
  bool selecionadas_[5] = {};
  TSpeedButton* Face(int i);
  void UniFormShow();
  void FaceClick(int i);
  void Seleciona(int Dente);
  void edDenteSelecionadoChangeValue();
};

TfrmPesq_Dente& frmPesq_Dente();

}  // namespace vel
