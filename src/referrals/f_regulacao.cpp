#include "referrals/f_regulacao.h"

#include <algorithm>
#include <cmath>

#include "data/u_funcoes_data.h"
#include "data/u_log_servidor.h"
#include "data/u_mensagens.h"
#include "data/u_rotinas_dataset.h"
#include "data/u_trata_erro.h"
#include "data/utf8.h"
#include "frame/f_pesquisa_simples.h"
#include "frame/u_dm.h"
#include "frame/u_funcoes_js.h"
#include "frame/u_registro_telas.h"
#include "model/u_permissoes.h"
#include "platform/core/errors.h"
#include "platform/text/format.h"
#include "platform/ui/layout.h"
#include "platform/ui/session.h"
#include "referrals/f_agenda_guias.h"
#include "referrals/f_consistencia_regulacao.h"
#include "referrals/f_regula_guias.h"

namespace vel {

TfrmRegulacao& frmRegulacao() { return SessionInstance<TfrmRegulacao>(); }

namespace {

constexpr const char* kImgAgenda = "imgs/fichas/agendamento.svg";
constexpr const char* kImgPare = "imgs/fichas/pare.svg";
constexpr const char* kImgInterrogacao = "imgs/ui/question.svg";
constexpr const char* kImgGestante = "imgs/pacientes/gestante.svg";

constexpr TLayoutRow kLayout[] = {
    {.Name = "frmRegulacao", .Bounds = {0, 0, 1180, 640}, .Caption = ".: Regulação"},
    {.Name = "pnFiltro", .Align = alTop, .Height = 150},
    {.Name = "lbGuia", .Parent = "pnFiltro", .Bounds = {8, 4, 80, 17}},
    {.Name = "edID_GUIA_ENCA", .Parent = "pnFiltro", .Bounds = {8, 22, 80, 24}},
    {.Name = "lbData", .Parent = "pnFiltro", .Bounds = {96, 4, 200, 17}},
    {.Name = "edDATA_DE", .Parent = "pnFiltro", .Bounds = {96, 22, 96, 24}},
    {.Name = "edDATA_ATE", .Parent = "pnFiltro", .Bounds = {196, 22, 96, 24}},
    {.Name = "lbTipo", .Parent = "pnFiltro", .Bounds = {300, 4, 80, 17}},
    {.Name = "edCD_ENCAM", .Parent = "pnFiltro", .Bounds = {300, 22, 70, 24}},
    {.Name = "btnBusca_Tipo", .Parent = "pnFiltro", .Bounds = {372, 22, 24, 24}},
    {.Name = "lbUnidade", .Parent = "pnFiltro", .Bounds = {404, 4, 100, 17}},
    {.Name = "edCD_UNIDADE", .Parent = "pnFiltro", .Bounds = {404, 22, 70, 24}},
    {.Name = "btnBusca_Unidade", .Parent = "pnFiltro", .Bounds = {476, 22, 24, 24}},
    {.Name = "lbMedico", .Parent = "pnFiltro", .Bounds = {508, 4, 100, 17}},
    {.Name = "edCD_MEDICO", .Parent = "pnFiltro", .Bounds = {508, 22, 80, 24}},
    {.Name = "btnBusca_Medico", .Parent = "pnFiltro", .Bounds = {590, 22, 24, 24}},
    {.Name = "lbDestino", .Parent = "pnFiltro", .Bounds = {622, 4, 80, 17}},
    {.Name = "edCD_DESTINO", .Parent = "pnFiltro", .Bounds = {622, 22, 70, 24}},
    {.Name = "btnPesquisa_Destino", .Parent = "pnFiltro", .Bounds = {694, 22, 24, 24}},
    {.Name = "lbVaga", .Parent = "pnFiltro", .Bounds = {726, 4, 80, 17}},
    {.Name = "edCD_TIPO_VAGA", .Parent = "pnFiltro", .Bounds = {726, 22, 60, 24}},
    {.Name = "btnPesquisa_Vaga", .Parent = "pnFiltro", .Bounds = {788, 22, 24, 24}},
    {.Name = "lbPaciente", .Parent = "pnFiltro", .Bounds = {8, 52, 80, 17}},
    {.Name = "edNMATRICULA", .Parent = "pnFiltro", .Bounds = {8, 70, 80, 24}},
    {.Name = "btnPesquisa_Paciente", .Parent = "pnFiltro", .Bounds = {90, 70, 24, 24}},
    {.Name = "lbSexo", .Parent = "pnFiltro", .Bounds = {122, 52, 80, 17}},
    {.Name = "cbSEXO", .Parent = "pnFiltro", .Bounds = {122, 70, 110, 24}},
    {.Name = "lbIdade", .Parent = "pnFiltro", .Bounds = {240, 52, 100, 17}},
    {.Name = "edIDADE_DE", .Parent = "pnFiltro", .Bounds = {240, 70, 50, 24}},
    {.Name = "edIDADE_ATE", .Parent = "pnFiltro", .Bounds = {294, 70, 50, 24}},
    {.Name = "lbGestante", .Parent = "pnFiltro", .Bounds = {352, 52, 80, 17}},
    {.Name = "cbGESTANTE", .Parent = "pnFiltro", .Bounds = {352, 70, 120, 24}},
    {.Name = "btnPesquisa", .Parent = "pnFiltro", .Bounds = {482, 68, 100, 28}, .ScreenMask = "Carregando..."},
    {.Name = "chAberto", .Parent = "pnFiltro", .Bounds = {8, 112, 420, 20}},
    {.Name = "lbDuploClique", .Parent = "pnFiltro", .Bounds = {440, 114, 250, 17}},
    {.Name = "pnBotoes", .Align = alBottom, .Height = 44},
    {.Name = "pnNavegar", .Parent = "pnBotoes", .Bounds = {8, 7, 260, 30}},
    {.Name = "btnPrimeiro", .Parent = "pnNavegar", .Bounds = {0, 0, 40, 30}},
    {.Name = "btnAnterior", .Parent = "pnNavegar", .Bounds = {42, 0, 40, 30}},
    {.Name = "lblRegistro", .Parent = "pnNavegar", .Bounds = {90, 6, 80, 17}},
    {.Name = "btnProximo", .Parent = "pnNavegar", .Bounds = {176, 0, 40, 30}},
    {.Name = "btnUltimo", .Parent = "pnNavegar", .Bounds = {218, 0, 40, 30}},
    {.Name = "btnImprimir", .Parent = "pnBotoes", .Bounds = {620, 7, 100, 30}},
    {.Name = "btnListagem", .Parent = "pnBotoes", .Bounds = {726, 7, 100, 30}},
    {.Name = "btnAgendar", .Parent = "pnBotoes", .Bounds = {832, 7, 100, 30}},
    {.Name = "btnRegular", .Parent = "pnBotoes", .Bounds = {938, 7, 100, 30}},
    {.Name = "btnCancelar", .Parent = "pnBotoes", .Bounds = {1044, 7, 100, 30}, .ModalResult = mrCancel},
    {.Name = "dbgLista", .Align = alClient},
};

constexpr TColumnRow kColunas[] = {
    {.Field = "ICONE", .Title = "", .Width = 30},
    {.Field = "ID_GUIA_ENCA", .Title = "Código", .Width = 70},
    {.Field = "DT_GUIA_ENCA", .Title = "Data", .Width = 85},
    {.Field = "NMATRICULA", .Title = "Nº Matrícula", .Width = 80, .Visible = false},
    {.Field = "NOME", .Title = "Paciente", .Width = 230},
    {.Field = "SEXO", .Title = "Sexo", .Width = 40},
    {.Field = "IDADE", .Title = "Idade", .Width = 45},
    {.Field = "IMAGEM", .Title = "", .Width = 30},
    {.Field = "DESCRICAO", .Title = "Tipo", .Width = 170},
    {.Field = "DE_ENCA_TIPO_VAGA", .Title = "Vaga/Prioridade", .Width = 110},
    {.Field = "DE_ENCA_STATUS", .Title = "Situação Atual", .Width = 150},
    {.Field = "MEDICO", .Title = "Médico Solicitante", .Width = 160},
    {.Field = "NOMEFANTASIA", .Title = "Unidade Solicitante", .Width = 160},
    {.Field = "LUGAR", .Title = "Local do Encaminhamento", .Width = 150, .Visible = false},
    {.Field = "PONTUACAO", .Title = "Pont.", .Width = 45},
};

}  // namespace

TfrmRegulacao::TfrmRegulacao(TComponent* owner) : TForm(owner, "frmRegulacao") {
  ApplyLayout(*this, kLayout);
  SetBorderStyle(bsDialog);
  for (TEdit* e : {&edDATA_DE, &edDATA_ATE}) e->SetEditMask("!99/99/9999;1;_");
  cbSEXO.SetStyle(csDropDownList);
  cbSEXO.SetItems({"Ambos", "Masculino", "Feminino"});
  cbSEXO.SetItemIndex(0);
  cbGESTANTE.SetStyle(csDropDownList);
  cbGESTANTE.SetItems({"Independente", "Sim", "Não"});
  cbGESTANTE.SetItemIndex(0);
  chAberto.SetChecked(true);
  // A wide period may hold thousands: the list reads its answer as it scrolls.
  cdsLista.PacketRecords = 100;
  dsLista.SetDataSet(&cdsLista);
  dsLista.AutoEdit = false;
  dbgLista.SetDataSource(&dsLista);
  dbgLista.SetReadOnly(true);
  dbgLista.SetOptions(dgTitles | dgRowSelect | dgColumnResize | dgRowLines | dgTitleClick);
  dbgLista.SetPaging(true);
  dbgLista.SetPagingPageSize(12);
  AddColumns(dbgLista, kColunas);
  HabilitaOrdenacaoGrid(dbgLista);
  // Only the pictures show in their two columns.
  dbgLista.OnDrawColumnCell = [this](TDBGrid&, int, TColumn& c, TCellAttribs& a) {
    if (c.FieldName == "ICONE") {
      const std::string i = TextoCampo(cdsLista, "ICONE");
      a.Text = std::string();
      a.ImageUrl = i == "A" ? kImgAgenda : i == "R" ? kImgPare : kImgInterrogacao;
    } else if (c.FieldName == "IMAGEM") {
      a.Text = std::string();
      if (!TextoCampo(cdsLista, "CD_GESTACAO").empty()) a.ImageUrl = kImgGestante;
    }
  };
  dbgLista.OnTitleClick = [this](TColumn& c) {
    if (!ComLinha()) return;
    CriaIndicesOrdenacao(cdsLista);
    OrdenaColuna(cdsLista, c.FieldName, cdsLista.IndexName() != c.FieldName + "_index_asc");
  };
  dbgLista.OnDblClick = [this](TComponent&) { Detalhes(); };
  cdsLista.AfterScroll = [this](TDataSet&) { Contador(); };

  // Each search puts its code in the edit and lists again (the destination's does not).
  auto busca = [this](TEdit& e, auto pesquisa, bool relista) {
    return [this, &e, pesquisa, relista](TComponent&) {
      e.SetFocus();
      pesquisa();
      if (relista) btnPesquisaClick();
    };
  };
  btnBusca_Tipo.OnClick = busca(
      edCD_ENCAM,
      [this] { PesquisaEditFiltro("Tipo Guia/Espec. ", "TIPOENCA", "CD_ENCAM", "DESCRICAO", "FLG_ATIVO='S'", edCD_ENCAM); },
      true);
  btnBusca_Unidade.OnClick = busca(
      edCD_UNIDADE, [this] { PesquisaEdit("Unidade Solicitante", "CADUNI", "CD_UNIDADE", "NOMEFANTASIA", edCD_UNIDADE); },
      true);
  btnPesquisa_Destino.OnClick = busca(
      edCD_DESTINO, [this] { PesquisaEdit("Destino", "TELEFONES_UTEIS", "CONT", "LUGAR", edCD_DESTINO); }, false);
  btnPesquisa_Vaga.OnClick = busca(
      edCD_TIPO_VAGA,
      [this] {
        PesquisaEdit("Vaga/Prioridade", "ENCA_TIPO_VAGA", "CD_ENCA_TIPO_VAGA", "DE_ENCA_TIPO_VAGA", edCD_TIPO_VAGA);
      },
      true);
  btnBusca_Medico.OnClick = busca(
      edCD_MEDICO,
      [this] {
        TPedidoTela p{"", "frmPesq_Profissional", 0};
        p.Com("UNIDADE", Variant("T"));
        const TResultadoTela r = AbreTela(std::move(p), "Pesquisa de Profissionais");
        if (r.ModalResult == mrOk && !r.Valor("CD_MEDICO").IsNull()) edCD_MEDICO.SetText(r.Valor("CD_MEDICO").AsString());
      },
      true);
  btnPesquisa_Paciente.OnClick = busca(
      edNMATRICULA,
      [this] {
        // Its register buttons follow the user's rights.
        const TResultadoTela r = AbreTela(TPedidoTela{"", "frmPesq_Paciente", 0}, "Pesquisa de Pacientes");
        if (r.ModalResult == mrOk && !r.Valor("NMATRICULA").IsNull()) edNMATRICULA.SetText(r.Valor("NMATRICULA").AsString());
      },
      true);
  btnPesquisa.OnClick = Handler(this, &TfrmRegulacao::btnPesquisaClick);
  btnRegular.OnClick = Handler(this, &TfrmRegulacao::btnRegularClick);
  btnAgendar.OnClick = Handler(this, &TfrmRegulacao::btnAgendarClick);
  btnImprimir.OnClick = Handler(this, &TfrmRegulacao::btnImprimirClick);
  btnListagem.OnClick = Handler(this, &TfrmRegulacao::btnListagemClick);
  auto navega = [this](auto mover) {
    return [this, mover](TComponent&) {
      if (ComLinha()) mover(cdsLista);
    };
  };
  btnPrimeiro.OnClick = navega([](TDataSet& ds) { ds.First(); });
  btnAnterior.OnClick = navega([](TDataSet& ds) { ds.Prior(); });
  btnProximo.OnClick = navega([](TDataSet& ds) { ds.Next(); });
  btnUltimo.OnClick = navega([](TDataSet& ds) { ds.Last(); });
  SetKeyPreview(true);
  OnKeyDown = [](TComponent&, int& Key, TShiftState) {
    if (Key != vk::F1 + 8) return;
    Key = 0;
    frmConsistencia_Regulacao().ShowModal();
    Session::Current().FreeInstance(frmConsistencia_Regulacao());
  };
  OnShow = [this](TForm&) { UniFormShow(); };
  OnClose = [this](TForm&, TCloseAction&) { CorrigeAoFechar(); };
}

TfrmRegulacao::~TfrmRegulacao() = default;

void TfrmRegulacao::UniFormShow() {
  ConfiguraFormulario(*this, "Cad_Regulacao");
  AplicaPermissaoBotoes(*this, "Cad_Regulacao");
  Tdm& d = dm();
  d.cdsGet_Values.Close();
  d.cdsGet_Values.SetCommandText("SELECT ID_STATUS_GUIA_AGENDADA FROM DADOSMUNICIPIOS ");
  d.cdsGet_Values.Open();
  Status_Agendada = d.cdsGet_Values.IsEmpty() ? std::string() : Trim(d.cdsGet_Values.Field(0).AsString());
  d.cdsGet_Values.Close();
  const TDateTime hoje = std::floor(Date());
  edDATA_ATE.SetText(FormatDateTime("dd/mm/yyyy", hoje));
  const DateParts dp = DecodeDate(hoje);
  edDATA_DE.SetText(FormatDateTime("dd/mm/yyyy", EncodeDate(dp.year, dp.month, 1)));
  btnPesquisaClick();
  dbgLista.SetFocus();
}

bool TfrmRegulacao::ComLinha() { return cdsLista.Active() && !cdsLista.IsEmpty(); }

void TfrmRegulacao::btnPesquisaClick() {
  TFiltroRegulacao f;
  f.Guia = edID_GUIA_ENCA.Text();
  f.DataDe = edDATA_DE.Text();
  f.DataAte = edDATA_ATE.Text();
  f.Unidade = edCD_UNIDADE.Text();
  f.Medico = edCD_MEDICO.Text();
  f.Tipo = edCD_ENCAM.Text();
  f.TipoVaga = edCD_TIPO_VAGA.Text();
  f.Paciente = edNMATRICULA.Text();
  f.Destino = edCD_DESTINO.Text();
  f.Sexo = cbSEXO.ItemIndex();
  f.IdadeDe = edIDADE_DE.Text();
  f.IdadeAte = edIDADE_ATE.Text();
  f.Gestante = cbGESTANTE.ItemIndex();
  f.SoAbertas = chAberto.Checked();
  const TFilaRegulacao q = MontaFilaRegulacao(f, Date());
  if (!q.Valida) {
    Mensagem(q.Mensagem, q.Mensagem == "Data inválida!" ? 1 : 2);
    if (TControl* c = dynamic_cast<TControl*>(FindComponent(q.Foco))) c->SetFocus();
    return;
  }
  const int posicao = GuardaPosicao(cdsLista);
  // Closed first: an order set on an open list would read the rest of its answer.
  cdsLista.Close();
  cdsLista.SetIndexName({});
  dm().cdsGet_Data.OpenSetDataTo(q.SQL, q.Parametros, cdsLista);
  RestauraPosicao(cdsLista, posicao);
  pnNavegar.SetVisible(ComLinha());
  Contador();
}

// "n/..." until the whole answer is in.
void TfrmRegulacao::Contador() {
  if (!cdsLista.Active() || cdsLista.AllRecordsFetched()) return ContadorRegistros(cdsLista, lblRegistro);
  lblRegistro.SetCaption(std::to_string(std::max(cdsLista.RecNo(), 0)) + "/...");
}

bool TfrmRegulacao::Aguardando() {
  if (!ComLinha()) {
    Mensagem("Primeiro selecione uma solicitação!", 2);
    return false;
  }
  if (TextoCampo(cdsLista, "ICONE") != "E") {
    Mensagem("Esta solicitação já foi resolvida!", 2);
    return false;
  }
  return true;
}

void TfrmRegulacao::btnRegularClick() {
  if (!Aguardando()) return;
  {
    TfrmRegula_Guias& f = frmRegula_Guias();
    f.edGuia.SetText(TextoCampo(cdsLista, "ID_GUIA_ENCA"));
    f.edPaciente.SetText(TextoCampo(cdsLista, "NOME"));
    f.edMed_Solicitante.SetText(TextoCampo(cdsLista, "MEDICO"));
    f.edTipo.SetText(TextoCampo(cdsLista, "DESCRICAO"));
    f.edVagaPrioridade.SetText(TextoCampo(cdsLista, "DE_ENCA_TIPO_VAGA"));
    f.ID_GUIA = cdsLista.FieldByName("ID_GUIA_ENCA").AsInteger();
    f.ShowModal();
    Session::Current().FreeInstance(f);
  }
  btnPesquisaClick();
}

void TfrmRegulacao::btnAgendarClick() {
  if (!Aguardando()) return;
  {
    TfrmAgenda_Guias& f = frmAgenda_Guias();
    f.edGuia.SetText(TextoCampo(cdsLista, "ID_GUIA_ENCA"));
    f.edMatricula.SetText(TextoCampo(cdsLista, "NMATRICULA"));
    f.edPaciente.SetText(TextoCampo(cdsLista, "NOME"));
    f.edCD_MED_SOLICITANTE.SetText(TextoCampo(cdsLista, "CD_MEDICO"));
    f.edMed_Solicitante.SetText(TextoCampo(cdsLista, "MEDICO"));
    f.edTipo.SetText(TextoCampo(cdsLista, "DESCRICAO"));
    f.edCd_Espec.SetText(TextoCampo(cdsLista, "CD_ESPEC"));
    f.edEspecialidade.SetText(TextoCampo(cdsLista, "ESPECIFICACAO"));
    f.ShowModal();
    Session::Current().FreeInstance(f);
  }
  btnPesquisaClick();
}

void TfrmRegulacao::btnImprimirClick() {
  const std::string guia = TextoCampo(cdsLista, "ID_GUIA_ENCA");
  if (guia.empty()) return;
  // The shared print of referrals: the sheet of the referral's own unit, every
  // layout of its type, the built-in design for a layout not stored.
  try {
    TPedidoTela p{"", "dmiSolicitacoesGuias", 0};
    p.Com("GUIA", Variant(guia)).Com("IMPRESSAO", Variant("regulacao"));
    AbreTela(std::move(p), "Impressão da Guia");
  } catch (const EAbort&) {
    throw;
  } catch (const std::exception& e) {
    LogServidor(std::string("Impressão da regulação: ") + e.what());
    Mensagem("Não há nada para imprimir!", 0);
  }
}

void TfrmRegulacao::btnListagemClick() {
  TPedidoTela p{"", "frmRel_Encaminhamentos_Solicitacoes", 0};
  p.Com("edDATA_DE", Variant(edDATA_DE.Text()))
      .Com("edDATA_ATE", Variant(edDATA_ATE.Text()))
      .Com("edPaciente", Variant(edNMATRICULA.Text()))
      .Com("edUNID_SOLIC", Variant(edCD_UNIDADE.Text()))
      .Com("edTIPO_VAGA", Variant(edCD_TIPO_VAGA.Text()));
  AbreTela(std::move(p), "Relatório de Encaminhamentos e Solicitações");
}

void TfrmRegulacao::Detalhes() {
  const std::string guia = TextoCampo(cdsLista, "ID_GUIA_ENCA");
  if (guia.empty()) return;
  TPedidoTela p{"", "frmLista_Guias_Detalhe", 0};
  AbreTela(std::move(p.Com("ID_GUIA_ENCA", Variant(StrToIntSeguro(guia)))), "Detalhes da Solicitação");
}

void TfrmRegulacao::CorrigeAoFechar() {
  cdsLista.Close();
  if (Status_Agendada.empty()) return;
  int64_t agendada = 0;
  if (!TryStrToInt64(Status_Agendada, agendada)) return;
  try {
    const std::vector<TProblemaRegulacao> p = ProblemasRegulacao(EncodeDate(2017, 1, 1), static_cast<int>(agendada), true);
    if (p.empty()) return;
    Session::Current().ShowMask("Aguarde... ");
    CorrigeRegulacao(p, static_cast<int>(agendada));
    Session::Current().HideMask();
  } catch (const EAbort&) {
    Session::Current().HideMask();
  } catch (const std::exception& e) {
    Session::Current().HideMask();
    TrataExcecao(e);
  }
}

}  // namespace vel
