#include "transport/f_motoristas.h"

#include "data/u_classe_base.h"
#include "data/u_executa_sql.h"
#include "data/u_mensagens.h"
#include "data/utf8.h"
#include "frame/f_pesquisa_simples.h"
#include "frame/u_dm.h"
#include "frame/u_dm_velantrio.h"
#include "model/u_classe_cadfunc.h"
#include "platform/text/encoding.h"
#include "platform/ui/layout.h"
#include "platform/ui/session.h"
#include "reports/framework/u_mm_relatorio.h"

namespace vel {

TfrmMotoristas& frmMotoristas() { return SessionInstance<TfrmMotoristas>(); }

namespace {

constexpr TLayoutRow kLayout[] = {
    {.Name = "frmMotoristas", .Bounds = {0, 0, 700, 520}, .Caption = ".: Cadastro de Motorístas"},
    {.Name = "btnLayout", .Parent = "pnTopo", .Bounds = {377, 5, 90, 28}},
    {.Name = "lblPesquisa", .Parent = "pnFiltros", .Bounds = {8, 4, 200, 17}},
    {.Name = "edNome", .Parent = "pnFiltros", .Bounds = {8, 22, 420, 24}, .Tag = 3},
    {.Name = "btnPesquisa", .Parent = "pnFiltros", .ScreenMask = "Carregando..."},
    {.Name = "gbDados", .Parent = "tsCadastro", .Bounds = {8, 8, 670, 340}},
    {.Name = "lblCD_FUNC", .Parent = "gbDados", .Bounds = {10, 4, 80, 17}},
    {.Name = "dbeCD_FUNC", .Parent = "gbDados", .Bounds = {10, 22, 80, 24}, .Tag = 1},
    {.Name = "lblNOME", .Parent = "gbDados", .Bounds = {100, 4, 200, 17}},
    {.Name = "dbeNOME", .Parent = "gbDados", .Bounds = {100, 22, 400, 24}},
    {.Name = "dbcFLG_ATIVO", .Parent = "gbDados", .Bounds = {510, 24, 100, 20}},
    {.Name = "lblCARGO", .Parent = "gbDados", .Bounds = {10, 52, 200, 17}},
    {.Name = "dbeCARGO", .Parent = "gbDados", .Bounds = {10, 70, 240, 24}},
    {.Name = "lblSEXO", .Parent = "gbDados", .Bounds = {260, 52, 60, 17}},
    {.Name = "dbcSEXO", .Parent = "gbDados", .Bounds = {260, 70, 110, 24}},
    {.Name = "lblDATANASCIMENTO", .Parent = "gbDados", .Bounds = {380, 52, 120, 17}},
    {.Name = "dbeDATANASCIMENTO", .Parent = "gbDados", .Bounds = {380, 70, 120, 24}},
    {.Name = "lblRG", .Parent = "gbDados", .Bounds = {10, 100, 100, 17}},
    {.Name = "dbeRG", .Parent = "gbDados", .Bounds = {10, 118, 120, 24}},
    {.Name = "lblCPF", .Parent = "gbDados", .Bounds = {140, 100, 100, 17}},
    {.Name = "dbeCPF", .Parent = "gbDados", .Bounds = {140, 118, 130, 24}},
    {.Name = "lblREGTRAB", .Parent = "gbDados", .Bounds = {280, 100, 160, 17}},
    {.Name = "dbeREGTRAB", .Parent = "gbDados", .Bounds = {280, 118, 150, 24}},
    {.Name = "lblFONE", .Parent = "gbDados", .Bounds = {440, 100, 100, 17}},
    {.Name = "dbeFONE", .Parent = "gbDados", .Bounds = {440, 118, 140, 24}},
    {.Name = "lblENDERECO", .Parent = "gbDados", .Bounds = {10, 148, 200, 17}},
    {.Name = "dbeENDERECO", .Parent = "gbDados", .Bounds = {10, 166, 300, 24}},
    {.Name = "lblNUMERO", .Parent = "gbDados", .Bounds = {320, 148, 80, 17}},
    {.Name = "dbeNUMERO", .Parent = "gbDados", .Bounds = {320, 166, 80, 24}},
    {.Name = "lblBAIRRO", .Parent = "gbDados", .Bounds = {410, 148, 200, 17}},
    {.Name = "dbeBAIRRO", .Parent = "gbDados", .Bounds = {410, 166, 240, 24}},
    {.Name = "lblCEP", .Parent = "gbDados", .Bounds = {10, 196, 80, 17}},
    {.Name = "dbeCEP", .Parent = "gbDados", .Bounds = {10, 214, 100, 24}},
    {.Name = "lblCD_MUNICIPIO", .Parent = "gbDados", .Bounds = {120, 196, 120, 17}},
    {.Name = "dbeCD_MUNICIPIO", .Parent = "gbDados", .Bounds = {120, 214, 80, 24}},
    {.Name = "btnBuscaMunicipio", .Parent = "gbDados", .Bounds = {202, 213, 28, 26}, .Hint = "Pesquisar município"},
    {.Name = "dbeMUNICIPIO", .Parent = "gbDados", .Bounds = {234, 214, 300, 24}, .Tag = 1},
    {.Name = "dbeUF", .Parent = "gbDados", .Bounds = {538, 214, 40, 24}, .Tag = 1},
    {.Name = "lblCNH_NUMERO", .Parent = "gbDados", .Bounds = {10, 244, 120, 17}},
    {.Name = "dbeCNH_NUMERO", .Parent = "gbDados", .Bounds = {10, 262, 160, 24}},
    {.Name = "lblCNH_CATEGORIA", .Parent = "gbDados", .Bounds = {180, 244, 80, 17}},
    {.Name = "dbeCNH_CATEGORIA", .Parent = "gbDados", .Bounds = {180, 262, 70, 24}},
    {.Name = "lblCNH_VALIDADE", .Parent = "gbDados", .Bounds = {260, 244, 120, 17}},
    {.Name = "dbeCNH_VALIDADE", .Parent = "gbDados", .Bounds = {260, 262, 120, 24}},
};

constexpr TColumnRow kColunas[] = {
    {.Field = "CD_FUNC", .Title = "Código", .Width = 80},
    {.Field = "NOME", .Title = "Nome", .Width = 380},
    {.Field = "CARGO", .Title = "Cargo", .Width = 160},
};

}  // namespace

TfrmMotoristas::TfrmMotoristas(TComponent* owner)
    : TForm(owner, "frmMotoristas"), TTelaCadastro(static_cast<TForm&>(*this)) {
  ApplyLayout(*this, kLayout);
  AddColumns(dbgLista, kColunas);
  dbgLista.SetPageSize(12);
  LigaEditPesquisa(edNome, *this);
  for (auto [e, campo] : {std::pair{&dbeCD_FUNC, "CD_FUNC"},
                          {&dbeNOME, "NOME"},
                          {&dbeCARGO, "CARGO"},
                          {&dbeRG, "RG"},
                          {&dbeCPF, "CPF"},
                          {&dbeREGTRAB, "REGTRAB"},
                          {&dbeENDERECO, "ENDERECO"},
                          {&dbeNUMERO, "NUMERO"},
                          {&dbeBAIRRO, "BAIRRO"},
                          {&dbeCEP, "CEP"},
                          {&dbeCD_MUNICIPIO, "CD_MUNICIPIO"},
                          {&dbeMUNICIPIO, "MUNICIPIO"},
                          {&dbeUF, "UF"},
                          {&dbeFONE, "FONE"},
                          {&dbeCNH_NUMERO, "CNH_NUMERO"},
                          {&dbeCNH_CATEGORIA, "CNH_CATEGORIA"}}) {
    e->SetDataSource(&dsCadastro);
    e->SetDataField(campo);
    e->SetCharCase(ecUpperCase);
  }
  for (auto [e, campo] : {std::pair{&dbeDATANASCIMENTO, "DATANASCIMENTO"}, {&dbeCNH_VALIDADE, "CNH_VALIDADE"}}) {
    e->SetDataSource(&dsCadastro);
    e->SetDataField(campo);
  }
  dbcSEXO.SetDataSource(&dsCadastro);
  dbcSEXO.SetDataField("SEXO");
  dbcSEXO.SetItems({"Masculino", "Feminino"});
  dbcSEXO.Values = {"M", "F"};
  dbcFLG_ATIVO.SetDataSource(&dsCadastro);
  dbcFLG_ATIVO.SetDataField("FLG_ATIVO");
  dbcFLG_ATIVO.ValueChecked = "S";
  dbcFLG_ATIVO.ValueUnchecked = "N";
  dbeNOME.OnExit = [this](TComponent&) { dbeNOMEExit(); };
  btnBuscaMunicipio.OnClick = [this](TComponent&) { btnBuscaMunicipioClick(); };
  btnLayout.OnClick = [this](TComponent&) { btnLayoutClick(); };
}

TfrmMotoristas::~TfrmMotoristas() = default;

TClientDataSet& TfrmMotoristas::Cadastro() { return dmVel().cdsFunc; }
const TClasse_Base& TfrmMotoristas::Classe() const { return TCadfunc; }

TTextosCadastro TfrmMotoristas::Textos() const {
  return {.Acao = "Cad_Motoristas",
          .CampoChave = "CD_FUNC",
          .CampoNome = "NOME",
          .Layout = "MOTORISTA",
          .Relatorio = "motoristas",
          .Titulo = "Relação de Funcionários",
          .CabecalhoMunicipio = true,
          .Colunas = {{"CD_FUNC", "Código", 18},
                      {"NOME", "Nome", 62},
                      {"CARGO", "Cargo", 38},
                      {"SEXO", "Sexo", 12},
                      {"DATANASCIMENTO", "Nascimento", 24},
                      {"RG", "RG", 26}}};
}

TComandoCadastro TfrmMotoristas::MontaPesquisa() { return Pesquisa(edNome.Text()); }
TComandoCadastro TfrmMotoristas::Pesquisa(const std::string& Nome) {
  return PesquisaContendo(TCadfunc, 4, "CADFUNC", "NOME", Nome);
}

void TfrmMotoristas::AposInserir() { Cadastro().FieldByName("CARGO").SetAsString("MOTORISTA"); }

void TfrmMotoristas::dbeNOMEExit() {
  TClientDataSet& cds = Cadastro();
  if (!cds.Active() || cds.State() != dsInsert) return;
  const std::string nome = Utf8Upper(Trim(Valor("NOME")));
  if (nome.empty()) return;
  TParams p;
  p.CreateParam("NOME").SetAsString(nome);
  if (RetornaDadosSQL(TCadfunc.Get_SQL(3), p).RecordCount() > 0) {
    Mensagem("Já existe funcionário com o mesmo nome!", 2);
    dbeNOME.SetFocus();
  }
}

void TfrmMotoristas::btnBuscaMunicipioClick() {
  if (!Editando()) return;
  PesquisaCampoNovo("Municípios", "CADMUN", "CD_MUNICIPIO", "MUNICIPIO", Cadastro().FieldByName("CD_MUNICIPIO"),
                    "frmMunicipios");
  btnSalvar.SetFocus();
}

// The stored layouts are designed over the list as it stands.
void TfrmMotoristas::btnLayoutClick() {
  Tdm& d = dm();
  d.cdsLista.Close();
  if (cdsLista.Active()) d.cdsLista.SetData(cdsLista.Data());
  TClasse_Base::AddFields_DBPipeline(d.ppLista);
  AbreGerenciadorLayout(*this, "MOTORISTA", "Motoristas", repLista, repLista);
  d.cdsLista.Close();
}

bool TfrmMotoristas::Verifica() {
  if (!Cadastro().Active()) return false;
  if (Trim(Valor("NOME")).empty()) return Falha("O nome do funcionário é obrigatório!", &dbeNOME);
  return true;
}

std::string TfrmMotoristas::PerguntaExclusao() { return "Deseja excluir o funcionário " + Valor("NOME") + " ?"; }

}  // namespace vel
