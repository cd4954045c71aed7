// Attachments: the file rules as a table (extension and first bytes, the size
// limit), and the patient attachment screen through the test client: a PDF
// uploaded and saved in both databases with one key, a document without a file,
// a renamed executable refused, a fault in the photo database leaving neither row,
// the delete of both, and the document-type register opened to add a type.
#include <gtest/gtest.h>

#include "frame/sessao_main.h"
#include "frame/u_registro_telas.h"
#include <unistd.h>

#include <filesystem>

#include "frame/u_dm.h"
#include "model/u_classe_cadsocial_continuo.h"
#include "patients/attachments/f_anexos_paciente.h"
#include "patients/attachments/u_arquivo_anexo.h"

using namespace vel;

// The extension, in upper or lower case, and the first bytes must agree. falso.pdf has a good
// extension over JPEG bytes and sem_extensao has PDF bytes without an extension; both are refused.
TEST(ArquivoAnexo, KindByExtensionAndFirstBytes) {
  const std::string jpeg = std::string("\xFF\xD8\xFF\xE0", 4) + "JFIF resto";
  const std::string png = std::string("\x89PNG\r\n\x1A\n", 8) + "IHDR";
  const std::string pdf = "%PDF-1.4\n%...";
  // The explicit length keeps the zero byte; without it the string would end after three
  // characters.
  const std::string exe = std::string("MZ\x90\x00", 4) + "programa";
  const std::string gif = "GIF89a....";
  struct Caso {
    const char* nome;
    std::string bytes;
    TTipoArquivoAnexo tipo;
  };
  // The size limit is inclusive. The sample JPEG has 14 bytes, so limite.jpg is filled up to
  // exactly kMaxAnexo and accepted, while grande.jpg comes to kMaxAnexo + 14 and is reported as
  // too large, not as unsupported.
  const Caso casos[] = {
      {"foto.Jpeg", jpeg, TTipoArquivoAnexo::Imagem},
      {"FOTO.JPG", jpeg, TTipoArquivoAnexo::Imagem},
      {"rg.png", png, TTipoArquivoAnexo::Imagem},
      {"exame.PDF", pdf, TTipoArquivoAnexo::Pdf},
      {"anim.gif", gif, TTipoArquivoAnexo::NaoSuportado},
      {"virus.jpg", exe, TTipoArquivoAnexo::NaoSuportado},
      {"falso.pdf", jpeg, TTipoArquivoAnexo::NaoSuportado},
      {"sem_extensao", pdf, TTipoArquivoAnexo::NaoSuportado},
      {"grande.jpg", jpeg + std::string(kMaxAnexo, 'x'), TTipoArquivoAnexo::Grande},
      {"limite.jpg", jpeg + std::string(kMaxAnexo - jpeg.size(), 'x'), TTipoArquivoAnexo::Imagem},
  };
  for (const Caso& c : casos) EXPECT_EQ(ClassificaAnexo(c.nome, c.bytes), c.tipo) << c.nome;
  // These letters are what the saved documents carry in FLAG_DIGITAL.
  EXPECT_EQ(FlagDigital(TTipoArquivoAnexo::Imagem), "I");
  EXPECT_EQ(FlagDigital(TTipoArquivoAnexo::Pdf), "P");
  EXPECT_EQ(MensagemAnexoRecusado(TTipoArquivoAnexo::NaoSuportado),
            "O formato do arquivo escolhido não é suportado! \rEscolha arquivos JPG, JPEG, PNG ou PDF.");
}

namespace {

// The client is created from the module, so m must stay declared before c.
struct SessaoAnexos {
  test::Modulo m;
  std::unique_ptr<TestClient> c = test::SessaoNaUnidade(m);
  // Opens the screen for a patient code. The name is the same for any code, so the tests must not
  // draw conclusions from it.
  void Abre(int paciente) {
    c->Run([paciente] {
      AbreTela(TPedidoTela{"", "frmAnexos_Paciente", 1}.Com("edPaciente", Variant(paciente)).Com("edNome", Variant("JOÃO")));
    });
  }
  // Takes the last message, then closes the open ones so that the screen can be used again; empty
  // when there was none.
  std::string Msg() {
    std::string t = c->Messages().empty() ? std::string() : c->Messages().back();
    test::FechaMensagens(*c);
    return t;
  }
  std::string Main(const std::string& sql) { return test::Um(m.dbs, sql); }
  // Reads the first row from the photo database. "<nada>" means that no row came back, which keeps
  // it apart from an empty value.
  std::string Fotos(const std::string& sql) {
    auto v = test::Coluna(m.dbs.fotos, sql);
    return v.empty() ? std::string("<nada>") : v.front();
  }
};

}  // namespace

