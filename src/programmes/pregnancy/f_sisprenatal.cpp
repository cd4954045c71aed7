/*
 * Lists the attendance sheets of pregnant patients in the working unit and records the prenatal
 * follow-up of the chosen one. Pesquisa fills cdsLista, and CarregaFicha opens the follow-up
 * (cdsAcomp), the sheet (cdsPos) and its procedures (cdsProFic) for the current row. Lancamentos
 * puts the first two into edit, after which Salvar posts and writes all three, or Cancelar drops
 * the changes. These three datasets belong to the data module, not to the form, so closing the
 * form cancels and closes them. Editando reads their state and decides which controls are enabled
 * and whether a reload is allowed.
 */
#include "programmes/pregnancy/f_sisprenatal.h"

#include <vector>

#include "data/u_estados_tela.h"
#include "data/u_faixa_texto.h"
#include "data/u_grava_dados.h"
#include "data/u_mensagens.h"
#include "data/u_rotinas_dataset.h"
#include "data/utf8.h"
#include "frame/f_pesq_profissional.h"
#include "frame/u_dm.h"
#include "frame/u_dm_velantrio.h"
#include "frame/u_escolhe_codigo.h"
#include "frame/u_funcoes_js.h"
#include "frame/u_leitura_dados.h"
#include "frame/u_registro_telas.h"
#include "frame/u_sessao_atual.h"
#include "model/u_classe_fichaatendimento.h"
#include "model/u_classe_procedficha.h"
#include "model/u_classe_spn_acompanhamento.h"
#include "platform/core/datetime.h"
#include "platform/core/errors.h"
#include "platform/core/variant.h"
#include "platform/text/encoding.h"
#include "platform/ui/layout.h"
#include "platform/ui/session.h"
#include "programmes/u_lista_valores.h"

