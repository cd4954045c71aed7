/*
 * Fills the sections of the sheet on screen from the patient's earlier consultations, and can put
 * back what was kept of a section or clear it. Abre loads the earlier sheets once with the select
 * from SQLConsultasAnteriores and stands on the newest; Move steps through them, and the list's
 * Tag tells the scroll handler which section is being browsed. Copia, Guarda, Restaura and Limpa
 * pick their columns from the shared lists below, by section and by kind of screen (general,
 * dental, eye). Guarda has to run before the first copy, since Copia overwrites without keeping
 * anything. The sheet's own row is left in edit for the caller to post.
 */
#include "consultation/clinical/u_repeticao_consulta.h"

#include <algorithm>
#include <string_view>
#include <vector>

#include "data/u_rotinas_dataset.h"
#include "frame/u_leitura_dados.h"

namespace vel {

namespace {

// Values each section copies from the earlier sheet (into the sheet of the same name,
// unless said), and those it keeps, clears and puts back.
const std::vector<const char*> kTriagem = {"PESO",
                                           "ESTATURA",
                                           "IMC",
                                           "CINTURA",
                                           "QUADRIL",
                                           "TEMPERATURA",
                                           "PRESSAO1",
                                           "PRESSAO2",
                                           "BPM",
                                           "RPM",
                                           "FLG_GESTANTE",
                                           "PER_ENCEFALICO",
                                           "PER_TORAXICO",
                                           "GLICEMIA_CAPILAR",
                                           "GLICEMIA_TIPO",
                                           "SATURACAO",
                                           "HEMOGLOBINA_GLIC",
                                           "PROTEINURIA",
                                           "ALERGIA",
                                           "CD_GESTACAO",
                                           "DT_ULTIMA_MENSTRUACAO",
                                           "IDADE_GESTACIONAL",
                                           "DT_PREV_PARTO",
                                           "ALT_UTERINA",
                                           "BPM_FETO",
                                           "APRESENTACAO",
                                           "EDEMA",
                                           "MAMAS",
                                           "DOR_10",
                                           "SANG_VAGINAL",
                                           "CONT_UTERINA",
                                           "PERD_LIQUIDO",
                                           "MF_FETO"};
// Used whole only outside the dental and eye screens, which take just FLG_TIPO_CONSULTA and
// RECEITA. CD_SIA_S is not in it because its source column has another name, CD_SIA, and is copied
// apart.
const std::vector<const char*> kCopiaSubjetivo = {
    "FLG_TIPO_CONSULTA", "RECEITA", "FLG_GESTANTE", "PER_ENCEFALICO", "PESO", "ESTATURA", "GLICEMIA_CAPILAR",
    "GLICEMIA_TIPO",     "IMC",     "PRESSAO1",     "PRESSAO2",       "BPM",  "RPM",      "TEMPERATURA",
    "SATURACAO"};

// The e-SUS row's marks the dental sections carry (the earlier sheet's come as E_ + name).
const std::vector<const char*> kVigilancia = {"FLG_VB_ABCESSO", "FLG_VB_TRAUMATISMO", "FLG_VB_ALTERACAO_TECIDO",
                                              "FLG_VB_FENDA",   "FLG_VB_DOR",         "FLG_VB_FLUOROSE"};
// The E_ columns are written out by hand in SQLConsultasAnteriores, so a mark added here or to
// kVigilancia needs its column there too; without it CopiaCampo finds no source and passes over
// the mark silently.
const std::vector<const char*> kDesfecho = {"FLG_COND_ALTA", "FLG_COND_TRAT_CONC"};
// A lasting empty list, so that the functions returning a reference have something valid to return
// when a section has no columns.
const std::vector<const char*> kNenhum = {};

// The eye record's exams of the assessment (also what it clears) and of the
// complementary exams. The colour-vision result has a column of its own: clearing
// the complements keeps the tonometry type.
const std::vector<const char*> kAvaliacaoOftalmo = {
    "AV_OD_SC",       "AV_OD_CC",       "AV_OE_SC",       "AV_OE_CC",       "TONO_OD_ESF",    "TONO_OE_ESF",
    "TONO_FGL_TIPO",  "CERAT_OD_EIXO1", "CERAT_OD_EIXO2", "CERAT_OD_DIOP1", "CERAT_OD_DIOP2", "CERAT_OE_EIXO1",
    "CERAT_OE_EIXO2", "CERAT_OE_DIOP1", "CERAT_OE_DIOP2", "AR_OD_ESF",      "AR_OD_CIL",      "AR_OD_EIXO",
    "AR_OE_ESF",      "AR_OE_CIL",      "AR_OE_EIXO",     "TLPL_OD_ESF",    "TLPL_OD_CIL",    "TLPL_OD_EIXO",
    "TLPL_OD_AV",     "TLPL_FLG_TIPO",  "TLPL_OE_ESF",    "TLPL_OE_CIL",    "TLPL_OE_EIXO",   "TLPL_OE_AV",
    "TLPP_OD_AD",     "TLPP_OD_J",      "TLPP_OE_AD",     "TLPP_OE_J",      "BIO_OBS",        "FUNDO_OBS",
    "MAPEA_OD_OBS",   "MAPEA_OE_OBS"};
// The final refraction comes with the assessment it was measured in; it is kept and
// put back with it (an undo gives back the refraction of before), never cleared.
const std::vector<const char*> kRefracaoOftalmo = {"REC_OD_ESF", "REC_OD_CIL",  "REC_OD_EIXO", "REC_OD_AD", "REC_OE_ESF",
                                                   "REC_OE_CIL", "REC_OE_EIXO", "REC_OE_AD",   "REC_OBS"};
// The select, the copy, the keeping and the clearing of the complements are all driven by this
// list, so a name added here reaches the four at once and must be a real column of
// FICHAATENDIMENTO_OFTALMO.
const std::vector<const char*> kComplementosOftalmo = {"BIO_OD_IOL",
                                                       "BIO_OD_GALILEI",
                                                       "BIO_OD_ULTRASSON",
                                                       "BIO_OE_IOL",
                                                       "BIO_OE_GALILEI",
                                                       "BIO_OE_ULTRASSON",
                                                       "PAQUI_OD_MICRA",
                                                       "PAQUI_OE_MICRA",
                                                       "PAQUI_FLG_ULTRASSON",
                                                       "PAQUI_FLG_LASER",
                                                       "PAQUI_FLG_OUTRO",
                                                       "MICRO_OD",
                                                       "MICRO_OE",
                                                       "CURVA_OD_HS1",
                                                       "CURVA_OD_MMHG1",
                                                       "CURVA_OD_HS2",
                                                       "CURVA_OD_MMHG2",
                                                       "CURVA_OD_HS3",
                                                       "CURVA_OD_MMHG3",
                                                       "CURVA_OD_HS4",
                                                       "CURVA_OD_MMHG4",
                                                       "CURVA_FLG_TIPO",
                                                       "CURVA_OE_HS1",
                                                       "CURVA_OE_MMHG1",
                                                       "CURVA_OE_HS2",
                                                       "CURVA_OE_MMHG2",
                                                       "CURVA_OE_HS3",
                                                       "CURVA_OE_MMHG3",
                                                       "CURVA_OE_HS4",
                                                       "CURVA_OE_MMHG4",
                                                       "CAMP_OD_DB",
                                                       "CAMP_OD_PSD",
                                                       "CAMP_OD_VFI",
                                                       "CAMP_OE_DB",
                                                       "CAMP_OE_PSD",
                                                       "CAMP_OE_VFI",
                                                       "GPA_OD_FLG_RESULTADO",
                                                       "GPA_OE_FLG_RESULTADO",
                                                       "GMT_OD_FLG_RESULTADO",
                                                       "GMT_OE_FLG_RESULTADO",
                                                       "CAMP_OD_OBS",
                                                       "CAMP_OE_OBS",
                                                       "RETIN_COLOR_OBS",
                                                       "RETIN_FLUOR_OBS",
                                                       "GONIO_OBS",
                                                       "ORTOP_OBS",
                                                       "SHIR_OD",
                                                       "SHIR_OE",
                                                       "TOPOG_OBS",
                                                       "CORES_FLG_RESULTADO",
                                                       "TLC_OD_CURVA",
                                                       "TLC_OD_GRAU",
                                                       "TLC_OD_DIAM",
                                                       "TLC_OD_SOBRE",
                                                       "TLC_OD_AV",
                                                       "TLC_OD_BIO",
                                                       "TLC_OE_CURVA",
                                                       "TLC_OE_GRAU",
                                                       "TLC_OE_DIAM",
                                                       "TLC_OE_SOBRE",
                                                       "TLC_OE_AV",
                                                       "TLC_OE_BIO"};

// Selected with every eye record, but copied, kept and cleared only for the older eye screen.
const std::vector<const char*> kHRT = {"HRT_OD_DISC", "HRT_OD_CUP", "HRT_OD_RIM", "HRT_OD_AREA",
                                       "HRT_OE_DISC", "HRT_OE_CUP", "HRT_OE_RIM", "HRT_OE_AREA"};
// These two are also in kAvaliacaoOftalmo: they are copied and kept with the assessment, and this
// list only takes them out of what the older eye screen clears.
const std::vector<const char*> kMapeamento = {"MAPEA_OD_OBS", "MAPEA_OE_OBS"};

// Joins the lists in the order given, without dropping duplicates; pointers are taken so that the
// source vectors are not copied into the initializer list.
std::vector<const char*> Junta(std::initializer_list<const std::vector<const char*>*> listas) {
  std::vector<const char*> r;
  for (const auto* l : listas) r.insert(r.end(), l->begin(), l->end());
  return r;
}

// What a section copies, keeps and puts back of the eye record.
std::vector<const char*> CopiadosOftalmo(TSecaoRepeticao s, bool antiga = false) {
  // Only the older screen adds the eight HRT columns here; sections other than the complements and
  // the assessment have no eye columns at all.
  if (s == srComplementos) return antiga ? Junta({&kComplementosOftalmo, &kHRT}) : kComplementosOftalmo;
  if (s != srAvaliacao) return {};
  std::vector<const char*> r = kAvaliacaoOftalmo;
  r.insert(r.end(), kRefracaoOftalmo.begin(), kRefracaoOftalmo.end());
  return r;
}
// Marks of the e-SUS row for a section, used alike to copy, keep, restore and clear. An empty
// result also tells the callers not to put the e-SUS row in edit.
const std::vector<const char*>& GuardadosESUS(TSecaoRepeticao s, bool odonto) {
  if (!odonto) return kNenhum;
  if (s == srObjetivo) return kVigilancia;
  if (s == srPlano) return kDesfecho;
  return kNenhum;
}

// Columns of the sheet itself that Guarda keeps and Limpa clears. The lists are static, so the
// returned reference outlives the call.
const std::vector<const char*>& Guardados(TSecaoRepeticao s, bool odonto, bool oftalmo = false) {
  static const std::vector<const char*> planoOdonto = {"CONDUTA"};
  // Tested before the switch because these screens have only CONDUTA in the plan: FLG_OBSERVACAO
  // and ALERTA_RISCO must not be touched from them.
  if ((odonto || oftalmo) && s == srPlano) return planoOdonto;
  if (s == srComplementos) return kNenhum;
  static const std::vector<const char*> subjetivo = {"FLG_TIPO_CONSULTA", "CD_SIA_S", "RECEITA"};
  static const std::vector<const char*> objetivo = {"CONDUTA_TRIAGEM"};
  static const std::vector<const char*> avaliacao = {"DESCEXCLI"};
  static const std::vector<const char*> plano = {"CONDUTA", "FLG_OBSERVACAO", "ALERTA_RISCO"};
  switch (s) {
    case srSubjetivo: return subjetivo;
    case srObjetivo: return objetivo;
    case srAvaliacao: return avaliacao;
    case srPlano: return plano;
    case srTriagem: return kTriagem;
    case srComplementos: return kNenhum;
  }
  // Reached only by a value outside the enumeration.
  return subjetivo;
}

// Reads a value for safekeeping. A null field gives nullopt while an empty text gives an empty
// string, so putting it back can tell the two apart; a column the dataset lacks also gives
// nullopt.
std::optional<std::string> Texto(TDataSet& ds, const char* campo) {
  TField* f = ds.FindField(campo);
  if (!f || f->IsNull()) return std::nullopt;
  return f->AsString();
}

// Counterpart of Texto: nullopt clears the field rather than writing an empty text, so a column
// that was null when kept is null again after Restaura.
void EscreveTexto(TDataSet& ds, const char* campo, const std::optional<std::string>& v) {
  TField* f = ds.FindField(campo);
  if (!f) return;
  if (v) f->SetAsString(*v);
  else f->Clear();
}

// Copies one value between datasets whose column names may differ. When either side lacks the
// column nothing happens, which lets the same lists serve datasets of different shapes, but also
// means a misspelt name raises no error.
void CopiaCampo(TDataSet& de, const char* origem, TDataSet& para, const char* destino) {
  TField* o = de.FindField(origem);
  TField* d = para.FindField(destino);
  if (o && d) d->SetValue(o->Value());
}

// Deletes every row of a diagnosis list; a null or closed list is left alone.
void EsvaziaLista(TClientDataSet* l) {
  if (!l || !l->Active()) return;
  // A row still being typed is dropped first, so that the deletions below start from browse state
  // and do not have to deal with a half-filled row.
  if (EmEdicao(*l)) l->Cancel();
  while (!l->IsEmpty()) l->Delete();
}

// The eye record may still be the appended row not posted yet; a record without a
// row takes nothing.
bool EditaRegistro(TClientDataSet& ds) {
  // An appended row not yet posted is already open for writing, so this is tested before the row
  // count.
  if (EmEdicao(ds)) return true;
  if (ds.IsEmpty()) return false;
  ds.Edit();
  return true;
}

// Posts a row still in edit; a list that is null or only browsing is left as it is.
void PostaPendente(TClientDataSet* l) {
  if (l && EmEdicao(*l)) l->Post();
}

}  // namespace

// The caller binds the parameters. The left joins keep a sheet that has no e-SUS, eye, CADCIAP or
// CADSOCIAL row, with those columns null. ALERTA_RISCO is joined by the patient's number, so it
// comes from the patient's register and not from the state of the earlier sheet.
std::string SQLConsultasAnteriores(bool SomenteMeus, bool Oftalmo, bool Antiga) {
  std::string exames, juncao;
  if (Oftalmo) {
    // Each column turns into an aliased item, for example AV_OD_SC gives ", FO.AV_OD_SC AS
    // O_AV_OD_SC". Copia rebuilds the same name with the O_ prefix to find it, so the two places
    // must agree.
    for (const auto* lista : {&kAvaliacaoOftalmo, &kRefracaoOftalmo, &kComplementosOftalmo, &kHRT})
      for (const char* c : *lista) exames += std::string(", FO.") + c + " AS O_" + c;
    // The trailing space matters, as the WHERE is appended straight after it.
    juncao = "LEFT JOIN FICHAATENDIMENTO_OFTALMO FO ON FO.CD_UNIDADE = F.CD_UNIDADE AND FO.NFICHA = F.NFICHA ";
  }
  // F.* brings the sheet's columns under their own names, and the prefixes keep the joined tables
  // from clashing with them. The ascending order is what makes the last row the most recent sheet,
  // on which Abre relies.
  return std::string(
             "SELECT F.*, P.ALERTA_RISCO, C1.CD_SIA, FE.FLG_VB_ABCESSO AS E_FLG_VB_ABCESSO, "
             "FE.FLG_VB_TRAUMATISMO AS E_FLG_VB_TRAUMATISMO, FE.FLG_VB_ALTERACAO_TECIDO AS E_FLG_VB_ALTERACAO_TECIDO, "
             "FE.FLG_VB_FENDA AS E_FLG_VB_FENDA, FE.FLG_VB_DOR AS E_FLG_VB_DOR, FE.FLG_VB_FLUOROSE AS E_FLG_VB_FLUOROSE, "
             "FE.FLG_COND_ALTA AS E_FLG_COND_ALTA, FE.FLG_COND_TRAT_CONC AS E_FLG_COND_TRAT_CONC") +
         exames +
         " FROM FICHAATENDIMENTO F "
         "LEFT JOIN CADCIAP C1 ON C1.CD_CIAP = F.CD_CIAP_S "
         "LEFT JOIN CADSOCIAL P ON P.NMATRICULA = F.NMATRICULA "
         "LEFT JOIN FICHAATENDIMENTO_ESUS FE ON FE.CD_UNIDADE = F.CD_UNIDADE AND FE.NFICHA = F.NFICHA " +
         juncao +
         "WHERE F.NMATRICULA = :NMATRICULA AND F.POSCONSULTA = 'S' "
         // numbers repeat across units: the sheet itself is the pair
         "AND NOT (F.CD_UNIDADE = :CD_UNIDADE AND F.NFICHA = :NFICHA) " +
         (Antiga ? std::string("AND F.CD_ESPEC = :CD_ESPEC ")
                 : std::string("AND EXISTS (SELECT * FROM ESPECIALIDADES_CONSULTORIO EC WHERE EC.CD_ESPEC = :CD_ESPEC "
                               "AND EC.CD_ESPEC_PERMITIDA = F.CD_ESPEC) ")) +
         (SomenteMeus ? "AND F.CD_MEDICO = :CD_MEDICO " : "") + "ORDER BY F.DATA, F.HORA, F.NFICHA";
}

std::vector<const char*> ColunasLimpasOftalmo(TSecaoRepeticao Secao, bool Antiga) {
  if (Secao == srComplementos) return CopiadosOftalmo(Secao, Antiga);
  if (Secao != srAvaliacao) return {};
  // On the current eye screen the nine REC_ columns stay out of clearing, although the assessment
  // copies and keeps them.
  if (!Antiga) return kAvaliacaoOftalmo;
  std::vector<const char*> r;
  // For the older screen the start is all that the assessment copies, 38 exam columns and 9 of
  // refraction, less the 2 of the mapping, which leaves 45. The comparison goes through
  // string_view because comparing the char pointers would compare addresses and not names.
  for (const char* c : CopiadosOftalmo(Secao))
    if (std::find_if(kMapeamento.begin(), kMapeamento.end(), [c](const char* m) { return std::string_view(m) == c; }) ==
        kMapeamento.end())
      r.push_back(c);
  return r;
}

// The datasets in Dados are borrowed: only their pointers are stored and nothing here frees them,
// so they must outlive this object. Ficha is used without a null test and must be set; the others
// may be null.
TRepeticaoConsulta::TRepeticaoConsulta(TDadosRepeticao Dados) : d_(Dados) {
  // The handler captures this, so the object must stay at the address where it was built. A Tag of
  // 0 falls outside the range, and scrolling then copies nothing.
  cdsHistorico.AfterScroll = [this](TDataSet&) {
    if (cdsHistorico.Tag >= srSubjetivo && cdsHistorico.Tag <= srTriagem)
      Copia(static_cast<TSecaoRepeticao>(cdsHistorico.Tag));
  };
}

// Forgets everything that belongs to the former patient or sheet. Without it Restaura could write
// values kept from one consultation into another.
void TRepeticaoConsulta::Reinicia() {
  cdsHistorico.Close();
  cdsHistorico.Tag = 0;
  // The sections number from 1 to 6 and index the arrays directly, which is why there are seven
  // places and the first is never a section.
  for (int i = 0; i < kSecoesRepeticao; ++i) {
    guardou_[i] = false;
    valores_[i].clear();
    esus_[i].clear();
    oftalmo_[i].clear();
  }
  cids_ = TDataPacket();
  ciaps_ = TDataPacket();
}

// Puts the sheet in edit unless it is already being edited or has no row, so changes under way are
// not disturbed.
void TRepeticaoConsulta::Edita(TClientDataSet& ds) {
  if (TemRegistros(ds) && !EmEdicao(ds)) ds.Edit();
}

// SomenteMeus counts only when the list is actually opened. While it is active the rows already
// loaded are reused for every section, so a change of that filter takes effect only after Fecha or
// Reinicia.
bool TRepeticaoConsulta::Abre(TSecaoRepeticao Secao, bool SomenteMeus) {
  TClientDataSet& f = *d_.Ficha;
  if (!cdsHistorico.Active()) {
    const int tag = cdsHistorico.Tag;
    cdsHistorico.Tag = 0;  // the opening itself copies nothing
    // The keys come from the sheet on screen. CD_MEDICO is handed over in both cases, though the
    // select names it only with SomenteMeus.
    CopiaConsulta(cdsHistorico, SQLConsultasAnteriores(SomenteMeus, d_.Oftalmo != nullptr, d_.OftalmoAntigo),
                  {{"NMATRICULA", f.FieldByName("NMATRICULA").Value()},
                   {"CD_UNIDADE", f.FieldByName("CD_UNIDADE").Value()},
                   {"NFICHA", f.FieldByName("NFICHA").Value()},
                   {"CD_ESPEC", f.FieldByName("CD_ESPEC").Value()},
                   {"CD_MEDICO", f.FieldByName("CD_MEDICO").Value()}});
    cdsHistorico.Tag = tag;
  }
  // Leaves before the Tag is changed, so with no earlier sheet neither the section on screen nor
  // the browsing state is altered.
  if (cdsHistorico.IsEmpty()) return false;
  // Must come before Last, since the scroll handler reads the section from the Tag.
  cdsHistorico.Tag = Secao;
  cdsHistorico.Last();
  Copia(Secao);  // already on the last row, the move does not scroll
  return true;
}

// Only the sign of Passo counts: -3 also goes back a single sheet, and 0 stays put.
void TRepeticaoConsulta::Move(TSecaoRepeticao Secao, int Passo) {
  if (!TemRegistros(cdsHistorico)) return;
  cdsHistorico.Tag = Secao;
  // The limits are tested beforehand, so at either end the cursor does not move and no copy is
  // triggered: on sheet 5 of 5 a step forward leaves the section as the user may have edited it.
  if (Passo < 0 && cdsHistorico.RecNo() > 1) cdsHistorico.Prior();
  else if (Passo > 0 && cdsHistorico.RecNo() < cdsHistorico.RecordCount()) cdsHistorico.Next();
}

// Standing on the third of five sheets gives "3/5"; a closed list gives "0/0".
std::string TRepeticaoConsulta::Contador() const {
  if (!cdsHistorico.Active()) return "0/0";
  return std::to_string(cdsHistorico.RecNo()) + "/" + std::to_string(cdsHistorico.RecordCount());
}

// Overwrites the section with the values of the current earlier sheet. The e-SUS marks and eye
// exams are written first, then the sheet's own columns, and AposCopia runs last, when all of them
// are in place. Without an earlier sheet or a sheet on screen it returns at once and AposCopia is
// not called.
void TRepeticaoConsulta::Copia(TSecaoRepeticao Secao) {
  TClientDataSet& h = cdsHistorico;
  TClientDataSet& f = *d_.Ficha;
  if (!TemRegistros(h) || !TemRegistros(f)) return;
  Edita(f);
  const bool odonto = d_.Odonto;
  // The section is tested along with the dataset so that the e-SUS row goes into edit only for the
  // dental objective and plan.
  if (TClientDataSet* e = d_.ESUS; e && e->Active() && !GuardadosESUS(Secao, odonto).empty()) {
    if (!EmEdicao(*e)) e->Edit();
    for (const char* c : GuardadosESUS(Secao, odonto)) CopiaCampo(h, ("E_" + std::string(c)).c_str(), *e, c);
  }
  const bool oftalmo = d_.Oftalmo != nullptr;
  if (TClientDataSet* o = d_.Oftalmo; o && o->Active()) {
    const std::vector<const char*> exames = CopiadosOftalmo(Secao, d_.OftalmoAntigo);
    // The list is tested first, because EditaRegistro already changes the state of the record and
    // should not do so for a section without exams.
    if (!exames.empty() && EditaRegistro(*o)) {
      for (const char* c : exames) CopiaCampo(h, ("O_" + std::string(c)).c_str(), *o, c);
    }
  }
  switch (Secao) {
    case srComplementos: break;
    case srSubjetivo:
      if (odonto || oftalmo)
        for (const char* c : {"FLG_TIPO_CONSULTA", "RECEITA"}) CopiaCampo(h, c, f, c);
      else
        for (const char* c : kCopiaSubjetivo) CopiaCampo(h, c, f, c);
      // The value is the one CADCIAP gives for the earlier sheet's CD_CIAP_S, brought by the join
      // in the select.
      CopiaCampo(h, "CD_SIA", f, "CD_SIA_S");
      break;
    case srObjetivo: CopiaCampo(h, "CONDUTA_TRIAGEM", f, "CONDUTA_TRIAGEM"); break;
    case srTriagem:
      for (const char* c : kTriagem) CopiaCampo(h, c, f, c);
      break;
    case srPlano:
      CopiaCampo(h, "CONDUTA", f, "CONDUTA");
      if (odonto || oftalmo) break;
      CopiaCampo(h, "FLG_OBSERVACAO", f, "FLG_OBSERVACAO");
      CopiaCampo(h, "ALERTA_RISCO", f, "ALERTA_RISCO");
      break;
    case srAvaliacao: {
      CopiaCampo(h, "DESCEXCLI", f, "DESCEXCLI");
      if (d_.OftalmoAntigo) CopiaCampo(h, "CONDUTA_EXTENSAO", f, "CONDUTA_EXTENSAO");
      // The earlier sheet's key is used only to read its diagnoses; the rows written below take
      // their key from the sheet on screen. Two codes read from sheet 40 of unit 2 thus become two
      // rows of sheet 57 when that is the one in consultation.
      const Variant unidade = h.FieldByName("CD_UNIDADE").Value(), nficha = h.FieldByName("NFICHA").Value();
      TClientDataSet aux(nullptr);
      // A list the screen does not show is neither emptied nor filled, so its rows survive the
      // copy.
      if (CIDVisivel && d_.CIDs && d_.CIDs->Active()) {
        CopiaConsulta(aux, "SELECT CD_CID FROM CIDFICHA WHERE CD_UNIDADE = :CD_UNIDADE AND NFICHA = :NFICHA",
                      {{"CD_UNIDADE", unidade}, {"NFICHA", nficha}});
        // The older eye screen keeps its diagnoses when the earlier sheet has none.
        if (!d_.OftalmoAntigo || !aux.IsEmpty()) EsvaziaLista(d_.CIDs);
        for (aux.First(); !aux.Eof(); aux.Next()) {
          TClientDataSet& l = *d_.CIDs;
          l.Append();
          CopiaCampo(f, "CD_UNIDADE", l, "CD_UNIDADE");
          CopiaCampo(f, "NFICHA", l, "NFICHA");
          CopiaCampo(aux, "CD_CID", l, "CD_CID");
          // Posted row by row, so that the next Append starts from a finished row.
          l.Post();
        }
      }
      // The same dataset aux is filled again here, which is possible because the first list has
      // already been copied out of it.
      if (CIAPVisivel && d_.CIAPs && d_.CIAPs->Active()) {
        EsvaziaLista(d_.CIAPs);
        // The left join keeps a code that has no row in CADCIAP; its CD_SIA then comes null.
        CopiaConsulta(aux,
                      "SELECT CF.CD_CIAP, C.CD_SIA FROM CIAPFICHA CF LEFT JOIN CADCIAP C ON C.CD_CIAP = CF.CD_CIAP "
                      "WHERE CF.CD_UNIDADE = :CD_UNIDADE AND CF.NFICHA = :NFICHA",
                      {{"CD_UNIDADE", unidade}, {"NFICHA", nficha}});
        for (aux.First(); !aux.Eof(); aux.Next()) {
          TClientDataSet& l = *d_.CIAPs;
          l.Append();
          CopiaCampo(f, "CD_UNIDADE", l, "CD_UNIDADE");
          CopiaCampo(f, "NFICHA", l, "NFICHA");
          CopiaCampo(aux, "CD_CIAP", l, "CD_CIAP");
          CopiaCampo(aux, "CD_SIA", l, "CD_SIA");
          l.Post();
        }
      }
      break;
    }
  }
  if (AposCopia) AposCopia();
}

// Takes a picture of the section, replacing the one taken before. Nothing in this class calls it,
// so the screen decides the moment; a second call after a copy would keep the copied values and
// lose the earlier ones.
void TRepeticaoConsulta::Guarda(TSecaoRepeticao Secao) {
  TClientDataSet& f = *d_.Ficha;
  auto& v = valores_[Secao];
  v.clear();
  for (const char* c : Guardados(Secao, d_.Odonto, d_.Oftalmo != nullptr)) v[c] = Texto(f, c);
  oftalmo_[Secao].clear();
  // A closed or absent eye record leaves the map empty, which Restaura takes as nothing to write.
  // The e-SUS row below follows the same rule.
  if (d_.Oftalmo && d_.Oftalmo->Active())
    for (const char* c : CopiadosOftalmo(Secao, d_.OftalmoAntigo)) oftalmo_[Secao][c] = Texto(*d_.Oftalmo, c);
  esus_[Secao].clear();
  if (d_.ESUS && d_.ESUS->Active())
    for (const char* c : GuardadosESUS(Secao, d_.Odonto)) esus_[Secao][c] = Texto(*d_.ESUS, c);
  if (Secao == srAvaliacao) {
    // The pending rows are posted before Data is read, so that a diagnosis still being typed is
    // part of the kept packet.
    PostaPendente(d_.CIDs);
    PostaPendente(d_.CIAPs);
    cids_ = d_.CIDs ? d_.CIDs->Data() : TDataPacket();
    ciaps_ = d_.CIAPs ? d_.CIAPs->Data() : TDataPacket();
  }
  // Set even when the section was blank, so that Restaura can tell a section kept blank, which it
  // writes back as blank, from one never kept.
  guardou_[Secao] = true;
}

// Writes the picture back and leaves it in place, so the same section can be restored again until
// Guarda replaces it or Reinicia drops it.
void TRepeticaoConsulta::Restaura(TSecaoRepeticao Secao) {
  if (!guardou_[Secao]) return;  // nothing kept: the values stay as they are
  TClientDataSet& f = *d_.Ficha;
  if (!TemRegistros(f)) return;
  Edita(f);
  // The map holds an entry for each kept column, nulls included, so a column that was null is
  // cleared and does not stay with the copied value.
  for (const auto& [campo, valor] : valores_[Secao]) {
    EscreveTexto(f, campo.c_str(), valor);
  }
  if (TClientDataSet* e = d_.ESUS; e && e->Active() && !esus_[Secao].empty()) {
    if (!EmEdicao(*e)) e->Edit();
    for (const auto& [campo, valor] : esus_[Secao]) EscreveTexto(*e, campo.c_str(), valor);
  }
  if (TClientDataSet* o = d_.Oftalmo; o && o->Active() && !oftalmo_[Secao].empty() && EditaRegistro(*o)) {
    for (const auto& [campo, valor] : oftalmo_[Secao]) EscreveTexto(*o, campo.c_str(), valor);
  }
  // Both lists go back whole, whichever one is visible, because Guarda keeps both.
  if (Secao == srAvaliacao) {
    for (auto [l, p] : {std::pair{d_.CIDs, &cids_}, std::pair{d_.CIAPs, &ciaps_}}) {
      if (!l || p->IsEmpty()) continue;
      // A row in edit is given up before the dataset's contents are replaced.
      if (EmEdicao(*l)) l->Cancel();
      l->SetData(*p);
    }
  }
}

// Clears the section in the sheet, the eye record and the e-SUS row, each only if it is open and
// has columns for the section. It does not call Guarda, so values are recoverable through Restaura
// only if they were kept beforehand.
void TRepeticaoConsulta::Limpa(TSecaoRepeticao Secao) {
  TClientDataSet& f = *d_.Ficha;
  if (!TemRegistros(f)) return;
  Edita(f);
  for (const char* c : Guardados(Secao, d_.Odonto, d_.Oftalmo != nullptr)) {
    // Guarda and Restaura do handle this column, so it has to stay in the shared list and is
    // passed over only here.
    if (Secao == srPlano && std::string(c) == "ALERTA_RISCO") continue;
    if (TField* x = f.FindField(c)) x->Clear();
  }
  if (d_.OftalmoAntigo && Secao == srAvaliacao)
    if (TField* x = f.FindField("CONDUTA_EXTENSAO")) x->Clear();
  const std::vector<const char*> limpas = ColunasLimpasOftalmo(Secao, d_.OftalmoAntigo);
  if (TClientDataSet* o = d_.Oftalmo; o && o->Active() && !limpas.empty() && EditaRegistro(*o)) {
    for (const char* c : limpas)
      if (TField* x = o->FindField(c)) x->Clear();
  }
  if (TClientDataSet* e = d_.ESUS; e && e->Active() && !GuardadosESUS(Secao, d_.Odonto).empty()) {
    if (!EmEdicao(*e)) e->Edit();
    for (const char* c : GuardadosESUS(Secao, d_.Odonto))
      if (TField* x = e->FindField(c)) x->Clear();
  }
  if (Secao == srAvaliacao) {
    // Both lists are emptied regardless of which is visible, unlike the copy, which touches only
    // the visible one.
    EsvaziaLista(d_.CIDs);
    EsvaziaLista(d_.CIAPs);
  }
}

}  // namespace vel
