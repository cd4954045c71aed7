/*
 * Records the diabetes and hypertension follow-up of an attendance sheet. Pesquisa lists the
 * sheets, CarregaFicha opens the chosen one with its patient, complications, medicines and exams,
 * and Lancamentos puts it in edit. While the entry lasts, each checklist row posted is copied by
 * Espelha into the stored rows held in memory; Salvar checks, posts and writes everything
 * together, and Cancelar reloads from the database. The edit state of cdsTri is the screen's mode,
 * read through Editando. The sheet's datasets belong to the shared data modules, so they are
 * closed with the form.
 */
#include "programmes/hiperdia/f_hiperdia.h"

#include <utility>
#include <vector>

#include "data/u_estados_tela.h"
#include "data/u_grava_dados.h"
#include "data/u_mensagens.h"
#include "data/u_rotinas_dataset.h"
#include "data/utf8.h"
#include "frame/u_dm.h"
#include "frame/f_pesq_profissional.h"
#include "frame/u_dm_velantrio.h"
#include "frame/u_escolhe_codigo.h"
#include "frame/u_funcoes_js.h"
#include "frame/u_registro_telas.h"
#include "frame/u_sessao_atual.h"
#include "model/u_classe_cadsocial.h"
#include "model/u_classe_exa_fa_hiperdia.h"
#include "model/u_classe_exa_hiperdia.h"
#include "model/u_classe_fichaatendimento.h"
#include "model/u_classe_fichaatendimento_hiperdia.h"
#include "model/u_classe_med_fa_hiperdia.h"
#include "model/u_classe_med_hiperdia.h"
#include "platform/core/datetime.h"
#include "platform/core/errors.h"
#include "platform/text/encoding.h"
#include "platform/text/format.h"
#include "platform/ui/layout.h"
#include "platform/ui/session.h"
#include "programmes/hiperdia/f_hd_cadastro.h"

