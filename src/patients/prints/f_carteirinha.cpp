#include "frame/u_sessao_atual.h"
#include "patients/prints/f_carteirinha.h"

#include "data/u_classe_base.h"
#include "model/u_classe_cadsocial.h"
#include "patients/prints/f_ficha_cadastral.h"
#include "platform/ui/layout.h"
#include "platform/ui/session.h"

#include "carteirinha_template.h"

namespace vel {

TfrmRel_Paciente_Carteirinha& frmRel_Paciente_Carteirinha() { return SessionInstance<TfrmRel_Paciente_Carteirinha>(); }

namespace {

constexpr TLayoutRow kLayout[] = {
    {.Name = "frmRel_Paciente_Carteirinha", .Caption = ".: Emissão de Carteirinhas"},
};

}  // namespace

TfrmRel_Paciente_Carteirinha::TfrmRel_Paciente_Carteirinha(TComponent* owner)
    : TfrmRel_Paciente_Base(owner, "frmRel_Paciente_Carteirinha") {
  ApplyLayout(*this, kLayout);
  LigaFotoPaciente(cdsRel, fotos_);
  repRel.SetTemplateOriginal(carteirinha_template());
  OnShow = [this](TForm&) { edPacienteDe.SetFocus(); };
}

bool TfrmRel_Paciente_Carteirinha::Seleciona() {
  const int unidade = UnidadeAtualSessao();
  // The layout manager only needs the columns: an empty range.
  if (ModoLayout()) {
    Le(cdsRel, TCadsocial.Get_SQL(10),
       {{"CD_UNIDADE", Variant(unidade)}, {"NMATRICULA1", Variant(0)}, {"NMATRICULA2", Variant(0)}});
  } else if (PorLista()) {
    std::vector<int64_t> numeros;
    if (!ConfereLista(numeros)) return false;
    std::vector<std::pair<std::string, Variant>> p = {{"CD_UNIDADE", Variant(unidade)}};
    for (size_t i = 0; i < numeros.size(); ++i) p.emplace_back("N" + std::to_string(i), Variant(numeros[i]));
    Le(cdsRel, TCadsocial.Get_SQL(27) + "WHERE P.NMATRICULA" + ListaParametros(numeros.size()) + " ORDER BY P.NMATRICULA",
       p);
  } else if (pgcSelecao.ActivePage() == &tsIntervalo) {
    if (!ConfereFaixa()) return false;
    Le(cdsRel, TCadsocial.Get_SQL(10),
       {{"CD_UNIDADE", Variant(unidade)}, {"NMATRICULA1", Variant(De())}, {"NMATRICULA2", Variant(Ate())}});
  } else {
    pgcSelecao.SetActivePage(&tsIntervalo);
    return false;
  }
  TClasse_Base::AddFields_DBPipeline(ppRel);
  return true;
}

}  // namespace vel
