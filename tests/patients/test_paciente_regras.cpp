// The entry rules of the patient registry screen while a patient is included:
// the situation and nationality combos, dates, phones, PIS, the street and its
// number range, the household position, the certificate number and the F3 keys.
#include <gtest/gtest.h>

#include "frame/u_registro_telas.h"
#include "patients/sessao_pacientes.h"
#include "platform/core/clock.h"
#include "platform/text/format.h"

using namespace vel;
using test::Um;

namespace {

// A street of the postal service with a number range, and one of the register.
std::vector<std::string> FixturePacienteRegras() {
  return {
      "INSERT INTO RUAS (CD_LOGRADOURO, NOME, CD_TIPOLOGR, CD_BAIRRO, CD_MUNICIPIO, CEP, NR_INI, NR_FIM, FLG_SIGEP) "
      "VALUES (90001, 'RUA DOS CORREIOS', 81, '00003', '3199999', '39990-777', 100, 500, 'C')",
      "INSERT INTO RUAS (CD_LOGRADOURO, NOME, CD_TIPOLOGR, CEP) VALUES (90002, 'BECO DO CADASTRO', 81, '39990-888')",
      "UPDATE DADOSMUNICIPIOS SET FLG_PRONT_FISICO = 'N'"};
}

struct SessaoPacienteRegras : test::SessaoPacientes {
  SessaoPacienteRegras() : SessaoPacientes(FixturePacienteRegras()) {
    AbreTela();
    c->Click("btnIncluir");
  }
  void Sai(const char* edit, const std::string& texto) {
    c->Type(edit, texto);
    c->Post(edit, "exit", Json::object());
  }
  // A column of the record being typed.
  std::string Campo(const char* campo) {
    std::string v;
    Run([&] {
      TField& f = dm().cdsPaciente.FieldByName(campo);
      v = f.IsNull() ? "<null>" : f.AsString();
    });
    return v;
  }
};

}  // namespace

