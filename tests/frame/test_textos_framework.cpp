#include <gtest/gtest.h>

#include <set>

#include "frame/u_textos_framework.h"

using namespace vel;

TEST(TextosFramework, PortugueseAfterInstalling) {
  EXPECT_EQ(TextoFramework("MsgDlg.Yes"), "&Yes") << "the platform's wording until the table is installed";
  InstalaTextosFramework();
  InstalaTextosFramework();  // once is enough; again changes nothing

  // A yes/no message box and its warning title.
  EXPECT_EQ(TextoFramework("MsgDlg.Yes"), "&Sim");
  EXPECT_EQ(TextoFramework("MsgDlg.No"), "&Não");
  EXPECT_EQ(TextoFramework("MsgDlg.Warning"), "Aviso");
  // The message-box OK and the stand-alone OK button are different texts.
  EXPECT_EQ(TextoFramework("MsgDlg.OK"), "Ok");
  EXPECT_EQ(TextoFramework("Button.OK"), "OK");
  EXPECT_EQ(TextoFramework("Button.Cancel"), "Cancelar");
  // Shortcut texts: Ctrl+Enter and Ctrl+Space.
  EXPECT_EQ(std::string(TextoFramework("Shortcut.Ctrl")) + std::string(TextoFramework("Key.Enter")), "Ctrl+Enter");
  EXPECT_EQ(std::string(TextoFramework("Shortcut.Ctrl")) + std::string(TextoFramework("Key.Space")), "Ctrl+Espaço");
  // A spin edit's range 1 to 10.
  EXPECT_EQ(FormataTextoFramework("Value.OutOfRange", {"1", "10"}), "O valor deve estar entre 1 e 10");
  EXPECT_EQ(FormataTextoFramework("Text.NotFound", {"abc"}), "Texto não encontrado: \"abc\"");
  EXPECT_EQ(TextoFramework("Nao.Existe"), "Nao.Existe");
}

TEST(TextosFramework, TableIsConsistent) {
  std::set<std::string_view> ids;
  auto placeholders = [](std::string_view s) {
    std::string r;
    for (size_t i = 0; i + 1 < s.size(); ++i)
      if (s[i] == '%') r += s[i + 1];
    return r;
  };
  for (const TTextoFramework& t : TabelaTextosFramework()) {
    EXPECT_TRUE(ids.insert(t.Id).second) << "duplicate id " << t.Id;
    EXPECT_EQ(placeholders(t.Ingles), placeholders(t.Portugues)) << t.Id << ": placeholders kept in order";
    EXPECT_FALSE(t.Portugues.empty()) << t.Id;
  }
  EXPECT_GE(ids.size(), 57u);
}
