// How the auxiliary registers of the shared data module start a new row and what
// their datasets bind when they open; the transport booking's number, drawn when
// the row is added and kept through the save.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/u_grava_dados.h"
#include "frame/sessao_regras_vel.h"
#include "frame/u_dm.h"
#include "frame/u_dm_velantrio.h"
#include "frame/u_mm.h"
#include "model/u_classe_agendatransp.h"
#include "model/u_classe_cadservico.h"
#include "model/u_classe_especialidades.h"
#include "model/u_classe_vig_tipo.h"
#include "platform/core/clock.h"
#include "platform/core/errors.h"
#include "platform/core/datetime.h"
#include "support/mensagens.h"

using namespace vel;

namespace {

using test::AbreCom;
using test::Coluna;
using SessaoDmVelantrioAuxiliares = test::SessaoUnidade;

// The name must be that of a TClientDataSet owned by dmVel(), because the result of the cast is
// dereferenced without a test. The tables below can then name their dataset as plain text.
TClientDataSet& Cds(const char* nome) { return *dynamic_cast<TClientDataSet*>(dmVel().FindComponent(nome)); }

}  // namespace

TEST(AuxiliaresDmVel, NewRowsStartWithTheirDefaults) {
  // The AGENDATRANSP counter stands at 70, so the one booking appended below draws 71. Referral
  // type 44 is there for the layout check after the table.
  SessaoDmVelantrioAuxiliares s({"UPDATE OR INSERT INTO PK (TABELA, ID) VALUES ('AGENDATRANSP', 70) MATCHING (TABELA)",
                                 "INSERT INTO TIPOENCA (CD_ENCAM, DESCRICAO) VALUES (44, 'ORTOPEDIA')"});
  // The clock is fixed with a time as well as a date, because DATAAGEND is compared with the full
  // moment, 09:30 included.
  TestClock relogio(EncodeDate(2025, 3, 10) + EncodeTime(9, 30, 0));
  // A failed ASSERT leaves the lambda but not the test, so this flag, set by the last step, shows
  // that Run got to its end.
  bool completo = false;
  s.c->Run([&] {
    struct Caso {
      const char* cds;
      const char* sql;
      std::vector<std::pair<const char*, const char*>> valores;  // the new row's values ("<nulo>": none)
    };
    // Caso keeps bare char pointers, so these strings have to outlive the table. Calling c_str()
    // on a temporary inside it would leave the pointers dangling.
    const std::string servicos = TCadservico.Get_SQL(1), transportes = TAgendatransp.Get_SQL(1);
    // Unit and user are read from the running session, so the booking's defaults are compared with
    // whoever is logged in and not with fixed codes.
    const std::string unidade = dm().cdsUA.FieldByName("CD_UNIDADE").AsString(), usuario = uMM().US_CODIGO;
    // The queries ending in WHERE 1 = 0 bring the columns and no rows. The order of the entries
    // counts: cdsTipEnca is opened empty just before cdsTipLay, which is why the layout finds no
    // current type and its CD_ENCAM stays null.
    const Caso casos[] = {
        {"cdsServico", servicos.c_str(), {{"CD_SERVICO", "0"}, {"FLG_ATIVO", "S"}}},
        {"cdsSintoma", "SELECT * FROM SINTOMA WHERE 1 = 0", {{"CD_SINTOMA", "0"}}},
        {"cdsTipAtend", "SELECT * FROM TU_TIPO_ATENDIMENTO WHERE 1 = 0", {{"CD_TIPO_ATEND", "0"}}},
        {"cdsTipEnca", "SELECT * FROM TIPOENCA WHERE 1 = 0", {{"CD_ENCAM", "0"}}},
        // No referral type current: the layout's type stays empty.
        {"cdsTipLay", "SELECT * FROM TIPOENCA_LAYOUT WHERE 1 = 0", {{"CD_ENCAM", "<nulo>"}}},
        {"cdsTipFicha", "SELECT * FROM TIPOFICHA WHERE 1 = 0", {{"FLG_MOSTRAR_RECEPCAO", "S"}}},
        {"cdsTipIdent", "SELECT * FROM TIPOIDENTIDADE WHERE 1 = 0", {{"CD_TIPOIDENT", "0"}}},
        {"cdsTipLan", "SELECT * FROM VIAGEM_TIPOS_LANCTOS WHERE 1 = 0", {{"CD_VIAGEM_TP_LANCTO", "0"}}},
        {"cdsTipTrans", "SELECT * FROM AGENDATRANSP_TIPO WHERE 1 = 0", {{"CD_AGENDATRANSP_TIPO", "0"}}},
        {"cdsAgravo", "SELECT * FROM AGRAVO WHERE 1 = 0", {{"CD_AGRAVO", "0"}}},
        {"cdsTipVig", "SELECT * FROM VIG_TIPO WHERE 1 = 0", {{"CD_VIG_TIPO", "<nulo>"}}},
        {"cdsMEnc", "SELECT * FROM ENCA_MODELO WHERE 1 = 0", {{"CD_ENCA_MODELO", "0"}}},
        {"cdsEspec",
         "SELECT E.*, C.DE_CBO FROM ESPECIALIDADES E LEFT JOIN TU_CBO C ON C.CD_CBO = E.CD_CBO WHERE 1 = 0",
         {{"CD_ESPEC", "<nulo>"}}},
        {"cdsAgeTra",
         transportes.c_str(),
         {{"CD_AGENDATRANSP", "71"},
          {"CD_UNIDADE", unidade.c_str()},
          {"FLG_IDA", "S"},
          {"FLG_VOLTA", "S"},
          {"FLG_TIPO_CONSULTA", "SUS"},
          {"CD_USUARIO", usuario.c_str()}}},
    };
    for (const Caso& k : casos) {
      TClientDataSet& cds = AbreCom(Cds(k.cds), k.sql);
      // Append alone sets off the defaults. Nothing is posted, so the values seen are those the
      // module gave the new row.
      cds.Append();
      for (auto [campo, valor] : k.valores) {
        TField& f = cds.FieldByName(campo);
        // Null is turned into a marker of its own, so a key left empty cannot pass for one that
        // starts at 0 or for an empty text.
        EXPECT_EQ(f.IsNull() ? std::string("<nulo>") : f.AsString(), valor) << k.cds << "." << campo;
      }
      // FindField gives null for a dataset without this column, where FieldByName would raise, so
      // the date is checked just where it exists.
      if (TField* f = cds.FindField("DATAAGEND")) {
        EXPECT_DOUBLE_EQ(f->AsDateTime(), EncodeDate(2025, 3, 10) + EncodeTime(9, 30, 0)) << k.cds;
      }
      // The row is dropped before the next dataset opens, so none of these new rows reaches the
      // database.
      cds.Cancel();
    }
    // A layout added while a referral type is current belongs to it.
    TClientDataSet& tipos = AbreCom(Cds("cdsTipEnca"), "SELECT * FROM TIPOENCA WHERE CD_ENCAM = 44");
    TClientDataSet& layouts = AbreCom(Cds("cdsTipLay"), "SELECT * FROM TIPOENCA_LAYOUT WHERE 1 = 0");
    // Without a current row in cdsTipEnca the next check would repeat the empty case from the
    // table, so the test stops here if type 44 was not found.
    ASSERT_FALSE(tipos.IsEmpty());
    layouts.Append();
    // The same Append that gave null in the table gives 44 now, since the default is taken from
    // the row cdsTipEnca stands on.
    EXPECT_EQ(layouts.FieldByName("CD_ENCAM").AsString(), "44");
    layouts.Cancel();
    // Fields take their class's properties before the datasets open.
    EXPECT_TRUE(AbreCom(Cds("cdsTipVig"), TVig_tipo.Get_SQL(1)).FieldByName("CD_VIG_TIPO").Required());
    // The label comes from the class's field properties and not from the query, which shows that
    // they were applied by the time the dataset was open.
    EXPECT_EQ(AbreCom(Cds("cdsServico"), TCadservico.Get_SQL(1)).FieldByName("CD_PROCED").DisplayLabel(), "Proced. SUS");
    completo = true;
  });
  EXPECT_TRUE(completo) << "the steps stopped early";
}

