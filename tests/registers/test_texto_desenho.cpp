// The layout text of a custom screen's control: what the designer writes for
// each kind, read back to the same control; the reader's rules for texts written
// by other tools or by hand (the kind word anywhere, escapes, quotes, lines it
// does not know, a number without digits).
#include <gtest/gtest.h>

#include "platform/core/errors.h"
#include "registers/fields/u_texto_desenho.h"

using namespace vel;

namespace {
using T = TTipoDesenho;
}

TEST(TextoDesenho, EachKindIsWrittenAsFixedAndReadBack) {
  const TControleDesenho casos[] = {
      {.Tipo = T::Label,
       .Nome = "Q12TLabel1",
       .Left = 8,
       .Top = 16,
       .Width = 120,
       .Height = 17,
       .Hint = "lblCTM_PESO: Peso (kg)",
       .Caption = "Peso (kg)"},
      {.Tipo = T::Edit,
       .Nome = "Q12TDBEdit2",
       .Left = 8,
       .Top = 40,
       .Width = 100,
       .Height = 24,
       .Hint = "dbeCTM_PESO",
       .DataField = "CTM_PESO",
       .TabOrder = 1},
      {.Tipo = T::CheckBox,
       .Nome = "TDBCheckBox3",
       .Left = 130,
       .Top = 40,
       .Width = 90,
       .Height = 22,
       .Hint = "dbxCTM_FUMA: Fuma",
       .Caption = "Fuma",
       .DataField = "CTM_FUMA",
       .TabOrder = 2,
       .ValueChecked = "SIM",
       .ValueUnchecked = "NÃO"},
      {.Tipo = T::Memo,
       .Nome = "TDBMemo4",
       .Left = 0,
       .Top = 75,
       .Width = 600,
       .Height = 50,
       .Hint = "dbmCTM_OBS",
       .DataField = "CTM_OBS",
       .TabOrder = 3},
      {.Tipo = T::ComboBox,
       .Nome = "TDBComboBox5",
       .Left = 0,
       .Top = 130,
       .Width = 200,
       .Height = 24,
       .Hint = "dbcCTM_ESCALA",
       .DataField = "CTM_ESCALA",
       .TabOrder = 4},
  };
  for (const TControleDesenho& c : casos) {
    const std::string t = MontaPropriedades(c);
    EXPECT_TRUE(t.starts_with("object " + c.Nome + ": " + ClasseDesenho(c.Tipo) + "\r\n  Tag = 900\r\n  Left = ")) << t;
    EXPECT_TRUE(t.ends_with("\r\nend\r\n")) << t;
    EXPECT_EQ(t.find("Caption") != std::string::npos, c.Tipo == T::Label || c.Tipo == T::CheckBox) << t;
    EXPECT_EQ(t.find("Style = csDropDownList") != std::string::npos, c.Tipo == T::ComboBox) << t;
    const TControleDesenho r = LePropriedades(t);
    EXPECT_EQ(r.Tipo, c.Tipo) << t;
    EXPECT_EQ(r.Nome, c.Nome);
    EXPECT_EQ(r.Tag, 900);
    EXPECT_EQ(std::vector<int>({r.Left, r.Top, r.Width, r.Height}), std::vector<int>({c.Left, c.Top, c.Width, c.Height}))
        << t;
    EXPECT_EQ(r.Hint, c.Hint);
    EXPECT_EQ(r.Caption, c.Caption);
    EXPECT_EQ(r.DataField, c.DataField);
    if (c.Tipo != T::Label) {
      EXPECT_EQ(r.TabOrder, c.TabOrder);
    }
    EXPECT_EQ(r.ValueChecked, c.ValueChecked);
    EXPECT_EQ(r.ValueUnchecked, c.ValueUnchecked);
    // Two saves in a row write the same text.
    EXPECT_EQ(MontaPropriedades(r), t);
  }
  // The exact text of an edit.
  EXPECT_EQ(MontaPropriedades(casos[1]),
            "object Q12TDBEdit2: TDBEdit\r\n  Tag = 900\r\n  Left = 8\r\n  Top = 40\r\n  Width = 100\r\n  Height = 24\r\n"
            "  Hint = 'dbeCTM_PESO'\r\n  DataField = 'CTM_PESO'\r\n  DataSource = frmCustomizar.dsAux\r\n"
            "  DragMode = dmAutomatic\r\n  TabOrder = 1\r\nend\r\n");
}

