#include "esus/export/u_aba_inconsistencia.h"

#include <fstream>
#include <sstream>

#include "data/u_mensagens.h"
#include "data/utf8.h"
#include "esus/export/u_retorno_esus.h"
#include "esus/f_atividade_coletiva.h"
#include "frame/u_dm.h"
#include "frame/u_dm_velantrio.h"
#include "frame/u_envio_arquivo.h"
#include "frame/u_registro_telas.h"
#include "model/u_classe_coletiva.h"
#include "model/u_classe_coletiva_pacientes.h"
#include "model/u_classe_coletiva_prof.h"
#include "model/u_classe_fichaatendimento.h"
#include "model/u_classe_producao.h"
#include "platform/core/errors.h"
#include "platform/ui/layout.h"
#include "reports/framework/u_mm_relatorio.h"
#include "retorno_esus_template.h"

namespace vel::esus {

namespace {

constexpr int64_t kLimiteRetorno = 5120000;

constexpr TLayoutRow kLayout[] = {
    {.Name = "lbImportacao", .Parent = "tsInconsistencia", .Bounds = {8, 8, 400, 20}, .FontBold = true, .FontSize = 13},
    {.Name = "lbArquivo", .Parent = "tsInconsistencia", .Bounds = {8, 38, 400, 16}},
    {.Name = "edCaminho", .Parent = "tsInconsistencia", .Bounds = {8, 56, 700, 24}},
    {.Name = "btnArquivo", .Parent = "tsInconsistencia", .Bounds = {714, 56, 160, 24}},
    {.Name = "lbLoteRetorno", .Parent = "tsInconsistencia", .Bounds = {8, 90, 40, 16}, .FontBold = true},
    {.Name = "lblLote", .Parent = "tsInconsistencia", .Bounds = {50, 90, 120, 16}},
    {.Name = "lbFichasRetorno", .Parent = "tsInconsistencia", .Bounds = {180, 90, 50, 16}, .FontBold = true},
    {.Name = "lblFichas", .Parent = "tsInconsistencia", .Bounds = {232, 90, 100, 16}},
    {.Name = "lbErrosRetorno", .Parent = "tsInconsistencia", .Bounds = {340, 90, 80, 16}, .FontBold = true},
    {.Name = "lblErros", .Parent = "tsInconsistencia", .Bounds = {422, 90, 100, 16}},
    {.Name = "dbgFichas", .Parent = "tsInconsistencia", .Bounds = {8, 114, 240, 440}, .Tag = 88},
    {.Name = "lbERRO1", .Parent = "tsInconsistencia", .Bounds = {256, 114, 400, 16}},
    {.Name = "dbeERRO1", .Parent = "tsInconsistencia", .Bounds = {256, 132, 620, 120}},
    {.Name = "lbERRO2", .Parent = "tsInconsistencia", .Bounds = {256, 258, 400, 16}},
    {.Name = "dbeERRO2", .Parent = "tsInconsistencia", .Bounds = {256, 276, 620, 120}},
    {.Name = "lbERRO3", .Parent = "tsInconsistencia", .Bounds = {256, 402, 400, 16}},
    {.Name = "dbeERRO3", .Parent = "tsInconsistencia", .Bounds = {256, 420, 620, 100}},
    {.Name = "btnImprimir", .Parent = "tsInconsistencia", .Bounds = {676, 526, 200, 28}, .ScreenMask = "Aguarde..."},
    {.Name = "imgChecked", .Parent = "tsInconsistencia", .Bounds = {0, 0, 16, 16}, .Visible = false},
    {.Name = "imgUnChecked", .Parent = "tsInconsistencia", .Bounds = {0, 0, 16, 16}, .Visible = false},
};

constexpr TColumnRow kColunas[] = {
    {.Field = "NFICHA", .Title = "Ficha", .Width = 100},
    {.Field = "TIPO", .Title = "Tipo", .Width = 50},
    {.Field = "FLG_OK", .Title = "OK", .Width = 50, .Alignment = taCenter},
};

std::string LeArquivo(const std::string& caminho) {
  std::ifstream in(caminho, std::ios::binary);
  if (!in) throw Exception("Erro ao efetuar o upload.");
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

bool TerminaEmCSV(const std::string& caminho) {
  const size_t p = caminho.rfind('.');
  return p != std::string::npos && UpperCase(caminho.substr(p)) == ".CSV";
}

}  // namespace

TAbaInconsistencia::TAbaInconsistencia(TForm& hub)
    : lbImportacao(&hub, "lbImportacao", "Importação / Retorno"),
      lbArquivo(&hub, "lbArquivo", "Arquivo de Inconsistência gerado no ESUS"),
      edCaminho(&hub, "edCaminho"),
      btnArquivo(&hub, "btnArquivo", "Carregar Arquivo"),
      lbLoteRetorno(&hub, "lbLoteRetorno", "Lote:"),
      lblLote(&hub, "lblLote", "..."),
      lbFichasRetorno(&hub, "lbFichasRetorno", "Fichas:"),
      lblFichas(&hub, "lblFichas", "..."),
      lbErrosRetorno(&hub, "lbErrosRetorno", "Problemas:"),
      lblErros(&hub, "lblErros", "..."),
      cdsFichas(&hub, "cdsFichas"),
      dsFichas(&hub, "dsFichas"),
      dbgFichas(&hub, "dbgFichas"),
      lbERRO1(&hub, "lbERRO1", "Problemas com regras:"),
      lbERRO2(&hub, "lbERRO2", "Problemas com dados obrigatórios:"),
      lbERRO3(&hub, "lbERRO3", "Problemas com a estrutura do arquivo:"),
      dbeERRO1(&hub, "dbeERRO1"),
      dbeERRO2(&hub, "dbeERRO2"),
      dbeERRO3(&hub, "dbeERRO3"),
      btnImprimir(&hub, "btnImprimir", "Imprimir Retorno Tratado"),
      imgChecked(&hub, "imgChecked"),
      imgUnChecked(&hub, "imgUnChecked"),
      repRel(&hub, "repRel"),
      ppFichas_("Fichas", cdsFichas) {
  ApplyLayout(hub, kLayout);
  edCaminho.SetReadOnly(true);
  imgChecked.SetUrl("imgs/relatorios/checked.svg");
  imgUnChecked.SetUrl("imgs/relatorios/unchecked.svg");
  dsFichas.SetDataSet(&cdsFichas);
  dbgFichas.SetDataSource(&dsFichas);
  dbgFichas.SetReadOnly(true);
  dbgFichas.SetOptions(dgTitles | dgRowSelect | dgColumnResize | dgRowLines);
  AddColumns(dbgFichas, kColunas);
  for (auto [m, campo] : {std::pair{&dbeERRO1, "ERRO1"}, {&dbeERRO2, "ERRO2"}, {&dbeERRO3, "ERRO3"}}) {
    m->SetDataSource(&dsFichas);
    m->SetDataField(campo);
    m->SetReadOnly(true);
  }
  // The OK column shows a picture in place of its letter.
  dbgFichas.OnDrawColumnCell = [this](TDBGrid&, int, TColumn& c, TCellAttribs& a) {
    if (c.FieldName != "FLG_OK") return;
    const std::string v = cdsFichas.FieldByName("FLG_OK").AsString();
    a.Text = std::string();
    if (v == "S") a.ImageUrl = imgChecked.Url();
    else if (v == "N") a.ImageUrl = imgUnChecked.Url();
  };
  dbgFichas.OnDblClick = [this](TComponent&) { dbgFichasDblClick(); };
  btnArquivo.OnClick = [this](TComponent&) { btnArquivoClick(); };
  btnImprimir.OnClick = [this](TComponent&) { btnImprimirClick(); };
  repRel.AddPipeline(ppFichas_);
  repRel.AddPipeline(dm().ppCabUni);
  repRel.SetTemplateOriginal(std::string(retorno_esus_template()));
}

TAbaInconsistencia::~TAbaInconsistencia() = default;

void TAbaInconsistencia::btnArquivoClick() {
  bool recusado = false;
  TArquivoEnviado arquivo;
  try {
    arquivo = EnviaArquivo({.Formulario = "frmUploadRetorno",
                            .Componente = "uplAnexo",
                            .Titulo = "Upload de Arquivos do QUVO",
                            .Aceita = {},
                            .Limite = kLimiteRetorno},
                           recusado);
  } catch (const EAbort&) {
    throw;
  } catch (const Exception&) {
    recusado = true;
  }
  if (recusado) {
    Mensagem("Erro ao efetuar o upload.", 1);
    return;
  }
  if (arquivo.Caminho.empty()) return;  // the user gave up
  // The file is read where the upload put it: its name, chosen by the browser, never
  // becomes a path of ours, and that name is all the page shows of it.
  edCaminho.SetText(TerminaEmCSV(arquivo.Nome) ? arquivo.Nome : std::string());
  CarregaArquivoRetorno(arquivo.Caminho);
  ProcessaRetorno();
}

void TAbaInconsistencia::CarregaArquivoRetorno(const std::string& caminho) {
  stgFichas = NormalizaRetornoESUS(TextoRetornoESUS(LeArquivo(caminho)));
  cdsFichas.Close();
  cdsFichas.SetFiltered(false);
  cdsFichas.FieldDefs = {
      FieldDef("CD_UNIDADE", ftInteger), FieldDef("NFICHA", ftString, 20), FieldDef("ERRO1", ftMemo),
      FieldDef("ERRO2", ftMemo),         FieldDef("ERRO3", ftMemo),        FieldDef("TIPO", ftString, 4),
      FieldDef("DE_TIPO", ftString, 50), FieldDef("FLG_OK", ftString, 1),  FieldDef("MENU", ftString, 100)};
  cdsFichas.CreateDataSet();
}

void TAbaInconsistencia::Contadores(int problemas) {
  lblErros.SetCaption(std::to_string(problemas));
  lblFichas.SetCaption(std::to_string(cdsFichas.Active() ? cdsFichas.RecordCount() : 0));
}

void TAbaInconsistencia::ProcessaRetorno() {
  Tdm& d = dm();
  const TRetornoESUS r = LeRetornoESUS(stgFichas, d.cdsUA.FieldByName("CNES").AsInteger());
  if (!r.Erro.empty()) {
    Contadores(0);
    Mensagem(r.Erro, 1);
    return;
  }
  // The marks first, in one transaction: a failure leaves nothing marked and
  // nothing listed as if it were.
  try {
    MarcaRetornoESUS(d.Conexao, d.cdsUA.FieldByName("CD_UNIDADE").AsInteger(), r.Linhas);
  } catch (const EAbort&) {
    throw;
  } catch (const Exception& e) {
    Contadores(0);
    Mensagem("Não foi possível marcar as fichas rejeitadas; nada foi importado.\r" + std::string(e.what()), 1);
    return;
  }
  cdsFichas.DisableControls();
  for (const TLinhaRetornoESUS& l : r.Linhas) {
    cdsFichas.Append();
    cdsFichas.FieldByName("CD_UNIDADE").SetAsInteger(l.CNES);
    cdsFichas.FieldByName("NFICHA").SetAsString(l.Tipo.NFICHA);
    cdsFichas.FieldByName("TIPO").SetAsString(l.Tipo.TIPO);
    cdsFichas.FieldByName("DE_TIPO").SetAsString(l.Tipo.DE_TIPO);
    cdsFichas.FieldByName("MENU").SetAsString(l.Tipo.MENU);
    cdsFichas.FieldByName("FLG_OK").SetAsString(l.Problema ? "N" : "S");
    if (!l.ERRO1.empty()) cdsFichas.FieldByName("ERRO1").SetAsString(l.ERRO1);
    if (!l.ERRO2.empty()) cdsFichas.FieldByName("ERRO2").SetAsString(l.ERRO2);
    if (!l.ERRO3.empty()) cdsFichas.FieldByName("ERRO3").SetAsString(l.ERRO3);
    cdsFichas.Post();
  }
  cdsFichas.SetFilter("FLG_OK='N' OR FLG_OK='X'");
  cdsFichas.SetFiltered(true);
  cdsFichas.First();
  cdsFichas.EnableControls();
  Contadores(r.Problemas);
  if (r.OutraUnidade > 0) Mensagem(std::to_string(r.OutraUnidade) + " linha(s) de outra unidade não importada(s).", 2);
}

void TAbaInconsistencia::Tratada() {
  cdsFichas.Edit();
  cdsFichas.FieldByName("FLG_OK").SetAsString("X");
  cdsFichas.Post();
}

void TAbaInconsistencia::dbgFichasDblClick() {
  if (!cdsFichas.Active() || cdsFichas.IsEmpty()) return;
  const std::string tipo = cdsFichas.FieldByName("TIPO").AsString();
  const std::string nficha = cdsFichas.FieldByName("NFICHA").AsString();
  const Variant unidade = dm().cdsUA.FieldByName("CD_UNIDADE").Value();
  if (tipo == "FCDT") {
    TPedidoTela p{"", "frmESUS_Cadastro_Domiciliar", 0};
    p.Com("edSegmento", Variant(nficha.substr(0, 2)))
        .Com("edArea", Variant(nficha.substr(std::min<size_t>(2, nficha.size()), 4)))
        .Com("edMicroArea", Variant(nficha.substr(std::min<size_t>(6, nficha.size()), 2)))
        .Com("edFamilia", Variant(nficha.substr(std::min<size_t>(8, nficha.size()), 4)));
    const TResultadoTela r = AbreTela(std::move(p), "Cadastro Domiciliar e Territorial");
    if (r.ModalResult != mrNone && !r.Valor("Tag").IsNull() && r.Valor("Tag").AsInt() == 0) Tratada();
    return;
  }
  // Every other screen takes the record by its number.
  int numero = 0;
  if (!NumeroRetornoESUS(nficha, numero)) {
    Mensagem("A ficha \"" + nficha + "\" não tem um número que este sistema conheça.", 2);
    return;
  }
  if (tipo == "FDCI") {
    TPedidoTela p{"", "frmESUS_Cadastro_Individual", 0};
    const TResultadoTela r = AbreTela(std::move(p.Com("NMATRICULA", Variant(numero))), "Cadastro Individual");
    if (r.ModalResult != mrNone && !r.Valor("Tag").IsNull() && r.Valor("Tag").AsInt() == 0) Tratada();
    return;
  }
  // Each through its own provider, as the screens open them: a detached copy
  // could not be saved back.
  auto carrega = [&unidade, numero](TClientDataSet& cds, TSQLQuery& sql, const std::string& texto, const char* chave) {
    cds.Close();
    sql.SetSQL(texto);
    cds.SetCommandText(texto);
    cds.Params.ParamByName("CD_UNIDADE").SetValue(unidade);
    cds.Params.ParamByName(chave).SetValue(Variant(numero));
    cds.Open();
  };
  TResultadoTela r;
  if (tipo == "FDVT") {
    TPedidoTela p{"", "frmESUS_Visitas", 3};
    r = AbreTela(std::move(p.Com("NFICHA", Variant(numero))), "Visitas Territoriais");
  } else if (tipo == "FDAC") {
    TdmVel& v = dmVel();
    TfrmAtividade_Coletiva& atividade = frmAtividade_Coletiva();
    carrega(v.cdsAtvCol, v.sqlAtvCol, TColetiva.Get_SQL(2), "NCOLETIVA");
    carrega(atividade.cdsACProf, v.sqlACProf, TColetiva_prof.Get_SQL(2), "NCOLETIVA");
    carrega(atividade.cdsACPac, v.sqlACPac, TColetiva_pacientes.Get_SQL(2), "NCOLETIVA");
    carrega(v.cdsProd, v.sqlProd, TProducao.Get_SQL(6), "NCOLETIVA");
    TPedidoTela p{"", "frmAtividade_Coletiva", 2};
    r = AbreTela(std::move(p.Com("NCOLETIVA", Variant(numero))), "Atividades Coletivas");
  } else {
    TdmVel& v = dmVel();
    carrega(v.cdsPos, v.sqlPos, TFichaatendimento.Get_SQL(2), "NFICHA");
    TPedidoTela p{"", "frmESUS_Atendimentos", 3};
    r = AbreTela(std::move(p.Com("edNFicha", Variant(numero))), "Fichas de Atendimento");
  }
  if (r.ModalResult != mrNone) Tratada();
}

void TAbaInconsistencia::btnImprimirClick() {
  if (!cdsFichas.Active() || cdsFichas.IsEmpty()) {
    Mensagem("Não há nada para imprimir!", 0);
    return;
  }
  try {
    ImprimeRelatorio("CID", repRel);
  } catch (const EAbort&) {
    throw;
  } catch (const Exception&) {
    while (cdsFichas.ControlsDisabled()) cdsFichas.EnableControls();
    Mensagem("Não há nada para imprimir!", 0);
  }
}

}  // namespace vel::esus
