// The "Cadastro" tab of the scheduled consultations: a new appointment on the day
// shown, a change, a move to another free block, the links to a guide, a sheet or
// the waiting list, and the save with the booking rules. The appointment and its
// encounter sheet (when the municipality asks for one) are saved together.
#include <cmath>

#include "data/u_estados_tela.h"
#include "data/u_funcoes_data.h"
#include "data/u_grava_dados.h"
#include "data/u_mensagens.h"
#include "data/u_rotinas_dataset.h"
#include "data/utf8.h"
#include "frame/f_especialidade_profissional.h"
#include "frame/f_pesq_profissional.h"
#include "frame/f_pesquisa_simples.h"
#include "frame/u_dm.h"
#include "frame/u_dm_lista.h"
#include "frame/u_dm_velantrio.h"
#include "frame/u_mm.h"
#include "frame/u_registro_telas.h"
#include "frame/u_sessao_atual.h"
#include "model/u_classe_agenda.h"
#include "model/u_classe_ausencia_prof.h"
#include "model/u_classe_cadsocial.h"
#include "model/u_classe_feriado.h"
#include "model/u_classe_fichaatendimento.h"
#include "model/u_classe_unidade_prof_espec.h"
#include "platform/text/format.h"
#include "platform/ui/layout.h"
#include "platform/ui/session.h"
#include "scheduling/f_consultas_agendadas.h"
#include "scheduling/f_consultas_reagendar.h"
#include "scheduling/u_consultas_agendadas.h"
#include "scheduling/u_dm_comprovante_agendamento.h"

