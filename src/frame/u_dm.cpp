/*
 * Holds the database state a session shares: its main, log and photo connections, general-purpose
 * datasets, and the checks, lookups and audit writes reached through dm(). A location is matched
 * against the configured ones just before connecting, and connecting the main database also checks
 * the log location, recovers interrupted saves and attaches the standard error handlers. Many
 * routines borrow cdsGet_Data, cdsGet_Values or cdsAux2 and close them again, so rows a caller
 * keeps there do not survive such a call. Audit rows go to the log database through GravaLinhaLog,
 * unless a save in progress takes them from Log.
 */
#include "frame/u_dm.h"
#include "frame/u_cliente.h"

#include <algorithm>
#include <array>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <optional>
#include <regex>
#include <unistd.h>

#include "data/u_campos_obrigatorios.h"
#include "data/u_classe_base.h"
#include "data/u_classe_campos_obrigatorios.h"
#include "data/u_classe_rdbdatabase.h"
#include "data/u_gera_id.h"
#include "data/u_grava_dados.h"
#include "data/u_funcoes_texto.h"
#include "data/u_log_servidor.h"
#include "data/u_mensagens.h"
#include "data/u_trata_erro.h"
#include "data/utf8.h"
#include "frame/u_mm.h"
#include "model/u_classe_caduni.h"
#include "model/u_classe_dadosmunicipios.h"
#include "model/u_classe_caduni_serv_class.h"
#include "model/u_classe_cadproced.h"
#include "model/u_classe_fatura_bpa_tu.h"
#include "model/u_classe_permissao.h"
#include "platform/db/query.h"
#include "model/u_classe_unidade_prof_espec.h"
#include "model/u_classe_usuarios.h"
#include "model/u_classe_regiao.h"
#include "platform/core/settings.h"
#include "platform/db/triplet.h"
#include "platform/text/encoding.h"
#include "platform/text/format.h"
#include "platform/ui/session.h"

namespace vel {

Tdm& dm() { return SessionInstance<Tdm>(); }

TGravacaoSessao& Tdm::Gravacao() { return uMM(); }
std::string Tdm::CodigoUsuario() { return uMM().US_CODIGO; }

namespace {

// A database location as the client library reads it: a server's (host, port and
// path on that server) or a file of this machine (its path with links resolved).
struct LocalCanonico {
  // Takes part in the comparison, so a path on a server never equals the same path on this
  // machine.
  bool servidor = false;
  std::string host, porta, caminho;
  bool operator==(const LocalCanonico&) const = default;
};

// host:path or host/port:path (a one-letter prefix is a drive, not a host).
const std::regex& RegexServidor() {
  // Compiled once and shared. "srv/3051:/dados/a.fdb" splits into host srv, port 3051 and path
  // /dados/a.fdb; without a port the second group is empty and Canoniza fills it in.
  static const std::regex r(R"(([A-Za-z0-9._-]{2,})(?:/([A-Za-z0-9_]+))?:(.+))");
  return r;
}

LocalCanonico Canoniza(const std::string& texto) {
  namespace fs = std::filesystem;
  LocalCanonico l;
  std::string s = Trim(texto);
  if (s.starts_with("inet://")) {
    // inet://host[:port]/path
    std::string r = s.substr(7);
    size_t barra = r.find('/');
    std::string hp = r.substr(0, barra);
    l.caminho = barra == std::string::npos ? std::string() : r.substr(barra + 1);
    size_t dp = hp.find(':');
    l.host = hp.substr(0, dp);
    l.porta = dp == std::string::npos ? std::string() : hp.substr(dp + 1);
    l.servidor = true;
  } else if (std::smatch m; std::regex_match(s, m, RegexServidor())) {
    l.host = m[1];
    l.porta = m[2];
    l.caminho = m[3];
    l.servidor = true;
  }
  if (l.servidor) {
    l.host = UpperAscii(l.host);
    if (l.host == "LOCALHOST") l.host = "127.0.0.1";
    if (l.porta.empty() || UpperAscii(l.porta) == "GDS_DB") l.porta = "3050";
    return l;
  }
  // A file here: the same file however the text reaches it, and only that file.
  std::error_code ec;
  // weakly_canonical accepts a path whose last parts do not exist, and relative text is taken from
  // the working directory. When resolving fails, the trimmed text itself is compared.
  fs::path f = fs::weakly_canonical(fs::absolute(fs::path(s), ec), ec);
  l.caminho = ec ? s : f.string();
  return l;
}

const char* ChaveDoPapel(TPapelBanco papel) {
  return papel == TPapelBanco::Principal ? "Principal" : papel == TPapelBanco::Log ? "Log" : "Fotos";
}

const char* ExtrasDoPapel(TPapelBanco papel) {
  return papel == TPapelBanco::Principal ? "Permitidos" : papel == TPapelBanco::Log ? "PermitidosLog" : "PermitidosFotos";
}

// The single location, when set, comes first and the extra ones follow in their listed order;
// RecuperaGravacoesNoInicio relies on this when it takes the front one. Blank entries are dropped,
// so no returned text is empty.
std::vector<std::string> LocaisDoPapel(TPapelBanco papel) {
  Settings& s = Settings::Process();
  std::vector<std::string> r;
  if (std::string l = s.Get("Banco", ChaveDoPapel(papel)); !Trim(l).empty()) r.push_back(Trim(l));
  std::string lista = s.Get("Banco", ExtrasDoPapel(papel));
  size_t pos = 0;
  // The <= lets an empty list, or what follows a final semicolon, pass once as an empty item,
  // which is then dropped. "a.fdb; ;b.fdb" adds a.fdb and b.fdb.
  while (pos <= lista.size()) {
    size_t e = lista.find(';', pos);
    if (e == std::string::npos) e = lista.size();
    if (std::string item = Trim(lista.substr(pos, e - pos)); !item.empty()) r.push_back(item);
    pos = e + 1;
  }
  return r;
}

// What a role's locations were read from: the settings' change count and the
// environment's overrides of its two keys, as they stood.
struct FonteDosLocais {
  uint64_t mudancas = 0;
  std::optional<std::string> ambiente[2];
  bool operator==(const FonteDosLocais&) const = default;

