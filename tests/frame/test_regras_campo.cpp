// The field rules: every lookup row against the registers of a fresh database, the
// chains of rules that fill fields with rules of their own, the module's special
// rules on small fixtures, the fixers on their fields, the required fields and the
// old/new value helpers.
#include <gtest/gtest.h>

#include <set>
#include <tuple>

#include "data/u_campos_obrigatorios.h"
#include "data/u_faixa_texto.h"
#include "data/u_mensagens.h"
#include "data/u_valida_campo.h"
#include "frame/sessao_faixa.h"
#include "frame/sessao_main.h"
#include "frame/u_change_principal.h"
#include "frame/u_change_velantrio.h"
#include "data/u_classe_base.h"
#include "frame/u_dm.h"
#include "frame/u_dm_lista.h"
#include "frame/u_dm_velantrio.h"
#include "platform/db/clientdataset.h"
#include "platform/db/query.h"
#include "platform/text/format.h"
#include "platform/ui/dbcontrols.h"
#include "platform/ui/dbgrid.h"
#include "platform/ui/edit.h"
#include "platform/ui/session.h"
#include "support/mensagens.h"
#include "support_sessao/sessao.h"

using namespace vel;

namespace {

using test::Mensagens;

// A record being inserted in a dataset of the given fields.
// A record in a client dataset of the owner: the owner's own dataset of that name
// when it has one (TdmVel's triplets), else a new one.
std::shared_ptr<TClientDataSet> Registro(TComponent* dono, const std::string& nome, std::vector<TFieldDef> defs) {
  std::shared_ptr<TClientDataSet> cds;
  if (auto* proprio = dono ? dynamic_cast<TClientDataSet*>(dono->FindComponent(nome)) : nullptr) {
    cds = std::shared_ptr<TClientDataSet>(proprio, [](TClientDataSet* c) { c->Close(); });
    cds->Close();
    cds->ProviderName.clear();
  } else {
    cds = std::make_shared<TClientDataSet>(dono, nome);
  }
  cds->FieldDefs = std::move(defs);
  cds->CreateDataSet();
  cds->Append();
  return cds;
}

TFieldDef Texto(const char* n, int tam = 100) { return FieldDef(n, ftString, tam); }
TFieldDef Inteiro(const char* n) { return FieldDef(n, ftInteger); }
TFieldDef Data(const char* n) { return FieldDef(n, ftDate); }
TFieldDef Real(const char* n) { return FieldDef(n, ftFloat); }

std::string Txt(TClientDataSet& cds, const char* n) {
  TField& f = cds.FieldByName(n);
  return f.IsNull() ? "<null>" : f.AsString();
}

// A session at UBS CENTRO (unit 1).
struct SessaoRegrasCampo {
  test::Modulo m;
  std::unique_ptr<TestClient> c;
  explicit SessaoRegrasCampo(std::initializer_list<const char*> fixture = {}) {
    for (const char* sql : fixture) test::Executa(m.dbs.main, sql);
    c = m.Abre(2);
    for (int r = 0; r < c->RowCount("dbgUnidades"); ++r)
      if (c->Cell("dbgUnidades", r, "NOMEFANTASIA") == "UBS CENTRO") c->SelectRow("dbgUnidades", r);
    c->Click("btnok");
  }
};

// The catalogue's type and character length of a column (0, 0 when it lacks it).
std::pair<int, int> ColunaCatalogo(std::string_view tabela, const std::string& coluna) {
  TClientDataSet& v = dm().cdsGet_Values;
  v.Close();
  v.SetCommandText(
      "SELECT F.RDB$FIELD_TYPE, F.RDB$CHARACTER_LENGTH FROM RDB$RELATION_FIELDS R JOIN RDB$FIELDS F ON "
      "F.RDB$FIELD_NAME = R.RDB$FIELD_SOURCE WHERE R.RDB$RELATION_NAME = :T AND R.RDB$FIELD_NAME = :C");
  v.Params.ParamByName("T").SetAsString(std::string(tabela));
  v.Params.ParamByName("C").SetAsString(coluna);
  v.Open();
  std::pair<int, int> r{0, 0};
  if (!v.IsEmpty())
    r = {static_cast<int>(v.Field(0).AsInteger()), v.Field(1).IsNull() ? 0 : static_cast<int>(v.Field(1).AsInteger())};
  v.Close();
  return r;
}

// One lookup row against a fresh database: a code nobody has, one longer than its text
// column, an empty code and, when the register holds one, a code of the register (1
// then, else 0). A numeric key ("I") sits on a numeric column.
int ConfereLinhaLookup(const TRegraLookup& r, Mensagens& msgs) {
  std::vector<std::string> chaves = SeparaLista(r.Campo_PK);
  std::vector<TFieldDef> defs;
  std::set<std::string> nomes;
  for (size_t i = 0; i < chaves.size(); ++i) {
    bool inteiro = i < r.Tipo_PK.size() && r.Tipo_PK[i] == 'I';
    if (inteiro) {
      const int tipo = ColunaCatalogo(r.Tabela, chaves[i]).first;
      EXPECT_TRUE(tipo == 7 || tipo == 8 || tipo == 16) << chaves[i] << " é do tipo " << tipo;
    }
    defs.push_back(inteiro ? Inteiro(chaves[i].c_str()) : Texto(chaves[i].c_str(), 120));
    nomes.insert(chaves[i]);
  }
  std::vector<std::string> recebe = SeparaLista(r.Campo_Recebe);
  for (const std::string& n : recebe)
    if (nomes.insert(n).second) defs.push_back(Texto(n.c_str(), 2000));
  auto cds = Registro(nullptr, "cdsRegra", defs);
  TField& campo = cds->FieldByName(chaves.back());
  auto preenche = [&] {
    for (const std::string& n : recebe) cds->FieldByName(n).SetAsString("X");
  };
  auto vazios = [&] {
    for (const std::string& n : recebe)
      if (!cds->FieldByName(n).IsNull()) return false;
    return true;
  };

  // A code nobody has.
  preenche();
  for (TField* f : cds->Fields())
    if (nomes.count(f->FieldName()) && std::find(recebe.begin(), recebe.end(), f->FieldName()) == recebe.end())
      f->DataType() == ftInteger ? f->SetAsInteger(987654) : f->SetAsString("99");
  ValidaCampoLookup(r, campo);
  EXPECT_EQ(msgs.Tira(), std::vector<std::string>{std::string(r.MsgErro)});
  EXPECT_TRUE(campo.IsNull());
  EXPECT_TRUE(vazios());

  // A code one character longer than its text column: no row holds it, as above, where
  // the engine stopped the lookup with its truncation error.
  if (const bool texto = chaves.size() > r.Tipo_PK.size() || r.Tipo_PK[chaves.size() - 1] != 'I'; texto)
    if (const auto [tipo, tamanho] = ColunaCatalogo(r.Tabela, chaves.back()); tamanho > 0) {
      preenche();
      campo.SetAsString(std::string(static_cast<size_t>(tamanho) + 1, 'Z'));
      ValidaCampoLookup(r, campo);
      EXPECT_EQ(msgs.Tira(), std::vector<std::string>{std::string(r.MsgErro)}) << "longo";
      EXPECT_TRUE(campo.IsNull());
      EXPECT_TRUE(vazios());
    }

  // An empty code: no message, the receiving fields emptied.
  preenche();
  campo.Clear();
  ValidaCampoLookup(r, campo);
  EXPECT_TRUE(msgs.Tira().empty());
  EXPECT_TRUE(vazios());

  // A code of the register, when it holds one.
  std::string lista;
  for (const std::string& k : chaves) lista += (lista.empty() ? "" : ", ") + k;
  TClientDataSet& v = dm().cdsGet_Values;
  v.Close();
  v.SetCommandText("SELECT FIRST 1 " + lista + " FROM " + std::string(r.Tabela));
  v.Open();
  if (v.IsEmpty()) {
    v.Close();
    return 0;
  }
  std::vector<Variant> chave;
  for (const std::string& k : chaves) chave.push_back(v.FieldByName(k).Value());
  v.Close();
  for (size_t i = 0; i < chaves.size(); ++i) cds->FieldByName(chaves[i]).SetValue(chave[i]);
  ValidaCampoLookup(r, campo);
  EXPECT_TRUE(msgs.Tira().empty());
  EXPECT_FALSE(campo.IsNull());
  std::vector<std::string> colunas = SeparaLista(r.Campo_Lookup);
  for (size_t i = 0; i < recebe.size() && i < colunas.size(); ++i) {
    v.Close();
    std::string onde;
    for (size_t k = 0; k < chaves.size(); ++k) onde += (k ? " AND " : "") + chaves[k] + " = :K" + std::to_string(k);
    v.SetCommandText("SELECT " + colunas[i] + " FROM " + std::string(r.Tabela) + " WHERE " + onde);
    for (size_t k = 0; k < chaves.size(); ++k) v.Params.ParamByName("K" + std::to_string(k)).SetValue(chave[k]);
    v.Open();
    Variant esperado = v.Field(0).Value();
    v.Close();
    // The last position a field takes in the list is what it holds.
    if (std::find(recebe.begin() + i + 1, recebe.end(), recebe[i]) != recebe.end()) continue;
    TField& f = cds->FieldByName(recebe[i]);
    EXPECT_EQ(f.IsNull(), esperado.IsNull()) << recebe[i];
    if (esperado.IsText()) {
      EXPECT_EQ(f.AsString(), esperado.AsString()) << recebe[i];
    }
  }
  return 1;
}

}  // namespace

