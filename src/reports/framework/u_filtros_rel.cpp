/*
 * Connects a report form's own controls to the conditions of its query. The period and unit
 * filters are prepared by Mostra when the form shows and later add their conditions through
 * Aplica; the period should pass Confere before that. Code filters are table rows:
 * LigaFiltrosCodigo finds the named controls and hooks them up, after which leaving an edit runs
 * ValidaFiltroCodigo and its button runs PesquisaFiltroCodigo, two functions that can call each
 * other. The remaining readers turn an edit's text into a checked value, giving an empty result
 * for an empty edit and throwing EConvertError for a bad one.
 */
#include "reports/framework/u_filtros_rel.h"

#include "data/u_faixa_texto.h"
#include "data/u_mensagens.h"
#include "data/u_valida_campo.h"
#include "data/utf8.h"
#include "frame/f_pesquisa_simples.h"
#include "frame/u_dm.h"
#include "frame/u_mm.h"
#include "frame/u_registro_telas.h"
#include "frame/u_sessao_atual.h"
#include "platform/core/errors.h"
#include "platform/db/field.h"
#include "platform/text/format.h"
#include "platform/ui/button.h"
#include "platform/ui/checkbox.h"
#include "platform/ui/combobox.h"
#include "platform/ui/dateedit.h"
#include "platform/ui/edit.h"
#include "platform/ui/form.h"
#include "reports/framework/f_rel_base.h"

#include <optional>

