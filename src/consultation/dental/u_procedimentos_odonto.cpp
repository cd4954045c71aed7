/*
 * Runs one tab of dental procedure rows, where the place (tooth, sextant, arch or whole mouth)
 * decides the columns, the pickers and the checks. Buttons and grid keys lead to the same public
 * methods, which act on the dataset's current row; picker answers go into that row, and the
 * BeforePost handler decides whether it may be posted. Impl holds the shared state: grid, dataset,
 * place, cell colours and the flag that lets a blank row through. The object must be built before
 * the dataset opens, because the field handlers are attached in AfterOpen.
 */
#include "consultation/dental/u_procedimentos_odonto.h"

#include <cstdlib>
#include <functional>
#include <map>

#include "consultation/dental/f_pesquisa_dente.h"
#include "consultation/dental/u_odontograma.h"
#include "data/u_mensagens.h"
#include "data/u_rotinas_dataset.h"
#include "data/u_valida_campo.h"
#include "data/utf8.h"
#include "frame/f_pesquisa_simples.h"
#include "frame/u_change_principal.h"
#include "frame/u_dm_velantrio.h"
#include "frame/u_leitura_dados.h"
#include "frame/u_registro_telas.h"
#include "frame/u_teclas_itens.h"
#include "platform/core/errors.h"
#include "platform/db/clientdataset.h"
#include "platform/ui/dbgrid.h"
#include "platform/ui/layout.h"
#include "platform/ui/pagecontrol.h"
#include "platform/ui/panel.h"
#include "platform/ui/types.h"

namespace vel {

TfrmInputProcedimento& frmInputProcedimento() { return SessionInstance<TfrmInputProcedimento>(); }

namespace {

constexpr TLayoutRow kLayoutRepeticao[] = {
    {.Name = "frmInputProcedimento", .Bounds = {0, 0, 260, 130}, .Caption = ".: Repetir Procedimento"},
    {.Name = "lbQuantidade", .Bounds = {12, 12, 200, 17}},
    {.Name = "edProcedimento", .Bounds = {12, 32, 120, 24}},
    {.Name = "btnOK", .Bounds = {12, 70, 100, 28}, .ModalResult = mrOk},
    {.Name = "btnCancelar", .Bounds = {120, 70, 100, 28}, .ModalResult = mrCancel},
};

// One grid column. clNone as cor means the column gets no entry in the colour map and keeps the
// grid's own colour.
struct TColunaLugar {
  const char* campo;
  const char* titulo;
  int largura;
  TColor cor = clNone;
  bool somenteLeitura = false;
};

constexpr TColor kInfo = clInfoBkOdonto;
// Columns shared by every place, added after the place's own. The descriptions are read-only, so
// only the codes beside them can be typed.
constexpr TColunaLugar kDescricao[] = {{"CD_PROCED", "Procedim.", 90},
                                       {"PROCED", "Descrição", 300, clSilver, true},
                                       {"CD_CID", "CID", 65},
                                       {"DESCRICAO", "Descrição do CID", 200, clSilver, true},
                                       {"CD_SERVICO", "Srv./", 65},
                                       {"CD_CLASS", "Class.", 50},
                                       {"DE_CLASS", "Descrição do Serviço/Classificação", 280, clSilver, true}};

struct TDadosLugar {
  const char* nome;        // "Dente" in sbProcPorDente_...
  const char* campo;       // the place field; null for the whole mouth
  const char* falta;       // the place-required message
  const char* tipo;        // the procedure picker's dental kind
  const char* botaoLugar;  // the place picker's caption
};
// Indexed by the numeric value of TLugarProcedimento, so the rows must keep the enum's order:
// Dente, Sextante, Arcada, Boca. The last one is named "Outros" here, and its null entries switch
// off the place check and the place button.
constexpr TDadosLugar kLugares[] = {
    {"Dente", "CD_DENTE", "É obrigatório informar um dente!", "D", "[F8] - Dente"},
    {"Sextante", "CD_SEXTANTE", "É obrigatório informar um sextante!", "S", "[F8] - Sextante"},
    {"Arcada", "CD_ARCADA", "É obrigatório informar uma arcada!", "A", "[F8] - Arcada"},
    {"Outros", nullptr, nullptr, "B", nullptr},
};

// Applied from the field's OnChange, so it runs for a value set by code as well as for a typed
// one.
constexpr TRegraLookup kSextante{"CD_SEXTANTE_OnChange",
                                 "CADSEXTANTE",
                                 "CD_SEXTANTE",
                                 "DE_SEXTANTE",
                                 "DE_SEXTANTE",
                                 "Código do sextante não encontrado!",
                                 "I",
                                 "S"};
constexpr TRegraLookup kArcada{
    "CD_ARCADA_OnChange", "CADARCADA", "CD_ARCADA", "DE_ARCADA", "DE_ARCADA", "Código da arcada não encontrado!", "I", "S"};

}  // namespace

TfrmInputProcedimento::TfrmInputProcedimento(TComponent* owner) : TForm(owner, "frmInputProcedimento") {
  ApplyLayout(*this, kLayoutRepeticao);
  SetBorderStyle(bsDialog);
}
TfrmInputProcedimento::~TfrmInputProcedimento() = default;

// Checks byte by byte after trimming and upper-casing: "mo" passes as "MO", while "M,O" or "M O"
// fails at the separator. A repeated letter passes, and an accented letter fails because its bytes
// are not in the set.
bool FacesValidas(const std::string& Faces) {
  for (char c : Utf8Upper(Trim(Faces)))
    if (std::string_view("DLMVO").find(c) == std::string_view::npos) return false;
  return true;
}

std::optional<int> QuantidadeRepeticao(const std::string& Texto) {
  const std::string t = Trim(Texto);
  if (t.empty()) return std::nullopt;
  char* fim = nullptr;
  // strtol leaves fim at the first character it could not read, so "12" ends on the terminator and
  // gives 12, while "3x" stops at the x and is refused.
  const long n = std::strtol(t.c_str(), &fim, 10);
  // The range also catches values strtol has clamped on overflow and keeps the cast to int exact.
  // Zero and negative numbers are accepted here; Repete then adds no copies.
  if (!fim || *fim != '\0' || n < -1000000 || n > 1000000) return std::nullopt;
  return static_cast<int>(n);
}

struct TProcedimentosOdonto::Impl {
  TForm& tela;
  TDBGrid& grade;
  TClientDataSet& dados;
  const TLugarProcedimento lugar;
  const TDadosLugar& info;
  // Cell colour by field name, filled by Colunas and read at each cell drawn. The transparent
  // comparator lets find take other string types without building a key.
  std::map<std::string, TColor, std::less<>> cores;

