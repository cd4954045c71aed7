// Tdm: the session data module. The session's three database connections (main,
// log, photos), the generic datasets through which every screen reads, the
// standard error and apply-updates handlers, the cipher components and the audit
// log.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "data/u_criptografa.h"
#include "data/u_sessao_dados.h"
#include "data/u_uniclientdataset.h"
#include "frame/u_log_auditoria.h"
#include "platform/db/provider.h"
#include "platform/report/dataset_pipeline.h"
#include "platform/ui/combobox.h"
#include "platform/ui/form.h"

namespace vel {

class Tdm : public TDataModule, public ISessaoDados {
 public:
  explicit Tdm(TComponent* owner);
  ~Tdm() override;

  // Connections: opened on first use, closed when idle (the attachments are pooled).
  TSQLConnection Conexao{this, "Conexao"};
  TSQLConnection CnxLog{this, "CnxLog"};
  TSQLConnection CnxFoto{this, "CnxFoto"};

  // Generic datasets: close, set the command text and parameters, open (or copy the
  // result into a dataset of one's own with OpenSetDataTo).
  TSQLQuery sqlGet_Data{this, "sqlGet_Data"};
  TDataSetProvider dspGet_Data{this, "dspGet_Data"};
  TUniClientDataSet cdsGet_Data{this, "cdsGet_Data"};
  TSQLQuery sqlGet_Values{this, "sqlGet_Values"};
  TDataSetProvider dspGet_Values{this, "dspGet_Values"};
  TClientDataSet cdsGet_Values{this, "cdsGet_Values"};
  TSQLQuery sqlAux{this, "sqlAux"};
  TDataSetProvider dspAux{this, "dspAux"};
  TClientDataSet cdsAux{this, "cdsAux"};
  TSQLQuery sqlAux2{this, "sqlAux2"};
  TDataSetProvider dspAux2{this, "dspAux2"};
  TClientDataSet cdsAux2{this, "cdsAux2"};
  TSQLQuery sqlGet_Log{this, "sqlGet_Log"};
  TDataSetProvider dspGet_Log{this, "dspGet_Log"};
  TClientDataSet cdsGet_Log{this, "cdsGet_Log"};
  TSQLQuery sqlGet_Foto{this, "sqlGet_Foto"};
  TDataSetProvider dspGet_Foto{this, "dspGet_Foto"};
  TUniClientDataSet cdsGet_Foto{this, "cdsGet_Foto"};
  TClientDataSet cdsValidacao{this, "cdsValidacao"};
  TSQLQuery sqlLogo{this, "sqlLogo"};
  TDataSetProvider dspLogo{this, "dspLogo"};
  TClientDataSet cdsLogo{this, "cdsLogo"};
  TClientDataSet cdsRetorno{this, "cdsRetorno"};
  TClientDataSet cdsLista{this, "cdsLista"};
  TClientDataSet cdsCliente{this, "cdsCliente"};
  TClientDataSet cdsUA{this, "cdsUA"};
  TClientDataSet cdsUA_Serv{this, "cdsUA_Serv"};
  TClientDataSet cdsValidaCADPRO{this, "cdsValidaCADPRO"};
  TClientDataSet cdsValidaPSF{this, "cdsValidaPSF"};
  TClientDataSet cdsPacFields{this, "cdsPacFields"};  // CADSOCIAL_OBRIGATORIOS, read once per session
  TClientDataSet cdsPermissoes{this, "cdsPermissoes"};
  TClientDataSet cdsLayout{this, "cdsLayout"};
  TSQLQuery sqlRelatorio{this, "sqlRelatorio"};  // the layout manager's list (reports/framework wires it)
  TDataSetProvider dspRelatorio{this, "dspRelatorio"};
  TClientDataSet cdsRelatorio{this, "cdsRelatorio"};
  TSQLQuery qrAux{this, "qrAux"};
  // The district register (new districts of RetornaBairro).
  TSQLQuery sqlBairro{this, "sqlBairro"};
  TDataSetProvider dspBairro{this, "dspBairro"};
  TClientDataSet cdsBairro{this, "cdsBairro"};
  // --- Address registers and merge texts (u_dm_enderecos.cpp) ---
  TSQLQuery sqlMunicipio{this, "sqlMunicipio"};
  TDataSetProvider dspMunicipio{this, "dspMunicipio"};
  TClientDataSet cdsMunicipio{this, "cdsMunicipio"};
  TSQLQuery sqlLogradouro{this, "sqlLogradouro"};
  TDataSetProvider dspLogradouro{this, "dspLogradouro"};
  TClientDataSet cdsLogradouro{this, "cdsLogradouro"};
  TSQLQuery sqlTipLogr{this, "sqlTipLogr"};
  TDataSetProvider dspTipLogr{this, "dspTipLogr"};
  TClientDataSet cdsTipLogr{this, "cdsTipLogr"};
  // The help text of a register merge, its question, and " com N referência(s)"
  // for the rows of Tabela.Campo = Codigo (empty when none; names are the caller's
  // constants, the code is bound).
  std::string UnificarMontaMensagem(const std::string& Cadastro) const;
  std::string UnificarMontaConfirmacao(const std::string& CodAntigo, const std::string& DescAntigo,
                                       const std::string& CodNovo, const std::string& DescNovo) const;
  std::string UnificarPegaReferencias(const std::string& Tabela, const std::string& Campo, const std::string& Codigo);
  // --- end of address registers ---

