/*
 * Runs the hub window of the e-SUS export, where the user sets period, professional and options,
 * ticks record types and starts one run over them. Each type ties a row of TiposFichaESUS() to a
 * box, a list button and a kept dataset through the same index in tipos_. A list button opens the
 * type's exporter as a plain list and copies its rows into the kept dataset; the run later lends
 * that dataset to the same type's exporter. The run turns the screen's choices into a plan and
 * shows one exporter window per step, all writing into the shared exportacao_. With a single
 * batch, packing and marking wait until the last window has closed.
 */
#include "esus/export/f_esus_xml_fichas.h"

#include <algorithm>
#include <optional>

#include "data/u_faixa_texto.h"
#include "data/u_funcoes_data.h"
#include "data/u_gera_id.h"
#include "data/u_mensagens.h"
#include "data/u_sistema.h"
#include "data/utf8.h"
#include "esus/export/u_arquivo_esus.h"
#include "frame/f_pesq_profissional.h"
#include "frame/u_dm.h"
#include "frame/u_dm_velantrio.h"
#include "frame/u_funcoes_js.h"
#include "frame/u_mm.h"
#include "frame/u_sessao_atual.h"
#include "model/u_classe_cadmedico.h"
#include "platform/core/errors.h"
#include "platform/text/format.h"
#include "platform/ui/layout.h"
#include "platform/ui/palette.h"
#include "platform/ui/session.h"