// Every lookup row of both classes: a missing code is emptied with the row's
// message and empties the receiving fields, an empty code only empties them, and a
// code the register holds fills them by position. The rows' names must exist in
// the schema, or the query fails.
TEST(RegrasCampo, EveryLookupRowAgainstItsRegister) {
  SessaoRegrasCampo s;
  Mensagens msgs;
  // An error of one rule fails that rule and the walk goes on: an exception out of the
  // block would end it unseen, every later rule and the count left unchecked.
  int achados = -1;
  std::vector<std::string> regras;
  s.c->Run([&] {
    std::vector<std::pair<const TRegraLookup*, TRegraCampo>> linhas;
    for (const TRegraLookup& r : TChange_velantrio::Regras()) linhas.emplace_back(&r, TChange_velantrio::Regra(r.Nome));
    for (const TRegraLookup& r : TChange_principal::Regras()) linhas.emplace_back(&r, TChange_principal::Regra(r.Nome));
    ASSERT_EQ(TChange_velantrio::Regras().size(), 90u);
    ASSERT_EQ(TChange_principal::Regras().size(), 40u);
    int n = 0;
    for (auto [r, handler] : linhas) {
      SCOPED_TRACE(std::string(r->Nome));
      regras.emplace_back(r->Nome);
      EXPECT_NE(handler, nullptr);
      try {
        n += ConfereLinhaLookup(*r, msgs);
      } catch (const std::exception& e) {
        ADD_FAILURE() << r->Nome << ": " << e.what();
        msgs.Tira();
      }
    }
    achados = n;
  });
  EXPECT_EQ(regras.size(), 130u);
  EXPECT_GE(achados, 50);  // the seed holds rows of most registers
}

// An integer key typed into a text field past INTEGER is a code no row has: the rule's
// message, the field emptied, where the engine stopped the lookup with its range error
// (the rows whose key column is an INTEGER).
TEST(RegrasCampo, AnIntegerKeyPastItsColumnIsACodeNoRowHas) {
  SessaoRegrasCampo s;
  Mensagens msgs;
  s.c->Run([&] {
    int regras = 0;
    for (auto lista : {TChange_velantrio::Regras(), TChange_principal::Regras()})
      for (const TRegraLookup& r : lista) {
        if (r.Tipo_PK != "I" || SeparaLista(r.Campo_PK).size() != 1) continue;
        TClientDataSet& tipo = dm().cdsGet_Values;
        tipo.Close();
        tipo.SetCommandText(
            "SELECT F.RDB$FIELD_TYPE FROM RDB$RELATION_FIELDS R JOIN RDB$FIELDS F ON F.RDB$FIELD_NAME = "
            "R.RDB$FIELD_SOURCE WHERE R.RDB$RELATION_NAME = :T AND R.RDB$FIELD_NAME = :C");
        tipo.Params.ParamByName("T").SetAsString(std::string(r.Tabela));
        tipo.Params.ParamByName("C").SetAsString(std::string(r.Campo_PK));
        tipo.Open();
        const bool integer = !tipo.IsEmpty() && tipo.Field(0).AsInteger() == 8;
        tipo.Close();
        if (!integer) continue;
        SCOPED_TRACE(std::string(r.Nome));
        ++regras;
        std::vector<TFieldDef> defs{Texto(std::string(r.Campo_PK).c_str(), 30)};
        for (const std::string& n : SeparaLista(r.Campo_Recebe))
          if (n != r.Campo_PK) defs.push_back(Texto(n.c_str(), 2000));
        auto cds = Registro(nullptr, "cdsRegra", defs);
        TField& campo = cds->FieldByName(std::string(r.Campo_PK));
        test::ConfereFaixaInteiro(
            [&](const std::string& v) {
              campo.SetAsString(v);
              std::string r2;
              try {
                ValidaCampoLookup(r, campo);
              } catch (const std::exception& e) {
                r2 = e.what();
              }
              for (const std::string& m : msgs.Tira()) r2 += m;
              return campo.IsNull() ? r2 : "mantido " + r2;
            },
            "2147483647", std::string(r.MsgErro));
      }
    EXPECT_GE(regras, 20);
  });
}

// Each plain rule runs its own row: attached to the field, a missing code gives
// that row's message.
TEST(RegrasCampo, RulesAttachedToFieldsRunTheirRows) {
  SessaoRegrasCampo s;
  Mensagens msgs;
  s.c->Run([&] {
    auto cds = Registro(nullptr, "cdsFicha",
                        {Texto("CD_CID", 5), Texto("DESCRICAO"), Texto("DE_CID_PRINC"), Texto("DESC_CID1"),
                         Inteiro("CD_CONVENIO"), Texto("CONVENIO")});
    cds->FieldByName("CD_CID").OnChange = TChange_velantrio::CD_CID_OnChange;
    cds->FieldByName("CD_CONVENIO").OnChange = TChange_velantrio::CD_CONVENIO_OnChange;
    cds->FieldByName("CD_CID").SetAsString("I10");
    EXPECT_TRUE(msgs.Tira().empty());
    std::string descricao = Txt(*cds, "DESCRICAO");
    EXPECT_NE(descricao, "<null>");
    EXPECT_EQ(Txt(*cds, "DE_CID_PRINC"), descricao);
    EXPECT_EQ(Txt(*cds, "DESC_CID1"), descricao);
    cds->FieldByName("CD_CID").SetAsString("Q999");
    EXPECT_EQ(msgs.Tira(), std::vector<std::string>{"Código do CID não encontrado!"});
    EXPECT_EQ(Txt(*cds, "CD_CID"), "<null>");
    EXPECT_EQ(Txt(*cds, "DESCRICAO"), "<null>");
    cds->FieldByName("CD_CONVENIO").SetAsInteger(98765);
    EXPECT_EQ(msgs.Tira(), std::vector<std::string>{"Código do Convênio não encontrado!"});
  });
}

// A street fills its district, whose rule pads the code and fills the district's
// name and municipality, whose rule fills the municipality's name and state: each
// rule runs inside the one before it, on the same validation dataset.
TEST(RegrasCampo, ChainedRulesAndThePaddedDistrict) {
  SessaoRegrasCampo s(
      {"INSERT INTO RUAS (CD_LOGRADOURO, NOME, CD_BAIRRO, CD_MUNICIPIO) VALUES (77, 'RUA DO TESTE', '1', "
       "'3199999')"});
  Mensagens msgs;
  s.c->Run([&] {
    auto cds = Registro(nullptr, "cdsPaciente",
                        {Texto("CD_LOGRADOURO", 10), Texto("ENDERECO"), Texto("CD_BAIRRO", 5), Texto("BAIRRO"),
                         Texto("CD_MUNICIPIO", 7), Texto("MUNICIPIO"), Texto("UF", 2)});
    cds->FieldByName("CD_LOGRADOURO").OnChange = TChange_principal::CD_LOGRADOURO_OnChange;
    cds->FieldByName("CD_BAIRRO").OnChange = TChange_principal::CD_BAIRRO_OnChange;
    cds->FieldByName("CD_MUNICIPIO").OnChange = TChange_principal::CD_MUNICIPIO_OnChange;
    cds->FieldByName("CD_LOGRADOURO").SetAsString("77");
    EXPECT_TRUE(msgs.Tira().empty());
    EXPECT_EQ(Txt(*cds, "ENDERECO"), "RUA DO TESTE");
    EXPECT_EQ(Txt(*cds, "CD_BAIRRO"), "00001");
    EXPECT_EQ(Txt(*cds, "BAIRRO"), "CENTRO");
    EXPECT_EQ(Txt(*cds, "CD_MUNICIPIO"), "3199999");
    EXPECT_EQ(Txt(*cds, "MUNICIPIO"), "SERRA DO VALE");
    EXPECT_EQ(Txt(*cds, "UF"), "MG");

    // Erasing empties down the chain without a message.
    cds->FieldByName("CD_LOGRADOURO").Clear();
    EXPECT_TRUE(msgs.Tira().empty());
    for (const char* n : {"ENDERECO", "CD_BAIRRO", "BAIRRO", "CD_MUNICIPIO", "MUNICIPIO", "UF"})
      EXPECT_EQ(Txt(*cds, n), "<null>") << n;

    // 123456 is looked up as typed; a text that is no number as well.
    cds->FieldByName("CD_BAIRRO").SetAsString("123456");
    EXPECT_EQ(msgs.Tira(), std::vector<std::string>{"Bairro não encontrado!"});
    cds->FieldByName("CD_BAIRRO").SetAsString("AB");
    EXPECT_EQ(msgs.Tira(), std::vector<std::string>{"Bairro não encontrado!"});
    cds->FieldByName("CD_BAIRRO").SetAsString("3");
    EXPECT_EQ(Txt(*cds, "CD_BAIRRO"), "00003");
    EXPECT_EQ(Txt(*cds, "BAIRRO"), "VILA NOVA");
  });
}

