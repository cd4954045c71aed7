// The patient-record page of the older eye consultation: the printed history and
// registration sheet, the programmes and risk factors of the patient row, the
// patient's referrals, exam requests, absences in the specialty and prescribed
// medicines (each read once per opening, the first time its tab shows), and the
// attached documents one at a time, with "+" attaching a new one.
#include <algorithm>
#include <iterator>
#include <span>
#include <tuple>
#include <string>

#include "consultation/eye/f_consulta_oftalmo.h"
#include "consultation/u_dm_consulta.h"
#include "data/u_rotinas_dataset.h"
#include "frame/u_dm.h"
#include "frame/u_dm_velantrio.h"
#include "frame/u_funcoes_js.h"
#include "frame/u_leitura_dados.h"
#include "model/u_classe_documento_anexo.h"
#include "model/u_classe_enca_proced.h"
#include "model/u_classe_fichaatendimento.h"
#include "model/u_classe_receita_item.h"
#include "patients/history/u_historico_impresso.h"
#include "platform/ui/layout.h"

namespace vel {

namespace {

constexpr TColumnRow kColunasEncaminhamentos[] = {
    {.Field = "DT_GUIA_ENCA", .Title = "Emissão", .Width = 80},
    {.Field = "TIPO_ENCAMINHAMENTO", .Title = "Tipo", .Width = 140},
    {.Field = "LUGAR", .Title = "Local", .Width = 180},
    {.Field = "DE_CBO", .Title = "Especialidade", .Width = 160},
    {.Field = "MEDICO_SOLICITANTE", .Title = "Profissional Solicitante", .Width = 180},
    {.Field = "DATA_AGENDADA", .Title = "Agendamento", .Width = 90},
    {.Field = "HORA_AGENDADA", .Title = "Horário", .Width = 60},
    {.Field = "MEDICO_AGENDADO", .Title = "Médico Agendado", .Width = 160},
    {.Field = "STATUS_GUIA", .Title = "Status", .Width = 100},
};
constexpr TColumnRow kColunasSADT[] = {
    {.Field = "DT_GUIA_ENCA", .Title = "Emissão", .Width = 80},
    {.Field = "TIPO_ENCAMINHAMENTO", .Title = "Tipo", .Width = 140},
    {.Field = "PROCEDIMENTO", .Title = "Procedimento", .Width = 200},
    {.Field = "LUGAR", .Title = "Local", .Width = 160},
    {.Field = "MEDICO_SOLICITANTE", .Title = "Profissional Solicitante", .Width = 160},
    {.Field = "DATA_AGENDADA", .Title = "Agendamento", .Width = 90},
    {.Field = "HORA_AGENDADA", .Title = "Horário", .Width = 60},
    {.Field = "MEDICO_AGENDADO", .Title = "Médico Agendado", .Width = 160},
    {.Field = "STATUS_GUIA", .Title = "Status", .Width = 100},
};
constexpr TColumnRow kColunasFaltas[] = {
    {.Field = "DATA", .Title = "Data", .Width = 90},
    {.Field = "DE_MOTIVO_FALTA", .Title = "Motivo", .Width = 240},
    {.Field = "ESPECIALIDADE", .Title = "Especialidade", .Width = 180},
    {.Field = "MEDICO", .Title = "Profissional", .Width = 220},
    {.Field = "UNIDADE", .Title = "Unidade de Atendimento", .Width = 220},
};
constexpr TColumnRow kColunasReceitas[] = {
    {.Field = "DATA", .Title = "Data", .Width = 90},
    {.Field = "DISC1", .Title = "Medicamento", .Width = 260},
    {.Field = "UNID1", .Title = "Unid.", .Width = 60},
    {.Field = "QTD", .Title = "Quant.", .Width = 60},
    {.Field = "POSOLOGIA", .Title = "Posologia", .Width = 220},
    {.Field = "MEDICO", .Title = "Profissional", .Width = 200},
    {.Field = "ESPECIALIDADE", .Title = "Especialidade", .Width = 160},
};

struct TMarca {
  const char* titulo;
  const char* campo;
};
constexpr TMarca kDeficiencias[] = {{"Auditiva", "DEF_AUDITIVA"},
                                    {"Visual", "DEF_VISUAL"},
                                    {"Intelectual/Cognitiva", "DEF_MENTAL"},
                                    {"Física", "DEF_FISICA"},
                                    {"Outra", "DEF_OUTRA"}};
constexpr TMarca kProgramas[] = {{"Bolsa Família", "BOLSAALIM"},
                                 {"Mulheres de Peito", "FLG_PROG_PEITO"},
                                 {"Programa do Leite", "LEITE"},
                                 {"PRODEA", "PRODEA"}};
constexpr TMarca kRiscos[] = {{"Hipertensão Arterial", "HIPERTENSO"},
                              {"Diabetes Tipo 1 (Insulina)", "INSULINA"},
                              {"Diabetes Tipo 2 (Oral)", "DIABETICO"},
                              {"Paciente Acamado", "ESUS_ACAMADO"},
                              {"Paciente Domiciliado", "ESUS_DOMICILIADO"},
                              {"Paciente Cardíaco", "CARDIACO"},
                              {"Paciente Epiléptico", "EPILETICO"},
                              {"Morador de Rua", "ESUS_MORADOR_RUA"},
                              {"Infartado", "INFARTADO"},
                              {"Tem outras Coronariopatias", "OUTRAS_CORONARIOPATIAS"},
                              {"Tem ou Teve Câncer", "ESUS_CANCER"},
                              {"Doença Renal (Hemodiálise)", "HEMODIALISE"},
                              {"Amputado (por Diabetes)", "AMPUTADO"},
                              {"DPOC/Asma", "FLG_DPOC"},
                              {"Teve AVC", "AVC"},
                              {"Transtorno Mental", "SMENTAL"},
                              {"Tuberculose", "TUBERCULOSE"},
                              {"Hanseníase", "HANSENIASE"},
                              {"Tabagismo", "FUMANTE"},
                              {"Alcoolismo", "FLG_ALCOOLISMO"},
                              {"Dependência Química", "FLG_DEP_QUIMICO"},
                              {"Sedentarismo", "SEDENTARIO"},
                              {"Sobrepeso/Obesidade", "OBESO"},
                              {"Faz uso de Psicotrópicos", "PSICOTROPICO"}};

}  // namespace

void TfrmConsulta_Oftalmo::MontaProntuario() {
  TdmConsulta& c = dmConsulta();
  dsEnca.SetDataSet(&cdsEnca);
  dsSADT.SetDataSet(&cdsSADT);
  lbTituloProntuario.SetParent(&tsHistorico);
  lbTituloProntuario.SetAlign(alTop);
  lbTituloProntuario.SetHeight(24);
  lbTituloProntuario.SetFontBold(true);
  pgcArquivo.SetParent(&tsHistorico);
  pgcArquivo.SetAlign(alClient);
  for (TTabSheet* t : {&tsPInformacoes, &tsPAtendimentos, &tsPProgramas, &tsPSinteticos}) t->SetPageControl(&pgcArquivo);
  fmeInformacoes.SetParent(&tsPInformacoes);
  fmeInformacoes.SetAlign(alClient);
  lbHistoricoIndisponivel.SetParent(&tsPAtendimentos);
  lbHistoricoIndisponivel.SetAlign(alTop);
  lbHistoricoIndisponivel.SetHeight(20);
  lbHistoricoIndisponivel.SetVisible(false);
  fmeHistorico.SetParent(&tsPAtendimentos);
  fmeHistorico.SetAlign(alClient);

  // Programmes and characteristics, read-only over the patient row.
  int y = 8;
  for (auto [nome, titulo, marcas, colunas] :
       {std::tuple{"gbDeficiencias", " Deficiências: ", std::span<const TMarca>(kDeficiencias), 5},
        std::tuple{"gbProgramas", " Programas: ", std::span<const TMarca>(kProgramas), 4},
        std::tuple{"gbRiscos", " Fatores de Risco e Doenças Concomitantes: ", std::span<const TMarca>(kRiscos), 4}}) {
    auto& g = Create<TGroupBox>(nome, titulo);
    g.SetParent(&tsPProgramas);
    const int linhas = (static_cast<int>(marcas.size()) + colunas - 1) / colunas;
    g.SetBounds(8, y, 1000, 24 + linhas * 24);
    g.SetEnabled(false);
    int i = 0;
    for (const TMarca& m : marcas) {
      auto& k = Create<TDBCheckBox>(std::string("dbk") + m.campo, m.titulo);
      k.SetParent(&g);
      k.SetBounds(12 + (i % colunas) * 245, 20 + (i / colunas) * 24, 240, 22);
      k.SetDataSource(&c.dsPaciente);
      k.SetDataField(m.campo);
      k.ValueChecked = "S";
      k.ValueUnchecked = "N";
      ++i;
    }
    y += 32 + linhas * 24;
  }

  // The lists, in the synthetic data's own pages; the attachments come first in view.
  pgcSinteticos.SetParent(&tsPSinteticos);
  pgcSinteticos.SetAlign(alClient);
  for (TTabSheet* t : {&tsEncaminhamentos, &tsSADT, &tsFaltas, &tsReceitas, &tsAnexos}) t->SetPageControl(&pgcSinteticos);
  pgcSinteticos.SetActivePage(&tsAnexos);
  for (auto [g, aba, ds, colunas] :
       {std::tuple{&dbgListaEncaminhamentos, &tsEncaminhamentos, &dsEnca,
                   std::span<const TColumnRow>(kColunasEncaminhamentos)},
        std::tuple{&dbgListaSADT, &tsSADT, &dsSADT, std::span<const TColumnRow>(kColunasSADT)},
        std::tuple{&dbgListaFaltas, &tsFaltas, &c.dsFaltas, std::span<const TColumnRow>(kColunasFaltas)},
        std::tuple{&dbgListaReceitas, &tsReceitas, &c.dsItRec, std::span<const TColumnRow>(kColunasReceitas)}}) {
    g->SetParent(aba);
    g->SetAlign(alClient);
    g->SetDataSource(ds);
    g->SetReadOnly(true);
    AddColumns(*g, colunas);
  }

  // The attachments.
  dsDoc.SetDataSet(&cdsDoc);
  dsImagem.SetDataSet(&dm().cdsImagem);
  pnAnexos.SetParent(&tsAnexos);
  pnAnexos.SetAlign(alTop);
  pnAnexos.SetHeight(64);
  int x = 4;
  for (auto [b, dica] : {std::pair{&btnAnexo_Novo, "Novo"}, std::pair{&btnAnexo_Primeiro, "Primeiro"},
                         std::pair{&btnAnexo_Anterior, "Anterior"}, std::pair{&btnAnexo_Proximo, "Próximo"},
                         std::pair{&btnAnexo_Ultimo, "Último"}}) {
    b->SetParent(&pnAnexos);
    b->SetBounds(x, 4, 40, 26);
    b->SetHint(dica);
    x += 44;
  }
  lblAnexo.SetParent(&pnAnexos);
  lblAnexo.SetBounds(x + 4, 8, 60, 17);
  for (auto [l, e, campo, esq, larg] : {std::tuple{&lbTipoAnexo, &dbeDE_TIPO_ANEXO, "DE_TIPO_ANEXO", 300, 240},
                                        std::tuple{&lbObsAnexo, &dbeOBSERVACAO_ANEXO, "OBSERVACAO", 548, 440}}) {
    l->SetParent(&pnAnexos);
    l->SetBounds(esq, 0, larg, 17);
    e->SetParent(&pnAnexos);
    e->SetBounds(esq, 18, larg, 24);
    e->SetDataSource(&dsDoc);
    e->SetDataField(campo);
    e->SetReadOnly(true);
  }
  pgcAnexo.SetParent(&tsAnexos);
  pgcAnexo.SetAlign(alClient);
  for (TTabSheet* t : {&tsAnexoImagem, &tsAnexoPDF}) {
    t->SetPageControl(&pgcAnexo);
    t->SetTabVisible(false);
  }
  pgcAnexo.SetActivePage(&tsAnexoImagem);
  imgAnexo.SetParent(&tsAnexoImagem);
  imgAnexo.SetAlign(alClient);
  fmeAnexo.SetParent(&tsAnexoPDF);
  fmeAnexo.SetAlign(alClient);
  cdsDoc.AfterOpen = [this](TDataSet&) {
    if (!silencio_) MostraAnexo();
  };
  cdsDoc.AfterScroll = [this](TDataSet&) {
    if (!silencio_) MostraAnexo();
  };
  btnAnexo_Novo.OnClick = [this](TComponent&) { NovoAnexo(); };
  btnAnexo_Primeiro.OnClick = [this](TComponent&) {
    if (cdsDoc.Active()) cdsDoc.First();
  };
  btnAnexo_Anterior.OnClick = [this](TComponent&) {
    if (cdsDoc.Active()) cdsDoc.Prior();
  };
  btnAnexo_Proximo.OnClick = [this](TComponent&) {
    if (cdsDoc.Active()) cdsDoc.Next();
  };
  btnAnexo_Ultimo.OnClick = [this](TComponent&) {
    if (cdsDoc.Active()) cdsDoc.Last();
  };

  pgcArquivo.OnChange = [this](TComponent&) { AtivaPagina(pgcArquivo.ActivePage()); };
  pgcSinteticos.OnChange = [this](TComponent&) { AtivaPagina(pgcSinteticos.ActivePage()); };
  btnHistorico.OnClick = [this](TComponent&) { btnHistoricoClick(); };
}

void TfrmConsulta_Oftalmo::btnHistoricoClick() {
  if (ErroCarga || !TemRegistros(dmVel().cdsPos)) return;
  pgcConsulta.SetActivePage(&tsHistorico);
  btnHistorico.SetEnabled(false);
  btnImprimir.SetEnabled(false);
  btnSalvar.SetEnabled(false);
  btnConsulta.SetEnabled(true);
  // The print runs under the button's "Aguarde... Gerando arquivo!".
  const THistoricoImpresso h = ImprimeHistoricoPaciente("dmiHistorico", Paciente(), TextoCampo(dmVel().cdsPos, "CD_ESPEC"));
  lbHistoricoIndisponivel.SetCaption(h.Disponivel ? std::string() : kHistoricoIndisponivel);
  lbHistoricoIndisponivel.SetVisible(!h.Disponivel);
  if (!h.Url.empty()) fmeHistorico.SetURL(h.Url);
  pgcArquivo.SetActivePage(&tsPAtendimentos);
}

void TfrmConsulta_Oftalmo::AtivaPagina(TTabSheet* aba) {
  if (!aba) return;
  if (aba == &tsPInformacoes) {
    // The registration sheet again at every activation.
    const THistoricoImpresso h = ImprimeHistoricoPaciente("dmiHistorico_Ficha", Paciente(), std::string());
    if (!h.Url.empty()) fmeInformacoes.SetURL(h.Url);
    return;
  }
  if (aba == &tsPSinteticos) aba = pgcSinteticos.ActivePage();
  if (aba) LeLista(*aba);
}

int TfrmConsulta_Oftalmo::Leituras(TTabSheet& aba) const {
  const TTabSheet* abas[] = {&tsEncaminhamentos, &tsSADT, &tsFaltas, &tsReceitas, &tsAnexos};
  for (int i = 0; i < 5; ++i)
    if (abas[i] == &aba) return leituras_[i];
  return 0;
}

// A list of the page, the first time it shows in this opening, under "Aguarde...".
void TfrmConsulta_Oftalmo::LeLista(TTabSheet& aba) {
  TTabSheet* abas[] = {&tsEncaminhamentos, &tsSADT, &tsFaltas, &tsReceitas, &tsAnexos};
  const auto* it = std::find(std::begin(abas), std::end(abas), &aba);
  if (it == std::end(abas)) return;
  const int i = static_cast<int>(it - std::begin(abas));
  TClientDataSet& pos = dmVel().cdsPos;
  if (lido_[i] || !TemRegistros(pos)) return;
  const Variant paciente = pos.FieldByName("NMATRICULA").Value();
  TMascaraSessao aguarde;
  TdmConsulta& c = dmConsulta();
  switch (i) {
    case 0: CopiaConsulta(cdsEnca, TEnca_proced.Get_SQL(8), {{"NMATRICULA", paciente}}); break;
    case 1: CopiaConsulta(cdsSADT, TEnca_proced.Get_SQL(10), {{"NMATRICULA", paciente}}); break;
    case 2:
      CopiaConsulta(c.cdsFaltas, TFichaatendimento.Get_SQL(33),
                    {{"NMATRICULA", paciente}, {"CD_ESPEC", pos.FieldByName("CD_ESPEC").Value()}});
      break;
    case 3: CopiaConsulta(c.cdsItRec, TReceita_item.Get_SQL(5), {{"NMATRICULA", paciente}}); break;
    case 4:
      silencio_ = true;
      CopiaConsulta(cdsDoc, TDocumento_anexo.Get_SQL(7), {{"NMATRICULA", paciente}});
      TDocumento_anexo.SetFieldsProperties(cdsDoc);
      cdsDoc.First();
      silencio_ = false;
      MostraAnexo();
      break;
  }
  lido_[i] = true;
  ++leituras_[i];
}

// The current document: a PDF in the viewer (an empty file leaves the viewer as it
// was), anything else as an image.
void TfrmConsulta_Oftalmo::MostraAnexo() {
  const bool tem = TemRegistros(cdsDoc);
  lblAnexo.SetCaption(tem ? std::to_string(cdsDoc.RecNo()) + "/" + std::to_string(cdsDoc.RecordCount())
                          : std::string("0/0"));
  if (!tem) return;
  const TAnexoPublicado a = PublicaAnexo(arquivoAnexo_, cdsDoc);
  if (a.Pdf) {
    if (a.Url.empty()) return;
    fmeAnexo.SetURL(a.Url);
    pgcAnexo.SetActivePage(&tsAnexoPDF);
    return;
  }
  imgAnexo.SetStretch(a.Ajustar);
  imgAnexo.SetProportional(true);
  imgAnexo.SetUrl(a.Url);
  pgcAnexo.SetActivePage(&tsAnexoImagem);
}

void TfrmConsulta_Oftalmo::NovoAnexo() {
  const int64_t p = Paciente();
  if (p == 0) return;
  AnexaDocumentoPaciente(p);
  lido_[4] = false;
  LeLista(tsAnexos);
}

}  // namespace vel