TEST(PacienteRegras, SituationAndNationalityKeepTheirColumnsInStep) {
  SessaoPacienteRegras s;
  TestClient& c = *s.c;
  TestClock relogio(EncodeDate(2026, 1, 10));
  // At include: "ATIVO", with neither the death nor the moving date open.
  EXPECT_FALSE(c.Enabled("dbdDTOBITO"));
  EXPECT_FALSE(c.Enabled("dbdDTMUDANCA"));
  struct {
    const char* item;
    const char *ativo, *obito;
    bool obitoAberto, mudancaAberta;
  } situacoes[] = {
      {"Faleceu", "T", "T", true, false},
      {"ATIVO", "T", "F", false, false},
      {"Mudou-se", "T", "F", false, true},
      {"Inativo", "F", "F", false, false},
  };
  for (auto& k : situacoes) {
    c.Choose("dbcESUS_SITUACAO", k.item);
    EXPECT_EQ(s.Campo("ATIVO"), k.ativo) << k.item;
    EXPECT_EQ(s.Campo("OBITO"), k.obito) << k.item;
    EXPECT_EQ(c.Enabled("dbdDTOBITO"), k.obitoAberto) << k.item;
    EXPECT_EQ(c.Enabled("dbdDTMUDANCA"), k.mudancaAberta) << k.item;
  }
  // The death date: not after today, not before the birth; today sets OBITO.
  c.Choose("dbcESUS_SITUACAO", "Faleceu");
  s.Sai("dbdDATANASCIMENTO", "01/02/1950");
  s.Msg();
  struct {
    const char* data;
    const char* mensagem;
  } obitos[] = {
      {"11/01/2026", "A data do óbito não pode ser maior que a data de hoje! Verifique"},
      {"31/01/1950", "A data do óbito não pode ser anterior à data de nascimento! Verifique"},
      {"10/01/2026", nullptr},
  };
  for (auto& k : obitos) {
    const size_t antes = c.Messages().size();
    s.Sai("dbdDTOBITO", k.data);
    if (k.mensagem) EXPECT_EQ(s.Msg(), k.mensagem) << k.data;
    else EXPECT_EQ(c.Messages().size(), antes) << k.data;
  }
  EXPECT_EQ(s.Campo("OBITO"), "T");
  // Backspace in the date picker empties it.
  c.Key("dbdDTOBITO", vk::Back);
  EXPECT_EQ(s.Campo("DTOBITO"), "<null>");
  s.Sai("dbdDTOBITO", "10/01/2026");
  // Choosing "ATIVO" again clears the dates.
  c.Choose("dbcESUS_SITUACAO", "ATIVO");
  EXPECT_EQ(s.Campo("DTOBITO"), "<null>");
  EXPECT_EQ(s.Campo("OBITO"), "F");

  // Nationality: what each one opens and clears.
  struct {
    const char* item;
    bool naturalidade, pais, chegada, naturalizacao;
  } nacionalidades[] = {
      {"Brasileiro", true, false, false, false},
      {"Naturalizado", false, true, false, true},
      {"Estrangeiro", false, true, true, false},
  };
  for (auto& k : nacionalidades) {
    s.Run([] {
      TClientDataSet& p = dm().cdsPaciente;
      p.FieldByName("MUNNASCTO").SetAsString("3199999");
      p.FieldByName("PORTNATURA").SetAsString("P-1");
    });
    c.Choose("dbcFLG_NACIONALIDADE", k.item);
    EXPECT_EQ(c.Enabled("dbeMUNNASCTO"), k.naturalidade) << k.item;
    EXPECT_EQ(c.Enabled("btnBusca_Naturalidade"), k.naturalidade) << k.item;
    EXPECT_EQ(c.Enabled("dbeCD_NACIONALIDADE"), k.pais) << k.item;
    EXPECT_EQ(c.Enabled("dbdDTCHEGADABRASIL"), k.chegada) << k.item;
    EXPECT_EQ(c.Enabled("dbdDTNATURALIZACAO"), k.naturalizacao) << k.item;
    EXPECT_EQ(s.Campo("MUNNASCTO") != "<null>", k.naturalidade) << k.item;
    EXPECT_EQ(s.Campo("PORTNATURA") != "<null>", k.naturalizacao) << k.item;
  }
  c.Click("btnCancelar");
}

TEST(PacienteRegras, TypedFieldsAreCheckedAndFormed) {
  SessaoPacienteRegras s;
  TestClient& c = *s.c;
  // Phones of one to seven digits are cleared; eight stay.
  s.Sai("dbeFONE", "3333444");
  EXPECT_EQ(s.Campo("FONE"), "<null>");
  s.Sai("dbeFONE2", "33334444");
  EXPECT_NE(s.Campo("FONE2"), "<null>");
  // PIS.
  s.Sai("dbePIS", "12345678901");
  EXPECT_EQ(s.Msg(), "PIS inválido! Verifique.");
  // The household position, padded; "fa" kept as the micro-area "FA".
  struct {
    const char *edit, *campo, *texto, *fica, *mensagem;
  } posicoes[] = {
      {"dbeSEGMENTO", "SEGMENTO", "1", "01", nullptr}, {"dbeAREA", "AREA", "12", "0012", nullptr},
      {"dbeAREA", "AREA", "X", "0000", nullptr},       {"dbeMICROAREA", "MICROAREA", "fa", "FA", nullptr},
      {"dbeFAMILIA", "FAMILIA", "7", "0007", nullptr}, {"dbeFAMILIA", "FAMILIA", "7B", "<null>", "Código inválido"},
  };
  for (auto& k : posicoes) {
    const size_t antes = c.Messages().size();
    s.Sai(k.edit, k.texto);
    EXPECT_EQ(s.Campo(k.campo), k.fica) << k.texto;
    if (k.mensagem) EXPECT_EQ(s.Msg(), k.mensagem) << k.texto;
    else EXPECT_EQ(c.Messages().size(), antes) << k.texto;
  }
  // The certificate number: only a long one is split, after its dots and dash go.
  s.Sai("dbeNCERTIDAO", "1234560155201410001203400123456");  // 31 characters, no dots
  EXPECT_EQ(s.Campo("LIVRO"), "4100012");
  EXPECT_EQ(s.Campo("FOLHA"), "034");
  EXPECT_EQ(s.Campo("TERMO"), "0012345");
  s.Run([] {
    for (const char* c : {"LIVRO", "FOLHA", "TERMO"}) dm().cdsPaciente.FieldByName(c).Clear();
  });
  s.Sai("dbeNCERTIDAO", "123456.01.55.2014.1.00012.034.0012345-67");
  EXPECT_EQ(s.Campo("LIVRO"), "4100012");
  EXPECT_EQ(s.Campo("FOLHA"), "034");
  EXPECT_EQ(s.Campo("TERMO"), "0012345");
  s.Run([] {
    for (const char* c : {"LIVRO", "FOLHA", "TERMO"}) dm().cdsPaciente.FieldByName(c).Clear();
  });
  s.Sai("dbeNCERTIDAO", "123456015520141000120340012");  // 27: untouched
  EXPECT_EQ(s.Campo("LIVRO"), "<null>");
  c.Click("btnCancelar");
}