TEST(AnexosPaciente, APdfIsSavedInBothDatabasesWithOneKey) {
  SessaoAnexos s;
  TestClient& c = *s.c;
  s.Abre(1);
  ASSERT_EQ(c.TopForm(), "frmAnexos_Paciente");
  EXPECT_EQ(c.Text("frmAnexos_Paciente"), ".: Documentos em Anexo");
  const std::string antes = s.Main("SELECT COUNT(*) FROM DOCUMENTO_ANEXO");
  c.Click("btnIncluir");
  // The refusal leaves the new record in edit, so the steps below go on filling it without a
  // second btnIncluir.
  c.Click("btnSalvar");
  EXPECT_EQ(s.Msg(), "Informe o tipo do documento anexo!");
  c.Choose("dblID_TIPO_ANEXO", "RESULTADO DE EXAME");
  c.Type("dbeOBSERVACAO", "HEMOGRAMA");
  // A renamed executable is refused and leaves no file.
  c.Upload("btnCarregar", "foto.jpg", std::string("MZ\x90\x00 programa", 12));
  // The client holds a line feed where MensagemAnexoRecusado returns a carriage return.
  EXPECT_EQ(s.Msg(), "O formato do arquivo escolhido não é suportado! \nEscolha arquivos JPG, JPEG, PNG ou PDF.");
  c.Upload("btnCarregar", "exame.PDF", "%PDF-1.4\n1 0 obj << >> endobj\n%%EOF\n");
  c.Click("btnSalvar");
  EXPECT_EQ(s.Msg(), "Registro salvo com sucesso!");
  // Exactly one more row: the save refused for the missing type stored nothing.
  EXPECT_EQ(s.Main("SELECT COUNT(*) FROM DOCUMENTO_ANEXO"), std::to_string(std::stoi(antes) + 1));
  const std::string id = s.Main("SELECT MAX(ID_ANEXO) FROM DOCUMENTO_ANEXO WHERE OBSERVACAO = 'HEMOGRAMA'");
  EXPECT_GT(std::stoi(id), 0);
  // The flag and the patient are joined into one value: P for the PDF, 1 for the patient.
  EXPECT_EQ(s.Main("SELECT FLAG_DIGITAL || NMATRICULA FROM DOCUMENTO_ANEXO WHERE ID_ANEXO = " + id), "P1");
  // The id comes from the main database and is used in the photo database, so finding the PDF's
  // first five bytes here proves that both rows share the key.
  EXPECT_EQ(s.Fotos("SELECT SUBSTRING(ANEXO FROM 1 FOR 5) FROM ANEXOS WHERE ID_ANEXO = " + id), "%PDF-");

  // A document without a file keeps no file row.
  c.Click("btnIncluir");
  c.Choose("dblID_TIPO_ANEXO", "CPF");
  c.Type("dbeOBSERVACAO", "SEM ARQUIVO");
  c.Click("btnSalvar");
  EXPECT_EQ(s.Msg(), "Registro salvo com sucesso!");
  const std::string semArquivo = s.Main("SELECT ID_ANEXO FROM DOCUMENTO_ANEXO WHERE OBSERVACAO = 'SEM ARQUIVO'");
  EXPECT_EQ(s.Fotos("SELECT COUNT(*) FROM ANEXOS WHERE ID_ANEXO = " + semArquivo), "0");

  // Excluir removes the document and its file together.
  c.Run([&] {});
  // The row is found by its key, not by position. If it is missing, linha stays at -1 and the
  // ASSERT stops the test before another document is selected and deleted.
  int linha = -1;
  for (int i = 0; i < c.RowCount("dbgLista"); ++i)
    if (c.Cell("dbgLista", i, "ID_ANEXO") == id) linha = i;
  ASSERT_GE(linha, 0);
  c.SelectRow("dbgLista", linha);
  // Must come before the click, which asks for the confirmation.
  c.AnswerNext(mrYes);
  c.Click("btnExcluir");
  EXPECT_EQ(s.Main("SELECT COUNT(*) FROM DOCUMENTO_ANEXO WHERE ID_ANEXO = " + id), "0");
  EXPECT_EQ(s.Fotos("SELECT COUNT(*) FROM ANEXOS WHERE ID_ANEXO = " + id), "0");
}

