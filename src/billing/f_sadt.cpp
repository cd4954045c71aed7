#include "billing/f_sadt.h"

#include <cstdint>
#include <memory>

#include "data/u_classe_base.h"
#include "data/u_estados_tela.h"
#include "data/u_executa_sql.h"
#include "data/u_faixa_texto.h"
#include "data/u_grava_dados.h"
#include "data/u_log_servidor.h"
#include "data/u_mensagens.h"
#include "data/u_rotinas_dataset.h"
#include "data/utf8.h"
#include "esus/u_filtros_registro_esus.h"
#include "frame/f_pesq_profissional.h"
#include "frame/f_pesquisa_simples.h"
#include "frame/u_dm.h"
#include "frame/u_dm_lista.h"
#include "frame/u_dm_velantrio.h"
#include "frame/u_escolhe_codigo.h"
#include "frame/u_funcoes_js.h"
#include "frame/u_leitura_dados.h"
#include "frame/u_linhas_sadt.h"
#include "frame/u_mm.h"
#include "frame/u_registro_telas.h"
#include "frame/u_sessao_atual.h"
#include "frame/u_teclas_itens.h"
#include "model/u_classe_convenios.h"
#include "model/u_classe_enca_proced.h"
#include "model/u_classe_encaminhamento.h"
#include "model/u_classe_medico_proced.h"
#include "model/u_classe_procedsadt.h"
#include "model/u_classe_sadt.h"
#include "model/u_classe_tu_carater_atendimento.h"
#include "platform/core/datetime.h"
#include "platform/core/errors.h"
#include "platform/text/format.h"
#include "platform/ui/layout.h"
#include "platform/ui/session.h"
#include "reception/sheets/u_efeito_gravacao.h"
#include "reports/framework/u_mm_relatorio.h"
#include "sadt_ficha_template.h"
#include "sadt_lista_template.h"