TEST(AuxiliaresDmVel, OpenedRegistersLookUpTheirCodes) {
  // No statements are passed in, so the existing codes used below, such as 160 or 223505, are
  // expected in the database the session starts with.
  SessaoDmVelantrioAuxiliares s;
  test::Mensagens msgs;
  bool completo = false;
  s.c->Run([&] {
    struct Caso {
      const char* cds;
      const char* sql;
      const char* campo;
      const char* codigo;
      const char* nome;  // the field filled from the code
      const char* esperado;
      const char* mensagem;  // "" when the code exists
    };
    const std::string servicos = TCadservico.Get_SQL(1);
    // The join puts the group's name among the dataset's columns, which gives the lookup a field
    // to fill. WHERE 1 = 0 keeps the rows out.
    const std::string tipos =
        "SELECT T.*, G.DE_TIPOENCA_GRUPO FROM TIPOENCA T LEFT JOIN TIPOENCA_GRUPO G ON G.CD_TIPOENCA_GRUPO = "
        "T.CD_TIPOENCA_GRUPO WHERE 1 = 0";
    const std::string especialidades = TEspecialidades.Get_SQL(1);
    const std::string modelos =
        "SELECT M.*, T.DESCRICAO, T.VIGENCIA FROM ENCA_MODELO M LEFT JOIN TIPOENCA T ON T.CD_ENCAM = M.CD_ENCAM WHERE 1 = 0";
    // The cases go in pairs for each lookup: a code that exists fills the name and says nothing,
    // and an unknown one leaves the name empty and gives one message.
    const Caso casos[] = {
        {"cdsMEnc", modelos.c_str(), "CD_ENCAM", "160", "DESCRICAO", "CONSULTA EM CARDIOLOGIA", ""},
        {"cdsMEnc", modelos.c_str(), "CD_ENCAM", "9999", "DESCRICAO", "",
         "Código do tipo de encaminhamento não encontrado!"},
        {"cdsServico", servicos.c_str(), "CD_GRUPO_SERVICO", "2", "DE_GRUPO_SERVICO", "DIAGNÓSTICO POR IMAGEM", ""},
        {"cdsServico", servicos.c_str(), "CD_GRUPO_SERVICO", "999", "DE_GRUPO_SERVICO", "",
         "Código do grupo não encontrado!"},
        {"cdsTipEnca", tipos.c_str(), "CD_TIPOENCA_GRUPO", "1", "DE_TIPOENCA_GRUPO", "CONSULTAS ESPECIALIZADAS", ""},
        {"cdsTipEnca", tipos.c_str(), "CD_TIPOENCA_GRUPO", "77", "DE_TIPOENCA_GRUPO", "", "Código do grupo não encontrado!"},
        {"cdsEspec", especialidades.c_str(), "CD_CBO", "223505", "DE_CBO", "ENFERMEIRO", ""},
        {"cdsEspec", especialidades.c_str(), "CD_CBO", "999999", "DE_CBO", "", "Código do CBO não encontrado!"},
    };
    for (const Caso& k : casos) {
      TClientDataSet& cds = AbreCom(Cds(k.cds), k.sql);
      cds.Append();
      // Anything said while opening or appending is thrown away here, so the messages read after
      // the assignment belong to the lookup.
      msgs.Tira();
      // The lookup runs inside the assignment, before any Post. An unknown code may end it with
      // EAbort, which is swallowed because the name and the message are what is checked.
      try {
        cds.FieldByName(k.campo).SetAsString(k.codigo);
      } catch (const EAbort&) {
      }
      EXPECT_EQ(cds.FieldByName(k.nome).AsString(), k.esperado) << k.cds << " " << k.codigo;
      const std::vector<std::string> ditas = msgs.Tira();
      if (*k.mensagem) {
        // The whole list is compared, so a second message, or the same one shown twice, fails the
        // case too.
        EXPECT_EQ(ditas, std::vector<std::string>{k.mensagem}) << k.cds << " " << k.codigo;
      } else {
        EXPECT_TRUE(ditas.empty()) << k.cds << " " << k.codigo;
      }
      cds.Cancel();
    }
    completo = true;
  });
  EXPECT_TRUE(completo) << "the steps stopped early";
}