// Only the photo database fails, so the row in the main database would survive if the two were not
// saved as one.
TEST(AnexosPaciente, AFaultInThePhotoDatabaseLeavesNeitherRow) {
  SessaoAnexos s;
  TestClient& c = *s.c;
  // The exception has to exist before the trigger that names it.
  test::Executa(s.m.dbs.fotos, "CREATE EXCEPTION E_TESTE_ANEXO 'arquivo recusado'");
  test::Executa(s.m.dbs.fotos,
                "CREATE TRIGGER T_TESTE_ANEXO FOR ANEXOS BEFORE INSERT AS BEGIN EXCEPTION E_TESTE_ANEXO; END");
  s.Abre(1);
  const std::string antes = s.Main("SELECT COUNT(*) FROM DOCUMENTO_ANEXO");
  c.Click("btnIncluir");
  c.Choose("dblID_TIPO_ANEXO", "CPF");
  c.Type("dbeOBSERVACAO", "FALHA NA FOTO");
  c.Upload("btnCarregar", "cpf.png", std::string("\x89PNG\r\n\x1A\n", 8) + "IHDR");
  c.Click("btnSalvar");
  // Only the absence of the success message is checked; the wording of the error is left open.
  EXPECT_NE(s.Msg(), "Registro salvo com sucesso!");
  EXPECT_EQ(s.Main("SELECT COUNT(*) FROM DOCUMENTO_ANEXO"), antes);
  EXPECT_EQ(s.Main("SELECT COUNT(*) FROM DOCUMENTO_ANEXO WHERE OBSERVACAO = 'FALHA NA FOTO'"), "0");
  EXPECT_TRUE(c.Enabled("btnSalvar"));  // still editing, nothing lost
}

TEST(AnexosPaciente, TheTypeRegisterAddsATypeTheComboOffers) {
  SessaoAnexos s;
  TestClient& c = *s.c;
  s.Abre(1);
  c.Click("btnIncluir");
  // The register opens on top of the attachment screen while the new document is still in edit.
  c.Click("btnBusca_Novo_TipoDocumento");
  ASSERT_EQ(c.TopForm(), "frmTipo_Anexo");
  EXPECT_EQ(c.Text("frmTipo_Anexo"), ".: Cadastro de Tipos de Documento Anexo");
  // The refused save keeps the register open, so the next text is typed into the same record.
  c.Click("btnSalvar");
  EXPECT_EQ(s.Msg(), "O tipo de documento é obrigatório");
  c.Type("dbeDE_TIPO_ANEXO", "laudo médico");
  c.Click("btnSalvar");
  EXPECT_EQ(s.Msg(), "Registro salvo com sucesso!");
  // A successful save closes the register and returns to the document.
  EXPECT_EQ(c.TopForm(), "frmAnexos_Paciente");
  // Typed in lower case, the type is stored in upper case, accent included. The positive ID shows
  // that a key was given.
  EXPECT_EQ(s.Main("SELECT COUNT(*) FROM TIPO_ANEXO WHERE DE_TIPO_ANEXO = 'LAUDO MÉDICO' AND ID_TIPO_ANEXO > 0"), "1");
  // The combo must offer the new type at once, without the screen being opened again.
  c.Choose("dblID_TIPO_ANEXO", "LAUDO MÉDICO");
  EXPECT_EQ(c.Text("dblID_TIPO_ANEXO"), "LAUDO MÉDICO");
}

