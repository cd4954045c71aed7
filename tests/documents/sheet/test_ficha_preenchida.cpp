// The filled encounter sheet: its PDF as the patient takes it (pdftotext), the row
// of FICHAATENDIMENTO_PDF kept once, when a stored PDF is shown instead of a new
// print, the layout rules, the save failure told, the PDF made at the session's end,
// and the evolutions it prints.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>

#include "documents/sheet/u_dm_ficha_preenchida.h"
#include "frame/sessao_main.h"
#include "frame/u_dm.h"
#include "frame/u_dm_velantrio.h"
#include "frame/u_mm.h"
#include "frame/u_registro_telas.h"
#include "platform/core/clock.h"
#include "platform/core/settings.h"
#include "support_sessao/sessao.h"

using namespace vel;
using namespace vel::test;
namespace fs = std::filesystem;

namespace {

// Runs pdftotext through a shell pipe and gathers its standard output. The path stands in single
// quotes so that spaces in the folder's name do not split it. An empty result means that the pipe
// did not open or that nothing was converted, so a check that some text is absent needs a second
// check that other text is present.
std::string TextoFichaPreenchida(const std::string& pdf) {
  std::string saida;
  // pclose is the deleter, so the child process is waited for on return; unique_ptr skips the
  // deleter when popen gave null, and the read loop tests for the same null.
  std::unique_ptr<FILE, int (*)(FILE*)> p(popen(("pdftotext -layout '" + pdf + "' -").c_str(), "r"), pclose);
  char buf[4096];
  size_t n;
  while (p && (n = fread(buf, 1, sizeof buf, p.get())) > 0) saida.append(buf, n);
  return saida;
}

// Returns the file's bytes unchanged, which lets the tests compare a marker text or the PDF
// signature. A file that cannot be opened gives an empty string, not an error.
std::string LerFichaPreenchida(const std::string& arquivo) {
  std::ifstream in(arquivo, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), {});
}

