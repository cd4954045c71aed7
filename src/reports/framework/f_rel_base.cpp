#include "reports/framework/f_rel_base.h"

#include "data/u_mensagens.h"
#include <utility>
#include <vector>

#include "frame/u_dm.h"
#include "frame/u_funcoes_js.h"
#include "platform/core/errors.h"
#include "platform/db/field.h"
#include "platform/ui/layout.h"
#include "reports/framework/u_mm_relatorio.h"

namespace vel {

namespace {

constexpr TLayoutRow kLayout[] = {
    {.Name = "UniPanel1", .Align = alBottom, .Height = 42},
    {.Name = "btnImprimir", .Parent = "UniPanel1", .Bounds = {0, 7, 95, 28}, .ScreenMask = "Aguarde ..."},
    {.Name = "btnLayout", .Parent = "UniPanel1", .Bounds = {0, 7, 95, 28}, .Caption = "Layout", .Hint = "Layout"},
    {.Name = "btnLayoutMenu",
     .Parent = "UniPanel1",
     .Bounds = {0, 7, 95, 28},
     .Caption = "Layout",
     .Hint = "Layout",
     .Visible = false},
    {.Name = "btnCancelar", .Parent = "UniPanel1", .Bounds = {0, 7, 95, 28}},
    {.Name = "UniPanel2", .Align = alClient},
};

}  // namespace

TfrmRel_Base::TfrmRel_Base(TComponent* owner, std::string_view name, std::string_view caption)
    : TForm(owner, std::string(name)) {
  SetBorderStyle(bsDialog);
  SetCaption(std::string(caption));
  SetEnterAsTab(true);
  ApplyLayout(*this, kLayout);
  btnLayoutMenu.SetMenuOnClick(true);
  dsRel.SetDataSet(&cdsRel);
  btnImprimir.OnClick = [this](TComponent&) { btnImprimirClick(); };
  btnLayout.OnClick = [this](TComponent&) { btnLayoutClick(); };
  btnCancelar.OnClick = [this](TComponent&) { btnCancelarClick(); };
  OnShow = [this](TForm&) { UniFormShow(); };
}

TfrmRel_Base::~TfrmRel_Base() = default;

void TfrmRel_Base::PreparaRelatorio(TReport& r, std::string_view modelo) {
  r.SetTemplateOriginal(modelo);
  r.AddPipeline(ppRel);
  r.AddPipeline(dm().ppCabUni);
  r.AddPipeline(dm().ppCabMun);
}

TReport& TfrmRel_Base::Relatorio(const TModeloRel& m) {
  TReport* r = Find<TReport>(m.Relatorio);
  if (!r) throw Exception(Name() + ": relatório '" + std::string(m.Relatorio) + "' não encontrado");
  return *r;
}

void TfrmRel_Base::LayoutEmMenu() {
  btnLayout.SetVisible(false);
  btnLayoutMenu.SetVisible(true);
  btnLayoutMenu.Items().clear();
  const auto modelos = Modelos();
  for (size_t i = 0; i < modelos.size(); ++i) {
    // Rows sharing a report share its item.
    bool repetido = false;
    for (size_t j = 0; j < i; ++j) repetido = repetido || modelos[j].Relatorio == modelos[i].Relatorio;
    const std::string_view item = modelos[i].Menu.empty() ? modelos[i].Titulo : modelos[i].Menu;
    if (!repetido) btnLayoutMenu.AddItem(std::string(item), [this, i](TComponent&) { AbreLayout(i); });
  }
}

void TfrmRel_Base::UniFormShow() {
  ConfiguraFormulario(*this, "", true);
  // The buttons stand at the right of the bottom panel, whatever the form's width.
  int x = Width() - 16;
  for (TButton* b : {&btnCancelar, static_cast<TButton*>(&btnLayoutMenu), &btnLayout, &btnImprimir}) {
    if (!b->Visible()) continue;
    x -= b->Width();
    b->SetLeft(x);
    x -= 5;
  }
  // The pristine copies are the reports' own (TReport::SetTemplateOriginal), made
  // in the constructor from the embedded designs, never from a stored layout.
  if (Periodo) Periodo->Mostra();
  if (ProfUsuario) ProfUsuario->Mostra();
  if (Escopo) Escopo->Mostra();
  AoMostrar();
}

void TfrmRel_Base::btnImprimirClick() {
  if (Periodo && !Periodo->Confere()) return;
  if (!Verifica()) return;
  if (!ModoLayout() && !Confirma()) return;

  std::string sql;
  TCondicoesRel c;
  if (!MontaComMensagem(sql, c)) return;
  Consulta(sql, c, cdsRel);
  Completa();
  if (const std::string ordem = OrdemCliente(); !ordem.empty()) cdsRel.SetIndexFieldNames(ordem);
  cdsRel.First();
  if (ModoLayout()) return;

  if (cdsRel.IsEmpty()) {
    Mensagem(MensagemVazio(), 2);
    AoVazio();
    if (FechaAposImprimir) cdsRel.Close();
    return;
  }
  const TModeloRel& m = Modelos()[ModeloAtual()];
  TReport& rep = ResolveLayout(m);
  if (Periodo)
    if (report::Item* i = rep.GetTemplate().FindItem("ppPeriodo")) i->text = Periodo->Texto();
  Legendas(rep);
  Passes(rep);
  ImprimeRelatorio(std::string(m.Impressao), rep);
  if (FechaAposImprimir) cdsRel.Close();
}

bool TfrmRel_Base::MontaComMensagem(std::string& sql, TCondicoesRel& c) {
  bool montou = false;
  FocoRecusa = nullptr;
  if (ComMensagem([&] { montou = MontaSQL(sql, c); })) return montou;
  // After the message, which would take the focus with it.
  if (FocoRecusa) FocoRecusa->SetFocus();
  FocoRecusa = nullptr;
  return false;
}

bool TfrmRel_Base::ComMensagem(const std::function<void()>& passo, const std::string& texto, int nivel) {
  try {
    passo();
    return true;
  } catch (const EConvertError& e) {
    Mensagem(texto.empty() ? e.Message() : texto, nivel);
    return false;
  }
}

void TfrmRel_Base::Consulta(const std::string& sql, const TCondicoesRel& c, TClientDataSet& destino) {
  Tdm& d = dm();
  d.cdsGet_Data.Close();
  d.cdsGet_Data.SetCommandText(sql);
  c.Vincula(d.cdsGet_Data.Params);
  destino.Close();
  destino.SetIndexFieldNames({});
  d.cdsGet_Data.OpenSetDataTo(destino);
  d.cdsGet_Data.Close();
}

void TfrmRel_Base::AcrescentaLinhas(TClientDataSet& origem, TClientDataSet& destino) {
  if (!origem.Active() || origem.IsEmpty()) return;
  std::vector<std::pair<TField*, TField*>> copia;
  for (int i = 0; i < destino.FieldCount(); ++i) {
    TField& para = destino.Field(i);
    if (TField* de = origem.FindField(para.FieldName())) copia.emplace_back(de, &para);
  }
  for (origem.First(); !origem.Eof(); origem.Next()) {
    destino.Append();
    for (auto& [de, para] : copia) para->SetValue(de->Value());
    destino.Post();
  }
}

TReport& TfrmRel_Base::ResolveLayout(const TModeloRel& m) {
  TReport& rep = Relatorio(m);
  if (!CarregaLayoutPadrao(rep, std::string(m.Layout))) rep.CarregaTemplateOriginal();
  return rep;
}

bool TfrmRel_Base::ModoLayout() const {
  for (const TClientDataSet* d : const_cast<TfrmRel_Base*>(this)->DadosLayout())
    if (d->Tag == 1) return true;
  return false;
}

void TfrmRel_Base::AbreLayout(size_t modelo) {
  const TModeloRel& m = Modelos()[modelo];
  TReport& rep = Relatorio(m);
  if (LayoutComDados) {
    // The marks go, and the data with them, however the print run or the manager ends.
    struct Volta {
      std::vector<TClientDataSet*> dados;
      bool fecha;
      ~Volta() {
        for (TClientDataSet* d : dados) {
          d->Tag = 0;
          if (fecha) d->Close();
        }
      }
    } volta{DadosLayout(), FechaAposLayout};
    for (TClientDataSet* d : volta.dados) d->Tag = 1;
    btnImprimirClick();
    AbreGerenciadorLayout(*this, std::string(m.Layout), std::string(m.Titulo), rep, rep);
    return;
  }
  AbreGerenciadorLayout(*this, std::string(m.Layout), std::string(m.Titulo), rep, rep);
}

void TfrmRel_Base::btnLayoutClick() { AbreLayout(ModeloAtual()); }

}  // namespace vel