TEST(PacienteRegras, StreetFillsTheAddressAndChecksTheNumber) {
  SessaoPacienteRegras s;
  TestClient& c = *s.c;
  // An unknown code: the message, and the street search over it, closed without a choice.
  s.Sai("dbeCD_LOGRADOURO", "99999999");
  EXPECT_EQ(c.TopForm(), "frmPesq_Logradouro");
  c.Click("btnCancelar");
  EXPECT_EQ(s.Msg(), "Código de Logradouro Inválido");
  ASSERT_EQ(c.TopForm(), "frmPaciente");
  // A street of the postal service locks its address.
  s.Sai("dbeCD_LOGRADOURO", "90001");
  EXPECT_EQ(s.Campo("ENDERECO"), "RUA DOS CORREIOS");
  EXPECT_EQ(s.Campo("CEP"), "39990-777");
  EXPECT_EQ(s.Campo("CD_BAIRRO"), "00003");
  EXPECT_TRUE(c.ReadOnly("dbeENDERECO"));
  EXPECT_FALSE(c.Enabled("dbeCEP"));
  EXPECT_FALSE(c.Enabled("btnBusca_Bairro"));
  s.Sai("dbeNUMERO", "600");
  EXPECT_EQ(s.Msg(), "Número está fora da faixa permitida para esse logradouro!\n\nFaixa: 100 à 500");
  EXPECT_EQ(s.Campo("NUMERO"), "600");  // reported, kept
  const size_t antes = c.Messages().size();
  s.Sai("dbeNUMERO", "S/N");
  s.Sai("dbeNUMERO", "250");
  EXPECT_EQ(c.Messages().size(), antes);
  // A street of the register fills what it has and leaves the rest open.
  s.Sai("dbeCD_LOGRADOURO", "90002");
  EXPECT_EQ(s.Campo("ENDERECO"), "BECO DO CADASTRO");
  EXPECT_EQ(s.Campo("CEP"), "39990-888");
  EXPECT_FALSE(c.ReadOnly("dbeENDERECO"));
  EXPECT_TRUE(c.Enabled("dbeCD_MUNICIPIO"));
  // Emptied: everything open again.
  s.Sai("dbeCD_LOGRADOURO", "");
  EXPECT_TRUE(c.Enabled("dbeCEP"));
  // F3 on the hand-typed physical record draws the unit's next number.
  c.Key("dbeFISICO", vk::F1 + 2);
  ASSERT_TRUE(c.HasMessage());
  EXPECT_EQ(c.Messages().back(), "Deseja gerar/atualizar o número do prontuário físico do paciente nesta unidade?");
  c.Answer(mrYes);
  EXPECT_EQ(c.Text("dbeFISICO"), "7001");
  c.Click("btnCancelar");
}

