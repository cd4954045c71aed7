/*
 * Implements a register screen by filling in the hooks of TTelaCadastro: list query, validation,
 * datasets to save and the steps after insert, scroll and save. The record lives in
 * dmVel().cdsExaRea, reached through Cadastro(), and the item results shown for it in
 * cdsResultado, which is reloaded whenever the record or its service changes. DatasetsGravacao
 * hands the results over for the save and keeps the record's main values in ultimo_, which
 * AposInserir copies into the next new record when chkRepetir is ticked. That tick is stored as a
 * user preference. The patient lookup borrows the shared query datasets of dm(), so their previous
 * contents are lost.
 */
#include "documents/exams/f_exames_outros_laboratorios.h"

#include "data/u_faixa_inteiro.h"
#include "data/u_faixa_texto.h"
#include "data/u_mensagens.h"
#include "data/u_rotinas_dataset.h"
#include "data/utf8.h"
#include "documents/exams/u_exames_realizados.h"
#include "frame/f_pesquisa_base.h"
#include "frame/f_pesquisa_simples.h"
#include "frame/u_dm.h"
#include "frame/u_dm_velantrio.h"
#include "frame/u_mm.h"
#include "frame/u_registro_telas.h"
#include "frame/u_sessao_atual.h"
#include "model/u_classe_exames_realizados.h"
#include "platform/core/datetime.h"
#include "platform/ui/layout.h"
#include "platform/ui/session.h"

