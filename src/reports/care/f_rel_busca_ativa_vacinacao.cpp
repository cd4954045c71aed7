#include "reports/care/f_rel_busca_ativa_vacinacao.h"

#include <map>
#include <optional>
#include <tuple>

#include "data/u_funcoes_data.h"
#include "data/u_funcoes_texto.h"
#include "data/u_mensagens.h"
#include "data/utf8.h"
#include "frame/u_dm.h"
#include "frame/u_funcoes_js.h"
#include "model/u_classe_pni_faixa.h"
#include "platform/core/clock.h"
#include "platform/core/errors.h"
#include "platform/db/field.h"
#include "platform/text/format.h"
#include "platform/ui/layout.h"
#include "platform/ui/session.h"
#include "reports/framework/u_mm_relatorio.h"

#include "rel_busca_ativa_vacinacao_template.h"

namespace vel {

TfrmRel_Vacinacao_Busca_Ativa& frmRel_Vacinacao_Busca_Ativa() { return SessionInstance<TfrmRel_Vacinacao_Busca_Ativa>(); }

namespace {

constexpr TModeloRel kModelosBuscaAtiva[] = {
    {"", "repRel", "VEL_RVACAGE", "rpt_rel_proxima_vacina", "Relação de Vacinas Atrasadas"}};

constexpr TFiltroCodigo kCodigosBuscaAtiva[] = {{"edPaciente", "dePaciente", "btnBusca_Paciente", TPesquisaCodigo::Paciente,
                                                 "Paciente", "CADSOCIAL", "NMATRICULA", "NOME", "Paciente não encontrado",
                                                 "btnImprimir"}};

constexpr TFiltroTerritorio kTerritorioBuscaAtiva[] = {{"edSegmento", 2}, {"edArea", 4}, {"edMicroarea", 2}};

constexpr TLayoutRow kLayout[] = {
    {.Name = "lbFaixa", .Parent = "UniPanel2", .Bounds = {12, 10, 200, 17}},
    {.Name = "cmbFaixa", .Parent = "UniPanel2", .Bounds = {12, 28, 472, 24}},
    {.Name = "edIdadeDe", .Parent = "UniPanel2", .Bounds = {12, 28, 40, 24}, .Visible = false},
    {.Name = "edIdadeAte", .Parent = "UniPanel2", .Bounds = {56, 28, 40, 24}, .Visible = false},
    {.Name = "lbVacinas", .Parent = "UniPanel2", .Bounds = {12, 60, 200, 17}},
    {.Name = "cbVacinas", .Parent = "UniPanel2", .Bounds = {12, 78, 300, 24}},
    {.Name = "cbDose", .Parent = "UniPanel2", .Bounds = {318, 78, 166, 24}},
    {.Name = "edPaciente", .Parent = "UniPanel2", .Bounds = {12, 110, 90, 52}},
    {.Name = "btnBusca_Paciente", .Parent = "UniPanel2", .Bounds = {104, 136, 26, 26}},
    {.Name = "dePaciente", .Parent = "UniPanel2", .Bounds = {134, 110, 350, 52}},
    {.Name = "edSegmento", .Parent = "UniPanel2", .Bounds = {12, 166, 50, 52}},
    {.Name = "edArea", .Parent = "UniPanel2", .Bounds = {66, 166, 60, 52}},
    {.Name = "edMicroarea", .Parent = "UniPanel2", .Bounds = {130, 166, 50, 52}},
};

constexpr char kCamposPacienteBusca[] =
    "SELECT P.NMATRICULA, P.NOME, P.DATANASCIMENTO, P.SEXO, P.NCARTAO, P.CPF, P.CELULAR, P.MAE, P.PAI, P.FONE, P.FONE2, "
    "P.PROFISSAO, P.EMPRESA, P.EMPRESA_FONE, P.ENDERECO, P.NUMERO, P.COMPLEMENTO, P.CEP, R.DESCRICAO AS BAIRRO, "
    "MU.MUNICIPIO, MU.UF, (P.ENDERECO||' '||P.NUMERO||', '||P.COMPLEMENTO||', '||R.DESCRICAO||', '||MU.MUNICIPIO||'-'||"
    "MU.UF||' | '||P.CEP) AS ENDERECO_COMPLETO FROM CADSOCIAL P LEFT JOIN REGIAO R ON R.CD_BAIRRO = P.CD_BAIRRO "
    "LEFT JOIN CADMUN MU ON MU.CD_MUNICIPIO = P.CD_MUNICIPIO";

// The copied columns of a listed patient, in the result's order.
constexpr const char* kCopiadosBusca[] = {"NMATRICULA",
                                          "NOME",
                                          "DATANASCIMENTO",
                                          "SEXO",
                                          "NCARTAO",
                                          "CPF",
                                          "CELULAR",
                                          "MAE",
                                          "PAI",
                                          "FONE",
                                          "FONE2",
                                          "PROFISSAO",
                                          "EMPRESA",
                                          "EMPRESA_FONE",
                                          "ENDERECO",
                                          "NUMERO",
                                          "COMPLEMENTO",
                                          "CEP",
                                          "BAIRRO",
                                          "MUNICIPIO",
                                          "UF",
                                          "ENDERECO_COMPLETO"};

int64_t InteiroBusca(const TField& f) { return f.IsNull() ? 0 : f.AsLargeInt(); }

// The result: one row per listed patient.
std::vector<TFieldDef> CamposBusca() {
  return {FieldDef("NMATRICULA", ftInteger),
          FieldDef("NOME", ftString, 70),
          FieldDef("DATANASCIMENTO", ftDate),
          FieldDef("SEXO", ftString, 1),
          FieldDef("NCARTAO", ftString, 15),
          FieldDef("CPF", ftString, 14),
          FieldDef("CELULAR", ftString, 14),
          FieldDef("MAE", ftString, 70),
          FieldDef("PAI", ftString, 70),
          FieldDef("FONE", ftString, 14),
          FieldDef("FONE2", ftString, 14),
          FieldDef("PROFISSAO", ftString, 50),
          FieldDef("EMPRESA", ftString, 50),
          FieldDef("EMPRESA_FONE", ftString, 14),
          FieldDef("ENDERECO", ftString, 50),
          FieldDef("NUMERO", ftString, 7),
          FieldDef("COMPLEMENTO", ftString, 50),
          FieldDef("CEP", ftString, 10),
          FieldDef("BAIRRO", ftString, 60),
          FieldDef("MUNICIPIO", ftString, 40),
          FieldDef("UF", ftString, 2),
          FieldDef("ENDERECO_COMPLETO", ftString, 250),
          FieldDef("IDADE_COMPLETA", ftString, 35),
          FieldDef("VACINAS_ATRASADAS", ftMemo)};
}

}  // namespace

TfrmRel_Vacinacao_Busca_Ativa::TfrmRel_Vacinacao_Busca_Ativa(TComponent* owner)
    : TfrmRel_Base(owner, "frmRel_Vacinacao_Busca_Ativa", ".: Relação de Vacinas Atrasadas ou Não Informadas") {
  SetBounds(0, 0, 500, 300);
  ApplyLayout(*this, kLayout);
  edPaciente.SetFieldLabel("Matrícula");
  dePaciente.SetFieldLabel("Paciente");
  edSegmento.SetFieldLabel("Segto./Área/Microárea");
  edArea.SetFieldLabel(" ");
  edMicroarea.SetFieldLabel(" ");
  for (TComboBox* b : {&cmbFaixa, &cbVacinas, &cbDose}) b->SetStyle(csDropDownList);
  cmbFaixa.OnChange = [this](TComponent&) { cmbFaixaCloseUp(); };
  cbVacinas.OnChange = [this](TComponent&) { cbVacinasCloseUp(); };
  LigaFiltrosCodigo(*this, kCodigosBuscaAtiva);
  LigaFiltrosTerritorio(*this, kTerritorioBuscaAtiva);
  PreparaRelatorio(repRel, rel_busca_ativa_vacinacao_template());
}

TfrmRel_Vacinacao_Busca_Ativa::~TfrmRel_Vacinacao_Busca_Ativa() = default;

std::span<const TModeloRel> TfrmRel_Vacinacao_Busca_Ativa::Modelos() const { return kModelosBuscaAtiva; }

std::string TfrmRel_Vacinacao_Busca_Ativa::Faixa() const {
  const int i = cmbFaixa.ItemIndex();
  return i >= 0 && i < static_cast<int>(faixas_.size()) ? faixas_[i] : std::string();
}

void TfrmRel_Vacinacao_Busca_Ativa::AoMostrar() {
  cdsFaixa.Close();
  Consulta(TPni_faixa.Get_SQL(4), TCondicoesRel{}, cdsFaixa);
  if (!cdsFaixa.IsEmpty()) {
    cmbFaixa.Clear();
    faixas_.clear();
    diasFaixas_.clear();
    mesesFaixas_.clear();
    int todas = -1;
    for (cdsFaixa.First(); !cdsFaixa.Eof(); cdsFaixa.Next()) {
      const std::string codigo = Trim(cdsFaixa.FieldByName("CD_FAIXA").AsString()),
                        nome = cdsFaixa.FieldByName("DE_FAIXA").AsString(), maiusculo = Utf8Upper(nome);
      if (maiusculo.find("DIAS") != std::string::npos) diasFaixas_.insert(codigo);
      else if (maiusculo.find("MESES") != std::string::npos) mesesFaixas_.insert(codigo);
      if (nome == "Todas") todas = static_cast<int>(faixas_.size());
      faixas_.push_back(codigo);
      cmbFaixa.AddItem(nome);
    }
    // Without a band named "Todas" the first is chosen.
    cmbFaixa.SetItemIndex(todas >= 0 ? todas : 0);
  }
  cmbFaixaCloseUp();
  cmbFaixa.SetFocus();
}

void TfrmRel_Vacinacao_Busca_Ativa::cmbFaixaCloseUp() {
  const std::string faixa = Faixa();
  edIdadeDe.SetText({});
  edIdadeAte.SetText({});
  cbVacinas.Clear();
  cbDose.Clear();
  cbDose.SetVisible(false);
  if (faixa.empty() || !cdsFaixa.Locate("CD_FAIXA", Variant(faixa))) return;
  // The limits in years, else months, else days; the ages compare in the band's unit.
  const auto texto = [&](const char* c) { return cdsFaixa.FieldByName(c).AsString(); };
  std::string de = texto("ANOS_DE"), ate = texto("ANOS_ATE");
  unidade_ = TUnidadeIdade::Anos;
  if (de == "0" && ate == "0") {
    de = texto("MESES_DE");
    ate = texto("MESES_ATE");
    unidade_ = TUnidadeIdade::Meses;
    if (de == "0" && ate == "0") {
      de = texto("DIAS_DE");
      ate = texto("DIAS_ATE");
      unidade_ = TUnidadeIdade::Dias;
    }
  }
  if (diasFaixas_.count(faixa)) unidade_ = TUnidadeIdade::Dias;
  else if (mesesFaixas_.count(faixa)) unidade_ = TUnidadeIdade::Meses;
  // An upper limit of 0 above a lower one ("60 ANOS OU MAIS") leaves the band open.
  if (ate == "0" && de != "0") ate.clear();
  edIdadeDe.SetText(de);
  edIdadeAte.SetText(ate);
  TClientDataSet& v = dm().cdsGet_Values;
  v.Close();
  v.SetCommandText(
      "SELECT DISTINCT PD.CD_VACINA, PV.DE_VACINA FROM PNI_VACINA_DOSE_ESTRATEGIA PD LEFT JOIN PNI_VACINA PV ON "
      "PV.CD_VACINA = PD.CD_VACINA WHERE PD.FLG_FAIXA = :FAIXA");
  v.Params.ParamByName("FAIXA").SetAsString(faixa);
  v.Open();
  if (!v.IsEmpty()) {
    cbVacinas.AddItem("Todas", 0);
    for (v.First(); !v.Eof(); v.Next())
      cbVacinas.AddItem(v.FieldByName("DE_VACINA").AsString(), v.FieldByName("CD_VACINA").AsInteger());
    cbVacinas.SetItemIndex(0);
  }
  v.Close();
  cbVacinasCloseUp();
}

void TfrmRel_Vacinacao_Busca_Ativa::cbVacinasCloseUp() {
  cbDose.Clear();
  const std::string faixa = Faixa();
  TClientDataSet& v = dm().cdsGet_Values;
  v.Close();
  v.SetCommandText(
      "SELECT DISTINCT PD.CD_VACINA, PV.DE_VACINA, PD.CD_DOSE, D.DE_DOSE FROM PNI_VACINA_DOSE_ESTRATEGIA PD "
      "LEFT JOIN PNI_VACINA PV ON PV.CD_VACINA = PD.CD_VACINA LEFT JOIN PNI_DOSE D ON D.CD_DOSE = PD.CD_DOSE "
      "WHERE PD.FLG_FAIXA = :FAIXA AND PD.CD_VACINA = :VACINA");
  v.Params.ParamByName("FAIXA").SetAsString(faixa);
  v.Params.ParamByName("VACINA").SetAsInteger(static_cast<int>(cbVacinas.ItemObject(cbVacinas.ItemIndex())));
  v.Open();
  const bool doses = !faixa.empty() && !v.IsEmpty();
  if (doses) {
    cbDose.AddItem("Todas", 0);
    for (v.First(); !v.Eof(); v.Next())
      cbDose.AddItem(v.FieldByName("DE_DOSE").AsString(), v.FieldByName("CD_DOSE").AsInteger());
    cbDose.SetItemIndex(0);
  }
  v.Close();
  cbDose.SetVisible(doses);
}

void TfrmRel_Vacinacao_Busca_Ativa::btnImprimirClick() {
  const std::string faixa = Faixa();
  if (faixa.empty()) {
    Mensagem("Informe uma faixa etária!", 0);
    return;
  }
  cdsRel.Close();
  cdsRel.SetIndexFieldNames({});
  const bool vacina = cbVacinas.ItemIndex() > 0, dose = cbDose.Visible() && cbDose.ItemIndex() > 0;
  const int64_t cdVacina = cbVacinas.ItemObject(cbVacinas.ItemIndex()), cdDose = cbDose.ItemObject(cbDose.ItemIndex());

  // The band's doses of the strategy.
  TCondicoesRel ce;
  ce.Igual({"PD.FLG_FAIXA"}, Variant(faixa));
  if (vacina) ce.Igual({"PD.CD_VACINA"}, Variant(cdVacina));
  if (dose) ce.Igual({"PD.CD_DOSE"}, Variant(cdDose));
  Consulta(
      "SELECT DISTINCT PD.CD_VACINA, PV.DE_VACINA, PD.CD_DOSE, D.DE_DOSE FROM PNI_VACINA_DOSE_ESTRATEGIA PD "
      "LEFT JOIN PNI_VACINA PV ON PV.CD_VACINA = PD.CD_VACINA LEFT JOIN PNI_DOSE D ON D.CD_DOSE = PD.CD_DOSE" +
          ce.Where(),
      ce, dm().cdsAux);

  // The vaccine filter (VF: the vaccination control) and the patient filter (PF: the
  // candidates and the e-SUS sheets). Ages on the application's day, bound.
  TCondicoesRel cv, cp;
  std::string legenda;
  cv.Igual({"PE.FLG_FAIXA"}, Variant(faixa));
  const Variant hoje = Variant::FromDate(Date());
  cv.Valor("HOJE", hoje);
  cp.Valor("HOJE", hoje);
  if (const std::string t = Trim(edPaciente.Text()); !t.empty()) {
    int64_t n = 0;
    if (!InteiroNaFaixa(t, n)) {
      Mensagem("Prontuário inválido: " + t, 1);
      return;
    }
    cv.Igual({"P.NMATRICULA"}, Variant(n));
    cp.Igual({"P.NMATRICULA"}, Variant(n));
    legenda = ConcatenaBarra(legenda, "Paciente: " + t + "-" + dePaciente.Text());
  }
  if (vacina) {
    cv.Igual({"VA.CD_PNI_VACINA"}, Variant(cdVacina));
    legenda = ConcatenaBarra(legenda, "Vacina: " + cbVacinas.Items()[cbVacinas.ItemIndex()]);
  }
  if (dose) {
    cv.Igual({"D.CD_PNI_DOSE"}, Variant(cdDose));
    legenda = ConcatenaBarra(legenda, "Dose: " + cbDose.Items()[cbDose.ItemIndex()]);
  }
  const char* idade =
      unidade_ == TUnidadeIdade::Dias    ? "DATEDIFF(DAY FROM CAST(P.DATANASCIMENTO AS DATE) TO CAST(:HOJE AS DATE))"
      : unidade_ == TUnidadeIdade::Meses ? "DATEDIFF(MONTH FROM CAST(P.DATANASCIMENTO AS DATE) TO CAST(:HOJE AS DATE))"
                                         : "TRUNC(((CAST(:HOJE AS DATE) - CAST(P.DATANASCIMENTO AS DATE))/365.25),0)";
  const char* sufixo = unidade_ == TUnidadeIdade::Dias ? " dias" : unidade_ == TUnidadeIdade::Meses ? " meses" : "";
  for (const auto& [edit, maior] : {std::pair{&edIdadeDe, true}, std::pair{&edIdadeAte, false}}) {
    const std::string t = Trim(edit->Text());
    int64_t n = 0;
    if (t.empty() || !TryStrToInt64(t, n)) continue;
    if (maior) {
      cv.MaiorIgual({idade}, Variant(n));
      cp.MaiorIgual({idade}, Variant(n));
    } else {
      cv.MenorIgual({idade}, Variant(n));
      cp.MenorIgual({idade}, Variant(n));
    }
    legenda = ConcatenaBarra(legenda, std::string(maior ? "Idade >= " : "Idade <= ") + t + sufixo);
  }
  for (const auto& [edit, coluna, nome] :
       {std::tuple{&edSegmento, "P.SEGMENTO", "Segmento: "}, std::tuple{&edArea, "P.AREA", "Área: "},
        std::tuple{&edMicroarea, "P.MICROAREA", "Microárea: "}}) {
    if (const std::string t = Trim(edit->Text()); !t.empty()) {
      cv.Igual({coluna}, Variant(t));
      cp.Igual({coluna}, Variant(t));
      legenda = ConcatenaBarra(legenda, nome + t);
    }
  }

  struct Mascara {
    TForm* f;
    ~Mascara() { MostraProgresso(f, false, {}, 0, 0); }
  } mascara{this};
  MostraProgresso(this, true, "Aguarde...", 0, 0);
  // The control's rows in the national codes of their vaccine and dose, as the
  // strategy holds them.
  Consulta(
      "SELECT V.NMATRICULA, VA.CD_PNI_VACINA AS CD_VACINA, VA.DE_VACINA, D.CD_PNI_DOSE AS DOSE, V.FLG_OK "
      "FROM VACINA V LEFT JOIN CADVACINA VA ON VA.CD_VACINA = V.CD_VACINA "
      "LEFT JOIN CADSOCIAL P ON P.NMATRICULA = V.NMATRICULA "
      "LEFT JOIN CADVACINA_DOSES D ON D.CD_VACINA = V.CD_VACINA AND D.DOSE = V.DOSE "
      "LEFT JOIN PNI_VACINA_DOSE_ESTRATEGIA PE ON PE.CD_VACINA = VA.CD_PNI_VACINA" +
          cv.Where() + " ORDER BY V.NMATRICULA, VA.CD_PNI_VACINA, D.CD_PNI_DOSE",
      cv, cdsVacina);
  Consulta(std::string(kCamposPacienteBusca) + cp.Where(), cp, cdsBusca);
  Consulta(
      "SELECT DISTINCT A.CD_VACINA, A.CD_DOSE, B.NMATRICULA FROM FICHAATENDIMENTO_VACINA A "
      "LEFT JOIN FICHAATENDIMENTO B ON B.CD_UNIDADE = A.CD_UNIDADE AND B.NFICHA = A.NFICHA "
      "LEFT JOIN CADSOCIAL P ON P.NMATRICULA = B.NMATRICULA" +
          cp.Where() + " ORDER BY A.CD_VACINA, A.CD_DOSE, B.NMATRICULA",
      cp, cdsFA_Vacina);
  ApuraVacinasAtrasadas();
  if (ModoLayout()) return;
  const TModeloRel& m = kModelosBuscaAtiva[0];
  TReport& rep = ResolveLayout(m);
  if (cdsRel.IsEmpty()) {
    cdsRel.Close();
    Mensagem("Não há dados para impressão!", 2);
    return;
  }
  cdsRel.SetIndexFieldNames("NOME;NMATRICULA");
  cdsRel.First();
  if (report::Item* i = rep.GetTemplate().FindItem("ppFiltro")) i->text = legenda;
  if (report::Item* i = rep.GetTemplate().FindItem("lblIdadeEm")) i->text = "Idade em " + DateToStr(Date());
  ImprimeRelatorio(std::string(m.Impressao), rep);
  cdsRel.Close();
}

void TfrmRel_Vacinacao_Busca_Ativa::ApuraVacinasAtrasadas() {
  cdsRel.Close();
  cdsRel.FieldDefs = CamposBusca();
  cdsRel.CreateDataSet();
  // The doses applied on e-SUS sheets, and the vaccination control's rows of each
  // (patient, vaccine, dose): a scheduled one not applied ("N") leaves it missing.
  std::set<std::tuple<int64_t, int64_t, int64_t>> esus;
  for (cdsFA_Vacina.First(); !cdsFA_Vacina.Eof(); cdsFA_Vacina.Next())
    esus.emplace(InteiroBusca(cdsFA_Vacina.FieldByName("CD_VACINA")), InteiroBusca(cdsFA_Vacina.FieldByName("CD_DOSE")),
                 InteiroBusca(cdsFA_Vacina.FieldByName("NMATRICULA")));
  std::map<std::tuple<int64_t, int64_t, int64_t>, bool> controle;  // true: applied
  for (cdsVacina.First(); !cdsVacina.Eof(); cdsVacina.Next()) {
    const auto chave =
        std::tuple{InteiroBusca(cdsVacina.FieldByName("NMATRICULA")), InteiroBusca(cdsVacina.FieldByName("CD_VACINA")),
                   InteiroBusca(cdsVacina.FieldByName("DOSE"))};
    const bool aplicada = Trim(cdsVacina.FieldByName("FLG_OK").AsString()) != "N";
    auto [it, novo] = controle.emplace(chave, aplicada);
    if (!novo) it->second = it->second && aplicada;
  }
  TClientDataSet& doses = dm().cdsAux;
  const std::string hoje = DateToStr(Date());
  for (cdsBusca.First(); !cdsBusca.Eof(); cdsBusca.Next()) {
    const int64_t paciente = InteiroBusca(cdsBusca.FieldByName("NMATRICULA"));
    std::string atrasadas;
    for (doses.First(); !doses.Eof(); doses.Next()) {
      const int64_t vac = InteiroBusca(doses.FieldByName("CD_VACINA")), dose = InteiroBusca(doses.FieldByName("CD_DOSE"));
      if (esus.count({vac, dose, paciente})) continue;
      const auto c = controle.find({paciente, vac, dose});
      if (c != controle.end() && c->second) continue;
      atrasadas += (atrasadas.empty() ? "" : ", ") + doses.FieldByName("DE_VACINA").AsString() + "(" +
                   doses.FieldByName("DE_DOSE").AsString() + ")";
    }
    if (atrasadas.empty()) continue;
    cdsRel.Append();
    for (const char* campo : kCopiadosBusca) cdsRel.FieldByName(campo).SetValue(cdsBusca.FieldByName(campo).Value());
    const TField& nasc = cdsBusca.FieldByName("DATANASCIMENTO");
    cdsRel.FieldByName("IDADE_COMPLETA")
        .SetAsString(nasc.IsNull() ? std::string() : IdadeDetalhada(hoje, DateToStr(nasc.AsDateTime())));
    cdsRel.FieldByName("VACINAS_ATRASADAS").SetAsString(atrasadas);
    cdsRel.Post();
  }
  doses.Close();
  cdsRel.First();
}

}  // namespace vel
