// Tdm: the session data module. The session's three database connections (main,
// log, photos), the generic datasets through which every screen reads, the
// standard error and apply-updates handlers, the cipher components and the audit
// log.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "data/u_check_documentos.h"
#include "data/u_criptografa.h"
#include "data/u_sessao_dados.h"
#include "data/u_uniclientdataset.h"
#include "frame/u_log_auditoria.h"
#include "platform/db/provider.h"
#include "platform/report/dataset_pipeline.h"
#include "platform/ui/combobox.h"
#include "platform/ui/form.h"

namespace vel {

class TDBGrid;
class Tdm_FuncUniDBGrid;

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

  // ---- Registers: patients, units, professionals and postings, users, attachments,
  // custom fields, questionnaires, prescription models, messages, calls and the other
  // shared registers (u_dm_cadastros.cpp, u_dm_pacientes.cpp, u_dm_campos.cpp).
  TSQLQuery sqlPaciente{this, "sqlPaciente"};
  TDataSetProvider dspPaciente{this, "dspPaciente"};
  TClientDataSet cdsPaciente{this, "cdsPaciente"};
  TSQLQuery sqlFlutuante{this, "sqlFlutuante"};
  TDataSetProvider dspFlutuante{this, "dspFlutuante"};
  TClientDataSet cdsFlutuante{this, "cdsFlutuante"};
  TSQLQuery sqlPacUni{this, "sqlPacUni"};
  TDataSetProvider dspPacUni{this, "dspPacUni"};
  TClientDataSet cdsPacUni{this, "cdsPacUni"};
  TSQLQuery sqlPacUso{this, "sqlPacUso"};
  TDataSetProvider dspPacUso{this, "dspPacUso"};
  TClientDataSet cdsPacUso{this, "cdsPacUso"};
  TSQLQuery sqlPacFot{this, "sqlPacFot"};  // photo database
  TDataSetProvider dspPacFot{this, "dspPacFot"};
  TClientDataSet cdsPacFot{this, "cdsPacFot"};
  TSQLQuery sqlPacFields{this, "sqlPacFields"};
  TDataSetProvider dspPacFields{this, "dspPacFields"};
  TSQLQuery sqlFamilia{this, "sqlFamilia"};
  TDataSetProvider dspFamilia{this, "dspFamilia"};
  TClientDataSet cdsFamilia{this, "cdsFamilia"};
  TSQLQuery sqlUnidade{this, "sqlUnidade"};
  TDataSetProvider dspUnidade{this, "dspUnidade"};
  TClientDataSet cdsUnidade{this, "cdsUnidade"};
  TSQLQuery sqlUniHab{this, "sqlUniHab"};
  TDataSetProvider dspUniHab{this, "dspUniHab"};
  TSQLQuery sqlUniINE{this, "sqlUniINE"};
  TDataSetProvider dspUniINE{this, "dspUniINE"};
  TSQLQuery sqlUniPSF{this, "sqlUniPSF"};
  TDataSetProvider dspUniPSF{this, "dspUniPSF"};
  TClientDataSet cdsUniPsf{this, "cdsUniPsf"};
  TSQLQuery sqlUniServ{this, "sqlUniServ"};
  TDataSetProvider dspUniServ{this, "dspUniServ"};
  TSQLQuery sqlProfissional{this, "sqlProfissional"};
  TDataSetProvider dspProfissional{this, "dspProfissional"};
  TClientDataSet cdsProfissional{this, "cdsProfissional"};
  TSQLQuery sqlProfEspec{this, "sqlProfEspec"};
  TDataSetProvider dspProfEspec{this, "dspProfEspec"};
  TClientDataSet cdsProfEspec{this, "cdsProfEspec"};
  TSQLQuery sqlProfLota{this, "sqlProfLota"};
  TDataSetProvider dspProfLota{this, "dspProfLota"};
  TSQLQuery sqlProfUni{this, "sqlProfUni"};
  TDataSetProvider dspProfUni{this, "dspProfUni"};
  TClientDataSet cdsProfUni{this, "cdsProfUni"};
  TSQLQuery sqlProfConv{this, "sqlProfConv"};
  TDataSetProvider dspProfConv{this, "dspProfConv"};
  TSQLQuery sqlProfProc{this, "sqlProfProc"};
  TDataSetProvider dspProfProc{this, "dspProfProc"};
  TSQLQuery sqlProfProConv{this, "sqlProfProConv"};
  TDataSetProvider dspProfProConv{this, "dspProfProConv"};
  TSQLQuery sqlUsuario{this, "sqlUsuario"};
  TDataSetProvider dspUsuario{this, "dspUsuario"};
  TClientDataSet cdsUsuario{this, "cdsUsuario"};
  TSQLQuery sqlUsuPerm{this, "sqlUsuPerm"};
  TDataSetProvider dspUsuPerm{this, "dspUsuPerm"};
  TClientDataSet cdsUsuPerm{this, "cdsUsuPerm"};
  TSQLQuery sqlUsuUnid{this, "sqlUsuUnid"};
  TDataSetProvider dspUsuUnid{this, "dspUsuUnid"};
  TClientDataSet cdsUsuUnid{this, "cdsUsuUnid"};
  TSQLQuery sqlUser_cert{this, "sqlUser_cert"};
  TDataSetProvider dspUser_cert{this, "dspUser_cert"};
  TClientDataSet cdsUser_Cert{this, "cdsUser_Cert"};
  TSQLQuery sqlPais{this, "sqlPais"};
  TDataSetProvider dspPais{this, "dspPais"};
  TClientDataSet cdsPais{this, "cdsPais"};
  TSQLQuery sqlEntidade{this, "sqlEntidade"};
  TDataSetProvider dspEntidade{this, "dspEntidade"};
  TClientDataSet cdsEntidade{this, "cdsEntidade"};
  TSQLQuery sqlInstituicao{this, "sqlInstituicao"};
  TDataSetProvider dspInstituicao{this, "dspInstituicao"};
  TClientDataSet cdsInstituicao{this, "cdsInstituicao"};
  TSQLQuery sqlFornecedor{this, "sqlFornecedor"};
  TDataSetProvider dspFornecedor{this, "dspFornecedor"};
  TClientDataSet cdsFornecedor{this, "cdsFornecedor"};
  TSQLQuery sqlOutMed{this, "sqlOutMed"};
  TDataSetProvider dspOutMed{this, "dspOutMed"};
  TClientDataSet cdsOutMed{this, "cdsOutMed"};
  TSQLQuery sqlNotifica{this, "sqlNotifica"};
  TDataSetProvider dspNotifica{this, "dspNotifica"};
  TClientDataSet cdsNotifica{this, "cdsNotifica"};
  TSQLQuery sqlAnexo{this, "sqlAnexo"};
  TDataSetProvider dspAnexo{this, "dspAnexo"};
  TClientDataSet cdsAnexo{this, "cdsAnexo"};
  TSQLQuery sqlImagem{this, "sqlImagem"};  // photo database
  TDataSetProvider dspImagem{this, "dspImagem"};
  TClientDataSet cdsImagem{this, "cdsImagem"};
  TSQLQuery sqlTipAnex{this, "sqlTipAnex"};
  TDataSetProvider dspTipAnex{this, "dspTipAnex"};
  TClientDataSet cdsTipAnex{this, "cdsTipAnex"};
  TSQLQuery sqlCampo{this, "sqlCampo"};
  TDataSetProvider dspCampo{this, "dspCampo"};
  TClientDataSet cdsCampo{this, "cdsCampo"};
  TSQLQuery sqlDesenho{this, "sqlDesenho"};
  TDataSetProvider dspDesenho{this, "dspDesenho"};
  TClientDataSet cdsDesenho{this, "cdsDesenho"};
  TSQLQuery sqlQuest{this, "sqlQuest"};
  TDataSetProvider dspQuest{this, "dspQuest"};
  TClientDataSet cdsQuest{this, "cdsQuest"};
  TSQLQuery sqlMPre{this, "sqlMPre"};
  TDataSetProvider dspMPre{this, "dspMPre"};
  TClientDataSet cdsMPre{this, "cdsMPre"};
  TSQLQuery sqlItMPre{this, "sqlItMPre"};
  TDataSetProvider dspItMPre{this, "dspItMPre"};
  TClientDataSet cdsItMPre{this, "cdsItMPre"};
  TSQLQuery sqlRecEnv{this, "sqlRecEnv"};
  TDataSetProvider dspRecEnv{this, "dspRecEnv"};
  TClientDataSet cdsRecEnv{this, "cdsRecEnv"};
  TSQLQuery sqlRecRec{this, "sqlRecRec"};
  TDataSetProvider dspRecRec{this, "dspRecRec"};
  TClientDataSet cdsRecRec{this, "cdsRecRec"};
  TSQLQuery sqlChamadas{this, "sqlChamadas"};
  TDataSetProvider dspChamadas{this, "dspChamadas"};
  TClientDataSet cdsChamadas{this, "cdsChamadas"};
  TSQLQuery sqlAndroid{this, "sqlAndroid"};
  TDataSetProvider dspAndroid{this, "dspAndroid"};
  TClientDataSet cdsAndroid{this, "cdsAndroid"};

