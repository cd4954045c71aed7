/*
 * Sends vaccination sheets to the RNDS as JSON documents, one per vaccine or, in campaign mode,
 * one per sheet, and deletes documents filed earlier. A search fills cdsLista; GeraArquivos turns
 * its ticked rows into files in the session's cache folder and notes them in cdsTemp;
 * TransmiteArquivos posts the files, and in production the address that comes back is stored in
 * HISTORICO_ESUS. The history page lists those addresses and deletes through them. Sending and
 * deleting both need _ValorTOKEN, fetched by a timer with the institution's certificate, and
 * HostFhir, set from the chosen environment. Campanha decides the queries, the URL column and the
 * preference section.
 */
#include "vaccination/f_esus_fa_rnds_vacinacao.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>

#include "data/u_funcoes_data.h"
#include "data/u_funcoes_texto.h"
#include "data/u_mensagens.h"
#include "data/u_rotinas_dataset.h"
#include "data/utf8.h"
#include "frame/u_dm.h"
#include "frame/u_dm_velantrio.h"
#include "frame/u_escolhe_codigo.h"
#include "frame/u_funcoes_js.h"
#include "frame/u_mm.h"
#include "frame/u_registro_telas.h"
#include "data/u_classe_base.h"
#include "model/u_classe_dadosmunicipios.h"
#include "model/u_classe_fichaatendimento_vacina.h"
#include "patients/cadsus/u_cadsus.h"
#include "platform/core/errors.h"
#include "platform/crypto/certificado.h"
#include "platform/text/format.h"
#include "platform/ui/layout.h"
#include "platform/ui/session.h"
#include "reports/framework/u_mm_relatorio.h"

namespace vel {

// The instance belongs to the user's session and is freed when the screen closes, so a reference
// taken here must not be kept past the closing.
TfrmESUS_RNDS_FA_Vacinacao& frmESUS_RNDS_FA_Vacinacao() { return SessionInstance<TfrmESUS_RNDS_FA_Vacinacao>(); }
TfrmESUS_RNDS_FA_Vacinacao_Campanha& frmESUS_RNDS_FA_Vacinacao_Campanha() {
  return SessionInstance<TfrmESUS_RNDS_FA_Vacinacao_Campanha>();
}

namespace {

namespace fs = std::filesystem;

constexpr const char* kImgChecked = "imgs/fichas/checked.svg";
constexpr const char* kImgUnChecked = "imgs/fichas/unchecked.svg";
// Derived from F1 because the function keys' codes follow one another.
constexpr int kF2 = vk::F1 + 1;
// The number is 0x4080FF: a TColor keeps red in its lowest byte, so red is FF, green 80 and blue
// 40.
constexpr TColor kLaranja = 4227327;  // FF8040
// Pause between two runs of the continuous mode: 600000 ms is ten minutes, counted from the end of
// a run, since the timer is off while one is going on.
constexpr int kIntervaloRepetir = 600000;
// Wait before a token is renewed, about 29 minutes. It replaces the one second the timer starts
// with, and only after a token was obtained.
constexpr int kIntervaloToken = 1750000;
constexpr const char* kSemCertificado =
    "Não foi encontrado um Certificado Digital. Informe nos Dados da Entidade e tente novamente!";
constexpr const char* kSemToken = "Acesso ao token de autorização não disponível. Tente novamente mais tarde!";

// Names must match those given to the controls in the class. mmCritica and mmBundle both fill
// tsRetorno_Envio, so the methods that show one must hide the other.
constexpr TLayoutRow kLayout[] = {
    {.Name = "pgcPrincipal", .Align = alClient},
    {.Name = "tsPrincipal_Exportacao", .Parent = "pgcPrincipal"},
    {.Name = "tsPrincipal_Historico", .Parent = "pgcPrincipal"},
    {.Name = "tsParametros", .Parent = "pgcPrincipal"},
    {.Name = "tsInstrucoes", .Parent = "pgcPrincipal"},
    {.Name = "pnFiltros", .Parent = "tsPrincipal_Exportacao", .Align = alTop, .Height = 84},
    {.Name = "lbPeriodo", .Parent = "pnFiltros", .Bounds = {8, 6, 120, 16}},
    {.Name = "edDataInicial", .Parent = "pnFiltros", .Bounds = {8, 24, 125, 24}},
    {.Name = "edDataFinal", .Parent = "pnFiltros", .Bounds = {138, 24, 125, 24}},
    {.Name = "lbMedico", .Parent = "pnFiltros", .Bounds = {274, 6, 120, 16}},
    {.Name = "edMedico_Atendeu", .Parent = "pnFiltros", .Bounds = {274, 24, 90, 24}},
    {.Name = "btnBusca_Medico1", .Parent = "pnFiltros", .Bounds = {366, 24, 28, 24}},
    {.Name = "lbFicha", .Parent = "pnFiltros", .Bounds = {404, 6, 80, 16}},
    {.Name = "edFicha", .Parent = "pnFiltros", .Bounds = {404, 24, 90, 24}},
    {.Name = "cbSomenteOk", .Parent = "pnFiltros", .Bounds = {8, 56, 210, 20}},
    {.Name = "cbSomenteNaoEnviadas", .Parent = "pnFiltros", .Bounds = {224, 56, 240, 20}},
    {.Name = "btnPesquisa", .Parent = "pnFiltros", .Bounds = {780, 22, 190, 30}, .ScreenMask = "Aguarde..."},
    {.Name = "pnLegenda", .Parent = "tsPrincipal_Exportacao", .Align = alTop, .Height = 26},
    {.Name = "lblFabricante", .Parent = "pnLegenda", .Bounds = {8, 4, 180, 18}, .Color = kLaranja},
    {.Name = "lblCNSProfissional", .Parent = "pnLegenda", .Bounds = {196, 4, 220, 18}, .Color = clRed},
    {.Name = "lblCNSPaciente", .Parent = "pnLegenda", .Bounds = {424, 4, 230, 18}, .Color = clYellow},
    {.Name = "lblF2", .Parent = "pnLegenda", .Bounds = {664, 4, 320, 18}, .FontBold = true},
    {.Name = "pnTotal", .Parent = "tsPrincipal_Exportacao", .Align = alTop, .Height = 26, .FontBold = true},
    {.Name = "pnTransmitir", .Parent = "tsPrincipal_Exportacao", .Align = alBottom, .Height = 150},
    {.Name = "btnTransmitir", .Parent = "pnTransmitir", .Bounds = {8, 8, 130, 30}, .ScreenMask = "Aguarde..."},
    {.Name = "chRepetir", .Parent = "pnTransmitir", .Bounds = {8, 46, 200, 20}},
    {.Name = "lblVerificado", .Parent = "pnTransmitir", .Bounds = {8, 72, 200, 16}},
    {.Name = "mmLog", .Parent = "pnTransmitir", .Bounds = {214, 4, 770, 142}, .FontColor = clYellow, .Color = clBlack},
    {.Name = "dbgLista", .Parent = "tsPrincipal_Exportacao", .Align = alClient},
    {.Name = "pgcHistorico", .Parent = "tsPrincipal_Historico", .Align = alClient},
    {.Name = "tsHistorico_Transmissao", .Parent = "pgcHistorico"},
    {.Name = "tsHistorico_Retorno", .Parent = "pgcHistorico"},
    {.Name = "pgcRetorno", .Parent = "tsHistorico_Retorno", .Align = alClient},
    {.Name = "tsRetorno_Envio", .Parent = "pgcRetorno"},
    {.Name = "tsRetorno_Exclusao", .Parent = "pgcRetorno"},
    {.Name = "pnHistorico", .Parent = "tsHistorico_Transmissao", .Align = alTop, .Height = 56},
    {.Name = "lbEnvio", .Parent = "pnHistorico", .Bounds = {8, 4, 160, 16}},
    {.Name = "edDataIniEnvio", .Parent = "pnHistorico", .Bounds = {8, 22, 125, 24}},
    {.Name = "edDataFimEnvio", .Parent = "pnHistorico", .Bounds = {138, 22, 125, 24}},
    {.Name = "lbFichaEnvio", .Parent = "pnHistorico", .Bounds = {274, 4, 80, 16}},
    {.Name = "edFichaEnvio", .Parent = "pnHistorico", .Bounds = {274, 22, 90, 24}},
    {.Name = "btnPesqHistorico", .Parent = "pnHistorico", .Bounds = {374, 20, 110, 28}, .ScreenMask = "Aguarde..."},
    {.Name = "btnExcluirRNDS", .Parent = "pnHistorico", .Bounds = {700, 20, 270, 28}, .ScreenMask = "Aguarde..."},
    {.Name = "dbgHistorico", .Parent = "tsHistorico_Transmissao", .Align = alClient},
    {.Name = "pnRetornoEnvio", .Parent = "tsRetorno_Envio", .Align = alTop, .Height = 40},
    {.Name = "btnMostraCritica", .Parent = "pnRetornoEnvio", .Bounds = {8, 6, 110, 28}},
    {.Name = "btnMostraHeader", .Parent = "pnRetornoEnvio", .Bounds = {124, 6, 150, 28}},
    {.Name = "btnMostraBundle", .Parent = "pnRetornoEnvio", .Bounds = {280, 6, 110, 28}},
    {.Name = "btnImprimeCriticaEnvio", .Parent = "pnRetornoEnvio", .Bounds = {860, 6, 110, 28}},
    {.Name = "mmCritica", .Parent = "tsRetorno_Envio", .Align = alClient},
    {.Name = "mmBundle", .Parent = "tsRetorno_Envio", .Align = alClient},
    {.Name = "pnRetornoExclusao", .Parent = "tsRetorno_Exclusao", .Align = alTop, .Height = 40},
    {.Name = "UniBitBtn1", .Parent = "pnRetornoExclusao", .Bounds = {860, 6, 110, 28}},
    {.Name = "mmCriticaExclusao", .Parent = "tsRetorno_Exclusao", .Align = alClient},
    {.Name = "lbIdentificacao", .Parent = "tsParametros", .Bounds = {16, 16, 400, 16}},
    {.Name = "edIdentificacao", .Parent = "tsParametros", .Bounds = {16, 34, 300, 24}},
    {.Name = "rdgrpAmbiente", .Parent = "tsParametros", .Bounds = {16, 70, 300, 70}, .Caption = "Ambiente"},
    {.Name = "lbCNS_Profissional", .Parent = "tsParametros", .Bounds = {16, 150, 400, 16}},
    {.Name = "edCNS_Profissional", .Parent = "tsParametros", .Bounds = {16, 168, 180, 24}},
    {.Name = "btnBusca_Profissional", .Parent = "tsParametros", .Bounds = {198, 168, 28, 24}},
    {.Name = "btnVoltar", .Parent = "tsParametros", .Bounds = {16, 210, 100, 30}},
    {.Name = "mmInstrucoes", .Parent = "tsInstrucoes", .Align = alClient},
};

// EXCLUIR is shown under the title "Enviar" and reads the other way round: "N" is drawn ticked and
// goes, "S" is drawn unticked and stays.
constexpr TColumnRow kColunas[] = {
    {.Field = "EXCLUIR", .Title = "Enviar", .Width = 50},       {.Field = "NFICHA", .Title = "Nº FA", .Width = 80},
    {.Field = "CD_TIPOFICHA", .Title = "Tipo", .Width = 45},    {.Field = "DATA", .Title = "Data", .Width = 95},
    {.Field = "NOME", .Title = "Paciente", .Width = 260},       {.Field = "FLG_ESUS", .Title = "Ok", .Width = 40},
    {.Field = "MEDICO", .Title = "Profissional", .Width = 200}, {.Field = "INE", .Title = "INE", .Width = 90},
    {.Field = "DATA1", .Title = "Ult. Envio", .Width = 95},     {.Field = "HORA1", .Title = "...", .Width = 70},
};

// The colours and the F2 key described here are decided in the list's draw and key handlers of the
// constructor, so a change there needs a change in this text.
constexpr const char* kInstrucoes =
    "PARÂMETROS\r\n"
    "Informe a identificação do solicitante que o Portal de Serviços deu à entidade, o ambiente (Homologação "
    "para os testes que a rede pede antes de liberar a Produção) e o CNS do profissional autorizado a enviar.\r\n\r\n"
    "TRANSMISSÃO\r\n"
    "Pesquise o período, desmarque as fichas que não devem ir e clique em Transmitir. Linhas em laranja não têm "
    "fabricante, em vermelho o profissional não tem CNS e em amarelo o paciente não tem CNS nem CPF: use F2 para "
    "corrigir o cadastro antes de transmitir.\r\n\r\n"
    "EXCLUSÃO\r\n"
    "Na aba Histórico/Retorno marque as fichas enviadas que devem sair da RNDS e clique em Excluir.\r\n\r\n"
    "EVIDÊNCIAS\r\n"
    "Em Homologação, o retorno da transmissão mostra o cabeçalho devolvido e o documento enviado para imprimir.";

// EXCLUIR has its plain sense in this grid: "S" is ticked and means the document is to be deleted,
// the opposite of the sending list.
constexpr TColumnRow kColunasHistorico[] = {
    {.Field = "EXCLUIR", .Title = "Excluir", .Width = 60},
    {.Field = "NFICHA", .Title = "Ficha", .Width = 100},
    {.Field = "DATA1", .Title = "Envio", .Width = 100},
    {.Field = "HORA1", .Title = "Horário", .Width = 90},
};

// The critique's print: the entity's header, the text over as many pages as it
// needs, the print's date and time.
constexpr const char* kTemplateCritica = R"({"format": "velantrio-report", "version": 1, "name": "relCritica",
  "title": "Critica do Envio de Arquivos para o RNDS",
  "page": {"paper": "Letter", "orientation": "portrait", "margins": 6.35},
  "font": {"family": "DejaVu Sans", "size": 9}, "pipeline": "Critica",
  "bands": {
    "pageHeader": {"name": "bndCabecalho", "height": 32, "items": [
      {"type": "image", "pipeline": "CabMunicipio", "field": "BRASAO", "x": 0, "y": 0, "width": 20, "height": 20, "fit": "contain"},
      {"type": "text", "pipeline": "CabMunicipio", "field": "CLIENTE", "x": 23, "y": 0, "width": 180, "height": 6, "font": {"size": 12, "bold": true}},
      {"type": "text", "pipeline": "CabMunicipio", "field": "ENDERECO", "x": 23, "y": 6.5, "width": 180, "height": 4.5},
      {"type": "text", "pipeline": "CabMunicipio", "field": "MUNICIPIO", "x": 23, "y": 11, "width": 80, "height": 4.5},
      {"type": "text", "pipeline": "CabMunicipio", "field": "ESTADO", "x": 104, "y": 11, "width": 12, "height": 4.5},
      {"type": "text", "pipeline": "CabMunicipio", "field": "CEP", "x": 118, "y": 11, "width": 40, "height": 4.5},
      {"type": "line", "x": 0, "y": 21, "width": 203.2, "pen": {"width": 0.3}},
      {"type": "label", "name": "lblTitulo", "text": "Critica do Envio de Arquivos para o RNDS", "x": 0, "y": 23, "width": 203.2, "height": 6, "align": "center", "font": {"size": 11, "bold": true}},
      {"type": "line", "x": 0, "y": 30, "width": 203.2, "pen": {"width": 0.3}}]},
    "detail": {"height": 6, "items": [
      {"type": "memo", "name": "mmoCritica", "field": "TEXTO", "x": 0, "y": 0, "width": 203.2, "height": 6, "stretch": true}]},
    "pageFooter": {"height": 7, "items": [
      {"type": "line", "x": 0, "y": 0.5, "width": 203.2, "pen": {"width": 0.2, "style": "dot"}},
      {"type": "label", "text": "Velantrio", "x": 0, "y": 2, "width": 60, "height": 4},
      {"type": "system", "var": "printDateTime", "text": "Emitido em ", "x": 120, "y": 2, "width": 83, "height": 4, "align": "right"}]}
  }
})";

