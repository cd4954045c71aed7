// The e-SUS inconsistency (return) file: the semicolon-separated report the
// national system gives back for a batch. Its text is normalised into one line per
// record, each line read into a row (the record's key in this system, its type and
// its problems), and the rejected attendances and collective activities are marked
// for another export. The whole file is read and checked before anything is kept
// or written: a malformed line stops it with nothing listed or marked.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace vel {
class TSQLConnection;
}

namespace vel::esus {

// The file's bytes as UTF-8: read as UTF-8 when they are valid UTF-8 (a
// byte-order mark dropped), else as Windows-1252.
std::string TextoRetornoESUS(std::string_view bytes);

// The normalised lines, one a record (the header line gone, double quotes
// removed, commas turned into full stops).
std::vector<std::string> NormalizaRetornoESUS(std::string_view texto);

// Which database row a return line marks.
enum class TMarcaRetornoESUS { Nenhuma, Coletiva, Atendimento };

// The record type found in a line's key.
struct TTipoRetornoESUS {
  std::string NFICHA;  // the record's key in this system, cut from the key
  std::string TIPO;    // the record-type code
  std::string DE_TIPO;
  std::string MENU;  // where the record is edited
  TMarcaRetornoESUS Marca = TMarcaRetornoESUS::Nenhuma;
};
// The key of a line's fields: the file name (field 2), or the UUID (field 6)
// when the file name is "-" or a zip.
std::string ChaveRetornoESUS(const std::vector<std::string>& campos);
TTipoRetornoESUS TipoRetornoESUS(std::string_view chave);

// One record with its problems.
struct TLinhaRetornoESUS {
  int CNES = 0;
  TTipoRetornoESUS Tipo;
  std::string ERRO1, ERRO2, ERRO3;  // rules, required data, file structure; empty when none
  bool Problema = false;
};

// What the reading of a file gave.
struct TRetornoESUS {
  std::string Erro;                       // the user's message when the file cannot be imported
  std::vector<TLinhaRetornoESUS> Linhas;  // the unit's lines, duplicates left out
  int OutraUnidade = 0;                   // lines of another unit, left out
  int Problemas = 0;                      // lines with a problem
};
// Reads the normalised lines of a file for the unit of the given CNES.
TRetornoESUS LeRetornoESUS(const std::vector<std::string>& linhas, int cnes);

// The record number of a key as a whole number; false when it holds no number.
bool NumeroRetornoESUS(std::string_view nficha, int& numero);

// Marks the rejected records of the unit (lines with a problem only): the
// collective activity FLG_GLOSA "S", the encounter sheet FLG_ESUS "X"; all in one
// transaction, nothing marked when one fails (the error goes on to the caller).
// Returns how many marks were run.
size_t MarcaRetornoESUS(TSQLConnection& con, int unidade, const std::vector<TLinhaRetornoESUS>& linhas);

}  // namespace vel::esus
