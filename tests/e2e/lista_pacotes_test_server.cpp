// A list that reads its answer as it scrolls, in a real browser: 500 rows of a real
// embedded database read 50 at a time into a grid.
// Prints "URL <address>" when it listens; ends when its standard input closes.
#include <filesystem>
#include <string>

#include "platform/db/clientdataset.h"
#include "platform/db/connection.h"
#include "platform/db/provider.h"
#include "platform/db/query.h"
#include "platform/ui/application.h"
#include "platform/ui/dbgrid.h"
#include "platform/ui/form.h"
#include "platform/ui/label.h"
#include "platform/ui/server.h"
#include "platform/ui/session.h"
#include "servidor_teste.h"
#include "support/test_databases.h"

using namespace vel;

namespace {

std::string g_banco;

class TfrmListaPacotes : public TForm {
 public:
  explicit TfrmListaPacotes(TComponent* owner) : TForm(owner, "frmListaPacotes") {
    SetCaption("Lista por pacotes");
    SetWindowState(wsMaximized);
    Conexao.DatabaseName = g_banco;
    Conexao.KeepConnection = false;
    sqlPac.SQLConnection = &Conexao;
    sqlPac.SetSQL("SELECT ID, NOME FROM PAC ORDER BY ID");
    dspPac.DataSet = &sqlPac;
    cdsPac.ProviderName = "dspPac";
    cdsPac.PacketRecords = 50;
    ds.SetDataSet(&cdsPac);
    lblAnexos.SetParent(this);
    lblAnexos.SetAlign(alTop);
    dbgLista.SetParent(this);
    dbgLista.SetAlign(alClient);
    dbgLista.SetDataSource(&ds);
    dbgLista.AddColumn("ID", "Código", 90);
    dbgLista.AddColumn("NOME", "Nome", 300);
    cdsPac.Open();
  }
  TSQLConnection Conexao{this, "Conexao"};
  TSQLQuery sqlPac{this, "sqlPac"};
  TDataSetProvider dspPac{this, "dspPac"};
  TClientDataSet cdsPac{this, "cdsPac"};
  TDataSource ds{this, "ds"};
  TLabel lblAnexos{this, "lblAnexos", "Pacientes"};
  TDBGrid dbgLista{this, "dbgLista"};
};

}  // namespace

int main() {
  test::Databases dbs = test::FreshDatabases(false);
  g_banco = dbs.main;
  {
    TSQLConnection c;
    c.DatabaseName = g_banco;
    c.ExecuteDirect("CREATE TABLE PAC (ID INTEGER NOT NULL PRIMARY KEY, NOME VARCHAR(40))");
    c.ExecuteDirect(
        "EXECUTE BLOCK AS DECLARE I INTEGER = 1; BEGIN WHILE (I <= 500) DO BEGIN "
        "INSERT INTO PAC VALUES (:I, 'PACIENTE ' || :I); I = I + 1; END END");
  }
  TApplication app;
  app.Title = "Teste";
  app.TempFolder = (std::filesystem::temp_directory_path() / "vel_e2e_pacotes").string();
  app.MainForm = [](Session&) -> TForm& { return SessionInstance<TfrmListaPacotes>(); };
  int rc = test::ServeAteFecharEntrada(app);
  TSQLConnection::ClosePool();
  return rc;
}