  static const std::string& NomeAmbiente(TPapelBanco papel, int i) {
    // Built once, since the names are needed at every check. The role's enum value is the index,
    // so the three roles must keep the values 0 to 2; the cache in LocalBancoConfigurado depends
    // on this too.
    static const auto nomes = [] {
      std::array<std::array<std::string, 2>, 3> n;
      for (TPapelBanco p : {TPapelBanco::Principal, TPapelBanco::Log, TPapelBanco::Fotos})
        n[static_cast<int>(p)] = {Settings::EnvName("Banco", ChaveDoPapel(p)), Settings::EnvName("Banco", ExtrasDoPapel(p))};
      return n;
    }();
    return nomes[static_cast<int>(papel)][i];
  }
  // Read before the values: a change made meanwhile shows at the next comparison.
  static FonteDosLocais Atual(TPapelBanco papel) {
    FonteDosLocais f;
    f.mudancas = Settings::Process().Changes();
    for (int i = 0; i < 2; ++i)
      if (const char* e = std::getenv(NomeAmbiente(papel, i).c_str())) f.ambiente[i] = e;
    return f;
  }
  // Compares with the current state in place instead of building a second FonteDosLocais, which
  // keeps the frequent case cheap.
  bool Vale(TPapelBanco papel) const {
    if (mudancas != Settings::Process().Changes()) return false;
    for (int i = 0; i < 2; ++i) {
      const char* e = std::getenv(NomeAmbiente(papel, i).c_str());
      // With the variable set, the record is stale if none was kept or the text differs; with it
      // unset, the record is stale if one had been kept.
      if (e ? !ambiente[i] || *ambiente[i] != e : ambiente[i].has_value()) return false;
    }
    return true;
  }
};

// Versions read once per location: they do not change while the server runs.
std::mutex versoes_mu;
// Maps a location to its server version and its on-disk structure version, in that order. The map
// is shared by all sessions, so versoes_mu must be held for every access.
std::map<std::string, std::pair<std::string, std::string>>& Versoes() {
  static std::map<std::string, std::pair<std::string, std::string>> v;
  return v;
}

constexpr uint16_t kOpcoesGenericas = poIncFieldProps | poAutoRefresh | poPropagateChanges | poAllowCommandText;

}  // namespace

std::string LocalBancoConfigurado(const std::string& local, TPapelBanco papel) {
  // Every connection of a session asks again (it is taken from the pool for each
  // statement or batch of reads): the role's locations and the answers for the texts
  // asked about are kept, each path resolved once, while the settings and the
  // environment's overrides they were read from stay as they were.
  struct Respostas {
    FonteDosLocais fonte;
    std::vector<std::string> locais;
    std::vector<std::pair<std::string, std::string>> achados;  // the text asked, its configured text
  };
  static std::mutex mu;
  // One slot for each role, shared by all sessions and guarded by mu.
  static std::optional<Respostas> papeis[3];
  std::optional<Respostas>& guardadas = papeis[static_cast<int>(papel)];
  std::optional<Respostas> lidas;
  {
    std::lock_guard lock(mu);
    if (guardadas && guardadas->fonte.Vale(papel)) {
      // A refused location is kept with an empty answer, so asking for it again does not resolve
      // its path again either.
      for (const auto& [texto, achado] : guardadas->achados)
        if (texto == local) return achado;
      // The configured list is copied so that the paths can be resolved after the lock is
      // released: Canoniza may go to the file system, and other sessions would wait for it.
      lidas = Respostas{guardadas->fonte, guardadas->locais, {}};
    }
  }
  if (Trim(local).empty()) return {};
  // Braced values are evaluated from left to right, so the source is recorded before the locations
  // are read. In the other order, a change made between the two would be taken as already seen.
  if (!lidas) lidas = Respostas{FonteDosLocais::Atual(papel), LocaisDoPapel(papel), {}};
  std::string achado;
  const LocalCanonico alvo = Canoniza(local);
  for (const std::string& configurado : lidas->locais)
    if (Canoniza(configurado) == alvo) {
      // The answer is the text from the settings and not the one asked for, although both lead to
      // the same place.
      achado = configurado;
      break;
    }
  std::lock_guard lock(mu);
  // Another thread may have filled the slot meanwhile. If it read the same source its answers
  // stay, otherwise this result replaces them; should the older of the two end up here, Vale
  // rejects it at the next call.
  if (!guardadas || !(guardadas->fonte == lidas->fonte)) guardadas = std::move(lidas);
  // The limit bounds the memory used. Once 64 texts are kept, a new one is still answered
  // correctly but is resolved at each call.
  if (guardadas->achados.size() < 64) guardadas->achados.emplace_back(local, achado);
  return achado;
}

bool LocalBancoPermitido(const std::string& local, TPapelBanco papel) {
  // An empty answer can only mean a refusal, because LocaisDoPapel returns no blank texts.
  return !LocalBancoConfigurado(local, papel).empty();
}

std::string ConfiguraCacheBancoPrincipal() {
  std::string problema;
  const int paginas = TSQLConnection::ConfiguredPageCache(&problema);
  // The page count is set for the extra locations as well, since a session may open any of them.
  // The text returned is whatever ConfiguredPageCache put in problema, empty if it put nothing.
  for (const std::string& l : LocaisDoPapel(TPapelBanco::Principal)) TSQLConnection::SetPageCache(l, paginas);
  return problema;
}

// Works without a session or a Tdm, through three connections of its own built from the settings.
// Returns the count given by RecuperaGravacoesInterrompidas, or 0 without trying when the main or
// the log location is not configured.
int RecuperaGravacoesNoInicio() {
  Settings& s = Settings::Process();
  const std::string usuario = s.Get("Banco", "Usuario", "SYSDBA"), senha = s.Get("Banco", "Senha");
  auto primeiro = [](TPapelBanco papel) {
    std::vector<std::string> l = LocaisDoPapel(papel);
    return l.empty() ? std::string() : l.front();
  };
  // Named as a session names its connections: the names identify the parts.
  TSQLConnection principal(nullptr, "Conexao"), log(nullptr, "CnxLog"), fotos(nullptr, "CnxFoto");
  principal.DatabaseName = primeiro(TPapelBanco::Principal);
  log.DatabaseName = primeiro(TPapelBanco::Log);
  fotos.DatabaseName = primeiro(TPapelBanco::Fotos);
  for (TSQLConnection* c : {&principal, &fotos}) {
    c->UserName = usuario;
    c->Password = senha;
  }
  // The log database may have its own user and password; each falls back separately to the main
  // one when it is not set. The constructor of Tdm follows the same rule.
  log.UserName = s.Get("Banco", "UsuarioLog", usuario);
  log.Password = s.Get("Banco", "SenhaLog", senha);
  if (principal.DatabaseName.empty() || log.DatabaseName.empty()) return 0;
  std::vector<TSQLConnection*> conexoes{&principal, &log};
  // The photo database is optional and takes part only when it is configured.
  if (!fotos.DatabaseName.empty()) conexoes.push_back(&fotos);
  const int n = RecuperaGravacoesInterrompidas(conexoes);
  for (TSQLConnection* c : conexoes) c->Close();
  return n;
}

Tdm::Tdm(TComponent* owner) : TDataModule(owner, "dm") {
  Settings& s = Settings::Process();
  std::string usuario = s.Get("Banco", "Usuario", "SYSDBA"), senha = s.Get("Banco", "Senha");
  for (TSQLConnection* c : {&Conexao, &CnxFoto}) {
    c->UserName = usuario;
    c->Password = senha;
    c->KeepConnection = false;
    c->SQLDialect = 3;
  }
  CnxLog.UserName = s.Get("Banco", "UsuarioLog", usuario);
  CnxLog.Password = s.Get("Banco", "SenhaLog", senha);
  CnxLog.KeepConnection = false;

  LinkTriplet(sqlGet_Data, dspGet_Data, &cdsGet_Data, Conexao, kOpcoesGenericas);
  LinkTriplet(sqlGet_Values, dspGet_Values, &cdsGet_Values, Conexao, kOpcoesGenericas);
  LinkTriplet(sqlAux, dspAux, &cdsAux, Conexao, kOpcoesGenericas);
  LinkTriplet(sqlAux2, dspAux2, &cdsAux2, Conexao, kOpcoesGenericas);
  LinkTriplet(sqlGet_Log, dspGet_Log, &cdsGet_Log, CnxLog, kOpcoesGenericas);
  // The photo reads quote identifiers in place of refreshing.
  LinkTriplet(sqlGet_Foto, dspGet_Foto, &cdsGet_Foto, CnxFoto,
              poIncFieldProps | poQuoteIdentifiers | poPropagateChanges | poAllowCommandText);
  // cdsValidacao has no triplet of its own: it works through the provider of cdsAux and so shares
  // its query.
  cdsValidacao.ProviderName = "dspAux";
  // The statement for the emblem is fixed on the query, so this provider is not given the option
  // to accept command text.
  LinkTriplet(sqlLogo, dspLogo, &cdsLogo, Conexao, 0);
  sqlLogo.SetSQL("select BRASAO from DADOSMUNICIPIOS");
  qrAux.SQLConnection = &Conexao;

  // The district register: a new district takes the next REGIAO number, five digits.
  LinkTriplet(sqlBairro, dspBairro, &cdsBairro, Conexao, poPropagateChanges | poAllowCommandText);
  sqlBairro.SetSQL(TRegiao.Get_SQL(1));
  dspBairro.BeforeUpdateRecord = [](TDataSetProvider&, TClientDataSet&, TClientDataSet& delta, TUpdateKind, bool&) {
    TRegiao.SetProviderFlags(delta);
  };
  dspBairro.AfterUpdateRecord = [this](TDataSetProvider&, TClientDataSet&, TClientDataSet& delta, TUpdateKind k) {
    Log(uMM().US_LOGIN, "REGIAO", delta, k);
  };
  // Runs while the row is being appended, so CD_BAIRRO is already filled when RetornaBairro sets
  // the other columns. Number 42 becomes "00042".
  cdsBairro.OnNewRecord = [this](TDataSet& ds) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "%05d", GeraIDConexao(Conexao, "REGIAO"));
    ds.FieldByName("CD_BAIRRO").SetAsString(buf);
  };

  PreparaPreferencias();
  LigaEnderecos();

  // Scratch datasets start from nothing at every open.
  for (TClientDataSet* c : {&cdsAux, &cdsAux2, &cdsGet_Log}) {
    // Each use of these datasets may bring a different statement, and the fields, indexes and sort
    // order left by the last one would not fit the next result.
    c->BeforeOpen = [this, c](TDataSet&) {
      c->FieldDefs.clear();
      c->IndexDefs.clear();
      c->SetIndexFieldNames({});
      (void)this;
    };
  }

  // The current unit: its columns with TCaduni's properties, the header texts, and
  // its service classifications.
  cdsUA.BeforeOpen = [this](TDataSet& ds) {
    TClasse_Base::AddFields(ds);
    TCaduni.SetFieldsProperties(ds);
    for (auto [campo, tamanho] :
         {std::pair{"CAB1", 200}, {"CAB2", 200}, {"CAB3", 200}, {"CAB4", 300}, {"CAB_OPERACIONAL", 200}}) {
      // From the second open on, the header columns may exist already and must not be created
      // twice.
      if (ds.FindField(campo)) continue;
      TFieldDef d = FieldDef(campo, ftString, tamanho);
      // Calculated columns are not part of the query's result; CalcUA fills them through
      // OnCalcFields.
      d.Kind = fkCalculated;
      ds.CreateField(d);
    }
  };
  cdsUA.OnCalcFields = [this](TDataSet& ds) { CalcUA(ds); };
  // Opening the current unit therefore also runs cdsGet_Data: a caller that is still reading rows
  // there must finish before it opens cdsUA.
  cdsUA.AfterOpen = [this](TDataSet& ds) {
    cdsGet_Data.Close();
    cdsGet_Data.SetCommandText(TCaduni_serv_class.Get_SQL(3));
    cdsGet_Data.Params.ParamByName("CD_UNIDADE").SetValue(ds.FieldByName("CD_UNIDADE").Value());
    cdsGet_Data.OpenSetDataTo(cdsUA_Serv);
  };
  cdsValidaPSF.SetIndexFieldNames("CD_UNIDADE;SEGMENTO;AREA");

  Conexao.BeforeConnect = [this](TSQLConnection&) { ConexaoBeforeConnect(); };
  Conexao.AfterConnect = [this](TSQLConnection&) { ConexaoAfterConnect(); };
  // The configured text is opened, never the record's own.
  CnxLog.BeforeConnect = [](TSQLConnection& c) {
    std::string local = LocalBancoConfigurado(uMM().CAM_LOG, TPapelBanco::Log);
    if (local.empty()) throw EDatabaseError("Local do banco de log não permitido neste servidor.");
    c.DatabaseName = local;
  };
  CnxFoto.BeforeConnect = [](TSQLConnection& c) {
    std::string local = LocalBancoConfigurado(uMM().CAM_FOTOS, TPapelBanco::Fotos);
    if (local.empty()) throw EDatabaseError("Local do banco de fotos não permitido neste servidor.");
    c.DatabaseName = local;
  };
  LigaCadastros();
  OnCreate = [this](TDataModule&) { DataModuleCreate(); };
}

