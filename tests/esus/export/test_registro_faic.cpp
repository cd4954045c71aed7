// The complete individual attendance record of the dadotransporte_FAIC unit against
// the layout's tables: every element of every type written in declared order
// against a hand-written record, its structure (the two "exame" told by their
// parent), and the layout's edge cases.
#include <gtest/gtest.h>

#include <string>

#include "esus/export/apoio_teste_esus.h"
#include "esus/export/u_dadotransporte.h"
#include "platform/core/errors.h"
#include "platform/core/settings.h"

namespace vel::esus {
namespace {

// Fills a record of the complete unit with a value for each element it expects, then checks both
// the exact text and the structure. A second test covers repeated elements, the name exame that
// means different things under different parents, and documents altered by hand that the structure
// check must reject. It also builds a document of the simplified unit to show that elements of the
// complete one are refused there. As the namespace comes from shared process settings, the fixture
// sets it before each test and blanks it afterwards.
class RegistroFAIC : public ::testing::Test {
 protected:
  // Must come before the body creates its first TDocumentoESUS, which is why it sits in the
  // fixture and not in the tests.
  void SetUp() override { Settings::Process().Set("ESUS", "HostNamespace", "http://teste.invalid"); }
  // Overwrites the entry with an empty string so that the test host does not stay behind for later
  // tests in the same process.
  void TearDown() override { Settings::Process().Set("ESUS", "HostNamespace", ""); }
};

// The record element's lines of the document.
std::string ElementoFAIC(const TDocumentoESUS& doc) {
  // Both individual attendance units write the same element name, so this search text is the same
  // as the one for the simplified unit. Only the unit given to the document tells them apart.
  return RegistroTesteESUS(doc.Texto(), "ns4:fichaAtendimentoIndividualMasterTransport");
}

// Input order and expected order match line by line, since the writer follows the calls. A new
// element needs a setter and an expected line at the same position.
TEST_F(RegistroFAIC, EveryElementOfTheLayoutInDeclaredOrder) {
  TDocumentoESUS doc(dadotransporte_FAIC());
  TNoESUS env = OpenTransportEnvelope(doc);
  // f is the record itself. The header, the attendances and the two closing elements are all set
  // on it or on nodes taken from it.
  TNoESUS f = env.Lista("fichaAtendimentoIndividualMaster").Add();
  TNoESUS h = f.Filho("headerTransport");
  TNoESUS lp = h.Filho("lotacaoFormPrincipal");
  lp.SetTexto("profissionalCNS", "796030824628194");
  lp.SetTexto("cboCodigo_2002", "225142");
  lp.SetTexto("cnes", "2765440");
  lp.SetTexto("ine", "0001234567");
  // A second child with the same four fields as lotacaoFormPrincipal. The values differ in three
  // of them, so a mix-up between the two nodes would show in the text.
  TNoESUS lc = h.Filho("lotacaoFormAtendimentoCompartilhado");
  lc.SetTexto("profissionalCNS", "737215901092815");
  lc.SetTexto("cboCodigo_2002", "223505");
  lc.SetTexto("cnes", "2765440");
  lc.SetTexto("ine", "0001234583");
  h.SetInt64("dataAtendimento", 1715385600000);
  h.SetTexto("codigoIbgeMunicipio", "3199999");

  TNoESUS a = f.Lista("atendimentosIndividuais").Add();
  a.SetTexto("numeroProntuario", "1004521");
  a.SetTexto("cnsCidadao", "704300000000011");
  a.SetTexto("cpfCidadao", "61420835726");
  // A negative number on purpose: the element must keep its sign, so the value has to travel as a
  // signed 64-bit integer and come out as -86400000.
  a.SetInt64("dataNascimento", -86400000);
  a.SetInt64("localDeAtendimento", 1);
  a.SetInt64("sexo", 4);
  a.SetInt64("turno", 1);
  a.SetInt64("tipoAtendimento", 2);
  a.SetDecimal("pesoAcompanhamentoNutricional", 72.4);
  // The whole number 168 becomes a decimal argument here, yet it is written as 168 and not as
  // 168.0.
  a.SetDecimal("alturaAcompanhamentoNutricional", 168);
  a.SetInt64("aleitamentoMaterno", 4);
  a.SetInt64("dumDaGestante", 1704153600000);
  a.SetInteiro("idadeGestacional", 18);
  a.SetInt64("atencaoDomiciliarModalidade", 2);
  TNoESUS p = a.Filho("problemaCondicaoAvaliada");
  p.Lista("ciaps").AddTexto("ABP020");
  p.SetTexto("outroCiap1", "K87");
  p.SetTexto("outroCiap2", "A03");
  p.SetTexto("cid10", "A099");
  p.SetTexto("cid10_2", "I10");
  // Under the attendance, exame is a repeated element with children. Compare the plain text
  // element of the same name inside resultadosExames further down.
  TNoESUS x = a.Lista("exame").Add();
  x.SetTexto("codigoExame", "ABEX002");
  x.Lista("solicitadoAvaliado").AddTexto("S");
  x.Lista("solicitadoAvaliado").AddTexto("A");
  a.SetLogico("vacinaEmDia", true);
  a.SetLogico("ficouEmObservacao", true);
  // finalizadorObservacao is a single child, so it is reached with Filho, and it lies between
  // ficouEmObservacao and the nasfs list in the expected text.
  TNoESUS fo = a.Filho("finalizadorObservacao");
  fo.SetTexto("profissionalCNS", "700000000000001");
  fo.SetTexto("cboCodigo_2002", "225125");
  fo.SetTexto("cnes", "2765440");
  fo.SetTexto("ine", "0000000007");
  // The three number lists are filled one after another and each item becomes its own element.
  // There is no wrapping element around a list.
  a.Lista("nasfs").AddInt64(1);
  a.Lista("emultis").AddInt64(2);
  a.Lista("condutas").AddInt64(3);
  a.SetLogico("stGravidezPlanejada", false);
  a.SetInteiro("nuGestasPrevias", 2);
  a.SetInteiro("nuPartos", 1);
  a.SetInt64("racionalidadeSaude", 6);
  a.SetDecimal("perimetroCefalico", 34.25);
  a.SetInt64("dataHoraInicialAtendimento", 1715344200000);
  // Start and end carry the same value, and the record still writes both. Nothing is dropped for
  // being equal to its neighbour.
  a.SetInt64("dataHoraFinalAtendimento", 1715344200000);
  // Each medicine is a node of its own, so its fields must be set on md and not on the attendance.
  TNoESUS md = a.Lista("medicamentos").Add();
  md.SetTexto("codigoCatmat", "BR0267530");
  // Zero is a real value for this element and must appear as 0, not vanish as if it were unset.
  md.SetInt64("viaAdministracao", 0);
  // Holds a comma and accented letters to show that free text reaches the document unchanged. The
  // literal here and the one in the expected record must be saved in the same encoding.
  md.SetTexto("dose", "1 comprimido, após o café");
  md.SetLogico("doseUnica", false);
  md.SetLogico("usoContinuo", true);
  md.SetInt64("doseFrequenciaTipo", 1);
  // This one is text although it looks like a number, while doseFrequenciaQuantidade on the next
  // line is an integer. The similar names make it easy to pick the wrong setter, and that throws.
  md.SetTexto("doseFrequencia", "2");
  md.SetInteiro("doseFrequenciaQuantidade", 8);
  md.SetInt64("doseFrequenciaUnidadeMedida", 1);
  md.SetInt64("dtInicioTratamento", 1715385600000);
  md.SetInteiro("duracaoTratamento", 7);
  md.SetInt64("duracaoTratamentoMedida", 2);
  md.SetInteiro("quantidadeReceitada", 14);
  TNoESUS en = a.Lista("encaminhamentos").Add();
  en.SetInt64("especialidade", 49);
  en.SetTexto("hipoteseDiagnosticoCid10", "I10");
  en.SetTexto("hipoteseDiagnosticoCiap2", "K86");
  en.SetInt64("classificacaoRisco", 3);
  TNoESUS re = a.Lista("resultadosExames").Add();
  // Here exame is a plain text value, set directly on the result node.
  re.SetTexto("exame", "ABEX008");
  re.SetInt64("dataSolicitacao", 1714953600000);
  re.SetInt64("dataRealizacao", 1715040000000);
  re.SetInt64("dataResultado", 1715385600000);
  // A list inside a list item: each Add on resultadoExame nests one more level, under this
  // resultadosExames and no other.
  TNoESUS rv = re.Lista("resultadoExame").Add();
  rv.SetInteiro("tipoResultado", 1);
  // The result is text, so 6.8 is copied as given and no decimal formatting takes part.
  rv.SetTexto("valorResultado", "6.8");
  a.SetTexto("uuidRnds", "rnds-1");
  a.SetInt64("tipoParticipacaoCidadao", 2);
  a.SetInt64("tipoParticipacaoProfissionalConvidado", 2);
  // Back on the record node: these two are written after the attendance is closed, so they must
  // not be set on a.
  f.SetInteiro("tpCdsOrigem", 3);
  f.SetTexto("uuidFicha", "2765440-0000002350-FDAI-0000-0000-0000000002");

  // Compared as one string, so a wrong indent, a swapped line or a missing line break fails just
  // like a wrong value.
  EXPECT_EQ(ElementoFAIC(doc),
            "    <ns4:fichaAtendimentoIndividualMasterTransport>\n"
            "        <headerTransport>\n"
            "            <lotacaoFormPrincipal>\n"
            "                <profissionalCNS>796030824628194</profissionalCNS>\n"
            "                <cboCodigo_2002>225142</cboCodigo_2002>\n"
            "                <cnes>2765440</cnes>\n"
            "                <ine>0001234567</ine>\n"
            "            </lotacaoFormPrincipal>\n"
            "            <lotacaoFormAtendimentoCompartilhado>\n"
            "                <profissionalCNS>737215901092815</profissionalCNS>\n"
            "                <cboCodigo_2002>223505</cboCodigo_2002>\n"
            "                <cnes>2765440</cnes>\n"
            "                <ine>0001234583</ine>\n"
            "            </lotacaoFormAtendimentoCompartilhado>\n"
            "            <dataAtendimento>1715385600000</dataAtendimento>\n"
            "            <codigoIbgeMunicipio>3199999</codigoIbgeMunicipio>\n"
            "        </headerTransport>\n"
            "        <atendimentosIndividuais>\n"
            "            <numeroProntuario>1004521</numeroProntuario>\n"
            "            <cnsCidadao>704300000000011</cnsCidadao>\n"
            "            <cpfCidadao>61420835726</cpfCidadao>\n"
            "            <dataNascimento>-86400000</dataNascimento>\n"
            "            <localDeAtendimento>1</localDeAtendimento>\n"
            "            <sexo>4</sexo>\n"
            "            <turno>1</turno>\n"
            "            <tipoAtendimento>2</tipoAtendimento>\n"
            "            <pesoAcompanhamentoNutricional>72.4</pesoAcompanhamentoNutricional>\n"
            "            <alturaAcompanhamentoNutricional>168</alturaAcompanhamentoNutricional>\n"
            "            <aleitamentoMaterno>4</aleitamentoMaterno>\n"
            "            <dumDaGestante>1704153600000</dumDaGestante>\n"
            "            <idadeGestacional>18</idadeGestacional>\n"
            "            <atencaoDomiciliarModalidade>2</atencaoDomiciliarModalidade>\n"
            "            <problemaCondicaoAvaliada>\n"
            "                <ciaps>ABP020</ciaps>\n"
            "                <outroCiap1>K87</outroCiap1>\n"
            "                <outroCiap2>A03</outroCiap2>\n"
            "                <cid10>A099</cid10>\n"
            "                <cid10_2>I10</cid10_2>\n"
            "            </problemaCondicaoAvaliada>\n"
            "            <exame>\n"
            "                <codigoExame>ABEX002</codigoExame>\n"
            "                <solicitadoAvaliado>S</solicitadoAvaliado>\n"
            "                <solicitadoAvaliado>A</solicitadoAvaliado>\n"
            "            </exame>\n"
            "            <vacinaEmDia>true</vacinaEmDia>\n"
            "            <ficouEmObservacao>true</ficouEmObservacao>\n"
            "            <finalizadorObservacao>\n"
            "                <profissionalCNS>700000000000001</profissionalCNS>\n"
            "                <cboCodigo_2002>225125</cboCodigo_2002>\n"
            "                <cnes>2765440</cnes>\n"
            "                <ine>0000000007</ine>\n"
            "            </finalizadorObservacao>\n"
            "            <nasfs>1</nasfs>\n"
            "            <emultis>2</emultis>\n"
            "            <condutas>3</condutas>\n"
            "            <stGravidezPlanejada>false</stGravidezPlanejada>\n"
            "            <nuGestasPrevias>2</nuGestasPrevias>\n"
            "            <nuPartos>1</nuPartos>\n"
            "            <racionalidadeSaude>6</racionalidadeSaude>\n"
            "            <perimetroCefalico>34.25</perimetroCefalico>\n"
            "            <dataHoraInicialAtendimento>1715344200000</dataHoraInicialAtendimento>\n"
            "            <dataHoraFinalAtendimento>1715344200000</dataHoraFinalAtendimento>\n"
            "            <medicamentos>\n"
            "                <codigoCatmat>BR0267530</codigoCatmat>\n"
            "                <viaAdministracao>0</viaAdministracao>\n"
            "                <dose>1 comprimido, após o café</dose>\n"
            "                <doseUnica>false</doseUnica>\n"
            "                <usoContinuo>true</usoContinuo>\n"
            "                <doseFrequenciaTipo>1</doseFrequenciaTipo>\n"
            "                <doseFrequencia>2</doseFrequencia>\n"
            "                <doseFrequenciaQuantidade>8</doseFrequenciaQuantidade>\n"
            "                <doseFrequenciaUnidadeMedida>1</doseFrequenciaUnidadeMedida>\n"
            "                <dtInicioTratamento>1715385600000</dtInicioTratamento>\n"
            "                <duracaoTratamento>7</duracaoTratamento>\n"
            "                <duracaoTratamentoMedida>2</duracaoTratamentoMedida>\n"
            "                <quantidadeReceitada>14</quantidadeReceitada>\n"
            "            </medicamentos>\n"
            "            <encaminhamentos>\n"
            "                <especialidade>49</especialidade>\n"
            "                <hipoteseDiagnosticoCid10>I10</hipoteseDiagnosticoCid10>\n"
            "                <hipoteseDiagnosticoCiap2>K86</hipoteseDiagnosticoCiap2>\n"
            "                <classificacaoRisco>3</classificacaoRisco>\n"
            "            </encaminhamentos>\n"
            "            <resultadosExames>\n"
            "                <exame>ABEX008</exame>\n"
            "                <dataSolicitacao>1714953600000</dataSolicitacao>\n"
            "                <dataRealizacao>1715040000000</dataRealizacao>\n"
            "                <dataResultado>1715385600000</dataResultado>\n"
            "                <resultadoExame>\n"
            "                    <tipoResultado>1</tipoResultado>\n"
            "                    <valorResultado>6.8</valorResultado>\n"
            "                </resultadoExame>\n"
            "            </resultadosExames>\n"
            "            <uuidRnds>rnds-1</uuidRnds>\n"
            "            <tipoParticipacaoCidadao>2</tipoParticipacaoCidadao>\n"
            "            <tipoParticipacaoProfissionalConvidado>2</tipoParticipacaoProfissionalConvidado>\n"
            "        </atendimentosIndividuais>\n"
            "        <tpCdsOrigem>3</tpCdsOrigem>\n"
            "        <uuidFicha>2765440-0000002350-FDAI-0000-0000-0000000002</uuidFicha>\n"
            "    </ns4:fichaAtendimentoIndividualMasterTransport>\n");
  // Repeats the judgement from the tables' side: a record typed wrongly on both sides above could
  // still match itself, but would have to satisfy the unit's declared structure as well.
  EXPECT_EQ(FaltasEstruturaESUS(dadotransporte_FAIC(), doc.Texto()), std::vector<std::string>{});
}

// Lists without a wrapper: two medicines side by side, a result with two values;
// the two "exame" each of its parent's kind; the simplified unit has none of the
// complete one's elements.
TEST_F(RegistroFAIC, ListsTheTwoExamsAndWhatTheSimplifiedUnitLacks) {
  TDocumentoESUS doc(dadotransporte_FAIC());
  // The envelope and record nodes are not kept, because this test needs only the attendance. The
  // chain creates both on the way down.
  TNoESUS a =
      OpenTransportEnvelope(doc).Lista("fichaAtendimentoIndividualMaster").Add().Lista("atendimentosIndividuais").Add();
  // Two separate calls to Lista give two medicines, which shows that the list is found again by
  // name and that Add never reuses an item.
  a.Lista("medicamentos").Add().SetTexto("codigoCatmat", "BR0267530");
  a.Lista("medicamentos").Add().SetTexto("codigoCatmat", "BR0271098");
  TNoESUS re = a.Lista("resultadosExames").Add();
  re.SetTexto("exame", "ABEX009");
  // Both values hang on the same result: one resultadosExames with two resultadoExame elements,
  // 130 first and 3.25 second.
  re.Lista("resultadoExame").Add().SetTexto("valorResultado", "130");
  re.Lista("resultadoExame").Add().SetTexto("valorResultado", "3.25");
  // Set last on purpose or not, the weight is written last. The text follows the calls, although
  // the full record above has the weight before the lists.
  a.SetDecimal("pesoAcompanhamentoNutricional", 3.25);
  a.SetDecimal("alturaAcompanhamentoNutricional", 150);
  EXPECT_EQ(ElementoFAIC(doc),
            "    <ns4:fichaAtendimentoIndividualMasterTransport>\n"
            "        <atendimentosIndividuais>\n"
            "            <medicamentos>\n"
            "                <codigoCatmat>BR0267530</codigoCatmat>\n"
            "            </medicamentos>\n"
            "            <medicamentos>\n"
            "                <codigoCatmat>BR0271098</codigoCatmat>\n"
            "            </medicamentos>\n"
            "            <resultadosExames>\n"
            "                <exame>ABEX009</exame>\n"
            "                <resultadoExame>\n"
            "                    <valorResultado>130</valorResultado>\n"
            "                </resultadoExame>\n"
            "                <resultadoExame>\n"
            "                    <valorResultado>3.25</valorResultado>\n"
            "                </resultadoExame>\n"
            "            </resultadosExames>\n"
            "            <pesoAcompanhamentoNutricional>3.25</pesoAcompanhamentoNutricional>\n"
            "            <alturaAcompanhamentoNutricional>150</alturaAcompanhamentoNutricional>\n"
            "        </atendimentosIndividuais>\n"
            "    </ns4:fichaAtendimentoIndividualMasterTransport>\n");
  // Still no faults, even though weight and height come after the lists. The structure check
  // therefore does not report this departure from the declared order, and only the exact text
  // comparison would notice it.
  EXPECT_EQ(FaltasEstruturaESUS(dadotransporte_FAIC(), doc.Texto()), std::vector<std::string>{});
  // The same name gives opposite answers for two parents: on the result node a list is refused, on
  // the attendance a text is refused.
  EXPECT_THROW(re.Lista("exame"), Exception);               // a string here
  EXPECT_THROW(a.SetTexto("exame", "ABEX009"), Exception);  // a list of exams here
  // Add succeeds before SetTexto throws, so a third medicine has already been added when the text
  // is read below. The replacements find their place by content, so the extra element does not
  // shift them.
  EXPECT_THROW(a.Lista("medicamentos").Add().SetTexto("viaAdministracao", "0"), Exception);

  // A complex "exame" inside a result, or a string one inside the attendance, is
  // not the layout's tree.
  const std::string texto = doc.Texto();
  // Each altered document starts from its own copy of texto, so the two changes are never
  // combined.
  std::string trocado = texto;
  // 22 is the length of the text being replaced: 7 for the start tag, 7 for ABEX009 and 8 for the
  // end tag. If the search found nothing, replace would throw out_of_range, so a changed sample
  // value cannot pass unnoticed.
  trocado.replace(trocado.find("<exame>ABEX009</exame>"), 22, "<exame>\n<codigoExame>ABEX009</codigoExame>\n</exame>");
  // Expects some fault without fixing its wording, so the messages can be reworded freely.
  EXPECT_NE(FaltasEstruturaESUS(dadotransporte_FAIC(), trocado), std::vector<std::string>{});
  std::string solto = texto;
  // A replaced length of 0 makes this an insertion. The search text includes the twelve-space
  // indent, so the new line lands at the start of the weight's line, as a direct child of the
  // attendance.
  solto.replace(solto.find("            <pesoAcompanhamentoNutricional>"), 0, "            <exame>ABEX009</exame>\n");
  EXPECT_NE(FaltasEstruturaESUS(dadotransporte_FAIC(), solto), std::vector<std::string>{});

  // A separate document with the other unit. The fields allowed on a node depend on the unit its
  // document was created with, not on the element name, which is the same in both.
  TDocumentoESUS simples(dadotransporte_FAI());
  TNoESUS s =
      OpenTransportEnvelope(simples).Lista("fichaAtendimentoIndividualMaster").Add().Lista("atendimentosIndividuais").Add();
  // Lista itself must throw, before any Add. The name is streamed into the message because a
  // failure inside the loop would otherwise not say which list was accepted.
  for (const char* lista : {"nasfs", "medicamentos", "encaminhamentos", "resultadosExames"})
    EXPECT_THROW(s.Lista(lista), Exception) << lista;
  // The refusal covers plain values and single children as well as lists, so each of the three
  // ways to reach an element is tried.
  EXPECT_THROW(s.SetInt64("tipoParticipacaoCidadao", 2), Exception);
  EXPECT_THROW(s.Filho("finalizadorObservacao"), Exception);
}

}  // namespace
}  // namespace vel::esus
