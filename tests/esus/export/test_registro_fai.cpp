// The simplified individual attendance record of the dadotransporte_FAI unit
// against the layout's tables: every element of every type written in declared
// order against a hand-written record, its structure, and the layout's edge cases.
#include <gtest/gtest.h>

#include <string>

#include "esus/export/apoio_teste_esus.h"
#include "esus/export/u_dadotransporte.h"
#include "platform/core/errors.h"
#include "platform/core/settings.h"

namespace vel::esus {
namespace {

// Builds documents of the simplified unit through node calls and compares the text they yield with
// a record typed out by hand. Each test opens the envelope on a fresh TDocumentoESUS, adds one
// record and fills it through TNoESUS and TListaESUS handles. Those handles write into the
// document they came from, so the checks read the result from the document alone. The fixture puts
// a HostNamespace into the process-wide settings before each test body and blanks it afterwards.
class RegistroFAI : public ::testing::Test {
 protected:
  // GoogleTest runs this before each test body, so the setting is in place before any document is
  // created there.
  void SetUp() override { Settings::Process().Set("ESUS", "HostNamespace", "http://teste.invalid"); }
  // Runs after a failed expectation too. It leaves the entry as an empty string whatever it held
  // before, because the settings object is shared by the whole process.
  void TearDown() override { Settings::Process().Set("ESUS", "HostNamespace", ""); }
};

// The record element's lines of the document.
std::string ElementoFAI(const TDocumentoESUS& doc) {
  // The search uses the prefixed tag name as written in the text, and the result keeps the
  // four-space indent and the final line break. The envelope around the record is therefore
  // outside the text comparison.
  return RegistroTesteESUS(doc.Texto(), "ns4:fichaAtendimentoIndividualMasterTransport");
}

// The setters run in the same order as the lines of the expected record, because elements are
// written in the order they are first touched. Moving a call here means moving its line below as
// well.
TEST_F(RegistroFAI, EveryElementOfTheLayoutInDeclaredOrder) {
  TDocumentoESUS doc(dadotransporte_FAI());
  TNoESUS env = OpenTransportEnvelope(doc);
  // The list is asked for by its declared name, while the element comes out as
  // ns4:fichaAtendimentoIndividualMasterTransport.
  TNoESUS f = env.Lista("fichaAtendimentoIndividualMaster").Add();
  TNoESUS h = f.Filho("headerTransport");
  TNoESUS lp = h.Filho("lotacaoFormPrincipal");
  lp.SetTexto("profissionalCNS", "796030824628194");
  lp.SetTexto("cboCodigo_2002", "225142");
  lp.SetTexto("cnes", "2765440");
  // Codes go in as text so that leading zeros survive: 0001234567 must not come out as 1234567.
  lp.SetTexto("ine", "0001234567");
  h.SetInt64("dataAtendimento", 1710028800000);
  h.SetTexto("codigoIbgeMunicipio", "3199999");

  // Add creates one repeated element and returns its node, and everything set on it lands inside
  // that element.
  TNoESUS a = f.Lista("atendimentosIndividuais").Add();
  a.SetTexto("numeroProntuario", "101");
  a.SetTexto("cnsCidadao", "704300000000011");
  a.SetTexto("cpfCidadao", "61420835726");
  a.SetInt64("dataNascimento", 280454400000);
  a.SetInt64("localDeAtendimento", 1);
  a.SetInt64("sexo", 1);
  a.SetInt64("turno", 1);
  a.SetInt64("tipoAtendimento", 2);
  // Decimals are written with a point and only the digits needed: 70.4 stays 70.4, with no padding
  // zero.
  a.SetDecimal("pesoAcompanhamentoNutricional", 70.4);
  a.SetDecimal("alturaAcompanhamentoNutricional", 162.5);
  a.SetInt64("aleitamentoMaterno", 1);
  a.SetInt64("dumDaGestante", 1704067200000);
  a.SetInteiro("idadeGestacional", 10);
  a.SetInt64("atencaoDomiciliarModalidade", 1);
  TNoESUS p = a.Filho("problemaCondicaoAvaliada");
  p.Lista("ciaps").AddTexto("ABP001");
  // Asking for the same list again continues it, so W78 becomes a second ciaps after ABP001
  // instead of replacing it.
  p.Lista("ciaps").AddTexto("W78");
  p.SetTexto("outroCiap1", "A03");
  p.SetTexto("outroCiap2", "K86");
  p.SetTexto("cid10", "Z349");
  p.SetTexto("cid10_2", "I10");
  TNoESUS x = a.Lista("exame").Add();
  x.SetTexto("codigoExame", "0202010473");
  x.Lista("solicitadoAvaliado").AddTexto("S");
  x.Lista("solicitadoAvaliado").AddTexto("A");
  a.SetLogico("vacinaEmDia", true);
  // A logical false is a value like any other and is written as the word false, not left out.
  a.SetLogico("ficouEmObservacao", false);
  a.Lista("emultis").AddInt64(2);
  a.Lista("condutas").AddInt64(1);
  a.Lista("condutas").AddInt64(12);
  a.SetLogico("stGravidezPlanejada", true);
  // Zero is written too. An element is missing only when nobody touched it, so a caller who means
  // "not informed" must skip the call.
  a.SetInteiro("nuGestasPrevias", 0);
  a.SetInteiro("nuPartos", 0);
  a.SetInt64("racionalidadeSaude", 3);
  a.SetDecimal("perimetroCefalico", 34.25);
  a.SetInt64("dataHoraInicialAtendimento", 1710070200000);
  a.SetInt64("dataHoraFinalAtendimento", 1710071100000);
  // These two belong to the record, not to the attendance, so they are set on f once the
  // attendance is filled and appear after its end tag.
  f.SetInteiro("tpCdsOrigem", 3);
  f.SetTexto("uuidFicha", "2765440-0000000101-FDAI-0000-0000-0000000002");

  EXPECT_EQ(ElementoFAI(doc),
            "    <ns4:fichaAtendimentoIndividualMasterTransport>\n"
            "        <headerTransport>\n"
            "            <lotacaoFormPrincipal>\n"
            "                <profissionalCNS>796030824628194</profissionalCNS>\n"
            "                <cboCodigo_2002>225142</cboCodigo_2002>\n"
            "                <cnes>2765440</cnes>\n"
            "                <ine>0001234567</ine>\n"
            "            </lotacaoFormPrincipal>\n"
            "            <dataAtendimento>1710028800000</dataAtendimento>\n"
            "            <codigoIbgeMunicipio>3199999</codigoIbgeMunicipio>\n"
            "        </headerTransport>\n"
            "        <atendimentosIndividuais>\n"
            "            <numeroProntuario>101</numeroProntuario>\n"
            "            <cnsCidadao>704300000000011</cnsCidadao>\n"
            "            <cpfCidadao>61420835726</cpfCidadao>\n"
            "            <dataNascimento>280454400000</dataNascimento>\n"
            "            <localDeAtendimento>1</localDeAtendimento>\n"
            "            <sexo>1</sexo>\n"
            "            <turno>1</turno>\n"
            "            <tipoAtendimento>2</tipoAtendimento>\n"
            "            <pesoAcompanhamentoNutricional>70.4</pesoAcompanhamentoNutricional>\n"
            "            <alturaAcompanhamentoNutricional>162.5</alturaAcompanhamentoNutricional>\n"
            "            <aleitamentoMaterno>1</aleitamentoMaterno>\n"
            "            <dumDaGestante>1704067200000</dumDaGestante>\n"
            "            <idadeGestacional>10</idadeGestacional>\n"
            "            <atencaoDomiciliarModalidade>1</atencaoDomiciliarModalidade>\n"
            "            <problemaCondicaoAvaliada>\n"
            "                <ciaps>ABP001</ciaps>\n"
            "                <ciaps>W78</ciaps>\n"
            "                <outroCiap1>A03</outroCiap1>\n"
            "                <outroCiap2>K86</outroCiap2>\n"
            "                <cid10>Z349</cid10>\n"
            "                <cid10_2>I10</cid10_2>\n"
            "            </problemaCondicaoAvaliada>\n"
            "            <exame>\n"
            "                <codigoExame>0202010473</codigoExame>\n"
            "                <solicitadoAvaliado>S</solicitadoAvaliado>\n"
            "                <solicitadoAvaliado>A</solicitadoAvaliado>\n"
            "            </exame>\n"
            "            <vacinaEmDia>true</vacinaEmDia>\n"
            "            <ficouEmObservacao>false</ficouEmObservacao>\n"
            "            <emultis>2</emultis>\n"
            "            <condutas>1</condutas>\n"
            "            <condutas>12</condutas>\n"
            "            <stGravidezPlanejada>true</stGravidezPlanejada>\n"
            "            <nuGestasPrevias>0</nuGestasPrevias>\n"
            "            <nuPartos>0</nuPartos>\n"
            "            <racionalidadeSaude>3</racionalidadeSaude>\n"
            "            <perimetroCefalico>34.25</perimetroCefalico>\n"
            "            <dataHoraInicialAtendimento>1710070200000</dataHoraInicialAtendimento>\n"
            "            <dataHoraFinalAtendimento>1710071100000</dataHoraFinalAtendimento>\n"
            "        </atendimentosIndividuais>\n"
            "        <tpCdsOrigem>3</tpCdsOrigem>\n"
            "        <uuidFicha>2765440-0000000101-FDAI-0000-0000-0000000002</uuidFicha>\n"
            "    </ns4:fichaAtendimentoIndividualMasterTransport>\n");
  // The exact text above covers the record only, while this check takes the whole document,
  // envelope included, and compares it with the unit's tables. An empty vector means no structural
  // fault was found.
  EXPECT_EQ(FaltasEstruturaESUS(dadotransporte_FAI(), doc.Texto()), std::vector<std::string>{});
}

// An attendance without lists writes none; two attendances stand side by side; a
// weight of 3.25 keeps its point and a height of 150 has no fraction part.
TEST_F(RegistroFAI, ListsAndDecimals) {
  TDocumentoESUS doc(dadotransporte_FAI());
  TNoESUS f = OpenTransportEnvelope(doc).Lista("fichaAtendimentoIndividualMaster").Add();
  // The list handle is kept so that both attendances go through it and can be counted at the end.
  TListaESUS atendimentos = f.Lista("atendimentosIndividuais");
  TNoESUS a = atendimentos.Add();
  a.SetDecimal("pesoAcompanhamentoNutricional", 3.25);
  a.SetDecimal("alturaAcompanhamentoNutricional", 150);
  // Adding b does not disturb a, which is used again in the refusals at the end.
  TNoESUS b = atendimentos.Add();
  b.SetInt64("turno", 3);
  // Filho creates the parent element on the way, so one chained call gives
  // problemaCondicaoAvaliada with a single ciaps inside.
  b.Filho("problemaCondicaoAvaliada").Lista("ciaps").AddTexto("A01");
  EXPECT_EQ(atendimentos.Count(), 2);
  // Neither attendance shows an empty placeholder for lists such as exame or condutas, since
  // nobody asked for them.
  EXPECT_EQ(ElementoFAI(doc),
            "    <ns4:fichaAtendimentoIndividualMasterTransport>\n"
            "        <atendimentosIndividuais>\n"
            "            <pesoAcompanhamentoNutricional>3.25</pesoAcompanhamentoNutricional>\n"
            "            <alturaAcompanhamentoNutricional>150</alturaAcompanhamentoNutricional>\n"
            "        </atendimentosIndividuais>\n"
            "        <atendimentosIndividuais>\n"
            "            <turno>3</turno>\n"
            "            <problemaCondicaoAvaliada>\n"
            "                <ciaps>A01</ciaps>\n"
            "            </problemaCondicaoAvaliada>\n"
            "        </atendimentosIndividuais>\n"
            "    </ns4:fichaAtendimentoIndividualMasterTransport>\n");
  // What the layout does not declare, or another value type, is refused.
  EXPECT_THROW(a.SetTexto("peso", "70"), Exception);
  // The name is right but the setter is not: this element took SetDecimal above, and a whole
  // number is not converted for it.
  EXPECT_THROW(a.SetInt64("pesoAcompanhamentoNutricional", 70), Exception);
  // Names are looked up per parent. ciaps exists under problemaCondicaoAvaliada, so asking the
  // attendance for it fails.
  EXPECT_THROW(a.Lista("ciaps"), Exception);
  // The item type of a list is fixed as well: ciaps took text above and refuses a number. The
  // refusals come after the text comparison, so they cannot affect it.
  EXPECT_THROW(b.Filho("problemaCondicaoAvaliada").Lista("ciaps").AddInt64(1), Exception);
}

}  // namespace
}  // namespace vel::esus
