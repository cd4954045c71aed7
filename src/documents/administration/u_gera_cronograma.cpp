/*
 * Turns one prescribed item into rows of a schedule dataset. VerificaGeracao names the first thing
 * that is missing and MensagemGeracao words it for the user. GeraCronograma does not repeat those
 * checks, so it is to be called once VerificaGeracao has answered Nenhuma.
 */
#include "documents/administration/u_gera_cronograma.h"

#include "data/u_gera_id.h"
#include "data/utf8.h"
#include "documents/administration/u_cronograma.h"
#include "model/u_classe_fichaatendimento_cronograma.h"
#include "platform/db/clientdataset.h"

namespace vel {

namespace {

// A field the dataset lacks, a null and a text of blanks all count as blank, so a check on an
// absent field fails instead of raising an error.
bool Vazio(TDataSet& ds, const char* campo) {
  TField* f = ds.FindField(campo);
  return !f || f->IsNull() || Trim(f->AsString()).empty();
}

int Inteiro(TDataSet& ds, const char* campo) { return Vazio(ds, campo) ? 0 : ds.FieldByName(campo).AsInteger(); }

// A field missing on either side is skipped, so the two datasets need not have the same columns.
void Copia(TDataSet& para, TDataSet& de, const char* campo) {
  TField* d = de.FindField(campo);
  TField* p = para.FindField(campo);
  if (d && p) p->SetValue(d->Value());
}

}  // namespace

TFalhaGeracao VerificaGeracao(TDataSet& p, const TItemGeracao& i) {
  if (Vazio(p, i.Servico ? "CD_SERVICO" : "CADPRO")) return TFalhaGeracao::Item;
  if (Vazio(p, "QUAN_DOSE")) return TFalhaGeracao::Quantidade;
  if (i.ExigeProfissional && Vazio(p, "CD_MEDICO")) return TFalhaGeracao::Profissional;
  // A conditional item is planned without fixed hours, so it needs no interval; the next check
  // demands its condition instead.
  if (!i.Servico && i.IntervaloVisivel && !i.Condicional && Vazio(p, "INTERVALO")) return TFalhaGeracao::Intervalo;
  if (i.Condicional && Trim(i.Condicao).empty()) return TFalhaGeracao::Condicao;
  return TFalhaGeracao::Nenhuma;
}

std::string MensagemGeracao(TFalhaGeracao f, bool Servico) {
  switch (f) {
    case TFalhaGeracao::Item: return Servico ? "Informe o serviço prescrito!" : "Informe o medicamento prescrito!";
    case TFalhaGeracao::Quantidade:
      return Servico ? "Informe a quantidade a ser realizada!" : "Informe a quantidade a ser administrada por vez!";
    case TFalhaGeracao::Profissional: return "Informe o profissional responsável pela prescrição!";
    case TFalhaGeracao::Intervalo: return "Informe o intervalo entre as doses/administrações!";
    case TFalhaGeracao::Condicao:
      return Servico ? "Informe a condição para administração deste serviço!"
                     : "Informe a condição para administração deste medicamento/material!";
    case TFalhaGeracao::Nenhuma: break;
  }
  return {};
}

void GeraCronograma(TClientDataSet& p, TClientDataSet& c, const TItemGeracao& i) {
  if (!c.Active()) {
    c.SetCommandText(TFichaatendimento_cronograma.Get_SQL(1));
    c.Open();
  }
  // A row that already has a key keeps it. The key must be there before the loop, since each dose
  // copies it.
  if (Inteiro(p, "ID_PRESCRICAO") == 0) p.FieldByName("ID_PRESCRICAO").SetAsInteger(GeraID("PRESCRICAO_FA"));
  // Without a date the plan starts today, and without an hour at midnight: DT_INICIO on the 10th
  // with HR_INICIO null gives the 10th at 00:00.
  const TDateTime inicio =
      JuntaDataHora(p.FieldByName("DT_INICIO").IsNull() ? Date() : p.FieldByName("DT_INICIO").AsDateTime(),
                    p.FieldByName("HR_INICIO").IsNull() ? 0 : p.FieldByName("HR_INICIO").AsDateTime());
  const TPlanoCronograma plano{inicio, Inteiro(p, "REPETIR"), Inteiro(p, "INTERVALO"),
                               Trim(p.FieldByName("TIPO_INTERVALO").AsString()), i.Condicional};
  c.DisableControls();
  try {
    for (TDateTime m : MomentosCronograma(plano)) {
      c.Append();
      c.FieldByName("ID_PRESCRICAO_GRUPO").SetAsInteger(i.Grupo);
      c.FieldByName("ID_PRESCRICAO").SetValue(p.FieldByName("ID_PRESCRICAO").Value());
      c.FieldByName("ID_CRONOGRAMA").SetAsInteger(0);
      if (i.Condicional) {
        c.FieldByName("FLG_CONDICIONAL").SetAsString("S");
        c.FieldByName("CONDICAO").SetAsString(Trim(i.Condicao));
      }
      c.FieldByName("DATA").SetAsDateTime(DateOf(m));
      c.FieldByName("HORA").SetAsDateTime(i.Condicional ? 0 : TimeOf(m));
      if (i.Servico) {
        Copia(c, p, "CD_SERVICO");
        c.FieldByName("DISC1").SetValue(p.FieldByName("DE_SERVICO").Value());
      } else {
        Copia(c, p, "CADPRO");
        Copia(c, p, "CD_APLICACAO");
      }
      for (const char* campo : {"QUAN_DOSE", "UNIDADE", "OBSERVACAO"}) Copia(c, p, campo);
      c.Post();
    }
  } catch (...) {
    // Only the row being filled is dropped here, and the controls are enabled again before the
    // error goes on to the caller.
    if (c.State() == dsInsert) c.Cancel();
    c.EnableControls();
    throw;
  }
  c.EnableControls();
  // The item is posted after its doses, so an error in the loop leaves it unposted. No Edit is
  // called here: the caller hands the row over already in edit or insert.
  p.FieldByName("FLG_TIPO").SetAsString(i.Servico ? "S" : "M");
  p.Post();
}

}  // namespace vel
