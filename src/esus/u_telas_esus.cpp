#include "esus/u_telas_esus.h"

#include "esus/export/atendimento_domiciliar/f_esus_xml_fa_domiciliar.h"
#include "esus/export/visitas/f_esus_xml_fa_visita.h"
#include "esus/export/alimentar/f_esus_xml_fa_alimentar.h"
#include "esus/export/atividade_coletiva/f_esus_xml_fa_coletiva.h"
#include "esus/export/atendimento_individual/f_esus_xml_fa_individual.h"
#include "esus/export/atendimento_individual_completo/f_esus_xml_fa_individual_completa.h"
#include "esus/export/atendimento_odontologico/f_esus_xml_fa_odontologica.h"
#include "esus/export/avaliacao_elegibilidade/f_esus_xml_fa_elegibilidade.h"
#include "esus/export/cadastro_domiciliar/f_esus_xml_domiciliar.h"
#include "esus/export/cadastro_individual/f_esus_xml_individual.h"
#include "esus/export/f_esus_xml_fichas.h"
#include "esus/export/procedimentos/f_esus_xml_fa_consolidados.h"
#include "esus/export/procedimentos/f_esus_xml_fa_procedimentos.h"
#include "esus/export/vacinacao/f_esus_xml_fa_vacinacao.h"
#include "esus/export/zika/f_esus_xml_fa_zika.h"
#include "esus/f_esus_atendimentos.h"
#include "esus/f_esus_cadastro_domiciliar.h"
#include "esus/f_atividade_coletiva.h"
#include "esus/f_esus_cadastros.h"
#include "esus/f_esus_cadastro_individual.h"
#include "esus/f_esus_escalas_domicilio.h"
#include "esus/f_esus_visitas.h"
#include "esus/f_pesq_imovel.h"
#include "esus/f_producao_esus.h"
#include "frame/u_registro_telas.h"
#include "platform/ui/form_registry.h"

