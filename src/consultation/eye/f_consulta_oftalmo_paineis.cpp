// The SOAP panels of the eye consultation: each folds to its title bar, and the
// subjective, objective, assessment, plan and complementary exams browse the
// patient's earlier consultations, copying the one on show into the panel; the
// panel is locked meanwhile, "Confirmar repetição" keeps the copy, "Voltar dados de
// antes da pesquisa" puts back what it held (unsaved diagnoses too), "Limpar dados"
// clears it.
#include <string>
#include <vector>

#include "consultation/clinical/u_faixa_historico.h"
#include "consultation/clinical/u_repeticao_consulta.h"
#include "consultation/eye/f_consulta_oftalmo_padrao.h"
#include "data/u_rotinas_dataset.h"
#include "frame/u_dm_velantrio.h"
#include "frame/u_leitura_dados.h"
#include "platform/text/format.h"

namespace vel {

namespace {

const char* const kPaineis[] = {"Subjetivo", "Objetivo", "Avaliacao", "Plano", "Complemento"};

TSecaoRepeticao Secao(int n) { return n == 5 ? srComplementos : static_cast<TSecaoRepeticao>(n); }
int PainelDaSecao(int s) { return s == srComplementos ? 5 : (s >= srSubjetivo && s <= srPlano ? s : 0); }

}  // namespace

TClientDataSet& TfrmConsulta_Oftalmo_Padrao::cdsHistorico() { return repeticao_->cdsHistorico; }

void TfrmConsulta_Oftalmo_Padrao::LigaPaineis() {
  TdmVel& v = dmVel();
  repeticao_ = std::make_unique<TRepeticaoConsulta>(
      TDadosRepeticao{.Ficha = &v.cdsPos, .CIDs = &v.cdsCIDFic, .Oftalmo = &v.cdsOftalmo});
  repeticao_->AposCopia = [this] { MostraRegistro(); };
  TPanel* paineis[] = {&pnSubjetivo, &pnObjetivo, &pnAvaliacao, &pnPlano, &pnComplementos};
  TButton* titulos[] = {&btnSubjetivo, &btnObjetivo, &btnAvaliacao, &btnPlano, &btnComplementos};
  for (int n = 1; n <= 5; ++n) {
    TFaixaHistorico& f = faixas_[n - 1];
    // The strip lies over the two buttons while the panel browses.
    f = CriaFaixaHistorico(*this, *paineis[n - 1], kPaineis[n - 1],
                           {.botoes = 430, .esquerda = 430, .largura = 780, .desfazer = {}});
    titulos[n - 1]->OnClick = [this, n](TComponent&) { AlternaPainel(n); };
    f.historico->OnClick = [this, n](TComponent&) { VerHistorico(n); };
    f.limpar->OnClick = [this, n](TComponent&) { LimpaPainel(n); };
    f.anterior->OnClick = [this, n](TComponent&) { repeticao_->Move(Secao(n), -1); };
    f.proximo->OnClick = [this, n](TComponent&) { repeticao_->Move(Secao(n), +1); };
    f.ok->OnClick = [this, n](TComponent&) { ConfirmaPainel(n); };
    f.desfazer->OnClick = [this, n](TComponent&) { VoltaPainel(n); };
    // Read again for the panel browsing, with its own box.
    f.meus->OnClick = [this](TComponent&) {
      const int s = cdsHistorico().Tag, p = PainelDaSecao(s);
      if (!p) return;
      repeticao_->Fecha();
      cdsHistorico().Tag = s;
      CarregaHistoricoPainel(p);
    };
  }
}

void TfrmConsulta_Oftalmo_Padrao::MemorizaPainel(int n) { repeticao_->Guarda(Secao(n)); }
void TfrmConsulta_Oftalmo_Padrao::RestauraPainel(int n) { repeticao_->Restaura(Secao(n)); }
void TfrmConsulta_Oftalmo_Padrao::LimpaPainel(int n) {
  if (ErroCarga) return;
  repeticao_->Limpa(Secao(n));
}

void TfrmConsulta_Oftalmo_Padrao::HabilitaPainel(int n, bool on) {
  std::vector<TControl*> c;
  auto exames = [&](TSecaoRepeticao s) {
    for (const char* campo : ColunasLimpasOftalmo(s))
      for (const char* prefixo : {"dbe", "dbm", "dbc", "dbk"})
        if (auto* k = Find<TControl>(prefixo + std::string(campo))) c.push_back(k);
  };
  switch (n) {
    case 1: c = {&dbcFLG_TIPO_CONSULTA, &dbeCD_SIA_S, &btnBusca_CIAP_S, &dbeDE_CIAP_S, &dbmRECEITA}; break;
    case 2: c = {&dbmCONDUTA_TRIAGEM}; break;
    case 3:
      exames(srAvaliacao);
      c.insert(c.end(), {&sbDiag_Incluir, &sbDiag_Cid, &sbDiag_Excluir, &dbmDESCEXCLI});
      // The diagnosis grid goes read-only, not disabled: a disabled grid whose rows
      // change meanwhile is not drawn again when enabled.
      dbgCIDs.SetReadOnly(!on);
      break;
    case 4:
      c = {&pgcPlano,
           &dbmCONDUTA,
           &mmCondutaAuto,
           &btnCondutaAtribuir,
           &btnCondutaCompletarAbaixo,
           &btnCondutaCompletarAcima};
      break;
    case 5: exames(srComplementos); break;
  }
  for (TControl* k : c) k->SetEnabled(on);
}

void TfrmConsulta_Oftalmo_Padrao::VerHistorico(int n) {
  if (ErroCarga || !TemRegistros(dmVel().cdsPos)) return;
  TButton* titulos[] = {&btnSubjetivo, &btnObjetivo, &btnAvaliacao, &btnPlano, &btnComplementos};
  // Unfolded whatever its state, scrolled into view.
  titulos[n - 1]->Tag = 1;
  AlternaPainel(n);
  faixas_[n - 1].meus->SetChecked(false);
  titulos[n - 1]->SetFocus();
  MemorizaPainel(n);
  CarregaHistoricoPainel(n);
}

void TfrmConsulta_Oftalmo_Padrao::CarregaHistoricoPainel(int n) {
  if (n < 1 || n > 5) return;
  const bool tem = repeticao_->Abre(Secao(n), faixas_[n - 1].meus->Checked());
  // Without earlier consultations (the list may be another panel's, filtered by its
  // "Somente Meus") the panel stays open to typing, its strip hidden.
  // The strip lies where the two buttons are.
  MostraFaixa(faixas_[n - 1], tem, Tem_Historico);
  HabilitaPainel(n, !tem);
  MostraRegistro();
}

// The date and the position of the consultation on show, in every strip.
void TfrmConsulta_Oftalmo_Padrao::MostraRegistro() { MostraPosicaoFaixas(faixas_, cdsHistorico(), repeticao_->Contador()); }

void TfrmConsulta_Oftalmo_Padrao::ConfirmaPainel(int n) {
  MostraFaixa(faixas_[n - 1], false, Tem_Historico);
  HabilitaPainel(n, true);
  TControl* primeiro = nullptr;
  switch (n) {
    case 1: primeiro = &dbcFLG_TIPO_CONSULTA; break;
    case 2: primeiro = &dbmCONDUTA_TRIAGEM; break;
    case 3: primeiro = &dbmDESCEXCLI; break;
    case 4: primeiro = &dbmCONDUTA; break;
    case 5: primeiro = Find<TControl>("dbeBIO_OD_IOL"); break;
  }
  if (primeiro) primeiro->SetFocus();
}

void TfrmConsulta_Oftalmo_Padrao::VoltaPainel(int n) {
  RestauraPainel(n);
  ConfirmaPainel(n);
}

}  // namespace vel
