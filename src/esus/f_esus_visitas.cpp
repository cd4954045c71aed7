#include "esus/f_esus_visitas.h"

#include "data/u_classe_base.h"
#include "data/u_estados_tela.h"
#include "data/u_executa_sql.h"
#include "data/u_faixa_texto.h"
#include "data/u_funcoes_data.h"
#include "data/u_log_servidor.h"
#include "data/u_mensagens.h"
#include "data/u_rotinas_dataset.h"
#include "data/utf8.h"
#include "esus/f_pesq_imovel.h"
#include "esus/u_filtros_registro_esus.h"
#include "ficha_visita_template.h"
#include "frame/f_pesquisa_simples.h"
#include "frame/u_dm.h"
#include "frame/u_dm_lista.h"
#include "frame/u_dm_velantrio.h"
#include "frame/u_escolhe_codigo.h"
#include "frame/u_mm.h"
#include "frame/u_registro_telas.h"
#include "frame/u_sessao_atual.h"
#include "model/u_classe_especialidades.h"
#include "model/u_classe_visita_esus.h"
#include "platform/core/datetime.h"
#include "platform/core/errors.h"
#include "platform/text/format.h"
#include "platform/ui/layout.h"
#include "platform/ui/session.h"
#include "reports/framework/u_mm_relatorio.h"