namespace vel {

TfrmSisPreNatal& frmSisPreNatal() { return SessionInstance<TfrmSisPreNatal>(); }

// Gives the procedure that goes with a consultation type, ignoring blanks around the code. Types 1
// and 5 have one; for type 3 or an empty type the result is empty, which makes Salvar skip its
// question about launching a procedure.
std::string ProcedimentoDaConsulta(const std::string& Tipo) {
  const std::string t = Trim(Tipo);
  if (t == "1") return "0301010110";
  if (t == "5") return "0301010129";
  return {};
}

namespace {

constexpr TLayoutRow kLayout[] = {
    {.Name = "frmSisPreNatal", .Bounds = {0, 0, 1000, 620}, .Caption = ".: Acompanhamento de Gestantes \"SisPreNatal\""},
    {.Name = "btnSalvar", .Parent = "pnBotoes", .Bounds = {640, 6, 90, 28}, .ScreenMask = "Aguarde ..."},
    {.Name = "btnCancelar", .Parent = "pnBotoes", .Bounds = {735, 6, 90, 28}},
    {.Name = "btnSair", .Parent = "pnBotoes", .Bounds = {830, 6, 90, 28}, .Tag = 88},
    {.Name = "lblFicha", .Parent = "pnFiltros", .Bounds = {8, 4, 80, 17}},
    {.Name = "edFicha", .Parent = "pnFiltros", .Bounds = {8, 22, 80, 24}, .Tag = 3},
    {.Name = "lblPeriodo", .Parent = "pnFiltros", .Bounds = {100, 4, 200, 17}},
    {.Name = "edData1", .Parent = "pnFiltros", .Bounds = {100, 22, 120, 24}, .Tag = 3},
    {.Name = "edData2", .Parent = "pnFiltros", .Bounds = {224, 22, 120, 24}, .Tag = 3},
    {.Name = "lblPaciente", .Parent = "pnFiltros", .Bounds = {356, 4, 100, 17}},
    {.Name = "edPaciente", .Parent = "pnFiltros", .Bounds = {356, 22, 80, 24}, .Tag = 3},
    {.Name = "btnPesqPaciente", .Parent = "pnFiltros", .Bounds = {438, 22, 28, 24}, .Tag = 88},
    {.Name = "lblGestacao", .Parent = "pnFiltros", .Bounds = {476, 4, 100, 17}},
    {.Name = "edGestacao", .Parent = "pnFiltros", .Bounds = {476, 22, 100, 24}, .Tag = 3},
    {.Name = "btnPesqGestacao", .Parent = "pnFiltros", .Bounds = {578, 22, 28, 24}, .Tag = 88},
    {.Name = "lblProfissional", .Parent = "pnFiltros", .Bounds = {616, 4, 100, 17}},
    {.Name = "edProfissional", .Parent = "pnFiltros", .Bounds = {616, 22, 80, 24}, .Tag = 3},
    {.Name = "btnPesqProfissional", .Parent = "pnFiltros", .Bounds = {698, 22, 28, 24}, .Tag = 88},
    {.Name = "btnPesquisa", .Parent = "pnFiltros", .Bounds = {740, 20, 100, 28}, .ScreenMask = "Carregando..."},
    {.Name = "pnTitulo", .Parent = "tsCadastro", .Align = alTop, .Height = 70},
    {.Name = "lblTitulo", .Parent = "pnTitulo", .Bounds = {8, 4, 900, 20}, .FontBold = true},
    {.Name = "lblFichaCab", .Parent = "pnTitulo", .Bounds = {8, 26, 960, 17}},
    {.Name = "lblPacienteCab", .Parent = "pnTitulo", .Bounds = {8, 46, 960, 17}},
    {.Name = "lblCD_GESTACAO", .Parent = "tsCadastro", .Bounds = {8, 80, 150, 17}},
    {.Name = "dbeCD_GESTACAO", .Parent = "tsCadastro", .Bounds = {8, 98, 110, 24}},
    {.Name = "btnBuscaGestacao", .Parent = "tsCadastro", .Bounds = {120, 98, 28, 24}},
    {.Name = "lblFLG_TIPO_CONSULTA", .Parent = "tsCadastro", .Bounds = {160, 80, 150, 17}},
    {.Name = "cbFLG_TIPO_CONSULTA", .Parent = "tsCadastro", .Bounds = {160, 98, 150, 24}},
    {.Name = "lblFLG_RISCO", .Parent = "tsCadastro", .Bounds = {320, 80, 170, 17}},
    {.Name = "cbFLG_RISCO", .Parent = "tsCadastro", .Bounds = {320, 98, 150, 24}},
    {.Name = "lblFLG_TIPO_PARTO", .Parent = "tsCadastro", .Bounds = {480, 80, 150, 17}},
    {.Name = "cbFLG_TIPO_PARTO", .Parent = "tsCadastro", .Bounds = {480, 98, 150, 24}},
    {.Name = "lblFLG_ANTI_TETANICA", .Parent = "tsCadastro", .Bounds = {640, 80, 170, 17}},
    {.Name = "cbFLG_ANTI_TETANICA", .Parent = "tsCadastro", .Bounds = {640, 98, 150, 24}},
    {.Name = "gbExames", .Parent = "tsCadastro", .Bounds = {8, 130, 800, 120}},
    {.Name = "dbkFLG_EX_ABO", .Parent = "gbExames", .Bounds = {10, 6, 180, 22}},
    {.Name = "dbkFLG_EX_VDRL", .Parent = "gbExames", .Bounds = {200, 6, 180, 22}},
    {.Name = "dbkFLG_EX_HT", .Parent = "gbExames", .Bounds = {390, 6, 180, 22}},
    {.Name = "dbkFLG_EX_FEZES", .Parent = "gbExames", .Bounds = {580, 6, 180, 22}},
    {.Name = "dbkFLG_EX_HGM", .Parent = "gbExames", .Bounds = {10, 32, 180, 22}},
    {.Name = "dbkFLG_EX_GLICEMIA", .Parent = "gbExames", .Bounds = {200, 32, 180, 22}},
    {.Name = "dbkFLG_EX_HEPA", .Parent = "gbExames", .Bounds = {390, 32, 180, 22}},
    {.Name = "dbkFLG_EX_USG1", .Parent = "gbExames", .Bounds = {580, 32, 180, 22}},
    {.Name = "dbkFLG_EX_HB", .Parent = "gbExames", .Bounds = {10, 58, 180, 22}},
    {.Name = "dbkFLG_EX_HIV", .Parent = "gbExames", .Bounds = {200, 58, 180, 22}},
    {.Name = "dbkFLG_EX_HBSAG", .Parent = "gbExames", .Bounds = {390, 58, 180, 22}},
    {.Name = "dbkFLG_EX_USG2", .Parent = "gbExames", .Bounds = {580, 58, 180, 22}},
    {.Name = "dbkFLG_EX_IGM", .Parent = "gbExames", .Bounds = {10, 84, 180, 22}},
    {.Name = "dbkFLG_EX_URINA", .Parent = "gbExames", .Bounds = {200, 84, 180, 22}},
    {.Name = "dbkFLG_EX_TOXO", .Parent = "gbExames", .Bounds = {390, 84, 180, 22}},
    {.Name = "dbkFLG_EX_USG3", .Parent = "gbExames", .Bounds = {580, 84, 180, 22}},
    {.Name = "lblOBSERVACAO", .Parent = "tsCadastro", .Bounds = {8, 258, 150, 17}},
    {.Name = "dbmOBSERVACAO", .Parent = "tsCadastro", .Bounds = {8, 276, 800, 80}},
};

constexpr TColumnRow kColunas[] = {
    {.Field = "FLG_SPN", .Title = "Ok", .Width = 34},
    {.Field = "NFICHA", .Title = "Ficha", .Width = 70, .TitleAlignment = taRightJustify, .Alignment = taRightJustify},
    {.Field = "DATA", .Title = "Data", .Width = 90},
    {.Field = "HORA", .Title = "Hora", .Width = 70},
    {.Field = "NOME", .Title = "Gestante", .Width = 260},
    {.Field = "NMATRICULA",
     .Title = "Matrícula",
     .Width = 80,
     .TitleAlignment = taRightJustify,
     .Alignment = taRightJustify},
    {.Field = "MEDICO", .Title = "Profissional", .Width = 220},
    {.Field = "USOMUN", .Title = "Uso Municipal", .Width = 100},
    {.Field = "DATANASCIMENTO", .Title = "Nascimento", .Width = 100},
};

// The first text is what the user sees and the second is the code stored in the field, so "Parto"
// is kept as 3. ProcedimentoDaConsulta, TipoConsulta and Salvar compare against these codes as
// literals, so a change here must be made there too.
constexpr TValorLista kTipos[] = {{"Pré-Natal", "1"}, {"Parto", "3"}, {"Puerperal", "5"}};
constexpr TValorLista kRiscosSisprenatal[] = {{"Não Informado", "00"}, {"Baixo", "20"}, {"Alto", "90"}, {"Ignorado", "99"}};
constexpr TValorLista kPartos[] = {
    {"Não Informado", "00"}, {"Domiciliar", "20"}, {"Normal", "30"}, {"Cesariano", "40"}, {"Ignorado", "99"}};
constexpr TValorLista kTetanica[] = {{"1ª Dose", "1"}, {"2ª Dose", "2"}, {"Reforço", "3"}, {"Imune", "4"}};

}  // namespace

TfrmSisPreNatal::TfrmSisPreNatal(TComponent* owner) : TfrmFichas_Programa(owner, "frmSisPreNatal") {
  ApplyLayout(*this, kLayout);
  TdmVel& v = dmVel();

  PreparaFichas("FLG_SPN", 10, edGestacao);
  AddColumns(dbgLista, kColunas);

  dsAcomp.SetDataSet(&v.cdsAcomp);
  // Typing in a bound control does not start an edit by itself; Lancamentos does that, after
  // checking that a sheet is loaded.
  dsAcomp.AutoEdit = false;
  dbeCD_GESTACAO.SetDataSource(&dsAcomp);
  dbeCD_GESTACAO.SetDataField("CD_GESTACAO");
  dbmOBSERVACAO.SetDataSource(&dsAcomp);
  dbmOBSERVACAO.SetDataField("OBSERVACAO");
  TDBCheckBox* exames[] = {&dbkFLG_EX_ABO, &dbkFLG_EX_VDRL,     &dbkFLG_EX_HT,    &dbkFLG_EX_FEZES,
                           &dbkFLG_EX_HGM, &dbkFLG_EX_GLICEMIA, &dbkFLG_EX_HEPA,  &dbkFLG_EX_USG1,
                           &dbkFLG_EX_HB,  &dbkFLG_EX_HIV,      &dbkFLG_EX_HBSAG, &dbkFLG_EX_USG2,
                           &dbkFLG_EX_IGM, &dbkFLG_EX_URINA,    &dbkFLG_EX_TOXO,  &dbkFLG_EX_USG3};
  for (TDBCheckBox* k : exames) {
    k->SetDataSource(&dsAcomp);
    // The column name is the control's name without its first three letters: dbkFLG_EX_ABO is
    // bound to FLG_EX_ABO. A new exam box must follow the same naming and be added to the array
    // above.
    k->SetDataField(k->Name().substr(3));
    k->ValueChecked = "1";
    k->ValueUnchecked = "0";
  }
  TClientDataSet& a = v.cdsAcomp;
  LigaValores(cbFLG_TIPO_CONSULTA, kTipos, a, "FLG_TIPO_CONSULTA");
  LigaValores(cbFLG_RISCO, kRiscosSisprenatal, a, "FLG_RISCO");
  LigaValores(cbFLG_TIPO_PARTO, kPartos, a, "FLG_TIPO_PARTO");
  LigaValores(cbFLG_ANTI_TETANICA, kTetanica, a, "FLG_ANTI_TETANICA");
  auto tipo = cbFLG_TIPO_CONSULTA.OnChange;
  // This wraps the handler in place after LigaValores, so it has to stay below that call. The
  // earlier handler runs first, and then the controls that depend on the type are adjusted.
  cbFLG_TIPO_CONSULTA.OnChange = [this, tipo](TComponent& c) {
    tipo(c);
    TipoConsulta();
  };
  // The combo boxes are not data-bound controls, so they are refreshed from here. With no field
  // given the whole record may have changed and all four are reread; with a field, just the box of
  // that field is.
  dsAcomp.OnDataChange = [this](TDataSource&, TField* f) {
    TClientDataSet& c = dmVel().cdsAcomp;
    const std::string n = f ? f->FieldName() : std::string();
    if (n.empty() || n == "FLG_TIPO_CONSULTA") AtualizaValores(cbFLG_TIPO_CONSULTA, kTipos, c, "FLG_TIPO_CONSULTA");
    if (n.empty() || n == "FLG_RISCO") AtualizaValores(cbFLG_RISCO, kRiscosSisprenatal, c, "FLG_RISCO");
    if (n.empty() || n == "FLG_TIPO_PARTO") AtualizaValores(cbFLG_TIPO_PARTO, kPartos, c, "FLG_TIPO_PARTO");
    if (n.empty() || n == "FLG_ANTI_TETANICA") AtualizaValores(cbFLG_ANTI_TETANICA, kTetanica, c, "FLG_ANTI_TETANICA");
  };

  btnPesqGestacao.OnClick = [this](TComponent&) {
    TPedidoTela p{"", "frmPesq_Gestacao", 0};
    TResultadoTela r = AbreTela(p, "Localizando Gestação/Gestante");
    // If the search is cancelled or brings no code, the filter keeps what was typed.
    if (r.ModalResult == mrOk && !r.Valor("CD_GESTACAO").IsNull()) edGestacao.SetText(r.Valor("CD_GESTACAO").AsString());
    edProfissional.SetFocus();
  };
  btnPesqProfissional.OnClick = [this](TComponent&) {
    EscolheProfissional(edProfissional);
    btnPesquisa.SetFocus();
  };
  btnBuscaGestacao.OnClick = [this](TComponent&) {
    if (!TemRegistros(cdsLista)) return;
    // The patient's code goes as the Tag, so the search lists that patient's pregnancies instead
    // of asking for a name.
    TPedidoTela p{"", "frmPesq_Gestacao", cdsLista.FieldByName("NMATRICULA").AsInteger()};
    TResultadoTela r = AbreTela(p, "Localizando Gestação/Gestante");
    TClientDataSet& c = dmVel().cdsAcomp;
    // The record can be written just while it is being edited. Outside an entry the choice is
    // ignored.
    if (r.ModalResult == mrOk && !r.Valor("CD_GESTACAO").IsNull() && EmEdicao(c))
      c.FieldByName("CD_GESTACAO").SetValue(r.Valor("CD_GESTACAO"));
  };
  OnClose = [](TForm&, TCloseAction&) {
    TdmVel& d = dmVel();
    // A pending entry is cancelled before its dataset closes, so nothing half typed stays behind
    // in the data module for the next opening.
    for (TClientDataSet* c : {&d.cdsPos, &d.cdsAcomp, &d.cdsProFic}) {
      if (EmEdicao(*c)) c->Cancel();
      c->Close();
    }
  };
}

// The dataset lives outside the form and could still notify the data source while the form's
// members are being destroyed. The handler touches the combo boxes, so it is removed first.
TfrmSisPreNatal::~TfrmSisPreNatal() { dsAcomp.OnDataChange = nullptr; }

// Either dataset in edit counts as an open entry, since Lancamentos opens both and a failed save
// may leave one of them posted.
bool TfrmSisPreNatal::Editando() const { return EmEdicao(dmVel().cdsAcomp) || EmEdicao(dmVel().cdsPos); }

TFiltrosFichas TfrmSisPreNatal::Filtros() { return {edFicha, edData1, edData2, edPaciente, edProfissional}; }

// The filters may already be filled by whoever opens the screen. A pregnancy code lists its sheets
// and leaves the choice to the user, while a sheet number alone goes straight on to the entry.
// With neither, the cursor waits in the sheet number.
void TfrmSisPreNatal::UniFormShow() {
  MostraFichas("Ate_SisPreNatal");
  btnLancamentos.SetEnabled(true);
  if (!Trim(edGestacao.Text()).empty()) {
    Pesquisa();
  } else if (!Trim(edFicha.Text()).empty()) {
    Pesquisa();
    Lancamentos();
  } else {
    edFicha.SetFocus();
  }
}

// Chooses one of three filters: the sheet number first, then the pregnancy code, and the period
// with its companions when both are blank. A filter that is refused returns before Relista, so the
// current list stays as it was.
void TfrmSisPreNatal::Pesquisa() {
  // The list is limited to sheets of the working unit marked as belonging to a pregnant patient.
  // The LEFT JOINs keep sheets that have no follow-up yet, which are the ones still to be entered.
  std::string sql =
      "SELECT F.CD_UNIDADE, F.NFICHA, F.DATA, F.HORA, F.NMATRICULA, F.CD_MEDICO, F.CD_ESPEC, F.FLG_SPN, "
      "F.CD_GESTACAO, C.NOME, C.DATANASCIMENTO, C.USOMUN, M.NOME AS MEDICO, A.CD_GESTACAO AS CD_GESTACAO_ACOMP "
      "FROM FICHAATENDIMENTO F "
      "LEFT JOIN CADSOCIAL C ON C.NMATRICULA = F.NMATRICULA LEFT JOIN CADMEDICO M ON M.CD_MEDICO = F.CD_MEDICO "
      "LEFT JOIN SPN_ACOMPANHAMENTO A ON A.CD_UNIDADE = F.CD_UNIDADE AND A.NFICHA = F.NFICHA "
      "WHERE F.CD_UNIDADE = :CD_UNIDADE AND F.FLG_GESTANTE = 'S'";
  TParametrosFichas params{{"CD_UNIDADE", Variant(UnidadeAtualSessao())}};
  const std::string ficha = Trim(edFicha.Text()), gestacao = Trim(edGestacao.Text());
  if (!ficha.empty()) {
    if (!CondicaoFicha(Filtros(), sql, params)) return;
  } else if (!gestacao.empty()) {
    // Longer than CD_GESTACAO: no pregnancy has it, and the engine would stop the read.
    if (!TextoNaColuna(gestacao, kTamGestacao)) {
      Mensagem("Código de gestação inválido!", 1);
      edGestacao.SetFocus();
      return;
    }
    // A search by pregnancy covers every date, so the period is blanked to keep the screen in step
    // with the list.
    edData1.SetDate(0);
    edData2.SetDate(0);
    // The sheet's own code wins, and the follow-up's code serves when the sheet's is null or
    // blank. A blank sheet whose follow-up has 123 is found under 123; a sheet with 45 is found
    // under 45, whatever its follow-up says.
    sql += " AND COALESCE(NULLIF(TRIM(F.CD_GESTACAO), ''), A.CD_GESTACAO) = :CD_GESTACAO";
    params.emplace_back("CD_GESTACAO", Variant(gestacao));
  } else if (!CondicoesPeriodo(Filtros(), sql, params)) {
    return;
  }
  // DESC applies to the sheet number alone: days run from the oldest to the newest, and within a
  // day the highest number comes first.
  sql += " ORDER BY F.DATA, F.NFICHA DESC";
  Relista(sql, params);
}

void TfrmSisPreNatal::CarregaFicha() {
  Navegador.Atualiza();
  // Reopening the datasets would throw away what is being typed, so an open entry blocks the
  // reload.
  if (Editando()) return;
  TdmVel& v = dmVel();
  if (!TemRegistros(cdsLista)) {
    // With no sheet listed, the previous one must not stay loaded. Once cdsPos is closed,
    // Lancamentos refuses to start.
    for (TClientDataSet* c : {&v.cdsPos, &v.cdsAcomp, &v.cdsProFic}) c->Close();
    lblFichaCab.SetCaption({});
    lblPacienteCab.SetCaption({});
    return;
  }
  const Variant u = Variant(UnidadeAtualSessao()), n = cdsLista.FieldByName("NFICHA").Value();
  // A sheet is identified by unit and number together. An empty result here means it has no
  // follow-up yet, and Lancamentos relies on that to choose between editing and appending.
  AbreConsulta(v.cdsAcomp, TSpn_acompanhamento.Get_SQL(4), {{"CD_UNIDADE", u}, {"NFICHA", n}});
  AbreConsulta(v.cdsPos, TFichaatendimento.Get_SQL(2), {{"CD_UNIDADE", u}, {"NFICHA", n}});
  AbreConsulta(v.cdsProFic, TProcedficha.Get_SQL(2), {{"CD_UNIDADE", u}, {"NFICHA", n}});
  TClientDataSet& p = v.cdsPos;
  lblFichaCab.SetCaption("Ficha: " + TextoCampo(p, "NFICHA") + "    Data: " + TextoCampo(cdsLista, "DATA") +
                         "    Hora: " + TextoCampo(cdsLista, "HORA") + "    Tipo de Ficha: " + TextoCampo(p, "TIPOFICHA"));
  lblPacienteCab.SetCaption("Paciente: " + TextoCampo(p, "PACIENTE") + "    Profissional: " + TextoCampo(p, "MEDICO") +
                            "    Especialidade: " + TextoCampo(p, "ESPECIFICACAO") + "    Idade: " + TextoCampo(p, "IDADE"));
  TipoConsulta();
}

// Adjusts the controls to the type shown in the combo box and to whether an entry is open. Type 1
// enables risk and exams, type 3 the kind of delivery, and type 5 none of them. Values already in
// the record are left alone; just the controls change. It must be called again whenever the type
// or the editing state changes.
void TfrmSisPreNatal::TipoConsulta() {
  const std::string t = ValorEscolhido(cbFLG_TIPO_CONSULTA, kTipos);
  const bool editando = Editando();
  cbFLG_RISCO.SetEnabled(editando && t == "1");
  gbExames.SetEnabled(editando && t == "1");
  cbFLG_TIPO_PARTO.SetEnabled(editando && t == "3");
  // The tetanus field is hidden rather than disabled, and its visibility depends on the type
  // alone, so it also shows while a prenatal record is merely being viewed.
  lblFLG_ANTI_TETANICA.SetVisible(t == "1");
  cbFLG_ANTI_TETANICA.SetVisible(t == "1");
}

// Starts the entry for the current sheet, editing its follow-up or appending one. Both the list
// and cdsPos must have a record, because the new follow-up copies from the first and Salvar writes
// to the second.
void TfrmSisPreNatal::Lancamentos() {
  TdmVel& v = dmVel();
  if (!TemRegistros(cdsLista) || !TemRegistros(v.cdsPos)) {
    Mensagem("Primeiro localize a ficha de atendimento!", 2);
    return;
  }
  TClientDataSet& a = v.cdsAcomp;
  try {
    if (!a.IsEmpty()) {
      a.Edit();
    } else {
      a.Append();
      a.FieldByName("CD_UNIDADE").SetAsInteger(UnidadeAtualSessao());
      // The new follow-up takes its sheet number, professional, specialty and date from the list
      // row, and with the unit set above this ties it to the sheet.
      for (const char* c : {"NFICHA", "CD_MEDICO", "CD_ESPEC", "DATA"})
        a.FieldByName(c).SetValue(cdsLista.FieldByName(c).Value());
      // A pregnancy already noted on the sheet is proposed; otherwise the field stays empty and
      // Salvar asks for it.
      if (!TextoCampo(cdsLista, "CD_GESTACAO").empty())
        a.FieldByName("CD_GESTACAO").SetAsString(TextoCampo(cdsLista, "CD_GESTACAO"));
    }
    // The sheet is opened along with the follow-up because Salvar marks it and copies the
    // pregnancy code to it.
    v.cdsPos.Edit();
  } catch (const EAbort&) {
    throw;
  } catch (const std::exception&) {
    Mensagem("Impossível alterar registro!", 0);
    // The follow-up may already be in edit when opening the sheet fails, and Cancelar undoes that
    // half-started entry.
    Cancelar();
    return;
  }
  ModoEdicao();
  pnNavegar.SetVisible(false);
  pgcPrincipal.SetActivePage(&tsCadastro);
  // This has to follow the Edit or Append calls above, since the controls are enabled by Editando.
  TipoConsulta();
  dbeCD_GESTACAO.SetFocus();
}

// Checks the entry, posts the follow-up and the sheet, offers the missing procedure and then
// writes the three datasets together. Each early return after the checks leaves the entry open so
// the user can try again. The offer to conclude the pregnancy comes after the write has succeeded.
void TfrmSisPreNatal::Salvar() {
  TdmVel& v = dmVel();
  TClientDataSet& a = v.cdsAcomp;
  TClientDataSet& p = v.cdsPos;
  TClientDataSet& pro = v.cdsProFic;
  if (!Editando()) return;
  if (EmEdicao(a)) {
    if (TextoCampo(a, "CD_GESTACAO").empty()) {
      Mensagem("Informe o código da gestante!", 0);
      dbeCD_GESTACAO.SetFocus();
      return;
    }
    if (TextoCampo(a, "FLG_TIPO_CONSULTA").empty()) {
      Mensagem("Informe o tipo de consulta!", 0);
      cbFLG_TIPO_CONSULTA.SetFocus();
      return;
    }
  }
  const std::string tipo = TextoCampo(a, "FLG_TIPO_CONSULTA");
  const std::string gestacao = TextoCampo(a, "CD_GESTACAO");
  try {
    if (EmEdicao(a)) a.Post();
    if (!EmEdicao(p)) p.Edit();
    // The code goes to the sheet as well, where Pesquisa looks first when filtering by pregnancy.
    if (!gestacao.empty()) p.FieldByName("CD_GESTACAO").SetAsString(gestacao);
    // This mark fills the "Ok" column of the list.
    p.FieldByName("FLG_SPN").SetAsString("S");
    p.Post();
  } catch (const EAbort&) {
    throw;
  } catch (const std::exception& e) {
    Mensagem(e.what(), 0);
    // The follow-up may have been posted before the sheet failed. It goes back into edit so that
    // the user can correct it and save again.
    if (!EmEdicao(a) && a.Active()) a.Edit();
    return;
  }
  // The consultation's procedure, when the sheet lacks it; refused by its rules,
  // the save goes on without it.
  if (const std::string proc = ProcedimentoDaConsulta(tipo); !proc.empty() && !pro.Locate("CD_PROCED", Variant(proc))) {
    // Testing for type 1 alone is enough here, because types without a procedure do not reach this
    // point and the other one that does is 5.
    const std::string nome = tipo == "1" ? "0301010110 (CONSULTA PRE-NATAL)" : "0301010129 (CONSULTA PUERPERAL)";
    if (MensagemConfirmacao(
            "O procedimento " + nome + " \rcomum para esse tipo de consulta ainda não foi lançado!\rDeseja lançá-lo agora?",
            mtConfirmation, mbYesNo) == mrYes) {
      try {
        pro.Append();
        pro.FieldByName("CD_PROCED").SetAsString(proc);
        pro.Post();
      } catch (const std::exception&) {
        // The unfinished row is dropped before GravaDados receives the dataset.
        if (EmEdicao(pro)) pro.Cancel();
      }
    }
  }
  // The posts above changed the datasets in memory; this call sends them to the database, and a
  // result above zero is taken as failure.
  if (GravaDados({&p, &pro, &a}) > 0) {
    // Everything as it was before the save: the entry stays for a retry.
    if (!EmEdicao(a) && a.Active()) a.Edit();
    if (!EmEdicao(p) && p.Active()) p.Edit();
    return;
  }
  // The codes are compared as text: "3" and "5" come after "1" and lead to the question, while "1"
  // itself and an empty type do not.
  if (tipo > "1" && !gestacao.empty() &&
      MensagemConfirmacao("Deseja concluir esta gestação?", mtConfirmation, mbYesNo) == mrYes) {
    TPedidoTela c{"", "frmPaciente_Gestante", 3};
    // The result of the register is not read, so giving up there leaves the follow-up saved.
    AbreTela(c.Com("CD_GESTACAO", Variant(gestacao)), "Cadastro de Gestações");
  }
  ModoConsulta();
  TipoConsulta();
  // With nothing listed, the saved pregnancy becomes the filter, and the search below can find its
  // sheets if no sheet number is typed.
  if (!TemRegistros(cdsLista)) edGestacao.SetText(gestacao);
  Mensagem("Registro salvo com sucesso!", 2);
  if (Tag != 0) {
    // An opener that passed a Tag learns from mrOk that the save went through, and the list is not
    // searched again.
    SetModalResult(mrOk);
    Close();
    return;
  }
  // The search rebuilds the list and loses the position, so the sheet number is kept to return to
  // the same row. A closed list has no value to read, hence the test.
  const Variant ficha = cdsLista.Active() ? cdsLista.FieldByName("NFICHA").Value() : Variant();
  Pesquisa();
  if (TemRegistros(cdsLista) && !ficha.IsNull()) cdsLista.Locate("NFICHA", ficha);
}

// Drops the pending changes and either closes the screen, when it was opened with a Tag, or goes
// back to consulting. The datasets must be cancelled before CarregaFicha runs, because it returns
// without reloading while Editando is true.
void TfrmSisPreNatal::Cancelar() {
  TdmVel& v = dmVel();
  for (TClientDataSet* c : {&v.cdsAcomp, &v.cdsPos, &v.cdsProFic})
    if (EmEdicao(*c)) c->Cancel();
  if (Tag != 0) {
    Close();
    return;
  }
  pgcPrincipal.SetActivePage(&tsCadastro);
  ModoConsulta();
  pnNavegar.SetVisible(TemRegistros(cdsLista));
  // Rereads the sheet from the database, so the screen shows the stored values again and the
  // controls are disabled through TipoConsulta.
  CarregaFicha();
}

}  // namespace vel