// Sheet 9601 of the session's unit: a patient, a professional with his council,
// a diagnosis, a certificate and an evolution.
struct FichaFichaPreenchida {
  // The order of these members matters: the client is opened on m and the folder path is built
  // from its database directory, so m must be constructed first and is destroyed last.
  Modulo m;
  std::unique_ptr<TestClient> c = SessaoNaUnidade(m);
  std::string u;
  fs::path pasta = fs::path(m.dbs.dir) / "PDF";
  // Fixes "today" as the day after the sheet's own date, so a PDF row dated by the clock can be
  // told from one that copied the date of the sheet.
  TestClock relogio{EncodeDate(2025, 3, 21) + EncodeTime(14, 30, 5)};
  // Writes the sheet and its child rows straight into the main database, without going through the
  // screens. A type passed in is stored as given and need not be in TIPOFICHA yet: LayoutRules
  // adds 'T9' after this has run.
  explicit FichaFichaPreenchida(const std::string& tipo = "") {
    // The setting outlives the fixture, so it is set before a PDF can be made and blanked by the
    // destructor. The folder itself is not created here; a test that puts a file there first has
    // to create it.
    Settings::Process().Set("Relatorios", "PastaPdf", pasta.string());
    // The unit comes from the session's own data module, read inside Run like the other session
    // objects in these tests. It then goes into the SQL as an unquoted number and into the
    // expected file names.
    c->Run([&] { u = dm().cdsUA.FieldByName("CD_UNIDADE").AsString(); });
    std::string t = tipo;
    // With no type asked for, the lowest code is taken; the test of two sheets repeats this query
    // to give its second sheet the same type.
    if (t.empty()) t = Um(m.dbs, "SELECT FIRST 1 CD_TIPOFICHA FROM TIPOFICHA ORDER BY CD_TIPOFICHA");
    Executa(m.dbs.main,
            "INSERT INTO FICHAATENDIMENTO (CD_UNIDADE, NFICHA, DATA, HORA, NMATRICULA, CD_ESPEC, CD_MEDICO, CD_TIPOFICHA, "
            "RECEITA, CONDUTA) VALUES (" +
                u + ", 9601, '2025-03-20', '09:00', 1, '001', '0000004', '" + t +
                "', 'Dor de garganta há três dias.', 'Repouso e hidratação.')");
    // The professional's row exists already, so it is changed rather than inserted; the printed
    // sheet is later searched for this council and number.
    Executa(m.dbs.main,
            "UPDATE CADMEDICO SET TIPCODIGO = 'CRM', NUMEROCR = '45123', UFCR = 'MG' WHERE CD_MEDICO = '0000004'");
    Executa(m.dbs.main, "INSERT INTO CIDFICHA (CD_UNIDADE, NFICHA, CD_CID) VALUES (" + u + ", 9601, 'J06.9')");
    // Two days of leave for the same diagnosis: the sheet is expected to print them as
    // "AFASTAMENTO" and "2 DIAS".
    Executa(m.dbs.main,
            "INSERT INTO FICHAATENDIMENTO_ATESTADO (CD_UNIDADE, NFICHA, CD_ATESTADO, FLG_TIPO, CD_CID, QT_DIAS, CD_MEDICO) "
            "VALUES (" +
                u + ", 9601, 1, 'A', 'J06.9', 2, '0000004')");
    Executa(m.dbs.main,
            "INSERT INTO FICHAATENDIMENTO_EVOLUCAO (CD_UNIDADE, NFICHA, CD_ITEM, DATA, CD_MEDICO, EVOLUCAO) VALUES (" + u +
                ", 9601, 1, '2025-03-20 09:30', '0000004', 'Orofaringe hiperemiada, sem placas.')");
  }
  ~FichaFichaPreenchida() { Settings::Process().Set("Relatorios", "PastaPdf", ""); }
  // Makes the PDF without opening the print screen and returns its full path, or an empty string
  // when no layout is found or the row cannot be saved. Ficha is set on every call because the
  // data module keeps its state between calls.
  std::string Gera() {
    std::string r;
    c->Run([&] {
      dmiFichaPreenchida().Ficha = 9601;
      r = dmiFichaPreenchida().GerarPDF();
    });
    return r;
  }
  // Takes the route of the print button. Layout is overwritten even when empty, so a layout from
  // an earlier call cannot leak in, and Arquivo is cleared so that a name found there afterwards
  // was set by this print.
  void Imprime(const std::string& layout = "") {
    c->Run([&] {
      TdmiFichaPreenchida& f = dmiFichaPreenchida();
      f.Ficha = 9601;
      f.Layout = layout;
      f.Arquivo.clear();
      f.Imprimir();
    });
  }
};

}  // namespace

