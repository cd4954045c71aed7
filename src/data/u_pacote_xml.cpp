/*
 * Carries a table between a dataset, a plain structure of columns and rows, and an XML file. Dados
 * builds on Estrutura and Grava writes the result; Le reads it back and CarregaEm turns it into an
 * in-memory dataset. In memory a value belongs to its column by position, in the file by column
 * name. Values travel as text, and a null is a value that is simply absent.
 */
#include "data/u_pacote_xml.h"

#include <pugixml.hpp>

#include <fstream>

#include "platform/core/errors.h"

namespace vel {

namespace {

struct NomeTipo {
  TFieldType tipo;
  const char* nome;
};
// Both lookups take the first match, so the order counts: ftBCD and ftFMTBcd are both written as
// "decimal", and "decimal" is read back as ftBCD.
constexpr NomeTipo kTipos[] = {
    {ftString, "texto"},    {ftSmallint, "inteiro_pequeno"},
    {ftInteger, "inteiro"}, {ftLargeint, "inteiro_grande"},
    {ftBoolean, "logico"},  {ftFloat, "real"},
    {ftCurrency, "moeda"},  {ftBCD, "decimal"},
    {ftFMTBcd, "decimal"},  {ftDate, "data"},
    {ftTime, "hora"},       {ftDateTime, "data_hora"},
    {ftMemo, "memo"},       {ftBlob, "binario"},
};

const char* NomeDoTipo(TFieldType t) {
  for (const NomeTipo& n : kTipos)
    if (n.tipo == t) return n.nome;
  // A type without a row in the table is written as text and so comes back as ftString.
  return "texto";
}

TFieldType TipoDoNome(std::string_view s) {
  for (const NomeTipo& n : kTipos)
    if (s == n.nome) return n.tipo;
  return ftString;
}

}  // namespace

TPacoteXML TPacoteXML::Estrutura(const TDataSet& ds, std::string nome) {
  TPacoteXML p;
  p.Nome = std::move(nome);
  if (ds.FieldCount() > 0) {
    for (TField* f : ds.Fields()) {
      // Aggregates are left out here, and therefore also from the rows of Dados, which takes its
      // columns from this list.
      if (f->FieldKind() == fkAggregate) continue;
      TFieldDef d;
      d.Name = f->FieldName();
      d.DataType = f->DataType();
      d.Size = f->Size;
      d.Precision = f->Precision;
      d.Scale = f->Scale;
      d.Props.DisplayLabel = f->Props.DisplayLabel;
      p.Campos.push_back(std::move(d));
    }
  } else {
    for (const TFieldDef& d : ds.FieldDefs) {
      TFieldDef c;
      c.Name = d.Name;
      c.DataType = d.DataType;
      c.Size = d.Size;
      c.Precision = d.Precision;
      c.Scale = d.Scale;
      c.Props.DisplayLabel = d.Props.DisplayLabel;
      p.Campos.push_back(std::move(c));
    }
  }
  return p;
}

TPacoteXML TPacoteXML::Dados(TDataSet& ds, std::string nome) {
  TPacoteXML p = Estrutura(ds, std::move(nome));
  std::vector<TField*> campos;
  // The fields are looked up once, in the order of Campos, so that entry i of each row belongs to
  // Campos[i].
  for (const TFieldDef& d : p.Campos) campos.push_back(&ds.FieldByName(d.Name));
  // The loop below runs the cursor to the end; the bookmark brings it back to the caller's record,
  // and the controls stay disabled meanwhile so that they do not follow the walk.
  TBookmark marca = ds.GetBookmark();
  ds.DisableControls();
  for (ds.First(); !ds.Eof(); ds.Next()) {
    std::vector<std::optional<std::string>> linha;
    for (TField* f : campos) linha.push_back(f->IsNull() ? std::nullopt : std::optional<std::string>(f->AsString()));
    p.Linhas.push_back(std::move(linha));
  }
  if (ds.BookmarkValid(marca)) ds.GotoBookmark(marca);
  ds.EnableControls();
  return p;
}

void TPacoteXML::Grava(const std::string& arquivo) const {
  pugi::xml_document doc;
  pugi::xml_node t = doc.append_child("tabela");
  t.append_attribute("nome") = Nome.c_str();
  pugi::xml_node cs = t.append_child("campos");
  for (const TFieldDef& d : Campos) {
    pugi::xml_node c = cs.append_child("campo");
    c.append_attribute("nome") = d.Name.c_str();
    c.append_attribute("tipo") = NomeDoTipo(d.DataType);
    // Zero sizes are not written, as Le reads a missing attribute as 0. A label equal to the name
    // is dropped too and comes back empty.
    if (d.Size) c.append_attribute("tamanho") = d.Size;
    if (d.Precision) c.append_attribute("precisao") = d.Precision;
    if (d.Scale) c.append_attribute("escala") = d.Scale;
    if (!d.Props.DisplayLabel.empty() && d.Props.DisplayLabel != d.Name)
      c.append_attribute("rotulo") = d.Props.DisplayLabel.c_str();
  }
  pugi::xml_node ls = t.append_child("linhas");
  for (const auto& linha : Linhas) {
    pugi::xml_node l = ls.append_child("linha");
    for (size_t i = 0; i < linha.size() && i < Campos.size(); ++i) {
      // A null writes no element, while an empty string writes an empty one; this is how Le tells
      // the two apart.
      if (!linha[i]) continue;
      pugi::xml_node v = l.append_child("valor");
      v.append_attribute("campo") = Campos[i].Name.c_str();
      v.text() = linha[i]->c_str();
    }
  }
  if (!doc.save_file(arquivo.c_str(), "  ", pugi::format_default, pugi::encoding_utf8))
    throw Exception("Não foi possível gravar o arquivo \"" + arquivo + "\".");
}

TPacoteXML TPacoteXML::Le(const std::string& arquivo) {
  pugi::xml_document doc;
  pugi::xml_parse_result r = doc.load_file(arquivo.c_str());
  // The parse result is false for a file that cannot be opened as well as for malformed XML; the
  // description tells which.
  if (!r) throw Exception("Arquivo \"" + arquivo + "\" inválido: " + r.description());
  pugi::xml_node t = doc.child("tabela");
  if (!t) throw Exception("Arquivo \"" + arquivo + "\" não é uma tabela de layout.");
  TPacoteXML p;
  p.Nome = t.attribute("nome").as_string();
  for (pugi::xml_node c : t.child("campos").children("campo")) {
    TFieldDef d;
    d.Name = c.attribute("nome").as_string();
    if (d.Name.empty()) throw Exception("Arquivo \"" + arquivo + "\" tem um campo sem nome.");
    d.DataType = TipoDoNome(c.attribute("tipo").as_string());
    d.Size = c.attribute("tamanho").as_int();
    d.Precision = c.attribute("precisao").as_int();
    d.Scale = c.attribute("escala").as_int();
    d.Props.DisplayLabel = c.attribute("rotulo").as_string();
    p.Campos.push_back(std::move(d));
  }
  for (pugi::xml_node l : t.child("linhas").children("linha")) {
    // Every column starts as null and only the values present fill it, in whatever order they
    // come. A name that matches no column is ignored, and of a repeated one the last stays.
    std::vector<std::optional<std::string>> linha(p.Campos.size());
    for (pugi::xml_node v : l.children("valor")) {
      int i = p.Coluna(v.attribute("campo").as_string());
      if (i >= 0) linha[static_cast<size_t>(i)] = std::string(v.text().as_string());
    }
    p.Linhas.push_back(std::move(linha));
  }
  return p;
}

int TPacoteXML::Coluna(std::string_view nome) const {
  for (size_t i = 0; i < Campos.size(); ++i)
    if (SameText(Campos[i].Name, nome)) return static_cast<int>(i);
  return -1;
}

void TPacoteXML::CarregaEm(TClientDataSet& cds) const {
  cds.Close();
  cds.FieldDefs.clear();
  for (const TFieldDef& d : Campos) {
    TFieldDef c = d;
    // A text column without "tamanho" arrives with size 0 and gets 255; one with "100" keeps 100.
    if (c.DataType == ftString && c.Size <= 0) c.Size = 255;
    cds.FieldDefs.push_back(std::move(c));
  }
  // The columns must be complete before this call, which creates the dataset from FieldDefs.
  cds.CreateDataSet();
  for (const auto& linha : Linhas) {
    cds.Append();
    // Field i of the new dataset is column i of Campos, so a row may not be longer than Campos.
    // Nulls are left unset.
    for (size_t i = 0; i < linha.size(); ++i)
      if (linha[i]) cds.Field(static_cast<int>(i)).SetAsString(*linha[i]);
    cds.Post();
  }
  cds.First();
}

}  // namespace vel
