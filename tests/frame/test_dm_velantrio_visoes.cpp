// The triage and consultation views of a sheet (age band, detailed age, body-mass
// class, the triage mark and its required fields) and the sheet's detail datasets
// (diagnoses, CIAP codes, companions, evolutions).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/u_grava_dados.h"
#include "frame/sessao_regras_vel.h"
#include "frame/u_dm.h"
#include "frame/u_dm_velantrio.h"
#include "frame/u_mm.h"
#include "model/u_classe_ciapficha.h"
#include "model/u_classe_cidficha.h"
#include "model/u_classe_fichaatendimento.h"
#include "model/u_classe_fichaatendimento_evolucao.h"
#include "platform/core/errors.h"
#include "support/mensagens.h"
#include "support_sessao/sessao.h"

using namespace vel;

namespace {

using test::Coluna;
using test::Mensagens;

using SessaoDmVelantrioVisoes = test::SessaoUnidade;

TClientDataSet& AbreDmVelantrioVisoes(TClientDataSet& cds, const std::string& sql) { return test::AbreCom(cds, sql); }

std::string FichasDmVelantrioVisoes() {
  return TFichaatendimento.Get_SQL(0) + "WHERE F.CD_UNIDADE = 2 AND F.NFICHA BETWEEN 200 AND 299 ORDER BY F.NFICHA";
}

}  // namespace

TEST(VisoesFicha, AgeBandDetailedAgeAndBodyMassClass) {
  SessaoDmVelantrioVisoes s(
      {"DELETE FROM FAIXAET", "INSERT INTO FAIXAET (CD_FXETA, DESCRICAO, DE, ATE) VALUES ('A', '0 A 4', 0, 5)",
       "INSERT INTO FAIXAET (CD_FXETA, DESCRICAO, DE, ATE) VALUES ('B', '5 A 9', 5, 10)",
       "INSERT INTO FAIXAET (CD_FXETA, DESCRICAO, DE, ATE) VALUES ('C', '40 A 44', 40, 45)",
       "INSERT INTO FAIXAET (CD_FXETA, DESCRICAO, DE, ATE) VALUES ('D', '45 A 49', 45, 50)",
       "UPDATE CADSOCIAL SET DATANASCIMENTO = '1980-05-10' WHERE NMATRICULA = 7",
       "UPDATE CADSOCIAL SET DATANASCIMENTO = '2020-01-15' WHERE NMATRICULA = 3",
       "INSERT INTO FICHAATENDIMENTO (CD_UNIDADE, NFICHA, DATA, NMATRICULA, IDADE, IMC) VALUES (2, 201, '2025-05-09', 7, NULL, 31)",
       "INSERT INTO FICHAATENDIMENTO (CD_UNIDADE, NFICHA, DATA, NMATRICULA, IDADE) VALUES (2, 202, '2025-05-09', 7, 45)",
       "INSERT INTO FICHAATENDIMENTO (CD_UNIDADE, NFICHA, DATA, NMATRICULA, IDADE) VALUES (2, 203, '2025-03-01', 3, 5)",
       "INSERT INTO FICHAATENDIMENTO (CD_UNIDADE, NFICHA, DATA, NMATRICULA) VALUES (2, 204, NULL, 3)"});
  Mensagens msgs;
  bool completo = false;
  s.c->Run([&] {
    TdmVel& v = dmVel();
    for (TClientDataSet* visao : {&v.cdsTri, &v.cdsPos}) {
      AbreDmVelantrioVisoes(*visao, FichasDmVelantrioVisoes());
      std::vector<std::string> faixas, idades;
      for (visao->First(); !visao->Eof(); visao->Next()) {
        faixas.push_back(visao->FieldByName("FAIXAETARIA").AsString());
        idades.push_back(visao->FieldByName("IDADE2").AsString());
      }
      EXPECT_EQ(faixas, (std::vector<std::string>{"C", "D", "B", ""})) << visao->Name();
      EXPECT_EQ(idades, (std::vector<std::string>{"44A 11M 29D", "44A 11M 29D", "5A 1M 14D", ""})) << visao->Name();
      visao->First();
      EXPECT_EQ(visao->FieldByName("MSG_IMC").AsString(), "OBESIDADE I");  // as loaded
      visao->Edit();
      struct Caso {
        const char* imc;
        const char* classe;
      };
      for (Caso k : {Caso{"18.4", "ABAIXO DO PESO"}, Caso{"18.5", "PESO IDEAL"}, Caso{"25", "SOBREPESO"},
                     Caso{"30", "OBESIDADE I"}, Caso{"35", "OBESIDADE II"}, Caso{"40", "OBESIDADE III"}}) {
        visao->FieldByName("IMC").SetAsFloat(std::stod(k.imc));
        EXPECT_EQ(visao->FieldByName("MSG_IMC").AsString(), k.classe) << k.imc;
      }
      visao->Cancel();
    }
    EXPECT_TRUE(msgs.Tira().empty());
    completo = true;
  });
  EXPECT_TRUE(completo) << "the steps stopped early";
}