namespace vel {

// --- Period ------------------------------------------------------------------

TFiltroPeriodo::TFiltroPeriodo(TDateEdit& de, TDateEdit& ate, TTextos textos) : De(de), Ate(ate), textos_(textos) {}

void TFiltroPeriodo::Mostra() {
  if (!textos_.Mantem) {
    De.SetDate(Date());
    Ate.SetDate(Date());
  }
  De.SetFocus();
}

// A date of 0 stands for an empty edit throughout this class.
bool TFiltroPeriodo::Preenchido() const { return De.Date() != 0 && Ate.Date() != 0; }
TDateTime TFiltroPeriodo::Inicio() const { return DateOf(De.Date()); }
TDateTime TFiltroPeriodo::Fim() const { return DateOf(Ate.Date()); }

// Stops at the first problem, so one message is shown at a time: a missing date is settled before
// the order of the two is compared.
bool TFiltroPeriodo::Confere() const {
  const bool semDe = De.Date() == 0, semAte = Ate.Date() == 0;
  if (textos_.Opcional && semDe && semAte) return true;
  if (semDe || semAte) {
    // The final date's own text is used only when the first date is filled; with both empty, Vazio
    // is shown.
    const char* msg = semDe || !textos_.VazioFinal ? textos_.Vazio : textos_.VazioFinal;
    Mensagem(msg, textos_.Icone);
    (semDe || textos_.FocoInicio ? De : Ate).SetFocus();
    return false;
  }
  // Equal dates pass, giving a period of one day.
  if (textos_.Invertido && Fim() < Inicio()) {
    Mensagem("A data final deve ser maior ou igual à inicial!", textos_.Icone);
    Ate.SetFocus();
    return false;
  }
  return true;
}

std::string TFiltroPeriodo::Texto() const { return "Período de: " + DateToStr(Inicio()) + " à " + DateToStr(Fim()); }

// A half-filled period adds no condition either, so the report would cover every date; Confere has
// to refuse it beforehand.
void TFiltroPeriodo::Aplica(TCondicoesRel& c, TCondicoesRel::TColunas colunas) const {
  if (!Preenchido()) return;
  c.Entre(colunas, Variant::FromDateTime(Inicio()), Variant::FromDateTime(Fim()));
}

// --- Unit scope --------------------------------------------------------------

TEscopoUnidade::TEscopoUnidade(TComboBox& combo) : combo_(&combo) {
  combo.SetStyle(csDropDownList);
  combo.SetItems({"Atual", "Consolidado"});
  combo.SetItemIndex(0);
}

TEscopoUnidade::TEscopoUnidade(TComboBox& combo, std::initializer_list<std::string> itens, int atual)
    : combo_(&combo), atual_(atual) {
  combo.SetStyle(csDropDownList);
  combo.SetItems(std::vector<std::string>(itens));
  combo.SetItemIndex(atual);
}

TEscopoUnidade::TEscopoUnidade(TCheckBox& caixa) : caixa_(&caixa) {}

// The lock is unset until this runs, so call it before Consolidado or Aplica is relied on. An
// unlocked user keeps the choice already in the control.
void TEscopoUnidade::Mostra() {
  int64_t usuario = 0;
  TryStrToInt64(Trim(uMM().US_CODIGO), usuario);
  bloqueado_ = dm().VerificaPermissaoBotao("Vel_Bloquear_Rel_Consolidado", static_cast<int>(usuario), "BLQ");
  if (combo_) {
    if (bloqueado_) combo_->SetItemIndex(atual_);
    combo_->SetEnabled(!bloqueado_);
  }
  if (caixa_) {
    // Checked means the current unit only, the opposite sense of Consolidado.
    if (bloqueado_) caixa_->SetChecked(true);
    caixa_->SetEnabled(!bloqueado_);
  }
}

// The lock wins over the control. In a combo any index but `atual_` is consolidated, even -1 for
// no selection. With neither combo nor box the answer is true.
bool TEscopoUnidade::Consolidado() const {
  if (bloqueado_) return false;
  if (combo_) return combo_->ItemIndex() != atual_;
  return !caixa_ || !caixa_->Checked();
}

void TEscopoUnidade::Aplica(TCondicoesRel& c, TCondicoesRel::TColunas colunas) const {
  if (!Consolidado()) c.Igual(colunas, Variant(UnidadeAtualSessao()));
}

// --- Code filters ------------------------------------------------------------

namespace {

// Throws with the form and control names, so a wrong name shows up at the lookup instead of as a
// null pointer later.
template <typename T>
T& Componente(TForm& f, std::string_view nome) {
  T* c = f.Find<T>(nome);
  if (!c) throw Exception(f.Name() + ": componente '" + std::string(nome) + "' não encontrado");
  return *c;
}

// Unlike Componente, an empty or unknown name is silently ignored, so a misspelt focus target
// raises no error.
void Foca(TForm& f, std::string_view nome) {
  if (nome.empty()) return;
  if (auto* c = f.Find<TControl>(nome)) c->SetFocus();
}

// A null name empties the description; the callers have already checked that the key is not null.
void CopiaEscolha(const TResultadoTela& r, const char* chave, const char* nome, TEdit& codigo, TEdit* descricao) {
  codigo.SetText(r.Valor(chave).AsString());
  if (descricao) descricao->SetText(r.Valor(nome).IsNull() ? std::string() : r.Valor(nome).AsString());
}

}  // namespace

// Works in stages: pad the code, reject what cannot be a key, look it up, then treat an unknown
// one as `Ausente` says. The description is emptied on each refusal made here, so it does not keep
// the name of an earlier code.
void ValidaFiltroCodigo(TForm& f, const TFiltroCodigo& l) {
  TEdit& e = Componente<TEdit>(f, l.Edit);
  TEdit* d = l.Descricao.empty() ? nullptr : &Componente<TEdit>(f, l.Descricao);
  // With five digits "7" becomes "00007" before the look-up. On failure CompletaTerritorio has
  // already shown its message and emptied the edit, so only the description is left to clear.
  if (l.Digitos > 0 && !Trim(e.Text()).empty() && !CompletaTerritorio(e, l.Digitos)) {
    if (d) d->SetText({});
    return;
  }
  // ValidaCodigoEdit does the whole job for this mode; the code below serves only Mantem and
  // Pergunta.
  if (l.Ausente == TCodigoAusente::Limpa) {
    ValidaCodigoEdit(std::string(l.Tabela), std::string(l.Chave), std::string(l.Nome), e, d, std::string(l.Mensagem));
    return;
  }
  const std::string codigo = TextoFiltro(e);
  if (codigo.empty()) {
    if (d) d->SetText({});
    return;
  }
  if (CodigoImpossivel(std::string(l.Tabela), std::string(l.Chave), codigo)) {
    if (d) d->SetText({});
    Mensagem(MensagemCodigoInvalido(codigo), 2);
    e.SetFocus();
    return;
  }
  // Table and columns are the row's own constants; the code is a parameter.
  TClientDataSet& v = dm().cdsGet_Values;
  // This dataset belongs to the shared data module, so it is closed before its command changes and
  // again after the read.
  v.Close();
  v.SetCommandText("SELECT " + std::string(l.Nome) + " FROM " + std::string(l.Tabela) + " WHERE " + std::string(l.Chave) +
                   " = :CODIGO");
  // One longer than a text key column is nobody's: bound as null, it matches no row.
  const size_t tamanho = TamanhoColunaTexto(l.Tabela, l.Chave);
  v.Params.ParamByName("CODIGO").SetValue(tamanho ? CodigoNaColuna(codigo, tamanho) : Variant(codigo));
  // Tells two cases apart: no value means the code was not found, while an empty string means it
  // was found with a null name.
  std::optional<std::string> nome;
  try {
    v.Open();
    if (!v.IsEmpty()) nome = v.Field(0).IsNull() ? std::string() : v.Field(0).AsString();
  } catch (const EFirebirdError& x) {
    // These two errors leave `nome` without a value, so the code is treated as not found; other
    // database errors go on to the caller.
    if (x.SQLCode != -303 && x.SQLCode != -413) throw;  // a code the key column cannot hold
  }
  v.Close();
  if (d) d->SetText(nome.value_or(std::string()));
  if (nome) return;
  if (l.Ausente == TCodigoAusente::Mantem) {
    Mensagem(std::string(l.Mensagem), 0);
    e.SetFocus();
  } else if (MensagemConfirmacao(std::string(l.Mensagem), mtConfirmation, mbYesNo) == mrYes) {
    // A simple search ends by validating again, which may come back here; another round takes
    // another Yes from the user.
    PesquisaFiltroCodigo(f, l);
  } else {
    Foca(f, l.SeNao);
  }
}

void PesquisaComF3(TEdit& codigo, TButton& busca) {
  codigo.OnKeyDown = [&busca](TComponent&, int& Key, TShiftState) {
    // Function key codes are consecutive, so F1 + 2 is F3. Setting Key to 0 marks the key as
    // handled. `busca` is held by reference and must live as long as this handler.
    if (Key != vk::F1 + 2) return;
    Key = 0;
    busca.Click();
  };
}

// The simple search goes through the look-up again; the dialogs return key and name together,
// which are copied without one.
void PesquisaFiltroCodigo(TForm& f, const TFiltroCodigo& l) {
  TEdit& codigo = Componente<TEdit>(f, l.Edit);
  TEdit* d = l.Descricao.empty() ? nullptr : &Componente<TEdit>(f, l.Descricao);
  switch (l.Pesquisa) {
    case TPesquisaCodigo::Simples:
      if (d)
        PesquisaEditCodigoNome(std::string(l.Titulo), std::string(l.Tabela), std::string(l.Chave), std::string(l.Nome),
                               codigo, *d);
      else PesquisaEdit(std::string(l.Titulo), std::string(l.Tabela), std::string(l.Chave), std::string(l.Nome), codigo);
      // Runs even after a cancelled search, so the description is brought in line with whatever
      // code the edit now holds.
      ValidaFiltroCodigo(f, l);
      break;
    case TPesquisaCodigo::Profissional: {
      codigo.SetFocus();
      TPedidoTela p{"", "frmPesq_Profissional", 0};
      p.Com("UNIDADE", Variant("A"));
      TResultadoTela r = AbreTela(std::move(p), "Pesquisa de Profissionais");
      // A cancelled dialog or a null key leaves both edits as they were.
      if (r.ModalResult == mrOk && !r.Valor("CD_MEDICO").IsNull()) CopiaEscolha(r, "CD_MEDICO", "NOME", codigo, d);
      break;
    }
    case TPesquisaCodigo::Procedimento: {
      TResultadoTela r = AbreTela({"", "frmPesq_Procedimento_SUS", 0}, "Pesquisa de Procedimentos");
      if (r.ModalResult == mrOk && !r.Valor("CD_PROCED").IsNull()) CopiaEscolha(r, "CD_PROCED", "NOME", codigo, d);
      break;
    }
    case TPesquisaCodigo::Bairro: {
      TResultadoTela r = AbreTela({"", "frmPesq_Bairro", 0}, "Pesquisa de Bairros");
      if (r.ModalResult == 1 && !r.Valor("CD_BAIRRO").IsNull()) CopiaEscolha(r, "CD_BAIRRO", "DESCRICAO", codigo, d);
      break;
    }
    case TPesquisaCodigo::Produto: {
      codigo.SetFocus();
      TPedidoTela p{"", "frmPesq_Produto_Generica", 0};
      p.Com("SOMENTE_ATIVOS", Variant("F"));
      TResultadoTela r = AbreTela(std::move(p), "Pesquisa de Produtos");
      if (r.ModalResult == mrOk && !r.Valor("CADPRO").IsNull()) CopiaEscolha(r, "CADPRO", "DISC1", codigo, d);
      break;
    }
    // Here giving up also empties the description, while the code edit keeps its text.
    case TPesquisaCodigo::Paciente: {
      // Without options the dialog's register buttons follow the user's permissions.
      TResultadoTela r = AbreTela({"", "frmPesq_Paciente", 0}, "Pesquisa de Pacientes");
      if (r.ModalResult == 1 && !r.Valor("NMATRICULA").IsNull()) CopiaEscolha(r, "NMATRICULA", "NOME", codigo, d);
      else if (d) d->SetText({});
      break;
    }
  }
  // Reached after a choice and after a cancel alike, so the focus moves on in both cases, even
  // where validation had set it elsewhere.
  Foca(f, l.Proximo);
}

// Handlers keep a reference to their row, so the array behind `filtros` must outlive the form's
// events: a namespace-level constexpr table does, a local array would not. Only the edit,
// description and button names are checked here.
void LigaFiltrosCodigo(TForm& f, std::span<const TFiltroCodigo> filtros) {
  for (const TFiltroCodigo& l : filtros) {
    TEdit& e = Componente<TEdit>(f, l.Edit);
    if (!l.Descricao.empty()) {
      TEdit& d = Componente<TEdit>(f, l.Descricao);
      d.SetReadOnly(true);
      d.SetTabStop(false);
      d.SetFontColor(clNavy);
    }
    e.OnExit = [&f, &l](TComponent&) { ValidaFiltroCodigo(f, l); };
    if (!l.Botao.empty()) {
      TButton& b = Componente<TButton>(f, l.Botao);
      b.SetTabStop(false);
      b.OnClick = [&f, &l](TComponent&) { PesquisaFiltroCodigo(f, l); };
    }
  }
}

// Length is measured on the number, not on the typed text: with two digits "007" is 7 and becomes
// "07", while "123" is refused. An empty edit is accepted and left alone.
bool CompletaTerritorio(TEdit& e, int digitos, std::string_view mensagem) {
  const std::string t = Trim(e.Text());
  if (t.empty()) return true;
  int64_t n = 0;
  // A number of more digits than the column has is no code of it either.
  if (!TryStrToInt64(t, n) || n < 0 || static_cast<int>(std::to_string(n).size()) > digitos) {
    Mensagem(std::string(mensagem), 2);
    e.SetText({});
    e.SetFocus();
    return false;
  }
  std::string s = std::to_string(n);
  if (static_cast<int>(s.size()) < digitos) s.insert(0, digitos - s.size(), '0');
  e.SetText(s);
  return true;
}

void LigaFiltrosTerritorio(TForm& f, std::span<const TFiltroTerritorio> filtros) {
  for (const TFiltroTerritorio& l : filtros) {
    TEdit& e = Componente<TEdit>(f, l.Edit);
    // Digits and message are copied, so the row itself may go away; the message is a view, though,
    // and its characters must stay alive, as a literal's do.
    e.OnExit = [&e, d = l.Digitos, m = l.Mensagem](TComponent&) { CompletaTerritorio(e, d, m); };
  }
}

bool ConferePeriodoAtendimento(TDateEdit& de, TDateEdit& ate) {
  const bool sem1 = de.Date() == 0, sem2 = ate.Date() == 0;
  if (!sem1 && !sem2) return true;
  if (sem1 && sem2) Mensagem("Digite o período do atendimento!", 2);
  else Mensagem("Data inválida!", 1);
  de.SetFocus();
  return false;
}

// Only a masked edit is tested for bare punctuation; without a mask a lone "-" is kept as text.
std::string TextoFiltro(const TEdit& e) {
  std::string t = Trim(e.Text());
  if (!e.EditMask().empty() && t.find_first_not_of(" ._-/():") == std::string::npos) t.clear();
  return t;
}

// No value means no filter, which differs from 0, a valid code.
std::optional<int64_t> CodigoFiltro(const TEdit& e, int64_t maximo) {
  const std::string t = Trim(e.Text());
  if (t.empty()) return std::nullopt;
  int64_t n = 0;
  if (!InteiroNaFaixa(t, n, 0, maximo)) throw EConvertError("Código inválido");
  return n;
}

std::string CodigoTextoFiltro(TEdit& e, size_t tamanho) {
  std::string t = TextoFiltro(e);
  if (TextoNaColuna(t, tamanho)) return t;
  // Noted before the throw, since nothing after it runs. When the edit sits on another kind of
  // form the cast gives null and only the exception reports the problem.
  if (auto* r = dynamic_cast<TfrmRel_Base*>(e.ParentForm())) r->FocoRecusa = &e;
  throw EConvertError(MensagemCodigoInvalido(t));
}

// The caller's wording opens the message: "Código" with "x1" gives "Código inválido: x1".
std::optional<int64_t> InteiroFiltro(const TEdit& e, std::string_view oque, int64_t minimo, int64_t maximo) {
  const std::string t = Trim(e.Text());
  if (t.empty()) return std::nullopt;
  int64_t n = 0;
  if (!InteiroNaFaixa(t, n, minimo, maximo)) throw EConvertError(std::string(oque) + " inválido: " + t);
  return n;
}

std::optional<int> IdadeFiltro(const TEdit& e) {
  const std::string t = Trim(e.Text());
  if (t.empty()) return std::nullopt;
  int64_t n = 0;
  // 200 passes and 201 throws; the limit also makes the narrowing to int below lossless.
  if (!TryStrToInt64(t, n) || n < 0 || n > 200) throw EConvertError("Idade inválida: " + t);
  return static_cast<int>(n);
}

// --- Professional of the user ------------------------------------------------

TProfissionalUsuario::TProfissionalUsuario(TForm& f, const TFiltroCodigo& filtro) : form_(f), filtro_(filtro) {}

// Reads the link afresh at each show: a user without one gets an empty, editable field and an
// enabled button. The filter row is held by reference and must outlive this object.
void TProfissionalUsuario::Mostra() {
  TEdit& e = Componente<TEdit>(form_, filtro_.Edit);
  TButton* b = filtro_.Botao.empty() ? nullptr : &Componente<TButton>(form_, filtro_.Botao);
  const std::string medico = Trim(uMM().Us_Usuario_medico);
  e.SetText(medico);
  // Setting the text does not leave the edit, so the look-up is run directly to fill the
  // description.
  if (!medico.empty()) ValidaFiltroCodigo(form_, filtro_);
  const bool fixo = !medico.empty();
  e.SetReadOnly(fixo);
  if (b) b->SetEnabled(!fixo);
}

}  // namespace vel