namespace {

// A small real JPEG (1 x 1 pixel), as a camera's canvas sends it.
const std::string kJpegBase64 =
    "/9j/4AAQSkZJRgABAQEASABIAAD/2wBDAP//////////////////////////////////////////////////////////////////////////////////////"
    "wgALCAABAAEBAREA/8QAFBABAAAAAAAAAAAAAAAAAAAAAP/aAAgBAQABPxA=";

}  // namespace

TEST(ArquivoAnexo, TheCameraPictureIsKeptOnlyWhenItIsAJpegWithinTheLimit) {
  // The process id in the name keeps test runs going on at the same time out of each other's
  // folder.
  const std::filesystem::path pasta = std::filesystem::temp_directory_path() / ("webcam_" + std::to_string(::getpid()));
  std::filesystem::create_directories(pasta);
  EXPECT_TRUE(GravaWebCam(kJpegBase64, pasta.string()));
  const std::string gravado = LeArquivo((pasta / "webcam.jpg").string());
  EXPECT_EQ(gravado.substr(0, 3), "\xFF\xD8\xFF");
  EXPECT_EQ(ClassificaAnexo("webcam.jpg", gravado), TTipoArquivoAnexo::Imagem);
  // Not Base64, not a JPEG, too large: refused, the last picture stays.
  EXPECT_FALSE(GravaWebCam("não é base64!", pasta.string()));
  EXPECT_FALSE(GravaWebCam("JVBERi0xLjQK", pasta.string()));  // "%PDF-1.4"
  // Four Base64 characters carry three bytes, so the eight extra characters add six bytes, more
  // than the division by three can lose. With a limit of 300 it would be 408 characters, or 306
  // bytes.
  EXPECT_FALSE(GravaWebCam(std::string(kMaxWebCam / 3 * 4 + 8, 'A'), pasta.string()));
  EXPECT_EQ(LeArquivo((pasta / "webcam.jpg").string()), gravado);
  std::filesystem::remove_all(pasta);
}

