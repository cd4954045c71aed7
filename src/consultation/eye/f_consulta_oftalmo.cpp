#include "consultation/eye/f_consulta_oftalmo.h"

#include <string>
#include <vector>

#include "consultation/clinical/u_repeticao_consulta.h"
#include "consultation/u_dm_consulta.h"
#include "data/u_funcoes_data.h"
#include "data/u_rotinas_dataset.h"
#include "frame/u_dm_velantrio.h"
#include "frame/u_leitura_dados.h"
#include "platform/text/format.h"
#include "platform/ui/layout.h"
#include "platform/ui/session.h"

namespace vel {

TfrmConsulta_Oftalmo& frmConsulta_Oftalmo() { return SessionInstance<TfrmConsulta_Oftalmo>(); }

namespace {

// The expanded heights of the consultation, complements, plan and conclusion panels.
constexpr int kAlturasAntiga[] = {600, 720, 425, 450};
constexpr int kAltOculosDeNovo = 120, kAltOculosFechado = 30;

// The return visit: an earlier sheet of the patient in the specialty from 30 days
// before on (or later); the unit is not compared.
constexpr const char* kSqlRetorno =
    "SELECT FIRST 1 F.NFICHA, F.DATA, F.CD_MEDICO, F.CD_ESPEC, F.CD_TIPO_ATEND FROM FICHAATENDIMENTO F "
    "WHERE (F.NMATRICULA = :NMATRICULA) AND (F.CD_ESPEC = :CD_ESPEC) AND (F.DATA >= DATEADD(-30 DAY TO CAST(:DATA AS DATE))) "
    "AND NOT (F.CD_UNIDADE = :CD_UNIDADE AND F.NFICHA = :NFICHA) ORDER BY F.DATA DESC";

// The groups each section locks while it browses (the mapping, the history text,
// the conduct and the diagnoses stay open in section 1).
constexpr const char* kGruposSecao1[] = {"gbExames"};
constexpr const char* kGruposSecao2[] = {"gbBiometria", "gbPaquimetria", "gbMicroscopia", "gbCurva", "gbCampimetria"};

}  // namespace

TfrmConsulta_Oftalmo::TfrmConsulta_Oftalmo(TComponent* owner)
    : TfrmConsulta_Oftalmo_Padrao(owner, "frmConsulta_Oftalmo", true) {
  for (int i = 0; i < 4; ++i) Alturas_[i] = kAlturasAntiga[i];
  TdmVel& v = dmVel();
  repeticao_ = std::make_unique<TRepeticaoConsulta>(
      TDadosRepeticao{.Ficha = &v.cdsPos, .CIDs = &v.cdsCIDFic, .Oftalmo = &v.cdsOftalmo, .OftalmoAntigo = true});
  repeticao_->AposCopia = [this] {
    MostraPosicao();
    dbgProcedimentos.Refresh();
  };
  MontaPaginas();
  MontaSecoes();
  MontaProntuario();
}

TfrmConsulta_Oftalmo::~TfrmConsulta_Oftalmo() = default;

TClientDataSet& TfrmConsulta_Oftalmo::cdsHistorico() { return repeticao_->cdsHistorico; }

int64_t TfrmConsulta_Oftalmo::Paciente() const {
  TClientDataSet& pos = dmVel().cdsPos;
  return TemRegistros(pos) ? pos.FieldByName("NMATRICULA").AsLargeInt() : 0;
}

// What differs on the consultation page: the top bar, the panels and their order.
void TfrmConsulta_Oftalmo::MontaPaginas() {
  TdmConsulta& c = dmConsulta();
  for (TControl* k : std::initializer_list<TControl*>{&pnAlertas, &pnSubjetivo, &pnObjetivo, &btnESUS, &chImprimir,
                                                      &pnProcedimentos_Convenio})
    k->SetVisible(false);
  btnImprimir.SetCaption("3 - Imprimir");
  btnHistorico.SetScreenMask("Aguarde... Gerando arquivo!");
  chLiberado.SetParent(&pnTopo);
  // "Faltou" above "Liberado", before "Sair".
  chFaltou.SetBounds(940, 6, 90, 20);
  chLiberado.SetBounds(940, 28, 90, 20);
  cbDireto_FA.SetLeft(448);

  // The current glasses on top, folding to their title.
  btnOculos.SetCaption("ÓCULOS &ATUAL");
  btnOculos.SetParent(&pnOculos);
  btnOculos.SetBounds(4, 0, 200, 26);
  btnOculos.SetFontBold(true);
  pnOculos.SetCaption({});
  pnOculos.SetParent(&sbConsulta);
  pnOculos.SetAlign(alTop);
  // The glasses below the title button.
  for (TComponent* k : Components())
    if (auto* w = dynamic_cast<TControl*>(k); w && w != &btnOculos && w->Parent() == &pnOculos) w->SetTop(w->Top() + 14);
  for (TControl* p : std::initializer_list<TControl*>{&pnAvaliacao, &pnComplementos, &pnPlano, &pnConclusao}) {
    p->SetParent(nullptr);
    p->SetParent(&sbConsulta);
  }
  btnOculos.OnClick = [this](TComponent&) { AlternaOculos(); };

  btnAvaliacao.SetCaption("&CONSULTA");
  btnComplementos.SetCaption("COMPLEMENTOS/&EXAMES");
  btnPlano.SetCaption("&PLANO");
  btnConclusao.SetCaption("CONCLUSÃO/&FATURAMENTO");
  btnAvaliacao.OnClick = [this](TComponent&) {
    AlternaSecao(pnAvaliacao, btnAvaliacao, Alturas_[0]);
    if (btnAvaliacao.Tag != 0 && Secoes[0].painel->Visible()) OcultaSecao(1);
  };
  btnComplementos.OnClick = [this](TComponent&) {
    AlternaSecao(pnComplementos, btnComplementos, Alturas_[1]);
    if (btnComplementos.Tag != 0 && Secoes[1].painel->Visible()) OcultaSecao(2);
  };
  btnPlano.OnClick = [this](TComponent&) { AlternaSecao(pnPlano, btnPlano, Alturas_[2]); };
  chFixarPlano.SetParent(&pnPlano);
  chFixarPlano.SetBounds(212, 6, 150, 20);
  btnOculos_Layout.SetVisible(false);
  // The plan keeps its text, summary and tabs; the glasses have left it.
  pgcPlano.SetAlign(alNone);
  pgcPlano.SetBounds(8, 180, 1024, 236);

  // The consultation panel: the exams, the history text beside the conduct, the
  // retinal mapping and the diagnoses. The prescribed lenses are not typed here.
  gbExames.SetHeight(304);
  dbmBIO_OBS.SetHeight(64);
  dbmFUNDO_OBS.SetHeight(64);
  lbAvaliacao.SetCaption(" Histórico ");
  lbAvaliacao.SetTop(340);
  dbmDESCEXCLI.SetBounds(8, 356, 508, 60);
  gbConduta.SetParent(&pnAvaliacao);
  gbConduta.SetBounds(524, 336, 508, 84);
  dbmCONDUTA_EXTENSAO.SetParent(&gbConduta);
  dbmCONDUTA_EXTENSAO.SetBounds(6, 16, 494, 44);
  dbmCONDUTA_EXTENSAO.SetDataSource(&c.dsPos);
  dbmCONDUTA_EXTENSAO.SetDataField("CONDUTA_EXTENSAO");
  for (auto [campo, x] : {std::pair{"MAPEA_OD_OBS", 8}, std::pair{"MAPEA_OE_OBS", 524}}) {
    if (auto* l = Find<TControl>(std::string("lb") + campo)) {
      l->SetParent(&pnAvaliacao);
      l->SetBounds(x, 420, 300, 17);
    }
    if (auto* m = Find<TControl>(std::string("dbm") + campo)) {
      m->SetParent(&pnAvaliacao);
      m->SetBounds(x, 436, 508, 40);
    }
  }
  pnCID.SetTop(480);
  dbgCIDs.SetBounds(8, 516, 1024, 78);
  lblRETORNO.SetParent(&pnAvaliacao);
  lblRETORNO.SetBounds(212, 6, 200, 17);
  lblRETORNO.SetFontBold(true);
  lblRETORNO.SetFontColor(clRed);
  // The refraction's observation is not edited by hand here.
  for (const char* nome : {"dbeREC_OBS", "lbREC_OBS"})
    if (auto* e = Find<TControl>(nome)) e->SetVisible(false);
  // The complements move up where the mapping was.
  for (TComponent* k : Components())
    if (auto* w = dynamic_cast<TControl*>(k); w && w->Parent() == &pnComplementos && w->Top() >= 180)
      w->SetTop(w->Top() - 140);
}

void TfrmConsulta_Oftalmo::AlternaOculos() {
  const bool abrir = pnOculos.Tag != 0;
  pnOculos.Tag = abrir ? 0 : 1;
  pnOculos.SetHeight(abrir ? kAltOculosDeNovo : kAltOculosFechado);
  if (!abrir && Secoes[0].painel->Visible()) OcultaSecao(1);
}

// --- The load.

bool TfrmConsulta_Oftalmo::CarregaRetorno() {
  TClientDataSet& pos = dmVel().cdsPos;
  chLiberado.SetChecked(true);
  lblRETORNO.SetCaption({});
  TClientDataSet& r = dm().cdsRetorno;
  CopiaConsulta(r, kSqlRetorno,
                {{"NMATRICULA", pos.FieldByName("NMATRICULA").Value()},
                 {"CD_ESPEC", pos.FieldByName("CD_ESPEC").Value()},
                 {"DATA", pos.FieldByName("DATA").Value()},
                 {"CD_UNIDADE", pos.FieldByName("CD_UNIDADE").Value()},
                 {"NFICHA", pos.FieldByName("NFICHA").Value()}});
  const bool retorno = TemRegistros(r);
  if (retorno) lblRETORNO.SetCaption("RETORNO - " + FormatDateTime("dd/mm/yyyy", r.FieldByName("DATA").AsDateTime()));
  r.Close();
  return retorno;
}

void TfrmConsulta_Oftalmo::IniciaSecoes() {
  repeticao_->Reinicia();
  for (TFaixaHistorico& f : Secoes) {
    MostraFaixa(f, false, Tem_Historico);
    f.meus->SetChecked(false);
  }
  HabilitaSecao(1, true);
  HabilitaSecao(2, true);
  MostraPosicao();
  // A new opening reads the record page's lists again.
  for (int i = 0; i < 5; ++i) lido_[i] = false, leituras_[i] = 0;
  cdsDoc.Close();
  lblAnexo.SetCaption("0/0");
  pgcConsulta.SetActivePage(&tsConsulta);
  btnHistorico.SetEnabled(true);
  btnConsulta.SetEnabled(false);
}

// --- The history sections.

void TfrmConsulta_Oftalmo::MontaSecoes() {
  TPanel* paineis[] = {&pnAvaliacao, &pnComplementos};
  const char* nomes[] = {"Hist_Consulta", "Hist_Complemento"};
  for (int n = 1; n <= 2; ++n) {
    TFaixaHistorico& f = Secoes[n - 1];
    f = CriaFaixaHistorico(*this, *paineis[n - 1], nomes[n - 1],
                           {.botoes = 430, .esquerda = 430, .largura = 560, .desfazer = {}});
    f.historico->SetCaption("Visualizar");
    f.limpar->SetCaption("Limpar");
    // No undo here: the hide button leaves the copied values.
    f.ok->SetCaption("Ocultar");
    f.ok->SetHint("Ocultar");
    f.desfazer->SetVisible(false);
    f.historico->OnClick = [this, n](TComponent&) { VerSecao(n); };
    f.limpar->OnClick = [this, n](TComponent&) { LimpaSecao(n); };
    f.anterior->OnClick = [this, n](TComponent&) { repeticao_->Move(n == 1 ? srAvaliacao : srComplementos, -1); };
    f.proximo->OnClick = [this, n](TComponent&) { repeticao_->Move(n == 1 ? srAvaliacao : srComplementos, +1); };
    f.ok->OnClick = [this, n](TComponent&) { OcultaSecao(n); };
    // Each section's box reads the list again for that section.
    f.meus->OnClick = [this, n](TComponent&) {
      repeticao_->Fecha();
      CarregaHistoricoSecao(n);
    };
  }
}

void TfrmConsulta_Oftalmo::VerSecao(int n) {
  if (ErroCarga || !TemRegistros(dmVel().cdsPos)) return;
  TButton& titulo = n == 1 ? btnAvaliacao : btnComplementos;
  titulo.Tag = 1;  // unfolded whatever its state
  AlternaSecao(n == 1 ? pnAvaliacao : pnComplementos, titulo, Alturas_[n - 1]);
  CarregaHistoricoSecao(n);
}

void TfrmConsulta_Oftalmo::CarregaHistoricoSecao(int n) {
  if (n < 1 || n > 2) return;
  TFaixaHistorico& f = Secoes[n - 1];
  const bool tem = repeticao_->Abre(n == 1 ? srAvaliacao : srComplementos, f.meus->Checked());
  MostraFaixa(f, tem, Tem_Historico);
  // Nothing to browse: the section stays open to typing.
  HabilitaSecao(n, !tem);
  MostraPosicao();
}

void TfrmConsulta_Oftalmo::OcultaSecao(int n) {
  MostraFaixa(Secoes[n - 1], false, Tem_Historico);
  HabilitaSecao(n, true);
  if (auto* k = Find<TControl>(n == 1 ? "dbeCERAT_OD_EIXO1" : "dbeBIO_OD_IOL")) k->SetFocus();
}

void TfrmConsulta_Oftalmo::HabilitaSecao(int n, bool on) {
  auto grupos = n == 1 ? std::span<const char* const>(kGruposSecao1) : std::span<const char* const>(kGruposSecao2);
  for (const char* g : grupos)
    if (auto* k = Find<TControl>(g)) k->SetEnabled(on);
}

void TfrmConsulta_Oftalmo::LimpaSecao(int n) {
  if (ErroCarga) return;
  repeticao_->Limpa(n == 1 ? srAvaliacao : srComplementos);
  dbgProcedimentos.Refresh();
}

void TfrmConsulta_Oftalmo::MostraPosicao() { MostraPosicaoFaixas(Secoes, cdsHistorico(), repeticao_->Contador()); }

}  // namespace vel
