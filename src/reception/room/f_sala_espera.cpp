#include "reception/room/f_sala_espera.h"

#include <algorithm>
#include <cstdint>

#include "data/u_classe_base.h"
#include "data/u_funcoes_data.h"
#include "data/u_mensagens.h"
#include "data/u_rotinas_dataset.h"
#include "data/utf8.h"
#include "frame/u_cores_ficha.h"
#include "frame/u_dm.h"
#include "frame/u_dm_velantrio.h"
#include "frame/u_funcoes_js.h"
#include "frame/u_registro_telas.h"
#include "frame/u_sessao_atual.h"
#include "model/u_classe_usuario_certificado.h"
#include "platform/core/datetime.h"
#include "platform/text/format.h"
#include "platform/ui/session.h"
#include "reception/desk/u_paciente_painel.h"

namespace vel {

void CopiaListaSala(const TConsultaRecepcao& Consulta, TClientDataSet& Lista) {
  Lista.Close();
  dm().cdsGet_Data.OpenSetDataTo(Consulta.Sql, Consulta.Params, Lista);
}

void MostraPosicaoSala(TDataSet& Lista, TLabel& Rotulo) {
  if (!TemRegistros(Lista)) Rotulo.SetCaption("0/0 ");
  else Rotulo.SetCaption(std::to_string(std::max(Lista.RecNo(), 0)) + "/" + std::to_string(Lista.RecordCount()) + " ");
}

// ---- TfrmSala_Espera

TfrmSala_Espera::TfrmSala_Espera(TComponent* owner, std::string_view Nome, std::string_view Receptor)
    : TForm(owner, Nome), receptor_(this, Receptor) {}

TfrmSala_Espera::~TfrmSala_Espera() = default;

void TfrmSala_Espera::PreparaSala() {
  dsEspera.SetDataSet(&cdsEspera);
  dsEspera.AutoEdit = false;
  mcData.SetFieldLabel("Data");
  mcData.SetEditMask("99/99/9999");
  cbTurno.SetFieldLabel("Turno");
  cbTurno.SetStyle(csDropDownList);
  imgFoto.SetStretch(true);
  imgFoto.SetProportional(true);
  dbgEspera.SetDataSource(&dsEspera);
  dbgEspera.SetReadOnly(true);
  mcData.OnExit = [this](TComponent&) {
    if (!carregando_) btnAtualizarClick();
  };
  cbTurno.OnChange = [this](TComponent&) {
    if (cbTurno.Tag == 0 && !carregando_) btnAtualizarClick();
  };
  btnAtualizar.OnClick = [this](TComponent&) { btnAtualizarClick(); };
  btnSair.OnClick = [this](TComponent&) { Close(); };
  btnFalta.OnClick = [this](TComponent&) { btnFaltaClick(); };
  // Hiding keeps the patient.
  btnOcultar.OnClick = [this](TComponent&) { pnPaciente.SetVisible(false); };
  dbgEspera.OnDblClick = [this](TComponent&) { dbgEsperaDblClick(); };
  receptor_.SetParent(this);
  tmPainel.SetParent(this);
  OnShow = [this](TForm&) { UniFormShow(); };
  OnClose = [this](TForm&, TCloseAction& a) {
    UniFormClose();
    a = caFree;
  };
}

void TfrmSala_Espera::CalculaEspera(const char* Fim, bool NoDia) {
  cdsEspera.BeforeOpen = [](TDataSet& ds) {
    TClasse_Base::AddFields(ds);
    TClasse_Base::AddFieldsCalculated(ds, "ESPERA", ftString, 10);
  };
  // Computed on the values, not through their texts: this runs for every row.
  cdsEspera.OnCalcFields = [Fim, NoDia](TDataSet& ds) {
    TField& data = ds.FieldByName("DATA");
    TField& hora = ds.FieldByName("HORA");
    TField& fim = ds.FieldByName(Fim);
    if (data.IsNull() || hora.IsNull()) return;
    const TDateTime dia = DateOf(data.AsDateTime());
    const TDateTime ate = fim.IsNull() ? Now() : NoDia ? dia + TimeOf(fim.AsDateTime()) : fim.AsDateTime();
    ds.FieldByName("ESPERA").SetAsString(TempoEspera(dia + TimeOf(hora.AsDateTime()), ate));
  };
}

void TfrmSala_Espera::ConfereMedico(const char* NaoEncontrado) {
  const std::string codigo = Trim(edMedico.Text());
  if (codigo.empty()) return;
  TClientDataSet& v = dm().cdsGet_Values;
  v.Close();
  v.SetCommandText("SELECT CD_MEDICO FROM CADMEDICO WHERE CD_MEDICO = :CD_MEDICO");
  v.Params.ParamByName("CD_MEDICO").SetAsString(codigo);
  v.Open();
  const bool achou = !v.IsEmpty();
  v.Close();
  if (achou) return;
  edMedico.SetText({});
  Mensagem(NaoEncontrado, 2);
}

bool TfrmSala_Espera::DataValida() {
  TDateTime dia = 0;
  if (TryStrToDate(Trim(mcData.Text()), dia)) return true;
  Mensagem("Data inválida!", 1);
  mcData.SetFocus();
  return false;
}

void TfrmSala_Espera::PintaEspera(const TColumn& Coluna, TCellAttribs& Celula,
                                  std::initializer_list<std::string_view> Campos) {
  PintaLinhaFicha(cdsEspera, Celula);
  if (std::find(Campos.begin(), Campos.end(), Coluna.FieldName) != Campos.end())
    MarcaCelulaFicha(Celula, TextoCampo(cdsEspera, Coluna.FieldName) == "S");
}

void TfrmSala_Espera::CarregaPaciente(const Variant& NMatricula) {
  CarregaPacientePainel(NMatricula, UnidadeAtualSessao(), cdsPaciente, cdsFoto, imgFoto);
  auto campo = [this](const char* c) { return TextoCampo(cdsPaciente, c); };
  TField* nasc = cdsPaciente.FindField("DATANASCIMENTO");
  lblMatricula.SetCaption("Matrícula: " + campo("NMATRICULA"));
  lblCartao.SetCaption("Cartão SUS: " + campo("NCARTAO"));
  lblProntuario.SetCaption("Prontuário: " + campo("PRONTUARIO_FISICO"));
  dbtNOME.SetCaption(campo("NOME"));
  lblNascimento.SetCaption("Nascimento: " +
                           (nasc && !nasc->IsNull() ? FormatDateTime("dd/mm/yyyy", nasc->AsDateTime()) : std::string()));
  lblMae.SetCaption("Mãe: " + campo("MAE"));
  lblArea.SetCaption("Área/Microárea/Família: " + campo("AREA") + "/" + campo("MICROAREA") + "/" + campo("FAMILIA"));
}

bool TfrmSala_Espera::PacienteMostrado(const Variant& NMatricula) {
  return pnPaciente.Visible() && TemRegistros(cdsPaciente) &&
         cdsPaciente.FieldByName("NMATRICULA").AsString() == NMatricula.AsString();
}

bool TfrmSala_Espera::Localiza(int NFicha) {
  if (!cdsEspera.Active()) return false;
  for (cdsEspera.First(); !cdsEspera.Eof(); cdsEspera.Next())
    if (cdsEspera.FieldByName("NFICHA").AsInteger() == NFicha) return true;
  return false;
}

void TfrmSala_Espera::LePreferenciasSala(const char* Secao, int Ordens) {
  Tdm& d = dm();
  d.CarregaConfigGrid(*this, dbgEspera, Secao);
  d.CarregaPreferencias(UsuarioAtualSessao(), Secao);
  int64_t n = 0;
  if (TryStrToInt64(d.GetPreferencia("ORDEM", "0"), n) && n >= 0 && n < Ordens) cmbOrdem.SetItemIndex(static_cast<int>(n));
  edConsultorio.SetText(d.GetPreferencia("CONSULTORIO", ""));
}

void TfrmSala_Espera::GravaPreferenciasSala(const char* Secao) {
  Tdm& d = dm();
  d.SetPreferencia("ORDEM", std::to_string(std::max(cmbOrdem.ItemIndex(), 0)), Secao, UsuarioAtualSessao());
  d.GravaPreferencias();
  d.SalvaConfigGrid();
  tmPainel.SetEnabled(false);
}

void TfrmSala_Espera::PreparaPainel(TControl& Chamar) {
  usarPainel_ = dmVel().vUsarPainel;
  pnPainel.SetVisible(usarPainel_);
  Chamar.SetEnabled(usarPainel_);
  if (usarPainel_) painel_.AbreSocket();
}

bool TfrmSala_Espera::AbreFalta() {
  if (TextoCampo(cdsEspera, "POSCONSULTA") == "S" && TextoCampo(cdsEspera, "CD_MOTIVO_FALTA").empty()) {
    Mensagem(
        "Já foi lançada a Produção para esta ficha!\rCaso realmente o paciente tenha faltado, será necessário "
        "estornar a Produção!",
        2);
    return false;
  }
  TPedidoTela p{"", "frmFalta_Ficha", 2};
  AbreTela(p.Com("edNFicha", cdsEspera.FieldByName("NFICHA").Value()), "Pacientes Faltosos");
  return true;
}

void TfrmSala_Espera::AbreHistoricoChamadas() {
  TPedidoTela p{"", "frmHistorico_Chamadas", 0};
  AbreTela(p.Com("NFICHA", cdsEspera.FieldByName("NFICHA").Value()), "Histórico de Chamadas");
}

void TfrmSala_Espera::ImprimeFicha() {
  TMascaraSessao mascara;
  TPedidoTela p{"", "dmiFichaAtendimento", 0};
  p.Com("Fichas", Variant(cdsEspera.FieldByName("NFICHA").AsString())).Com("DiretoImpressora", Variant(true));
  AbreTela(p, "Impressão da Ficha de Atendimento");
}

// ---- TfrmSala_Atendimento

TfrmSala_Atendimento::TfrmSala_Atendimento(TComponent* owner, std::string_view Nome, std::string_view Receptor,
                                           std::span<const char* const> Itens, const char* SemLinha)
    : TfrmSala_Espera(owner, Nome, Receptor), textosItens_(Itens), semLinha_(SemLinha) {}

TfrmSala_Atendimento::~TfrmSala_Atendimento() = default;

void TfrmSala_Atendimento::PreparaAtendimento(bool (*Refaz)(int Item)) {
  PreparaSala();
  cmbOrdem.SetFieldLabel("Ordem");
  cmbOrdem.SetStyle(csDropDownList);
  cmbFiltro.SetStyle(csDropDownList);
  cmbFiltro.AddItem("Independente");
  cmbFiltro.SetItemIndex(0);
  cmbFiltro.SetVisible(false);
  edConsultorio.SetText("000");
  for (int i = 0; i < static_cast<int>(textosItens_.size()); ++i)
    pmnFiltros.AddItem(textosItens_[i], [this, i, Refaz](TComponent&) {
      DefineItem(i, !itens_[i]);
      if (Refaz(i)) btnAtualizarClick();
    });
  pmnFiltros.SetMenuOnClick(true);
  cdsEspera.AfterScroll = [this](TDataSet&) {
    if (!carregando_) MostraPosicao();
  };
  cmbFiltro.OnChange = [this](TComponent&) { AplicaFiltroTipo(); };
  btnPainel.OnClick = [this](TComponent&) { btnPainelClick(); };
  btnAssinarFicha.OnClick = [this](TComponent&) { btnAssinarFichaClick(); };
}

void TfrmSala_Atendimento::DefineItem(int i, bool v) {
  itens_[i] = v;
  pmnFiltros.Items()[i].Caption = std::string(v ? "✓ " : "") + textosItens_[i];
  pmnFiltros.Changed();
}

bool TfrmSala_Atendimento::TemLinha(const char* Texto) {
  if (TemRegistros(cdsEspera) && !cdsEspera.Eof()) return true;
  Mensagem(Texto ? Texto : semLinha_, 2);
  return false;
}

void TfrmSala_Atendimento::MostraPosicao() { MostraPosicaoSala(cdsEspera, lblRegistro); }

void TfrmSala_Atendimento::LeLista(const TConsultaRecepcao& Consulta, const char* Campo, int& Feitos, int& Aguardando) {
  carregando_ = true;
  try {
    cdsEspera.SetFiltered(false);
    CopiaListaSala(Consulta, cdsEspera);
  } catch (...) {
    carregando_ = false;
    throw;
  }
  Feitos = Aguardando = 0;
  if (cdsEspera.Active()) {
    TField& f = cdsEspera.FieldByName(Campo);
    cdsEspera.DisableControls();
    for (cdsEspera.First(); !cdsEspera.Eof(); cdsEspera.Next()) {
      const std::string v = Trim(f.AsString());
      if (v == "S") ++Feitos;
      else if (v.empty() || v == "N") ++Aguardando;
    }
    cdsEspera.First();
    cdsEspera.EnableControls();
  }
  carregando_ = false;
}

void TfrmSala_Atendimento::MostraContadores(const char* Feitos, int NFeitos, int NAguardando) {
  pnPacientes.SetCaption("Pacientes: " + std::to_string(NFeitos + NAguardando));
  pnAtendidos.SetCaption(std::string(Feitos) + ": " + std::to_string(NFeitos));
  pnAguardando.SetCaption("Aguardando: " + std::to_string(NAguardando));
}

void TfrmSala_Atendimento::CarregaTipos(const std::string& Selecao, const char* Codigo, const char* Texto) {
  TUniClientDataSet& g = dm().cdsGet_Data;
  g.Close();
  g.SetCommandText(Selecao + condicao_.Sql);
  for (auto& [nome, valor] : condicao_.Params) g.Params.ParamByName(nome).SetValue(valor);
  g.Open();
  if (!g.IsEmpty()) {
    const std::string antes = cmbFiltro.Text();
    cmbFiltro.Clear();
    codigosTipo_.assign(1, std::string());
    cmbFiltro.AddItem("Independente");
    int escolhido = 0;
    for (; !g.Eof(); g.Next()) {
      const std::string texto = TextoCampo(g, Texto);
      if (texto == antes) escolhido = static_cast<int>(codigosTipo_.size());
      cmbFiltro.AddItem(texto);
      codigosTipo_.push_back(TextoCampo(g, Codigo));
    }
    cmbFiltro.SetItemIndex(escolhido);
  }
  g.Close();
  AplicaFiltroTipo();
}

void TfrmSala_Atendimento::FiltraTipo(const char* Campo, size_t Digitos) {
  const int i = cmbFiltro.ItemIndex();
  if (!cmbFiltro.Visible() || i <= 0 || i >= static_cast<int>(codigosTipo_.size())) {
    cdsEspera.SetFiltered(false);
    return;
  }
  std::string codigo = codigosTipo_[i];
  while (codigo.size() < Digitos) codigo = "0" + codigo;
  cdsEspera.SetFilter(std::string(Campo) + "='" + codigo + "'");
  cdsEspera.SetFiltered(true);
}

void TfrmSala_Atendimento::MostraCertificado(bool Mostra) {
  TClientDataSet& v = dm().cdsGet_Values;
  v.SetCommandText(TUsuario_certificado.Get_SQL(2));
  v.Params.ParamByName("CD_USUARIO").SetAsInteger(UsuarioAtualSessao());
  v.Open();
  pnCertificado.SetVisible(!v.IsEmpty() && Mostra);
  v.Close();
}

}  // namespace vel
