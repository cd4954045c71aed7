/*
 * Exports a questionnaire as one file per table, packed and offered for download, and imports such
 * a package in two steps. DescompactaQuestionario extracts and checks the archive and returns a
 * folder, which ImportaQuestionarioDe then reads. The import fills the caller's datasets first and
 * saves them together at the end, so a failure can be undone by putting back the data copied at
 * the start. The table list gives the file names on both sides; CSV is written but the import
 * reads only XML.
 */
#include "data/u_questionario.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>

#include "data/u_classe_importa.h"
#include "data/u_compactacao.h"
#include "data/u_gera_id.h"
#include "data/u_grava_dados.h"
#include "data/u_log_servidor.h"
#include "data/u_mensagens.h"
#include "data/u_pacote_xml.h"
#include "data/u_sessao_dados.h"
#include "data/utf8.h"
#include "platform/core/component.h"
#include "platform/text/encoding.h"
#include "platform/archive/sevenzip.h"
#include "platform/ui/session.h"

namespace vel {

namespace fs = std::filesystem;

namespace {
constexpr const char* kArquivo7z = "Ruz_Questionario.7z";
}

const std::vector<std::string>& TabelasQuestionario() {
  static const std::vector<std::string> t = {"QUESTIONARIO", "CAMPO_CUSTOMIZADO", "DESENHO_CAMPO_CUSTOMIZADO"};
  return t;
}

// Does not move to the first record itself; ExportaQuestionarioPara does so before the call.
void GravaCSV(TDataSet& Dataset, const std::string& Arquivo) {
  std::ofstream out(Arquivo, std::ios::binary | std::ios::trunc);
  if (!out) throw Exception("Não foi possível criar o arquivo \"" + Arquivo + "\".");
  auto linha = [&](const std::vector<std::string>& valores) {
    std::string l;
    for (size_t i = 0; i < valores.size(); ++i) l += (i ? ";" : "") + valores[i];
    // The stream is binary, so these line ends are written as they stand. The code page is
    // converted for the whole line at once, after the values were cut as UTF-8.
    out << Utf8ToWin1252(l) << "\r\n";
  };
  std::vector<std::string> nomes;
  for (TField* f : Dataset.Fields()) nomes.push_back(f->FieldName());
  linha(nomes);
  for (; !Dataset.Eof(); Dataset.Next()) {
    std::vector<std::string> valores;
    for (TField* f : Dataset.Fields()) {
      std::string v;
      for (char c : f->AsString()) {
        // The value "a;b", a line break and "c" becomes "a,bc": no quoting is used, so neither
        // separators nor line breaks may remain in a value.
        if (c == '\r' || c == '\n') continue;
        v += c == ';' ? ',' : c;
      }
      valores.emplace_back(Utf8Left(v, 1024));
    }
    linha(valores);
  }
  // Buffered data may fail only when it reaches the disk; flushing first lets the test below see
  // that.
  out.flush();
  if (!out) throw Exception("Erro ao gravar o arquivo \"" + Arquivo + "\".");
}

void ExportaQuestionarioPara(const std::vector<TClientDataSet*>& Datasets, int Tipo, const std::string& Pasta) {
  std::vector<std::string> arquivos;
  for (size_t i = 0; i < Datasets.size() && i < TabelasQuestionario().size(); ++i) {
    TClientDataSet* ds = Datasets[i];
    // A skipped dataset does not shift the others, as the name comes from index i: with rows only
    // in the first and third, the files are QUESTIONARIO and DESENHO_CAMPO_CUSTOMIZADO.
    if (!ds || !ds->Active() || ds->IsEmpty()) continue;
    std::string arquivo = (fs::path(Pasta) / (TabelasQuestionario()[i] + (Tipo == 1 ? ".XML" : ".CSV"))).string();
    if (Tipo == 1) {
      // Dados puts the cursor back where it was; the CSV branch leaves it at the end.
      TPacoteXML::Dados(*ds, TabelasQuestionario()[i]).Grava(arquivo);
    } else {
      ds->First();
      GravaCSV(*ds, arquivo);
    }
    arquivos.push_back(arquivo);
  }
  if (arquivos.empty()) {
    Mensagem("Tabela sem dados para exportação!", 2);
    return;
  }
  std::string pacote = (fs::path(Pasta) / kArquivo7z).string();
  // With an error code, remove does not throw, and a package that does not exist yet is no error.
  std::error_code ec;
  fs::remove(pacote, ec);
  if (!CompactaArquivos7z(arquivos, pacote, false)) {
    Mensagem("Não foi possível compactar os arquivos do questionário.", 1);
    return;
  }
  Session::Current().Download(pacote, kArquivo7z);
  Mensagem("Exportação efetuada com sucesso!", 2);
}

std::string DescompactaQuestionario(const std::string& Arquivo7z, const std::string& PastaSessao, std::string& Erro) {
  if (fs::path(Arquivo7z).filename().string().find("Questionario") == std::string::npos) {
    Erro = "O arquivo não é um questionário exportado (Ruz_Questionario.7z).";
    return {};
  }
  std::error_code ec;
  fs::create_directories(PastaSessao, ec);
  // A folder of its own for every upload: nothing of an earlier one is read.
  std::string modelo = (fs::path(PastaSessao) / "TEMPQUEST_XXXXXX").string();
  // mkdtemp replaces the X characters in place, so it needs a writable, null-terminated buffer and
  // not the string's constant text.
  std::vector<char> buf(modelo.begin(), modelo.end());
  buf.push_back('\0');
  if (!mkdtemp(buf.data())) {
    Erro = "Não foi possível criar a pasta temporária do questionário.";
    return {};
  }
  std::string pasta(buf.data());
  // Protected, as the layouts: a password-protected archive opens, and one made
  // without password too.
  std::string senha;
  // Failing to get the password is not fatal: senha stays empty and the archive is tried without
  // one.
  try {
    senha = SenhaCompactacao();
  } catch (const std::exception&) {
  }
  bool ok = false;
  try {
    archive::Unpack7z(Arquivo7z, pasta, senha);
    ok = true;
  } catch (const std::exception& e) {
    Erro = e.what();
    // With an empty password the first attempt was already the one without, so there is nothing
    // else to try.
    if (!senha.empty()) {
      // The folder is emptied before the second attempt, so that files left by the first do not
      // take part in the check below.
      fs::remove_all(pasta, ec);
      fs::create_directories(pasta, ec);
      try {
        archive::Unpack7z(Arquivo7z, pasta, std::string());
        ok = true;
        Erro.clear();
      } catch (const std::exception& e2) {
        Erro = e2.what();
      }
    }
  }
  // Only the files of the exchange, at the archive's root.
  if (ok) {
    for (const auto& e : fs::recursive_directory_iterator(pasta, ec)) {
      const std::string nome = e.path().filename().string();
      const std::string maiusculo = UpperAscii(nome);
      // Subfolders are entries of the walk too and are refused as such, whatever they contain:
      // "sub/QUESTIONARIO.XML" fails already at "sub" or at its parent folder.
      bool esperado = e.is_regular_file() && e.path().parent_path() == fs::path(pasta);
      if (esperado) {
        esperado = false;
        for (const std::string& t : TabelasQuestionario())
          esperado = esperado || maiusculo == t + ".XML" || maiusculo == t + ".CSV";
      }
      if (!esperado) {
        ok = false;
        Erro = "O arquivo contém \"" + nome + "\", que não faz parte de um questionário exportado.";
        break;
      }
    }
  }
  if (!ok) {
    LogServidor("Descompactação de questionário: " + Erro);
    // On failure nothing stays on disk; on success the folder is left for the caller.
    fs::remove_all(pasta, ec);
    return {};
  }
  return pasta;
}

int ImportaQuestionarioDe(TClientDataSet& cdsMetadados, TClientDataSet& cdsArquivo,
                          const std::vector<TClientDataSet*>& Datasets, std::vector<std::string>& Memo,
                          const std::string& Pasta) {
  const auto& tabelas = TabelasQuestionario();
  // Checked before anything is changed, and thrown to the caller instead of being reported through
  // Memo.
  if (Datasets.empty() || !Datasets[0]) throw EDatabaseError("Informe o questionário a importar.");
  // The questionnaire keeps the code given here while the import runs.
  struct Marca {
    TClientDataSet& q;
    ~Marca() { q.Tag = 0; }
  } marca{*Datasets[0]};
  // Marca sets this back to 0 on every way out, exceptions included.
  Datasets[0]->Tag = 99;

  std::vector<TClientDataSet*> datasets;
  std::vector<TDataPacket> antes;
  for (size_t i = 0; i < Datasets.size() && i < tabelas.size(); ++i) {
    TClientDataSet* ds = Datasets[i];
    if (!ds) continue;
    if (!ds->Active()) {
      // The condition is never true, so this opens the dataset with its columns and no rows.
      ds->SetCommandText("SELECT * FROM " + tabelas[i] + " WHERE 1 = 0");
      ds->Open();
    }
    // Pending edits are settled before the copy is taken, so that the copy is a state to which
    // restaura can return.
    ds->CheckBrowseMode();
    datasets.push_back(ds);
    antes.push_back(ds->Data());
  }
  // Undoes the whole import in memory, including the rows deleted at the start of each table.
  auto restaura = [&] {
    for (size_t i = 0; i < datasets.size(); ++i) datasets[i]->SetData(antes[i]);
  };

  Memo.clear();
  Memo.push_back("Aguarde, importando questionário...");
  int64_t codigo = 0;
  int falhas = 0;
  try {
    for (size_t i = 0; i < datasets.size(); ++i) {
      TClientDataSet& ds = *datasets[i];
      const std::string& tabela = tabelas[i];
      // Rows left without a questionnaire (an unsaved new one) go with the import.
      while (ds.FindField("CD_QUESTIONARIO") && ds.Locate("CD_QUESTIONARIO", Variant(0))) ds.Delete();

      TUniClientDataSet& get = SessaoDados().DatasetDados();
      get.Close();
      get.SetCommandText(TImporta.Get_SQL(2));
      get.Params.ParamByName("TABELA").SetAsString(tabela);
      get.OpenSetDataTo(cdsMetadados);
      // Searches the metadata of the current table and moves its cursor. A column that is not
      // listed counts as not updatable. Names are trimmed because Firebird's system tables may pad
      // them with blanks.
      auto atualizavel = [&](const std::string& campo) {
        for (cdsMetadados.First(); !cdsMetadados.Eof(); cdsMetadados.Next())
          if (UpperAscii(Trim(cdsMetadados.FieldByName("RDB$FIELD_NAME").AsString())) == UpperAscii(campo))
            return cdsMetadados.FieldByName("RDB$UPDATE_FLAG").AsInteger() == 1;
        return false;
      };

      cdsArquivo.Close();
      std::string arquivo = (fs::path(Pasta) / (tabela + ".XML")).string();
      if (!fs::exists(arquivo)) {
        // A missing file is only noted and the next table goes on, since the export leaves out
        // tables without rows.
        Memo.push_back("Arquivo " + arquivo + " não encontrado!");
        continue;
      }
      TPacoteXML::Le(arquivo).CarregaEm(cdsArquivo);
      for (cdsArquivo.First(); !cdsArquivo.Eof(); cdsArquivo.Next()) {
        if (ds.State() != dsInsert && ds.State() != dsEdit) ds.Append();
        for (TField* f : cdsArquivo.Fields()) {
          const std::string nome = UpperAscii(f->FieldName());
          TField* destino = ds.FindField(nome);
          // What is skipped here keeps the value the new record already has; a file with columns
          // this database lacks can thus still be read.
          if (f->IsNull() || !destino || !atualizavel(nome)) continue;
          if (nome == "CD_QUESTIONARIO") {
            // The code in the file is never used. If it says 12 and GeraID returns 340, the
            // questionnaire gets 340, and so do its fields and drawings, which reuse codigo. The
            // questionnaire must therefore be the first table.
            if (i == 0) codigo = GeraID("QUESTIONARIO");
            destino->SetAsLargeInt(codigo);
          } else {
            destino->SetAsString(f->AsString());
          }
        }
        ds.Post();
      }
    }
    // One transaction for the whole questionnaire: a refused row leaves nothing behind.
    GravaDadosRetorno(datasets, false, &falhas);
  } catch (const Exception& e) {
    // Reached, for example, when Le rejects a file, after earlier tables have already been filled.
    restaura();
    Memo.push_back(e.Message());
    Mensagem("Erro ao importar o questionário: " + e.Message(), 1);
    // An error before the save leaves falhas at 0, which would mean success to the caller, so at
    // least 1 is returned.
    return falhas > 0 ? falhas : 1;
  }
  // Refused rows may also come back as a count without an exception; the datasets are restored in
  // this case too.
  if (falhas > 0) {
    restaura();
    Memo.push_back(std::to_string(falhas) + " registro(s) recusado(s); o questionário não foi importado.");
    return falhas;
  }
  Memo.push_back("Importação efetuada com sucesso!");
  Mensagem("Importação efetuada com sucesso!", 2);
  return 0;
}

}  // namespace vel
