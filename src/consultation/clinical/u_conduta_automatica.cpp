/*
 * Turns the lists of a consultation into the text of its conduct and writes it into the sheet.
 * MontaTextoConduta collects lines section by section and skips lists without rows; AplicaConduta
 * combines the result with the existing plan, and UsaConduta stores it in CONDUTA of the current
 * sheet. ListasDaConsulta supplies the live datasets behind the screen's lists, so building the
 * text moves their cursors.
 */
#include "consultation/clinical/u_conduta_automatica.h"

#include <vector>

#include "consultation/u_dm_consulta.h"
#include "data/u_rotinas_dataset.h"
#include "frame/u_dm_velantrio.h"
#include "frame/u_leitura_dados.h"
#include "platform/db/clientdataset.h"
#include "data/utf8.h"
#include "platform/db/dataset.h"

namespace vel {

namespace {

// Accepts a null pointer, so a caller may leave out any list and its section simply does not
// appear.
bool TemLinhas(TDataSet* ds) { return ds && ds->Active() && !ds->IsEmpty(); }

// One line per row, from the first; the list goes back to its first row.
template <class Linha>
void PorLinha(TDataSet& ds, Linha linha) {
  // Keeps bound grids from following the cursor through the whole list. The previous selection is
  // not restored.
  ds.DisableControls();
  for (ds.First(); !ds.Eof(); ds.Next()) linha();
  ds.First();
  ds.EnableControls();
}

}  // namespace

std::string MontaTextoConduta(const TListasConduta& l) {
  std::vector<std::string> t;
  if (TemLinhas(l.Oculos)) {
    l.Oculos->First();
    t.push_back("Receitei Óculos");
    // The empty entry closes the section and becomes a blank line before the next one.
    t.emplace_back();
  }
  if (TemLinhas(l.Receitas)) {
    TDataSet& d = *l.Receitas;
    t.push_back("Receitei:");
    PorLinha(d, [&] {
      std::string s = TextoCampoBruto(d, "MEDICAMENTO") + "   " + TextoCampoBruto(d, "QTD") + " " +
                      TextoCampoBruto(d, "UNIDADE") + "   ";
      if (!TextoCampo(d, "POSOLOGIA").empty()) s += "( " + TextoCampoBruto(d, "POSOLOGIA") + " )";
      t.push_back(s);
    });
    t.emplace_back();
  }
  // The high-cost medication items stand with the administrations, after them, and
  // appear with or without them.
  if (TemLinhas(l.Prescricoes) || (TemLinhas(l.Laudos) && !l.Odonto)) {
    t.push_back("Prescrevi: ");
    if (TemLinhas(l.Prescricoes)) {
      TDataSet& d = *l.Prescricoes;
      PorLinha(d, [&] {
        std::string s = TextoCampoBruto(d, "DISC1") + "   (" + TextoCampoBruto(d, "QUAN_DOSE") + " " +
                        TextoCampoBruto(d, "UNIDADE") + ")";
        if (!TextoCampo(d, "DE_APLICACAO").empty()) s += " - " + TextoCampoBruto(d, "DE_APLICACAO");
        if (!l.Odonto && !l.SemObservacao && !TextoCampo(d, "OBSERVACAO").empty())
          s += " - " + TextoCampoBruto(d, "OBSERVACAO");
        t.push_back(s);
      });
    }
    if (TemLinhas(l.Laudos)) {
      TDataSet& d = *l.Laudos;
      PorLinha(d, [&] { t.push_back(TextoCampoBruto(d, "NOME") + "   (" + TextoCampoBruto(d, "QTD") + ")"); });
    }
    t.emplace_back();
  }
  if (TemLinhas(l.Atestados)) {
    TDataSet& d = *l.Atestados;
    t.push_back("Concedi atestado: ");
    PorLinha(d, [&] { t.push_back(TextoCampoBruto(d, "DE_TIPO") + "   (" + TextoCampoBruto(d, "DE_DETALHE") + ")"); });
    t.emplace_back();
  }
  if (TemLinhas(l.Solicitacoes)) {
    TDataSet& d = *l.Solicitacoes;
    t.push_back("Solicitei:");
    PorLinha(d, [&] {
      std::string s = TextoCampo(d, "PROCEDIMENTO");
      if (!TextoCampo(d, "LUGAR").empty()) s += " em " + TextoCampo(d, "LUGAR");
      t.push_back(s);
      if (!l.Odonto && !TextoCampo(d, "RESUMO").empty()) t.push_back(TextoCampo(d, "RESUMO"));
    });
    t.emplace_back();
  }
  if (TemLinhas(l.Guias)) {
    TDataSet& d = *l.Guias;
    t.push_back("Encaminhei:");
    PorLinha(d, [&] {
      std::string s = TextoCampo(d, "DESCRICAO") + "  ";
      if (!l.Odonto && !TextoCampo(d, "DE_CBO").empty()) s += " " + TextoCampo(d, "DE_CBO");
      if (!TextoCampo(d, "LUGAR").empty()) s += " em " + TextoCampo(d, "LUGAR");
      t.push_back(s);
      if (!l.Odonto && !TextoCampo(d, "SOLICITACAO").empty()) t.push_back(TextoCampo(d, "SOLICITACAO"));
    });
    t.emplace_back();
  }
  if (TemLinhas(l.Orientacoes)) {
    TDataSet& d = *l.Orientacoes;
    t.push_back("Orientações: ");
    PorLinha(d, [&] {
      if (!TextoCampoBruto(d, "DE_TITULO").empty()) {
        t.push_back(TextoCampoBruto(d, "DE_TITULO"));
        t.push_back(" " + TextoCampoBruto(d, "DE_TEXTO"));
      } else {
        t.push_back(TextoCampoBruto(d, "DE_TEXTO"));
      }
    });
    t.emplace_back();
  }
  // Line breaks go between entries only. As each section ends with an empty entry, a text with
  // just the first section is "Receitei Óculos" followed by one line break.
  std::string r;
  for (size_t i = 0; i < t.size(); ++i) r += (i ? "\r\n" : "") + t[i];
  return r;
}

// With plan "A" and summary "B", CompletarAbaixo gives A, a blank line, then B. An empty plan is
// not treated specially, so the separator remains.
std::string AplicaConduta(TUsoConduta Uso, const std::string& Plano, const std::string& Resumo) {
  switch (Uso) {
    case TUsoConduta::Atribuir: return Resumo;
    case TUsoConduta::CompletarAbaixo: return Plano + "\r\n\r\n" + Resumo;
    case TUsoConduta::CompletarAcima: return Resumo + "\r\n\r\n" + Plano;
  }
  return Resumo;
}

void UsaConduta(TUsoConduta Uso, const std::string& Resumo) {
  TClientDataSet& pos = dmVel().cdsPos;
  if (!pos.Active() || pos.IsEmpty()) return;
  // A sheet already being edited keeps its pending changes. Nothing is posted here; saving is left
  // to the caller.
  if (!EmEdicao(pos)) pos.Edit();
  TField& plano = pos.FieldByName("CONDUTA");
  plano.SetAsString(AplicaConduta(Uso, plano.IsNull() ? std::string() : plano.AsString(), Resumo));
}

TListasConduta ListasDaConsulta() {
  TdmConsulta& c = dmConsulta();
  // Positional, so the order must match the members of TListasConduta.
  return {&c.cdsXReceitas,     &c.cdsXPrescricoes, &c.cdsXLaudos,    &c.cdsXAtestados,
          &c.cdsXSolicitacoes, &c.cdsXGuias,       &c.cdsXOrientacao};
}

}  // namespace vel
