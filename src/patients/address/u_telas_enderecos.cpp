/*
 * Makes the address screens available by name, so that other screens can open them without
 * including their headers. One registration ties a name to the form's accessor, the other to a
 * handler that shows the form for a request. The registers just show themselves, while the two
 * search handlers also copy the chosen row into the request.
 */
#include "patients/address/u_telas_enderecos.h"

#include "frame/u_registro_telas.h"
#include "patients/address/f_bairros.h"
#include "patients/address/f_logradouros.h"
#include "patients/address/f_municipios.h"
#include "patients/address/f_paises.h"
#include "patients/address/f_pesq_bairro.h"
#include "patients/address/f_pesq_logradouro.h"
#include "platform/ui/form_registry.h"

namespace vel {

void RegistraTelasEnderecos() {
  RegisterForm("frmPaises", []() -> TForm& { return frmPaises(); });
  RegistraTela("frmPaises", [](TPedidoTela& p) { MostraTela(frmPaises(), p); });
  // The "new" forms of the searches: shown with Tag 10, insert one row and close.
  RegisterForm("frmMunicipios", []() -> TForm& { return frmMunicipios(); });
  RegistraTela("frmMunicipios", [](TPedidoTela& p) { MostraTela(frmMunicipios(), p); });
  // The same screen answers to a second name, so requests under either one reach it.
  RegistraTela("TfrmMunicipios", [](TPedidoTela& p) { MostraTela(frmMunicipios(), p); });
  RegisterForm("frmBairros", []() -> TForm& { return frmBairros(); });
  RegistraTela("frmBairros", [](TPedidoTela& p) { MostraTela(frmBairros(), p); });
  RegisterForm("frmLogradouros", []() -> TForm& { return frmLogradouros(); });
  RegistraTela("frmLogradouros", [](TPedidoTela& p) { MostraTela(frmLogradouros(), p); });

  // The search dialogs. In: NOVO (true shows "Novo"). Out: the chosen row's
  // CD_BAIRRO, DESCRICAO and CD_MUNICIPIO / CD_LOGRADOURO.
  RegisterForm("frmPesq_Bairro", []() -> TForm& { return frmPesq_Bairro(); });
  RegistraTela("frmPesq_Bairro", [](TPedidoTela& p) {
    TfrmPesq_Bairro& f = frmPesq_Bairro();
    // A request without NOVO leaves the button as the form set it; a null is not taken as false.
    if (!p.Valor("NOVO").IsNull()) f.btnNovo.SetVisible(p.Valor("NOVO").AsBool());
    // Columns are handed back only after a result of 1 with a row present. After a cancel none are
    // set here, so the caller has to check the result before using them.
    if (MostraTela(f, p) == 1 && f.cdsPesquisa.Active() && !f.cdsPesquisa.IsEmpty())
      for (const char* c : {"CD_BAIRRO", "DESCRICAO", "CD_MUNICIPIO"}) p.Devolve(c, f.cdsPesquisa.FieldByName(c).Value());
  });
  RegisterForm("frmPesq_Logradouro", []() -> TForm& { return frmPesq_Logradouro(); });
  RegistraTela("frmPesq_Logradouro", [](TPedidoTela& p) {
    TfrmPesq_Logradouro& f = frmPesq_Logradouro();
    if (!p.Valor("NOVO").IsNull()) f.btnNovo.SetVisible(p.Valor("NOVO").AsBool());
    // One pick returns the street together with its district and municipality codes.
    if (MostraTela(f, p) == 1 && f.cdsPesquisa.Active() && !f.cdsPesquisa.IsEmpty())
      for (const char* c : {"CD_LOGRADOURO", "NOME", "CD_BAIRRO", "CD_MUNICIPIO"})
        p.Devolve(c, f.cdsPesquisa.FieldByName(c).Value());
  });
}

}  // namespace vel
