#include "frame/u_dm_funcunidbgrid.h"

#include "data/u_mensagens.h"
#include "data/u_unidbgrid_helper.h"
#include "data/utf8.h"
#include "platform/text/encoding.h"
#include "frame/u_config_grid.h"
#include "frame/u_mm.h"
#include "platform/text/format.h"
#include "platform/ui/button.h"
#include "platform/ui/dbgrid.h"

namespace vel {

namespace {

// SQL LIKE over one text: '%' any run, '_' one character (bytes; the answer and
// the values are both UTF-8).
bool Casa(std::string_view t, std::string_view p) {
  size_t ti = 0, pi = 0, estrela = std::string_view::npos, volta = 0;
  while (ti < t.size()) {
    if (pi < p.size() && (p[pi] == '_' || p[pi] == t[ti])) {
      ++ti;
      ++pi;
    } else if (pi < p.size() && p[pi] == '%') {
      estrela = pi++;
      volta = ti;
    } else if (estrela != std::string_view::npos) {
      pi = estrela + 1;
      ti = ++volta;
    } else {
      return false;
    }
  }
  while (pi < p.size() && p[pi] == '%') ++pi;
  return pi == p.size();
}

bool Texto(TFieldType t) { return t == ftString || t == ftMemo; }
bool Inteiro(TFieldType t) { return t == ftSmallint || t == ftInteger || t == ftLargeint; }

}  // namespace

Tdm_FuncUniDBGrid::Tdm_FuncUniDBGrid(TComponent* owner, std::string name) : TDataModule(owner, std::move(name)) {}

void Tdm_FuncUniDBGrid::CarregaDBGrid() {
  if (!DBGrid) return;
  stmColunasGridAnterior = ColunasGridParaJSON(*DBGrid);
  if (SISGrid) Free(SISGrid);
  SISGrid = &Create<TConfigGrid>();
  SISGrid->SetUsuario(uMM().US_CODIGO);
  SISGrid->SetTela(Tela_Grid);
  SISGrid->SetComponente(DBGrid->Name());
  if (SISGrid->TemColunasPersonalizadas()) AplicaColunasGrid(*DBGrid, *SISGrid->ColunasPersonalizadas());
  // The popup acts on the column last clicked.
  auto anterior = DBGrid->OnCellClick;
  DBGrid->OnCellClick = [this, anterior](TColumn& c) {
    coluna_ = c.FieldName;
    if (anterior) anterior(c);
  };
}

void Tdm_FuncUniDBGrid::SalvarColunasDBGRID() {
  if (!DBGrid || !SISGrid) return;
  SISGrid->SetColunasPersonalizadas(ColunasGridParaJSON(*DBGrid));
}

void Tdm_FuncUniDBGrid::RestaurarColunasDBGRID() {
  if (!DBGrid || !SISGrid || !SISGrid->TemColunasPersonalizadas()) return;
  AplicaColunasGrid(*DBGrid, stmColunasGridAnterior);
  for (int i = 0; i < DBGrid->ColumnCount(); ++i) DBGrid->Columns(i).Sortable = true;
  DBGrid->Refresh();
  SISGrid->SetColunasPersonalizadas(std::nullopt);
}

void Tdm_FuncUniDBGrid::AbrePopupDBGrid(TMenuButton& Popup) {
  for (const TMenuButton::Item& i : Popup.Items())
    if (i.Caption == "Localizar") return;
  if (Popup.Items().size() > 1) AddToPopupMenu(Popup, "-");
  for (const char* c : {"Localizar", "Localizar Próximo", "Somar", "-", "Salvar Grid", "Restaurar Grid", "-", "Imprimir"})
    AddToPopupMenu(Popup, c);
}

void Tdm_FuncUniDBGrid::AddToPopupMenu(TMenuButton& Popup, const std::string& Caption) {
  TMenuButton::Item& i = Popup.AddItem(Caption);
  if (Caption != "-") i.OnClick = [this, Caption](TComponent&) { ExecutaOpcaoPopup(Caption); };
}

TField* Tdm_FuncUniDBGrid::CampoAtual() const {
  if (!DBGrid || !DBGrid->DataSet() || !DBGrid->DataSet()->Active()) return nullptr;
  TDataSet& ds = *DBGrid->DataSet();
  if (!coluna_.empty())
    if (TField* f = ds.FindField(coluna_)) return f;
  for (int i = 0; i < DBGrid->ColumnCount(); ++i)
    if (DBGrid->Columns(i).Visible)
      if (TField* f = ds.FindField(DBGrid->Columns(i).FieldName)) return f;
  return nullptr;
}

void Tdm_FuncUniDBGrid::ExecutaOpcaoPopup(const std::string& Caption) {
  std::string opcao = Caption;
  if (size_t p = opcao.find('&'); p != std::string::npos) opcao.erase(p, 1);
  if (opcao == "Localizar") Localizar(false);
  else if (opcao == "Localizar Próximo") Localizar(true);
  else if (opcao == "Somar") Somar();
  else if (opcao == "Salvar Grid") SalvarColunasDBGRID();
  else if (opcao == "Restaurar Grid") RestaurarColunasDBGRID();
  else if (opcao == "Imprimir") Imprimir();
}

void Tdm_FuncUniDBGrid::Localizar(bool proximo) {
  TField* f = CampoAtual();
  if (!f || !(Texto(f->DataType()) || Inteiro(f->DataType()))) return;
  TDataSet& ds = *DBGrid->DataSet();
  std::string padrao;
  if (proximo) {
    if (Trim(_UltimoFiltro).empty()) return;
    padrao = _UltimoFiltro;
  } else {
    std::string titulo = f->DisplayLabel();
    if (TColumn* c = DBGrid->ColumnByField(f->FieldName()); c && !c->Title.Caption.empty()) titulo = c->Title.Caption;
    std::string resposta = Trim(InputMemo("Localizar", titulo + ":"));
    if (resposta.empty()) return;
    if (resposta[0] != '%') {
      // Without a leading '%': the first record whose value starts with the text.
      ds.Locate(f->FieldName(), Variant(resposta), loPartialKey);
      DBGrid->Refresh();
      return;
    }
    if (resposta.back() != '%') resposta += '%';
    padrao = _UltimoFiltro = resposta;
  }
  const std::string campo = f->FieldName();
  TBookmark atual = ds.GetBookmark();
  ds.DisableControls();
  bool achou = false;
  if (proximo) ds.Next();
  else ds.First();
  for (; !ds.Eof(); ds.Next())
    if (Casa(ds.FieldByName(campo).AsString(), padrao)) {
      achou = true;
      atual = ds.GetBookmark();
      break;
    }
  ds.GotoBookmark(atual);
  ds.EnableControls();
  (void)achou;
  DBGrid->Refresh();
}

void Tdm_FuncUniDBGrid::Somar() {
  TField* f = CampoAtual();
  if (!f) return;
  TFieldType t = f->DataType();
  bool inteiro = Inteiro(t);
  if (!inteiro && t != ftFloat && t != ftCurrency && t != ftBCD && t != ftFMTBcd) return;
  TDataSet& ds = *DBGrid->DataSet();
  const std::string campo = f->FieldName();
  TBookmark atual = ds.GetBookmark();
  ds.DisableControls();
  int64_t somaInt = 0;
  double soma = 0;
  for (ds.First(); !ds.Eof(); ds.Next()) {
    TField& c = ds.FieldByName(campo);
    if (inteiro) somaInt += c.AsLargeInt();
    else soma += c.AsFloat();
  }
  ds.GotoBookmark(atual);
  ds.EnableControls();
  Mensagem("A soma da coluna é: " + (inteiro ? std::to_string(somaInt) : FormatFloat("#,0.00", soma)), 2);
}

void Tdm_FuncUniDBGrid::Imprimir() {
  if (!DBGrid || !DBGrid->DataSet() || !DBGrid->DataSet()->Active() || DBGrid->DataSet()->IsEmpty()) {
    Mensagem("Nada a imprimir.", 2);
    return;
  }
  ImprimeGrid(8);
}

}  // namespace vel
namespace vel { void Tdm_FuncUniDBGrid::ImprimeGrid(int) {} }
