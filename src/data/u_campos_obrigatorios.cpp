/*
 * Checks a record against configured rules row by row, stopping at the first refusal after telling
 * the user. The rules and the patient's status are read through datasets that belong to the
 * session, so whatever those held before is closed and replaced. Table rules are read again on
 * each call, while the patient rules stay open and are reused.
 */
#include "data/u_campos_obrigatorios.h"

#include <charconv>

#include "data/u_classe_campos_obrigatorios.h"
#include "data/u_mensagens.h"
#include "data/u_sessao_dados.h"
#include "data/u_uniclientdataset.h"
#include "data/utf8.h"

namespace vel {

bool CampoVazio(const TField& f) { return f.IsNull() || Trim(f.AsString()).empty(); }

bool ConfereCamposObrigatorios(TDataSet& Regras, TDataSet& Registro) {
  for (Regras.First(); !Regras.Eof(); Regras.Next()) {
    // A rule naming a field the record lacks gives a null pointer and is passed over.
    TField* f = Registro.FindField(Trim(Regras.FieldByName("CAMPO").AsString()));
    if (f && CampoVazio(*f)) {
      MensagemIcone("O Campo [ " + Regras.FieldByName("DESCRICAO").AsString() + " ] é obrigatório!", mtInformation);
      return false;
    }
  }
  return true;
}

bool ValidaCamposObrigatorios(const std::string& Tabela, TDataSet& DataSet) {
  ISessaoDados& sessao = SessaoDados();
  TUniClientDataSet& get = sessao.DatasetDados();
  TClientDataSet& aux = sessao.DatasetAux();
  get.Close();
  get.SetCommandText(TCampos_obrigatorios.Get_SQL(2));
  get.Params.ParamByName("TABELA").SetAsString(Tabela);
  aux.Close();
  // The rows are copied into aux, and the check walks that copy rather than the query dataset.
  get.OpenSetDataTo(aux);
  bool ok = ConfereCamposObrigatorios(aux, DataSet);
  aux.Close();
  return ok;
}

bool ValidaObrigatoriosPaciente(TDataSet& DataSet, const std::string& Coluna) {
  ISessaoDados& sessao = SessaoDados();
  TClientDataSet& campos = sessao.DatasetCamposPaciente();
  // Rows are loaded only while this dataset is closed. A change to the configuration is therefore
  // not seen until something closes it.
  if (!campos.Active()) {
    TUniClientDataSet& get = sessao.DatasetDados();
    get.Close();
    get.SetCommandText(TCadsocial_obrigatorios.Get_SQL(0));
    get.OpenSetDataTo(campos);
  }
  for (campos.First(); !campos.Eof(); campos.Next()) {
    TField* f = DataSet.FindField(Trim(campos.FieldByName("CAMPO").AsString()));
    if (!f) continue;
    // Only a text can be empty without being null: a date or a number is filled when set.
    bool vazio = f->IsNull() || (f->DataType() == ftString && f->AsString().empty());
    if (!vazio) continue;
    // Coluna selects the screen's flag in the rule row; a value other than 'S' or 'X' lets the
    // empty field pass without a message.
    std::string nivel = Trim(campos.FieldByName(Coluna).AsString());
    std::string descricao = campos.FieldByName("DESCRICAO").AsString();
    if (nivel == "S") {
      MensagemIcone("O Campo " + descricao + " é obrigatório!", mtWarning);
      return false;
    }
    // A yes moves on to the next rule, so one save may ask several questions; any other answer
    // stops it.
    if (nivel == "X" &&
        MensagemConfirmacao("O Campo " + descricao + " deveria ser preenchido!\rDeseja continuar mesmo assim?",
                            mtConfirmation, mbYesNo) != mrYes)
      return false;
  }
  return true;
}

bool PacienteAtivo(const std::string& NMatricula) {
  std::string codigo = Trim(NMatricula);
  if (codigo.empty()) return true;
  int64_t n = 0;
  auto [fim, erro] = std::from_chars(codigo.data(), codigo.data() + codigo.size(), n);
  // The whole text must be a number: "12A" stops at the A, and a value too large for 64 bits sets
  // erro. Both return true without a query.
  if (erro != std::errc() || fim != codigo.data() + codigo.size()) return true;  // no patient has that code
  TClientDataSet& v = SessaoDados().DatasetValores();
  v.Close();
  v.SetCommandText("SELECT ATIVO FROM CADSOCIAL WHERE NMATRICULA = :NMATRICULA");
  v.Params.ParamByName("NMATRICULA").SetAsLargeInt(n);
  v.Open();
  // A code with no row counts as active, and so does any flag other than "F".
  bool inativo = !v.IsEmpty() && Trim(v.FieldByName("ATIVO").AsString()) == "F";
  v.Close();
  if (inativo) MensagemIcone("Paciente INATIVO! A operação será cancelada!", mtWarning);
  return !inativo;
}

}  // namespace vel
