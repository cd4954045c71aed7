// TfraConsulta_Clinica_Historico ".: PRONTUÁRIO DO PACIENTE - HISTÓRICO": a
// patient's record inside the screens that need it (the clinical consultation, the
// dental and eye consultations, the patient record). It shows the registration
// sheet and the attendance history as PDFs, and the summary lists (absences,
// procedures, anthropometry, diagnoses, collective activities, vaccines,
// prescriptions, medicines withdrawn and administered, referrals, exam requests,
// transport, laboratory with normal values, radiology with its images,
// certificates, appointments, attachments), each read the first time its tab opens
// (diagnoses and certificates at every opening) under "Aguarde...". The host sets
// vNMatricula and vChamada ("", "Odonto", "Oftalmo" or "Prontuario") and calls
// UniFrameReady. Nothing is written except through the attach-document form.
#pragma once

#include <string>
#include <vector>

#include "patients/attachments/u_arquivo_anexo.h"
#include "platform/db/clientdataset.h"
#include "platform/ui/button.h"
#include "platform/ui/combobox.h"
#include "platform/ui/dbcontrols.h"
#include "platform/ui/dbgrid.h"
#include "platform/ui/form.h"
#include "platform/ui/label.h"
#include "platform/ui/misc_controls.h"
#include "platform/ui/pagecontrol.h"
#include "platform/ui/panel.h"

namespace vel {

class TfraConsulta_Clinica_Historico final : public TFrame {
 public:
  TfraConsulta_Clinica_Historico(TComponent* owner, std::string name);
  ~TfraConsulta_Clinica_Historico() override;

  int64_t vNMatricula = 0;
  std::string vChamada;

  // The list tabs, in their order.
  enum Lista {
    Faltas,
    Procedimentos,
    Antropometria,
    Diagnosticos,
    Coletivas,
    Vacinas,
    Receitas,
    Medicamentos,
    Administrados,
    Encaminhamentos,
    SADT,
    Transporte,
    Laboratorio,
    Radiologia,
    Atestados,
    Agendamentos,
    Anexos,
    kListas
  };

  TLabel lbTitulo{this, "lbTituloHistorico", ".: PRONTUÁRIO DO PACIENTE - HISTÓRICO"};
  TPageControl pgcArquivo{this, "pgcArquivo"};
  TTabSheet tsPInformacoes{this, "tsPInformacoes", "  Informações Pessoais  "};
  TTabSheet tsPAtendimentos{this, "tsPAtendimentos", "  Atendimentos  "};
  TTabSheet tsPSinteticos{this, "tsPSinteticos", "  Dados Sintéticos  "};
  TTabSheet tsPAnexo{this, "tsPAnexo", "Anexo"};
  TLabel lbInformacoes{this, "lbInformacoes"};
  TURLFrame fmeInformacoes{this, "fmeInformacoes"};
  TPanel pnAtendimentos{this, "pnAtendimentos"};
  TButton btnLayout{this, "btnLayout", "Layout"};
  TLabel lbAtendimentos{this, "lbAtendimentos"};
  TURLFrame fmeHistorico{this, "fmeHistorico"};
  TPageControl pgcSinteticos{this, "pgcSinteticos"};

  // The datasets of the lists.
  TClientDataSet cdsFaltas{this, "cdsFaltas"}, cdsOut{this, "cdsOut"}, cdsSV{this, "cdsSV"}, cdsCID{this, "cdsCID"},
      cdsColetiva{this, "cdsColetiva"}, cdsVac{this, "cdsVac"}, cdsItRec{this, "cdsItRec"}, cdsMed{this, "cdsMed"},
      cdsAdm{this, "cdsAdm"}, cdsEnca{this, "cdsEnca"}, cdsSADT{this, "cdsSADT"}, cdsViagem{this, "cdsViagem"},
      cdsReqExa{this, "cdsReqExa"}, cdsRX{this, "cdsRX"}, cdsAtest{this, "cdsAtest"}, cdsAgenda{this, "cdsAgenda"},
      cdsDoc{this, "cdsDoc"};
  TClientDataSet cdsReqRes{this, "cdsReqRes"};
  TClientDataSet cdsPaciente{this, "cdsPaciente"};