Tdm::~Tdm() = default;

void Tdm::DataModuleCreate() {
  uMM()._Continua = false;
  uMM()._Auxiliar = false;
  // The handlers are attached at the first connect and not here; this flag is what
  // ConexaoAfterConnect looks at.
  AtribuiuEventos = false;
}

void Tdm::ConexaoBeforeConnect() {
  TuMM& mm = uMM();
  mm._GravaLog = true;
  // The location comes from the start-up record: only configured ones are opened.
  std::string local = LocalBancoConfigurado(mm.CAM_BANCO, TPapelBanco::Principal);
  // The versions shown are those of the database connected to: read again when it
  // is another one.
  if (local != versoesDe_) {
    mm.FB_Versao_Conexao.clear();
    mm.FB_Versao_Banco.clear();
    versoesDe_.clear();
  }
  if (local.empty()) throw EDatabaseError("Local do banco de dados não permitido neste servidor.");
  Conexao.DatabaseName = local;
}

// May run many times in a session, so the work needed once is guarded: versoesDe_ covers the
// versions, logPronto_ the log location and AtribuiuEventos the handlers. Only the recovery is
// called at every connect.
void Tdm::ConexaoAfterConnect() {
  TuMM& mm = uMM();
  if (versoesDe_ != Conexao.DatabaseName) {
    mm.FB_Versao_Conexao = Trim(VersaoFirebirdConexao());
    mm.FB_Versao_Banco = Trim(VersaoFirebirdBanco());
    // Set last, so that a version read that throws is tried again at the next connect.
    versoesDe_ = Conexao.DatabaseName;
  }
  // The log connection is ready from here on (its location checked once), but it
  // takes its attachment from the pool only for each statement or transaction, so
  // an idle session holds none.
  if (!logPronto_) {
    // The handler is called directly just for its check. A log location that is not allowed thus
    // fails here and not at the first audit write, and logPronto_ stays false, so the next connect
    // checks again.
    CnxLog.BeforeConnect(CnxLog);
    logPronto_ = true;
  }
  // Before anything reads them: saves a crash cut between their two commits.
  RecuperaGravacoesInterrompidas();
  if (!AtribuiuEventos) AtribuiEventosDspCds();
}

// The server is asked outside the lock, so a slow answer does not hold up other sessions. Two
// sessions may ask at the same time; the second then stores its pair over the first.
std::string Tdm::VersaoFirebirdConexao() {
  {
    std::lock_guard lock(versoes_mu);
    auto it = Versoes().find(Conexao.DatabaseName);
    if (it != Versoes().end()) return it->second.first;
  }
  std::string server = Conexao.ServerVersion(), ods = Conexao.OdsVersion();
  std::lock_guard lock(versoes_mu);
  Versoes()[Conexao.DatabaseName] = {server, ods};
  return server;
}

// "11.2" gives "FireBird 2.5"; a version not in the table, such as "13.0", gives "FireBird OSD
// 13.0".
std::string Tdm::NomeVersaoOds(const std::string& ods) {
  static const std::pair<const char*, const char*> kNomes[] = {{"10.0", "FireBird 1.0"}, {"10.1", "FireBird 1.5"},
                                                               {"11.0", "FireBird 2.0"}, {"11.1", "FireBird 2.1"},
                                                               {"11.2", "FireBird 2.5"}, {"12.0", "FireBird 3.0"}};
  for (auto [v, n] : kNomes)
    if (ods == v) return n;
  return "FireBird OSD " + ods;
}

