#include "reports/care/f_rel_estatisticas_esus_cadastro.h"

#include "data/utf8.h"
#include "platform/db/field.h"
#include "platform/text/encoding.h"
#include "platform/ui/layout.h"
#include "platform/ui/session.h"

#include "rel_estatisticas_esus_cadastro_g_template.h"
#include "rel_estatisticas_esus_cadastro_p_template.h"

namespace vel {

TfrmRel_ESUS_Estatisticas_Cadastros& frmRel_ESUS_Estatisticas_Cadastros() {
  return SessionInstance<TfrmRel_ESUS_Estatisticas_Cadastros>();
}

namespace {

constexpr TModeloRel kModelos[] = {
    {"", "repGeral", "RESTESUSC", "rpt_rel_estatisticas_esus_cadastro_g", "Relação de Estatísticas de Cadastro Geral"},
    {"", "repProfissional", "RESTPROFESUSC", "rpt_rel_estatisticas_esus_cadastro_p",
     "Relação de Estatísticas de Cadastro Profissional"},
};

constexpr TFiltroCodigo kCodigos[] = {
    FiltroProfissional("edProfissional", "deProfissional", "btnPesquisa_Medico", "btnImprimir"),
};

constexpr const char* kCampos[] = {"[N] NMATRICULA", "[C] NOME",   "[C] SEXO",      "[D] DATANASCIMENTO",
                                   "[C] CD_MEDICO",  "[C] MEDICO", "[C] PARAMETRO", "[C] DESCRICAO"};

constexpr int kAltura = 305, kAlturaAvancado = 483;

constexpr TLayoutRow kLayout[] = {
    {.Name = "lbTipo", .Parent = "UniPanel2", .Bounds = {12, 8, 160, 17}},
    {.Name = "cbTipo", .Parent = "UniPanel2", .Bounds = {12, 26, 160, 24}},
    {.Name = "edProfissional", .Parent = "UniPanel2", .Bounds = {12, 56, 70, 52}},
    {.Name = "btnPesquisa_Medico", .Parent = "UniPanel2", .Bounds = {84, 82, 26, 26}},
    {.Name = "deProfissional", .Parent = "UniPanel2", .Bounds = {114, 56, 370, 52}},
    {.Name = "lbModelo", .Parent = "UniPanel2", .Bounds = {12, 114, 160, 17}},
    {.Name = "cbModelo", .Parent = "UniPanel2", .Bounds = {12, 132, 160, 24}},
    {.Name = "cbUnidadeAtual", .Parent = "UniPanel2", .Bounds = {200, 114, 220, 22}},
    {.Name = "cbAgrupar", .Parent = "UniPanel2", .Bounds = {200, 138, 220, 22}},
    {.Name = "chAvancado", .Parent = "UniPanel2", .Bounds = {200, 162, 220, 22}},
};

}  // namespace

TfrmRel_ESUS_Estatisticas_Cadastros::TfrmRel_ESUS_Estatisticas_Cadastros(TComponent* owner)
    : TfrmRel_Base(owner, "frmRel_ESUS_Estatisticas_Cadastros", ".: Estatísticas de Cadastros (ESUS)"),
      avancado(*this, chAvancado, kCampos, kAltura, kAlturaAvancado) {
  SetBounds(0, 0, 500, kAltura);
  ApplyLayout(*this, kLayout);
  edProfissional.SetFieldLabel("Profissional");
  deProfissional.SetFieldLabel(" ");
  LigaFiltrosCodigo(*this, kCodigos);
  cbTipo.SetStyle(csDropDownList);
  cbTipo.SetItems({"Individual", "Domiciliar", "Ambos"});
  cbTipo.SetItemIndex(2);
  cbModelo.SetStyle(csDropDownList);
  cbModelo.SetItems({"Sintético", "Analítico"});
  cbModelo.SetItemIndex(0);
  cbUnidadeAtual.SetChecked(true);
  Escopo = &escopo_;
  LayoutComDados = true;
  PreparaRelatorio(repGeral, rel_estatisticas_esus_cadastro_g_template());
  PreparaRelatorio(repProfissional, rel_estatisticas_esus_cadastro_p_template());
  cdsRel.OnFilterRecord = [this](TClientDataSet& ds, bool& aceita) { aceita = PassaFiltros(ds, avancado.Filtros()); };
}

TfrmRel_ESUS_Estatisticas_Cadastros::~TfrmRel_ESUS_Estatisticas_Cadastros() = default;

std::span<const TModeloRel> TfrmRel_ESUS_Estatisticas_Cadastros::Modelos() const { return kModelos; }

std::string TfrmRel_ESUS_Estatisticas_Cadastros::OrdemCliente() const {
  // The unit's code after its name: two units of one name stay apart.
  return porProfissional_ ? "NOMEFANTASIA;CD_UNIDADE;MEDICO;CD_MEDICO;FICHA_ESUS;PARAMETRO;DESCRICAO;NOME"
                          : "NOMEFANTASIA;CD_UNIDADE;FICHA_ESUS;PARAMETRO;DESCRICAO;NOME";
}

bool TfrmRel_ESUS_Estatisticas_Cadastros::MontaSQL(std::string& sql, TCondicoesRel& c) {
  TFiltrosCadastroESUS f;
  f.Unidade = escopo_.Consolidado() ? 0 : UnidadeAtualRel();
  f.Medico = Trim(edProfissional.Text());
  f.PorProfissional = cbAgrupar.Checked();
  tipo_ = static_cast<TTipoCadastroESUS>(cbTipo.ItemIndex() < 0 ? 2 : cbTipo.ItemIndex());
  porProfissional_ = f.PorProfissional;
  valores_ = TCondicoesRel();
  CondicoesCadastroESUS(f, valores_);
  filtro_ = valores_.E(0);
  c = valores_;
  cdsRel.SetFiltered(false);
  contagem_ = cbModelo.ItemIndex() != 1 && avancado.Filtros().empty();
  sql = SqlCadastrosESUS(tipo_, porProfissional_, contagem_, filtro_);
  return true;
}

void TfrmRel_ESUS_Estatisticas_Cadastros::AdicionaFlagIndividual() { AdicionaFlags(false); }
void TfrmRel_ESUS_Estatisticas_Cadastros::AdicionaFlagDomiciliar() { AdicionaFlags(true); }

// Each flag answered 'S' or 'T' is a row of its question: one per person, or counted,
// one per unit (and professional) with its people, none for a count of 0.
void TfrmRel_ESUS_Estatisticas_Cadastros::AdicionaFlags(bool domiciliar) {
  const std::vector<const TFlagCadastroESUS*> flags = FlagsCadastroESUS(domiciliar);
  Consulta(SqlFlagsCadastroESUS(domiciliar, porProfissional_, contagem_, filtro_), valores_, cdsAux);
  std::vector<std::pair<TField*, TField*>> copia;
  for (int i = 0; i < cdsRel.FieldCount(); ++i)
    if (TField* de = cdsAux.FindField(cdsRel.Field(i).FieldName())) copia.emplace_back(de, &cdsRel.Field(i));
  std::vector<TField*> marcas;
  for (size_t i = 0; i < flags.size(); ++i) marcas.push_back(&cdsAux.FieldByName("F" + std::to_string(i)));
  TField& qtd = cdsRel.FieldByName("QTD");
  TField& parametro = cdsRel.FieldByName("PARAMETRO");
  TField& descricao = cdsRel.FieldByName("DESCRICAO");
  for (cdsAux.First(); !cdsAux.Eof(); cdsAux.Next())
    for (size_t i = 0; i < flags.size(); ++i) {
      int n = 0;
      if (contagem_) n = marcas[i]->AsInteger();
      else n = marcas[i]->AsString() == "S" || marcas[i]->AsString() == "T" ? 1 : 0;
      if (n == 0) continue;
      cdsRel.Append();
      for (auto& [de, para] : copia) para->SetValue(de->Value());
      qtd.SetAsInteger(n);
      parametro.SetAsString(std::string(flags[i]->Parametro));
      descricao.SetAsString(std::string(flags[i]->Descricao));
      cdsRel.Post();
    }
  cdsAux.Close();
}

void TfrmRel_ESUS_Estatisticas_Cadastros::Completa() {
  if (!cdsRel.Active()) return;
  const bool logava = cdsRel.LogChanges;
  cdsRel.LogChanges = false;
  if (tipo_ != TTipoCadastroESUS::Domiciliar) AdicionaFlagIndividual();
  if (tipo_ != TTipoCadastroESUS::Individual) AdicionaFlagDomiciliar();
  cdsRel.LogChanges = logava;
  cdsRel.SetFiltered(!avancado.Filtros().empty());
}

void TfrmRel_ESUS_Estatisticas_Cadastros::Legendas(TReport& rep) {
  report::Template& t = rep.GetTemplate();
  const std::string n = &rep == &repProfissional ? "" : "1";
  if (report::Item* i = t.FindItem("lblTitulo" + n))
    i->text = n.empty() ? "Estatísticas de Cadastros do ESUS por Profissional" : "Estatísticas de Cadastros do ESUS";
  const bool analitico = cbModelo.ItemIndex() == 1;
  if (report::Band* b = t.FindBand("bndFicha" + n)) b->visible = analitico;
  for (const char* l : {"lblFicha", "lblNome"})
    if (report::Item* i = t.FindItem(l + n)) i->visible = analitico;
}

}  // namespace vel
