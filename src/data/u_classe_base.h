// TClasse_Base: the base of every table class.
//
// A table class is the one place where a table's SQL texts, the display
// properties of its fields and the provider flags of its columns live. It holds
// no data: each class has exactly one object, named like the class in the
// system's code, so that calls read `TCaduni.Get_SQL(2)` and a class reference is
// a `const TClasse_Base&`. A class is written as tables:
//
//   struct TCaduni_T final : TClasse_Base {
//     std::string Get_SQL(int TipoSQL) const override;   // a switch over the variants
//    protected:
//     TCampos Campos() const override;                    // the field table
//     TNomes Chave() const override;                      // key columns
//     TNomes SemFlag() const override;                    // joined columns: never written
//     TJuncoes Juncoes() const override;                  // joined columns labelled by another class
//   };
//   inline constexpr TCaduni_T TCaduni;
//
// with the rows in the .cpp:
//
//   constexpr TCampo kCampos[] = {
//       {.campo = "CD_UNIDADE", .rotulo = "Código", .obrigatorio = true,
//        .restricao = "VALUE IS NOT NULL", .mensagem = "O Código da Unidade é obrigatório!"},
//       {.campo = "CGC", .rotulo = "CNPJ", .mascara = "!99.999.999/9999-99;1;_", .tamanho = 20},
//   };
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "platform/core/variant.h"

namespace vel::report {
class DataSetPipeline;
}

namespace vel {

// The datasets a class's rules act on; only the sources that act on them include their
// headers, so that a table class compiles against this header alone.
class TDataSet;
class TClientDataSet;
class TField;
enum class TFieldType : uint8_t;

// One row of a class's field table.
struct TCampo {
  std::string_view campo = {};      // column name
  std::string_view rotulo = {};     // DisplayLabel
  std::string_view mascara = {};    // EditMask
  int tamanho = 0;                  // Size of text columns (0: leave as it is)
  bool obrigatorio = false;         // Required
  std::string_view restricao = {};  // CustomConstraint
  std::string_view mensagem = {};   // ConstraintErrorMessage
  std::string_view padrao = {};     // DefaultExpression
  std::string_view formato = {};    // DisplayFormat of numeric columns
  // Rows without a label of their own are labelled with their column name.
  constexpr std::string_view Rotulo() const { return rotulo.empty() ? campo : rotulo; }
};

// A column brought in by a join whose label and mask come from another class's row.
class TClasse_Base;
struct TJuncao {
  std::string_view campo = {};           // the column in this class's queries
  const TClasse_Base* classe = nullptr;  // the class that owns the row
  std::string_view campoOrigem = {};     // the row's name in that class
};

using TCampos = std::span<const TCampo>;
using TNomes = std::span<const std::string_view>;
using TJuncoes = std::span<const TJuncao>;

class TClasse_Base {
 public:
  constexpr TClasse_Base() = default;
  TClasse_Base(const TClasse_Base&) = delete;
  TClasse_Base& operator=(const TClasse_Base&) = delete;

  // Labels, masks, constraints and sizes of the dataset's fields from the field
  // table; joined columns take the row of their own table's class.
  virtual void SetFieldsProperties(TDataSet& CDS) const;
  // Applies the row named strLookupField to the field strFieldName; a name the
  // table does not have leaves the field alone.
  void SetFieldProperty(TDataSet& CDS, std::string_view strFieldName, std::string_view strLookupField) const;
  // The same on the field itself: what both of the above call, so a class with
  // rules of its own overrides this one.
  virtual void SetFieldProperty(TField& Field, std::string_view strLookupField) const;
  // On a provider's delta: every field pfInUpdate, the key pfInUpdate, pfInWhere
  // and pfInKey, the joined columns none. The named columns must exist.
  virtual void SetProviderFlags(TDataSet& sqlDS) const;
  // The SQL text of a variant; empty for a number without one.
  virtual std::string Get_SQL(int TipoSQL) const = 0;
  virtual std::string Get_SQLRel(Variant& Parametros) const;

  // Static helpers of every class.
  static void AddFields(TDataSet& CDS);
  static void AddFieldsCalculated(TDataSet& CDS, const std::string& FieldName, TFieldType FieldType, int Size);
  static void AddFieldsAggregates(TClientDataSet& CDS, const std::string& FieldName, const std::string& Expressao,
                                  const std::string& Mascara, bool ValorMonetario, int Precision);
  static void AddDisplayFormat(TDataSet& CDS, const std::string& FieldName, const std::string& Mask, bool Currency);
  // After the dataset's fields changed: the report pipeline takes its dataset's
  // current field list (the pipeline reads names, kinds and texts from the
  // dataset's fields, so nothing of the old list stays behind).
  static void AddFields_DBPipeline(report::DataSetPipeline& DBPipe);
  static std::string FiltroSQL(const std::string& SQL);
  // The field lookup rule with the query dataset given (ValidaCampoLookup runs it in
  // the session's cdsValidacao and also refreshes the grid of the field).
  static void ValidaCampo(const std::string& Tabela, const std::string& Campo_PK, const std::string& Campo_Lookup,
                          const std::string& Campo_Recebe, const std::string& MsgErro, const std::string& Tipo_PK,
                          TField& Campo, TClientDataSet& cdsAux, const std::string& Grid);
  static void Tratar_Erro(const std::string& Msg);  // an error message

 protected:
  ~TClasse_Base() = default;
  virtual TCampos Campos() const { return {}; }
  virtual TNomes Chave() const { return {}; }
  virtual TNomes SemFlag() const { return {}; }
  // Joined columns that only some variants bring: no flag where the dataset has them.
  virtual TNomes SemFlagSeHouver() const { return {}; }
  virtual TJuncoes Juncoes() const { return {}; }
  const TCampo* Linha(std::string_view campo) const;
};

}  // namespace vel
