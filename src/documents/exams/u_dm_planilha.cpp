/*
 * Prepares and prints the result report of a laboratory requisition, and sets up three more
 * reports on the same data pipelines. ImprimeResultado calls Prepara, which loads the requisition,
 * its items and the signatures in that order, because the later steps read fields of the
 * requisition. The constructor attaches the print handlers, which run while the report is printed
 * and decide visibility, text and signature from the current row. The functions in namespace
 * resultado hold the calculations and touch no dataset. Queries go through the shared
 * dm().cdsGet_Data, so whatever was open there is closed.
 */
#include "documents/exams/u_dm_planilha.h"

#include <cmath>

#include "consultation/clinical/u_valores_normais.h"
#include "data/u_classe_base.h"
#include "data/u_funcoes_data.h"
#include "data/u_log_servidor.h"
#include "data/u_mensagens.h"
#include "data/utf8.h"
#include "frame/u_cliente.h"
#include "frame/u_dm.h"
#include "frame/u_mm.h"
#include "model/u_classe_ex_req_exames.h"
#include "model/u_classe_ex_requisicao.h"
#include "platform/db/field.h"
#include "platform/report/dataset_pipeline.h"
#include "platform/text/encoding.h"
#include "platform/text/format.h"
#include "platform/ui/session.h"
#include "reports/framework/u_mm_relatorio.h"
#include "comprovante_retirada_template.h"
#include "mapa_trabalho_template.h"
#include "planilha_bancada_template.h"
#include "requisicao_resultado_template.h"

