/*
 * Runs the screen that lists one day's service appointments and lets the user add, change, delete,
 * print and bill them. The filter edits feed a query built in AtualizaLista whose rows land in
 * cdsLista; moving through those rows loads the full record into cdsAgeExa of TdmVel, the dataset
 * that the record tab edits. An insert or change passes through Verifica before it is posted and
 * written, and the list is then read again. Cursor moves reload cdsAgeExa, so code that holds an
 * edit open depends on the guard in LinhaMudou. The scratch dataset cdsGet_Values of Tdm is shared
 * by several checks, so each result is read out before the next query.
 */
#include "scheduling/f_exames_agendados.h"

#include <cmath>

#include "data/u_estados_tela.h"
#include "data/u_faixa_texto.h"
#include "data/u_funcoes_data.h"
#include "data/u_grava_dados.h"
#include "data/u_mensagens.h"
#include "data/u_rotinas_dataset.h"
#include "data/utf8.h"
#include "frame/f_pesq_profissional.h"
#include "frame/f_pesquisa_simples.h"
#include "frame/u_dm.h"
#include "frame/u_dm_velantrio.h"
#include "frame/u_mm.h"
#include "frame/u_registro_telas.h"
#include "frame/u_sessao_atual.h"
#include "model/u_classe_agendaserv.h"
#include "model/u_classe_agendaserv_vagas.h"
#include "model/u_classe_ausencia_prof.h"
#include "model/u_classe_cadsocial.h"
#include "model/u_classe_feriado.h"
#include "model/u_classe_procedsadt.h"
#include "model/u_classe_sadt.h"
#include "platform/text/format.h"
#include "platform/ui/layout.h"
#include "platform/ui/palette.h"
#include "platform/ui/session.h"
#include "scheduling/u_agenda_consultas.h"
#include "scheduling/u_dm_comprovante_agendamento.h"

