#include "esus/f_esus_escalas_domicilio.h"

#include <string>

#include "data/u_grava_dados.h"
#include "data/u_mensagens.h"
#include "data/u_rotinas_dataset.h"
#include "data/utf8.h"
#include "frame/u_dm.h"
#include "frame/u_funcoes_js.h"
#include "model/u_classe_cadsocial.h"
#include "model/u_classe_domicilio.h"
#include "platform/core/datetime.h"
#include "platform/core/variant.h"
#include "platform/ui/session.h"

namespace vel {

TfrmCadatro_Domiciliar_Coelho& frmCadatro_Domiciliar_Coelho() { return SessionInstance<TfrmCadatro_Domiciliar_Coelho>(); }
TfrmCadatro_Domiciliar_EVFAM& frmCadatro_Domiciliar_EVFAM() { return SessionInstance<TfrmCadatro_Domiciliar_EVFAM>(); }

namespace {

// The Coelho items as the sheet shows them, in the order of Contagens().
constexpr std::string_view kItensCoelho[] = {"Acamados/Domiciliados",
                                             "com Deficiência Física",
                                             "com Deficiência Mental",
                                             "com Desnutrição Grave",
                                             "com Dependência Química",
                                             "Desempregados",
                                             "Analfabetos",
                                             "com menos de 06 meses",
                                             "com mais de 70 Anos",
                                             "com Hipertensão Sistêmica",
                                             "com Diabetes (tipo I ou II)"};
static_assert(std::size(kItensCoelho) == kQtdContagens);

// The household band of residents per room as the radio group lists it.
constexpr const char* kFatores[] = {"3", "2", "0"};

// The household by the four trimmed key edits into the session's household row, in edit.
void AbreDomicilioEscala(TEdit& seg, TEdit& area, TEdit& micro, TEdit& fam) {
  TClientDataSet& f = dm().cdsFamilia;
  f.Close();
  f.SetCommandText(TDomicilio.Get_SQL(2));
  f.Params.ParamByName("SEGMENTO").SetAsString(Trim(seg.Text()));
  f.Params.ParamByName("AREA").SetAsString(Trim(area.Text()));
  f.Params.ParamByName("MICROAREA").SetAsString(Trim(micro.Text()));
  f.Params.ParamByName("FAMILIA").SetAsString(Trim(fam.Text()));
  f.Open();
  if (f.IsEmpty()) throw Exception("Domicílio não encontrado.");
  f.Edit();
}

// The read-only header both scales show over the household row, and their buttons.
void MontaEscala(TForm& form, TDataSource& ds, TPanel& botoes, TButton& ok, TButton& cancel) {
  form.SetBorderStyle(bsDialog);
  struct Cabecalho {
    const char *nome, *campo, *rotulo;
    int x, w;
  };
  constexpr Cabecalho kCabecalho[] = {{"dbeTP_IMOVEL", "TP_IMOVEL", "Tipo de Imóvel ", 10, 200},
                                      {"dbeENDERECO", "ENDERECO", "Endereço ", 220, 300},
                                      {"dbeNUMERO", "NUMERO", "Nº", 530, 60},
                                      {"dbeMICROAREA", "MICROAREA", "MA /Código", 600, 40},
                                      {"dbeFAMILIA", "FAMILIA", "", 644, 60}};
  for (const Cabecalho& c : kCabecalho) {
    TLabel& l = form.Create<TLabel>(std::string("lbl") + (c.nome + 3), c.rotulo);
    l.SetParent(&form);
    l.SetBounds(c.x, 6, c.w, 17);
    TDBEdit& e = form.Create<TDBEdit>(c.nome);
    e.SetParent(&form);
    e.SetBounds(c.x, 24, c.w, 24);
    e.SetDataSource(&ds);
    e.SetDataField(c.campo);
    e.SetReadOnly(true);
    e.Tag = 1;
  }
  botoes.SetParent(&form);
  botoes.SetAlign(alBottom);
  botoes.SetHeight(42);
  ok.SetParent(&botoes);
  ok.SetBounds(520, 7, 90, 28);
  cancel.SetParent(&botoes);
  cancel.SetBounds(614, 7, 90, 28);
  for (auto* e : {"edSegmento", "edArea", "edMicroArea", "edFamilia"}) form.Find<TControl>(e)->SetVisible(false);
}

}  // namespace

// --- Coelho ---

TfrmCadatro_Domiciliar_Coelho::TfrmCadatro_Domiciliar_Coelho(TComponent* owner)
    : TForm(owner, "frmCadatro_Domiciliar_Coelho") {
  SetCaption(".: Escala de Coelho - Cadastro Domiciliar e Territorial");
  SetBounds(0, 0, 720, 520);
  MontaEscala(*this, dsFamilia, pnBotoes, btnok, btncancel);
  dsFamilia.SetDataSet(&dm().cdsFamilia);
  gbMembros.SetParent(this);
  gbMembros.SetCaption("Quantidade de Membros");
  gbMembros.SetBounds(10, 56, 690, 230);
  for (size_t i = 0; i < dbsContagens.size(); ++i) {
    const std::string campo(Contagens()[i].Campo);
    const int coluna = i < 6 ? 0 : 1, linha = static_cast<int>(i % 6);
    TLabel& l = Create<TLabel>("lbl" + campo, std::string(kItensCoelho[i]));
    l.SetParent(&gbMembros);
    l.SetBounds(10 + coluna * 340, 26 + linha * 32, 220, 17);
    TNumberEdit& e = Create<TNumberEdit>("dbs" + campo);
    e.SetParent(&gbMembros);
    e.SetBounds(240 + coluna * 340, 22 + linha * 32, 70, 24);
    e.SetDecimalPrecision(0);
    e.OnChange = [this, i](TComponent&) { ContagemMudou(i); };
    dbsContagens[i] = &e;
  }
  gbDomicilio.SetParent(this);
  gbDomicilio.SetCaption("Domicílio");
  gbDomicilio.SetBounds(10, 292, 690, 90);
  TLabel& comodos = Create<TLabel>("lblQT_COMODOS", "Cômodos");
  comodos.SetParent(&gbDomicilio);
  comodos.SetBounds(10, 26, 70, 17);
  dbsQT_COMODOS.SetParent(&gbDomicilio);
  dbsQT_COMODOS.SetBounds(80, 22, 70, 24);
  dbsQT_COMODOS.SetDecimalPrecision(0);
  dbsQT_COMODOS.OnChange = [this](TComponent&) { ComodosMudou(); };
  dbxFLG_DOM_SAN_RUIM.SetParent(&gbDomicilio);
  dbxFLG_DOM_SAN_RUIM.SetBounds(170, 24, 300, 20);
  dbxFLG_DOM_SAN_RUIM.SetDataSource(&dsFamilia);
  dbxFLG_DOM_SAN_RUIM.SetDataField("FLG_DOM_SAN_RUIM");
  dbxFLG_DOM_SAN_RUIM.ValueChecked = "S";
  dbxFLG_DOM_SAN_RUIM.ValueUnchecked = "N";
  dbxFLG_DOM_SAN_RUIM.OnChange = [this](TComponent&) { CalculaEscore(); };
  lblFatorTitulo.SetParent(&gbDomicilio);
  lblFatorTitulo.SetBounds(10, 58, 170, 17);
  lblFator.SetParent(&gbDomicilio);
  lblFator.SetBounds(180, 58, 150, 17);
  dbrFLG_DOM_PAC_COMODO.SetParent(&gbDomicilio);
  dbrFLG_DOM_PAC_COMODO.SetCaption(" Fator Habitante/Cômodo");
  dbrFLG_DOM_PAC_COMODO.SetItems({"Maior que 1", "Igual a 1", "Menor que 1"});
  dbrFLG_DOM_PAC_COMODO.SetVisible(false);
  dbeQT_HABITANTES.SetParent(&gbDomicilio);
  dbeQT_HABITANTES.SetDataSource(&dsFamilia);
  dbeQT_HABITANTES.SetDataField("QT_HABITANTES");
  dbeQT_HABITANTES.SetVisible(false);
  TLabel& obs = Create<TLabel>("lblOBSERVACAO", "Observações");
  obs.SetParent(this);
  obs.SetBounds(10, 388, 200, 17);
  dbmOBSERVACAO.SetParent(this);
  dbmOBSERVACAO.SetBounds(10, 406, 480, 56);
  dbmOBSERVACAO.SetDataSource(&dsFamilia);
  dbmOBSERVACAO.SetDataField("OBSERVACAO");
  for (auto [l, x] : {std::pair{&lblScoreTitulo, 500}, {&lblScore, 550}, {&lblRiscoTitulo, 590}, {&lblRisco, 640}}) {
    l->SetParent(this);
    l->SetBounds(x, 410, 60, 20);
    l->SetFontBold(true);
  }
  btnAtualizar.SetParent(this);
  btnAtualizar.SetBounds(500, 436, 200, 26);
  btnAtualizar.SetHint("Clique aqui para atualizar as quantidades baseado no cadastro dos membros");
  btnAtualizar.OnClick = Handler(this, &TfrmCadatro_Domiciliar_Coelho::btnAtualizarClick);
  btnok.OnClick = [this](TComponent&) { btnokClick(); };
  btncancel.OnClick = Handler(this, &TfrmCadatro_Domiciliar_Coelho::btncancelClick);
  OnShow = [this](TForm&) { UniFormShow(); };
  OnClose = [](TForm&, TCloseAction& a) {
    dm().cdsFamilia.Close();
    a = caFree;
  };
}

TfrmCadatro_Domiciliar_Coelho::~TfrmCadatro_Domiciliar_Coelho() = default;

void TfrmCadatro_Domiciliar_Coelho::UniFormShow() {
  ConfiguraFormulario(*this, {}, false);
  try {
    AbreDomicilioEscala(edSegmento, edArea, edMicroArea, edFamilia);
  } catch (const std::exception& e) {
    Mensagem(std::string("Não foi possível abrir o domicílio!\r\r") + e.what(), 1);
    Close();
    return;
  }
  TUniClientDataSet& g = dm().cdsGet_Data;
  g.Close();
  g.SetCommandText(TCadsocial.Get_SQL(16));
  g.Params.ParamByName("SEGMENTO").SetAsString(Trim(edSegmento.Text()));
  g.Params.ParamByName("AREA").SetAsString(Trim(edArea.Text()));
  g.Params.ParamByName("MICROAREA").SetAsString(Trim(edMicroArea.Text()));
  g.Params.ParamByName("FAMILIA").SetAsString(Trim(edFamilia.Text()));
  g.OpenSetDataTo(cdsMembros);
  g.Close();
  CarregaQuantidades();
}

void TfrmCadatro_Domiciliar_Coelho::CarregaQuantidades() {
  TClientDataSet& f = dm().cdsFamilia;
  for (size_t i = 0; i < dbsContagens.size(); ++i) {
    const TField& c = f.FieldByName(std::string(Contagens()[i].Campo));
    dbsContagens[i]->SetValue(c.IsNull() ? 0.0 : c.AsFloat());
  }
  const TField& c = f.FieldByName("QT_COMODOS");
  dbsQT_COMODOS.SetValue(c.IsNull() ? 0.0 : c.AsFloat());
  CalculaEscore();
}

void TfrmCadatro_Domiciliar_Coelho::ContagemMudou(size_t item) {
  TClientDataSet& f = dm().cdsFamilia;
  if (!f.Active()) return;
  if (!EmEdicao(f)) f.Edit();
  // A count lowered to 0 is written as 0, so that the stored counts are the scored ones.
  const std::optional<double> v = dbsContagens[item]->Value();
  f.FieldByName(std::string(Contagens()[item].Campo)).SetAsInteger(v ? static_cast<int>(*v) : 0);
  CalculaEscore();
}

void TfrmCadatro_Domiciliar_Coelho::ComodosMudou() {
  TClientDataSet& f = dm().cdsFamilia;
  if (!f.Active()) return;
  if (!EmEdicao(f)) f.Edit();
  const std::optional<double> v = dbsQT_COMODOS.Value();
  f.FieldByName("QT_COMODOS").SetAsInteger(v ? static_cast<int>(*v) : 0);
  CalculaEscore();
}

void TfrmCadatro_Domiciliar_Coelho::MostraFator() {
  const int i = dbrFLG_DOM_PAC_COMODO.ItemIndex();
  lblFator.SetCaption(i < 0 ? std::string("Indefinido") : dbrFLG_DOM_PAC_COMODO.Items()[static_cast<size_t>(i)]);
}

void TfrmCadatro_Domiciliar_Coelho::CalculaEscore() {
  TClientDataSet& f = dm().cdsFamilia;
  // The band first, from the residents and rooms as they stand, so that the score
  // always counts the current band.
  if (EmEdicao(f)) {
    const int membros = cdsMembros.Active() ? cdsMembros.RecordCount() : 0;
    if (f.FieldByName("QT_HABITANTES").AsInteger() != membros) f.FieldByName("QT_HABITANTES").SetAsInteger(membros);
    const std::string fator = FatorHabitanteComodo(membros, f.FieldByName("QT_COMODOS").AsInteger());
    for (int i = 0; i < 3; ++i)
      if (fator == kFatores[i]) dbrFLG_DOM_PAC_COMODO.SetItemIndex(i);
  }
  MostraFator();
  std::array<int, kQtdContagens> contagens{};
  for (size_t i = 0; i < dbsContagens.size(); ++i) {
    const std::optional<double> v = dbsContagens[i]->Value();
    contagens[i] = v ? static_cast<int>(*v) : 0;
  }
  const int banda = dbrFLG_DOM_PAC_COMODO.ItemIndex();
  const int score = ScoreCoelho(contagens, TextoCampo(f, "FLG_DOM_SAN_RUIM") == "S", banda < 0 ? "" : kFatores[banda]);
  lblScore.SetCaption(std::to_string(score));
  lblRisco.SetCaption(ClasseCoelho(score));
  if (EmEdicao(f)) f.FieldByName("FLG_RISCO").SetAsString(FlagRisco(score));
}

void TfrmCadatro_Domiciliar_Coelho::btnAtualizarClick() {
  TClientDataSet& f = dm().cdsFamilia;
  if (!f.Active()) return;
  if (!EmEdicao(f)) f.Edit();
  // Every patient carrying the key is counted, whatever his situation.
  TClientDataSet& v = dm().cdsGet_Values;
  v.Close();
  v.SetCommandText(SQLContagens(true));
  for (const TParam& p : ParametrosContagens(Trim(edSegmento.Text()), Trim(edArea.Text()), Trim(edMicroArea.Text()),
                                             Trim(edFamilia.Text()), Date()))
    v.Params.ParamByName(p.Name).SetValue(p.Value);
  v.Open();
  for (const TContagem& c : Contagens()) {
    const std::string campo(c.Campo);
    f.FieldByName(campo).SetAsInteger(v.FieldByName(campo).AsInteger());
  }
  v.Close();
  CarregaQuantidades();
}

bool TfrmCadatro_Domiciliar_Coelho::btnokClick() {
  TClientDataSet& f = dm().cdsFamilia;
  if (!f.Active()) return false;
  CalculaEscore();
  if (!EmEdicao(f)) f.Edit();
  f.FieldByName("DT_ATUALIZACAO").SetAsDateTime(Date());
  f.Post();
  if (GravaDados({&f}) != 0) {
    // The shared save told what failed; the scale stays open as typed.
    f.Edit();
    return false;
  }
  SetModalResult(mrOk);
  Close();
  return true;
}

void TfrmCadatro_Domiciliar_Coelho::btncancelClick() {
  TClientDataSet& f = dm().cdsFamilia;
  if (f.Active()) f.Cancel();
  f.Close();
  SetModalResult(mrCancel);
  Close();
}

// --- EVFAM ---

TfrmCadatro_Domiciliar_EVFAM::TfrmCadatro_Domiciliar_EVFAM(TComponent* owner) : TForm(owner, "frmCadatro_Domiciliar_EVFAM") {
  SetCaption(".: Escala de EVFAM - Escala de Vulnerabilidade Familiar");
  SetBounds(0, 0, 720, 720);
  MontaEscala(*this, dsFamilia, pnBotoes, btnok, btncancel);
  dsFamilia.SetDataSet(&dm().cdsFamilia);
  gbQuestionario.SetParent(this);
  gbQuestionario.SetCaption("Questionário");
  gbQuestionario.SetBounds(10, 56, 690, 584);
  for (size_t i = 0; i < dbrPerguntas.size(); ++i) {
    TRadioGroup& g = Create<TRadioGroup>("dbr" + std::string(CamposEVFam()[i]));
    g.SetParent(&gbQuestionario);
    g.SetBounds(8, 20 + static_cast<int>(i) * 40, 670, 38);
    g.SetCaption(std::string(PerguntasEVFam()[i]));
    g.SetItems({"Sim", "Não"});
    g.SetColumns(2);
    g.Tag = static_cast<int>(i) + 1;
    g.OnChange = [this, &g](TComponent&) { PerguntaClicada(g); };
    dbrPerguntas[i] = &g;
  }
  for (auto [l, x] : {std::pair{&lblScoreTitulo, 10}, {&lblScore, 60}, {&lblRiscoTitulo, 120}, {&lblRisco, 240}}) {
    l->SetParent(this);
    l->SetBounds(x, 648, 110, 20);
    l->SetFontBold(true);
  }
  btnok.OnClick = [this](TComponent&) { btnokClick(); };
  btncancel.OnClick = Handler(this, &TfrmCadatro_Domiciliar_EVFAM::btncancelClick);
  OnShow = [this](TForm&) { UniFormShow(); };
  OnClose = [](TForm&, TCloseAction& a) {
    dm().cdsFamilia.Close();
    a = caFree;
  };
}

TfrmCadatro_Domiciliar_EVFAM::~TfrmCadatro_Domiciliar_EVFAM() = default;

void TfrmCadatro_Domiciliar_EVFAM::UniFormShow() {
  ConfiguraFormulario(*this, {}, false);
  try {
    AbreDomicilioEscala(edSegmento, edArea, edMicroArea, edFamilia);
  } catch (const std::exception& e) {
    Mensagem(std::string("Não foi possível abrir o domicílio!\r\r") + e.what(), 1);
    Close();
    return;
  }
  TClientDataSet& f = dm().cdsFamilia;
  verificando_ = true;
  for (size_t i = 0; i < dbrPerguntas.size(); ++i) {
    const std::string v = TextoCampo(f, std::string(CamposEVFam()[i]).c_str());
    dbrPerguntas[i]->SetItemIndex(v == "S" ? 0 : v == "N" ? 1 : -1);
  }
  verificando_ = false;
  if (TextoCampo(f, "FLG_VULNERABILIDADE").empty()) {
    lblScore.SetCaption("-");
    lblRisco.SetCaption("A Calcular");
    contador_ = 0;
  } else {
    ValidaRespostas();
  }
}

void TfrmCadatro_Domiciliar_EVFAM::PerguntaClicada(TRadioGroup& g) {
  TClientDataSet& f = dm().cdsFamilia;
  if (!EmEdicao(f) || verificando_) return;
  TField& campo = f.FieldByName(std::string(CamposEVFam()[static_cast<size_t>(g.Tag - 1)]));
  const bool tinha = !Trim(campo.AsString()).empty() && !campo.IsNull();
  if (g.ItemIndex() == 0) ++contador_;
  else if (tinha && contador_ > 0) --contador_;
  campo.SetAsString(g.ItemIndex() == 0 ? "S" : "N");
  MostraVulnerabilidade();
}

void TfrmCadatro_Domiciliar_EVFAM::MostraVulnerabilidade() {
  lblScore.SetCaption(std::to_string(contador_));
  if (contador_ > 14) return;
  const TClasseEVFam c = ClasseEVFam(contador_);
  lblRisco.SetCaption(std::string(c.Texto));
  TClientDataSet& f = dm().cdsFamilia;
  if (EmEdicao(f)) f.FieldByName("FLG_VULNERABILIDADE").SetAsString(c.Flag);
}

bool TfrmCadatro_Domiciliar_EVFAM::ValidaRespostas() {
  verificando_ = true;
  int sim = 0;
  bool completo = true;
  for (TRadioGroup* g : dbrPerguntas) {
    if (g->ItemIndex() < 0) {
      Mensagem("Faltou responder à pergunta " + std::to_string(g->Tag) + "!", 2);
      completo = false;
      break;
    }
    if (g->ItemIndex() == 0) ++sim;
  }
  contador_ = sim;
  MostraVulnerabilidade();
  verificando_ = false;
  return completo;
}

bool TfrmCadatro_Domiciliar_EVFAM::btnokClick() {
  TClientDataSet& f = dm().cdsFamilia;
  if (!f.Active() || !ValidaRespostas()) return false;
  if (!EmEdicao(f)) f.Edit();
  f.FieldByName("DT_ATUALIZACAO").SetAsDateTime(Date());
  f.Post();
  if (GravaDados({&f}) != 0) {
    f.Edit();
    return false;
  }
  SetModalResult(mrOk);
  Close();
  return true;
}

void TfrmCadatro_Domiciliar_EVFAM::btncancelClick() {
  TClientDataSet& f = dm().cdsFamilia;
  if (f.Active()) f.Cancel();
  f.Close();
  SetModalResult(mrCancel);
  Close();
}

}  // namespace vel