namespace vel {

TdmPlanilha& dmPlanilha() { return SessionInstance<TdmPlanilha>(); }

namespace resultado {

// Gives the age in the largest unit that reaches 1, with the letter of that unit. Three years and
// two months give 3, "3 anos", "A"; no full year but seven months gives 7, "7 meses", "M"; less
// than a month is counted in days. If either date is null, the default TIdade is returned.
TIdade IdadeNaRequisicao(const Variant& Nascimento, const Variant& Requisicao) {
  TIdade r;
  if (Nascimento.IsNull() || Requisicao.IsNull()) return r;
  const TIdadeExame i = IdadeNaData(Nascimento.AsDateTime(), Requisicao.AsDateTime());
  if (i.Anos >= 1) {
    r = {i.Anos, std::to_string(i.Anos) + " anos", "A"};
  } else if (i.Meses >= 1) {
    r = {i.Meses, std::to_string(i.Meses) + " meses", "M"};
  } else {
    r = {i.Dias, std::to_string(i.Dias) + " dias", "D"};
  }
  return r;
}

// Splits an item into the main value and a percentage. With only Resultado "12" and the mark "*",
// Principal is "12*" and Percentual is left empty. With Resultado "45" and Resultado2 "5000",
// Percentual is "45%" and Principal is "5000". A blank Resultado gets no percent sign.
TValores Valores(const std::string& Resultado, const std::string& Resultado2, const Variant& Destacar) {
  TValores v;
  v.Principal = Resultado + (Destacar.IsNull() ? std::string() : Destacar.AsString());
  if (!Trim(Resultado2).empty()) {
    v.Percentual = Trim(Resultado).empty() ? Resultado : Resultado + "%";
    v.Principal = Resultado2;
  }
  return v;
}

// Counts carriage returns, so a CR LF pair is one break: "a\r\nb" has two lines and gives 30.
// Empty text still takes one line, 15.
int AlturaValorNormal(const std::string& ValoresNormais) {
  int linhas = 1;
  for (char c : ValoresNormais)
    if (c == '\r') ++linhas;
  return 15 * linhas;
}

// Whoever released the item signs it; the requisition's professional is the fallback when no
// release is recorded.
Variant ProfissionalAssinatura(const Variant& Liberou, const Variant& Responsavel) {
  return Liberou.IsNull() ? Responsavel : Liberou;
}

std::string LocalData(const std::string& Municipio, TDateTime Dia) {
  // The quoted 'de' is literal text; without the quotes its d would be read as a day code.
  return Municipio + ", " + FormatDateTime("dddd, d 'de' mmmm 'de' yyyy", Dia);
}

}  // namespace resultado

namespace {

// Only a capital S counts as yes; blanks around it, as in a padded column, are ignored.
bool Flag(const Variant& v) { return Trim(v.AsString()) == "S"; }

// Runs a query on the shared dataset and passes the rows to destino, closing what it held before.
// The command text is set first because the parameters are then found by name, so each name in ps
// must occur in the SQL.
void Le(TClientDataSet& destino, const std::string& sql, std::initializer_list<std::pair<const char*, Variant>> ps) {
  Tdm& d = dm();
  d.cdsGet_Data.Close();
  d.cdsGet_Data.SetCommandText(sql);
  for (auto& [n, v] : ps) d.cdsGet_Data.Params.ParamByName(n).SetValue(v);
  destino.Close();
  d.cdsGet_Data.OpenSetDataTo(destino);
  d.cdsGet_Data.Close();
}

}  // namespace

std::string_view TdmPlanilha::TemplateRequisicao() { return requisicao_resultado_template(); }
std::string_view TdmPlanilha::TemplatePlanilha() { return planilha_bancada_template(); }
std::string_view TdmPlanilha::TemplateComprovante() { return comprovante_retirada_template(); }
std::string_view TdmPlanilha::TemplateMapa() { return mapa_trabalho_template(); }

TdmPlanilha::TdmPlanilha(TComponent* owner) : TDataModule(owner, "dmPlanilha") {
  // cdsItens is offered under two names, Exames and DBImp, so templates can refer to the items by
  // either one.
  const std::pair<const char*, TClientDataSet*> pp[] = {{"Requisicao", &cdsReq}, {"Exames", &cdsItens},
                                                        {"DBImp", &cdsItens},    {"ItensReq", &cdsItensReq},
                                                        {"ListaEx", &cdsLisEx},  {"Assinaturas", &cdsAssinatura}};
  for (auto& [nome, cds] : pp) {
    // Held by unique_ptr, so a pipeline keeps its address when the vector grows; the reports have
    // been given references to it.
    pipelines_.push_back(std::make_unique<report::DataSetPipeline>(nome, *cds));
    for (TReport* r : {&ppRequisicao, &ppPlanilha, &ppComprovante, &ppMapa}) r->AddPipeline(*pipelines_.back());
  }
  ppRequisicao.SetTemplateOriginal(requisicao_resultado_template());
  ppPlanilha.SetTemplateOriginal(planilha_bancada_template());
  ppComprovante.SetTemplateOriginal(comprovante_retirada_template());
  ppMapa.SetTemplateOriginal(mapa_trabalho_template());
  // The worksheet: the result label where the exam has no name of its own, the group
  // and subgroup names and the method by their flags.
  ppPlanilha.OnBeforePrint("ppPlanLblResultado",
                           [](report::HookContext& c) { c.Visible = Trim(c.Field("EXAME").AsString()).empty(); });
  ppPlanilha.OnBeforePrint("ppPlanNM_GRUPOEXA", [](report::HookContext& c) { c.Visible = Flag(c.Field("EXIBE_GRUPO")); });
  ppPlanilha.OnBeforePrint("ppPlanNM_SUBGRUPOEXA",
                           [](report::HookContext& c) { c.Visible = Flag(c.Field("EXIBE_SUBGRU")); });
  for (const char* n : {"ppPlanLblMetodo", "ppPlanDE_METODO"})
    ppPlanilha.OnBeforePrint(n, [](report::HookContext& c) { c.Visible = Flag(c.Field("FLAG_IMPMETODO")); });

  // The calculated fields are created before the dataset opens because OnCalcFields writes to them
  // by name. AddFields comes first, for the query's own columns.
  cdsReq.BeforeOpen = [](TDataSet& ds) {
    TClasse_Base::AddFields(ds);
    TClasse_Base::AddFieldsCalculated(ds, "CHAVE_WEB", ftString, 100);
    TClasse_Base::AddFieldsCalculated(ds, "IDADE", ftInteger, 0);
    TClasse_Base::AddFieldsCalculated(ds, "IDADE_DESCR", ftString, 20);
    TClasse_Base::AddFieldsCalculated(ds, "TIPO_IDADE", ftString, 1);
    TClasse_Base::AddFieldsCalculated(ds, "USUARIO_IMPRIMIU", ftString, 60);
  };
  cdsReq.OnCalcFields = [this](TDataSet& ds) {
    // The results portal finds the requisition by its number from the third
    // character on, enciphered with the installation's web key.
    const std::string nr = ds.FieldByName("NR_REQUI").AsString();
    std::string chave;
    try {
      // Skips two characters and takes at most 11: "0012345678901" gives "12345678901". The length
      // test keeps substr from starting beyond the end of a short number.
      chave = Crip.TextToCriptoHex(nr.size() > 2 ? nr.substr(2, 11) : std::string());
    } catch (const std::exception& e) {
      // A failed encryption is logged and leaves the key empty, so the requisition still opens and
      // prints.
      LogServidor(std::string("Chave web da requisição: ") + e.what());
    }
    ds.FieldByName("CHAVE_WEB").SetAsString(chave);
    // Set before the early return below, so a requisition without a birth or request date has age
    // 0 instead of null.
    ds.FieldByName("IDADE").SetAsInteger(0);
    ds.FieldByName("USUARIO_IMPRIMIU").SetAsString(uMM().US_NOME);
    // FindField is used because a query may lack these columns; the null test then skips the age
    // instead of failing.
    TField* nasc = ds.FindField("DATANASCIMENTO");
    TField* req = ds.FindField("DT_REQUER");
    if (!nasc || !req || nasc->IsNull() || req->IsNull()) return;
    const resultado::TIdade i = resultado::IdadeNaRequisicao(nasc->Value(), req->Value());
    ds.FieldByName("IDADE").SetAsInteger(i.Idade);
    ds.FieldByName("IDADE_DESCR").SetAsString(i.Descricao);
    ds.FieldByName("TIPO_IDADE").SetAsString(i.Tipo);
  };

  // Every handler reads only what the row has: a stored layout may lack an item.
  TReport& r = ppRequisicao;
  // The tag is read each time a handler runs, not when it is attached, so the value Prepara sets
  // later takes effect.
  auto completo = [this] { return ppRequisicao.Tag == 1; };
  // The exam name prints for S and the generic label for N; with any other value neither one
  // appears.
  r.OnBeforePrint("ppEXAME", [](report::HookContext& c) { c.Visible = Trim(c.Field("EXIBE_EXAME").AsString()) == "S"; });
  r.OnBeforePrint("ppLblResultado",
                  [](report::HookContext& c) { c.Visible = Trim(c.Field("EXIBE_EXAME").AsString()) == "N"; });
  r.OnBeforePrint("ppResultAnt",
                  [completo](report::HookContext& c) { c.Visible = completo() && Flag(c.Field("FLAG_IMPRESULANT")); });
  r.OnBeforePrint("ppResultado", [](report::HookContext& c) {
    c.font.bold = Flag(c.Field("FLAG_NEGRITO"));
    c.font.underline = Flag(c.Field("FLAG_SUBLINHADO"));
  });
  // This handler and the next call the same function and take one half each, so the main value and
  // the percentage cannot disagree on the rule.
  r.OnGetText("ppResultado", [](report::HookContext& c) {
    c.Text =
        resultado::Valores(c.Field("DE_RESULTADO").AsString(), c.Field("DE_RESULTADO2").AsString(), c.Field("FLAG_DESTACAR"))
            .Principal;
  });
  r.OnGetText("ppResultado2", [](report::HookContext& c) {
    c.Text =
        resultado::Valores(c.Field("DE_RESULTADO").AsString(), c.Field("DE_RESULTADO2").AsString(), c.Field("FLAG_DESTACAR"))
            .Percentual;
  });
  r.OnBeforePrint("ppResultado2",
                  [](report::HookContext& c) { c.Visible = !Trim(c.Field("DE_RESULTADO2").AsString()).empty(); });
  r.OnBeforePrint("ppRESERVADO", [](report::HookContext& c) { c.Visible = !Trim(c.Field("RESERVADO").AsString()).empty(); });
  // In the complete report the block is hidden when an item has no normal values; otherwise it is
  // always shown.
  r.OnBeforePrint("ppUnid_ValorNormal", [completo](report::HookContext& c) {
    c.Visible = !completo() || !c.Field("VALORES_NORMAIS").AsString().empty();
  });
  r.OnBeforePrint("ppNM_GRUPOEXA", [](report::HookContext& c) { c.Visible = Flag(c.Field("EXIBE_GRUPO")); });
  r.OnBeforePrint("ppNM_SUBGRUPOEXA", [](report::HookContext& c) { c.Visible = Flag(c.Field("EXIBE_SUBGRU")); });
  // Builds the handler for the method and material lines: the report must be complete and the
  // item's flag set. A null flag would leave only the first condition. The pointer is kept in the
  // handler, so the name passed must outlive it, as a string literal does.
  auto rodape = [completo](const char* flag) {
    return [completo, flag](report::HookContext& c) { c.Visible = completo() && (!flag || Flag(c.Field(flag))); };
  };
  r.OnBeforePrint("ppLblMetodo", rodape("FLAG_IMPMETODO"));
  r.OnBeforePrint("ppDE_METODO", rodape("FLAG_IMPMETODO"));
  r.OnBeforePrint("ppLblMaterial", rodape("FLAG_IMPMATERIAL"));
  r.OnBeforePrint("ppDE_MATERIAL", rodape("FLAG_IMPMATERIAL"));
  r.OnBeforePrint("ppOBSER", [completo](report::HookContext& c) { c.Visible = completo() && !c.Field("OBSER").IsNull(); });
  r.OnBeforePrint("ppRegComprovante", [](report::HookContext& c) { c.Visible = false; });
  r.OnBeforePrint("ppLinha_Resultado", [](report::HookContext& c) { c.Visible = false; });
  // The signature of who released the item, else of the requisition's professional;
  // without one the picture stays blank (never the one of the line before).
  r.OnBeforePrint("ppImage1", [this](report::HookContext& c) {
    const Variant prof =
        resultado::ProfissionalAssinatura(c.Field("Exames", "CD_PROF_LIBEROU"), c.Field("Requisicao", "CD_PROF"));
    // Image and visibility are reset before any return, so every path that finds no signature ends
    // with a hidden, empty picture.
    c.Image.clear();
    c.Visible = false;
    if (prof.IsNull() || !cdsAssinatura.Active()) return;
    std::string bytes;
    // Stops at the first row of this professional that holds a signature. WithRecord gives access
    // to row i, and the codes are compared as text.
    for (int i = 0; i < cdsAssinatura.RecordCount() && bytes.empty(); ++i)
      cdsAssinatura.WithRecord(i, [&] {
        if (cdsAssinatura.FieldByName("CD_PROF").AsString() == prof.AsString())
          bytes = cdsAssinatura.FieldByName("ASSINATURA").AsString();
      });
    if (bytes.empty()) return;
    c.Image = bytes;
    c.Visible = true;
  });
  r.OnGetText("ppVariable3", [](report::HookContext& c) {
    TClientDataSet& cli = AbreCliente();
    c.Text = resultado::LocalData(cli.IsEmpty() ? std::string() : cli.FieldByName("MUNICIPIO").AsString(), Date());
  });
}

// The reports are told to drop each pipeline while it still exists; the members themselves are
// destroyed only after this body has run.
TdmPlanilha::~TdmPlanilha() {
  for (auto& p : pipelines_)
    for (TReport* r : {&ppRequisicao, &ppPlanilha, &ppComprovante, &ppMapa}) r->RemovePipeline(p->Name());
}

// The normal values that apply to the patient's sex and age at the request, one a line.
void TdmPlanilha::PreencheValoresNormais() {
  const TField& nasc = cdsReq.FieldByName("DATANASCIMENTO");
  const TField& dia = cdsReq.FieldByName("DT_REQUER");
  // The vel:: prefix is required: inside the class the plain name means this method, which would
  // hide the free function. A missing date is passed as nullopt.
  vel::PreencheValoresNormais(cdsItens, cdsReq.FieldByName("SEXO").AsString(),
                              nasc.IsNull() ? std::nullopt : std::optional<TDateTime>(nasc.AsDateTime()),
                              dia.IsNull() ? std::nullopt : std::optional<TDateTime>(dia.AsDateTime()));
}

// Loads everything the result report needs and returns false, after a message and with the
// datasets closed, when the requisition or its items come back empty. On success the datasets stay
// open and the caller must call Fecha once it has printed.
bool TdmPlanilha::Prepara(const TPedidoResultado& p) {
  Le(cdsReq, TEx_requisicao.Get_SQL(26),
     {{"CD_UNIDADE", Variant(p.Unidade)},
      {"NR_REQUI", Variant(p.Requisicao)},
      {"CD_EXAME", Variant(p.Exame)},
      {"CD_GRUPOEXA", Variant(p.Grupo)},
      {"DT_REQUER", Variant::FromDate(p.Data)}});
  if (cdsReq.IsEmpty()) {
    Fecha();
    Mensagem("Resultado do exame não encontrado ou ainda não liberado!", 1);
    return false;
  }
  Le(cdsItens, TEx_req_exames.Get_SQL(18),
     {{"CD_UNIDADE", Variant(p.Unidade)},
      {"NR_REQUI", Variant(p.Requisicao)},
      {"CD_EXAME", Variant(p.Exame)},
      {"GRUPO", Variant(p.Grupo)},
      {"TODOS", Variant(p.Todos ? "S" : "N")}});
  if (cdsItens.IsEmpty()) {
    Fecha();
    Mensagem("Resultado do exame não encontrado ou ainda não liberado!", 1);
    return false;
  }
  // Needs both datasets: it reads sex, birth and request date from the requisition and fills the
  // items.
  PreencheValoresNormais();
  // Fetches the signatures of the requisition's professional and of everyone who released an item
  // in it, the two sources ppImage1 chooses from.
  Le(cdsAssinatura,
     "SELECT P.CD_PROF, P.ASSINATURA FROM EX_PROFISSIONAIS P WHERE (P.CD_PROF = :CD_PROF) OR (P.CD_PROF IN (SELECT "
     "IT.CD_PROF_LIBEROU FROM EX_REQ_ITENS IT WHERE IT.CD_UNIDADE = :CD_UNIDADE AND IT.NR_REQUI = :NR_REQUI))",
     {{"CD_PROF", cdsReq.FieldByName("CD_PROF").Value()},
      {"CD_UNIDADE", Variant(p.Unidade)},
      {"NR_REQUI", Variant(p.Requisicao)}});
  cdsReq.First();
  cdsItens.First();
  cdsAssinatura.First();
  // The built-in template is loaded first and again whenever the EXRESUL layout is not found or
  // throws, so a layout that failed partway is not what gets printed.
  ppRequisicao.CarregaTemplateOriginal();
  try {
    if (!CarregaLayoutPadrao(ppRequisicao, "EXRESUL")) ppRequisicao.CarregaTemplateOriginal();
  } catch (const std::exception& e) {
    LogServidor(std::string("Layout EXRESUL: ") + e.what());
    ppRequisicao.CarregaTemplateOriginal();
  }
  // Turns on the complete form, which the print handlers test through completo; without it,
  // method, material, remarks and previous results stay hidden.
  ppRequisicao.Tag = 1;
  return true;
}

void TdmPlanilha::ImprimeResultado(const TPedidoResultado& Pedido) {
  // Prepara has already closed the datasets and told the user, so there is nothing left to undo.
  if (!Prepara(Pedido)) return;
  ppRequisicao.DeviceType = "Screen";
  ImprimeRelatorio("requisicao_requisicao", ppRequisicao);
  Fecha();
}

// Closes the three datasets that Prepara fills; also used when Prepara gives up halfway.
void TdmPlanilha::Fecha() {
  for (TClientDataSet* c : {&cdsItens, &cdsReq, &cdsAssinatura}) c->Close();
}

}  // namespace vel
