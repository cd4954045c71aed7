#include "esus/f_pesq_imovel.h"

#include "data/u_faixa_texto.h"
#include "data/utf8.h"
#include "platform/text/encoding.h"
#include "frame/u_dm.h"
#include "platform/ui/layout.h"
#include "platform/ui/session.h"

namespace vel {

TfrmPesq_Imovel& frmPesq_Imovel() { return SessionInstance<TfrmPesq_Imovel>(); }

namespace {

constexpr TLayoutRow kLayout[] = {
    {.Name = "frmPesq_Imovel", .Bounds = {0, 0, 900, 520}, .Caption = "Localizando Imóvel"},
    {.Name = "pnPesquisa", .Height = 56},
    {.Name = "lbConteudo", .Parent = "pnPesquisa", .Visible = false},
    {.Name = "edConteudo", .Parent = "pnPesquisa", .Visible = false},
    {.Name = "lbTipo", .Parent = "pnPesquisa", .Bounds = {8, 4, 180, 17}},
    {.Name = "cmbTipo", .Parent = "pnPesquisa", .Bounds = {8, 24, 180, 24}},
    {.Name = "lbEndereco", .Parent = "pnPesquisa", .Bounds = {196, 4, 300, 17}},
    {.Name = "edEndereco", .Parent = "pnPesquisa", .Bounds = {196, 24, 320, 24}},
    {.Name = "lbNumero", .Parent = "pnPesquisa", .Bounds = {524, 4, 80, 17}},
    {.Name = "edNumero", .Parent = "pnPesquisa", .Bounds = {524, 24, 80, 24}},
    {.Name = "btnPesquisa", .Parent = "pnPesquisa", .Bounds = {612, 23, 90, 26}},
    {.Name = "lbOpcao", .Parent = "pnPesquisa", .Bounds = {710, 4, 120, 17}},
    {.Name = "cmbOpcao", .Parent = "pnPesquisa", .Bounds = {710, 24, 130, 24}},
    {.Name = "pnAdicional", .Align = alTop, .Height = 30, .Visible = false},
    {.Name = "chCompativeis", .Parent = "pnAdicional", .Bounds = {8, 5, 800, 20}},
    {.Name = "btnok", .Parent = "pnBotoes", .Bounds = {700, 8, 80, 26}},
    {.Name = "btncancel", .Parent = "pnBotoes", .Bounds = {790, 8, 85, 26}},
};

// The types as DOMICILIO stores them, in the order of cmbTipo after "Todos os Tipos".
constexpr const char* kTipos[] = {
    "Comércio", "Terreno baldio", "Ponto estratégico", "Escola", "Creche", "Estabelecimento religioso", "Domicílio"};

}  // namespace

TfrmPesq_Imovel::TfrmPesq_Imovel(TComponent* owner) : TfrmPesquisa_Base(owner, "frmPesq_Imovel") {
  ApplyLayout(*this, kLayout);
  pnFiltro.SetVisible(false);
  cmbTipo.SetStyle(csDropDownList);
  cmbTipo.SetItems({"Todos os Tipos", "Comércio", "Terreno Baldio", "Ponto Estratégico", "Escola", "Creche",
                    "Estabelecimento Religioso", "Domicílio"});
  cmbTipo.SetItemIndex(0);
  cmbOpcao.SetItems({"Começando", "Contendo"});
  cmbOpcao.SetItemIndex(0);
  edEndereco.SetCharCase(ecUpperCase);
  edNumero.SetCharCase(ecUpperCase);
  chCompativeis.SetChecked(false);
  Escolhas = {{"OPCAO", &cmbOpcao}, {"TIPO", &cmbTipo}};
  Colunas({{"MICROAREA", "MA", 40},
           {"FAMILIA", "Código", 60},
           {"TP_IMOVEL", "Tipo de Imóvel", 130},
           {"ENDERECO", "Endereço", 220},
           {"NUMERO", "Número", 60},
           {"BAIRRO", "Bairro", 140},
           {"NOME_RESPONSAVEL", "Responsável", 200}});
  cmbTipo.OnChange = [this](TComponent&) {
    edEndereco.SetText("");
    edNumero.SetText("");
    edEndereco.SetFocus();
  };
  edEndereco.OnKeyDown = [this](TComponent&, int& Key, TShiftState) {
    if (Key != vk::Return) return;
    Key = 0;
    btnPesquisa.Click();
  };
}

TfrmPesq_Imovel::~TfrmPesq_Imovel() = default;

void TfrmPesq_Imovel::AoMostrar() {
  if (Trim(vCodigo).empty()) {
    pnAdicional.SetVisible(false);
    edEndereco.SetFocus();
    return;
  }
  chCompativeis.SetCaption("Mostrar somente imóvel sob responsabilidade do profissional: " + vNome);
  pnAdicional.SetVisible(true);
  Pesquisa();
  if (cdsPesquisa.IsEmpty()) {
    chCompativeis.SetChecked(false);
    Escolhas = {{"OPCAO", &cmbOpcao}, {"TIPO", &cmbTipo}};
    edEndereco.SetFocus();
  }
}

TConsultaPesquisa TfrmPesq_Imovel::Consulta(const TFiltros& f) {
  TConsultaPesquisa q;
  // The professional's properties are read through the micro-areas of their postings
  // (the key's first three columns), each micro-area once, so a property covered by
  // two postings is still listed once; else the unit's whole territory.
  std::string fonte =
      "DOMICILIO D INNER JOIN CADUNI_PSF UP ON UP.SEGMENTO = D.SEGMENTO AND UP.AREA = D.AREA AND UP.CD_UNIDADE = "
      ":CD_UNIDADE";
  if (!Trim(f.Medico).empty()) {
    fonte =
        "(SELECT DISTINCT UP.SEGMENTO, UP.AREA, PU.MICROAREA FROM CADUNI_PSF UP INNER JOIN UNIDADE_PROF_ESPEC PU ON "
        "PU.CD_UNIDADE = UP.CD_UNIDADE AND COALESCE(PU.AREA, UP.AREA) = UP.AREA WHERE UP.CD_UNIDADE = :CD_UNIDADE AND "
        "PU.CD_MEDICO = :CD_MEDICO) M INNER JOIN DOMICILIO D ON D.SEGMENTO = M.SEGMENTO AND D.AREA = M.AREA AND "
        "D.MICROAREA = M.MICROAREA";
    q.Param("CD_MEDICO", CodigoNaColuna(Trim(f.Medico), kTamMedico));  // null: nobody
  }
  q.Param("CD_UNIDADE", Variant(f.Unidade));
  // One of the seven stored names; a type chosen is one of them, so its upper-cased
  // match is the stored name itself. Households first: the list stops comparing at
  // the first name that matches.
  std::string filtro;
  if (f.Tipo >= 1 && f.Tipo <= 7) {
    filtro = "D.TP_IMOVEL = :TIPO";
    q.Param("TIPO", Variant(std::string(kTipos[f.Tipo - 1])));
  } else {
    filtro = "D.TP_IMOVEL IN (:T7, :T1, :T2, :T3, :T4, :T5, :T6)";
    for (int i = 0; i < 7; ++i) q.Param("T" + std::to_string(i + 1), Variant(std::string(kTipos[i])));
  }
  auto padrao = [&](const std::string& t) { return f.Contendo ? "%" + t + "%" : t + "%"; };
  if (const std::string e = Trim(f.Endereco); !e.empty()) {
    filtro += " AND D.ENDERECO LIKE CAST(:ENDERECO AS VARCHAR(250))";
    q.Param("ENDERECO", Variant(padrao(e)));
  }
  if (const std::string n = Trim(f.Numero); !n.empty()) {
    filtro += " AND D.NUMERO LIKE CAST(:NUMERO AS VARCHAR(250))";
    q.Param("NUMERO", Variant(padrao(n)));
  }
  // The order is made over the row's address alone and the wide row read after it, in
  // that order: a sort carrying all of DOMICILIO's columns cost more than reading them.
  q.SQL =
      "SELECT D.*, X.BAIRRO, S.NOME AS NOME_RESPONSAVEL FROM (SELECT D.RDB$DB_KEY AS CHAVE, R.DESCRICAO AS BAIRRO "
      "FROM " +
      fonte + " INNER JOIN REGIAO R ON R.CD_BAIRRO = D.CD_BAIRRO WHERE " + filtro +
      " ORDER BY D.ENDERECO, D.NUMERO) X INNER JOIN DOMICILIO D ON D.RDB$DB_KEY = X.CHAVE LEFT JOIN CADSOCIAL S ON "
      "S.NMATRICULA = D.CD_RESPONSAVEL AND S.SEGMENTO = D.SEGMENTO AND S.AREA = D.AREA AND S.MICROAREA = "
      "D.MICROAREA AND S.FAMILIA = D.FAMILIA";
  return q;
}

TConsultaPesquisa TfrmPesq_Imovel::MontaSQL() {
  TFiltros f;
  TClientDataSet& ua = dm().cdsUA;
  f.Unidade = ua.Active() && !ua.IsEmpty() ? ua.FieldByName("CD_UNIDADE").AsInteger() : 0;
  f.Endereco = Utf8Upper(edEndereco.Text());
  f.Numero = Utf8Upper(edNumero.Text());
  f.Contendo = cmbOpcao.ItemIndex() == 1;
  f.Tipo = cmbTipo.ItemIndex();
  if (chCompativeis.Checked()) f.Medico = vCodigo;
  return Consulta(f);
}

}  // namespace vel
