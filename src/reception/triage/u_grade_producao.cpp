/*
 * Turns button clicks and key presses on a grid into changes to its production dataset. Both
 * routes reach the same actions, and each action first checks that the dataset is active and the
 * entry open. A picker then puts the row in edit, opens a search screen with values from that row,
 * and writes back the choice only on mrOk. Cancelling a picker therefore leaves the row open in
 * edit, still to be posted or cancelled. Liga has to run first; before it, the actions do nothing.
 */
#include "reception/triage/u_grade_producao.h"

#include "data/u_rotinas_dataset.h"
#include "data/utf8.h"
#include "frame/f_pesquisa_simples.h"
#include "frame/u_dm_velantrio.h"
#include "frame/u_registro_telas.h"
#include "platform/db/clientdataset.h"
#include "platform/ui/button.h"
#include "platform/ui/dbgrid.h"

namespace vel {

namespace {
// The header writes its keys as 0x70 plus an offset without including the key constants. Should
// vk::F1 ever differ, the build stops here instead of the pickers moving to other keys.
static_assert(vk::F1 == 0x70, "the pickers' keys are counted from F1");

}  // namespace

// Null buttons are skipped, so a screen passes only those it has. The grid's OnKeyDown is
// replaced, not chained. Teclas is read at each key press, so it may be set before or after this
// call.
void TGradeProducao::Liga(TDBGrid& grid, TClientDataSet& cds, TBotoes b, std::function<bool()> editavel) {
  grid_ = &grid;
  cds_ = &cds;
  editavel_ = std::move(editavel);
  auto liga = [](TButton* bt, std::function<void()> f) {
    if (bt) bt->OnClick = [f](TComponent&) { f(); };
  };
  liga(b.incluir, [this] { Incluir(); });
  liga(b.procedimento, [this] { Procedimento(); });
  liga(b.excluir, [this] { Excluir(); });
  liga(b.especialidade, [this] { Especialidade(); });
  liga(b.profissional, [this] { Profissional(); });
  liga(b.servico, [this] { ServicoClassificacao(); });
  liga(b.cid, [this] { Cid(); });
  grid.OnKeyDown = [this](TComponent&, int& Key, TShiftState) { Tecla(Key); };
}

// The order matters: the pointer is tested before it is used, and an empty std::function would
// throw if called.
bool TGradeProducao::Pronto() { return cds_ && cds_->Active() && editavel_ && editavel_(); }

// An empty dataset has no row to edit, so one is appended. A row already in edit or insert is left
// as it is, keeping what was typed.
void TGradeProducao::Edita() {
  if (cds_->State() != dsEdit && cds_->State() != dsInsert) {
    if (cds_->IsEmpty()) cds_->Append();
    else cds_->Edit();
  }
}

// A handled key is set to 0 so that the grid does not act on it too; false leaves it for the
// grid's normal handling.
bool TGradeProducao::Tecla(int& Key) {
  if (!Pronto()) return false;
  if (Key == Teclas.procedimento) {
    Procedimento();
    Key = 0;
    return true;
  }
  if (Key == Teclas.especialidade) {
    Especialidade();
    Key = 0;
    return true;
  }
  if (Key == Teclas.profissional) {
    Profissional();
    Key = 0;
    return true;
  }
  if (Key == Teclas.servico) {
    ServicoClassificacao();
    Key = 0;
    return true;
  }
  // Key 0 means both "no picker" and "already consumed", so without the first test a consumed key
  // would open the CID picker.
  if (Teclas.cid != 0 && Key == Teclas.cid) {
    Cid();
    Key = 0;
    return true;
  }
  switch (Key) {
    case vk::Insert: Incluir(); break;
    case vk::Delete:
      if (!TemLinhaAtual(*cds_)) return false;
      Excluir();
      break;
    // With an open edit, Down only posts and stays on the row. Otherwise, on row 3 of 3 it
    // appends, and on row 2 of 3 it returns false so that the grid moves down itself.
    case vk::Down:
      if (cds_->State() == dsEdit || cds_->State() == dsInsert) cds_->Post();
      else if (cds_->RecNo() == cds_->RecordCount()) cds_->Append();
      else return false;
      break;
    case vk::Up:
      if (cds_->State() == dsEdit || cds_->State() == dsInsert) cds_->Post();
      else return false;
      break;
    default: return false;
  }
  Key = 0;
  return true;
}

// Any open row is posted before the new one is appended. Cancelling the professional picker keeps
// the new row, still without a professional.
void TGradeProducao::Incluir() {
  if (!Pronto()) return;
  if (cds_->State() == dsEdit || cds_->State() == dsInsert) cds_->Post();
  cds_->Append();
  if (!IncluirPesquisaProfissional) return;
  TPedidoTela p{"", "frmPesq_Profissional", 0};
  p.Com("UNIDADE", Variant("A"));
  TResultadoTela r = AbreTela(p, "Pesquisa de Profissionais");
  if (r.ModalResult == mrOk && !r.Valor("CD_MEDICO").IsNull())
    cds_->FieldByName("CD_MEDICO").SetAsString(r.Valor("CD_MEDICO").AsString());
}

void TGradeProducao::Procedimento() {
  if (!Pronto()) return;
  Edita();
  TPedidoTela p{"", "frmPesq_Procedimento_SUS", 0};
  p.Com("CBO", Variant(TextoCampo(*cds_, "CD_CBO")));
  TResultadoTela r = AbreTela(p, "Pesquisa de Procedimentos");
  if (r.ModalResult == mrOk && !r.Valor("CD_PROCED").IsNull())
    cds_->FieldByName("CD_PROCED").SetAsString(r.Valor("CD_PROCED").AsString());
}

void TGradeProducao::Excluir() {
  if (!Pronto() || !TemLinhaAtual(*cds_)) return;
  // A row still being inserted is not stored yet, so it is cancelled; Delete is for stored rows.
  if (cds_->State() == dsInsert) cds_->Cancel();
  else cds_->Delete();
  if (grid_) grid_->Refresh();
}

void TGradeProducao::Cid() {
  if (!Pronto()) return;
  Edita();
  TPedidoTela p{"", "frmPesq_CID", 0};
  p.Com("PROCEDIMENTO", Variant(TextoCampo(*cds_, "CD_PROCED")));
  TResultadoTela r = AbreTela(p, "Pesquisa de CID");
  if (r.ModalResult == mrOk && !r.Valor("CD_CID").IsNull())
    cds_->FieldByName("CD_CID").SetAsString(r.Valor("CD_CID").AsString());
}

void TGradeProducao::Especialidade() {
  if (!Pronto()) return;
  Edita();
  PesquisaCampo("Especialidades", "ESPECIALIDADES", "CD_ESPEC", "ESPECIFICACAO", cds_->FieldByName("CD_ESPEC"));
}

bool PesquisaProfissionalProducao(TField& Medico, TField* Espec, std::string* EspecEscolhida) {
  const bool lotacao = dmVel().vValidarLotacao;
  TPedidoTela p{"", lotacao ? "frmPesq_Lotacao" : "frmPesq_Profissional", 0};
  p.Com("UNIDADE", Variant("A"));
  TResultadoTela r = AbreTela(p, lotacao ? "Lotações" : "Pesquisa de Profissionais");
  if (r.ModalResult != mrOk || r.Valor("CD_MEDICO").IsNull()) return false;
  const std::string espec = lotacao && !r.Valor("CD_ESPEC").IsNull() ? r.Valor("CD_ESPEC").AsString() : std::string();
  // Written only after a choice, so on a false return the caller's string keeps its old value. The
  // specialty field is filled after the professional, so the posting's value is the last one
  // written.
  if (EspecEscolhida) *EspecEscolhida = espec;
  Medico.SetAsString(r.Valor("CD_MEDICO").AsString());
  if (Espec && !espec.empty()) Espec->SetAsString(espec);
  return true;
}

void TGradeProducao::Profissional() {
  if (!Pronto()) return;
  Edita();
  std::string espec;
  // Without the posting check espec is always empty, and storing it would erase the specialty kept
  // from an earlier posting.
  if (PesquisaProfissionalProducao(cds_->FieldByName("CD_MEDICO"), &cds_->FieldByName("CD_ESPEC"), &espec) &&
      dmVel().vValidarLotacao)
    CDESPEC_Selecionada = espec;
}

void TGradeProducao::ServicoClassificacao() {
  if (!Pronto()) return;
  Edita();
  TPedidoTela p{"", "frmPesq_Servico_Classificacao", 0};
  p.Com("SERVICO", Variant(TextoCampo(*cds_, "CD_SERVICO")))
      .Com("PROCEDIMENTO", Variant(TextoCampo(*cds_, "CD_PROCED")))
      .Com("ESPECIALIDADE", Variant(TextoCampo(*cds_, "CD_ESPEC")));
  TResultadoTela r = AbreTela(p, "Serviço/Classificação");
  // Left without a choice, the row keeps its pair.
  if (r.ModalResult != mrOk) return;
  // The class is emptied before the service changes: if the picker returns a service without a
  // class, the old class must not stay paired with the new service.
  cds_->FieldByName("CD_CLASS").Clear();
  if (!r.Valor("CD_SERVICO").IsNull()) cds_->FieldByName("CD_SERVICO").SetAsString(r.Valor("CD_SERVICO").AsString());
  if (!r.Valor("CD_CLASS").IsNull()) cds_->FieldByName("CD_CLASS").SetAsString(r.Valor("CD_CLASS").AsString());
}

}  // namespace vel
