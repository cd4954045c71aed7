// The XML tables of a layout archive: a table's columns (name, type, size) and,
// for the header and pipeline tables, their rows. Dataset files carry only the
// structure of the data behind a pipeline: the fields a layout may print, never
// the rows.
//
//   <tabela nome="CABREL">
//     <campos><campo nome="FORMNAME" tipo="texto" tamanho="100"/></campos>
//     <linhas><linha><valor campo="FORMNAME">FICPAC</valor></linha></linhas>
//   </tabela>
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/db/clientdataset.h"

namespace vel {

struct TPacoteXML {
  std::string Nome;
  std::vector<TFieldDef> Campos;
  std::vector<std::vector<std::optional<std::string>>> Linhas;  // one value per column; nullopt: null

  // The structure of a dataset (its fields when open, else its definitions).
  static TPacoteXML Estrutura(const TDataSet& ds, std::string nome);
  void Grava(const std::string& arquivo) const;
  // Throws Exception for a file that is not such a table.
  static TPacoteXML Le(const std::string& arquivo);
  // The column of that name (case-insensitive), or -1.
  int Coluna(std::string_view nome) const;
  // An in-memory dataset with these columns and rows.
  void CarregaEm(TClientDataSet& cds) const;
};

}  // namespace vel