// A field whose Origin names a grid refreshes it; a form that is not open is left alone.
TEST(RegrasCampo, GridReferenceOfTheField) {
  SessaoRegrasCampo s;
  s.c->Run([&] {
    TComponent& raiz = Session::Current().Root();
    TForm& form = raiz.Create<TForm>("frmRegrasTeste");
    TDBGrid& grade = form.Create<TDBGrid>("dbgProcedimentos");
    EXPECT_EQ(OrigemGrid(form, grade), "frmRegrasTeste.dbgProcedimentos");
    auto cds = Registro(nullptr, "cdsPro", {Texto("CD_CBO", 6), Texto("DE_CBO")});
    TField& cbo = cds->FieldByName("CD_CBO");
    cbo.Props.Origin = OrigemGrid(form, grade);
    cbo.OnChange = TChange_principal::CD_CBO_OnChange;
    cbo.SetAsString("225125");
    EXPECT_EQ(Txt(*cds, "DE_CBO"), "MÉDICO CLÍNICO");
    cbo.Props.Origin = "frmQueNaoExiste.dbgX";
    EXPECT_NO_THROW(cbo.SetAsString("225125"));
    AtualizaLinhaGrid("");
    AtualizaLinhaGrid("CADSOCIAL.NOME");
    raiz.Free(&form);
  });
}

TEST(RegrasCampo, CodeCheckOfPlainEdits) {
  SessaoRegrasCampo s;
  Mensagens msgs;
  s.c->Run([&] {
    TComponent& raiz = Session::Current().Root();
    TEdit& codigo = raiz.Create<TEdit>("edCodigo");
    TEdit& descricao = raiz.Create<TEdit>("edDescricao");
    codigo.SetText("1");
    ValidaCodigoEdit("CADUNI", "CD_UNIDADE", "NOMEFANTASIA", codigo, &descricao, "Unidade não encontrada!");
    EXPECT_EQ(descricao.Text(), "UBS CENTRO");
    codigo.SetText("1' OR '1'='1");  // a value, never SQL; and no number
    ValidaCodigoEdit("CADUNI", "CD_UNIDADE", "NOMEFANTASIA", codigo, &descricao, "Unidade não encontrada!");
    EXPECT_EQ(codigo.Text(), "");
    EXPECT_EQ(descricao.Text(), "");
    EXPECT_EQ(msgs.Tira(), std::vector<std::string>{"Código inválido: 1' OR '1'='1"});
    codigo.SetText("1' OR '1'='1");  // on a text key: a text the table lacks
    ValidaCodigoEdit("CADMEDICO", "CD_MEDICO", "NOME", codigo, &descricao, "Profissional não encontrado!");
    EXPECT_EQ(msgs.Tira(), std::vector<std::string>{"Profissional não encontrado!"});
    codigo.SetText("999");
    ValidaCodigoEdit("CADUNI", "CD_UNIDADE", "NOMEFANTASIA", codigo, nullptr, " ");
    EXPECT_EQ(codigo.Text(), "");
    EXPECT_TRUE(msgs.Tira().empty());
    descricao.SetText("resto");
    ValidaCodigoEdit("CADUNI", "CD_UNIDADE", "NOMEFANTASIA", codigo, &descricao, "x");
    EXPECT_EQ(descricao.Text(), "");
    raiz.Free(&codigo);
    raiz.Free(&descricao);
  });
}

// A numeric key takes decimal digits only (the database would read "0x10" as 16, as
// the print's range check never does); a character WIN1252 lacks is no code of any
// key. Either is refused with one message before the lookup, the code cleared.
TEST(RegrasCampo, ACodeFieldTakesDecimalDigitsOnly) {
  SessaoRegrasCampo s;
  Mensagens msgs;
  struct Caso {
    const char *tabela, *chave, *nome, *codigo;
    const char* achado;    // the name found, or nullptr
    const char* mensagem;  // what the user is told, or nullptr
  } casos[] = {
      {"CADSOCIAL", "NMATRICULA", "NOME", "16", "*", nullptr},
      {"CADSOCIAL", "NMATRICULA", "NOME", "0016", "*", nullptr},
      {"CADSOCIAL", "NMATRICULA", "NOME", " 16 ", "*", nullptr},
      {"CADSOCIAL", "NMATRICULA", "NOME", "0x10", nullptr, "Código inválido: 0x10"},
      {"CADSOCIAL", "NMATRICULA", "NOME", "1.6e1", nullptr, "Código inválido: 1.6e1"},
      {"CADSOCIAL", "NMATRICULA", "NOME", "+16", nullptr, "Código inválido: +16"},
      {"CADSOCIAL", "NMATRICULA", "NOME", "\xef\xbc\x91\xef\xbc\x96", nullptr, "Código inválido: \xef\xbc\x91\xef\xbc\x96"},
      {"CADUNI", "CD_UNIDADE", "NOMEFANTASIA", "1", "UBS CENTRO", nullptr},
      {"CADUNI", "CD_UNIDADE", "NOMEFANTASIA", "\xef\xbc\x98\xef\xbc\x95", nullptr,
       "Código inválido: \xef\xbc\x98\xef\xbc\x95"},
      {"CADMEDICO", "CD_MEDICO", "NOME", "0000040", "MARIA DAS DORES LIMA", nullptr},
      {"CADMEDICO", "CD_MEDICO", "NOME", "\xef\xbc\x98\xef\xbc\x95", nullptr, "Código inválido: \xef\xbc\x98\xef\xbc\x95"},
      {"CADMEDICO", "CD_MEDICO", "NOME", "0x28", nullptr, "Não encontrado"},
  };
  s.c->Run([&] {
    TComponent& raiz = Session::Current().Root();
    TEdit& codigo = raiz.Create<TEdit>("edCodigo");
    TEdit& descricao = raiz.Create<TEdit>("edDescricao");
    TSQLQuery q(nullptr, "q16");
    q.SQLConnection = &dm().Conexao;
    q.SetSQL("SELECT NOME FROM CADSOCIAL WHERE NMATRICULA = 16");
    q.Open();
    ASSERT_FALSE(q.Eof());
    const std::string nome16 = q.Field(0).AsString();
    q.Close();
    for (const Caso& k : casos) {
      codigo.SetText(k.codigo);
      descricao.SetText("antes");
      ValidaCodigoEdit(k.tabela, k.chave, k.nome, codigo, &descricao, "Não encontrado");
      const std::string achado = !k.achado ? "" : std::string(k.achado) == "*" ? nome16 : k.achado;
      EXPECT_EQ(descricao.Text(), achado) << k.codigo;
      EXPECT_EQ(codigo.Text(), k.achado ? k.codigo : "") << k.codigo;
      EXPECT_EQ(msgs.Tira(), k.mensagem ? std::vector<std::string>{k.mensagem} : std::vector<std::string>{}) << k.codigo;
    }
    raiz.Free(&codigo);
    raiz.Free(&descricao);
  });
}

TEST(RegrasCampo, OldAndNewValues) {
  TClientDataSet cds(nullptr, "cdsValores");
  cds.FieldDefs = {Texto("NOME"), Texto("OUTRO")};
  cds.CreateDataSet();
  cds.Append();
  cds.FieldByName("NOME").SetAsString("ANA");
  cds.FieldByName("OUTRO").SetAsString("FIXO");
  cds.Post();
  cds.Edit();
  cds.FieldByName("NOME").SetAsString("BIA");
  TField& nome = cds.FieldByName("NOME");
  TField& outro = cds.FieldByName("OUTRO");
  EXPECT_EQ(ValorAntigoCampo(nome).AsString(), "ANA");
  EXPECT_EQ(ValorNovoCampo(nome).AsString(), "BIA");
  EXPECT_EQ(ValorNovoCampo(outro).AsString(), "FIXO");  // unchanged: the old value
  EXPECT_EQ(ValorAntigoTexto(nome), "ANA");
  EXPECT_EQ(ValorNovoTexto(nome), "BIA");
  nome.Clear();
  EXPECT_EQ(ValorNovoTexto(nome), "ANA");
  cds.Cancel();
  cds.Append();
  EXPECT_EQ(ValorAntigoTexto(cds.FieldByName("NOME")), "");
  EXPECT_TRUE(ValorAntigoCampo(cds.FieldByName("NOME")).IsNull());
}

