#include "patients/history/u_historico_acolhimento.h"

#include <span>

#include "data/u_mensagens.h"
#include "data/utf8.h"
#include "frame/u_dm.h"
#include "frame/u_leitura_dados.h"
#include "frame/u_registro_telas.h"
#include "frame/u_resultados_exame.h"
#include "model/u_classe_cidficha.h"
#include "model/u_classe_documento_anexo.h"
#include "model/u_classe_enca_proced.h"
#include "model/u_classe_ex_requisicao.h"
#include "model/u_classe_fichaatendimento.h"
#include "model/u_classe_itens.h"
#include "model/u_classe_rx_req_item.h"
#include "patients/attachments/u_arquivo_anexo.h"
#include "patients/history/u_historico_impresso.h"
#include "platform/core/errors.h"
#include "platform/db/clientdataset.h"
#include "platform/ui/button.h"
#include "platform/ui/dbcontrols.h"
#include "platform/ui/dbgrid.h"
#include "platform/ui/form.h"
#include "platform/ui/label.h"
#include "platform/ui/layout.h"
#include "platform/ui/misc_controls.h"
#include "platform/ui/pagecontrol.h"
#include "platform/ui/panel.h"
#include "platform/ui/session.h"

namespace vel {

namespace {

// The summary tabs, in order, with their grids' columns.
enum Aba {
  Procedimentos,
  Diagnosticos,
  Antropometria,
  Medicamentos,
  Encaminhamentos,
  SADT,
  Laboratorio,
  Radiologia,
  Anexos
};

constexpr TColumnRow kOut[] = {{.Field = "DATA", .Title = "Data", .Width = 86},
                               {.Field = "CD_PROCED", .Title = "Procedimento", .Width = 100},
                               {.Field = "PROCEDIMENTO", .Title = "Descrição", .Width = 360},
                               {.Field = "MEDICO", .Title = "Profissional", .Width = 220},
                               {.Field = "NOMEFANTASIA", .Title = "Unidade", .Width = 200}};
constexpr TColumnRow kCID[] = {{.Field = "DATA", .Title = "Data", .Width = 86},
                               {.Field = "CD_CID", .Title = "CID", .Width = 60},
                               {.Field = "CID", .Title = "Doença", .Width = 320},
                               {.Field = "MEDICO", .Title = "Profissional", .Width = 200},
                               {.Field = "ESPECIALIDADE", .Title = "Especialidade", .Width = 160},
                               {.Field = "UNIDADE", .Title = "Unidade", .Width = 180}};
constexpr TColumnRow kSV[] = {{.Field = "DATA", .Title = "Data", .Width = 86},
                              {.Field = "PRESSAO1", .Title = "PS", .Width = 44},
                              {.Field = "PRESSAO2", .Title = "PD", .Width = 44},
                              {.Field = "GLICEMIA_CAPILAR", .Title = "Glicemia", .Width = 64},
                              {.Field = "GLICEMIA_TIPO", .Title = "TG", .Width = 36},
                              {.Field = "PESO", .Title = "Peso", .Width = 56},
                              {.Field = "ESTATURA", .Title = "Altura", .Width = 56},
                              {.Field = "IMC", .Title = "IMC", .Width = 56},
                              {.Field = "BPM", .Title = "BPM", .Width = 44},
                              {.Field = "RPM", .Title = "RPM", .Width = 44},
                              {.Field = "MEDICO", .Title = "Profissional", .Width = 180},
                              {.Field = "ESPECIFICACAO", .Title = "Especialidade", .Width = 150},
                              {.Field = "NOMEFANTASIA", .Title = "Unidade", .Width = 160}};
constexpr TColumnRow kMed[] = {{.Field = "DATAS", .Title = "Data", .Width = 86},
                               {.Field = "DISC1", .Title = "Medicamento", .Width = 320},
                               {.Field = "UNID1", .Title = "Unid.", .Width = 50},
                               {.Field = "QUAN2", .Title = "Quant.", .Width = 60},
                               {.Field = "NOMEFANTASIA", .Title = "Local da Retirada", .Width = 200},
                               {.Field = "LOTE", .Title = "Lote", .Width = 90},
                               {.Field = "VALIDADE", .Title = "Validade", .Width = 86}};
constexpr TColumnRow kEnca[] = {{.Field = "DT_GUIA_ENCA", .Title = "Emissão", .Width = 86},
                                {.Field = "TIPO_ENCAMINHAMENTO", .Title = "Tipo", .Width = 140},
                                {.Field = "LUGAR", .Title = "Local", .Width = 160},
                                {.Field = "DE_CBO", .Title = "Especialidade", .Width = 150},
                                {.Field = "MEDICO_SOLICITANTE", .Title = "Profissional Solicitante", .Width = 180},
                                {.Field = "DATA_AGENDADA", .Title = "Agendamento", .Width = 90},
                                {.Field = "HORA_AGENDADA", .Title = "Horário", .Width = 60},
                                {.Field = "MEDICO_AGENDADO", .Title = "Médico Agendado", .Width = 160},
                                {.Field = "STATUS_GUIA", .Title = "Status", .Width = 100}};
constexpr TColumnRow kSADT[] = {{.Field = "DT_GUIA_ENCA", .Title = "Emissão", .Width = 86},
                                {.Field = "TIPO_ENCAMINHAMENTO", .Title = "Tipo", .Width = 140},
                                {.Field = "PROCEDIMENTO", .Title = "Procedimento", .Width = 220},
                                {.Field = "LUGAR", .Title = "Local", .Width = 160},
                                {.Field = "MEDICO_SOLICITANTE", .Title = "Profissional Solicitante", .Width = 180},
                                {.Field = "DATA_AGENDADA", .Title = "Agendamento", .Width = 90},
                                {.Field = "HORA_AGENDADA", .Title = "Horário", .Width = 60},
                                {.Field = "MEDICO_AGENDADO", .Title = "Médico Agendado", .Width = 160},
                                {.Field = "STATUS_GUIA", .Title = "Status", .Width = 100}};
constexpr TColumnRow kReqExa[] = {{.Field = "DT_REQUER", .Title = "Data", .Width = 86},
                                  {.Field = "EXAME", .Title = "Exame", .Width = 360}};
constexpr TColumnRow kRX[] = {{.Field = "DT_REQ", .Title = "Data", .Width = 86},
                              {.Field = "DE_RX_EXAME", .Title = "Exame", .Width = 360}};
constexpr TColumnRow kDoc[] = {{.Field = "DE_TIPO_ANEXO", .Title = "Tipo", .Width = 200},
                               {.Field = "OBSERVACAO", .Title = "Observação", .Width = 300}};

}  // namespace

THistoricoAcolhimento::THistoricoAcolhimento(TForm& tela, TWinControl& pai) : tela_(tela) {
  auto& titulo = tela.Create<TLabel>("lbTituloHistorico", ".: PRONTUÁRIO DO PACIENTE - HISTÓRICO");
  titulo.SetParent(&pai);
  titulo.SetAlign(alTop);
  titulo.SetHeight(24);
  titulo.SetFontBold(true);
  pgcHistorico = &tela.Create<TPageControl>("pgcHistorico");
  pgcHistorico->SetParent(&pai);
  pgcHistorico->SetAlign(alClient);
  auto aba = [&](TPageControl& pc, const char* nome, const char* titulo) {
    TTabSheet& t = tela.Create<TTabSheet>(nome, titulo);
    t.SetPageControl(&pc);
    return &t;
  };
  tsInformacoes = aba(*pgcHistorico, "tsInformacoes", "  Informações Pessoais  ");
  tsAtendimentos = aba(*pgcHistorico, "tsAtendimentos", "  Atendimentos  ");
  tsSinteticos = aba(*pgcHistorico, "tsSinteticos", "  Dados Sintéticos  ");
  auto pdf = [&](TTabSheet& t, const char* frame, const char* rotulo, TURLFrame*& f, TLabel*& l) {
    l = &tela.Create<TLabel>(rotulo);
    l->SetParent(&t);
    l->SetAlign(alTop);
    l->SetVisible(false);
    f = &tela.Create<TURLFrame>(frame);
    f->SetParent(&t);
    f->SetAlign(alClient);
  };
  pdf(*tsInformacoes, "fmeInformacoes", "lbInformacoes", fmeInformacoes_, lbInformacoes_);
  pdf(*tsAtendimentos, "fmeAtendimentos", "lbAtendimentos", fmeAtendimentos_, lbAtendimentos_);

  pgcSinteticos = &tela.Create<TPageControl>("pgcSinteticos");
  pgcSinteticos->SetParent(tsSinteticos);
  pgcSinteticos->SetAlign(alClient);
  struct TAbaGrade {
    const char* aba;
    const char* titulo;
    const char* cds;
    std::span<const TColumnRow> colunas;
  };
  const TAbaGrade grades[] = {
      {"tsProcedimentosHist", "  Procedimentos  ", "cdsOut", kOut},
      {"tsDiagnosticosHist", "   Diagnósticos   ", "cdsCID", kCID},
      {"tsAntropometriaHist", "   Antropometria   ", "cdsSV", kSV},
      {"tsMedicamentosHist", "   Medicamentos Retirados   ", "cdsMed", kMed},
      {"tsEncaminhamentosHist", "   Encaminhamentos   ", "cdsEnca", kEnca},
      {"tsSADTHist", "   Solicitações (SADT)", "cdsSADT", kSADT},
      {"tsLaboratorioHist", "   Laboratório   ", "cdsReqExa", kReqExa},
      {"tsRadiologiaHist", "   Radiologia   ", "cdsRX", kRX},
      {"tsAnexosHist", "   Anexos   ", "cdsDoc", kDoc},
  };
  TClientDataSet** datasets[] = {&cdsOut, &cdsCID, &cdsSV, &cdsMed, &cdsEnca, &cdsSADT, &cdsReqExa, &cdsRX, &cdsDoc};
  for (int i = 0; i < 9; ++i) {
    const TAbaGrade& g = grades[i];
    abas_[i] = aba(*pgcSinteticos, g.aba, g.titulo);
    *datasets[i] = &tela.Create<TClientDataSet>(g.cds);
    const std::string stem = std::string(g.cds).substr(3);
    auto& ds = tela.Create<TDataSource>("ds" + stem);
    ds.SetDataSet(*datasets[i]);
    ds.AutoEdit = false;
    auto& grade = tela.Create<TDBGrid>("dbg" + stem);
    grade.SetParent(abas_[i]);
    grade.SetAlign(i == Anexos ? alTop : alClient);
    if (i == Anexos) grade.SetHeight(160);
    if (i == Laboratorio) {
      grade.SetAlign(alTop);
      grade.SetHeight(200);
    }
    grade.SetDataSource(&ds);
    grade.SetReadOnly(true);
    grade.SetOptions(dgTitles | dgRowSelect | dgColumnResize | dgRowLines);
    AddColumns(grade, g.colunas);
  }
  // The laboratory results under the requests, following the current one.
  cdsReqExa->AfterScroll = [this](TDataSet&) {
    if (!carregandoExames_) CopiaResultadosExame(*cdsReqExa, *cdsReqRes);
  };
  // The radiology report of the current item under the list.
  {
    auto& laudo = tela.Create<TDBMemo>("dbmRX_RESULTADO");
    laudo.SetParent(abas_[Radiologia]);
    laudo.SetAlign(alBottom);
    laudo.SetHeight(140);
    laudo.SetHint("Resultado/Laudo");
    laudo.SetDataSource(tela.Find<TDataSource>("dsRX"));
    laudo.SetDataField("RX_RESULTADO");
    laudo.SetReadOnly(true);
  }
  cdsReqRes = &tela.Create<TClientDataSet>("cdsReqRes");
  {
    auto& ds = tela.Create<TDataSource>("dsReqRes");
    ds.SetDataSet(cdsReqRes);
    auto& grade = tela.Create<TDBGrid>("dbgReqRes");
    grade.SetParent(abas_[Laboratorio]);
    grade.SetAlign(alClient);
    grade.SetDataSource(&ds);
    grade.SetReadOnly(true);
    const TColumnRow res[] = {{.Field = "NM_SUBGRUPOEXA", .Title = "Grupo", .Width = 160},
                              {.Field = "EXAME_IT", .Title = "Exame", .Width = 240},
                              {.Field = "DE_RESULTADO", .Title = "Resultado", .Width = 200},
                              {.Field = "DE_ABREVIACAO", .Title = "Unidade", .Width = 80}};
    AddColumns(grade, res);
  }
  // The attachment shown below its list, with its navigation.
  {
    TTabSheet& t = *abas_[Anexos];
    auto& barra = tela.Create<TPanel>("pnNavegaAnexo");
    barra.SetParent(&t);
    barra.SetAlign(alTop);
    barra.SetTop(200);
    barra.SetHeight(36);
    int x = 4;
    for (auto [nome, texto] : {std::pair{"btnPrimeiroAnexo", "Primeiro"},
                               {"btnAnteriorAnexo", "Anterior"},
                               {"btnProximoAnexo", "Próximo"},
                               {"btnUltimoAnexo", "Último"},
                               {"btnNovoAnexo", "Novo"}}) {
      auto& b = tela.Create<TButton>(nome, texto);
      b.SetParent(&barra);
      b.SetBounds(x, 4, 90, 28);
      x += 94;
    }
    lbPosicaoAnexo_ = &tela.Create<TLabel>("lbPosicaoAnexo", "0/0");
    lbPosicaoAnexo_->SetParent(&barra);
    lbPosicaoAnexo_->SetBounds(x + 10, 10, 80, 17);
    imgAnexo_ = &tela.Create<TImage>("imgAnexoHist");
    imgAnexo_->SetParent(&t);
    imgAnexo_->SetAlign(alClient);
    imgAnexo_->SetProportional(true);
    fmeAnexo_ = &tela.Create<TURLFrame>("fmeAnexoHist");
    fmeAnexo_->SetParent(&t);
    fmeAnexo_->SetAlign(alClient);
    fmeAnexo_->SetVisible(false);
    auto move = [this](void (TClientDataSet::*f)()) {
      if (!cdsDoc->Active() || cdsDoc->IsEmpty()) return;
      (cdsDoc->*f)();
      MostraAnexo();
    };
    tela.Find<TButton>("btnPrimeiroAnexo")->OnClick = [move](TComponent&) { move(&TClientDataSet::First); };
    tela.Find<TButton>("btnAnteriorAnexo")->OnClick = [move](TComponent&) { move(&TClientDataSet::Prior); };
    tela.Find<TButton>("btnProximoAnexo")->OnClick = [move](TComponent&) { move(&TClientDataSet::Next); };
    tela.Find<TButton>("btnUltimoAnexo")->OnClick = [move](TComponent&) { move(&TClientDataSet::Last); };
    tela.Find<TButton>("btnNovoAnexo")->OnClick = [this](TComponent&) { NovoAnexo(); };
    tela.Find<TDBGrid>("dbgDoc")->OnCellClick = [this](TColumn&) { MostraAnexo(); };
  }
  pgcHistorico->OnChange = [this](TComponent&) { Ativou(pgcHistorico->ActivePage()); };
  pgcSinteticos->OnChange = [this](TComponent&) { Ativou(pgcSinteticos->ActivePage()); };
}

void THistoricoAcolhimento::Reinicia() {
  for (bool& c : carregadas_) c = false;
  informacoes_ = atendimentos_ = false;
  for (TClientDataSet* c : {cdsOut, cdsCID, cdsSV, cdsMed, cdsEnca, cdsSADT, cdsReqExa, cdsReqRes, cdsRX, cdsDoc})
    c->Close();
  fmeInformacoes_->SetURL({});
  fmeAtendimentos_->SetURL({});
  imgAnexo_->SetUrl({});
  fmeAnexo_->SetURL({});
}

void THistoricoAcolhimento::Mostra(int64_t Paciente, const std::string& Especialidade) {
  if (Paciente != paciente_ || Especialidade != especialidade_) Reinicia();
  paciente_ = Paciente;
  especialidade_ = Especialidade;
  pgcHistorico->SetActivePage(tsAtendimentos);
  Ativou(tsAtendimentos);
}

void THistoricoAcolhimento::Ativou(TTabSheet* aba) {
  if (!aba || paciente_ == 0) return;
  if (aba == tsInformacoes) {
    if (!informacoes_) MostraPdf("dmiHistorico_Ficha", *fmeInformacoes_, *lbInformacoes_);
    informacoes_ = true;
    return;
  }
  if (aba == tsAtendimentos) {
    if (!atendimentos_) MostraPdf("dmiHistorico", *fmeAtendimentos_, *lbAtendimentos_);
    atendimentos_ = true;
    return;
  }
  if (aba == tsSinteticos) {
    pgcSinteticos->SetActivePage(abas_[Procedimentos]);
    aba = abas_[Procedimentos];
  }
  for (int i = 0; i < 9; ++i)
    if (abas_[i] == aba && !carregadas_[i]) {
      Session& s = Session::Current();
      s.ShowMask("Aguarde...");
      try {
        CarregaAba(i);
        carregadas_[i] = true;
      } catch (...) {
        s.HideMask();
        throw;
      }
      s.HideMask();
    }
}

// The printed record and the attendance history come from the history print
// module; while it is not in the module the page says so.
void THistoricoAcolhimento::MostraPdf(const char* modulo, TURLFrame& frame, TLabel& aviso) {
  const THistoricoImpresso h = ImprimeHistoricoPaciente(modulo, paciente_, especialidade_);
  if (!h.Disponivel) {
    aviso.SetCaption(kHistoricoIndisponivel);
    aviso.SetVisible(true);
    return;
  }
  if (!h.Url.empty()) frame.SetURL(h.Url);
}

void THistoricoAcolhimento::CarregaAba(int indice) {
  const Variant p(static_cast<long long>(paciente_));
  switch (indice) {
    case Procedimentos: CopiaConsulta(*cdsOut, TFichaatendimento.Get_SQL(15), {{"NMATRICULA", p}}); break;
    case Diagnosticos: CopiaConsulta(*cdsCID, TCidficha.Get_SQL(4), {{"NMATRICULA", p}}); break;
    case Antropometria:
      CopiaConsulta(*cdsSV, TFichaatendimento.Get_SQL(25), {{"NMATRICULA", p}, {"CD_ESPEC", Variant(especialidade_)}});
      break;
    case Medicamentos: CopiaConsulta(*cdsMed, TItens.Get_SQL(3), {{"NMATRICULA", p}}); break;
    case Anexos:
      CopiaConsulta(*cdsDoc, TDocumento_anexo.Get_SQL(7), {{"NMATRICULA", p}});
      cdsDoc->First();
      MostraAnexo();
      break;
    case Encaminhamentos: CopiaConsulta(*cdsEnca, TEnca_proced.Get_SQL(8), {{"NMATRICULA", p}}); break;
    case SADT: CopiaConsulta(*cdsSADT, TEnca_proced.Get_SQL(10), {{"NMATRICULA", p}}); break;
    case Laboratorio:
      // The first request's results at once; the others as the list moves.
      carregandoExames_ = true;
      CopiaConsulta(*cdsReqExa, TEx_requisicao.Get_SQL(6), {{"NMATRICULA", p}});
      cdsReqExa->First();
      carregandoExames_ = false;
      CopiaResultadosExame(*cdsReqExa, *cdsReqRes);
      break;
    case Radiologia:
      CopiaConsulta(*cdsRX, TRx_req_item.Get_SQL(4), {{"NMATRICULA", p}});
      cdsRX->First();
      break;
    default: break;
  }
}

// The file of the current attachment, written under a name of its own in the
// session's cache folder and served to this session only.
void THistoricoAcolhimento::MostraAnexo() {
  const bool tem = cdsDoc->Active() && !cdsDoc->IsEmpty();
  lbPosicaoAnexo_->SetCaption(tem ? std::to_string(cdsDoc->RecNo()) + "/" + std::to_string(cdsDoc->RecordCount())
                                  : std::string("0/0"));
  imgAnexo_->SetUrl({});
  fmeAnexo_->SetURL({});
  if (!tem) return;
  const TAnexoPublicado a = PublicaAnexo(arquivo_, *cdsDoc);
  dm().cdsImagem.Close();
  imgAnexo_->SetVisible(!a.Pdf);
  fmeAnexo_->SetVisible(a.Pdf);
  if (a.Url.empty()) return;
  if (a.Pdf) fmeAnexo_->SetURL(a.Url);
  else imgAnexo_->SetUrl(a.Url);
}

// "Novo": a document of the patient through the attach dialog; the list again.
void THistoricoAcolhimento::NovoAnexo() {
  if (paciente_ == 0) return;
  AnexaDocumentoPaciente(paciente_);
  CopiaConsulta(*cdsDoc, TDocumento_anexo.Get_SQL(7), {{"NMATRICULA", Variant(static_cast<long long>(paciente_))}});
  carregadas_[Anexos] = true;
  cdsDoc->First();
  MostraAnexo();
}

}  // namespace vel
