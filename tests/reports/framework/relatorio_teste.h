// What the report framework's tests share: a report form over an in-memory list,
// templates that print a title of their own, fixture rows of RELATORIO written
// straight to the database, and the text of a PDF.
#pragma once

#include <cstdio>
#include <memory>
#include <string>

#include "platform/db/clientdataset.h"
#include "platform/db/query.h"
#include "platform/report/dataset_pipeline.h"
#include "platform/ui/button.h"
#include "platform/ui/form.h"
#include "platform/ui/session.h"
#include "reports/framework/u_report.h"

namespace vel::test {

// A template whose page header prints `titulo` and whose detail prints NOME.
inline std::string Modelo(const std::string& titulo, const std::string& pipeline = "Lista") {
  return R"({"format": "velantrio-report", "version": 1, "name": "repLista", "title": "Lista", "pipeline": ")" + pipeline +
         R"(", "bands": {
    "pageHeader": {"height": 10, "items": [
      {"type": "label", "name": "lblTitulo", "text": ")" +
         titulo + R"(", "x": 0, "y": 0, "width": 150, "height": 6}]},
    "detail": {"height": 6, "items": [
      {"type": "text", "name": "txtNome", "field": "NOME", "x": 0, "y": 0, "width": 150, "height": 5}]}}})";
}

// A report form: a list of names and its report with the built-in template.
class TfrmTesteLista : public TForm {
 public:
  explicit TfrmTesteLista(TComponent* owner) : TForm(owner, "frmTesteLista") {
    TFieldDef nome, idade;
    nome.Name = "NOME";
    nome.DataType = ftString;
    nome.Size = 60;
    idade.Name = "IDADE";
    idade.DataType = ftInteger;
    cdsLista.FieldDefs = {nome, idade};
    cdsLista.CreateDataSet();
    for (auto [nome, idade] : {std::pair{"MARIA DA SILVA", 34}, {"JOSÉ SOUZA", 61}}) {
      cdsLista.Append();
      cdsLista.FieldByName("NOME").SetAsString(nome);
      cdsLista.FieldByName("IDADE").SetAsInteger(idade);
      cdsLista.Post();
    }
    repLista.AddPipeline(ppLista);
    repLista.SetTemplateOriginal(Modelo("MODELO PROPRIO"));
  }
  TClientDataSet cdsLista{this, "cdsLista"};
  report::DataSetPipeline ppLista{"Lista", cdsLista};
  TReport repLista{this, "repLista"};
};
inline TfrmTesteLista& frmTesteLista() { return SessionInstance<TfrmTesteLista>(); }

// A RELATORIO row written outside the system (fixtures, rows of other programs).
inline void GravaLayout(const std::string& db, const std::string& nome, const std::string& descricao,
                        const std::string& origem, const std::string& layout, const std::string& padrao = "N") {
  TSQLConnection c;
  c.DatabaseName = db;
  TSQLQuery q(nullptr, "q");
  q.SQLConnection = &c;
  q.SetSQL(
      "INSERT INTO RELATORIO (NOME, DESCRICAO, ORIGEM, LAYOUT, FLG_PADRAO) VALUES (:NOME, :DESCRICAO, :ORIGEM, "
      ":LAYOUT, :FLG_PADRAO)");
  q.ParamByName("NOME").SetAsString(nome);
  q.ParamByName("DESCRICAO").SetAsString(descricao);
  q.ParamByName("ORIGEM").SetAsString(origem);
  q.ParamByName("LAYOUT").SetValue(Variant::FromBlob(layout));
  q.ParamByName("FLG_PADRAO").SetAsString(padrao);
  q.ExecSQL();
}

inline void Executa(const std::string& db, const std::string& sql) {
  TSQLConnection c;
  c.DatabaseName = db;
  TSQLQuery q(nullptr, "q");
  q.SQLConnection = &c;
  q.SetSQL(sql);
  q.ExecSQL();
}

inline std::string Valor(const std::string& db, const std::string& sql) {
  TSQLConnection c;
  c.DatabaseName = db;
  TSQLQuery q(nullptr, "q");
  q.SQLConnection = &c;
  q.SetSQL(sql);
  q.Open();
  return q.Eof() ? std::string("<nenhuma>") : (q.Field(0).IsNull() ? std::string("<nulo>") : q.Field(0).AsString());
}

// The text of a PDF, as pdftotext reads it.
inline std::string TextoPdf(const std::string& pdf) {
  std::string cmd = "pdftotext -layout '" + pdf + "' - 2>/dev/null";
  std::unique_ptr<FILE, int (*)(FILE*)> p(popen(cmd.c_str(), "r"), pclose);
  std::string out;
  char buf[4096];
  size_t n;
  while (p && (n = fread(buf, 1, sizeof buf, p.get())) > 0) out.append(buf, n);
  return out;
}

// A print's words with one blank between them (lines and columns run together).
inline std::string Compacto(const std::string& texto) {
  std::string r;
  for (char ch : texto) {
    const bool branco = ch == ' ' || ch == '\n' || ch == '\t' || ch == '\f' || ch == '\r';
    if (branco) {
      if (!r.empty() && r.back() != ' ') r += ' ';
    } else {
      r += ch;
    }
  }
  return r;
}

}  // namespace vel::test