namespace vel::esus {

// The window asks the session to free it in OnClose, so callers should fetch it here each time
// rather than keep the reference across a close.
TfrmESUS_XML_Fichas& frmESUS_XML_Fichas() { return SessionInstance<TfrmESUS_XML_Fichas>(); }

namespace {

// Preferences are both loaded and stored under this section; changing the text in only one place
// would make the saved choices unreachable.
constexpr const char* kSecao = "EXPORTA_ESUS";

// The fourteen type boxes and their list buttons have no row here because the constructor places
// them by index. The position of lblRNDS is also overwritten there, so moving it in this table has
// no effect.
constexpr TLayoutRow kLayout[] = {
    {.Name = "frmESUS_XML_Fichas",
     .Bounds = {0, 0, 900, 640},
     .Caption = ".: Integração E-SUS - Exportação das Fichas versão 3.0 ou superior do ESUS"},
    {.Name = "pgcIntegracao", .Align = alClient},
    {.Name = "tsExportacao", .Parent = "pgcIntegracao"},
    {.Name = "tsInconsistencia", .Parent = "pgcIntegracao"},
    {.Name = "tsParametros", .Parent = "pgcIntegracao"},
    {.Name = "pnFiltro", .Parent = "tsExportacao", .Align = alTop, .Height = 64},
    {.Name = "lbPeriodo", .Parent = "pnFiltro", .Bounds = {8, 6, 200, 16}},
    {.Name = "edDataInicial", .Parent = "pnFiltro", .Bounds = {8, 26, 110, 24}},
    {.Name = "edDataFinal", .Parent = "pnFiltro", .Bounds = {124, 26, 110, 24}},
    {.Name = "lbProfissional", .Parent = "pnFiltro", .Bounds = {248, 6, 120, 16}},
    {.Name = "edProfissional", .Parent = "pnFiltro", .Bounds = {248, 26, 80, 24}},
    {.Name = "btnBusca_Medico1", .Parent = "pnFiltro", .Bounds = {330, 26, 26, 24}},
    {.Name = "edNomeProfissional", .Parent = "pnFiltro", .Bounds = {360, 26, 300, 24}},
    {.Name = "cbSomenteNaoEnviadas", .Parent = "pnFiltro", .Bounds = {672, 28, 210, 20}},
    {.Name = "pnBotoes", .Parent = "tsExportacao", .Align = alBottom, .Height = 170},
    {.Name = "btnExportar", .Parent = "pnBotoes", .Bounds = {8, 8, 130, 34}, .FontBold = true},
    {.Name = "mmLog", .Parent = "pnBotoes", .Bounds = {146, 4, 730, 160}, .FontColor = clYellow, .Color = clBlack},
    {.Name = "lbLote", .Parent = "tsExportacao", .Bounds = {8, 72, 300, 16}, .FontBold = true},
    {.Name = "cbLote", .Parent = "tsExportacao", .Bounds = {8, 92, 260, 24}},
    {.Name = "pbProgresso", .Parent = "tsExportacao", .Bounds = {290, 94, 586, 18}, .Visible = false},
    {.Name = "lbTipos", .Parent = "tsExportacao", .Bounds = {8, 126, 300, 16}, .FontBold = true},
    {.Name = "btnTodasAcoes", .Parent = "tsExportacao", .Bounds = {320, 122, 80, 24}},
    {.Name = "btnNenhumaAcao", .Parent = "tsExportacao", .Bounds = {404, 122, 80, 24}},
    {.Name = "lblRNDS", .Parent = "tsExportacao", .Bounds = {720, 0, 200, 16}, .Visible = false, .FontColor = clRed},
    {.Name = "lbParametros", .Parent = "tsParametros", .Bounds = {8, 8, 500, 18}, .FontBold = true},
    {.Name = "lbDocumento", .Parent = "tsParametros", .Bounds = {8, 40, 260, 16}},
    {.Name = "cmbDocumento", .Parent = "tsParametros", .Bounds = {272, 36, 240, 24}},
    {.Name = "lbTipo_FAI", .Parent = "tsParametros", .Bounds = {8, 72, 260, 16}},
    {.Name = "cmbTipo_FAI", .Parent = "tsParametros", .Bounds = {272, 68, 240, 24}},
    {.Name = "mmCompleta", .Parent = "tsParametros", .Bounds = {8, 104, 520, 110}, .Visible = false},
};

}  // namespace

// The order of tipos_ must be that of TiposFichaESUS(), since one index addresses both: a swapped
// entry would put one type's caption and window on another type's box and dataset. AbreLista also
// relies on the position of cbFAO, index 3.
TfrmESUS_XML_Fichas::TfrmESUS_XML_Fichas(TComponent* owner)
    : TForm(owner, "frmESUS_XML_Fichas"),
      tipos_{{{&cbFCI, &btnFCI, &cdsFCI},
              {&cbFCD, &btnFCD, &cdsFCD},
              {&cbFAI, &btnFAI, &cdsFAI},
              {&cbFAO, &btnFAO, &cdsFAO},
              {&cbFAD, &btnFAD, &cdsFAD},
              {&cbFAC, &btnFAC, &cdsFAC},
              {&cbFPI, &btnFPI, &cdsFPI},
              {&cbFPC, &btnFPC, &cdsFPC},
              {&cbFVD, &btnFVD, &cdsFVD},
              {&cbFVT, &btnFVT, &cdsFVT},
              {&cbMCA, &btnMCA, &cdsMCA},
              {&cbSZM, &btnSZM, &cdsSZM},
              {&cbFAE, &btnFAE, &cdsFAE},
              {&cbFV, &btnFV, &cdsFV}}} {
  SetBorderStyle(bsSingle);
  ApplyLayout(*this, kLayout);
  edDataInicial.SetFieldLabel(" ");
  edDataFinal.SetFieldLabel(" ");
  edNomeProfissional.SetReadOnly(true);
  cbSomenteNaoEnviadas.SetChecked(true);
  cbLote.SetStyle(csDropDownList);
  // The position of an item is its meaning: index 1 makes the run use a single batch, and the
  // index is what gets stored as the preference. Reordering the items would change what users have
  // already saved. The two combos below follow the same rule.
  cbLote.SetItems({"Lotes por Tipo de Ficha", "Lote Único "});
  cbLote.SetItemIndex(0);
  cmbDocumento.SetStyle(csDropDownList);
  cmbDocumento.SetItems({"CNS (Padrão)", "CPF"});
  cmbDocumento.SetItemIndex(0);
  cmbTipo_FAI.SetStyle(csDropDownList);
  cmbTipo_FAI.SetItems({"Simplificada (padrão CDS)*", "Completa (CDS + Receita + Guia)"});
  cmbTipo_FAI.SetItemIndex(0);
  mmCompleta.SetReadOnly(true);
  mmCompleta.SetLines({"   Obs. Receitas: Revise as compatibilidades dos medicamentos com o ESUS ",
                       "no cadastro de Outros Medicamentos (Receita) e Produtos (módulo ",
                       "Farmácia, aba Tabelas) para um melhor aproveitamento desta rotina.",
                       "   Obs. Guias: Revise as compatibilidades dos tipos de encaminhamento e ",
                       "vaga com o ESUS nos cadastros de Tipos de Encaminhamento/SADT e Tipos ",
                       "de Vagas respectivamente para um melhor aproveitamento."});
  mmLog.SetReadOnly(true);
  mmLog.SetLines({"Selecione os tipos de Fichas e Clique em \"Gerar Lotes\" para iniciar Exportação..."});
  pbProgresso.SetMax(kMaximoProgressoESUS);

  // The fourteen types in two columns, each box with its list button.
  for (int i = 0; i < kTiposFichaESUS; ++i) {
    const TTipoFichaESUS& t = TiposFichaESUS()[static_cast<size_t>(i)];
    Tipo& x = tipos_[static_cast<size_t>(i)];
    // The first seven types fill the left column and the rest the right one. Type 9, for example,
    // gets column 1 and row 2, so its box starts at 448, 210 and its button at 782, 210.
    const int col = i / 7, lin = i % 7;
    x.cb->SetParent(&tsExportacao);
    x.cb->SetBounds(8 + col * 440, 154 + lin * 28, 330, 22);
    x.cb->SetCaption(std::string(t.Legenda));
    x.cb->SetChecked(true);
    x.btn->SetParent(&tsExportacao);
    x.btn->SetBounds(342 + col * 440, 154 + lin * 28, 30, 22);
    x.btn->SetCaption("...");
    x.btn->SetHint("Escolher as fichas a exportar");
    x.btn->SetScreenMask("Carregando...");
    x.btn->OnClick = [this, i](TComponent&) { AbreLista(i); };
  }
  // cbFV is type 13, column 1 and row 6, so its box starts at 448, 322. The label goes 150 to the
  // right and 3 down, at 598, 325; it must be moved by hand if the grid above changes.
  lblRNDS.SetBounds(448 + 150, 154 + 6 * 28 + 3, 190, 16);  // beside cbFV

  btnTodasAcoes.OnClick = [this](TComponent&) { TodasAcoes(true); };
  btnNenhumaAcao.OnClick = [this](TComponent&) { TodasAcoes(false); };
  // The kept lists were filled under the previous value of this box, so a change drops them all,
  // along with the rows ticked in them.
  cbSomenteNaoEnviadas.OnChange = [this](TComponent&) { FechaListas(); };
  cmbTipo_FAI.OnChange = [this](TComponent&) { mmCompleta.SetVisible(cmbTipo_FAI.ItemIndex() == 1); };
  edProfissional.OnExit = [this](TComponent&) { edProfissionalExit(); };
  btnBusca_Medico1.OnClick = [this](TComponent&) {
    edProfissional.SetFocus();
    TfrmPesq_Profissional& p = frmPesq_Profissional();
    p.Unidade = "A";
    if (p.ShowModal() == mrOk) {
      edProfissional.SetText(p.cdsPesquisa.FieldByName("CD_MEDICO").AsString());
      // The exit handler is called directly so that the name matches the code just chosen, without
      // waiting for the user to leave the field.
      edProfissionalExit();
    }
    btnExportar.SetFocus();
  };
  btnExportar.OnClick = [this](TComponent&) { btnExportarClick(); };
  OnShow = [this](TForm&) { UniFormShow(); };
  // The preferences are read from this window's combos, so they are saved before the instance is
  // released. Nothing may use the window's members after FreeInstance.
  OnClose = [this](TForm&, TCloseAction&) {
    GravaPreferencias();
    Session::Current().FreeInstance(*this);
  };
}

TfrmESUS_XML_Fichas::~TfrmESUS_XML_Fichas() = default;

// Restores the user's three choices, proposes the current month as the period and enables only the
// types that can run here. Dates and ticks are set anew at each showing; only the combos are
// remembered.
void TfrmESUS_XML_Fichas::UniFormShow() {
  ConfiguraFormulario(*this, "");
  Tdm& d = dm();
  d.CarregaPreferencias(UsuarioAtualSessao(), kSecao);
  // All three read leniently: a stored text that is not an index must not keep
  // the window from opening.
  cbLote.SetItemIndex(IndicePreferenciaESUS(d.GetPreferencia("TIPO_LOTE", "0"), 2));
  cmbDocumento.SetItemIndex(IndicePreferenciaESUS(d.GetPreferencia("DOC_PADRAO", "0"), 2));
  cmbTipo_FAI.SetItemIndex(IndicePreferenciaESUS(d.GetPreferencia("FAI_TIPO", "0"), 2));
  d.FechaPreferencias();
  // Set explicitly so that the note matches the restored choice, whether or not setting the index
  // in code fires OnChange.
  mmCompleta.SetVisible(cmbTipo_FAI.ItemIndex() == 1);
  // A session folder already set is kept; the cache folder only fills an empty one.
  if (uMM().CAM_SESSAO.empty()) uMM().CAM_SESSAO = Session::Current().CacheFolder();
  pgcIntegracao.SetActivePage(&tsExportacao);
  // The period runs from the first to the last day of the current month: opened on 14 February
  // 2024, it proposes 1 to 29 February.
  const DateParts hoje = DecodeDate(vel::Date());
  edDataInicial.SetDate(EncodeDate(hoje.year, hoje.month, 1));
  edDataFinal.SetDate(EncodeDate(hoje.year, hoje.month, DaysInMonth(hoje.year, hoje.month)));
  // A type whose exporter window is not in this build stays out of the run.
  for (int i = 0; i < kTiposFichaESUS; ++i) {
    const TTipoFichaESUS& t = TiposFichaESUS()[static_cast<size_t>(i)];
    Tipo& x = tipos_[static_cast<size_t>(i)];
    // The list button needs the window named in Janela, because AbreLista opens no other. The box
    // is content with either layout, so a type may be ticked while its list button stays disabled.
    const bool lista = ExportadorRegistradoESUS(t.Janela);
    const bool caixa = lista || (!t.JanelaCompleta.empty() && ExportadorRegistradoESUS(t.JanelaCompleta));
    x.cb->SetEnabled(caixa);
    x.cb->SetChecked(caixa);
    x.btn->SetEnabled(lista);
  }
  // This has to come after the loop, which would otherwise enable and tick cbFV again. With the
  // box disabled, "Todas" and the run both pass vaccination over.
  const bool rnds = dmVel().vESUS_Vacinacao == "R";
  if (rnds) {
    cbFV.SetEnabled(false);
    btnFV.SetEnabled(false);
    cbFV.SetChecked(false);
  }
  lblRNDS.SetVisible(rnds);
}

// Stores the three combo indexes as text for the current user. The section is loaded again first
// because UniFormShow closed the preferences after reading them.
void TfrmESUS_XML_Fichas::GravaPreferencias() {
  Tdm& d = dm();
  const int usuario = UsuarioAtualSessao();
  d.CarregaPreferencias(usuario, kSecao);
  d.SetPreferencia("TIPO_LOTE", std::to_string(cbLote.ItemIndex()), kSecao, usuario);
  d.SetPreferencia("DOC_PADRAO", std::to_string(cmbDocumento.ItemIndex()), kSecao, usuario);
  d.SetPreferencia("FAI_TIPO", std::to_string(cmbTipo_FAI.ItemIndex()), kSecao, usuario);
  d.GravaPreferencias();
}

void TfrmESUS_XML_Fichas::TodasAcoes(bool marca) {
  // "Todas" leaves the disabled ones (no window, vaccination to the RNDS) unticked.
  for (Tipo& x : tipos_) x.cb->SetChecked(marca && x.cb->Enabled());
}

// Closes the kept list of each type, which discards the rows chosen by hand. It runs when the
// not-sent filter changes and at the end of a run that was not cut short.
void TfrmESUS_XML_Fichas::FechaListas() {
  for (Tipo& x : tipos_) x.cds->Close();
}

// Looks up the name for the typed code. The name is for display and the log only; the exporters
// receive the code text itself through Filtros.
void TfrmESUS_XML_Fichas::edProfissionalExit() {
  const std::string codigo = Trim(edProfissional.Text());
  // An unknown code clears the name too: the log must not name someone the
  // exporters do not filter by.
  edNomeProfissional.SetText("");
  if (codigo.empty()) return;
  Tdm& d = dm();
  // cdsGet_Data belongs to the shared data module, so it is closed before its SQL is replaced and
  // again once the name has been read.
  d.cdsGet_Data.Close();
  d.cdsGet_Data.SetCommandText(TCadmedico.Get_SQL(2));
  d.cdsGet_Data.Params.ParamByName("CD_MEDICO").SetValue(CodigoNaColuna(codigo, kTamMedico));  // null: nobody
  d.cdsGet_Data.Open();
  if (!d.cdsGet_Data.IsEmpty()) edNomeProfissional.SetText(d.cdsGet_Data.FieldByName("NOME").AsString());
  d.cdsGet_Data.Close();
}

// The values are positional and must follow the field order of TFiltrosESUS; the two dates, or the
// two flags, could be swapped without the compiler noticing.
TFiltrosESUS TfrmESUS_XML_Fichas::Filtros(bool completas) const {
  return {edDataInicial.Date(), edDataFinal.Date(), Trim(edProfissional.Text()), cbSomenteNaoEnviadas.Checked(), completas};
}

// Shows one type's exporter as a list only and keeps what the user leaves in it for the next run.
// Nothing is exported here.
void TfrmESUS_XML_Fichas::AbreLista(int tipo) {
  const TTipoFichaESUS& t = TiposFichaESUS()[static_cast<size_t>(tipo)];
  // The list is always the simplified individual attendance's: both layouts list alike.
  TfrmESUS_XML_Base& w = ExportadorESUS(t.Janela);
  // Index 3 is cbFAO, the one type whose list is opened with the complete-records filter on.
  w.RecebeFiltros(Filtros(tipo == 3));
  w.Exportacao = nullptr;
  w.ListaMantida = tipos_[static_cast<size_t>(tipo)].cds;
  w.Tag = 2;
  w.ShowModal();
  TClientDataSet& mantida = *tipos_[static_cast<size_t>(tipo)].cds;
  // The earlier choice is dropped first, so a window that leaves no open list also leaves no kept
  // one.
  mantida.Close();
  if (w.cdsLista.Active()) {
    // A row still being edited is posted before the copy, so that a tick just made is part of the
    // data taken over.
    if (w.cdsLista.State() == dsEdit || w.cdsLista.State() == dsInsert) w.cdsLista.Post();
    mantida.SetData(w.cdsLista.Data());
  }
}

// Adds one line to the log by rewriting its whole text. The first line goes in without a break
// before it; Linha("") after other text adds just a break, which shows as a blank line.
void TfrmESUS_XML_Fichas::Linha(const std::string& linha) {
  // On the text, as the exporters append theirs: an empty line stays.
  const std::string t = mmLog.Text();
  mmLog.SetText(t.empty() ? linha : t + "\r\n" + linha);
}

// Delivers the files of all windows as one batch and returns false when packing or marking failed.
// Each log step is flushed, so the browser shows progress while the packing goes on.
bool TfrmESUS_XML_Fichas::LoteGeral(int lote) {
  // Every window's records are marked together once the batch exists.
  return EntregaLoteESUS(exportacao_.Arquivos, exportacao_.Marcas, lote, kFinalLoteGeralESUS, "Erro ao compactar o lote",
                         "Erro ao gerar arquivo!", [this](const std::string& l) {
                           Linha(l);
                           Session::Current().FlushNow();
                         });
}

// Checks the dates, the unit's municipality code and the selection before touching any state, so a
// refused click leaves the log and the last run's data as they were. Then it walks the plan one
// modal window at a time and ends with the single batch, if chosen, and a closing message.
void TfrmESUS_XML_Fichas::btnExportarClick() {
  if (DataVazia(DateToStr(edDataInicial.Date()))) {
    Mensagem("Informe a data inicial para a transmissão!", 2);
    edDataInicial.SetFocus();
    return;
  }
  if (DataVazia(DateToStr(edDataFinal.Date()))) {
    Mensagem("Informe a data final para a transmissão!", 2);
    edDataFinal.SetFocus();
    return;
  }
  TClientDataSet& ua = dm().cdsUA;
  if (Trim(ua.FieldByName("CD_MUNICIPIO").AsString()).empty()) {
    Mensagem(
        "Não foi informado o código do município no cadastro da Unidade Atual! \rVerifique no cadastro de Unidades "
        "(Módulo Principal).",
        2);
    return;
  }
  // A run of nothing would end in success over nothing exported.
  if (std::none_of(tipos_.begin(), tipos_.end(), [](const Tipo& x) { return x.cb->Checked() && x.cb->Enabled(); })) {
    Mensagem("Selecione ao menos um tipo de ficha para exportar!", 2);
    btnTodasAcoes.SetFocus();
    return;
  }
  Session& s = Session::Current();
  mmLog.SetLines({});
  pbProgresso.SetMax(kMaximoProgressoESUS);
  pbProgresso.SetPosition(0);
  pbProgresso.SetVisible(true);
  Linha("Iniciando Exportação...");
  Linha("Unidade: " + ua.FieldByName("NOMEFANTASIA").AsString());
  Linha("Atendimentos entre " + DateToStr(edDataInicial.Date()) + " e " + DateToStr(edDataFinal.Date()));
  if (!Trim(edProfissional.Text()).empty()) Linha("Profissional: " + edNomeProfissional.Text());
  Linha("...");
  s.FlushNow();
  // The window can run more than once while open. Without this reset, files and marks of the
  // previous run would go into the new one. The reset also clears the log pointer, hence the next
  // line.
  exportacao_ = TExportacaoESUS{};
  exportacao_.mmLog = &mmLog;

  TEstadoHubESUS estado;
  estado.LoteUnico = cbLote.ItemIndex() == 1;
  if (estado.LoteUnico) {
    try {
      // The number is drawn once, before any window opens, so that all steps can share it. If that
      // fails, the log says so and the exception ends the run with nothing exported.
      estado.Lote = GeraID("ESUS_LOTE");
    } catch (...) {
      Linha("Erro ao criar lote...");
      throw;
    }
    Linha("Criando lote " + std::to_string(estado.Lote) + "...");
    Linha("");
    s.FlushNow();
  }
  estado.PrefereCPF = cmbDocumento.ItemIndex() == 1;
  estado.FAICompleta = cmbTipo_FAI.ItemIndex() == 1;
  estado.VacinacaoRNDS = dmVel().vESUS_Vacinacao == "R";
  for (int i = 0; i < kTiposFichaESUS; ++i) {
    const Tipo& x = tipos_[static_cast<size_t>(i)];
    // Enabled is tested together with the tick, as in the selection check above, so the plan gets
    // exactly the types that check counted.
    estado.Marcados[static_cast<size_t>(i)] = x.cb->Checked() && x.cb->Enabled();
  }

  // The types whose window could not deliver its batch: the run goes on without them.
  std::vector<std::string> falhas;
  for (const TPassoESUS& p : PlanoExportacaoESUS(estado)) {
    if (!ExportadorRegistradoESUS(p.Janela)) continue;  // the chosen layout's window is not in this build
    pbProgresso.SetPosition(p.Posicao);
    Linha(p.LinhaLog);
    // The mask goes however the window ends.
    std::optional<TMascaraESUS> mascara;
    // The mask exists only for steps that ask for it. Being local to the loop body, it is removed
    // before the next step and also when an exception leaves the loop.
    if (p.Mascara) mascara.emplace(*this, p.LinhaLog);
    s.FlushNow();
    TfrmESUS_XML_Base& w = ExportadorESUS(p.Janela);
    // Everything from here to RecebeFiltros must be set before ShowModal, which returns only when
    // the window has closed. Tag decides whether the window runs by itself or waits for the user.
    w.Tag = p.Tag;
    // A step without a batch number leaves the window's own Lote alone, and an unset PrefereCPF
    // likewise keeps the window's value.
    if (p.Lote > 0) w.Lote = p.Lote;
    if (p.PrefereCPF) w.PrefereCPF = *p.PrefereCPF;
    w.Exportacao = &exportacao_;
    w.ListaMantida = tipos_[static_cast<size_t>(p.Tipo)].cds;
    w.RecebeFiltros(Filtros(p.SomenteCompletas));
    exportacao_.Falhou = false;
    w.ShowModal();
    if (exportacao_.Falhou) falhas.emplace_back(TiposFichaESUS()[static_cast<size_t>(p.Tipo)].Legenda);
    Linha("...");
    if (!p.Mascara) s.FlushNow();
  }

  // Evaluated left to right, so LoteGeral runs only when there are files and a single batch was
  // chosen. If it fails, the method leaves before FechaListas: the kept lists survive for another
  // attempt and no success is announced.
  if (!exportacao_.Arquivos.empty() && estado.LoteUnico && !LoteGeral(estado.Lote)) return;
  pbProgresso.SetPosition(kMaximoProgressoESUS);
  FechaListas();
  // Failures are reported before the empty-run check, so a run in which every batch failed is not
  // described as having found nothing. The captions are joined with commas, with none before the
  // first.
  if (!falhas.empty()) {
    std::string texto = "Exportação concluída com falhas: ";
    for (size_t i = 0; i < falhas.size(); ++i) texto += (i ? ", " : "") + falhas[i];
    Linha(texto);
    Mensagem(texto, 0);
    return;
  }
  Linha("Exportação concluída...");
  // No window wrote a file (nothing in the period, or everything sent already): no success.
  if (exportacao_.Arquivos.empty()) {
    Mensagem("Nenhuma ficha exportada!", 2);
    return;
  }
  Mensagem("Exportação realizada com sucesso!", 2);
}

}  // namespace vel::esus