std::string Tdm::VersaoFirebirdBanco() {
  // Called for its effect: afterwards the pair for this location is in the map, and its second
  // half is read below. It must run before the lock is taken, because it locks the same
  // non-recursive mutex.
  VersaoFirebirdConexao();
  std::lock_guard lock(versoes_mu);
  return NomeVersaoOds(Versoes()[Conexao.DatabaseName].second);
}

// ---------------------------------------------------------------- routines

void Tdm::ExecutarComando(const std::string& Comando) { Conexao.ExecuteDirect(Comando); }

// Returns the statement ready for a condition to be appended: "SELECT * FROM CEP" gets " WHERE "
// at its end, and a statement that already contains the word, in upper or lower case, gets " AND
// ".
std::string Tdm::FiltroSQL(const std::string& Comando) const {
  return Comando + (Utf8Upper(Comando).find("WHERE") != std::string::npos ? " AND " : " WHERE ");
}

// Adds one condition to a filter and picks the operator from the value: a comma gives IN, a
// percent sign LIKE, anything else equality. A blank value leaves the filter as it was. Campo is
// put in as it stands, so it must be a column name or an expression valid in SQL.
std::string Tdm::MontaFiltro(const std::string& Campo, const std::string& TipoCampo, const std::string& Filtro_Atual,
                             const std::string& Filtro_Adicionar) const {
  std::string valor = Trim(Filtro_Adicionar);
  if (valor.empty()) return Filtro_Atual;
  std::string tipo = Utf8Upper(TipoCampo);
  // The type counts as numeric when it is a piece of "I-N", so "I" and "N" both do. Every string
  // contains the empty one, hence the separate test for an empty type.
  bool numerico = !tipo.empty() && std::string("I-N").find(tipo) != std::string::npos;
  auto numero = [&](std::string v) {
    v = Trim(v);
    double d;
    // The number enters the statement without quotes, so text that parses neither with the
    // invariant format nor with the default one stops here with an error.
    if (!TryStrToFloat(v, d, InvariantFormatSettings()) && !TryStrToFloat(v, d))
      throw EConvertError("Valor inválido para o filtro numérico de " + Campo + ": '" + v + "'");
    return v;
  };
  // Doubles each inner quote so that the value stays a single literal: D'OESTE becomes 'D''OESTE'.
  auto quote = [](const std::string& v) {
    std::string r = "'";
    for (char c : v) r += c == '\'' ? std::string("''") : std::string(1, c);
    return r + "'";
  };
  std::string cond;
  // With an empty filter, the text field CD_CID and the value "A00,B01", the result is " WHERE
  // (CD_CID IN ('A00','B01'))". The comma is tested before the percent sign, so a list never turns
  // into LIKE.
  if (valor.find(',') != std::string::npos) {
    std::string lista;
    size_t pos = 0;
    while (pos <= valor.size()) {
      size_t e = valor.find(',', pos);
      if (e == std::string::npos) e = valor.size();
      std::string item = valor.substr(pos, e - pos);
      if (!lista.empty()) lista += ",";
      lista += numerico ? numero(item) : quote(item);
      pos = e + 1;
    }
    cond = " (" + Campo + " IN (" + lista + "))";
  } else if (valor.find('%') == std::string::npos) {
    cond = " (" + Campo + " = " + (numerico ? numero(valor) : quote(valor)) + ")";
  } else {
    cond = " (" + Campo + " LIKE " + (numerico ? numero(valor) : quote(valor)) + ")";
  }
  return Filtro_Atual.empty() ? " WHERE" + cond : Filtro_Atual + " AND" + cond;
}

void Tdm::PreencheCombo(const TDataPacket& data, const std::string& campo, TComboBox& combo) {
  combo.Clear();
  // The packet is walked in a temporary dataset, so no shared dataset is moved. Items keep the
  // order of the packet, duplicates included.
  TClientDataSet tmp;
  tmp.SetData(data);
  for (tmp.First(); !tmp.Eof(); tmp.Next()) combo.AddItem(tmp.FieldByName(campo).AsString());
}

// Looks a district up by name and municipality and, with Cadastrar, creates it when it is not
// found. An empty result stands for a blank name, no match or a failed creation. An exception
// during the creation is logged and swallowed, while one from the lookup reaches the caller.
std::string Tdm::RetornaBairro(const std::string& Nome, const std::string& Municipio, bool Cadastrar) {
  if (Trim(Nome).empty()) return {};
  cdsGet_Data.Close();
  cdsGet_Data.SetCommandText(TRegiao.Get_SQL(4));
  cdsGet_Data.Params.ParamByName("DESCRICAO").SetAsString(Nome);
  cdsGet_Data.Params.ParamByName("CD_MUNICIPIO").SetAsString(Municipio);
  cdsGet_Data.Open();
  std::string codigo = cdsGet_Data.IsEmpty() ? std::string() : cdsGet_Data.FieldByName("CD_BAIRRO").AsString();
  cdsGet_Data.Close();
  if (!codigo.empty() || !Cadastrar) return codigo;
  try {
    cdsBairro.Close();
    cdsBairro.Open();
    cdsBairro.Append();
    cdsBairro.FieldByName("DESCRICAO").SetAsString(Nome);
    cdsBairro.FieldByName("CD_MUNICIPIO").SetAsString(Municipio);
    cdsBairro.Post();
    // The code is taken from the packet the save returns and not from cdsBairro; an empty packet
    // is treated as a save that did not happen.
    TDataPacket p = GravaDadosRetorno({&cdsBairro});
    if (p.IsEmpty()) return {};
    cdsRetorno.SetData(p);
    return cdsRetorno.FieldByName("CD_BAIRRO").AsString();
  } catch (const std::exception& e) {
    LogServidor(std::string("RetornaBairro: ") + e.what());
    return {};
  }
}

TDateTime Tdm::DataBanco() {
  cdsGet_Values.Close();
  cdsGet_Values.SetCommandText(TRdbdatabase.Get_SQL(9));
  cdsGet_Values.Open();
  // This machine's clock is used only when the query brings no row; an error in the query still
  // reaches the caller.
  TDateTime r = cdsGet_Values.IsEmpty() ? Now() : cdsGet_Values.FieldByName("DATA").AsDateTime();
  cdsGet_Values.Close();
  return r;
}

// Tipo picks the part: "D" the date, "H" the time, "DH" both. The match is exact, and any other
// text returns this machine's current time although the database was asked.
TDateTime Tdm::DataHoraBanco(const std::string& Tipo) {
  cdsGet_Values.Close();
  cdsGet_Values.SetCommandText(TRdbdatabase.Get_SQL(10));
  cdsGet_Values.Open();
  TDateTime r = Now();
  if (!cdsGet_Values.IsEmpty()) {
    if (Tipo == "D") r = cdsGet_Values.FieldByName("CURRENT_DATE").AsDateTime();
    else if (Tipo == "H") r = cdsGet_Values.FieldByName("CURRENT_TIME").AsDateTime();
    else if (Tipo == "DH") r = cdsGet_Values.FieldByName("CURRENT_TIMESTAMP").AsDateTime();
  }
  cdsGet_Values.Close();
  return r;
}

