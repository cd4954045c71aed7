#include "vaccination/f_esus_fa_rnds_vacinacao.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>

#include "data/u_funcoes_data.h"
#include "data/u_mensagens.h"
#include "data/utf8.h"
#include "frame/u_dm.h"
#include "frame/u_dm_velantrio.h"
#include "frame/u_funcoes_js.h"
#include "frame/u_mm.h"
#include "frame/u_registro_telas.h"
#include "model/u_classe_cadsocial.h"
#include "model/u_classe_fichaatendimento.h"
#include "model/u_classe_fichaatendimento_vacina.h"
#include "platform/core/errors.h"
#include "platform/text/format.h"
#include "platform/ui/layout.h"
#include "platform/ui/session.h"

namespace vel {

TfrmESUS_RNDS_FA_Vacinacao& frmESUS_RNDS_FA_Vacinacao() { return SessionInstance<TfrmESUS_RNDS_FA_Vacinacao>(); }

namespace {

namespace fs = std::filesystem;

constexpr const char* kImgChecked = "imgs/fichas/checked.svg";
constexpr const char* kImgUnChecked = "imgs/fichas/unchecked.svg";
constexpr int kF2 = vk::F1 + 1;
constexpr TColor kLaranja = 4227327;  // FF8040
constexpr const char* kSecao = "RNDS_FV";
constexpr int kIntervaloRepetir = 600000;

constexpr TLayoutRow kLayout[] = {
    {.Name = "frmESUS_RNDS_FA_Vacinacao",
     .Bounds = {0, 0, 1000, 640},
     .Caption = ".: Transmissão das \"Fichas de Vacinação\" para RNDS"},
    {.Name = "pgcPrincipal", .Align = alClient},
    {.Name = "tsPrincipal_Exportacao", .Parent = "pgcPrincipal"},
    {.Name = "tsPrincipal_Historico", .Parent = "pgcPrincipal"},
    {.Name = "tsParametros", .Parent = "pgcPrincipal"},
    {.Name = "tsInstrucoes", .Parent = "pgcPrincipal"},
    {.Name = "pnFiltros", .Parent = "tsPrincipal_Exportacao", .Align = alTop, .Height = 84},
    {.Name = "lbPeriodo", .Parent = "pnFiltros", .Bounds = {8, 6, 120, 16}},
    {.Name = "edDataInicial", .Parent = "pnFiltros", .Bounds = {8, 24, 125, 24}},
    {.Name = "edDataFinal", .Parent = "pnFiltros", .Bounds = {138, 24, 125, 24}},
    {.Name = "lbMedico", .Parent = "pnFiltros", .Bounds = {274, 6, 120, 16}},
    {.Name = "edMedico_Atendeu", .Parent = "pnFiltros", .Bounds = {274, 24, 90, 24}},
    {.Name = "btnBusca_Medico1", .Parent = "pnFiltros", .Bounds = {366, 24, 28, 24}},
    {.Name = "lbFicha", .Parent = "pnFiltros", .Bounds = {404, 6, 80, 16}},
    {.Name = "edFicha", .Parent = "pnFiltros", .Bounds = {404, 24, 90, 24}},
    {.Name = "cbSomenteOk", .Parent = "pnFiltros", .Bounds = {8, 56, 210, 20}},
    {.Name = "cbSomenteNaoEnviadas", .Parent = "pnFiltros", .Bounds = {224, 56, 240, 20}},
    {.Name = "btnPesquisa", .Parent = "pnFiltros", .Bounds = {780, 22, 190, 30}, .ScreenMask = "Aguarde..."},
    {.Name = "pnLegenda", .Parent = "tsPrincipal_Exportacao", .Align = alTop, .Height = 26},
    {.Name = "lblFabricante", .Parent = "pnLegenda", .Bounds = {8, 4, 180, 18}, .Color = kLaranja},
    {.Name = "lblCNSProfissional", .Parent = "pnLegenda", .Bounds = {196, 4, 220, 18}, .Color = clRed},
    {.Name = "lblCNSPaciente", .Parent = "pnLegenda", .Bounds = {424, 4, 230, 18}, .Color = clYellow},
    {.Name = "lblF2", .Parent = "pnLegenda", .Bounds = {664, 4, 320, 18}, .FontBold = true},
    {.Name = "pnTotal", .Parent = "tsPrincipal_Exportacao", .Align = alTop, .Height = 26, .FontBold = true},
    {.Name = "pnTransmitir", .Parent = "tsPrincipal_Exportacao", .Align = alBottom, .Height = 150},
    {.Name = "btnTransmitir", .Parent = "pnTransmitir", .Bounds = {8, 8, 130, 30}, .ScreenMask = "Aguarde..."},
    {.Name = "chRepetir", .Parent = "pnTransmitir", .Bounds = {8, 46, 200, 20}},
    {.Name = "lblVerificado", .Parent = "pnTransmitir", .Bounds = {8, 72, 200, 16}},
    {.Name = "mmLog", .Parent = "pnTransmitir", .Bounds = {214, 4, 770, 142}, .FontColor = clYellow, .Color = clBlack},
    {.Name = "dbgLista", .Parent = "tsPrincipal_Exportacao", .Align = alClient},
    {.Name = "pgcHistorico", .Parent = "tsPrincipal_Historico", .Align = alClient},
    {.Name = "tsHistorico_Transmissao", .Parent = "pgcHistorico"},
    {.Name = "tsHistorico_Retorno", .Parent = "pgcHistorico"},
    {.Name = "pgcRetorno", .Parent = "tsHistorico_Retorno", .Align = alClient},
    {.Name = "tsRetorno_Envio", .Parent = "pgcRetorno"},
    {.Name = "tsRetorno_Exclusao", .Parent = "pgcRetorno"},
    {.Name = "mmCritica", .Parent = "tsRetorno_Envio", .Align = alClient},
    {.Name = "mmBundle", .Parent = "tsRetorno_Envio", .Align = alClient},
    {.Name = "mmCriticaExclusao", .Parent = "tsRetorno_Exclusao", .Align = alClient},
    {.Name = "lbIdentificacao", .Parent = "tsParametros", .Bounds = {16, 16, 400, 16}},
    {.Name = "edIdentificacao", .Parent = "tsParametros", .Bounds = {16, 34, 300, 24}},
    {.Name = "rdgrpAmbiente", .Parent = "tsParametros", .Bounds = {16, 70, 300, 70}, .Caption = "Ambiente"},
    {.Name = "lbCNS_Profissional", .Parent = "tsParametros", .Bounds = {16, 150, 400, 16}},
    {.Name = "edCNS_Profissional", .Parent = "tsParametros", .Bounds = {16, 168, 180, 24}},
    {.Name = "btnBusca_Profissional", .Parent = "tsParametros", .Bounds = {198, 168, 28, 24}},
    {.Name = "btnVoltar", .Parent = "tsParametros", .Bounds = {16, 210, 100, 30}},
    {.Name = "mmInstrucoes", .Parent = "tsInstrucoes", .Align = alClient},
};

constexpr TColumnRow kColunas[] = {
    {.Field = "EXCLUIR", .Title = "Enviar", .Width = 50},       {.Field = "NFICHA", .Title = "Nº FA", .Width = 80},
    {.Field = "CD_TIPOFICHA", .Title = "Tipo", .Width = 45},    {.Field = "DATA", .Title = "Data", .Width = 95},
    {.Field = "NOME", .Title = "Paciente", .Width = 260},       {.Field = "FLG_ESUS", .Title = "Ok", .Width = 40},
    {.Field = "MEDICO", .Title = "Profissional", .Width = 200}, {.Field = "INE", .Title = "INE", .Width = 90},
    {.Field = "DATA1", .Title = "Ult. Envio", .Width = 95},     {.Field = "HORA1", .Title = "...", .Width = 70},
};

constexpr const char* kInstrucoes =
    "PARÂMETROS\r\n"
    "Informe a identificação do solicitante que o Portal de Serviços deu à entidade, o ambiente (Homologação "
    "para os testes que a rede pede antes de liberar a Produção) e o CNS do profissional autorizado a enviar.\r\n\r\n"
    "TRANSMISSÃO\r\n"
    "Pesquise o período, desmarque as fichas que não devem ir e clique em Transmitir. Linhas em laranja não têm "
    "fabricante, em vermelho o profissional não tem CNS e em amarelo o paciente não tem CNS nem CPF: use F2 para "
    "corrigir o cadastro antes de transmitir.\r\n\r\n"
    "EXCLUSÃO\r\n"
    "Na aba Histórico/Retorno marque as fichas enviadas que devem sair da RNDS e clique em Excluir.\r\n\r\n"
    "EVIDÊNCIAS\r\n"
    "Em Homologação, o retorno da transmissão mostra o cabeçalho devolvido e o documento enviado para imprimir.";

bool Vazio(const TField& f) { return Trim(f.AsString()).empty(); }

std::string Pasta(std::string p) { return p.empty() || p.back() == '/' ? p : p + "/"; }

// A doubled separator reduced to one.
std::string CaminhoSimples(std::string p) {
  for (size_t i; (i = p.find("//")) != std::string::npos;) p.erase(i, 1);
  return p;
}

}  // namespace

TfrmESUS_RNDS_FA_Vacinacao::TfrmESUS_RNDS_FA_Vacinacao(TComponent* owner) : TForm(owner, "frmESUS_RNDS_FA_Vacinacao") {
  ApplyLayout(*this, kLayout);
  rdgrpAmbiente.SetItems({"Homologação", "Produção"});
  rdgrpAmbiente.SetColumns(2);
  cbSomenteOk.SetChecked(true);
  cbSomenteNaoEnviadas.SetChecked(true);
  mmLog.SetReadOnly(true);
  mmCritica.SetReadOnly(true);
  mmBundle.SetReadOnly(true);
  mmCriticaExclusao.SetReadOnly(true);
  mmInstrucoes.SetReadOnly(true);
  mmInstrucoes.SetText(kInstrucoes);
  dsLista.SetDataSet(&cdsLista);
  dsLista.AutoEdit = false;
  dbgLista.SetDataSource(&dsLista);
  dbgLista.SetReadOnly(true);
  dbgLista.SetLoadMask("Carregando dados ...");
  AddColumns(dbgLista, kColunas);
  dbgLista.OnDrawColumnCell = [this](TDBGrid&, int, TColumn& col, TCellAttribs& a) {
    // The row's colour tells what the record lacks.
    if (Vazio(cdsLista.FieldByName("CD_FABRICANTE"))) a.Color = kLaranja;
    else if (Vazio(cdsLista.FieldByName("MEDICO_CNS"))) a.Color = clRed;
    else if (Vazio(cdsLista.FieldByName("CPF")) && Vazio(cdsLista.FieldByName("NCARTAO"))) a.Color = clYellow;
    if (a.Color != clNone) a.FontColor = clBlack;
    if (col.FieldName == "EXCLUIR")
      a.ImageUrl = cdsLista.FieldByName("EXCLUIR").AsString() == "N" ? kImgChecked : kImgUnChecked;
    else if (col.FieldName == "FLG_ESUS")
      a.ImageUrl = cdsLista.FieldByName("FLG_ESUS").AsString() == "S" ? kImgChecked : kImgUnChecked;
    else return;
    a.Text = std::string();
  };
  dbgLista.OnDblClick = [this](TComponent&) { Alterna(); };
  dbgLista.OnKeyDown = [this](TComponent&, int& key, TShiftState) {
    if (key == vk::Return) Alterna();
    else if (key == kF2) {
      key = 0;
      AbreCadastro();
    }
  };
  dbgLista.OnTitleClick = [this](TColumn& c) {
    if (cdsLista.Active() && !c.FieldName.empty() && cdsLista.FindField(c.FieldName))
      cdsLista.SetIndexFieldNames(c.FieldName);
  };
  dbgLista.AddPopupItem("Marcar Todos", [this](TComponent&) { MarcaTodos("N"); });
  dbgLista.AddPopupItem("Desmarcar Todos", [this](TComponent&) { MarcaTodos("S"); });
  btnPesquisa.OnClick = [this](TComponent&) { btnPesquisaClick(); };
  btnTransmitir.OnClick = [this](TComponent&) { btnTransmitirClick(); };
  btnBusca_Medico1.OnClick = [this](TComponent&) { BuscaMedico(); };
  btnBusca_Profissional.OnClick = [this](TComponent&) { BuscaProfissional(); };
  btnVoltar.OnClick = [this](TComponent&) { pgcPrincipal.SetActivePage(&tsPrincipal_Exportacao); };
  tmToken.SetParent(this);
  tmToken.SetInterval(1000);
  tmToken.SetEnabled(false);
  tmToken.OnTimer = [this](TComponent&) { tmTokenTimer(); };
  tmRepetir.SetParent(this);
  tmRepetir.SetInterval(kIntervaloRepetir);
  tmRepetir.SetEnabled(false);
  tmRepetir.OnTimer = [this](TComponent&) { tmRepetirTimer(); };
  OnShow = [this](TForm&) { UniFormShow(); };
  OnClose = [this](TForm&, TCloseAction&) {
    UniFormClose();
    // Freed when it closes: each opening starts over (period, token, timers).
    Session::Current().FreeInstance(*this);
  };
}

TfrmESUS_RNDS_FA_Vacinacao::~TfrmESUS_RNDS_FA_Vacinacao() = default;

TComandoRNDS TfrmESUS_RNDS_FA_Vacinacao::Pesquisa(const TFiltrosRNDS& f) {
  TComandoRNDS q;
  q.SQL =
      "SELECT DISTINCT F.CD_UNIDADE, F.NFICHA, F.DATA, F.CD_TIPOFICHA, F.FLG_ESUS, VC.*, HE.DATA1, HE.HORA1, HE.DATA2, "
      "HE.DATA3, U.CNES, F.DATA+1 AS DATA_ESUS, P.NMATRICULA, P.NOME, P.SEXO, M.NOME AS MEDICO, M.CPF AS MEDICO_CPF, "
      "M.CNS AS MEDICO_CNS, P.SEGMENTO, P.AREA, P.MICROAREA, P.CPF, P.NCARTAO, P.DATANASCIMENTO, "
      "P.DATANASCIMENTO+1 AS DATANASCIMENTO_ESUS, F.PESO, F.ESTATURA, P.FAMILIA, P.CD_MUNICIPIO, "
      "COALESCE(PC.CD_CID,CF.CD_CID) AS CD_CID, E.CD_CBO, C.CD_SIA, PU.INE, V.SG_VACINA, ES.DE_ESTRATEGIA, D.DE_DOSE, "
      "CASE WHEN FE.ESUS_PAC_GESTANTE = 'S' THEN 2 WHEN FE.FLG_VD_PUERPERA = 'S' THEN 3 ELSE 1 END AS "
      "CONDICAO_MATERNAL, "
      "CASE WHEN FE.ESUS_PAC_ESPECIAL = 'S' THEN 2 ELSE 1 END AS ORIGEM, "
      "(SELECT COUNT(*) FROM FICHAATENDIMENTO_VACINA WHERE CD_UNIDADE = F.CD_UNIDADE AND NFICHA = F.NFICHA AND "
      "CD_ESTRATEGIA > 0) AS VACINAS, "
      "CAST('N' AS CHAR(1)) AS EXCLUIR "
      "FROM FICHAATENDIMENTO F "
      "INNER JOIN FICHAATENDIMENTO_ESUS FE ON FE.CD_UNIDADE = F.CD_UNIDADE AND FE.NFICHA = F.NFICHA "
      "INNER JOIN FICHAATENDIMENTO_VACINA VC ON VC.CD_UNIDADE = F.CD_UNIDADE AND VC.NFICHA = F.NFICHA "
      "LEFT JOIN HISTORICO_ESUS HE ON HE.CD_UNIDADE = F.CD_UNIDADE AND HE.NFICHA = F.NFICHA "
      "LEFT JOIN PROCEDFICHA PC ON PC.CD_UNIDADE = F.CD_UNIDADE AND PC.NFICHA = F.NFICHA "
      "LEFT JOIN CIDFICHA CF ON CF.CD_UNIDADE = F.CD_UNIDADE AND CF.NFICHA = F.NFICHA "
      "LEFT JOIN PNI_FABRICANTE FB ON FB.CD_FABRICANTE = VC.CD_FABRICANTE "
      "LEFT JOIN PNI_ADM_VIA AV ON AV.CD_VIA = VC.CD_VIA "
      "LEFT JOIN PNI_ADM_LOCAL AL ON AL.CD_LOCAL = VC.CD_LOCAL "
      "LEFT JOIN PNI_VACINA V ON V.CD_VACINA = VC.CD_VACINA "
      "LEFT JOIN PNI_ESTRATEGIA ES ON ES.CD_ESTRATEGIA = VC.CD_ESTRATEGIA "
      "LEFT JOIN PNI_DOSE D ON D.CD_DOSE = VC.CD_DOSE "
      "LEFT JOIN ESPECIALIDADES E ON E.CD_ESPEC = F.CD_ESPEC "
      "INNER JOIN CADSOCIAL P ON P.NMATRICULA = F.NMATRICULA "
      "LEFT JOIN CADMEDICO M ON M.CD_MEDICO = F.CD_MEDICO "
      "LEFT JOIN CADUNI U ON U.CD_UNIDADE = F.CD_UNIDADE "
      "LEFT JOIN TIPOFICHA TF ON TF.CD_TIPOFICHA = F.CD_TIPOFICHA "
      "LEFT JOIN CADCIAP C ON C.CD_CIAP = FE.CD_CIAP1 "
      "LEFT JOIN UNIDADE_PROF_ESPEC PU ON PU.CD_UNIDADE = F.CD_UNIDADE AND PU.CD_MEDICO = F.CD_MEDICO AND "
      "PU.CD_ESPEC = F.CD_ESPEC "
      " WHERE (TF.FLG_FICHA_ESUS = 'V')  AND (F.CD_MOTIVO_FALTA IS NULL)  AND (F.CD_UNIDADE = :CD_UNIDADE) "
      " AND (F.DATA BETWEEN :DATA_INICIAL AND :DATA_FINAL) "
      " AND ((VC.CD_ESTRATEGIA > 0) AND (VC.CD_ESTRATEGIA <> 5) AND (VC.CD_ESTRATEGIA <> 6)) "
      " AND (VC.CD_VACINA NOT IN (85,86,87,88,89,95,96,97,98,99,102,103))";
  q.Params.CreateParam("CD_UNIDADE").SetValue(f.Unidade);
  q.Params.CreateParam("DATA_INICIAL").SetAsDate(std::floor(f.DataInicial));
  q.Params.CreateParam("DATA_FINAL").SetAsDate(std::floor(f.DataFinal));
  if (const std::string m = Trim(f.Medico); !m.empty()) {
    q.SQL += " AND (F.CD_MEDICO = :CD_MEDICO) ";
    q.Params.CreateParam("CD_MEDICO").SetAsString(m);
  }
  if (const std::string n = Trim(f.Ficha); !n.empty()) {
    q.SQL += " AND (F.NFICHA = :NFICHA) ";
    q.Params.CreateParam("NFICHA").SetAsInteger(StrToInt(n));
  }
  if (f.SomenteOk) q.SQL += " AND ((F.FLG_ESUS = 'S') OR (F.FLG_ESUS = 'X')) ";
  if (f.SomenteNaoEnviadas) q.SQL += " AND ((HE.DATA1 IS NULL) OR (HE.URL_RNDS IS NULL)) ";
  q.SQL += " ORDER BY P.SEGMENTO, P.AREA, P.MICROAREA, P.FAMILIA";
  return q;
}

void TfrmESUS_RNDS_FA_Vacinacao::UniFormShow() {
  ConfiguraFormulario(*this);
  Tdm& d = dm();
  d.CarregaPreferencias(StrToIntSeguro(Trim(uMM().US_CODIGO)), kSecao);
  edIdentificacao.SetText(d.GetPreferencia("IDENTIFICACAO", ""));
  rdgrpAmbiente.SetItemIndex(StrToIntSeguro(d.GetPreferencia("AMBIENTE", "1")));
  edCNS_Profissional.SetText(d.GetPreferencia("CNSPROF", ""));
  d.FechaPreferencias();
  // The return pages show when a run needs them.
  tsHistorico_Retorno.SetTabVisible(false);
  pgcRetorno.SetShowTabs(false);
  pgcPrincipal.SetActivePage(&tsPrincipal_Exportacao);
  pgcHistorico.SetActivePage(&tsHistorico_Transmissao);
  mmBundle.SetVisible(false);
  mmCritica.SetVisible(true);
  mmBundle.SetText({});
  mmCritica.SetText({});
  _ValorTOKEN.clear();
  tmToken.SetEnabled(true);
  const DateParts hoje = DecodeDate(Date());
  edDataInicial.SetDate(EncodeDate(hoje.year, hoje.month, 1));
  edDataFinal.SetDate(EncodeDate(hoje.year, hoje.month, DaysInMonth(hoje.year, hoje.month)));
}

void TfrmESUS_RNDS_FA_Vacinacao::UniFormClose() {
  tmToken.SetEnabled(false);
  Tdm& d = dm();
  const int usuario = StrToIntSeguro(Trim(uMM().US_CODIGO));
  d.CarregaPreferencias(usuario, kSecao);
  d.SetPreferencia("IDENTIFICACAO", edIdentificacao.Text(), kSecao, usuario);
  d.SetPreferencia("AMBIENTE", std::to_string(rdgrpAmbiente.ItemIndex()), kSecao, usuario);
  d.SetPreferencia("CNSPROF", edCNS_Profissional.Text(), kSecao, usuario);
  d.GravaPreferencias();
  d.FechaPreferencias();
}

void TfrmESUS_RNDS_FA_Vacinacao::CriaTemp() {
  cdsTemp.Close();
  cdsTemp.FieldDefs = {FieldDef("CD_UNIDADE", ftInteger), FieldDef("NFICHA", ftInteger), FieldDef("DATA1", ftDate),
                       FieldDef("HORA1", ftTime),         FieldDef("DATA2", ftDate),     FieldDef("DATA3", ftDate),
                       FieldDef("ARQUIVO", ftString, 255)};
  cdsTemp.CreateDataSet();
  cdsTemp.SetIndexFieldNames("ARQUIVO");
}

void TfrmESUS_RNDS_FA_Vacinacao::btnPesquisaClick() {
  if (edDataInicial.Date() == 0 || edDataFinal.Date() == 0) {
    Mensagem("Informe o período para pesquisa!", 2);
    edDataInicial.SetFocus();
    return;
  }
  // Continuous mode looks only at the sheets not yet sent.
  if (chRepetir.Checked()) cbSomenteNaoEnviadas.SetChecked(true);
  CriaTemp();
  TFiltrosRNDS f;
  f.Unidade = dm().cdsUA.FieldByName("CD_UNIDADE").Value();
  f.DataInicial = edDataInicial.Date();
  f.DataFinal = edDataFinal.Date();
  f.Medico = edMedico_Atendeu.Text();
  f.Ficha = edFicha.Text();
  f.SomenteOk = cbSomenteOk.Checked();
  f.SomenteNaoEnviadas = cbSomenteNaoEnviadas.Checked();
  const TComandoRNDS q = Pesquisa(f);
  MostraProgresso(this, true, "Aguarde...", 0, 0);
  struct Esconde {
    TForm* f;
    ~Esconde() { MostraProgresso(f, false, "", 0, 0); }
  } esconde{this};
  Tdm& d = dm();
  d.cdsGet_Data.Close();
  d.cdsGet_Data.SetCommandText(q.SQL);
  for (const TParam& p : q.Params) d.cdsGet_Data.Params.ParamByName(p.Name) = p;
  d.cdsGet_Data.OpenSetDataTo(cdsLista);
  cdsLista.FieldByName("EXCLUIR").Props.ReadOnly = false;
  pnTotal.SetCaption(std::to_string(cdsLista.RecordCount()) + " Vacina(s) Encontrada(s)");
  dbgLista.SetFocus();
}

void TfrmESUS_RNDS_FA_Vacinacao::Alterna() {
  if (!cdsLista.Active() || cdsLista.IsEmpty()) return;
  TField& f = cdsLista.FieldByName("EXCLUIR");
  f.Props.ReadOnly = false;
  cdsLista.Edit();
  f.SetAsString(f.AsString() == "N" ? "S" : "N");
  cdsLista.Post();
  dbgLista.Refresh();
}

void TfrmESUS_RNDS_FA_Vacinacao::MarcaTodos(const char* valor) {
  if (!cdsLista.Active()) return;
  TField& f = cdsLista.FieldByName("EXCLUIR");
  f.Props.ReadOnly = false;
  cdsLista.DisableControls();
  for (cdsLista.First(); !cdsLista.Eof(); cdsLista.Next()) {
    cdsLista.Edit();
    f.SetAsString(valor);
    cdsLista.Post();
  }
  cdsLista.First();
  cdsLista.EnableControls();
  dbgLista.Refresh();
}

void TfrmESUS_RNDS_FA_Vacinacao::AbreCadastro() {
  if (!cdsLista.Active() || cdsLista.IsEmpty()) {
    Mensagem("Selecione uma ficha!", 2);
    return;
  }
  const int linha = cdsLista.RecNo();
  Tdm& d = dm();
  if (Vazio(cdsLista.FieldByName("CPF")) && Vazio(cdsLista.FieldByName("NCARTAO"))) {
    // Without a card or a CPF the patient's register is what needs fixing.
    const Variant paciente = cdsLista.FieldByName("NMATRICULA").Value();
    d.cdsGet_Data.Close();
    d.cdsGet_Data.SetCommandText(TCadsocial.Get_SQL(2));
    d.cdsGet_Data.Params.ParamByName("NMATRICULA").SetValue(paciente);
    d.cdsGet_Data.OpenSetDataTo(d.cdsPaciente);
    const bool flutuante = d.cdsPaciente.FieldByName("FLG_FLUTUANTE").AsString() == "T";
    TPedidoTela p{"", flutuante ? "frmPaciente_Flutuante" : "frmPaciente", 2};
    AbreTela(p.Com("NMATRICULA", paciente).Com("edPaciente", paciente));
  } else {
    const Variant unidade = cdsLista.FieldByName("CD_UNIDADE").Value();
    const Variant ficha = cdsLista.FieldByName("NFICHA").Value();
    d.cdsGet_Data.Close();
    d.cdsGet_Data.SetCommandText(TFichaatendimento.Get_SQL(2));
    d.cdsGet_Data.Params.ParamByName("CD_UNIDADE").SetValue(unidade);
    d.cdsGet_Data.Params.ParamByName("NFICHA").SetValue(ficha);
    d.cdsGet_Data.OpenSetDataTo(dmVel().cdsPos);
    TPedidoTela p{"", "frmESUS_Atendimentos", 3};
    AbreTela(p.Com("edNFicha", ficha));
  }
  btnPesquisaClick();
  if (cdsLista.Active() && !cdsLista.IsEmpty()) cdsLista.SetRecNo(std::min(linha, cdsLista.RecordCount()));
}

void TfrmESUS_RNDS_FA_Vacinacao::BuscaMedico() {
  edMedico_Atendeu.SetFocus();
  TPedidoTela p{"", "frmPesq_Profissional", 0};
  TResultadoTela r = AbreTela(p.Com("UNIDADE", Variant("A")), "Pesquisa de Profissionais");
  if (r.ModalResult == mrOk && !r.Valor("CD_MEDICO").IsNull()) edMedico_Atendeu.SetText(r.Valor("CD_MEDICO").AsString());
  edFicha.SetFocus();
}

void TfrmESUS_RNDS_FA_Vacinacao::BuscaProfissional() {
  edCNS_Profissional.SetFocus();
  TPedidoTela p{"", "frmPesq_Profissional", 0};
  TResultadoTela r = AbreTela(p.Com("UNIDADE", Variant("A")), "Pesquisa de Profissionais");
  if (r.ModalResult != mrOk) return;
  const std::string cns = r.Valor("CNS").IsNull() ? std::string() : Trim(r.Valor("CNS").AsString());
  if (!cns.empty()) {
    edCNS_Profissional.SetText(cns);
    return;
  }
  edCNS_Profissional.SetText({});
  Mensagem("Profissional selecionado não possui CNS indicado em seu cadastro!", 2);
  edCNS_Profissional.SetFocus();
}

void TfrmESUS_RNDS_FA_Vacinacao::Log(const std::string& linha) {
  std::string t = mmLog.Text();
  if (!t.empty()) t += "\r\n";
  t += linha;
  mmLog.SetText(std::move(t));
}

TParametrosRNDS TfrmESUS_RNDS_FA_Vacinacao::Parametros() const {
  return {Trim(edIdentificacao.Text()), rdgrpAmbiente.ItemIndex(), edCNS_Profissional.Text()};
}

bool TfrmESUS_RNDS_FA_Vacinacao::GeraArquivos() {
  if (Trim(edIdentificacao.Text()).empty()) {
    Mensagem("Não foi indicado a identificação do solicitante nos parâmetros, corrija!", 2);
    pgcPrincipal.SetActivePage(&tsParametros);
    edIdentificacao.SetFocus();
    return false;
  }
  if (rdgrpAmbiente.ItemIndex() < 0) {
    Mensagem("Não foi indicado qual ambiente para envio, corrija!", 2);
    pgcPrincipal.SetActivePage(&tsParametros);
    rdgrpAmbiente.SetFocus();
    return false;
  }
  if (Trim(dm().cdsUA.FieldByName("CD_MUNICIPIO").AsString()).empty()) {
    Mensagem(
        "Não foi informado o código do município no cadastro da Unidade Atual! \rVerifique no cadastro de Unidades "
        "(Módulo Principal).",
        2);
    return false;
  }
  const bool vazia = !cdsLista.Active() || cdsLista.IsEmpty();
  if (vazia && !chRepetir.Checked()) {
    Mensagem("Primeiro selecione as fichas que serão exportadas!", 2);
    return false;
  }
  Log("Iniciando geração de arquivos...");
  Log("");
  Lista_Arquivos.clear();
  ListaCriada = true;
  mmBundle.SetVisible(false);
  if (vazia) {
    Log("Total de arquivos gerados: 0");
    Log("");
    return true;
  }
  if (!cdsTemp.Active()) CriaTemp();
  const TParametrosRNDS p = Parametros();
  const Variant unidadeAtual = dm().cdsUA.FieldByName("CD_UNIDADE").Value();
  Session& s = Session::Current();
  const std::string pasta = Pasta(s.CacheFolder()) + "RNDS/";
  std::error_code ec;
  fs::create_directories(pasta, ec);
  std::set<std::tuple<int, int, int>> feitos;
  int gerados = 0, atual = 0;
  const int total = cdsLista.RecordCount();
  struct Restaura {
    TfrmESUS_RNDS_FA_Vacinacao& f;
    ~Restaura() {
      f.cdsLista.First();
      f.cdsLista.EnableControls();
      MostraProgresso(&f, false, "", 0, 0);
    }
  } restaura{*this};
  cdsLista.DisableControls();
  Tdm& d = dm();
  for (cdsLista.First(); !cdsLista.Eof(); cdsLista.Next()) {
    MostraProgresso(this, true, "Gerando arquivos...", ++atual, total);
    TLinhaRNDS l;
    l.Unidade = cdsLista.FieldByName("CD_UNIDADE").AsInteger();
    l.Ficha = cdsLista.FieldByName("NFICHA").AsInteger();
    l.Vacina = cdsLista.FieldByName("CD_VACINA").AsInteger();
    d.cdsGet_Data.Close();
    d.cdsGet_Data.SetCommandText(TFichaatendimento_vacina.Get_SQL(7));
    d.cdsGet_Data.Params.ParamByName("CD_UNIDADE").SetValue(unidadeAtual);
    d.cdsGet_Data.Params.ParamByName("NFICHA").SetAsInteger(l.Ficha);
    d.cdsGet_Data.Params.ParamByName("CD_VACINA").SetAsInteger(l.Vacina);
    d.cdsGet_Data.OpenSetDataTo(cdsLisVac);
    if (cdsLista.FieldByName("EXCLUIR").AsString() == "S" || cdsLista.FieldByName("VACINAS").AsInteger() <= 0 ||
        Vazio(cdsLista.FieldByName("MEDICO_CNS")) || cdsLisVac.IsEmpty() ||
        !feitos.insert({l.Unidade, l.Ficha, l.Vacina}).second)
      continue;
    l.Data = cdsLista.FieldByName("DATA").AsDateTime();
    l.NCartao = cdsLista.FieldByName("NCARTAO").AsString();
    l.Cpf = cdsLista.FieldByName("CPF").AsString();
    l.Cnes = cdsLista.FieldByName("CNES").AsString();
    l.MedicoCns = cdsLista.FieldByName("MEDICO_CNS").AsString();
    l.CdCid = cdsLista.FieldByName("CD_CID").AsString();
    l.CondicaoMaternal = cdsLista.FieldByName("CONDICAO_MATERNAL").AsInteger();
    l.Origem = cdsLista.FieldByName("ORIGEM").AsInteger();
    cdsLisVac.First();
    TVacinaRNDS v;
    v.Vacina = cdsLisVac.FieldByName("CD_VACINA").AsInteger();
    v.SemEstrategia = cdsLisVac.FieldByName("CD_ESTRATEGIA").IsNull();
    v.Estrategia = cdsLisVac.FieldByName("CD_ESTRATEGIA").AsInteger();
    v.Dose = cdsLisVac.FieldByName("CD_DOSE").AsString();
    v.DtVacina = cdsLisVac.FieldByName("DT_VACINA").IsNull() ? 0 : cdsLisVac.FieldByName("DT_VACINA").AsDateTime();
    v.Lote = cdsLisVac.FieldByName("DE_LOTE").AsString();
    v.Validade = cdsLisVac.FieldByName("VALIDADE").IsNull() ? 0 : cdsLisVac.FieldByName("VALIDADE").AsDateTime();
    v.Fabricante = cdsLisVac.FieldByName("CD_RNDS_FABRICANTE").AsString();
    v.Via = cdsLisVac.FieldByName("CD_RNDS_VIA").AsString();
    v.Local = cdsLisVac.FieldByName("CD_RNDS_LOCAL").AsString();
    v.Grupo = cdsLisVac.FieldByName("CD_RNDS_GRUPO").AsString();
    v.Hanseniase = Trim(cdsLisVac.FieldByName("HANSENIASE").AsString()) == "true";
    TContextoRNDS c = Contexto;
    if (!c.Agora) c.Agora = Now();
    const TDocumentoRNDS doc = GeraDocumentoRNDS(l, v, p, c);
    if (doc.Json.empty()) {
      mmBundle.SetText({});
      Log("Ficha " + std::to_string(l.Ficha) + " não foi exportada porque: ");
      for (const std::string& f : doc.Faltas) Log(f);
      continue;
    }
    mmBundle.SetText(doc.Linhas);
    const std::string solicitante = CnsSolicitanteRNDS(p.CnsProfissional, l.MedicoCns);
    const std::string nome = NomeArquivoRNDS(l.Unidade, l.Ficha, l.Vacina, solicitante);
    const std::string caminho = CaminhoSimples(pasta + nome);
    try {
      fs::remove(caminho, ec);
      std::ofstream o(caminho, std::ios::binary | std::ios::trunc);
      o << doc.Json;
      o.close();
      if (!o) throw Exception("não foi possível gravar o arquivo");
    } catch (const std::exception& e) {
      const std::string m = e.what();
      Log(m.empty() ? "Erro ao gerar o arquivo " + caminho : "Erro ao gerar o arquivo " + caminho + ", Erro:  " + m);
      return false;
    }
    ++gerados;
    cdsTemp.Append();
    cdsTemp.FieldByName("CD_UNIDADE").SetAsInteger(l.Unidade);
    cdsTemp.FieldByName("NFICHA").SetAsInteger(l.Ficha);
    for (const char* campo : {"DATA1", "DATA2", "DATA3"})
      cdsTemp.FieldByName(campo).SetValue(cdsLista.FieldByName(campo).Value());
    cdsTemp.FieldByName("HORA1").SetValue(cdsLista.FieldByName("HORA1").Value());
    cdsTemp.FieldByName("ARQUIVO").SetAsString(caminho);
    cdsTemp.Post();
    Log("Arquivo " + caminho + " gerado com sucesso!");
    Lista_Arquivos.push_back(caminho);
    s.Download(caminho, nome);
  }
  Log("Total de arquivos gerados: " + std::to_string(gerados));
  Log("");
  return true;
}

void TfrmESUS_RNDS_FA_Vacinacao::btnTransmitirClick() {
  if (!tmToken.Enabled()) tmToken.SetEnabled(true);
  if (chRepetir.Checked()) {
    if (mmLog.Lines().size() < 2) {
      mmLog.SetText({});
      Log("Transmissão contínua iniciada...");
      Log("");
      lblVerificado.SetCaption("Última verificação: " + FormatDateTime("hh:nn:ss", Now()));
    }
  } else {
    mmLog.SetText({});
  }
  if (!GeraArquivos()) return;
  if (ListaCriada && !Lista_Arquivos.empty()) TransmiteArquivos();
  if (!chRepetir.Checked() || tmRepetir.Enabled()) {
    if (pgcPrincipal.ActivePage() == &tsPrincipal_Exportacao) btnPesquisaClick();
  } else {
    tmRepetir.SetEnabled(true);
  }
}

void TfrmESUS_RNDS_FA_Vacinacao::tmRepetirTimer() {
  tmRepetir.SetEnabled(false);
  // The cycle goes on while the screen is open, whatever this run met.
  struct Rearma {
    TTimer& t;
    ~Rearma() { t.SetEnabled(true); }
  } rearma{tmRepetir};
  lblVerificado.SetCaption("Última verificação: " + FormatDateTime("hh:nn:ss", Now()));
  btnPesquisaClick();
  btnTransmitirClick();
}

void TfrmESUS_RNDS_FA_Vacinacao::tmTokenTimer() {
  tmToken.SetEnabled(false);
  _ValorTOKEN = ObtemToken();
}

}  // namespace vel
