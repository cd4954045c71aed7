#include "programmes/u_telas_programas.h"

#include "frame/u_registro_telas.h"
#include "platform/text/format.h"
#include "platform/ui/form_registry.h"
#include "programmes/growth/f_crescimento.h"
#include "programmes/hiperdia/f_hd_cadastro.h"
#include "programmes/hiperdia/f_hiperdia.h"
#include "programmes/records/f_evolucao_ficha.h"
#include "programmes/records/u_dmi_historico.h"
#include "data/u_mensagens.h"
#include "data/utf8.h"
#include "programmes/surveillance/f_vigilancia_epidemiologica.h"
#include "programmes/questionnaires/f_consulta_questionario.h"
#include "programmes/questionnaires/f_questionario_obs.h"
#include "programmes/samu/f_ficha_samu.h"
#include "programmes/pregnancy/f_gestante.h"
#include "programmes/pregnancy/f_pesquisa_gestacao.h"
#include "programmes/pregnancy/f_sisprenatal.h"
#include "platform/db/field.h"

namespace vel {

void RegistraTelasProgramas() {
  // In: NFICHA (a sheet of the working unit) with Tag 1 or 20, from the triage,
  // post-consultation and consultation screens; the menu opens it with Tag 0.
  RegisterForm("frmHiperdia", []() -> TForm& { return frmHiperdia(); });
  RegistraTela("frmHiperdia", [](TPedidoTela& p) {
    TfrmHiperdia& f = frmHiperdia();
    const Variant ficha = p.Valor("NFICHA");
    f.edNFicha.SetText(ficha.IsNull() ? std::string() : ficha.AsString());
    MostraTela(f, p);
  });
  // Tag 10: insert one row and close (the follow-up's checklists).
  RegisterForm("frmHD_Exames", []() -> TForm& { return frmHD_Exames(); });
  RegistraTela("frmHD_Exames", [](TPedidoTela& p) { MostraTela(frmHD_Exames(), p); });
  RegisterForm("frmHD_Medicamentos", []() -> TForm& { return frmHD_Medicamentos(); });
  RegistraTela("frmHD_Medicamentos", [](TPedidoTela& p) { MostraTela(frmHD_Medicamentos(), p); });
  // The pre-hospital sheets (Ate_SAMU); Tag above 0 records one sheet and closes.
  // In: Tag the questionnaire, "Caption", "lblDescricao" and "N_FICHA" (the sheet).
  RegisterForm("frmConsulta_Questionario", []() -> TForm& { return frmConsulta_Questionario(); });
  RegistraTela("frmConsulta_Questionario", [](TPedidoTela& p) {
    TfrmConsulta_Questionario& f = frmConsulta_Questionario();
    if (const Variant c = p.Valor("Caption"); !c.IsNull()) f.SetCaption(c.AsString());
    const Variant d = p.Valor("lblDescricao");
    f.lblDescricao.SetCaption(d.IsNull() ? std::string() : d.AsString());
    const Variant n = p.Valor("N_FICHA");
    f.N_FICHA = n.IsNull() ? std::string() : n.AsString();
    MostraTela(f, p);
  });
  // The questionnaires of an observed patient's sheet; in: NFICHA (the working unit's).
  RegisterForm("frmQuestionario_obs", []() -> TForm& { return frmQuestionario_obs(); });
  RegistraTela("frmQuestionario_obs", [](TPedidoTela& p) {
    TfrmQuestionario_obs& f = frmQuestionario_obs();
    int64_t n = 0;
    const Variant v = p.Valor("NFICHA");
    f.NFICHA = !v.IsNull() && TryStrToInt64(Trim(v.AsString()), n) ? static_cast<int>(n) : 0;
    MostraTela(f, p);
  });
  // The growth chart, from the triage (Tag 1): Matricula (or NMATRICULA), NFICHA,
  // DATANASCIMENTO, PESO, ESTATURA, IMC and SEXO ('M'/'F', or 0 boys and 1 girls);
  // gives back PESO and ESTATURA as typed.
  RegisterForm("frmCrescimento", []() -> TForm& { return frmCrescimento(); });
  auto crescimento = [](TPedidoTela& p) {
    TfrmCrescimento& f = frmCrescimento();
    auto texto = [&p](const char* n) {
      const Variant v = p.Valor(n);
      return v.IsNull() ? std::string() : v.AsString();
    };
    auto inteiro = [&](const char* n) {
      int64_t i = 0;
      return TryStrToInt64(texto(n), i) ? static_cast<int>(i) : 0;
    };
    f.Matricula = inteiro("Matricula") != 0 ? inteiro("Matricula") : inteiro("NMATRICULA");
    f.NFICHA = inteiro("NFICHA");
    const Variant nasc = p.Valor("DATANASCIMENTO");
    std::string nascimento;
    if (!nasc.IsNull()) {
      try {
        nascimento = FormatDateTime("dd/mm/yyyy", nasc.AsDateTime());
      } catch (const std::exception&) {
        nascimento = nasc.AsString();
      }
    }
    f.edNascimento.SetText(nascimento);
    f.edPeso.SetText(texto("PESO"));
    f.edAltura.SetText(texto("ESTATURA"));
    f.edIMC.SetText(texto("IMC"));
    const std::string sexo = texto("SEXO");
    f.cmbSexo.SetItemIndex(sexo == "F" || sexo == "1" ? 1 : 0);
    if (MostraTela(f, p) == mrNone) return;
    p.Devolve("PESO", Variant(f.edPeso.Text()));
    p.Devolve("ESTATURA", Variant(f.edAltura.Text()));
  };
  RegistraTela("frmCrescimento", crescimento);
  RegistraTela("frmGrafico_Crescimento", crescimento);
  RegisterForm("frmSAMU", []() -> TForm& { return frmSAMU(); });
  RegistraTela("frmSAMU", [](TPedidoTela& p) { MostraTela(frmSAMU(), p); });

  // In: NFICHA (a sheet of the working unit) and the Tag (0 browse, 1 start an entry
  // when the sheet has none, 2 review, 10 close after the save), from the
  // observation screens and the reception queue.
  RegisterForm("frmEvolucao_Ficha", []() -> TForm& { return frmEvolucao_Ficha(); });
  RegistraTela("frmEvolucao_Ficha", [](TPedidoTela& p) {
    TfrmEvolucao_Ficha& f = frmEvolucao_Ficha();
    const Variant ficha = p.Valor("NFICHA");
    f.NFICHA = ficha.IsNull() ? 0 : ficha.AsInt();
    MostraTela(f, p);
  });
  // Tag above 0: an encounter sheet of the working unit (the post-consultation's
  // "Notificação"); the menu opens it with Tag 0.
  RegisterForm("frmVigilancia_Epidemiologica", []() -> TForm& { return frmVigilancia_Epidemiologica(); });
  RegistraTela("frmVigilancia_Epidemiologica", [](TPedidoTela& p) { MostraTela(frmVigilancia_Epidemiologica(), p); });
  RegisterForm("frmAnotacao_Ficha", []() -> TForm& { return frmAnotacao_Ficha(); });
  RegistraTela("frmAnotacao_Ficha", [](TPedidoTela& p) {
    TfrmAnotacao_Ficha& f = frmAnotacao_Ficha();
    const Variant ficha = p.Valor("NFICHA");
    f.NFICHA = ficha.IsNull() ? 0 : ficha.AsInt();
    MostraTela(f, p);
  });

  // The printed history: in Paciente (NMATRICULA), Especialidade ("000" every
  // specialty) and Primeiras (0 the latest 10); out ARQUIVO, the PDF's name in the
  // session's folder (none when it failed, after saying why). Tag 2 opens the
  // layout manager of the history instead.
  RegistraTela("dmiHistorico", [](TPedidoTela& p) {
    TdmiHistorico& d = dmiHistorico();
    if (p.Tag == 2) {
      d.Abre_LayoutHistorico();
      return;
    }
    const Variant paciente = p.Valor("Paciente"), espec = p.Valor("Especialidade"), primeiras = p.Valor("Primeiras");
    d.Paciente = paciente.IsNull() ? std::string() : paciente.AsString();
    d.Especialidade = espec.IsNull() ? std::string() : espec.AsString();
    d.Primeiras = primeiras.IsNull() ? 0 : primeiras.AsInt();
    try {
      p.Devolve("ARQUIVO", Variant(d.ImprimirHistorico()));
    } catch (const std::exception& e) {
      Mensagem(e.what(), 1);
    }
  });
  RegistraTela("dmiHistorico_Ficha", [](TPedidoTela& p) {
    TdmiHistorico& d = dmiHistorico();
    const Variant paciente = p.Valor("Paciente");
    d.Paciente = paciente.IsNull() ? std::string() : paciente.AsString();
    try {
      p.Devolve("ARQUIVO", Variant(d.ImprimirFicha()));
    } catch (const std::exception& e) {
      Mensagem(e.what(), 1);
    }
  });
  // Tag: a patient's code (her pregnancies) or 0 (by name); ATIVAS "N" and
  // DUM_NOVA (the register's duplicate check) hold for this opening only. Gives
  // back every column of the pregnancy chosen.
  RegisterForm("frmPesq_Gestacao", []() -> TForm& { return frmPesq_Gestacao(); });
  RegistraTela("frmPesq_Gestacao", [](TPedidoTela& p) {
    TfrmPesq_Gestacao& f = frmPesq_Gestacao();
    const Variant ativas = p.Valor("ATIVAS"), dum = p.Valor("DUM_NOVA");
    f.Ativas = ativas.IsNull() ? std::string() : ativas.AsString();
    f.Filtro_Gestante.DumNova = dum.IsNull() ? 0 : dum.AsDateTime();
    if (MostraTela(f, p) != mrOk || !f.cdsPesquisa.Active() || f.cdsPesquisa.IsEmpty()) return;
    for (TField* c : f.cdsPesquisa.Fields()) p.Devolve(c->FieldName(), c->Value());
  });
  // CD_GESTACAO: the pregnancy to open (Tag -2 edit, Tag 3 conclude).
  RegisterForm("frmPaciente_Gestante", []() -> TForm& { return frmPaciente_Gestante(); });
  RegistraTela("frmPaciente_Gestante", [](TPedidoTela& p) {
    TfrmPaciente_Gestante& f = frmPaciente_Gestante();
    const Variant g = p.Valor("CD_GESTACAO");
    f.GestacaoAberta = g.IsNull() ? std::string() : g.AsString();
    MostraTela(f, p);
  });
  // NFICHA (or edFicha): a sheet of the working unit; CD_GESTACAO (or edGestacao):
  // the sheets of a pregnancy.
  RegisterForm("frmSisPreNatal", []() -> TForm& { return frmSisPreNatal(); });
  RegistraTela("frmSisPreNatal", [](TPedidoTela& p) {
    TfrmSisPreNatal& f = frmSisPreNatal();
    auto texto = [&p](const char* a, const char* b) {
      Variant v = p.Valor(a);
      if (v.IsNull()) v = p.Valor(b);
      return v.IsNull() ? std::string() : v.AsString();
    };
    f.edFicha.SetText(texto("NFICHA", "edFicha"));
    f.edGestacao.SetText(texto("CD_GESTACAO", "edGestacao"));
    MostraTela(f, p);
  });
}

}  // namespace vel
