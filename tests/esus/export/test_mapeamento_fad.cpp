// The ten exporters' table walked against the layout's values written by hand,
// and a home-care sheet's row turned into the home attendance record: a plain
// sheet in the file's order, then the value rules as one table of rows changed
// from the plain one, and the rows that leave the sheet out.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>

#include "esus/export/apoio_teste_esus.h"
#include "esus/export/atendimento_domiciliar/u_mapeamento_fad.h"
#include "esus/export/u_dadotransporte.h"
#include "esus/export/u_membros_esus.h"
#include "esus/export/u_plano_esus.h"
#include "platform/core/errors.h"
#include "platform/core/settings.h"

namespace vel::esus {
namespace {

using Colunas = ColunasTesteESUS;

// Sigla, window, type, version, code, zip ending, batch suffix, source table, kind,
// not-sent filter, marks, F2: as the layout's two member tables give them.
TEST(MembrosESUS, TheTableAgainstTheLayout) {
  // One string for each table row, compared by position, so a new exporter has to be added here at
  // the same index. The suffix stands in brackets because it begins with a blank, and a row
  // without a sheet kind shows two blanks in a row, as in "COLETIVA  DATA_ENVIO". The suffix need
  // not repeat the Sigla: MCA is paired with " - FCA" and SZM with " - FZM".
  const char* esperados[] = {
      "FAD frmESUS_XML_FA_Domiciliar 10 3.2.4 FDAD _ATENDIMENTO_DOMICILIAR.zip [ - FAD] FICHAATENDIMENTO AD "
      "HE.DATA1 IS NULL H1 F 0",
      "FAC frmESUS_XML_FA_Coletiva 6 3.2.2 FDAC _ATIVIDADE_COLETIVA.zip [ - FAC] COLETIVA  DATA_ENVIO IS NULL E 1",
      "FPI frmESUS_XML_FA_Procedimentos 7 3.2.4 FDPI _PROCEDIMENTOS_INDIVIDUAIS.zip [ - FPI] FICHAATENDIMENTO  "
      "HE.DATA2 IS NULL H2 F 0",
      "FPC frmESUS_XML_FA_Consolidados 7 3.2.2 FDPC _PROCEDIMENTOS_CONSOLIDADOS.zip [ - FPC] PRODUCAO_ESUS  "
      "DATA_ENVIO IS NULL E 2",
      "FVD frmESUS_XML_FA_Visita_Domiciliar 8 4.1.2 FDVD _VISITA_DOMICILIAR.zip [ - FVD] FICHAATENDIMENTO VD "
      "HE.DATA1 IS NULL H1 F 0",
      "FVT frmESUS_XML_FA_Visita_Territorial 8 3.2.2 FDVT _VISITA_TERRITORIAL.zip [ - FVT] VISITA_ESUS  "
      "HE.DATA2 IS NULL H2 3",
      "MCA frmESUS_XML_FA_Alimentar 12 3.2.4 FDCA _CONSUMO_ALIMENTAR.zip [ - FCA] FICHAATENDIMENTO MCA "
      "HE.DATA1 IS NULL H1 F 0",
      "SZM frmESUS_XML_FA_Zika 13 3.2.2 FSZM _ZIKA_MICROCEFALIA.zip [ - FZM] FICHAATENDIMENTO NZM HE.DATA1 IS NULL "
      "H1 F 0",
      "FAE frmESUS_XML_FA_Elegibilidade 11 3.2.2 FDAE _AVALIACAO_ELEGIBILIDADE.zip [ - FAE] FICHAATENDIMENTO AEA "
      "HE.DATA1 IS NULL H1 F 0",
      "FV frmESUS_XML_FA_Vacinacao 14 6.3.0 FDVC _FICHA_VACINACAO.zip [ - FV] FICHAATENDIMENTO V HE.DATA1 IS NULL "
      "H1 F 0",
  };
  // Fatal on purpose, since the loop indexes both lists with the same counter and a shorter table
  // would be read past its end.
  ASSERT_EQ(MembrosESUS().size(), std::size(esperados));
  for (size_t i = 0; i < std::size(esperados); ++i) {
    const TMembroESUS& m = MembrosESUS()[i];
    // The marks are folded into one word group: ParHistorico 1 with MarcaFicha gives "H1 F",
    // ParHistorico 2 alone gives "H2", and MarcaEnvio alone gives "E". Zero in ParHistorico means
    // no history pair and adds nothing.
    std::string marcas = m.ParHistorico ? "H" + std::to_string(m.ParHistorico) : std::string();
    if (m.MarcaFicha) marcas += " F";
    if (m.MarcaEnvio) marcas += "E";
    // Joining all the fields into one line makes a failure print the whole row beside the expected
    // one. The filter comes from NaoEnviadoESUS and not from a field, so that function is checked
    // for each row as well.
    const std::string linha = std::string(m.Sigla) + " " + std::string(m.Janela) + " " + std::to_string(m.TipoDado) + " " +
                              std::to_string(m.Major) + "." + std::to_string(m.Minor) + "." + std::to_string(m.Revision) +
                              " " + std::string(m.Codigo) + " " + std::string(m.FinalZip) + " [" + std::string(m.Sufixo) +
                              "] " + std::string(m.Tabela) + " " + std::string(m.TipoFicha) + " " + NaoEnviadoESUS(m) + " " +
                              marcas + " " + std::to_string(static_cast<int>(m.Editor));
    EXPECT_EQ(linha, esperados[i]);
    // The class, the accessor and the binding unit by one stem; the namespace path
    // is the record's name without its prefix and "Transport", in lower case.
    EXPECT_EQ("T" + std::string(m.Janela), m.Classe);
    // This must hold before the substr below, which takes off 4 characters for "ns4:" and 9 for
    // "Transport". On a shorter name the unsigned subtraction would wrap round. Being an ASSERT,
    // it ends the whole test, so the rows after a bad one are not looked at.
    ASSERT_TRUE(m.Registro.starts_with("ns4:") && m.Registro.ends_with("Transport")) << m.Registro;
    std::string caminho = "/" + std::string(m.Registro.substr(4, m.Registro.size() - 4 - 9));
    // The lambda takes an unsigned char because std::tolower is undefined for negative values,
    // which a plain char may hold.
    std::transform(caminho.begin(), caminho.end(), caminho.begin(), [](unsigned char x) { return std::tolower(x); });
    EXPECT_EQ(caminho, m.Caminho) << m.Sigla;
    // Addresses are compared, not contents: the lookup by window has to give back this very row.
    // Two rows sharing a window would fail here for one of them.
    EXPECT_EQ(&MembroESUS(m.Janela), &m);
    // The hub drives the member under the same window.
    const auto& tipos = TiposFichaESUS();
    const auto t = std::find_if(tipos.begin(), tipos.end(), [&](const TTipoFichaESUS& x) { return x.Sigla == m.Sigla; });
    // Guards the dereference of t just below, which would be undefined at the end of the hub's
    // list.
    ASSERT_NE(t, tipos.end()) << m.Sigla;
    EXPECT_EQ(t->Janela, m.Janela);
    // The return import reads the number from characters 9 to 18, the code from 20 to 23.
    const std::string uuid = UuidMembroESUS(m, 1234567, 345, 12);
    // Sheet 345 and unit 12 are both padded with zeros to ten digits, with the member's code and
    // two fixed groups of zeros between them. The seven digits in front are written as they are.
    EXPECT_EQ(uuid, "1234567-0000000345-" + std::string(m.Codigo) + "-0000-0000-0000000012");
    // substr counts from zero, so character 9 is offset 8: seven digits and a hyphen come first.
    // The code starts at 8 + 10 + 1 = 19. Both offsets depend on the first number having exactly
    // seven digits.
    EXPECT_EQ(uuid.substr(8, 10), "0000000345");
    EXPECT_EQ(uuid.substr(19, 4), m.Codigo);
    // The zip name pads differently from the uuid: batch 123 takes six digits and unit 12 takes
    // seven.
    EXPECT_EQ(ZipMembroESUS(m, 123, 12), "LOTE_000123_UNIDADE_0000012" + std::string(m.FinalZip));
    // Formato may be null, and such a row skips these checks. Where it is set, the format has to
    // agree with the row on unit and path, and its root has to know the record element by its
    // written name.
    if (m.Formato) {
      const TFormatoESUS& f = m.Formato();
      EXPECT_EQ(f.Unidade, m.Unidade);
      EXPECT_EQ(f.CaminhoRegistro, m.Caminho);
      const TElementoESUS* r = f.ProcuraEscrito(f.Raiz, m.Registro);
      ASSERT_NE(r, nullptr) << m.Sigla;
    }
  }
  // Without this line a table with no formats at all would pass, since the loop skips rows whose
  // Formato is null. It pins the first row, FAD, as one that has a format.
  EXPECT_NE(MembrosESUS()[0].Formato, nullptr);
  // A window outside the table raises an exception, so callers of MembroESUS get no empty row to
  // test for.
  EXPECT_THROW(MembroESUS("frmESUS_XML_Individual"), Exception);
}

// A plain home attendance: sheet 345 of unit 12 at 08:30 of 15/03/2024, a woman
// born on 01/06/1950 with card and CPF, nothing ticked.
Colunas SimplesFAD() {
  // DATA and DATA_ESUS differ by one day, and so do the birth date in the comment above and
  // DATANASCIMENTO_ESUS. The record takes its dates from the _ESUS columns, so a mapping that read
  // DATA instead would show up as a value one day too early. Type, conduct and place are left out,
  // which makes the plain sheet show their defaults too.
  return {{"NFICHA", "345"},
          {"NMATRICULA", "77"},
          {"DATA", "2024-03-15"},
          {"DATA_ESUS", "2024-03-16"},
          {"HORA", "08:30"},
          {"DATANASCIMENTO_ESUS", "1950-06-02"},
          {"SEXO", "F"},
          {"NCARTAO", "700000000000345"},
          {"CPF", "123.456.789-09"},
          {"MEDICO_CNS", "898001160347225"},
          {"CD_CBO", "225142"},
          {"INE", "0001234567"}};
}

struct MapeamentoFAD : ::testing::Test {
  // The setting belongs to the whole process and not to the document, so it has to be in place
  // before a test opens an envelope.
  void SetUp() override { Settings::Process().Set("ESUS", "HostNamespace", "http://teste.invalid"); }
  // Writes the setting again after each test, so that the host used here does not stay on for
  // tests run later in the same process.
  void TearDown() override { Settings::Process().Set("ESUS", "HostNamespace", ""); }

