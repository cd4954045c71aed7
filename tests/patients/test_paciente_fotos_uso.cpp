// The "Fotos" and "Uso Contínuo" tabs of the patient registry screen: pictures
// uploaded, taken by the camera and removed, their display boxes, and the items
// of continuous use with their buttons, keys and the product search; all of it
// held until the patient's save.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "frame/u_dm.h"
#include "frame/u_registro_telas.h"
#include "patients/attachments/u_arquivo_anexo.h"
#include "patients/sessao_pacientes.h"
#include "platform/ui/session.h"
#include "platform/ui/types.h"

using namespace vel;
using test::Um;

namespace {

constexpr int kF2 = vk::F1 + 1;
const char* const kSalvo = "Registro salvo com sucesso!";

// The first bytes of a JPEG of 4 x 3 pixels (a start-of-frame marker with its size).
std::string Jpeg(char marca) {
  return std::string("\xFF\xD8\xFF\xC0\x00\x11\x08\x00\x03\x00\x04\x03\x01\x22\x00\x02\x11\x01\x03\x11\x01\xFF\xD9", 23) +
         marca;
}

// Patient 1 (one item: DIPIRONA 500 MG) on the record tab, being edited.
struct Editando : test::SessaoPacientes {
  TestClient& c = *SessaoPacientes::c;
  Editando() {
    AbreTela();
    c.Type("edPaciente", "1");
    c.Click("btnPesquisa");
  }
  void Altera() { c.Click("btnAlterar"); }
  // The product search answers with `cadpro` or `medicamento`, or gives up.
  void Pesquisa(const char* cadpro, int medicamento = 0) {
    RegistraTela("frmPesq_Produto_Receita", [cadpro, medicamento](TPedidoTela& p) {
      if (!cadpro && !medicamento) {
        p.Resultado.ModalResult = mrCancel;
        return;
      }
      p.Resultado.ModalResult = mrOk;
      p.Devolve("CADPRO", cadpro ? Variant(std::string(cadpro)) : Variant());
      p.Devolve("CD_MEDICAMENTO", medicamento ? Variant(medicamento) : Variant());
    });
  }
  TDataSetState EstadoUso() {
    TDataSetState e = dsInactive;
    c.Run([&] { e = dm().cdsPacUso.State(); });
    return e;
  }
  std::string Fotos(const std::string& sql) { return Um(m.dbs.fotos, sql); }
  std::string Main(const std::string& sql) { return Um(m.dbs.main, sql); }
};

}  // namespace

