/*
 * Gathers one encounter sheet of the session's unit into a set of client datasets and turns them
 * into a printout, a stored PDF or the data behind the layout manager. The constructor binds each
 * dataset to the report under a pipeline name. A print or PDF run then goes AbreDados,
 * CarregaLayout, output and Fecha. The shared cdsGet_Data of dm() carries each query in turn, so
 * its command and rows last only until the next load. Ficha, Layout and DiretoImpressora are read
 * from the module, so a caller sets them before the call.
 */
#include "documents/sheet/u_dm_ficha_preenchida.h"

#include <filesystem>
#include <fstream>

#include "data/u_classe_base.h"
#include "data/u_funcoes_data.h"
#include "data/u_grava_dados.h"
#include "data/u_log_servidor.h"
#include "data/u_mensagens.h"
#include "data/u_rotinas_dataset.h"
#include "data/utf8.h"
#include "ficha_preenchida_template.h"
#include "documents/u_pdf_armazenado.h"
#include "frame/u_dm.h"
#include "frame/u_dm_velantrio.h"
#include "frame/u_mm.h"
#include "model/u_classe_encaminhamento.h"
#include "model/u_classe_auto_custo.h"
#include "model/u_classe_cidficha.h"
#include "model/u_classe_fichaatendimento.h"
#include "model/u_classe_fichaatendimento_atestado.h"
#include "model/u_classe_fichaatendimento_cronograma.h"
#include "model/u_classe_fichaatendimento_customizado.h"
#include "model/u_classe_fichaatendimento_evolucao.h"
#include "model/u_classe_fichaatendimento_vacina.h"
#include "model/u_classe_procedficha.h"
#include "model/u_classe_producao.h"
#include "model/u_classe_receita.h"
#include "platform/core/datetime.h"
#include "platform/core/errors.h"
#include "platform/core/files.h"
#include "platform/core/settings.h"
#include "platform/report/dataset_pipeline.h"
#include "platform/text/format.h"
#include "platform/ui/session.h"
#include "reports/framework/u_cache_layout.h"
#include "reports/framework/u_classe_fichaatendimento_pdf.h"
#include "reports/framework/u_mm_relatorio.h"

