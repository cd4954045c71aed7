// The dental rules of TdmVel: a procedure's PREG_ODONTO row against the place of
// a row, and the sex rules of CID and CIAP codes. The codes are bound, never
// spliced into the statements.
#include <optional>
#include <string>

#include "data/u_mensagens.h"
#include "data/u_rotinas_dataset.h"
#include "data/utf8.h"
#include "frame/u_dm.h"
#include "frame/u_dm_velantrio.h"
#include "frame/u_validacao_odonto.h"
#include "model/u_classe_preg_odonto.h"

namespace vel {

namespace {

// Checks a procedure's dental flags against one place in the mouth, and a patient's sex against
// the rule stored for a CID or CIAP code. The public methods only choose the place, or the SQL and
// wording; ValidaLugarOdonto and ValidaSexo run the lookup, leave the decision to RecusaOdonto or
// SexoAceito, and show the message on a refusal. The query datasets belong to dm() and serve other
// lookups too, so each use closes the dataset, sets and binds the statement, opens it, copies the
// result out and closes it again.
std::optional<TRegraOdonto> LeRegraOdonto(const std::string& Procedimento) {
  TClientDataSet& v = dm().cdsGet_Values;
  v.Close();
  v.SetCommandText(TPreg_odonto.Get_SQL(2));
  v.Params.ParamByName("CD_PROCED").SetAsString(Procedimento);
  v.Open();
  std::optional<TRegraOdonto> r;
  // With no row the result stays empty, so RecusaOdonto can tell a procedure without a dental rule
  // from one whose flags are all off.
  if (!v.IsEmpty()) {
    // Only an exact upper-case 'S' counts.
    auto flag = [&](const char* c) {
      TField& f = v.FieldByName(c);
      return !f.IsNull() && Trim(f.AsString()) == "S";
    };
    r = TRegraOdonto{flag("FLG_PERMANENTE"), flag("FLG_DECIDUO"), flag("FLG_SEXTANTE"), flag("FLG_ARCADA"),
                     flag("FLG_BOCA")};
  }
  v.Close();
  return r;
}

bool ValidaLugarOdonto(const std::string& Procedimento, TLugarOdonto Lugar) {
  const std::optional<TRecusaOdonto> recusa = RecusaOdonto(LeRegraOdonto(Procedimento), Lugar);
  if (!recusa) return true;
  Mensagem(recusa->Mensagem, recusa->Tipo);
  return false;
}

bool ValidaSexo(const char* Sql, const char* Coluna, const char* Rotulo, const char* Compativel, const std::string& Sexo,
                TField& Campo, bool Limpar) {
  const std::string codigo = Campo.DisplayText();
  // Without a code or a sex there is nothing to compare: the check passes and no query runs.
  if (codigo.empty() || Sexo.empty()) return true;
  TClientDataSet& d = dm().cdsGet_Data;
  d.Close();
  d.SetCommandText(Sql);
  d.Params.ParamByName("CODIGO").SetAsString(codigo);
  d.Open();
  // A code found with no rule of its own fits either sex; one the table lacks, none.
  std::optional<std::string> regra;
  if (!d.IsEmpty()) regra = d.FieldByName(Coluna).IsNull() ? std::string() : Trim(d.FieldByName(Coluna).AsString());
  d.Close();
  if (SexoAceito(regra, Sexo)) return true;
  Mensagem(std::string(Rotulo) + "\"" + codigo + "\"" + Compativel + "\"" + Sexo + "\"!", 2);
  // Clearing the field does not turn the refusal into a pass: the caller still gets false. The
  // record is put in edit first because a field cannot be changed while its dataset is only
  // browsing.
  if (Limpar) {
    EditaRegistro(Campo.DataSet());
    Campo.Clear();
  }
  return false;
}

}  // namespace

bool TdmVel::Validar_Proc_Dente(const std::string& Procedimento, const std::string& Dente) {
  // A tooth that DenteDeciduo does not recognise is checked as a permanent one.
  return ValidaLugarOdonto(Procedimento, DenteDeciduo(Dente) ? TLugarOdonto::Deciduo : TLugarOdonto::Permanente);
}
bool TdmVel::Validar_Proc_Sextante(const std::string& Procedimento, const std::string&) {
  return ValidaLugarOdonto(Procedimento, TLugarOdonto::Sextante);
}
bool TdmVel::Validar_Proc_Arcada(const std::string& Procedimento, const std::string&) {
  return ValidaLugarOdonto(Procedimento, TLugarOdonto::Arcada);
}
bool TdmVel::Validar_Proc_Boca(const std::string& Procedimento) {
  return ValidaLugarOdonto(Procedimento, TLugarOdonto::Boca);
}

bool TdmVel::Validar_Sexo_Cid(const std::string& Sexo, TField& Campo, bool Limpar) {
  return ValidaSexo("SELECT SEXO FROM CID WHERE CD_CID = :CODIGO", "SEXO", "O CID ", " não é compativel com o Sexo ", Sexo,
                    Campo, Limpar);
}
bool TdmVel::Validar_Sexo_Ciap(const std::string& Sexo, TField& Campo, bool Limpar) {
  return ValidaSexo("SELECT FLG_SEXO FROM CADCIAP WHERE CD_SIA = :CODIGO", "FLG_SEXO", "O CIAP ",
                    " não é compatível com o Sexo ", Sexo, Campo, Limpar);
}

}  // namespace vel
