// TfrmRel_Planilha_Profissional: the day sheet of one professional at the current unit,
// one numbered line per encounter sheet of the date and times, with blank columns to
// be filled by hand, padded with blank lines to whole pages. Opened from the menu and,
// with the professional preset and locked, by the consulting room, the encounter-sheet
// screen and the booked consultations.
#pragma once

#include "platform/ui/checkbox.h"
#include "platform/ui/combobox.h"
#include "platform/ui/dateedit.h"
#include "platform/ui/edit.h"
#include "platform/ui/label.h"
#include "reports/framework/f_rel_base.h"

namespace vel {

class TfrmRel_Planilha_Profissional final : public TfrmRel_Base {
 public:
  explicit TfrmRel_Planilha_Profissional(TComponent* owner);
  ~TfrmRel_Planilha_Profissional() override;

  TLabel lbData{this, "lbData", "Período"};
  TDateEdit edData{this, "edData"};
  TEdit edHora1{this, "edHora1"};
  TLabel lbAs{this, "lbAs", "às"};
  TEdit edHora2{this, "edHora2"};
  TCheckBox cbIgnoraFaltas{this, "cbIgnoraFaltas", "Ignorar Pacientes Faltosos"};
  TEdit edCD_MEDICO{this, "edCD_MEDICO"};
  TButton btnPesquisa_Medico{this, "btnPesquisa_Medico"};
  TEdit deDE_MEDICO{this, "deDE_MEDICO"};
  TEdit edCD_ESPEC{this, "edCD_ESPEC"};
  TButton btnPesquisa_Especialidade{this, "btnPesquisa_Especialidade"};
  TEdit deDE_ESPEC{this, "deDE_ESPEC"};
  TLabel lbOrdImp{this, "lbOrdImp", "Ordem de Impressão"};
  TComboBox cbOrdImp{this, "cbOrdImp"};
  TLabel lbQuantidade{this, "lbQuantidade", "Pacientes por Página"};
  TNumberEdit edQuantidade{this, "edQuantidade"};
  TLabel lbDica{this, "lbDica", "informe \"0\" para tamanho automático"};
  TCheckBox cbImpDireto{this, "cbImpDireto", "Imprimir Direto para Impressora"};
  TReport repRel{this, "repRel"};

  // The booking date a caller sets ("dd/mm/yyyy"); empty otherwise.
  std::string Data_Agenda;

  bool MontaSQL(std::string& sql, TCondicoesRel& c) override;
  // What a caller preset is cleared before the next opening.
  void LimpaPreset();
  void UniFormClose();

  // The blank lines that complete the last page: p - n below a page, p - n mod p past
  // one, none on whole pages or with p 0.
  static int LinhasEmBranco(int n, int porPagina);

 protected:
  std::span<const TModeloRel> Modelos() const override;
  void AoMostrar() override;
  bool Verifica() override;
  void Completa() override;
  std::string OrdemCliente() const override { return "ORDEM"; }
  std::string MensagemVazio() const override { return "Nada a imprimir!"; }
  void Legendas(TReport& rep) override;
  void Passes(TReport& rep) override;

 private:
  std::string resumo_;
  int linhas_ = 0;
};

TfrmRel_Planilha_Profissional& frmRel_Planilha_Profissional();

}  // namespace vel
