// TfrmESUS_XML_Individual: the individual registration export. The unit's
// territory patients listed once each, one registration record per patient, and
// the patient's send marks (dates, the two disease marks, ENVIO + 1; the
// responsible mark cleared for one who moved or died) once the batch is packed.
#pragma once

#include "esus/export/cadastro_individual/u_mapeamento_ci.h"
#include "esus/export/f_esus_xml_base.h"
#include "platform/ui/checkbox.h"

namespace vel::esus {

class TfrmESUS_XML_Individual final : public TfrmESUS_XML_Base {
 public:
  explicit TfrmESUS_XML_Individual(TComponent* owner);
  ~TfrmESUS_XML_Individual() override;

  TLabel lbAgente{this, "lbAgente", "Profissional"};
  TEdit edAgente{this, "edAgente"};
  TLabel lbMatricula{this, "lbMatricula", "Nº Matrícula"};
  TEdit edMatricula{this, "edMatricula"};
  TCheckBox cbSomenteNaoEnviadas{this, "cbSomenteNaoEnviadas", "Somente Cadastros Não Enviados"};

 protected:
  const TTipoExportacaoESUS& Tipo() const override;
  void Pesquisa() override;
  bool Exporta() override;
  std::string LinhaRegistro() override;
  std::string Identificacao() override;
  std::string UUID() override;
  void EscreveINE(TNoESUS envelope) override;
  void Registro(TNoESUS envelope) override;
  void Marca(TMarcasESUS& marcas) override;
  void AbreRegistro() override;
  void AplicaFiltros() override;
  TEdit* EditProfissional() override { return &edAgente; }

 private:
  TLinhaCI Linha();
  TMarcasCI marcasCI_;
};

TfrmESUS_XML_Individual& frmESUS_XML_Individual();

// The window in the hub's registry (the application's screens register it).
void RegistraExportadorIndividualESUS();

}  // namespace vel::esus