namespace vel {

TfrmOutros_Atendimentos& frmOutros_Atendimentos() { return SessionInstance<TfrmOutros_Atendimentos>(); }

namespace {

constexpr const char* kFechadaAlterarSADT =
    "A competência a qual a data deste lançamento pertence já foi fechada anteriormente.\rEsse lançamento não poderá "
    "ser alterado!";
constexpr const char* kFechadaExcluirSADT =
    "A competência a qual a data deste lançamento pertence já foi fechada anteriormente.\rEsse lançamento não pode "
    "ser excluído!";

constexpr TLayoutRow kLayout[] = {
    {.Name = "frmOutros_Atendimentos",
     .Height = 700,
     .Width = 1010,
     .Caption = ".: Outros Atendimentos (Apoio, Diagnose, Terapia, etc...)"},
    {.Name = "btnImprimir", .Visible = false},
    {.Name = "btnImprimirMenu", .Parent = "pnTopo", .Bounds = {284, 5, 90, 28}},
    {.Name = "btnLayout", .Parent = "pnTopo", .Bounds = {377, 5, 90, 28}},
    // Filters.
    {.Name = "pnFiltros", .Height = 56},
    {.Name = "lblFicha", .Parent = "pnFiltros", .Bounds = {8, 4, 70, 17}},
    {.Name = "edNFicha", .Parent = "pnFiltros", .Bounds = {8, 22, 70, 24}, .Tag = 3},
    {.Name = "lblRequi", .Parent = "pnFiltros", .Bounds = {84, 4, 90, 17}},
    {.Name = "edRequi", .Parent = "pnFiltros", .Bounds = {84, 22, 90, 24}, .Tag = 3},
    {.Name = "lblReqRX", .Parent = "pnFiltros", .Bounds = {180, 4, 80, 17}},
    {.Name = "edReqRX", .Parent = "pnFiltros", .Bounds = {180, 22, 80, 24}, .Tag = 3},
    {.Name = "lblPeriodo", .Parent = "pnFiltros", .Bounds = {266, 4, 200, 17}},
    {.Name = "edData1", .Parent = "pnFiltros", .Bounds = {266, 22, 120, 24}, .Tag = 3},
    {.Name = "edData2", .Parent = "pnFiltros", .Bounds = {390, 22, 120, 24}, .Tag = 3},
    {.Name = "lblPaciente", .Parent = "pnFiltros", .Bounds = {516, 4, 80, 17}},
    {.Name = "edPaciente", .Parent = "pnFiltros", .Bounds = {516, 22, 80, 24}, .Tag = 3},
    {.Name = "btnPesquisa_Paciente", .Parent = "pnFiltros", .Bounds = {598, 22, 26, 24}, .Tag = 88},
    {.Name = "lblMedico", .Parent = "pnFiltros", .Bounds = {630, 4, 90, 17}},
    {.Name = "edMedico", .Parent = "pnFiltros", .Bounds = {630, 22, 80, 24}, .Tag = 3},
    {.Name = "btnPesquisa_Medico", .Parent = "pnFiltros", .Bounds = {712, 22, 26, 24}, .Tag = 88},
    {.Name = "btnPesquisa", .Parent = "pnFiltros", .Bounds = {748, 20, 100, 28}, .ScreenMask = "Carregando dados ..."},
    // The entry.
    {.Name = "gbDados", .Parent = "tsCadastro", .Bounds = {6, 4, 985, 262}},
    {.Name = "lblNFICHA", .Parent = "gbDados", .Bounds = {10, 2, 80, 17}},
    {.Name = "dbeNFICHA", .Parent = "gbDados", .Bounds = {10, 20, 80, 24}, .Tag = 1},
    {.Name = "lblDATA", .Parent = "gbDados", .Bounds = {96, 2, 100, 17}},
    {.Name = "dbeDATA", .Parent = "gbDados", .Bounds = {96, 20, 130, 24}},
    {.Name = "lblHORA", .Parent = "gbDados", .Bounds = {232, 2, 60, 17}},
    {.Name = "dbeHORA", .Parent = "gbDados", .Bounds = {232, 20, 90, 24}},
    {.Name = "lblGuia", .Parent = "gbDados", .Bounds = {600, 2, 90, 17}, .Visible = false},
    {.Name = "dbeID_GUIA_ENCA", .Parent = "gbDados", .Bounds = {600, 20, 90, 24}, .Tag = 1, .Visible = false},
    {.Name = "btnImportar", .Parent = "gbDados", .Bounds = {696, 18, 110, 28}, .Tag = 55},
    {.Name = "btnDesfazer",
     .Parent = "gbDados",
     .Bounds = {696, 18, 30, 28},
     .Hint = "Desfazer importação",
     .Tag = 55,
     .Visible = false},
    {.Name = "lblNMATRICULA", .Parent = "gbDados", .Bounds = {10, 48, 120, 17}},
    {.Name = "dbeNMATRICULA", .Parent = "gbDados", .Bounds = {10, 66, 80, 24}},
    {.Name = "btnBusca_Paciente", .Parent = "gbDados", .Bounds = {92, 66, 26, 24}},
    {.Name = "dbePACIENTE", .Parent = "gbDados", .Bounds = {122, 66, 460, 24}, .Tag = 1},
    {.Name = "lblCD_MEDICO", .Parent = "gbDados", .Bounds = {10, 94, 120, 17}},
    {.Name = "dbeCD_MEDICO", .Parent = "gbDados", .Bounds = {10, 112, 80, 24}},
    {.Name = "btnBusca_Medico", .Parent = "gbDados", .Bounds = {92, 112, 26, 24}},
    {.Name = "dbeMEDICO", .Parent = "gbDados", .Bounds = {122, 112, 360, 24}, .Tag = 1},
    {.Name = "lblCD_ESPEC", .Parent = "gbDados", .Bounds = {490, 94, 120, 17}},
    {.Name = "dbeCD_ESPEC", .Parent = "gbDados", .Bounds = {490, 112, 60, 24}},
    {.Name = "btnBusca_Espec", .Parent = "gbDados", .Bounds = {552, 112, 26, 24}},
    {.Name = "dbeESPECIFICACAO", .Parent = "gbDados", .Bounds = {582, 112, 390, 24}, .Tag = 1},
    {.Name = "pnCarater", .Parent = "gbDados", .Bounds = {10, 140, 355, 46}},
    {.Name = "lblCD_CARATER_ATEND", .Parent = "pnCarater", .Bounds = {0, 0, 200, 17}},
    {.Name = "dbeCD_CARATER_ATEND", .Parent = "pnCarater", .Bounds = {0, 18, 40, 24}},
    {.Name = "btnBusca_Carater", .Parent = "pnCarater", .Bounds = {42, 18, 26, 24}},
    {.Name = "dblCD_CARATER_ATEND", .Parent = "pnCarater", .Bounds = {70, 18, 285, 24}},
    {.Name = "pnConvenio", .Parent = "gbDados", .Bounds = {370, 140, 355, 46}},
    {.Name = "lblCD_CONVENIO", .Parent = "pnConvenio", .Bounds = {0, 0, 200, 17}},
    {.Name = "dbeCD_CONVENIO", .Parent = "pnConvenio", .Bounds = {0, 18, 40, 24}},
    {.Name = "btnBusca_Convenio", .Parent = "pnConvenio", .Bounds = {42, 18, 26, 24}},
    {.Name = "dblCD_CONVENIO", .Parent = "pnConvenio", .Bounds = {70, 18, 285, 24}},
    {.Name = "chImprimir", .Parent = "gbDados", .Bounds = {740, 160, 230, 22}, .Tag = 88},
    {.Name = "lblDESCEXCLI", .Parent = "gbDados", .Bounds = {10, 188, 400, 17}},
    {.Name = "dbmDESCEXCLI", .Parent = "gbDados", .Bounds = {10, 206, 962, 30}},
    {.Name = "pnProcedimentos", .Parent = "tsCadastro", .Bounds = {6, 272, 985, 250}},
    {.Name = "sbProc_Incluir", .Parent = "pnProcedimentos", .Bounds = {0, 0, 140, 26}, .Tag = 55},
    {.Name = "sbProc_Proc", .Parent = "pnProcedimentos", .Bounds = {144, 0, 160, 26}, .Tag = 55},
    {.Name = "sbProc_CID", .Parent = "pnProcedimentos", .Bounds = {308, 0, 110, 26}, .Tag = 55},
    {.Name = "sbProc_ServClass", .Parent = "pnProcedimentos", .Bounds = {422, 0, 160, 26}, .Tag = 55},
    {.Name = "sbProc_Excluir", .Parent = "pnProcedimentos", .Bounds = {586, 0, 150, 26}, .Tag = 55},
    // Its rows show while browsing too: read-only outside the edit state instead.
    {.Name = "dbgProcedSADT", .Parent = "pnProcedimentos", .Bounds = {0, 30, 985, 218}, .Tag = 88},
};

constexpr TColumnRow kColunas[] = {
    {.Field = "NFICHA", .Title = "Ficha", .Width = 60},
    {.Field = "DATA", .Title = "Data", .Width = 90},
    {.Field = "PACIENTE", .Title = "Paciente", .Width = 215},
    {.Field = "PRONTUARIO_FISICO", .Title = "Prontuário", .Width = 80},
    {.Field = "MEDICO", .Title = "Profissional", .Width = 170},
    {.Field = "ESPECIFICACAO", .Title = "Especialidade", .Width = 125},
    {.Field = "CONVENIO", .Title = "Convênio", .Width = 80},
    {.Field = "NR_REQUI", .Title = "Laboratório", .Width = 85},
    {.Field = "RX_REQ_NUMERO", .Title = "Radiologia", .Width = 85},
};

constexpr TColumnRow kColunasProced[] = {
    {.Field = "CD_PROCED", .Title = "Procedimento", .Width = 100},
    {.Field = "PROCED", .Title = "Descrição", .Width = 300},
    {.Field = "QTD", .Title = "Quant.", .Width = 55},
    {.Field = "CD_CID", .Title = "CID", .Width = 60},
    {.Field = "DESCRICAO", .Title = "Descrição", .Width = 200},
    {.Field = "CD_SERVICO", .Title = "Serv.", .Width = 50},
    {.Field = "CD_CLASS", .Title = "Classif.", .Width = 55},
    {.Field = "DE_CLASS", .Title = "Descrição", .Width = 150},
};
constexpr int kSomenteLeituraProced[] = {1, 4, 7};

}  // namespace

TDecisaoSADT DecideAlterarSADT(const TGuardaSADT& g) {
  if (!g.Libera && g.Requisicao)
    return {
        "Este lançamento está vinculado a uma requisição de exame e não pode ser alterado!\rSe necessário, altere "
        "pelo módulo \"Laboratório\"",
        {}};
  if (!g.Libera && g.RaioX)
    return {
        "Este lançamento está vinculado a uma requisição de raio-x e não pode ser alterado!\rSe necessário, altere "
        "pelo módulo \"Raio-X\"",
        {}};
  if (g.Fechada) return {{}, kFechadaAlterarSADT};
  return {};
}

TDecisaoSADT DecideExcluirSADT(const TGuardaSADT& g) {
  // The laboratory's and X-ray's entries are deleted by their modules, whatever the switch.
  if (g.Requisicao)
    return {
        "Este lançamento está vinculado a uma requisição de exame e não pode ser excluído!\rSe necessário, exclua "
        "pelo módulo \"Laboratório\"",
        {}};
  if (g.RaioX)
    return {
        "Este lançamento está vinculado a uma requisição de raio-x e não pode ser excluído!\rSe necessário, exclua "
        "pelo módulo \"Raio-X\"",
        {}};
  if (g.Fechada) return {kFechadaExcluirSADT, {}, mtError};
  return {};
}

TfrmOutros_Atendimentos::TfrmOutros_Atendimentos(TComponent* owner)
    : TForm(owner, "frmOutros_Atendimentos"), TTelaCadastro(static_cast<TForm&>(*this)) {
  ApplyLayout(*this, kLayout);
  AddColumns(dbgLista, kColunas);
  dbgLista.SetPageSize(12);
  TdmVel& v = dmVel();

  const std::pair<TDBEdit*, const char*> campos[] = {{&dbeNFICHA, "NFICHA"},
                                                     {&dbeHORA, "HORA"},
                                                     {&dbeID_GUIA_ENCA, "ID_GUIA_ENCA"},
                                                     {&dbeNMATRICULA, "NMATRICULA"},
                                                     {&dbePACIENTE, "PACIENTE"},
                                                     {&dbeCD_MEDICO, "CD_MEDICO"},
                                                     {&dbeMEDICO, "MEDICO"},
                                                     {&dbeCD_ESPEC, "CD_ESPEC"},
                                                     {&dbeESPECIFICACAO, "ESPECIFICACAO"},
                                                     {&dbeCD_CARATER_ATEND, "CD_CARATER_ATEND"},
                                                     {&dbeCD_CONVENIO, "CD_CONVENIO"}};
  for (auto [e, campo] : campos) {
    e->SetDataSource(&dsCadastro);
    e->SetDataField(campo);
  }
  dbeDATA.SetDataSource(&dsCadastro);
  dbeDATA.SetDataField("DATA");
  dbmDESCEXCLI.SetDataSource(&dsCadastro);
  dbmDESCEXCLI.SetDataField("DESCEXCLI");
  TdmLista& l = dmLista();
  for (auto [c, campo, lista, chave, nome] :
       {std::tuple<TDBLookupComboBox*, const char*, TDataSource*, const char*, const char*>{
            &dblCD_CARATER_ATEND, "CD_CARATER_ATEND", &l.dsLisCar, "CD_CARATER_ATEND", "DE_CARATER_ATEND"},
        {&dblCD_CONVENIO, "CD_CONVENIO", &l.dsLisConv, "CD_CONVENIO", "NOME"}}) {
    c->SetDataSource(&dsCadastro);
    c->SetDataField(campo);
    c->SetListSource(lista);
    c->KeyField = chave;
    c->ListField = nome;
    c->SetStyle(csDropDownList);
  }

  // The lines: the screen's own dataset, saved through the shared provider.
  cdsProSADT.SetProvider(&v.dspProSADT);
  LigaLinhasSADT(v, cdsProSADT, true);
  dsProSADT.SetDataSet(&cdsProSADT);
  dbgProcedSADT.SetDataSource(&dsProSADT);
  dbgProcedSADT.SetOptions(dgTitles | dgEditing | dgColumnResize | dgRowLines);
  AddColumns(dbgProcedSADT, kColunasProced);
  for (int i : kSomenteLeituraProced) dbgProcedSADT.Columns(i).ReadOnly = true;
  dbgProcedSADT.SetReadOnly(true);
  ConfiguraEventosGrid(dbgProcedSADT);
  dbgProcedSADT.OnKeyDown = [this](TComponent&, int& Key, TShiftState) {
    if (!LinhasEditaveis()) return;
    if (Key == vk::F1 + 6) {
      sbProc_ServClassClick();
      Key = 0;
      return;
    }
    TeclaItens(cdsProSADT, Key,
               {.Incluir = [this] { sbProc_IncluirClick(); },
                .Excluir = [this] { sbProc_ExcluirClick(); },
                .F2 = [this] { sbProc_ProcClick(); },
                .F4 = [this] { sbProc_CIDClick(); },
                .F8 = [this] { sbProc_CIDSecClick(); }});
  };
  sbProc_Incluir.OnClick = [this](TComponent&) { sbProc_IncluirClick(); };
  sbProc_Proc.OnClick = [this](TComponent&) { sbProc_ProcClick(); };
  sbProc_CID.OnClick = [this](TComponent&) { sbProc_CIDClick(); };
  sbProc_ServClass.OnClick = [this](TComponent&) { sbProc_ServClassClick(); };
  sbProc_Excluir.OnClick = [this](TComponent&) { sbProc_ExcluirClick(); };

  dbeCD_MEDICO.OnExit = [this](TComponent&) { dbeCD_MEDICOExit(); };
  dbeCD_ESPEC.OnExit = [this](TComponent&) { dbeCD_ESPECExit(); };
  edData1.OnExit = [this](TComponent&) {
    if (edData1.Date() > 0 && edData2.Date() <= 0) edData2.SetDate(edData1.Date());
  };
  btnImportar.SetMenuOnClick(true);
  btnImportar.AddItem("de Guias/Solicitações (SADT)", [this](TComponent&) { pmnGuiaClick(); });
  btnDesfazer.OnClick = [this](TComponent&) { btnDesfazerClick(); };
  LigaImportacao();

  // The detail fields' pickers.
  btnBusca_Paciente.OnClick = [this](TComponent&) {
    if (!Editando()) return;
    TResultadoTela r = AbreTela(TPedidoTela{"", "frmPesq_Paciente", 0}, "Pesquisa de Pacientes");
    if (r.ModalResult == mrOk && !r.Valor("NMATRICULA").IsNull())
      Cadastro().FieldByName("NMATRICULA").SetValue(r.Valor("NMATRICULA"));
    dbeNMATRICULA.SetFocus();
  };
  btnBusca_Medico.OnClick = [this](TComponent&) {
    if (!Editando()) return;
    dbeCD_MEDICO.SetFocus();
    BuscaProfissionalRegistroESUS(Cadastro());
    dbeCD_ESPEC.SetFocus();
  };
  btnBusca_Espec.OnClick = [this](TComponent&) {
    if (!Editando()) return;
    PesquisaCampoNovo("Especialidade", "ESPECIALIDADES", "CD_ESPEC", "ESPECIFICACAO", Cadastro().FieldByName("CD_ESPEC"),
                      "frmEspecialidades");
    dbeCD_CARATER_ATEND.SetFocus();
  };
  btnBusca_Carater.OnClick = [this](TComponent&) {
    if (!Editando()) return;
    PesquisaCampo("Caráter de Atendimento", "TU_CARATER_ATENDIMENTO", "CD_CARATER_ATEND", "DE_CARATER_ATEND",
                  Cadastro().FieldByName("CD_CARATER_ATEND"));
    if (pnConvenio.Visible()) dbeCD_CONVENIO.SetFocus();
    else dbgProcedSADT.SetFocus();
  };
  btnBusca_Convenio.OnClick = [this](TComponent&) {
    if (!Editando()) return;
    PesquisaCampo("Convênios", "CONVENIOS", "CD_CONVENIO", "NOME", Cadastro().FieldByName("CD_CONVENIO"));
    dbgProcedSADT.SetFocus();
  };
  // The list filters' pickers.
  btnPesquisa_Paciente.OnClick = [this](TComponent&) {
    TResultadoTela r = AbreTela(TPedidoTela{"", "frmPesq_Paciente", 0}, "Pesquisa de Pacientes");
    if (r.ModalResult == mrOk && !r.Valor("NMATRICULA").IsNull()) edPaciente.SetText(r.Valor("NMATRICULA").AsString());
    edMedico.SetFocus();
  };
  btnPesquisa_Medico.OnClick = [this](TComponent&) {
    EscolheProfissional(edMedico);
    btnPesquisa.SetFocus();
  };

  // Prints and their layouts.
  FichaSADT.AddPipeline(ppFicha_);
  FichaSADT.AddPipeline(ppProced_);
  FichaSADT.AddPipeline(dm().ppCabUni);
  FichaSADT.SetTemplateOriginal(std::string(sadt_ficha_template()));
  btnImprimirMenu.SetMenuOnClick(true);
  btnImprimirMenu.AddItem("Imprimir Lista", [this](TComponent&) { ImprimirLista1Click(); });
  btnImprimirMenu.AddItem("Imprimir Ficha", [this](TComponent&) { ImprimirFicha1Click(); });
  btnLayout.SetMenuOnClick(true);
  btnLayout.AddItem("Modelos de Lista", [this](TComponent&) {
    AbreGerenciadorLayout(*this, "SADT", "Relatório Outros Atendimentos - Lista", repLista, repLista);
  });
  btnLayout.AddItem("Modelos de Ficha", [this](TComponent&) {
    AbreGerenciadorLayout(*this, "FICHASADT", "Relatório Outros Atendimentos - Ficha", FichaSADT, FichaSADT);
  });

  auto fechaCadastro = OnClose;
  OnClose = [this, fechaCadastro](TForm& f, TCloseAction& Action) {
    if (EmEdicao(cdsProSADT)) cdsProSADT.Cancel();
    cdsProSADT.Close();
    cdsLista.Close();
    if (fechaCadastro) fechaCadastro(f, Action);
  };
}

TfrmOutros_Atendimentos::~TfrmOutros_Atendimentos() = default;

TClientDataSet& TfrmOutros_Atendimentos::Cadastro() { return dmVel().cdsSADT; }
const TClasse_Base& TfrmOutros_Atendimentos::Classe() const { return TSadt; }

TTextosCadastro TfrmOutros_Atendimentos::Textos() const {
  return {.Acao = "Ate_SADT",
          .CampoChave = "NFICHA",
          .CampoNome = "NFICHA",
          .Layout = "SADT",
          .Relatorio = "rpt_sadt_lista",
          .Titulo = "Relação de Lançamentos de Outros Atendimentos",
          .Colunas = {}};
}

void TfrmOutros_Atendimentos::ParametrosRegistro(TClientDataSet& Cds) {
  if (TParam* p = Cds.Params.FindParam("CD_UNIDADE")) p->SetAsInteger(UnidadeAtualSessao());
}

// --- the list ---

TComandoCadastro TfrmOutros_Atendimentos::Pesquisa(int Unidade, const TFiltroSADT& f, TFalhaFiltro& Falha) {
  auto falha = [&](std::string m, TMsgDlgType icone, const char* campo) {
    Falha = {std::move(m), icone, campo};
    return TComandoCadastro{};
  };
  // The period is asked for whatever else is typed.
  if (f.Data1 == 0 && f.Data2 == 0) return falha("Informe o período para pesquisa!", mtInformation, "edData1");
  TComandoCadastro q{
      "SELECT S.*, P.NOME AS PACIENTE, P.DATANASCIMENTO, P.SEGMENTO, P.AREA, P.MICROAREA, P.FAMILIA, M.NOME AS MEDICO, "
      "E.ESPECIFICACAO, CC.USOMUN AS PRONTUARIO_FISICO, COALESCE(C.NOME,'SUS') AS CONVENIO FROM SADT S "
      "LEFT JOIN CADSOCIAL P ON P.NMATRICULA = S.NMATRICULA "
      "LEFT JOIN CADSOCIAL_CADUNI CC ON CC.NMATRICULA = S.NMATRICULA AND CC.CD_UNIDADE = :UNIDADE_PRONTUARIO "
      "LEFT JOIN CADMEDICO M ON M.CD_MEDICO = S.CD_MEDICO "
      "LEFT JOIN ESPECIALIDADES E ON E.CD_ESPEC = S.CD_ESPEC "
      "LEFT JOIN CONVENIOS C ON C.CD_CONVENIO = S.CD_CONVENIO "
      "WHERE S.CD_UNIDADE = :CD_UNIDADE",
      {}};
  q.Params.CreateParam("UNIDADE_PRONTUARIO").SetAsInteger(Unidade);
  q.Params.CreateParam("CD_UNIDADE").SetAsInteger(Unidade);
  int64_t n = 0;
  auto inteiro = [&n](const std::string& t) { return TryStrToInt64(Trim(t), n) && n >= 0 && n <= 2147483647; };
  if (!Trim(f.Ficha).empty()) {
    if (!inteiro(f.Ficha)) return falha("Código inválido!", mtInformation, "edNFicha");
    q.SQL += " AND S.NFICHA = :NFICHA";
    q.Params.CreateParam("NFICHA").SetAsInteger(static_cast<int>(n));
  } else if (!Trim(f.Requi).empty()) {
    // A code longer than its column is as invalid as a number past its own.
    if (!TextoNaColuna(f.Requi, kTamRequisicao)) return falha("Código inválido!", mtInformation, "edRequi");
    q.SQL += " AND S.NR_REQUI = :NR_REQUI";
    q.Params.CreateParam("NR_REQUI").SetAsString(Trim(f.Requi));
  } else if (!Trim(f.ReqRX).empty()) {
    if (!inteiro(f.ReqRX)) return falha("Código inválido!", mtInformation, "edReqRX");
    q.SQL += " AND S.RX_REQ_NUMERO = :RX_REQ_NUMERO";
    q.Params.CreateParam("RX_REQ_NUMERO").SetAsInteger(static_cast<int>(n));
  } else {
    if (f.Data1 == 0 || f.Data2 == 0) return falha("Data inválida!", mtError, "edData1");
    q.SQL += " AND S.DATA BETWEEN :DATA1 AND :DATA2";
    q.Params.CreateParam("DATA1").SetAsDate(f.Data1);
    q.Params.CreateParam("DATA2").SetAsDate(f.Data2);
    if (!Trim(f.Paciente).empty()) {
      if (!inteiro(f.Paciente)) return falha("Código inválido!", mtInformation, "edPaciente");
      q.SQL += " AND S.NMATRICULA = :NMATRICULA";
      q.Params.CreateParam("NMATRICULA").SetAsInteger(static_cast<int>(n));
    }
    if (!TextoNaColuna(f.Medico, kTamMedico)) return falha("Código inválido!", mtInformation, "edMedico");
    if (!Trim(f.Medico).empty()) {
      q.SQL += " AND S.CD_MEDICO = :CD_MEDICO";
      q.Params.CreateParam("CD_MEDICO").SetAsString(Trim(f.Medico));
    }
  }
  q.SQL += " ORDER BY S.DATA, S.NFICHA";
  return q;
}

TComandoCadastro TfrmOutros_Atendimentos::MontaPesquisa() {
  TFiltroSADT f{edNFicha.Text(), edRequi.Text(),    edReqRX.Text(), edData1.Date(),
                edData2.Date(),  edPaciente.Text(), edMedico.Text()};
  // A professional's user sees only his own entries, whatever the filter holds.
  if (const std::string proprio = Trim(uMM().Us_Usuario_medico); !proprio.empty()) f.Medico = proprio;
  TFalhaFiltro falha;
  TComandoCadastro q = Pesquisa(UnidadeAtualSessao(), f, falha);
  return ConfirmaPesquisa(std::move(q), falha);
}

// --- showing ---

void TfrmOutros_Atendimentos::AoMostrar() {
  tsVisualizar.SetTabVisible(true);
  repLista.SetTemplateOriginal(std::string(sadt_lista_template()));
  cdsProSADT.Tag = 0;
  TdmLista& l = dmLista();
  CopiaConsulta(l.cdsLisCar, TTu_carater_atendimento.Get_SQL(0), {});
  CopiaConsulta(l.cdsLisConv, TConvenios.Get_SQL(0), {});
  edData1.SetDate(Date());
  edData2.SetDate(Date());
  const std::vector<std::string> p = ParametrosMunicipio({"FLG_LIBERA_SADT", "CD_UNIDADE_INTERNA"});
  Libera_Alteracao = p[0] == "S";
  // No internal unit: no health plans here, the character field takes the room.
  const bool convenio = !p[1].empty();
  pnConvenio.SetVisible(convenio);
  pnCarater.SetWidth(convenio ? 355 : 695);
  dblCD_CARATER_ATEND.SetWidth(convenio ? 285 : 625);
  somenteLeitura_ = false;
  Editavel(false);
  // A professional's user: his code locked in the filter and the entry, his
  // entries searched at once.
  const bool trava = ProfissionalRegistroESUS(edMedico, dbeCD_MEDICO, btnPesquisa_Medico, btnBusca_Medico);
  if (trava && !SomenteInclusao()) btnPesquisaClick();
}

void TfrmOutros_Atendimentos::AposRolar() {
  CarregaLinhas();
  Editavel(false);
  btnImportar.SetVisible(false);
  MostraGuia();
}

void TfrmOutros_Atendimentos::CarregaLinhas() {
  TClientDataSet& s = Cadastro();
  if (EmEdicao(cdsProSADT)) cdsProSADT.Cancel();
  cdsProSADT.SetProvider(&dmVel().dspProSADT);
  if (s.Active() && !s.IsEmpty())
    AbreConsulta(cdsProSADT, TProcedsadt.Get_SQL(2),
                 {{"CD_UNIDADE", s.FieldByName("CD_UNIDADE").Value()}, {"NFICHA", s.FieldByName("NFICHA").Value()}});
  else AbreConsulta(cdsProSADT, TProcedsadt.Get_SQL(1), {});
}

void TfrmOutros_Atendimentos::Editavel(bool Sim) {
  linhasEditaveis_ = Sim;
  dbgProcedSADT.SetReadOnly(!Sim);
}

bool TfrmOutros_Atendimentos::LinhasEditaveis() { return linhasEditaveis_ && cdsProSADT.Active() && Editando(); }

// --- editing ---

void TfrmOutros_Atendimentos::AposInserir() {
  TClientDataSet& s = Cadastro();
  if (const std::string proprio = Trim(uMM().Us_Usuario_medico); !proprio.empty())
    s.FieldByName("CD_MEDICO").SetAsString(proprio);
  AbreConsulta(cdsProSADT, TProcedsadt.Get_SQL(1), {});
  somenteLeitura_ = false;
  btnSalvar.SetEnabled(true);
  lblGuia.SetVisible(false);
  dbeID_GUIA_ENCA.SetVisible(false);
  btnImportar.SetVisible(true);
  btnImportar.SetEnabled(true);
  btnDesfazer.SetVisible(false);
  for (TControl* c : std::initializer_list<TControl*>{&dbeNMATRICULA, &btnBusca_Paciente, &dbeCD_CARATER_ATEND,
                                                      &btnBusca_Carater, &dbeCD_CONVENIO, &btnBusca_Convenio})
    c->SetEnabled(true);
  Editavel(true);
}

TGuardaSADT TfrmOutros_Atendimentos::Guarda() {
  TClientDataSet& s = Cadastro();
  TGuardaSADT g;
  g.Requisicao = !ValorLista("NR_REQUI").empty();
  g.RaioX = !ValorLista("RX_REQ_NUMERO").empty();
  g.Libera = Libera_Alteracao;
  g.Fechada = dmVel().vBloquearCompFechada &&
              dm().Verifica_Competencia_Fechada(TextoCampo(s, "CD_UNIDADE"), s.FieldByName("DATA").AsString());
  return g;
}

bool TfrmOutros_Atendimentos::PodeAlterar() {
  const TDecisaoSADT d = DecideAlterarSADT(Guarda());
  if (!d.Recusa.empty()) {
    MensagemIcone(d.Recusa, d.Icone);
    return false;
  }
  somenteLeitura_ = !d.Aviso.empty();
  if (somenteLeitura_) MensagemIcone(d.Aviso, mtInformation);
  return true;
}

void TfrmOutros_Atendimentos::AposAlterar() {
  TClientDataSet& s = Cadastro();
  if (!cdsProSADT.Active()) CarregaLinhas();
  // An entry of a requisition opened through the switch keeps its patient,
  // character of care and plan.
  const bool livre = TextoCampo(s, "NR_REQUI").empty() && TextoCampo(s, "RX_REQ_NUMERO").empty();
  for (TControl* c : std::initializer_list<TControl*>{&dbeNMATRICULA, &btnBusca_Paciente, &dbeCD_CARATER_ATEND,
                                                      &btnBusca_Carater, &dbeCD_CONVENIO, &btnBusca_Convenio})
    c->SetEnabled(livre);
  btnImportar.SetVisible(false);
  MostraGuia();
  dataOriginal_ = s.FieldByName("DATA").IsNull() ? 0 : s.FieldByName("DATA").AsDateTime();
  if (somenteLeitura_) btnSalvar.SetEnabled(false);
  Editavel(true);
}

bool TfrmOutros_Atendimentos::Exclui(std::vector<TClientDataSet*>& Gravar) {
  const TDecisaoSADT d = DecideExcluirSADT(Guarda());
  if (!d.Recusa.empty()) {
    MensagemIcone(d.Recusa, d.Icone);
    return false;
  }
  if (!cdsProSADT.Active()) CarregaLinhas();
  if (EmEdicao(cdsProSADT)) cdsProSADT.Cancel();
  while (!cdsProSADT.IsEmpty()) {
    cdsProSADT.First();
    cdsProSADT.Delete();
  }
  Cadastro().Delete();
  // The lines go first, then the entry, in one transaction.
  Gravar = {&cdsProSADT, &Cadastro()};
  return true;
}

// --- professional, specialty and default procedures ---

void TfrmOutros_Atendimentos::dbeCD_MEDICOExit() {
  if (Editando()) EspecialidadeRegistroESUS(Cadastro());
}

// Lines the screen adds by itself pass the light checks now and the full ones at
// Salvar; a refused one is dropped and the next still comes.
void TfrmOutros_Atendimentos::AdicionaLinhas(TClientDataSet& Origem, bool ServicoClasse) {
  cdsProSADT.Tag = 1;
  try {
    for (Origem.First(); !Origem.Eof(); Origem.Next()) {
      const std::string proced = TextoCampo(Origem, "CD_PROCED");
      if (proced.empty()) continue;
      if (!EmEdicao(cdsProSADT)) cdsProSADT.Append();
      try {
        cdsProSADT.FieldByName("CD_PROCED").SetAsString(proced);
        if (ServicoClasse) {
          if (const std::string sv = TextoCampo(Origem, "CD_SERVICO"); !sv.empty())
            cdsProSADT.FieldByName("CD_SERVICO").SetAsString(sv);
          if (const std::string cl = TextoCampo(Origem, "CD_CLASS"); !cl.empty())
            cdsProSADT.FieldByName("CD_CLASS").SetAsString(cl);
        }
        cdsProSADT.Post();
      } catch (const std::exception&) {
        if (EmEdicao(cdsProSADT)) cdsProSADT.Cancel();
      }
    }
  } catch (...) {
    cdsProSADT.Tag = 0;
    throw;
  }
  cdsProSADT.Tag = 0;
  dbgProcedSADT.Refresh();
}

void TfrmOutros_Atendimentos::dbeCD_ESPECExit() {
  TClientDataSet& s = Cadastro();
  if (!Editando() || TextoCampo(s, "CD_MEDICO").empty() || TextoCampo(s, "CD_ESPEC").empty()) return;
  if (!cdsProSADT.Active() || !cdsProSADT.IsEmpty() || cdsProSADT.State() == dsInsert) return;
  CopiaConsulta(cdsProPad, TMedico_proced.Get_SQL(3),
                {{"CD_UNIDADE", Variant(UnidadeAtualSessao())},
                 {"CD_MEDICO", Variant(TextoCampo(s, "CD_MEDICO"))},
                 {"CD_ESPEC", Variant(TextoCampo(s, "CD_ESPEC"))}});
  AdicionaLinhas(cdsProPad, true);
  cdsProPad.Close();
}

// --- import of a request form ---

// While an import link is set the patient is the request's, and Desfazer undoes it.
void TfrmOutros_Atendimentos::LigaImportacao() {
  dbeID_GUIA_ENCA.OnChange = [this](TComponent&) { MostraGuia(); };
}

void TfrmOutros_Atendimentos::MostraGuia() {
  TClientDataSet& s = Cadastro();
  const bool ligada = !TextoCampo(s, "ID_GUIA_ENCA").empty();
  const bool editando = Editando();
  lblGuia.SetVisible(ligada);
  dbeID_GUIA_ENCA.SetVisible(ligada);
  btnDesfazer.SetVisible(ligada && editando);
  if (editando && ligada) {
    dbeNMATRICULA.SetEnabled(false);
    btnBusca_Paciente.SetEnabled(false);
  }
}

void TfrmOutros_Atendimentos::pmnGuiaClick() {
  TClientDataSet& s = Cadastro();
  if (!Editando()) return;
  TResultadoTela r = AbreTela(TPedidoTela{"", "frmPesq_Guia", 0}, "Localizando Guia");
  if (r.ModalResult != mrOk || r.Valor("ID_GUIA_ENCA").IsNull()) return;
  const int64_t guia = r.Valor("ID_GUIA_ENCA").AsInt64();
  if (guia <= 0) return;
  {
    TClientDataSet& u = LeConsulta("SELECT FIRST 1 NFICHA FROM SADT WHERE ID_GUIA_ENCA = :ID_GUIA_ENCA ORDER BY NFICHA",
                                   {{"ID_GUIA_ENCA", Variant(static_cast<long long>(guia))}});
    const std::string usada = u.IsEmpty() ? std::string() : u.Field(0).AsString();
    u.Close();
    if (!usada.empty() && MensagemConfirmacao("Essa solicitação já foi usada no lançamento " + usada + ", deseja continuar?",
                                              mtConfirmation, mbYesNo) != mrYes)
      return;
  }
  TClientDataSet& e = LeConsulta(TEncaminhamento.Get_SQL(2), {{"ID_GUIA_ENCA", Variant(static_cast<long long>(guia))}});
  const Variant paciente = e.IsEmpty() ? Variant::Null() : e.FieldByName("NMATRICULA").Value();
  e.Close();
  btnImportar.SetVisible(false);
  s.FieldByName("ID_GUIA_ENCA").SetAsInteger(static_cast<int>(guia));
  s.FieldByName("DATA").SetAsDateTime(Date());
  if (!paciente.IsNull()) s.FieldByName("NMATRICULA").SetValue(paciente);
  MostraGuia();
  CopiaConsulta(cdsProEnc, TEnca_proced.Get_SQL(2), {{"ID_GUIA_ENCA", Variant(static_cast<long long>(guia))}});
  if (!cdsProEnc.IsEmpty()) AdicionaLinhas(cdsProEnc, false);
  cdsProEnc.Close();
}

void TfrmOutros_Atendimentos::btnDesfazerClick() {
  TClientDataSet& s = Cadastro();
  if (!Editando()) return;
  s.FieldByName("ID_GUIA_ENCA").Clear();
  btnImportar.SetVisible(true);
  btnImportar.SetEnabled(true);
  btnDesfazer.SetVisible(false);
  lblGuia.SetVisible(false);
  dbeID_GUIA_ENCA.SetVisible(false);
  dbeNMATRICULA.SetEnabled(true);
  btnBusca_Paciente.SetEnabled(true);
}

// --- the procedure grid ---

void TfrmOutros_Atendimentos::PostaLinha() {
  if (EmEdicao(cdsProSADT)) cdsProSADT.Post();
}

// The procedure search by the entry's occupation; a chosen procedure posts the line
// (the grid edits the lines the list holds), a refused one stays in edit.
void TfrmOutros_Atendimentos::ProcuraProcedimento(bool Nova) {
  if (!LinhasEditaveis()) return;
  if (Nova) {
    PostaLinha();
    cdsProSADT.Append();
  } else {
    EditaOuIncluiItem(cdsProSADT);
  }
  TPedidoTela p{"", "frmPesq_Procedimento_SUS", 0};
  p.Com("CBO", Variant(TextoCampo(Cadastro(), "CD_CBO")));
  TResultadoTela r = AbreTela(p, "Pesquisa de Procedimentos");
  if (r.ModalResult == mrOk && !r.Valor("CD_PROCED").IsNull()) {
    cdsProSADT.FieldByName("CD_PROCED").SetAsString(r.Valor("CD_PROCED").AsString());
    cdsProSADT.Post();
  } else if (cdsProSADT.State() == dsEdit && !cdsProSADT.Modified()) {
    cdsProSADT.Cancel();  // a stored line left as it was
  }
  dbgProcedSADT.Refresh();
}

void TfrmOutros_Atendimentos::sbProc_IncluirClick() { ProcuraProcedimento(true); }
void TfrmOutros_Atendimentos::sbProc_ProcClick() { ProcuraProcedimento(false); }

// The CID search by the line's procedure, into its main or secondary diagnosis.
void TfrmOutros_Atendimentos::ProcuraCID(const char* Campo) {
  if (!LinhasEditaveis() || (cdsProSADT.IsEmpty() && cdsProSADT.State() != dsInsert)) return;
  EditaOuIncluiItem(cdsProSADT);
  TPedidoTela p{"", "frmPesq_CID", 0};
  p.Com("PROCEDIMENTO", Variant(TextoCampo(cdsProSADT, "CD_PROCED")));
  TResultadoTela r = AbreTela(p, "Pesquisa de CID");
  if (r.ModalResult == mrOk && !r.Valor("CD_CID").IsNull())
    cdsProSADT.FieldByName(Campo).SetAsString(r.Valor("CD_CID").AsString());
  dbgProcedSADT.Refresh();
}

void TfrmOutros_Atendimentos::sbProc_CIDClick() { ProcuraCID("CD_CID"); }
void TfrmOutros_Atendimentos::sbProc_CIDSecClick() { ProcuraCID("CD_CID_SEC"); }

void TfrmOutros_Atendimentos::sbProc_ServClassClick() {
  if (!LinhasEditaveis() || (cdsProSADT.IsEmpty() && cdsProSADT.State() != dsInsert)) return;
  TPedidoTela p{"", "frmPesq_Servico_Classificacao", 0};
  p.Com("SERVICO", Variant(TextoCampo(cdsProSADT, "CD_SERVICO")))
      .Com("PROCEDIMENTO", Variant(TextoCampo(cdsProSADT, "CD_PROCED")));
  TResultadoTela r = AbreTela(p, "Serviço/Classificação");
  if (r.ModalResult != mrOk) return;
  EditaOuIncluiItem(cdsProSADT);
  cdsProSADT.FieldByName("CD_CLASS").Clear();
  if (!r.Valor("CD_SERVICO").IsNull()) cdsProSADT.FieldByName("CD_SERVICO").SetAsString(r.Valor("CD_SERVICO").AsString());
  if (!r.Valor("CD_CLASS").IsNull()) cdsProSADT.FieldByName("CD_CLASS").SetAsString(r.Valor("CD_CLASS").AsString());
  dbgProcedSADT.Refresh();
}

void TfrmOutros_Atendimentos::sbProc_ExcluirClick() {
  if (!LinhasEditaveis()) return;
  if (cdsProSADT.State() == dsInsert) cdsProSADT.Cancel();
  else if (!cdsProSADT.IsEmpty()) {
    if (cdsProSADT.State() == dsEdit) cdsProSADT.Cancel();
    cdsProSADT.Delete();
  }
  dbgProcedSADT.Refresh();
}

// --- saving ---

bool TfrmOutros_Atendimentos::Verifica() {
  TClientDataSet& s = Cadastro();
  TField& data = s.FieldByName("DATA");
  if (data.IsNull()) return Falha("A data do lançamento é obrigatória!", &dbeDATA);
  if (TextoCampo(s, "CD_MEDICO").empty()) return Falha("O profissional é obrigatório!", &dbeCD_MEDICO);
  if (TextoCampo(s, "CD_ESPEC").empty()) return Falha("A especialidade é obrigatória!", &dbeCD_ESPEC);
  if (!cdsProSADT.Active() || (cdsProSADT.IsEmpty() && cdsProSADT.State() != dsInsert))
    return Falha("É obrigatório o lançamento de pelo menos 1 PROCEDIMENTO!", &dbgProcedSADT);
  // The entry takes part in every save, also when only its lines changed: its
  // checks (competence, posting, active patient) run each time.
  if (Editando()) {
    s.Post();
    s.Edit();
  }
  PostaLinha();
  // Imported lines came in under the light checks; now the full ones.
  if (!TextoCampo(s, "ID_GUIA_ENCA").empty())
    for (cdsProSADT.First(); !cdsProSADT.Eof(); cdsProSADT.Next()) {
      cdsProSADT.Edit();
      cdsProSADT.Post();
    }
  // The requisition's own date may follow the entry's, in the same save.
  moverRequisicao_ = false;
  const bool requisicao = !TextoCampo(s, "NR_REQUI").empty() || !TextoCampo(s, "RX_REQ_NUMERO").empty();
  if (requisicao && s.State() == dsEdit && dataOriginal_ != 0 && data.AsDateTime() != dataOriginal_)
    moverRequisicao_ =
        MensagemConfirmacao("Deseja atualizar a data da requisição original também?", mtConfirmation, mbYesNo) == mrYes;
  return true;
}

// The booking billed and the requisition's date are written in the save's
// transaction: when either fails, nothing of the entry is stored.
std::vector<TClientDataSet*> TfrmOutros_Atendimentos::DatasetsGravacao() {
  TClientDataSet& s = Cadastro();
  TParams agenda, requisicao;
  std::string sqlRequisicao;
  if (!TextoCampo(s, "CD_AGENDASERV").empty())
    agenda.CreateParam("CD_AGENDA").SetValue(s.FieldByName("CD_AGENDASERV").Value());
  if (moverRequisicao_) {
    requisicao.CreateParam("DATA").SetAsDate(s.FieldByName("DATA").AsDateTime());
    requisicao.CreateParam("CD_UNIDADE").SetValue(s.FieldByName("CD_UNIDADE").Value());
    if (TextoCampo(s, "NR_REQUI").empty()) {
      sqlRequisicao = "UPDATE RX_REQUISICAO SET DT_REQ = :DATA WHERE CD_UNIDADE = :CD_UNIDADE AND RX_REQ_NUMERO = :NUMERO";
      requisicao.CreateParam("NUMERO").SetValue(s.FieldByName("RX_REQ_NUMERO").Value());
    } else {
      sqlRequisicao = "UPDATE EX_REQUISICAO SET DT_REQUER = :DATA WHERE CD_UNIDADE = :CD_UNIDADE AND NR_REQUI = :NUMERO";
      requisicao.CreateParam("NUMERO").SetValue(s.FieldByName("NR_REQUI").Value());
    }
  }
  auto feito = std::make_shared<bool>(false);
  auto efeito = [feito, agenda, requisicao, sqlRequisicao](TClientDataSet&, TUpdateKind) {
    if (*feito) return;
    *feito = true;
    AntesDoFimGravacao([agenda, requisicao, sqlRequisicao] {
      if (agenda.Count() > 0)
        ExecutaSQLComErro("UPDATE AGENDASERV SET FLG_REALIZOU = 'S' WHERE CD_AGENDA = :CD_AGENDA", agenda);
      if (!sqlRequisicao.empty()) ExecutaSQLComErro(sqlRequisicao, requisicao);
    });
  };
  efeitoEntrada_ = std::make_unique<TEfeitoNaGravacao>(dmVel().dspSADT, efeito);
  efeitoLinhas_ = std::make_unique<TEfeitoNaGravacao>(dmVel().dspProSADT, efeito);
  cdsProSADT.SetProvider(&dmVel().dspProSADT);
  return {&s, &cdsProSADT};
}

void TfrmOutros_Atendimentos::AposSalvar(bool Salvou) {
  efeitoLinhas_.reset();
  efeitoEntrada_.reset();
  moverRequisicao_ = false;
  if (!Salvou) return;
  Editavel(false);
  if (SomenteInclusao() && Tag == 10) Mensagem("SADT faturada com sucesso!", 2);
}

void TfrmOutros_Atendimentos::AposSalvarComSucesso() {
  if (chImprimir.Checked()) edNFicha.SetText(Valor("NFICHA"));
  if (edData1.Date() <= 0) {
    edData1.SetDate(Date());
    edData2.SetDate(Date());
  }
}

// --- prints ---

void TfrmOutros_Atendimentos::ImprimirLista1Click() { btnImprimirClick(); }

void TfrmOutros_Atendimentos::ImprimirFicha1Click() {
  if (!cdsLista.Active() || cdsLista.IsEmpty()) return;
  try {
    const Variant u(UnidadeAtualSessao()), n = cdsLista.FieldByName("NFICHA").Value();
    CopiaConsulta(cdsFicha, TSadt.Get_SQL(6), {{"CD_UNIDADE", u}, {"NFICHA", n}});
    CopiaConsulta(cdsProced, TProcedsadt.Get_SQL(2), {{"CD_UNIDADE", u}, {"NFICHA", n}});
    if (!CarregaLayoutPadrao(FichaSADT, "FICHASADT")) FichaSADT.CarregaTemplateOriginal();
    ImprimeRelatorio("rpt_sadt_ficha", FichaSADT);
  } catch (const EAbort&) {
    throw;
  } catch (const std::exception& e) {
    LogServidor(std::string("Imprimir rpt_sadt_ficha: ") + e.what());
    Mensagem("Impossível alterar registro!", 0);
  }
}

}  // namespace vel
