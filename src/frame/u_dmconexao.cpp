#include "frame/u_dmconexao.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "data/u_criptografa.h"
#include "data/u_rotinas_dataset.h"
#include "platform/core/settings.h"
#include "platform/db/query.h"
#include "frame/u_dm.h"
#include "frame/u_mm.h"
#include "frame/u_server_module.h"
#include "platform/ui/session.h"

namespace vel {

TdmConexao& dmConexao() { return SessionInstance<TdmConexao>(); }

TdmConexao::TdmConexao(TComponent* owner) : TDataModule(owner, "dmConexao") {}

bool TdmConexao::CarregaVariaveisGlobais(const std::string& strJSON) {
  Tdm& d = dm();
  d.Conexao.Close();
  d.CnxFoto.Close();
  d.CnxLog.Close();
  if (!ModoDesenvolvimento()) {
    try {
      cdsUser.Close();
      cdsUser.SetData(JSONParaDataSet(strJSON));
    } catch (const std::exception&) {
      cdsUser.Close();
    }
  } else {
    Settings& cfg = Settings::Process();
    if (cfg.Get("Conexao", "DataBase").empty()) {
      // No database named for the developer mode: the server's own (the embedded default).
      _DBCONEXAO = cfg.Get("Banco", "Principal");
      _LGCONEXAO = cfg.Get("Banco", "Log");
      _FTCONEXAO = cfg.Get("Banco", "Fotos");
    } else {
      std::string b = RetornaCaminhoSistema("B");
      _DBCONEXAO = b + "PXR.FDB";
      _LGCONEXAO = b + "SYSTEM.DAT";
      _FTCONEXAO = b + "PXR_FOTOS.FDB";
    }
    _DIRETORIO = RetornaCaminhoSistema("TD");
    uMM().CAM_BANCO = _DBCONEXAO;
    uMM().CAM_FOTOS = _FTCONEXAO;
    uMM().CAM_LOG = _LGCONEXAO;
    d.cdsGet_Data.Close();
    d.cdsGet_Data.SetCommandText("SELECT * FROM USUARIOS WHERE CODIGO = 1");
    d.cdsGet_Data.OpenSetDataTo(cdsUser);
  }
  return cdsUser.Active() && !cdsUser.IsEmpty();
}

std::string TdmConexao::Campo(const char* nome) { return cdsUser.FieldByName(nome).AsString(); }

namespace {
std::string Barras(std::string s) {
  std::replace(s.begin(), s.end(), '|', '\\');
  return s;
}
}  // namespace

std::string TdmConexao::getCODIGO() { return Campo("CODIGO"); }
std::string TdmConexao::getNOME() { return Campo("NOME"); }
std::string TdmConexao::getNOMECOMPLETO() { return Campo("NOMECOMPLETO"); }
std::string TdmConexao::getCD_MEDICO() { return Campo("CD_MEDICO"); }
std::string TdmConexao::getCD_PERFIL() { return Campo("CD_PERFIL"); }
std::string TdmConexao::getCD_PROF() { return Campo("CD_PROF"); }
std::string TdmConexao::getSECAOPAI() { return ModoDesenvolvimento() ? std::string() : Campo("SECAOPAI"); }
std::string TdmConexao::getCODIGO_CRIP() {
  if (ModoDesenvolvimento()) return dm().criptoGeral.TextToCriptoBin(getCODIGO());
  return Campo("CODIGO_CRIP");
}
std::string TdmConexao::getDE_CARGO() { return Campo("DE_CARGO"); }
std::string TdmConexao::getPERMITE_PUBLICAR_REL() { return Campo("PERMITE_PUBLICAR_REL"); }
std::string TdmConexao::getCAMINHODB() { return ModoDesenvolvimento() ? _DBCONEXAO : Barras(Campo("CAMINHODB")); }
std::string TdmConexao::getCAMINHOLOG() { return ModoDesenvolvimento() ? _LGCONEXAO : Barras(Campo("CAMINHOLOG")); }
std::string TdmConexao::getCAMINHOFOTOS() { return ModoDesenvolvimento() ? _FTCONEXAO : Barras(Campo("CAMINHOFOTOS")); }

std::string MontaParametroUser(const std::vector<std::pair<std::string, std::string>>& registro) {
  nlohmann::ordered_json obj = nlohmann::ordered_json::object();
  for (const auto& [k, v] : registro) obj[k] = v;
  nlohmann::ordered_json lista = nlohmann::ordered_json::array({obj});
  TEvCriptografa marundel(nullptr, "criptoMarundel");
  return marundel.TextToCriptoHex(lista.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
}

std::string MontaParametroUserDoBanco(TSQLConnection& conexao, int codigo, const std::string& banco, const std::string& log,
                                      const std::string& fotos) {
  TSQLQuery q(nullptr, "qUsuario");
  q.SQLConnection = &conexao;
  q.SetSQL(
      "SELECT CODIGO, NOME, NOMECOMPLETO, CD_MEDICO, CD_PERFIL, CD_PROF, DE_CARGO, PERMITE_PUBLICAR_REL "
      "FROM USUARIOS WHERE CODIGO = :CODIGO");
  q.ParamByName("CODIGO").SetAsInteger(codigo);
  q.Open();
  if (q.Eof()) return {};
  auto barras = [](std::string s) {
    std::replace(s.begin(), s.end(), '\\', '|');
    return s;
  };
  TEvCriptografa geral(nullptr, "criptoGeral");
  std::vector<std::pair<std::string, std::string>> r = {
      {"CODIGO", q.FieldByName("CODIGO").AsString()},
      {"NOME", q.FieldByName("NOME").AsString()},
      {"NOMECOMPLETO", q.FieldByName("NOMECOMPLETO").AsString()},
      {"CD_MEDICO", q.FieldByName("CD_MEDICO").AsString()},
      {"CD_PERFIL", q.FieldByName("CD_PERFIL").AsString()},
      {"CD_PROF", q.FieldByName("CD_PROF").AsString()},
      {"SECAOPAI", ""},
      {"CODIGO_CRIP", geral.TextToCriptoBin(q.FieldByName("CODIGO").AsString())},
      {"DE_CARGO", q.FieldByName("DE_CARGO").AsString()},
      {"PERMITE_PUBLICAR_REL", q.FieldByName("PERMITE_PUBLICAR_REL").AsString()},
      {"CAMINHODB", barras(banco)},
      {"CAMINHOLOG", barras(log)},
      {"CAMINHOFOTOS", barras(fotos)}};
  q.Close();
  return MontaParametroUser(r);
}

}  // namespace vel