TEST(AnexarDocumento, TheCameraFillsTheFileAndADocumentWithoutFileIsNotKept) {
  SessaoAnexos s;
  TestClient& c = *s.c;
  // A new document of patient 1, prepared as the consultation screens do.
  auto prepara = [&] {
    c.Run([] {
      Tdm& d = dm();
      // The dialog works on the session's own datasets. Asking for rows with a null key opens them
      // with their columns but without a stored document, ready for the Append.
      for (auto [cds, sql] :
           {std::pair{&d.cdsAnexo,
                      "SELECT DA.*, T.DE_TIPO_ANEXO, DA.OBSERVACAO AS OBS FROM DOCUMENTO_ANEXO DA "
                      "LEFT JOIN TIPO_ANEXO T ON T.ID_TIPO_ANEXO = DA.ID_TIPO_ANEXO WHERE DA.ID_ANEXO IS NULL"},
            {&d.cdsImagem, "SELECT * FROM ANEXOS WHERE ID_ANEXO IS NULL"}}) {
        cds->Close();
        cds->SetCommandText(sql);
        cds->Open();
      }
      d.cdsAnexo.Append();
      // The patient is set by whoever opens the dialog, and it must be there before the dialog
      // saves.
      d.cdsAnexo.FieldByName("NMATRICULA").SetAsInteger(1);
      AbreTela(TPedidoTela{"", "frmAnexar_Documento", 0}.Com("AJUSTAR", Variant("S")));
    });
    // A failed ASSERT returns from this lambda only, not from the test, and it compiles only while
    // the lambda returns nothing.
    ASSERT_EQ(c.TopForm(), "frmAnexar_Documento");
  };
  const std::string antes = s.Main("SELECT COUNT(*) FROM DOCUMENTO_ANEXO");
  prepara();
  EXPECT_EQ(c.Text("frmAnexar_Documento"), ".: Anexando documentos");
  c.Choose("dblID_TIPO_ANEXO", "CPF");
  c.Click("btnSalvar");  // no file: nothing is stored, the dialog closes
  EXPECT_NE(c.TopForm(), "frmAnexar_Documento") << testing::PrintToString(c.Messages());
  EXPECT_EQ(s.Main("SELECT COUNT(*) FROM DOCUMENTO_ANEXO"), antes);

  prepara();
  c.Choose("dblID_TIPO_ANEXO", "CPF");
  c.Type("dbeOBSERVACAO", "FOTO DO CPF");
  c.Click("btnWebCam");
  ASSERT_EQ(c.TopForm(), "frmWebCam");
  EXPECT_EQ(c.Text("frmWebCam"), " Capturar imagem usando WebCam");
  // Sends the event that the camera page would send, with the picture as Base64. The camera screen
  // then closes by itself and the dialog is on top again.
  c.Post("recWebCam", "ajax", {{"name", "saveimg"}, {"params", {{"img", kJpegBase64}}}});
  ASSERT_EQ(c.TopForm(), "frmAnexar_Documento");
  EXPECT_TRUE(c.Enabled("btnImprimir"));
  c.Click("btnImprimir");  // the captured picture in the viewer
  ASSERT_EQ(c.TopForm(), "frmImpressao") << testing::PrintToString(c.Messages());
  c.Click("btnSair");
  ASSERT_EQ(c.TopForm(), "frmAnexar_Documento");
  c.Click("btnSalvar");
  EXPECT_NE(c.TopForm(), "frmAnexar_Documento") << testing::PrintToString(c.Messages());
  const std::string id = s.Main("SELECT ID_ANEXO FROM DOCUMENTO_ANEXO WHERE OBSERVACAO = 'FOTO DO CPF'");
  // Stops here when no row was saved, before the mark is pasted into the next queries as an id.
  ASSERT_NE(id, "<nada>");
  EXPECT_EQ(s.Main("SELECT FLAG_DIGITAL FROM DOCUMENTO_ANEXO WHERE ID_ANEXO = " + id), "I");
  // The S is the AJUSTAR value handed over when the dialog was opened; CENTRALIZAR was not given
  // and is stored as N.
  EXPECT_EQ(s.Fotos("SELECT AJUSTAR || CENTRALIZAR FROM ANEXOS WHERE ID_ANEXO = " + id), "SN");

  // The camera given up: nothing changes.
  prepara();
  c.Click("btnWebCam");
  // Giving up arrives as an event of its own, without a picture, and also leads back to the
  // dialog.
  c.Post("recWebCam", "ajax", {{"name", "CloseApp"}, {"params", Json::object()}});
  EXPECT_EQ(c.TopForm(), "frmAnexar_Documento");
  c.Click("btnCancelar");
  // The one row more is the picture saved in the second round; the round without a file and the
  // cancelled one added none.
  EXPECT_EQ(s.Main("SELECT COUNT(*) FROM DOCUMENTO_ANEXO"), std::to_string(std::stoi(antes) + 1));
}

// Relies on the demo data, where patient 80 has one image and one PDF.
TEST(AnexosPaciente, TheDemoDocumentsShowTheirImageAndTheirPdf) {
  SessaoAnexos s;
  TestClient& c = *s.c;
  s.Abre(80);
  ASSERT_EQ(c.RowCount("dbgLista"), 2);
  // By type: CPF (the image) before RESULTADO DE EXAME (the PDF).
  EXPECT_EQ(c.Cell("dbgLista", 0, "DE_TIPO_ANEXO"), "CPF");
  std::string imagem, pdf;
  // An image is shown by the image control and a PDF by the frame, so each address is read from
  // its own control after its row is selected.
  c.Run([&] { imagem = frmAnexos_Paciente().dbiANEXO.Url(); });
  EXPECT_NE(imagem.find("Anexo-"), std::string::npos) << imagem;
  c.SelectRow("dbgLista", 1);
  c.Run([&] { pdf = frmAnexos_Paciente().fmeAnexo.URL(); });
  EXPECT_NE(pdf.find(".pdf"), std::string::npos) << pdf;
  // Without a patient every document is listed; a code that is no patient is refused.
  c.Click("btnSair");
  c.Run([] { AbreTela(TPedidoTela{"", "frmAnexos_Paciente", 0}); });
  // At least the two documents of patient 80 must be in the full list; the exact number depends on
  // the demo data.
  EXPECT_GE(c.RowCount("dbgLista"), 2);
  c.Click("btnSair");
  s.Abre(999999);
  EXPECT_EQ(s.Msg(), "Número de matrícula inválido!");
}

