// TfrmPesq_Paciente ("Localizando Pacientes"): the one way a screen picks a
// patient. The caller sets the four register buttons (by permission, hidden or
// disabled), shows it modally and on result 1 reads the chosen patient from
// cdsLista, which holds every column of the register's list. Entitled users also
// register a patient or a floating patient, open the chosen record or start the
// unification of two records from here.
#pragma once

#include <string>

#include "frame/f_pesquisa_base.h"
#include "patients/search/u_filtro_pesquisa_paciente.h"
#include "platform/ui/button.h"

namespace vel {

class TLeitorDigital;

class TfrmPesq_Paciente : public TfrmPesquisa_Base {
 public:
  explicit TfrmPesq_Paciente(TComponent* owner);
  ~TfrmPesq_Paciente() override;

  TClientDataSet cdsLista{this, "cdsLista"};
  // The base's "Novo" (names are matched without case) is the new-patient button.
  TButton& btnNovo = btnnovo;
  TButton btnNovoFlutuante{this, "btnNovoFlutuante", "Novo Paciente &Flutuante"};
  TButton btnFichaCadastral{this, "btnFichaCadastral", "&Editar Cadastro"};
  TButton btnTrocarProntuario{this, "btnTrocarProntuario", "&Unificar Cadastros"};
  TButton sbDigital{this, "sbDigital"};

  // The four register buttons by the user's permissions.
  void BotoesPorPermissao();
  void BotoesVisiveis(bool Visivel);
  void BotoesHabilitados(bool Habilitado);

  // "Pesquisa": false when the search stopped before querying.
  bool PesquisaPaciente();
  void btnNovoClick();
  void btnNovoFlutuanteClick();
  void btnFichaCadastralClick();
  void btnTrocarProntuarioClick();
  void sbDigitalClick();
  TConsultaPesquisa MontaSQL() override { return consulta_; }

 protected:
  std::string SecaoPreferencia() const override { return "PACIENTE_PESQUISA"; }
  void AoMostrar() override;

 private:
  void AplicaCampo();
  void Ocupado(bool sim) { cdsLista.Tag = sim ? 1 : 0; }
  void PesquisaDeNovo();
  int vUnidade = 0;
  TConsultaPesquisa consulta_;
  std::string ordem_;
  bool ordemAsc_ = true;
};

TfrmPesq_Paciente& frmPesq_Paciente();

}  // namespace vel
