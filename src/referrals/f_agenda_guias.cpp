/*
 * Books a patient into free appointment slots, optionally tied to a referral guide. Leaving a code
 * box looks up its name, btnListarClick loads the free slots for the four codes into cdsLista and
 * locks the filters, and btnSalvarClick turns the chosen slots into rows of the shared cdsAgeCon,
 * which GravaConsultas then stores. The patient's key, the guide number and the requesting
 * professional are only read here, so whoever opens the form has to fill them first. Look-ups go
 * through datasets shared with other screens, so each result is copied out before its dataset is
 * closed.
 */
#include "referrals/f_agenda_guias.h"

#include <cmath>
#include <utility>
#include <vector>

#include "data/u_faixa_inteiro.h"
#include "data/u_funcoes_data.h"
#include "data/u_mensagens.h"
#include "data/u_valida_campo.h"
#include "data/utf8.h"
#include "frame/f_pesquisa_simples.h"
#include "frame/u_dm.h"
#include "frame/u_dm_velantrio.h"
#include "frame/u_leitura_dados.h"
#include "frame/u_mm.h"
#include "frame/u_registro_telas.h"
#include "frame/u_sessao_atual.h"
#include "model/u_classe_agenda.h"
#include "model/u_classe_especialidades.h"
#include "model/u_classe_tipo_vaga.h"
#include "platform/core/errors.h"
#include "platform/text/format.h"
#include "platform/ui/layout.h"
#include "referrals/u_regulacao.h"
#include "scheduling/u_agenda_consultas.h"
#include "scheduling/u_dm_comprovante_agendamento.h"