// A value made only of spaces counts as empty, as a fixed-width column may return one.
bool Vazio(const TField& f) { return Trim(f.AsString()).empty(); }
// A card or CPF without a digit (an empty mask) identifies nobody.
bool SemDigitos(const TField& f) { return SomenteNumeros(f.AsString()).empty(); }

// A thumbprint as compared: its letters and digits, in upper case.
std::string Impressao(std::string_view s) {
  // Separators and case drop out, so "ab:cd 12" and "ABCD12" compare as equal.
  std::string r;
  for (char c : s)
    if (std::isalnum(static_cast<unsigned char>(c))) r += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return r;
}

// Day zero stands for "no date" in the date edits and gives an empty text instead of the
// calendar's first day.
std::string DataTexto(TDateTime d) { return d == 0 ? std::string() : FormatDateTime("dd/mm/yyyy", d); }

// Gives back the first line alone, without a trailing carriage return. The JSON of a document must
// therefore be written on a single line: whatever follows a line break would not be sent. A file
// that can't be opened gives an empty string.
std::string LeArquivo(const std::string& caminho) {
  std::ifstream in(caminho, std::ios::binary);
  std::string linha;
  std::getline(in, linha);
  if (!linha.empty() && linha.back() == '\r') linha.pop_back();
  return linha;
}

// Adds the closing slash only when it is missing; an empty path stays empty, so that it doesn't
// turn into the root folder.
std::string Pasta(std::string p) { return p.empty() || p.back() == '/' ? p : p + "/"; }

// A doubled separator reduced to one.
std::string CaminhoSimples(std::string p) {
  // Searches again from the start after each erased slash, so longer runs shrink too: "a///b"
  // becomes "a//b", then "a/b". Meant for file paths; the "//" of a web address would be reduced
  // as well.
  for (size_t i; (i = p.find("//")) != std::string::npos;) p.erase(i, 1);
  return p;
}

}  // namespace

// The two public constructors differ only in the form's name and in Campanha, which the shared
// constructor below keeps for the life of the screen.
TfrmESUS_RNDS_FA_Vacinacao::TfrmESUS_RNDS_FA_Vacinacao(TComponent* owner)
    : TfrmESUS_RNDS_FA_Vacinacao(owner, "frmESUS_RNDS_FA_Vacinacao", false) {}

TfrmESUS_RNDS_FA_Vacinacao_Campanha::TfrmESUS_RNDS_FA_Vacinacao_Campanha(TComponent* owner)
    : TfrmESUS_RNDS_FA_Vacinacao(owner, "frmESUS_RNDS_FA_Vacinacao_Campanha", true) {}

