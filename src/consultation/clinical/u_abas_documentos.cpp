/*
 * One table, indexed by document kind, supplies the control names, grid columns, editor, print
 * module and messages that the tab builder and the actions share. Each action takes its keys from
 * the current row of a list in dmConsulta or from the current sheet in dmVel().cdsPos, opens a
 * shared dataset or fills a screen request, and hands over through AbreTela. Inserting, editing
 * and deleting end by reloading the kind's list, which also resets its caption and buttons, and
 * then run the host's callback. The tabs are built in the constructor, so a refresh can rely on
 * the controls of every offered kind.
 */
#include "consultation/clinical/u_abas_documentos.h"

#include <span>
#include <vector>

#include "consultation/u_dm_consulta.h"
#include "data/u_rotinas_dataset.h"
#include "frame/u_leitura_dados.h"
#include "data/u_grava_dados.h"
#include "data/u_mensagens.h"
#include "frame/u_change_principal.h"
#include "frame/u_dm_velantrio.h"
#include "frame/u_registro_telas.h"
#include "model/u_classe_auto_custo.h"
#include "model/u_classe_auto_custo_item.h"
#include "model/u_classe_encaminhamento.h"
#include "model/u_classe_fichaatendimento_atestado.h"
#include "model/u_classe_fichaatendimento_cronograma.h"
#include "model/u_classe_fichaatendimento_orientacao.h"
#include "model/u_classe_fichaatendimento_prescricao.h"
#include "model/u_classe_receita.h"
#include "model/u_classe_receita_item.h"
#include "platform/core/errors.h"
#include "platform/db/clientdataset.h"
#include "platform/ui/button.h"
#include "platform/ui/dbgrid.h"
#include "platform/ui/form.h"
#include "platform/ui/layout.h"
#include "platform/ui/pagecontrol.h"
#include "platform/ui/panel.h"

