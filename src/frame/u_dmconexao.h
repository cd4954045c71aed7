// TdmConexao: the start-up user record. The suite's main module opens this module
// with the signed-in user in the URL parameter "user" (the hex cipher of a JSON
// array whose first object is the user); this module loads it into cdsUser.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "platform/db/clientdataset.h"
#include "platform/db/connection.h"
#include "platform/ui/form.h"

namespace vel {

class TdmConexao : public TDataModule {
 public:
  explicit TdmConexao(TComponent* owner);

  TClientDataSet cdsUser{this, "cdsUser"};
  std::string _DBCONEXAO, _LGCONEXAO, _DIRETORIO, _FTCONEXAO, _vCodUser;

  // Loads the record; true when cdsUser then holds one. In the developer mode the
  // text is not read: the user is USUARIOS row 1 and the locations come from Config.ini.
  bool CarregaVariaveisGlobais(const std::string& strJSON);

  std::string getCODIGO();
  std::string getNOME();
  std::string getNOMECOMPLETO();
  std::string getCD_MEDICO();
  std::string getCD_PERFIL();
  std::string getCD_PROF();
  std::string getSECAOPAI();
  std::string getCODIGO_CRIP();
  std::string getDE_CARGO();
  std::string getPERMITE_PUBLICAR_REL();
  std::string getCAMINHODB();
  std::string getCAMINHOLOG();
  std::string getCAMINHOFOTOS();

 private:
  std::string Campo(const char* nome);
};

TdmConexao& dmConexao();

// The "user" parameter as the suite's main module builds it, for a user row of
// USUARIOS and the database locations (the demo start link and the tests).
std::string MontaParametroUser(const std::vector<std::pair<std::string, std::string>>& registro);
std::string MontaParametroUserDoBanco(TSQLConnection& conexao, int codigo, const std::string& banco, const std::string& log,
                                      const std::string& fotos);

}  // namespace vel
