// The dental attendance record of the dadotransporte_FAO unit against the layout's
// tables: every element of every type written in declared order against a
// hand-written record, its structure, and the layout's edge cases.
#include <gtest/gtest.h>

#include <string>

#include "esus/export/apoio_teste_esus.h"
#include "esus/export/u_dadotransporte.h"
#include "platform/core/errors.h"
#include "platform/core/settings.h"

namespace vel::esus {
namespace {

// Writes dental attendance records through the node calls and compares them with hand-typed text.
// One test fills the record and runs the structure check, the other pins down what happens to
// elements that are touched, only read, or left alone. ElementoFAO cuts the record out of the
// document so that the envelope does not enter the comparison. Document creation comes after the
// fixture has set the process-wide namespace, which is blanked again after each test.
class RegistroFAO : public ::testing::Test {
 protected:
  // The value only has to be present and constant, as the compared text starts below the envelope.
  void SetUp() override { Settings::Process().Set("ESUS", "HostNamespace", "http://teste.invalid"); }
  void TearDown() override { Settings::Process().Set("ESUS", "HostNamespace", ""); }
};

// The record element's lines of the document (its start and end tags included).
std::string ElementoFAO(const TDocumentoESUS& doc) {
  // Kept in a local so that both positions refer to the same string.
  const std::string t = doc.Texto();
  const size_t a = t.find("    <ns4:fichaAtendimentoOdontologicoMasterTransport>");
  const std::string fim = "    </ns4:fichaAtendimentoOdontologicoMasterTransport>\n";
  // Searches from the end, so if a document held several records the cut would run from the first
  // start tag to the last end tag.
  const size_t b = t.rfind(fim);
  // With a tag missing, the whole document is returned. The comparison then fails and prints
  // everything there is, which helps more than an empty string.
  if (a == std::string::npos || b == std::string::npos) return t;
  // The length has to add the end tag, because b marks its beginning. With a = 100, b = 400 and a
  // 55-character end line, 355 characters are taken, up to and including the line break.
  return t.substr(a, b + fim.size() - a);
}

// This record begins with uuidFicha and tpCdsOrigem and ends with the header, the reverse of the
// individual attendance records. The calls follow that order, since it decides the text.
TEST_F(RegistroFAO, EveryElementOfTheLayoutInDeclaredOrder) {
  TDocumentoESUS doc(dadotransporte_FAO());
  TNoESUS env = OpenTransportEnvelope(doc);
  TNoESUS f = env.Lista("fichaAtendimentoOdontologicoMaster").Add();
  f.SetTexto("uuidFicha", "1234567-0000004321-FDAO-0000-0000-0000000012");
  f.SetInteiro("tpCdsOrigem", 3);
  TNoESUS a = f.Lista("atendimentosOdontologicos").Add();
  a.SetTexto("numProntuario", "1004321");
  a.SetTexto("cnsCidadao", "700000000004321");
  a.SetTexto("cpfCidadao", "12345678909");
  a.SetInt64("dtNascimento", 643248000000);
  a.SetInt64("localAtendimento", 1);
  a.SetLogico("gestante", true);
  a.SetLogico("necessidadesEspeciais", false);
  a.SetInt64("tipoAtendimento", 2);
  // 16 is added before 15 and must come out that way: lists keep the order of the calls and are
  // not sorted.
  a.Lista("tiposEncamOdonto").AddInt64(16);
  a.Lista("tiposEncamOdonto").AddInt64(15);
  a.Lista("tiposFornecimOdonto").AddInt64(1);
  a.Lista("tiposVigilanciaSaudeBucal").AddInt64(99);
  a.Lista("tiposConsultaOdonto").AddInt64(2);
  TNoESUS p = a.Lista("procedimentosRealizados").Add();
  p.SetTexto("coMsProcedimento", "ABPO001");
  // Declared as an integer, so it needs SetInteiro. The 64-bit setter is refused for it, as the
  // second test shows.
  p.SetInteiro("quantidade", 32);
  a.SetInt64("turno", 1);
  a.SetInt64("sexo", 1);
  a.SetInt64("dataHoraInicialAtendimento", 1710070200000);
  a.SetInt64("dataHoraFinalAtendimento", 1710071100000);
  // Touched only now, because a header opened earlier would also be written earlier.
  TNoESUS h = f.Filho("headerTransport");
  TNoESUS lp = h.Filho("lotacaoFormPrincipal");
  lp.SetTexto("profissionalCNS", "898001160347225");
  lp.SetTexto("cboCodigo_2002", "223208");
  lp.SetTexto("cnes", "1234567");
  lp.SetTexto("ine", "0001234567");
  // No ine is set for the second professional. The element is then simply absent, and the
  // structure check below accepts that.
  TNoESUS c = h.Filho("lotacaoFormAtendimentoCompartilhado");
  c.SetTexto("profissionalCNS", "700000000000001");
  c.SetTexto("cboCodigo_2002", "322430");
  c.SetTexto("cnes", "1234567");
  h.SetInt64("dataAtendimento", 1710115200000);
  h.SetTexto("codigoIbgeMunicipio", "3199999");

  EXPECT_EQ(ElementoFAO(doc),
            "    <ns4:fichaAtendimentoOdontologicoMasterTransport>\n"
            "        <uuidFicha>1234567-0000004321-FDAO-0000-0000-0000000012</uuidFicha>\n"
            "        <tpCdsOrigem>3</tpCdsOrigem>\n"
            "        <atendimentosOdontologicos>\n"
            "            <numProntuario>1004321</numProntuario>\n"
            "            <cnsCidadao>700000000004321</cnsCidadao>\n"
            "            <cpfCidadao>12345678909</cpfCidadao>\n"
            "            <dtNascimento>643248000000</dtNascimento>\n"
            "            <localAtendimento>1</localAtendimento>\n"
            "            <gestante>true</gestante>\n"
            "            <necessidadesEspeciais>false</necessidadesEspeciais>\n"
            "            <tipoAtendimento>2</tipoAtendimento>\n"
            "            <tiposEncamOdonto>16</tiposEncamOdonto>\n"
            "            <tiposEncamOdonto>15</tiposEncamOdonto>\n"
            "            <tiposFornecimOdonto>1</tiposFornecimOdonto>\n"
            "            <tiposVigilanciaSaudeBucal>99</tiposVigilanciaSaudeBucal>\n"
            "            <tiposConsultaOdonto>2</tiposConsultaOdonto>\n"
            "            <procedimentosRealizados>\n"
            "                <coMsProcedimento>ABPO001</coMsProcedimento>\n"
            "                <quantidade>32</quantidade>\n"
            "            </procedimentosRealizados>\n"
            "            <turno>1</turno>\n"
            "            <sexo>1</sexo>\n"
            "            <dataHoraInicialAtendimento>1710070200000</dataHoraInicialAtendimento>\n"
            "            <dataHoraFinalAtendimento>1710071100000</dataHoraFinalAtendimento>\n"
            "        </atendimentosOdontologicos>\n"
            "        <headerTransport>\n"
            "            <lotacaoFormPrincipal>\n"
            "                <profissionalCNS>898001160347225</profissionalCNS>\n"
            "                <cboCodigo_2002>223208</cboCodigo_2002>\n"
            "                <cnes>1234567</cnes>\n"
            "                <ine>0001234567</ine>\n"
            "            </lotacaoFormPrincipal>\n"
            "            <lotacaoFormAtendimentoCompartilhado>\n"
            "                <profissionalCNS>700000000000001</profissionalCNS>\n"
            "                <cboCodigo_2002>322430</cboCodigo_2002>\n"
            "                <cnes>1234567</cnes>\n"
            "            </lotacaoFormAtendimentoCompartilhado>\n"
            "            <dataAtendimento>1710115200000</dataAtendimento>\n"
            "            <codigoIbgeMunicipio>3199999</codigoIbgeMunicipio>\n"
            "        </headerTransport>\n"
            "    </ns4:fichaAtendimentoOdontologicoMasterTransport>\n");
  // Judges the full document, not the cut-out record, against the unit's tables.
  EXPECT_EQ(FaltasEstruturaESUS(dadotransporte_FAO(), doc.Texto()), std::vector<std::string>{});
}

// Only what is touched, in touch order: three attendances side by side, two
// procedures inside one only, a list nothing was added to writes nothing, an
// empty header and an element only read stay empty, a false boolean is "false".
TEST_F(RegistroFAO, TouchOrderListsAndEmptyElements) {
  TDocumentoESUS doc(dadotransporte_FAO());
  TNoESUS f = OpenTransportEnvelope(doc).Lista("fichaAtendimentoOdontologicoMaster").Add();
  // The bare call is enough to create the element. It comes first here, so the empty header is
  // written before the attendances.
  f.Filho("headerTransport");
  TListaESUS atendimentos = f.Lista("atendimentosOdontologicos");
  TNoESUS a = atendimentos.Add();
  a.SetLogico("gestante", false);
  TListaESUS procs = a.Lista("procedimentosRealizados");
  // Each Add opens a new procedure, so the code and the quantity end up in two elements and not
  // together in one.
  procs.Add().SetTexto("coMsProcedimento", "0204010225");
  procs.Add().SetInteiro("quantidade", 2);
  TNoESUS b = atendimentos.Add();
  b.Lista("tiposConsultaOdonto").AddInt64(4);
  // Asking for a list writes nothing by itself, unlike Filho above, which leaves an empty element
  // behind.
  b.Lista("tiposFornecimOdonto");  // nothing added
  TNoESUS c = atendimentos.Add();
  // Reading an element that was never set returns 0 but also creates it, which is why the expected
  // text has an empty turno. Code that only wants to look at a value changes the document by doing
  // so.
  EXPECT_EQ(c.Int64("turno"), 0);
  EXPECT_EQ(atendimentos.Count(), 3);
  // procs counts the items of the first attendance only. The other two attendances have none.
  EXPECT_EQ(procs.Count(), 2);
  EXPECT_EQ(ElementoFAO(doc),
            "    <ns4:fichaAtendimentoOdontologicoMasterTransport>\n"
            "        <headerTransport/>\n"
            "        <atendimentosOdontologicos>\n"
            "            <gestante>false</gestante>\n"
            "            <procedimentosRealizados>\n"
            "                <coMsProcedimento>0204010225</coMsProcedimento>\n"
            "            </procedimentosRealizados>\n"
            "            <procedimentosRealizados>\n"
            "                <quantidade>2</quantidade>\n"
            "            </procedimentosRealizados>\n"
            "        </atendimentosOdontologicos>\n"
            "        <atendimentosOdontologicos>\n"
            "            <tiposConsultaOdonto>4</tiposConsultaOdonto>\n"
            "        </atendimentosOdontologicos>\n"
            "        <atendimentosOdontologicos>\n"
            "            <turno/>\n"
            "        </atendimentosOdontologicos>\n"
            "    </ns4:fichaAtendimentoOdontologicoMasterTransport>\n");
  // What the layout does not declare, or another value type, is refused.
  EXPECT_THROW(a.SetTexto("peso", "70"), Exception);
  // quantidade belongs to a procedure, not to the attendance, so the name is unknown at this
  // level.
  EXPECT_THROW(a.SetInt64("quantidade", 1), Exception);
  // A logical element takes no text, not even a letter that might be read as yes.
  EXPECT_THROW(a.SetTexto("gestante", "S"), Exception);
  // The name is declared here and SetInteiro accepted it above, so what is refused is the 64-bit
  // type.
  EXPECT_THROW(procs.Item(0).SetInt64("quantidade", 2), Exception);
  // Items of this list were added as numbers, and the text "1" is not converted to one.
  EXPECT_THROW(b.Lista("tiposConsultaOdonto").AddTexto("1"), Exception);
}

}  // namespace
}  // namespace vel::esus
