// The layout text of one control of a custom screen (DESENHO_CAMPO_CUSTOMIZADO.
// PROPRIEDADES), as the layout designer writes it and every screen that draws
// custom fields reads it:
//
//   object Q12TDBEdit2: TDBEdit
//     Tag = 900
//     Left = 8
//     ...
//     DataField = 'CTM_PESO'
//     DataSource = frmCustomizar.dsAux
//     DragMode = dmAutomatic
//     TabOrder = 1
//   end
//
// Only the five kinds (label, edit, check box, memo, combo box) and the
// properties below are read; any other line of a stored text (the advanced
// editor lets it be typed) is ignored and dropped at the next save.
#pragma once

#include <string>

namespace vel {

enum class TTipoDesenho { Nenhum, Label, Edit, CheckBox, Memo, ComboBox };

struct TControleDesenho {
  TTipoDesenho Tipo = TTipoDesenho::Nenhum;
  std::string Nome{};
  int Tag = 900;
  int Left = 0, Top = 0, Width = 0, Height = 0;
  std::string Hint{};
  std::string Caption{};    // labels and check boxes
  std::string DataField{};  // every kind but the label
  int TabOrder = 0;
  std::string ValueChecked{}, ValueUnchecked{};  // check boxes
};

// "TLabel", "TDBEdit", "TDBCheckBox", "TDBMemo", "TDBComboBox".
const char* ClasseDesenho(TTipoDesenho Tipo);
// The kind letter of a custom field ("L", "E", "C", "M", "B") from a control name.
std::string LetraDesenho(const std::string& Nome);

// The text of the control, lines and order fixed, CR LF after "end". A label's
// caption and hint are trimmed and lose their line breaks first.
std::string MontaPropriedades(const TControleDesenho& Controle);

// The control a text describes; Tipo Nenhum when it names none of the five
// kinds. A number without a digit throws EConvertError; a caption that cannot
// be cleaned throws with "Falha ao ajustar rótulo!".
TControleDesenho LePropriedades(const std::string& Texto);

// A caption as read from a stored text: escapes (#218 ...) turned into their
// letters, quotes removed, trimmed.
std::string LimpaRotuloDesenho(std::string Caption);

}  // namespace vel