// Places the controls, then connects grids, buttons, report and timers. Nothing here reads the
// database for the lists or asks for a token: both timers stay off until UniFormShow or a
// transmission starts them.
TfrmESUS_RNDS_FA_Vacinacao::TfrmESUS_RNDS_FA_Vacinacao(TComponent* owner, std::string_view nome, bool campanha)
    : TForm(owner, nome), Campanha(campanha) {
  ApplyLayout(*this, kLayout);
  SetBounds(0, 0, 1000, 640);
  SetCaption(Campanha ? ".: Transmissão das \"Vacinas de Campanha\" para RNDS"
                      : ".: Transmissão das \"Fichas de Vacinação\" para RNDS");
  dsHistorico.SetDataSet(&cdsHistorico);
  // Without automatic editing a click in the grid changes no field; the marks change through
  // AlternaMarca and MarcaTodos instead.
  dsHistorico.AutoEdit = false;
  dbgHistorico.SetDataSource(&dsHistorico);
  dbgHistorico.SetReadOnly(true);
  AddColumns(dbgHistorico, kColunasHistorico);
  // The mark is drawn as an image, and the cell's text is emptied so that the letter "S" or "N"
  // doesn't appear beside it.
  dbgHistorico.OnDrawColumnCell = [this](TDBGrid&, int, TColumn& col, TCellAttribs& a) {
    if (col.FieldName != "EXCLUIR") return;
    a.ImageUrl = cdsHistorico.FieldByName("EXCLUIR").AsString() == "S" ? kImgChecked : kImgUnChecked;
    a.Text = std::string();
  };
  dbgHistorico.OnDblClick = [this](TComponent&) { AlternaMarca(cdsHistorico, "EXCLUIR", "S", "N", &dbgHistorico); };
  // In this grid "S" marks a document for deletion.
  dbgHistorico.AddPopupItem("Marcar Todos", [this](TComponent&) { MarcaHistorico("S"); });
  dbgHistorico.AddPopupItem("Desmarcar Todos", [this](TComponent&) { MarcaHistorico("N"); });
  btnPesqHistorico.OnClick = [this](TComponent&) { btnPesqHistoricoClick(); };
  btnExcluirRNDS.OnClick = [this](TComponent&) { btnExcluirRNDSClick(); };
  btnMostraCritica.OnClick = [this](TComponent&) { MostraCritica(); };
  btnMostraHeader.OnClick = [this](TComponent&) { MostraHeader(); };
  btnMostraBundle.OnClick = [this](TComponent&) { MostraBundle(); };
  // Prints whichever of the two memos is on view. The entity's header is left out only for the
  // evidence views (returned header or sent document) in the test environment, index 0.
  btnImprimeCriticaEnvio.OnClick = [this](TComponent&) {
    const bool evidencia = VisaoEvidencia && rdgrpAmbiente.ItemIndex() == 0;
    ImprimeCritica(mmBundle.Visible() ? mmBundle.Text() : mmCritica.Text(), evidencia);
  };
  UniBitBtn1.OnClick = [this](TComponent&) { ImprimeCritica(mmCriticaExclusao.Text(), false); };
  // Entering the history page repeats the search with the period of the sending page, so the list
  // there follows what was last searched for.
  pgcPrincipal.OnChange = [this](TComponent&) {
    if (pgcPrincipal.ActivePage() == &tsPrincipal_Historico) CopiaFiltrosHistorico();
  };
  pgcHistorico.OnChange = [this](TComponent&) {
    if (pgcHistorico.ActivePage() == &tsHistorico_Transmissao) CopiaFiltrosHistorico();
  };
  // A change of environment has to reset HostFhir at once, or documents would go to the host of
  // the environment chosen before.
  rdgrpAmbiente.OnChange = [this](TComponent&) { ConfiguraAmbiente(); };
  relCritica.AddPipeline(ppCritica);
  relCritica.AddPipeline(dm().ppCabMun);
  relCritica.SetTemplateOriginal(kTemplateCritica);
  // The order matters: index 0 is the test environment, and the rest of the class decides by
  // comparing ItemIndex with 0. The index itself is also what the preference stores.
  rdgrpAmbiente.SetItems({"Homologação", "Produção"});
  rdgrpAmbiente.SetColumns(2);
  cbSomenteOk.SetChecked(true);
  cbSomenteNaoEnviadas.SetChecked(true);
  mmLog.SetReadOnly(true);
  mmCritica.SetReadOnly(true);
  mmBundle.SetReadOnly(true);
  mmCriticaExclusao.SetReadOnly(true);
  mmInstrucoes.SetReadOnly(true);
  mmInstrucoes.SetText(kInstrucoes);
  dsLista.SetDataSet(&cdsLista);
  dsLista.AutoEdit = false;
  dbgLista.SetDataSource(&dsLista);
  dbgLista.SetReadOnly(true);
  dbgLista.SetLoadMask("Carregando dados ...");
  AddColumns(dbgLista, kColunas);
  // The first lack found gives the colour, so a row without both manufacturer and professional's
  // CNS is orange, not red. Once the manufacturer is filled in and the list is searched again, it
  // turns red. The patient's yellow needs both CPF and card to be missing.
  dbgLista.OnDrawColumnCell = [this](TDBGrid&, int, TColumn& col, TCellAttribs& a) {
    // The row's colour tells what the record lacks.
    if (Vazio(cdsLista.FieldByName("CD_FABRICANTE"))) a.Color = kLaranja;
    else if (Vazio(cdsLista.FieldByName("MEDICO_CNS"))) a.Color = clRed;
    else if (SemDigitos(cdsLista.FieldByName("CPF")) && SemDigitos(cdsLista.FieldByName("NCARTAO"))) a.Color = clYellow;
    // The text is forced to black on coloured rows only; a complete row keeps the grid's own
    // colours.
    if (a.Color != clNone) a.FontColor = clBlack;
    if (col.FieldName == "EXCLUIR")
      a.ImageUrl = cdsLista.FieldByName("EXCLUIR").AsString() == "N" ? kImgChecked : kImgUnChecked;
    else if (col.FieldName == "FLG_ESUS")
      a.ImageUrl = cdsLista.FieldByName("FLG_ESUS").AsString() == "S" ? kImgChecked : kImgUnChecked;
    else return;
    a.Text = std::string();
  };
  dbgLista.OnDblClick = [this](TComponent&) { Alterna(); };
  // F2 is cleared after its use so that the key has no further effect, and opens the register that
  // needs correcting for the current row.
  dbgLista.OnKeyDown = [this](TComponent&, int& key, TShiftState) {
    if (key == vk::Return) Alterna();
    else if (key == kF2) {
      key = 0;
      AbreCadastro();
    }
  };
  // Sorts in memory by the clicked column. The check on the field keeps a column that the current
  // query doesn't return from becoming an index.
  dbgLista.OnTitleClick = [this](TColumn& c) {
    if (cdsLista.Active() && !c.FieldName.empty() && cdsLista.FindField(c.FieldName))
      cdsLista.SetIndexFieldNames(c.FieldName);
  };
  // "Marcar" writes "N" here because EXCLUIR = "N" is the ticked state of this list; the history
  // grid's menu writes "S" for the same word.
  dbgLista.AddPopupItem("Marcar Todos", [this](TComponent&) { MarcaTodos("N"); });
  dbgLista.AddPopupItem("Desmarcar Todos", [this](TComponent&) { MarcaTodos("S"); });
  btnPesquisa.OnClick = [this](TComponent&) { btnPesquisaClick(); };
  btnTransmitir.OnClick = [this](TComponent&) { btnTransmitirClick(); };
  btnBusca_Medico1.OnClick = [this](TComponent&) { BuscaMedico(); };
  btnBusca_Profissional.OnClick = [this](TComponent&) { BuscaProfissional(); };
  btnVoltar.OnClick = [this](TComponent&) { pgcPrincipal.SetActivePage(&tsPrincipal_Exportacao); };
  tmToken.SetParent(this);
  // The short first interval lets the screen appear before the certificate is read and the token
  // requested; ObtemToken lengthens it after a success.
  tmToken.SetInterval(1000);
  tmToken.SetEnabled(false);
  tmToken.OnTimer = [this](TComponent&) { tmTokenTimer(); };
  tmRepetir.SetParent(this);
  tmRepetir.SetInterval(kIntervaloRepetir);
  tmRepetir.SetEnabled(false);
  tmRepetir.OnTimer = [this](TComponent&) { tmRepetirTimer(); };
  OnShow = [this](TForm&) { UniFormShow(); };
  // The preferences are saved from the controls first, while they still exist; the instance is
  // released after that.
  OnClose = [this](TForm&, TCloseAction&) {
    UniFormClose();
    // Freed when it closes: each opening starts over (period, token, timers).
    Session::Current().FreeInstance(*this);
  };
}

TfrmESUS_RNDS_FA_Vacinacao::~TfrmESUS_RNDS_FA_Vacinacao() = default;

// Builds the text and its parameters together, so a parameter is created only when its condition
// is in the text. The command is returned, not run, and depends on nothing but its arguments. The
// left joins to procedures and diagnoses can repeat one vaccine in several rows that differ in
// CD_CID, which DISTINCT doesn't merge; GeraArquivos drops those repeats.
TComandoRNDS TfrmESUS_RNDS_FA_Vacinacao::Pesquisa(const TFiltrosRNDS& f, bool Campanha) {
  TComandoRNDS q;
  q.SQL =
      "SELECT DISTINCT F.CD_UNIDADE, F.NFICHA, F.DATA, F.CD_TIPOFICHA, F.FLG_ESUS, VC.*, HE.DATA1, HE.HORA1, HE.DATA2, "
      "HE.DATA3, U.CNES, F.DATA+1 AS DATA_ESUS, P.NMATRICULA, P.NOME, P.SEXO, M.NOME AS MEDICO, M.CPF AS MEDICO_CPF, "
      "M.CNS AS MEDICO_CNS, P.SEGMENTO, P.AREA, P.MICROAREA, P.CPF, P.NCARTAO, P.DATANASCIMENTO, "
      "P.DATANASCIMENTO+1 AS DATANASCIMENTO_ESUS, F.PESO, F.ESTATURA, P.FAMILIA, P.CD_MUNICIPIO, ";
  // CD_CID comes from the procedure or, failing that, from the sheet's diagnosis. Both tables are
  // joined only outside campaign mode, so the column must be left out with them.
  if (!Campanha) q.SQL += "COALESCE(PC.CD_CID,CF.CD_CID) AS CD_CID, ";
  q.SQL += "E.CD_CBO, C.CD_SIA, PU.INE, ";
  if (!Campanha) q.SQL += "V.SG_VACINA, ES.DE_ESTRATEGIA, ";
  q.SQL +=
      "D.DE_DOSE, "
      "CASE WHEN FE.ESUS_PAC_GESTANTE = 'S' THEN 2 WHEN FE.FLG_VD_PUERPERA = 'S' THEN 3 ELSE 1 END AS "
      "CONDICAO_MATERNAL, ";
  // VACINAS counts the sheet's doses that have a strategy this mode accepts; GeraArquivos skips a
  // row where it is zero. The campaign counts strategies 5 and 6 only, the other mode any strategy
  // above zero.
  if (Campanha)
    q.SQL +=
        "(SELECT COUNT(*) FROM FICHAATENDIMENTO_VACINA WHERE (CD_UNIDADE = F.CD_UNIDADE) AND (NFICHA = F.NFICHA) AND "
        "(CD_ESTRATEGIA > 0) AND ((CD_ESTRATEGIA = 5) OR (CD_ESTRATEGIA = 6))) AS VACINAS, "
        "(SELECT COUNT(*) FROM FICHAATENDIMENTO_VACINA WHERE (CD_UNIDADE = F.CD_UNIDADE) AND (NFICHA = F.NFICHA) AND "
        "(CD_ESTRATEGIA > 0) AND ((CD_ESTRATEGIA = 5) OR (CD_ESTRATEGIA = 6)) AND (CD_VACINA = VC.CD_VACINA)) AS "
        "QTDE_DOSE_VACINA, ";
  else
    q.SQL +=
        "CASE WHEN FE.ESUS_PAC_ESPECIAL = 'S' THEN 2 ELSE 1 END AS ORIGEM, "
        "(SELECT COUNT(*) FROM FICHAATENDIMENTO_VACINA WHERE CD_UNIDADE = F.CD_UNIDADE AND NFICHA = F.NFICHA AND "
        "CD_ESTRATEGIA > 0) AS VACINAS, ";
  // A computed column that starts each row as "N", that is, ticked for sending. The cast fixes its
  // type as one character, so that the grid can later write "S" into it.
  q.SQL +=
      "CAST('N' AS CHAR(1)) AS EXCLUIR "
      "FROM FICHAATENDIMENTO F "
      "INNER JOIN FICHAATENDIMENTO_ESUS FE ON FE.CD_UNIDADE = F.CD_UNIDADE AND FE.NFICHA = F.NFICHA "
      "INNER JOIN FICHAATENDIMENTO_VACINA VC ON VC.CD_UNIDADE = F.CD_UNIDADE AND VC.NFICHA = F.NFICHA "
      "LEFT JOIN HISTORICO_ESUS HE ON HE.CD_UNIDADE = F.CD_UNIDADE AND HE.NFICHA = F.NFICHA ";
  // Needed by the COALESCE on CD_CID above; the two pieces of text must be present or absent
  // together.
  if (!Campanha)
    q.SQL +=
        "LEFT JOIN PROCEDFICHA PC ON PC.CD_UNIDADE = F.CD_UNIDADE AND PC.NFICHA = F.NFICHA "
        "LEFT JOIN CIDFICHA CF ON CF.CD_UNIDADE = F.CD_UNIDADE AND CF.NFICHA = F.NFICHA ";
  q.SQL +=
      // The manufacturer, route and site tables give the list no column: not joined.
      "LEFT JOIN PNI_VACINA V ON V.CD_VACINA = VC.CD_VACINA "
      "LEFT JOIN PNI_ESTRATEGIA ES ON ES.CD_ESTRATEGIA = VC.CD_ESTRATEGIA "
      "LEFT JOIN PNI_DOSE D ON D.CD_DOSE = VC.CD_DOSE "
      "LEFT JOIN ESPECIALIDADES E ON E.CD_ESPEC = F.CD_ESPEC "
      "INNER JOIN CADSOCIAL P ON P.NMATRICULA = F.NMATRICULA "
      "LEFT JOIN CADMEDICO M ON M.CD_MEDICO = F.CD_MEDICO "
      "LEFT JOIN CADUNI U ON U.CD_UNIDADE = F.CD_UNIDADE "
      "LEFT JOIN TIPOFICHA TF ON TF.CD_TIPOFICHA = F.CD_TIPOFICHA "
      "LEFT JOIN CADCIAP C ON C.CD_CIAP = FE.CD_CIAP1 "
      "LEFT JOIN UNIDADE_PROF_ESPEC PU ON PU.CD_UNIDADE = F.CD_UNIDADE AND PU.CD_MEDICO = F.CD_MEDICO AND "
      "PU.CD_ESPEC = F.CD_ESPEC "
      // "+ 0": the absences' index holds every sheet without one; the unit and period's is the one to use.
      " WHERE (TF.FLG_FICHA_ESUS = 'V')  AND (F.CD_MOTIVO_FALTA + 0 IS NULL)  AND (F.CD_UNIDADE = :CD_UNIDADE) "
      " AND (F.DATA BETWEEN :DATA_INICIAL AND :DATA_FINAL) ";
  // Shares the doses between the two screens by strategy: one with strategy 5 appears in the
  // campaign, one with strategy 1 in the other screen. A dose whose strategy is null or zero
  // appears in neither, and the second list also leaves out the vaccine codes named here.
  if (Campanha)
    q.SQL +=
        " AND (VC.CD_ESTRATEGIA > 0) "
        " AND ((VC.CD_ESTRATEGIA > 0) AND ((VC.CD_ESTRATEGIA = 5) OR (VC.CD_ESTRATEGIA = 6))) ";
  else
    q.SQL +=
        " AND ((VC.CD_ESTRATEGIA > 0) AND (VC.CD_ESTRATEGIA <> 5) AND (VC.CD_ESTRATEGIA <> 6)) "
        " AND (VC.CD_VACINA NOT IN (85,86,87,88,89,95,96,97,98,99,102,103))";
  q.Params.CreateParam("CD_UNIDADE").SetValue(f.Unidade);
  // The fraction of a date value is its time of day, so the floor leaves the bare date. BETWEEN
  // includes both ends: equal dates search that one day.
  q.Params.CreateParam("DATA_INICIAL").SetAsDate(std::floor(f.DataInicial));
  q.Params.CreateParam("DATA_FINAL").SetAsDate(std::floor(f.DataFinal));
  if (const std::string m = Trim(f.Medico); !m.empty()) {
    q.SQL += " AND (F.CD_MEDICO = :CD_MEDICO) ";
    q.Params.CreateParam("CD_MEDICO").SetAsString(m);
  }
  if (const std::string n = Trim(f.Ficha); !n.empty()) {
    q.SQL += " AND (F.NFICHA = :NFICHA) ";
    q.Params.CreateParam("NFICHA").SetAsInteger(StrToInt(n));
  }
  // Both values of the flag are accepted here, while the grid draws a tick only for "S"; a row
  // with "X" is listed without it.
  if (f.SomenteOk) q.SQL += " AND ((F.FLG_ESUS = 'S') OR (F.FLG_ESUS = 'X')) ";
  // One HISTORICO_ESUS row serves both screens and also other exports, so a date alone doesn't
  // prove this document was sent. A row with DATA1 filled and URL_RNDS null is still listed
  // outside the campaign, whatever URL_RNDS_CAMP holds.
  if (f.SomenteNaoEnviadas)
    q.SQL += Campanha ? " AND ((HE.DATA1 IS NULL) OR (HE.URL_RNDS_CAMP IS NULL)) "
                      : " AND ((HE.DATA1 IS NULL) OR (HE.URL_RNDS IS NULL)) ";
  q.SQL += " ORDER BY P.SEGMENTO, P.AREA, P.MICROAREA, P.FAMILIA";
  return q;
}

