/*
 * Prints the registration sheets of a range of patients and supplies the helper that adds photos
 * to a print dataset. The helper hooks the dataset's open and calculate events, so it is called in
 * the constructor, before Seleciona loads any row.
 */
#include "frame/u_sessao_atual.h"
#include "patients/prints/f_ficha_cadastral.h"

#include "data/u_classe_base.h"
#include "model/u_classe_cadsocial.h"
#include "platform/db/field.h"
#include "platform/ui/layout.h"
#include "platform/ui/session.h"

#include "ficha_cadastral_template.h"

namespace vel {

TfrmRel_Paciente_Ficha_Cadastral& frmRel_Paciente_Ficha_Cadastral() {
  return SessionInstance<TfrmRel_Paciente_Ficha_Cadastral>();
}

// The handlers hold Cache by reference, so the map must exist whenever Rel opens or calculates.
void LigaFotoPaciente(TClientDataSet& Rel, std::map<int64_t, std::string>& Cache) {
  Rel.BeforeOpen = [&Cache](TDataSet& ds) {
    // Emptied at each opening, so a photo changed since the last print is read again.
    Cache.clear();
    TClasse_Base::AddFields(ds);
    TClasse_Base::AddFieldsCalculated(ds, "FOTO", ftBlob, 0);
  };
  Rel.OnCalcFields = [&Cache](TDataSet& ds) {
    TField* n = ds.FindField("NMATRICULA");
    if (!n || n->IsNull() || n->AsLargeInt() <= 0) return;
    const int64_t nmat = n->AsLargeInt();
    auto it = Cache.find(nmat);
    // An empty result is stored too, so a patient without a photo is also looked up once.
    if (it == Cache.end()) it = Cache.emplace(nmat, TfrmRel_Paciente_Base::FotoDoPaciente(Variant(nmat))).first;
    if (!it->second.empty()) ds.FieldByName("FOTO").SetAsString(it->second);
  };
}

namespace {

constexpr TLayoutRow kLayout[] = {
    {.Name = "frmRel_Paciente_Ficha_Cadastral", .Caption = ".: Emissão de Ficha Cadastral"},
};

}  // namespace

TfrmRel_Paciente_Ficha_Cadastral::TfrmRel_Paciente_Ficha_Cadastral(TComponent* owner)
    : TfrmRel_Paciente_Base(owner, "frmRel_Paciente_Ficha_Cadastral") {
  ApplyLayout(*this, kLayout);
  // With the list tab hidden PorLista is false, and Seleciona handles the range alone.
  UsaSoIntervalo();
  LigaFotoPaciente(cdsRel, fotos_);
  repRel.SetTemplateOriginal(ficha_cadastral_template());
  OnShow = [this](TForm&) { edPacienteDe.SetFocus(); };
}

bool TfrmRel_Paciente_Ficha_Cadastral::Seleciona() {
  // Checked for the layout manager as well: this selection has no ModoLayout branch and loads the
  // real range.
  if (!ConfereFaixa()) return false;
  Le(cdsRel, TCadsocial.Get_SQL(10),
     {{"CD_UNIDADE", Variant(UnidadeAtualSessao())}, {"NMATRICULA1", Variant(De())}, {"NMATRICULA2", Variant(Ate())}});
  TClasse_Base::AddFields_DBPipeline(ppRel);
  return true;
}

}  // namespace vel
