/*
 * Moves every row that names one medicine to another, deletes the first, and answers the right
 * checks that go with it. Each table gets a client dataset of its own, so the edits stay pending
 * in memory until one GravaDados call at the end receives all six. The counting helpers share the
 * data module's cdsGet_Data and cdsGet_Values, so each takes its number out and closes
 * cdsGet_Values before the next one runs.
 */
#include "documents/u_unifica_medicamento.h"

#include <memory>
#include <vector>

#include "data/u_grava_dados.h"
#include "data/u_mensagens.h"
#include "data/utf8.h"
#include "frame/u_dm.h"
#include "frame/u_mm.h"
#include "platform/db/triplet.h"
#include "platform/text/encoding.h"

namespace vel {

namespace {

// One table's rows of the removed medicine, read and applied through a provider of
// its own (keys given, every other column written), with the audit row of each.
class TTabelaUnificada : public TDataModule {
 public:
  // The handlers below capture this, so an instance must stay where it was built while its
  // provider is in use; the merge keeps all of them as locals.
  TTabelaUnificada(const char* tabela, std::vector<std::string> chave)
      : TDataModule(nullptr, std::string("dmUnifica_") + tabela), tabela_(tabela), chave_(std::move(chave)) {
    // poAllowCommandText is what lets Abre send its own SELECT through the client dataset.
    LinkTriplet(sql, dsp, &cds, dm().Conexao, poPropagateChanges | poAllowCommandText | poQuoteIdentifiers);
    dsp.OnGetTableName = [this](TDataSetProvider&, TClientDataSet&, std::string& t) { t = tabela_; };
    dsp.BeforeUpdateRecord = [this](TDataSetProvider&, TClientDataSet&, TClientDataSet& delta, TUpdateKind, bool&) {
      // The order matters: all fields are first made plain written columns, then the keys are
      // raised to locate the row as well. Keys keep pfInUpdate because CD_ITEM of
      // CADSOCIAL_CONTINUO is a key that the merge itself rewrites.
      for (TField* f : delta.Fields()) f->SetProviderFlags(pfInUpdate);
      for (const std::string& k : chave_) delta.FieldByName(k).SetProviderFlags(pfInUpdate | pfInWhere | pfInKey);
    };
    dsp.AfterUpdateRecord = [this](TDataSetProvider&, TClientDataSet&, TClientDataSet& delta, TUpdateKind kind) {
      dm().Log(uMM().US_LOGIN, tabela_, delta, kind);
    };
  }
  // Selects every column, so the key names given to the constructor can be found in the delta when
  // the rows are saved.
  void Abre(int Removido) {
    cds.Close();
    cds.SetCommandText("SELECT * FROM " + tabela_ + " WHERE CD_MEDICAMENTO = :CD_MEDICAMENTO");
    cds.Params.ParamByName("CD_MEDICAMENTO").SetAsInteger(Removido);
    cds.Open();
  }

  TSQLQuery sql{this, "sql"};
  TDataSetProvider dsp{this, "dsp"};
  TClientDataSet cds{this, "cds"};