// Three procedures of the professional's posting at the unit become three
// production rows, the first in the row being inserted; the fill runs only on an
// inserted row with the medication schedules closed and the Tag below 2.
TEST(RegrasCampo, DefaultProceduresOfThePosting) {
  SessaoRegrasCampo s(
      {"INSERT INTO MEDICO_PROCED (CD_UNIDADE, CD_MEDICO, CD_ESPEC, CD_PROCED) VALUES (1, '0000002', '002', '0301010064')",
       "INSERT INTO MEDICO_PROCED (CD_UNIDADE, CD_MEDICO, CD_ESPEC, CD_PROCED) VALUES (1, '0000002', '002', '0301010030')",
       "INSERT INTO MEDICO_PROCED (CD_UNIDADE, CD_MEDICO, CD_ESPEC, CD_PROCED) VALUES (1, '0000002', '002', '0301100039')"});
  Mensagens msgs;
  s.c->Run([&] {
    auto enf =
        Registro(&dmVel(), "cdsEnf",
                 {Texto("CD_MEDICO", 7), Texto("NOME"), Texto("MEDICO"), Texto("CNS_MEDICO", 15), Texto("CD_ESPEC", 3),
                  Texto("CD_PROCED", 11), Texto("PROCEDIMENTO"), Texto("CD_SERVICO", 3), Texto("CD_CLASS", 3)});
    TField& medico = enf->FieldByName("CD_MEDICO");
    medico.OnChange = TChange_velantrio::CD_MEDICO_UNIDADE_OnChange;
    enf->FieldByName("CD_PROCED").OnChange = TChange_velantrio::CD_PROCED_OnChange;
    EXPECT_EQ(UnidadeDaSessao(), 1);
    medico.SetAsString("0000002");
    EXPECT_EQ(msgs.Tira(), std::vector<std::string>{});
    ASSERT_EQ(enf->RecordCount(), 3);
    EXPECT_EQ(enf->State(), dsEdit);
    EXPECT_EQ(enf->Tag, 0);
    std::set<std::string> procedimentos;
    for (enf->First(); !enf->Eof(); enf->Next()) {
      procedimentos.insert(Txt(*enf, "CD_PROCED"));
      EXPECT_EQ(Txt(*enf, "CD_MEDICO"), "0000002");
      EXPECT_EQ(Txt(*enf, "CD_ESPEC"), "002");
      EXPECT_NE(Txt(*enf, "PROCEDIMENTO"), "<null>");  // the procedure's own rule ran
      EXPECT_NE(Txt(*enf, "MEDICO"), "<null>");
    }
    EXPECT_EQ(procedimentos, (std::set<std::string>{"0301010064", "0301010030", "0301100039"}));

    // The rule is back on the field: a new row fills again; Tag 2 or an edited row does not.
    enf->Append();
    enf->Tag = 2;
    medico.SetAsString("0000002");
    EXPECT_EQ(enf->RecordCount(), 3);
    enf->Cancel();
    enf->Tag = 0;
    enf->First();
    enf->Edit();
    medico.SetAsString("0000002");
    EXPECT_EQ(enf->RecordCount(), 3);
    enf->Cancel();
    auto precro = Registro(&dmVel(), "cdsPreCro", {Texto("X")});
    precro->Cancel();
    enf->Append();
    medico.SetAsString("0000002");
    EXPECT_EQ(enf->RecordCount(), 3);
    precro->Close();
    medico.SetAsString("0000002");
    EXPECT_EQ(enf->RecordCount(), 6);
  });
}

TEST(RegrasCampo, ProfessionalMustBeActiveAndOfTheUnit) {
  SessaoRegrasCampo s({"UPDATE CADMEDICO SET FLG_ATIVO = 'F' WHERE CD_MEDICO = '0000001'"});
  Mensagens msgs;
  const std::string inativo = "Este Profissional está inativo!\rNão é permitido realizar lançamentos para ele!";
  const std::string fora =
      "Este Profissional não está vinculado à unidade atual!\rNão é permitido realizar lançamentos para ele!";
  s.c->Run([&] {
    auto cds = Registro(nullptr, "cdsProducao",
                        {Texto("CD_MEDICO", 7), Texto("NOME"), Texto("MEDICO"), Texto("CNS_MEDICO", 15),
                         Texto("CD_ESPEC", 3), Inteiro("CD_UNIDADE")});
    TField& medico = cds->FieldByName("CD_MEDICO");
    medico.OnChange = TChange_velantrio::CD_MEDICO_UNIDADE_OnChange;
    medico.SetAsString("0000001");  // inactive, although linked to the unit
    EXPECT_EQ(msgs.Tira(), std::vector<std::string>{inativo});
    EXPECT_EQ(Txt(*cds, "CD_MEDICO"), "<null>");
    EXPECT_EQ(Txt(*cds, "NOME"), "<null>");
    medico.SetAsString("0000003");  // only at ESF VILA NOVA
    EXPECT_EQ(msgs.Tira(), std::vector<std::string>{fora});
    EXPECT_EQ(Txt(*cds, "CD_MEDICO"), "<null>");
    medico.SetAsString("0000002");  // posted at the unit in specialty 002
    EXPECT_TRUE(msgs.Tira().empty());
    EXPECT_EQ(Txt(*cds, "CD_ESPEC"), "002");

    // The encounter's own unit decides for the encounter sheet.
    medico.OnChange = TChange_velantrio::CD_MEDICO_UNIDADE_FA_OnChange;
    cds->FieldByName("CD_UNIDADE").SetAsInteger(2);
    medico.SetAsString("0000003");
    EXPECT_TRUE(msgs.Tira().empty());
    EXPECT_EQ(Txt(*cds, "CD_MEDICO"), "0000003");
  });
}

TEST(RegrasCampo, AgeAtTheDateOfTheEntry) {
  SessaoRegrasCampo s({"UPDATE CADSOCIAL SET DATANASCIMENTO = '2000-05-10' WHERE NMATRICULA = 1"});
  Mensagens msgs;
  s.c->Run([&] {
    auto cds = Registro(nullptr, "cdsProd",
                        {Inteiro("NMATRICULA"), Texto("PACIENTE"), Texto("NOME"), Data("DATANASCIMENTO"), Texto("SEXO", 1),
                         Texto("FLG_FLUTUANTE", 1), Data("DATA"), Inteiro("IDADE")});
    TField& paciente = cds->FieldByName("NMATRICULA");
    paciente.OnChange = TChange_velantrio::cdsProdNMATRICULA_OnChange;
    cds->FieldByName("DATA").SetAsDateTime(StrToDate("09/05/2024"));
    paciente.SetAsInteger(1);
    EXPECT_EQ(Txt(*cds, "IDADE"), "23");
    cds->FieldByName("DATA").SetAsDateTime(StrToDate("10/05/2024"));
    paciente.SetAsInteger(1);
    EXPECT_EQ(Txt(*cds, "IDADE"), "24");
    paciente.Clear();
    EXPECT_EQ(Txt(*cds, "IDADE"), "<null>");
    EXPECT_TRUE(msgs.Tira().empty());
  });
}