TEST(FichaPreenchida, PdfReadsAsTheSheetAndItsRowIsKeptOnce) {
  FichaFichaPreenchida k;
  const std::string arquivo = k.Gera();
  EXPECT_EQ(fs::path(arquivo).filename().string(), "FICHA_" + k.u + "-9601.pdf");
  ASSERT_TRUE(fs::exists(arquivo)) << arquivo;
  const std::string t = TextoFichaPreenchida(arquivo);
  // The expected names are read from the database instead of being written out, so the test still
  // holds if the seeded names change.
  const std::string unidade = Um(k.m.dbs, "SELECT NOMEFANTASIA FROM CADUNI WHERE CD_UNIDADE = " + k.u);
  const std::string paciente = Um(k.m.dbs, "SELECT NOME FROM CADSOCIAL WHERE NMATRICULA = 1");
  const std::string medico = Um(k.m.dbs, "SELECT NOME FROM CADMEDICO WHERE CD_MEDICO = '0000004'");
  for (const std::string& s : {std::string("FICHA DE ATENDIMENTO"),
                               unidade,
                               std::string("A) IDENTIFICAÇÃO DO PACIENTE"),
                               paciente,
                               std::string("B) IDENTIFICAÇÃO DO ATENDIMENTO"),
                               std::string("9601"),
                               std::string("HIPÓTESE DIAGNÓSTICA"),
                               std::string("J06.9"),
                               std::string("SUBJETIVO"),
                               std::string("Dor de garganta há três dias."),
                               std::string("PLANO/CONDUTA"),
                               std::string("Repouso e hidratação."),
                               std::string("ATESTADOS"),
                               std::string("AFASTAMENTO"),
                               std::string("2 DIAS"),
                               std::string("Orofaringe hiperemiada"),
                               std::string("C) DESCRIÇÃO DO ATENDIMENTO"),
                               medico,
                               std::string("CRM"),
                               std::string("45123"),
                               std::string("Assinatura do Paciente")})
    EXPECT_NE(t.find(s), std::string::npos) << s << "\n" << t;
  // The step is one day: the clock goes from the 21st to the 22nd, which makes the second PDF's
  // date differ from the first's.
  k.relogio.Advance(1);
  EXPECT_EQ(k.Gera(), arquivo);
  // A count of 1 with the new date shows that the second run updated the row in place. MIN merely
  // lets the date and the user stand beside COUNT; with one row they are that row's values.
  EXPECT_EQ(Um(k.m.dbs,
               "SELECT COUNT(*) || '|' || MIN(DATA) || '|' || MIN(CD_USUARIO) FROM FICHAATENDIMENTO_PDF "
               "WHERE NFICHA = 9601"),
            "1|2025-03-22|1");
  // rfind with position 0 can match only at the start, so this tests the file's signature without
  // searching the rest of it.
  EXPECT_EQ(LerFichaPreenchida(arquivo).rfind("%PDF-", 0), 0u);
  // The audit trail grows with each save although the row does not: two runs, one stored row, two
  // log entries.
  EXPECT_EQ(Coluna(k.m.dbs.log, "SELECT COUNT(*) FROM LOG WHERE TABELA = 'FICHAATENDIMENTO_PDF'").front(), "2");
  // User "0" is stored as -107; a signed sheet is never made again.
  k.c->Run([] { uMM().US_CODIGO = "0"; });
  ASSERT_EQ(k.Gera(), arquivo);
  EXPECT_EQ(Um(k.m.dbs, "SELECT CD_USUARIO FROM FICHAATENDIMENTO_PDF WHERE NFICHA = 9601"), "-107");
  // Turns the row into a signed one with values that a new run would not produce: an old date and
  // a short text in place of the PDF. If the sheet were made again, at least one of them would
  // change.
  Executa(k.m.dbs.main,
          "UPDATE FICHAATENDIMENTO_PDF SET PDF_CERTIFICADO = 'ASSINADO', CD_PROTOCOLO = 'P1', DATA = '2025-03-01', "
          "PDF_ARQUIVO = 'assinado' WHERE NFICHA = 9601");
  // For a signed sheet the returned name carries the "_cert" suffix, so it does not collide with
  // the unsigned file of the same sheet.
  EXPECT_EQ(fs::path(k.Gera()).filename().string(), "FICHA_" + k.u + "-9601_cert.pdf");
  EXPECT_EQ(Um(k.m.dbs,
               "SELECT DATA || '|' || PDF_CERTIFICADO || '|' || CD_PROTOCOLO || '|' || "
               "CAST(PDF_ARQUIVO AS VARCHAR(20)) FROM FICHAATENDIMENTO_PDF WHERE NFICHA = 9601"),
            "2025-03-01|ASSINADO|P1|assinado");
}