std::string Tdm::DataHoraBanco2() {
  // Unlike DataHoraBanco, this goes through cdsGet_Data, so it is the rows held there that are
  // lost.
  cdsGet_Data.Close();
  cdsGet_Data.SetCommandText("SELECT CURRENT_TIMESTAMP AS DTBANCO FROM RDB$DATABASE");
  cdsGet_Data.Open();
  std::string r = FormatDateTime("DD/MM/YYYY HH:MM:SS", cdsGet_Data.FieldByName("DTBANCO").AsDateTime());
  cdsGet_Data.Close();
  return r;
}

void Tdm::CalcUA(TDataSet& ds) {
  // A column the query did not bring reads as empty text, so a header keeps its labels and
  // separators instead of raising an error.
  auto v = [&](const char* f) {
    TField* x = ds.FindField(f);
    return x ? x->AsString() : std::string();
  };
  ds.FieldByName("CAB1").SetAsString(v("LOGRADOURO") + ", " + v("NUMERO") + "  " + v("COMPLEMENTO") + " - " + v("BAIRRO"));
  ds.FieldByName("CAB2").SetAsString(v("MUNICIPIO") + "-" + v("UF") + "  CEP: " + v("CEP"));
  ds.FieldByName("CAB3").SetAsString("CNPJ: " + v("CGC") + "  Fone: " + v("TEL"));
  ds.FieldByName("CAB4").SetAsString(v("LOGRADOURO") + ", " + v("NUMERO") + "  " + v("COMPLEMENTO") + "  " + v("BAIRRO") +
                                     " " + v("MUNICIPIO") + "-" + v("ESTADO") + "  CEP: " + v("CEP") +
                                     "  CNPJ: " + v("CGC") + "  Fone: " + v("TEL"));
  ds.FieldByName("CAB_OPERACIONAL").SetAsString(v("NOMEFANTASIA") + " / " + v("MUNICIPIO") + "-" + v("UF"));
}

// ---------------------------------------------------------------- validation and permission services

namespace {

// Blank text, text that is not a number and values outside the range of int all give padrao:
// "3000000000" parses as 64 bits but does not fit, so the default is returned.
int ParaInteiro(const std::string& s, int padrao = 0) {
  int64_t v;
  return TryStrToInt64(Trim(s), v) && v >= INT_MIN && v <= INT_MAX ? static_cast<int>(v) : padrao;
}

}  // namespace

std::string Tdm::ModuloDaSessao(const std::string& modulo) {
  // This module first; the codes of the suite's other modules that open shared
  // screens follow it here, in the order they are searched.
  static const char* const kModulos[] = {"VEL"};
  // Matches by containment, so a longer module text with the code inside it is enough. Without a
  // match the result is empty, and the permission queries then run with an empty module.
  std::string m = Utf8Upper(modulo);
  for (const char* c : kModulos)
    if (m.find(c) != std::string::npos) return c;
  return {};
}

bool Tdm::VerificaPermissaoBotao(const std::string& vOpcao, int vUsuario_Codigo, const std::string& vTipo) {
  std::string tipo = Utf8Upper(Trim(vTipo));
  // For "BLQ" a true result means blocked, for the other kinds it means allowed. That is why the
  // early exits return !bloqueio: user 0, or a user with nothing configured, is allowed everything
  // and blocked from nothing.
  const bool bloqueio = tipo == "BLQ";
  if (vUsuario_Codigo == 0) return !bloqueio;

  // Reads of its own: a caller may be in the middle of cdsGet_Data or cdsGet_Values
  // (a screen's opener asks this before it shows the screen).
  const std::string modulo = ModuloDaSessao(uMM().QUVO_MODULO);
  TSQLQuery q(nullptr, "qPermissaoBotao");
  q.SQLConnection = &Conexao;
  // Nothing configured for this user in this module: everything allowed, nothing blocked.
  q.SetSQL(TUsuarios.Get_SQL(22));
  q.ParamByName("CODIGO").SetAsInteger(vUsuario_Codigo);
  q.ParamByName("MODULO").SetAsString(modulo);
  q.Open();
  const int permissoes = q.IsEmpty() ? 0 : q.FieldByName("PERMISSOES").AsInteger();
  q.Close();
  if (permissoes == 0) return !bloqueio;

  // Only this module's rows count (another module may name an option alike), and
  // the user's own row comes before the profile's.
  q.SetSQL(TPermissao.Get_SQL(5));
  q.ParamByName("OPCAO").SetAsString(vOpcao);
  q.ParamByName("CODIGO").SetAsInteger(vUsuario_Codigo);
  q.ParamByName("MODULO").SetAsString(modulo);
  q.Open();
  const bool existe = !q.IsEmpty();
  // For "BLQ" and "VIS" the existence of a row is the whole answer; the other kinds go on to read
  // a column of it.
  bool r = existe;
  if (!bloqueio && tipo != "VIS") {
    // Only a permission column answers; any other kind is refused.
    TField* f = (tipo == "INC" || tipo == "ALT" || tipo == "EXC") ? q.FindField(tipo) : nullptr;
    // Only "S" grants, in either case and with blanks around it ignored. A missing row, a missing
    // column or any other content refuses.
    r = existe && f && Utf8Upper(Trim(f->AsString())) == "S";
  }
  q.Close();
  return r;
}

bool Tdm::Verifica_Competencia_Fechada(const std::string& Unidade, const std::string& Data) {
  TDateTime data;
  // A date that cannot be read is answered as not closed, so a caller that needs a valid date has
  // to check it separately.
  if (!TryStrToDate(Trim(Data), data)) return false;
  cdsGet_Values.Close();
  cdsGet_Values.SetCommandText(TFatura_bpa_tu.Get_SQL(3));
  cdsGet_Values.Params.ParamByName("CD_UNIDADE").SetAsInteger(ParaInteiro(Unidade, -1));
  cdsGet_Values.Params.ParamByName("DATA").SetAsDate(data);
  cdsGet_Values.Open();
  bool fechada = !cdsGet_Values.IsEmpty();
  cdsGet_Values.Close();
  return fechada;
}

// A blank professional passes without a query. On refusal the message is shown here, so the caller
// only has to stop its own operation.
bool Tdm::Validar_Lotacao(const std::string& Unidade, const std::string& Medico, const std::string& Especialidade) {
  if (Trim(Medico).empty()) return true;
  cdsGet_Values.Close();
  cdsGet_Values.SetCommandText(TUnidade_prof_espec.Get_SQL(6));
  cdsGet_Values.Params.ParamByName("CD_UNIDADE").SetAsInteger(ParaInteiro(Unidade, -1));
  cdsGet_Values.Params.ParamByName("CD_MEDICO").SetAsString(Medico);
  cdsGet_Values.Params.ParamByName("CD_ESPEC").SetAsString(Especialidade);
  cdsGet_Values.Open();
  bool lotado = !cdsGet_Values.IsEmpty();
  cdsGet_Values.Close();
  if (!lotado)
    MensagemIcone("Profissional não está habilitado para esta ESPECIALIDADE! \r\rA operação será cancelada!", mtError);
  return lotado;
}

// Refuses only on an explicit mark: ATIVO equal to "F" or OBITO equal to "T". A blank code, a code
// that is not a number and a patient who is not found all pass. When both marks are present, both
// messages are shown.
bool Tdm::Validar_Paciente_Ativo(const std::string& Matricula) {
  std::string codigo = Trim(Matricula);
  if (codigo.empty()) return true;
  int64_t n;
  if (!TryStrToInt64(codigo, n)) return true;  // no patient can have that code
  cdsGet_Values.Close();
  cdsGet_Values.SetCommandText("SELECT ATIVO, OBITO FROM CADSOCIAL WHERE NMATRICULA = :NMATRICULA");
  cdsGet_Values.Params.ParamByName("NMATRICULA").SetValue(Variant(static_cast<long long>(n)));
  cdsGet_Values.Open();
  bool inativo = false, falecido = false;
  if (!cdsGet_Values.IsEmpty()) {
    inativo = Utf8Upper(Trim(cdsGet_Values.FieldByName("ATIVO").AsString())) == "F";
    falecido = Utf8Upper(Trim(cdsGet_Values.FieldByName("OBITO").AsString())) == "T";
  }
  cdsGet_Values.Close();
  if (inativo) MensagemIcone("Paciente INATIVO! A operação será cancelada!", mtWarning);
  if (falecido) MensagemIcone("Paciente FALECIDO! A operação será cancelada!", mtWarning);
  return !inativo && !falecido;
}

