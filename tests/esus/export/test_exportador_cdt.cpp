// The household and territorial registration export through its window on the
// embedded database: four households' files byte for byte against files written by
// hand, the structure of every file, the households left out and why, the search
// by its filters (each household once), the send marks after the zip and the next
// counter at the next run.
#include <gtest/gtest.h>

#include <filesystem>

#include "esus/export/apoio_teste_esus.h"
#include "esus/export/cadastro_domiciliar/f_esus_xml_domiciliar.h"
#include "esus/export/cadastro_domiciliar/u_pesquisa_cdt.h"
#include "esus/export/u_dadotransporte.h"
#include "frame/sessao_main.h"
#include "platform/core/clock.h"
#include "platform/db/connection.h"
#include "platform/db/query.h"
#include "platform/ui/session.h"
#include "support_sessao/sessao.h"

namespace vel::esus {
namespace {

namespace fs = std::filesystem;

std::string EnvelopeCDT(const char* chave, const char* ine) {
  return std::string("    <uuidDadoSerializado>") + chave +
         "-FCDT-0000-0000-000000000</uuidDadoSerializado>\n    <tipoDadoSerializado>3</tipoDadoSerializado>\n"
         "    <codIbge>3199999</codIbge>\n    <cnesDadoSerializado>2765432</cnesDadoSerializado>\n"
         "    <ineDadoSerializado>" +
         ine + "</ineDadoSerializado>\n    <numLote>1</numLote>\n    <ns4:cadastroDomiciliarTransport>\n";
}

// The lowest professional of micro-area 21, tomorrow's date.
constexpr const char* kCabecalhoCDT = R"(        <headerTransport>
            <profissionalCNS>926330434839548</profissionalCNS>
            <cboCodigo_2002>225142</cboCodigo_2002>
            <cnes>2765432</cnes>
            <ine>0000000003</ine>
            <dataAtendimento>1773187200000</dataAtendimento>
            <codigoIbgeMunicipio>3199999</codigoIbgeMunicipio>
        </headerTransport>
    </ns4:cadastroDomiciliarTransport>
)";

// A dwelling with its family, cats and dogs, own tenure; a nine-digit contact phone.
constexpr const char* kMoradiaCDT = R"(        <animaisNoDomicilio>128</animaisNoDomicilio>
        <animaisNoDomicilio>129</animaisNoDomicilio>
        <condicaoMoradia>
            <abastecimentoAgua>117</abastecimentoAgua>
            <destinoLixo>93</destinoLixo>
            <formaEscoamentoBanheiro>122</formaEscoamentoBanheiro>
            <localizacao>83</localizacao>
            <materialPredominanteParedesExtDomicilio>116</materialPredominanteParedesExtDomicilio>
            <nuComodos>5</nuComodos>
            <nuMoradores>3</nuMoradores>
            <situacaoMoradiaPosseTerra>75</situacaoMoradiaPosseTerra>
            <stDisponibilidadeEnergiaEletrica>true</stDisponibilidadeEnergiaEletrica>
            <tipoAcessoDomicilio>89</tipoAcessoDomicilio>
            <tipoDomicilio>85</tipoDomicilio>
            <aguaConsumoDomicilio>97</aguaConsumoDomicilio>
        </condicaoMoradia>
        <enderecoLocalPermanencia>
            <bairro>CENTRO VELHO</bairro>
            <cep>39400000</cep>
            <codigoIbgeMunicipio>3170206</codigoIbgeMunicipio>
            <complemento>CASA 2</complemento>
            <nomeLogradouro>RUA DAS FLORES</nomeLogradouro>
            <numero>120</numero>
            <numeroDneUf>14</numeroDneUf>
            <telefoneResidencia>3832214567</telefoneResidencia>
            <tipoLogradouroNumeroDne>008</tipoLogradouroNumeroDne>
            <microArea>21</microArea>
        </enderecoLocalPermanencia>
        <familias>
            <dataNascimentoResponsavel>490752000000</dataNascimentoResponsavel>
            <numeroCnsResponsavel>700000000099101</numeroCnsResponsavel>
            <numeroMembrosFamilia>3</numeroMembrosFamilia>
            <numeroProntuario>210001</numeroProntuario>
            <rendaFamiliar>7</rendaFamiliar>
            <resideDesde>1425168000000</resideDesde>
            <stMudanca>false</stMudanca>
        </familias>
        <fichaAtualizada>false</fichaAtualizada>
        <quantosAnimaisNoDomicilio>2</quantosAnimaisNoDomicilio>
        <stAnimaisNoDomicilio>true</stAnimaisNoDomicilio>
        <statusTermoRecusa>false</statusTermoRecusa>
        <tpCdsOrigem>3</tpCdsOrigem>
        <uuid>920092210001-FCDT-0000-0000-000000000</uuid>
        <uuidFichaOriginadora>920092210001-FCDT-0000-0000-000000000</uuidFichaOriginadora>
        <tipoDeImovel>1</tipoDeImovel>
)";

