// The history page of the embracement screen (".: PRONTUÁRIO DO PACIENTE -
// HISTÓRICO"): the patient's printed record and attendance history as PDFs, and the
// summary tabs (procedures, diagnoses, measurements, medicines dispensed, referrals,
// exam requests, laboratory, radiology, attachments). Each tab loads on its first
// activation under "Aguarde..." and is not loaded again until the screen opens
// anew (Reinicia). The controls are made on the host screen, inside the given
// container, so that they answer by name as the screen's own.
#pragma once

#include <cstdint>
#include <string>

#include "patients/attachments/u_arquivo_anexo.h"

namespace vel {

class TButton;
class TClientDataSet;
class TDataSource;
class TDBGrid;
class TDBMemo;
class TForm;
class TImage;
class TLabel;
class TPageControl;
class TTabSheet;
class TURLFrame;
class TWinControl;

class THistoricoAcolhimento {
 public:
  THistoricoAcolhimento(TForm& tela, TWinControl& pai);
  // A new opening of the screen: every tab loads again when shown.
  void Reinicia();
  // The page for the sheet's patient and specialty: the attendance history first.
  void Mostra(int64_t Paciente, const std::string& Especialidade);

  TPageControl* pgcHistorico = nullptr;
  TTabSheet *tsInformacoes = nullptr, *tsAtendimentos = nullptr, *tsSinteticos = nullptr;
  TPageControl* pgcSinteticos = nullptr;
  TClientDataSet *cdsOut = nullptr, *cdsCID = nullptr, *cdsSV = nullptr, *cdsMed = nullptr, *cdsEnca = nullptr,
                 *cdsSADT = nullptr, *cdsReqExa = nullptr, *cdsReqRes = nullptr, *cdsRX = nullptr, *cdsDoc = nullptr;

 private:
  void Ativou(TTabSheet* aba);
  void CarregaAba(int indice);
  void MostraPdf(const char* modulo, TURLFrame& frame, TLabel& aviso);
  void MostraAnexo();
  void NovoAnexo();
  TForm& tela_;
  int64_t paciente_ = 0;
  std::string especialidade_;
  bool carregadas_[9] = {};
  bool informacoes_ = false, atendimentos_ = false;
  bool carregandoExames_ = false;
  TURLFrame *fmeInformacoes_ = nullptr, *fmeAtendimentos_ = nullptr, *fmeAnexo_ = nullptr;
  TLabel *lbInformacoes_ = nullptr, *lbAtendimentos_ = nullptr, *lbPosicaoAnexo_ = nullptr;
  TImage* imgAnexo_ = nullptr;
  TArquivoSessao arquivo_;
  TTabSheet* abas_[9] = {};
};

}  // namespace vel
