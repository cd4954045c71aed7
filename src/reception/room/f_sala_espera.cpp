/*
 * Runs the shared part of the waiting room screens: a day's list of sheets in cdsEspera, the panel
 * of the chosen patient, the calls to the call panel and the settings kept per user. A derived
 * screen lays out its controls, wires the events through PreparaSala or PreparaAtendimento, and
 * supplies AbreLista, which can fill the list and its counters through LeLista. User actions come
 * back through the virtual click methods and mostly work on the row cdsEspera stands on, so that
 * cursor is the state the methods share. The flag carregando_ mutes the refresh and scroll
 * handlers while the list is being read. The datasets of dm() and dmVel() are shared with the rest
 * of the session, so their contents last only until the next use.
 */
#include "reception/room/f_sala_espera.h"

#include <algorithm>
#include <cstdint>

#include "data/u_classe_base.h"
#include "data/u_faixa_texto.h"
#include "data/u_funcoes_data.h"
#include "data/u_mensagens.h"
#include "data/u_rotinas_dataset.h"
#include "data/utf8.h"
#include "frame/u_cores_ficha.h"
#include "frame/u_dm.h"
#include "frame/u_dm_velantrio.h"
#include "frame/u_funcoes_js.h"
#include "frame/u_leitura_dados.h"
#include "frame/u_mm.h"
#include "frame/u_registro_telas.h"
#include "frame/u_sessao_atual.h"
#include "model/u_classe_fichaatendimento.h"
#include "model/u_classe_usuario_certificado.h"
#include "platform/core/datetime.h"
#include "platform/text/format.h"
#include "platform/ui/layout.h"
#include "platform/ui/session.h"
#include "reception/desk/u_paciente_painel.h"
#include "reception/desk/u_painel_chamada.h"