namespace vel {

TfrmAgenda_Guias& frmAgenda_Guias() { return SessionInstance<TfrmAgenda_Guias>(); }

namespace {

// UniFormShow reads the preferences under this section and UniFormClose writes them there; the two
// must agree or the user's choices are not found again.
constexpr const char* kSecaoAgendaGuias = "AGENDA_CONSULTA_GUIA";

// Some boxes overlap on purpose. edMatricula sits hidden under edGuia and edCD_MED_SOLICITANTE
// under edMed_Solicitante, carrying the codes that the save needs. edHora and cbHora share one
// spot, and the town's setting decides which of them shows.
constexpr TLayoutRow kLayout[] = {
    {.Name = "frmAgenda_Guias", .Bounds = {0, 0, 820, 620}, .Caption = ".: Agendamento de Consultas"},
    {.Name = "gbDetalhes", .Align = alTop, .Height = 112},
    {.Name = "lbGuia", .Parent = "gbDetalhes", .Bounds = {8, 4, 80, 17}},
    {.Name = "edGuia", .Parent = "gbDetalhes", .Bounds = {8, 22, 90, 24}},
    {.Name = "edMatricula", .Parent = "gbDetalhes", .Bounds = {8, 22, 90, 24}, .Visible = false},
    {.Name = "lbPaciente", .Parent = "gbDetalhes", .Bounds = {106, 4, 200, 17}},
    {.Name = "edPaciente", .Parent = "gbDetalhes", .Bounds = {106, 22, 350, 24}},
    {.Name = "edCD_MED_SOLICITANTE", .Parent = "gbDetalhes", .Bounds = {464, 22, 60, 24}, .Visible = false},
    {.Name = "lbMed_Solicitante", .Parent = "gbDetalhes", .Bounds = {464, 4, 200, 17}},
    {.Name = "edMed_Solicitante", .Parent = "gbDetalhes", .Bounds = {464, 22, 330, 24}},
    {.Name = "lbTipo", .Parent = "gbDetalhes", .Bounds = {8, 50, 200, 17}},
    {.Name = "edTipo", .Parent = "gbDetalhes", .Bounds = {8, 68, 448, 24}},
    {.Name = "lbVagaPrioridade", .Parent = "gbDetalhes", .Bounds = {464, 50, 200, 17}},
    {.Name = "edVagaPrioridade", .Parent = "gbDetalhes", .Bounds = {464, 68, 330, 24}},
    {.Name = "gbVaga", .Align = alTop, .Height = 150},
    {.Name = "lbUnidade", .Parent = "gbVaga", .Bounds = {8, 4, 100, 17}},
    {.Name = "edCd_Unidade", .Parent = "gbVaga", .Bounds = {8, 22, 60, 24}},
    {.Name = "btnBusca_Unidade", .Parent = "gbVaga", .Bounds = {70, 22, 24, 24}},
    {.Name = "edNomeFantasia", .Parent = "gbVaga", .Bounds = {98, 22, 290, 24}},
    {.Name = "lbEspecialidade", .Parent = "gbVaga", .Bounds = {400, 4, 100, 17}},
    {.Name = "edCd_Espec", .Parent = "gbVaga", .Bounds = {400, 22, 60, 24}},
    {.Name = "btnBusca_Especialidade", .Parent = "gbVaga", .Bounds = {462, 22, 24, 24}},
    {.Name = "edEspecialidade", .Parent = "gbVaga", .Bounds = {490, 22, 300, 24}},
    {.Name = "lbMedico", .Parent = "gbVaga", .Bounds = {8, 50, 100, 17}},
    {.Name = "edCd_Medico", .Parent = "gbVaga", .Bounds = {8, 68, 60, 24}},
    {.Name = "btnBusca_Medico", .Parent = "gbVaga", .Bounds = {70, 68, 24, 24}},
    {.Name = "edMedico", .Parent = "gbVaga", .Bounds = {98, 68, 290, 24}},
    {.Name = "lbTipo_Vaga", .Parent = "gbVaga", .Bounds = {400, 50, 100, 17}},
    {.Name = "edCd_Tipo_Vaga", .Parent = "gbVaga", .Bounds = {400, 68, 60, 24}},
    {.Name = "btnBusca_Tipo_Vaga", .Parent = "gbVaga", .Bounds = {462, 68, 24, 24}},
    {.Name = "edTipo_Vaga", .Parent = "gbVaga", .Bounds = {490, 68, 300, 24}},
    {.Name = "lbHora", .Parent = "gbVaga", .Bounds = {8, 96, 100, 17}},
    {.Name = "edHora", .Parent = "gbVaga", .Bounds = {8, 114, 70, 24}},
    {.Name = "cbHora", .Parent = "gbVaga", .Bounds = {8, 114, 160, 24}},
    {.Name = "btnListar", .Parent = "gbVaga", .Bounds = {580, 110, 100, 30}, .ScreenMask = "Aguarde..."},
    {.Name = "btnFechar", .Parent = "gbVaga", .Bounds = {688, 110, 100, 30}, .ModalResult = mrCancel},
    {.Name = "pgcPrincipal", .Align = alClient},
    {.Name = "tsBranco", .Parent = "pgcPrincipal"},
    {.Name = "tsVagas", .Parent = "pgcPrincipal"},
    {.Name = "pnVagas",
     .Parent = "tsVagas",
     .Align = alTop,
     .Height = 26,
     .Caption = "  Vagas Disponíveis",
     .Hint = "[ F2 - ver Histórico do Paciente ]",
     .FontBold = true},
    {.Name = "pnBotoes", .Parent = "tsVagas", .Align = alBottom, .Height = 44},
    {.Name = "cbImpressora", .Parent = "pnBotoes", .Bounds = {8, 4, 220, 18}},
    {.Name = "cbSim", .Parent = "pnBotoes", .Bounds = {8, 22, 240, 18}},
    {.Name = "btnSalvar", .Parent = "pnBotoes", .Bounds = {580, 7, 100, 30}, .ScreenMask = "Aguarde..."},
    {.Name = "btnCancelar", .Parent = "pnBotoes", .Bounds = {688, 7, 100, 30}, .ModalResult = mrCancel},
    {.Name = "dbgVagas", .Parent = "tsVagas", .Align = alClient},
};

// The Field names have to be columns of the free-slot query loaded into cdsLista. The save reads
// its values from that dataset and not from the grid, so hiding or dropping a column here does not
// affect a booking.
constexpr TColumnRow kVagas[] = {
    {.Field = "CD_TIPO_VAGA", .Title = "", .Width = 20, .Visible = false},
    {.Field = "DIA_SEMANA", .Title = "Dia", .Width = 50},
    {.Field = "DATA", .Title = "Data", .Width = 95},
    {.Field = "QTD_VAGAS", .Title = "Total de Vagas", .Width = 100},
    {.Field = "QTD_AGENDADA", .Title = "Agendadas", .Width = 90},
    {.Field = "QTD_DISPONIVEL", .Title = "Disponíveis", .Width = 90},
    {.Field = "HR_INI", .Title = "Hora Início", .Width = 90},
    {.Field = "HR_FIM", .Title = "Hora Fim", .Width = 90},
};

// Callers treat 0 as nothing given.
int InteiroAgendaGuias(const std::string& t) { return StrToIntSeguro(Trim(t)); }

// The first column of a one-row look-up by key, or nullopt when the key is not there.
std::optional<std::string> BuscaAgendaGuias(const std::string& sql, const char* param, const Variant& valor,
                                            const char* coluna) {
  // nullopt and an empty string differ for the callers: the first means that the key does not
  // exist, the second that it exists with a blank name.
  Tdm& d = dm();
  d.cdsGet_Values.Close();
  d.cdsGet_Values.SetCommandText(sql);
  d.cdsGet_Values.Params.ParamByName(param).SetValue(valor);
  d.cdsGet_Values.Open();
  std::optional<std::string> r;
  if (!d.cdsGet_Values.IsEmpty()) r = Trim(d.cdsGet_Values.FieldByName(coluna).AsString());
  d.cdsGet_Values.Close();
  return r;
}

}  // namespace

TfrmAgenda_Guias::TfrmAgenda_Guias(TComponent* owner) : TForm(owner, "frmAgenda_Guias") {
  ApplyLayout(*this, kLayout);
  SetBorderStyle(bsDialog);
  pgcPrincipal.SetShowTabs(false);
  // These boxes show what the look-ups or the opener put in them, so they take no typing and Tab
  // skips them.
  for (TEdit* e : {&edPaciente, &edMed_Solicitante, &edTipo, &edVagaPrioridade, &edNomeFantasia, &edEspecialidade, &edMedico,
                   &edTipo_Vaga}) {
    e->SetReadOnly(true);
    e->SetTabStop(false);
  }
  // The 1 in the mask keeps the colon in the text and "_" marks a blank position. The save counts
  // on both when it checks that five characters were typed with no "_" left.
  edHora.SetEditMask("!99:99;1;_");
  cbHora.SetStyle(csDropDownList);
  cbImpressora.SetChecked(true);
  dsLista.SetDataSet(&cdsLista);
  dsLista.AutoEdit = false;
  dbgVagas.SetDataSource(&dsLista);
  dbgVagas.SetReadOnly(true);
  // dgMultiSelect lets one save book several slots: btnSalvarClick goes through the selected rows.
  dbgVagas.SetOptions(dgTitles | dgRowSelect | dgColumnResize | dgRowLines | dgMultiSelect);
  AddColumns(dbgVagas, kVagas);
  dbgVagas.OnDrawColumnCell = [](TDBGrid&, int, TColumn& c, TCellAttribs& a) {
    if (c.FieldName == "QTD_DISPONIVEL") a.Color = 0x80FF80;
  };
  dbgVagas.OnKeyDown = [this](TComponent&, int& k, TShiftState) {
    if (k == vk::Return) btnSalvarClick();
  };
  edCd_Unidade.OnExit = [this](TComponent&) { edCd_UnidadeExit(); };
  // A listing belongs to the unit it was built for, so changing the code drops it.
  edCd_Unidade.OnChange = [this](TComponent&) { FechaLista(); };
  edCd_Espec.OnExit = [this](TComponent&) { edCd_EspecExit(); };
  edCd_Medico.OnExit = [this](TComponent&) { edCd_MedicoExit(); };
  edCd_Tipo_Vaga.OnExit = [this](TComponent&) { edCd_Tipo_VagaExit(); };
  // Periodos refills this combo from code; the flag keeps that refill from closing the list as if
  // the user had chosen a period.
  cbHora.OnChange = [this](TComponent&) {
    if (!mudandoPeriodo_) FechaLista();
  };
  btnBusca_Unidade.OnClick = [this](TComponent&) {
    PesquisaEdit("Unidade", "CADUNI", "CD_UNIDADE", "NOMEFANTASIA", edCd_Unidade);
    // The exit handler runs by hand after the search, so that a chosen code gets its name just as
    // a typed one does.
    edCd_UnidadeExit();
  };
  btnBusca_Especialidade.OnClick = [this](TComponent&) {
    PesquisaEdit("Especialidade", "ESPECIALIDADES", "CD_ESPEC", "ESPECIFICACAO", edCd_Espec);
    edCd_EspecExit();
  };
  btnBusca_Tipo_Vaga.OnClick = [this](TComponent&) {
    PesquisaEdit("Tipo Vaga", "TIPO_VAGA", "CD_TIPO_VAGA", "DE_TIPO_VAGA", edCd_Tipo_Vaga);
    edCd_Tipo_VagaExit();
  };
  btnBusca_Medico.OnClick = [this](TComponent&) {
    TPedidoTela p{"", "frmPesq_Profissional", 0};
    // The unit and the specialty typed so far are handed to the search along with the request.
    p.Com("UNIDADE", Variant(Trim(edCd_Unidade.Text()))).Com("ESPECIALIDADE", Variant(Trim(edCd_Espec.Text())));
    const TResultadoTela r = AbreTela(std::move(p), "Pesquisa de Profissionais");
    if (r.ModalResult == mrOk && !r.Valor("CD_MEDICO").IsNull()) edCd_Medico.SetText(r.Valor("CD_MEDICO").AsString());
    // The flag tells edCd_MedicoExit that it runs on behalf of the search. The previous value is
    // put back, on an exception too; a flag left at true would stop later unknown codes from
    // opening the search.
    const bool buscando = std::exchange(buscandoMedico_, true);
    try {
      edCd_MedicoExit();
    } catch (...) {
      buscandoMedico_ = buscando;
      throw;
    }
    buscandoMedico_ = buscando;
  };
  btnListar.OnClick = Handler(this, &TfrmAgenda_Guias::btnListarClick);
  btnSalvar.OnClick = Handler(this, &TfrmAgenda_Guias::btnSalvarClick);
  btnCancelar.OnClick = Handler(this, &TfrmAgenda_Guias::btnCancelarClick);
  SetKeyPreview(true);
  OnKeyDown = [this](TComponent&, int& Key, TShiftState) {
    // Function key codes are consecutive, so F1 + 1 is F2, the key named in the hint of pnVagas.
    // Zeroing Key marks it as handled.
    if (Key != vk::F1 + 1) return;
    Key = 0;
    TPedidoTela p{"", "frmMostra_Paciente_Consulta", 0};
    p.Com("NMATRICULA", Variant(Trim(edMatricula.Text())))
        .Com("NOME", Variant(edPaciente.Text()))
        .Com("FUTUROS", Variant(false));
    AbreTela(std::move(p), "Consultas do Paciente");
  };
  OnShow = [this](TForm&) { UniFormShow(); };
  OnClose = [this](TForm&, TCloseAction&) { UniFormClose(); };
}

TfrmAgenda_Guias::~TfrmAgenda_Guias() = default;

void TfrmAgenda_Guias::UniFormShow() {
  Tdm& d = dm();
  d.CarregaPreferencias(UsuarioAtualSessao(), kSecaoAgendaGuias);
  cbSim.SetChecked(d.GetPreferencia("FOCAR_SIM", "FALSE") == "TRUE");
  cbImpressora.SetChecked(d.GetPreferencia("IMPRIME_DIRETO", "FALSE") == "TRUE");
  pgcPrincipal.SetActivePage(&tsBranco);
  // The values are picked up by position below, so the order of these names and the indexes p[0]
  // to p[5] must change together.
  const std::vector<std::string> p =
      ParametrosMunicipio({"FLAG_AGENDA_TIPO_HORA", "FLAG_AGENDA_FA", "FLG_AGENDAR_OUTRA_UNIDADE", "FLG_AGC_DUPLICIDADE",
                           "FLG_AGC_FUTURO", "FLG_AGC_FALTA"});
  TipoHora = p[0];
  FlagAgendaFA = p[1];
  OutraUnidade = p[2];
  Duplicidade = p[3];
  Futuro = p[4];
  Falta = p[5];
  // The day is fixed when the form is shown; both the period list and the slot query start from
  // it.
  Hoje = std::floor(Date());
  edHora.SetVisible(TipoHora == "1");
  cbHora.SetVisible(TipoHora != "1");
  cbHora.SetItems({"Todos"});
  cbHora.SetItemIndex(0);
  TClientDataSet& ua = d.cdsUA;
  // The current unit is only a starting value; when no unit is loaded, the box keeps what it had.
  if (ua.Active() && !ua.IsEmpty()) {
    edCd_Unidade.SetText(Trim(ua.FieldByName("CD_UNIDADE").AsString()));
    edNomeFantasia.SetText(Trim(ua.FieldByName("NOMEFANTASIA").AsString()));
  }
  // Any value other than "N", an empty one included, lets the user pick another unit.
  const bool outra = OutraUnidade != "N";
  edCd_Unidade.SetEnabled(outra);
  btnBusca_Unidade.SetEnabled(outra);
  edGuia.SetEnabled(false);
  // A specialty already filled in sends the user straight to the professional. Otherwise the unit
  // comes first if it can be changed. This has to follow the enabling above, since the choice
  // depends on the same setting.
  if (!Trim(edCd_Espec.Text()).empty()) edCd_Medico.SetFocus();
  else if (outra) edCd_Unidade.SetFocus();
  else edCd_Espec.SetFocus();
}

void TfrmAgenda_Guias::UniFormClose() {
  Tdm& d = dm();
  const int usuario = UsuarioAtualSessao();
  d.SetPreferencia("FOCAR_SIM", cbSim.Checked() ? "TRUE" : "FALSE", kSecaoAgendaGuias, usuario);
  d.SetPreferencia("IMPRIME_DIRETO", cbImpressora.Checked() ? "TRUE" : "FALSE", kSecaoAgendaGuias, usuario);
  d.GravaPreferencias();
  cdsLista.Close();
  d.cdsRetorno.Close();
}

// The blank page covers the grid and its buttons, and btnSalvarClick also returns at once on a
// closed list, so a dropped listing cannot be booked.
void TfrmAgenda_Guias::FechaLista() {
  cdsLista.Close();
  pgcPrincipal.SetActivePage(&tsBranco);
}

// The filters stay locked while the slots are shown because the save reads the specialty from its
// box again: a change in between would check the patient against a specialty other than the listed
// one. The unit also depends on the town's setting, so unlocking the filters does not open it
// where other units are barred.
void TfrmAgenda_Guias::Filtros(bool Habilita) {
  const bool outra = OutraUnidade != "N";
  for (TControl* c : std::initializer_list<TControl*>{&edCd_Espec, &btnBusca_Especialidade, &edCd_Medico, &btnBusca_Medico,
                                                      &edCd_Tipo_Vaga, &btnBusca_Tipo_Vaga, &cbHora, &btnListar, &btnFechar})
    c->SetEnabled(Habilita);
  edCd_Unidade.SetEnabled(Habilita && outra);
  btnBusca_Unidade.SetEnabled(Habilita && outra);
}

void TfrmAgenda_Guias::edCd_UnidadeExit() {
  ValidaCodigoEdit("CADUNI", "CD_UNIDADE", "NOMEFANTASIA", edCd_Unidade, &edNomeFantasia, "Unidade não encontrada");
}

void TfrmAgenda_Guias::edCd_EspecExit() {
  std::string codigo = Trim(edCd_Espec.Text());
  if (codigo.empty()) return;
  int64_t n = 0;
  // Specialty codes are looked up as text, so short numbers are padded to three digits first: "7"
  // becomes "007" and "45" becomes "045". Text with letters, or a number from 1000 up, is looked
  // up as typed.
  if (TryStrToInt64(codigo, n) && n >= 0 && n < 1000) {
    codigo = FormatFloat("000", static_cast<double>(n));
    edCd_Espec.SetText(codigo);
  }
  const auto nome = BuscaAgendaGuias(TEspecialidades.Get_SQL(2), "CD_ESPEC", Variant(codigo), "ESPECIFICACAO");
  if (nome) {
    edEspecialidade.SetText(*nome);
    return;
  }
  edEspecialidade.SetText("Especialidade Inválida!");
  // The search may leave another code in the box. The focus goes back there, so that leaving the
  // box again checks that code.
  PesquisaEdit("Especialidade", "ESPECIALIDADES", "CD_ESPEC", "ESPECIFICACAO", edCd_Espec);
  edCd_Espec.SetFocus();
}

void TfrmAgenda_Guias::edCd_MedicoExit() {
  const std::string codigo = Trim(edCd_Medico.Text());
  if (codigo.empty()) {
    edCd_Medico.SetText({});
    edMedico.SetText({});
    return;
  }
  // The professional is looked up for the given unit and specialty, not by code alone, so an
  // existing code can still come back as not found.
  const TProfissionalAgenda p =
      ProfissionalDaAgenda(InteiroAgendaGuias(edCd_Unidade.Text()), codigo, Trim(edCd_Espec.Text()));
  if (!p.Achou) {
    edMedico.SetText("Médico não Cadastrado !");
    // Run again by the search as it closes, a code still unknown is told without
    // the search opening in turn: cancelled, it would reopen without end.
    if (!buscandoMedico_) btnBusca_Medico.Click();
    edCd_Medico.SetFocus();
    return;
  }
  edMedico.SetText(Trim(p.Nome));
  // The specialty found with the professional replaces the typed one. Its name is then reloaded
  // through edCd_EspecExit, which returns early on an empty code; that is why the name is cleared
  // separately in that case.
  edCd_Espec.SetText(p.Especialidade);
  if (!Trim(edCd_Espec.Text()).empty()) edCd_EspecExit();
  else edEspecialidade.SetText({});
}

void TfrmAgenda_Guias::edCd_Tipo_VagaExit() {
  const std::string codigo = Trim(edCd_Tipo_Vaga.Text());
  if (codigo.empty()) {
    edTipo_Vaga.SetText({});
    return;
  }
  int64_t n = 0;
  // Text that is not an integer within range skips the query and is handled like an unknown code,
  // because the key is bound as a number.
  const auto nome = InteiroNaFaixa(codigo, n) ? BuscaAgendaGuias(TTipo_vaga.Get_SQL(2), "CD_TIPO_VAGA",
                                                                 Variant(static_cast<long long>(n)), "DE_TIPO_VAGA")
                                              : std::nullopt;
  if (!nome) {
    edTipo_Vaga.SetText("Tipo Inválido !");
    PesquisaEdit("Tipo Vaga", "TIPO_VAGA", "CD_TIPO_VAGA", "DE_TIPO_VAGA", edCd_Tipo_Vaga);
    edCd_Tipo_Vaga.SetFocus();
    return;
  }
  edTipo_Vaga.SetText(*nome);
  // The periods depend on all four codes, so they are refilled once the type is known to be valid.
  Periodos();
}

void TfrmAgenda_Guias::Periodos() {
  mudandoPeriodo_ = true;
  std::vector<std::string> itens{"Todos"};
  TFiltroAgenda f;
  f.Unidade = InteiroAgendaGuias(edCd_Unidade.Text());
  f.Medico = Trim(edCd_Medico.Text());
  f.Especialidade = Trim(edCd_Espec.Text());
  f.TipoVaga = InteiroAgendaGuias(edCd_Tipo_Vaga.Text());
  if (f.Unidade && !f.Medico.empty() && !f.Especialidade.empty() && f.TipoVaga) {
    const std::vector<std::string> periodos = LeHorarios(f, Hoje);
    for (const std::string& p : periodos) itens.push_back(p);
    if (periodos.empty()) itens.clear();
    cbHora.SetVisible(!periodos.empty() && TipoHora != "1");
  }
  cbHora.SetItems(itens);
  cbHora.SetItemIndex(itens.empty() ? -1 : 0);
  mudandoPeriodo_ = false;
}

void TfrmAgenda_Guias::btnListarClick() {
  // The first empty box in this order gives the message and takes the focus, so the user is told
  // of one missing code at a time.
  const std::pair<TEdit*, const char*> exigidos[] = {{&edCd_Unidade, "Informe a unidade!"},
                                                     {&edCd_Medico, "Informe o médico!"},
                                                     {&edCd_Espec, "Informe a especialidade!"},
                                                     {&edCd_Tipo_Vaga, "Informe o tipo de vaga!"}};
  for (auto [e, msg] : exigidos)
    if (Trim(e->Text()).empty()) {
      Mensagem(msg, 2);
      e->SetFocus();
      return;
    }
  TFiltroAgenda f;
  f.Unidade = InteiroAgendaGuias(edCd_Unidade.Text());
  f.Medico = Trim(edCd_Medico.Text());
  f.Especialidade = Trim(edCd_Espec.Text());
  f.TipoVaga = InteiroAgendaGuias(edCd_Tipo_Vaga.Text());
  const TConsultaLivres q = MontaVagasLivres(f, Hoje);
  std::vector<std::pair<std::string, Variant>> p;
  // The query builder and OpenSetDataTo hold parameters in different shapes, so they are copied
  // over as name and value pairs.
  for (const TParam& x : q.Params) p.emplace_back(x.Name, x.Value);
  cdsLista.Close();
  dm().cdsGet_Data.OpenSetDataTo(q.SQL, p, cdsLista);
  // With no slot found the filters stay unlocked, and closing the list keeps the save from acting
  // on it.
  if (cdsLista.IsEmpty()) {
    cdsLista.Close();
    Mensagem("Nenhuma vaga encontrada, verifique os filtros!", 2);
    return;
  }
  pgcPrincipal.SetActivePage(&tsVagas);
  Filtros(false);
  dbgVagas.SetFocus();
}

// Unlocks the filters without closing cdsLista; the next listing closes it before loading.
void TfrmAgenda_Guias::btnCancelarClick() {
  pgcPrincipal.SetActivePage(&tsBranco);
  Filtros(true);
}

// Books the selected slots as one operation. Each slot gets its time worked out and the patient
// checked, and becomes a pending row in cdsAgeCon; the user then confirms, and a single save
// stores them all. A refusal at any slot ends the whole booking, including the slots already
// prepared.
void TfrmAgenda_Guias::btnSalvarClick() {
  if (!cdsLista.Active()) return;
  if (cdsLista.IsEmpty()) {
    Mensagem("Não existe vaga disponível!", 2);
    btnCancelar.SetFocus();
    return;
  }
  TdmVel& v = dmVel();
  const int paciente = InteiroAgendaGuias(edMatricula.Text());
  std::string confirma = "Confirma agendamento para o paciente? \r\r" + edPaciente.Text();
  std::vector<int> linhas;
  // Collecting the selection moves the cursor, so the current row is marked and restored: it is
  // the one booked when nothing is selected. Bookmarks that are no longer valid are passed over.
  const TBookmark atual = cdsLista.GetBookmark();
  for (const TBookmark& b : dbgVagas.SelectedRows()) {
    if (!cdsLista.BookmarkValid(b)) continue;
    cdsLista.GotoBookmark(b);
    linhas.push_back(cdsLista.RecNo());
  }
  if (cdsLista.BookmarkValid(atual)) cdsLista.GotoBookmark(atual);
  if (linhas.empty()) linhas.push_back(cdsLista.RecNo());
  TClientDataSet& a = v.cdsAgeCon;
  // This dataset is shared and may hold earlier rows, so it is reopened before use. Each return
  // ahead of the save closes it again, which drops the pending rows.
  a.Close();
  a.SetCommandText(TAgenda.Get_SQL(1));
  a.Open();
  const std::string digitada = edHora.Visible() ? Trim(edHora.Text()) : std::string();
  // Only a complete time counts: "14:30" does, while "14:__" is treated as if no time had been
  // typed.
  const bool comHora = digitada.size() == 5 && digitada.find('_') == std::string::npos;
  int i = 0;
  for (int linha : linhas) {
    cdsLista.SetRecNo(linha);
    const TDateTime ini = cdsLista.FieldByName("HR_INI").AsDateTime();
    const TDateTime fim = cdsLista.FieldByName("HR_FIM").AsDateTime();
    const TDateTime data = cdsLista.FieldByName("DATA").AsDateTime();
    const std::string dia = cdsLista.FieldByName("DIA_SEMANA").AsString() + " " + FormatDateTime("dd/mm/yyyy", data);
    // The settings, the typed time and the slot's limits decide the hour together. Without a
    // result the user is told the slot's limits and nothing is booked.
    const std::optional<TDateTime> hora = HoraAgendamentoGuia(TipoHora, comHora ? digitada : std::string(), ini, fim);
    if (!hora) {
      a.Close();
      Mensagem("Hora inválida para a vaga selecionada!\r\rDeve ser entre " + FormatDateTime("hh:nn:ss", ini) + " e " +
                   FormatDateTime("hh:nn:ss", fim),
               2);
      edHora.SetFocus();
      return;
    }
    if (comHora) confirma += "\r\rPara: " + dia + " às " + digitada;
    else
      confirma = "Confirma Agendamento para o Paciente? \r\r" + edPaciente.Text() + "\r\rPara: " + dia + " às " +
                 FormatDateTime("hh:nn:ss", ini);
    // The town's three settings on duplicate, future and missed appointments go into this check,
    // which runs for each slot with that slot's own unit and date.
    if (!v.Verifica_Agenda_Paciente(cdsLista.FieldByName("CD_UNIDADE").AsInteger(), paciente, Trim(edCd_Espec.Text()), data,
                                    Duplicidade, Futuro, Falta)) {
      a.Close();
      return;
    }
    a.Append();
    auto poe = [&](const char* campo, const Variant& valor) {
      // A column that the opened query does not have is skipped without an error.
      if (TField* f = a.FindField(campo)) f->SetValue(valor);
    };
    // Pending rows are numbered 0, -1, -2 and so on, which keeps them apart from one another until
    // they are saved.
    poe("CD_AGENDA", Variant(-i));
    poe("CD_UNIDADE", Variant(cdsLista.FieldByName("CD_UNIDADE").AsInteger()));
    poe("DATARETORNO", Variant::FromDate(data));
    poe("HORA", Variant::FromTime(*hora));
    poe("CD_MEDICO", cdsLista.FieldByName("CD_MEDICO").Value());
    poe("MEDICO", cdsLista.FieldByName("NOME").Value());
    poe("CD_ESPEC", cdsLista.FieldByName("CD_ESPEC").Value());
    poe("CD_TIPO_VAGA", cdsLista.FieldByName("CD_TIPO_VAGA").Value());
    poe("NMATRICULA", Variant(paciente));
    poe("PACIENTE", Variant(edPaciente.Text()));
    // Without a guide number the column is left unset instead of being stored as 0.
    if (const int g = InteiroAgendaGuias(edGuia.Text())) poe("ID_GUIA_ENCA", Variant(g));
    if (!Trim(edCD_MED_SOLICITANTE.Text()).empty()) poe("CD_MEDICO_SOLICITANTE", Variant(Trim(edCD_MED_SOLICITANTE.Text())));
    a.Post();
    ++i;
  }
  // Asked once, after every slot has passed its checks. Any answer but yes discards the pending
  // rows and closes the form as cancelled.
  if (MensagemConfirmacao(confirma, mtConfirmation, mbYesNo) != mrYes) {
    a.Close();
    SetModalResult(mrCancel);
    return;
  }
  // The sheet goes in the appointment's own save: both or neither.
  Variant nascimento = Variant::Null();
  // The birth date is fetched only when the save is also to create an encounter sheet. It stays
  // null when the patient's record is not found.
  if (FlagAgendaFA == "S") {
    Tdm& d = dm();
    d.cdsGet_Values.Close();
    d.cdsGet_Values.SetCommandText("SELECT DATANASCIMENTO FROM CADSOCIAL WHERE NMATRICULA = :NMATRICULA");
    d.cdsGet_Values.Params.ParamByName("NMATRICULA").SetAsInteger(paciente);
    d.cdsGet_Values.Open();
    if (!d.cdsGet_Values.IsEmpty()) nascimento = d.cdsGet_Values.Field(0).Value();
    d.cdsGet_Values.Close();
  }
  if (GravaConsultas(FlagAgendaFA == "S", nascimento) != TdmVel::TGravacaoAgenda::Gravada) {
    // Told by the save; nothing stored, no sheet, no notice.
    SetModalResult(mrCancel);
    return;
  }
  const int64_t agenda = v.ChaveAgendaGravada(0);
  a.Close();
  // The booking is already stored at this point: declining only skips the printed notice, and the
  // form still ends with mrOk. The cbImpressora box decides the value of Direto for the notice.
  if (MensagemConfirmacao("Deseja imprimir aviso do agendamento para o paciente ?", mtConfirmation, mbYesNo) == mrYes) {
    TdmiComprovante& c = dmiComprovante();
    c.CD_AGENDA = std::to_string(agenda);
    c.Direto = cbImpressora.Checked();
    c.ImprimirConsulta();
  }
  Mensagem("Agendamento realizado com sucesso!", 2);
  SetModalResult(mrOk);
}

}  // namespace vel
