// The auxiliary registers kept in TdmVel (services, symptoms, attendance, referral,
// sheet, identity, trip-expense, transport and surveillance types, diseases and
// specialties) and the transport bookings: what their datasets do when they open
// and how a new row starts. The key rules of their providers are in the members'
// table (u_dm_velantrio_membros.cpp).
#include <cstdint>

#include "data/u_classe_base.h"
#include "data/u_gera_id.h"
#include "data/utf8.h"
#include "frame/u_change_velantrio.h"
#include "frame/u_dm.h"
#include "frame/u_dm_velantrio.h"
#include "frame/u_dm_velantrio_regras.h"
#include "frame/u_mm.h"
#include "model/u_classe_cadservico.h"
#include "model/u_classe_especialidades.h"
#include "model/u_classe_vig_tipo.h"
#include "platform/core/datetime.h"
#include "platform/core/variant.h"

namespace vel {

namespace {

using regras_vel::LigaRegra;

// A new row whose code the provider gives (or the user types over): 0 until then.
void CodigoZero(TClientDataSet& cds, const char* campo) {
  cds.OnNewRecord = [campo](TDataSet& ds) { ds.FieldByName(campo).SetAsInteger(0); };
}

}  // namespace

void TdmVel::LigaAuxiliares() {
  cdsServico.BeforeOpen = [](TDataSet& ds) {
    TClasse_Base::AddFields(ds);
    TCadservico.SetFieldsProperties(ds);
    LigaRegra(ds, "CD_GRUPO_SERVICO", &TChange_velantrio::CD_GRUPO_SERVICO_OnChange);
    LigaRegra(ds, "CD_ESPEC", &TChange_velantrio::CD_ESPEC_OnChange);
    LigaRegra(ds, "CD_PROCED", &TChange_velantrio::CD_PROCED_OnChange);
    LigaRegra(ds, "CD_LABO", &TChange_velantrio::CD_EXAME_LABO_OnChange);
    LigaRegra(ds, "CD_RAIOX", &TChange_velantrio::CD_EXAME_RAIOX_OnChange);
    LigaRegra(ds, "CD_ENCAM_EXCLUSIVO", &TChange_velantrio::CD_ENCAM_EXCLUSIVO_OnChange);
  };
  cdsServico.OnNewRecord = [](TDataSet& ds) {
    ds.FieldByName("CD_SERVICO").SetAsInteger(0);
    ds.FieldByName("FLG_ATIVO").SetAsString("S");
  };

  CodigoZero(cdsTipAtend, "CD_TIPO_ATEND");
  CodigoZero(cdsTipIdent, "CD_TIPOIDENT");
  CodigoZero(cdsTipLan, "CD_VIAGEM_TP_LANCTO");
  CodigoZero(cdsTipTrans, "CD_AGENDATRANSP_TIPO");
  CodigoZero(cdsAgravo, "CD_AGRAVO");

  cdsTipEnca.AfterOpen = [](TDataSet& ds) {
    LigaRegra(ds, "CD_TIPOENCA_GRUPO", &TChange_velantrio::CD_TIPOENCA_GRUPO_OnChange);
  };
  CodigoZero(cdsTipEnca, "CD_ENCAM");
  // A layout belongs to the referral type being edited (a new one too: its 0 is
  // replaced by the key the save gives it); none current leaves it empty.
  cdsTipLay.OnNewRecord = [this](TDataSet& ds) {
    const bool temTipo = cdsTipEnca.Active() && (cdsTipEnca.State() == dsInsert || !cdsTipEnca.IsEmpty());
    if (temTipo) ds.FieldByName("CD_ENCAM").SetValue(cdsTipEnca.FieldByName("CD_ENCAM").Value());
  };

  cdsTipFicha.OnNewRecord = [](TDataSet& ds) { ds.FieldByName("FLG_MOSTRAR_RECEPCAO").SetAsString("S"); };

  cdsTipVig.BeforeOpen = [](TDataSet& ds) {
    TClasse_Base::AddFields(ds);
    TVig_tipo.SetFieldsProperties(ds);
  };

  cdsEspec.BeforeOpen = [](TDataSet& ds) {
    TClasse_Base::AddFields(ds);
    TEspecialidades.SetFieldsProperties(ds);
    LigaRegra(ds, "CD_CBO", &TChange_velantrio::CD_CBO_OnChange);
  };

  // A booking has its number from the start: the screens show it while it is typed.
  cdsAgeTra.OnNewRecord = [](TDataSet& ds) {
    ds.FieldByName("CD_AGENDATRANSP").SetAsInteger(GeraID("AGENDATRANSP"));
    TClientDataSet& ua = dm().cdsUA;
    if (ua.Active() && !ua.IsEmpty()) ds.FieldByName("CD_UNIDADE").SetValue(ua.FieldByName("CD_UNIDADE").Value());
    ds.FieldByName("DATAAGEND").SetAsDateTime(Now());
    ds.FieldByName("FLG_IDA").SetAsString("S");
    ds.FieldByName("FLG_VOLTA").SetAsString("S");
    ds.FieldByName("FLG_TIPO_CONSULTA").SetAsString("SUS");
    int64_t usuario = 0;
    if (TryStrToInt64(Trim(uMM().US_CODIGO), usuario) && usuario > 0)
      ds.FieldByName("CD_USUARIO").SetAsInteger(static_cast<int>(usuario));
  };
}

}  // namespace vel