// With the restriction on, a patient of another municipality is refused: the code
// is emptied with what its lookup filled, so the booking cannot keep it.
TEST(RegrasCampo, BookingsRestrictedToTheMunicipality) {
  SessaoRegrasCampo s({"UPDATE CADSOCIAL SET CD_MUNICIPIO = '3106200' WHERE NMATRICULA = 2"});
  Mensagens msgs;
  s.c->Run([&] {
    auto age = Registro(&dmVel(), "cdsAgeCon",
                        {Inteiro("NMATRICULA"), Texto("PACIENTE"), Texto("NOME"), Data("DATANASCIMENTO"), Texto("SEXO", 1),
                         Texto("FLG_FLUTUANTE", 1), Texto("NCARTAO", 15), Texto("CD_MUNICIPIO", 7)});
    TField& paciente = age->FieldByName("NMATRICULA");
    paciente.OnChange = TChange_velantrio::cdsAgeConNMATRICULA_OnChange;
    dmVel().vBloquear_Municipio_Age = "N";
    paciente.SetAsInteger(2);
    EXPECT_TRUE(msgs.Tira().empty());
    EXPECT_EQ(Txt(*age, "CD_MUNICIPIO"), "3106200");
    dmVel().vBloquear_Municipio_Age = "S";
    EXPECT_THROW(paciente.SetAsInteger(2), EAbort);
    EXPECT_EQ(msgs.Tira(), std::vector<std::string>{"Este paciente pertence a outro município! Verifique no cadastro..."});
    EXPECT_EQ(Txt(*age, "NMATRICULA"), "<null>");
    EXPECT_EQ(Txt(*age, "NOME"), "<null>");
    EXPECT_EQ(Txt(*age, "CD_MUNICIPIO"), "<null>");
    paciente.SetAsInteger(1);  // of the unit's municipality
    EXPECT_TRUE(msgs.Tira().empty());
    EXPECT_EQ(Txt(*age, "NMATRICULA"), "1");
  });
}

// A referral type with a validity warns when the patient's last guide of that type
// is more recent than the validity; the guide goes on either way.
TEST(RegrasCampo, ReferralTypeValidity) {
  SessaoRegrasCampo s(
      {"INSERT INTO TIPOENCA (CD_ENCAM, DESCRICAO, LAYOUT, FLAG_EXIGE_HIPOTESE, VIGENCIA, CD_TIPOENCA_GRUPO) "
       "VALUES (50, 'CARDIOLOGIA', 'GUIA', 'S', 30, 1)",
       "INSERT INTO TIPOENCA (CD_ENCAM, DESCRICAO, VIGENCIA) VALUES (51, 'RAIO X', 0)",
       "INSERT INTO ENCAMINHAMENTO (ID_GUIA_ENCA, NMATRICULA, CD_ENCAM, DT_GUIA_ENCA, ID_ENCA_STATUS) "
       "VALUES (700, 1, 50, '2024-02-10', 1)",
       "INSERT INTO ENCAMINHAMENTO (ID_GUIA_ENCA, NMATRICULA, CD_ENCAM, DT_GUIA_ENCA, ID_ENCA_STATUS) "
       "VALUES (701, 1, 50, '2024-03-01', 2)"});
  Mensagens msgs;
  std::vector<std::string> avisos;
  auto anterior = TChange_velantrio::AvisoEncaminhamentoBloqueado;
  TChange_velantrio::AvisoEncaminhamentoBloqueado = [&](TDataSet& enc) {
    avisos.push_back(enc.FieldByName("PROXIMA_DATA").AsString());
  };
  s.c->Run([&] {
    auto enc = Registro(&dmVel(), "cdsEnc",
                        {Inteiro("CD_ENCAM"), Inteiro("NMATRICULA"), Data("DT_GUIA_ENCA"), Texto("DESCRICAO"),
                         Texto("LAYOUT"), Texto("FLAG_EXIGE_HIPOTESE", 1), Inteiro("VIGENCIA"), Inteiro("ULTIMA_GUIA"),
                         Data("ULTIMA_DATA"), Texto("ULTIMA_STATUS"), Data("PROXIMA_DATA")});
    TField& tipo = enc->FieldByName("CD_ENCAM");
    tipo.OnChange = TChange_velantrio::CD_ENCAM_VIGENCIA_OnChange;
    enc->FieldByName("NMATRICULA").SetAsInteger(1);
    enc->FieldByName("DT_GUIA_ENCA").SetAsDateTime(StrToDate("20/03/2024"));
    tipo.SetAsInteger(50);
    EXPECT_EQ(Txt(*enc, "DESCRICAO"), "CARDIOLOGIA");
    EXPECT_EQ(Txt(*enc, "LAYOUT"), "GUIA");
    EXPECT_EQ(Txt(*enc, "VIGENCIA"), "30");
    EXPECT_EQ(Txt(*enc, "ULTIMA_GUIA"), "701");
    EXPECT_EQ(Txt(*enc, "ULTIMA_DATA"), "01/03/2024");
    EXPECT_EQ(Txt(*enc, "ULTIMA_STATUS"), "AGENDADO");
    EXPECT_EQ(Txt(*enc, "PROXIMA_DATA"), "31/03/2024");
    EXPECT_EQ(avisos, std::vector<std::string>{"31/03/2024"});
    EXPECT_EQ(Txt(*enc, "CD_ENCAM"), "50");  // the referral goes on

    avisos.clear();
    enc->FieldByName("DT_GUIA_ENCA").SetAsDateTime(StrToDate("31/03/2024"));
    tipo.SetAsInteger(50);
    EXPECT_TRUE(avisos.empty());
    enc->FieldByName("DT_GUIA_ENCA").Clear();  // an empty date counts as before
    tipo.SetAsInteger(50);
    EXPECT_EQ(avisos.size(), 1u);

    avisos.clear();
    enc->FieldByName("ULTIMA_GUIA").SetAsInteger(1);
    tipo.SetAsInteger(51);  // no validity: no check
    EXPECT_EQ(Txt(*enc, "ULTIMA_GUIA"), "1");
    EXPECT_TRUE(avisos.empty());
    tipo.SetAsInteger(59);
    EXPECT_EQ(msgs.Tira(), std::vector<std::string>{"Tipo de encaminhamento não Cadastrado!"});
    EXPECT_EQ(Txt(*enc, "CD_ENCAM"), "<null>");
    enc->Post();
    enc->Edit();
    tipo.SetAsInteger(50);  // an existing guide: no check
    EXPECT_TRUE(avisos.empty());
  });
  TChange_velantrio::AvisoEncaminhamentoBloqueado = anterior;
}

// The stock product of a prescription item brings its data, the unit's price and
// the patient's last withdrawal with the day a new one is due.
TEST(RegrasCampo, MedicationReleaseDate) {
  SessaoRegrasCampo s(
      {"INSERT INTO CADEST (CADPRO, DISC1, UNID1, FLG_ATIVO, CD_APLICACAO) VALUES ('0000201', 'LOSARTANA 50 MG', 'CP', 'T', 1)",
       "INSERT INTO ESTOQUE (CD_UNIDADE, CADPRO, VAUNVEN) VALUES (1, '0000201', 0.35)",
       "INSERT INTO REQUISICAO (CD_UNIDADE, NR_REQUI, NMATRICULA, ANO, NUMERO, DATAS) VALUES (1, 'R1', 1, 2024, '0000011', '2024-03-01')",
       "INSERT INTO ITENS (CD_UNIDADE, ANO, NUMERO, ITEM, CADPRO, QUAN2, DOSE_DIARIA, POSOLOGIA) "
       "VALUES (1, 2024, '0000011', 1, '0000201', 60, 2, '1 CP 12/12H')",
       "INSERT INTO REQUISICAO (CD_UNIDADE, NR_REQUI, NMATRICULA, ANO, NUMERO, DATAS) VALUES (1, 'R2', 2, 2024, '0000012', '2024-03-01')",
       "INSERT INTO ITENS (CD_UNIDADE, ANO, NUMERO, ITEM, CADPRO, QUAN2, DOSE_DIARIA, POSOLOGIA) "
       "VALUES (1, 2024, '0000012', 1, '0000201', 60, 0, '1 CP')"});
  Mensagens msgs;
  s.c->Run([&] {
    auto rec = Registro(&dmVel(), "cdsRec", {Inteiro("NMATRICULA"), Data("DT_RECEITA")});
    auto item =
        Registro(&dmVel(), "cdsItRec",
                 {Texto("CADPRO", 10), Inteiro("CD_MEDICAMENTO"), Texto("DISC1"), Texto("UNID1", 10), Texto("UNIDADE", 10),
                  Inteiro("CD_APLICACAO"), Real("VLR_UNITARIO"), Data("HDT_ULT_RETIRADA"), Texto("HPOSOLOGIA"),
                  Real("HQUANTIDADE"), Real("HDOSE_DIARIA"), Inteiro("HDIAS"), Data("HDATA_LIBERAR")});
    TField& cadpro = item->FieldByName("CADPRO");
    cadpro.OnChange = TChange_velantrio::CADPRO_ROnChange;
    item->FieldByName("CD_MEDICAMENTO").OnChange = TChange_velantrio::CD_MEDICAMENTO_ROnChange;
    rec->FieldByName("NMATRICULA").SetAsInteger(1);
    rec->FieldByName("DT_RECEITA").SetAsDateTime(StrToDate("15/03/2024"));
    cadpro.SetAsString("0000201");
    EXPECT_TRUE(msgs.Tira().empty());
    EXPECT_EQ(Txt(*item, "DISC1"), "LOSARTANA 50 MG");
    EXPECT_EQ(Txt(*item, "UNIDADE"), "CP");
    EXPECT_EQ(item->FieldByName("VLR_UNITARIO").AsFloat(), 0.35);
    EXPECT_EQ(Txt(*item, "HDT_ULT_RETIRADA"), "01/03/2024");
    EXPECT_EQ(Txt(*item, "HPOSOLOGIA"), "1 CP 12/12H");
    EXPECT_EQ(item->FieldByName("HQUANTIDADE").AsFloat(), 60);
    EXPECT_EQ(Txt(*item, "HDIAS"), "14");
    EXPECT_EQ(Txt(*item, "HDATA_LIBERAR"), "31/03/2024");

    // Another medication empties the stock product, and the reverse, silently.
    item->FieldByName("CD_MEDICAMENTO").SetAsInteger(1);
    EXPECT_EQ(Txt(*item, "CADPRO"), "<null>");
    EXPECT_EQ(Txt(*item, "DISC1"), "PARACETAMOL GOTAS");
    cadpro.SetAsString("0000201");
    EXPECT_EQ(Txt(*item, "CD_MEDICAMENTO"), "<null>");
    EXPECT_TRUE(msgs.Tira().empty());

    // A daily dose of 0: no release date; no earlier withdrawal: no history.
    rec->FieldByName("NMATRICULA").SetAsInteger(2);
    cadpro.SetAsString("0000201");
    EXPECT_EQ(Txt(*item, "HDIAS"), "14");
    EXPECT_EQ(Txt(*item, "HDATA_LIBERAR"), "<null>");
    rec->FieldByName("NMATRICULA").SetAsInteger(3);
    cadpro.SetAsString("0000201");
    for (const char* n : {"HDT_ULT_RETIRADA", "HPOSOLOGIA", "HQUANTIDADE", "HDOSE_DIARIA", "HDIAS", "HDATA_LIBERAR"})
      EXPECT_EQ(Txt(*item, n), "<null>") << n;

    // No stock row at the unit: no price.
    cadpro.SetAsString("0000101");
    EXPECT_EQ(Txt(*item, "DISC1"), "DIPIRONA 500 MG");
    EXPECT_EQ(Txt(*item, "VLR_UNITARIO"), "<null>");
  });
}