namespace vel {

namespace {

// Told by AssinaFicha when the row's POSCONSULTA is not "S"; the \r breaks the message into two
// lines.
constexpr const char* kNaoAtendidoSala =
    "Este paciente ainda não foi atendido!\rSomente será possível assinar eletronicamente após atendimento.";

// The panel starts hidden and is shown by MostraPaciente once a patient has been read. lblArea has
// no row here although CarregaPaciente fills it, so the screen must place it.
constexpr TLayoutRow kLinhasPacienteSala[] = {
    {.Name = "pnPaciente", .Align = alTop, .Height = 112, .Visible = false},
    {.Name = "imgFoto", .Parent = "pnPaciente", .Bounds = {6, 4, 90, 104}},
    {.Name = "lblMatricula", .Parent = "pnPaciente", .Bounds = {104, 6, 170, 18}},
    {.Name = "lblCartao", .Parent = "pnPaciente", .Bounds = {280, 6, 220, 18}},
    {.Name = "lblProntuario", .Parent = "pnPaciente", .Bounds = {506, 6, 200, 18}},
    {.Name = "dbtNOME", .Parent = "pnPaciente", .Bounds = {104, 28, 600, 20}, .FontBold = true},
    {.Name = "lblNascimento", .Parent = "pnPaciente", .Bounds = {104, 52, 170, 18}},
    {.Name = "lblMae", .Parent = "pnPaciente", .Bounds = {280, 52, 420, 18}},
    {.Name = "btnOcultar", .Parent = "pnPaciente", .Bounds = {720, 6, 90, 26}},
};

// lblTitulo and lblRegistro carry no bounds because PoeLayout sets them from the title width each
// screen passes. The "0/0 " caption is the same text MostraPosicaoSala gives for a list without
// rows.
constexpr TLayoutRow kLinhasTituloSala[] = {
    {.Name = "pnTitulo", .Align = alTop, .Height = 34, .Color = 0x00808000},
    {.Name = "lblTitulo", .Parent = "pnTitulo", .Caption = ".: Sala de Espera", .FontBold = true, .FontColor = clWhite},
    {.Name = "lblRegistro", .Parent = "pnTitulo", .Caption = "0/0 ", .FontColor = clWhite},
    {.Name = "pnPacientes", .Parent = "pnTitulo", .Bounds = {560, 8, 140, 20}, .FontBold = true, .FontColor = clWhite},
    {.Name = "pnAtendidos", .Parent = "pnTitulo", .Bounds = {710, 8, 140, 20}, .FontColor = clWhite},
    {.Name = "pnAguardando", .Parent = "pnTitulo", .Bounds = {860, 8, 140, 20}, .FontColor = clWhite},
};

// Holds two bottom bars: the call strip, which PreparaPainel shows or hides, and the certificate
// bar, hidden until MostraCertificado finds a certificate.
constexpr TLayoutRow kLinhasPainelSala[] = {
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
};

// Kept apart from the other tables so that PoeLayout can apply it last: the grid takes the client
// area the aligned bars leave.
constexpr TLayoutRow kLinhaListaSala[] = {{.Name = "dbgEspera", .Align = alClient}};

}  // namespace

// ---- TItensMenu

TItensMenu::TItensMenu(TMenuButton& Menu, std::span<const char* const> Textos, std::span<const char* const> Preferencias)
    : menu_(Menu), textos_(Textos), preferencias_(Preferencias), valores_(Textos.size(), 0) {}

// The tick is part of the caption, which is rebuilt from textos_ each time, so ticks cannot pile
// up. Item i must already be in the menu, so Liga has to run before Define or Le.
void TItensMenu::Define(int i, bool v) {
  valores_[i] = v;
  menu_.Items()[i].Caption = std::string(v ? "✓ " : "") + textos_[i];
  menu_.Changed();
}

// Items are added in the order of textos_, and Define finds them by that same index, so the menu
// must be empty beforehand and Liga must run once. The handlers keep a pointer to this object,
// which therefore has to stay in place as long as the menu can be clicked.
void TItensMenu::Liga(std::function<void(int Item)> Mudou) {
  for (int i = 0; i < static_cast<int>(textos_.size()); ++i)
    menu_.AddItem(textos_[i], [this, i, Mudou](TComponent&) {
      // The item is turned over before Mudou is called, so a refresh started there already reads
      // the new value.
      Define(i, !valores_[i]);
      Mudou(i);
    });
  menu_.SetMenuOnClick(true);
}

// Setting i belongs to item i, so there may not be more settings than texts. An item beyond the
// last setting keeps its value and is not saved. Any text other than "TRUE", whatever its case,
// turns the item off. Padroes, when given, needs one entry per setting.
void TItensMenu::Le(const char* const* Padroes) {
  Tdm& d = dm();
  for (int i = 0; i < static_cast<int>(preferencias_.size()); ++i)
    Define(i, Utf8Upper(d.GetPreferencia(preferencias_[i], Padroes ? Padroes[i] : "FALSE")) == "TRUE");
}

// Hands the values to SetPreferencia without calling GravaPreferencias, so a screen calls this
// before GravaPreferenciasSala, which does.
void TItensMenu::Grava(const char* Secao, int Usuario) const {
  Tdm& d = dm();
  for (int i = 0; i < static_cast<int>(preferencias_.size()); ++i)
    d.SetPreferencia(preferencias_[i], BoolParaTexto(valores_[i] != 0), Secao, Usuario);
}

// The list is closed first, then refilled through cdsGet_Data, the dataset CarregaTipos also uses;
// neither may run while the other is still reading from it.
void CopiaListaSala(const TConsultaRecepcao& Consulta, TClientDataSet& Lista) {
  Lista.Close();
  dm().cdsGet_Data.OpenSetDataTo(Consulta.Sql, Consulta.Params, Lista);
}

// On the third of twelve rows the label reads "3/12 ". The max keeps a negative RecNo from being
// shown.
void MostraPosicaoSala(TDataSet& Lista, TLabel& Rotulo) {
  if (!TemRegistros(Lista)) Rotulo.SetCaption("0/0 ");
  else Rotulo.SetCaption(std::to_string(std::max(Lista.RecNo(), 0)) + "/" + std::to_string(Lista.RecordCount()) + " ");
}

// ---- TfrmSala_Espera

TfrmSala_Espera::TfrmSala_Espera(TComponent* owner, std::string_view Nome, std::string_view Receptor)
    : TForm(owner, Nome), receptor_(this, Receptor) {}

TfrmSala_Espera::~TfrmSala_Espera() = default;

// Call it once the controls are laid out and before the list is first opened. It attaches the list
// to the grid and routes the events to the virtual methods, so each screen's own version runs.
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
  // Leaving the box refreshes the list even when the date was not changed, except during a load.
  mcData.OnExit = [this](TComponent&) {
    if (!carregando_) btnAtualizarClick();
  };
  // A screen can change the shift from code without a refresh by setting cbTurno.Tag to a nonzero
  // value meanwhile.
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
  // The settings are saved by UniFormClose while the controls still exist; caFree then has the
  // form destroyed, so nothing may use the screen after it closes.
  OnClose = [this](TForm&, TCloseAction& a) {
    UniFormClose();
    a = caFree;
  };
}

