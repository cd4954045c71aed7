// The register providers of Tdm: their wiring, the professional, posting and user
// registers, the attachments and the other shared registers.
#include "frame/u_dm_cadastros.h"

#include "data/u_classe_base.h"
#include "data/u_executa_sql.h"
#include "data/u_funcoes_texto.h"
#include "data/u_gera_id.h"
#include "data/u_grava_dados.h"
#include "data/u_mensagens.h"
#include "data/u_valida_campo.h"
#include "data/utf8.h"
#include "platform/text/encoding.h"
#include "frame/u_change_principal.h"
#include "frame/u_dm.h"
#include "frame/u_mm.h"
#include "model/u_classe_anexos.h"
#include "model/u_classe_arquivos_android.h"
#include "model/u_classe_cadest_outros.h"
#include "model/u_classe_cadmedico.h"
#include "model/u_classe_caduni.h"
#include "model/u_classe_caduni_habilitacao.h"
#include "model/u_classe_caduni_ine.h"
#include "model/u_classe_caduni_psf.h"
#include "model/u_classe_caduni_serv_class.h"
#include "model/u_classe_chamadas.h"
#include "model/u_classe_dadosmunicipios.h"
#include "model/u_classe_desfor.h"
#include "model/u_classe_documento_anexo.h"
#include "model/u_classe_medico_convenio.h"
#include "model/u_classe_medico_proced.h"
#include "model/u_classe_medico_proced_convenio.h"
#include "model/u_classe_nacionalidade.h"
#include "model/u_classe_notificacao.h"
#include "model/u_classe_permissao.h"
#include "model/u_classe_recado.h"
#include "model/u_classe_telefones_uteis.h"
#include "model/u_classe_tipo_anexo.h"
#include "model/u_classe_unidade_prof.h"
#include "model/u_classe_unidade_prof_espec.h"
#include "model/u_classe_usuario_certificado.h"
#include "model/u_classe_usuario_unidade.h"
#include "model/u_classe_usuarios.h"
#include "platform/core/datetime.h"
#include "platform/db/triplet.h"