TEST(AuxiliaresDmVel, TransportBookingsKeepTheirNumberThroughTheSave) {
  // With the counter at 500, the first row appended draws 501.
  SessaoDmVelantrioAuxiliares s({"UPDATE OR INSERT INTO PK (TABELA, ID) VALUES ('AGENDATRANSP', 500) MATCHING (TABELA)"});
  TestClock relogio(EncodeDate(2025, 3, 10) + EncodeTime(9, 30, 0));
  bool completo = false;
  s.c->Run([&] {
    TdmVel& v = dmVel();
    TClientDataSet& a = AbreCom(v.cdsAgeTra, TAgendatransp.Get_SQL(1));
    struct Caso {
      int dado;  // the number the row carries into the save (-1: the one drawn when it was added)
      int gravado;
    };
    // Each added row draws a number; the third's is typed over with 0 and drawn again.
    const Caso casos[] = {{-1, 501}, {900, 900}, {0, 504}};
    for (const Caso& k : casos) {
      a.Append();
      // The number is typed over after Append has drawn one, and -1 leaves the drawn one in place.
      if (k.dado >= 0) a.FieldByName("CD_AGENDATRANSP").SetAsInteger(k.dado);
      a.FieldByName("NMATRICULA").SetAsInteger(3);
      // The text carries the expected number so that the stored row can be found without using the
      // key under test.
      a.FieldByName("OBSERVACAO").SetAsString("CASO " + std::to_string(k.gravado));
      a.Post();
      // GravaDados answers 0 when the save went through; going on after a failure would leave the
      // pending row in the next save.
      ASSERT_EQ(GravaDados({&a}), 0) << k.dado;
      EXPECT_EQ(s.Um("SELECT CD_AGENDATRANSP FROM AGENDATRANSP WHERE OBSERVACAO = 'CASO " + std::to_string(k.gravado) + "'"),
                std::to_string(k.gravado));
      // The dataset must show the stored number too. For the third row this means that the 0 it
      // was posted with has been replaced by 504 on the screen's side as well.
      EXPECT_EQ(a.FieldByName("CD_AGENDATRANSP").AsInteger(), k.gravado);
      // The provider's Tag holds the number of the row just saved, which is how a caller learns a
      // key drawn during the save.
      EXPECT_EQ(v.dspAgeTra.Tag, k.gravado);
    }
    completo = true;
  });
  EXPECT_TRUE(completo) << "the steps stopped early";
  // One log entry for each of the three saves: the number drawn again for the third row does not
  // log a second insert.
  EXPECT_EQ(Coluna(s.m.dbs.log, "SELECT COUNT(*) FROM LOG WHERE TABELA = 'AGENDATRANSP' AND ACAO = 'INCLUIU'").front(), "3");
}