// The position in Ordens is what PreencheFiltro passes to the query and what is saved per user, so
// reordering the texts changes the meaning of settings already stored. It must run before
// LePreferenciasSala, which checks the saved index against this list.
void TfrmSala_Espera::PoeOrdens(std::span<const char* const> Ordens) {
  for (const char* o : Ordens) cmbOrdem.AddItem(o);
  cmbOrdem.SetStyle(csDropDownList);
  cmbOrdem.SetItemIndex(0);
}

void TfrmSala_Espera::PoePaciente() { ApplyLayout(*this, kLinhasPacienteSala); }

// marcas_ keeps views and not copies of the names, so Marcas must be made of literals or other
// text that outlives the screen. PintaColuna runs after PintaEspera and can therefore override the
// shared colours.
void TfrmSala_Espera::PoeColunas(std::span<const TColumnRow> Colunas, TGridOptions Opcoes,
                                 std::initializer_list<std::string_view> Marcas) {
  marcas_.assign(Marcas.begin(), Marcas.end());
  dbgEspera.SetOptions(Opcoes);
  AddColumns(dbgEspera, Colunas);
  dbgEspera.OnDrawColumnCell = [this](TDBGrid&, int, TColumn& col, TCellAttribs& a) {
    PintaEspera(col, a);
    PintaColuna(col, a);
  };
}

// An unreadable date quietly becomes today; a screen that wants the user told calls DataValida
// first. With nothing chosen in the order list the index is -1, which is raised to 0, the first
// order.
void TfrmSala_Espera::PreencheFiltro(TFiltroSala& Filtro) const {
  Filtro.Unidade = UnidadeAtualSessao();
  TDateTime dia = 0;
  Filtro.Data = TryStrToDate(Trim(mcData.Text()), dia) ? dia : Date();
  Filtro.Medico = Trim(edMedico.Text());
  Filtro.Turno = cbTurno.Text();
  Filtro.Ordem = std::max(cmbOrdem.ItemIndex(), 0);
}

// Acts on the current row, so the caller must make sure there is one. The call is registered
// first, with the kind and the time column that match it, and only a registered call is sent to
// the panel.
bool TfrmSala_Espera::ChamaFicha(bool Consulta, int Consultorio, const std::string& Destino, bool Confirmacao) {
  const int unidade = cdsEspera.FieldByName("CD_UNIDADE").AsInteger();
  const int nficha = cdsEspera.FieldByName("NFICHA").AsInteger();
  if (!painel_.Registra(unidade, nficha, Consultorio, Consulta ? "C" : "T",
                        Consulta ? "HR_CHAMOU_CONSULTA" : "HR_CHAMOU_TRIAGEM"))
    return false;
  painel_.Envia(MensagemChamada(unidade, nficha, Destino),
                (Confirmacao ? "Último paciente chamado : " : "Último chamado : ") + TextoCampo(cdsEspera, "NOME") +
                    (Consulta ? " - Consultório" : " - Triagem"),
                "Este chamado não foi mostrado no painel! Tente novamente.", Confirmacao, unidade, nficha);
  return true;
}

// Must be called before the list is opened, since the ESPERA field is added in BeforeOpen. The
// handler keeps the pointer Fim itself, so pass a literal.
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
    // Without an opening date or time there is no start to count from, and ESPERA is left unset.
    if (data.IsNull() || hora.IsNull()) return;
    const TDateTime dia = DateOf(data.AsDateTime());
    // With NoDia the end takes its day from DATA: a sheet opened at 08:00 whose Fim holds 09:30
    // gives a wait of one and a half hours. Without NoDia the value of Fim is used whole, and
    // while Fim is null the wait runs up to the present moment.
    const TDateTime ate = fim.IsNull() ? Now() : NoDia ? dia + TimeOf(fim.AsDateTime()) : fim.AsDateTime();
    ds.FieldByName("ESPERA").SetAsString(TempoEspera(dia + TimeOf(hora.AsDateTime()), ate));
  };
}