namespace vel {

TfrmHiperdia& frmHiperdia() { return SessionInstance<TfrmHiperdia>(); }

namespace {

constexpr TLayoutRow kLayout[] = {
    {.Name = "frmHiperdia", .Caption = ".: Acompanhamento de Diabéticos e Hipertensos"},
    {.Name = "btnSalvar", .Bounds = {0, 0, 90, 28}},
    {.Name = "btnCancelar", .Bounds = {0, 0, 90, 28}},
    {.Name = "btnSair", .Bounds = {0, 0, 90, 28}},
    {.Name = "lblNFicha", .Parent = "pnFiltros", .Bounds = {8, 4, 80, 17}},
    {.Name = "edNFicha", .Parent = "pnFiltros", .Bounds = {8, 22, 80, 24}, .Tag = 3},
    {.Name = "lblPeriodo", .Parent = "pnFiltros", .Bounds = {100, 4, 200, 17}},
    {.Name = "edData1", .Parent = "pnFiltros", .Bounds = {100, 22, 120, 24}, .Tag = 3},
    {.Name = "edData2", .Parent = "pnFiltros", .Bounds = {224, 22, 120, 24}, .Tag = 3},
    {.Name = "lblPaciente", .Parent = "pnFiltros", .Bounds = {356, 4, 100, 17}},
    {.Name = "edPaciente", .Parent = "pnFiltros", .Bounds = {356, 22, 90, 24}, .Tag = 3},
    {.Name = "btnPesqPaciente", .Parent = "pnFiltros", .Bounds = {448, 22, 28, 24}, .Tag = 88},
    {.Name = "lblMedico", .Parent = "pnFiltros", .Bounds = {488, 4, 100, 17}},
    {.Name = "edMedico", .Parent = "pnFiltros", .Bounds = {488, 22, 90, 24}, .Tag = 3},
    {.Name = "btnPesqMedico", .Parent = "pnFiltros", .Bounds = {580, 22, 28, 24}, .Tag = 88},
    {.Name = "btnPesquisa", .Parent = "pnFiltros", .Bounds = {620, 20, 100, 28}, .ScreenMask = "Carregando..."},
    {.Name = "lblFicha", .Parent = "tsCadastro", .Bounds = {8, 6, 1000, 17}, .FontBold = true},
    {.Name = "lblPacienteFicha", .Parent = "tsCadastro", .Bounds = {8, 26, 1000, 17}},
    {.Name = "gbAfericoes", .Parent = "tsCadastro", .Bounds = {8, 50, 620, 130}},
    {.Name = "lblPressao", .Parent = "gbAfericoes", .Bounds = {10, 4, 170, 17}},
    {.Name = "dbePRESSAO1", .Parent = "gbAfericoes", .Bounds = {10, 22, 60, 24}},
    {.Name = "lblX", .Parent = "gbAfericoes", .Bounds = {74, 26, 10, 17}},
    {.Name = "dbePRESSAO2", .Parent = "gbAfericoes", .Bounds = {86, 22, 60, 24}},
    {.Name = "lblCintura", .Parent = "gbAfericoes", .Bounds = {190, 4, 100, 17}},
    {.Name = "dbeCINTURA", .Parent = "gbAfericoes", .Bounds = {190, 22, 80, 24}},
    {.Name = "lblPeso", .Parent = "gbAfericoes", .Bounds = {290, 4, 100, 17}},
    {.Name = "dbePESO", .Parent = "gbAfericoes", .Bounds = {290, 22, 80, 24}},
    {.Name = "lblEstatura", .Parent = "gbAfericoes", .Bounds = {390, 4, 100, 17}},
    {.Name = "dbeESTATURA", .Parent = "gbAfericoes", .Bounds = {390, 22, 80, 24}},
    {.Name = "lblGlicemia", .Parent = "gbAfericoes", .Bounds = {10, 54, 180, 17}},
    {.Name = "dbeGLICEMIA_CAPILAR", .Parent = "gbAfericoes", .Bounds = {10, 72, 80, 24}},
    {.Name = "cbGLICEMIA_TIPO", .Parent = "gbAfericoes", .Bounds = {94, 72, 130, 24}},
    {.Name = "lblImc", .Parent = "gbAfericoes", .Bounds = {290, 54, 100, 17}},
    {.Name = "dbeIMC", .Parent = "gbAfericoes", .Bounds = {290, 72, 80, 24}, .Tag = 1},
    {.Name = "dbeMSG_IMC", .Parent = "gbAfericoes", .Bounds = {374, 72, 220, 24}, .Tag = 1},
    {.Name = "gbDiagnostico", .Parent = "tsCadastro", .Bounds = {636, 50, 380, 130}},
    {.Name = "dbkINSULINA", .Parent = "gbDiagnostico", .Bounds = {10, 6, 200, 22}},
    {.Name = "dbkDIABETICO", .Parent = "gbDiagnostico", .Bounds = {10, 32, 200, 22}},
    {.Name = "dbkHIPERTENSO", .Parent = "gbDiagnostico", .Bounds = {10, 58, 200, 22}},
    {.Name = "lblRisco", .Parent = "gbDiagnostico", .Bounds = {220, 4, 100, 17}},
    {.Name = "cbRISCO_HIPERDIA", .Parent = "gbDiagnostico", .Bounds = {220, 22, 140, 24}},
    {.Name = "gbIntercorrencias", .Parent = "tsCadastro", .Bounds = {8, 186, 1008, 86}},
    {.Name = "dbkFLG_SEM_COMPLICACOES", .Parent = "gbIntercorrencias", .Bounds = {10, 6, 190, 22}},
    {.Name = "dbkFLG_ANGINA", .Parent = "gbIntercorrencias", .Bounds = {210, 6, 190, 22}},
    {.Name = "dbkFLG_IAM", .Parent = "gbIntercorrencias", .Bounds = {410, 6, 190, 22}},
    {.Name = "dbkFLG_AVC", .Parent = "gbIntercorrencias", .Bounds = {610, 6, 190, 22}},
    {.Name = "dbkFLG_PE_DIABETICO", .Parent = "gbIntercorrencias", .Bounds = {810, 6, 190, 22}},
    {.Name = "dbkFLG_AMPUTADO", .Parent = "gbIntercorrencias", .Bounds = {10, 34, 190, 22}},
    {.Name = "dbkFLG_DOENCA_RENAL", .Parent = "gbIntercorrencias", .Bounds = {210, 34, 190, 22}},
    {.Name = "dbkFLG_RETINOPATIA", .Parent = "gbIntercorrencias", .Bounds = {410, 34, 190, 22}},
    {.Name = "dbkFLG_ICC", .Parent = "gbIntercorrencias", .Bounds = {610, 34, 190, 22}},
    {.Name = "dbkFLG_NEUROPATIA", .Parent = "gbIntercorrencias", .Bounds = {810, 34, 190, 22}},
    {.Name = "gbMedicamentos", .Parent = "tsCadastro", .Bounds = {8, 278, 440, 240}},
    {.Name = "dbgMedicamentos", .Parent = "gbMedicamentos", .Align = alClient, .Tag = 88},
    {.Name = "gbExames", .Parent = "tsCadastro", .Bounds = {456, 278, 560, 240}},
    {.Name = "dbgExames", .Parent = "gbExames", .Align = alClient, .Tag = 88},
};

constexpr TColumnRow kColunas[] = {
    {.Field = "FLG_HIPERDIA", .Title = "Ok", .Width = 34},
    {.Field = "NFICHA", .Title = "Ficha", .Width = 70, .TitleAlignment = taRightJustify, .Alignment = taRightJustify},
    {.Field = "DATA", .Title = "Data", .Width = 90},
    {.Field = "HORA", .Title = "Hora", .Width = 70},
    {.Field = "NOME", .Title = "Paciente", .Width = 280},
    {.Field = "DATANASCIMENTO", .Title = "Nascimento", .Width = 100},
    {.Field = "NMATRICULA",
     .Title = "Matrícula",
     .Width = 80,
     .TitleAlignment = taRightJustify,
     .Alignment = taRightJustify},
    {.Field = "MEDICO", .Title = "Profissional", .Width = 240},
};
// The name must stay the first column here and in kColunasExa: the constructor makes column 0
// read-only and shades it.
constexpr TColumnRow kColunasMed[] = {
    {.Field = "DE_MED_HIPERDIA", .Title = "Medicamento", .Width = 300},
    {.Field = "DOSE", .Title = "Dose Diária", .Width = 100, .TitleAlignment = taRightJustify, .Alignment = taRightJustify},
};
constexpr TColumnRow kColunasExa[] = {
    {.Field = "DE_EXA_HIPERDIA", .Title = "Exame", .Width = 250},
    {.Field = "DT_REALIZOU", .Title = "Realização", .Width = 100},
    {.Field = "RESULTADO", .Title = "Resultado", .Width = 180},
};

// The lists' texts and the values stored.
const std::pair<const char*, const char*> kTiposGlicemia[] = {{"em Jejum", "J"}, {"pós Prandial", "P"}};
// The position in the array is the item's index in the combo box, for filling, showing and reading
// alike. The second text is what goes into the field, so changing it would leave stored values
// unmatched.
const std::pair<const char*, const char*> kRiscos[] = {
    {"Baixo", "RB"}, {"Médio", "RM"}, {"Alto", "RA"}, {"Muito Alto", "MA"}};

// The SQL has to be set before the parameters are filled, because they are looked up by name in
// the new command.
void Abre(TClientDataSet& cds, const std::string& sql, std::initializer_list<std::pair<const char*, Variant>> params) {
  cds.Close();
  cds.SetCommandText(sql);
  for (auto& [n, v] : params) cds.Params.ParamByName(n).SetValue(v);
  cds.Open();
}
// Fills destino through the shared cdsGet_Data, so the query's rows can be edited as a list of
// their own, apart from the stored rows.
void Copia(TClientDataSet& destino, const std::string& sql, std::vector<std::pair<std::string, Variant>> params = {}) {
  destino.Close();
  dm().cdsGet_Data.OpenSetDataTo(sql, params, destino);
}
template <size_t N>
void PoeLista(TComboBox& cb, const std::pair<const char*, const char*> (&itens)[N]) {
  std::vector<std::string> textos;
  for (auto& [t, v] : itens) textos.push_back(t);
  // No free text can be typed, so the selection is either an entry of itens or none.
  cb.SetStyle(csDropDownList);
  cb.SetItems(textos);
}
template <size_t N>
void MostraValor(TComboBox& cb, const std::pair<const char*, const char*> (&itens)[N], const std::string& valor) {
  // Starts from no selection, so an empty or unknown stored value shows a blank box instead of the
  // previous sheet's choice. "RA" in kRiscos selects index 2.
  cb.SetItemIndex(-1);
  for (size_t i = 0; i < N; ++i)
    if (valor == itens[i].second) cb.SetItemIndex(static_cast<int>(i));
}
template <size_t N>
Variant ValorEscolhidoHiperdia(TComboBox& cb, const std::pair<const char*, const char*> (&itens)[N]) {
  int i = cb.ItemIndex();
  // Nothing selected becomes Null rather than an empty text. Index 1 of kTiposGlicemia gives "P".
  return i >= 0 && i < static_cast<int>(N) ? Variant(std::string(itens[i].second)) : Variant::Null();
}

}  // namespace

TfrmHiperdia::TfrmHiperdia(TComponent* owner) : TfrmFichas_Programa(owner, "frmHiperdia") {
  SetWindowState(wsMaximized);
  ApplyLayout(*this, kLayout);
  TdmVel& v = dmVel();
  // The bottom bar: Salvar, Cancelar and Sair beside Lançamentos.
  for (TButton* b : {&btnSalvar, &btnCancelar, &btnSair}) b->SetParent(&pnBotoes);
  // The layout table gives these buttons their size; their places on the bar are set here, after
  // the change of parent.
  btnSalvar.SetBounds(460, 6, 90, 28);
  btnCancelar.SetBounds(554, 6, 90, 28);
  btnSair.SetBounds(648, 6, 90, 28);

  PreparaFichas("FLG_HIPERDIA", 12, edMedico);
  AddColumns(dbgLista, kColunas);

  dsTri.SetDataSet(&v.cdsTri);
  // Typing alone must not open the sheet for editing. Lancamentos does that, and the whole screen
  // takes the state of cdsTri as its mode.
  dsTri.AutoEdit = false;
  const std::pair<TDBEdit*, const char*> ficha[] = {
      {&dbePRESSAO1, "PRESSAO1"}, {&dbePRESSAO2, "PRESSAO2"}, {&dbeCINTURA, "CINTURA"},
      {&dbePESO, "PESO"},         {&dbeESTATURA, "ESTATURA"}, {&dbeGLICEMIA_CAPILAR, "GLICEMIA_CAPILAR"},
      {&dbeIMC, "IMC"},           {&dbeMSG_IMC, "MSG_IMC"},
  };
  for (auto& [e, campo] : ficha) {
    e->SetDataSource(&dsTri);
    e->SetDataField(campo);
  }
  dbeIMC.SetReadOnly(true);
  dbeMSG_IMC.SetReadOnly(true);
  PoeLista(cbGLICEMIA_TIPO, kTiposGlicemia);
  // The combo box isn't bound to a field, so this handler writes its value, and CarregaFicha and
  // Lancamentos show it with MostraValor. Outside an entry the field is left alone.
  cbGLICEMIA_TIPO.OnChange = [this](TComponent&) {
    TClientDataSet& t = dmVel().cdsTri;
    if (EmEdicao(t)) t.FieldByName("GLICEMIA_TIPO").SetValue(ValorEscolhidoHiperdia(cbGLICEMIA_TIPO, kTiposGlicemia));
  };

  dsPaciente.SetDataSet(&dm().cdsPaciente);
  // Lancamentos doesn't put the patient in edit; ticking a diagnosis does, through AutoEdit. An
  // untouched patient therefore stays in browse and Salvar has nothing to post for it.
  dsPaciente.AutoEdit = true;
  const std::pair<TDBCheckBox*, const char*> diagnostico[] = {
      {&dbkINSULINA, "INSULINA"}, {&dbkDIABETICO, "DIABETICO"}, {&dbkHIPERTENSO, "HIPERTENSO"}};
  for (auto& [k, campo] : diagnostico) {
    k->SetDataSource(&dsPaciente);
    k->SetDataField(campo);
    k->ValueChecked = "T";
    k->ValueUnchecked = "F";
  }
  PoeLista(cbRISCO_HIPERDIA, kRiscos);
  cbRISCO_HIPERDIA.OnChange = [this](TComponent&) {
    TClientDataSet& p = dm().cdsPaciente;
    // The mode comes from the sheet, but the field belongs to the patient, who may have no row.
    if (!Editando() || !TemRegistros(p)) return;
    // A field can't be assigned in browse state, and this combo box gets no help from AutoEdit.
    if (p.State() == dsBrowse) p.Edit();
    p.FieldByName("RISCO_HIPERDIA").SetValue(ValorEscolhidoHiperdia(cbRISCO_HIPERDIA, kRiscos));
  };

  dsHiperdia.SetDataSet(&v.cdsHiperdia);
  TDBCheckBox* complicacoes[] = {
      &dbkFLG_SEM_COMPLICACOES, &dbkFLG_ANGINA,       &dbkFLG_IAM,         &dbkFLG_AVC, &dbkFLG_PE_DIABETICO,
      &dbkFLG_AMPUTADO,         &dbkFLG_DOENCA_RENAL, &dbkFLG_RETINOPATIA, &dbkFLG_ICC, &dbkFLG_NEUROPATIA};
  // Boxes and fields are paired by position, so this list and kComplicacoesHiperdia must keep the
  // same order. A swapped pair would store one complication in another's column.
  for (size_t i = 0; i < std::size(complicacoes); ++i) {
    complicacoes[i]->SetDataSource(&dsHiperdia);
    complicacoes[i]->SetDataField(kComplicacoesHiperdia[i].campo);
    complicacoes[i]->ValueChecked = "T";
    complicacoes[i]->ValueUnchecked = "F";
  }

  // The checklists: every row of the register, edited in place; a row posted is
  // mirrored into the stored rows of the sheet.
  struct Lista {
    TClientDataSet& cds;
    TDataSource& ds;
    TDBGrid& grade;
    std::span<const TColumnRow> colunas;
    bool exame;
  };
  for (Lista l : {Lista{cdsMedLis, dsMedLis, dbgMedicamentos, kColunasMed, false},
                  Lista{cdsExaLis, dsExaLis, dbgExames, kColunasExa, true}}) {
    l.ds.SetDataSet(&l.cds);
    l.grade.SetDataSource(&l.ds);
    l.grade.SetOptions(dgTitles | dgColumnResize | dgRowLines | dgEditing);
    l.grade.SetReadOnly(true);  // editable in the entry only
    AddColumns(l.grade, l.colunas);
    // Stays locked even when Lancamentos opens the grid: the name belongs to the register, and
    // only the sheet's own values are typed here.
    l.grade.Columns(0).ReadOnly = true;
    ConfiguraEventosGrid(l.grade);
    // A grid appends a row when the cursor moves past the last one. The silent abort stops that,
    // since a new item must come from its register through NovoNoCadastro.
    l.cds.BeforeInsert = [](TDataSet&) { throw EAbort(); };
    // The handlers outlive the loop variable, so they capture this pointer and a copy of the flag,
    // not l itself.
    TClientDataSet* cds = &l.cds;
    const bool exame = l.exame;
    l.cds.AfterPost = [this, cds, exame](TDataSet&) { Espelha(*cds, exame); };
    l.grade.OnDrawColumnCell = [](TDBGrid&, int, TColumn& c, TCellAttribs& a) {
      if (c.Index() == 0) a.Color = kCorSomenteLeitura;
    };
    l.grade.OnKeyDown = [this, exame](TComponent&, int& Key, TShiftState) {
      if (Key == vk::Insert && Editando()) {
        // Clearing the key keeps the grid from handling Insert as well, which would run into the
        // abort in BeforeInsert.
        Key = 0;
        NovoNoCadastro(exame);
      }
    };
  }

  btnPesqMedico.OnClick = [this](TComponent&) {
    EscolheProfissional(edMedico);
    btnPesquisa.SetFocus();
  };
  OnClose = [this](TForm&, TCloseAction&) {
    TdmVel& d = dmVel();
    // These datasets live in the shared data modules and outlast the form. Pending edits are
    // cancelled first so that closing doesn't leave them to be dealt with.
    for (TClientDataSet* c : {&d.cdsTri, &d.cdsHiperdia, &d.cdsMedHD, &d.cdsExaHD, &dm().cdsPaciente}) {
      if (EmEdicao(*c)) c->Cancel();
      c->Close();
    }
  };
}

// This is the one mode flag. After a failed save, Salvar puts cdsTri back in edit for this reason:
// otherwise the next click on save would return at once.
bool TfrmHiperdia::Editando() const { return EmEdicao(dmVel().cdsTri); }

TFiltrosFichas TfrmHiperdia::Filtros() { return {edNFicha, edData1, edData2, edPaciente, edMedico}; }

void TfrmHiperdia::UniFormShow() {
  MostraFichas("Ate_Hiperdia");
  // With a sheet number already in the filter, the screen goes straight to the entry. If the
  // search finds nothing, Lancamentos says so and leaves the screen in consultation.
  if (!Trim(edNFicha.Text()).empty()) {
    Pesquisa();
    Lancamentos();
  } else {
    edNFicha.SetFocus();
  }
}

void TfrmHiperdia::Pesquisa() {
  // The left joins keep a sheet in the list even when its patient or professional has no record;
  // the name columns are then null.
  std::string sql =
      "SELECT F.CD_UNIDADE, F.NFICHA, F.DATA, F.HORA, F.NMATRICULA, F.CD_MEDICO, F.FLG_HIPERDIA, C.NOME, "
      "C.DATANASCIMENTO, C.USOMUN, M.NOME AS MEDICO FROM FICHAATENDIMENTO F "
      "LEFT JOIN CADSOCIAL C ON C.NMATRICULA = F.NMATRICULA LEFT JOIN CADMEDICO M ON M.CD_MEDICO = F.CD_MEDICO "
      "WHERE F.CD_UNIDADE = :CD_UNIDADE";
  TParametrosFichas params{{"CD_UNIDADE", Variant(UnidadeAtualSessao())}};
  // A sheet number takes its own path, without the period conditions. The period path orders by
  // date, and within one date puts the higher sheet number first.
  if (!Trim(edNFicha.Text()).empty()) {
    if (!CondicaoFicha(Filtros(), sql, params)) return;
  } else {
    if (!CondicoesPeriodo(Filtros(), sql, params)) return;
    sql += " ORDER BY F.DATA, F.NFICHA DESC";
  }
  Relista(sql, params);
}

void TfrmHiperdia::CarregaFicha() {
  Navegador.Atualiza();
  // Reopening the datasets during an entry would throw away what was typed, so a move in the list
  // is ignored until the entry ends.
  if (Editando()) return;
  TdmVel& v = dmVel();
  TClientDataSet& p = dm().cdsPaciente;
  if (!TemRegistros(cdsLista)) {
    // With no sheet selected everything is closed, the checklists included, so that nothing of the
    // previous patient stays on the screen.
    for (TClientDataSet* c : {&v.cdsTri, &v.cdsHiperdia, &v.cdsMedHD, &v.cdsExaHD, &p, &cdsMedLis, &cdsExaLis}) c->Close();
    lblFicha.SetCaption({});
    lblPacienteFicha.SetCaption({});
    return;
  }
  const Variant u = Variant(UnidadeAtualSessao()), n = cdsLista.FieldByName("NFICHA").Value();
  // The sheet must be opened first: the patient's query below takes the registration number from
  // it, and Refaz takes the sheet number.
  Abre(v.cdsTri, TFichaatendimento.Get_SQL(2), {{"CD_UNIDADE", u}, {"NFICHA", n}});
  Abre(v.cdsHiperdia, TFichaatendimento_hiperdia.Get_SQL(2), {{"CD_UNIDADE", u}, {"NFICHA", n}});
  Abre(p, TCadsocial.Get_SQL(2), {{"NMATRICULA", v.cdsTri.FieldByName("NMATRICULA").Value()}});
  RefazMedicamentos();
  RefazExames();
  TClientDataSet& t = v.cdsTri;
  lblFicha.SetCaption("Ficha: " + TextoCampo(t, "NFICHA") + "    Data: " + TextoCampo(cdsLista, "DATA") +
                      "    Hora: " + TextoCampo(cdsLista, "HORA") + "    Tipo de Ficha: " + TextoCampo(t, "TIPOFICHA"));
  lblPacienteFicha.SetCaption("Paciente: " + TextoCampo(cdsLista, "NOME") + "    Idade: " + TextoCampo(t, "IDADE") +
                              "    Profissional: " + TextoCampo(cdsLista, "MEDICO") +
                              "    Especialidade: " + TextoCampo(t, "ESPECIFICACAO"));
  // The two unbound combo boxes have to be set by hand for each sheet. A missing patient gives an
  // empty risk, shown as no selection.
  MostraValor(cbGLICEMIA_TIPO, kTiposGlicemia, TextoCampo(t, "GLICEMIA_TIPO"));
  MostraValor(cbRISCO_HIPERDIA, kRiscos, TemRegistros(p) ? TextoCampo(p, "RISCO_HIPERDIA") : std::string());
}

// The checklist from the register, with the sheet's stored rows laid over it (each
// pair: the checklist's column and the stored one); the stored rows read again from
// the database, so what was not saved is dropped.
void TfrmHiperdia::Refaz(TClientDataSet& lista, const std::string& sqlLista, TClientDataSet& guardado,
                         const std::string& sqlGuardado, const char* codigo,
                         std::initializer_list<std::pair<const char*, const char*>> colunas) {
  const Variant u = Variant(UnidadeAtualSessao()), n = dmVel().cdsTri.FieldByName("NFICHA").Value();
  // Posting a row below fires AfterPost, and so Espelha. The Tag tells it to stand aside; without
  // it, every stored value just read would be written back into the stored rows being walked
  // through.
  lista.Tag = 1;
  Copia(lista, sqlLista + std::string(" ORDER BY ") + codigo);
  Abre(guardado, sqlGuardado, {{"CD_UNIDADE", u}, {"NFICHA", n}});
  // The walk goes over the stored rows, not the register: items without a stored row keep the
  // register query's values, and a stored code the register no longer has is skipped.
  for (guardado.First(); !guardado.Eof(); guardado.Next())
    if (lista.Locate(codigo, guardado.FieldByName(codigo).Value())) {
      lista.Edit();
      for (auto [daLista, doGuardado] : colunas)
        lista.FieldByName(daLista).SetValue(guardado.FieldByName(doGuardado).Value());
      lista.Post();
    }
  lista.First();
  // Mirroring is switched on again after the last Post, so from here a row posted by the user
  // reaches the stored rows.
  lista.Tag = 0;
}

void TfrmHiperdia::RefazMedicamentos() {
  Refaz(cdsMedLis, TMed_hiperdia.Get_SQL(3), dmVel().cdsMedHD, TMed_fa_hiperdia.Get_SQL(2), "CD_MED_HIPERDIA",
        {{"DOSE", "DOSE_DIARIA"}});
}

void TfrmHiperdia::RefazExames() {
  Refaz(cdsExaLis, TExa_hiperdia.Get_SQL(3), dmVel().cdsExaHD, TExa_fa_hiperdia.Get_SQL(2), "CD_EXA_HIPERDIA",
        {{"REALIZOU", "FLG_REALIZOU"}, {"DT_REALIZOU", "DT_REALIZOU"}, {"RESULTADO", "RESULTADO"}});
}

// A checklist row posted: the sheet's stored row of that code takes its values (made
// when there is none). Nothing reaches the database before Salvar; a row once made
// stays, with a dose of 0 or no date.
void TfrmHiperdia::Espelha(TClientDataSet& lista, bool exame) {
  // Set while Refaz fills the list: those posts carry values that came from the stored rows.
  if (lista.Tag != 0) return;
  TdmVel& v = dmVel();
  TClientDataSet& guardado = exame ? v.cdsExaHD : v.cdsMedHD;
  const char* campo = exame ? "CD_EXA_HIPERDIA" : "CD_MED_HIPERDIA";
  const Variant codigo = lista.FieldByName(campo).Value();
  // A dose of 2 typed for a code with no stored row appends one with the unit, the sheet number,
  // the code and the dose. Changing it to 3 later finds that row and edits it, so a code doesn't
  // get a second row.
  if (guardado.Locate(campo, codigo)) {
    guardado.Edit();
  } else {
    guardado.Append();
    guardado.FieldByName("CD_UNIDADE").SetValue(v.cdsTri.FieldByName("CD_UNIDADE").Value());
    guardado.FieldByName("NFICHA").SetValue(v.cdsTri.FieldByName("NFICHA").Value());
    guardado.FieldByName(campo).SetValue(codigo);
  }
  if (exame) {
    // The date alone decides the flag: a date gives "S", and clearing it turns the row back to
    // "N". The REALIZOU column loaded by RefazExames isn't consulted.
    const bool datado = !lista.FieldByName("DT_REALIZOU").IsNull();
    guardado.FieldByName("FLG_REALIZOU").SetAsString(datado ? "S" : "N");
    guardado.FieldByName("DT_REALIZOU").SetValue(lista.FieldByName("DT_REALIZOU").Value());
    guardado.FieldByName("RESULTADO").SetValue(lista.FieldByName("RESULTADO").Value());
  } else {
    guardado.FieldByName("DOSE_DIARIA").SetValue(lista.FieldByName("DOSE").Value());
  }
  guardado.Post();
}

void TfrmHiperdia::NovoNoCadastro(bool exame) {
  // Tag 10 opens the register for a single insertion.
  TPedidoTela p{"", exame ? "frmHD_Exames" : "frmHD_Medicamentos", 10};
  AbreTela(p, exame ? "Cadastro de Exames (Hiperdia)" : "Cadastro de Medicamentos (Hiperdia)");
  // Just the list concerned is built again, reading the register anew so that an added item can
  // appear in the grid.
  if (exame) RefazExames();
  else RefazMedicamentos();
}

void TfrmHiperdia::Lancamentos() {
  TdmVel& v = dmVel();
  TClientDataSet& t = v.cdsTri;
  // Both are needed: a row in the list and its sheet opened by CarregaFicha. An empty result or a
  // closed sheet would leave nothing to edit.
  if (!TemRegistros(cdsLista) || !TemRegistros(t)) {
    Mensagem("Primeiro localize a ficha de atendimento!", 2);
    return;
  }
  try {
    t.Edit();
    // A sheet not yet marked as a follow-up starts with the fasting type. Salvar sets the mark, so
    // a later entry keeps the type that was saved.
    if (TextoCampo(t, "FLG_HIPERDIA") != "S") {
      t.FieldByName("GLICEMIA_TIPO").SetAsString("J");
      MostraValor(cbGLICEMIA_TIPO, kTiposGlicemia, "J");
    }
    // The complications' row, kept only when a box is ticked.
    if (v.cdsHiperdia.IsEmpty()) v.cdsHiperdia.Append();
  } catch (const Exception&) {
    Mensagem("Impossível alterar registro!", 0);
    // The sheet may already be in edit when a later step fails, so the whole entry is undone
    // rather than left half open.
    Cancelar();
    return;
  }
  ModoEdicao();
  dbgMedicamentos.SetReadOnly(false);
  dbgExames.SetReadOnly(false);
  // Hidden during the entry so that the user doesn't move to another sheet halfway; Cancelar shows
  // it again if the list has rows.
  pnNavegar.SetVisible(false);
  pgcPrincipal.SetActivePage(&tsCadastro);
  // Comes after the page is activated, since a control on a hidden page can't take the focus.
  dbePRESSAO1.SetFocus();
}

bool TfrmHiperdia::Verifica() {
  struct Medida {
    TDBEdit& e;
    const char* msg;
  };
  if (Editando())
    for (const Medida& m :
         {Medida{dbePRESSAO1, "Informe o valor da pressão sistólica!"},
          Medida{dbePRESSAO2, "Informe o valor da pressão diastólica!"}, Medida{dbePESO, "Informe o peso do paciente!"},
          Medida{dbeESTATURA, "Informe a estatura do paciente!"}})
      if (Trim(m.e.Text()).empty()) {
        Mensagem(m.msg, 0);
        m.e.SetFocus();
        return false;
      }
  // As the messages below have it, dbkINSULINA stands for type 1 and dbkDIABETICO for type 2.
  // Hypertension alone passes, and so does either type with or without it; no box ticked, or both
  // types, is refused.
  const bool tipo1 = dbkINSULINA.Checked(), tipo2 = dbkDIABETICO.Checked();
  if (!tipo1 && !tipo2 && !dbkHIPERTENSO.Checked()) {
    Mensagem("Para participar do Hiperdia o paciente deve ser Diabético e/ou Hipertenso. Verifique!", 0);
    dbkDIABETICO.SetFocus();
    return false;
  }
  if (tipo1 && tipo2) {
    Mensagem("O paciente só pode ser diabético do tipo 1 ou 2, nunca ambos. Verifique!", 0);
    dbkDIABETICO.SetFocus();
    return false;
  }
  return true;
}

void TfrmHiperdia::Salvar() {
  if (!Editando()) return;
  if (!Verifica()) return;
  TdmVel& v = dmVel();
  TClientDataSet& t = v.cdsTri;
  TClientDataSet& p = dm().cdsPaciente;
  TClientDataSet& h = v.cdsHiperdia;
  // Copied now because the search after the save reloads the datasets, and the number is needed to
  // return to this sheet.
  const Variant nficha = t.FieldByName("NFICHA").Value();
  try {
    t.FieldByName("FLG_HIPERDIA").SetAsString("S");
    // A complications' row no box was ticked in is not written.
    if (h.Active() && h.State() == dsInsert) {
      bool marcado = false;
      // The test is for null, not for "T": a box ticked and then cleared holds "F", so its row is
      // still written.
      for (const TComplicacaoHiperdia& c : kComplicacoesHiperdia) marcado = marcado || !h.FieldByName(c.campo).IsNull();
      if (marcado) h.Post();
      else h.Cancel();
    }
    // The checklists come before cdsMedHD and cdsExaHD on purpose. Posting a checklist row still
    // being typed runs Espelha, which changes the stored rows, and these must be complete before
    // the save.
    for (TClientDataSet* c : {&t, &h, &p, &cdsMedLis, &cdsExaLis, &v.cdsMedHD, &v.cdsExaHD})
      if (EmEdicao(*c)) c->Post();
  } catch (const EAbort&) {
    // A silent abort goes on to its caller instead of being shown as a message.
    throw;
  } catch (const std::exception& e) {
    // A rule of the sheet or of the patient refused a value: its message, the entry kept.
    Mensagem(e.what(), 0);
    // The sheet is posted first, so a refusal by a later dataset finds it already out of edit.
    // Reopening it keeps the entry alive.
    if (!EmEdicao(t)) t.Edit();
    return;
  }
  // A result above 0 means the save failed. The two checklists aren't passed: their values travel
  // in cdsMedHD and cdsExaHD.
  if (GravaDados({&t, &h, &p, &v.cdsMedHD, &v.cdsExaHD}) > 0) {
    // The save put every dataset back as it was: the entry stays for a retry.
    if (!EmEdicao(t)) t.Edit();
    return;
  }
  ModoConsulta();
  dbgMedicamentos.SetReadOnly(true);
  dbgExames.SetReadOnly(true);
  // Opened with a Tag, the screen serves one entry: it hands back mrOk and closes, without the
  // success message or a new search.
  if (Tag != 0) {
    SetModalResult(mrOk);
    Close();
    return;
  }
  // With an empty list, the saved number goes into the filter so that the search below can find
  // the sheet again.
  if (!TemRegistros(cdsLista)) edNFicha.SetText(nficha.AsString());
  Mensagem("Registro salvo com sucesso!", 2);
  Pesquisa();
  // The new search rebuilds the list, so the cursor is brought back to the sheet just saved.
  if (TemRegistros(cdsLista)) cdsLista.Locate("NFICHA", nficha);
}

void TfrmHiperdia::Cancelar() {
  TdmVel& v = dmVel();
  // Cancel undoes only what is still in edit. Rows that Espelha has already posted in memory stay
  // until CarregaFicha, at the end, opens the stored rows again from the database.
  for (TClientDataSet* c : {&v.cdsTri, &v.cdsHiperdia, &dm().cdsPaciente, &cdsMedLis, &cdsExaLis, &v.cdsMedHD, &v.cdsExaHD})
    if (EmEdicao(*c)) c->Cancel();
  if (Tag != 0) {
    Close();
    return;
  }
  for (TClientDataSet* c : {&v.cdsHiperdia, &dm().cdsPaciente, &cdsMedLis, &v.cdsMedHD}) c->Close();
  pgcPrincipal.SetActivePage(&tsCadastro);
  ModoConsulta();
  dbgMedicamentos.SetReadOnly(true);
  dbgExames.SetReadOnly(true);
  pnNavegar.SetVisible(TemRegistros(cdsLista));
  // Works because the sheet's edit was cancelled at the top; with Editando still true it would
  // return without loading.
  CarregaFicha();
}

}  // namespace vel