// Lists the sheets that have an address in the column of the current mode, since a document
// without one can't be deleted. The column's name is chosen between two constants; the values from
// the screen travel as parameters.
TComandoRNDS TfrmESUS_RNDS_FA_Vacinacao::PesquisaHistorico(const Variant& Unidade, TDateTime Inicio, TDateTime Fim,
                                                           const std::string& Ficha, bool Campanha) {
  TComandoRNDS q;
  q.SQL = std::string(
              "SELECT HE.*, CAST('N' AS CHAR(1)) AS EXCLUIR FROM HISTORICO_ESUS HE WHERE (HE.CD_UNIDADE = "
              ":CD_UNIDADE) AND (HE.") +
          (Campanha ? "URL_RNDS_CAMP" : "URL_RNDS") + " IS NOT NULL) ";
  q.Params.CreateParam("CD_UNIDADE").SetValue(Unidade);
  // The period counts only when both dates are given. With one of them missing, the search covers
  // any date, which allows a sheet to be found by its number alone.
  if (Inicio != 0 && Fim != 0) {
    q.SQL += " AND (HE.DATA1 BETWEEN :DATA_INICIAL AND :DATA_FINAL) ";
    q.Params.CreateParam("DATA_INICIAL").SetAsDate(std::floor(Inicio));
    q.Params.CreateParam("DATA_FINAL").SetAsDate(std::floor(Fim));
  }
  if (const std::string n = Trim(Ficha); !n.empty()) {
    q.SQL += " AND (HE.NFICHA = :NFICHA) ";
    q.Params.CreateParam("NFICHA").SetAsInteger(StrToInt(n));
  }
  return q;
}

// Brings the screen to its starting state. The preferences must be read before ConfiguraAmbiente,
// which derives the host from the selected environment, and the token timer starts after it,
// because the token request reads the same selection.
void TfrmESUS_RNDS_FA_Vacinacao::UniFormShow() {
  ConfiguraFormulario(*this);
  Tdm& d = dm();
  d.CarregaPreferencias(StrToIntSeguro(Trim(uMM().US_CODIGO)), Secao());
  edIdentificacao.SetText(d.GetPreferencia("IDENTIFICACAO", ""));
  // Without a stored preference the environment is "1", production.
  rdgrpAmbiente.SetItemIndex(StrToIntSeguro(d.GetPreferencia("AMBIENTE", "1")));
  edCNS_Profissional.SetText(d.GetPreferencia("CNSPROF", ""));
  d.FechaPreferencias();
  // The return pages show when a run needs them.
  tsHistorico_Retorno.SetTabVisible(false);
  pgcRetorno.SetShowTabs(false);
  pgcPrincipal.SetActivePage(&tsPrincipal_Exportacao);
  pgcHistorico.SetActivePage(&tsHistorico_Transmissao);
  mmBundle.SetVisible(false);
  mmCritica.SetVisible(true);
  mmBundle.SetText({});
  mmCritica.SetText({});
  ConfiguraAmbiente();
  // Emptied so that nothing is sent with a token from before; the timer fills it shortly after the
  // screen opens.
  _ValorTOKEN.clear();
  tmToken.SetEnabled(true);
  // The proposed period is the whole current month: in February 2024, from 01/02 to 29/02, as
  // DaysInMonth takes the year into account.
  const DateParts hoje = DecodeDate(Date());
  edDataInicial.SetDate(EncodeDate(hoje.year, hoje.month, 1));
  edDataFinal.SetDate(EncodeDate(hoje.year, hoje.month, DaysInMonth(hoje.year, hoje.month)));
}

// Gives each of the two screens its own preferences, so environment, identification and CNS set
// for the campaign don't change those of the ordinary sheets.
const char* TfrmESUS_RNDS_FA_Vacinacao::Secao() const { return Campanha ? "RNDS_FV_CAMP" : "RNDS_FV"; }

// Stops the token timer, then stores the three parameters for the user. The section is loaded
// again before the values are set because UniFormShow closed the preferences after reading them.
void TfrmESUS_RNDS_FA_Vacinacao::UniFormClose() {
  tmToken.SetEnabled(false);
  Tdm& d = dm();
  const int usuario = StrToIntSeguro(Trim(uMM().US_CODIGO));
  d.CarregaPreferencias(usuario, Secao());
  d.SetPreferencia("IDENTIFICACAO", edIdentificacao.Text(), Secao(), usuario);
  d.SetPreferencia("AMBIENTE", std::to_string(rdgrpAmbiente.ItemIndex()), Secao(), usuario);
  d.SetPreferencia("CNSPROF", edCNS_Profissional.Text(), Secao(), usuario);
  d.GravaPreferencias();
  d.FechaPreferencias();
}

// Starts an empty table in memory with one row per generated file. It ties a file's path to its
// sheet and to the dates of its history row, and GravaHistoricoRNDS finds the row through that
// path.
void TfrmESUS_RNDS_FA_Vacinacao::CriaTemp() {
  cdsTemp.Close();
  cdsTemp.FieldDefs = {FieldDef("CD_UNIDADE", ftInteger), FieldDef("NFICHA", ftInteger), FieldDef("DATA1", ftDate),
                       FieldDef("HORA1", ftTime),         FieldDef("DATA2", ftDate),     FieldDef("DATA3", ftDate),
                       FieldDef("ARQUIVO", ftString, 255)};
  cdsTemp.CreateDataSet();
  cdsTemp.SetIndexFieldNames("ARQUIVO");
}

// Runs the search for the current unit and replaces the list. Marks made by hand are lost, as each
// row comes back with EXCLUIR = "N". It is also called after a transmission, after a correction by
// F2 and by the continuous mode.
void TfrmESUS_RNDS_FA_Vacinacao::btnPesquisaClick() {
  if (edDataInicial.Date() == 0 || edDataFinal.Date() == 0) {
    Mensagem("Informe o período para pesquisa!", 2);
    edDataInicial.SetFocus();
    return;
  }
  // Continuous mode looks only at the sheets not yet sent.
  if (chRepetir.Checked()) cbSomenteNaoEnviadas.SetChecked(true);
  // Rows of files generated from the previous list go away here; GeraArquivos fills the table
  // again for the new one.
  CriaTemp();
  TFiltrosRNDS f;
  f.Unidade = dm().cdsUA.FieldByName("CD_UNIDADE").Value();
  f.DataInicial = edDataInicial.Date();
  f.DataFinal = edDataFinal.Date();
  f.Medico = edMedico_Atendeu.Text();
  f.Ficha = edFicha.Text();
  f.SomenteOk = cbSomenteOk.Checked();
  f.SomenteNaoEnviadas = cbSomenteNaoEnviadas.Checked();
  const TComandoRNDS q = Pesquisa(f, Campanha);
  MostraProgresso(this, true, "Aguarde...", 0, 0);
  // Hides the progress mask when the method ends, including when the query throws; otherwise the
  // mask would go on covering the screen.
  struct Esconde {
    TForm* f;
    ~Esconde() { MostraProgresso(f, false, "", 0, 0); }
  } esconde{this};
  Tdm& d = dm();
  d.cdsGet_Data.Close();
  // The text is set before the parameters because they are looked up by name in the dataset's own
  // list, which has to hold the names of this query.
  d.cdsGet_Data.SetCommandText(q.SQL);
  for (const TParam& p : q.Params) d.cdsGet_Data.Params.ParamByName(p.Name) = p;
  d.cdsGet_Data.OpenSetDataTo(cdsLista);
  // EXCLUIR is a computed column of the query, but the marks are written to it in memory; it has
  // to accept writing for Alterna and MarcaTodos to work.
  cdsLista.FieldByName("EXCLUIR").Props.ReadOnly = false;
  // The caption counts rows, so in the ordinary list repeats of one vaccine count too, and the
  // number of files generated can be lower.
  pnTotal.SetCaption(std::to_string(cdsLista.RecordCount()) +
                     (Campanha ? " Ficha(s) de Atendimento Encontrada(s)" : " Vacina(s) Encontrada(s)"));
  dbgLista.SetFocus();
}

