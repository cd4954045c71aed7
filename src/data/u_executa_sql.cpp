#include "data/u_executa_sql.h"

#include "data/u_log_servidor.h"
#include "data/u_sessao_dados.h"

namespace vel {

bool ExecutaSQL(const std::string& SQL, const TParams& Params) {
  try {
    ExecutaSQLComErro(SQL, Params);
    return true;
  } catch (const std::exception& e) {
    LogServidor(std::string("ExecutaSQL: ") + e.what() + "\n" + SQL);
    return false;
  }
}

void ExecutaSQLComErro(const std::string& SQL, const TParams& Params) {
  TSQLConnection& con = SessaoDados().ConexaoBanco();
  if (Params.Count() == 0) con.ExecuteDirect(SQL);
  else con.Execute(SQL, Params);
}

bool ExecutaSQLLista(const std::vector<std::string>& Comandos) {
  for (const std::string& c : Comandos)
    if (!ExecutaSQL(c)) return false;
  return true;
}

TDataPacket RetornaDadosSQL(const std::string& SQL, const TParams& Params) {
  TClientDataSet& aux = SessaoDados().DatasetAux();
  try {
    aux.Close();
    aux.SetCommandText(SQL);
    for (const TParam& p : Params)
      if (TParam* q = aux.Params.FindParam(p.Name)) q->Value = p.Value;
    aux.Open();
    TDataPacket r = aux.TakeData();
    aux.Close();
    return r;
  } catch (const std::exception& e) {
    aux.Close();
    // The statement and the database's text go to the server log; the page gets neither.
    LogServidor(std::string("RetornaDadosSQL: ") + e.what() + "\n" + SQL);
    throw EDatabaseError("[SM_BASE: 374] Erro de Execução de SQL.");
  }
}

}  // namespace vel