// A refusal with no number and no municipality: the reduced record.
constexpr const char* kRecusaCDT = R"(        <enderecoLocalPermanencia>
            <bairro>CENTRO VELHO</bairro>
            <nomeLogradouro>TRAVESSA SEM SAIDA</nomeLogradouro>
            <tipoLogradouroNumeroDne>081</tipoLogradouroNumeroDne>
            <stSemNumero>true</stSemNumero>
            <microArea>21</microArea>
        </enderecoLocalPermanencia>
        <fichaAtualizada>false</fichaAtualizada>
        <statusTermoRecusa>true</statusTermoRecusa>
        <tpCdsOrigem>3</tpCdsOrigem>
        <uuid>920092210002-FCDT-0000-0000-000000000</uuid>
        <uuidFichaOriginadora>920092210002-FCDT-0000-0000-000000000</uuidFichaOriginadora>
        <tipoDeImovel>1</tipoDeImovel>
)";

// A long-stay institution: no tenure, the responsible by CPF, the institution's data.
constexpr const char* kInstituicaoCDT = R"(        <condicaoMoradia>
            <localizacao>83</localizacao>
            <nuMoradores>12</nuMoradores>
            <stDisponibilidadeEnergiaEletrica>false</stDisponibilidadeEnergiaEletrica>
        </condicaoMoradia>
        <enderecoLocalPermanencia>
            <bairro>CENTRO VELHO</bairro>
            <codigoIbgeMunicipio>3170206</codigoIbgeMunicipio>
            <nomeLogradouro>AVENIDA CENTRAL</nomeLogradouro>
            <numero>900</numero>
            <numeroDneUf>14</numeroDneUf>
            <telefoneContato>38999887766</telefoneContato>
            <tipoLogradouroNumeroDne>081</tipoLogradouroNumeroDne>
            <microArea>21</microArea>
        </enderecoLocalPermanencia>
        <familias>
            <dataNascimentoResponsavel>-602294400000</dataNascimentoResponsavel>
            <cpfResponsavel>98765432100</cpfResponsavel>
            <numeroMembrosFamilia>12</numeroMembrosFamilia>
            <numeroProntuario>210003</numeroProntuario>
            <stMudanca>false</stMudanca>
        </familias>
        <fichaAtualizada>false</fichaAtualizada>
        <statusTermoRecusa>false</statusTermoRecusa>
        <tpCdsOrigem>3</tpCdsOrigem>
        <uuid>920092210003-FCDT-0000-0000-000000000</uuid>
        <uuidFichaOriginadora>920092210003-FCDT-0000-0000-000000000</uuidFichaOriginadora>
        <tipoDeImovel>8</tipoDeImovel>
        <instituicaoPermanencia>
            <nomeInstituicaoPermanencia>LAR SAO VICENTE</nomeInstituicaoPermanencia>
            <stOutrosProfissionaisVinculados>true</stOutrosProfissionaisVinculados>
            <nomeResponsavelTecnico>MARIA DAS DORES</nomeResponsavelTecnico>
            <cnsResponsavelTecnico>700000000012345</cnsResponsavelTecnico>
            <cargoInstituicao>DIRETORA</cargoInstituicao>
            <telefoneResponsavelTecnico>3832210000</telefoneResponsavelTecnico>
        </instituicaoPermanencia>
)";