// The lookup in the national registry with stand-in dialogs: the variant by the
// institution's certificate, what the dialog receives, and the import.
TEST(PacienteRegras, NationalRegistryVariantAndImport) {
  SessaoPacienteRegras s;
  TestClient& c = *s.c;
  TestClock relogio(EncodeDate(2026, 1, 10));
  // Questions are answered No, messages closed.
  auto fecha = [&c] {
    while (c.HasMessage()) {
      try {
        c.Answer(mrNo);
      } catch (const std::exception&) {
        c.Answer(mrOk);
      }
    }
  };
  std::vector<std::string> abertos;
  TValoresTela recebido, resposta;
  for (const char* tela : {"frmPesq_Paciente_CNS", "frmPesq_Paciente_CNS_Certificado"}) {
    std::string nome = tela;
    RegistraTela(tela, [&, nome](TPedidoTela& p) {
      abertos.push_back(nome);
      recebido = p.Valores;
      p.Resultado.ModalResult = 1;
      p.Resultado.Valores = resposta;
    });
  }
  struct Restaura {
    ~Restaura() {
      RegistraTela("frmPesq_Paciente_CNS", {});
      RegistraTela("frmPesq_Paciente_CNS_Certificado", {});
    }
  } restaura;
  resposta = {{"NOME", Variant("HERMENEGILDO DA SILVA")}, {"SEXO", Variant("M")},
              {"CNS1", Variant("898001234567890")},       {"CNS2", Variant("212345678900001")},
              {"CNS3", Variant("709990000099905")},       {"CELULAR", Variant("31 98765-4321")},
              {"ENDERECO", Variant("RUA DO REGISTRO")},   {"ATUALIZAR_ENDERECO", Variant("N")},
              {"FILIACAO1", Variant("MARIA DA SILVA")}};
  struct {
    const char *vencimento, *barramento;
    bool arquivo;
    const char* variante;
  } casos[] = {
      {"31/12/2026", "N", true, "frmPesq_Paciente_CNS_Certificado"},
      {"31/12/2026", "D", true, "frmPesq_Paciente_CNS"},
      {"09/01/2026", "N", true, "frmPesq_Paciente_CNS"},  // expired
      {"31/12/2026", "N", false, "frmPesq_Paciente_CNS"},
  };
  for (auto& k : casos) {
    test::Executa(s.m.dbs.main, std::string("UPDATE DADOSMUNICIPIOS SET CR_VENCIMENTO = '") + k.vencimento +
                                    "', FLG_CNS_BARRAMENTO = '" + k.barramento +
                                    "', CR_ARQUIVO = " + (k.arquivo ? "x'3082'" : "NULL"));
    s.Sai("dbeNOME", "HERMENEGILDO");
    fecha();
    s.Sai("dbeUSOMUN", "");
    abertos.clear();
    c.Click("btnBuscaPacienteCNS");
    fecha();
    ASSERT_EQ(abertos, std::vector<std::string>{k.variante}) << k.vencimento << k.barramento;
    EXPECT_EQ(recebido["edNome"].AsString(), "HERMENEGILDO");
    EXPECT_FALSE(recebido["Alterando"].AsBool());
    EXPECT_EQ(recebido.count("edCNS"), std::string(k.variante).find("Certificado") != std::string::npos ? 1u : 0u);
  }
  // The import: the definitive card, the phone's form, the address kept as asked,
  // the other cards in the empty municipal-use number.
  EXPECT_EQ(s.Campo("NOME"), "HERMENEGILDO DA SILVA");
  EXPECT_EQ(s.Campo("NCARTAO"), "709990000099905");
  EXPECT_EQ(s.Campo("MAE"), "MARIA DA SILVA");
  EXPECT_EQ(s.Campo("CELULAR").substr(0, 4), "(31)");
  EXPECT_EQ(s.Campo("ENDERECO"), "<null>");
  EXPECT_EQ(s.Campo("USOMUN"), "OUTROS CNS: 898001234567890 212345678900001 709990000099905");
  // A municipal-use number already typed is kept.
  s.Sai("dbeUSOMUN", "MUN-77");
  c.Click("btnBuscaPacienteCNS");
  fecha();
  EXPECT_EQ(s.Campo("USOMUN"), "MUN-77");
  c.Click("btnCancelar");
}
