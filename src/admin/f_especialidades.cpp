#include "admin/f_especialidades.h"

#include <cstdio>

#include "data/u_classe_base.h"
#include "data/u_mensagens.h"
#include "data/u_rotinas_dataset.h"
#include "data/utf8.h"
#include "frame/f_pesquisa_simples.h"
#include "frame/u_change_velantrio.h"
#include "frame/u_dm.h"
#include "frame/u_dm_lista.h"
#include "frame/u_dm_velantrio.h"
#include "frame/u_dm_velantrio_regras.h"
#include "frame/u_funcoes_js.h"
#include "frame/u_teclas_itens.h"
#include "model/u_classe_especialidades.h"
#include "model/u_classe_especialidades_consultorio.h"
#include "model/u_classe_especialidades_questionario.h"
#include "model/u_classe_tipoficha.h"
#include "platform/core/variant.h"
#include "platform/ui/layout.h"
#include "platform/ui/session.h"

namespace vel {

TfrmEspecialidades& frmEspecialidades() { return SessionInstance<TfrmEspecialidades>(); }

namespace {

constexpr TLayoutRow kLayout[] = {
    {.Name = "frmEspecialidades", .Height = 640, .Width = 960, .Caption = ".: Cadastro de Especialidades"},
    {.Name = "lblNome", .Parent = "pnFiltros", .Bounds = {8, 4, 200, 17}},
    {.Name = "edNome", .Parent = "pnFiltros", .Bounds = {8, 22, 420, 24}, .Tag = 3},
    {.Name = "btnPesquisa", .Parent = "pnFiltros", .ScreenMask = "Carregando..."},
    {.Name = "gbDados", .Parent = "tsCadastro", .Align = alTop, .Height = 262},
    {.Name = "lblCD_ESPEC", .Parent = "gbDados", .Bounds = {10, 4, 60, 17}},
    {.Name = "dbeCD_ESPEC", .Parent = "gbDados", .Bounds = {10, 22, 60, 24}},
    {.Name = "lblESPECIFICACAO", .Parent = "gbDados", .Bounds = {80, 4, 300, 17}},
    {.Name = "dbeESPECIFICACAO", .Parent = "gbDados", .Bounds = {80, 22, 400, 24}},
    {.Name = "lblCD_CBO", .Parent = "gbDados", .Bounds = {490, 4, 60, 17}},
    {.Name = "dbeCD_CBO", .Parent = "gbDados", .Bounds = {490, 22, 70, 24}},
    {.Name = "btnBusca_CBO", .Parent = "gbDados", .Bounds = {562, 22, 28, 24}},
    {.Name = "dbeDE_CBO", .Parent = "gbDados", .Bounds = {594, 22, 330, 24}, .Tag = 1},
    {.Name = "lblCD_TIPOFICHA", .Parent = "gbDados", .Bounds = {10, 50, 300, 17}},
    {.Name = "dbeCD_TIPOFICHA", .Parent = "gbDados", .Bounds = {10, 68, 60, 24}},
    {.Name = "btnBusca_Tipo", .Parent = "gbDados", .Bounds = {72, 68, 28, 24}},
    {.Name = "dblCD_TIPOFICHA", .Parent = "gbDados", .Bounds = {104, 68, 376, 24}},
    {.Name = "gbRequisitos", .Parent = "gbDados", .Bounds = {10, 98, 914, 70}},
    {.Name = "lblSEXO", .Parent = "gbRequisitos", .Bounds = {10, 4, 60, 17}},
    {.Name = "dbcSEXO", .Parent = "gbRequisitos", .Bounds = {10, 22, 60, 24}},
    {.Name = "lblIDADE_DE", .Parent = "gbRequisitos", .Bounds = {80, 4, 80, 17}},
    {.Name = "dbeIDADE_DE", .Parent = "gbRequisitos", .Bounds = {80, 22, 80, 24}},
    {.Name = "lblIDADE_ATE", .Parent = "gbRequisitos", .Bounds = {170, 4, 80, 17}},
    {.Name = "dbeIDADE_ATE", .Parent = "gbRequisitos", .Bounds = {170, 22, 80, 24}},
    {.Name = "lblVIGENCIA", .Parent = "gbRequisitos", .Bounds = {260, 4, 100, 17}},
    {.Name = "dbeVIGENCIA", .Parent = "gbRequisitos", .Bounds = {260, 22, 100, 24}},
    {.Name = "dbxFLG_RESTRITA", .Parent = "gbRequisitos", .Bounds = {380, 24, 150, 22}},
    {.Name = "lbCompHist", .Parent = "gbRequisitos", .Bounds = {532, 26, 150, 17}, .FontColor = clSilver},
    {.Name = "gbAgendamento", .Parent = "gbDados", .Bounds = {10, 174, 914, 70}},
    {.Name = "lblMSG_AGENDA", .Parent = "gbAgendamento", .Bounds = {10, 4, 300, 17}},
    {.Name = "dbeMSG_AGENDA", .Parent = "gbAgendamento", .Bounds = {10, 22, 890, 24}},
    {.Name = "pnHistorico", .Parent = "tsCadastro", .Align = alLeft, .Width = 470},
    {.Name = "sbEsp_Incluir", .Parent = "pnHistorico", .Bounds = {4, 22, 140, 26}, .Tag = 55},
    {.Name = "sbEsp_Esp", .Parent = "pnHistorico", .Bounds = {148, 22, 140, 26}, .Tag = 55},
    {.Name = "sbEsp_Excluir", .Parent = "pnHistorico", .Bounds = {292, 22, 140, 26}, .Tag = 55},
    {.Name = "dbgHistorico", .Parent = "pnHistorico", .Bounds = {4, 52, 460, 180}, .Tag = 9},
    {.Name = "pnQuestionario", .Parent = "tsCadastro", .Align = alClient},
    {.Name = "sbQuest_Incluir", .Parent = "pnQuestionario", .Bounds = {4, 22, 140, 26}, .Tag = 55},
    {.Name = "sbQuest_Quest", .Parent = "pnQuestionario", .Bounds = {148, 22, 140, 26}, .Tag = 55},
    {.Name = "sbQuest_Excluir", .Parent = "pnQuestionario", .Bounds = {292, 22, 140, 26}, .Tag = 55},
    {.Name = "dbgQuestionario", .Parent = "pnQuestionario", .Bounds = {4, 52, 460, 180}, .Tag = 9},
};

constexpr TColumnRow kColunas[] = {
    {.Field = "CD_ESPEC", .Title = "Código", .Width = 65},
    {.Field = "ESPECIFICACAO", .Title = "Especialidade", .Width = 300},
    {.Field = "CD_CBO", .Title = "CBO", .Width = 90},
    {.Field = "DE_CBO", .Title = "Descrição", .Width = 230},
};
constexpr TColumnRow kColunasHistorico[] = {
    {.Field = "CD_ESPEC_PERMITIDA", .Title = "Espec.", .Width = 60},
    {.Field = "ESPECIFICACAO", .Title = "Descrição", .Width = 210},
};
constexpr TColumnRow kColunasQuestionario[] = {
    {.Field = "CD_QUESTIONARIO", .Title = "Quest.", .Width = 60},
    {.Field = "DE_QUESTIONARIO", .Title = "Descrição", .Width = 210},
};

constexpr const char* kFiltroCBO =
    "(FLG_ATIVO <> 'F') AND ((CD_CBO LIKE '22%') OR (CD_CBO LIKE '25%') OR (CD_CBO LIKE '322%') OR (CD_CBO LIKE "
    "'3522%')OR (CD_CBO LIKE '515%'))";

// The rows of a list left without a code are no rows.
void TiraVazias(TClientDataSet& c, const char* Campo) {
  if (!c.Active()) return;
  if (EmEdicao(c)) c.Post();
  c.First();
  while (!c.Eof()) {
    if (Trim(c.FieldByName(Campo).AsString()).empty()) c.Delete();
    else c.Next();
  }
}

}  // namespace

TfrmEspecialidades::TfrmEspecialidades(TComponent* owner)
    : TForm(owner, "frmEspecialidades"), TTelaCadastro(static_cast<TForm&>(*this)) {
  ApplyLayout(*this, kLayout);
  AddColumns(dbgLista, kColunas);
  dbgLista.SetPageSize(16);
  for (auto [e, campo] : {std::pair<TDBEdit*, const char*>{&dbeCD_ESPEC, "CD_ESPEC"},
                          {&dbeESPECIFICACAO, "ESPECIFICACAO"},
                          {&dbeCD_CBO, "CD_CBO"},
                          {&dbeDE_CBO, "DE_CBO"},
                          {&dbeCD_TIPOFICHA, "CD_TIPOFICHA"},
                          {&dbeMSG_AGENDA, "MSG_AGENDA"}}) {
    e->SetDataSource(&dsCadastro);
    e->SetDataField(campo);
    e->SetCharCase(ecUpperCase);
  }
  dbeDE_CBO.SetReadOnly(true);
  dbeDE_CBO.SetTabStop(false);
  for (auto [e, campo] : {std::pair<TDBNumberEdit*, const char*>{&dbeIDADE_DE, "IDADE_DE"},
                          {&dbeIDADE_ATE, "IDADE_ATE"},
                          {&dbeVIGENCIA, "VIGENCIA"}}) {
    e->SetDataSource(&dsCadastro);
    e->SetDataField(campo);
  }
  dbcSEXO.SetDataSource(&dsCadastro);
  dbcSEXO.SetDataField("SEXO");
  dbcSEXO.SetItems({"M", "F", "A"});
  dbcSEXO.SetStyle(csDropDownList);
  dbxFLG_RESTRITA.SetDataSource(&dsCadastro);
  dbxFLG_RESTRITA.SetDataField("FLG_RESTRITA");
  dbxFLG_RESTRITA.ValueChecked = "S";
  dbxFLG_RESTRITA.ValueUnchecked = "N";
  dblCD_TIPOFICHA.SetDataSource(&dsCadastro);
  dblCD_TIPOFICHA.SetDataField("CD_TIPOFICHA");
  dblCD_TIPOFICHA.SetListSource(&dmLista().dsLisTip);
  dblCD_TIPOFICHA.KeyField = "CD_TIPOFICHA";
  dblCD_TIPOFICHA.ListField = "TIPOFICHA";
  dblCD_TIPOFICHA.SetStyle(csDropDownList);
  dbeCD_ESPEC.OnExit = [this](TComponent&) { dbeCD_ESPECExit(); };
  dbeCD_TIPOFICHA.OnExit = [this](TComponent&) { dbeCD_TIPOFICHAExit(); };
  btnBusca_CBO.OnClick = [this](TComponent&) {
    if (!Editando()) return;
    PesquisaCampoFiltro("CBO", "TU_CBO", "CD_CBO", "DE_CBO", kFiltroCBO, Cadastro().FieldByName("CD_CBO"));
    dbeCD_TIPOFICHA.SetFocus();
  };
  btnBusca_Tipo.OnClick = [this](TComponent&) {
    if (!Editando()) return;
    PesquisaCampoNovo("Tipo de Ficha", "TIPOFICHA", "CD_TIPOFICHA", "TIPOFICHA", Cadastro().FieldByName("CD_TIPOFICHA"),
                      "frmTipo_Ficha");
    btnSalvar.SetFocus();
  };
  LigaEditPesquisa(edNome, *this);

  // The two lists: own datasets saved through the module's providers, a code typed
  // in the cell looked up (its name, or the message and the code cleared).
  struct TLista {
    TClientDataSet* cds;
    TDataSource* ds;
    TDBGrid* grade;
    TDataSetProvider* dsp;
    const char* campo;
    void (*regra)(TField&);
    std::span<const TColumnRow> colunas;
    TButton *incluir, *pesquisar, *excluir;
  };
  TdmVel& v = dmVel();
  const TLista listas[] = {
      {&cdsEspCons, &dsEspCons, &dbgHistorico, &v.dspEspCons, "CD_ESPEC_PERMITIDA", &TChange_velantrio::CD_ESPEC_OnChange,
       kColunasHistorico, &sbEsp_Incluir, &sbEsp_Esp, &sbEsp_Excluir},
      {&cdsEspQuest, &dsEspQuest, &dbgQuestionario, &v.dspEspQuest, "CD_QUESTIONARIO",
       &TChange_velantrio::CD_QUESTIONARIO_OnChange, kColunasQuestionario, &sbQuest_Incluir, &sbQuest_Quest,
       &sbQuest_Excluir},
  };
  for (int i = 0; i < 2; ++i) {
    const TLista& l = listas[i];
    l.cds->SetProvider(l.dsp);
    l.ds->SetDataSet(l.cds);
    l.grade->SetDataSource(l.ds);
    l.grade->SetOptions(dgTitles | dgEditing | dgColumnResize | dgRowLines);
    l.grade->SetReadOnly(true);
    AddColumns(*l.grade, l.colunas);
    l.grade->Columns(1).ReadOnly = true;
    l.grade->OnDrawColumnCell = [](TDBGrid&, int, TColumn& c, TCellAttribs& a) {
      if (c.Index() == 1) a.Color = clSilver;
    };
    ConfiguraEventosGrid(*l.grade);
    const std::string campo = l.campo;
    auto regra = l.regra;
    l.cds->BeforeOpen = [this, campo, regra, i](TDataSet& ds) {
      TClasse_Base::AddFields(ds);
      TField& f = ds.FieldByName(campo);
      if (i == 1) {
        f.OnChange = regra;
        return;
      }
      // A new specialty is not stored yet: its own code is no unknown one.
      f.OnChange = [this, regra](TField& c) {
        TClientDataSet& m = Cadastro();
        if (m.Active() && m.State() == dsInsert && !Trim(c.AsString()).empty() &&
            Trim(c.AsString()) == Trim(m.FieldByName("CD_ESPEC").AsString())) {
          c.DataSet().FieldByName("ESPECIFICACAO").SetValue(m.FieldByName("ESPECIFICACAO").Value());
          dbgHistorico.Refresh();
          return;
        }
        regra(c);
      };
    };
    l.cds->AfterOpen = [campo](TDataSet& ds) {
      // A new row is a stored row of the list with no code yet; Salvar drops those left without one.
      ds.FieldByName(campo).Props.Required = false;
      ds.FieldByName("CD_ESPEC").Props.Required = false;
    };
    // The grid edits the rows the list holds: a new row is posted empty at once.
    l.cds->AfterInsert = [](TDataSet& ds) { ds.Post(); };
    l.cds->OnNewRecord = [this](TDataSet& ds) {
      TClientDataSet& m = Cadastro();
      if (m.Active()) ds.FieldByName("CD_ESPEC").SetValue(m.FieldByName("CD_ESPEC").Value());
    };
    l.grade->OnKeyDown = [this, i](TComponent&, int& Key, TShiftState) {
      TClientDataSet& c = i == 0 ? cdsEspCons : cdsEspQuest;
      if (!editando_ || !c.Active()) return;
      TeclaItens(c, Key,
                 {.Incluir = [this, i] { ListaIncluir(i); },
                  .Excluir = [this, i] { ListaExcluir(i); },
                  .F2 = [this, i] { ListaPesquisar(i); },
                  .F4 = {},
                  .F8 = {}});
    };
    l.incluir->OnClick = [this, i](TComponent&) { ListaIncluir(i); };
    l.pesquisar->OnClick = [this, i](TComponent&) { ListaPesquisar(i); };
    l.excluir->OnClick = [this, i](TComponent&) { ListaExcluir(i); };
  }
  cdsEspLigadas.SetProvider(&v.dspEspCons);
}

TfrmEspecialidades::~TfrmEspecialidades() = default;

TClientDataSet& TfrmEspecialidades::Cadastro() { return dmVel().cdsEspec; }
const TClasse_Base& TfrmEspecialidades::Classe() const { return TEspecialidades; }

TTextosCadastro TfrmEspecialidades::Textos() const {
  return {.Acao = "Cad_Especialidades",
          .CampoChave = "CD_ESPEC",
          .CampoNome = "ESPECIFICACAO",
          .Relatorio = "especialidades",
          .Titulo = "Relação de Especialidades e CBO",
          .Colunas = {{"CD_ESPEC", "Código", 16},
                      {"ESPECIFICACAO", "Descrição", 80},
                      {"CD_CBO", "CBO", 18},
                      {"DE_CBO", "Descrição", 74}},
          .Resumo = false};
}

TComandoCadastro TfrmEspecialidades::MontaPesquisa() { return Pesquisa(edNome.Text()); }

TComandoCadastro TfrmEspecialidades::Pesquisa(const std::string& Descricao) {
  return PesquisaContendo(TEspecialidades, 4, "ESPECIALIDADES", "ESPECIFICACAO", Descricao);
}

std::string TfrmEspecialidades::Codigo3(const std::string& Texto) {
  const std::string t = Trim(Texto);
  if (t.empty() || t.size() > 3 || t.find_first_not_of("0123456789") != std::string::npos) return {};
  char buf[8];
  std::snprintf(buf, sizeof buf, "%03d", std::stoi(t));
  return buf;
}

void TfrmEspecialidades::AoMostrar() {
  Tdm& d = dm();
  d.cdsGet_Data.Close();
  d.cdsGet_Data.SetCommandText(TTipoficha.Get_SQL(0));
  d.cdsGet_Data.OpenSetDataTo(dmLista().cdsLisTip);
}

void TfrmEspecialidades::CarregaListas(const Variant& Espec) {
  TdmVel& v = dmVel();
  struct TCarga {
    TClientDataSet* cds;
    TSQLQuery* sql;
    const TClasse_Base* classe;
  };
  for (const TCarga& c : {TCarga{&cdsEspCons, &v.sqlEspCons, &TEspecialidades_consultorio},
                          TCarga{&cdsEspQuest, &v.sqlEspQuest, &TEspecialidades_questionario}}) {
    c.cds->Close();
    const std::string sql = c.classe->Get_SQL(Espec.IsNull() ? 1 : 2);
    c.sql->SetSQL(sql);
    c.cds->SetCommandText(sql);
    if (!Espec.IsNull()) c.cds->Params.ParamByName("CD_ESPEC").SetValue(Espec);
    c.cds->Open();
  }
}

void TfrmEspecialidades::Editavel(bool Sim) {
  editando_ = Sim;
  dbgHistorico.SetReadOnly(!Sim);
  dbgQuestionario.SetReadOnly(!Sim);
  lbCompHist.SetEnabled(Sim);
  lbCompHist.SetFontColor(Sim ? clBlack : clSilver);
}

void TfrmEspecialidades::AposRolar() {
  TClientDataSet& m = Cadastro();
  const bool tem = m.Active() && !m.IsEmpty();
  CarregaListas(tem ? m.FieldByName("CD_ESPEC").Value() : Variant("-1"));
  Editavel(false);
}

void TfrmEspecialidades::AposInserir() {
  CarregaListas(Variant::Null());
  Editavel(true);
}

void TfrmEspecialidades::AposAlterar() {
  if (!cdsEspCons.Active() || !cdsEspQuest.Active()) AposRolar();
  Editavel(true);
}

void TfrmEspecialidades::AposSalvar(bool Salvou) {
  if (Salvou) Editavel(false);
}

void TfrmEspecialidades::dbeCD_ESPECExit() {
  if (!Editando() || Cadastro().State() != dsInsert) return;
  TField& f = Cadastro().FieldByName("CD_ESPEC");
  const std::string texto = Trim(f.AsString());
  if (texto.empty()) return;
  const std::string c = Codigo3(texto);
  if (c.empty()) {
    Mensagem("Código inválido para especialidades !", 2);
    f.Clear();
    dbeCD_ESPEC.SetFocus();
    return;
  }
  if (c != f.AsString()) f.SetAsString(c);
  Tdm& d = dm();
  d.cdsGet_Data.Close();
  d.cdsGet_Data.SetCommandText(TEspecialidades.Get_SQL(2));
  d.cdsGet_Data.Params.ParamByName("CD_ESPEC").SetAsString(c);
  d.cdsGet_Data.OpenSetDataTo(d.cdsGet_Values);
  const bool existe = !d.cdsGet_Values.IsEmpty();
  d.cdsGet_Values.Close();
  if (existe) {
    Mensagem("Já existe uma especialidade com esse código!", 1);
    f.Clear();
    dbeCD_ESPEC.SetFocus();
  }
}

void TfrmEspecialidades::dbeCD_TIPOFICHAExit() {
  if (!Editando()) return;
  TField& f = Cadastro().FieldByName("CD_TIPOFICHA");
  const std::string texto = Trim(f.AsString());
  if (texto.empty()) {
    f.Clear();
    return;
  }
  const std::string c = Codigo3(texto);
  TClientDataSet& tipos = dmLista().cdsLisTip;
  if (c.empty() || !tipos.Active() || !tipos.Locate("CD_TIPOFICHA", Variant(c))) {
    Mensagem("Código inválido para tipo de ficha !", 2);
    f.Clear();
    dbeCD_TIPOFICHA.SetFocus();
    return;
  }
  if (c != f.AsString()) f.SetAsString(c);
}

void TfrmEspecialidades::ListaIncluir(int Lista) {
  TClientDataSet& c = Lista == 0 ? cdsEspCons : cdsEspQuest;
  if (!editando_ || !c.Active()) return;
  if (EmEdicao(c)) c.Post();
  c.Append();
  c.Last();
  ListaPesquisar(Lista);
}

void TfrmEspecialidades::ListaPesquisar(int Lista) {
  TClientDataSet& c = Lista == 0 ? cdsEspCons : cdsEspQuest;
  if (!editando_ || !c.Active()) return;
  EditaOuIncluiItem(c);
  if (Lista == 0)
    PesquisaCampo("Especialidades", "ESPECIALIDADES", "CD_ESPEC", "ESPECIFICACAO", c.FieldByName("CD_ESPEC_PERMITIDA"));
  else
    PesquisaCampoFiltroNovo("Questionários", "QUESTIONARIO", "CD_QUESTIONARIO", "DE_QUESTIONARIO", "FLG_MODULO='A'",
                            c.FieldByName("CD_QUESTIONARIO"), "frmQuestionario");
}

void TfrmEspecialidades::ListaExcluir(int Lista) {
  TClientDataSet& c = Lista == 0 ? cdsEspCons : cdsEspQuest;
  TDBGrid& g = Lista == 0 ? dbgHistorico : dbgQuestionario;
  // A new row goes; a posted one is deleted, never the one under it.
  if (!editando_ || !TemLinhaAtual(c)) return;
  c.Delete();
  g.Refresh();
}

bool TfrmEspecialidades::Verifica() {
  if (!Cadastro().Active()) return false;
  if (Trim(Valor("CD_ESPEC")).empty()) return Falha("O código da especialidade é obrigatória!", &dbeCD_ESPEC);
  if (Trim(Valor("ESPECIFICACAO")).empty())
    return Falha("A especificação da especialidade é obrigatória!", &dbeESPECIFICACAO);
  return true;
}

std::vector<TClientDataSet*> TfrmEspecialidades::DatasetsGravacao() {
  TClientDataSet& m = Cadastro();
  if (!cdsEspCons.Active() || !cdsEspQuest.Active()) AposAlterar();
  TiraVazias(cdsEspCons, "CD_ESPEC_PERMITIDA");
  TiraVazias(cdsEspQuest, "CD_QUESTIONARIO");
  const Variant codigo = m.FieldByName("CD_ESPEC").Value();
  // A new specialty gets the line of its own history from its provider: the
  // list's copy of it would be a second insert of the same row.
  const bool nova = m.FieldByName("CD_ESPEC").OldValue().IsNull() || m.UpdateStatus() == usInserted;
  for (TClientDataSet* c : {&cdsEspCons, &cdsEspQuest}) {
    c->First();
    while (!c->Eof()) {
      if (nova && c == &cdsEspCons && c->FieldByName("CD_ESPEC_PERMITIDA").AsString() == codigo.AsString()) {
        c->Delete();
        continue;
      }
      if (c->FieldByName("CD_ESPEC").AsString() != codigo.AsString()) {
        c->Edit();
        c->FieldByName("CD_ESPEC").SetValue(codigo);
        c->Post();
      }
      c->Next();
    }
  }
  return {&m, &cdsEspCons, &cdsEspQuest};
}

// Deleted with its rows of both lists and the other specialties' links to it, in
// one save: a later specialty under the same code starts with none.
bool TfrmEspecialidades::Exclui(std::vector<TClientDataSet*>& Gravar) {
  TClientDataSet& m = Cadastro();
  const Variant codigo = m.FieldByName("CD_ESPEC").Value();
  CarregaListas(codigo);
  cdsEspLigadas.Close();
  const std::string sql = TEspecialidades_consultorio.Get_SQL(3);
  dmVel().sqlEspCons.SetSQL(sql);
  cdsEspLigadas.SetCommandText(sql);
  cdsEspLigadas.Params.ParamByName("CD_ESPEC_PERMITIDA").SetValue(codigo);
  cdsEspLigadas.Open();
  for (TClientDataSet* c : {&cdsEspCons, &cdsEspQuest, &cdsEspLigadas}) {
    c->First();
    while (!c->Eof()) {
      // Its own line is in both lists: deleted once.
      if (c == &cdsEspLigadas && c->FieldByName("CD_ESPEC").AsString() == codigo.AsString()) c->Next();
      else c->Delete();
    }
  }
  m.Delete();
  Gravar = {&cdsEspLigadas, &cdsEspCons, &cdsEspQuest, &m};
  return true;
}

std::string TfrmEspecialidades::PerguntaExclusao() {
  return "Deseja excluir a especialidade " + Valor("ESPECIFICACAO") + " ?";
}

}  // namespace vel