TEST(RegrasCampo, BodyMassIndexTotalsAndFuel) {
  SessaoRegrasCampo s;
  Mensagens msgs;
  s.c->Run([&] {
    auto tri = Registro(nullptr, "cdsTriagem", {Real("PESO"), Real("ESTATURA"), Texto("IMC", 10), Texto("MSG_IMC", 20)});
    tri->FieldByName("PESO").OnChange = TChange_velantrio::CalculaIMC_ONCHAGE;
    tri->FieldByName("ESTATURA").OnChange = TChange_velantrio::CalculaIMC_ONCHAGE;
    tri->FieldByName("IMC").OnChange = TChange_velantrio::IMC_OnChange;
    tri->FieldByName("PESO").SetAsFloat(70);
    tri->FieldByName("ESTATURA").SetAsFloat(175);
    EXPECT_EQ(Txt(*tri, "IMC"), "22,86");
    EXPECT_EQ(Txt(*tri, "MSG_IMC"), "PESO IDEAL");
    tri->FieldByName("PESO").SetAsFloat(100);
    EXPECT_EQ(Txt(*tri, "MSG_IMC"), "OBESIDADE I");  // 32,65
    tri->FieldByName("ESTATURA").SetAsFloat(1.58);
    EXPECT_EQ(Txt(*tri, "IMC"), "40,06");
    EXPECT_EQ(Txt(*tri, "MSG_IMC"), "OBESIDADE III");
    tri->FieldByName("PESO").SetAsFloat(0);
    EXPECT_EQ(Txt(*tri, "IMC"), "<null>");
    EXPECT_EQ(Txt(*tri, "MSG_IMC"), "OBESIDADE III");  // an empty index leaves the class

    // The typed-text fixer of the post-consultation screen.
    auto pos = Registro(nullptr, "cdsPos", {Real("PESO"), Real("ESTATURA"), Texto("IMC", 10)});
    pos->FieldByName("PESO").OnSetText = TChange_principal::CalculaIMC;
    pos->FieldByName("ESTATURA").OnSetText = TChange_principal::CalculaIMC;
    pos->FieldByName("PESO").SetText("70");
    pos->FieldByName("ESTATURA").SetText("1,75");
    EXPECT_EQ(Txt(*pos, "ESTATURA"), "1,75");
    EXPECT_EQ(Txt(*pos, "IMC"), "22,86");
    pos->FieldByName("PESO").SetText("abc");  // not a number: nothing changes
    EXPECT_EQ(Txt(*pos, "PESO"), "70");
    EXPECT_EQ(Txt(*pos, "IMC"), "22,86");
    pos->FieldByName("PESO").SetText("");
    EXPECT_EQ(Txt(*pos, "PESO"), "70");

    auto it = Registro(nullptr, "cdsItRec", {Real("QTD"), Real("VLR_UNITARIO"), Real("VLR_TOTAL")});
    it->FieldByName("QTD").OnChange = TChange_velantrio::QTD_OnChange;
    it->FieldByName("VLR_UNITARIO").OnChange = TChange_velantrio::QTD_OnChange;
    it->FieldByName("QTD").SetAsFloat(3);
    EXPECT_EQ(Txt(*it, "VLR_TOTAL"), "<null>");
    it->FieldByName("VLR_UNITARIO").SetAsFloat(1.23456);
    EXPECT_DOUBLE_EQ(it->FieldByName("VLR_TOTAL").AsFloat(), 3.7037);

    auto desp = Registro(nullptr, "cdsDespesa",
                         {Texto("FLG_COMBUSTIVEL", 1), Real("QTD_LITROS"), Real("VLR_TOTAL"), Real("VLR_UNITARIO")});
    desp->FieldByName("QTD_LITROS").OnChange = TChange_velantrio::QTD_LITROS_OnChange;
    desp->FieldByName("FLG_COMBUSTIVEL").SetAsString("S");
    desp->FieldByName("VLR_TOTAL").SetAsFloat(250);
    desp->FieldByName("QTD_LITROS").SetAsFloat(50);
    EXPECT_DOUBLE_EQ(desp->FieldByName("VLR_UNITARIO").AsFloat(), 5);
    desp->FieldByName("QTD_LITROS").SetAsFloat(0);
    EXPECT_DOUBLE_EQ(desp->FieldByName("VLR_UNITARIO").AsFloat(), 0);
    desp->FieldByName("FLG_COMBUSTIVEL").SetAsString("N");
    desp->FieldByName("QTD_LITROS").SetAsFloat(10);
    EXPECT_EQ(Txt(*desp, "QTD_LITROS"), "<null>");
    EXPECT_TRUE(msgs.Tira().empty());
  });
}

TEST(RegrasCampo, FixersOnTheirFields) {
  SessaoRegrasCampo s;
  Mensagens msgs;
  s.c->Run([&] {
    auto cds = Registro(nullptr, "cdsPaciente",
                        {Texto("FONE", 20), Texto("CD_CID", 5), Texto("CD_ESPEC", 3), Texto("CD_CARATER_ATEND", 2),
                         Texto("NM_ACOMPANHANTE"), Texto("FLG_FACES", 2)});
    cds->FieldByName("FONE").OnSetText = TChange_principal::CorrigeTELEFONE;
    cds->FieldByName("CD_CID").OnSetText = TChange_principal::CorrigeCID;
    cds->FieldByName("CD_ESPEC").OnSetText = TChange_principal::Corrige000;
    cds->FieldByName("CD_CARATER_ATEND").OnSetText = TChange_principal::Corrige00;
    cds->FieldByName("NM_ACOMPANHANTE").OnSetText = TChange_principal::SetMaiusculo;
    cds->FieldByName("FLG_FACES").OnSetText = TChange_principal::VerificaSN;
    cds->FieldByName("FONE").SetText("3132125566");
    cds->FieldByName("CD_CID").SetText("j450");
    cds->FieldByName("CD_ESPEC").SetText("7");
    cds->FieldByName("CD_CARATER_ATEND").SetText("1");
    cds->FieldByName("NM_ACOMPANHANTE").SetText("joão");
    cds->FieldByName("FLG_FACES").SetText("s");
    EXPECT_EQ(Txt(*cds, "FONE"), "(31) 3212-5566");
    EXPECT_EQ(Txt(*cds, "CD_CID"), "J45.0");
    EXPECT_EQ(Txt(*cds, "CD_ESPEC"), "007");
    EXPECT_EQ(Txt(*cds, "CD_CARATER_ATEND"), "01");
    EXPECT_EQ(Txt(*cds, "NM_ACOMPANHANTE"), "JOÃO");
    EXPECT_EQ(Txt(*cds, "FLG_FACES"), "S");
    EXPECT_TRUE(msgs.Tira().empty());
    cds->FieldByName("FLG_FACES").SetText("SIM");
    EXPECT_EQ(msgs.Tira(), std::vector<std::string>{"Informe \"S\" ou \"N\" !"});
    EXPECT_EQ(Txt(*cds, "FLG_FACES"), "<null>");
    cds->FieldByName("FONE").SetText("(  )     -");
    cds->FieldByName("CD_ESPEC").SetText("7a");
    EXPECT_EQ(Txt(*cds, "FONE"), "<null>");
    EXPECT_EQ(Txt(*cds, "CD_ESPEC"), "<null>");
    EXPECT_NE(TChange_principal::Fixador("CorrigeTELEFONE"), nullptr);
    EXPECT_EQ(TChange_principal::Fixador("CD_CBO_OnChange"), nullptr);
  });
}