// The order of the two values carries the meaning: "N" is the marked state here, "S" the unmarked
// one.
void TfrmESUS_RNDS_FA_Vacinacao::Alterna() { AlternaMarca(cdsLista, "EXCLUIR", "N", "S", &dbgLista); }

void TfrmESUS_RNDS_FA_Vacinacao::MarcaTodos(const char* valor) { vel::MarcaTodos(cdsLista, "EXCLUIR", valor, &dbgLista); }

// Opens the register where the row's lack can be corrected, then searches again so that colours
// and filters show the result. A patient without CPF and card leads to the patient's register;
// otherwise the sheet itself is opened.
void TfrmESUS_RNDS_FA_Vacinacao::AbreCadastro() {
  if (!cdsLista.Active() || cdsLista.IsEmpty()) {
    Mensagem("Selecione uma ficha!", 2);
    return;
  }
  // Kept because the new search replaces the list and loses the position.
  const int linha = cdsLista.RecNo();
  Tdm& d = dm();
  if (SemDigitos(cdsLista.FieldByName("CPF")) && SemDigitos(cdsLista.FieldByName("NCARTAO"))) {
    // Without a card or a CPF the patient's register is what needs fixing.
    const Variant paciente = cdsLista.FieldByName("NMATRICULA").Value();
    // Read here, not into the session's patient dataset: a copy would take its
    // provider away from the register that opens it next.
    d.cdsAux.Close();
    d.cdsAux.SetCommandText("SELECT FLG_FLUTUANTE FROM CADSOCIAL WHERE NMATRICULA = :NMATRICULA");
    d.cdsAux.Params.ParamByName("NMATRICULA").SetValue(paciente);
    d.cdsAux.Open();
    const bool flutuante = !d.cdsAux.IsEmpty() && d.cdsAux.FieldByName("FLG_FLUTUANTE").AsString() == "T";
    d.cdsAux.Close();
    // Patients flagged "T" are kept in another screen; a patient not found is treated as an
    // ordinary one.
    TPedidoTela p{"", flutuante ? "frmPaciente_Flutuante" : "frmPaciente", 2};
    AbreTela(p.Com("NMATRICULA", paciente).Com("edPaciente", paciente));
  } else {
    // The e-SUS screen reads the sheet itself (Tag 3): a copy into cdsPos would take
    // that dataset's provider away, and the screen's own read of it would fail.
    const Variant ficha = cdsLista.FieldByName("NFICHA").Value();
    TPedidoTela p{"", "frmESUS_Atendimentos", 3};
    AbreTela(p.Com("edNFicha", ficha));
  }
  btnPesquisaClick();
  // A corrected row may have left the list, so the position is limited to the new count: from row
  // 12 of 12, with 11 rows left, it goes to 11.
  if (cdsLista.Active() && !cdsLista.IsEmpty()) cdsLista.SetRecNo(std::min(linha, cdsLista.RecordCount()));
}

void TfrmESUS_RNDS_FA_Vacinacao::BuscaMedico() {
  edMedico_Atendeu.SetFocus();
  EscolheProfissional(edMedico_Atendeu);
  edFicha.SetFocus();
}

// Fills the CNS of the authorized professional from the search. Leaving the search without
// choosing changes nothing, but choosing someone without a CNS empties the field, so that the
// former professional's number isn't used by mistake.
void TfrmESUS_RNDS_FA_Vacinacao::BuscaProfissional() {
  edCNS_Profissional.SetFocus();
  TPedidoTela p{"", "frmPesq_Profissional", 0};
  TResultadoTela r = AbreTela(p.Com("UNIDADE", Variant("A")), "Pesquisa de Profissionais");
  if (r.ModalResult != mrOk) return;
  const std::string cns = r.Valor("CNS").IsNull() ? std::string() : Trim(r.Valor("CNS").AsString());
  if (!cns.empty()) {
    edCNS_Profissional.SetText(cns);
    return;
  }
  edCNS_Profissional.SetText({});
  Mensagem("Profissional selecionado não possui CNS indicado em seu cadastro!", 2);
  edCNS_Profissional.SetFocus();
}

// Adds a line to the log on the screen, or only queues it while logAdiado_ is set. Text is
// appended by rewriting the whole memo, which is why the generation loop queues its lines.
void TfrmESUS_RNDS_FA_Vacinacao::Log(const std::string& linha) {
  if (logAdiado_) {
    logPendente_.push_back(linha);
    return;
  }
  std::string t = mmLog.Text();
  if (!t.empty()) t += "\r\n";
  t += linha;
  mmLog.SetText(std::move(t));
}

// Moves the queued lines to the memo in one update and in their order. It leaves logAdiado_ as it
// is, so in the middle of a run later lines go on being queued.
void TfrmESUS_RNDS_FA_Vacinacao::DescarregaLog() {
  if (logPendente_.empty()) return;
  std::string t = mmLog.Text();
  for (const std::string& l : logPendente_) {
    if (!t.empty()) t += "\r\n";
    t += l;
  }
  logPendente_.clear();
  mmLog.SetText(std::move(t));
}

TParametrosRNDS TfrmESUS_RNDS_FA_Vacinacao::Parametros() const {
  return {Trim(edIdentificacao.Text()), rdgrpAmbiente.ItemIndex(), edCNS_Profissional.Text()};
}