// An empty box is accepted, as it means no professional was typed.
void TfrmSala_Espera::ConfereMedico(const char* NaoEncontrado) {
  const std::string codigo = Trim(edMedico.Text());
  if (codigo.empty()) return;
  TClientDataSet& v = dm().cdsGet_Values;
  v.Close();
  v.SetCommandText("SELECT CD_MEDICO FROM CADMEDICO WHERE CD_MEDICO = :CD_MEDICO");
  v.Params.ParamByName("CD_MEDICO").SetValue(CodigoNaColuna(codigo, kTamMedico));  // null: nobody's
  v.Open();
  // The answer is taken before Close, because the rows are gone afterwards, and the shared dataset
  // is released before the message is shown.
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

// The row colour goes first and the box second, so a marked column is drawn over its row's colour.
// Only "S" counts as yes; an empty value is shown as no.
void TfrmSala_Espera::PintaEspera(const TColumn& Coluna, TCellAttribs& Celula) {
  PintaLinhaFicha(cdsEspera, Celula);
  if (std::find(marcas_.begin(), marcas_.end(), Coluna.FieldName) != marcas_.end())
    MarcaCelulaFicha(Celula, TextoCampo(cdsEspera, Coluna.FieldName) == "S");
}

// Fills the datasets and labels but does not show the panel; dbgEsperaDblClick does that next
// through MostraPaciente.
void TfrmSala_Espera::CarregaPaciente(const Variant& NMatricula) {
  CarregaPacientePainel(NMatricula, UnidadeAtualSessao(), cdsPaciente, cdsFoto, imgFoto);
  auto campo = [this](const char* c) { return TextoCampo(cdsPaciente, c); };
  // FindField is used because it gives null when the column is absent; that case and a null date
  // both leave the birth label without a date.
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

// A hidden panel counts as not showing the patient, so after Ocultar the next double click brings
// the panel back instead of opening the sheet.
bool TfrmSala_Espera::PacienteMostrado(const Variant& NMatricula) {
  return pnPaciente.Visible() && TemRegistros(cdsPaciente) &&
         cdsPaciente.FieldByName("NMATRICULA").AsString() == NMatricula.AsString();
}

// On success the cursor stays on the sheet found, ready for the methods that act on the current
// row. On failure it has run to the end of the list, so the caller must check the result. While a
// type filter is on, the rows it hides are not searched.
bool TfrmSala_Espera::Localiza(int NFicha) {
  if (!cdsEspera.Active()) return false;
  for (cdsEspera.First(); !cdsEspera.Eof(); cdsEspera.Next())
    if (cdsEspera.FieldByName("NFICHA").AsInteger() == NFicha) return true;
  return false;
}

// CarregaPreferencias must come before the GetPreferencia calls here and before TItensMenu::Le,
// which reads the same loaded section.
void TfrmSala_Espera::LePreferenciasSala(const char* Secao) {
  Tdm& d = dm();
  d.CarregaConfigGrid(*this, dbgEspera, Secao);
  d.CarregaPreferencias(UsuarioAtualSessao(), Secao);
  int64_t n = 0;
  const auto ordens = static_cast<int64_t>(cmbOrdem.Items().size());
  // The saved order is used only if it still exists: with three orders "2" is taken, while "3",
  // "-1" or text leaves the present choice.
  if (TryStrToInt64(d.GetPreferencia("ORDEM", "0"), n) && n >= 0 && n < ordens) cmbOrdem.SetItemIndex(static_cast<int>(n));
  edConsultorio.SetText(d.GetPreferencia("CONSULTORIO", ""));
}

// The values are all set before GravaPreferencias is called. Stopping the timer last keeps it from
// firing for a screen that is closing.
void TfrmSala_Espera::GravaPreferenciasSala(const char* Secao, const std::string& Consultorio) {
  Tdm& d = dm();
  const int u = UsuarioAtualSessao();
  d.SetPreferencia("CONSULTORIO", Consultorio, Secao, u);
  d.SetPreferencia("ORDEM", std::to_string(std::max(cmbOrdem.ItemIndex(), 0)), Secao, u);
  d.GravaPreferencias();
  d.SalvaConfigGrid();
  tmPainel.SetEnabled(false);
}

// Chamar is disabled, not hidden, when the unit does not use the panel, and no socket is opened
// then.
void TfrmSala_Espera::PreparaPainel(TControl& Chamar) {
  usarPainel_ = dmVel().vUsarPainel;
  pnPainel.SetVisible(usarPainel_);
  Chamar.SetEnabled(usarPainel_);
  if (usarPainel_) painel_.AbreSocket();
}

// Production refuses an absence only while none is recorded. A row that already has a
// CD_MOTIVO_FALTA still opens the screen, where the absence can be seen or undone. A current row
// is required.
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
  // Lives until the method returns and so spans the whole AbreTela call; it must be declared
  // before that call.
  TMascaraSessao mascara;
  TPedidoTela p{"", "dmiFichaAtendimento", 0};
  p.Com("Fichas", Variant(cdsEspera.FieldByName("NFICHA").AsString())).Com("DiretoImpressora", Variant(true));
  AbreTela(p, "Impressão da Ficha de Atendimento");
}

// ---- TfrmSala_Atendimento

TfrmSala_Atendimento::TfrmSala_Atendimento(TComponent* owner, std::string_view Nome, std::string_view Receptor,
                                           std::span<const char* const> Itens, std::span<const char* const> Preferencias,
                                           const char* SemLinha)
    : TfrmSala_Espera(owner, Nome, Receptor), itens_(pmnFiltros, Itens, Preferencias), semLinha_(SemLinha) {}

TfrmSala_Atendimento::~TfrmSala_Atendimento() = default;

// The order of the calls sets how bars with the same alignment stack, so moving one moves its bar
// on the screen.
void TfrmSala_Atendimento::PoeLayout(std::span<const TLayoutRow> Filtro, int LarguraTitulo,
                                     std::span<const TLayoutRow> Botoes, std::span<const TLayoutRow> Fim) {
  ApplyLayout(*this, Filtro);
  ApplyLayout(*this, kLinhasTituloSala);
  // Must follow the title table. The counter begins just past the title: a width of 150 puts it at
  // 160, two pixels after the title's end at 158.
  lblTitulo.SetBounds(8, 8, LarguraTitulo, 20);
  lblRegistro.SetBounds(LarguraTitulo + 10, 8, 80, 20);
  PoePaciente();
  ApplyLayout(*this, Botoes);
  ApplyLayout(*this, kLinhasPainelSala);
  ApplyLayout(*this, Fim);
  ApplyLayout(*this, kLinhaListaSala);
}

// Screens built on this class call it in place of PreparaSala, after PoeLayout. The type combo
// starts hidden with "Independente" alone, which FiltraTipo treats as no filter; a screen that
// filters by type has to show it.
void TfrmSala_Atendimento::PreparaAtendimento(bool (*Refaz)(int Item)) {
  PreparaSala();
  cmbOrdem.SetFieldLabel("Ordem");
  cmbFiltro.SetStyle(csDropDownList);
  cmbFiltro.AddItem("Independente");
  cmbFiltro.SetItemIndex(0);
  cmbFiltro.SetVisible(false);
  edConsultorio.SetText("000");
  // Refaz decides for each item whether the list must be read again; for an item that only changes
  // how something opens it can return false.
  itens_.Liga([this, Refaz](int i) {
    if (Refaz(i)) btnAtualizarClick();
  });
  // Muted during a load, when LeLista walks through every row and the label would be rewritten at
  // each step.
  cdsEspera.AfterScroll = [this](TDataSet&) {
    if (!carregando_) MostraPosicao();
  };
  cmbFiltro.OnChange = [this](TComponent&) { AplicaFiltroTipo(); };
  btnPainel.OnClick = [this](TComponent&) { btnPainelClick(); };
  btnAssinarFicha.OnClick = [this](TComponent&) { btnAssinarFichaClick(); };
}

// The position has to be taken before AbreLista, which replaces the rows.
void TfrmSala_Atendimento::ReabreLista() {
  const int posicao = GuardaPosicao(cdsEspera);
  AbreLista();
  RestauraPosicao(cdsEspera, posicao);
}

// The dataset returned is the session's own, so a later call replaces the sheet an earlier one
// left there.
TClientDataSet& TfrmSala_Atendimento::CarregaFichaPos() {
  TClientDataSet& pos = dmVel().cdsPos;
  AbreConsulta(
      pos, TFichaatendimento.Get_SQL(2),
      {{"CD_UNIDADE", cdsEspera.FieldByName("CD_UNIDADE").Value()}, {"NFICHA", cdsEspera.FieldByName("NFICHA").Value()}});
  return pos;
}

// The first double click on a patient fills and shows the panel; a second one, on a row of the
// same patient, opens the sheet.
void TfrmSala_Atendimento::dbgEsperaDblClick() {
  if (!TemRegistros(cdsEspera)) return;
  const Variant nmat = cdsEspera.FieldByName("NMATRICULA").Value();
  if (PacienteMostrado(nmat)) {
    AbreFicha();
    return;
  }
  CarregaPaciente(nmat);
  MostraPaciente();
}

// The checks run from the row's general state to the user's right to sign, and each refusal tells
// its reason and stops. Absence comes before production so that an absent patient's sheet gets the
// absence message.
void TfrmSala_Atendimento::AssinaFicha(bool DaTriagem) {
  if (!TemLinha("Selecione um paciente na sala de espera")) return;
  if (!TextoCampo(cdsEspera, "CD_MOTIVO_FALTA").empty()) {
    Mensagem(
        "Já foi lançada uma falta para o paciente nesse atendimento!\rPara visualizar o motivo ou defazer o "
        "lançamento de falta, clique no botão \"Falta\".",
        2);
    return;
  }
  if (TextoCampo(cdsEspera, "POSCONSULTA") != "S") {
    Mensagem(kNaoAtendidoSala, 2);
    return;
  }
  // From the triage, the sheet's CD_MEDICO must equal the professional linked to the logged user.
  if (DaTriagem && TextoCampo(cdsEspera, "CD_MEDICO") != Trim(uMM().Us_Usuario_medico)) {
    Mensagem(
        "Esta ficha já foi concluída por outro profissional e não pode ser assinada por você!\rNão será possível "
        "assiná-la.",
        2);
    return;
  }
  if (!TextoCampo(cdsEspera, "CD_PROTOCOLO").empty()) {
    Mensagem("Esta ficha já foi assinada anteriormente!\rNão será possível assinar novamente.", 2);
    return;
  }
  // Copied before any screen opens, so the signing, the print and the last monitor all concern the
  // same sheet even if the list's cursor moves.
  const Variant nficha = cdsEspera.FieldByName("NFICHA").Value();
  // The password goes from the prompt to the monitor's signing alone; a cancelled
  // prompt signs nothing.
  TResultadoTela senha = AbreTela({"", "frmInputSenhaCertificado", 0}, "Validação de Certificado");
  if (senha.ModalResult != mrOk) return;
  TPedidoTela m{"", "frmMonitor_Assinaturas", 1};
  AbreTela(m.Com("edNFicha", nficha).Com("Senha_Certificado", senha.Valor("SENHA")), "Monitor de Assinaturas");
  TPedidoTela f{"", "dmiFAPreenchida", 0};
  AbreTela(f.Com("Ficha", Variant(nficha.AsString())), "FA Preenchida");
  if (DaTriagem) {
    TPedidoTela m0{"", "frmMonitor_Assinaturas", 0};
    AbreTela(m0.Com("edNFicha", nficha), "Monitor de Assinaturas");
  }
  // Reads the list again so the row shows what the signing changed; a further attempt is refused
  // once CD_PROTOCOLO is filled.
  btnAtualizarClick();
}

// The Eof test matters after a walk such as a failed Localiza, when the list has rows but the
// cursor has passed the last one.
bool TfrmSala_Atendimento::TemLinha(const char* Texto) {
  if (TemRegistros(cdsEspera) && !cdsEspera.Eof()) return true;
  Mensagem(Texto ? Texto : semLinha_, 2);
  return false;
}

void TfrmSala_Atendimento::MostraPosicao() { MostraPosicaoSala(cdsEspera, lblRegistro); }

// Reads and counts in one pass, then leaves the cursor on the first row. The filter is taken off
// first so hidden types are counted too, which means the screen must apply it again afterwards, as
// CarregaTipos does at its end.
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
      // Flags "S", "N", empty, "S" and "X" give two done and two waiting; "X" enters neither
      // count.
      const std::string v = Trim(f.AsString());
      if (v == "S") ++Feitos;
      else if (v.empty() || v == "N") ++Aguardando;
    }
    cdsEspera.First();
    cdsEspera.EnableControls();
  }
  carregando_ = false;
}