TEST(PacienteFotosUso, TheContinuousUseTabWorksByItsButtonsAndKeysWhileEditing) {
  Editando s;
  TestClient& c = s.c;
  EXPECT_EQ(c.Columns("dbgPacUso"),
            (std::vector<std::string>{"DISC1", "UNID1", "DOSE_DIARIA", "DOSE_RECEITA", "POSOLOGIA", "OBSERVACAO"}));
  const int n = c.RowCount("dbgPacUso");
  ASSERT_GT(n, 0);
  const std::string antes = s.Main("SELECT COUNT(*) FROM CADSOCIAL_CONTINUO WHERE NMATRICULA = 1");
  ASSERT_EQ(antes, std::to_string(n));
  for (const char* b : {"btnIncluirUso", "btnMedicamentoUso", "btnExcluirUso"}) {
    EXPECT_TRUE(c.Visible(b)) << b;
    EXPECT_FALSE(c.Enabled(b)) << b;
  }
  EXPECT_EQ(c.Text("btnIncluirUso"), "[Insert] - Incluir");
  EXPECT_EQ(c.Text("btnMedicamentoUso"), "[F2] - Medicamento");
  EXPECT_EQ(c.Text("btnExcluirUso"), "[Delete] - Excluir  ");
  EXPECT_FALSE(c.Get("dbgPacUso").props.value("ed", false));

  s.Altera();
  EXPECT_TRUE(c.Enabled("btnIncluirUso"));
  EXPECT_TRUE(c.Get("dbgPacUso").props.value("ed", false));
  // "Incluir": a new row and the search; a stock product fills the row.
  s.Pesquisa("001.001.003");
  c.Click("btnIncluirUso");
  ASSERT_EQ(c.RowCount("dbgPacUso"), n + 1);
  EXPECT_EQ(s.Celula("dbgPacUso", n, "DISC1"), "ANLODIPINO 5 MG");
  EXPECT_EQ(s.Celula("dbgPacUso", n, "UNID1"), "CP");
  c.Post("dbgPacUso", "edit", {{"row", n}, {"col", 2}, {"text", "1"}});
  c.Post("dbgPacUso", "edit", {{"row", n}, {"col", 3}, {"text", "30"}});
  c.Post("dbgPacUso", "edit", {{"row", n}, {"col", 4}, {"text", "1 COMPRIMIDO PELA MANHÃ"}});
  c.Post("dbgPacUso", "edit", {{"row", n}, {"col", 5}, {"text", "EM JEJUM"}});
  // Down posts the row; Down again on the last row adds one, which Up leaves unkept.
  c.Key("dbgPacUso", vk::Down);
  EXPECT_EQ(s.EstadoUso(), dsBrowse);
  c.Key("dbgPacUso", vk::Down);
  EXPECT_EQ(s.EstadoUso(), dsInsert);
  c.Key("dbgPacUso", vk::Up);
  EXPECT_EQ(s.EstadoUso(), dsBrowse);
  EXPECT_EQ(c.RowCount("dbgPacUso"), n + 1);
  // Insert by its key, the search given up: the new row is not kept either.
  s.Pesquisa(nullptr);
  c.Key("dbgPacUso", vk::Insert);
  EXPECT_EQ(s.EstadoUso(), dsBrowse);
  EXPECT_EQ(c.RowCount("dbgPacUso"), n + 1);
  // F2 on the first row: a medicine outside the stock takes the place of the product.
  c.SelectRow("dbgPacUso", 0);
  s.Pesquisa(nullptr, 2);
  c.Key("dbgPacUso", kF2);
  EXPECT_EQ(s.Celula("dbgPacUso", 0, "DISC1"), "OMEPRAZOL 20 MG");
  // A third one by the button, then removed by Delete.
  s.Pesquisa(nullptr, 3);
  c.Click("btnIncluirUso");
  ASSERT_EQ(c.RowCount("dbgPacUso"), n + 2);
  c.Key("dbgPacUso", vk::Delete);
  EXPECT_EQ(c.RowCount("dbgPacUso"), n + 1);
  // Nothing is stored before the save.
  EXPECT_EQ(s.Main("SELECT COUNT(*) FROM CADSOCIAL_CONTINUO WHERE NMATRICULA = 1"), antes);
  c.Click("btnSalvar");
  EXPECT_EQ(s.Msg(), kSalvo);
  // The item's key: the product's digits, then the medicine's.
  EXPECT_EQ(s.Main("SELECT COUNT(*) FROM CADSOCIAL_CONTINUO WHERE NMATRICULA = 1"), std::to_string(n + 1));
  EXPECT_EQ(s.Main("SELECT CD_ITEM FROM CADSOCIAL_CONTINUO WHERE NMATRICULA = 1 AND CADPRO = '001.001.003'"), "001001003");
  EXPECT_EQ(s.Main("SELECT CD_ITEM || '/' || COALESCE(CADPRO, '-') FROM CADSOCIAL_CONTINUO WHERE NMATRICULA = 1 AND "
                   "CD_MEDICAMENTO = 2"),
            "2/-");
  EXPECT_EQ(s.Main("SELECT COUNT(*) FROM CADSOCIAL_CONTINUO WHERE NMATRICULA = 1 AND CD_MEDICAMENTO = 3"), "0");
  EXPECT_EQ(s.Main("SELECT CAST(DOSE_DIARIA AS INTEGER) || '/' || CAST(DOSE_RECEITA AS INTEGER) || '/' || POSOLOGIA || "
                   "'/' || OBSERVACAO FROM CADSOCIAL_CONTINUO WHERE NMATRICULA = 1 AND CADPRO = '001.001.003'"),
            "1/30/1 COMPRIMIDO PELA MANHÃ/EM JEJUM");
  EXPECT_FALSE(c.Get("dbgPacUso").props.value("ed", false));
  EXPECT_FALSE(c.Enabled("btnIncluirUso"));
}