// Turns the ticked rows into JSON files and fills Lista_Arquivos and cdsTemp. False means the run
// must stop: a parameter is missing, there is nothing to send, or a file couldn't be written. True
// doesn't promise any file, since an empty list in continuous mode and rows refused for missing
// data also end in true.
bool TfrmESUS_RNDS_FA_Vacinacao::GeraArquivos() {
  if (Trim(edIdentificacao.Text()).empty()) {
    Mensagem("Não foi indicado a identificação do solicitante nos parâmetros, corrija!", 2);
    pgcPrincipal.SetActivePage(&tsParametros);
    edIdentificacao.SetFocus();
    return false;
  }
  // An index below zero means that neither environment is selected.
  if (rdgrpAmbiente.ItemIndex() < 0) {
    Mensagem("Não foi indicado qual ambiente para envio, corrija!", 2);
    pgcPrincipal.SetActivePage(&tsParametros);
    rdgrpAmbiente.SetFocus();
    return false;
  }
  if (Trim(dm().cdsUA.FieldByName("CD_MUNICIPIO").AsString()).empty()) {
    Mensagem(
        "Não foi informado o código do município no cadastro da Unidade Atual! \rVerifique no cadastro de Unidades "
        "(Módulo Principal).",
        2);
    return false;
  }
  // An empty list is an error when the user asked for one run, but a normal state between two runs
  // of the continuous mode, which then logs zero files and goes on.
  const bool vazia = !cdsLista.Active() || cdsLista.IsEmpty();
  if (vazia && !chRepetir.Checked()) {
    Mensagem("Primeiro selecione as fichas que serão exportadas!", 2);
    return false;
  }
  Log("Iniciando geração de arquivos...");
  Log("");
  Lista_Arquivos.clear();
  // Set together with the emptied list; btnTransmitirClick requires both this flag and at least
  // one file before sending.
  ListaCriada = true;
  mmBundle.SetVisible(false);
  if (vazia) {
    Log("Total de arquivos gerados: 0");
    Log("");
    return true;
  }
  // Covers a list that was opened without the temporary table being ready; an already active table
  // keeps its rows.
  if (!cdsTemp.Active()) CriaTemp();
  const TParametrosRNDS p = Parametros();
  const Variant unidadeAtual = dm().cdsUA.FieldByName("CD_UNIDADE").Value();
  Session& s = Session::Current();
  std::string ultimo;  // the lines of the last document built, for the evidence view
  const std::string pasta = Pasta(s.CacheFolder()) + "RNDS/";
  std::error_code ec;
  // A failure to create the folder isn't reported here: the error code is ignored, and the trouble
  // appears when the first file is written.
  fs::create_directories(pasta, ec);
  // Unit, sheet and vaccine already handled. Sheet 10 with vaccines 20 and 21 gives two keys and
  // two files; in campaign mode the vaccine is 0, so the same sheet gives one key and one file.
  std::set<std::tuple<int, int, int>> feitos;
  int gerados = 0, atual = 0;
  const int total = cdsLista.RecordCount();
  // Runs at every way out of the loop, the early return and exceptions included. The flag is
  // cleared before the queue is emptied, so lines logged after the loop go straight to the memo.
  struct Restaura {
    TfrmESUS_RNDS_FA_Vacinacao& f;
    ~Restaura() {
      f.logAdiado_ = false;
      f.DescarregaLog();
      f.cdsLista.First();
      f.cdsLista.EnableControls();
      MostraProgresso(&f, false, "", 0, 0);
    }
  } restaura{*this};
  // Keeps the grid from following the cursor through the loop, which would refresh it for each
  // row.
  cdsLista.DisableControls();
  logAdiado_ = true;
  Tdm& d = dm();
  for (cdsLista.First(); !cdsLista.Eof(); cdsLista.Next()) {
    // The mask and the log reach the browser every 50 rows: each push sends the whole log.
    if (++atual == 1 || atual % 50 == 0 || atual == total) {
      // With 120 rows this happens at rows 1, 50, 100 and 120.
      DescarregaLog();
      MostraProgresso(this, true, "Gerando arquivos...", atual, total);
    }
    TLinhaRNDS l;
    l.Unidade = cdsLista.FieldByName("CD_UNIDADE").AsInteger();
    l.Ficha = cdsLista.FieldByName("NFICHA").AsInteger();
    l.Vacina = cdsLista.FieldByName("CD_VACINA").AsInteger();
    // Reads the doses to export for this row into cdsLisVac. The campaign's query takes the sheet
    // only and may return several vaccines; the other one also takes the vaccine, a parameter the
    // campaign's text doesn't receive.
    d.cdsGet_Data.Close();
    d.cdsGet_Data.SetCommandText(TFichaatendimento_vacina.Get_SQL(Campanha ? 8 : 7));
    d.cdsGet_Data.Params.ParamByName("CD_UNIDADE").SetValue(unidadeAtual);
    d.cdsGet_Data.Params.ParamByName("NFICHA").SetAsInteger(l.Ficha);
    if (!Campanha) d.cdsGet_Data.Params.ParamByName("CD_VACINA").SetAsInteger(l.Vacina);
    d.cdsGet_Data.OpenSetDataTo(cdsLisVac);
    // The campaign's first row of a sheet stands for the whole sheet.
    if (cdsLista.FieldByName("EXCLUIR").AsString() == "S" || cdsLista.FieldByName("VACINAS").AsInteger() <= 0 ||
        Vazio(cdsLista.FieldByName("MEDICO_CNS")) || cdsLisVac.IsEmpty() ||
        !feitos.insert({l.Unidade, l.Ficha, Campanha ? 0 : l.Vacina}).second)
      continue;
    l.Data = cdsLista.FieldByName("DATA").AsDateTime();
    l.NCartao = cdsLista.FieldByName("NCARTAO").AsString();
    l.Cpf = cdsLista.FieldByName("CPF").AsString();
    l.Cnes = cdsLista.FieldByName("CNES").AsString();
    l.MedicoCns = cdsLista.FieldByName("MEDICO_CNS").AsString();
    l.CondicaoMaternal = cdsLista.FieldByName("CONDICAO_MATERNAL").AsInteger();
    // The campaign's search doesn't select these two columns, and FieldByName would fail on them.
    if (!Campanha) {
      l.CdCid = cdsLista.FieldByName("CD_CID").AsString();
      l.Origem = cdsLista.FieldByName("ORIGEM").AsInteger();
    }
    // Copies the current row of cdsLisVac; the caller positions the dataset first. Null dates
    // become 0, the value for "no date".
    auto vacina = [this] {
      TVacinaRNDS v;
      v.Vacina = cdsLisVac.FieldByName("CD_VACINA").AsInteger();
      // Kept apart from the number below, because a null strategy read as an integer can't be told
      // from a real zero.
      v.SemEstrategia = cdsLisVac.FieldByName("CD_ESTRATEGIA").IsNull();
      v.Estrategia = cdsLisVac.FieldByName("CD_ESTRATEGIA").AsInteger();
      v.Dose = cdsLisVac.FieldByName("CD_DOSE").AsString();
      v.DtVacina = cdsLisVac.FieldByName("DT_VACINA").IsNull() ? 0 : cdsLisVac.FieldByName("DT_VACINA").AsDateTime();
      v.Lote = cdsLisVac.FieldByName("DE_LOTE").AsString();
      v.Validade = cdsLisVac.FieldByName("VALIDADE").IsNull() ? 0 : cdsLisVac.FieldByName("VALIDADE").AsDateTime();
      v.Fabricante = cdsLisVac.FieldByName("CD_RNDS_FABRICANTE").AsString();
      v.Via = cdsLisVac.FieldByName("CD_RNDS_VIA").AsString();
      v.Local = cdsLisVac.FieldByName("CD_RNDS_LOCAL").AsString();
      // These three columns aren't taken for granted in both queries, so they are looked up
      // without failing; where one is missing, the field of v keeps its default.
      if (const TField* g = cdsLisVac.FindField("CD_RNDS_GRUPO")) v.Grupo = g->AsString();
      if (const TField* g = cdsLisVac.FindField("GRUPO_RNDS")) v.GrupoCampanha = g->AsString();
      if (const TField* h = cdsLisVac.FindField("HANSENIASE")) v.Hanseniase = Trim(h->AsString()) == "true";
      return v;
    };
    // Works on a copy, so that filling in the current time doesn't freeze it in Contexto for the
    // following documents. A time already set in Contexto is respected.
    TContextoRNDS c = Contexto;
    if (!c.Agora) c.Agora = Now();
    TDocumentoRNDS doc;
    if (Campanha) {
      std::vector<TVacinaRNDS> vacinas;
      // All the doses returned for the sheet go into one document, in the order of the query.
      for (cdsLisVac.First(); !cdsLisVac.Eof(); cdsLisVac.Next()) vacinas.push_back(vacina());
      doc = GeraDocumentoCampanhaRNDS(l, vacinas, p, c);
    } else {
      cdsLisVac.First();
      doc = GeraDocumentoRNDS(l, vacina(), p, c);
    }
    // An empty JSON is how the generator refuses a record; Faltas tells what is missing. The row
    // is logged and skipped, and the others continue. The evidence text is emptied too, so it
    // shows a document only when the last one tried was built.
    if (doc.Json.empty()) {
      ultimo.clear();
      Log("Ficha " + std::to_string(l.Ficha) + " não foi exportada porque: ");
      for (const std::string& f : doc.Faltas) Log(f);
      continue;
    }
    ultimo = doc.Linhas;
    const std::string solicitante = CnsSolicitanteRNDS(p.CnsProfissional, l.MedicoCns);
    // The file's name isn't free: the sender's CNS is read back from it by ExtraiCNSArquivo when
    // the file is sent and when the history is written. In campaign mode -1 takes the place of the
    // vaccine.
    const std::string nome = NomeArquivoRNDS(l.Unidade, l.Ficha, Campanha ? -1 : l.Vacina, solicitante);
    const std::string caminho = CaminhoSimples(pasta + nome);
    try {
      // A file of the same name left from a failed transmission is replaced; that none existed is
      // no error.
      fs::remove(caminho, ec);
      std::ofstream o(caminho, std::ios::binary | std::ios::trunc);
      o << doc.Json;
      // Closed before the check, because the last buffered bytes are written at closing and a full
      // disk may show only then.
      o.close();
      if (!o) throw Exception("não foi possível gravar o arquivo");
    } catch (const std::exception& e) {
      const std::string m = e.what();
      Log(m.empty() ? "Erro ao gerar o arquivo " + caminho : "Erro ao gerar o arquivo " + caminho + ", Erro:  " + m);
      // Stops the whole generation, and with false nothing is transmitted, not even the files
      // already written.
      return false;
    }
    ++gerados;
    cdsTemp.Append();
    cdsTemp.FieldByName("CD_UNIDADE").SetAsInteger(l.Unidade);
    cdsTemp.FieldByName("NFICHA").SetAsInteger(l.Ficha);
    // The dates of the history row travel with the file. When the search found no such row, all
    // three are null, and that is how GravaHistoricoRNDS chooses between insert and update.
    for (const char* campo : {"DATA1", "DATA2", "DATA3"})
      cdsTemp.FieldByName(campo).SetValue(cdsLista.FieldByName(campo).Value());
    cdsTemp.FieldByName("HORA1").SetValue(cdsLista.FieldByName("HORA1").Value());
    // Must be exactly the text put in Lista_Arquivos, since the history is found by comparing the
    // two.
    cdsTemp.FieldByName("ARQUIVO").SetAsString(caminho);
    cdsTemp.Post();
    Log("Arquivo " + caminho + " gerado com sucesso!");
    Lista_Arquivos.push_back(caminho);
    s.Download(caminho, nome);
  }
  // Holds the readable lines of the last document only, for MostraBundle; the memo stays hidden
  // until that is asked for.
  mmBundle.SetText(ultimo);
  Log("Total de arquivos gerados: " + std::to_string(gerados));
  Log("");
  return true;
}

// One complete run: new files are always generated, then sent, then the list is refreshed. It
// serves both the button and the continuous mode's timer.
void TfrmESUS_RNDS_FA_Vacinacao::btnTransmitirClick() {
  // The timer is off after a failed token request. Starting it again makes another attempt, which
  // takes effect when the timer fires and not within this call.
  if (!tmToken.Enabled()) tmToken.SetEnabled(true);
  if (chRepetir.Checked()) {
    // In continuous mode the log is kept from run to run; the opening lines are written only while
    // it has fewer than two lines, that is, at the start.
    if (mmLog.Lines().size() < 2) {
      mmLog.SetText({});
      Log("Transmissão contínua iniciada...");
      Log("");
      lblVerificado.SetCaption("Última verificação: " + FormatDateTime("hh:nn:ss", Now()));
    }
  } else {
    mmLog.SetText({});
  }
  if (!GeraArquivos()) return;
  if (ListaCriada && !Lista_Arquivos.empty()) TransmiteArquivos();
  // A single run, or one asked for by hand while the cycle is waiting, refreshes the list now. The
  // first continuous run only starts the timer. In the runs of the timer itself it is off at this
  // point, so they also come to the second branch, having searched before they sent.
  if (!chRepetir.Checked() || tmRepetir.Enabled()) {
    if (pgcPrincipal.ActivePage() == &tsPrincipal_Exportacao) btnPesquisaClick();
  } else {
    tmRepetir.SetEnabled(true);
  }
}

// Searches before transmitting, so that sheets recorded since the last run are included. The timer
// is off during the run, which keeps a run longer than the interval from being entered again.
void TfrmESUS_RNDS_FA_Vacinacao::tmRepetirTimer() {
  tmRepetir.SetEnabled(false);
  // The cycle goes on while the screen is open, whatever this run met.
  struct Rearma {
    TTimer& t;
    ~Rearma() { t.SetEnabled(true); }
  } rearma{tmRepetir};
  lblVerificado.SetCaption("Última verificação: " + FormatDateTime("hh:nn:ss", Now()));
  btnPesquisaClick();
  btnTransmitirClick();
}

// ObtemToken turns the timer on again with the long interval only when it has a token. Its result
// is stored even when empty, so a failed renewal also discards the former token.
void TfrmESUS_RNDS_FA_Vacinacao::tmTokenTimer() {
  // Stopped until this request succeeds: a failure is told once, and the next run starts it again.
  tmToken.SetEnabled(false);
  _ValorTOKEN = ObtemToken();
}

// Gets the certificate, opens it with its password, checks it and exchanges it for an access
// token. An empty result means failure; some failures show a message, while a missing identifier,
// an expired certificate or a different thumbprint end without one.
std::string TfrmESUS_RNDS_FA_Vacinacao::ObtemToken() {
  _Certificado.clear();
  const TCertificadoInstituicao c = CertificadoInstituicao();
  if (!c.Valido) {
    Mensagem(kSemCertificado, 2);
    return {};
  }
  _Certificado = c.Id;
  if (_Certificado.empty()) return {};
  // Read in memory with its password; neither is written anywhere.
  std::optional<crypto::TCertificadoDigital> cert;
  try {
    cert.emplace(crypto::TCertificadoDigital::Carrega(c.Arquivo, c.Senha));
  } catch (const crypto::ESenhaCertificado&) {
    Mensagem("Senha inválida para o certificado!", 2);
    // The refused password is dropped from the session's data, so that it doesn't remain there as
    // if it were good.
    dm().Senha_Certificado.clear();
    return {};
  } catch (const Exception& e) {
    Mensagem("Houve um erro ao carregar o certificado!\r\rRetorno: " + e.Message(), 2);
    return {};
  }
  // The loaded certificate must be within its validity and be the very one registered for the
  // institution. Both thumbprints go through Impressao, because one may be written with separators
  // or in lower case.
  if (Now() > cert->Validade || Impressao(cert->Thumbprint) != Impressao(_Certificado)) return {};
  std::string token;
  try {
    // Any index other than 0 asks for a production token, the same reading of the selection that
    // the transmission makes.
    token = ExtraiTokenRNDS(PedeTokenRNDS(Hosts, rdgrpAmbiente.ItemIndex() == 0 ? 0 : 1, c.Arquivo, c.Senha));
    // Thrown into the handler just below, so an answer without a token gets the same message as a
    // failed request.
    if (token.empty()) throw Exception("a resposta do serviço não trouxe o token.");
  } catch (const Exception& e) {
    Mensagem(std::string(kSemToken) + "\r\rErro: " + e.Message(), 1);
    return {};
  }
  tmToken.SetInterval(kIntervaloToken);
  tmToken.SetEnabled(true);
  return token;
}

