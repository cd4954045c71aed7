#include "transport/f_transportes_agendados.h"

#include "data/u_classe_base.h"
#include "data/u_estados_tela.h"
#include "data/u_gera_id.h"
#include "data/u_grava_dados.h"
#include "data/u_log_servidor.h"
#include "data/u_mensagens.h"
#include "data/u_rotinas_dataset.h"
#include "data/u_valida_campo.h"
#include "data/utf8.h"
#include "frame/f_pesquisa_simples.h"
#include "frame/u_cores_ficha.h"
#include "frame/u_dm.h"
#include "frame/u_dm_velantrio.h"
#include "frame/u_funcoes_js.h"
#include "frame/u_leitura_dados.h"
#include "frame/u_mm.h"
#include "frame/u_registro_telas.h"
#include "frame/u_sessao_atual.h"
#include "model/u_classe_agendatransp.h"
#include "model/u_classe_cadsocial.h"
#include "model/u_classe_dadosmunicipios.h"
#include "model/u_classe_encaminhamento.h"
#include "model/u_classe_transacomp.h"
#include "platform/core/errors.h"
#include "platform/text/format.h"
#include "platform/ui/layout.h"
#include "platform/ui/session.h"
#include "reports/framework/u_mm_relatorio.h"
#include "transport/u_agenda_transporte.h"
#include "transport/u_viagens.h"

#include "aviso_transporte_template.h"