namespace vel {

namespace {

using T = TTipoDocumento;

// The column arrays live at namespace scope because the kind table keeps only a span over each
// one; as locals of a function they would leave those spans dangling.
constexpr TColumnRow kColReceitas[] = {
    {.Field = "CODIGO_RECEITA", .Title = "Código", .Width = 110},
    {.Field = "DESCRICAO", .Title = "Tipo de Receita", .Width = 180},
    {.Field = "MEDICAMENTO", .Title = "Medicamento", .Width = 380},
    {.Field = "QTD", .Title = "Qtde.", .Width = 60},
    {.Field = "UNIDADE", .Title = "...", .Width = 60},
};
// Here the visible code is ID_CRONOGRAMA, whereas Excluir works by ID_PRESCRICAO, which the grid
// does not show. Several rows may therefore go with one deletion, when they carry the same
// ID_PRESCRICAO.
constexpr TColumnRow kColPrescricoes[] = {
    {.Field = "ID_CRONOGRAMA", .Title = "Código", .Width = 80},
    {.Field = "DISC1", .Title = "Medicamento/Serviço", .Width = 380},
    {.Field = "QUAN_DOSE", .Title = "Dose", .Width = 60},
    {.Field = "UNIDADE", .Title = "...", .Width = 60},
    {.Field = "DE_APLICACAO", .Title = "Aplicação/Uso", .Width = 200},
};
constexpr TColumnRow kColAtestados[] = {
    {.Field = "CD_ATESTADO", .Title = "Código", .Width = 80},
    {.Field = "DE_TIPO", .Title = "Tipo", .Width = 200},
    {.Field = "DE_DETALHE", .Title = "Detalhes", .Width = 400},
};
constexpr TColumnRow kColSADTs[] = {
    {.Field = "ID_GUIA_ENCA", .Title = "Código", .Width = 80},
    {.Field = "DESCRICAO", .Title = "Tipo de Solicitação", .Width = 260},
    {.Field = "PROCEDIMENTO", .Title = "Procedimento", .Width = 380},
};
constexpr TColumnRow kColGuias[] = {
    {.Field = "ID_GUIA_ENCA", .Title = "Código", .Width = 80},
    {.Field = "DESCRICAO", .Title = "Tipo de Solicitação", .Width = 260},
    {.Field = "LUGAR", .Title = "Destino", .Width = 380},
};
constexpr TColumnRow kColOrientacoes[] = {
    {.Field = "CD_ORIENTACAO", .Title = "Código", .Width = 80},
    {.Field = "DE_TITULO", .Title = "Título", .Width = 600},
};
constexpr TColumnRow kColLMEs[] = {
    {.Field = "ID_AUTO_CUSTO", .Title = "Código", .Width = 80}, {.Field = "NOME", .Title = "Medicamento", .Width = 320},
    {.Field = "QTD", .Title = "1º Mês", .Width = 60},           {.Field = "QTD2", .Title = "2º Mês", .Width = 60},
    {.Field = "QTD3", .Title = "3º Mês", .Width = 60},          {.Field = "QTD4", .Title = "4º Mês", .Width = 60},
    {.Field = "QTD5", .Title = "5º Mês", .Width = 60},          {.Field = "QTD6", .Title = "6º Mês", .Width = 60},
};

// One kind of document: its tab, list, editor, print module and messages.
struct TTipo {
  // Must equal the row's position in kTipos, since Tipo() finds rows by index and Cria fills its
  // arrays by this value.
  T tipo;
  // inicial is the caption until the first refresh, when rotulo plus the counter replaces it.
  // prefixo is the stem of the button names: "btnLME_" with "Excluir" gives "btnLME_Excluir".
  const char *aba, *rotulo, *inicial, *grade, *prefixo;
  // A pointer to member rather than an address, so initialising this static table does not touch
  // the data module; Lista() resolves it at each use.
  TClientDataSet TdmConsulta::*lista;
  std::span<const TColumnRow> colunas;
  // Decides whether the tab gets a layout button; Layout() also returns at once for kinds where it
  // is false.
  bool layout;
  // impressao serves two purposes: opened with Tag 0 it prints, with Tag 2 it manages the report's
  // layout.
  const char *editor, *tituloEditor, *impressao;
  const char *pergunta, *falhaExclusao, *falhaImpressao;
};

// The rows follow the order of TTipoDocumento and must keep doing so: T::Guias has the value 4 and
// is found at kTipos[4]. A new kind needs its enum value, its row at the same index, a larger
// kTiposDocumento and a case in the switches below.
const TTipo kTipos[kTiposDocumento] = {
    {T::Receitas, "tsPReceitas", "Receitas", " Receitas ", "dbgReceitas", "btnReceita_", &TdmConsulta::cdsXReceitas,
     kColReceitas, false, "frmConsulta_Receita", "Receituário", "dmiReceita", "Deseja realmente excluir esta receita?",
     "Impossível excluir registro!", "Erro ao imprimir receita!"},
    {T::Prescricoes, "tsPPrescricoes", "Prescrições", " Prescrições ", "dbgPrescricoes", "btnPrescricao_",
     &TdmConsulta::cdsXPrescricoes, kColPrescricoes, true, "frmConsulta_Prescricao", "Prescrição", "dmiPrescricao",
     "Deseja realmente excluir esta Prescrição?", "Impossível excluir prescrição!", "Erro ao imprimir prescrição!"},
    {T::Atestados, "tsPAtestados", "Atestados", " Atestados ", "dbgAtestados", "btnAtestado_", &TdmConsulta::cdsXAtestados,
     kColAtestados, true, "frmConsulta_Atestado", "Atestado", "dmiAtestado", "Deseja realmente excluir este Atestado?",
     "Impossível excluir atestado!", "Erro ao imprimir atestado!"},
    {T::SADTs, "tsPSADTs", "SADT's", " SADT's ", "dbgSADTs", "btnSADT_", &TdmConsulta::cdsXSolicitacoes, kColSADTs, false,
     "frmConsulta_SADT", "Solicitação de SADT", "dmiSolicitacoesGuias", "Deseja realmente excluir esta SADT?",
     "Impossível excluir SADT!", "Erro ao imprimir SADT!"},
    {T::Guias, "tsPGuias", "Guias", " Guias ", "dbgGuias2", "btnGuia_", &TdmConsulta::cdsXGuias, kColGuias, false,
     "frmConsulta_Guia", "Guia de Encaminhamento", "dmiSolicitacoesGuias",
     "Deseja realmente excluir esta guia de encaminhamento?", "Impossível excluir Guia!", "Erro ao imprimir Guia!"},
    {T::Orientacoes, "tsOrientacao", "Orientações", "Orientação", "UniDBGrid1", "btnOrientacao_",
     &TdmConsulta::cdsXOrientacao, kColOrientacoes, true, "frmConsulta_Orientacao", "Orientação", "dmiOrientacao",
     "Deseja realmente excluir esta Orientação?", "Impossível excluir orientação!", "Erro ao imprimir orientação!"},
    {T::LMEs, "tsPLMEs", "LME's", " LME's ", "dbgLMEs", "btnLME_", &TdmConsulta::cdsXLaudos, kColLMEs, false,
     "frmConsulta_LME", "LME", "dmiLME", "Deseja realmente excluir esta LME?", "Impossível excluir LME!",
     "Erro ao imprimir LME!"},
};

// The order the screen's loading refreshes them in.
constexpr T kOrdemCarga[] = {T::Receitas, T::Guias, T::SADTs, T::LMEs, T::Prescricoes, T::Atestados, T::Orientacoes};

const TTipo& Tipo(T t) { return kTipos[static_cast<int>(t)]; }
// Gives the live list behind the grid, so its current row is the one the user has selected.
TClientDataSet& Lista(T t) { return dmConsulta().*(Tipo(t).lista); }

// The sheet in consultation.
Variant Ficha(const char* campo) {
  // Without a sheet the result is an empty Variant instead of an error, so the queries and
  // requests built from it receive an empty key.
  TClientDataSet& pos = dmVel().cdsPos;
  return TemRegistros(pos) ? pos.FieldByName(campo).Value() : Variant();
}
// Needs a list with rows; Alterar, Excluir and Imprimir check TemRegistros before they come here.
Variant DaLista(T t, const char* campo) { return Lista(t).FieldByName(campo).Value(); }

// Closes before changing the query and fills the parameters between setting the text and opening,
// so the values apply to the new query. A name that the dataset does not know is skipped without
// an error.
void Le(const TLeituraExclusao& l) {
  l.cds->Close();
  l.cds->SetCommandText(l.sql);
  for (auto& [n, v] : l.params)
    if (TParam* p = l.cds->Params.FindParam(n)) p->SetValue(v);
  l.cds->Open();
}

// Le begins by closing the dataset, so the second attempt starts afresh whatever state the first
// one left. An exception from the second attempt reaches the caller.
void LeDuasVezes(const TLeituraExclusao& l) {
  try {
    Le(l);
  } catch (const std::exception&) {
    Le(l);
  }
}

}  // namespace

int ExcluiDocumento(const TLeituraExclusao& Documento, const std::function<std::vector<TLeituraExclusao>()>& Filhos) {
  LeDuasVezes(Documento);
  // Called only now because the callback may read key fields from the document row just loaded.
  // The test is needed since calling an empty std::function throws.
  const std::vector<TLeituraExclusao> filhos = Filhos ? Filhos() : std::vector<TLeituraExclusao>{};
  // Every child list is read before the first row is deleted, so a failing read leaves no dataset
  // with half of its deletions pending.
  for (const TLeituraExclusao& f : filhos) LeDuasVezes(f);
  // Every row of every child list: a document never leaves its items or texts behind.
  std::vector<TClientDataSet*> grava;
  // The order of this vector is the order of saving: children are pushed first and the document
  // last, so that no child row still points to a document already removed.
  for (const TLeituraExclusao& f : filhos) {
    while (!f.cds->IsEmpty()) f.cds->Delete();
    grava.push_back(f.cds);
  }
  // Deletes a single row, so the query must select the document by its full key. If the document
  // is already gone, the child deletions are still sent.
  if (!Documento.cds->IsEmpty()) Documento.cds->Delete();
  grava.push_back(Documento.cds);
  return GravaDados(grava);
}

// Holds the controls by kind, each array indexed by the enum value. Entries of kinds that are not
// offered stay null, as does layout for kinds without that button, so code reaching them must
// check first.
struct TAbasDocumentos::Impl {
  // Only a reference: the screen creates the controls and datasets and has to outlive this object.
  TForm& tela;
  std::function<bool()> direto;
  // May be empty, like direto; both are tested before each call.
  std::function<void()> mudou;
  TTabSheet* abas[kTiposDocumento] = {};
  TDBGrid* grades[kTiposDocumento] = {};
  TButton *incluir[kTiposDocumento] = {}, *alterar[kTiposDocumento] = {}, *excluir[kTiposDocumento] = {},
          *imprimir[kTiposDocumento] = {}, *layout[kTiposDocumento] = {};
  TClientDataSet *itRec = nullptr, *acIt = nullptr;
  // Everything is offered by default. The constructor clears the unwanted kinds before it calls
  // Cria, as Cria reads this only once, while building.
  bool oferece[kTiposDocumento] = {true, true, true, true, true, true, true};

