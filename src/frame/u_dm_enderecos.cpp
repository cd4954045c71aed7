// The address registers of the session data module: municipalities, streets and
// street types (districts are wired beside RetornaBairro), and the texts of the
// register merges.
#include "data/u_gera_id.h"
#include "frame/u_change_principal.h"
#include "frame/u_dm.h"
#include "frame/u_mm.h"
#include "model/u_classe_cadmun.h"
#include "model/u_classe_ruas.h"
#include "model/u_classe_tipologr.h"
#include "platform/db/triplet.h"

namespace vel {

namespace {
// poPropagateChanges carries the keys generated in BeforeUpdateRecord back to the client dataset,
// whose new rows would otherwise keep 0.
constexpr TProviderOptions kOpcoesRegistro = poPropagateChanges | poAllowCommandText;
}  // namespace

// Each register follows the same path: the table class marks the key and the updatable fields in
// the delta before a record is applied, a new key is generated where the register needs one, and
// the audit row is written afterwards.
void Tdm::LigaEnderecos() {
  LinkTriplet(sqlMunicipio, dspMunicipio, &cdsMunicipio, Conexao, kOpcoesRegistro);
  sqlMunicipio.SetSQL(TCadmun.Get_SQL(1));
  // The flags are set for each record, before its statement is built from the delta.
  dspMunicipio.BeforeUpdateRecord = [](TDataSetProvider&, TClientDataSet&, TClientDataSet& delta, TUpdateKind, bool&) {
    TCadmun.SetProviderFlags(delta);
  };
  // Runs after the record is applied, with the update kind passed on so that Log can tell an
  // insert from a change or a delete.
  dspMunicipio.AfterUpdateRecord = [this](TDataSetProvider&, TClientDataSet&, TClientDataSet& delta, TUpdateKind k) {
    Log(uMM().US_LOGIN, "CADMUN", delta, k);
  };

  // A district's municipality fills its name and state.
  cdsBairro.AfterOpen = [](TDataSet& ds) {
    // The handler is attached after the open, when the fields are there; FindField lets a query
    // without this column pass.
    if (TField* f = ds.FindField("CD_MUNICIPIO")) f->OnChange = TChange_principal::CD_MUNICIPIO_OnChange;
  };

  // Streets: 0 asks the provider for the next RUAS key; the district and the
  // municipality fill their names.
  LinkTriplet(sqlLogradouro, dspLogradouro, &cdsLogradouro, Conexao, kOpcoesRegistro);
  sqlLogradouro.SetSQL(TRuas.Get_SQL(1));
  cdsLogradouro.AfterOpen = [](TDataSet& ds) {
    if (TField* f = ds.FindField("CD_BAIRRO")) f->OnChange = TChange_principal::CD_BAIRRO_OnChange;
    if (TField* f = ds.FindField("CD_MUNICIPIO")) f->OnChange = TChange_principal::CD_MUNICIPIO_OnChange;
  };
  // The provisional 0 is what the provider tests for on insert.
  cdsLogradouro.OnNewRecord = [](TDataSet& ds) { ds.FieldByName("CD_LOGRADOURO").SetAsInteger(0); };
  dspLogradouro.BeforeUpdateRecord = [this](TDataSetProvider&, TClientDataSet&, TClientDataSet& delta, TUpdateKind k,
                                            bool&) {
    TRuas.SetProviderFlags(delta);
    // Only 0 is replaced: a street that arrives with code 120 keeps it and uses no number of RUAS.
    if (k == ukInsert && delta.FieldByName("CD_LOGRADOURO").AsInteger() == 0)
      delta.FieldByName("CD_LOGRADOURO").SetAsInteger(GeraIDConexao(Conexao, "RUAS"));
  };
  dspLogradouro.AfterUpdateRecord = [this](TDataSetProvider&, TClientDataSet&, TClientDataSet& delta, TUpdateKind k) {
    Log(uMM().US_LOGIN, "RUAS", delta, k);
  };

  LinkTriplet(sqlTipLogr, dspTipLogr, &cdsTipLogr, Conexao, kOpcoesRegistro);
  sqlTipLogr.SetSQL(TTipologr.Get_SQL(1));
  cdsTipLogr.OnNewRecord = [](TDataSet& ds) { ds.FieldByName("CD_TIPOLOGR").SetAsInteger(0); };
  dspTipLogr.BeforeUpdateRecord = [this](TDataSetProvider&, TClientDataSet&, TClientDataSet& delta, TUpdateKind k, bool&) {
    TTipologr.SetProviderFlags(delta);
    // Unlike a street, an inserted street type takes a new number whatever code the row carried.
    if (k == ukInsert) delta.FieldByName("CD_TIPOLOGR").SetAsInteger(GeraIDConexao(Conexao, "TIPOLOGR"));
  };
  dspTipLogr.AfterUpdateRecord = [this](TDataSetProvider&, TClientDataSet&, TClientDataSet& delta, TUpdateKind k) {
    Log(uMM().US_LOGIN, "TIPOLOGR", delta, k);
  };
}

// The text fixes the order of selection: the first record picked is the one removed, the second
// the one that stays. Code that reads the selection has to keep to it.
std::string Tdm::UnificarMontaMensagem(const std::string& Cadastro) const {
  return "Para realizar a unificação de " + Cadastro + ", será necessário escolher dois cadastros!\r\r\r" +
         "Siga os seguintes passos para realizar a operação: \r\r" +
         "1) Primeiro clique sobre o cadastro que será excluído do sistema. \r\r" +
         "2) Segurando a tecla CTRL apertada, clique sobre o cadastro que substituirá o excluído.\r\r" +
         "3) Clique no botão Unificar.";
}

// The record that disappears comes first. With 12, "CENTRO", 7 and "CENTRO NOVO" the text shows
// "12-CENTRO" above "7-CENTRO NOVO".
std::string Tdm::UnificarMontaConfirmacao(const std::string& CodAntigo, const std::string& DescAntigo,
                                          const std::string& CodNovo, const std::string& DescNovo) const {
  return "Substituir o cadastro: \r\r" + CodAntigo + "-" + DescAntigo + "\r\rPelo: \r\r" + CodNovo + "-" + DescNovo +
         "\r\r\rAtenção, pois esta alteração não poderá ser desfeita!\r\rDeseja continuar?";
}

// Counts the rows that point at a record, through the shared cdsGet_Data. Whatever that dataset
// held is closed first, and it is left closed at the end, so a caller must not be reading from it.
std::string Tdm::UnificarPegaReferencias(const std::string& Tabela, const std::string& Campo, const std::string& Codigo) {
  cdsGet_Data.Close();
  cdsGet_Data.SetCommandText("SELECT COUNT(*) AS QTDE FROM " + Tabela + " WHERE " + Campo + " = :CODIGO");
  cdsGet_Data.Params.ParamByName("CODIGO").SetAsString(Codigo);
  cdsGet_Data.Open();
  // The count is copied out before the close, which takes the row away.
  const long long n = cdsGet_Data.FieldByName("QTDE").AsLargeInt();
  cdsGet_Data.Close();
  // The leading space lets the caller append the result to a description: 3 rows give " com 3
  // referência(s)", none gives an empty text.
  return n == 0 ? std::string() : " com " + std::to_string(n) + " referência(s)";
}

}  // namespace vel