// A rural household of a squatter; a cat flagged with no count, no responsible.
constexpr const char* kRuralCDT = R"(        <condicaoMoradia>
            <abastecimentoAgua>118</abastecimentoAgua>
            <areaProducaoRural>104</areaProducaoRural>
            <destinoLixo>94</destinoLixo>
            <formaEscoamentoBanheiro>124</formaEscoamentoBanheiro>
            <localizacao>84</localizacao>
            <materialPredominanteParedesExtDomicilio>112</materialPredominanteParedesExtDomicilio>
            <nuMoradores>4</nuMoradores>
            <situacaoMoradiaPosseTerra>80</situacaoMoradiaPosseTerra>
            <stDisponibilidadeEnergiaEletrica>true</stDisponibilidadeEnergiaEletrica>
            <tipoAcessoDomicilio>90</tipoAcessoDomicilio>
            <tipoDomicilio>85</tipoDomicilio>
            <aguaConsumoDomicilio>98</aguaConsumoDomicilio>
        </condicaoMoradia>
        <enderecoLocalPermanencia>
            <bairro>ZONA RURAL</bairro>
            <cep>39400970</cep>
            <codigoIbgeMunicipio>3170206</codigoIbgeMunicipio>
            <nomeLogradouro>ESTRADA DO CORREGO FUNDO</nomeLogradouro>
            <numeroDneUf>14</numeroDneUf>
            <tipoLogradouroNumeroDne>081</tipoLogradouroNumeroDne>
            <stSemNumero>true</stSemNumero>
            <microArea>21</microArea>
        </enderecoLocalPermanencia>
        <fichaAtualizada>false</fichaAtualizada>
        <stAnimaisNoDomicilio>false</stAnimaisNoDomicilio>
        <statusTermoRecusa>false</statusTermoRecusa>
        <tpCdsOrigem>3</tpCdsOrigem>
        <uuid>920092210004-FCDT-0000-0000-000000000</uuid>
        <uuidFichaOriginadora>920092210004-FCDT-0000-0000-000000000</uuidFichaOriginadora>
        <tipoDeImovel>1</tipoDeImovel>
)";

struct ExportadorCDT : ::testing::Test {
  test::Modulo m;
  std::unique_ptr<TestClient> c = test::SessaoNaUnidade(m, "1");
  TSQLConnection con{nullptr, "Teste"};
  TestClock relogio{EncodeDate(2026, 3, 10) + EncodeTime(9, 5, 7)};
  ConfiguracaoTesteESUS configuracao;
  fs::path pasta;

