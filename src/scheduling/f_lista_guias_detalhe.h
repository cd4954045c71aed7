// TfrmLista_Guias_Detalhe: one referral guide or exam request, read-only: its
// general data with the requested services, the reference data with the
// regulatory scale, and its current situation with the history. The caller sets
// ID_GUIA_ENCA and shows it; "Cancelar" closes it.
#pragma once

#include <string>

#include "platform/db/clientdataset.h"
#include "platform/ui/button.h"
#include "platform/ui/checkbox.h"
#include "platform/ui/dbcontrols.h"
#include "platform/ui/dbgrid.h"
#include "platform/ui/form.h"
#include "platform/ui/label.h"
#include "platform/ui/pagecontrol.h"
#include "platform/ui/panel.h"

namespace vel {

// Members are built in declaration order and destroyed in reverse. Each data source is declared
// after its dataset, so it goes away first and never points at a destroyed one; keep that order
// when adding a pair.
class TfrmLista_Guias_Detalhe : public TForm {
 public:
  explicit TfrmLista_Guias_Detalhe(TComponent* owner);

  // The key of the request that Carrega reads. It has to be set before Carrega runs; 0 is only the
  // starting value, before a caller has chosen a request.
  int ID_GUIA_ENCA = 0;

  // One page control with three sheets. The captions in the initialisers are what the user sees,
  // while the quoted names repeat the member names, so renaming a member means changing both.
  TPageControl pgcDetalhe{this, "pgcDetalhe"};
  TTabSheet tsGeral{this, "tsGeral", ".: Geral :."};
  TLabel lblDT_GUIA_ENCA{this, "lblDT_GUIA_ENCA", "Data"};
  TDBEdit dbeDT_GUIA_ENCA{this, "dbeDT_GUIA_ENCA"};
  TLabel lblDESCRICAO{this, "lblDESCRICAO", "Tipo"};
  TDBEdit dbeDESCRICAO{this, "dbeDESCRICAO"};
  TLabel lblDE_ENCA_TIPO_VAGA{this, "lblDE_ENCA_TIPO_VAGA", "Tipo de Vaga / Prioridade"};
  TDBEdit dbeDE_ENCA_TIPO_VAGA{this, "dbeDE_ENCA_TIPO_VAGA"};
  TLabel lblNOME{this, "lblNOME", "Paciente"};
  TDBEdit dbeNOME{this, "dbeNOME"};
  TLabel lblMEDICO{this, "lblMEDICO", "Profissional Solicitante"};
  TDBEdit dbeMEDICO{this, "dbeMEDICO"};
  TLabel lblNOMEFANTASIA{this, "lblNOMEFANTASIA", "Unidade Solicitante"};
  TDBEdit dbeNOMEFANTASIA{this, "dbeNOMEFANTASIA"};
  TLabel lblServicos{this, "lblServicos", "Serviços Solicitados"};
  // A grid and not a set of edits, because one request can hold several services; its rows belong
  // to cdsProc, apart from the single request row.
  TDBGrid dbgProc{this, "dbgProc"};

