#include "documents/u_telas_documentos.h"

#include "documents/administration/f_atribui_servico.h"
#include "documents/administration/f_consulta_prescricao.h"
#include "documents/administration/f_pesquisa_modelos_prescricao.h"
#include "documents/administration/f_prescricao_ficha.h"
#include "documents/administration/f_prescricao_monitor.h"
#include "documents/administration/f_prescricao_imprimir.h"
#include "documents/administration/f_prescricao_modelo.h"
#include "documents/administration/f_repetir_prescricao_anterior.h"
#include "documents/f_consulta_receita.h"
#include "documents/f_outro_medicamento.h"
#include "documents/f_pesquisa_receita_modelo.h"
#include "documents/f_pesquisa_produto_generica.h"
#include "documents/f_pesquisa_produtos_receita.h"
#include "documents/f_posologia.h"
#include "documents/f_receita.h"
#include "documents/f_receita_modelo.h"
#include "documents/f_receita_posologia.h"
#include "documents/f_repetir_receita_anterior.h"
#include "documents/f_uso_continuo.h"
#include "documents/administration/u_dm_prescricao.h"
#include "documents/u_dm_receita.h"
#include "frame/u_dm.h"
#include "frame/u_registro_telas.h"
#include "platform/core/variant.h"
#include "reports/framework/u_mm_relatorio.h"
#include "platform/db/field.h"
#include "platform/ui/form_registry.h"

