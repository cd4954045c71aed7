// TfrmESUS_XML_Domiciliar: the household and territorial registration export. The
// households of the unit's family-health areas listed once each, one record per
// household, and the household's send mark (date, time, ENVIO + 1) once the batch
// is packed.
#pragma once

#include "esus/export/cadastro_domiciliar/u_mapeamento_cdt.h"
#include "esus/export/f_esus_xml_base.h"
#include "platform/ui/checkbox.h"

namespace vel::esus {

class TfrmESUS_XML_Domiciliar final : public TfrmESUS_XML_Base {
 public:
  explicit TfrmESUS_XML_Domiciliar(TComponent* owner);
  ~TfrmESUS_XML_Domiciliar() override;

  TLabel lbAgente{this, "lbAgente", "Profissional"};
  TEdit edAgente{this, "edAgente"};
  TLabel lbFamilia{this, "lbFamilia", "Família"};
  TEdit edFamilia{this, "edFamilia"};
  TCheckBox cbSomenteNaoEnviadas{this, "cbSomenteNaoEnviadas", "Somente Cadastros Não Enviados"};
  TClientDataSet cdsLista_Detalhe{this, "cdsLista_Detalhe"};

  // The family code normalised ("7" gives "0007"); any other text refused.
  void edFamiliaExit();

 protected:
  const TTipoExportacaoESUS& Tipo() const override;
  void Pesquisa() override;
  bool Exporta() override;
  std::string LinhaRegistro() override;
  std::string Identificacao() override;
  std::string UUID() override;
  std::string INE() override;
  void EscreveINE(TNoESUS envelope) override;
  void Registro(TNoESUS envelope) override;
  void Marca(TMarcasESUS& marcas) override;
  void AbreRegistro() override;
  void AplicaFiltros() override;
  TEdit* EditProfissional() override { return &edAgente; }

 private:
  TLinhaCDT Linha(TClientDataSet& ds);
  std::string Chave();
};

TfrmESUS_XML_Domiciliar& frmESUS_XML_Domiciliar();

// The window in the hub's registry (the application's screens register it).
void RegistraExportadorDomiciliarESUS();

}  // namespace vel::esus
