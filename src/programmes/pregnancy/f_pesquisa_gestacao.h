// TfrmPesq_Gestacao "Localizando Gestação/Gestante": picks one pregnancy, by the
// patient's name (Tag 0) or among the pregnancies of the patient whose code is the
// Tag. "Novo" and "&Editar Cadastro" open the pregnancy register by the rights of
// "Cad_Gestacao"; the match option and the in-progress box are kept per user.
#pragma once

#include <string>

#include "frame/f_pesquisa_base.h"

namespace vel {

// An extra condition an opener puts on the patient's pregnancies, for that opening
// only.
struct TFiltroGestante {
  // The register's duplicate check: the active pregnancies with a last
  // menstruation, and the others whose last menstruation is no earlier than 270
  // days before this date.
  double DumNova = 0;
  bool Ativo() const { return DumNova != 0; }
};

class TfrmPesq_Gestacao : public TfrmPesquisa_Base {
 public:
  explicit TfrmPesq_Gestacao(TComponent* owner);

  TButton btnEditar{this, "btnEditar", "&Editar Cadastro"};

  // Set by an opener before showing; both go after that opening.
  TFiltroGestante Filtro_Gestante;
  std::string Ativas;  // "N": every situation of the patient's pregnancies

  TConsultaPesquisa MontaSQL() override;

 protected:
  std::string SecaoPreferencia() const override { return "PESQ_GESTACAO"; }
  void CarregaOutrasEscolhas() override;
  void GravaOutrasEscolhas() override;
  void AoMostrar() override;

 private:
  void Novo();
  void Editar();
};

TfrmPesq_Gestacao& frmPesq_Gestacao();

}  // namespace vel
