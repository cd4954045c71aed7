#include "reception/room/f_acolhimento.h"

#include "data/u_estados_tela.h"
#include "data/u_funcoes_data.h"
#include "data/u_mensagens.h"
#include "data/u_rotinas_dataset.h"
#include "data/u_valida_campo.h"
#include "data/utf8.h"
#include "frame/u_dm.h"
#include "frame/u_dm_velantrio.h"
#include "frame/u_funcoes_js.h"
#include "frame/u_mm.h"
#include "frame/u_registro_telas.h"
#include "model/u_classe_dadosmunicipios.h"
#include "model/u_classe_fichaatendimento.h"
#include "model/u_classe_procedficha.h"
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

TfrmAcolhimento& frmAcolhimento() { return SessionInstance<TfrmAcolhimento>(); }

namespace {

constexpr const char* kSecaoAcolhimento = "ACOLHIMENTO";
constexpr const char* kImgSimAcolhimento = "imgs/fichas/checked.svg";
constexpr const char* kImgNaoAcolhimento = "imgs/fichas/unchecked.svg";
constexpr const char* kLocalize = "Primeiro localize a ficha de atendimento!";
constexpr const char* kLocalizeUma = "Primeiro localize uma ficha de atendimento!";
constexpr const char* kConcluida = "Essa ficha de atendimento já foi Concluída e não pode ser mais alterada!";
constexpr const char* kForaObservacao = "O paciente escolhido não está em Observação!";
const char* const kItens[] = {"Ocultar Triados", "Ocultar Atendidos", "Ocultar Extendidos", "Ocultar Observados",
                              "Usar tela de Lançamento Resumido"};
const char* const kPrefItens[] = {"TRIADOS", "ATENDIDOS", "EXTENDIDOS", "OBSERVADOS", "MODO"};
const char* const kPadraoItens[] = {"TRUE", "TRUE", "TRUE", "TRUE", "FALSE"};

constexpr TLayoutRow kLayout[] = {
    {.Name = "frmAcolhimento", .Bounds = {0, 0, 1150, 680}, .Caption = ".: Acolhimento"},
    {.Name = "pnFiltro", .Align = alTop, .Height = 62},
    {.Name = "mcData", .Parent = "pnFiltro", .Bounds = {8, 2, 110, 56}},
    {.Name = "cbTurno", .Parent = "pnFiltro", .Bounds = {124, 2, 130, 56}},
    {.Name = "edMedico", .Parent = "pnFiltro", .Bounds = {260, 2, 100, 56}},
    {.Name = "btnBusca_Medico", .Parent = "pnFiltro", .Bounds = {362, 28, 26, 26}, .Caption = "..."},
    {.Name = "cmbOrdem", .Parent = "pnFiltro", .Bounds = {394, 2, 240, 56}},
    {.Name = "cmbFiltro", .Parent = "pnFiltro", .Bounds = {640, 2, 180, 56}},
    {.Name = "pmnFiltros", .Parent = "pnFiltro", .Bounds = {826, 26, 100, 28}},
    {.Name = "btnAtualizar", .Parent = "pnFiltro", .Bounds = {932, 26, 100, 28}, .ScreenMask = "Aguarde..."},
    {.Name = "btnSair", .Parent = "pnFiltro", .Bounds = {1038, 26, 90, 28}},
    {.Name = "pnTitulo", .Align = alTop, .Height = 34, .Color = 0x00808000},
    {.Name = "lblTitulo",
     .Parent = "pnTitulo",
     .Bounds = {8, 8, 300, 20},
     .Caption = ".: Sala de Espera",
     .FontBold = true,
     .FontColor = clWhite},
    {.Name = "lblRegistro", .Parent = "pnTitulo", .Bounds = {310, 8, 80, 20}, .Caption = "0/0 ", .FontColor = clWhite},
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
    {.Name = "btnOcultar", .Parent = "pnPaciente", .Bounds = {720, 6, 90, 26}},
    {.Name = "pnBotoes", .Align = alBottom, .Height = 42},
    {.Name = "btnPainel", .Parent = "pnBotoes", .Bounds = {5, 7, 100, 28}},
    {.Name = "btnFalta", .Parent = "pnBotoes", .Bounds = {110, 7, 90, 28}},
    {.Name = "btnTriagem", .Parent = "pnBotoes", .Bounds = {205, 7, 100, 28}},
    {.Name = "btnComplementos", .Parent = "pnBotoes", .Bounds = {310, 7, 140, 28}},
    {.Name = "btnExtensao", .Parent = "pnBotoes", .Bounds = {455, 7, 100, 28}},
    {.Name = "btnNovaFA", .Parent = "pnBotoes", .Bounds = {560, 7, 100, 28}},
    {.Name = "btnFA", .Parent = "pnBotoes", .Bounds = {665, 7, 90, 28}},
    {.Name = "btnAgendar", .Parent = "pnBotoes", .Bounds = {760, 7, 110, 28}},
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
    {.Name = "btnMonitorAssinaturas", .Parent = "pnCertificado", .Bounds = {455, 5, 180, 28}},
    {.Name = "dbgEspera", .Align = alClient},
};

constexpr TColumnRow kColunas[] = {
    {.Field = "FLG_TRIAGEM", .Title = "Triag.", .Width = 45},
    {.Field = "POSCONSULTA", .Title = "Atend.", .Width = 45},
    {.Field = "FLG_ESUS", .Title = "ESUS", .Width = 45},
    {.Field = "FLG_EXTENSAO", .Title = "Extens.", .Width = 50},
    {.Field = "FLG_OBSERVACAO", .Title = "Obser.", .Width = 50},
    {.Field = "NFICHA", .Title = "Ficha", .Width = 60, .TitleAlignment = taRightJustify, .Alignment = taRightJustify},
    {.Field = "HORA", .Title = "Abertura", .Width = 75},
    {.Field = "NMATRICULA",
     .Title = "Matrícula",
     .Width = 75,
     .TitleAlignment = taRightJustify,
     .Alignment = taRightJustify},
    {.Field = "NOME", .Title = "Paciente", .Width = 260},
    {.Field = "IDADE", .Title = "Idade", .Width = 45, .TitleAlignment = taRightJustify, .Alignment = taRightJustify},
    {.Field = "MEDICO", .Title = "Profissional", .Width = 200},
    {.Field = "FLG_CHAMOU_PAINEL", .Title = "Chamou", .Width = 55},
    {.Field = "HR_CHAMOU_TRIAGEM", .Title = "p/ Triagem", .Width = 75},
    {.Field = "ESPERA", .Title = "Espera", .Width = 75},
    {.Field = "IMPRESSA", .Title = "Imp.", .Width = 40},
    {.Field = "FLG_HIPERDIA", .Title = "Hpd.", .Width = 40},
};

std::string TextoAcolhimento(TDataSet& ds, const char* campo) {
  TField* f = ds.Active() ? ds.FindField(campo) : nullptr;
  return f && !f->IsNull() ? Trim(f->AsString()) : std::string();
}

bool AbertoAcolhimento(const TDataSet& ds) { return ds.Active() && !ds.IsEmpty(); }

int UnidadeAtualAcolhimento() {
  TClientDataSet& ua = dm().cdsUA;
  return AbertoAcolhimento(ua) ? ua.FieldByName("CD_UNIDADE").AsInteger() : 0;
}

int UsuarioAcolhimento() {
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

// A sheet of the working unit loaded by key into the shared cdsPos.
void CarregaPos(const Variant& Unidade, const Variant& NFicha) {
  TClientDataSet& pos = dmVel().cdsPos;
  pos.Close();
  pos.SetCommandText(TFichaatendimento.Get_SQL(2));
  pos.Params.ParamByName("CD_UNIDADE").SetValue(Unidade);
  pos.Params.ParamByName("NFICHA").SetValue(NFicha);
  pos.Open();
}

}  // namespace

TfrmAcolhimento::TfrmAcolhimento(TComponent* owner) : TForm(owner, "frmAcolhimento") {
  ApplyLayout(*this, kLayout);
  dsEspera.SetDataSet(&cdsEspera);
  dsEspera.AutoEdit = false;
  mcData.SetFieldLabel("Data");
  mcData.SetEditMask("99/99/9999");
  cbTurno.SetFieldLabel("Turno");
  cbTurno.SetStyle(csDropDownList);
  edMedico.SetFieldLabel("Profissional");
  cmbOrdem.SetFieldLabel("Ordem");
  cmbOrdem.SetStyle(csDropDownList);
  for (const char* o : kOrdensAcolhimento) cmbOrdem.AddItem(o);
  cmbOrdem.SetItemIndex(0);
  cmbFiltro.SetFieldLabel("Filtro");
  cmbFiltro.SetStyle(csDropDownList);
  cmbFiltro.AddItem("Independente");
  cmbFiltro.SetItemIndex(0);
  cmbFiltro.SetVisible(false);
  edConsultorio.SetFieldLabel("Painel ");
  edConsultorio.SetText("000");
  for (int i = 0; i < 5; ++i)
    pmnFiltros.AddItem(kItens[i], [this, i](TComponent&) {
      DefineItem(i, !itens_[i]);
      if (i < 4) btnAtualizarClick();
    });
  pmnFiltros.SetMenuOnClick(true);
  btnComplementos.AddItem("Pós Consulta", [this](TComponent&) { PsConsulta1Click(); });
  btnComplementos.AddItem("ESUS", [this](TComponent&) { ESUS1Click(); });
  btnComplementos.AddItem("Pré Natal", [this](TComponent&) { PrNatal1Click(); });
  btnComplementos.AddItem("Evolução Clínica", [this](TComponent&) { EvoluoClnica1Click(); });
  btnComplementos.AddItem("Prescrições", [this](TComponent&) { mnPrescreverClick(); });
  btnComplementos.AddItem("Receitas", [this](TComponent&) { Rectas1Click(); });
  btnComplementos.AddItem("Guia/SADT", [this](TComponent&) { GuiaSADT1Click(); });
  btnComplementos.AddItem("Monitor de Prescrições", [](TComponent&) {
    AbreTela({"", "frmMonitor_Prescricao", 0}, "Monitor de Prescrições");
  });
  btnComplementos.SetMenuOnClick(true);
  btnFA.AddItem("Normal", [this](TComponent&) { mnpNormalClick(); });
  btnFA.AddItem("FA Preenchida", [this](TComponent&) { mnpPreenchidaClick(); });
  btnFA.SetMenuOnClick(true);
  btnAgendar.AddItem("Consulta", [this](TComponent&) {
    AbreTela({"", "frmAgenda_Consultas", 0}, "Agenda de Consultas");
    Reabre();
  });
  btnAgendar.AddItem("Procedimento", [this](TComponent&) {
    AbreTela({"", "frmAgenda_Exames", 0}, "Agenda de Exames/Procedimentos");
    Reabre();
  });
  btnAgendar.SetMenuOnClick(true);
  imgFoto.SetStretch(true);
  imgFoto.SetProportional(true);

  dbgEspera.SetDataSource(&dsEspera);
  dbgEspera.SetReadOnly(true);
  dbgEspera.SetOptions(dgTitles | dgRowSelect | dgColumnResize | dgColumnMove | dgRowLines);
  AddColumns(dbgEspera, kColunas);
  dbgEspera.OnDrawColumnCell = [this](TDBGrid&, int, TColumn& col, TCellAttribs& a) {
    if (auto c = CorDoTexto(TextoAcolhimento(cdsEspera, "COR_GRID"))) {
      a.Color = *c;
      a.FontColor = clBlack;
    } else if (!TextoAcolhimento(cdsEspera, "CD_MOTIVO_FALTA").empty()) {
      a.FontColor = clGray;
    }
    const std::string& f = col.FieldName;
    if (f == "FLG_TRIAGEM" || f == "POSCONSULTA" || f == "FLG_ESUS" || f == "FLG_EXTENSAO" || f == "FLG_OBSERVACAO" ||
        f == "FLG_CHAMOU_PAINEL" || f == "FLG_HIPERDIA") {
      a.ImageUrl = TextoAcolhimento(cdsEspera, f.c_str()) == "S" ? kImgSimAcolhimento : kImgNaoAcolhimento;
      a.Text = std::string();
    }
  };
  cdsEspera.BeforeOpen = [](TDataSet& ds) {
    TClasse_Base::AddFields(ds);
    TClasse_Base::AddFieldsCalculated(ds, "ESPERA", ftString, 10);
  };
  // From the opening of the sheet to the end of the triage, or to now.
  cdsEspera.OnCalcFields = [](TDataSet& ds) {
    TField& data = ds.FieldByName("DATA");
    TField& hora = ds.FieldByName("HORA");
    TField& fim = ds.FieldByName("HR_CONCLUIU_TRIAGEM");
    if (data.IsNull() || hora.IsNull()) return;
    // Computed on the values, not through their texts: this runs for every row.
    const TDateTime dia = DateOf(data.AsDateTime());
    const TDateTime ate = fim.IsNull() ? Now() : dia + TimeOf(fim.AsDateTime());
    ds.FieldByName("ESPERA").SetAsString(TempoEspera(dia + TimeOf(hora.AsDateTime()), ate));
  };
  cdsEspera.AfterScroll = [this](TDataSet&) {
    if (carregando_) return;
    lblRegistro.SetCaption(AbertoAcolhimento(cdsEspera) ? std::to_string(std::max(cdsEspera.RecNo(), 0)) + "/" +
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
    if (!carregando_) btnAtualizarClick();
  };
  cmbFiltro.OnChange = [this](TComponent&) { AplicaFiltroTipo(); };
  edMedico.OnExit = [this](TComponent&) { edMedicoExit(); };
  btnBusca_Medico.OnClick = [this](TComponent&) {
    TPedidoTela p{"", "frmPesq_Profissional", 0};
    p.Com("UNIDADE", Variant("A"));
    TResultadoTela r = AbreTela(p, "Pesquisa de Profissionais");
    if (r.ModalResult == mrOk && !r.Valor("CD_MEDICO").IsNull()) {
      edMedico.SetText(r.Valor("CD_MEDICO").AsString());
      cbTurno.SetFocus();
      btnAtualizarClick();
    }
  };
  btnAtualizar.OnClick = [this](TComponent&) { btnAtualizarClick(); };
  btnSair.OnClick = [this](TComponent&) { Close(); };
  btnPainel.OnClick = [this](TComponent&) { btnPainelClick(); };
  btnTriagem.OnClick = [this](TComponent&) { btnTriagemClick(); };
  btnFalta.OnClick = [this](TComponent&) { btnFaltaClick(); };
  btnExtensao.OnClick = [this](TComponent&) { btnExtensaoClick(); };
  btnNovaFA.OnClick = [this](TComponent&) {
    AbreTela({"", "frmFicha_Atendimento", 5}, "Ficha de Atendimento");
    btnAtualizarClick();
  };
  btnAssinarFicha.OnClick = [this](TComponent&) { btnAssinarFichaClick(); };
  btnMonitorAssinaturas.OnClick = [this](TComponent&) {
    AbreTela({"", "frmMonitor_Assinaturas", 0}, "Monitor de Assinaturas");
    btnAtualizarClick();
  };
  btnHistoricoChamadas.OnClick = [this](TComponent&) {
    if (!TemLinha("Selecione um paciente na sala de espera!")) return;
    TPedidoTela p{"", "frmHistorico_Chamadas", 0};
    AbreTela(p.Com("NFICHA", cdsEspera.FieldByName("NFICHA").Value()), "Histórico de Chamadas");
  };
  btnOcultar.OnClick = [this](TComponent&) { pnPaciente.SetVisible(false); };
  dbgEspera.OnDblClick = [this](TComponent&) { dbgEsperaDblClick(); };
  ajAcolhimento.SetParent(this);
  tmPainel.SetParent(this);
  OnShow = Handler(this, &TfrmAcolhimento::UniFormShow);
  OnClose = [this](TForm&, TCloseAction& a) {
    UniFormClose();
    a = caFree;
  };
}

void TfrmAcolhimento::DefineItem(int i, bool v) {
  itens_[i] = v;
  pmnFiltros.Items()[i].Caption = std::string(v ? "✓ " : "") + kItens[i];
  pmnFiltros.Changed();
}

void TfrmAcolhimento::UniFormShow() {
  Tdm& d = dm();
  carregando_ = true;
  ConfiguraFormulario(*this, "Ate_Acolhimento");
  d.CarregaConfigGrid(*this, dbgEspera, kSecaoAcolhimento);
  d.CarregaPreferencias(UsuarioAcolhimento(), kSecaoAcolhimento);
  int64_t n = 0;
  if (TryStrToInt64(d.GetPreferencia("ORDEM", "0"), n) && n >= 0 && n < 11) cmbOrdem.SetItemIndex(static_cast<int>(n));
  for (int i = 0; i < 5; ++i) DefineItem(i, Utf8Upper(d.GetPreferencia(kPrefItens[i], kPadraoItens[i])) == "TRUE");
  edConsultorio.SetText(d.GetPreferencia("CONSULTORIO", ""));

  d.cdsGet_Values.Close();
  d.cdsGet_Values.SetCommandText(TDadosMunicipios.Get_SQL(1));
  d.cdsGet_Values.Open();
  Permite_Imprimir = TextoAcolhimento(d.cdsGet_Values, "FLG_FAP_FORA_CONSULTORIO") == "S";
  Permite_Abrir_Confirmada = TextoAcolhimento(d.cdsGet_Values, "FLG_TRIAGEM_APOS_CONSULTA") == "S";
  d.cdsGet_Values.Close();
  CarregaComboTurno(cbTurno);

  // The certificate bar: a user with a certificate and a professional.
  d.cdsGet_Values.SetCommandText(TUsuario_certificado.Get_SQL(2));
  d.cdsGet_Values.Params.ParamByName("CD_USUARIO").SetAsInteger(UsuarioAcolhimento());
  d.cdsGet_Values.Open();
  pnCertificado.SetVisible(!d.cdsGet_Values.IsEmpty() && ComProfissional());
  d.cdsGet_Values.Close();

  edMedico.SetText(Trim(uMM().Us_Usuario_medico));
  if (Trim(edMedico.Text()).empty()) edMedico.SetFocus();
  else cbTurno.SetFocus();
  mcData.SetText(FormatDateTime("dd/mm/yyyy", Date()));
  carregando_ = false;
  btnAtualizarClick();
  usarPainel_ = dmVel().vUsarPainel;
  pnPainel.SetVisible(usarPainel_);
  btnPainel.SetEnabled(usarPainel_);
  if (usarPainel_) painel_.AbreSocket();
}

void TfrmAcolhimento::UniFormClose() {
  Tdm& d = dm();
  const int u = UsuarioAcolhimento();
  d.SetPreferencia("ORDEM", std::to_string(std::max(cmbOrdem.ItemIndex(), 0)), kSecaoAcolhimento, u);
  for (int i = 0; i < 5; ++i) d.SetPreferencia(kPrefItens[i], BoolParaTexto(itens_[i]), kSecaoAcolhimento, u);
  d.SetPreferencia("CONSULTORIO", edConsultorio.Text(), kSecaoAcolhimento, u);
  d.GravaPreferencias();
  d.SalvaConfigGrid();
  dmVel().cdsPos.Close();
  tmPainel.SetEnabled(false);
}

TFiltroAcolhimento TfrmAcolhimento::Filtro() const {
  TFiltroAcolhimento f;
  f.Unidade = UnidadeAtualAcolhimento();
  TDateTime dia = 0;
  f.Data = TryStrToDate(Trim(mcData.Text()), dia) ? dia : Date();
  f.Medico = Trim(edMedico.Text());
  f.Turno = cbTurno.Items().empty() ? std::string() : cbTurno.Text();
  f.OcultarTriados = itens_[0];
  f.OcultarAtendidos = itens_[1];
  f.OcultarExtendidos = itens_[2];
  f.OcultarObservados = itens_[3];
  f.Ordem = std::max(cmbOrdem.ItemIndex(), 0);
  return f;
}

void TfrmAcolhimento::btnAtualizarClick() {
  TDateTime dia = 0;
  if (!TryStrToDate(Trim(mcData.Text()), dia)) {
    Mensagem("Data inválida!", 1);
    mcData.SetFocus();
    return;
  }
  const int posicao = GuardaPosicao(cdsEspera);
  AbreLista();
  RestauraPosicao(cdsEspera, posicao);
}

void TfrmAcolhimento::Reabre() { btnAtualizarClick(); }

void TfrmAcolhimento::AbreLista() {
  carregando_ = true;
  const TConsultaRecepcao c = ConsultaAcolhimento(Filtro(), &condicao_);
  try {
    cdsEspera.SetFiltered(false);
    Copia(c, cdsEspera);
  } catch (...) {
    carregando_ = false;
    throw;
  }
  // The counters from the fetched rows: triaged, waiting and both.
  int triados = 0, aguardando = 0;
  if (cdsEspera.Active()) {
    TField& tri = cdsEspera.FieldByName("FLG_TRIAGEM");
    cdsEspera.DisableControls();
    for (cdsEspera.First(); !cdsEspera.Eof(); cdsEspera.Next()) {
      const std::string v = Trim(tri.AsString());
      if (v == "S") ++triados;
      else if (v.empty() || v == "N") ++aguardando;
    }
    cdsEspera.First();
    cdsEspera.EnableControls();
  }
  carregando_ = false;
  pnPacientes.SetCaption("Pacientes: " + std::to_string(triados + aguardando));
  pnAtendidos.SetCaption("Triados: " + std::to_string(triados));
  pnAguardando.SetCaption("Aguardando: " + std::to_string(aguardando));
  const int ordem = cmbOrdem.ItemIndex();
  cmbFiltro.SetVisible(ordem == kOrdemTipoAtend || ordem == kOrdemTipoFicha);
  if (cmbFiltro.Visible()) CarregaTipos();
  lblRegistro.SetCaption(AbertoAcolhimento(cdsEspera) ? std::to_string(std::max(cdsEspera.RecNo(), 0)) + "/" +
                                                            std::to_string(cdsEspera.RecordCount()) + " "
                                                      : "0/0 ");
}

// The types of the list as it stands (of attendance or of sheet, by the order);
// the chosen one is kept while it is still there.
void TfrmAcolhimento::CarregaTipos() {
  const bool ficha = cmbOrdem.ItemIndex() == kOrdemTipoFicha;
  TUniClientDataSet& g = dm().cdsGet_Data;
  g.Close();
  g.SetCommandText(
      ficha ? "SELECT DISTINCT F.CD_TIPOFICHA AS CODIGO, T.TIPOFICHA AS TEXTO FROM FICHAATENDIMENTO F INNER JOIN "
              "TIPOFICHA T ON T.CD_TIPOFICHA = F.CD_TIPOFICHA LEFT JOIN CADMEDICO M ON M.CD_MEDICO = F.CD_MEDICO " +
                  condicao_.Sql
            : "SELECT DISTINCT F.CD_TIPO_ATEND AS CODIGO, TA.DE_TIPO_ATEND AS TEXTO FROM FICHAATENDIMENTO F INNER JOIN "
              "TU_TIPO_ATENDIMENTO TA ON TA.CD_TIPO_ATEND = F.CD_TIPO_ATEND LEFT JOIN TIPOFICHA T ON "
              "T.CD_TIPOFICHA = F.CD_TIPOFICHA LEFT JOIN CADMEDICO M ON M.CD_MEDICO = F.CD_MEDICO " +
                  condicao_.Sql);
  for (auto& [nome, valor] : condicao_.Params) g.Params.ParamByName(nome).SetValue(valor);
  g.Open();
  if (!g.IsEmpty()) {
    const std::string antes = cmbFiltro.Text();
    cmbFiltro.Clear();
    codigosTipo_.assign(1, std::string());
    cmbFiltro.AddItem("Independente");
    int escolhido = 0;
    for (; !g.Eof(); g.Next()) {
      const std::string texto = TextoAcolhimento(g, "TEXTO");
      if (texto == antes) escolhido = static_cast<int>(codigosTipo_.size());
      cmbFiltro.AddItem(texto);
      codigosTipo_.push_back(TextoAcolhimento(g, "CODIGO"));
    }
    cmbFiltro.SetItemIndex(escolhido);
  }
  g.Close();
  AplicaFiltroTipo();
}

void TfrmAcolhimento::AplicaFiltroTipo() {
  const int i = cmbFiltro.ItemIndex();
  if (!cmbFiltro.Visible() || i <= 0 || i >= static_cast<int>(codigosTipo_.size())) {
    cdsEspera.SetFiltered(false);
    return;
  }
  std::string codigo = codigosTipo_[i];
  while (codigo.size() < 3) codigo = "0" + codigo;
  const bool ficha = cmbOrdem.ItemIndex() == kOrdemTipoFicha;
  cdsEspera.SetFilter(std::string(ficha ? "CD_TIPOFICHA" : "CD_TIPO_ATEND") + "='" + codigo + "'");
  cdsEspera.SetFiltered(true);
}

bool TfrmAcolhimento::TemLinha(const char* texto) {
  if (AbertoAcolhimento(cdsEspera) && !cdsEspera.Eof()) return true;
  Mensagem(texto, 2);
  return false;
}

bool TfrmAcolhimento::Concluida() const {
  TClientDataSet& e = const_cast<TClientDataSet&>(cdsEspera);
  return TextoAcolhimento(e, "FLG_CONSULTORIO") == "S" || TextoAcolhimento(e, "POSCONSULTA") == "S";
}

// A user linked to a professional (the code compares above "0" as text).
bool TfrmAcolhimento::ComProfissional() const { return Trim(uMM().Us_Usuario_medico) > "0"; }

bool TfrmAcolhimento::Localiza(int NFicha) {
  if (!cdsEspera.Active()) return false;
  for (cdsEspera.First(); !cdsEspera.Eof(); cdsEspera.Next())
    if (cdsEspera.FieldByName("NFICHA").AsInteger() == NFicha) return true;
  return false;
}

void TfrmAcolhimento::edMedicoExit() {
  const std::string codigo = Trim(edMedico.Text());
  if (!codigo.empty()) {
    TClientDataSet& v = dm().cdsGet_Values;
    v.Close();
    v.SetCommandText("SELECT CD_MEDICO FROM CADMEDICO WHERE CD_MEDICO = :CD_MEDICO");
    v.Params.ParamByName("CD_MEDICO").SetAsString(codigo);
    v.Open();
    const bool achou = !v.IsEmpty();
    v.Close();
    if (!achou) {
      edMedico.SetText({});
      Mensagem("Médico não encontrado", 2);
    }
  }
  btnAtualizarClick();
}

// The call to triage: the room field's text, or triage ("-1") when it is empty.
void TfrmAcolhimento::btnPainelClick() {
  if (!TemLinha("Selecione um paciente na sala de espera!")) return;
  const int unidade = cdsEspera.FieldByName("CD_UNIDADE").AsInteger();
  const int nficha = cdsEspera.FieldByName("NFICHA").AsInteger();
  const std::string sala = edConsultorio.Text();
  if (!painel_.Registra(unidade, nficha, NumeroConsultorio(sala), "T", "HR_CHAMOU_TRIAGEM")) return;
  painel_.Envia(MensagemChamada(unidade, nficha, Trim(sala).empty() ? std::string("-1") : sala),
                "Último chamado : " + TextoAcolhimento(cdsEspera, "NOME") + " - Triagem",
                "Este chamado não foi mostrado no painel! Tente novamente.");
  btnAtualizarClick();
}

void TfrmAcolhimento::btnTriagemClick() {
  if (!TemLinha("Selecione um paciente na sala de espera!")) return;
  if (!Permite_Abrir_Confirmada && Concluida() && ComProfissional()) {
    Mensagem(kConcluida, 2);
    return;
  }
  const Variant nficha = cdsEspera.FieldByName("NFICHA").Value();
  if (itens_[4]) {
    TPedidoTela p{"", "frmTriagem", 1};
    p.Com("NFICHA", nficha).Com("edNFicha", nficha);
    AbreTela(p, "Triagem");
  } else {
    TPedidoTela p{"", "frmConsulta_Triagem", 1};
    AbreTela(p.Com("NFICHA", nficha), "Acolhimento");
  }
  btnAtualizarClick();
}

void TfrmAcolhimento::btnFaltaClick() {
  if (!TemLinha()) return;
  if (Concluida() && ComProfissional()) {
    Mensagem(kConcluida, 2);
    return;
  }
  if (TextoAcolhimento(cdsEspera, "POSCONSULTA") == "S" && TextoAcolhimento(cdsEspera, "CD_MOTIVO_FALTA").empty()) {
    Mensagem(
        "Já foi lançada a Produção para esta ficha!\rCaso realmente o paciente tenha faltado, será necessário "
        "estornar a Produção!",
        2);
    return;
  }
  TPedidoTela p{"", "frmFalta_Ficha", 2};
  AbreTela(p.Com("edNFicha", cdsEspera.FieldByName("NFICHA").Value()), "Pacientes Faltosos");
  btnAtualizarClick();
}

void TfrmAcolhimento::btnAssinarFichaClick() {
  if (!TemLinha("Selecione um paciente na sala de espera")) return;
  if (!TextoAcolhimento(cdsEspera, "CD_MOTIVO_FALTA").empty()) {
    Mensagem(
        "Já foi lançada uma falta para o paciente nesse atendimento!\rPara visualizar o motivo ou defazer o "
        "lançamento de falta, clique no botão \"Falta\".",
        2);
    return;
  }
  if (TextoAcolhimento(cdsEspera, "POSCONSULTA") != "S") {
    Mensagem("Este paciente ainda não foi atendido!\rSomente será possível assinar eletronicamente após atendimento.", 2);
    return;
  }
  if (TextoAcolhimento(cdsEspera, "CD_MEDICO") != Trim(uMM().Us_Usuario_medico)) {
    Mensagem(
        "Esta ficha já foi concluída por outro profissional e não pode ser assinada por você!\rNão será possível "
        "assiná-la.",
        2);
    return;
  }
  if (!TextoAcolhimento(cdsEspera, "CD_PROTOCOLO").empty()) {
    Mensagem("Esta ficha já foi assinada anteriormente!\rNão será possível assinar novamente.", 2);
    return;
  }
  const Variant nficha = cdsEspera.FieldByName("NFICHA").Value();
  // The password goes from the prompt to the signing alone; a cancelled prompt signs nothing.
  TResultadoTela senha = AbreTela({"", "frmInputSenhaCertificado", 0}, "Validação de Certificado");
  if (senha.ModalResult != mrOk) return;
  TPedidoTela m{"", "frmMonitor_Assinaturas", 1};
  AbreTela(m.Com("edNFicha", nficha).Com("Senha_Certificado", senha.Valor("SENHA")), "Monitor de Assinaturas");
  TPedidoTela f{"", "dmiFAPreenchida", 0};
  AbreTela(f.Com("Ficha", Variant(nficha.AsString())), "FA Preenchida");
  TPedidoTela m0{"", "frmMonitor_Assinaturas", 0};
  AbreTela(m0.Com("edNFicha", nficha), "Monitor de Assinaturas");
  btnAtualizarClick();
}

void TfrmAcolhimento::btnExtensaoClick() {
  if (!TemLinha()) return;
  if (TextoAcolhimento(cdsEspera, "POSCONSULTA") != "S") {
    Mensagem("A consulta ainda não foi lançada!", 2);
    return;
  }
  TPedidoTela p{"", "frmExtensao", 1};
  AbreTela(p.Com("edNFicha", cdsEspera.FieldByName("NFICHA").Value()), "Extensão");
}

void TfrmAcolhimento::PsConsulta1Click() {
  if (!TemLinha()) return;
  if (!Permite_Abrir_Confirmada && TextoAcolhimento(cdsEspera, "FLG_CONSULTORIO") == "S") {
    Mensagem("Essa ficha de atendimento foi Concluída via Consultório e não pode ser alterada!", 2);
    return;
  }
  CarregaPos(cdsEspera.FieldByName("CD_UNIDADE").Value(), cdsEspera.FieldByName("NFICHA").Value());
  TPedidoTela p{"", "frmPos_Consulta", 1};
  AbreTela(p.Com("edNFicha", cdsEspera.FieldByName("NFICHA").Value()), "Pós Consulta");
  btnAtualizarClick();
}

void TfrmAcolhimento::ESUS1Click() {
  if (!TemLinha()) return;
  if (TextoAcolhimento(cdsEspera, "FLG_FICHA_ESUS") == "X") {
    Mensagem("O tipo dessa ficha não se aplica ao ESUS!", 2);
    return;
  }
  const Variant unidade = cdsEspera.FieldByName("CD_UNIDADE").Value();
  const Variant nficha = cdsEspera.FieldByName("NFICHA").Value();
  CarregaPos(unidade, nficha);
  TPedidoTela p{"", "frmESUS_Atendimentos", 3};
  p.Com("edNFicha", nficha);
  if (TextoAcolhimento(cdsEspera, "POSCONSULTA") == "S") {
    // A concluded sheet without procedures frees the e-SUS entry.
    TClientDataSet& v = dm().cdsGet_Values;
    v.Close();
    v.SetCommandText(TProcedficha.Get_SQL(2));
    v.Params.ParamByName("CD_UNIDADE").SetValue(unidade);
    v.Params.ParamByName("NFICHA").SetValue(nficha);
    v.Open();
    p.Com("Libera_ESUS", Variant(v.IsEmpty()));
    v.Close();
  }
  AbreTela(p, "Atendimento e-SUS");
  btnAtualizarClick();
}

void TfrmAcolhimento::PrNatal1Click() {
  if (!TemLinha()) return;
  if (TextoAcolhimento(cdsEspera, "FLG_GESTANTE") != "S") {
    Mensagem(
        "O paciente deste atendimento não foi marcado como gestante na abertura! Caso realmente esteja gestante, "
        "favor conferir na ficha gerada.",
        1);
    return;
  }
  TPedidoTela p{"", "frmSisPreNatal", 20};
  AbreTela(p.Com("edFicha", cdsEspera.FieldByName("NFICHA").Value()), "SisPreNatal");
  btnAtualizarClick();
}

void TfrmAcolhimento::EvoluoClnica1Click() {
  if (!TemLinha()) return;
  if (TextoAcolhimento(cdsEspera, "FLG_OBSERVACAO") != "S") {
    Mensagem(kForaObservacao, 2);
    return;
  }
  TPedidoTela p{"", "frmEvolucao_Ficha", 0};
  AbreTela(p.Com("NFICHA", cdsEspera.FieldByName("NFICHA").Value()), "Evolução Clínica");
}

void TfrmAcolhimento::mnPrescreverClick() {
  if (!TemLinha()) return;
  if (TextoAcolhimento(cdsEspera, "FLG_OBSERVACAO") != "S") {
    Mensagem(kForaObservacao, 2);
    return;
  }
  TPedidoTela p{"", "frmPrescricao", 0};
  AbreTela(p.Com("NFICHA", cdsEspera.FieldByName("NFICHA").Value()), "Prescrições");
}

void TfrmAcolhimento::Rectas1Click() {
  if (!TemLinha(kLocalizeUma)) return;
  TPedidoTela p{"", "frmReceita", 0};
  AbreTela(p.Com("NFICHA", cdsEspera.FieldByName("NFICHA").Value()), "Receitas");
}

void TfrmAcolhimento::GuiaSADT1Click() {
  if (!TemLinha(kLocalizeUma)) return;
  TPedidoTela p{"", "frmSolicitacoes", 4};
  for (const char* c : {"NMATRICULA", "CD_MEDICO", "CD_UNIDADE", "NFICHA"}) p.Com(c, cdsEspera.FieldByName(c).Value());
  p.Com("edNFICHA", cdsEspera.FieldByName("NFICHA").Value())
      .Com("edCD_UNIDADE", cdsEspera.FieldByName("CD_UNIDADE").Value());
  AbreTela(p, "Guia/SADT");
}

void TfrmAcolhimento::mnpNormalClick() {
  if (!TemLinha()) return;
  Session& s = Session::Current();
  s.ShowMask("Aguarde...");
  struct Tira {
    Session& s;
    ~Tira() { s.HideMask(); }
  } tira{s};
  TPedidoTela p{"", "dmiFichaAtendimento", 0};
  p.Com("Fichas", Variant(cdsEspera.FieldByName("NFICHA").AsString())).Com("DiretoImpressora", Variant(true));
  AbreTela(p, "Impressão da Ficha de Atendimento");
}

void TfrmAcolhimento::mnpPreenchidaClick() {
  if (!TemLinha()) return;
  if (TextoAcolhimento(cdsEspera, "FLG_CONSULTORIO") != "S" && !Permite_Imprimir) {
    Mensagem("Essa ficha de atendimento só pode ser impressa pela tela de Consultório!", 2);
    return;
  }
  TPedidoTela p{"", "dmiFAPreenchida", 0};
  p.Com("Ficha", Variant(cdsEspera.FieldByName("NFICHA").AsString())).Com("DiretoImpressora", Variant(true));
  AbreTela(p, "FA Preenchida");
}

void TfrmAcolhimento::dbgEsperaDblClick() {
  if (!AbertoAcolhimento(cdsEspera)) return;
  const Variant nmat = cdsEspera.FieldByName("NMATRICULA").Value();
  if (pnPaciente.Visible() && AbertoAcolhimento(cdsPaciente) &&
      cdsPaciente.FieldByName("NMATRICULA").AsString() == nmat.AsString()) {
    btnTriagemClick();
    return;
  }
  CarregaPacientePainel(nmat, UnidadeAtualAcolhimento(), cdsPaciente, cdsFoto, imgFoto);
  auto campo = [this](const char* c) { return TextoAcolhimento(cdsPaciente, c); };
  TField* nasc = cdsPaciente.FindField("DATANASCIMENTO");
  lblMatricula.SetCaption("Matrícula: " + campo("NMATRICULA"));
  lblCartao.SetCaption("Cartão SUS: " + campo("NCARTAO"));
  lblProntuario.SetCaption("Prontuário: " + campo("PRONTUARIO_FISICO"));
  dbtNOME.SetCaption(campo("NOME"));
  lblNascimento.SetCaption("Nascimento: " +
                           (nasc && !nasc->IsNull() ? FormatDateTime("dd/mm/yyyy", nasc->AsDateTime()) : std::string()));
  lblMae.SetCaption("Mãe: " + campo("MAE"));
  lblArea.SetCaption("Área/Microárea/Família: " + campo("AREA") + "/" + campo("MICROAREA") + "/" + campo("FAMILIA"));
  pnPaciente.SetVisible(true);
}

}  // namespace vel