TEST(PacienteFotosUso, PicturesUploadedTakenAndRemovedGoWithTheSave) {
  Editando s;
  TestClient& c = s.c;
  EXPECT_EQ(c.Text("uplFoto1"), "Carregar");
  EXPECT_EQ(c.Text("btnExcluirFoto1"), "Excluir");
  EXPECT_EQ(c.Text("btnExcluirFoto2"), "&Excluir Imagem");
  EXPECT_EQ(c.Text("dbxCENTER1"), "Centralizar");
  EXPECT_EQ(c.Text("dbxAJUSTAR2"), "Ajustar");
  EXPECT_EQ(c.Text("lblObsFoto2"), "Obs.: Esta foto é a que aparece na ficha cadastral");
  // Browse: "Carregar" takes nothing, the camera and the delete buttons are closed.
  EXPECT_FALSE(c.Enabled("uplFoto1"));
  EXPECT_NE(c.Upload("uplFoto1", "rosto.jpg", Jpeg('a')).status, 200);
  EXPECT_FALSE(c.Enabled("btnWebcam1"));
  EXPECT_FALSE(c.Enabled("btnExcluirFoto2"));
  EXPECT_EQ(s.Fotos("SELECT COUNT(*) FROM FOTOS WHERE NMATRICULA = 1"), "0");

  s.Altera();
  ASSERT_TRUE(c.Enabled("uplFoto1"));
  EXPECT_EQ(c.Upload("uplFoto1", "rosto.jpg", Jpeg('a')).status, 200);
  EXPECT_NE(c.Text("imgFoto1"), "");
  // A file that is no picture is refused and changes nothing.
  c.Upload("uplFoto2", "nota.jpg", "isto não é uma foto");
  EXPECT_EQ(s.Msg(), "Erro ao efetuar o upload.");
  EXPECT_EQ(c.Text("imgFoto2"), "");
  // The camera leaves its picture in the session's folder.
  RegistraTela("frmWebCam", [&](TPedidoTela& p) {
    std::ofstream(std::filesystem::path(Session::Current().CacheFolder()) / "webcam.jpg", std::ios::binary) << Jpeg('b');
    p.Resultado.ModalResult = 1;
  });
  c.Click("btnWebcam2");
  EXPECT_NE(c.Text("imgFoto2"), "");
  c.Check("dbxCENTER2", true);
  c.Check("dbxAJUSTAR1", true);
  // Stretched, the 4 x 3 picture fills the width of its 320 x 240 box.
  EXPECT_EQ(c.Get("imgFoto1").props.value("w", 0), 320);
  c.Click("btnSalvar");
  EXPECT_EQ(s.Msg(), kSalvo);
  EXPECT_EQ(s.Fotos("SELECT COALESCE(CENTER1, '-') || '/' || AJUSTAR1 || '/' || CENTER2 || '/' || COALESCE(AJUSTAR2, '-') "
                    "FROM FOTOS WHERE NMATRICULA = 1"),
            "-/S/S/-");
  EXPECT_EQ(s.Fotos("SELECT OCTET_LENGTH(FOTO1) || '/' || OCTET_LENGTH(FOTO2) FROM FOTOS WHERE NMATRICULA = 1"), "24/24");

  // One picture removed keeps the row; both removed, the row goes.
  s.Altera();
  c.Click("btnExcluirFoto1");
  EXPECT_EQ(c.Text("imgFoto1"), "");
  c.Click("btnSalvar");
  EXPECT_EQ(s.Msg(), kSalvo);
  EXPECT_EQ(s.Fotos("SELECT COALESCE(OCTET_LENGTH(FOTO1), 0) || '/' || OCTET_LENGTH(FOTO2) FROM FOTOS WHERE NMATRICULA = 1"),
            "0/24");
  s.Altera();
  c.Click("btnExcluirFoto2");
  c.Click("btnSalvar");
  EXPECT_EQ(s.Msg(), kSalvo);
  EXPECT_EQ(s.Fotos("SELECT COUNT(*) FROM FOTOS WHERE NMATRICULA = 1"), "0");
}

TEST(PacienteFotosUso, TheCameraDialogTakesItsPictureAsAnUpload) {
  test::SessaoPacientes s;
  TestClient& c = *s.c;
  int resultado = -1;
  c.Run([&] { resultado = AbreTela(TPedidoTela{"", "frmWebCam", 0}).ModalResult; });
  ASSERT_EQ(c.TopForm(), "frmWebCam");
  // Bytes that are no JPEG are refused and the dialog waits for another picture.
  c.Upload("uplWebCam", "webcam.jpg", "GIF89a");
  EXPECT_EQ(s.Msg(), "Não foi possível receber a imagem da câmera.");
  EXPECT_EQ(c.TopForm(), "frmWebCam");
  EXPECT_EQ(resultado, -1);
  EXPECT_EQ(c.Upload("uplWebCam", "webcam.jpg", Jpeg('c')).status, 200);
  EXPECT_EQ(resultado, 1);
  EXPECT_NE(c.TopForm(), "frmWebCam");
  std::string foto;
  c.Run([&] { foto = LeArquivo((std::filesystem::path(Session::Current().CacheFolder()) / "webcam.jpg").string()); });
  EXPECT_EQ(foto, Jpeg('c'));
}