  void SetUp() override {
    con.DatabaseName = m.dbs.main;
    con.ExecuteDirect(kSemLotesEnviados);
    con.ExecuteDirect("INSERT INTO CADUNI_PSF (CD_UNIDADE, SEGMENTO, AREA) VALUES (1, '92', '0092')");
    // Micro-area 21 and 22 each with two postings: the lowest professional's goes.
    const char* posto = "INSERT INTO UNIDADE_PROF_ESPEC (CD_UNIDADE, CD_MEDICO, CD_ESPEC, INE, AREA, MICROAREA) VALUES ";
    con.ExecuteDirect(std::string(posto) + "(1, '0000004', '001', '0000000004', '0092', '21')");
    con.ExecuteDirect(std::string(posto) + "(1, '0000003', '003', '0000000003', NULL, '21')");
    con.ExecuteDirect(std::string(posto) + "(1, '0000004', '002', '0000000004', NULL, '22')");
    con.ExecuteDirect(std::string(posto) + "(1, '0000003', '001', '0000000003', '0092', '22')");
    con.ExecuteDirect("INSERT INTO REGIAO (CD_BAIRRO, DESCRICAO) VALUES ('99001', ' Centro Velho ')");
    con.ExecuteDirect("INSERT INTO REGIAO (CD_BAIRRO, DESCRICAO) VALUES ('99002', 'zona rural')");
    const char* pac =
        "INSERT INTO CADSOCIAL (NMATRICULA, NOME, DATANASCIMENTO, NCARTAO, CPF, SEGMENTO, AREA, MICROAREA, FAMILIA) "
        "VALUES ";
    con.ExecuteDirect(std::string(pac) +
                      "(99101, 'ANA RESPONSAVEL', '1985-07-20', '700000000099101', '123.456.789-09', '92', '0092', "
                      "'21', '0001')");
    con.ExecuteDirect(std::string(pac) +
                      "(99103, 'JOSE INSTITUICAO', '1950-11-30', NULL, '987.654.321-00', '92', '0092', '21', '0003')");
    con.ExecuteDirect(std::string(pac) +
                      "(99106, 'SEM NASCIMENTO', NULL, '700000000099106', NULL, '92', '0092', '21', '0006')");
    const char* dom =
        "INSERT INTO DOMICILIO (SEGMENTO, AREA, MICROAREA, FAMILIA, TP_IMOVEL, ENDERECO, NUMERO, COMPLEMENTO, CEP, "
        "CD_BAIRRO, CD_MUNICIPIO, CD_TIPOLOGR, FONE, FONE2, CD_RESPONSAVEL, QT_HABITANTES, DT_ATUALIZACAO) VALUES ";
    con.ExecuteDirect(std::string(dom) +
                      "('92', '0092', '21', '0001', 'Domicílio', ' RUA DAS FLORES ', '120', 'CASA 2', '39400-000', "
                      "'99001', '3170206', 8, '(38) 3221-4567', '99123-456', 99101, 3, '2026-02-01')");
    con.ExecuteDirect(
        "UPDATE DOMICILIO SET TP_AGUA_ABASTECIMENTO = 'Rede pública', TP_LIXO = 'Coletado', TP_ESCOAMENTO = 'Rede "
        "pública', TP_LOCALIZACAO = 83, TP_CONSTRUCAO = 'Adobe', QT_COMODOS = 5, ST_MORADIA = 75, TP_ENERGIA = 'Sim', "
        "TP_ACESSO = ' Asfalto ', TP_DOMICILIO = 'Casa', TP_AGUA_TRATAMENTO = 'Filtração', FLG_GATO = 'S', "
        "FLG_CACHORRO = 'S', FLG_PASSARO = 'N', QT_ANIMAIS = 2, FLG_RENDA = '003', MES_RESIDE = '03', ANO_RESIDE = "
        "2015 WHERE FAMILIA = '0001' AND MICROAREA = '21'");
    con.ExecuteDirect(std::string(dom) +
                      "('92', '0092', '21', '0002', 'Domicílio', 'TRAVESSA SEM SAIDA', NULL, NULL, NULL, '99001', "
                      "NULL, NULL, NULL, NULL, NULL, 2, '2026-02-10')");
    con.ExecuteDirect(
        "UPDATE DOMICILIO SET FLG_ESUS_RECUSA = 'S', FLG_GATO = 'S', QT_ANIMAIS = 1, TP_LIXO = 'Coletado' WHERE "
        "FAMILIA = '0002'");
    con.ExecuteDirect(std::string(dom) +
                      "('92', '0092', '21', '0003', 'Instituição de longa permanência para idosos', 'AVENIDA "
                      "CENTRAL', '900', NULL, NULL, '99001', '3170206', NULL, '(38) 3221-0001', '(38)99988-7766', "
                      "99103, 12, '2026-02-20')");
    con.ExecuteDirect(
        "UPDATE DOMICILIO SET TP_ENERGIA = ' Não ', NM_INSTITUICAO = 'LAR SAO VICENTE', FLG_OUTROS_SAUDE = 'S', "
        "RESPONSAVEL_NOME = ' MARIA DAS DORES ', RESPONSAVEL_CNS = '700000000012345', RESPONSAVEL_CARGO = "
        "'DIRETORA', RESPONSAVEL_FONE = '(38) 3221-0000' WHERE FAMILIA = '0003'");
    con.ExecuteDirect(std::string(dom) +
                      "('92', '0092', '21', '0004', 'Domicílio', 'ESTRADA DO CORREGO FUNDO', NULL, NULL, "
                      "'39400-970', '99002', '3170206', NULL, NULL, NULL, NULL, 4, '2026-03-01')");
    con.ExecuteDirect(
        "UPDATE DOMICILIO SET TP_LOCALIZACAO = 84, TP_POSSE_TERRA = 'Posseiro', ST_MORADIA = 80, TP_ACESSO = 'Chão "
        "Batido', TP_DOMICILIO = 'Casa', TP_CONSTRUCAO = 'Taipa não revestida', TP_AGUA_ABASTECIMENTO = 'Poço ou "
        "nascente', TP_AGUA_TRATAMENTO = 'Fervura', TP_ESCOAMENTO = 'Fossa', TP_LIXO = 'Queimado/enterrado', "
        "TP_ENERGIA = 'Sim', FLG_GATO = 'S' WHERE FAMILIA = '0004'");
    // A key that would name a file elsewhere; a responsible without birth date.
    con.ExecuteDirect(std::string(dom) +
                      "('92', '0092', '21', '0.05', 'Domicílio', 'RUA DO PONTO', '1', NULL, NULL, '99001', "
                      "'3170206', NULL, NULL, NULL, NULL, 1, '2026-03-02')");
    con.ExecuteDirect(std::string(dom) +
                      "('92', '0092', '21', '0006', 'Domicílio', 'RUA SEM DATA', '6', NULL, NULL, '99001', '3170206', "
                      "NULL, NULL, NULL, 99106, 2, '2026-03-03')");
    // Two postings on micro-area 22; another area; sent before.
    con.ExecuteDirect(std::string(dom) +
                      "('92', '0092', '22', '0001', 'Escola', 'RUA DA ESCOLA', '10', NULL, NULL, '99001', '3170206', "
                      "NULL, NULL, NULL, NULL, NULL, '2026-02-15')");
    con.ExecuteDirect(std::string(dom) +
                      "('92', '0093', '21', '0001', 'Domicílio', 'FORA DA AREA', '1', NULL, NULL, '99001', '3170206', "
                      "NULL, NULL, NULL, NULL, NULL, '2026-02-15')");
    con.ExecuteDirect(std::string(dom) +
                      "('92', '0092', '21', '0009', 'Comércio', 'RUA DO COMERCIO', '9', NULL, NULL, '99001', "
                      "'3170206', NULL, NULL, NULL, NULL, NULL, '2026-01-15')");
    con.ExecuteDirect(
        "UPDATE DOMICILIO SET ENVIO = 2, ESUS_DT_ENVIO = '2026-01-20', ESUS_HR_ENVIO = '08:00:00' WHERE FAMILIA = "
        "'0009'");
    c->Run([&] { pasta = Session::Current().CacheFolder(); });
  }
  void Exporta(bool somenteNaoEnviados) {
    c->Run([&] {
      TfrmESUS_XML_Domiciliar& f = frmESUS_XML_Domiciliar();
      TFiltrosESUS filtros;
      filtros.SomenteNaoEnviadas = somenteNaoEnviados;
      f.RecebeFiltros(filtros);
      f.Tag = 1;
      f.ShowModal();
    });
  }
  void Fecha() {
    if (c->IsShown("frmESUS_XML_Domiciliar")) c->Post("tmFechar", "timer", Json::object());
  }
  // Each household found as micro-area + family + the posting's professional.
  std::vector<std::string> Pesquisa(const TFiltrosPesquisaCDT& f) {
    std::vector<std::string> r;
    c->Run([&] {
      TClientDataSet d(nullptr, "d");
      PesquisaCDT(f, d);
      for (d.First(); !d.Eof(); d.Next())
        r.push_back(d.FieldByName("MICROAREA").AsString() + d.FieldByName("FAMILIA").AsString() + "/" +
                    d.FieldByName("CD_MEDICO").AsString());
    });
    return r;
  }
  // The household's send columns: date, time, ENVIO.
  std::string Marcas(const char* microArea, const char* familia) {
    TSQLQuery q(nullptr, "q");
    q.SQLConnection = &con;
    q.SetSQL(
        "SELECT COALESCE(CAST(ESUS_DT_ENVIO AS VARCHAR(10)), '-') || ' ' || COALESCE(CAST(ESUS_HR_ENVIO AS "
        "VARCHAR(13)), '-') || ' ' || COALESCE(CAST(ENVIO AS VARCHAR(5)), '-') FROM DOMICILIO WHERE SEGMENTO = '92' "
        "AND AREA = '0092' AND MICROAREA = :M AND FAMILIA = :F");
    q.ParamByName("M").SetAsString(microArea);
    q.ParamByName("F").SetAsString(familia);
    q.Open();
    std::string s = q.Field(0).AsString();
    q.Close();
    return s;
  }
};

