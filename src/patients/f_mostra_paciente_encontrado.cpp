/*
 * Shows the patients found by a caller's query, one at a time and read-only, and lets the user
 * import one into the patient record under edit. MostraPacientesEncontrados loads the rows into
 * the form's cdsMostra, whose events keep the counter and the import button up to date. The import
 * reads the chosen patient again by NMATRICULA and copies a fixed set of columns into the data
 * module's cdsPaciente. Both queries run through the data module's cdsGet_Data, which has to be
 * closed after each load so that the next one can use it.
 */
#include "patients/f_mostra_paciente_encontrado.h"

#include <string>

#include "data/u_mensagens.h"
#include "frame/u_dm.h"
#include "model/u_classe_cadsocial.h"
#include "platform/ui/layout.h"
#include "platform/ui/session.h"

namespace vel {

// The instance belongs to the session. MostraPacientesEncontrados frees it after use, so the next
// search starts on a newly built form.
TfrmMostra_Pacientes_Encontrados& frmMostra_Pacientes_Encontrados() {
  return SessionInstance<TfrmMostra_Pacientes_Encontrados>();
}

// The columns btnImportarClick copies. The null pointer ends its loop, so new names go before it;
// a name absent from either dataset is skipped there.
const char* const kColunasImportacao[] = {"NOME",
                                          "SEXO",
                                          "DATANASCIMENTO",
                                          "NCARTAO",
                                          "CPF",
                                          "CD_RACA",
                                          "CD_ETNIA",
                                          "MAE",
                                          "PAI",
                                          "ESUS_APELIDO",
                                          "ESTADO_CIVIL",
                                          "CONJUGE",
                                          "SCONJUGAL",
                                          "RELIGIAO",
                                          "PROFISSAO",
                                          "CD_CBO_PROFISSAO",
                                          "ESCOLARIDADE",
                                          "EMPRESA",
                                          "EMPRESA_FONE",
                                          "RG",
                                          "CD_TIPOIDENT",
                                          "UFRG",
                                          "DTEMRG",
                                          "PIS",
                                          "FLG_NACIONALIDADE",
                                          "CD_NACIONALIDADE",
                                          "DTCHEGADABRASIL",
                                          "DTNATURALIZACAO",
                                          "PORTNATURA",
                                          "MUNNASCTO",
                                          "SANGUE",
                                          "TIPOCERTIDAO",
                                          "NCERTIDAO",
                                          "NOMECARTORIO",
                                          "LIVRO",
                                          "FOLHA",
                                          "TERMO",
                                          "DTEMCERTIDAO",
                                          "DISTCERTNASCIMENTO",
                                          "COCERTNASCIMENTO",
                                          "CARTTRABALHO",
                                          "SERIE",
                                          "UFCARTEIRA",
                                          "DTEMCARTEIRA",
                                          "TITULOELEITOR",
                                          "ZONA",
                                          "SECAO",
                                          "FONE",
                                          "FONE2",
                                          "CELULAR",
                                          "EMAIL",
                                          "CD_LOGRADOURO",
                                          "ENDERECO",
                                          "NUMERO",
                                          "COMPLEMENTO",
                                          "CD_BAIRRO",
                                          "CEP",
                                          "CD_MUNICIPIO",
                                          nullptr};

namespace {

// The field controls are not laid out here but built from kCampos. btnCancelar closes the form
// through its ModalResult, while btnImportar has none because its handler sets the result only
// once the copy has succeeded.
constexpr TLayoutRow kLayout[] = {
    {.Name = "frmMostra_Pacientes_Encontrados",
     .Bounds = {0, 0, 900, 520},
     .Caption = ".: Paciente(s) encontrado(s) com as mesmas características (1º Nome, 1º Nome da Mãe e Nascimento)"},
    {.Name = "pnRodape", .Align = alBottom, .Height = 42},
    {.Name = "btnImportar", .Parent = "pnRodape", .Bounds = {8, 7, 90, 28}},
    {.Name = "btnCancelar", .Parent = "pnRodape", .Bounds = {102, 7, 90, 28}, .ModalResult = 2},
    {.Name = "btnPrimeiro", .Parent = "pnRodape", .Bounds = {600, 7, 40, 28}},
    {.Name = "btnAnterior", .Parent = "pnRodape", .Bounds = {643, 7, 40, 28}},
    {.Name = "btnProximo", .Parent = "pnRodape", .Bounds = {686, 7, 40, 28}},
    {.Name = "btnUltimo", .Parent = "pnRodape", .Bounds = {729, 7, 40, 28}},
    {.Name = "lblRegistro", .Parent = "pnRodape", .Bounds = {780, 12, 100, 20}},
    {.Name = "pgcDados", .Align = alClient},
    {.Name = "tsPessoais", .Parent = "pgcDados", .Caption = "Dados Pessoais"},
    {.Name = "tsDomicilio", .Parent = "pgcDados", .Caption = "Dados do Domicílio"},
    {.Name = "tsDocumentacao", .Parent = "pgcDados", .Caption = "Documentação"},
    {.Name = "tsProgramas", .Parent = "pgcDados", .Caption = "Programas / Características"},
};

// One read-only control. Aba picks the page: 'P' personal, 'E' address, 'D' documents, any other
// letter the programs page. Campo is both the field of cdsMostra and, after "chk" or "dbe", the
// control's name.
struct TCampoMostra {
  char Aba;
  const char* Campo;
  const char* Rotulo;
  int Largura;
  bool Marca = false;  // a "S"/"T" flag shown as a check box
};

// The order within a page is the order on the screen, left to right and then down, so moving an
// entry shifts those after it on the same page.
const TCampoMostra kCampos[] = {
    {'P', "NMATRICULA", "Matrícula", 100},
    {'P', "NOME", "Nome", 420},
    {'P', "SEXO", "Sexo", 60},
    {'P', "DATANASCIMENTO", "Nascimento", 120},
    {'P', "NCARTAO", "Cartão SUS", 160},
    {'P', "PAI", "Nome do Pai", 360},
    {'P', "MAE", "Nome da Mãe", 360},
    {'P', "ESUS_APELIDO", "Nome Social", 300},
    {'P', "RACA", "Raça/Cor", 150},
    {'P', "CD_ETNIA", "Etnia", 80},
    {'P', "ESTADO_CIVIL", "Estado Civil", 150},
    {'P', "CONJUGE", "Cônjuge", 260},
    {'P', "PROFISSAO", "Profissão", 250},
    {'P', "FLG_FLUTUANTE", "Paciente Flutuante", 200, true},
    {'E', "ENDERECO", "Endereço", 360},
    {'E', "NUMERO", "Número", 80},
    {'E', "COMPLEMENTO", "Complemento", 150},
    {'E', "BAIRRO", "Bairro", 250},
    {'E', "CEP", "CEP", 110},
    {'E', "MUNICIPIO", "Município", 250},
    {'E', "UF", "UF", 50},
    {'E', "SEGMENTO", "Segmento", 70},
    {'E', "AREA", "Área", 70},
    {'E', "MICROAREA", "Micro Área", 70},
    {'E', "FAMILIA", "Família", 70},
    {'E', "USOMUN", "Uso Municipal", 150},
    {'E', "FONE", "Fone Residencial", 130},
    {'E', "CELULAR", "Celular", 130},
    {'D', "RG", "RG", 140},
    {'D', "UFRG", "UF", 50},
    {'D', "DTEMRG", "Emissão", 120},
    {'D', "CPF", "CPF", 130},
    {'D', "PIS", "PIS", 120},
    {'D', "NACIONALIDADE", "País de Origem", 220},
    {'D', "NATURALIDADE", "Naturalidade", 220},
    {'D', "NCERTIDAO", "Certidão", 320},
    {'D', "LIVRO", "Livro", 80},
    {'D', "FOLHA", "Folha", 70},
    {'D', "TERMO", "Termo", 80},
    {'D', "TITULOELEITOR", "Título de Eleitor", 130},
    {'G', "DEF_AUDITIVA", "Auditiva", 200, true},
    {'G', "DEF_VISUAL", "Visual", 200, true},
    {'G', "DEF_FISICA", "Física", 200, true},
    {'G', "HIPERTENSO", "Hipertenso", 200, true},
    {'G', "DIABETICO", "Diabético", 200, true},
    {'G', "GESTANTE", "Gestante", 200, true},
    {'G', "ESUS_ACAMADO", "Acamado", 200, true},
    {'G', "ALERTA", "Alertas / Informações Importantes: ", 800},
};

}  // namespace

TfrmMostra_Pacientes_Encontrados::TfrmMostra_Pacientes_Encontrados(TComponent* owner)
    : TForm(owner, "frmMostra_Pacientes_Encontrados") {
  SetBorderStyle(bsDialog);
  ApplyLayout(*this, kLayout);
  dsMostra.SetDataSet(&cdsMostra);
  dsMostra.AutoEdit = false;
  // Each page has its own running position, so entries of different pages could be mixed in the
  // table without disturbing each other.
  int x[4] = {8, 8, 8, 8}, y[4] = {8, 8, 8, 8};
  for (const TCampoMostra& c : kCampos) {
    int i = c.Aba == 'P' ? 0 : c.Aba == 'E' ? 1 : c.Aba == 'D' ? 2 : 3;
    TTabSheet& aba = i == 0 ? tsPessoais : i == 1 ? tsDomicilio : i == 2 ? tsDocumentacao : tsProgramas;
    // A control that would pass 880 starts a new line, and the step down depends on that control's
    // own kind. On the personal page the first four widths, 100, 420, 60 and 120, each with a gap
    // of 6, bring x from 8 to 732; NCARTAO would end at 892, so it goes to x 8, y 66.
    if (x[i] + c.Largura > 880) {
      x[i] = 8;
      y[i] += c.Marca ? 28 : 58;
    }
    if (c.Marca) {
      auto& b = Create<TDBCheckBox>(std::string("chk") + c.Campo);
      b.SetDataSource(&dsMostra);
      b.SetDataField(c.Campo);
      b.SetCaption(c.Rotulo);
      // The flag columns use two codes for yes: DEF_VISUAL is ticked on "S", HIPERTENSO on "T". A
      // new flag stored as "S" has to be added to this test, or its box stays unticked.
      b.ValueChecked = std::string(c.Campo).rfind("DEF_", 0) == 0 || std::string(c.Campo) == "ESUS_ACAMADO" ? "S" : "T";
      b.SetReadOnly(true);
      b.SetParent(&aba);
      // Outside the 'G' page check boxes share the page with edits 56 high, so they are set 26
      // lower than the top of their line.
      b.SetBounds(x[i], y[i] + (c.Aba == 'G' ? 0 : 26), c.Largura, 26);
    } else {
      auto& e = Create<TDBEdit>(std::string("dbe") + c.Campo);
      e.SetDataSource(&dsMostra);
      e.SetDataField(c.Campo);
      e.SetFieldLabel(c.Rotulo);
      e.SetReadOnly(true);
      e.SetParent(&aba);
      e.SetBounds(x[i], y[i], c.Largura, 56);
    }
    x[i] += c.Largura + 6;
  }
  btnImportar.OnClick = [this](TComponent&) { btnImportarClick(); };
  btnPrimeiro.OnClick = [this](TComponent&) {
    if (cdsMostra.Active()) cdsMostra.First();
  };
  btnAnterior.OnClick = [this](TComponent&) {
    if (cdsMostra.Active()) cdsMostra.Prior();
  };
  btnProximo.OnClick = [this](TComponent&) {
    if (cdsMostra.Active()) cdsMostra.Next();
  };
  btnUltimo.OnClick = [this](TComponent&) {
    if (cdsMostra.Active()) cdsMostra.Last();
  };
  cdsMostra.AfterScroll = [this](TDataSet&) { Conta(); };
  cdsMostra.AfterOpen = [this](TDataSet&) {
    // FindField gives null for a missing column, so a query without FLG_FLUTUANTE merely hides the
    // import button instead of failing.
    TField* f = cdsMostra.FindField("FLG_FLUTUANTE");
    btnImportar.SetVisible(!cdsMostra.IsEmpty() && f && !f->IsNull() && f->AsString() == "T");
    Conta();
  };
  OnShow = [this](TForm&) {
    pgcDados.SetActivePage(&tsPessoais);
    Conta();
  };
}

// True means patients were found, whether the user looked at them, imported one or declined to
// look; nao alone tells the refusal apart. False covers both an empty result and a failed query,
// as errors other than EAbort are not passed on. A null pergunta opens the form without asking.
bool MostraPacientesEncontrados(const std::string& sql, const std::vector<std::pair<std::string, Variant>>& params,
                                const std::string& titulo, const char* pergunta, bool* nao) {
  TUniClientDataSet& g = dm().cdsGet_Data;
  if (nao) *nao = false;
  try {
    TfrmMostra_Pacientes_Encontrados& m = frmMostra_Pacientes_Encontrados();
    g.Close();
    g.SetCommandText(sql);
    for (auto& [n, v] : params) g.Params.ParamByName(n).SetValue(v);
    g.OpenSetDataTo(m.cdsMostra);
    // The rows now live in cdsMostra, and cdsGet_Data must be free before the form is shown,
    // because the import button runs its own query through it.
    g.Close();
    if (m.cdsMostra.IsEmpty()) {
      Session::Current().FreeInstance(m);
      return false;
    }
    // Anything but Yes counts as a refusal, including closing the question. The result is still
    // true, since matching patients do exist.
    if (pergunta && MensagemConfirmacao(pergunta, mtConfirmation, mbYesNo) != mrYes) {
      if (nao) *nao = true;
      Session::Current().FreeInstance(m);
      return true;
    }
    m.SetCaption(titulo);
    m.cdsMostra.First();
    m.ShowModal();
    Session::Current().FreeInstance(m);
    return true;
  } catch (const EAbort&) {
    // Rethrown so that an abort reaches the caller instead of being taken for an empty result.
    throw;
  } catch (const std::exception&) {
    g.Close();
    return false;
  }
}

void TfrmMostra_Pacientes_Encontrados::Conta() {
  // RecNo counts from 1, so the second of five patients reads "2/5"; a closed or empty list reads
  // "0/0".
  const bool tem = cdsMostra.Active() && !cdsMostra.IsEmpty();
  lblRegistro.SetCaption(tem ? std::to_string(cdsMostra.RecNo()) + "/" + std::to_string(cdsMostra.RecordCount()) : "0/0");
}

void TfrmMostra_Pacientes_Encontrados::btnImportarClick() {
  if (!cdsMostra.Active() || cdsMostra.IsEmpty()) return;
  Tdm& d = dm();
  // Two datasets bear the same name: destino is the data module's record under edit, while the
  // bare cdsPaciente below is the form's own and holds the row read for the import.
  TClientDataSet& destino = d.cdsPaciente;
  try {
    cdsPaciente.Close();
    TUniClientDataSet& g = d.cdsGet_Data;
    g.Close();
    // The list came from the caller's SQL, which need not contain the columns to import, so the
    // patient is read again in full by its number.
    g.SetCommandText(TCadsocial.Get_SQL(2));
    g.Params.ParamByName("NMATRICULA").SetValue(cdsMostra.FieldByName("NMATRICULA").Value());
    g.OpenSetDataTo(cdsPaciente);
    g.Close();
    // A record already being inserted or edited is left in that state, which keeps what was
    // entered in the columns outside the list. Nothing is posted here: the copied values wait in
    // destino for whoever saves the record.
    if (destino.State() != dsInsert && destino.State() != dsEdit) destino.Edit();
    // Who the person is, documents, contacts and address: the new record keeps its
    // own number, situation, floating flag and stamps.
    for (const char* const* c = kColunasImportacao; *c; ++c) {
      TField* de = cdsPaciente.FindField(*c);
      TField* para = destino.FindField(*c);
      // The value is copied whatever destino already holds, so an entry typed in a listed column
      // is replaced.
      if (de && para) para->SetValue(de->Value());
    }
    cdsPaciente.Close();
    // Reached only after the whole copy. On an error the result is not set, so the form stays open
    // after the message and another patient can be tried.
    SetModalResult(1);
    Close();
  } catch (const EAbort&) {
    throw;
  } catch (const std::exception& e) {
    Mensagem(std::string("Não foi possível importar!\r\rErro: ") + e.what(), 1);
    cdsPaciente.Close();
  }
}

}  // namespace vel
