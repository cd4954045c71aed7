/*
 * Finds the referrals and the requests of one patient and lists them in two read-only grids. The
 * code in edPaciente can be typed, chosen in the patient search or set by the caller before the
 * form is shown. SaidaPaciente checks the code and shows the name, BuscaPaciente picks a patient
 * in another screen, and Pesquisa fills both datasets from SQLPacienteGuias. Changing the filter
 * or the order runs Pesquisa again, since sorting and filtering are done by the SQL and not in the
 * grids.
 */
#include "referrals/f_mostra_paciente_guias.h"

#include <vector>

#include "data/u_faixa_inteiro.h"
#include "data/u_mensagens.h"
#include "data/u_rotinas_dataset.h"
#include "data/utf8.h"
#include "frame/u_dm.h"
#include "frame/u_leitura_dados.h"
#include "frame/u_registro_telas.h"
#include "model/u_classe_cadsocial.h"
#include "platform/core/errors.h"
#include "platform/ui/layout.h"
#include "platform/ui/session.h"

namespace vel {

TfrmMostra_Paciente_Guias& frmMostra_Paciente_Guias() { return SessionInstance<TfrmMostra_Paciente_Guias>(); }

namespace {

constexpr TLayoutRow kLayout[] = {
    {.Name = "frmMostra_Paciente_Guias",
     .Bounds = {0, 0, 1000, 620},
     .Caption = ".: Procura Paciente nas Guias de Encaminhamentos e Solicitações"},
    {.Name = "pnFiltro", .Align = alTop, .Height = 56},
    {.Name = "lbPaciente", .Parent = "pnFiltro", .Bounds = {8, 4, 100, 14}},
    {.Name = "edPaciente", .Parent = "pnFiltro", .Bounds = {8, 22, 80, 24}},
    {.Name = "btnPesquisa_Paciente", .Parent = "pnFiltro", .Bounds = {90, 22, 24, 24}},
    {.Name = "edNomePaciente", .Parent = "pnFiltro", .Bounds = {118, 22, 330, 24}},
    {.Name = "cbOrdem", .Parent = "pnFiltro", .Bounds = {456, 22, 230, 24}},
    {.Name = "chAgendados", .Parent = "pnFiltro", .Bounds = {694, 24, 180, 20}},
    {.Name = "btnPesquisa", .Parent = "pnFiltro", .Bounds = {882, 20, 100, 28}},
    {.Name = "lbGuias", .Bounds = {8, 62, 300, 16}, .FontBold = true},
    {.Name = "dbgGUIA", .Bounds = {8, 80, 980, 230}},
    {.Name = "lbSADT", .Bounds = {8, 316, 300, 16}, .FontBold = true},
    {.Name = "dbgSADT", .Bounds = {8, 334, 980, 230}},
    {.Name = "btnCancelar", .Bounds = {890, 574, 96, 30}, .ModalResult = mrCancel},
};

// This grid reads the service name as PROCED and the one below as PROCEDIMENTO; the query returns
// the same column under both aliases, and neither can be dropped alone.
constexpr TColumnRow kColunasGuias[] = {
    {.Field = "ID_GUIA_ENCA", .Title = "Código", .Width = 60},
    {.Field = "DT_GUIA_ENCA", .Title = "Data", .Width = 80},
    {.Field = "DESCRICAO", .Title = "Tipo de Encaminhamento", .Width = 160},
    {.Field = "LUGAR", .Title = "Local", .Width = 140},
    {.Field = "DE_CBO", .Title = "Especialidade", .Width = 130},
    {.Field = "PROCED", .Title = "Procedimento", .Width = 160},
    {.Field = "DE_ENCA_STATUS", .Title = "Status", .Width = 110},
    {.Field = "DATA_AGENDADA", .Title = "Agendado", .Width = 80},
    {.Field = "HORA_AGENDADA", .Title = " Horário", .Width = 55},
};

constexpr TColumnRow kColunasSolicitacoes[] = {
    {.Field = "ID_GUIA_ENCA", .Title = "Código", .Width = 60},
    {.Field = "DT_GUIA_ENCA", .Title = "Data", .Width = 80},
    {.Field = "DESCRICAO", .Title = "Tipo de Encaminhamento", .Width = 150},
    {.Field = "PROCEDIMENTO", .Title = "Procedimento/Exame", .Width = 170},
    {.Field = "LUGAR", .Title = "Local", .Width = 130},
    {.Field = "MEDICO", .Title = "Profissional Solicitante", .Width = 150},
    {.Field = "DE_ENCA_STATUS", .Title = " Status", .Width = 100},
    {.Field = "DATA_AGENDADA", .Title = "Agendado", .Width = 80},
    {.Field = "HORA_AGENDADA", .Title = " Horário", .Width = 55},
};

}  // namespace

// One line per requested service; "scheduled" is the item's own booking date.
std::string SQLPacienteGuias(char Tipo, bool SoAgendados, int Ordem) {
  // The left joins keep a referral whose unit, professional, place or items are absent, with those
  // columns null. A referral with three items gives three lines that repeat its own data; one
  // without items still gives a single line.
  std::string s =
      "SELECT E.*, EP.ID_ITEM, EP.CD_SERVICO, EP.ID_COMUM, EP.OBS_SERVICO, EP.DT_AGENDADA, U.NOMEFANTASIA, M.NOME AS MEDICO, L.LUGAR, "
      "T.DESCRICAO, ST.DE_ENCA_STATUS, V.DE_ENCA_TIPO_VAGA, S.DE_SERVICO AS PROCEDIMENTO, S.DE_SERVICO AS PROCED, "
      "CB.DE_CBO, CASE WHEN EXISTS (SELECT 1 FROM SADT SA WHERE SA.ID_GUIA_ENCA = E.ID_GUIA_ENCA) THEN 'S' ELSE 'N' "
      "END AS FLG_FATURADO, CASE WHEN T.FLG_TIPO = 'S' THEN 'SADT' ELSE 'GUIA' END AS TIPO "
      "FROM ENCAMINHAMENTO E"
      " LEFT JOIN CADUNI U ON U.CD_UNIDADE = E.CD_UNIDADE"
      " LEFT JOIN CADMEDICO M ON M.CD_MEDICO = E.CD_MEDICO"
      " LEFT JOIN TIPOENCA T ON T.CD_ENCAM = E.CD_ENCAM"
      " LEFT JOIN ENCA_TIPO_VAGA V ON V.CD_ENCA_TIPO_VAGA = E.CD_ENCA_TIPO_VAGA"
      " LEFT JOIN ENCA_STATUS ST ON ST.ID_ENCA_STATUS = E.ID_ENCA_STATUS"
      " LEFT JOIN ENCA_PROCED EP ON EP.ID_GUIA_ENCA = E.ID_GUIA_ENCA"
      " LEFT JOIN CADSERVICO S ON S.CD_SERVICO = EP.CD_SERVICO"
      " LEFT JOIN TELEFONES_UTEIS L ON L.CONT = E.CD_DESTINO"
      " LEFT JOIN TU_CBO CB ON CB.CD_CBO = E.CD_CBO "
      "WHERE (E.NMATRICULA = :NMATRICULA) ";
  // 'S' selects the requests and any other letter the rest. A null FLG_TIPO, or a type not found
  // by the join, satisfies neither comparison, so such a referral is in neither list.
  s += Tipo == 'S' ? " AND (T.FLG_TIPO='S') " : "AND (T.FLG_TIPO<>'S') ";
  // Works per item: of three items with two booked, two lines remain. A referral without items has
  // a null date here and drops out.
  if (SoAgendados) s += " AND (EP.DT_AGENDADA IS NOT NULL) ";
  // Order 1 sorts by booking date and any other value, including -1 for no selection, by the date
  // of the referral. The two ids at the end make the sequence stable between lines of the same
  // date.
  s += Ordem == 1 ? " ORDER BY EP.DT_AGENDADA, E.ID_GUIA_ENCA, EP.ID_ITEM"
                  : " ORDER BY E.DT_GUIA_ENCA, E.ID_GUIA_ENCA, EP.ID_ITEM";
  return s;
}

TfrmMostra_Paciente_Guias::TfrmMostra_Paciente_Guias(TComponent* owner) : TForm(owner, "frmMostra_Paciente_Guias") {
  ApplyLayout(*this, kLayout);
  // The position of each text is the Ordem given to SQLPacienteGuias: 0 is the request date, 1 the
  // booking date. Reordering the texts would swap the sorts.
  cbOrdem.SetItems({"Ordenado por Data da Solicitação", "Ordenado por Data do Agendamento"});
  cbOrdem.SetStyle(csDropDownList);
  // The initial choice is made before OnChange is assigned below, so it cannot start a search
  // while the form is being built.
  cbOrdem.SetItemIndex(0);
  edNomePaciente.SetReadOnly(true);
  dsGuias.SetDataSet(&cdsGuias);
  dsSolic.SetDataSet(&cdsSolic);
  // Both grids get the same behaviour, ten lines a page with whole rows selected, and differ just
  // in their columns and source.
  for (auto [g, ds] : {std::pair{&dbgGUIA, &dsGuias}, {&dbgSADT, &dsSolic}}) {
    g->SetDataSource(ds);
    g->SetReadOnly(true);
    g->SetOptions(dgTitles | dgRowSelect | dgColumnResize | dgRowLines);
    g->SetPaging(true);
    g->SetPagingPageSize(10);
  }
  AddColumns(dbgGUIA, kColunasGuias);
  AddColumns(dbgSADT, kColunasSolicitacoes);
  edPaciente.OnExit = [this](TComponent&) { SaidaPaciente(); };
  edPaciente.OnKeyDown = [this](TComponent&, int& k, TShiftState) {
    if (k == vk::Return) Pesquisa();
  };
  btnPesquisa_Paciente.OnClick = [this](TComponent&) { BuscaPaciente(); };
  btnPesquisa.OnClick = [this](TComponent&) { Pesquisa(); };
  // The checkbox and the order box have no effect on rows already loaded; the new values reach the
  // lists through a fresh query.
  chAgendados.OnChange = [this](TComponent&) { Pesquisa(); };
  cbOrdem.OnChange = [this](TComponent&) { Pesquisa(); };
  OnShow = [this](TForm&) {
    // Without a preset code the form opens empty and waits, instead of greeting the user with the
    // message that asks for one.
    if (Trim(edPaciente.Text()).empty()) return;
    SaidaPaciente();
    Pesquisa();
  };
  OnClose = [this](TForm&, TCloseAction& a) {
    // The result sets are released as soon as the form closes, ahead of the destruction requested
    // by caFree.
    cdsGuias.Close();
    cdsSolic.Close();
    a = caFree;
  };
}

TfrmMostra_Paciente_Guias::~TfrmMostra_Paciente_Guias() = default;

void TfrmMostra_Paciente_Guias::SaidaPaciente() {
  const std::string codigo = Trim(edPaciente.Text());
  // Leaving the field blank is allowed and raises no message, so the user can go on to the search
  // button.
  if (codigo.empty()) return;
  int64_t n = 0;
  bool achou = false;
  // A code that is not a usable number never reaches the database; achou stays false and it is
  // treated as a patient that does not exist.
  if (InteiroNaFaixa(codigo, n)) {
    TClientDataSet& p = LeConsulta(TCadsocial.Get_SQL(2), {{"NMATRICULA", Variant(n)}});
    achou = !p.IsEmpty();
    // The name is copied into the edit before the query is closed.
    if (achou) edNomePaciente.SetText(Trim(p.FieldByName("NOME").AsString()));
    p.Close();
  }
  if (achou) return;
  // Clears the name first, so that the previous patient's name does not stand beside a code that
  // was not found. The search is then opened to let the user choose another.
  edNomePaciente.SetText("");
  Mensagem("Código de paciente inexistente!", 0);
  BuscaPaciente();
}

void TfrmMostra_Paciente_Guias::BuscaPaciente() {
  edPaciente.SetFocus();
  const TResultadoTela r = AbreTela(TPedidoTela{"", "frmPesq_Paciente", 0}, "Pesquisa de Pacientes");
  // Cancelling, or returning without a registration number, leaves the code, the name and both
  // lists as they were.
  if (r.ModalResult != mrOk || r.Valor("NMATRICULA").IsNull()) return;
  edPaciente.SetText(r.Valor("NMATRICULA").AsString());
  // Variant text is read only after the null test; a patient without a name shows an empty edit.
  edNomePaciente.SetText(r.Valor("NOME").IsNull() ? std::string() : Trim(r.Valor("NOME").AsString()));
  // Picking a patient is enough to fill the lists, with no further click on the search button.
  Pesquisa();
}

void TfrmMostra_Paciente_Guias::Pesquisa() {
  const std::string codigo = Trim(edPaciente.Text());
  if (codigo.empty()) {
    Mensagem("Informe o código do paciente!", 2);
    // The focus goes back to the code, and the lists keep the rows of the last search.
    return edPaciente.SetFocus();
  }
  int64_t n = 0;
  try {
    // Thrown to reach the handler at the end, so a malformed code gets the same message and focus
    // as a failure further on.
    if (!InteiroNaFaixa(codigo, n)) throw Exception("código");
    const bool agendados = chAgendados.Checked();
    const int ordem = cbOrdem.ItemIndex();
    // One parameter list serves both queries, as the two texts differ in the type condition and
    // share :NMATRICULA. Patient 125 is thus bound as the number 125 in each.
    const std::vector<std::pair<std::string, Variant>> p = {{"NMATRICULA", Variant(n)}};
    // The lists are filled one after the other with the same filter and order. If the first query
    // throws, the second is not run and cdsSolic is left alone.
    dm().cdsGet_Data.OpenSetDataTo(SQLPacienteGuias('E', agendados, ordem), p, cdsGuias);
    dm().cdsGet_Data.OpenSetDataTo(SQLPacienteGuias('S', agendados, ordem), p, cdsSolic);
  } catch (const EAbort&) {
    // EAbort is the silent way of cancelling an operation, so it goes on to the outer handler
    // without a message. This clause has to stay ahead of the general one, which would otherwise
    // catch it.
    throw;
  } catch (const std::exception&) {
    Mensagem("Código de paciente inválido!", 1);
    edPaciente.SetFocus();
  }
}

}  // namespace vel