TEST_F(ExportadorCDT, TheSearchByItsFiltersEachHouseholdOnce) {
  struct Caso {
    const char *nome, *familia, *agente;
    TDateTime de, ate;
    bool naoEnviados;
    std::vector<std::string> achados;
  };
  const std::vector<std::string> todos = {"210.05/0000003", "210001/0000003", "210002/0000003", "210003/0000003",
                                          "210004/0000003", "210006/0000003", "220001/0000003"};
  std::vector<std::string> comEnviado = todos;
  comEnviado.insert(comEnviado.begin() + 6, "210009/0000003");
  const Caso casos[] = {
      {"the defaults", "", "", 0, 0, true, todos},
      {"sent too", "", "", 0, 0, false, comEnviado},
      {"a family", " 0001 ", "", 0, 0, true, {"210001/0000003", "220001/0000003"}},
      {"a family that was sent", "0009", "", 0, 0, true, {}},
      {"the other professional's postings",
       "",
       "0000004",
       0,
       0,
       true,
       {"210.05/0000004", "210001/0000004", "210002/0000004", "210003/0000004", "210004/0000004", "210006/0000004",
        "220001/0000004"}},
      {"a professional of no posting", "", "0000009", 0, 0, true, {}},
      {"a quote in the family", "0001' OR '1'='1", "", 0, 0, true, {}},
      {"a quote in the professional", "", "0000003' OR '1'='1", 0, 0, true, {}},
      {"from a date",
       "",
       "",
       EncodeDate(2026, 2, 20),
       0,
       true,
       {"210.05/0000003", "210003/0000003", "210004/0000003", "210006/0000003"}},
      {"up to a date", "", "", 0, EncodeDate(2026, 2, 10), false, {"210001/0000003", "210002/0000003", "210009/0000003"}},
      {"one day, both bounds", "", "", EncodeDate(2026, 2, 15), EncodeDate(2026, 2, 15), false, {"220001/0000003"}},
  };
  for (const Caso& k : casos) {
    TFiltrosPesquisaCDT f;
    f.Unidade = 1;
    f.Familia = k.familia;
    f.Agente = k.agente;
    f.DataInicial = k.de;
    f.DataFinal = k.ate;
    f.SomenteNaoEnviados = k.naoEnviados;
    EXPECT_EQ(Pesquisa(f), k.achados) << k.nome;
  }
}