TEST(TextoDesenho, ReaderRules) {
  // A label's caption and hint lose their line breaks when written.
  TControleDesenho l{
      .Tipo = T::Label, .Nome = "TLabel1", .Width = 50, .Height = 17, .Hint = " lblX: A\r\nB ", .Caption = "A\r\nB "};
  EXPECT_NE(MontaPropriedades(l).find("  Caption = 'AB'\r\n"), std::string::npos);
  // Quotes: doubled when written; a caption loses them when read.
  l.Caption = "D'ÁGUA";
  l.Hint = "lblCTM_AGUA: D'ÁGUA";
  std::string t = MontaPropriedades(l);
  EXPECT_NE(t.find("Caption = 'D''ÁGUA'"), std::string::npos) << t;
  TControleDesenho r = LePropriedades(t);
  EXPECT_EQ(r.Caption, "DÁGUA");
  EXPECT_EQ(r.Hint, "lblCTM_AGUA: D'ÁGUA");
  // Escapes of other tools: known ones become letters, others stay.
  struct Caso {
    const char *caption, *lido;
  } casos[] = {{"'SA#218DE'", "SAÚDE"}, {"'N#186 #241'", "Nº #241"}, {"'A'#$D#$A'B'", "AB"}, {"'\"X\"'", "X"}};
  for (const Caso& k : casos) {
    const std::string texto = std::string(
                                  "object TLabel9: TLabel\r\n  Tag = 900\r\n  Left = 1\r\n  Top = 2\r\n  Width = 3\r\n"
                                  "  Height = 4\r\n  Hint = 'h'\r\n  Caption = ") +
                              k.caption + "\r\n  DragMode = dmAutomatic\r\nend\r\n";
    EXPECT_EQ(LePropriedades(texto).Caption, k.lido) << k.caption;
  }
  // The kind is the class of the "object" line: "TLabel" in a name or a caption
  // does not make a label.
  t = MontaPropriedades(
      {.Tipo = T::Edit, .Nome = "xTLabelx", .Width = 80, .Height = 24, .Hint = "dbeCTM_A", .DataField = "CTM_A"});
  EXPECT_EQ(LePropriedades(t).Tipo, T::Edit);
  EXPECT_EQ(LePropriedades(t).DataField, "CTM_A");
  t = MontaPropriedades({.Tipo = T::CheckBox,
                         .Nome = "chkCTM_B",
                         .Width = 80,
                         .Height = 22,
                         .Caption = "TLabel?",
                         .DataField = "CTM_B",
                         .ValueChecked = "S",
                         .ValueUnchecked = "N"});
  EXPECT_EQ(LePropriedades(t).Tipo, T::CheckBox);
  EXPECT_EQ(LePropriedades("object x: TUniDBMemo\r\n  Tag = 900\r\n  Left = 1\r\n  Top = 2\r\n  Width = 3\r\n"
                           "  Height = 4\r\n  Hint = ''\r\n  DataField = 'M'\r\n  DataSource = d\r\n  TabOrder = 0\r\nend")
                .Tipo,
            T::Memo);
  EXPECT_EQ(LePropriedades("nada aqui").Tipo, T::Nenhum);
  // A line typed in the advanced editor is ignored (and dropped at the next save).
  t = "object TDBEdit1: TDBEdit\r\n  Tag = 900\r\n  Left = 5\r\n  Top = 6\r\n  Width = 70\r\n  Height = 24\r\n"
      "  Hint = 'dbeCTM_B'\r\n  DataField = 'CTM_B'\r\n  DataSource = frmCustomizar.dsAux\r\n  DragMode = dmAutomatic\r\n"
      "  TabOrder = 2\r\n  Color = clRed\r\nend\r\n";
  r = LePropriedades(t);
  EXPECT_EQ(r.TabOrder, 2);
  EXPECT_EQ(MontaPropriedades(r).find("Color"), std::string::npos);
  // A number without digits stops the reading.
  t = "object TDBEdit1: TDBEdit\r\n  Tag = 900\r\n  Left = x\r\n  Top = 6\r\n  Width = 70\r\n  Height = 24\r\nend\r\n";
  EXPECT_THROW(LePropriedades(t), EConvertError);
}

TEST(TextoDesenho, KindLetterFromTheControlName) {
  for (auto [nome, letra] : {std::pair{"Q1TLabel3", "L"},
                             {"TDBEdit2", "E"},
                             {"Q9TDBCheckBox1", "C"},
                             {"TDBComboBox4", "B"},
                             {"TDBMemo5", "M"},
                             {"outro", ""}})
    EXPECT_EQ(LetraDesenho(nome), letra) << nome;
}
