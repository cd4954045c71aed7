// The household record's mapping without the window: the code tables as stored
// texts, the state code, the identifiers and the key, and what each kind of
// property, refusal, telephone, document and bad column writes.
#include <gtest/gtest.h>

#include <map>

#include "esus/export/apoio_teste_esus.h"
#include "esus/export/cadastro_domiciliar/u_mapeamento_cdt.h"
#include "esus/export/cadastro_domiciliar/u_pesquisa_cdt.h"
#include "esus/export/u_dadotransporte.h"
#include "platform/core/errors.h"

namespace vel::esus {
namespace {

TEST(MapeamentoCDT, CodeTablesOverStoredTexts) {
  using T = TTabelaCDT;
  struct Caso {
    T tabela;
    const char* texto;
    std::optional<int64_t> codigo;
  };
  const Caso casos[] = {
      {T::Abastecimento, "Rede pública", 117},
      {T::Abastecimento, "Outros", 121},
      {T::Abastecimento, " Cisterna", std::nullopt},
      {T::PosseTerra, "Posseiro", 104},
      {T::PosseTerra, "Banco da Terra", 107},
      {T::PosseTerra, "Não se aplica", 108},
      {T::Lixo, "Queimado/enterrado", 94},
      {T::Lixo, "coletado", std::nullopt},
      {T::Escoamento, "Direto rio, lago ou mar", 125},
      {T::Escoamento, "Outra forma", 127},
      {T::Paredes, "Adobe", 116},
      {T::Paredes, "Outros", 116},
      {T::Paredes, "Alvenaria Revestida", 109},
      {T::Paredes, "Palha ", std::nullopt},
      {T::Acesso, " Asfalto ", 89},
      {T::Acesso, "Chão Batido", 90},
      {T::Acesso, "Chão Batido ", std::nullopt},
      {T::Acesso, " Outro", 92},
      {T::Domicilio, " Casa ", 85},
      {T::Domicilio, "Apartamento", 86},
      {T::Domicilio, " Apartamento", std::nullopt},
      {T::Domicilio, "Cômodo ", 87},
      {T::Tratamento, "Mineral", 152},
      {T::Tratamento, "Sem tratamento", 100},
      {T::Renda, "003", 7},
      {T::Renda, "004", 5},
      {T::Renda, "A04", 6},
      {T::Renda, "1/4", 1},
      {T::Renda, "3", std::nullopt},
      {T::Renda, "", std::nullopt},
  };
  for (const Caso& k : casos)
    EXPECT_EQ(CodigoCDT(k.tabela, k.texto), k.codigo) << static_cast<int>(k.tabela) << " '" << k.texto << "'";
  EXPECT_EQ(TipoImovelCDT("Escola"), 5);
  EXPECT_EQ(TipoImovelCDT("Instituição de longa permanência para idosos"), 8);
  EXPECT_EQ(TipoImovelCDT("Outros"), 99);
  EXPECT_EQ(TipoImovelCDT(""), 1);
  EXPECT_EQ(TipoImovelCDT("Escola "), 1);
}

TEST(MapeamentoCDT, TheStateCodeOfEveryStateAndNoneForAnUnknownOne) {
  const std::pair<const char*, const char*> estados[] = {
      {"1200013", "01"}, {"2700102", "02"}, {"1600055", "03"}, {"1300029", "04"}, {"2900108", "05"}, {"2300101", "06"},
      {"5300108", "07"}, {"3200102", "08"}, {"1400027", "09"}, {"5200050", "10"}, {"2100055", "11"}, {"5100102", "12"},
      {"5000203", "13"}, {"3170206", "14"}, {"1500107", "15"}, {"2500106", "16"}, {"4100103", "17"}, {"2600054", "18"},
      {"2200053", "19"}, {"3300100", "20"}, {"2400109", "21"}, {"4300034", "22"}, {"1100015", "23"}, {"1700251", "24"},
      {"4200051", "25"}, {"3550308", "26"}, {"2800100", "27"}};
  for (const auto& [municipio, dne] : estados) EXPECT_EQ(RetornaCodigoUFDNE(municipio), dne) << municipio;
  for (const char* nada : {"", "3", "99", "00123"}) EXPECT_EQ(RetornaCodigoUFDNE(nada), std::nullopt) << nada;
}

TEST(MapeamentoCDT, IdentifiersKeysAndTheFamilyCode) {
  EXPECT_EQ(UuidCDT("010010010007", 0), "010010010007-FCDT-0000-0000-000000000");
  EXPECT_EQ(UuidCDT("010010010007", 12), "010010010007-FCDT-0012-0000-000000000");
  EXPECT_EQ(UuidCDT("010010010007", 12345), "010010010007-FCDT-12345-0000-000000000");
  EXPECT_TRUE(ChaveValidaCDT("01 0010010007"));
  for (const char* k : {"", "01001/010007", "0100\\10010007", "0100.0010007", "01001\t010007"})
    EXPECT_FALSE(ChaveValidaCDT(k)) << k;
  EXPECT_EQ(CodigoFamiliaCDT("7"), "0007");
  EXPECT_EQ(CodigoFamiliaCDT(" 12345 "), "12345");
  EXPECT_EQ(CodigoFamiliaCDT("  "), "");
  EXPECT_EQ(CodigoFamiliaCDT("7a"), std::nullopt);
  EXPECT_EQ(CodigoFamiliaCDT("-3"), std::nullopt);
}

using ColunasCDT = std::map<std::string, std::string>;

struct RegistroCDT {
  ConfiguracaoTesteESUS configuracao;
  std::string Texto(ColunasCDT domicilio, ColunasCDT responsavel = {}, bool prefereCPF = false) {
    for (auto& [k, v] : ColunasCDT{{"SEGMENTO", "01"}, {"AREA", "0010"}, {"MICROAREA", "01"}, {"FAMILIA", "0007"}})
      domicilio.emplace(k, v);
    TDocumentoESUS doc(dadotransporte_CDT());
    TNoESUS env = OpenTransportEnvelope(doc);
    const auto texto = [](const ColunasCDT& c) {
      return [&c](std::string_view n) {
        const auto it = c.find(std::string(n));
        return it == c.end() ? std::string() : it->second;
      };
    };
    const auto data = [](const ColunasCDT& c) {
      return [&c](std::string_view n) {
        const auto it = c.find(std::string(n));
        return it == c.end() ? TDateTime(0) : EncodeDate(1990, 1, 2);  // the one date column
      };
    };
    const TLinhaCDT d{texto(domicilio), data(domicilio)}, p{texto(responsavel), data(responsavel)};
    PreencheCadastroDomiciliar(env, d, p, {2765432, "3199999"}, prefereCPF, EncodeDate(2026, 3, 10));
    return doc.Texto();
  }
};

bool TemCDT(const std::string& texto, const std::string& trecho) { return texto.find(trecho) != std::string::npos; }

TEST(MapeamentoCDT, WhatEachKindOfPropertyWrites) {
  RegistroCDT r;
  const ColunasCDT pessoa{{"DATANASCIMENTO_ESUS", "02/01/1990"},
                          {"NCARTAO", "700000000000001"},
                          {"CPF", "111.222.333-96"},
                          {"MICROAREA", "01"},
                          {"FAMILIA", "0007"},
                          {"MES_RESIDE", "13"},
                          {"ANO_RESIDE", "2020"}};
  // A school with a responsible: a family, no conditions, animals or home telephone.
  const std::string escola = r.Texto({{"TP_IMOVEL", "Escola"},
                                      {"CNS_RESPONSAVEL", "700000000000001"},
                                      {"QTD_MORADORES", "1"},
                                      {"FONE_RES", "(38)3221-4567"},
                                      {"FLG_GATO", "S"},
                                      {"QT_ANIMAIS", "1"},
                                      {"MICROAREA", "FA"}},
                                     pessoa);
  EXPECT_FALSE(TemCDT(escola, "condicaoMoradia"));
  EXPECT_FALSE(TemCDT(escola, "nimaisNoDomicilio"));
  EXPECT_FALSE(TemCDT(escola, "telefoneResidencia"));
  EXPECT_TRUE(TemCDT(escola, "<numeroCnsResponsavel>700000000000001</numeroCnsResponsavel>"));
  EXPECT_FALSE(TemCDT(escola, "resideDesde"));  // month 13: no date, the record goes on
  EXPECT_TRUE(TemCDT(escola, "<stForaArea>true</stForaArea>"));
  EXPECT_FALSE(TemCDT(escola, "<microArea>"));
  EXPECT_TRUE(TemCDT(escola, "<tipoDeImovel>5</tipoDeImovel>"));
  EXPECT_TRUE(TemCDT(escola, "<bairro/>"));
  EXPECT_TRUE(TemCDT(escola, "<tipoLogradouroNumeroDne>081</tipoLogradouroNumeroDne>"));
  // A shelter: its conditions with the tenure (82 when empty) and the institution.
  const std::string abrigo = r.Texto({{"TP_IMOVEL", "Abrigo"}, {"TP_ENERGIA", ""}});
  EXPECT_TRUE(TemCDT(abrigo, "<situacaoMoradiaPosseTerra>82</situacaoMoradiaPosseTerra>"));
  EXPECT_TRUE(TemCDT(abrigo, "<stDisponibilidadeEnergiaEletrica>true</stDisponibilidadeEnergiaEletrica>"));
  EXPECT_TRUE(TemCDT(abrigo, "<nomeInstituicaoPermanencia/>"));
  EXPECT_TRUE(TemCDT(abrigo, "<stOutrosProfissionaisVinculados>false</stOutrosProfissionaisVinculados>"));
  EXPECT_FALSE(TemCDT(abrigo, "stAnimaisNoDomicilio"));
  // A refused institution keeps its institution, nothing of its conditions.
  const std::string recusada = r.Texto({{"TP_IMOVEL", "Instituição de longa permanência para idosos"},
                                        {"FLG_ESUS_RECUSA", "S"},
                                        {"CNS_RESPONSAVEL", "7"},
                                        {"QTD_MORADORES", "5"}});
  EXPECT_TRUE(TemCDT(recusada, "<instituicaoPermanencia>"));
  EXPECT_FALSE(TemCDT(recusada, "condicaoMoradia"));
  EXPECT_FALSE(TemCDT(recusada, "familias"));
  // Telephones: nine digits not written, ten written bare.
  const std::string fones = r.Texto({{"TP_IMOVEL", "Domicílio"}, {"FONE_RES", "3221-45678"}, {"FONE2", "(38) 3221-4567"}});
  EXPECT_FALSE(TemCDT(fones, "telefoneResidencia"));
  EXPECT_TRUE(TemCDT(fones, "<telefoneContato>3832214567</telefoneContato>"));
  EXPECT_TRUE(TemCDT(fones, "<stAnimaisNoDomicilio>false</stAnimaisNoDomicilio>"));
}

TEST(MapeamentoCDT, TheResponsiblesDocument) {
  RegistroCDT r;
  const ColunasCDT casa{{"TP_IMOVEL", "Domicílio"}, {"CPF_RESPONSAVEL", "x"}, {"QTD_MORADORES", "2"}};
  struct Caso {
    const char *nome, *cpf, *cns;
    bool prefereCPF;
    const char* escrito;
  };
  const Caso casos[] = {
      {"CPF preferred", "111.222.333-96", "700000000000001", true, "<cpfResponsavel>11122233396</cpfResponsavel>"},
      {"CNS first", "111.222.333-96", "700000000000001", false,
       "<numeroCnsResponsavel>700000000000001</numeroCnsResponsavel>"},
      {"CPF preferred but without digits", ".   .   -", "700000000000001", true,
       "<numeroCnsResponsavel>700000000000001</numeroCnsResponsavel>"},
      {"neither document", ".   .   -", " ", true, "<cpfResponsavel/>"},
  };
  for (const Caso& k : casos) {
    const std::string t =
        r.Texto(casa, {{"DATANASCIMENTO_ESUS", "02/01/1990"}, {"CPF", k.cpf}, {"NCARTAO", k.cns}}, k.prefereCPF);
    EXPECT_TRUE(TemCDT(t, k.escrito)) << k.nome;
  }
}

TEST(MapeamentoCDT, ColumnsThatKeepTheHouseholdOut) {
  RegistroCDT r;
  const ColunasCDT casa{{"TP_IMOVEL", "Domicílio"}};
  for (const char* coluna : {"TP_LOCALIZACAO", "ST_MORADIA", "CD_TIPOLOGR"}) {
    ColunasCDT c = casa;
    c[coluna] = "8x";
    EXPECT_THROW(r.Texto(c), Exception) << coluna;
  }
  ColunasCDT semData = casa;
  semData["CNS_RESPONSAVEL"] = "700000000000001";
  semData["QTD_MORADORES"] = "2";
  EXPECT_THROW(r.Texto(semData, {{"NCARTAO", "700000000000001"}}), Exception);
  // Empty location: 83 and no rural area; "84" with a squatter: both.
  EXPECT_TRUE(
      TemCDT(r.Texto({{"TP_IMOVEL", "Domicílio"}, {"TP_POSSE_TERRA", "Posseiro"}}), "<localizacao>83</localizacao>"));
  EXPECT_FALSE(TemCDT(r.Texto({{"TP_IMOVEL", "Domicílio"}, {"TP_POSSE_TERRA", "Posseiro"}}), "areaProducaoRural"));
  const std::string rural = r.Texto({{"TP_IMOVEL", "Domicílio"}, {"TP_LOCALIZACAO", "84"}, {"TP_POSSE_TERRA", "Posseiro"}});
  EXPECT_TRUE(TemCDT(rural, "<areaProducaoRural>104</areaProducaoRural>"));
  EXPECT_TRUE(TemCDT(rural, "<localizacao>84</localizacao>"));
}

}  // namespace
}  // namespace vel::esus