bool Tdm::Validar_Procedimento(const std::string& Cbo, const std::string& Procedimento, const std::string& Idade,
                               const std::string& Sexo, const std::string& Cns_Profissional, const std::string& Cid,
                               const std::string& Carater_Atend, const std::string& Matricula) {
  // Shows the reason and gives false, so each failed check below leaves the method at once and the
  // user sees only the first reason.
  auto recusa = [](const char* texto) {
    MensagemIcone(texto, mtInformation);
    return false;
  };
  // Each check reuses cdsGet_Values with another statement for the same procedure, so whatever is
  // needed from one result has to be taken before the next call.
  auto abre = [this, &Procedimento](int variante) {
    cdsGet_Values.Close();
    cdsGet_Values.SetCommandText(TCadproced.Get_SQL(variante));
    cdsGet_Values.Params.ParamByName("CD_PROCED").SetAsString(Procedimento);
    cdsGet_Values.Open();
  };
  // Rows read whole before the next query reuses the dataset.
  auto coluna = [this](const char* campo) {
    // Null and empty text are kept apart, because the checks below read a null in the first row as
    // having no restriction. The dataset is closed on return, so other columns must be read
    // beforehand.
    std::vector<std::optional<std::string>> v;
    TField& f = cdsGet_Values.FieldByName(campo);
    for (cdsGet_Values.First(); !cdsGet_Values.Eof(); cdsGet_Values.Next())
      v.push_back(f.IsNull() ? std::nullopt : std::optional<std::string>(Trim(f.AsString())));
    cdsGet_Values.Close();
    return v;
  };

  abre(8);
  bool inativo = !cdsGet_Values.IsEmpty() && Utf8Upper(Trim(cdsGet_Values.FieldByName("ATIVO").AsString())) == "N";
  cdsGet_Values.Close();
  if (inativo) return recusa("Este procedimento está inativo!");
  // A blank age and one that is not a number both count as 0; with VALIDA_IDADE "S" and a minimum
  // of 12, either is refused.
  int idade = ParaInteiro(Trim(Idade).empty() ? "0" : Idade);

  abre(9);
  auto prestadores = coluna("CD_TIPOPREST");
  // With no rows, or a null in the first one, every provider type is accepted. Otherwise the type
  // of the unit in cdsUA must be among them; when no unit is loaded daUnidade stays empty.
  if (!prestadores.empty() && prestadores.front()) {
    std::string daUnidade;
    if (cdsUA.Active() && !cdsUA.IsEmpty() && cdsUA.FindField("CD_TIPOPREST"))
      daUnidade = Trim(cdsUA.FieldByName("CD_TIPOPREST").AsString());
    bool achou = false;
    for (auto& p : prestadores) achou = achou || (p && *p == daUnidade);
    if (!achou)
      return recusa("Procedimento não é compatível com o tipo de prestador definido no cadastro da Unidade de Saúde!");
  }

  abre(10);
  if (cdsGet_Values.IsEmpty()) {
    cdsGet_Values.Close();
    return recusa("Procedimento não é compatível com a modalidade do lançamento!");
  }
  // Read now because coluna closes the dataset. The limits and the sex come from the first row,
  // while coluna goes back to the start and collects the register of every row.
  std::string validaIdade = Utf8Upper(Trim(cdsGet_Values.FieldByName("VALIDA_IDADE").AsString()));
  int minima = cdsGet_Values.FieldByName("IDADE_MIN").AsInteger();
  int maxima = cdsGet_Values.FieldByName("IDADE_MAX").AsInteger();
  TField& fSexo = cdsGet_Values.FieldByName("SEXO");
  std::optional<std::string> sexo = fSexo.IsNull() ? std::nullopt : std::optional<std::string>(Trim(fSexo.AsString()));
  auto registros = coluna("CD_REGISTRO");
  // Both limits are inclusive: a range of 12 to 49 accepts 12 and 49 and refuses 11 and 50. They
  // apply only when VALIDA_IDADE is "S".
  if (validaIdade == "S" && (idade < minima || idade > maxima))
    return recusa("Procedimento não é compatível com a idade do paciente!");
  if (sexo && !sexo->empty() && Utf8Upper(*sexo) != "NAO SE APLICA") {
    std::string s = Utf8Upper(*sexo);
    // A rule that admits both sexes is widened to "M/F/A", in which "M" and "F" are each found; a
    // rule of "F" finds only "F".
    std::string permitidos = (s == "F/M" || s == "M/F" || s == "A") ? std::string("M/F/A") : s;
    std::string doPaciente = Utf8Upper(Trim(Sexo));
    // The empty case is tested separately because searching for an empty text always succeeds,
    // which would let a patient without a recorded sex pass.
    if (doPaciente.empty() || permitidos.find(doPaciente) == std::string::npos)
      return recusa("Procedimento não é compatível com o sexo do paciente!");
  }

  for (auto& r : registros) {
    // Only register "02" brings the demands below; any other register, or a null, adds none. The
    // list is a copy, so opening the diagnosis query inside the loop does not disturb it.
    if (!r || *r != "02") continue;
    if (Trim(Cns_Profissional).empty()) return recusa("CNS do profissional é obrigatório para este procedimento");
    if (Trim(Carater_Atend).empty()) return recusa("Caráter de atendimento é obrigatório para este procedimento");
    if (Trim(Matricula).empty()) return recusa("Informar o paciente é obrigatório para este procedimento");
    abre(5);
    auto cids = coluna("CD_CID");
    // When the procedure lists diagnoses, one must be given and must equal one of them after
    // trimming, with case counting. Without a list, Cid is not looked at.
    if (!cids.empty() && cids.front()) {
      if (Trim(Cid).empty()) return recusa("O CID é obrigatório para este procedimento");
      bool achou = false;
      for (auto& c : cids) achou = achou || (c && *c == Trim(Cid));
      if (!achou) return recusa("Procedimento não é compatível com o CID informado!");
    }
  }

  cdsGet_Values.Close();
  cdsGet_Values.SetCommandText("SELECT CD_CBO FROM PCBO WHERE CD_PROCED = :CD_PROCED");
  cdsGet_Values.Params.ParamByName("CD_PROCED").SetAsString(Procedimento);
  cdsGet_Values.Open();
  auto cbos = coluna("CD_CBO");
  // The same convention as above: without occupations listed for the procedure any Cbo passes,
  // otherwise it must equal one of them.
  if (!cbos.empty() && cbos.front()) {
    bool achou = false;
    for (auto& c : cbos) achou = achou || (c && *c == Trim(Cbo));
    if (!achou) return recusa("Procedimento não é compatível com o CBO da Especialidade do Lançamento!");
  }
  return true;
}