TEST(RegrasCampo, RequiredFieldsAndInactivePatients) {
  SessaoRegrasCampo s(
      {"INSERT INTO CAMPOS_OBRIGATORIOS (TABELA, CAMPO, DESCRICAO) VALUES ('ENCAMINHAMENTO', 'CD_CID', 'Hipótese diagnóstica')",
       "INSERT INTO CAMPOS_OBRIGATORIOS (TABELA, CAMPO, DESCRICAO) VALUES ('ENCAMINHAMENTO', 'NAO_HA', 'Campo de outra tela')",
       "INSERT INTO CADSOCIAL_OBRIGATORIOS (CAMPO, DESCRICAO, FLG_PACIENTE) VALUES ('CPF', 'CPF', 'X')",
       "INSERT INTO CADSOCIAL_OBRIGATORIOS (CAMPO, DESCRICAO, FLG_PACIENTE) VALUES ('CELULAR', 'Celular', 'X')",
       "UPDATE CADSOCIAL SET ATIVO = 'F' WHERE NMATRICULA = 2"});
  Mensagens msgs;
  auto guia = std::make_shared<std::shared_ptr<TClientDataSet>>();
  auto pac = std::make_shared<std::shared_ptr<TClientDataSet>>();
  s.c->Run([&] {
    *guia = Registro(nullptr, "cdsEnc", {Texto("CD_CID", 5)});
    (*guia)->FieldByName("CD_CID").SetAsString("   ");
    EXPECT_FALSE(ValidaCamposObrigatorios("ENCAMINHAMENTO", **guia));
    EXPECT_EQ(msgs.Tira(), std::vector<std::string>{"O Campo [ Hipótese diagnóstica ] é obrigatório!"});
    (*guia)->FieldByName("CD_CID").SetAsString("I10");
    EXPECT_TRUE(ValidaCamposObrigatorios("ENCAMINHAMENTO", **guia));
    EXPECT_TRUE(ValidaCamposObrigatorios("TRIAGEM", **guia));  // no rows: every record passes
    EXPECT_TRUE(msgs.Tira().empty());
    // The session data module's check is the same one.
    EXPECT_FALSE(dm().CamposObrigatorios("ENCAMINHAMENTO", *Registro(nullptr, "cdsX", {Texto("CD_CID", 5)})));
    EXPECT_EQ(msgs.Tira().size(), 1u);

    *pac = Registro(nullptr, "cdsPaciente", {Texto("NOME"), Data("DATANASCIMENTO"), Texto("CPF", 11), Texto("CELULAR", 15)});
    EXPECT_FALSE(ValidaObrigatoriosPaciente(**pac, "FLG_PACIENTE"));
    EXPECT_EQ(msgs.Tira(), std::vector<std::string>{"O Campo Nome é obrigatório!"});
    (*pac)->FieldByName("NOME").SetAsString("ANA");
    EXPECT_FALSE(ValidaObrigatoriosPaciente(**pac, "FLG_PACIENTE"));
    EXPECT_EQ(msgs.Tira(), std::vector<std::string>{"O Campo Data de nascimento é obrigatório!"});
    (*pac)->FieldByName("DATANASCIMENTO").SetAsDateTime(StrToDate("01/01/1990"));
    EXPECT_TRUE(ValidaObrigatoriosPaciente(**pac, "FLG_FLUTUANTE"));  // a filled date passes; nothing recommended there

    EXPECT_FALSE(PacienteAtivo("2"));
    EXPECT_EQ(msgs.Tira(), std::vector<std::string>{"Paciente INATIVO! A operação será cancelada!"});
    EXPECT_TRUE(PacienteAtivo("1"));
    EXPECT_TRUE(PacienteAtivo("999999"));
    EXPECT_TRUE(PacienteAtivo("  "));
    EXPECT_TRUE(PacienteAtivo("1 OR 1=1"));
    EXPECT_TRUE(msgs.Tira().empty());
  });
  // Recommended fields ask once each: No stops, Yes to all goes on.
  bool ok = true;
  size_t vistas = s.c->Messages().size();
  s.c->AnswerNext(mrNo);
  s.c->Run([&] { ok = ValidaObrigatoriosPaciente(**pac, "FLG_PACIENTE"); });
  EXPECT_FALSE(ok);
  ASSERT_EQ(s.c->Messages().size(), vistas + 1);
  // (the box shows the carriage return as a line break)
  EXPECT_EQ(s.c->Messages().back(), "O Campo CPF deveria ser preenchido!\nDeseja continuar mesmo assim?");
  s.c->AnswerNext(mrYes);
  s.c->AnswerNext(mrYes);
  s.c->Run([&] { ok = ValidaObrigatoriosPaciente(**pac, "FLG_PACIENTE"); });
  EXPECT_TRUE(ok);
  EXPECT_EQ(s.c->Messages().size(), vistas + 3);
  s.c->Run([&] {
    (*pac)->FieldByName("CPF").SetAsString("12345678909");
    (*pac)->FieldByName("CELULAR").SetAsString("(31)98765-4321");
    EXPECT_TRUE(ValidaObrigatoriosPaciente(**pac, "FLG_PACIENTE"));
  });
  EXPECT_EQ(s.c->Messages().size(), vistas + 3);
  s.c->Run([&] {
    guia->reset();
    pac->reset();
  });
}

// A failed lookup gives the focus back to the code's control, unless the field is
// edited in a grid.
TEST(RegrasCampo, FocusAfterAFailedLookup) {
  SessaoRegrasCampo s;
  Mensagens msgs;
  struct Tela {
    TForm form{&Session::Current().Root(), "frmFocoTeste"};
    TClientDataSet cds{&form, "cdsFoco"};
    TDataSource ds{&form, "dsFoco"};
    TDBEdit edMedico{&form, "edMedico"};
    TDBEdit edCid{&form, "edCid"};
    TEdit edOutro{&form, "edOutro"};
  };
  std::unique_ptr<Tela> t;
  s.c->Run([&] {
    t = std::make_unique<Tela>();
    t->cds.FieldDefs = {Texto("CD_MEDICO", 7), Texto("MEDICO"), Texto("CD_CID", 5), Texto("DESCRICAO")};
    t->cds.CreateDataSet();
    t->ds.SetDataSet(&t->cds);
    for (TDBEdit* e : {&t->edMedico, &t->edCid}) {
      e->SetParent(&t->form);
      e->SetDataSource(&t->ds);
    }
    t->edOutro.SetParent(&t->form);
    t->edMedico.SetDataField("CD_MEDICO");
    t->edCid.SetDataField("CD_CID");
    t->cds.FieldByName("CD_MEDICO").OnChange = TChange_velantrio::CD_MEDICO_SOLICITANTE_OnChange;
    t->cds.FieldByName("CD_CID").OnChange = TChange_velantrio::CD_CID_OnChange;
    t->form.Show();
    t->cds.Append();
  });
  s.c->Run([&] {
    t->edOutro.SetFocus();
    t->cds.FieldByName("CD_MEDICO").SetAsString("9999999");
  });
  EXPECT_EQ(s.c->FocusedId(), s.c->Get("frmFocoTeste.edMedico").id);
  s.c->Run([&] {
    t->edOutro.SetFocus();
    t->cds.FieldByName("CD_CID").SetAsString("Q999");  // a grid field: the focus stays
  });
  EXPECT_EQ(s.c->FocusedId(), s.c->Get("frmFocoTeste.edOutro").id);
  EXPECT_EQ(msgs.Tira(),
            (std::vector<std::string>{"Código do profissional não encontrado!", "Código do CID não encontrado!"}));
  s.c->Run([&] { t.reset(); });
}