TEST_F(ExportadorCDT, FourHouseholdsByteForByteThenTheMarksAndTheNextCounter) {
  Exporta(true);
  ASSERT_EQ(c->TopForm(), "frmESUS_XML_Domiciliar");
  EXPECT_EQ(c->Text("mmLog"),
            "Log da exportação...\r\nCriando lote 1...\r\nNão exportado: domicílio 920092210.05 - chave do domicílio "
            "imprópria para nome de arquivo\r\nExportando domicílio (2/7): 920092210001\r\nExportando domicílio (3/7): "
            "920092210002\r\nExportando domicílio (4/7): 920092210003\r\nExportando domicílio (5/7): "
            "920092210004\r\nExportando domicílio (6/7): 920092210006\r\nNão exportado: domicílio 920092210006 - "
            "responsável sem data de nascimento\r\nExportando domicílio (7/7): 920092220001\r\nCompactando o "
            "lote...\r\nLote 1 gerado com sucesso!");
  ASSERT_EQ(c->Downloads().size(), 1u);
  EXPECT_EQ(c->Downloads()[0].name, "LOTE_000001_UNIDADE_0000001_CADASTRO_DOMICILIAR.zip");
  const auto e = Entradas(c->DownloadBytes(0));
  ASSERT_EQ(e.size(), 5u);
  const std::pair<const char*, const char*> esperados[] = {{"920092210001", kMoradiaCDT},
                                                           {"920092210002", kRecusaCDT},
                                                           {"920092210003", kInstituicaoCDT},
                                                           {"920092210004", kRuralCDT}};
  for (size_t i = 0; i < 4; ++i) {
    EXPECT_EQ(e[i].first, std::string(esperados[i].first) + "-FCDT-0000-0000-000000000.esus.xml");
    EXPECT_EQ(e[i].second,
              ArquivoTesteESUS(InicioTesteESUS("/cadastrodomiciliar") + EnvelopeCDT(esperados[i].first, "0000000003") +
                               esperados[i].second + kCabecalhoCDT + FimTesteESUS(" - CDT", 3, 2, 4)))
        << e[i].first;
    EXPECT_EQ(e[i].second, LeArquivo(pasta / e[i].first));
  }
  // The school: no living conditions, no animals, its kind.
  EXPECT_EQ(e[4].first, "920092220001-FCDT-0000-0000-000000000.esus.xml");
  EXPECT_EQ(e[4].second.find("condicaoMoradia"), std::string::npos);
  EXPECT_NE(e[4].second.find("<tipoDeImovel>5</tipoDeImovel>"), std::string::npos);
  for (const auto& [nome, texto] : e)
    EXPECT_EQ(FaltasEstruturaESUS(dadotransporte_CDT(), texto), std::vector<std::string>{}) << nome;
  for (const char* f : {"0001", "0002", "0003", "0004"}) EXPECT_EQ(Marcas("21", f), "2026-03-10 09:05:07.0000 1") << f;
  EXPECT_EQ(Marcas("22", "0001"), "2026-03-10 09:05:07.0000 1");
  EXPECT_EQ(Marcas("21", "0.05"), "- - -");
  EXPECT_EQ(Marcas("21", "0006"), "- - -");
  EXPECT_EQ(Marcas("21", "0009"), "2026-01-20 08:00:00.0000 2");
  Fecha();

  // The next run over the sent ones too: the next counter, the first identifier kept.
  SetTestClock(EncodeDate(2026, 3, 11) + EncodeTime(7, 30, 0));
  Exporta(false);
  const auto e2 = Entradas(c->DownloadBytes(1));
  ASSERT_EQ(e2.size(), 6u);
  EXPECT_EQ(e2[0].first, "920092210001-FCDT-0001-0000-000000000.esus.xml");
  EXPECT_NE(e2[0].second.find("<fichaAtualizada>true</fichaAtualizada>"), std::string::npos);
  EXPECT_NE(e2[0].second.find("<uuid>920092210001-FCDT-0001-0000-000000000</uuid>\r\n        "
                              "<uuidFichaOriginadora>920092210001-FCDT-0000-0000-000000000</uuidFichaOriginadora>"),
            std::string::npos);
  EXPECT_NE(e2[0].second.find("<dataAtendimento>1773273600000</dataAtendimento>"), std::string::npos);
  EXPECT_EQ(e2[4].first, "920092210009-FCDT-0002-0000-000000000.esus.xml");
  EXPECT_EQ(Marcas("21", "0001"), "2026-03-11 07:30:00.0000 2");
  EXPECT_EQ(Marcas("21", "0009"), "2026-03-11 07:30:00.0000 3");
}

