// The production grid of an entry (the procedures performed, rows of PRODUCAO): its
// buttons and keys over a production dataset, built once for the screens that
// record them during a sheet's entry (triage, embracement). Each picker puts the
// row in edit first; the rows' own rules (defaults, professional, validations) are
// the dataset's.
//
//   [Insert] a row and the professional picker, [F7] the procedure picker by the
//   row's occupation, [Delete] the row, [F4] the specialty, [F2] the professional (or
//   the posting, with the municipal posting check), [F8] service/classification (a
//   screen may take other keys for the pickers);
//   Down posts (and on the last row appends), Up posts.
#pragma once

#include <functional>
#include <string>

namespace vel {

class TButton;
class TClientDataSet;
class TDBGrid;
class TField;

// The professional picker of a production entry: with the municipal posting check the
// working unit's postings (the posting's specialty goes into Espec when given), else the
// unit's professionals. Gives back the chosen posting's specialty ("" without one);
// false when nothing was chosen.
bool PesquisaProfissionalProducao(TField& Medico, TField* Espec, std::string* EspecEscolhida = nullptr);

class TGradeProducao {
 public:
  struct TBotoes {
    TButton* incluir = nullptr;
    TButton* procedimento = nullptr;
    TButton* excluir = nullptr;
    TButton* especialidade = nullptr;
    TButton* profissional = nullptr;
    TButton* servico = nullptr;
    TButton* cid = nullptr;
  };
  // The keys of the three pickers: the triage's by default; the embracement
  // screen takes F2 procedure, F4 professional, F7 specialty.
  // The evolution screens add the CID picker (F8) and move service/classification to F9.
  struct TTeclas {
    int procedimento = 0, especialidade = 0, profissional = 0;
    int servico = 0;
    int cid = 0;  // 0: none
  };
  static constexpr TTeclas kTeclasTriagem{0x70 + 6, 0x70 + 3, 0x70 + 1, 0x70 + 7, 0};
  static constexpr TTeclas kTeclasAcolhimento{0x70 + 1, 0x70 + 6, 0x70 + 3, 0x70 + 7, 0};
  static constexpr TTeclas kTeclasEvolucao{0x70 + 6, 0x70 + 3, 0x70 + 1, 0x70 + 8, 0x70 + 7};
  TTeclas Teclas = kTeclasTriagem;
  // [Insert] opens the professional picker on the new row (the triage's way).
  bool IncluirPesquisaProfissional = true;
  // editavel: whether the entry is open (the grid works only then).
  void Liga(TDBGrid& grid, TClientDataSet& cds, TBotoes botoes, std::function<bool()> editavel);

  void Incluir();
  void Procedimento();
  void Excluir();
  void Especialidade();
  void Profissional();
  void ServicoClassificacao();
  // The CID picker for the row's procedure.
  void Cid();
  bool Tecla(int& Key);

  // The specialty of the last posting picked on a row (cleared when the screen shows).
  std::string CDESPEC_Selecionada;

 private:
  bool Pronto();
  void Edita();
  TDBGrid* grid_ = nullptr;
  TClientDataSet* cds_ = nullptr;
  std::function<bool()> editavel_;
};

}  // namespace vel
