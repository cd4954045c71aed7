/*
 * Keeps the register of pregnancies: it searches them, takes in new ones, changes them, and marks
 * them interrupted or concluded. Pesquisa builds the list query from the filters MontaPesquisa
 * collects, while the record being edited sits in cdsGestacao of the session's data module, shared
 * by the bound controls and the methods here. Interromper and Concluir only prepare an edit.
 * Verifica then judges the record through the two Falha functions, which work on plain values,
 * with the patient's own record checked between them. A number asked for in SaiCodigo waits in
 * proxima_ until DatasetsGravacao hands it to the data module, and AposSalvar takes it back out.
 */
#include "programmes/pregnancy/f_gestante.h"

#include <cmath>
#include <cstdlib>

#include "data/u_campos_obrigatorios.h"
#include "data/u_classe_base.h"
#include "data/u_estados_tela.h"
#include "data/u_faixa_inteiro.h"
#include "data/u_log_servidor.h"
#include "data/u_mensagens.h"
#include "data/u_rotinas_dataset.h"
#include "data/utf8.h"
#include "frame/f_especialidade_profissional.h"
#include "frame/f_pesq_profissional.h"
#include "frame/f_pesquisa_simples.h"
#include "frame/u_dm.h"
#include "frame/u_dm_lista.h"
#include "frame/u_dm_velantrio.h"
#include "frame/u_escolhe_codigo.h"
#include "frame/u_mm.h"
#include "frame/u_registro_telas.h"
#include "frame/u_sessao_atual.h"
#include "model/u_classe_cadsocial.h"
#include "model/u_classe_spn_gestacao.h"
#include "model/u_classe_unidade_prof_espec.h"
#include "platform/core/variant.h"
#include "platform/core/datetime.h"
#include "platform/core/errors.h"
#include "platform/text/encoding.h"
#include "platform/text/format.h"
#include "platform/ui/layout.h"
#include "platform/ui/session.h"
#include "programmes/u_lista_valores.h"
#include "reports/framework/u_mm_relatorio.h"

