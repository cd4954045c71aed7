/*
 * Shows one patient's history: printed pages for the general information and the consultations, a
 * set of lists, and a page for an enlarged radiology image. Monta replaces the caller's previous
 * frame, sets patient and calling area, and prints the consultations. After that, tab changes go
 * through Ativou, AtivaLista and CarregaLista, which copies a query's rows into the list's
 * dataset. silencio_ mutes the scroll handlers while code moves through a dataset. Radiology and
 * attachments share cdsDoc, and filtroRadiologia_ tells which of them it currently serves.
 */
#include "consultation/clinical/fr_consulta_clinica_historico.h"

#include <algorithm>
#include <tuple>

#include "consultation/clinical/u_valores_normais.h"
#include "data/u_classe_base.h"
#include "data/u_funcoes_data.h"
#include "data/u_mensagens.h"
#include "data/u_rotinas_dataset.h"
#include "data/utf8.h"
#include "frame/u_dm.h"
#include "frame/u_dm_velantrio.h"
#include "frame/u_leitura_dados.h"
#include "frame/u_resultados_exame.h"
#include "frame/u_registro_telas.h"
#include "model/u_classe_cadsocial.h"
#include "model/u_classe_cidficha.h"
#include "model/u_classe_dadosmunicipios.h"
#include "model/u_classe_documento_anexo.h"
#include "model/u_classe_enca_proced.h"
#include "model/u_classe_ex_req_resul.h"
#include "model/u_classe_ex_requisicao.h"
#include "model/u_classe_exames_realizados.h"
#include "model/u_classe_fichaatendimento.h"
#include "model/u_classe_fichaatendimento_atestado.h"
#include "model/u_classe_fichaatendimento_cronograma.h"
#include "model/u_classe_itens.h"
#include "model/u_classe_receita_item.h"
#include "model/u_classe_rx_req_item.h"
#include "patients/history/u_historico_impresso.h"
#include "platform/ui/layout.h"
#include "frame/u_funcoes_js.h"
#include "platform/ui/session.h"

