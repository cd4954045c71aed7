// TEdicaoAtestado: the part of a certificate editor that the consulting room's editor
// and a sheet's certificates share, on TdmVel's cdsFAAte: the diagnosis (code, search,
// description), the kind combo and one page per kind (times, days, companion, free
// text with its title and models), the three "Gerar/Atualizar Texto" buttons. Its
// controls belong to the form that holds it (named as the form's own) and sit in the
// form's panel pnAtestado. The form says where the patient and the sheet are read
// (Ficha: PACIENTE or NOME, SEXO, NCARTAO, DATA, HORA).
#pragma once

#include <functional>

#include "frame/u_marundel_controles.h"
#include "platform/db/dataset.h"
#include "platform/ui/button.h"
#include "platform/ui/dbcontrols.h"
#include "platform/ui/form.h"
#include "platform/ui/label.h"
#include "platform/ui/pagecontrol.h"

namespace vel {

class TEdicaoAtestado {
 public:
  explicit TEdicaoAtestado(TForm& form);

  TDataSet* Ficha = nullptr;
  // Run after a model's text was applied (the sheet's form offers models).
  std::function<void()> Modelos;

  TDataSource ds;
  TLabel lblCID;
  TDBEdit dbeCD_CID;
  TButton btnPesquisa_CID;
  TDBEdit dbeDE_CID;
  TLabel lblTipo;
  TUniMarundelDBComboBox dbcFLG_TIPO;
  TPageControl pgcTipo;
  TTabSheet tsComparecimento, tsAfastamento, tsAcompanhante, tsLivre;
  TLabel lblHorario;
  TDBEdit dbeHR_INICIO, dbeHR_FIM;
  TButton btnGerar;
  TDBMemo dbmDE_TEXTO_COMP;
  TLabel lblDias;
  TDBEdit dbeQT_DIAS;
  TButton btnGerar2;
  TDBMemo dbmDE_TEXTO_AFAST;
  TLabel lblAcompanhante;
  TDBEdit dbeNM_ACOMPANHANTE;
  TButton btnGerar3;
  TDBMemo dbmDE_TEXTO_ACOMP;
  TDBMemo dbmDE_TEXTO_LIVRE;
  TLabel lblTitulo;
  TDBEdit dbeDE_TITULO;
  TButton btnModelos;

  // The kind as the combo shows it (0 attendance .. 3 free).
  int Indice() const;
  // Shows the kind's page only; on a certificate being edited clears the other
  // kinds' columns (errors ignored).
  void AplicaTipo();
  // The kind's text into DE_TEXTO (nothing for the free kind).
  void GeraTexto();
  // The description of the typed code; "CID não encontrado!" when there is none.
  void ProcuraCID();
  void PesquisaCID();
  // An empty code takes the first diagnosis of the sheet, else its first procedure
  // with one, else its e-SUS record's.
  void PropoeCID(TDataSet& Cids, TDataSet& Procedimentos, TDataSet& Esus);
  // What the history repeated: the description, the kind's page and its text again
  // (a free certificate keeps the text it brought).
  void DepoisDoHistorico(bool ProcuraDescricao);

 private:
  TForm& form_;
  std::string Unidade() const;
};

}  // namespace vel