  Impl(TForm& t, std::function<bool()> d, std::function<void()> m) : tela(t), direto(std::move(d)), mudou(std::move(m)) {}

  void Cria(TPageControl& paginas, TAbasDocumentos& dono);
  // A deletion with the kind's failure message when reading or deleting raises; the
  // list is read again afterwards even when the save was refused.
  void Exclui(T t, const TLeituraExclusao& documento, const std::function<std::vector<TLeituraExclusao>()>& filhos = {});
};

// Builds the tabs in table order, which is therefore their order on the page control, and then the
// two child datasets. The button handlers keep a reference to dono, so it must stay alive for as
// long as the buttons can be used.
void TAbasDocumentos::Impl::Cria(TPageControl& paginas, TAbasDocumentos& dono) {
  TdmConsulta& c = dmConsulta();
  for (const TTipo& k : kTipos) {
    const int i = static_cast<int>(k.tipo);
    // Skipping leaves null pointers at this index, which is why Atualiza tests oferece before it
    // touches the controls.
    if (!oferece[i]) continue;
    const std::string stem(k.prefixo);
    TTabSheet& aba = tela.Create<TTabSheet>(k.aba, k.inicial);
    aba.SetPageControl(&paginas);
    abas[i] = &aba;
    TPanel& barra = tela.Create<TPanel>("pnBotoes_" + std::string(k.aba));
    barra.SetParent(&aba);
    barra.SetAlign(alTop);
    barra.SetHeight(34);
    int x = 4;
    // Places the buttons from left to right by advancing x, captured by reference: 4, 108, 212,
    // 316 and, where there is a layout button, 420. Each starts disabled, since no list has been
    // read yet.
    auto botao = [&](const char* acao, const char* texto, bool menu = false) -> TButton* {
      TButton& b = menu ? static_cast<TButton&>(tela.Create<TMenuButton>(stem + acao, texto))
                        : tela.Create<TButton>(stem + acao, texto);
      b.SetParent(&barra);
      b.SetBounds(x, 3, 100, 28);
      b.SetEnabled(false);
      x += 104;
      return &b;
    };
    incluir[i] = botao("Incluir", "Incluir");
    // Inserting needs no selected row, so this button is enabled at once and Atualiza never
    // changes it.
    incluir[i]->SetEnabled(true);
    alterar[i] = botao("Alterar", "Alterar");
    excluir[i] = botao("Excluir", "Excluir");
    // Prescriptions alone get a menu button; the cast to TMenuButton further down depends on this
    // same condition.
    imprimir[i] = botao("Imprimir", "Imprimir", k.tipo == T::Prescricoes);
    if (k.layout) layout[i] = botao("Layout", "Layout");
    TDataSource* ds = nullptr;
    // The table knows the dataset but not its data source, so the pair is matched here; both must
    // belong to the same kind, or the grid would show one list while the actions take keys from
    // another.
    switch (k.tipo) {
      case T::Receitas: ds = &c.dsXReceitas; break;
      case T::Prescricoes: ds = &c.dsXPrescricoes; break;
      case T::Atestados: ds = &c.dsXAtestados; break;
      case T::SADTs: ds = &c.dsXSolicitacoes; break;
      case T::Guias: ds = &c.dsXGuias; break;
      case T::Orientacoes: ds = &c.dsXOrientacao; break;
      case T::LMEs: ds = &c.dsXLaudos; break;
    }
    TDBGrid& g = tela.Create<TDBGrid>(k.grade);
    g.SetParent(&aba);
    g.SetAlign(alClient);
    g.SetDataSource(ds);
    g.SetReadOnly(true);
    g.SetPaging(false);
    g.SetOptions(dgTitles | dgRowSelect | dgColumnResize | dgRowLines);
    g.Tag = 99;
    AddColumns(g, k.colunas);
    grades[i] = &g;

    // The handlers capture the kind by value, because they run long after this loop has ended.
    const T t = k.tipo;
    incluir[i]->OnClick = [&dono, t](TComponent&) { dono.Incluir(t); };
    // Prescriptions get no edit handler, in step with Atualiza, which keeps the button disabled,
    // and with Alterar, which returns for them.
    if (t != T::Prescricoes) alterar[i]->OnClick = [&dono, t](TComponent&) { dono.Alterar(t); };
    excluir[i]->OnClick = [&dono, t](TComponent&) { dono.Excluir(t); };
    if (t == T::Prescricoes) {
      auto& m = static_cast<TMenuButton&>(*imprimir[i]);
      m.SetMenuOnClick(true);
      int filtro = 0;
      for (const char* item : {"Todas", "Somente Medicamentos", "Somente Serviços"}) {
        m.AddItem(item, [&dono, &m, filtro](TComponent&) {
          // Remembers the last choice on the button itself, so that Imprimir, called for
          // prescriptions without a filter, repeats it. filtro is captured by value, giving the
          // three items 0, 1 and 2.
          m.Tag = filtro;
          dono.ImprimirPrescricao(filtro);
        });
        ++filtro;
      }
    } else {
      imprimir[i]->OnClick = [&dono, t](TComponent&) { dono.Imprimir(t); };
    }
    if (layout[i]) layout[i]->OnClick = [&dono, t](TComponent&) { dono.Layout(t); };
    switch (t) {
      case T::Receitas:
      case T::SADTs:
      case T::Guias:
      case T::LMEs: g.OnDblClick = [&dono, t](TComponent&) { dono.Alterar(t); }; break;
      case T::Atestados:
      case T::Orientacoes: g.OnKeyDown = [&dono, t](TComponent&, int&, TShiftState) { dono.Alterar(t); }; break;
      case T::Prescricoes: break;
    }
  }
  paginas.SetActivePage(abas[0]);

  // The screen's own child datasets, saved through the shared module's providers.
  TdmVel& v = dmVel();
  itRec = &tela.Create<TClientDataSet>("cdsItRec");
  itRec->SetProvider(&v.dspItRec);
  acIt = &tela.Create<TClientDataSet>("cdsACIt");
  acIt->SetProvider(&v.dspACIt);
}

TAbasDocumentos::TAbasDocumentos(TForm& Tela, TPageControl& Paginas, std::function<bool()> Direto,
                                 std::function<void()> Mudou, std::vector<TTipoDocumento> Sem)
    : d_(std::make_unique<Impl>(Tela, std::move(Direto), std::move(Mudou))) {
  // Must come before Cria, which builds a tab for each kind still marked as offered.
  for (TTipoDocumento t : Sem) d_->oferece[static_cast<int>(t)] = false;
  d_->Cria(Paginas, *this);
}

TAbasDocumentos::~TAbasDocumentos() = default;

TClientDataSet& TAbasDocumentos::cdsItRec() { return *d_->itRec; }
TClientDataSet& TAbasDocumentos::cdsACIt() { return *d_->acIt; }

// Reloads the list from the current sheet and then derives the caption and the buttons from the
// row count, so the buttons follow what the grid really holds. It does not run the Mudou callback;
// the actions do that themselves.
void TAbasDocumentos::Atualiza(T t) {
  if (!d_->oferece[static_cast<int>(t)]) return;
  const TTipo& k = Tipo(t);
  TClientDataSet& lista = Lista(t);
  const Variant unidade = Ficha("CD_UNIDADE"), nficha = Ficha("NFICHA");
  switch (t) {
    case T::Receitas:
      // Prescriptions of this kind are read by the session's unit, while the other lists use the
      // unit stored in the sheet. Incluir makes the same distinction, and the two have to agree
      // for a new document to show up here.
      CopiaConsulta(lista, TReceita.Get_SQL(6), {{"CD_UNIDADE", Variant(UnidadeDaSessao())}, {"NFICHA", nficha}});
      break;
    case T::Prescricoes:
      CopiaConsulta(lista, TFichaatendimento_cronograma.Get_SQL(4), {{"CD_UNIDADE", unidade}, {"NFICHA", nficha}});
      break;
    case T::Atestados:
      CopiaConsulta(lista, TFichaatendimento_atestado.Get_SQL(3), {{"CD_UNIDADE", unidade}, {"NFICHA", nficha}});
      break;
    case T::Orientacoes:
      CopiaConsulta(lista, TFichaatendimento_Orientacao.Get_SQL(2), {{"CD_UNIDADE", unidade}, {"NFICHA", nficha}});
      break;
    case T::LMEs: CopiaConsulta(lista, TAuto_custo.Get_SQL(4), {{"CD_UNIDADE", unidade}, {"NFICHA", nficha}}); break;
    // SADTs and guides come from the same class through different queries, 20 and 19, and share
    // the key ID_GUIA_ENCA; editing, deleting and printing therefore treat them alike.
    case T::SADTs: CopiaConsulta(lista, TEncaminhamento.Get_SQL(20), {{"CD_UNIDADE", unidade}, {"NFICHA", nficha}}); break;
    case T::Guias: CopiaConsulta(lista, TEncaminhamento.Get_SQL(19), {{"CD_UNIDADE", unidade}, {"NFICHA", nficha}}); break;
  }
  // A list that is not open counts as empty, which gives a caption such as "Guias (0)" and
  // disabled buttons.
  const int n = lista.Active() ? lista.RecordCount() : 0;
  const int i = static_cast<int>(t);
  d_->abas[i]->SetCaption(std::string(k.rotulo) + " (" + std::to_string(n) + ")");
  const bool tem = n > 0;
  // Stays disabled for prescriptions even when there are rows, as they have no edit path.
  d_->alterar[i]->SetEnabled(tem && t != T::Prescricoes);
  d_->excluir[i]->SetEnabled(tem);
  d_->imprimir[i]->SetEnabled(tem);
  if (d_->layout[i]) d_->layout[i]->SetEnabled(tem);
}

// Runs no callback, so a host that shows a summary of these lists has to refresh it after this
// call.
void TAbasDocumentos::AtualizaTodas() {
  for (T t : kOrdemCarga) Atualiza(t);
}

// Opens the shared dataset the editor works on before opening the editor itself; the reverse order
// would show the editor over whatever was loaded last. The reload after AbreTela does not depend
// on how the editor was left.
void TAbasDocumentos::Incluir(T t) {
  const TTipo& k = Tipo(t);
  TdmVel& v = dmVel();
  const Variant unidade = Ficha("CD_UNIDADE"), nficha = Ficha("NFICHA");
  int tag = 1;
  switch (t) {
    case T::Receitas:
      // The editor appends the header, dates it with the sheet and reads its items.
      AbreConsulta(v.cdsRec, TReceita.Get_SQL(2), {{"CD_UNIDADE", Variant(UnidadeDaSessao())}, {"NFICHA", nficha}});
      break;
    // Prescriptions open with Tag 0 instead of the usual 1, over a dataset read with the sheet's
    // keys.
    case T::Prescricoes:
      AbreConsulta(v.cdsFAPre, TFichaatendimento_prescricao.Get_SQL(3), {{"CD_UNIDADE", unidade}, {"NFICHA", nficha}});
      tag = 0;
      break;
    case T::Atestados: AbreConsulta(v.cdsFAAte, TFichaatendimento_atestado.Get_SQL(1), {}); break;
    case T::Orientacoes: AbreConsulta(v.cdsFAOri, TFichaatendimento_Orientacao.Get_SQL(1), {}); break;
    case T::LMEs: AbreConsulta(v.cdsAC, TAuto_custo.Get_SQL(3), {{"CD_UNIDADE", unidade}, {"NFICHA", nficha}}); break;
    case T::SADTs:
    case T::Guias: break;  // the referral area's editor prepares its own datasets
  }
  AbreTela(TPedidoTela{"", k.editor, tag}.Com("NFICHA", nficha), k.tituloEditor);
  Atualiza(t);
  if (d_->mudou) d_->mudou();
}

// Loads the selected document by its own keys, taken from the list row, and opens the editor with
// Tag 2. Unlike Incluir it reads the unit from the row, so the document is found by the unit it
// was recorded under.
void TAbasDocumentos::Alterar(T t) {
  // Handlers call this without looking at the list, for instance on a double click in an empty
  // grid, so the check belongs here.
  if (t == T::Prescricoes || !TemRegistros(Lista(t))) return;
  const TTipo& k = Tipo(t);
  TdmVel& v = dmVel();
  TPedidoTela p{"", k.editor, 2};
  switch (t) {
    case T::Receitas:
      AbreConsulta(v.cdsRec, TReceita.Get_SQL(3),
                   {{"CD_UNIDADE", DaLista(t, "CD_UNIDADE")},
                    {"ANO_RECEITA", DaLista(t, "ANO_RECEITA")},
                    {"CD_RECEITA", DaLista(t, "CD_RECEITA")}});
      break;
    case T::Atestados:
      AbreConsulta(v.cdsFAAte, TFichaatendimento_atestado.Get_SQL(2),
                   {{"CD_UNIDADE", DaLista(t, "CD_UNIDADE")},
                    {"NFICHA", DaLista(t, "NFICHA")},
                    {"CD_ATESTADO", DaLista(t, "CD_ATESTADO")}});
      break;
    case T::Orientacoes:
      AbreConsulta(v.cdsFAOri, TFichaatendimento_Orientacao.Get_SQL(5),
                   {{"CD_UNIDADE", DaLista(t, "CD_UNIDADE")},
                    {"NFICHA", DaLista(t, "NFICHA")},
                    {"CD_ORIENTACAO", DaLista(t, "CD_ORIENTACAO")}});
      break;
    case T::LMEs: AbreConsulta(v.cdsAC, TAuto_custo.Get_SQL(2), {{"ID_AUTO_CUSTO", DaLista(t, "ID_AUTO_CUSTO")}}); break;
    // Nothing is opened for these two; the key travels in the request and the editor does the
    // reading.
    case T::SADTs:
    case T::Guias: p.Com("ID_GUIA_ENCA", DaLista(t, "ID_GUIA_ENCA")); break;
    // Not reached because of the check at the top; it keeps the switch complete over the enum.
    case T::Prescricoes: return;
  }
  AbreTela(p, k.tituloEditor);
  Atualiza(t);
  if (d_->mudou) d_->mudou();
}

// The number of refused records is ignored: after a refused save control returns normally, and
// Excluir reloads the list. An exception instead passes through Excluir, so neither the reload nor
// the callback runs.
void TAbasDocumentos::Impl::Exclui(T t, const TLeituraExclusao& documento,
                                   const std::function<std::vector<TLeituraExclusao>()>& filhos) {
  try {
    ExcluiDocumento(documento, filhos);
  } catch (const EAbort&) {
    // Caught before the general handler so that an abort, which by convention is silent, passes on
    // without the failure message.
    throw;
  } catch (const std::exception&) {
    Mensagem(Tipo(t).falhaExclusao, 1);
    throw;
  }
}

// Asks for confirmation, deletes along the kind's own path, then reloads the list and notifies the
// host. Any answer other than yes ends it before a dataset is touched.
void TAbasDocumentos::Excluir(T t) {
  if (!TemRegistros(Lista(t))) return;
  const TTipo& k = Tipo(t);
  if (MensagemConfirmacao(k.pergunta, mtConfirmation, mbYesNo) != mrYes) return;
  TdmVel& v = dmVel();
  switch (t) {
    case T::Receitas:
      d_->Exclui(t,
                 {&v.cdsRec,
                  TReceita.Get_SQL(3),
                  {{"CD_UNIDADE", DaLista(t, "CD_UNIDADE")},
                   {"ANO_RECEITA", DaLista(t, "ANO_RECEITA")},
                   {"CD_RECEITA", DaLista(t, "CD_RECEITA")}}},
                 [&]() -> std::vector<TLeituraExclusao> {
                   // The item query takes its key from the header row just read into cdsRec, which
                   // works only because ExcluiDocumento calls this after loading the document.
                   // Capturing by reference is fine, since the call ends before this scope does.
                   TClientDataSet& r = v.cdsRec;
                   return {{d_->itRec,
                            TReceita_item.Get_SQL(2),
                            {{"CD_UNIDADE", r.FieldByName("CD_UNIDADE").Value()},
                             {"ANO_RECEITA", r.FieldByName("ANO_RECEITA").Value()},
                             {"CD_RECEITA", r.FieldByName("CD_RECEITA").Value()}}}};
                 });
      break;
    case T::Prescricoes: {
      // Copied once from the selected row and used for both the prescription and its schedule
      // rows, so the two queries cannot end up with different keys.
      const Variant id = DaLista(t, "ID_PRESCRICAO");
      d_->Exclui(t, {&v.cdsFAPre, TFichaatendimento_prescricao.Get_SQL(2), {{"ID_PRESCRICAO", id}}},
                 [&]() -> std::vector<TLeituraExclusao> {
                   return {{&v.cdsPreCro, TFichaatendimento_cronograma.Get_SQL(2), {{"ID_PRESCRICAO", id}}}};
                 });
      break;
    }
    // Certificates and orientations pass no child callback, so only the document row is deleted.
    case T::Atestados:
      d_->Exclui(t, {&v.cdsFAAte,
                     TFichaatendimento_atestado.Get_SQL(2),
                     {{"CD_UNIDADE", DaLista(t, "CD_UNIDADE")},
                      {"NFICHA", DaLista(t, "NFICHA")},
                      {"CD_ATESTADO", DaLista(t, "CD_ATESTADO")}}});
      break;
    case T::Orientacoes:
      d_->Exclui(t, {&v.cdsFAOri,
                     TFichaatendimento_Orientacao.Get_SQL(5),
                     {{"CD_UNIDADE", DaLista(t, "CD_UNIDADE")},
                      {"NFICHA", DaLista(t, "NFICHA")},
                      {"CD_ORIENTACAO", DaLista(t, "CD_ORIENTACAO")}}});
      break;
    // The items are read into acIt, a dataset created on the screen, and not into one of the
    // shared module.
    case T::LMEs: {
      const Variant id = DaLista(t, "ID_AUTO_CUSTO");
      d_->Exclui(t, {&v.cdsAC, TAuto_custo.Get_SQL(2), {{"ID_AUTO_CUSTO", id}}}, [&]() -> std::vector<TLeituraExclusao> {
        return {{d_->acIt, TAuto_custo_item.Get_SQL(2), {{"ID_AUTO_CUSTO", id}}}};
      });
      break;
    }
    case T::SADTs:
    case T::Guias:
      // The referral's own delete: its history, items and texts go with it, and its
      // quota counters are counted again, in one save.
      try {
        v.ExcluiEncaminhamento(DaLista(t, "ID_GUIA_ENCA").AsInt64());
      } catch (const EAbort&) {
        throw;
      } catch (const std::exception&) {
        Mensagem(k.falhaExclusao, 1);
        throw;
      }
      break;
  }
  Atualiza(t);
  if (d_->mudou) d_->mudou();
}

// Sends the selected row's keys to the print module under the parameter names of that kind.
// Printing changes no list, so there is no reload and no callback.
void TAbasDocumentos::Imprimir(T t) {
  TClientDataSet& lista = Lista(t);
  if (!TemRegistros(lista)) return;
  const TTipo& k = Tipo(t);
  TPedidoTela p{"", k.impressao, 0};
  // Asked at each print, so a change of the option takes effect at once; without a callback the
  // value is false.
  p.Com("DIRETO_IMPRESSORA", Variant(d_->direto && d_->direto()));
  switch (t) {
    case T::Receitas:
      p.Com("ANO", Variant(TextoCampo(lista, "ANO_RECEITA"))).Com("RECEITA", Variant(TextoCampo(lista, "CD_RECEITA")));
      break;
    case T::Atestados:
      p.Com("FICHA", Variant(Ficha("NFICHA").AsString())).Com("ATESTADO", Variant(TextoCampo(lista, "CD_ATESTADO")));
      break;
    case T::Orientacoes:
      p.Com("FICHA", Variant(Ficha("NFICHA").AsString())).Com("ORIENTACAO", Variant(TextoCampo(lista, "CD_ORIENTACAO")));
      break;
    case T::SADTs:
    case T::Guias: p.Com("GUIA", DaLista(t, "ID_GUIA_ENCA")); break;
    case T::LMEs: p.Com("CODIGO", DaLista(t, "ID_AUTO_CUSTO")); break;
    // Builds its own request, with the filter last chosen in the menu, or the button's initial Tag
    // when none was chosen, and must return here so that the request prepared above is not opened
    // as well.
    case T::Prescricoes: ImprimirPrescricao(d_->imprimir[static_cast<int>(t)]->Tag); return;
  }
  try {
    AbreTela(p, k.tituloEditor);
  } catch (const EAbort&) {
    throw;
  } catch (const std::exception&) {
    // A print failure ends with this message, unlike a failed deletion, which is also thrown on to
    // the caller.
    Mensagem(k.falhaImpressao, 0);
  }
}

void TAbasDocumentos::ImprimirPrescricao(int Filtro) {
  if (!TemRegistros(Lista(T::Prescricoes))) return;
  static const char* const kFiltros[] = {"", "M", "S"};
  TPedidoTela p{"", "dmiPrescricao", 0};
  // The menu position becomes the module's filter: 1 gives "M" and 2 gives "S". A number outside 0
  // to 2, such as 5, falls back to index 0, the empty text used for "Todas".
  p.Com("FICHA", Ficha("NFICHA"))
      .Com("FILTRO", Variant(std::string(kFiltros[Filtro >= 0 && Filtro < 3 ? Filtro : 0])))
      .Com("DIRETO_IMPRESSORA", Variant(d_->direto && d_->direto()));
  try {
    AbreTela(p, "Prescrição");
  } catch (const EAbort&) {
    throw;
  } catch (const std::exception&) {
    Mensagem(Tipo(T::Prescricoes).falhaImpressao, 0);
  }
}

// The layout manager of the kind's report, over its datasets read empty.
void TAbasDocumentos::Layout(T t) {
  const TTipo& k = Tipo(t);
  if (!k.layout) return;
  // Indexed by the enum value, with empty places for the kinds that have no layout: Orientacoes is
  // 5 and takes the sixth entry.
  static const char* const kTitulos[] = {
      "", "Relação de Consulta - Prescricao", "Relação de Consulta - Atestado", "", "", "Relação de Consulta - Orientação",
      ""};
  TPedidoTela p{"", k.impressao, 2};
  // Prescriptions pass the number of the current sheet, the other kinds the text "0". There is no
  // handler around AbreTela here, so its errors reach the caller.
  p.Com("FICHA", t == T::Prescricoes ? Ficha("NFICHA") : Variant(std::string("0")))
      .Com("TITULO", Variant(std::string(kTitulos[static_cast<int>(t)])));
  AbreTela(p, k.tituloEditor);
}

}  // namespace vel
