#include "reports/framework/u_report_class.h"

#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

#include "data/u_compactacao.h"
#include "data/u_log_servidor.h"
#include "data/u_mensagens.h"
#include "data/utf8.h"
#include "frame/u_cliente.h"
#include "frame/u_acoes_menu.h"
#include "frame/u_dm.h"
#include "frame/u_mm.h"
#include "model/u_classe_dadosmunicipios.h"
#include "platform/core/datetime.h"
#include "platform/core/files.h"
#include "platform/core/settings.h"
#include "platform/report/dataset_pipeline.h"
#include "platform/report/errors.h"
#include "platform/report/pdf_writer.h"
#include "platform/report/template_parser.h"
#include "platform/text/encoding.h"
#include "platform/text/format.h"
#include "platform/ui/session.h"
#include "reports/framework/f_impressao.h"
#include "reports/framework/f_relatorios.h"
#include "reports/framework/u_cache_layout.h"
#include "reports/framework/u_classe_relatorio.h"
#include "reports/framework/u_dm_relatorio.h"
#include "data/u_pacote_xml.h"

namespace vel {

namespace fs = std::filesystem;

namespace {

std::string Upper(std::string_view s) { return Utf8Upper(s); }

std::string LeArquivo(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw Exception("Arquivo não encontrado: " + path);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

void GravaArquivo(const std::string& path, std::string_view text) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(text.data(), static_cast<std::streamsize>(text.size()));
  out.close();
  if (!out) throw Exception("Não foi possível gravar o arquivo \"" + path + "\".");
}

// Only letters, digits and a few signs reach a file name.
std::string NomeSeguro(std::string_view nome) {
  std::string s;
  for (unsigned char ch : nome) s += (std::isalnum(ch) || ch == '_' || ch == '-') ? static_cast<char>(ch) : '_';
  return s.empty() ? std::string("relatorio") : s;
}

// The one RELATORIO row a query gives, in cdsLayout; its template text, or nothing.
std::optional<std::string> LeLayout(int tipoSQL, const char* param, const std::string& valor) {
  Tdm& d = dm();
  PreparaDatasetsRelatorio(d);
  d.cdsGet_Data.Close();
  d.cdsGet_Data.SetCommandText(TRelatorio.Get_SQL(tipoSQL));
  d.cdsGet_Data.Params.ParamByName(param).SetAsString(valor);
  d.cdsGet_Data.OpenSetDataTo(d.cdsLayout);
  struct Fecha {
    TClientDataSet& c;
    ~Fecha() { c.Close(); }
  } fecha{d.cdsLayout};
  if (d.cdsLayout.IsEmpty()) return std::nullopt;
  d.cdsLayout.First();
  // A row without a design of its own prints with the built-in one.
  std::string texto = d.cdsLayout.FieldByName("LAYOUT").AsString();
  if (Trim(texto).empty()) return std::nullopt;
  return texto;
}

std::string TipoDoDono(const TComponent* c) {
  if (dynamic_cast<const TForm*>(c)) return "TUNIFORM";
  if (dynamic_cast<const TFrame*>(c)) return "TUNIFRAME";
  if (dynamic_cast<const TDataModule*>(c)) return "TDATAMODULE";
  return {};
}

TReport* ReportDoDono(TComponent& dono, std::string_view nome) {
  for (TComponent* c : dono.Components())
    if (auto* r = dynamic_cast<TReport*>(c); r && SameText(r->Name(), nome)) return r;
  return nullptr;
}

}  // namespace

TReportClass::TReportClass(std::string Caminho) : Path(std::move(Caminho)) {
  if (!Path.empty() && Path.back() != '/') Path += '/';
}

std::string TReportClass::NovaPastaTrabalho(const std::string& prefixo) {
  fs::create_directories(Path);
  std::string modelo = Path + prefixo + "XXXXXX";
  if (!mkdtemp(modelo.data())) throw Exception("Não foi possível criar a pasta de trabalho em " + Path);
  return modelo + "/";
}

// --- loading ---

bool TReportClass::Rel_CarregarLayoutPadrao(TReport& Report, const std::string& Origem) {
  try {
    std::optional<std::string> texto = LeLayout(5, "ORIGEM", Upper(Origem));
    if (!texto) return false;
    // The form's main pipeline stays: a layout made elsewhere may name another.
    std::string principal = Report.HasTemplate() ? Report.GetTemplate().body.pipeline : std::string();
    Report.LoadTemplate(*texto);
    if (!principal.empty()) Report.GetTemplate().body.pipeline = principal;
    return true;
  } catch (const report::EForeignTemplate&) {
    LogServidor("O layout padrão da origem " + Origem + " não está no formato deste sistema; usado o modelo próprio.");
    return false;
  } catch (const EAbort&) {
    throw;
  } catch (const std::exception& e) {
    LogServidor("O layout padrão da origem " + Origem + " não pôde ser carregado: " + e.what());
    return false;
  }
}

void TReportClass::Rel_CarregarLayoutNome(TReport& Report, const std::string& Nome) {
  if (std::optional<std::string> texto = LeLayout(2, "NOME", Nome)) Report.LoadTemplate(*texto);
}

void TReportClass::Rel_CarregarLayoutCache(TReport& Report, const std::string& Nome) {
  TCacheLayout& cache = TCacheLayout::DaSessao();
  if (std::optional<std::string> arq = cache.Le(Nome)) {
    try {
      Report.LoadTemplate(*arq);
      return;
    } catch (const report::ETemplateError&) {
      // A file that does not load is not trusted: the table decides.
      cache.Invalida(Nome);
    }
  }
  uint64_t geracao = cache.Geracao(Nome);
  std::optional<std::string> texto = LeLayout(2, "NOME", Nome);
  if (!texto) return;
  Report.LoadTemplate(*texto);  // only a layout that loads is cached
  cache.Grava(Nome, *texto, geracao);
}

// --- printing ---

std::string TReportClass::NomeImpressao(const std::string& Nome) {
  return NomeSeguro(Nome) + "-" + FormatDateTime("yyyymmdd-hhnnss.zzz", Now()) + "-" + std::to_string(++impressoes_);
}

bool TReportClass::Rel_GerarRelatorioImpressao(const std::string& Nome, TReport& Report) {
  Session& s = Session::Current();
  std::string arquivo;
  std::shared_ptr<const report::Document> doc;
  try {
    AbreCliente();
    std::string stem = NomeImpressao(Nome);
    arquivo = s.CacheFolder() + stem + ".pdf";
    report::PageSetup& page = Report.GetTemplate().page;
    if (!SameText(page.paper, "Custom")) {
      page.paper = "A4";
      page.width = page.landscape ? 297 : 210;
      page.height = page.landscape ? 210 : 297;
    }
    doc = std::make_shared<const report::Document>(Report.Render());
    report::WritePdf(*doc, arquivo, {"Impressão", Settings::Process().Get("Relatorios", "AutorPdf", "Velantrio"), {}});
  } catch (const EAbort&) {
    throw;
  } catch (const std::exception& e) {
    Mensagem(std::string("Não foi possível gerar a impressão do documento!\r\rErro: ") + e.what(), 1);
    return false;
  }
  try {
    Rel_MostrarPdf(arquivo, &Report, doc, Upper(Report.DeviceType) == "PRINTER");
  } catch (const EAbort&) {
    throw;
  } catch (const std::exception& e) {
    Mensagem(std::string("Não foi possível gerar a impressão do documento!\r\rErro: ") + e.what(), 1);
    return false;
  }
  return true;
}

void TReportClass::Rel_MostrarPdf(const std::string& Arquivo, TReport* Relatorio,
                                  std::shared_ptr<const report::Document> Documento, bool Imprimir) {
  Session& s = Session::Current();
  std::string url = s.CacheUrl(fs::path(Arquivo).filename().string());
  if (Imprimir) {
    TfrmImpressao& v = frmImpressao();
    v.fmeRelatorio.SetURL(url);
    v.Arquivo = Arquivo;
    v.Relatorio = Relatorio;
    v.Documento = std::move(Documento);
    v.Tag = 1;
    v.Show();
    return;
  }
  // A viewer of its own for each print, freed when it closes; the hidden viewer
  // of the print mode goes first.
  if (auto* oculto = s.ExistingInstance<TfrmImpressao>()) s.FreeInstance(*oculto);
  TComponent& root = s.Root();
  TfrmImpressao& v = root.Create<TfrmImpressao>();
  struct Libera {
    TComponent& root;
    TfrmImpressao& v;
    ~Libera() { root.Free(&v); }
  } libera{root, v};
  v.fmeRelatorio.SetURL(url);
  v.Arquivo = Arquivo;
  v.Relatorio = Relatorio;
  v.Documento = std::move(Documento);
  v.Tag = 0;
  // The viewer takes the place of the print's progress mask, which would cover it
  // until it closes.
  s.HideMask();
  v.ShowModal();
}

// --- layout manager ---

void TReportClass::Rel_AbrirGerenciadorLayout(TComponent& Formulario, const std::string& Origem,
                                              const std::string& Descricao, TReport& Original, TReport& Relatorio) {
  TfrmRelatorios& f = frmRelatorios();
  f._Nome = Descricao;
  f._Origem = Origem;
  f._Original = &Original;
  f._Relatorio = &Relatorio;
  f._Componente = &Relatorio;
  f._FormRelatorio = &Formulario;
  f._DescricaoRelatorio = Descricao;
  f._Opcoes.clear();
  for (std::string_view a : AcoesDaTela(Formulario.Name())) f._Opcoes.emplace_back(a);
  f.ShowModal();
}

// --- archives ---

std::string TReportClass::Rel_SalvarLayoutArquivo(TComponent& Container, TReport& Report, const std::string& FormName,
                                                  const std::string& ReportTitle, const std::string& Template) {
  std::string texto = Template.empty() ? Report.TemplateParaGravar() : Template;
  if (!report::IsOurTemplate(texto))
    throw Exception("O modelo não está no formato deste sistema e não pode ser salvo em arquivo.");
  std::string pasta = NovaPastaTrabalho("layout-");
  FolderRemover limpa{pasta};
  const std::string nomeRel = Upper(Report.Name());
  std::vector<std::string> arquivos;

  TPacoteXML pipes;
  pipes.Nome = nomeRel + "PIPE";
  for (const char* n : {"NAMEPIPELINE", "USERPIPELINE", "DATASET", "NAMEFORM", "TYPEFORM"})
    pipes.Campos.push_back(FieldDef(n, ftString, 50));
  std::set<std::pair<std::string, std::string>> pares;
  std::set<std::string> gravados;
  for (report::Pipeline* p : Report.Pipelines()) {
    auto* dp = dynamic_cast<report::DataSetPipeline*>(p);
    std::string dataset = dp ? Upper(dp->DataSet().Name()) : Upper(p->Name());
    if (dataset.empty()) dataset = Upper(p->Name());
    if (!pares.insert({Upper(p->Name()), dataset}).second) continue;
    std::string nomeForm, tipoForm;
    const TComponent* dono = dp ? dp->DataSet().Owner() : nullptr;
    if (dono && Upper(dono->Name()) != Upper(FormName) && dono != &Container) {
      nomeForm = dono->Name();
      tipoForm = TipoDoDono(dono);
    }
    pipes.Linhas.push_back({Upper(p->Name()), p->Name(), dataset, nomeForm, tipoForm});
    if (!gravados.insert(dataset).second) continue;
    // Structure only: no rows of the server's data leave it.
    TPacoteXML estrutura;
    if (dp) {
      estrutura = TPacoteXML::Estrutura(dp->DataSet(), dataset);
    } else {
      estrutura.Nome = dataset;
      for (const std::string& f : p->FieldNames()) estrutura.Campos.push_back(FieldDef(f, ftString, 255));
    }
    std::string arq = pasta + dataset + ".XML";
    estrutura.Grava(arq);
    arquivos.push_back(arq);
  }
  pipes.Grava(pasta + nomeRel + "PIPE.XML");
  arquivos.push_back(pasta + nomeRel + "PIPE.XML");

  TPacoteXML cab;
  cab.Nome = "CABREL";
  for (const char* n : {"FORMNAME", "REPORTNAME", "REPORTTITLE"}) cab.Campos.push_back(FieldDef(n, ftString, 100));
  cab.Linhas.push_back({FormName, Report.Name(), ReportTitle});
  cab.Grava(pasta + "CABREL.XML");
  arquivos.push_back(pasta + "CABREL.XML");

  GravaArquivo(pasta + nomeRel + ".JSON", texto);
  arquivos.push_back(pasta + nomeRel + ".JSON");

  std::string nome = "Report-" + FormatDateTime("hhnnss.zzz", Now()) + "-" + std::to_string(++impressoes_) + ".7z";
  std::string destino = Path + nome;
  if (!CompactaArquivos7z(arquivos, destino, true)) throw Exception("Não foi possível compactar o layout.");
  if (Session* s = Session::CurrentOrNull()) s->Download(destino, nome, true);
  return destino;
}

std::string TReportClass::Rel_CarregarLayoutArquivo(TComponent& Container, const std::string& Arquivo,
                                                    const std::string& Tipo) {
  std::string pasta;
  if (Tipo == "N") {
    pasta = NovaPastaTrabalho("layout-");
    if (!DescompactaArquivo7z(Arquivo, pasta, true)) return {};
  } else {
    pasta = Arquivo;
    if (!pasta.empty() && pasta.back() != '/') pasta += '/';
  }
  TPacoteXML cab = TPacoteXML::Le(pasta + "CABREL.XML");
  int col = cab.Coluna("REPORTNAME");
  if (col < 0 || cab.Linhas.empty() || !cab.Linhas[0][static_cast<size_t>(col)]) return {};
  std::string nomeRel = Upper(*cab.Linhas[0][static_cast<size_t>(col)]);
  // Names from the archive become file names: plain names only.
  if (nomeRel.empty() || fs::path(nomeRel).filename().string() != nomeRel || nomeRel == "..") return {};
  TPacoteXML pipes = TPacoteXML::Le(pasta + nomeRel + "PIPE.XML");
  TReport* rel = ReportDoDono(Container, nomeRel);
  int cPipe = pipes.Coluna("USERPIPELINE"), cData = pipes.Coluna("DATASET");
  for (const auto& linha : pipes.Linhas) {
    if (cPipe < 0 || cData < 0 || !linha[static_cast<size_t>(cPipe)] || !linha[static_cast<size_t>(cData)]) continue;
    const std::string& dataset = *linha[static_cast<size_t>(cData)];
    std::string arq = (fs::path(pasta) / (dataset + ".XML")).string();
    if (fs::path(dataset).filename().string() != dataset || dataset == ".." || !fs::exists(arq)) continue;
    auto& cds = Container.Create<TClientDataSet>(dataset);
    TPacoteXML::Le(arq).CarregaEm(cds);
    if (rel) rel->AddPipeline(std::make_unique<report::DataSetPipeline>(*linha[static_cast<size_t>(cPipe)], cds));
  }
  return pasta + nomeRel + ".JSON";
}

std::string TReportClass::Rel_AtribuiMetodosLayout(TComponent& Container, const std::string& Arquivo, TReport& Original) {
  std::string texto = LeArquivo(Arquivo);
  if (TReport* alvo = ReportDoDono(Container, Original.Name())) alvo->LoadTemplate(texto);  // keeps its handlers
  else report::ParseTemplate(texto);
  fs::path p(Arquivo);
  std::string saida = (p.parent_path() / (Upper(Original.Name()) + "_NEW.JSON")).string();
  GravaArquivo(saida, texto);
  return saida;
}

namespace {
// The archiver's and the reader's texts name the archive and the work folder by their
// paths: the user sees the name of the file he sent, and no folder of the server.
std::string SemCaminhos(std::string texto, const std::string& arquivo, const std::string& nome, const std::string& pasta) {
  const auto troca = [&texto](const std::string& de, const std::string& para) {
    if (de.empty()) return;
    for (size_t p = texto.find(de); p != std::string::npos; p = texto.find(de, p + para.size()))
      texto.replace(p, de.size(), para);
  };
  std::error_code ec;
  for (const std::string& a : {fs::absolute(arquivo, ec).string(), arquivo}) troca(a, nome);
  for (const std::string& a : {fs::absolute(pasta, ec).string(), pasta}) troca(a, "");
  return texto;
}
}  // namespace

TReportClass::TImportacao TReportClass::Rel_LerArquivoImportado(TComponent* Dono, const std::string& Arquivo7z,
                                                                const std::string& Origem, TReport& Relatorio,
                                                                TReport& Original, const std::string& NomeArquivo) {
  std::string pasta = NovaPastaTrabalho("importa-");
  FolderRemover limpa{pasta};
  TImportacao lido = [&] {
    TImportacao r;
    std::string erro;
    if (!DescompactaArquivo7z(Arquivo7z, pasta, true, &erro)) {
      r.Mensagem = "Erro ao importar o modelo!!!\r\r" + erro;
      return r;
    }
    if (!fs::is_regular_file(pasta + "CABREL.XML")) {
      r.Mensagem = "Erro ao importar modelo!!!";
      return r;
    }
    TPacoteXML cab;
    try {
      cab = TPacoteXML::Le(pasta + "CABREL.XML");
    } catch (const std::exception&) {
      r.Mensagem = "Erro ao importar modelo!!!";
      return r;
    }
    auto valor = [&](const char* col) {
      int i = cab.Coluna(col);
      if (i < 0 || cab.Linhas.empty() || !cab.Linhas[0][static_cast<size_t>(i)]) return std::string();
      return Upper(*cab.Linhas[0][static_cast<size_t>(i)]);
    };
    std::string formName = valor("FORMNAME"), reportName = valor("REPORTNAME");
    bool doForm = formName == Upper(Origem) || (Dono && formName == Upper(Dono->Name()));
    if (!doForm || reportName != Upper(Relatorio.Name())) {
      r.Mensagem = "Layout não pertence a este Relatório!!!";
      r.Tipo = mtWarning;
      return r;
    }
    std::string arq = pasta + reportName + ".JSON";
    if (!fs::is_regular_file(arq)) {
      r.Mensagem = "Erro ao importar modelo!!!";
      return r;
    }
    try {
      std::string saida = Rel_AtribuiMetodosLayout(Dono ? *Dono : static_cast<TComponent&>(Relatorio), arq, Original);
      r.Template = LeArquivo(saida);
    } catch (const std::exception& e) {
      r.Mensagem = std::string("Erro ao carregar o modelo!!!\r\r") + e.what();
    }
    return r;
  }();
  lido.Mensagem = SemCaminhos(std::move(lido.Mensagem), Arquivo7z, NomeArquivo, pasta);
  return lido;
}

}  // namespace vel