// The envelope carries the posting's team trimmed, and an empty one when the
// posting has none; the header keeps it as stored.
TEST_F(ExportadorCDT, TheEnvelopeAlwaysCarriesTheTrimmedTeam) {
  con.ExecuteDirect("UPDATE UNIDADE_PROF_ESPEC SET INE = ' 000000003' WHERE CD_UNIDADE = 1 AND MICROAREA = '21'");
  con.ExecuteDirect("UPDATE UNIDADE_PROF_ESPEC SET INE = NULL WHERE CD_UNIDADE = 1 AND MICROAREA = '22'");
  Exporta(true);
  ASSERT_EQ(c->Downloads().size(), 1u);
  const auto e = Entradas(c->DownloadBytes(0));
  ASSERT_EQ(e.size(), 5u);
  EXPECT_NE(e[0].second.find("<ineDadoSerializado>000000003</ineDadoSerializado>"), std::string::npos);
  EXPECT_NE(e[0].second.find("<ine> 000000003</ine>"), std::string::npos);
  EXPECT_EQ(e[4].first, "920092220001-FCDT-0000-0000-000000000.esus.xml");
  EXPECT_NE(e[4].second.find("<cnesDadoSerializado>2765432</cnesDadoSerializado>\r\n    <ineDadoSerializado/>\r\n"
                             "    <numLote>1</numLote>"),
            std::string::npos);
}