namespace vel {

TdmiFichaPreenchida& dmiFichaPreenchida() { return SessionInstance<TdmiFichaPreenchida>(); }

namespace {

namespace fs = std::filesystem;

constexpr const char* kOftalmo =
    "SELECT O.* FROM FICHAATENDIMENTO_OFTALMO O WHERE (O.CD_UNIDADE = :CD_UNIDADE) AND (O.NFICHA = :NFICHA)";

// Gives an empty text when the unit dataset is closed or has no row, so callers get no exception
// from here; they pass the text through StrToIntSeguro before binding it as a parameter.
std::string UnidadeAtual() {
  TClientDataSet& ua = dm().cdsUA;
  return ua.Active() && !ua.IsEmpty() ? ua.FieldByName("CD_UNIDADE").AsString() : std::string();
}

}  // namespace

std::string_view TdmiFichaPreenchida::TemplateFichaPreenchida() { return ficha_preenchida_template(); }

// Unit 12 and sheet 89 give FICHA_12-89.pdf, or FICHA_12-89_cert.pdf when signed, so a signed copy
// and an unsigned one never share a file. Imprimir and GerarPDF both take their names from here
// and must go on doing so to meet at the same file.
std::string TdmiFichaPreenchida::ArquivoPdf(const std::string& Unidade, int Ficha, bool Assinado) {
  const std::string nome = "FICHA_" + Unidade + "-" + std::to_string(Ficha) + (Assinado ? "_cert.pdf" : ".pdf");
  return (fs::path(PastaPdfArmazenados()) / nome).string();
}

TdmiFichaPreenchida::TdmiFichaPreenchida(TComponent* owner) : TDataModule(owner, "dmiFichaPreenchida") {
  // Made before this module, the shared modules outlive it: its end still reaches them.
  dmVel();
  // The texts are the names layouts bind to, so a renamed entry no longer matches the layouts
  // already stored. Cab differs from the rest: it reads the unit dataset of dm(), not one of this
  // module.
  const std::pair<const char*, TClientDataSet*> pp[] = {
      {"FichaAtendimento", &cdsFicAte}, {"Procedimentos", &cdsProFic}, {"CIDs", &cdsCIDFic},
      {"Enfermagem", &cdsEnf},          {"Cab", &dm().cdsUA},          {"Receitas", &cdsRecFic},
      {"Prescricoes", &cdsPreFic},      {"Atestados", &cdsAteFic},     {"SADTs", &cdsExaFic},
      {"Guias", &cdsGuiaFic},           {"LMEs", &cdsLMEFic},          {"Vacinas", &cdsVacFic},
      {"Evolucoes", &cdsEvoFic},        {"Customizados", &cdsCustFic}, {"Oftalmo", &cdsOftFic}};
  for (auto& [nome, cds] : pp) {
    // Each pipeline sits on the heap, so growth of the vector moves only the pointers and the
    // address given to the report stays good.
    pipelines_.push_back(std::make_unique<report::DataSetPipeline>(nome, *cds));
    FichaPreenchida.AddPipeline(*pipelines_.back());
  }
  FichaPreenchida.SetTemplateOriginal(ficha_preenchida_template());
  // IDADE2 is a calculated field, so it has to exist before the dataset opens; layouts can then
  // bind it like a column.
  cdsFicAte.BeforeOpen = [](TDataSet& ds) {
    TClasse_Base::AddFields(ds);
    TClasse_Base::AddFieldsCalculated(ds, "IDADE2", ftString, 20);
  };
  // The age in years, months and days at the sheet's date, when both dates are there.
  cdsFicAte.OnCalcFields = [](TDataSet& ds) {
    // FindField is tested for null so that a result lacking either column leaves IDADE2 unset
    // instead of stopping the load.
    TField* data = ds.FindField("DATA");
    TField* nasc = ds.FindField("DATANASCIMENTO");
    if (!data || !nasc || data->IsNull() || nasc->IsNull()) return;
    ds.FieldByName("IDADE2").SetAsString(IdadeDetalhada(DateToStr(data->AsDateTime()), DateToStr(nasc->AsDateTime())));
  };
}

TdmiFichaPreenchida::~TdmiFichaPreenchida() {
  // pipelines_ is declared after FichaPreenchida and is destroyed before it, so the pipelines are
  // taken off the report while they still exist.
  for (auto& p : pipelines_) FichaPreenchida.RemovePipeline(p->Name());
}

// Nobody can answer a dialog while the session ends, so the text goes to the log, with the sheet's
// number to tell which one it was.
void TdmiFichaPreenchida::Avisa(const std::string& texto) {
  if (terminando_) LogServidor("Ficha " + std::to_string(Ficha) + ": " + texto);
  else MensagemIcone(texto, mtInformation);
}

// Reads TIPOFICHA from cdsFicAte, so it has to be called before Fecha closes that dataset. The
// cast is needed because this method is const and TextoCampo takes a dataset that is not.
std::string TdmiFichaPreenchida::SemLayout() const {
  return "Não foi configurado um modelo de impressão para o tipo de ficha: \r\r\"" +
         TextoCampo(const_cast<TClientDataSet&>(cdsFicAte), "TIPOFICHA") +
         "\"\r\rConfigure em Cadastros>Tabelas SIA-SUS>Tipos de Ficha\r\rEssa ficha não será impressa!";
}

// The use decides two things: Campos asks for sheet 0 instead of Ficha, and only Imprimir asks for
// evolution query 4.
void TdmiFichaPreenchida::AbreDados(TUso uso) {
  Tdm& d = dm();
  const std::string unidade = UnidadeAtual();
  // All the queries pass through one shared dataset, so it is closed before each command and again
  // once the rows have gone to cds. A query added below must have both parameters, CD_UNIDADE and
  // NFICHA.
  auto abre = [&](TClientDataSet& cds, const std::string& sql) {
    d.cdsGet_Data.Close();
    d.cdsGet_Data.SetCommandText(sql);
    d.cdsGet_Data.Params.ParamByName("CD_UNIDADE").SetAsInteger(StrToIntSeguro(unidade));
    if (uso == TUso::Campos) d.cdsGet_Data.Params.ParamByName("NFICHA").SetAsString("0");
    else d.cdsGet_Data.Params.ParamByName("NFICHA").SetAsInteger(Ficha);
    cds.Close();
    d.cdsGet_Data.OpenSetDataTo(cds);
    d.cdsGet_Data.Close();
  };
  abre(cdsFicAte, TFichaatendimento.Get_SQL(18));
  abre(cdsProFic, TProcedficha.Get_SQL(2));
  abre(cdsCIDFic, TCidficha.Get_SQL(2));
  abre(cdsEnf, TProducao.Get_SQL(2));
  abre(cdsRecFic, TReceita.Get_SQL(6));
  abre(cdsPreFic, TFichaatendimento_cronograma.Get_SQL(4));
  abre(cdsAteFic, TFichaatendimento_atestado.Get_SQL(3));
  // The sheet's exam requests and referral guides, one row per requested item.
  abre(cdsExaFic, TEncaminhamento.Get_SQL(20));
  abre(cdsGuiaFic, TEncaminhamento.Get_SQL(19));
  abre(cdsLMEFic, TAuto_custo.Get_SQL(4));
  abre(cdsVacFic, TFichaatendimento_vacina.Get_SQL(2));
  // The print lists the evolutions oldest first with the professional's council;
  // the stored PDF and the layout manager newest first.
  const std::string evolucoes = TFichaatendimento_evolucao.Get_SQL(uso == TUso::Imprimir ? 4 : 2);
  // When kind 4 has no text the evolutions still load through kind 2, only in the other order.
  abre(cdsEvoFic, evolucoes.empty() ? TFichaatendimento_evolucao.Get_SQL(2) : evolucoes);
  // Read for this sheet on every use: a layout that shows it never prints another sheet's exam.
  abre(cdsOftFic, kOftalmo);
  abre(cdsCustFic, TFichaatendimento_customizado.Get_SQL(2));
}

// The datasets not closed here keep their rows until the next AbreDados, which closes each one
// before filling it.
void TdmiFichaPreenchida::Fecha() {
  for (TClientDataSet* c : {&cdsProFic, &cdsCIDFic, &cdsEnf, &cdsFicAte}) c->Close();
  dm().cdsGet_Data.Close();
}

// The report object lives on between prints, so the built-in design is put back first; otherwise a
// name that no row bears would print with the layout loaded last time.
void TdmiFichaPreenchida::CarregaLayout(const std::string& nome) {
  FichaPreenchida.CarregaTemplateOriginal();
  try {
    CarregaLayoutRelatorio(FichaPreenchida, nome);
  } catch (const std::exception& e) {
    // A stored layout this system cannot read: the built-in design prints.
    LogServidor("Layout " + nome + ": " + e.what());
    // Loaded a second time because the failed load may have left the report partly changed.
    FichaPreenchida.CarregaTemplateOriginal();
  }
}

// The layout check comes first, then the stored PDF, then the rendering. A stored PDF that
// qualifies is shown as it was made, whatever Layout says.
void TdmiFichaPreenchida::Imprimir() {
  AbreDados(TUso::Imprimir);
  // Its destructor runs Fecha on every way out, the early returns and the rethrown EAbort
  // included.
  struct Fim {
    TdmiFichaPreenchida& m;
    ~Fim() { m.Fecha(); }
  } fim{*this};
  const std::string tipo = TextoCampo(cdsFicAte, "LAYOUT_PREENCHIDO");
  const std::string escolhido = Trim(Layout);
  if (tipo.empty() && escolhido.empty()) {
    Avisa(SemLayout());
    return;
  }
  // A stored PDF is shown once it is final; one stored today and not signed is made again.
  Tdm& d = dm();
  const std::string unidade = UnidadeAtual();
  d.cdsGet_Data.Close();
  d.cdsGet_Data.SetCommandText(TFichaatendimento_pdf.Get_SQL(3));
  d.cdsGet_Data.Params.ParamByName("CD_UNIDADE").SetAsInteger(StrToIntSeguro(unidade));
  d.cdsGet_Data.Params.ParamByName("NFICHA").SetAsInteger(Ficha);
  d.cdsGet_Data.Params.ParamByName("HOJE").SetAsDateTime(Date());
  TClientDataSet pdf(nullptr, "cdsPdfFicha");
  d.cdsGet_Data.OpenSetDataTo(pdf);
  d.cdsGet_Data.Close();
  // A row whose PDF_ARQUIVO is null counts as no stored PDF, and the sheet is rendered.
  if (!pdf.IsEmpty() && !pdf.FieldByName("PDF_ARQUIVO").IsNull()) {
    try {
      Arquivo = ArquivoPdf(unidade, Ficha, !pdf.FieldByName("PDF_CERTIFICADO").IsNull());
      ArquivoCache = fs::path(Arquivo).filename().string();
      // The file is a copy of the database column, written again only when it is missing; one
      // already in the folder is shown as it stands.
      if (!fs::exists(Arquivo)) {
        fs::create_directories(fs::path(Arquivo).parent_path());
        std::ofstream out(Arquivo, std::ios::binary);
        out << pdf.FieldByName("PDF_ARQUIVO").AsString();
      }
      VisualizaPdf(Arquivo, DiretoImpressora);
    } catch (const EAbort&) {
      throw;  // the session ends while the viewer is open
    } catch (const std::exception& e) {
      LogServidor("PDF armazenado da ficha " + std::to_string(Ficha) + ": " + e.what());
    }
    return;
  }
  // With LAYOUT_PREENCHIDO "A" and Layout "B", B is loaded. A Layout of spaces was trimmed to
  // nothing above and leaves A.
  const std::string nome = escolhido.empty() ? tipo : escolhido;
  CarregaLayout(nome);
  FichaPreenchida.DeviceType = DiretoImpressora ? "Printer" : "Screen";
  ImprimeRelatorio("rpt_ficha_atendimento_preenchida", FichaPreenchida);
}

// Goes by the sheet type's layout alone: Layout is not looked at, so a name left over from an
// earlier print does not change the stored PDF.
std::string TdmiFichaPreenchida::GerarPDF() {
  AbreDados(TUso::GerarPDF);
  struct Fim {
    TdmiFichaPreenchida& m;
    ~Fim() { m.Fecha(); }
  } fim{*this};
  const std::string tipo = TextoCampo(cdsFicAte, "LAYOUT_PREENCHIDO");
  if (tipo.empty()) {
    Avisa(SemLayout());
    return {};
  }
  const std::string unidade = UnidadeAtual();
  // Opened before the rendering because its row tells whether the sheet is signed and whether the
  // save will insert or update.
  TClientDataSet& pdf = dmVel().cdsFicPDF;
  pdf.Close();
  pdf.SetCommandText(TFichaatendimento_pdf.Get_SQL(2));
  pdf.Params.ParamByName("CD_UNIDADE").SetAsInteger(StrToIntSeguro(unidade));
  pdf.Params.ParamByName("NFICHA").SetAsInteger(Ficha);
  pdf.Open();
  const fs::path arquivo = ArquivoPdf(unidade, Ficha, false);
  // A signed sheet stays as it was signed.
  if (!pdf.IsEmpty() && !pdf.FieldByName("PDF_CERTIFICADO").IsNull()) return ArquivoPdf(unidade, Ficha, true);
  CarregaLayout(tipo);
  // An exception below is logged and leaves this empty, so one test covers a failed folder, export
  // or read as well as an empty file.
  std::string bytes;
  try {
    fs::create_directories(arquivo.parent_path());
    FichaPreenchida.ExportPdf(arquivo.string(),
                              {"Ficha de Atendimento", Settings::Process().Get("Relatorios", "AutorPdf", "Velantrio"), {}});
    bytes = ReadFile(arquivo.string());
  } catch (const std::exception& e) {
    LogServidor("PDF da ficha " + unidade + "-" + std::to_string(Ficha) + ": " + e.what());
  }
  if (bytes.empty()) {
    Avisa("Não foi possível gerar o PDF da ficha " + std::to_string(Ficha) + "!");
    return {};
  }
  // The key columns are written only for a new row; a sheet made again keeps its row and gets the
  // new bytes.
  if (pdf.IsEmpty()) {
    pdf.Append();
    pdf.FieldByName("CD_UNIDADE").SetAsInteger(StrToIntSeguro(unidade));
    pdf.FieldByName("NFICHA").SetAsInteger(Ficha);
  } else {
    pdf.Edit();
  }
  PostaPdfArmazenado(pdf, bytes);
  // The save tells why it failed; without its row the PDF is no use to the signature.
  if (GravaDados({&pdf}) != 0) {
    // Drops the refused change, which would otherwise stay pending in the shared dataset.
    pdf.CancelUpdates();
    return {};
  }
  return arquivo.string();
}

void TdmiFichaPreenchida::CarregarCampos() { AbreDados(TUso::Campos); }

void TdmiFichaPreenchida::AbreLayout(const std::string& Titulo) {
  CarregarCampos();
  AbreGerenciadorLayout(*this, "FA_PREENCHIDA", Titulo.empty() ? "FichaPreenchida" : Titulo, FichaPreenchida,
                        FichaPreenchida);
  Fecha();
}

void TdmiFichaPreenchida::DoDestroy() {
  // Runs while the session ends, before this module goes: the PDF is made here,
  // not by a job that would find the session gone.
  if (Ficha <= 0 || !dmVel().vGerarPdfFap) return;
  // Set before the job starts, so that what GerarPDF has to tell goes to the log through Avisa.
  terminando_ = true;
  Thread_Gerar_PDF::Execute(std::to_string(Ficha));
}

}  // namespace vel
