/*
 * Records a call and then follows it from the browser script to its outcome. Registra has to
 * succeed before Envia is used; Envia fills pendente_ and starts the timer, and after that either
 * Enviado or FimDaEspera closes the call. The `ativo` flag is what makes the two exclusive:
 * whichever settles the call first clears it, and the other then returns at once. Only one call
 * can be pending, as a new Envia replaces the state.
 */
#include "reception/desk/u_chamada_painel.h"

#include "data/u_gera_id.h"
#include "data/u_mensagens.h"
#include "data/u_sessao_dados.h"
#include "data/utf8.h"
#include "frame/u_dm.h"
#include "data/u_funcoes_data.h"
#include "platform/core/datetime.h"
#include "platform/core/settings.h"
#include "platform/db/connection.h"
#include "platform/text/encoding.h"
#include "platform/db/query.h"
#include "platform/ui/form.h"
#include "platform/ui/label.h"
#include "platform/ui/misc_controls.h"
#include "platform/ui/session.h"
#include "reception/desk/u_painel_chamada.h"

namespace vel {

namespace {

// Runs on the connection it is given, so the statement joins the transaction the caller opened
// there.
int Executa(TSQLConnection& c, const std::string& sql, std::initializer_list<std::pair<const char*, Variant>> ps) {
  TParams p;
  for (auto& [n, v] : ps) p.CreateParam(n).SetValue(v);
  return c.Execute(sql, p);
}

}  // namespace

TChamadaPainel::TChamadaPainel(TForm& Tela, TEventReceiver& Receptor, TTimer& Espera, TLabel& Ultimo)
    : tela_(Tela), receptor_(Receptor), espera_(Espera), ultimo_(Ultimo) {
  // The event name must stay the same as the one in the script that Envia builds; other events are
  // ignored. The handlers hold `this`, so this object has to live as long as they can fire.
  receptor_.OnAjaxEvent = [this](TComponent&, const std::string& nome, const std::map<std::string, std::string>&) {
    if (nome == "painel_enviado") Enviado();
  };
  espera_.SetEnabled(false);
  espera_.SetInterval(2000);
  espera_.OnTimer = [this](TComponent&) { FimDaEspera(); };
}

void TChamadaPainel::AbreSocket() { Session::Current().AddJS(ScriptAbrePainel()); }

bool TChamadaPainel::Registra(int Unidade, int NFicha, int Senha, const std::string& Origem, const char* ColunaHora) {
  // The history row and the reset of the shown flag go together: a reset that fails
  // must not leave the last call's 'S' to be read as this call's confirmation.
  TSQLConnection& c = SessaoDados().ConexaoBanco();
  try {
    // Inside the try, so that a transaction that cannot start is reported like any other failure;
    // the rollback below therefore asks first whether one is open.
    c.StartTransaction();
    const int id = GeraIDConexao(c, "CHAMADAS");
    Executa(c,
            "INSERT INTO CHAMADAS (CD_CHAMADA, CD_UNIDADE, NFICHA, SENHA, DT_CHAMADA, HR_CHAMADA, FLG_ORIGEM, "
            "FLG_MOSTROU) VALUES (:CD_CHAMADA, :CD_UNIDADE, :NFICHA, :SENHA, :DT, :HR, :ORIGEM, 'N')",
            {{"CD_CHAMADA", Variant(id)},
             {"CD_UNIDADE", Variant(Unidade)},
             {"NFICHA", Variant(NFicha)},
             {"SENHA", Variant(Senha)},
             {"DT", DataParam(Date())},
             {"HR", HoraParam(Time())},
             {"ORIGEM", Variant(Origem)}});
    // Skipped for a ticket call, which has no sheet. A column name cannot be bound as a parameter,
    // so ColunaHora is joined into the text and must be a constant column name from the code.
    if (ColunaHora && NFicha > 0)
      Executa(c,
              std::string("UPDATE FICHAATENDIMENTO SET FLG_CHAMOU_PAINEL = NULL, ") + ColunaHora +
                  " = CURRENT_TIME WHERE CD_UNIDADE = :CD_UNIDADE AND NFICHA = :NFICHA",
              {{"CD_UNIDADE", Variant(Unidade)}, {"NFICHA", Variant(NFicha)}});
    c.Commit();
  } catch (const std::exception& e) {
    if (c.InTransaction()) c.Rollback();
    Mensagem(std::string("Não foi possível registrar o chamado!\r") + e.what(), 1);
    return false;
  }
  return true;
}

// The parameter Mensagem hides the message function of the same name inside this method.
void TChamadaPainel::Envia(const std::string& Mensagem, const std::string& Mostrado, const std::string& NaoMostrado,
                           bool Confirma, int Unidade, int NFicha) {
  // The state is complete before the script leaves, so the browser's report finds the call already
  // active.
  pendente_ = {.ativo = true,
               .enviado = false,
               .confirma = Confirma,
               .mostrado = Mostrado,
               .naoMostrado = NaoMostrado,
               .unidade = Unidade,
               .nficha = NFicha};
  Session& s = Session::Current();
  // The script reaches the receiver as window.<form>.<receiver> and tests both first, so it does
  // nothing when the screen is gone from the page.
  const std::string alvo = "window." + tela_.Name() + "." + receptor_.Name();
  s.AddJS(ScriptEnviaPainel(
      Mensagem, std::nullopt,
      "if (window." + tela_.Name() + " && " + alvo + ") ajaxRequest(" + alvo + ", 'painel_enviado', {}); "));
  // The mask comes down in FimDaEspera, so a confirmed call depends on the timer being started
  // below.
  if (Confirma) s.ShowMask("Aguarde...");
  // The panel has this long to take the call (with confirmation: to show it).
  espera_.SetInterval(Confirma ? 5000 : 2000);
  espera_.SetEnabled(true);
  // The script leaves now, while the handler still runs.
  s.FlushNow();
}

void TChamadaPainel::Enviado() {
  // A report that arrives after the wait has ended changes nothing: the user has already been
  // given the outcome.
  if (!pendente_.ativo) return;
  pendente_.enviado = true;
  if (pendente_.confirma) return;  // the confirmation is read when the wait ends
  espera_.SetEnabled(false);
  pendente_.ativo = false;
  ultimo_.SetCaption(pendente_.mostrado);
  ultimo_.SetHint(pendente_.mostrado);
}

void TChamadaPainel::FimDaEspera() {
  // Switched off first, which makes the repeating timer fire once for each call.
  espera_.SetEnabled(false);
  if (!pendente_.ativo) return;
  pendente_.ativo = false;
  // Without confirmation this is false here, because Enviado would already have cleared `ativo`;
  // reaching this point means that no report came.
  bool mostrado = pendente_.enviado;
  if (pendente_.confirma) {
    Session::Current().HideMask();
    TClientDataSet& v = dm().cdsGet_Values;
    v.Close();
    v.SetCommandText("SELECT FLG_CHAMOU_PAINEL FROM FICHAATENDIMENTO WHERE CD_UNIDADE = :CD_UNIDADE AND NFICHA = :NFICHA");
    v.Params.ParamByName("CD_UNIDADE").SetAsInteger(pendente_.unidade);
    v.Params.ParamByName("NFICHA").SetAsInteger(pendente_.nficha);
    v.Open();
    // Any non-null value counts as shown. This works because Registra set the flag to null for
    // this call, so Envia with Confirma needs the same unit and sheet that were registered with a
    // ColunaHora.
    mostrado = !v.IsEmpty() && !v.FieldByName("FLG_CHAMOU_PAINEL").IsNull();
    v.Close();
  }
  if (!mostrado) {
    Mensagem(pendente_.naoMostrado, 2);
    return;
  }
  ultimo_.SetCaption(pendente_.mostrado);
  ultimo_.SetHint(pendente_.mostrado);
}

}  // namespace vel
