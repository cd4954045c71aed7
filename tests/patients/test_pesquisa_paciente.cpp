// The patient search dialog: its filter per field and match mode on a small
// fixture beside the demo patients, and its contract with the callers through
// the screen registry (buttons hidden, then by permission; every column back).
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>

#include "data/u_fonetica.h"
#include "frame/u_dm.h"
#include "frame/u_mm.h"
#include "frame/u_registro_telas.h"
#include "patients/sessao_pacientes.h"
#include "patients/search/f_pesq_paciente.h"
#include "patients/search/u_filtro_pesquisa_paciente.h"
#include "patients/search/u_leitor_digital.h"

using namespace vel;

namespace {

// Builds one CADSOCIAL row. The two optional arguments are spliced in as they stand, so each must
// start with a comma and both must list the same number of items in the same order. NOME_FONETICO
// is computed from the same name, which keeps the phonetic key in step with NOME. ATIVO is fixed
// at 'T', so an inactive patient needs a later UPDATE, as 903 has.
std::string Insere(int n, const std::string& nome, const std::string& resto_colunas = {},
                   const std::string& resto_valores = {}) {
  return "INSERT INTO CADSOCIAL (NMATRICULA, NOME, NOME_FONETICO, ATIVO" + resto_colunas + ") VALUES (" + std::to_string(n) +
         ", '" + nome + "', '" + GeraFonetica(nome) + "', 'T'" + resto_valores + ")";
}

// Patients numbered from 901, so that the demo's own rows can be told apart.
std::vector<std::string> FixturePesquisaPaciente() {
  // 901 fills nearly every searched column. 902 has the same words as 901 in another order, 905
  // has the mother's names swapped and a phone in FONE2 only, and 906 has a "%" inside the name.
  // The removed numbers differ by route: 951 sits in 901's own NMATRICULA_ANT, 950 only in the
  // history row of 902. The UPDATE of 903 must stay after its INSERT.
  return {
      Insere(901, "MARIA DAS DORES QUIXABA",
             ", MAE, PAI, ESUS_APELIDO, FONE, CPF, RG, NCARTAO, USOMUN, ENDERECO, AREA, MICROAREA, FAMILIA, "
             "DATANASCIMENTO, NMATRICULA_ANT",
             ", 'ANA PAULA QUIXABA', 'JOSE QUIXABA', 'DORINHA QUIXABA', '(31)98765-4321', '111.444.777-35', 'MG123', "
             "'700000000000901', 'UM901', 'RUA DAS PALMEIRAS QUIXABA', '0001', '02', '0009', '1970-02-03', 951"),
      Insere(902, "MARIA QUIXABA DORES"),
      Insere(903, "JOANA QUIXABEIRA"),
      "UPDATE CADSOCIAL SET ATIVO = 'F' WHERE NMATRICULA = 903",
      Insere(904, "ZELIA QUIXABA", ", FLG_FLUTUANTE", ", 'T'"),
      Insere(905, "ANTONIO QUIXABA PAULA", ", MAE, FONE2", ", 'PAULA ANA QUIXABA', '3133334444'"),
      Insere(906, "BENEDITA 10% QUIXABA"),
      "INSERT INTO CADSOCIAL_CADUNI (NMATRICULA, CD_UNIDADE, USOMUN) VALUES (901, 2, 'PF-901')",
      "INSERT INTO CADSOCIAL_HISTORICO (ID_CADSOCIAL_HISTORICO, NMATRICULA, NMATRICULA_ANTERIOR, CD_UNIDADE, USOMUN, "
      "DATA) VALUES (900, 902, 950, 2, 'X', '2025-01-01')",
  };
}

}  // namespace