namespace vel {

TfrmPaciente_Gestante& frmPaciente_Gestante() { return SessionInstance<TfrmPaciente_Gestante>(); }

namespace {

// Controls and parents are tied by their text names, so renaming a control means changing its row
// too. The parent also matters to Verifica: it turns to the page of a refused field only when that
// field's direct parent is one of the three tab sheets, not a group box inside one.
constexpr TLayoutRow kLayout[] = {
    {.Name = "frmPaciente_Gestante", .Bounds = {0, 0, 900, 600}, .Caption = ".: Cadastro de Gestações"},
    {.Name = "btnInterromper", .Parent = "pnTopo", .Bounds = {377, 5, 100, 28}},
    {.Name = "btnConcluir", .Parent = "pnTopo", .Bounds = {480, 5, 90, 28}},
    {.Name = "btnAcompanhar", .Parent = "pnTopo", .Bounds = {573, 5, 100, 28}},
    {.Name = "btnLayout", .Parent = "pnTopo", .Bounds = {676, 5, 80, 28}},
    {.Name = "pnFiltros", .Parent = "tsVisualizar", .Height = 104},
    {.Name = "lblNome", .Parent = "pnFiltros", .Bounds = {8, 4, 200, 17}},
    {.Name = "edNome", .Parent = "pnFiltros", .Bounds = {8, 22, 300, 24}, .Tag = 3},
    {.Name = "lblPacienteFiltro", .Parent = "pnFiltros", .Bounds = {316, 4, 90, 17}},
    {.Name = "edPaciente", .Parent = "pnFiltros", .Bounds = {316, 22, 80, 24}, .Tag = 3},
    {.Name = "btnPesqPaciente", .Parent = "pnFiltros", .Bounds = {398, 22, 28, 24}, .Tag = 88},
    {.Name = "lblDtNascto", .Parent = "pnFiltros", .Bounds = {436, 4, 100, 17}},
    {.Name = "edDtNascto", .Parent = "pnFiltros", .Bounds = {436, 22, 120, 24}, .Tag = 3},
    {.Name = "lblSituacao", .Parent = "pnFiltros", .Bounds = {564, 4, 150, 17}},
    {.Name = "cbSituacao", .Parent = "pnFiltros", .Bounds = {564, 22, 140, 24}, .Tag = 3},
    {.Name = "chkUnidade", .Parent = "pnFiltros", .Bounds = {714, 24, 180, 20}},
    {.Name = "lblCodigo", .Parent = "pnFiltros", .Bounds = {8, 52, 90, 17}},
    {.Name = "edCodigo", .Parent = "pnFiltros", .Bounds = {8, 70, 100, 24}, .Tag = 3},
    {.Name = "lblCadastro", .Parent = "pnFiltros", .Bounds = {116, 52, 200, 17}},
    {.Name = "edDtContratoIni", .Parent = "pnFiltros", .Bounds = {116, 70, 120, 24}, .Tag = 3},
    {.Name = "edDtContratoFim", .Parent = "pnFiltros", .Bounds = {240, 70, 120, 24}, .Tag = 3},
    {.Name = "lblDPP", .Parent = "pnFiltros", .Bounds = {372, 52, 200, 17}},
    {.Name = "edDPP1", .Parent = "pnFiltros", .Bounds = {372, 70, 120, 24}, .Tag = 3},
    {.Name = "edDPP2", .Parent = "pnFiltros", .Bounds = {496, 70, 120, 24}, .Tag = 3},
    {.Name = "btnPesquisa", .Parent = "pnFiltros", .Bounds = {640, 68, 100, 28}, .ScreenMask = "Carregando..."},
    {.Name = "gbDados", .Parent = "tsCadastro", .Align = alClient},
    {.Name = "pgcDados", .Parent = "gbDados", .Align = alClient},
    {.Name = "lblCD_GESTACAO", .Parent = "tsGestacao", .Bounds = {8, 4, 100, 17}},
    {.Name = "dbeCD_GESTACAO", .Parent = "tsGestacao", .Bounds = {8, 22, 110, 24}},
    {.Name = "lblFLG_SITUACAO", .Parent = "tsGestacao", .Bounds = {126, 4, 100, 17}},
    {.Name = "cbFLG_SITUACAO", .Parent = "tsGestacao", .Bounds = {126, 22, 130, 24}, .Tag = 1},
    {.Name = "lblNMATRICULA", .Parent = "tsGestacao", .Bounds = {8, 50, 200, 17}},
    {.Name = "dbeNMATRICULA", .Parent = "tsGestacao", .Bounds = {8, 68, 80, 24}},
    {.Name = "btnBuscaPaciente", .Parent = "tsGestacao", .Bounds = {90, 68, 28, 24}},
    {.Name = "dbeNOME", .Parent = "tsGestacao", .Bounds = {122, 68, 400, 24}, .Tag = 1},
    {.Name = "lblDATANASCIMENTO", .Parent = "tsGestacao", .Bounds = {530, 50, 100, 17}},
    {.Name = "dbeDATANASCIMENTO", .Parent = "tsGestacao", .Bounds = {530, 68, 100, 24}, .Tag = 1},
    {.Name = "btnVisualizaPaciente",
     .Parent = "tsGestacao",
     .Bounds = {634, 68, 28, 24},
     .Hint = "Visualiza/Completar Cadastro do Paciente",
     .Tag = 88},
    {.Name = "lblDT_PRIMEIRA_CONSULTA", .Parent = "tsGestacao", .Bounds = {8, 96, 150, 17}},
    {.Name = "dbeDT_PRIMEIRA_CONSULTA", .Parent = "tsGestacao", .Bounds = {8, 114, 120, 24}},
    {.Name = "lblCD_MEDICO_CONSULTA", .Parent = "tsGestacao", .Bounds = {136, 96, 200, 17}},
    {.Name = "dbeCD_MEDICO_CONSULTA", .Parent = "tsGestacao", .Bounds = {136, 114, 80, 24}},
    {.Name = "btnBuscaMedicoConsulta", .Parent = "tsGestacao", .Bounds = {218, 114, 28, 24}},
    {.Name = "dbeMEDICO_CONSULTA", .Parent = "tsGestacao", .Bounds = {250, 114, 300, 24}, .Tag = 1},
    {.Name = "lblCD_ESPEC_CONSULTA", .Parent = "tsGestacao", .Bounds = {558, 96, 100, 17}},
    {.Name = "dbeCD_ESPEC_CONSULTA", .Parent = "tsGestacao", .Bounds = {558, 114, 60, 24}},
    {.Name = "btnBuscaEspecConsulta", .Parent = "tsGestacao", .Bounds = {620, 114, 28, 24}},
    {.Name = "dblCD_ESPEC_CONSULTA", .Parent = "tsGestacao", .Bounds = {652, 114, 220, 24}},
    {.Name = "lblDT_ULTIMA_MENSTRUACAO", .Parent = "tsGestacao", .Bounds = {8, 142, 150, 17}},
    {.Name = "dbeDT_ULTIMA_MENSTRUACAO", .Parent = "tsGestacao", .Bounds = {8, 160, 120, 24}},
    {.Name = "lblDT_PREV_PARTO", .Parent = "tsGestacao", .Bounds = {136, 142, 150, 17}},
    {.Name = "dbeDT_PREV_PARTO", .Parent = "tsGestacao", .Bounds = {136, 160, 120, 24}},
    {.Name = "lblCD_UNIDADE_ORIGEM", .Parent = "tsGestacao", .Bounds = {264, 142, 150, 17}},
    {.Name = "dbeCD_UNIDADE_ORIGEM", .Parent = "tsGestacao", .Bounds = {264, 160, 60, 24}},
    {.Name = "btnBuscaUnidade", .Parent = "tsGestacao", .Bounds = {326, 160, 28, 24}},
    {.Name = "dbeNOMEFANTASIA", .Parent = "tsGestacao", .Bounds = {358, 160, 300, 24}, .Tag = 1},
    {.Name = "gbHistorico", .Parent = "tsGestacao", .Bounds = {8, 192, 650, 70}},
    {.Name = "lblQTD_GESTACOES", .Parent = "gbHistorico", .Bounds = {10, 4, 110, 17}},
    {.Name = "dbeQTD_GESTACOES", .Parent = "gbHistorico", .Bounds = {10, 22, 70, 24}},
    {.Name = "lblQTD_ABORTOS", .Parent = "gbHistorico", .Bounds = {130, 4, 110, 17}},
    {.Name = "dbeQTD_ABORTOS", .Parent = "gbHistorico", .Bounds = {130, 22, 70, 24}},
    {.Name = "lblQTD_NORMAIS", .Parent = "gbHistorico", .Bounds = {250, 4, 110, 17}},
    {.Name = "dbeQTD_NORMAIS", .Parent = "gbHistorico", .Bounds = {250, 22, 70, 24}},
    {.Name = "lblQTD_CESAREAS", .Parent = "gbHistorico", .Bounds = {370, 4, 110, 17}},
    {.Name = "dbeQTD_CESAREAS", .Parent = "gbHistorico", .Bounds = {370, 22, 70, 24}},
    {.Name = "lblQTD_PARTOS", .Parent = "gbHistorico", .Bounds = {490, 4, 110, 17}},
    {.Name = "dbeQTD_PARTOS", .Parent = "gbHistorico", .Bounds = {490, 22, 70, 24}, .Tag = 1},
    {.Name = "dbkFLG_PLANEJADA", .Parent = "tsGestacao", .Bounds = {8, 268, 200, 22}},
    {.Name = "lblOBSERVACAO", .Parent = "tsGestacao", .Bounds = {8, 294, 100, 17}},
    {.Name = "dbmOBSERVACAO", .Parent = "tsGestacao", .Bounds = {8, 312, 650, 60}},
    {.Name = "lblDT_INTERRUPCAO", .Parent = "tsInterrupcao", .Bounds = {8, 4, 120, 17}},
    {.Name = "dbeDT_INTERRUPCAO", .Parent = "tsInterrupcao", .Bounds = {8, 22, 120, 24}},
    {.Name = "lblCD_MEDICO_INTERRUPCAO", .Parent = "tsInterrupcao", .Bounds = {8, 50, 200, 17}},
    {.Name = "dbeCD_MEDICO_INTERRUPCAO", .Parent = "tsInterrupcao", .Bounds = {8, 68, 80, 24}},
    {.Name = "btnBuscaMedicoInterrupcao", .Parent = "tsInterrupcao", .Bounds = {90, 68, 28, 24}},
    {.Name = "dbeMEDICO", .Parent = "tsInterrupcao", .Bounds = {122, 68, 300, 24}, .Tag = 1},
    {.Name = "lblCD_ESPEC_INTERRUPCAO", .Parent = "tsInterrupcao", .Bounds = {430, 50, 100, 17}},
    {.Name = "dbeCD_ESPEC_INTERRUPCAO", .Parent = "tsInterrupcao", .Bounds = {430, 68, 60, 24}},
    {.Name = "btnBuscaEspecInterrupcao", .Parent = "tsInterrupcao", .Bounds = {492, 68, 28, 24}},
    {.Name = "lblFLG_MOTIVO_INTERRUPCAO", .Parent = "tsInterrupcao", .Bounds = {8, 96, 100, 17}},
    {.Name = "cbFLG_MOTIVO_INTERRUPCAO", .Parent = "tsInterrupcao", .Bounds = {8, 114, 330, 24}},
    {.Name = "lblOBSERVACAO_I", .Parent = "tsInterrupcao", .Bounds = {8, 142, 100, 17}},
    {.Name = "dbmOBSERVACAO_I", .Parent = "tsInterrupcao", .Bounds = {8, 160, 650, 80}},
    {.Name = "lblDT_CONCLUSAO", .Parent = "tsConclusao", .Bounds = {8, 4, 120, 17}},
    {.Name = "dbeDT_CONCLUSAO", .Parent = "tsConclusao", .Bounds = {8, 22, 120, 24}},
    {.Name = "lblDT_PARTO", .Parent = "tsConclusao", .Bounds = {136, 4, 120, 17}},
    {.Name = "dbeDT_PARTO", .Parent = "tsConclusao", .Bounds = {136, 22, 120, 24}},
    {.Name = "lblNascidos", .Parent = "tsConclusao", .Bounds = {264, 4, 200, 17}},
    {.Name = "dbeQTD_VIVOS", .Parent = "tsConclusao", .Bounds = {264, 22, 60, 24}},
    {.Name = "dbeQTD_MORTOS", .Parent = "tsConclusao", .Bounds = {328, 22, 60, 24}},
    {.Name = "lblOBSERVACAO_C", .Parent = "tsConclusao", .Bounds = {8, 50, 100, 17}},
    {.Name = "dbmOBSERVACAO_C", .Parent = "tsConclusao", .Bounds = {8, 68, 650, 80}},
};

// The field names must match the columns Pesquisa selects. SITUACAO, MOTIVO_INTERRUPCAO and
// DT_ULT_CONSULTA exist only as aliases in that query, so renaming an alias there empties the
// column here.
constexpr TColumnRow kColunas[] = {
    {.Field = "CD_GESTACAO", .Title = "Gestação", .Width = 90},
    {.Field = "SITUACAO", .Title = "Situação", .Width = 100},
    {.Field = "NOME", .Title = "Nome", .Width = 280},
    {.Field = "DT_ULTIMA_MENSTRUACAO", .Title = "Últ. Mestr.", .Width = 90},
    {.Field = "DT_ULT_CONSULTA", .Title = "Últ. Consulta", .Width = 90},
    {.Field = "DT_PARTO", .Title = "Parto", .Width = 90},
    {.Field = "MOTIVO_INTERRUPCAO", .Title = "Motivo Interrupção", .Width = 160},
};

// The letters are the stored values of FLG_SITUACAO. The same three are written out again in
// Pesquisa, MostraPaginas, Ativa and Verifica, so a new situation has to be added in each of those
// places.
constexpr TValorLista kSituacoes[] = {{"Ativa", "A"}, {"Interrompida", "I"}, {"Concluída", "C"}};
// The codes are two-character texts whose leading zero counts. "99" is the one FalhaDepoisPaciente
// ties to a mandatory observation, and Interromper starts from "01". The CASE in Pesquisa repeats
// the codes, and a code missing there shows an empty reason in the list.
constexpr TValorLista kMotivos[] = {{"Aborto", "01"},
                                    {"Optou por Convênio Particular", "02"},
                                    {"Mudança de Domicílio", "03"},
                                    {"Óbito", "04"},
                                    {"Outros Motivos (Preencher Observação)", "99"}};

// A closed dataset, an unknown field and a null all come back as 0, which is the value Vazia takes
// for an empty date. Callers therefore need no null test of their own.
double DataDe(TDataSet& ds, const char* c) {
  TField* f = ds.Active() ? ds.FindField(c) : nullptr;
  return f && !f->IsNull() ? f->AsDateTime() : 0;
}
// The patient into the session's patient dataset, for viewing.
void AbrePaciente(const Variant& matricula) {
  // This is the session's general-purpose query dataset, used by several methods here with
  // different statements. Whatever it held is lost, so a result needed later must be copied out
  // first, as is done here into cdsPaciente.
  TUniClientDataSet& g = dm().cdsGet_Data;
  g.Close();
  g.SetCommandText(TCadsocial.Get_SQL(2));
  // Clearing them all leaves null, not a leftover value, in a parameter that is not assigned
  // below.
  for (TParam& p : g.Params) p.Clear();
  g.Params.ParamByName("NMATRICULA").SetValue(matricula);
  // FindParam gives a null pointer when the statement has no such parameter, whereas NMATRICULA is
  // fetched by ParamByName because the query cannot do without it.
  if (TParam* u = g.Params.FindParam("CD_UNIDADE")) u->SetAsInteger(UnidadeAtualSessao());
  g.OpenSetDataTo(dm().cdsPaciente);
}

// The zero date of new rows counts as empty.
bool Vazia(double d) { return d == 0 || std::floor(d) == 0; }

}  // namespace

// Adds 280 days, that is 40 weeks, to the whole day of the last period. A value of 45000.75 loses
// its time of day and gives 45280.
double DataProvavelParto(double Dum) { return DateOf(Dum) + 280; }

// Whole years, counted as days divided by the mean year of 365.25 and rounded down. For example
// 3653 days give 10.001 and so 10, while 3652 days give 9.998 and so 9.
int IdadeGestante(double Nascimento, double Hoje) {
  return static_cast<int>(std::floor((DateOf(Hoje) - DateOf(Nascimento)) / 365.25));
}

// First half of the checks, run before the patient's own record is looked at. The first failure
// found is returned with the name of the control to go to, so the order of the tests is the order
// in which the user meets the messages. It touches no dataset or screen; Verifica fills the values
// in.
std::optional<TFalhaGestacao> FalhaAntesPaciente(const TVerificaGestacao& v) {
  if (v.PaginaGeral && Trim(v.Paciente).empty()) return TFalhaGestacao{"Informe a paciente!", "dbeNMATRICULA"};
  if (v.PaginaGeral && Vazia(v.Dum))
    return TFalhaGestacao{"Informe a data da última menstruação!", "dbeDT_ULTIMA_MENSTRUACAO"};
  // The age test does not depend on the page being shown, but it needs a birth date; without one
  // it is passed over.
  if (!Vazia(v.Nascimento)) {
    const int idade = IdadeGestante(v.Nascimento, v.Hoje);
    // Both limits are accepted: 10 and 60 pass, 9 and 61 are refused.
    if (idade < 10 || idade > 60) return TFalhaGestacao{"Idade da paciente incompatível com uma gestação!", "dbeNMATRICULA"};
  }
  if (v.PaginaGeral && Vazia(v.PrimeiraConsulta))
    return TFalhaGestacao{"Informe a data da primeira consulta pré-natal!", "dbeDT_PRIMEIRA_CONSULTA"};
  if (v.PaginaGeral && Trim(v.EspecialidadeConsulta).empty())
    return TFalhaGestacao{"Informe a especialidade do profissional que realizou a primeira consulta pré-natal!",
                          "dbeCD_ESPEC_CONSULTA"};
  return std::nullopt;
}

// Second half of the checks, for the data of an interruption or a conclusion. Both blocks are
// skipped for an active pregnancy, which then returns no failure.
std::optional<TFalhaGestacao> FalhaDepoisPaciente(const TVerificaGestacao& v) {
  if (v.PaginaInterrupcao) {
    if (Vazia(v.Interrupcao)) return TFalhaGestacao{"Informe a data da interrupção!", "dbeDT_INTERRUPCAO"};
    // A reason made only of the code "99" says nothing by itself, so it needs a text; blanks alone
    // do not count as one.
    if (v.Motivo == "99" && Trim(v.Observacao).empty())
      return TFalhaGestacao{"Preencha o campo Observações!", "dbmOBSERVACAO_I"};
  }
  if (v.PaginaConclusao) {
    if (Vazia(v.Conclusao)) return TFalhaGestacao{"Informe a data da conclusão!", "dbeDT_CONCLUSAO"};
    if (Vazia(v.Parto)) return TFalhaGestacao{"Informe a data do parto!", "dbeDT_PARTO"};
    // Live and stillborn are added together, so 0 live and 1 stillborn passes while 0 and 0 is
    // refused. Concluir presets both to 0, which makes the user enter at least one birth.
    if (v.Vivos + v.Mortos < 1) return TFalhaGestacao{"Informe a quantidade de nascidos!", "dbeQTD_VIVOS"};
  }
  return std::nullopt;
}

// Places the controls, binds them to the pregnancy record and attaches the handlers. The handlers
// look the dataset up again through dmVel() when they run and capture only the form.
TfrmPaciente_Gestante::TfrmPaciente_Gestante(TComponent* owner)
    : TForm(owner, "frmPaciente_Gestante"), TTelaCadastro(static_cast<TForm&>(*this)) {
  ApplyLayout(*this, kLayout);
  AddColumns(dbgLista, kColunas);
  dbgLista.SetPageSize(13);
  tsGestacao.SetPageControl(&pgcDados);
  tsInterrupcao.SetPageControl(&pgcDados);
  tsConclusao.SetPageControl(&pgcDados);
  edNome.SetCharCase(ecUpperCase);
  cbSituacao.SetStyle(csDropDownList);
  cbSituacao.SetItems({"Todas", "em Andamento", "Interrompida", "Concluída"});
  cbSituacao.SetItemIndex(0);
  edNome.OnKeyDown = [this](TComponent&, int& Key, TShiftState) {
    if (Key == vk::Return) btnPesquisaClick();
  };

  TClientDataSet& g = dmVel().cdsGestacao;
  struct Ligacao {
    TDBEdit& e;
    const char* campo;
  };
  // The first entry spells out its type so that the element type of the list can be deduced; the
  // remaining entries can then be bare braces. The structure holds a reference, so the copy made
  // for each pass still reaches the real control.
  for (Ligacao l : {Ligacao{dbeCD_GESTACAO, "CD_GESTACAO"},
                    {dbeNMATRICULA, "NMATRICULA"},
                    {dbeNOME, "NOME"},
                    {dbeDATANASCIMENTO, "DATANASCIMENTO"},
                    {dbeCD_MEDICO_CONSULTA, "CD_MEDICO_CONSULTA"},
                    {dbeMEDICO_CONSULTA, "MEDICO_CONSULTA"},
                    {dbeCD_ESPEC_CONSULTA, "CD_ESPEC_CONSULTA"},
                    {dbeCD_UNIDADE_ORIGEM, "CD_UNIDADE_ORIGEM"},
                    {dbeNOMEFANTASIA, "NOMEFANTASIA"},
                    {dbeQTD_GESTACOES, "QTD_GESTACOES"},
                    {dbeQTD_ABORTOS, "QTD_ABORTOS"},
                    {dbeQTD_NORMAIS, "QTD_NORMAIS"},
                    {dbeQTD_CESAREAS, "QTD_CESAREAS"},
                    {dbeQTD_PARTOS, "QTD_PARTOS"},
                    {dbeCD_MEDICO_INTERRUPCAO, "CD_MEDICO_INTERRUPCAO"},
                    {dbeMEDICO, "MEDICO"},
                    {dbeCD_ESPEC_INTERRUPCAO, "CD_ESPEC_INTERRUPCAO"},
                    {dbeQTD_VIVOS, "QTD_VIVOS"},
                    {dbeQTD_MORTOS, "QTD_MORTOS"}}) {
    l.e.SetDataSource(&dsCadastro);
    l.e.SetDataField(l.campo);
  }
  struct LigacaoData {
    TDBDateEdit& e;
    const char* campo;
  };
  for (LigacaoData l : {LigacaoData{dbeDT_PRIMEIRA_CONSULTA, "DT_PRIMEIRA_CONSULTA"},
                        {dbeDT_ULTIMA_MENSTRUACAO, "DT_ULTIMA_MENSTRUACAO"},
                        {dbeDT_PREV_PARTO, "DT_PREV_PARTO"},
                        {dbeDT_INTERRUPCAO, "DT_INTERRUPCAO"},
                        {dbeDT_CONCLUSAO, "DT_CONCLUSAO"},
                        {dbeDT_PARTO, "DT_PARTO"}}) {
    l.e.SetDataSource(&dsCadastro);
    l.e.SetDataField(l.campo);
  }
  // The three memos on the three pages show one and the same field. A text typed on the general
  // page is therefore already there on the interruption page, and it satisfies the observation
  // that reason "99" asks for.
  for (TDBMemo* m : {&dbmOBSERVACAO, &dbmOBSERVACAO_I, &dbmOBSERVACAO_C}) {
    m->SetDataSource(&dsCadastro);
    m->SetDataField("OBSERVACAO");
  }
  // The specialty by its name, from the session's list.
  dblCD_ESPEC_CONSULTA.SetDataSource(&dsCadastro);
  // The same field as dbeCD_ESPEC_CONSULTA: one control shows the code and the other picks it by
  // name, and a change in either is a change of the record.
  dblCD_ESPEC_CONSULTA.SetDataField("CD_ESPEC_CONSULTA");
  dblCD_ESPEC_CONSULTA.SetListSource(&dmLista().dsLisEsp);
  dblCD_ESPEC_CONSULTA.KeyField = "CD_ESPEC";
  dblCD_ESPEC_CONSULTA.ListField = "ESPECIFICACAO";
  dbkFLG_PLANEJADA.SetDataSource(&dsCadastro);
  dbkFLG_PLANEJADA.SetDataField("FLG_PLANEJADA");
  dbkFLG_PLANEJADA.ValueChecked = "S";
  dbkFLG_PLANEJADA.ValueUnchecked = "N";
  LigaValores(cbFLG_SITUACAO, kSituacoes, g, "FLG_SITUACAO");
  LigaValores(cbFLG_MOTIVO_INTERRUPCAO, kMotivos, g, "FLG_MOTIVO_INTERRUPCAO");
  // A null field means that the record as a whole changed, as when another row is loaded, and then
  // both combos are refreshed. Otherwise only the combo of the changed field is, which covers
  // values set by code, such as the situation written by Interromper.
  dsCadastro.OnDataChange = [this](TDataSource&, TField* f) {
    TClientDataSet& c = dmVel().cdsGestacao;
    if (!f || f->FieldName() == "FLG_SITUACAO") AtualizaValores(cbFLG_SITUACAO, kSituacoes, c, "FLG_SITUACAO");
    if (!f || f->FieldName() == "FLG_MOTIVO_INTERRUPCAO")
      AtualizaValores(cbFLG_MOTIVO_INTERRUPCAO, kMotivos, c, "FLG_MOTIVO_INTERRUPCAO");
  };

  btnInterromper.OnClick = [this](TComponent&) { Interromper(); };
  btnConcluir.OnClick = [this](TComponent&) { Concluir(); };
  btnAcompanhar.OnClick = [this](TComponent&) { Acompanhar(); };
  // The list report's stored layouts, designed over the list as it stands.
  btnLayout.OnClick = [this](TComponent&) {
    // The report reads the session's own list dataset, so the rows on screen are copied into it
    // before the layout manager opens and it is closed again afterwards. With no search done yet
    // it simply stays closed.
    Tdm& d = dm();
    d.cdsLista.Close();
    if (cdsLista.Active()) d.cdsLista.SetData(cdsLista.Data());
    TClasse_Base::AddFields_DBPipeline(d.ppLista);
    AbreGerenciadorLayout(*this, "GESTANTE", "Gestação", repLista, repLista);
    d.cdsLista.Close();
  };
  dbeNMATRICULA.OnExit = [this](TComponent&) { ConferePaciente(); };
  dbeDT_ULTIMA_MENSTRUACAO.OnExit = [this](TComponent&) { SaiDum(); };
  dbeCD_GESTACAO.OnExit = [this](TComponent&) { SaiCodigo(); };
  // The number of births is derived, never typed: 2 normal and 1 caesarean give 3. It is worked
  // out on leaving either box and only while the record is being edited, since a field cannot be
  // written otherwise.
  dbeQTD_NORMAIS.OnExit = [this](TComponent&) {
    TClientDataSet& c = dmVel().cdsGestacao;
    if (!EmEdicao(c)) return;
    c.FieldByName("QTD_PARTOS")
        .SetAsInteger(c.FieldByName("QTD_NORMAIS").AsInteger() + c.FieldByName("QTD_CESAREAS").AsInteger());
  };
  // This copies the handler assigned just above, so it has to stay after that assignment; before
  // it, an empty handler would be copied.
  dbeQTD_CESAREAS.OnExit = dbeQTD_NORMAIS.OnExit;
  dbeCD_MEDICO_CONSULTA.OnExit = [this](TComponent&) { SaiProfissional("CD_MEDICO_CONSULTA", "CD_ESPEC_CONSULTA"); };
  dbeCD_MEDICO_INTERRUPCAO.OnExit = [this](TComponent&) {
    SaiProfissional("CD_MEDICO_INTERRUPCAO", "CD_ESPEC_INTERRUPCAO");
  };
  btnBuscaMedicoConsulta.OnClick = [this](TComponent&) { PesquisaProfissional("CD_MEDICO_CONSULTA", "CD_ESPEC_CONSULTA"); };
  btnBuscaMedicoInterrupcao.OnClick = [this](TComponent&) {
    PesquisaProfissional("CD_MEDICO_INTERRUPCAO", "CD_ESPEC_INTERRUPCAO");
  };
  btnBuscaEspecConsulta.OnClick = [this](TComponent&) {
    if (!Editando()) return;
    PesquisaCampoNovo("Especialidade", "ESPECIALIDADES", "CD_ESPEC", "ESPECIFICACAO",
                      dmVel().cdsGestacao.FieldByName("CD_ESPEC_CONSULTA"), "frmEspecialidades");
    dbeDT_ULTIMA_MENSTRUACAO.SetFocus();
  };
  btnBuscaEspecInterrupcao.OnClick = [this](TComponent&) {
    if (!Editando()) return;
    PesquisaCampoNovo("Especialidades", "ESPECIALIDADES", "CD_ESPEC", "ESPECIFICACAO",
                      dmVel().cdsGestacao.FieldByName("CD_ESPEC_INTERRUPCAO"), "frmEspecialidades");
    dbmOBSERVACAO_I.SetFocus();
  };
  btnBuscaUnidade.OnClick = [this](TComponent&) {
    if (!Editando()) return;
    PesquisaCampo("Unidade", "CADUNI", "CD_UNIDADE", "NOMEFANTASIA", dmVel().cdsGestacao.FieldByName("CD_UNIDADE_ORIGEM"));
    btnSalvar.SetFocus();
  };
  // Takes a patient from the search screen. Her sex is tested on the search result first, and
  // ConferePaciente then repeats the check against the database, as it does for a typed code.
  btnBuscaPaciente.OnClick = [this](TComponent&) {
    if (!Editando()) return;
    TPedidoTela p{"", "frmPesq_Paciente", 0};
    TResultadoTela r = AbreTela(p, "Pesquisa de Pacientes");
    if (r.ModalResult == mrOk && !r.Valor("NMATRICULA").IsNull()) {
      TClientDataSet& c = dmVel().cdsGestacao;
      // A null sex is turned into an empty text and so refused like any other value that is not F.
      if (Trim(r.Valor("SEXO").IsNull() ? std::string() : r.Valor("SEXO").AsString()) != "F") {
        Mensagem("A paciente deve ser do sexo \"Feminino\" para ser gestante!", 0);
        c.FieldByName("NMATRICULA").Clear();
        dbeNMATRICULA.SetFocus();
        return;
      }
      // The field has to be written before ConferePaciente runs, because that method reads the
      // code from the text of the bound edit box and not from an argument.
      c.FieldByName("NMATRICULA").SetValue(r.Valor("NMATRICULA"));
      ConferePaciente();
    }
    dbeNMATRICULA.SetFocus();
  };
  btnPesqPaciente.OnClick = [this](TComponent&) {
    EscolhePaciente(edPaciente);
    edNome.SetFocus();
  };
  btnVisualizaPaciente.OnClick = [this](TComponent&) { VisualizaPaciente(); };
}

// The handler reaches combos of this form. Detaching it in the destructor's body, which runs
// before the members are destroyed, keeps a late data change from touching controls that no longer
// exist.
TfrmPaciente_Gestante::~TfrmPaciente_Gestante() { dsCadastro.OnDataChange = nullptr; }

TClientDataSet& TfrmPaciente_Gestante::Cadastro() { return dmVel().cdsGestacao; }
const TClasse_Base& TfrmPaciente_Gestante::Classe() const { return TSpn_gestacao; }

// Settings for the list report and the messages of the common register screen. The report prints
// FLG_SITUACAO as its bare letter, not the SITUACAO text of the grid, which is why it carries a
// legend.
TTextosCadastro TfrmPaciente_Gestante::Textos() const {
  return {.Acao = "Cad_Gestacao",
          .CampoChave = "CD_GESTACAO",
          .CampoNome = "NMATRICULA",
          .MsgAlterar = "Impossivel alterar registro!",
          .Layout = "GESTANTE",
          .Relatorio = "gestante",
          .Titulo = "Relação de Pacientes Gestantes",
          .Colunas = {{"CD_GESTACAO", "Gestação", 25},
                      {"NOME", "Paciente", 80},
                      {"NMATRICULA", "Prontuário", 22},
                      {"DT_ULTIMA_MENSTRUACAO", "Últ. Menstr.", 25},
                      {"FLG_SITUACAO", "Situação", 16}},
          .Legenda = "[A] Em andamento [ I ] Interrompida [C] Conluída"};
}

// Builds the list query as text plus parameters; values typed by the user go into the parameters
// and not into the SQL. A pregnancy code or a patient's number is decisive alone and returns
// early. The other filters are combined with AND and the result is sorted by name.
TComandoCadastro TfrmPaciente_Gestante::Pesquisa(const TFiltros& f) {
  TComandoCadastro q;
  q.SQL =
      "SELECT G.*, P.NOME, P.DATANASCIMENTO, TRIM(COALESCE(P.ENDERECO, '') || ' ' || COALESCE(P.NUMERO, '')) AS ENDERECO, "
      "P.COMPLEMENTO, P.CEP, P.SEGMENTO, P.AREA, P.MICROAREA, P.FAMILIA, R.DESCRICAO AS BAIRRO, "
      "M.MUNICIPIO || '-' || M.UF AS MUNICIPIO, "
      "(SELECT MAX(A.DATA) FROM SPN_ACOMPANHAMENTO A WHERE A.CD_GESTACAO = G.CD_GESTACAO) AS DT_ULT_CONSULTA, "
      "TRIM(CASE G.FLG_SITUACAO WHEN 'I' THEN 'INTERROMPIDA' WHEN 'C' THEN 'CONCLUIDA' ELSE 'ATIVA' END) AS SITUACAO, "
      "TRIM(CASE G.FLG_MOTIVO_INTERRUPCAO WHEN '01' THEN 'ABORTO' WHEN '02' THEN 'CONVENIO PARTICULAR' "
      "WHEN '03' THEN 'MUDANÇA DE DOMICILIO' WHEN '04' THEN 'OBITO' WHEN '99' THEN 'OUTROS' ELSE '' END) "
      "AS MOTIVO_INTERRUPCAO FROM SPN_GESTACAO G "
      "LEFT JOIN CADSOCIAL P ON P.NMATRICULA = G.NMATRICULA "
      "LEFT JOIN REGIAO R ON R.CD_BAIRRO = P.CD_BAIRRO "
      "LEFT JOIN CADMUN M ON M.CD_MUNICIPIO = P.CD_MUNICIPIO";
  std::string w;
  // Opens the condition with WHERE and continues it with AND, so the filters may be present in any
  // combination. With unit and name it becomes WHERE G.CD_UNIDADE_ORIGEM = :CD_UNIDADE AND P.NOME
  // LIKE :NOME || '%'.
  auto e = [&w](const std::string& c) { w += (w.empty() ? " WHERE " : " AND ") + c; };
  // The code comes first and shuts out everything else. A pregnancy handed over by another screen
  // is therefore found even when the unit or situation filter on screen would have hidden it.
  if (!Trim(f.Codigo).empty()) {
    e("G.CD_GESTACAO = :CD_GESTACAO");
    q.Params.CreateParam("CD_GESTACAO").SetAsString(Trim(f.Codigo));
    q.SQL += w;
    return q;
  }
  // With a patient's number the name, dates, situation and unit are ignored, so her pregnancies
  // from other units and in any situation appear.
  if (!Trim(f.Matricula).empty()) {
    e("G.NMATRICULA = :NMATRICULA");
    q.Params.CreateParam("NMATRICULA").SetAsString(Trim(f.Matricula));
    q.SQL += w;
    return q;
  }
  if (f.Unidade != 0) {
    e("G.CD_UNIDADE_ORIGEM = :CD_UNIDADE");
    q.Params.CreateParam("CD_UNIDADE").SetAsInteger(f.Unidade);
  }
  if (!Trim(f.Nome).empty()) {
    e("P.NOME LIKE :NOME || '%'");
    // The search text is put in upper case, with accented letters handled by the UTF-8 routine.
    // The condition matches from the start of the name: MAR finds MARIA but not ANA MARIA.
    q.Busca("NOME", Utf8Upper(Trim(f.Nome)), "CADSOCIAL", "NOME");
  }
  if (!Vazia(f.Nascimento)) {
    e("P.DATANASCIMENTO = :DATANASCIMENTO");
    q.Params.CreateParam("DATANASCIMENTO").SetValue(Variant::FromDateTime(DateOf(f.Nascimento)));
  }
  // Index 0 is "Todas", and a combo with nothing selected gives -1; both fall outside the range
  // and leave the situation unfiltered.
  if (f.Situacao >= 1 && f.Situacao <= 3) {
    e("G.FLG_SITUACAO = :FLG_SITUACAO");
    q.Params.CreateParam("FLG_SITUACAO").SetAsString(f.Situacao == 1 ? "A" : f.Situacao == 2 ? "I" : "C");
  }
  // The registration period needs both ends. With only one filled in it is left out altogether,
  // unlike the expected delivery dates below, where each end works alone.
  if (!Vazia(f.Cadastro1) && !Vazia(f.Cadastro2)) {
    e("G.DT_CADASTRO BETWEEN :CADASTRO1 AND :CADASTRO2");
    q.Params.CreateParam("CADASTRO1").SetValue(Variant::FromDateTime(DateOf(f.Cadastro1)));
    q.Params.CreateParam("CADASTRO2").SetValue(Variant::FromDateTime(DateOf(f.Cadastro2)));
  }
  // Each end is a condition of its own and includes the day given: the first alone means from that
  // day on, the second alone means up to that day.
  if (!Vazia(f.Dpp1)) {
    e("G.DT_PREV_PARTO >= :DPP1");
    q.Params.CreateParam("DPP1").SetValue(Variant::FromDateTime(DateOf(f.Dpp1)));
  }
  if (!Vazia(f.Dpp2)) {
    e("G.DT_PREV_PARTO <= :DPP2");
    q.Params.CreateParam("DPP2").SetValue(Variant::FromDateTime(DateOf(f.Dpp2)));
  }
  q.SQL += w + " ORDER BY P.NOME";
  return q;
}

// Collects the filters from the screen and leaves the SQL to Pesquisa, which knows nothing of the
// controls.
TComandoCadastro TfrmPaciente_Gestante::MontaPesquisa() {
  TFiltros f;
  f.Nome = edNome.Text();
  f.Matricula = edPaciente.Text();
  if (!Trim(f.Matricula).empty()) {
    int64_t n = 0;
    // The number is converted only to test it; the filter keeps the text. A patient code that is
    // not a valid integer is stopped here, before it can reach a comparison with a numeric key.
    if (!InteiroNaFaixa(Trim(f.Matricula), n)) {
      Mensagem("Matrícula inválida!", 1);
      edPaciente.SetFocus();
      // The user has already been told, so the abort exception only stops the search without
      // building a command.
      throw EAbort();
    }
  }
  f.Nascimento = edDtNascto.Date();
  f.Situacao = cbSituacao.ItemIndex();
  if (chkUnidade.Checked()) f.Unidade = UnidadeAtualSessao();
  f.Cadastro1 = edDtContratoIni.Date();
  f.Cadastro2 = edDtContratoFim.Date();
  f.Dpp1 = edDPP1.Date();
  f.Dpp2 = edDPP2.Date();
  // Empty in ordinary use; when another screen handed over a pregnancy, this code overrides the
  // filters gathered above.
  f.Codigo = GestacaoAberta;
  return Pesquisa(f);
}

// Puts the form in its starting state: general page in front and the other two hidden until a
// record calls for them.
void TfrmPaciente_Gestante::AoMostrar() {
  pgcDados.SetActivePage(&tsGestacao);
  tsInterrupcao.SetTabVisible(false);
  tsConclusao.SetTabVisible(false);
  // Interrupting and concluding are changes of the record, so their buttons follow the visibility
  // that the change button has been given.
  btnInterromper.SetVisible(btnAlterar.Visible());
  btnConcluir.SetVisible(btnAlterar.Visible());
  TClientDataSet& esp = dmLista().cdsLisEsp;
  // The specialty list belongs to the session and is shared with other screens, so it is read from
  // the database only when it is not open yet.
  if (!esp.Active()) {
    Tdm& d = dm();
    d.cdsGet_Data.Close();
    d.cdsGet_Data.SetCommandText("SELECT * FROM ESPECIALIDADES");
    d.cdsGet_Data.OpenSetDataTo(esp);
    d.cdsGet_Data.Close();
  }
}

// A pregnancy handed over is opened in edit (Tag -2) or to be concluded (Tag 3);
// a patient's code alone inserts one for her.
void TfrmPaciente_Gestante::AbreSomenteInclusao() {
  if (GestacaoAberta.empty()) {
    btnIncluirClick();
    return;
  }
  // The search comes first because Concluir and the change both need a loaded record;
  // MontaPesquisa passes the handed-over code on. With no row found, nothing is opened for
  // editing.
  btnPesquisaClick();
  if (!TemRegistros(cdsLista)) {
    Mensagem("Nenhum registro foi selecionado!", 2);
    return;
  }
  if (Tag == 3) Concluir();
  else btnAlterarClick();
}

// Shows only the page that fits the stored situation: the interruption for I, the conclusion for
// C, neither for an active pregnancy. The general page is brought to the front in every case, so a
// page just hidden does not remain the active one.
void TfrmPaciente_Gestante::MostraPaginas() {
  const std::string s = TextoCampo(dmVel().cdsGestacao, "FLG_SITUACAO");
  tsInterrupcao.SetTabVisible(s == "I");
  tsConclusao.SetTabVisible(s == "C");
  pgcDados.SetActivePage(&tsGestacao);
}

// Follows the selected row: the patient of that row is loaded for viewing and the pages are
// adjusted to the situation. An empty list leaves the patient dataset as it was.
void TfrmPaciente_Gestante::AposRolar() {
  cbFLG_SITUACAO.SetVisible(true);
  if (!TemRegistros(cdsLista)) return;
  AbrePaciente(cdsLista.FieldByName("NMATRICULA").Value());
  MostraPaginas();
}

// Fills in a new pregnancy: active, all history counts at zero, belonging to the current unit and
// registered today. The situation combo is hidden because the situation is changed through
// Interromper and Concluir, not by hand.
void TfrmPaciente_Gestante::AposInserir() {
  TClientDataSet& g = dmVel().cdsGestacao;
  cbFLG_SITUACAO.SetVisible(false);
  g.FieldByName("FLG_SITUACAO").SetAsString("A");
  for (const char* c : {"QTD_GESTACOES", "QTD_ABORTOS", "QTD_NORMAIS", "QTD_CESAREAS", "QTD_PARTOS"})
    g.FieldByName(c).SetAsInteger(0);
  g.FieldByName("CD_UNIDADE_ORIGEM").SetAsInteger(UnidadeAtualSessao());
  // Date() carries no time of day. The period filter compares with whole days, so a row registered
  // on its last day still falls inside BETWEEN.
  g.FieldByName("DT_CADASTRO").SetValue(Variant::FromDateTime(Date()));
  tsInterrupcao.SetTabVisible(false);
  tsConclusao.SetTabVisible(false);
  pgcDados.SetActivePage(&tsGestacao);
  // A number asked for during an earlier insertion that was given up must not be used for this
  // one.
  proxima_ = 0;
  // A positive Tag is the code of the patient for whom the screen was opened. It is entered as if
  // typed and goes through the same check.
  if (Tag > 0) {
    g.FieldByName("NMATRICULA").SetAsInteger(Tag);
    ConferePaciente();
  }
  dbeNMATRICULA.SetFocus();
}

void TfrmPaciente_Gestante::AposAlterar() {
  cbFLG_SITUACAO.SetVisible(false);
  MostraPaginas();
  dbeNMATRICULA.SetFocus();
}

// The patient typed: she must exist and be a woman.
bool TfrmPaciente_Gestante::PacienteFeminino(const Variant& matricula) {
  // Works on the shared query dataset, so the sex is copied out before it is closed. When the
  // answer is false the message has already been shown, and callers should not show a second one.
  Tdm& d = dm();
  d.cdsGet_Data.Close();
  d.cdsGet_Data.SetCommandText(TCadsocial.Get_SQL(2));
  d.cdsGet_Data.Params.ParamByName("NMATRICULA").SetValue(matricula);
  d.cdsGet_Data.Open();
  const bool achou = !d.cdsGet_Data.IsEmpty();
  const std::string sexo = achou ? TextoCampo(d.cdsGet_Data, "SEXO") : std::string();
  d.cdsGet_Data.Close();
  if (!achou) {
    Mensagem("Código de Paciente Inválido!", 0);
    return false;
  }
  if (sexo != "F") {
    Mensagem("A paciente deve ser do sexo \"Feminino\" para ser gestante!", 0);
    return false;
  }
  return true;
}

// Checks the code standing in the patient box. An empty box is let through, since its absence is
// reported at saving. A refused code is cleared from the record and the cursor returns to the box;
// an accepted one moves on to the first consultation.
void TfrmPaciente_Gestante::ConferePaciente() {
  TClientDataSet& g = dmVel().cdsGestacao;
  if (!EmEdicao(g)) return;
  const std::string texto = Trim(dbeNMATRICULA.Text());
  if (texto.empty()) return;
  int64_t n = 0;
  // The test stops at a text that is not a number, so no query is made for it.
  if (!TryStrToInt64(texto, n) || !PacienteFeminino(Variant(n))) {
    // Only the non-numeric case still needs a message here, because PacienteFeminino has shown its
    // own for an unknown patient or a wrong sex.
    if (!TryStrToInt64(texto, n)) Mensagem("Código de Paciente Inválido!", 0);
    g.FieldByName("NMATRICULA").Clear();
    dbeNMATRICULA.SetFocus();
    return;
  }
  dbeDT_PRIMEIRA_CONSULTA.SetFocus();
}

// Leaving the last period date does two things: it proposes the expected delivery, and it looks
// for another active pregnancy of the same patient. The second part may abandon the record being
// entered in favour of the existing one.
void TfrmPaciente_Gestante::SaiDum() {
  TClientDataSet& g = dmVel().cdsGestacao;
  if (!EmEdicao(g) || g.FieldByName("DT_ULTIMA_MENSTRUACAO").IsNull()) return;
  const double dum = g.FieldByName("DT_ULTIMA_MENSTRUACAO").AsDateTime();
  if (Vazia(dum)) return;
  // Only an empty expected date is filled in. One that was typed, for instance from an ultrasound,
  // is kept even when the last period is corrected afterwards.
  if (g.FieldByName("DT_PREV_PARTO").IsNull() || Vazia(g.FieldByName("DT_PREV_PARTO").AsDateTime()))
    g.FieldByName("DT_PREV_PARTO").SetAsDateTime(DataProvavelParto(dum));
  if (g.FieldByName("NMATRICULA").IsNull()) return;
  // Another active pregnancy of hers is offered instead of a second one.
  Tdm& d = dm();
  d.cdsGet_Data.Close();
  d.cdsGet_Data.SetCommandText(
      "SELECT FIRST 1 CD_GESTACAO FROM SPN_GESTACAO WHERE NMATRICULA = :NMATRICULA AND FLG_SITUACAO = 'A' "
      "AND DT_ULTIMA_MENSTRUACAO IS NOT NULL");
  d.cdsGet_Data.Params.ParamByName("NMATRICULA").SetValue(g.FieldByName("NMATRICULA").Value());
  d.cdsGet_Data.Open();
  const std::string outra = d.cdsGet_Data.IsEmpty() ? std::string() : TextoCampo(d.cdsGet_Data, "CD_GESTACAO");
  d.cdsGet_Data.Close();
  // While an existing pregnancy is being changed the query can find that very record, which is no
  // duplicate and so ends the check.
  if (outra.empty() || outra == TextoCampo(g, "CD_GESTACAO")) return;
  // Waits for its OK: the search comes after it.
  MensagemConfirmacao("Já existe(m) gestação(ões) gravada(s) para essa paciente!", mtInformation, mbOK);
  // The patient's number travels as the screen's Tag, and the date just typed goes along as
  // DUM_NOVA.
  TPedidoTela p{"", "frmPesq_Gestacao", g.FieldByName("NMATRICULA").AsInteger()};
  p.Com("ATIVAS", Variant("N")).Com("DUM_NOVA", Variant::FromDateTime(dum));
  TResultadoTela r = AbreTela(p, "Localizando Gestação/Gestante");
  // Without a choice the new record stays in edit with its data. The cursor goes back to the date,
  // and the abort exception stops whatever action caused the box to be left.
  if (r.ModalResult != mrOk || r.Valor("CD_GESTACAO").IsNull()) {
    dbeDT_ULTIMA_MENSTRUACAO.SetFocus();
    throw EAbort();
  }
  // Choosing a pregnancy discards the unsaved one. Cancel comes before Close so that the pending
  // insertion is dropped, and only then is the chosen record loaded, for viewing and not for
  // editing.
  g.Cancel();
  g.Close();
  g.SetCommandText(TSpn_gestacao.Get_SQL(2));
  g.Params.ParamByName("CD_GESTACAO").SetValue(r.Valor("CD_GESTACAO"));
  g.Open();
  ModoConsulta(*this);
  MostraPaginas();
  cbFLG_SITUACAO.SetVisible(true);
  pnNavegar.SetVisible(false);
}

// A number typed into "Código (SPN)" asks for the next pregnancy number: kept for
// the save, where the sequence moves up to it; the key stays prefix + sequence.
void TfrmPaciente_Gestante::SaiCodigo() {
  // The key can be influenced only while inserting; on an existing pregnancy leaving the box has
  // no effect.
  TClientDataSet& g = dmVel().cdsGestacao;
  if (!EmEdicao(g) || g.State() != dsInsert) return;
  const std::string texto = Trim(dbeCD_GESTACAO.Text());
  std::string prefixo;
  {
    TClientDataSet& ua = dm().cdsUA;
    // Without an open unit record the municipality part is left out and the prefix is just the
    // two-digit year. With a municipality code starting in 35 and a year ending in 25 it is 3525.
    if (ua.Active() && !ua.IsEmpty())
      if (TField* m = ua.FindField("CD_MUNICIPIO")) prefixo = Trim(m->AsString()).substr(0, 2);
    prefixo += FormatDateTime("yy", Date());
  }
  // The bare prefix is what the box holds when nobody typed a number, so it counts as no request.
  if (texto.empty() || texto == prefixo) return;
  int64_t n = 0;
  // The prefix is put back before the number is judged. The key field thus never keeps the typed
  // number, whether it is then accepted or refused.
  g.FieldByName("CD_GESTACAO").SetAsString(prefixo);
  // The upper limit of 2000000000 lies below 2147483647, the largest 32-bit int, so the cast at
  // the end of the method cannot overflow.
  if (!TryStrToInt64(texto, n) || n <= 0 || n > 2000000000) {
    Mensagem("Número de gestação inválido!", 0);
    return;
  }
  // Choosing the number moves the sequence for everyone, so it takes the right to change
  // pregnancies and not merely the right to insert them.
  if (!dm().VerificaPermissaoBotao("Cad_Gestacao", std::atoi(uMM().US_CODIGO.c_str()), "ALT")) {
    Mensagem("Somente usuários com permissão de alteração de gestações podem definir a numeração!", 0);
    return;
  }
  proxima_ = static_cast<int>(n);
}

// Proposes the specialty once a professional's code has been typed. It serves both the
// consultation and the interruption, which differ only in the two field names passed in. It acts
// only on a new record, so changing an existing one does not overwrite the stored specialty.
void TfrmPaciente_Gestante::SaiProfissional(const char* campoMedico, const char* campoEspec) {
  TClientDataSet& g = dmVel().cdsGestacao;
  if (!EmEdicao(g) || g.State() != dsInsert || TextoCampo(g, campoMedico).empty()) return;
  TdmVel& v = dmVel();
  TUniClientDataSet& q = dm().cdsGet_Data;
  q.Close();
  q.SetCommandText(TUnidade_prof_espec.Get_SQL(3));
  // All parameters are emptied first, and the two known ones are set only if the statement has
  // them.
  for (TParam& p : q.Params) p.Clear();
  if (TParam* u = q.Params.FindParam("CD_UNIDADE")) u->SetAsInteger(UnidadeAtualSessao());
  if (TParam* m = q.Params.FindParam("CD_MEDICO")) m->SetAsString(TextoCampo(g, campoMedico));
  v.cdsMedEsp.Close();
  q.OpenSetDataTo(v.cdsMedEsp);
  q.Close();
  // One specialty is taken without asking and several are offered for choice, the chosen one being
  // read from the current row of cdsMedEsp. With none, or when the choice is given up, the field
  // keeps its value.
  if (v.cdsMedEsp.RecordCount() == 1) {
    g.FieldByName(campoEspec).SetAsString(TextoCampo(v.cdsMedEsp, "CD_ESPEC"));
  } else if (v.cdsMedEsp.RecordCount() > 1 && EscolheEspecialidade(v.cdsMedEsp) && TemRegistros(v.cdsMedEsp)) {
    g.FieldByName(campoEspec).SetAsString(TextoCampo(v.cdsMedEsp, "CD_ESPEC"));
  }
}

// Searches a professional for either pair of fields. The search by posting also brings the
// specialty; the plain search brings the professional alone and leaves the specialty field as it
// is.
void TfrmPaciente_Gestante::PesquisaProfissional(const char* campoMedico, const char* campoEspec) {
  TClientDataSet& g = dmVel().cdsGestacao;
  if (!EmEdicao(g)) return;
  if (dmVel().vValidarLotacao) {
    TPedidoTela p{"", "frmPesq_Lotacao", 0};
    TResultadoTela r = AbreTela(p.Com("UNIDADE", Variant("A")), "Pesquisa de Lotações");
    if (r.ModalResult == mrOk && !r.Valor("CD_MEDICO").IsNull()) {
      g.FieldByName(campoMedico).SetValue(r.Valor("CD_MEDICO"));
      if (!r.Valor("CD_ESPEC").IsNull()) g.FieldByName(campoEspec).SetValue(r.Valor("CD_ESPEC"));
    }
    return;
  }
  TPedidoTela p{"", "frmPesq_Profissional", 0};
  TResultadoTela r = AbreTela(p.Com("UNIDADE", Variant("A")), "Pesquisa de Profissionais");
  if (r.ModalResult == mrOk && !r.Valor("CD_MEDICO").IsNull()) g.FieldByName(campoMedico).SetValue(r.Valor("CD_MEDICO"));
}

// Opens the patient's register and comes back to the pregnancy. The code and the kind of patient
// are copied before the dataset is closed, since neither can be read from it afterwards. Unsaved
// changes to the patient held here are dropped so that the other screen works on the stored
// record.
void TfrmPaciente_Gestante::VisualizaPaciente() {
  TClientDataSet& p = dm().cdsPaciente;
  if (!p.Active() || p.IsEmpty()) return;
  const Variant codigo = p.FieldByName("NMATRICULA").Value();
  const bool flutuante = TextoCampo(p, "FLG_FLUTUANTE") == "T";
  if (EmEdicao(p)) p.Cancel();
  p.Close();
  TPedidoTela pedido{"", flutuante ? "frmPaciente_Flutuante" : "frmPaciente", 2};
  AbreTela(pedido.Com("NMATRICULA", codigo), "Cadastro de Pacientes");
  TClientDataSet& g = dmVel().cdsGestacao;
  if (EmEdicao(g)) {
    // The same code is cleared and written again so that the field really changes; this makes the
    // data that hangs on the patient's number follow what was altered in her register.
    g.FieldByName("NMATRICULA").Clear();
    g.FieldByName("NMATRICULA").SetValue(codigo);
  } else {
    AbrePaciente(codigo);
  }
  dbeNMATRICULA.SetFocus();
}

// Checks 6 and 7: the patient's own record.
bool TfrmPaciente_Gestante::VerificaPaciente() {
  // With no patient loaded there is nothing to check and the save goes on. Otherwise a patient
  // marked T in FLG_FLUTUANTE needs only a name and a birth date, while the others must pass the
  // list of mandatory fields.
  TClientDataSet& p = dm().cdsPaciente;
  if (!TemRegistros(p)) return true;
  if (TextoCampo(p, "FLG_FLUTUANTE") == "T") {
    if (TextoCampo(p, "NOME").empty()) return Falha("O nome do paciente é obrigatório!", &dbeNMATRICULA);
    if (p.FieldByName("DATANASCIMENTO").IsNull())
      return Falha("A data de nascimento do paciente é obrigatória!", &dbeNMATRICULA);
    // The missing card is a warning, not a refusal. Answering yes opens the patient's register and
    // ends this save attempt; answering no lets it continue.
    if (TextoCampo(p, "NCARTAO").empty() &&
        MensagemConfirmacao(
            "O cartão SUS do paciente não foi informado!\rÉ aconselhável que informe!\rDeseja informar agora?",
            mtConfirmation, mbYesNo) == mrYes) {
      VisualizaPaciente();
      return false;
    }
  } else if (!ValidaObrigatoriosPaciente(p, "FLG_PACIENTE")) {
    return false;
  }
  // A patient record in edit is stamped with the user and unit and posted, because
  // DatasetsGravacao sends it along in the same save. A user code that is not a positive number is
  // not written.
  if (EmEdicao(p)) {
    const int usuario = std::atoi(uMM().US_CODIGO.c_str());
    if (usuario > 0) p.FieldByName("USUARIO_ALTEROU").SetAsInteger(usuario);
    p.FieldByName("CD_UNIDADE_ALTEROU").SetAsInteger(UnidadeAtualSessao());
    p.Post();
  }
  return true;
}

// Decides whether the record may be saved. The order is: pregnancy data, patient's record,
// interruption or conclusion data, and last the confirmation, so the user is asked to confirm only
// what has passed every check.
bool TfrmPaciente_Gestante::Verifica() {
  TClientDataSet& g = dmVel().cdsGestacao;
  if (!EmEdicao(g)) return false;
  const bool interrupcao = tsInterrupcao.TabVisible() && pgcDados.ActivePage() == &tsInterrupcao;
  const bool conclusao = tsConclusao.TabVisible() && pgcDados.ActivePage() == &tsConclusao;
  TVerificaGestacao v;
  // The general checks depend on the page in front, whereas the other two groups also apply when
  // their tab is merely visible and the situation matches. An interrupted pregnancy changed from
  // its general page thus goes through both the general and the interruption checks.
  v.PaginaGeral = pgcDados.ActivePage() == &tsGestacao;
  v.PaginaInterrupcao = interrupcao || (tsInterrupcao.TabVisible() && TextoCampo(g, "FLG_SITUACAO") == "I");
  v.PaginaConclusao = conclusao || (tsConclusao.TabVisible() && TextoCampo(g, "FLG_SITUACAO") == "C");
  v.Paciente = TextoCampo(g, "NMATRICULA");
  v.Nascimento = DataDe(g, "DATANASCIMENTO");
  v.Hoje = Date();
  v.Dum = DataDe(g, "DT_ULTIMA_MENSTRUACAO");
  v.PrimeiraConsulta = DataDe(g, "DT_PRIMEIRA_CONSULTA");
  v.EspecialidadeConsulta = TextoCampo(g, "CD_ESPEC_CONSULTA");
  v.Interrupcao = DataDe(g, "DT_INTERRUPCAO");
  v.Motivo = TextoCampo(g, "FLG_MOTIVO_INTERRUPCAO");
  v.Observacao = TextoCampo(g, "OBSERVACAO");
  v.Conclusao = DataDe(g, "DT_CONCLUSAO");
  v.Parto = DataDe(g, "DT_PARTO");
  v.Vivos = g.FieldByName("QTD_VIVOS").AsInteger();
  v.Mortos = g.FieldByName("QTD_MORTOS").AsInteger();
  // Turns the failure's control name into the control and brings its page forward before Falha
  // receives it, since a control on a hidden page cannot take the cursor. A name that matches no
  // control still gives the message.
  auto falha = [this](const TFalhaGestacao& f) {
    TControl* c = dynamic_cast<TControl*>(FindComponent(f.Campo));
    if (c) {
      for (TTabSheet* t : {&tsGestacao, &tsInterrupcao, &tsConclusao})
        if (c->Parent() == t) pgcDados.SetActivePage(t);
    }
    return Falha(f.Mensagem, c);
  };
  if (auto f = FalhaAntesPaciente(v)) return falha(*f);
  if (!VerificaPaciente()) return false;
  if (auto f = FalhaDepoisPaciente(v)) return falha(*f);
  if (v.PaginaInterrupcao &&
      MensagemConfirmacao("Deseja realmente \"Interromper\" esta gestação?", mtConfirmation, mbYesNo) != mrYes)
    return false;
  if (v.PaginaConclusao &&
      MensagemConfirmacao("Deseja realmente \"Concluir\" esta gestação?", mtConfirmation, mbYesNo) != mrYes)
    return false;
  return true;
}

// Names what is written together, the pregnancy first and the patient only if her dataset is open.
// It also hands the requested number to the data module, where it stays just for the duration of
// this save.
std::vector<TClientDataSet*> TfrmPaciente_Gestante::DatasetsGravacao() {
  dmVel().ProximaGestacao = proxima_;
  std::vector<TClientDataSet*> r{&dmVel().cdsGestacao};
  if (dm().cdsPaciente.Active()) r.push_back(&dm().cdsPaciente);
  return r;
}

void TfrmPaciente_Gestante::AposSalvar(bool salvou) {
  // The number is withdrawn from the data module whatever the outcome, so it cannot leak into
  // another save. The form's own copy survives a failure, and a second attempt still asks for the
  // same number.
  dmVel().ProximaGestacao = 0;
  if (salvou) proxima_ = 0;
  if (!salvou) return;
  cbFLG_SITUACAO.SetVisible(true);
}

std::string TfrmPaciente_Gestante::PerguntaExclusao() {
  return "Deseja excluir a gestação nº " + Valor("CD_GESTACAO") + " ?";
}

// The patient's mark follows in the provider, in the same save.
bool TfrmPaciente_Gestante::Exclui(std::vector<TClientDataSet*>& Gravar) {
  // The row is removed only from the dataset in memory; listing that dataset in Gravar is what
  // gets the deletion written.
  dmVel().cdsGestacao.Delete();
  Gravar = {&dmVel().cdsGestacao};
  return true;
}

// Interromper and Concluir start from an active pregnancy only.
bool TfrmPaciente_Gestante::Ativa() {
  TClientDataSet& g = dmVel().cdsGestacao;
  if (!TemRegistros(g)) return false;
  const std::string s = TextoCampo(g, "FLG_SITUACAO");
  if (s == "I") {
    Mensagem("Esta gestação já foi interrompida!", 2);
    return false;
  }
  if (s == "C") {
    Mensagem("Esta gestação foi concluída e não pode ser interrompida!", 2);
    return false;
  }
  return true;
}

// Prepares the interruption without saving it: the record is reloaded, put in edit and given
// today's date and the first reason, which the user may correct. Only the save makes it final, and
// giving up leaves the pregnancy active in the database.
void TfrmPaciente_Gestante::Interromper() {
  if (!Ativa()) return;
  TClientDataSet& g = dmVel().cdsGestacao;
  try {
    CarregaRegistro();
    g.Edit();
    g.FieldByName("FLG_SITUACAO").SetAsString("I");
    g.FieldByName("FLG_MOTIVO_INTERRUPCAO").SetAsString("01");
    g.FieldByName("DT_INTERRUPCAO").SetValue(Variant::FromDateTime(Date()));
    cbFLG_SITUACAO.SetVisible(false);
    tsConclusao.SetTabVisible(false);
    tsInterrupcao.SetTabVisible(true);
    pgcDados.SetActivePage(&tsInterrupcao);
    ModoEdicao(*this);
    pnNavegar.SetVisible(false);
    pgcPrincipal.SetActivePage(&tsCadastro);
    // The cursor is placed last, when both the outer and the inner page that hold the box are in
    // front.
    dbeDT_INTERRUPCAO.SetFocus();
  } catch (const EAbort&) {
    // An abort is a deliberate quiet stop, so it passes on untouched and is neither logged nor
    // reported as an error by the handler below.
    throw;
  } catch (const std::exception& e) {
    LogServidor(std::string("Interromper: ") + e.what());
    Mensagem("Impossível alterar registro!", 2);
  }
}

// The counterpart of Interromper for a pregnancy carried to its end, with the same reload, edit
// and change of page. It too writes nothing until the save.
void TfrmPaciente_Gestante::Concluir() {
  if (!Ativa()) return;
  TClientDataSet& g = dmVel().cdsGestacao;
  try {
    CarregaRegistro();
    g.Edit();
    g.FieldByName("FLG_SITUACAO").SetAsString("C");
    g.FieldByName("DT_CONCLUSAO").SetValue(Variant::FromDateTime(Date()));
    // The expected date is offered as the date of birth for correction. If it was never filled in,
    // the null is copied, and FalhaDepoisPaciente asks for the date.
    g.FieldByName("DT_PARTO").SetValue(g.FieldByName("DT_PREV_PARTO").Value());
    g.FieldByName("QTD_VIVOS").SetAsInteger(0);
    g.FieldByName("QTD_MORTOS").SetAsInteger(0);
    cbFLG_SITUACAO.SetVisible(false);
    tsInterrupcao.SetTabVisible(false);
    tsConclusao.SetTabVisible(true);
    pgcDados.SetActivePage(&tsConclusao);
    ModoEdicao(*this);
    pnNavegar.SetVisible(false);
    pgcPrincipal.SetActivePage(&tsCadastro);
    dbeDT_CONCLUSAO.SetFocus();
  } catch (const EAbort&) {
    throw;
  } catch (const std::exception& e) {
    LogServidor(std::string("Concluir: ") + e.what());
    Mensagem("Impossível alterar registro!", 2);
  }
}

// Opens the follow-up of the selected pregnancy and searches again on return, because the list
// shows the latest consultation, which is taken from the follow-up records and may just have
// changed.
void TfrmPaciente_Gestante::Acompanhar() {
  if (!TemRegistros(cdsLista)) return;
  TPedidoTela p{"", "frmSisPreNatal", 20};
  AbreTela(p.Com("CD_GESTACAO", cdsLista.FieldByName("CD_GESTACAO").Value()), "SisPreNatal");
  btnPesquisaClick();
}

}  // namespace vel
