/*
 * Shows one referral request in a read-only dialog, with its requested services, its history and a
 * priority score. The constructor lays out and binds the controls once and loads nothing; each
 * time the form is shown, Carrega reads ID_GUIA_ENCA and refills three datasets, so the key must
 * be set before showing. One table of criteria drives the radio groups, their selected item and
 * the score, which keeps the three in step. The score function also works on its own, on a dataset
 * handed in by other code.
 */
#include "scheduling/f_lista_guias_detalhe.h"

#include <utility>
#include <vector>

#include "data/utf8.h"
#include "frame/u_dm.h"
#include "model/u_classe_enca_historico.h"
#include "model/u_classe_encaminhamento.h"
#include "platform/ui/layout.h"
#include "platform/ui/session.h"

namespace vel {

TfrmLista_Guias_Detalhe& frmLista_Guias_Detalhe() { return SessionInstance<TfrmLista_Guias_Detalhe>(); }

namespace {

// Rows are matched to controls by name, and Bounds are left, top, width and height inside the
// parent. The six scale groups are 60 high at a step of 64: the last starts at 350 and ends at
// 410, within the 420 of pnEscala, so a seventh needs a taller panel. Designated initialisers must
// follow the member order of TLayoutRow or the table does not compile.
constexpr TLayoutRow kLayout[] = {
    {.Name = "frmLista_Guias_Detalhe", .Bounds = {0, 0, 860, 600}, .Caption = ".: Detalhes da Solicitação"},
    {.Name = "pnBotoes", .Align = alBottom, .Height = 44},
    {.Name = "lblCodigo", .Parent = "pnBotoes", .Bounds = {10, 14, 50, 17}},
    {.Name = "dbeID_GUIA_ENCA", .Parent = "pnBotoes", .Bounds = {62, 10, 90, 24}},
    {.Name = "lblUsuario", .Parent = "pnBotoes", .Bounds = {170, 14, 110, 17}},
    {.Name = "dbeNOMECOMPLETO", .Parent = "pnBotoes", .Bounds = {282, 10, 300, 24}},
    {.Name = "btnCancelar", .Parent = "pnBotoes", .Bounds = {740, 7, 100, 30}, .ModalResult = mrCancel},
    {.Name = "pgcDetalhe", .Align = alClient},
    {.Name = "tsGeral", .Parent = "pgcDetalhe"},
    {.Name = "lblDT_GUIA_ENCA", .Parent = "tsGeral", .Bounds = {10, 8, 100, 17}},
    {.Name = "dbeDT_GUIA_ENCA", .Parent = "tsGeral", .Bounds = {10, 26, 100, 24}},
    {.Name = "lblDESCRICAO", .Parent = "tsGeral", .Bounds = {120, 8, 300, 17}},
    {.Name = "dbeDESCRICAO", .Parent = "tsGeral", .Bounds = {120, 26, 380, 24}},
    {.Name = "lblDE_ENCA_TIPO_VAGA", .Parent = "tsGeral", .Bounds = {510, 8, 300, 17}},
    {.Name = "dbeDE_ENCA_TIPO_VAGA", .Parent = "tsGeral", .Bounds = {510, 26, 320, 24}},
    {.Name = "lblNOME", .Parent = "tsGeral", .Bounds = {10, 56, 300, 17}},
    {.Name = "dbeNOME", .Parent = "tsGeral", .Bounds = {10, 74, 820, 24}},
    {.Name = "lblMEDICO", .Parent = "tsGeral", .Bounds = {10, 104, 300, 17}},
    {.Name = "dbeMEDICO", .Parent = "tsGeral", .Bounds = {10, 122, 405, 24}},
    {.Name = "lblNOMEFANTASIA", .Parent = "tsGeral", .Bounds = {425, 104, 300, 17}},
    {.Name = "dbeNOMEFANTASIA", .Parent = "tsGeral", .Bounds = {425, 122, 405, 24}},
    {.Name = "lblServicos", .Parent = "tsGeral", .Bounds = {10, 156, 300, 17}, .FontBold = true},
    {.Name = "dbgProc", .Parent = "tsGeral", .Bounds = {10, 176, 820, 300}},
    {.Name = "tsReferencia", .Parent = "pgcDetalhe"},
    {.Name = "lblPONTO_REFERENCIA", .Parent = "tsReferencia", .Bounds = {10, 8, 300, 17}},
    {.Name = "dbePONTO_REFERENCIA", .Parent = "tsReferencia", .Bounds = {10, 26, 405, 24}},
    {.Name = "lblACOMPANHANTE", .Parent = "tsReferencia", .Bounds = {425, 8, 300, 17}},
    {.Name = "dbeACOMPANHANTE", .Parent = "tsReferencia", .Bounds = {425, 26, 405, 24}},
    {.Name = "lblRESUMO", .Parent = "tsReferencia", .Bounds = {10, 56, 500, 17}},
    {.Name = "dbmRESUMO", .Parent = "tsReferencia", .Bounds = {10, 74, 520, 110}},
    {.Name = "lblHIPOTESE", .Parent = "tsReferencia", .Bounds = {10, 190, 300, 17}},
    {.Name = "dbeHIPOTESE", .Parent = "tsReferencia", .Bounds = {10, 208, 520, 24}},
    {.Name = "lblSOLICITACAO", .Parent = "tsReferencia", .Bounds = {10, 238, 300, 17}},
    {.Name = "dbmSOLICITACAO", .Parent = "tsReferencia", .Bounds = {10, 256, 520, 110}},
    {.Name = "pnEscala", .Parent = "tsReferencia", .Bounds = {540, 56, 290, 420}},
    {.Name = "lblEscala", .Parent = "pnEscala", .Bounds = {8, 6, 160, 17}, .FontBold = true},
    {.Name = "lblPontuacao", .Parent = "pnEscala", .Bounds = {200, 4, 80, 20}, .FontBold = true, .FontSize = 12},
    {.Name = "rgFLG_RELEVANCIA_EXAME", .Parent = "pnEscala", .Bounds = {8, 30, 274, 60}},
    {.Name = "rgFLG_INJURIA_TECIDUAL", .Parent = "pnEscala", .Bounds = {8, 94, 274, 60}},
    {.Name = "rgFLG_COMORBIDADES", .Parent = "pnEscala", .Bounds = {8, 158, 274, 60}},
    {.Name = "rgFLG_CRONICIDADE", .Parent = "pnEscala", .Bounds = {8, 222, 274, 60}},
    {.Name = "rgFLG_SINTOMATOLOGIA", .Parent = "pnEscala", .Bounds = {8, 286, 274, 60}},
    {.Name = "rgFLG_MORBIDADE", .Parent = "pnEscala", .Bounds = {8, 350, 274, 60}},
    {.Name = "tsSituacao", .Parent = "pgcDetalhe"},
    {.Name = "lblDE_ENCA_STATUS", .Parent = "tsSituacao", .Bounds = {10, 8, 300, 17}},
    {.Name = "dbeDE_ENCA_STATUS", .Parent = "tsSituacao", .Bounds = {10, 26, 330, 24}},
    {.Name = "lblAgendamento", .Parent = "tsSituacao", .Bounds = {350, 8, 220, 17}},
    {.Name = "dbeDATA_AGENDADA", .Parent = "tsSituacao", .Bounds = {350, 26, 100, 24}},
    {.Name = "dbeHORA_AGENDADA", .Parent = "tsSituacao", .Bounds = {455, 26, 70, 24}},
    {.Name = "lblMEDICO_AGENDADO", .Parent = "tsSituacao", .Bounds = {535, 8, 250, 17}},
    {.Name = "dbeMEDICO_AGENDADO", .Parent = "tsSituacao", .Bounds = {535, 26, 295, 24}},
    {.Name = "lblHistorico", .Parent = "tsSituacao", .Bounds = {10, 58, 300, 17}, .FontBold = true},
    {.Name = "dbgHist", .Parent = "tsSituacao", .Bounds = {10, 78, 820, 400}},
};

// Field is the alias given in the services query, not the table's column DE_SERVICO; changing one
// without the other leaves the column without data.
constexpr TColumnRow kServicosListaGuiasDetalhe[] = {{.Field = "PROCEDIMENTO", .Title = "Procedimento", .Width = 780}};
// The widths add up to 790 (90 + 60 + 500 + 140), which fits the 820 of dbgHist with 30 left over.
constexpr TColumnRow kHistoricoListaGuiasDetalhe[] = {
    {.Field = "DT_HISTORICO", .Title = "Data", .Width = 90},
    {.Field = "HORA_HISTORICO", .Title = "Hora", .Width = 60},
    {.Field = "COMENTARIO", .Title = "Histórico", .Width = 500},
    {.Field = "USUARIO", .Title = "Usuário", .Width = 140},
};

// Ties a scale criterion to its radio group and its field. The group is held as a pointer to
// member, not as a pointer to a control, so one table serves any instance of the form.
struct TCriterio {
  TRadioGroup TfrmLista_Guias_Detalhe::*grupo;
  const char* campo;
  const char* titulo;
  std::vector<std::string> itens;  // for the stored values 1, 2, 3
};

// The table is built on the first call and then shared by reference as const. A new row also needs
// a radio group, a layout row and the field in the request's query; it raises the highest score by
// 3.
const std::vector<TCriterio>& Criterios() {
  using F = TfrmLista_Guias_Detalhe;
  // The position in itens gives the stored value, counted from 1, and the text can mislead: for
  // Comorbidades the item "1" is stored as 2, and "2 ou mais" as 3. Reordering the items would
  // change the meaning of stored records.
  static const std::vector<TCriterio> c = {
      {&F::rgFLG_RELEVANCIA_EXAME,
       "FLG_RELEVANCIA_EXAME",
       "Relevância do Exame",
       {"Seguimento", "Complementar", "Conclusivo"}},
      {&F::rgFLG_INJURIA_TECIDUAL, "FLG_INJURIA_TECIDUAL", "Injúria Tecidual", {"Baixo Risco", "Moderado", "Alto Risco"}},
      {&F::rgFLG_COMORBIDADES, "FLG_COMORBIDADES", "Comorbidades", {"Nenhuma", "1", "2 ou mais"}},
      {&F::rgFLG_CRONICIDADE, "FLG_CRONICIDADE", "Cronicidade", {"Crônica", "Crônica-Ag.", "Aguda"}},
      {&F::rgFLG_SINTOMATOLOGIA, "FLG_SINTOMATOLOGIA", "Sintomatologia", {"Leve", "Moderada", "Alta"}},
      {&F::rgFLG_MORBIDADE, "FLG_MORBIDADE", "Morbidade", {"Baixa", "Média", "Alta"}},
  };
  return c;
}

// A criterion's stored value, 1 to 3; 0 when unset or out of the scale.
int ValorListaGuiasDetalhe(TDataSet& ds, const char* campo) {
  // FindField is used so that a dataset lacking the column yields 0 here instead of stopping the
  // load.
  TField* f = ds.FindField(campo);
  if (!f || f->IsNull()) return 0;
  int64_t n = 0;
  // The conversion must come first, since it fills n before the range tests read it. " 2 " gives
  // 2, while "4", "0" and "abc" give 0.
  if (!TryStrToInt64(Trim(f->AsString()), n) || n < 1 || n > 3) return 0;
  return static_cast<int>(n);
}

}  // namespace

// Adds the six criteria of the current record without moving the cursor, giving 0 to 18. Values 3,
// 2, 1, unset, 3 and 2 give 11. A fully answered request scores at least 6, so a lower total means
// something is unset or out of scale; a higher one does not prove the scale complete.
int PontuacaoRegulatoria(TDataSet& Guia) {
  // The open test comes first so that a closed dataset is not asked whether it is empty. The
  // resulting 0 looks the same as that of a request with no criterion answered.
  if (!Guia.Active() || Guia.IsEmpty()) return 0;
  int total = 0;
  for (const TCriterio& c : Criterios()) total += ValorListaGuiasDetalhe(Guia, c.campo);
  return total;
}

TfrmLista_Guias_Detalhe::TfrmLista_Guias_Detalhe(TComponent* owner) : TForm(owner, "frmLista_Guias_Detalhe") {
  ApplyLayout(*this, kLayout);
  SetBorderStyle(bsDialog);
  // Esc then acts as a click on this button, whose ModalResult of mrCancel in the layout closes
  // the dialog.
  btnCancelar.SetCancel(true);
  // The sources are tied to datasets that are still closed; the binding stays in place while
  // Carrega closes and refills them.
  dsGuia.SetDataSet(&cdsGuia);
  dsProc.SetDataSet(&cdsProc);
  dsHist.SetDataSet(&cdsHist);
  // Without this, a keystroke in a bound control could put the dataset into edit state. It backs
  // up the read-only flag set on each control below.
  for (TDataSource* d : {&dsGuia, &dsProc, &dsHist}) d->AutoEdit = false;
  // Each name here must be a column of the statement that fills cdsGuia.
  const std::pair<TDBEdit*, const char*> guia[] = {
      {&dbeDT_GUIA_ENCA, "DT_GUIA_ENCA"},
      {&dbeDESCRICAO, "DESCRICAO"},
      {&dbeDE_ENCA_TIPO_VAGA, "DE_ENCA_TIPO_VAGA"},
      {&dbeNOME, "NOME"},
      {&dbeMEDICO, "MEDICO"},
      {&dbeNOMEFANTASIA, "NOMEFANTASIA"},
      {&dbePONTO_REFERENCIA, "PONTO_REFERENCIA"},
      {&dbeACOMPANHANTE, "ACOMPANHANTE"},
      {&dbeHIPOTESE, "HIPOTESE"},
      {&dbeDE_ENCA_STATUS, "DE_ENCA_STATUS"},
      {&dbeID_GUIA_ENCA, "ID_GUIA_ENCA"},
      {&dbeNOMECOMPLETO, "NOMECOMPLETO"},
  };
  for (auto [e, campo] : guia) {
    e->SetDataSource(&dsGuia);
    e->SetDataField(campo);
    e->SetReadOnly(true);
  }
  // The appointment of the first requested service.
  const std::pair<TDBEdit*, const char*> agenda[] = {
      {&dbeDATA_AGENDADA, "DATA_AGENDADA"}, {&dbeHORA_AGENDADA, "HORA_AGENDADA"}, {&dbeMEDICO_AGENDADO, "MEDICO_AGENDADO"}};
  // These edits sit on dsProc, so they follow the row selected in dbgProc and stay blank when the
  // request has no services.
  for (auto [e, campo] : agenda) {
    e->SetDataSource(&dsProc);
    e->SetDataField(campo);
    e->SetReadOnly(true);
  }
  // The first element spells out the pair type so that the braced list has an element type; the
  // second is converted to it.
  for (auto [m, campo] : {std::pair<TDBMemo*, const char*>{&dbmRESUMO, "RESUMO"}, {&dbmSOLICITACAO, "SOLICITACAO"}}) {
    m->SetDataSource(&dsGuia);
    m->SetDataField(campo);
    m->SetReadOnly(true);
  }
  // The radio groups have no data source. Only captions and choices are set here, and Carrega must
  // set the selection on each load. Disabling them stops the user, not the code.
  for (const TCriterio& c : Criterios()) {
    TRadioGroup& g = this->*c.grupo;
    g.SetCaption(c.titulo);
    g.SetItems(c.itens);
    g.SetColumns(3);
    g.SetEnabled(false);
  }
  dbgProc.SetDataSource(&dsProc);
  dbgProc.SetReadOnly(true);
  AddColumns(dbgProc, kServicosListaGuiasDetalhe);
  dbgHist.SetDataSource(&dsHist);
  dbgHist.SetReadOnly(true);
  AddColumns(dbgHist, kHistoricoListaGuiasDetalhe);
  // Loading on show, not in the constructor, picks up the key as it stands at that moment and
  // rereads the data at each opening.
  OnShow = [this](TForm&) { Carrega(); };
  OnDestroy = [this](TForm&) {
    for (TClientDataSet* c : {&cdsGuia, &cdsProc, &cdsHist}) c->Close();
  };
}

void TfrmLista_Guias_Detalhe::Carrega() {
  // One key list serves all three queries; its name must match the :ID_GUIA_ENCA parameter in the
  // SQL text below.
  const std::vector<std::pair<std::string, Variant>> chave = {{"ID_GUIA_ENCA", Variant(ID_GUIA_ENCA)}};
  Tdm& d = dm();
  // All three are closed before any is reopened, so a query that fails cannot leave the previous
  // request's rows beside the new ones.
  for (TClientDataSet* c : {&cdsGuia, &cdsProc, &cdsHist}) c->Close();
  // This row also feeds the scale. A criterion column dropped from the statement raises no error
  // in the score; it just counts as 0.
  d.cdsGet_Data.OpenSetDataTo(TEncaminhamento.Get_SQL(12), chave, cdsGuia);
  // The left join to CADSERVICO keeps a service whose code is not registered there, with an empty
  // PROCEDIMENTO. ORDER BY P.ID_ITEM decides which service comes first.
  d.cdsGet_Data.OpenSetDataTo(
      "SELECT P.ID_GUIA_ENCA, P.ID_ITEM, P.CD_SERVICO, E.DATA_AGENDADA, E.HORA_AGENDADA, E.MEDICO_AGENDADO, "
      "S.DE_SERVICO AS PROCEDIMENTO FROM ENCA_PROCED P "
      "INNER JOIN ENCAMINHAMENTO E ON E.ID_GUIA_ENCA = P.ID_GUIA_ENCA "
      "LEFT JOIN CADSERVICO S ON S.CD_SERVICO = P.CD_SERVICO "
      "LEFT JOIN AGENDA A ON A.ID_GUIA_ENCA = P.ID_GUIA_ENCA "
      "LEFT JOIN CADUNI U ON U.CD_UNIDADE = A.CD_UNIDADE "
      "WHERE P.ID_GUIA_ENCA = :ID_GUIA_ENCA ORDER BY P.ID_ITEM",
      chave, cdsProc);
  d.cdsGet_Data.OpenSetDataTo(TEnca_historico.Get_SQL(3), chave, cdsHist);
  // Puts the cursor on the lowest ID_ITEM, the row the appointment edits show on opening.
  cdsProc.First();
  // Stored values 1 to 3 become item indexes 0 to 2, and 0 becomes -1, which selects nothing. That
  // also clears the marks of a request shown earlier.
  for (const TCriterio& c : Criterios()) (this->*c.grupo).SetItemIndex(ValorListaGuiasDetalhe(cdsGuia, c.campo) - 1);
  lblPontuacao.SetCaption(std::to_string(PontuacaoRegulatoria(cdsGuia)));
  // Brings a reopened form back to the general page, whichever tab was last in use.
  pgcDetalhe.SetActivePage(&tsGeral);
}

}  // namespace vel
