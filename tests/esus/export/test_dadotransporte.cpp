// The transport envelope of the five units: hand-written files of the layout,
// byte for byte, a walk of the written tree against the declarations, the
// layout's edge cases and the e-SUS dates.
#include <gtest/gtest.h>

#include <pugixml.hpp>

#include <array>
#include <functional>
#include <map>
#include <set>

#include "esus/export/apoio_teste_esus.h"
#include "esus/export/u_dadotransporte.h"
#include "platform/core/errors.h"
#include "platform/core/settings.h"
#include "support/expressao.h"

namespace vel::esus {
namespace {

class Envelope : public ::testing::Test {
 protected:
  void SetUp() override { Settings::Process().Set("ESUS", "HostNamespace", "http://teste.invalid"); }
  void TearDown() override { Settings::Process().Set("ESUS", "HostNamespace", ""); }
};

// ------------------------------------------------------------ the exporters' fill

void Instalacao(TNoESUS i, std::string_view sufixo) {
  i.SetTexto("contraChave", "VELANTRIO TESTE - 1.2.3.4");
  i.SetTexto("uuidInstalacao", "Empresa Teste & Filhos Ltda");
  i.SetTexto("cpfOuCnpj", "12345678000195");
  i.SetTexto("nomeOuRazaoSocial", std::string("VELANTRIO TESTE - 1.2.3.4-") + std::string(sufixo));
  i.SetTexto("versaoSistema", "1.2.3.4");
}

void Lotacao(TNoESUS l, const char* cns, const char* cbo) {
  l.SetTexto("profissionalCNS", cns);
  l.SetTexto("cboCodigo_2002", cbo);
  l.SetTexto("cnes", "2077485");
  l.SetTexto("ine", "0000123456");
}

// The envelope in the exporters' order: its six values, the record, the two
// installations and the version.
template <class Registro>
std::string Preenche(const TFormatoESUS& f, const char* uuid, int64_t tipo, const char* sufixo,
                     std::array<int32_t, 3> versao, Registro registro) {
  TDocumentoESUS doc(f);
  TNoESUS env = OpenTransportEnvelope(doc);
  env.SetTexto("uuidDadoSerializado", uuid);
  env.SetInt64("tipoDadoSerializado", tipo);
  env.SetTexto("codIbge", "3550308");
  env.SetTexto("cnesDadoSerializado", "2077485");
  env.SetTexto("ineDadoSerializado", "0000123456");
  env.SetInt64("numLote", 42);
  registro(env);
  Instalacao(env.Filho("remetente"), sufixo);
  Instalacao(env.Filho("originadora"), sufixo);
  TNoESUS v = env.Filho("versao");
  v.SetInteiro("major", versao[0]);
  v.SetInteiro("minor", versao[1]);
  v.SetInteiro("revision", versao[2]);
  return doc.Texto();
}

void UnicaLotacao(TNoESUS h) {
  h.SetTexto("profissionalCNS", "700000000000005");
  h.SetTexto("cboCodigo_2002", "515105");
  h.SetTexto("cnes", "2077485");
  h.SetTexto("ine", "0000123456");
  h.SetInt64("dataAtendimento", DataESUS(EncodeDate(2026, 1, 1)));
  h.SetTexto("codigoIbgeMunicipio", "3550308");
}

void VariasLotacoes(TNoESUS h, bool compartilhado) {
  Lotacao(h.Filho("lotacaoFormPrincipal"), "700000000000005", "225142");
  if (compartilhado) Lotacao(h.Filho("lotacaoFormAtendimentoCompartilhado"), "898000000000006", "322405");
  h.SetInt64("dataAtendimento", DataESUS(EncodeDate(2025, 12, 31)));
  h.SetTexto("codigoIbgeMunicipio", "3550308");
}

// ------------------------------------------------------------ the files, by hand

std::string Inicio(const char* ns4, const char* uuid, const char* tipo) {
  return std::string(
             "<ns3:dadoTransporteTransportXml xmlns:ns2=\"http://teste.invalid/dadoinstalacao\" "
             "xmlns:ns3=\"http://teste.invalid/dadotransporte\" xmlns:ns4=\"http://teste.invalid") +
         ns4 + "\">\n    <uuidDadoSerializado>" + uuid + "</uuidDadoSerializado>\n    <tipoDadoSerializado>" + tipo +
         "</tipoDadoSerializado>\n"
         "    <codIbge>3550308</codIbge>\n"
         "    <cnesDadoSerializado>2077485</cnesDadoSerializado>\n"
         "    <ineDadoSerializado>0000123456</ineDadoSerializado>\n"
         "    <numLote>42</numLote>\n";
}

std::string Fim(const char* sufixo, const char* major, const char* minor, const char* revision) {
  std::string s;
  for (const char* i : {"ns2:remetente", "ns2:originadora"})
    s += std::string("    <") + i +
         ">\n"
         "        <contraChave>VELANTRIO TESTE - 1.2.3.4</contraChave>\n"
         "        <uuidInstalacao>Empresa Teste &amp; Filhos Ltda</uuidInstalacao>\n"
         "        <cpfOuCnpj>12345678000195</cpfOuCnpj>\n"
         "        <nomeOuRazaoSocial>VELANTRIO TESTE - 1.2.3.4-" +
         sufixo +
         "</nomeOuRazaoSocial>\n"
         "        <versaoSistema>1.2.3.4</versaoSistema>\n"
         "    </" +
         i + ">\n";
  return s + "    <versao major=\"" + major + "\" minor=\"" + minor + "\" revision=\"" + revision +
         "\"/>\n</ns3:dadoTransporteTransportXml>\n";
}

constexpr const char* kUnicaLotacao =
    "        <headerTransport>\n"
    "            <profissionalCNS>700000000000005</profissionalCNS>\n"
    "            <cboCodigo_2002>515105</cboCodigo_2002>\n"
    "            <cnes>2077485</cnes>\n"
    "            <ine>0000123456</ine>\n"
    "            <dataAtendimento>1767225600000</dataAtendimento>\n"
    "            <codigoIbgeMunicipio>3550308</codigoIbgeMunicipio>\n"
    "        </headerTransport>\n";

constexpr const char* kLotacaoPrincipal =
    "        <headerTransport>\n"
    "            <lotacaoFormPrincipal>\n"
    "                <profissionalCNS>700000000000005</profissionalCNS>\n"
    "                <cboCodigo_2002>225142</cboCodigo_2002>\n"
    "                <cnes>2077485</cnes>\n"
    "                <ine>0000123456</ine>\n"
    "            </lotacaoFormPrincipal>\n";

constexpr const char* kLotacaoCompartilhada =
    "            <lotacaoFormAtendimentoCompartilhado>\n"
    "                <profissionalCNS>898000000000006</profissionalCNS>\n"
    "                <cboCodigo_2002>322405</cboCodigo_2002>\n"
    "                <cnes>2077485</cnes>\n"
    "                <ine>0000123456</ine>\n"
    "            </lotacaoFormAtendimentoCompartilhado>\n";

constexpr const char* kDataMunicipio =
    "            <dataAtendimento>1767139200000</dataAtendimento>\n"
    "            <codigoIbgeMunicipio>3550308</codigoIbgeMunicipio>\n"
    "        </headerTransport>\n";

// Every complex type a row names is declared, in every unit; the shared rows are
// the same in all.
TEST_F(Envelope, DeclarationsAreWholeInEveryUnit) {
  for (auto f : {dadotransporte_CI, dadotransporte_CDT, dadotransporte_FAI, dadotransporte_FAO, dadotransporte_FAIC}) {
    const TFormatoESUS& u = f();
    std::set<std::pair<std::string, std::string>> vistos;
    for (auto t : u.Tabelas)
      for (const TElementoESUS& e : t) {
        EXPECT_TRUE(vistos.insert({std::string(e.Pai), std::string(e.Nome)}).second) << u.Unidade << " " << e.Nome;
        bool complexo = e.Especie == TEspecieESUS::Complexo || e.Especie == TEspecieESUS::ListaComplexa;
        EXPECT_EQ(complexo, e.Valor == TValorESUS::Nenhum) << u.Unidade << " " << e.Nome;
        if (complexo && e.Tipo != u.Raiz) {
          bool temFilho = false;
          for (auto t2 : u.Tabelas)
            for (const TElementoESUS& x : t2) temFilho |= x.Pai == e.Tipo;
          EXPECT_TRUE(temFilho) << u.Unidade << ": type " << e.Tipo << " of " << e.Nome << " declares nothing";
        }
      }
    EXPECT_EQ(u.Tabelas[0].data(), DeclaracaoEnvelope().data());
  }
}

// Each unit's envelope with a filled header, against the file written by hand
// from the layout, byte for byte, and walked against the declarations.
TEST_F(Envelope, FiveUnitsWriteTheLayoutsFiles) {
  struct Caso {
    const TFormatoESUS& formato;
    std::string escrito;
    std::string esperado;
  };
  const Caso casos[] = {
      {dadotransporte_CI(),
       Preenche(dadotransporte_CI(), "00001234-FDCI-0001-0000-000000000000", 2, " - CI", {5, 6, 2},
                [](TNoESUS env) { UnicaLotacao(env.Filho("cadastroIndividual").Filho("headerTransport")); }),
       Inicio("/cadastroindividual", "00001234-FDCI-0001-0000-000000000000", "2") +
           "    <ns4:cadastroIndividualTransport>\n" + kUnicaLotacao + "    </ns4:cadastroIndividualTransport>\n" +
           Fim(" - CI", "5", "6", "2")},
      {dadotransporte_CDT(),
       Preenche(dadotransporte_CDT(), "010001030042-FCDT-0002-0000-000000000", 3, " - CDT", {3, 2, 4},
                [](TNoESUS env) { UnicaLotacao(env.Lista("cadastroDomiciliar").Add().Filho("headerTransport")); }),
       Inicio("/cadastrodomiciliar", "010001030042-FCDT-0002-0000-000000000", "3") +
           "    <ns4:cadastroDomiciliarTransport>\n" + kUnicaLotacao + "    </ns4:cadastroDomiciliarTransport>\n" +
           Fim(" - CDT", "3", "2", "4")},
      {dadotransporte_FAI(),
       Preenche(dadotransporte_FAI(), "2077485-0000012345-FDAI-0000-0000-0000000001", 4, "", {5, 6, 4},
                [](TNoESUS env) {
                  VariasLotacoes(env.Lista("fichaAtendimentoIndividualMaster").Add().Filho("headerTransport"), false);
                }),
       Inicio("/fichaatendimentoindividualmaster", "2077485-0000012345-FDAI-0000-0000-0000000001", "4") +
           "    <ns4:fichaAtendimentoIndividualMasterTransport>\n" + kLotacaoPrincipal + kDataMunicipio +
           "    </ns4:fichaAtendimentoIndividualMasterTransport>\n" + Fim("", "5", "6", "4")},
      {dadotransporte_FAO(),
       Preenche(dadotransporte_FAO(), "2077485-0000012346-FDAO-0000-0000-0000000001", 5, " - FAO", {3, 2, 4},
                [](TNoESUS env) {
                  VariasLotacoes(env.Lista("fichaAtendimentoOdontologicoMaster").Add().Filho("headerTransport"), true);
                }),
       Inicio("/fichaatendimentoodontologicomaster", "2077485-0000012346-FDAO-0000-0000-0000000001", "5") +
           "    <ns4:fichaAtendimentoOdontologicoMasterTransport>\n" + kLotacaoPrincipal + kLotacaoCompartilhada +
           kDataMunicipio + "    </ns4:fichaAtendimentoOdontologicoMasterTransport>\n" + Fim(" - FAO", "3", "2", "4")},
      {dadotransporte_FAIC(),
       Preenche(dadotransporte_FAIC(), "2077485-0000012347-FDAI-0000-0000-0000000001", 4, " - FAI", {5, 5, 0},
                [](TNoESUS env) {
                  VariasLotacoes(env.Lista("fichaAtendimentoIndividualMaster").Add().Filho("headerTransport"), true);
                }),
       Inicio("/fichaatendimentoindividualmaster", "2077485-0000012347-FDAI-0000-0000-0000000001", "4") +
           "    <ns4:fichaAtendimentoIndividualMasterTransport>\n" + kLotacaoPrincipal + kLotacaoCompartilhada +
           kDataMunicipio + "    </ns4:fichaAtendimentoIndividualMasterTransport>\n" + Fim(" - FAI", "5", "5", "0")},
  };
  for (const Caso& c : casos) {
    EXPECT_EQ(c.escrito, c.esperado) << c.formato.Unidade;
    EXPECT_EQ(c.escrito.find("xmlns="), std::string::npos) << c.formato.Unidade;  // no default namespace
    EXPECT_EQ(FaltasEstruturaESUS(c.formato, c.escrito), std::vector<std::string>{}) << c.formato.Unidade;
  }
}

// Out of the box the namespaces are on the host the published layout fixes; a host
// the installation sets replaces it, its trailing slash dropped.
TEST_F(Envelope, TheNamespaceHostIsTheLayoutsOwnUnlessSet) {
  const std::pair<const char*, const char*> casos[] = {
      {"",
       "<ns3:dadoTransporteTransportXml xmlns:ns2=\"http://esus.ufsc.br/dadoinstalacao\" "
       "xmlns:ns3=\"http://esus.ufsc.br/dadotransporte\" xmlns:ns4=\"http://esus.ufsc.br/cadastrodomiciliar\">"},
      {"  ",
       "<ns3:dadoTransporteTransportXml xmlns:ns2=\"http://esus.ufsc.br/dadoinstalacao\" "
       "xmlns:ns3=\"http://esus.ufsc.br/dadotransporte\" xmlns:ns4=\"http://esus.ufsc.br/cadastrodomiciliar\">"},
      {"https://outro.invalid/",
       "<ns3:dadoTransporteTransportXml xmlns:ns2=\"https://outro.invalid/dadoinstalacao\" "
       "xmlns:ns3=\"https://outro.invalid/dadotransporte\" xmlns:ns4=\"https://outro.invalid/cadastrodomiciliar\">"},
  };
  for (auto [host, raiz] : casos) {
    Settings::Process().Set("ESUS", "HostNamespace", host);
    TDocumentoESUS doc(dadotransporte_CDT());
    OpenTransportEnvelope(doc).SetInt64("numLote", 1);
    EXPECT_EQ(doc.Texto(), std::string(raiz) + "\n    <numLote>1</numLote>\n</ns3:dadoTransporteTransportXml>\n")
        << "[" << host << "]";
  }
}

// The layout's edge cases, one document each: the written envelope (between its
// start and end lines).
TEST_F(Envelope, ElementsComeIntoBeingOnFirstTouch) {
  struct Caso {
    const char* nome;
    const TFormatoESUS& (*formato)();
    std::function<void(TNoESUS)> faz;
    std::string corpo;
  };
  const Caso casos[] = {
      {"numLote twice", dadotransporte_CI,
       [](TNoESUS e) {
         e.SetInt64("numLote", 1);
         e.SetTexto("codIbge", "3550308");
         e.SetInt64("numLote", 2);
       },
       "    <numLote>2</numLote>\n    <codIbge>3550308</codIbge>\n"},
      {"versao with only major", dadotransporte_FAO, [](TNoESUS e) { e.Filho("versao").SetInteiro("major", 3); },
       "    <versao major=\"3\"/>\n"},
      {"untouched remetente", dadotransporte_CDT, [](TNoESUS e) { e.Filho("remetente"); }, "    <ns2:remetente/>\n"},
      {"a reader creates the element", dadotransporte_FAI,
       [](TNoESUS e) {
         EXPECT_EQ(e.Texto("ineDadoSerializado"), "");
         EXPECT_EQ(e.Int64("numLote"), 0);
         EXPECT_EQ(e.Filho("versao").Inteiro("minor"), 0);
       },
       "    <ineDadoSerializado/>\n    <numLote/>\n    <versao minor=\"\"/>\n"},
      {"three Adds in order", dadotransporte_CDT,
       [](TNoESUS e) {
         TListaESUS l = e.Lista("cadastroDomiciliar");
         for (const char* cnes : {"1", "2", "3"}) l.Add().Filho("headerTransport").SetTexto("cnes", cnes);
         EXPECT_EQ(l.Count(), 3);
         EXPECT_EQ(l.Item(2).Filho("headerTransport").Texto("cnes"), "3");
       },
       "    <ns4:cadastroDomiciliarTransport>\n        <headerTransport>\n            <cnes>1</cnes>\n"
       "        </headerTransport>\n    </ns4:cadastroDomiciliarTransport>\n"
       "    <ns4:cadastroDomiciliarTransport>\n        <headerTransport>\n            <cnes>2</cnes>\n"
       "        </headerTransport>\n    </ns4:cadastroDomiciliarTransport>\n"
       "    <ns4:cadastroDomiciliarTransport>\n        <headerTransport>\n            <cnes>3</cnes>\n"
       "        </headerTransport>\n    </ns4:cadastroDomiciliarTransport>\n"},
      {"cadastroIndividual reached twice", dadotransporte_CI,
       [](TNoESUS e) {
         TNoESUS a = e.Filho("cadastroIndividual");
         e.SetInt64("numLote", 7);
         EXPECT_TRUE(a == e.Filho("cadastroIndividual"));
       },
       "    <ns4:cadastroIndividualTransport/>\n    <numLote>7</numLote>\n"},
      {"a second Add of a list envelope's record", dadotransporte_FAIC,
       [](TNoESUS e) {
         e.Lista("fichaAtendimentoIndividualMaster").Add();
         e.SetInt64("numLote", 7);
         e.Lista("fichaAtendimentoIndividualMaster").Add();
       },
       "    <ns4:fichaAtendimentoIndividualMasterTransport/>\n    <numLote>7</numLote>\n"
       "    <ns4:fichaAtendimentoIndividualMasterTransport/>\n"},
      {"an empty list writes nothing", dadotransporte_FAO,
       [](TNoESUS e) { EXPECT_EQ(e.Lista("fichaAtendimentoOdontologicoMaster").Count(), 0); }, ""},
  };
  for (const Caso& c : casos) {
    TDocumentoESUS doc(c.formato());
    c.faz(OpenTransportEnvelope(doc));
    std::vector<std::string> l = doc.Linhas();
    std::string corpo;
    for (size_t i = 1; i + 1 < l.size(); ++i) corpo += l[i] + "\n";
    if (l.size() == 1) {
      EXPECT_TRUE(l[0].ends_with("/>")) << c.nome;
    }
    EXPECT_EQ(corpo, c.corpo) << c.nome;
  }
}

TEST_F(Envelope, TheRootIsMadeOnceOnAnEmptyDocument) {
  TDocumentoESUS doc(dadotransporte_CI());
  EXPECT_TRUE(doc.Vazio());
  TNoESUS a = OpenTransportEnvelope(doc);
  EXPECT_FALSE(doc.Vazio());
  EXPECT_TRUE(a == OpenTransportEnvelope(doc));
  EXPECT_EQ(doc.Texto(),
            "<ns3:dadoTransporteTransportXml xmlns:ns2=\"http://teste.invalid/dadoinstalacao\" "
            "xmlns:ns3=\"http://teste.invalid/dadotransporte\" xmlns:ns4=\"http://teste.invalid/cadastroindividual\"/>\n");
}

TEST_F(Envelope, UndeclaredElementsAreRefused) {
  TDocumentoESUS ci(dadotransporte_CI());
  TNoESUS e = OpenTransportEnvelope(ci);
  EXPECT_THROW(e.SetInt64("numlote", 1), Exception);
  EXPECT_THROW(e.SetTexto("numLote", "1"), Exception);
  EXPECT_THROW(e.Lista("cadastroIndividual"), Exception);  // a single child in this unit
  EXPECT_THROW(e.Filho("cadastroDomiciliar"), Exception);  // another unit's record
  EXPECT_THROW(e.Filho("remetente").SetTexto("ine", "1"), Exception);
  EXPECT_THROW(e.Filho("cadastroIndividual").Filho("headerTransport").Filho("lotacaoFormPrincipal"), Exception);
  TDocumentoESUS fai(dadotransporte_FAI());
  TNoESUS f = OpenTransportEnvelope(fai);
  EXPECT_THROW(f.Filho("fichaAtendimentoIndividualMaster"), Exception);  // a list in this unit
  EXPECT_THROW(f.Lista("cadastroIndividual"), Exception);
  EXPECT_THROW(f.Filho("versao").SetInt64("major", 5), Exception);  // a 32-bit attribute
}

TEST(DataESUS, EpochMillisecondsOfTheDayTakenAsUtc) {
  struct Caso {
    TDateTime data;
    int64_t ms;
  } const casos[] = {
      {EncodeDate(1970, 1, 1), 0},
      {EncodeDate(1969, 12, 31), -86400000},
      {EncodeDate(1950, 6, 15), -616896000000},
      {EncodeDate(2000, 2, 29), 951782400000},
      {EncodeDate(2026, 1, 1), 1767225600000},
      {EncodeDate(1970, 1, 2) + EncodeTime(10, 30, 15, 700), 124215000},  // whole seconds
  };
  for (const Caso& c : casos) EXPECT_EQ(DataESUS(c.data), c.ms) << c.ms;
}

}  // namespace
}  // namespace vel::esus
