// The entry rules of the patient registry screen: leaving an edit, changing a
// combo or a key in an edit while a patient is included or edited.
#include <string>

#include "data/u_funcoes_texto.h"
#include "data/u_gera_id.h"
#include "data/u_mensagens.h"
#include "data/u_rotinas_dataset.h"
#include "data/u_valida_documentos.h"
#include "data/utf8.h"
#include "frame/u_dm.h"
#include "frame/u_registro_telas.h"
#include "frame/u_sessao_atual.h"
#include "model/u_classe_ruas.h"
#include "patients/cadsus/u_cadsus.h"
#include "patients/f_pacientes.h"
#include "patients/u_lista_pacientes.h"
#include "platform/core/datetime.h"
#include "platform/text/encoding.h"
#include "platform/text/format.h"

namespace vel {

namespace {

// Rules are attached to the screen's controls by name, and they read and write the patient's
// fields in the shared data module rather than in the controls. Field values change only while the
// patient is being edited; GeraMatricula is the one rule that starts that edit itself. Leaving the
// street code stores the street's number range in the form, and leaving the house number checks
// against that range, so the street has to be resolved first. The national registry import fills
// the record and then runs the CPF and card checks itself.
constexpr int kF3PacientesRegras = vk::F1 + 2;

}  // namespace

// A name without a matching control is ignored, so a misspelt name shows up only as a control that
// never changes state.
void TfrmPaciente::Habilita(const char* controle, bool sim) {
  if (auto* c = Find<TControl>(controle)) c->SetEnabled(sim);
}

// Has to run after the record's controls are created: a rule is attached only to a control that
// Find returns, and a control created later would stay without its rule.
void TfrmPaciente::LigaRegras() {
  auto sai = [this](const char* nome, std::function<void()> fn) {
    if (auto* c = Find<TControl>(nome)) c->OnExit = [fn = std::move(fn)](TComponent&) { fn(); };
  };
  sai("dbdDTOBITO", [this] { dbdDTOBITOExit(); });
  // The lambda keeps only the pointer f, which stays valid after the loop because it points to a
  // string literal.
  for (const char* f : {"FONE", "FONE2", "CELULAR"}) sai((std::string("dbe") + f).c_str(), [this, f] { TelefoneExit(f); });
  sai("dbePIS", [this] { dbePISExit(); });
  sai("dbeCD_LOGRADOURO", [this] { dbeCD_LOGRADOUROExit(); });
  sai("dbeNUMERO", [this] { dbeNUMEROExit(); });
  // Each pair gives a column and the width its code is padded to, so an AREA of 7 becomes 0007 and
  // a SEGMENTO of 7 becomes 07.
  for (auto [c, d] : {std::pair{"SEGMENTO", 2}, {"AREA", 4}, {"MICROAREA", 2}, {"FAMILIA", 4}})
    sai((std::string("dbe") + c).c_str(), [this, c = c, d = d] { PosicaoExit(c, d); });
  sai("dbeCD_ETNIA", [this] {
    TClientDataSet& p = dm().cdsPaciente;
    // An ethnicity that is not null but reads as empty text is turned into null, so "not informed"
    // has a single form in the record.
    if (EmEdicao(p) && TextoCampo(p, "CD_ETNIA").empty() && !p.FieldByName("CD_ETNIA").IsNull())
      p.FieldByName("CD_ETNIA").Clear();
  });
  sai("dbeNCERTIDAO", [this] { dbeNCERTIDAOExit(); });
  // The tab order across the record's tabs.
  sai("dbdCONV_CARTEIRA_ADM", [this] {
    // The page is changed before the focus moves, because the next control sits on another tab.
    pgcCadastro.SetActivePage(&tsDadosDomicilio);
    if (auto* c = Find<TControl>("dbeCD_LOGRADOURO")) c->SetFocus();
  });
  sai("dbeUSOMUN", [this] {
    pgcCadastro.SetActivePage(&tsDocumentacao);
    if (auto* c = Find<TControl>("dbeCPF_")) c->SetFocus();
  });
  dbcESUS_SITUACAO.OnChange = [this](TComponent&) { AjustaSituacao(true); };
  for (const char* c : {"dbcFLG_NACIONALIDADE", "dbcTIPOCERTIDAO"})
    if (auto* combo = Find<TComboBox>(c)) combo->OnChange = [this](TComponent&) { AjustaNacionalidade(); };
  // Backspace or Delete in these date pickers empties the date.
  for (const char* c : {"CONV_CARTEIRA_VALIDADE", "DTCHEGADABRASIL", "DTEMCARTEIRA", "DTEMCERTIDAO", "DTEMRG", "DTMUDANCA",
                        "DTNATURALIZACAO", "DTOBITO"})
    if (auto* e = Find<TControl>(std::string("dbd") + c))
      e->OnKeyDown = [c](TComponent&, int& Key, TShiftState) {
        TClientDataSet& p = dm().cdsPaciente;
        // When the date is already null or the patient is not being edited, the key is left to the
        // picker.
        if ((Key == vk::Back || Key == vk::Delete) && EmEdicao(p) && !p.FieldByName(c).IsNull()) {
          p.FieldByName(c).Clear();
          // A zeroed key counts as handled, so the picker does not also apply it to the date just
          // emptied.
          Key = 0;
        }
      };
  dbeFISICO.OnKeyDown = [this](TComponent&, int& Key, TShiftState) {
    // Function key codes are consecutive, so F1 + 2 is F3.
    if (Key == kF3PacientesRegras) GeraProntuarioFisico();
  };
  dbeNMATRICULA.OnKeyDown = [this](TComponent&, int& Key, TShiftState) {
    if (Key == kF3PacientesRegras) GeraMatricula();
  };
}

// The situation combo: the death date and certificate only for "Faleceu", the
// moving date only for "Mudou-se"; while editing, the columns that follow it.
void TfrmPaciente::AjustaSituacao(bool aplica) {
  // With aplica false only the three controls are enabled or disabled; with true, during an edit,
  // the dependent columns are written too. Callers that merely refresh the screen must pass false,
  // or showing a record would change it.
  TClientDataSet& p = dm().cdsPaciente;
  if (!p.Active()) return;
  const std::string s = TextoCampo(p, "ESUS_SITUACAO");
  const bool editando = EmEdicao(p);
  Habilita("dbdDTOBITO", editando && s == "O");
  Habilita("dbeCERTOBITO", editando && s == "O");
  Habilita("dbdDTMUDANCA", editando && s == "M");
  if (!aplica || !editando) return;
  auto poe = [&](const char* c, const char* v) { p.FieldByName(c).SetAsString(v); };
  // A patient with no situation chosen is treated like "S": active, not deceased, and without a
  // death or moving date.
  if (s == "S" || s.empty()) {
    poe("ATIVO", "T");
    poe("OBITO", "F");
    p.FieldByName("DTOBITO").Clear();
    p.FieldByName("DTMUDANCA").Clear();
  } else if (s == "M") {
    poe("ATIVO", "T");
    p.FieldByName("DTOBITO").Clear();
    // The date was enabled further up, before this jump, so it can receive the focus.
    FocaCampo(tsDadosDomicilio, "dbdDTMUDANCA");
  } else if (s == "O") {
    poe("ATIVO", "T");
    poe("OBITO", "T");
    FocaCampo(tsDadosPessoais, "dbdDTOBITO");
  } else if (s == "N") {
    poe("ATIVO", "F");
  }
}

// Nationality: birthplace for Brazilians, country and dates for the others.
void TfrmPaciente::AjustaNacionalidade() {
  TClientDataSet& p = dm().cdsPaciente;
  if (!p.Active()) return;
  const std::string n = TextoCampo(p, "FLG_NACIONALIDADE");
  // With an empty or different code, both the controls and the columns stay as they were.
  if (n != "1" && n != "2" && n != "3") return;
  const bool editando = EmEdicao(p);
  // Exactly one of the three is true from here on. Code 1 opens the birthplace, 2 the country and
  // the naturalization data, 3 the country and the arrival date.
  const bool br = n == "1", natur = n == "2", estr = n == "3";
  Habilita("dbeMUNNASCTO", editando && br);
  Habilita("btnBusca_Naturalidade", editando && br);
  Habilita("dbeCD_NACIONALIDADE", editando && !br);
  Habilita("btnBusca_Nacionalidade", editando && !br);
  Habilita("dbdDTCHEGADABRASIL", editando && estr);
  Habilita("dbdDTNATURALIZACAO", editando && natur);
  Habilita("dbePORTNATURA", editando && natur);
  if (!editando) return;
  // Columns already null are not touched, so running the rule again does not write to the record
  // needlessly.
  auto limpa = [&](const char* c) {
    if (!p.FieldByName(c).IsNull()) p.FieldByName(c).Clear();
  };
  // Values belonging to the other nationalities are removed, since their controls are now disabled
  // and the user could not clear them. Going from 3 to 1, for example, drops the country and the
  // arrival date.
  if (br)
    for (const char* c : {"CD_NACIONALIDADE", "DTCHEGADABRASIL", "DTNATURALIZACAO", "PORTNATURA"}) limpa(c);
  if (natur)
    for (const char* c : {"MUNNASCTO", "DTCHEGADABRASIL"}) limpa(c);
  if (estr)
    for (const char* c : {"MUNNASCTO", "DTNATURALIZACAO", "PORTNATURA"}) limpa(c);
}

void TfrmPaciente::dbdDTOBITOExit() {
  TClientDataSet& p = dm().cdsPaciente;
  if (!EmEdicao(p) || p.FieldByName("DTOBITO").IsNull()) return;
  const TDateTime obito = p.FieldByName("DTOBITO").AsDateTime();
  const char* erro = nullptr;
  // The casts drop the time of day and compare whole days, so a death today at any hour is
  // accepted, and so is a death on the day of birth.
  if (static_cast<int>(obito) > static_cast<int>(Date()))
    erro = "A data do óbito não pode ser maior que a data de hoje! Verifique";
  else if (!p.FieldByName("DATANASCIMENTO").IsNull() &&
           static_cast<int>(obito) < static_cast<int>(p.FieldByName("DATANASCIMENTO").AsDateTime()))
    erro = "A data do óbito não pode ser anterior à data de nascimento! Verifique";
  // The refused date stays in the field for correction; the focus returns to it and OBITO is not
  // set by this call.
  if (erro) {
    Mensagem(erro, 0);
    if (auto* c = Find<TControl>("dbdDTOBITO")) c->SetFocus();
    return;
  }
  p.FieldByName("OBITO").SetAsString("T");
}

// A phone of one to seven digits cannot be dialled: it is cleared.
void TfrmPaciente::TelefoneExit(const char* campo) {
  TClientDataSet& p = dm().cdsPaciente;
  if (!EmEdicao(p)) return;
  // Only digits count: "1234-567" has seven and is cleared, "1234-5678" has eight and stays. A
  // field without digits is also left alone.
  const size_t n = SomenteNumeros(TextoCampo(p, campo)).size();
  if (n >= 1 && n <= 7) p.FieldByName(campo).Clear();
}

void TfrmPaciente::dbePISExit() {
  TClientDataSet& p = dm().cdsPaciente;
  if (!EmEdicao(p)) return;
  const std::string pis = TextoCampo(p, "PIS");
  // An empty PIS is accepted. Punctuation is removed before the check, and a refused number stays
  // in the field.
  if (pis.empty() || ValidaPIS(SomenteNumeros(pis))) return;
  Mensagem("PIS inválido! Verifique.", 1);
  if (auto* c = Find<TControl>("dbePIS")) c->SetFocus();
}

// The street: its name, district, postal code and municipality come from the
// street register; a street taken from the postal service locks them.
void TfrmPaciente::dbeCD_LOGRADOUROExit() {
  Tdm& d = dm();
  TClientDataSet& p = d.cdsPaciente;
  if (!EmEdicao(p)) return;
  // Tag 1 goes with a disabled control and 0 with an enabled one; the copy loop below adjusts the
  // Tag afterwards for streets that are not locked.
  auto trava = [&](const char* controle, bool travado) {
    if (auto* c = Find<TControl>(controle)) {
      c->Tag = travado ? 1 : 0;
      c->SetEnabled(!travado);
    }
  };
  const std::string codigo = TextoCampo(p, "CD_LOGRADOURO");
  // The range is reset before any early return, so an empty or unknown code cannot leave the
  // previous street's limits in force.
  vNumInicial = 0;
  vNumFinal = 99999;
  if (codigo.empty()) {
    if (auto* e = Find<TDBEdit>("dbeENDERECO")) {
      e->Tag = 0;
      e->SetReadOnly(false);
    }
    for (const char* c : {"dbeCD_BAIRRO", "dbeCEP", "dbeCD_MUNICIPIO", "btnBusca_Bairro", "btnBusca_Municipio"})
      trava(c, false);
    return;
  }
  int64_t n = 0;
  bool achou = false;
  // The upper limit is the largest int, which keeps the cast below exact; 2147483648 is handled as
  // an unknown street without a query.
  if (TryStrToInt64(codigo, n) && n > 0 && n <= 2147483647) {
    d.cdsGet_Values.Close();
    // The query data set is shared through the data module, so it is closed before its command
    // changes and closed again on each path after the query.
    d.cdsGet_Values.SetCommandText(TRuas.Get_SQL(2));
    d.cdsGet_Values.Params.ParamByName("CD_LOGRADOURO").SetAsInteger(static_cast<int>(n));
    d.cdsGet_Values.Open();
    achou = !d.cdsGet_Values.IsEmpty();
  }
  if (!achou) {
    d.cdsGet_Values.Close();
    Mensagem("Código de Logradouro Inválido", 0);
    // The search is offered at once, and the focus then returns to the code, so leaving the edit
    // again repeats the lookup.
    Busca("CD_LOGRADOURO");
    if (auto* c = Find<TControl>("dbeCD_LOGRADOURO")) c->SetFocus();
    return;
  }
  TClientDataSet& r = d.cdsGet_Values;
  const bool correios = TextoCampo(r, "FLG_SIGEP") == "C";
  for (auto [de, para, controle] : {std::tuple{"NOME", "ENDERECO", "dbeENDERECO"},
                                    {"CD_BAIRRO", "CD_BAIRRO", "dbeCD_BAIRRO"},
                                    {"CEP", "CEP", "dbeCEP"},
                                    {"CD_MUNICIPIO", "CD_MUNICIPIO", "dbeCD_MUNICIPIO"}}) {
    const std::string v = TextoCampo(r, de);
    // A postal service street overwrites the patient's data even with blanks, while any other
    // street copies only what it has filled in. With a blank CEP in the register, the patient's
    // CEP is cleared in the first case and kept in the second.
    const bool copia = correios || !v.empty();
    if (copia && v != TextoCampo(p, para)) {
      if (v.empty()) p.FieldByName(para).Clear();
      else p.FieldByName(para).SetAsString(v);
    }
    if (std::string(controle) == "dbeENDERECO") {
      if (auto* e = Find<TDBEdit>(controle)) {
        e->Tag = copia ? 1 : 0;
        // The address is made read-only instead of disabled, unlike the other three edits.
        e->SetReadOnly(correios);
      }
    } else {
      trava(controle, correios);
      if (!correios) {
        // Must follow trava, which has just set the Tag to 0; here 1 marks an editable value that
        // came from the register.
        if (auto* c = Find<TControl>(controle)) c->Tag = copia ? 1 : 0;
      }
    }
  }
  trava("btnBusca_Bairro", correios);
  trava("btnBusca_Municipio", correios);
  if (auto* b = Find<TControl>("btnBusca_Bairro")) b->Tag = 0;
  if (auto* b = Find<TControl>("btnBusca_Municipio")) b->Tag = 0;
  // A null limit keeps its default. Without NR_INI the start stays 0, and dbeNUMEROExit then skips
  // the check even if NR_FIM is filled in.
  if (!r.FieldByName("NR_INI").IsNull()) vNumInicial = r.FieldByName("NR_INI").AsInteger();
  if (!r.FieldByName("NR_FIM").IsNull()) vNumFinal = r.FieldByName("NR_FIM").AsInteger();
  r.Close();
}

void TfrmPaciente::dbeNUMEROExit() {
  TClientDataSet& p = dm().cdsPaciente;
  if (!EmEdicao(p) || vNumInicial <= 0) return;
  int64_t n = 0;
  // A house number that is not numeric, such as "S/N", is accepted without a range check.
  if (!TryStrToInt64(TextoCampo(p, "NUMERO"), n)) return;
  // Both ends belong to the range: for 100 to 198, numbers 100 and 198 pass and 99 is refused.
  if (n >= vNumInicial && n <= vNumFinal) return;
  Mensagem("Número está fora da faixa permitida para esse logradouro!\r\rFaixa: " + std::to_string(vNumInicial) + " à " +
               std::to_string(vNumFinal),
           2);
  if (auto* c = Find<TControl>("dbeNUMERO")) c->SetFocus();
}

// The household position, zero-padded; the micro-area "FA" stays.
void TfrmPaciente::PosicaoExit(const char* campo, int digitos) {
  TClientDataSet& p = dm().cdsPaciente;
  if (!EmEdicao(p)) return;
  std::string t = TextoCampo(p, campo);
  if (t.empty()) return;
  const bool area = std::string(campo) == "AREA";
  int64_t n = 0;
  bool numero = TryStrToInt64(t, n) && n >= 0;
  // Tested before the numeric check, which would reject letters; "fa" is stored as "FA".
  if (std::string(campo) == "MICROAREA" && Utf8Upper(t) == "FA") {
    if (t != "FA") p.FieldByName(campo).SetAsString("FA");
    return;
  }
  // The length is taken from the number, not the text, so leading zeros do not count: "00012" in
  // AREA is 12 and ends as "0012". An AREA of "12345" silently becomes "0000", whereas a MICROAREA
  // of "123" is reported and cleared.
  if (!numero || std::to_string(n).size() > static_cast<size_t>(digitos)) {
    if (area) {
      p.FieldByName(campo).SetAsString("0000");
      return;
    }
    Mensagem("Código inválido", 2);
    p.FieldByName(campo).Clear();
    if (auto* c = Find<TControl>(std::string("dbe") + campo)) c->SetFocus();
    return;
  }
  std::string s = std::to_string(n);
  // The check above guarantees that the number is no longer than digitos; otherwise this unsigned
  // subtraction would wrap to a huge count.
  s = std::string(static_cast<size_t>(digitos) - s.size(), '0') + s;
  if (s != t) p.FieldByName(campo).SetAsString(s);
}

// The new-standard certificate number holds the book, page and term.
void TfrmPaciente::dbeNCERTIDAOExit() {
  TClientDataSet& p = dm().cdsPaciente;
  if (!EmEdicao(p)) return;
  std::string t = TextoCampo(p, "NCERTIDAO");
  if (t.size() <= 30) return;
  // Separators are removed because the parts below are cut at fixed positions.
  std::erase(t, '.');
  t = Trim(t);
  if (size_t h = t.find('-'); h != std::string::npos) t.erase(h, 1);
  // The last part ends at position 30, so a shorter text is left without splitting.
  if (t.size() < 30) return;
  p.FieldByName("LIVRO").SetAsString(t.substr(13, 7));
  p.FieldByName("FOLHA").SetAsString(t.substr(20, 3));
  p.FieldByName("TERMO").SetAsString(t.substr(23, 7));
}

void TfrmPaciente::GeraProntuarioFisico() {
  TClientDataSet& uni = dm().cdsPacUni;
  if (!uni.Active() || !EmEdicao(dm().cdsPaciente)) return;
  if (MensagemConfirmacao("Deseja gerar/atualizar o número do prontuário físico do paciente nesta unidade?", mtConfirmation,
                          mbYesNo) != mrYes)
    return;
  try {
    const int n = GeraID("PRONTUARIO-" + std::to_string(UnidadeAtualSessao()));
    // The number is obtained before the link row enters edit mode, so a failure in GeraID leaves
    // the row's state unchanged.
    if (!EmEdicao(uni)) uni.Edit();
    uni.FieldByName("USOMUN").SetAsString(std::to_string(n));
  } catch (const EAbort&) {
    throw;
  } catch (const std::exception&) {
  }
}

void TfrmPaciente::GeraMatricula() {
  TClientDataSet& p = dm().cdsPaciente;
  if (!p.Active() || p.IsEmpty()) return;
  if (MensagemConfirmacao("Deseja atualizar número do prontuário do paciente?", mtConfirmation, mbYesNo) != mrYes) return;
  try {
    TClientDataSet& ua = dm().cdsUA;
    TField* cad = ua.Active() ? ua.FindField("CD_UNIDADE_CADASTRO") : nullptr;
    // An inactive unit data set, a missing column and a null value all give 0, which selects the
    // common "CADSOCIAL" key below; unit 7 would use "CADSOCIAL-7".
    const int unidade = cad && !cad->IsNull() ? cad->AsInteger() : 0;
    const int n = GeraID(unidade > 0 ? "CADSOCIAL-" + std::to_string(unidade) : std::string("CADSOCIAL"));
    // F3 also works on a patient merely being viewed: the edit starts here, after the confirmation
    // and once a number has been obtained.
    if (!EmEdicao(p)) p.Edit();
    p.FieldByName("NMATRICULA").SetAsInteger(n);
  } catch (const EAbort&) {
    throw;
  } catch (const std::exception&) {
  }
}

// The lookup in the national registry: the institution's certificate variant when a
// certificate valid after today is on record and the bus is not "D", else the
// account variant.
void TfrmPaciente::ConsultaCadastroNacional() {
  TClientDataSet& p = dm().cdsPaciente;
  if (!EmEdicao(p)) return;
  TResultadoTela r = AbreConsultaCadsus(p, true);
  // A dialog closed without a choice, or one that returns no values, leaves the record as it was.
  if (r.ModalResult == 1 && !r.Valores.empty()) ImportaDadosCadsus(r.Valores);
}

void TfrmPaciente::ImportaDadosCadsus(const std::map<std::string, Variant, std::less<>>& linha) {
  TClientDataSet& p = dm().cdsPaciente;
  if (!EmEdicao(p)) return;
  ImportaCadsus(p, linha, lblBairro);
  // The import fills the fields without the user leaving their edits, so the checks for already
  // registered patients are called directly.
  if (!TextoCampo(p, "CPF").empty()) dbeCPFExit(false);
  // The edit state is tested again because the CPF check can end the edit when it finds a
  // registered patient.
  if (EmEdicao(p) && !TextoCampo(p, "NCARTAO").empty()) dbeNCARTAOExit();
}

}  // namespace vel
