/*
 * Runs a search-and-edit screen over a model dataset and its item dataset, which are loaded and
 * saved as a pair. The overridden hooks bring the items and the public box in line with the model
 * on show after an insert, a scroll or a change. The buttons then send both datasets in one
 * GravaDados call, where their order matters: model first on save, items first on delete. Tag sets
 * how the form ends: above 9 it closes after a save or cancel, otherwise it goes back to the list.
 */
#include "documents/u_cadastro_modelo.h"

#include "data/u_classe_base.h"
#include "data/u_estados_tela.h"
#include "data/u_grava_dados.h"
#include "data/u_log_servidor.h"
#include "data/u_mensagens.h"
#include "data/u_rotinas_dataset.h"
#include "data/utf8.h"
#include "platform/text/encoding.h"

namespace vel {

// familia_ is a reference, so the Familia passed in must outlive the form. Itens() is pure virtual
// at this point, which is why the wiring waits for Liga.
TCadastroModelo::TCadastroModelo(TComponent* owner, std::string name, const TFamiliaCadastroModelo& Familia)
    : TForm(owner, std::move(name)),
      TTelaCadastro(static_cast<TForm&>(*this)),
      dbeDescricao(this, "dbe" + std::string(Familia.Descricao)),
      familia_(Familia) {}

void TCadastroModelo::Liga() {
  dbeDescricao.SetDataSource(&dsCadastro);
  dbeDescricao.SetDataField(std::string(familia_.Descricao));
  dbeDescricao.SetCharCase(ecUpperCase);
  edPesquisa.SetCharCase(ecUpperCase);
  edPesquisa.OnKeyDown = [this](TComponent&, int& Key, TShiftState) {
    if (Key == vk::Return) btnPesquisaClick();
  };
  dsItens.SetDataSet(&Itens());
  dbgItens.SetDataSource(&dsItens);
  dbgItens.SetReadOnly(true);
  // Tag 20 opens straight into changing the model it was given.
  OnShow = [this, mostra = OnShow](TForm& f) {
    // The handler found in OnShow when Liga ran was copied into this one and goes first; replacing
    // it outright would lose what it does.
    if (mostra) mostra(f);
    if (Tag == 20) btnAlterarClick();
  };
  btnSalvar.OnClick = [this](TComponent&) { SalvarClick(); };
  btnCancelar.OnClick = [this](TComponent&) { CancelarClick(); };
  btnExcluir.OnClick = [this](TComponent&) { ExcluirClick(); };
}

TComandoCadastro TCadastroModelo::MontaPesquisa() {
  const std::string t = Utf8Upper(Trim(edPesquisa.Text()));
  const std::string base = familia_.Modelo->Get_SQL(0);
  if (t.empty()) return {base};
  // The typed text travels as a parameter, and only the family's own names are joined into the
  // SQL. The base query must have no WHERE of its own, as one is added here.
  TComandoCadastro q{base + " WHERE UPPER(" + std::string(familia_.Descricao) + ") LIKE '%' || :DESCRICAO || '%'"};
  q.Busca("DESCRICAO", t, std::string(familia_.Tabela), std::string(familia_.Descricao));
  return q;
}

// A null Modelo still leaves the items open, only without rows, so that a new model can take items
// at once.
void TCadastroModelo::CarregaItens(const Variant& Modelo) {
  Itens().Close();
  Itens().SetCommandText(familia_.Itens->Get_SQL(Modelo.IsNull() ? 1 : 2));
  if (!Modelo.IsNull()) Itens().Params.ParamByName(std::string(familia_.Chave)).SetValue(Modelo);
  Itens().Open();
}

// A blank CD_MEDICO means public. A model being inserted has no owner yet either, so that state is
// left out, or each new model would show as public.
void TCadastroModelo::MarcaPublico() {
  TClientDataSet& m = Cadastro();
  chPublico.SetChecked(m.Active() && !m.IsEmpty() && m.State() != dsInsert &&
                       Trim(m.FieldByName("CD_MEDICO").AsString()).empty());
}

void TCadastroModelo::AoMostrar() {
  if (Tag != 20) return;
  tsVisualizar.SetTabVisible(false);
  TClientDataSet& m = Cadastro();
  const std::string chave(familia_.Chave);
  m.Close();
  m.SetCommandText(familia_.Modelo->Get_SQL(2));
  m.Params.ParamByName(chave).SetAsString(vCodigo);
  m.Open();
  CarregaItens(m.IsEmpty() ? Variant::Null() : m.FieldByName(chave).Value());
  MarcaPublico();
}

void TCadastroModelo::AposInserir() {
  CarregaItens(Variant::Null());
  chPublico.SetChecked(false);
}

void TCadastroModelo::AposRolar() {
  TClientDataSet& m = Cadastro();
  CarregaItens(m.Active() && !m.IsEmpty() ? m.FieldByName(std::string(familia_.Chave)).Value() : Variant::Null());
  MarcaPublico();
}

void TCadastroModelo::AposAlterar() {
  MarcaPublico();
  if (Itens().Active()) EditaRegistro(Itens());
}

bool TCadastroModelo::PostaItem() {
  // Having nothing to post counts as success, so SalvarClick can call this without looking at the
  // items first.
  if (!Itens().Active() || Itens().State() == dsBrowse) return true;
  try {
    Itens().Post();
    return true;
  } catch (const EAbort&) {
    // EAbort is the silent exception: the post is refused without a message, while others show
    // their text.
    return false;
  } catch (const std::exception& e) {
    Mensagem(e.what(), 1);
    return false;
  }
}

void TCadastroModelo::EditaItem() {
  // An item already being inserted or edited is left alone, so what was typed stays.
  if (Itens().State() != dsBrowse) return;
  if (Itens().IsEmpty()) Itens().Append();
  else Itens().Edit();
}

void TCadastroModelo::SalvarClick() {
  TClientDataSet& m = Cadastro();
  if (Trim(dbeDescricao.Text()).empty()) {
    Falha("A descrição do modelo é obrigatória!", &dbeDescricao);
    return;
  }
  if (Editando()) {
    // With vCD_MEDICO "123", an unticked box writes 123 and a ticked one clears the column, which
    // MarcaPublico later reads as public.
    if (!chPublico.Checked() && !Trim(vCD_MEDICO).empty()) m.FieldByName("CD_MEDICO").SetAsString(Trim(vCD_MEDICO));
    else m.FieldByName("CD_MEDICO").Clear();
    try {
      m.Post();
    } catch (const std::exception& e) {
      Mensagem(e.what(), 1);
      return;
    }
  }
  if (!PostaItem()) return;
  const std::string descricao(familia_.Descricao);
  // Taken before the save and the new search, which can move or reload the data; the name then
  // finds the model in the list.
  const std::string nome = m.FieldByName(descricao).AsString();
  // Model first: new items take its new key. A failed save keeps the screen in edit.
  if (GravaDados({&m, &Itens()}) != 0) return;
  ModoConsulta(*this);
  // With no list on show, the saved name becomes the search text and the search below brings the
  // model up.
  if (!cdsLista.Active() || cdsLista.IsEmpty()) edPesquisa.SetText(nome);
  Mensagem("Registro salvo com sucesso!", 2);
  if (Tag > 9) {
    Fecha(mrOk);
    return;
  }
  btnPesquisaClick();
  if (cdsLista.Active()) cdsLista.Locate(descricao, Variant(nome));
}

void TCadastroModelo::CancelarClick() {
  TClientDataSet& m = Cadastro();
  if (Tag > 9) {
    if (Itens().Active() && Itens().State() != dsBrowse) Itens().Cancel();
    if (Editando()) m.Cancel();
    m.Close();
    Itens().Close();
    Fecha(mrCancel);
    return;
  }
  m.Close();
  Itens().Close();
  pgcPrincipal.SetActivePage(&tsCadastro);
  ModoConsulta(*this);
  MostraNavegacao();
  if (cdsLista.Active() && !cdsLista.IsEmpty()) {
    CarregaRegistro();
    AposRolar();
  }
}

void TCadastroModelo::ExcluirClick() {
  TClientDataSet& m = Cadastro();
  if (!m.Active() || m.IsEmpty()) {
    Mensagem("Nenhum registro foi selecionado!", 2);
    return;
  }
  if (MensagemConfirmacao(PerguntaExclusao(), mtConfirmation, mbYesNo) != mrYes) return;
  try {
    // Each Delete takes out the current row, so three items take three passes.
    if (Itens().Active())
      while (!Itens().IsEmpty()) Itens().Delete();
    m.Delete();
    // Items first, then the model, in one save.
    if (GravaDados({&Itens(), &m}) == 0) btnPesquisaClick();
  } catch (const std::exception& e) {
    LogServidor(std::string("Excluir modelo: ") + e.what());
    Mensagem(familia_.Textos.MsgExcluir, 0);
  }
}

}  // namespace vel
