/*
 * Runs the monitor of a unit's patients under observation and of their prescribed doses. One
 * refresh reads the patients without a discharge, another the day's schedule, both through the
 * data module's shared query into datasets of the form. The schedule is a single dataset seen by
 * two tabs, and a filter that looks at the active tab splits it into pending and resolved doses.
 * Buttons take keys from the current row, open another screen with them and then refresh. The date
 * must be filled before the first load, and a timer repeats the schedule's refresh from then on.
 */
#include "observation/f_observados.h"

#include <cstdint>

#include "data/u_classe_base.h"
#include "data/u_funcoes_data.h"
#include "data/u_grava_dados.h"
#include "data/u_mensagens.h"
#include "data/u_rotinas_dataset.h"
#include "data/utf8.h"
#include "frame/u_dm.h"
#include "frame/u_dm_velantrio.h"
#include "frame/u_funcoes_js.h"
#include "frame/u_leitura_dados.h"
#include "frame/u_mm.h"
#include "frame/u_registro_telas.h"
#include "frame/u_sessao_atual.h"
#include "model/u_classe_cadmedico.h"
#include "model/u_classe_fichaatendimento.h"
#include "model/u_classe_fichaatendimento_cronograma.h"
#include "model/u_classe_producao.h"
#include "observation/u_estorna_dose.h"
#include "observation/u_observados.h"
#include "platform/core/datetime.h"
#include "platform/core/errors.h"
#include "platform/text/format.h"
#include "platform/ui/layout.h"
#include "platform/ui/palette.h"
#include "platform/ui/session.h"
#include "frame/u_cores_ficha.h"