  // Report pipelines of the standard header.
  report::DataSetPipeline ppLista{"Lista", cdsLista};
  report::DataSetPipeline ppCabUni{"CabUnidade", cdsUA};
  report::DataSetPipeline ppCabMun{"CabMunicipio", cdsCliente};
  report::DataSetPipeline ppLogo{"Logotipo", cdsLogo};

  // Cipher components; their keys are installation settings.
  TEvCriptografa criptoMarundel{this, "criptoMarundel"};
  TEvCriptografa criptoGeral{this, "criptoGeral"};
  TEvCriptografa criptoSaude{this, "criptoSaude"};
  TEvCriptografa criptoWeb{this, "criptoWeb"};

  bool AtribuiuEventos = false;
  bool ImportouCEP = false;
  std::string Cotas_Enca;
  std::string Usuario_Medico;
  int Usuario_Codigo = 0;

  // Small routines.
  void ExecutarComando(const std::string& Comando);
  std::string FiltroSQL(const std::string& Comando) const;
  // One condition for a WHERE under construction: "=" for one value, "IN" for a
  // comma list, "LIKE" with '%'. Texts are quoted; numbers (types "I", "N") must be
  // numbers, else EConvertError.
  std::string MontaFiltro(const std::string& Campo, const std::string& TipoCampo, const std::string& Filtro_Atual,
                          const std::string& Filtro_Adicionar) const;
  void PreencheCombo(const TDataPacket& data, const std::string& campo, TComboBox& combo);
  std::string RetornaBairro(const std::string& Nome, const std::string& Municipio, bool Cadastrar);
  TDateTime DataBanco();
  TDateTime DataHoraBanco(const std::string& Tipo);
  std::string DataHoraBanco2();
  std::string VersaoFirebirdConexao();
  std::string VersaoFirebirdBanco();
  static std::string NomeVersaoOds(const std::string& ods);  // "11.2" -> "FireBird 2.5"

  // Validation and permission services: each runs its query on a generic dataset,
  // closes it again and answers; the refusals that explain themselves show their
  // message first.
  // May the user (0: nobody in particular) do vTipo with the option (a main-form
  // action): "VIS" see, "BLQ" is blocked, "INC", "ALT", "EXC" include, change, delete.
  bool VerificaPermissaoBotao(const std::string& vOpcao, int vUsuario_Codigo, const std::string& vTipo);
  // The module code inside a module name ("VELANTRIO" -> "VEL"); empty when none.
  static std::string ModuloDaSessao(const std::string& modulo);
  bool Verifica_Competencia_Fechada(const std::string& Unidade, const std::string& Data);
  bool Validar_Lotacao(const std::string& Unidade, const std::string& Medico, const std::string& Especialidade);
  bool Validar_Paciente_Ativo(const std::string& Matricula);
  bool Validar_Procedimento(const std::string& Cbo, const std::string& Procedimento, const std::string& Idade,
                            const std::string& Sexo, const std::string& Cns_Profissional, const std::string& Cid,
                            const std::string& Carater_Atend, const std::string& Matricula);
  bool CamposObrigatorios(const std::string& Tabela, TClientDataSet& cdsRequired_Fields);
  bool Validar_CEP(const std::string& CEP);
  bool Validar_CEP_Municipio(const std::string& CEP, const std::string& IBGE);
  bool LoginDisponivel(const std::string& Login, const std::string& Codigo);