// Each case turns a field, a mode and a content into a query with MontaPesquisaPaciente, without
// the dialog, and runs it only when the result is Pronta. The checks are EXPECTs, so one failing
// case does not hide the others.
TEST(PesquisaPaciente, EachFieldAndModeFindsItsPatients) {
  test::SessaoPacientes s(FixturePesquisaPaciente());
  using R = TPesquisaPaciente;
  // In mode 0 the content matches from the start of the value, and in mode 1 it may match further
  // in: "M90" finds UM901. RG is an exception the table pins down: "G12" in mode 1 must not find
  // MG123, while "MG12" in mode 0 does.
  struct Caso {
    int campo, opcao;
    const char* conteudo;
    R::TResultado resultado;
    // The order follows the name and not the number: the search by mother expects 905 (ANTONIO)
    // before 901 (MARIA). An empty list stands both for a refused content and for a search without
    // hits, and resultado tells the two apart.
    std::vector<int> achados;    // of the fixture, in the list's order
    // Null means the content is not checked, while "" demands that it was emptied. Eleven phone
    // digits come back formatted, 31987654321 as (31)98765-4321, but the ten digits 3133334444
    // stay as typed.
    const char* fica = nullptr;  // the content afterwards
  } casos[] = {
      {cpNome, 0, "maria das dores q", R::Pronta, {901}},
      // The particle dropped, each word a key anywhere in that order.
      {cpNome, 1, "MARIA DAS DORES", R::Pronta, {901, 902}},
      // A "%" typed inside the name stays a wildcard.
      {cpNome, 0, "MARIA%QUIXABA", R::Pronta, {901, 902}},
      // A one-letter key searches the name itself; floating patients are listed, inactive ones never.
      {cpNome, 0, "Z", R::Pronta, {904}},
      {cpNome, 0, "JOANA QUIXABEIRA", R::Pronta, {}},
      {cpMae, 1, "ANA PAULA", R::Pronta, {905, 901}},
      {cpMae, 0, "ANA PAULA", R::Pronta, {901}},
      {cpRG, 1, "G12", R::Pronta, {}},
      {cpRG, 0, "MG12", R::Pronta, {901}},
      {cpNascimento, 0, "03/02/1970", R::Pronta, {901}},
      {cpNascimento, 0, "31/02/1970", R::DataInvalida, {}},
      {cpCartao, 0, "700000000000901", R::Pronta, {901}},
      {cpMatricula, 0, "901", R::Pronta, {901}},
      {cpMatricula, 0, "9O1", R::MatriculaInvalida, {}},
      {cpUsoMunicipal, 1, "M90", R::Pronta, {901}},
      {cpAreaMaFamilia, 0, "0001/02/0009", R::Pronta, {901}},
      {cpMaFamilia, 0, "02/0009", R::Pronta, {901}},
      {cpProntuario, 0, "PF-9", R::Pronta, {901}},
      {cpEndereco, 1, "PALMEIRAS QUIX", R::Pronta, {901}},
      {cpPai, 1, "JOSE QUIXABA", R::Pronta, {901}},
      // The removed number: through the record's own column and through the history.
      {cpMatriculaAnterior, 0, "951", R::Pronta, {901}},
      {cpMatriculaAnterior, 0, "950", R::Pronta, {902}},
      {cpCPF, 0, "111.444.777-35", R::Pronta, {901}},
      {cpNomeSocial, 1, "DORINHA", R::Pronta, {901}},
      {cpTelefone, 0, "31987654321", R::Pronta, {901}, "(31)98765-4321"},
      {cpTelefone, 0, "3133334444", R::Pronta, {905}, "3133334444"},
      {cpTelefone, 0, "(  )     -", R::Vazia, {}, ""},
      {cpNome, 0, "   ", R::Vazia, {}},
      {cpNome, 0, "' OR 1=1 --", R::Pronta, {}},
  };
  for (const Caso& c : casos) {
    std::string nome = std::string(kCamposPesquisaPaciente[c.campo]) + " / " + c.conteudo;
    std::vector<int> achados;
    R p;
    s.Run([&] {
      // The last argument equals the CD_UNIDADE of the fixture's CADSOCIAL_CADUNI row, where the
      // cpProntuario case finds PF-901.
      p = MontaPesquisaPaciente(c.campo, c.opcao, c.conteudo, 2);
      // A refused content has no query to run; achados then stays empty, as those cases expect.
      if (p.Resultado != R::Pronta) return;
      // This dataset belongs to the session and is used again by each case, so it is closed before
      // the new text is set and again after reading. The values are bound by name between setting
      // the text and opening.
      TUniClientDataSet& g = dm().cdsGet_Data;
      g.Close();
      g.SetCommandText(p.Consulta.SQL);
      for (auto& [n, v] : p.Consulta.Parametros) g.Params.ParamByName(n).SetValue(v);
      g.Open();
      // Only numbers 901 to 999 are collected, so demo patients that also match do not disturb the
      // expected list.
      for (g.First(); !g.Eof(); g.Next())
        if (int n = g.FieldByName("NMATRICULA").AsInteger(); n > 900 && n < 1000) achados.push_back(n);
      g.Close();
    });
    EXPECT_EQ(p.Resultado, c.resultado) << nome;
    EXPECT_EQ(achados, c.achados) << nome;
    if (c.fica) {
      EXPECT_EQ(p.Conteudo, c.fica) << nome;
    }
  }
}

