// A dataset as an XML table: its columns (name, type, size) and rows. The layout
// archives carry their header and pipeline tables with rows and the dataset files
// with the structure only (the fields a layout may print); the questionnaire
// exchange files carry the rows of its three tables.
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
  // The structure and every row of an open dataset (values as the field's text).
  static TPacoteXML Dados(TDataSet& ds, std::string nome);
  void Grava(const std::string& arquivo) const;
  // Throws Exception for a file that is not such a table.
  static TPacoteXML Le(const std::string& arquivo);
  // The column of that name (case-insensitive), or -1.
  int Coluna(std::string_view nome) const;
  // An in-memory dataset with these columns and rows.
  void CarregaEm(TClientDataSet& cds) const;
};

}  // namespace vel