// Today's unsigned PDF is made again; one of an earlier day, or a signed one, is
// shown from the PDF folder (written back from the row when the file is gone).
TEST(FichaPreenchida, StoredPdfShownOnlyOnceFinal) {
  // The dates are read against the fixture's clock, which stands on 2025-03-21. A null certificate
  // is stored as NULL, and mostrado holds the end of the file name, to which the unit's prefix is
  // added.
  struct Caso {
    const char* nome;
    const char* data;
    const char* certificado;
    bool arquivoNaPasta;
    const char* mostrado;  // file name shown, "" when the sheet is rendered
  } casos[] = {
      {"today, unsigned", "2025-03-21", nullptr, true, ""},
      {"yesterday", "2025-03-20", nullptr, true, "-9601.pdf"},
      {"signed today", "2025-03-21", "CERT", true, "-9601_cert.pdf"},
      {"file gone", "2025-03-19", nullptr, false, "-9601.pdf"},
  };
  for (const Caso& caso : casos) {
    SCOPED_TRACE(caso.nome);
    // A new fixture for each case, since every case inserts a PDF row for the same sheet and must
    // start without one.
    FichaFichaPreenchida k;
    // The row and the file in the folder get different contents, "%PDF-guardado" and
    // "%PDF-na-pasta", so the bytes read at the end tell which of them was shown.
    Executa(k.m.dbs.main, std::string("INSERT INTO FICHAATENDIMENTO_PDF (CD_UNIDADE, NFICHA, CD_USUARIO, DATA, "
                                      "PDF_ARQUIVO, PDF_CERTIFICADO) VALUES (") +
                              k.u + ", 9601, 1, '" + caso.data + "', '%PDF-guardado', " +
                              (caso.certificado ? "'CERT'" : "NULL") + ")");
    const std::string nome = "FICHA_" + k.u + (caso.certificado ? "-9601_cert.pdf" : "-9601.pdf");
    if (caso.arquivoNaPasta) {
      fs::create_directories(k.pasta);
      // The stream is a temporary, closed at the end of this statement, so the content is on disk
      // before the print looks for it.
      std::ofstream(k.pasta / nome) << "%PDF-na-pasta";
    }
    k.Imprime();
    std::string arquivo;
    k.c->Run([&] { arquivo = dmiFichaPreenchida().Arquivo; });
    EXPECT_FALSE(k.c->HasMessage()) << k.c->MessageText();
    EXPECT_EQ(k.c->TopForm(), "frmImpressao");
    // When the sheet is rendered anew the print screen opens as well, but no stored file is named;
    // the empty Arquivo is what tells the two routes apart.
    if (std::string(caso.mostrado).empty()) {
      EXPECT_EQ(arquivo, "");
      continue;
    }
    EXPECT_EQ(fs::path(arquivo).filename().string(), "FICHA_" + k.u + caso.mostrado);
    // A file in the folder is shown as it is, even though the row differs. With the file gone, the
    // row's bytes must be found on disk under the same name.
    EXPECT_EQ(LerFichaPreenchida(arquivo), caso.arquivoNaPasta ? "%PDF-na-pasta" : "%PDF-guardado");
  }
}

TEST(FichaPreenchida, LayoutRules) {
  FichaFichaPreenchida k("T9");
  // The type is added without a LAYOUT_PREENCHIDO, which is what leads to the message; its
  // description is the text quoted there.
  Executa(k.m.dbs.main, "INSERT INTO TIPOFICHA (CD_TIPOFICHA, TIPOFICHA) VALUES ('T9', 'SEM MODELO')");
  // Neither the type nor the caller names a layout: the message, nothing printed or stored.
  k.Imprime();
  ASSERT_TRUE(k.c->HasMessage());
  EXPECT_EQ(k.c->MessageText(),
            "Não foi configurado um modelo de impressão para o tipo de ficha: \n\n\"SEM MODELO\"\n\nConfigure em "
            "Cadastros>Tabelas SIA-SUS>Tipos de Ficha\n\nEssa ficha não será impressa!");
  // The message is closed before going on, otherwise the later HasMessage check could be met by
  // this old one.
  FechaMensagens(*k.c);
  EXPECT_NE(k.c->TopForm(), "frmImpressao");
  // The PDF takes only the type's layout.
  k.c->Run([] { dmiFichaPreenchida().Layout = "FA_PREENCHIDA"; });
  // Starts as "x" so that an empty value afterwards can only have come from GerarPDF. The sheet
  // number is still the one set by the print above.
  std::string r = "x";
  k.c->Run([&] { r = dmiFichaPreenchida().GerarPDF(); });
  EXPECT_EQ(r, "");
  EXPECT_TRUE(k.c->HasMessage());
  FechaMensagens(*k.c);
  EXPECT_EQ(Um(k.m.dbs, "SELECT COUNT(*) FROM FICHAATENDIMENTO_PDF WHERE NFICHA = 9601"), "0");
  // A layout passed by the caller prints.
  k.Imprime("FA_PREENCHIDA");
  EXPECT_FALSE(k.c->HasMessage());
  EXPECT_EQ(k.c->TopForm(), "frmImpressao");
}