// Derives the host documents are sent to. Production depends on the state in the entity's data;
// the test environment has no state. The buttons that show evidence belong to the test environment
// and are hidden in production.
void TfrmESUS_RNDS_FA_Vacinacao::ConfiguraAmbiente() {
  const bool homologacao = rdgrpAmbiente.ItemIndex() == 0;
  // Cleared first, so that when the state is missing and the method returns early, the host of the
  // other environment doesn't remain in use.
  HostFhir.clear();
  if (!homologacao) {
    Tdm& d = dm();
    d.cdsGet_Data.Close();
    d.cdsGet_Data.SetCommandText(TDadosMunicipios.Get_SQL(2));
    d.cdsGet_Data.Open();
    const std::string estado =
        d.cdsGet_Data.IsEmpty() ? std::string() : Trim(d.cdsGet_Data.FieldByName("ESTADO").AsString());
    d.cdsGet_Data.Close();
    if (estado.empty()) {
      Mensagem("Não foi informado o Estado nos Dados da Entidade! \rVerifique no Módulo Principal.", 2);
      return;
    }
    HostFhir = HostFhirRNDS(Hosts, 1, estado);
  } else {
    HostFhir = HostFhirRNDS(Hosts, 0, "");
  }
  btnMostraCritica.SetVisible(homologacao);
  btnMostraHeader.SetVisible(homologacao);
  btnMostraBundle.SetVisible(homologacao);
}

// Appends to the memo on view. The text survives a change of view only after being copied to
// Critica_Gerada, from which MostraCritica writes the memo again.
void TfrmESUS_RNDS_FA_Vacinacao::Critica(const std::string& linha) {
  std::string t = mmCritica.Text();
  if (!t.empty()) t += "\r\n";
  mmCritica.SetText(t + linha);
}

// The tab is hidden when the screen opens, so it is made visible before it becomes the active
// page.
void TfrmESUS_RNDS_FA_Vacinacao::MostraRetorno() {
  tsHistorico_Retorno.SetTabVisible(true);
  pgcPrincipal.SetActivePage(&tsPrincipal_Historico);
  pgcHistorico.SetActivePage(&tsHistorico_Retorno);
}

// Sends the files of Lista_Arquivos one at a time. A document refused by the service or another
// error in one file is counted and the next is tried; a missing token or a connection error ends
// the run. Afterwards production shows the return page only for failures, while the test
// environment always shows it.
void TfrmESUS_RNDS_FA_Vacinacao::TransmiteArquivos() {
  ErroEnvio = false;
  mmCritica.SetText({});
  pgcRetorno.SetActivePage(&tsRetorno_Envio);
  tsHistorico_Retorno.SetTabVisible(true);
  if (Lista_Arquivos.empty()) return;
  Log("Iniciando transmissão de arquivos...");
  Log("");
  const bool producao = rdgrpAmbiente.ItemIndex() != 0;
  int enviados = 0, falhas = 0;
  for (const std::string& caminho : Lista_Arquivos) {
    // Read by reqEnviaAfterExecute and GravaHistoricoRNDS to know which document the answer
    // belongs to, so it must be set before the sending.
    Arquivo_Atual = caminho;
    std::error_code ec;
    // Files are removed once accepted; one that is no longer there is passed over and counts
    // neither as sent nor as failed.
    if (!fs::exists(caminho, ec)) continue;
    // Checked for each file, since the token may be emptied by a failed renewal. The rest of the
    // list stays unsent.
    if (_ValorTOKEN.empty()) {
      ErroEnvio = true;
      mmCritica.SetText({});
      Log("");
      Log(kSemCertificado);
      return;
    }
    try {
      const net::HttpResponse r =
          EnviaDocumentoRNDS(Hosts, HostFhir, _ValorTOKEN, ExtraiCNSArquivo(caminho), LeArquivo(caminho));
      // Runs before the status is counted here: it writes the critique and, in production, the
      // history, and removes the accepted file.
      reqEnviaAfterExecute(r);
      if (r.status == 200 || r.status == 201) {
        Log("Arquivo " + caminho + " transmitido com sucesso!");
        ++enviados;
      } else {
        Log("Houve erro na transmissão do arquivo " + caminho + ". Verifique a crítica gerada!");
        ++falhas;
      }
    } catch (const net::EHttpError& e) {
      // Leaves the loop at once, without the closing totals below. In continuous mode no message
      // is shown, as there may be nobody to answer it.
      ErroEnvio = true;
      Critica("Houveram erros na transmissão dos arquivos!");
      Critica(e.Message());
      if (!chRepetir.Checked()) Mensagem("Operação concluída com erro(s)! Verifique o retorno...", 2);
      return;
    } catch (const Exception&) {
      // Another file's trouble does not stop the others.
      ++falhas;
    }
  }
  // Every failure of the run counts, not the last file's alone.
  if (producao) {
    // With three files of which the second fails, falhas is 1 and the run ends as an error, though
    // the last file went through.
    if (falhas > 0) {
      Log("");
      Log("Houveram erros no envio do(s) arquivo(s)!");
      if (!chRepetir.Checked()) Mensagem("Operação concluída com Erros! Verifique o retorno...", 2);
      MostraRetorno();
    } else {
      Log("Total de arquivos transmitidos: " + std::to_string(enviados));
      Log("");
      if (!chRepetir.Checked()) Mensagem("Envio de arquivos concluído com sucesso!", 2);
      // Only a run without failures empties the list. After failures it stays until the next
      // GeraArquivos, which starts it again.
      Lista_Arquivos.clear();
      ListaCriada = false;
    }
    return;
  }
  // The copy has to come first: MostraCritica writes Critica_Gerada over the memo and would
  // otherwise bring back an older text.
  Critica_Gerada = mmCritica.Text();
  MostraCritica();
  MostraRetorno();
  pgcRetorno.SetActivePage(&tsRetorno_Envio);
  if (falhas > 0) {
    btnMostraHeader.SetEnabled(false);
    btnMostraBundle.SetEnabled(false);
    Mensagem("Operação concluída com Erros! Verifique o retorno...", 2);
  } else {
    Log("Total de arquivos transmitidos: " + std::to_string(enviados));
    Log("");
    btnMostraHeader.SetEnabled(true);
    btnMostraBundle.SetEnabled(true);
  }
}

// Handles the service's answer for Arquivo_Atual. Production keeps the address of the filed
// document; the test environment keeps the returned headers as evidence. Any status other than 200
// or 201 is a refusal, whose body is shown for correction.
void TfrmESUS_RNDS_FA_Vacinacao::reqEnviaAfterExecute(const net::HttpResponse& r) {
  const bool producao = rdgrpAmbiente.ItemIndex() != 0;
  if (r.status == 200 || r.status == 201) {
    ErroEnvio = false;
    Critica("");
    Critica("Arquivo Enviado com Sucesso: " + Arquivo_Atual);
    if (producao) {
      // The address the service gave the new document. It is the only means the history page has
      // of deleting it later.
      const std::string local = r.Header("location");
      Critica(local);
      GravaHistoricoRNDS(local);
    } else {
      Critica("");
      std::string linhas;
      for (const auto& [k, v] : r.headers) linhas += k + "=" + v + "\r\n";
      // A fixed name, so each accepted document overwrites the headers of the one before, and
      // MostraHeader shows the last.
      const std::string arquivo = Pasta(Session::Current().CacheFolder()) + "Header_Retornada.json";
      std::ofstream(arquivo, std::ios::binary | std::ios::trunc) << linhas;
      Critica("");
      Critica_Gerada = mmCritica.Text();
      btnMostraHeader.SetEnabled(true);
      btnMostraBundle.SetEnabled(true);
      MostraCritica();
    }
    std::error_code ec;
    // Removed only after an accepted answer, and after the history was written. A refused document
    // stays on disk until it is generated again under the same name.
    fs::remove(Arquivo_Atual, ec);
    return;
  }
  ErroEnvio = true;
  Critica("");
  Critica("Erro no envio do Arquivo " + Arquivo_Atual);
  Critica("Retorno do Envio: \r" + r.body);
  if (!producao) {
    Critica_Gerada = mmCritica.Text();
    btnMostraHeader.SetEnabled(false);
    btnMostraBundle.SetEnabled(false);
    MostraCritica();
  }
}

// Records the sending in HISTORICO_ESUS, in the column of the current mode. A path that isn't in
// cdsTemp is left unrecorded, because unit and sheet are known only from there.
void TfrmESUS_RNDS_FA_Vacinacao::GravaHistoricoRNDS(const std::string& Location) {
  if (!cdsTemp.Active() || !cdsTemp.Locate("ARQUIVO", {Variant(Arquivo_Atual)})) return;
  TParams p;
  p.CreateParam("CD_UNIDADE").SetAsInteger(cdsTemp.FieldByName("CD_UNIDADE").AsInteger());
  p.CreateParam("NFICHA").SetAsInteger(cdsTemp.FieldByName("NFICHA").AsInteger());
  p.CreateParam("DATA1").SetAsDate(Date());
  p.CreateParam("HORA1").SetAsTime(Time());
  p.CreateParam("URL").SetAsString(Location);
  // The CNS the document was sent under; the deletion passes this same value back to the service.
  p.CreateParam("AUTH_RNDS").SetAsString(ExtraiCNSArquivo(Arquivo_Atual));
  // No date at all means the search found no history row. The dates were copied at generation, so
  // two vaccines of one sheet sent in the same run both count as new here.
  const bool novo = cdsTemp.FieldByName("DATA1").IsNull() && cdsTemp.FieldByName("DATA2").IsNull() &&
                    cdsTemp.FieldByName("DATA3").IsNull();
  const std::string coluna = ColunaUrl();
  const std::string insere = "INSERT INTO HISTORICO_ESUS (CD_UNIDADE, NFICHA, DATA1, HORA1, " + coluna +
                             ", AUTH_RNDS) VALUES (:CD_UNIDADE, :NFICHA, :DATA1, :HORA1, :URL, :AUTH_RNDS)";
  // ENVIO counts the later sendings: null becomes 1, then 2. The insert leaves it out. Only the
  // current mode's URL column is written, so the other document's address is kept.
  const std::string altera = "UPDATE HISTORICO_ESUS SET DATA1 = :DATA1, HORA1 = :HORA1, ENVIO = COALESCE(ENVIO,0)+1, " +
                             coluna + " = :URL, AUTH_RNDS = :AUTH_RNDS WHERE CD_UNIDADE = :CD_UNIDADE AND NFICHA = :NFICHA";
  TSQLConnection& con = dm().Conexao;
  try {
    // A new sheet is inserted; when the database refuses that, the flow goes on to the update
    // below instead of ending.
    if (novo) {
      try {
        con.Execute(insere, p);
        return;
      } catch (const EDatabaseError&) {
        // The row is there after all (another run, the e-SUS export): updated below.
      }
    }
    // Zero rows changed means that the history row known at the search has gone since, so it is
    // inserted after all.
    if (con.Execute(altera, p) == 0) con.Execute(insere, p);
  } catch (const std::exception& e) {
    // The network filed it: the run must say so, or the document goes again and can't be deleted.
    Log("Erro ao gravar o histórico da ficha " + cdsTemp.FieldByName("NFICHA").AsString() + " (" + Location +
        "): " + e.what());
  }
}