// Opened by its menu entry, the screen gets no patient in the request and takes the one in the
// session's cdsPaciente.
TEST(AnexosPaciente, TheMenuEntryTakesThePatientOfThePatientRegister) {
  SessaoAnexos s;
  TestClient& c = *s.c;
  c.Run([] {
    // A closed dataset means that no patient is selected, and the screen must not open.
    dm().cdsPaciente.Close();
    AbreTela(TPedidoTela{"Cad_Anexos_Paciente", "frmAnexos_Paciente", 0});
  });
  EXPECT_EQ(s.Msg(), "Primeiro selecione um paciente!");
  EXPECT_NE(c.TopForm(), "frmAnexos_Paciente");
  c.Run([] {
    Tdm& d = dm();
    d.cdsPaciente.Close();
    // The same request now succeeds, with only the dataset changed.
    d.cdsPaciente.SetCommandText("SELECT * FROM CADSOCIAL WHERE NMATRICULA = 80");
    d.cdsPaciente.Open();
    AbreTela(TPedidoTela{"Cad_Anexos_Paciente", "frmAnexos_Paciente", 0});
  });
  ASSERT_EQ(c.TopForm(), "frmAnexos_Paciente");
  EXPECT_EQ(c.Text("edPaciente"), "80");
  EXPECT_EQ(c.RowCount("dbgLista"), 2);
}

// The continuous-use rows of the patient screen's "Uso Contínuo" tab (the session's
// cdsPacUso): CD_ITEM is the digits of CADPRO, or CD_MEDICAMENTO for another
// medicine; a row left empty is abandoned; unknown products are refused.
TEST(UsoContinuo, TheItemCodeAndTheAbandonedEmptyRow) {
  SessaoAnexos s;
  TestClient& c = *s.c;
  std::vector<std::string> itens;
  bool abandonada = false;
  c.Run([&] {
    Tdm& d = dm();
    d.cdsPacUso.Close();
    d.cdsPacUso.SetCommandText(TCadsocial_continuo.Get_SQL(1));
    d.cdsPacUso.Open();
    // One row for each way to name a product. The first gives CD_ITEM 0000101 from CADPRO, the
    // second gives 2 from CD_MEDICAMENTO.
    for (auto [campo, valor] :
         {std::pair<const char*, Variant>{"CADPRO", Variant("0000101")}, {"CD_MEDICAMENTO", Variant(2)}}) {
      d.cdsPacUso.Append();
      d.cdsPacUso.FieldByName("NMATRICULA").SetAsInteger(1);
      d.cdsPacUso.FieldByName(campo).SetValue(valor);
      d.cdsPacUso.Post();
      // Read after the Post; neither CD_ITEM nor the name in DISC1 was set here, so both were
      // filled in by the dataset.
      itens.push_back(d.cdsPacUso.FieldByName("CD_ITEM").AsString() + "|" + d.cdsPacUso.FieldByName("DISC1").AsString());
    }
    d.cdsPacUso.Append();
    try {
      // Nothing was filled in, so the Post aborts. The exception is caught inside Run so that the
      // remaining steps still take place.
      d.cdsPacUso.Post();
    } catch (const EAbort&) {
      abandonada = true;
    }
    // The aborted row is still pending and has to be dropped before the next Append.
    d.cdsPacUso.Cancel();
    d.cdsPacUso.Append();
    // Setting the code is enough to raise the message checked at the end: this row is cancelled
    // and never posted.
    d.cdsPacUso.FieldByName("CADPRO").SetAsString("9999999");
    d.cdsPacUso.Cancel();
  });
  EXPECT_EQ(itens, (std::vector<std::string>{"0000101|DIPIRONA 500 MG", "2|OMEPRAZOL 20 MG"}));
  EXPECT_TRUE(abandonada);
  EXPECT_EQ(s.Msg(), "Produto não Cadastrado !");
}