// Runs two layouts in a row through one session: a stored one that is found, then a name that has
// no RELATORIO row. State left by the first must not show in the second.
TEST(FichaPreenchida, AnUnknownLayoutPrintsTheBuiltInDesignNotTheLastOneLoaded) {
  FichaFichaPreenchida k;
  Executa(k.m.dbs.main,
          "INSERT INTO RELATORIO (NOME, DESCRICAO, ORIGEM, LAYOUT) VALUES ('FA_OUTRA', 'OUTRA', 'FA_PREENCHIDA', "
          "'{\"format\":\"velantrio-report\",\"version\":1,\"pipeline\":\"FichaAtendimento\",\"bands\":{\"detail\":"
          "{\"height\":10,\"items\":[{\"type\":\"label\",\"text\":\"MODELO OUTRO\",\"x\":0,\"y\":0,\"width\":60,"
          "\"height\":5}]}}}')");
  // There is no WHERE, so the layout applies whichever type the fixture picked.
  Executa(k.m.dbs.main, "UPDATE TIPOFICHA SET LAYOUT_PREENCHIDO = 'FA_OUTRA'");
  // Proves that the stored design really was loaded and printed; without this, its absence in the
  // second PDF would show nothing.
  EXPECT_NE(TextoFichaPreenchida(k.Gera()).find("MODELO OUTRO"), std::string::npos);
  Executa(k.m.dbs.main, "UPDATE TIPOFICHA SET LAYOUT_PREENCHIDO = 'NAO_EXISTE'");
  // The second run starts with no stored PDF, so its text comes from a new rendering.
  Executa(k.m.dbs.main, "DELETE FROM FICHAATENDIMENTO_PDF");
  const std::string t = TextoFichaPreenchida(k.Gera());
  EXPECT_EQ(t.find("MODELO OUTRO"), std::string::npos) << t;
  // The positive half of the check: an empty text, as from a failed run, would pass the line
  // before but not this one.
  EXPECT_NE(t.find("A) IDENTIFICAÇÃO DO PACIENTE"), std::string::npos) << t;
}

TEST(FichaPreenchida, AFailedRowSaveIsToldAndNoNameComesBack) {
  FichaFichaPreenchida k;
  Executa(k.m.dbs.main, "CREATE EXCEPTION E_SEM_PDF 'PDF recusado'");
  // The trigger makes the database itself refuse the insert, so the failure arises after the sheet
  // was read and its layout found. It is created after the fixture's rows and touches only inserts
  // into the PDF table.
  Executa(k.m.dbs.main, "CREATE TRIGGER T_SEM_PDF FOR FICHAATENDIMENTO_PDF BEFORE INSERT AS BEGIN EXCEPTION E_SEM_PDF; END");
  EXPECT_EQ(k.Gera(), "");
  EXPECT_TRUE(k.c->HasMessage());
  FechaMensagens(*k.c);
  EXPECT_EQ(Um(k.m.dbs, "SELECT COUNT(*) FROM FICHAATENDIMENTO_PDF WHERE NFICHA = 9601"), "0");
}

// No print is asked for here: naming the sheet in the data module is enough for the session's end
// to make its PDF, provided vGerarPdfFap is on. With it off, neither the row nor the file may
// appear.
TEST(FichaPreenchida, TheSessionsEndStoresTheLastSheetsPdf) {
  for (bool gera : {true, false}) {
    SCOPED_TRACE(gera ? "FLG_GERA_PDF_FAP on" : "off");
    FichaFichaPreenchida k;
    k.c->Run([&] {
      dmVel().vGerarPdfFap = gera;
      dmiFichaPreenchida().Ficha = 9601;
    });
    // Ending the session is the step under test, so what follows looks at the database and the
    // folder directly and no longer goes through the session.
    k.c->session().End("");
    EXPECT_EQ(Um(k.m.dbs, "SELECT COUNT(*) FROM FICHAATENDIMENTO_PDF WHERE NFICHA = 9601"), gera ? "1" : "0");
    EXPECT_EQ(fs::exists(k.pasta / ("FICHA_" + k.u + "-9601.pdf")), gera);
  }
}