TEST(VisoesFicha, TriageMarksTheSheetAndAsksForItsRequiredFields) {
  SessaoDmVelantrioVisoes s(
      {"INSERT INTO CAMPOS_OBRIGATORIOS (TABELA, CAMPO, DESCRICAO) VALUES ('TRIAGEM', 'PESO', 'Peso do paciente')",
       "INSERT INTO FICHAATENDIMENTO (CD_UNIDADE, NFICHA, DATA, NMATRICULA, FLG_TRIAGEM) VALUES (2, 201, '2025-05-09', 7, 'N')"});
  Mensagens msgs;
  bool completo = false;
  s.c->Run([&] {
    TClientDataSet& tri = AbreDmVelantrioVisoes(dmVel().cdsTri, FichasDmVelantrioVisoes());
    tri.Edit();
    EXPECT_EQ(tri.FieldByName("FLG_TRIAGEM").AsString(), "S");
    EXPECT_THROW(tri.Post(), EAbort);
    EXPECT_EQ(msgs.Tira(), (std::vector<std::string>{"O Campo [ Peso do paciente ] é obrigatório!"}));
    EXPECT_EQ(tri.State(), dsEdit);
    tri.Tag = 1;  // a screen writing triage data of its own
    tri.Post();
    tri.Tag = 0;
    ASSERT_EQ(GravaDados({&tri}), 0);
    completo = true;
  });
  EXPECT_TRUE(completo) << "the steps stopped early";
  EXPECT_EQ(s.Um("SELECT FLG_TRIAGEM FROM FICHAATENDIMENTO WHERE CD_UNIDADE = 2 AND NFICHA = 201"), "S");
}

