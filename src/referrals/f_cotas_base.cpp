#include "referrals/f_cotas_base.h"

#include <map>

#include "data/u_campos_obrigatorios.h"
#include "data/u_grava_dados.h"
#include "data/u_log_servidor.h"
#include "data/u_mensagens.h"
#include "frame/u_dm.h"
#include "frame/u_dm_velantrio.h"
#include "frame/u_funcoes_js.h"
#include "frame/u_teclas_itens.h"
#include "platform/core/errors.h"
#include "registers/f_cadastro.h"
#include "reports/framework/u_mm_relatorio.h"

namespace vel {

namespace {

constexpr TLayoutRow kLayoutCotas[] = {
    {.Name = "pnTopo", .Align = alTop, .Height = 58},
    {.Name = "lblReferencia", .Parent = "pnTopo", .Bounds = {10, 6, 160, 17}},
    {.Name = "btnAnterior", .Parent = "pnTopo", .Bounds = {10, 24, 34, 26}},
    {.Name = "edReferencia", .Parent = "pnTopo", .Bounds = {46, 25, 80, 24}},
    {.Name = "btnProximo", .Parent = "pnTopo", .Bounds = {128, 24, 34, 26}},
    {.Name = "btnAbrir", .Parent = "pnTopo", .Bounds = {170, 24, 80, 26}, .ScreenMask = "Carregando..."},
    {.Name = "btnDuplicar", .Parent = "pnTopo", .Bounds = {470, 24, 230, 26}, .ScreenMask = "Aguarde..."},
    {.Name = "btnAtualizar", .Parent = "pnTopo", .Bounds = {706, 24, 130, 26}, .ScreenMask = "Aguarde..."},
    {.Name = "pnBarra", .Align = alTop, .Height = 34},
    {.Name = "btnIncluir", .Parent = "pnBarra", .Bounds = {10, 4, 130, 26}},
    {.Name = "btnExcluir", .Parent = "pnBarra", .Bounds = {278, 4, 130, 26}},
    {.Name = "pnBotoes", .Align = alBottom, .Height = 40},
    {.Name = "btnSalvar", .Parent = "pnBotoes", .Bounds = {560, 6, 100, 28}, .ScreenMask = "Salvando..."},
    {.Name = "btnCancelar", .Parent = "pnBotoes", .Bounds = {666, 6, 100, 28}},
    {.Name = "btnSair", .Parent = "pnBotoes", .Bounds = {772, 6, 100, 28}},
    {.Name = "btnimprimir", .Parent = "pnBotoes", .Bounds = {10, 6, 100, 28}, .ScreenMask = "Aguarde..."},
    {.Name = "dbgCotas", .Align = alClient},
};

double Numero(TField& f) { return f.IsNull() ? 0 : f.AsFloat(); }

std::vector<std::string> Nomes(const std::string& lista) {
  std::vector<std::string> r;
  size_t i = 0;
  for (size_t j; (j = lista.find(';', i)) != std::string::npos; i = j + 1) r.push_back(lista.substr(i, j - i));
  r.push_back(lista.substr(i));
  return r;
}

std::string ChaveDaLinha(TDataSet& ds, const std::vector<std::string>& campos) {
  std::string k;
  for (const std::string& c : campos) k += Trim(ds.FieldByName(c).AsString()) + '\x1f';
  return k;
}

// What the recount may change, per row.
std::map<std::string, std::vector<double>> Fotografia(TClientDataSet& ds, const std::vector<std::string>& chaves,
                                                      const std::vector<const char*>& usados) {
  std::map<std::string, std::vector<double>> m;
  for (ds.First(); !ds.Eof(); ds.Next()) {
    std::vector<double>& v = m[ChaveDaLinha(ds, chaves)];
    for (const char* u : usados) v.push_back(Numero(ds.FieldByName(u)));
  }
  ds.First();
  return m;
}

}  // namespace

TfrmCotas_Base::TfrmCotas_Base(TComponent* owner, std::string_view nome) : TForm(owner, nome) {
  ApplyLayout(*this, kLayoutCotas);
  dbgCotas.SetDataSource(&dsCotas);
  dbgCotas.SetOptions(dgTitles | dgEditing | dgColumnResize | dgRowLines);
  ConfiguraEventosGrid(dbgCotas);
  edReferencia.SetMaxLength(7);
  edReferencia.OnKeyDown = [this](TComponent&, int& Key, TShiftState) {
    if (Key == vk::Return) btnAbrirClick();
  };
  dbgCotas.OnKeyDown = [this](TComponent&, int& Key, TShiftState) {
    if (!dbgCotas.Editable() || !Cotas().Active()) return;
    TeclaItens(Cotas(), Key,
               {.Incluir = [this] { Incluir(); },
                .Excluir = [this] { Excluir(); },
                .F2 = [this] { EscolheChave(); },
                .F4 = [this] { TeclaF4(); },
                .F8 = {}});
  };
  btnAbrir.OnClick = [this](TComponent&) { btnAbrirClick(); };
  btnAnterior.OnClick = [this](TComponent&) { btnAnteriorClick(); };
  btnProximo.OnClick = [this](TComponent&) { btnProximoClick(); };
  btnAtualizar.OnClick = [this](TComponent&) { btnAtualizarClick(); };
  btnDuplicar.OnClick = [this](TComponent&) { btnDuplicarClick(); };
  btnSalvar.OnClick = [this](TComponent&) { btnSalvarClick(); };
  btnCancelar.OnClick = [this](TComponent&) { btnCancelarClick(); };
  btnSair.OnClick = [this](TComponent&) { Close(); };
  btnimprimir.OnClick = [this](TComponent&) { btnimprimirClick(); };
  btnIncluir.OnClick = [this](TComponent&) { Incluir(); };
  btnExcluir.OnClick = [this](TComponent&) { Excluir(); };
  OnShow = [this](TForm&) { FormShow(); };
  OnClose = [this](TForm&, TCloseAction&) { Cotas().Close(); };
}

TfrmCotas_Base::~TfrmCotas_Base() = default;

void TfrmCotas_Base::Liga(std::span<const TColumnRow> colunas, std::initializer_list<const char*> editaveis) {
  TClientDataSet& ds = Cotas();
  dsCotas.SetDataSet(&ds);
  AddColumns(dbgCotas, colunas);
  for (int i = 0; i < dbgCotas.ColumnCount(); ++i) {
    TColumn& c = dbgCotas.Columns(i);
    c.ReadOnly = true;
    for (const char* e : editaveis)
      if (c.FieldName == e) c.ReadOnly = false;
  }
  ds.OnNewRecord = [this](TDataSet& d) {
    d.FieldByName("ANO").SetAsString(pkEncCot_Ano);
    d.FieldByName("MES").SetAsString(pkEncCot_Mes);
    NovaLinha(d);
  };
  ds.BeforePost = [this](TDataSet& d) {
    if (d.FieldByName("ANO").IsNull()) d.FieldByName("ANO").SetAsString(pkEncCot_Ano);
    if (d.FieldByName("MES").IsNull()) d.FieldByName("MES").SetAsString(pkEncCot_Mes);
    if (silencioso_) return;
    const char* msg = ChecaLinha(d);
    if (!msg) return;
    Mensagem(msg, 2);
    dbgCotas.SetFocus();
    throw EAbort();
  };
  if (BotoesPeloEstado()) {
    dsCotas.OnStateChange = [this](TDataSource&) {
      const TDataSetState s = Cotas().State();
      Botoes(s == dsEdit || s == dsInsert);
    };
  }
}

void TfrmCotas_Base::btnimprimirClick() {
  TClientDataSet& ds = Cotas();
  if (!ds.Active() || ds.IsEmpty()) return;
  TTextosCadastro t;
  t.Relatorio = NomeImpressao();
  const std::string titulo = Caption();
  t.Titulo = "Lista de " + (titulo.size() > 3 ? titulo.substr(3) : titulo);
  t.Legenda = "Competência: " + Trim(edReferencia.Text());
  t.CabecalhoMunicipio = true;
  t.Resumo = false;
  // The grid's visible columns, their widths kept in proportion on the page.
  double total = 0;
  for (int i = 0; i < dbgCotas.ColumnCount(); ++i)
    if (dbgCotas.Columns(i).Visible) total += dbgCotas.Columns(i).Width;
  for (int i = 0; i < dbgCotas.ColumnCount(); ++i) {
    const TColumn& c = dbgCotas.Columns(i);
    if (c.Visible && total > 0) t.Colunas.push_back({c.FieldName, c.Title.Caption, LarguraImpressao() * c.Width / total});
  }
  try {
    Tdm& d = dm();
    if (ds.State() == dsEdit || ds.State() == dsInsert) ds.Post();
    d.cdsLista.Close();
    d.cdsLista.SetData(ds.Data());
    d.cdsLista.SetIndexFieldNames(OrdemImpressao());
    d.cdsLista.First();
    TClasse_Base::AddFields_DBPipeline(d.ppLista);
    repCotas.AddPipeline(d.ppLista);
    repCotas.AddPipeline(d.ppCabMun);
    repCotas.AddPipeline(d.ppLogo);
    repCotas.SetTemplateOriginal(TemplateListaCadastro(t));
    repCotas.CarregaTemplateOriginal();
    ImprimeRelatorio(t.Relatorio, repCotas);
    d.cdsLista.Close();
  } catch (const EAbort&) {
    throw;
  } catch (const std::exception& e) {
    LogServidor(std::string("Imprimir ") + t.Relatorio + ": " + e.what());
    Mensagem("Não há nada para imprimir!", 0);
  }
  ds.First();
}

void TfrmCotas_Base::FormShow() {
  MostraColunas();
  pDataBase = PrimeiroDiaDoMes(Date());
  edReferencia.SetText(CompetenciaDe(pDataBase).Texto());
  Botoes(false);
  if (!ListaAoMostrar()) return btnAbrir.SetFocus();
  if (btnAbrirClick()) RecontaSilenciosa();
}

void TfrmCotas_Base::Botoes(bool habilita) {
  btnSalvar.SetEnabled(habilita);
  btnCancelar.SetEnabled(habilita);
}

void TfrmCotas_Base::RecontaSilenciosa() {
  silencioso_ = true;
  try {
    btnAtualizarClick();
  } catch (...) {
    silencioso_ = false;
    throw;
  }
  silencioso_ = false;
}

bool TfrmCotas_Base::btnAbrirClick() { return Lista(true); }

bool TfrmCotas_Base::Lista(bool avisa) {
  const std::optional<TCompetencia> c = LeReferencia(edReferencia.Text());
  if (!c) {
    Mensagem("Informe o mês/ano de referência!", 2);
    edReferencia.SetFocus();
    return false;
  }
  if (!PodeListar(avisa)) return false;
  TClientDataSet& ds = Cotas();
  auto abre = [&] {
    ds.Close();
    ds.SetCommandText(Classe().Get_SQL(2));
    ds.Params.ParamByName("ANO").SetAsString(c->ano);
    ds.Params.ParamByName("MES").SetAsString(c->mes);
    ParametrosMes(ds.Params);
    ds.Open();
  };
  try {
    abre();
  } catch (const std::exception&) {
    abre();  // a copy that failed half way is read once more
  }
  pkEncCot_Ano = c->ano;
  pkEncCot_Mes = c->mes;
  AposListar();
  dbgCotas.SetFocus();
  return true;
}

void TfrmCotas_Base::MudaMes(int sentido) {
  pDataBase = MesVizinho(pDataBase, sentido);
  edReferencia.SetText(CompetenciaDe(pDataBase).Texto());
  if (Lista(false) && RecontaAoMudar()) RecontaSilenciosa();
}
void TfrmCotas_Base::btnAnteriorClick() { MudaMes(-1); }
void TfrmCotas_Base::btnProximoClick() { MudaMes(1); }

// The month's used columns through the recount every save runs, so the screen and
// the quota check count alike; then listed again from what is stored.
void TfrmCotas_Base::btnAtualizarClick() {
  TClientDataSet& ds = Cotas();
  if (!ds.Active()) return;
  // A row only put in edit (the destinations') or a new one left blank is no change.
  if ((ds.State() == dsEdit && !ds.Modified()) || (ds.State() == dsInsert && CampoVazio(ds.FieldByName(CampoChave()))))
    ds.Cancel();
  if ((ds.State() != dsBrowse || ds.ChangeCount() > 0) && !btnSalvarClick()) return;
  const std::vector<const char*> usados = Usados();
  const std::vector<std::string> chaves = Nomes(Chaves());
  const auto antes = Fotografia(ds, chaves, usados);
  for (ds.First(); !ds.Eof(); ds.Next()) {
    const std::optional<TCompetencia> c =
        LeReferencia(Trim(ds.FieldByName("MES").AsString()) + "/" + Trim(ds.FieldByName("ANO").AsString()));
    if (c && !CampoVazio(ds.FieldByName(CampoChave()))) Reconta(ds, c->Inicio());
  }
  ds.Refresh();
  const bool mudou = Fotografia(ds, chaves, usados) != antes;
  if (silencioso_) return;
  Mensagem(mudou ? "Atualização realizada com sucesso!" : "Não existem atualizações a serem realizadas!", 2);
}

void TfrmCotas_Base::btnDuplicarClick() {
  TClientDataSet& ds = Cotas();
  if (!ds.Active() && !btnAbrirClick()) return;
  if (ds.State() != dsBrowse) ds.Cancel();
  const TCompetencia atual{pkEncCot_Ano, pkEncCot_Mes};
  const TCompetencia anterior = CompetenciaAnterior(atual);
  if (MensagemConfirmacao("Confirma importação da tabela da competência anterior nesta?", mtConfirmation, mbYesNo) ==
      mrYes) {
    TClientDataSet& aux = dm().cdsAux;
    aux.Close();
    aux.SetCommandText(Classe().Get_SQL(2));
    aux.Params.ParamByName("ANO").SetAsString(anterior.ano);
    aux.Params.ParamByName("MES").SetAsString(anterior.mes);
    ParametrosMes(aux.Params);
    aux.Open();
    if (aux.IsEmpty()) {
      aux.Close();
      return Mensagem("Não existem cotas para importar!", 2);
    }
    // A key the month already has keeps its row: a second import adds nothing.
    const std::string chaves = Chaves();
    for (aux.First(); !aux.Eof(); aux.Next()) {
      const Variant chave = aux.FieldByName(CampoChave()).Value();
      std::vector<Variant> valores;
      for (const std::string& c : Nomes(chaves)) valores.push_back(aux.FieldByName(c).Value());
      if (CampoVazio(aux.FieldByName(CampoChave())) || ds.Locate(chaves, valores)) continue;
      ds.Append();
      ds.FieldByName("ANO").SetAsString(atual.ano);
      ds.FieldByName("MES").SetAsString(atual.mes);
      ds.FieldByName(CampoChave()).SetValue(chave);
      if (!CopiaAnterior(aux, ds)) {
        ds.Cancel();
        continue;
      }
      ds.Post();
    }
    aux.Close();
  }
  if (btnSalvarClick() && RecontaAoMudar()) RecontaSilenciosa();
}

bool TfrmCotas_Base::btnSalvarClick() {
  TClientDataSet& ds = Cotas();
  if (!ds.Active()) return true;
  if (ds.State() == dsEdit || ds.State() == dsInsert) {
    if (CampoVazio(ds.FieldByName(CampoChave()))) {
      ds.Cancel();
    } else {
      try {
        ds.Post();
      } catch (const EAbort&) {
        return false;
      }
    }
  }
  if (ds.ChangeCount() > 0) {
    if (GravaDados({&ds}) != 0) return false;
    Mensagem("Informações salvas com sucesso!", 2);
    edReferencia.SetText(TCompetencia{pkEncCot_Ano, pkEncCot_Mes}.Texto());
    btnAbrirClick();
  }
  if (!BotoesPeloEstado()) Botoes(false);
  return true;
}

void TfrmCotas_Base::btnCancelarClick() {
  TClientDataSet& ds = Cotas();
  if (ds.Active() && ds.State() != dsBrowse) ds.Cancel();
  btnAbrirClick();
  if (!BotoesPeloEstado()) Botoes(false);
}

}  // namespace vel
