/*
 * Lists the questionnaires of an encounter sheet, writes their answers as plain text and clears
 * the answers of one of them. The summary reads the sheet's single answer row and the list of
 * fields separately, then joins them by column name through a callback, so the text builder itself
 * needs no dataset. The clearing empties the columns that belong to the questionnaire and resets
 * its answer count, through the shared cdsFACus dataset, which it closes before returning.
 */
#include "reception/sheets/u_questionarios_ficha.h"

#include "data/u_executa_sql.h"
#include "data/u_grava_dados.h"
#include "data/u_rotinas_dataset.h"
#include "data/utf8.h"
#include "frame/u_dm_velantrio.h"
#include "frame/u_leitura_dados.h"
#include "model/u_classe_campo_customizado.h"
#include "model/u_classe_fichaatendimento_customizado.h"
#include "model/u_classe_questionario.h"
#include "platform/db/clientdataset.h"
#include "platform/text/format.h"
#include "reception/sheets/u_efeito_gravacao.h"

namespace vel {

std::string SQLQuestionarios(TOrigemQuestionario Origem) {
  switch (Origem) {
    case TOrigemQuestionario::Ficha:
    case TOrigemQuestionario::Observacao: return TQuestionario.Get_SQL(5);
    case TOrigemQuestionario::SAMU: return TQuestionario.Get_SQL(15);
    default: return TQuestionario.Get_SQL(4);
  }
}

std::string SQLCamposRespondidos(TOrigemQuestionario Origem) {
  switch (Origem) {
    // The fields of the questionnaires the screen lists: the consulting room's for the
    // sheet and the observation, the triage's otherwise.
    case TOrigemQuestionario::Ficha:
    case TOrigemQuestionario::Observacao: return TCampo_customizado.Get_SQL(6);
    case TOrigemQuestionario::SAMU: return TCampo_customizado.Get_SQL(16);
    default: return TCampo_customizado.Get_SQL(5);
  }
}

std::string ResumoQuestionarios(const std::vector<TCampoResumo>& Campos,
                                const std::function<std::optional<std::string>(const std::string&)>& Resposta) {
  std::string r;
  if (Campos.empty()) return r;
  int atual = Campos.front().questionario;
  r = Campos.front().descricao;
  for (const TCampoResumo& c : Campos) {
    // Only the previous field's questionnaire is compared, so the list must come grouped. Fields
    // of questionnaires 1, 1, 2 give two headings; the order 1, 2, 1 would give three.
    if (c.questionario != atual) {
      atual = c.questionario;
      r += "\n\n" + c.descricao;
    }
    if (c.apresentacao == "L") {
      r += "\n" + c.rotulo;
    } else if (std::optional<std::string> v = Resposta(c.campo)) {
      // An empty answer still prints its label, as "Peso: "; only nullopt leaves the field out.
      r += "\n" + c.rotulo + ": " + *v;
    }
  }
  return r;
}

Variant EspecialidadeQuestionario(const std::string& Especialidade) {
  // The text is trimmed and read as a number, so " 001 " gives 1.
  int64_t n = 0;
  return TryStrToInt64(Trim(Especialidade), n) ? Variant(n) : Variant::Null();
}

std::string MontaResumoQuestionarios(TOrigemQuestionario Origem, const Variant& Unidade, const Variant& NFicha,
                                     const std::string& Especialidade) {
  TClientDataSet respostas(nullptr), campos(nullptr);
  CopiaConsulta(respostas, TFichaatendimento_customizado.Get_SQL(2), {{"CD_UNIDADE", Unidade}, {"NFICHA", NFicha}});
  // Without an answer row the field list is not even queried.
  if (respostas.IsEmpty()) return {};
  CopiaConsulta(campos, SQLCamposRespondidos(Origem),
                {{"CD_UNIDADE", Unidade}, {"NFICHA", NFicha}, {"CD_ESPEC", EspecialidadeQuestionario(Especialidade)}});
  std::vector<TCampoResumo> lista;
  for (campos.First(); !campos.Eof(); campos.Next())
    lista.push_back({static_cast<int>(campos.FieldByName("CD_QUESTIONARIO").AsInteger()),
                     TextoCampo(campos, "DE_QUESTIONARIO"), TextoCampo(campos, "CAMPO"), TextoCampo(campos, "ROTULO"),
                     TextoCampo(campos, "FLAG_APRESENTACAO")});
  return ResumoQuestionarios(lista, [&](const std::string& campo) -> std::optional<std::string> {
    // A column the row lacks gives nullopt and its field is skipped, while a null column gives an
    // empty answer and keeps its line.
    TField* f = campo.empty() ? nullptr : respostas.FindField(campo);
    if (!f) return std::nullopt;
    return f->IsNull() ? std::string() : f->AsString();
  });
}

// Two ways lead to the zeroed count: together with the save of the cleared row, or by a plain
// statement when there was nothing to save.
bool ExcluiRespostasQuestionario(const Variant& Unidade, const Variant& NFicha, const Variant& Questionario) {
  TdmVel& v = dmVel();
  TParams zera;
  zera.CreateParam("CD_UNIDADE").SetValue(Unidade);
  zera.CreateParam("NFICHA").SetValue(NFicha);
  zera.CreateParam("CD_QUESTIONARIO").SetValue(Questionario);
  const std::string sqlZera =
      "UPDATE FICHAATENDIMENTO_QUESTIONARIO SET QTD_RESPOSTAS = 0 WHERE CD_UNIDADE = :CD_UNIDADE AND NFICHA = :NFICHA "
      "AND CD_QUESTIONARIO = :CD_QUESTIONARIO";
  TClientDataSet& r = v.cdsFACus;
  AbreConsulta(r, TFichaatendimento_customizado.Get_SQL(2), {{"CD_UNIDADE", Unidade}, {"NFICHA", NFicha}});
  bool gravou = false;
  if (!r.IsEmpty()) {
    TClientDataSet campos(nullptr);
    CopiaConsulta(campos, TCampo_customizado.Get_SQL(7),
                  {{"ORIGEM", Variant(std::string("FICHAATENDIMENTO_CUSTOMIZADO"))}, {"CD_QUESTIONARIO", Questionario}});
    r.Edit();
    for (campos.First(); !campos.Eof(); campos.Next())
      if (TField* f = r.FindField(TextoCampo(campos, "CAMPO")); f && !f->ReadOnly()) f->Clear();
    r.Post();
    // Without a pending change no save would run, and with it no effect; gravou then stays false
    // and the count is reset after the block.
    if (r.ChangeCount() > 0) {
      // The count drops inside the answers' own save, so that both go or neither.
      TEfeitoNaGravacao zeraNaGravacao(v.dspFACus, [&](TClientDataSet&, TUpdateKind) { ExecutaSQLComErro(sqlZera, zera); });
      // A result above zero means the save failed; the count is then not reset separately either.
      if (GravaDados({&r}) > 0) {
        r.Close();
        return false;
      }
      gravou = true;
    }
  }
  r.Close();
  // Reached without an answer row or without a change to save, where a count may still need its
  // reset.
  if (!gravou) ExecutaSQL(sqlZera, zera);
  return true;
}

std::string MensagemQuestionarioSemLayout(const std::string& Descricao) {
  return "Não foi configurado um modelo de impressão para o questionário: \"" + Descricao +
         "\"\r\rConfigure em Cadastros>Tabelas Auxiliares>Questionários\r\rEste questionário não será impresso!";
}

}  // namespace vel