namespace vel {

TfrmObservados& frmObservados() { return SessionInstance<TfrmObservados>(); }

namespace {

// Both schedule grids use these: the first two stand for "S" and "X" in FLG_OK and for a filled or
// empty NPRODUCAO, the third for a dose with neither letter yet.
constexpr const char* kImgSim = "imgs/fichas/checked.svg";
constexpr const char* kImgNao = "imgs/fichas/unchecked.svg";
constexpr const char* kImgAgendamento = "imgs/fichas/agendamento.svg";

// Rows are tied to the form's components by name, and a parent comes before its children
// throughout. The three alTop blocks take 40 + 60 + 290 = 390 of the 720 in height, which leaves
// 330 for pgcPrescricao, the alClient one. Enlarging any of them shrinks the schedule.
// pnConfirmacao and pnSuspensao both claim the right side of the history tab; the second starts
// hidden, and Paineis() later shows at most one of them.
constexpr TLayoutRow kLayout[] = {
    {.Name = "frmObservados", .Bounds = {0, 0, 1280, 720}, .Caption = ".: Monitoramento de Observação"},
    {.Name = "pnTopo", .Align = alTop, .Height = 40},
    {.Name = "btnImprimir", .Parent = "pnTopo", .Bounds = {4, 6, 70, 28}},
    {.Name = "btnapaga", .Parent = "pnTopo", .Bounds = {77, 6, 80, 28}},
    {.Name = "btnProntuario", .Parent = "pnTopo", .Bounds = {160, 6, 90, 28}},
    {.Name = "btnPrescricao", .Parent = "pnTopo", .Bounds = {253, 6, 85, 28}},
    {.Name = "btnEvolucao", .Parent = "pnTopo", .Bounds = {341, 6, 80, 28}},
    {.Name = "btnReceita", .Parent = "pnTopo", .Bounds = {424, 6, 75, 28}},
    {.Name = "btnDocumentos", .Parent = "pnTopo", .Bounds = {502, 6, 80, 28}},
    {.Name = "btnAlta", .Parent = "pnTopo", .Bounds = {585, 6, 60, 28}},
    {.Name = "btnIncluir", .Parent = "pnTopo", .Bounds = {648, 6, 70, 28}},
    {.Name = "btnExtensao", .Parent = "pnTopo", .Bounds = {721, 6, 80, 28}},
    {.Name = "btnEncaminhamento", .Parent = "pnTopo", .Bounds = {804, 6, 90, 28}},
    {.Name = "btnQuestionario", .Parent = "pnTopo", .Bounds = {897, 6, 100, 28}},
    {.Name = "btnAnotacoes", .Parent = "pnTopo", .Bounds = {1000, 6, 90, 28}},
    {.Name = "btnSair", .Parent = "pnTopo", .Bounds = {1190, 6, 70, 28}},
    {.Name = "pnFiltros", .Align = alTop, .Height = 60},
    {.Name = "mcData", .Parent = "pnFiltros", .Bounds = {6, 2, 130, 56}},
    {.Name = "cmbOrdem", .Parent = "pnFiltros", .Bounds = {142, 2, 230, 56}},
    {.Name = "lblAtualizacao", .Parent = "pnFiltros", .Bounds = {380, 30, 200, 20}},
    {.Name = "pnMedico", .Parent = "pnFiltros", .Bounds = {600, 20, 420, 30}, .Visible = false},
    {.Name = "lblMEDICO_NOME", .Parent = "pnMedico", .Bounds = {4, 4, 410, 20}, .FontBold = true},
    {.Name = "edMedico", .Parent = "pnFiltros", .Bounds = {1030, 2, 80, 56}, .Visible = false},
    {.Name = "pgcPacientes", .Align = alTop, .Height = 290},
    {.Name = "tsObservados", .Parent = "pgcPacientes", .Caption = "Pacientes em Observação"},
    {.Name = "pnNavegar", .Parent = "tsObservados", .Align = alBottom, .Height = 34},
    {.Name = "btnPrimeiro", .Parent = "pnNavegar", .Bounds = {0, 3, 40, 28}},
    {.Name = "btnAnterior", .Parent = "pnNavegar", .Bounds = {43, 3, 40, 28}},
    {.Name = "btnProximo", .Parent = "pnNavegar", .Bounds = {86, 3, 40, 28}},
    {.Name = "btnUltimo", .Parent = "pnNavegar", .Bounds = {129, 3, 40, 28}},
    {.Name = "lblRegistro", .Parent = "pnNavegar", .Bounds = {180, 8, 120, 20}, .Caption = "0/0"},
    {.Name = "btnAltas", .Parent = "pnNavegar", .Bounds = {1040, 3, 190, 28}},
    {.Name = "dbgLista", .Parent = "tsObservados", .Align = alClient},
    {.Name = "tsAltas", .Parent = "pgcPacientes", .Caption = "Histórico de Altas"},
    {.Name = "btnAtivas", .Parent = "tsAltas", .Align = alBottom, .Height = 32},
    {.Name = "dbgAltas", .Parent = "tsAltas", .Align = alClient},
    {.Name = "pgcPrescricao", .Align = alClient},
    {.Name = "tsPresc_Agendadas", .Parent = "pgcPrescricao", .Caption = "Prescrições Agendadas"},
    {.Name = "pnFiltroCrono", .Parent = "tsPresc_Agendadas", .Align = alTop, .Height = 60},
    {.Name = "cmbFiltro", .Parent = "pnFiltroCrono", .Bounds = {4, 2, 260, 56}},
    {.Name = "chObservados", .Parent = "pnFiltroCrono", .Bounds = {272, 30, 240, 22}},
    {.Name = "btnConfirmar", .Parent = "pnFiltroCrono", .Bounds = {520, 26, 100, 28}},
    {.Name = "btnSuspender", .Parent = "pnFiltroCrono", .Bounds = {624, 26, 100, 28}},
    {.Name = "btnResolvidas", .Parent = "pnFiltroCrono", .Bounds = {1040, 26, 190, 28}},
    {.Name = "pnDetalhe", .Parent = "tsPresc_Agendadas", .Align = alRight, .Width = 300},
    {.Name = "dbeHORA", .Parent = "pnDetalhe", .Bounds = {4, 2, 100, 48}, .Tag = 1},
    {.Name = "dbeCD_LEITO", .Parent = "pnDetalhe", .Bounds = {110, 2, 100, 48}, .Tag = 1},
    {.Name = "dbePACIENTE", .Parent = "pnDetalhe", .Bounds = {4, 52, 290, 48}, .Tag = 1},
    {.Name = "dbeMEDICO", .Parent = "pnDetalhe", .Bounds = {4, 102, 290, 48}, .Tag = 1},
    {.Name = "dbeDISC1", .Parent = "pnDetalhe", .Bounds = {4, 152, 290, 48}, .Tag = 1},
    {.Name = "dbeQUAN_DOSE", .Parent = "pnDetalhe", .Bounds = {4, 202, 120, 48}, .Tag = 1},
    {.Name = "dbgPRESCRICAO", .Parent = "tsPresc_Agendadas", .Align = alClient},
    {.Name = "tsPresc_Historico", .Parent = "pgcPrescricao", .Caption = "Histórico"},
    {.Name = "btnAgendadas", .Parent = "tsPresc_Historico", .Align = alTop, .Height = 32},
    {.Name = "pnConfirmacao", .Parent = "tsPresc_Historico", .Align = alRight, .Width = 300},
    {.Name = "dbePACIENTE_OK", .Parent = "pnConfirmacao", .Bounds = {4, 2, 290, 48}, .Tag = 1},
    {.Name = "dbmOBSERVACAO_OK", .Parent = "pnConfirmacao", .Bounds = {4, 52, 290, 80}, .Tag = 1},
    {.Name = "dbeMEDICO_OK", .Parent = "pnConfirmacao", .Bounds = {4, 136, 290, 48}, .Tag = 1},
    {.Name = "dbeMEDICO_PRESCREVEU", .Parent = "pnConfirmacao", .Bounds = {4, 186, 290, 48}, .Tag = 1},
    {.Name = "pnSuspensao", .Parent = "tsPresc_Historico", .Align = alRight, .Width = 300, .Visible = false},
    {.Name = "dbePACIENTE_SUSP", .Parent = "pnSuspensao", .Bounds = {4, 2, 290, 48}, .Tag = 1},
    {.Name = "dbeMEDICO_SUSP", .Parent = "pnSuspensao", .Bounds = {4, 52, 290, 48}, .Tag = 1},
    {.Name = "dbmOBSERVACAO_SUSP", .Parent = "pnSuspensao", .Bounds = {4, 102, 290, 80}, .Tag = 1},
    {.Name = "dbeMEDICO_PRESCREVEU_SUSP", .Parent = "pnSuspensao", .Bounds = {4, 186, 290, 48}, .Tag = 1},
    {.Name = "dbgGeral", .Parent = "tsPresc_Historico", .Align = alClient},
};

// The field names must match what Selecao() returns, including its QTD_ aliases. ESPERA is the
// exception: it is in no select and exists because cdsLista adds it as a calculated field before
// opening.
constexpr TColumnRow kColunasLista[] = {
    {.Field = "NFICHA", .Title = "Ficha", .Width = 60, .TitleAlignment = taRightJustify, .Alignment = taRightJustify},
    {.Field = "CD_LEITO", .Title = "Leito", .Width = 50},
    {.Field = "DATA", .Title = "Entrada", .Width = 85},
    {.Field = "HORA", .Title = "Hora", .Width = 60},
    {.Field = "NOME", .Title = "Paciente", .Width = 230},
    {.Field = "DATANASCIMENTO", .Title = "Nascimento", .Width = 85},
    {.Field = "QTD_ACOM", .Title = "Acomp.", .Width = 55},
    {.Field = "QTD_PRES", .Title = "Prescr.", .Width = 55},
    {.Field = "QTD_ANOT", .Title = "Anot.", .Width = 50},
    {.Field = "QTD_EVO", .Title = "Evo.", .Width = 45},
    {.Field = "QTD_REC", .Title = "Rec.", .Width = 45},
    {.Field = "QTD_ATE", .Title = "Ates.", .Width = 45},
    {.Field = "QTD_EXT", .Title = "Ext.", .Width = 45},
    {.Field = "QTD_QST", .Title = "Quest.", .Width = 50},
    {.Field = "QTD_GUIA", .Title = "Guias", .Width = 50},
    {.Field = "QTD_ORI", .Title = "Orient.", .Width = 55},
    {.Field = "MEDICO", .Title = "Profissional", .Width = 180},
    {.Field = "ESPERA", .Title = "Tempo", .Width = 80},
};

// COR_GRID is a narrow column with a blank title, used as a colour swatch: the drawing handler
// paints the cell and its text in the same colour, so the stored code is not readable there.
constexpr TColumnRow kColunasAgendadas[] = {
    {.Field = "FLG_OK", .Title = "OK", .Width = 34},
    {.Field = "COR_GRID", .Title = " ", .Width = 20},
    {.Field = "DATA", .Title = "Previsão", .Width = 85},
    {.Field = "HORA", .Title = "Hora", .Width = 60},
    {.Field = "DISC1", .Title = "Medicamento/Serviço", .Width = 280},
    {.Field = "QUAN_DOSE", .Title = "Quantidade", .Width = 80},
    {.Field = "UNIDADE", .Title = "Unidade", .Width = 60},
    {.Field = "DE_APLICACAO", .Title = "Aplicação", .Width = 100},
    {.Field = "PACIENTE", .Title = "Paciente", .Width = 220},
    {.Field = "DATANASCIMENTO", .Title = "Nascimento", .Width = 85},
};

// Fed by the same dataset as the pending columns, with the administration fields added. The [F8]
// in the title is the user's hint for the key handler of dbgGeral, so the text and the key have to
// change together.
constexpr TColumnRow kColunasHistorico[] = {
    {.Field = "FLG_OK", .Title = "Ok", .Width = 34},
    {.Field = "DATA", .Title = "Previsão", .Width = 85},
    {.Field = "HORA", .Title = "Hora", .Width = 60},
    {.Field = "DISC1", .Title = "Medicamento/Serviço               [F8] - Estornar", .Width = 300},
    {.Field = "QUAN_DOSE", .Title = "Quantidade", .Width = 80},
    {.Field = "UNIDADE", .Title = "Unidade", .Width = 60},
    {.Field = "DATA_OK", .Title = "Administr.", .Width = 85},
    {.Field = "HORA_OK", .Title = "Hora", .Width = 60},
    {.Field = "NPRODUCAO", .Title = "Fat.", .Width = 40},
    {.Field = "PACIENTE", .Title = "Paciente", .Width = 220},
    {.Field = "DATANASCIMENTO", .Title = "Nascimento", .Width = 85},
};

// Filled by CarregarAltas(), whose select has no counts and whose dataset gets no calculated
// field, so neither the QTD_ columns nor ESPERA can be listed here without extending that query
// first.
constexpr TColumnRow kColunasAltas[] = {
    {.Field = "NFICHA", .Title = "Ficha", .Width = 60},
    {.Field = "DATA", .Title = "Entrada", .Width = 85},
    {.Field = "HORA", .Title = "Hora", .Width = 60},
    {.Field = "DT_ALTA", .Title = "Saída", .Width = 85},
    {.Field = "HR_ALTA", .Title = "Hora", .Width = 60},
    {.Field = "NOME", .Title = "Paciente", .Width = 260},
    {.Field = "DATANASCIMENTO", .Title = "Nascimento", .Width = 85},
    {.Field = "MEDICO", .Title = "Profissional", .Width = 220},
};

// The patients' select and its joins; the counts are of the row's own sheet. Notes are told apart from
// evolutions by FLG_ANOTACAO when the database has that column; without it every entry is an evolution.
bool TemColuna(const char* tabela, const char* coluna) {
  // Asks Firebird's own catalogue. Names created without quotes are stored there in capitals, so
  // both arguments must be given in capitals or the count is zero and the column is taken as
  // absent.
  Tdm& d = dm();
  d.cdsGet_Values.Close();
  d.cdsGet_Values.SetCommandText(
      "SELECT COUNT(*) FROM RDB$RELATION_FIELDS WHERE RDB$RELATION_NAME = :TABELA AND RDB$FIELD_NAME = :CAMPO");
  d.cdsGet_Values.Params.ParamByName("TABELA").SetAsString(tabela);
  d.cdsGet_Values.Params.ParamByName("CAMPO").SetAsString(coluna);
  d.cdsGet_Values.Open();
  // A COUNT without grouping returns exactly one row, zero included, so the field can be read
  // without first testing for records.
  const bool tem = d.cdsGet_Values.Field(0).AsInteger() > 0;
  d.cdsGet_Values.Close();
  return tem;
}

std::string Selecao() {
  // Asked again on each call, which means one more small query per refresh of the patients. It
  // uses cdsGet_Values, not the cdsGet_Data that Le() works with, and it is finished before the
  // main query starts.
  const bool anotacao = TemColuna("FICHAATENDIMENTO_EVOLUCAO", "FLG_ANOTACAO");
  // The counts follow different rules. QTD_PRES counts rows after joining the schedule: a
  // prescription with three scheduled doses adds 3, one with none adds 1. QTD_GUIA goes by patient
  // and unit from the sheet's date on, not by sheet number. A null FLG_ANOTACAO counts as an
  // evolution, so entries with null, 'N' and 'S' give QTD_EVO 2 and QTD_ANOT 1, or 3 and 0 where
  // the column does not exist. The left joins keep a sheet that has no bed, doctor or risk. The
  // text ends in a space, so the caller can append its WHERE directly.
  return std::string(
             "SELECT F.*, P.NOME, P.DATANASCIMENTO, M.NOME AS MEDICO, R.DE_RISCO, S.SETOR_COR_GRID, R.COR_GRID, "
             "(SELECT COUNT(*) FROM FICHAACOMP X WHERE X.CD_UNIDADE = F.CD_UNIDADE AND X.NFICHA = F.NFICHA) AS QTD_ACOM, "
             "(SELECT COUNT(*) FROM FICHAATENDIMENTO_PRESCRICAO X LEFT JOIN FICHAATENDIMENTO_CRONOGRAMA C ON C.ID_PRESCRICAO = "
             "X.ID_PRESCRICAO WHERE X.CD_UNIDADE = F.CD_UNIDADE AND X.NFICHA = F.NFICHA) AS QTD_PRES, ") +
         (anotacao ? "(SELECT COUNT(*) FROM FICHAATENDIMENTO_EVOLUCAO X WHERE X.CD_UNIDADE = F.CD_UNIDADE AND X.NFICHA = "
                     "F.NFICHA AND COALESCE(X.FLG_ANOTACAO, 'N') = 'N') AS QTD_EVO, "
                     "(SELECT COUNT(*) FROM FICHAATENDIMENTO_EVOLUCAO X WHERE X.CD_UNIDADE = F.CD_UNIDADE AND X.NFICHA = "
                     "F.NFICHA AND X.FLG_ANOTACAO = 'S') AS QTD_ANOT, "
                   : "(SELECT COUNT(*) FROM FICHAATENDIMENTO_EVOLUCAO X WHERE X.CD_UNIDADE = F.CD_UNIDADE AND X.NFICHA = "
                     "F.NFICHA) AS QTD_EVO, 0 AS QTD_ANOT, ") +
         "(SELECT COUNT(*) FROM FICHAATENDIMENTO_ORIENTACAO X WHERE X.CD_UNIDADE = F.CD_UNIDADE AND X.NFICHA = F.NFICHA) AS "
         "QTD_ORI, "
         "(SELECT COUNT(*) FROM ENCAMINHAMENTO X WHERE X.CD_UNIDADE = F.CD_UNIDADE AND X.NMATRICULA = F.NMATRICULA AND "
         "X.DT_GUIA_ENCA >= F.DATA) AS QTD_GUIA, "
         "(SELECT COUNT(*) FROM RECEITA X WHERE X.CD_UNIDADE = F.CD_UNIDADE AND X.NFICHA = F.NFICHA) AS QTD_REC, "
         "(SELECT COUNT(*) FROM FICHAATENDIMENTO_ATESTADO X WHERE X.CD_UNIDADE = F.CD_UNIDADE AND X.NFICHA = F.NFICHA) AS "
         "QTD_ATE, "
         "(SELECT COUNT(*) FROM PRODUCAO X WHERE X.CD_UNIDADE = F.CD_UNIDADE AND X.NFICHA = F.NFICHA AND X.FLG_ORIGEM = 'P') "
         "AS QTD_EXT, "
         "(SELECT COUNT(*) FROM FICHAATENDIMENTO_QUESTIONARIO X WHERE X.CD_UNIDADE = F.CD_UNIDADE AND X.NFICHA = F.NFICHA) AS "
         "QTD_QST "
         "FROM FICHAATENDIMENTO F "
         "LEFT JOIN CADSOCIAL P ON P.NMATRICULA = F.NMATRICULA "
         "LEFT JOIN CADMEDICO M ON M.CD_MEDICO = F.CD_MEDICO "
         "LEFT JOIN RISCO R ON R.CD_RISCO = F.CD_RISCO "
         "LEFT JOIN LEITO L ON L.CD_LEITO = F.CD_LEITO "
         "LEFT JOIN QUARTO_APTO Q ON Q.CD_QUARTO = L.CD_QUARTO "
         "LEFT JOIN SETOR S ON Q.CD_SETOR = S.CD_SETOR AND S.CD_UNIDADE = F.CD_UNIDADE ";
}

// Runs a query on the data module's shared dataset and hands the result to one of the form's. The
// shared one is closed before and after, so nothing may rely on its contents between calls; the
// target keeps its own rows once the source is closed.
void Le(TClientDataSet& destino, const std::string& sql, std::initializer_list<std::pair<const char*, Variant>> ps) {
  TUniClientDataSet& g = dm().cdsGet_Data;
  g.Close();
  g.SetCommandText(sql);
  // The values go in after the command text, because the parameter names belong to the statement
  // just set.
  for (auto& [n, v] : ps) g.Params.ParamByName(n).SetValue(v);
  // The old rows are dropped before the new ones arrive. A caller that wants to stay on the same
  // record must note its position before calling.
  destino.Close();
  g.OpenSetDataTo(destino);
  g.Close();
}

}  // namespace

// Only wires things up: no patient or dose is read here. Loading waits for UniFormShow, when the
// date and the user's data are put in place.
TfrmObservados::TfrmObservados(TComponent* owner) : TForm(owner, "frmObservados") {
  ApplyLayout(*this, kLayout);
  dsLista.SetDataSet(&cdsLista);
  // With AutoEdit off, typing in a bound control does not put the dataset into edit mode. All
  // three sources are display copies, and changes go through other screens or through dmVel().
  dsLista.AutoEdit = false;
  dsCrono.SetDataSet(&cdsCrono);
  dsCrono.AutoEdit = false;
  dsAlta.SetDataSet(&cdsAlta);
  dsAlta.AutoEdit = false;
  // Milliseconds, so one tick a minute. The first load enables the timer, and the prescription
  // editor stops it while open.
  tmAtualizar.SetInterval(60000);
  tmAtualizar.OnTimer = [this](TComponent&) { tmAtualizarTimer(); };

  mcData.SetFieldLabel("Data");
  cmbOrdem.SetFieldLabel("Ordem");
  cmbOrdem.SetStyle(csDropDownList);
  cmbOrdem.SetItems({" Nome do Paciente Crescente", " Nome do Paciente Decrescente", " Leito", " Horário Internação"});
  cmbOrdem.SetItemIndex(0);
  cmbFiltro.SetFieldLabel("Mostrar");
  cmbFiltro.SetStyle(csDropDownList);
  cmbFiltro.SetItems({"Medicamentos e Procedimentos", "Somente Medicamentos", "Somente Procedimentos"});
  cmbFiltro.SetItemIndex(0);

  struct Campo {
    TDBEdit* e;
    const char* campo;
    const char* rotulo;
  };
  // One table binds the edits of three panels to the same schedule row. PACIENTE appears three
  // times and MEDICO three times because the pending, confirmed and suspended panels each show
  // them, and Paineis() decides which panel is seen.
  for (auto [e, campo, rotulo] : {Campo{&dbeHORA, "HORA", "Horário"},
                                  {&dbePACIENTE, "PACIENTE", "Paciente"},
                                  {&dbeCD_LEITO, "CD_LEITO", "Leito"},
                                  {&dbeMEDICO, "MEDICO", "Profissional que prescreveu"},
                                  {&dbeDISC1, "DISC1", "Medicamento/Serviço"},
                                  {&dbeQUAN_DOSE, "QUAN_DOSE", "Quantidade"},
                                  {&dbePACIENTE_OK, "PACIENTE", "Paciente:"},
                                  {&dbeMEDICO_OK, "MEDICO_OK", "Profissional que confirmou:"},
                                  {&dbeMEDICO_PRESCREVEU, "MEDICO", "Profissional que prescreveu:"},
                                  {&dbePACIENTE_SUSP, "PACIENTE", "Paciente:"},
                                  {&dbeMEDICO_SUSP, "MEDICO_SUSP", "Profissional que suspendeu:"},
                                  {&dbeMEDICO_PRESCREVEU_SUSP, "MEDICO", "Profissional que prescreveu:"}}) {
    e->SetDataSource(&dsCrono);
    e->SetDataField(campo);
    e->SetFieldLabel(rotulo);
    e->SetReadOnly(true);
    e->SetTabStop(false);
  }
  for (auto [m, campo] :
       {std::pair<TDBMemo*, const char*>{&dbmOBSERVACAO_OK, "OBSERVACAO_OK"}, {&dbmOBSERVACAO_SUSP, "OBSERVACAO_SUSP"}}) {
    m->SetDataSource(&dsCrono);
    m->SetDataField(campo);
    m->SetFieldLabel("Relato do Profissional:");
    m->SetReadOnly(true);
  }

  // Patients.
  cdsLista.BeforeOpen = [](TDataSet& ds) {
    TClasse_Base::AddFields(ds);
    TClasse_Base::AddFieldsCalculated(ds, "ESPERA", ftString, 10);
  };
  cdsLista.OnCalcFields = [](TDataSet& ds) {
    TField& d = ds.FieldByName("DATA");
    // Without an entry date there is nothing to measure from, so ESPERA stays empty. A missing
    // hour does not stop the calculation: the wait is then counted from midnight of the entry
    // date.
    if (d.IsNull()) return;
    TField& h = ds.FieldByName("HORA");
    ds.FieldByName("ESPERA").SetAsString(
        TempoObservacao(MinutosDesde(d.AsDateTime(), h.IsNull() ? 0 : h.AsDateTime(), Now())));
  };
  cdsLista.AfterScroll = [this](TDataSet&) {
    // An empty list is skipped here, and AtualizarObservados() writes "0/0" itself in that case.
    if (TemRegistros(cdsLista)) ContadorRegistros(cdsLista, lblRegistro);
  };
  for (TDBGrid* g : {&dbgLista, &dbgAltas, &dbgPRESCRICAO, &dbgGeral}) {
    g->SetReadOnly(true);
    g->SetOptions(dgTitles | dgRowSelect | dgColumnResize | dgRowLines);
  }
  dbgLista.SetDataSource(&dsLista);
  AddColumns(dbgLista, kColunasLista);
  dbgAltas.SetDataSource(&dsAlta);
  AddColumns(dbgAltas, kColunasAltas);
  // The risk colour wins, and the sector's colour is used only when the risk has none. If the
  // chosen text cannot be turned into a colour, the cell keeps the grid's normal look. Both
  // patient selects bring these two columns, which is why one lambda serves both grids; black text
  // is set only together with a background.
  auto cores = [](TDataSet& ds, TCellAttribs& a) {
    std::string cor = TextoCampo(ds, "COR_GRID");
    if (cor.empty()) cor = TextoCampo(ds, "SETOR_COR_GRID");
    if (auto c = CorDoTexto(cor)) {
      a.Color = *c;
      a.FontColor = clBlack;
    }
  };
  dbgLista.OnDrawColumnCell = [this, cores](TDBGrid&, int, TColumn&, TCellAttribs& a) { cores(cdsLista, a); };
  dbgAltas.OnDrawColumnCell = [this, cores](TDBGrid&, int, TColumn&, TCellAttribs& a) { cores(cdsAlta, a); };

  // Schedule: one dataset, two views.
  dbgPRESCRICAO.SetDataSource(&dsCrono);
  AddColumns(dbgPRESCRICAO, kColunasAgendadas);
  dbgGeral.SetDataSource(&dsCrono);
  AddColumns(dbgGeral, kColunasHistorico);
  // An empty FLG_OK means the dose is pending. The history tab accepts the filled ones, "S" and
  // "X" alike, and the other tab the empty ones, so each dose appears in one view only. The answer
  // depends on the active page, so changing the page alone does not refilter rows already judged;
  // MostraVisao() forces that.
  cdsCrono.OnFilterRecord = [this](TClientDataSet& ds, bool& aceita) {
    const bool pendente = TextoCampo(ds, "FLG_OK").empty();
    aceita = pgcPrescricao.ActivePage() == &tsPresc_Historico ? !pendente : pendente;
  };
  cdsCrono.AfterScroll = [this](TDataSet&) { Paineis(); };
  // Runs for each cell of both schedule grids. The row's background depends on whether CADPRO is
  // filled, and some columns then override the text, the image or the colour. A column without a
  // field behind it is left as it is.
  auto desenha = [](TDBGrid&, int, TColumn& c, TCellAttribs& a) {
    TField* f = c.Field();
    if (!f) return;
    TDataSet& ds = f->DataSet();
    a.FontColor = clBlack;
    a.Color = TextoCampo(ds, "CADPRO").empty() ? TColor(clMoneyGreen) : TColor(0xE1FFFF);
    if (c.FieldName == "FLG_OK") {
      const std::string ok = TextoCampo(ds, "FLG_OK");
      // Anything other than "S" or "X", the empty value included, gets the schedule image.
      a.ImageUrl = ok == "S" ? kImgSim : ok == "X" ? kImgNao : kImgAgendamento;
      // Clearing the text keeps the stored letter from being shown beside the image.
      a.Text = std::string();
    } else if (c.FieldName == "NPRODUCAO") {
      a.ImageUrl = TextoCampo(ds, "NPRODUCAO").empty() ? kImgNao : kImgSim;
      a.Text = std::string();
    } else if (c.FieldName == "COR_GRID") {
      if (auto cor = CorDoTexto(TextoCampo(ds, "COR_GRID"))) {
        a.Color = *cor;
        a.FontColor = *cor;
      }
    }
  };
  dbgPRESCRICAO.OnDrawColumnCell = desenha;
  dbgGeral.OnDrawColumnCell = desenha;
  // Takes the sheet from the selected dose, not from the patient list above, since the two grids
  // move independently. The evolution button goes the other way: it uses the patient's row and
  // opens the same screen with Tag 0 instead of 2.
  auto evolucao = [this](TComponent&) {
    const std::string ficha = TextoCampo(cdsCrono, "NFICHA");
    if (ficha.empty()) {
      Mensagem("Primeiro localize uma prescrição!", 2);
      return;
    }
    TPedidoTela p{"", "frmEvolucao_Ficha", 2};
    AbreTela(p.Com("NFICHA", Variant(ficha)), "Evolução");
  };
  dbgPRESCRICAO.OnDblClick = evolucao;
  dbgGeral.OnDblClick = evolucao;
  // F8, as the column's title says, reverts the row.
  dbgGeral.OnKeyDown = [this](TComponent&, int& Key, TShiftState) {
    // Function keys have consecutive codes, so F1 + 7 is F8. Other keys return untouched and keep
    // their usual effect in the grid.
    if (Key != vk::F1 + 7) return;
    // Zeroing the key marks it as handled, so it is not processed further after the reversal.
    Key = 0;
    Estorna();
  };
  btnResolvidas.OnClick = [this](TComponent&) { MostraVisao(false); };
  btnAgendadas.OnClick = [this](TComponent&) { MostraVisao(true); };
  cmbFiltro.OnChange = [this](TComponent&) { AtualizarCronograma(); };
  chObservados.OnClick = [this](TComponent&) { AtualizarCronograma(); };
  // The date drives both lists, so both are read again. The order affects the patients alone, and
  // the medicine filter and the checkbox affect the schedule alone, so their handlers reload just
  // that part.
  mcData.OnChange = [this](TComponent&) {
    AtualizarObservados();
    AtualizarCronograma();
  };
  cmbOrdem.OnChange = [this](TComponent&) { AtualizarObservados(); };

  // Buttons.
  btnImprimir.OnClick = [this](TComponent&) {
    if (!ExigePaciente()) return;
    TPedidoTela p{"", "dmiFichaPreenchida", 0};
    p.Com("Ficha", Variant(TextoCampo(cdsLista, "NFICHA"))).Com("DiretoImpressora", Variant(false));
    AbreTela(std::move(p), "Ficha Preenchida");
  };
  btnapaga.OnClick = [this](TComponent&) { btnapagaClick(); };
  btnProntuario.OnClick = [this](TComponent&) {
    if (!ExigePaciente()) return;
    TPedidoTela p{"", "frmProntuario", 1};
    AbreTela(p.Com("edPaciente", cdsLista.FieldByName("NMATRICULA").Value()), "Prontuário");
  };
  btnPrescricao.OnClick = [this](TComponent&) { btnPrescricaoClick(); };
  btnEvolucao.OnClick = [this](TComponent&) { AbreSobre("frmEvolucao_Ficha", 0, "Evolução"); };
  btnReceita.OnClick = [this](TComponent&) {
    if (!ExigePaciente()) return;
    TPedidoTela p{"", "frmReceita", 0};
    // The values are read from the row before the screen opens, because the refresh that follows
    // replaces the rows of cdsLista.
    p.Com("NFICHA", cdsLista.FieldByName("NFICHA").Value())
        .Com("DATA", cdsLista.FieldByName("DATA").Value())
        .Com("OBSERVACAO", Variant(true));
    AbreTela(std::move(p), "Receitas");
    AtualizarObservados();
  };
  btnDocumentos.OnClick = [this](TComponent&) { AbreSobre("frmFicha_Atendimento_Atestado", 1, "Atestados"); };
  btnAlta.OnClick = [this](TComponent&) { btnAltaClick(); };
  btnIncluir.OnClick = [this](TComponent&) {
    // No patient is required here, unlike the neighbouring buttons, because Tag 5 lets that screen
    // search for the sheet to insert.
    TPedidoTela p{"", "frmObservacao", 5};
    AbreTela(std::move(p), "Observação");
    AtualizarObservados();
  };
  btnExtensao.OnClick = [this](TComponent&) { btnExtensaoClick(); };
  btnEncaminhamento.OnClick = [this](TComponent&) { AbreSobre("frmSolicitacoes", 5, "Guia/SADT", "edNFICHA"); };
  btnQuestionario.OnClick = [this](TComponent&) { AbreSobre("frmQuestionario_obs", 1, "Questionário"); };
  btnAnotacoes.OnClick = [this](TComponent&) { AbreSobre("frmAnotacao_Ficha", 0, "Anotações"); };
  btnConfirmar.OnClick = [this](TComponent&) { btnConfirmarClick(); };
  btnSuspender.OnClick = [this](TComponent&) { btnSuspenderClick(); };
  btnAltas.OnClick = [this](TComponent&) { CarregarAltas(); };
  btnAtivas.OnClick = [this](TComponent&) { pgcPacientes.SetActivePage(&tsObservados); };
  LigaNavegacao(btnPrimeiro, btnAnterior, btnProximo, btnUltimo, [this](int Para) { Navega(Para); });
  btnSair.OnClick = [this](TComponent&) {
    dmVel().cdsPos.Close();
    cdsCrono.Close();
    Close();
  };
  OnShow = Handler(this, &TfrmObservados::UniFormShow);
  // caFree has the form destroyed once it closes, so filters, position and rows are not kept by
  // this object for a later showing.
  OnClose = [](TForm&, TCloseAction& a) { a = caFree; };
}

TfrmObservados::~TfrmObservados() {
  // Both handlers capture this and touch other components, the page control and the side panels.
  // Detaching them first keeps the dataset from calling back into members already destroyed while
  // the form is being taken down.
  cdsCrono.OnFilterRecord = nullptr;
  cdsCrono.AfterScroll = nullptr;
}

void TfrmObservados::UniFormShow() {
  ConfiguraFormulario(*this);
  // Navigation stays hidden until AtualizarObservados() finds at least one patient.
  pnNavegar.SetVisible(false);
  // The tabs go first: hiding the active one moves the page control to another page.
  for (TTabSheet* t : {&tsObservados, &tsAltas, &tsPresc_Agendadas, &tsPresc_Historico}) t->SetTabVisible(false);
  pgcPacientes.SetActivePage(&tsObservados);
  pgcPrescricao.SetActivePage(&tsPresc_Agendadas);
  // Must come before the two refreshes below, since both take their day from this control.
  mcData.SetDate(Date());
  edMedico.SetText(Trim(uMM().Us_Usuario_medico));
  pnMedico.SetVisible(false);
  if (!Trim(edMedico.Text()).empty()) {
    // Has no owner, so it is released when the block ends. It serves only to fetch the name; if
    // the code finds no doctor, the panel stays hidden and the rest of the screen works as usual.
    TClientDataSet m(nullptr);
    CopiaConsulta(m, TCadmedico.Get_SQL(2), {{"CD_MEDICO", Variant(Trim(edMedico.Text()))}});
    if (TemRegistros(m)) {
      lblMEDICO_NOME.SetCaption(TextoCampo(m, "NOME"));
      pnMedico.SetVisible(true);
    }
  }
  AtualizarObservados();
  AtualizarCronograma();
  btnAlta.SetEnabled(!AltaBloqueada());
  // Enabled last, so that no tick can come between the steps of the first load.
  tmAtualizar.SetEnabled(true);
}

// The sense is inverted compared with an ordinary permission: holding this one takes the discharge
// away. True means blocked, which is why the caller negates it to enable the button.
bool TfrmObservados::AltaBloqueada() {
  return dm().VerificaPermissaoBotao("Vel_Bloquear_Alta_Observacao", UsuarioAtualSessao(), "BLQ");
}

void TfrmObservados::AtualizarObservados() {
  // Noted before the query because reloading closes the dataset and loses the current record.
  const int posicao = GuardaPosicao(cdsLista);
  // A cleared date control returns 0, which is read as today. Any time of day is cut off, so the
  // upper limit is the plain date.
  const TDateTime dia = DateOf(mcData.Date() == 0 ? Date() : mcData.Date());
  std::string sql = Selecao() +
                    "WHERE (F.CD_UNIDADE = :CD_UNIDADE) AND (F.DATA BETWEEN :DATA1 AND :DATA2) "
                    "AND (F.FLG_OBSERVACAO = 'S') AND (F.DT_ALTA IS NULL) ";
  // The positions are those of the items loaded in the constructor. Item 0 and an index of -1,
  // when nothing is chosen, both fall to the default, name ascending. A new item needs its case
  // here in the same position.
  switch (cmbOrdem.ItemIndex()) {
    case 1: sql += " ORDER BY P.NOME DESC"; break;
    case 2: sql += " ORDER BY F.CD_LEITO"; break;
    case 3: sql += " ORDER BY F.HORA"; break;
    default: sql += " ORDER BY P.NOME";
  }
  // The period ends on the chosen day and starts where InicioObservados() puts it for that day, so
  // patients who came in earlier and are still in observation can be listed too.
  Le(cdsLista, sql,
     {{"CD_UNIDADE", Variant(UnidadeAtualSessao())},
      {"DATA1", DataParam(InicioObservados(dia))},
      {"DATA2", DataParam(dia)}});
  // AtualizarCronograma() writes the same label, so it shows the time of whichever of the two
  // refreshes ran last.
  lblAtualizacao.SetCaption("atualizado às " + FormatDateTime("hh:nn:ss", Now()) + " ");
  RestauraPosicao(cdsLista, posicao);
  pnNavegar.SetVisible(TemRegistros(cdsLista));
  if (TemRegistros(cdsLista)) ContadorRegistros(cdsLista, lblRegistro);
  else lblRegistro.SetCaption("0/0");
}

void TfrmObservados::AtualizarCronograma() {
  const int posicao = GuardaPosicao(cdsCrono);
  const int filtro = cmbFiltro.ItemIndex();
  int tipo = 7;
  // Translates the combo and the checkbox into a query number of TFichaatendimento_cronograma.
  // With the box checked, items 0, 1 and 2 give 23, 25 and 24; unchecked they give 7, 10 and 11.
  // The numbers do not follow the order of the items, so "Somente Medicamentos" with the box
  // checked runs query 25. An index of -1 counts as item 0.
  if (chObservados.Checked()) tipo = filtro == 1 ? 25 : filtro == 2 ? 24 : 23;
  else tipo = filtro == 1 ? 10 : filtro == 2 ? 11 : 7;
  const TDateTime dia = DateOf(mcData.Date() == 0 ? Date() : mcData.Date());
  Le(cdsCrono, TFichaatendimento_cronograma.Get_SQL(tipo),
     {{"CD_UNIDADE", Variant(UnidadeAtualSessao())}, {"DATA", DataParam(dia)}});
  // The query brings pending and resolved doses together, and the filter has to be on for the open
  // tab to show only its own.
  cdsCrono.SetFiltered(true);
  lblAtualizacao.SetCaption("atualizado às " + FormatDateTime("hh:nn:ss", Now()) + " ");
  RestauraPosicao(cdsCrono, posicao);
  // Called directly because the panels must also be right when the new result is empty or no
  // scroll event follows.
  Paineis();
}

void TfrmObservados::Paineis() {
  // An empty schedule or a pending dose gives an empty text, so both history panels are hidden.
  // "S" shows the confirmation and "X" the suspension, never the two together. pnDetalhe only asks
  // whether there is any row.
  const std::string ok = TextoCampo(cdsCrono, "FLG_OK");
  pnConfirmacao.SetVisible(ok == "S");
  pnSuspensao.SetVisible(ok == "X");
  pnDetalhe.SetVisible(TemRegistros(cdsCrono));
}

void TfrmObservados::MostraVisao(bool Agendadas) {
  // The page has to change first, because the filter looks at the active page to decide what it
  // accepts.
  pgcPrescricao.SetActivePage(Agendadas ? &tsPresc_Agendadas : &tsPresc_Historico);
  if (cdsCrono.Active()) {
    // Switching the filter off and on makes the dataset judge every row again. With the filter
    // simply left on, the new tab would still hold the rows of the old one. The cursor then goes
    // to the first row, as the previous one may no longer be in view.
    cdsCrono.SetFiltered(false);
    cdsCrono.SetFiltered(true);
    cdsCrono.First();
  }
  Paineis();
  (Agendadas ? dbgPRESCRICAO : dbgGeral).SetFocus();
}

void TfrmObservados::tmAtualizarTimer() {
  AtualizarCronograma();
  mcData.SetDate(Date());
}

// Tells the user when the list is empty, so callers just return on false. It has to run before any
// field of cdsLista is read as a key.
bool TfrmObservados::ExigePaciente() {
  if (TemRegistros(cdsLista)) return true;
  Mensagem("Primeiro selecione um paciente!", 2);
  return false;
}

// Common path for screens opened over the current patient. Campo is the name under which the
// target expects the sheet; when it is another name, the sheet is sent under NFICHA as well. For
// "frmSolicitacoes" the request carries edNFICHA, NFICHA, DATA, NMATRICULA, CD_MEDICO and
// CD_UNIDADE. The patients are read again on return, because the counts in the list may have
// changed.
void TfrmObservados::AbreSobre(const char* Tela, int Tag, const char* Titulo, const char* Campo) {
  if (!ExigePaciente()) return;
  TPedidoTela p{"", Tela, Tag};
  p.Com(Campo, cdsLista.FieldByName("NFICHA").Value());
  // The conversion to std::string makes this compare the characters; two const char* would be
  // compared by address.
  if (std::string(Campo) != "NFICHA") p.Com("NFICHA", cdsLista.FieldByName("NFICHA").Value());
  // The referral list starts a new record from the row.
  if (std::string(Tela) == "frmSolicitacoes")
    for (const char* c : {"DATA", "NMATRICULA", "CD_MEDICO", "CD_UNIDADE"}) p.Com(c, cdsLista.FieldByName(c).Value());
  AbreTela(std::move(p), Titulo);
  AtualizarObservados();
}

void TfrmObservados::btnPrescricaoClick() {
  if (!ExigePaciente()) return;
  // Stopped so that a tick does not reload the schedule underneath the open editor.
  tmAtualizar.SetEnabled(false);
  TPedidoTela p{"", "frmPrescricao", 0};
  AbreTela(p.Com("NFICHA", cdsLista.FieldByName("NFICHA").Value()), "Prescrição");
  // The refresh goes on once the editor is closed.
  tmAtualizar.SetEnabled(true);
  AtualizarCronograma();
  AtualizarObservados();
}

void TfrmObservados::btnExtensaoClick() {
  if (!ExigePaciente()) return;
  // POSCONSULTA comes from the sheet's own columns as last loaded into the list. Anything but "S",
  // null included, stops the extension before its screen opens.
  if (TextoCampo(cdsLista, "POSCONSULTA") != "S") {
    Mensagem("A consulta ainda não foi lançada!", 2);
    return;
  }
  TPedidoTela p{"", "frmExtensao", 1};
  AbreTela(p.Com("edNFicha", cdsLista.FieldByName("NFICHA").Value()), "Extensão");
  AtualizarObservados();
}

// Confirming and suspending share one screen and differ only in the Tag, 1 or 3. The schedule
// row's ID_CRONOGRAMA says which dose is meant, and an empty schedule makes the button do nothing.
void TfrmObservados::Monitor(int Tag) {
  if (!TemRegistros(cdsCrono)) return;
  TPedidoTela p{"", "frmMonitor_Prescricao", Tag};
  p.Com("DATA", Variant::FromDate(DateOf(mcData.Date())))
      .Com("ID_CRONOGRAMA", cdsCrono.FieldByName("ID_CRONOGRAMA").Value());
  AbreTela(std::move(p), "Monitor de Prescrições");
  AtualizarCronograma();
}

void TfrmObservados::btnConfirmarClick() { Monitor(1); }
void TfrmObservados::btnSuspenderClick() { Monitor(3); }

// The production the dose billed and the dose's own row go in one save: either the
// dose is back in the schedule without its production, or nothing changed.
void TfrmObservados::Estorna() {
  // A pending dose has nothing to revert, so it is ignored without a message, as is an empty grid.
  if (!TemRegistros(cdsCrono) || TextoCampo(cdsCrono, "FLG_OK").empty()) return;
  if (MensagemConfirmacao("Esta prescrição já foi confirmada ou suspensa anteriormente. \r\rDeseja realmente estorná-la?",
                          mtConfirmation, mbYesNo) != mrYes)
    return;
  try {
    EstornaDose(dmVel(), cdsCrono);  // a refusal is told by the save
  } catch (const std::exception& e) {
    Mensagem(e.what(), 1);
  }
  // Runs after a failure too, so the grid shows what the database holds and not what the reversal
  // tried to do.
  AtualizarCronograma();
}

void TfrmObservados::btnapagaClick() {
  if (!ExigePaciente()) return;
  if (MensagemConfirmacao("Deseja estornar esta observação?", mtConfirmation, mbYesNo) != mrYes) return;
  // This dataset belongs to the data module and other code may use it, so every path after opening
  // it, the exception's included, closes it again.
  TClientDataSet& f = dmVel().cdsFicAte;
  try {
    AbreConsulta(f, TFichaatendimento.Get_SQL(2),
                 {{"CD_UNIDADE", Variant(UnidadeAtualSessao())}, {"NFICHA", cdsLista.FieldByName("NFICHA").Value()}});
    f.Edit();
    // With FLG_OBSERVACAO null the sheet no longer meets the = 'S' condition and leaves the
    // monitor's list. The bed and the discharge fields are cleared with it, in the same record and
    // the same save.
    for (const char* c : {"FLG_OBSERVACAO", "CD_LEITO", "DT_ALTA", "HR_ALTA"}) f.FieldByName(c).Clear();
    f.Post();
    const int erros = GravaDados({&f});
    f.Close();
    // A count above zero means the save did not go through, so the lists are left as they were.
    if (erros > 0) return;
  } catch (const std::exception&) {
    if (f.Active()) f.Close();
    Mensagem("Impossível estornar lançamento!", 2);
    return;
  }
  AtualizarObservados();
  AtualizarCronograma();
}

void TfrmObservados::btnAltaClick() {
  // A blocked user's button is disabled; a click that gets here anyway is refused.
  if (AltaBloqueada()) return;
  if (!ExigePaciente()) return;
  if (!TextoCampo(cdsLista, "DT_ALTA").empty()) {
    Mensagem("Já foi lançada a Alta desse paciente anteriormente!", 2);
    return;
  }
  // Tag 7 opens the observation screen for a discharge, and the sheet goes under that screen's own
  // edit name, edNFicha. Both lists are read again afterwards, since a discharged patient leaves
  // the first one.
  TPedidoTela p{"", "frmObservacao", 7};
  AbreTela(p.Com("edNFicha", cdsLista.FieldByName("NFICHA").Value()), "Alta");
  AtualizarObservados();
  AtualizarCronograma();
}

void TfrmObservados::CarregarAltas() {
  // Uses the real current day, not the date chosen in mcData. If today is the 10th, it lists
  // sheets that came in from the 8th to the 10th and were discharged on the 9th or 10th, the
  // latest discharge first. The rows are read only when the button is pressed; neither the timer
  // nor the date control renews them.
  const TDateTime hoje = Date();
  Le(cdsAlta,
     "SELECT F.*, P.NOME, P.DATANASCIMENTO, M.NOME AS MEDICO, R.DE_RISCO, S.SETOR_COR_GRID, R.COR_GRID "
     "FROM FICHAATENDIMENTO F "
     "LEFT JOIN CADSOCIAL P ON P.NMATRICULA = F.NMATRICULA "
     "LEFT JOIN CADMEDICO M ON M.CD_MEDICO = F.CD_MEDICO "
     "LEFT JOIN RISCO R ON R.CD_RISCO = F.CD_RISCO "
     "LEFT JOIN LEITO L ON L.CD_LEITO = F.CD_LEITO "
     "LEFT JOIN QUARTO_APTO Q ON Q.CD_QUARTO = L.CD_QUARTO "
     "LEFT JOIN SETOR S ON Q.CD_SETOR = S.CD_SETOR AND S.CD_UNIDADE = F.CD_UNIDADE "
     "WHERE (F.CD_UNIDADE = :CD_UNIDADE) AND (F.DATA BETWEEN :DATA1 AND :DATA2) AND (F.DT_ALTA BETWEEN :ALTA1 AND "
     ":ALTA2) ORDER BY F.DT_ALTA DESC, F.HR_ALTA DESC",
     {{"CD_UNIDADE", Variant(UnidadeAtualSessao())},
      {"DATA1", DataParam(hoje - 2)},
      {"DATA2", DataParam(hoje)},
      {"ALTA1", DataParam(hoje - 1)},
      {"ALTA2", DataParam(hoje)}});
  pgcPacientes.SetActivePage(&tsAltas);
}

// Moving the cursor triggers the dataset's AfterScroll, which rewrites the record counter, so
// nothing more is needed here.
void TfrmObservados::Navega(int Para) { NavegaRegistro(cdsLista, Para); }

}  // namespace vel