namespace vel {

void RegistraTelasESUS() {
  // The attendance sheets' e-SUS complement ("ESUS_Atendimentos"). In: edNFicha, the
  // sheet to open straight into editing for Tag 1, 2 and 3. Out: SALVO ("S" when the
  // sheet was saved).
  RegisterForm("frmESUS_Atendimentos", []() -> TForm& { return frmESUS_Atendimentos(); });
  RegistraTela("frmESUS_Atendimentos", [](TPedidoTela& p) {
    TfrmESUS_Atendimentos& f = frmESUS_Atendimentos();
    const Variant n = p.Valor("edNFicha");
    if (!n.IsNull()) f.edNFicha.SetText(n.AsString());
    MostraTela(f, p);
    p.Devolve("SALVO", Variant(f.Salvo ? "S" : "N"));
  });
  // In: NMATRICULA; for the include mode Tag 1 or 2 and the agent's territory
  // (edSegmento, edArea, edMicroArea). Out: Tag 0 saved, 1 cancelled, -1 closed
  // without a save, and SALVO ("S" when saved).
  RegisterForm("frmESUS_Cadastro_Individual", []() -> TForm& { return frmESUS_Cadastro_Individual(); });
  RegistraTela("frmESUS_Cadastro_Individual", [](TPedidoTela& p) {
    TfrmESUS_Cadastro_Individual& f = frmESUS_Cadastro_Individual();
    f.NMATRICULA = p.Valor("NMATRICULA").IsNull() ? 0 : p.Valor("NMATRICULA").AsInt();
    for (auto [nome, edit] :
         {std::pair{"edSegmento", &f.edSegmento}, {"edArea", &f.edArea}, {"edMicroArea", &f.edMicroArea}})
      if (!p.Valor(nome).IsNull()) edit->SetText(p.Valor(nome).AsString());
    MostraTela(f, p);
    p.Devolve("Tag", Variant(f.Tag));
    p.Devolve("SALVO", Variant(f.Tag == TfrmESUS_Cadastro_Individual::kSalvo ? "S" : "N"));
  });
  // The export hub ("Exp_ESUS_21Fichas"); its exporter windows register through
  // RegistraExportadorESUS.
  RegisterForm("frmESUS_XML_Fichas", []() -> TForm& { return esus::frmESUS_XML_Fichas(); });
  RegistraTela("frmESUS_XML_Fichas", [](TPedidoTela& p) { MostraTela(esus::frmESUS_XML_Fichas(), p); });
  esus::RegistraExportadorIndividualESUS();
  esus::RegistraExportadorAtendimentoIndividualESUS();
  esus::RegistraExportadorAtendimentoIndividualCompletoESUS();
  esus::RegistraExportadorOdontologicoESUS();
  esus::RegistraExportadorDomiciliarESUS();
  esus::RegistraExportadorAtendimentoDomiciliarESUS();
  esus::RegistraExportadorProcedimentosESUS();
  esus::RegistraExportadorElegibilidadeESUS();
  esus::RegistraExportadorVacinacaoESUS();
  esus::RegistraExportadorConsolidadosESUS();
  esus::RegistraExportadorVisitaDomiciliarESUS();
  esus::RegistraExportadorVisitaTerritorialESUS();
  esus::RegistraExportadorAlimentarESUS();
  esus::RegistraExportadorColetivaESUS();
  esus::RegistraExportadorZikaESUS();
  // In: the household's key (edSegmento, edArea, edMicroArea, edFamilia; an empty
  // family opens a new household), vMunicipio and vCEP for a new one, Tag 1 to type
  // the micro-area and family. Out: Tag 0 saved, 1 cancelled or closed without a
  // save, and SALVO.
  RegisterForm("frmESUS_Cadastro_Domiciliar", []() -> TForm& { return frmESUS_Cadastro_Domiciliar(); });
  RegistraTela("frmESUS_Cadastro_Domiciliar", [](TPedidoTela& p) {
    TfrmESUS_Cadastro_Domiciliar& f = frmESUS_Cadastro_Domiciliar();
    for (auto [nome, edit] : {std::pair{"edSegmento", &f.edSegmento},
                              {"edArea", &f.edArea},
                              {"edMicroArea", &f.edMicroArea},
                              {"edFamilia", &f.edFamilia}})
      if (!p.Valor(nome).IsNull()) edit->SetText(p.Valor(nome).AsString());
    if (!p.Valor("vMunicipio").IsNull()) f.vMunicipio = p.Valor("vMunicipio").AsString();
    if (!p.Valor("vCEP").IsNull()) f.vCEP = p.Valor("vCEP").AsString();
    MostraTela(f, p);
    p.Devolve("Tag", Variant(f.Tag));
    p.Devolve("SALVO", Variant(f.Tag == 0 ? "S" : "N"));
  });
  // Collective activities. In: Tag (1 the exporter: a new activity; 2 the hub: the
  // activity NCOLETIVA of the current unit). Out: SALVO ("S" when a save went through).
  RegisterForm("frmAtividade_Coletiva", []() -> TForm& { return frmAtividade_Coletiva(); });
  RegistraTela("frmAtividade_Coletiva", [](TPedidoTela& p) {
    TfrmAtividade_Coletiva& f = frmAtividade_Coletiva();
    if (!p.Valor("NCOLETIVA").IsNull()) f.edNumero.SetText(p.Valor("NCOLETIVA").AsString());
    MostraTela(f, p);
    p.Devolve("SALVO", Variant(f.Salvou() ? "S" : "N"));
  });
  // Territorial visits. In: Tag (3: the visit NFICHA of the current unit, opened
  // in edit). Out: SALVO ("S" when a save went through).
  RegisterForm("frmESUS_Visitas", []() -> TForm& { return frmESUS_Visitas(); });
  RegistraTela("frmESUS_Visitas", [](TPedidoTela& p) {
    TfrmESUS_Visitas& f = frmESUS_Visitas();
    if (!p.Valor("NFICHA").IsNull()) f.edNumero.SetText(p.Valor("NFICHA").AsString());
    MostraTela(f, p);
    p.Devolve("SALVO", Variant(f.Salvou() ? "S" : "N"));
  });
  // The property search. In: vCodigo and vNome, the professional whose micro-areas
  // may limit it. Out: the chosen DOMICILIO row's columns.
  RegisterForm("frmPesq_Imovel", []() -> TForm& { return frmPesq_Imovel(); });
  RegistraTela("frmPesq_Imovel", [](TPedidoTela& p) {
    TfrmPesq_Imovel& f = frmPesq_Imovel();
    f.vCodigo = p.Valor("vCodigo").IsNull() ? std::string() : p.Valor("vCodigo").AsString();
    f.vNome = p.Valor("vNome").IsNull() ? std::string() : p.Valor("vNome").AsString();
    MostraPesquisa(f, p, f.cdsPesquisa);
  });
  // Consolidated procedures sheets. In: Tag (1: the sheet NPRODUCAO of the current
  // unit, opened in edit). Out: SALVO.
  RegisterForm("frmESUS_Producao", []() -> TForm& { return frmESUS_Producao(); });
  RegistraTela("frmESUS_Producao", [](TPedidoTela& p) {
    TfrmESUS_Producao& f = frmESUS_Producao();
    if (!p.Valor("NPRODUCAO").IsNull()) f.edNumero.SetText(p.Valor("NPRODUCAO").AsString());
    MostraTela(f, p);
    p.Devolve("SALVO", Variant(f.Salvou() ? "S" : "N"));
  });
  // The agents' registrations browser (the main form's action checks the unit's
  // territory and the user's posting first).
  RegisterForm("frmESUS_Cadastros", []() -> TForm& { return frmESUS_Cadastros(); });
  RegistraTela("frmESUS_Cadastros", [](TPedidoTela& p) { MostraTela(frmESUS_Cadastros(), p); });
  // The two risk scales of a household: its key in the four edits; mrOk when saved.
  auto escala = [](auto& f, TPedidoTela& p) {
    for (auto [nome, edit] : {std::pair{"edSegmento", &f.edSegmento},
                              {"edArea", &f.edArea},
                              {"edMicroArea", &f.edMicroArea},
                              {"edFamilia", &f.edFamilia}})
      if (!p.Valor(nome).IsNull()) edit->SetText(p.Valor(nome).AsString());
    MostraTela(f, p);
  };
  RegisterForm("frmCadatro_Domiciliar_Coelho", []() -> TForm& { return frmCadatro_Domiciliar_Coelho(); });
  RegistraTela("frmCadatro_Domiciliar_Coelho", [escala](TPedidoTela& p) { escala(frmCadatro_Domiciliar_Coelho(), p); });
  RegisterForm("frmCadatro_Domiciliar_EVFAM", []() -> TForm& { return frmCadatro_Domiciliar_EVFAM(); });
  RegistraTela("frmCadatro_Domiciliar_EVFAM", [escala](TPedidoTela& p) { escala(frmCadatro_Domiciliar_EVFAM(), p); });
}

}  // namespace vel