  // Takes references, so the screen, the grid and the dataset must outlive this object.
  Impl(TForm& t, TDBGrid& g, TClientDataSet& d, TLugarProcedimento l)
      : tela(t), grade(g), dados(d), lugar(l), info(kLugares[static_cast<int>(l)]) {}

  bool nova = false;  // a blank row being put in the list
  // The grid edits only rows the list holds: a new row goes in blank at once and
  // is edited there; one left without a procedure is dropped at the save.
  void NovaLinha() {
    // A row still in edit goes through the full checks first; if they refuse it, the exception
    // leaves here and no blank row is added.
    if (EmEdicao(dados)) dados.Post();
    nova = true;
    try {
      dados.Append();
      dados.Post();
    } catch (...) {
      // The flag must fall on failure too, or every later post would skip the checks.
      nova = false;
      throw;
    }
    nova = false;
    // Back in edit on the row just posted, with the flag down, so its next post is checked in
    // full.
    dados.Edit();
  }
  // The row in edit before a picker writes into it (an empty dataset takes a new one).
  void Edita() {
    if (EmEdicao(dados)) return;
    if (dados.IsEmpty()) NovaLinha();
    else dados.Edit();
  }

  void Regras() {
    // The handler already on the dataset is kept and runs first. Both new handlers capture this
    // Impl, so it has to be alive whenever the dataset opens or posts.
    auto abertura = dados.AfterOpen;
    dados.AfterOpen = [this, abertura](TDataSet& ds) {
      if (abertura) abertura(ds);
      // FindField gives null for a field the dataset lacks, so one set of hooks serves every
      // place.
      if (TField* f = ds.FindField("FLG_FACES")) f->OnSetText = &TChange_principal::SetMaiusculo;
      if (TField* f = ds.FindField("CD_SEXTANTE")) f->OnChange = [](TField& c) { ValidaCampoLookup(kSextante, c); };
      if (TField* f = ds.FindField("CD_ARCADA")) f->OnChange = [](TField& c) { ValidaCampoLookup(kArcada, c); };
    };
    // The place, the faces, then (outside automatic insertion) the procedure rules
    // of the sheet's rows and the dental rule.
    auto procedimento = dados.BeforePost;
    dados.BeforePost = [this, procedimento](TDataSet& ds) {
      // Lets through only the blank post made by NovaLinha, which would otherwise stop at the
      // missing place.
      if (nova) return;
      if (info.campo && TextoCampo(ds, info.campo).empty()) {
        Mensagem(info.falta, 2);
        // With a nonzero Tag the message still shows but the post goes on; with Tag zero EAbort
        // stops it and the row stays in edit.
        if (dados.Tag == 0) throw EAbort();
      }
      // Unlike the place check, this one aborts whatever the Tag is.
      if (lugar == TLugarProcedimento::Dente && !FacesValidas(TextoCampo(ds, "FLG_FACES"))) {
        Mensagem("Face(s) do dente inválida(s)!", 2);
        throw EAbort();
      }
      if (dados.Tag != 0) return;
      // The handler that was on the dataset before runs only now, after the place and the faces
      // have passed and only with Tag zero. It may refuse the row by throwing.
      if (procedimento) procedimento(ds);
      TdmVel& v = dmVel();
      const std::string proced = TextoCampo(ds, "CD_PROCED");
      bool ok = true;
      // Each place has its own rule, fed with the procedure and the place code; the whole mouth
      // has no code to pass.
      switch (lugar) {
        case TLugarProcedimento::Dente: ok = v.Validar_Proc_Dente(proced, TextoCampo(ds, "CD_DENTE")); break;
        case TLugarProcedimento::Sextante: ok = v.Validar_Proc_Sextante(proced, TextoCampo(ds, "CD_SEXTANTE")); break;
        case TLugarProcedimento::Arcada: ok = v.Validar_Proc_Arcada(proced, TextoCampo(ds, "CD_ARCADA")); break;
        case TLugarProcedimento::Boca: ok = v.Validar_Proc_Boca(proced); break;
      }
      // The abort itself carries no message to the user from here.
      if (!ok) throw EAbort();
    };
  }