namespace vel {

namespace cadastros {

// Wires one register: the triplet first, then the class's SQL, then the provider events. With a
// null classe, neither the SQL nor the field flags are set here, so the caller must supply the
// text. A null cds links the query and provider without a client dataset.
void Liga(TSQLQuery& sql, TDataSetProvider& dsp, TClientDataSet* cds, TSQLConnection& cnx, const char* tabela,
          const TClasse_Base* classe, TProviderOptions opcoes, TUpdateMode modo, TRegras regras) {
  LinkTriplet(sql, dsp, cds, cnx, opcoes, modo);
  // Opened without a text of its own, a register shows its empty structure.
  if (classe) sql.SetSQL(classe->Get_SQL(1));
  // The handlers keep the tabela pointer, not a copy of the text, so it must outlive the provider;
  // a string literal does.
  dsp.OnGetTableName = [tabela](TDataSetProvider&, TClientDataSet&, std::string& t) { t = tabela; };
  // The class's flags are set before the register's own rule runs, so a rule sees the delta
  // already flagged and may still alter its values before the record is written.
  dsp.BeforeUpdateRecord = [classe, antes = regras.antes](TDataSetProvider&, TClientDataSet&, TClientDataSet& delta,
                                                          TUpdateKind kind, bool&) {
    if (classe) classe->SetProviderFlags(delta);
    if (antes) antes(delta, kind);
  };
  dsp.AfterUpdateRecord = [tabela, depois = regras.depois, todos = regras.auditaInclusaoExclusao](
                              TDataSetProvider&, TClientDataSet&, TClientDataSet& delta, TUpdateKind kind) {
    if (depois) depois(delta, kind);
    // Modifications are logged for each register wired here; insertions and deletions only when
    // auditaInclusaoExclusao asks for them.
    if (todos || kind == ukModify) dm().Log(uMM().US_LOGIN, tabela, delta, kind);
  };
}

// Reads the key the record is about to be saved with. Null, blank and non-numeric values all come
// back as 0, so callers treat a missing key exactly like the placeholder 0.
int64_t ValorChave(TClientDataSet& delta, const char* campo) {
  Variant v = ValorNovoCampo(delta.FieldByName(campo));
  if (v.IsNull()) return 0;
  int64_t n = 0;
  return TryStrToInt64(Trim(v.AsString()), n) ? n : 0;
}

namespace {
// With naoPositivo, 0, -1 and -2 are all placeholders; without it only 0 is, and -1 would pass as
// a real key.
bool Provisoria(int64_t v, bool naoPositivo) { return naoPositivo ? v <= 0 : v == 0; }
}  // namespace

// Gives a parent row its definitive key and records the pair for its children. For example, a row
// holding -1 with naoPositivo set, a counter giving 500 and soma 0 is written as 500, and -1 is
// remembered as leading to 500. A row already holding 37 keeps it, draws nothing from the counter
// and records no pair.
int64_t GeraChave(TClientDataSet& delta, const char* campo, const char* contador, const std::string& tabela,
                  bool naoPositivo, int64_t soma) {
  int64_t atual = ValorChave(delta, campo);
  if (!Provisoria(atual, naoPositivo)) return atual;
  int64_t nova = GeraID(contador) + soma;
  delta.FieldByName(campo).SetNewValue(Variant(static_cast<long long>(nova)));
  GuardaChaveGerada(tabela, atual, nova);
  return nova;
}

// Draws a new code on insert whatever the row carries, unlike GeraChave, and records no pair. A
// table whose child rows must find the new key in the same save needs GeraChave instead. Both
// pointers are captured as they are, so pass literals.
TRegras CodigoNovo(const char* campo, const char* contador) {
  return {.antes = [campo, contador](TClientDataSet& delta, TUpdateKind kind) {
    if (kind == ukInsert) delta.FieldByName(campo).SetNewValue(Variant(GeraID(contador)));
  }};
}

// The child's side of GeraChave: it swaps a placeholder for the key recorded under the parent's
// table name. The parent must therefore be applied earlier in the save, and tabelaPai must match
// the name used there. A child of an already stored parent has a real key and leaves at the first
// test.
void RecebeChave(TClientDataSet& delta, const char* campo, const std::string& tabelaPai, bool naoPositivo,
                 const char* semPai) {
  int64_t atual = ValorChave(delta, campo);
  if (!Provisoria(atual, naoPositivo)) return;
  std::optional<int64_t> pai = ChaveGerada(tabelaPai, atual);
  // A child without its parent in the save would be stored under a key nobody has.
  if (!pai) throw EDatabaseError(semPai);
  delta.FieldByName(campo).SetNewValue(Variant(static_cast<long long>(*pai)));
}

// A field the dataset lacks is skipped silently, so the same rule can be asked of datasets with
// different columns. The fields must exist by then, which is why the callers use AfterOpen, or
// BeforeOpen once CamposDaClasse has run.
void Regra(TDataSet& ds, const char* campo, void (*regra)(TField&)) {
  if (TField* f = ds.FindField(campo)) f->OnChange = regra;
}

void Corretor(TDataSet& ds, const char* campo, void (*corretor)(TField&, const std::string&)) {
  if (TField* f = ds.FindField(campo)) f->OnSetText = corretor;
}

void CamposDaClasse(TDataSet& ds, const TClasse_Base& classe) {
  TClasse_Base::AddFields(ds);
  classe.SetFieldsProperties(ds);
}

void UsuarioAlterou(TDataSet& ds, const char* campo) {
  int64_t codigo = 0;
  // The column is left as it was when the session's user code is not a positive number.
  if (TryStrToInt64(Trim(uMM().US_CODIGO), codigo) && codigo > 0)
    if (TField* f = ds.FindField(campo)) f->SetAsLargeInt(codigo);
}

}  // namespace cadastros

using namespace cadastros;

void Tdm::LigaCadastros() {
  LigaPacientes();
  LigaProfissionaisUsuarios();
  LigaCamposQuestionarios();
  LigaOutrosCadastros();
}

// ---------------------------------------------------------------- professionals, postings, users

void Tdm::LigaProfissionaisUsuarios() {
  // Only CD_MEDICO's rules below depend on this dataset being open: the posting and link registers
  // copy the professional's code from its current row.
  Liga(sqlProfissional, dspProfissional, &cdsProfissional, Conexao, "CADMEDICO", &TCadmedico, kOpcoes, upWhereKeyOnly);
  cdsProfissional.AfterOpen = [](TDataSet& ds) { Regra(ds, "CARGO", TChange_principal::CARGO_OnChange); };
  cdsProfissional.OnNewRecord = [](TDataSet& ds) { ds.FieldByName("FLG_ATIVO").SetAsString("T"); };

  // A new posting or unit link belongs to the professional on the screen.
  auto medicoDaTela = [this](TDataSet& ds) {
    // With no professional open, or no such column, the new row keeps whatever value it has.
    if (cdsProfissional.Active() && ds.FindField("CD_MEDICO"))
      ds.FieldByName("CD_MEDICO").SetValue(cdsProfissional.FieldByName("CD_MEDICO").Value());
  };
  // upWhereAll compares the original values of the fields flagged for the WHERE, so a row changed
  // meanwhile by someone else is not silently overwritten. upWhereKeyOnly, used for most registers
  // here, looks only at the key.
  Liga(sqlProfEspec, dspProfEspec, &cdsProfEspec, Conexao, "UNIDADE_PROF_ESPEC", &TUnidade_prof_espec, 0, upWhereAll);
  cdsProfEspec.BeforeOpen = [](TDataSet& ds) {
    CamposDaClasse(ds, TUnidade_prof_espec);
    Regra(ds, "CD_UNIDADE", TChange_principal::CD_UNIDADE_OnChange);
    Regra(ds, "CD_ESPEC", TChange_principal::CD_ESPEC_OnChange);
  };
  cdsProfEspec.OnNewRecord = medicoDaTela;
  cdsProfEspec.BeforePost = [this](TDataSet& ds) { ProfEspecBeforePost(ds); };
  // A second provider over the same table as dspProfEspec, without a client dataset here, so the
  // checks in ProfEspecBeforePost do not run for rows that arrive through it.
  Liga(sqlProfLota, dspProfLota, nullptr, Conexao, "UNIDADE_PROF_ESPEC", &TUnidade_prof_espec, kOpcoes, upWhereKeyOnly);

  // Sets the code again at save time, because the one copied by OnNewRecord dates from the moment
  // the row was added and the professional's code may have changed since.
  TRegras daTela{.antes = [this](TClientDataSet& delta, TUpdateKind kind) {
    if (kind == ukInsert && cdsProfissional.Active())
      delta.FieldByName("CD_MEDICO").SetNewValue(cdsProfissional.FieldByName("CD_MEDICO").Value());
  }};
  Liga(sqlProfUni, dspProfUni, &cdsProfUni, Conexao, "UNIDADE_PROF", &TUnidade_prof, 0, upWhereAll, daTela);
  cdsProfUni.BeforeOpen = [](TDataSet& ds) {
    CamposDaClasse(ds, TUnidade_prof);
    Regra(ds, "CD_UNIDADE", TChange_principal::CD_UNIDADE_OnChange);
  };
  cdsProfUni.OnNewRecord = medicoDaTela;
  Liga(sqlProfConv, dspProfConv, nullptr, Conexao, "MEDICO_CONVENIO", &TMedico_convenio, kOpcoes, upWhereKeyOnly);
  Liga(sqlProfProc, dspProfProc, nullptr, Conexao, "MEDICO_PROCED", &TMedico_proced, kOpcoes, upWhereKeyOnly);
  // No client dataset is linked to this provider here, so no OnNewRecord handler supplies the
  // professional; the code is filled in as each inserted row is applied.
  TRegras daTelaSempre{.antes = [this](TClientDataSet& delta, TUpdateKind kind) {
    if (kind == ukInsert && cdsProfissional.Active())
      delta.FieldByName("CD_MEDICO").SetNewValue(cdsProfissional.FieldByName("CD_MEDICO").Value());
  }};
  Liga(sqlProfProConv, dspProfProConv, nullptr, Conexao, "MEDICO_PROCED_CONVENIO", &TMedico_proced_convenio, kOpcoes,
       upWhereKeyOnly, daTelaSempre);

  // Users: a new user's code reaches its permission and unit rows of the same save;
  // after every record the rows of users who follow a profile are removed (a
  // profiled user's permissions are its profile's).
  auto limpaPermissoes = [](TClientDataSet&, TUpdateKind) { ExecutaSQL(TPermissao.Get_SQL(9)); };
  Liga(sqlUsuario, dspUsuario, &cdsUsuario, Conexao, "USUARIOS", &TUsuarios, kOpcoes, upWhereKeyOnly,
       {.antes =
            [this](TClientDataSet& delta, TUpdateKind kind) {
              // After a save, Tag holds the code of the last user inserted, or 0 if the last user
              // record applied was a change or a deletion.
              if (kind != ukInsert) {
                cdsUsuario.Tag = 0;
                return;
              }
              // The placeholder must be read before the new code overwrites it, since it is what
              // the child rows still carry. A new user holding 0 who draws 812 is recorded as 0
              // leading to 812, and permission rows with CODIGO 0 then become 812.
              int64_t provisoria = ValorChave(delta, "CODIGO");
              int64_t nova = GeraID("USUARIOS");
              delta.FieldByName("CODIGO").SetNewValue(Variant(static_cast<long long>(nova)));
              GuardaChaveGerada("USUARIOS", provisoria, nova);
              cdsUsuario.Tag = static_cast<int>(nova);
            },
        .depois = limpaPermissoes});
  cdsUsuario.AfterOpen = [](TDataSet& ds) {
    Regra(ds, "CD_MEDICO", TChange_principal::CD_MEDICO_OnChange);
    Regra(ds, "CD_PROF", TChange_principal::CD_PROF_OnChange);
    Regra(ds, "CD_RX_PROF", TChange_principal::CD_PROF_RX_OnChange);
  };
  cdsUsuario.OnNewRecord = [](TDataSet& ds) {
    // 0 is the one placeholder that the permission and unit rows recognise, as they call
    // RecebeChave with naoPositivo false.
    ds.FieldByName("CODIGO").SetAsInteger(0);
    if (TField* f = ds.FindField("HORA_DE")) f->Clear();
    if (TField* f = ds.FindField("HORA_ATE")) f->Clear();
  };
  auto doUsuario = [](TClientDataSet& delta, TUpdateKind) {
    RecebeChave(delta, "CODIGO", "USUARIOS", false, "Grave o usuário antes das suas permissões e unidades.");
  };
  Liga(sqlUsuPerm, dspUsuPerm, &cdsUsuPerm, Conexao, "PERMISSAO", &TPermissao, kOpcoes, upWhereKeyOnly,
       {.antes = doUsuario, .depois = limpaPermissoes});
  Liga(sqlUsuUnid, dspUsuUnid, &cdsUsuUnid, Conexao, "USUARIO_UNIDADE", &TUsuario_Unidade, kOpcoes, upWhereKeyOnly,
       {.antes = doUsuario, .depois = limpaPermissoes});
  Liga(sqlUser_cert, dspUser_cert, &cdsUser_Cert, Conexao, "USUARIO_CERTIFICADO", &TUsuario_certificado, 0, upWhereAll);
  cdsUser_Cert.BeforeOpen = [](TDataSet& ds) { CamposDaClasse(ds, TUsuario_certificado); };
  cdsUser_Cert.AfterOpen = [this](TDataSet&) {
    // A provider name already set is respected; only an empty one is filled, so that later changes
    // have a provider to go to.
    if (cdsUser_Cert.ProviderName.empty()) cdsUser_Cert.ProviderName = "dspUser_cert";
  };
  cdsUser_Cert.OnNewRecord = [this](TDataSet& ds) {
    if (cdsUsuario.Active()) ds.FieldByName("CD_USUARIO").SetValue(cdsUsuario.FieldByName("CODIGO").Value());
  };
}

// Checks a posting before it is posted, in an order that matters: required fields, then number
// formats, then the area deduced from the unit, and last the search for another holder. The search
// compares AREA and MICROAREA as text, so it relies on the zero padding done before it.
void Tdm::ProfEspecBeforePost(TDataSet& ds) {
  // Does not return: EAbort cancels the post without a second message. Code after a call may
  // therefore count on the tested value being present. The professional is put in edit first, if
  // it was only being browsed.
  auto recusa = [&](const char* texto) {
    Mensagem(texto, 2);
    if (cdsProfissional.Active() && cdsProfissional.State() == dsBrowse) cdsProfissional.Edit();
    throw EAbort();
  };
  auto texto = [&](const char* campo) { return Trim(ds.FieldByName(campo).AsString()); };
  // A number written with the digits given; anything else is cleared.
  auto numero = [&](const char* campo, int digitos) {
    std::string v = texto(campo);
    if (v.empty()) return;
    int64_t n = 0;
    if (!TryStrToInt64(v, n) || n < 0) {
      ds.FieldByName(campo).Clear();
      return;
    }
    // Going through the number drops surplus zeros before padding: with four digits, "12" and
    // "00012" both become "0012". Nothing is cut, so "12345" keeps its five digits.
    std::string s = std::to_string(n);
    if (static_cast<int>(s.size()) < digitos) s.insert(0, digitos - s.size(), '0');
    ds.FieldByName(campo).SetAsString(s);
  };
  if (texto("CD_UNIDADE").empty()) recusa("É obrigatório informar uma unidade!");
  if (texto("CD_ESPEC").empty()) recusa("É obrigatório informar uma especialidade!");
  numero("INE", 10);
  numero("AREA", 4);
  // "FA" in either case is a valid value that is not a number; numero would clear it.
  if (Utf8Upper(texto("MICROAREA")) != "FA") numero("MICROAREA", 2);
  // Without a microarea, the area is optional and there is no place to be taken, so the remaining
  // checks do not apply.
  if (texto("MICROAREA").empty()) return;
  if (texto("AREA").empty()) {
    cdsGet_Data.Close();
    cdsGet_Data.SetCommandText("SELECT AREA FROM CADUNI_PSF WHERE CD_UNIDADE = :CD_UNIDADE");
    cdsGet_Data.Params.ParamByName("CD_UNIDADE").SetValue(ds.FieldByName("CD_UNIDADE").Value());
    cdsGet_Data.Open();
    // The area is filled in only when the unit has exactly one. With none or several it stays
    // empty, and the test below refuses the row rather than choose.
    if (cdsGet_Data.RecordCount() == 1) ds.FieldByName("AREA").SetAsString(cdsGet_Data.FieldByName("AREA").AsString());
    cdsGet_Data.Close();
  }
  if (texto("AREA").empty()) recusa("É obrigatório informar a Área quando informada a Microárea!");
  // A nonzero Tag on cdsProfEspec turns off the search for another holder; the earlier checks
  // still apply.
  if (cdsProfEspec.Tag != 0) return;
  cdsGet_Data.Close();
  // The professional's own rows are excluded, so editing an existing posting does not collide with
  // itself. One row is enough to prove the place taken.
  cdsGet_Data.SetCommandText(
      "SELECT FIRST 1 CD_MEDICO FROM UNIDADE_PROF_ESPEC WHERE CD_UNIDADE = :CD_UNIDADE AND AREA = :AREA "
      "AND MICROAREA = :MICROAREA AND CD_MEDICO <> :CD_MEDICO");
  cdsGet_Data.Params.ParamByName("CD_UNIDADE").SetValue(ds.FieldByName("CD_UNIDADE").Value());
  cdsGet_Data.Params.ParamByName("AREA").SetAsString(texto("AREA"));
  cdsGet_Data.Params.ParamByName("MICROAREA").SetAsString(texto("MICROAREA"));
  cdsGet_Data.Params.ParamByName("CD_MEDICO").SetAsString(texto("CD_MEDICO"));
  cdsGet_Data.Open();
  // The answer is kept and the shared cdsGet_Data closed before recusa throws, since nothing after
  // the throw would close it.
  bool ocupada = !cdsGet_Data.IsEmpty();
  cdsGet_Data.Close();
  if (ocupada) recusa("Esta área/microárea já está vinculada à outro profissional! Verifique");
}

// ---------------------------------------------------------------- attachments, messages and the rest

void Tdm::LigaOutrosCadastros() {
  Liga(sqlUnidade, dspUnidade, &cdsUnidade, Conexao, "CADUNI", &TCaduni, kOpcoes, upWhereKeyOnly);
  // These rules are attached once the dataset is open because Regra can only reach fields that
  // already exist.
  cdsUnidade.AfterOpen = [](TDataSet& ds) {
    Regra(ds, "CD_MUNICIPIO", TChange_principal::CD_MUNICIPIO_OnChange);
    Regra(ds, "CD_TIPOPREST", TChange_principal::CD_TIPOPREST_OnChange);
    Regra(ds, "CD_TIPOUNI", TChange_principal::CD_TIPOUNI_OnChange);
    Regra(ds, "CD_TURNO", TChange_principal::CD_TURNO_OnChange);
    Regra(ds, "CD_UNIDADE_CADASTRO", TChange_principal::CD_UNIDADE_CADASTRO_OnChange);
    Regra(ds, "CD_AUDITOR", TChange_principal::CD_AUDITOR_OnChange);
  };
  Liga(sqlUniHab, dspUniHab, nullptr, Conexao, "CADUNI_HABILITACAO", &TCaduni_habilitacao, kOpcoes, upWhereKeyOnly);
  Liga(sqlUniINE, dspUniINE, nullptr, Conexao, "CADUNI_INE", &TCaduni_ine, kOpcoesPropriedades, upWhereKeyOnly);
  Liga(sqlUniPSF, dspUniPSF, &cdsUniPsf, Conexao, "CADUNI_PSF", &TCaduni_psf, kOpcoes, upWhereKeyOnly);
  cdsUniPsf.BeforeOpen = [](TDataSet& ds) { CamposDaClasse(ds, TCaduni_psf); };
  Liga(sqlUniServ, dspUniServ, nullptr, Conexao, "CADUNI_SERV_CLASS", &TCaduni_serv_class, kOpcoes, upWhereKeyOnly);

  Liga(sqlPais, dspPais, &cdsPais, Conexao, "NACIONALIDADE", &TNacionalidade, kOpcoesPropriedades, upWhereKeyOnly);
  Liga(sqlEntidade, dspEntidade, &cdsEntidade, Conexao, "TELEFONES_UTEIS", &TTelefones_uteis, kOpcoes, upWhereKeyOnly,
       CodigoNovo("CONT", "TELEFONES_UTEIS"));
  // Persistent fields with the class's masks: postal code and telephone are stored
  // with their hyphen and parentheses.
  cdsEntidade.BeforeOpen = [](TDataSet& ds) { CamposDaClasse(ds, TTelefones_uteis); };
  cdsEntidade.AfterOpen = [](TDataSet& ds) { Regra(ds, "CD_MUNICIPIO", TChange_principal::CD_MUNICIPIO_OnChange); };
  // A placeholder for the screen; CodigoNovo replaces it when the row is saved. The other
  // registers wired with CodigoNovo do the same.
  cdsEntidade.OnNewRecord = [](TDataSet& ds) { ds.FieldByName("CONT").SetAsInteger(0); };
  Liga(sqlInstituicao, dspInstituicao, &cdsInstituicao, Conexao, "DADOSMUNICIPIOS", &TDadosMunicipios, kOpcoes,
       upWhereKeyOnly);
  cdsInstituicao.AfterOpen = [](TDataSet& ds) {
    Regra(ds, "CD_UNIDADE_ESTOQUE", TChange_principal::CD_UNIDADE_ESTOQUE_OnChange);
    Regra(ds, "CD_UNIDADE_INTERNA", TChange_principal::CD_UNIDADE_INTERNA_OnChange);
    Regra(ds, "ID_ENCA_STATUS", TChange_principal::ID_ENCA_STATUS_OnChange);
    Regra(ds, "ID_ENCA_STATUS_RESULTADO", TChange_principal::ID_STATUS_GUIA_RESULTADO_OnChange);
    Regra(ds, "ID_STATUS_GUIA_AGENDADA", TChange_principal::ID_STATUS_GUIA_AGENDADA_OnChange);
    Regra(ds, "ID_ENCA_STATUS_INICIAL", TChange_principal::ID_ENCA_STATUS_INICIAL_OnChange);
  };
  // The code is a fixed 1, and this provider has no rule that draws another.
  cdsInstituicao.OnNewRecord = [](TDataSet& ds) { ds.FieldByName("CONT").SetAsInteger(1); };
  Liga(sqlFornecedor, dspFornecedor, &cdsFornecedor, Conexao, "DESFOR", &TDesfor, kOpcoes, upWhereKeyOnly,
       {.antes = [](TClientDataSet& delta, TUpdateKind kind) {
         // A supplier entered with a positive code keeps it; 0, as set by OnNewRecord, or a
         // negative one is replaced from the counter.
         if (kind == ukInsert) GeraChave(delta, "CODIF", "DESFOR", "DESFOR", true);
       }});
  cdsFornecedor.OnNewRecord = [](TDataSet& ds) { ds.FieldByName("CODIF").SetAsInteger(0); };
  Liga(sqlOutMed, dspOutMed, &cdsOutMed, Conexao, "CADEST_OUTROS", &TCadest_outros, kOpcoes, upWhereKeyOnly,
       CodigoNovo("CD_MEDICAMENTO", "CADEST_OUTROS"));
  cdsOutMed.OnNewRecord = [](TDataSet& ds) { ds.FieldByName("CD_MEDICAMENTO").SetAsInteger(0); };
  Liga(sqlNotifica, dspNotifica, &cdsNotifica, Conexao, "NOTIFICACAO", &TNotificacao, kOpcoesPropriedades, upWhereKeyOnly,
       {.antes = [](TClientDataSet& delta, TUpdateKind kind) {
         // Only 0 is replaced here, so the number drawn by OnNewRecord reaches the database
         // unchanged and the counter is not drawn from twice. A row that arrives with 0 still gets
         // a key.
         if (kind == ukInsert) GeraChave(delta, "CD_NOTIFICACAO", "NOTIFICACAO", "NOTIFICACAO", false);
       }});
  // The screen shows the number at once; the provider keeps it.
  cdsNotifica.OnNewRecord = [](TDataSet& ds) {
    ds.FieldByName("CD_NOTIFICACAO").SetAsInteger(0);
    ds.FieldByName("CD_NOTIFICACAO").SetAsString(std::to_string(GeraID("NOTIFICACAO")));
  };

  // Attachments: new rows carry 0, -1, -2 ... until the save, so that each image
  // row finds its own document's new key.
  Liga(sqlAnexo, dspAnexo, &cdsAnexo, Conexao, "DOCUMENTO_ANEXO", &TDocumento_anexo, kOpcoesPropriedades, upWhereKeyOnly,
       {.antes = [this](TClientDataSet& delta, TUpdateKind kind) {
         if (kind != ukInsert) return;
         // Read before GeraChave changes it, so that the comparison below can tell a new key from
         // a kept one. dspAnexo.Tag then holds the last key generated, and a document that already
         // had a positive key leaves it alone.
         int64_t antes = ValorChave(delta, "ID_ANEXO");
         int64_t nova = GeraChave(delta, "ID_ANEXO", "DOCUMENTO_ANEXO", "DOCUMENTO_ANEXO", true);
         if (nova != antes) dspAnexo.Tag = static_cast<int>(nova);
       }});
  cdsAnexo.BeforeOpen = [](TDataSet& ds) { CamposDaClasse(ds, TDocumento_anexo); };
  cdsAnexo.OnNewRecord = [this](TDataSet& ds) {
    // The row being added is not yet counted, and rows already loaded are: with three stored
    // documents on screen, the first new one gets -3. GeraChave accepts this because naoPositivo
    // is true there.
    ds.FieldByName("ID_ANEXO").SetAsInteger(-cdsAnexo.RecordCount());
    ds.FieldByName("DT_ANEXOU").SetAsDateTime(Date());
  };
  // Images are written over CnxFoto, while their documents go over Conexao. The link between them
  // is the key pair recorded by GeraChave, so the document must be applied before its image.
  Liga(sqlImagem, dspImagem, &cdsImagem, CnxFoto, "ANEXOS", &TAnexos, kOpcoesPropriedades, upWhereKeyOnly,
       {.antes = [](TClientDataSet& delta, TUpdateKind kind) {
         if (kind == ukInsert)
           RecebeChave(delta, "ID_ANEXO", "DOCUMENTO_ANEXO", true, "Grave o documento junto com o seu arquivo anexo.");
       }});
  cdsImagem.BeforeOpen = [](TDataSet& ds) { CamposDaClasse(ds, TAnexos); };
  cdsImagem.OnNewRecord = [this](TDataSet& ds) {
    // Copies the key of the document under the cursor, placeholder included, so cdsAnexo must
    // stand on the right document when an image is added.
    if (cdsAnexo.Active() && !cdsAnexo.IsEmpty())
      ds.FieldByName("ID_ANEXO").SetValue(cdsAnexo.FieldByName("ID_ANEXO").Value());
  };
  cdsImagem.AfterScroll = [this](TDataSet& ds) {
    // Works only while cdsImagem.Tag is 1. Moving between images then brings the document cursor
    // along and puts that document in edit, unless it is already being edited or inserted.
    if (cdsImagem.Tag != 1 || !cdsAnexo.Active() || ds.IsEmpty()) return;
    if (cdsAnexo.Locate("ID_ANEXO", ds.FieldByName("ID_ANEXO").Value()) && cdsAnexo.State() == dsBrowse) cdsAnexo.Edit();
  };
  Liga(sqlTipAnex, dspTipAnex, &cdsTipAnex, Conexao, "TIPO_ANEXO", &TTipo_anexo, kOpcoesPropriedades, upWhereKeyOnly,
       CodigoNovo("ID_TIPO_ANEXO", "TIPO_ANEXO"));
  cdsTipAnex.OnNewRecord = [](TDataSet& ds) { ds.FieldByName("ID_TIPO_ANEXO").SetAsInteger(0); };

  // Internal messages.
  Liga(sqlRecEnv, dspRecEnv, &cdsRecEnv, Conexao, "RECADO", &TRecado, kOpcoesPropriedades, upWhereKeyOnly,
       CodigoNovo("ID_RECADO", "RECADO"));
  cdsRecEnv.OnNewRecord = [](TDataSet& ds) {
    ds.FieldByName("ID_RECADO").SetAsInteger(0);
    for (const char* f : {"FLG_LIDO", "FLG_EXCLUIDO_ORIGEM", "FLG_EXCLUIDO_DESTINO"}) ds.FieldByName(f).SetAsString("N");
    ds.FieldByName("DATA").SetAsDateTime(Date());
    ds.FieldByName("HORA").SetAsDateTime(Time());
  };
  Liga(sqlRecRec, dspRecRec, &cdsRecRec, Conexao, "RECADO", &TRecado, kOpcoesPropriedades, upWhereKeyOnly);
  // Sent and received messages share one table and class, so both get the class's extra fields,
  // here after opening.
  for (TClientDataSet* c : {&cdsRecEnv, &cdsRecRec}) c->AfterOpen = [](TDataSet& ds) { TClasse_Base::AddFields(ds); };

  // The call history keeps the provider's own flags.
  Liga(sqlChamadas, dspChamadas, &cdsChamadas, Conexao, "CHAMADAS", nullptr, kOpcoesPropriedades, upWhereKeyOnly,
       CodigoNovo("CD_CHAMADA", "CHAMADAS"));
  // Liga was given no class and so set no SQL; without this line the query would have no text.
  // Audit logging of changes is still wired by Liga.
  sqlChamadas.SetSQL(TChamadas.Get_SQL(1));
  cdsChamadas.OnNewRecord = [](TDataSet& ds) { ds.FieldByName("CD_CHAMADA").SetAsInteger(0); };

  Liga(sqlAndroid, dspAndroid, &cdsAndroid, Conexao, "ARQUIVOS_ANDROID", &TArquivos_android, 0, upWhereAll);
  cdsAndroid.BeforeOpen = [](TDataSet& ds) { CamposDaClasse(ds, TArquivos_android); };
}

// Records one call in the history and saves it at once. cdsChamadas is loaded afresh through
// cdsGet_Data, so any content it had is replaced, and it ends closed. Date and time are taken from
// the clock here, not from the caller.
void Tdm::Atualiza_Historico_Chamadas(int Cd_Unidade, int NFicha, int Senha, const std::string& Origem,
                                      const std::string& Chamou) {
  cdsGet_Data.Close();
  cdsGet_Data.SetCommandText(TChamadas.Get_SQL(1));
  cdsGet_Data.OpenSetDataTo(cdsChamadas);
  // Append fires OnNewRecord, which sets CD_CHAMADA to 0; the provider's CodigoNovo rule supplies
  // the real code during the save.
  cdsChamadas.Append();
  cdsChamadas.FieldByName("CD_UNIDADE").SetAsInteger(Cd_Unidade);
  cdsChamadas.FieldByName("NFICHA").SetAsInteger(NFicha);
  cdsChamadas.FieldByName("SENHA").SetAsInteger(Senha);
  cdsChamadas.FieldByName("DT_CHAMADA").SetAsDateTime(Date());
  cdsChamadas.FieldByName("HR_CHAMADA").SetAsDateTime(Time());
  cdsChamadas.FieldByName("FLG_ORIGEM").SetAsString(Origem);
  cdsChamadas.FieldByName("FLG_MOSTROU").SetAsString(Chamou);
  cdsChamadas.Post();
  // Post only leaves the row pending in the client dataset, so the save must come before Close,
  // which would discard it.
  GravaDados({&cdsChamadas});
  cdsChamadas.Close();
}

}  // namespace vel