// A batch that cannot be packed marks nothing.
TEST_F(ExportadorCDT, AFailedZipMarksNothing) {
  fs::create_directories(pasta / "LOTE_000001_UNIDADE_0000001_CADASTRO_DOMICILIAR.zip");
  Exporta(true);
  EXPECT_TRUE(c->Downloads().empty());
  EXPECT_EQ(Marcas("21", "0001"), "- - -");
  EXPECT_EQ(Marcas("22", "0001"), "- - -");
}

// On its own: the count, the columns, the family code normalised or refused.
TEST_F(ExportadorCDT, TheWindowOnItsOwn) {
  c->Run([&] { frmESUS_XML_Domiciliar().ShowModal(); });
  EXPECT_TRUE(c->Checked("cbSomenteNaoEnviadas"));
  c->Click("btnPesquisa");
  EXPECT_EQ(c->Text("lbTotal"), "7 Cadastros(s) Encontrado(s)");
  EXPECT_EQ(c->Cell("dbgLista", 1, "TP_IMOVEL"), "Domicílio");
  EXPECT_EQ(c->Cell("dbgLista", 1, "NOME_RESPONSAVEL"), "ANA RESPONSAVEL");
  EXPECT_EQ(c->Cell("dbgLista", 1, "BAIRRO"), " Centro Velho ");
  c->Type("edFamilia", "1");
  c->Post("edFamilia", "exit", Json::object());
  EXPECT_EQ(c->Text("edFamilia"), "0001");
  c->Click("btnPesquisa");
  EXPECT_EQ(c->Text("lbTotal"), "2 Cadastros(s) Encontrado(s)");
  c->Type("edFamilia", "12345");
  c->Post("edFamilia", "exit", Json::object());
  EXPECT_EQ(c->Text("edFamilia"), "12345");
  c->Type("edFamilia", "7a");
  c->AnswerNext(mrOk);
  c->Post("edFamilia", "exit", Json::object());
  EXPECT_EQ(c->Messages().back(), "Código inválido");
  EXPECT_EQ(c->Text("edFamilia"), "");
}

}  // namespace
}  // namespace vel::esus