// The total is the sum of the two counts and not the number of rows, so a row LeLista left out of
// both is not in it.
void TfrmSala_Atendimento::MostraContadores(const char* Feitos, int NFeitos, int NAguardando) {
  pnPacientes.SetCaption("Pacientes: " + std::to_string(NFeitos + NAguardando));
  pnAtendidos.SetCaption(std::string(Feitos) + ": " + std::to_string(NFeitos));
  pnAguardando.SetCaption("Aguardando: " + std::to_string(NAguardando));
}

// The screen must have put the list's condition and its parameters in condicao_ beforehand, as the
// query is Selecao followed directly by that text. When no type comes back, the combo and its
// codes stay as they were.
void TfrmSala_Atendimento::CarregaTipos(const std::string& Selecao, const char* Codigo, const char* Texto) {
  TUniClientDataSet& g = dm().cdsGet_Data;
  g.Close();
  g.SetCommandText(Selecao + condicao_.Sql);
  for (auto& [nome, valor] : condicao_.Params) g.Params.ParamByName(nome).SetValue(valor);
  g.Open();
  if (!g.IsEmpty()) {
    // Read before Clear, which empties the combo. The choice is found again by its text, since its
    // index can change between lists.
    const std::string antes = cmbFiltro.Text();
    cmbFiltro.Clear();
    // The empty code at index 0 pairs with "Independente", so codigosTipo_ and the combo share
    // their indexes.
    codigosTipo_.assign(1, std::string());
    cmbFiltro.AddItem("Independente");
    int escolhido = 0;
    for (; !g.Eof(); g.Next()) {
      const std::string texto = TextoCampo(g, Texto);
      // The size before the push is the index the new item receives: for the second type it is 2,
      // after "Independente" and the first type.
      if (texto == antes) escolhido = static_cast<int>(codigosTipo_.size());
      cmbFiltro.AddItem(texto);
      codigosTipo_.push_back(TextoCampo(g, Codigo));
    }
    cmbFiltro.SetItemIndex(escolhido);
  }
  g.Close();
  // Needed even when the types did not change, because LeLista has switched the filter off.
  AplicaFiltroTipo();
}