namespace vel {

TfrmExames_Realizados& frmExames_Realizados() { return SessionInstance<TfrmExames_Realizados>(); }

namespace {

// Written by chkRepetir's click and read by AoMostrar; changing it would leave the choices users
// have already stored unread.
constexpr const char* kSecaoExamesOutrosLaboratorios = "EXAMES_REALIZADOS";

// Some rows name controls that this class does not declare, such as btnPesquisa and the parents
// pnFiltros and tsCadastro; they come from the TTelaCadastro base. In each code line the button
// follows the edit: 12 + 90 = 102, and the button starts at 104.
constexpr TLayoutRow kLayout[] = {
    {.Name = "frmExames_Realizados",
     .Bounds = {0, 0, 1000, 640},
     .Caption = "Registro de Serviços Realizados em outras Entidades"},
    {.Name = "lblPeriodo", .Parent = "pnFiltros", .Bounds = {8, 4, 120, 17}},
    {.Name = "edDataIni", .Parent = "pnFiltros", .Bounds = {8, 22, 130, 24}, .Tag = 3},
    {.Name = "lblA", .Parent = "pnFiltros", .Bounds = {142, 26, 10, 17}},
    {.Name = "edDataFim", .Parent = "pnFiltros", .Bounds = {156, 22, 130, 24}, .Tag = 3},
    {.Name = "lblFiltroPaciente", .Parent = "pnFiltros", .Bounds = {296, 4, 80, 17}},
    {.Name = "edPaciente", .Parent = "pnFiltros", .Bounds = {296, 22, 80, 24}, .Tag = 3},
    {.Name = "lblFiltroServico", .Parent = "pnFiltros", .Bounds = {386, 4, 80, 17}},
    {.Name = "edServico", .Parent = "pnFiltros", .Bounds = {386, 22, 70, 24}, .Tag = 3},
    {.Name = "btnFiltroServico", .Parent = "pnFiltros", .Bounds = {458, 21, 30, 26}, .Tag = 88},
    {.Name = "lblFiltroMedico", .Parent = "pnFiltros", .Bounds = {498, 4, 90, 17}},
    {.Name = "edMedico", .Parent = "pnFiltros", .Bounds = {498, 22, 90, 24}, .Tag = 3},
    {.Name = "btnPesquisa", .Parent = "pnFiltros", .Bounds = {598, 21, 90, 26}, .ScreenMask = "Carregando..."},
    {.Name = "lblDATA", .Parent = "tsCadastro", .Bounds = {12, 8, 120, 17}},
    {.Name = "dbdDATA", .Parent = "tsCadastro", .Bounds = {12, 26, 140, 24}},
    {.Name = "chkRepetir", .Parent = "tsCadastro", .Bounds = {170, 28, 320, 20}},
    {.Name = "lblNMATRICULA", .Parent = "tsCadastro", .Bounds = {12, 56, 120, 17}},
    {.Name = "dbeNMATRICULA", .Parent = "tsCadastro", .Bounds = {12, 74, 90, 24}},
    {.Name = "btnBuscaPaciente", .Parent = "tsCadastro", .Bounds = {104, 73, 30, 26}},
    {.Name = "dbePACIENTE", .Parent = "tsCadastro", .Bounds = {138, 74, 480, 24}},
    {.Name = "lblCD_LOCAL", .Parent = "tsCadastro", .Bounds = {12, 104, 200, 17}},
    {.Name = "dbeCD_LOCAL", .Parent = "tsCadastro", .Bounds = {12, 122, 90, 24}},
    {.Name = "btnBuscaLocal", .Parent = "tsCadastro", .Bounds = {104, 121, 30, 26}},
    {.Name = "dbeLOCAL_NOME", .Parent = "tsCadastro", .Bounds = {138, 122, 480, 24}},
    {.Name = "lblCD_MEDICO", .Parent = "tsCadastro", .Bounds = {12, 152, 200, 17}},
    {.Name = "dbeCD_MEDICO", .Parent = "tsCadastro", .Bounds = {12, 170, 90, 24}},
    {.Name = "btnBuscaMedico", .Parent = "tsCadastro", .Bounds = {104, 169, 30, 26}},
    {.Name = "dbeMEDICO", .Parent = "tsCadastro", .Bounds = {138, 170, 480, 24}},
    {.Name = "lblCD_SERVICO", .Parent = "tsCadastro", .Bounds = {12, 200, 200, 17}},
    {.Name = "dbeCD_SERVICO", .Parent = "tsCadastro", .Bounds = {12, 218, 90, 24}},
    {.Name = "btnBuscaServico", .Parent = "tsCadastro", .Bounds = {104, 217, 30, 26}},
    {.Name = "dbeDE_SERVICO", .Parent = "tsCadastro", .Bounds = {138, 218, 480, 24}},
    {.Name = "lblEXAME", .Parent = "tsCadastro", .Bounds = {12, 248, 200, 17}},
    {.Name = "dbeEXAME", .Parent = "tsCadastro", .Bounds = {12, 266, 606, 24}},
    {.Name = "lblRESULTADO", .Parent = "tsCadastro", .Bounds = {12, 296, 200, 17}},
    {.Name = "dbmRESULTADO", .Parent = "tsCadastro", .Bounds = {12, 314, 606, 44}},
    {.Name = "dbgResultado", .Parent = "tsCadastro", .Bounds = {630, 8, 330, 300}, .Tag = 88},
    {.Name = "lblValor", .Parent = "tsCadastro", .Bounds = {630, 314, 200, 17}},
    {.Name = "dbeRESULTADO_ITEM", .Parent = "tsCadastro", .Bounds = {630, 332, 330, 24}},
};

// PACIENTE, PROCED and LOCAL_NOME are aliases in the SELECT of Pesquisa, so renaming one there
// empties its column here.
constexpr TColumnRow kColunas[] = {
    {.Field = "ID", .Title = "Nº", .Width = 60, .TitleAlignment = taRightJustify, .Alignment = taRightJustify},
    {.Field = "DATA", .Title = "Data", .Width = 90},
    {.Field = "PACIENTE", .Title = "Paciente", .Width = 280},
    {.Field = "PROCED", .Title = "Exame", .Width = 260},
    {.Field = "LOCAL_NOME", .Title = "Local", .Width = 220},
};

// A whole number of the column (INTEGER) typed in a filter, or none.
bool Numero(const std::string& t, int64_t& n) { return InteiroNaFaixa(Trim(t), n); }

}  // namespace

// TForm is the first base in the class declaration and is thus already built when TTelaCadastro
// receives a reference to it; swapping the two bases would break this.
TfrmExames_Realizados::TfrmExames_Realizados(TComponent* owner)
    : TForm(owner, "frmExames_Realizados"), TTelaCadastro(static_cast<TForm&>(*this)) {
  ApplyLayout(*this, kLayout);
  AddColumns(dbgLista, kColunas);
  // The third value marks names that accompany a code: read-only and skipped by Tab, so that only
  // the code is entered.
  for (auto [e, campo, leitura] : {std::tuple<TDBEdit*, const char*, bool>{&dbeNMATRICULA, "NMATRICULA", false},
                                   {&dbePACIENTE, "PACIENTE", true},
                                   {&dbeCD_LOCAL, "CD_LOCAL", false},
                                   {&dbeLOCAL_NOME, "LOCAL_NOME", true},
                                   {&dbeCD_MEDICO, "CD_MEDICO", false},
                                   {&dbeMEDICO, "MEDICO", true},
                                   {&dbeCD_SERVICO, "CD_SERVICO", false},
                                   {&dbeDE_SERVICO, "DE_SERVICO", true},
                                   {&dbeEXAME, "EXAME", false}}) {
    e->SetDataSource(&dsCadastro);
    e->SetDataField(campo);
    if (leitura) {
      e->SetReadOnly(true);
      e->SetTabStop(false);
    }
  }
  dbeEXAME.SetCharCase(ecUpperCase);
  dbdDATA.SetDataSource(&dsCadastro);
  dbdDATA.SetDataField("DATA");
  dbmRESULTADO.SetDataSource(&dsCadastro);
  dbmRESULTADO.SetDataField("RESULTADO");
  dsResultado.SetDataSet(&cdsResultado);
  dbgResultado.SetDataSource(&dsResultado);
  dbgResultado.SetReadOnly(true);
  dbgResultado.AddColumn("DE_ITEM", "Item", 150);
  dbgResultado.AddColumn("RESULTADO", "Resultado", 120);
  dbgResultado.AddColumn("DE_UNIDADE", "Unidade", 50);
  // The grid above is read-only; this edit shares its data source and changes the result of the
  // row selected there.
  dbeRESULTADO_ITEM.SetDataSource(&dsResultado);
  dbeRESULTADO_ITEM.SetDataField("RESULTADO");
  dbeNMATRICULA.OnExit = [this](TComponent&) { dbeNMATRICULAExit(); };
  dbeCD_SERVICO.OnExit = [this](TComponent&) { dbeCD_SERVICOExit(); };
  // Common path of the three code pickers. It does nothing while no record set is open, and puts
  // the record in edit mode before the picker writes the key into the field. It captures nothing,
  // so the button handlers can each keep a copy.
  auto pesquisa = [](const char* titulo, const char* tabela, const char* chave, const char* nome, const char* campo) {
    TClientDataSet& r = dmVel().cdsExaRea;
    if (!r.Active()) return;
    EditaRegistro(r);
    PesquisaCampo(titulo, tabela, chave, nome, r.FieldByName(campo));
  };
  btnBuscaLocal.OnClick = [pesquisa](TComponent&) {
    pesquisa("Local de Realização do Serviço", "TELEFONES_UTEIS", "CONT", "LUGAR", "CD_LOCAL");
  };
  btnBuscaMedico.OnClick = [pesquisa](TComponent&) {
    pesquisa("Profissional", "CADMEDICO", "CD_MEDICO", "NOME", "CD_MEDICO");
  };
  btnBuscaServico.OnClick = [this, pesquisa](TComponent&) {
    pesquisa("Serviço", "CADSERVICO", "CD_SERVICO", "DE_SERVICO", "CD_SERVICO");
    // Run by hand so that the result items change with the service picked.
    dbeCD_SERVICOExit();
  };
  btnBuscaPaciente.OnClick = [this](TComponent&) {
    TResultadoTela r = AbreTela(TPedidoTela{"", "frmPesq_Paciente", 0});
    // Leaving the search without a choice, or with a choice that has no registration number, keeps
    // the record as it was and does not even start an edit.
    if (r.ModalResult != mrOk || r.Valor("NMATRICULA").IsNull()) return;
    TClientDataSet& cds = dmVel().cdsExaRea;
    EditaRegistro(cds);
    cds.FieldByName("NMATRICULA").SetValue(r.Valor("NMATRICULA"));
    // The picked number goes through the same check as a typed one, which also fills in the name
    // and refuses an inactive patient.
    dbeNMATRICULAExit();
  };
  btnFiltroServico.OnClick = [this](TComponent&) {
    PesquisaEdit("Serviços", "CADSERVICO", "CD_SERVICO", "DE_SERVICO", edServico);
  };
  chkRepetir.OnClick = [this](TComponent&) {
    Tdm& d = dm();
    const int usuario = UsuarioAtualSessao();
    // The user's preferences are loaded before the change and written back after it. The tick is
    // stored as the text TRUE or FALSE, the form AoMostrar compares with.
    d.CarregaPreferencias(usuario, kSecaoExamesOutrosLaboratorios);
    d.SetPreferencia("REPETIR_ULTIMO", chkRepetir.Checked() ? "TRUE" : "FALSE", kSecaoExamesOutrosLaboratorios, usuario);
    d.GravaPreferencias();
  };
}

TClientDataSet& TfrmExames_Realizados::Cadastro() { return dmVel().cdsExaRea; }
const TClasse_Base& TfrmExames_Realizados::Classe() const { return TExames_realizados; }

// The report columns name fields of the list query, so LOCAL_NOME, PROCED and PACIENTE here depend
// on the aliases in Pesquisa.
TTextosCadastro TfrmExames_Realizados::Textos() const {
  return {
      .Acao = "Ate_Exames_Outros",
      .CampoChave = "ID",
      .CampoNome = "ID",
      .Layout = "",
      .Relatorio = "exames_outros_laboratorios",
      .Titulo = "Relação de Exames Realizados em Outros Laboratórios",
      .Colunas = {{"LOCAL_NOME", "Local", 55}, {"DATA", "Data", 22}, {"PROCED", "Exame", 60}, {"PACIENTE", "Paciente", 60}}};
}

void TfrmExames_Realizados::AoMostrar() {
  Tdm& d = dm();
  d.CarregaPreferencias(UsuarioAtualSessao(), kSecaoExamesOutrosLaboratorios);
  // A user with no stored choice gets FALSE, so repeating starts switched off.
  chkRepetir.SetChecked(d.GetPreferencia("REPETIR_ULTIMO", "FALSE") == "TRUE");
  d.FechaPreferencias();
  // Both ends of the period start as today, so the first list holds a single day.
  const TDateTime hoje = Date();
  edDataIni.SetDate(hoje);
  edDataFim.SetDate(hoje);
  // A user who is a professional sees his own requests.
  const std::string medico = Trim(uMM().Us_Usuario_medico);
  edMedico.SetText(medico);
  // With a professional's code, the filter and the record's requester are locked to it and the
  // list is loaded at once. Without one, all three controls are released again and the list waits
  // for the search button.
  const bool fixo = !medico.empty();
  edMedico.SetReadOnly(fixo);
  dbeCD_MEDICO.SetReadOnly(fixo);
  btnBuscaMedico.SetEnabled(!fixo);
  if (fixo) btnPesquisaClick();
}

TComandoCadastro TfrmExames_Realizados::MontaPesquisa() {
  return Pesquisa(edDataIni.Date(), edDataFim.Date(), edPaciente.Text(), edServico.Text(), edMedico.Text());
}

// Each condition is added together with its parameter, so the SQL never names a parameter that was
// not created. For example, two valid dates, service "12" and the rest blank give the BETWEEN
// condition plus R.CD_SERVICO = :CD_SERVICO with the value 12. Being static, it depends only on
// its arguments, and MontaPesquisa supplies them from the filter controls.
TComandoCadastro TfrmExames_Realizados::Pesquisa(TDateTime Inicio, TDateTime Fim, const std::string& Paciente,
                                                 const std::string& Servico, const std::string& Medico) {
  TComandoCadastro q;
  // The outer joins keep a record in the list even when its patient, place, service or procedure
  // is not found. PROCED shows the service name when the record has no procedure code, and the
  // procedure name otherwise.
  q.SQL =
      "SELECT R.*, P.NOME AS PACIENTE, CASE WHEN R.CD_PROCED IS NULL THEN S.DE_SERVICO ELSE PR.NOME END AS PROCED, "
      "T.LUGAR AS LOCAL_NOME, S.DE_SERVICO FROM EXAMES_REALIZADOS R LEFT JOIN CADSOCIAL P ON P.NMATRICULA = "
      "R.NMATRICULA LEFT JOIN CADPROCED PR ON PR.CD_PROCED = R.CD_PROCED LEFT JOIN TELEFONES_UTEIS T ON T.CONT = "
      "R.CD_LOCAL LEFT JOIN CADSERVICO S ON S.CD_SERVICO = R.CD_SERVICO";
  TCondicoes c;
  // Both dates are needed: with only one filled in, the period is not filtered at all. Both end
  // dates are included.
  if (Inicio > 0 && Fim > 0) {
    c.Add("R.DATA BETWEEN :DATA_INI AND :DATA_FIM");
    q.Params.CreateParam("DATA_INI").SetAsDateTime(Inicio);
    q.Params.CreateParam("DATA_FIM").SetAsDateTime(Fim);
  }
  // Shared by the two numeric filters and read only after Numero succeeds, so text that is not a
  // valid number adds no condition.
  int64_t n = 0;
  if (Numero(Paciente, n)) {
    c.Add("R.NMATRICULA = :NMATRICULA");
    q.Params.CreateParam("NMATRICULA").SetValue(Variant(n));
  }
  if (Numero(Servico, n)) {
    c.Add("R.CD_SERVICO = :CD_SERVICO");
    q.Params.CreateParam("CD_SERVICO").SetValue(Variant(n));
  }
  if (!Trim(Medico).empty()) {
    c.Add("R.CD_MEDICO = :CD_MEDICO");
    // A comparison with null is never true in SQL, so a code that does not fit the column gives an
    // empty list instead of an unfiltered one.
    q.Params.CreateParam("CD_MEDICO").SetValue(CodigoNaColuna(Trim(Medico), kTamMedico));  // null: nobody
  }
  // The ID settles the order of records with the same date, so the list does not shuffle between
  // searches.
  q.SQL += c.Texto() + " ORDER BY R.DATA, R.ID";
  return q;
}

// Checks run in a fixed order and stop at the first failure, which passes its message and the
// control concerned to Falha. A closed dataset fails without a message.
bool TfrmExames_Realizados::Verifica() {
  TClientDataSet& r = Cadastro();
  if (!r.Active()) return false;
  if (r.FieldByName("DATA").IsNull() || r.FieldByName("DATA").AsDateTime() <= 0)
    return Falha("A data do lançamento é obrigatória!", &dbdDATA);
  if (r.FieldByName("NMATRICULA").IsNull()) return Falha("O paciente é obrigatório!", &dbeNMATRICULA);
  if (r.FieldByName("CD_LOCAL").IsNull()) return Falha("O local de realização do exame é obrigatório!", &dbeCD_LOCAL);
  // One of the two codes is enough, matching the list query, which takes the exam's name from
  // either the service or the procedure.
  if (r.FieldByName("CD_SERVICO").IsNull() && Trim(r.FieldByName("CD_PROCED").AsString()).empty())
    return Falha("O tipo de exame é obrigatório!", &dbeCD_SERVICO);
  // A requester code with no name beside it is removed before the save. Fields can be changed only
  // in edit or insert state, hence the test.
  if (r.State() == dsEdit || r.State() == dsInsert) {
    if (Trim(r.FieldByName("MEDICO").AsString()).empty()) r.FieldByName("CD_MEDICO").Clear();
  }
  return true;
}

std::string TfrmExames_Realizados::PerguntaExclusao() { return "Deseja excluir o lançamento nº " + Valor("ID") + " ?"; }

// The record and its results, in one save.
std::vector<TClientDataSet*> TfrmExames_Realizados::DatasetsGravacao() {
  // Runs before the list is returned because the save receives cdsExaRes, not the grid's own
  // cdsResultado.
  exames::PreparaResultados(cdsResultado);
  if (chkRepetir.Checked()) {
    TClientDataSet& r = Cadastro();
    // The values follow the declaration order of TUltimo, with Tem last. Date and observations are
    // left out, so they are not repeated. With the box unticked the memory is emptied, and ticking
    // it later brings nothing until another save.
    ultimo_ = {r.FieldByName("NMATRICULA").Value(), r.FieldByName("CD_LOCAL").Value(), r.FieldByName("CD_MEDICO").Value(),
               r.FieldByName("CD_SERVICO").Value(), r.FieldByName("EXAME").Value(),    true};
  } else {
    ultimo_ = {};
  }
  return {&Cadastro(), &dmVel().cdsExaRes};
}

// Fills a new record in two stages: today's date and the user's own professional code, then, if
// repeating is on and a save has left values in ultimo_, the previous record's data.
void TfrmExames_Realizados::AposInserir() {
  TClientDataSet& r = Cadastro();
  r.FieldByName("DATA").SetAsDateTime(Date());
  if (!Trim(uMM().Us_Usuario_medico).empty()) r.FieldByName("CD_MEDICO").SetAsString(Trim(uMM().Us_Usuario_medico));
  cdsResultado.Close();
  if (!chkRepetir.Checked() || !ultimo_.Tem) return;
  // A remembered patient is set only when its number is positive. The exit handler then looks it
  // up again, so a patient inactivated since the last save is cleared with a warning.
  if (!ultimo_.Paciente.IsNull() && ultimo_.Paciente.AsInt64() > 0) {
    r.FieldByName("NMATRICULA").SetValue(ultimo_.Paciente);
    dbeNMATRICULAExit();
  }
  r.FieldByName("CD_LOCAL").SetValue(ultimo_.Local);
  r.FieldByName("CD_MEDICO").SetValue(ultimo_.Medico);
  r.FieldByName("CD_SERVICO").SetValue(ultimo_.Servico);
  r.FieldByName("EXAME").SetValue(ultimo_.Exame);
  // Comes after CD_SERVICO is set, since the items are loaded for the service in the record.
  dbeCD_SERVICOExit();
}

void TfrmExames_Realizados::AposRolar() {
  TClientDataSet& r = Cadastro();
  // With no current record the grid is closed, or it would go on showing the results of the record
  // selected before.
  if (!r.Active() || r.IsEmpty()) {
    cdsResultado.Close();
    return;
  }
  exames::AbreResultados(cdsResultado, r.FieldByName("ID").Value(), r.FieldByName("CD_SERVICO").Value());
}

void TfrmExames_Realizados::AposSalvarComSucesso() { cdsResultado.Close(); }

// Looks the number up in CADSOCIAL and either fills in the name or clears the patient. An empty
// number is accepted here; Verifica refuses it at saving.
void TfrmExames_Realizados::dbeNMATRICULAExit() {
  TClientDataSet& r = Cadastro();
  if (!r.Active() || r.FieldByName("NMATRICULA").IsNull()) return;
  Tdm& d = dm();
  d.cdsGet_Data.Close();
  d.cdsGet_Data.SetCommandText("SELECT NOME, ATIVO FROM CADSOCIAL WHERE NMATRICULA = :NMATRICULA");
  d.cdsGet_Data.Params.ParamByName("NMATRICULA").SetValue(r.FieldByName("NMATRICULA").Value());
  d.cdsGet_Data.OpenSetDataTo(d.cdsGet_Values);
  d.cdsGet_Data.Close();
  const bool achou = !d.cdsGet_Values.IsEmpty();
  // Name and status are copied to local variables before cdsGet_Values is closed, as its fields
  // cannot be read afterwards. The shared datasets are thus free again before any message appears.
  const std::string nome = achou ? d.cdsGet_Values.FieldByName("NOME").AsString() : std::string();
  // Only the text F, with or without surrounding blanks, makes a patient inactive; any other
  // content lets the entry go on.
  const bool inativo = achou && Trim(d.cdsGet_Values.FieldByName("ATIVO").AsString()) == "F";
  d.cdsGet_Values.Close();
  // All three outcomes below write to the record, so it enters edit mode once here.
  EditaRegistro(r);
  if (!achou) {
    // Number and name are cleared together so that no name stays beside a refused number; the
    // empty number then makes Verifica stop the save.
    r.FieldByName("NMATRICULA").Clear();
    r.FieldByName("PACIENTE").Clear();
    MensagemIcone("Paciente não encontrado!", mtWarning);
    return;
  }
  if (inativo) {
    r.FieldByName("NMATRICULA").Clear();
    r.FieldByName("PACIENTE").Clear();
    MensagemIcone("Paciente INATIVO !!! Impossível realizar lançamento.", mtError);
    return;
  }
  r.FieldByName("PACIENTE").SetAsString(nome);
}

// Serves both the field's exit and the service button, and reloads the grid for the record's ID
// and its current service.
void TfrmExames_Realizados::dbeCD_SERVICOExit() {
  TClientDataSet& r = Cadastro();
  if (!r.Active()) return;
  exames::AbreResultados(cdsResultado, r.FieldByName("ID").Value(), r.FieldByName("CD_SERVICO").Value());
}

}  // namespace vel