TEST(VisoesFicha, DetailRowsTakeTheirSheetAndDefaults) {
  SessaoDmVelantrioVisoes s(
      {"INSERT INTO FICHAATENDIMENTO (CD_UNIDADE, NFICHA, DATA, NMATRICULA) VALUES (2, 201, '2025-05-09', 7)",
       "INSERT INTO FICHAATENDIMENTO (CD_UNIDADE, NFICHA, DATA, NMATRICULA) VALUES (2, 202, '2025-05-09', 7)",
       "INSERT INTO FICHAATENDIMENTO_EVOLUCAO (CD_UNIDADE, NFICHA, CD_ITEM) VALUES (2, 201, 1)",
       "INSERT INTO FICHAATENDIMENTO_EVOLUCAO (CD_UNIDADE, NFICHA, CD_ITEM) VALUES (2, 201, 5)"});
  Mensagens msgs;
  bool completo = false;
  s.c->Run([&] {
    TdmVel& v = dmVel();
    AbreDmVelantrioVisoes(v.cdsPos, FichasDmVelantrioVisoes());  // sheet 201 current

    // Diagnoses and CIAP codes of the consultation's sheet; a blank row is dropped.
    TClientDataSet& cid = AbreDmVelantrioVisoes(v.cdsCIDFic, TCidficha.Get_SQL(1));
    cid.Append();
    EXPECT_EQ(cid.FieldByName("NFICHA").AsString(), "201");
    EXPECT_THROW(cid.Post(), EAbort);
    EXPECT_EQ(cid.RecordCount(), 0);
    EXPECT_EQ(cid.State(), dsBrowse);
    cid.Append();
    cid.FieldByName("CD_CID").SetAsString("I10");
    cid.Post();
    TClientDataSet& ciap = AbreDmVelantrioVisoes(v.cdsCIAPFic, TCiapficha.Get_SQL(1));
    ciap.Append();
    ciap.FieldByName("CD_CIAP").SetAsInteger(2);
    ciap.Post();
    ciap.Append();
    EXPECT_THROW(ciap.Post(), EAbort);
    ASSERT_EQ(GravaDados({&cid, &ciap}), 0);
    EXPECT_EQ(s.Um("SELECT CD_UNIDADE || '/' || NFICHA || ' ' || CD_CID FROM CIDFICHA WHERE NFICHA = 201"), "2/201 I10");
    EXPECT_EQ(s.Um("SELECT CD_UNIDADE || '/' || NFICHA || ' ' || CD_CIAP FROM CIAPFICHA WHERE NFICHA = 201"), "2/201 2");

    // Evolutions go on from the sheet's highest item, also when the set opened is empty.
    TClientDataSet& evo = v.cdsFAEvo;
    evo.Close();
    evo.SetCommandText(TFichaatendimento_evolucao.Get_SQL(2));
    auto abre = [&](int nficha) {
      evo.Close();
      evo.Params.ParamByName("CD_UNIDADE").SetAsInteger(2);
      evo.Params.ParamByName("NFICHA").SetAsInteger(nficha);
      evo.Open();
    };
    abre(201);
    std::vector<int> itens;
    for (int i = 0; i < 2; ++i) {
      evo.Append();
      itens.push_back(evo.FieldByName("CD_ITEM").AsInteger());
      EXPECT_EQ(evo.FieldByName("CD_USUARIO").AsString(), uMM().US_CODIGO);
      EXPECT_FALSE(evo.FieldByName("DATA").IsNull());
      evo.FieldByName("CD_UNIDADE").SetAsInteger(2);
      evo.FieldByName("NFICHA").SetAsInteger(201);
      evo.Post();
    }
    EXPECT_EQ(itens, (std::vector<int>{6, 7}));
    evo.CancelUpdates();
    abre(202);
    evo.Append();
    EXPECT_EQ(evo.FieldByName("CD_ITEM").AsInteger(), 1);
    evo.Cancel();

    // Companions of the register's sheet: temporary keys, and documents checked by
    // their length.
    AbreDmVelantrioVisoes(v.cdsFicAte, FichasDmVelantrioVisoes());
    TClientDataSet& acomp = AbreDmVelantrioVisoes(v.cdsFicAco, "SELECT * FROM FICHAACOMP WHERE 1 = 0");
    struct Caso {
      const char* documento;
      bool aceito;
      const char* mensagem;
    };
    const Caso casos[] = {
        {"123.456.789-09", true, ""},
        {"111.222.333-44", false, "CPF inválido! Verifique."},
        {"123456789", true, ""},
        {"700 0000 0000 0001", false, "Número cartão SUS inválido."},
    };
    int temporaria = 0;
    for (const Caso& k : casos) {
      acomp.Append();
      EXPECT_EQ(acomp.FieldByName("CD_FICHAACOMP").AsInteger(), --temporaria);
      acomp.FieldByName("NM_ACOMPANHANTE").SetText("maria");
      acomp.FieldByName("DOCUMENTO").SetAsString(k.documento);
      if (k.aceito) {
        EXPECT_NO_THROW(acomp.Post()) << k.documento;
      } else {
        EXPECT_THROW(acomp.Post(), EAbort) << k.documento;
        EXPECT_EQ(acomp.FieldByName("DOCUMENTO").AsString(), k.documento);
        acomp.Cancel();
      }
      EXPECT_EQ(msgs.Tira(), *k.mensagem ? std::vector<std::string>{k.mensagem} : std::vector<std::string>{}) << k.documento;
    }
    EXPECT_EQ(acomp.RecordCount(), 2);
    acomp.First();
    EXPECT_EQ(acomp.FieldByName("NM_ACOMPANHANTE").AsString(), "MARIA");
    acomp.CancelUpdates();
    completo = true;
  });
  EXPECT_TRUE(completo) << "the steps stopped early";
}
