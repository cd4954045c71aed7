// The filters every report form shares, each over the form's own controls:
//
//   TFiltroPeriodo Periodo{edData1, edData2, {.Vazio = "Digite o período do atendimento!"}};
//   TEscopoUnidade Escopo{cbUnidade};                // "Atual" / "Consolidado", locked under "BLQ"
//   TProfissionalUsuario ProfUsuario{edProfissional, deProfissional, btnPesquisa_Medico};
//
// and the code filters as constexpr rows, wired by name in the constructor:
//
//   constexpr TFiltroCodigo kCodigos[] = {
//       FiltroProfissional("edProfissional", "deProfissional", "btnPesquisa_Medico", "edEspecialidade"),
//       FiltroEspecialidade("edEspecialidade", "deEspecialidade", "btnPesquisa_Especialidade", "btnImprimir")};
//   constexpr TFiltroTerritorio kTerritorio[] = {{"edSegmento", 2}, {"edArea", 4}, {"edMicroArea", 2}};
//   LigaFiltrosCodigo(*this, kCodigos);  LigaFiltrosTerritorio(*this, kTerritorio);
#pragma once

#include <initializer_list>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "platform/core/datetime.h"
#include "reports/framework/u_condicoes_rel.h"

namespace vel {

class TButton;
class TCheckBox;
class TComboBox;
class TComponent;
class TDateEdit;
class TEdit;
class TForm;

// The period of a report: its messages are the form's own.
class TFiltroPeriodo {
 public:
  struct TTextos {
    const char* Vazio = "Informe um período para a impressão!";  // either date empty
    const char* VazioFinal = nullptr;  // the final date's own ("Informe a data final!"); null: Vazio
    bool Invertido = true;             // refuse a final date before the initial one
    bool Opcional = false;             // both empty: no period condition
    bool Mantem = false;               // the show keeps what a caller or an earlier use left
    int Icone = 2;                     // the messages' kind (Mensagem: 0 alert, 2 information)
    bool FocoInicio = false;           // a missing date focuses the first one, whichever it is
  };
  TFiltroPeriodo(TDateEdit& de, TDateEdit& ate, TTextos textos);
  TFiltroPeriodo(TDateEdit& de, TDateEdit& ate) : TFiltroPeriodo(de, ate, TTextos{}) {}

  // Show: today in both (unless kept) and the focus on the first.
  void Mostra();
  // The checks of the print; false with the message shown and the focus placed.
  bool Confere() const;
  bool Preenchido() const;
  TDateTime Inicio() const;
  TDateTime Fim() const;
  // "Período de: 01/03/2025 à 31/03/2025".
  std::string Texto() const;
  // The period on the parts' date columns (nothing when optional and empty).
  void Aplica(TCondicoesRel& c, TCondicoesRel::TColunas colunas) const;

  TDateEdit& De;
  TDateEdit& Ate;

 private:
  TTextos textos_;
};

// The unit scope: a combo "Atual" / "Consolidado" (or the form's own two items, in
// its order) or a box checked for the current unit only ("Apenas Unidade Atual").
// A user holding "BLQ" on Vel_Bloquear_Rel_Consolidado is held to the current
// unit: the control is disabled and the query carries the unit whatever the
// control says.
class TEscopoUnidade {
 public:
  explicit TEscopoUnidade(TComboBox& combo);
  // The combo's items are the form's: `atual` is the index of the current unit's.
  TEscopoUnidade(TComboBox& combo, std::initializer_list<std::string> itens, int atual);
  explicit TEscopoUnidade(TCheckBox& caixa);
  // A report without a control of its own: every unit, unless the user is held to
  // the current one.
  TEscopoUnidade() = default;
  void Mostra();
  bool Bloqueado() const { return bloqueado_; }
  bool Consolidado() const;
  // The unit condition on the parts' unit columns, unless consolidated.
  void Aplica(TCondicoesRel& c, TCondicoesRel::TColunas colunas) const;