namespace vel {

namespace {

using Frame = TfraConsulta_Clinica_Historico;

// The list tabs: their names, captions, grids, datasets and whether they read again
// at every activation.
struct TDefLista {
  const char* aba;
  const char* titulo;
  const char* grade;
  // A pointer to member, so that this one static table serves every frame: each instance applies
  // it to itself to reach its own dataset.
  TClientDataSet Frame::*dados;
  // When false, the list is read once and kept while its dataset stays open, apart from the three
  // tabs AtivaLista names itself.
  bool sempre = false;
};
// Rows must follow the order of the Lista values: the position here is used directly as the Lista,
// both to find a dataset and to turn a tab back into its list. A row out of place would load one
// list's query into another's grid.
const TDefLista kListas[Frame::kListas] = {
    {"tsFaltas", "Faltas", "dbgFaltas", &Frame::cdsFaltas},
    {"tsProcedimentos", "  Procedimentos  ", "dbgProcedimentos", &Frame::cdsOut},
    {"tsAntropometria", "   Antropometria   ", "dbgAntropometria", &Frame::cdsSV},
    {"tsDiagnosticos", "   Diagnósticos   ", "dbgDiagnosticos", &Frame::cdsCID, true},
    {"tsColetivas", "Atividades Coletivas", "dbgColetivas", &Frame::cdsColetiva},
    {"tsVacinas", "  Vacinas  ", "dbgVacinas", &Frame::cdsVac},
    {"tsReceitas", "  Receitas  ", "dbgReceitas", &Frame::cdsItRec},
    {"tsMedicamentos", "   Medicamentos Retirados   ", "dbgMedicamentos", &Frame::cdsMed},
    {"tsAdministrados", "Med. Administrados", "dbgAdministrados", &Frame::cdsAdm},
    {"tsEncaminhamentos", "   Encaminhamentos   ", "dbgEncaminhamentos", &Frame::cdsEnca},
    {"tsSADT", "   Solicitações (SADT)", "dbgSADT", &Frame::cdsSADT},
    {"tsTransporte", "  Transporte  ", "dbgTransporte", &Frame::cdsViagem},
    {"tsLaboratorio", "   Laboratório   ", "dbgLaboratorio", &Frame::cdsReqExa},
    {"tsRadiologia", "   Radiologia   ", "dbgRadiologia", &Frame::cdsRX},
    {"tsAtestados", "Atestados", "dbgAtestados", &Frame::cdsAtest, true},
    {"tsAgendamentos", "Agendamentos", "dbgAgendamentos", &Frame::cdsAgenda},
    {"tsAnexos", "   Anexos   ", "dbgAnexos", &Frame::cdsDoc},
};

// The patient's consultation and exam bookings, consultations first, newest first.
std::string SQLAgendamentos() {
  // The {} marks stand for the table alias, as the same expression is needed for both halves of
  // the union. 'N' reads "NÃO", 'A' reads "Alta" and any other value "Sim".
  const std::string ok =
      "CAST(CASE WHEN {}.FLG_REALIZOU = 'N' THEN 'NÃO' WHEN {}.FLG_REALIZOU = 'A' THEN 'Alta' ELSE 'Sim' END "
      "AS VARCHAR(4)) AS OK, ";
  auto status = [&](const char* a) {
    std::string s = ok;
    // Replaces until no mark is left, so status("S") tests S.FLG_REALIZOU in both WHEN branches.
    // The alias itself must not contain {}, or the loop would not end.
    for (size_t p; (p = s.find("{}")) != std::string::npos;) s.replace(p, 2, a);
    return s;
  };
  // Both halves must give the same columns in the same order, with the casts keeping the types
  // equal; consultations have no service, hence the typed NULL. A union sorts by position: column
  // 1 puts 'Consulta' before 'Serviço', column 2 descending puts the latest date first. Both
  // halves use the one parameter :NMATRICULA.
  return "SELECT CAST('Consulta' AS VARCHAR(8)) AS TIPO, A.DATARETORNO AS DATA, A.HORA, A.FLG_REALIZOU, " + status("A") +
         "A.CD_AGENDA, CAST(A.OBS AS VARCHAR(200)) AS OBS, U.NOMEFANTASIA AS UNIDADE, M.NOME AS MEDICO, "
         "E.ESPECIFICACAO, CAST(NULL AS VARCHAR(100)) AS SERVICO FROM AGENDA A "
         "LEFT JOIN CADUNI U ON U.CD_UNIDADE = A.CD_UNIDADE LEFT JOIN CADMEDICO M ON M.CD_MEDICO = A.CD_MEDICO "
         "LEFT JOIN ESPECIALIDADES E ON E.CD_ESPEC = A.CD_ESPEC WHERE A.NMATRICULA = :NMATRICULA "
         "UNION ALL "
         "SELECT CAST('Serviço' AS VARCHAR(8)), S.DATAEXAME, S.HORA, S.FLG_REALIZOU, " +
         status("S") +
         "S.CD_AGENDA, CAST(S.OBSER AS VARCHAR(200)), U.NOMEFANTASIA, M.NOME, "
         "(SELECT FIRST 1 E.ESPECIFICACAO FROM UNIDADE_PROF_ESPEC P INNER JOIN ESPECIALIDADES E "
         "ON E.CD_ESPEC = P.CD_ESPEC WHERE P.CD_UNIDADE = S.CD_UNIDADE AND P.CD_MEDICO = S.CD_MEDICO "
         "ORDER BY P.CD_ESPEC), C.DE_SERVICO FROM AGENDASERV S "
         "LEFT JOIN CADUNI U ON U.CD_UNIDADE = S.CD_UNIDADE LEFT JOIN CADMEDICO M ON M.CD_MEDICO = S.CD_MEDICO "
         "LEFT JOIN CADSERVICO C ON C.CD_SERVICO = S.CD_SERVICO WHERE S.NMATRICULA = :NMATRICULA "
         "ORDER BY 1, 2 DESC";
}

// The session-wide "Aguarde..." while a list reads.
using TAguarde = TMascaraSessao;

}  // namespace

// Builds the whole frame in code. The loop over the lists has to come first, because the
// laboratory, radiology and attachment sections then adjust the tabs and grids it created. No data
// is read here; patient and calling area are still unset.
TfraConsulta_Clinica_Historico::TfraConsulta_Clinica_Historico(TComponent* owner, std::string name)
    : TFrame(owner, std::move(name)) {
  lbTitulo.SetParent(this);
  lbTitulo.SetAlign(alTop);
  lbTitulo.SetHeight(24);
  lbTitulo.SetFontBold(true);
  pgcArquivo.SetParent(this);
  pgcArquivo.SetAlign(alClient);
  for (TTabSheet* t : {&tsPInformacoes, &tsPAtendimentos, &tsPSinteticos, &tsPAnexo}) t->SetPageControl(&pgcArquivo);
  // Stays hidden until a radiology image is enlarged, and is hidden again by its OK button.
  tsPAnexo.SetTabVisible(false);

  lbInformacoes.SetParent(&tsPInformacoes);
  lbInformacoes.SetAlign(alTop);
  lbInformacoes.SetVisible(false);
  fmeInformacoes.SetParent(&tsPInformacoes);
  fmeInformacoes.SetAlign(alClient);
  pnAtendimentos.SetParent(&tsPAtendimentos);
  pnAtendimentos.SetAlign(alTop);
  pnAtendimentos.SetHeight(36);
  btnLayout.SetParent(&pnAtendimentos);
  btnLayout.SetBounds(4, 4, 90, 28);
  lbAtendimentos.SetParent(&pnAtendimentos);
  lbAtendimentos.SetBounds(104, 10, 600, 17);
  fmeHistorico.SetParent(&tsPAtendimentos);
  fmeHistorico.SetAlign(alClient);

  pgcSinteticos.SetParent(&tsPSinteticos);
  pgcSinteticos.SetAlign(alClient);
  for (int i = 0; i < kListas; ++i) {
    // The vel:: is needed: inside the class, plain kListas means the number of lists, which hides
    // the table of the same name.
    const TDefLista& d = vel::kListas[i];
    TTabSheet& aba = Create<TTabSheet>(d.aba, d.titulo);
    aba.SetPageControl(&pgcSinteticos);
    abas_[i] = &aba;
    TClientDataSet& dados = this->*d.dados;
    // Drops the "dbg" prefix to name the data source after its grid: "dbgFaltas" gives "dsFaltas".
    const std::string stem = std::string(d.grade).substr(3);
    TDataSource& fonte = Create<TDataSource>("ds" + stem);
    fonte.SetDataSet(&dados);
    // The history is for reading only, so a bound control must not put the dataset into edit mode
    // by itself.
    fonte.AutoEdit = false;
    fontes_[i] = &fonte;
    TDBGrid& g = Create<TDBGrid>(d.grade);
    g.SetParent(&aba);
    g.SetAlign(alClient);
    g.SetDataSource(&fonte);
    g.SetReadOnly(true);
    g.SetOptions(dgTitles | dgRowSelect | dgColumnResize | dgRowLines);
    grades_[i] = &g;
  }
  // The lists that carry a text show it under the grid.
  auto memo = [this](TDBMemo& m, Lista l, const char* campo, const char* rotulo) {
    // The label takes the memo's name with "lb" in place of its three-letter prefix:
    // dbmFaltaObservacao gets lbFaltaObservacao.
    TLabel& lb = Create<TLabel>(std::string("lb") + m.Name().substr(3), rotulo);
    lb.SetParent(abas_[l]);
    lb.SetAlign(alBottom);
    lb.SetHeight(18);
    m.SetParent(abas_[l]);
    m.SetAlign(alBottom);
    m.SetHeight(120);
    m.SetReadOnly(true);
    m.SetDataSource(fontes_[l]);
    m.SetDataField(campo);
  };
  memo(dbmFaltaObservacao, Faltas, "CONDUTA", "Observação");
  memo(dbmAtestadoDetalhes, Atestados, "DE_TEXTO", "Detalhes");

  // Laboratory: the requests above, the results of the current one below.
  Grade(Laboratorio).SetAlign(alTop);
  // Overrides the full-tab alignment the loop gave this grid, leaving the space below it to the
  // results grid.
  Grade(Laboratorio).SetHeight(200);
  dsReqRes_.SetDataSet(&cdsReqRes);
  dsReqRes_.AutoEdit = false;
  dbgReqRes.SetParent(abas_[Laboratorio]);
  dbgReqRes.SetAlign(alClient);
  dbgReqRes.SetDataSource(&dsReqRes_);
  dbgReqRes.SetReadOnly(true);
  // The columns both result queries carry, the exam, its value and its ranges first.
  for (auto [campo, titulo, largura] : {std::tuple<const char*, const char*, int>{"EXAME_IT", "Exame", 220},
                                        {"DE_RESULTADO", "Resultado", 110},
                                        {"DE_ABREVIACAO", "Unidade", 90},
                                        {"VALORES_NORMAIS", "Valores normais", 260},
                                        {"NM_GRUPOEXA", "Grupo", 140},
                                        {"NM_SUBGRUPOEXA", "Subgrupo", 140}})
    dbgReqRes.AddColumn(campo, titulo, largura);
  // Naming the columns here fixes their order and leaves the query's other fields, which the code
  // still reads from the dataset, out of the grid.
  for (auto [campo, titulo, largura] : {std::tuple<const char*, const char*, int>{"NR_REQUI", "Requisição", 110},
                                        {"DT_REQUER", "Data", 90},
                                        {"EXAME", "Exame", 240},
                                        {"FLAG_SITUACAO", "Situação", 70},
                                        {"DT_COLETA", "Coleta", 90},
                                        {"DT_ENTREGA", "Entrega", 90},
                                        {"DE_UNIDADE", "Unidade", 220}})
    Grade(Laboratorio).AddColumn(campo, titulo, largura);
  // Referral guides and exam requests: one row per requested service.
  const TColumnRow guias[] = {{.Field = "DT_GUIA_ENCA", .Title = "Emissão", .Width = 86},
                              {.Field = "TIPO_ENCAMINHAMENTO", .Title = "Tipo", .Width = 200},
                              {.Field = "LUGAR", .Title = "Local", .Width = 200},
                              {.Field = "DE_CBO", .Title = "Especialidade", .Width = 160},
                              {.Field = "MEDICO_SOLICITANTE", .Title = "Profissional Solicitante", .Width = 200},
                              {.Field = "DATA_AGENDADA", .Title = "Agendamento", .Width = 90},
                              {.Field = "HORA_AGENDADA", .Title = "Horário", .Width = 60},
                              {.Field = "MEDICO_AGENDADO", .Title = "Médico Agendado", .Width = 180},
                              {.Field = "STATUS_GUIA", .Title = "Status", .Width = 160}};
  AddColumns(Grade(Encaminhamentos), guias);
  const TColumnRow sadt[] = {{.Field = "DT_GUIA_ENCA", .Title = "Emissão", .Width = 86},
                             {.Field = "TIPO_ENCAMINHAMENTO", .Title = "Tipo", .Width = 180},
                             {.Field = "PROCEDIMENTO", .Title = "Procedimento", .Width = 220},
                             {.Field = "LUGAR", .Title = "Local", .Width = 200},
                             {.Field = "MEDICO_SOLICITANTE", .Title = "Profissional Solicitante", .Width = 200},
                             {.Field = "DATA_AGENDADA", .Title = "Agendamento", .Width = 90},
                             {.Field = "HORA_AGENDADA", .Title = "Horário", .Width = 60},
                             {.Field = "MEDICO_AGENDADO", .Title = "Médico Agendado", .Width = 180},
                             {.Field = "STATUS_GUIA", .Title = "Status", .Width = 160}};
  AddColumns(Grade(SADT), sadt);

  btnImprimir_ResEx.SetParent(abas_[Laboratorio]);
  btnImprimir_ResEx.SetAlign(alBottom);
  btnImprimir_ResEx.SetHeight(30);
  // Enabled by HabilitaImpressaoResultado once there are both a request and results for it.
  btnImprimir_ResEx.SetEnabled(false);
  btnImprimir_ResEx.OnClick = [this](TComponent&) { btnImprimir_ResExClick(); };
  Grade(Laboratorio).OnCellClick = [this](TColumn&) { HabilitaImpressaoResultado(); };
  // Another request chosen (a click, the keys): its results with their normal values.
  cdsReqExa.AfterScroll = [this](TDataSet&) {
    // Without the mute, positioning the list while it is being read would fetch results too;
    // CarregaLaboratorio does that once at the end. An empty list has no current request to read
    // for.
    if (silencio_ || !TemRegistros(cdsReqExa)) return;
    CarregaResultados();
    HabilitaImpressaoResultado();
  };

  // Radiology: the requests, and the images of the current one at the right.
  Grade(Radiologia).SetAlign(alClient);
  pnRX.SetParent(abas_[Radiologia]);
  pnRX.SetAlign(alRight);
  pnRX.SetWidth(360);
  // Shown by FiltraRadiologia only when the chosen request has images.
  pnRX.SetVisible(false);
  imgRX.SetParent(&pnRX);
  imgRX.SetBounds(4, 4, 350, 300);
  imgRX.SetProportional(true);
  lbRX.SetParent(&pnRX);
  lbRX.SetBounds(4, 310, 80, 17);
  btnVisualizaIMG_RX.SetParent(&pnRX);
  btnVisualizaIMG_RX.SetBounds(90, 306, 140, 28);
  // The large image sits on a page of the outer page control, not on the radiology tab, so it gets
  // the frame's full area.
  imgRXGrande.SetParent(&tsPAnexo);
  imgRXGrande.SetAlign(alClient);
  imgRXGrande.SetProportional(true);
  btnOK_RX.SetParent(&tsPAnexo);
  btnOK_RX.SetAlign(alBottom);
  btnOK_RX.SetHeight(30);
  Grade(Radiologia).OnCellClick = [this](TColumn&) { FiltraRadiologia(); };
  // Shared by the button and the double click. It reuses the address already published for the
  // small image, so the file is not written again. The page has to be made visible before it is
  // activated.
  auto aumenta = [this](TComponent&) {
    imgRXGrande.SetUrl(imgRX.Url());
    tsPAnexo.SetTabVisible(true);
    pgcArquivo.SetActivePage(&tsPAnexo);
  };
  btnVisualizaIMG_RX.OnClick = aumenta;
  imgRX.OnDblClick = aumenta;
  // Goes back through both levels, the outer page and the radiology tab inside it, so the user
  // lands where the image was opened.
  btnOK_RX.OnClick = [this](TComponent&) {
    tsPAnexo.SetTabVisible(false);
    pgcArquivo.SetActivePage(&tsPSinteticos);
    pgcSinteticos.SetActivePage(abas_[Radiologia]);
  };

  // Attachments: the list, its filter and navigation, the current one below.
  TTabSheet& anexos = Aba(Anexos);
  TDBGrid& gAnexos = Grade(Anexos);
  gAnexos.SetAlign(alTop);
  gAnexos.SetHeight(160);
  const TColumnRow colunas[] = {{.Field = "DT_ANEXOU", .Title = "Data", .Width = 86},
                                {.Field = "DE_TIPO_ANEXO", .Title = "Tipo", .Width = 200},
                                {.Field = "OBSERVACAO", .Title = "Observação", .Width = 360}};
  AddColumns(gAnexos, colunas);
  pnNavega.SetParent(&anexos);
  pnNavega.SetAlign(alTop);
  // Grid and bar are both aligned to the top; a Top of 200, beyond the grid's height of 160, makes
  // the bar line up below the list and not above it.
  pnNavega.SetTop(200);
  pnNavega.SetHeight(36);
  cbFiltro.SetParent(&pnNavega);
  cbFiltro.SetBounds(4, 6, 220, 24);
  cbFiltro.SetStyle(csDropDownList);
  cbFiltro.SetVisible(false);
  // The buttons start right of the combo, which ends at 224, and step by 88 for a width of 84,
  // leaving gaps of 4. After five of them x is 672, so the position label starts at 680.
  int x = 232;
  for (TButton* b : {&btnPrimeiro, &btnAnterior, &btnProximo, &btnUltimo, &btnMais}) {
    b->SetParent(&pnNavega);
    b->SetBounds(x, 4, 84, 28);
    x += 88;
  }
  lbAnexo.SetParent(&pnNavega);
  lbAnexo.SetBounds(x + 8, 10, 80, 17);
  pgcAnexo.SetParent(&anexos);
  pgcAnexo.SetAlign(alClient);
  tsImagem.SetPageControl(&pgcAnexo);
  tsPDF.SetPageControl(&pgcAnexo);
  imgAnexo.SetParent(&tsImagem);
  imgAnexo.SetAlign(alClient);
  fmeAnexo.SetParent(&tsPDF);
  fmeAnexo.SetAlign(alClient);
  // Takes the dataset's navigation method as a parameter. Nothing is drawn here: the move fires
  // AfterScroll, which shows the new current attachment.
  auto move = [this](void (TClientDataSet::*f)()) {
    if (!TemRegistros(cdsDoc)) return;
    (cdsDoc.*f)();
  };
  btnPrimeiro.OnClick = [move](TComponent&) { move(&TClientDataSet::First); };
  btnAnterior.OnClick = [move](TComponent&) { move(&TClientDataSet::Prior); };
  btnProximo.OnClick = [move](TComponent&) { move(&TClientDataSet::Next); };
  btnUltimo.OnClick = [move](TComponent&) { move(&TClientDataSet::Last); };
  btnMais.OnClick = [this](TComponent&) { btnMaisClick(); };
  cbFiltro.OnSelect = [this](TComponent&) { cbFiltroCloseUp(); };
  // Every reading of the attachments rebuilds the type filter, whichever tab asked for it.
  cdsDoc.AfterOpen = [this](TDataSet&) { cdsDocAfterOpen(); };
  cdsDoc.AfterScroll = [this](TDataSet&) { cdsDocAfterScroll(); };

  btnLayout.OnClick = [this](TComponent&) { btnLayoutClick(); };
  // Both page controls report to Ativou, which sorts out outer pages and inner tabs.
  pgcArquivo.OnChange = [this](TComponent&) { Ativou(pgcArquivo.ActivePage()); };
  pgcSinteticos.OnChange = [this](TComponent&) { Ativou(pgcSinteticos.ActivePage()); };
}

// The lists belong to this frame's patient: the next frame of the session reads its
// own, and the session's attachment and image datasets are left closed.
TfraConsulta_Clinica_Historico::~TfraConsulta_Clinica_Historico() {
  Tdm& d = dm();
  // These two datasets belong to the session's data module and outlive the frame. An edit in
  // progress is cancelled first, so that closing cannot carry it along.
  for (TClientDataSet* c : {&d.cdsAnexo, &d.cdsImagem}) {
    if (EmEdicao(*c)) c->Cancel();
    c->Close();
  }
}

TClientDataSet& TfraConsulta_Clinica_Historico::Dados(Lista l) { return this->*vel::kListas[l].dados; }

// Chooses the visible tabs from vChamada, so it must run after Monta has set it. It also picks the
// first pages, last of all, when the visibility is settled.
void TfraConsulta_Clinica_Historico::UniFrameReady() {
  // Vaccines and transport start hidden for everyone; just the "Prontuario" branch below shows
  // them again.
  Aba(Vacinas).SetTabVisible(false);
  Aba(Transporte).SetTabVisible(false);
  const auto mostra = [this](std::initializer_list<Lista> ls, bool v) {
    for (Lista l : ls) Aba(l).SetTabVisible(v);
  };
  if (vChamada == "Odonto") {
    tsImagem.SetTabVisible(false);
    tsPDF.SetTabVisible(false);
  } else if (vChamada == "Prontuario") {
    mostra({Vacinas, Transporte, Antropometria, Laboratorio, Radiologia}, true);
  } else if (vChamada == "Oftalmo") {
    mostra({Diagnosticos, Antropometria, Medicamentos, Laboratorio, Radiologia, Vacinas, Transporte}, false);
  } else {
    tsImagem.SetTabVisible(true);
    tsPDF.SetTabVisible(true);
  }
  pgcSinteticos.SetActivePage(&Aba(Procedimentos));
  pgcArquivo.SetActivePage(&tsPAtendimentos);
}

// Atual is the caller's own pointer, passed by reference: it comes in holding the previous frame,
// or null, and leaves holding the new one. Dono owns the frame and frees it.
TfraConsulta_Clinica_Historico& TfraConsulta_Clinica_Historico::Monta(TComponent& Dono,
                                                                      TfraConsulta_Clinica_Historico*& Atual,
                                                                      const std::string& Nome, TWinControl& Pai,
                                                                      int64_t Paciente, const std::string& Chamada,
                                                                      const std::string& Especialidade, int Primeiras) {
  if (Atual) {
    TfraConsulta_Clinica_Historico* antigo = Atual;
    // The caller's pointer is cleared before the frame is destroyed, so nothing that runs during
    // the destruction can reach it through that pointer. The old frame goes before the new one is
    // created, as both may carry the same name under the same owner.
    Atual = nullptr;
    Dono.Free(antigo);
  }
  auto& f = Dono.Create<TfraConsulta_Clinica_Historico>(Nome);
  Atual = &f;
  f.SetParent(&Pai);
  f.SetAlign(alClient);
  // Patient and calling area have to be in place before UniFrameReady, which decides the tabs by
  // them, and before any list is read.
  f.vNMatricula = Paciente;
  f.vChamada = Chamada;
  f.UniFrameReady();
  // The print shows "Aguarde... Gerando arquivo!" while it runs.
  const THistoricoImpresso h = ImprimeHistoricoPaciente("dmiHistorico", Paciente, Especialidade, Primeiras);
  // The consultations page is filled here once; Ativou does nothing when that page is chosen.
  f.MostraAtendimentos(h.Url, h.Disponivel);
  return f;
}

void TfraConsulta_Clinica_Historico::MostraAtendimentos(const std::string& Url, bool Disponivel) {
  // The caption is a notice for when the history is unavailable, and is emptied otherwise.
  lbAtendimentos.SetCaption(Disponivel ? std::string() : kHistoricoIndisponivel);
  fmeHistorico.SetURL(Url);
}

void TfraConsulta_Clinica_Historico::Ativou(TTabSheet* aba) {
  // The outer "Sintéticos" page is replaced by the tab active inside it, so entering the page
  // loads the list in view. A page that matches no list, such as the consultations or the enlarged
  // image, falls through the loop without effect.
  if (!aba) return;
  if (aba == &tsPInformacoes) return MostraInformacoes();
  if (aba == &tsPSinteticos) aba = pgcSinteticos.ActivePage();
  for (int i = 0; i < kListas; ++i)
    if (abas_[i] == aba) AtivaLista(static_cast<Lista>(i));
}

void TfraConsulta_Clinica_Historico::AtivaLista(Lista l) {
  // Attachments and radiology take cdsDoc from each other, so each must be able to claim it again
  // on entry; the laboratory reads its requests again too. The lists marked sempre are always
  // read, the others only while their dataset is closed.
  if (l == Anexos || l == Radiologia || l == Laboratorio || vel::kListas[l].sempre || !Dados(l).Active()) {
    // Lives until the end of the block, so the wait message covers the whole reading and goes away
    // even if it throws.
    TAguarde aguarde;
    CarregaLista(l);
  }
}

// The consultation's specialty (what it may see of the patient's history).
Variant TfraConsulta_Clinica_Historico::Especialidade() const {
  TClientDataSet& pos = dmVel().cdsPos;
  // A null Variant when no consultation is open; the caller then passes null as the specialty
  // parameter.
  return TemRegistros(pos) ? pos.FieldByName("CD_ESPEC").Value() : Variant();
}

void TfraConsulta_Clinica_Historico::CarregaLista(Lista l) {
  const Variant p(static_cast<long long>(vNMatricula));
  // The common path of most lists: copy the query's rows, let the model class set up the fields,
  // then stand on the first row. The class and query number are the only things that differ, so a
  // new plain list needs just a case below.
  auto copia = [&](const TClasse_Base& classe, int tipo, TParametrosLeitura ps) {
    TClientDataSet& d = Dados(l);
    CopiaConsulta(d, classe.Get_SQL(tipo), ps);
    classe.SetFieldsProperties(d);
    d.First();
  };
  switch (l) {
    case Faltas: copia(TFichaatendimento, 32, {{"NMATRICULA", p}}); break;
    case Procedimentos:
      // The "Prontuario" query takes the patient alone; elsewhere a different query also takes the
      // current consultation's specialty. Diagnoses make the same choice.
      if (Prontuario()) copia(TFichaatendimento, 15, {{"NMATRICULA", p}});
      else copia(TFichaatendimento, 23, {{"NMATRICULA", p}, {"CD_ESPEC", Especialidade()}});
      break;
    case Antropometria: copia(TFichaatendimento, 46, {{"NMATRICULA", p}}); break;
    case Diagnosticos:
      if (Prontuario()) copia(TCidficha, 4, {{"NMATRICULA", p}});
      else copia(TCidficha, 6, {{"NMATRICULA", p}, {"CD_ESPEC", Especialidade()}});
      break;
    case Receitas: copia(TReceita_item, 5, {{"NMATRICULA", p}}); break;
    case Medicamentos: copia(TItens, 3, {{"NMATRICULA", p}}); break;
    case Administrados: copia(TFichaatendimento_cronograma, 14, {{"NMATRICULA", p}}); break;
    case Atestados: copia(TFichaatendimento_atestado, 5, {{"NMATRICULA", p}}); break;
    case Encaminhamentos: copia(TEnca_proced, 8, {{"NMATRICULA", p}}); break;
    case SADT: copia(TEnca_proced, 10, {{"NMATRICULA", p}}); break;
    case Agendamentos: CarregaAgendamentos(); break;
    case Laboratorio: CarregaLaboratorio(); break;
    case Radiologia: CarregaRadiologia(); break;
    case Anexos: CarregaAnexos(); break;
    default:
      // Collective activities, vaccines and transport are kept by areas not in this
      // version: the tab stays empty.
      break;
  }
}

void TfraConsulta_Clinica_Historico::CarregaAgendamentos() {
  // This query is written here and not taken from a model class, so its captions are set by hand
  // below instead of by SetFieldsProperties.
  CopiaConsulta(cdsAgenda, SQLAgendamentos(), {{"NMATRICULA", Variant(static_cast<long long>(vNMatricula))}});
  const std::pair<const char*, const char*> rotulos[] = {{"TIPO", "Tipo"},           {"DATA", "Data"},
                                                         {"HORA", "Hora"},           {"FLG_REALIZOU", "Realizou"},
                                                         {"OK", "Compareceu"},       {"CD_AGENDA", "Agenda"},
                                                         {"OBS", "Observação"},      {"UNIDADE", "Unidade"},
                                                         {"MEDICO", "Profissional"}, {"ESPECIFICACAO", "Especialidade"},
                                                         {"SERVICO", "Serviço"}};
  for (auto [campo, rotulo] : rotulos)
    if (TField* f = cdsAgenda.FindField(campo)) f->SetDisplayLabel(rotulo);
  cdsAgenda.First();
}

// ---------------------------------------------------------------- laboratory

void TfraConsulta_Clinica_Historico::CarregaLaboratorio() {
  // A dataset shared by the session for short lookups, closed as soon as the one setting is read.
  TClientDataSet& mun = dm().cdsGet_Data;
  AbreConsulta(mun, TDadosMunicipios.Get_SQL(1), {});
  LAB_CONFERIDO = TextoCampo(mun, "FLG_SOMENTE_CONFERIDO") == "S";
  mun.Close();
  // The laboratory's requisition exams and the services done elsewhere, newest first.
  silencio_ = true;
  // Muted while the rows are copied and positioned, so the AfterScroll handler does not fetch
  // results for passing rows; they are read once, explicitly, just after.
  CopiaConsulta(cdsReqExa, TEx_requisicao.Get_SQL(24), {{"NMATRICULA", Variant(static_cast<long long>(vNMatricula))}});
  cdsReqExa.First();
  silencio_ = false;
  CarregaResultados();
  HabilitaImpressaoResultado();
}

// The results of the current exam: the laboratory's rows, or those of a service
// done elsewhere (unit 0, its record's number) in the same shape, with the normal
// values that apply to the patient.
void TfraConsulta_Clinica_Historico::CarregaResultados() {
  CopiaResultadosExame(cdsReqExa, cdsReqRes);
  // When the copy leaves no open dataset there are no fields to extend or label.
  if (!cdsReqRes.Active()) return;
  // The queries do not return this column; it is added to the copied rows here and must exist
  // before Preenche_Valores_Normais, at the end, fills it.
  TClasse_Base::AddFieldsCalculated(cdsReqRes, "VALORES_NORMAIS", ftString, 300);
  const std::pair<const char*, const char*> rotulos[] = {{"NR_REQUI", "Requisição"},
                                                         {"CD_ITEM", "Item"},
                                                         {"CD_EXAME", "Exame"},
                                                         {"CD_RESUL", "Resultado nº"},
                                                         {"DE_RESULTADO", "Resultado"},
                                                         {"NM_GRUPOEXA", "Grupo"},
                                                         {"NM_SUBGRUPOEXA", "Subgrupo"},
                                                         {"EXAME", "Exame solicitado"},
                                                         {"EXAME_IT", "Descrição"},
                                                         {"DE_ABREVIACAO", "Unidade de medida"},
                                                         {"VALORES_NORMAIS", "Valores normais"}};
  for (auto [campo, rotulo] : rotulos)
    if (TField* f = cdsReqRes.FindField(campo)) f->SetDisplayLabel(rotulo);
  // Stays in the dataset but is hidden from view.
  if (TField* f = cdsReqRes.FindField("CD_UNIDADE")) f->Props.Visible = false;
  Preenche_Valores_Normais(cdsReqRes);
}

void TfraConsulta_Clinica_Historico::HabilitaImpressaoResultado() {
  // Both are needed: the report is asked for by request, and a request without results has nothing
  // to print.
  btnImprimir_ResEx.SetEnabled(TemRegistros(cdsReqExa) && TemRegistros(cdsReqRes));
}

// The normal values of the patient's sex and age at the current request's date; a
// patient without birth date is of age 0.
void TfraConsulta_Clinica_Historico::Preenche_Valores_Normais(TClientDataSet& Resultados) {
  if (!TemRegistros(cdsReqExa) || !Resultados.Active()) return;
  // Gives no value, and not a zero date, when the field is missing or null, so that the callee can
  // tell an unknown date from a real one.
  auto data = [this](const char* campo) {
    TField* f = cdsReqExa.FindField(campo);
    return f && !f->IsNull() ? std::optional<TDateTime>(f->AsDateTime()) : std::nullopt;
  };
  // Age is taken at the request's date and not today, so an old result keeps the ranges that
  // applied when it was requested.
  PreencheValoresNormais(Resultados, TextoCampo(cdsReqExa, "SEXO"), data("DATANASCIMENTO"), data("DT_REQUER"));
}

// The laboratory's results report of the selected exam; services done elsewhere
// have their results in the list only.
void TfraConsulta_Clinica_Historico::btnImprimir_ResExClick() {
  if (!TemRegistros(cdsReqExa)) return;
  const Variant unidade = cdsReqExa.FieldByName("CD_UNIDADE").Value();
  // A null or zero unit marks a service done elsewhere, for which the laboratory's report is not
  // opened.
  if (unidade.IsNull() || unidade.AsInt() == 0) {
    Mensagem("Exame realizado em outra entidade: os resultados estão na lista abaixo.", 1);
    return;
  }
  const Variant grupo = cdsReqExa.FieldByName("CD_GRUPOEXA").Value();
  // The request carries the keys of the selected exam as named parameters. A null group is sent as
  // 0, so the report gets a number in any case.
  TPedidoTela p{"", "dmPlanilha", 0};
  p.Com("CD_UNIDADE", unidade)
      .Com("NR_REQUI", cdsReqExa.FieldByName("NR_REQUI").Value())
      .Com("CD_EXAME", cdsReqExa.FieldByName("CD_EXAME").Value())
      .Com("CD_GRUPOEXA", Variant(grupo.IsNull() ? 0 : grupo.AsInt()))
      .Com("DT_REQUER", cdsReqExa.FieldByName("DT_REQUER").Value())
      .Com("TODOS", Variant(LAB_CONFERIDO ? "N" : "S"));
  AbreTela(p, "Resultado de Exame");
}

// ---------------------------------------------------------------- radiology

void TfraConsulta_Clinica_Historico::CarregaRadiologia() {
  silencio_ = true;
  // Muted like the laboratory list, so that moving to the first request triggers no display before
  // the images are chosen.
  CopiaConsulta(cdsRX, TRx_req_item.Get_SQL(5), {{"NMATRICULA", Variant(static_cast<long long>(vNMatricula))}});
  cdsRX.First();
  silencio_ = false;
  // While the radiology filter is not set, cdsDoc is either unread or holds the attachments tab's
  // selection, so it has to be taken over for the first request.
  if (!filtroRadiologia_) FiltraRadiologia();
}

// The attachments of the current radiology request, the first one shown.
void TfraConsulta_Clinica_Historico::FiltraRadiologia() {
  if (!TemRegistros(cdsRX)) {
    pnRX.SetVisible(false);
    return;
  }
  const Variant pac(static_cast<long long>(vNMatricula));
  silencio_ = true;
  // Reads all the patient's attachments again and narrows them locally afterwards, as the
  // attachments tab may have left another filter on the same dataset.
  CopiaConsulta(cdsDoc, TDocumento_anexo.Get_SQL(7), {{"NMATRICULA", pac}});
  silencio_ = false;
  if (!TemRegistros(cdsDoc)) {
    pnRX.SetVisible(false);
    return;
  }
  // The request number is compared as trimmed, quoted text: " 123 " gives RX_REQ_NUMERO = '123'.
  cdsDoc.SetFilter("DE_TIPO_ANEXO = 'RADIOLOGIA' AND RX_REQ_NUMERO = " +
                   QuotedStr(Trim(cdsRX.FieldByName("RX_REQ_NUMERO").AsString())));
  silencio_ = true;
  cdsDoc.SetFiltered(true);
  // Must be set before MostraAnexo runs, as it decides between the small radiology image and the
  // attachment viewers.
  filtroRadiologia_ = true;
  Carrega_Lista_Imagens();
  // Muted once more because Carrega_Lista_Imagens ends by turning silencio_ off; without this,
  // First would show the image and the call below would show it a second time.
  silencio_ = true;
  cdsDoc.First();
  silencio_ = false;
  pnRX.SetVisible(TemRegistros(cdsDoc));
  MostraAnexo();
}

// Collects the attachment numbers that pass the current filter, without repeats and in list order:
// 5, 5, 9 gives 5, 9. It ends past the last row and with silencio_ off, so the caller has to
// reposition and mute again.
void TfraConsulta_Clinica_Historico::Carrega_Lista_Imagens() {
  Lista_ID_Imagens.clear();
  silencio_ = true;
  // Keeps bound controls from following every step of the walk; it must be paired with
  // EnableControls.
  cdsDoc.DisableControls();
  for (cdsDoc.First(); !cdsDoc.Eof(); cdsDoc.Next()) {
    const int64_t id = cdsDoc.FieldByName("ID_ANEXO").AsLargeInt();
    if (std::find(Lista_ID_Imagens.begin(), Lista_ID_Imagens.end(), id) == Lista_ID_Imagens.end())
      Lista_ID_Imagens.push_back(id);
  }
  cdsDoc.EnableControls();
  silencio_ = false;
}

// ---------------------------------------------------------------- attachments

void TfraConsulta_Clinica_Historico::CarregaAnexos() {
  // Reads again when the list was never opened or was closed, or when radiology has been using it.
  // Otherwise the rows and the position in them are kept.
  if (!cdsDoc.Active() || filtroRadiologia_) {
    silencio_ = true;
    // The radiology filter is lifted before the new rows come in, which also lets the block below
    // see an unfiltered list and apply its own.
    cdsDoc.SetFiltered(false);
    CopiaConsulta(cdsDoc, TDocumento_anexo.Get_SQL(7), {{"NMATRICULA", Variant(static_cast<long long>(vNMatricula))}});
    TDocumento_anexo.SetFieldsProperties(cdsDoc);
    silencio_ = false;
    filtroRadiologia_ = false;
  }
  // A filter already on is left alone, so a type picked in the combo survives leaving the tab and
  // coming back.
  if (TemRegistros(cdsDoc) && !cdsDoc.Filtered()) {
    silencio_ = true;
    cdsDoc.SetFilter("DE_TIPO_ANEXO <> 'RADIOLOGIA'");
    cdsDoc.SetFiltered(true);
    cdsDoc.First();
    silencio_ = false;
  }
  MostraAnexo();
}

// The filter combo: "Todos os Anexos" and one item per type of the list.
void TfraConsulta_Clinica_Historico::cdsDocAfterOpen() {
  // Starts from an empty combo, as this runs at each opening and the types may have changed.
  cbFiltro.Clear();
  const bool tem = TemRegistros(cdsDoc);
  cbFiltro.SetVisible(tem);
  if (!tem) return;
  cbFiltro.AddItem("Todos os Anexos", 0);
  std::vector<std::string> vistos;
  // Remembers the earlier state instead of simply ending with false: the handler can run inside a
  // reading that is itself muted, and must not lift that mute early.
  const bool antes = silencio_;
  silencio_ = true;
  for (cdsDoc.First(); !cdsDoc.Eof(); cdsDoc.Next()) {
    const std::string tipo = TextoCampo(cdsDoc, "DE_TIPO_ANEXO");
    // Rows without a type and types already listed are skipped, so each type appears once, in the
    // order of its first attachment.
    if (tipo.empty() || std::find(vistos.begin(), vistos.end(), tipo) != vistos.end()) continue;
    vistos.push_back(tipo);
    TField& id = cdsDoc.FieldByName("ID_TIPO_ANEXO");
    // The type's number travels with the item, and cbFiltroCloseUp reads it back to build the
    // filter.
    cbFiltro.AddItem(tipo, id.IsNull() ? 0 : id.AsLargeInt());
  }
  cdsDoc.First();
  silencio_ = antes;
  cbFiltro.SetItemIndex(0);
}

void TfraConsulta_Clinica_Historico::cdsDocAfterScroll() {
  if (!silencio_) MostraAnexo();
}

void TfraConsulta_Clinica_Historico::cbFiltroCloseUp() {
  const int i = cbFiltro.ItemIndex();
  // Nothing selected, or the list closed: there is nothing to filter.
  if (i < 0 || !cdsDoc.Active()) return;
  silencio_ = true;
  if (i == 0) {
    cdsDoc.SetFiltered(false);
  } else {
    // A type numbered 4 gives ... AND ID_TIPO_ANEXO=4, with radiology still left out.
    cdsDoc.SetFilter("DE_TIPO_ANEXO <> 'RADIOLOGIA' AND ID_TIPO_ANEXO=" + std::to_string(cbFiltro.ItemObject(i)));
    cdsDoc.SetFiltered(true);
  }
  // The first row of the new selection is reached while muted, so the attachment is published
  // once, by the call at the end.
  cdsDoc.First();
  silencio_ = false;
  MostraAnexo();
}

// The current attachment, written to the session's cache under a name of its own.
void TfraConsulta_Clinica_Historico::MostraAnexo() {
  const bool tem = TemRegistros(cdsDoc);
  // The position counts from 1, as in "3/12"; an empty list shows "0/0".
  const std::string posicao =
      tem ? std::to_string(cdsDoc.RecNo()) + "/" + std::to_string(cdsDoc.RecordCount()) : std::string("0/0");
  // Radiology has its own label, image and cache file (arquivoRX_), so showing an image there does
  // not replace the file the attachments tab is displaying. The return keeps the attachment
  // viewers untouched.
  if (filtroRadiologia_) {
    lbRX.SetCaption(posicao);
    imgRX.SetUrl(tem ? PublicaAnexo(arquivoRX_, cdsDoc).Url : std::string());
    dm().cdsImagem.Close();
    return;
  }
  lbAnexo.SetCaption(posicao);
  if (!tem) {
    // With no attachment left, the cached file is removed and both viewers are emptied, so nothing
    // of the previous one stays on screen.
    arquivoAnexo_.Remove();
    imgAnexo.SetUrl({});
    fmeAnexo.SetURL({});
    return;
  }
  const TAnexoPublicado a = PublicaAnexo(arquivoAnexo_, cdsDoc);
  // The content is now in the cache file, so the session's image dataset need not stay open.
  dm().cdsImagem.Close();
  if (a.Url.empty()) return;  // an empty file shows nothing new
  // One viewer is filled, the other is cleared and the matching page is brought forward, so a PDF
  // and an image are never shown together.
  if (a.Pdf) {
    fmeAnexo.SetURL(a.Url);
    imgAnexo.SetUrl({});
    pgcAnexo.SetActivePage(&tsPDF);
  } else {
    imgAnexo.SetStretch(a.Ajustar);
    imgAnexo.SetProportional(true);
    imgAnexo.SetUrl(a.Url);
    fmeAnexo.SetURL({});
    pgcAnexo.SetActivePage(&tsImagem);
  }
}

void TfraConsulta_Clinica_Historico::btnMaisClick() {
  // Without a patient there is nobody to attach the document to.
  if (vNMatricula == 0) return;
  AnexaDocumentoPaciente(vNMatricula);
  // Closing the list makes CarregaAnexos read it again, new document included; resetting the flag
  // sends the display to the attachment viewers.
  cdsDoc.Close();
  filtroRadiologia_ = false;
  TAguarde aguarde;
  CarregaAnexos();
}

// ---------------------------------------------------------------- printed pages

void TfraConsulta_Clinica_Historico::MostraInformacoes() {
  // Printed again each time the page is activated, unlike the consultations, and with an empty
  // specialty.
  const THistoricoImpresso h = ImprimeHistoricoPaciente("dmiHistorico_Ficha", vNMatricula, std::string());
  lbInformacoes.SetCaption(h.Disponivel ? std::string() : kHistoricoIndisponivel);
  lbInformacoes.SetVisible(!h.Disponivel);
  // When no page was produced, the frame keeps what it had, and the notice above tells the user.
  if (!h.Url.empty()) fmeInformacoes.SetURL(h.Url);
}

void TfraConsulta_Clinica_Historico::btnLayoutClick() { AbreTela(TPedidoTela{"", "dmiHistorico", 2}); }

}  // namespace vel
