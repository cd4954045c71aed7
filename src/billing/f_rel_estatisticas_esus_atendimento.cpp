#include "billing/f_rel_estatisticas_esus_atendimento.h"

#include <cmath>

#include "billing/f_pesquisa_equipe_esf.h"
#include "data/u_mensagens.h"
#include "data/utf8.h"
#include "frame/u_dm.h"
#include "frame/u_sessao_atual.h"
#include "platform/core/errors.h"
#include "platform/db/field.h"
#include "platform/text/encoding.h"
#include "platform/text/format.h"
#include "platform/ui/layout.h"
#include "platform/ui/session.h"

#include "rel_estatisticas_esus_geral_template.h"
#include "rel_estatisticas_esus_paciente_template.h"

namespace vel {

TfrmRel_ESUS_Estatisticas_Atendimentos& frmRel_ESUS_Estatisticas_Atendimentos() {
  return SessionInstance<TfrmRel_ESUS_Estatisticas_Atendimentos>();
}

namespace {

constexpr TModeloRel kModelos[] = {
    {"", "repGeral", "RESTESUSA", "rpt_rel_estatisticas_esus_atendimento", "Relação de Estatísticas de Atendimento Geral"},
    {"", "repPaciente", "RESTPACESUSA", "rpt_rel_estatisticas_esus_atendimento",
     "Relação de Estatísticas de Atendimento Paciente"},
};

constexpr TFiltroCodigo kCodigos[] = {
    {"edTipo", "deTipo", "btnPesquisa_Tipo", TPesquisaCodigo::Simples, "Tipo de Ficha", "TIPOFICHA", "CD_TIPOFICHA",
     "TIPOFICHA", "Tipo de Ficha não encontrada", "edEspecialidade"},
    FiltroEspecialidade("edEspecialidade", "deEspecialidade", "btnBusca_Especialidade", "edProfissional"),
    FiltroProfissional("edProfissional", "deProfissional", "btnPesquisa_Medico", "edEquipe"),
    {"edPaciente", "dePaciente", "btnBusca_Paciente", TPesquisaCodigo::Paciente, "Paciente", "CADSOCIAL", "NMATRICULA",
     "NOME", "Paciente não encontrada", "cbModelo"},
};

constexpr TFiltroTerritorio kTerritorio[] = {
    {"edSegmento", 2, "Código inválido!"}, {"edArea", 4, "Código inválido!"}, {"edMicroArea", 2, "Código inválido!"}};

constexpr int kAltura = 518, kAlturaAvancado = 700;

constexpr TLayoutRow kLayout[] = {
    {.Name = "lbPeriodo", .Parent = "UniPanel2", .Bounds = {12, 8, 200, 17}},
    {.Name = "edDATA_DE", .Parent = "UniPanel2", .Bounds = {12, 26, 120, 24}},
    {.Name = "edDATA_ATE", .Parent = "UniPanel2", .Bounds = {138, 26, 120, 24}},
    {.Name = "edTipo", .Parent = "UniPanel2", .Bounds = {12, 56, 70, 52}},
    {.Name = "btnPesquisa_Tipo", .Parent = "UniPanel2", .Bounds = {84, 82, 26, 26}},
    {.Name = "deTipo", .Parent = "UniPanel2", .Bounds = {114, 56, 370, 52}},
    {.Name = "edEspecialidade", .Parent = "UniPanel2", .Bounds = {12, 112, 70, 52}},
    {.Name = "btnBusca_Especialidade", .Parent = "UniPanel2", .Bounds = {84, 138, 26, 26}},
    {.Name = "deEspecialidade", .Parent = "UniPanel2", .Bounds = {114, 112, 370, 52}},
    {.Name = "edProfissional", .Parent = "UniPanel2", .Bounds = {12, 168, 70, 52}},
    {.Name = "btnPesquisa_Medico", .Parent = "UniPanel2", .Bounds = {84, 194, 26, 26}},
    {.Name = "deProfissional", .Parent = "UniPanel2", .Bounds = {114, 168, 370, 52}},
    {.Name = "edEquipe", .Parent = "UniPanel2", .Bounds = {12, 224, 120, 52}},
    {.Name = "btnBusca_Equipe", .Parent = "UniPanel2", .Bounds = {134, 250, 26, 26}},
    {.Name = "edPaciente", .Parent = "UniPanel2", .Bounds = {12, 280, 90, 52}},
    {.Name = "btnBusca_Paciente", .Parent = "UniPanel2", .Bounds = {104, 306, 26, 26}},
    {.Name = "dePaciente", .Parent = "UniPanel2", .Bounds = {134, 280, 350, 52}},
    {.Name = "lbTerritorio", .Parent = "UniPanel2", .Bounds = {12, 338, 200, 17}},
    {.Name = "edSegmento", .Parent = "UniPanel2", .Bounds = {12, 356, 40, 24}},
    {.Name = "edArea", .Parent = "UniPanel2", .Bounds = {56, 356, 60, 24}},
    {.Name = "edMicroArea", .Parent = "UniPanel2", .Bounds = {120, 356, 40, 24}},
    {.Name = "lbModelo", .Parent = "UniPanel2", .Bounds = {12, 388, 160, 17}},
    {.Name = "cbModelo", .Parent = "UniPanel2", .Bounds = {12, 406, 160, 24}},
    {.Name = "lbOpcionais", .Parent = "UniPanel2", .Bounds = {200, 338, 160, 17}},
    {.Name = "cbUnidadeAtual", .Parent = "UniPanel2", .Bounds = {200, 356, 200, 22}},
    {.Name = "chPaciente", .Parent = "UniPanel2", .Bounds = {200, 380, 200, 22}},
    {.Name = "chAvancado", .Parent = "UniPanel2", .Bounds = {200, 404, 200, 22}},
};

constexpr const char* kCampos[] = {"[N] NFICHA",    "[C] NOME",   "[C] SEXO",      "[D] DATANASCIMENTO",
                                   "[C] CD_MEDICO", "[C] MEDICO", "[C] PARAMETRO", "[C] DESCRICAO"};
}  // namespace

TfrmRel_ESUS_Estatisticas_Atendimentos::TfrmRel_ESUS_Estatisticas_Atendimentos(TComponent* owner)
    : TfrmRel_Base(owner, "frmRel_ESUS_Estatisticas_Atendimentos", ".: Estatísticas de Atendimento (Complementos ESUS)"),
      avancado(*this, chAvancado, kCampos, kAltura, kAlturaAvancado),
      periodo_(edDATA_DE, edDATA_ATE, {.Vazio = "Digite o período do atendimento!", .Invertido = false}) {
  SetBounds(0, 0, 500, kAltura);
  ApplyLayout(*this, kLayout);
  edTipo.SetFieldLabel("Tipo de Ficha");
  edEspecialidade.SetFieldLabel("Especialidade");
  edProfissional.SetFieldLabel("Profissional");
  edEquipe.SetFieldLabel("Equipe");
  edPaciente.SetFieldLabel("Paciente");
  dePaciente.SetFieldLabel("Matrícula do Paciente");
  for (TEdit* d : {&deTipo, &deEspecialidade, &deProfissional}) d->SetFieldLabel(" ");
  LigaFiltrosCodigo(*this, kCodigos);
  LigaFiltrosTerritorio(*this, kTerritorio);
  cbModelo.SetStyle(csDropDownList);
  cbModelo.SetItems({"Sintético", "Analítico"});
  cbModelo.SetItemIndex(0);
  cbUnidadeAtual.SetChecked(true);
  Periodo = &periodo_;
  Escopo = &escopo_;
  PreparaRelatorio(repGeral, rel_estatisticas_esus_geral_template());
  PreparaRelatorio(repPaciente, rel_estatisticas_esus_paciente_template());

  btnBusca_Equipe.OnClick = [this](TComponent&) { btnBusca_EquipeClick(); };
  cdsRel.OnFilterRecord = [this](TClientDataSet& ds, bool& aceita) { aceita = PassaFiltros(ds, avancado.Filtros()); };
}

TfrmRel_ESUS_Estatisticas_Atendimentos::~TfrmRel_ESUS_Estatisticas_Atendimentos() = default;

std::span<const TModeloRel> TfrmRel_ESUS_Estatisticas_Atendimentos::Modelos() const { return kModelos; }

// Two patients of one name stay apart (activities and visits share the empty one).
std::string TfrmRel_ESUS_Estatisticas_Atendimentos::OrdemCliente() const {
  return chPaciente.Checked() ? "NOME;NMATRICULA;FICHA_ESUS;PARAMETRO;DESCRICAO;DATA"
                              : "NOMEFANTASIA;CD_UNIDADE;FICHA_ESUS;PARAMETRO;DESCRICAO;DATA";
}

bool TfrmRel_ESUS_Estatisticas_Atendimentos::Verifica() {
  if (ComMensagem([&] { CodigoFiltro(edPaciente); }, "Código inválido!", 2)) return true;
  edPaciente.SetFocus();
  return false;
}

bool TfrmRel_ESUS_Estatisticas_Atendimentos::MontaSQL(std::string& sql, TCondicoesRel& c) {
  TFiltrosESUS f;
  f.De = periodo_.Inicio();
  f.Ate = periodo_.Fim();
  f.Unidade = escopo_.Consolidado() ? 0 : UnidadeAtualSessao();
  f.Medico = TextoFiltro(edProfissional);
  f.Especialidade = TextoFiltro(edEspecialidade);
  f.Segmento = TextoFiltro(edSegmento);
  f.Area = TextoFiltro(edArea);
  f.MicroArea = TextoFiltro(edMicroArea);
  f.Tipo = TextoFiltro(edTipo);
  f.Equipe = TextoFiltro(edEquipe);
  if (const auto p = CodigoFiltro(edPaciente)) f.Paciente = *p;
  valores_ = TCondicoesRel();
  condicoes_ = MontaCondicoesESUS(f, valores_);
  c = valores_;
  cdsRel.SetFiltered(false);
  sql = SqlLoteESUS(1, condicoes_);
  return true;
}

void TfrmRel_ESUS_Estatisticas_Atendimentos::CopiaDados() { AcrescentaLinhas(cdsAux, cdsRel); }

// One pass per kind over the records carrying any of its flags; each flag set is a row.
void TfrmRel_ESUS_Estatisticas_Atendimentos::ContaMarcas() {
  TField& ficha = cdsRel.FieldByName("FICHA_ESUS");
  TField& qtd = cdsRel.FieldByName("QTD");
  TField& parametro = cdsRel.FieldByName("PARAMETRO");
  TField& descricao = cdsRel.FieldByName("DESCRICAO");
  for (const TFichaESUS* k : FichasESUS()) {
    std::vector<const TItemMarcaESUS*> itens;
    for (const TItemMarcaESUS& i : ItensMarcaESUS())
      if (i.Ficha == k) itens.push_back(&i);
    const std::string sql = SqlMarcasESUS(*k, itens, condicoes_);
    if (sql.empty()) continue;
    Consulta(sql, valores_, cdsAux);
    std::vector<std::pair<TField*, TField*>> copia;
    for (int i = 0; i < cdsAux.FieldCount(); ++i)
      if (TField* para = cdsRel.FindField(cdsAux.Field(i).FieldName())) copia.emplace_back(&cdsAux.Field(i), para);
    TField& marcas = cdsAux.FieldByName("MARCAS");
    for (cdsAux.First(); !cdsAux.Eof(); cdsAux.Next()) {
      const std::string m = marcas.AsString();
      for (size_t i = 0; i < itens.size() && i < m.size(); ++i) {
        if (m[i] != 'S') continue;
        cdsRel.Append();
        for (auto& [de, para] : copia) para->SetValue(de->Value());
        ficha.SetAsString(std::string(k->Rotulo));
        qtd.SetAsInteger(1);
        parametro.SetAsString(std::string(itens[i]->Parametro));
        descricao.SetAsString(std::string(itens[i]->Descricao));
        cdsRel.Post();
      }
    }
    cdsAux.Close();
  }
}

void TfrmRel_ESUS_Estatisticas_Atendimentos::Completa() {
  if (!cdsRel.Active()) return;
  const bool logava = cdsRel.LogChanges;
  cdsRel.LogChanges = false;
  for (int lote = 2; lote <= 4; ++lote) {
    const std::string sql = SqlLoteESUS(lote, condicoes_);
    if (sql.empty()) continue;
    Consulta(sql, valores_, cdsAux);
    CopiaDados();
    cdsAux.Close();
  }
  ContaMarcas();
  cdsRel.LogChanges = logava;
  cdsRel.SetFiltered(!avancado.Filtros().empty());
}

void TfrmRel_ESUS_Estatisticas_Atendimentos::Legendas(TReport& rep) {
  report::Template& t = rep.GetTemplate();
  const bool paciente = &rep == &repPaciente;
  const std::string n = paciente ? "2" : "1";
  if (report::Item* i = t.FindItem("lblTitulo" + n))
    i->text =
        "Estatísticas do complemento ESUS - Período: " + DateToStr(edDATA_DE.Date()) + " à " + DateToStr(edDATA_ATE.Date());
  const bool analitico = cbModelo.ItemIndex() == 1;
  if (report::Band* b = t.FindBand("bndFicha" + n)) b->visible = analitico;
  for (const char* l : {"lblData", "lblFicha"})
    if (report::Item* i = t.FindItem(l + n)) i->visible = analitico;
  if (report::Item* i = t.FindItem(paciente ? "lblUnidade2" : "lblNome1")) i->visible = analitico;
}

void TfrmRel_ESUS_Estatisticas_Atendimentos::btnBusca_EquipeClick() {
  TfrmPesq_Equipe_ESF& p = frmPesq_Equipe_ESF();
  p.vUnidade = std::to_string(UnidadeAtualSessao());
  if (p.ShowModal() == mrOk && !p.cdsPesquisa.IsEmpty()) edEquipe.SetText(p.cdsPesquisa.FieldByName("INE").AsString());
  edEquipe.SetFocus();
}

}  // namespace vel
