// TfrmPesq_FichaAtendimento: finds one encounter sheet by date, patient name,
// professional name or sheet number (optionally only sheets in observation) and
// gives the chosen row back in cdsPesquisa. vUnidade 0 searches every unit.
#pragma once

#include "frame/f_pesquisa_base.h"
#include "platform/core/datetime.h"
#include "platform/ui/dateedit.h"

namespace vel {

// The search of the dialog: query 8 of the sheets with the filters as parameters.
struct TFiltroPesqFicha {
  int Unidade = 0;   // 0: every unit
  bool Hoje = true;  // "Somente lançadas em" today
  TDateTime DataHoje = 0;
  TDateTime Data1 = 0, Data2 = 0;  // 0: no bound
  int Campo = 0;                   // 0 patient, 1 professional, 2 sheet number
  int Opcao = 0;                   // 0 "Começando", 1 "Contendo"
  std::string Conteudo;            // trimmed, upper case
  bool Observacao = false;
};
TConsultaPesquisa MontaPesquisaFichaAtendimento(const TFiltroPesqFicha& Filtro);

class TfrmPesq_FichaAtendimento final : public TfrmPesquisa_Base {
 public:
  explicit TfrmPesq_FichaAtendimento(TComponent* owner);

  TPanel pnOpcoes{this, "pnOpcoes"};
  TCheckBox cxHoje{this, "cxHoje", "Somente lançadas em"};
  TDateEdit deData1{this, "deData1"};
  TDateEdit deData2{this, "deData2"};
  TCheckBox chObservacao{this, "chObservacao", "Somente em \"Observação\""};

  int vUnidade = 0;

  TConsultaPesquisa MontaSQL() override;

 protected:
  std::string SecaoPreferencia() const override { return "PESQ_FA"; }
  void CarregaOutrasEscolhas() override;
  void GravaOutrasEscolhas() override;
  void AoMostrar() override;

 private:
  void cxHojeClick();
  void cmbCampoChange();
};

TfrmPesq_FichaAtendimento& frmPesq_FichaAtendimento();

}  // namespace vel