bool Tdm::CamposObrigatorios(const std::string& Tabela, TClientDataSet& cdsRequired_Fields) {
  cdsGet_Data.Close();
  cdsGet_Data.SetCommandText(TCampos_obrigatorios.Get_SQL(2));
  cdsGet_Data.Params.ParamByName("TABELA").SetAsString(Tabela);
  // cdsRetorno holds the rules only during the check and is closed afterwards, so a caller loses
  // any rows it kept there as well as those in cdsGet_Data.
  cdsGet_Data.OpenSetDataTo(cdsRetorno);
  bool ok = ConfereCamposObrigatorios(cdsRetorno, cdsRequired_Fields);
  cdsRetorno.Close();
  return ok;
}

bool Tdm::Validar_CEP(const std::string& CEP) {
  std::string digitos = SomenteNumeros(CEP);
  // True also means that there was nothing to check: the text has no digits, or ImportouCEP is
  // false and the table is not consulted. Only digits are compared, so "12345-678" is looked up as
  // "12345678".
  if (digitos.empty() || !ImportouCEP) return true;
  cdsAux2.Close();
  cdsAux2.SetCommandText("SELECT * FROM CEP WHERE CD_CEP = :CEP ");
  cdsAux2.Params.ParamByName("CEP").SetAsString(digitos);
  cdsAux2.Open();
  bool existe = !cdsAux2.IsEmpty();
  cdsAux2.Close();
  return existe;
}

bool Tdm::Validar_CEP_Municipio(const std::string& CEP, const std::string& IBGE) {
  std::string digitos = SomenteNumeros(CEP);
  if (digitos.empty() || SomenteNumeros(IBGE).empty() || !ImportouCEP) return true;
  cdsAux2.Close();
  cdsAux2.SetCommandText("SELECT * FROM CEP WHERE CD_CEP = :CEP AND CD_MUNICIPIO = :CD_MUNICIPIO");
  cdsAux2.Params.ParamByName("CEP").SetAsString(digitos);
  // The municipality is compared by its first six characters: "1234567" is looked up as "123456".
  cdsAux2.Params.ParamByName("CD_MUNICIPIO").SetAsString(std::string(Utf8Left(Trim(IBGE), 6)));
  cdsAux2.Open();
  bool existe = !cdsAux2.IsEmpty();
  cdsAux2.Close();
  return existe;
}

bool Tdm::LoginDisponivel(const std::string& Login, const std::string& Codigo) {
  cdsGet_Values.Close();
  cdsGet_Values.SetCommandText(TUsuarios.Get_SQL(18));
  cdsGet_Values.Params.ParamByName("NOME").SetAsString(Login);
  // A blank or non-numeric Codigo goes into the query as 0. The login counts as free when the
  // query returns no row.
  cdsGet_Values.Params.ParamByName("CODIGO").SetAsInteger(ParaInteiro(Codigo));
  cdsGet_Values.Open();
  bool livre = cdsGet_Values.IsEmpty();
  cdsGet_Values.Close();
  return livre;
}

// ---------------------------------------------------------------- standard handlers

namespace {

// A dataset filled by a copy lost its provider's name: its owner's provider of the
// same stem (cdsPaciente -> dspPaciente) is its own.
void ReligaProvedor(TClientDataSet& cds) {
  // A dataset that still has its provider is left alone, so this can be called before every save
  // and open.
  if (!cds.ProviderName.empty() || !cds.Owner()) return;
  std::string nome = Utf8Upper(cds.Name());
  size_t p = nome.find("CDS");
  if (p == std::string::npos) return;
  // The position found in the upper-cased name is used on the original one, which holds while
  // upper-casing keeps the number of bytes, as it does for ASCII names. If the owner has no
  // component of the resulting name, ProviderName stays empty.
  std::string alvo = cds.Name().substr(0, p) + "dsp" + cds.Name().substr(p + 3);
  if (TComponent* c = cds.Owner()->FindComponent(alvo)) cds.ProviderName = c->Name();
}

}  // namespace

void Tdm::AtribuiEventosDspCds() {
  // The session's data modules named here get the standard handlers.
  static const char* const kModulos[] = {"DM", "DMVEL"};
  for (TComponent* c : Session::Current().Root().Components()) {
    // Names are compared in upper case because the list is written that way, while this module
    // calls itself "dm".
    std::string nome = Utf8Upper(c->Name());
    bool listado = false;
    for (const char* m : kModulos) listado = listado || nome == m;
    if (!listado) continue;
    AtribuiEventosProvider(*c);
    AtribuiEventosCDS(*c);
  }
  // Set once for the session: a module added to the root later is not visited again and has to
  // call the two methods below itself, as TConfigGrid does.
  AtribuiuEventos = true;
}

// Reaches only the direct components of Objeto. The handlers keep a pointer to this Tdm, so they
// must not fire after it has been destroyed.
void Tdm::AtribuiEventosProvider(TComponent& Objeto) {
  for (TComponent* c : Objeto.Components())
    if (auto* p = dynamic_cast<TDataSetProvider*>(c))
      p->OnUpdateError = [this](TDataSetProvider& s, TClientDataSet& d, EUpdateError& e, TUpdateKind k,
                                TResolverResponse& r) { dspUpdateError(s, d, e, k, r); };
}

void Tdm::AtribuiEventosCDS(TComponent& Objeto) {
  // Data modules also get the two handlers that find a lost provider again. Another owner, such as
  // TConfigGrid, gets only the error handlers.
  bool modulo = dynamic_cast<TDataModule*>(&Objeto) != nullptr;
  for (TComponent* c : Objeto.Components()) {
    auto* cds = dynamic_cast<TClientDataSet*>(c);
    // A dataset without a provider is skipped, so ProviderName has to be set before this call;
    // TConfigGrid sets it at the start of its constructor for that reason.
    if (!cds || cds->ProviderName.empty()) continue;
    cds->OnPostError = [this](TDataSet& d, EDatabaseError& e, TDataAction& a) { cdsPostError(d, e, a); };
    cds->OnReconcileError = [this](TClientDataSet& d, EUpdateError& e, TUpdateKind k, TReconcileAction& a) {
      cdsReconcileError(d, e, k, a);
    };
    if (!modulo) continue;
    cds->BeforeApplyUpdates = [](TClientDataSet& s, Variant&) { cdsBeforeApplyUpdates(s); };
    // A copy into it cleared its provider: the next open by its own query finds it again.
    cds->OnMissingProvider = [](TClientDataSet& s) { ReligaProvedor(s); };
  }
}

void Tdm::dspUpdateError(TDataSetProvider&, TClientDataSet&, EUpdateError& E, TUpdateKind, TResolverResponse&) {
  TrataErroUpdate(E);
}

void Tdm::cdsPostError(TDataSet&, EDatabaseError& E, TDataAction&) { TrataErroPost(E); }

void Tdm::cdsReconcileError(TClientDataSet&, EUpdateError&, TUpdateKind UpdateKind, TReconcileAction& Action) {
  Action = AcaoReconcileError(UpdateKind);
}

void Tdm::cdsBeforeApplyUpdates(TClientDataSet& Sender) { ReligaProvedor(Sender); }

// ---------------------------------------------------------------- audit log

const std::optional<std::vector<std::string>>& Tdm::ChavesDaTabela(const std::string& tabela) {
  // The key columns of a table are queried once and then kept in chaves_. A table for which none
  // come back is kept as nullopt, so it is not asked about again. A key changed in the database
  // during the session is not noticed.
  auto it = chaves_.find(tabela);
  if (it != chaves_.end()) return it->second;
  TSQLQuery q(nullptr, "qrPK");
  q.SQLConnection = &Conexao;
  q.SetSQL(TRdbdatabase.Get_SQL(12));
  q.ParamByName("TABELA").SetAsString(tabela);
  q.Open();
  std::vector<std::string> campos;
  for (; !q.Eof(); q.Next()) campos.push_back(Trim(q.FieldByName("CAMPO").AsString()));
  q.Close();
  std::optional<std::vector<std::string>> r;
  if (!campos.empty()) r = std::move(campos);
  return chaves_.emplace(tabela, std::move(r)).first->second;
}