namespace vel {

TfrmExames_Agendados& frmExames_Agendados() { return SessionInstance<TfrmExames_Agendados>(); }

namespace {

// Section name under which both check boxes are read on show and written on close; the two sides
// must use the same text, or saved choices are not found again.
constexpr const char* kSecaoExamesAgendados = "AGENDA_EXAME";

// dbeHORA and dblHORA occupy the same spot on purpose: CarregaVagas and btnAlterarClick show one
// and hide the other. The hidden edCd_ edits hold the codes that the queries read, while the
// visible edits beside them are not used for filtering.
constexpr TLayoutRow kLayout[] = {
    {.Name = "frmExames_Agendados", .Bounds = {0, 0, 1100, 640}, .Caption = ".: Agendamento de Serviços"},
    {.Name = "pnBotoes", .Align = alTop, .Height = 42},
    {.Name = "btnIncluir", .Parent = "pnBotoes", .Bounds = {5, 6, 80, 30}},
    {.Name = "btnAlterar", .Parent = "pnBotoes", .Bounds = {88, 6, 80, 30}},
    {.Name = "btnExcluir", .Parent = "pnBotoes", .Bounds = {171, 6, 80, 30}},
    {.Name = "btnImprimir", .Parent = "pnBotoes", .Bounds = {254, 6, 80, 30}},
    {.Name = "btnLayout", .Parent = "pnBotoes", .Bounds = {337, 6, 80, 30}},
    {.Name = "btnFaturar", .Parent = "pnBotoes", .Bounds = {420, 6, 80, 30}, .ScreenMask = "Faturando..."},
    {.Name = "btnParametros", .Parent = "pnBotoes", .Bounds = {503, 6, 95, 30}},
    {.Name = "btnSalvar", .Parent = "pnBotoes", .Bounds = {601, 6, 80, 30}, .ScreenMask = "Gravando..."},
    {.Name = "btnCancelar", .Parent = "pnBotoes", .Bounds = {684, 6, 80, 30}},
    {.Name = "btnSair", .Parent = "pnBotoes", .Bounds = {1005, 6, 80, 30}, .Tag = 88},
    {.Name = "pnNavegacao", .Align = alBottom, .Height = 34, .Visible = false},
    {.Name = "btnPrimeiro", .Parent = "pnNavegacao", .Bounds = {5, 4, 40, 26}},
    {.Name = "btnAnterior", .Parent = "pnNavegacao", .Bounds = {48, 4, 40, 26}},
    {.Name = "btnProximo", .Parent = "pnNavegacao", .Bounds = {91, 4, 40, 26}},
    {.Name = "btnUltimo", .Parent = "pnNavegacao", .Bounds = {134, 4, 40, 26}},
    {.Name = "lblRegistro", .Parent = "pnNavegacao", .Bounds = {185, 9, 100, 17}},
    {.Name = "pgcPrincipal", .Align = alClient},
    {.Name = "pnFiltro", .Parent = "tsVisualizar", .Align = alTop, .Height = 66},
    {.Name = "lblData", .Parent = "pnFiltro", .Bounds = {8, 10, 40, 17}},
    {.Name = "edData", .Parent = "pnFiltro", .Bounds = {50, 6, 95, 24}, .Tag = 1},
    {.Name = "lblHora", .Parent = "pnFiltro", .Bounds = {160, 10, 55, 17}},
    {.Name = "cbHora", .Parent = "pnFiltro", .Bounds = {217, 6, 130, 24}, .Tag = 3},
    {.Name = "edCd_Unidade", .Parent = "pnFiltro", .Bounds = {0, 0, 10, 10}, .Visible = false},
    {.Name = "edNomeFantasia", .Parent = "pnFiltro", .Bounds = {360, 6, 300, 24}, .Tag = 1},
    {.Name = "edCd_Medico", .Parent = "pnFiltro", .Bounds = {0, 0, 10, 10}, .Visible = false},
    {.Name = "edMedico", .Parent = "pnFiltro", .Bounds = {8, 36, 340, 24}, .Tag = 1},
    {.Name = "edCd_servico", .Parent = "pnFiltro", .Bounds = {0, 0, 10, 10}, .Visible = false},
    {.Name = "edServico", .Parent = "pnFiltro", .Bounds = {360, 36, 300, 24}, .Tag = 1},
    {.Name = "dbgLista", .Parent = "tsVisualizar", .Align = alClient},
    {.Name = "pnCadastro", .Parent = "tsCadastro", .Align = alClient},
    {.Name = "lblDATAEXAME", .Parent = "pnCadastro", .Bounds = {16, 14, 160, 17}},
    {.Name = "dbeDATAEXAME", .Parent = "pnCadastro", .Bounds = {180, 10, 120, 24}},
    {.Name = "dbeHORA", .Parent = "pnCadastro", .Bounds = {305, 10, 70, 24}},
    {.Name = "dblHORA", .Parent = "pnCadastro", .Bounds = {305, 10, 90, 24}, .Visible = false},
    {.Name = "dbxFLG_REALIZOU", .Parent = "pnCadastro", .Bounds = {420, 12, 330, 22}},
    {.Name = "lblPaciente", .Parent = "pnCadastro", .Bounds = {16, 46, 160, 17}},
    {.Name = "dbeNMATRICULA", .Parent = "pnCadastro", .Bounds = {180, 42, 80, 24}},
    {.Name = "btnBusca_Paciente", .Parent = "pnCadastro", .Bounds = {262, 42, 26, 24}},
    {.Name = "dbePACIENTE", .Parent = "pnCadastro", .Bounds = {290, 42, 420, 24}, .Tag = 1},
    {.Name = "dbeCELULAR", .Parent = "pnCadastro", .Bounds = {715, 42, 130, 24}, .Tag = 1},
    {.Name = "lblMedico", .Parent = "pnCadastro", .Bounds = {16, 76, 160, 17}},
    {.Name = "dbeCD_MEDICO", .Parent = "pnCadastro", .Bounds = {180, 72, 80, 24}},
    {.Name = "btnBusca_Medico", .Parent = "pnCadastro", .Bounds = {262, 72, 26, 24}},
    {.Name = "dbeMEDICO", .Parent = "pnCadastro", .Bounds = {290, 72, 420, 24}, .Tag = 1},
    {.Name = "lblServico", .Parent = "pnCadastro", .Bounds = {16, 106, 160, 17}},
    {.Name = "dbeCD_SERVICO", .Parent = "pnCadastro", .Bounds = {180, 102, 80, 24}},
    {.Name = "btnBusca_Servico", .Parent = "pnCadastro", .Bounds = {262, 102, 26, 24}},
    {.Name = "dbeDE_SERVICO", .Parent = "pnCadastro", .Bounds = {290, 102, 420, 24}, .Tag = 1},
    {.Name = "lblGuia", .Parent = "pnCadastro", .Bounds = {16, 136, 160, 17}},
    {.Name = "dbeID_GUIA_ENCA", .Parent = "pnCadastro", .Bounds = {180, 132, 80, 24}, .Tag = 1},
    {.Name = "lblOBSER", .Parent = "pnCadastro", .Bounds = {16, 166, 200, 17}},
    {.Name = "dbeOBSER", .Parent = "pnCadastro", .Bounds = {220, 162, 490, 24}},
    {.Name = "cbHistorico", .Parent = "tsParametros", .Bounds = {24, 20, 320, 22}},
    {.Name = "cbAtualizar_Cadastro", .Parent = "tsParametros", .Bounds = {24, 46, 220, 22}},
    {.Name = "lblDias", .Parent = "tsParametros", .Bounds = {250, 49, 130, 17}},
    {.Name = "edDias", .Parent = "tsParametros", .Bounds = {380, 45, 50, 24}},
    {.Name = "lblDias2", .Parent = "tsParametros", .Bounds = {436, 49, 40, 17}},
    {.Name = "btnSalvar_Parametros", .Parent = "tsParametros", .Bounds = {24, 90, 140, 30}, .Tag = 88},
};

// Each Field must be a column of the select in AtualizaLista. Unit, service and professional
// columns are hidden at run time when the filter already fixes their value.
constexpr TColumnRow kColunas[] = {
    {.Field = "FLG_REALIZOU", .Title = " Ok", .Width = 40},
    {.Field = "FLG_FATUROU", .Title = "Fat.", .Width = 40},
    {.Field = "HORA", .Title = "Hora", .Width = 80},
    {.Field = "NMATRICULA", .Title = "Matrícula", .Width = 75, .Alignment = taRightJustify},
    {.Field = "PACIENTE", .Title = "Paciente", .Width = 260},
    {.Field = "SEXO", .Title = "Sexo", .Width = 40},
    {.Field = "DATANASCIMENTO", .Title = "Nascimento", .Width = 90},
    {.Field = "CELULAR", .Title = "Celular", .Width = 110},
    {.Field = "NOMEFANTASIA", .Title = "Unidade", .Width = 180},
    {.Field = "CD_SERVICO", .Title = "Serviço", .Width = 60},
    {.Field = "DE_SERVICO", .Title = "Descrição", .Width = 200},
    {.Field = "MEDICO", .Title = "Profissional", .Width = 200},
    {.Field = "USUARIO_INCLUIU", .Title = "Incluído por", .Width = 110},
    {.Field = "USUARIO_ALTEROU", .Title = "Alterado por", .Width = 110},
    {.Field = "OBSER", .Title = "Descrição Detalhada do Exame", .Width = 0},
};

// Describes where an appointment sits as five texts in a fixed order: unit, professional, service,
// date, time. Verifica compares two of these and also reads them by index, so the order must not
// change. Null dates and times become empty text. Zero-padded times compare correctly as text, for
// example "08:30:00" sorts before "10:00:00".
std::vector<std::string> LugarDeExamesAgendados(TDataSet& a) {
  return {TextoCampo(a, "CD_UNIDADE"), TextoCampo(a, "CD_MEDICO"), TextoCampo(a, "CD_SERVICO"),
          a.FieldByName("DATAEXAME").IsNull() ? std::string()
                                              : FormatDateTime("yyyy-mm-dd", a.FieldByName("DATAEXAME").AsDateTime()),
          a.FieldByName("HORA").IsNull() ? std::string() : FormatDateTime("hh:nn:ss", a.FieldByName("HORA").AsDateTime())};
}

// "HH:MM-HH:MM" of cbHora as its two times; false for "Todos".
bool Faixa(const std::string& t, TDateTime& ini, TDateTime& fim) {
  // "08:00-09:30" has 11 characters with the dash at index 5, so the start is taken from index 0
  // and the end from index 6.
  if (t.size() != 11 || t[5] != '-') return false;
  auto h = [](const std::string& s, TDateTime& out) {
    int64_t hh = 0, mm = 0;
    // Reads the digits around the colon: "08:30" gives 8 from index 0 and 30 from index 3. Text
    // that is not numeric is refused before EncodeTime sees it.
    if (!TryStrToInt64(s.substr(0, 2), hh) || !TryStrToInt64(s.substr(3, 2), mm)) return false;
    out = EncodeTime(static_cast<int>(hh), static_cast<int>(mm), 0);
    return true;
  };
  // The second half is parsed only if the first succeeds, so ini may already be set when false is
  // returned; callers may use the two times only on true.
  return h(t.substr(0, 5), ini) && h(t.substr(6, 5), fim);
}

}  // namespace

// Places the controls, binds the list grid to cdsLista and the record controls to the shared
// cdsAgeExa, then attaches the handlers. No query runs here; the first load waits for UniFormShow.
TfrmExames_Agendados::TfrmExames_Agendados(TComponent* owner) : TForm(owner, "frmExames_Agendados") {
  ApplyLayout(*this, kLayout);
  for (TTabSheet* t : {&tsCadastro, &tsVisualizar, &tsParametros}) t->SetPageControl(&pgcPrincipal);
  cbHora.SetStyle(csDropDownList);
  dblHORA.SetStyle(csDropDownList);
  dsLista.SetDataSet(&cdsLista);
  dsLista.AutoEdit = false;
  dbgLista.SetDataSource(&dsLista);
  dbgLista.SetReadOnly(true);
  dbgLista.SetPaging(true);
  dbgLista.SetPagingPageSize(8);
  AddColumns(dbgLista, kColunas);
  HabilitaOrdenacaoGrid(dbgLista);
  // A title sorts by its column, ascending then descending; the indexes are made on the first click.
  dbgLista.OnTitleClick = [this](TColumn& c) {
    if (!TemRegistros(cdsLista)) return;
    CriaIndicesOrdenacao(cdsLista);
    // If the list is already on HORA_index_asc, a click on the Hora title asks for descending;
    // with any other index current, the click asks for ascending.
    const bool asc = cdsLista.IndexName() != c.FieldName + "_index_asc";
    OrdenaColuna(cdsLista, c.FieldName, asc);
  };
  // The record tab needs no load of its own here, because the scroll to the clicked row has
  // already brought its record in through LinhaMudou.
  dbgLista.OnDblClick = [this](TComponent&) {
    if (TemRegistros(cdsLista)) pgcPrincipal.SetActivePage(&tsCadastro);
  };
  // Keeps the record in step with the list cursor. AtualizaLista takes this handler off while it
  // reopens the list and puts the same one back.
  cdsLista.AfterScroll = [this](TDataSet&) { LinhaMudou(); };
  TdmVel& v = dmVel();
  dsAgeExa.SetDataSet(&v.cdsAgeExa);
  // With AutoEdit off, typing in a bound control does not start an edit; that is left to
  // btnIncluirClick and btnAlterarClick, which also prepare what Verifica needs.
  dsAgeExa.AutoEdit = false;
  for (std::pair<TDBEdit*, const char*> c : {std::pair<TDBEdit*, const char*>{&dbeHORA, "HORA"},
                                             {&dbeNMATRICULA, "NMATRICULA"},
                                             {&dbePACIENTE, "PACIENTE"},
                                             {&dbeCELULAR, "CELULAR"},
                                             {&dbeCD_MEDICO, "CD_MEDICO"},
                                             {&dbeMEDICO, "MEDICO"},
                                             {&dbeCD_SERVICO, "CD_SERVICO"},
                                             {&dbeDE_SERVICO, "DE_SERVICO"},
                                             {&dbeID_GUIA_ENCA, "ID_GUIA_ENCA"},
                                             {&dbeOBSER, "OBSER"}}) {
    c.first->SetDataSource(&dsAgeExa);
    c.first->SetDataField(c.second);
  }
  // In this mask format the 1 keeps the colon in the stored text, as in 08:30, and the underscore
  // marks places not typed yet.
  dbeHORA.SetEditMask("99:99;1;_");
  dbeDATAEXAME.SetDataSource(&dsAgeExa);
  dbeDATAEXAME.SetDataField("DATAEXAME");
  dbxFLG_REALIZOU.SetDataSource(&dsAgeExa);
  dbxFLG_REALIZOU.SetDataField("FLG_REALIZOU");
  // The same "S" is written by btnFaturarClick when it marks an appointment as attended, so the
  // two must stay equal.
  dbxFLG_REALIZOU.ValueChecked = "S";
  dbxFLG_REALIZOU.ValueUnchecked = "N";

  OnShow = Handler(this, &TfrmExames_Agendados::UniFormShow);
  OnClose = [this](TForm&, TCloseAction&) { UniFormClose(); };
  btnSair.OnClick = [this](TComponent&) { Close(); };
  btnIncluir.OnClick = [this](TComponent&) { btnIncluirClick(); };
  btnAlterar.OnClick = [this](TComponent&) { btnAlterarClick(); };
  btnSalvar.OnClick = [this](TComponent&) { btnSalvarClick(); };
  btnCancelar.OnClick = [this](TComponent&) { btnCancelarClick(); };
  btnExcluir.OnClick = [this](TComponent&) { btnExcluirClick(); };
  btnFaturar.OnClick = [this](TComponent&) { btnFaturarClick(); };
  btnImprimir.OnClick = [this](TComponent&) {
    if (!TemRegistros(cdsLista)) {
      Mensagem("Nenhum registro foi selecionado!", 2);
      return;
    }
    if (MensagemConfirmacao("Deseja imprimir aviso do agendamento para o paciente?", TMsgDlgType::mtConfirmation, mbYesNo) !=
        mrYes)
      return;
    // Prints the row under the list cursor, whose key comes from cdsLista and not from the record
    // tab.
    TdmComprovante_Procedimento& r = dmComprovante_Procedimento();
    r.CD_AGENDA = cdsLista.FieldByName("CD_AGENDA").AsString();
    r.Direto = false;
    r.ImprimirProcedimento();
  };
  btnLayout.OnClick = [this](TComponent&) { dmComprovante_Procedimento().AbreLayout(*this); };
  // The parameters tab stays hidden until asked for. Save and cancel are turned off after
  // ModoEdicao so that this setting has the last word: btnSalvar acts on the appointment record,
  // not on the parameters.
  btnParametros.OnClick = [this](TComponent&) {
    tsParametros.SetTabVisible(true);
    pgcPrincipal.SetActivePage(&tsParametros);
    ModoEdicao(*this);
    btnSalvar.SetEnabled(false);
    btnCancelar.SetEnabled(false);
  };
  // Leaves the tab without writing anything; the check boxes are stored later by UniFormClose.
  btnSalvar_Parametros.OnClick = [this](TComponent&) {
    tsParametros.SetTabVisible(false);
    pgcPrincipal.SetActivePage(&tsVisualizar);
    ModoConsulta(*this);
  };
  btnPrimeiro.OnClick = [this](TComponent&) {
    if (TemRegistros(cdsLista)) cdsLista.First();
  };
  btnAnterior.OnClick = [this](TComponent&) {
    if (TemRegistros(cdsLista)) cdsLista.Prior();
  };
  btnProximo.OnClick = [this](TComponent&) {
    if (TemRegistros(cdsLista)) cdsLista.Next();
  };
  btnUltimo.OnClick = [this](TComponent&) {
    if (TemRegistros(cdsLista)) cdsLista.Last();
  };
  // CarregaHorarios refills the box with CarregandoHoras set, so its own changes do not start a
  // list query here.
  cbHora.OnChange = [this](TComponent&) {
    if (!CarregandoHoras) AtualizaLista();
  };
  dblHORA.OnChange = [this](TComponent&) {
    TClientDataSet& a = dmVel().cdsAgeExa;
    const int i = dblHORA.ItemIndex();
    // A pick counts only while a record is being edited, the free blocks are loaded and an item is
    // really selected.
    if (!EmEdicao(a) || !cdsVagas.Active() || i < 0) return;
    // Items were added in the record order of cdsVagas, and record numbers start at 1, so item 0
    // is record 1 and item 2 is record 3.
    cdsVagas.SetRecNo(i + 1);
    // Only the time of day goes into the field; any day part in HR_INI is dropped.
    a.FieldByName("HORA").SetValue(Variant::FromTime(TimeOf(cdsVagas.FieldByName("HR_INI").AsDateTime())));
  };
  // On leaving the patient number, copies the patient's contact data into the appointment being
  // edited and, if the preference is on, opens the patient's history. Outside an edit or with no
  // number it does nothing.
  dbeNMATRICULA.OnExit = [this](TComponent&) {
    TClientDataSet& a = dmVel().cdsAgeExa;
    if (!EmEdicao(a) || a.FieldByName("NMATRICULA").IsNull()) return;
    Tdm& d = dm();
    d.cdsPaciente.Close();
    d.cdsGet_Data.OpenSetDataTo(
        TCadsocial.Get_SQL(2),
        std::vector<std::pair<std::string, Variant>>{{"NMATRICULA", a.FieldByName("NMATRICULA").Value()}}, d.cdsPaciente);
    // An unknown number leaves the appointment's fields as they were and opens no history.
    if (d.cdsPaciente.IsEmpty()) return;
    // FindField gives null for a column the appointment dataset lacks, so such a column is skipped
    // instead of raising an error. The patient dataset, read with FieldByName, must have all four.
    for (const char* c : {"ENDERECO", "NUMERO", "CELULAR", "FLG_FLUTUANTE"})
      if (TField* f = a.FindField(c)) f->SetValue(d.cdsPaciente.FieldByName(c).Value());
    if (cbHistorico.Checked()) {
      TPedidoTela p{"", "frmMostra_Paciente_Exame", 0};
      AbreTela(p.Com("NMATRICULA", a.FieldByName("NMATRICULA").Value()).Com("NOME", Variant(TextoCampo(a, "PACIENTE"))),
               "Procura Paciente na Agenda de Exames");
    }
  };
  btnBusca_Paciente.OnClick = [this](TComponent&) {
    TClientDataSet& a = dmVel().cdsAgeExa;
    if (!EmEdicao(a)) return;
    TResultadoTela r = AbreTela({"", "frmPesq_Paciente", 0}, "Pesquisa de Pacientes");
    if (r.ModalResult == mrOk && !r.Valor("NMATRICULA").IsNull()) {
      a.FieldByName("NMATRICULA").SetValue(r.Valor("NMATRICULA"));
      // Setting the field from code is not the same as the user leaving the edit, so the exit
      // handler is called by hand to copy the patient's data too.
      dbeNMATRICULA.OnExit(dbeNMATRICULA);
    }
  };
  btnBusca_Medico.OnClick = [this](TComponent&) {
    TClientDataSet& a = dmVel().cdsAgeExa;
    if (!EmEdicao(a)) return;
    TfrmPesq_Profissional& p = frmPesq_Profissional();
    p.Unidade = "A";
    // The choice is taken only after a confirmed search that still has a row to read; otherwise
    // the professional stays unchanged.
    if (p.ShowModal() == mrOk && p.cdsPesquisa.Active() && !p.cdsPesquisa.IsEmpty())
      a.FieldByName("CD_MEDICO").SetValue(p.cdsPesquisa.FieldByName("CD_MEDICO").Value());
  };
  btnBusca_Servico.OnClick = [this](TComponent&) {
    TClientDataSet& a = dmVel().cdsAgeExa;
    if (!EmEdicao(a)) return;
    PesquisaCampoNovo("Tipos de Serviços", "CADSERVICO", "CD_SERVICO", "DE_SERVICO", a.FieldByName("CD_SERVICO"),
                      "frmServicos");
  };
}

// Restores the two preferences, with unchecked as the default, then fills the time blocks before
// the list, because AtualizaLista reads the block selected in cbHora.
void TfrmExames_Agendados::UniFormShow() {
  Tdm& d = dm();
  d.CarregaPreferencias(UsuarioAtualSessao(), kSecaoExamesAgendados);
  // The stored text is compared in upper case, so "true" and "TRUE" both tick the box and other
  // text leaves it clear.
  cbHistorico.SetChecked(UpperCase(d.GetPreferencia("MOSTRAR_HISTORICO", "FALSE")) == "TRUE");
  cbAtualizar_Cadastro.SetChecked(UpperCase(d.GetPreferencia("ATUALIZA_PACIENTE", "FALSE")) == "TRUE");
  d.FechaPreferencias();
  CarregaHorarios();
  tsParametros.SetTabVisible(false);
  pgcPrincipal.SetActivePage(&tsVisualizar);
  ModoConsulta(*this);
  const bool profissional = !Trim(uMM().Us_Usuario_medico).empty();
  dbeCD_MEDICO.Tag = profissional ? 1 : 0;
  btnBusca_Medico.Tag = profissional ? 66 : 0;
  AtualizaLista();
}

// Stores the check boxes and releases the datasets. The preferences section is loaded again first,
// since UniFormShow closed it after reading.
void TfrmExames_Agendados::UniFormClose() {
  Tdm& d = dm();
  d.CarregaPreferencias(UsuarioAtualSessao(), kSecaoExamesAgendados);
  d.SetPreferencia("MOSTRAR_HISTORICO", cbHistorico.Checked() ? "TRUE" : "FALSE", kSecaoExamesAgendados,
                   UsuarioAtualSessao());
  d.SetPreferencia("ATUALIZA_PACIENTE", cbAtualizar_Cadastro.Checked() ? "TRUE" : "FALSE", kSecaoExamesAgendados,
                   UsuarioAtualSessao());
  d.GravaPreferencias();
  TClientDataSet& a = dmVel().cdsAgeExa;
  // An insert or change still open when the screen closes is dropped, not saved.
  if (EmEdicao(a)) a.Cancel();
  a.Close();
  cdsLista.Close();
}

void TfrmExames_Agendados::CarregaHorarios() {
  CarregandoHoras = true;
  std::vector<std::string> itens{"Todos"};
  TDateTime dia = 0;
  // Zero stands for "not filled in" in both numbers, which is how the condition below tests them.
  const int unidade = InteiroPositivo(edCd_Unidade.Text()), servico = InteiroPositivo(edCd_servico.Text());
  const std::string medico = Trim(edCd_Medico.Text());
  bool vazio = false;
  if (unidade && servico && !medico.empty() && TryStrToDate(Trim(edData.Text()), dia)) {
    Tdm& d = dm();
    d.cdsGet_Values.Close();
    d.cdsGet_Values.SetCommandText(TAgendaServ_vagas.Get_SQL(4));
    d.cdsGet_Values.Params.ParamByName("CD_UNIDADE").SetAsInteger(unidade);
    d.cdsGet_Values.Params.ParamByName("CD_MEDICO").SetAsString(medico);
    d.cdsGet_Values.Params.ParamByName("CD_SERVICO").SetAsInteger(servico);
    // The day is passed without a time of day, so the comparison with the stored date is made on
    // whole days.
    d.cdsGet_Values.Params.ParamByName("DATA").SetAsDate(std::floor(dia));
    d.cdsGet_Values.Open();
    // Builds texts such as "08:00-09:30", the exact 11-character form that Faixa takes apart
    // again; a change of format here must be made there as well. In these formats nn means
    // minutes.
    for (d.cdsGet_Values.First(); !d.cdsGet_Values.Eof(); d.cdsGet_Values.Next())
      itens.push_back(FormatDateTime("hh:nn", d.cdsGet_Values.FieldByName("HR_INI").AsDateTime()) + "-" +
                      FormatDateTime("hh:nn", d.cdsGet_Values.FieldByName("HR_FIM").AsDateTime()));
    // Must be read before Close, as a closed dataset no longer tells whether the query found rows.
    vazio = d.cdsGet_Values.IsEmpty();
    d.cdsGet_Values.Close();
    if (vazio) itens.clear();
  }
  cbHora.SetItems(itens);
  cbHora.SetItemIndex(itens.empty() ? -1 : 0);
  cbHora.Tag = vazio ? 0 : 3;
  cbHora.SetEnabled(!vazio);
  CarregandoHoras = false;
}

// Rebuilds the list for the filter date, adding a condition and its parameter only for filters
// that are filled in, so the two always match. An invalid date returns at once and leaves the
// current list in place.
void TfrmExames_Agendados::AtualizaLista() {
  TDateTime dia = 0;
  if (!TryStrToDate(Trim(edData.Text()), dia)) return;
  // Taken before the list is closed, so the cursor can be put back after the reload.
  const int posicao = GuardaPosicao(cdsLista);
  // The left joins keep an appointment in the list even when its patient, service, sheet or user
  // has no row. FLG_FATUROU is not stored: it is "S" when an exam request in SADT points to the
  // appointment. CD_PROCED and CD_MOTIVO_FALTA are not grid columns but are needed by
  // btnFaturarClick.
  std::string sql =
      "SELECT A.CD_AGENDA, A.DATAEXAME, A.HORA, A.NMATRICULA, A.CD_UNIDADE, A.CD_MEDICO, A.CD_SERVICO, A.OBSER, "
      "A.FLG_REALIZOU, C.NOME AS PACIENTE, C.SEXO, C.DATANASCIMENTO, C.CELULAR, U.NOMEFANTASIA, M.NOME AS MEDICO, "
      "UI.NOME AS USUARIO_INCLUIU, UA.NOME AS USUARIO_ALTEROU, S.DE_SERVICO, S.CD_PROCED, MUN.MUNICIPIO, "
      "CAST(CASE WHEN EXISTS(SELECT 1 FROM SADT X WHERE X.CD_AGENDASERV = A.CD_AGENDA) THEN 'S' ELSE 'N' END AS "
      "CHAR(1)) AS FLG_FATUROU, F.CD_MOTIVO_FALTA FROM AGENDASERV A "
      "LEFT JOIN FICHAATENDIMENTO F ON F.CD_UNIDADE = A.CD_UNIDADE AND F.NFICHA = A.NFICHA "
      "LEFT JOIN CADUNI U ON U.CD_UNIDADE = A.CD_UNIDADE LEFT JOIN CADSOCIAL C ON C.NMATRICULA = A.NMATRICULA "
      "LEFT JOIN CADMUN MUN ON MUN.CD_MUNICIPIO = C.CD_MUNICIPIO LEFT JOIN CADMEDICO M ON M.CD_MEDICO = A.CD_MEDICO "
      "LEFT JOIN CADSERVICO S ON S.CD_SERVICO = A.CD_SERVICO LEFT JOIN USUARIOS UI ON UI.CODIGO = A.CD_USUARIO_INC "
      "LEFT JOIN USUARIOS UA ON UA.CODIGO = A.CD_USUARIO_ALT WHERE (A.DATAEXAME = :DATAEXAME) ";
  std::vector<std::pair<std::string, Variant>> p{{"DATAEXAME", Variant::FromDate(std::floor(dia))}};
  if (const int u = InteiroPositivo(edCd_Unidade.Text())) {
    sql += "AND (A.CD_UNIDADE = :CD_UNIDADE) ";
    p.emplace_back("CD_UNIDADE", Variant(u));
  }
  if (!Trim(edCd_Medico.Text()).empty()) {
    sql += "AND (A.CD_MEDICO = :CD_MEDICO) ";
    p.emplace_back("CD_MEDICO", CodigoNaColuna(Trim(edCd_Medico.Text()), kTamMedico));  // null: nobody's
  }
  if (const int s = InteiroPositivo(edCd_servico.Text())) {
    sql += "AND (A.CD_SERVICO = :CD_SERVICO) ";
    p.emplace_back("CD_SERVICO", Variant(s));
  }
  TDateTime ini = 0, fim = 0;
  if (!cbHora.Items().empty() && Faixa(Trim(cbHora.Text()), ini, fim)) {
    sql += "AND (A.HORA >= :HORA_INI) AND (A.HORA <= :HORA_FIM) ";
    p.emplace_back("HORA_INI", Variant::FromTime(ini));
    p.emplace_back("HORA_FIM", Variant::FromTime(fim));
  }
  sql += "ORDER BY A.CD_AGENDA";
  // Without this, opening the list would call LinhaMudou while the rows are still being loaded and
  // query a record for a passing cursor position.
  cdsLista.AfterScroll = {};
  cdsLista.Close();
  dm().cdsGet_Data.OpenSetDataTo(sql, p, cdsLista);
  cdsLista.AfterScroll = [this](TDataSet&) { LinhaMudou(); };
  RestauraPosicao(cdsLista, posicao);
  // A column missing from the grid is ignored, so removing one from kColunas does not break this
  // step.
  auto coluna = [&](const char* campo, bool visivel) {
    if (TColumn* c = dbgLista.ColumnByField(campo)) c->Visible = visivel;
  };
  // A column is shown only while its filter is empty; with a unit chosen, each row would repeat
  // the same unit name.
  coluna("NOMEFANTASIA", Trim(edCd_Unidade.Text()).empty());
  coluna("CD_SERVICO", Trim(edCd_servico.Text()).empty());
  coluna("DE_SERVICO", Trim(edCd_servico.Text()).empty());
  coluna("MEDICO", Trim(edCd_Medico.Text()).empty());
  dbgLista.Refresh();
  pnNavegacao.SetVisible(!cdsLista.IsEmpty());
  // Called outright because an empty list or a cursor that did not move may raise no scroll, and
  // the counter must still be set.
  LinhaMudou();
}

// Replaces the content of cdsAgeExa with the single appointment of this key. Whatever was open
// there is closed first, so it must not be called over an edit that should be kept.
void TfrmExames_Agendados::Carrega(const Variant& Chave) {
  TClientDataSet& a = dmVel().cdsAgeExa;
  a.Close();
  a.SetCommandText(TAgendaServ.Get_SQL(2));
  a.Params.ParamByName("CD_AGENDA").SetValue(Chave);
  a.Open();
}

// Follows the list cursor: updates the counter and loads the matching record. With an empty list
// it shows "0/0" and leaves cdsAgeExa untouched.
void TfrmExames_Agendados::LinhaMudou() {
  if (!TemRegistros(cdsLista)) {
    lblRegistro.SetCaption("0/0");
    return;
  }
  // A scroll during an insert or change must not reach Carrega, which would close the dataset and
  // lose what was typed.
  if (EmEdicao(dmVel().cdsAgeExa)) return;
  ContadorRegistros(cdsLista, lblRegistro);
  Carrega(cdsLista.FieldByName("CD_AGENDA").Value());
}

// Loads the blocks that still have places for the record's professional, service and date at the
// filter's unit, and decides whether the hour is typed or picked. It reads cdsAgeExa, so those
// fields must be filled before the call.
void TfrmExames_Agendados::CarregaVagas() {
  TClientDataSet& a = dmVel().cdsAgeExa;
  TDateTime dia = a.FieldByName("DATAEXAME").IsNull() ? 0 : a.FieldByName("DATAEXAME").AsDateTime();
  // A block with no booking count is treated as having none booked: 10 places and a null count
  // pass, 10 places and 10 booked do not. kBlocoLivre is joined straight onto this text, and more
  // conditions follow it, so the spaces between the pieces matter.
  std::string sql = std::string(
                        "SELECT DISTINCT AV.* FROM AGENDASERV_VAGAS AV WHERE (AV.CD_UNIDADE = :CD_UNIDADE) AND "
                        "(AV.CD_MEDICO = :CD_MEDICO) AND (AV.CD_SERVICO = :CD_SERVICO) AND (AV.DATA = :DATA) AND "
                        "(AV.QTD_VAGAS > COALESCE(AV.QTD_AGENDADA, 0)) ") +
                    kBlocoLivre;
  std::vector<std::pair<std::string, Variant>> p{{"CD_UNIDADE", Variant(InteiroPositivo(edCd_Unidade.Text()))},
                                                 {"CD_MEDICO", Variant(TextoCampo(a, "CD_MEDICO"))},
                                                 {"CD_SERVICO", Variant(InteiroPositivo(TextoCampo(a, "CD_SERVICO")))},
                                                 {"DATA", Variant::FromDate(std::floor(dia))}};
  TDateTime ini = 0, fim = 0;
  // A block chosen in the filter narrows the result to that very block by equal start and end,
  // unlike AtualizaLista, which uses the same texts as a range of hours.
  if (Faixa(Trim(cbHora.Text()), ini, fim)) {
    sql += "AND (AV.HR_INI = :HR_INI) AND (AV.HR_FIM = :HR_FIM) ";
    p.emplace_back("HR_INI", Variant::FromTime(ini));
    p.emplace_back("HR_FIM", Variant::FromTime(fim));
  }
  sql += "ORDER BY AV.HR_INI";
  cdsVagas.Close();
  dm().cdsGet_Data.OpenSetDataTo(sql, p, cdsVagas);
  // Kept in the order of cdsVagas, because the dblHORA handler turns the item index back into a
  // record number.
  std::vector<std::string> horas;
  for (cdsVagas.First(); !cdsVagas.Eof(); cdsVagas.Next())
    horas.push_back(FormatDateTime("hh:nn", cdsVagas.FieldByName("HR_INI").AsDateTime()));
  dblHORA.SetItems(horas);
  // Nothing is preselected, so the hour stays unset until the user picks one, and Verifica refuses
  // to save without it.
  dblHORA.SetItemIndex(-1);
  // The value "1" shows the edit for a typed hour; any other value, blank included, shows the list
  // of free hours.
  const bool digitada = Trim(Flag_Agenda_Tipo_Hora) == "1";
  dbeHORA.SetVisible(digitada);
  dblHORA.SetVisible(!digitada);
}

// Starts a new appointment filled in from the filter. A valid filter date is required; without one
// the click has no effect.
void TfrmExames_Agendados::btnIncluirClick() {
  TClientDataSet& a = dmVel().cdsAgeExa;
  try {
    TDateTime dia = 0;
    if (!TryStrToDate(Trim(edData.Text()), dia)) return;
    a.Close();
    a.SetCommandText(TAgendaServ.Get_SQL(1));
    a.Open();
    a.Append();
    // Empty filters leave their fields unset, for the user to fill in; Verifica asks for the
    // professional and the service before saving.
    if (const int u = InteiroPositivo(edCd_Unidade.Text())) a.FieldByName("CD_UNIDADE").SetAsInteger(u);
    a.FieldByName("DATAEXAME").SetValue(Variant::FromDate(std::floor(dia)));
    if (!Trim(edCd_Medico.Text()).empty()) a.FieldByName("CD_MEDICO").SetAsString(Trim(edCd_Medico.Text()));
    if (const int s = InteiroPositivo(edCd_servico.Text())) a.FieldByName("CD_SERVICO").SetAsInteger(s);
    // Comes after the fields are set, since the search for free blocks reads date, professional
    // and service from the new record.
    CarregaVagas();
    ModoEdicao(*this);
    pnNavegacao.SetVisible(false);
    dbxFLG_REALIZOU.SetVisible(false);
    pgcPrincipal.SetActivePage(&tsCadastro);
    dbeDATAEXAME.SetFocus();
  } catch (const EAbort&) {
  } catch (const std::exception&) {
    // An EAbort is caught earlier without a message, following its use as the silent exception;
    // other errors end here.
    Mensagem("Impossível incluir registro!", 0);
  }
}

// Opens the current appointment for change. The list is tested as well as the record, because
// LinhaMudou leaves the last record open when the list becomes empty.
void TfrmExames_Agendados::btnAlterarClick() {
  TClientDataSet& a = dmVel().cdsAgeExa;
  if (!a.Active() || a.IsEmpty() || !TemRegistros(cdsLista)) {
    Mensagem("Nenhum registro foi selecionado!", 2);
    return;
  }
  try {
    // Taken before the edit begins; Verifica compares it with the place at saving time to tell a
    // move from a change of other fields.
    LugarAntes = LugarDeExamesAgendados(a);
    a.Edit();
    ModoEdicao(*this);
    pnNavegacao.SetVisible(false);
    // In a change the hour is typed whatever Flag_Agenda_Tipo_Hora says, as the free blocks are
    // not loaded on this path.
    dbeHORA.SetVisible(true);
    dblHORA.SetVisible(false);
    dbxFLG_REALIZOU.SetVisible(true);
    pgcPrincipal.SetActivePage(&tsCadastro);
    dbeDATAEXAME.SetFocus();
  } catch (const EAbort&) {
  } catch (const std::exception&) {
    Mensagem("Impossivel alterar registro!", 0);
  }
}

// Decides whether the record may be saved. Required fields come first; then a new or moved
// appointment is tested for a past date, a holiday, a free place and the professional's absence; a
// new one is finally tested against the patient's other bookings. The first failure stops the
// rest, and nothing is written here.
bool TfrmExames_Agendados::Verifica() {
  TClientDataSet& a = dmVel().cdsAgeExa;
  Tdm& d = dm();
  // Shows the message, puts the focus on the control to correct and gives false, so each test can
  // refuse in one return.
  auto recusa = [](const std::string& t, int tipo, TControl& foco) {
    Mensagem(t, tipo);
    foco.SetFocus();
    return false;
  };
  if (a.FieldByName("DATAEXAME").IsNull()) return recusa("Informe a data do agendamento!", 0, dbeDATAEXAME);
  // The focus goes to whichever of the two hour controls is visible.
  if (a.FieldByName("HORA").IsNull())
    return recusa("Informe a hora do agendamento!", 0,
                  dbeHORA.Visible() ? static_cast<TControl&>(dbeHORA) : static_cast<TControl&>(dblHORA));
  if (a.FieldByName("NMATRICULA").IsNull()) return recusa("Informe o paciente agendado!", 0, dbeNMATRICULA);
  if (TextoCampo(a, "CD_MEDICO").empty()) return recusa("Informe o profissional!", 0, dbeCD_MEDICO);
  if (TextoCampo(a, "CD_SERVICO").empty()) return recusa("Informe o serviço!", 0, dbeCD_SERVICO);
  const bool novo = a.State() == dsInsert;
  // The place covers unit, professional and service besides date and time, so switching just the
  // service at the same hour also counts as a move and runs the checks. Changing only the note
  // does not, which lets a past appointment still be annotated.
  const std::vector<std::string> agora = LugarDeExamesAgendados(a);
  // The date rule and the place checks only when the date or the time change.
  const bool mudou = novo || agora != LugarAntes;
  // A date-time holds the day in its whole part and the time in its fraction, noon being 0.5; the
  // two are split because the queries compare them with separate columns.
  const TDateTime data = std::floor(a.FieldByName("DATAEXAME").AsDateTime());
  const TDateTime hora = TimeOf(a.FieldByName("HORA").AsDateTime());
  // Today is still accepted; only earlier days are refused.
  if (mudou && data < std::floor(Date()))
    return recusa("Essa data não está mais disponível para agendamento!", 2, dbeDATAEXAME);
  const int unidade = a.FieldByName("CD_UNIDADE").AsInteger();
  // Runs a query in the shared scratch dataset. The caller copies what it needs and closes it
  // before a message or the next query.
  auto consulta = [&](const std::string& sql, std::vector<std::pair<std::string, Variant>> ps) {
    d.cdsGet_Values.Close();
    d.cdsGet_Values.SetCommandText(sql);
    for (auto& [n, v] : ps) d.cdsGet_Values.Params.ParamByName(n).SetValue(v);
    d.cdsGet_Values.Open();
  };
  if (mudou) {
    consulta(TFeriado.Get_SQL(6), {{"DT_FERIADO", Variant::FromDate(data)}, {"CD_UNIDADE", Variant(unidade)}});
    const bool feriado = !d.cdsGet_Values.IsEmpty();
    d.cdsGet_Values.Close();
    if (feriado) return recusa("Não é possível agendar a vaga para um feriado!", 1, dbeDATAEXAME);
    // Looks for the block that contains the hour, with both ends included: a block from 08:00 to
    // 09:00 accepts 08:00, 08:30 and 09:00.
    consulta(
        "SELECT QTD_VAGAS, QTD_AGENDADA, HR_INI, HR_FIM FROM AGENDASERV_VAGAS WHERE (CD_UNIDADE = :CD_UNIDADE) AND "
        "(CD_MEDICO = :CD_MEDICO) AND (CD_SERVICO = :CD_SERVICO) AND (DATA = :DATA) AND HR_INI <= :HORA AND "
        "HR_FIM >= :HORA",
        {{"CD_UNIDADE", Variant(unidade)},
         {"CD_MEDICO", Variant(TextoCampo(a, "CD_MEDICO"))},
         {"CD_SERVICO", Variant(InteiroPositivo(TextoCampo(a, "CD_SERVICO")))},
         {"DATA", Variant::FromDate(data)},
         {"HORA", Variant::FromTime(hora)}});
    // Stays false when no block contains the hour, so a missing block is refused with the same
    // message as a full one.
    bool vaga = false;
    if (!d.cdsGet_Values.IsEmpty()) {
      const int vagas = d.cdsGet_Values.FieldByName("QTD_VAGAS").AsInteger();
      int agendadas =
          d.cdsGet_Values.FieldByName("QTD_AGENDADA").IsNull() ? 0 : d.cdsGet_Values.FieldByName("QTD_AGENDADA").AsInteger();
      // A change staying in its own block does not count its own place.
      if (!novo && LugarAntes.size() == 5 && LugarAntes[0] == agora[0] && LugarAntes[1] == agora[1] &&
          LugarAntes[2] == agora[2] && LugarAntes[3] == agora[3] &&
          LugarAntes[4] >= FormatDateTime("hh:nn:ss", d.cdsGet_Values.FieldByName("HR_INI").AsDateTime()) &&
          LugarAntes[4] <= FormatDateTime("hh:nn:ss", d.cdsGet_Values.FieldByName("HR_FIM").AsDateTime()) && agendadas > 0)
        --agendadas;
      // With 5 places and 5 booked, a new appointment sees 5 > 5 and is refused, while one moving
      // from 08:00 to 08:30 inside that block is counted out first, sees 5 > 4 and passes.
      vaga = vagas > agendadas;
    }
    d.cdsGet_Values.Close();
    if (!vaga) return recusa("Não existe vaga disponível para este dia!", 1, dbeDATAEXAME);
    consulta(TAusencia_prof.Get_SQL(4), {{"CD_UNIDADE", Variant(unidade)},
                                         {"CD_MEDICO", Variant(TextoCampo(a, "CD_MEDICO"))},
                                         {"DATA", Variant::FromDate(data)},
                                         {"HORA", Variant::FromTime(hora)}});
    const bool ausente = !d.cdsGet_Values.IsEmpty();
    d.cdsGet_Values.Close();
    if (ausente) return recusa("Não é possível agendar a vaga porque o profissional estará ausente!", 1, dbeDATAEXAME);
  }
  // Asked for new appointments only; a negative answer stops the save without a message from this
  // method.
  if (novo && !dmVel().Verifica_Agenda_Procedimento_Paciente(unidade, a.FieldByName("NMATRICULA").AsInteger(),
                                                             TextoCampo(a, "CD_SERVICO"), data, "A", "A"))
    return false;
  return true;
}

// Checks, posts and writes the record, reloads the list and offers the printed notice. What is
// needed later is copied out first, because the record is closed before the list is read again.
void TfrmExames_Agendados::btnSalvarClick() {
  TdmVel& v = dmVel();
  TClientDataSet& a = v.cdsAgeExa;
  if (!EmEdicao(a) || !Verifica()) return;
  // Must be read before Post, which ends the insert state.
  const bool novo = a.State() == dsInsert;
  const std::string servico = TextoCampo(a, "DE_SERVICO");
  try {
    // Changes only the dataset in memory; GravaAgendamentos below does the actual save.
    a.Post();
  } catch (const EAbort&) {
    return;
  }
  if (v.GravaAgendamentos({&a}) != TdmVel::TGravacaoAgenda::Gravada) {
    // After a save that did not go through, the record returns to edit so the user can correct it
    // and try again without retyping.
    if (a.State() == dsBrowse && !a.IsEmpty()) a.Edit();
    return;
  }
  // A new appointment's key is asked from TdmVel after the save; a changed one already carries its
  // own. Either way it is kept in a member, since cdsAgeExa is closed next.
  CD_AGENDA = novo ? std::to_string(v.ChaveAgendaGravada(0)) : a.FieldByName("CD_AGENDA").AsString();
  a.Close();
  ModoConsulta(*this);
  Mensagem("Registro salvo com sucesso!", 2);
  AtualizaLista();
  // Moves to the first row with the saved service's description; if none matches, the loop runs to
  // the end of the list.
  if (TemRegistros(cdsLista))
    for (cdsLista.First(); !cdsLista.Eof(); cdsLista.Next())
      if (TextoCampo(cdsLista, "DE_SERVICO") == servico) break;
  if (MensagemConfirmacao("Deseja imprimir aviso do agendamento para o paciente?", TMsgDlgType::mtConfirmation, mbYesNo) ==
      mrYes) {
    TdmComprovante_Procedimento& r = dmComprovante_Procedimento();
    // Uses the key kept above and not the list row, because the cursor was placed by service, not
    // by key.
    r.CD_AGENDA = CD_AGENDA;
    r.Direto = false;
    r.ImprimirProcedimento();
  }
}

// Drops the open insert or change and goes back to consultation. It is also prepared for the
// parameters tab, from which it returns to the list.
void TfrmExames_Agendados::btnCancelarClick() {
  TClientDataSet& a = dmVel().cdsAgeExa;
  if (EmEdicao(a)) a.Cancel();
  a.Close();
  pgcPrincipal.SetActivePage(pgcPrincipal.ActivePage() == &tsParametros ? &tsVisualizar : &tsCadastro);
  ModoConsulta(*this);
  if (TemRegistros(cdsLista)) {
    // The record was closed above and the list cursor has not moved, so no scroll would bring it
    // back; it is loaded here by hand.
    Carrega(cdsLista.FieldByName("CD_AGENDA").Value());
    pnNavegacao.SetVisible(true);
  }
}

void TfrmExames_Agendados::btnExcluirClick() {
  TClientDataSet& a = dmVel().cdsAgeExa;
  if (!a.Active() || a.IsEmpty()) {
    Mensagem("Nenhum registro foi selecionado!", 2);
    return;
  }
  if (MensagemConfirmacao("Deseja realmente excluir este agendamento?", TMsgDlgType::mtConfirmation, mbYesNo) != mrYes)
    return;
  try {
    a.Delete();
    // The deletion is local until GravaDados sends it, and 0 means it was written. Otherwise
    // LinhaMudou loads the record again, so the appointment removed in memory reappears.
    if (GravaDados({&a}) == 0) AtualizaLista();
    else LinhaMudou();
  } catch (const std::exception&) {
    Mensagem("Impossível excluir este registro!", 0);
  }
}

// Each appointment not billed yet gets its exam request (created, or the one made
// meanwhile with its procedures replaced) with the service's procedure, and is
// marked attended through its own dataset in the request's save.
void TfrmExames_Agendados::btnFaturarClick() {
  if (!TemRegistros(cdsLista)) return;
  TdmVel& v = dmVel();
  TClientDataSet &s = v.cdsSADT, &p = v.cdsProSADT, &a = v.cdsAgeExa;
  // Keys and procedures are copied before any billing because each step of the list cursor reloads
  // cdsAgeExa through LinhaMudou, the same dataset the billing loop edits.
  std::vector<std::pair<Variant, std::string>> linhas;  // appointment, procedure
  for (cdsLista.First(); !cdsLista.Eof(); cdsLista.Next())
    // A missed appointment (its sheet records the absence) is not billed nor marked attended.
    if (TextoCampo(cdsLista, "FLG_FATUROU") != "S" && TextoCampo(cdsLista, "CD_MOTIVO_FALTA").empty())
      linhas.emplace_back(cdsLista.FieldByName("CD_AGENDA").Value(), TextoCampo(cdsLista, "CD_PROCED"));
  int faturados = 0, recusados = 0;
  for (const auto& [chave, proced] : linhas) {
    try {
      Carrega(chave);
      // An appointment that no longer exists is passed over and counted neither as billed nor as
      // refused.
      if (a.IsEmpty()) continue;
      s.Close();
      // The request is looked up again by appointment, since FLG_FATUROU is only as fresh as the
      // last list query.
      s.SetCommandText(TSadt.Get_SQL(13));
      s.Params.ParamByName("CD_AGENDA").SetValue(chave);
      s.Open();
      p.Close();
      if (!s.IsEmpty()) {
        s.Edit();
        p.SetCommandText(TProcedsadt.Get_SQL(2));
        p.Params.ParamByName("CD_UNIDADE").SetValue(s.FieldByName("CD_UNIDADE").Value());
        p.Params.ParamByName("NFICHA").SetValue(s.FieldByName("NFICHA").Value());
        p.Open();
        // Each deletion shrinks the dataset, so the loop starts from the first row again until
        // none is left; the rows go from the database with the save below.
        while (!p.IsEmpty()) {
          p.First();
          p.Delete();
        }
      } else {
        s.Append();
        s.FieldByName("CD_UNIDADE").SetValue(a.FieldByName("CD_UNIDADE").Value());
        s.FieldByName("NFICHA").SetAsInteger(0);
        s.FieldByName("DATA").SetValue(a.FieldByName("DATAEXAME").Value());
        s.FieldByName("NMATRICULA").SetValue(a.FieldByName("NMATRICULA").Value());
        s.FieldByName("CD_MEDICO").SetValue(a.FieldByName("CD_MEDICO").Value());
        // This link is what the list query tests, so after the save the appointment shows as
        // billed and is left out of the next run.
        s.FieldByName("CD_AGENDASERV").SetValue(a.FieldByName("CD_AGENDA").Value());
        s.FieldByName("CD_CARATER_ATEND").SetAsString("01");
        p.SetCommandText(TProcedsadt.Get_SQL(1));
        p.Open();
      }
      p.Append();
      p.FieldByName("CODIGO").SetAsInteger(0);
      // Unit and sheet number come from the request, new or existing, so the procedure row carries
      // the same pair as its request.
      p.FieldByName("CD_UNIDADE").SetValue(s.FieldByName("CD_UNIDADE").Value());
      p.FieldByName("NFICHA").SetValue(s.FieldByName("NFICHA").Value());
      p.FieldByName("CD_PROCED").SetAsString(proced);
      p.FieldByName("QTD").SetAsInteger(1);
      p.Post();
      s.Post();
      a.Edit();
      a.FieldByName("FLG_REALIZOU").SetAsString("S");
      a.Post();
    } catch (const std::exception& e) {
      // Edits still open in the three datasets are dropped and all are closed, so no half-built
      // request is left for a later save.
      for (TClientDataSet* x : {&s, &p, &a})
        if (EmEdicao(*x)) x->Cancel();
      s.Close();
      p.Close();
      a.Close();
      Mensagem(std::string("Não foi possível faturar o agendamento!\r\r") + e.what(), 1);
      // The first exception ends the run, but appointments billed earlier in the loop were each
      // saved on their own; reloading the list shows them as billed.
      AtualizaLista();
      return;
    }
    // The request, its procedure and the attendance mark in one save.
    if (GravaDados({&s, &p, &a}) == 0) ++faturados;
    else ++recusados;
    // Closed on each turn, whether or not the save went through, so the next appointment starts
    // with no rows from this one.
    s.Close();
    p.Close();
    a.Close();
  }
  AtualizaLista();
  // The totals appear only if a save was refused: with five appointments and one refusal they read
  // 4 and 1.
  if (recusados)
    Mensagem("Agendamentos faturados: " + std::to_string(faturados) + "\rRecusados: " + std::to_string(recusados), 0);
}

}  // namespace vel