  // The standard handlers and their wiring onto the session's data modules.
  void AtribuiEventosDspCds();
  void AtribuiEventosProvider(TComponent& Objeto);
  void AtribuiEventosCDS(TComponent& Objeto);
  void dspUpdateError(TDataSetProvider& Sender, TClientDataSet& DataSet, EUpdateError& E, TUpdateKind UpdateKind,
                      TResolverResponse& Response);
  void cdsPostError(TDataSet& DataSet, EDatabaseError& E, TDataAction& Action);
  void cdsReconcileError(TClientDataSet& DataSet, EUpdateError& E, TUpdateKind UpdateKind, TReconcileAction& Action);
  static void cdsBeforeApplyUpdates(TClientDataSet& Sender);

  // Audit log (table LOG of the log database). Rows of a save in progress go with
  // the save (GravaDados): written in its transaction, dropped when it rolls back.
  void Log(const std::string& _Usuario, const std::string& _Tabela, TDataSet& _DataSet, TUpdateKind _UpdateKind);
  void Log_SQL(const std::string& _Usuario, const std::string& _Log, TAcao _Acao);
  void Log_SQL_Simples(const std::string& _Usuario, const std::string& _Log);
  void Log_Mensagem(const std::string& _Usuario, const std::string& _Mensagem);
  void Log_Login_Modulo(const std::string& _Usuario_Codigo, const std::string& _Usuario, const std::string& _Modulo,
                        const std::string& _Unidade_Codigo, const std::string& _Unidade_Nome);
  void Log_Logout_Modulo(const std::string& _Usuario_Codigo, const std::string& _Usuario, const std::string& _Modulo,
                         const std::string& _Unidade_Codigo, const std::string& _Unidade_Nome);
  void Log_Login(const std::string& _Usuario);
  void Log_Login_Erro(const std::string& _Usuario);
  void Log_Logout(const std::string& _Usuario);
  void Log_Sessao(const std::string& _Sessao, const std::string& _Usuario, TDateTime _Data, int _Unidade);
  // One line in ExceptLog.txt beside the program (appends of all sessions serialised).
  static void Log_Erro_Local(const std::string& vMsg);
  // Leaving one unit (no row when _Saiu_Codigo is empty) and entering another: the
  // two rows in one transaction.
  void Log_Troca_Unidade(const std::string& _Usuario_Codigo, const std::string& _Usuario, const std::string& _Modulo,
                         const std::string& _Saiu_Codigo, const std::string& _Saiu_Nome,
                         const std::string& _Unidade_Codigo, const std::string& _Unidade_Nome);

  // What the data routines use of the session.
  TSQLConnection& ConexaoBanco() override { return Conexao; }
  TSQLConnection& ConexaoLog() override { return CnxLog; }
  TSQLConnection& ConexaoFotos() override { return CnxFoto; }
  TClientDataSet& DatasetAux() override { return cdsAux; }
  TClientDataSet& DatasetValores() override { return cdsGet_Values; }
  TUniClientDataSet& DatasetDados() override { return cdsGet_Data; }
  TClientDataSet& DatasetPermissoes() override { return cdsPermissoes; }
  TClientDataSet& DatasetValidacao() override { return cdsValidacao; }
  TClientDataSet& DatasetCamposPaciente() override { return cdsPacFields; }
  TGravacaoSessao& Gravacao() override;
  std::string CodigoUsuario() override;
  void DefineImportouCEP(bool importou) override { ImportouCEP = importou; }

 private:
  void DataModuleCreate();
  void LigaEnderecos();  // u_dm_enderecos.cpp
  void ConexaoBeforeConnect();
  void ConexaoAfterConnect();
  void GravaLinhaLog(const std::string& usuario, const std::string& acao, const std::optional<std::string>& tabela,
                     const std::string& texto);
  const std::optional<std::vector<std::string>>& ChavesDaTabela(const std::string& tabela);
  void CalcUA(TDataSet& ds);

  bool logPronto_ = false;
  std::map<std::string, std::optional<std::vector<std::string>>> chaves_;
};

Tdm& dm();

// The database locations this server may open, each in its role: [Banco] Principal
// and Permitidos for the main database, Log and PermitidosLog, Fotos and
// PermitidosFotos (lists separated by ';'). A location matches when it names the
// same database: a file of this machine by its resolved path, a server's by host,
// port and path, exactly. A start-up record naming any other is refused.
enum class TPapelBanco { Principal, Log, Fotos };
// The configured text of the role's location that `local` names; empty when none.
std::string LocalBancoConfigurado(const std::string& local, TPapelBanco papel);
bool LocalBancoPermitido(const std::string& local, TPapelBanco papel);

}  // namespace vel
