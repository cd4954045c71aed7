// The prescription datasets of TdmVel: the header (cdsRec) numbered per unit and
// year in the save, its items (cdsItRec) taking the header's new number, the
// medicines kept on a sheet (cdsFARec), the stored PDFs (cdsRecPDF) and the other
// medicines (dspOutMed), each with its audit rows.
#include <cmath>
#include <cstdio>
#include <string>

#include "data/u_classe_base.h"
#include "data/u_gera_id.h"
#include "data/u_mensagens.h"
#include "data/utf8.h"
#include "frame/u_change_velantrio.h"
#include "frame/u_dm.h"
#include "frame/u_dm_lista.h"
#include "frame/u_dm_velantrio.h"
#include "frame/u_dm_velantrio_regras.h"
#include "frame/u_mm.h"
#include "model/u_classe_cadest_outros.h"
#include "model/u_classe_fichaatendimento_prescricao.h"
#include "model/u_classe_fichaatendimento_receita.h"
#include "model/u_classe_receita.h"
#include "model/u_classe_receita_item.h"
#include "model/u_classe_receita_modelo.h"
#include "platform/core/datetime.h"
#include "platform/core/errors.h"

namespace vel {

namespace {

using namespace regras_vel;

// Wires the editing events of the client datasets and the saving events of their providers. While
// a row is edited, the dataset handlers bind field rules, fill defaults, number items and refuse
// bad rows. During the save, the provider handlers set the update flags, replace a key of 0 and
// write the audit row. A header's number exists only from its provider's BeforeUpdateRecord on,
// which leaves it with DeixaChave for the item provider to fetch with ChaveDoPai, so headers must
// be applied before their items. Defaults go through a helper that skips a field the dataset does
// not have.
void DefineVelantrioReceitas(TDataSet& ds, const char* campo, const Variant& v) {
  if (TField* f = ds.FindField(campo)) f->SetValue(v);
}

// A current record, also one being inserted.
bool TemRegistro(TDataSet& ds) { return ds.Active() && (ds.State() == dsInsert || !ds.IsEmpty()); }

// The highest CD_ITEM of the rows the dataset holds (0 when none).
int MaiorItem(TDataSet& ds) {
  int maior = 0;
  TField* f = ds.FindField("CD_ITEM");
  // Without the field the result is 0, so numbering based on it starts at 1.
  if (!f) return 0;
  // Every row is visited because the order of the set says nothing about CD_ITEM: rows numbered 1,
  // 4, 2 give 4.
  for (int i = 0; i < ds.RecordCount(); ++i)
    ds.WithRecord(i, [&] {
      if (!f->IsNull() && f->AsInteger() > maior) maior = f->AsInteger();
    });
  return maior;
}

// QTD read as a whole number.
int QuantidadeInteira(TDataSet& ds) {
  TField* f = ds.FindField("QTD");
  if (!f || f->IsNull()) return 0;
  // Truncation goes toward zero, so 2.9 gives 2 and 0.5 gives 0. The BeforePost checks that
  // compare this with 0 therefore refuse a fraction below one just as they refuse a blank
  // quantity.
  return static_cast<int>(std::trunc(f->AsFloat()));
}

// VLR_TOTAL = QTD x VLR_UNITARIO (4 decimals), written only when it changes.
void TotalDoItem(TField& Sender) {
  // The dataset is taken from the changed field, which lets the same rule serve both QTD and
  // VLR_UNITARIO whichever is typed first.
  TDataSet& ds = Sender.DataSet();
  TField* qtd = ds.FindField("QTD");
  TField* unit = ds.FindField("VLR_UNITARIO");
  TField* total = ds.FindField("VLR_TOTAL");
  // With either factor still blank the total keeps whatever it had.
  if (!qtd || !unit || !total || qtd->IsNull() || unit->IsNull()) return;
  // For example, 3 x 1.23456 = 3.70368, which scales to 37036.8, rounds to 37037 and is stored as
  // 3.7037.
  const double v = std::round(qtd->AsFloat() * unit->AsFloat() * 10000.0) / 10000.0;
  // The tolerance is far below the 0.0001 step of the rounded value, so floating point noise does
  // not count as a change.
  if (total->IsNull() || std::fabs(total->AsFloat() - v) > 1e-9) total->SetAsFloat(v);
}

}  // namespace

void TdmVel::LigaItensReceita(TClientDataSet& itens) {
  // The handlers run after this method has returned, so they hold the dataset's address by value,
  // and the dataset must stay at that address while they are attached. They need it because Tag is
  // reached through the client dataset.
  TClientDataSet* cds = &itens;
  itens.BeforeOpen = [](TDataSet& ds) {
    // The fields must exist before anything below: LigaRegra silently does nothing for a field it
    // cannot find, so a rule bound earlier would never fire.
    TClasse_Base::AddFields(ds);
    TReceita_item.SetFieldsProperties(ds);
    // CD_POSOLOGIA is added by hand as a calculated field, and has to be there before its own rule
    // is bound at the end of this handler.
    TClasse_Base::AddFieldsCalculated(ds, "CD_POSOLOGIA", ftInteger, 0);
    LigaRegra(ds, "CADPRO", &TChange_velantrio::CADPRO_ROnChange);
    LigaRegra(ds, "CD_MEDICAMENTO", &TChange_velantrio::CD_MEDICAMENTO_ROnChange);
    LigaRegra(ds, "QTD", &TotalDoItem);
    LigaRegra(ds, "VLR_UNITARIO", &TotalDoItem);
    LigaRegra(ds, "CD_APLICACAO", &TChange_velantrio::CD_APLICACAO_OnChange);
    LigaRegra(ds, "CD_POSOLOGIA", &TChange_velantrio::CD_POSOLOGIA_OnChange);
  };
  // A new item follows the highest of the rows held and of those read at opening: a
  // stored item deleted in this edit keeps its number (its delete and the new row go
  // in one save), a draft deleted before any save gives its number back, so the
  // printed items run from 1.
  auto proximo = std::make_shared<int>(1);
  itens.AfterOpen = [cds](TDataSet& ds) { cds->Tag = MaiorItem(ds); };
  // Worked out before the new row exists, so that row cannot take part in the scan. Opened with
  // items 1 to 3, the Tag is 3; after deleting item 3 the next is max(3, 2) + 1 = 4. In a new
  // prescription the Tag is 0; after drafts 1 and 2, deleting 2 gives max(0, 1) + 1 = 2.
  itens.BeforeInsert = [cds, proximo](TDataSet& ds) { *proximo = std::max(cds->Tag, MaiorItem(ds)) + 1; };
  itens.OnNewRecord = [this, proximo](TDataSet& ds) {
    // The item copies the header's key as it stands. Under an unsaved header CD_RECEITA is still
    // 0, and dspItRec replaces it during the save.
    if (TemRegistro(cdsRec))
      for (const char* c : {"CD_UNIDADE", "ANO_RECEITA", "CD_RECEITA"})
        DefineVelantrioReceitas(ds, c, cdsRec.FieldByName(c).Value());
    DefineVelantrioReceitas(ds, "CD_ITEM", *proximo);
    // The group starts equal to the item number, so a new item does not join the group of an
    // earlier one by default.
    DefineVelantrioReceitas(ds, "CD_AGRUP", *proximo);
    DefineVelantrioReceitas(ds, "QTD", 1);
  };
  itens.BeforePost = [](TDataSet& ds) {
    if (QuantidadeInteira(ds) == 0) {
      MensagemIcone("É obrigatório informar a quantidade receitada!", mtInformation);
      // EAbort stops the post after the user has been told why, so the row is not accepted.
      throw EAbort();
    }
  };
}

void TdmVel::LigaItensModelo(TClientDataSet& itens) {
  TClientDataSet* cds = &itens;
  itens.BeforeOpen = [](TDataSet& ds) {
    TClasse_Base::AddFields(ds);
    TReceita_modelo_item.SetFieldsProperties(ds);
    LigaRegra(ds, "CADPRO", &TChange_principal::CADPRO_MOnChange);
    LigaRegra(ds, "CD_MEDICAMENTO", &TChange_velantrio::CD_MEDICAMENTO_MOnChange);
  };
  // A running item counter in the Tag: the last number loaded, one more for each new
  // item, one less when the last numbered is cancelled or deleted.
  itens.AfterOpen = [cds](TDataSet& ds) {
    // An empty set leaves the counter at 0, so the first item becomes 1. Otherwise it starts from
    // the row that comes last in the set's order, and First then brings the cursor back to the
    // top.
    cds->Tag = 0;
    if (!ds.IsEmpty()) {
      ds.Last();
      cds->Tag = ds.FieldByName("CD_ITEM").AsInteger();
      ds.First();
    }
  };
  auto baixa = [cds](TDataSet& ds) {
    TField* f = ds.FindField("CD_ITEM");
    // With the counter at 3, deleting item 3 lowers it to 2 and the next item is 3 again; deleting
    // item 2 leaves it at 3 and the next is 4, so no remaining number is reused.
    if (f && !f->IsNull() && f->AsInteger() == cds->Tag) cds->Tag = cds->Tag - 1;
  };
  itens.BeforeCancel = baixa;
  // It has to run before the deletion, while the row going away is still the current one and its
  // CD_ITEM can be read.
  itens.BeforeDelete = baixa;
  itens.OnNewRecord = [this, cds](TDataSet& ds) {
    if (TemRegistro(cdsMRec))
      DefineVelantrioReceitas(ds, "CD_RECEITA_MODELO", cdsMRec.FieldByName("CD_RECEITA_MODELO").Value());
    // The counter moves first and the row then takes its value, which is the equality the handler
    // above tests when giving a number back.
    cds->Tag = cds->Tag + 1;
    DefineVelantrioReceitas(ds, "CD_ITEM", cds->Tag);
  };
}

// Builds the counter name that gives each unit and year its own sequence: unit 12 in 2024 gives
// "RECEITA-0000012-2024". The padding is part of the name, so changing the format would start a
// different counter.
std::string ContadorReceita(const Variant& Unidade, const Variant& Ano) {
  char buf[48];
  std::snprintf(buf, sizeof buf, "RECEITA-%07d-%04d", Unidade.AsInt(), Ano.AsInt());
  return buf;
}

void TdmVel::LigaReceitas() {
  // With upWhereKeyOnly a row is located by its key fields alone, so the flags set in each
  // BeforeUpdateRecord decide which stored row a change reaches.
  Liga(sqlFARec, dspFARec, &cdsFARec, "FICHAATENDIMENTO_RECEITA", kOpcoesPadrao, upWhereKeyOnly);
  Liga(sqlMRec, dspMRec, &cdsMRec, "RECEITA_MODELO", kOpcoesPadrao, upWhereKeyOnly);
  Liga(sqlItMRec, dspItMRec, &cdsItMRec, "RECEITA_MODELO_ITEM", kOpcoesPadrao, upWhereKeyOnly);

  // --- Header ---
  cdsRec.BeforeOpen = [](TDataSet& ds) {
    TClasse_Base::AddFields(ds);
    TReceita.SetFieldsProperties(ds);
    LigaRegra(ds, "CD_MEDICO_AVULSA", &TChange_velantrio::CD_MEDICO_AVULSA_OnChange);
  };
  cdsRec.OnNewRecord = [this](TDataSet& ds) {
    // The sheet: the reception's list when the form outside the consulting room
    // asked for it, else the consultation's current sheet.
    Variant ficha = Variant::Null();
    // The request is read into a local and cleared at once, so it serves a single new record; the
    // next one goes back to cdsPos unless a form asks again.
    const bool daLista = vLocal_Receita == "frmFicha_Atendimento";
    vLocal_Receita.clear();
    TClientDataSet& origem = daLista ? dmLista().cdsFicAte : cdsPos;
    if (origem.Active() && !origem.IsEmpty()) ficha = origem.FieldByName("NFICHA").Value();
    Tdm& d = dm();
    const Variant unidade = d.cdsUA.FieldByName("CD_UNIDADE").Value();
    // Today's year is only the fallback. When the sheet has a date its year wins, so a
    // prescription written in January 2024 for a sheet of December 2023 gets ANO_RECEITA 2023 and
    // is numbered from the 2023 counter.
    int ano = DecodeDate(Date()).year;
    if (!ficha.IsNull()) {
      // This query set belongs to the session data module and is reused, so it is closed before
      // its command is replaced.
      d.cdsGet_Data.Close();
      // The left joins keep the sheet's row, and so its date, even when the patient or the doctor
      // is not found.
      d.cdsGet_Data.SetCommandText(
          "SELECT F.DATA, F.NMATRICULA, F.CD_MEDICO, P.NOME, M.NOME AS MEDICO, M.TIPCODIGO FROM FICHAATENDIMENTO F "
          "LEFT JOIN CADSOCIAL P ON P.NMATRICULA = F.NMATRICULA LEFT JOIN CADMEDICO M ON M.CD_MEDICO = F.CD_MEDICO "
          "WHERE F.CD_UNIDADE = :CD_UNIDADE AND F.NFICHA = :NFICHA");
      d.cdsGet_Data.Params.ParamByName("CD_UNIDADE").SetValue(unidade);
      d.cdsGet_Data.Params.ParamByName("NFICHA").SetValue(ficha);
      d.cdsGet_Data.OpenSetDataTo(d.cdsGet_Values);
      TClientDataSet& f = d.cdsGet_Values;
      if (!f.IsEmpty()) {
        if (!f.FieldByName("DATA").IsNull()) ano = DecodeDate(f.FieldByName("DATA").AsDateTime()).year;
        for (const char* c : {"NMATRICULA", "NOME", "CD_MEDICO", "MEDICO", "TIPCODIGO", "DATA"})
          DefineVelantrioReceitas(ds, c, f.FieldByName(c).Value());
      }
      f.Close();
    }
    DefineVelantrioReceitas(ds, "CD_UNIDADE", unidade);
    DefineVelantrioReceitas(ds, "ANO_RECEITA", ano);
    // Zero marks a header not yet numbered. Drawing the number here would use one up for each
    // prescription begun and then cancelled.
    DefineVelantrioReceitas(ds, "CD_RECEITA", 0);
    DefineVelantrioReceitas(ds, "NFICHA", ficha);
    DefineVelantrioReceitas(ds, "CODIGO_RECEITA", "0000000-0000-0");
  };
  dspRec.BeforeUpdateRecord = [this](TDataSetProvider& dsp, TClientDataSet&, TClientDataSet& delta, TUpdateKind kind,
                                     bool&) {
    TReceita.SetProviderFlags(delta);
    if (kind == ukInsert) {
      // An inserted header is numbered whatever CD_RECEITA it carries, from the counter of the
      // unit and year in the row itself.
      const int numero = GeraID(ContadorReceita(Atual(delta, "CD_UNIDADE"), Atual(delta, "ANO_RECEITA")));
      delta.FieldByName("CD_RECEITA").SetNewValue(numero);
      DeixaChave(dsp, numero);
    } else {
      // An existing header leaves its own key too, so the key held is that of the header now being
      // applied.
      DeixaChave(dsp, Atual(delta, "CD_RECEITA"));
    }
  };
  dspRec.AfterUpdateRecord = [](TDataSetProvider&, TClientDataSet&, TClientDataSet& delta, TUpdateKind kind) {
    dm().Log(uMM().US_LOGIN, "RECEITA", delta, kind);
  };

  // --- Items ---
  LigaItensReceita(cdsItRec);
  dspItRec.BeforeUpdateRecord = [this](TDataSetProvider&, TClientDataSet&, TClientDataSet& delta, TUpdateKind kind, bool&) {
    TReceita_item.SetProviderFlags(delta);
    // Changed and deleted items already belong to a stored prescription, so their key is left
    // alone.
    if (kind != ukInsert) return;
    const Variant receita = Atual(delta, "CD_RECEITA");
    // An item added to a saved prescription arrives with its number and keeps it. One carrying 0
    // takes the header's: if the header was just given 58, the item is stored under 58. With no
    // key to fetch, the exception fails the save instead of storing an item that belongs to no
    // prescription.
    if (receita.IsNull() || receita.AsInt64() == 0) {
      Variant chave = ChaveDoPai(dspRec);
      if (chave.IsNull()) throw EDatabaseError("Item de receita sem a receita (CD_RECEITA não informado)!");
      delta.FieldByName("CD_RECEITA").SetNewValue(chave);
    }
  };
  dspItRec.AfterUpdateRecord = [](TDataSetProvider&, TClientDataSet&, TClientDataSet& delta, TUpdateKind kind) {
    dm().Log(uMM().US_LOGIN, "RECEITA_ITEM", delta, kind);
  };

  // --- Medicines of a sheet ---
  cdsFARec.AfterOpen = [this](TDataSet& ds) {
    TClasse_Base::AddFields(ds);
    // Kept in group order, then by name.
    if (ds.FindField("CD_AGRUP") && ds.FindField("DISC1")) cdsFARec.SetIndexFieldNames("CD_AGRUP;DISC1");
    LigaRegra(ds, "CADPRO", &TChange_velantrio::CADPRO_FOnChange);
    LigaRegra(ds, "CD_MEDICAMENTO", &TChange_velantrio::CD_MEDICAMENTO_FOnChange);
    // The highest number is searched for because the index orders rows by group and name, so the
    // last row need not hold the highest CD_ITEM.
    cdsFARec.Tag = MaiorItem(ds);
  };
  auto baixa = [this](TDataSet& ds) {
    TField* f = ds.FindField("CD_ITEM");
    if (f && !f->IsNull() && f->AsInteger() == cdsFARec.Tag) cdsFARec.Tag = cdsFARec.Tag - 1;
  };
  cdsFARec.BeforeCancel = baixa;
  cdsFARec.BeforeDelete = baixa;
  cdsFARec.OnNewRecord = [this](TDataSet& ds) {
    // The row is tied to the current consultation's sheet as it is created. The provider handler
    // below only sets flags and supplies no missing key.
    if (cdsPos.Active() && !cdsPos.IsEmpty()) {
      DefineVelantrioReceitas(ds, "CD_UNIDADE", cdsPos.FieldByName("CD_UNIDADE").Value());
      DefineVelantrioReceitas(ds, "NFICHA", cdsPos.FieldByName("NFICHA").Value());
    }
    cdsFARec.Tag = cdsFARec.Tag + 1;
    DefineVelantrioReceitas(ds, "CD_ITEM", cdsFARec.Tag);
    // Group 0 sorts ahead of the positive group numbers in the index set at opening.
    DefineVelantrioReceitas(ds, "CD_AGRUP", 0);
  };
  cdsFARec.BeforePost = [](TDataSet& ds) {
    if (QuantidadeInteira(ds) == 0) {
      MensagemIcone("É obrigatório informar uma quantidade!", mtInformation);
      throw EAbort();
    }
  };
  dspFARec.BeforeUpdateRecord = [](TDataSetProvider&, TClientDataSet&, TClientDataSet& delta, TUpdateKind, bool&) {
    TFichaatendimento_receita.SetProviderFlags(delta);
  };
  dspFARec.AfterUpdateRecord = [](TDataSetProvider&, TClientDataSet&, TClientDataSet& delta, TUpdateKind kind) {
    dm().Log(uMM().US_LOGIN, "FICHAATENDIMENTO_RECEITA", delta, kind);
  };

  // --- Models ---
  cdsMRec.BeforeOpen = [](TDataSet& ds) {
    TClasse_Base::AddFields(ds);
    TReceita_modelo.SetFieldsProperties(ds);
  };
  // Zero asks dspMRec for a generated code; its items copy the 0 and are corrected in the same
  // save.
  cdsMRec.OnNewRecord = [](TDataSet& ds) { DefineVelantrioReceitas(ds, "CD_RECEITA_MODELO", 0); };
  LigaItensModelo(cdsItMRec);

  // --- Prescriptions for administration in the unit ---
  cdsFAPre.BeforeOpen = [](TDataSet& ds) {
    TClasse_Base::AddFields(ds);
    TFichaatendimento_prescricao.SetFieldsProperties(ds);
    LigaRegra(ds, "CADPRO", &TChange_velantrio::CADPRO_POnChange);
    LigaRegra(ds, "CD_MEDICO", &TChange_velantrio::CD_MEDICO_OnChange);
    LigaRegra(ds, "CD_SERVICO", &TChange_velantrio::CD_SERVICO_POnChange);
    LigaRegra(ds, "CD_APLICACAO", &TChange_velantrio::CD_APLICACAO_OnChange);
  };
  cdsFAPre.OnNewRecord = [](TDataSet& ds) {
    // Date and time are read once, so the prescription and its start carry exactly the same
    // moment.
    const TDateTime hoje = Date(), agora = Time();
    DefineVelantrioReceitas(ds, "ID_PRESCRICAO", 0);
    DefineVelantrioReceitas(ds, "DT_PRESCRICAO", Variant::FromDateTime(hoje));
    DefineVelantrioReceitas(ds, "DT_INICIO", Variant::FromDateTime(hoje));
    DefineVelantrioReceitas(ds, "HR_PRESCRICAO", Variant::FromDateTime(agora));
    DefineVelantrioReceitas(ds, "HR_INICIO", Variant::FromDateTime(agora));
    DefineVelantrioReceitas(ds, "QUAN_DOSE", 1);
    DefineVelantrioReceitas(ds, "REPETIR", 1);
    DefineVelantrioReceitas(ds, "TIPO_INTERVALO", "H");
  };
  // The editors keep a blank row after each generated item: it is dropped, not posted.
  cdsFAPre.BeforePost = [](TDataSet& ds) {
    // A field counts as empty when it is absent, null or only blanks.
    auto vazio = [&](const char* c) {
      TField* f = ds.FindField(c);
      return !f || f->IsNull() || Trim(f->AsString()).empty();
    };
    // One of the two codes is enough to keep the row; it is dropped only when both are empty.
    if (vazio("CADPRO") && vazio("CD_SERVICO")) {
      // Cancel discards the row first, and EAbort then stops the post already under way, which
      // would otherwise go on without it.
      ds.Cancel();
      throw EAbort();
    }
  };
  // A new row keeps a key the editor gave it; the key of each applied row is left for
  // the schedule rows of the same save.
  dspFAPre.BeforeUpdateRecord = [this](TDataSetProvider& dsp, TClientDataSet&, TClientDataSet& delta, TUpdateKind kind,
                                       bool&) {
    TFichaatendimento_prescricao.SetProviderFlags(delta);
    Variant chave = Atual(delta, "ID_PRESCRICAO");
    // A new row with key 0 or null draws a number, while one that arrives with 700 keeps 700.
    // Either way the final key is what gets left below, and this also holds for changed and
    // deleted rows.
    if (kind == ukInsert && (chave.IsNull() || chave.AsInt64() == 0)) {
      chave = Variant(GeraID("PRESCRICAO_FA"));
      delta.FieldByName("ID_PRESCRICAO").SetNewValue(chave);
    }
    DeixaChave(dsp, chave);
  };
  dspFAPre.AfterUpdateRecord = [](TDataSetProvider&, TClientDataSet&, TClientDataSet& delta, TUpdateKind kind) {
    dm().Log(uMM().US_LOGIN, "FICHAATENDIMENTO_PRESCRICAO", delta, kind);
  };
  dspMRec.BeforeUpdateRecord = [this](TDataSetProvider& dsp, TClientDataSet&, TClientDataSet& delta, TUpdateKind kind,
                                      bool&) {
    TReceita_modelo.SetProviderFlags(delta);
    if (kind != ukInsert) return;
    const Variant k = Atual(delta, "CD_RECEITA_MODELO");
    // Unlike the prescription header, a new model that already has a code keeps it; only 0 or null
    // draws one.
    if (k.IsNull() || k.AsInt64() == 0) {
      const int n = GeraID("RECEITA_MODELO");
      delta.FieldByName("CD_RECEITA_MODELO").SetNewValue(n);
      DeixaChave(dsp, n);
    } else {
      DeixaChave(dsp, k);
    }
  };
  dspMRec.AfterUpdateRecord = [](TDataSetProvider&, TClientDataSet&, TClientDataSet& delta, TUpdateKind kind) {
    dm().Log(uMM().US_LOGIN, "RECEITA_MODELO", delta, kind);
  };
  dspItMRec.BeforeUpdateRecord = [this](TDataSetProvider&, TClientDataSet&, TClientDataSet& delta, TUpdateKind kind, bool&) {
    TReceita_modelo_item.SetProviderFlags(delta);
    if (kind != ukInsert) return;
    const Variant k = Atual(delta, "CD_RECEITA_MODELO");
    // The same hand-over as for prescription items: a model code already present stays, 0 takes
    // the code dspMRec left, and with none available the save fails.
    if (k.IsNull() || k.AsInt64() == 0) {
      Variant chave = ChaveDoPai(dspMRec);
      if (chave.IsNull()) throw EDatabaseError("Item de modelo sem o modelo (CD_RECEITA_MODELO não informado)!");
      delta.FieldByName("CD_RECEITA_MODELO").SetNewValue(chave);
    }
  };
  dspItMRec.AfterUpdateRecord = [](TDataSetProvider&, TClientDataSet&, TClientDataSet& delta, TUpdateKind kind) {
    dm().Log(uMM().US_LOGIN, "RECEITA_MODELO_ITEM", delta, kind);
  };

  // --- Stored PDFs (the print module, a later layer, gives the field properties
  // of its class when it opens the set; the key is the prescription's) ---
  cdsRecPDF.BeforeOpen = [](TDataSet& ds) { TClasse_Base::AddFields(ds); };
  dspRecPDF.BeforeUpdateRecord = [](TDataSetProvider&, TClientDataSet&, TClientDataSet& delta, TUpdateKind, bool&) {
    // All fields are first made plain updatable ones, then the three key fields get their fuller
    // flags. In the opposite order this loop would wipe the key flags and leave the update nothing
    // to find its row by.
    for (TField* f : delta.Fields()) f->SetProviderFlags(pfInUpdate);
    for (const char* k : {"CD_UNIDADE", "ANO_RECEITA", "CD_RECEITA"})
      delta.FieldByName(k).SetProviderFlags(pfInUpdate | pfInWhere | pfInKey);
  };
  dspRecPDF.AfterUpdateRecord = [](TDataSetProvider&, TClientDataSet&, TClientDataSet& delta, TUpdateKind kind) {
    dm().Log(uMM().US_LOGIN, "RECEITA_PDF", delta, kind);
  };
  // The filled sheets' stored PDFs, keyed as their sheet (their class is of a later layer).
  cdsFicPDF.BeforeOpen = [](TDataSet& ds) { TClasse_Base::AddFields(ds); };
  dspFicPDF.BeforeUpdateRecord = [](TDataSetProvider&, TClientDataSet&, TClientDataSet& delta, TUpdateKind, bool&) {
    // Same order as for the prescription PDFs, with the unit and the sheet number as the key.
    for (TField* f : delta.Fields()) f->SetProviderFlags(pfInUpdate);
    for (const char* k : {"CD_UNIDADE", "NFICHA"}) delta.FieldByName(k).SetProviderFlags(pfInUpdate | pfInWhere | pfInKey);
  };
  dspFicPDF.AfterUpdateRecord = [](TDataSetProvider&, TClientDataSet&, TClientDataSet& delta, TUpdateKind kind) {
    dm().Log(uMM().US_LOGIN, "FICHAATENDIMENTO_PDF", delta, kind);
  };

  // --- Other medicines (the same rules as the session data module's) ---
  cdsOutMed.BeforeOpen = [](TDataSet& ds) {
    TClasse_Base::AddFields(ds);
    TCadest_outros.SetFieldsProperties(ds);
  };
  cdsOutMed.OnNewRecord = [](TDataSet& ds) {
    DefineVelantrioReceitas(ds, "CD_MEDICAMENTO", 0);
    DefineVelantrioReceitas(ds, "FLG_ATIVO", "S");
  };
  dspOutMed.BeforeUpdateRecord = [](TDataSetProvider&, TClientDataSet&, TClientDataSet& delta, TUpdateKind kind, bool&) {
    TCadest_outros.SetProviderFlags(delta);
    // A new medicine always draws its code here, replacing the 0 set on creation. The code is not
    // left with DeixaChave, since no handler here takes it from this provider.
    if (kind == ukInsert) delta.FieldByName("CD_MEDICAMENTO").SetNewValue(GeraID("CADEST_OUTROS"));
  };
  dspOutMed.AfterUpdateRecord = [](TDataSetProvider&, TClientDataSet&, TClientDataSet& delta, TUpdateKind kind) {
    dm().Log(uMM().US_LOGIN, "CADEST_OUTROS", delta, kind);
  };
}

}  // namespace vel