namespace vel {

namespace {

// Controls that stand in for one another share a position in this table. dbeHORA and dblHORA both
// start at (305, 10), and CarregaVagas or EditaAgendamento shows one of them. dbcGESTANTE and
// lblNaoSeAplica both start at x = 180, and AjustaGestante swaps them. A row that is moved here
// needs its counterpart moved as well.
constexpr TLayoutRow kCadastro[] = {
    {.Name = "pnCadastro", .Parent = "tsCadastro", .Align = alClient},
    {.Name = "lblDATARETORNO", .Parent = "pnCadastro", .Bounds = {16, 14, 160, 17}},
    {.Name = "dbeDATARETORNO", .Parent = "pnCadastro", .Bounds = {180, 10, 120, 24}},
    {.Name = "dbeHORA", .Parent = "pnCadastro", .Bounds = {305, 10, 70, 24}},
    {.Name = "dblHORA", .Parent = "pnCadastro", .Bounds = {305, 10, 90, 24}, .Visible = false},
    {.Name = "btnReagendar", .Parent = "pnCadastro", .Bounds = {405, 8, 100, 28}, .Tag = 55},
    {.Name = "dbxFLG_REALIZOU", .Parent = "pnCadastro", .Bounds = {520, 12, 300, 22}},
    {.Name = "lblPaciente", .Parent = "pnCadastro", .Bounds = {16, 46, 160, 17}},
    {.Name = "dbeNMATRICULA", .Parent = "pnCadastro", .Bounds = {180, 42, 80, 24}},
    {.Name = "btnBusca_Paciente", .Parent = "pnCadastro", .Bounds = {262, 42, 26, 24}, .Hint = "Pesquisar paciente"},
    {.Name = "dbePACIENTE", .Parent = "pnCadastro", .Bounds = {290, 42, 420, 24}, .Tag = 1},
    {.Name = "btnPaciente", .Parent = "pnCadastro", .Bounds = {715, 41, 90, 26}, .Tag = 88},
    {.Name = "lblNascimento", .Parent = "pnCadastro", .Bounds = {16, 76, 160, 17}},
    {.Name = "dbeDATANASCIMENTO", .Parent = "pnCadastro", .Bounds = {180, 72, 100, 24}, .Tag = 1},
    {.Name = "lblEndereco", .Parent = "pnCadastro", .Bounds = {290, 76, 60, 17}},
    {.Name = "dbeENDERECO", .Parent = "pnCadastro", .Bounds = {352, 72, 260, 24}, .Tag = 1},
    {.Name = "dbeNUMERO", .Parent = "pnCadastro", .Bounds = {615, 72, 60, 24}, .Tag = 1},
    {.Name = "dbeBAIRRO_END", .Parent = "pnCadastro", .Bounds = {678, 72, 180, 24}, .Tag = 1},
    {.Name = "lblMedico", .Parent = "pnCadastro", .Bounds = {16, 106, 160, 17}},
    {.Name = "dbeCD_MEDICO", .Parent = "pnCadastro", .Bounds = {180, 102, 80, 24}},
    {.Name = "btnBusca_Medico", .Parent = "pnCadastro", .Bounds = {262, 102, 26, 24}, .Hint = "Pesquisar profissional"},
    {.Name = "dbeMEDICO", .Parent = "pnCadastro", .Bounds = {290, 102, 420, 24}, .Tag = 1},
    {.Name = "lblEspecialidade", .Parent = "pnCadastro", .Bounds = {16, 136, 160, 17}},
    {.Name = "dbeCD_ESPEC", .Parent = "pnCadastro", .Bounds = {180, 132, 80, 24}},
    {.Name = "btnBusca_Especialidade",
     .Parent = "pnCadastro",
     .Bounds = {262, 132, 26, 24},
     .Hint = "Pesquisar especialidade"},
    {.Name = "dbeESPECIFICACAO", .Parent = "pnCadastro", .Bounds = {290, 132, 420, 24}, .Tag = 1},
    {.Name = "lblTipo_Vaga", .Parent = "pnCadastro", .Bounds = {16, 166, 160, 17}},
    {.Name = "dbeCD_TIPO_VAGA", .Parent = "pnCadastro", .Bounds = {180, 162, 80, 24}},
    {.Name = "btnBusca_Tipo_Vaga", .Parent = "pnCadastro", .Bounds = {262, 162, 26, 24}, .Hint = "Pesquisar tipo de vaga"},
    {.Name = "dbeDE_TIPO_VAGA", .Parent = "pnCadastro", .Bounds = {290, 162, 420, 24}, .Tag = 1},
    {.Name = "lblGestante", .Parent = "pnCadastro", .Bounds = {16, 196, 160, 17}},
    {.Name = "dbcGESTANTE", .Parent = "pnCadastro", .Bounds = {180, 192, 100, 24}},
    {.Name = "lblNaoSeAplica", .Parent = "pnCadastro", .Bounds = {180, 196, 150, 17}, .Visible = false},
    {.Name = "lblSolicitante", .Parent = "pnCadastro", .Bounds = {16, 226, 160, 17}},
    {.Name = "dbeCD_MEDICO_SOLICITANTE", .Parent = "pnCadastro", .Bounds = {180, 222, 80, 24}},
    {.Name = "btnBusca_Solicitante",
     .Parent = "pnCadastro",
     .Bounds = {262, 222, 26, 24},
     .Hint = "Pesquisar profissional solicitante"},
    {.Name = "dbeMEDICO_SOLICITANTE", .Parent = "pnCadastro", .Bounds = {290, 222, 420, 24}, .Tag = 1},
    {.Name = "lblOBS", .Parent = "pnCadastro", .Bounds = {16, 256, 160, 17}},
    {.Name = "dbeOBS", .Parent = "pnCadastro", .Bounds = {180, 252, 530, 24}},
    {.Name = "lblConvenio", .Parent = "pnCadastro", .Bounds = {16, 286, 160, 17}},
    {.Name = "dbeCD_CONVENIO", .Parent = "pnCadastro", .Bounds = {180, 282, 80, 24}},
    {.Name = "btnBusca_Convenio", .Parent = "pnCadastro", .Bounds = {262, 282, 26, 24}, .Hint = "Pesquisar convênio"},
    {.Name = "dbeCONVENIO", .Parent = "pnCadastro", .Bounds = {290, 282, 420, 24}, .Tag = 1},
    {.Name = "lblLigacoes", .Parent = "pnCadastro", .Bounds = {16, 316, 220, 17}},
    {.Name = "dbeID_GUIA_ENCA", .Parent = "pnCadastro", .Bounds = {240, 312, 80, 24}, .Tag = 1},
    {.Name = "dbeNFICHA", .Parent = "pnCadastro", .Bounds = {323, 312, 80, 24}, .Tag = 1},
    {.Name = "dbeID_ESPERA", .Parent = "pnCadastro", .Bounds = {406, 312, 80, 24}, .Tag = 1},
    {.Name = "btnImportar", .Parent = "pnCadastro", .Bounds = {492, 310, 100, 28}, .Tag = 55, .Visible = false},
    {.Name = "btnDesfazer",
     .Parent = "pnCadastro",
     .Bounds = {597, 310, 90, 28},
     .Hint = "Desfazer importação",
     .Tag = 55,
     .Visible = false},
};

// Pairs a control with its field through a pointer to member, so the table can be constant and
// MontaCadastro can apply it to its own form instance with this->*.
struct TLigaCampo {
  TDBEdit TfrmConsultas_Agendadas::*edit;
  const char* campo;
};
// Each edit listed here is bound to the appointment dataset. The date and the attendance check box
// are bound apart in MontaCadastro because they are not of type TDBEdit, and the patient's birth
// date and address because they read another dataset.
const TLigaCampo kCampos[] = {
    {&TfrmConsultas_Agendadas::dbeHORA, "HORA"},
    {&TfrmConsultas_Agendadas::dbeNMATRICULA, "NMATRICULA"},
    {&TfrmConsultas_Agendadas::dbePACIENTE, "PACIENTE"},
    {&TfrmConsultas_Agendadas::dbeCD_MEDICO, "CD_MEDICO"},
    {&TfrmConsultas_Agendadas::dbeMEDICO, "MEDICO"},
    {&TfrmConsultas_Agendadas::dbeCD_ESPEC, "CD_ESPEC"},
    {&TfrmConsultas_Agendadas::dbeESPECIFICACAO, "ESPECIFICACAO"},
    {&TfrmConsultas_Agendadas::dbeCD_TIPO_VAGA, "CD_TIPO_VAGA"},
    {&TfrmConsultas_Agendadas::dbeDE_TIPO_VAGA, "DE_TIPO_VAGA"},
    {&TfrmConsultas_Agendadas::dbeCD_MEDICO_SOLICITANTE, "CD_MEDICO_SOLICITANTE"},
    {&TfrmConsultas_Agendadas::dbeMEDICO_SOLICITANTE, "MEDICO_SOLICITANTE"},
    {&TfrmConsultas_Agendadas::dbeOBS, "OBS"},
    {&TfrmConsultas_Agendadas::dbeCD_CONVENIO, "CD_CONVENIO"},
    {&TfrmConsultas_Agendadas::dbeCONVENIO, "CONVENIO"},
    {&TfrmConsultas_Agendadas::dbeID_GUIA_ENCA, "ID_GUIA_ENCA"},
    {&TfrmConsultas_Agendadas::dbeNFICHA, "NFICHA"},
    {&TfrmConsultas_Agendadas::dbeID_ESPERA, "ID_ESPERA"},
};

// Whole years from the birth to the day (years of 365.25 days).
double Anos(TDateTime Nascimento, TDateTime Dia) { return (std::floor(Dia) - std::floor(Nascimento)) / 365.25; }

// Where the appointment stood when the change began (for the place check).
struct TLugarAgenda {
  // A part that is null in the dataset is held as an empty string. The defaulted comparison looks
  // at all six parts, so a change in any one of them makes two places differ.
  std::string unidade, medico, espec, tipo, data, hora;
  bool operator==(const TLugarAgenda&) const = default;
};
// Dates and hours become fixed-width text, 8:30 giving "08:30:00", so comparing two hours as
// strings gives the same order as comparing the times. VerificaGravacao relies on this for its
// block limits.
TLugarAgenda LugarDe(TDataSet& a) {
  return {TextoCampo(a, "CD_UNIDADE"),
          TextoCampo(a, "CD_MEDICO"),
          TextoCampo(a, "CD_ESPEC"),
          TextoCampo(a, "CD_TIPO_VAGA"),
          a.FieldByName("DATARETORNO").IsNull() ? std::string()
                                                : FormatDateTime("yyyy-mm-dd", a.FieldByName("DATARETORNO").AsDateTime()),
          a.FieldByName("HORA").IsNull() ? std::string() : FormatDateTime("hh:nn:ss", a.FieldByName("HORA").AsDateTime())};
}
// The place is flattened to plain strings because the form keeps it in LugarAntes, while
// TLugarAgenda is known only inside this source. The order of the parts must stay the same as the
// one Le reads back.
std::vector<std::string> Guarda(const TLugarAgenda& l) { return {l.unidade, l.medico, l.espec, l.tipo, l.data, l.hora}; }
TLugarAgenda Le(const std::vector<std::string>& v) {
  // A vector of another size, such as the empty one before a first change has begun, gives a place
  // with all parts empty instead of reading past the end.
  if (v.size() != 6) return {};
  return {v[0], v[1], v[2], v[3], v[4], v[5]};
}

}  // namespace

// Prepares the tab: positions first, then the datasets behind the controls, then the handlers. The
// handlers fetch cdsAgeCon again on each call and test its state there, so they do nothing harmful
// while no appointment is being edited.
void TfrmConsultas_Agendadas::MontaCadastro() {
  ApplyLayout(*this, kCadastro);
  TdmVel& v = dmVel();
  dsAgeCon.SetDataSet(&v.cdsAgeCon);
  // With AutoEdit off, typing in a bound control does not put the dataset into edit. A change
  // starts only through Append or Edit, which keeps the buttons, the enabled fields and LugarAntes
  // in step with the dataset's state.
  dsAgeCon.AutoEdit = false;
  dsPac.SetDataSet(&dm().cdsPaciente);
  dsPac.AutoEdit = false;
  for (const TLigaCampo& c : kCampos) {
    (this->*c.edit).SetDataSource(&dsAgeCon);
    (this->*c.edit).SetDataField(c.campo);
  }
  dbeDATARETORNO.SetDataSource(&dsAgeCon);
  dbeDATARETORNO.SetDataField("DATARETORNO");
  dbeHORA.SetEditMask("99:99;1;_");
  dbxFLG_REALIZOU.SetDataSource(&dsAgeCon);
  dbxFLG_REALIZOU.SetDataField("FLG_REALIZOU");
  dbxFLG_REALIZOU.ValueChecked = "S";
  dbxFLG_REALIZOU.ValueUnchecked = "N";
  // These four show the patient's own record through dsPac, not the appointment, so they follow
  // whatever CarregaPaciente last loaded.
  for (std::pair<TDBEdit*, const char*> c : {std::pair<TDBEdit*, const char*>{&dbeDATANASCIMENTO, "DATANASCIMENTO"},
                                             {&dbeENDERECO, "ENDERECO"},
                                             {&dbeNUMERO, "NUMERO"},
                                             {&dbeBAIRRO_END, "BAIRRO_END"}}) {
    c.first->SetDataSource(&dsPac);
    c.first->SetDataField(c.second);
  }
  dbePACIENTE.SetCharCase(TEditCharCase::ecUpperCase);
  dblHORA.SetStyle(csDropDownList);
  dbcGESTANTE.SetStyle(csDropDownList);
  dbcGESTANTE.SetItems({"", "Sim", "Não"});
  // This combo box is not bound to a field, so the handler carries the choice into FLG_GESTANTE:
  // blank clears it, "Sim" stores "S" and the remaining item stores "N". AjustaGestante does the
  // opposite direction, from field to combo box.
  dbcGESTANTE.OnChange = [this](TComponent&) {
    TClientDataSet& a = dmVel().cdsAgeCon;
    if (!EmEdicao(a)) return;
    const std::string t = dbcGESTANTE.Text();
    if (t.empty()) a.FieldByName("FLG_GESTANTE").Clear();
    else a.FieldByName("FLG_GESTANTE").SetAsString(t == "Sim" ? "S" : "N");
  };
  btnImportar.SetMenuOnClick(true);
  btnImportar.AddItem("de Guias/Solicitações (SADT)", [this](TComponent&) { ImportaGuia(); });
  btnImportar.AddItem("de Fichas de Atendimento", [this](TComponent&) { ImportaFicha(); });
  btnImportar.AddItem("da Lista de Espera", [this](TComponent&) { ImportaEspera(); });

  btnIncluir.OnClick = [this](TComponent&) { btnIncluirClick(); };
  btnAlterar.OnClick = [this](TComponent&) { btnAlterarClick(); };
  btnSalvar.OnClick = [this](TComponent&) { btnSalvarClick(); };
  btnCancelar.OnClick = [this](TComponent&) { btnCancelarClick(); };
  btnReagendar.OnClick = [this](TComponent&) { btnReagendarClick(); };
  btnDesfazer.OnClick = [this](TComponent&) { btnDesfazerClick(); };
  btnBusca_Paciente.OnClick = [this](TComponent&) { btnBusca_PacienteClick(); };
  btnBusca_Medico.OnClick = [this](TComponent&) { btnBusca_MedicoClick(); };
  btnBusca_Solicitante.OnClick = [this](TComponent&) { btnBusca_SolicitanteClick(); };
  btnBusca_Especialidade.OnClick = [this](TComponent&) { btnBusca_EspecialidadeClick(); };
  btnBusca_Tipo_Vaga.OnClick = [this](TComponent&) { btnBusca_Tipo_VagaClick(); };
  btnBusca_Convenio.OnClick = [this](TComponent&) { btnBusca_ConvenioClick(); };
  btnPaciente.OnClick = [this](TComponent&) { AbreCadastroPaciente(); };
  dbeNMATRICULA.OnExit = [this](TComponent&) { dbeNMATRICULAExit(); };
  dbeCD_MEDICO.OnExit = [this](TComponent&) { dbeCD_MEDICOExit(); };
  dbeDATARETORNO.OnExit = [this](TComponent&) {
    TClientDataSet& a = dmVel().cdsAgeCon;
    // The free blocks are read again only for a new appointment, when the date has been left. In a
    // change the hour is typed, so the list of start hours is not needed.
    if (a.State() == dsInsert && !a.FieldByName("DATARETORNO").IsNull())
      CarregaVagas(a.FieldByName("DATARETORNO").AsDateTime());
  };
  // Imports and btnDesfazerClick write the link fields from code, and the edits bound to those
  // fields report it here, so the locks follow the links however they were changed.
  for (TDBEdit* e : {&dbeID_GUIA_ENCA, &dbeNFICHA, &dbeID_ESPERA}) e->OnChange = [this](TComponent&) { LigacoesMudaram(); };
  dblHORA.OnChange = [this](TComponent&) { dblHORAChange(); };
}

void TfrmConsultas_Agendadas::HabilitaGuia(bool h) {
  dbeID_GUIA_ENCA.SetEnabled(h);
  btnImportar.SetEnabled(h);
}

void TfrmConsultas_Agendadas::HabilitaPaciente(bool h) {
  for (TControl* c : std::initializer_list<TControl*>{&dbeNMATRICULA, &btnBusca_Paciente, &dbePACIENTE, &dbeDATANASCIMENTO,
                                                      &dbeENDERECO, &dbeNUMERO})
    c->SetEnabled(h);
}

void TfrmConsultas_Agendadas::HabilitaSolicitante(bool h) {
  dbeCD_MEDICO_SOLICITANTE.SetEnabled(h);
  btnBusca_Solicitante.SetEnabled(h);
}

// The pregnancy question: women of 10 to 55 on the appointment's day.
void TfrmConsultas_Agendadas::AjustaGestante() {
  // Works from the patient already loaded in cdsPaciente, so it has to run after CarregaPaciente.
  // It decides whether the question applies, adjusts the stored flag if the appointment is in
  // edit, and then brings the controls in line with the flag.
  TClientDataSet& a = dmVel().cdsAgeCon;
  TClientDataSet& p = dm().cdsPaciente;
  // Without a loaded patient the sex stays empty and the question is hidden. The test on "F" comes
  // first in the condition below, so the birth date of a closed dataset is not read.
  const bool temPaciente = p.Active() && !p.IsEmpty();
  const std::string sexo = temPaciente ? TextoCampo(p, "SEXO") : std::string();
  bool mostra = false;
  if (sexo == "F" && !p.FieldByName("DATANASCIMENTO").IsNull() && !a.FieldByName("DATARETORNO").IsNull()) {
    // The age is taken on the day of the appointment, not today, and keeps its fraction: 7305 days
    // after the birth are 7305 / 365.25 = 20.0 years. Both limits count as inside.
    const double anos = Anos(p.FieldByName("DATANASCIMENTO").AsDateTime(), a.FieldByName("DATARETORNO").AsDateTime());
    mostra = anos >= 10 && anos <= 55;
  }
  if (EmEdicao(a)) {
    // When the question does not apply, the flag is cleared so that an answer given for another
    // patient or date is not saved. Otherwise a new appointment takes its proposal from the
    // patient's GESTANTE each time this runs, "T" giving "S" and other values "N", while a change
    // gets that proposal only if the flag is empty and so keeps a recorded answer.
    if (!mostra) a.FieldByName("FLG_GESTANTE").Clear();
    else if (a.State() == dsInsert || TextoCampo(a, "FLG_GESTANTE").empty())
      a.FieldByName("FLG_GESTANTE").SetAsString(TextoCampo(p, "GESTANTE") == "T" ? "S" : "N");
  }
  const std::string g = TextoCampo(a, "FLG_GESTANTE");
  // The indexes follow the item order set in MontaCadastro: 0 is blank, 1 "Sim" and 2 "Não".
  // Reordering the items means changing this line too.
  dbcGESTANTE.SetItemIndex(g == "S" ? 1 : g == "N" ? 2 : 0);
  dbcGESTANTE.SetVisible(mostra);
  lblNaoSeAplica.SetVisible(!mostra);
}

// Reads the blocks for the given day under the current filters into cdsVagas and lists their start
// hours. It also decides whether the hour is typed or chosen, which depends on the state of
// cdsAgeCon, so the dataset must already be in insert or edit when this is called.
void TfrmConsultas_Agendadas::CarregaVagas(TDateTime Data) {
  TFiltroAgenda f = Filtro();
  const TConsultaLivres q = MontaVagasDia(f, Data);
  std::vector<std::pair<std::string, Variant>> params;
  for (const TParam& p : q.Params) params.emplace_back(p.Name, p.Value);
  cdsVagas.Close();
  dm().cdsGet_Data.OpenSetDataTo(q.SQL, params, cdsVagas);
  std::vector<std::string> horas;
  // One item is added per record, in record order. dblHORAChange depends on this to get from the
  // chosen item back to its block, so records must not be skipped or sorted here.
  for (cdsVagas.First(); !cdsVagas.Eof(); cdsVagas.Next())
    horas.push_back(FormatDateTime("hh:nn", cdsVagas.FieldByName("HR_INI").AsDateTime()));
  cdsVagas.First();
  dblHORA.SetItems(horas);
  // No hour is preselected. The user has to pick one for dblHORAChange to fill the block's data.
  dblHORA.SetItemIndex(-1);
  TClientDataSet& a = dmVel().cdsAgeCon;
  // The list of start hours is offered only when Flag_Agenda_Tipo_Hora is "1" and the appointment
  // is not in dsEdit. With "1" a new appointment shows dblHORA, while a change shows dbeHORA
  // whatever the flag holds.
  const bool digitada = a.State() == dsEdit || Trim(Flag_Agenda_Tipo_Hora) != "1";
  dbeHORA.SetVisible(digitada);
  dblHORA.SetVisible(!digitada);
}

// A start hour chosen: the block's professional, specialty and type come with it.
void TfrmConsultas_Agendadas::dblHORAChange() {
  TClientDataSet& a = dmVel().cdsAgeCon;
  if (!EmEdicao(a) || !cdsVagas.Active()) return;
  const int i = dblHORA.ItemIndex();
  // No item chosen empties the hour, and VerificaGravacao will then refuse to save.
  if (i < 0) {
    a.FieldByName("HORA").Clear();
    return;
  }
  // Items count from 0 and records from 1, so item 0 is record 1 and item 2 is record 3.
  cdsVagas.SetRecNo(i + 1);
  // Only the time part is kept, since the day of the appointment lives in DATARETORNO.
  a.FieldByName("HORA").SetValue(Variant::FromTime(TimeOf(cdsVagas.FieldByName("HR_INI").AsDateTime())));
  // These values replace any professional, specialty or type entered before. VerificaGravacao
  // looks the block up by exactly these keys, so they have to match the block whose hour was
  // picked.
  for (const char* c : {"CD_MEDICO", "CD_ESPEC", "CD_TIPO_VAGA"}) a.FieldByName(c).SetValue(cdsVagas.FieldByName(c).Value());
}

void TfrmConsultas_Agendadas::btnIncluirClick() {
  TClientDataSet& a = dmVel().cdsAgeCon;
  // EAbort is the silent way to stop an operation, so it ends the insertion without a message.
  // Other exceptions are turned into one general notice.
  try {
    TDateTime dia = 0;
    if (!DataDoDia(dia)) {
      Mensagem("Informe a data do agendamento!", 0);
      return;
    }
    // An earlier change of an appointment with a guide may have left these groups disabled, so
    // they are opened again before the new record starts.
    HabilitaGuia(true);
    HabilitaPaciente(true);
    HabilitaSolicitante(true);
    a.Close();
    a.SetCommandText(TAgenda.Get_SQL(1));
    a.Open();
    a.Append();
    a.FieldByName("DATARETORNO").SetValue(Variant::FromDate(dia));
    // Comes after Append because CarregaVagas reads the dataset's state to choose between the
    // typed hour and the list of start hours.
    CarregaVagas(dia);
    // The filters of the day shown become the initial values of the appointment. A result of zero
    // means there is no such filter, and the field stays empty for the user.
    if (const int u = InteiroPositivo(edCd_Unidade.Text())) a.FieldByName("CD_UNIDADE").SetAsInteger(u);
    if (!Trim(edCd_Medico.Text()).empty()) {
      a.FieldByName("CD_MEDICO").SetAsString(Trim(edCd_Medico.Text()));
      a.FieldByName("MEDICO").SetAsString(edMedico.Text());
    }
    if (!Trim(edCd_Espec.Text()).empty()) a.FieldByName("CD_ESPEC").SetAsString(Trim(edCd_Espec.Text()));
    if (const int t = InteiroPositivo(edCd_Tipo_vaga.Text())) a.FieldByName("CD_TIPO_VAGA").SetAsInteger(t);
    // Clears what an earlier move may have left, so the check of the patient's other bookings
    // applies to this new appointment.
    Reagendando = false;
    ModoEdicao(*this);
    // The filters of the agenda fix what they name.
    const bool profissional = !Trim(uMM().Us_Usuario_medico).empty();
    // The professional is locked in two cases: the filter already names one, or the session has
    // Us_Usuario_medico filled. Specialty and type depend on their own filter alone.
    dbeCD_MEDICO.SetEnabled(Trim(edCd_Medico.Text()).empty() && !profissional);
    btnBusca_Medico.SetEnabled(Trim(edCd_Medico.Text()).empty() && !profissional);
    dbeCD_ESPEC.SetEnabled(Trim(edCd_Espec.Text()).empty());
    dbeCD_TIPO_VAGA.SetEnabled(Trim(edCd_Tipo_vaga.Text()).empty());
    btnImportar.SetEnabled(true);
    btnImportar.SetVisible(true);
    btnDesfazer.SetVisible(false);
    btnReagendar.SetEnabled(false);
    pnNavegacao.SetVisible(false);
    dbxFLG_REALIZOU.SetVisible(false);
    AjustaGestante();
    pgcPrincipal.SetActivePage(&tsCadastro);
    dbeDATARETORNO.SetFocus();
  } catch (const EAbort&) {
  } catch (const std::exception&) {
    Mensagem("Impossível incluir registro!", 0);
  }
}

// Common start of a change, used by btnAlterarClick and by ReagendarDaLista. It expects cdsAgeCon
// to hold the appointment already.
void TfrmConsultas_Agendadas::EditaAgendamento() {
  TClientDataSet& a = dmVel().cdsAgeCon;
  // Must be taken before anything is edited. VerificaGravacao compares this place with the one at
  // saving time to decide whether the rules of the day apply and whether the appointment already
  // occupies a place in its block.
  LugarAntes = Guarda(LugarDe(a));
  a.Edit();
  // Runs after Edit, because AjustaGestante writes the flag only while the dataset is being
  // edited.
  AjustaGestante();
  dbeHORA.SetVisible(true);
  dblHORA.SetVisible(false);
  ModoEdicao(*this);
  // With a guide linked, the guide number, the patient and the requesting professional are locked,
  // which keeps the appointment matching its guide. Without one all three groups are open.
  const bool semGuia = TextoCampo(a, "ID_GUIA_ENCA").empty();
  HabilitaGuia(semGuia);
  HabilitaPaciente(semGuia);
  HabilitaSolicitante(semGuia);
  const bool profissional = !Trim(uMM().Us_Usuario_medico).empty();
  dbeCD_MEDICO.SetEnabled(!profissional);
  btnBusca_Medico.SetEnabled(!profissional);
  // Importing and undoing belong to new appointments, so both buttons are hidden during a change.
  btnImportar.SetVisible(false);
  btnDesfazer.SetVisible(false);
  pnNavegacao.SetVisible(false);
  dbxFLG_REALIZOU.SetVisible(true);
  pgcPrincipal.SetActivePage(&tsCadastro);
  dbeDATARETORNO.SetFocus();
}

// Needs both the loaded appointment and a current row in the list, because the sheet number tested
// below comes from the list while the edit happens in cdsAgeCon.
void TfrmConsultas_Agendadas::btnAlterarClick() {
  TClientDataSet& a = dmVel().cdsAgeCon;
  if (!a.Active() || a.IsEmpty() || !TemRegistros(cdsLista)) {
    Mensagem("Nenhum registro foi selecionado!", 2);
    return;
  }
  // btnSalvarClick appends a sheet on each save when Flag_Agenda_FA is "S". Stopping here keeps an
  // appointment whose row already shows a sheet from receiving a second one.
  if (!TextoCampo(cdsLista, "NFICHA").empty()) {
    Mensagem(
        "Não será possível alterar este agendamento porque já foi gerada uma Ficha de Atendimento para ele!\rSerá "
        "necessário excluir a Ficha gerada antes de alterá-lo!",
        2);
    return;
  }
  try {
    Reagendando = false;
    // The button stays disabled until the edit has really begun. If EditaAgendamento throws, there
    // is nothing to move and the button remains off.
    btnReagendar.SetEnabled(false);
    EditaAgendamento();
    btnReagendar.SetEnabled(true);
  } catch (const EAbort&) {
  } catch (const std::exception&) {
    Mensagem("Impossível alterar registro!", 0);
  }
}

void TfrmConsultas_Agendadas::ReagendarDaLista() {
  if (!TemRegistros(cdsLista)) {
    Mensagem("Nenhum registro foi selecionado!", 2);
    return;
  }
  if (!TextoCampo(cdsLista, "NFICHA").empty()) {
    Mensagem(
        "Não será possível reagendar porque já foi gerada uma Ficha de Atendimento para ele!\rSerá necessário excluir "
        "a Ficha gerada antes de alterá-lo!",
        2);
    return;
  }
  try {
    // Loads the appointment of the current row itself, so the move does not depend on what
    // cdsAgeCon held before.
    CarregaAgendamento(cdsLista.FieldByName("CD_AGENDA").Value());
    EditaAgendamento();
    // The order matters: btnReagendarClick returns at once unless the dataset is in edit, so
    // EditaAgendamento has to come before it.
    btnReagendar.SetEnabled(true);
    btnReagendarClick();
  } catch (const EAbort&) {
  } catch (const std::exception&) {
    Mensagem("Impossível alterar registro!", 2);
  }
}

void TfrmConsultas_Agendadas::btnReagendarClick() {
  TClientDataSet& a = dmVel().cdsAgeCon;
  if (!EmEdicao(a)) return;
  // Makes VerificaGravacao skip the check of the patient's other bookings. Closing the window does
  // not reset it. It lasts until a save, a cancel, or the next start through btnIncluirClick or
  // btnAlterarClick.
  Reagendando = true;
  TfrmConsultas_Reagendar& r = frmConsultas_Reagendar();
  // The window receives the patient and the current professional, specialty and type as they stand
  // in the edit, including values typed but not yet saved.
  r.edPaciente.SetText(dbePACIENTE.Text());
  r.NMATRICULA = TextoCampo(a, "NMATRICULA");
  r.CD_MEDICO = TextoCampo(a, "CD_MEDICO");
  r.CD_ESPEC = TextoCampo(a, "CD_ESPEC");
  r.CD_TIPO_VAGA = TextoCampo(a, "CD_TIPO_VAGA");
  r.ShowModal();
}

// Drops the unsaved values, closes the appointment and returns the form to consultation. If the
// list has rows, the current one is loaded again, so the tab shows stored data and not what was
// typed.
void TfrmConsultas_Agendadas::btnCancelarClick() {
  TClientDataSet& a = dmVel().cdsAgeCon;
  if (EmEdicao(a)) a.Cancel();
  a.Close();
  Reagendando = false;
  btnImportar.SetVisible(false);
  btnDesfazer.SetVisible(false);
  pgcPrincipal.SetActivePage(&tsCadastro);
  ModoConsulta(*this);
  // The permission works in reverse: it names a block, so a true answer disables the button. It is
  // evaluated after ModoConsulta here and in btnSalvarClick, so its result is the last one applied
  // to the button.
  btnGeraFA.SetEnabled(!dm().VerificaPermissaoBotao("Vel_Bloquear_Gera_FA_Agenda", InteiroPositivo(uMM().US_CODIGO), "BLQ"));
  if (cdsLista.Active()) {
    pnNavegacao.SetVisible(!cdsLista.IsEmpty());
    if (!cdsLista.IsEmpty()) CarregaAgendamento(cdsLista.FieldByName("CD_AGENDA").Value());
  } else {
    pnNavegacao.SetVisible(false);
  }
}

// --- links ---

void TfrmConsultas_Agendadas::LigacoesMudaram() {
  // Outside an edit the links also change when another appointment is loaded, and then the
  // controls must be left alone.
  TClientDataSet& a = dmVel().cdsAgeCon;
  if (!EmEdicao(a)) return;
  // One filled link of the three is enough to lock the patient and professional controls below.
  // They open again only when all three are empty.
  const bool livre =
      TextoCampo(a, "ID_GUIA_ENCA").empty() && TextoCampo(a, "NFICHA").empty() && TextoCampo(a, "ID_ESPERA").empty();
  for (TControl* c :
       std::initializer_list<TControl*>{&dbeNMATRICULA, &btnBusca_Paciente, &dbeCD_MEDICO, &btnBusca_Solicitante})
    c->SetEnabled(livre);
  btnDesfazer.SetEnabled(!livre);
  // Undo is offered only while a new appointment carries a link. In a change the button stays
  // hidden even if a link is present.
  btnDesfazer.SetVisible(a.State() == dsInsert && !livre);
}

void TfrmConsultas_Agendadas::btnDesfazerClick() {
  TClientDataSet& a = dmVel().cdsAgeCon;
  if (!EmEdicao(a)) return;
  // Only the links are removed. The patient, the requesting professional and the plan brought by
  // the import stay in the appointment and can now be edited.
  for (const char* c : {"ID_GUIA_ENCA", "NFICHA", "ID_ESPERA"}) a.FieldByName(c).Clear();
  btnImportar.SetVisible(true);
  btnDesfazer.SetVisible(false);
  LigacoesMudaram();
}

void TfrmConsultas_Agendadas::ImportaEspera() {
  TClientDataSet& a = dmVel().cdsAgeCon;
  if (!EmEdicao(a)) return;
  // The professional and the specialty are passed to the waiting list window, so both must be
  // known before it opens.
  if (TextoCampo(a, "CD_MEDICO").empty()) {
    Mensagem("Primeiro informe o profissional!", 2);
    dbeCD_MEDICO.SetFocus();
    return;
  }
  if (TextoCampo(a, "CD_ESPEC").empty()) {
    Mensagem("Primeiro informe a especialidade!", 2);
    dbeCD_ESPEC.SetFocus();
    return;
  }
  // The old link goes before the window opens, so leaving it without a choice results in an
  // appointment with no waiting list entry.
  a.FieldByName("ID_ESPERA").Clear();
  TPedidoTela p{"", "frmImporta_Espera", 0};
  p.Com("CD_MEDICO", Variant(TextoCampo(a, "CD_MEDICO"))).Com("CD_ESPEC", Variant(TextoCampo(a, "CD_ESPEC")));
  TResultadoTela r = AbreTela(std::move(p), "Lista de Espera");
  if (r.ModalResult != mrOk || r.Valor("ID_ESPERA").IsNull()) return;
  Tdm& d = dm();
  d.cdsGet_Values.Close();
  // The window's answer is used only for the entry's key. The patient and the professional of that
  // entry are read here from the table.
  d.cdsGet_Values.SetCommandText("SELECT NMATRICULA, CD_MEDICO FROM ESPERA WHERE ID_ESPERA = :ID_ESPERA");
  d.cdsGet_Values.Params.ParamByName("ID_ESPERA").SetValue(r.Valor("ID_ESPERA"));
  d.cdsGet_Values.Open();
  const bool achou = !d.cdsGet_Values.IsEmpty();
  // The values are copied out before the query is closed, since cdsGet_Values is shared by many
  // small queries and its fields cannot be read once it is closed. If the entry was not found, the
  // method ends below with the appointment otherwise unchanged.
  const Variant paciente = achou ? d.cdsGet_Values.FieldByName("NMATRICULA").Value() : Variant();
  const Variant medico = achou ? d.cdsGet_Values.FieldByName("CD_MEDICO").Value() : Variant();
  d.cdsGet_Values.Close();
  if (!achou) return;
  a.FieldByName("ID_ESPERA").SetValue(r.Valor("ID_ESPERA"));
  a.FieldByName("NMATRICULA").SetValue(paciente);
  // Setting the field from code does not move the focus, so the exit handler is called by hand to
  // load the patient and bring the plan with it.
  dbeNMATRICULAExit();
  // The professional of the waiting list entry becomes the requester. CD_MEDICO remains the one
  // who will attend, as entered before the import.
  if (!medico.IsNull()) a.FieldByName("CD_MEDICO_SOLICITANTE").SetValue(medico);
  AjustaGestante();
  btnImportar.SetVisible(false);
}

void TfrmConsultas_Agendadas::ImportaFicha() {
  TClientDataSet& a = dmVel().cdsAgeCon;
  if (!EmEdicao(a)) return;
  TResultadoTela r = AbreTela({"", "frmPesq_FichaAtendimento", 2}, "Pesquisa de Fichas de Atendimento");
  if (r.ModalResult != mrOk || r.Valor("NFICHA").IsNull()) return;
  a.FieldByName("NFICHA").SetValue(r.Valor("NFICHA"));
  // A sheet that comes without a patient leaves the patient already entered in place, and the same
  // holds for the requester below.
  if (!r.Valor("NMATRICULA").IsNull()) a.FieldByName("NMATRICULA").SetValue(r.Valor("NMATRICULA"));
  dbeNMATRICULAExit();
  if (!r.Valor("CD_MEDICO").IsNull()) a.FieldByName("CD_MEDICO_SOLICITANTE").SetValue(r.Valor("CD_MEDICO"));
  // dbeNMATRICULAExit returns early when there is no patient and then does not reach its own call,
  // so the question is settled again here.
  AjustaGestante();
  btnImportar.SetVisible(false);
}

// Follows the same steps as ImportaFicha, with the guide as the link. Writing ID_GUIA_ENCA makes
// LigacoesMudaram lock the patient and offer the undo button.
void TfrmConsultas_Agendadas::ImportaGuia() {
  TClientDataSet& a = dmVel().cdsAgeCon;
  if (!EmEdicao(a)) return;
  TResultadoTela r = AbreTela({"", "frmImporta_Guias", 0}, "Lista de Solicitações");
  if (r.ModalResult != mrOk || r.Valor("ID_GUIA_ENCA").IsNull()) return;
  a.FieldByName("ID_GUIA_ENCA").SetValue(r.Valor("ID_GUIA_ENCA"));
  if (!r.Valor("NMATRICULA").IsNull()) a.FieldByName("NMATRICULA").SetValue(r.Valor("NMATRICULA"));
  dbeNMATRICULAExit();
  if (!r.Valor("CD_MEDICO").IsNull()) a.FieldByName("CD_MEDICO_SOLICITANTE").SetValue(r.Valor("CD_MEDICO"));
  AjustaGestante();
  btnImportar.SetVisible(false);
}

// --- patient and searches ---

namespace {

// The session's patient dataset holds the appointment's patient.
void CarregaPaciente(const Variant& Matricula) {
  Tdm& d = dm();
  d.cdsPaciente.Close();
  // A missing patient number leaves the dataset closed, so nobody else's data stays on screen.
  // Callers therefore test Active() and IsEmpty() before they read a patient field.
  if (Matricula.IsNull() || Matricula.IsEmpty()) return;
  d.cdsGet_Data.OpenSetDataTo(TCadsocial.Get_SQL(2), std::vector<std::pair<std::string, Variant>>{{"NMATRICULA", Matricula}},
                              d.cdsPaciente);
}

}  // namespace

// Central step for a patient just entered, whether typed, searched or imported. It loads the
// record, opens the windows chosen in the parameters, copies the plan, reviews the pregnancy
// question and moves the focus on.
void TfrmConsultas_Agendadas::dbeNMATRICULAExit() {
  TClientDataSet& a = dmVel().cdsAgeCon;
  if (!EmEdicao(a)) return;
  // Focus goes to the first field the user can still fill. The professional may be locked by a
  // link or by a filter, and the specialty by a filter.
  auto foco = [this] {
    if (dbeCD_MEDICO.Enabled()) dbeCD_MEDICO.SetFocus();
    else if (dbeCD_ESPEC.Enabled()) dbeCD_ESPEC.SetFocus();
    else dbeCD_MEDICO_SOLICITANTE.SetFocus();
  };
  if (a.FieldByName("NMATRICULA").IsNull()) {
    foco();
    return;
  }
  const Variant paciente = a.FieldByName("NMATRICULA").Value();
  CarregaPaciente(paciente);
  TClientDataSet& p = dm().cdsPaciente;
  if (cbHistorico.Checked()) {
    TPedidoTela h{"", "frmMostra_Paciente_Consulta", 0};
    AbreTela(h.Com("NMATRICULA", paciente).Com("NOME", Variant(TextoCampo(a, "PACIENTE"))).Com("FUTUROS", Variant(false)));
  }
  if (cbFaltas.Checked()) {
    TPedidoTela h{"", "frmFaltas_Paciente", 0};
    AbreTela(h.Com("NMATRICULA", paciente), "Faltas do Paciente");
  }
  if (cbAtualizar_Cadastro.Checked() && p.Active() && !p.IsEmpty()) {
    const std::string dias = Trim(edDias.Text());
    const TField& alterou = p.FieldByName("DT_ALTEROU");
    // With "30" in edDias, a record changed 30 days ago still counts as recent and one changed 31
    // days ago opens the registration. An empty limit or a record without a change date also opens
    // it.
    const bool recente =
        !dias.empty() && !alterou.IsNull() && Date() - std::floor(alterou.AsDateTime()) <= InteiroPositivo(dias);
    if (!recente) {
      TPedidoTela h{"", TextoCampo(p, "FLG_FLUTUANTE") == "T" ? "frmPaciente_Flutuante" : "frmPaciente", 2};
      AbreTela(h.Com("NMATRICULA", paciente), "Cadastro do Paciente");
      // The number is written again and the record reloaded after the window closes, so the
      // appointment keeps its patient and the screen shows the data as just corrected.
      a.FieldByName("NMATRICULA").SetValue(paciente);
      CarregaPaciente(paciente);
    }
  }
  // The patient's plan replaces the one in the appointment each time this handler runs. A patient
  // without a plan leaves the current value as it is.
  if (p.Active() && !p.IsEmpty() && !p.FieldByName("CD_CONVENIO").IsNull())
    a.FieldByName("CD_CONVENIO").SetValue(p.FieldByName("CD_CONVENIO").Value());
  AjustaGestante();
  foco();
}

void TfrmConsultas_Agendadas::AbreCadastroPaciente() {
  TClientDataSet& p = dm().cdsPaciente;
  if (!p.Active() || p.IsEmpty()) return;
  // Copied first, because CarregaPaciente closes the very dataset this value comes from before
  // opening it again.
  const Variant paciente = p.FieldByName("NMATRICULA").Value();
  TPedidoTela h{"", TextoCampo(p, "FLG_FLUTUANTE") == "T" ? "frmPaciente_Flutuante" : "frmPaciente", 2};
  AbreTela(h.Com("NMATRICULA", paciente), "Cadastro do Paciente");
  TClientDataSet& a = dmVel().cdsAgeCon;
  // When an appointment is only being viewed, the patient's data is refreshed and the appointment
  // itself stays untouched.
  if (EmEdicao(a)) a.FieldByName("NMATRICULA").SetValue(paciente);
  CarregaPaciente(paciente);
}

void TfrmConsultas_Agendadas::btnBusca_PacienteClick() {
  TClientDataSet& a = dmVel().cdsAgeCon;
  if (!EmEdicao(a)) return;
  // A waiting list entry belongs to one patient, so its link is dropped before another can be
  // chosen. It is dropped even if the search is then cancelled.
  a.FieldByName("ID_ESPERA").Clear();
  TResultadoTela r = AbreTela({"", "frmPesq_Paciente", 0}, "Pesquisa de Pacientes");
  if (r.ModalResult == mrOk && !r.Valor("NMATRICULA").IsNull()) {
    a.FieldByName("NMATRICULA").SetValue(r.Valor("NMATRICULA"));
    dbeNMATRICULAExit();
    return;
  }
  if (dbeCD_MEDICO.Enabled()) dbeCD_MEDICO.SetFocus();
  else if (dbeCD_ESPEC.Enabled()) dbeCD_ESPEC.SetFocus();
  else dbeCD_MEDICO_SOLICITANTE.SetFocus();
}

void TfrmConsultas_Agendadas::dbeCD_MEDICOExit() {
  TClientDataSet& a = dmVel().cdsAgeCon;
  // Proposes a specialty only when a professional is given and the specialty is still empty, so a
  // choice already made is not replaced.
  if (!EmEdicao(a) || TextoCampo(a, "CD_MEDICO").empty() || !TextoCampo(a, "CD_ESPEC").empty()) return;
  TdmVel& v = dmVel();
  v.cdsMedEsp.Close();
  dm().cdsGet_Data.OpenSetDataTo(
      TUnidade_prof_espec.Get_SQL(3),
      std::vector<std::pair<std::string, Variant>>{{"CD_UNIDADE", Variant(InteiroPositivo(edCd_Unidade.Text()))},
                                                   {"CD_MEDICO", a.FieldByName("CD_MEDICO").Value()}},
      v.cdsMedEsp);
  // One specialty for this professional at the unit is taken directly, and several open a window
  // for the user to choose. With none the field stays empty, and VerificaGravacao will ask for it.
  if (v.cdsMedEsp.RecordCount() == 1) {
    a.FieldByName("CD_ESPEC").SetValue(v.cdsMedEsp.FieldByName("CD_ESPEC").Value());
  } else if (v.cdsMedEsp.RecordCount() > 1) {
    // The choice is read from the current row of cdsMedEsp, so that dataset must stay open until
    // after the window has closed.
    if (frmEspecialidade_Profissional().ShowModal() == mrOk)
      a.FieldByName("CD_ESPEC").SetValue(v.cdsMedEsp.FieldByName("CD_ESPEC").Value());
  }
  v.cdsMedEsp.Close();
}

void TfrmConsultas_Agendadas::btnBusca_MedicoClick() {
  TClientDataSet& a = dmVel().cdsAgeCon;
  if (!EmEdicao(a)) return;
  TfrmPesq_Profissional& p = frmPesq_Profissional();
  // Both searches for a professional set Unidade before showing the window, "A" here and "T" for
  // the requester, so neither runs with the value left by the other.
  p.Unidade = "A";
  if (p.ShowModal() == mrOk && p.cdsPesquisa.Active() && !p.cdsPesquisa.IsEmpty())
    a.FieldByName("CD_MEDICO").SetValue(p.cdsPesquisa.FieldByName("CD_MEDICO").Value());
  dbeCD_ESPEC.SetFocus();
}

void TfrmConsultas_Agendadas::btnBusca_SolicitanteClick() {
  TClientDataSet& a = dmVel().cdsAgeCon;
  if (!EmEdicao(a)) return;
  TfrmPesq_Profissional& p = frmPesq_Profissional();
  p.Unidade = "T";
  if (p.ShowModal() == mrOk && p.cdsPesquisa.Active() && !p.cdsPesquisa.IsEmpty())
    a.FieldByName("CD_MEDICO_SOLICITANTE").SetValue(p.cdsPesquisa.FieldByName("CD_MEDICO").Value());
  dbeOBS.SetFocus();
}

void TfrmConsultas_Agendadas::btnBusca_EspecialidadeClick() {
  TClientDataSet& a = dmVel().cdsAgeCon;
  if (!EmEdicao(a)) return;
  PesquisaCampoNovo("Especialidade", "ESPECIALIDADES", "CD_ESPEC", "ESPECIFICACAO", a.FieldByName("CD_ESPEC"),
                    "frmEspecialidades");
  dbeCD_TIPO_VAGA.SetFocus();
}

void TfrmConsultas_Agendadas::btnBusca_Tipo_VagaClick() {
  TClientDataSet& a = dmVel().cdsAgeCon;
  if (!EmEdicao(a)) return;
  PesquisaCampoNovo("Tipo de Vaga", "TIPO_VAGA", "CD_TIPO_VAGA", "DE_TIPO_VAGA", a.FieldByName("CD_TIPO_VAGA"),
                    "frmTipo_Vaga");
  dbeCD_MEDICO_SOLICITANTE.SetFocus();
}

void TfrmConsultas_Agendadas::btnBusca_ConvenioClick() {
  TClientDataSet& a = dmVel().cdsAgeCon;
  if (!EmEdicao(a)) return;
  PesquisaCampo("Convênios", "CONVENIOS", "CD_CONVENIO", "NOME", a.FieldByName("CD_CONVENIO"));
  dbeNMATRICULA.SetFocus();
}

// --- saving ---

// The booking rules of the screen; false after the first refusal (shown, the field
// focused), nothing written.
bool TfrmConsultas_Agendadas::VerificaGravacao() {
  // The checks run from cheap to costly: required fields first, then the place in the agenda,
  // which needs queries, and last the specialty's limits on sex and age. The order also decides
  // which message the user sees when several rules fail.
  TdmVel& v = dmVel();
  TClientDataSet& a = v.cdsAgeCon;
  Tdm& d = dm();
  // Returns false in every case, so a check can show its message, set the focus and leave the
  // method in one statement.
  auto recusa = [](const std::string& texto, int tipo, TControl& foco) {
    Mensagem(texto, tipo);
    foco.SetFocus();
    return false;
  };
  if (a.FieldByName("DATARETORNO").IsNull()) return recusa("Informe a data do agendamento!", 0, dbeDATARETORNO);
  // Focus goes to whichever hour control is on screen, since the two share one place on the tab.
  if (a.FieldByName("HORA").IsNull())
    return recusa("Informe o horário do agendamento!", 0,
                  dblHORA.Visible() ? static_cast<TControl&>(dblHORA) : static_cast<TControl&>(dbeHORA));
  if (a.FieldByName("NMATRICULA").IsNull()) return recusa("Informe o paciente agendado!", 0, dbeNMATRICULA);
  TClientDataSet& p = d.cdsPaciente;
  // cdsPaciente may hold another patient or be closed, for instance if the number was changed
  // without its exit handler running. The checks on activity, sex and age below need the
  // appointment's own patient.
  if (!p.Active() || p.IsEmpty() || TextoCampo(p, "NMATRICULA") != TextoCampo(a, "NMATRICULA"))
    CarregaPaciente(a.FieldByName("NMATRICULA").Value());
  if (p.Active() && !p.IsEmpty() && TextoCampo(p, "ATIVO") == "F")
    return recusa("Este paciente está INATIVO. A operação será cancelada!", 0, dbeNMATRICULA);
  if (TextoCampo(a, "CD_MEDICO").empty()) return recusa("Informe o profissional!", 0, dbeCD_MEDICO);
  if (TextoCampo(a, "CD_ESPEC").empty()) return recusa("Informe a especialidade!", 0, dbeCD_ESPEC);
  if (TextoCampo(a, "CD_TIPO_VAGA").empty()) return recusa("Informe o tipo de vaga!", 0, dbeCD_TIPO_VAGA);
  // Date and time are separated because the queries below compare them with separate parameters.
  const TDateTime data = std::floor(a.FieldByName("DATARETORNO").AsDateTime());
  const TDateTime hora = TimeOf(a.FieldByName("HORA").AsDateTime());
  const TLugarAgenda agora = LugarDe(a);
  const bool novo = a.State() == dsInsert;
  // A new appointment has no earlier place. For a change, Le rebuilds the one EditaAgendamento
  // stored.
  const TLugarAgenda antes = novo ? TLugarAgenda{} : Le(LugarAntes);
  // Only a change of date or time meets the rules of the day.
  const bool mudouLugar = novo || !(agora == antes);
  // The place counts as changed if any of its six parts differs: unit, professional, specialty,
  // type, date or hour. An appointment from a past day can thus still have its notes corrected,
  // but cannot be moved to a day already gone.
  if (mudouLugar && data < std::floor(Date()))
    return recusa("Essa data não está mais disponível para agendamento!", 0, dbeDATARETORNO);
  if (!TextoCampo(a, "CD_UNIDADE_EXCLUSIVA").empty() &&
      InteiroPositivo(TextoCampo(a, "CD_UNIDADE_EXCLUSIVA")) != UnidadeAtualSessao())
    return recusa("Este tipo de vaga é exclusivo para a unidade \r" + TextoCampo(a, "DE_UNIDADE_EXCLUSIVA") + "!", 1,
                  dbeCD_TIPO_VAGA);
  // An appointment without a unit of its own is checked against the unit of the filter.
  const int unidade =
      a.FieldByName("CD_UNIDADE").IsNull() ? InteiroPositivo(edCd_Unidade.Text()) : a.FieldByName("CD_UNIDADE").AsInteger();
  if (mudouLugar) {
    // Leaves its result open in the shared cdsGet_Values. Each use below reads what it needs and
    // closes the dataset before a refusal can leave the method.
    auto consulta = [&](const std::string& sql, std::vector<std::pair<std::string, Variant>> params) {
      d.cdsGet_Values.Close();
      d.cdsGet_Values.SetCommandText(sql);
      for (auto& [n, val] : params) d.cdsGet_Values.Params.ParamByName(n).SetValue(val);
      d.cdsGet_Values.Open();
    };
    consulta(TFeriado.Get_SQL(6), {{"DT_FERIADO", Variant::FromDate(data)}, {"CD_UNIDADE", Variant(unidade)}});
    const bool feriado = !d.cdsGet_Values.IsEmpty();
    d.cdsGet_Values.Close();
    if (feriado) return recusa("Não é possível agendar consultas para um feriado!", 1, dbeDATARETORNO);
    // The block of the hour; the appointment's own place does not count while it stays in it.
    consulta(
        "SELECT QTD_VAGAS, QTD_AGENDADA, HR_INI, HR_FIM FROM AGENDA_VAGAS WHERE (CD_UNIDADE = :CD_UNIDADE) AND "
        "(CD_MEDICO = :CD_MEDICO) AND (CD_ESPEC = :CD_ESPEC) AND (CD_TIPO_VAGA = :CD_TIPO_VAGA) AND (DATA = :DATA) "
        "AND HR_INI <= :HORA AND HR_FIM >= :HORA",
        {{"CD_UNIDADE", Variant(unidade)},
         {"CD_MEDICO", Variant(TextoCampo(a, "CD_MEDICO"))},
         {"CD_ESPEC", Variant(TextoCampo(a, "CD_ESPEC"))},
         {"CD_TIPO_VAGA", a.FieldByName("CD_TIPO_VAGA").Value()},
         {"DATA", Variant::FromDate(data)},
         {"HORA", Variant::FromTime(hora)}});
    // Stays false when no block covers the hour, so a missing block and a full one lead to the
    // same refusal. Both ends belong to the block: one from 08:00 to 12:00 accepts 08:00 and
    // 12:00.
    bool vaga = false;
    if (!d.cdsGet_Values.IsEmpty()) {
      const int vagas = d.cdsGet_Values.FieldByName("QTD_VAGAS").AsInteger();
      int agendadas =
          d.cdsGet_Values.FieldByName("QTD_AGENDADA").IsNull() ? 0 : d.cdsGet_Values.FieldByName("QTD_AGENDADA").AsInteger();
      // Take a block from 08:00 to 12:00 with 5 places, all 5 booked. Moving an appointment in it
      // from 09:00 to 10:00 leaves 4 counted, and 4 < 5 accepts it. A new appointment at 10:00
      // counts 5, and 5 < 5 refuses it. One coming from another block or day gets no discount
      // either.
      if (!novo && antes.unidade == agora.unidade && antes.medico == agora.medico && antes.espec == agora.espec &&
          antes.tipo == agora.tipo && antes.data == agora.data && !antes.hora.empty()) {
        const std::string ini = FormatDateTime("hh:nn:ss", d.cdsGet_Values.FieldByName("HR_INI").AsDateTime());
        const std::string fim = FormatDateTime("hh:nn:ss", d.cdsGet_Values.FieldByName("HR_FIM").AsDateTime());
        if (antes.hora >= ini && antes.hora <= fim && agendadas > 0) --agendadas;
      }
      vaga = agendadas < vagas;
    }
    d.cdsGet_Values.Close();
    if (!vaga) return recusa("Não existe vaga disponível para este dia!", 1, dbeDATARETORNO);
    consulta(TAusencia_prof.Get_SQL(4), {{"CD_UNIDADE", Variant(unidade)},
                                         {"CD_MEDICO", Variant(TextoCampo(a, "CD_MEDICO"))},
                                         {"DATA", Variant::FromDate(data)},
                                         {"HORA", Variant::FromTime(hora)}});
    const bool ausente = !d.cdsGet_Values.IsEmpty();
    d.cdsGet_Values.Close();
    if (ausente)
      return recusa("Não será possível concluir este agendamento porque o profissional estará ausente!", 1, dbeDATARETORNO);
    // The appointment being changed is no conflict of its own.
    TdmVel::TAgendaPropria proprio;
    // The lengths are those of the two formats used in LugarDe. Testing them first keeps substr
    // and stoi away from the empty text of a null date or hour, and then the default values of
    // proprio remain. Seconds are set to zero, so "08:30:00" gives 8 and 30.
    if (!novo && antes.data.size() == 10 && antes.hora.size() == 8) {
      proprio.Data = EncodeDate(std::stoi(antes.data.substr(0, 4)), std::stoi(antes.data.substr(5, 2)),
                                std::stoi(antes.data.substr(8, 2)));
      proprio.Hora = EncodeTime(std::stoi(antes.hora.substr(0, 2)), std::stoi(antes.hora.substr(3, 2)), 0);
      proprio.Medico = antes.medico;
    }
    // A move skips this check altogether. For a new appointment nullptr is passed, as there is no
    // earlier booking of its own to leave out.
    if (!Reagendando &&
        !v.Verifica_Agenda_Paciente(unidade, a.FieldByName("NMATRICULA").AsInteger(), TextoCampo(a, "CD_ESPEC"), data,
                                    Duplicidade, Futuros, Vigencia, novo ? nullptr : &proprio))
      return false;
  }
  // Locate also positions the specialty's row, from which the limits on sex and age are read
  // below. Without that row the save does not go ahead.
  TClientDataSet& esp = dmLista().cdsLisEsp;
  if (!esp.Active() || !esp.Locate("CD_ESPEC", Variant(TextoCampo(a, "CD_ESPEC")))) return false;
  const std::string sexoEsp = TextoCampo(esp, "SEXO"), sexo = TextoCampo(p, "SEXO");
  // Only "M" and "F" restrict, and other values accept everyone. A patient whose sex is not
  // recorded does not match either of them and is refused by a restricted specialty.
  if ((sexoEsp == "M" || sexoEsp == "F") && sexoEsp != sexo)
    return recusa(
        "Sexo incompatível com a especialidade da ficha!\r\rSexo do paciente: " + sexo + "\r" + "Exigido: " + sexoEsp, 0,
        dbeCD_ESPEC);
  // The age on the appointment's day.
  if (p.Active() && !p.IsEmpty() && !p.FieldByName("DATANASCIMENTO").IsNull()) {
    const int idade = CalculaIdade(data, p.FieldByName("DATANASCIMENTO").AsDateTime());
    const std::string texto =
        "Idade incompatível com a especialidade da ficha!\r\rIdade do paciente: " + std::to_string(idade) + "\r";
    TField& de = esp.FieldByName("IDADE_DE");
    TField& ate = esp.FieldByName("IDADE_ATE");
    // Limits are inclusive and a null one does not restrict. With a minimum of 12, age 11 is
    // refused and 12 accepted. With a maximum of 17, age 17 is accepted and 18 refused.
    if (!de.IsNull() && idade < de.AsInteger())
      return recusa(texto + "Idade mínima exigida: " + de.AsString(), 0, dbeCD_ESPEC);
    if (!ate.IsNull() && idade > ate.AsInteger())
      return recusa(texto + "Idade máxima permitida: " + ate.AsString(), 0, dbeCD_ESPEC);
  }
  return true;
}

void TfrmConsultas_Agendadas::btnSalvarClick() {
  TdmVel& v = dmVel();
  TClientDataSet& a = v.cdsAgeCon;
  if (!EmEdicao(a)) return;
  if (!VerificaGravacao()) return;
  TClientDataSet& p = dm().cdsPaciente;
  // Copies the patient's telephone into the appointment while it is still in edit. A patient
  // without one leaves the field as it was.
  if (p.Active() && !p.IsEmpty() && !p.FieldByName("FONE").IsNull())
    a.FieldByName("FONE").SetValue(p.FieldByName("FONE").Value());
  try {
    // Post ends the edit in the client dataset only. The data is stored by GravaAgendamentos
    // further down, which is why a failure in between can return the user to editing.
    a.Post();
  } catch (const EAbort&) {
    return;
  }
  // Kept because the dataset is closed before the list is searched for this patient at the end.
  const std::string paciente = TextoCampo(a, "PACIENTE");
  // After Post the dataset is no longer in insert state, so the key tells a new appointment apart:
  // it is empty or "0" until the record has been stored.
  const bool novo = TextoCampo(a, "CD_AGENDA").empty() || TextoCampo(a, "CD_AGENDA") == "0";
  // The sheet goes with the appointment, in one transaction.
  std::vector<TClientDataSet*> grava{&a};
  TClientDataSet& fa = v.cdsFicAte;
  const bool comFicha = Trim(Flag_Agenda_FA) == "S";
  if (comFicha) {
    Tdm& d = dm();
    d.cdsGet_Values.Close();
    d.cdsGet_Values.SetCommandText(
        "SELECT COALESCE(CD_TIPO_ATEND,'000') AS CD_TIPO_ATEND FROM TIPO_VAGA WHERE "
        "CD_TIPO_VAGA = :CD_TIPO_VAGA");
    d.cdsGet_Values.Params.ParamByName("CD_TIPO_VAGA").SetValue(a.FieldByName("CD_TIPO_VAGA").Value());
    d.cdsGet_Values.Open();
    // The sheet's type of attendance comes from the type of vacancy. A vacancy type that is not
    // found or has none configured falls back to "000".
    const std::string tipo = d.cdsGet_Values.IsEmpty() ? "000" : TextoCampo(d.cdsGet_Values, "CD_TIPO_ATEND");
    d.cdsGet_Values.Close();
    try {
      fa.Close();
      fa.SetCommandText(TFichaatendimento.Get_SQL(1));
      fa.Open();
      // Tag keeps this value only while the sheet is being filled and saved. The two handlers
      // below and the step after the save set it back to 0 when they close the dataset.
      fa.Tag = 9;
      fa.Append();
      PreencheFicha(fa, tipo.empty() ? "000" : tipo, false);
      fa.Post();
    } catch (const EAbort&) {
      fa.Close();
      fa.Tag = 0;
      // The appointment was already posted locally, so it is put back into edit for the user to
      // correct or cancel. Nothing has been sent to the database at this point.
      a.Edit();
      return;
    } catch (const std::exception& e) {
      fa.Close();
      fa.Tag = 0;
      a.Edit();
      Mensagem(std::string("Não foi possível gerar a Ficha de Atendimento do agendamento!\r\r") + e.what(), 1);
      return;
    }
    grava.push_back(&fa);
  }
  const TdmVel::TGravacaoAgenda r = v.GravaAgendamentos(grava);
  // The sheet's dataset is released whether the save succeeded or was refused. A new attempt fills
  // another sheet from the appointment as it stands then.
  if (comFicha) {
    fa.Close();
    fa.Tag = 0;
  }
  if (r != TdmVel::TGravacaoAgenda::Gravada) {
    // Refused: the appointment stays in edit as typed; nothing was stored.
    if (a.State() == dsBrowse && !a.IsEmpty()) a.Edit();
    return;
  }
  // A new appointment gets its key while being stored, so the key is asked of the data module.
  // Index 0 is the appointment, the first dataset placed in grava.
  const int64_t chave = novo ? v.ChaveAgendaGravada(0) : a.FieldByName("CD_AGENDA").AsInteger();
  if (MensagemConfirmacao("Deseja imprimir um comprovante de agendamento para o paciente?", TMsgDlgType::mtConfirmation,
                          mbYesNo) == mrYes) {
    TdmiComprovante& r = dmiComprovante();
    r.CD_AGENDA = std::to_string(chave);
    r.Direto = false;
    r.ImprimirConsulta();
  }
  ModoConsulta(*this);
  btnGeraFA.SetEnabled(!dm().VerificaPermissaoBotao("Vel_Bloquear_Gera_FA_Agenda", InteiroPositivo(uMM().US_CODIGO), "BLQ"));
  Reagendando = false;
  // The appointment is closed before the list is read again, and what is needed from it, the key
  // and the patient's name, was copied earlier.
  a.Close();
  Mensagem("Registro salvo com sucesso!", 2);
  AtualizaLista();
  if (TemRegistros(cdsLista)) {
    // Puts the cursor on the first row with the saved patient's name. If there is none, for
    // example because the appointment moved to another day, the list goes back to its first row.
    for (cdsLista.First(); !cdsLista.Eof(); cdsLista.Next())
      if (TextoCampo(cdsLista, "PACIENTE") == paciente) break;
    if (cdsLista.Eof()) cdsLista.First();
  }
}

}  // namespace vel
