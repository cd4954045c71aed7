/*
 * Builds the statistics of the e-SUS registrations, individual, household or both, as rows of
 * question, answer and quantity. MontaSQL records the choices in members and returns a statement
 * for the columns of cdsRel; Completa, which relies on those members, then fills it through one
 * AdicionaCadastros pass per kind, reading the registrations into cdsAux. Rows are either totals
 * or one per person and answer, and Legendas adapts the layout to the model chosen.
 */
#include "reports/care/f_rel_estatisticas_esus_cadastro.h"

#include <map>
#include <set>
#include <tuple>

#include "data/u_faixa_texto.h"
#include "data/utf8.h"
#include "frame/u_sessao_atual.h"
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

// The columns offered to the advanced filter. PassaFiltros tests them on the rows of cdsRel, so
// they have to exist there.
constexpr const char* kCampos[] = {"[N] NMATRICULA", "[C] NOME",   "[C] SEXO",      "[D] DATANASCIMENTO",
                                   "[C] CD_MEDICO",  "[C] MEDICO", "[C] PARAMETRO", "[C] DESCRICAO"};

// The form opens at the first height; avancado receives both, 178 pixels apart.
constexpr int kAltura = 305, kAlturaAvancado = 483;

constexpr TLayoutRow kLayout[] = {
    {.Name = "lbTipo", .Parent = "UniPanel2", .Bounds = {12, 8, 160, 17}},
    {.Name = "cbTipo", .Parent = "UniPanel2", .Bounds = {12, 26, 160, 24}},
    {.Name = "edProfissional", .Parent = "UniPanel2", .Bounds = {12, 56, 100, 52}},
    {.Name = "btnPesquisa_Medico", .Parent = "UniPanel2", .Bounds = {114, 82, 26, 26}},
    {.Name = "deProfissional", .Parent = "UniPanel2", .Bounds = {144, 56, 340, 52}},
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
  // The order is that of TTipoCadastroESUS, because MontaSQL casts the index to it.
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
  // Called for the rows once Completa turns filtering on. It reads the filters from avancado at
  // that moment and not from a copy made by MontaSQL.
  cdsRel.OnFilterRecord = [this](TClientDataSet& ds, bool& aceita) { aceita = PassaFiltros(ds, avancado.Filtros()); };
}

TfrmRel_ESUS_Estatisticas_Cadastros::~TfrmRel_ESUS_Estatisticas_Cadastros() = default;

std::span<const TModeloRel> TfrmRel_ESUS_Estatisticas_Cadastros::Modelos() const { return kModelos; }

// Depends on porProfissional_, so it gives the right order only after MontaSQL has run. CD_MEDICO
// plays the same part for two professionals of one name.
std::string TfrmRel_ESUS_Estatisticas_Cadastros::OrdemCliente() const {
  // The unit's code after its name: two units of one name stay apart.
  return porProfissional_ ? "NOMEFANTASIA;CD_UNIDADE;MEDICO;CD_MEDICO;FICHA_ESUS;PARAMETRO;DESCRICAO;NOME"
                          : "NOMEFANTASIA;CD_UNIDADE;FICHA_ESUS;PARAMETRO;DESCRICAO;NOME";
}

bool TfrmRel_ESUS_Estatisticas_Cadastros::MontaSQL(std::string& sql, TCondicoesRel& c) {
  TFiltrosCadastroESUS f;
  f.Unidade = escopo_.Consolidado() ? 0 : UnidadeAtualSessao();
  f.Medico = CodigoTextoFiltro(edProfissional, kTamMedico);
  f.PorProfissional = cbAgrupar.Checked();
  // No selection (-1) counts as 2, both kinds.
  tipo_ = static_cast<TTipoCadastroESUS>(cbTipo.ItemIndex() < 0 ? 2 : cbTipo.ItemIndex());
  porProfissional_ = f.PorProfissional;
  valores_ = TCondicoesRel();
  CondicoesCadastroESUS(f, valores_);
  // Text and values are kept in members because AdicionaCadastros runs up to two further
  // statements with the same conditions after this method has returned.
  filtro_ = valores_.E(0);
  c = valores_;
  // A filter left on by the previous run would act on the new rows while they are being added;
  // Completa sets it again at the end.
  cdsRel.SetFiltered(false);
  // Totals are made only for \"Sintético\" with no advanced filter. A counted row has its person
  // columns empty, so a filter on SEXO would have nothing to test; with a filter, the rows stay
  // one per person with a QTD of 1.
  contagem_ = cbModelo.ItemIndex() != 1 && avancado.Filtros().empty();
  // The rows come from one pass over each kind (Completa).
  sql = SqlColunasCadastroESUS();
  return true;
}