 private:
  TComboBox* combo_ = nullptr;
  TCheckBox* caixa_ = nullptr;
  int atual_ = 0;
  bool bloqueado_ = false;
};

// How a code filter searches.
// Produto: the generic product search, inactive products offered too.
enum class TPesquisaCodigo : uint8_t { Simples, Profissional, Procedimento, Paciente, Bairro, Produto };

// What an unknown code does: cleared with the message (information); kept, with
// the message as a warning and the focus back on it; or the message is a question
// whose Yes opens the search and No focuses `SeNao`.
enum class TCodigoAusente : uint8_t { Limpa, Mantem, Pergunta };

// A code filter: code edit, description edit, search button, the look-up's
// table, key and name columns, its not-found message and the control that takes
// the focus after a search; a code of `Digitos` is zero-padded before the look-up
// (a text that is not a number is refused).
struct TFiltroCodigo {
  std::string_view Edit, Descricao, Botao;
  TPesquisaCodigo Pesquisa = TPesquisaCodigo::Simples;
  std::string_view Titulo;  // the simple search's caption
  std::string_view Tabela, Chave, Nome, Mensagem, Proximo;
  TCodigoAusente Ausente = TCodigoAusente::Limpa;
  std::string_view SeNao{};
  int Digitos = 0;
};

// The same filter with another way of treating an unknown code.
constexpr TFiltroCodigo ComAusente(TFiltroCodigo f, TCodigoAusente ausente, std::string_view mensagem,
                                   std::string_view seNao = {}) {
  f.Ausente = ausente;
  f.Mensagem = mensagem;
  f.SeNao = seNao;
  return f;
}

constexpr TFiltroCodigo FiltroProfissional(std::string_view e, std::string_view d, std::string_view b,
                                           std::string_view proximo) {
  return {e,           d,           b,      TPesquisaCodigo::Profissional, "Profissional",
          "CADMEDICO", "CD_MEDICO", "NOME", "Profissional não encontrado", proximo};
}
constexpr TFiltroCodigo FiltroEspecialidade(std::string_view e, std::string_view d, std::string_view b,
                                            std::string_view proximo) {
  return {e,
          d,
          b,
          TPesquisaCodigo::Simples,
          "Especialidade",
          "ESPECIALIDADES",
          "CD_ESPEC",
          "ESPECIFICACAO",
          "Especialidade não encontrada",
          proximo};
}
constexpr TFiltroCodigo FiltroProcedimento(std::string_view e, std::string_view d, std::string_view b,
                                           std::string_view proximo) {
  return {e,           d,           b,      TPesquisaCodigo::Procedimento, "Procedimento",
          "CADPROCED", "CD_PROCED", "NOME", "Procedimento não encontrado", proximo};
}
constexpr TFiltroCodigo FiltroPaciente(std::string_view e, std::string_view d, std::string_view b) {
  return {e,
          d,
          b,
          TPesquisaCodigo::Paciente,
          "Paciente",
          "CADSOCIAL",
          "NMATRICULA",
          "NOME",
          "Paciente não encontrado",
          "btnImprimir"};
}
constexpr TFiltroCodigo FiltroTipoAtendimento(std::string_view e, std::string_view d, std::string_view b,
                                              std::string_view proximo) {
  return {e,
          d,
          b,
          TPesquisaCodigo::Simples,
          "Tipo",
          "TU_TIPO_ATENDIMENTO",
          "CD_TIPO_ATEND",
          "DE_TIPO_ATEND",
          "Tipo não encontrado",
          proximo};
}
constexpr TFiltroCodigo FiltroConvenio(std::string_view e, std::string_view d, std::string_view b,
                                       std::string_view proximo) {
  return {e,      d, b, TPesquisaCodigo::Simples, "Convênio", "CONVENIOS", "CD_CONVENIO", "NOME", "Convênio não encontrado",
          proximo};
}

// A district (REGIAO) of five digits, searched in the districts' dialog; an unknown
// one offers the search.
constexpr TFiltroCodigo FiltroBairro(std::string_view e, std::string_view d, std::string_view b, std::string_view proximo) {
  return {e,
          d,
          b,
          TPesquisaCodigo::Bairro,
          "Bairro",
          "REGIAO",
          "CD_BAIRRO",
          "DESCRICAO",
          "Cadastro de bairro não existe!\rDeseja consultar?",
          proximo,
          TCodigoAusente::Pergunta,
          e,
          5};
}

// Exit look-ups and search buttons of the rows, found on the form by name (a
// misspelt name throws when the form is built).
void LigaFiltrosCodigo(TForm& f, std::span<const TFiltroCodigo> filtros);
// The description look-up of one row (what its edit's exit runs).
void ValidaFiltroCodigo(TForm& f, const TFiltroCodigo& filtro);
void PesquisaFiltroCodigo(TForm& f, const TFiltroCodigo& filtro);
// F3 in a code edit clicks its search button.
void PesquisaComF3(TEdit& codigo, TButton& busca);

// A territorial edit: segment and micro-area take two digits, area four.
struct TFiltroTerritorio {
  std::string_view Edit;
  int Digitos;
  std::string_view Mensagem = "Código inválido";  // the form's own text
};
void LigaFiltrosTerritorio(TForm& f, std::span<const TFiltroTerritorio> filtros);
// "7" -> "07"; a text that is not a whole number: the message (information), the
// edit emptied and focused, false.
bool CompletaTerritorio(TEdit& e, int digitos, std::string_view mensagem = "Código inválido");

// An age edit of a report: empty, or whole years (0 to 200); anything else throws
// EConvertError ("Idade inválida: ..."), which the print shows before any statement.
std::optional<int> IdadeFiltro(const TEdit& e);

// The attendance listings' period: both dates empty "Digite o período do atendimento!"
// (information), one of them "Data inválida!" (error); the focus on the first.
bool ConferePeriodoAtendimento(TDateEdit& de, TDateEdit& ate);

// The trimmed text of a filter edit; an edit with a mask showing only its literals
// ("   .   .   ") is empty.
std::string TextoFiltro(const TEdit& e);

// A typed code or bound of a report: empty, or a whole number from zero to the top of
// its column (INTEGER unless said); anything else throws EConvertError ("Código inválido").
std::optional<int64_t> CodigoFiltro(const TEdit& e, int64_t maximo = kMaxInteger);

// A text code edit of a report (a professional, a specialty): its TextoFiltro, which
// past its text column of `tamanho` characters throws EConvertError ("Código
// inválido: ..."), before any statement; the print then puts the focus on the edit.
std::string CodigoTextoFiltro(TEdit& e, size_t tamanho);

// A code edit of a report: empty, or a whole number from `minimo` to the top of its
// column; anything else throws EConvertError ("<oque> inválido: ...").
std::optional<int64_t> InteiroFiltro(const TEdit& e, std::string_view oque, int64_t minimo = 0,
                                     int64_t maximo = kMaxInteger);

// A professional filter that follows the user: his professional link fills the
// edit, which is then read-only with its search disabled.
class TProfissionalUsuario {
 public:
  TProfissionalUsuario(TForm& f, const TFiltroCodigo& filtro);
  void Mostra();

 private:
  TForm& form_;
  const TFiltroCodigo& filtro_;
};

}  // namespace vel