namespace vel {

namespace {

// On OK with a row, every column of the chosen row goes back.
void Devolve(TPedidoTela& p, int resultado, TClientDataSet& lista) {
  if (resultado != mrOk || !lista.Active() || lista.IsEmpty()) return;
  for (TField* c : lista.Fields()) p.Devolve(c->FieldName(), c->Value());
}

}  // namespace

bool DiretoImpressora(const TPedidoTela& Pedido) {
  const Variant v = Pedido.Valor("DIRETO_IMPRESSORA");
  return !v.IsNull() && (v.IsText() ? v.AsString() == "S" : v.AsBool());
}

void RegistraTelasDocumentos() {
  // Administration in the unit: the caller opens cdsFAPre with the sheet's prescriptions
  // (kind 3) and cdsPos on the sheet.
  RegisterForm("frmConsulta_Prescricao", []() -> TForm& { return frmConsulta_Prescricao(); });
  RegistraTela("frmConsulta_Prescricao", [](TPedidoTela& p) { MostraTela(frmConsulta_Prescricao(), p); });
  // In: CD_MEDICO, MODULO. Out: the chosen model.
  RegisterForm("frmPesq_Modelos_Prescricao", []() -> TForm& { return frmPesq_Modelos_Prescricao(); });
  RegistraTela("frmPesq_Modelos_Prescricao", [](TPedidoTela& p) {
    TfrmPesq_Modelos_Prescricao& f = frmPesq_Modelos_Prescricao();
    f.vCD_MEDICO = p.Valor("CD_MEDICO").AsString();
    f.vMODULO = p.Valor("MODULO").AsString();
    Devolve(p, MostraTela(f, p), f.cdsLista);
  });
  // Out: SERVICOS and GRUPOS, the ticked services and their groups separated by commas.
  RegisterForm("frmAtribui_Servico", []() -> TForm& { return frmAtribui_Servico(); });
  RegistraTela("frmAtribui_Servico", [](TPedidoTela& p) {
    TfrmAtribui_Servico& f = frmAtribui_Servico();
    if (MostraTela(f, p) != mrOk) return;
    auto junta = [](const std::vector<std::string>& v) {
      std::string r;
      for (const std::string& s : v) r += (r.empty() ? "" : ",") + s;
      return r;
    };
    p.Devolve("SERVICOS", Variant(junta(f.Servicos)));
    p.Devolve("GRUPOS", Variant(junta(f.Grupos)));
  });
  // The sheet of cdsPos; in: TIPO ("M" or "S"), MEDICO. The repeated doses join cdsFAPre and
  // cdsPreCro, which the caller saves.
  RegisterForm("frmRepetir_Prescricao", []() -> TForm& { return frmRepetir_Prescricao(); });
  RegistraTela("frmRepetir_Prescricao", [](TPedidoTela& p) {
    TfrmRepetir_Prescricao& f = frmRepetir_Prescricao();
    f.Tipo = p.Valor("TIPO").AsString() == "S" ? std::string("S") : std::string("M");
    f.Medico = p.Valor("MEDICO").AsString();
    MostraTela(f, p);
  });
  // In: NFICHA (at the session's unit), CD_CRONOGRAMA (the row of "Somente Selecionada"), and
  // DATA1, HORA1, DATA2, HORA2 of the period.
  RegisterForm("frmPrescricao_Imprimir", []() -> TForm& { return frmPrescricao_Imprimir(); });
  RegistraTela("frmPrescricao_Imprimir", [](TPedidoTela& p) {
    TfrmPrescricao_Imprimir& f = frmPrescricao_Imprimir();
    auto inteiro = [&](const char* n) { return p.Valor(n).IsNull() ? 0 : p.Valor(n).AsInt(); };
    f.Nficha = inteiro("NFICHA");
    f.Cronograma = inteiro("CD_CRONOGRAMA");
    auto data = [&](const char* n, TDateTime vazio) { return p.Valor(n).IsNull() ? vazio : p.Valor(n).AsDateTime(); };
    f.edData1.SetDate(data("DATA1", 0));
    f.edHora1.SetTime(data("HORA1", -1));
    f.edData2.SetDate(data("DATA2", 0));
    f.edHora2.SetTime(data("HORA2", -1));
    MostraTela(f, p);
  });
  // A sheet's prescriptions for administration. In: NFICHA (at the session's unit); Tag 0 to 4.
  RegisterForm("frmPrescricao", []() -> TForm& { return frmPrescricao(); });
  RegistraTela("frmPrescricao", [](TPedidoTela& p) {
    TfrmPrescricao& f = frmPrescricao();
    f.NFICHA = p.Valor("NFICHA").IsNull() ? 0 : p.Valor("NFICHA").AsInt();
    MostraTela(f, p);
  });
  // The prescription monitor: Tag 0 the unit's day; Tag 1 confirms, Tag 3 suspends the dose
  // ID_CRONOGRAMA of the day DATA.
  RegisterForm("frmMonitor_Prescricao", []() -> TForm& { return frmMonitor_Prescricao(); });
  RegistraTela("frmMonitor_Prescricao", [](TPedidoTela& p) {
    TfrmMonitor_Prescricao& f = frmMonitor_Prescricao();
    f.ID_CRONOGRAMA = p.Valor("ID_CRONOGRAMA").IsNull() ? 0 : p.Valor("ID_CRONOGRAMA").AsInt();
    f.mcData.SetDate(p.Valor("DATA").IsNull() ? 0 : p.Valor("DATA").AsDateTime());
    // LISTA: the caller handed its list with RecebeLista; without it the monitor reads the day.
    if (p.Valor("LISTA").IsNull()) f.DescartaLista();
    MostraTela(f, p);
  });
  // Tag 10 a new model of MODULO, Tag 20 the model CD_PRESCRICAO_MODELO; CD_MEDICO the owner.
  RegisterForm("frmPrescricao_Modelo", []() -> TForm& { return frmPrescricao_Modelo(); });
  RegistraTela("frmPrescricao_Modelo", [](TPedidoTela& p) {
    TfrmPrescricao_Modelo& f = frmPrescricao_Modelo();
    f.vCD_MEDICO = p.Valor("CD_MEDICO").AsString();
    f.vModulo = p.Valor("MODULO").AsString();
    f.vCD_PRESCRICAO_MODELO = p.Valor("CD_PRESCRICAO_MODELO").AsString();
    MostraTela(f, p);
  });
  // Tag 10: one new row and close (the product search's "Novo").
  RegisterForm("frmPosologia", []() -> TForm& { return frmPosologia(); });
  RegistraTela("frmPosologia", [](TPedidoTela& p) { MostraTela(frmPosologia(), p); });
  RegisterForm("frmOutros_Medicamentos", []() -> TForm& { return frmOutros_Medicamentos(); });
  RegistraTela("frmOutros_Medicamentos", [](TPedidoTela& p) { MostraTela(frmOutros_Medicamentos(), p); });
  RegisterForm("frmReceita_Posologia", []() -> TForm& { return frmReceita_Posologia(); });
  // The consulting room's editor: the caller opens cdsRec (kind 2 to include, 3 to
  // change) and asks with Tag 1 or 2.
  RegisterForm("frmConsulta_Receita", []() -> TForm& { return frmConsulta_Receita(); });
  RegistraTela("frmConsulta_Receita", [](TPedidoTela& p) { MostraTela(frmConsulta_Receita(), p); });
  // In: CD_MEDICO, the professional. Out: the chosen model.
  RegisterForm("frmPesq_Modelos_Receita", []() -> TForm& { return frmPesq_Modelos_Receita(); });
  RegistraTela("frmPesq_Modelos_Receita", [](TPedidoTela& p) {
    TfrmPesq_Modelos_Receita& f = frmPesq_Modelos_Receita();
    f.vCD_MEDICO = p.Valor("CD_MEDICO").AsString();
    Devolve(p, MostraTela(f, p), f.cdsLista);
  });
  // The patient's history (the Tag, or NMATRICULA) and continuous-use list; the
  // editors set their public fields themselves, a caller by name gets no target.
  RegisterForm("frmRepetir_Receita", []() -> TForm& { return frmRepetir_Receita(); });
  RegisterForm("frmUso_Continuo", []() -> TForm& { return frmUso_Continuo(); });
  RegistraTela("frmUso_Continuo", [](TPedidoTela& p) {
    TfrmUso_Continuo& f = frmUso_Continuo();
    f.vMatricula = p.Valor("NMATRICULA").IsNull() ? 0 : p.Valor("NMATRICULA").AsInt();
    f.vCDS = nullptr;
    f.vCDSItens = nullptr;
    f.vConsultaReceita = false;
    MostraTela(f, p);
  });
  // A sheet's prescriptions outside the consulting room. In: NFICHA (at the
  // session's unit), DATA (else the sheet's), OBSERVACAO ("S" or true: from observation).
  RegisterForm("frmReceita", []() -> TForm& { return frmReceita(); });
  RegistraTela("frmReceita", [](TPedidoTela& p) {
    TfrmReceita& f = frmReceita();
    f.NFICHA = p.Valor("NFICHA").IsNull() ? 0 : p.Valor("NFICHA").AsInt();
    f.OBSERVACAO = false;
    if (Variant o = p.Valor("OBSERVACAO"); !o.IsNull())
      f.OBSERVACAO = o.IsText() ? p.Valor("OBSERVACAO").AsString() == "S" : o.AsBool();
    f.DATA = 0;
    if (Variant d = p.Valor("DATA"); !d.IsNull()) {
      f.DATA = d.AsDateTime();
    } else {
      Tdm& m = dm();
      m.cdsGet_Data.Close();
      m.cdsGet_Data.SetCommandText("SELECT DATA FROM FICHAATENDIMENTO WHERE CD_UNIDADE = :CD_UNIDADE AND NFICHA = :NFICHA");
      m.cdsGet_Data.Params.ParamByName("CD_UNIDADE").SetValue(m.cdsUA.FieldByName("CD_UNIDADE").Value());
      m.cdsGet_Data.Params.ParamByName("NFICHA").SetAsInteger(f.NFICHA);
      m.cdsGet_Data.OpenSetDataTo(m.cdsGet_Values);
      if (!m.cdsGet_Values.IsEmpty()) f.DATA = m.cdsGet_Values.FieldByName("DATA").AsDateTime();
      m.cdsGet_Values.Close();
    }
    MostraTela(f, p);
  });
  // Tag 10 a new model, Tag 20 the model CD_RECEITA_MODELO; CD_MEDICO the owner.
  RegisterForm("frmReceita_Modelo", []() -> TForm& { return frmReceita_Modelo(); });
  RegistraTela("frmReceita_Modelo", [](TPedidoTela& p) {
    TfrmReceita_Modelo& f = frmReceita_Modelo();
    f.vCD_MEDICO = p.Valor("CD_MEDICO").AsString();
    f.vCD_RECEITA_MODELO = p.Valor("CD_RECEITA_MODELO").AsString();
    MostraTela(f, p);
  });
  // In: TIPO ("F" stock products, "O" other medicines). Out: the chosen row.
  RegisterForm("frmPesq_Produto_Receita", []() -> TForm& { return frmPesq_Produto_Receita(); });
  RegistraTela("frmPesq_Produto_Receita", [](TPedidoTela& p) {
    TfrmPesq_Produto_Receita& f = frmPesq_Produto_Receita();
    f.vTipo = p.Valor("TIPO").AsString();
    Devolve(p, MostraTela(f, p), f.cdsLista);
  });
  // In: SOMENTE_ATIVOS ("T"; kept from the last caller when not given). Out: the chosen row.
  RegisterForm("frmPesq_Produto_Generica", []() -> TForm& { return frmPesq_Produto_Generica(); });
  RegistraTela("frmPesq_Produto_Generica", [](TPedidoTela& p) {
    TfrmPesq_Produto_Generica& f = frmPesq_Produto_Generica();
    if (!p.Valor("SOMENTE_ATIVOS").IsNull()) f.vSomenteAtivos = p.Valor("SOMENTE_ATIVOS").AsString();
    Devolve(p, MostraTela(f, p), f.cdsPesquisa);
  });
  // The print of a prescription of the session's unit. In: ANO, RECEITA,
  // DIRETO_IMPRESSORA.
  RegistraTela("dmiReceita", [](TPedidoTela& p) {
    TdmiReceita& m = dmiReceita();
    m.Ano = p.Valor("ANO").AsString();
    m.Receita = p.Valor("RECEITA").AsString();
    m.DiretoImpressora = DiretoImpressora(p);
    p.Resultado.ModalResult = mrOk;
    m.Imprimir();
  });
  // The print of a sheet's administration schedule (session's unit). In: FICHA,
  // FILTRO ("M" medicines, "S" services, "" both), DIRETO_IMPRESSORA. Tag 2 opens the
  // layout manager of "VEL_PRESCRICAO" (under TITULO when given).
  RegistraTela("dmiPrescricao", [](TPedidoTela& p) {
    TdmiPrescricao& m = dmiPrescricao();
    const Variant ficha = p.Valor("FICHA");
    m.Ficha = ficha.IsNull() ? 0 : ficha.AsInt();
    m.Filtro = p.Valor("FILTRO").AsString();
    m.DiretoImpressora = DiretoImpressora(p);
    p.Resultado.ModalResult = mrOk;
    if (p.Tag != 2) return m.Imprimir();
    m.Carrega();
    m.relPrescricao.CarregaTemplateOriginal();
    CarregaLayoutPadrao(m.relPrescricao, "VEL_PRESCRICAO");
    AbreGerenciadorLayout(m, "VEL_PRESCRICAO", p.Valor("TITULO").IsNull() ? "Prescrição" : p.Valor("TITULO").AsString(),
                          m.relPrescricao, m.relPrescricao);
  });
}

}  // namespace vel
