/*
 * Keeps a household's member list in memory and saves it. The small operations count members, move
 * the responsible mark, toggle exclusion and add a patient, touching nothing but the list dataset.
 * Grava then carries the list into the patients' records, works out the household's responsible
 * member and applies everything in one transaction. It uses the session's cdsPaciente and
 * cdsGet_Values as work space and closes both, so callers must not rely on what they held.
 */
#include "patients/households/u_membros_domicilio.h"

#include <optional>
#include <set>
#include <string>
#include <vector>

#include "data/u_executa_sql.h"
#include "data/u_grava_dados.h"
#include "data/u_rotinas_dataset.h"
#include "data/utf8.h"
#include "frame/u_dm.h"
#include "frame/u_mm.h"
#include "model/u_classe_cadsocial.h"
#include "platform/core/datetime.h"
#include "platform/core/variant.h"
#include "platform/db/clientdataset.h"
#include "platform/db/params.h"
#include "platform/ui/session.h"

namespace vel::membros_domicilio {

namespace {

constexpr const char* kChaveMembros[] = {"SEGMENTO", "AREA", "MICROAREA", "FAMILIA"};

// Anything that is not a number gives 0, which Grava takes as "no user known" and then leaves
// USUARIO_ALTEROU unchanged.
int NumeroMembros(const std::string& texto) {
  int64_t n = 0;
  return TryStrToInt64(Trim(texto), n) ? static_cast<int>(n) : 0;
}

// Works on any row with the four key columns, so it serves both the household and a patient's
// record. The column names double as the SQL parameter names.
TParams ChaveMembros(const TDataSet& ds) {
  TParams p;
  for (const char* c : kChaveMembros) p.CreateParam(c).SetAsString(TextoCampo(ds, c));
  return p;
}

void AbreMembros(TClientDataSet& cds, const std::string& sql, const TParams& params) {
  cds.Close();
  cds.SetCommandText(sql);
  for (const TParam& p : params) cds.Params.ParamByName(p.Name).SetValue(p.Value);
  cds.Open();
}

}  // namespace

// Adds up CONTAR, which is 1 for a kept row and 0 for an excluded one: four rows with one excluded
// give 3. The cursor is put back afterwards, and the controls are disabled so that the grid does
// not follow the scan.
int Conta(TClientDataSet& Membros) {
  if (!Membros.Active()) return 0;
  int n = 0;
  const int pos = Membros.RecNo();
  Membros.DisableControls();
  for (Membros.First(); !Membros.Eof(); Membros.Next()) n += Membros.FieldByName("CONTAR").AsInteger();
  if (pos > 0) Membros.SetRecNo(pos);
  Membros.EnableControls();
  return n;
}

void AlternaResponsavel(TClientDataSet& Membros) {
  if (!Membros.Active() || Membros.IsEmpty()) return;
  const int escolhido = Membros.RecNo();
  // Read before the loop, because the loop moves the cursor away from the chosen row.
  const bool marca = TextoCampo(Membros, "ESUS_RESP_FAMILIA") != "S";
  Membros.DisableControls();
  for (Membros.First(); !Membros.Eof(); Membros.Next()) {
    const bool este = Membros.RecNo() == escolhido;
    const std::string flag = este ? (marca ? "S" : "N") : "N";
    // Rows already right are not touched. With A marked and C chosen, A becomes "N", C becomes "S"
    // and B is skipped; choosing C again leaves nobody marked.
    if (TextoCampo(Membros, "ESUS_RESP_FAMILIA") == flag) continue;
    Membros.Edit();
    Membros.FieldByName("ESUS_RESP_FAMILIA").SetAsString(flag);
    Membros.Post();
  }
  Membros.SetRecNo(escolhido);
  Membros.EnableControls();
}

void AlternaExclusao(TClientDataSet& Membros) {
  if (!Membros.Active() || Membros.IsEmpty()) return;
  // Only "N" counts as kept, so a row with any other value is turned back to "N" by the toggle.
  const bool excluir = TextoCampo(Membros, "EXCLUIR") == "N";
  Membros.Edit();
  Membros.FieldByName("EXCLUIR").SetAsString(excluir ? "S" : "N");
  // Must change together with EXCLUIR, or Conta would disagree with what Grava saves.
  Membros.FieldByName("CONTAR").SetAsInteger(excluir ? 0 : 1);
  Membros.Post();
}

bool Acrescenta(TClientDataSet& Membros, const TDataSet& Paciente) {
  const Variant nmat = Paciente.FieldByName("NMATRICULA").Value();
  // A patient already in the list is refused, even when that row is marked as excluded. Locate
  // leaves the cursor on the existing row.
  if (Membros.Locate("NMATRICULA", nmat)) return false;
  Membros.Append();
  for (const char* c : {"NMATRICULA", "NOME", "SEXO", "DATANASCIMENTO", "NCARTAO", "USOMUN"})
    if (TField* m = Membros.FindField(c); m && Paciente.FindField(c)) m->SetValue(Paciente.FieldByName(c).Value());
  Membros.FieldByName("ESUS_RESP_FAMILIA").SetAsString("N");
  Membros.FieldByName("EXCLUIR").SetAsString("N");
  Membros.FieldByName("CONTAR").SetAsInteger(1);
  Membros.Post();
  return true;
}

bool Grava(TClientDataSet& Familia, TClientDataSet& Membros, const TOpcoesGravacao& Opcoes) {
  Tdm& d = dm();
  TClientDataSet& f = Familia;
  TClientDataSet& pac = d.cdsPaciente;
  // Every member's patient record, read at once into the session's patient dataset.
  std::vector<int> matriculas;
  for (Membros.First(); !Membros.Eof(); Membros.Next()) matriculas.push_back(Membros.FieldByName("NMATRICULA").AsInteger());
  std::string sql = TCadsocial.Get_SQL(0) + "WHERE P.NMATRICULA IN (";
  TParams p;
  for (size_t i = 0; i < matriculas.size(); ++i) {
    // One parameter per member: three members give "IN (:M0, :M1, :M2)".
    const std::string nome = "M" + std::to_string(i);
    sql += (i ? ", :" : ":") + nome;
    p.CreateParam(nome).SetAsInteger(matriculas[i]);
  }
  // With no members the list becomes "IN (NULL)", which is valid SQL and matches no row, so the
  // patient dataset still opens and can go through the save.
  sql += matriculas.empty() ? "NULL)" : ")";
  pac.Close();
  AbreMembros(pac, sql, p);

  // The responsible member: the first kept member marked, or a patient of the key
  // outside the list who is marked.
  std::optional<int> responsavel;
  std::set<int> listados(matriculas.begin(), matriculas.end());
  // The households the kept members come from, whose records are sent again.
  std::vector<TParams> anteriores;
  const int usuario = NumeroMembros(uMM().US_CODIGO);
  const int unidade = d.cdsUA.Active() && !d.cdsUA.IsEmpty() ? d.cdsUA.FieldByName("CD_UNIDADE").AsInteger() : 0;
  const int total = static_cast<int>(matriculas.size());
  int n = 0;
  Membros.DisableControls();
  try {
    for (Membros.First(); !Membros.Eof(); Membros.Next()) {
      ++n;
      if (total >= 20)
        Session::Current().ShowMask("Aguarde...  ( " + std::to_string(n) + " de " + std::to_string(total) + " )");
      const int nmat = Membros.FieldByName("NMATRICULA").AsInteger();
      if (!pac.Locate("NMATRICULA", Variant(nmat))) continue;  // a member whose record is gone is skipped
      pac.Edit();
      if (TextoCampo(Membros, "EXCLUIR") != "S") {
        // The old key has to be collected before the copy below overwrites it. Incomplete keys are
        // ignored because they name no household; the same key may be collected more than once,
        // which only repeats the same update.
        if (Opcoes.LimpaEnvio) {
          bool chaveCompleta = true;
          for (const char* c : kChaveMembros) chaveCompleta = chaveCompleta && !TextoCampo(pac, c).empty();
          if (chaveCompleta) anteriores.push_back(ChaveMembros(pac));
        }
        for (const char* c : {"SEGMENTO_EXC", "AREA_EXC", "MICROAREA_EXC", "FAMILIA_EXC"}) pac.FieldByName(c).Clear();
        for (const char* c : {"SEGMENTO", "AREA", "MICROAREA", "FAMILIA", "CD_LOGRADOURO", "ENDERECO", "NUMERO", "CD_BAIRRO",
                              "CD_MUNICIPIO"})
          pac.FieldByName(c).SetValue(f.FieldByName(c).Value());
        // Phone and postal code are copied only when the household has them, so a member's own
        // value is not wiped by an empty one.
        for (const char* c : {"FONE", "CEP"})
          if (!TextoCampo(f, c).empty()) pac.FieldByName(c).SetValue(f.FieldByName(c).Value());
        const std::string resp = TextoCampo(Membros, "ESUS_RESP_FAMILIA");
        pac.FieldByName("ESUS_RESP_FAMILIA").SetAsString(resp.empty() ? "N" : resp);
        pac.FieldByName("ESUS_SITUACAO").SetAsString("S");
        pac.FieldByName("ATIVO").SetAsString("T");
        // The lowest NMATRICULA wins, whatever the list order: if 40 and 12 are both marked, 12 is
        // taken.
        if (resp == "S" && (!responsavel || nmat < *responsavel)) responsavel = nmat;
      } else {
        for (auto [exc, atual] : {std::pair{"SEGMENTO_EXC", "SEGMENTO"},
                                  {"AREA_EXC", "AREA"},
                                  {"MICROAREA_EXC", "MICROAREA"},
                                  {"FAMILIA_EXC", "FAMILIA"}}) {
          // The key is copied to the _EXC column before it is cleared, so the record still tells
          // which household the patient left.
          pac.FieldByName(exc).SetValue(pac.FieldByName(atual).Value());
          pac.FieldByName(atual).Clear();
        }
        pac.FieldByName("ESUS_SITUACAO").SetAsString("M");
        pac.FieldByName("ATIVO").SetAsString("T");
        pac.FieldByName("DTMUDANCA").SetAsDateTime(Date());
        pac.FieldByName("ESUS_RESP_FAMILIA").Clear();
      }
      if (Opcoes.LimpaEnvio) {
        pac.FieldByName("DT_ALTEROU").SetAsDateTime(Date());
        pac.FieldByName("ESUS_DT_ENVIO").Clear();
        pac.FieldByName("ESUS_HR_ENVIO").Clear();
      }
      if (usuario > 0) pac.FieldByName("USUARIO_ALTEROU").SetAsInteger(usuario);
      if (unidade > 0) pac.FieldByName("CD_UNIDADE_ALTEROU").SetAsInteger(unidade);
      pac.Post();
    }
  } catch (...) {
    Membros.EnableControls();
    // Cancel is called only while a row is being edited. The dataset and the mask are then cleaned
    // up before the error goes on to the caller.
    if (pac.Active() && (pac.State() == dsEdit || pac.State() == dsInsert)) pac.Cancel();
    pac.Close();
    Session::Current().HideMask();
    throw;
  }
  Membros.EnableControls();
  {
    TClientDataSet& v = d.cdsGet_Values;
    // This query sees the database as it was before the save, so listed members may still show an
    // old mark there. That is why they are skipped below and judged by the list alone.
    AbreMembros(v,
                "SELECT NMATRICULA FROM CADSOCIAL WHERE SEGMENTO = :SEGMENTO AND AREA = :AREA AND MICROAREA = :MICROAREA "
                "AND FAMILIA = :FAMILIA AND ESUS_RESP_FAMILIA = 'S' ORDER BY NMATRICULA",
                ChaveMembros(f));
    for (; !v.Eof(); v.Next()) {
      const int nmat = v.FieldByName("NMATRICULA").AsInteger();
      if (listados.count(nmat)) continue;  // a listed member counts as the list says
      // Rows come in ascending order, so the first unlisted one is the lowest and the loop can
      // stop. If the list gave 30 and this finds 12, the result is 12.
      if (!responsavel || nmat < *responsavel) responsavel = nmat;
      break;
    }
    v.Close();
  }
  // The household's responsible goes in with the household row itself.
  if (!f.IsEmpty()) {
    const Variant atual = f.FieldByName("CD_RESPONSAVEL").Value();
    // A null field equals "no responsible member". When nothing changes, the household row is not
    // edited for this.
    const bool igual = responsavel ? (!atual.IsNull() && atual.AsInt() == *responsavel) : atual.IsNull();
    if (!igual) {
      f.Edit();
      if (responsavel) f.FieldByName("CD_RESPONSAVEL").SetAsInteger(*responsavel);
      else f.FieldByName("CD_RESPONSAVEL").Clear();
      f.Post();
    }
  }
  // Household, members and the marks of the households they left in one
  // transaction: all or nothing.
  int erros = 0;
  try {
    // The callback holds its own copy of the old keys and clears the sending marks of those
    // households, so that they are due to be sent again.
    erros = GravaDados({&f, &pac}, [anteriores] {
      for (const TParams& k : anteriores)
        ExecutaSQLComErro(
            "UPDATE DOMICILIO SET ESUS_DT_ENVIO = NULL, ESUS_HR_ENVIO = NULL WHERE SEGMENTO = :SEGMENTO "
            "AND AREA = :AREA AND MICROAREA = :MICROAREA AND FAMILIA = :FAMILIA",
            k);
    });
  } catch (...) {
    pac.Close();
    Session::Current().HideMask();
    throw;
  }
  pac.Close();
  if (total >= 20) Session::Current().HideMask();
  // False means that the save reported errors without throwing. The patient dataset is closed by
  // then, but the household row keeps its edited values for the caller to deal with.
  return erros == 0;
}

}  // namespace vel::membros_domicilio
