// TuMM: the session main module, the session's globals: who the user is, which
// databases the session uses, the save in progress and the session's folders.
#pragma once

#include <memory>
#include <string>

#include "data/u_sessao_dados.h"
#include "platform/db/connection.h"
#include "platform/ui/form.h"

namespace vel {

class TReportClass;  // reports/framework: created on first use (REL())

// The save in progress (TD, TD_Nivel) is the part of it that the saving routines use.
class TuMM : public TDataModule, public TGravacaoSessao {
 public:
  explicit TuMM(TComponent* owner);

  bool _Continua = false;
  bool _GravaLog = false;
  bool _Auxiliar = false;
  bool _IntegradoKavrendo = false;
  std::string _UrlKavrendo;
  std::shared_ptr<TReportClass> _REL;
  std::string FB_Versao_Conexao;
  std::string FB_Versao_Banco;
  std::string US_CODIGO;
  std::string US_NOME;
  std::string US_LOGIN;
  std::string US_CARGO;
  std::string US_CODIGO_CRIP;
  std::string Us_Usuario_medico;
  std::string US_Adm_Consorcio;
  std::string QUVO_MODULO;
  std::string CAM_BANCO;
  std::string CAM_LOG;
  std::string CAM_FOTOS;
  std::string CAM_SESSAO;  // the session's cache folder, fixed at creation

  // After a report was sent for publication: the response's status text "OK" shows
  // the success notice; any other shows nothing.
  void RESTRequest1AfterExecute(const std::string& StatusText);

 private:
  void UniGUIMainModuleCreate();
};

TuMM& uMM();

}  // namespace vel