  // One call of the call panel into the call history (saved at once).
  void Atualiza_Historico_Chamadas(int Cd_Unidade, int NFicha, int Senha, const std::string& Origem,
                                   const std::string& Chamou);
  // The questionnaire exchange of the questionnaire screen: the export writes into
  // the session's cache folder; the import reads the folder an upload was
  // extracted into (DescompactaQuestionario) and needs the right to include
  // questionnaires, since it adds columns to the database.
  void ExportaQuestionario(const std::vector<TClientDataSet*>& Datasets, int Tipo);
  void ImportaQuestionario(TClientDataSet& cdsMetadados, TClientDataSet& cdsArquivo,
                           const std::vector<TClientDataSet*>& Datasets, std::vector<std::string>& Memo,
                           const std::string& Pasta);
  // ---- end of the registers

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
  // The certificate password typed last in the session (signing): kept in memory only,
  // never stored or logged; cleared when it proves wrong and at logout.
  std::string Senha_Certificado;

  // ---- User preferences and stored grid layouts (u_dm_preferencias.cpp)
  // The loaded section of the session's user preferences (USUARIO_PREFERENCIA):
  // one section at a time, looked up by (section, option).
  TSQLQuery sqlPreferencia{this, "sqlPreferencia"};
  TDataSetProvider dspPreferencia{this, "dspPreferencia"};
  TClientDataSet cdsPreferencia{this, "cdsPreferencia"};
  // Loads the user's rows of the section Tela (an upper-case name), replacing what
  // was loaded.
  void CarregaPreferencias(int Usuario, const std::string& Tela);
  // The value of the option in the loaded section; Padrao when it was never stored.
  std::string GetPreferencia(const std::string& Opcao, const std::string& Padrao);
  // Sets the option of the section Tela in the loaded rows (a new row when it has
  // none); nothing is written before GravaPreferencias.
  void SetPreferencia(const std::string& Opcao, const std::string& Valor, const std::string& Tela, int Usuario);
  // Saves the changed rows and closes the section; false (the rows kept as they
  // were) when the save failed.
  bool GravaPreferencias();
  void FechaPreferencias();
  // The user's column layout of a grid: applied by CarregaConfigGrid, stored by
  // SalvaConfigGrid (which also ends the binding).
  void CarregaConfigGrid(TForm& Formulario, TDBGrid& Grid_Org, const std::string& Tela);
  void SalvaConfigGrid();
  Tdm_FuncUniDBGrid* _dm_FuncUniDBGrid = nullptr;
  // Document-number checks with no edit box associated.
  TEvCheckCPF CheckCPF{this, "CheckCPF"};
  TEvCheckCNPJ CheckCNPJ{this, "CheckCNPJ"};
  // ---- end of user preferences and stored grid layouts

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
                         const std::string& _Saiu_Codigo, const std::string& _Saiu_Nome, const std::string& _Unidade_Codigo,
                         const std::string& _Unidade_Nome);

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

  // The column statements that follow a custom-field definition's change, in the
  // save (this module's dspCampo and TdmVel's run the same rules).
  void CampoCustomizadoDepois(TClientDataSet& delta, TUpdateKind kind);

 private:
  void DataModuleCreate();
  void LigaEnderecos();  // u_dm_enderecos.cpp
  void ConexaoBeforeConnect();
  void ConexaoAfterConnect();
  void GravaLinhaLog(const std::string& usuario, const std::string& acao, const std::optional<std::string>& tabela,
                     const std::string& texto);
  const std::optional<std::vector<std::string>>& ChavesDaTabela(const std::string& tabela);
  void CalcUA(TDataSet& ds);
  void PreparaPreferencias();    // u_dm_preferencias.cpp
  std::string telaPreferencia_;  // the section loaded into cdsPreferencia
  int usuarioPreferencia_ = 0;
  std::vector<std::pair<int, std::string>> pilhaPreferencia_;  // sections of the open forms
  void LeSecaoPreferencias(int Usuario, const std::string& tela);
  void GaranteSecaoPreferencias();

  // Registers (u_dm_cadastros.cpp and beside it).
  void LigaCadastros();
  void LigaPacientes();
  void LigaProfissionaisUsuarios();
  void LigaCamposQuestionarios();
  void LigaOutrosCadastros();
  void PacienteAntes(TClientDataSet& delta, TUpdateKind kind);
  void PacienteDepois(TClientDataSet& delta, TUpdateKind kind);
  void ProfEspecBeforePost(TDataSet& ds);
  void ValidaPSFPaciente(TDataSet& ds);

  bool logPronto_ = false;
  std::string versoesDe_;  // the location whose versions uMM holds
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
// The engine's page cache of the main database ([Banco] PaginasCache) asked for every
// main location above (the log and photo databases keep the engine's default): called
// once at start, before anything opens them. Returns the setting's problem, in
// Portuguese (its default is used), or nothing.
std::string ConfiguraCacheBancoPrincipal();
// Saves a crash left half-committed in the configured databases ([Banco] Principal,
// Log and Fotos), resolved when the server starts, before it takes sessions: until
// then their rows are stuck in limbo for every reader (counts, the key counter,
// backups). The server log says how many were resolved. Returns that number.
int RecuperaGravacoesNoInicio();

}  // namespace vel
