#include "consultation/room/f_consultorio.h"

#include "data/u_estados_tela.h"
#include "data/u_funcoes_data.h"
#include "data/u_mensagens.h"
#include "data/u_rotinas_dataset.h"
#include "data/utf8.h"
#include "frame/u_dm.h"
#include "frame/u_dm_velantrio.h"
#include "frame/u_funcoes_js.h"
#include "frame/u_mm.h"
#include "frame/u_registro_telas.h"
#include "model/u_classe_cadmedico.h"
#include "model/u_classe_dadosmunicipios.h"
#include "model/u_classe_fichaatendimento.h"
#include "model/u_classe_usuario_certificado.h"
#include "platform/core/datetime.h"
#include "platform/text/encoding.h"
#include "platform/text/format.h"
#include "platform/ui/layout.h"
#include "platform/ui/session.h"
#include "reception/desk/u_paciente_painel.h"
#include "reception/desk/u_painel_chamada.h"
#include "frame/u_cores_ficha.h"

namespace vel {

TfrmConsultorio& frmConsultorio() { return SessionInstance<TfrmConsultorio>(); }

namespace {

constexpr const char* kSecao = "CONSULTORIO";
constexpr const char* kImgSim = "imgs/fichas/checked.svg";
constexpr const char* kImgNao = "imgs/fichas/unchecked.svg";
constexpr const char* kImgProtocolo = "imgs/fichas/protocolo.svg";
const char* const kItens[] = {"Mostrar somente Meus", "Mostrar somente Triados", "Ocultar Atendidos", "Ocultar Observados"};
const char* const kPrefItens[] = {"MEUS", "TRIAGEM", "AGUARDANDO", "OBSERVADOS"};
constexpr const char* kFalta =
    "Já foi lançada uma falta para o paciente nesse atendimento!\rPara visualizar o motivo ou defazer o lançamento de "
    "falta, clique no botão \"Falta\"";
constexpr const char* kNaoAtendido =
    "Este paciente ainda não foi atendido!\rSomente será possível assinar eletronicamente após atendimento.";

constexpr TLayoutRow kLayout[] = {
    {.Name = "frmConsultorio", .Bounds = {0, 0, 1150, 680}, .Caption = ".: Consultório"},
    {.Name = "pnFiltro", .Align = alTop, .Height = 62},
    {.Name = "mcData", .Parent = "pnFiltro", .Bounds = {8, 2, 110, 56}},
    {.Name = "cbTurno", .Parent = "pnFiltro", .Bounds = {124, 2, 130, 56}},
    {.Name = "cmbOrdem", .Parent = "pnFiltro", .Bounds = {260, 2, 200, 56}},
    {.Name = "cmbFiltro", .Parent = "pnFiltro", .Bounds = {466, 2, 200, 56}},
    {.Name = "pmnFiltros", .Parent = "pnFiltro", .Bounds = {672, 26, 100, 28}},
    {.Name = "btnAtualizar", .Parent = "pnFiltro", .Bounds = {778, 26, 100, 28}, .ScreenMask = "Aguarde..."},
    {.Name = "btnSair", .Parent = "pnFiltro", .Bounds = {884, 26, 90, 28}},
    {.Name = "lblMEDICO_NOME", .Parent = "pnFiltro", .Bounds = {8, 2, 1, 1}, .Visible = false},
    {.Name = "edMedico", .Parent = "pnFiltro", .Bounds = {8, 2, 1, 1}, .Visible = false},
    {.Name = "pnTitulo", .Align = alTop, .Height = 34, .Color = 0x00808000},
    {.Name = "lblTitulo",
     .Parent = "pnTitulo",
     .Bounds = {8, 8, 420, 20},
     .Caption = ".: Sala de Espera",
     .FontBold = true,
     .FontColor = clWhite},
    {.Name = "lblRegistro", .Parent = "pnTitulo", .Bounds = {430, 8, 80, 20}, .Caption = "0/0 ", .FontColor = clWhite},
    {.Name = "pnPacientes", .Parent = "pnTitulo", .Bounds = {560, 8, 140, 20}, .FontBold = true, .FontColor = clWhite},
    {.Name = "pnAtendidos", .Parent = "pnTitulo", .Bounds = {710, 8, 140, 20}, .FontColor = clWhite},
    {.Name = "pnAguardando", .Parent = "pnTitulo", .Bounds = {860, 8, 140, 20}, .FontColor = clWhite},
    {.Name = "pnPaciente", .Align = alTop, .Height = 112, .Visible = false},
    {.Name = "imgFoto", .Parent = "pnPaciente", .Bounds = {6, 4, 90, 104}},
    {.Name = "lblMatricula", .Parent = "pnPaciente", .Bounds = {104, 6, 170, 18}},
    {.Name = "lblCartao", .Parent = "pnPaciente", .Bounds = {280, 6, 220, 18}},
    {.Name = "lblProntuario", .Parent = "pnPaciente", .Bounds = {506, 6, 200, 18}},
    {.Name = "dbtNOME", .Parent = "pnPaciente", .Bounds = {104, 28, 600, 20}, .FontBold = true},
    {.Name = "lblNascimento", .Parent = "pnPaciente", .Bounds = {104, 52, 170, 18}},
    {.Name = "lblMae", .Parent = "pnPaciente", .Bounds = {280, 52, 420, 18}},
    {.Name = "lblArea", .Parent = "pnPaciente", .Bounds = {104, 72, 400, 18}},
    {.Name = "lblFatores", .Parent = "pnPaciente", .Bounds = {104, 92, 700, 18}, .FontColor = clMaroon},
    {.Name = "btnOcultar", .Parent = "pnPaciente", .Bounds = {720, 6, 90, 26}},
    {.Name = "pnBotoes", .Align = alBottom, .Height = 42},
    {.Name = "btnPainel", .Parent = "pnBotoes", .Bounds = {5, 7, 170, 28}},
    {.Name = "btnFalta", .Parent = "pnBotoes", .Bounds = {180, 7, 100, 28}},
    {.Name = "btnConsulta",
     .Parent = "pnBotoes",
     .Bounds = {285, 7, 110, 28},
     .ScreenMask = "Aguarde, preparando ambiente ..."},
    {.Name = "btnAgendamento", .Parent = "pnBotoes", .Bounds = {400, 7, 120, 28}},
    {.Name = "btnFicha_Atendimento", .Parent = "pnBotoes", .Bounds = {525, 7, 100, 28}},
    {.Name = "btnPlanilha", .Parent = "pnBotoes", .Bounds = {630, 7, 100, 28}},
    {.Name = "pnPainel", .Align = alBottom, .Height = 62},
    {.Name = "edConsultorio", .Parent = "pnPainel", .Bounds = {8, 2, 180, 56}},
    {.Name = "lblUltimo", .Parent = "pnPainel", .Bounds = {200, 30, 560, 20}, .Caption = "...", .FontBold = true},
    {.Name = "btnHistoricoChamadas", .Parent = "pnPainel", .Bounds = {770, 26, 100, 28}},
    {.Name = "pnCertificado", .Align = alBottom, .Height = 38, .Visible = false},
    {.Name = "lblCertificado",
     .Parent = "pnCertificado",
     .Bounds = {8, 10, 250, 20},
     .Caption = ".: Certificado Digital Disponível:",
     .FontBold = true},
    {.Name = "btnAssinarFicha", .Parent = "pnCertificado", .Bounds = {260, 5, 190, 28}},
    {.Name = "btnEmail", .Parent = "pnCertificado", .Bounds = {455, 5, 150, 28}},
    {.Name = "btnMonitorAssinaturas", .Parent = "pnCertificado", .Bounds = {610, 5, 180, 28}},
    {.Name = "dbgEspera", .Align = alClient},
};

constexpr TColumnRow kColunas[] = {
    {.Field = "POSCONSULTA", .Title = "Atend.", .Width = 50},
    {.Field = "ORDEM_ATENDIMENTO", .Title = "Ord.", .Width = 40, .Alignment = taRightJustify},
    {.Field = "NFICHA", .Title = "Ficha", .Width = 60, .TitleAlignment = taRightJustify, .Alignment = taRightJustify},
    {.Field = "HORA", .Title = "Abertura", .Width = 75},
    {.Field = "NOME", .Title = "Paciente", .Width = 280},
    {.Field = "IDADE", .Title = "Idade", .Width = 45, .TitleAlignment = taRightJustify, .Alignment = taRightJustify},
    {.Field = "FLG_ESUS", .Title = "ESUS", .Width = 45},
    {.Field = "FLG_TRIAGEM", .Title = "Triag.", .Width = 45},
    {.Field = "FLG_CHAMOU_PAINEL", .Title = "Chamou", .Width = 55},
    {.Field = "HR_CONCLUIU_TRIAGEM", .Title = "Concl. Triagem", .Width = 100},
    {.Field = "DE_TIPO_ATEND", .Title = "Tipo de Atendimento", .Width = 150},
    {.Field = "TIPOFICHA", .Title = "Tipo de Ficha", .Width = 150},
    {.Field = "HORA_AGENDA", .Title = "Agendado", .Width = 75},
    {.Field = "ESPERA", .Title = "Espera", .Width = 75},
    {.Field = "FLG_OBSERVACAO", .Title = "Obs.", .Width = 40},
    {.Field = "FLG_HIPERDIA", .Title = "Hpd.", .Width = 40},
};

std::string Texto(TDataSet& ds, const char* campo) {
  TField* f = ds.Active() ? ds.FindField(campo) : nullptr;
  return f && !f->IsNull() ? Trim(f->AsString()) : std::string();
}

bool Aberto(const TDataSet& ds) { return ds.Active() && !ds.IsEmpty(); }

int UnidadeAtual() {
  TClientDataSet& ua = dm().cdsUA;
  return Aberto(ua) ? ua.FieldByName("CD_UNIDADE").AsInteger() : 0;
}

int Usuario() {
  int64_t u = 0;
  TryStrToInt64(Trim(uMM().US_CODIGO), u);
  return static_cast<int>(u);
}

void Copia(const TConsultaRecepcao& c, TClientDataSet& destino) {
  TUniClientDataSet& g = dm().cdsGet_Data;
  destino.Close();
  g.Close();
  g.SetCommandText(c.Sql);
  for (auto& [nome, valor] : c.Params) g.Params.ParamByName(nome).SetValue(valor);
  try {
    g.OpenSetDataTo(destino);
  } catch (...) {
    g.Close();
    throw;
  }
  g.Close();
}

}  // namespace

TfrmConsultorio::TfrmConsultorio(TComponent* owner) : TForm(owner, "frmConsultorio") {
  ApplyLayout(*this, kLayout);
  dsEspera.SetDataSet(&cdsEspera);
  dsEspera.AutoEdit = false;
  mcData.SetFieldLabel("Data");
  mcData.SetEditMask("99/99/9999");
  cbTurno.SetFieldLabel("Turno");
  cbTurno.SetStyle(csDropDownList);
  cmbOrdem.SetFieldLabel("Ordem");
  cmbOrdem.SetStyle(csDropDownList);
  for (const char* o : kOrdensConsultorio) cmbOrdem.AddItem(o);
  cmbOrdem.SetItemIndex(0);
  cmbFiltro.SetFieldLabel("Tipo de Atendimento");
  cmbFiltro.SetStyle(csDropDownList);
  cmbFiltro.AddItem("Independente");
  cmbFiltro.SetItemIndex(0);
  cmbFiltro.SetVisible(false);
  edConsultorio.SetFieldLabel(".: Consultório:");
  edConsultorio.SetText("000");
  for (int i = 0; i < 4; ++i)
    pmnFiltros.AddItem(kItens[i], [this, i](TComponent&) {
      DefineItem(i, !itens_[i]);
      btnAtualizarClick();
    });
  pmnFiltros.SetMenuOnClick(true);
  imgFoto.SetStretch(true);
  imgFoto.SetProportional(true);

  dbgEspera.SetDataSource(&dsEspera);
  dbgEspera.SetReadOnly(true);
  dbgEspera.SetOptions(dgTitles | dgRowSelect | dgColumnResize | dgColumnMove | dgRowLines);
  AddColumns(dbgEspera, kColunas);
  dbgEspera.OnDrawColumnCell = [this](TDBGrid&, int, TColumn& col, TCellAttribs& a) {
    if (auto c = CorDoTexto(Texto(cdsEspera, "COR_GRID"))) {
      a.Color = *c;
      a.FontColor = clBlack;
    } else if (!Texto(cdsEspera, "CD_MOTIVO_FALTA").empty()) {
      a.FontColor = clGray;
    }
    const std::string& f = col.FieldName;
    if (f == "POSCONSULTA") {
      a.ImageUrl = !Texto(cdsEspera, "CD_PROTOCOLO").empty() ? kImgProtocolo
                   : Texto(cdsEspera, "POSCONSULTA") == "S"  ? kImgSim
                                                             : kImgNao;
      a.Text = std::string();
    } else if (f == "FLG_TRIAGEM" || f == "FLG_CHAMOU_PAINEL" || f == "FLG_ESUS" || f == "FLG_OBSERVACAO" ||
               f == "FLG_HIPERDIA") {
      a.ImageUrl = Texto(cdsEspera, f.c_str()) == "S" ? kImgSim : kImgNao;
      a.Text = std::string();
    }
  };
  cdsEspera.BeforeOpen = [](TDataSet& ds) {
    TClasse_Base::AddFields(ds);
    TClasse_Base::AddFieldsCalculated(ds, "ESPERA", ftString, 10);
  };
  // From the opening of the sheet to the end of the consultation, or to now.
  cdsEspera.OnCalcFields = [](TDataSet& ds) {
    TField& data = ds.FieldByName("DATA");
    TField& hora = ds.FieldByName("HORA");
    TField& fim = ds.FieldByName("HR_CONCLUIU_CONSULTA");
    if (data.IsNull() || hora.IsNull()) return;
    const TDateTime ini = DateOf(data.AsDateTime()) + TimeOf(hora.AsDateTime());
    ds.FieldByName("ESPERA").SetAsString(TempoEspera(ini, fim.IsNull() ? Now() : fim.AsDateTime()));
  };
  cdsEspera.AfterScroll = [this](TDataSet&) {
    if (carregando_) return;
    lblRegistro.SetCaption(Aberto(cdsEspera) ? std::to_string(std::max(cdsEspera.RecNo(), 0)) + "/" +
                                                   std::to_string(cdsEspera.RecordCount()) + " "
                                             : "0/0 ");
  };

  mcData.OnExit = [this](TComponent&) {
    if (!carregando_) btnAtualizarClick();
  };
  cbTurno.OnChange = [this](TComponent&) {
    if (cbTurno.Tag == 0 && !carregando_) btnAtualizarClick();
  };
  cmbOrdem.OnChange = [this](TComponent&) {
    cmbFiltro.SetVisible(cmbOrdem.ItemIndex() == kOrdemTipoAtendimento);
    if (!carregando_) btnAtualizarClick();
  };
  cmbFiltro.OnChange = [this](TComponent&) { AplicaFiltroTipo(); };
  btnAtualizar.OnClick = [this](TComponent&) { btnAtualizarClick(); };
  btnSair.OnClick = [this](TComponent&) { Close(); };
  btnPainel.OnClick = [this](TComponent&) { btnPainelClick(); };
  btnConsulta.OnClick = [this](TComponent&) { btnConsultaClick(); };
  btnFalta.OnClick = [this](TComponent&) { btnFaltaClick(); };
  btnAssinarFicha.OnClick = [this](TComponent&) { btnAssinarFichaClick(); };
  btnEmail.OnClick = [this](TComponent&) { btnEmailClick(); };
  btnMonitorAssinaturas.OnClick = [this](TComponent&) { btnMonitorAssinaturasClick(); };
  btnHistoricoChamadas.OnClick = [this](TComponent&) { btnHistoricoChamadasClick(); };
  btnFicha_Atendimento.OnClick = [this](TComponent&) { btnFicha_AtendimentoClick(); };
  btnAgendamento.OnClick = [this](TComponent&) { btnAgendamentoClick(); };
  btnPlanilha.OnClick = [this](TComponent&) { btnPlanilhaClick(); };
  btnOcultar.OnClick = [this](TComponent&) { pnPaciente.SetVisible(false); };
  dbgEspera.OnDblClick = [this](TComponent&) { dbgEsperaDblClick(); };
  ajConsultorio.SetParent(this);
  tmPainel.SetParent(this);
  OnShow = Handler(this, &TfrmConsultorio::UniFormShow);
  OnClose = [this](TForm&, TCloseAction& a) {
    UniFormClose();
    a = caFree;
  };
}

void TfrmConsultorio::DefineItem(int i, bool v) {
  itens_[i] = v;
  pmnFiltros.Items()[i].Caption = std::string(v ? "✓ " : "") + kItens[i];
  pmnFiltros.Changed();
}

void TfrmConsultorio::UniFormShow() {
  Tdm& d = dm();
  carregando_ = true;
  ConfiguraFormulario(*this);
  d.CarregaConfigGrid(*this, dbgEspera, kSecao);
  d.CarregaPreferencias(Usuario(), kSecao);
  int64_t n = 0;
  if (TryStrToInt64(d.GetPreferencia("ORDEM", "0"), n) && n >= 0 && n < 9) cmbOrdem.SetItemIndex(static_cast<int>(n));
  cmbFiltro.SetVisible(cmbOrdem.ItemIndex() == kOrdemTipoAtendimento);
  edConsultorio.SetText(d.GetPreferencia("CONSULTORIO", ""));
  for (int i = 0; i < 4; ++i) DefineItem(i, Utf8Upper(d.GetPreferencia(kPrefItens[i], "FALSE")) == "TRUE");

  d.cdsGet_Values.Close();
  d.cdsGet_Values.SetCommandText(TDadosMunicipios.Get_SQL(1));
  d.cdsGet_Values.Open();
  Reabrir_Consulta = Texto(d.cdsGet_Values, "FLG_CPERMITE_REABRIR_CONSULTA");
  Forca_Primeiro = Texto(d.cdsGet_Values, "FLG_FORCA_PRIMEIRO") == "S";
  d.cdsGet_Values.Close();

  // The certificate bar: only for a user with a certificate.
  d.cdsGet_Values.SetCommandText(TUsuario_certificado.Get_SQL(2));
  d.cdsGet_Values.Params.ParamByName("CD_USUARIO").SetAsInteger(Usuario());
  d.cdsGet_Values.Open();
  pnCertificado.SetVisible(!d.cdsGet_Values.IsEmpty());
  d.cdsGet_Values.Close();

  CarregaComboTurno(cbTurno);
  if (Forca_Primeiro) {
    // The next patient is always the first of the risk order.
    DefineItem(2, false);
    pmnFiltros.Items()[2].Enabled = false;
    cmbOrdem.SetItemIndex(kOrdemRisco);
    cmbOrdem.SetEnabled(false);
    cmbFiltro.SetVisible(false);
    btnPainel.SetCaption("Chamar próximo paciente");
  }
  usarPainel_ = dmVel().vUsarPainel;
  pnPainel.SetVisible(usarPainel_);
  btnPainel.SetEnabled(usarPainel_);
  if (usarPainel_) painel_.AbreSocket();
  mcData.SetText(FormatDateTime("dd/mm/yyyy", Date()));
  edMedico.SetText(Trim(uMM().Us_Usuario_medico));
  carregando_ = false;
  edMedicoChange();
  dbgEspera.SetFocus();
}

void TfrmConsultorio::UniFormClose() {
  Tdm& d = dm();
  const int u = Usuario();
  d.SetPreferencia("ORDEM", std::to_string(std::max(cmbOrdem.ItemIndex(), 0)), kSecao, u);
  d.SetPreferencia("CONSULTORIO", Trim(edConsultorio.Text()), kSecao, u);
  for (int i = 0; i < 4; ++i) d.SetPreferencia(kPrefItens[i], BoolParaTexto(itens_[i]), kSecao, u);
  d.GravaPreferencias();
  d.SalvaConfigGrid();
  tmPainel.SetEnabled(false);
}

void TfrmConsultorio::edMedicoChange() {
  const std::string codigo = Trim(edMedico.Text());
  if (codigo.empty()) {
    btnAtualizarClick();
    return;
  }
  TClientDataSet& v = dm().cdsGet_Values;
  v.Close();
  v.SetCommandText(TCadmedico.Get_SQL(2));
  v.Params.ParamByName("CD_MEDICO").SetAsString(codigo);
  v.Open();
  if (!v.IsEmpty()) {
    lblMEDICO_NOME.SetCaption(Texto(v, "NOME"));
    Cargo_Profissional = Texto(v, "CARGO");
    lblTitulo.SetCaption(".: Sala de Espera - " + Texto(v, "NOME"));
  }
  v.Close();
  btnAtualizarClick();
}

TFiltroConsultorio TfrmConsultorio::Filtro() const {
  TFiltroConsultorio f;
  f.Unidade = UnidadeAtual();
  TDateTime dia = 0;
  f.Data = TryStrToDate(Trim(mcData.Text()), dia) ? dia : Date();
  f.Medico = Trim(edMedico.Text());
  f.Cargo = Cargo_Profissional;
  f.Turno = cbTurno.Text();
  f.SomenteMeus = itens_[0];
  f.SomenteTriados = itens_[1];
  f.OcultarAtendidos = itens_[2];
  f.OcultarObservados = itens_[3];
  f.Ordem = std::max(cmbOrdem.ItemIndex(), 0);
  return f;
}

void TfrmConsultorio::btnAtualizarClick() {
  TDateTime dia = 0;
  if (!TryStrToDate(Trim(mcData.Text()), dia)) {
    Mensagem("Data inválida!", 1);
    mcData.SetFocus();
    return;
  }
  AbreLista();
}

void TfrmConsultorio::AbreLista() {
  carregando_ = true;
  const TConsultaRecepcao c = ConsultaConsultorio(Filtro(), &condicao_);
  try {
    cdsEspera.SetFiltered(false);
    Copia(c, cdsEspera);
  } catch (...) {
    carregando_ = false;
    throw;
  }
  // The counters from the fetched rows: attended, waiting and both.
  int atendidos = 0, aguardando = 0;
  if (cdsEspera.Active()) {
    TField& pos = cdsEspera.FieldByName("POSCONSULTA");
    cdsEspera.DisableControls();
    for (cdsEspera.First(); !cdsEspera.Eof(); cdsEspera.Next()) {
      const std::string v = Trim(pos.AsString());
      if (v == "S") ++atendidos;
      else if (v.empty() || v == "N") ++aguardando;
    }
    cdsEspera.First();
    cdsEspera.EnableControls();
  }
  carregando_ = false;
  pnPacientes.SetCaption("Pacientes: " + std::to_string(atendidos + aguardando));
  pnAtendidos.SetCaption("Atendidos: " + std::to_string(atendidos));
  pnAguardando.SetCaption("Aguardando: " + std::to_string(aguardando));
  for (TLabel* l : {&pnPacientes, &pnAtendidos, &pnAguardando}) l->SetVisible(!itens_[2]);
  if (cmbFiltro.Visible()) CarregaTipos();
  lblRegistro.SetCaption(Aberto(cdsEspera) ? std::to_string(std::max(cdsEspera.RecNo(), 0)) + "/" +
                                                 std::to_string(cdsEspera.RecordCount()) + " "
                                           : "0/0 ");
}

// The types of attendance of the list as it stands; the chosen one is kept while
// it is still there.
void TfrmConsultorio::CarregaTipos() {
  TUniClientDataSet& g = dm().cdsGet_Data;
  g.Close();
  g.SetCommandText(
      "SELECT DISTINCT F.CD_TIPO_ATEND, TA.DE_TIPO_ATEND FROM FICHAATENDIMENTO F LEFT JOIN FICHAATENDIMENTO FA ON "
      "FA.CD_UNIDADE = F.CD_UNIDADE AND FA.NFICHA = F.NFICHA_ANTERIOR INNER JOIN TU_TIPO_ATENDIMENTO TA ON "
      "TA.CD_TIPO_ATEND = F.CD_TIPO_ATEND LEFT JOIN CADMEDICO M ON M.CD_MEDICO = F.CD_MEDICO " +
      condicao_.Sql);
  for (auto& [nome, valor] : condicao_.Params) g.Params.ParamByName(nome).SetValue(valor);
  g.Open();
  if (!g.IsEmpty()) {
    const std::string antes = cmbFiltro.Text();
    cmbFiltro.Clear();
    codigosTipo_.clear();
    cmbFiltro.AddItem("Independente");
    codigosTipo_.push_back({});
    int escolhido = 0;
    for (; !g.Eof(); g.Next()) {
      const std::string texto = Texto(g, "DE_TIPO_ATEND");
      if (texto == antes) escolhido = static_cast<int>(codigosTipo_.size());
      cmbFiltro.AddItem(texto);
      codigosTipo_.push_back(Texto(g, "CD_TIPO_ATEND"));
    }
    cmbFiltro.SetItemIndex(escolhido);
  }
  g.Close();
  AplicaFiltroTipo();
}

void TfrmConsultorio::AplicaFiltroTipo() {
  const int i = cmbFiltro.ItemIndex();
  if (!cmbFiltro.Visible() || i <= 0 || i >= static_cast<int>(codigosTipo_.size())) {
    cdsEspera.SetFiltered(false);
    return;
  }
  std::string codigo = codigosTipo_[i];
  while (codigo.size() < 2) codigo = "0" + codigo;
  cdsEspera.SetFilter("CD_TIPO_ATEND='" + codigo + "'");
  cdsEspera.SetFiltered(true);
}

bool TfrmConsultorio::TemLinha(const char* texto) {
  if (Aberto(cdsEspera) && !cdsEspera.Eof()) return true;
  Mensagem(texto, 2);
  return false;
}

bool TfrmConsultorio::Localiza(int NFicha) {
  if (!cdsEspera.Active()) return false;
  for (cdsEspera.First(); !cdsEspera.Eof(); cdsEspera.Next())
    if (cdsEspera.FieldByName("NFICHA").AsInteger() == NFicha) return true;
  return false;
}

void TfrmConsultorio::PrimeiroSeForcado() {
  if (!Forca_Primeiro) return;
  AbreLista();
  if (cdsEspera.Active()) cdsEspera.First();
}

bool TfrmConsultorio::Assume(bool Consulta) {
  if (Texto(cdsEspera, "FLG_GENERICO") != "S") return true;
  std::string quem;
  if (AssumeFichaGenerica(cdsEspera.FieldByName("CD_UNIDADE").AsInteger(), cdsEspera.FieldByName("NFICHA").AsInteger(),
                          Trim(edMedico.Text()), Consulta, quem))
    return true;
  Mensagem(std::string(Consulta ? "Este paciente já foi atendido pelo profissional: "
                                : "Este paciente já foi chamado pelo profissional: ") +
               "\r" + quem + "\rChame o próximo da lista!",
           Consulta ? 0 : 2);
  AbreLista();
  return false;
}

void TfrmConsultorio::btnPainelClick() {
  if (Trim(edConsultorio.Text()).empty()) {
    Mensagem("Informe o consultório antes de chamar um paciente!", 2);
    return;
  }
  PrimeiroSeForcado();
  if (!TemLinha()) return;
  if (!Assume(false)) return;
  const int unidade = cdsEspera.FieldByName("CD_UNIDADE").AsInteger();
  const int nficha = cdsEspera.FieldByName("NFICHA").AsInteger();
  const std::string sala = edConsultorio.Text();
  if (!painel_.Registra(unidade, nficha, NumeroConsultorio(sala), "C", "HR_CHAMOU_CONSULTA")) return;
  painel_.Envia(MensagemChamada(unidade, nficha, sala), "Último chamado : " + Texto(cdsEspera, "NOME") + " - Consultório",
                "Este chamado não foi mostrado no painel! Tente novamente.");
  const int posicao = GuardaPosicao(cdsEspera);
  AbreLista();
  RestauraPosicao(cdsEspera, posicao);
}

void TfrmConsultorio::btnConsultaClick() {
  PrimeiroSeForcado();
  if (!TemLinha()) return;
  if (Texto(cdsEspera, "POSCONSULTA") == "S") {
    TField& fim = cdsEspera.FieldByName("HR_CONCLUIU_CONSULTA");
    const std::string recusa = RecusaReabertura(Reabrir_Consulta, !Texto(cdsEspera, "CD_PROTOCOLO").empty(), !fim.IsNull(),
                                                fim.IsNull() ? 0 : fim.AsDateTime(), Now());
    if (!recusa.empty()) {
      Mensagem(recusa, 0);
      return;
    }
  }
  if (!Texto(cdsEspera, "CD_MOTIVO_FALTA").empty()) {
    Mensagem(kFalta, 2);
    return;
  }
  if (!Assume(true)) return;
  const Variant unidade = cdsEspera.FieldByName("CD_UNIDADE").Value();
  const Variant nficha = cdsEspera.FieldByName("NFICHA").Value();
  const bool concluida = Texto(cdsEspera, "POSCONSULTA") == "S";
  TClientDataSet& pos = dmVel().cdsPos;
  pos.Close();
  pos.SetCommandText(TFichaatendimento.Get_SQL(2));
  pos.Params.ParamByName("CD_UNIDADE").SetValue(unidade);
  pos.Params.ParamByName("NFICHA").SetValue(nficha);
  pos.Open();
  const std::string tela = TelaConsulta(Texto(pos, "FLG_TIPO_CONSULTORIO"), UnidadeAtual());
  TPedidoTela p{"", tela, 0};
  p.Com("NFICHA", nficha).Com("btnSair.Visible", Variant(!concluida));
  AbreTela(p, "Consulta");
  const int posicao = GuardaPosicao(cdsEspera);
  AbreLista();
  RestauraPosicao(cdsEspera, posicao);
}

void TfrmConsultorio::btnFaltaClick() {
  PrimeiroSeForcado();
  if (!TemLinha()) return;
  if (Texto(cdsEspera, "POSCONSULTA") == "S" && Texto(cdsEspera, "CD_MOTIVO_FALTA").empty()) {
    Mensagem(
        "Já foi lançada a Produção para esta ficha!\rCaso realmente o paciente tenha faltado, será necessário "
        "estornar a Produção!",
        2);
    return;
  }
  TPedidoTela p{"", "frmFalta_Ficha", 2};
  AbreTela(p.Com("edNFicha", cdsEspera.FieldByName("NFICHA").Value()), "Pacientes Faltosos");
  const int posicao = GuardaPosicao(cdsEspera);
  AbreLista();
  RestauraPosicao(cdsEspera, posicao);
}

void TfrmConsultorio::btnAssinarFichaClick() {
  if (!TemLinha("Selecione um paciente na sala de espera")) return;
  if (!Texto(cdsEspera, "CD_MOTIVO_FALTA").empty()) {
    Mensagem(std::string(kFalta) + ".", 2);
    return;
  }
  if (Texto(cdsEspera, "POSCONSULTA") != "S") {
    Mensagem(kNaoAtendido, 2);
    return;
  }
  if (!Texto(cdsEspera, "CD_PROTOCOLO").empty()) {
    Mensagem("Esta ficha já foi assinada anteriormente!\rNão será possível assinar novamente.", 2);
    return;
  }
  const Variant nficha = cdsEspera.FieldByName("NFICHA").Value();
  // The password goes from the prompt to the monitor's signing alone; a cancelled
  // prompt signs nothing.
  TResultadoTela senha = AbreTela({"", "frmInputSenhaCertificado", 0}, "Validação de Certificado");
  if (senha.ModalResult != mrOk) return;
  TPedidoTela m{"", "frmMonitor_Assinaturas", 1};
  m.Com("edNFicha", nficha).Com("Senha_Certificado", senha.Valor("SENHA"));
  AbreTela(m, "Monitor de Assinaturas");
  TPedidoTela f{"", "dmiFAPreenchida", 0};
  AbreTela(f.Com("Ficha", Variant(nficha.AsString())), "FA Preenchida");
  btnAtualizarClick();
}

void TfrmConsultorio::btnEmailClick() {
  if (!TemLinha("Selecione um paciente na sala de espera")) return;
  if (Texto(cdsEspera, "POSCONSULTA") != "S") {
    Mensagem(kNaoAtendido, 2);
    return;
  }
  if (Texto(cdsEspera, "CD_PROTOCOLO").empty()) {
    Mensagem("Esta ficha ainda não foi assinada eletronicamente!\rSomente será possível enviar após assinatura.", 2);
    return;
  }
  if (Texto(cdsEspera, "EMAIL").empty()) {
    Mensagem("Este paciente não tem email informado!", 2);
    return;
  }
  TPedidoTela m{"", "frmMonitor_Assinaturas", 2};
  AbreTela(m.Com("edNFicha", cdsEspera.FieldByName("NFICHA").Value()), "Monitor de Assinaturas");
  btnAtualizarClick();
}

void TfrmConsultorio::btnMonitorAssinaturasClick() {
  AbreTela({"", "frmMonitor_Assinaturas", 0}, "Monitor de Assinaturas");
  btnAtualizarClick();
}

void TfrmConsultorio::btnHistoricoChamadasClick() {
  if (!TemLinha()) return;
  TPedidoTela p{"", "frmHistorico_Chamadas", 0};
  AbreTela(p.Com("NFICHA", cdsEspera.FieldByName("NFICHA").Value()), "Histórico de Chamadas");
}

void TfrmConsultorio::btnFicha_AtendimentoClick() {
  AbreTela({"", "frmFicha_Atendimento", 5}, "Ficha de Atendimento");
  btnAtualizarClick();
}

void TfrmConsultorio::btnAgendamentoClick() { AbreTela({"", "frmAgenda_Consultas", 0}, "Agenda de Consultas"); }

void TfrmConsultorio::btnPlanilhaClick() {
  const std::string turno = cbTurno.Text();
  const bool todos = turno.size() < 11 || turno[5] != '-';
  TPedidoTela p{"", "frmRel_Planilha_Profissional", 0};
  p.Com("edData", Variant(Trim(mcData.Text())))
      .Com("edCD_MEDICO", Variant(Trim(edMedico.Text())))
      .Com("deDE_MEDICO", Variant(lblMEDICO_NOME.Caption()))
      .Com("edHora1", Variant(todos ? std::string("00:00") : turno.substr(0, 5)))
      .Com("edHora2", Variant(todos ? std::string("23:59") : turno.substr(6, 5)));
  AbreTela(p, "Planilha de Atendimento por Profissional");
}

void TfrmConsultorio::dbgEsperaDblClick() {
  if (!Aberto(cdsEspera)) return;
  const Variant nmat = cdsEspera.FieldByName("NMATRICULA").Value();
  if (pnPaciente.Visible() && Aberto(cdsPaciente) && cdsPaciente.FieldByName("NMATRICULA").AsString() == nmat.AsString()) {
    btnConsultaClick();
    return;
  }
  CarregaPacientePainel(nmat, UnidadeAtual(), cdsPaciente, cdsFoto, imgFoto);
  MostraPaciente();
}

void TfrmConsultorio::MostraPaciente() {
  auto campo = [this](const char* c) { return Texto(cdsPaciente, c); };
  TField* nasc = cdsPaciente.FindField("DATANASCIMENTO");
  lblMatricula.SetCaption("Matrícula: " + campo("NMATRICULA"));
  lblCartao.SetCaption("Cartão SUS: " + campo("NCARTAO"));
  lblProntuario.SetCaption("Prontuário: " + campo("PRONTUARIO_FISICO"));
  dbtNOME.SetCaption(campo("NOME"));
  lblNascimento.SetCaption("Nascimento: " +
                           (nasc && !nasc->IsNull() ? FormatDateTime("dd/mm/yyyy", nasc->AsDateTime()) : std::string()));
  lblMae.SetCaption("Mãe: " + campo("MAE"));
  lblArea.SetCaption("Área/Microárea/Família: " + campo("AREA") + "/" + campo("MICROAREA") + "/" + campo("FAMILIA"));
  struct Fator {
    const char *campo, *valor, *texto;
  };
  static const Fator kFatores[] = {
      {"GESTANTE", "T", "Gestante"},
      {"HIPERTENSO", "T", "Hipertenso"},
      {"DIABETICO", "T", "Diabetes"},
      {"INSULINA", "T", "Insulinodependente"},
      {"DEF_AUDITIVA", "S", "Def. Auditivo"},
      {"DEF_MENTAL", "S", "Def. Mental"},
      {"ESUS_MORADOR_RUA", "S", "Morador de Rua"},
  };
  std::string fatores;
  for (const Fator& f : kFatores)
    if (campo(f.campo) == f.valor) fatores += (fatores.empty() ? "" : ", ") + std::string(f.texto);
  lblFatores.SetCaption("Fatores de Risco: " + (fatores.empty() ? std::string("Nenhum") : fatores));
  pnPaciente.SetVisible(true);
}

}  // namespace vel