// Opens the same dialog twice in one session. The second half depends on the first, which leaves
// "Nome" as the last field used.
TEST(PesquisaPaciente, CallersSetTheButtonsAndReadTheChosenRow) {
  test::SessaoPacientes s(FixturePesquisaPaciente());
  TestClient& c = *s.c;
  // Filled only when AbreTela returns, that is, once the dialog has closed; the checks on it
  // therefore come after the click on "btnok" or "btncancel". It is declared here because the
  // suspended event still writes to it after abre has returned.
  TResultadoTela r;
  // The dialog suspends the event: the body is copied into it.
  auto abre = [&](bool oculta) {
    c.Run([&r, oculta] {
      TPedidoTela p{"", "frmPesq_Paciente", 0};
      // The parameter is left out altogether, not passed as false, when the buttons should follow
      // the permissions.
      if (oculta) p.Com("OCULTA_BOTOES", Variant(true));
      r = AbreTela(std::move(p));
    });
  };
  // A caller that hides the register buttons.
  abre(true);
  ASSERT_EQ(c.TopForm(), "frmPesq_Paciente");
  EXPECT_EQ(c.Text("frmPesq_Paciente"), "Localizando Pacientes");
  for (const char* b : {"btnNovo", "btnNovoFlutuante", "btnFichaCadastral", "btnTrocarProntuario"})
    EXPECT_FALSE(c.Visible(b)) << b;
  EXPECT_FALSE(c.Visible("sbDigital"));  // no reader installed
  // "Ok" starts disabled and is enabled by the first search that finds rows.
  EXPECT_FALSE(c.Enabled("btnok"));
  c.Click("btnPesquisa");
  EXPECT_EQ(s.Msg(), "Informe o parâmetro de pesquisa!");
  c.Choose("cmbCampo", "Matrícula");
  // The middle character is the letter O, so the content is not a number. The 999999 further down
  // is a proper number without a patient, and gets a different message.
  c.Type("edConteudo", "9O1");
  c.Click("btnPesquisa");
  EXPECT_EQ(s.Msg(), "Conteúdo inválido para o filtro \"Matrícula\" !!!");
  c.Type("edConteudo", "999999");
  c.Click("btnPesquisa");
  EXPECT_EQ(s.Msg(), "Nenhum paciente encontrado !!!");
  c.Choose("cmbCampo", "Nome");
  c.Type("edConteudo", "MARIA%QUIXABA");
  c.Click("btnPesquisa");
  // The two rows are 901 and 902. The position panel reads current row, slash, total.
  ASSERT_EQ(c.RowCount("dbgLista"), 2);
  EXPECT_EQ(c.Text("pnRecNo"), "1/2");
  ASSERT_TRUE(c.Enabled("btnok"));
  // A later search without rows leaves "Ok" as it was.
  c.Type("edConteudo", "NINGUEM ASSIM");
  c.Click("btnPesquisa");
  EXPECT_EQ(s.Msg(), "Nenhum paciente encontrado !!!");
  EXPECT_TRUE(c.Enabled("btnok"));
  c.Type("edConteudo", "MARIA DAS DORES Q");
  c.Click("btnPesquisa");
  c.Click("btnok");
  // 1 is the result of "Ok" and 2 that of cancelling. The ASSERT stops the test here, as the
  // values below mean something only for a chosen row.
  ASSERT_EQ(r.ModalResult, 1);
  EXPECT_EQ(r.Valor("NMATRICULA").AsInt(), 901);
  EXPECT_EQ(r.Valor("MAE").AsString(), "ANA PAULA QUIXABA");
  // This is the USOMUN of the per-unit row in CADSOCIAL_CADUNI, not the 'UM901' in the patient's
  // own record.
  EXPECT_EQ(r.Valor("PRONTUARIO_FISICO").AsString(), "PF-901");
  EXPECT_EQ(r.Valor("AREA").AsString(), "0001");
  // Only the presence of each key is checked. The fixture gives 901 no EMAIL or CEP, for example,
  // so a column must be returned even when it has no value.
  for (const char* campo : {"NOME", "IDADE", "CD_LOGRADOURO", "COMPLEMENTO", "CEP", "BAIRRO", "MUNICIPIO", "UF",
                            "NOMEFANTASIA", "FLG_FLUTUANTE", "EMAIL", "ESUS_APELIDO"})
    EXPECT_EQ(r.Valores.count(campo), 1u) << campo;

  // The next caller sets them by permission: the dialog starts afresh, with the
  // field and mode of the last time.
  abre(false);
  ASSERT_EQ(c.TopForm(), "frmPesq_Paciente");
  struct {
    const char *botao, *acao, *tipo;
  } direitos[] = {{"btnNovo", "Cad_Pacientes", "INC"},
                  {"btnNovoFlutuante", "Cad_Pacientes_Flutuante", "INC"},
                  {"btnFichaCadastral", "Cad_Pacientes", "ALT"},
                  {"btnTrocarProntuario", "Cad_Troca_Prontuario", "VIS"}};
  // The expected state comes from the same permission check, made for the session's user, so the
  // test holds whatever rights that user has. A missing right disables the button but does not
  // hide it.
  for (auto& d : direitos) {
    bool pode = false;
    s.Run([&] { pode = dm().VerificaPermissaoBotao(d.acao, std::stoi(uMM().US_CODIGO), d.tipo); });
    EXPECT_TRUE(c.Visible(d.botao)) << d.botao;
    EXPECT_EQ(c.Enabled(d.botao), pode) << d.botao;
  }
  EXPECT_EQ(c.Text("cmbCampo"), "Nome");
  EXPECT_EQ(c.Text("edConteudo"), "");
  // Unifying asks for exactly two rows.
  c.Type("edConteudo", "MARIA%QUIXABA");
  c.Click("btnPesquisa");
  // Without the right the button cannot be clicked, so this step is conditional. Listing two
  // patients is not the same as choosing two, hence the refusal; rfind with position 0 compares
  // only the beginning of the message.
  if (c.Enabled("btnTrocarProntuario")) {
    c.Click("btnTrocarProntuario");
    EXPECT_EQ(s.Msg().rfind("Para realizar a unificação, você precisa escolher dois pacientes!", 0), 0u);
  }
  c.Click("btncancel");
  // r still held 1 from the first opening, so a 2 proves that the second dialog delivered its own
  // result.
  EXPECT_EQ(r.ModalResult, 2);
}