// Adds the rows of one kind to cdsRel. The columns R0, R1... and F0, F1... of the statement are
// matched by position to the lists of questions and flags, so both must come in the same order.
void TfrmRel_ESUS_Estatisticas_Cadastros::AdicionaCadastros(bool domiciliar) {
  const std::vector<const TPerguntaCadastroESUS*> perguntas = PerguntasCadastroESUS(domiciliar);
  const std::vector<const TFlagCadastroESUS*> flags = FlagsCadastroESUS(domiciliar);
  Consulta(SqlRegistrosCadastroESUS(domiciliar, porProfissional_, filtro_), valores_, cdsAux);
  std::vector<std::pair<TField*, TField*>> copia;
  // Pairs the columns the two datasets share by name; those found only in cdsRel are left out.
  for (int i = 0; i < cdsRel.FieldCount(); ++i)
    if (TField* de = cdsAux.FindField(cdsRel.Field(i).FieldName())) copia.emplace_back(de, &cdsRel.Field(i));
  std::vector<TField*> respostas, marcas;
  for (size_t i = 0; i < perguntas.size(); ++i) respostas.push_back(&cdsAux.FieldByName("R" + std::to_string(i)));
  for (size_t i = 0; i < flags.size(); ++i) marcas.push_back(&cdsAux.FieldByName("F" + std::to_string(i)));
  TField& qtd = cdsRel.FieldByName("QTD");
  TField& parametro = cdsRel.FieldByName("PARAMETRO");
  TField& descricao = cdsRel.FieldByName("DESCRICAO");
  // Counted: one row per unit (and professional), question and answer, the common
  // columns of its first person, the person's own ones left empty.
  struct Conta {
    size_t linha;
    int n;
  };
  std::map<std::tuple<std::string, std::string, std::string>, Conta> contas;
  // Copies from the current row of cdsAux, so the caller must have placed its cursor. Quantity,
  // question and answer are written after the copy so that it cannot overwrite them.
  auto acrescenta = [&](std::string_view p, const std::string& d, int n) {
    cdsRel.Append();
    for (auto& [de, para] : copia) para->SetValue(de->Value());
    if (contagem_)
      for (const char* c : {"NMATRICULA", "NOME", "SEXO", "DATANASCIMENTO"}) cdsRel.FieldByName(c).Clear();
    qtd.SetAsInteger(n);
    parametro.SetAsString(std::string(p));
    descricao.SetAsString(d);
    cdsRel.Post();
  };
  // Keeps the groups in the order they were first met, which the map, sorted by key, would lose.
  std::vector<std::tuple<std::string, std::string, std::string>> chaves;
  // Grouped, a professional posted with two specialties reads a person twice.
  std::set<std::string> lidos;
  TField& unidade = cdsAux.FieldByName("CD_UNIDADE");
  TField& medico = cdsAux.FieldByName("CD_MEDICO");
  TField& pessoa = cdsAux.FieldByName("NMATRICULA");
  for (cdsAux.First(); !cdsAux.Eof(); cdsAux.Next()) {
    // The key joins unit, professional and person: a repeated reading is skipped, yet a person
    // seen by two professionals still counts once for each.
    if (porProfissional_ && !lidos.insert(unidade.AsString() + "|" + medico.AsString() + "|" + pessoa.AsString()).second)
      continue;
    const auto pergunta = [&](std::string_view p, const std::string& d) {
      if (!contagem_) return acrescenta(p, d, 1);
      const std::string grupo = unidade.AsString() + "|" + medico.AsString();
      // The first record of a group creates it with its row number and later ones just raise n:
      // three people of one unit giving the same answer end as a single entry with n = 3.
      auto [it, nova] = contas.try_emplace({grupo, std::string(p), d}, Conta{0, 0});
      if (nova) {
        it->second.linha = static_cast<size_t>(cdsAux.RecNo());
        chaves.push_back(it->first);
      }
      ++it->second.n;
    };
    // Each question yields an entry whatever the answer, a blank one included, while a flag yields
    // one only when it is 1. Ten questions and two flags set make twelve entries for one person.
    for (size_t i = 0; i < perguntas.size(); ++i) pergunta(perguntas[i]->Parametro, respostas[i]->AsString());
    for (size_t i = 0; i < flags.size(); ++i)
      if (marcas[i]->AsInteger() == 1) pergunta(flags[i]->Parametro, std::string(flags[i]->Descricao));
  }
  // Runs after the reading loop because SetRecNo moves the cursor that loop depends on. Returning
  // to the group's first row lets acrescenta copy the unit and professional columns. Without
  // counting, chaves is empty and nothing happens here.
  for (const auto& k : chaves) {
    const Conta& c = contas.at(k);
    cdsAux.SetRecNo(static_cast<int>(c.linha));
    acrescenta(std::get<1>(k), std::get<2>(k), c.n);
  }
  cdsAux.Close();
}

void TfrmRel_ESUS_Estatisticas_Cadastros::Completa() {
  if (!cdsRel.Active()) return;
  const bool logava = cdsRel.LogChanges;
  // Keeps the appended rows out of the change log, since they are report data and not edits to
  // send back; the former setting is restored after both passes.
  cdsRel.LogChanges = false;
  // Each test excludes the opposite kind, so \"Ambos\" passes both and the individual rows are
  // added first.
  if (tipo_ != TTipoCadastroESUS::Domiciliar) AdicionaCadastros(false);
  if (tipo_ != TTipoCadastroESUS::Individual) AdicionaCadastros(true);
  cdsRel.LogChanges = logava;
  cdsRel.SetFiltered(!avancado.Filtros().empty());
}

void TfrmRel_ESUS_Estatisticas_Cadastros::Legendas(TReport& rep) {
  report::Template& t = rep.GetTemplate();
  // Items of the general layout end in 1 and those of the professional one have no suffix:
  // lblTitulo1 against lblTitulo.
  const std::string n = &rep == &repProfissional ? "" : "1";
  if (report::Item* i = t.FindItem("lblTitulo" + n))
    i->text = n.empty() ? "Estatísticas de Cadastros do ESUS por Profissional" : "Estatísticas de Cadastros do ESUS";
  // Follows the model chosen and not contagem_: a \"Sintético\" with advanced filters has rows per
  // person, but their band and captions stay hidden.
  const bool analitico = cbModelo.ItemIndex() == 1;
  if (report::Band* b = t.FindBand("bndFicha" + n)) b->visible = analitico;
  for (const char* l : {"lblFicha", "lblNome"})
    if (report::Item* i = t.FindItem(l + n)) i->visible = analitico;
}

}  // namespace vel
