// TfrmConsulta_Oftalmo ".: Consultório Oftalmológico": the older eye consultation,
// which the consulting room opens at one unit. It is the standard eye screen
// configured: no alerts, subjective, objective or e-SUS, no health-plan list (a
// plan sheet needs no procedure), the return visit of the last 30 days, "Liberado"
// deciding whether the concluded sheet leaves the consulting room, the free text
// " Conduta  ". Its own: two history sections that repeat an earlier consultation
// of the specialty into the exams ("Visualizar", "Limpar"; no undo) and the
// patient-record page of "&1 - Histórico" (the printed history and registration
// sheet, programmes and risk factors, referrals, exam requests, absences,
// medicines, attached documents).
#pragma once

#include <memory>
#include <string>

#include "consultation/clinical/u_faixa_historico.h"
#include "consultation/eye/f_consulta_oftalmo_padrao.h"
#include "patients/attachments/u_arquivo_anexo.h"
#include "platform/ui/misc_controls.h"

namespace vel {

class TRepeticaoConsulta;

class TfrmConsulta_Oftalmo final : public TfrmConsulta_Oftalmo_Padrao {
 public:
  explicit TfrmConsulta_Oftalmo(TComponent* owner);
  ~TfrmConsulta_Oftalmo() override;

  TCheckBox chLiberado{this, "chLiberado", "Liberado"};
  TLabel lblRETORNO{this, "lblRETORNO"};
  TCheckBox chFixarPlano{this, "chFixarPlano", "Abrir minimizado"};
  TGroupBox gbConduta{this, "gbConduta", " Conduta  "};
  TDBMemo dbmCONDUTA_EXTENSAO{this, "dbmCONDUTA_EXTENSAO"};

  // The history sections: 1 the consultation panel, 2 the complements.
  TFaixaHistorico Secoes[2];
  TClientDataSet& cdsHistorico();
  // Reads the list when closed and browses the section from its newest row; an
  // empty list hides the section's bar and leaves it open to typing.
  void CarregaHistoricoSecao(int Secao);
  void HabilitaSecao(int Secao, bool Habilitado);
  void LimpaSecao(int Secao);

  // The patient-record page.
  TLabel lbTituloProntuario{this, "lbTituloProntuario", ".: PRONTUÁRIO DO PACIENTE - HISTÓRICO"};
  TPageControl pgcArquivo{this, "pgcArquivo"};
  TTabSheet tsPInformacoes{this, "tsPInformacoes", "  Informações Pessoais  "};
  TTabSheet tsPAtendimentos{this, "tsPAtendimentos", "  Atendimentos  "};
  TTabSheet tsPProgramas{this, "tsPProgramas", "   Programas / &Características   "};
  TTabSheet tsPSinteticos{this, "tsPSinteticos", "  Dados Sintéticos  "};
  TURLFrame fmeInformacoes{this, "fmeInformacoes"};
  TURLFrame fmeHistorico{this, "fmeHistorico"};
  TLabel lbHistoricoIndisponivel{this, "lbHistoricoIndisponivel"};
  TPageControl pgcSinteticos{this, "pgcSinteticos"};
  TTabSheet tsEncaminhamentos{this, "tsEncaminhamentos", "   Encaminhamentos   "};
  TTabSheet tsSADT{this, "tsSADT", "   Solicitações (SADT)   "};
  TTabSheet tsFaltas{this, "tsFaltas", "   Faltas   "};
  TTabSheet tsReceitas{this, "tsReceitas", "   Receitas   "};
  TTabSheet tsAnexos{this, "tsAnexos", "   Anexos   "};
  // The patient's referral and exam-request procedure rows.
  TClientDataSet cdsEnca{this, "cdsEnca"};
  TClientDataSet cdsSADT{this, "cdsSADT"};
  TDataSource dsEnca{this, "dsEnca"};
  TDataSource dsSADT{this, "dsSADT"};
  TDBGrid dbgListaEncaminhamentos{this, "dbgListaEncaminhamentos"};
  TDBGrid dbgListaSADT{this, "dbgListaSADT"};
  TDBGrid dbgListaFaltas{this, "dbgListaFaltas"};
  TDBGrid dbgListaReceitas{this, "dbgListaReceitas"};
  // The attached documents, one at a time.
  TClientDataSet cdsDoc{this, "cdsDoc"};
  TDataSource dsDoc{this, "dsDoc"};
  TDataSource dsImagem{this, "dsImagem"};
  TPanel pnAnexos{this, "pnAnexos"};
  TButton btnAnexo_Novo{this, "btnAnexo_Novo", "+"};
  TButton btnAnexo_Primeiro{this, "btnAnexo_Primeiro", "<<"};
  TButton btnAnexo_Anterior{this, "btnAnexo_Anterior", "<"};
  TButton btnAnexo_Proximo{this, "btnAnexo_Proximo", ">"};
  TButton btnAnexo_Ultimo{this, "btnAnexo_Ultimo", ">>"};
  TLabel lblAnexo{this, "lblAnexo", "0/0"};
  TLabel lbTipoAnexo{this, "lbTipoAnexo", "Tipo de Documento"};
  TDBEdit dbeDE_TIPO_ANEXO{this, "dbeDE_TIPO_ANEXO"};
  TLabel lbObsAnexo{this, "lbObsAnexo", "Observação"};
  TDBEdit dbeOBSERVACAO_ANEXO{this, "dbeOBSERVACAO_ANEXO"};
  TPageControl pgcAnexo{this, "pgcAnexo"};
  TTabSheet tsAnexoImagem{this, "tsAnexoImagem", "Imagem"};
  TTabSheet tsAnexoPDF{this, "tsAnexoPDF", "PDF"};
  TImage imgAnexo{this, "imgAnexo"};
  TURLFrame fmeAnexo{this, "fmeAnexo"};

  // "&1 - Histórico" and the sub-pages' activation (also by the tabs).
  void btnHistoricoClick();
  void AtivaPagina(TTabSheet* Pagina);
  // How many times each list of the record page was read in this opening.
  int Leituras(TTabSheet& Pagina) const;

 protected:
  bool CarregaRetorno() override;
  void IniciaSecoes() override;
  bool Liberado() const override { return chLiberado.Checked(); }

 private:
  void MontaPaginas();
  void MontaProntuario();
  void MontaSecoes();
  void VerSecao(int Secao);
  void OcultaSecao(int Secao);
  void MostraPosicao();
  void AlternaOculos();
  void LeLista(TTabSheet& Pagina);
  void MostraAnexo();
  void NovoAnexo();
  int64_t Paciente() const;

  std::unique_ptr<TRepeticaoConsulta> repeticao_;
  bool lido_[5] = {};
  int leituras_[5] = {};
  TArquivoSessao arquivoAnexo_;
  bool silencio_ = false;
};

TfrmConsulta_Oftalmo& frmConsulta_Oftalmo();

}  // namespace vel