 private:
  std::string tabela_;
  std::vector<std::string> chave_;
};

// Whether the patient already keeps the kept medicine in the continuous-use list.
bool JaTemContinuo(const Variant& Paciente, const std::string& Item) {
  Tdm& d = dm();
  d.cdsGet_Values.Close();
  d.cdsGet_Data.Close();
  d.cdsGet_Data.SetCommandText(
      "SELECT COUNT(*) AS QTDE FROM CADSOCIAL_CONTINUO WHERE NMATRICULA = :NMATRICULA AND CD_ITEM = :CD_ITEM");
  d.cdsGet_Data.Params.ParamByName("NMATRICULA").SetValue(Paciente);
  d.cdsGet_Data.Params.ParamByName("CD_ITEM").SetAsString(Item);
  d.cdsGet_Data.OpenSetDataTo(d.cdsGet_Values);
  const bool tem = d.cdsGet_Values.FieldByName("QTDE").AsInteger() > 0;
  d.cdsGet_Values.Close();
  return tem;
}

}  // namespace

// Counts RECEITA_ITEM alone. The merge also moves rows of four other tables, so zero here does not
// mean that nothing names the medicine.
int ReferenciasMedicamento(int CdMedicamento) {
  Tdm& d = dm();
  d.cdsGet_Data.Close();
  d.cdsGet_Data.SetCommandText("SELECT COUNT(*) AS QTDE FROM RECEITA_ITEM WHERE CD_MEDICAMENTO = :CD_MEDICAMENTO");
  d.cdsGet_Data.Params.ParamByName("CD_MEDICAMENTO").SetAsInteger(CdMedicamento);
  d.cdsGet_Data.OpenSetDataTo(d.cdsGet_Values);
  const int n = d.cdsGet_Values.FieldByName("QTDE").AsInteger();
  d.cdsGet_Values.Close();
  return n;
}

namespace {
// Coluna is pasted into the SQL as a column name, which cannot be a bound parameter, so it must be
// a fixed name from the code, as INC and EXC are below.
bool DireitoOutrosMedicamentos(const std::string& Coluna) {
  const std::string usuario = Trim(uMM().US_CODIGO);
  // An empty user code has no right and "0" has every right, both without a query.
  if (usuario.empty() || usuario == "0") return usuario == "0";
  Tdm& d = dm();
  TClientDataSet& v = d.cdsGet_Values;
  // OPCAO is bound only when given, because the first statement below has no such parameter.
  auto conta = [&](const std::string& sql, const std::string& opcao) {
    d.cdsGet_Data.Close();
    d.cdsGet_Data.SetCommandText(sql);
    d.cdsGet_Data.Params.ParamByName("CODIGO").SetAsString(usuario);
    if (!opcao.empty()) d.cdsGet_Data.Params.ParamByName("OPCAO").SetAsString(opcao);
    d.cdsGet_Data.OpenSetDataTo(v);
    const int n = v.FieldByName("QTDE").AsInteger();
    v.Close();
    return n;
  };
  // The rows of the user's profile when he has one, else his own.
  const std::string codigo =
      "(SELECT COALESCE(NULLIF(TRIM(U.CD_PERFIL), ''), U.CODIGO) FROM USUARIOS U WHERE U.CODIGO = :CODIGO)";
  // This has to be asked first: a user with no permission row at all is allowed, while one who has
  // rows, but none for this option with the flag at 'S', gets 0 from the second count and is
  // refused.
  if (conta("SELECT COUNT(*) AS QTDE FROM PERMISSAO P WHERE P.CODIGO = " + codigo, "") == 0) return true;
  return conta("SELECT COUNT(*) AS QTDE FROM PERMISSAO P WHERE P.CODIGO = " + codigo +
                   " AND UPPER(P.OPCAO) = :OPCAO AND P." + Coluna + " = 'S'",
               Utf8Upper("Cad_Outros_Medicamentos")) > 0;
}
}  // namespace

bool PodeIncluirOutrosMedicamentos() { return DireitoOutrosMedicamentos("INC"); }
bool PodeExcluirOutrosMedicamentos() { return DireitoOutrosMedicamentos("EXC"); }

bool UnificaOutrosMedicamentos(int Removido, int Fica) {
  if (!PodeExcluirOutrosMedicamentos()) {
    Mensagem("Você não tem permissão para unificar medicamentos!", 1);
    return false;
  }
  // Without this test the rows would be moved onto themselves and the medicine meant to stay would
  // then be deleted.
  if (Removido == Fica) return false;
  // The names in braces are the columns that locate a row when it is saved, so together they must
  // identify a single row of the table.
  TTabelaUnificada itens("RECEITA_ITEM", {"CD_UNIDADE", "ANO_RECEITA", "CD_RECEITA", "CD_ITEM"});
  TTabelaUnificada modelos("RECEITA_MODELO_ITEM", {"CD_RECEITA_MODELO", "CD_ITEM"});
  TTabelaUnificada fichas("FICHAATENDIMENTO_RECEITA", {"CD_UNIDADE", "NFICHA", "CD_ITEM"});
  TTabelaUnificada prescricoes("PRESCRICAO_MODELO_ITEM", {"CD_PRESCRICAO_MODELO", "CD_PRESCRICAO_ITEM"});
  TTabelaUnificada continuos("CADSOCIAL_CONTINUO", {"NMATRICULA", "CD_ITEM"});
  TTabelaUnificada medicamento("CADEST_OUTROS", {"CD_MEDICAMENTO"});
  // Here CD_MEDICAMENTO is not part of the key, so changing it is enough. The filter was in the
  // SELECT, so an edited row stays in the loaded set and Next goes on in order.
  for (TTabelaUnificada* t : {&itens, &modelos, &fichas, &prescricoes}) {
    t->Abre(Removido);
    for (t->cds.First(); !t->cds.Eof(); t->cds.Next()) {
      t->cds.Edit();
      t->cds.FieldByName("CD_MEDICAMENTO").SetAsInteger(Fica);
      t->cds.Post();
    }
  }
  // The continuous-use key is the product's digits followed by the medicine: it
  // follows the medicine, and a patient who already keeps the one kept loses the
  // duplicate.
  continuos.Abre(Removido);
  const std::string item = std::to_string(Fica);
  continuos.cds.First();
  while (!continuos.cds.Eof()) {
    if (JaTemContinuo(continuos.cds.FieldByName("NMATRICULA").Value(), item)) {
      // Delete already leaves the cursor on the following row, so the loop continues without Next;
      // calling it would skip a patient.
      continuos.cds.Delete();
      continue;
    }
    continuos.cds.Edit();
    continuos.cds.FieldByName("CD_MEDICAMENTO").SetAsInteger(Fica);
    continuos.cds.FieldByName("CD_ITEM").SetAsString(item);
    continuos.cds.Post();
    continuos.cds.Next();
  }
  medicamento.Abre(Removido);
  // A medicine whose own row is already gone is no error: its references are still moved.
  if (!medicamento.cds.IsEmpty()) medicamento.cds.Delete();
  // The medicine's deletion is listed after the datasets that move its references; a result of 0
  // from GravaDados is success.
  return GravaDados({&itens.cds, &modelos.cds, &fichas.cds, &prescricoes.cds, &continuos.cds, &medicamento.cds}) == 0;
}

}  // namespace vel