// The procedure rule brings the procedure's only service classification from PSRV
// and marks the group and the RAAS flag; the classification rule checks the pair.
TEST(RegrasCampo, ProcedureServiceClassificationAndHealthPlans) {
  SessaoRegrasCampo s({"INSERT INTO PSRV (CD_PROCED, CD_SERVICO, CD_CLASS) VALUES ('0301010064', '159', '001')",
                       "INSERT INTO PR (CD_PROCED, CD_REGISTRO) VALUES ('0301010064', 'AA')",
                       "INSERT INTO PLANOS (CD_CONVENIO, CD_PLANO, DE_PLANO) VALUES (1, 'UNICO', 'PLANO ÚNICO')"});
  Mensagens msgs;
  s.c->Run([&] {
    auto pro = Registro(nullptr, "cdsProFic",
                        {Texto("CD_PROCED", 11), Texto("NOME"), Texto("PROCEDIMENTO"), Texto("CD_SERVICO", 3),
                         Texto("CD_CLASS", 3), Texto("DE_CLASS"), Texto("CD_GRUPOATEND", 2), Texto("FLG_RAAS", 1)});
    pro->FieldByName("CD_CLASS").OnChange = TChange_velantrio::CD_SERV_CLASS_OnChange;
    TField& proced = pro->FieldByName("CD_PROCED");
    proced.OnChange = TChange_velantrio::CD_PROCED_OnChange;
    proced.SetAsString("0301010064");
    EXPECT_EQ(Txt(*pro, "CD_SERVICO"), "159");
    EXPECT_EQ(Txt(*pro, "CD_CLASS"), "001");
    EXPECT_EQ(Txt(*pro, "DE_CLASS"), "ATENÇÃO BÁSICA - EQUIPE DE SAÚDE DA FAMÍLIA");
    EXPECT_EQ(Txt(*pro, "CD_GRUPOATEND"), "00");
    EXPECT_EQ(Txt(*pro, "FLG_RAAS"), "N");
    proced.OnChange = TChange_velantrio::CD_PROCED_RAAS_OnChange;
    proced.SetAsString("0301010064");
    EXPECT_EQ(Txt(*pro, "FLG_RAAS"), "S");
    proced.SetAsString("0301010030");  // no classification in PSRV: both cleared
    EXPECT_EQ(Txt(*pro, "FLG_RAAS"), "N");
    EXPECT_EQ(Txt(*pro, "CD_CLASS"), "<null>");
    EXPECT_EQ(Txt(*pro, "DE_CLASS"), "<null>");
    EXPECT_TRUE(msgs.Tira().empty());
    pro->FieldByName("CD_SERVICO").SetAsString("145");
    pro->FieldByName("CD_CLASS").SetAsString("009");
    EXPECT_EQ(msgs.Tira(), std::vector<std::string>{"Código do Serviço/Classificação inválido!"});
    EXPECT_EQ(Txt(*pro, "CD_CLASS"), "009");  // left as typed
    pro->FieldByName("CD_SERVICO").Clear();
    pro->FieldByName("CD_CLASS").SetAsString("  ");
    EXPECT_EQ(Txt(*pro, "CD_CLASS"), "<null>");
    EXPECT_TRUE(msgs.Tira().empty());

    // The patient's health plan: its only plan is taken, with two the user chooses.
    auto pac = Registro(nullptr, "cdsPaciente",
                        {Inteiro("CD_CONVENIO"), Texto("CONVENIO"), Texto("CD_PLANO", 15), Texto("DE_PLANO"),
                         Texto("FLG_EXIGE_PLANO_PAC", 1)});
    pac->FieldByName("CD_CONVENIO").OnChange = TChange_principal::CD_CONVENIO_PAC_OnChange;
    pac->FieldByName("CD_PLANO").OnChange = TChange_principal::CD_PLANO_OnChange;
    pac->FieldByName("CD_CONVENIO").SetAsInteger(1);
    EXPECT_EQ(Txt(*pac, "CONVENIO"), "SUS");
    EXPECT_EQ(Txt(*pac, "CD_PLANO"), "UNICO");
    EXPECT_EQ(Txt(*pac, "DE_PLANO"), "PLANO ÚNICO");  // the two-key lookup of the plan
    pac->FieldByName("CD_PLANO").Clear();
    pac->FieldByName("CD_CONVENIO").SetAsInteger(2);
    EXPECT_EQ(Txt(*pac, "CD_PLANO"), "<null>");
    EXPECT_EQ(dmLista().cdsLisPlano.RecordCount(), 2);
    EXPECT_TRUE(msgs.Tira().empty());

    // The older twin of the rule takes its query dataset from the caller.
    TClientDataSet aux(nullptr, "cdsAuxTeste");
    aux.ProviderName = "dspAux";
    auto cid = Registro(&dm(), "cdsCid", {Texto("CD_CID", 5), Texto("DESCRICAO")});
    TField& codigo = cid->FieldByName("CD_CID");
    codigo.OnChange = [&](TField& f) {
      TClasse_Base::ValidaCampo("CID", "CD_CID", "DESCRICAO", "DESCRICAO", "Código do CID não encontrado!", "S", f, aux,
                                "S");
    };
    codigo.SetAsString("I10");
    EXPECT_NE(Txt(*cid, "DESCRICAO"), "<null>");
    codigo.SetAsString("Q999");
    EXPECT_EQ(msgs.Tira(), std::vector<std::string>{"Código do CID não encontrado!"});
    EXPECT_EQ(Txt(*cid, "CD_CID"), "<null>");
    EXPECT_EQ(Txt(*cid, "DESCRICAO"), "<null>");
  });
}

// The lengths the screens hold typed text codes to are the schema's, as the catalogue
// reads them (and as TamanhoColunaTexto reads them for the rules).
TEST(RegrasCampo, TheTextCodeLengthsAreTheSchemas) {
  const std::tuple<size_t, const char*, const char*> colunas[] = {
      {kTamMedico, "CADMEDICO", "CD_MEDICO"},
      {kTamMedico, "FICHAATENDIMENTO", "CD_MEDICO"},
      {kTamEspecialidade, "ESPECIALIDADES", "CD_ESPEC"},
      {kTamEspecialidade, "FICHAATENDIMENTO", "CD_ESPEC"},
      {kTamCid, "CID", "CD_CID"},
      {kTamMunicipio, "CADMUN", "CD_MUNICIPIO"},
      {kTamProcedimento, "CADPROCED", "CD_PROCED"},
      {kTamTipoFicha, "FICHAATENDIMENTO", "CD_TIPOFICHA"},
      {kTamCarater, "FICHAATENDIMENTO", "CD_CARATER_ATEND"},
      {kTamTipoVigilancia, "VIG_TIPO", "CD_VIG_TIPO"},
      {kTamNacionalidade, "NACIONALIDADE", "CD_NACIONALIDADE"},
      {kTamTipoVagaGuia, "ENCA_TIPO_VAGA", "CD_ENCA_TIPO_VAGA"},
      {kTamTipoVagaGuia, "ENCAMINHAMENTO", "CD_ENCA_TIPO_VAGA"},
      {kTamVeiculo, "VEIC", "CD_VEICULO"},
      {kTamVeiculo, "VIAGEM", "CD_VEICULO"},
      {kTamMotorista, "CADFUNC", "CD_FUNC"},
      {kTamMotorista, "VIAGEM", "CD_MOTORISTA"},
      {kTamApac, "FICHAATENDIMENTO_APAC", "APAC"},
      {kTamRequisicao, "SADT", "NR_REQUI"},
      {kTamGestacao, "FICHAATENDIMENTO", "CD_GESTACAO"},
      {kTamBairro, "REGIAO", "CD_BAIRRO"},
      {kTamBairro, "RUAS", "CD_BAIRRO"},
      {kTamUF, "CADMUN", "UF"},
      {kTamLoteVacina, "PNI_MOVIMENTO", "LOTE"},
  };
  SessaoRegrasCampo s;
  s.c->Run([&] {
    for (const auto& [tamanho, tabela, coluna] : colunas) {
      SCOPED_TRACE(std::string(tabela) + "." + coluna);
      const auto [tipo, comprimento] = ColunaCatalogo(tabela, coluna);
      EXPECT_TRUE(tipo == 14 || tipo == 37) << tipo;
      EXPECT_EQ(static_cast<size_t>(comprimento), tamanho);
      EXPECT_EQ(TamanhoColunaTexto(tabela, coluna), tamanho);
    }
    EXPECT_EQ(TamanhoColunaTexto("CADUNI", "CD_UNIDADE"), 0u);  // a number
    EXPECT_EQ(TamanhoColunaTexto("CADMEDICO", "NAO_HA"), 0u);
  });
}
