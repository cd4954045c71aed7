#include "esus/export/u_dadotransporte.h"

#include <array>
#include <cmath>

#include "data/utf8.h"
#include "esus/export/alimentar/u_registro_fca.h"
#include "esus/export/atendimento_domiciliar/u_registro_fad.h"
#include "esus/export/atividade_coletiva/u_registro_fac.h"
#include "esus/export/atendimento_individual/u_registro_fai.h"
#include "esus/export/avaliacao_elegibilidade/u_registro_fae.h"
#include "esus/export/atendimento_individual_completo/u_registro_faic.h"
#include "esus/export/atendimento_odontologico/u_registro_fao.h"
#include "esus/export/cadastro_domiciliar/u_registro_cdt.h"
#include "esus/export/procedimentos/u_registro_fpi.h"
#include "esus/export/visitas/u_registro_fvd.h"
#include "esus/export/cadastro_individual/u_registro_ci.h"
#include "esus/export/vacinacao/u_registro_fv.h"
#include "esus/export/zika/u_registro_fzm.h"
#include "platform/core/settings.h"

namespace vel::esus {

namespace {

using E = TEspecieESUS;
using V = TValorESUS;

constexpr std::string_view kEnvelope = "dadoTransporteTransportXml";

// The same in every unit: the copies of the layout agree element for element.
constexpr TElementoESUS kComum[] = {
    {kEnvelope, "uuidDadoSerializado", E::Simples, V::Texto},
    {kEnvelope, "tipoDadoSerializado", E::Simples, V::Int64},
    {kEnvelope, "codIbge", E::Simples, V::Texto},
    {kEnvelope, "cnesDadoSerializado", E::Simples, V::Texto},
    {kEnvelope, "ineDadoSerializado", E::Simples, V::Texto},
    {kEnvelope, "numLote", E::Simples, V::Int64},
    {kEnvelope, "remetente", E::Complexo, V::Nenhum, "dadoInstalacao", "ns2:remetente"},
    {kEnvelope, "originadora", E::Complexo, V::Nenhum, "dadoInstalacao", "ns2:originadora"},
    {kEnvelope, "versao", E::Complexo, V::Nenhum, "versao"},

    {"dadoInstalacao", "contraChave", E::Simples, V::Texto},
    {"dadoInstalacao", "uuidInstalacao", E::Simples, V::Texto},
    {"dadoInstalacao", "cpfOuCnpj", E::Simples, V::Texto},
    {"dadoInstalacao", "nomeOuRazaoSocial", E::Simples, V::Texto},
    {"dadoInstalacao", "fone", E::Simples, V::Texto},
    {"dadoInstalacao", "email", E::Simples, V::Texto},
    {"dadoInstalacao", "versaoSistema", E::Simples, V::Texto},
    {"dadoInstalacao", "nomeBancoDados", E::Simples, V::Texto},

    {"versao", "major", E::Atributo, V::Inteiro},
    {"versao", "minor", E::Atributo, V::Inteiro},
    {"versao", "revision", E::Atributo, V::Inteiro},

    {"unicaLotacaoHeader", "profissionalCNS", E::Simples, V::Texto},
    {"unicaLotacaoHeader", "cboCodigo_2002", E::Simples, V::Texto},
    {"unicaLotacaoHeader", "cnes", E::Simples, V::Texto},
    {"unicaLotacaoHeader", "ine", E::Simples, V::Texto},
    {"unicaLotacaoHeader", "dataAtendimento", E::Simples, V::Int64},
    {"unicaLotacaoHeader", "codigoIbgeMunicipio", E::Simples, V::Texto},

    {"variasLotacoesHeader", "lotacaoFormPrincipal", E::Complexo, V::Nenhum, "lotacaoHeader"},
    {"variasLotacoesHeader", "lotacaoFormAtendimentoCompartilhado", E::Complexo, V::Nenhum, "lotacaoHeader"},
    {"variasLotacoesHeader", "dataAtendimento", E::Simples, V::Int64},
    {"variasLotacoesHeader", "codigoIbgeMunicipio", E::Simples, V::Texto},

    {"lotacaoHeader", "profissionalCNS", E::Simples, V::Texto},
    {"lotacaoHeader", "cboCodigo_2002", E::Simples, V::Texto},
    {"lotacaoHeader", "cnes", E::Simples, V::Texto},
    {"lotacaoHeader", "ine", E::Simples, V::Texto},
};

// Each unit's record element and the record's header; the record formats' rows follow.
constexpr TElementoESUS kRegistroCI[] = {
    {kEnvelope, "cadastroIndividual", E::Complexo, V::Nenhum, "cadastroIndividual", "ns4:cadastroIndividualTransport"},
    {"cadastroIndividual", "headerTransport", E::Complexo, V::Nenhum, "unicaLotacaoHeader"},
};
constexpr TElementoESUS kRegistroCDT[] = {
    {kEnvelope, "cadastroDomiciliar", E::ListaComplexa, V::Nenhum, "cadastroDomiciliar", "ns4:cadastroDomiciliarTransport"},
    {"cadastroDomiciliar", "headerTransport", E::Complexo, V::Nenhum, "unicaLotacaoHeader"},
};
constexpr TElementoESUS kRegistroFAI[] = {
    {kEnvelope, "fichaAtendimentoIndividualMaster", E::ListaComplexa, V::Nenhum, "fichaAtendimentoIndividualMaster",
     "ns4:fichaAtendimentoIndividualMasterTransport"},
    {"fichaAtendimentoIndividualMaster", "headerTransport", E::Complexo, V::Nenhum, "variasLotacoesHeader"},
};
constexpr TElementoESUS kRegistroFAO[] = {
    {kEnvelope, "fichaAtendimentoOdontologicoMaster", E::ListaComplexa, V::Nenhum, "fichaAtendimentoOdontologicoMaster",
     "ns4:fichaAtendimentoOdontologicoMasterTransport"},
    {"fichaAtendimentoOdontologicoMaster", "headerTransport", E::Complexo, V::Nenhum, "variasLotacoesHeader"},
};
constexpr TElementoESUS kRegistroFAIC[] = {
    {kEnvelope, "fichaAtendimentoIndividualMaster", E::ListaComplexa, V::Nenhum, "fichaAtendimentoIndividualMaster",
     "ns4:fichaAtendimentoIndividualMasterTransport"},
    {"fichaAtendimentoIndividualMaster", "headerTransport", E::Complexo, V::Nenhum, "variasLotacoesHeader"},
};
constexpr TElementoESUS kRegistroFAD[] = {
    {kEnvelope, "fichaAtendimentoDomiciliarMaster", E::ListaComplexa, V::Nenhum, "fichaAtendimentoDomiciliarMaster",
     "ns4:fichaAtendimentoDomiciliarMasterTransport"},
    {"fichaAtendimentoDomiciliarMaster", "headerTransport", E::Complexo, V::Nenhum, "variasLotacoesHeader"},
};
constexpr TElementoESUS kRegistroFPI[] = {
    {kEnvelope, "fichaProcedimentoMaster", E::ListaComplexa, V::Nenhum, "fichaProcedimentoMaster",
     "ns4:fichaProcedimentoMasterTransport"},
    {"fichaProcedimentoMaster", "headerTransport", E::Complexo, V::Nenhum, "unicaLotacaoHeader"},
};
constexpr TElementoESUS kRegistroFAC[] = {
    {kEnvelope, "fichaAtividadeColetiva", E::Complexo, V::Nenhum, "fichaAtividadeColetiva",
     "ns4:fichaAtividadeColetivaTransport"},
    {"fichaAtividadeColetiva", "headerTransport", E::Complexo, V::Nenhum, "unicaLotacaoHeader"},
};
constexpr TElementoESUS kRegistroFZM[] = {
    {kEnvelope, "fichaComplementarZikaMicrocefalia", E::Complexo, V::Nenhum, "fichaComplementarZikaMicrocefalia",
     "ns4:fichaComplementarZikaMicrocefaliaTransport"},
    {"fichaComplementarZikaMicrocefalia", "headerTransport", E::Complexo, V::Nenhum, "unicaLotacaoHeader"},
};

constexpr TElementoESUS kRegistroFAE[] = {
    {kEnvelope, "fichaAvaliacaoElegibilidade", E::ListaComplexa, V::Nenhum, "fichaAvaliacaoElegibilidade",
     "ns4:fichaAvaliacaoElegibilidadeTransport"},
    {"fichaAvaliacaoElegibilidade", "headerTransport", E::Complexo, V::Nenhum, "variasLotacoesHeader"},
};
// One record a file, under the prefixed name; its elements are not prefixed.
constexpr TElementoESUS kRegistroFV[] = {
    {kEnvelope, "fichaVacinacaoMaster", E::Complexo, V::Nenhum, "fichaVacinacaoMaster", "ns4:fichaVacinacaoMasterTransport"},
    {"fichaVacinacaoMaster", "headerTransport", E::Complexo, V::Nenhum, "unicaLotacaoHeader"},
};

constexpr TElementoESUS kRegistroFVD[] = {
    {kEnvelope, "fichaVisitaDomiciliarMaster", E::ListaComplexa, V::Nenhum, "fichaVisitaDomiciliarMaster",
     "ns4:fichaVisitaDomiciliarMasterTransport"},
    {"fichaVisitaDomiciliarMaster", "headerTransport", E::Complexo, V::Nenhum, "unicaLotacaoHeader"},
};

constexpr TElementoESUS kRegistroFCA[] = {
    {kEnvelope, "fichaConsumoAlimentar", E::ListaComplexa, V::Nenhum, "fichaConsumoAlimentar",
     "ns4:fichaConsumoAlimentarTransport"},
    {"fichaConsumoAlimentar", "headerTransport", E::Complexo, V::Nenhum, "unicaLotacaoHeader"},
};

// The record formats' rows come from their folders (constant tables: ready before any use).
const std::span<const TElementoESUS> kTabelasCI[] = {kComum, kRegistroCI, DeclaracaoCadastroIndividual()};
const std::span<const TElementoESUS> kTabelasCDT[] = {kComum, kRegistroCDT, DeclaracaoCadastroDomiciliar()};
const std::span<const TElementoESUS> kTabelasFAI[] = {kComum, kRegistroFAI, DeclaracaoAtendimentoIndividual()};
const std::span<const TElementoESUS> kTabelasFAO[] = {kComum, kRegistroFAO, DeclaracaoAtendimentoOdontologico()};
const std::span<const TElementoESUS> kTabelasFAD[] = {kComum, kRegistroFAD, DeclaracaoAtendimentoDomiciliar()};
const std::span<const TElementoESUS> kTabelasFPI[] = {kComum, kRegistroFPI, DeclaracaoProcedimentos()};
const std::span<const TElementoESUS> kTabelasFCA[] = {kComum, kRegistroFCA, DeclaracaoConsumoAlimentar()};
const std::span<const TElementoESUS> kTabelasFVD[] = {kComum, kRegistroFVD, DeclaracaoVisitaDomiciliar()};
const std::span<const TElementoESUS> kTabelasFAE[] = {kComum, kRegistroFAE, DeclaracaoAvaliacaoElegibilidade()};
const std::span<const TElementoESUS> kTabelasFV[] = {kComum, kRegistroFV, DeclaracaoVacinacao()};
const std::span<const TElementoESUS> kTabelasFAC[] = {kComum, kRegistroFAC, DeclaracaoAtividadeColetiva()};
const std::span<const TElementoESUS> kTabelasFZM[] = {kComum, kRegistroFZM, DeclaracaoZikaMicrocefalia()};
// The complete record: the simplified one's types and what it adds to them.
const std::span<const TElementoESUS> kTabelasFAIC[] = {kComum, kRegistroFAIC, DeclaracaoAtendimentoIndividual(),
                                                       DeclaracaoAtendimentoIndividualCompleto()};

constexpr std::string_view kRaizEscrita = "ns3:dadoTransporteTransportXml";

constexpr TFormatoESUS kCI{"dadotransporte_CI", kEnvelope, kRaizEscrita, "/cadastroindividual", kTabelasCI};
constexpr TFormatoESUS kCDT{"dadotransporte_CDT", kEnvelope, kRaizEscrita, "/cadastrodomiciliar", kTabelasCDT};
constexpr TFormatoESUS kFAI{"dadotransporte_FAI", kEnvelope, kRaizEscrita, "/fichaatendimentoindividualmaster", kTabelasFAI};
constexpr TFormatoESUS kFAO{"dadotransporte_FAO", kEnvelope, kRaizEscrita, "/fichaatendimentoodontologicomaster",
                            kTabelasFAO};
constexpr TFormatoESUS kFAIC{"dadotransporte_FAIC", kEnvelope, kRaizEscrita, "/fichaatendimentoindividualmaster",
                             kTabelasFAIC};
constexpr TFormatoESUS kFAD{"dadotransporte_FAD", kEnvelope, kRaizEscrita, "/fichaatendimentodomiciliarmaster", kTabelasFAD};
constexpr TFormatoESUS kFPI{"dadotransporte_FPI", kEnvelope, kRaizEscrita, "/fichaprocedimentomaster", kTabelasFPI};
constexpr TFormatoESUS kFCA{"dadotransporte_FCA", kEnvelope, kRaizEscrita, "/fichaconsumoalimentar", kTabelasFCA};
constexpr TFormatoESUS kFVD{"dadotransporte_FVD", kEnvelope, kRaizEscrita, "/fichavisitadomiciliarmaster", kTabelasFVD};
constexpr TFormatoESUS kFAE{"dadotransporte_FAE", kEnvelope, kRaizEscrita, "/fichaavaliacaoelegibilidade", kTabelasFAE};
constexpr TFormatoESUS kFV{"dadotransporte_FV", kEnvelope, kRaizEscrita, "/fichavacinacaomaster", kTabelasFV};
constexpr TFormatoESUS kFAC{"dadotransporte_FAC", kEnvelope, kRaizEscrita, "/fichaatividadecoletiva", kTabelasFAC};
constexpr TFormatoESUS kFZM{"dadotransporte_FZM", kEnvelope, kRaizEscrita, "/fichacomplementarzikamicrocefalia",
                            kTabelasFZM};

}  // namespace

std::span<const TElementoESUS> DeclaracaoEnvelope() { return kComum; }

const TFormatoESUS& dadotransporte_CI() { return kCI; }
const TFormatoESUS& dadotransporte_CDT() { return kCDT; }
const TFormatoESUS& dadotransporte_FAI() { return kFAI; }
const TFormatoESUS& dadotransporte_FAO() { return kFAO; }
const TFormatoESUS& dadotransporte_FAIC() { return kFAIC; }
const TFormatoESUS& dadotransporte_FAD() { return kFAD; }
const TFormatoESUS& dadotransporte_FPI() { return kFPI; }
const TFormatoESUS& dadotransporte_FVD() { return kFVD; }
const TFormatoESUS& dadotransporte_FCA() { return kFCA; }
const TFormatoESUS& dadotransporte_FAE() { return kFAE; }
const TFormatoESUS& dadotransporte_FV() { return kFV; }
const TFormatoESUS& dadotransporte_FAC() { return kFAC; }
const TFormatoESUS& dadotransporte_FZM() { return kFZM; }

std::string NamespaceESUS(std::string_view caminho) {
  // The host the published layout fixes, unless the installation names another.
  std::string host = Settings::Process().Get("ESUS", "HostNamespace");
  if (Trim(host).empty()) host = kHostNamespaceESUS;
  while (!host.empty() && host.back() == '/') host.pop_back();
  return host + std::string(caminho);
}

TNoESUS OpenTransportEnvelope(TDocumentoESUS& doc) {
  const std::pair<std::string, std::string> ns[] = {
      {"xmlns:ns2", NamespaceESUS("/dadoinstalacao")},
      {"xmlns:ns3", NamespaceESUS("/dadotransporte")},
      {"xmlns:ns4", NamespaceESUS(doc.Formato().CaminhoRegistro)},
  };
  return doc.Raiz(ns);
}

int64_t DataESUS(TDateTime data) {
  constexpr double kDia1970 = 25569;  // 01/01/1970 in days since 30/12/1899
  const int64_t dias = static_cast<int64_t>(std::llround(DateOf(data) - kDia1970));
  const int64_t ms = static_cast<int64_t>(std::llround(TimeOf(data) * 86400000.0));
  return (dias * 86400 + ms / 1000) * 1000;
}

}  // namespace vel::esus
