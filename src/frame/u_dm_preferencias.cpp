// Tdm's user preferences (USUARIO_PREFERENCIA) and the per-user grid layouts.
#include "data/u_classe_base.h"
#include "data/u_grava_dados.h"
#include "data/utf8.h"
#include "platform/text/encoding.h"
#include "frame/u_dm.h"
#include "frame/u_dm_funcunidbgrid.h"
#include "frame/u_mm.h"
#include "model/u_classe_usuario_preferencia.h"
#include "platform/db/triplet.h"
#include "platform/ui/session.h"

namespace vel {

void Tdm::PreparaPreferencias() {
  LinkTriplet(sqlPreferencia, dspPreferencia, &cdsPreferencia, Conexao, poQuoteIdentifiers);
  sqlPreferencia.SetSQL(TUsuario_preferencia.Get_SQL(1));
  dspPreferencia.BeforeUpdateRecord = [](TDataSetProvider&, TClientDataSet&, TClientDataSet& delta, TUpdateKind, bool&) {
    TUsuario_preferencia.SetProviderFlags(delta);
  };
  dspPreferencia.AfterUpdateRecord = [this](TDataSetProvider&, TClientDataSet&, TClientDataSet& delta, TUpdateKind k) {
    Log(uMM().US_LOGIN, "USUARIO_PREFERENCIA", delta, k);
  };
  cdsPreferencia.AfterOpen = [](TDataSet& ds) { TUsuario_preferencia.SetFieldsProperties(ds); };
}

// Forms open forms, and each loads its own section: the sections loaded and not
// yet closed are kept as a stack, so that when a form opened by another closes its
// section the opener's comes back before it is read or written again.
void Tdm::CarregaPreferencias(int Usuario, const std::string& Tela) {
  const std::string tela = Utf8Upper(Tela);
  if (pilhaPreferencia_.empty() || pilhaPreferencia_.back() != std::pair{Usuario, tela}) {
    if (pilhaPreferencia_.size() >= 32) pilhaPreferencia_.erase(pilhaPreferencia_.begin());
    pilhaPreferencia_.emplace_back(Usuario, tela);
  }
  LeSecaoPreferencias(Usuario, tela);
}

void Tdm::LeSecaoPreferencias(int Usuario, const std::string& tela) {
  // What the section in memory changed is not lost when another one replaces it.
  if (cdsPreferencia.Active() && cdsPreferencia.ChangeCount() > 0) GravaDados({&cdsPreferencia});
  cdsPreferencia.Close();
  cdsGet_Data.Close();
  cdsGet_Data.SetCommandText(TUsuario_preferencia.Get_SQL(2));
  cdsGet_Data.Params.ParamByName("CD_USUARIO").SetAsInteger(Usuario);
  cdsGet_Data.Params.ParamByName("TELA").SetAsString(tela);
  cdsGet_Data.OpenSetDataTo(cdsPreferencia);
  telaPreferencia_ = tela;
  usuarioPreferencia_ = Usuario;
}

// The section on top of the stack, read again when another form's replaced it.
void Tdm::GaranteSecaoPreferencias() {
  if (pilhaPreferencia_.empty()) return;
  const auto& [usuario, tela] = pilhaPreferencia_.back();
  if (!cdsPreferencia.Active() || telaPreferencia_ != tela || usuarioPreferencia_ != usuario)
    LeSecaoPreferencias(usuario, tela);
}

// Rows are found by section and option: an option of one screen never answers
// for, nor is overwritten by, the option of the same name of another screen.
std::string Tdm::GetPreferencia(const std::string& Opcao, const std::string& Padrao) {
  GaranteSecaoPreferencias();
  if (!cdsPreferencia.Locate("TELA;OPCAO", {Variant(telaPreferencia_), Variant(Utf8Upper(Opcao))})) return Padrao;
  return cdsPreferencia.FieldByName("VALOR").AsString();
}

void Tdm::SetPreferencia(const std::string& Opcao, const std::string& Valor, const std::string& Tela, int Usuario) {
  const std::string tela = Utf8Upper(Tela), opcao = Utf8Upper(Opcao);
  GaranteSecaoPreferencias();
  if (!cdsPreferencia.Active()) LeSecaoPreferencias(Usuario, tela);
  cdsPreferencia.First();
  if (cdsPreferencia.Locate("CD_USUARIO;TELA;OPCAO", {Variant(Usuario), Variant(tela), Variant(opcao)})) {
    cdsPreferencia.Edit();
  } else {
    cdsPreferencia.Append();
    cdsPreferencia.FieldByName("CD_USUARIO").SetAsInteger(Usuario);
    cdsPreferencia.FieldByName("TELA").SetAsString(tela);
    cdsPreferencia.FieldByName("OPCAO").SetAsString(opcao);
  }
  cdsPreferencia.FieldByName("VALOR").SetAsString(Valor);
  cdsPreferencia.Post();
}

bool Tdm::GravaPreferencias() {
  if (cdsPreferencia.Active() && cdsPreferencia.ChangeCount() > 0 && GravaDados({&cdsPreferencia}) > 0) return false;
  FechaPreferencias();
  return true;
}

void Tdm::FechaPreferencias() {
  cdsPreferencia.Close();
  if (!pilhaPreferencia_.empty() && pilhaPreferencia_.back().second == telaPreferencia_) pilhaPreferencia_.pop_back();
  telaPreferencia_.clear();
}

void Tdm::CarregaConfigGrid(TForm& Formulario, TDBGrid& Grid_Org, const std::string& Tela) {
  // One binding per session: a second one replaces (and frees) the first.
  if (_dm_FuncUniDBGrid) Free(_dm_FuncUniDBGrid);
  _dm_FuncUniDBGrid = &Create<Tdm_FuncUniDBGrid>();
  _dm_FuncUniDBGrid->FRMGrid = &Formulario;
  _dm_FuncUniDBGrid->DBGrid = &Grid_Org;
  _dm_FuncUniDBGrid->Tela_Grid = Tela;
  _dm_FuncUniDBGrid->CarregaDBGrid();
}

void Tdm::SalvaConfigGrid() {
  if (!_dm_FuncUniDBGrid) return;
  Tdm_FuncUniDBGrid* m = _dm_FuncUniDBGrid;
  _dm_FuncUniDBGrid = nullptr;
  try {
    m->SalvarColunasDBGRID();
  } catch (...) {
    Free(m);
    throw;
  }
  Free(m);
}

}  // namespace vel