namespace vel {

TfrmTransportes_Agendados& frmTransportes_Agendados() { return SessionInstance<TfrmTransportes_Agendados>(); }

namespace {

constexpr const char* kAcaoAgenda = "Age_Agenda_Transporte";
constexpr int kF2Agendados = vk::F1 + 1;
constexpr int kF11Agendados = vk::F1 + 10;

constexpr TLayoutRow kLayout[] = {
    {.Name = "frmTransportes_Agendados", .Height = 640, .Width = 1120, .Caption = ".: Agendamento de Transportes"},
    {.Name = "btnLayout", .Parent = "pnTopo", .Bounds = {377, 5, 70, 28}},
    {.Name = "btnListagem", .Parent = "pnTopo", .Bounds = {450, 5, 80, 28}},
    {.Name = "btnViagem", .Parent = "pnTopo", .Bounds = {533, 5, 70, 28}},
    {.Name = "btnNotificacao", .Parent = "pnTopo", .Bounds = {606, 5, 110, 28}},
    {.Name = "btnDuplicar", .Parent = "pnTopo", .Bounds = {719, 5, 80, 28}},
    {.Name = "btnParametros", .Parent = "pnTopo", .Bounds = {802, 5, 100, 28}},
    // The day list.
    {.Name = "pnFiltros", .Parent = "tsVisualizar", .Height = 88},
    {.Name = "lblDia", .Parent = "pnFiltros", .Bounds = {8, 4, 120, 17}},
    {.Name = "btnDiaAnterior", .Parent = "pnFiltros", .Bounds = {8, 22, 26, 24}, .Tag = 88},
    {.Name = "edDia", .Parent = "pnFiltros", .Bounds = {36, 22, 120, 24}, .Tag = 3},
    {.Name = "btnDiaSeguinte", .Parent = "pnFiltros", .Bounds = {158, 22, 26, 24}, .Tag = 88},
    {.Name = "btnPesquisa", .Parent = "pnFiltros", .Bounds = {192, 21, 90, 26}, .ScreenMask = "Carregando..."},
    {.Name = "mmFiltros", .Parent = "pnFiltros", .Bounds = {470, 4, 420, 78}, .Tag = 1},
    {.Name = "lblTotais", .Parent = "pnFiltros", .Bounds = {8, 58, 455, 17}, .FontBold = true},
    {.Name = "pgcAgenda", .Parent = "tsCadastro", .Align = alClient},
    // The booking.
    {.Name = "lblNMATRICULA", .Parent = "tsAgenda", .Bounds = {10, 6, 100, 17}},
    {.Name = "dbeNMATRICULA", .Parent = "tsAgenda", .Bounds = {10, 24, 80, 24}},
    {.Name = "btnPaciente", .Parent = "tsAgenda", .Bounds = {92, 24, 26, 24}, .Tag = 55},
    {.Name = "dbePACIENTE", .Parent = "tsAgenda", .Bounds = {122, 24, 380, 24}, .Tag = 1},
    {.Name = "lblHistorico", .Parent = "tsAgenda", .Bounds = {122, 6, 120, 17}, .FontColor = clNavy},
    {.Name = "lblFONE", .Parent = "tsAgenda", .Bounds = {510, 6, 120, 17}},
    {.Name = "dbeFONE", .Parent = "tsAgenda", .Bounds = {510, 24, 140, 24}},
    {.Name = "lblDESTINO", .Parent = "tsAgenda", .Bounds = {10, 54, 100, 17}},
    {.Name = "dbeDESTINO", .Parent = "tsAgenda", .Bounds = {10, 72, 80, 24}},
    {.Name = "btnDestino", .Parent = "tsAgenda", .Bounds = {92, 72, 26, 24}, .Tag = 55},
    {.Name = "dbeLUGAR", .Parent = "tsAgenda", .Bounds = {122, 72, 380, 24}, .Tag = 1},
    {.Name = "lblVAGA", .Parent = "tsAgenda", .Bounds = {510, 54, 120, 17}},
    {.Name = "dbeCD_AGENDATRANSP_TIPO", .Parent = "tsAgenda", .Bounds = {510, 72, 60, 24}},
    {.Name = "btnVaga", .Parent = "tsAgenda", .Bounds = {572, 72, 26, 24}, .Tag = 55},
    {.Name = "dbeDE_AGENDATRANSP_TIPO", .Parent = "tsAgenda", .Bounds = {602, 72, 250, 24}, .Tag = 1},
    {.Name = "lblDATA", .Parent = "tsAgenda", .Bounds = {10, 102, 220, 17}},
    {.Name = "dbeDATA", .Parent = "tsAgenda", .Bounds = {10, 120, 120, 24}},
    {.Name = "dbeHORA", .Parent = "tsAgenda", .Bounds = {134, 120, 80, 24}},
    {.Name = "lblTIPO_CONSULTA", .Parent = "tsAgenda", .Bounds = {230, 102, 150, 17}},
    {.Name = "dbcFLG_TIPO_CONSULTA", .Parent = "tsAgenda", .Bounds = {230, 120, 130, 24}},
    {.Name = "lblESPEC", .Parent = "tsAgenda", .Bounds = {370, 102, 120, 17}},
    {.Name = "dbeCD_ESPEC", .Parent = "tsAgenda", .Bounds = {370, 120, 60, 24}},
    {.Name = "btnEspec", .Parent = "tsAgenda", .Bounds = {432, 120, 26, 24}, .Tag = 55},
    {.Name = "dbeESPECIFICACAO", .Parent = "tsAgenda", .Bounds = {462, 120, 390, 24}, .Tag = 1},
    {.Name = "lblOBSERVACAO", .Parent = "tsAgenda", .Bounds = {10, 150, 200, 17}},
    {.Name = "dbmOBSERVACAO", .Parent = "tsAgenda", .Bounds = {10, 168, 500, 60}},
    {.Name = "dbcFLG_CADEIRANTE", .Parent = "tsAgenda", .Bounds = {520, 168, 110, 20}},
    {.Name = "dbcFLG_MACA", .Parent = "tsAgenda", .Bounds = {640, 168, 80, 20}},
    {.Name = "dbcFLG_OXIGENIO", .Parent = "tsAgenda", .Bounds = {730, 168, 100, 20}},
    {.Name = "dbcFLG_OUTRO", .Parent = "tsAgenda", .Bounds = {520, 190, 230, 20}},
    {.Name = "dbcFLG_IDA", .Parent = "tsAgenda", .Bounds = {760, 190, 50, 20}},
    {.Name = "dbcFLG_VOLTA", .Parent = "tsAgenda", .Bounds = {812, 190, 60, 20}},
    {.Name = "dbcFLG_REALIZOU", .Parent = "tsAgenda", .Bounds = {520, 212, 270, 20}},
    {.Name = "dbcFLG_OCULTAR_OBS", .Parent = "tsAgenda", .Bounds = {10, 232, 200, 20}},
    {.Name = "lblONDE_BUSCAR", .Parent = "tsAgenda", .Bounds = {10, 256, 250, 17}},
    {.Name = "dbeONDE_BUSCAR", .Parent = "tsAgenda", .Bounds = {10, 274, 470, 24}},
    {.Name = "btnPonto", .Parent = "tsAgenda", .Bounds = {482, 274, 26, 24}, .Tag = 55},
    {.Name = "pnReplicar", .Parent = "tsAgenda", .Bounds = {10, 306, 842, 60}},
    {.Name = "lblTituloReplicar", .Parent = "pnReplicar", .Bounds = {6, 2, 300, 17}, .FontBold = true},
    {.Name = "lblReplicar", .Parent = "pnReplicar", .Bounds = {6, 20, 600, 17}},
    {.Name = "edReplicar", .Parent = "pnReplicar", .Bounds = {6, 36, 770, 22}},
    {.Name = "btnReplicar", .Parent = "pnReplicar", .Bounds = {780, 35, 26, 24}, .Tag = 55},
    // Departure and companions.
    {.Name = "pnSaida", .Parent = "tsViagemAco", .Align = alTop, .Height = 150},
    {.Name = "lblSAIDA", .Parent = "pnSaida", .Bounds = {10, 6, 200, 17}},
    {.Name = "dbeDATASAIDA", .Parent = "pnSaida", .Bounds = {10, 24, 120, 24}},
    {.Name = "dbeHORASAIDA", .Parent = "pnSaida", .Bounds = {134, 24, 80, 24}},
    {.Name = "lblVEICULO", .Parent = "pnSaida", .Bounds = {10, 54, 100, 17}},
    {.Name = "dbeCD_VEICULO", .Parent = "pnSaida", .Bounds = {10, 72, 80, 24}},
    {.Name = "btnVeiculo", .Parent = "pnSaida", .Bounds = {92, 72, 26, 24}, .Tag = 55},
    {.Name = "dbeVEICULO", .Parent = "pnSaida", .Bounds = {122, 72, 380, 24}, .Tag = 1},
    {.Name = "lblMOTORISTA", .Parent = "pnSaida", .Bounds = {10, 100, 100, 17}},
    {.Name = "dbeCD_FUNC", .Parent = "pnSaida", .Bounds = {10, 118, 80, 24}},
    {.Name = "btnMotorista", .Parent = "pnSaida", .Bounds = {92, 118, 26, 24}, .Tag = 55},
    {.Name = "dbeMOTORISTA", .Parent = "pnSaida", .Bounds = {122, 118, 380, 24}, .Tag = 1},
    {.Name = "pnAcompanhantes", .Parent = "tsViagemAco", .Align = alTop, .Height = 36},
    {.Name = "sbAco_Incluir", .Parent = "pnAcompanhantes", .Bounds = {5, 4, 140, 28}, .Tag = 55},
    {.Name = "sbAco_Acompanhante", .Parent = "pnAcompanhantes", .Bounds = {150, 4, 160, 28}, .Tag = 55},
    {.Name = "sbAco_Excluir", .Parent = "pnAcompanhantes", .Bounds = {315, 4, 140, 28}, .Tag = 55},
    {.Name = "lblPARENTESCO", .Parent = "pnAcompanhantes", .Bounds = {470, 10, 80, 17}},
    {.Name = "dbcDS_PARENTESCO", .Parent = "pnAcompanhantes", .Bounds = {552, 6, 200, 24}},
    {.Name = "dbgAcompanhantes", .Parent = "tsViagemAco", .Align = alClient, .Tag = 9},
    // Parameters.
    {.Name = "lblHistoricoPar", .Parent = "tsParametros", .Bounds = {16, 12, 420, 17}},
    {.Name = "cbHistorico", .Parent = "tsParametros", .Bounds = {16, 30, 120, 24}},
    {.Name = "lblFaltasPar", .Parent = "tsParametros", .Bounds = {16, 62, 420, 17}},
    {.Name = "cbFaltas", .Parent = "tsParametros", .Bounds = {16, 80, 120, 24}},
    {.Name = "lblComprovante", .Parent = "tsParametros", .Bounds = {16, 112, 200, 17}},
    {.Name = "cbComprovante", .Parent = "tsParametros", .Bounds = {16, 130, 160, 24}},
    {.Name = "lblNotificacao", .Parent = "tsParametros", .Bounds = {460, 12, 400, 17}, .FontBold = true},
    {.Name = "lblMensagem", .Parent = "tsParametros", .Bounds = {460, 34, 120, 17}},
    {.Name = "mmMensagem", .Parent = "tsParametros", .Bounds = {460, 52, 480, 90}, .Tag = 1},
    {.Name = "lblTags", .Parent = "tsParametros", .Bounds = {460, 146, 520, 17}},
    {.Name = "lblTagsObs", .Parent = "tsParametros", .Bounds = {460, 164, 300, 17}},
    {.Name = "chSMS", .Parent = "tsParametros", .Bounds = {460, 190, 190, 20}},
    {.Name = "btnPlanoSMS", .Parent = "tsParametros", .Bounds = {652, 187, 60, 24}, .Tag = 88},
    {.Name = "lblSMSFim", .Parent = "tsParametros", .Bounds = {716, 190, 10, 17}},
    {.Name = "chWhatsapp", .Parent = "tsParametros", .Bounds = {460, 218, 190, 20}},
    {.Name = "btnPlanoWhats", .Parent = "tsParametros", .Bounds = {652, 215, 60, 24}, .Tag = 88},
    {.Name = "lblWhatsFim", .Parent = "tsParametros", .Bounds = {716, 218, 10, 17}},
    {.Name = "chAplicativo", .Parent = "tsParametros", .Bounds = {460, 246, 320, 20}},
    {.Name = "btnOkParametros", .Parent = "tsParametros", .Bounds = {16, 180, 90, 28}, .Tag = 55},
};

constexpr TColumnRow kColunas[] = {
    {.Field = "HORA", .Title = "Compromisso", .Width = 80},
    {.Field = "PACIENTE", .Title = "Paciente", .Width = 220},
    {.Field = "IDADE", .Title = "Idade", .Width = 45, .TitleAlignment = taRightJustify, .Alignment = taRightJustify},
    {.Field = "MUNICIPIO", .Title = "Município", .Width = 110},
    {.Field = "LUGAR", .Title = "Destino", .Width = 170},
    {.Field = "DE_AGENDATRANSP_TIPO", .Title = "Tipo de Vaga", .Width = 120},
    {.Field = "ONDE_BUSCAR", .Title = "Buscar", .Width = 110},
    {.Field = "FLG_CADEIRANTE", .Title = "Cadeir.", .Width = 55},
    {.Field = "FLG_MACA", .Title = "Maca", .Width = 50},
    {.Field = "FLG_OXIGENIO", .Title = "Oxig.", .Width = 50},
    {.Field = "CD_VIAGEM", .Title = "Nº Viagem", .Width = 70, .TitleAlignment = taRightJustify, .Alignment = taRightJustify},
};

constexpr TColumnRow kColunasAcompanhantes[] = {
    {.Field = "NMATRICULA_ACOMP",
     .Title = "Matrícula",
     .Width = 80,
     .TitleAlignment = taRightJustify,
     .Alignment = taRightJustify},
    {.Field = "NM_ACOMPANHANTE", .Title = "Nome do Acompanhante", .Width = 320},
    {.Field = "DS_PARENTESCO", .Title = "Parentesco", .Width = 180},
};

// The booking's columns a replica or a duplicate takes from its source.
constexpr const char* kCamposReplica[] = {
    "DESTINO",        "NMATRICULA",   "CD_AGENDATRANSP_TIPO",
    "CD_VEICULO",     "CD_FUNC",      "FLG_TIPO_CONSULTA",
    "CD_ESPEC",       "OBSERVACAO",   "BUSCAR",
    "FONE",           "FLG_IDA",      "FLG_VOLTA",
    "ONDE_BUSCAR",    "ACOMPANHANTE", "FLG_MACA",
    "FLG_CADEIRANTE", "FLG_OXIGENIO", "FLG_OUTRO",
    "HORASAIDA",
};
constexpr const char* kCamposDuplicar[] = {
    "DATASAIDA",         "HORASAIDA",   "NMATRICULA",     "CD_VEICULO", "CD_FUNC",      "DESTINO",   "CD_AGENDATRANSP_TIPO",
    "FLG_TIPO_CONSULTA", "CD_ESPEC",    "FLG_CADEIRANTE", "FLG_MACA",   "FLG_OXIGENIO", "FLG_OUTRO", "FLG_IDA",
    "FLG_VOLTA",         "ONDE_BUSCAR", "FLG_REALIZOU",   "DATA",       "HORA",
};

void PostaAgendamento(TDataSet& ds) {
  if (ds.Active() && (ds.State() == dsEdit || ds.State() == dsInsert)) ds.Post();
}

bool NumeroAgendamento(const std::string& t, int64_t& n) { return TryStrToInt64(Trim(t), n) && n > 0 && n <= 2147483647LL; }

}  // namespace

TfrmTransportes_Agendados::TfrmTransportes_Agendados(TComponent* owner)
    : TForm(owner, "frmTransportes_Agendados"),
      TTelaCadastro(static_cast<TForm&>(*this)),
      ppAgendamento_("Agendamento", cdsAviso),
      ppAcompanhantes_("Acompanhantes", cdsAvisoAco) {
  tsAgenda.SetPageControl(&pgcAgenda);
  tsViagemAco.SetPageControl(&pgcAgenda);
  tsParametros.SetPageControl(&pgcPrincipal);
  tsParametros.SetTabVisible(false);
  ApplyLayout(*this, kLayout);
  AddColumns(dbgLista, kColunas);
  SetKeyPreview(true);

  struct Liga {
    TDBControl<TEdit>* e;
    const char* campo;
  };
  for (auto [e, campo] :
       {Liga{&dbeNMATRICULA, "NMATRICULA"}, Liga{&dbePACIENTE, "PACIENTE"}, Liga{&dbeFONE, "FONE"},
        Liga{&dbeDESTINO, "DESTINO"}, Liga{&dbeLUGAR, "LUGAR"}, Liga{&dbeCD_AGENDATRANSP_TIPO, "CD_AGENDATRANSP_TIPO"},
        Liga{&dbeDE_AGENDATRANSP_TIPO, "DE_AGENDATRANSP_TIPO"}, Liga{&dbeCD_ESPEC, "CD_ESPEC"},
        Liga{&dbeESPECIFICACAO, "ESPECIFICACAO"}, Liga{&dbeONDE_BUSCAR, "ONDE_BUSCAR"}, Liga{&dbeCD_VEICULO, "CD_VEICULO"},
        Liga{&dbeVEICULO, "VEICULO"}, Liga{&dbeCD_FUNC, "CD_FUNC"}, Liga{&dbeMOTORISTA, "MOTORISTA"}}) {
    e->SetDataSource(&dsCadastro);
    e->SetDataField(campo);
  }
  dbeONDE_BUSCAR.SetCharCase(ecUpperCase);
  for (auto [d, campo] : {std::pair<TDBDateEdit*, const char*>{&dbeDATA, "DATA"}, {&dbeDATASAIDA, "DATASAIDA"}}) {
    d->SetDataSource(&dsCadastro);
    d->SetDataField(campo);
  }
  for (auto [t, campo] : {std::pair<TDBTimeEdit*, const char*>{&dbeHORA, "HORA"}, {&dbeHORASAIDA, "HORASAIDA"}}) {
    t->SetDataSource(&dsCadastro);
    t->SetDataField(campo);
  }
  dbmOBSERVACAO.SetDataSource(&dsCadastro);
  dbmOBSERVACAO.SetDataField("OBSERVACAO");
  dbcFLG_TIPO_CONSULTA.SetDataSource(&dsCadastro);
  dbcFLG_TIPO_CONSULTA.SetDataField("FLG_TIPO_CONSULTA");
  dbcFLG_TIPO_CONSULTA.SetStyle(csDropDownList);
  dbcFLG_TIPO_CONSULTA.SetItems({"SUS", "Particular", "Convênio"});
  for (auto [c, campo] : {std::pair<TDBCheckBox*, const char*>{&dbcFLG_CADEIRANTE, "FLG_CADEIRANTE"},
                          {&dbcFLG_MACA, "FLG_MACA"},
                          {&dbcFLG_OXIGENIO, "FLG_OXIGENIO"},
                          {&dbcFLG_OUTRO, "FLG_OUTRO"},
                          {&dbcFLG_IDA, "FLG_IDA"},
                          {&dbcFLG_VOLTA, "FLG_VOLTA"},
                          {&dbcFLG_REALIZOU, "FLG_REALIZOU"},
                          {&dbcFLG_OCULTAR_OBS, "FLG_OCULTAR_OBS"}}) {
    c->SetDataSource(&dsCadastro);
    c->SetDataField(campo);
    c->ValueChecked = "S";
    c->ValueUnchecked = "N";
  }
  dbeNMATRICULA.OnExit = [this](TComponent&) { dbeNMATRICULAExit(); };
  dbeNMATRICULA.OnKeyDown = [this](TComponent&, int& Key, TShiftState) { dbeNMATRICULAKeyDown(Key); };

  // Companions: saved with the booking on TdmVel's provider.
  cdsTraAco.SetProvider(&dmVel().dspTraAco);
  dsTraAco.SetDataSet(&cdsTraAco);
  cdsTraAco.BeforeOpen = [](TDataSet& ds) {
    TClasse_Base::AddFields(ds);
    // A companion is a patient: the code brings the name.
    if (TField* f = ds.FindField("NMATRICULA_ACOMP"))
      f->OnChange = [](TField& campo) {
        ValidaCampoLookup("CADSOCIAL", "NMATRICULA", "NOME", "NM_ACOMPANHANTE", "Código do paciente não encontrado!", "I",
                          campo, "S");
      };
  };
  dbgAcompanhantes.SetDataSource(&dsTraAco);
  dbgAcompanhantes.SetOptions(dgTitles | dgColumnResize | dgRowLines | dgEditing);
  AddColumns(dbgAcompanhantes, kColunasAcompanhantes);
  dbgAcompanhantes.Columns(1).ReadOnly = true;
  dbgAcompanhantes.Columns(2).ReadOnly = true;
  dbgAcompanhantes.SetReadOnly(true);
  ConfiguraEventosGrid(dbgAcompanhantes);
  dbgAcompanhantes.OnKeyDown = [this](TComponent&, int& Key, TShiftState) { dbgAcompanhantesKeyDown(Key); };
  dbcDS_PARENTESCO.SetDataSource(&dsTraAco);
  dbcDS_PARENTESCO.SetDataField("DS_PARENTESCO");
  dbcDS_PARENTESCO.SetStyle(csDropDownList);
  dbcDS_PARENTESCO.SetItems(std::vector<std::string>(std::begin(kParentescos), std::end(kParentescos)));
  cdsReplicas.SetProvider(&dmVel().dspAgeTra);
  cdsVinculo.SetProvider(&dmVel().dspAgeTra);
  cdsAcoReplicas.SetProvider(&dmVel().dspTraAco);

  // The list: the vacancy type's colour, else alternate rows; the needs as boxes.
  dbgLista.OnDrawColumnCell = [this](TDBGrid&, int, TColumn& c, TCellAttribs& a) {
    const std::optional<TColor> cor = CorDoTexto(cdsLista.FieldByName("COR_GRID").AsString());
    a.Color = cor ? *cor : (cdsLista.RecNo() % 2 == 1 ? clBtnFace : static_cast<TColor>(14737112));
    a.FontColor = clBlack;
    if (c.FieldName == "FLG_CADEIRANTE" || c.FieldName == "FLG_MACA" || c.FieldName == "FLG_OXIGENIO") {
      const std::string v = Trim(cdsLista.FieldByName(c.FieldName).AsString());
      a.Text = std::string();
      if (v == "S") a.ImageUrl = "imgs/relatorios/checked.svg";
      else if (v == "N") a.ImageUrl = "imgs/relatorios/unchecked.svg";
    }
  };

  for (TComboBox* c : {&cbHistorico, &cbFaltas}) {
    c->SetStyle(csDropDownList);
    c->SetItems({"Sim", "Não"});
    c->SetItemIndex(1);
  }
  cbComprovante.SetStyle(csDropDownList);
  cbComprovante.SetItems({"Perguntar", "Nunca"});
  cbComprovante.SetItemIndex(0);

  repAviso.AddPipeline(dm().ppCabUni);
  repAviso.AddPipeline(dm().ppCabMun);
  repAviso.AddPipeline(dm().ppLogo);
  repAviso.AddPipeline(ppAgendamento_);
  repAviso.AddPipeline(ppAcompanhantes_);
  repAviso.SetTemplateOriginal(std::string(aviso_transporte_template()));

  btnPesquisa.OnClick = [this](TComponent&) { Pesquisa(); };
  btnIncluir.OnClick = [this](TComponent&) { Inserir(); };
  btnAlterar.OnClick = [this](TComponent&) { Alterar(); };
  btnExcluir.OnClick = [this](TComponent&) { Excluir(); };
  btnImprimir.OnClick = [this](TComponent&) { Imprimir(); };
  btnSalvar.OnClick = [this](TComponent&) { Salvar(); };
  btnCancelar.OnClick = [this](TComponent&) { Cancelar(); };
  btnDuplicar.OnClick = [this](TComponent&) { Duplicar(); };
  btnLayout.OnClick = [this](TComponent&) { Layout(); };
  btnListagem.OnClick = [this](TComponent&) { Listagem(); };
  btnViagem.OnClick = [this](TComponent&) { Viagem(); };
  btnParametros.OnClick = Handler(this, &TfrmTransportes_Agendados::btnParametrosClick);
  btnOkParametros.OnClick = Handler(this, &TfrmTransportes_Agendados::btnOkParametrosClick);
  btnPaciente.OnClick = Handler(this, &TfrmTransportes_Agendados::btnPacienteClick);
  sbAco_Incluir.OnClick = Handler(this, &TfrmTransportes_Agendados::sbAco_IncluirClick);
  sbAco_Acompanhante.OnClick = Handler(this, &TfrmTransportes_Agendados::sbAco_AcompanhanteClick);
  sbAco_Excluir.OnClick = Handler(this, &TfrmTransportes_Agendados::sbAco_ExcluirClick);
  btnReplicar.OnClick = Handler(this, &TfrmTransportes_Agendados::btnReplicarClick);
  btnDiaAnterior.OnClick = [this](TComponent&) {
    edDia.SetDate(DateOf(edDia.Date() != 0 ? edDia.Date() : Date()) - 1);
    Pesquisa();
  };
  btnDiaSeguinte.OnClick = [this](TComponent&) {
    edDia.SetDate(DateOf(edDia.Date() != 0 ? edDia.Date() : Date()) + 1);
    Pesquisa();
  };
  auto editando = [this] { return Editando(); };
  btnDestino.OnClick = [this, editando](TComponent&) {
    if (editando()) PesquisaCampo("Destinos", "TELEFONES_UTEIS", "CONT", "LUGAR", Cadastro().FieldByName("DESTINO"));
  };
  btnEspec.OnClick = [this, editando](TComponent&) {
    if (editando())
      PesquisaCampoNovo("Especialidades", "ESPECIALIDADES", "CD_ESPEC", "ESPECIFICACAO", Cadastro().FieldByName("CD_ESPEC"),
                        "frmEspecialidades");
  };
  btnVaga.OnClick = [this, editando](TComponent&) {
    if (editando())
      PesquisaCampoNovo("Tipos de Vaga", "AGENDATRANSP_TIPO", "CD_AGENDATRANSP_TIPO", "DE_AGENDATRANSP_TIPO",
                        Cadastro().FieldByName("CD_AGENDATRANSP_TIPO"), "frmTipo_Agendamento_Transp");
  };
  btnMotorista.OnClick = [this, editando](TComponent&) {
    if (editando())
      PesquisaCampoFiltroNovo("Motorista", "CADFUNC", "CD_FUNC", "NOME", "(FLG_ATIVO<>'N')",
                              Cadastro().FieldByName("CD_FUNC"), "frmMotoristas");
  };
  btnPonto.OnClick = [this, editando](TComponent&) {
    if (editando())
      PesquisaCampoRetornoNovo("Ponto de Embarque", "AGENDATRANSP_PONTO", "CD_AGENDATRANSP_PONTO", "DE_AGENDATRANSP_PONTO",
                               "DE_AGENDATRANSP_PONTO", Cadastro().FieldByName("ONDE_BUSCAR"),
                               "frmPonto_Agendamento_Transp");
  };
  btnVeiculo.OnClick = [this, editando](TComponent&) {
    if (!editando()) return;
    TResultadoTela r = AbreTela({"", "frmPesq_Veiculo", 0});
    if (r.ModalResult == mrOk) Cadastro().FieldByName("CD_VEICULO").SetAsString(r.Valor("CD_VEICULO").AsString());
  };
  btnNotificacao.SetMenuOnClick(true);
  btnNotificacao.AddItem("Enviar Notificação para o paciente selecionado", [this](TComponent&) { EnviaSelecionado(); });
  btnNotificacao.AddItem("Enviar Notificação para todos os pacientes listados", [this](TComponent&) { EnviaTodos(); });
  btnNotificacao.AddItem("Consultar situação do Notificação para o paciente selecionado",
                         [this](TComponent&) { ConsultaSelecionado(); });
  btnNotificacao.AddItem("Consultar situação do Notificação para todos os pacientes listados",
                         [this](TComponent&) { ConsultaTodos(); });
  for (TButton* b : {&btnPlanoSMS, &btnPlanoWhats})
    b->OnClick = [](TComponent&) { AbreTela({"", "frmNotificacao", 1}, "Notificações"); };

  // The guide of the referral screen is imported once the screen shows; the options
  // are stored when it closes.
  auto mostra = OnShow;
  OnShow = [this, mostra](TForm& f) {
    if (mostra) mostra(f);
    if (Tag > 0) Inserir();
  };
  auto fecha = OnClose;
  OnClose = [this, fecha](TForm& f, TCloseAction& a) {
    GravaParametros();
    if (EmEdicao(cdsTraAco)) cdsTraAco.Cancel();
    cdsTraAco.Close();
    if (fecha) fecha(f, a);
  };
}

TfrmTransportes_Agendados::~TfrmTransportes_Agendados() = default;

TClientDataSet& TfrmTransportes_Agendados::Cadastro() { return dmVel().cdsAgeTra; }
const TClasse_Base& TfrmTransportes_Agendados::Classe() const { return TAgendatransp; }

TTextosCadastro TfrmTransportes_Agendados::Textos() const {
  return {.Acao = kAcaoAgenda,
          .CampoChave = "CD_AGENDATRANSP",
          .CampoNome = "CD_AGENDATRANSP",
          .Titulo = "Relação de Transportes Agendados"};
}

TComandoCadastro TfrmTransportes_Agendados::MontaPesquisa() {
  if (edDia.Date() == 0) edDia.SetDate(Date());
  return PesquisaDiaTransporte({.Unidade = pCdUnidade, .Destino = pCdDestino, .Municipio = pCdMunicipio}, edDia.Date());
}

std::string TfrmTransportes_Agendados::PerguntaExclusao() {
  return "Deseja excluir o agendamento nº " + Valor("CD_AGENDATRANSP") + " ?";
}

bool TfrmTransportes_Agendados::Pode(const char* Direito, const char* Texto) {
  if (dm().VerificaPermissaoBotao(kAcaoAgenda, UsuarioAtualSessao(), Direito)) return true;
  Mensagem(std::string("Você não tem permissão para ") + Texto + " agendamentos de transporte!", 2);
  return false;
}

bool TfrmTransportes_Agendados::ListaComLinha() { return cdsLista.Active() && !cdsLista.IsEmpty(); }

void TfrmTransportes_Agendados::AoMostrar() {
  Agenda = Grupo = 0;
  inserindo_ = false;
  if (edDia.Date() == 0) edDia.SetDate(Date());
  pgcAgenda.SetActivePage(&tsAgenda);
  EditaReplicacao(false);
  CarregaParametros();
  Tdm& d = dm();
  d.cdsGet_Values.Close();
  d.cdsGet_Values.SetCommandText(TDadosMunicipios.Get_SQL(1));
  d.cdsGet_Values.Open();
  auto municipio = [&](const char* campo) {
    TField* f = d.cdsGet_Values.IsEmpty() ? nullptr : d.cdsGet_Values.FindField(campo);
    return f ? Trim(f->AsString()) : std::string();
  };
  saida_ = municipio("FLG_AGETRANSP_TIPO") != "S";
  veiculoPadrao_ = municipio("AGT_CD_VEICULO");
  motoristaPadrao_ = municipio("AGT_CD_MOTORISTA");
  d.cdsGet_Values.Close();
  pnSaida.SetVisible(saida_);
  tsViagemAco.SetCaption(saida_ ? "Viagem/Acompanhantes" : "Acompanhantes");
  Pesquisa();
}

void TfrmTransportes_Agendados::Pesquisa() {
  btnPesquisaClick();
  if (cdsLista.Active())
    for (const char* hora : {"HORA", "HORASAIDA"}) cdsLista.FieldByName(hora).Props.DisplayFormat = "hh:nn";
  AtualizaTotais();
  btnDuplicar.SetEnabled(ListaComLinha());
}

// The day's totals in one read: walking the list would load every booking it passes.
void TfrmTransportes_Agendados::AtualizaTotais() {
  int pac = 0, acomp = 0, real = 0, nao = 0;
  if (ListaComLinha()) {
    TComandoCadastro q = MontaPesquisa();
    q.SQL =
        "SELECT COUNT(*) AS PAC, SUM(QTD_ACOMP) AS ACOMP, SUM(QTD_REALIZOU) AS REAL_, SUM(QTD_NAO_REALIZOU) AS NAO "
        "FROM (" +
        q.SQL.substr(0, q.SQL.rfind(" ORDER BY")) + ")";
    Tdm& d = dm();
    d.cdsGet_Values.Close();
    d.cdsGet_Values.SetCommandText(q.SQL);
    for (const TParam& p : q.Params) d.cdsGet_Values.Params.ParamByName(p.Name) = p;
    d.cdsGet_Values.Open();
    pac = d.cdsGet_Values.FieldByName("PAC").AsInteger();
    acomp = d.cdsGet_Values.FieldByName("ACOMP").AsInteger();
    real = d.cdsGet_Values.FieldByName("REAL_").AsInteger();
    nao = d.cdsGet_Values.FieldByName("NAO").AsInteger();
    d.cdsGet_Values.Close();
  }
  lblTotais.SetCaption("Pacientes: " + std::to_string(pac) + "   Acompanhantes: " + std::to_string(acomp) +
                       "   Total: " + std::to_string(pac + acomp) + "   Compareceram: " + std::to_string(real) + "/" +
                       std::to_string(real + nao));
}

void TfrmTransportes_Agendados::AbreAcompanhantes(const Variant& CdAgenda) {
  proximoAco_ = 0;
  if (EmEdicao(cdsTraAco)) cdsTraAco.Cancel();
  AbreConsulta(cdsTraAco, TTransacomp.Get_SQL(CdAgenda.IsNull() ? 1 : 2), {{"CD_AGENDATRANSP", CdAgenda}});
}

void TfrmTransportes_Agendados::AposRolar() {
  EditaReplicacao(false);
  TClientDataSet& a = Cadastro();
  AbreAcompanhantes(a.Active() && !a.IsEmpty() ? a.FieldByName("CD_AGENDATRANSP").Value() : Variant::Null());
}

void TfrmTransportes_Agendados::EditaReplicacao(bool Mostra) {
  edReplicar.SetText("");
  pnReplicar.SetVisible(Mostra);
}

void TfrmTransportes_Agendados::MostraEdicao(bool Inserindo) {
  inserindo_ = Inserindo;
  pgcPrincipal.SetActivePage(&tsCadastro);
  pgcAgenda.SetActivePage(&tsAgenda);
  dbcFLG_REALIZOU.SetVisible(!Inserindo);
  dbgAcompanhantes.SetReadOnly(false);
  dbeNMATRICULA.SetFocus();
}

// --- Inserir, Alterar, Duplicar ---

void TfrmTransportes_Agendados::Inserir() {
  if (!Pode("INC", "incluir")) return;
  btnIncluirClick();
}

void TfrmTransportes_Agendados::AposInserir() {
  TClientDataSet& a = Cadastro();
  const Variant dia = Variant::FromDate(DateOf(edDia.Date() != 0 ? edDia.Date() : Date()));
  a.FieldByName("DATASAIDA").SetValue(dia);
  a.FieldByName("DATA").SetValue(dia);
  int64_t n = 0;
  if (!veiculoPadrao_.empty()) a.FieldByName("CD_VEICULO").SetAsString(veiculoPadrao_);
  if (!motoristaPadrao_.empty()) a.FieldByName("CD_FUNC").SetAsString(motoristaPadrao_);
  if (NumeroAgendamento(pCdDestino, n)) a.FieldByName("DESTINO").SetAsInteger(static_cast<int>(n));
  if (NumeroAgendamento(pCdVaga, n)) a.FieldByName("CD_AGENDATRANSP_TIPO").SetAsInteger(static_cast<int>(n));
  AbreAcompanhantes(Variant::Null());
  MostraEdicao(true);
  EditaReplicacao(true);
  if (Tag > 0) ImportaGuia(Tag);
}

void TfrmTransportes_Agendados::Alterar() {
  if (!Pode("ALT", "alterar")) return;
  btnAlterarClick();
}

void TfrmTransportes_Agendados::AposAlterar() {
  MostraEdicao(false);
  EditaReplicacao(false);
}

void TfrmTransportes_Agendados::Duplicar() {
  if (!ListaComLinha()) {
    Mensagem("Nenhum registro foi selecionado!", 2);
    return;
  }
  if (!Pode("INC", "duplicar")) return;
  try {
    TClientDataSet& a = Cadastro();
    std::vector<Variant> valores;
    for (const char* campo : kCamposDuplicar) valores.push_back(cdsLista.FieldByName(campo).Value());
    AbreConsulta(a, TAgendatransp.Get_SQL(1), {});
    a.Append();
    for (size_t i = 0; i < std::size(kCamposDuplicar); ++i)
      if (!valores[i].IsNull()) a.FieldByName(kCamposDuplicar[i]).SetValue(valores[i]);
    PreenchePaciente(false);
    AbreAcompanhantes(Variant::Null());
    ModoEdicao(*this);
    pnNavegar.SetVisible(false);
    MostraEdicao(false);
    EditaReplicacao(false);
  } catch (const EAbort&) {
    throw;
  } catch (const std::exception& e) {
    LogServidor(std::string("Duplicar: ") + e.what());
    Mensagem("Impossível duplicar registro!", 0);
  }
}

// --- the patient ---

void TfrmTransportes_Agendados::PreenchePaciente(bool Inserindo) {
  TClientDataSet& a = Cadastro();
  int64_t n = 0;
  const bool numero = NumeroAgendamento(a.FieldByName("NMATRICULA").AsString(), n);
  if (numero) CopiaConsulta(cdsPaciente, TCadsocial.Get_SQL(2), {{"NMATRICULA", Variant(static_cast<int>(n))}});
  if (!numero || cdsPaciente.IsEmpty()) {
    cdsPaciente.Close();
    a.FieldByName("NMATRICULA").Clear();
    a.FieldByName("PACIENTE").Clear();
    Mensagem("Código de paciente inválido!", 0);
    btnPacienteClick();
    return;
  }
  a.FieldByName("PACIENTE").SetAsString(TextoCampo(cdsPaciente, "NOME"));
  a.FieldByName("ENDERECO").SetAsString(TextoCampo(cdsPaciente, "ENDERECO"));
  a.FieldByName("NUMERO").SetAsString(TextoCampo(cdsPaciente, "NUMERO"));
  if (TField* b = cdsPaciente.FindField("BAIRRO")) a.FieldByName("BAIRRO_END").SetAsString(Trim(b->AsString()));
  if (Trim(a.FieldByName("FONE").AsString()).empty()) {
    const std::string celular = TextoCampo(cdsPaciente, "CELULAR");
    const std::string fone = celular.empty() ? TextoCampo(cdsPaciente, "FONE") : celular;
    if (!fone.empty()) a.FieldByName("FONE").SetAsString(fone);
  }
  cdsPaciente.Close();
  if (!Inserindo) return;
  TClientDataSet& futuros = LeConsulta(TAgendatransp.Get_SQL(5),
                                       {{"NMATRICULA", Variant(static_cast<int>(n))}, {"DATA", Variant::FromDate(Date())}});
  const bool tem = !futuros.IsEmpty();
  futuros.Close();
  if (tem && MensagemConfirmacao("Já existe(m) agendamentos futuros para esse paciente, deseja visualizar?", mtConfirmation,
                                 mbYesNo) == mrYes) {
    TPedidoTela p{"", "frmMostra_Paciente_Transporte", 0};
    AbreTela(p.Com("NMATRICULA", Variant(std::to_string(n))), "Histórico de Agendamentos");
  }
}

void TfrmTransportes_Agendados::dbeNMATRICULAExit() {
  TClientDataSet& a = Cadastro();
  if (!Editando() || Trim(a.FieldByName("NMATRICULA").AsString()).empty()) return;
  const std::string codigo = Trim(a.FieldByName("NMATRICULA").AsString());
  if (cbFaltas.ItemIndex() == 0) {
    TPedidoTela p{"", "frmFaltas_Transporte", 0};
    AbreTela(p.Com("NMATRICULA", Variant(codigo)), "Faltas do Paciente");
  }
  if (cbHistorico.ItemIndex() == 0) {
    TPedidoTela p{"", "frmMostra_Paciente_Transporte", 0};
    AbreTela(p.Com("NMATRICULA", Variant(codigo)).Com("FUTUROS", Variant(false)), "Histórico de Agendamentos");
  }
  PreenchePaciente(a.State() == dsInsert);
}

void TfrmTransportes_Agendados::dbeNMATRICULAKeyDown(int& Key) {
  if (Key != kF11Agendados) return;
  Key = 0;
  const std::string codigo = Trim(dbeNMATRICULA.Text());
  if (codigo.empty()) return;
  TPedidoTela p{"", "frmMostra_Paciente_Transporte", 0};
  AbreTela(p.Com("NMATRICULA", Variant(codigo)).Com("FUTUROS", Variant(false)), "Histórico de Agendamentos");
}

void TfrmTransportes_Agendados::btnPacienteClick() {
  if (!Editando()) return;
  TResultadoTela r = AbreTela({"", "frmPesq_Paciente", 0}, "Pesquisa de Pacientes");
  if (r.ModalResult != mrOk || r.Valor("NMATRICULA").IsNull()) return;
  TClientDataSet& a = Cadastro();
  a.FieldByName("NMATRICULA").SetValue(r.Valor("NMATRICULA"));
  a.FieldByName("PACIENTE").SetAsString(r.Valor("NOME").AsString());
  dbeNMATRICULAExit();
}

void TfrmTransportes_Agendados::ImportaGuia(int Guia) {
  TClientDataSet& a = Cadastro();
  TClientDataSet& usada = LeConsulta(TAgendatransp.Get_SQL(12), {{"ID_GUIA_ENCA", Variant(Guia)}});
  const std::string anterior = usada.IsEmpty() ? std::string() : usada.FieldByName("CD_AGENDATRANSP").AsString();
  usada.Close();
  if (!anterior.empty() &&
      MensagemConfirmacao("Essa solicitação já foi usada no agendamento " + anterior + ", deseja continuar?", mtConfirmation,
                          mbYesNo) != mrYes)
    return;
  TClientDataSet& g = LeConsulta(TEncaminhamento.Get_SQL(24), {{"ID_GUIA_ENCA", Variant(Guia)}});
  if (g.IsEmpty()) {
    g.Close();
    return;
  }
  a.FieldByName("ID_GUIA_ENCA").SetValue(g.FieldByName("ID_GUIA_ENCA").Value());
  const Variant agendada = g.FieldByName("DATA_AGENDADA").Value();
  if (!agendada.IsNull() && agendada.AsDateTime() > 1) {
    a.FieldByName("DATASAIDA").SetValue(Variant::FromDate(DateOf(agendada.AsDateTime())));
    a.FieldByName("DATA").SetValue(Variant::FromDate(DateOf(agendada.AsDateTime())));
    if (TField* h = g.FindField("HORA_AGENDADA"); h && !h->IsNull())
      a.FieldByName("HORA").SetValue(Variant::FromTime(TimeOf(h->AsDateTime())));
  }
  if (TField* d = g.FindField("CD_DESTINO"); d && !d->IsNull()) a.FieldByName("DESTINO").SetValue(d->Value());
  a.FieldByName("NMATRICULA").SetValue(g.FieldByName("NMATRICULA").Value());
  g.Close();
  if (pgcPrincipal.ActivePage() == &tsCadastro) dbeNMATRICULAExit();
}

// --- companions ---

void TfrmTransportes_Agendados::sbAco_IncluirClick() {
  if (!Editando() || !cdsTraAco.Active()) return;
  PostaAgendamento(cdsTraAco);
  TResultadoTela r = AbreTela({"", "frmPesq_Paciente", 0}, "Pesquisa de Pacientes");
  if (r.ModalResult != mrOk || r.Valor("NMATRICULA").IsNull()) return;
  cdsTraAco.Append();
  cdsTraAco.FieldByName("CD_AGENDATRANSP").SetValue(Cadastro().FieldByName("CD_AGENDATRANSP").Value());
  cdsTraAco.FieldByName("CD_TRANSACOMP").SetAsInteger(--proximoAco_);
  cdsTraAco.FieldByName("NMATRICULA_ACOMP").SetValue(r.Valor("NMATRICULA"));
  cdsTraAco.Post();
  dbgAcompanhantes.Refresh();
}

void TfrmTransportes_Agendados::sbAco_AcompanhanteClick() {
  if (!Editando() || !cdsTraAco.Active() || (cdsTraAco.IsEmpty() && cdsTraAco.State() != dsInsert)) return;
  TResultadoTela r = AbreTela({"", "frmPesq_Paciente", 0}, "Pesquisa de Pacientes");
  if (r.ModalResult != mrOk || r.Valor("NMATRICULA").IsNull()) return;
  if (cdsTraAco.State() == dsBrowse) cdsTraAco.Edit();
  cdsTraAco.FieldByName("NMATRICULA_ACOMP").SetValue(r.Valor("NMATRICULA"));
  cdsTraAco.Post();
  dbgAcompanhantes.Refresh();
}

void TfrmTransportes_Agendados::sbAco_ExcluirClick() {
  if (!Editando() || !TemLinhaAtual(cdsTraAco)) return;
  cdsTraAco.Delete();
  dbgAcompanhantes.Refresh();
}

void TfrmTransportes_Agendados::dbgAcompanhantesKeyDown(int& Key) {
  if (dbgAcompanhantes.ReadOnly() || !Editando() || !cdsTraAco.Active()) return;
  switch (Key) {
    case vk::Delete:
      if (TemLinhaAtual(cdsTraAco)) sbAco_ExcluirClick();
      break;
    case vk::Insert: sbAco_IncluirClick(); break;
    case kF2Agendados: sbAco_AcompanhanteClick(); break;
    case vk::Up: PostaAgendamento(cdsTraAco); return;
    case vk::Down:
      PostaAgendamento(cdsTraAco);
      if (cdsTraAco.State() == dsBrowse && (cdsTraAco.IsEmpty() || cdsTraAco.RecNo() == cdsTraAco.RecordCount()))
        sbAco_IncluirClick();
      return;
    default: return;
  }
  Key = 0;
}

void TfrmTransportes_Agendados::btnReplicarClick() {
  TPedidoTela p{"", "frmGera_Datas", 0};
  p.Com("DT_INICIO", Variant(Cadastro().FieldByName("DATASAIDA").AsString()));
  TResultadoTela r = AbreTela(p);
  if (r.Valor("TAG").AsInt() == 0 && !r.Valor("DATAS").IsNull()) edReplicar.SetText(r.Valor("DATAS").AsString());
}

// --- Salvar, Cancelar ---

void TfrmTransportes_Agendados::Salvar() {
  TClientDataSet& a = Cadastro();
  if (!a.Active() || (a.IsEmpty() && a.State() != dsInsert)) return;
  const TFaltaAgendamento falta =
      FaltaAgendamento([&a](const char* campo) { return a.FieldByName(campo).AsString(); }, saida_);
  if (falta) {
    pgcPrincipal.SetActivePage(&tsCadastro);
    pgcAgenda.SetActivePage(falta.AbaSaida ? &tsViagemAco : &tsAgenda);
    const std::pair<const char*, TControl*> campos[] = {{"DESTINO", &dbeDESTINO},
                                                        {"NMATRICULA", &dbeNMATRICULA},
                                                        {"DATA", &dbeDATA},
                                                        {"HORA", &dbeHORA},
                                                        {"DATASAIDA", &dbeDATASAIDA},
                                                        {"HORASAIDA", &dbeHORASAIDA},
                                                        {"CD_VEICULO", &dbeCD_VEICULO},
                                                        {"CD_FUNC", &dbeCD_FUNC}};
    TControl* foco = nullptr;
    for (auto [c, ctl] : campos)
      if (falta.Campo == c) foco = ctl;
    Falha(falta.Mensagem, foco);
    return;
  }
  if (Editando()) {
    a.FieldByName("BUSCAR").SetAsString(Trim(a.FieldByName("ONDE_BUSCAR").AsString()).empty() ? "F" : "T");
    a.Post();  // an inactive or deceased patient stops here, the booking still in edit
  }
  PostaAgendamento(cdsTraAco);
  std::vector<TDataReplicada> datas;
  if (inserindo_ && pnReplicar.Visible() && !Trim(edReplicar.Text()).empty()) {
    const Variant saida =
        a.FieldByName("DATASAIDA").IsNull() ? a.FieldByName("DATA").Value() : a.FieldByName("DATASAIDA").Value();
    datas = DatasReplicacaoAgendamento(edReplicar.Text(), saida.IsNull() ? 0 : saida.AsDateTime(),
                                       a.FieldByName("HORA").IsNull() ? 0 : a.FieldByName("HORA").AsDateTime());
  }
  int grupo = 0, erros = 1;
  auto descarta = [this] {
    cdsReplicas.Close();
    cdsAcoReplicas.Close();
  };
  try {
    descarta();
    if (!datas.empty()) {
      // The replicas of one save share a group no earlier save used; the booking
      // copied keeps its own.
      grupo = GeraID("AGENDATRANSP_GRUPO");
      AbreConsulta(cdsReplicas, TAgendatransp.Get_SQL(1), {});
      AbreConsulta(cdsAcoReplicas, TTransacomp.Get_SQL(1), {});
      // Companions numbered 1, 2, 3 ... on every booking of the save.
      int n = 0;
      std::vector<std::vector<Variant>> acompanhantes;
      for (cdsTraAco.First(); !cdsTraAco.Eof(); cdsTraAco.Next()) {
        cdsTraAco.Edit();
        cdsTraAco.FieldByName("CD_TRANSACOMP").SetAsInteger(++n);
        cdsTraAco.Post();
        acompanhantes.push_back({cdsTraAco.FieldByName("NMATRICULA_ACOMP").Value(),
                                 cdsTraAco.FieldByName("NM_ACOMPANHANTE").Value(),
                                 cdsTraAco.FieldByName("DS_PARENTESCO").Value()});
      }
      for (const TDataReplicada& d : datas) {
        cdsReplicas.Append();
        const int chave = GeraID("AGENDATRANSP");
        cdsReplicas.FieldByName("CD_AGENDATRANSP").SetAsInteger(chave);
        for (const char* campo : {"CD_UNIDADE", "CD_USUARIO", "DATAAGEND"})
          cdsReplicas.FieldByName(campo).SetValue(a.FieldByName(campo).Value());
        cdsReplicas.FieldByName("CD_AGRUP").SetAsInteger(grupo);
        cdsReplicas.FieldByName("DATASAIDA").SetValue(Variant::FromDate(DateOf(d.Data)));
        cdsReplicas.FieldByName("DATA").SetValue(Variant::FromDate(DateOf(d.Data)));
        for (const char* campo : kCamposReplica) cdsReplicas.FieldByName(campo).SetValue(a.FieldByName(campo).Value());
        cdsReplicas.FieldByName("HORA").SetValue(d.Hora ? Variant::FromTime(TimeOf(*d.Hora))
                                                        : a.FieldByName("HORA").Value());
        cdsReplicas.Post();
        int i = 0;
        for (const auto& c : acompanhantes) {
          cdsAcoReplicas.Append();
          cdsAcoReplicas.FieldByName("CD_AGENDATRANSP").SetAsInteger(chave);
          cdsAcoReplicas.FieldByName("CD_TRANSACOMP").SetAsInteger(++i);
          cdsAcoReplicas.FieldByName("NMATRICULA_ACOMP").SetValue(c[0]);
          cdsAcoReplicas.FieldByName("NM_ACOMPANHANTE").SetValue(c[1]);
          cdsAcoReplicas.FieldByName("DS_PARENTESCO").SetValue(c[2]);
          cdsAcoReplicas.Post();
        }
      }
    }
    // The booking, its copies and all their companions in one transaction.
    std::vector<TClientDataSet*> gravar{&a};
    if (cdsReplicas.Active()) gravar.push_back(&cdsReplicas);
    gravar.push_back(&cdsTraAco);
    if (cdsAcoReplicas.Active()) gravar.push_back(&cdsAcoReplicas);
    erros = GravaDados(gravar);
  } catch (const EAbort&) {
    descarta();
    if (a.State() == dsBrowse && a.ChangeCount() > 0) a.Edit();
    throw;
  } catch (const std::exception& e) {
    descarta();
    if (a.State() == dsBrowse && a.ChangeCount() > 0) a.Edit();
    if (UpperCase(e.what()).find("AUTENTICAR") != std::string::npos) throw Exception("Autenticar");
    Mensagem(e.what(), 1);
    return;
  }
  descarta();
  if (erros != 0) {
    // Nothing was written: the booking stays as typed, replication text and all.
    if (a.Active() && a.State() == dsBrowse && !a.IsEmpty()) a.Edit();
    return;
  }
  Agenda = a.FieldByName("CD_AGENDATRANSP").AsInteger();
  Grupo = grupo > 0 ? grupo : a.FieldByName("CD_AGRUP").AsInteger();
  inserindo_ = false;
  EditaReplicacao(false);
  if (cbComprovante.ItemIndex() == 0 &&
      MensagemConfirmacao("Deseja imprimir aviso do agendamento para o paciente?", mtConfirmation, mbYesNo) == mrYes)
    ImprimeAviso("rpt_rel_transportes_agendados", Agenda, Grupo);
  ModoConsulta(*this);
  dbgAcompanhantes.SetReadOnly(true);
  Mensagem("Registro salvo com sucesso!", 2);
  Pesquisa();
  if (ListaComLinha()) cdsLista.Locate("CD_AGENDATRANSP", Variant(Agenda));
}

void TfrmTransportes_Agendados::Cancelar() {
  if (EmEdicao(cdsTraAco)) cdsTraAco.Cancel();
  if (cdsTraAco.Active()) cdsTraAco.CancelUpdates();
  inserindo_ = false;
  EditaReplicacao(false);
  dbgAcompanhantes.SetReadOnly(true);
  btnCancelarClick();
}

// --- Excluir ---

void TfrmTransportes_Agendados::Excluir() {
  if (ListaComLinha() && !Trim(cdsLista.FieldByName("CD_VIAGEM").AsString()).empty()) {
    Mensagem("Este paciente já foi vinculado à viagem " + Trim(cdsLista.FieldByName("CD_VIAGEM").AsString()) +
                 " e não pode ser excluído da Agenda! Verifique no cadastro de Viagens.",
             2);
    return;
  }
  TClientDataSet& a = Cadastro();
  if (!a.Active() || a.IsEmpty()) {
    Mensagem("Nenhum registro foi selecionado!", 2);
    return;
  }
  if (!Pode("EXC", "excluir")) return;
  if (MensagemConfirmacao(PerguntaExclusao(), mtConfirmation, mbYesNo) != mrYes) return;
  const int atual = a.FieldByName("CD_AGENDATRANSP").AsInteger();
  const Variant paciente = a.FieldByName("NMATRICULA").Value();
  const Variant saida = a.FieldByName("DATASAIDA").Value();
  int mantidas = 0;
  int erros = 1;
  try {
    int posteriores = 0;
    if (!paciente.IsNull() && !saida.IsNull()) {
      TClientDataSet& c = LeConsulta(
          "SELECT COUNT(*) AS QTD, "
          "SUM(CASE WHEN A.CD_VIAGEM IS NOT NULL OR EXISTS (SELECT 1 FROM VIAGEM_PASSAGEIROS P "
          "WHERE P.CD_AGENDATRANSP = A.CD_AGENDATRANSP) THEN 1 ELSE 0 END) AS EM_VIAGEM "
          "FROM AGENDATRANSP A WHERE A.NMATRICULA = :NMATRICULA AND A.DATASAIDA > :DATASAIDA",
          {{"NMATRICULA", paciente}, {"DATASAIDA", saida}});
      posteriores = c.FieldByName("QTD").AsInteger();
      mantidas = c.FieldByName("EM_VIAGEM").AsInteger();
      c.Close();
    }
    const bool todas =
        posteriores > 0 && MensagemConfirmacao("Existem mais " + std::to_string(posteriores) +
                                                   " agendamentos posteriores para o mesmo paciente!\r\rDeseja também "
                                                   "excluí-los?",
                                               mtConfirmation, mbYesNo) == mrYes;
    if (!todas) mantidas = 0;
    if (todas) {
      // The later ones already on a trip stay: the trip carries them.
      std::vector<int> emViagem;
      TClientDataSet& v = LeConsulta(
          "SELECT A.CD_AGENDATRANSP FROM AGENDATRANSP A WHERE A.NMATRICULA = :NMATRICULA AND "
          "A.DATASAIDA > :DATASAIDA AND (A.CD_VIAGEM IS NOT NULL OR EXISTS (SELECT 1 FROM VIAGEM_PASSAGEIROS P "
          "WHERE P.CD_AGENDATRANSP = A.CD_AGENDATRANSP))",
          {{"NMATRICULA", paciente}, {"DATASAIDA", saida}});
      for (v.First(); !v.Eof(); v.Next()) emViagem.push_back(v.FieldByName("CD_AGENDATRANSP").AsInteger());
      v.Close();
      AbreConsulta(a, TAgendatransp.Get_SQL(7), {{"NMATRICULA", paciente}, {"DATASAIDA", saida}});
      const TDateTime dia = DateOf(saida.AsDateTime());
      for (a.First(); !a.Eof();) {
        const int chave = a.FieldByName("CD_AGENDATRANSP").AsInteger();
        const bool depois = DateOf(a.FieldByName("DATASAIDA").AsDateTime()) > dia;
        const bool presa = std::find(emViagem.begin(), emViagem.end(), chave) != emViagem.end();
        if (chave == atual || (depois && !presa)) a.Delete();
        else a.Next();
      }
    } else {
      a.Delete();
    }
    erros = GravaDados({&a});
  } catch (const EAbort&) {
    throw;
  } catch (const std::exception& e) {
    LogServidor(std::string("Excluir: ") + e.what());
    Mensagem("Impossível excluir este registro!", 0);
    erros = 1;
  }
  if (erros != 0) {
    CarregaRegistro();
    return;
  }
  Pesquisa();
  if (mantidas > 0)
    Mensagem(std::to_string(mantidas) +
                 " agendamento(s) posterior(es) já vinculado(s) a uma viagem não foi(ram) excluído(s). Verifique no "
                 "cadastro de Viagens.",
             2);
}

// --- the notice, the listing and the trip ---

void TfrmTransportes_Agendados::CarregaAvisoRelatorio() {
  if (!CarregaLayoutPadrao(repAviso, "AGETRANS")) repAviso.CarregaTemplateOriginal();
}

void TfrmTransportes_Agendados::ImprimeAviso(const std::string& Nome, int CdAgenda, int CdGrupo) {
  try {
    if (CdGrupo < 1) CopiaConsulta(cdsAviso, TAgendatransp.Get_SQL(2), {{"CD_AGENDATRANSP", Variant(CdAgenda)}});
    else
      CopiaConsulta(cdsAviso, TAgendatransp.Get_SQL(11),
                    {{"CD_AGRUP", Variant(CdGrupo)}, {"CD_AGENDATRANSP", Variant(CdAgenda)}});
    CopiaConsulta(cdsAvisoAco, TTransacomp.Get_SQL(2), {{"CD_AGENDATRANSP", Variant(CdAgenda)}});
    CarregaAvisoRelatorio();
  } catch (const EAbort&) {
    throw;
  } catch (const std::exception& e) {
    LogServidor(std::string("Aviso de transporte: ") + e.what());
    cdsAviso.Close();
    Mensagem("Erro ao imprimir comprovante!", 1);
    return;
  }
  ImprimeRelatorio(Nome, repAviso);
}

void TfrmTransportes_Agendados::Imprimir() {
  if (!ListaComLinha()) {
    Mensagem("Não há nada para imprimir!", 0);
    return;
  }
  if (MensagemConfirmacao("Deseja imprimir aviso do agendamento para o paciente?", mtConfirmation, mbYesNo) != mrYes) return;
  ImprimeAviso("transportes_agendados", cdsLista.FieldByName("CD_AGENDATRANSP").AsInteger(), 0);
}

void TfrmTransportes_Agendados::Layout() {
  const int chave = ListaComLinha() ? cdsLista.FieldByName("CD_AGENDATRANSP").AsInteger() : 0;
  CopiaConsulta(cdsAviso, TAgendatransp.Get_SQL(2), {{"CD_AGENDATRANSP", Variant(chave)}});
  CopiaConsulta(cdsAvisoAco, TTransacomp.Get_SQL(2), {{"CD_AGENDATRANSP", Variant(chave)}});
  AbreGerenciadorLayout(*this, "AGETRANS", "Relação de Transportes Agendados", repAviso, repAviso);
}

void TfrmTransportes_Agendados::Listagem() {
  TPedidoTela p{"", "frmRel_Agendamento_Transportes", 0};
  const Variant dia = Variant::FromDate(DateOf(edDia.Date() != 0 ? edDia.Date() : Date()));
  AbreTela(p.Com("CD_UNIDADE", Variant(pCdUnidade)).Com("DATA1", dia).Com("DATA2", dia),
           "Listagem de Transportes Agendados");
}

void TfrmTransportes_Agendados::Viagem() {
  if (!ListaComLinha()) {
    Mensagem("Nenhum registro foi selecionado!", 2);
    return;
  }
  if (!Pode("ALT", "alterar")) return;
  const std::string viagemAtual = Trim(cdsLista.FieldByName("CD_VIAGEM").AsString());
  TPedidoTela p{"", "frmViagens", viagemAtual.empty() ? 10 : 20};
  if (!viagemAtual.empty()) p.Com("CD_VIAGEM", Variant(viagemAtual));
  if (!cdsLista.FieldByName("DATASAIDA").IsNull()) p.Com("DATA", cdsLista.FieldByName("DATASAIDA").Value());
  if (!cdsLista.FieldByName("HORASAIDA").IsNull()) p.Com("HORA", cdsLista.FieldByName("HORASAIDA").Value());
  p.Com("DESTINO", Variant(cdsLista.FieldByName("LUGAR").AsString()))
      .Com("VEICULO", Variant(cdsLista.FieldByName("CD_VEICULO").AsString()))
      .Com("MOTORISTA", Variant(cdsLista.FieldByName("CD_FUNC").AsString()));
  const TResultadoTela r = AbreTela(std::move(p), "Controle de Viagens");
  const int viagem = r.Valor("VIAGEM").IsNull() ? 0 : r.Valor("VIAGEM").AsInt();
  if (viagem <= 0) return;
  try {
    // The listed bookings that are on no other trip, in one save.
    std::vector<std::pair<int, Variant>> listadas;
    for (int i = 1; i <= cdsLista.RecordCount(); ++i) {
      cdsLista.SetRecNo(i);
      const std::string outra = Trim(cdsLista.FieldByName("CD_VIAGEM").AsString());
      if (!outra.empty() && outra != std::to_string(viagem)) continue;
      listadas.emplace_back(cdsLista.FieldByName("CD_AGENDATRANSP").AsInteger(), cdsLista.FieldByName("CD_UNIDADE").Value());
    }
    AbreConsulta(cdsVinculo, TAgendatransp.Get_SQL(0) + " WHERE A.DATASAIDA = :DATASAIDA",
                 {{"DATASAIDA", Variant::FromDate(DateOf(edDia.Date()))}});
    for (const auto& [chave, unidade] : listadas) {
      if (!cdsVinculo.Locate("CD_AGENDATRANSP", Variant(chave))) continue;
      cdsVinculo.Edit();
      cdsVinculo.FieldByName("CD_UNIDADE").SetValue(unidade);
      cdsVinculo.FieldByName("CD_VIAGEM").SetAsInteger(viagem);
      cdsVinculo.Post();
    }
    if (GravaDados({&cdsVinculo}) != 0)
      Mensagem("Os agendamentos não foram vinculados à viagem " + std::to_string(viagem) + "!", 0);
  } catch (const EAbort&) {
  } catch (const std::exception& e) {
    LogServidor(std::string("Viagem: ") + e.what());
    Mensagem("Os agendamentos não foram vinculados à viagem " + std::to_string(viagem) + "!", 0);
  }
  cdsVinculo.Close();
  Pesquisa();
}

// --- parameters ---

void TfrmTransportes_Agendados::btnParametrosClick() {
  MostraAbaParametros(tsParametros);
  // The template keeps its text in both states (Tag 1): typed here only.
  mmMensagem.SetReadOnly(false);
}

void TfrmTransportes_Agendados::btnOkParametrosClick() {
  FechaAbaParametros(tsParametros);
  mmMensagem.SetReadOnly(true);
}

}  // namespace vel