  // Builds a new document for each call, fills one record from the row, then turns the document's
  // text into "path=value" strings. Tests therefore see what is written to the file and not the
  // object in memory. The three fixed values come back in the record as cnes, as the last group of
  // the uuid and as codigoIbgeMunicipio.
  static std::vector<std::string> Elementos(const Colunas& p, bool prefereCPF = false,
                                            const std::vector<std::string>& procs = {}) {
    TDocumentoESUS doc(dadotransporte_FAD());
    PreencheAtendimentoDomiciliar(OpenTransportEnvelope(doc), LinhaTesteESUS(p), {1234567, 12, "3199999"}, prefereCPF,
                                  procs);
    return ElementosTesteESUS(doc.Texto(), "ns4:fichaAtendimentoDomiciliarMasterTransport");
  }
  // The attendance item's elements, without their path's first part.
  static std::vector<std::string> Item(const Colunas& p, bool prefereCPF = false,
                                       const std::vector<std::string>& procs = {}) {
    std::vector<std::string> r;
    // The slash belongs to the prefix, so cutting a.size() characters turns
    // "atendimentosDomiciliares/turno=1" into "turno=1". Elements of the header and the uuid do
    // not start with it and are dropped.
    const std::string_view a = "atendimentosDomiciliares/";
    for (const std::string& e : Elementos(p, prefereCPF, procs))
      if (e.starts_with(a)) r.push_back(e.substr(a.size()));
    return r;
  }
};

TEST_F(MapeamentoFAD, APlainSheetInTheFilesOrder) {
  // The whole list is compared, so an extra, missing or moved element fails. DATA_ESUS 2024-03-16
  // at 00:00 UTC gives 1710547200000, and a birth before 1970 gives a negative number. Place 1,
  // type 8 and conduct 1 come from columns the row does not have. The row has both documents, yet
  // only the card is written, because the CPF is not preferred here.
  EXPECT_EQ(Elementos(SimplesFAD()), (std::vector<std::string>{
                                         "uuidFicha=1234567-0000000345-FDAD-0000-0000-0000000012",
                                         "tpCdsOrigem=3",
                                         "headerTransport/lotacaoFormPrincipal/profissionalCNS=898001160347225",
                                         "headerTransport/lotacaoFormPrincipal/cboCodigo_2002=225142",
                                         "headerTransport/lotacaoFormPrincipal/cnes=1234567",
                                         "headerTransport/lotacaoFormPrincipal/ine=0001234567",
                                         "headerTransport/dataAtendimento=1710547200000",
                                         "headerTransport/codigoIbgeMunicipio=3199999",
                                         "atendimentosDomiciliares/turno=1",
                                         "atendimentosDomiciliares/cnsCidadao=700000000000345",
                                         "atendimentosDomiciliares/dataNascimento=-618019200000",
                                         "atendimentosDomiciliares/sexo=1",
                                         "atendimentosDomiciliares/localAtendimento=1",
                                         "atendimentosDomiciliares/tipoAtendimento=8",
                                         "atendimentosDomiciliares/condutaDesfecho=1",
                                     }));
}

// Each row changed from the plain one: the elements it must hold ("name=value", or
// "name" with any value) and those it must not, by their own names.
TEST_F(MapeamentoFAD, TheValueRules) {
  // The last two members have defaults, so most rows stop after naoTem. Initialisation goes by
  // position: a row that gives procs has to write prefereCPF first, as the type 9 row does with
  // its false.
  struct Caso {
    const char* nome;
    Colunas mudadas;
    std::vector<std::string> tem, naoTem;
    bool prefereCPF = false;
    std::vector<std::string> procs = {};
  };
  // Shared by the type 9 row and the blank type row, so the same ticks are seen once suppressed
  // and once written. That shows the type, and not the ticks, decides.
  const Colunas completo = {{"ESUS_MODALIDADE_AD", "2"}, {"FLG_AD_COND_ACAMAD", "S"}, {"FLG_AD_PROC_COMUNI", "S"}};
  // Takes the first map by value, so the base row is never changed, and the second map wins where
  // both have a column.
  auto com = [](Colunas a, const Colunas& b) {
    for (const auto& [k, v] : b) a[k] = v;
    return a;
  };
  // The hours sit on the edges of the shifts: 06:00 opens 1, 12:00 opens 2, 19:00 opens 3, and
  // 05:59 still belongs to 3. Under type 9 a modality of "X" must do no harm, although a bad
  // modality raises an error for other types, so it must not be converted there. Only the first
  // point of a CID goes: "A.0.9" becomes "A0.9". A CPF that is just its mask counts as none.
  const Caso casos[] = {
      {"05:59", {{"HORA", "05:59"}}, {"turno=3"}, {}},
      {"06:00", {{"HORA", "06:00"}}, {"turno=1"}, {}},
      {"12:00", {{"HORA", "12:00"}}, {"turno=2"}, {}},
      {"19:00", {{"HORA", "19:00"}}, {"turno=3"}, {}},
      {"type 9 switches off modality, conditions and procedures",
       com(completo, {{"FLG_AD_TIPO", "9"}}),
       {"tipoAtendimento=9"},
       {"atencaoDomiciliarModalidade", "condicoesAvaliadas", "procedimentos"},
       false,
       {"0301010030"}},
      {"type 9 with a modality that is not a number",
       {{"FLG_AD_TIPO", "9"}, {"ESUS_MODALIDADE_AD", "X"}},
       {"tipoAtendimento=9"},
       {"atencaoDomiciliarModalidade"}},
      {"type blank",
       completo,
       {"tipoAtendimento=8", "atencaoDomiciliarModalidade=2", "condicoesAvaliadas=1", "procedimentos=0301070024"},
       {}},
      {"type a letter", {{"FLG_AD_TIPO", "A"}}, {"tipoAtendimento=8"}, {}},
      {"type 7", {{"FLG_AD_TIPO", "7"}, {"FLG_AD_CONDUTA", "3"}}, {"tipoAtendimento=7", "condutaDesfecho=3"}, {}},
      {"conduct a letter", {{"FLG_AD_CONDUTA", "X"}}, {"condutaDesfecho=1"}, {}},
      {"place 4", {{"ESUS_LOCAL", "4"}}, {"localAtendimento=4"}, {}},
      {"a man", {{"SEXO", "M"}}, {"sexo=0"}, {}},
      {"sex not told", {{"SEXO", ""}}, {"sexo=1"}, {}},
      {"A09.0", {{"CD_CID", "A09.0"}}, {"cid=A090"}, {}},
      {"only the first point", {{"CD_CID", "A.0.9"}}, {"cid=A0.9"}, {}},
      {"the CIAP's code", {{"CD_SIA", "ABP009"}}, {"ciap=ABP009"}, {}},
      {"no diagnosis", {{"CD_CID", " "}, {"CD_SIA", ""}}, {}, {"cid", "ciap"}},
      {"the CPF preferred", {}, {"cpfCidadao=12345678909"}, {"cnsCidadao"}, true},
      {"the CPF mask with a card", {{"CPF", ".   .   -"}}, {"cnsCidadao=700000000000345"}, {"cpfCidadao"}, true},
      {"the card preferred, only a CPF", {{"NCARTAO", " "}}, {"cpfCidadao=12345678909"}, {"cnsCidadao"}},
      {"no document, the card preferred", {{"NCARTAO", ""}, {"CPF", ".   .   -"}}, {}, {"cpfCidadao", "cnsCidadao"}},
      {"no document, the CPF preferred", {{"NCARTAO", ""}, {"CPF", ""}}, {}, {"cpfCidadao", "cnsCidadao"}, true},
      {"a posting without INE", {{"INE", " "}}, {}, {"ine"}},
  };
  for (const Caso& k : casos) {
    std::vector<std::string> todos = Elementos(com(SimplesFAD(), k.mudadas), k.prefereCPF, k.procs);
    // Keeps what follows the last slash, so rows can name "turno" or "ine" without knowing the
    // depth. The cut looks at the value as well, so a value holding a slash cannot be expected in
    // this table.
    for (std::string& e : todos)
      if (const size_t b = e.rfind('/'); b != std::string::npos) e = e.substr(b + 1);
    for (const std::string& t : k.tem) EXPECT_TRUE(TemElementoESUS(todos, t)) << k.nome << ": " << t;
    // The names in naoTem carry no value, so the element must be absent whatever it would hold, an
    // empty one included.
    for (const std::string& t : k.naoTem) EXPECT_FALSE(TemElementoESUS(todos, t)) << k.nome << ": " << t;
  }
}

// The 24 conditions and the 20 flagged procedures in their tables' orders, then the
// sheet's own procedures as read.
TEST_F(MapeamentoFAD, ConditionsAndProceduresInOrder) {
  // PARENT is ticked before ACAMAD, yet 1 has to come before 24: the order is that of the
  // mapping's table and not that in which the flags were set.
  Colunas p = SimplesFAD();
  p["FLG_AD_COND_PARENT"] = "S";
  p["FLG_AD_COND_ACAMAD"] = "S";
  p["FLG_AD_COND_REABIL"] = "s";  // only an upper-case S counts
  p["FLG_AD_PROC_REABIL"] = "S";
  std::vector<std::string> lista;
  for (const std::string& e : Item(p, false, {"0301010072", "0214010015"}))
    if (e.starts_with("condicoesAvaliadas=") || e.starts_with("procedimentos=")) lista.push_back(e);
  // The sheet's own 0301010072 stays behind the flagged 0303190019 though its number is lower, so
  // the joined list must not be sorted.
  EXPECT_EQ(lista, (std::vector<std::string>{"condicoesAvaliadas=1", "condicoesAvaliadas=24", "procedimentos=0303190019",
                                             "procedimentos=0301010072", "procedimentos=0214010015"}));
  // The position gives the code: ACAMAD is 1, REABIL 14 and PARENT 24. Moving a name here changes
  // the number expected for it and for its neighbours.
  const char* condicoes[] = {"ACAMAD", "DOMICI", "ULCERA", "NUTRIC", "SNG",    "SNE",    "GASTRO", "COLOST",
                             "CISTOS", "SVD",    "PREOPE", "POSOPE", "ORTESE", "REABIL", "ONCOLO", "NONCOL",
                             "OXIGEN", "TRAQUE", "ASPIRA", "CPAP",   "BIPAP",  "DIALIS", "PARACE", "PARENT"};
  // Each pair is a flag's ending and the procedure it stands for. TRAQUE, OXIGEN and REABIL are
  // endings of conditions too, and only the prefix tells them apart: REABIL is condition 14 but
  // procedure 0303190019.
  const char* procedimentos[][2] = {
      {"COMUNI", "0301070024"}, {"ANTIBI", "0301050082"}, {"NEUROP", "0301070075"}, {"RESPIR", "0302040021"},
      {"OBITO", "0301050090"},  {"MULTIP", "0301070067"}, {"CVA", "0301100047"},    {"CVD", "0301100055"},
      {"COLETA", "0201020041"}, {"ESTOMA", "0301100063"}, {"TRAQUE", "0301100071"}, {"ENEMA", "0301100098"},
      {"OXIGEN", "0301100144"}, {"PONTOS", "0301100152"}, {"SONDA", "0301100179"},  {"RORAL", "0301100187"},
      {"RPAREN", "0301050120"}, {"FONOAU", "0301070113"}, {"TRAUMA", "0308010019"}, {"REABIL", "0303190019"}};
  Colunas todos = SimplesFAD();
  std::vector<int64_t> codigos;
  std::vector<std::string> procs;
  for (size_t i = 0; i < std::size(condicoes); ++i) {
    todos[std::string("FLG_AD_COND_") + condicoes[i]] = "S";
    codigos.push_back(static_cast<int64_t>(i) + 1);
  }
  for (const auto& pr : procedimentos) {
    todos[std::string("FLG_AD_PROC_") + pr[0]] = "S";
    procs.push_back(pr[1]);
  }
  // The two list functions are called straight on the row here, without a document, so a failure
  // points at their tables and not at the writing of the record.
  const TLinhaAtendimentoESUS l = LinhaTesteESUS(todos);
  EXPECT_EQ(CondicoesFAD(TLeitorAtendimentoESUS{l}), codigos);
  EXPECT_EQ(ProcedimentosFlagFAD(TLeitorAtendimentoESUS{l}), procs);
}

// What cannot be converted leaves the sheet out, with nothing written.
TEST_F(MapeamentoFAD, RowsThatLeaveTheSheetOut) {
  struct Caso {
    const char* nome;
    Colunas mudadas;
    const char* mensagem;
  };
  // The messages quote the raw value, so they are compared in full. "2a" has to be refused as a
  // whole and not read as 2.
  const Caso casos[] = {
      {"blank hour", {{"HORA", ""}}, "hora inválida: ''"},
      {"an hour that is no number", {{"HORA", "xx:30"}}, "hora inválida: 'xx:30'"},
      {"no birth date", {{"DATANASCIMENTO_ESUS", ""}}, "sem data de nascimento"},
      {"a place that is no number", {{"ESUS_LOCAL", "X"}}, "ESUS_LOCAL não é um número: 'X'"},
      {"a modality that is no number", {{"ESUS_MODALIDADE_AD", "2a"}}, "ESUS_MODALIDADE_AD não é um número: '2a'"},
  };
  for (const Caso& k : casos) {
    Colunas p = SimplesFAD();
    for (const auto& [c, v] : k.mudadas) {
      // An empty value in the table means the column is taken out of the row, unlike in the value
      // rules, where it stays as an empty text. The message still shows '' for the missing hour.
      if (v.empty()) p.erase(c);
      else p[c] = v;
    }
    TDocumentoESUS doc(dadotransporte_FAD());
    // The envelope is kept in a variable so that it can still be inspected after the exception.
    TNoESUS env = OpenTransportEnvelope(doc);
    try {
      PreencheAtendimentoDomiciliar(env, LinhaTesteESUS(p), {1234567, 12, "3199999"}, false, {});
      // Reached only when nothing was thrown. An exception of another type than EConvertError is
      // not caught here and fails the test by itself.
      ADD_FAILURE() << k.nome << ": written";
    } catch (const EConvertError& e) {
      EXPECT_EQ(e.Message(), k.mensagem) << k.nome;
    }
    // Every value has to be converted before the record is added to the list. If the record were
    // added first, a bad hour would leave a half-filled one in the envelope.
    EXPECT_EQ(env.Lista("fichaAtendimentoDomiciliarMaster").Count(), 0) << k.nome;
  }
}

}  // namespace
}  // namespace vel::esus