// Two sheets printed one after the other: each prints its own eye exam, vaccines,
// referral guides and exam requests, never those of the sheet printed before.
TEST(FichaPreenchida, EachPrintReadsItsOwnSheetsEyeExamVaccinesGuidesAndRequests) {
  FichaFichaPreenchida k;
  const std::string tipo = Um(k.m.dbs, "SELECT FIRST 1 CD_TIPOFICHA FROM TIPOFICHA ORDER BY CD_TIPOFICHA");
  // The second sheet belongs to another patient but has the same type, so what differs between the
  // prints comes from the sheets' own records.
  Executa(k.m.dbs.main, "INSERT INTO FICHAATENDIMENTO (CD_UNIDADE, NFICHA, DATA, HORA, NMATRICULA, CD_TIPOFICHA) VALUES (" +
                            k.u + ", 9602, '2025-03-21', '10:00', 2, '" + tipo + "')");
  Executa(k.m.dbs.main, "INSERT INTO FICHAATENDIMENTO_OFTALMO (CD_UNIDADE, NFICHA, AV_OD_SC, AV_OE_SC) VALUES (" + k.u +
                            ", 9601, '20/40', '20/30')");
  Executa(k.m.dbs.main, "INSERT INTO FICHAATENDIMENTO_OFTALMO (CD_UNIDADE, NFICHA, AV_OD_SC, AV_OE_SC) VALUES (" + k.u +
                            ", 9602, '20/20', '20/25')");
  // Vaccine, guide and exam request are given to 9602 alone. Sheet 9601 must therefore show three
  // empty parts, also when it is printed after 9602.
  Executa(k.m.dbs.main,
          "INSERT INTO FICHAATENDIMENTO_VACINA (CD_UNIDADE, NFICHA, CD_VACINA, CD_ESTRATEGIA, CD_DOSE, DE_LOTE) VALUES (" +
              k.u + ", 9602, 9, 1, 2, 'L123')");
  // This guide has a destination and no procedure row; it is expected among the guides, with the
  // destination's name as LUGAR.
  Executa(k.m.dbs.main,
          "INSERT INTO ENCAMINHAMENTO (ID_GUIA_ENCA, CD_ENCAM, CD_UNIDADE, NFICHA, NMATRICULA, "
          "DT_GUIA_ENCA, CD_DESTINO) VALUES (96021, 160, " +
              k.u + ", 9602, 2, '2025-03-21', 2)");
  Executa(k.m.dbs.main,
          "INSERT INTO ENCAMINHAMENTO (ID_GUIA_ENCA, CD_ENCAM, CD_UNIDADE, NFICHA, NMATRICULA, "
          "DT_GUIA_ENCA) VALUES (96022, 161, " +
              k.u + ", 9602, 2, '2025-03-21')");
  // The procedure row belongs to the second guide, which is expected among the exam requests and
  // not among the guides.
  Executa(k.m.dbs.main, "INSERT INTO ENCA_PROCED (ID_GUIA_ENCA, ID_ITEM, CD_SERVICO) VALUES (96022, 2, 3)");
  // Prints one sheet, then sums up the data sets the print left behind as
  // "eye|vaccines|guides|exams". Rows of one part are joined without a separator, so a row too
  // many shows up as extra text and fails the comparison.
  auto imprime = [&](int ficha) {
    std::string r;
    k.c->Run([&] {
      TdmiFichaPreenchida& f = dmiFichaPreenchida();
      f.Ficha = ficha;
      f.Layout = "FA_PREENCHIDA";
      f.Imprimir();
    });
    // The print screen is left before the next call, so the prints follow one another as a user
    // would make them and each starts from the same screen.
    if (k.c->TopForm() == "frmImpressao") k.c->Click("frmImpressao.btnSair");
    FechaMensagens(*k.c);
    k.c->Run([&] {
      TdmiFichaPreenchida& f = dmiFichaPreenchida();
      // A closed or empty eye record gives "-", which keeps it distinct from a record whose field
      // is blank.
      r = f.cdsOftFic.Active() && !f.cdsOftFic.IsEmpty() ? f.cdsOftFic.FieldByName("AV_OD_SC").AsString() : "-";
      r += "|";
      for (f.cdsVacFic.First(); f.cdsVacFic.Active() && !f.cdsVacFic.Eof(); f.cdsVacFic.Next())
        r += f.cdsVacFic.FieldByName("DE_VACINA").AsString() + " " + f.cdsVacFic.FieldByName("DE_DOSE").AsString() + " " +
             f.cdsVacFic.FieldByName("DE_LOTE").AsString();
      r += "|";
      for (f.cdsGuiaFic.First(); f.cdsGuiaFic.Active() && !f.cdsGuiaFic.Eof(); f.cdsGuiaFic.Next())
        r += f.cdsGuiaFic.FieldByName("DESCRICAO").AsString() + " " + f.cdsGuiaFic.FieldByName("LUGAR").AsString();
      r += "|";
      for (f.cdsExaFic.First(); f.cdsExaFic.Active() && !f.cdsExaFic.Eof(); f.cdsExaFic.Next())
        r += f.cdsExaFic.FieldByName("DESCRICAO").AsString() + " " + f.cdsExaFic.FieldByName("PROCEDIMENTO").AsString();
    });
    return r;
  };
  EXPECT_EQ(imprime(9601), "20/40|||");
  EXPECT_EQ(imprime(9602),
            "20/20|VACINA HEPATITE B RECOMBINANTE 2ª DOSE L123|CONSULTA EM CARDIOLOGIA HOSPITAL REGIONAL DO "
            "VALE|ULTRASSONOGRAFIA DE ABDOME RADIOGRAFIA DE TÓRAX (PA E PERFIL)");
  // The return to the first sheet is the telling step: anything of 9602 still held in the data
  // sets would fill one of the three empty parts.
  EXPECT_EQ(imprime(9601), "20/40|||");
}