// The upper bound also covers a combo filled before codigosTipo_ was, when the list is simply left
// unfiltered.
void TfrmSala_Atendimento::FiltraTipo(const char* Campo, size_t Digitos) {
  const int i = cmbFiltro.ItemIndex();
  if (!cmbFiltro.Visible() || i <= 0 || i >= static_cast<int>(codigosTipo_.size())) {
    cdsEspera.SetFiltered(false);
    return;
  }
  // Padding matches codes stored with leading zeros: "7" with Digitos 3 filters on '007'. A code
  // already that long is used as it is.
  std::string codigo = codigosTipo_[i];
  while (codigo.size() < Digitos) codigo = "0" + codigo;
  cdsEspera.SetFilter(std::string(Campo) + "='" + codigo + "'");
  cdsEspera.SetFiltered(true);
}

// The bar needs both a certificate row for the user and Mostra; the query runs in either case.
void TfrmSala_Atendimento::MostraCertificado(bool Mostra) {
  TClientDataSet& v = dm().cdsGet_Values;
  v.SetCommandText(TUsuario_certificado.Get_SQL(2));
  v.Params.ParamByName("CD_USUARIO").SetAsInteger(UsuarioAtualSessao());
  v.Open();
  pnCertificado.SetVisible(!v.IsEmpty() && Mostra);
  v.Close();
}

}  // namespace vel