void Tdm::GravaLinhaLog(const std::string& usuario, const std::string& acao, const std::optional<std::string>& tabela,
                        const std::string& texto) {
  TParams p;
  p.CreateParam("USUARIO").SetAsString(usuario);
  p.CreateParam("ACAO").SetAsString(acao);
  // An entry that concerns no table stores null in TABELA and not an empty text.
  if (tabela) p.CreateParam("TABELA").SetAsString(*tabela);
  else p.CreateParam("TABELA").Clear();
  p.CreateParam("LOG").SetAsString(texto);
  CnxLog.Execute("INSERT INTO LOG (USUARIO, ACAO, TABELA, LOG)\nVALUES (:USUARIO, :ACAO, :TABELA, :LOG)", p);
}

TClientDataSet& AbreCliente() {
  Tdm& d = dm();
  // The two datasets are tested separately, since either may be open without the other. The rows
  // in cdsGet_Data are replaced only when the municipality has to be read.
  if (!d.cdsCliente.Active()) {
    d.cdsGet_Data.Close();
    d.cdsGet_Data.SetCommandText(TDadosMunicipios.Get_SQL(1));
    d.cdsGet_Data.OpenSetDataTo(d.cdsCliente);
  }
  if (!d.cdsLogo.Active()) d.cdsLogo.Open();
  return d.cdsCliente;
}

void Tdm::Log(const std::string& _Usuario, const std::string& _Tabela, TDataSet& _DataSet, TUpdateKind _UpdateKind) {
  // Normalised before it serves as the key of chaves_, so different spellings of a table name
  // share one entry.
  std::string tabela = Trim(Utf8Upper(_Tabela));
  TRegistroLog r = MontaLogRegistro(tabela, _DataSet, _UpdateKind, ChavesDaTabela(tabela));
  // Cut to 30 characters before the branch, so the user is written alike inside and outside a
  // save.
  std::string usuario(Utf8Left(_Usuario, 30));
  // Inside a save: written in its transaction, so a rollback leaves no row behind.
  if (GuardaLinhaLogGravacao({usuario, r.Acao, r.Tabela, r.Texto})) return;
  GravaLinhaLog(usuario, r.Acao, r.Tabela, r.Texto);
}

void Tdm::Log_SQL(const std::string& _Usuario, const std::string& _Log, TAcao _Acao) {
  GravaLinhaLog(_Usuario, AcaoTexto(_Acao), std::nullopt, _Log + " (Web)");
}

void Tdm::Log_SQL_Simples(const std::string& _Usuario, const std::string& _Log) { Log_SQL(_Usuario, _Log, acSQL); }

void Tdm::Log_Mensagem(const std::string& _Usuario, const std::string& _Mensagem) {
  std::string texto;
  for (const std::string& l : LinhasOrigem()) texto += l + "\r\n";
  texto += "\r\nMensagem: " + _Mensagem;
  GravaLinhaLog(_Usuario, "MSG", std::nullopt, texto);
}

void Tdm::Log_Login_Modulo(const std::string&, const std::string& _Usuario, const std::string& _Modulo,
                           const std::string& _Unidade_Codigo, const std::string& _Unidade_Nome) {
  Log_SQL(_Usuario, "ENTROU NO MÓDULO " + _Modulo + " (Web) -> " + _Unidade_Codigo + "-" + _Unidade_Nome, acMsg);
}

void Tdm::Log_Logout_Modulo(const std::string&, const std::string& _Usuario, const std::string& _Modulo,
                            const std::string& _Unidade_Codigo, const std::string& _Unidade_Nome) {
  // Cleared before the audit write, so the certificate's password is gone from the session even if
  // that write throws.
  Senha_Certificado.clear();
  Log_SQL(_Usuario, "SAIU DO MÓDULO " + _Modulo + " (Web) -> " + _Unidade_Codigo + "-" + _Unidade_Nome, acMsg);
}

void Tdm::Log_Troca_Unidade(const std::string& _Usuario_Codigo, const std::string& _Usuario, const std::string& _Modulo,
                            const std::string& _Saiu_Codigo, const std::string& _Saiu_Nome,
                            const std::string& _Unidade_Codigo, const std::string& _Unidade_Nome) {
  // Both rows belong to one transaction, so the log shows the exit and the entry together or
  // neither. The certificate password cleared by Log_Logout_Modulo is not brought back by a
  // rollback.
  CnxLog.StartTransaction();
  try {
    // Without a previous unit there is nothing to leave, and only the entry is recorded.
    if (!_Saiu_Codigo.empty()) Log_Logout_Modulo(_Usuario_Codigo, _Usuario, _Modulo, _Saiu_Codigo, _Saiu_Nome);
    Log_Login_Modulo(_Usuario_Codigo, _Usuario, _Modulo, _Unidade_Codigo, _Unidade_Nome);
    CnxLog.Commit();
  } catch (...) {
    // The transaction may already be over when the error came from Commit. A failure of the
    // rollback itself is swallowed, so that the first error is the one the caller receives.
    if (CnxLog.InTransaction()) {
      try {
        CnxLog.Rollback();
      } catch (...) {
      }
    }
    throw;
  }
}

void Tdm::Log_Login(const std::string& _Usuario) {
  std::string texto;
  for (const std::string& l : LinhasOrigem()) texto += l + "\r\n";
  GravaLinhaLog(std::string(Utf8Left(_Usuario, 30)), "ENTROU", std::nullopt, texto);
}

void Tdm::Log_Login_Erro(const std::string& _Usuario) {
  std::string texto;
  for (const std::string& l : LinhasOrigem()) texto += l + "\r\n";
  texto += "Tentativa de acesso com usuário '" + _Usuario + "' não cadastrado ou senha inválida.";
  // USUARIO takes only the first 30 characters of the name typed, while the text above keeps it
  // whole.
  GravaLinhaLog(std::string(Utf8Left(_Usuario, 30)), "ACESSO", std::nullopt, texto);
}

void Tdm::Log_Logout(const std::string& _Usuario) {
  // A failed audit write is swallowed here so that it cannot stop the user from leaving. Log_Login
  // and Log_Login_Erro let theirs through.
  try {
    GravaLinhaLog(std::string(Utf8Left(_Usuario, 30)), "SAIU", std::nullopt, "(Web)");
  } catch (...) {
  }
}

void Tdm::Log_Sessao(const std::string&, const std::string&, TDateTime, int) {}

void Tdm::Log_Erro_Local(const std::string& vMsg) {
  static std::mutex mu;
  std::string pasta;
  {
    std::error_code ec;
    // On Linux this link leads to the running program, so the file lies beside it whatever the
    // working directory is. If the link cannot be read, the working directory is used.
    std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    pasta = ec ? std::string(".") : exe.parent_path().string();
  }
  std::string linha = "Data/Hora: " + FormatDateTime("dd/mm/yyyy hh:nn:ss", Now()) + " " + vMsg + "\n";
  // Held from the opening to the flush, so that lines from different threads do not mix. The line
  // is built beforehand to keep that time short, and append mode preserves earlier entries.
  std::lock_guard lock(mu);
  std::ofstream out(std::filesystem::path(pasta) / "ExceptLog.txt", std::ios::app | std::ios::binary);
  if (!out) throw EConvertError("Não foi possível gravar o arquivo ExceptLog.txt");
  out << linha;
  out.flush();
}

}  // namespace vel