// The eye clinic's sheet type prints with the eye layout: the exams and the glasses
// prescribed, from the eye record, after the assessment; the common layout of the
// other types has no eye section.
TEST(FichaPreenchida, TheEyeSheetPrintsItsExamsAndTheGlassesPrescribed) {
  FichaFichaPreenchida k("030");
  // LIST DISTINCT yields a single name only if the types of this kind that have a layout share it;
  // a second layout would appear after a comma.
  EXPECT_EQ(Um(k.m.dbs, "SELECT LIST(DISTINCT LAYOUT_PREENCHIDO) FROM TIPOFICHA WHERE FLG_TIPO_CONSULTORIO = 'F'"),
            "FA_PREENCHIDA_OFT");
  EXPECT_EQ(Um(k.m.dbs, "SELECT LAYOUT_PREENCHIDO FROM TIPOFICHA WHERE CD_TIPOFICHA = '001'"), "FA_PREENCHIDA");
  // Values are given in the form in which they must be printed, with decimal comma and sign, and
  // differ between the refraction and the prescription: -1,25 is the measured sphere of the right
  // eye, -1,50 the prescribed one.
  Executa(k.m.dbs.main,
          "INSERT INTO FICHAATENDIMENTO_OFTALMO (CD_UNIDADE, NFICHA, AV_OD_SC, AV_OE_SC, AV_OD_CC, AV_OE_CC, TONO_OD_ESF, "
          "TONO_OE_ESF, AR_OD_ESF, AR_OD_CIL, AR_OD_EIXO, BIO_OBS, FUNDO_OBS, REC_OD_ESF, REC_OD_CIL, REC_OD_EIXO, "
          "REC_OD_AD, REC_OE_ESF, REC_OE_AD, REC_OBS) VALUES (" +
              k.u +
              ", 9601, '20/60', '20/50', '20/25', '20/30', '15', '17', '-1,25', '-0,50', '90', 'Opacidade cortical "
              "incipiente.', 'Escavação 0,3.', '-1,50', '-0,75', '85', '+2,50', '-1,00', '+2,25', 'Lentes multifocais.')");
  const std::string t = TextoFichaPreenchida(k.Gera());
  for (const char* s : {"AVALIAÇÃO",
                        "EXAMES OFTALMOLÓGICOS",
                        "Acuidade Visual",
                        "20/60",
                        "20/30",
                        "Tonometria",
                        "17",
                        "Auto Refração",
                        "-1,25",
                        "Biomicroscopia:",
                        "Opacidade cortical incipiente.",
                        "Fundo de Olho:",
                        "Escavação 0,3.",
                        "RECEITA DE ÓCULOS",
                        "-1,50",
                        "+2,50",
                        "+2,25",
                        "Lentes multifocais.",
                        "PLANO/CONDUTA",
                        "Repouso e hidratação."})
    EXPECT_NE(t.find(s), std::string::npos) << s << "\n" << t;
  // Compares positions in the extracted text, so it checks the order of the sections. The loop
  // before it has already looked for both titles; a title not found would have the largest
  // possible position and make the comparison meaningless.
  EXPECT_LT(t.find("EXAMES OFTALMOLÓGICOS"), t.find("PLANO/CONDUTA"));
}