namespace {

// A reader that "captures" the template it was given and identifies it among the
// templates loaded from DIGITAL.
struct Leitor : TLeitorDigital {
  // Lives outside the reader because the factory creates the Leitor objects and hands them over;
  // the test changes the behaviour and reads the counters through this shared state, which must
  // outlive them.
  struct Estado {
    bool abre = true, captura = true;
    std::string dedo;
    std::map<std::string, int> base;
    int aberturas = 0, fechamentos = 0, falhasAoCarregar = 0;
  };
  Estado& e;
  explicit Leitor(Estado& estado) : e(estado) {}
  void LimpaBase() override { e.base.clear(); }
  bool AdicionaModelo(const std::string& m, int p) override {
    // The comma expression counts the failure and then returns false; the template does not enter
    // the base.
    if (m == "ILEGIVEL") return ++e.falhasAoCarregar, false;
    e.base[m] = p;
    return true;
  }
  // Counts attempts, including those that fail to open.
  bool AbreDispositivo() override { return ++e.aberturas, e.abre; }
  // The template is written even when the capture is set to fail, so the caller has to go by the
  // return value.
  bool Captura(std::string& m) override {
    m = e.dedo;
    return e.captura;
  }
  void FechaDispositivo() override { ++e.fechamentos; }
  bool Identifica(const std::string& m, int nivel, int& p) override {
    auto i = e.base.find(m);
    // The match is exact and succeeds only at level 5, so a caller passing another level
    // identifies nobody. On failure p is left untouched.
    if (nivel != 5 || i == e.base.end()) return false;
    p = i->second;
    return true;
  }
};

}  // namespace