  // Memos of the lists that carry a text.
  TDBMemo dbmFaltaObservacao{this, "dbmFaltaObservacao"};
  TDBMemo dbmAtestadoDetalhes{this, "dbmAtestadoDetalhes"};

  // Laboratory.
  TDBGrid dbgReqRes{this, "dbgReqRes"};
  TButton btnImprimir_ResEx{this, "btnImprimir_ResEx", "Imprimir Resultado do Exame Laboratorial Selecionado"};

  // Radiology and its images.
  TPanel pnRX{this, "pnRX"};
  TImage imgRX{this, "imgRX"};
  TLabel lbRX{this, "lbRX", "0/0"};
  TButton btnVisualizaIMG_RX{this, "btnVisualizaIMG_RX", "Aumentar Imagem"};
  TImage imgRXGrande{this, "imgRXGrande"};
  TButton btnOK_RX{this, "btnOK_RX", "Voltar"};

  // Attachments.
  TComboBox cbFiltro{this, "cbFiltro"};
  TPanel pnNavega{this, "pnNavega"};
  TButton btnPrimeiro{this, "btnPrimeiro", "Primeiro"};
  TButton btnAnterior{this, "btnAnterior", "Anterior"};
  TButton btnProximo{this, "btnProximo", "Próximo"};
  TButton btnUltimo{this, "btnUltimo", "Último"};
  TButton btnMais{this, "btnMais", "Novo"};
  TLabel lbAnexo{this, "lbAnexo", "0/0"};
  TPageControl pgcAnexo{this, "pgcAnexo"};
  TTabSheet tsImagem{this, "tsImagem", "Imagem"};
  TTabSheet tsPDF{this, "tsPDF", "PDF"};
  TImage imgAnexo{this, "imgAnexo"};
  TURLFrame fmeAnexo{this, "fmeAnexo"};

  // The tabs by their place in the list.
  TTabSheet& Aba(Lista l) { return *abas_[l]; }
  TDBGrid& Grade(Lista l) { return *grades_[l]; }
  TClientDataSet& Dados(Lista l);

  // A host's history: the previous frame of `Atual` freed, a new one named `Nome`
  // filling `Pai` for the patient and caller, then the attendance history printed
  // for the specialty (the last `Primeiras` attendances, 0 for all) and shown.
  static TfraConsulta_Clinica_Historico& Monta(TComponent& Dono, TfraConsulta_Clinica_Historico*& Atual,
                                               const std::string& Nome, TWinControl& Pai, int64_t Paciente,
                                               const std::string& Chamada, const std::string& Especialidade,
                                               int Primeiras = 0);

  // After the host set the fields: the tabs by vChamada, "Procedimentos" and
  // "Atendimentos" active.
  void UniFrameReady();
  // The attendance history the host printed (its address; "" when the history
  // module is not in this version).
  void MostraAtendimentos(const std::string& Url, bool Disponivel);
  // The list of a tab read now (as its activation does).
  void AtivaLista(Lista l);

  // The normal values of the patient's sex and age at the current request's date
  // for every row of a result dataset (column VALORES_NORMAIS).
  void Preenche_Valores_Normais(TClientDataSet& Resultados);
  void btnImprimir_ResExClick();

 private:
  void Ativou(TTabSheet* aba);
  void CarregaLista(Lista l);
  void CarregaLaboratorio();
  void CarregaResultados();
  void HabilitaImpressaoResultado();
  void CarregaAgendamentos();
  void CarregaAnexos();
  void CarregaRadiologia();
  void FiltraRadiologia();
  void Carrega_Lista_Imagens();
  void cdsDocAfterOpen();
  void cdsDocAfterScroll();
  void cbFiltroCloseUp();
  void MostraAnexo();
  void btnMaisClick();
  void MostraInformacoes();
  void btnLayoutClick();
  Variant Especialidade() const;
  bool Prontuario() const { return vChamada == "Prontuario"; }

  TTabSheet* abas_[kListas] = {};
  TDBGrid* grades_[kListas] = {};
  TDataSource* fontes_[kListas] = {};
  TDataSource dsReqRes_{this, "dsReqRes"};
  std::vector<int64_t> Lista_ID_Imagens;
  bool filtroRadiologia_ = false, silencio_ = false, LAB_CONFERIDO = false;
  TArquivoSessao arquivoAnexo_, arquivoRX_;
};

}  // namespace vel