namespace vel {

TfrmESUS_Visitas& frmESUS_Visitas() { return SessionInstance<TfrmESUS_Visitas>(); }

namespace {

constexpr TLayoutRow kLayout[] = {
    {.Name = "frmESUS_Visitas", .Bounds = {0, 0, 1000, 640}, .Caption = ".: Cadastro de Visitas Territoriais"},
    {.Name = "btnDuplicar", .Parent = "pnTopo", .Bounds = {377, 5, 90, 28}},
    {.Name = "btnFicha", .Parent = "pnTopo", .Bounds = {470, 5, 90, 28}},
    {.Name = "btnLayout", .Parent = "pnTopo", .Bounds = {563, 5, 90, 28}},
    {.Name = "pnFiltros", .Parent = "tsVisualizar", .Align = alTop, .Height = 56},
    {.Name = "lblFicha", .Parent = "pnFiltros", .Bounds = {8, 4, 80, 17}},
    {.Name = "edNumero", .Parent = "pnFiltros", .Bounds = {8, 22, 70, 24}, .Tag = 3},
    {.Name = "lblPeriodo", .Parent = "pnFiltros", .Bounds = {86, 4, 200, 17}},
    {.Name = "edData1", .Parent = "pnFiltros", .Bounds = {86, 22, 120, 24}, .Tag = 3},
    {.Name = "edData2", .Parent = "pnFiltros", .Bounds = {210, 22, 120, 24}, .Tag = 3},
    {.Name = "lblMedico", .Parent = "pnFiltros", .Bounds = {338, 4, 100, 17}},
    {.Name = "edMedico", .Parent = "pnFiltros", .Bounds = {338, 22, 80, 24}, .Tag = 3},
    {.Name = "btnPesquisa_Medico", .Parent = "pnFiltros", .Bounds = {420, 22, 28, 24}, .Tag = 88},
    {.Name = "lblEspec", .Parent = "pnFiltros", .Bounds = {456, 4, 100, 17}},
    {.Name = "edEspec", .Parent = "pnFiltros", .Bounds = {456, 22, 50, 24}, .Tag = 3},
    {.Name = "btnPesquisa_Especialidade", .Parent = "pnFiltros", .Bounds = {508, 22, 28, 24}, .Tag = 88},
    {.Name = "lblDesfecho", .Parent = "pnFiltros", .Bounds = {544, 4, 100, 17}},
    {.Name = "cbDesfecho", .Parent = "pnFiltros", .Bounds = {544, 22, 120, 24}, .Tag = 3},
    {.Name = "btnPesquisa", .Parent = "pnFiltros", .Bounds = {672, 22, 90, 26}, .ScreenMask = "Carregando..."},
    {.Name = "lblDATA", .Parent = "tsCadastro", .Bounds = {10, 6, 120, 17}},
    {.Name = "dbeDATA", .Parent = "tsCadastro", .Bounds = {10, 24, 120, 24}},
    {.Name = "lblHORA", .Parent = "tsCadastro", .Bounds = {140, 6, 60, 17}},
    {.Name = "dbeHORA", .Parent = "tsCadastro", .Bounds = {140, 24, 60, 24}},
    {.Name = "lblCD_MEDICO", .Parent = "tsCadastro", .Bounds = {210, 6, 200, 17}},
    {.Name = "dbeCD_MEDICO", .Parent = "tsCadastro", .Bounds = {210, 24, 80, 24}},
    {.Name = "btnBusca_Medico", .Parent = "tsCadastro", .Bounds = {292, 24, 28, 24}},
    {.Name = "dbeMEDICO", .Parent = "tsCadastro", .Bounds = {324, 24, 300, 24}, .Tag = 1},
    {.Name = "lblCD_ESPEC", .Parent = "tsCadastro", .Bounds = {634, 6, 200, 17}},
    {.Name = "dbeCD_ESPEC", .Parent = "tsCadastro", .Bounds = {634, 24, 50, 24}},
    {.Name = "btnBusca_Espec", .Parent = "tsCadastro", .Bounds = {686, 24, 28, 24}},
    {.Name = "dbeESPECIFICACAO", .Parent = "tsCadastro", .Bounds = {718, 24, 250, 24}, .Tag = 1},
    {.Name = "dbxFLG_COMPARTILHADO", .Parent = "tsCadastro", .Bounds = {10, 56, 400, 20}},
    {.Name = "gbImovel", .Parent = "tsCadastro", .Bounds = {10, 82, 958, 120}},
    {.Name = "dbxFLG_FORA", .Parent = "gbImovel", .Bounds = {10, 20, 120, 20}},
    {.Name = "lblSEGMENTO", .Parent = "gbImovel", .Bounds = {140, 20, 50, 17}},
    {.Name = "dbeSEGMENTO", .Parent = "gbImovel", .Bounds = {140, 38, 40, 24}, .Tag = 1},
    {.Name = "lblAREA", .Parent = "gbImovel", .Bounds = {186, 20, 50, 17}},
    {.Name = "dbeAREA", .Parent = "gbImovel", .Bounds = {186, 38, 60, 24}, .Tag = 1},
    {.Name = "lblMICROAREA", .Parent = "gbImovel", .Bounds = {252, 20, 70, 17}},
    {.Name = "dbeMICROAREA", .Parent = "gbImovel", .Bounds = {252, 38, 50, 24}},
    {.Name = "lblFAMILIA", .Parent = "gbImovel", .Bounds = {310, 20, 70, 17}},
    {.Name = "dbeFAMILIA", .Parent = "gbImovel", .Bounds = {310, 38, 60, 24}, .Tag = 1},
    {.Name = "btnBusca_Domicilio", .Parent = "gbImovel", .Bounds = {372, 38, 28, 24}},
    {.Name = "lblFLG_TIPO_IMOVEL", .Parent = "gbImovel", .Bounds = {410, 20, 200, 17}},
    {.Name = "dbcFLG_TIPO_IMOVEL", .Parent = "gbImovel", .Bounds = {410, 38, 220, 24}},
    {.Name = "lblENDERECO", .Parent = "gbImovel", .Bounds = {10, 68, 200, 17}},
    {.Name = "dbeENDERECO", .Parent = "gbImovel", .Bounds = {10, 86, 500, 24}},
    {.Name = "lblNUMERO", .Parent = "gbImovel", .Bounds = {520, 68, 80, 17}},
    {.Name = "dbeNUMERO", .Parent = "gbImovel", .Bounds = {520, 86, 80, 24}},
    {.Name = "lblFLG_DESFECHO", .Parent = "tsCadastro", .Bounds = {10, 210, 200, 17}},
    {.Name = "dbcFLG_DESFECHO", .Parent = "tsCadastro", .Bounds = {10, 228, 200, 24}},
    {.Name = "gbMotivos", .Parent = "tsCadastro", .Bounds = {10, 260, 958, 110}},
    {.Name = "dbxFLG_CADASTRO", .Parent = "gbMotivos", .Bounds = {10, 22, 220, 20}},
    {.Name = "dbxFLG_PERIODICA", .Parent = "gbMotivos", .Bounds = {10, 46, 220, 20}},
    {.Name = "dbxFLG_AC_EDUCATIVA", .Parent = "gbMotivos", .Bounds = {10, 70, 220, 20}},
    {.Name = "dbxFLG_IM_FOCO", .Parent = "gbMotivos", .Bounds = {240, 22, 220, 20}},
    {.Name = "dbxFLG_AC_MECANICA", .Parent = "gbMotivos", .Bounds = {240, 46, 220, 20}},
    {.Name = "dbxFLG_TT_FOCAL", .Parent = "gbMotivos", .Bounds = {240, 70, 220, 20}},
    {.Name = "dbxFLG_CAMPANHA", .Parent = "gbMotivos", .Bounds = {470, 22, 260, 20}},
    {.Name = "dbxFLG_PREVENCAO", .Parent = "gbMotivos", .Bounds = {470, 46, 260, 20}},
    {.Name = "dbxFLG_OUTRO", .Parent = "gbMotivos", .Bounds = {470, 70, 260, 20}},
    {.Name = "lblOBSERVACAO", .Parent = "tsCadastro", .Bounds = {10, 378, 200, 17}},
    {.Name = "dbmOBSERVACAO", .Parent = "tsCadastro", .Bounds = {10, 396, 958, 90}},
};

constexpr TColumnRow kColunas[] = {
    {.Field = "NFICHA", .Title = "Ficha", .Width = 60, .TitleAlignment = taRightJustify, .Alignment = taRightJustify},
    {.Field = "DATA", .Title = "Data", .Width = 85},
    {.Field = "HORA", .Title = "Hora", .Width = 55},
    {.Field = "IMOVEL", .Title = "Tipo de Imovel", .Width = 150},
    {.Field = "ENDERECO", .Title = "Endereço", .Width = 220},
    {.Field = "NUMERO", .Title = "Número", .Width = 60},
    {.Field = "DESFECHO", .Title = "Desfecho", .Width = 90},
    {.Field = "MEDICO", .Title = "Profissional", .Width = 200},
    {.Field = "ESPECIFICACAO", .Title = "Especialidade", .Width = 160},
};

// The property types in the form's order, and the outcomes.
constexpr const char* kTiposTexto[] = {
    "Comércio", "Terreno baldio", "Ponto estratégico", "Escola", "Creche", "Estabelecimento religioso", "Domicílio"};
constexpr const char* kTiposCodigo[] = {"02", "03", "04", "05", "06", "12", "01"};
// The names the lists and prints give the codes.
constexpr const char* kNomesImovel =
    "CAST(CASE V.FLG_TIPO_IMOVEL WHEN '01' THEN 'DOMICILIO' WHEN '02' THEN 'COMERCIO' WHEN '03' THEN 'TERRENO BALDIO' "
    "WHEN '04' THEN 'PONTO ESTRATEGICO' WHEN '05' THEN 'ESCOLA' WHEN '06' THEN 'CRECHE' WHEN '12' THEN "
    "'ESTABELECIMENTO RELIGIOSO' END AS VARCHAR(25)) AS IMOVEL";
constexpr const char* kNomesDesfecho =
    "CAST(CASE V.FLG_DESFECHO WHEN '1' THEN 'REALIZADA' WHEN '2' THEN 'RECUSADA' ELSE 'AUSENTE' END AS VARCHAR(9)) AS "
    "DESFECHO";

// The reasons the outcome "Visita Realizada" enables ("Visita Periódica" goes by the type).
constexpr const char* kMotivos[] = {"FLG_CADASTRO", "FLG_AC_EDUCATIVA", "FLG_AC_MECANICA", "FLG_IM_FOCO",
                                    "FLG_TT_FOCAL", "FLG_CAMPANHA",     "FLG_PREVENCAO",   "FLG_OUTRO"};
// What Duplicar copies from the list's row.
constexpr const char* kCopiados[] = {
    "DATA",       "HORA",          "FLG_COMPARTILHADO", "CD_MEDICO",       "CD_ESPEC",        "FLG_FORA",     "SEGMENTO",
    "AREA",       "MICROAREA",     "FAMILIA",           "FLG_TIPO_IMOVEL", "ENDERECO",        "NUMERO",       "FLG_DESFECHO",
    "OBSERVACAO", "FLG_PERIODICA", "FLG_AC_EDUCATIVA",  "FLG_IM_FOCO",     "FLG_AC_MECANICA", "FLG_TT_FOCAL", "FLG_OUTRO"};

// The save checks in order: the message and the control that gets the focus.
struct TRegraVisita {
  std::string Mensagem;
  const char* Foco;
};
const TRegraVisita kRegras[] = {
    {"A data do lançamento é obrigatória!", "dbeDATA"},
    {"O horário do lançamento é obrigatório!", "dbeHORA"},
    {"O profissional responsável é obrigatório!", "dbeCD_MEDICO"},
    {"A especialidade do profissional é obrigatória!", "dbeCD_ESPEC"},
    {"A microárea é obrigatória!", "dbeMICROAREA"},
    {"O tipo de imóvel visitado é obrigatório!", "dbcFLG_TIPO_IMOVEL"},
    {"Informe ao menos um motivo para a visita!", nullptr},
};

constexpr const char* kCompetenciaFechadaVisita =
    "A competência a qual a data deste lançamento pertence já foi fechada anteriormente.\rEsse atendimento não poderá "
    "ser alterado!";

void LigaCaixa(TDBCheckBox& c, TDataSource& ds, const char* campo) {
  c.SetDataSource(&ds);
  c.SetDataField(campo);
  c.ValueChecked = "S";
  c.ValueUnchecked = "N";
}

}  // namespace

TfrmESUS_Visitas::TfrmESUS_Visitas(TComponent* owner)
    : TForm(owner, "frmESUS_Visitas"), TTelaCadastro(static_cast<TForm&>(*this)) {
  ApplyLayout(*this, kLayout);
  btnImprimir.SetCaption("Imprimir");
  AddColumns(dbgLista, kColunas);
  cbDesfecho.SetStyle(csDropDownList);
  cbDesfecho.SetItems({"Todos", "Realizada", "Recusada", "Ausente"});
  cbDesfecho.SetItemIndex(0);

  struct {
    TDBControl<TEdit>* e;
    const char* campo;
  } edits[] = {{&dbeHORA, "HORA"},
               {&dbeCD_MEDICO, "CD_MEDICO"},
               {&dbeMEDICO, "MEDICO"},
               {&dbeCD_ESPEC, "CD_ESPEC"},
               {&dbeESPECIFICACAO, "ESPECIFICACAO"},
               {&dbeSEGMENTO, "SEGMENTO"},
               {&dbeAREA, "AREA"},
               {&dbeMICROAREA, "MICROAREA"},
               {&dbeFAMILIA, "FAMILIA"},
               {&dbeENDERECO, "ENDERECO"},
               {&dbeNUMERO, "NUMERO"}};
  for (auto& e : edits) {
    e.e->SetDataSource(&dsCadastro);
    e.e->SetDataField(e.campo);
  }
  dbeHORA.SetEditMask("!99:99;1;_");
  dbeENDERECO.SetCharCase(ecUpperCase);
  dbeNUMERO.SetCharCase(ecUpperCase);
  dbeMICROAREA.SetCharCase(ecUpperCase);
  for (TDBEdit* e : {&dbeMEDICO, &dbeESPECIFICACAO, &dbeSEGMENTO, &dbeAREA, &dbeFAMILIA}) e->SetReadOnly(true);
  dbeDATA.SetDataSource(&dsCadastro);
  dbeDATA.SetDataField("DATA");
  dbmOBSERVACAO.SetDataSource(&dsCadastro);
  dbmOBSERVACAO.SetDataField("OBSERVACAO");
  LigaCaixa(dbxFLG_COMPARTILHADO, dsCadastro, "FLG_COMPARTILHADO");
  LigaCaixa(dbxFLG_FORA, dsCadastro, "FLG_FORA");
  for (auto [c, campo] : {std::pair{&dbxFLG_CADASTRO, "FLG_CADASTRO"},
                          {&dbxFLG_PERIODICA, "FLG_PERIODICA"},
                          {&dbxFLG_AC_EDUCATIVA, "FLG_AC_EDUCATIVA"},
                          {&dbxFLG_IM_FOCO, "FLG_IM_FOCO"},
                          {&dbxFLG_AC_MECANICA, "FLG_AC_MECANICA"},
                          {&dbxFLG_TT_FOCAL, "FLG_TT_FOCAL"},
                          {&dbxFLG_CAMPANHA, "FLG_CAMPANHA"},
                          {&dbxFLG_PREVENCAO, "FLG_PREVENCAO"},
                          {&dbxFLG_OUTRO, "FLG_OUTRO"}})
    LigaCaixa(*c, dsCadastro, campo);
  dbcFLG_TIPO_IMOVEL.SetDataSource(&dsCadastro);
  dbcFLG_TIPO_IMOVEL.SetDataField("FLG_TIPO_IMOVEL");
  dbcFLG_TIPO_IMOVEL.SetItems({std::begin(kTiposTexto), std::end(kTiposTexto)});
  dbcFLG_TIPO_IMOVEL.SetValues({std::begin(kTiposCodigo), std::end(kTiposCodigo)});
  dbcFLG_DESFECHO.SetDataSource(&dsCadastro);
  dbcFLG_DESFECHO.SetDataField("FLG_DESFECHO");
  dbcFLG_DESFECHO.SetItems({"Visita Realizada", "Visita Recusada", "Ausente"});
  dbcFLG_DESFECHO.SetValues({"1", "2", "3"});

  dbcFLG_TIPO_IMOVEL.OnChange = [this](TComponent&) { RegrasCampos(); };
  dbcFLG_DESFECHO.OnChange = [this](TComponent&) { RegrasCampos(); };
  dbeFAMILIA.OnChange = [this](TComponent&) { RegrasCampos(); };
  dbxFLG_FORA.OnClick = [this](TComponent&) { dbxFLG_FORAClick(); };
  btnBusca_Domicilio.OnClick = [this](TComponent&) { btnBusca_DomicilioClick(); };
  dbeCD_MEDICO.OnExit = [this](TComponent&) { dbeCD_MEDICOExit(); };
  btnBusca_Medico.OnClick = [this](TComponent&) {
    if (!Editando() || dbeCD_MEDICO.ReadOnly()) return;
    dbeCD_MEDICO.SetFocus();
    BuscaProfissionalRegistroESUS(Cadastro());
    dbeCD_MEDICOExit();
  };
  btnBusca_Espec.OnClick = [this](TComponent&) {
    if (!Editando()) return;
    PesquisaCampoNovo("Especialidade/CBO", "ESPECIALIDADES", "CD_ESPEC", "ESPECIFICACAO", Cadastro().FieldByName("CD_ESPEC"),
                      "frmEspecialidades");
    dbeMICROAREA.SetFocus();
  };
  btnPesquisa_Medico.OnClick = [this](TComponent&) {
    EscolheProfissional(edMedico);
    btnPesquisa.SetFocus();
  };
  btnPesquisa_Especialidade.OnClick = [this](TComponent&) {
    PesquisaEdit("Especialidades", "ESPECIALIDADES", "CD_ESPEC", "ESPECIFICACAO", edEspec);
  };
  edNumero.OnExit = [this](TComponent&) {
    if (Trim(edNumero.Text()).empty()) return;
    edData1.SetDate(0);
    edData2.SetDate(0);
    edMedico.SetText("");
    edEspec.SetText("");
    cbDesfecho.SetItemIndex(0);
    btnPesquisaClick();
  };
  edData1.OnExit = [this](TComponent&) {
    if (edData1.Date() > 0 && edData2.Date() <= 0) edData2.SetDate(edData1.Date());
  };
  dbgLista.OnDblClick = [this](TComponent&) { pgcPrincipal.SetActivePage(&tsCadastro); };

  btnDuplicar.OnClick = [this](TComponent&) { btnDuplicarClick(); };
  btnFicha.OnClick = [this](TComponent&) { btnFichaClick(); };
  btnCancelar.OnClick = [this](TComponent&) { Cancelar(); };
  btnLayout.SetMenuOnClick(true);
  btnLayout.AddItem("Modelos de Lista", [this](TComponent&) {
    Tdm& d = dm();
    d.cdsLista.Close();
    if (cdsLista.Active()) d.cdsLista.SetData(cdsLista.Data());
    TClasse_Base::AddFields_DBPipeline(d.ppLista);
    AbreGerenciadorLayout(*this, "VISITATER", "Relatório de Modelos de Lista", repLista, repLista);
  });
  btnLayout.AddItem("Modelos de Ficha", [this](TComponent&) {
    AbreGerenciadorLayout(*this, "FICHAVISITA", "Relatório de Modelos de Fichas", repFicha, repFicha);
  });
  repFicha.AddPipeline(ppFicha_);
  repFicha.AddPipeline(dm().ppCabUni);
  repFicha.SetTemplateOriginal(std::string(ficha_visita_template()));
  auto mostra = OnShow;
  OnShow = [this, mostra](TForm& f) {
    if (mostra) mostra(f);
    AposMostrar();
  };
}

TfrmESUS_Visitas::~TfrmESUS_Visitas() = default;

TClientDataSet& TfrmESUS_Visitas::Cadastro() { return dmVel().cdsVisTer; }
const TClasse_Base& TfrmESUS_Visitas::Classe() const { return TVisita_esus; }

TTextosCadastro TfrmESUS_Visitas::Textos() const {
  return {.Acao = "ESUS_Visitas_Territoriais",
          .CampoChave = "NFICHA",
          .CampoNome = "NFICHA",
          .Layout = "VISITATER",
          .Relatorio = "visita_esus_lista",
          .Titulo = "Relação de Visitas Territoriais Realizadas",
          .Colunas = {{"NFICHA", "Ficha", 14},
                      {"DATA", "Data", 20},
                      {"HORA", "Hora", 14},
                      {"MEDICO", "Profissional", 64},
                      {"DESFECHO", "Desfecho", 26},
                      {"IMOVEL", "Tipo de Imóvel", 48}}};
}

void TfrmESUS_Visitas::ParametrosRegistro(TClientDataSet& Cds) {
  TClientDataSet& ua = dm().cdsUA;
  if (TParam* p = Cds.Params.FindParam("CD_UNIDADE"))
    p->SetValue(ua.Active() && !ua.IsEmpty() ? ua.FieldByName("CD_UNIDADE").Value() : Variant::Null());
}

// --- the list ---

TComandoCadastro TfrmESUS_Visitas::Pesquisa(const TFiltros& f) {
  TComandoCadastro q{std::string("SELECT V.*, M.NOME AS MEDICO, E.ESPECIFICACAO, ") + kNomesDesfecho + ", " + kNomesImovel +
                     " FROM VISITA_ESUS V LEFT JOIN CADMEDICO M ON M.CD_MEDICO = V.CD_MEDICO LEFT JOIN ESPECIALIDADES E "
                     "ON E.CD_ESPEC = V.CD_ESPEC WHERE V.CD_UNIDADE = :CD_UNIDADE"};
  q.Params.CreateParam("CD_UNIDADE").SetAsInteger(f.Unidade);
  if (!Trim(f.Numero).empty()) {
    NumeroRegistroESUS(q, "V.NFICHA", "NFICHA", f.Numero);
  } else {
    DatasRegistroESUS(q, "V.DATA", f.Data1, f.Data2);
    if (!Trim(f.Medico).empty()) {
      q.SQL += " AND V.CD_MEDICO = :CD_MEDICO";
      q.Params.CreateParam("CD_MEDICO").SetValue(CodigoNaColuna(Trim(f.Medico), kTamMedico));  // null: nobody
    }
    if (!Trim(f.Espec).empty()) {
      q.SQL += " AND V.CD_ESPEC = :CD_ESPEC";
      q.Params.CreateParam("CD_ESPEC").SetValue(CodigoNaColuna(Trim(f.Espec), kTamEspecialidade));
    }
    if (f.Desfecho >= 1 && f.Desfecho <= 3) {
      q.SQL += " AND V.FLG_DESFECHO = :FLG_DESFECHO";
      q.Params.CreateParam("FLG_DESFECHO").SetAsString(std::to_string(f.Desfecho));
    }
  }
  q.SQL += " ORDER BY V.DATA, V.NFICHA";
  return q;
}

TComandoCadastro TfrmESUS_Visitas::MontaPesquisa() {
  TFiltros f;
  f.Unidade = UnidadeAtualSessao();
  f.Numero = edNumero.Text();
  if (Trim(f.Numero).empty()) {
    PeriodoRegistroESUS(edData1, edData2, f.Data1, f.Data2);
    f.Medico = edMedico.Text();
    f.Espec = edEspec.Text();
    f.Desfecho = cbDesfecho.ItemIndex();
  }
  try {
    return Pesquisa(f);
  } catch (const EConvertError& e) {
    RecusaPesquisaRegistroESUS(e, edNumero);
  }
}

void TfrmESUS_Visitas::AoMostrar() {
  TdmLista& l = dmLista();
  l.cdsLisEsp.Close();
  l.cdsLisEsp.SetData(RetornaDadosSQL(TEspecialidades.Get_SQL(0), TParams()));
  edData1.SetDate(Date());
  edData2.SetDate(Date());
  const bool vinculado = ProfissionalRegistroESUS(edMedico, dbeCD_MEDICO, btnPesquisa_Medico, btnBusca_Medico);
  if (Tag == 3 && !Trim(edNumero.Text()).empty()) {
    edData1.SetDate(0);
    edData2.SetDate(0);
    edMedico.SetText("");
    btnPesquisaClick();
  } else if (vinculado) {
    btnPesquisaClick();
  }
}

// After the family's browse state: the caller's visit in edit.
void TfrmESUS_Visitas::AposMostrar() {
  if (Tag == 3) btnAlterarClick();
}

// --- the rules ---

bool TfrmESUS_Visitas::Editavel() { return EmEdicao(Cadastro()); }

void TfrmESUS_Visitas::HabilitaEndereco(bool v) {
  dbcFLG_TIPO_IMOVEL.SetEnabled(v);
  dbeENDERECO.SetEnabled(v);
  dbeNUMERO.SetEnabled(v);
}

void TfrmESUS_Visitas::RegrasCampos() {
  TClientDataSet& v = Cadastro();
  if (!v.Active()) return;
  const bool editando = Editavel();
  if (editando) HabilitaEndereco(TextoCampo(v, "FAMILIA").empty());
  dbxFLG_PERIODICA.SetEnabled(TextoCampo(v, "FLG_TIPO_IMOVEL") == "01");
  const bool realizada = TextoCampo(v, "FLG_DESFECHO") == "1";
  for (TDBCheckBox* c : {&dbxFLG_CADASTRO, &dbxFLG_AC_EDUCATIVA, &dbxFLG_IM_FOCO, &dbxFLG_AC_MECANICA, &dbxFLG_TT_FOCAL,
                         &dbxFLG_CAMPANHA, &dbxFLG_PREVENCAO, &dbxFLG_OUTRO})
    c->SetEnabled(realizada);
}

void TfrmESUS_Visitas::dbxFLG_FORAClick() {
  TClientDataSet& v = Cadastro();
  if (!Editavel()) return;
  const bool fora = TextoCampo(v, "FLG_FORA") == "S";
  if (fora) v.FieldByName("MICROAREA").SetAsString("FA");
  else if (TextoCampo(v, "MICROAREA") == "FA") v.FieldByName("MICROAREA").Clear();
  for (const char* c : {"SEGMENTO", "AREA", "FAMILIA"}) v.FieldByName(c).Clear();
  dbeMICROAREA.SetEnabled(!fora);
  btnBusca_Domicilio.SetEnabled(!fora);
  HabilitaEndereco(true);
  RegrasCampos();
}

void TfrmESUS_Visitas::btnBusca_DomicilioClick() {
  if (!Editavel()) return;
  dbxFLG_FORAClick();
  TClientDataSet& v = Cadastro();
  TPedidoTela p{"", "frmPesq_Imovel", 0};
  p.Com("vCodigo", Variant(TextoCampo(v, "CD_MEDICO"))).Com("vNome", Variant(TextoCampo(v, "MEDICO")));
  TResultadoTela r = AbreTela(p, "Localizando Imóvel");
  if (r.ModalResult != mrOk) return;
  for (const char* c : {"SEGMENTO", "AREA", "MICROAREA", "FAMILIA", "ENDERECO", "NUMERO"})
    v.FieldByName(c).SetValue(r.Valor(c));
  RegrasCampos();
}

// One posting of the professional in the unit gives the specialty; several offer
// the picker; none leaves the specialty as it was.
void TfrmESUS_Visitas::dbeCD_MEDICOExit() {
  if (!Editavel()) return;
  TClientDataSet& v = Cadastro();
  EspecialidadeRegistroESUS(v);
}

// --- editing ---

void TfrmESUS_Visitas::AposInserir() {
  TClientDataSet& v = Cadastro();
  salvo_ = 0;
  const std::string medico = Trim(edMedico.Text());
  if (!medico.empty()) {
    v.FieldByName("CD_MEDICO").SetAsString(medico);
    dbeCD_MEDICOExit();
  }
  dbeMICROAREA.SetEnabled(true);
  btnBusca_Domicilio.SetEnabled(true);
  HabilitaEndereco(true);
  RegrasCampos();
}

void TfrmESUS_Visitas::AposAlterar() {
  const bool fora = TextoCampo(Cadastro(), "FLG_FORA") == "S";
  dbeMICROAREA.SetEnabled(!fora);
  btnBusca_Domicilio.SetEnabled(!fora);
  RegrasCampos();
  dbeDATA.SetFocus();
}

void TfrmESUS_Visitas::btnDuplicarClick() {
  TClientDataSet& v = Cadastro();
  if (!v.Active() || v.IsEmpty() || !cdsLista.Active() || cdsLista.IsEmpty()) {
    Mensagem("Nenhum registro foi selecionado!", 2);
    return;
  }
  try {
    v.Close();
    v.SetCommandText(TVisita_esus.Get_SQL(1));
    ParametrosRegistro(v);
    v.Open();
    v.Append();
    for (const char* c : kCopiados) v.FieldByName(c).SetValue(cdsLista.FieldByName(c).Value());
    salvo_ = 0;
    ModoEdicao(*this);
    pnNavegar.SetVisible(false);
    pgcPrincipal.SetActivePage(&tsCadastro);
    AposAlterar();
  } catch (const EAbort&) {
    throw;
  } catch (const std::exception& e) {
    LogServidor(std::string("Duplicar visita: ") + e.what());
    Mensagem("Impossivel alterar registro!", 0);
  }
}

std::string TfrmESUS_Visitas::PerguntaExclusao() {
  return "Deseja excluir a visita territorial nº " + Valor("NFICHA") + " ?";
}

bool TfrmESUS_Visitas::Exclui(std::vector<TClientDataSet*>& Gravar) {
  if (dmVel().vBloquearCompFechada &&
      dm().Verifica_Competencia_Fechada(ValorLista("CD_UNIDADE"),
                                        FormatDateTime("dd/mm/yyyy", cdsLista.FieldByName("DATA").AsDateTime()))) {
    Mensagem(kCompetenciaFechadaVisita, 2);
    return false;
  }
  Cadastro().Delete();
  Gravar = {&Cadastro()};
  return true;
}

int TfrmESUS_Visitas::PrimeiraFalha(const TDadosVisita& d) {
  if (DataVazia(d.Data)) return 1;
  if (HoraVazia(d.Hora)) return 2;
  if (Trim(d.Medico).empty()) return 3;
  if (Trim(d.Espec).empty()) return 4;
  if (Trim(d.Microarea).empty() && !d.Fora) return 5;
  if (Trim(d.Tipo).empty()) return 6;
  // Only a visit made has a reason; "Visita Periódica" counts only for a domicile.
  if (Trim(d.Desfecho) == "1") {
    bool motivo = false;
    for (const std::string& m : d.Motivos)
      if (m != "FLG_PERIODICA" || Trim(d.Tipo) == "01") motivo = true;
    if (!motivo) return 7;
  }
  return 0;
}

const std::string& TfrmESUS_Visitas::MensagemFalha(int Falha) { return kRegras[Falha - 1].Mensagem; }

bool TfrmESUS_Visitas::Verifica() {
  TClientDataSet& v = Cadastro();
  TDadosVisita d;
  d.Data = TextoCampo(v, "DATA");
  d.Hora = TextoCampo(v, "HORA");
  d.Medico = TextoCampo(v, "CD_MEDICO");
  d.Espec = TextoCampo(v, "CD_ESPEC");
  d.Microarea = TextoCampo(v, "MICROAREA");
  d.Fora = TextoCampo(v, "FLG_FORA") == "S";
  d.Tipo = TextoCampo(v, "FLG_TIPO_IMOVEL");
  d.Desfecho = TextoCampo(v, "FLG_DESFECHO");
  for (const char* c : kMotivos)
    if (TextoCampo(v, c) == "S") d.Motivos.emplace_back(c);
  if (TextoCampo(v, "FLG_PERIODICA") == "S") d.Motivos.emplace_back("FLG_PERIODICA");
  const int falha = PrimeiraFalha(d);
  if (falha == 0) return true;
  const TRegraVisita& r = kRegras[falha - 1];
  return Falha(r.Mensagem, r.Foco ? static_cast<TControl*>(FindComponent(r.Foco)) : nullptr);
}

void TfrmESUS_Visitas::AposSalvarComSucesso() {
  TClientDataSet& v = Cadastro();
  salvo_ = v.Active() && !v.IsEmpty() ? v.FieldByName("NFICHA").AsInteger() : 0;
  if (salvo_ > 0 && (!cdsLista.Active() || cdsLista.IsEmpty())) edNumero.SetText(std::to_string(salvo_));
}

void TfrmESUS_Visitas::AposSalvar(bool Salvou) {
  if (!Salvou) return;
  if (salvo_ > 0 && cdsLista.Active() && !cdsLista.IsEmpty()) cdsLista.Locate("NFICHA", Variant(salvo_));
  // The caller's correction is done, only once it was saved.
  if (Tag > 0) Fecha(mrOk);
}

void TfrmESUS_Visitas::Cancelar() {
  TClientDataSet& v = Cadastro();
  if (Tag != 0) {
    if (EmEdicao(v)) v.Cancel();
    v.Close();
    Fecha(mrCancel);
    return;
  }
  btnCancelarClick();
}

// --- the sheet ---

void TfrmESUS_Visitas::btnFichaClick() {
  if (!cdsLista.Active() || cdsLista.IsEmpty()) return;
  try {
    cdsFicha.Close();
    const std::vector<std::pair<std::string, Variant>> p{{"CD_UNIDADE", cdsLista.FieldByName("CD_UNIDADE").Value()},
                                                         {"NFICHA", cdsLista.FieldByName("NFICHA").Value()}};
    dm().cdsGet_Data.OpenSetDataTo(
        std::string("SELECT V.*, M.CNS AS CNS_RESPONSAVEL, E.CD_CBO, (SELECT FIRST 1 U.INE FROM UNIDADE_PROF_ESPEC U "
                    "WHERE U.CD_UNIDADE = V.CD_UNIDADE AND U.CD_MEDICO = V.CD_MEDICO AND U.CD_ESPEC = V.CD_ESPEC) AS "
                    "INE, ") +
            kNomesDesfecho + ", " + kNomesImovel +
            " FROM VISITA_ESUS V LEFT JOIN CADMEDICO M ON M.CD_MEDICO = V.CD_MEDICO LEFT JOIN ESPECIALIDADES E ON "
            "E.CD_ESPEC = V.CD_ESPEC WHERE V.CD_UNIDADE = :CD_UNIDADE AND V.NFICHA = :NFICHA",
        p, cdsFicha);
    if (!CarregaLayoutPadrao(repFicha, "FICHAVISITA")) repFicha.CarregaTemplateOriginal();
    ImprimeRelatorio("visita_esus_ficha", repFicha);
    cdsFicha.Close();
  } catch (const EAbort&) {
    throw;
  } catch (const std::exception& e) {
    cdsFicha.Close();
    LogServidor(std::string("Ficha de visita: ") + e.what());
    Mensagem("Não há nada para imprimir!", 0);
  }
}

}  // namespace vel