TEST(PesquisaPaciente, FingerprintIdentificationStepsWithAStandInReader) {
  std::vector<std::string> f = FixturePesquisaPaciente();
  f.push_back("INSERT INTO DIGITAL (ID_DIGITAL, NMATRICULA, DIGITAL1) VALUES (1, 901, 'DEDO-901')");
  f.push_back("INSERT INTO DIGITAL (ID_DIGITAL, NMATRICULA, DIGITAL1) VALUES (2, 903, 'DEDO-903')");  // inactive
  // The reader can identify this template, but its number has no patient behind it.
  f.push_back("INSERT INTO DIGITAL (ID_DIGITAL, NMATRICULA, DIGITAL1) VALUES (3, 999999, 'DEDO-FANTASMA')");
  // Fails while the base is being loaded, which is why each case that gets past the start expects
  // "Erro ao ler dados" first.
  f.push_back("INSERT INTO DIGITAL (ID_DIGITAL, NMATRICULA, DIGITAL1) VALUES (4, 902, 'ILEGIVEL')");
  test::SessaoPacientes s(f);
  TestClient& c = *s.c;
  Leitor::Estado e;
  bool inicia = true;
  // The factory reads inicia and e by reference at each call, so a case can make the start fail
  // while the dialog is already open. A null pointer stands for a library that did not start.
  RegistraLeitorDigital([&]() -> std::unique_ptr<TLeitorDigital> {
    if (!inicia) return nullptr;
    return std::make_unique<Leitor>(e);
  });
  // Declared after e and inicia, hence destroyed before them: the factory that refers to these
  // locals is unregistered while they still exist, also when an ASSERT leaves the test early.
  struct Restaura {
    ~Restaura() { RegistraLeitorDigital({}); }
  } restaura;
  c.Run([] { AbreTela({"", "frmPesq_Paciente", 0}); });
  ASSERT_TRUE(c.Visible("sbDigital"));
  struct Caso {
    const char* nome;
    bool inicia, abre, captura;
    const char* dedo;
    std::vector<std::string> mensagens;  // after the loading errors
    int linhas;                          // -1: the list is not searched
  } casos[] = {
      {"sem biblioteca", false, true, true, "DEDO-901", {"Falha ao iniciar sistema de biometria!"}, -1},
      {"sem leitor", true, false, true, "DEDO-901", {"Erro ao ler dados", "Falha ao carregar leitor biométrico!"}, -1},
      {"sem captura", true, true, false, "DEDO-901", {"Erro ao ler dados", "Falha na extração da biometria!"}, -1},
      {"desconhecido", true, true, true, "OUTRO", {"Erro ao ler dados", "Paciente não identificado!"}, -1},
      {"fora do cadastro",
       true,
       true,
       true,
       "DEDO-FANTASMA",
       {"Erro ao ler dados", "Paciente não localizado no banco de dados"},
       -1},
      {"inativo", true, true, true, "DEDO-903", {"Erro ao ler dados", "Nenhum paciente encontrado !!!"}, 0},
      {"identificado", true, true, true, "DEDO-901", {"Erro ao ler dados"}, 1},
  };
  // The cases share one open dialog and their order matters: the identified patient comes last
  // because the check after the loop reads the list it leaves.
  for (const Caso& k : casos) {
    inicia = k.inicia;
    e.abre = k.abre;
    e.captura = k.captura;
    e.dedo = k.dedo;
    e.aberturas = e.fechamentos = 0;
    // Messages() keeps growing across the cases, so the count before the click marks where this
    // case's messages begin. They are copied before any is answered, and then answered so that
    // none is left open for the next case.
    const size_t antes = c.Messages().size();
    c.Click("sbDigital");
    std::vector<std::string> vistas(c.Messages().begin() + static_cast<long>(antes), c.Messages().end());
    while (c.HasMessage()) c.Answer(mrOk);
    EXPECT_EQ(vistas, k.mensagens) << k.nome;
    // Every device opened is closed again.
    if (k.inicia && k.abre) {
      // More than one closing is accepted; only a device left open fails.
      EXPECT_GE(e.fechamentos, 1) << k.nome;
    }
    // An identified number is searched through the "Matrícula" field. 903 gets that far too, but
    // the list stays empty because the patient is inactive.
    if (k.linhas >= 0) {
      EXPECT_EQ(c.Text("cmbCampo"), "Matrícula") << k.nome;
      EXPECT_EQ(c.RowCount("dbgLista"), k.linhas) << k.nome;
    }
  }
  EXPECT_EQ(c.Cell("dbgLista", 0, "NMATRICULA"), "901");
  c.Click("btncancel");
}
