/*
 * Prints one LME request by writing the two forms as JSON templates, reading the request and its
 * medicines into cdsAC and cdsACIt, and filling named labels from them. Imprimir calls Prepara,
 * which loads the data, picks the three- or six-month report and lets Preenche write the label
 * texts into rotulos_. The hooks attached by Liga in the constructor read that map while the
 * report is being produced, so Preenche has to run before the report does. Label names tie the
 * parts together: the template, NomesRotulos and Preenche must spell them alike.
 */
#include "documents/lme/u_dm_lme.h"

#include <cstdio>

#include "data/u_log_servidor.h"
#include "data/u_mensagens.h"
#include "data/utf8.h"
#include "documents/lme/u_lme.h"
#include "frame/u_dm.h"
#include "model/u_classe_auto_custo.h"
#include "model/u_classe_auto_custo_item.h"
#include "platform/core/errors.h"
#include "platform/core/settings.h"
#include "platform/report/dataset_pipeline.h"
#include "platform/ui/session.h"
#include "reports/framework/u_mm_relatorio.h"

namespace vel {

TdmiLME& dmiLME() { return SessionInstance<TdmiLME>(); }

namespace {

// --- The official form, in millimetres on letter paper (203 mm of width) ---------

std::string N(double v) {
  // "%g" keeps six significant digits and drops trailing zeros: 5.0 becomes 5 and 85.0 / 3 becomes
  // 28.3333. The longest result fits well within 32 bytes.
  char b[32];
  std::snprintf(b, sizeof b, "%g", v);
  return b;
}

// Returns the font as the last member of an item: it closes its own object but not the item, so
// each caller adds the final brace.
std::string Fonte(double tamanho, bool negrito) {
  return std::string(R"("font": {"size": )") + N(tamanho) + (negrito ? R"(, "bold": true})" : "}");
}

std::string Caixa(double x, double y, double w, double h, bool cinza = false) {
  return R"({"type": "rect", "x": )" + N(x) + R"(, "y": )" + N(y) + R"(, "width": )" + N(w) + R"(, "height": )" + N(h) +
         R"(, "pen": {"width": 0.3})" + (cinza ? R"(, "fill": "#DDDDDD"})" : "}");
}

// The text goes into the JSON as it stands, with no escaping, so a caption must not contain a
// double quote or a backslash.
std::string Fixo(double x, double y, double w, double h, const std::string& texto, double tamanho = 7, bool negrito = false,
                 const char* alinha = "left") {
  return R"({"type": "label", "text": ")" + texto + R"(", "x": )" + N(x) + R"(, "y": )" + N(y) + R"(, "width": )" + N(w) +
         R"(, "height": )" + N(h) + R"(, "align": ")" + alinha + R"(", )" + Fonte(tamanho, negrito) + "}";
}

// A label the print fills (by its name).
std::string Rotulo(const std::string& nome, double x, double y, double w, double h, double tamanho = 7.5,
                   const char* alinha = "left") {
  // The name must also be listed in NomesRotulos: a label left out there gets no hook and keeps
  // its empty text.
  return R"({"type": "label", "name": ")" + nome + R"(", "text": "", "x": )" + N(x) + R"(, "y": )" + N(y) +
         R"(, "width": )" + N(w) + R"(, "height": )" + N(h) + R"(, "align": ")" + alinha + R"(", )" + Fonte(tamanho, false) +
         "}";
}

// A text bound straight to a dataset field, which needs no entry in rotulos_. With a null formato
// the "format" member is left out altogether.
std::string Campo(const std::string& campo, double x, double y, double w, double h, double tamanho = 8,
                  const char* formato = nullptr) {
  return R"({"type": "text", "field": ")" + campo + R"(", "x": )" + N(x) + R"(, "y": )" + N(y) + R"(, "width": )" + N(w) +
         R"(, "height": )" + N(h) + (formato ? std::string(R"(, "format": ")") + formato + "\"" : "") + ", " +
         Fonte(tamanho, false) + "}";
}

std::string Memo(const std::string& campo, double x, double y, double w, double h, double tamanho = 7.5) {
  return R"({"type": "memo", "field": ")" + campo + R"(", "x": )" + N(x) + R"(, "y": )" + N(y) + R"(, "width": )" + N(w) +
         R"(, "height": )" + N(h) + ", " + Fonte(tamanho, false) + "}";
}

// A numbered box of the form with its caption at the top.
std::string Quadro(double x, double y, double w, double h, const std::string& titulo) {
  // Gives two items joined by a comma, the box and its caption, as one string; this works because
  // Formulario joins its entries with the same separator. The caption ends 3.7 mm below the top of
  // the box, which is why the values of most boxes start 4.5 mm below it (box at 26, value at
  // 30.5).
  return Caixa(x, y, w, h) + ",\n" + Fixo(x + 0.8, y + 0.5, w - 1.6, 3.2, titulo, 5.5, true);
}

// Collects the items in a vector and joins them into one JSON document. Both forms share the
// coordinates; seis changes only some captions, the number of month columns and the report's name.
std::string Formulario(bool seis) {
  auto t = [seis](const char* tres, const char* seisMeses) { return std::string(seis ? seisMeses : tres); };
  std::vector<std::string> it;
  it.push_back(
      R"({"type": "image", "name": "imgEmblema", "file": "emblema_lme.png", "x": 0, "y": 0, "width": 18, "height": 18, "fit": "contain"})");
  it.push_back(Fixo(20, 1.5, 70, 4, "Sistema Único de Saúde", 8.5, true));
  it.push_back(Fixo(20, 6.5, 70, 4, "Ministério da Saúde", 8));
  it.push_back(Fixo(20, 11.5, 70, 4, "Secretaria do Estado da Saúde", 8));
  it.push_back(Caixa(92, 0, 111, 18.5));
  it.push_back(Fixo(92, 1, 111, 4.5, " COMPONENTE ESPECIALIZADO DA ASSISTÊNCIA FARMACÊUTICA ", 7.5, true, "center"));
  it.push_back(
      Fixo(92, 6.5, 111, 4.5, " LAUDO DE SOLICITAÇÃO, AVALIZAÇÃO E AUTORIZAÇÃO DE MEDICAMENTO ", 7, true, "center"));
  it.push_back(Fixo(92, 12.5, 111, 4.5, " SOLICITAÇÃO DE MEDICAMENTO(S) ", 8, true, "center"));
  it.push_back(Caixa(0, 20, 203, 5, true));
  it.push_back(Fixo(0, 20.7, 203, 4, "CAMPOS DE PREENCHIMENTO EXCLUSIVO PELO MÉDICO SOLICITANTE", 7.5, true, "center"));
  // 1 to 6: the establishment and the patient.
  it.push_back(Quadro(0, 26, 45, 10, " 1 - Número do CNES* "));
  it.push_back(Campo("CNES", 1.5, 30.5, 42, 5, 9));
  it.push_back(Quadro(
      46, 26, 157, 10,
      t(" 2 - Nome do estabelecimento do médico solicitante ", " 2 - Nome do Estabelecimento do Médico Solicitante ")));
  it.push_back(Campo("NOMEFANTASIA", 47.5, 30.5, 154, 5, 9));
  it.push_back(Quadro(0, 37, 203, 10, " 3 - Nome Completo do Paciente* "));
  it.push_back(Campo("NOME", 1.5, 41.5, 200, 5, 9));
  it.push_back(Quadro(0, 48, 143, 10, " 4 - Nome da Mãe do Paciente* "));
  it.push_back(Campo("MAE", 1.5, 52.5, 140, 5, 9));
  it.push_back(Quadro(144, 48, 29, 10, " 5 - Peso do Paciente* "));
  it.push_back(Rotulo("lblPeso", 145.5, 52.5, 26, 5, 9));
  it.push_back(Quadro(174, 48, 29, 10, " 6 - Altura do Paciente* "));
  it.push_back(Rotulo("lblAltura", 175.5, 52.5, 26, 5, 9));
  // 7 and 8: five medicines with their monthly quantities.
  const int meses = seis ? 6 : 3;
  // The quantity columns share the 85 mm from x = 118 to the right edge at 203: about 28.3 mm each
  // for three months, 14.2 mm for six.
  const double xq = 118, wq = 85.0 / meses;
  it.push_back(Caixa(0, 59, 203, 37));
  it.push_back(Fixo(1, 59.5, 110, 3.2, "7 - Medicamento(s)*", 5.5, true));
  it.push_back(
      Fixo(xq + 1, 59.5, 84, 3.2, t("8 - Quantidade solicitada* ", "8 - Quantidade Solicitada por Mês* "), 5.5, true));
  it.push_back(R"({"type": "line", "orientation": "vertical", "x": )" + N(xq) +
               R"(, "y": 59, "height": 37, "pen": {"width": 0.3}})");
  for (int m = 0; m < meses; ++m) {
    // The narrower six-month columns show just the ordinal, "1º", where the three-month ones show
    // "1º mês".
    const std::string cab = seis ? " " + std::to_string(m + 1) + "º " : std::to_string(m + 1) + "º mês";
    it.push_back(Fixo(xq + m * wq, 63, wq, 3.5, cab, 6.5, true, "center"));
  }
  for (int l = 0; l < lme::kLinhasFormulario; ++l) {
    // Rows are 5.8 mm apart, starting at 67, 72.8, 78.6, 84.4 and 90.2. The last one ends at 94.7,
    // inside the box that ends at 96, so a sixth row would not fit without moving what follows.
    const double y = 67 + l * 5.8;
    const std::string n = std::to_string(l + 1);
    it.push_back(R"({"type": "line", "x": 0, "y": )" + N(y - 0.6) + R"(, "width": 203, "pen": {"width": 0.2}})");
    it.push_back(Fixo(1, y, 4, 4.5, n, 7.5, true));
    it.push_back(Rotulo("lblCodigo" + n, 6, y, 22, 4.5));
    it.push_back(Rotulo("lblMedicamento" + n, 28, y, 89, 4.5));
    // Names count rows and months from 1: the second medicine's third month is lblQtd2_3. Preenche
    // builds the same names.
    for (int m = 0; m < meses; ++m)
      it.push_back(Rotulo("lblQtd" + n + "_" + std::to_string(m + 1), xq + m * wq + 0.5, y, wq - 1.5, 4.5, 7.5, "right"));
  }
  // 9 to 13: the diagnosis, the history and the capacity statement.
  it.push_back(Quadro(0, 97, 40, 10, " 9 - CID-10* "));
  it.push_back(Rotulo("lblCID", 1.5, 101.5, 37, 5, 9));
  it.push_back(Quadro(41, 97, 162, 10, " 10 - Diagnóstico "));
  it.push_back(Campo("DIAGNOSTICO", 42.5, 101.5, 159, 5, 8));
  it.push_back(Quadro(0, 108, 203, 24, " 11 - Anamnese* "));
  it.push_back(Memo("ANAMNESE", 1.5, 112, 200, 19.5));
  it.push_back(Quadro(0, 133, 203, 20,
                      t(" 12 - Paciente realizou tratamentos prévio ou está em tratamento da doença?* ",
                        " 12 - Paciente Realizou Tratamentos Prévio ou está em Tratamento da Doença?* ")));
  it.push_back(Rotulo("lblTratamentoSim", 1.5, 137.5, 32, 4.5));
  it.push_back(Rotulo("lblTratamentoNao", 1.5, 142.5, 32, 4.5));
  it.push_back(Memo("TRATAMENTOS", 34, 137.5, 167.5, 15));
  it.push_back(Quadro(0, 154, 203, 27, " 13 - ATESTADO DE CAPACIDADE* "));
  it.push_back(
      R"({"type": "memo", "text": " A solicitação do medicamento deverá ser realizada pelo paciente. Entretanto, fica dispensada a obrigatoriedade da presença física do paciente considerado incapaz de acordo com os artigos 3º e 4º do Código Civil. O paciente é considerado incapaz?", "x": 1.5, "y": 158, "width": 200, "height": 7.5, "font": {"size": 6.5}})");
  it.push_back(Rotulo("lblCapacidade", 1.5, 166.5, 45, 4.5));
  it.push_back(Fixo(48, 166.5, 30, 4.5, "Nome do Responsável", 6.5, true));
  it.push_back(Campo("RESPONSAVEL", 78, 166.2, 123, 4.8, 8));
  it.push_back(R"({"type": "line", "x": 78, "y": 171, "width": 123, "pen": {"width": 0.2}})");
  it.push_back(Fixo(1.5, 173.5, 200, 4,
                    "Indicar o nome do responsável pelo paciente, o qual poderá realizar a solicitação do medicamento", 6));
  // 14 to 17: the prescriber.
  it.push_back(Quadro(0, 182, 66, 14, t(" 14 - Nome do médico solicitante* ", " 14 - Nome do Médico Solicitante* ")));
  it.push_back(Campo("MEDICO", 1.5, 187, 63, 5, 7.5));
  it.push_back(Quadro(67, 182, 32, 14, t(" 15 - Data da solicitação* ", " 15 - Data da Solicitação* ")));
  it.push_back(Campo("DATA", 68.5, 187, 29, 5, 8.5, "dd/mm/yyyy"));
  it.push_back(
      Quadro(100, 182, 57, 14,
             t(" 16 - Número do documento do médico solicitante* ", " 16 - Número do Documento do Médico Solicitante* ")));
  it.push_back(Rotulo("lblDocumentoMedico", 101.5, 186, 54, 4.5));
  it.push_back(Rotulo("lblNumeroMedico", 101.5, 190.5, 54, 4.5, 8.5));
  it.push_back(
      Quadro(158, 182, 45, 14, t(" 17 - Assinatura e carimbo do médico* ", " 17 - Assinatura e Carimbo do Médico* ")));
  // 18 to 23: who filled the form in, race, contacts and signature.
  it.push_back(Quadro(0, 197, 203, 13, "18 - CAMPOS ABAIXO PREENCHIDOS POR*:"));
  it.push_back(Fixo(1.5, 200.8, 200, 4,
                    "[  ] Paciente  [  ] Mãe do Paciente  [  ] Responsável (descrito item 13)  [  ] Médico Solicitante", 7));
  it.push_back(Fixo(1.5, 205, 36, 4, "[x ] Outro, informar nome:", 7));
  it.push_back(Campo("MEDICO_PREENCHEU", 38, 204.7, 100, 4.5, 7.5));
  it.push_back(Fixo(140, 205, 12, 4, "e CPF: ", 7));
  it.push_back(Campo("CPF_MEDICO_PREENCHEU", 152, 204.7, 50, 4.5, 7.5));
  it.push_back(Quadro(0, 211, 203, 14,
                      t(" 19 - Raça/Cor/Etnia informado pelo paciente ou responsável* ",
                        " 19 - Raça/Cor/Etnia informado pelo Paciente ou Responsável* ")));
  // The index is the box number of lme::kCaixasRaca. The first five boxes share a line and the
  // sixth goes below; box 4, whose text asks for the ethnic group, ends at x = 131, just before
  // the DE_ETNIA field at 132.
  const double xr[] = {1.5, 24, 45, 66, 91, 1.5}, yr[] = {215, 215, 215, 215, 215, 220}, wr[] = {22, 20, 20, 24, 40, 40};
  for (int i = 0; i < 6; ++i) it.push_back(Rotulo("lblRaca" + std::to_string(i), xr[i], yr[i], wr[i], 4.5, 7));
  it.push_back(Campo("DE_ETNIA", 132, 214.7, 70, 4.5, 7.5));
  it.push_back(Quadro(0, 226, 62, 14, " 20 - Telefone(s) para contato do paciente "));
  it.push_back(Campo("FONE", 1.5, 230.5, 59, 4.5, 8));
  it.push_back(Campo("FONE2", 1.5, 235, 59, 4.5, 8));
  it.push_back(Quadro(63, 226, 70, 14, t(" 21 - Número do documento do paciente", " 21 - Número do Documento do Paciente")));
  it.push_back(Rotulo("lblDocumentoPaciente", 64.5, 230.5, 67, 4.5));
  it.push_back(Rotulo("lblNumeroPaciente", 64.5, 235, 67, 4.5, 8.5));
  it.push_back(Quadro(134, 226, 69, 14, t(" 22 - Correio eletrônico do paciente ", " 22 - Email do Paciente ")));
  it.push_back(Quadro(0, 241, 203, 15, " 23 - Assinatura responsável pelo preenchimento*  "));

  // Letter paper is 215.9 mm wide, so margins of 6.35 mm leave 203.2 mm for the 203 mm drawing.
  // The band's 257 mm hold the last box, which ends at 256. "Processo" must be the name the
  // constructor gives to the pipeline over cdsAC.
  std::string s = std::string(R"({"format": "velantrio-report", "version": 1, "name": ")") + (seis ? "LME6" : "LME") +
                  R"(", "title": "LME - Laudo de Solicitação, Avaliação e Autorização de Medicamentos",
  "page": {"paper": "Letter", "orientation": "portrait", "margins": 6.35},
  "font": {"family": "DejaVu Sans", "size": 8},
  "pipeline": "Processo",
  "bands": {"detail": {"name": "bndFormulario", "height": 257, "items": [
)";
  for (size_t i = 0; i < it.size(); ++i) s += (i ? ",\n" : "") + it[i];
  // Closes, in order, the items, the detail band, the bands and the document.
  s += "]}}}";
  return s;
}

const std::string& Template(bool seis) {
  // Both forms are built once, on the first call, whichever one is asked for. Being static, they
  // outlive the callers, so the views returned by Template3 and Template6 stay valid.
  static const std::string tres = Formulario(false), seisMeses = Formulario(true);
  return seis ? seisMeses : tres;
}

// Every label the print fills, by name.
std::vector<std::string> NomesRotulos() {
  // These names have to match those given to Rotulo in Formulario. With five rows there are 56: 10
  // single ones, 8 for each row and 6 for race.
  std::vector<std::string> n = {
      "lblPeso",       "lblAltura",          "lblCID",          "lblTratamentoSim",     "lblTratamentoNao",
      "lblCapacidade", "lblDocumentoMedico", "lblNumeroMedico", "lblDocumentoPaciente", "lblNumeroPaciente"};
  for (int l = 1; l <= lme::kLinhasFormulario; ++l) {
    n.push_back("lblCodigo" + std::to_string(l));
    n.push_back("lblMedicamento" + std::to_string(l));
    // Six months are listed for both reports. In a three-month print months 4 to 6 keep the empty
    // text Preenche gave them.
    for (int m = 1; m <= 6; ++m) n.push_back("lblQtd" + std::to_string(l) + "_" + std::to_string(m));
  }
  for (int i = 0; i < 6; ++i) n.push_back("lblRaca" + std::to_string(i));
  return n;
}

std::string PastaImagens() {
  std::string p = Settings::Process().Get("Relatorios", "PastaImagens", "files/imagens");
  // A setting that is present but empty also gives the default folder.
  return p.empty() ? std::string("files/imagens") : p;
}

}  // namespace

std::string_view TdmiLME::Template3() { return Template(false); }
std::string_view TdmiLME::Template6() { return Template(true); }

TdmiLME::TdmiLME(TComponent* owner) : TDataModule(owner, "dmiLME") {
  // The pipelines must exist before Liga, which dereferences them. Their names are the ones the
  // templates and the destructor use.
  ppProcesso_ = std::make_unique<report::DataSetPipeline>("Processo", cdsAC);
  ppMedicamentos_ = std::make_unique<report::DataSetPipeline>("Medicamentos", cdsACIt);
  // Registers the built-in form as the one Prepara returns to through CarregaTemplateOriginal.
  LME.SetTemplateOriginal(Template(false));
  LME6.SetTemplateOriginal(Template(true));
  Liga(LME);
  Liga(LME6);
}

// Members are destroyed in reverse order of declaration, so the pipelines go before the reports.
// They are taken out of both reports here, while everything still exists.
TdmiLME::~TdmiLME() {
  for (TReport* r : {&LME, &LME6})
    for (const char* n : {"Processo", "Medicamentos"}) r->RemovePipeline(n);
}

void TdmiLME::Liga(TReport& Rel) {
  Rel.AddPipeline(*ppProcesso_);
  Rel.AddPipeline(*ppMedicamentos_);
  // The hooks are attached once but look the text up at print time, so later prints need no new
  // hooks. Each one captures its own copy of the name, because the list is a temporary that ends
  // with the loop.
  for (const std::string& n : NomesRotulos())
    Rel.OnGetText(n, [this, n](report::HookContext& c) {
      // find, unlike the [] operator, adds nothing to the map; a name with no entry prints blank.
      auto it = rotulos_.find(n);
      c.Text = it == rotulos_.end() ? std::string() : it->second;
    });
}

// The marks and rows of the form, every one written again at each print.
void TdmiLME::Preenche(bool Seis) {
  // Starting from empty texts keeps one request from showing another's data: after a print with
  // five medicines, one with two leaves rows 3 to 5 blank.
  rotulos_.clear();
  for (const std::string& n : NomesRotulos()) rotulos_[n].clear();
  // A field that the query does not bring counts as empty, like one holding only spaces.
  auto texto = [this](const char* campo) {
    TField* f = cdsAC.FindField(campo);
    return f ? Trim(f->AsString()) : std::string();
  };
  const std::string peso = texto("PESO"), altura = texto("ALTURA");
  // The unit is added only to an existing value, so the box stays blank instead of showing a lone
  // "kg".
  rotulos_["lblPeso"] = peso.empty() ? "" : peso + "kg";
  rotulos_["lblAltura"] = altura.empty() ? "" : altura + "cm";
  int linha = 0;
  // Medicines after the fifth are left out of the form, in the order cdsACIt holds them.
  for (int i = 0; i < cdsACIt.RecordCount() && linha < lme::kLinhasFormulario; ++i) {
    cdsACIt.WithRecord(i, [&] {
      const std::string n = std::to_string(++linha);
      const std::string codigo = Trim(cdsACIt.FieldByName("CD_PROCED").AsString());
      rotulos_["lblCodigo" + n] = codigo;
      // A medicine without a procedure code is printed from DE_MEDICAMENTO, one with a code from
      // NOME.
      rotulos_["lblMedicamento" + n] = codigo.empty() ? Trim(cdsACIt.FieldByName("DE_MEDICAMENTO").AsString())
                                                      : Trim(cdsACIt.FieldByName("NOME").AsString());
      // The form has a single CID-10 box, filled from the first medicine alone.
      if (linha == 1) rotulos_["lblCID"] = Trim(cdsACIt.FieldByName("CID_1").AsString());
      const char* qtds[] = {"QTD", "QTD2", "QTD3", "QTD4", "QTD5", "QTD6"};
      for (int m = 0; m < (Seis ? 6 : 3); ++m) {
        TField& q = cdsACIt.FieldByName(qtds[m]);
        // A null quantity prints blank, while a stored zero prints "0".
        rotulos_["lblQtd" + n + "_" + std::to_string(m + 1)] = q.IsNull() ? "" : lme::Quantidade(q.AsFloat());
      }
    });
  }
  const lme::TMarcasTratamento t = lme::MarcaTratamentos(texto("TRATAMENTOS"));
  rotulos_["lblTratamentoSim"] = t.Sim;
  rotulos_["lblTratamentoNao"] = t.Nao;
  rotulos_["lblCapacidade"] = lme::MarcaCapacidade(texto("FLG_CAPAZ"));
  // The prescriber and the patient follow the same rule: the CNS is printed when there is one,
  // otherwise the CPF.
  const lme::TMarcaDocumento medico = lme::MarcaDocumento(texto("CNS_MEDICO"), texto("CPF_MEDICO"));
  rotulos_["lblDocumentoMedico"] = medico.Marcas;
  rotulos_["lblNumeroMedico"] = medico.Numero;
  const lme::TMarcaDocumento paciente = lme::MarcaDocumento(texto("NCARTAO"), texto("CPF"));
  rotulos_["lblDocumentoPaciente"] = paciente.Marcas;
  rotulos_["lblNumeroPaciente"] = paciente.Numero;
  // For an unknown code raca is -1, which equals no index, so all six boxes are printed unmarked.
  const int raca = lme::CaixaRaca(texto("CD_RACA"));
  for (int i = 0; i < 6; ++i) rotulos_["lblRaca" + std::to_string(i)] = lme::CaixaTexto(i, i == raca);
}

// Usable without Imprimir, but Codigo must be set first. It reads the data again on every call,
// and the report it returns is one of this module's two members, not a copy.
TReport& TdmiLME::Prepara() {
  Tdm& d = dm();
  auto abre = [&](TClientDataSet& cds, const std::string& sql) {
    // Both reads go through the one cdsGet_Data of dm(), so it is closed before it takes a new
    // command and again once its rows are in cds.
    d.cdsGet_Data.Close();
    d.cdsGet_Data.SetCommandText(sql);
    d.cdsGet_Data.Params.ParamByName("ID_AUTO_CUSTO").SetAsInteger(Codigo);
    cds.Close();
    d.cdsGet_Data.OpenSetDataTo(cds);
    d.cdsGet_Data.Close();
  };
  abre(cdsAC, TAuto_custo.Get_SQL(2));
  abre(cdsACIt, TAuto_custo_item.Get_SQL(2));
  // The emptiness test comes first so that TP_VIGENCIA is read only from an existing record. Just
  // "6" gives the six-month form; a blank or any other value gives the three-month one.
  const bool seis = !cdsAC.IsEmpty() && Trim(cdsAC.FieldByName("TP_VIGENCIA").AsString()) == "6";
  TReport& rel = seis ? LME6 : LME;
  // The origin's stored layout over the built-in form, never the one loaded before.
  rel.CarregaTemplateOriginal();
  CarregaLayoutPadrao(rel, seis ? "AC_LME6" : "AC_LME");
  // The template names the emblem by file name alone; this is the folder it is looked up in.
  rel.SetImageFolder(PastaImagens());
  // A half-filled form is not printed.
  try {
    Preenche(seis);
  } catch (const std::exception& e) {
    // The cause goes to the server log with the request's number, while the caller gets only the
    // general message. Labels filled before the failure are cleared by the next Preenche.
    LogServidor(std::string("LME ") + std::to_string(Codigo) + ": " + e.what());
    throw Exception("Erro ao imprimir LME!");
  }
  return rel;
}

void TdmiLME::Imprimir() {
  TReport& rel = Prepara();
  // Whether the request exists is known only after Prepara has opened cdsAC. Prepara itself does
  // not report a missing one, so code that calls it directly has to test cdsAC too.
  if (cdsAC.IsEmpty()) {
    MensagemIcone("LME " + std::to_string(Codigo) + " não encontrada!", mtInformation);
    return;
  }
  // Set at every print, because the same report objects serve screen and printer in turn.
  rel.DeviceType = DiretoImpressora ? "Printer" : "Screen";
  ImprimeRelatorio(&rel == &LME6 ? "rpt_laudo_lme6" : "rpt_laudo_lme", rel);
}

}  // namespace vel