// The period is always copied, but the sheet's number only when one is filled in, so a number
// typed on the history page isn't erased by an empty one.
void TfrmESUS_RNDS_FA_Vacinacao::CopiaFiltrosHistorico() {
  if (!Trim(edFicha.Text()).empty()) edFichaEnvio.SetText(edFicha.Text());
  edDataIniEnvio.SetDate(edDataInicial.Date());
  edDataFimEnvio.SetDate(edDataFinal.Date());
  btnPesqHistoricoClick();
}

void TfrmESUS_RNDS_FA_Vacinacao::btnPesqHistoricoClick() {
  const TComandoRNDS q = PesquisaHistorico(dm().cdsUA.FieldByName("CD_UNIDADE").Value(), edDataIniEnvio.Date(),
                                           edDataFimEnvio.Date(), edFichaEnvio.Text(), Campanha);
  Tdm& d = dm();
  d.cdsGet_Data.Close();
  d.cdsGet_Data.SetCommandText(q.SQL);
  for (const TParam& p : q.Params) d.cdsGet_Data.Params.ParamByName(p.Name) = p;
  d.cdsGet_Data.OpenSetDataTo(cdsHistorico);
  // As in the sending list, the mark is a computed column that has to accept writing in memory.
  cdsHistorico.FieldByName("EXCLUIR").Props.ReadOnly = false;
}

void TfrmESUS_RNDS_FA_Vacinacao::MarcaHistorico(const char* valor) {
  vel::MarcaTodos(cdsHistorico, "EXCLUIR", valor, &dbgHistorico);
}

// Deletes the marked documents one by one, each with its own result in the critique. An error in
// one sheet doesn't stop the next, but a missing token ends the operation. One failure is enough
// for the closing message to report errors.
void TfrmESUS_RNDS_FA_Vacinacao::btnExcluirRNDSClick() {
  if (MensagemConfirmacao("ATENÇÃO: TODAS as Fichas selecionadas serão excluídas da RNDS, deseja continuar?",
                          TMsgDlgType::mtConfirmation, mbYesNo, false) != mrYes)
    return;
  ErroExclusao = false;
  pgcRetorno.SetActivePage(&tsRetorno_Exclusao);
  mmCriticaExclusao.SetText("*** INICIO - Exclusão de Fichas da RNDS ***");
  auto linha = [this](const std::string& l) { mmCriticaExclusao.SetText(mmCriticaExclusao.Text() + "\r\n" + l); };
  if (cdsHistorico.Active()) {
    // The dataset's current row is also what reqExcluiAfterExecute reads, so nothing may move the
    // cursor between the request and its handling.
    for (cdsHistorico.First(); !cdsHistorico.Eof(); cdsHistorico.Next()) {
      // The address comes from the column of the current mode; a marked row without one has
      // nothing to delete and is skipped.
      const std::string url = Trim(cdsHistorico.FieldByName(ColunaUrl()).AsString());
      if (cdsHistorico.FieldByName("EXCLUIR").AsString() != "S" || url.empty()) continue;
      if (_ValorTOKEN.empty()) {
        Mensagem(std::string("Operação Cancelada - ") + kSemCertificado, 2);
        return;
      }
      const std::string ficha = cdsHistorico.FieldByName("NFICHA").AsString();
      try {
        // The token goes only to the network's own host, and never after a redirect.
        if (!EnderecoExclusaoPermitido(url, HostFhir))
          throw net::EHttpError("endereço recusado, fora do servidor da RNDS: " + url);
        // AUTH_RNDS is the CNS stored when the document was sent, not the one now in the
        // parameters.
        reqExcluiAfterExecute(
            ExcluiDocumentoRNDS(Hosts, url, _ValorTOKEN, cdsHistorico.FieldByName("AUTH_RNDS").AsString()));
      } catch (const Exception& e) {
        linha("ERRO na Exclusão da Ficha " + ficha + " na RNDS: ");
        linha(e.Message());
        ErroExclusao = true;
      }
    }
  }
  linha("");
  linha("*** FIM - Exclusão de Fichas do RNDS ***");
  // Only success refreshes the list: the deleted sheets, whose address is now null, no longer meet
  // the search. After errors the list and its marks stay as they were.
  if (ErroExclusao) {
    Log("");
    Log("Houveram erros ao excluir arquivo(s)!");
    Mensagem("Operação concluída com Erros! Verifique o retorno...", 2);
    MostraRetorno();
    pgcRetorno.SetActivePage(&tsRetorno_Exclusao);
  } else {
    Mensagem("Exclusão de arquivos concluído com sucesso!", 2);
    btnPesqHistoricoClick();
  }
}

// Treats 204 and 200 as deleted and clears the stored address. With the address null, the sheet
// leaves the history list and counts again as not sent for the search.
void TfrmESUS_RNDS_FA_Vacinacao::reqExcluiAfterExecute(const net::HttpResponse& r) {
  auto linha = [this](const std::string& l) { mmCriticaExclusao.SetText(mmCriticaExclusao.Text() + "\r\n" + l); };
  linha("");
  const std::string ficha = cdsHistorico.FieldByName("NFICHA").AsString();
  if (r.status == 204 || r.status == 200) {
    linha("Exclusão da Ficha " + ficha + " na RNDS concluída com sucesso!");
    // Only this document's location goes: the e-SUS export's dates and the other
    // document's location stay.
    TParams p;
    p.CreateParam("CD_UNIDADE").SetValue(dm().cdsUA.FieldByName("CD_UNIDADE").Value());
    p.CreateParam("NFICHA").SetAsInteger(cdsHistorico.FieldByName("NFICHA").AsInteger());
    try {
      dm().Conexao.Execute(
          "UPDATE HISTORICO_ESUS SET " + ColunaUrl() + " = NULL WHERE CD_UNIDADE = :CD_UNIDADE AND NFICHA = :NFICHA", p);
    } catch (const std::exception& e) {
      linha(std::string("Erro ao gravar a exclusão no histórico: ") + e.what());
      // The document is already gone from the network but the address remains in the table, so the
      // sheet is still listed; the flag makes the run end as an error.
      ErroExclusao = true;
    }
    return;
  }
  ErroExclusao = true;
  linha("Erro ao excluir a Ficha " + ficha + " na RNDS: " + r.body);
  MostraRetorno();
}

// Returns from an evidence view to the critique, restoring its text because MostraHeader uses the
// same memo. Clearing VisaoEvidencia brings the entity's header back in print.
void TfrmESUS_RNDS_FA_Vacinacao::MostraCritica() {
  mmBundle.SetVisible(false);
  mmCritica.SetVisible(true);
  VisaoEvidencia = false;
  mmCritica.SetText(Critica_Gerada);
}

// Shows the saved headers in the critique's memo, over its text; Critica_Gerada still holds that
// text. Without the file it explains and goes back to the critique.
void TfrmESUS_RNDS_FA_Vacinacao::MostraHeader() {
  mmBundle.SetVisible(false);
  mmCritica.SetVisible(true);
  VisaoEvidencia = true;
  const std::string arquivo = Pasta(Session::Current().CacheFolder()) + "Header_Retornada.json";
  std::error_code ec;
  if (fs::exists(arquivo, ec)) {
    std::ifstream in(arquivo, std::ios::binary);
    std::stringstream t;
    t << in.rdbuf();
    mmCritica.SetText(t.str());
    return;
  }
  Mensagem("O arquivo " + Arquivo_Atual + " não foi enviado ao ambiente de homologação do RNDS, tente enviar novamente!", 2);
  MostraCritica();
}

// The flag is set before the check, but with no document to show MostraCritica clears it again, so
// it stays true only while evidence is on view.
void TfrmESUS_RNDS_FA_Vacinacao::MostraBundle() {
  VisaoEvidencia = true;
  if (!Trim(mmBundle.Text()).empty()) {
    mmBundle.SetVisible(true);
    mmCritica.SetVisible(false);
    return;
  }
  Mensagem("Nenhum Arquivo Exportado!", 2);
  MostraCritica();
}

// Puts the text in a one-row dataset made anew for each print, so the report has a single record
// whose memo stretches over the pages needed.
void TfrmESUS_RNDS_FA_Vacinacao::ImprimeCritica(const std::string& Texto, bool SemCabecalho) {
  cdsCritica.Close();
  cdsCritica.FieldDefs = {FieldDef("TEXTO", ftMemo)};
  cdsCritica.CreateDataSet();
  cdsCritica.Append();
  cdsCritica.FieldByName("TEXTO").SetAsString(Texto);
  cdsCritica.Post();
  // Done after the dataset has its field, since the report's pipeline takes its fields from it.
  TClasse_Base::AddFields_DBPipeline(ppCritica);
  // The original template is loaded again before it is changed. Otherwise an evidence print, which
  // hides the header and uses size 8, would leave those changes for the next ordinary print.
  relCritica.CarregaTemplateOriginal();
  report::Template& t = relCritica.GetTemplate();
  const std::string titulo = "Critica do Envio de Arquivos para o RNDS - Período: " + DataTexto(edDataInicial.Date()) +
                             " à " + DataTexto(edDataFinal.Date());
  // Items are looked up by their names in kTemplateCritica; a name that isn't found is passed
  // over, and the report prints without that change.
  if (report::Item* i = t.FindItem("lblTitulo")) i->text = titulo;
  if (report::Band* b = t.FindBand("bndCabecalho")) b->visible = !SemCabecalho;
  if (report::Item* i = t.FindItem("mmoCritica")) i->font.size = SemCabecalho ? 8 : 9;
  ImprimeRelatorio("rpt_rel_critica_RNDS", relCritica);
}

}  // namespace vel