  TTabSheet tsReferencia{this, "tsReferencia", ".: Referência e Contra Referência :."};
  TLabel lblPONTO_REFERENCIA{this, "lblPONTO_REFERENCIA", "Ponto de Referência"};
  TDBEdit dbePONTO_REFERENCIA{this, "dbePONTO_REFERENCIA"};
  TLabel lblACOMPANHANTE{this, "lblACOMPANHANTE", "Acompanhante"};
  TDBEdit dbeACOMPANHANTE{this, "dbeACOMPANHANTE"};
  TLabel lblRESUMO{this, "lblRESUMO", "Resumo da História Clínica e Exames já Realizados"};
  TDBMemo dbmRESUMO{this, "dbmRESUMO"};
  TLabel lblHIPOTESE{this, "lblHIPOTESE", "Hipótese Diagnóstica"};
  TDBEdit dbeHIPOTESE{this, "dbeHIPOTESE"};
  TLabel lblSOLICITACAO{this, "lblSOLICITACAO", "Solicitação"};
  TDBMemo dbmSOLICITACAO{this, "dbmSOLICITACAO"};
  TPanel pnEscala{this, "pnEscala"};
  TLabel lblEscala{this, "lblEscala", "Escala Regulatória"};
  // The text before any score is written. It equals the score of a request with no criterion set,
  // since an unset one adds 0.
  TLabel lblPontuacao{this, "lblPontuacao", "0"};
  // The six criteria of the scale, each worth 1 to 3. With all six set the score runs from 6 to
  // 18; with 3, 2, 1, 1, 2 and one left unset it is 9. These are plain radio groups, unlike the
  // TDBEdit fields around them.
  TRadioGroup rgFLG_RELEVANCIA_EXAME{this, "rgFLG_RELEVANCIA_EXAME"};
  TRadioGroup rgFLG_INJURIA_TECIDUAL{this, "rgFLG_INJURIA_TECIDUAL"};
  TRadioGroup rgFLG_COMORBIDADES{this, "rgFLG_COMORBIDADES"};
  TRadioGroup rgFLG_CRONICIDADE{this, "rgFLG_CRONICIDADE"};
  TRadioGroup rgFLG_SINTOMATOLOGIA{this, "rgFLG_SINTOMATOLOGIA"};
  TRadioGroup rgFLG_MORBIDADE{this, "rgFLG_MORBIDADE"};

  TTabSheet tsSituacao{this, "tsSituacao", ".: Situação Atual / Histórico :."};
  TLabel lblDE_ENCA_STATUS{this, "lblDE_ENCA_STATUS", "Situação Atual da Guia"};
  TDBEdit dbeDE_ENCA_STATUS{this, "dbeDE_ENCA_STATUS"};
  // One caption serves two edits, because the date and the hour of the appointment are shown from
  // separate fields.
  TLabel lblAgendamento{this, "lblAgendamento", "Data e Hora do Agendamento"};
  TDBEdit dbeDATA_AGENDADA{this, "dbeDATA_AGENDADA"};
  TDBEdit dbeHORA_AGENDADA{this, "dbeHORA_AGENDADA"};
  TLabel lblMEDICO_AGENDADO{this, "lblMEDICO_AGENDADO", "Médico Agendado"};
  TDBEdit dbeMEDICO_AGENDADO{this, "dbeMEDICO_AGENDADO"};
  TLabel lblHistorico{this, "lblHistorico", "Histórico"};
  TDBGrid dbgHist{this, "dbgHist"};

  TPanel pnBotoes{this, "pnBotoes"};
  TLabel lblCodigo{this, "lblCodigo", "Código:"};
  TDBEdit dbeID_GUIA_ENCA{this, "dbeID_GUIA_ENCA"};
  TLabel lblUsuario{this, "lblUsuario", "Usuário Inclusão:"};
  TDBEdit dbeNOMECOMPLETO{this, "dbeNOMECOMPLETO"};
  TButton btnCancelar{this, "btnCancelar", "Cancelar"};

  // Three datasets, because the request is one row while its services and its history are lists of
  // their own length. Each has its own data source, so a grid can move through its rows without
  // moving the request.
  TClientDataSet cdsGuia{this, "cdsGuia"};
  TDataSource dsGuia{this, "dsGuia"};
  TClientDataSet cdsProc{this, "cdsProc"};
  TDataSource dsProc{this, "dsProc"};
  TClientDataSet cdsHist{this, "cdsHist"};
  TDataSource dsHist{this, "dsHist"};

  // Reads the request ID_GUIA_ENCA, its services and history; the first page shown.
  void Carrega();
};

// Callers get a reference to the form and do not own it. ID_GUIA_ENCA must be set on this same
// object before it loads.
TfrmLista_Guias_Detalhe& frmLista_Guias_Detalhe();

// The regulatory score of a request: the sum of its six criteria (1 to 3 each),
// an unset or unreadable one counting 0.
int PontuacaoRegulatoria(TDataSet& Guia);

}  // namespace vel
