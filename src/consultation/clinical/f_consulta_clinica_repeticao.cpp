// Repeating earlier consultations on the clinical consultation screen: "Ver
// histórico" of a SOAP section steps through the patient's earlier concluded sheets,
// copying the section from the one on show; confirm keeps it, undo puts back what
// the section held; "Limpar dados" clears the section.
#include "consultation/clinical/f_consulta_clinica_teste.h"
#include "consultation/clinical/u_repeticao_consulta.h"
#include "data/u_rotinas_dataset.h"
#include "frame/u_dm_velantrio.h"
#include "frame/u_leitura_dados.h"

namespace vel {

namespace {

// The edits of the triage frame that the triage values fill.
const char* const kEditsTriagem[] = {"dbePESO_Triagem",
                                     "dbeESTATURA_Triagem",
                                     "dbeIMC_Triagem",
                                     "dbeCINTURA_Triagem",
                                     "dbeQUADRIL",
                                     "dbeTEMPERATURA_Triagem",
                                     "dbePRESSAO1_Triagem",
                                     "dbePRESSAO2_Triagem",
                                     "dbeBPM_Triagem",
                                     "dbeRPM_Triagem",
                                     "dbcFLG_GESTANTE",
                                     "dbePER_ENCEFALICO_Triagem",
                                     "dbeGLICEMIA_CAPILAR_Triagem",
                                     "dbcGLICEMIA_TIPO_Triagem",
                                     "dbeSATURACAO_Triagem",
                                     "dbeHEMOGLOBINA_GLIC",
                                     "dbePER_TORAXICO_Triagem",
                                     "dbePROTEINURIA",
                                     "dbeALERGIA_Triagem",
                                     "dbeCD_GESTACAO",
                                     "dbeIDADE_GESTACIONAL_Triagem",
                                     "dbeALT_UTERINA_Triagem",
                                     "dbeBPM_FETO_Triagem",
                                     "dbeAPRESENTACAO_Triagem",
                                     "dbeEDEMA_Triagem",
                                     "dbeMAMAS_Triagem",
                                     "dbeDOR_10",
                                     "dbcSANG_VAGINAL",
                                     "dbcCONT_UTERINA",
                                     "dbcPERD_LIQUIDO",
                                     "dbeDOR_10G",
                                     "dbeMF_FETO_Triagem"};

// Index i here is section i + 1: "Subjetivo" at 0 is section 1. The names also build the component
// names, such as "sbPlano_Ok", so changing one renames the controls of that strip.
const char* const kNomesSecao[] = {"Subjetivo", "Objetivo", "Avaliacao", "Plano"};

TSecaoRepeticao Secao(int s) { return static_cast<TSecaoRepeticao>(s); }

}  // namespace

void TfrmConsulta_Clinica_Teste::LigaRepeticao() {
  TdmVel& v = dmVel();
  // The helper works straight on the sheet and on the two diagnosis lists, so what it copies while
  // browsing is an unsaved change of the consultation itself. Its AposCopia hook runs
  // MostraHistorico, which keeps the strips' date and counter in step.
  repeticao_ = std::make_unique<TRepeticaoConsulta>(TDadosRepeticao{&v.cdsPos, &v.cdsCIDFic, &v.cdsCIAPFic});
  repeticao_->AposCopia = [this] { MostraHistorico(); };
  TPanel* paineis[] = {&pnSubjetivo, &pnObjetivo, &pnAvaliacao, &pnPlano};
  TButton* ver[] = {&btnHist_Subjetivo, &btnHist_Objetivo, &btnHist_Avaliacao, &btnHist_Plano};
  TButton* limpar[] = {&btnLimpar_Subjetivo, &btnLimpar_Objetivo, &btnLimpar_Avaliacao, &btnLimpar_Plano};
  for (int i = 0; i < 4; ++i) {
    const int s = i + 1;
    const std::string nome = kNomesSecao[i];
    TFaixaHistorico& f = faixas_[i];
    f.faixa = &Create<TPanel>("pnHistorico_" + nome);
    f.faixa->SetParent(paineis[i]);
    // After the section's title and its "Abrir minimizado" box.
    f.faixa->SetBounds(i < 2 ? 364 : 212, 0, 416, 30);
    f.faixa->SetVisible(false);
    int x = 2;
    // Places the controls from left to right with 4 pixels between them: the first button at 2,
    // the second at 2 + 28 + 4 = 34, the date at 66. The order of the calls is the order on the
    // strip; labels are 17 high, the rest 24.
    auto poe = [&](TControl& c, int largura) {
      c.SetParent(f.faixa);
      c.SetBounds(x, 4, largura, c.ClientType() == std::string("label") ? 17 : 24);
      x += largura + 4;
    };
    TButton& anterior = Create<TButton>("sb" + nome + "_Anterior", "<");
    anterior.SetHint("Consulta anterior");
    poe(anterior, 28);
    TButton& proximo = Create<TButton>("sb" + nome + "_Proximo", ">");
    proximo.SetHint("Próxima consulta");
    poe(proximo, 28);
    f.data = &Create<TLabel>("lb" + nome + "_Data");
    poe(*f.data, 72);
    f.contador = &Create<TLabel>("lb" + nome + "_Contador");
    poe(*f.contador, 40);
    f.meus = &Create<TCheckBox>("ch" + nome + "_Meus", "Somente Meus");
    poe(*f.meus, 120);
    TButton& ok = Create<TButton>("sb" + nome + "_Ok", "OK");
    ok.SetHint("Confirmar repetição");
    poe(ok, 40);
    TButton& desfazer = Create<TButton>("sb" + nome + "_Desfazer", "Desfazer");
    desfazer.SetHint("Voltar dados de antes da pesquisa");
    poe(desfazer, 64);

    // s is captured by value; a reference to the loop's variable would be dangling by the time a
    // button is clicked.
    ver[i]->OnClick = [this, s](TComponent&) { VerHistorico(s); };
    limpar[i]->OnClick = [this, s](TComponent&) { LimpaHistorico(s); };
    anterior.OnClick = [this, s](TComponent&) { repeticao_->Move(Secao(s), -1); };
    proximo.OnClick = [this, s](TComponent&) { repeticao_->Move(Secao(s), +1); };
    ok.OnClick = [this, s](TComponent&) { ConfirmaHistorico(s); };
    desfazer.OnClick = [this, s](TComponent&) { DesfazHistorico(s); };
    // Changing the filter closes the list and opens it again for the section held in
    // cdsHistorico.Tag. AbreHistorico returns at once for a number outside the sections, so a tag
    // that names none is ignored.
    f.meus->OnChange = [this](TComponent&) {
      repeticao_->Fecha();
      AbreHistorico(repeticao_->cdsHistorico.Tag);
    };
  }
}

void TfrmConsulta_Clinica_Teste::VerHistorico(int s) {
  if (!Editando()) return;
  ExpandeSecao(s);
  faixas_[s - 1].meus->SetChecked(false);
  // Focus moves to the off-screen edFoco because AbreHistorico may disable the section's controls,
  // the focused one among them.
  edFoco.SetFocus();
  repeticao_->CIDVisivel = tsCID.TabVisible();
  repeticao_->CIAPVisivel = tsCIAP.TabVisible();
  // The section's values are kept before AbreHistorico, which may copy an earlier sheet over them;
  // in the other order Restaura would bring back the copied values. The subjective section does
  // the same for the triage values, so two sections are browsed together.
  repeticao_->Guarda(Secao(s));
  AbreHistorico(s);
  if (s == srSubjetivo) {
    repeticao_->Guarda(srTriagem);
    AbreHistorico(srTriagem);
  }
}

void TfrmConsulta_Clinica_Teste::AbreHistorico(int s) {
  if (s < srSubjetivo || s > srTriagem) return;
  for (TFaixaHistorico& f : faixas_) f.faixa->SetVisible(false);
  // The range test comes first: strips are made for sections 1 to 4, and the triage, the last
  // section, has neither strip nor filter.
  const bool meus = s <= srPlano && faixas_[s - 1].meus->Checked();
  const bool tem = repeticao_->Abre(Secao(s), meus);
  if (tem) {
    // Each strip but the browsing section's stays as it was.
    if (s <= srPlano) faixas_[s - 1].faixa->SetVisible(true);
    HabilitaSecao(s, false);
  } else {
    HabilitaSecao(s, true);
  }
  // The loop above hid the subjective strip that VerHistorico had just opened; since the triage is
  // browsed with it and has no strip, the subjective one is shown again.
  if (s == srTriagem && tem) faixas_[srSubjetivo - 1].faixa->SetVisible(true);
  MostraHistorico();
}

// The date and counter of the earlier sheet on show, in every strip.
void TfrmConsulta_Clinica_Teste::MostraHistorico() {
  TClientDataSet& h = repeticao_->cdsHistorico;
  const std::string data = TemRegistros(h) ? h.FieldByName("DATA").DisplayText() : std::string();
  for (TFaixaHistorico& f : faixas_) {
    f.data->SetCaption(data);
    f.contador->SetCaption(repeticao_->Contador());
  }
  // cbTipoConsulta is not bound to the field, so a copied FLG_TIPO_CONSULTA has to be put into it
  // by hand: "U" is item 1, anything else item 0.
  if (h.Tag == srSubjetivo) cbTipoConsulta.SetItemIndex(TextoCampo(dmVel().cdsPos, "FLG_TIPO_CONSULTA") == "U" ? 1 : 0);
}

void TfrmConsulta_Clinica_Teste::HabilitaSecao(int s, bool on) {
  std::vector<TControl*> c;
  switch (s) {
    case srSubjetivo:
      c = {&cbTipoConsulta, &dbeCD_SIA_S, &btnBusca_CIAP_S, &dbeDE_CIAP_S, &dbmRECEITA, &dbcFLG_GESTANTE};
      for (const TValorMostrado& t : triagem_) c.push_back(t.valor);
      break;
    case srObjetivo: c = {&dbmCONDUTA_TRIAGEM}; break;
    case srAvaliacao: {
      c = {&dbmAVALIACAO};
      // The diagnosis and exam grids are made read-only (a disabled grid whose rows
      // change meanwhile is not redrawn by the browser when enabled again).
      TDBGrid* grades[] = {&dbgCIDs, &dbgCIAPs, &dbgExamesAva};
      for (int i = 0; i < 3; ++i) {
        // The read-only state is noted on the first lock only. A second lock without a release
        // between, as when the filter reopens the list, would note the locked state and leave the
        // grids read-only for good.
        if (!on && !gradesTravadas_) leituraGrades_[i] = grades[i]->ReadOnly();
        grades[i]->SetReadOnly(on ? leituraGrades_[i] : true);
      }
      gradesTravadas_ = !on;
      break;
    }
    case srPlano:
      c = {&pgcPlano,
           &dbmCONDUTA,
           &mmCondutaAuto,
           &btnCondutaAtribuir,
           &btnCondutaCompletarAbaixo,
           &btnCondutaCompletarAcima,
           &chLiberado,
           &dbxFLG_OBSERVACAO_PLANO,
           &dbcALERTA_RISCO};
      break;
    case srTriagem:
      // The triage edits exist while the triage tab's frame does, so without the frame the list
      // stays empty; a name the frame does not have is skipped.
      if (FRConsultaClinicaTriagem)
        for (const char* n : kEditsTriagem)
          if (auto* e = FRConsultaClinicaTriagem->Find<TControl>(n)) c.push_back(e);
      break;
  }
  for (TControl* k : c)
    if (k) k->SetEnabled(on);
}

void TfrmConsulta_Clinica_Teste::ConfirmaHistorico(int s) {
  faixas_[s - 1].faixa->SetVisible(false);
  HabilitaSecao(s, true);
  if (s == srSubjetivo) HabilitaSecao(srTriagem, true);
  TControl* primeiro[] = {&cbTipoConsulta, &dbmCONDUTA_TRIAGEM, &dbmAVALIACAO, &dbmCONDUTA};
  // s must be 1 to 4 here, as it indexes the strips and the four first controls; the section is
  // enabled before it gets the focus.
  primeiro[s - 1]->SetFocus();
}

// Undo: the subjective puts back its own values, the objective also the triage
// values (only when the subjective's browsing kept them).
void TfrmConsulta_Clinica_Teste::DesfazHistorico(int s) {
  repeticao_->Restaura(Secao(s));
  if (s == srObjetivo) repeticao_->Restaura(srTriagem);
  if (s == srSubjetivo) cbTipoConsulta.SetItemIndex(TextoCampo(dmVel().cdsPos, "FLG_TIPO_CONSULTA") == "U" ? 1 : 0);
  // Undo ends as confirm does: the strip closes and the section is released, now with the values
  // put back.
  ConfirmaHistorico(s);
}

void TfrmConsulta_Clinica_Teste::LimpaHistorico(int s) {
  if (!Editando()) return;
  repeticao_->Limpa(Secao(s));
  if (s == srObjetivo) repeticao_->Limpa(srTriagem);
}

}  // namespace vel