  // Builds the columns from nothing, the place's own first. The order of the coluna calls is the
  // order on screen.
  void Colunas() {
    grade.Tag = 9;
    grade.SetPaging(false);
    grade.SetOptions(dgTitles | dgColumnResize | dgRowLines | dgEditing);
    grade.SetReadOnly(false);
    grade.ClearColumns();
    auto coluna = [&](const TColunaLugar& c) {
      TColumn& col = grade.AddColumn(c.campo, c.titulo, c.largura);
      col.ReadOnly = c.somenteLeitura;
      if (c.cor != clNone) cores[c.campo] = c.cor;
    };
    if (lugar == TLugarProcedimento::Dente) {
      coluna({"CD_DENTE", "Dente", 80, kInfo});
      coluna({"FLG_FACES", "Face(s)", 60, kInfo});
    } else if (lugar == TLugarProcedimento::Sextante) {
      coluna({"CD_SEXTANTE", "Sext.", 75, kInfo});
    } else if (lugar == TLugarProcedimento::Arcada) {
      coluna({"CD_ARCADA", "F8 - Arcada", 75});
    }
    // On the arch and mouth tabs the captions name the key of the picker; the other two tabs keep
    // the plain captions.
    const bool teclas = lugar == TLugarProcedimento::Arcada || lugar == TLugarProcedimento::Boca;
    // Each entry is taken by value because its caption may be replaced, and the table itself is
    // constant.
    for (TColunaLugar c : kDescricao) {
      if (teclas && std::string_view(c.campo) == "CD_PROCED") c.titulo = "F2 - Procedim.";
      if (teclas && std::string_view(c.campo) == "CD_CID") c.titulo = "F4 - CID";
      if (teclas && std::string_view(c.campo) == "CD_SERVICO") c.titulo = "F6 - Srv./";
      coluna(c);
    }
    if (lugar == TLugarProcedimento::Sextante) coluna({"OBSERVACAO", "Observação", 300});
    // The place and faces on the info colour, the descriptions on silver.
    grade.OnDrawColumnCell = [this](TDBGrid&, int, TColumn& Col, TCellAttribs& a) {
      // A column without an entry keeps the attributes the grid gave it.
      auto k = cores.find(Col.FieldName);
      if (k != cores.end()) a.Color = k->second;
    };
  }
};

TProcedimentosOdonto::TProcedimentosOdonto(TForm& Tela, TTabSheet& Aba, TDBGrid& Grade, TClientDataSet& Dados,
                                           TLugarProcedimento Lugar)
    : d_(std::make_unique<Impl>(Tela, Grade, Dados, Lugar)) {
  // Hooks only take effect at the next open: a dataset already open gets its field handlers when
  // it is opened again.
  d_->Regras();
  d_->Colunas();
  // The buttons beside the grid, usable in the screen's edit state (Tag 55).
  const std::string prefixo = std::string("sbProcPor") + d_->info.nome + "_";
  TPanel& botoes = Tela.Create<TPanel>("pnProcPor" + std::string(d_->info.nome));
  botoes.SetParent(&Aba);
  botoes.SetAlign(alTop);
  botoes.SetHeight(32);
  struct TBotao {
    const char* nome;
    const char* titulo;
    void (TProcedimentosOdonto::*acao)();
  };
  std::vector<TBotao> lista = {{"Incluir", "[Insert] - Incluir", &TProcedimentosOdonto::Incluir},
                               {"Excluir", "[Delete] - Excluir", &TProcedimentosOdonto::Excluir},
                               {"Procedim", "[F2] - Procedim.", &TProcedimentosOdonto::Procedimento},
                               {"CID", "[F4] - CID", &TProcedimentosOdonto::Cid},
                               {"Srv", "[F7] - Serv/Classif", &TProcedimentosOdonto::Servico}};
  // The fifth common button is followed by the place picker, named after the place, as in
  // sbProcPorDente_Dente. The whole mouth has no caption for it and so gets no button.
  if (d_->info.botaoLugar) lista.push_back({d_->info.nome, d_->info.botaoLugar, &TProcedimentosOdonto::Lugar});
  int x = 4;
  for (const TBotao& b : lista) {
    TButton& botao = Tela.Create<TButton>(prefixo + b.nome, b.titulo);
    botao.SetParent(&botoes);
    botao.SetBounds(x, 3, 150, 26);
    botao.Tag = 55;
    // The member pointer is copied into the handler because the list is local to the constructor;
    // this object must live as long as the buttons can be clicked.
    botao.OnClick = [this, acao = b.acao](TComponent&) { (this->*acao)(); };
    // Button width 150 plus a gap of 4, so they start at 4, 158, 312 and so on.
    x += 154;
  }
  Grade.OnKeyDown = [this](TComponent&, int& Key, TShiftState) { Tecla(Key); };
}

TProcedimentosOdonto::~TProcedimentosOdonto() = default;

void TProcedimentosOdonto::Incluir() {
  if (d_->dados.Active()) d_->NovaLinha();
}

void TProcedimentosOdonto::DescartaVazias() {
  TClientDataSet& c = d_->dados;
  if (!c.Active()) return;
  // A row in edit without a procedure is cancelled first, so that moving through the records below
  // does not try to post it.
  if (EmEdicao(c) && TextoCampo(c, "CD_PROCED").empty()) c.Cancel();
  // Runs from the last row to the first because a delete moves the later rows up. With rows 2 and
  // 3 blank, a forward loop would delete 2, find the old 3 in its place and step past it.
  for (int i = c.RecordCount(); i >= 1; --i) {
    c.SetRecNo(i);
    if (TextoCampo(c, "CD_PROCED").empty()) c.Delete();
  }
}

void TProcedimentosOdonto::Excluir() {
  TClientDataSet& c = d_->dados;
  if (!c.Active() || c.IsEmpty()) return;
  // A row still being inserted is not in the list yet, so cancelling is enough to remove it.
  if (c.State() == dsInsert) c.Cancel();
  else c.Delete();
  d_->grade.Refresh();
}

void TProcedimentosOdonto::Procedimento() {
  TClientDataSet& c = d_->dados;
  if (!c.Active()) return;
  TPedidoTela p{"", "frmPesq_Procedimento_SUS", 0};
  // The search is narrowed by the CBO in cdsPos and by the place's kind, for example "S" on the
  // sextant tab.
  p.Com("CBO", Variant(TextoCampo(dmVel().cdsPos, "CD_CBO"))).Com("ODONTO_TIPO", Variant(d_->info.tipo));
  TResultadoTela r = AbreTela(p, "Pesquisa de Procedimentos");
  if (r.ModalResult != mrOk || r.Valor("CD_PROCED").IsNull()) return;
  // Edit starts only after a procedure has been chosen, so giving up in the picker neither changes
  // the row nor adds one to an empty list.
  d_->Edita();
  c.FieldByName("CD_PROCED").SetAsString(r.Valor("CD_PROCED").AsString());
  if (!r.Valor("NOME").IsNull()) c.FieldByName("PROCED").SetAsString(r.Valor("NOME").AsString());
  if (!r.Valor("VALOR").IsNull()) c.FieldByName("VALOR").SetValue(r.Valor("VALOR"));
}

void TProcedimentosOdonto::Servico() {
  TClientDataSet& c = d_->dados;
  if (!c.Active()) return;
  TPedidoTela p{"", "frmPesq_Servico_Classificacao", 0};
  p.Com("SERVICO", Variant(TextoCampo(c, "CD_SERVICO"))).Com("PROCEDIMENTO", Variant(TextoCampo(c, "CD_PROCED")));
  TResultadoTela r = AbreTela(p, "Serviço/Classificação");
  if (r.ModalResult != mrOk) return;
  d_->Edita();
  // Cleared before the answer is written, so a service returned without a class does not keep the
  // previous class.
  c.FieldByName("CD_CLASS").Clear();
  if (!r.Valor("CD_SERVICO").IsNull()) c.FieldByName("CD_SERVICO").SetAsString(r.Valor("CD_SERVICO").AsString());
  if (!r.Valor("CD_CLASS").IsNull()) c.FieldByName("CD_CLASS").SetAsString(r.Valor("CD_CLASS").AsString());
}

void TProcedimentosOdonto::Cid() {
  TClientDataSet& c = d_->dados;
  if (!c.Active()) return;
  // Starts the edit before the picker opens, unlike Procedimento: on an empty list a blank row is
  // created even if the picker is then cancelled. DescartaVazias removes such rows.
  d_->Edita();
  TPedidoTela p{"", "frmPesq_CID", 0};
  p.Com("PROCEDIMENTO", Variant(TextoCampo(c, "CD_PROCED")));
  TResultadoTela r = AbreTela(p, "Pesquisa de CID");
  if (r.ModalResult == mrOk && !r.Valor("CD_CID").IsNull())
    c.FieldByName("CD_CID").SetAsString(r.Valor("CD_CID").AsString());
}

void TProcedimentosOdonto::Lugar() {
  TClientDataSet& c = d_->dados;
  if (!c.Active()) return;
  switch (d_->lugar) {
    case TLugarProcedimento::Dente: {
      d_->Edita();
      TfrmPesq_Dente& f = frmPesq_Dente();
      // The picker starts from the row's present tooth and faces; both are set at each call
      // because the form is reached through a shared accessor.
      f.Dente = TextoCampo(c, "CD_DENTE");
      f.Faces = TextoCampo(c, "FLG_FACES");
      if (f.ShowModal() != mrOk) return;
      const std::string dente = Trim(f.edDenteSelecionado.Text());
      // Confirming without a tooth leaves the row's tooth and faces as they were.
      if (dente.empty()) return;
      c.FieldByName("CD_DENTE").SetAsString(dente);
      c.FieldByName("FLG_FACES").SetAsString(f.lblSelecionadas.Caption());
      break;
    }
    case TLugarProcedimento::Sextante:
      d_->Edita();
      PesquisaCampo("Sextante", "CADSEXTANTE", "CD_SEXTANTE", "DE_SEXTANTE", c.FieldByName("CD_SEXTANTE"));
      break;
    case TLugarProcedimento::Arcada:
      d_->Edita();
      PesquisaCampo("Arcada", "CADARCADA", "CD_ARCADA", "DE_ARCADA", c.FieldByName("CD_ARCADA"));
      break;
    case TLugarProcedimento::Boca: break;
  }
}

void TProcedimentosOdonto::Repetir() {
  TClientDataSet& c = d_->dados;
  // A blank row is not worth repeating: each copy would lack a procedure and be dropped by
  // DescartaVazias.
  if (!c.Active() || c.IsEmpty() || TextoCampo(c, "CD_PROCED").empty()) return;
  TfrmInputProcedimento& f = frmInputProcedimento();
  if (f.ShowModal() != mrOk) return;
  Repete(f.edProcedimento.Text());
}

void TProcedimentosOdonto::Repete(const std::string& Quantidade) {
  TClientDataSet& c = d_->dados;
  const std::optional<int> n = QuantidadeRepeticao(Quantidade);
  if (!n || !c.Active() || c.IsEmpty()) return;
  // The whole mouth has no place field (a null name, never read: a string_view
  // cannot be built from it).
  const char* campos[] = {d_->info.campo, "CD_PROCED", "CD_CID", "CD_SERVICO", "CD_CLASS"};
  // Values are read before the loop, since Append moves the current row to the new, empty one.
  std::string valores[5];
  for (int i = 0; i < 5; ++i)
    if (campos[i]) valores[i] = TextoCampo(c, campos[i]);
  try {
    // The source row must pass the checks itself before it is copied; if refused, no copy is made.
    if (EmEdicao(c)) c.Post();
    // The count is of copies, not of the total: 3 on one row leaves four. Zero or a negative count
    // posts the source row and adds nothing.
    for (int k = 0; k < *n; ++k) {
      // Appends directly instead of through NovaLinha, so the flag stays down and each copy meets
      // the checks at its Post.
      c.Append();
      for (int i = 0; i < 5; ++i)
        if (campos[i] && !valores[i].empty()) c.FieldByName(campos[i]).SetAsString(valores[i]);
      c.Post();
    }
  } catch (const std::exception&) {
    // The refused row stays open with its values; the ones posted stay.
  }
}

// Setting Key to 0 marks the key as handled. A read-only grid leaves every key untouched.
void TProcedimentosOdonto::Tecla(int& Key) {
  if (d_->grade.ReadOnly()) return;
  // F1 + 6 is F7. This key and F9 are taken here because they are not among the actions handed to
  // TeclaItens.
  if (Key == vk::F1 + 6) {
    Servico();
    Key = 0;
    return;
  }
  // F1 + 8 is F9.
  if (Key == vk::F1 + 8) {
    Repetir();
    Key = 0;
    return;
  }
  // Down posts the row, then on the last one starts another (blank, in the list).
  if (Key == vk::Down) {
    TClientDataSet& c = d_->dados;
    Key = 0;
    if (!c.Active()) return;
    // A refused post throws from here, so Down never starts a new row while the current one is
    // invalid.
    if (EmEdicao(c)) c.Post();
    // An empty list counts as being on the last row, so Down there creates the first one.
    if (c.IsEmpty() || c.RecNo() == c.RecordCount()) Incluir();
    return;
  }
  // The remaining item keys go to the shared helper. F8 gets an empty function on the whole-mouth
  // tab, which has no place to pick.
  TeclaItens(d_->dados, Key,
             {.Incluir = [this] { Incluir(); },
              .Excluir = [this] { Excluir(); },
              .F2 = [this] { Procedimento(); },
              .F4 = [this] { Cid(); },
              .F8 = d_->lugar == TLugarProcedimento::Boca ? std::function<void()>() : [this] { Lugar(); }});
}

}  // namespace vel
