/*
 * Builds the triage sheet of a consultation and keeps the procedures launched from it in step with
 * what is typed. The constructor lays the boxes out from two tables and binds them to the triage
 * dataset; Abre_Tela then applies the host's flags and puts the previous sheet's values beside the
 * boxes. Leaving certain boxes goes through Sai, which hands the current signs and the rules from
 * Regras to Lancamento, so that rows are launched into cdsEnf. AntesDeGravar runs the same rules
 * before a save. The handlers work on the shared dmVel().cdsTri and do little or nothing unless it
 * is open or being edited.
 */
#include "consultation/clinical/fr_consulta_clinica_triagem.h"

#include "consultation/u_dm_consulta.h"
#include "data/u_rotinas_dataset.h"
#include "data/utf8.h"
#include "frame/f_especialidade_profissional.h"
#include "frame/f_pesquisa_simples.h"
#include "frame/u_dm.h"
#include "frame/u_dm_lista.h"
#include "frame/u_dm_velantrio.h"
#include "frame/u_mm.h"
#include "frame/u_registro_telas.h"
#include "model/u_classe_cadproced.h"
#include "model/u_classe_unidade_prof_espec.h"
#include "platform/core/errors.h"
#include "reception/embracement/u_regras_acolhimento.h"

namespace vel {

namespace {

// The values of the triage, with their captions, in the order they are laid out.
struct TCampoFrame {
  // Serves both as the dataset field and as the stem of the component names: PESO gives
  // lbFra_PESO, dbePESO_Triagem and lbFraAnt_PESO. Edit also looks boxes up by it.
  const char* campo;
  const char* titulo;
  // Width of the whole cell in the row; the box itself is 6 narrower, which leaves the gap to its
  // neighbour.
  int largura;
};
// The order and widths decide the wrapping. Up to HEMOGLOBINA_GLIC the cells end at 934; SATURACAO
// would reach 1024, past the 1010 allowed, so it opens the second row. IMC falls at 4 + 90 + 90 =
// 184, the left edge that lbMSG_IMC is given by hand, so a change to the first two widths must be
// repeated there.
constexpr TCampoFrame kValores[] = {
    {"PESO", "Peso (kg)", 90},
    {"ESTATURA", "Altura (cm)", 90},
    {"IMC", "Indice (IMC)", 90},
    {"CINTURA", "Cintura (cm)", 90},
    {"QUADRIL", "Quadril (cm)", 90},
    {"TEMPERATURA", "Temp. (ºC)", 90},
    {"PRESSAO1", "P.A. (mmHg)", 70},
    {"PRESSAO2", "X", 70},
    {"GLICEMIA_CAPILAR", "Glicemia (mg/d)", 100},
    {"GLICEMIA_TIPO", "Tipo", 60},
    {"HEMOGLOBINA_GLIC", "H. Glic. (%)", 90},
    {"SATURACAO", "Satur. (%)", 90},
    {"BPM", "Pulso (BPM)", 90},
    {"RPM", "Resp. (RPM)", 90},
    {"PER_ENCEFALICO", "P.Cefál.(cm)", 90},
    {"PER_TORAXICO", "P. Tórax(cm)", 90},
    {"DOR_10", "Dor (0 a 10)", 90},
    {"ALERGIA", "Alergias (se possuir)", 260},
    {"GLASGOW_15", "Glasgow (3-15)", 100},
};
// These widths add up to 750, so the cells stay in one row of the 920 panel, even after the later
// shift of 130 to the right.
constexpr TCampoFrame kGestacao[] = {
    {"IDADE_GESTACIONAL", "I.G. (sem)", 80},
    {"DT_ULTIMA_MENSTRUACAO", "D.U.M", 100},
    {"ALT_UTERINA", "Alt.Ut.(cm)", 80},
    {"BPM_FETO", "BCF (BPM)", 80},
    {"MF_FETO", "Mov. Fetal", 80},
    {"APRESENTACAO", "Apresentação", 160},
    {"EDEMA", "Edema", 80},
    {"PROTEINURIA", "Proteinúria", 90},
};

}  // namespace

TfraConsulta_Clinica_Triagem::TfraConsulta_Clinica_Triagem(TComponent* owner, std::string name)
    : TFrame(owner, std::move(name)) {
  TdmConsulta& c = dmConsulta();
  // A null parent places the control directly on the frame; coordinates are relative to whichever
  // parent is given.
  auto poe = [this](TControl& ctl, TWinControl* pai, int l, int t, int w, int h) {
    ctl.SetParent(pai ? pai : this);
    ctl.SetBounds(l, t, w, h);
  };
  poe(lbTitulo, nullptr, 8, 4, 400, 17);
  lbTitulo.SetFontBold(true);
  poe(lbProf, nullptr, 8, 26, 200, 17);
  poe(dbeCD_MEDICO_TRIAGEM, nullptr, 8, 44, 80, 24);
  poe(btnBusca_Medico, nullptr, 90, 44, 28, 24);
  poe(dbeMEDICO_TRIAGEM, nullptr, 122, 44, 280, 24);
  poe(lbEspec, nullptr, 412, 26, 200, 17);
  poe(dbeCD_ESPEC_TRIAGEM, nullptr, 412, 44, 60, 24);
  poe(btnBusca_Espec, nullptr, 474, 44, 28, 24);
  poe(dbeESPEC_TRIAGEM, nullptr, 506, 44, 280, 24);
  poe(pnValores, nullptr, 4, 74, 1020, 200);
  poe(lbGestante, nullptr, 8, 280, 90, 17);
  poe(dbcFLG_GESTANTE, nullptr, 8, 298, 90, 24);
  poe(pnGestacao, nullptr, 104, 278, 920, 70);
  poe(lbGestacao, &pnGestacao, 0, 2, 130, 17);
  poe(dbeCD_GESTACAO, &pnGestacao, 0, 20, 90, 24);
  poe(btnBusca_Gestacao, &pnGestacao, 92, 20, 28, 24);
  poe(dbkFLG_OBSERVACAO, nullptr, 8, 356, 220, 22);
  poe(lbRisco, nullptr, 240, 340, 200, 17);
  poe(dblRisco, nullptr, 240, 358, 260, 26);
  poe(dbkPOSCONSULTA, nullptr, 520, 360, 220, 22);
  poe(sbGrafico, nullptr, 760, 356, 110, 28);
  poe(lbRelatos, nullptr, 8, 392, 300, 17);
  poe(dbmRECEITA, nullptr, 8, 410, 1010, 120);

  for (TDBEdit* e : {&dbeCD_MEDICO_TRIAGEM, &dbeMEDICO_TRIAGEM, &dbeCD_ESPEC_TRIAGEM, &dbeESPEC_TRIAGEM, &dbeCD_GESTACAO})
    e->SetDataSource(&c.dsTri);
  dbeCD_MEDICO_TRIAGEM.SetDataField("CD_MEDICO_TRIAGEM");
  dbeMEDICO_TRIAGEM.SetDataField("MEDICO_TRIAGEM");
  dbeCD_ESPEC_TRIAGEM.SetDataField("CD_ESPEC_TRIAGEM");
  dbeESPEC_TRIAGEM.SetDataField("ESPEC_TRIAGEM");
  dbeCD_GESTACAO.SetDataField("CD_GESTACAO");
  dbeMEDICO_TRIAGEM.SetReadOnly(true);
  dbeESPEC_TRIAGEM.SetReadOnly(true);
  dbcFLG_GESTANTE.SetDataSource(&c.dsTri);
  dbcFLG_GESTANTE.SetDataField("FLG_GESTANTE");
  dbcFLG_GESTANTE.SetItems({"", "S", "N"});
  for (TDBCheckBox* k : {&dbkFLG_OBSERVACAO, &dbkPOSCONSULTA}) {
    k->SetDataSource(&c.dsTri);
    k->ValueChecked = "S";
    k->ValueUnchecked = "N";
  }
  dbkFLG_OBSERVACAO.SetDataField("FLG_OBSERVACAO");
  dbkPOSCONSULTA.SetDataField("POSCONSULTA");
  dbmRECEITA.SetDataSource(&c.dsTri);
  dbmRECEITA.SetDataField("RECEITA");
  dblRisco.SetDataSource(&c.dsTri);
  dblRisco.SetDataField("CD_RISCO");
  // The list of risks comes from its own source, while the chosen CD_RISCO is stored in the triage
  // record.
  dblRisco.SetListSource(&dmLista().dsLisRis);
  dblRisco.KeyField = "CD_RISCO";
  dblRisco.ListField = "DE_RISCO";

  // The values, each with the previous sheet's beside it.
  auto monta = [&](const TCampoFrame* campos, size_t n, TWinControl& pai, int largura) {
    // The position restarts on every call, because each panel has its own rows.
    int x = 4, y = 0;
    for (size_t i = 0; i < n; ++i) {
      const TCampoFrame& k = campos[i];
      const std::string campo = k.campo;
      auto& titulo = Create<TLabel>("lbFra_" + campo, k.titulo);
      auto& edit = Create<TDBEdit>("dbe" + campo + "_Triagem");
      auto& anterior = Create<TLabel>("lbFraAnt_" + campo);
      // Tested before the cell is placed, so a cell that doesn't fit moves down whole. A row takes
      // 64: caption, box and previous value stacked.
      if (x + k.largura > largura) {
        x = 4;
        y += 64;
      }
      titulo.SetParent(&pai);
      titulo.SetBounds(x, y, k.largura, 17);
      edit.SetParent(&pai);
      edit.SetBounds(x, y + 18, k.largura - 6, 24);
      edit.SetDataSource(&c.dsTri);
      edit.SetDataField(k.campo);
      anterior.SetParent(&pai);
      anterior.SetBounds(x, y + 44, k.largura, 17);
      anterior.SetFontColor(clGray);
      // Edit, Abre_Tela and the destructor reach the boxes through this list, so a box left out of
      // it would get no previous value and could not be found by field.
      valores_.push_back({campo, &edit, &anterior});
      x += k.largura;
    }
  };
  monta(kValores, std::size(kValores), pnValores, 1010);
  monta(kGestacao, std::size(kGestacao), pnGestacao, 920);
  for (TValor& v : valores_)
    if (v.campo == "IMC") v.edit->SetReadOnly(true);
  // The gestational-age row starts after the pregnancy code.
  for (TValor& v : valores_)
    if (v.edit->Parent() == &pnGestacao) {
      // The pregnancy code and its search button occupy the panel up to 120, so the first cell
      // moves from 4 to 134.
      v.edit->SetLeft(v.edit->Left() + 130);
      v.anterior->SetLeft(v.anterior->Left() + 130);
      // The caption isn't kept in valores_, so it is found by the name given when it was created;
      // both spellings must change together.
      if (TControl* t = dynamic_cast<TControl*>(FindComponent("lbFra_" + v.campo))) t->SetLeft(t->Left() + 130);
    }
  lbMSG_IMC.SetParent(&pnValores);
  lbMSG_IMC.SetBounds(184, 62, 140, 17);

  // Needs both monta calls done, since Edit returns null for a field not yet listed and the result
  // is used unchecked.
  Edit("PESO")->OnExit = [this](TComponent&) { Sai(TSaidaTriagem::Peso); };
  Edit("ESTATURA")->OnExit = [this](TComponent&) { Sai(TSaidaTriagem::Altura); };
  Edit("PRESSAO1")->OnExit = [this](TComponent&) { Sai(TSaidaTriagem::Pressao1); };
  Edit("PRESSAO2")->OnExit = [this](TComponent&) { Sai(TSaidaTriagem::Pressao2); };
  Edit("GLICEMIA_CAPILAR")->OnExit = [this](TComponent&) { Sai(TSaidaTriagem::Glicemia); };
  // Decided at each entry, because the pregnancy code may have been filled or erased since the
  // last one. With a code present the date can't be typed over.
  Edit("DT_ULTIMA_MENSTRUACAO")->OnEnter = [this](TComponent&) {
    Edit("DT_ULTIMA_MENSTRUACAO")->SetReadOnly(!Trim(dbeCD_GESTACAO.Text()).empty());
  };
  dbeCD_MEDICO_TRIAGEM.OnExit = [this](TComponent&) { ProfissionalSaiu(); };
  dbeCD_ESPEC_TRIAGEM.OnExit = [this](TComponent&) { EspecialidadeSaiu(); };
  dbcFLG_GESTANTE.OnChange = [this](TComponent&) { GestanteMudou(); };
  btnBusca_Gestacao.OnClick = [this](TComponent&) { PesquisaGestacao(); };
  btnBusca_Medico.OnClick = [this](TComponent&) {
    TClientDataSet& t = dmVel().cdsTri;
    if (!EmEdicao(t) || dbeCD_MEDICO_TRIAGEM.ReadOnly()) return;
    // Chooses the search screen and also whether the specialty it returns is taken; from
    // frmPesq_Profissional only the professional is used.
    const bool lotacao = dmVel().vValidarLotacao;
    TPedidoTela p{"", lotacao ? "frmPesq_Lotacao" : "frmPesq_Profissional", 0};
    TResultadoTela r = AbreTela(p.Com("UNIDADE", Variant("A")), "Pesquisa de Profissionais");
    if (r.ModalResult == mrOk && !r.Valor("CD_MEDICO").IsNull()) {
      t.FieldByName("CD_MEDICO_TRIAGEM").SetAsString(r.Valor("CD_MEDICO").AsString());
      if (lotacao && !r.Valor("CD_ESPEC").IsNull())
        t.FieldByName("CD_ESPEC_TRIAGEM").SetAsString(r.Valor("CD_ESPEC").AsString());
    }
    // Reached even when the search is cancelled; leaving the specialty box afterwards runs
    // EspecialidadeSaiu.
    dbeCD_ESPEC_TRIAGEM.SetFocus();
  };
  btnBusca_Espec.OnClick = [this](TComponent&) {
    TClientDataSet& t = dmVel().cdsTri;
    if (!t.Active()) return;
    // Unlike the professional search, this one puts an open triage into editing itself instead of
    // giving up.
    if (!EmEdicao(t)) t.Edit();
    PesquisaCampo("Especialidades", "ESPECIALIDADES", "CD_ESPEC", "ESPECIFICACAO", t.FieldByName("CD_ESPEC_TRIAGEM"));
    Edit("PESO")->SetFocus();
  };
  sbGrafico.OnClick = [this](TComponent&) {
    TClientDataSet& t = dmVel().cdsTri;
    Edit("PESO")->SetFocus();
    TPedidoTela p{"", "frmCrescimento", 1};
    p.Com("Matricula", t.FieldByName("NMATRICULA").Value());
    for (const char* c : {"DATANASCIMENTO", "PESO", "ESTATURA", "IMC", "SEXO"}) p.Com(c, t.FieldByName(c).Value());
    TResultadoTela r = AbreTela(p, "Gráfico de Crescimento");
    if (r.ModalResult != mrOk) return;
    if (!EmEdicao(t)) t.Edit();
    // A value the chart didn't return leaves the field as it was, so weight and height are taken
    // independently.
    if (!r.Valor("PESO").IsNull()) t.FieldByName("PESO").SetText(r.Valor("PESO").AsString());
    if (!r.Valor("ESTATURA").IsNull()) t.FieldByName("ESTATURA").SetText(r.Valor("ESTATURA").AsString());
  };
}

TfraConsulta_Clinica_Triagem::~TfraConsulta_Clinica_Triagem() {
  // The exit handlers capture this frame. They are dropped first so that a focus change while the
  // controls are being destroyed can't call into a half-destroyed object.
  for (TValor& v : valores_) v.edit->OnExit = nullptr;
  dbeCD_MEDICO_TRIAGEM.OnExit = nullptr;
  dbeCD_ESPEC_TRIAGEM.OnExit = nullptr;
}

// Exact match on the field name, null when it isn't in either table.
TDBEdit* TfraConsulta_Clinica_Triagem::Edit(const std::string& campo) {
  for (TValor& v : valores_)
    if (v.campo == campo) return v.edit;
  return nullptr;
}

// The host sets the Mostra_ flags before calling this. GestanteMudou comes last because it depends
// on the visibility just given to dbcFLG_GESTANTE.
void TfraConsulta_Clinica_Triagem::Abre_Tela() {
  sbGrafico.SetVisible(Mostra_BGrafico);
  dbcFLG_GESTANTE.SetVisible(Mostra_Gestante);
  lbGestante.SetVisible(Mostra_Gestante);
  // A user who has a professional code of their own can't change the professional, by typing or by
  // search.
  dbeCD_MEDICO_TRIAGEM.SetReadOnly(!Trim(uMM().Us_Usuario_medico).empty());
  btnBusca_Medico.SetEnabled(Trim(uMM().Us_Usuario_medico).empty());
  TClientDataSet& a = dmConsulta().cdsAnterior;
  for (TValor& v : valores_) {
    const std::string ant = TextoCampo(a, v.campo.c_str());
    // A previous PESO of 70 shows "Anterior: 70"; with no previous value the caption is emptied,
    // which also removes one left from an earlier opening.
    v.anterior->SetCaption(ant.empty() ? std::string() : "Anterior: " + ant);
  }
  lbMSG_IMC.SetCaption(TextoCampo(dmVel().cdsPos, "MSG_IMC"));
  GestanteMudou();
}

// A hidden combo wins over the record: the panel stays hidden even if FLG_GESTANTE holds "S".
// Hiding it doesn't clear the pregnancy fields.
void TfraConsulta_Clinica_Triagem::GestanteMudou() {
  if (!dbcFLG_GESTANTE.Visible()) {
    pnGestacao.SetVisible(false);
    return;
  }
  pnGestacao.SetVisible(TextoCampo(dmVel().cdsTri, "FLG_GESTANTE") == "S");
}

// The returned function reads the boxes and dataset when it is run, not when it is made, so it
// sees the values of that moment. It captures this frame and must not be run after it is gone. Its
// gatilho is the TSaidaTriagem that Sai passed as an int.
TLancamentoAutomatico::TRegras TfraConsulta_Clinica_Triagem::Regras() {
  return [this](int gatilho, const std::vector<std::string>& existentes) {
    const TSaidaTriagem saida = static_cast<TSaidaTriagem>(gatilho);
    const TSinaisTriagem m = SinaisTriagem(dmVel().cdsTri);
    // Professional and specialty are judged by the text in their boxes, the measurements by the
    // dataset through SinaisTriagem.
    TSinaisTriagemConsulta s{.Profissional = !Trim(dbeCD_MEDICO_TRIAGEM.Text()).empty(),
                             .Especialidade = !Trim(dbeCD_ESPEC_TRIAGEM.Text()).empty(),
                             .Peso = m.peso,
                             .Altura = m.altura,
                             .Temperatura = m.temperatura,
                             .Pressao1 = m.pressao1,
                             .Pressao2 = m.pressao2,
                             .Glicemia = m.glicemia,
                             .EspecTriagem = m.especialidade,
                             .Fat_Sinais = vFat_Sinais,
                             .Fat_APS = vFat_APS,
                             .Procedimento = procedimento,
                             .Espec_Padrao = vEspec_Padrao};
    // Only the specialty's exit pays for this query; on other exits EscutaExiste keeps its
    // default. The procedure counts as existing when a row comes back with a non-blank NOME.
    // cdsGet_Data is shared, hence the closing before and after.
    if (saida == TSaidaTriagem::Especialidade) {
      TUniClientDataSet& g = dm().cdsGet_Data;
      g.Close();
      g.SetCommandText(TCadproced.Get_SQL(2));
      g.Params.ParamByName("CD_PROCED").SetAsString("0301040079");
      g.Open();
      s.EscutaExiste = !g.IsEmpty() && !Trim(g.FieldByName("NOME").AsString()).empty();
      g.Close();
    }
    std::vector<TLinhaAutomatica> r;
    for (const TLinhaTriagem& l : ProcedimentosDaTriagem(saida, s, existentes))
      r.push_back({l.Procedimento, l.Especialidade});
    return r;
  };
}

// The rows go through the shared appending: a refused one waits quietly for the
// triage's next professional or specialty instead of refusing on every box left.
void TfraConsulta_Clinica_Triagem::Sai(TSaidaTriagem saida) {
  TdmVel& v = dmVel();
  // Leaving a box while merely viewing a triage, or with the procedure list closed, launches
  // nothing.
  if (!EmEdicao(v.cdsTri) || !v.cdsEnf.Active()) return;
  Lancamento.Lanca(v.cdsEnf, static_cast<int>(saida), false, SinaisTriagem(v.cdsTri), Regras());
}

// With no triage open there is nothing to launch and the save may go on; otherwise the answer is
// that of Lancamento.
bool TfraConsulta_Clinica_Triagem::AntesDeGravar() {
  TdmVel& v = dmVel();
  if (!v.cdsTri.Active()) return true;
  return Lancamento.AntesDeGravar(v.cdsEnf, SinaisTriagem(v.cdsTri), Regras());
}

// Fills in the specialty from the professional's registrations in the current unit. One
// registration is taken directly, two or more are offered for choice, and none leaves the box
// blank. An exception also leaves it as it was, without a message.
void TfraConsulta_Clinica_Triagem::ProfissionalSaiu() {
  try {
    TClientDataSet& t = dmVel().cdsTri;
    // A specialty already typed is never replaced here.
    if (!EmEdicao(t) || Trim(dbeCD_MEDICO_TRIAGEM.Text()).empty() || !Trim(dbeCD_ESPEC_TRIAGEM.Text()).empty()) return;
    TdmVel& v = dmVel();
    TUniClientDataSet& g = dm().cdsGet_Data;
    g.Close();
    g.SetCommandText(TUnidade_prof_espec.Get_SQL(3));
    // Clears every parameter first, so one that isn't set below goes as null.
    for (TParam& p : g.Params) p.Clear();
    if (TParam* u = g.Params.FindParam("CD_UNIDADE")) u->SetValue(dm().cdsUA.FieldByName("CD_UNIDADE").Value());
    if (TParam* m = g.Params.FindParam("CD_MEDICO")) m->SetAsString(Trim(dbeCD_MEDICO_TRIAGEM.Text()));
    v.cdsMedEsp.Close();
    // The rows are copied to cdsMedEsp so that the shared query can be closed before the choice is
    // shown.
    g.OpenSetDataTo(v.cdsMedEsp);
    g.Close();
    if (v.cdsMedEsp.RecordCount() == 1) {
      t.FieldByName("CD_ESPEC_TRIAGEM").SetAsString(TextoCampo(v.cdsMedEsp, "CD_ESPEC"));
    } else if (v.cdsMedEsp.RecordCount() > 1 && EscolheEspecialidade(v.cdsMedEsp)) {
      // Reads the current row, so the choice must leave cdsMedEsp positioned on the specialty
      // picked.
      t.FieldByName("CD_ESPEC_TRIAGEM").SetAsString(TextoCampo(v.cdsMedEsp, "CD_ESPEC"));
    }
  } catch (const std::exception&) {
  }
}

void TfraConsulta_Clinica_Triagem::EspecialidadeSaiu() {
  TClientDataSet& t = dmVel().cdsTri;
  // An erased specialty is stored as null rather than as blank text, but only while an existing
  // record is being edited, not during an insert.
  if (Trim(dbeCD_ESPEC_TRIAGEM.Text()).empty() && t.Active() && t.State() == dsEdit)
    t.FieldByName("CD_ESPEC_TRIAGEM").Clear();
  Sai(TSaidaTriagem::Especialidade);
}

void TfraConsulta_Clinica_Triagem::PesquisaGestacao() {
  TClientDataSet& t = dmVel().cdsTri;
  dbeCD_GESTACAO.SetFocus();
  TPedidoTela p{"", "frmPesq_Gestacao", NMatricula};
  TResultadoTela r = AbreTela(p, "Localizando Gestação/Gestante");
  // Editing is checked only after the search, so it can be opened while viewing, but its result is
  // then discarded.
  if (r.ModalResult != mrOk || !EmEdicao(t) || r.Valor("CD_GESTACAO").IsNull()) return;
  t.FieldByName("CD_GESTACAO").SetValue(r.Valor("CD_GESTACAO"));
  // The gestational age is worked out from the last-period date of the chosen pregnancy; without
  // that date the typed age stays.
  if (const Variant dum = r.Valor("DT_ULTIMA_MENSTRUACAO"); !dum.IsNull())
    t.FieldByName("IDADE_GESTACIONAL").SetAsInteger(SemanasGestacao(dum.AsDateTime(), Data));
}

}  // namespace vel
