/*
 * Keeps the register of attendance record types on top of the shared TTelaCadastro screen, which
 * works on the cdsTipFicha dataset of dmVel. The constructor binds the controls to dsCadastro
 * once; after that the overrides supply the query, the defaults of a new record, the checks before
 * saving and the texts. AoMostrar fills the two print-layout lists, which live in dmLista and not
 * in the form. The legend under the fields is derived from FLG_FICHA_ESUS and never stored, so the
 * insert, edit, scroll and combo-change handlers each recompute it.
 */
#include "admin/f_tipo_ficha.h"

#include "data/u_mensagens.h"
#include "data/utf8.h"
#include "frame/u_dm.h"
#include "frame/u_dm_lista.h"
#include "frame/u_dm_velantrio.h"
#include "model/u_classe_tipoficha.h"
#include "platform/ui/layout.h"
#include "platform/ui/session.h"
#include "reports/framework/u_classe_relatorio.h"

namespace vel {

TfrmTipo_Ficha& frmTipo_Ficha() { return SessionInstance<TfrmTipo_Ficha>(); }

namespace {

// The six check boxes sit 24 apart, from top 146 to 266, and the legend starts at 296 with a
// height of 34. It therefore ends at 330, inside the 350 of gbDados; another check box row means
// moving the legend and enlarging the group.
constexpr TLayoutRow kLayout[] = {
    {.Name = "frmTipo_Ficha", .Caption = ".: Cadastro de Tipos de Ficha de Atendimento"},
    {.Name = "lblNome", .Parent = "pnFiltros", .Bounds = {8, 4, 200, 17}},
    {.Name = "edNome", .Parent = "pnFiltros", .Bounds = {8, 22, 420, 24}, .Tag = 3},
    {.Name = "btnPesquisa", .Parent = "pnFiltros", .ScreenMask = "Carregando..."},
    {.Name = "gbDados", .Parent = "tsCadastro", .Bounds = {8, 8, 650, 350}},
    {.Name = "lblCD_TIPOFICHA", .Parent = "gbDados", .Bounds = {10, 4, 60, 17}},
    {.Name = "dbeCD_TIPOFICHA", .Parent = "gbDados", .Bounds = {10, 22, 60, 24}},
    {.Name = "lblTIPOFICHA", .Parent = "gbDados", .Bounds = {80, 4, 200, 17}},
    {.Name = "dbeTIPOFICHA", .Parent = "gbDados", .Bounds = {80, 22, 340, 24}},
    {.Name = "lblFLG_TIPO_CONSULTORIO", .Parent = "gbDados", .Bounds = {430, 4, 200, 17}},
    {.Name = "dbcFLG_TIPO_CONSULTORIO", .Parent = "gbDados", .Bounds = {430, 22, 200, 24}},
    {.Name = "lblLAYOUT_COMUM", .Parent = "gbDados", .Bounds = {10, 50, 300, 17}},
    {.Name = "dblLAYOUT_COMUM", .Parent = "gbDados", .Bounds = {10, 68, 305, 24}},
    {.Name = "lblLAYOUT_PREENCHIDO", .Parent = "gbDados", .Bounds = {325, 50, 300, 17}},
    {.Name = "dblLAYOUT_PREENCHIDO", .Parent = "gbDados", .Bounds = {325, 68, 305, 24}},
    {.Name = "lblFLG_FICHA_ESUS", .Parent = "gbDados", .Bounds = {10, 96, 300, 17}},
    {.Name = "dbrFLG_FICHA_ESUS",
     .Parent = "gbDados",
     .Bounds = {10, 114, 420, 24},
     .Hint = "Obs: As fichas de Atividade Coletiva e de Procedimentos Consolidados tem controle diferenciado no Quvo. "
             "Menu Atendimento."},
    {.Name = "dbxFLG_MOSTRAR_RECEPCAO", .Parent = "gbDados", .Bounds = {10, 146, 420, 22}},
    {.Name = "dbxFLG_MOSTRAR_TRIAGEM", .Parent = "gbDados", .Bounds = {10, 170, 420, 22}},
    {.Name = "dbxFLG_FICHA_FAMILIAR", .Parent = "gbDados", .Bounds = {10, 194, 420, 22}},
    {.Name = "dbxFLG_ENVIAR_PEC", .Parent = "gbDados", .Bounds = {10, 218, 420, 22}},
    {.Name = "dbxFLG_CID_CIAP", .Parent = "gbDados", .Bounds = {10, 242, 420, 22}},
    {.Name = "dbxFLG_ENVIAR_RAAS", .Parent = "gbDados", .Bounds = {10, 266, 420, 22}},
    {.Name = "lblLegenda", .Parent = "gbDados", .Bounds = {10, 296, 630, 34}, .FontBold = true, .FontColor = clNavy},
};

// The last three columns name the flag fields themselves, not the combo texts, so what they hold
// is the stored code: AI or C, for example.
constexpr TColumnRow kColunas[] = {
    {.Field = "CD_TIPOFICHA", .Title = "Código", .Width = 60},
    {.Field = "TIPOFICHA", .Title = "Tipo de Ficha", .Width = 300},
    {.Field = "FLG_FICHA_ESUS", .Title = "ESUS", .Width = 60},
    {.Field = "FLG_FICHA_FAMILIAR", .Title = "Familiar", .Width = 60, .Alignment = taCenter},
    {.Field = "FLG_TIPO_CONSULTORIO", .Title = "Consulta", .Width = 60, .Alignment = taCenter},
};

// The e-SUS record kinds in the list's order, with what the list shows.
constexpr const char* kFichasESUS[][2] = {
    {"AIS", "Ficha de Atendimento Individual"},
    {"AI", "Ficha de Atendimento Individual + Procedimentos"},
    {"AIT", "Ficha de Atendimento Individual + Acolhimento"},
    {"AOI", "Ficha de Atendimento Odontológico Individual"},
    {"AD", "Ficha de Atendimento Domiciliar"},
    {"VD", "Ficha de Visita Domiciliar"},
    {"PRC", "Ficha de Procedimentos"},
    {"MCA", "Ficha de Marcadores de Consumo Alimentar"},
    {"AEA", "Ficha de Avaliação de Elegebilidade e Admissão"},
    {"NZM", "Ficha de Síndrome Neuorológica por Zica/Microcefalia"},
    {"V", "Ficha de Vacinação"},
    {"X", "Nenhuma/Não Se Aplica"},
};

// Runs the report-model query for one ORIGEM and delivers the rows to Destino. The ORDER BY is
// glued on without a space, so the text of Get_SQL(3) has to end in white space, know the alias R
// and carry no ordering of its own.
void LeLayouts(TClientDataSet& Destino, const char* Origem) {
  Tdm& d = dm();
  // cdsGet_Data is a shared work dataset: it may still be open from an earlier query, and has to
  // be closed before its command changes.
  d.cdsGet_Data.Close();
  d.cdsGet_Data.SetCommandText(TRelatorio.Get_SQL(3) + "ORDER BY R.DESCRICAO");
  // The parameter exists only once the command text naming it is set, so this must follow
  // SetCommandText.
  d.cdsGet_Data.Params.ParamByName("ORIGEM").SetAsString(Origem);
  d.cdsGet_Data.OpenSetDataTo(Destino);
}

}  // namespace

TfrmTipo_Ficha::TfrmTipo_Ficha(TComponent* owner)
    : TForm(owner, "frmTipo_Ficha"), TTelaCadastro(static_cast<TForm&>(*this)) {
  SetBounds(0, 0, 700, 520);
  ApplyLayout(*this, kLayout);
  AddColumns(dbgLista, kColunas);
  for (auto [e, campo] :
       {std::pair<TDBEdit*, const char*>{&dbeCD_TIPOFICHA, "CD_TIPOFICHA"}, {&dbeTIPOFICHA, "TIPOFICHA"}}) {
    e->SetDataSource(&dsCadastro);
    e->SetDataField(campo);
    e->SetCharCase(ecUpperCase);
  }
  dbcFLG_TIPO_CONSULTORIO.SetDataSource(&dsCadastro);
  dbcFLG_TIPO_CONSULTORIO.SetDataField("FLG_TIPO_CONSULTORIO");
  // Items and Values pair up by position: the third text, "Odontológico II", stores D. Insert or
  // reorder in both lists together, or records get the wrong code.
  dbcFLG_TIPO_CONSULTORIO.SetItems({"Clínico", "Odontológico", "Odontológico II", "Oftalmológico"});
  dbcFLG_TIPO_CONSULTORIO.Values = {"C", "O", "D", "F"};
  dbcFLG_TIPO_CONSULTORIO.SetStyle(csDropDownList);
  std::vector<std::string> textos, valores;
  // Filling both vectors in one pass over the table keeps text and code at the same index.
  for (const auto& f : kFichasESUS) {
    valores.emplace_back(f[0]);
    textos.emplace_back(f[1]);
  }
  dbrFLG_FICHA_ESUS.SetDataSource(&dsCadastro);
  dbrFLG_FICHA_ESUS.SetDataField("FLG_FICHA_ESUS");
  dbrFLG_FICHA_ESUS.SetItems(std::move(textos));
  dbrFLG_FICHA_ESUS.Values = std::move(valores);
  dbrFLG_FICHA_ESUS.SetStyle(csDropDownList);
  // Capturing this is sound because the combo is a member and goes away with the form.
  dbrFLG_FICHA_ESUS.OnChange = [this](TComponent&) { MostraLegenda(); };
  TdmLista& l = dmLista();
  // The record keeps the layout's NOME while the user picks by DESCRICAO. Renaming a layout's NOME
  // thus leaves the types that point to it without a match in the list.
  for (auto [c, campo, lista] :
       {std::tuple<TDBLookupComboBox*, const char*, TDataSource*>{&dblLAYOUT_COMUM, "LAYOUT_COMUM", &l.dsModFA},
        {&dblLAYOUT_PREENCHIDO, "LAYOUT_PREENCHIDO", &l.dsModFAP}}) {
    c->SetDataSource(&dsCadastro);
    c->SetDataField(campo);
    c->SetListSource(lista);
    c->KeyField = "NOME";
    c->ListField = "DESCRICAO";
    c->SetStyle(csDropDownList);
  }
  struct TMarca {
    TDBCheckBox* x;
    const char *campo, *sim, *nao;
  };
  // The last two boxes store P when ticked and D when cleared, unlike the S and N of the others,
  // so code testing FLG_CID_CIAP or FLG_ENVIAR_RAAS for S would never match what is saved here.
  for (const TMarca& m : {TMarca{&dbxFLG_MOSTRAR_RECEPCAO, "FLG_MOSTRAR_RECEPCAO", "S", "N"},
                          {&dbxFLG_MOSTRAR_TRIAGEM, "FLG_MOSTRAR_TRIAGEM", "S", "N"},
                          {&dbxFLG_FICHA_FAMILIAR, "FLG_FICHA_FAMILIAR", "S", "N"},
                          {&dbxFLG_ENVIAR_PEC, "FLG_ENVIAR_PEC", "S", "N"},
                          {&dbxFLG_CID_CIAP, "FLG_CID_CIAP", "P", "D"},
                          {&dbxFLG_ENVIAR_RAAS, "FLG_ENVIAR_RAAS", "P", "D"}}) {
    m.x->SetDataSource(&dsCadastro);
    m.x->SetDataField(m.campo);
    m.x->ValueChecked = m.sim;
    m.x->ValueUnchecked = m.nao;
  }
  LigaEditPesquisa(edNome, *this);
}

TfrmTipo_Ficha::~TfrmTipo_Ficha() = default;

TClientDataSet& TfrmTipo_Ficha::Cadastro() { return dmVel().cdsTipFicha; }
const TClasse_Base& TfrmTipo_Ficha::Classe() const { return TTipoficha; }

TTextosCadastro TfrmTipo_Ficha::Textos() const {
  return {.Acao = "Cad_Tipo_Ficha",
          .CampoChave = "CD_TIPOFICHA",
          .CampoNome = "TIPOFICHA",
          .Relatorio = "tipo_ficha",
          .Titulo = "Relação de Tipos de Ficha de Atendimento",
          .Colunas = {{"CD_TIPOFICHA", "Código", 22}, {"TIPOFICHA", "Descrição", 160}}};
}

TComandoCadastro TfrmTipo_Ficha::MontaPesquisa() { return Pesquisa(edNome.Text()); }

TComandoCadastro TfrmTipo_Ficha::Pesquisa(const std::string& Descricao) {
  return PesquisaContendo(TTipoficha, 3, "TIPOFICHA", "TIPOFICHA", Descricao);
}

// Only the two combined kinds have a legend. The comparison is exact, so AIS, X or an empty code
// gives an empty string, which also wipes the legend of the record shown before.
std::string TfrmTipo_Ficha::Legenda(const std::string& FichaESUS) {
  if (FichaESUS == "AI")
    return "* Ficha Combinada - Serão exportadas 1 FAI + 1 Ficha de Procedimentos para o profissional da FA.";
  if (FichaESUS == "AIT")
    return "** Ficha Combinada - Serão esportadas 1 FAI para o profissional da FA + 1 Ficha de Procedimentos para o "
           "profissional do Acolhimento.";
  return {};
}

// Reads the field through Valor and trims it, since a padded "AI " would not equal "AI" in
// Legenda.
void TfrmTipo_Ficha::MostraLegenda() { lblLegenda.SetCaption(Legenda(Trim(Valor("FLG_FICHA_ESUS")))); }

void TfrmTipo_Ficha::AoMostrar() {
  TdmLista& l = dmLista();
  // Both calls go through the same cdsGet_Data, so they must run one after the other.
  LeLayouts(l.cdsModFA, "FICATE");
  LeLayouts(l.cdsModFAP, "FA_PREENCHIDA");
}

// Presets a combined record (AI) of type C. The legend comes last because it reads the field just
// set. Both layouts stay as they are, so if left blank they lead to the two questions in Verifica.
void TfrmTipo_Ficha::AposInserir() {
  TClientDataSet& cds = Cadastro();
  cds.FieldByName("FLG_FICHA_ESUS").SetAsString("AI");
  cds.FieldByName("FLG_TIPO_CONSULTORIO").SetAsString("C");
  MostraLegenda();
}

void TfrmTipo_Ficha::AposAlterar() { MostraLegenda(); }
void TfrmTipo_Ficha::AposRolar() { MostraLegenda(); }

// Code and description are mandatory and tested first, so no question is asked about a record that
// can't be saved anyway. A missing layout only needs a confirmation, one for each: with both
// blank, the user must answer yes twice.
bool TfrmTipo_Ficha::Verifica() {
  if (Trim(Valor("CD_TIPOFICHA")).empty()) return Falha("O código do tipo de ficha é obrigatório!", &dbeCD_TIPOFICHA);
  if (Trim(Valor("TIPOFICHA")).empty()) return Falha("A descrição do tipo de ficha é obrigatória!", &dbeTIPOFICHA);
  // The && puts the question only when the field is blank, and any answer other than mrYes stops
  // the save with the focus on the combo to fill.
  if (Trim(Valor("LAYOUT_COMUM")).empty() &&
      MensagemConfirmacao("Não foi informado um modelo de impressão para a FA comum desse tipo. Deseja realmente salvar "
                          "sem informar?",
                          mtConfirmation, mbYesNo) != mrYes) {
    dblLAYOUT_COMUM.SetFocus();
    return false;
  }
  if (Trim(Valor("LAYOUT_PREENCHIDO")).empty() &&
      MensagemConfirmacao("Não foi informado um modelo de impressão para a FA preenchida desse tipo. Deseja realmente "
                          "salvar sem informar?",
                          mtConfirmation, mbYesNo) != mrYes) {
    dblLAYOUT_PREENCHIDO.SetFocus();
    return false;
  }
  return true;
}

std::string TfrmTipo_Ficha::PerguntaExclusao() { return "Deseja excluir o tipo de ficha " + Valor("TIPOFICHA") + " ?"; }

}  // namespace vel
